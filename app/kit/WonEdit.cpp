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
    if (decimalSeparator != QLatin1String("."))
        t.replace(decimalSeparator, QStringLiteral("."));
    return fmt::Amount(t, fmt::Fraction::Refuse);
}

}  // namespace

void WholeWonOnly(TNumEdit* field, const QString& caption)
{
    // The last whole text, whoever wrote it; only the clerk's edits are checked.
    auto kept = std::make_shared<QString>(field->text());
    QObject::connect(field, &QLineEdit::textChanged, field, [field, kept](const QString& text) {
        if (wholeWon(text, field->decimalSeparator()))
            *kept = text;
    });
    QObject::connect(field, &QLineEdit::textEdited, field, [field, kept, caption](const QString& text) {
        if (wholeWon(text, field->decimalSeparator()))
            return;
        field->setText(*kept);
        qvs::showMessage(field->window(), fmt::NotWholeWonWords(caption));
    });
}

std::optional<qint64> TypedWon(const TNumEdit* field)
{
    return wholeWon(field->text(), field->decimalSeparator());
}

}  // namespace kit
