/*
 * Runs a three-tab screen for one workplace's reservations: a list read from the database, an
 * employee CSV turned into reservations, and a CSV that updates contact details. The list tab
 * queries by the filters at the top, and its marked rows are cancelled or printed. On the file
 * tabs the order is open, check, then insert. The grids carry the state between those steps:
 * hidden columns hold visit keys, factor codes, marks and check results, which the later step
 * reads back as text. The shared buttons look at the current tab index to decide which grid they
 * work on.
 */
#include "screens/reception/TIMD002F1.h"
#include "app/kit/Search.h"
#include "app/kit/Codes.h"
#include "app/kit/BusyCursor.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "ui_TIMD002F1.h"

#include "app/common/ConversionError.h"
#include "app/common/Utilities.h"
#include "app/excel/ListExport.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/kit/RowMarks.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "platform/report/RowSource.h"
#include "records/master/Counters.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/reception/BulkReservation.h"
#include "screens/reception/ReceptionLists.h"
#include "screens/reception/TIMD002F1Print.h"
#include "screens/reception/TIMD010F2Forms.h"

#include <QDate>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QSet>

namespace {

// Constructed during static initialisation. It is given a factory rather than a widget, so no
// screen exists until that function is called with a parent.
const qvs::ScreenRegistrar imd002Registration("IMD002F1",
                                              [](QWidget* parent) -> QWidget* { return new TIMD002F1(parent); });

// The position of a text is its column number, so the order has to follow the Lst constants and
// the cell list built in bbt_SelectClick. Columns past the last text are hidden by imd002Grid.
const QStringList kImd002ListHeader = {
    "순번",     "주민등록번호", "수진번호", "수진자명", "성별",       "연령",       "검진일자",  "상하구분",
    "검진형태", "검진종류",     "검진차수", "간염",     "유해인자(0)", "부서명",     "사원번호",  "보험증번호",
    "참고사항", "사업장부담",   "보험(직장:1/의료:2)", "우편번호", "주소", "전화번호", "휴대전화", "작업공정"};
// Besides the headings, the length of this list (29) decides how many columns of the file LoadFile
// copies. The field indexes used as plain numbers further down follow this order: 2 is the name, 3
// the employee number, 5 the visit date, 6 the kind.
const QStringList kImd002EmpHeader = {
    "주민등록번호", "수진번호",   "사원명",   "사원번호", "보험증번호", "검진일자", "검진종류",
    "간염(대상,비대상)", "유해인자(0)", "유해인자명", "처리결과", "사무직/비사무직", "부서명", "입사일자",
    "직급",         "직책",       "직종",     "참고사항", "사업장부담", "보험(직장:1/의료:2)", "우편번호",
    "주소",         "동이하주소", "전화번호", "휴대전화", "공정코드",   "작업공정명", "진료의사", "국고지원"};
// The length (14) is also the number of fields handed to the conversion checks and to the update,
// so a column added here changes what those functions receive.
const QStringList kImd002ConvHeader = {"주민번호(0)", "수진번호", "수진자명", "보험증번호", "사원번호",
                                       "부서명",      "전화번호", "휴대전화", "우편번호",   "주소",
                                       "동이하",      "작업공정", "입사일자", "비고"};

// A heading and the rows it names, each with its reason; a long list ends with the count of the rest.
QString imd002ListOf(const QString& heading, const QStringList& rows)
{
    constexpr int kListed = 10;
    QString text = heading + QStringLiteral("\r\n");
    for (int i = 0; i < rows.size() && i < kListed; ++i)
        text += QStringLiteral("\r\n") + rows[i];
    // With 13 rows, the first ten are listed and the last line reads "외 3건"; with exactly ten
    // there is no such line.
    if (rows.size() > kListed)
        text += QStringLiteral("\r\n외 %1건").arg(rows.size() - kListed);
    return text;
}

// The row of the employee grid as the messages name it.
QString imd002RowName(const StringGrid* g, int row)
{
    // bulk::RowName expects the fields of a file row, so a list of empty strings is made just long
    // enough for the name's index and that one slot is filled.
    QStringList f(TIMD002F1::EmpName + 1);
    f[TIMD002F1::EmpName] = g->cells(TIMD002F1::EmpName, row);
    return bulk::RowName(f, row);
}


// A cell that has no item yet is passed over, so call this after the row's texts have been set.
void imd002Align(StringGrid* g, int row, const QSet<int>& centred)
{
    for (int c : centred)
        if (GridItem* it = g->item(row, c))
            it->setTextAlignment(Qt::AlignCenter);
}

// Starts with the heading row and one blank row, the same shape imd002Reset returns to. The holder
// must already have a layout from the form, and as the parent it owns the grid.
StringGrid* imd002Grid(QWidget* holder, const char* name, int cols, const QStringList& header)
{
    auto* g = new StringGrid(cols, 2, holder);
    g->setObjectName(QLatin1String(name));
    g->setFixedRows(1);
    holder->layout()->addWidget(g);
    for (int c = 0; c < header.size(); ++c)
        g->setCells(c, 0, header[c]);
    // Columns without a heading are the screen's own storage: keys, codes and marks. They stay
    // readable through cells() while hidden.
    for (int c = header.size(); c < cols; ++c)
        g->setColumnHidden(c, true);
    return g;
}

// The headings are wiped along with the rows, so they are written again. This also puts a counted
// heading such as "유해인자(50)" back to "(0)".
void imd002Reset(StringGrid* g, const QStringList& header)
{
    ClearGridAndHeader(g);
    g->setRowCount(2);
    for (int c = 0; c < header.size(); ++c)
        g->setCells(c, 0, header[c]);
}

// Index 0 counts as "no filter chosen" and gives an empty text, so that entry's caption does not
// get into an export title.
QString imd002ComboName(const QComboBox* c) { return c->currentIndex() > 0 ? c->currentText() : QString(); }

}  // namespace

