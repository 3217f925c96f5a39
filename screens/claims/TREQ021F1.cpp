/*
 * Shows one visit's results, text findings, judgements and questionnaires on tabs, and saves the
 * tab in front. The opener hands the visit over as properties, which the first show reads;
 * bbt_SelectClick then decides which tabs apply, loads the current one and fills in the amounts.
 * Other tabs load when the user turns to them, and loading_ holds that back while the code itself
 * moves tabs. Row r of a grid stands for element r - 1 of the vector loaded with it, and saves
 * take their keys from that vector. After a row or questionnaire is saved, bbt_SelectClick reads
 * the page again.
 */
#include "screens/claims/TREQ021F1.h"
#include "screens/claims/TabMarks.h"
#include "ui_TREQ021F1.h"

#include "app/common/Utilities.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/ResultRows.h"
#include "app/kit/Radios.h"
#include "app/shell/Application.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "platform/core/Format.h"
#include "platform/grid/StringGrid.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QShortcut>
#include <QStatusBar>

namespace {

// Runs during static initialisation, so the dialog can be created by the name "REQ021F1" without
// its caller including this class.
const qvs::DialogRegistrar req021Registration("REQ021F1",
                                              [](QWidget* parent) -> QDialog* { return new TREQ021F1(parent); });

// The headings follow the column order in which the load methods list their values for setRow. A
// new column has to be added in both places and in the width list of the constructor.
const QStringList req021ResultHead{"순번", "검사항목(0)", "단위", "참고치", "검사결과",
                                   "구분", "타입", "종류", "사업장금액", "공단금액"};
const QStringList req021TextHead{"순번", "검사항목(0)", "검사결과", "종류", "사업장금액", "공단금액"};
const QStringList req021JudgementHead{"순번", "구분", "판정", "소견명(0)", "조치명",
                                      "유해인자", "업무적합성", "사후관리", "질병소견", "관련질환"};
const QStringList req021PickHead{"소견", "소견명"};

// Columns beyond the last heading are hidden. That lets a grid carry values for the code alone,
// such as the marks in ResMark and PkMark that the paint methods read back.
void req021Prepare(StringGrid* g, const QStringList& head, int cols, const QList<int>& widths)
{
    g->setColCount(cols);
    g->setRowCount(2);
    g->setFixedRows(1);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->resetTo(head);
    for (int c = 0; c < cols; ++c)
        g->setColumnHidden(c, c >= head.size());
    for (int c = 0; c < widths.size(); ++c)
        g->setColumnWidth(c, widths[c]);
}

// The grid emptied to its heading with the count "(0)" in column `col`, then sized for n rows.
void req021Size(StringGrid* g, const QStringList& head, int col, int n)
{
    // The reset comes first even for n = 0, so rows of an earlier load do not linger. The extra
    // row in n + 1 is the heading: 5 records need 6 rows.
    g->resetTo(head);
    if (n < 1)
        return;
    g->setRowCount(n + 1);
    g->setHeadingCount(col, n);
}

void req021Align(StringGrid* g, std::initializer_list<int> cols)
{
    // Starts below the heading row. Cells without an item are skipped, so this must run after the
    // rows are filled.
    for (int r = 1; r < g->rowCount(); ++r)
        for (int c : cols)
            if (GridItem* it = g->item(r, c))
                it->setTextAlignment(Qt::AlignCenter);
}

// Creates the items a row lacks, because colours sit on items and a cell without one would leave a
// gap in the painted row.
void req021Paint(StringGrid* g, int row, const QColor& text, const QColor& back)
{
    for (int c = 0; c < g->colCount(); ++c) {
        if (!g->item(row, c))
            g->setItem(row, c, new GridItem);
        g->item(row, c)->setForeground(text);
        g->item(row, c)->setBackground(back);
    }
}

// The marked row under the cursor, and the pick list's other marked rows.
const QColor req021CurrentRow(0xC0, 0xDC, 0xC0);
const QColor req021PickBack(0xFE, 0xF4, 0xE2);

// A property the opener did not set reads as an empty string, so callers cannot tell it from a
// blank one.
QString req021Prop(const QObject* o, const char* name)
{
    return o->property(name).toString().trimmed();
}

}  // namespace

