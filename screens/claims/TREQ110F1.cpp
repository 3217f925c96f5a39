#include "screens/claims/TREQ110F1.h"
#include "ui_TREQ110F1.h"

#include "app/common/Utilities.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/Format.h"
#include "app/kit/RowMarks.h"
#include "app/kit/ScreenHost.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaObject>

using namespace insclaim;

namespace {

const qvs::ScreenRegistrar req110Screen("REQ110F1",
                                        [](QWidget*) -> QWidget* { return new TREQ110F1(Kind::General); });
const qvs::ScreenRegistrar req130Screen("REQ130F1", [](QWidget*) -> QWidget* { return new TREQ110F1(Kind::Cancer); });
const qvs::ScreenRegistrar req070Screen("REQ070F1", [](QWidget*) -> QWidget* { return new TREQ110F1(Kind::Oral); });

QString ymd(const QDateEdit* d)
{
    return d->date().toString(QStringLiteral("yyyyMMdd"));
}

QStringList doctorHeading(Kind kind)
{
    return {"순번", "의사명", kind == Kind::Cancer ? "보건소명(0)" : "검진종류(0)", "검진", "완료", "공단금액",
            "청구금액", "청구번호", "직역구분", "검진구분"};
}

QStringList visitHeading()
{
    return {"순번", "수진번호", "수진자명", "주민등록번호(0)", "공단금액", "청구금액", "보험증번호",
            "검진일자", "성별", "연령", "묶음명", "상태", "차수"};
}

QStringList claimHeading(Kind kind)
{
    return {"순번", "의사명", kind == Kind::Cancer ? "보건소명(0)" : "검진종류(0)", "청구번호", "청구금액", "청구인원"};
}

void prepareGrid(StringGrid* g, int columns, int shown, const QStringList& heading)
{
    g->setColCount(columns);
    g->resetTo(heading);
    for (int c = shown; c < columns; ++c)
        g->setColumnHidden(c, true);
}

}  // namespace

TREQ110F1::TREQ110F1(Kind kind, QWidget* parent)
    : QWidget(parent), ui(new Ui::TREQ110F1), family_(familyOf(kind))
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kind == Kind::Cancer ? QStringLiteral("암검진 공단 청구 - REQ130F1")
                   : kind == Kind::Oral ? QStringLiteral("구강청구 - REQ070F1")
                                        : QStringLiteral("공단청구 - REQ110F1"));
    if (kind != Kind::General) {
        ui->lb_examyy->hide();
        ui->ed_examyy->hide();
    }
    if (kind == Kind::Cancer)
        ui->bbt_custyp->hide();
    prepareGrid(ui->AdvStringGrid1, DoctorColumns, DcShown, doctorHeading(kind));
    prepareGrid(ui->AdvStringGrid2, VisitColumns, kind == Kind::Oral ? VcStatus - 1 : VcShown, visitHeading());
    ui->AdvStringGrid2->setColumnHidden(VcMark, true);
    prepareGrid(ui->AdvStringGrid3, ClaimColumns, ClaimColumns, claimHeading(kind));
    // Visits without an insurance-card number are drawn apart.
    new kit::RowMarker(ui->AdvStringGrid2, -1, false,
                       [this](int row) { return !ui->AdvStringGrid2->cells(VcMark, row).isEmpty(); });

    const QDate today = QDate::currentDate();
    for (QDateEdit* d : {ui->dtp_FromDate, ui->dtp_ToDate, ui->dtp_reqdat, ui->dtp_reqdt2})
        d->setDate(today);
    ui->ed_examyy->setText(today.toString(QStringLiteral("yyyy")));
    ui->dtp_orddt2->setDate(QDate(today.year(), 12, 15));
    ui->pn_FromDate->setText(today.toString(QStringLiteral("yyyy-MM-dd")));
    ui->pn_ToDate->setText(ui->pn_FromDate->text());

    connect(ui->bbt_Select, &QPushButton::clicked, this, &TREQ110F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TREQ110F1::bbt_insertClick);
    connect(ui->bbt_delete2, &QPushButton::clicked, this, &TREQ110F1::bbt_delete2Click);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TREQ110F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TREQ110F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::textEdited, this, [this] { ui->pn_cst->clear(); });
    connect(ui->AdvStringGrid1, &QTableWidget::cellClicked, this, [this] { AdvStringGrid1Click(); });
    connect(ui->AdvStringGrid2, &QTableWidget::cellClicked, this, [this](int row) {
        ui->bbt_custyp->setEnabled(row >= 1 && !ui->AdvStringGrid2->cells(VcNumber, row).trimmed().isEmpty());
    });
    connect(ui->bbt_custyp, &QPushButton::clicked, this, &TREQ110F1::bbt_custypClick);
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    auto keep = [this] {
        if (ui->PageControl1->currentIndex() != 0)
            return;
        ui->pn_FromDate->setText(ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")));
        ui->pn_ToDate->setText(ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd")));
    };
    connect(ui->dtp_FromDate, &QDateEdit::dateChanged, this, keep);
    connect(ui->dtp_ToDate, &QDateEdit::dateChanged, this, keep);
}

TREQ110F1::~TREQ110F1() = default;

void TREQ110F1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (loaded_)
        return;
    loaded_ = true;
    kit::FillVisitFilters(ui->cbx_sbk, ui->cbx_typ, ui->cbx_knd, ui->cbx_seq, ui->cbx_doctor);
    kit::FillCodes(ui->cbx_seq, QStringLiteral("SEQ"), kit::FirstEntry::None, kit::NoCodes::Keep);
    if (family_.kind == Kind::Oral)
        kit::FillCodes(ui->cbx_doctor, QStringLiteral("DET"));
    if (family_.kind == Kind::Cancer) {
        const int cancer = ui->cbx_knd->findData(QStringLiteral("04"));
        ui->cbx_knd->setCurrentIndex(cancer >= 0 ? cancer : 0);
    }
    ui->PageControl1->setCurrentIndex(0);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

void TREQ110F1::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F5) {
        bbt_SelectClick();
        return;
    }
    if (e->key() == Qt::Key_F2) {
        bbt_rltviwClick();
        return;
    }
    QWidget::keyPressEvent(e);
}

