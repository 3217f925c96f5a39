#include "screens/exchange/TCHL010F1.h"
#include "app/common/Utilities.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListGrid.h"
#include "app/kit/Radios.h"
#include "app/kit/RowMarks.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "screens/exchange/CodeExchange.h"
#include "ui_TCHL010F1.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QStyle>
#include <QTimer>
#include "app/kit/ListStatus.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"

using fieldx::Tab;

namespace {

const qvs::ScreenRegistrar chl010Screen("CHL010F1", [](QWidget*) -> QWidget* { return new TCHL010F1(nullptr); });

const QStringList& chl010Heading()
{
    static const QStringList h = {"순번",   "검진일자", "수진번호", "수진자명", "주민등록번호", "성별",    "연령",
                                  "묶음명(0)", "사업장명", "상하구분", "검진형태",     "검진종류", "검진차수"};
    return h;
}

const QString kChl010Mark = QStringLiteral("◀");

int chl010Index(Tab tab)
{
    return static_cast<int>(tab);
}

}  // namespace

namespace chl010 {

QStringList CandidateCells(const fieldx::Candidate& c, int number)
{
    const QString resno = c.RESNO.trimmed();
    const QString shown = resno.isEmpty() ? QString() : resno.left(6) + u'-' + resno.mid(6, 1);
    const auto [sex, age] = SexAgeOnVisitDay(resno, c.day.ORDDAT);
    return {QString::number(number),
            fmt::Dashed(c.day.ORDDAT),
            c.day.PATNUM,
            c.PATNME,
            shown,
            sex,
            age,
            c.PKGNME,
            c.CUSTNM,
            c.sbk,
            c.typ,
            c.knd,
            c.seq};
}

}  // namespace chl010

TCHL010F1::TCHL010F1(QWidget* parent) : QWidget(parent), ui(new Ui::TCHL010F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    daytim_ = kit::NumberedRadios(ui->rg_daytim, 0);
    status_ = kit::NumberedRadios(ui->rg_status, 0);
    codeSet_ = {ui->cbx_IMOCODMT, ui->cbx_IMPAKGMT, ui->cbx_IMCUSTMT, ui->cbx_IMPAKCMT, ui->cbx_IMPATBAT,
                ui->cbx_QVSITEMT, ui->cbx_IMOITEMT, ui->cbx_IMMEMOMT, ui->cbx_IMUSERMT};
    visitSet_ = {ui->cbx_IMRESVMT, ui->cbx_IMJUDGMT,  ui->cbx_IMEXAMMT, ui->cbx_IMPOL02T, ui->cbx_IMPOLL1T,
                 ui->cbx_IMPOLTOT, ui->cbx_IMPATBAT2, ui->cbx_IMJUDGNT, ui->cbx_IMRESVPT};
    for (QCheckBox* c : visitSet_)
        c->setChecked(true);
    ui->cbx_IMOCODMT->setChecked(true);
    ui->cbx_IMPATBAT->setChecked(true);
    for (QCheckBox* c : codeSet_)
        c->setVisible(false);
    ui->bbt_delete->setEnabled(false);
    ui->bbt_basic->setVisible(false);
    ui->pn_progrs->setVisible(false);
    ui->ed_daytim->setVisible(false);

    for (int t = 0; t < 5; ++t) {
        StringGrid* g = grid(static_cast<Tab>(t));
        kit::ResetListGrid(g, chl010Heading(), ListColumns);
        new kit::RowMarker(g, LcMark, true);
    }

    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    kit::UpperCaseAsTyped({ui->ed_cst});
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TCHL010F1::bbt_cstClick);
    kit::SelectAllOnClick(this, {ui->ed_cst});
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TCHL010F1::bbt_cstClick);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TCHL010F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TCHL010F1::bbt_insertClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TCHL010F1::bbt_deleteClick);
    connect(ui->bbt_basic, &QPushButton::clicked, this, &TCHL010F1::bbt_basicClick);
    connect(daytim_, &QButtonGroup::idClicked, this, [this] { bbt_SelectClick(); });
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (!switching_)
            PageControl1Change();
    });
    kit::OnDoubleClick(this, ui->Panel17, [this] { Panel17DblClick(); });
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TCHL010F1::~TCHL010F1() = default;