TIMD002F1::TIMD002F1(QWidget* parent) : QWidget(parent), ui(new Ui::TIMD002F1)
{
    ui->setupUi(this);
    // F5 arrives on whichever tab is open, unlike the button, which is disabled on the file tabs.
    // That is why bbt_SelectClick tests the tab itself.
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    // Closing the window destroys it, so nothing may keep a pointer to this screen after close().
    setAttribute(Qt::WA_DeleteOnClose);
    grid1_ = imd002Grid(ui->TabSheet1, "AdvStringGrid1", TIMD002F1::ListColumns, kImd002ListHeader);
    grid2_ = imd002Grid(ui->TabSheet2, "AdvStringGrid2", TIMD002F1::EmployeeColumns, kImd002EmpHeader);
    grid3_ = imd002Grid(ui->TabSheet3, "AdvStringGrid3", TIMD002F1::ConversionColumns, kImd002ConvHeader);
    marks1_ = new kit::RowMarker(grid1_, LstMark, true);
    marks2_ = new kit::RowMarker(grid2_, EmpMark, false);
    // The Data Conversion grid carries no marks: its rows of new examinees are painted so.
    marks3_ = new kit::RowMarker(grid3_, -1, false,
                                  [this](int row) { return grid3_->cells(ConvFlag, row) == u"I"; });

    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    // textEdited fires for typing but not for setText, so writing the upper-case text back does
    // not call this handler again. setText moves the cursor to the end, hence the saved position:
    // typing "b" in the middle of "AC" leaves the cursor after the B. The workplace name is
    // cleared because it belonged to the code before the edit.
    connect(ui->ed_cst, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            const int at = ui->ed_cst->cursorPosition();
            ui->ed_cst->setText(t.toUpper());
            ui->ed_cst->setCursorPosition(at);
        }
        ui->pn_cst->clear();
    });
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TIMD002F1::bbt_cstClick);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TIMD002F1::bbt_cstClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMD002F1::bbt_SelectClick);
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TIMD002F1::PageControl1Change);
    // Row 0 is the heading row: a click there sorts and lists again, while a click on a data row
    // just decides whether printing is possible.
    connect(grid1_, &StringGrid::cellClicked, this, [this](int row, int col) {
        if (row == 0)
            AdvStringGrid1ClickCell(row, col);
        else
            AdvStringGrid1Click();
    });
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TIMD002F1::bbt_deleteClick);
    connect(ui->bbt_excel, &QPushButton::clicked, this, &TIMD002F1::bbt_excelClick);
    connect(ui->bbt_filopn, &QPushButton::clicked, this, &TIMD002F1::bbt_filopnClick);
    connect(ui->bbt_search, &QPushButton::clicked, this, &TIMD002F1::bbt_searchClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TIMD002F1::bbt_insertClick);
    connect(ui->bbt_patnum, &QPushButton::clicked, this, &TIMD002F1::bbt_patnumClick);
    connect(ui->ed_patnum, &QLineEdit::returnPressed, this, &TIMD002F1::bbt_patnumClick);
    connect(ui->bbt_print, &QPushButton::clicked, this, &TIMD002F1::bbt_printClick);
    // Neither a double click on a plain panel nor a mouse release in an edit is a signal here, so
    // both are caught in eventFilter.
    ui->Panel2->installEventFilter(this);
    ui->ed_cst->installEventFilter(this);
    kit::OnFirstShow(this, [this] { FormShow(); });
}

// Defaulted in this file, where the included form header makes Ui::TIMD002F1 a complete type.
TIMD002F1::~TIMD002F1() = default;

