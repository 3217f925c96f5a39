/*
 * Edits the fee groups a workplace has in one examination year: their names, head counts and the
 * packages chosen for them. A search fills the workplace list, the selected workplace fills the
 * group grid with amounts and totals, and the selected group and examination kind fill the lists
 * of available and chosen packages. The grids double as the working state: hidden columns carry
 * the keys and plain numbers that later saves, exports and prints read back. So the reloads run
 * from left to right, workplace before group before packages, and a method that needs something
 * from a grid must read it before a reload empties that grid.
 */
#include "screens/reception/TIMD100F1.h"
#include "app/kit/Search.h"
#include "app/kit/Codes.h"
#include "app/kit/Institution.h"
#include "app/kit/BusyCursor.h"
#include "platform/core/Today.h"
#include "ui_TIMD100F1.h"

#include "app/common/Utilities.h"
#include "app/excel/ExcelExport.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/widgets/ColumnWidth.h"
#include "app/widgets/TNumEdit.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Form.h"
#include "platform/report/Layout.h"
#include "records/clinical/RIMESTIMT.h"
#include "records/clinical/RIMESTIPT.h"
#include "records/master/Counters.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "screens/reception/FeeTableRules.h"
#include "screens/reception/PaymentExport.h"
#include "screens/reception/PaymentRules.h"
#include "screens/reception/ReceptionLists.h"
#include "screens/reception/TIMD015F2.h"
#include "screens/reception/TIMD100F2.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

const qvs::ScreenRegistrar feeTableRegistration("IMD100F1", [](QWidget* parent) -> QWidget* {
    return new TIMD100F1(parent);
});

const QStringList kImd100Groups = {"순번",     "그룹명(0)", "검진종류", "검진금액", "공단금액",
                                   "사업장금액", "대상인원",  "합계",     "묶음명"};

// Columns from `shown` up to `cols` are hidden rather than left out, because they hold codes and
// marks that other methods read by column number. The heading list needs to cover just the visible
// ones; the group grid passes 9 and has nine headings, so columns 0 to 8 show.
StringGrid* imd100Grid(QWidget* holder, const char* name, int cols, int shown, const QStringList& heading)
{
    auto* g = new StringGrid(cols, 2, holder);
    g->setObjectName(QString::fromLatin1(name));
    g->setFixedRows(1);
    holder->layout()->addWidget(g);
    for (int c = shown; c < cols; ++c)
        g->setColumnHidden(c, true);
    g->resetTo(heading);
    return g;
}

void imd100Reset(StringGrid* g, const QString& title)
{
    g->resetTo({QStringLiteral("순번"), title});
}

}  // namespace

TIMD100F1::TIMD100F1(QWidget* parent) : QWidget(parent), ui(new Ui::TIMD100F1)
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    qvs::LimitToColumns(IMESTIMT, {ui->ed_grpnme});
    // Closing destroys the widget, so the exit button needs nothing more than close(), and a
    // pointer to the screen must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    grid1_ = imd100Grid(ui->gridHolder1, "AdvStringGrid1", ListColumns, 2, {"순번", "사업장명(0)"});
    grid2_ = imd100Grid(ui->gridHolder2, "AdvStringGrid2", ListColumns, 2, {"순번", "검진종류(0)"});
    grid3_ = imd100Grid(ui->gridHolder3, "AdvStringGrid3", ListColumns, 2, {"순번", "선택 가능한 묶음명(0)"});
    grid4_ = imd100Grid(ui->gridHolder4, "AdvStringGrid4", ChosenColumns, 2, {"순번", "선택된 묶음명(0)"});
    grid5_ = imd100Grid(ui->gridHolder5, "AdvStringGrid5", GroupColumns, 9, kImd100Groups);
    for (StringGrid* g : {grid3_, grid4_})
        g->setSelectionMode(QAbstractItemView::ContiguousSelection);
    ui->bbt_newcod->setToolTip(QStringLiteral("신규코드"));
    // The head count editor is a child of the grid's viewport, not of the grid, so that the
    // rectangle visualRect() returns can be used as its geometry without conversion.
    patcnt_ = new TNumEdit(grid5_->viewport());
    patcnt_->setObjectName(QStringLiteral("ne_patcnt"));
    patcnt_->setDisplayFormat(QStringLiteral("##,##0"));
    patcnt_->setValue(1);
    patcnt_->hide();
    patcnt_->installEventFilter(this);
    // Mouse events reach a table's viewport and not the table itself, so the filter has to sit
    // there. The editor above has its own filter for its keys.
    for (StringGrid* g : {grid3_, grid4_, grid5_})
        g->viewport()->installEventFilter(this);
    // Deleting stays off until AdvStringGrid5Click has put an existing group into the edit fields.
    ui->bbt_delete->setEnabled(false);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMD100F1::bbt_SelectClick);
    // The signal activated comes from a choice by the user and not from code, so filling the year
    // list in FormShow starts no search.
    connect(ui->cbx_examyy, &QComboBox::activated, this, &TIMD100F1::bbt_SelectClick);
    connect(ui->bbt_newcod, &QPushButton::clicked, this, &TIMD100F1::bbt_newcodClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TIMD100F1::bbt_insertClick);
    connect(ui->ed_grpnme, &QLineEdit::returnPressed, this, &TIMD100F1::bbt_insertClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TIMD100F1::bbt_deleteClick);
    connect(ui->bbt_savedn, &QPushButton::clicked, this, &TIMD100F1::bbt_savednClick);
    connect(ui->bbt_saveup, &QPushButton::clicked, this, &TIMD100F1::bbt_saveupClick);
    connect(ui->bbt_excel, &QPushButton::clicked, this, &TIMD100F1::bbt_excelClick);
    connect(ui->bbt_print, &QPushButton::clicked, this, &TIMD100F1::bbt_printClick);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TIMD100F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TIMD100F1::bbt_cstClick);
    connect(ui->bbt_custcd, &QPushButton::clicked, this, &TIMD100F1::bbt_custcdClick);
    connect(ui->ed_custcd, &QLineEdit::returnPressed, this, &TIMD100F1::bbt_custcdClick);
    // The name label is cleared when the user types in the code field, since the old name no
    // longer belongs to the code. textEdited is not sent for setText(), so a code and name filled
    // in from a search or a grid row stay together. With textChanged the order of the two
    // assignments would start to matter.
    connect(ui->ed_cst, &QLineEdit::textEdited, ui->pn_cst, &QLabel::clear);
    connect(ui->ed_custcd, &QLineEdit::textEdited, ui->pn_custnm, &QLabel::clear);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(grid1_, &StringGrid::cellClicked, this, [this] { AdvStringGrid1Click(); });
    connect(grid2_, &StringGrid::cellClicked, this, [this] { AdvStringGrid2Click(); });
    connect(grid5_, &StringGrid::cellClicked, this, [this] { AdvStringGrid5Click(); });
    // The release of the first click has already gone through eventFilter, which marks the
    // selected row, so the double click finds a marked row to move.
    connect(grid3_, &StringGrid::cellDoubleClicked, this, [this] { bbt_savednClick(); });
    connect(grid4_, &StringGrid::cellDoubleClicked, this, [this] { bbt_saveupClick(); });
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TIMD100F1::~TIMD100F1() = default;

