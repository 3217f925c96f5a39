/*
 * Drives a numeric line edit with synthetic key, focus and clipboard input and checks the text,
 * selection and value that result. Typed characters pass through the keyPress signal and then the
 * number rules, while Value() reads the text back and setValue() writes it through the display
 * format, padded with blanks on the left. Because of that padding, many checks trim the text
 * before comparing it. Entering the control strips the padding, and leaving it or pressing Enter
 * formats the text again.
 */
#include "app/widgets/TNumEdit.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QTest>

namespace {

void type(TNumEdit& e, QChar ch)
{
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(&e, &press);
}

// Sends a real key code along with the text, which Backspace and Return need because the edit
// recognises them by code.
void key(TNumEdit& e, int k, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(&e, &press);
}

// The event is delivered straight to the control, so its focus handling runs without a visible or
// active window.
void focus(TNumEdit& e, QEvent::Type t)
{
    QFocusEvent ev(t, Qt::TabFocusReason);
    QApplication::sendEvent(&e, &ev);
}

}  // namespace

TEST(TNumEdit, NewControlShowsZero)
{
    TNumEdit e;
    EXPECT_EQ(e.text(), "0");
    EXPECT_EQ(e.Value(), 0.0);
}

TEST(TNumEdit, TypedCharactersFollowTheNumberRules)
{
    // A resultSelStart left at -1 means that the row does not check the selection. Where a zero is
    // filled in, it is left selected so that the next digit replaces it: "-" gives "-0", and
    // typing 5 over that zero gives "-5". The rules judge the text without the selected part, so
    // "-" over a fully selected "-12" is accepted as a first sign.
    struct Case {
        const char* text;
        int selStart, selLength;  // selLength 0: caret at selStart
        char typed;
        const char* result;
        int resultSelStart = -1, resultSelLength = 0;
    } cases[] = {
        {"", 0, 0, '7', "7"},
        {"", 0, 0, '-', "-0", 1, 1},    // the zero is selected to be typed over
        {"-0", 1, 1, '5', "-5"},
        {"12", 2, 0, '-', "12"},        // "-" only in front
        {"-12", 0, 0, '-', "-12"},      // a second "-"
        {"-12", 0, 3, '-', "-0", 1, 1}, // typing over everything
        {"12", 0, 0, '-', "-12"},
        {"", 0, 0, '.', "0.0", 2, 1},   // the last zero is selected
        {"1.5", 3, 0, '.', "1.5"},      // a second separator
        {"1.5", 1, 2, '.', "1."},       // the selection takes the old one away
        {"12", 2, 0, 'a', "12"},
        {"12", 2, 0, '+', "12"},
        {"12", 2, 0, ' ', "12"},
        {"12", 1, 0, '3', "132"},
    };
    for (const Case& c : cases) {
        TNumEdit e;
        // The rows are written with a point as separator, so any other setting would make their
        // results meaningless.
        ASSERT_EQ(e.decimalSeparator(), ".");
        e.setText(c.text);
        if (c.selLength > 0)
            e.setSelection(c.selStart, c.selLength);
        else
            e.setCursorPosition(c.selStart);
        type(e, QChar(c.typed));
        const std::string label = std::string(c.text) + " + " + c.typed;
        EXPECT_EQ(e.text(), c.result) << label;
        if (c.resultSelStart >= 0) {
            EXPECT_EQ(e.selectionStart(), c.resultSelStart) << label;
            EXPECT_EQ(e.selectedText().size(), c.resultSelLength) << label;
        }
    }
}

TEST(TNumEdit, ScreenSeesEveryKeyAndMayChangeOrDropIt)
{
    TNumEdit e;
    // A new control shows "0", which would otherwise mix with the typed characters.
    e.setText("");
    QString seen;
    // The handler gets the character by reference before the number rules are applied: "a" is seen
    // although it is then refused, x goes in as 9, and a null QChar drops the 5.
    QObject::connect(&e, &TNumEdit::keyPress, [&](QChar& k) {
        seen += k;
        if (k == u'x')
            k = u'9';  // the screen's own mapping
        else if (k == u'5')
            k = QChar();
    });
    // Iterating a QByteArray stops before the terminating NUL, which a loop over the literal
    // itself would type as well.
    for (char c : QByteArray("a5x-"))
        type(e, QChar(c));
    key(e, Qt::Key_Backspace, "\b");
    EXPECT_EQ(seen, QString("a5x-\b"));
    EXPECT_EQ(e.text(), "");  // "9" typed, then backspace; "-" not in front
}

// Ctrl+V pastes, whatever text the key carries ("v" from some keyboards and from
// the test driver), and Ctrl+A selects: neither is a typed character.
TEST(TNumEdit, KeysWithCtrlAreTheEditsOwn)
{
    TNumEdit e;
    e.setText("12");
    QString seen;
    QObject::connect(&e, &TNumEdit::keyPress, [&](QChar& k) { seen += k; });
    QApplication::clipboard()->setText("345");
    QTest::keyClick(&e, Qt::Key_A, Qt::ControlModifier);
    // The paste replaces the 12 only because Ctrl+A has selected it, so the result 345 proves both
    // shortcuts.
    QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e.text(), "345");
    EXPECT_EQ(seen, "");
}