void TIMD002F1::FormShow()
{
    ClearGrids();
    LoadCombos();
    ui->PageControl1->setCurrentIndex(0);
    // Called directly because setCurrentIndex(0) emits no currentChanged when the first tab is
    // already current. It must follow LoadCombos, since it selects an entry of cbx_typ.
    PageControl1Change();
    ui->dtp_FromDate->setDate(qvs::today());
    ui->dtp_ToDate->setDate(qvs::today());
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

bool TIMD002F1::eventFilter(QObject* watched, QEvent* e)
{
    // The double click is consumed here, while the mouse release below is still passed on to the
    // edit after the selection is made.
    if (watched == ui->Panel2 && e->type() == QEvent::MouseButtonDblClick) {
        Panel2DblClick();
        return true;
    }
    // Done on release because the press places the cursor and would drop a selection made earlier.
    // Any click in the field therefore selects the whole code, ready to be overtyped.
    if (watched == ui->ed_cst && e->type() == QEvent::MouseButtonRelease)
        ui->ed_cst->selectAll();
    return QWidget::eventFilter(watched, e);
}

void TIMD002F1::status(const QString& text) { ui->StatusBar1->showMessage(text); }

// Read from today's date at each call, so a window left open overnight uses the new day for its
// next check, run or counter key.
QString TIMD002F1::runDate() const { return qvs::today().toString(QStringLiteral("yyyyMMdd")); }

void TIMD002F1::LoadCombos()
{
    ui->cbx_examyy->clear();
    // Years run downwards from next year. With the current year Y, index 0 is Y+1 and index 1 is
    // Y, which is why index 1 is preselected below; a list of a single entry falls back to index
    // 0.
    for (int y = qvs::today().year() + 1; y >= G_FirstYear; --y)
        ui->cbx_examyy->addItem(QString::number(y));
    ui->cbx_examyy->setCurrentIndex(ui->cbx_examyy->count() > 1 ? 1 : 0);
    kit::FillCodeFilters({{ui->cbx_sbk, "SBK"}, {ui->cbx_typ, "TYP"}, {ui->cbx_knd, "KND"}, {ui->cbx_seq, "SEQ"}});
    for (QComboBox* c : {ui->cbx_sbk, ui->cbx_knd, ui->cbx_seq})
        c->setCurrentIndex(0);
    // The type starts on its first real entry rather than on the unfiltered one, as
    // PageControl1Change sets it again at each change of tab.
    ui->cbx_typ->setCurrentIndex(ui->cbx_typ->count() > 1 ? 1 : 0);
}

void TIMD002F1::ClearGrids()
{
    imd002Reset(grid1_, kImd002ListHeader);
    imd002Reset(grid2_, kImd002EmpHeader);
    imd002Reset(grid3_, kImd002ConvHeader);
}

// Tests that a code is entered, not that such a workplace exists. On false the message has been
// shown and the focus set, so callers just return.
bool TIMD002F1::RequireWorkplace()
{
    if (!ui->ed_cst->text().trimmed().isEmpty())
        return true;
    qvs::showMessage(this, QStringLiteral("사업장 정보가 없습니다."));
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
    return false;
}

void TIMD002F1::bbt_cstClick()
{
    kit::Search(this, kit::SearchKind::Workplace, {.text = ui->ed_cst->text().trimmed(), .code1 = QStringLiteral("1")});
    // The search hands its choice back in the globals G_RetCode and G_RetName. An empty code
    // leaves the fields as they were.
    if (G_RetCode.isEmpty())
        return;
    // setText does not emit textEdited, so the handler that clears the name stays quiet and the
    // name set next remains.
    ui->ed_cst->setText(G_RetCode);
    ui->pn_cst->setText(G_RetName);
    if (ui->PageControl1->currentIndex() == 0)
        bbt_SelectClick();
}

void TIMD002F1::PageControl1Change()
{
    // Leaving a tab always puts the counter tool away. With false, ShowCounter returns before it
    // reads any counter.
    ShowCounter(false);
    const int tab = ui->PageControl1->currentIndex();
    const bool list = tab == 0;
    // The file buttons are hidden on the list tab, whereas delete and select stay in place on the
    // file tabs but are disabled.
    ui->bbt_filopn->setVisible(!list);
    ui->bbt_search->setVisible(!list);
    ui->bbt_insert->setVisible(!list);
    ui->bbt_delete->setEnabled(list);
    ui->bbt_Select->setEnabled(list);
    if (tab == 1)
        ui->bbt_insert->setText(QStringLiteral("예약"));
    else if (tab == 2)
        ui->bbt_insert->setText(QStringLiteral("수정"));
    // A type the clerk chose on the previous tab is replaced by the first real entry.
    if (ui->cbx_typ->count() > 1)
        ui->cbx_typ->setCurrentIndex(1);
}

// ---- The list tab ----

void TIMD002F1::bbt_SelectClick()
{
    if (ui->PageControl1->currentIndex() != 0)
        return;
    const QString custcd = ui->ed_cst->text().trimmed();
    if (!RequireWorkplace())
        return;
    // Emptied before the query, so a search that finds nothing leaves no rows of the previous one
    // standing.
    imd002Reset(grid1_, kImd002ListHeader);
    // Stays off until a click lands on a filled row; see AdvStringGrid1Click.
    ui->bbt_print->setEnabled(false);
    kit::BusyCursor busy;
    const QString from = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd"));
    const QString to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"));
    const QString sbk = ui->cbx_sbk->currentData().toString(), typ = ui->cbx_typ->currentData().toString(),
                  knd = ui->cbx_knd->currentData().toString(), seq = ui->cbx_seq->currentData().toString();
    RIMRESVMT r;
    // Fills one array per column, all indexed 0 to n-1. The two panels hold the sort column and
    // direction as text; AdvStringGrid1ClickCell writes them before calling this method.
    const int n = r.ListForBatchReservation(from, to, sbk, typ, knd, seq, QStringLiteral("A"), custcd, {},
                                            ui->pn_sortyp->text(), ui->pn_sortp2->text());
    if (kit::NoneListed(ui->StatusBar1, n <= 0)) {
        busy.release();
        return;
    }
    // Code names and remarks are read once for the whole list.
    const auto [sbkNames, typNames, kndNames, seqNames] = kit::VisitCodeNames();
    // The remarks come from a second query with the same filters and are joined by visit key. A
    // visit without a remark gets an empty cell from value(), so the two results need not have the
    // same length or order.
    QHash<VisitKey, QString> remarks;
    {
        RIMRESVMT m;
        const int k = m.ListRemarksForBatchReservation(from, to, sbk, typ, knd, seq, QStringLiteral("A"), custcd);
        for (int i = 0; i < k; ++i)
            remarks.insert(VisitKey::at(m, i), m.REMARK[i]);
    }
    static const QSet<int> centred = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 17, 18, 19};
    grid1_->setRowCount(n + 1);
    grid1_->setCells(LstPkgnme, 0, QStringLiteral("유해인자(%1)").arg(n));
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        const QString resno = r.RESNO[i];
        // The age is that on the reserved day, not today's, so the same person can show two ages
        // in a list that spans a birthday.
        const auto [sex, age] = SexAgeOnVisitDay(resno, r.ORDDAT[i]);
        // The order here is the column order of kImd002ListHeader. Of the resident number, the
        // grid gets the first six digits, a dash and the seventh: 1234561234567 becomes 123456-1.
        // The full number is not kept in the row.
        const QStringList cells = {QString::number(row),
                                   resno.left(6) + u'-' + resno.mid(6, 1),
                                   r.PATNUM[i],
                                   r.PATNME[i],
                                   sex,
                                   age,
                                   fmt::Dashed(r.ORDDAT[i]),
                                   sbkNames.value(r.EXMSBK[i]),
                                   typNames.value(r.EXMTYP[i]),
                                   kndNames.value(r.EXMKND[i]),
                                   seqNames.value(r.EXMSEQ[i]),
                                   r.HEPTYP[i] == u"1" ? QStringLiteral("대상") : QStringLiteral("비대상"),
                                   r.PKGNME[i],
                                   r.DEPTNM[i],
                                   r.EMPNUM[i],
                                   r.INSUNO[i],
                                   remarks.value(VisitKey::at(r, i)),
                                   r.CUSTYP[i] == u"Y" ? QStringLiteral("○") : QString(),
                                   r.INSTP1[i] == u"1" ? QStringLiteral("직장") : QStringLiteral("의료"),
                                   r.ZIPCOD[i],
                                   QString(r.ADDRS1[i]) + u' ' + r.ADDRS2[i],
                                   r.TELNO1[i],
                                   r.TELNO2[i],
                                   r.PROGNM[i]};
        grid1_->setRow(row, cells);
        // The visit key goes unformatted into six adjoining hidden columns starting at LstExmdat.
        // Cancelling and printing build their VisitDay from these, because the visible cells hold
        // a dashed date and code names instead of codes. The Lst constants for these columns must
        // stay adjacent and in this order.
        grid1_->setRow(row, {r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i], r.ORDDAT[i]},
                       LstExmdat);
        imd002Align(grid1_, row, centred);
    }
    grid1_->setCurrentCell(1, 0);
    busy.release();
}

// Four columns can be sorted by. The direction flips with each click on one of them, even when the
// column changes: from "A", a click on the patient number gives PNO descending, and a following
// click on the name gives PNM ascending. A click on any other heading lists again with the sorting
// unchanged.
void TIMD002F1::AdvStringGrid1ClickCell(int row, int col)
{
    if (row != 0)
        return;
    const QString key = col == LstOrddat   ? QStringLiteral("ORD")
                        : col == LstPatnum ? QStringLiteral("PNO")
                        : col == LstPatnme ? QStringLiteral("PNM")
                        : col == LstDeptnm ? QStringLiteral("DPT")
                                           : QString();
    if (!key.isEmpty()) {
        ui->pn_sortyp->setText(key);
        ui->pn_sortp2->setText(ui->pn_sortp2->text() == u"A" ? QStringLiteral("D") : QStringLiteral("A"));
    }
    bbt_SelectClick();
}

