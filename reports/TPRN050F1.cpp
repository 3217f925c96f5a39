/*
 * Collects the chest film readings of a workplace and prints them as an opinion. A query clears
 * the form, checks the workplace and fills the edits and the grid from one loaded result. The
 * class keeps no copy of that result: the controls are the only state, and the print is put
 * together from them, so values changed by hand after the query are what gets printed. Several
 * edits clear a neighbouring field when their text changes, which fixes the order in which code
 * may fill them.
 */
#include "reports/TPRN050F1.h"

#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/Institution.h"
#include "app/kit/Masks.h"
#include "app/kit/Search.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/core/Today.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "ui_TPRN050F1.h"

#include <QHeaderView>

namespace {

const qvs::ScreenRegistrar prn050Registration("PRN050F1", [](QWidget* parent) -> QWidget* {
    return new TPRN050F1(parent);
});

// The seven captions stand twice, because a grid row holds two readings side by side.
QStringList prn050Heading()
{
    const QStringList half = {"순번", "수진번호", "수진자명", "성별", "나이", "분류", "소견"};
    return half + half;
}

// Enter in an edit moves to the next one, its text selected.
void prn050EnterMoves(QLineEdit* from, QLineEdit* to)
{
    // The target edit is the context of the connection, so the connection ends when that edit is
    // destroyed.
    QObject::connect(from, &QLineEdit::returnPressed, to, [to] {
        to->setFocus();
        to->selectAll();
    });
}

}  // namespace

TPRN050F1::TPRN050F1(QWidget* parent) : printlist::ListScreen<QWidget>(parent), ui(new Ui::TPRN050F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    grid_ = ui->AdvStringGrid1;
    grid_->setColCount(xrayop::XrColumns);
    grid_->setFixedRows(1);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->setDefaultSectionSize(18);
    const int widths[] = {34, 60, 60, 34, 34, 34, 233};
    // Both halves share the seven widths: c % XrHalf starts again at 0 in the second half. XrHalf
    // must not exceed 7, the length of the array.
    for (int c = 0; c < xrayop::XrColumns; ++c)
        grid_->setColumnWidth(c, widths[c % xrayop::XrHalf]);
    printlist::ResetGrid(grid_, prn050Heading());

    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    for (QLineEdit* e : {ui->ed_orddt1, ui->ed_orddt2})
        kit::SetMask(e, kit::Mask::Date);
    kit::UpperCaseAsTyped({ui->ed_cst, ui->ed_custnm, ui->ed_upjocd, ui->ed_addrs1, ui->ed_patno1, ui->ed_patno2});
    kit::SelectAllOnClick(this, {ui->ed_cst, ui->ed_custnm, ui->ed_upjocd, ui->me_zipcod, ui->ed_addrs1, ui->ed_orddt1,
                                 ui->ed_orddt2, ui->ed_patno1, ui->ed_patno2, ui->ne_totcnt});
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    // textChanged also fires when the program sets the text, so wherever code and name are both
    // filled, the code has to be set first or the name is wiped again. The same holds for the
    // industry below.
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    connect(ui->ed_upjocd, &QLineEdit::textChanged, ui->pn_upjonm, &QLabel::clear);
    kit::SetMask(ui->me_zipcod, kit::Mask::Postal);
    // A new postal code makes both address parts out of date, so they are cleared; code that fills
    // all three sets the postal code first.
    connect(ui->me_zipcod, &QLineEdit::textChanged, this, [this] {
        ui->pn_addrs1->clear();
        ui->ed_addrs1->clear();
    });
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TPRN050F1::bbt_cstClick);
    connect(ui->ed_upjocd, &QLineEdit::returnPressed, this, &TPRN050F1::bbt_upjocdClick);
    connect(ui->me_zipcod, &QLineEdit::returnPressed, this, &TPRN050F1::bbt_zip1Click);
    // Enter leads through the form in the order name, industry, first and last film date, postal
    // code, address, lowest and highest number, count. The industry and postal code edits are
    // missing here because Enter opens their search, which moves the focus on after a pick.
    prn050EnterMoves(ui->ed_custnm, ui->ed_upjocd);
    prn050EnterMoves(ui->ed_addrs1, ui->ed_patno1);
    prn050EnterMoves(ui->ed_orddt1, ui->ed_orddt2);
    prn050EnterMoves(ui->ed_orddt2, ui->me_zipcod);
    prn050EnterMoves(ui->ed_patno1, ui->ed_patno2);
    prn050EnterMoves(ui->ed_patno2, ui->ne_totcnt);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TPRN050F1::bbt_cstClick);
    connect(ui->bbt_upjocd, &QPushButton::clicked, this, &TPRN050F1::bbt_upjocdClick);
    connect(ui->bbt_zip1, &QPushButton::clicked, this, &TPRN050F1::bbt_zip1Click);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TPRN050F1::bbt_SelectClick);
    connect(ui->bbt_print, &QPushButton::clicked, this, &TPRN050F1::bbt_printClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->cbx_knd, &QComboBox::currentIndexChanged, this, &TPRN050F1::cbx_kndChange);
}

