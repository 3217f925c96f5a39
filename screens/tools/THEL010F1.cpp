/*
 * Lists visits for correction on a tabbed screen and writes the chosen corrections back. A listing
 * fills a grid from hel::ListCorrections and keeps the same rows in rows_ under that grid, so grid
 * row r stands for element r - 1, and the writes take their visit from there instead of from the
 * cells. The single lists share one save button (bbt_insertClick), while the paired lists are
 * saved through movePaired. Both paths end in listAgain, which reads the tab anew, so rows_ and
 * references into it must not be used across that call.
 */
#include "screens/tools/THEL010F1.h"

#include <QColor>
#include "platform/core/Today.h"
#include "platform/grid/StringGrid.h"
#include "ui_THEL010F1.h"

#include "app/common/Utilities.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/ListStatus.h"
#include "app/kit/SaveOrTell.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListGrid.h"
#include "app/kit/OnceEach.h"
#include "app/kit/Radios.h"
#include "app/kit/RowMarks.h"
#include "app/kit/Search.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Format.h"

#include <QButtonGroup>
#include <algorithm>
#include <QDate>
#include <QMouseEvent>

namespace {

const qvs::ScreenRegistrar hel010Screen("HEL010F1", [](QWidget* parent) -> QWidget* { return new THEL010F1(parent); });

const QString kHel010Ask = QStringLiteral("담당자와 협의를 꼭 하시고 수정하십시오!!!\r\n\r\n정말 자료를 수정하시겠습니까?");

// The headings stand in the order of the grid's column numbers, and showSingleList builds its
// cells in the same order, so a new column has to be added in all of these places. The heading
// with "(0)" is the one that setHeadingCount is called for once the rows are known.
const QStringList kHel010Burden = {"순번",     "검진일자",   "수진번호", "수진자명",   "성별",     "연령",
                                   "사부담",   "상태",       "묶음명(0)", "묶음금액",  "사업장금액", "공단금액",
                                   "사업장추가", "개인추가", "사업장명", "처리결과"};
const QStringList kHel010Move = {"순번",     "검진일자", "수진번호",   "수진자명", "성별",     "연령",
                                 "상태",     "묶음명(0)", "묶음금액",  "사업장금액", "공단금액", "사업장추가",
                                 "개인추가", "사업장명", "처리결과"};
const QStringList kHel010Class = {"순번",     "검진일자", "수진번호", "수진자명", "성별",     "연령",     "보험증번호",
                                  "보험구분", "묶음명(0)", "사업장명", "상하구분", "검진형태", "검진종류", "검진차수"};
const QStringList kHel010Group = {"순번",     "검진일자", "수진번호", "수진자명",  "성별",    "연령",
                                  "상하구분", "검진형태", "검진종류", "검진차수", "묶음명(0)", "사업장명"};
const QStringList kHel010Pair = {"순번", "판정의사", "검진일자", "수진번호", "수진자명", "사업장명(0)", "유해인자"};
const QStringList kHel010Consent = {"순번", "검진일자", "수진번호", "수진자명", "사업장명(0)", "유해인자"};

// One width per heading, by position: in the burden list the ninth width, 200, belongs to the
// ninth heading "묶음명(0)". The two lists must keep the same length.
const QList<int> kHel010BurdenWidths = {34, 70, 70, 70, 34, 34, 46, 58, 200, 70, 70, 70, 70, 70, 150, 150};
const QList<int> kHel010MoveWidths = {34, 70, 70, 70, 34, 34, 58, 200, 70, 70, 70, 70, 70, 150, 150};
const QList<int> kHel010ClassWidths = {34, 70, 70, 70, 34, 34, 100, 58, 200, 150, 70, 70, 90, 58};
const QList<int> kHel010GroupWidths = {34, 70, 70, 70, 34, 34, 70, 70, 90, 58, 200, 150};
const QList<int> kHel010PairWidths = {34, 70, 70, 70, 70, 150, 150};
const QList<int> kHel010ConsentWidths = {34, 70, 70, 70, 150, 150};

// Both ends are included: 6 to 8 gives 6, 7, 8. A last column before the first gives an empty
// list.
QList<int> hel010Range(int first, int last)
{
    QList<int> out;
    for (int c = first; c <= last; ++c)
        out << c;
    return out;
}

// The listed cells of a row, the mark cell empty at `markCol`.
QStringList hel010Cells(QStringList cells, int markCol)
{
    // The comparison is <= so that index markCol itself exists afterwards: 6 cells with a mark
    // column of 6 get one empty cell more. A list that already reaches past the mark column stays
    // as it is.
    while (cells.size() <= markCol)
        cells << QString();
    return cells;
}

}  // namespace

