#include "app/kit/WonEdit.h"

#include "app/kit/Format.h"
#include "app/shell/Messages.h"
#include "app/widgets/TNumEdit.h"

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
    for (const char* keys : {"2500", "2500.", "2500.0", "-300", "4,000", "1,234,567"}) {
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

// Over an amount the program wrote (the balance) nothing of the clerk's is left to
// go back to: the field is left empty, never holding more than was typed.
TEST_F(WholeWonField, AFractionOverTheProgramsAmountLeavesTheFieldEmpty)
{
    field.setValue(9500);
    field.selectAll();
    QApplication::clipboard()->setText(QStringLiteral("100.5"));
    field.paste();
    EXPECT_EQ(told, QStringList{kWords});
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(kit::TypedWon(&field), 0);
}

// With a limit: what the clerk types up to it stands; letters (a card swiped into
// the field), a minus or more than the limit leave the field empty once the typing
// ends, in the limit's words; a fraction is taken back in its own.
TEST(WholeWonLimited, WhatIsTypedStandsOrTheFieldIsLeftEmpty)
{
    QStringList told;
    qvs::setMessageSink([&](qvs::MessageKind, const QString& text) { told << text; });
    const QString most = QStringLiteral("현금수납에는 숫자로 9,500원 이하의 금액을 입력하십시오.");
    const QString fraction = QStringLiteral("현금수납에는 소수점 없이 원 단위의 금액을 입력하십시오.");
    const struct {
        const char* keys;
        const char* kept;  // the field's text once left, trimmed
        QStringList words;
    } cases[] = {
        {"4,000", "4,000", {}},
        {"9500", "9,500", {}},
        {"100.5", "100", {fraction}},
        {"95000", "", {most}},
        {"%9410123456781234=2712?", "", {most}},
        {"-300", "", {most}},
        {"12a3", "", {most}},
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

// A fraction the program itself shows (a computed amount) is no edit of the clerk's.
TEST_F(WholeWonField, AValueTheScreenSetsIsNotRefused)
{
    TNumEdit plain;
    kit::WholeWonOnly(&plain, QStringLiteral("입금총액"));
    plain.setValue(12.5);
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(kit::TypedWon(&plain), std::nullopt);
}
