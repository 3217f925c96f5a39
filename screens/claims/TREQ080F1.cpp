/*
 * Runs a screen of four list tabs that share one set of filters: year, kind, workplace and a date
 * range. The first showing fills the filter lists and sets the dates; a query then turns the
 * filters into req080::Filters, loads the current tab's rows and writes them into that tab's grid.
 * Export works from the grid, not from a new query, so it writes what was last listed. Tab index,
 * grid and req080::Tab go together throughout, with the index held to 0 to 3.
 */
#include "screens/claims/TREQ080F1.h"
#include "platform/core/Today.h"
#include "ui_TREQ080F1.h"

#include "app/common/Utilities.h"
#include "app/excel/ExcelExport.h"
#include "app/excel/ListExport.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListGrid.h"
#include "app/kit/ListStatus.h"
#include "app/kit/Search.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/SafeFile.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMOCODMT.h"
#include "screens/claims/REQ080Rules.h"
#include "screens/claims/TransmissionRules.h"
#include "screens/results/ResultScreenParts.h"

#include <QDate>
#include <QKeyEvent>

namespace {

// Constructing this object at program start registers the factory under the screen's key, so the
// screen can be created by name.
const qvs::ScreenRegistrar req080Registration("REQ080F1", [](QWidget* parent) -> QWidget* {
    return new TREQ080F1(parent);
});

// Clamping keeps the cast within the four tabs: the index -1 that a tab widget reports when it has
// no current page becomes 0.
req080::Tab req080TabOf(int index) { return req080::Tab(std::clamp(index, 0, 3)); }

}  // namespace

TREQ080F1::TREQ080F1(QWidget* parent) : QWidget(parent), ui(new Ui::TREQ080F1)
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    // Closing the screen, by bbt_Exit too, also deletes it, so a pointer to it must not be used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    for (int t = 0; t < 4; ++t) {
        const QStringList& headings = req080::Headings(req080TabOf(t));
        kit::ResetListGrid(grid(t), headings, int(headings.size()));
    }
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TREQ080F1::bbt_SelectClick);
    connect(ui->bbt_excel2, &QPushButton::clicked, this, &TREQ080F1::bbt_excel2Click);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TREQ080F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TREQ080F1::bbt_cstClick);
    // A change of the code clears the name beside it, so the name of an earlier workplace doesn't
    // stay next to a different code.
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    // textEdited is sent for typing and not for setText, so putting the capitals back doesn't call
    // this handler again.
    connect(ui->ed_cst, &QLineEdit::textEdited, ui->ed_cst, [this](const QString& t) {
        if (t != t.toUpper())
            ui->ed_cst->setText(t.toUpper());
    });
    // Choosing a year sets the range to the whole of it: "2023" gives 2023-01-01 to 2023-12-31. A
    // text that forms no valid date, such as an empty one, leaves the range alone.
    connect(ui->cbx_examyy, &QComboBox::currentTextChanged, this, [this](const QString& year) {
        const QDate first = QDate::fromString(year + "-01-01", "yyyy-MM-dd");
        if (!first.isValid())
            return;
        ui->dtp_FromDate->setDate(first);
        ui->dtp_ToDate->setDate(QDate(first.year(), 12, 31));
    });
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TREQ080F1::PageControl1Change);
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TREQ080F1::~TREQ080F1() = default;

StringGrid* TREQ080F1::grid(int tab) const
{
    StringGrid* grids[] = {ui->AdvStringGrid1, ui->AdvStringGrid2, ui->AdvStringGrid3, ui->AdvStringGrid4};
    return grids[std::clamp(tab, 0, 3)];
}

// The dates are set after the filter lists and start at today, not at the whole year that a later
// choice of year brings. PageControl1Change is called directly because setCurrentIndex(0) sends no
// signal when the first tab is already current.
void TREQ080F1::FormShow()
{
    for (int t = 0; t < 4; ++t)
        ClearGrid(grid(t));
    FillFilterLists();
    ui->dtp_FromDate->setDate(qvs::today());
    ui->dtp_ToDate->setDate(qvs::today());
    ui->PageControl1->setCurrentIndex(0);
    PageControl1Change();
}

void TREQ080F1::FillFilterLists()
{
    // Held until the function returns, so clearing and refilling the years doesn't run the handler
    // that rewrites the date range.
    const QSignalBlocker block(ui->cbx_examyy);
    ui->cbx_examyy->clear();
    // Newest year first, down to G_FirstYear: with 2022 there and today in 2024 the list is 2024,
    // 2023, 2022. The test y > 0 ends the loop when G_FirstYear is zero or negative.
    for (int y = qvs::today().year(); y >= G_FirstYear && y > 0; --y)
        ui->cbx_examyy->addItem(QString::number(y));
    if (ui->cbx_examyy->count() > 0)
        ui->cbx_examyy->setCurrentIndex(0);
    RIMOCODMT codes;
    const int n = codes.ListUsed(QStringLiteral("KND"), {}, QStringLiteral("COD"));
    // Without codes the kind list stays as it was, since it is cleared further down.
    if (n <= 0)
        return;
    ui->cbx_knd->clear();
    for (int i = 0; i < n; ++i)
        ui->cbx_knd->addItem(codes.DTLCOD[i] + QStringLiteral("  ") + codes.DTLNME[i], codes.DTLCOD[i]);
    // The query uses the code stored as item data, while the exports need the bare name. The names
    // are kept in list order as a property, so kindName can pick one by index without cutting it
    // out of the item text.
    ui->cbx_knd->setProperty("names", QStringList(codes.DTLNME.list()));
    ui->cbx_knd->setCurrentIndex(0);
}

