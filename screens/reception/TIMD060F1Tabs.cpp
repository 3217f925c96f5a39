// The results, item and package tabs of the bulk item screen.
#include "screens/reception/TIMD060F1.h"
#include "platform/core/Today.h"
#include "ui_TIMD060F1.h"

#include "app/common/Utilities.h"
#include "app/excel/ListExport.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListGrid.h"
#include "app/kit/ListStatus.h"
#include "app/kit/RowMarks.h"
#include "app/kit/Search.h"
#include "app/shell/Messages.h"
#include "platform/db/Errors.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/RowSource.h"

#include <QCheckBox>
#include <QDate>
#include <algorithm>
#include <QRadioButton>

namespace {

// The position in this list is the box number: loadResults' click path and saveResults both pair
// entry k with element k of a twelve-element bool array, so reordering it would shift the answers
// between boxes, and a shorter list would be indexed past its end.
QList<QCheckBox*> imd060OralBoxes(const Ui::TIMD060F1* ui)
{
    return {ui->cbx_qu5611, ui->cbx_qu5612, ui->cbx_qu5613, ui->cbx_qu5614, ui->cbx_qu5615, ui->cbx_qu5616,
            ui->cbx_qu5617, ui->cbx_qu5618, ui->cbx_qu5619, ui->cbx_qu5620, ui->cbx_qu5621, ui->cbx_qu5622};
}

// Both ends are included: 0 and 2 give 0, 1, 2. A last below first gives an empty list.
QList<int> imd060Range(int first, int last)
{
    QList<int> cols;
    for (int c = first; c <= last; ++c)
        cols << c;
    return cols;
}

// The visit rows, numbered, columns first..last centred.
void imd060FillRows(StringGrid* g, const std::vector<imd060::VisitRow>& list, int first, int last)
{
    // The lambda names a reference as its return type because a deduced one would copy the whole
    // QStringList for each row.
    kit::FillListRows(g, int(list.size()), [&list](int i) -> const QStringList& { return list[i].cells; },
                      kit::ColumnAlignment(imd060Range(first, last), Qt::AlignCenter));
}

// The current row's index into `list`, or -1 on an empty row.
int imd060Current(const StringGrid* g, size_t count)
{
    const int r = g->currentRow();
    // Row 0 is the heading, so grid row r stands for list index r - 1. With 3 entries, rows 1 to 3
    // give 0 to 2, while rows 0 and 4 give -1. The test of cell 0 catches a row that holds no
    // running number.
    if (r < 1 || r > int(count) || g->cells(0, r).isEmpty())
        return -1;
    return r - 1;
}

}  // namespace

// ---- Results tab ----

void TIMD060F1::loadResults()
{
    StringGrid* g = grid2_;
    // The list is emptied together with the grid before the query runs, so a load that does not
    // complete leaves no old visits behind that could still be marked or saved.
    rows2_.clear();
    kit::SizeListGrid(g, RsPkgnme, QStringLiteral("묶음명("), 0);
    kit::BusyCursor busy;
    const QString type = ui->pn_rsltyp->text();
    const bool all = ui->rg_rsltyp_1->isChecked();
    // An empty filter type lists all visits with the item. Passing the item's own type narrows
    // "D", "W" and "T" items to the visits that have no result yet.
    rows2_ = imd060::LoadResultVisits(filter(), ui->ed_code->text().trimmed(), type, all ? QString() : type);
    // This setting lasts only when no visit is listed. With rows, the AdvStringGrid2Click call at
    // the end decides again which editor is enabled.
    ui->ed_result->setEnabled(type != QLatin1String("T"));
    if (kit::NoneListed(ui->StatusBar1,
                        !kit::SizeListGrid(g, RsPkgnme, QStringLiteral("묶음명("), int(rows2_.size())))) {
        busy.release();
        return;
    }
    imd060FillRows(g, rows2_, RsNumber, RsInsuno);
    busy.release();
    // The first visit is made current and its click handler run directly, so that selected_, the
    // editors and the opinion panels match the new list from the start.
    g->setCurrentCell(1, RsNumber);
    AdvStringGrid2Click();
}

