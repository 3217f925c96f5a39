/*
 * Shows the visits of a date range on four tabbed pages: a status list, a list by specimen number,
 * an insurance list, and workplace counts with the examinees behind the chosen count. A load
 * gathers the controls into one filter, passes it to an imd020 loader, keeps the returned lines in
 * a member and writes them to that page's grid. Grid row r stands for line r - 1, so lines and
 * rows have to change together. Comparison, eligibility lookup, insurance saving and order
 * hand-over work on the current line of the status list. Excel export reads the grids as they
 * stand.
 */
#include "screens/reception/TIMD020F1.h"
#include "platform/core/Today.h"
#include "ui_TIMD020F1.h"

#include "app/common/Utilities.h"
#include "app/excel/ExcelExport.h"
#include "app/excel/ListExport.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/ListStatus.h"
#include "app/kit/SaveOrTell.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListGrid.h"
#include "app/kit/Radios.h"
#include "app/kit/Search.h"
#include "app/link/Eligibility.h"
#include "app/link/HospitalLink.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Format.h"
#include "platform/db/Errors.h"
#include "platform/grid/StringGrid.h"
#include "screens/reception/Reception.h"

#include <QButtonGroup>
#include <algorithm>
#include <utility>
#include <QKeySequence>
#include <QShortcut>
#include <QTime>
#include <QVBoxLayout>

namespace {

// Constructed at program start, which enters the factory under its key. The screen itself is built
// only when the factory is called.
const qvs::ScreenRegistrar imd020Registration("IMD020F1", [](QWidget* parent) -> QWidget* {
    return new TIMD020F1(parent);
});

// Headers, widths and the column enum are matched by position, so a column is inserted in all
// three at the same place. For example, index 15 is the package name here and 200 in the widths.
// The "(0)" is the list's count, rewritten with each load.
const QStringList kImd020Status = {
    "순번",     "검진일자", "수진번호", "수진자명", "주민등록번호", "성별",       "연령",     "보험증번호",
    "보험구분", "상태",     "사원번호", "검진형태", "검진종류",     "검진차수",   "부인과",   "묶음명(0)",
    "사업장명", "부서명",   "수납금액", "미납금액", "묶음금액",     "사업장금액", "공단금액", "개인추가",
    "사업장추가", "공단청구", "사업장청구", "판정일자", "마감일자", "근속년수"};
const QList<int> kImd020StatusWidths = {34, 70, 58, 60, 100, 34, 34, 80, 58, 48, 60, 58, 58, 58, 44,
                                        200, 150, 90, 70, 70, 70, 70, 70, 60, 70, 70, 70, 70, 70, 64};
const QStringList kImd020Specimen = {"순번",     "검진일자", "수진번호", "수진자명", "성별",     "연령",     "검체번호",
                                     "묶음명(0)", "사업장명", "비고",     "상하구분", "검진형태", "검진종류", "검진차수"};
const QList<int> kImd020SpecimenWidths = {34, 70, 58, 60, 34, 34, 90, 250, 150, 90, 58, 58, 58, 58};
const QStringList kImd020Insurance = {"순번",     "검진일자", "수진번호", "수진자명", "성별",     "연령",
                                      "보험증번호", "보험구분", "묶음명(0)", "사업장명", "사업장청구", "공단청구",
                                      "상태",     "상하구분", "검진형태", "검진종류", "검진차수"};
const QList<int> kImd020InsuranceWidths = {34, 70, 58, 60, 34, 34, 80, 58, 220, 260, 70, 70, 48, 58, 58, 58, 58};
const QStringList kImd020Counts = {"순번", "검진일자", "사업장명(0)", "유해인자", "인원수"};
const QStringList kImd020Examinees = {"순번", "검진일자", "수진번호", "수진자명", "성별", "연령", "부서명(0)"};
const QStringList kImd020Compare = {"순번", "검사항목(0)", "사업장금액", "공단금액"};

// Starts with two rows, the header and one blank row, so an empty list still has a row 1 that can
// be read. cols may exceed the number of headers; the specimen grid uses this for its mark column.
StringGrid* imd020Grid(QWidget* holder, const char* name, const QStringList& headers, const QList<int>& widths,
                       int cols)
{
    auto* g = new StringGrid(cols, 2, holder);
    g->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(g);
    kit::PrepareListGrid(g, headers, widths, cols);
    return g;
}

// Both ends are included: 2 to 5 gives 2, 3, 4, 5. A from above to gives an empty list.
QList<int> imd020Range(int from, int to)
{
    QList<int> cols;
    for (int c = from; c <= to; ++c)
        cols << c;
    return cols;
}

// "A" becomes "D", and anything else, an empty text included, becomes "A".
QString imd020Toggle(const QString& d) { return d == QLatin1String("A") ? QStringLiteral("D") : QStringLiteral("A"); }

// True when no row is current (-1), when the header row 0 is, or when the cell holds only spaces.
// Callers use it to tell the blank row of an empty list from a real line.
bool imd020Blank(const StringGrid* g, int col = 0)
{
    const int row = g->currentRow();
    return row < 1 || g->cells(col, row).trimmed().isEmpty();
}

}  // namespace

