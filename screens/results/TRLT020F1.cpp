/*
 * Imports OMR exam results in three steps: LoadFile reads the picked file into the grid,
 * bbt_datackClick checks the records against the chosen year, and bbt_insertClick stores them.
 * loaded_ keeps the values as read or typed, while the grid also takes what a check returns. So a
 * check starts from loaded_, but a save takes its rows from the grid. A check that ends without a
 * problem enables the save button; opening a file or starting another check disables it.
 */
#include "screens/results/TRLT020F1.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/BusyCursor.h"
#include "platform/core/Today.h"
#include "ui_TRLT020F1.h"

#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "screens/results/ResultScreenParts.h"

#include <QDate>
#include <algorithm>
#include <QFileDialog>
#include <QGuiApplication>

namespace {

const qvs::ScreenRegistrar omrRegistration("RLT020F1", [](QWidget* parent) -> QWidget* {
    return new TRLT020F1(parent);
});

QString omrStatus(int total, int row, const omr::Row& r, const char* tail)
{
    // Both texts go in with one arg call, so a "%4" inside the value of column 1 is not taken for
    // the place of the name.
    return QStringLiteral("%1 ==> %2 %3 %4").arg(total).arg(row).arg(r.value(1), r.value(omr::kName)) +
           QString::fromUtf8(tail);
}

}  // namespace

