#include "app/widgets/TNumEdit.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

namespace {

// Adds one to a string of decimal digits.
QString incrementDigits(QString digits)
{
    for (int i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = u'0';
    }
    return QStringLiteral("1") + digits;
}

QString groupThousands(const QString& digits)
{
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += u',';
        out += digits[i];
    }
    return out;
}

}  // namespace

QString FormatFloat(const QString& pattern, double value, const QString& decimalSep)
{
    if (std::isnan(value) || std::isinf(value))
        return QString::number(value);
    const int point = pattern.indexOf(u'.');
    const QString intPat = point < 0 ? pattern : pattern.left(point);
    const QString fracPat = point < 0 ? QString() : pattern.mid(point + 1);

    // Integer digits shown at least: the placeholders from the first "0" on.
    int minInt = 0;
    for (QChar c : intPat)
        if (c == u'0' || (c == u'#' && minInt > 0))
            ++minInt;
    int maxFrac = 0, minFrac = 0;
    for (QChar c : fracPat) {
        if (c == u'0' || c == u'#') {
            ++maxFrac;
            if (c == u'0')
                minFrac = maxFrac;
        }
    }
    const bool grouped = intPat.contains(u',');

    // Work on the decimal digits of the number (15 significant ones), not on
    // its binary value, so that 1.005 rounds to 1.01 as it reads.
    const QString sci = QString::number(std::fabs(value), 'e', 14);  // d.dddddddddddddde±XX
    const int ePos = sci.indexOf(u'e');
    const QString mantissa = sci.left(ePos).remove(u'.');
    const int exponent = sci.mid(ePos + 1).toInt();
    QString intDigits, fracDigits;
    if (value == 0.0) {
        intDigits = QStringLiteral("0");
    } else if (exponent >= 0) {
        const QString padded = mantissa + QString(qMax(0, exponent + 1 - int(mantissa.size())), u'0');
        intDigits = padded.left(exponent + 1);
        fracDigits = padded.mid(exponent + 1);
    } else {
        intDigits = QStringLiteral("0");
        fracDigits = QString(-exponent - 1, u'0') + mantissa;
    }

    if (fracDigits.size() > maxFrac) {
        const bool up = fracDigits[maxFrac] >= u'5';
        QString kept = intDigits + fracDigits.left(maxFrac);
        if (up)
            kept = incrementDigits(kept);
        intDigits = kept.left(kept.size() - maxFrac);
        fracDigits = kept.right(maxFrac);
    }
    while (fracDigits.size() > minFrac && fracDigits.endsWith(u'0'))
        fracDigits.chop(1);
    while (intDigits.size() > 1 && intDigits.startsWith(u'0'))
        intDigits.remove(0, 1);
    if (intDigits == QLatin1String("0") && minInt == 0)
        intDigits.clear();
    if (intDigits.size() < minInt)
        intDigits = QString(minInt - intDigits.size(), u'0') + intDigits;

    QString text = grouped ? groupThousands(intDigits) : intDigits;
    if (!fracDigits.isEmpty())
        text += decimalSep + fracDigits;
    const bool nonZero = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() && c != u'0'; });
    if (value < 0 && nonZero)
        text.prepend(u'-');
    return text;
}

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent), decimalSep_(QLocale().decimalPoint())
{
    setText(QStringLiteral("0"));
}

void TNumEdit::setDisplayFormat(const QString& pattern)
{
    displayFormat_ = pattern;
    FormatText();
}

int TNumEdit::clientWidth() const
{
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this);
    const QMargins m = textMargins();
    // The line edit keeps two pixels free on either side of its text.
    return r.width() - m.left() - m.right() - 4;
}