// Builds the six grids, then connects the controls. Database work waits for the first show, so
// constructing the screen runs no query.
TIMD020F1::TIMD020F1(QWidget* parent) : QWidget(parent), ui(new Ui::TIMD020F1)
{
    ui->setupUi(this);
    // The screen frees itself when closed, so whoever opened it must not keep a plain pointer past
    // that point.
    setAttribute(Qt::WA_DeleteOnClose);
    grid1_ = imd020Grid(ui->gridHolder1, "AdvStringGrid1", kImd020Status, kImd020StatusWidths, StatusColumns);
    grid2_ = imd020Grid(ui->gridHolder2, "AdvStringGrid2", kImd020Specimen, kImd020SpecimenWidths, SpecimenColumns);
    grid3_ = imd020Grid(ui->gridHolder3, "AdvStringGrid3", kImd020Insurance, kImd020InsuranceWidths,
                        InsuranceColumns);
    grid4_ = imd020Grid(ui->gridHolder4, "AdvStringGrid4", kImd020Compare, {34, 160, 70, 70}, CompareColumns);
    grid5_ = imd020Grid(ui->gridHolder5, "AdvStringGrid5", kImd020Counts, {34, 70, 170, 150, 60}, CountColumns);
    grid6_ = imd020Grid(ui->gridHolder6, "AdvStringGrid6", kImd020Examinees, {34, 70, 58, 60, 34, 34, 140},
                        ExamineeColumns);
    // The delegate is given the column SpMark, which holds text only after listSpecimens has
    // filled it.
    grid2_->setItemDelegate(new kit::MarkDelegate(grid2_, SpMark, QMargins(3, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop));

    status_ = kit::NumberedRadios(ui->rg_status, 0);
    daytim_ = kit::NumberedRadios(ui->rg_daytim, 0);
    instyp_ = kit::NumberedRadios(ui->rg_instyp, 0);
    instp1_ = kit::NumberedRadios(ui->rg_instp1, 0);
    // instp1_ is left out because it is input for saving the insurance class, not a filter.
    // idClicked comes from user clicks alone, so checking a button in code does not start a load.
    for (QButtonGroup* g : {status_, daytim_, instyp_})
        connect(g, &QButtonGroup::idClicked, this, [this] { bbt_SelectClick(); });

    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    kit::UpperCaseAsTyped({ui->ed_cst});
    kit::SelectAllOnClick(this, {ui->ed_cst, ui->ed_insuno});
    // Editing the code clears the workplace name, so a name from an earlier pick cannot stand
    // beside a different code.
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TIMD020F1::bbt_cstClick);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TIMD020F1::bbt_cstClick);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMD020F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_excel, &QPushButton::clicked, this, &TIMD020F1::bbt_excelClick);
    connect(ui->bbt_compar, &QPushButton::clicked, this, &TIMD020F1::bbt_comparClick);
    connect(ui->bbt_search, &QPushButton::clicked, this, &TIMD020F1::bbt_searchClick);
    connect(ui->bbt_insave, &QPushButton::clicked, this, &TIMD020F1::bbt_insaveClick);
    connect(ui->bbt_conver, &QPushButton::clicked, this, &TIMD020F1::bbt_converClick);
    connect(ui->bbt_pasave, &QPushButton::clicked, this, &TIMD020F1::bbt_pasaveClick);
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    // Limits F2 to this screen and its child widgets, so that it does not fire while the focus is
    // in another screen of the same window.
    f2->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f2, &QShortcut::activated, this, &TIMD020F1::bbt_comparClick);
    kit::OnDoubleClick(this, ui->Panel1, [this] { ui->ed_daytim->setVisible(!ui->ed_daytim->isVisible()); });
    kit::OnDoubleClick(this, ui->Panel2, [this] { Panel2DblClick(); });

    // tab is the number in the grid's name, not the page index: grid5_ passes 5 although its page
    // is index 3. Clicks on row 0 go to headerClick with that number; other rows run click, which
    // may be empty and is therefore tested first.
    const auto wire = [this](StringGrid* g, int tab, std::function<void()> click, bool search) {
        kit::GridMouse m;
        m.click = [this, tab, click](int row, int col) {
            if (row == 0)
                headerClick(tab, col);
            else if (click)
                click();
        };
        if (search)
            m.press = [this, g](int button, int, int, int) {
                if (button == Qt::RightButton)
                    findExaminee(g);
            };
        kit::WireGridMouse(this, g, m);
    };
    wire(grid1_, 1, [this] { AdvStringGrid1Click(); }, true);
    wire(grid3_, 3, {}, true);
    wire(grid5_, 5, [this] { AdvStringGrid5Click(); }, false);
    wire(grid6_, 6, {}, false);

    // The connection comes first because LoadCombos and the later lists depend on it.
    // ShowTabControls is called directly since setCurrentIndex(0) emits no signal when page 0 is
    // already current.
    kit::OnFirstShow(this, [this] {
        his::Connect();
        for (StringGrid* g : {grid1_, grid2_, grid3_, grid4_, grid5_, grid6_})
            ClearGrid(g);
        LoadCombos();
        ui->PageControl1->setCurrentIndex(0);
        ShowTabControls();  // the opening runs no list
        ui->dtp_FromDate->setDate(qvs::today());
        ui->dtp_ToDate->setDate(qvs::today());
        ui->ed_cst->setFocus();
        ui->ed_cst->selectAll();
    });
}

