/*
 * Runs the student statistics screen: the dates, codes and school on the form are checked by
 * SchoolMessage, passed to LoadStudentVisits, and the returned rows fill the first grid. The
 * second grid receives only its labels, laid out once in the constructor. Code boxes are filled at
 * the first show, so a listing depends on FormShow having run. Every refill ends in
 * AdvStringGrid1Click, which decides from the current row whether printing is possible. Printing
 * makes one form, which all windows of this class share through a static holder.
 */
#include "screens/statistics/TTNG040F1.h"

#include <QDate>
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/kit/Radios.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Today.h"
#include "screens/statistics/TTNG040F2.h"
#include "ui_TTNG040F1.h"

namespace {

// Registered during static initialisation, before main. The offered parent is not used: the window
// stands alone and is freed on closing by WA_DeleteOnClose.
const qvs::ScreenRegistrar tng040Screen("TNG040F1", [](QWidget*) -> QWidget* { return new TTNG040F1(nullptr); });

// Returned by reference so that the print slot can fill it. The form outlives the window that made
// it and is freed at program end.
std::unique_ptr<report::Form>& tng040Holder()
{
    static std::unique_ptr<report::Form> form;
    return form;
}

// The padding has to come before the package heading is set: the list starts with three texts, and
// LcPkgnme is index 7.
QStringList tng040Heading()
{
    QStringList h = {"순번", "학교명(0)", "검진인원"};
    while (h.size() < tng040::kListColumns)
        h << QString();
    h[TTNG040F1::LcPkgnme] = QStringLiteral("묶음명(0)");
    return h;
}

}  // namespace

TTNG040F1::TTNG040F1(QWidget* parent) : QWidget(parent), ui(new Ui::TTNG040F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    StringGrid* list = ui->AdvStringGrid1;
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setColCount(tng040::kListColumns);
    list->resetTo(tng040Heading());
    // Columns 3 to 32 are hidden but still hold their texts.
    for (int c = 3; c < tng040::kListColumns; ++c)
        list->setColumnHidden(c, true);
    list->setColumnWidth(LcNumber, 34);
    list->setColumnWidth(LcOrddat, 250);
    list->setColumnWidth(LcPatnum, 64);
    LayoutStatisticsTable();
    kit::NumberedRadios(ui->rg_prntyp, 0);
    const QDate today = qvs::today();
    ui->dtp_FromDate->setDate(today);
    ui->dtp_ToDate->setDate(today);
    ui->dtp_prndat->setDate(today);
    ui->bbt_print->setEnabled(false);

    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TTNG040F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_print, &QPushButton::clicked, this, &TTNG040F1::bbt_printClick);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TTNG040F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TTNG040F1::bbt_cstClick);
    // Editing the code clears the name found for the old one, so bbt_SelectClick refuses to list
    // until the look-up has filled the name again.
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    kit::UpperCaseAsTyped({ui->ed_cst});
    connect(list, &StringGrid::itemSelectionChanged, this, &TTNG040F1::AdvStringGrid1Click);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TTNG040F1::~TTNG040F1() = default;

void TTNG040F1::FormShow()
{
    kit::FillCodeFilters({{ui->cbx_sbk, "SBK"}, {ui->cbx_typ, "TYP"}, {ui->cbx_knd, "KND"}, {ui->cbx_seq, "SEQ"}},
                         kit::NoCodes::Keep);
    // The kind stays on the seventh code of its group.
    if (ui->cbx_knd->count() > 7)
        ui->cbx_knd->setCurrentIndex(7);
    // The user cannot change the kind, so each listing uses the one set here. With seven entries
    // or fewer the box keeps what the fill selected.
    ui->cbx_knd->setEnabled(false);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

void TTNG040F1::LayoutStatisticsTable()
{
    StringGrid* g = ui->AdvStringGrid2;
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setColCount(tng040::kTableColumns);
    g->setRowCount(tng040::kTableRows);
    g->setFixedRows(2);
    const QList<int> widths = {40, 60, 109, 71, 70, 80, 80, 70};
    for (int c = 0; c < widths.size(); ++c)
        g->setColumnWidth(c, widths[c]);
    // setCells takes column then row, setSpan row then column. Labels of one cell skip setSpan,
    // because Qt rejects a span of a single cell with a warning.
    for (const tng040::TableLabel& l : tng040::StatisticsTableLabels()) {
        g->setCells(l.col, l.row, l.text);
        if (l.rowSpan > 1 || l.colSpan > 1)
            g->setSpan(l.row, l.col, l.rowSpan, l.colSpan);
    }
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < g->colCount(); ++c)
            if (GridItem* it = g->item(r, c))
                it->setTextAlignment(Qt::AlignCenter);
}

// When the school check fails, the old list stays as it is; only a passed check clears it.
void TTNG040F1::bbt_SelectClick()
{
    const QString school = ui->ed_cst->text().trimmed();
    const QString problem = tng040::SchoolMessage(school, ui->pn_cst->text());
    if (!problem.isEmpty()) {
        qvs::showMessage(this, problem);
        ui->ed_cst->setFocus();
        ui->ed_cst->selectAll();
        return;
    }
    StringGrid* g = ui->AdvStringGrid1;
    g->resetTo(tng040Heading());
    kit::BusyCursor busy;
    const QList<QStringList> rows =
        tng040::LoadStudentVisits({.from = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd")),
                                   .to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd")),
                                   .sbk = kit::ComboCode(ui->cbx_sbk),
                                   .typ = kit::ComboCode(ui->cbx_typ),
                                   .knd = kit::ComboCode(ui->cbx_knd),
                                   .seq = kit::ComboCode(ui->cbx_seq),
                                   .school = school,
                                   .sort = ui->pn_sortyp->text(),
                                   .direction = ui->pn_sortp2->text()});
    busy.release();
    if (kit::NoneListed(ui->StatusBar1, rows.isEmpty())) {
        // Also needed for an empty listing, so that the print button goes off with the rows.
        AdvStringGrid1Click();
        return;
    }
    // One row more than the visits, because row 0 holds the headings; rows[i] goes to grid row i +
    // 1.
    g->setRowCount(rows.size() + 1);
    g->setHeadingCount(LcPkgnme, rows.size());
    for (int i = 0; i < rows.size(); ++i)
        g->setRow(i + 1, rows[i]);
    AdvStringGrid1Click();
}

// Row 0 is the heading, and a cleared grid can still have a blank row. LoadStudentVisits numbers
// each visit from 1, so an empty number cell means that no visit is there.
void TTNG040F1::AdvStringGrid1Click()
{
    const StringGrid* g = ui->AdvStringGrid1;
    ui->bbt_print->setEnabled(g->currentRow() > 0 && !g->cells(LcNumber, g->currentRow()).isEmpty());
}

// Null until the first print. The static holder keeps ownership, so callers must not delete the
// form.
report::Form* TTNG040F1::holder()
{
    return tng040Holder().get();
}

void TTNG040F1::bbt_printClick()
{
    // The row is tested again because this is a public slot, which can be called while the button
    // is disabled.
    const StringGrid* g = ui->AdvStringGrid1;
    if (g->currentRow() < 1 || g->cells(LcNumber, g->currentRow()).isEmpty())
        return;
    // What the form counts is not laid down: it is made and kept, nothing printed.
    if (!tng040Holder())
        tng040Holder() = tng040::MakeStudentForm();
}

void TTNG040F1::bbt_cstClick()
{
    kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst);
}