StringGrid* TCHL010F1::grid(Tab tab) const
{
    StringGrid* const grids[] = {ui->AdvStringGrid1, ui->AdvStringGrid2, ui->AdvStringGrid3, ui->AdvStringGrid4,
                                 ui->AdvStringGrid5};
    return grids[chl010Index(tab)];
}

void TCHL010F1::FormShow()
{
    for (int t = 0; t < 5; ++t) {
        kit::ResetListGrid(grid(static_cast<Tab>(t)), chl010Heading(), ListColumns);
        listed_[t].clear();
    }
    kit::FillCodeGroupCombos(ui->cbx_sbk, ui->cbx_typ, ui->cbx_knd, ui->cbx_seq, kit::NoCodes::Keep);
    const QDate today = qvs::today();
    ui->dtp_FromDate->setDate(today);
    ui->dtp_ToDate->setDate(today);
    bringForward(Tab::Upload);
    ui->PageControl1->setTabIcon(0, style()->standardIcon(QStyle::SP_ArrowRight));
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

Tab TCHL010F1::ActiveTab() const
{
    return static_cast<Tab>(ui->PageControl1->currentIndex());
}

void TCHL010F1::bringForward(Tab tab)
{
    switching_ = true;
    ui->PageControl1->setCurrentIndex(chl010Index(tab));
    switching_ = false;
}

fieldx::CandidateFilter TCHL010F1::Filter() const
{
    fieldx::CandidateFilter f;
    f.from = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd"));
    f.to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"));
    f.EXMSBK = kit::ComboCode(ui->cbx_sbk);
    f.EXMTYP = kit::ComboCode(ui->cbx_typ);
    f.EXMKND = kit::ComboCode(ui->cbx_knd);
    f.EXMSEQ = kit::ComboCode(ui->cbx_seq);
    f.CUSTCD = ui->ed_cst->text().trimmed();
    static const char* const statuses[] = {"", "A", "B", "D"};
    f.STATUS = QString::fromLatin1(statuses[qBound(0, status_->checkedId(), 3)]);
    const int half = daytim_->checkedId();
    f.halfDay = half == 1 ? QStringLiteral("AM") : half == 2 ? QStringLiteral("PM") : QString();
    f.boundary = ui->ed_daytim->text().trimmed() + QStringLiteral("00");
    return f;
}

void TCHL010F1::bbt_SelectClick()
{
    const Tab tab = ActiveTab();
    StringGrid* g = grid(tab);
    auto& rows = listed_[chl010Index(tab)];
    rows.clear();
    kit::BusyCursor busy;
    rows = fieldx::ListCandidates(tab, Filter(), fieldx::WorkOutSides());
    if (kit::NoneListed(ui->StatusBar1,
                        !kit::SizeListGrid(g, LcPkgnme, QStringLiteral("묶음명("), static_cast<int>(rows.size())))) {
        busy.release();
        return;
    }
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        g->setRow(i + 1, chl010::CandidateCells(rows[i], i + 1));
        if (tab == Tab::Upload)
            g->setCells(LcMark, i + 1, kChl010Mark);
    }
    kit::AlignColumns(g, {LcNumber, LcOrddat, LcPatnum, LcPatnme, LcResno, LcSex, LcAge}, Qt::AlignCenter);
    g->setCurrentCell(1, 0);
    g->viewport()->update();
}

void TCHL010F1::bbt_cstClick()
{
    kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst);
}