// Builds the widgets and connections but loads no data: the opener can set its properties only
// once the object exists, so reading them waits for showEvent.
TREQ021F1::TREQ021F1(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TREQ021F1>())
{
    ui->setupUi(this);
    // The button ids lie one below the INSTP1 value. takeOpenerTexts subtracts 1 and insurance()
    // adds it back.
    rg_instp1 = kit::NumberedRadios(ui->rg_instp1, -1);
    // These labels stay out of sight but hold state: the customer code and insurance number are
    // read from them when loading and saving. pn_viwtyp is different, as AdvStringGrid3Click shows
    // it when a row has findings to pick.
    ui->pn_custcd->hide();
    ui->pn_insuno->hide();
    ui->pn_viwtyp->hide();
    ui->StatusBar1->setSizeGripEnabled(false);
    ui->StatusBar1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    req021Prepare(ui->AdvStringGrid1, req021ResultHead, ResultColumns, {36, 170, 60, 90, 80, 40, 40, 36, 70, 70});
    ui->AdvStringGrid1->setColumnHidden(ResMark, true);
    req021Prepare(ui->AdvStringGrid3, req021TextHead, TextColumns, {36, 150, 220, 36, 70, 70});
    req021Prepare(ui->AdvStringGrid4, req021JudgementHead, JudgementColumns, {36, 36, 36, 150, 120, 90, 80, 90, 80, 80});
    req021Prepare(ui->AdvStringGrid5, req021PickHead, PickColumns, {40, 160});
    ui->AdvStringGrid5->setColumnHidden(PkMark, true);

    // The codes must match those pageCode returns, since load and save find the pages by them.
    questionnaires_ = new req021::QuestionnairePages(this, {{QStringLiteral("TAB03"), ui->PageControl4},
                                                             {QStringLiteral("TAB05"), ui->PageControl5},
                                                             {QStringLiteral("TAB06"), ui->PageControl6},
                                                             {QStringLiteral("TAB07"), ui->PageControl3}});

    // A child of the viewport, not of the grid, so the cell rectangle from visualRect can be used
    // as its geometry unchanged. Qt deletes it with its parent.
    ed_result = new QLineEdit(ui->AdvStringGrid1->viewport());
    ed_result->setObjectName(QStringLiteral("ed_result"));
    ed_result->hide();
    // The filter sees Enter before the dialog does; otherwise the key could press the dialog's
    // default button.
    ed_result->installEventFilter(this);
    ui->AdvStringGrid1->viewport()->installEventFilter(this);
    ui->pn_siztyp->installEventFilter(this);

    connect(ui->bbt_Select, &QPushButton::clicked, this, [this] { bbt_SelectClick(); });
    connect(ui->bbt_update, &QPushButton::clicked, this, [this] { bbt_updateClick(); });
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QDialog::close);
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    f5->setContext(Qt::WindowShortcut);
    connect(f5, &QShortcut::activated, this, [this] { bbt_SelectClick(); });
    for (QTabWidget* tabs : {ui->PageControl1, ui->PageControl3, ui->PageControl4, ui->PageControl5,
                             ui->PageControl6}) {
        // Called once directly because currentChanged reports changes only and would leave the
        // initial tab unmarked.
        billing::MarkActiveTab(tabs);
        connect(tabs, &QTabWidget::currentChanged, tabs, [tabs] { billing::MarkActiveTab(tabs); });
    }
    // Loads a page when the user turns to it. Without the loading_ test, every tab change made by
    // the code would start a load of its own.
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        if (!loading_)
            qvs::guarded([this] { loadPage(ui->PageControl1->currentWidget()); });
    });
    // The background of a marked row depends on the cursor, so the marks are painted again
    // whenever it moves.
    connect(ui->AdvStringGrid1, &StringGrid::currentCellChanged, this, [this] { paintResultMarks(); });
    connect(ui->AdvStringGrid5, &StringGrid::currentCellChanged, this, [this] { paintPickMarks(); });
    connect(ui->AdvStringGrid1, &StringGrid::cellClicked, this, [this] { AdvStringGrid1Click(); });
    connect(ui->AdvStringGrid3, &StringGrid::cellClicked, this, [this] { AdvStringGrid3Click(); });
    connect(ui->AdvStringGrid5, &StringGrid::cellDoubleClicked, this, [this] { AdvStringGrid5DblClick(); });
    connect(ui->cbx_knd, &QComboBox::activated, this, &TREQ021F1::cbx_kndChange);
}

