/*
 * Changes the items and results of many checkup visits at once, on five tabs that share the
 * filters and the main buttons. Each tab has a grid and a vector of visits kept in step: grid row
 * r shows element r - 1, and grid() and rows() pick the pair of the current tab. Control runs from
 * choosing an item, through bbt_SelectClick filling both, to marking rows and bbt_insertClick
 * writing them. After adding or deleting an item the list is loaded again, so that changed visits
 * leave it. A code counts as chosen only while its looked-up name stands beside it.
 */
#include "screens/reception/TIMD060F1.h"
#include "platform/core/Today.h"
#include "ui_TIMD060F1.h"

#include "app/common/Utilities.h"
#include "app/excel/ExcelExport.h"
#include "app/excel/ListExport.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListGrid.h"
#include "app/kit/ListStatus.h"
#include "app/kit/Radios.h"
#include "app/kit/RowMarks.h"
#include "app/kit/Search.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/db/Errors.h"
#include "platform/grid/StringGrid.h"

#include <QDate>
#include <algorithm>
#include <QApplication>
#include <QVBoxLayout>

namespace {

// The screen is deleted on closing, so the factory makes a new one for each call.
const qvs::ScreenRegistrar imd060Registration("IMD060F1", [](QWidget* parent) -> QWidget* {
    return new TIMD060F1(parent);
});

// The positions must match the grid columns. The first eight headings are the same in the visit
// and result lists; the result list then inserts the result at 8 and so moves the package name to
// 9. The day lists have neither resident nor insurance number, which puts the package name at 6.
const QStringList kImd060Header = {"순번",     "검진일자", "수진번호", "수진자명", "주민등록번호",
                                   "성별",     "나이",     "보험증번호", "묶음명(0)", "사업장명",
                                   "상하구분", "검진형태", "검진종류",   "검진차수", "비고"};
const QStringList kImd060ResultHeader = {"순번",     "검진일자", "수진번호", "수진자명", "주민등록번호",
                                         "성별",     "나이",     "보험증번호", "검사결과", "묶음명(0)",
                                         "사업장명", "상하구분", "검진형태",   "검진종류", "검진차수"};
const QStringList kImd060DayHeader = {"순번",     "검진일자", "수진번호", "수진자명", "성별",     "나이",
                                      "묶음명(0)", "사업장명", "상하구분", "검진형태", "검진종류", "검진차수"};

// A list grid in its holder; rows with a mark in markCol (when given) painted marked.
StringGrid* imd060Grid(QWidget* holder, const char* name, const QStringList& header, const QList<int>& widths,
                       int cols, int markCol = -1)
{
    // The grid belongs to its holder and is deleted with it. It starts with two rows, the heading
    // and an empty one.
    auto* g = new StringGrid(cols, 2, holder);
    g->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(g);
    kit::PrepareListGrid(g, header, widths, cols);
    // Without a mark column the grid keeps its default selection mode and painting.
    if (markCol >= 0) {
        g->setSelectionMode(QAbstractItemView::ExtendedSelection);
        g->setItemDelegate(new kit::MarkDelegate(g, markCol, QMargins(3, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop));
    }
    return g;
}

}  // namespace

TIMD060F1::TIMD060F1(QWidget* parent) : QWidget(parent), ui(new Ui::TIMD060F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    const QList<int> widths = {34, 70, 58, 60, 100, 34, 34, 70, 300, 150, 58, 58, 58, 58, 120};
    // The two visit lists differ only in the width of the last column.
    QList<int> widths3 = widths;
    widths3.last() = 117;
    grid1_ = imd060Grid(ui->gridHolder1, "AdvStringGrid1", kImd060Header, widths, VisitColumns, VsMark);
    grid3_ = imd060Grid(ui->gridHolder3, "AdvStringGrid3", kImd060Header, widths3, VisitColumns, VsMark);
    grid2_ = imd060Grid(ui->gridHolder2, "AdvStringGrid2", kImd060ResultHeader,
                        {34, 70, 58, 60, 100, 34, 34, 70, 58, 300, 150, 58, 58, 58, 64}, VisitColumns, VsMark);
    // The day lists get no mark column: a click on them picks one visit instead of gathering
    // several.
    grid4_ = imd060Grid(ui->gridHolder4, "AdvStringGrid4", kImd060DayHeader,
                        {34, 70, 58, 60, 34, 34, 250, 183, 58, 58, 58, 58}, DayShown);
    grid7_ = imd060Grid(ui->gridHolder7, "AdvStringGrid7", kImd060DayHeader,
                        {34, 70, 58, 60, 34, 34, 300, 183, 58, 58, 58, 58}, DayShown);
    grid5_ = imd060Grid(ui->gridHolder5, "AdvStringGrid5", {"순번", "소견", "소견명"}, {34, 34, 170}, PickColumns,
                        PkMark);
    grid6_ = imd060Grid(ui->gridHolder6, "AdvStringGrid6", {"순번", "검사항목(0)", "참고치", "검사결과", "구분"},
                        {35, 250, 60, 90, 35}, ItemColumns, ItMark);
    grid8_ = imd060Grid(ui->gridHolder8, "AdvStringGrid8", {"순번", "선택된 묶음명(0)"}, {35, 274}, PackageColumns);
    grid9_ = imd060Grid(ui->gridHolder9, "AdvStringGrid9", {"순번", "선택 가능한 묶음명(0)"}, {35, 274},
                        PackageColumns);
    // The handlers are filled in here and handed to the grids by the WireGridMouse calls below, so
    // a new one must be set before its grid is wired.
    kit::GridMouse m1, m3, m2, m6, m4, m7, m5, m8, m9;
    m1.press = [this](int b, int k, int row, int col) { AdvStringGrid1MouseDown(b, k, row, col); };
    m1.release = [this](int b, int k, int row) { AdvStringGrid1MouseUp(b, k, row); };
    m3.press = [this](int b, int k, int row, int col) { AdvStringGrid3MouseDown(b, k, row, col); };
    m3.release = [this](int b, int k, int row) { AdvStringGrid3MouseUp(b, k, row); };
    m2.press = [this](int b, int k, int row, int col) { AdvStringGrid2MouseDown(b, k, row, col); };
    m2.release = [this](int b, int k, int row) { AdvStringGrid2MouseUp(b, k, row); };
    m2.click = [this](int, int) { AdvStringGrid2Click(); };
    m6.press = [this](int b, int k, int row, int col) { AdvStringGrid6MouseDown(b, k, row, col); };
    m6.release = [this](int b, int k, int row) { AdvStringGrid6MouseUp(b, k, row); };
    m6.click = [this](int, int) { AdvStringGrid6Click(); };
    m6.doubleClick = [this] { AdvStringGrid6DblClick(); };
    // The right button looks up an examinee in the list of this tab; the click handler is wired
    // separately.
    m4.press = [this](int b, int, int, int) {
        if (b == Qt::RightButton)
            LocateExaminee(ItemTab);
    };
    m4.click = [this](int, int) { AdvStringGrid4Click(); };
    m7.press = [this](int b, int, int, int) {
        if (b == Qt::RightButton)
            LocateExaminee(PackageTab);
    };
    m7.click = [this](int, int) { AdvStringGrid7Click(); };
    m5.doubleClick = [this] { AdvStringGrid5DblClick(); };
    m8.doubleClick = [this] { AdvStringGrid8DblClick(); };
    m9.doubleClick = [this] { AdvStringGrid9DblClick(); };
    kit::WireGridMouse(this, grid1_, m1);
    kit::WireGridMouse(this, grid3_, m3);
    kit::WireGridMouse(this, grid2_, m2);
    kit::WireGridMouse(this, grid6_, m6);
    kit::WireGridMouse(this, grid4_, m4);
    kit::WireGridMouse(this, grid7_, m7);
    kit::WireGridMouse(this, grid5_, m5);
    kit::WireGridMouse(this, grid8_, m8);
    kit::WireGridMouse(this, grid9_, m9);
    kit::RadioGroup(ui->rg_rsltyp, 2);
    kit::UpperCaseAsTyped({ui->ed_pat});
    kit::SelectAllOnClick(this, {ui->ed_pat});
    // The examinee's details go only when the field becomes blank, unlike the workplace and item
    // names, which any edit clears.
    kit::ClearWhenBlank(this, ui->ed_pat, {ui->pn_pat, ui->pn_res, ui->pn_sex, ui->pn_age});
    connect(ui->ed_pat, &QLineEdit::returnPressed, this, &TIMD060F1::bbt_patClick);
    connect(ui->bbt_pat, &QPushButton::clicked, this, &TIMD060F1::bbt_patClick);
    connect(ui->cbx_qu5622, &QCheckBox::toggled, this, [this] { cbx_qu5622Click(); });
    connect(ui->pn_siztyp, &QPushButton::clicked, this, &TIMD060F1::pn_siztypClick);
    connect(ui->pn_siztp2, &QPushButton::clicked, this, &TIMD060F1::pn_siztp2Click);
    kit::OnPress(this, ui->Panel10, [this] { Panel10MouseDown(int(QApplication::mouseButtons())); });
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    kit::UpperCaseAsTyped({ui->ed_cst, ui->ed_code});
    kit::SelectAllOnClick(this, {ui->ed_cst, ui->ed_code});
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    // This is what makes itemChosen work: once the code is edited, the name is empty until a
    // search has confirmed the new code.
    connect(ui->ed_code, &QLineEdit::textChanged, ui->pn_code, &QLabel::clear);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TIMD060F1::bbt_cstClick);
    connect(ui->ed_code, &QLineEdit::returnPressed, this, &TIMD060F1::bbt_codeClick);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TIMD060F1::bbt_cstClick);
    connect(ui->bbt_code, &QPushButton::clicked, this, &TIMD060F1::bbt_codeClick);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMD060F1::bbt_SelectClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TIMD060F1::bbt_insertClick);
    connect(ui->bbt_excel, &QPushButton::clicked, this, &TIMD060F1::bbt_excelClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    // The start values are set when the screen is first shown, not while it is being built; the
    // focus goes to the item code, ready for typing.
    kit::OnFirstShow(this, [this] {
        for (StringGrid* g : {grid1_, grid3_, grid2_, grid4_, grid5_, grid6_, grid7_, grid8_})
            ClearGrid(g);
        ClearOralOpinionChecks();
        // Two boxes list the KND codes: cbx_knd narrows the visits listed, while cbx_knd2 is
        // passed to ItemOfYear for the item to add or delete.
        kit::FillCodeFilters({{ui->cbx_sbk, "SBK"},
                               {ui->cbx_typ, "TYP"},
                               {ui->cbx_knd, "KND"},
                               {ui->cbx_seq, "SEQ"},
                               {ui->cbx_knd2, "KND"}});
        ui->PageControl1->setCurrentIndex(0);
        ui->dtp_FromDate->setDate(qvs::today());
        ui->dtp_ToDate->setDate(qvs::today());
        ui->ed_code->setFocus();
        ui->ed_code->selectAll();
    });
}

