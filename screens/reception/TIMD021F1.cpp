/*
 * Shows one day's visits added up per workplace and examination kind, with nine totals below the
 * grid. Opening the dialog fills the form combo and runs the first query; the select button and F5
 * run it again with the date, form and workplace then on screen. The query's rows are first merged
 * into lines, because several packages can share one kind text, and the grid and totals are
 * written from those lines. The workplace code comes from typing or from the search, which hands
 * its result back in global variables.
 */
#include "screens/reception/TIMD021F1.h"
#include "app/kit/ListStatus.h"
#include "app/kit/Search.h"
#include "app/kit/Codes.h"
#include "app/kit/BusyCursor.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "ui_TIMD021F1.h"

#include "app/common/Utilities.h"
#include "app/excel/ExcelExport.h"
#include "app/shell/DialogRegistry.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/reception/ReceptionLists.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <algorithm>
#include <vector>

namespace {

// Built during static initialisation, so the dialog can be opened by this name. The dialog deletes
// itself on close, so whoever opens it must not keep the pointer beyond that.
const qvs::DialogRegistrar dayStatisticsRegistration("IMD021F1", [](QWidget* parent) -> QDialog* {
    return new TIMD021F1(parent);
});

// The number of captions sets the grid's column count in the constructor, and bbt_SelectClick
// makes its cells in this order. The 0 in the second caption is replaced by the number of lines
// once there are any.
const QStringList kDayStatisticsHeader = {"",         "사업장명(0)", "종류",     "총원",     "예약",     "접수",
                                          "중금속",   "유기용제",    "구강",     "X-RAY",    "임신",     "완료",
                                          "수납금액", "미납금액",    "묶음금액", "사업장금액", "공단금액", "추가금액"};
// Items counted per row, in the item columns and the totals 5 to 8.
const char* const kDayStatisticsItems[] = {"C452363B", "C4514591U", "OY007", "G2101"};

// Shortens the name for the narrow column: "일반검진" becomes "일반". An unknown code gives an empty
// text.
QString imd021KindName(const QHash<QString, QString>& kinds, const QString& code)
{
    return ReplaceAll(ReplaceAll(kinds.value(code), QStringLiteral("검진"), {}), QStringLiteral("전환기"), {});
}

}  // namespace

namespace desk {

// Reads two kind codes out of the package code: characters 4 and 5 come first in the text,
// characters 2 and 3 second. "A0213" gives the name of 13, a plus sign and the name of 02. A code
// too short for a part yields an empty one, which is skipped.
DayKindText DayStatisticsKind(const QString& PKGCOD, const QHash<QString, QString>& kindNames)
{
    DayKindText out;
    const QString first = PKGCOD.mid(3, 2), second = PKGCOD.mid(1, 2);
    if (!first.trimmed().isEmpty()) {
        out.text = imd021KindName(kindNames, first);
        // The flag depends on the first part being filled, not on its name being known.
        out.kindFlag = QStringLiteral("A");
    }
    // Unlike the first part, the second counts only when its code is a known kind; without a first
    // name it stands alone, with no plus sign.
    if (!second.trimmed().isEmpty() && kindNames.contains(second)) {
        const QString name = imd021KindName(kindNames, second);
        out.text = out.text.isEmpty() ? name : out.text + u'+' + name;
    }
    return out;
}

}  // namespace desk

TIMD021F1::TIMD021F1(QWidget* parent) : QDialog(parent), ui(new Ui::TIMD021F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    grid_ = new StringGrid(int(kDayStatisticsHeader.size()), 2, ui->gridHolder);
    grid_->setObjectName(QStringLiteral("AdvStringGrid1"));
    grid_->setFixedRows(1);
    ui->gridHolder->layout()->addWidget(grid_);
    ui->dtp_seldat->setDate(qvs::today());
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMD021F1::bbt_SelectClick);
    connect(ui->bbt_excel, &QPushButton::clicked, this, &TIMD021F1::bbt_excelClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TIMD021F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TIMD021F1::bbt_cstClick);
    // textEdited fires for typing but not for setText, so the name is cleared when the user
    // changes the code and survives when the search fills both fields.
    connect(ui->ed_cst, &QLineEdit::textEdited, ui->pn_cst, &QLabel::clear);
}

