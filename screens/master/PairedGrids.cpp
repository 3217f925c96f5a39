#include "screens/master/PairedGrids.h"
#include "app/kit/Search.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"

#include "app/common/Utilities.h"
#include "app/shell/Messages.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "platform/grid/StringGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace mst {

namespace {

int pairIndex(PairSide side) { return side == PairSide::Chosen ? 0 : 1; }

RightPress pairSearch(int kind, bool withYear, int keyCol, bool onEmpty)
{
    return {.kind = RightPress::Search, .searchKind = kind, .withYear = withYear, .keyCol = keyCol, .onEmpty = onEmpty};
}

const RightPress pairMarkAll{.kind = RightPress::MarkAll};

const QString pairItems = QStringLiteral("검사항목 자료가 영구히 삭제됩니다.");
const QString pairPackages = QStringLiteral("묶음 자료가 영구히 삭제됩니다.");
const QString pairQuestions = QStringLiteral("설문 자료가 영구히 삭제됩니다.");

}  // namespace

const PairLayout& Pair(PairKind kind)
{
    static const QHash<PairKind, PairLayout> table = {
        {PairKind::RoomItems,
         {.chosenGrid = "AdvStringGrid7",
          .chosenMark = 19,
          .choosableGrid = "AdvStringGrid8",
          .choosableMark = 19,
          .chosenPrefix = "선택된 검사항목(",
          .choosablePrefix = "선택 가능한 검사항목(",
          .removeButton = "bbt_Pagdn2",
          .addButton = "bbt_Pagup2",
          .removeQuestion = pairItems,
          .chosenRight = {},
          .choosableRight = pairSearch(6, true, 1, true)}},
        {PairKind::PackageItems,
         {.chosenGrid = "AdvStringGrid3",
          .chosenMark = 9,
          .choosableGrid = "AdvStringGrid4",
          .choosableMark = 4,
          .chosenPrefix = "선택된 검사항목(",
          .choosablePrefix = "선택 가능한 검사항목(",
          .removeButton = "bbt_Pagedn",
          .addButton = "bbt_Pageup",
          .removeQuestion = pairItems,
          .chosenRight = {},
          .choosableRight = pairSearch(6, true, 10, true)}},
        {PairKind::PackageKinds,
         {.chosenGrid = "AdvStringGrid9",
          .chosenMark = 14,
          .choosableGrid = "AdvStringGrid10",
          .choosableMark = 14,
          .chosenPrefix = "선택된 묶음명(",
          .choosablePrefix = "선택 가능한 묶음명(",
          .removeButton = "bbt_Pagdn2",
          .addButton = "bbt_Pagup2",
          .removeQuestion = "묶음명 자료가 영구히 삭제됩니다.",
          .chosenRight = pairSearch(10, true, 17, true),
          .choosableRight = pairSearch(10, true, 17, true)}},
        {PairKind::HazardOrgans,
         {.chosenGrid = "AdvStringGrid12",
          .chosenMark = 4,
          .choosableGrid = "AdvStringGrid13",
          .choosableMark = 4,
          .chosenPrefix = "선택된 표적장기(",
          .choosablePrefix = "선택 가능한 표적장기(",
          .removeButton = "bbt_Pagd61",
          .addButton = "bbt_Pagu61",
          .removeQuestion = "표적장기 자료가 영구히 삭제됩니다."}},
        {PairKind::OrganItems,
         {.chosenGrid = "AdvStringGrid6",
          .chosenMark = 4,
          .choosableGrid = "AdvStringGrid7",
          .choosableMark = 4,
          .chosenPrefix = "선택된 검사항목(",
          .choosablePrefix = "선택 가능한 검사항목(",
          .removeButton = "bbt_Pagd62",
          .addButton = "bbt_Pagu62",
          .removeQuestion = pairItems}},
        {PairKind::WorkplacePackages,
         {.chosenGrid = "AdvStringGrid3",
          .chosenMark = 6,
          .choosableGrid = "AdvStringGrid4",
          .choosableMark = 6,
          .chosenPrefix = "선택된 묶음명(",
          .choosablePrefix = "선택 가능한 묶음명(",
          .removeButton = "bbt_Pagedn",
          .addButton = "bbt_Pageup",
          .removeQuestion = pairPackages,
          .chosenRight = pairMarkAll,
          .choosableRight = pairMarkAll}},
        {PairKind::WorkplaceKindPackages,
         {.chosenGrid = "AdvStringGrid7",
          .chosenMark = 4,
          .choosableGrid = "AdvStringGrid8",
          .choosableMark = 4,
          .chosenPrefix = "선택된 묶음명(",
          .choosablePrefix = "선택 가능한 묶음명(",
          .removeButton = "bbt_Pagdn2",
          .addButton = "bbt_Pagup2",
          .removeQuestion = pairPackages,
          .chosenRight = pairMarkAll,
          .choosableRight = pairSearch(10, false, 12, true)}},
        {PairKind::WorkplaceExtraItems,
         {.chosenGrid = "AdvStringGrid11",
          .chosenMark = 4,
          .choosableGrid = "AdvStringGrid12",
          .choosableMark = 4,
          .chosenPrefix = "선택된 추가검사항목(",
          .choosablePrefix = "선택 가능한 추가검사항목(",
          .removeButton = "bbt_Pagdn3",
          .addButton = "bbt_Pagup3",
          .removeQuestion = pairPackages,
          .chosenRight = pairMarkAll,
          .choosableRight = pairSearch(6, true, 5, false)}},
        {PairKind::PatternItems,
         {.chosenGrid = "AdvStringGrid4",
          .chosenMark = 4,
          .choosableGrid = "AdvStringGrid5",
          .choosableMark = 4,
          .chosenPrefix = "선택된 검사항목(",
          .choosablePrefix = "선택 가능한 검사항목(",
          .removeButton = "bbt_Pagedn",
          .addButton = "bbt_Pageup",
          .removeQuestion = pairItems,
          .chosenRight = {},
          .choosableRight = pairSearch(6, false, 5, false)}},
        {PairKind::PatternFollowUps,
         {.chosenGrid = "AdvStringGrid10",
          .chosenMark = 4,
          .choosableGrid = "AdvStringGrid11",
          .choosableMark = 4,
          .chosenPrefix = "선택된 사후관리(",
          .choosablePrefix = "선택 가능한 사후관리(",
          .removeButton = "bbt_Pagdn2",
          .addButton = "bbt_Pagup2",
          .removeQuestion = "사후관리 자료가 영구히 삭제됩니다."}},
        // The bulk tab's double clicks run the screen's own delete and save buttons.
        {PairKind::PatternBulk,
         {.chosenGrid = "AdvStringGrid6",
          .chosenMark = -1,
          .choosableGrid = "AdvStringGrid8",
          .choosableMark = 4,
          .chosenPrefix = "소견명(",
          .choosablePrefix = "선택가능한 소견명(",
          .removeButton = {},
          .addButton = {},
          .removeQuestion = {},
          .chosenRight = {},
          .choosableRight = pairSearch(15, false, 10, false)}},
        {PairKind::QuestionsPerOrgan,
         {.chosenGrid = "AdvStringGrid3",
          .chosenMark = 4,
          .choosableGrid = "AdvStringGrid4",
          .choosableMark = 4,
          .chosenPrefix = "선택된 설문(",
          .choosablePrefix = "선택 가능한 설문(",
          .removeButton = "bbt_Pagdn2",
          .addButton = "bbt_Pagup2",
          .removeQuestion = pairQuestions,
          .chosenRight = {},
          .choosableRight = {},
          .textOffset = QPoint(2, 5)}},
        {PairKind::QuestionsPerHazard,
         {.chosenGrid = "AdvStringGrid6",
          .chosenMark = 4,
          .choosableGrid = "AdvStringGrid7",
          .choosableMark = 4,
          .chosenPrefix = "선택된 설문(",
          .choosablePrefix = "선택 가능한 설문(",
          .removeButton = "bbt_Pagdn3",
          .addButton = "bbt_Pagup3",
          .removeQuestion = pairQuestions,
          .chosenRight = {},
          .choosableRight = {},
          .textOffset = QPoint(2, 5)}},
    };
    return *table.find(kind);
}