QString TIMD100F1::year() const { return ui->cbx_examyy->currentText(); }
// With no current row this falls back to row 1, the first workplace. On an empty list that row has
// no code, and callers test the result for being empty.
QString TIMD100F1::workplace() const { return grid1_->cells(ListCode, qMax(1, grid1_->currentRow())); }
// Unlike workplace() and kind(), there is no fallback to the first row: no current row means no
// group. The total row under the groups has no code either, so it also gives an empty string.
QString TIMD100F1::group() const
{
    return grid5_->currentRow() >= 1 ? grid5_->cells(GrpGrpcod, grid5_->currentRow()) : QString();
}
QString TIMD100F1::kind() const { return grid2_->cells(ListCode, qMax(1, grid2_->currentRow())); }

// Runs once, at the first show. Fills the years and the examination kinds, but lists no
// workplaces; that waits for a search.
void TIMD100F1::FormShow()
{
    ui->cbx_examyy->clear();
    const int now = qvs::today().year();
    // Years run downward from next year, stopping at G_FirstYear or a hundred years back,
    // whichever comes first. The second bound keeps the list finite if G_FirstYear is very small.
    for (int y = now + 1; y >= G_FirstYear && y >= now - 100; --y)
        ui->cbx_examyy->addItem(QString::number(y));
    // Index 0 is next year and index 1 the current one: in 2030 the list begins 2031, 2030, and
    // 2030 is selected. If the list has a single entry, that one is taken.
    ui->cbx_examyy->setCurrentIndex(ui->cbx_examyy->count() > 1 ? 1 : 0);
    RIMOCODMT k;
    const int n = k.ListUsed(QStringLiteral("KND"), QString(), QStringLiteral("COD"));
    // A negative count from the query is shown as 0, and the block below is then skipped.
    imd100Reset(grid2_, QStringLiteral("검진종류(%1)").arg(qMax(n, 0)));
    if (n > 0) {
        grid2_->setRowCount(n + 1);
        for (int i = 0; i < n; ++i) {
            grid2_->setCells(ListNumber, i + 1, QString::number(i + 1));
            grid2_->setCells(ListName, i + 1, k.DTLNME[i]);
            grid2_->setCells(ListCode, i + 1, k.DTLCOD[i]);
        }
        grid2_->setCurrentCell(1, 0);
    }
    ui->ed_cst->setFocus();
}

void TIMD100F1::emptyGroupGrids()
{
    imd100Reset(grid3_, QStringLiteral("선택 가능한 묶음명(0)"));
    imd100Reset(grid4_, QStringLiteral("선택된 묶음명(0)"));
    grid5_->resetTo(kImd100Groups);
}