// Defined here because destroying the unique_ptr needs the complete Ui::TREQ021F1, which
// ui_TREQ021F1.h supplies.
TREQ021F1::~TREQ021F1() = default;

// Copies the visit from the properties into day_, examYear_ and the labels. The order counts: the
// age is worked out for day_.ORDDAT, and the questionnaires get sex and age, so day_ comes first
// and setVisit after both.
void TREQ021F1::takeOpenerTexts()
{
    day_ = VisitDay(req021Prop(this, "PATNUM"), req021Prop(this, "EXMDAT"), req021Prop(this, "EXMSBK"),
                    req021Prop(this, "EXMTYP"), req021Prop(this, "EXMKND"), req021Prop(this, "EXMSEQ"),
                    req021Prop(this, "ORDDAT"));
    examYear_ = req021Prop(this, "EXAMYY");
    ui->pn_patnum->setText(day_.PATNUM);
    ui->pn_patnme->setText(req021Prop(this, "PATNME"));
    // A number without a birth date shows no sex and age.
    const auto [sex, age] = SexAgeOnVisitDay(req021Prop(this, "RESNO"), day_.ORDDAT);
    ui->pn_sextyp->setText(sex);
    ui->pn_agetyp->setText(age);
    questionnaires_->setVisit({.day = day_, .examYear = examYear_, .sex = sex, .age = age});
    ui->pn_custcd->setText(req021Prop(this, "CUSTCD"));
    ui->pn_custnm->setText(req021Prop(this, "CUSTNM"));
    ui->pn_pkgnme->setText(req021Prop(this, "PKGNME"));
    ui->pn_insuno->setText(req021Prop(this, "INSUNO"));
    bool ok = false;
    // INSTP1 "2" checks the button with id 1. Text that is no number, or a number without a
    // button, leaves the choice as it was.
    const int division = req021Prop(this, "INSTP1").toInt(&ok);
    if (QAbstractButton* b = ok ? rg_instp1->button(division - 1) : nullptr)
        b->setChecked(true);
}

void TREQ021F1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A dialog gets a show event each time it is shown again. Repeating the steps below would
    // throw away what the user has entered.
    if (shown_)
        return;
    shown_ = true;
    takeOpenerTexts();
    qvs::guarded([this] {
        kit::FillCodes(ui->cbx_knd, QStringLiteral("KND"), kit::FirstEntry::None, kit::NoCodes::Keep);
        for (QComboBox* c : {ui->cbx_dentor, ui->cbx_dentor2, ui->cbx_dentor3})
            kit::FillCodes(c, QStringLiteral("DET"), kit::FirstEntry::None, kit::NoCodes::Keep);
    });
    // Moving to the first tab may emit currentChanged. The flag keeps that from loading the page,
    // which bbt_SelectClick does right after.
    loading_ = true;
    ui->PageControl1->setCurrentWidget(ui->TabSheet1);
    loading_ = false;
    bbt_SelectClick();
}

