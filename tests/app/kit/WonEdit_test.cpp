#include "app/kit/WonEdit.h"

#include "app/shell/Messages.h"
#include "app/widgets/TNumEdit.h"
#include "platform/core/Format.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTest>

namespace {

class WholeWonField : public ::testing::Test {
protected:
    void SetUp() override
    {
        qvs::setMessageSink([this](qvs::MessageKind, const QString& text) { told << text; });
        field.setDisplayFormat(QStringLiteral("##,###,##0"));
        kit::WholeWonOnly(&field, QStringLiteral("입금총액"));
        // What a screen connected after the guard reads of each edit.
        QObject::connect(&field, &QLineEdit::textEdited, [this] { seenByScreen << field.Value(); });
        field.setFocus();
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(&field, &in);
        field.selectAll();
    }
    void TearDown() override { qvs::setMessageSink({}); }

    void type(const QString& keys)
    {
        for (QChar c : keys) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&field, &press);
        }
    }
    void leave()
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&field, &out);
    }

    TNumEdit field;
    QStringList told;
    QList<double> seenByScreen;
};

const QString kWords = QStringLiteral("입금총액에는 소수점 없이 원 단위의 금액을 입력하십시오.");

}  // namespace

// "2500.5" once showed 2,501 and was stored so.
TEST_F(WholeWonField, AFractionTypedIsTakenBackAndRefusedInWords)
{
    type(QStringLiteral("2500.5"));
    EXPECT_EQ(told, QStringList{kWords});
    EXPECT_EQ(seenByScreen.last(), 2500.0);
    leave();
    EXPECT_EQ(field.text().trimmed(), "2,500");
    EXPECT_EQ(kit::TypedWon(&field), 2500);
}

TEST_F(WholeWonField, WholeWonTypedPassesWithoutAWord)
{
    for (const char* keys : {"2500", "2500.", "2500.0", "4,000", "1,234,567", "999999999999999"}) {
        SCOPED_TRACE(keys);
        field.selectAll();
        type(QString::fromLatin1(keys));
        leave();
        EXPECT_TRUE(told.isEmpty());
        EXPECT_EQ(kit::TypedWon(&field), fmt::Amount(QString::fromLatin1(keys)));
    }
}

// A digit taken out of the amount the field grouped ("9,500" -> "9,50") is no fraction.
TEST_F(WholeWonField, ADigitTakenOutOfAGroupedAmountIsNoRefusal)
{
    type(QStringLiteral("9500"));
    leave();
    ASSERT_EQ(field.text().trimmed(), "9,500");
    field.setFocus();
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&field, &in);
    field.end(false);
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(kit::TypedWon(&field), 950);
}

TEST_F(WholeWonField, AFractionPastedIsTakenBackToo)
{
    type(QStringLiteral("700"));
    field.selectAll();
    QApplication::clipboard()->setText(QStringLiteral("2,500.5"));
    field.paste();
    EXPECT_EQ(told, QStringList{kWords});
    EXPECT_EQ(field.text(), "700");
}

// Over an amount the program wrote nothing of the clerk's is left to go back to: a
// field that proposes what is owed (the balance) is left empty, never holding more
// than was typed; another shows the program's amount again, so nothing of the
// refused paste stands.
TEST_F(WholeWonField, AFractionOverTheProgramsAmountLeavesTheFieldEmptyOrAsItWas)
{
    TNumEdit owed;
    kit::WholeWonOnly(&owed, QStringLiteral("입금총액"), {[] { return qint64(9500); }, [] { return QString(); }});
    for (TNumEdit* e : {&owed, &field}) {
        SCOPED_TRACE(e == &owed ? "with a limit" : "without");
        told.clear();
        e->setValue(9500);
        e->setFocus();
        e->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("100.5"));
        e->paste();
        EXPECT_EQ(told, QStringList{kWords});
        EXPECT_EQ(e->text().trimmed(), e == &owed ? "" : "9,500");
        EXPECT_EQ(kit::TypedWon(e), e == &owed ? 0 : 9500);
    }
}

