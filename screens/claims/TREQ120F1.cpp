/*
 * Fills eleven tabs with the transmission data of the visits chosen by the filter controls, writes
 * edited cells back, exports a tab as a sheet and makes the insurer file for the marked
 * workplaces. fillTab reads typed lines through the trx loaders, keeps those it needs later in
 * members and hands their cells to showRows. Grid row r therefore stands for element r - 1 of the
 * typed list, and clicks, saves and the file run rely on that match. A save compares the cells
 * shown with the cells loaded, so the typed lines must take over the shown cells once they are
 * written.
 */
#include "screens/claims/TREQ120F1.h"
#include "platform/core/Today.h"
#include "ui_TREQ120F1.h"

#include "app/common/Utilities.h"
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
#include "platform/core/Format.h"
#include "platform/db/Errors.h"
#include "platform/grid/StringGrid.h"
#include "records/claims/IIMEXAMIT.h"
#include "records/claims/IIMRESVMT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "screens/claims/CorporationCodes.h"
#include "screens/claims/InstitutionCode.h"
#include "screens/claims/TransmissionRules.h"
#include "screens/claims/TransmissionRun.h"
#include "screens/claims/TransmissionVisit.h"
#include "screens/results/ResultScreenParts.h"

#include <QButtonGroup>
#include <QDate>
#include <QScopeGuard>
#include <QSet>

namespace {

// Makes the screen available under the key "REQ120F1". The constructor sets WA_DeleteOnClose, so a
// closed screen is deleted and pointers to it must not be kept.
const qvs::ScreenRegistrar req120Registration("REQ120F1", [](QWidget* parent) -> QWidget* {
    return new TREQ120F1(parent);
});

// Visible columns of each tab; the workplace tab carries four hidden ones.
const int kReq120Visible[TREQ120F1::Tabs] = {26, 64, 24, 21, 11, 8, 9, 19, 10, 10, 12};
// Indexed by tab and put at the end of the sheet title; the leading space separates the word from
// the workplace name before it.
const char* const kReq120Words[TREQ120F1::Tabs] = {
    " 사업장", " 인적", " 판정", " 결과", " 과거직력", " 과거병력", " 자타각증상", " 청구", " 문진",
    " 취급물질 선택검사", " 취급물질 2차 필수검사 제외사유"};

// Columns 0 to 6, shared by the tabs after the workplace tab, so their own headings start at
// column 7.
QStringList req120Common()
{
    return {"순번", "검진일자", "검진기관기호", "사업장관리번호", "사업장개시번호", "사업장순번", "주민번호(0)"};
}

// The number of headings must equal kReq120Visible for the tab, since columns are sized by one and
// read back by the other. The findings tab, for example, adds 17 headings to the 7 common ones and
// has 24 visible columns.
QStringList req120Headings(int tab)
{
    QStringList h = req120Common();
    switch (tab) {
    case TREQ120F1::TabWorkplaces: {
        h = QStringList{"순번", "사업년도", "검진기관기호", "사업장관리번호", "사업장개시번호", "사업장순번",
                        "업종코드", "지방관서코드", "지도원코드", "사업장명(0)", "대표자명", "우편번호", "주소",
                        "전화번호", "팩스번호", "규모", "설립일자", "총근로자수(남)", "총근로자수(여)"};
        // These fill columns 19 to 23, which puts the support flag in 24 and the upload file name
        // in 25.
        for (int i = 1; i <= 5; ++i)
            h << QStringLiteral("제품코드%1").arg(i);
        h << "검진비용지원대상사업장여부" << "Upload 파일명";
        return h;
    }
    case TREQ120F1::TabExaminees: {
        // The list is padded to all 64 columns first, because the names below are set by index and
        // would otherwise run past its end. Columns without a name, such as 31 to 36, keep a blank
        // heading.
        while (h.size() < 64)
            h << QString();
        const std::pair<int, const char*> named[] = {
            {7, "수검자명"}, {8, "1차검사번호"}, {9, "1차 흉부촬영번호"}, {10, "일반검진"}, {11, "특수검진"},
            {12, "배치전검진"}, {13, "수시검진"}, {14, "임시검진"}, {15, "공단청구여부"}, {16, "직종형태"},
            {17, "부서명1"}, {18, "부서명2"}, {19, "입사일자"}, {20, "전입일자"}, {21, "사원번호"}, {22, "전화번호"},
            {23, "직종코드"}, {24, "작업공정"}, {25, "사업년도"}, {26, "우편번호"}, {27, "주소1"}, {28, "주소2"},
            {29, "핸드폰번호"}, {30, "검진시 비고"}, {37, "수첩소지자여부"}, {38, "2차검사일자 "}, {58, "e-Mail"},
            {61, "생애검진 수검여부"}, {62, "안전공단 청구여부"}, {63, "흉부전산화단층촬영시 조영제사용유무"}};
        for (const auto& [c, text] : named)
            h[c] = QString::fromUtf8(text);
        return h;
    }
    case TREQ120F1::TabFindings:
        return h << "검진주기" << "검진종류" << "유해물질" << "유해인자" << "1,2차구분" << "소견코드" << "판정코드"
                 << "조치코드" << "사후관리조치코드1" << "사후관리조치코드2" << "사후관리조치코드3" << "업무적합성"
                 << "ICD-10코드" << "질병분류코드" << "장기코드" << "장기선정사유"
                 << "판정시 비고사항 또는 2차검사항목을 1차검사에서 하게 될 시 사유를 입력";
    case TREQ120F1::TabResults:
        return h << "차수" << "코드" << "검사항목명" << "구분" << "검사결과" << "산공결과" << "분류" << "판정"
                 << "최하값" << "최상값" << "검진금액" << "일특구분" << "기타결과소견" << "고가검사입력사유코드";
    case TREQ120F1::TabPastJobs:
        return h << "과거작업공정코드" << "근무년수" << "근무기간" << "근무기간";
    case TREQ120F1::TabPastIllnesses:
        return h << "과거병력코드";
    case TREQ120F1::TabSymptoms:
        return h << "자타각증상코드" << "자타각증상결과";
    case TREQ120F1::TabClaims:
        return h << "검진구분" << "검진종목" << "취급물질코드 조합" << "취급물질명 조합" << "1차검진 진찰금액"
                 << "1차검진 검사금액" << "2차검진일자" << "2차검진 진찰금액" << "2차검진 검사금액" << "총 청구금액"
                 << "청구년도" << "청구번호";
    case TREQ120F1::TabQuestionnaire:
        return h << "신체부위" << "증상문항" << "증상입력값";
    case TREQ120F1::TabSelectedTests:
        return h << "적용 검진차수" << "취급물질코드" << "선택약속코드";
    default:
        return h << "적용 검진차수" << "취급물질코드" << "선택약속코드" << "제외검사코드" << "제외사유";
    }
}

// The columns a save writes back, drawn apart.
QSet<int> req120Editable(int tab)
{
    // An empty set makes a tab read-only: the constructor sets no edit triggers for it, and
    // showRows takes the editable flag from its cells. The results tab is among these, as its
    // codes are chosen from the code list and not typed.
    switch (tab) {
    case TREQ120F1::TabWorkplaces: {
        QSet<int> s{24};
        for (int c = 3; c <= 18; ++c)
            s << c;
        return s;
    }
    case TREQ120F1::TabExaminees:
        return {16, 17, 19, 20, 21, 22, 23, 24, 26, 27, 28, 29, 37, 58};
    case TREQ120F1::TabFindings:
        return {TREQ120F1::FdRemark};
    case TREQ120F1::TabSymptoms:
        return {TREQ120F1::SyCode};
    default:
        return {};
    }
}

// The heading of this column carries the number of rows listed.
int req120CountColumn(int tab)
{
    return tab == TREQ120F1::TabWorkplaces ? int(TREQ120F1::WpCustnm) : int(TREQ120F1::CmResnum);
}

}  // namespace