// Press and release must name the same column, VsMark, because saveResults reads the marks back
// from it to decide which visits are written.
void TIMD060F1::AdvStringGrid2MouseDown(int button, int keys, int row, int col)
{
    kit::MarkOnPress(grid2_, VsMark, button, keys, row, col);
}

void TIMD060F1::AdvStringGrid2MouseUp(int button, int keys, int row)
{
    kit::MarkOnRelease(grid2_, VsMark, button, keys, row);
}

// Everything is cleared, disabled and hidden before the row is examined, so an empty row leaves no
// editor open. For a visit, exactly one editor is then enabled: the memo for type "T", the line
// edit for other types. saveResults reads its result by the same test.
void TIMD060F1::AdvStringGrid2Click()
{
    ui->ed_result->clear();
    ui->mm_result->clear();
    ui->ed_result->setEnabled(false);
    ui->mm_result->setEnabled(false);
    ui->pn_viwtyp->hide();
    ui->pn_viwtp2->hide();
    const int i = imd060Current(grid2_, rows2_.size());
    if (i < 0)
        return;
    // This has to come before the panel code below: LoadOpinionPanel takes its visit from
    // selected_, not from the grid.
    selected_ = rows2_[i].visit.key;
    const QString result = rows2_[i].cells.value(RsResult);
    if (ui->pn_rsltyp->text() != QLatin1String("T")) {
        ui->ed_result->setEnabled(true);
        ui->ed_result->setText(result);
    } else {
        ui->mm_result->setEnabled(true);
        ui->mm_result->setPlainText(result);
    }
    const QString item = ui->ed_code->text().trimmed();
    if (item == QLatin1String(imd060::kXrayItem)) {
        LoadOpinionPanel(QStringLiteral("XRA"), item);
        ui->pn_viwtyp->show();
        ui->pn_viwtyp->raise();
    } else if (item == QLatin1String(imd060::kOralItem)) {
        // The boxes are reset first because LoadOpinionPanel returns without touching them when
        // the visit has no questionnaire row; otherwise the answers of the visit clicked before
        // would stay on screen.
        ClearOralOpinionChecks();
        LoadOpinionPanel(QStringLiteral("TOO"), item);
        ui->pn_viwtp2->show();
        ui->pn_viwtp2->raise();
    }
}

void TIMD060F1::ClearOralOpinionChecks()
{
    for (QCheckBox* b : imd060OralBoxes(ui.get()))
        b->setChecked(false);
    // QCheckBox::setChecked emits no clicked signal, so the handler is called by hand to empty and
    // disable the free text along with its box.
    cbx_qu5622Click();
}

// The free text belongs to the last of the twelve boxes. Unticking that box discards the text at
// once, and ticking it again starts from an empty field.
void TIMD060F1::cbx_qu5622Click()
{
    const bool other = ui->cbx_qu5622->isChecked();
    ui->eb_qu5611->setEnabled(other);
    if (!other)
        ui->eb_qu5611->clear();
}

// Only "XRA" is told apart; another kind loads the oral answers. The item code matters only to the
// X-ray branch.
void TIMD060F1::LoadOpinionPanel(const QString& kind, const QString& item)
{
    if (kind == QLatin1String("XRA")) {
        // Without a selected visit an empty key is passed, and the second argument, then false,
        // tells XrayPicks that no visit was chosen.
        picks_ = imd060::XrayPicks(selected_.value_or(VisitDay{}),
                                   selected_.has_value() && item == QLatin1String(imd060::kXrayItem));
        fillPicks();
        return;
    }
    if (!selected_)
        return;
    kit::BusyCursor busy;
    const std::optional<imd060::OralAnswers> stored = imd060::StoredOralAnswers(*selected_);
    if (!stored)
        return;
    const QList<QCheckBox*> boxes = imd060OralBoxes(ui.get());
    for (int k = 0; k < 12; ++k)
        boxes[k]->setChecked(stored->boxes[k]);
    ui->eb_qu5611->setText(stored->other);
}

