/*
 * Changes a few fields of many workplaces, examinees or visits at once, and loads code files from
 * CSV on a conversion tab. Each of the three list pages has its own query and grid, and the query
 * and save buttons act on the page on show. Queries place raw keys and codes in hidden columns
 * behind the captioned ones; the user marks rows, and the save takes its keys from those cells,
 * writes, and queries again. On the conversion tab the grid picked by PageControl2 carries the
 * rows between opening, checking and storing.
 */
#include "screens/tools/THEL060F1.h"
#include "platform/core/Today.h"
#include "ui_THEL060F1.h"

#include "app/common/Utilities.h"
#include "app/excel/ExcelExport.h"
#include "app/kit/ListStatus.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListGrid.h"
#include "app/kit/Search.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Format.h"
#include "platform/db/Errors.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMOCODMT.h"
#include "app/kit/RowMarks.h"
#include "screens/results/ResultFiles.h"
#include "screens/tools/HEL060Rules.h"

#include <QDate>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

const qvs::ScreenRegistrar hel060Registration("HEL060F1", [](QWidget* parent) -> QWidget* {
    return new THEL060F1(parent);
});

// One chooser shared by all windows of this class. It is empty until setFileChooser is called, and
// bbt_filopnClick then uses the file dialog.
THEL060F1::FileChooser& hel060Chooser()
{
    static THEL060F1::FileChooser chooser;
    return chooser;
}

template <class E>
int col(E c)
{
    return int(c);
}

// Position of the checked button among the group's children, or -1 if none is checked. Callers
// compare with 0, so -1 counts as the second choice there: rg_pocktp without a check queries with
// "2".
int radioIndex(QWidget* group)
{
    const QList<QRadioButton*> buttons = group->findChildren<QRadioButton*>();
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return i;
    return -1;
}

// Counts the buttons in the same order as radioIndex, so the two agree. An index out of range
// changes nothing.
void setRadio(QWidget* group, int index)
{
    const QList<QRadioButton*> buttons = group->findChildren<QRadioButton*>();
    if (index >= 0 && index < buttons.size())
        buttons[index]->setChecked(true);
}

// Rows are filled by position but read back by the column enums, so captions, widths, centred
// columns and the enums must keep one order. The "(0)" is replaced by the row count after a query.
const QStringList hel060PlaceHeading = {"순번", "사업장명(0)", "사업자번호", "대표자명", "지방관서", "지도원", "규모",
                                        "관리번호", "개시번호", "국고", "검진", "측정", "대행", "전화번호", "주소"};
const QStringList hel060PersonHeading = {"순번", "수진번호", "수진자명", "주민번호", "성별", "연령", "수첩소지",
                                         "보험증번호", "사업장명(0)", "사원번호", "부서명", "입사일자", "전입일자",
                                         "작업공정"};
const QStringList hel060VisitHeading = {"순번", "검진일자", "검진종류", "차수", "수진번호", "수진자명", "국고지원",
                                        "묶음명", "사업장명(0)", "사원번호", "부서명", "공정명"};

// The four entries follow the pages of PageControl2. The same index picks the headings, the widths
// and the column tables below, and is cast to hel060::CodeFile, so a new file kind needs an entry
// in each of them.
const QStringList hel060FileHeadings[4] = {
    {"사업장코드", "사업장명(0)", "사업자번호", "대표자명", "업종코드", "업종명", "우편번호", "주소", "동이하",
     "전화번호", "휴대전화", "팩스번호", "산재번호", "지방관서코드", "지방관서명", "지도원코드", "지도원명", "규모",
     "개시번호", "개업일자", "폐업일자", "국고지원", "관리번호", "비고"},
    {"주민등록번호", "수진번호", "수진자명", "직종구분", "작업공정코드", "작업공정명(0)", "수첩소지여부", "비고"},
    {"해당년도", "검사코드", "검사항목(0)", "공단코드", "남하한치", "남상한치", "여하한치", "여상한치", "단위", "타입"},
    {"판정코드", "소견명(0)", "조치사항", "공단소견", "공단조치"},
};
// Name column and caption stem of each file's grid; the key and name columns of its status lines.
const int hel060FileNameCol[4] = {1, 5, 2, 1};
// The stems end with an open bracket; bbt_filopnClick adds the count and the closing one, so index
// 2 with 50 rows becomes "검사항목(50)".
const char* const hel060FileStem[4] = {"사업장명(", "작업공정명(", "검사항목(", "소견명("};
const int hel060KeyCol[4] = {0, 1, 1, 0};
const int hel060ShownNameCol[4] = {1, 2, 2, 1};