TREQ120F1::TREQ120F1(QWidget* parent) : QWidget(parent), ui(new Ui::TREQ120F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    natitp_ = kit::NumberedRadios(ui->rg_natitp, 0);
    create_ = kit::NumberedRadios(ui->rg_create, 0);
    for (int t = 0; t < Tabs; ++t) {
        StringGrid* g = grid(t);
        // The workplace grid gets its full column count, hidden columns included; the other grids
        // have just their visible ones.
        const int cols = t == TabWorkplaces ? int(WorkplaceColumns) : kReq120Visible[t];
        const QStringList headings = req120Headings(t);
        kit::ResetListGrid(g, headings, cols);
        // A column is as wide as its heading plus 16 pixels, held between 40 and 260: a heading of
        // 100 pixels gives 116, a blank one gives 40. Hidden workplace columns have no heading and
        // are not sized here.
        for (int c = 0; c < headings.size(); ++c)
            g->setColumnWidth(c, std::clamp(g->fontMetrics().horizontalAdvance(headings[c]) + 16, 40, 260));
        g->setSelectionBehavior(QAbstractItemView::SelectItems);
        if (!req120Editable(t).isEmpty())
            g->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
    }
    // The loop above made cells selectable one by one; a click in the workplace grid chooses a
    // whole workplace, so this grid is set back to rows afterwards.
    ui->AdvStringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // bbt_savinsClick takes a row into the insurer file when its WpMark cell is not blank.
    marks_ = new kit::RowMarker(ui->AdvStringGrid1, WpMark, true);
    kit::ResetListGrid(ui->AdvStringGrid12, {"코드", "코드명"}, CodeListColumns, true);
    ui->AdvStringGrid12->setColumnWidth(ClGrade, 40);
    ui->AdvStringGrid12->setColumnWidth(ClName, 110);
    ui->AdvStringGrid12->setItemDelegate(
        new kit::MarkDelegate(ui->AdvStringGrid12, ClMark, QMargins(3, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop));

    // The code list panel floats over the tabs, hidden; its own layout places what it holds.
    ui->pn_viwtp2->layout()->setGeometry(ui->pn_viwtp2->rect());

    connect(ui->bbt_Select, &QPushButton::clicked, this, &TREQ120F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_insave, &QPushButton::clicked, this, &TREQ120F1::bbt_insaveClick);
    connect(ui->bbt_excel3, &QPushButton::clicked, this, &TREQ120F1::bbt_excel3Click);
    connect(ui->bbt_savins, &QPushButton::clicked, this, &TREQ120F1::bbt_savinsClick);
    connect(ui->bbt_conver, &QPushButton::clicked, this, &TREQ120F1::bbt_converClick);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TREQ120F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TREQ120F1::bbt_cstClick);
    // Any change of the code clears the name, so a typed code cannot stand beside the name of
    // another workplace. Code that sets both must set the code first and the name after it.
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    connect(ui->bbt_pat, &QPushButton::clicked, this, &TREQ120F1::bbt_patClick);
    connect(ui->ed_pat, &QLineEdit::returnPressed, this, &TREQ120F1::bbt_patClick);
    connect(ui->pn_siztyp, &QPushButton::clicked, this, &TREQ120F1::pn_siztypClick);
    // Changing the subsidy choice queries again at once, because filter() passes it on as NATITP.
    connect(natitp_, &QButtonGroup::idClicked, this, &TREQ120F1::bbt_SelectClick);
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TREQ120F1::PageControl1Change);
    kit::UpperCaseAsTyped({ui->ed_cst});
    kit::ClearWhenBlank(this, ui->ed_pat, {ui->pn_pat, ui->pn_sex, ui->pn_age});
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    kit::OnPress(this, ui->Panel20, [this] { Panel20Click(); });
    kit::OnDoubleClick(this, ui->pn_vietyp, [this] { pn_vietypDblClick(); });
    kit::WireGridMouse(this, ui->AdvStringGrid1, {.click = [this](int, int) { AdvStringGrid1Click(); }});
    kit::WireGridMouse(this, ui->AdvStringGrid4,
                       {.click = [this](int, int) { AdvStringGrid4Click(); },
                        .press = [this](int button, int, int, int) {
                            if (button == Qt::RightButton)
                                AdvStringGrid4RightPress();
                        }});
    kit::WireGridMouse(this, ui->AdvStringGrid12, {.doubleClick = [this] { AdvStringGrid12DblClick(); }});
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TREQ120F1::~TREQ120F1() = default;