// Reloads tabs, current page and amounts. It serves the button, F5, the first show and the saves,
// so it must work from any tab.
void TREQ021F1::bbt_SelectClick()
{
    // Set to 0 first, so that amounts of an earlier load do not stay on screen if this one fails.
    for (QLabel* p : {ui->pn_pkgamt, ui->pn_cstamt, ui->pn_insamt})
        p->setText(QStringLiteral("0"));
    qvs::guarded([this] {
        const req021::Pages pages = req021::LoadPages(day_, examYear_);
        // Hiding the tab in front makes Qt select another and emit currentChanged. The flag turns
        // that into no load; the page that ends up in front is loaded once below.
        loading_ = true;
        QTabWidget* pc = ui->PageControl1;
        pc->setTabVisible(pc->indexOf(ui->TabSheet3), pages.olderGeneral);
        pc->setTabVisible(pc->indexOf(ui->TabSheet5), pages.olderGeneral);
        pc->setTabVisible(pc->indexOf(ui->TabSheet6), pages.newerGeneral);
        pc->setTabVisible(pc->indexOf(ui->TabSheet7), pages.oral != req021::OralPages::None);
        if (pages.oral != req021::OralPages::None) {
            pc->setTabText(pc->indexOf(ui->TabSheet7), pages.oralCaption);
            QTabWidget* oral = ui->PageControl3;
            const QList<QWidget*> older{ui->TabSheet31, ui->TabSheet32, ui->TabSheet33};
            const QList<QWidget*> adult{ui->TabSheet34, ui->TabSheet35, ui->TabSheet36, ui->TabSheet37};
            const QList<QWidget*> school{ui->TabSheet38, ui->TabSheet39};
            // A reference to one of the three lists, not a copy: the loop below recognises the
            // chosen set by its address, and a copy would match none, hiding all oral pages.
            const QList<QWidget*>& shown = pages.oral == req021::OralPages::Older   ? older
                                           : pages.oral == req021::OralPages::Adult ? adult
                                                                                    : school;
            for (const QList<QWidget*>* set : {&older, &adult, &school})
                for (QWidget* page : *set)
                    oral->setTabVisible(oral->indexOf(page), set == &shown);
            // Done after the visibility is set, so the page brought to the front belongs to the
            // chosen set.
            oral->setCurrentWidget(shown.first());
        }
        loading_ = false;
        // The current widget is asked for only now, because the hiding above may have changed it.
        loadPage(pc->currentWidget());
        const req021::Header h = req021::LoadHeader(day_, examYear_, ui->pn_custcd->text().trimmed());
        ui->pn_pkgamt->setText(fmt::Money(h.amounts.total));
        ui->pn_cstamt->setText(fmt::Money(h.amounts.workplace));
        ui->pn_insamt->setText(fmt::Money(h.amounts.insurer));
    });
    // Repeated outside the block for the case that it ends early. A flag left at true would stop
    // tab changes from loading anything.
    loading_ = false;
}

// Sends each tab to its loader and does nothing for a page it does not know. It has no guard of
// its own; both callers run it inside qvs::guarded.
void TREQ021F1::loadPage(QWidget* page)
{
    if (page == ui->TabSheet1)
        loadResultGrid();
    else if (page == ui->TabSheet2)
        loadTextGrid();
    else if (page == ui->TabSheet4)
        loadJudgementGrid();
    else if (const QString code = pageCode(page); !code.isEmpty())
        loadQuestionnaire(code);
}

// Empty for a page without a questionnaire, which loadPage and bbt_updateClick use as their test.
QString TREQ021F1::pageCode(QWidget* page) const
{
    return page == ui->TabSheet3   ? QStringLiteral("TAB03")
           : page == ui->TabSheet5 ? QStringLiteral("TAB05")
           : page == ui->TabSheet6 ? QStringLiteral("TAB06")
           : page == ui->TabSheet7 ? QStringLiteral("TAB07")
                                   : QString();
}

void TREQ021F1::loadQuestionnaire(const QString& code)
{
    ed_result->clear();
    ui->mm_result->clear();
    // load returns false when stored answers were skipped; the rest of the page is still shown, so
    // this is a notice in the status bar.
    if (!questionnaires_->load(code))
        status(QStringLiteral("저장된 문진 답 가운데 숫자가 아닌 답은 선택하지 않았습니다."));
}

// Sex and age come from the labels, so takeOpenerTexts must have run. entries_ is replaced
// together with the grid, which keeps row r and entries_[r - 1] in step.
void TREQ021F1::loadResultGrid()
{
    kit::BusyCursor busy;
    ed_result->clear();
    entries_ = req021::LoadEntryRows(day_, ui->pn_sextyp->text().trimmed(), ui->pn_agetyp->text().trimmed());
    StringGrid* g = ui->AdvStringGrid1;
    req021Size(g, req021ResultHead, ResName, int(entries_.size()));
    for (size_t i = 0; i < entries_.size(); ++i) {
        const req021::EntryRow& e = entries_[i];
        g->setRow(int(i) + 1, {QString::number(i + 1), e.name, e.unit, e.range, e.result, e.side, e.typeName,
                               e.KNDTYP, e.workplaceAmount, e.insurerAmount, e.mark});
    }
    req021Align(g, {ResNumber, ResUnit, ResRange, ResResult, ResSide, ResType, ResKind});
    paintResultMarks();
}