TIMD020F1::~TIMD020F1() = default;

void TIMD020F1::LoadCombos()
{
    kit::FillCodeFilters({{ui->cbx_sbk, "SBK"}, {ui->cbx_typ, "TYP"}, {ui->cbx_knd, "KND"}, {ui->cbx_seq, "SEQ"}},
                         kit::NoCodes::Keep);
}

// The radio ids index the two text lists, and value() returns an empty text for an id outside
// them, such as -1 when nothing is checked. Empty fields stand for no restriction. The list
// methods then clear or replace the fields that do not suit their page.
imd020::ListFilter TIMD020F1::filter() const
{
    static const QStringList kStatus = {"", "A", "B", "D"}, kHalf = {"", "AM", "PM"};
    imd020::ListFilter f;
    f.from = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd"));
    f.to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"));
    f.EXMSBK = kit::ComboCode(ui->cbx_sbk);
    f.EXMTYP = kit::ComboCode(ui->cbx_typ);
    f.EXMKND = kit::ComboCode(ui->cbx_knd);
    f.EXMSEQ = kit::ComboCode(ui->cbx_seq);
    f.CUSTCD = ui->ed_cst->text().trimmed();
    f.STATUS = kStatus.value(status_->checkedId());
    f.halfDay = kHalf.value(daytim_->checkedId());
    // The time counts only together with a half day. The field's text gets seconds appended, so
    // "1230" becomes "123000".
    if (!f.halfDay.isEmpty())
        f.ORDTIM = ui->ed_daytim->text().trimmed() + QStringLiteral("00");
    if (ui->cbx_paptp2->isChecked())
        f.PAPTP2 = QStringLiteral("2");
    // The status, specimen and insurance lists share this sort key and direction. Sorting one of
    // them by its header therefore also decides the order in which the others are next loaded.
    f.sortKey = sortyp_;
    f.sortDirection = sortp2_;
    return f;
}

void TIMD020F1::noRows() { ui->StatusBar1->showMessage(QStringLiteral("등록된 자료가 없습니다.")); }

void TIMD020F1::counted(int n)
{
    ui->StatusBar1->showMessage(QString::number(n) + QStringLiteral("건의 자료가 조회 되었습니다."));
}

// Lists only the page in front; the other pages keep their rows. Index 3 falls under default.
void TIMD020F1::bbt_SelectClick()
{
    switch (ui->PageControl1->currentIndex()) {
    case 0:
        listStatus();
        break;
    case 1:
        listSpecimens();
        break;
    case 2:
        listInsurance();
        break;
    default:
        listCounts();
        break;
    }
}