TIMD060F1::~TIMD060F1() = default;

// Used wherever code serves several tabs. The order of the array is the order of the tabs and must
// stay equal to that in rows(). The index is not checked, so a tab must be current and a sixth tab
// would need an entry in both.
StringGrid* TIMD060F1::grid() const
{
    const StringGrid* const grids[] = {grid1_, grid3_, grid2_, grid4_, grid7_};
    // The array holds pointers to const only because of its declaration; the cast gives back the
    // grid as the member has it.
    return const_cast<StringGrid*>(grids[ui->PageControl1->currentIndex()]);
}

// Returns the member itself, not a copy, so a reference held by a caller sees the new visits after
// a reload on the same tab.
std::vector<imd060::VisitRow>& TIMD060F1::rows()
{
    std::vector<imd060::VisitRow>* const lists[] = {&rows1_, &rows3_, &rows2_, &rows4_, &rows7_};
    return *lists[ui->PageControl1->currentIndex()];
}

imd060::ListFilter TIMD060F1::filter() const
{
    QDate from = ui->dtp_FromDate->date();
    // An examinee's visits are looked for three years back.
    if (!ui->ed_pat->text().trimmed().isEmpty())
        from = from.addDays(-1095);
    return {.from = from.toString(QStringLiteral("yyyyMMdd")),
            .to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd")),
            .EXMSBK = kit::ComboCode(ui->cbx_sbk),
            .EXMTYP = kit::ComboCode(ui->cbx_typ),
            .EXMKND = kit::ComboCode(ui->cbx_knd),
            .EXMSEQ = kit::ComboCode(ui->cbx_seq),
            .CUSTCD = ui->ed_cst->text().trimmed()};
}

