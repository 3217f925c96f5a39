#pragma once
// Radio groups of the forms: the buttons of one choice in a QButtonGroup whose
// ids are the numbers their object names end in.
#include <QString>
#include <Qt>

class QButtonGroup;
class QWidget;

namespace kit {

// The buttons <name>_0, <name>_1, ... anywhere below `box`, each id its number:
// up to the first number missing, or with `count` given the numbers below it that
// exist. Item `chosen` is checked when there is one.
QButtonGroup* NumberedRadios(QWidget* box, const QString& name, int chosen = -1, int count = -1);
// As above with the box's own object name as <name>.
QButtonGroup* NumberedRadios(QWidget* box, int chosen = -1);

// The radio buttons inside `box` (directly, or anywhere below it) in one group, a
// button's id the number after the last "_" of its object name; item `chosen`
// checked when there is one.
QButtonGroup* RadioGroup(QWidget* box, int chosen = -1, Qt::FindChildOptions where = Qt::FindDirectChildrenOnly);

// No button of the group checked (an exclusive group included); nothing for none.
void ClearRadios(QButtonGroup* group);

}  // namespace kit