// lines1_ is emptied before the query, and a failed load sizes the grid to zero as well, so old
// rows never stand without lines behind them. The exception then travels on to the caller.
void TIMD020F1::listStatus()
{
    // The last list is freed with the grid's texts, which share its own, once the new one shows.
    std::vector<imd020::VisitLine> last = std::exchange(lines1_, {});
    grid1_->setCells(StPkgnme, 0, QStringLiteral("묶음명(0)"));
    kit::BusyCursor busy;
    try {
        lines1_ = imd020::LoadStatusList(filter());
    } catch (...) {
        kit::SizeListGrid(grid1_, StPkgnme, QStringLiteral("묶음명("), 0);
        throw;
    }
    // The last list's rows are written over.
    if (!kit::RelistGrid(grid1_, StPkgnme, QStringLiteral("묶음명("), int(lines1_.size()))) {
        // Restores the normal pointer before the message is shown; the destructor would do so only
        // on return.
        busy.release();
        noRows();
        return;
    }
    // last is handed over here so that the old texts live until the new ones have replaced them in
    // the grid. Amounts go right, while numbers, codes and dates are centred. Columns in none of
    // the ranges, such as the package name, keep the default alignment.
    kit::TakeListLines(grid1_, lines1_, &imd020::VisitLine::cells, std::move(last),
                       kit::ColumnAlignment(imd020Range(StPaid, StCadamt), Qt::AlignRight,
                                            kit::ColumnAlignment(imd020Range(StNumber, StSeq) +
                                                                     imd020Range(StUrqdat, StYears),
                                                                 Qt::AlignCenter)));
    busy.release();
    counted(int(lines1_.size()));
}

void TIMD020F1::listSpecimens()
{
    std::vector<imd020::VisitLine> last = std::exchange(lines2_, {});
    grid2_->setCells(SpPkgnme, 0, QStringLiteral("묶음명(0)"));
    kit::BusyCursor busy;
    imd020::ListFilter f = filter();
    // The tick box for this field is shown on the first page only, so a tick left there must not
    // narrow the specimen list.
    f.PAPTP2.clear();
    try {
        lines2_ = imd020::LoadSpecimenList(f);
    } catch (...) {
        kit::SizeListGrid(grid2_, SpPkgnme, QStringLiteral("묶음명("), 0);
        throw;
    }
    // The last list's rows are written over.
    if (!kit::RelistGrid(grid2_, SpPkgnme, QStringLiteral("묶음명("), int(lines2_.size()))) {
        busy.release();
        noRows();
        return;
    }
    // The mark of a repeated specimen number rides in its line's cells, which
    // grow to the grid's columns at once.
    const QString mark = QStringLiteral("◀");
    // Done before TakeListLines, which takes the cells from here. Lines without a repeat get an
    // empty text, so a mark cannot remain from the earlier list whose rows are being reused.
    for (imd020::VisitLine& l : lines2_) {
        if (l.cells.size() <= SpMark)
            l.cells.resize(SpMark + 1);
        l.cells[SpMark] = l.duplicate ? mark : QString();
    }
    kit::TakeListLines(grid2_, lines2_, &imd020::VisitLine::cells, std::move(last),
                       kit::ColumnAlignment(imd020Range(SpNumber, SpSpcno1) + imd020Range(SpSbk, SpSeq),
                                            Qt::AlignCenter));
    busy.release();
    counted(int(lines2_.size()));
}

void TIMD020F1::listInsurance()
{
    std::vector<imd020::VisitLine> last = std::exchange(lines3_, {});
    grid3_->setCells(InPkgnme, 0, QStringLiteral("묶음명(0)"));
    kit::BusyCursor busy;
    imd020::ListFilter f = filter();
    // Id 0 leaves the insurance class unrestricted; any higher id is sent as its own number, so id
    // 2 filters on "2".
    if (instyp_->checkedId() > 0)
        f.INSTP1 = QString::number(instyp_->checkedId());
    try {
        lines3_ = imd020::LoadInsuranceList(f);
    } catch (...) {
        kit::SizeListGrid(grid3_, InPkgnme, QStringLiteral("묶음명("), 0);
        throw;
    }
    // The last list's rows are written over.
    if (!kit::RelistGrid(grid3_, InPkgnme, QStringLiteral("묶음명("), int(lines3_.size()))) {
        busy.release();
        noRows();
        return;
    }
    kit::TakeListLines(grid3_, lines3_, &imd020::VisitLine::cells, std::move(last),
                       kit::ColumnAlignment(imd020Range(InNumber, InInstyp) + imd020Range(InCrqdat, InSeq),
                                            Qt::AlignCenter));
    busy.release();
    counted(int(lines3_.size()));
}