// Rows with a mark get blue text for kLowMark and red for any other mark. All marked rows are
// painted on each call, which also takes the cursor colour off the row just left.
void TREQ021F1::paintResultMarks()
{
    StringGrid* g = ui->AdvStringGrid1;
    for (int r = 1; r < g->rowCount(); ++r) {
        const QString mark = g->cells(ResMark, r);
        if (!mark.isEmpty())
            req021Paint(g, r, mark == kit::kLowMark ? QColor(Qt::blue) : QColor(Qt::red),
                        r == g->currentRow() ? req021CurrentRow : palette().color(QPalette::Midlight));
    }
}

void TREQ021F1::paintPickMarks()
{
    StringGrid* g = ui->AdvStringGrid5;
    for (int r = 1; r < g->rowCount(); ++r)
        if (!g->cells(PkMark, r).isEmpty())
            req021Paint(g, r, Qt::blue, r == g->currentRow() ? req021CurrentRow : req021PickBack);
}

void TREQ021F1::loadTextGrid()
{
    kit::BusyCursor busy;
    // The grid gets the one-line form of each text; the full one stays in texts_ and appears in
    // mm_result on a click.
    texts_ = req021::LoadTextRows(day_);
    StringGrid* g = ui->AdvStringGrid3;
    req021Size(g, req021TextHead, TxName, int(texts_.size()));
    for (size_t i = 0; i < texts_.size(); ++i) {
        const req021::TextRow& t = texts_[i];
        g->setRow(int(i) + 1, {QString::number(i + 1), t.name, t.oneLine, t.KNDTYP, t.workplaceAmount,
                               t.insurerAmount});
    }
    req021Align(g, {TxNumber, TxKind});
}

void TREQ021F1::loadJudgementGrid()
{
    kit::BusyCursor busy;
    judgements_ = req021::LoadJudgementRows(day_);
    StringGrid* g = ui->AdvStringGrid4;
    req021Size(g, req021JudgementHead, JgJugnme, int(judgements_.size()));
    for (size_t i = 0; i < judgements_.size(); ++i) {
        const req021::JudgementRow& j = judgements_[i];
        g->setRow(int(i) + 1, {QString::number(i + 1), j.PKGTYP, j.JUGTYP, j.JUGNME, j.JUGTXT, j.noxNames,
                               j.workFitness, j.followUps, j.disease, j.related});
        // The items exist only after setRow, so the colours of this column are set inside the
        // loop, row by row.
        if (GridItem* it = g->item(int(i) + 1, JgPkgtyp)) {
            it->setForeground(Qt::blue);
            it->setBackground(palette().color(QPalette::Button));
        }
    }
    req021Align(g, {JgNumber, JgPkgtyp, JgJugtyp});
}

void TREQ021F1::loadFindingPicks(const QString& group, const QString& item)
{
    // pickItem_ changes only once the picks are loaded, so the two belong together when
    // AdvStringGrid5DblClick builds a finding from them.
    picks_ = req021::LoadFindingPicks(group, item, day_);
    pickItem_ = item;
    StringGrid* g = ui->AdvStringGrid5;
    req021Size(g, req021PickHead, PkName, int(picks_.size()));
    // Sizing put the count into this heading; the plain title is written back over it.
    g->setCells(PkName, 0, req021PickHead[PkName]);
    for (size_t i = 0; i < picks_.size(); ++i) {
        const req021::FindingPick& p = picks_[i];
        // Here kLowMark is merely a non-empty flag for a pick already stored on the visit;
        // paintPickMarks does not compare its value.
        g->setRow(int(i) + 1, {p.DTLTYP, p.DTLNME, p.stored ? kit::kLowMark : QString()});
    }
    paintPickMarks();
    req021Align(g, {PkType});
}

// ---- The result editor ----

void TREQ021F1::AdvStringGrid1Click()
{
    placeEditor(ui->AdvStringGrid1->currentRow());
}