StringGrid* TREQ120F1::grid(int tab) const
{
    StringGrid* grids[] = {ui->AdvStringGrid1, ui->AdvStringGrid2, ui->AdvStringGrid3, ui->AdvStringGrid4,
                           ui->AdvStringGrid5, ui->AdvStringGrid6, ui->AdvStringGrid7, ui->AdvStringGrid8,
                           ui->AdvStringGrid9, ui->AdvStringGrid10, ui->AdvStringGrid11};
    // The index is clamped, so the -1 of a tab widget without a current page gives the first grid
    // and not a read outside the array.
    return grids[std::clamp(tab, 0, int(Tabs) - 1)];
}

void TREQ120F1::FormShow()
{
    for (int t = 0; t < Tabs; ++t)
        ClearGrid(grid(t));
    const QDate today = qvs::today();
    ui->ed_curryy->setText(QString::number(today.year()));
    kit::FillCodeFilters({{ui->cbx_sbk, "SBK"}, {ui->cbx_typ, "TYP"}, {ui->cbx_knd, "KND"}}, kit::NoCodes::Keep);
    kit::FillCodes(ui->cbx_seq, QStringLiteral("SEQ"), kit::FirstEntry::None, kit::NoCodes::Keep);
    // filter() does not read this box, so it has no effect on a query; sheetTitle still does.
    ui->cbx_knd->setEnabled(false);
    // The range starts as the current year up to today: opened on 15 March, it runs from 1 January
    // to 15 March.
    ui->dtp_FromDate->setDate(QDate(today.year(), 1, 1));
    ui->dtp_ToDate->setDate(today);
    ui->PageControl1->setCurrentIndex(TabWorkplaces);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

bool TREQ120F1::subsidised() const { return natitp_->checkedId() == 1; }

// Takes all the controls at one moment, so that the several reads of one query share the same
// conditions. Dates become yyyyMMdd text, 5 March 2024 giving "20240305". Controls that are hidden
// at the time count as well.
TransmissionFilter TREQ120F1::filter() const
{
    TransmissionFilter f;
    f.ORDDAT = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd"));
    f.ORDDT2 = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"));
    f.PATNUM = ui->ed_pat->text().trimmed();
    f.EXMSBK = kit::ComboCode(ui->cbx_sbk);
    f.EXMTYP = kit::ComboCode(ui->cbx_typ);
    f.CUSTCD = ui->ed_cst->text().trimmed();
    f.EXAMYY = ui->ed_curryy->text().trimmed();
    f.NATITP = subsidised() ? QStringLiteral("Y") : QStringLiteral("N");
    return f;
}

QString TREQ120F1::careCode() const
{
    return claims::careInstitutionCode();
}

// Replaces the rows of a tab and sets colours and edit flags cell by cell. Row 0 is the heading,
// so rows[r] goes to grid row r + 1 and the grid needs one row more than the list.
void TREQ120F1::showRows(int tab, const QList<QStringList>& rows)
{
    StringGrid* g = grid(tab);
    g->setRowCount(int(rows.size()) + 1);
    const QSet<int> editable = req120Editable(tab);
    const QColor face = palette().color(QPalette::Button);
    for (int r = 0; r < rows.size(); ++r) {
        g->setRow(r + 1, rows[r]);
        for (int c = 0; c < g->colCount(); ++c) {
            // A cell may have no item yet, and the colours and flags below need one.
            GridItem* it = g->item(r + 1, c);
            if (!it) {
                it = new GridItem;
                g->setItem(r + 1, c, it);
            }
            if (editable.contains(c)) {
                it->setBackground(face);
                it->setForeground(Qt::blue);
            } else {
                // A row kept from the last query keeps no colour of its own.
                it->setBackground(QBrush());
                it->setForeground(QBrush());
                // The flag is never given back, which holds because the editable columns of a tab
                // do not change from one query to the next.
                it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            }
        }
    }
    g->setHeadingCount(req120CountColumn(tab), int(rows.size()));
}

// Element i of the result is grid row i + 1 and so lines up with element i of the typed list.
// Hidden columns are left out.
QList<QStringList> TREQ120F1::shownRows(int tab) const
{
    const StringGrid* g = grid(tab);
    QList<QStringList> out;
    for (int r = 1; r < g->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < kReq120Visible[tab]; ++c)
            cells << g->cells(c, r);
        out << cells;
    }
    return out;
}