// Loads the counts and then the examinees of the current count row. grid6_ is emptied first,
// because its rows belong to a count that is about to be replaced.
void TIMD020F1::listCounts()
{
    // The last counts are freed with the grid's texts, which share their own, once the new ones show.
    std::vector<imd020::CountLine> last = std::exchange(counts_, {});
    grid5_->setCells(CnCustnm, 0, QStringLiteral("사업장명(0)"));
    kit::SizeListGrid(grid6_, ExDeptnm, QStringLiteral("부서명("), 0);
    kit::BusyCursor busy;
    imd020::ListFilter f = filter();
    // The status radios are hidden on this page, so a status chosen on another page is left out of
    // the counts.
    f.STATUS.clear();
    f.sortKey = sortp3_;
    f.sortDirection = sortp4_;
    try {
        counts_ = imd020::LoadPackageCounts(f);
    } catch (...) {
        kit::SizeListGrid(grid5_, CnCustnm, QStringLiteral("사업장명("), 0);
        throw;
    }
    // The last list's rows are written over, in one pass, numbered there.
    if (!kit::RelistGrid(grid5_, CnCustnm, QStringLiteral("사업장명("), int(counts_.size()))) {
        busy.release();
        noRows();
        return;
    }
    // The explicit return type keeps the lambda handing out references; without it each row's
    // string list would be returned as a copy.
    kit::FillListRows(grid5_, int(counts_.size()),
                      [this](int i) -> const QStringList& { return counts_[size_t(i)].cells; },
                      kit::ColumnAlignment({CnCount}, Qt::AlignRight | Qt::AlignVCenter,
                                           kit::ColumnAlignment({CnNumber, CnOrddat}, Qt::AlignCenter)));
    // The examinee list needs a current count row, so the first is chosen when none is. An
    // existing position is kept.
    if (grid5_->currentRow() < 1)
        grid5_->setCurrentCell(1, 0);
    busy.release();
    counted(int(counts_.size()));
    AdvStringGrid5Click();
}

// Runs on a click and at the end of listCounts. The list is emptied before the row is checked, so
// a blank row leaves no examinees of the previous count on display.
void TIMD020F1::AdvStringGrid5Click()
{
    kit::SizeListGrid(grid6_, ExDeptnm, QStringLiteral("부서명("), 0);
    const int row = grid5_->currentRow();
    if (imd020Blank(grid5_) || row > int(counts_.size()))
        return;
    kit::BusyCursor busy;
    imd020::ListFilter f = filter();
    f.sortKey = sortp5_;
    f.sortDirection = sortp6_;
    // Row 1 is the header's successor and maps to index 0, so row 3 reads counts_[2]. The guard
    // above keeps the index within the vector.
    const std::vector<QStringList> rows =
        imd020::LoadPackageExaminees(f, counts_[row - 1].CUSTCD, counts_[row - 1].PKGCOD);
    if (!kit::SizeListGrid(grid6_, ExDeptnm, QStringLiteral("부서명("), int(rows.size())))
        return;
    for (int i = 0; i < int(rows.size()); ++i) {
        QStringList cells = rows[i];
        // The running number is set here from the loop index, so the first row shows 1. The cell
        // must already exist in the loaded row.
        cells[ExNumber] = QString::number(i + 1);
        grid6_->setRow(i + 1, cells);
    }
    kit::AlignColumns(grid6_, imd020Range(ExNumber, ExAge), Qt::AlignCenter);
}

// Turns a header click into a sort key and a direction, then reloads. With "A" set, a click on the
// name header of the status list gives key "PNM" and direction "D"; a second click gives "A"
// again. The counts and the examinees each have their own pair of sort members.
void TIMD020F1::headerClick(int tab, int col)
{
    struct Key {
        int col;
        const char* key;
    };
    // Returns an empty text for a column that has no sort key.
    const auto keyOf = [col](std::initializer_list<Key> keys) -> QString {
        for (const Key& k : keys)
            if (k.col == col)
                return QString::fromLatin1(k.key);
        return {};
    };
    QString key;
    switch (tab) {
    case 1:
        key = keyOf({{StOrddat, "ORD"}, {StPatnum, "PNO"}, {StPatnme, "PNM"}, {StInstyp, "INT"}});
        if (!key.isEmpty())
            sortyp_ = key;
        sortp2_ = imd020Toggle(sortp2_);
        if (!key.isEmpty())
            listStatus();
        break;
    case 3:
        key = keyOf({{InOrddat, "ORD"}, {InPatnum, "PNO"}, {InPatnme, "PNM"}, {InInstyp, "INT"}});
        if (!key.isEmpty()) {
            sortyp_ = key;
            sortp2_ = imd020Toggle(sortp2_);
        }
        listInsurance();
        break;
    case 5:
        key = keyOf({{CnOrddat, "ORD"}, {CnCustnm, "CST"}});
        if (!key.isEmpty())
            sortp3_ = key;
        sortp4_ = imd020Toggle(sortp4_);
        if (!key.isEmpty())
            listCounts();
        break;
    default:
        key = keyOf({{ExOrddat, "ORD"}, {ExPatnum, "PNO"}, {ExPatnme, "PNM"}, {ExDeptnm, "DPT"}});
        if (!key.isEmpty())
            sortp5_ = key;
        sortp6_ = imd020Toggle(sortp6_);
        if (!key.isEmpty())
            AdvStringGrid5Click();
        break;
    }
}