void TIMD060F1::fillPicks()
{
    ClearGrid(grid5_);
    if (picks_.empty())
        return;
    // One row more than there are findings, for the heading: 5 findings make 6 rows, and picks_[i]
    // sits in row i + 1. AdvStringGrid5DblClick relies on this when it turns the current row back
    // into an index.
    grid5_->setRowCount(int(picks_.size()) + 1);
    for (int i = 0; i < int(picks_.size()); ++i) {
        const imd060::XrayPick& p = picks_[i];
        grid5_->setRow(i + 1, {QString::number(i + 1), p.type, p.name, QString(),
                               p.chosen ? QStringLiteral("◀") : QString()});
    }
    kit::AlignColumns(grid5_, {PkNumber, PkType}, Qt::AlignCenter);
}

void TIMD060F1::AdvStringGrid5DblClick()
{
    const int i = imd060Current(grid5_, picks_.size());
    if (i >= 0) {
        // The flag in picks_ is what counts, since saveResults hands over picks_ and never reads
        // the grid. The cell below only mirrors it.
        picks_[i].chosen = !picks_[i].chosen;
        grid5_->setCells(PkMark, i + 1, picks_[i].chosen ? QStringLiteral("◀") : QString());
        grid5_->viewport()->update();
    }
    for (const QString& line : imd060::NewFindingLines(picks_))
        ui->mm_result->appendPlainText(line);
}

void TIMD060F1::Panel10MouseDown(int button)
{
    // The right button shows or hides the oral panel, and only while the oral item is the chosen
    // one; otherwise the press does nothing.
    if (!(button & Qt::RightButton) || ui->ed_code->text().trimmed() != QLatin1String(imd060::kOralItem))
        return;
    ui->pn_viwtp2->setVisible(!ui->pn_viwtp2->isVisible());
    ui->pn_viwtp2->raise();
}

void TIMD060F1::pn_siztypClick()
{
    // The arrow on the label is the only record of the panel's state: "▲" means it is open.
    // Changing that text elsewhere would reverse the next click.
    const bool expand = ui->pn_siztyp->text() != QStringLiteral("▲");
    ui->pn_siztyp->setText(expand ? QStringLiteral("▲") : QStringLiteral("▼"));
    QRect r = ui->pn_viwtyp->geometry();
    // Only the vertical place and height change. Open, the panel runs from 155 to 155 + 210 = 365;
    // folded, it is a strip of 28 at 284.
    ui->pn_viwtyp->setGeometry(r.x(), expand ? 155 : 284, r.width(), expand ? 210 : 28);
}

void TIMD060F1::pn_siztp2Click()
{
    const bool expand = ui->pn_siztp2->text() != QStringLiteral("▲");
    ui->pn_siztp2->setText(expand ? QStringLiteral("▲") : QStringLiteral("▼"));
    QRect r = ui->pn_viwtp2->geometry();
    // The open oral panel also ends at 50 + 315 = 365, but starts higher than the X-ray panel.
    // Folded, both take the same vertical position and height.
    ui->pn_viwtp2->setGeometry(r.x(), expand ? 50 : 284, r.width(), expand ? 315 : 28);
}