Filters TREQ110F1::filters() const
{
    Filters f;
    f.orddat = ymd(ui->dtp_FromDate);
    f.orddt2 = ymd(ui->dtp_ToDate);
    f.exmsbk = kit::ComboCode(ui->cbx_sbk);
    f.exmtyp = kit::ComboCode(ui->cbx_typ);
    f.exmknd = kit::ComboCode(ui->cbx_knd);
    f.exmseq = kit::ComboCode(ui->cbx_seq);
    f.custcd = ui->ed_cst->text().trimmed();
    f.doctor = kit::ComboCode(ui->cbx_doctor);
    f.examyy = ui->ed_examyy->text().trimmed();
    return f;
}

void TREQ110F1::bbt_cstClick()
{
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

void TREQ110F1::bbt_SelectClick()
{
    const int tab = ui->PageControl1->currentIndex();
    if (tab == 0) {
        StringGrid* g = ui->AdvStringGrid1;
        g->resetTo(doctorHeading(family_.kind));
        clearVisits();
        kit::BusyCursor busy;
        doctors_ = loadDoctorSums(family_, filters());
        busy.release();
        if (doctors_.empty()) {
            ui->StatusBar1->showMessage(QStringLiteral("등록된 자료가 없습니다."));
            return;
        }
        g->setRowCount(int(doctors_.size()) + 1);
        for (size_t i = 0; i < doctors_.size(); ++i) {
            const DoctorRow& d = doctors_[i];
            g->setRow(int(i) + 1, {QString::number(i + 1), d.doctorName, d.kindText, fmt::Money(d.visits),
                                   fmt::Money(d.completed), fmt::Money(d.insamt), fmt::Money(d.urqamt), d.reqnum,
                                   d.instp1, d.instp2});
        }
        g->setHeadingCount(DcKind, int(doctors_.size()));
        g->setCurrentCell(1, 0);
        AdvStringGrid1Click();
    } else if (tab == 1) {
        StringGrid* g = ui->AdvStringGrid3;
        g->resetTo(claimHeading(family_.kind));
        kit::BusyCursor busy;
        claims_ = loadClaims(family_, ymd(ui->dtp_FromDate), ymd(ui->dtp_ToDate), ui->ed_cst->text().trimmed());
        busy.release();
        if (claims_.empty()) {
            ui->StatusBar1->showMessage(QStringLiteral("등록된 자료가 없습니다."));
            return;
        }
        g->setRowCount(int(claims_.size()) + 1);
        for (size_t i = 0; i < claims_.size(); ++i) {
            const ClaimRow& c = claims_[i];
            g->setRow(int(i) + 1, {QString::number(i + 1), c.doctorName, c.kindText, c.reqnum, fmt::Money(c.reqamt),
                                   fmt::Money(c.reqcnt)});
        }
        g->setHeadingCount(CcKind, int(claims_.size()));
        g->setCurrentCell(1, 0);
    }
}

void TREQ110F1::clearVisits()
{
    ui->AdvStringGrid2->resetTo(visitHeading());
    visits_ = {};
    ui->bbt_insert->setEnabled(false);
    ui->bbt_delete->setEnabled(false);
    ui->bbt_custyp->setEnabled(false);
    for (QLabel* l : {ui->pn_County, ui->pn_Countn, ui->pn_totam1, ui->pn_totam2})
        l->setText(QStringLiteral("0"));
}

void TREQ110F1::AdvStringGrid1Click()
{
    clearVisits();
    const int row = ui->AdvStringGrid1->currentRow();
    if (row < 1 || row > int(doctors_.size()) || ui->AdvStringGrid1->cells(DcNumber, row).trimmed().isEmpty())
        return;
    const DoctorRow& d = doctors_[size_t(row - 1)];
    ui->bbt_insert->setEnabled(d.reqnum.isEmpty());
    ui->bbt_delete->setEnabled(!d.reqnum.isEmpty());
    kit::BusyCursor busy;
    visits_ = loadCandidates(family_, filters(), d);
    busy.release();
    StringGrid* g = ui->AdvStringGrid2;
    const int n = int(visits_.rows.size());
    if (n > 0) {
        const QDate today = QDate::currentDate();
        g->setRowCount(n + 1);
        for (int i = 0; i < n; ++i) {
            const CandidateRow& c = visits_.rows[size_t(i)];
            const QString resno = c.resno.size() >= 13 ? c.resno.left(6) + u'-' + c.resno.mid(6, 7) : c.resno;
            g->setRow(i + 1, {QString::number(i + 1), c.patnum, c.patnme, resno, fmt::Money(c.net),
                              fmt::Money(c.urqamt), c.insuno, fmt::Dashed(c.orddat),
                              SexAgeFromResidentNoOn(c.resno, 0, today), SexAgeFromResidentNoOn(c.resno, 1, today),
                              c.pkgnme, statusText(c.status), c.exmseq});
            g->setCells(VcMark, i + 1, c.noNumber ? QStringLiteral("◀") : QString());
        }
        g->setHeadingCount(VcResno, n);
        ui->StatusBar1->showMessage(QString::number(n) + QStringLiteral("건의 자료가 조회 되었습니다."));
    }
    ui->pn_County->setText(fmt::Money(visits_.withNumber));
    ui->pn_Countn->setText(fmt::Money(visits_.without));
    ui->pn_totam1->setText(fmt::Money(visits_.sumWith));
    ui->pn_totam2->setText(fmt::Money(visits_.sumWithout));
}

void TREQ110F1::bbt_insertClick()
{
    const int row = ui->AdvStringGrid1->currentRow();
    if (row < 1 || row > int(doctors_.size()) || ui->AdvStringGrid1->cells(DcNumber, row).trimmed().isEmpty())
        return;
    if (!qvs::askWarning(this, family_.createQuestion))
        return;
    const DoctorRow& d = doctors_[size_t(row - 1)];
    NewClaim claim;
    claim.orddat = ymd(ui->dtp_FromDate);
    claim.orddt2 = ymd(ui->dtp_ToDate);
    claim.reqdat = ymd(ui->dtp_reqdat);
    claim.reqtyp = d.instp1;
    claim.custcd = ui->ed_cst->text().trimmed();
    claim.cstamt = QString::number(d.insamt);
    claim.reqcnt = QString::number(d.visits);
    claim.withNumber = QString::number(visits_.withNumber);
    claim.exmknd = kit::ComboCode(ui->cbx_knd);
    if (family_.kind == Kind::Cancer)
        claim.pkgcod = d.healtp + d.healcd;
    claim.doctor = d.jugdot;
    claim.visits = claimVisits(visits_);
    Outcome o;
    {
        kit::BusyCursor busy;
        o = createClaim(family_, claim);
    }
    if (!o.ok) {
        qvs::showMessage(this, o.message);
        return;
    }
    ui->StatusBar1->showMessage(QString::number(o.visits) + QStringLiteral(" 건의 자료가 처리 되었습니다."));
    bbt_SelectClick();
}

void TREQ110F1::bbt_delete2Click()
{
    const int row = ui->AdvStringGrid3->currentRow();
    if (row < 1 || row > int(claims_.size()) || ui->AdvStringGrid3->cells(CcReqnum, row).trimmed().isEmpty())
        return;
    if (!qvs::askWarning(this, kCancelQuestion))
        return;
    {
        kit::BusyCursor busy;
        cancelClaim(family_, claims_[size_t(row - 1)].reqnum);
    }
    bbt_SelectClick();
}

void TREQ110F1::PageControl1Change()
{
    const int tab = ui->PageControl1->currentIndex();
    if (tab == 0) {
        ui->dtp_FromDate->setDate(QDate::fromString(ui->pn_FromDate->text(), QStringLiteral("yyyy-MM-dd")));
        ui->dtp_ToDate->setDate(QDate::fromString(ui->pn_ToDate->text(), QStringLiteral("yyyy-MM-dd")));
    } else if (tab == 1) {
        ui->dtp_FromDate->setDate(ui->dtp_reqdat->date());
        ui->dtp_ToDate->setDate(ui->dtp_reqdat->date());
        bbt_SelectClick();
    }
}

void TREQ110F1::bbt_rltviwClick()
{
    if (ui->PageControl1->currentIndex() != 0)
        return;
    const int row = ui->AdvStringGrid2->currentRow();
    if (row < 1 || row > int(visits_.rows.size()) || ui->AdvStringGrid2->cells(VcNumber, row).trimmed().isEmpty())
        return;
    const QString form = family_.kind == Kind::Cancer ? QStringLiteral("REQ131F1") : QStringLiteral("REQ021F1");
    QDialog* d = qvs::DialogRegistry::create(form, this);
    if (!d)
        return;
    const CandidateRow& c = visits_.rows[size_t(row - 1)];
    const std::pair<const char*, QString> inputs[] = {
        {"PATNUM", c.patnum}, {"EXMDAT", c.exmdat}, {"EXMSBK", c.exmsbk}, {"EXMTYP", c.exmtyp},
        {"EXMKND", c.exmknd}, {"EXMSEQ", c.exmseq}, {"ORDDAT", c.orddat}, {"PATNME", c.patnme},
        {"RESNO", c.resno},   {"PKGNME", c.pkgnme}, {"CUSTNM", c.custnm}, {"CUSTCD", c.custcd},
        {"INSTP1", c.instp1}, {"INSUNO", c.insuno}, {"EXAMYY", c.examyy}, {"JUGDAT", c.jugdat},
        {"PRNDAT", c.prndat}};
    for (const auto& [name, value] : inputs)
        d->setProperty(name, value);
    d->exec();
    delete d;
}

void TREQ110F1::bbt_custypClick()
{
    const int row = ui->AdvStringGrid2->currentRow();
    if (family_.kind == Kind::Cancer || row < 1 || ui->AdvStringGrid2->cells(VcNumber, row).trimmed().isEmpty())
        return;
    kit::ScreenHost* host = kit::MainHost();
    if (!host || !host->CanOpenChild(QStringLiteral("HEL010F1")))
        return;
    const QString patnum = ui->AdvStringGrid2->cells(VcPatnum, row).trimmed();
    host->openPreparedChild(QStringLiteral("HEL010F1"), 5, [patnum](QWidget* w) {
        if (auto* ed = w->findChild<QLineEdit*>(QStringLiteral("ed_pat")))
            ed->setText(patnum);
        QMetaObject::invokeMethod(w, "bbt_patClick");
    });
    bbt_SelectClick();
}