void TIMD002F1::AdvStringGrid1Click()
{
    const int row = grid1_->currentRow();
    // An empty list still has one blank row, so the row number cell is tested as well as the row
    // index.
    ui->bbt_print->setEnabled(row >= 1 && !grid1_->cells(LstNumber, row).isEmpty());
}

// Cancels the marked rows, whichever row is current. Each row is its own call to
// bulk::CancelReservation, and an exception ends the loop without taking back the rows handled
// before it.
void TIMD002F1::bbt_deleteClick()
{
    // currentRow() is -1 without a selection and 0 on the heading, so max() looks at row 1
    // instead. An empty resident number there means that the grid holds nothing. The same test
    // guards the export, the check and both runs.
    if (grid1_->cells(LstResno, std::max(grid1_->currentRow(), 1)).isEmpty())
        return;
    if (!qvs::askWarning(this, QStringLiteral("자료가 영구히 삭제됩니다.\r\n\r\n선택된 예약 자료를 취소하시겠습니까?")))
        return;
    if (!RequireWorkplace())
        return;
    const int total = grid1_->rowCount() - 1;
    for (int row = 1; row < grid1_->rowCount(); ++row) {
        if (!kit::IsMarked(grid1_, LstMark, row))
            continue;
        // The values follow the member order of VisitDay: patient number, visit date, the four
        // code columns, then the reserved day. The patient number comes from a visible column, the
        // others from the hidden ones.
        const VisitDay k{grid1_->cells(LstPatnum, row),
                               grid1_->cells(LstExmdat, row),
                               grid1_->cells(LstExmsbk, row),
                               grid1_->cells(LstExmtyp, row),
                               grid1_->cells(LstExmknd, row),
                               grid1_->cells(LstExmseq, row),
                               grid1_->cells(LstKeyOrddat, row)};
        kit::BusyCursor busy;
        bulk::Cancelled done = bulk::Cancelled::NotReserved;
        try {
            done = bulk::CancelReservation(k);
        } catch (const std::exception& e) {
            // Released before the error box opens, so the clerk does not answer it under a wait
            // cursor.
            busy.release();
            qvs::showError(this, QString(), e);
            break;
        }
        busy.release();
        if (done == bulk::Cancelled::Paid) {
            grid1_->setCells(LstTelno2, row, QStringLiteral("수납내역이 존재하여 취소불가"));
            continue;
        }
        if (done == bulk::Cancelled::NotReserved) {
            grid1_->setCells(LstTelno2, row, QStringLiteral("예약상태가 아니어서 취소불가"));
            continue;
        }
        status(QString::number(total) + QStringLiteral(" ==> ") + QString::number(row) + u' ' +
               grid1_->cells(LstPatnme, row) + u'(' + k.PATNUM + QStringLiteral(") 님의 ") + fmt::Dashed(k.ORDDAT) +
               QStringLiteral(" 예약 자료가 취소 되었습니다."));
    }
    bbt_SelectClick();
}

// Exports the list or the employee grid; on the conversion tab the button does nothing.
void TIMD002F1::bbt_excelClick()
{
    const int tab = ui->PageControl1->currentIndex();
    if (tab == 0) {
        if (grid1_->cells(LstResno, std::max(grid1_->currentRow(), 1)).isEmpty())
            return kit::NothingToExport(this);
        // Filters left on their first entry add an empty text, so the title names just the filters
        // that were chosen.
        const QString title = ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u'~' +
                              ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u' ' +
                              imd002ComboName(ui->cbx_sbk) + u' ' + imd002ComboName(ui->cbx_typ) + u' ' +
                              imd002ComboName(ui->cbx_knd) + u' ' + imd002ComboName(ui->cbx_seq) + u' ' +
                              ui->pn_cst->text() + u' ' + QStringLiteral(" 예약현황");
        ExportListToExcel(this, WithResidentsMasked(report::RowSource::fromGrid(*grid1_), {LstResno}),
                          ListSheet{.title = title});
    } else if (tab == 1) {
        const QString title = ui->pn_cst->text() + u' ' + imd002ComboName(ui->cbx_knd) + QStringLiteral(" 현황");
        // The employee grid holds the resident numbers as the file gave them, so the masking in
        // the row source is what keeps them out of the sheet.
        ExportListToExcel(this, WithResidentsMasked(report::RowSource::fromGrid(*grid2_), {EmpResno}),
                          ListSheet{.title = title});
    }
}

// ---- The file tabs ----

void TIMD002F1::bbt_filopnClick()
{
    const int tab = ui->PageControl1->currentIndex();
    if (tab != 1 && tab != 2)
        return;
    QFileDialog dlg(this, QString(), qvs::dataPath(QString()), QStringLiteral("CSV files (*.csv)"));
    dlg.setObjectName(QStringLiteral("OpenDialog1"));
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    LoadFile(dlg.selectedFiles().first());
}

// The open tab decides the grid, the headings and the number of fields read. The grid is reset
// before the file is opened, so a file that cannot be read leaves an empty grid and not the
// previous file's rows.
void TIMD002F1::LoadFile(const QString& path)
{
    const bool employees = ui->PageControl1->currentIndex() == 1;
    StringGrid* g = employees ? grid2_ : grid3_;
    imd002Reset(g, employees ? kImd002EmpHeader : kImd002ConvHeader);
    const bulk::FileLines file =
        bulk::ReadFieldFile(path, employees ? bulk::kEmployeeFields : bulk::kConversionFields);
    if (!file.ok) {
        qvs::showError(this, file.error);
        return;
    }
    // A file of no line or of its header line alone: nothing to list, said as such.
    if (std::none_of(file.lines.begin() + std::min<qsizetype>(file.lines.size(), 1), file.lines.end(),
                     [](const QStringList& l) { return !l.join(QString()).isEmpty(); })) {
        // Removes the count of an earlier file, which would otherwise stand under an empty grid.
        status({});
        qvs::showMessage(this, QStringLiteral("파일에 불러올 자료가 없습니다.\r\n\r\n") + path);
        return;
    }
    // Line r of the file becomes row r of the grid, so the file's own heading line replaces the
    // texts in row 0. The count is written into its heading after this loop for that reason.
    g->setRowCount(std::max<qsizetype>(file.lines.size(), 2));
    static const QSet<int> empCentred = {0, 1, 2, 3, 4, 5, 6, 7}, convCentred = {0, 1, 2, 3, 4, 8};
    for (int r = 0; r < file.lines.size(); ++r) {
        const QStringList& fields = file.lines[r];
        // The kept cells beyond the file's columns are the screen's own, never the file's.
        const int shownCols = int((employees ? kImd002EmpHeader : kImd002ConvHeader).size());
        g->setRow(r, fields.mid(0, shownCols));
        if (r > 0)
            imd002Align(g, r, employees ? empCentred : convCentred);
    }
    // Counts the lines after the heading line: a file of 51 lines gives 50. A blank line among
    // them counts too, though the check and the runs pass over it.
    const int n = std::max<int>(int(file.lines.size()) - 1, 0);
    if (employees)
        g->setCells(EmpFactors, 0, QStringLiteral("유해인자(%1)").arg(n));
    else
        g->setCells(ConvResno, 0, QStringLiteral("주민번호(%1)").arg(n));
    g->setCurrentCell(g->rowCount() > 1 ? 1 : 0, 0);
    status(QString::number(n) + QStringLiteral("건의 자료가 조회되었습니다."));
}