// The leading blanks that right-align `text` in `width` pixels of `font`, or -1
// when it does not fit. Measuring shapes the text each time, and a form shows
// the same few amounts over and over, so the answers are kept by font, width
// and text.
static qsizetype rightAlignBlanks(const QFont& font, int width, const QString& text)
{
    static QHash<QString, qsizetype> known;
    const QString key = font.key() + u'\x1f' + QString::number(width) + u'\x1f' + text;
    if (const auto it = known.constFind(key); it != known.constEnd())
        return *it;
    const QFontMetrics fm(font);
    qsizetype n = -1;
    if (fm.horizontalAdvance(text) < width) {
        // The fewest blanks with which a digit more no longer fits. Their count is
        // worked out from the blank's width and then checked, so that a few texts
        // are measured, not one per blank.
        const int blank = fm.horizontalAdvance(QLatin1Char(' '));
        const QString digit = QLatin1Char('1') + text;
        n = blank > 0 ? qMax(0, (width - fm.horizontalAdvance(digit)) / blank) : 0;
        auto fits = [&](qsizetype blanks) {
            return fm.horizontalAdvance(QLatin1Char('1') + QString(blanks, u' ') + text) < width;
        };
        while (n > 0 && !fits(n - 1))
            --n;
        while (fits(n))
            ++n;
    }
    if (known.size() >= 4096)
        known.clear();
    known.insert(key, n);
    return n;
}

void TNumEdit::showNumber(double v)
{
    QString text = displayFormat_.isEmpty() ? QString::number(v, 'g', 15).replace(u'.', decimalSep_)
                                            : FormatFloat(displayFormat_, v, decimalSep_);
    if (const qsizetype n = rightAlignBlanks(font(), clientWidth(), text); n >= 0)
        text.prepend(QString(n, u' '));
    setText(text);
}

void TNumEdit::FormatText() { showNumber(Value()); }

void TNumEdit::setValue(double v) { showNumber(v); }

double TNumEdit::Value()
{
    QString t = text().trimmed();
    if (t.isEmpty() || t == QLatin1String("-") || t == decimalSep_)
        t = QStringLiteral("0");
    t.remove(u',');
    if (decimalSep_ != QLatin1String("."))
        t.replace(decimalSep_, QStringLiteral("."));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok) {
        setValue(0);
        return 0;
    }
    return v;
}

void TNumEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    setText(text().trimmed());
    selectAll();
}

void TNumEdit::focusOutEvent(QFocusEvent* e)
{
    FormatText();
    QLineEdit::focusOutEvent(e);
}

bool TNumEdit::acceptChar(QChar ch)
{
    const QString t = text();
    int start = selectionStart();
    int length = selectedText().size();
    if (start < 0) {
        start = cursorPosition();
        length = 0;
    }
    const QString before = t.left(start);
    const QString after = t.mid(start + length);
    const QString rest = before + after;

    const QString c(ch);
    if (!ch.isDigit() && c != decimalSep_ && ch != u'-')
        return false;
    if (ch.isDigit() && (ch < u'0' || ch > u'9'))  // other scripts' digits
        return false;
    if (c == decimalSep_ && rest.contains(decimalSep_))
        return false;
    if (ch == u'-' && rest.contains(u'-'))
        return false;
    const QString result = before + c + after;
    if (ch == u'-' && !before.isEmpty())
        return false;
    if (result == QLatin1String("-")) {
        setText(QStringLiteral("-0"));
        setSelection(1, 1);
        return false;
    }
    if (result == decimalSep_) {
        setText(QStringLiteral("0") + decimalSep_ + QStringLiteral("0"));
        setSelection(1 + decimalSep_.size(), 1);
        return false;
    }
    return true;
}

void TNumEdit::keyPressEvent(QKeyEvent* e)
{
    // A read-only field takes no typing: the line edit moves and copies only.
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        FormatText();
        end(false);
    }
    const QString typed = e->text();
    // A key with Ctrl (paste, copy, select all) is the edit's own, whatever text it
    // carries; Ctrl with Alt is AltGr, which types.
    const Qt::KeyboardModifiers mods = e->modifiers();
    if ((mods & (Qt::ControlModifier | Qt::MetaModifier)) && !(mods & Qt::AltModifier)) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (typed.size() != 1 || !typed[0].isPrint()) {
        // Editing and movement keys; control characters (backspace, Enter) are
        // typed characters too and pass unchanged.
        if (typed.size() == 1 && typed[0].unicode() < 32) {
            QChar key = typed[0];
            emit keyPress(key);
        }
        QLineEdit::keyPressEvent(e);
        return;
    }
    QChar key = typed[0];
    emit keyPress(key);
    if (!key.isNull() && acceptChar(key))
        insert(QString(key));
}