// Widths of the shown columns, as the captions above.
const QList<int> hel060PlaceWidths = {34, 200, 100, 70, 100, 99, 40, 80, 80, 40, 40, 40, 40, 120, 250};
const QList<int> hel060PersonWidths = {34, 58, 70, 80, 34, 34, 58, 90, 180, 58, 125, 70, 70, 64};
const QList<int> hel060VisitWidths = {34, 70, 81, 34, 58, 70, 58, 200, 150, 58, 120, 120};
const QList<int> hel060FileWidths[4] = {
    {70, 150, 100, 58, 58, 100, 58, 150, 150, 120, 120, 120, 90, 82, 120, 70, 120, 34, 90, 70, 70, 58, 90, 150},
    {100, 58, 80, 58, 82, 200, 82, 294},
    {58, 58, 250, 58, 64, 64, 64, 64, 64, 64},
    {70, 250, 500, 58, 64},
};
// Centred columns of the three lists.
const QList<int> hel060PlaceCentred = {0, 2, 3, 6, 7, 8, 9, 10, 11, 12};
const QList<int> hel060PersonCentred = {0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 12};
const QList<int> hel060VisitCentred = {0, 1, 2, 3, 4, 5, 6, 7, 9};

// Lays out a grid with `count` columns, of which just the captioned ones are shown. The 15
// workplace captions fill columns 0 to 14; the columns from 15 on are hidden but still hold cells
// that the save reads.
void heading(StringGrid* g, const QStringList& captions, const QList<int>& widths, int count)
{
    g->setColCount(count);
    g->resetTo(captions);
    for (int c = captions.size(); c < count; ++c)
        g->setColumnHidden(c, true);
    for (int c = 0; c < widths.size(); ++c)
        g->setColumnWidth(c, widths[c]);
}

}  // namespace

THEL060F1::THEL060F1(QWidget* parent) : QWidget(parent), ui(new Ui::THEL060F1)
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    setAttribute(Qt::WA_DeleteOnClose);
    ui->bbt_excel2->setVisible(false);
    ui->pn_progrs->setVisible(false);
    heading(ui->AdvStringGrid1, hel060PlaceHeading, hel060PlaceWidths, col(Hel060Place::Count));
    heading(ui->AdvStringGrid2, hel060PersonHeading, hel060PersonWidths, col(Hel060Person::Count));
    heading(ui->AdvStringGrid7, hel060VisitHeading, hel060VisitWidths, col(Hel060Visit::Count));
    for (StringGrid* g : {ui->AdvStringGrid3, ui->AdvStringGrid4, ui->AdvStringGrid5, ui->AdvStringGrid6}) {
        // Turns the grid into its file index: AdvStringGrid5 gives 0 + 2 + 0 = 2, and
        // AdvStringGrid3 matches none of the tests and gives 0.
        const int k = int(g == ui->AdvStringGrid4) + 2 * int(g == ui->AdvStringGrid5) + 3 * int(g == ui->AdvStringGrid6);
        heading(g, hel060FileHeadings[k], hel060FileWidths[k], hel060FileHeadings[k].size());
    }
    // The right button searches a workplace or an examinee and goes to its row.
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid2, ui->AdvStringGrid7})
        g->viewport()->installEventFilter(this);
    // The markers are given the Mark column, the same one in which bbt_insertClick looks for
    // non-empty cells.
    marks_[0] = new kit::RowMarker(ui->AdvStringGrid1, col(Hel060Place::Mark), false);
    marks_[1] = new kit::RowMarker(ui->AdvStringGrid2, col(Hel060Person::Mark), false);
    marks_[2] = new kit::RowMarker(ui->AdvStringGrid7, col(Hel060Visit::Mark), false);
    setRadio(ui->rg_exmtyp, 0);
    setRadio(ui->rg_pocktp, 1);
    setRadio(ui->rg_nat, 1);
    setRadio(ui->rg_natitp, 1);
    setRadio(ui->rg_pocket, 1);
    setRadio(ui->rg_natit2, 1);

    connect(ui->bbt_Select, &QPushButton::clicked, this, &THEL060F1::bbt_SelectClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &THEL060F1::bbt_insertClick);
    connect(ui->bbt_excel2, &QPushButton::clicked, this, &THEL060F1::bbt_excel2Click);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &THEL060F1::bbt_cstClick);
    connect(ui->bbt_jbgscd, &QPushButton::clicked, this, &THEL060F1::bbt_jbgscdClick);
    connect(ui->bbt_jidocd, &QPushButton::clicked, this, &THEL060F1::bbt_jidocdClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &THEL060F1::bbt_cstClick);
    connect(ui->ed_jbgscd, &QLineEdit::returnPressed, this, &THEL060F1::bbt_jbgscdClick);
    connect(ui->ed_jidocd, &QLineEdit::returnPressed, this, &THEL060F1::bbt_jidocdClick);
    // A name belongs to the code it was looked up with, so typing clears it. Setting the code from
    // a search does not raise textEdited, and the name stays.
    connect(ui->ed_cst, &QLineEdit::textEdited, ui->pn_cst, &QLabel::clear);
    connect(ui->ed_jbgscd, &QLineEdit::textEdited, ui->pn_jbgsnm, &QLabel::clear);
    connect(ui->ed_jidocd, &QLineEdit::textEdited, ui->pn_jidonm, &QLabel::clear);
    // setText does not raise textEdited, so this does not call itself. The comparison matters
    // because setText moves the cursor to the end, which would disturb typing in the middle of a
    // code that is already in capitals.
    for (QLineEdit* e : {ui->ed_cst, ui->ed_jbgscd, ui->ed_jidocd})
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            if (t != t.toUpper())
                e->setText(t.toUpper());
        });
    connect(ui->ed_manano, &QLineEdit::returnPressed, this, [this] {
        ui->ed_openno->setFocus();
        ui->ed_openno->selectAll();
    });
    // Connected to clicked and not toggled: setRadio changes a button from code without starting a
    // query.
    for (QRadioButton* b : ui->rg_exmtyp->findChildren<QRadioButton*>())
        connect(b, &QRadioButton::clicked, this, &THEL060F1::bbt_SelectClick);
    for (QWidget* group : {ui->rg_pocktp, ui->rg_nat})
        for (QRadioButton* b : group->findChildren<QRadioButton*>())
            connect(b, &QRadioButton::clicked, this, [this] {
                // Presets the value to save to the opposite of the value listed: listing choice 0
                // selects choice 1 in rg_pocket, and the other way round.
                setRadio(ui->rg_pocket, radioIndex(ui->rg_pocktp) == 0 ? 1 : 0);
                bbt_SelectClick();
            });
    // This also fires for a move to another column of the same row, which fills the editor again
    // and drops values typed but not saved.
    connect(ui->AdvStringGrid1, &StringGrid::currentCellChanged, this, &THEL060F1::AdvStringGrid1Click);
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &THEL060F1::PageControl1Change);
    connect(ui->bbt_filopn, &QPushButton::clicked, this, &THEL060F1::bbt_filopnClick);
    connect(ui->bbt_search, &QPushButton::clicked, this, &THEL060F1::bbt_searchClick);
    connect(ui->bbt_insert2, &QPushButton::clicked, this, &THEL060F1::bbt_insert2Click);
}