// The number cell turns yellow when the workplace has a file name. showRows resets the background
// of the cells it fills, so this has to run after it.
void TREQ120F1::paintWorkplaceFiles()
{
    StringGrid* g = ui->AdvStringGrid1;
    for (int r = 1; r < g->rowCount(); ++r)
        if (GridItem* it = g->item(r, WpNumber))
            it->setBackground(g->cells(WpFileName, r).trimmed().isEmpty() ? palette().color(QPalette::Window)
                                                                           : QColor(Qt::yellow));
    marks_->repaint();
}

// Returns false only when a query was made and listed nothing; a tab that is not queried counts as
// true. bbt_SelectClick uses this to stop after an empty workplace list. Errors of the loaders
// pass through to the caller.
bool TREQ120F1::fillTab(int tab, const TransmissionFilter& f, const QString& care)
{
    StringGrid* g = grid(tab);
    if (tab == TabSelectedTests || tab == TabExclusions)
        return true;
    // Cleared before the read, so that an empty or failing query leaves no rows of the last one on
    // the screen.
    ClearGrid(g);
    g->setHeadingCount(req120CountColumn(tab), 0);
    // Claims are listed only for the subsidised choice, NATITP "Y"; otherwise the tab stays blank
    // with a count of 0.
    if (tab == TabPastJobs || (tab == TabClaims && f.NATITP != QLatin1String("Y")))
        return true;
    QList<QStringList> rows;
    {
        // The inner block ends the busy cursor before the status line is set and the rows are
        // drawn, and also when a loader throws.
        kit::BusyCursor busy;
        switch (tab) {
        case TabWorkplaces:
            workplaces_ = trx::LoadWorkplaces(f, f.EXAMYY, care);
            for (const trx::WorkplaceLine& l : workplaces_)
                rows << l.cells;
            break;
        case TabExaminees:
            examinees_ = trx::LoadExaminees(f, care);
            for (const trx::ExamineeLine& l : examinees_)
                rows << l.cells;
            break;
        case TabFindings:
            findings_ = trx::LoadFindings(f, care);
            for (const trx::FindingLine& l : findings_)
                rows << l.cells;
            break;
        case TabResults:
            results_ = trx::LoadResults(f, care);
            for (const trx::ResultLine& l : results_)
                rows << l.cells;
            break;
        case TabPastIllnesses:
            for (const trx::ItemLine& l : trx::LoadPastIllnesses(f, care))
                rows << l.cells;
            break;
        case TabSymptoms:
            symptoms_ = trx::LoadSymptoms(f, care);
            for (const trx::ItemLine& l : symptoms_)
                rows << l.cells;
            break;
        case TabClaims:
            rows = trx::LoadClaims(f, care, f.EXAMYY);
            break;
        case TabQuestionnaire:
            rows = trx::LoadQuestionnaire(f, care);
            break;
        default:
            break;
        }
    }
    if (kit::NoneListed(ui->StatusBar1, rows.isEmpty())) {
        return false;
    }
    showRows(tab, rows);
    if (tab == TabWorkplaces) {
        // A fresh list starts with the workplaces marked, so a file run covers the whole list
        // unless marks are taken off.
        kit::MarkAll(g, WpMark, true);
        paintWorkplaceFiles();
    }
    // The code name and grade of a row whose item takes a corporation code.
    if (tab == TabResults)
        for (int r = 1; r < g->rowCount(); ++r)
            if (!results_[r - 1].item.INSCD2.isEmpty())
                for (int c : {int(RsCodeName), int(RsGrade)})
                    g->item(r, c)->setBackground(QColor(Qt::yellow));
    return true;
}

// The filter and the tab are taken once, then up to two tabs are read with them. If a read throws,
// the message is shown here and the tab being read stays cleared.
void TREQ120F1::bbt_SelectClick()
{
    const TransmissionFilter f = filter();
    const int tab = ui->PageControl1->currentIndex();
    try {
        const QString care = careCode();
        // With a workplace code given, the workplace tab is read first, so it agrees with the tab
        // in view. If it lists nothing, the other tab is not read. On the workplace tab itself
        // this step is skipped, which avoids reading it twice.
        if (tab != TabWorkplaces && !f.CUSTCD.isEmpty() && !fillTab(TabWorkplaces, f, care))
            return;
        fillTab(tab, f, care);
    } catch (const trx::BadValue& e) {
        qvs::showError(this, {}, e);
    } catch (const db::DbError& e) {
        // A read: the tabs' lists.
        qvs::showError(this, {}, e);
    }
}

