/*
 * Imports a result file in separate steps: load it into the grid, check the rows, then save them
 * under a chosen item code. The grid is the only store between the steps; each one copies the
 * cells out with csvRows, and a load or check puts its rows back with csvShow. Marks travel with
 * the rows in a hidden last column. Row 0 is the title line and stays in every list passed on, so
 * a list index is also a grid row. Parsing, checking and storing are done by csvconv.
 */
#include "screens/results/TRLT070F1.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/Search.h"
#include "app/kit/BusyCursor.h"
#include "ui_TRLT070F1.h"

#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "screens/results/CsvImport.h"
#include "screens/results/ResultFiles.h"
#include "screens/results/ResultScreenParts.h"

#include <QFileDialog>
#include <algorithm>
#include <QGuiApplication>

namespace {

// Built during static initialisation, which makes the screen available under this name without
// other code naming the class.
const qvs::ScreenRegistrar csvRegistration("RLT070F1", [](QWidget* parent) -> QWidget* {
    return new TRLT070F1(parent);
});

// Copies the title line and the hidden mark too; dropping either would shift the row numbers that
// csvconv reports or lose the marks between check and save.
QList<csvconv::Row> csvRows(const StringGrid* g)
{
    QList<csvconv::Row> rows;
    for (int r = 0; r < g->rowCount(); ++r) {
        csvconv::Row row(csvconv::kFields + 1);
        for (int c = 0; c <= csvconv::kMark; ++c)
            row[c] = g->cells(c, r);
        rows << row;
    }
    return rows;
}

void csvShow(StringGrid* g, const QList<csvconv::Row>& rows)
{
    g->clearContents();
    // At least two rows are kept so that the fixed title row has a row below it: an empty list
    // gives 2 rows, a list of 5 gives 5. Rows with too few fields are padded with empty cells
    // through value().
    g->setRowCount(std::max<int>(rows.size(), 2));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c <= csvconv::kMark; ++c)
            g->setCells(c, r, rows[r].value(c));
}

}  // namespace

TRLT070F1::TRLT070F1(QWidget* parent) : QWidget(parent), ui(new Ui::TRLT070F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    grid_ = new StringGrid(csvconv::kMark + 1, 2, ui->gridHolder);
    grid_->setObjectName(QStringLiteral("AdvStringGrid1"));
    grid_->setFixedRows(1);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setColumnHidden(csvconv::kMark, true);
    // The predicate looks up the mark in the grid's hidden column, so rewriting the cells is
    // enough to change which rows are marked. Row 0 is excluded because it holds titles.
    grid_->setItemDelegate(new results::RowMarkDelegate(
        grid_, [this](int row) { return row > 0 && grid_->cells(csvconv::kMark, row) == u"◀"; }, {}, true));
    ui->gridHolder->layout()->addWidget(grid_);
    connect(ui->bbt_fileop, &QPushButton::clicked, this, &TRLT070F1::bbt_fileopClick);
    connect(ui->bbt_datack, &QPushButton::clicked, this, &TRLT070F1::bbt_datackClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TRLT070F1::bbt_insertClick);
    connect(ui->bbt_code, &QPushButton::clicked, this, &TRLT070F1::bbt_codeClick);
    connect(ui->ed_code, &QLineEdit::returnPressed, this, &TRLT070F1::bbt_codeClick);
    // textEdited fires for typing but not for setText, so upper-casing does not call this again,
    // and a code set by the search keeps its name. Typing clears the name, which belonged to the
    // previous code.
    connect(ui->ed_code, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString upper = t.toUpper();
        if (upper != t)
            ui->ed_code->setText(upper);
        ui->pn_code->clear();
    });
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TRLT070F1::~TRLT070F1() = default;

void TRLT070F1::FormShow()
{
    csvShow(grid_, {});
    // The design's titles, until a file's title line replaces them.
    const char* const titles[] = {"수진번호", "수진자명", "예약일자", "상하구분", "검진형태", "검진종류",
                                  "검진차수", "검진일자", "크레아티닌", "검사결과", "비고"};
    for (int c = 0; c < int(std::size(titles)); ++c)
        grid_->setCells(c, 0, QString::fromUtf8(titles[c]));
}