THEL060F1::~THEL060F1() = default;

// Holds for windows already open as well as later ones, until another chooser is set. An empty
// chooser brings the file dialog back.
void THEL060F1::setFileChooser(FileChooser chooser) { hel060Chooser() = std::move(chooser); }

void THEL060F1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The window can be shown again after being hidden; its lists and the editor must then keep
    // their contents.
    if (shown_)
        return;
    shown_ = true;
    ui->PageControl1->setTabVisible(ui->PageControl1->indexOf(ui->TabSheet9), false);
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid2, ui->AdvStringGrid3, ui->AdvStringGrid4,
                          ui->AdvStringGrid5, ui->AdvStringGrid6})
        ClearGrid(g);
    ClearWorkplaceEditor();
    LoadSizeClasses();
    ui->ed_curryy->setText(QString::number(qvs::today().year()));
    ui->PageControl1->setCurrentWidget(ui->TabSheet1);
    ui->PageControl2->setCurrentWidget(ui->TabSheet21);
    // Called directly because currentChanged is not raised when the first page was already the
    // current one.
    PageControl1Change();
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

void THEL060F1::status(const QString& text) { ui->StatusBar1->showMessage(text); }

// Puts the text fields, the size and the subsidy choice back to their defaults.
// AdvStringGrid1Click relies on this before it fills in a row.
void THEL060F1::ClearWorkplaceEditor()
{
    for (QLineEdit* e : {ui->ed_jbgscd, ui->ed_jidocd, ui->ed_openno, ui->ed_manano})
        e->clear();
    ui->pn_jbgsnm->clear();
    ui->pn_jidonm->clear();
    if (ui->cbx_siztyp->count() > 0)
        ui->cbx_siztyp->setCurrentIndex(0);
    setRadio(ui->rg_natitp, 1);
}

void THEL060F1::LoadSizeClasses()
{
    RIMOCODMT r;
    const int n = r.ListCodes("SIZ", {}, "COD");
    // Without codes the combo keeps the entries it has.
    if (n <= 0)
        return;
    ui->cbx_siztyp->clear();
    // The text shows code and name, while the code alone is the item's data. Finding a row's size
    // and saving it both go by the data, so the text may change freely.
    for (int i = 0; i < n; ++i)
        ui->cbx_siztyp->addItem(r.DTLCOD[i] + "  " + r.DTLNME[i], r.DTLCOD[i]);
    ui->cbx_siztyp->setCurrentIndex(0);
}

// Shows the filters that belong to the page on top and hides the others; the year is a filter of
// the visit page.
void THEL060F1::PageControl1Change()
{
    QWidget* page = ui->PageControl1->currentWidget();
    ui->rg_exmtyp->setVisible(page == ui->TabSheet1);
    ui->rg_pocktp->setVisible(page == ui->TabSheet2);
    ui->rg_nat->setVisible(page == ui->TabSheet3);
    ui->lb_curryy->setVisible(page == ui->TabSheet3);
    ui->ed_curryy->setVisible(page == ui->TabSheet3);
}