// Moves the editor onto the result cell of a row and fills it with the cell's text, even while
// hidden. It does not show it: toggleResultEditor does. A row without a number holds no record and
// is left alone.
void TREQ021F1::placeEditor(int row)
{
    StringGrid* g = ui->AdvStringGrid1;
    if (row < 1 || g->cells(ResNumber, row).trimmed().isEmpty())
        return;
    const QRect cell = g->visualRect(g->model()->index(row, ResResult));
    ed_result->setGeometry(cell.left(), cell.top(), g->columnWidth(ResResult), cell.height());
    ed_result->setText(g->cells(ResResult, row).trimmed());
    if (ed_result->isVisible()) {
        ed_result->setFocus();
        ed_result->selectAll();
    }
}

void TREQ021F1::toggleResultEditor()
{
    // The visibility changes first, because placeEditor takes the focus only when the editor is
    // visible.
    ed_result->setVisible(!ed_result->isVisible());
    if (ed_result->isVisible())
        placeEditor(ui->AdvStringGrid1->currentRow());
}

// Steps up or down and stops at the first and last data row: with 4 grid rows, a step down from
// row 3 does nothing. The text is written back before the cursor moves, without the checks and
// derived values that Enter brings.
void TREQ021F1::moveEditor(int step)
{
    StringGrid* g = ui->AdvStringGrid1;
    const int row = g->currentRow();
    if (row < 1 || (step < 0 && row == 1) || (step > 0 && row >= g->rowCount() - 1))
        return;
    g->setCells(ResResult, row, ed_result->text().trimmed());
    ed_result->clear();
    g->setCurrentCell(row + step, ResResult);
    placeEditor(row + step);
}

// Takes the typed result over, checks all results together, writes the derived ones into the grid
// and goes on to the next row. Everything happens in the grid; bbt_updateClick stores it.
void TREQ021F1::ed_resultEnter()
{
    StringGrid* g = ui->AdvStringGrid1;
    const int row = g->currentRow();
    if (row < 1)
        return;
    g->setCells(ResResult, row, ed_result->text().trimmed());
    // The whole grid is collected, not just the edited row, because the check and the derivation
    // work on the results as a set.
    req021::Items items;
    for (int r = 1; r < g->rowCount(); ++r) {
        const QString code = r <= int(entries_.size()) ? entries_[size_t(r - 1)].EXMCOD : QString();
        if (code.isEmpty())
            continue;
        QString value = g->cells(ResResult, r).trimmed();
        if (code == u"CIRABD") {
            bool ok = false;
            const double inches = value.toDouble(&ok);
            // A number below 50 is taken as inches: 32 becomes 81.28 and is rounded to 81, in the
            // grid as well as in the set. From 50 up the value stands as typed.
            if (ok && inches < 50) {
                value = QString::number(qint64(RoundHalfUp(0, inches * 2.54)));
                g->setCells(ResResult, r, value);
            }
        }
        items.insert(code, value);
    }
    const QString failed = req021::CheckEntry(items, day_.EXMKND);
    // The typed value is already in the grid at this point. The editor stays on the row, so the
    // user can correct it there.
    if (!failed.isEmpty()) {
        qvs::showMessage(this, failed);
        return;
    }
    qvs::guarded([&] {
        const req021::EntryDerived d =
            req021::DeriveEntry(items, ui->pn_sextyp->text().trimmed(), ui->pn_agetyp->text().trimmed(),
                                day_.EXMKND, day_.EXMKND == u"08" ? req021::StudentLookups() : req021::EntryLookups{});
        QStringList unread;
        for (int r = 1; r < g->rowCount() && r <= int(entries_.size()); ++r) {
            const req021::EntryRow& e = entries_[size_t(r - 1)];
            // Only rows whose code has a derived value are overwritten; the others keep what was
            // typed. A derived value whose code has no row is not shown.
            if (d.cells.contains(e.EXMCOD))
                g->setCells(ResResult, r, d.cells.value(e.EXMCOD));
            if (d.notNumbers.contains(e.EXMCOD))
                unread << g->cells(ResName, r).trimmed();
        }
        // Kept until the next save of this page, where bbt_updateClick passes them to
        // SaveResultRows and then empties them.
        interpretations_ = req021::InterpretationsOf(d);
        if (!unread.isEmpty())
            status(QStringLiteral("숫자가 아닌 결과: ") + unread.join(QStringLiteral(", ")));
    });
    // On the last row there is nowhere to go on to, so the editor closes instead.
    if (row + 1 < g->rowCount() && !g->cells(ResNumber, row + 1).trimmed().isEmpty()) {
        ed_result->setText(g->cells(ResResult, row + 1).trimmed());
        g->setCurrentCell(row + 1, ResResult);
        placeEditor(row + 1);
    } else {
        ed_result->hide();
    }
}

