/*
 * Stores cell data as a list of role and value pairs, with the edit role folded into display.
 * Changes go to the owning model, which tells the view. An item deleted by others while in a grid
 * has its cell emptied there first.
 */
#include "platform/grid/GridItem.h"

#include "platform/grid/GridModel.h"

namespace {

int storedRole(int role)
{
    return role == Qt::EditRole ? Qt::DisplayRole : role;
}

}  // namespace

GridItem::GridItem() = default;

GridItem::GridItem(const QString& text)
{
    values_.emplace_back(Qt::DisplayRole, text);
}

GridItem::GridItem(const GridItem& other) : values_(other.values_), flags_(other.flags_) {}

GridItem::~GridItem()
{
    // model_ is already null when the model itself deletes the item, so forget runs only for
    // deletions from elsewhere.
    if (model_)
        model_->forget(this);
}

QVariant GridItem::data(int role) const
{
    role = storedRole(role);
    for (const auto& [r, v] : values_)
        if (r == role)
            return v;
    return {};
}

void GridItem::setData(int role, const QVariant& value)
{
    role = storedRole(role);
    bool found = false;
    for (auto& [r, v] : values_)
        if (r == role) {
            // An equal value stops here, so the view hears nothing.
            if (v == value)
                return;
            v = value;
            found = true;
            break;
        }
    if (!found)
        values_.emplace_back(role, value);
    if (model_)
        model_->itemChanged(this, role == Qt::DisplayRole ? QList<int>{Qt::DisplayRole, Qt::EditRole} : QList<int>{role});
}

void GridItem::setFlags(Qt::ItemFlags flags)
{
    flags_ = flags;
    if (model_)
        model_->itemChanged(this, {});
}

StringGrid* GridItem::tableWidget() const
{
    return model_ ? model_->grid() : nullptr;
}
