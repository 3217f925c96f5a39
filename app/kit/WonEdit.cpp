#include "app/kit/WonEdit.h"

#include "app/kit/Format.h"
#include "app/shell/Messages.h"
#include "app/widgets/TNumEdit.h"

#include <memory>

namespace kit {

namespace {

std::optional<qint64> wholeWon(const QString& text, const QString& decimalSeparator)
{
    QString t = text.trimmed();
    // The field's own "-" and "-0" on the way to a negative amount are no fraction.
    if (t == QLatin1String("-"))
        return qint64(0);
    // The field's own grouping, which it writes again when it is left ("9,50" while a digit is taken out).
    if (decimalSeparator != QLatin1String(","))
        t.remove(u',');
    if (decimalSeparator != QLatin1String("."))
        t.replace(decimalSeparator, QStringLiteral("."));
    return fmt::Amount(t, fmt::Fraction::Refuse);
}

struct Typing {
    QString kept;  // the last whole text the clerk typed since the program last wrote one
    bool restoring = false;
    bool dropped = false;  // a character of this typing was refused
};

}  // namespace

void WholeWonOnly(TNumEdit* field, const QString& caption, const WonLimit& limit)
{
    auto s = std::make_shared<Typing>();
    // A text the program writes leaves nothing of the clerk's to go back to.
    QObject::connect(field, &QLineEdit::textChanged, field, [field, s](const QString&) {
        if (!s->restoring && !field->isModified())
            s->kept.clear();
    });
    QObject::connect(field, &QLineEdit::textEdited, field, [field, s, caption](const QString& text) {
        if (text.trimmed().isEmpty())
            s->dropped = false;
        if (wholeWon(text, field->decimalSeparator())) {
            s->kept = text;
            return;
        }
        s->restoring = true;
        field->setText(s->kept);
        field->setModified(true);
        s->restoring = false;
        qvs::showMessage(field->window(), fmt::NotWholeWonWords(caption));
    });
    QObject::connect(field, &TNumEdit::keyPress, field, [field, s, limit](QChar& key) {
        if (key.isNull() || key.unicode() < 32)
            return;
        if (field->isReadOnly()) {
            key = QChar();
            return;
        }
        const QString c(key);
        // The field groups the digits itself: a typed comma goes, the digits stay.
        if (key == u',' || c == field->decimalSeparator() || (key == u'-' && !limit.most))
            return;
        const QString t = field->text();
        int start = field->selectionStart();
        const int length = start < 0 ? 0 : int(field->selectedText().size());
        if (start < 0)
            start = field->cursorPosition();
        const bool over = !t.isEmpty() && length >= int(t.size());
        const auto drop = [&] {
            key = QChar();
            s->dropped = true;
            // Typed over, the text no longer stands: what follows is no new start.
            if (over)
                field->clear();
        };
        if (!key.isDigit() || key < u'0' || key > u'9') {
            drop();
            return;
        }
        if (over)
            s->dropped = false;  // the whole text typed over: what was refused is gone
        if (!limit.most)
            return;
        // The amount the digit would make, the selection replaced by it.
        QString made = QString(t.left(start) + key + t.mid(start + length)).remove(u',');
        if (field->decimalSeparator() != QLatin1String("."))
            made.replace(field->decimalSeparator(), QStringLiteral("."));
        const std::optional<qint64> v = fmt::Amount(made);
        if (!v || *v > limit.most())
            drop();
    });
    QObject::connect(field, &QLineEdit::editingFinished, field, [field, s, caption, limit] {
        if (!s->dropped)
            return;
        s->dropped = false;
        // What was typed around the refused characters is no amount of the clerk's either.
        field->clear();
        qvs::showMessage(field->window(), limit.words ? limit.words() : fmt::NotWholeWonWords(caption));
    });
}

std::optional<qint64> TypedWon(const TNumEdit* field)
{
    return wholeWon(field->text(), field->decimalSeparator());
}

std::optional<qint64> TakeWon(TNumEdit* field, const QString& caption)
{
    if (const std::optional<qint64> v = TypedWon(field))
        return v;
    qvs::showMessage(field->window(), fmt::NotWholeWonWords(caption));
    field->setFocus();
    field->selectAll();
    return std::nullopt;
}

}  // namespace kit