// Lists the workplaces of the chosen year that match the search field, then opens the first one.
// Since it ends in AdvStringGrid1Click, the workplace and package grids are all reloaded, and the
// selection moves to the first workplace found.
void TIMD100F1::bbt_SelectClick()
{
    imd100Reset(grid1_, QStringLiteral("사업장명(0 건)"));
    kit::BusyCursor busy;
    RIMESTIMT r;
    const int n = r.ListWorkplaces(year(), ui->ed_cst->text().trimmed());
    busy.release();
    if (kit::NoneListed(ui->StatusBar1, n < 1)) {
        for (QLabel* l : {ui->pn_pkgamt, ui->pn_cstamt, ui->pn_insamt})
            l->setText(QStringLiteral("0"));
        emptyGroupGrids();
        return;
    }
    // One row more than the count, because row 0 is the heading; data row i + 1 belongs to query
    // index i.
    grid1_->setRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        grid1_->setCells(ListNumber, i + 1, QString::number(i + 1));
        grid1_->setCells(ListName, i + 1, r.CUSTNM[i]);
        grid1_->setCells(ListCode, i + 1, r.CUSTCD[i]);
    }
    grid1_->setCells(ListName, 0, QStringLiteral("사업장명(%1)").arg(n));
    ui->StatusBar1->showMessage(QString::number(n) + QStringLiteral(" 건의 자료가 조회되었습니다."));
    grid1_->setCurrentCell(1, 0);
    // Called directly because the method is connected to cellClicked, a signal of the mouse;
    // moving the current cell in code does not replace a click.
    AdvStringGrid1Click();
}

// Rebuilds the group grid and the totals for the current workplace. It also serves as the refresh
// after renaming a group and after adding or removing packages, so it tries to return to the group
// that was current before.
void TIMD100F1::AdvStringGrid1Click()
{
    for (QLabel* l : {ui->pn_pkgamt, ui->pn_cstamt, ui->pn_insamt, ui->pn_totamt})
        l->setText(QStringLiteral("0"));
    ui->bbt_delete->setEnabled(false);
    const int row = qMax(1, grid1_->currentRow());
    // A blank name means the row left by a reset, not a workplace. The amounts are zero by now and
    // the groups stay as they are.
    if (grid1_->cells(ListName, row).trimmed().isEmpty())
        return;
    // Has to be read before the grid is reset below, as group() looks at the grid's current row.
    const QString keepGroup = group();
    ui->ed_custcd->setText(grid1_->cells(ListCode, row));
    ui->pn_custnm->setText(grid1_->cells(ListName, row));
    grid5_->resetTo(kImd100Groups);
    grid5_->setCells(GrpName, 0, QStringLiteral("그룹명(0 건)"));
    kit::BusyCursor busy;
    // The kind names are fetched once, ahead of the loop, and then looked up for each group.
    const QHash<QString, QString> knd = kit::CodeNames(QStringLiteral("KND"));
    RIMESTIMT g;
    const int n = g.ListGroups(year(), workplace());
    qint64 pkg = 0, cst = 0, ins = 0, tot = 0;
    int keepRow = 1;
    if (n >= 1) {
        // Heading, n groups and one total row: three groups make five rows. bbt_printClick relies
        // on this layout when it stops two short of the row count.
        grid5_->setRowCount(n + 2);
        grid5_->setCells(GrpName, 0, QStringLiteral("그룹명(%1)").arg(n));
        for (int i = 0; i < n; ++i) {
            const int r = i + 1;
            RIMESTIPT types;
            const int t = types.ListPackageTypes(year(), workplace(), g.GRPCOD[i]);
            QStringList kinds;
            // A type whose code has no name in the KND list is left out of the text instead of
            // showing as a bare code.
            for (int j = 0; j < t; ++j)
                if (knd.contains(types.PKGTYP[j]))
                    kinds << pay::ShortKindName(knd.value(types.PKGTYP[j]));
            RIMESTIPT packages;
            const int p = packages.ListPackages(year(), workplace(), g.GRPCOD[i]);
            QStringList names;
            for (int j = 0; j < p; ++j)
                names << packages.PKGNME[j];
            // The total of a group is the workplace's amount per person times the head count:
            // 30,000 for 12 people gives 360,000.
            const qint64 total = fmt::Whole(g.CSTAMT[i]) * fmt::Whole(g.PATCNT[i]);
            const QStringList cells = {QString::number(r),
                                       g.GRPNME[i],
                                       kinds.join(u'+'),
                                       fmt::Money(fmt::Whole(g.PKGAMT[i])),
                                       fmt::Money(fmt::Whole(g.INSAMT[i])),
                                       fmt::Money(fmt::Whole(g.CSTAMT[i])),
                                       fmt::Money(fmt::Whole(g.PATCNT[i])),
                                       fmt::Money(total),
                                       names.join(u'+')};
            grid5_->setRow(r, cells);
            // Written from column GrpExamyy onward, so the order here must match the column
            // constants. The workplace amount comes before the insurance amount, the reverse of
            // the visible columns. These amounts carry no formatting: placeHeadCount and
            // ne_patcntKey calculate with them, while bbt_printClick takes the keys and the
            // package names.
            const QStringList hidden = {g.EXAMYY[i],
                                        g.CUSTCD[i],
                                        g.GRPCOD[i],
                                        QString::number(fmt::Whole(g.PKGAMT[i])),
                                        QString::number(fmt::Whole(g.CSTAMT[i])),
                                        QString::number(fmt::Whole(g.INSAMT[i])),
                                        QString::number(fmt::Whole(g.PATCNT[i])),
                                        names.join(QStringLiteral(" + "))};
            grid5_->setRow(r, hidden, GrpExamyy);
            for (int c = GrpPkgamt; c <= GrpTotal; ++c)
                if (GridItem* it = grid5_->item(r, c))
                    it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The first three sums add up the amounts per person and ignore the head counts; `tot`
            // alone includes them. Two groups at 10,000 and 20,000 with 5 and 2 people give a
            // workplace amount of 30,000 but a total of 90,000.
            pkg += fmt::Whole(g.PKGAMT[i]);
            cst += fmt::Whole(g.CSTAMT[i]);
            ins += fmt::Whole(g.INSAMT[i]);
            tot += total;
            if (g.GRPCOD[i] == keepGroup)
                keepRow = r;
        }
        // The number, name and code cells of the total row stay empty. Other methods tell it from
        // a group by exactly that, so nothing should be written there.
        grid5_->setCells(GrpKinds, n + 1, QStringLiteral("총합계"));
        grid5_->setCells(GrpPkgamt, n + 1, fmt::Money(pkg));
        grid5_->setCells(GrpInsamt, n + 1, fmt::Money(ins));
        grid5_->setCells(GrpCstamt, n + 1, fmt::Money(cst));
        grid5_->setCells(GrpTotal, n + 1, fmt::Money(tot));
    }
    busy.release();
    ui->pn_pkgamt->setText(fmt::Money(pkg));
    ui->pn_cstamt->setText(fmt::Money(cst));
    ui->pn_insamt->setText(fmt::Money(ins));
    ui->pn_totamt->setText(fmt::Money(tot));
    // keepRow is still 1 when the earlier group is not in the new list, for instance after another
    // workplace was chosen.
    grid5_->setCurrentCell(keepRow, 0);
    loadPackageGrids();
}