// The list of the page on top, or null on a page without one, which makes the save and export
// buttons do nothing.
StringGrid* THEL060F1::activeGrid() const
{
    QWidget* page = ui->PageControl1->currentWidget();
    return page == ui->TabSheet1 ? ui->AdvStringGrid1
         : page == ui->TabSheet2 ? ui->AdvStringGrid2
         : page == ui->TabSheet3 ? ui->AdvStringGrid7
                                 : nullptr;
}

void THEL060F1::noRows(StringGrid* grid)
{
    status(QStringLiteral("등록된 자료가 없습니다."));
    ClearGrid(grid);
}

void THEL060F1::bbt_SelectClick()
{
    QWidget* page = ui->PageControl1->currentWidget();
    if (page == ui->TabSheet1)
        queryWorkplaces();
    else if (page == ui->TabSheet2)
        queryExaminees();
    else if (page == ui->TabSheet3)
        querySubsidy();
}

void THEL060F1::queryWorkplaces()
{
    StringGrid* g = ui->AdvStringGrid1;
    const int choice = radioIndex(ui->rg_exmtyp);
    // The first choice, or none checked, passes an empty position; choice 2 passes "2".
    const QString position = choice > 0 ? QString::number(choice) : QString();
    ClearGridKeepRowCount(g);
    g->setCells(col(Hel060Place::CUSTNM), 0, QStringLiteral("사업장명(0 건)"));
    kit::BusyCursor busy;
    const QList<hel060::WorkplaceRow> rows = hel060::ListWorkplaces(ui->ed_cst->text().trimmed(), position);
    busy.release();
    // The grid was cleared before the query, so no rows of the earlier result stay under the
    // message.
    if (rows.isEmpty())
        return noRows(g);
    g->setRowCount(int(rows.size()) + 1);
    g->setHeadingCount(col(Hel060Place::CUSTNM), int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const hel060::WorkplaceRow& w = rows[i];
        // EXMTYP holds one flag per position: "YNY" sets the first and third of the three columns.
        // A text that is too short yields an empty piece and counts as not set.
        const auto flag = [&](int pos) { return hel060::Circle(w.EXMTYP.mid(pos, 1) == QLatin1String("Y")); };
        QStringList cells = {QString::number(i + 1), w.CUSTNM, fmt::BusinessNumber(w.SAUPNO), w.CEONME, w.JBGSNM,
                             w.JIDONM, w.SIZTYP, w.MANANO, w.OPENNO, hel060::Circle(w.NATITP == QLatin1String("Y")),
                             flag(0), flag(1), flag(2), w.TELNO1, w.ADDRES};
        // Fills up to the Mark column, so that the values added next land on their own enum
        // columns even if fewer captioned cells are given.
        while (cells.size() < col(Hel060Place::Mark))
            cells << QString();
        // The first, empty cell is the mark, so a new query starts with no row marked. The rest
        // must follow the order of Hel060Place after Mark.
        cells << QString() << w.CUSTCD << w.JBGSCD << w.JIDOCD << w.NATITP << w.EXMTYP;
        g->setRow(i + 1, cells);
    }
    kit::AlignColumns(g, hel060PlaceCentred, Qt::AlignHCenter);
    status(QString::number(rows.size()) + QStringLiteral(" 건의 자료가 조회되었습니다."));
    g->setCurrentCell(1, 0);
    // setCurrentCell raises no signal if row 1 was already current, although its contents are new,
    // so the editor is filled here.
    AdvStringGrid1Click();
}

void THEL060F1::queryExaminees()
{
    StringGrid* g = ui->AdvStringGrid2;
    // The first choice asks for "1"; the other one, or none checked, asks for "2".
    const QString pocket = radioIndex(ui->rg_pocktp) == 0 ? QStringLiteral("1") : QStringLiteral("2");
    ClearGridKeepRowCount(g);
    g->setCells(col(Hel060Person::CUSTNM), 0, QStringLiteral("사업장명(0)"));
    kit::BusyCursor busy;
    const QList<hel060::ExamineeRow> rows = hel060::ListExaminees(ui->ed_cst->text().trimmed(), pocket);
    busy.release();
    if (rows.isEmpty())
        return noRows(g);
    g->setRowCount(int(rows.size()) + 1);
    g->setHeadingCount(col(Hel060Person::CUSTNM), int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const hel060::ExamineeRow& p = rows[i];
        // The number on screen goes through ShownResidentNo; the last cell, under the caption for
        // the work process, is left empty.
        QStringList cells = {QString::number(i + 1), p.PATNUM, p.PATNME, hel060::ShownResidentNo(p.RESNO), p.SEX,
                             p.AGE, hel060::Circle(p.POCKET == QLatin1String("1")), p.INSUNO, p.CUSTNM, p.EMPNUM,
                             p.DEPTNM, fmt::Dashed(p.IPSADT), fmt::Dashed(p.JNIPDT), QString()};
        while (cells.size() < col(Hel060Person::Mark))
            cells << QString();
        // The whole resident number is kept in a hidden cell because the save uses it as the key.
        cells << QString() << p.RESNO << p.POCKET;
        g->setRow(i + 1, cells);
    }
    kit::AlignColumns(g, hel060PersonCentred, Qt::AlignHCenter);
    status(QString::number(rows.size()) + QStringLiteral(" 건의 자료가 조회되었습니다."));
}