THEL010F1::THEL010F1(QWidget* parent) : QWidget(parent), ui(new Ui::THEL010F1)
{
    ui->setupUi(this);
    // Closing the window deletes it, and the exit button does no more than close, so nothing may
    // touch the screen after that.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->pn_res->setVisible(false);
    kit::PrepareListGrid(ui->AdvStringGrid1, kHel010Burden, kHel010BurdenWidths, BurdenColumns);
    kit::PrepareListGrid(ui->AdvStringGrid2, kHel010Move, kHel010MoveWidths, MoveColumns);
    kit::PrepareListGrid(ui->AdvStringGrid3, kHel010Class, kHel010ClassWidths, ClassColumns);
    kit::PrepareListGrid(ui->AdvStringGrid8, kHel010Group, kHel010GroupWidths, GroupColumns);
    for (StringGrid* g : {ui->AdvStringGrid4, ui->AdvStringGrid5, ui->AdvStringGrid9, ui->AdvStringGrid10})
        kit::PrepareListGrid(g, kHel010Pair, kHel010PairWidths, PairColumns);
    for (StringGrid* g : {ui->AdvStringGrid6, ui->AdvStringGrid7})
        kit::PrepareListGrid(g, kHel010Consent, kHel010ConsentWidths, ConsentColumns);
    // The right lists of the doctor tabs are shown apart and carry no marks.
    for (StringGrid* g : {ui->AdvStringGrid5, ui->AdvStringGrid10}) {
        QPalette p = g->palette();
        p.setColor(QPalette::Base, palette().color(QPalette::Inactive, QPalette::HighlightedText));
        g->setPalette(p);
    }
    // The single lists: the right button searches an examinee; the paired ones mark every row.
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid2, ui->AdvStringGrid3, ui->AdvStringGrid8}) {
        new kit::RowMarker(g, markColumn(g), false);
        // Mouse presses in a scrolling grid arrive at its viewport, not at the grid itself. The
        // filter therefore sits on the viewport, and eventFilter compares against the viewport
        // too.
        g->viewport()->installEventFilter(this);
        connect(g, &StringGrid::currentCellChanged, this, &THEL010F1::updateInsert);
        connect(g, &StringGrid::itemSelectionChanged, this, [this, g] { markChosen(g); });
    }
    for (StringGrid* g : {ui->AdvStringGrid4, ui->AdvStringGrid6, ui->AdvStringGrid7, ui->AdvStringGrid9})
        new kit::RowMarker(g, markColumn(g), true);
    // The heading is row 0 of the grid itself and data starts at row 1, so a click on a heading
    // comes in as an ordinary cell click and is told apart by its row.
    connect(ui->AdvStringGrid3, &StringGrid::cellClicked, this, [this](int row, int col) {
        if (row == 0)
            headerClick(ui->AdvStringGrid3, col);
    });
    connect(ui->AdvStringGrid8, &StringGrid::cellClicked, this, [this](int row, int col) {
        if (row == 0)
            headerClick(ui->AdvStringGrid8, col);
    });

    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    kit::UpperCaseAsTyped({ui->ed_cst, ui->ed_cst2});
    kit::SelectAllOnClick(this, {ui->ed_cst, ui->ed_cst2, ui->ed_pat});
    kit::ClearWhenBlank(this, ui->ed_pat, {ui->pn_pat, ui->pn_res, ui->pn_sex, ui->pn_age});
    // Editing a workplace code blanks the name beside it, so a name never stays next to a code it
    // was not looked up for. The move to another workplace relies on this: bbt_insertClick refuses
    // a code without a name.
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    connect(ui->ed_cst2, &QLineEdit::textChanged, ui->pn_cst2, &QLabel::clear);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &THEL010F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &THEL010F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &THEL010F1::bbt_cstClick);
    connect(ui->bbt_cst2, &QPushButton::clicked, this, &THEL010F1::bbt_cst2Click);
    connect(ui->ed_cst2, &QLineEdit::returnPressed, this, &THEL010F1::bbt_cst2Click);
    connect(ui->bbt_pat, &QPushButton::clicked, this, &THEL010F1::bbt_patClick);
    connect(ui->ed_pat, &QLineEdit::returnPressed, this, &THEL010F1::bbt_patClick);
    // The clicked signal comes from the user only; a setChecked from code would not start a
    // listing.
    connect(ui->cbx_custyp, &QCheckBox::clicked, this, &THEL010F1::bbt_SelectClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &THEL010F1::bbt_insertClick);
    connect(ui->bbt_excel, &QPushButton::clicked, this, &THEL010F1::bbt_excelClick);
    connect(ui->bbt_savdn4, &QPushButton::clicked, this, &THEL010F1::bbt_savdn4Click);
    connect(ui->bbt_savdn7, &QPushButton::clicked, this, &THEL010F1::bbt_savdn7Click);
    connect(ui->bbt_savdn5, &QPushButton::clicked, this, &THEL010F1::bbt_savdn5Click);
    connect(ui->bbt_savup5, &QPushButton::clicked, this, &THEL010F1::bbt_savup5Click);
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &THEL010F1::PageControl1Change);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    // The buttons are numbered from 0 while INSTP1 starts at "1", so bbt_insertClick adds 1 to the
    // checked number.
    instp1_ = kit::NumberedRadios(ui->rg_instp1, 0);

    // What showing the form sets up is ready at once: the claim screens list
    // an examinee before the screen is shown.
    FillCodeCombos();
    const QDate today = qvs::today();
    ui->dtp_FromDate->setDate(today);
    ui->dtp_ToDate->setDate(today);
    ui->cbx_custp2->setChecked(true);
    ui->bbt_insert->setEnabled(false);
    ui->PageControl1->setCurrentWidget(ui->TabSheet1);
    // Called directly because currentChanged is not sent when the first tab is already the current
    // one; without it the controls of the other tabs could stay visible.
    PageControl1Change();
    kit::OnFirstShow(this, [this] {
        ui->ed_cst->setFocus();
        ui->ed_cst->selectAll();
    });
}