// Fills both package lists from the current workplace, group and kind. The available list depends
// on all three; the chosen list ignores the kind and shows every package of the group that the
// query returns. Reloading also drops the marks the user had set.
void TIMD100F1::loadPackageGrids()
{
    imd100Reset(grid3_, QStringLiteral("선택 가능한 묶음명(0)"));
    imd100Reset(grid4_, QStringLiteral("선택된 묶음명(0)"));
    if (workplace().isEmpty())
        return;
    RIMESTIPT a;
    const int n = a.ListAvailablePackages(year(), workplace(), group(), kind());
    if (n > 0) {
        grid3_->setRowCount(n + 1);
        grid3_->setCells(ListName, 0, QStringLiteral("선택 가능한 묶음명(%1)").arg(n));
        for (int i = 0; i < n; ++i) {
            grid3_->setCells(ListNumber, i + 1, QString::number(i + 1));
            grid3_->setCells(ListName, i + 1, a.PKGNME[i]);
            grid3_->setCells(ListCode, i + 1, a.PKGCOD[i]);
        }
    }
    // Without a group nothing can have been chosen, but the available packages above are still
    // listed.
    if (group().isEmpty())
        return;
    RIMESTIPT s;
    const int m = s.ListPackages(year(), workplace(), group());
    if (m > 0) {
        grid4_->setRowCount(m + 1);
        grid4_->setCells(ChosenName, 0, QStringLiteral("선택된 묶음명(%1)").arg(m));
        for (int i = 0; i < m; ++i) {
            // The three blanks fill columns 2 to 4, which puts the keys in columns 5 to 8 and the
            // package code last. The list must stay in step with the Chosen column constants,
            // because bbt_saveupClick reads the code from there.
            const QStringList cells = {QString::number(i + 1), s.PKGNME[i], {}, {}, {}, s.EXAMYY[i], s.CUSTCD[i],
                                     s.GRPCOD[i], s.PKGCOD[i]};
            grid4_->setRow(i + 1, cells);
        }
    }
}

void TIMD100F1::AdvStringGrid2Click()
{
    if (!workplace().isEmpty())
        loadPackageGrids();
}

// Takes the clicked group into the edit fields, so that saving now renames it. The fields and
// newCode_ are cleared first: a click on the total row or an empty grid therefore also gives up a
// new code that was begun, and leaves deleting disabled.
void TIMD100F1::AdvStringGrid5Click()
{
    ui->ed_grpcod->clear();
    ui->ed_grpnme->clear();
    newCode_ = false;
    ui->bbt_delete->setEnabled(false);
    const int row = grid5_->currentRow();
    if (row < 1 || grid5_->cells(GrpName, row).trimmed().isEmpty())
        return;
    ui->bbt_delete->setEnabled(true);
    placeHeadCount();
    ui->ed_grpcod->setText(grid5_->cells(GrpGrpcod, row));
    ui->ed_grpnme->setText(grid5_->cells(GrpName, row));
    loadPackageGrids();
}