// The marks are kept in the VsMark cells of the grid, where bbt_insertClick reads them.
void TIMD060F1::AdvStringGrid1MouseDown(int button, int keys, int row, int col)
{
    kit::MarkOnPress(grid1_, VsMark, button, keys, row, col);
}

void TIMD060F1::AdvStringGrid1MouseUp(int button, int keys, int row)
{
    kit::MarkOnRelease(grid1_, VsMark, button, keys, row);
}

void TIMD060F1::AdvStringGrid3MouseDown(int button, int keys, int row, int col)
{
    kit::MarkOnPress(grid3_, VsMark, button, keys, row, col);
}

void TIMD060F1::AdvStringGrid3MouseUp(int button, int keys, int row)
{
    kit::MarkOnRelease(grid3_, VsMark, button, keys, row);
}

// Fits the shared controls to the tab just opened. The optional panels are hidden first and shown
// again only where needed.
void TIMD060F1::PageControl1Change()
{
    const int tab = ui->PageControl1->currentIndex();
    ui->pn_viwtyp->hide();
    ui->pn_viwtp2->hide();
    ui->rg_rsltyp->hide();
    // Leaves early after hiding four controls. The other tabs set each of these four explicitly
    // below, so they come back when the user moves on.
    if (tab == PackageTab) {
        ui->Panel16->hide();
        ui->cbx_knd2->hide();
        ui->bbt_insert->hide();
        ui->bbt_excel->hide();
        return;
    }
    // The same button saves on the add and result tabs and deletes on the other two;
    // bbt_insertClick makes the matching choice.
    ui->bbt_insert->setText(tab == AddTab || tab == ResultTab ? QStringLiteral("저장") : QStringLiteral("삭제"));
    // The item tab starts from an examinee, the others from an item, so the two groups of search
    // fields take turns in the same filter area.
    const bool examinee = tab == ItemTab;
    for (QWidget* w : std::initializer_list<QWidget*>{ui->ed_code, ui->bbt_code, ui->pn_code})
        w->setVisible(!examinee);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->ed_pat, ui->bbt_pat, ui->pn_pat, ui->pn_sex, ui->pn_age})
        w->setVisible(examinee);
    ui->Panel99->setText(examinee ? QStringLiteral("수진자명") : QStringLiteral("검사항목"));
    ui->Panel16->setVisible(tab != ResultTab);
    ui->cbx_knd2->setVisible(tab != ResultTab);
    ui->bbt_insert->show();
    ui->bbt_excel->setVisible(tab != ItemTab);
    // Entries left from an earlier stay on the tab are dropped, so they cannot be saved to other
    // visits by accident.
    if (tab == ResultTab) {
        ui->rg_rsltyp->show();
        ui->ed_result->clear();
        ui->mm_result->clear();
    }
    if (tab == ItemTab)
        ui->mm_reslt2->clear();
}