// Looks only through the rows already listed and runs no query. It serves the status and insurance
// grids with the one column StPatnum, since both header lists place the visit number third; that
// has to stay so.
void TIMD020F1::findExaminee(StringGrid* grid)
{
    const std::optional<kit::Pick> pick = kit::SearchExaminee(QString());
    if (!pick || pick->code.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자정보가 없습니다."));
        return;
    }
    // When the number is not in the grid, the current row stays where it is. A missing current
    // column (-1) is replaced by 0, as a cell needs a valid column.
    const int row = grid->findRow(StPatnum, pick->code);
    if (row >= 1)
        grid->setCurrentCell(row, grid->currentColumn() < 0 ? 0 : grid->currentColumn());
}

// Loads a page when it is opened with an empty grid. A page that already has rows keeps them even
// if the filters have changed since, until it is listed again.
void TIMD020F1::PageControl1Change()
{
    ShowTabControls();
    const int tab = ui->PageControl1->currentIndex();
    const StringGrid* grids[] = {grid1_, grid2_, grid3_, grid5_};
    // The clamp turns -1, the index of a tab widget without a current page, into 0. The max avoids
    // row 0, whose header text would make an empty list look filled.
    const StringGrid* g = grids[std::clamp(tab, 0, 3)];
    if (isVisible() && g->cells(1, std::max(g->currentRow(), 1)).isEmpty())
        bbt_SelectClick();
}

// Starts from a fixed state and then adjusts it by page, so the result does not depend on the page
// left before. The insurance editing controls are hidden on each change and come back only through
// Panel2DblClick.
void TIMD020F1::ShowTabControls()
{
    for (QWidget* w : {static_cast<QWidget*>(ui->Panel21), static_cast<QWidget*>(ui->ed_insuno),
                       static_cast<QWidget*>(ui->bbt_insave), static_cast<QWidget*>(ui->bbt_conver)})
        w->hide();
    ui->rg_status->show();
    const int tab = ui->PageControl1->currentIndex();
    ui->cbx_paptp2->setVisible(tab == 0);
    ui->cbx_exmknd->setVisible(tab == 0);
    ui->rg_daytim->setVisible(tab == 0 || tab == 1);
    ui->rg_instyp->setVisible(tab == 2);
    if (tab == 3)
        ui->rg_status->hide();
    // The comparison panel belongs to a line of the status list, so it does not stay open over
    // another page.
    if (tab != 0)
        ui->pn_viwtyp->hide();
}

void TIMD020F1::bbt_cstClick()
{
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

// Null when the grid is blank or the row lies beyond the loaded lines. The pointer leads into
// lines1_, so it must not be used after listStatus has replaced that vector.
const imd020::VisitLine* TIMD020F1::currentLine() const
{
    const int row = grid1_->currentRow();
    if (imd020Blank(grid1_) || row > int(lines1_.size()))
        return nullptr;
    return &lines1_[row - 1];
}

void TIMD020F1::AdvStringGrid1Click()
{
    // The stored class counts from 1 and the button ids from 0, so "2" checks button 1. An empty
    // or unknown class finds no button and leaves the choice unchanged.
    if (const imd020::VisitLine* l = currentLine())
        if (QAbstractButton* b = instp1_->button(l->INSTP1.toInt() - 1))
            b->setChecked(true);
}

void TIMD020F1::Panel2DblClick()
{
    if (ui->PageControl1->currentIndex() != 0)
        return;
    // One button's visibility stands for the whole group, so all the widgets listed below have to
    // be switched together.
    const bool show = !ui->bbt_conver->isVisible();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Panel21, ui->ed_insuno, ui->rg_instp1, ui->bbt_search,
                                                      ui->bbt_insave, ui->bbt_conver, ui->bbt_pasave, ui->cbx_blotyp,
                                                      ui->lb_blotyp})
        w->setVisible(show);
}

void TIMD020F1::bbt_searchClick()
{
    const imd020::VisitLine* l = currentLine();
    if (!l)
        return;
    kit::BusyCursor busy;
    // The resident number is sent without its hyphen and the name without surrounding spaces. The
    // answer only fills the edit field; nothing is stored until bbt_insaveClick runs.
    const elig::Answer a = elig::lookUp(elig::requestFor(l->RESNO.trimmed().remove(QLatin1Char('-')), l->PATNME.trimmed()));
    busy.release();
    if (!a.ok) {
        qvs::showMessage(this, elig::kSendError);
        return;
    }
    ui->ed_insuno->setText(a.number);
}

