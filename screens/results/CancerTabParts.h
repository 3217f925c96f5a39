#pragma once
// Small builders and readers the organ tabs share.
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QTabWidget;
class QWidget;
class StringGrid;

namespace cantab::part {

// The colour of a closed edit.
inline const QColor kClosed(0xE3, 0xE3, 0xE3);

// prefix + two digits ("cbx_gc01" + 3 = "cbx_gc0103").
QString name(const QString& prefix, int n);
QStringList names(const QString& prefix, int first, int last);
// The digits of a masked date edit ("YYYYMMDD").
QString digits(const QLineEdit* e);
// The given columns of every row centred.
void centre(StringGrid* g, const QList<int>& columns);
// A grid with one header row, whole-row selection and hidden columns past the heading.
StringGrid* grid(const QString& name, const QStringList& heading, int cols, QWidget* parent);
// The widgets in a row, with a stretch after them.
QWidget* row(QWidget* parent, const QList<QWidget*>& widgets, bool stretch = true);
// The widgets in a grid of `perRow` columns.
QWidget* boxGrid(QWidget* parent, const QList<QWidget*>& boxes, int perRow);
// The codes of the group in their display order, "선택하세요!!!" first; a group
// without codes leaves the combo as it is.
void fillBySequence(QComboBox* combo, const QString& group);
// Every sub-tab marked, the active one its own way.
void markPages(QTabWidget* pages);

}  // namespace cantab::part
