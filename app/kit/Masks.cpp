#include "app/kit/Masks.h"

#include "app/shell/Messages.h"
#include "platform/core/Format.h"
#include "platform/ui/TypedDate.h"

#include <QDate>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>

namespace kit {

namespace {

bool refusesTyped(const QLineEdit* edit) { return edit->isModified() && !IsEmptyOrRealDate(edit->text()); }

void refuse(QLineEdit* edit)
{
    const QString typed = edit->displayText();
    edit->clear();
    // After the focus change or the key press has run its course.
    QTimer::singleShot(0, edit, [edit = QPointer<QLineEdit>(edit), typed] {
        if (!edit)
            return;
        qvs::showMessage(edit->window(), qvs::wrongDateMessage(typed));
        edit->setFocus();
        edit->selectAll();
    });
}

// Watches a date edit for the moment the clerk leaves it or takes its date with Enter.
class DateCheck : public QObject {
public:
    explicit DateCheck(QLineEdit* edit) : QObject(edit), edit_(edit)
    {
        setObjectName(kName);
        edit->installEventFilter(this);
    }
    static constexpr const char* kName = "kit_DateCheck";

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched != edit_)
            return QObject::eventFilter(watched, e);
        if (e->type() == QEvent::FocusOut) {
            const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
            // Another window or a popup taking the focus is no leaving.
            if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason && edit_->isVisible() &&
                refusesTyped(edit_))
                refuse(edit_);
        } else if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            // Enter takes no such date on.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && refusesTyped(edit_)) {
                refuse(edit_);
                return true;
            }
        }
        return QObject::eventFilter(watched, e);
    }

private:
    QLineEdit* edit_;
};

// A postal code keeps the shape fmt::PostalCode gives its digits: five stay as
// they are, six take their dash, as they are typed or set.
class PostalShape : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        QString digits;
        int before = 0;
        for (int i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            if (c == u'-')
                continue;
            if (!c.isDigit())
                return Invalid;
            digits += c;
            if (i < pos)
                ++before;
        }
        if (digits.size() > 6)
            return Invalid;
        input = fmt::PostalCode(digits);
        pos = before + (digits.size() == 6 && before > 3 ? 1 : 0);
        return Acceptable;
    }
};

}  // namespace

bool TakeTypedDate(QLineEdit* edit)
{
    if (!refusesTyped(edit))
        return true;
    refuse(edit);
    return false;
}

bool IsEmptyOrRealDate(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits.isEmpty() || (digits.size() == 8 && QDate::fromString(digits, QStringLiteral("yyyyMMdd")).isValid());
}

void SetMask(QLineEdit* edit, Mask mask)
{
    if (mask == Mask::Postal) {
        edit->setInputMask(QString());
        edit->setMaxLength(7);
        edit->setValidator(new PostalShape(edit));
        return;
    }
    const char* text = "";
    switch (mask) {
    case Mask::Date: text = "0000-00-00;_"; break;
    case Mask::Postal: break;
    case Mask::Business: text = "000-00-00000;_"; break;
    case Mask::Resident: text = "000000-0000000;_"; break;
    }
    edit->setInputMask(QLatin1String(text));
    if (mask == Mask::Date &&
        !edit->findChild<QObject*>(QLatin1String(DateCheck::kName), Qt::FindDirectChildrenOnly))
        new DateCheck(edit);
}

}  // namespace kit