// The grid of a pair: lets the view do its own work first, then the pair's rules.
class PairGridView : public StringGrid {
public:
    PairGridView(PairedGrids* pair, PairSide side) : StringGrid(pair), pair_(pair), side_(side) {}

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            StringGrid::mousePressEvent(e);
        pair_->pressed(side_, e->button(), e->modifiers(), e->position().toPoint());
        viewport()->update();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        StringGrid::mouseReleaseEvent(e);
        pair_->released(side_, e->button(), e->modifiers(), e->position().toPoint());
        viewport()->update();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        StringGrid::mouseDoubleClickEvent(e);
        if (e->button() == Qt::LeftButton)
            pair_->doubleClick(side_);
    }

private:
    PairedGrids* pair_;
    PairSide side_;
};

namespace {

// Marked rows in the pair's colours; the mark itself is never drawn.
class PairCellDelegate : public QStyledItemDelegate {
public:
    PairCellDelegate(StringGrid* grid, std::function<int()> markCol, const QHash<int, Qt::Alignment>* align,
                     QPoint offset)
        : QStyledItemDelegate(grid), grid_(grid), markCol_(std::move(markCol)), align_(align), offset_(offset)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.row() == 0)
            option->backgroundBrush = option->palette.button();
        else if (const auto it = align_->find(index.column()); it != align_->end())
            option->displayAlignment = *it | Qt::AlignVCenter;
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int mark = markCol_();
        if (index.row() == 0 || mark < 0 || grid_->cells(mark, index.row()).trimmed().isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const bool current = grid_->currentRow() == index.row();
        painter->save();
        painter->fillRect(option.rect, current ? QColor(192, 220, 192) : QColor(254, 244, 226));
        QFont font(QStringLiteral("굴림체"));
        font.setPointSize(9);
        painter->setFont(font);
        painter->setPen(QColor(0, 0, 255));
        painter->drawText(option.rect.adjusted(offset_.x(), offset_.y(), 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          index.data().toString());
        painter->restore();
    }

private:
    StringGrid* grid_;
    std::function<int()> markCol_;
    const QHash<int, Qt::Alignment>* align_;
    QPoint offset_;
};

}  // namespace