TPRN050F1::~TPRN050F1() = default;

void TPRN050F1::FirstShown()
{
    ResetInputs();
    kit::FillCodes(ui->cbx_typ, QStringLiteral("TYP"));
    kit::FillCodes(ui->cbx_knd, QStringLiteral("KND"), kit::FirstEntry::None);
    const QDate today = qvs::today();
    ui->dtp_FromDate->setDate(QDate(today.year(), 1, 1));
    ui->dtp_ToDate->setDate(today);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

// Clears what a query fills. The workplace code, its name label and the filter controls are left
// alone, since bbt_SelectClick calls this first and reads them afterwards.
void TPRN050F1::ResetInputs()
{
    printlist::ResetGrid(grid_, prn050Heading());
    ui->pn_custcd->clear();
    for (QLineEdit* e : {ui->ed_custnm, ui->me_zipcod, ui->ed_addrs1, ui->ed_upjocd, ui->ed_orddt1, ui->ed_orddt2,
                         ui->ed_patno1, ui->ed_patno2})
        e->clear();
    ui->pn_addrs1->clear();
    ui->ne_totcnt->setValue(0);
}

void TPRN050F1::cbx_kndChange()
{
    // The box can be used with kind 01 only. For another kind it is unchecked before it is
    // disabled, so a check left over from 01 cannot reach the filter unseen.
    const bool first = kit::ComboCode(ui->cbx_knd) == QLatin1String("01");
    if (!first)
        ui->cbx_kndtyp->setChecked(false);
    ui->cbx_kndtyp->setEnabled(first);
}

void TPRN050F1::bbt_cstClick()
{
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

void TPRN050F1::bbt_upjocdClick()
{
    // The search starts with the text already typed. A cancelled search changes nothing and leaves
    // the focus where it was.
    const auto pick = kit::Search(this, kit::SearchKind::Industry,
                                  {.text = ui->ed_upjocd->text().trimmed(), .code1 = QStringLiteral("UPJ")});
    if (!pick)
        return;
    ui->ed_upjocd->setText(pick->code);
    ui->pn_upjonm->setText(pick->name);
    ui->ed_orddt1->setFocus();
}

void TPRN050F1::bbt_zip1Click()
{
    const auto pick = kit::Search(this, kit::SearchKind::Address);
    if (!pick)
        return;
    // The order matters: setting the postal code clears both address fields, so the name found has
    // to follow it.
    ui->me_zipcod->setText(pick->code);
    ui->pn_addrs1->setText(pick->name);
    ui->ed_addrs1->setFocus();
    ui->ed_addrs1->selectAll();
}

// The form is cleared before the checks, so a refused query leaves it empty instead of showing the
// figures of an earlier workplace.
void TPRN050F1::bbt_SelectClick()
{
    ResetInputs();
    const QString code = ui->ed_cst->text().trimmed();
    const auto refuse = [this](const QString& text) {
        qvs::showMessage(this, text);
        ui->ed_cst->setFocus();
        ui->ed_cst->selectAll();
    };
    if (code.isEmpty())
        return refuse(QStringLiteral("사업장 정보가 없습니다."));
    // A code typed without a pick has no name, because each change of the code clears the label;
    // such a code is refused here.
    if (ui->pn_cst->text().trimmed().isEmpty())
        return refuse(QStringLiteral("사업장명이 없습니다."));
    xrayop::XrayFilter f;
    f.fromDate = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd"));
    f.toDate = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"));
    f.EXMTYP = kit::ComboCode(ui->cbx_typ);
    f.EXMKND = kit::ComboCode(ui->cbx_knd);
    f.CUSTCD = code;
    f.afterPlacement = ui->cbx_kndtyp->isChecked();
    kit::BusyCursor busy;
    const xrayop::XrayOpinion o = xrayop::LoadXrayOpinion(f);
    // A part that was not found leaves its fields as ResetInputs left them, blank or zero.
    if (o.workplace.found) {
        ui->pn_custcd->setText(o.workplace.CUSTCD);
        ui->ed_custnm->setText(o.workplace.CUSTNM);
        // Set before the address fields, which its change handler clears.
        ui->me_zipcod->setText(o.workplace.ZIPCOD);
        ui->pn_addrs1->setText(o.workplace.ADDRS1);
        ui->ed_addrs1->setText(o.workplace.ADDRS2);
        ui->ed_upjocd->setText(o.workplace.UPTENM);
    }
    if (o.films.found) {
        ui->ed_orddt1->setText(o.films.firstDate);
        ui->ed_orddt2->setText(o.films.lastDate);
        ui->ed_patno1->setText(o.films.lowNumber);
        ui->ed_patno2->setText(o.films.highNumber);
        ui->ne_totcnt->setValue(o.films.count);
    }
    const QList<QStringList> rows = xrayop::ReadingRows(o.readings);
    // One row is added for the heading, so rows[0] goes into grid row 1.
    grid_->setRowCount(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r)
        grid_->setRow(r + 1, rows[r]);
}

// Gathers the print from the controls, without a new query. The grid is read from row 1, as the
// heading is not part of the rows.
xrayop::XrayPrint TPRN050F1::PrintOfControls() const
{
    xrayop::XrayPrint p;
    // The two address parts are joined by one space, which is there even when both are empty.
    p.address = ui->pn_addrs1->text() + u' ' + ui->ed_addrs1->text().trimmed();
    p.workplace = ui->ed_custnm->text().trimmed();
    p.industry = ui->pn_upjonm->text();
    p.institution = kit::InstitutionName();
    p.period = xrayop::FilmPeriodText(ui->ed_orddt1->text(), ui->ed_orddt2->text());
    p.numbers = xrayop::NumberRangeText(ui->ed_patno1->text(), ui->ed_patno2->text());
    p.count = ui->ne_totcnt->text().trimmed();
    for (int r = 1; r < grid_->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < xrayop::XrColumns; ++c)
            cells << grid_->cells(c, r);
        p.rows << cells;
    }
    // Without readings the print keeps a single row: the first grid row, or, if the grid has none,
    // a row of XrColumns blank cells. The test needs p.rows filled, so it has to follow the loop.
    if (!p.hasReadings())
        p.rows = {p.rows.value(0, QStringList(xrayop::XrColumns, QString()))};
    p.logoFile = G_LogoImage;
    p.readers = xrayop::ReadersFromSettings();
    return p;
}

void TPRN050F1::bbt_printClick()
{
    // There is no workplace check here: a form that was never queried prints with its blank
    // fields.
    const xrayop::XrayPrint p = PrintOfControls();
    std::unique_ptr<report::Form> form;
    report::Document pages;
    {
        // The busy cursor ends with this block, before the output runs, while form stays alive
        // until the method returns.
        kit::BusyCursor busy;
        form = xrayop::MakeXrayForm(p);
        pages = report::layout(*form);
    }
    report::Output out;
    out.preview = ui->cbx_prntyp->isChecked();
    out.parent = this;
    out.jobName = QStringLiteral("흉부방사선 필름판독 소견서 ") + p.workplace;
    // Messages of the output are switched off and its result is shown here instead, if there is
    // any text.
    out.showMessages = false;
    if (const QString message = out.run(pages).message(); !message.isEmpty())
        qvs::showMessage(this, message);
}