void THEL060F1::querySubsidy()
{
    const QString custcd = ui->ed_cst->text().trimmed();
    // Unlike the other two lists this one needs a workplace. It returns before the grid is
    // cleared, so the list shown so far stays.
    if (custcd.isEmpty()) {
        qvs::showInformation(this, QStringLiteral("사업장 정보가 없습니다."));
        ui->ed_cst->setFocus();
        ui->ed_cst->selectAll();
        return;
    }
    StringGrid* g = ui->AdvStringGrid7;
    const QString natitp = radioIndex(ui->rg_nat) == 0 ? QStringLiteral("Y") : QStringLiteral("N");
    ClearGridKeepRowCount(g);
    g->setCells(col(Hel060Visit::CUSTNM), 0, QStringLiteral("사업장명(0)"));
    kit::BusyCursor busy;
    const QList<hel060::VisitRow> rows =
        hel060::ListSubsidyVisits(custcd, ui->ed_curryy->text().trimmed(), natitp);
    busy.release();
    if (rows.isEmpty())
        return noRows(g);
    g->setRowCount(int(rows.size()) + 1);
    g->setHeadingCount(col(Hel060Visit::CUSTNM), int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const hel060::VisitRow& v = rows[i];
        // The subsidy circle comes from the filter, not from the row, since one query asks for one
        // value. The round is shown with a suffix, for example "1차".
        QStringList cells = {QString::number(i + 1), fmt::Dashed(v.ORDDAT), v.KIND, v.key.EXMSEQ + QStringLiteral("차"),
                             v.key.PATNUM, v.PATNME, hel060::Circle(natitp == QLatin1String("Y")), v.PKGNME, v.CUSTNM,
                             v.EMPNUM, v.DEPTNM, v.PROGNM};
        while (cells.size() < col(Hel060Visit::Mark))
            cells << QString();
        // The parts of the visit key go in unformatted: the save must find "1" as the round and
        // not the "1차" on screen.
        cells << QString() << v.key.EXMDAT << v.key.EXMSBK << v.key.EXMTYP << v.key.EXMKND << v.key.EXMSEQ << v.ORDDAT;
        g->setRow(i + 1, cells);
    }
    kit::AlignColumns(g, hel060VisitCentred, Qt::AlignHCenter);
    status(QString::number(rows.size()) + QStringLiteral(" 건의 자료가 조회되었습니다."));
}

void THEL060F1::AdvStringGrid1Click()
{
    ClearWorkplaceEditor();
    StringGrid* g = ui->AdvStringGrid1;
    const int r = g->currentRow();
    const auto cell = [&](Hel060Place c) { return g->cells(col(c), r).trimmed(); };
    // Row -1 (no cell), the heading and an empty row end here with the editor cleared.
    if (r < 1 || cell(Hel060Place::CUSTNM).isEmpty())
        return;
    ui->ed_jbgscd->setText(cell(Hel060Place::JBGSCD));
    ui->pn_jbgsnm->setText(cell(Hel060Place::JBGSNM));
    ui->ed_jidocd->setText(cell(Hel060Place::JIDOCD));
    ui->pn_jidonm->setText(cell(Hel060Place::JIDONM));
    // A size code missing from the combo leaves the entry chosen by ClearWorkplaceEditor.
    const int size = ui->cbx_siztyp->findData(cell(Hel060Place::SIZTYP));
    if (size >= 0)
        ui->cbx_siztyp->setCurrentIndex(size);
    ui->ed_manano->setText(cell(Hel060Place::MANANO));
    ui->ed_openno->setText(cell(Hel060Place::OPENNO));
    // Read from the hidden code, because the shown column holds a circle or nothing.
    setRadio(ui->rg_natitp, cell(Hel060Place::NatitpCode) == QLatin1String("Y") ? 0 : 1);
    const QString types = cell(Hel060Place::EXMTYP);
    ui->cbx_exmtyp->setChecked(IsYes(types.mid(0, 1)));
    ui->cbx_exmtp2->setChecked(IsYes(types.mid(1, 1)));
    ui->cbx_exmtp3->setChecked(IsYes(types.mid(2, 1)));
}

