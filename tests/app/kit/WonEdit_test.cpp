#include "app/kit/WonEdit.h"

#include "app/kit/Format.h"
#include "app/shell/Messages.h"
#include "app/widgets/TNumEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <gtest/gtest.h>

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
    for (const char* keys : {"2500", "2500.", "2500.0", "-300"}) {
        SCOPED_TRACE(keys);
        field.selectAll();
        type(QString::fromLatin1(keys));
        leave();
        EXPECT_TRUE(told.isEmpty());
        EXPECT_EQ(kit::TypedWon(&field), fmt::Amount(QString::fromLatin1(keys)));
    }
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

// A fraction the program itself shows (a computed amount) is no edit of the clerk's.
TEST_F(WholeWonField, AValueTheScreenSetsIsNotRefused)
{
    TNumEdit plain;
    kit::WholeWonOnly(&plain, QStringLiteral("입금총액"));
    plain.setValue(12.5);
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(kit::TypedWon(&plain), std::nullopt);
}