TIMD021F1::~TIMD021F1() = default;

void TIMD021F1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous events come from the window system, for instance on restoring a minimised
    // window; reloading then would throw away the user's choice of form.
    if (e->spontaneous())
        return;
    ClearGrid();
    // Has to come before bbt_SelectClick, which reads the form code from the combo.
    LoadFormCombo();
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
    bbt_SelectClick();
}

void TIMD021F1::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F5) {
        bbt_SelectClick();
        return;
    }
    // Enter in the workplace edit searches; it does not close the sheet.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return;
    // The remaining keys keep their usual meaning, such as Escape closing the dialog.
    QDialog::keyPressEvent(e);
}

void TIMD021F1::LoadFormCombo()
{
    ui->cbx_typ->clear();
    RIMOCODMT r;
    const int n = r.ListCodes(QStringLiteral("TYP"), {}, QStringLiteral("COD"));
    for (int i = 0; i < n; ++i)
        ui->cbx_typ->addItem(r.DTLNME[i], r.DTLCOD[i]);
    // With no codes nothing is selected, and the query gets an empty form.
    ui->cbx_typ->setCurrentIndex(n > 0 ? 0 : -1);
}

void TIMD021F1::ClearGrid()
{
    grid_->resetTo(kDayStatisticsHeader);
}