void TIMD002F1::bbt_searchClick()
{
    if (ui->PageControl1->currentIndex() == 1)
        CheckEmployees();
    else if (ui->PageControl1->currentIndex() == 2)
        CheckConversion();
}

// Works in three steps: each filled row is normalised and written back, bulk::CheckRows judges all
// rows together, and the verdicts go into the grid. It makes no reservation itself;
// ReserveEmployees later relies on the marks, factor codes and check codes left here.
void TIMD002F1::CheckEmployees()
{
    StringGrid* g = grid2_;
    if (g->cells(EmpResno, std::max(g->currentRow(), 1)).isEmpty())
        return;
    const QString run = runDate();
    // The visit kind is not part of the setup because each row of the file brings its own.
    const bulk::CheckSetup setup{.CUSTCD = ui->ed_cst->text().trimmed(),
                                 .SBK = ui->cbx_sbk->currentData().toString(),
                                 .TYP = ui->cbx_typ->currentData().toString(),
                                 .SEQ = ui->cbx_seq->currentData().toString(),
                                 .EXAMYY = ui->cbx_examyy->currentText()};
    ui->pn_progrs->show();
    ui->ProgressBar1->setRange(0, std::max(g->rowCount() - 1, 0));
    const int total = g->rowCount() - 1;
    // rows[i], file[i] and checked[i] belong together. Rows without a resident number are left
    // out, so i is not the grid row: if row 2 is blank, rows holds 1, 3, 4 and so on.
    QList<int> rows;
    QList<bulk::FileRow> file;
    for (int row = 1; row < g->rowCount(); ++row) {
        if (g->cells(EmpResno, row).isEmpty())
            continue;
        QStringList f;
        for (int c = 0; c < bulk::kEmployeeFields; ++c)
            f << g->cells(c, row);
        f = bulk::NormalizeEmployeeRow(f, run);
        // Columns left out here are handled apart or kept as loaded: the two flags are written as
        // words below, the patient number and result follow the check, and the resident number and
        // factor text stay as the file gave them. ReserveEmployees puts these cells through
        // NormalizeEmployeeRow once more, so that function has to accept its own output and the
        // flag words.
        for (int c : {2, 3, 4, 5, 6, 9, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26, 27, 28})
            g->setCells(c, row, f[c]);
        // The two flags are shown in the file's words; the rows carry their codes.
        g->setCells(EmpHeptyp, row, f[EmpHeptyp] == u"1" ? QStringLiteral("대상") : QStringLiteral("비대상"));
        g->setCells(EmpOffice, row, f[EmpOffice] == u"1" ? QStringLiteral("사무직") : QStringLiteral("비사무직"));
        const QStringList codes = bulk::SplitFactors(f[EmpFactors]);
        // The list spans all columns from EmpCodeCount up to the mark, so writing it also blanks
        // codes left by an earlier check. Slot 0 is the count and the codes follow: three codes
        // give "3", the three codes, then blanks. This relies on EmpFirstCode standing right after
        // EmpCodeCount.
        QStringList kept(EmpMark - EmpCodeCount);
        kept[0] = QString::number(codes.size());
        for (int i = 0; i < codes.size() && EmpFirstCode + i < EmpMark; ++i)
            kept[1 + i] = codes[i];
        g->setRow(row, kept, EmpCodeCount);
        rows << row;
        // The check gets the codes cut to the number of columns available, the same ones that
        // ReserveEmployees can read back.
        file.append({f, codes.mid(0, EmpMark - EmpFirstCode), row});
    }
    QList<bulk::RowCheck> checked;
    try {
        checked = bulk::CheckRows(file, setup);
    } catch (const std::exception& e) {
        // The rows are already normalised in the grid at this point, but they have no new verdicts
        // or marks.
        ui->pn_progrs->hide();
        qvs::showError(this, QStringLiteral("자료를 검사하지 못했습니다."), e);
        return;
    }
    for (int i = 0; i < rows.size(); ++i) {
        const int row = rows[i];
        const QStringList& f = file[i].fields;
        const bulk::RowCheck& c = checked[i];
        ui->ProgressBar1->setValue(row);
        g->setCells(EmpPatnum, row, c.PATNUM);
        g->setCells(EmpResult, row, c.verdict);
        // Stored as a code in a hidden column because the verdict is text for the clerk;
        // ReserveEmployees turns it back into a result with CheckedAs.
        g->setCells(EmpChecked, row, bulk::CheckCode(c.result));
        // A refused row stays marked, so that the reservation names it.
        SetGridMark(g, EmpMark, row,
                    c.result != bulk::RowCheck::Reserved && c.result != bulk::RowCheck::Received &&
                        c.result != bulk::RowCheck::Repeated);
        if (c.result == bulk::RowCheck::Refused)
            continue;
        status(QString::number(total) + QStringLiteral(" ==> ") + QString::number(row) + u' ' + f[2] + u'(' + f[3] +
               QStringLiteral(") 님의 ") + fmt::Dashed(f[5]) + QStringLiteral(" 자료가 검사 되었습니다."));
    }
    // The verdicts are read whole: the column takes the longest one.
    g->resizeColumnToContents(EmpResult);
    marks2_->repaint();
    ui->pn_progrs->hide();
}

