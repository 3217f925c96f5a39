#pragma once
// One cell of a StringGrid with more than its text: colours, font, alignment,
// flags, check state or data of other roles. A grid keeps plain cells as text
// only and makes an item for a cell when one is asked for; an item made alone
// joins a grid with StringGrid::setItem, which then owns it.
#include <QBrush>
#include <QFont>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

class StringGrid;
class GridModel;

class GridItem {
public:
    GridItem();
    explicit GridItem(const QString& text);
    // A copy has the other's data but belongs to no grid.
    GridItem(const GridItem& other);
    GridItem& operator=(const GridItem& other) = delete;
    virtual ~GridItem();

    // The display and edit roles are one value, as the grid shows what is edited.
    QVariant data(int role) const;
    void setData(int role, const QVariant& value);

    QString text() const { return data(Qt::DisplayRole).toString(); }
    void setText(const QString& text) { setData(Qt::DisplayRole, text); }
    QBrush background() const { return qvariant_cast<QBrush>(data(Qt::BackgroundRole)); }
    void setBackground(const QBrush& brush) { setData(Qt::BackgroundRole, brush.style() == Qt::NoBrush ? QVariant() : QVariant(brush)); }
    QBrush foreground() const { return qvariant_cast<QBrush>(data(Qt::ForegroundRole)); }
    void setForeground(const QBrush& brush) { setData(Qt::ForegroundRole, brush.style() == Qt::NoBrush ? QVariant() : QVariant(brush)); }
    int textAlignment() const { return data(Qt::TextAlignmentRole).toInt(); }
    void setTextAlignment(int alignment) { setData(Qt::TextAlignmentRole, alignment); }
    void setTextAlignment(Qt::Alignment alignment) { setData(Qt::TextAlignmentRole, int(alignment)); }
    QFont font() const { return qvariant_cast<QFont>(data(Qt::FontRole)); }
    void setFont(const QFont& font) { setData(Qt::FontRole, font); }
    Qt::CheckState checkState() const { return Qt::CheckState(data(Qt::CheckStateRole).toInt()); }
    void setCheckState(Qt::CheckState state) { setData(Qt::CheckStateRole, int(state)); }
    QString toolTip() const { return data(Qt::ToolTipRole).toString(); }
    void setToolTip(const QString& tip) { setData(Qt::ToolTipRole, tip); }

    Qt::ItemFlags flags() const { return flags_; }
    void setFlags(Qt::ItemFlags flags);

    // The item's place in its grid; -1 and null for an item of no grid.
    int row() const { return model_ ? row_ : -1; }
    int column() const { return model_ ? col_ : -1; }
    StringGrid* tableWidget() const;

    static constexpr Qt::ItemFlags defaultFlags()
    {
        return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable |
               Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    }

private:
    friend class GridModel;
    std::vector<std::pair<int, QVariant>> values_;
    Qt::ItemFlags flags_ = defaultFlags();
    GridModel* model_ = nullptr;
    int row_ = -1;
    int col_ = -1;
};