void TREQ021F1::cbx_kndChange(int)
{
    StringGrid* g = ui->AdvStringGrid1;
    const int row = g->currentRow();
    // The same combo box also supplies the kind for saving texts and judgements, so a choice made
    // on another tab must not touch the result grid. The signal is activated, which Qt sends for
    // user choices only, not when code selects an entry.
    if (ui->PageControl1->currentWidget() != ui->TabSheet1 || row < 1 ||
        g->cells(ResNumber, row).trimmed().isEmpty())
        return;
    g->setCells(ResKind, row, kit::ComboCode(ui->cbx_knd));
}

// Returning true ends the handling of an event; whatever is not taken here goes on to QDialog.
bool TREQ021F1::eventFilter(QObject* o, QEvent* e)
{
    if (o == ed_result && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ed_resultEnter();
            return true;
        }
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            moveEditor(key == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    if (o == ui->AdvStringGrid1->viewport() && e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        // The press is consumed, so the grid does not move its cursor: the editor opens on the
        // current row, not on the one under the mouse.
        toggleResultEditor();
        return true;
    }
    if (o == ui->pn_siztyp && e->type() == QEvent::MouseButtonPress) {
        pn_siztypClick();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// ---- Text results and findings ----

void TREQ021F1::AdvStringGrid3Click()
{
    // Cleared and hidden before any return, so a row without text or findings does not show those
    // of the row clicked before.
    ui->mm_result->clear();
    ui->pn_viwtyp->hide();
    const int row = ui->AdvStringGrid3->currentRow();
    if (row < 1 || row > int(texts_.size()) || ui->AdvStringGrid3->cells(TxName, row).trimmed().isEmpty())
        return;
    const req021::TextRow& t = texts_[size_t(row - 1)];
    // Brings the combo box in line with the row, because saveTextPage stores the kind chosen
    // there.
    kit::SelectCode(ui->cbx_knd, t.KNDTYP);
    if (!t.RESLT2.isEmpty())
        ui->mm_result->setPlainText(t.RESLT2);
    const QString group = req021::FindingGroup(t.EXMCOD);
    if (group.isEmpty())
        return;
    qvs::guarded([&] { loadFindingPicks(group, t.EXMCOD); });
    ui->pn_viwtyp->show();
    ui->cbx_newtyp->setVisible(group == u"XRA");
}

void TREQ021F1::AdvStringGrid5DblClick()
{
    StringGrid* g = ui->AdvStringGrid5;
    const int row = g->currentRow();
    if (row < 1 || row > int(picks_.size()) || g->cells(PkType, row).trimmed().isEmpty())
        return;
    const req021::FindingPick p = picks_[size_t(row - 1)];
    // Must come before the save, which takes the result text from mm_result.
    ui->mm_result->setPlainText(p.DTLNME);
    const req021::Finding finding{.EXMCOD = pickItem_, .JUGCOD = p.DTLCOD, .JUGTYP = p.DTLTYP, .JUGNME = p.DTLNME};
    saveTextPage(&finding);
}

// The arrow text is itself the state: anything but "▲" counts as closed, so a click on "▼" opens
// the panel to height 215 and the next one returns it to 28.
void TREQ021F1::pn_siztypClick()
{
    const bool open = ui->pn_siztyp->text() != u"▲";
    ui->pn_siztyp->setText(open ? QStringLiteral("▲") : QStringLiteral("▼"));
    ui->pn_viwtyp->setFixedHeight(open ? 215 : 28);
    ui->cbx_newtyp->setVisible(open);
}

// ---- Saving ----

req021::Insurance TREQ021F1::insurance() const
{
    // checkedId is -1 when no button is chosen, which gives an empty division; id 0 gives "1".
    const int chosen = rg_instp1->checkedId();
    return {ui->pn_insuno->text().trimmed(), chosen >= 0 ? QString::number(chosen + 1) : QString()};
}

void TREQ021F1::status(const QString& text)
{
    ui->StatusBar1->showMessage(text);
}

// Saves the current text row, with a finding when one was picked and nullptr when the save button
// was pressed. Without a usable row only the insurance data is stored.
void TREQ021F1::saveTextPage(const req021::Finding* finding)
{
    StringGrid* g = ui->AdvStringGrid3;
    // Remembered before the save, since the reload rebuilds the grid; the cursor is put back to
    // this row at the end if it still exists.
    const int row = g->currentRow();
    qvs::guarded([&] {
        if (row < 1 || row > int(texts_.size()) || g->cells(TxName, row).trimmed().isEmpty()) {
            req021::SaveInsurance(day_, insurance());
            return;
        }
        const req021::TextRow t = texts_[size_t(row - 1)];
        kit::BusyCursor busy;
        if (req021::SaveTextResult(day_, examYear_, ui->pn_custcd->text().trimmed(), insurance(), t.ORDNUM,
                                   ui->mm_result->toPlainText().trimmed(), kit::ComboCode(ui->cbx_knd), nullptr,
                                   finding))
            status(t.name + QStringLiteral(" 자료가 저장 되었습니다. - IMEXAMMT"));
        // Released before the reload, which sets its own busy cursor.
        busy.release();
        bbt_SelectClick();
        if (row < g->rowCount())
            g->setCurrentCell(row, TxName);
    });
}

void TREQ021F1::bbt_updateClick()
{
    QWidget* page = ui->PageControl1->currentWidget();
    // Leaves early because saveTextPage brings its own guard.
    if (page == ui->TabSheet2) {
        saveTextPage(nullptr);
        return;
    }
    qvs::guarded([&] {
        if (page == ui->TabSheet1) {
            StringGrid* g = ui->AdvStringGrid1;
            const int row = g->currentRow();
            if (row < 1 || g->cells(ResName, row).trimmed().isEmpty()) {
                req021::SaveInsurance(day_, insurance());
                return;
            }
            std::vector<req021::ResultRow> rows;
            // The second bound keeps the index inside entries_ when the grid has more rows than
            // records. Results are read from the cells, so text still in the editor counts only
            // after Enter or an arrow key has written it back.
            for (int r = 1; r < g->rowCount() && r <= int(entries_.size()); ++r)
                rows.push_back({.ORDNUM = entries_[size_t(r - 1)].ORDNUM,
                                .name = g->cells(ResName, r),
                                .result = g->cells(ResResult, r),
                                .KNDTYP = g->cells(ResKind, r)});
            kit::BusyCursor busy;
            const req021::Saved saved = req021::SaveResultRows(day_, examYear_, ui->pn_custcd->text().trimmed(),
                                                               insurance(), rows, interpretations_);
            // Emptied only after the save has returned; if it throws, they are still there for
            // another try.
            interpretations_ = {};
            busy.release();
            bbt_SelectClick();
            if (saved.rows > 0)
                status(QStringLiteral("%1 ==> %2 %3 자료가 저장 되었습니다.")
                           .arg(g->rowCount() - 1)
                           .arg(saved.lastRow)
                           .arg(saved.lastName));
        } else if (page == ui->TabSheet4) {
            StringGrid* g = ui->AdvStringGrid4;
            const int row = g->currentRow();
            if (row < 1 || row > int(judgements_.size()) || g->cells(JgPkgtyp, row).trimmed().isEmpty()) {
                req021::SaveInsurance(day_, insurance());
                return;
            }
            // A copy, because the reload below replaces judgements_.
            const req021::JudgementRow j = judgements_[size_t(row - 1)];
            kit::BusyCursor busy;
            const bool found =
                req021::SaveJudgementPackage(day_, insurance(), j.JUGCOD, j.PKGCOD, kit::ComboCode(ui->cbx_knd));
            busy.release();
            bbt_SelectClick();
            if (found)
                status(QStringLiteral("자료가 수정 되었습니다."));
        } else if (const QString code = pageCode(page); !code.isEmpty()) {
            const QString text = questionnaires_->save(code, insurance());
            bbt_SelectClick();
            // Shown after the reload, because loadQuestionnaire may write a message of its own to
            // the status bar and would replace this one.
            status(text);
        } else {
            req021::SaveInsurance(day_, insurance());
        }
    });
}