TRLT020F1::TRLT020F1(QWidget* parent) : QWidget(parent), ui(new Ui::TRLT020F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    grid_ = new StringGrid(omr::kColumns, 2, ui->gridHolder);
    grid_->setObjectName(QStringLiteral("AdvStringGrid1"));
    grid_->setFixedRows(1);
    ui->gridHolder->layout()->addWidget(grid_);
    // The columns past the titled ones are hidden but in use: ShowRows fills them and GridRows
    // reads them back for the save.
    for (int c = omr::kTitledColumns; c < omr::kColumns; ++c)
        grid_->setColumnHidden(c, true);
    grid_->setItemDelegate(new results::RowMarkDelegate(
        grid_, [this](int row) { return row > 0 && grid_->cells(omr::kMatched, row) == u"▶"; },
        [this](int row) { return row > 0 && grid_->cells(omr::kUnmatched, row) == u"◀"; }));
    connect(ui->bbt_fileop, &QPushButton::clicked, this, &TRLT020F1::bbt_fileopClick);
    connect(ui->bbt_datack, &QPushButton::clicked, this, &TRLT020F1::bbt_datackClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TRLT020F1::bbt_insertClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    // A value the user types stands for the loaded one, so a further check starts from it.
    connect(grid_, &StringGrid::cellChanged, this, [this](int row, int col) {
        // ShowRows writes cells too; without filling_ the results of a check would end up in
        // loaded_. Grid row 1 belongs to loaded_[0], and the blank row of an empty list has no
        // record behind it.
        if (filling_ || row < 1 || row > loaded_.size() || col < 1 || col >= omr::kTitledColumns)
            return;
        loaded_[row - 1][col] = grid_->cells(col, row);
    });
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TRLT020F1::~TRLT020F1() = default;

void TRLT020F1::FormShow()
{
    ShowRows({});
    ui->PageControl1->setCurrentIndex(0);
    ui->cbx_examyy->clear();
    // Newest year first, so index 0 below picks the current year for the check.
    for (int y = qvs::today().year(); y >= G_FirstYear; --y)
        ui->cbx_examyy->addItem(QString::number(y));
    ui->cbx_examyy->setCurrentIndex(0);
}

void TRLT020F1::ShowRows(const QList<omr::Row>& rows)
{
    filling_ = true;
    grid_->setUpdatesEnabled(false);
    grid_->clearContents();
    // At least two rows, the titles and one blank line: three records need 4 rows, none still
    // needs 2.
    grid_->setRowCount(std::max<int>(2, rows.size() + 1));
    const QStringList titles = omr::ColumnTitles();
    for (int c = 0; c < titles.size(); ++c)
        grid_->setCells(c, 0, titles[c]);
    grid_->setCells(0, 0, QStringLiteral("확인(%1)").arg(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < omr::kColumns; ++c)
            if (!rows[r].value(c).isEmpty())
                grid_->setCells(c, r + 1, rows[r][c]);
    grid_->setUpdatesEnabled(true);
    filling_ = false;
}

QList<omr::Row> TRLT020F1::GridRows() const
{
    QList<omr::Row> rows;
    // The bound on loaded_ leaves out the blank row that an empty list shows, so nothing loaded
    // gives no rows.
    for (int r = 1; r <= loaded_.size() && r < grid_->rowCount(); ++r) {
        omr::Row row(omr::kColumns);
        for (int c = 0; c < omr::kColumns; ++c)
            row[c] = grid_->cells(c, r);
        rows << row;
    }
    return rows;
}

int TRLT020F1::CurrentRow() const { return std::max(grid_->currentRow(), 1); }

void TRLT020F1::bbt_fileopClick()
{
    // This comes before the dialog, so even a cancelled choice asks for a new check before saving.
    ui->bbt_insert->setEnabled(false);
    QFileDialog dlg(this, QString(), QString(), QStringLiteral("rmk (*.rmk);;csv (*.csv)"));
    dlg.setObjectName(QStringLiteral("OpenDialog1"));
    dlg.setFileMode(QFileDialog::ExistingFile);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    LoadFile(dlg.selectedFiles().first());
}

void TRLT020F1::LoadFile(const QString& path)
{
    ui->bbt_insert->setEnabled(false);
    // A file that cannot be read whole leaves no row of it, nor of the file before.
    loaded_.clear();
    ShowRows({});
    QList<omr::Row> rows;
    try {
        rows = omr::ReadRecords(results::ReadTextFile(path));
    } catch (const results::FileError& e) {
        qvs::showMessage(this, {}, e);
        return;
    }
    loaded_ = rows;
    ShowRows(rows);
    // Also true for an empty list. Records whose column 1 is blank throughout stay in the grid,
    // and the message is shown as well.
    if (std::none_of(rows.begin(), rows.end(), [](const omr::Row& r) { return !r.value(1).isEmpty(); }))
        qvs::showMessage(this, QStringLiteral("파일에 불러올 자료가 없습니다: %1").arg(path));
}

void TRLT020F1::bbt_datackClick()
{
    if (grid_->cells(1, CurrentRow()).isEmpty())
        return;
    ui->bbt_insert->setEnabled(false);
    QList<omr::Row> rows = loaded_;  // every check starts from the values as loaded
    const int total = rows.size();
    kit::BusyCursor busy;
    omr::CheckResult result;
    try {
        result = omr::Check(rows, ui->cbx_examyy->currentText().trimmed(), [&](int row, const omr::Row& r) {
            ui->StatusBar1->showMessage(omrStatus(total, row, r, " 자료가 처리 되었습니다."));
        });
    } catch (const std::exception& e) {
        busy.release();
        qvs::showMessage(this, QString(), e);
        return;
    }
    busy.release();
    // The rows are shown even when a problem was found, and before the cursor moves, since
    // ShowRows rebuilds the grid in which the problem's cell is to be selected.
    ShowRows(rows);
    if (result.problem) {
        grid_->setCurrentCell(result.problem->row, result.problem->column);
        qvs::showMessage(this, result.problem->message);
        return;
    }
    ui->bbt_insert->setEnabled(true);
}

void TRLT020F1::bbt_insertClick()
{
    if (grid_->cells(1, CurrentRow()).isEmpty())
        return;
    // Taken from the grid and not from loaded_, which lacks what the check put into the rows.
    const QList<omr::Row> rows = GridRows();
    const int total = rows.size();
    const QString today = qvs::today().toString(QStringLiteral("yyyyMMdd"));
    kit::BusyCursor busy;
    try {
        omr::Save(rows, today, qvs::Config::value(QStringLiteral("Results/DentistCode")),
                  [&](int row, const omr::Row& r) {
                      ui->StatusBar1->showMessage(omrStatus(total, row, r, " 자료가 저장 되었습니다."));
                  });
    } catch (const results::FileError& e) {
        busy.release();
        // Caught ahead of the general case, so a file error appears without the heading that the
        // records were not stored.
        qvs::showMessage(this, {}, e);
        return;
    } catch (const std::exception& e) {
        busy.release();
        qvs::showMessage(this, QStringLiteral("ERROR : 자료가 등록되지 않았습니다."), e);
        return;
    }
    busy.release();
}
