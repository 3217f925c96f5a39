/*
 * Holds line edits and plain text edits to a byte width, with KeepWithinBytes() as the shared
 * cutting rule. A line edit applies it through a validator, before the change is accepted; a plain
 * text edit has no validator, so its text is cut after each change. The column functions look the
 * width up in the table definition and end in LimitBytes(), which also records it on the widget
 * for LimitOf().
 */
#include "app/widgets/ColumnWidth.h"
#include "platform/db/Schema.h"
#include "platform/text/Cp949.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>
#include <stdexcept>

namespace qvs {

namespace {

// Written by both LimitBytes() overloads and read by LimitOf(); the name must stay the same for
// all three.
const char* const kWidthProperty = "qvsWidthBytes";

// Counts ASCII as one byte and everything else as two, for one UTF-16 unit; surrogate pairs are
// handled by the caller.
int charBytes(QChar c)
{
    return c.unicode() < 0x80 ? 1 : 2;
}

}  // namespace

// With 5 bytes allowed, "가나다" (6 bytes) and pos 2, the excess is 1: "나" goes, leaving "가다" (4
// bytes) and pos 1. A two-byte character is dropped whole, so the result may be a byte short of
// the limit.
void KeepWithinBytes(QString& text, int& pos, int bytes)
{
    int excess = cp949::byteLength(text) - bytes;
    if (excess <= 0)
        return;
    // The loop indexes the text from pos, so it must lie within it.
    pos = std::clamp(pos, 0, int(text.size()));
    int from = pos;
    while (excess > 0 && from > 0) {
        // A surrogate pair is one character of two bytes.
        if (from >= 2 && text.at(from - 1).isLowSurrogate() && text.at(from - 2).isHighSurrogate()) {
            from -= 2;
            excess -= 2;
        } else {
            --from;
            excess -= charBytes(text.at(from));
        }
    }
    text.remove(from, pos - from);
    pos = from;
    // Everything before the cursor is gone and the rest is still too long, so the end is cut as
    // well.
    if (excess > 0) {
        text = cp949::leftBytes(text, bytes);
        pos = std::min(pos, int(text.size()));
    }
}

Cp949WidthValidator::Cp949WidthValidator(int bytes, QObject* parent) : QValidator(parent), bytes_(bytes) {}

// The input is corrected in place and then accepted, so typing is shortened rather than refused.
QValidator::State Cp949WidthValidator::validate(QString& input, int& pos) const
{
    KeepWithinBytes(input, pos, bytes_);
    return Acceptable;
}

void Cp949WidthValidator::fixup(QString& input) const
{
    // No cursor is given here, so the end of the text is taken and the cut falls there.
    int pos = int(input.size());
    KeepWithinBytes(input, pos, bytes_);
}

void LimitBytes(QLineEdit* edit, int bytes)
{
    // setValidator() takes no ownership; the edit as parent deletes the validator.
    edit->setValidator(new Cp949WidthValidator(bytes, edit));
    edit->setProperty(kWidthProperty, bytes);
    // A text set before the limit keeps what fits.
    if (cp949::byteLength(edit->text()) > bytes)
        edit->setText(cp949::leftBytes(edit->text(), bytes));
}

void LimitBytes(QPlainTextEdit* edit, int bytes)
{
    edit->setProperty(kWidthProperty, bytes);
    // The cut below changes the text and so enters this handler again; that inner call finds a
    // text that fits and returns.
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, bytes] {
        const QString text = edit->toPlainText();
        if (cp949::byteLength(text) <= bytes)
            return;
        QTextCursor cursor = edit->textCursor();
        QString kept = text;
        int pos = cursor.position();
        // The old cursor position marks the end of the stretch that KeepWithinBytes() may drop;
        // pos becomes its start.
        const int end = pos;
        KeepWithinBytes(kept, pos, bytes);
        // Only the characters before the cursor were dropped when the rest fits.
        if (kept.size() == text.size() - (end - pos) && kept == text.left(pos) + text.mid(end)) {
            // Removing just the dropped stretch through the cursor keeps the undo history, which
            // setPlainText() would clear.
            cursor.setPosition(end);
            cursor.setPosition(pos, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        } else {
            edit->setPlainText(kept);
            // Replacing the whole text resets the cursor to the start, so it is moved to the end.
            cursor = edit->textCursor();
            cursor.movePosition(QTextCursor::End);
        }
        edit->setTextCursor(cursor);
    });
}

namespace {

void limitToColumn(const db::Table& table, const QString& column, QWidget* w)
{
    const QString name = w->objectName();
    const db::ColumnDef* def = table.column(column);
    // A missing column, another type or no width is a programming error, raised when the limit is
    // set rather than when a row is saved.
    if (!def || def->type != db::ColumnDef::Text || def->length <= 0)
        throw std::logic_error(
            QStringLiteral("%1: %2 is no text column of %3").arg(name, column, table.name()).toStdString());
    if (auto* line = qobject_cast<QLineEdit*>(w))
        LimitBytes(line, def->length);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        LimitBytes(plain, def->length);
    else
        throw std::logic_error(QStringLiteral("%1 is no text edit").arg(name).toStdString());
}

}  // namespace

void LimitToColumns(const db::Table& table, std::initializer_list<QWidget*> edits)
{
    // Only the part up to the first underscore is the prefix: "ed_a_b" gives "A_B".
    for (QWidget* w : edits)
        limitToColumn(table, w->objectName().section(u'_', 1).toUpper(), w);
}

void LimitToColumn(const db::Table& table, const char* column, QWidget* edit)
{
    limitToColumn(table, QString::fromLatin1(column), edit);
}

void LimitToColumns(const db::Table& table, std::initializer_list<ColumnEdit> edits)
{
    for (const ColumnEdit& e : edits)
        limitToColumn(table, QString::fromLatin1(e.column), e.edit);
}

int LimitOf(const QWidget* edit)
{
    // An edit without the property yields an invalid variant, which reads as 0.
    return edit->property(kWidthProperty).toInt();
}

}  // namespace qvs