void THEL060F1::bbt_insertClick()
{
    StringGrid* g = activeGrid();
    // The current row must hold data even though the save works on the marked rows; on an empty
    // list this ends the click without a message.
    if (!g || g->cells(1, g->currentRow()).trimmed().isEmpty())
        return;
    const int markCol = g == ui->AdvStringGrid1 ? col(Hel060Place::Mark)
                      : g == ui->AdvStringGrid2 ? col(Hel060Person::Mark)
                                                : col(Hel060Visit::Mark);
    // Row numbers of the marked rows in grid order. The keys below are built in the same order,
    // which lets the progress text go back from a count to its row.
    QList<int> rows;
    for (int r = 1; r < g->rowCount(); ++r)
        if (!g->cells(markCol, r).isEmpty())
            rows << r;
    if (rows.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("선택된 자료가 없습니다."));
        return;
    }
    // Every marked row takes the values: the count is asked, so that a mark left
    // on the whole list does not change rows the clerk did not mean.
    if (!qvs::askWarning(this, QStringLiteral("표시한 %1 건의 자료를 수정하시겠습니까?").arg(rows.size())))
        return;
    const int total = g->rowCount() - 1;
    // The key and name shown for a marked row.
    const int keyCol = g == ui->AdvStringGrid1 ? col(Hel060Place::CUSTCD)
                     : g == ui->AdvStringGrid2 ? col(Hel060Person::PATNUM)
                                               : col(Hel060Visit::PATNUM);
    const int nameCol = g == ui->AdvStringGrid1 ? col(Hel060Place::CUSTNM)
                      : g == ui->AdvStringGrid2 ? col(Hel060Person::PATNME)
                                                : col(Hel060Visit::PATNME);
    // `done` counts from 1. With rows 3, 7 and 9 marked in a list of 40, done = 2 takes row 7 and
    // shows "40 ==> 7 : " with its key and name.
    const hel060::Progress progress = [&](int done) {
        const int r = rows.value(done - 1);
        status(QString::number(total) + " ==> " + QString::number(r) + " : " + g->cells(keyCol, r) + " " +
               g->cells(nameCol, r) + QStringLiteral(" 자료가 처리 되었습니다."));
    };
    const QString failed = QStringLiteral("ERROR : 자료가 저장되지 않았습니다. 표시한 자료는 하나도 저장되지 않았습니다.");
    const bool saved = kit::WriteOrTell(this, failed, [&] {
        if (g == ui->AdvStringGrid1) {
            // The reverse of reading the row: the first and third box checked give "YNY". The
            // string needs all three positions, since readers go by position.
            const QString exmtyp = QString(ui->cbx_exmtyp->isChecked() ? "Y" : "N") +
                                   (ui->cbx_exmtp2->isChecked() ? "Y" : "N") + (ui->cbx_exmtp3->isChecked() ? "Y" : "N");
            // The editor goes over as a whole, with fields left blank included. A code typed
            // without a search carries an empty name, because typing has cleared the label.
            const hel060::LabourOffice values{.JBGSCD = ui->ed_jbgscd->text().trimmed(),
                                              .JBGSNM = ui->pn_jbgsnm->text(),
                                              .JIDOCD = ui->ed_jidocd->text().trimmed(),
                                              .JIDONM = ui->pn_jidonm->text(),
                                              .SIZTYP = ui->cbx_siztyp->currentData().toString(),
                                              .MANANO = ui->ed_manano->text().trimmed(),
                                              .OPENNO = ui->ed_openno->text().trimmed(),
                                              .NATITP = radioIndex(ui->rg_natitp) == 0 ? "Y" : "N",
                                              .EXMTYP = exmtyp};
            QStringList keys;
            for (int r : rows)
                keys << g->cells(col(Hel060Place::CUSTCD), r);
            hel060::SaveLabourOffice(keys, values, progress);
        } else if (g == ui->AdvStringGrid2) {
            QStringList keys;
            for (int r : rows)
                keys << g->cells(col(Hel060Person::WholeResno), r);
            // The keys are the whole resident numbers from the hidden column, as the number shown
            // has gone through ShownResidentNo.
            hel060::SavePockets(keys, radioIndex(ui->rg_pocket) == 0 ? "1" : "2", progress);
        } else {
            // A visit is identified by six parts together. All but the examinee number come from
            // the hidden columns, where they stand unformatted.
            QList<VisitKey> keys;
            for (int r : rows)
                keys.append({.PATNUM = g->cells(col(Hel060Visit::PATNUM), r),
                             .EXMDAT = g->cells(col(Hel060Visit::EXMDAT), r),
                             .EXMSBK = g->cells(col(Hel060Visit::EXMSBK), r),
                             .EXMTYP = g->cells(col(Hel060Visit::EXMTYP), r),
                             .EXMKND = g->cells(col(Hel060Visit::EXMKND), r),
                             .EXMSEQ = g->cells(col(Hel060Visit::KeySeq), r)});
            hel060::SaveSubsidy(keys, radioIndex(ui->rg_natit2) == 0 ? "Y" : "N", progress);
        }
    });
    // After a failure the list and its marks are left alone, so the clerk can try again.
    if (!saved)
        return;
    // The query writes its own count to the status bar, so it is handed over together with the
    // message. It also clears the marks, and rows that no longer fit the filter leave the list.
    kit::TellAfterQuery(ui->StatusBar1, QStringLiteral("%1 건의 자료가 수정 되었습니다.").arg(rows.size()),
                        [this] { bbt_SelectClick(); });
}