THEL010F1::~THEL010F1() = default;

void THEL010F1::FillCodeCombos()
{
    kit::FillCodeFilters({{ui->cbx_sbk, "SBK"}, {ui->cbx_typ, "TYP"}, {ui->cbx_knd, "KND"}, {ui->cbx_seq, "SEQ"},
                          {ui->cbx_sbk2, "SBK"}, {ui->cbx_typ2, "TYP"}},
                         kit::NoCodes::Keep);
    kit::FillDoctors(ui->cbx_doctor);
    kit::FillDoctors(ui->cbx_docto2);
    // This combo names the doctor that visits are reassigned to, so a leading entry without a code
    // is taken out. The left combo keeps its own, because an empty code there lists the visits
    // that have no judging doctor.
    if (ui->cbx_docto2->count() > 0 && ui->cbx_docto2->itemData(0).toString().isEmpty()) {
        ui->cbx_docto2->removeItem(0);
        ui->cbx_docto2->setCurrentIndex(0);
    }
    const QList<hel::CodeEntry> dentists = hel::Dentists();
    // Without dentists both combos stay as they are, and the prompt entry is not added either.
    if (dentists.isEmpty())
        return;
    ui->cbx_docto7->clear();
    ui->cbx_docto8->clear();
    // Only the left combo gets an entry without a code, which lists the questionnaires that have
    // no dentist. The right one is the target of a reassignment and holds real dentists only.
    ui->cbx_docto7->addItem(QStringLiteral("선택하세요!!!"), QString());
    for (const hel::CodeEntry& d : dentists)
        for (QComboBox* c : {ui->cbx_docto7, ui->cbx_docto8}) {
            c->addItem(d.name, d.code);
            // Name and text travel with the entry so that bbt_savdn7Click can build the whole
            // CodeEntry from the combo without reading the dentists again.
            c->setItemData(c->count() - 1, d.name, kit::DoctorNameRole);
            c->setItemData(c->count() - 1, d.text, kit::DoctorTextRole);
        }
    ui->cbx_docto7->setCurrentIndex(0);
    ui->cbx_docto8->setCurrentIndex(0);
}

const QList<hel::CorrectionRow>& THEL010F1::listed(const StringGrid* grid) const
{
    // A grid that has no rows yet, or whose last listing was empty, has no entry in rows_. The
    // static empty list lets the method return a reference in that case too.
    static const QList<hel::CorrectionRow> none;
    const auto it = rows_.find(grid);
    return it == rows_.end() ? none : *it;
}

void THEL010F1::status(const QString& text) { ui->StatusBar1->showMessage(text); }

int THEL010F1::markColumn(const StringGrid* g) const
{
    if (g == ui->AdvStringGrid1)
        return BuMark;
    if (g == ui->AdvStringGrid2)
        return MvMark;
    if (g == ui->AdvStringGrid3)
        return ClMark;
    if (g == ui->AdvStringGrid8)
        return GfMark;
    if (g == ui->AdvStringGrid6 || g == ui->AdvStringGrid7)
        return CoMark;
    // What remains are the four doctor and dentist grids, which share one column layout.
    return PrMark;
}

// The grid the common save button works on. The paired tabs give nullptr, since they are saved by
// their own buttons, and callers have to check for it.
StringGrid* THEL010F1::activeGrid() const
{
    QWidget* page = ui->PageControl1->currentWidget();
    return page == ui->TabSheet1 ? ui->AdvStringGrid1
         : page == ui->TabSheet2 ? ui->AdvStringGrid2
         : page == ui->TabSheet3 ? ui->AdvStringGrid3
         : page == ui->TabSheet6 ? ui->AdvStringGrid8
                                 : nullptr;
}

// True only when the current row stands for a listed visit. Row 0 is the heading, and a grid
// without results can still have a blank row below it, hence the test of the first cell. The bound
// by the listed rows keeps listed(g)[row - 1] in range. Note that cells() takes the column first,
// then the row.
bool THEL010F1::currentIsData(const StringGrid* g) const
{
    const int row = g->currentRow();
    return row >= 1 && row < g->rowCount() && !g->cells(0, row).trimmed().isEmpty() &&
           row <= int(listed(g).size());
}

// Grid rows, counted from 1 and ascending, whose mark cell holds any text. A caller subtracts 1 to
// reach the visit in listed(g).
QList<int> THEL010F1::markedRows(const StringGrid* g) const
{
    QList<int> out;
    const int n = int(listed(g).size());
    for (int r = 1; r <= n && r < g->rowCount(); ++r)
        if (!g->cells(markColumn(g), r).isEmpty())
            out << r;
    return out;
}

