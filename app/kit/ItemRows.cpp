/*
 * Makes item rows taller by giving the view a delegate that raises the height Qt suggests.
 */
#include "app/kit/ItemRows.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QStyledItemDelegate>

namespace kit {

namespace {

class SpacedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // An item with its own font is measured by that font, the others by the view's.
        const int font = index.data(Qt::FontRole).isValid()
                             ? QFontMetrics(index.data(Qt::FontRole).value<QFont>()).height()
                             : option.fontMetrics.height();
        // A line height of 14 gives at least 14 + 2 * 3 = 20; a taller suggestion stays.
        size.setHeight(std::max(size.height(), font + 2 * kRowMargin));
        return size;
    }
};

}  // namespace

void SpaceRows(QAbstractItemView* view)
{
    if (!view)
        return;
    // The view does not own a delegate set on it, so parenting it there frees it with the view.
    view->setItemDelegate(new SpacedRowDelegate(view));
}

void SpaceRows(QComboBox* combo)
{
    if (!combo)
        return;
    // The combo's own delegate draws its current item; the list gets the spaced one.
    SpaceRows(combo->view());
}

}  // namespace kit