// The result is gathered from the editors once and then written unchanged to each marked visit,
// each in its own transaction through WriteResult.
void TIMD060F1::saveResults()
{
    if (!itemChosen())
        return;
    imd060::BulkResult r;
    r.EXMCOD = ui->ed_code->text().trimmed();
    r.RSLTYP = ui->pn_rsltyp->text();
    r.result = r.RSLTYP == QLatin1String("T") ? ui->mm_result->toPlainText() : ui->ed_result->text();
    std::array<bool, 12> boxes{};
    const QList<QCheckBox*> checks = imd060OralBoxes(ui.get());
    for (int k = 0; k < 12; ++k)
        boxes[k] = checks[k]->isChecked();
    if (r.EXMCOD == QLatin1String(imd060::kOralItem)) {
        r.oralFlags = imd060::OralFlags(boxes);
        // The text counts only while its box is ticked, so the flags and the free text handed over
        // agree.
        r.oralOther = ui->cbx_qu5622->isChecked() ? ui->eb_qu5611->text().trimmed() : QString();
    }
    r.findings = picks_;
    // The names are needed only to build the oral sentence, so they are fetched once before the
    // loop, and not at all for other items.
    const QHash<QString, QString> names =
        r.EXMCOD == QLatin1String(imd060::kOralItem) ? imd060::OralOpinionNames() : QHash<QString, QString>{};
    const int total = int(rows2_.size());
    kit::BusyCursor busy;
    for (int row = 1; row <= total && row < grid2_->rowCount(); ++row) {
        if (!kit::IsMarked(grid2_, VsMark, row))
            continue;
        const imd060::ListedVisit& v = rows2_[row - 1].visit;
        bool written = false;
        // A failed write ends the whole run. Visits written before it stay written, as each had
        // its own transaction, and the list is not selected again.
        if (!kit::WriteOrTell(this, QStringLiteral("ERROR : 자료가 등록되지 않았습니다. - ") + v.PATNME,
                              [&] { written = imd060::WriteResult(v.key, r, names); }))
            return;
        // The visit has no row of this item in use. It is passed over without a message and the
        // run goes on.
        if (!written)
            continue;
        // The first number is the count of listed visits, not of marked ones: with 40 listed and
        // row 7 written it reads "40 ==> 7". The four texts go into one arg call so that a percent
        // sign inside a name is not taken for a placeholder.
        ui->StatusBar1->showMessage(QStringLiteral("%1 ==> %2 : %3(%4)%5 %6 자료가 적용 되었습니다. - IMEXAMMT")
                                        .arg(total)
                                        .arg(row)
                                        .arg(v.PATNME, v.key.PATNUM, r.EXMCOD, ui->pn_code->text()));
    }
    busy.release();
    bbt_SelectClick();
}

bool TIMD060F1::WriteResultWorkbook(const QString& fileName) const
{
    // The shown columns, then the visit key beyond one empty column.
    QStringList heading;
    for (int c = RsNumber; c < RsSeq; ++c)
        heading << grid2_->cells(c, 0);
    heading << QString();
    // One blank heading above and seven here match the blank cell and the seven key fields
    // appended to each row below. A change to the key fields must be made in both places.
    for (int k = 0; k < 7; ++k)
        heading << QString();
    QList<QStringList> lines;
    for (int r = 1; r <= int(rows2_.size()) && r < grid2_->rowCount(); ++r) {
        QStringList cells;
        for (int c = RsNumber; c < RsSeq; ++c)
            cells << grid2_->cells(c, r);
        const VisitDay& k = rows2_[r - 1].visit.key;
        cells << QString() << k.PATNUM << k.EXMDAT << k.EXMSBK << k.EXMTYP << k.EXMKND << k.EXMSEQ << k.ORDDAT;
        lines << cells;
    }
    report::RowSource src = report::RowSource::fromRows(lines, heading);
    // Every column is listed as shown, so the key columns are exported too, although their
    // headings are blank.
    QList<int> shown;
    for (int c = 0; c < heading.size(); ++c)
        shown << c;
    src.setShownColumns(shown);
    // RsResno is a grid column number used here as an export column number. That holds because the
    // grid's columns are exported first and in grid order; a column put in front would move the
    // masking to the wrong one.
    return WriteListWorkbook(WithResidentsMasked(src, {RsResno}), ListSheet{.title = ExcelTitle()}, fileName);
}