void TIMD020F1::bbt_insaveClick()
{
    const int row = grid1_->currentRow();
    const imd020::VisitLine* l = currentLine();
    if (!l)
        return;
    const QString number = ui->ed_insuno->text().trimmed();
    // Reverses the mapping in AdvStringGrid1Click: button 1 gives "2". With no button checked the
    // id is -1, which is raised to 0 and gives "1".
    const QString cls = QString::number(std::max(instp1_->checkedId(), 0) + 1);
    if (!kit::WriteOrTell(this, QString(), [&] { imd020::SaveInsurance(l->key, l->RESNO, number, cls); }))
        return;
    // The line and the grid change only after the write has succeeded, so a failed save leaves the
    // old number on display.
    lines1_[row - 1].INSUNO = number;
    lines1_[row - 1].INSTP1 = cls;
    grid1_->setCells(StInsuno, row, number);
}

void TIMD020F1::bbt_converClick()
{
    const int total = grid1_->rowCount() - 1;
    ui->ProgressBar1->setRange(0, std::max(total, 0));
    ui->ProgressBar1->setValue(0);
    ui->pn_progrs->show();
    kit::WriteOrTell(this, QString(), [&] {
        // The callback index i counts from 0 in lines1_, while rows and progress count from 1.
        // With 20 rows, i = 4 writes row 5 and reports "20 ==> 5".
        imd020::CopyInsuranceNumbers(lines1_, [&](int i) {
            const imd020::VisitLine& l = lines1_[i];
            grid1_->setCells(StInsuno, i + 1, l.INSUNO);
            ui->ProgressBar1->setValue(i + 1);
            ui->StatusBar1->showMessage(QStringLiteral("%1 ==> %2 : %3 %4님의 자료가 처리 되었습니다.")
                                            .arg(total)
                                            .arg(i + 1)
                                            .arg(l.key.PATNUM, l.PATNME));
        });
    });
    ui->pn_progrs->hide();
}

void TIMD020F1::bbt_pasaveClick()
{
    const imd020::VisitLine* l = currentLine();
    if (!l)
        return;
    rcpt::HandOverOutcome h;
    // There are two ways to fail. WriteOrTell deals with a failed write and ends the method,
    // whereas a call that completes may still return a text in h.error, shown below. h is declared
    // outside the lambda so that it outlives it.
    if (!kit::WriteOrTell(this, QStringLiteral("ERROR : 자료가 등록되지 않았습니다. - OSBQUE01"), [&] {
            h = rcpt::HandOverOrders({.key = l->key,
                                      .PATNME = l->PATNME.trimmed(),
                                      .RESNO = l->RESNO.trimmed().remove(QLatin1Char('-')),
                                      .skipBloodType = ui->cbx_blotyp->isChecked(),
                                      .today = qvs::today().toString(QStringLiteral("yyyyMMdd")),
                                      .now = qvs::now().time().toString(QStringLiteral("HH:mm"))});
        }))
        return;
    if (!h.error.isEmpty())
        qvs::showMessage(this, h.error);
}

// Opens the comparison for the current line, or closes it when it is already open. The labels are
// reset before any check, so values of an earlier visit do not remain if the method returns early.
void TIMD020F1::bbt_comparClick()
{
    ui->pn_exmam1->setText(QStringLiteral("0"));
    ui->pn_insam1->setText(QStringLiteral("0"));
    for (QLabel* p : {ui->pn_patno1, ui->pn_patnm1, ui->pn_sextp1, ui->pn_agetp1, ui->pn_custp1})
        p->clear();
    const int row = grid1_->currentRow();
    const imd020::VisitLine* l = currentLine();
    if (!l || ui->PageControl1->currentIndex() != 0)
        return;
    if (ui->pn_viwtyp->isVisible()) {
        ui->pn_viwtyp->hide();
        return;
    }
    ui->pn_viwtyp->setGeometry(600, 67, 354, 473);
    ui->pn_viwtyp->show();
    // The panel is placed at fixed coordinates over its sibling widgets, so it has to be raised to
    // be seen.
    ui->pn_viwtyp->raise();
    kit::BusyCursor busy;
    const imd020::Comparison c = imd020::LoadComparison(l->key, l->CUSTCD, l->CUSTYP, l->EXAMYY);
    if (kit::SizeListGrid(grid4_, CpExmnme, QStringLiteral("검사항목("), int(c.items.size()))) {
        for (int i = 0; i < int(c.items.size()); ++i)
            grid4_->setRow(i + 1, {QString::number(i + 1), c.items[i].EXMNME, c.items[i].workplaceAmount,
                                   c.items[i].insuranceAmount});
        kit::AlignColumns(grid4_, {CpNumber}, Qt::AlignCenter);
        kit::AlignColumns(grid4_, {CpExmamt, CpInsamt}, Qt::AlignRight | Qt::AlignVCenter);
        ui->pn_patno1->setText(l->key.PATNUM);
        ui->pn_patnm1->setText(l->PATNME);
        // Sex and age are read from the grid row, the other labels from the line; both refer to
        // the same visit because row and line go together.
        ui->pn_sextp1->setText(grid1_->cells(StSex, row));
        ui->pn_agetp1->setText(grid1_->cells(StAge, row));
        ui->pn_custp1->setText(l->CUSTYP);
    } else {
        ClearGrid(grid4_);
    }
    ui->pn_exmam1->setText(fmt::Money(c.totals.workplace));
    ui->pn_insam1->setText(fmt::Money(c.totals.insurance));
}

