// The answer controls of the questionnaire pages, shared by result entry and the
// result-correction dialog, and the order Enter moves through their edits.
#include "screens/results/QuestionnaireView.h"
#include "screens/results/ResultQuestionnaires.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace rlt011 {

namespace {

// Base colour of a closed edit; SetEditOpen swaps it with the screen's own Base colour.
const QColor rlt011cClosed(0xE3, 0xE3, 0xE3);

}  // namespace

// Returns two pointers: the widget to place in a layout and the one that holds the answer. They
// differ for an edit, which sits in a holder beside its caption, and are the same for a group or a
// check box. No change signal is connected for edits, so `changed` is called just for picks and
// ticks.
AnswerControl BuildAnswerControl(const Answer& a, QWidget* parent, QObject* receiver,
                                 const std::function<void(const QString& name)>& changed)
{
    // The name and the callback are captured by copy, so the connection does not depend on `a`
    // living on after this call.
    const auto tell = [changed, name = a.control] { changed(name); };
    QWidget* w = nullptr;
    if (a.coding == Coding::Group) {
        auto* g = new qview::QuestionGroup(a.control, a.caption, a.items, a.cols, parent);
        QObject::connect(g, &qview::QuestionGroup::picked, receiver, tell);
        w = g;
    } else if (a.coding == Coding::Check) {
        auto* b = new QCheckBox(a.caption, parent);
        QObject::connect(b, &QCheckBox::toggled, receiver, tell);
        w = b;
    } else {
        auto* holder = new QWidget(parent);
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        if (!a.caption.isEmpty())
            row->addWidget(new QLabel(a.caption, holder));
        auto* e = new QLineEdit(holder);
        if (a.maxLength > 0)
            e->setMaxLength(a.maxLength);
        e->setObjectName(a.control);
        row->addWidget(e, 1);
        // The object name went on the edit and not on the holder, so a lookup by control name
        // finds the widget that ReadAnswer and SetAnswer can cast.
        return {holder, e};
    }
    w->setObjectName(a.control);
    return {w, w};
}

// Fills the one field that fits the widget type and leaves the rest at their defaults. `enabled`,
// which Pack tests, is not filled here.
Value ReadAnswer(const QWidget* control)
{
    Value v;
    if (auto* g = qobject_cast<const qview::QuestionGroup*>(control))
        v.item = g->itemIndex();
    else if (auto* b = qobject_cast<const QAbstractButton*>(control))
        v.checked = b->isChecked();
    else if (auto* e = qobject_cast<const QLineEdit*>(control))
        v.text = e->text();
    return v;
}

// Takes the field that fits the widget. Changing a check box this way emits toggled, so the
// callback set in BuildAnswerControl runs as it does for a click.
void SetAnswer(QWidget* control, const Value& v)
{
    if (auto* g = qobject_cast<qview::QuestionGroup*>(control))
        g->setItemIndex(v.item);
    else if (auto* b = qobject_cast<QAbstractButton*>(control))
        b->setChecked(v.checked);
    else if (auto* e = qobject_cast<QLineEdit*>(control))
        e->setText(v.text);
}

// Gives the rules a number: the zero-based item of a group, 1 or 0 for a button, and -1 for other
// widgets such as edits.
int RuleAnswer(const QWidget* control)
{
    if (auto* g = qobject_cast<const qview::QuestionGroup*>(control))
        return g->itemIndex();
    if (auto* b = qobject_cast<const QAbstractButton*>(control))
        return b->isChecked() ? 1 : 0;
    return -1;
}

void SetEditOpen(QLineEdit* e, bool open, const QWidget* screen)
{
    e->setEnabled(open);
    QPalette p = e->palette();
    // The open colour comes from the screen because the edit's own palette may still hold the
    // closed grey.
    p.setColor(QPalette::Base, open ? screen->palette().color(QPalette::Base) : rlt011cClosed);
    e->setPalette(p);
}

// Closing also wipes the answer, and opening again does not bring it back. A null control is
// ignored.
void SetAnswerOpen(QWidget* control, bool open, const QWidget* screen)
{
    if (!control)
        return;
    if (auto* e = qobject_cast<QLineEdit*>(control)) {
        SetEditOpen(e, open, screen);
        if (!open)
            e->clear();
        return;
    }
    control->setEnabled(open);
    if (open)
        return;
    if (auto* g = qobject_cast<qview::QuestionGroup*>(control))
        g->setItemIndex(-1);
    else if (auto* b = qobject_cast<QAbstractButton*>(control))
        b->setChecked(false);
}

// Gives an empty string when nothing follows. The two smoking branches do not run into each other:
// ed_qu7045 ends the first and jumps to ed_qu7051, past ed_qu7046 to ed_qu7049, which belong to
// the second.
QString NextEdit(const QString& edit)
{
    static const QHash<QString, QString> next{
        {"ed_qu3010", "ed_qu3018"}, {"ed_qu7041", "ed_qu7042"}, {"ed_qu7042", "ed_qu7043"},
        {"ed_qu7043", "ed_qu7044"}, {"ed_qu7044", "ed_qu7045"}, {"ed_qu7045", "ed_qu7051"},
        {"ed_qu7046", "ed_qu7047"}, {"ed_qu7047", "ed_qu7048"}, {"ed_qu7048", "ed_qu7049"},
        {"ed_qu7049", "ed_qu7051"}, {"ed_qu7051", "ed_qu7052"}, {"ed_qu7052", "ed_qu7053"},
        {"ed_qu4421", "ed_qu4422"}, {"ed_qu4422", "ed_qu4512"}, {"ed_qu4431", "ed_qu4432"},
        {"ed_qu4432", "ed_qu4512"}, {"ed_qu59611", "ed_qu59612"}, {"ed_qu59612", "ed_qu59613"},
        {"ed_qu59613", "ed_qu59614"}, {"ed_qu59614", "ed_qu59615"}, {"ed_qu59615", "ed_qu59616"},
        {"ed_qu59616", "ed_qu59617"}, {"ed_qu36612", "ed_qu36613"}, {"ed_qu36622", "ed_qu36623"},
        {"ed_qu36632", "ed_qu36633"}};
    return next.value(edit);
}

// Puts a label just before `first` in the box layout of its parent, which then owns the label.
// Gives null when `first` is null or that layout is not a box layout; a `first` that is given must
// have a parent.
QLabel* PlaceCaption(QWidget* first, const QString& name, const QString& text, QObject* filter, Qt::Alignment alignment)
{
    auto* into = first ? qobject_cast<QBoxLayout*>(first->parentWidget()->layout()) : nullptr;
    if (!into)
        return nullptr;
    auto* label = new QLabel(text, first->parentWidget());
    label->setObjectName(name);
    label->installEventFilter(filter);
    into->insertWidget(into->indexOf(first), label, 0, alignment);
    return label;
}

}  // namespace rlt011