// Lays the editor over the head count cell of the current row and loads that row's unformatted
// count. It does not show the editor, so callers decide about visibility; a click on a group
// merely moves it into position.
void TIMD100F1::placeHeadCount()
{
    const int row = grid5_->currentRow();
    const QRect cell = grid5_->visualRect(grid5_->model()->index(row, GrpPatcnt));
    patcnt_->setGeometry(cell.x(), cell.y(), grid5_->columnWidth(6), cell.height());
    patcnt_->setValue(double(fmt::Whole(grid5_->cells(GrpPatcntNumber, row))));
}

// Works as a switch: one right click opens the head count editor on the current row, the next one
// closes it without saving. The total row has no number, so the editor does not open there.
void TIMD100F1::AdvStringGrid5RightClick()
{
    if (patcnt_->isVisible()) {
        patcnt_->hide();
        return;
    }
    if (grid5_->currentRow() >= 1 && !grid5_->cells(GrpNumber, grid5_->currentRow()).isEmpty()) {
        placeHeadCount();
        patcnt_->show();
        patcnt_->setFocus();
        patcnt_->selectAll();
    }
}

void TIMD100F1::ne_patcntKey(int key)
{
    const int row = grid5_->currentRow();
    if (row < 1)
        return;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (grid5_->cells(GrpNumber, row).isEmpty())
            return;
        const qint64 n = qint64(patcnt_->Value());
        // Enter stores the count at once, using the keys in the hidden columns, and the cells are
        // changed after that. There is no separate save step for head counts.
        RIMESTIMT().UpdatePatientCount(grid5_->cells(GrpExamyy, row), grid5_->cells(GrpCustcd, row),
                                       grid5_->cells(GrpGrpcod, row), QString::number(n));
        grid5_->setCells(GrpPatcnt, row, fmt::Money(n));
        // Computed from the plain amount per person, not from the formatted cell. With 30,000 in
        // GrpCstWon and 15 entered, the cell becomes 450,000.
        grid5_->setCells(GrpTotal, row, fmt::Money(fmt::Whole(grid5_->cells(GrpCstWon, row)) * n));
        grid5_->setCells(GrpPatcntNumber, row, QString::number(n));
        patcnt_->setValue(1);
        // Enter goes on to the next group so that counts can be typed one after another. On the
        // last group the next row is the total row, whose number is empty, so the editor closes
        // instead.
        if (row + 1 < grid5_->rowCount() && !grid5_->cells(GrpNumber, row + 1).isEmpty()) {
            grid5_->setCurrentCell(row + 1, GrpPatcnt);
            placeHeadCount();
            patcnt_->selectAll();
        } else {
            patcnt_->hide();
        }
    } else if (key == Qt::Key_Escape) {
        // Escape drops what was typed. The cell and the stored count were not touched, so there is
        // nothing to restore.
        patcnt_->setValue(1);
        patcnt_->hide();
        grid5_->setFocus();
    } else if ((key == Qt::Key_Up && row > 1) || (key == Qt::Key_Down && row < grid5_->rowCount() - 1)) {
        const qint64 n = qint64(patcnt_->Value());
        grid5_->setCells(GrpPatcnt, row, fmt::Money(n));
        grid5_->setCells(GrpPatcntNumber, row, QString::number(n));
        patcnt_->clear();
        grid5_->setCurrentCell(key == Qt::Key_Up ? row - 1 : row + 1, GrpPatcnt);
        placeHeadCount();
    }
}

