#pragma once
// A pair of grids that attaches rows of one master table to a parent row: the
// chosen grid (what the parent holds) over the choosable grid (what could still
// be attached), each with a hidden mark column, header counts and a transfer
// button level with it. Marks follow the mouse as on every pair of the code
// menu; a transfer walks the marked rows of one grid in one transaction.
#include <QHash>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QComboBox;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class StringGrid;

namespace mst {

enum class PairSide { Chosen, Choosable };

// What a right press on a grid does.
struct RightPress {
    enum Kind { None, Search, MarkAll } kind = None;
    int searchKind = 0;    // code search kind: 6 items, 10 packages, 15 finding patterns
    bool withYear = false; // the year combo's text as the search's second filter
    int keyCol = -1;       // the column a returned code is looked for in
    bool onEmpty = false;  // also on a grid without rows
};

// One pair as the screens set it up.
struct PairLayout {
    QString chosenGrid;
    int chosenMark = 4;  // -1: the chosen grid carries no marks
    QString choosableGrid;
    int choosableMark = 4;
    QString chosenPrefix;  // "선택된 검사항목("
    QString choosablePrefix;
    QString removeButton;  // empty: a double click runs the screen's own buttons
    QString addButton;
    QString removeQuestion;
    RightPress chosenRight;
    RightPress choosableRight;
    QPoint textOffset{3, 3};  // where a marked row's text is written in its cell
};

enum class PairKind {
    RoomItems,
    PackageItems,
    PackageKinds,
    HazardOrgans,
    OrganItems,
    WorkplacePackages,
    WorkplaceKindPackages,
    WorkplaceExtraItems,
    PatternItems,
    PatternFollowUps,
    PatternBulk,
    QuestionsPerOrgan,
    QuestionsPerHazard,
};

const PairLayout& Pair(PairKind kind);

class PairedGrids : public QWidget {
    Q_OBJECT
public:
    explicit PairedGrids(QWidget* parent = nullptr);

    // Creates the grids and buttons under the names of the pair.
    void setup(PairKind kind);
    void setup(const PairLayout& pair);
    const PairLayout& pairLayout() const { return pair_; }

    StringGrid* grid(PairSide side) const;
    StringGrid* chosen() const { return grid(PairSide::Chosen); }
    StringGrid* choosable() const { return grid(PairSide::Choosable); }
    QPushButton* removeButton() const { return remove_; }
    QPushButton* addButton() const { return add_; }
    // The strip between the two grids and the place left of the choosable grid,
    // where a screen puts its own controls (round choice, print-group tree).
    QHBoxLayout* middle() const { return middle_; }
    QVBoxLayout* beside() const { return beside_; }

    // Columns: `headers` are the visible ones; columns up to `colCount` carry
    // hidden values. `nameCol` holds the header count; the running number goes
    // into column 0 unless the name is there.
    void setColumns(PairSide side, const QStringList& headers, const QList<int>& widths, int colCount,
                    int nameCol);
    void setAlignment(PairSide side, int col, Qt::Alignment alignment);

    // Empties the grid to its one blank row with the header "prefix(0)".
    void reset(PairSide side);
    // Sizes the grid for n rows read, writes the header count and the running
    // numbers and makes row 1 current; n < 1 resets it.
    void setRows(PairSide side, int n);

    // Blank column 0 on the current row.
    bool isEmpty(PairSide side) const;
    bool isMarked(PairSide side, int row) const;
    int markedCount(PairSide side) const;
    void setMark(PairSide side, int row, bool on);

    // The search of a right press: (search kind, year or empty) gives a code or
    // empty. By default the code search dialog; tests put their own.
    using Searcher = std::function<QString(int kind, const QString& year)>;
    void setSearcher(Searcher s) { searcher_ = std::move(s); }
    void setYearCombo(QComboBox* combo) { year_ = combo; }

    // What a transfer from one grid does with each marked row.
    struct Transfer {
        std::function<bool()> guard;            // the screen's further guards
        std::function<QString(int row)> write;  // writes one row; its status text, empty when skipped
        std::function<void()> finish;           // after the rows, in the same transaction
        std::function<void()> reload;           // after the commit
        QString failed;                         // the status text of a walk that failed
    };
    void setTransfer(PairSide from, Transfer t);
    // The skeleton: guard, the remove question, the marked rows and `finish` in
    // one transaction, "선택된 자료가 없습니다." for none. Returns the marked rows
    // met, 0 for none, -1 when stopped or failed (then nothing is kept and the
    // status bar shows `failed`).
    int runTransfer(PairSide from);

signals:
    void status(const QString& text);
    // A row made current by a right-press search.
    void rowFound(mst::PairSide side, int row);
    void doubleClicked(mst::PairSide side);

private:
    friend class PairGridView;
    void pressed(PairSide side, Qt::MouseButton button, Qt::KeyboardModifiers keys, const QPoint& pos);
    void released(PairSide side, Qt::MouseButton button, Qt::KeyboardModifiers keys, const QPoint& pos);
    void doubleClick(PairSide side);
    int markCol(PairSide side) const;
    void marksFromSelection(PairSide side);
    QString defaultSearch(int kind, const QString& year);

    PairLayout pair_;
    StringGrid* grids_[2] = {nullptr, nullptr};
    int nameCol_[2] = {1, 1};
    QHash<int, Qt::Alignment> align_[2];
    QPushButton* remove_ = nullptr;
    QPushButton* add_ = nullptr;
    QHBoxLayout* middle_ = nullptr;
    QVBoxLayout* beside_ = nullptr;
    QComboBox* year_ = nullptr;
    Searcher searcher_;
    Transfer transfers_[2];
};

}  // namespace mst