void TRLT070F1::bbt_fileopClick()
{
    QFileDialog dlg(this, QString(), QString(), QStringLiteral("csv (*.csv);;Dat (*.dat)"));
    dlg.setObjectName(QStringLiteral("OpenDialog1"));
    dlg.setFileMode(QFileDialog::ExistingFile);
    // Cancelling the dialog leaves the rows loaded earlier in place.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    LoadFile(dlg.selectedFiles().first());
}

void TRLT070F1::LoadFile(const QString& path)
{
    // A file that cannot be read whole leaves no row of it, nor of the file before.
    csvShow(grid_, {});
    QList<csvconv::Row> rows;
    try {
        rows = csvconv::ReadLines(results::ReadTextFile(path));
    } catch (const results::FileError& e) {
        qvs::showMessage(this, {}, e);
        return;
    }
    csvShow(grid_, rows);
    // The title line is skipped, and min() keeps the start inside an empty list. A row counts as
    // data when its first field is filled, so a file holding nothing but titles also gets the
    // message.
    if (std::none_of(rows.begin() + std::min<qsizetype>(rows.size(), 1), rows.end(),
                     [](const csvconv::Row& r) { return !r.value(0).isEmpty(); }))
        qvs::showMessage(this, QStringLiteral("파일에 불러올 자료가 없습니다: %1").arg(path));
}

void TRLT070F1::bbt_datackClick()
{
    // With no current row, currentRow() is -1, so the first data row is tested instead.
    const int current = std::max(grid_->currentRow(), 1);
    if (grid_->cells(0, current).isEmpty())
        return;
    QList<csvconv::Row> rows = csvRows(grid_);
    // The title line is not counted: 11 grid rows make a total of 10.
    const int total = rows.size() - 1;
    ui->pn_progrs->show();
    ui->ProgressBar1->show();
    ui->ProgressBar1->setMaximum(total);
    kit::BusyCursor busy;
    try {
        // Check receives the copied rows and can change them; the grid is rewritten from that copy
        // afterwards, also when an exception ended the check early.
        csvconv::Check(rows, [&](int row, const csvconv::Row& r) {
            ui->ProgressBar1->setValue(row);
            ui->StatusBar1->showMessage(csvconv::StatusLine(total, row, r, QStringLiteral(" 자료가 검사 되었습니다.")));
        });
    } catch (const std::exception& e) {
        qvs::showMessage(this, QString(), e);
    }
    busy.release();
    csvShow(grid_, rows);
    ui->pn_progrs->hide();
    ui->ProgressBar1->hide();
}

void TRLT070F1::bbt_insertClick()
{
    // Tested before any row is read; on refusal the code is selected so that it can be typed over
    // at once.
    if (const std::optional<qvs::Refused> refused =
            csvconv::RunRefusal(ui->ed_code->text(), ui->pn_code->text(), ui->pn_rsltyp->text())) {
        qvs::showMessage(this, refused->words);
        ui->ed_code->setFocus();
        ui->ed_code->selectAll();
        return;
    }
    const QList<csvconv::Row> rows = csvRows(grid_);
    const int total = rows.size() - 1;
    ui->pn_progrs->show();
    kit::BusyCursor busy;
    try {
        csvconv::Save(rows, ui->ed_code->text().trimmed(), [&](int row, const csvconv::Row& r) {
            ui->StatusBar1->showMessage(csvconv::StatusLine(total, row, r, QStringLiteral(" 자료가 저장 되었습니다.")));
        });
    } catch (const std::exception& e) {
        // Released before the message box, which would otherwise open under the busy cursor.
        busy.release();
        ui->pn_progrs->hide();
        qvs::showMessage(this, QStringLiteral("ERROR : 자료가 등록되지 않았습니다."), e);
        return;
    }
    busy.release();
    ui->pn_progrs->hide();
}

void TRLT070F1::bbt_codeClick()
{
    kit::Search(this, kit::SearchKind::Item, {.text = ui->ed_code->text().trimmed()});
    // The search answers through the G_Ret globals. An empty code means nothing was picked, and
    // the three fields keep their values.
    if (G_RetCode.isEmpty())
        return;
    ui->ed_code->setText(G_RetCode);
    ui->pn_code->setText(G_RetName);
    // The result type is taken by position from the found item's columns and later goes to
    // RunRefusal, so this index depends on the column order of the item search.
    ui->pn_rsltyp->setText(G_RetItems[11]);
}