// Joins the date range, the chosen filters, the workplace name and the page's own heading. A combo
// box at index 0 adds only its separating space.
QString TIMD020F1::ExcelTitle() const
{
    QString title = ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u'~' +
                    ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u' ';
    for (const QComboBox* c : {ui->cbx_sbk, ui->cbx_typ, ui->cbx_knd, ui->cbx_seq})
        title += (c->currentIndex() > 0 ? c->currentText() : QString()) + u' ';
    title += ui->pn_cst->text();
    static const QStringList kStatusText = {"", "- 예약", "- 접수", "- 완료"};
    const QString status = kStatusText.value(status_->checkedId());
    switch (ui->PageControl1->currentIndex()) {
    case 0:
        return title + QStringLiteral(" 예약/접수현황 ") + status;
    case 1:
        return title + QStringLiteral(" 검체번호별 접수현황 ") + status;
    case 2:
        return title + QStringLiteral(" 직역구분현황 ") +
               (instyp_->checkedButton() ? instyp_->checkedButton()->text() : QString());
    default:
        // WriteWorkbook searches for this exact text, spaces included, to title its second part,
        // so both places have to change together.
        return title + QStringLiteral(" 유해인자별 인원현황 ");
    }
}

// Returns false without writing when the page has no rows. The grids and the column counts are
// parallel arrays indexed by page; the specimen page uses SpecimenShown instead of its full column
// count.
bool TIMD020F1::WriteWorkbook(const QString& fileName) const
{
    const int tab = ui->PageControl1->currentIndex();
    const StringGrid* grids[] = {grid1_, grid2_, grid3_, grid5_};
    const int shown[] = {StatusColumns, SpecimenShown, InsuranceColumns, CountColumns};
    const StringGrid* g = grids[std::clamp(tab, 0, 3)];
    if (g->cells(1, std::max(g->currentRow(), 1)).isEmpty())
        return false;
    // The special questionnaire of the current visit in place of the list.
    if (tab == 0 && ui->cbx_exmknd->isChecked()) {
        const int row = g->currentRow();
        if (row < 1 || row > int(lines1_.size()))
            return false;
        return excel::WriteSheet(fileName, imd020::QuestionnaireSheet(lines1_[row - 1]));
    }
    std::vector<ListPart> parts;
    report::RowSource rows = kit::GridExcelList(g, shown[std::clamp(tab, 0, 3)]);
    // Resident numbers are masked in the exported list. Only the status list has such a column, so
    // the other grids pass through unchanged.
    if (g == grid1_)
        rows = WithResidentsMasked(rows, {StResno});
    parts.push_back({rows, ListSheet{.title = ExcelTitle()}});
    // The count page exports two parts: the counts, then the examinees as last listed in grid6_.
    if (tab == 3) {
        QString second = ExcelTitle();
        second.replace(QStringLiteral(" 유해인자별 인원현황 "), QStringLiteral(" 검사그룹별 인원현황 "));
        parts.push_back({kit::GridExcelList(grid6_, ExamineeColumns), ListSheet{.title = second}});
    }
    return WriteListWorkbook(parts, fileName);
}

// The empty check comes before the export starts, so the user is told at once instead of after a
// file name has been settled.
void TIMD020F1::bbt_excelClick()
{
    const int tab = ui->PageControl1->currentIndex();
    const StringGrid* grids[] = {grid1_, grid2_, grid3_, grid5_};
    const StringGrid* g = grids[std::clamp(tab, 0, 3)];
    if (g->cells(1, std::max(g->currentRow(), 1)).isEmpty())
        return kit::NothingToExport(this);
    ExportWorkbook(this, [this](const QString& fileName) { return WriteWorkbook(fileName); });
}