std::vector<fieldx::ListedVisit> TCHL010F1::markedVisits(Tab tab) const
{
    std::vector<fieldx::ListedVisit> out;
    const StringGrid* g = grid(tab);
    const auto& rows = listed_[chl010Index(tab)];
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        if (g->cells(LcMark, i + 1) != kChl010Mark)
            continue;
        const fieldx::Candidate& c = rows[i];
        if (tab == Tab::Results && c.day.PATNUM.trimmed().isEmpty())
            continue;
        out.push_back({.day = c.day, .name = c.PATNME, .RESNO = c.RESNO, .EXAMYY = c.EXAMYY, .row = i + 1});
    }
    return out;
}

void TCHL010F1::showProgress(int max)
{
    ui->ProgressBar1->setRange(0, qMax(1, max));
    ui->ProgressBar1->setValue(0);
    ui->pn_progrs->setVisible(true);
}

void TCHL010F1::progress(int row, const QString& text)
{
    ui->ProgressBar1->setValue(row);
    ui->StatusBar1->showMessage(text);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TCHL010F1::bbt_insertClick()
{
    const Tab tab = ActiveTab();
    if (tab == Tab::Uploaded || tab == Tab::Downloaded)
        return;
    const auto& rows = listed_[chl010Index(tab)];
    if (rows.empty())
        return;
    const fieldx::Sides sides = fieldx::WorkOutSides();
    if (sides.oneDatabase) {
        qvs::showMessage(this, fieldx::OneDatabaseMessage());
        return;
    }
    fieldx::Tables t;
    t.visit = ui->cbx_IMRESVMT->isChecked();
    t.examinee = ui->cbx_IMPATBAT2->isChecked();
    t.packages = ui->cbx_IMRESVPT->isChecked();
    t.findings = ui->cbx_IMJUDGMT->isChecked();
    t.factors = ui->cbx_IMJUDGNT->isChecked();
    t.items = ui->cbx_IMEXAMMT->isChecked();
    t.special = ui->cbx_IMPOLL1T->isChecked();
    t.general = ui->cbx_IMPOL02T->isChecked();
    t.oral = ui->cbx_IMPOLTOT->isChecked();
    const fieldx::Run run = tab == Tab::Upload        ? fieldx::Run::Upload
                            : tab == Tab::Reservation ? fieldx::Run::ReservationDownload
                                                      : fieldx::Run::ResultsDownload;
    const int listed = static_cast<int>(rows.size());
    showProgress(listed);
    fieldx::ExchangeOutcome outcome;
    {
        kit::BusyCursor busy;
        outcome = fieldx::Exchange(run, markedVisits(tab), listed, t, sides,
                                   qvs::today().toString(QStringLiteral("yyyyMMdd")),
                                   [this](int row, const QString& text) { progress(row, text); });
    }
    ui->ProgressBar1->setValue(listed);
    ui->pn_progrs->setVisible(false);
    if (run == fieldx::Run::ResultsDownload && G_DbName != QLatin1String("QVSOCSC"))
        return;
    if (tab == Tab::Upload)
        bringForward(Tab::Uploaded);
    else if (tab == Tab::Reservation)
        bringForward(Tab::Downloaded);
    qvs::showInformation(this, fieldx::ExchangeSummary(outcome));
}

void TCHL010F1::bbt_deleteClick()
{
    if (!qvs::askWarning(this, QStringLiteral("자료가 영구히 삭제됩니다.")))
        return;
    const Tab tab = ActiveTab();
    if (tab != Tab::Uploaded && tab != Tab::Downloaded) {
        qvs::showMessage(this, QStringLiteral("선택된 자료가 없습니다."));
        return;
    }
    const auto& rows = listed_[chl010Index(tab)];
    if (rows.empty())
        return;
    const fieldx::Sides sides = fieldx::WorkOutSides();
    if (sides.oneDatabase) {
        qvs::showMessage(this, fieldx::OneDatabaseMessage());
        return;
    }
    std::vector<fieldx::MarkedVisit> marked;
    for (const fieldx::ListedVisit& v : markedVisits(tab))
        marked.push_back({v.day, v.name, v.row});
    const int listed = static_cast<int>(rows.size());
    showProgress(listed);
    fieldx::DeleteOutcome outcome;
    {
        kit::BusyCursor busy;
        outcome = fieldx::DeleteVisits(tab == Tab::Uploaded ? fieldx::CheckTab::Uploaded : fieldx::CheckTab::Downloaded,
                                       marked, listed, sides,
                                       [this](int row, const QString& text) { progress(row, text); });
    }
    ui->pn_progrs->setVisible(false);
    bbt_SelectClick();
    if (!outcome.kept.isEmpty())
        qvs::showInformation(this, fieldx::DeleteSummary(outcome));
}

void TCHL010F1::bbt_basicClick()
{
    const Tab tab = ActiveTab();
    if (tab == Tab::Uploaded || tab == Tab::Results)
        return;
    fieldx::CodeTables t;
    t.codes = ui->cbx_IMOCODMT->isChecked();
    t.packages = ui->cbx_IMPAKGMT->isChecked();
    t.contracts = ui->cbx_IMPAKCMT->isChecked();
    t.workplaces = ui->cbx_IMCUSTMT->isChecked();
    t.examinees = ui->cbx_IMPATBAT->isChecked();
    t.hospitalItems = ui->cbx_IMOITEMT->isChecked();
    t.items = ui->cbx_QVSITEMT->isChecked();
    t.users = ui->cbx_IMUSERMT->isChecked();
    t.memo = ui->cbx_IMMEMOMT->isChecked();
    fieldx::CodeOutcome outcome;
    {
        kit::BusyCursor busy;
        outcome = fieldx::ExchangeCodes(tab == Tab::Upload ? fieldx::CodeRun::Up : fieldx::CodeRun::Down, t,
                                        qvs::today().toString(QStringLiteral("yyyy")),
                                        [this](const QString& text) { progress(ui->ProgressBar1->value(), text); });
    }
    if (!outcome.failed.isEmpty())
        qvs::showInformation(this, outcome.failed.join(QStringLiteral("\r\n")));
}

void TCHL010F1::PageControl1Change()
{
    const Tab tab = ActiveTab();
    for (int t = 0; t < 5; ++t)
        ui->PageControl1->setTabIcon(t, QIcon());
    ui->PageControl1->setTabIcon(chl010Index(tab), style()->standardIcon(QStyle::SP_ArrowRight));
    for (QCheckBox* c : codeSet_)
        c->setVisible(false);
    for (QCheckBox* c : visitSet_)
        c->setVisible(false);
    const bool upload = tab == Tab::Upload || tab == Tab::Uploaded;
    ui->bbt_insert->setText(upload ? QStringLiteral("Upload") : QStringLiteral("Download"));
    // "예약자료 Download확인" has nothing to download: its button is off as on the upload check tab.
    ui->bbt_insert->setEnabled(tab != Tab::Uploaded && tab != Tab::Downloaded);
    ui->bbt_delete->setEnabled(tab == Tab::Uploaded || tab == Tab::Downloaded || tab == Tab::Results);
    ui->bbt_basic->setText(upload ? QStringLiteral("코드 Up") : QStringLiteral("코드 Down"));
    ui->bbt_basic->setVisible(tab == Tab::Reservation);
    status_->button(tab == Tab::Reservation || tab == Tab::Downloaded ? 1 : 2)->setChecked(true);
    if (tab == Tab::Upload || tab == Tab::Results)
        for (QCheckBox* c : visitSet_)
            c->setVisible(true);
    if (tab == Tab::Reservation)
        for (QCheckBox* c : codeSet_)
            c->setVisible(true);
}

void TCHL010F1::Panel17DblClick()
{
    const bool show = !ui->bbt_basic->isVisible();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->bbt_basic, ui->cbx_IMOCODMT, ui->cbx_IMPAKGMT,
                                                      ui->cbx_IMCUSTMT, ui->cbx_IMPATBAT, ui->cbx_QVSITEMT,
                                                      ui->cbx_IMOITEMT, ui->cbx_IMMEMOMT})
        w->setVisible(show);
}