bool TIMD100F1::eventFilter(QObject* o, QEvent* e)
{
    if (o == patcnt_ && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_Up ||
            key == Qt::Key_Down) {
            ne_patcntKey(key);
            // The key is consumed here, so the number editor does not act on Enter, Escape or the
            // arrows itself.
            return true;
        }
    }
    if (e->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(e);
        // `g` is null for an event from any other watched object, which then falls through to the
        // base class.
        StringGrid* g = o == grid3_->viewport() ? grid3_ : o == grid4_->viewport() ? grid4_ : nullptr;
        if (o == grid5_->viewport() && me->button() == Qt::RightButton) {
            AdvStringGrid5RightClick();
            // Stops a right click on the group grid here. The package grids do not return early,
            // so they still receive the release after their marks have been updated.
            return true;
        }
        if (g && g->rowCount() > 1) {
            const int row = g->rowAt(me->position().toPoint().y());
            // A right click on the chosen packages marks every row, ready to be removed together.
            if (me->button() == Qt::RightButton && g == grid4_) {
                for (int r = 1; r < g->rowCount(); ++r)
                    SetGridMark(g, ListMark, r, true);
            } else if (me->button() == Qt::RightButton && g == grid3_) {
                // A right click on the available packages opens the package search. The result
                // arrives in the global G_RetCode, where empty means nothing was picked; the loop
                // then moves to the row with that code, if it is listed.
                kit::Search(this, kit::SearchKind::Package);
                for (int r = 1; !G_RetCode.isEmpty() && r < g->rowCount(); ++r)
                    if (g->cells(ListCode, r) == G_RetCode)
                        g->setCurrentCell(r, 1);
            } else if (me->modifiers() & Qt::ControlModifier) {
                if (row >= 1) {
                    // Ctrl toggles the row under the pointer, but the last mark cannot be taken
                    // away: with two rows marked one can be cleared, with one marked the click
                    // changes nothing. The heading and the space below the rows give a row below 1
                    // and are ignored.
                    int marked = 0;
                    for (int r = 1; r < g->rowCount(); ++r)
                        marked += g->cells(ListMark, r) == GridMark;
                    if (g->cells(ListMark, row) != GridMark)
                        SetGridMark(g, ListMark, row, true);
                    else if (marked > 1)
                        SetGridMark(g, ListMark, row, false);
                }
            } else if (me->modifiers() & Qt::ShiftModifier) {
                const GridRect s = g->selectionRect();
                // With Shift, marks follow a selection of at least two rows; a single row leaves
                // them as they were.
                if (s.bottom > s.top)
                    MarkSelectedGridRows(g, ListMark);
            } else {
                MarkSelectedGridRows(g, ListMark);
            }
            paintMarks(g);
        }
    }
    return QWidget::eventFilter(o, e);
}

// Draws the marks held in the hidden column, so it has to run after they change. A marked row
// turns blue on cream, or on pale green if it is the current one; an empty brush returns an
// unmarked row to the default look. The two columns painted are the visible ones of the package
// grids.
void TIMD100F1::paintMarks(StringGrid* g)
{
    for (int r = 1; r < g->rowCount(); ++r) {
        const bool marked = g->cells(ListMark, r) == GridMark;
        for (int c = 0; c < 2; ++c)
            if (GridItem* it = g->item(r, c)) {
                it->setForeground(marked ? QBrush(Qt::blue) : QBrush());
                it->setBackground(marked ? QBrush(r == g->currentRow() ? QColor(0xC0, 0xDC, 0xC0) : QColor(0xFE, 0xF4, 0xE2))
                                         : QBrush());
            }
    }
}

// Gathers codes by mark and not by the grid's selection. Both package grids keep the mark in
// column ListMark, while the code column differs and is passed in. Rows without a code, such as
// the blank one after a reset, are skipped.
QStringList TIMD100F1::markedCodes(StringGrid* g, int codeCol) const
{
    QStringList codes;
    for (int r = 1; r < g->rowCount(); ++r)
        if (g->cells(ListMark, r) == GridMark && !g->cells(codeCol, r).isEmpty())
            codes << g->cells(codeCol, r);
    return codes;
}

void TIMD100F1::bbt_cstClick()
{
    kit::Search(this, kit::SearchKind::Workplace, {.text = ui->ed_cst->text().trimmed(), .code1 = QStringLiteral("1")});
    // An empty code means the search ended without a choice; the fields and the list stay as they
    // are.
    if (G_RetCode.isEmpty())
        return;
    // The code, not the name, goes into the search field, and bbt_SelectClick passes it on as the
    // filter.
    ui->ed_cst->setText(G_RetCode);
    ui->pn_cst->setText(G_RetName);
    bbt_SelectClick();
}

// Chooses the workplace a group is saved under. Unlike bbt_cstClick it does not reload the lists,
// so the grids may show a different workplace from the one in this field.
void TIMD100F1::bbt_custcdClick()
{
    kit::Search(this, kit::SearchKind::Workplace,
                {.text = ui->ed_custcd->text().trimmed(), .code1 = QStringLiteral("1")});
    if (G_RetCode.isEmpty())
        return;
    ui->ed_custcd->setText(G_RetCode);
    ui->pn_custnm->setText(G_RetName);
    ui->ed_grpnme->setFocus();
}

void TIMD100F1::bbt_newcodClick()
{
    ui->ed_grpcod->clear();
    ui->bbt_delete->setEnabled(false);
    const qint64 last = CurrentNumber(QStringLiteral("CPG"), year());
    // Proposes the number after the last one used in that year: 41 gives the code for 42, and a
    // negative result, meaning no number, gives the code for 1. Nothing is reserved here; the code
    // that counts is the one InsertGroup returns when saving.
    ui->ed_grpcod->setText(fee::GroupCode(last < 0 ? 1 : last + 1));
    newCode_ = true;
    ui->ed_grpnme->setFocus();
}