PairedGrids::PairedGrids(QWidget* parent) : QWidget(parent) {}

void PairedGrids::setup(PairKind kind) { setup(Pair(kind)); }

void PairedGrids::setup(const PairLayout& pair)
{
    pair_ = pair;
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (PairSide side : {PairSide::Chosen, PairSide::Choosable}) {
        auto* g = new PairGridView(this, side);
        g->setObjectName(side == PairSide::Chosen ? pair.chosenGrid : pair.choosableGrid);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setFixedRows(1);
        QPalette p = g->palette();
        p.setColor(QPalette::Highlight, QColor(192, 220, 192));
        p.setColor(QPalette::HighlightedText, Qt::black);
        g->setPalette(p);
        g->setItemDelegate(new PairCellDelegate(g, [this, side] { return markCol(side); },
                                                &align_[pairIndex(side)], pair.textOffset));
        grids_[pairIndex(side)] = g;
    }
    remove_ = new QPushButton(this);
    add_ = new QPushButton(this);
    remove_->setObjectName(pair.removeButton.isEmpty() ? QStringLiteral("bbt_pairRemove") : pair.removeButton);
    add_->setObjectName(pair.addButton.isEmpty() ? QStringLiteral("bbt_pairAdd") : pair.addButton);
    remove_->setFlat(true);
    remove_->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    add_->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    remove_->setFixedWidth(24);
    add_->setFixedWidth(24);
    remove_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    add_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    if (pair.removeButton.isEmpty()) {
        remove_->hide();
        add_->hide();
    }
    middle_ = new QHBoxLayout;
    beside_ = new QVBoxLayout;
    layout->addWidget(chosen(), 0, 0, 1, 2);
    layout->addWidget(remove_, 0, 2);
    layout->addLayout(middle_, 1, 0, 1, 2);
    layout->addLayout(beside_, 2, 0);
    layout->addWidget(choosable(), 2, 1);
    layout->addWidget(add_, 2, 2);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(0, 1);
    layout->setRowStretch(2, 1);
    connect(remove_, &QPushButton::clicked, this, [this] { runTransfer(PairSide::Chosen); });
    connect(add_, &QPushButton::clicked, this, [this] { runTransfer(PairSide::Choosable); });
}