void TIMD021F1::bbt_SelectClick()
{
    const QString day = ui->dtp_seldat->date().toString(QStringLiteral("yyyyMMdd"));
    const QString form = ui->cbx_typ->currentData().toString();
    const QString cst = ui->ed_cst->text().trimmed();
    ClearGrid();
    // One line per workplace and kind as the sheet names it: the packages whose
    // codes give the same kind text add up, so no workplace stands twice.
    struct Line {
        QString custcd, custnm, kind;
        qint64 reserved = 0, received = 0, cancelled = 0, done = 0, pregnant = 0;
        qint64 items[4] = {};
        bool itemFound[4] = {};
        qint64 cash = 0, card = 0, pkgamt = 0, cstamt = 0, insamt = 0, padamt = 0, cadamt = 0;
    };
    // Lines keep the order in which their workplace and kind first turn up in the query.
    std::vector<Line> lines;
    kit::BusyCursor busy;
    RIMRESVMT r;
    // Every visit of the day but the cancelled ones: reserved, received and done.
    const int n = r.SumDayByCompany(day, form, QString(), cst);
    if (n > 0) {
        const QHash<QString, QString> kinds = kit::CodeNames(QStringLiteral("KND"));
        for (int i = 0; i < n; ++i) {
            const desk::DayKindText kind = desk::DayStatisticsKind(r.PKGCOD[i], kinds);
            auto at = std::find_if(lines.begin(), lines.end(), [&](const Line& l) {
                return l.custcd == r.CUSTCD[i] && l.kind == kind.text;
            });
            if (at == lines.end())
                at = lines.insert(lines.end(), Line{.custcd = r.CUSTCD[i], .custnm = r.CUSTNM[i], .kind = kind.text});
            // Taken anew for each row, since an insertion may move the lines and leave older
            // references dangling.
            Line& l = *at;
            l.reserved += fmt::Whole(r.COUNT1[i]);
            l.received += fmt::Whole(r.COUNT2[i]);
            l.cancelled += fmt::Whole(r.COUNT3[i]);
            l.done += fmt::Whole(r.COUNT4[i]);
            l.pregnant += fmt::Whole(r.COUNT5[i]);
            // Four queries per row of the day's result, each limited to that row's package,
            // workplace and kind.
            for (int k = 0; k < 4; ++k) {
                RIMEXAMMT items;
                if (items.CountExamineesByItem(r.EXMKND[i], QStringLiteral("1"), day,
                                               QLatin1String(kDayStatisticsItems[k]), r.PKGCOD[i], r.CUSTCD[i],
                                               kind.kindFlag) > 0) {
                    l.items[k] += fmt::Whole(items.PATNUM[0]);
                    // Kept apart from the count so that an item with a count of 0 shows "0" and
                    // one without any result stays blank.
                    l.itemFound[k] = true;
                }
            }
            l.cash += fmt::Whole(r.CASAMT[i]);
            l.card += fmt::Whole(r.CARAMT[i]);
            l.pkgamt += fmt::Whole(r.PKGAMT[i]);
            l.cstamt += fmt::Whole(r.CSTAMT[i]);
            l.insamt += fmt::Whole(r.INSAMT[i]);
            l.padamt += fmt::Whole(r.PADAMT[i]);
            l.cadamt += fmt::Whole(r.CADAMT[i]);
        }
    }
    // Slot 0 holds all heads, 1 to 3 the reserved, received and done, 4 to 7 the counted items and
    // 8 the pregnant. The panels are listed in the same order.
    qint64 totals[9] = {};
    const int rows = int(lines.size());
    if (rows > 0) {
        grid_->setRowCount(rows + 1);
        grid_->setCells(DsCustnm, 0, QStringLiteral("사업장명(%1)").arg(rows));
    }
    for (int i = 0; i < rows; ++i) {
        const Line& l = lines[size_t(i)];
        const int row = i + 1;
        // Cancelled visits have no column of their own; whatever the query reports for them shows
        // only in this sum.
        const qint64 all = l.reserved + l.received + l.cancelled + l.done;
        totals[0] += all;
        totals[1] += l.reserved;
        totals[2] += l.received;
        totals[3] += l.done;
        totals[8] += l.pregnant;
        // Eighteen cells to match the header. The last one joins two amounts, CADAMT and PADAMT.
        QStringList cells = {QString::number(row), l.custnm, l.kind, fmt::Money(all), fmt::Money(l.reserved),
                             fmt::Money(l.received)};
        for (int k = 0; k < 4; ++k) {
            cells << (l.itemFound[k] ? QString::number(l.items[k]) : QString());
            totals[4 + k] += l.items[k];
        }
        // Unpaid: what the examinee owes less what was paid; the workplace's and
        // the insurer's shares are billed to them, not owed at the desk.
        cells << fmt::Money(l.pregnant) << fmt::Money(l.done) << fmt::Money(l.cash + l.card)
              << fmt::Money(l.pkgamt + l.padamt - l.cstamt - l.insamt - l.cash - l.card) << fmt::Money(l.pkgamt)
              << fmt::Money(l.cstamt) << fmt::Money(l.insamt) << fmt::Money(l.cadamt + l.padamt);
        grid_->setRow(row, cells);
        // Number and counts are centred, amounts from DsPaid on are right-aligned, and the
        // workplace name alone stays left.
        for (int col = 0; col < cells.size(); ++col)
            if (GridItem* it = grid_->item(row, col))
                it->setTextAlignment(col == DsNumber || (col >= DsKind && col <= DsDone) ? Qt::AlignCenter
                                     : col >= DsPaid ? Qt::AlignRight | Qt::AlignVCenter
                                                     : Qt::AlignLeft | Qt::AlignVCenter);
    }
    busy.release();
    QLabel* panels[9] = {ui->pn_total1, ui->pn_total2, ui->pn_total3, ui->pn_total4, ui->pn_total5,
                         ui->pn_total6, ui->pn_total7, ui->pn_total8, ui->pn_total9};
    // Also runs for a day without visits, so the panels fall back to 0 and do not keep the last
    // day's totals.
    for (int k = 0; k < 9; ++k)
        panels[k]->setText(QString::number(totals[k]));
}

void TIMD021F1::bbt_cstClick()
{
    kit::Search(this, kit::SearchKind::Workplace, {.text = ui->ed_cst->text().trimmed(), .code1 = QStringLiteral("1")});
    // An empty code means nothing was chosen; the typed text then stays. The list is not read
    // again here.
    if (G_RetCode.isEmpty())
        return;
    ui->ed_cst->setText(G_RetCode);
    ui->pn_cst->setText(G_RetName);
}

void TIMD021F1::bbt_excelClick()
{
    // The current row can be the header or none at all; row 1 is then tested instead. Its
    // workplace cell is blank when the list is empty.
    const int row = std::max(grid_->currentRow(), 1);
    if (grid_->cells(DsCustnm, row).isEmpty())
        return kit::NothingToExport(this);
    ExportGridToExcel(grid_, ui->dtp_seldat->date().toString(QStringLiteral("yyyy-MM-dd")) + u' ' +
                                 ui->pn_cst->text() + QStringLiteral(" 통계"));
}
