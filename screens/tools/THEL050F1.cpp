/*
 * Shows yearly master data of a source and a target year side by side, and uploads item fees for
 * the target year from a CSV file. The page of PageControl1 picks one of four record lists, and
 * fill() loads it once per year. The upload takes two steps that share AdvStringGrid3 and
 * feeFileLoaded_: LoadFeeFile puts the file into the grid and raises the flag, then
 * bbt_insert1Click reads the grid back, checks it against the item codes of the year, asks and
 * applies it. A double click on Panel1 shows or hides the button that writes the item script.
 */
#include "screens/tools/THEL050F1.h"
#include "app/kit/BusyCursor.h"
#include "platform/core/Today.h"
#include "ui_THEL050F1.h"

#include "app/common/Utilities.h"
#include "app/kit/FilterStrip.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMCITEMT.h"
#include "records/master/RIMPAKGKT.h"
#include "records/master/RIMPAKGMT.h"
#include "records/master/RQVSITEMT.h"
#include "screens/tools/FeeUpload.h"
#include "screens/tools/HelpRules.h"
#include "screens/tools/HelpScreens.h"

#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>

namespace {

const qvs::ScreenRegistrar hel050Registration("HEL050F1", [](QWidget* parent) -> QWidget* {
    return new THEL050F1(parent);
});

const QStringList hel050UploadHeader = {"검사코드", "검사항목(0)", "검사금액", "공단금액",
                                        "병원검사코드", "병원검사명", "검사금액", "공단금액"};

// Gives the record fields for the grid columns after the running number, in display order. fill()
// looks them up by name, so a column moves by moving its name here; an empty name keeps a column
// blank.
QStringList hel050Columns(int page)
{
    switch (page) {
    case 0: {
        QStringList c = {"EXAMYY", "EXMCOD", "EXMNMK", "EXMNME", "SLIPCD", "ROOMCD", "EXMAMT", "INSAMT", "MALELP",
                         "MALEHP", "FELELP", "FELEHP", "RSTUNT", "RSLTYP", "USETYP", "ADDTYP", "REQTYP", "INSCOD",
                         "CHATYP", "FLMTYP", "DISECD", "SPCCOD", "TUBCOD", "PRNGRP", "PRNSEQ"};
        // Ten blank places after the 25 names above put EXMTYP and EMGTYP at grid columns 36 and
        // 37.
        for (int i = 0; i < 10; ++i)
            c << QString();
        return c << "EXMTYP" << "EMGTYP";
    }
    case 1:
        return {"EXAMYY", "EXMSEQ", "PKGCOD", "PKGNME", "PKGNM2", "PKGAMT", "CSTAMT", "INSAMT", "PKGTYP",
                "REQTYP", "ORDTYP", "GRPTYP", "NOXCOD", "NOXNME", "STADAT", "ENDDAT", "REMARK"};
    case 2: return {"EXAMYY", "EXMKND", "EXMSEQ", "PKGCOD", "PKGNME", "NOXCOD", "NOXNME"};
    default: return {"EXAMYY", "CUSTCD", "CUSTNM", "EXMCOD", "EXMNME"};
    }
}

}  // namespace

THEL050F1::THEL050F1(QWidget* parent) : QWidget(parent), ui(new Ui::THEL050F1)
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    setAttribute(Qt::WA_DeleteOnClose);
    ui->bbt_conve2->setVisible(false);
    ui->AdvStringGrid3->setColCount(FeeColumns);
    ui->AdvStringGrid3->setRowCount(2);
    ui->AdvStringGrid3->setFixedRows(1);
    ui->AdvStringGrid3->setRow(0, hel050UploadHeader);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &THEL050F1::bbt_SelectClick);
    connect(ui->bbt_conver, &QPushButton::clicked, this, &THEL050F1::bbt_converClick);
    connect(ui->bbt_filopn1, &QPushButton::clicked, this, &THEL050F1::bbt_filopn1Click);
    connect(ui->bbt_insert1, &QPushButton::clicked, this, &THEL050F1::bbt_insert1Click);
    connect(ui->bbt_conve2, &QPushButton::clicked, this, &THEL050F1::bbt_conve2Click);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    // Panel1 has no double-click signal to connect to, so eventFilter picks the event up.
    ui->Panel1->installEventFilter(this);
}

THEL050F1::~THEL050F1() = default;

bool THEL050F1::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ui->Panel1 && e->type() == QEvent::MouseButtonDblClick) {
        Panel1DblClick();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void THEL050F1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (shown_)
        return;
    shown_ = true;
    // These grids have no heading row: data starts at row 0. AdvStringGrid3 is not among them,
    // because clearing its header would wipe the captions set in the constructor.
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid2, ui->AdvStringGrid4, ui->AdvStringGrid5,
                          ui->AdvStringGrid6, ui->AdvStringGrid7, ui->AdvStringGrid8, ui->AdvStringGrid9}) {
        g->setRowCount(1);
        ClearGridAndHeader(g);
    }
    FillYearCombos();
    ui->PageControl1->setCurrentIndex(0);
    ui->PageControl2->setCurrentIndex(0);
}