// Checks that a code is entered and that its name has been looked up. A code that was typed but
// not searched has no name and is refused. One message is shown, and the cursor returns to the
// code with its text selected.
bool TIMD060F1::itemChosen()
{
    const char* refusal = nullptr;
    if (ui->ed_code->text().trimmed().isEmpty())
        refusal = "검사코드가 없습니다.";
    else if (ui->pn_code->text().isEmpty())
        refusal = "검사항목이 없습니다.";
    if (!refusal)
        return true;
    qvs::showMessage(this, QString::fromUtf8(refusal));
    ui->ed_code->setFocus();
    ui->ed_code->selectAll();
    return false;
}

void TIMD060F1::bbt_cstClick()
{
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

void TIMD060F1::bbt_codeClick()
{
    const std::optional<kit::Pick> pick =
        kit::Search(this, kit::SearchKind::Item, {.text = ui->ed_code->text().trimmed()});
    // A cancelled search keeps the former item and list.
    if (!pick || pick->code.isEmpty())
        return;
    // The code goes first because setting it clears the name. The value kept in pn_rsltyp is read
    // again when an item is added, so it must come from the same pick as the code.
    ui->ed_code->setText(pick->code);
    ui->pn_code->setText(pick->name);
    ui->pn_rsltyp->setText(pick->item(11));
    bbt_SelectClick();
}

// Reloads the current tab. The item and package tabs have their own loader and need no item; the
// others stop here until one is chosen. The two visit lists are loaded in this method, results in
// loadResults.
void TIMD060F1::bbt_SelectClick()
{
    const int tab = ui->PageControl1->currentIndex();
    if (tab == ItemTab || tab == PackageTab) {
        loadDays(tab);
        return;
    }
    if (!itemChosen())
        return;
    if (tab == ResultTab) {
        loadResults();
        return;
    }
    StringGrid* g = grid();
    std::vector<imd060::VisitRow>& list = rows();
    // Vector and grid are emptied together before the query, so no old row can be taken for a new
    // visit.
    list.clear();
    kit::SizeListGrid(g, VsPkgnme, QStringLiteral("묶음명("), 0);
    kit::BusyCursor busy;
    // The add tab lists the visits that lack the item, the delete tab those that have it. A visit
    // therefore drops out of its list once the change is made.
    list = imd060::LoadItemVisits(filter(), ui->ed_code->text().trimmed(),
                                  g == grid1_ ? imd060::ItemList::Without : imd060::ItemList::With);
    // Sizes the grid for the visits found and puts their number in the heading; with none, nothing
    // is filled in.
    if (kit::NoneListed(ui->StatusBar1, !kit::SizeListGrid(g, VsPkgnme, QStringLiteral("묶음명("), int(list.size())))) {
        busy.release();
        return;
    }
    QList<int> centred;
    for (int c = VsNumber; c <= VsInsuno; ++c)
        centred << c;
    // The lambda names its return type so that it hands out a reference; with a deduced type each
    // row's cells would be copied.
    kit::FillListRows(g, int(list.size()), [&list](int i) -> const QStringList& { return list[i].cells; },
                      kit::ColumnAlignment(centred, Qt::AlignCenter));
}

// Runs the main button for the current tab. Results and single items have their own methods, and
// the package tab only reloads. What follows adds the chosen item to the marked visits or removes
// it from them.
void TIMD060F1::bbt_insertClick()
{
    const int tab = ui->PageControl1->currentIndex();
    if (tab == ResultTab) {
        saveResults();
        return;
    }
    if (tab == ItemTab) {
        deleteItemRows();
        return;
    }
    if (tab == PackageTab) {
        bbt_SelectClick();
        return;
    }
    const bool adding = tab == AddTab;
    if (!itemChosen())
        return;
    // Only deleting asks first, since the data cannot be brought back.
    if (!adding && !qvs::askWarning(this, QStringLiteral("자료가 영구히 삭제됩니다.")))
        return;
    const QString today = qvs::today().toString(QStringLiteral("yyyyMMdd"));
    // The item is worked out once, before the loop, so all marked visits get the same one.
    const imd060::ChosenItem item = imd060::ItemOfYear(ui->ed_code->text().trimmed(), ui->pn_code->text(),
                                                       ui->pn_rsltyp->text(), kit::ComboCode(ui->cbx_knd2), today);
    StringGrid* g = grid();
    std::vector<imd060::VisitRow>& list = rows();
    const int total = int(list.size());
    std::vector<VisitKey> paid;
    kit::BusyCursor busy;
    // Both limits are checked, so that list[r - 1] and the grid row exist.
    for (int r = 1; r <= total && r < g->rowCount(); ++r) {
        if (!kit::IsMarked(g, VsMark, r))
            continue;
        const imd060::ListedVisit& v = list[r - 1].visit;
        imd060::ChangeOutcome out;
        // A failed write is told with the examinee's name and ends the run before the reload.
        // Visits handled earlier in the loop have already been through their own write.
        if (!kit::WriteOrTell(this,
                              (adding ? QStringLiteral("ERROR : 자료가 등록되지 않았습니다.")
                                      : QStringLiteral("ERROR : 자료가 삭제되지 않았습니다.")) +
                                  QStringLiteral(" - ") + v.PATNME,
                              [&] { out = adding ? imd060::AddItem(v, item, today) : imd060::RemoveItem(v, item, today); }))
            return;
        // A paid visit is skipped, not fatal. Its key is copied because v refers into the list
        // that the reload replaces.
        if (out.result == imd060::VisitChange::Paid) {
            g->setCells(VsRemark, r, out.message);
            paid.push_back(v.key);
            continue;
        }
        // These two outcomes stop the whole run, unlike a paid visit. The busy cursor is released
        // before the message waits for an answer.
        if (out.result == imd060::VisitChange::BadAmount || out.result == imd060::VisitChange::Gone) {
            busy.release();
            qvs::showMessage(this, out.message);
            return;
        }
        // The status line names the visit only if its item was really touched.
        if (out.itemTouched)
            ui->StatusBar1->showMessage(QStringLiteral("%1 ==> %2 : %3(%4)%5 %6 자료가 %7 되었습니다. - IMEXAMMT")
                                            .arg(total)
                                            .arg(r)
                                            .arg(v.PATNME, v.key.PATNUM, item.EXMCOD, item.name,
                                                 adding ? QStringLiteral("추가") : QStringLiteral("삭제")));
    }
    busy.release();
    // The list drops the visits changed; a paid visit keeps its remark.
    bbt_SelectClick();
    // Remarks are put back by key, because the reload moves the rows. If rows 3, 5 and 8 were
    // marked and 5 was paid, 3 and 8 leave the list and the paid visit moves up to row 4.
    for (int r = 1; r <= int(list.size()) && r < g->rowCount(); ++r)
        if (std::find(paid.begin(), paid.end(), list[r - 1].visit.key.visit()) != paid.end())
            g->setCells(VsRemark, r, QString::fromUtf8(imd060::kPaidRemark));
}

// Joins date range, filters, workplace, kind of list and item name. A filter left on its first
// entry adds just a space.
QString TIMD060F1::ExcelTitle() const
{
    QString title = ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u'~' +
                    ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u' ';
    for (const QComboBox* c : {ui->cbx_sbk, ui->cbx_typ, ui->cbx_knd, ui->cbx_seq})
        title += (c->currentIndex() > 0 ? c->currentText() : QString()) + u' ';
    const int tab = ui->PageControl1->currentIndex();
    return title + ui->pn_cst->text() + u' ' +
           (tab == AddTab      ? QStringLiteral("검사항목일괄추가현황 - ")
            : tab == ResultTab ? QStringLiteral("검사결과일괄등록현황 - ")
                               : QStringLiteral("검사항목일괄삭제현황 - ")) +
           ui->pn_code->text();
}

// Returns false for an empty list, recognised by the missing date in the current or first row.
// Results have a writer of their own.
bool TIMD060F1::WriteWorkbook(const QString& fileName) const
{
    const StringGrid* g = grid();
    if (g->cells(VsOrddat, std::max(g->currentRow(), 1)).isEmpty())
        return false;
    if (ui->PageControl1->currentIndex() == ResultTab)
        return WriteResultWorkbook(fileName);
    // The resident numbers are masked before the list reaches the writer, so the workbook does not
    // show them in full.
    return WriteListWorkbook(WithResidentsMasked(kit::GridExcelList(g, VsRemark), {VsResno}),
                             ListSheet{.title = ExcelTitle()}, fileName);
}

// The tabs after the result tab have no export. The list is tested here as well, so that an empty
// one is reported before the export begins.
void TIMD060F1::bbt_excelClick()
{
    if (ui->PageControl1->currentIndex() > ResultTab)
        return;
    const StringGrid* g = grid();
    if (g->cells(VsOrddat, std::max(g->currentRow(), 1)).isEmpty())
        return kit::NothingToExport(this);
    ExportWorkbook(this, [this](const QString& fileName) { return WriteWorkbook(fileName); });
}