void THEL060F1::bbt_excel2Click()
{
    StringGrid* g = activeGrid();
    // The visit list is not exported, and the current row must hold data.
    if (!g || g == ui->AdvStringGrid7 || g->cells(1, g->currentRow()).trimmed().isEmpty())
        return;
    ExportGridToExcel(g, QStringLiteral("사업장정보"));
}

void THEL060F1::bbt_cstClick()
{
    // A cancelled search gives no pick and leaves code, name and list as they were; a pick starts
    // the query at once.
    if (const std::optional<kit::Pick> pick =
            kit::Search(this, kit::SearchKind::Workplace, {.text = ui->ed_cst->text().trimmed(), .code1 = "1"})) {
        ui->ed_cst->setText(pick->code);
        ui->pn_cst->setText(pick->name);
        bbt_SelectClick();
    }
}

void THEL060F1::bbt_jbgscdClick()
{
    if (const std::optional<kit::Pick> pick = kit::Search(this, kit::SearchKind::LabourOffice,
                                                          {.text = ui->ed_jbgscd->text().trimmed(), .code1 = "JBG"})) {
        ui->ed_jbgscd->setText(pick->code);
        ui->pn_jbgsnm->setText(pick->name);
        // The cursor moves on to the inspector, from there to the management number, and Enter
        // then leads to the opening number, so the editor can be filled from the keyboard.
        ui->ed_jidocd->setFocus();
        ui->ed_jidocd->selectAll();
    }
}

void THEL060F1::bbt_jidocdClick()
{
    if (const std::optional<kit::Pick> pick = kit::Search(this, kit::SearchKind::Inspector,
                                                          {.text = ui->ed_jidocd->text().trimmed(), .code1 = "JDO"})) {
        ui->ed_jidocd->setText(pick->code);
        ui->pn_jidonm->setText(pick->name);
        ui->ed_manano->setFocus();
    }
}