// Makes the marks follow the selection of a single list. Without a data row it does nothing, so
// the blank row of an empty list never gets a mark that a save would pick up.
void THEL010F1::markChosen(StringGrid* g)
{
    if (!currentIsData(g))
        return;
    kit::MarkSelectedRows(g, markColumn(g));
    g->viewport()->update();
}

void THEL010F1::updateInsert()
{
    StringGrid* g = activeGrid();
    ui->bbt_insert->setEnabled(g && currentIsData(g));
}

void THEL010F1::PageControl1Change()
{
    QWidget* page = ui->PageControl1->currentWidget();
    const bool burden = page == ui->TabSheet1, move = page == ui->TabSheet2, cls = page == ui->TabSheet3,
               group = page == ui->TabSheet6;
    ui->cbx_custyp->setVisible(burden);
    ui->cbx_custp2->setVisible(burden);
    for (QWidget* w : {static_cast<QWidget*>(ui->Panel5), static_cast<QWidget*>(ui->ed_cst2),
                       static_cast<QWidget*>(ui->bbt_cst2), static_cast<QWidget*>(ui->pn_cst2)})
        w->setVisible(move);
    ui->rg_instp1->setVisible(cls);
    for (QWidget* w : {static_cast<QWidget*>(ui->Panel16), static_cast<QWidget*>(ui->Panel17),
                       static_cast<QWidget*>(ui->cbx_sbk2), static_cast<QWidget*>(ui->cbx_typ2)})
        w->setVisible(group);
    // On the paired tabs the common save and export buttons disappear, because activeGrid has no
    // grid for them there.
    const bool single = burden || move || cls || group;
    ui->bbt_insert->setVisible(single);
    ui->bbt_excel->setVisible(single);
    updateInsert();
}

hel::CorrectionFilter THEL010F1::filter() const
{
    hel::CorrectionFilter f;
    f.PATNUM = ui->ed_pat->text().trimmed();
    // The examinee number has to be read first, as it decides the start: with an examinee, a
    // from-date of 2023-12-31 becomes "20221231", 365 days earlier. Without one the date stands as
    // entered.
    f.from = hel::CorrectionFrom(ui->dtp_FromDate->date(), f.PATNUM);
    f.to = hel::Ymd(ui->dtp_ToDate->date());
    f.EXMSBK = kit::ComboCode(ui->cbx_sbk);
    f.EXMTYP = kit::ComboCode(ui->cbx_typ);
    f.EXMKND = kit::ComboCode(ui->cbx_knd);
    f.EXMSEQ = kit::ComboCode(ui->cbx_seq);
    f.CUSTCD = ui->ed_cst->text().trimmed();
    f.CUSTYP = ui->cbx_custyp->isChecked() ? QStringLiteral("Y") : QString();
    return f;
}

void THEL010F1::noRows() { status(QStringLiteral("등록된 자료가 없습니다.")); }

void THEL010F1::bbt_SelectClick()
{
    hel::CorrectionFilter f = filter();
    QWidget* page = ui->PageControl1->currentWidget();
    // A listing needs an examinee or a workplace to narrow it. The doctor and dentist tabs are
    // exempt, since their lists are already narrowed by the chosen doctor or dentist; the consent
    // tab is not.
    const bool doctors = page == ui->TabSheet4 || page == ui->TabSheet7;
    if (f.PATNUM.isEmpty() && f.CUSTCD.isEmpty() && !doctors) {
        qvs::showInformation(this, QStringLiteral("사업장 정보가 없습니다."));
        ui->ed_cst->setFocus();
        ui->ed_cst->selectAll();
        return;
    }
    // Cleared before listing so that any text found afterwards comes from this listing. listAgain
    // depends on that to decide whether to put the earlier message back.
    status(QString());
    if (page == ui->TabSheet1) {
        showSingleList(ui->AdvStringGrid1, hel::CorrectionList::Burden, f);
    } else if (page == ui->TabSheet2) {
        showSingleList(ui->AdvStringGrid2, hel::CorrectionList::Workplace, f);
    } else if (page == ui->TabSheet3) {
        f.sortKey = classSort_;
        f.sortDirection = classDirection_;
        showSingleList(ui->AdvStringGrid3, hel::CorrectionList::Insurance, f);
    } else if (page == ui->TabSheet6) {
        f.sortKey = groupSort_;
        f.sortDirection = groupDirection_;
        showSingleList(ui->AdvStringGrid8, hel::CorrectionList::GroupForm, f);
    } else if (page == ui->TabSheet4) {
        showPair(ui->AdvStringGrid4, ui->AdvStringGrid5, hel::CorrectionList::Doctor, f,
                 kit::ComboCode(ui->cbx_doctor), kit::ComboCode(ui->cbx_docto2));
    } else if (page == ui->TabSheet7) {
        showPair(ui->AdvStringGrid9, ui->AdvStringGrid10, hel::CorrectionList::Dentist, f,
                 kit::ComboCode(ui->cbx_docto7), kit::ComboCode(ui->cbx_docto8));
    } else if (page == ui->TabSheet5) {
        // Left the visits with "N", right those with "Y"; the two buttons between them write the
        // opposite value, and the next listing shows the visit on the other side.
        ShowPairedList(ui->AdvStringGrid6, hel::CorrectionList::Consent, f, QStringLiteral("N"));
        ShowPairedList(ui->AdvStringGrid7, hel::CorrectionList::Consent, f, QStringLiteral("Y"));
    }
}

