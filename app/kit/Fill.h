#pragma once
// Showing a row of values in a form: each value goes to the controls named
// after its column ("ed_custcd" and "pn_custcd" show CUSTCD).
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace kit {

// Column name -> text.
using Row = QHash<QString, QString>;

// Writes each column of a row into the controls of a form whose object name
// ends in "_" and the column's name (any case): line edits, labels and text
// edits take the text, number edits its number, check boxes are ticked for "Y"
// or "1". Controls of other kinds, those of the form's open dialogs and those
// named in `except` are left as they are; an entry ending in "_" leaves every
// control of that prefix ("lb_"). The named controls are looked up once, when
// it is made, for a form filled again and again (a desk that loads one visit
// after another).
class FormFill {
public:
    explicit FormFill(QWidget* form);
    void fill(const Row& row, const QStringList& except = {}) const;

private:
    struct Control {
        QString column;  // upper case
        QString name;
        QWidget* widget;
    };
    QWidget* form_;
    std::vector<Control> controls_;
};

}  // namespace kit