void THEL050F1::status(const QString& text) { ui->StatusBar1->showMessage(text); }

void THEL050F1::FillYearCombos()
{
    const int now = qvs::today().year();
    for (QComboBox* box : {ui->cbx_examyy, ui->cbx_examy2}) {
        box->clear();
        // Runs down from next year to the first year, but at least to last year, so three entries
        // exist whatever G_FirstYear holds. In 2024 a first year of 2020 gives 2025 to 2020, and
        // an unset one (0) gives 2025, 2024, 2023.
        for (int y = now + 1; y >= std::min(G_FirstYear > 0 ? G_FirstYear : now - 1, now - 1); --y)
            box->addItem(QString::number(y));
    }
    // Index 1 is this year, the target; index 2 is last year, the source. Both depend on the
    // descending order above.
    ui->cbx_examyy->setCurrentIndex(1);
    ui->cbx_examy2->setCurrentIndex(2);
}

// Loads one list for one year into a grid and puts the count in the label beside it. Grid and
// label are reset first, so a year without rows ends with an empty grid and "(0)".
void THEL050F1::fill(StringGrid* g, QLabel* panel, const QString& caption, const QString& year, int page)
{
    g->setRowCount(1);
    ClearGridAndHeader(g);
    panel->setText(caption + QStringLiteral("(0)"));
    kit::BusyCursor busy;
    // Owns the record through its base class. The typed pointer is needed just for ListByYear;
    // after that the fields are read by name through the base.
    std::unique_ptr<db::Record> rec;
    int n = 0;
    switch (page) {
    case 0: { auto* r = new RQVSITEMT; rec.reset(r); n = r->ListByYear(year); break; }
    case 1: { auto* r = new RIMPAKGMT; rec.reset(r); n = r->ListByYear(year); break; }
    case 2: { auto* r = new RIMPAKGKT; rec.reset(r); n = r->ListByYear(year); break; }
    default: { auto* r = new RIMCITEMT; rec.reset(r); n = r->ListByYear(year); break; }
    }
    busy.release();
    if (n < 1)
        return;
    const QStringList cols = hel050Columns(page);
    // One column more than the names, for the running number in column 0.
    g->setColCount(cols.size() + 1);
    g->setRowCount(n);
    for (int i = 0; i < n; ++i) {
        g->setCells(0, i, QString::number(i + 1));
        // A blank name, or one the record does not know, leaves its cell empty, and the columns
        // after it keep their places.
        for (int c = 0; c < cols.size(); ++c)
            if (const db::Field* f = cols[c].isEmpty() ? nullptr : rec->field(cols[c]))
                g->setCells(c + 1, i, (*f)[i]);
    }
    panel->setText(caption + QStringLiteral("(%1)").arg(n));
}

void THEL050F1::bbt_SelectClick()
{
    // The names are easily swapped: cbx_examy2 holds the source year and cbx_examyy the target
    // year.
    const QString source = ui->cbx_examy2->currentText().trimmed(), target = ui->cbx_examyy->currentText().trimmed();
    const std::tuple<StringGrid*, QLabel*, StringGrid*, QLabel*> lists[] = {
        {ui->AdvStringGrid1, ui->pn_selc11, ui->AdvStringGrid2, ui->pn_selc12},
        {ui->AdvStringGrid4, ui->pn_selc21, ui->AdvStringGrid5, ui->pn_selc22},
        {ui->AdvStringGrid6, ui->pn_selc31, ui->AdvStringGrid7, ui->pn_selc32},
        {ui->AdvStringGrid8, ui->pn_selc41, ui->AdvStringGrid9, ui->pn_selc42}};
    // Keeps the index inside the four lists, also when the tab widget reports -1.
    const int page = std::clamp(ui->PageControl1->currentIndex(), 0, 3);
    // The order is source grid, source label, target grid, target label, as in the table above.
    const auto& [sg, sp, tg, tp] = lists[page];
    fill(sg, sp, QStringLiteral("대상자료"), source, page);
    fill(tg, tp, QStringLiteral("완료자료"), target, page);
}

void THEL050F1::bbt_converClick()
{
    // Reads the two years; there is no conversion behind the button.
    (void)ui->cbx_examyy->currentText();
    (void)ui->cbx_examy2->currentText();
}

void THEL050F1::Panel1DblClick() { ui->bbt_conve2->setVisible(!ui->bbt_conve2->isVisible()); }