// row counts from 1 and total is the number of rows shown, so row 7 of 120 reads "120 ==> 7"
// followed by key and name.
void TREQ120F1::progress(int total, int row, const QString& key, const QString& name)
{
    ui->ProgressBar1->setValue(row);
    ui->StatusBar1->showMessage(QString::number(total) + QStringLiteral(" ==> ") + QString::number(row) +
                                QLatin1Char(' ') + key + QLatin1Char(' ') + name +
                                QStringLiteral(" 자료가 처리 되었습니다."));
}

// Writes the tab in view. Tabs without a case below write nothing.
void TREQ120F1::bbt_insaveClick()
{
    const int tab = ui->PageControl1->currentIndex();
    // The cells are copied once before the write, so the comparison and the later takeover in
    // keepShown use the same values.
    const QList<QStringList> shown = shownRows(tab);
    const int total = int(shown.size());
    ui->pn_progrs->show();
    // A range of 0 to 0 would make QProgressBar show its endless busy display, so the maximum is
    // at least 1.
    ui->ProgressBar1->setRange(0, std::max(total, 1));
    ui->ProgressBar1->setValue(0);
    // Hides the panel however the method ends, an exception included.
    const auto done = qScopeGuard([this] { ui->pn_progrs->hide(); });
    // Saved, the rows take the cells shown as their own.
    const auto keepShown = [&shown](auto& rows) {
        for (qsizetype i = 0; i < rows.size() && i < shown.size(); ++i)
            rows[i].cells = shown[i];
    };
    const QString notSaved = QStringLiteral("저장하지 않았습니다.");
    try {
        kit::WriteOrTell(this, notSaved, [&] {
            const kit::ProgressUndone undone(ui->StatusBar1, notSaved);
            switch (tab) {
            case TabWorkplaces: {
                QList<trx::WorkplaceChange> changes;
                QList<int> at;
                for (int i = 0; i < workplaces_.size() && i < shown.size(); ++i) {
                    QString storedADDRS1;
                    // The stored address is read from the customer record only when the address
                    // cell was changed; blanks at either end do not count as a change. When no
                    // record is found, storedADDRS1 stays empty.
                    if (shown[i].value(WpAddress).trimmed() != workplaces_[i].cells.value(WpAddress).trimmed()) {
                        RIMCUSTMT c;
                        if (c.SelectByKey(workplaces_[i].CUSTCD.trimmed(), QStringLiteral("1")) > 0)
                            storedADDRS1 = c.ADDRS1.text();
                    }
                    changes << trx::WorkplaceChanges(workplaces_[i], shown[i], storedADDRS1);
                    at << i;
                }
                // k counts the changes from 1, and at[k - 1] gives the list index that the change
                // came from. For k = 3 that is at[2], index 2, shown as row 3.
                trx::SaveWorkplaceChanges(changes, [&](int k) {
                    const int i = at[k - 1];
                    progress(total, i + 1, workplaces_[i].CUSTCD.trimmed(), shown[i].value(WpCustnm).trimmed());
                });
                keepShown(workplaces_);
                break;
            }
            case TabExaminees: {
                QList<trx::ExamineeChange> changes;
                // The callback below looks up examinees_[k - 1], so changes must hold one entry
                // for each row, in the order of the grid.
                for (int i = 0; i < examinees_.size() && i < shown.size(); ++i)
                    changes << trx::ExamineeChanges(examinees_[i], shown[i]);
                trx::SaveExamineeChanges(changes, [&](int k) {
                    progress(total, k, examinees_[k - 1].RESNUM.trimmed(), examinees_[k - 1].PATNME.trimmed());
                });
                keepShown(examinees_);
                break;
            }
            case TabFindings: {
                // k counts the entries of changes here and not the rows, so the callback reads
                // changes[k - 1]; the two lists need not line up.
                const QList<trx::FindingRemark> changes = trx::FindingRemarkChanges(findings_, shown);
                trx::SaveFindingRemarks(changes, [&](int k) {
                    progress(total, k, changes[k - 1].day.PATNUM.trimmed(), changes[k - 1].JUGCOD.trimmed());
                });
                keepShown(findings_);
                break;
            }
            case TabResults: {
                // The items come from results_ and not from the cells shown, since
                // AdvStringGrid12DblClick puts the chosen code into the item. Nothing is compared
                // with the cells, so keepShown is not needed.
                QList<trx::CodedItem> items;
                for (const trx::ResultLine& l : results_)
                    items << l.item;
                trx::SaveChosenCodes(items, [&](int k) {
                    const trx::CodedItem& it = items[k - 1];
                    progress(total, k, it.day.PATNUM.trimmed(),
                             it.PATNME.trimmed() + QLatin1Char(' ') + fmt::Dashed(it.day.ORDDAT) + it.EXMCOD.trimmed());
                });
                break;
            }
            case TabSymptoms: {
                const QList<trx::SymptomCode> changes = trx::SymptomChanges(symptoms_, shown);
                trx::SaveSymptomCodes(changes, [&](int k) {
                    progress(total, k, changes[k - 1].day.PATNUM.trimmed(), changes[k - 1].EXMCOD.trimmed());
                });
                keepShown(symptoms_);
                break;
            }
            default:
                break;
            }
        });
    } catch (const trx::BadValue& e) {
        qvs::showError(this, e.message() + QLatin1Char('\n') + notSaved);
    }
}