void THEL010F1::showSingleList(StringGrid* g, hel::CorrectionList list, const hel::CorrectionFilter& f)
{
    const QStringList* heading = nullptr;
    int columns = 0, packageCol = 0;
    if (g == ui->AdvStringGrid1)
        heading = &kHel010Burden, columns = BurdenColumns, packageCol = BuPkgnme;
    else if (g == ui->AdvStringGrid2)
        heading = &kHel010Move, columns = MoveColumns, packageCol = MvPkgnme;
    else if (g == ui->AdvStringGrid3)
        heading = &kHel010Class, columns = ClassColumns, packageCol = ClPkgnme;
    else
        heading = &kHel010Group, columns = GroupColumns, packageCol = GfPkgnme;
    kit::ResetListGrid(g, *heading, columns);
    // The old rows go before the new ones are read. If the read fails or finds nothing, the
    // emptied grid has no visits left behind it that a save could still reach.
    rows_.remove(g);
    kit::BusyCursor busy;
    const QList<hel::CorrectionRow> rows = hel::ListCorrections(list, f);
    busy.release();
    if (rows.isEmpty()) {
        noRows();
        updateInsert();
        return;
    }
    rows_.insert(g, rows);
    // One row more than there are visits, for the heading: 3 visits need 4 rows, and visit i goes
    // to row i + 1.
    g->setRowCount(int(rows.size()) + 1);
    g->setHeadingCount(packageCol, int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const hel::CorrectionRow& r = rows[i];
        const QString n = QString::number(i + 1), date = fmt::Dashed(r.day.ORDDAT);
        QStringList cells;
        if (g == ui->AdvStringGrid1) {
            // The last, empty cell is the result column; showPassedOver fills it after a save for
            // visits that were not written.
            cells = {n, date, r.day.PATNUM, r.PATNME, r.sex, r.age,
                     r.CUSTYP == QLatin1String("Y") ? QStringLiteral("○") : QString(), r.statusName, r.PKGNME,
                     fmt::Money(r.PKGAMT), fmt::Money(r.CSTAMT), fmt::Money(r.INSAMT), fmt::Money(r.CADAMT),
                     fmt::Money(r.PADAMT), r.CUSTNM, QString()};
        } else if (g == ui->AdvStringGrid2) {
            cells = {n, date, r.day.PATNUM, r.PATNME, r.sex, r.age, r.statusName, r.PKGNME, fmt::Money(r.PKGAMT),
                     fmt::Money(r.CSTAMT), fmt::Money(r.INSAMT), fmt::Money(r.CADAMT), fmt::Money(r.PADAMT),
                     r.CUSTNM, QString()};
        } else if (g == ui->AdvStringGrid3) {
            // Only "1" is shown as "직장"; any other value, an empty one included, appears as "의료".
            cells = {n, date, r.day.PATNUM, r.PATNME, r.sex, r.age, r.INSUNO,
                     r.INSTP1 == QLatin1String("1") ? QStringLiteral("직장") : QStringLiteral("의료"), r.PKGNME,
                     r.CUSTNM, r.sbkName, r.typName, r.kndName, r.seqName};
        } else {
            cells = {n, date, r.day.PATNUM, r.PATNME, r.sex, r.age, r.sbkName, r.typName, r.kndName, r.seqName,
                     r.PKGNME, r.CUSTNM};
        }
        g->setRow(i + 1, hel010Cells(cells, markColumn(g)));
    }
    if (g == ui->AdvStringGrid1) {
        kit::AlignColumns(g, hel010Range(BuNumber, BuStatus), Qt::AlignHCenter);
        kit::AlignColumns(g, hel010Range(BuPkgamt, BuPadamt), Qt::AlignRight);
    } else if (g == ui->AdvStringGrid2) {
        kit::AlignColumns(g, hel010Range(MvNumber, MvStatus), Qt::AlignHCenter);
        kit::AlignColumns(g, hel010Range(MvPkgamt, MvPadamt), Qt::AlignRight);
    } else if (g == ui->AdvStringGrid3) {
        kit::AlignColumns(g, hel010Range(ClNumber, ClInstp1) + hel010Range(ClSbk, ClSeq), Qt::AlignHCenter);
    } else {
        kit::AlignColumns(g, hel010Range(GfNumber, GfSeq), Qt::AlignHCenter);
    }
    g->setCurrentCell(1, 0);
    markChosen(g);  // also when the first row was current before
    updateInsert();
}

void THEL010F1::showPair(StringGrid* left, StringGrid* right, hel::CorrectionList list,
                         const hel::CorrectionFilter& f, const QString& leftValue, const QString& rightValue)
{
    ShowPairedList(left, list, f, leftValue);
    // A copy, not the reference listed() returns: ShowPairedList removes from and inserts into
    // rows_, which could leave a reference dangling. When both sides ask for the same doctor the
    // right list is filled from this copy and the second read is spared, also when the left list
    // came out empty.
    const QList<hel::CorrectionRow> same = listed(left);
    ShowPairedList(right, list, f, rightValue, rightValue == leftValue ? &same : nullptr);
}