bool THEL050F1::LoadFeeFile(const QString& fileName)
{
    // A refused file leaves no line of it, nor of the file before, to save.
    StringGrid* g = ui->AdvStringGrid3;
    ClearGridKeepRowCount(g);
    // A wider file opened before may have left extra columns, so the width goes back to the eight
    // known ones.
    g->setColCount(FeeColumns);
    g->setRowCount(2);
    g->setRow(0, hel050UploadHeader);
    // Lowered before the file is read and raised again after the last row is in the grid, so an
    // early return leaves nothing that bbt_insert1Click would accept.
    feeFileLoaded_ = false;
    QFile file(fileName);
    const hel::FeeFile fees = hel::ReadFeeFile(file);
    if (!fees.fault.isEmpty()) {
        status(QStringLiteral("0건의 자료가 조회되었습니다."));
        qvs::showMessage(this, fees.fault);
        return false;
    }
    const QList<QStringList>& rows = fees.rows;
    // The grid grows to the longest line: a line of 10 fields makes 10 columns, while shorter
    // files keep the eight.
    int width = FeeColumns;
    for (const QStringList& r : rows)
        width = std::max<int>(width, r.size());
    g->setColCount(width);
    g->setRowCount(std::max<qsizetype>(rows.size(), 2));
    for (int k = 0; k < rows.size(); ++k)
        g->setRow(k, rows[k]);
    // The fill ran with at least two rows; this cuts the grid to the real number, so a file with a
    // heading alone ends with one row.
    g->setRowCount(rows.size());
    // The heading is not counted: 101 lines give 100, and an empty file gives 0 instead of -1.
    const int n = std::max<int>(int(rows.size()) - 1, 0);
    g->setCells(FeeName, 0, QStringLiteral("검사항목(%1)").arg(n));
    feeFileLoaded_ = true;
    status(QString::number(n) + QStringLiteral("건의 자료가 조회되었습니다."));
    return true;
}

void THEL050F1::bbt_filopn1Click()
{
    const QString name =
        QFileDialog::getOpenFileName(this, QString(), QStringLiteral("d:\\"), QStringLiteral("CSV files (*.csv)"));
    if (!name.isEmpty())
        LoadFeeFile(name);
}

void THEL050F1::bbt_insert1Click()
{
    // The flag is asked and not the grid, because the grid has a heading and an empty row even
    // before a file is opened.
    if (!feeFileLoaded_) {
        qvs::showMessage(this, QStringLiteral("저장할 자료가 없습니다. 검사금액 파일을 먼저 여십시오."));
        return;
    }
    StringGrid* g = ui->AdvStringGrid3;
    QList<QStringList> rows;
    // Starts at row 0, so CheckFees receives the heading line as well as the data.
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList f;
        for (int c = 0; c < g->colCount(); ++c)
            f << g->cells(c, r).trimmed();
        rows << f;
    }
    const QString year = ui->cbx_examyy->currentText().trimmed();
    // The item codes of the target year, used for the check and again when the fees are applied.
    QStringList known;
    {
        RQVSITEMT items;
        const int n = items.ListByYear(year);
        for (int i = 0; i < n; ++i)
            known << items.EXMCOD[i];
    }
    const hel::FeeCheck check = hel::CheckFees(rows, known);
    // A fault in the list ends the save before the question, with nothing written.
    if (!check.error.isEmpty()) {
        qvs::showMessage(this, check.error);
        status(check.error);
        return;
    }
    const int lines = std::max<int>(int(rows.size()) - 1, 0);
    if (!hel::AskYesNo(this, QStringLiteral("%1년도 검사금액을 %2건의 자료로 저장하시겠습니까?").arg(year).arg(lines)))
        return;
    kit::BusyCursor busy;
    // The wait cursor is taken off before the exception goes on, so that it does not stay over the
    // message of whoever reports it.
    try {
        hel::ApplyFees(year, check.updates, known);
    } catch (...) {
        busy.release();
        throw;
    }
    busy.release();
    if (!check.updates.isEmpty()) {
        const hel::FeeUpdate& u = check.updates.last();
        status(QStringLiteral("%1 ==> %2 %3 %4 자료가 처리 되었습니다.").arg(lines).arg(u.line).arg(u.code, u.name));
    }
}

void THEL050F1::bbt_conve2Click()
{
    kit::BusyCursor busy;
    try {
        hel::WriteItemScript([this](int total, int done) {
            status(QStringLiteral("%1 ==> %2 : 건의 자료가 처리되었습니다.").arg(total).arg(done));
        });
    } catch (const hel::ScriptError& e) {
        // The cursor is released before the message box opens. Exceptions of other types are not
        // caught here and pass to the caller.
        busy.release();
        qvs::showError(this, QString(), e);
        return;
    }
    busy.release();
}