// ---- Visits of the item and package tabs ----

void TIMD060F1::bbt_patClick()
{
    if (kit::PickExaminee(this, ui->ed_pat,
                          {.name = ui->pn_pat, .residentNo = ui->pn_res, .sex = ui->pn_sex, .age = ui->pn_age}))
        bbt_SelectClick();
}

// The tab picks a grid together with its list, and the two must always be switched as a pair
// because rows are matched to visits by position alone.
void TIMD060F1::loadDays(int tab)
{
    StringGrid* g = tab == ItemTab ? grid4_ : grid7_;
    std::vector<imd060::VisitRow>& list = tab == ItemTab ? rows4_ : rows7_;
    // Read before the grid is sized to zero, which would lose the position. A current row of -1 or
    // 0 becomes 1.
    const int keep = std::max(g->currentRow(), 1);  // the visit stays current after a change
    list.clear();
    kit::SizeListGrid(g, DyPkgnme, QStringLiteral("묶음명("), 0);
    kit::BusyCursor busy;
    list = imd060::LoadDayVisits(filter(), ui->ed_pat->text().trimmed());
    if (kit::NoneListed(ui->StatusBar1, !kit::SizeListGrid(g, DyPkgnme, QStringLiteral("묶음명("), int(list.size())))) {
        busy.release();
        // With no visit left, the details shown for the previous one are dropped too, in the lists
        // as well as in the grids.
        if (tab == ItemTab) {
            items_.clear();
            ClearGrid(grid6_);
        } else {
            packages_ = {};
            ClearGrid(grid8_);
            ClearGrid(grid9_);
        }
        return;
    }
    imd060FillRows(g, list, DyNumber, DyAge);
    busy.release();
    // The row number is kept, not the visit itself. If row 5 was current and the grid now has 4
    // rows including the heading, row 1 becomes current.
    g->setCurrentCell(keep < g->rowCount() ? keep : 1, DyNumber);
    if (tab == ItemTab)
        AdvStringGrid4Click();
    else
        AdvStringGrid7Click();
}

// The pointer leads into rows4_ or rows7_ and is valid only until loadDays refills that list, so
// callers must finish with it before they select again. It is null when no visit is current.
const imd060::ListedVisit* TIMD060F1::dayVisit(int tab) const
{
    const StringGrid* g = tab == ItemTab ? grid4_ : grid7_;
    const std::vector<imd060::VisitRow>& list = tab == ItemTab ? rows4_ : rows7_;
    const int i = imd060Current(g, list.size());
    return i < 0 ? nullptr : &list[i].visit;
}

void TIMD060F1::LocateExaminee(int tab)
{
    StringGrid* g = tab == ItemTab ? grid4_ : grid7_;
    const std::optional<kit::Pick> pick = kit::SearchExaminee(QString());
    if (!pick || pick->code.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자정보가 없습니다."));
        return;
    }
    // A result below 1 means the examinee is not among the listed visits, and the current row then
    // stays where it is.
    const int row = g->findRow(DyPatnum, pick->code);
    if (row >= 1)
        g->setCurrentCell(row, g->currentColumn() < 0 ? 0 : g->currentColumn());
}

// ---- Item tab ----

void TIMD060F1::AdvStringGrid4Click()
{
    ui->mm_reslt2->clear();
    const imd060::ListedVisit* v = dayVisit(ItemTab);
    if (!v)
        return;
    // The index is needed again because the sex is found only in the shown cells, not in
    // ListedVisit. It cannot be -1 here, as dayVisit has just accepted the same row.
    const int i = imd060Current(grid4_, rows4_.size());
    items_.clear();
    kit::SizeListGrid(grid6_, ItName, QStringLiteral("검사항목("), 0);
    kit::BusyCursor busy;
    items_ = imd060::VisitItems(v->key, rows4_[i].cells.value(DySex));
    if (!kit::SizeListGrid(grid6_, ItName, QStringLiteral("검사항목("), int(items_.size())))
        return;
    for (int r = 0; r < int(items_.size()); ++r) {
        // The order number, item code and stored text are not shown in the grid. The other
        // handlers find them by row position, so the grid must keep the order of items_.
        const imd060::ItemLine& l = items_[r];
        grid6_->setRow(r + 1, {QString::number(r + 1), l.name, l.range, l.shown, l.KNDTYP});
    }
    kit::AlignColumns(grid6_, {ItNumber, ItRange, ItKind}, Qt::AlignCenter);
}