// With a limit: what the clerk types up to it stands; a fraction is taken back to
// what was typed before it; a minus, letters (a card swiped into the field) or more
// than the limit leave the field empty, each in its own words.
TEST(WholeWonLimited, WhatIsTypedStandsOrTheFieldIsLeftEmpty)
{
    QStringList told;
    qvs::setMessageSink([&](qvs::MessageKind, const QString& text) { told << text; });
    const QString most = QStringLiteral("현금수납에는 숫자로 9,500원 이하의 금액을 입력하십시오.");
    const QString fraction = QStringLiteral("현금수납에는 소수점 없이 원 단위의 금액을 입력하십시오.");
    const QString minus = QStringLiteral("현금수납에는 음수를 입력할 수 없습니다.");
    const QString letters = QStringLiteral("현금수납에는 숫자만 입력하십시오.");
    const struct {
        const char* keys;
        const char* kept;  // the field's text once left, trimmed
        QStringList words;
    } cases[] = {
        {"4,000", "4,000", {}},
        {"9500", "9,500", {}},
        {"100.5", "100", {fraction}},
        {"95000", "", {most}},
        {"%9410123456781234=2712?", "", {letters}},
        {"-300", "", {minus}},
        {"3-00", "", {minus}},
        {"12a3", "", {letters}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        told.clear();
        TNumEdit field;
        field.setDisplayFormat(QStringLiteral("##,###,##0"));
        field.setValue(9500);
        kit::WholeWonOnly(&field, QStringLiteral("현금수납"), {[] { return qint64(9500); }, [most] { return most; }});
        field.setFocus();
        field.selectAll();
        QTest::keyClicks(&field, QString::fromLatin1(c.keys));
        QTest::keyClick(&field, Qt::Key_Return);
        EXPECT_EQ(field.text().trimmed(), QString::fromLatin1(c.kept));
        EXPECT_EQ(told, c.words);
        EXPECT_LE(kit::TypedWon(&field).value_or(0), 9500);
    }
    qvs::setMessageSink({});
}

// Typed key by key or pasted with Ctrl+V, into a field with a limit or without,
// over what the program wrote: each refusal is told once, at once, in the words of
// what was wrong; from then on the field shows only what it is left with, the
// program's amount or, with a limit, nothing; the keys after a refused one go with it.
TEST(WholeWonRefusals, EachIsToldInItsOwnWordsTypedOrPasted)
{
    QStringList told;
    qvs::setMessageSink([&](qvs::MessageKind, const QString& text) { told << text; });
    struct Field {
        const char* caption;
        bool limited;
        const char* back;  // what a refusal leaves, trimmed, once the field is left
    };
    const Field fields[] = {{"현금수납", true, ""}, {"검사금액", false, "3,000"}};
    enum Words { None, Minus, Fraction, Letters, TooMuch };
    const struct {
        const char* text;
        Words limited, unlimited;
        const char* typedFraction;  // what a typed fraction keeps
    } cases[] = {
        {"-3000", Minus, Minus, nullptr},
        {"2500.5", Fraction, Fraction, "2,500"},
        {"12a3", Letters, Letters, nullptr},
        {";9410123456781234=2712?", Letters, Letters, nullptr},
        {"12345678901234567890", TooMuch, TooMuch, nullptr},
        {"1234567890123456", TooMuch, TooMuch, nullptr},
        {"9600", TooMuch, None, nullptr},
        {"2,000", None, None, nullptr},
    };
    for (const Field& f : fields)
        for (const auto& c : cases)
            for (const bool pasted : {false, true}) {
                const QString caption = QString::fromUtf8(f.caption);
                SCOPED_TRACE(
                    QStringLiteral("%1 %2 %3").arg(caption, c.text, pasted ? "pasted" : "typed").toStdString());
                TNumEdit field;
                field.setDisplayFormat(QStringLiteral("###,###,##0"));
                field.setValue(f.limited ? 9500 : 3000);
                const QString most = fmt::AtMostWonWords(caption, 9500);
                if (f.limited)
                    kit::WholeWonOnly(&field, caption, {[] { return qint64(9500); }, [most] { return most; }});
                else
                    kit::WholeWonOnly(&field, caption);
                QStringList shownAfter;
                QObject::connect(&field, &QLineEdit::textChanged, [&] {
                    if (!told.isEmpty())
                        shownAfter << field.text().trimmed();
                });
                told.clear();
                field.setFocus();
                field.selectAll();
                if (pasted) {
                    QApplication::clipboard()->setText(QString::fromLatin1(c.text));
                    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
                } else {
                    QTest::keyClicks(&field, QString::fromLatin1(c.text));
                }
                QTest::keyClick(&field, Qt::Key_Return);
                const Words w = f.limited ? c.limited : c.unlimited;
                const QString words[] = {QString(), fmt::NegativeWonWords(caption), fmt::NotWholeWonWords(caption),
                                         fmt::NotDigitsWords(caption),
                                         f.limited ? most : fmt::AtMostWonWords(caption, kit::kMostWon)};
                EXPECT_EQ(told, w == None ? QStringList() : QStringList{words[w]});
                QString left = QString::fromLatin1(f.back);
                if (w == None)
                    left = fmt::Money(*fmt::Amount(QString::fromLatin1(c.text)));
                else if (w == Fraction && !pasted)
                    left = QString::fromLatin1(c.typedFraction);
                EXPECT_EQ(field.text().trimmed(), left);
                for (const QString& t : shownAfter)
                    EXPECT_TRUE(t.isEmpty() || fmt::Amount(t) == fmt::Amount(left)) << t.toStdString();
            }
    qvs::setMessageSink({});
}

// A fraction the program itself shows (a computed amount) is no edit of the clerk's.
TEST_F(WholeWonField, AValueTheScreenSetsIsNotRefused)
{
    TNumEdit plain;
    kit::WholeWonOnly(&plain, QStringLiteral("입금총액"));
    plain.setValue(12.5);
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(kit::TypedWon(&plain), std::nullopt);
}