// The first entry, like no selection at all, gives an empty name, although bbt_SelectClick still
// passes the first entry's code to the query.
QString TREQ080F1::kindName() const
{
    const int i = ui->cbx_knd->currentIndex();
    return i > 0 ? ui->cbx_knd->property("names").toStringList().value(i) : QString();
}

void TREQ080F1::PageControl1Change()
{
    ui->Panel101->setVisible(ui->PageControl1->currentIndex() > 0);
}

void TREQ080F1::bbt_SelectClick()
{
    const int t = ui->PageControl1->currentIndex();
    const req080::Tab tab = req080TabOf(t);
    StringGrid* g = grid(t);
    const req080::Filters f{.year = ui->cbx_examyy->currentText(),
                            .kind = ui->cbx_knd->currentData().toString(),
                            .custcd = ui->ed_cst->text().trimmed(),
                            .orddat = ui->dtp_FromDate->date().toString("yyyyMMdd"),
                            .orddt2 = ui->dtp_ToDate->date().toString("yyyyMMdd")};
    // The grid is emptied before loading, so after a failure or an empty result no rows of an
    // earlier query stand under the new filters.
    kit::SizeListGrid(g, req080::CountColumn(tab), req080::CountStem(tab), 0);
    QList<QStringList> rows;
    try {
        // Declared inside the try block so that it is destroyed before a catch block runs and the
        // error message appears without it.
        kit::BusyCursor busy;
        rows = req080::LoadTab(tab, f);
    } catch (const trx::BadValue& e) {
        qvs::showError(this, {}, e);
        return;
    } catch (const db::DbError& e) {
        // A read: the tab's list.
        qvs::showError(this, {}, e);
        return;
    }
    if (kit::NoneListed(ui->StatusBar1, rows.isEmpty())) {
        return;
    }
    kit::SizeListGrid(g, req080::CountColumn(tab), req080::CountStem(tab), int(rows.size()));
    // Row 0 of the grid holds the headings, so result 0 goes to row 1.
    for (int r = 0; r < rows.size(); ++r)
        g->setRow(r + 1, rows[r]);
    kit::AlignColumns(g, {0}, Qt::AlignHCenter);
}

// Three ways out: with cbx_exctyp unchecked, any tab goes through the list export; with it
// checked, the Results tab gets a file of its own from WriteResultsFile and the other tabs are
// exported as plain grids.
void TREQ080F1::bbt_excel2Click()
{
    const int t = ui->PageControl1->currentIndex();
    const req080::Tab tab = req080TabOf(t);
    StringGrid* g = grid(t);
    const QString year = ui->cbx_examyy->currentText().trimmed();
    const QString title = req080::SheetTitle(tab, year, kindName(), ui->pn_cst->text());
    // The corporation's own tables: its files keep the resident numbers whole.
    if (!ui->cbx_exctyp->isChecked()) {
        ExportListToExcel(this, kit::GridExcelList(g, g->colCount()),
                          {.title = title, .titleColumn = 4, .textColumns = {}, .recipient = excel::Recipient::Peer});
        return;
    }
    if (tab != req080::Tab::Results) {
        ExportGridToExcel(g, title, {}, excel::Recipient::Peer);
        return;
    }
    QList<QStringList> rows;
    // Starts at row 0, so the heading row is passed on as the first row.
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < g->colCount(); ++c)
            cells << g->cells(c, r);
        rows << cells;
    }
    qvs::FileWriteFailure failure;
    const QString path = req080::WriteResultsFile(qvs::dataPath(QStringLiteral("excel")), year, kindName(),
                                                  ui->pn_cst->text(), rows, &failure);
    // An empty path is the sign of failure, and `failure` then supplies the reason for the
    // message; otherwise the status bar shows where the file went.
    if (path.isEmpty())
        qvs::showError(this, QStringLiteral("파일을 만들지 못했습니다.\n") + failure.text(), failure.detail);
    else
        ui->StatusBar1->showMessage(path);
}

// Called by the button and by Enter in the code field. A search closed without a pick changes
// nothing and starts no query.
void TREQ080F1::bbt_cstClick()
{
    if (const std::optional<kit::Pick> pick =
            kit::Search(this, kit::SearchKind::Workplace, {.text = ui->ed_cst->text().trimmed()})) {
        // The code has to be set before the name: changing the code clears pn_cst, so in the
        // reverse order the new name would be lost.
        ui->ed_cst->setText(pick->code);
        ui->pn_cst->setText(pick->name);
        bbt_SelectClick();
    }
}