void TIMD060F1::AdvStringGrid6MouseDown(int button, int keys, int row, int col)
{
    if (button == Qt::RightButton)
        return;  // the item list has no mark-all
    kit::MarkOnPress(grid6_, ItMark, button, keys, row, col);
}

void TIMD060F1::AdvStringGrid6MouseUp(int button, int keys, int row)
{
    // Mirrors the press handler, so that a right click reaches neither half of the marking.
    if (button == Qt::RightButton)
        return;
    kit::MarkOnRelease(grid6_, ItMark, button, keys, row);
}

void TIMD060F1::AdvStringGrid6Click()
{
    ui->mm_reslt2->clear();
    const int i = imd060Current(grid6_, items_.size());
    // The grid shows a text result with "/" for its line breaks; the memo gets the stored text, so
    // the breaks appear as they were entered.
    if (i >= 0)
        ui->mm_reslt2->setPlainText(items_[i].stored.trimmed());
}

void TIMD060F1::AdvStringGrid6DblClick()
{
    const imd060::ListedVisit* v = dayVisit(ItemTab);
    const int i = imd060Current(grid6_, items_.size());
    if (!v || i < 0)
        return;
    const QString today = qvs::today().toString(QStringLiteral("yyyyMMdd"));
    const QString kind = kit::ComboCode(ui->cbx_knd2);
    const imd060::ItemLine line = items_[i];
    imd060::ChangeOutcome out;
    if (!kit::WriteOrTell(this, QStringLiteral("ERROR : 자료가 수정되지 않았습니다. - ") + v->PATNME, [&] {
            out = imd060::RetagItem(*v, line.EXMCOD, line.name, kind, today);
        }))
        return;
    // A refused change comes back as a normal outcome, not as a failed write, and brings its own
    // text. The list then keeps the old kind.
    if (out.result != imd060::VisitChange::Changed) {
        qvs::showMessage(this, out.message);
        return;
    }
    // The change can succeed without touching an item row, since the charge rows and amounts are
    // written as well; the message is for the item row only.
    if (out.itemTouched)
        ui->StatusBar1->showMessage(QStringLiteral("0 ==> 1 : %1(%2)%3 %4 자료가 처리 되었습니다. - IMEXAMMT")
                                        .arg(v->PATNME, v->key.PATNUM, line.EXMCOD, line.name));
    // The kind is updated in place in both the list and the grid, so the visit is not loaded again
    // and the current row and marks stay.
    items_[i].KNDTYP = kind;
    grid6_->setCells(ItKind, i + 1, kind);
}

void TIMD060F1::deleteItemRows()
{
    if (!qvs::askWarning(this, QStringLiteral("자료가 영구히 삭제됩니다.")))
        return;
    const imd060::ListedVisit* v = dayVisit(ItemTab);
    if (!v)
        return;
    QStringList marked;
    for (int r = 1; r <= int(items_.size()) && r < grid6_->rowCount(); ++r)
        if (kit::IsMarked(grid6_, ItMark, r))
            marked << items_[r - 1].ORDNUM;
    QStringList deleted;
    if (!kit::WriteOrTell(this, QStringLiteral("ERROR : 자료가 삭제되지 않았습니다. - ") + v->PATNME,
                          [&] { deleted = imd060::DeleteItemRows(v->key, marked); }))
        return;
    // Only order numbers reported back as deleted are announced, so a marked row that was not
    // deleted gets no message.
    for (const imd060::ItemLine& l : items_)
        if (deleted.contains(l.ORDNUM))
            ui->StatusBar1->showMessage(QStringLiteral("%1(%2)%3 %4 자료가 삭제 되었습니다. - IMEXAMMT")
                                            .arg(v->PATNME, v->key.PATNUM, l.EXMCOD, l.name));
    bbt_SelectClick();
}