// Looks each resident number up and records what the conversion would do, without changing any
// examinee. A refusal outranks the lookup: a known examinee whose row is refused gets "E", not
// "U", though the patient number is still filled in.
void TIMD002F1::CheckConversion()
{
    StringGrid* g = grid3_;
    const int total = g->rowCount() - 1;
    for (int row = 1; row < g->rowCount(); ++row) {
        if (g->cells(ConvResno, row).isEmpty())
            continue;
        RIMPATBAT p;
        const bool found = p.SelectByKey(bulk::ResidentNo(g->cells(ConvResno, row)), QStringLiteral("1")) > 0;
        QStringList f;
        for (int c = 0; c < kImd002ConvHeader.size(); ++c)
            f << g->cells(c, row);
        const QString refusal = bulk::ConversionRefusal(f);
        g->setCells(ConvPatnum, row, found ? p.PATNUM.text() : QString());
        g->setCells(ConvRemark, row,
                    !refusal.isEmpty() ? refusal : found ? QStringLiteral("기존자료") : QStringLiteral("신규자료"));
        // "E": a row the conversion leaves as it is, for the reason the remark gives.
        g->setCells(ConvFlag, row,
                    !refusal.isEmpty() ? QStringLiteral("E") : found ? QStringLiteral("U") : QStringLiteral("I"));
        status(QString::number(total) + QStringLiteral(" ==> ") + QString::number(row) + u' ' +
               QString(g->cells(ConvPatnme, row)).remove(u' ') + u'(' + g->cells(ConvInsuno, row) +
               QStringLiteral(") 님의 자료가 검사 되었습니다."));
    }
    // The marker paints rows by their flag "I", so the grid is redrawn once the flags are set.
    marks3_->repaint();
}

void TIMD002F1::bbt_insertClick()
{
    if (ui->PageControl1->currentIndex() == 1)
        ReserveEmployees();
    else if (ui->PageControl1->currentIndex() == 2)
        ConvertExaminees();
}