TEST(TNumEdit, ValueReadsTheTextAndResetsWhatIsNoNumber)
{
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"", 0}, {"-", 0}, {".", 0}, {"   ", 0}, {"   1,234,567", 1234567}, {"-12.5", -12.5}, {"0.25 ", 0.25},
    };
    for (const Case& c : cases) {
        TNumEdit e;
        e.setText(c.text);
        EXPECT_DOUBLE_EQ(e.Value(), c.value) << c.text;
    }
    TNumEdit e;
    e.setDisplayFormat("###,###,##0");
    e.setText("12a4");
    // Reading the value also rewrites a text that is no number, so Value() has to run before the
    // text is checked.
    EXPECT_EQ(e.Value(), 0.0);
    EXPECT_EQ(e.text().trimmed(), "0");
}

TEST(TNumEdit, DisplayPatterns)
{
    struct Case {
        const char* pattern;
        double value;
        const char* text;
    } cases[] = {
        {"###,###,##0", 1234567, "1,234,567"},
        {"###,###,##0", 0, "0"},
        {"#,###,##0", -1234.5, "-1,235"},  // halves away from zero
        {"##,###,##0", 999999.5, "1,000,000"},
        {"###,##0", 999, "999"},
        {"##0", 0.4, "0"},
        {"0", 2.5, "3"},
        {"0", -0.4, "0"},
        {"0.00", 1.005, "1.01"},
        {"#,##0.##", 1234.5, "1,234.5"},
        {"0.0#", 2, "2.0"},
        {"#", 0, ""},
    };
    // Rounding has to work on the decimal digits: the double nearest to 1.005 lies slightly below
    // it, so rounding its exact binary value would give 1.00 and not 1.01. A value that rounds to
    // zero loses its sign, as -0.4 does, and "#" shows nothing at all for zero.
    for (const Case& c : cases)
        EXPECT_EQ(FormatFloat(c.pattern, c.value), c.text) << c.pattern << " " << c.value;
    // The third argument replaces only the decimal separator; the grouping comma stays, so both
    // are commas here.
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5, ","), "1,234,50");

    TNumEdit e;
    // With an empty pattern the value is written without grouping, rounding to a whole number or
    // an exponent.
    e.setDisplayFormat("");
    e.setValue(0.1);
    EXPECT_EQ(e.text().trimmed(), "0.1");
    e.setValue(1234567);
    EXPECT_EQ(e.text().trimmed(), "1234567");
}

TEST(TNumEdit, WrittenValueIsRightAlignedWithBlanksAndReadsBack)
{
    TNumEdit e;
    e.resize(200, 24);
    e.setDisplayFormat("###,###,##0");
    e.setValue(1234567);
    const QString shown = e.text();
    EXPECT_EQ(shown.trimmed(), "1,234,567");
    ASSERT_TRUE(shown.startsWith(' '));
    const QFontMetrics fm(e.font());
    // Two checks bracket the padding: the text must stay narrower than the control's 200 pixels,
    // and with two more digits it must pass 180.
    EXPECT_LT(fm.horizontalAdvance(shown), e.width());
    // One more digit's width would no longer fit: the padding fills the width.
    EXPECT_GT(fm.horizontalAdvance("11" + shown), e.width() - 20);
    EXPECT_DOUBLE_EQ(e.Value(), 1234567);

    e.resize(300, 24);
    // The value is written again after each change of width or font, so what is compared is the
    // padding of a fresh write.
    e.setValue(1234567);
    EXPECT_GT(e.text().size(), shown.size());

    // The padding follows the font as well as the width, and comes back with them.
    QFont large = e.font();
    large.setPointSize(large.pointSize() * 2);
    e.setFont(large);
    e.resize(200, 24);
    e.setValue(1234567);
    // At twice the point size each blank is wider, so fewer of them fill the same 200 pixels.
    EXPECT_LT(e.text().size(), shown.size());
    EXPECT_EQ(e.text().trimmed(), "1,234,567");
    // A default QFont drops the font set above and returns the control to the one it inherits, so
    // the first padding must come back exactly.
    e.setFont(QFont());
    e.setValue(1234567);
    EXPECT_EQ(e.text(), shown);
}

TEST(TNumEdit, EnteringSelectsTheTrimmedTextAndLeavingOrEnterReformats)
{
    TNumEdit e;
    e.resize(160, 24);
    e.setDisplayFormat("###,###,##0");
    e.setValue(5000);
    focus(e, QEvent::FocusIn);
    EXPECT_EQ(e.text(), "5,000");
    EXPECT_EQ(e.selectedText(), "5,000");

    e.setText("25000");
    focus(e, QEvent::FocusOut);
    EXPECT_TRUE(e.text().startsWith(' '));
    EXPECT_EQ(e.text().trimmed(), "25,000");

    e.setText("7000");
    // setText leaves the caret at the end, so it is moved to the front to show that Enter itself
    // puts it back there.
    e.setCursorPosition(0);
    key(e, Qt::Key_Return, "\r");
    EXPECT_EQ(e.text().trimmed(), "7,000");
    EXPECT_EQ(e.cursorPosition(), e.text().size());

    // Changing the format rewrites the value already shown, from 7,000 to 7000, without another
    // setValue.
    e.setDisplayFormat("0");
    EXPECT_EQ(e.text().trimmed(), "7000");
}