// ---- Package tab ----

void TIMD060F1::AdvStringGrid7Click()
{
    const imd060::ListedVisit* v = dayVisit(PackageTab);
    if (!v)
        return;
    // Both package lists come from one load and are kept together. The double-click handlers below
    // index them by grid row, so they must be replaced and redrawn together.
    packages_ = imd060::LoadVisitPackages(v->key, v->EXAMYY);
    kit::SizeListGrid(grid8_, PgName, QStringLiteral("선택된 묶음명("), int(packages_.lines.size()));
    for (int r = 0; r < int(packages_.lines.size()); ++r)
        grid8_->setRow(r + 1, {QString::number(r + 1), packages_.lines[r].PKGNME});
    kit::SizeListGrid(grid9_, PgName, QStringLiteral("선택 가능한 묶음명("), int(packages_.addable.size()));
    for (int r = 0; r < int(packages_.addable.size()); ++r)
        grid9_->setRow(r + 1, {QString::number(r + 1), packages_.addable[r].PKGNME});
    kit::AlignColumns(grid8_, {PgNumber}, Qt::AlignCenter);
    kit::AlignColumns(grid9_, {PgNumber}, Qt::AlignCenter);
}

void TIMD060F1::AdvStringGrid8DblClick()
{
    const imd060::ListedVisit* v = dayVisit(PackageTab);
    const int i = imd060Current(grid8_, packages_.lines.size());
    if (!v || i < 0)
        return;
    const imd060::PackageLine line = packages_.lines[i];
    imd060::LineChange done;
    // The variable gets its value only inside the lambda; leaving on a failed write keeps it from
    // being read unset.
    if (!kit::WriteOrTell(this, QStringLiteral("ERROR : 자료가 삭제되지 않았습니다. - ") + v->PATNME, [&] {
            done = imd060::RemovePackageLine(v->key, line.PKGCOD);
        }))
        return;
    if (done == imd060::LineChange::Done)
        ui->StatusBar1->showMessage(line.PKGCOD + u' ' + line.PKGNME + QStringLiteral(" 자료가 삭제되었습니다."));
    // Removing a line also rebuilds the visit's package code and name, so the visits are selected
    // again, not just the two package lists.
    bbt_SelectClick();
}

void TIMD060F1::AdvStringGrid9DblClick()
{
    const imd060::ListedVisit* v = dayVisit(PackageTab);
    const int i = imd060Current(grid9_, packages_.addable.size());
    if (!v || i < 0)
        return;
    const imd060::AddablePackage p = packages_.addable[i];
    imd060::LineChange done;
    if (!kit::WriteOrTell(this, QStringLiteral("ERROR : 자료가 등록되지 않았습니다. - ") + v->PATNME, [&] {
            done = imd060::AddPackageLine(v->key, v->EXAMYY, p);
        }))
        return;
    // The package's amounts are carried as text and may turn out not to be numbers. The user is
    // told which package it was, and the lists stay as they are.
    if (done == imd060::LineChange::BadAmount) {
        qvs::showMessage(this, p.PKGNME + QStringLiteral(" 묶음의 금액이 숫자가 아닙니다."));
        return;
    }
    // A visit that already holds the package gives Unchanged: no message appears, but the visits
    // are still selected again.
    if (done == imd060::LineChange::Done)
        ui->StatusBar1->showMessage(p.PKGCOD + u' ' + p.PKGNME + QStringLiteral(" 자료가 등록되었습니다."));
    bbt_SelectClick();
}