// Runs in four steps: collect the marked rows and refuse the impossible ones, ask once about the
// doubtful ones, book the rest one by one, and report what was left out. Nothing is booked before
// the question is answered, so an error while checking leaves the database as it was.
void TIMD002F1::ReserveEmployees()
{
    StringGrid* g = grid2_;
    if (!RequireWorkplace())
        return;
    if (g->cells(EmpResno, std::max(g->currentRow(), 1)).isEmpty())
        return;
    // Holds what is common to all rows; the visit kind comes from the row's own fields.
    bulk::RunSetup run;
    run.runDate = runDate();
    run.EXAMYY = ui->cbx_examyy->currentText();
    run.SBK = ui->cbx_sbk->currentData().toString();
    run.TYP = ui->cbx_typ->currentData().toString();
    run.SEQ = ui->cbx_seq->currentData().toString();
    run.CUSTCD = ui->ed_cst->text().trimmed();
    run.CUSTNM = ui->pn_cst->text();
    run.siteCode = G_SiteCode;
    // Every marked row is checked before anything is written: a row that cannot
    // be reserved is left out, and the clerk confirms the rows in doubt or leaves them out.
    struct Pending {
        int row;
        QStringList fields, codes, doubts;
        bool checkedNone;  // the check found the round not reserved
    };
    QList<Pending> pending;
    QHash<int, QString> leftOut;  // row: why it was not reserved
    for (int row = 1; row < g->rowCount(); ++row) {
        if (g->cells(EmpResno, row).isEmpty())
            continue;
        const std::optional<bulk::RowCheck::Result> checked = bulk::CheckedAs(g->cells(EmpChecked, row));
        // An unmarked row is reported too. If the check unmarked it as already reserved, received
        // or repeated, its verdict is the reason given; otherwise it counts as not selected.
        if (!kit::IsMarked(g, EmpMark, row)) {
            const bool told = checked && (*checked == bulk::RowCheck::Reserved ||
                                          *checked == bulk::RowCheck::Received ||
                                          *checked == bulk::RowCheck::Repeated);
            leftOut.insert(row, told ? g->cells(EmpResult, row) : QStringLiteral("선택되지 않은 자료"));
            continue;
        }
        QStringList f;
        for (int c = 0; c < bulk::kEmployeeFields; ++c)
            f << g->cells(c, row);
        // Normalised again because a row can be marked without having been checked, and because
        // the flags stand in the grid as words.
        f = bulk::NormalizeEmployeeRow(f, run.runDate);
        const QString refusal = bulk::RefusalReason(f);
        if (!refusal.isEmpty()) {
            leftOut.insert(row, refusal);
            continue;
        }
        QStringList c;
        // The count may be larger than the number of columns that hold codes, so the loop also
        // stops at EmpMark, as the writing in CheckEmployees does.
        const int count = g->cells(EmpCodeCount, row).toInt();
        for (int k = 0; k < count && EmpFirstCode + k < EmpMark; ++k)
            c << g->cells(EmpFirstCode + k, row);
        pending.append(
            {.row = row,
             .fields = f,
             .codes = c,
             .doubts = {},
             .checkedNone = checked && (*checked == bulk::RowCheck::New || *checked == bulk::RowCheck::Doubtful)});
    }
    QStringList doubted;
    try {
        kit::BusyCursor busy;
        QList<QStringList> fields;
        for (const Pending& p : pending)
            fields << p.fields;
        // The contract is read once for the whole run and then asked per row, so this loop makes
        // its comparisons on data already fetched.
        const bulk::ContractCodes contract = bulk::ContractCodes::Read(run.CUSTCD, run.SEQ, run.EXAMYY, fields);
        for (Pending& p : pending) {
            p.doubts = bulk::RowDoubts(p.fields, p.codes, contract.Offers(p.fields, p.codes));
            if (!p.doubts.isEmpty())
                doubted << bulk::RowName(p.fields, p.row) + QStringLiteral(": ") + p.doubts.join(u' ');
        }
    } catch (const std::exception& e) {
        qvs::showError(this, QStringLiteral("자료를 검사하지 못했습니다."), e);
        return;
    }
    // Asked once for the run, as the examinee window asks of one examinee.
    const bool takeDoubted =
        doubted.isEmpty() ||
        qvs::askWarning(this, imd002ListOf(QStringLiteral("확인이 필요한 자료가 %1건 있습니다.").arg(doubted.size()),
                                           doubted) +
                                  QStringLiteral("\r\n\r\n이 자료도 예약하시겠습니까?\r\n(아니요: 이 자료는 빼고 "
                                                 "나머지만 예약합니다.)"));
    ui->pn_progrs->show();
    ui->ProgressBar1->setRange(0, std::max(g->rowCount() - 1, 0));
    const int total = g->rowCount() - 1;
    int booked = 0;
    bool stopped = false;
    // One visit per employee and kind: a later line of a pair an earlier line
    // booked in this run would rewrite that visit. Lines of other kinds book their own.
    QHash<QString, int> bookedBy;  // resident number and kind: the row that booked them
    // Grid rows are updated as the run proceeds, so after a stop the grid shows which rows were
    // dealt with.
    for (const Pending& p : pending) {
        const int row = p.row;
        const QStringList& f = p.fields;
        ui->ProgressBar1->setValue(row);
        if (!p.doubts.isEmpty() && !takeDoubted) {
            leftOut.insert(row, p.doubts.join(u' '));
            continue;
        }
        // The separator keeps different pairs apart: without it "12" with "3" and "1" with "23"
        // would both read "123".
        const QString pair = bulk::ResidentNo(f[0]) + u'\x1f' + f[6];
        // The pair is entered only after a booking succeeds. If rows 4 and 9 share a pair and row
        // 4 is booked, row 9 is marked as repeated; if row 4 was crossed or skipped, row 9 is
        // still tried.
        if (const auto earlier = bookedBy.constFind(pair); earlier != bookedBy.constEnd()) {
            const QString verdict = bulk::RepeatedVerdict(imd002RowName(g, *earlier));
            g->setCells(EmpResult, row, verdict);
            g->setCells(EmpChecked, row, bulk::CheckCode(bulk::RowCheck::Repeated));
            SetGridMark(g, EmpMark, row, false);
            leftOut.insert(row, verdict);
            continue;
        }
        bulk::ReserveOutcome out;
        try {
            out = bulk::ReserveEmployee(run, f, p.codes, p.checkedNone);
        } catch (const std::exception& e) {
            // The row's transaction is rolled back; the rows before it stay reserved.
            qvs::showError(this, QString::number(row) + QStringLiteral("번째 자료(") + f[2] +
                                     QStringLiteral(")를 저장하지 못했습니다."), e);
            stopped = true;
            break;
        }
        if (out.result == bulk::Reserved::Crossed) {
            // Still marked: the next 예약 takes it again.
            g->setCells(EmpResult, row, bulk::CrossedVerdict());
            leftOut.insert(row, bulk::CrossedVerdict());
            continue;
        }
        // Unlike the outcomes below, a duplicate patient number ends the whole run, because the
        // clerk is asked to look into it before going on.
        if (out.result == bulk::Reserved::Duplicate) {
            qvs::showMessage(this, QStringLiteral("수진자번호: ") + out.PATNUM + QStringLiteral("는 중복됩니다.") +
                                       QStringLiteral("\r\n\r\n") + QStringLiteral("확인 후 다시 작업하세요!!!"));
            stopped = true;
            break;
        }
        if (out.result == bulk::Reserved::NotReserved || out.result == bulk::Reserved::Received ||
            out.result == bulk::Reserved::ReservedSince || out.result == bulk::Reserved::RegisteredSince) {
            // A visit reserved since the check gets the code Reserved, the other three get
            // Received. Both codes count as "told" in the first loop, so a second run repeats the
            // verdict shown here instead of calling the row not selected.
            const bool since = out.result == bulk::Reserved::ReservedSince;
            const QString verdict = since ? bulk::ReservedSinceVerdict()
                                    : out.result == bulk::Reserved::RegisteredSince ? bulk::RegisteredSinceVerdict()
                                    : out.result == bulk::Reserved::Received        ? bulk::ReceivedVerdict()
                                                                                    : bulk::NotReservedVerdict();
            g->setCells(EmpResult, row, verdict);
            // Left out until the check is run again.
            g->setCells(EmpChecked, row, bulk::CheckCode(since ? bulk::RowCheck::Reserved : bulk::RowCheck::Received));
            SetGridMark(g, EmpMark, row, false);
            leftOut.insert(row, verdict);
            continue;
        }
        // The row keeps its mark and its verdict, so the next run takes it up again.
        if (out.result == bulk::Reserved::Skipped) {
            leftOut.insert(row, QStringLiteral("수진번호가 없습니다."));
            continue;
        }
        // Reached by booked rows alone, since each other outcome has left through continue or
        // break. The row keeps its mark.
        ++booked;
        bookedBy.insert(pair, row);
        g->setCells(EmpPatnum, row, out.PATNUM);
        // Its own reservation now: a second run over the row rewrites it.
        g->setCells(EmpChecked, row, bulk::CheckCode(bulk::RowCheck::Reserved));
        status(QString::number(total) + QStringLiteral(" ==> ") + QString::number(row) + u' ' +
               QString(f[2]).remove(u' ') + u'(' + out.PATNUM + QStringLiteral(") 님의 ") + fmt::Dashed(f[5]) +
               QStringLiteral(" 자료가 예약 되었습니다."));
    }
    ui->pn_progrs->hide();
    marks2_->repaint();
    // After a stop the clerk has already seen a message, so the status line gives just the number
    // booked so far, and the rows left out are not listed.
    if (stopped) {
        status(QStringLiteral("%1건의 자료가 예약 되었고 작업이 중단되었습니다.").arg(booked));
        return;
    }
    // A QHash has no order, so the grid rows are walked to name the rows as they stand in the
    // file.
    QStringList named;
    for (int row = 1; row < g->rowCount(); ++row)
        if (leftOut.contains(row))
            named << imd002RowName(g, row) + QStringLiteral(": ") + leftOut.value(row);
    QString text = QStringLiteral("%1건의 자료가 예약 되었습니다.").arg(booked);
    if (!named.isEmpty())
        text += QStringLiteral("\r\n\r\n") +
                imd002ListOf(QStringLiteral("예약하지 않은 자료가 %1건 있습니다.").arg(named.size()), named);
    qvs::showMessage(this, text);
}

