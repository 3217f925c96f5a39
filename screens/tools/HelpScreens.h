#pragma once
// Small pieces the help-menu screens share: emptying a list, the workplace
// search and the code-name map of a group.
#include <QHash>
#include <QString>
#include <QStringList>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;
class StringGrid;

namespace hel {

// Empties the cells below the header and leaves one empty row.
void EmptyRows(StringGrid* grid);
// The code search for workplaces by name; true when one was chosen (G_RetCode, G_RetName).
bool SearchWorkplace(QWidget* parent, const QString& start);
// The code search for users; true when one was chosen.
bool SearchUser(QWidget* parent, const QString& start);
// Asks the delete question "자료가 영구히 삭제됩니다." (Yes / No).
bool AskDelete(QWidget* parent);
bool AskYesNo(QWidget* parent, const QString& text);

}  // namespace hel