// Saves a new group or renames an existing one, depending on newCode_, which bbt_newcodClick sets
// and a click in the group grid clears. Enter in the name field leads here too.
void TIMD100F1::bbt_insertClick()
{
    const QString cust = ui->ed_custcd->text().trimmed();
    const QString code = ui->ed_grpcod->text().trimmed();
    const QString name = ui->ed_grpnme->text().trimmed();
    if (cust.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("사업장 코드가 없습니다."));
        ui->ed_custcd->setFocus();
        return;
    }
    // The label is empty after the code was typed by hand, so such a code has to be confirmed
    // through the workplace search before it can be saved.
    if (ui->pn_custnm->text().trimmed().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("사업장명이 없습니다."));
        ui->ed_custcd->setFocus();
        return;
    }
    if (code.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("그룹 코드가 없습니다."));
        return;
    }
    if (name.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("그룹명이 없습니다."));
        ui->ed_grpnme->setFocus();
        return;
    }
    kit::BusyCursor busy;
    try {
        if (newCode_) {
            // The displayed code is not passed in. The code returned replaces it in the field and
            // appears in the message, as it can differ from the one proposed earlier.
            const QString saved = fee::InsertGroup(year(), cust, name);
            busy.release();
            newCode_ = false;
            ui->ed_grpcod->setText(saved);
            bbt_SelectClick();
            // Set after the reload, because bbt_SelectClick writes its own count into the status
            // bar.
            ui->StatusBar1->showMessage(saved + u' ' + name + QStringLiteral(" 자료가 저장 되었습니다."));
            return;
        }
        const bool renamed = fee::RenameGroup(year(), cust, code, name);
        // Ends the wait cursor before a message box may open; the exception path does the same.
        busy.release();
        if (!renamed) {
            // The rename found no such group in this year and workplace, so nothing was changed
            // and the lists are not reloaded.
            qvs::showMessage(this, QStringLiteral("등록된 자료가 없습니다."));
            return;
        }
    } catch (const std::exception& e) {
        busy.release();
        qvs::showError(this, QStringLiteral("ERROR : 자료가 등록되지 않았습니다."), e);
        return;
    }
    // A rename needs only the current workplace reloaded, which keeps the group selected. Adding a
    // group searches again instead, since its workplace may not have been listed before.
    AdvStringGrid1Click();
    ui->StatusBar1->showMessage(code + u' ' + name + QStringLiteral(" 자료가 수정 되었습니다."));
}

void TIMD100F1::bbt_deleteClick()
{
    // Asked before the fields are checked; a refusal ends here with nothing touched.
    if (!pay::Ask(this, QStringLiteral("자료가 영구히 삭제됩니다.")))
        return;
    const QString cust = ui->ed_custcd->text().trimmed(), code = ui->ed_grpcod->text().trimmed();
    if (cust.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("사업장 코드가 없습니다."));
        return;
    }
    if (ui->pn_custnm->text().trimmed().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("사업장명이 없습니다."));
        return;
    }
    if (code.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("그룹 코드가 없습니다."));
        return;
    }
    try {
        RIMESTIMT().DeleteWithPackageLines(year(), cust, code);
    } catch (const std::exception& e) {
        qvs::showError(this, QStringLiteral("ERROR : 자료가 삭제되지 않았습니다."), e);
        return;
    }
    ui->StatusBar1->showMessage(code + u' ' + ui->ed_grpnme->text() + QStringLiteral(" 자료가 삭제 되었습니다."));
}

// Adds the marked available packages to the current group under the kind selected in the kind
// grid. An empty code in row 1 means there is nothing to add, and the method returns without a
// message.
void TIMD100F1::bbt_savednClick()
{
    if (workplace().isEmpty() || kind().isEmpty() || grid3_->cells(ListCode, 1).isEmpty())
        return;
    if (group().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("그룹 코드가 없습니다."));
        return;
    }
    const QStringList codes = markedCodes(grid3_, ListCode);
    if (codes.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("선택된 자료가 없습니다."));
        return;
    }
    // The text has to be built before the reload, which empties this grid. Each marked row
    // overwrites the one before, so with rows 2 and 5 marked the message names row 5, although
    // both packages are added.
    QString last;
    for (int r = 1; r < grid3_->rowCount(); ++r)
        if (grid3_->cells(ListMark, r) == GridMark)
            last = grid3_->cells(ListCode, r) + u' ' + grid3_->cells(ListName, r) + QStringLiteral(" 자료가 등록되었습니다.");
    kit::BusyCursor busy;
    try {
        fee::AddPackages(year(), workplace(), group(), kind(), codes);
    } catch (const std::exception& e) {
        busy.release();
        qvs::showError(this, QStringLiteral("ERROR : 자료가 등록되지 않았습니다."), e);
        return;
    }
    busy.release();
    AdvStringGrid1Click();
    ui->StatusBar1->showMessage(last);
}