// Writes contact details for examinees that already exist. Rows flagged "I" (new) or "E" (refused)
// are passed over, so CheckConversion has to run first to set the flags and patient numbers.
void TIMD002F1::ConvertExaminees()
{
    StringGrid* g = grid3_;
    if (!RequireWorkplace())
        return;
    if (g->cells(ConvResno, std::max(g->currentRow(), 1)).isEmpty())
        return;
    const QString from = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd"));
    const QString to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"));
    const QString custcd = ui->ed_cst->text().trimmed();
    const int total = g->rowCount() - 1;
    kit::BusyCursor busy;
    for (int row = 1; row < g->rowCount(); ++row) {
        if (g->cells(ConvResno, row).isEmpty() || g->cells(ConvFlag, row) == u"I" || g->cells(ConvFlag, row) == u"E")
            continue;
        QStringList f;
        for (int c = 0; c < kImd002ConvHeader.size(); ++c)
            f << g->cells(c, row);
        // Tested again on the cells as they are now; a refusal found here gets the same flag and
        // remark as in the check.
        if (const QString refusal = bulk::ConversionRefusal(f); !refusal.isEmpty()) {
            g->setCells(ConvRemark, row, refusal);
            g->setCells(ConvFlag, row, QStringLiteral("E"));
            continue;
        }
        try {
            bulk::ConvertContactDetails(f, g->cells(ConvPatnum, row), custcd, from, to);
        } catch (const std::exception& e) {
            // The run ends at the first failure. Rows before it have been processed and this
            // method does not take them back.
            busy.release();
            qvs::showError(this, QString(), e);
            return;
        }
        status(QString::number(total) + QStringLiteral(" ==> ") + QString::number(row) + u' ' +
               QString(f[2]).remove(u' ') + u'(' + f[4] + QStringLiteral(") 님의 자료가 처리 되었습니다."));
    }
    busy.release();
    marks3_->repaint();
}

// ---- The counter tool ----

void TIMD002F1::ShowCounter(bool shown)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->lb_patnum, ui->ed_patnum, ui->lb_pnpatnum, ui->pn_patnum,
                                                      ui->bbt_patnum})
        w->setVisible(shown);
    ui->ed_patno2->hide();
    if (!shown)
        return;
    // The counter is looked up under a key made from today's date and the chosen type. A negative
    // result is shown as 0.
    const qint64 current = CurrentNumber(QStringLiteral("PNO"), bulk::CounterKey(runDate(), ui->cbx_typ->currentData().toString()));
    const QString text = QString::number(std::max<qint64>(current, 0));
    ui->ed_patnum->setText(text);
    ui->ed_patno2->setText(text);
    RIMPATBAT p;
    ui->pn_patnum->setText(p.MaxPatientNumber() > 0 ? p.PATNUM.text() : QString());
}

void TIMD002F1::Panel2DblClick()
{
    // The tool belongs to the reservation tab; a double click toggles it there, and changing the
    // tab hides it again.
    if (ui->PageControl1->currentIndex() != 1)
        return;
    ShowCounter(!ui->bbt_patnum->isVisible());
}

void TIMD002F1::bbt_patnumClick()
{
    const QString key = bulk::CounterKey(runDate(), ui->cbx_typ->currentData().toString());
    // Read afresh instead of taken from the field, because the counter may have moved or another
    // type may have been chosen since the tool was opened.
    const qint64 current = std::max<qint64>(CurrentNumber(QStringLiteral("PNO"), key), 0);
    bool ok = false;
    // An empty field or any text that is not a whole number fails here, before the comparison.
    const qint64 entered = ui->ed_patnum->text().trimmed().toLongLong(&ok);
    if (!ok) {
        qvs::showError(this, QStringLiteral("'%1' is not a valid integer value").arg(ui->ed_patnum->text()));
        return;
    }
    // The counter can only be moved up: with a current number of 120, entering 120 is refused and
    // 121 is accepted.
    if (entered <= current) {
        qvs::showMessage(this, QStringLiteral("최종번호가 ") + QString::number(current) +
                                   QStringLiteral(" 보다 커야 합니다."));
        ui->ed_patnum->setFocus();
        ui->ed_patnum->selectAll();
        return;
    }
    RaiseCounter(QStringLiteral("PNO"), key, entered);
    ui->ed_patno2->setText(QString::number(entered));
}

// ---- Reception forms of the marked reservations ----

void TIMD002F1::bbt_printClick()
{
    // Stays empty when the workplace code is not found; the forms are still printed.
    QString OPENNO;
    {
        RIMCUSTMT c;
        if (c.SelectByKey(ui->ed_cst->text().trimmed(), QStringLiteral("1")) > 0)
            OPENNO = c.OPENNO.text();
    }
    // PrintBoxes gives object names of check boxes on this form. A name without a matching box is
    // skipped, and the ticked names tell ListedPages which forms to build.
    QStringList ticked;
    for (const QString& box : imd002::PrintBoxes())
        if (auto* c = findChild<QCheckBox*>(box); c && c->isChecked())
            ticked << box;
    const bool preview = ui->cbx_prntyp->isChecked();
    // Kept in scope for the whole loop, so it covers the forms of all rows printed by this click.
    const report::PrintRun printRun(this);
    const int total = grid1_->rowCount() - 1;
    for (int row = 1; row < grid1_->rowCount(); ++row) {
        // Prints the marked rows. The current row, which enabled the button, is not printed unless
        // it is marked as well.
        if (grid1_->cells(LstPatnum, row).isEmpty() || !kit::IsMarked(grid1_, LstMark, row))
            continue;
        const imd002::ListedRow listed{
            .day = {grid1_->cells(LstPatnum, row), grid1_->cells(LstExmdat, row), grid1_->cells(LstExmsbk, row),
                    grid1_->cells(LstExmtyp, row), grid1_->cells(LstExmknd, row), grid1_->cells(LstExmseq, row),
                    grid1_->cells(LstKeyOrddat, row)},
            .PATNME = grid1_->cells(LstPatnme, row),
            .INSUNO = grid1_->cells(LstInsuno, row),
            .packageNames = grid1_->cells(LstPkgnme, row)};
        // The visit's data is gathered once and shared by all of its forms.
        const rprint::PrintData data = imd002::GatherListedRow(listed, ui->pn_cst->text(), OPENNO);
        QList<report::OutputResult> sent;
        for (const report::Document& doc : imd002::ListedPages(data, ticked)) {
            report::Output out;
            out.preview = preview;
            out.parent = this;
            out.jobName = listed.PATNME;
            // The result of each form is collected so that the status line can report on the row
            // as a whole, whether or not a form went through.
            sent << out.run(doc);
        }
        status(report::statusLine(QString::number(total) + QStringLiteral(" ==> ") + QString::number(row) + u' ' +
                                      listed.PATNME + u'(' + listed.day.PATNUM + QStringLiteral(") 님의 ") +
                                      fmt::Dashed(listed.day.ORDDAT) + QStringLiteral(" 예약"),
                                  sent));
    }
}