StringGrid* PairedGrids::grid(PairSide side) const { return grids_[pairIndex(side)]; }

int PairedGrids::markCol(PairSide side) const
{
    return side == PairSide::Chosen ? pair_.chosenMark : pair_.choosableMark;
}

void PairedGrids::setColumns(PairSide side, const QStringList& headers, const QList<int>& widths, int colCount,
                             int nameCol)
{
    StringGrid* g = grid(side);
    nameCol_[pairIndex(side)] = nameCol;
    g->setColumnCount(colCount);
    for (int c = 0; c < colCount; ++c)
        g->setColumnHidden(c, c >= headers.size());
    for (int c = 0; c < widths.size() && c < colCount; ++c)
        g->setColumnWidth(c, widths[c]);
    g->setRowCount(2);
    for (int c = 0; c < headers.size(); ++c)
        g->setCells(c, 0, headers[c]);
    reset(side);
}

void PairedGrids::setAlignment(PairSide side, int col, Qt::Alignment alignment)
{
    align_[pairIndex(side)].insert(col, alignment);
}

void PairedGrids::reset(PairSide side)
{
    StringGrid* g = grid(side);
    ClearGrid(g);
    g->clearSelection();
    g->setCurrentCell(-1, -1);
    const QString& prefix = side == PairSide::Chosen ? pair_.chosenPrefix : pair_.choosablePrefix;
    g->setCells(nameCol_[pairIndex(side)], 0, prefix + QStringLiteral("0)"));
}

void PairedGrids::setRows(PairSide side, int n)
{
    reset(side);
    if (n < 1)
        return;
    StringGrid* g = grid(side);
    g->setRowCount(n + 1);
    const QString& prefix = side == PairSide::Chosen ? pair_.chosenPrefix : pair_.choosablePrefix;
    g->setCells(nameCol_[pairIndex(side)], 0, prefix + QString::number(n) + u')');
    if (nameCol_[pairIndex(side)] != 0)
        for (int r = 1; r <= n; ++r)
            g->setCells(0, r, QString::number(r));
    g->setCurrentCell(1, 0, QItemSelectionModel::NoUpdate);
}

bool PairedGrids::isEmpty(PairSide side) const
{
    const StringGrid* g = grid(side);
    return g->cells(0, g->currentRow()).trimmed().isEmpty();
}

bool PairedGrids::isMarked(PairSide side, int row) const
{
    const int mark = markCol(side);
    return mark >= 0 && row > 0 && !grid(side)->cells(mark, row).trimmed().isEmpty();
}

int PairedGrids::markedCount(PairSide side) const
{
    int n = 0;
    for (int r = 1; r < grid(side)->rowCount(); ++r)
        n += isMarked(side, r) ? 1 : 0;
    return n;
}

void PairedGrids::setMark(PairSide side, int row, bool on)
{
    if (markCol(side) >= 0 && row > 0)
        SetGridMark(grid(side), markCol(side), row, on);
}

void PairedGrids::marksFromSelection(PairSide side)
{
    const GridRect sel = grid(side)->selectionRect();
    for (int r = 1; r < grid(side)->rowCount(); ++r)
        setMark(side, r, r >= sel.top && r <= sel.bottom);
}