// Hands the loaded items to AssignFirstCodes for the whole results list. The items are copies:
// results_ and the grid stay as they are, and a new query is needed to show what was written.
void TREQ120F1::bbt_converClick()
{
    if (ui->PageControl1->currentIndex() != TabResults)
        return;
    QList<trx::CodedItem> items;
    for (const trx::ResultLine& l : results_)
        items << l.item;
    const int total = int(items.size());
    ui->pn_progrs->show();
    ui->ProgressBar1->setRange(0, std::max(total, 1));
    const auto done = qScopeGuard([this] { ui->pn_progrs->hide(); });
    const QString notSaved = QStringLiteral("저장하지 않았습니다.");
    kit::WriteOrTell(this, notSaved, [&] {
        const kit::ProgressUndone undone(ui->StatusBar1, notSaved);
        trx::AssignFirstCodes(items, [&](int k) {
            const trx::CodedItem& it = items[k - 1];
            progress(total, k, it.day.PATNUM.trimmed(),
                     it.PATNME.trimmed() + QLatin1Char(' ') + fmt::Dashed(it.day.ORDDAT) + it.EXMCOD.trimmed());
        });
    });
}

// Joins the date range, the chosen filter names, the workplace name and the word of the tab. The
// separating blanks stay even where a name is empty.
QString TREQ120F1::sheetTitle() const
{
    const int tab = std::clamp(ui->PageControl1->currentIndex(), 0, int(Tabs) - 1);
    const auto name = [](const QComboBox* c) {
        // The first entry adds nothing. For the others the part after the last double blank is
        // taken, so "01  General" gives "General"; a text without a double blank is taken whole.
        return c->currentIndex() > 0 ? c->currentText().section(QStringLiteral("  "), -1) : QString();
    };
    return fmt::Dashed(ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd"))) + QStringLiteral(" ~ ") +
           fmt::Dashed(ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"))) + QLatin1Char(' ') +
           name(ui->cbx_sbk) + QLatin1Char(' ') + name(ui->cbx_typ) + QLatin1Char(' ') + name(ui->cbx_knd) +
           QLatin1Char(' ') + name(ui->cbx_seq) + QLatin1Char(' ') + ui->pn_cst->text() +
           QString::fromUtf8(kReq120Words[tab]);
}

bool TREQ120F1::writeSheet(const QString& fileName) const
{
    const int tab = std::clamp(ui->PageControl1->currentIndex(), 0, int(Tabs) - 1);
    // Passes one less than the visible count, which is the index of the last visible column: 25
    // for the 26 columns of the workplace tab.
    return results::WriteGridSheet(*grid(tab), kReq120Visible[tab] - 1, sheetTitle(), fileName);
}

void TREQ120F1::bbt_excel3Click()
{
    const int tab = std::clamp(ui->PageControl1->currentIndex(), 0, int(Tabs) - 1);
    results::ExportGridSheet(grid(tab), kReq120Visible[tab] - 1, sheetTitle());
}

void TREQ120F1::bbt_cstClick()
{
    // A search that is given up, or a pick without a code, leaves the fields and the lists as they
    // were.
    if (const std::optional<kit::Pick> pick =
            kit::Search(this, kit::SearchKind::Workplace, {.text = ui->ed_cst->text().trimmed(), .code1 = "1"})) {
        if (pick->code.isEmpty())
            return;
        // The code goes in first, because its change signal clears the name field.
        ui->ed_cst->setText(pick->code);
        ui->pn_cst->setText(pick->name);
        bbt_SelectClick();
    }
}

void TREQ120F1::bbt_patClick()
{
    if (kit::PickExaminee(this, ui->ed_pat, {.name = ui->pn_pat, .sex = ui->pn_sex, .age = ui->pn_age}))
        bbt_SelectClick();
}

// Trades places between the examinee controls and the year and subsidy controls. filter() reads
// both groups whether they are shown or not.
void TREQ120F1::Panel20Click()
{
    kit::SwapExamineeRow(ui->ed_pat, {ui->lb_pat, ui->bbt_pat, ui->pn_pat, ui->pn_sex, ui->pn_age},
                         {ui->lb_curryy, ui->ed_curryy, ui->rg_natitp});
}

// The code list belongs to a row of the results tab, so it is hidden on a change of tab. A query
// follows only when a workplace code is given; otherwise paging through the tabs would read the
// data of all workplaces in the date range.
void TREQ120F1::PageControl1Change()
{
    ui->pn_viwtp2->hide();
    if (!ui->ed_cst->text().trimmed().isEmpty())
        bbt_SelectClick();
}

void TREQ120F1::AdvStringGrid1Click()
{
    StringGrid* g = ui->AdvStringGrid1;
    const int row = g->currentRow();
    // Code and name are emptied first, the name through the change signal. A click that hits no
    // workplace therefore leaves them empty, and bbt_savinsClick does not start a run.
    ui->ed_cst->clear();
    // Button 1 is the choice for a workplace without a file name. Button 0, chosen below when the
    // row has one, makes bbt_savinsClick set reuseStored.
    create_->button(1)->setChecked(true);
    if (row < 1 || g->cells(WpNumber, row).trimmed().isEmpty() || row > workplaces_.size())
        return;
    if (!g->cells(WpFileName, row).trimmed().isEmpty())
        create_->button(0)->setChecked(true);
    // The code now also acts as the filter, so the next change of tab queries for this workplace.
    ui->ed_cst->setText(workplaces_[row - 1].CUSTCD.trimmed());
    ui->pn_cst->setText(g->cells(WpCustnm, row));
}

// Opens or closes the code list panel; its contents come from AdvStringGrid4Click. A press while
// it is open closes it, whatever the item of the row.
void TREQ120F1::AdvStringGrid4RightPress()
{
    StringGrid* g = ui->AdvStringGrid4;
    const int row = g->currentRow();
    if (row < 1 || g->cells(CmNumber, row).trimmed().isEmpty() || row > results_.size())
        return;
    if (ui->pn_viwtp2->isVisible()) {
        ui->pn_viwtp2->hide();
        return;
    }
    const trx::CodedItem& item = results_[row - 1].item;
    const QString kind = item.day.EXMKND.trimmed();
    // The panel opens only for an item that has a corporation code group in INSCD2 and whose
    // examination kind is one of these four.
    if (item.INSCD2.isEmpty() || !QStringList({"01", "09", "10", "11"}).contains(kind))
        return;
    // The height of 230 is also the full height that pn_siztypClick sets.
    ui->pn_viwtp2->setGeometry(554, 105, 170, 230);
    ui->pn_viwtp2->raise();
    ui->pn_viwtp2->show();
}

// Fills the code list for the item of the current row. The list is cleared before the checks on
// the item, so codes of the row clicked before do not stay beside an item without codes.
void TREQ120F1::AdvStringGrid4Click()
{
    StringGrid* g = ui->AdvStringGrid4;
    const int row = g->currentRow();
    if (row < 1 || g->cells(CmNumber, row).trimmed().isEmpty() || row > results_.size())
        return;
    const trx::CodedItem& item = results_[row - 1].item;
    StringGrid* list = ui->AdvStringGrid12;
    ClearGrid(list);
    if (item.INSCD2.isEmpty()) {
        ui->pn_viwtp2->hide();
        return;
    }
    RIMOCODMT codes;
    const int n = codes.ListCodes(item.INSCD2, {}, {});
    if (n <= 0)
        return;
    QSet<QString> stored;
    IIMEXAMIT s;
    // The marks show the codes stored for this examinee, date and item. A code chosen by double
    // click but not saved yet is seen only in the grade and name cells of the results grid. With
    // no record found the set stays empty and no row is marked.
    const int m = s.SelectByItem(item.day.PATNUM.trimmed(), item.day.ORDDAT.trimmed(), item.EXMCOD.trimmed());
    for (int i = 0; i < m; ++i)
        stored << s.JUGCOD[i].trimmed();
    list->setRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        // Made at full size with empty strings, since the cells are set by index and ClMark is set
        // only for a stored code.
        QStringList cells(CodeListColumns);
        cells[ClGrade] = codes.DTLTYP[i];
        cells[ClName] = codes.DTLNME[i];
        cells[ClCode] = codes.DTLCOD[i];
        if (stored.contains(codes.DTLCOD[i].trimmed()))
            cells[ClMark] = QStringLiteral("◀");
        list->setRow(i + 1, cells);
    }
    kit::AlignColumns(list, {ClGrade}, Qt::AlignHCenter);
    list->viewport()->update();
}

// Takes the code of the row into the current result. Only memory and grid change here;
// bbt_insaveClick writes the choice to the database.
void TREQ120F1::AdvStringGrid12DblClick()
{
    StringGrid* list = ui->AdvStringGrid12;
    const int row = list->currentRow();
    if (row < 1 || list->cells(ClGrade, row).trimmed().isEmpty())
        return;
    // The old marks go first, so that one row at most carries the mark, even when several codes
    // were stored.
    for (int r = 1; r < list->rowCount(); ++r)
        list->setCells(ClMark, r, {});
    list->setCells(ClMark, row, QStringLiteral("◀"));
    list->viewport()->update();
    if (ui->PageControl1->currentIndex() != TabResults)
        return;
    StringGrid* g = ui->AdvStringGrid4;
    const int at = g->currentRow();
    if (at < 1 || at > results_.size())
        return;
    // A reference, so that the choice reaches results_, from which the save takes its items.
    trx::CodedItem& item = results_[at - 1].item;
    item.JUGTYP = list->cells(ClGrade, row).trimmed();
    item.JUGNME = list->cells(ClName, row).trimmed();
    item.JUGCOD = list->cells(ClCode, row).trimmed();
    g->setCells(RsGrade, at, item.JUGTYP);
    g->setCells(RsCodeName, at, item.JUGNME);
}

void TREQ120F1::pn_siztypClick()
{
    // The button text itself holds the state: with "▲" the panel is open and shrinks to a strip of
    // 28 pixels, otherwise it grows back to 230. The width is kept.
    if (ui->pn_siztyp->text() == QStringLiteral("▲")) {
        ui->pn_siztyp->setText(QStringLiteral("▼"));
        ui->pn_viwtp2->resize(ui->pn_viwtp2->width(), 28);
    } else {
        ui->pn_siztyp->setText(QStringLiteral("▲"));
        ui->pn_viwtp2->resize(ui->pn_viwtp2->width(), 230);
    }
}

void TREQ120F1::pn_vietypDblClick()
{
    if (ui->PageControl1->currentIndex() == TabResults)
        ui->bbt_conver->setVisible(ui->bbt_conver->isHidden());
}

// Makes the insurer file. The current row supplies only the stored file name; the workplaces come
// from the marked rows. The checks run before anything is collected, and the grid takes the new
// file name only after the file was written.
void TREQ120F1::bbt_savinsClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    // Without a current row currentRow() is -1, or 0 on the heading, and the first data row is
    // used.
    const int current = std::max(g->currentRow(), 1);
    if (g->cells(WpNumber, current).trimmed().isEmpty() || current > workplaces_.size())
        return;
    const auto refuse = [this](const QString& text) {
        qvs::showMessage(this, text);
        ui->ed_cst->setFocus();
        ui->ed_cst->selectAll();
    };
    if (ui->ed_cst->text().trimmed().isEmpty())
        return refuse(QStringLiteral("사업장 정보가 없습니다."));
    if (ui->pn_cst->text().isEmpty())
        return refuse(QStringLiteral("사업장명이 없습니다."));
    if (!qvs::askWarning(this, ui->pn_cst->text() + QStringLiteral("\n\n공단 EDI 청구 자료를 생성하시겠습니까?")))
        return;
    // Checked before the work starts, so that a run without an institution code ends with a
    // message and no file.
    if (careCode().isEmpty()) {
        qvs::showMessage(this, claims::kNoInstitutionCodeMessage + trx::kNoFileWritten);
        return;
    }

    trx::InsurerFileRun run;
    run.today = qvs::today().toString(QStringLiteral("yyyyMMdd"));
    run.year = ui->ed_curryy->text().trimmed();
    run.subsidised = subsidised();
    run.storedName = g->cells(WpFileName, current).trimmed();
    run.reuseStored = create_->checkedId() == 0;
    // marked goes to the run, and markedRows remembers the grid row of each entry, because the run
    // counts marked workplaces only.
    QList<trx::MarkedWorkplace> marked;
    QList<int> markedRows;
    for (int r = 1; r < g->rowCount() && r <= workplaces_.size(); ++r) {
        // Rows without a mark are left out, and so are marked rows without a workplace code.
        if (g->cells(WpMark, r).trimmed().isEmpty() || workplaces_[r - 1].CUSTCD.trimmed().isEmpty())
            continue;
        QStringList cells;
        for (int c = 0; c < kReq120Visible[TabWorkplaces]; ++c)
            cells << g->cells(c, r);
        marked.append({cells, workplaces_[r - 1].CUSTCD});
        markedRows << r;
    }
    const TransmissionFilter f = filter();
    const trx::InsurerFileChoice choice{.ORDDAT = f.ORDDAT,
                                        .ORDDT2 = f.ORDDT2,
                                        .PATNUM = f.PATNUM,
                                        .EXMSBK = f.EXMSBK,
                                        .EXMTYP = f.EXMTYP,
                                        .EXMKND = {}};
    // Counts the rows of the grid and not the marked ones, as the progress below is given as a
    // grid row.
    const int total = g->rowCount() - 1;
    ui->pn_progrs->show();
    ui->ProgressBar1->setRange(0, std::max(total, 1));
    ui->ProgressBar1->setValue(0);
    const auto hide = qScopeGuard([this] { ui->pn_progrs->hide(); });
    trx::InsurerFileDone done;
    const QString notMade = QStringLiteral("파일을 만들지 않았습니다.");
    try {
        if (!kit::WriteOrTell(this, notMade, [&] {
            const kit::ProgressUndone undone(ui->StatusBar1, notMade);
            run.careCode = careCode();
            trx::CollectWorkplaces(run, marked, choice,
                                   [&](int row, int visit, const QString& patnme, const QString& patnum,
                                       const QString& orddat) {
                                       // Turns the position among the marked workplaces into the
                                       // grid row. With rows 2 and 5 marked, markedRows is {2, 5},
                                       // so position 2 gives row 5.
                                       const int r = markedRows.value(row - 1, row);
                                       ui->ProgressBar1->setValue(r);
                                       ui->StatusBar1->showMessage(trx::VisitProgressText(
                                           total, r, workplaces_[r - 1].CUSTCD.trimmed(), g->cells(WpCustnm, r).trimmed(),
                                           visit, patnme, patnum, orddat));
                                   });
            done = trx::RunInsurerFile(run);
        }))
            return;
    } catch (const trx::BadValue& e) {
        qvs::showError(this, e.message() + QLatin1Char('\n') + notMade);
        return;
    }
    // The write may end without an error and still give no file. A message from the run is then
    // shown as it is; without one the failure is shown as an error with its detail.
    if (!done.written) {
        ui->StatusBar1->showMessage(notMade);
        if (!done.message.isEmpty())
            qvs::showMessage(this, done.message);
        else
            qvs::showError(this, QStringLiteral("공단 파일을 만들지 못했습니다.\n") + done.failure.text(),
                           done.failure.detail);
        return;
    }
    // The name goes into the grid, where it colours the row and makes the next click choose button
    // 0, and into the typed line, so that both keep the same cells.
    for (int r : markedRows) {
        g->setCells(WpFileName, r, done.fileName);
        workplaces_[r - 1].cells[WpFileName] = done.fileName;
    }
    paintWorkplaceFiles();
}
