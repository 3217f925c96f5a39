/*
 * Gathers a form's buttons into a QButtonGroup that is a child of the box, so the group lives no
 * longer than the box does. The ids are read from object names, which makes renaming a button a
 * change of its id.
 */
#include "app/kit/Radios.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QWidget>

namespace kit {

namespace {

void CheckItem(QButtonGroup* group, int chosen)
{
    if (chosen < 0)
        return;
    if (QAbstractButton* b = group->button(chosen))
        b->setChecked(true);
}

}  // namespace

QButtonGroup* NumberedRadios(QWidget* box, const QString& name, int chosen, int count)
{
    auto* group = new QButtonGroup(box);
    // With buttons _0 and _2, a count of 3 gives ids 0 and 2; without a count the search ends at
    // the missing _1.
    for (int i = 0; count < 0 || i < count; ++i) {
        auto* b = box->findChild<QAbstractButton*>(name + u'_' + QString::number(i));
        if (b)
            group->addButton(b, i);
        else if (count < 0)
            break;
    }
    CheckItem(group, chosen);
    return group;
}

QButtonGroup* NumberedRadios(QWidget* box, int chosen)
{
    return NumberedRadios(box, box->objectName(), chosen);
}

QButtonGroup* RadioGroup(QWidget* box, int chosen, Qt::FindChildOptions where)
{
    auto* group = new QButtonGroup(box);
    const auto buttons = box->findChildren<QRadioButton*>(where);
    for (QRadioButton* b : buttons)
        group->addButton(b, b->objectName().section(u'_', -1).toInt());
    CheckItem(group, chosen);
    return group;
}

void ClearRadios(QButtonGroup* group)
{
    if (!group)
        return;
    const bool exclusive = group->exclusive();
    // An exclusive group keeps its checked button checked, so exclusivity is lifted for the loop
    // and then put back as it was.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    group->setExclusive(exclusive);
}

}  // namespace kit