void THEL010F1::ShowPairedList(StringGrid* g, hel::CorrectionList list, const hel::CorrectionFilter& f,
                               const QString& value, const QList<hel::CorrectionRow>* read)
{
    const bool consent = list == hel::CorrectionList::Consent;
    const int custCol = consent ? int(CoCustnm) : int(PrCustnm);
    kit::ResetListGrid(g, consent ? kHel010Consent : kHel010Pair, consent ? int(ConsentColumns) : int(PairColumns));
    rows_.remove(g);
    QList<hel::CorrectionRow> listedRows;
    if (read) {
        listedRows = *read;
    } else {
        kit::BusyCursor busy;
        listedRows = hel::ListCorrections(list, f, value);
    }
    const QList<hel::CorrectionRow>& rows = listedRows;  // shared with rows_: read without a copy
    // A paired list without rows stays blank and says nothing, as its partner may well have some.
    // The single lists report it through noRows.
    if (rows.isEmpty())
        return;
    rows_.insert(g, rows);
    const int n = int(rows.size());
    g->setRowCount(n + 1);
    g->setHeadingCount(custCol, n);
    // A year has a few hundred days: each written once.
    kit::OnceEach<QString> dashed([](const QString& t) { return fmt::Dashed(t); });
    const int mark = markColumn(g);
    // Declared outside the lambda because the lambda returns a reference to it. Its content holds
    // until the next row is built.
    QStringList cells;
    kit::FillListRows(g, n, [&](int i) -> const QStringList& {
        const hel::CorrectionRow& r = rows[i];
        const QString day = dashed(r.day.ORDDAT);
        cells = hel010Cells(consent ? QStringList{{}, day, r.day.PATNUM, r.PATNME, r.CUSTNM, r.PKGNME}
                                    : QStringList{{}, r.doctorName, day, r.day.PATNUM, r.PATNME, r.CUSTNM, r.PKGNME},
                            mark);
        return cells;
    });
    g->setCurrentCell(1, 0);
}

void THEL010F1::headerClick(StringGrid* g, int col)
{
    if (g == ui->AdvStringGrid3) {
        static const QHash<int, QString> keys = {{ClOrddat, "ORD"}, {ClPatnum, "PNO"}, {ClPatnme, "PNM"},
                                                 {ClInstp1, "INT"}};
        // A click on a sort column takes its key and turns the direction, so with "A" in force a
        // click on the examinee number gives "PNO" and "D", and a second click gives "A" again.
        // Other columns list again with the order unchanged.
        if (keys.contains(col)) {
            classSort_ = keys.value(col);
            classDirection_ = hel::FlipDirection(classDirection_);
        }
        bbt_SelectClick();
        return;
    }
    static const QHash<int, QString> keys = {{GfOrddat, "ORD"}, {GfPatnum, "PNO"}, {GfPatnme, "PNM"},
                                             {GfSbk, "SBK"},    {GfTyp, "TYP"},    {GfKnd, "KND"}};
    groupDirection_ = hel::FlipDirection(groupDirection_);
    if (!keys.contains(col))
        return;
    groupSort_ = keys.value(col);
    bbt_SelectClick();
}

bool THEL010F1::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton)
        for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid2, ui->AdvStringGrid3, ui->AdvStringGrid8})
            if (watched == g->viewport()) {
                findExamineeRow(g);
                // The press is consumed, so the grid does not react to the right button and the
                // selection, with its marks, stays until the search has found a row.
                return true;
            }
    return QWidget::eventFilter(watched, e);
}

void THEL010F1::findExamineeRow(StringGrid* g)
{
    const std::optional<kit::Pick> p = kit::SearchExaminee(QString());
    // BuPatnum serves all four single grids because the examinee number is the third column in
    // each of them; moving it in one list would break the search there. A cancelled search and an
    // examinee who is not listed both end as -1 and give the same message.
    const int row = p && !p->code.isEmpty() ? g->findRow(BuPatnum, p->code) : -1;
    if (row < 1) {
        qvs::showInformation(this, QStringLiteral("수진자정보가 없습니다."));
        return;
    }
    g->setCurrentCell(row, 0);
}

void THEL010F1::bbt_patClick()
{
    if (kit::PickExaminee(this, ui->ed_pat,
                          {.name = ui->pn_pat, .residentNo = ui->pn_res, .sex = ui->pn_sex, .age = ui->pn_age}))
        bbt_SelectClick();
}