bool THEL060F1::eventFilter(QObject* watched, QEvent* e)
{
    // A right press on one of the three lists opens a search. Returning true keeps the press from
    // the grid, so the current cell moves only if the search finds a row.
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        if (watched == ui->AdvStringGrid1->viewport()) {
            findWorkplaceRow();
            return true;
        }
        if (watched == ui->AdvStringGrid2->viewport()) {
            findExamineeRow(ui->AdvStringGrid2, col(Hel060Person::PATNUM));
            return true;
        }
        if (watched == ui->AdvStringGrid7->viewport()) {
            findExamineeRow(ui->AdvStringGrid7, col(Hel060Visit::PATNUM));
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

namespace {

// The first data row whose cell in `column` (trimmed) is `key`, or -1.
int hel060RowOf(StringGrid* g, int column, const QString& key)
{
    // Row 0 is the heading and is skipped.
    for (int r = 1; r < g->rowCount(); ++r)
        if (g->cells(column, r).trimmed() == key)
            return r;
    return -1;
}

}  // namespace

void THEL060F1::findWorkplaceRow()
{
    const std::optional<kit::Pick> pick = kit::Search(this, kit::SearchKind::Workplace, {.code1 = "1"});
    if (!pick || pick->code.isEmpty())
        return;
    StringGrid* g = ui->AdvStringGrid1;
    // Searches the rows already listed and runs no new query; a workplace that is not among them
    // leaves the current row. The column is kept, or is 0 when there was no current cell.
    if (const int r = hel060RowOf(g, col(Hel060Place::CUSTCD), pick->code); r > 0)
        g->setCurrentCell(r, g->currentColumn() < 0 ? 0 : g->currentColumn());
}

// Serves two lists whose examinee number stands in different columns, hence numberCol. For an
// examinee with several visits the first one in the list becomes current.
void THEL060F1::findExamineeRow(StringGrid* g, int numberCol)
{
    const std::optional<kit::Pick> pick = kit::SearchExaminee({});
    if (!pick || pick->code.isEmpty()) {
        qvs::showInformation(this, QStringLiteral("수진자정보가 없습니다."));
        return;
    }
    if (const int r = hel060RowOf(g, numberCol, pick->code); r > 0)
        g->setCurrentCell(r, g->currentColumn() < 0 ? 0 : g->currentColumn());
}

// ---- Conversion tab ----

StringGrid* THEL060F1::conversionGrid() const
{
    // The page order has to match the file tables at the top; the default branch is page 0, the
    // workplaces.
    switch (ui->PageControl2->currentIndex()) {
    case 1: return ui->AdvStringGrid4;
    case 2: return ui->AdvStringGrid5;
    case 3: return ui->AdvStringGrid6;
    default: return ui->AdvStringGrid3;
    }
}

void THEL060F1::bbt_filopnClick()
{
    const int k = ui->PageControl2->currentIndex();
    StringGrid* g = conversionGrid();
    // A chooser that has been set takes the place of the dialog; from either one an empty path
    // means cancelled, and the grid is left as it is.
    const QString path = hel060Chooser()
                             ? hel060Chooser()(this)
                             : QFileDialog::getOpenFileName(this, {}, qvs::dataFolder(), "CSV files (*.csv)");
    if (path.isEmpty())
        return;
    QList<QStringList> lines;
    try {
        lines = hel060::ReadCodeFile(path);
    } catch (const results::FileError& e) {
        // After a read error the rows of the file opened before go too, so they cannot be stored
        // by mistake for the file just refused.
        ClearGrid(g);
        qvs::showError(this, {}, e);
        return;
    }
    ClearGrid(g);
    const int cols = hel060::ColumnCount(hel060::CodeFile(k));
    // At least two rows, so an empty file still leaves a heading and one blank row.
    g->setRowCount(std::max<int>(2, int(lines.size())));
    for (int r = 0; r < lines.size(); ++r)
        g->setRow(r, lines[r].mid(0, cols));
    // The heading line is not counted: 51 lines give 50, and an empty file gives 0.
    const int n = std::max<int>(0, int(lines.size()) - 1);
    // Written after the rows, because the file's heading has just replaced the caption in this
    // column.
    g->setCells(hel060FileNameCol[k], 0,
                QString::fromUtf8(hel060FileStem[k]) + QString::number(n) + QLatin1Char(')'));
    status(QString::number(n) + QStringLiteral("건의 자료가 조회되었습니다."));
}

namespace {

// Copies the data rows as text without the heading, so entry i stands for grid row i + 1. Blank
// rows are copied as well.
QList<QStringList> hel060DataRows(StringGrid* g)
{
    QList<QStringList> rows;
    for (int r = 1; r < g->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < g->colCount(); ++c)
            cells << g->cells(c, r);
        rows.append(cells);
    }
    return rows;
}

}  // namespace

void THEL060F1::bbt_searchClick()
{
    const int k = ui->PageControl2->currentIndex();
    StringGrid* g = conversionGrid();
    // A copy that CheckRows may change; the grid is updated from it afterwards.
    QList<QStringList> rows = hel060DataRows(g);
    ui->pn_progrs->setVisible(true);
    // The upper end is at least 1, since a QProgressBar with the range 0 to 0 shows a busy
    // indicator instead of progress.
    ui->ProgressBar1->setRange(0, std::max<int>(1, int(rows.size())));
    hel060::CheckRows(hel060::CodeFile(k), rows, [&](int done) {
        ui->ProgressBar1->setValue(done);
        // `done` counts from 1, so the row just handled is done - 1.
        const QStringList& row = rows[done - 1];
        status(QString::number(rows.size()) + " ==> " + QString::number(done) + " " + row.value(hel060ShownNameCol[k]) +
               "(" + row.value(hel060KeyCol[k]) + QStringLiteral(") 자료가 검사 되었습니다."));
    });
    // Written back once the whole check is over; the + 1 steps over the heading.
    for (int r = 0; r < rows.size(); ++r)
        g->setRow(r + 1, rows[r]);
    ui->pn_progrs->setVisible(false);
}

void THEL060F1::bbt_insert2Click()
{
    const int k = ui->PageControl2->currentIndex();
    StringGrid* g = conversionGrid();
    // Takes the rows as the grid holds them now, so what bbt_searchClick wrote back is stored too.
    const QList<QStringList> rows = hel060DataRows(g);
    const hel060::CodeFile kind = hel060::CodeFile(k);
    if (kind == hel060::CodeFile::Workplaces || kind == hel060::CodeFile::Examinees) {
        // These files name the corporation's codes only: nothing of them is stored.
        status(QStringLiteral("사업장정보와 수진자정보는 저장하지 않습니다."));
        return;
    }
    ui->pn_progrs->setVisible(true);
    ui->ProgressBar1->setRange(0, std::max<int>(1, int(rows.size())));
    // WriteOrTell reports a failure itself, so its result is not needed here; the grid keeps its
    // rows either way.
    kit::WriteOrTell(this, QStringLiteral("ERROR : 자료가 저장되지 않았습니다. 어느 행도 저장되지 않았습니다."), [&] {
        hel060::StoreRows(kind, rows, [&](int done) {
            ui->ProgressBar1->setValue(done);
            const QStringList& row = rows[done - 1];
            status(QString::number(rows.size()) + " ==> " + QString::number(done) + " " + row.value(hel060KeyCol[k]) +
                   " " + row.value(hel060ShownNameCol[k]) + QStringLiteral(" 자료가 처리 되었습니다."));
        });
    });
    // Reached after a reported failure as well as after success, so the progress panel does not
    // stay open.
    ui->pn_progrs->setVisible(false);
}