void PairedGrids::pressed(PairSide side, Qt::MouseButton button, Qt::KeyboardModifiers keys, const QPoint& pos)
{
    StringGrid* g = grid(side);
    if (button == Qt::RightButton) {
        const RightPress& rp = side == PairSide::Chosen ? pair_.chosenRight : pair_.choosableRight;
        if (rp.kind == RightPress::None || (isEmpty(side) && !rp.onEmpty))
            return;
        if (rp.kind == RightPress::MarkAll) {
            for (int r = 1; r < g->rowCount(); ++r)
                setMark(side, r, !g->cells(0, r).trimmed().isEmpty());
            return;
        }
        const QString year = rp.withYear && year_ ? year_->currentText().trimmed() : QString();
        const QString code = searcher_ ? searcher_(rp.searchKind, year) : defaultSearch(rp.searchKind, year);
        if (code.isEmpty())
            return;
        for (int r = 1; r < g->rowCount(); ++r)
            if (g->cells(rp.keyCol, r).trimmed() == code) {
                g->setCurrentCell(r, 0);
                emit rowFound(side, r);
                return;
            }
        return;
    }
    if (button != Qt::LeftButton || isEmpty(side) || markCol(side) < 0)
        return;
    const int row = g->rowAt(pos.y());
    if (keys & Qt::ControlModifier) {
        if (row < 1)
            return;
        if (!isMarked(side, row))
            setMark(side, row, true);
        else if (markedCount(side) > 1)
            setMark(side, row, false);
        return;
    }
    if (!(keys & Qt::ShiftModifier) && g->columnAt(pos.x()) == 0 && row > 0)
        g->setCurrentCell(row, 0);
    marksFromSelection(side);
}

void PairedGrids::released(PairSide side, Qt::MouseButton button, Qt::KeyboardModifiers keys, const QPoint& pos)
{
    StringGrid* g = grid(side);
    if (button != Qt::LeftButton || isEmpty(side) || markCol(side) < 0)
        return;
    if (keys & Qt::ControlModifier) {
        const int row = g->rowAt(pos.y());
        if (markedCount(side) == 1 && !isMarked(side, row))
            for (int r = 1; r < g->rowCount(); ++r)
                if (isMarked(side, r)) {
                    g->setCurrentCell(r, 0, QItemSelectionModel::NoUpdate);
                    break;
                }
        return;
    }
    const GridRect sel = g->selectionRect();
    if (sel.bottom > sel.top)
        marksFromSelection(side);
}

void PairedGrids::doubleClick(PairSide side)
{
    emit doubleClicked(side);
    if (!pair_.removeButton.isEmpty())
        runTransfer(side);
}

void PairedGrids::setTransfer(PairSide from, Transfer t) { transfers_[pairIndex(from)] = std::move(t); }

int PairedGrids::runTransfer(PairSide from)
{
    const Transfer& t = transfers_[pairIndex(from)];
    if (!t.write || isEmpty(from) || (t.guard && !t.guard()))
        return -1;
    if (from == PairSide::Chosen && !qvs::askWarning(this, pair_.removeQuestion))
        return -1;
    int count = 0;
    QStringList texts;
    const bool written = kit::WriteOrTell(this, QStringLiteral("자료를 저장하지 못했습니다. 바뀐 자료는 없습니다."), [&] {
        db::TransactionScope tx;
        StringGrid* g = grid(from);
        for (int r = 1; r < g->rowCount(); ++r) {
            if (!isMarked(from, r))
                continue;
            ++count;
            const QString text = t.write(r);
            if (!text.isEmpty())
                texts << text;
        }
        if (count > 0 && t.finish)
            t.finish();
        tx.commit();
    });
    if (!written) {
        if (!t.failed.isEmpty())
            emit status(t.failed);
        return -1;
    }
    for (const QString& text : std::as_const(texts))
        emit status(text);
    if (count == 0) {
        qvs::showMessage(this, QStringLiteral("선택된 자료가 없습니다."));
        return 0;
    }
    if (t.reload)
        t.reload();
    return count;
}

QString PairedGrids::defaultSearch(int kind, const QString& year)
{
    kit::Search(window(), kit::SearchKind(kind), {.code2 = year});
    return G_RetCode.trimmed();
}

}  // namespace mst