void THEL010F1::bbt_cstClick()
{
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

// This workplace is the target of a move and no filter, so picking it does not list again.
void THEL010F1::bbt_cst2Click() { kit::PickWorkplace(this, ui->ed_cst2, ui->pn_cst2); }

QString THEL010F1::question(const StringGrid* g, const QList<int>& marked) const
{
    if (marked.isEmpty())
        return kHel010Ask;
    // The current row's visit first when it is among them.
    const int current = g->currentRow();
    // With rows 2, 3 and 5 marked and row 3 current, the question names the visit of row 3 and
    // adds " 외 2건". If the current row is not marked, row 2 is named as the first.
    const int named = marked.contains(current) ? current : marked.first();
    const hel::CorrectionRow& r = listed(g)[named - 1];
    QString who =
        r.PATNME + u'(' + r.day.PATNUM + QStringLiteral(")님의 ") + fmt::Dashed(r.day.ORDDAT) + QStringLiteral(" 자료");
    if (marked.size() > 1)
        who += QStringLiteral(" 외 %1건").arg(marked.size() - 1);
    return who + QStringLiteral("\r\n\r\n") + kHel010Ask;
}

void THEL010F1::bbt_insertClick()
{
    StringGrid* g = activeGrid();
    if (!g)
        return;
    // The rows the question names are the rows written.
    const QList<int> marked = currentIsData(g) ? markedRows(g) : QList<int>();
    if (!qvs::askWarning(this, question(g, marked)))
        return;
    if (!currentIsData(g))
        return;
    status(QString());  // what the line then says is this run's
    const QList<hel::CorrectionRow>& rows = listed(g);
    const QString total = QString::number(rows.size());
    QList<std::pair<VisitDay, QString>> passed;  // burden rows passed over, with the reason
    QStringList told;                              // the refusals, told once the list is read again
    if (g == ui->AdvStringGrid2) {
        const QString code = ui->ed_cst2->text().trimmed(), name = ui->pn_cst2->text().trimmed();
        // The name is required as proof that the code was looked up, since typing a code clears
        // it. MoveToWorkplace also needs both.
        if (code.isEmpty() || name.isEmpty()) {
            qvs::showInformation(this, QStringLiteral("수정할 사업장 정보가 없습니다."));
            ui->ed_cst2->setFocus();
            ui->ed_cst2->selectAll();
            return;
        }
        kit::BusyCursor busy;
        for (int r : marked)
            hel::MoveToWorkplace(rows[r - 1], code, name);
    } else if (g == ui->AdvStringGrid8) {
        const QString sbk = kit::ComboCode(ui->cbx_sbk2), typ = kit::ComboCode(ui->cbx_typ2);
        // One of the two is enough: ChangeGroupAndForm leaves the part with an empty code
        // unchanged.
        if (sbk.isEmpty() && typ.isEmpty()) {
            qvs::showInformation(this, QStringLiteral("상하구분 또는 검진형태 정보가 없습니다."));
            ui->cbx_sbk2->setFocus();
            return;
        }
        kit::BusyCursor busy;
        for (int r : marked) {
            const hel::CorrectionRow& row = rows[r - 1];
            hel::ChangeGroupAndForm(row.day, sbk, typ);
            status(total + QStringLiteral(" ==> ") + QString::number(r) + QStringLiteral(" : ") + row.day.PATNUM +
                   u' ' + row.PATNME + QStringLiteral("님의 자료가 처리 되었습니다."));
        }
    } else if (g == ui->AdvStringGrid3) {
        const QString cls = QString::number(instp1_->checkedId() + 1);
        kit::BusyCursor busy;
        for (int r : marked) {
            const hel::CorrectionRow& row = rows[r - 1];
            // False means the visit is gone; the run goes on without reporting that row as
            // processed.
            if (hel::SetInsuranceClass(row.day, row.INSUNO, cls))
                status(total + QStringLiteral(" ==> ") + QString::number(r) + QStringLiteral(" : ") +
                       row.day.PATNUM + u' ' + row.PATNME + QStringLiteral("님의 자료가 처리 되었습니다."));
        }
    } else {
        const bool bears = ui->cbx_custp2->isChecked();
        // Read once, so that all visits of a run get the same date for their money rows even if
        // midnight passes meanwhile.
        const QString today = hel::Ymd(qvs::today());
        for (int r : marked) {
            const hel::CorrectionRow& row = rows[r - 1];
            hel::BurdenResult result;
            // A database error ends the run: the rows written before it stay written.
            if (!kit::SaveOrTell(this, QStringLiteral("사업장부담을"),
                                 [&] { result = hel::RecomputeBurden(row, bears, today); }))
                break;
            if (result.outcome == hel::BurdenOutcome::Written) {
                status(total + QStringLiteral(" ==> ") + QString::number(r) + QStringLiteral(" : ") + row.PATNME +
                       QStringLiteral("님의 ") + fmt::Dashed(row.day.ORDDAT) +
                       QStringLiteral(" 자료가 수정 되었습니다."));
            } else if (result.outcome != hel::BurdenOutcome::Missing) {
                passed.append({row.day, result.message});
                told << row.PATNME + QStringLiteral("님의 ") + fmt::Dashed(row.day.ORDDAT) +
                            QStringLiteral(" 자료\r\n") + result.message;
            }
        }
    }
    // The order matters: listing rewrites the cells, so the reasons can go into the grid only
    // afterwards, and the message comes last, over a list that already shows the red rows. On the
    // other tabs nothing was collected and both later steps do nothing.
    listAgain();
    showPassedOver(passed);
    if (!told.isEmpty())
        qvs::showMessage(this, told.join(QStringLiteral("\r\n\r\n")));
}

void THEL010F1::showPassedOver(const QList<std::pair<VisitDay, QString>>& passed)
{
    // The listing again writes the rows anew: the reason goes onto the row of the
    // same visit (its first line), painted red.
    StringGrid* g = ui->AdvStringGrid1;
    const QList<hel::CorrectionRow>& rows = listed(g);
    for (int r = 1; r <= int(rows.size()) && r < g->rowCount(); ++r) {
        const VisitDay& day = rows[r - 1].day;
        // Matched by visit and not by row number, because rows written in this run may have left
        // the list and shifted the rest. A visit that is no longer listed gets no mark, but its
        // reason is still in the message.
        const auto it = std::find_if(passed.begin(), passed.end(), [&](const auto& p) { return p.first == day; });
        if (it == passed.end())
            continue;
        g->setCells(BuResult, r, it->second.section(QStringLiteral("\r\n"), 0, 0));
        for (int c = 0; c < g->columnCount(); ++c)
            if (GridItem* item = g->item(r, c))
                item->setForeground(QColor(Qt::red));
    }
}

// The common path of the four paired buttons: checks that there is a data row, asks if wanted,
// calls write for each marked visit and lists again. The caller supplies only the write itself.
void THEL010F1::movePaired(StringGrid* g, bool ask, const std::function<void(const hel::CorrectionRow&)>& write)
{
    if (!currentIsData(g))
        return;
    if (ask && !qvs::askWarning(this, question(g, markedRows(g))))
        return;
    const QList<hel::CorrectionRow> rows = listed(g);
    const QString total = QString::number(rows.size());
    {
        kit::BusyCursor busy;
        for (int r : markedRows(g)) {
            const hel::CorrectionRow& row = rows[r - 1];
            write(row);
            status(total + QStringLiteral(" ==> ") + QString::number(r) + QStringLiteral(" : ") + row.day.PATNUM +
                   u' ' + row.PATNME + QStringLiteral(" 자료가 처리 되었습니다."));
        }
    }
    listAgain();
}

void THEL010F1::listAgain()
{
    // Saved first because bbt_SelectClick clears the line. It is put back only if the listing left
    // no message of its own, so "등록된 자료가 없습니다." wins over the last processed row.
    const QString done = ui->StatusBar1->currentMessage();
    bbt_SelectClick();
    if (ui->StatusBar1->currentMessage().isEmpty())
        status(done);
}

void THEL010F1::bbt_savdn4Click()
{
    // Read before the question and fixed for the whole run, so every marked visit gets the same
    // doctor.
    const QString doctor = kit::ComboCode(ui->cbx_docto2);
    movePaired(ui->AdvStringGrid4, true, [&](const hel::CorrectionRow& r) { hel::ReassignDoctor(r.day, doctor); });
}

void THEL010F1::bbt_savdn7Click()
{
    const QComboBox* c = ui->cbx_docto8;
    const hel::CodeEntry dentist{kit::ComboCode(c), c->currentData(kit::DoctorNameRole).toString(),
                                 c->currentData(kit::DoctorTextRole).toString()};
    movePaired(ui->AdvStringGrid9, true, [&](const hel::CorrectionRow& r) { hel::ReassignDentist(r.day, dentist); });
}

void THEL010F1::bbt_savdn5Click()
{
    movePaired(ui->AdvStringGrid6, true,
               [](const hel::CorrectionRow& r) { hel::SetConsent(r.day, QStringLiteral("Y")); });
}

void THEL010F1::bbt_savup5Click()
{
    // Taking a consent back is the one paired move made without a question.
    movePaired(ui->AdvStringGrid7, false,
               [](const hel::CorrectionRow& r) { hel::SetConsent(r.day, QStringLiteral("N")); });
}

QString THEL010F1::SheetTitle() const
{
    // The first entry of a filter counts as no choice and adds no name. The separating spaces
    // remain, so unset filters leave several spaces in a row in the title.
    auto name = [](const QComboBox* c) { return c->currentIndex() > 0 ? c->currentText() : QString(); };
    return ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u'~' +
           ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u' ' + name(ui->cbx_sbk) + u' ' +
           name(ui->cbx_typ) + u' ' + name(ui->cbx_knd) + u' ' + name(ui->cbx_seq) + u' ' + ui->pn_cst->text() +
           QStringLiteral(" 예약/접수 자료수정현황");
}

QList<excel::SheetCell> THEL010F1::SheetCells() const
{
    const StringGrid& g = *ui->AdvStringGrid1;
    // Only the burden list is exported, and only while its current row holds a visit. Otherwise
    // the result is empty, which bbt_excelClick takes as nothing to export.
    if (ui->PageControl1->currentWidget() != ui->TabSheet1 || g.currentRow() < 1 ||
        g.cells(BuOrddat, g.currentRow()).trimmed().isEmpty())
        return {};
    return excel::GridSheet(SheetTitle(), g, 0, 0, BuResult, 4, 1);
}

void THEL010F1::bbt_excelClick()
{
    const QList<excel::SheetCell> cells = SheetCells();
    if (cells.isEmpty())
        return kit::NothingToExport(this);
    ExportWorkbook(this, [&](const QString& file) { return excel::WriteSheet(file, cells); });
}