// Removes the marked packages from the current group; the counterpart of bbt_savednClick, with a
// confirmation first. The kind must be selected but is not part of the removal, which goes by
// year, workplace, group and package code.
void TIMD100F1::bbt_saveupClick()
{
    if (workplace().isEmpty() || kind().isEmpty() || grid4_->cells(ChosenPkgcod, 1).isEmpty())
        return;
    if (!pay::Ask(this, QStringLiteral("묶음 자료가 영구히 삭제됩니다.")))
        return;
    const QStringList codes = markedCodes(grid4_, ChosenPkgcod);
    if (codes.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("선택된 자료가 없습니다."));
        return;
    }
    QString last;
    // ChosenMark must be the same column as ListMark: the marks in this grid are set and collected
    // through ListMark and read here through ChosenMark.
    for (int r = 1; r < grid4_->rowCount(); ++r)
        if (grid4_->cells(ChosenMark, r) == GridMark)
            last = grid4_->cells(ChosenPkgcod, r) + u' ' + grid4_->cells(ChosenName, r) +
                   QStringLiteral(" 자료가 삭제되었습니다.");
    try {
        fee::RemovePackages(year(), workplace(), group(), codes);
    } catch (const std::exception& e) {
        qvs::showError(this, QStringLiteral("ERROR : 자료가 삭제되지 않았습니다."), e);
        return;
    }
    AdvStringGrid1Click();
    ui->StatusBar1->showMessage(last);
}

void TIMD100F1::bbt_excelClick()
{
    const QString name = grid1_->cells(ListName, qMax(1, grid1_->currentRow())).trimmed();
    if (name.isEmpty() || grid5_->currentRow() < 1 || grid5_->cells(GrpName, grid5_->currentRow()).isEmpty())
        return kit::NothingToExport(this);
    const QList<PaymentSheet> sheets = {
        PaymentSheet{.title = year() + QStringLiteral("년도 ") + name + QStringLiteral(" 유해인자별 검진비용현황"),
                     .grid = grid5_,
                     .lastColumn = 8}};
    kit::BusyCursor busy;
    ExportWorkbook(this, [&sheets](const QString& file) { return WritePaymentSheets(sheets, file); });
    busy.release();
}

// Prints the estimate for the whole workplace, not just the current group. Amounts, head counts
// and totals are taken as they stand in the grid, while the examination items are read anew for
// each group.
void TIMD100F1::bbt_printClick()
{
    // The current row must be a group; on the total row, whose number is empty, nothing is
    // printed.
    if (grid5_->currentRow() < 1 || grid5_->cells(GrpNumber, grid5_->currentRow()).trimmed().isEmpty())
        return;
    const int wrow = qMax(1, grid1_->currentRow());
    fee::SheetValues v;
    v.workplace = grid1_->cells(ListName, wrow).trimmed();
    const QString cust = grid1_->cells(ListCode, wrow).trimmed();
    v.date = fee::SheetDate(qvs::today().toString(QStringLiteral("yyyyMMdd")));
    v.institution = kit::InstitutionName();
    RIMCUSTMT c;
    // If the workplace has no master record the address stays empty and the sheet is still
    // printed.
    if (c.SelectByKey(cust, QStringLiteral("1")) > 0)
        v.address = fee::AddressLine(c.ADDRS1.text(), c.ADDRS2.text(), c.TELNO1.text(), c.FAXSNO.text());
    v.grandTotal = ui->pn_totamt->text();
    v.motto = qvs::Config::value(QStringLiteral("Site/Motto"));
    std::vector<fee::SheetGroup> groups;
    // Leaves out the heading and the total row: with three groups the grid has five rows and the
    // loop runs from 1 to 3. The grand total comes from the label instead.
    for (int r = 1; r <= grid5_->rowCount() - 2; ++r) {
        RIMESTIMT items;
        const int n = items.ListItems(grid5_->cells(GrpExamyy, r).trimmed(), grid5_->cells(GrpCustcd, r).trimmed(),
                                      grid5_->cells(GrpGrpcod, r).trimmed());
        std::vector<fee::Item> list;
        for (int i = 0; i < n; ++i)
            list.push_back({.EXMKND = items.EXMKND[i],
                            .EXMCOD = items.EXMCOD[i],
                            .EXMNME = items.EXMNME[i],
                            .EXMAMT = fmt::Whole(items.EXMAMT[i]),
                            .INSAMT = fmt::Whole(items.INSAMT[i])});
        groups.push_back({.packages = grid5_->cells(GrpPackageNames, r).trimmed(),
                          .lines = fee::BuildSheetLines(list),
                          .amount = grid5_->cells(GrpCstamt, r).trimmed(),
                          .headCount = grid5_->cells(GrpPatcnt, r).trimmed(),
                          .total = grid5_->cells(GrpTotal, r).trimmed()});
    }
    std::unique_ptr<report::Form> form = fee::makeFeeSheet();
    // The groups are moved into the sheet, so `groups` must not be read after this line.
    fee::FillFeeSheet(*form, v, std::move(groups));
    const bool preview = ui->cbx_prntyp->isChecked();
    // One form carries two reports, which are put out one after the other with their own titles.
    // The check box decides for both whether they are previewed.
    receipt::Output(this, report::layout(form->report(QStringLiteral("QuickRep1"))), preview, QStringLiteral("견적서"));
    receipt::Output(this, report::layout(form->report(QStringLiteral("QuickRep2"))), preview,
                    QStringLiteral("예상 수수료 견적"));
}
