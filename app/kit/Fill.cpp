/*
 * Builds an index of a form's controls by the column their object names end in, then writes rows
 * of text through it. The constructor gathers the index; fill looks up each control's column in
 * the row, and fillControl picks the setter by the control's class. A control whose column is not
 * in the row keeps what it shows.
 */
#include "app/kit/Fill.h"
#include "app/common/Utilities.h"
#include "app/widgets/TNumEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace kit {

namespace {

bool fillExcepted(const QString& name, const QStringList& except)
{
    for (const QString& e : except)
        if (e.endsWith(u'_') ? name.startsWith(e) : name == e)
            return true;
    return false;
}

void fillControl(QWidget* w, const QString& text)
{
    if (auto* n = qobject_cast<TNumEdit*>(w))
        n->setValue(text.trimmed().toDouble());
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(text);
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->setPlainText(text);
    else if (auto* c = qobject_cast<QCheckBox*>(w))
        c->setChecked(IsYes(text));
}

}  // namespace

// Controls added to the form later are not found, and the plain pointers kept here need the
// controls to live as long as the object is used.
FormFill::FormFill(QWidget* form) : form_(form)
{
    if (!form)
        return;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // The last underscore counts: "ed_old_custcd" belongs to CUSTCD, not to OLD_CUSTCD.
        const qsizetype cut = name.lastIndexOf(u'_');
        if (cut >= 0)
            controls_.push_back({name.mid(cut + 1).toUpper(), name, w});
    }
}

void FormFill::fill(const Row& row, const QStringList& except) const
{
    // An empty row changes nothing; it does not blank the form.
    if (!form_ || row.isEmpty())
        return;
    QHash<QString, QString> byColumn;
    for (auto it = row.cbegin(); it != row.cend(); ++it)
        byColumn.insert(it.key().toUpper(), it.value());
    // Asked at each fill, as the form may have been placed in another window since the index was
    // made.
    QWidget* const window = form_->window();
    for (const Control& c : controls_) {
        const auto value = byColumn.constFind(c.column);
        if (value == byColumn.cend() || c.widget->window() != window)
            continue;  // a dialog of the form keeps its own controls
        if (fillExcepted(c.name, except))
            continue;
        fillControl(c.widget, *value);
    }
}

}  // namespace kit
