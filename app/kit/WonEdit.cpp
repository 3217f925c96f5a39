#include "app/kit/WonEdit.h"

#include "app/shell/Messages.h"
#include "app/widgets/TNumEdit.h"
#include "platform/core/Format.h"

#include <QTimer>
#include <memory>

namespace kit {

namespace {

// The text as the amount reader takes it: no blanks around, none of the field's
// own grouping ("9,50" while a digit is taken out), its decimal separator a point.
QString plainAmount(const QString& text, const QString& decimalSeparator)
{
    QString t = text.trimmed();
    if (decimalSeparator != QLatin1String(","))
        t.remove(u',');
    if (decimalSeparator != QLatin1String("."))
        t.replace(decimalSeparator, QStringLiteral("."));
    return t;
}

std::optional<qint64> wholeWon(const QString& text, const QString& decimalSeparator)
{
    // The field's own "-" on the way to a negative amount is no fraction.
    if (text.trimmed() == QLatin1String("-"))
        return qint64(0);
    return fmt::Amount(plainAmount(text, decimalSeparator), fmt::Fraction::Refuse);
}

enum class Fault { Minus, Fraction, Letters, TooMuch };

// What is wrong with a text the clerk made in a field that takes up to `most` won.
std::optional<Fault> faultOf(const QString& text, const QString& decimalSeparator, qint64 most)
{
    const QString t = plainAmount(text, decimalSeparator);
    for (const QChar c : t)
        if ((c < u'0' || c > u'9') && c != u'.' && c != u'-')
            return Fault::Letters;
    if (t.contains(u'-'))
        return Fault::Minus;
    if (const std::optional<qint64> v = fmt::Amount(t, fmt::Fraction::Refuse))
        return *v > most ? std::optional(Fault::TooMuch) : std::nullopt;
    // Digits alone that make no amount are too many for one.
    return t.contains(u'.') ? Fault::Fraction : Fault::TooMuch;
}

struct Guard {
    QString shown;                // the last text the clerk did not make (the program's, the field's own format)
    std::optional<QString> kept;  // the last text the clerk made that stands, since then
    bool restoring = false;
    bool burst = false;      // a key was refused: the keys that follow it at once go with it
    bool leftEmpty = false;  // a refusal left the field empty, and nothing was typed since
};

}  // namespace

void WholeWonOnly(TNumEdit* field, const QString& caption, const WonLimit& limit)
{
    auto s = std::make_shared<Guard>();
    s->shown = field->text();
    const auto most = [limit] { return limit.most ? std::min(limit.most(), kMostWon) : kMostWon; };
    const auto words = [caption, limit](Fault f) {
        switch (f) {
            case Fault::Minus:
                return fmt::NegativeWonWords(caption);
            case Fault::Fraction:
                return fmt::NotWholeWonWords(caption);
            case Fault::Letters:
                return fmt::NotDigitsWords(caption);
            case Fault::TooMuch:
                break;
        }
        return limit.words ? limit.words() : fmt::AtMostWonWords(caption, kMostWon);
    };
    // Puts `back` into the field and tells why. A key refused makes no edit of its
    // own: the screen's handlers of the field's edits are told of the one made here.
    const auto refuse = [field, s, words](Fault f, const QString& back, bool keyed) {
        const bool changed = field->text() != back;
        s->restoring = true;
        field->setText(back);
        field->setModified(true);
        if (keyed && changed)
            emit field->textEdited(back);
        s->restoring = false;
        s->leftEmpty = back.trimmed().isEmpty();
        qvs::showMessage(field->window(), words(f));
    };
    // Over what the program wrote, a field that proposes what is owed is left
    // empty: what it proposed is more than the clerk typed.
    const auto before = [s, bounded = bool(limit.most)] { return bounded ? QString() : s->shown; };

    QObject::connect(field, &QLineEdit::textChanged, field, [field, s](const QString& text) {
        if (s->restoring || field->isModified())
            return;
        // The field's own 0 for the empty text, as it is left, keeps a refusal's empty field.
        if (s->leftEmpty && wholeWon(text, field->decimalSeparator()) == 0)
            return;
        s->shown = text;
        s->kept.reset();
        s->burst = false;
        s->leftEmpty = false;
    });
    QObject::connect(field, &QLineEdit::textEdited, field, [field, s, most, refuse, before](const QString& text) {
        if (s->restoring)
            return;
        const std::optional<Fault> f = faultOf(text, field->decimalSeparator(), most());
        if (!f) {
            s->kept = text;
            s->leftEmpty = false;
            return;
        }
        refuse(*f, s->kept ? *s->kept : before(), false);
    });
    QObject::connect(field, &TNumEdit::keyPress, field, [field, s, most, refuse, before](QChar& key) {
        if (key.isNull() || key.unicode() < 32)
            return;
        if (field->isReadOnly() || s->burst) {
            key = QChar();
            return;
        }
        // The field groups the digits itself: a typed comma goes, the digits stay.
        if (key == u',')
            return;
        const QString t = field->text();
        int start = field->selectionStart();
        const int length = start < 0 ? 0 : int(field->selectedText().size());
        if (start < 0)
            start = field->cursorPosition();
        const std::optional<Fault> f =
            faultOf(t.left(start) + key + t.mid(start + length), field->decimalSeparator(), most());
        // A fraction is taken back with the edit it makes, to what was typed before it.
        if (!f || *f == Fault::Fraction)
            return;
        key = QChar();
        s->burst = true;
        QTimer::singleShot(0, field, [s] { s->burst = false; });
        s->kept.reset();
        refuse(*f, before(), true);
    });
    QObject::connect(field, &QLineEdit::editingFinished, field, [field, s] {
        s->burst = false;
        // The field writes 0 for an empty text when it is left; a refusal left it empty.
        if (s->leftEmpty && !field->isReadOnly()) {
            s->restoring = true;
            field->clear();
            s->restoring = false;
        }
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
