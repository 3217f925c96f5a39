/*
 * Carries insurance claims from candidates to files for three kinds, general, cancer and oral,
 * with family_ passing the kind to the claim functions. Tab 0 lists doctor rows and the visits
 * behind the current one, from which a claim is created; tab 1 lists claims with their units and
 * examinees, from which records are built, files written and statements printed; the general kind
 * also has a card-number list on tab 2. Each grid shows a member list by position, row r standing
 * for element r - 1. A save is given what the user saw, and when that is stale the lists are
 * loaded again before the message appears.
 */
#include "screens/claims/TREQ110F1.h"
#include "platform/core/Today.h"
#include "ui_TREQ110F1.h"

#include "app/common/Utilities.h"
#include "app/excel/ExcelExport.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/kit/Radios.h"
#include "app/kit/RowMarks.h"
#include "app/kit/ScreenHost.h"
#include "app/kit/Search.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Form.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "screens/claims/ClaimBuild.h"
#include "screens/claims/ClaimFiles.h"
#include "screens/claims/ClaimStatement.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMetaObject>

using namespace insclaim;

namespace {

// One class serves three screen names, the kind being the only difference. The parent handed in is
// not used, so the screen is created without one.
const qvs::ScreenRegistrar req110Screen("REQ110F1",
                                        [](QWidget*) -> QWidget* { return new TREQ110F1(Kind::General); });
const qvs::ScreenRegistrar req130Screen("REQ130F1", [](QWidget*) -> QWidget* { return new TREQ110F1(Kind::Cancer); });
const qvs::ScreenRegistrar req070Screen("REQ070F1", [](QWidget*) -> QWidget* { return new TREQ110F1(Kind::Oral); });

QString ymd(const QDateEdit* d)
{
    return d->date().toString(QStringLiteral("yyyyMMdd"));
}

// The order of the headings is the order in which bbt_SelectClick fills a row. The entry ending in
// "(0)" is the one whose number setHeadingCount later replaces, so moving it means moving DcKind
// as well.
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

QStringList unitHeading(Kind kind)
{
    return {"청구번호", "청구인원", "청구금액", "검사인원", "검사금액", unitTitle(kind) + QStringLiteral("(0)")};
}

// The cancer list has the bundle name as an additional column before the two record columns. In
// both forms the heading with the count stands at index 5, right after the amount, which is why
// one constant, EcFirst, can serve both.
QStringList examineeHeading(Kind kind)
{
    if (kind == Kind::Cancer)
        return {"순번", "수진번호", "수진자명", "주민등록번호", "청구금액", "묶음명(0)", "결과자료", "문진자료"};
    return {"순번", "수진번호", "수진자명", "주민등록번호", "청구금액", "결과자료(0)", "문진자료"};
}

QStringList cardHeading()
{
    return {"순번", "검진일자", "수진번호", "수진자명", "성별", "연령", "보험증번호", "상태", "묶음명(0)", "사업장명",
            "상하구분", "검진형태", "검진종류", "검진차수"};
}

// A list of rows as a grid for the workbook export.
void req110Export(const QList<QStringList>& rows, int columns, const QString& title)
{
    // A grid that exists only in memory carries the rows to the exporter. No heading is added, so
    // the caller's first row has to be the heading. Rows may be shorter than columns; the cells
    // left over stay empty.
    StringGrid sheet;
    sheet.setColCount(columns);
    sheet.setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            sheet.setCells(c, r, rows[r][c]);
    ExportGridToExcel(&sheet, title);
}

void prepareGrid(StringGrid* g, int columns, int shown, const QStringList& heading)
{
    g->setColCount(columns);
    g->resetTo(heading);
    // Columns from shown onwards stay in the grid but out of sight, so handlers can still read
    // values from them.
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
    // Exactly one year field stays visible: ed_examyy for the general kind, ed_curryy for the
    // other two. businessYear() reads the same one, so the two places have to change together.
    if (kind != Kind::General) {
        ui->lb_examyy->hide();
        ui->ed_examyy->hide();
    }
    if (kind == Kind::General) {
        ui->lb_curryy->hide();
        ui->ed_curryy->hide();
    }
    if (kind == Kind::Cancer)
        ui->bbt_custyp->hide();
    if (kind == Kind::Oral)
        ui->bbt_search->hide();
    if (kind != Kind::Cancer) {
        ui->cbx_cretyp->hide();
    }
    // Only the general kind keeps tab 2. removeTab does not delete the page, so AdvStringGrid6
    // still exists and the set-up and connections below work for all three kinds.
    if (kind != Kind::General)
        ui->PageControl1->removeTab(2);
    kit::NumberedRadios(ui->rg_instyp, 2);
    prepareGrid(ui->AdvStringGrid1, DoctorColumns, DcShown, doctorHeading(kind));
    // The oral list shows VcStatus - 1 columns, which hides the status, the column before it and
    // everything after. As the row is laid out, the bundle name goes along with the status.
    prepareGrid(ui->AdvStringGrid2, VisitColumns, kind == Kind::Oral ? VcStatus - 1 : VcShown, visitHeading());
    ui->AdvStringGrid2->setColumnHidden(VcMark, true);
    prepareGrid(ui->AdvStringGrid3, ClaimColumns, ClaimColumns, claimHeading(kind));
    // One column fewer when there is no bundle name. The same number serves as total and as shown,
    // so nothing is hidden in this grid.
    const int examinees = kind == Kind::Cancer ? ExamineeColumns : ExamineeColumns - 1;
    prepareGrid(ui->AdvStringGrid4, examinees, examinees, examineeHeading(kind));
    prepareGrid(ui->AdvStringGrid5, UnitColumns, UnitColumns, unitHeading(kind));
    prepareGrid(ui->AdvStringGrid6, CardColumns, CardColumns, cardHeading());
    // The record columns hold whole records: wide enough for their headings.
    ui->AdvStringGrid5->setColumnWidth(UcRemark, 220);
    for (int c = EcFirst; c < examinees; ++c)
        ui->AdvStringGrid4->setColumnWidth(c, 160);
    // Examinees whose records are not built yet are drawn apart (not on the oral screen).
    if (kind != Kind::Oral)
        new kit::RowMarker(ui->AdvStringGrid4, -1, false, [this](int row) {
            return row >= 1 && row <= int(units_.examinees.size()) && units_.examinees[size_t(row - 1)].recordMissing();
        });
    // Qt emits customContextMenuRequested only under this policy; without it the right-button
    // handlers connected further down would not run.
    for (StringGrid* g : {ui->AdvStringGrid2, ui->AdvStringGrid4, ui->AdvStringGrid5})
        g->setContextMenuPolicy(Qt::CustomContextMenu);
    // Visits without an insurance-card number are drawn apart.
    new kit::RowMarker(ui->AdvStringGrid2, -1, false,
                       [this](int row) { return !ui->AdvStringGrid2->cells(VcMark, row).isEmpty(); });

    const QDate today = qvs::today();
    // The dates are set before their dateChanged signals are connected, so the handler that copies
    // the period does not run during construction. That is why pn_FromDate and pn_ToDate are
    // filled by hand below.
    for (QDateEdit* d : {ui->dtp_FromDate, ui->dtp_ToDate, ui->dtp_reqdat, ui->dtp_reqdt2})
        d->setDate(today);
    ui->ed_examyy->setText(today.toString(QStringLiteral("yyyy")));
    ui->ed_curryy->setText(ui->ed_examyy->text());
    // The closing date starts at 15 December of the current year and goes into the build choice as
    // the field stands then.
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
    connect(ui->AdvStringGrid1, &StringGrid::cellClicked, this, [this] { AdvStringGrid1Click(); });
    connect(ui->AdvStringGrid2, &StringGrid::cellClicked, this, [this] { AdvStringGrid2Click(); });
    connect(ui->AdvStringGrid3, &StringGrid::cellClicked, this, [this] { AdvStringGrid3Click(); });
    connect(ui->ed_insuno, &QLineEdit::returnPressed, this, &TREQ110F1::bbt_insaveClick);
    connect(ui->bbt_insave, &QPushButton::clicked, this, &TREQ110F1::bbt_insaveClick);
    connect(ui->bbt_search, &QPushButton::clicked, this, &TREQ110F1::bbt_searchClick);
    connect(ui->bbt_excel3, &QPushButton::clicked, this, &TREQ110F1::bbt_excel3Click);
    connect(ui->bbt_savrty, &QPushButton::clicked, this, &TREQ110F1::bbt_savrtyClick);
    // The build's trace, shown and hidden by a double click on the button panel.
    kit::OnDoubleClick(this, ui->Panel2, [this] { ui->Memo1->setVisible(!ui->Memo1->isVisible()); });
    connect(ui->bbt_savins, &QPushButton::clicked, this, &TREQ110F1::bbt_savinsClick);
    connect(ui->bbt_print, &QPushButton::clicked, this, &TREQ110F1::bbt_printClick);
    connect(ui->ed_insuno2, &QLineEdit::returnPressed, this, &TREQ110F1::bbt_insav2Click);
    connect(ui->bbt_insav2, &QPushButton::clicked, this, &TREQ110F1::bbt_insav2Click);
    connect(ui->bbt_excel4, &QPushButton::clicked, this, &TREQ110F1::bbt_excel4Click);
    // The heading can be clicked in two forms, the header view and the grid's own row 0, and both
    // lead to the same sort handler.
    connect(ui->AdvStringGrid6->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TREQ110F1::AdvStringGrid6HeaderClick);
    connect(ui->AdvStringGrid6, &StringGrid::cellClicked, this, [this](int row, int col) {
        if (row == 0)
            AdvStringGrid6HeaderClick(col);
    });
    if (kind == Kind::General)
        kit::OnDoubleClick(this, ui->pn_vietyp, [this] { ui->cbx_reqtyp->setVisible(!ui->cbx_reqtyp->isVisible()); });
    // The right mouse button: the examinee search on the visit and examinee lists,
    // the unit cancel on the general screen's units.
    const auto findExaminee = [this](StringGrid* grid, int column) {
        // A cancelled search and a pick without a code get the same message. The codes are
        // compared with the cell's blanks removed, the first match becomes the current cell, and
        // an examinee who is not in the list leaves the current cell where it was.
        const std::optional<kit::Pick> pick = kit::SearchExaminee(QString());
        if (!pick || pick->code.isEmpty()) {
            qvs::showMessage(this, QStringLiteral("수진자정보가 없습니다."));
            return;
        }
        for (int r = 1; r < grid->rowCount(); ++r)
            if (grid->cells(column, r).trimmed() == pick->code) {
                grid->setCurrentCell(r, column);
                return;
            }
    };
    // findExaminee is copied into the connection, since the local variable is gone when the
    // constructor returns.
    connect(ui->AdvStringGrid2, &QWidget::customContextMenuRequested, this,
            [this, findExaminee] { findExaminee(ui->AdvStringGrid2, VcPatnum); });
    connect(ui->AdvStringGrid4, &QWidget::customContextMenuRequested, this,
            [this, findExaminee] { findExaminee(ui->AdvStringGrid4, EcPatnum); });
    if (kind == Kind::General)
        connect(ui->AdvStringGrid5, &QWidget::customContextMenuRequested, this, &TREQ110F1::unitCancelClick);
    connect(ui->bbt_custyp, &QPushButton::clicked, this, &TREQ110F1::bbt_custypClick);
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    auto keep = [this] {
        // Only tab 0 writes its period into the labels. The other tabs change the same two date
        // fields for their own use, and without this check they would overwrite the remembered
        // period.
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
    // A window gets a show event each time it reappears. The flag keeps later ones from refilling
    // the combos and losing the user's choices.
    if (loaded_)
        return;
    loaded_ = true;
    kit::FillVisitFilters(ui->cbx_sbk, ui->cbx_typ, ui->cbx_knd, ui->cbx_seq, ui->cbx_doctor);
    // Comes after the common fill so that this one counts: the sequence list is filled again
    // without a first entry, so it has no "all" line on this screen.
    kit::FillCodes(ui->cbx_seq, QStringLiteral("SEQ"), kit::FirstEntry::None, kit::NoCodes::Keep);
    if (family_.kind == Kind::Oral)
        kit::FillCodes(ui->cbx_doctor, QStringLiteral("DET"));
    if (family_.kind == Kind::Cancer) {
        // The cancer screen starts on kind code 04. findData returns -1 when that code is not in
        // the list, and then the first entry is taken.
        const int cancer = ui->cbx_knd->findData(QStringLiteral("04"));
        ui->cbx_knd->setCurrentIndex(cancer >= 0 ? cancer : 0);
    }
    ui->PageControl1->setCurrentIndex(0);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
    setAsideStaleFiles();
}

void TREQ110F1::setAsideStaleFiles()
{
    // Starts as ok, so the outcome below is judged only by what the call returns. Failures come in
    // two ways: WriteOrTell returning false, after which nothing more is said here, and a result
    // that is not ok, shown with its own message and detail. Success is mentioned only if at least
    // one file was moved.
    WriteResult r{true, {}, {}};
    int moved = 0;
    if (!kit::WriteOrTell(this, QStringLiteral("취소된 청구의 공단파일을 정리하지 못했습니다. 옮긴 파일은 없습니다."),
                          [&] { r = insclaim::setAsideFilesOfNoCurrentClaim({}, &moved); }))
        return;
    if (!r.ok)
        qvs::showMessage(this, r.message + QStringLiteral("\n\n옮긴 파일은 없습니다."), r.detail);
    else if (moved > 0)
        ui->StatusBar1->showMessage(filesOfNoCurrentClaimText(moved));
}

void TREQ110F1::keyPressEvent(QKeyEvent* e)
{
    // F5 and F2 end here; every other key goes to the base class, which would otherwise not see
    // it.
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
    // Taken from ed_examyy on all three screens. Where that field is hidden it still holds the
    // year the constructor put there.
    f.examyy = ui->ed_examyy->text().trimmed();
    return f;
}

void TREQ110F1::bbt_cstClick()
{
    // The list is loaded again only when the pick went through, not when it was cancelled.
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

void TREQ110F1::bbt_SelectClick()
{
    // The current tab decides what is loaded. On tabs 0 and 1 the grid is reset first, the member
    // list replaced next and the rows written from it, so that row i + 1 always stands for element
    // i. The first row is then made current and its click handler called directly, which fills the
    // dependent lists.
    const int tab = ui->PageControl1->currentIndex();
    if (tab == 0) {
        StringGrid* g = ui->AdvStringGrid1;
        g->resetTo(doctorHeading(family_.kind));
        // Emptied before the doctor rows are loaded, because the visits belong to a doctor row
        // that may not come back.
        clearVisits();
        kit::BusyCursor busy;
        doctors_ = loadDoctorSums(family_, filters());
        busy.release();
        if (kit::NoneListed(ui->StatusBar1, doctors_.empty())) {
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
        if (kit::NoneListed(ui->StatusBar1, claims_.empty())) {
            // With no claims there is no current one, so this call only empties the units and
            // examinees and disables the claim buttons.
            AdvStringGrid3Click();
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
        AdvStringGrid3Click();
    } else if (tab == 2) {
        showCardList();
    }
}

void TREQ110F1::clearVisits()
{
    ui->AdvStringGrid2->resetTo(visitHeading());
    // The rows and the buttons that act on them go together: an enabled save button over an
    // emptied list would have no visit to work on.
    visits_ = {};
    ui->bbt_insert->setEnabled(false);
    ui->bbt_delete->setEnabled(false);
    ui->bbt_custyp->setEnabled(false);
    ui->bbt_insave->setEnabled(false);
    ui->ed_insuno->clear();
    for (QLabel* l : {ui->pn_County, ui->pn_Countn, ui->pn_totam1, ui->pn_totam2})
        l->setText(QStringLiteral("0"));
}

void TREQ110F1::AdvStringGrid1Click()
{
    // Comes before the row check, so that a click on the heading or an empty row leaves no visits
    // of another doctor behind.
    clearVisits();
    const int row = ui->AdvStringGrid1->currentRow();
    if (row < 1 || row > int(doctors_.size()) || ui->AdvStringGrid1->cells(DcNumber, row).trimmed().isEmpty())
        return;
    const DoctorRow& d = doctors_[size_t(row - 1)];
    // A row without a claim number can be claimed; a row with one has been claimed already, so
    // creation is switched off for it.
    ui->bbt_insert->setEnabled(d.reqnum.isEmpty());
    ui->bbt_delete->setEnabled(!d.reqnum.isEmpty());
    kit::BusyCursor busy;
    // The filters and the doctor row are kept exactly as used for this load. The user may change
    // the fields afterwards, and bbt_insertClick still has to tell what the listed visits were
    // loaded with.
    visitsFilters_ = filters();
    visitsDoctor_ = d;
    visits_ = loadCandidates(family_, visitsFilters_, d);
    busy.release();
    StringGrid* g = ui->AdvStringGrid2;
    const int n = int(visits_.rows.size());
    if (n > 0) {
        g->setRowCount(n + 1);
        for (int i = 0; i < n; ++i) {
            const CandidateRow& c = visits_.rows[size_t(i)];
            // A number of 13 or more characters is shown as 6, a hyphen and the next 7, so 13
            // characters become 14 and anything past the 13th is cut. A shorter one is shown as it
            // is.
            const QString resno = c.resno.size() >= 13 ? c.resno.left(6) + u'-' + c.resno.mid(6, 7) : c.resno;
            g->setRow(i + 1,
                      {QString::number(i + 1), c.key.PATNUM, c.patnme, resno, fmt::Money(c.net), fmt::Money(c.urqamt),
                       c.insuno, fmt::Dashed(c.orddat), SexAgeOnVisitDay(c.resno, c.orddat).first,
                       SexAgeOnVisitDay(c.resno, c.orddat).second, c.pkgnme, statusText(c.status), c.key.EXMSEQ});
            // The mark sits in a hidden column. The row marker set up in the constructor looks at
            // this cell, not at visits_, to decide which rows are drawn apart.
            g->setCells(VcMark, i + 1, c.noNumber ? QStringLiteral("◀") : QString());
        }
        g->setHeadingCount(VcResno, n);
        ui->StatusBar1->showMessage(QString::number(n) + QStringLiteral("건의 자료가 조회 되었습니다."));
    }
    // Outside the row check, so an empty result shows its own zeros as well.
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
    // The claim is formed from the fields as they stand now, while the next call adds the filters,
    // doctor and visits remembered from the listing. Both go to createClaim.
    NewClaim claim = doctorRowClaim(family_, filters(), ymd(ui->dtp_reqdat), doctors_[size_t(row - 1)], visits_);
    listedClaim(claim, family_, visitsFilters_, visitsDoctor_, visits_);
    insclaim::Outcome o;
    // There are two levels of failure: SaveOrTell returning false, where the handler just ends,
    // and an Outcome that is not ok, whose message is shown below.
    if (!kit::SaveOrTell(this, QStringLiteral("청구 자료를"), [&] { o = createClaim(family_, claim); }))
        return;
    if (!o.ok) {
        // A stale outcome means the list no longer matches the data, so it is loaded again before
        // the message opens; the user then reads the message over current rows.
        if (o.stale)
            bbt_SelectClick();
        qvs::showMessage(this, o.message);
        return;
    }
    // The reload is handed over as a callback because it writes to the status bar itself, for
    // example the number of visits. A text set before it would be replaced.
    kit::TellAfterQuery(ui->StatusBar1,
                        QStringLiteral("%1 건의 자료가 청구 되었습니다. (청구번호 %2)").arg(o.visits).arg(o.reqnum),
                        [this] { bbt_SelectClick(); });
}

void TREQ110F1::bbt_delete2Click()
{
    const int row = ui->AdvStringGrid3->currentRow();
    if (row < 1 || row > int(claims_.size()) || ui->AdvStringGrid3->cells(CcReqnum, row).trimmed().isEmpty())
        return;
    if (!qvs::askWarning(this, kCancelQuestion))
        return;
    // A copy, not a reference: loading the list again replaces claims_, and the number is still
    // needed then to find the row.
    const QString reqnum = claims_[size_t(row - 1)].reqnum;
    insclaim::Outcome o;
    if (!kit::SaveOrTell(this, QStringLiteral("청구 취소를"),
                         [&] { o = cancelClaim(family_, reqnum, claimSeen(row - 1)); }))
        return;
    if (o.stale) {
        relistClaims(reqnum);
        qvs::showMessage(this, o.message);
        return;
    }
    // Only a failure with a message stops here. One without a message goes on to the reload below,
    // like a success.
    if (!o.ok && !o.message.isEmpty()) {
        qvs::showMessage(this, o.message, o.detail);
        return;
    }
    // The number of files set aside has to outlast the reload's own status text; with nothing to
    // tell, the list is simply loaded again.
    if (o.filesSetAside > 0)
        kit::TellAfterQuery(ui->StatusBar1, filesSetAsideText(o.filesSetAside), [this] { bbt_SelectClick(); });
    else
        bbt_SelectClick();
}

insclaim::ClaimSeen TREQ110F1::claimSeen(int claim) const
{
    // units_ holds the units and examinees of the current claim only. Pairing it with a different
    // claim would describe something the user never saw, so an empty value is returned for every
    // other index.
    if (claim < 0 || claim >= int(claims_.size()) || claim != currentClaim())
        return {};
    return claimSeenOf(family_, claims_[size_t(claim)], units_);
}

void TREQ110F1::relistDoctor()
{
    // Copied first, because bbt_SelectClick makes row 1 current and loads its visits, which
    // overwrites visitsDoctor_.
    const DoctorRow shown = visitsDoctor_;
    bbt_SelectClick();
    for (size_t i = 0; i < doctors_.size(); ++i) {
        const DoctorRow& d = doctors_[i];
        // The row is found by its contents, as its position may have shifted. Seven fields are
        // compared because one doctor can have several rows, for instance one claimed and one not.
        // If none matches, the first row stays current from the reload.
        if (d.jugdot == shown.jugdot && d.doctorName == shown.doctorName && d.reqnum == shown.reqnum &&
            d.instp1 == shown.instp1 && d.instp2 == shown.instp2 && d.healcd == shown.healcd &&
            d.healtp == shown.healtp) {
            ui->AdvStringGrid1->setCurrentCell(int(i) + 1, 0);
            AdvStringGrid1Click();
            break;
        }
    }
}

// By value: listing again replaces the rows a caller may have named it from.
void TREQ110F1::relistClaims(QString reqnum)
{
    bbt_SelectClick();
    // Runs after the reload, so a message about moved files is not replaced by the listing's own
    // status text.
    setAsideStaleFiles();
    for (size_t i = 0; i < claims_.size(); ++i)
        if (claims_[i].reqnum == reqnum) {
            // Selecting the cell is followed by the handler, which loads this claim's units. If
            // the number is no longer listed, the first claim chosen by bbt_SelectClick remains.
            ui->AdvStringGrid3->setCurrentCell(int(i) + 1, 0);
            AdvStringGrid3Click();
            break;
        }
}

void TREQ110F1::PageControl1Change()
{
    const int tab = ui->PageControl1->currentIndex();
    if (tab == 0) {
        ui->dtp_FromDate->setDate(QDate::fromString(ui->pn_FromDate->text(), QStringLiteral("yyyy-MM-dd")));
        ui->dtp_ToDate->setDate(QDate::fromString(ui->pn_ToDate->text(), QStringLiteral("yyyy-MM-dd")));
    } else if (tab == 1) {
        // The claim list opens on the single day in the claim-date field, as both ends of the
        // period, and is loaded each time the tab is entered.
        ui->dtp_FromDate->setDate(ui->dtp_reqdat->date());
        ui->dtp_ToDate->setDate(ui->dtp_reqdat->date());
        bbt_SelectClick();
    } else if (tab == 2) {
        ui->dtp_FromDate->setDate(QDate::fromString(ui->pn_FromDate->text(), QStringLiteral("yyyy-MM-dd")));
        ui->dtp_ToDate->setDate(QDate::fromString(ui->pn_ToDate->text(), QStringLiteral("yyyy-MM-dd")));
        // Unlike the claim list, this one is loaded on entry only if it has no row yet; coming
        // back to the tab keeps the rows and the sort order.
        const int row = ui->AdvStringGrid6->currentRow();
        if (row < 1 || ui->AdvStringGrid6->cells(KcNumber, row).isEmpty())
            bbt_SelectClick();
    }
}

void TREQ110F1::bbt_rltviwClick()
{
    // Either tab ends up with a CandidateRow, so the dialog below is prepared in one way. Tab 0
    // copies the visit whole; tab 1 assembles one from the examinee's fields, and a field not
    // copied there stays at its default.
    CandidateRow c;
    if (ui->PageControl1->currentIndex() == 0) {
        const int row = ui->AdvStringGrid2->currentRow();
        if (row < 1 || row > int(visits_.rows.size()) ||
            ui->AdvStringGrid2->cells(VcNumber, row).trimmed().isEmpty())
            return;
        c = visits_.rows[size_t(row - 1)];
    } else if (ui->PageControl1->currentIndex() == 1) {
        const int row = ui->AdvStringGrid4->currentRow();
        if (row < 1 || row > int(units_.examinees.size()) ||
            ui->AdvStringGrid4->cells(EcNumber, row).trimmed().isEmpty())
            return;
        const insclaim::ExamineeRow& e = units_.examinees[size_t(row - 1)];
        c.key = e.key;
        c.orddat = e.orddat;
        c.patnme = e.patnme;
        c.resno = e.resno;
        c.pkgnme = e.pkgnme;
        c.custnm = e.custnm;
        c.custcd = e.custcd;
        c.instp1 = e.instp1;
        c.insuno = e.insuno;
        c.examyy = e.examyy;
        c.jugdat = e.jugdat;
        c.prndat = e.prndat;
    } else {
        return;
    }
    // The division is adjusted after both branches have met, so visits and examinees get the same
    // treatment.
    c.instp1 = insclaim::correctionDivision(family_.kind, c.instp1);
    const QString form = family_.kind == Kind::Cancer ? QStringLiteral("REQ131F1") : QStringLiteral("REQ021F1");
    QDialog* d = qvs::DialogRegistry::create(form, this);
    // No dialog for that name means nothing to open, and the key press has no effect.
    if (!d)
        return;
    const std::pair<const char*, QString> inputs[] = {
        {"PATNUM", c.key.PATNUM}, {"EXMDAT", c.key.EXMDAT}, {"EXMSBK", c.key.EXMSBK}, {"EXMTYP", c.key.EXMTYP},
        {"EXMKND", c.key.EXMKND}, {"EXMSEQ", c.key.EXMSEQ}, {"ORDDAT", c.orddat},     {"PATNME", c.patnme},
        {"RESNO", c.resno},       {"PKGNME", c.pkgnme},     {"CUSTNM", c.custnm},     {"CUSTCD", c.custcd},
        {"INSTP1", c.instp1},     {"INSUNO", c.insuno},     {"EXAMYY", c.examyy},     {"JUGDAT", c.jugdat},
        {"PRNDAT", c.prndat}};
    // The dialog is known here only as a QDialog, so its input travels as named properties. The
    // names form the contract with the two dialogs and have to be changed on both sides.
    for (const auto& [name, value] : inputs)
        d->setProperty(name, value);
    d->exec();
    // exec() returns when the dialog closes. It is a child of this screen, so without the delete
    // each use would leave one more dialog alive until the screen is closed.
    delete d;
}

void TREQ110F1::bbt_custypClick()
{
    const int row = ui->AdvStringGrid2->currentRow();
    if (family_.kind == Kind::Cancer || row < 1 || ui->AdvStringGrid2->cells(VcNumber, row).trimmed().isEmpty())
        return;
    kit::ScreenHost* host = kit::MainHost();
    // Asked before anything is prepared: without a host window, or if the child may not be opened,
    // nothing happens.
    if (!host || !host->CanOpenChild(QStringLiteral("HEL010F1")))
        return;
    // Copied out of the grid and captured by value, so the lambda does not depend on a row that
    // bbt_SelectClick is about to rebuild.
    const QString patnum = ui->AdvStringGrid2->cells(VcPatnum, row).trimmed();
    host->openPreparedChild(QStringLiteral("HEL010F1"), 5, [patnum](QWidget* w) {
        // The other screen's class is not known here. Its field is found by object name and its
        // slot called by name, so renaming either one there breaks this silently: a missing field
        // is skipped and a failed invokeMethod only returns false.
        if (auto* ed = w->findChild<QLineEdit*>(QStringLiteral("ed_pat")))
            ed->setText(patnum);
        QMetaObject::invokeMethod(w, "bbt_patClick");
    });
    bbt_SelectClick();
}

void TREQ110F1::AdvStringGrid2Click()
{
    const int row = ui->AdvStringGrid2->currentRow();
    // One test serves the number field and both buttons: the row has to exist in visits_ and also
    // be filled in the grid.
    const bool data = row >= 1 && row <= int(visits_.rows.size()) &&
                      !ui->AdvStringGrid2->cells(VcNumber, row).trimmed().isEmpty();
    ui->ed_insuno->setText(data ? visits_.rows[size_t(row - 1)].insuno.trimmed() : QString());
    ui->bbt_insave->setEnabled(data);
    ui->bbt_custyp->setEnabled(data);
}

void TREQ110F1::showVisitNumber(int row)
{
    // Reads the visit back from visits_, so the caller must have updated that element first. The
    // number and the mark are written together, because a visit that has just been given a number
    // must lose its mark.
    const CandidateRow& c = visits_.rows[size_t(row - 1)];
    ui->AdvStringGrid2->setCells(VcInsuno, row, c.insuno);
    ui->AdvStringGrid2->setCells(VcMark, row, c.noNumber ? QStringLiteral("◀") : QString());
    // The mark column is hidden, yet it decides how the whole row is drawn, so the visible area is
    // asked to repaint.
    ui->AdvStringGrid2->viewport()->update();
}

void TREQ110F1::bbt_insaveClick()
{
    const int row = ui->AdvStringGrid2->currentRow();
    if (row < 1 || row > int(visits_.rows.size()) || ui->AdvStringGrid2->cells(VcNumber, row).trimmed().isEmpty())
        return;
    CardSave saved;
    if (!kit::SaveOrTell(this, QStringLiteral("보험증번호를"),
                         [&] { saved = storeCardNumber(family_, visits_.rows[size_t(row - 1)], ui->ed_insuno->text()); }))
        return;
    // Not stored means that the visit changed since it was listed. The doctor's row is loaded
    // again first, then the refusal names the changes.
    if (!saved.stored()) {
        relistDoctor();
        qvs::showMessage(this,
                         kit::ListChangedRefusal(saved.changes, QStringLiteral("보험증번호를 저장하지 않았습니다.")));
        return;
    }
    showVisitNumber(row);
}

void TREQ110F1::bbt_searchClick()
{
    const int row = ui->AdvStringGrid2->currentRow();
    if (family_.kind == Kind::Oral || row < 1 || row > int(visits_.rows.size()) ||
        ui->AdvStringGrid2->cells(VcNumber, row).trimmed().isEmpty())
        return;
    // The check box exists to the user only on the general screen, after a double click on
    // pn_vietyp. With it on, the whole list is looked up and numbers are stored; with it off, one
    // number is fetched for the current visit.
    if (family_.kind == Kind::General && ui->cbx_reqtyp->isChecked()) {
        LookUpRun run;
        {
            kit::BusyCursor busy;
            ui->ed_insuno->clear();
            run = lookUpMissingCardNumbers(family_, visits_.rows);
        }
        // Every row is refreshed, not just the current one, since numbers may have been found for
        // visits anywhere in the list.
        for (int r = 1; r <= int(visits_.rows.size()); ++r)
            showVisitNumber(r);
        // Part of the run can succeed: the message tells which visits were left alone and, through
        // run.stored, how many numbers were saved. The list is loaded again before it is shown.
        if (!run.changes.isEmpty()) {
            relistDoctor();
            qvs::showMessage(
                this, kit::ListChangedRefusal(run.changes, QStringLiteral("위 자료의 보험증번호는 저장하지 않았고, "
                                                                          "찾은 보험증번호 %1건은 저장하였습니다.")
                                                               .arg(run.stored)));
        }
        if (!run.message.isEmpty())
            qvs::showMessage(this, run.message);
        return;
    }
    elig::Answer a;
    {
        kit::BusyCursor busy;
        a = lookUpCardNumber(visits_.rows[size_t(row - 1)]);
    }
    if (!a.ok) {
        qvs::showMessage(this, a.message);
        return;
    }
    // The number found is only placed in the field. It is stored when the user saves it with
    // bbt_insaveClick, and an answer without a number leaves the field unchanged.
    if (!a.number.isEmpty())
        ui->ed_insuno->setText(a.number);
}

void TREQ110F1::bbt_excel3Click()
{
    // Needs a filled current row as proof that visits are listed; the export itself takes all of
    // visits_.rows, not that one row.
    const int row = ui->AdvStringGrid2->currentRow();
    if (row < 1 || ui->AdvStringGrid2->cells(VcNumber, row).trimmed().isEmpty())
        return;
    const int doctor = ui->AdvStringGrid1->currentRow();
    const QString kind = doctor >= 1 ? ui->AdvStringGrid1->cells(DcKind, doctor) : QString();
    req110Export(missingNumberSheet(visits_.rows), 7, missingNumberTitle(kind));
}

int TREQ110F1::currentClaim() const
{
    // Gives the index in claims_, not the grid row: row 1 is claim 0. The heading, an empty row
    // and a row past the end of claims_ give -1, which callers have to check before indexing.
    const int row = ui->AdvStringGrid3->currentRow();
    if (row < 1 || row > int(claims_.size()) || ui->AdvStringGrid3->cells(CcNumber, row).trimmed().isEmpty())
        return -1;
    return row - 1;
}

QString TREQ110F1::businessYear() const
{
    return (family_.kind == Kind::General ? ui->ed_examyy : ui->ed_curryy)->text().trimmed();
}

void TREQ110F1::AdvStringGrid3Click()
{
    const Kind kind = family_.kind;
    ui->AdvStringGrid4->resetTo(examineeHeading(kind));
    ui->AdvStringGrid5->resetTo(unitHeading(kind));
    // Everything shown for the previous claim goes before the new one is looked up, so with no
    // claim chosen the screen has no units, no sums and no enabled claim buttons.
    units_ = {};
    for (QPushButton* b : {ui->bbt_savrty, ui->bbt_savins, ui->bbt_print, ui->bbt_delete2})
        b->setEnabled(false);
    for (QLabel* l : {ui->pn_reqcnt, ui->pn_reqamt, ui->pn_reqam2})
        l->setText(QStringLiteral("0"));
    const int claim = currentClaim();
    if (claim < 0)
        return;
    for (QPushButton* b : {ui->bbt_savrty, ui->bbt_savins, ui->bbt_print, ui->bbt_delete2})
        b->setEnabled(true);
    {
        // The inner block ends the busy cursor as soon as the load is done.
        kit::BusyCursor busy;
        units_ = loadUnitsTab(family_, claims_[size_t(claim)], ui->cbx_cretyp->isChecked());
    }
    StringGrid* u = ui->AdvStringGrid5;
    if (!units_.units.empty()) {
        u->setRowCount(int(units_.units.size()) + 1);
        for (size_t i = 0; i < units_.units.size(); ++i) {
            const UnitRow& r = units_.units[i];
            u->setRow(int(i) + 1, {r.urqnum, fmt::Money(r.reqcnt), fmt::Money(r.reqamt), fmt::Money(r.examinedCount),
                                   fmt::Money(r.examinedAmount), r.remark});
        }
        u->setHeadingCount(UcRemark, int(units_.units.size()));
        u->setCurrentCell(1, 0);
    }
    StringGrid* g = ui->AdvStringGrid4;
    if (!units_.examinees.empty()) {
        g->setRowCount(int(units_.examinees.size()) + 1);
        for (size_t i = 0; i < units_.examinees.size(); ++i) {
            const insclaim::ExamineeRow& e = units_.examinees[i];
            QStringList cells{QString::number(i + 1), e.key.PATNUM, e.patnme, shownResidentNumber(e.resno),
                              fmt::Money(e.amount)};
            // The extra cell must appear exactly when examineeHeading() has the bundle column;
            // otherwise the two record cells would stand under the wrong headings.
            if (kind == Kind::Cancer)
                cells << e.pkgnme;
            cells << e.result << e.questionnaire;
            g->setRow(int(i) + 1, cells);
        }
        g->setHeadingCount(EcFirst, int(units_.examinees.size()));
        g->setCurrentCell(1, 0);
    }
    ui->pn_reqcnt->setText(fmt::Money(units_.count));
    ui->pn_reqamt->setText(fmt::Money(units_.amount));
    // The disagreeing units are named; the cancer and oral screens ask before their files.
    const QStringList disagreeing = unitDisagreements(units_.units);
    if (!disagreeing.isEmpty())
        ui->StatusBar1->showMessage(disagreeing.join(QStringLiteral(" / ")));
}

void TREQ110F1::bbt_savrtyClick()
{
    const int claim = currentClaim();
    if (claim < 0)
        return;
    if (!qvs::askWarning(this, insclaim::kBuildQuestion))
        return;
    insclaim::BuildChoice choice{.businessYear = businessYear(),
                                 .claimDate = ymd(ui->dtp_reqdt2),
                                 .closingDate = ymd(ui->dtp_orddt2),
                                 .corporationCode = G_CorpCustCode};
    choice.withY1012 = ui->cbx_cretyp->isChecked();
    // Taken before the build starts, so the build can compare what the user saw with what is
    // stored.
    choice.seen = claimSeen(claim);
    insclaim::BuildRun run;
    {
        kit::BusyCursor busy;
        const auto shown = [this](int, int, const QString& status) {
            ui->StatusBar1->showMessage(status);
            // The build runs inside this call and blocks the event loop, so each status text is
            // painted right away.
            ui->StatusBar1->repaint();
        };
        const insclaim::ClaimRow& c = claims_[size_t(claim)];
        // A call with fresh set empties the memo before its text is added, and a call with an
        // empty step adds nothing. Only the cancer build is given this trace.
        const auto trace = [this](const QString& step, bool fresh) {
            if (fresh)
                ui->Memo1->clear();
            if (!step.isEmpty())
                ui->Memo1->appendPlainText(step);
        };
        switch (family_.kind) {
        case Kind::General:
            run = insclaim::buildGeneralClaim(c, choice, shown);
            break;
        case Kind::Cancer:
            run = insclaim::buildCancerClaim(c, choice, shown, trace);
            break;
        case Kind::Oral:
            run = insclaim::buildOralClaim(c, choice, shown);
            break;
        }
    }
    if (!run.ok) {
        // relistClaims writes to the status bar through the listing, so it has to come before the
        // text below, which would otherwise be replaced.
        if (run.stale)
            relistClaims(claims_[size_t(claim)].reqnum);
        // The lines of the visits built before the stop were undone with them.
        ui->StatusBar1->showMessage(QStringLiteral("저장된 자료는 없습니다."));
        qvs::showMessage(this, run.message);
        return;
    }
    // The head now carries its units' sums: the claim's row shows them and the
    // next save compares with them.
    relistClaims(claims_[size_t(claim)].reqnum);
}

void TREQ110F1::bbt_savinsClick()
{
    const int claim = currentClaim();
    const int row = ui->AdvStringGrid4->currentRow();
    // A claim alone is not enough: the examinee list must have a filled current row, so no files
    // are written for a claim without examinees.
    if (claim < 0 || row < 1 || ui->AdvStringGrid4->cells(EcAmount, row).trimmed().isEmpty())
        return;
    if (!qvs::askWarning(this, QStringLiteral("공단파일 자료를 생성하시겠습니까?")))
        return;
    // The second question is for the cancer and oral kinds only. On the general screen a
    // disagreement stays a text in the status bar and does not hold up the files.
    if (family_.kind != Kind::General) {
        const QStringList disagreeing = unitDisagreements(units_.units);
        if (!disagreeing.isEmpty() && !qvs::askWarning(this, disagreementQuestion(disagreeing)))
            return;
    }
    // A copy of the row, since relistClaims replaces claims_ while the number is still needed.
    const ClaimRow c = claims_[size_t(claim)];
    FileRun run;
    if (!kit::SaveOrTell(this, QStringLiteral("공단파일 자료를"),
                         [&] { run = writeClaimFiles(family_, c, businessYear(), claimSeen(claim)); }))
        return;
    if (!run.ok) {
        if (run.stale)
            relistClaims(c.reqnum);
        qvs::showMessage(this, run.message, run.detail);
        return;
    }
    QString status = QString::number(run.written) + QStringLiteral(" 건의 공단파일이 생성 되었습니다.");
    if (run.setAside > 0)
        status += u' ' + filesOfNoCurrentClaimText(run.setAside);
    ui->StatusBar1->showMessage(status);
    // A yes continues with the statement for the same claim, which is still the current row
    // because a successful run does not load the list again.
    if (qvs::askWarning(this, filesDoneQuestion(family_.kind)))
        bbt_printClick();
}

void TREQ110F1::bbt_printClick()
{
    const int claim = currentClaim();
    insclaim::Statement statement;
    {
        kit::BusyCursor busy;
        // Without a current claim an empty number is passed along with the period and the
        // workplace.
        statement = loadStatement(family_, claim >= 0 ? claims_[size_t(claim)].reqnum : QString(),
                                  ymd(ui->dtp_FromDate), ymd(ui->dtp_ToDate), ui->ed_cst->text());
    }
    // A message stands for a statement that cannot be printed, so nothing is laid out after it.
    if (!statement.message.isEmpty()) {
        qvs::showMessage(this, statement.message);
        return;
    }
    std::unique_ptr<report::Form> form = makeClaimStatement(statement);
    report::Output out;
    out.preview = ui->cbx_prntyp->isChecked();
    out.jobName = QStringLiteral("공단청구내역서");
    out.parent = this;
    const report::OutputResult r = out.run(report::layout(*form));
    ui->StatusBar1->showMessage(r.summary());
}

void TREQ110F1::unitCancelClick()
{
    const int claim = currentClaim();
    const int row = ui->AdvStringGrid5->currentRow();
    // The kind is tested here too, although the menu is connected only for the general kind,
    // because the method can be called in other ways.
    if (family_.kind != Kind::General || claim < 0 || row < 1 ||
        ui->AdvStringGrid5->cells(UcUrqnum, row).trimmed().isEmpty())
        return;
    // Kept as text, because a reload replaces the units grid.
    const QString unit = ui->AdvStringGrid5->cells(UcUrqnum, row).trimmed();
    if (!qvs::askWarning(this, unitCancelQuestion(unit)))
        return;
    insclaim::Outcome o;
    const QString reqnum = claims_[size_t(claim)].reqnum;
    if (!kit::SaveOrTell(this, QStringLiteral("청구단위 취소를"),
                         [&] { o = cancelUnit(family_, reqnum, unit, claimSeen(claim)); }))
        return;
    if (!o.ok) {
        // Reloaded first, then told. An outcome that is not ok and has no message ends without a
        // word.
        if (o.stale)
            relistClaims(reqnum);
        if (!o.message.isEmpty())
            qvs::showMessage(this, o.message, o.detail);
        return;
    }
    relistClaims(reqnum);  // the head as the remaining units sum it
    if (o.filesSetAside > 0)
        ui->StatusBar1->showMessage(filesSetAsideText(o.filesSetAside));
}

void TREQ110F1::showCardList()
{
    StringGrid* g = ui->AdvStringGrid6;
    g->resetTo(cardHeading());
    // The button is found by object name, so the names in the form must stay as they are: the
    // result is used without a null check. If neither of the first two is checked, the third
    // choice applies.
    const int chosen = ui->rg_instyp->findChild<QRadioButton*>(QStringLiteral("rg_instyp_0"))->isChecked() ? 0
                       : ui->rg_instyp->findChild<QRadioButton*>(QStringLiteral("rg_instyp_1"))->isChecked()
                           ? 1
                           : 2;
    const CardFilter filter = chosen == 0 ? CardFilter::All : chosen == 1 ? CardFilter::With : CardFilter::Without;
    // The two labels hold the sort state. They are copied on each load, so a changed label takes
    // effect at the next listing.
    cardOrder_.key = ui->pn_sortyp->text();
    cardOrder_.direction = ui->pn_sortp2->text();
    {
        kit::BusyCursor busy;
        cards_ = loadCardList(filters(), filter, cardOrder_);
    }
    if (kit::NoneListed(ui->StatusBar1, cards_.empty())) {
        return;
    }
    // The code names are fetched once before the loop instead of once per card.
    const auto [sbk, typ, knd, seq] = kit::VisitCodeNames();
    g->setRowCount(int(cards_.size()) + 1);
    for (size_t i = 0; i < cards_.size(); ++i) {
        const CandidateRow& c = cards_[i];
        g->setRow(int(i) + 1, {QString::number(i + 1), fmt::Dashed(c.orddat), c.key.PATNUM, c.patnme,
                               SexAgeOnVisitDay(c.resno, c.orddat).first, SexAgeOnVisitDay(c.resno, c.orddat).second,
                               c.insuno, statusText(c.status), c.pkgnme, c.custnm, sbk.value(c.key.EXMSBK),
                               typ.value(c.key.EXMTYP), knd.value(c.key.EXMKND), seq.value(c.key.EXMSEQ)});
    }
    g->setHeadingCount(KcPkgnme, int(cards_.size()));
    g->setCurrentCell(1, 0);
    ui->StatusBar1->showMessage(QString::number(cards_.size()) + QStringLiteral("건의 자료가 조회 되었습니다."));
}

void TREQ110F1::AdvStringGrid6HeaderClick(int column)
{
    CardOrder now;
    now.key = ui->pn_sortyp->text();
    now.direction = ui->pn_sortp2->text();
    // nextCardOrder works out the new order from the present one and the clicked column. It is
    // written back to the labels first, because the reload reads it from there.
    const CardOrder next = nextCardOrder(now, column);
    ui->pn_sortyp->setText(next.key);
    ui->pn_sortp2->setText(next.direction);
    bbt_SelectClick();
}

void TREQ110F1::bbt_insav2Click()
{
    const int row = ui->AdvStringGrid6->currentRow();
    if (row < 1 || row > int(cards_.size()) || ui->AdvStringGrid6->cells(KcNumber, row).trimmed().isEmpty())
        return;
    CardSave saved;
    if (!kit::SaveOrTell(this, QStringLiteral("보험증번호를"), [&] {
            // The general family is named outright, as this list is reachable only on the general
            // screen. The card is passed from cards_ itself, and the cell is later filled from
            // that same element.
            saved = storeCardNumber(familyOf(Kind::General), cards_[size_t(row - 1)], ui->ed_insuno2->text());
        }))
        return;
    if (!saved.stored()) {
        // The list is loaded again before the refusal is shown, so the user sees the present state
        // behind the message.
        showCardList();
        qvs::showMessage(this,
                         kit::ListChangedRefusal(saved.changes, QStringLiteral("보험증번호를 저장하지 않았습니다.")));
        return;
    }
    // Only the number cell is written, so the other cells, the sort order and the current row stay
    // as they are.
    ui->AdvStringGrid6->setCells(KcInsuno, row, cards_[size_t(row - 1)].insuno);
}

void TREQ110F1::bbt_excel4Click()
{
    const int row = ui->AdvStringGrid6->currentRow();
    if (row < 1 || ui->AdvStringGrid6->cells(KcNumber, row).trimmed().isEmpty())
        return;
    QList<QStringList> rows;
    // Starts at row 0, as the exporter expects the heading among the rows. The cells go out as the
    // text on display, including the count in the bundle heading.
    for (int r = 0; r < ui->AdvStringGrid6->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < CardColumns; ++c)
            cells << ui->AdvStringGrid6->cells(c, r);
        rows << cells;
    }
    req110Export(rows, CardColumns, missingNumberTitle(QString()));
}
