/*
 * Checks that text boxes hold no more than a set number of CP949 bytes, where a Hangul syllable
 * takes two and an ASCII character one. The cutting rule is tested first on a bare string and
 * caret, then through line and plain text edits that are typed and pasted into. The last tests
 * take the limit from a table's column declaration and check the message shown for a value that is
 * too wide.
 */
#include "app/widgets/ColumnWidth.h"
#include "support/ScreenDriver.h"
#include "app/shell/Application.h"
#include "app/shell/Messages.h"
#include "platform/db/Declare.h"
#include "platform/db/Errors.h"
#include "platform/db/Schema.h"
#include "platform/text/Cp949.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <stdexcept>

namespace {

void widthType(QWidget* w, const QString& text)
{
    // Each QChar goes out as its own key press and is handled before sendEvent returns, so the box
    // takes the characters one by one. The key code is 0, which leaves only the event's text to
    // insert.
    for (QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
    }
}

const QString kWidthMixed =
    QStringLiteral("Kim 가나다라마바사아자차카타파하 ABCDEFGHIJKLMNOPQRSTUVWXYZ 거너더러머버서어저처커터퍼허");

}  // namespace

TEST(ColumnWidth, WhatDoesNotFitIsDroppedFromTheEndOfTheInsertion)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two bytes, two QChars
    // pos is the caret after the insertion, so the excess goes from just before it and the text
    // behind it survives: 가XYZW나 is 8 bytes, and a limit of 7 drops W and moves the caret from 5
    // to 4. With the caret at 0 nothing stands before it, so the end is cut.
    const struct {
        const char* name;
        QString text;
        int pos;
        int bytes;
        QString kept;
        int keptPos;
    } cases[] = {
        {"fits", "가나다", 3, 6, "가나다", 3},
        {"typed Hangul past the width", "가나다라", 4, 6, "가나다", 3},
        {"one byte left for a Hangul", "abcde가", 6, 6, "abcde", 5},
        {"a paste at the end keeps its start", "가" + QString(10, 'x'), 11, 6, "가xxxx", 5},
        {"a paste in the middle keeps the text after it", "가XYZW나", 5, 7, "가XYZ나", 4},
        {"a pair is one character", "ab" + emoji + emoji, 6, 4, "ab" + emoji, 4},
        {"a text set whole is cut at the end", "가나다라", 0, 5, "가나", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString text = c.text;
        int pos = c.pos;
        qvs::KeepWithinBytes(text, pos, c.bytes);
        EXPECT_EQ(text, c.kept);
        EXPECT_EQ(pos, c.keptPos);
        EXPECT_LE(cp949::byteLength(text), c.bytes);
    }
}

TEST(ColumnWidth, LineEditsKeepTheirWidthWhileTypedAndPasted)
{
    QLineEdit e;
    qvs::LimitBytes(&e, 50);
    widthType(&e, QString(103, u'홍'));
    EXPECT_EQ(e.text(), QString(25, u'홍'));

    e.clear();
    widthType(&e, "홍길");
    e.insert(kWidthMixed);  // what a paste does
    // 홍길 uses 4 of the 50 bytes, which leaves 46 for the start of the pasted text.
    EXPECT_EQ(e.text(), "홍길" + cp949::leftBytes(kWidthMixed, 46));
    EXPECT_EQ(cp949::byteLength(e.text()), 50);

    e.setText("가나");
    e.setCursorPosition(1);
    // 가나 uses 4 bytes, so 46 of the 60 x's fit between the two syllables and the caret ends at 1 +
    // 46 = 47.
    e.insert(QString(60, 'x'));
    EXPECT_EQ(e.text(), "가" + QString(46, 'x') + "나");
    EXPECT_EQ(e.cursorPosition(), 47);
}

TEST(ColumnWidth, PlainTextEditsKeepTheirWidth)
{
    QPlainTextEdit e;
    qvs::LimitBytes(&e, 10);
    e.insertPlainText("ab");
    e.insertPlainText(kWidthMixed);
    EXPECT_EQ(e.toPlainText(), "ab" + cp949::leftBytes(kWidthMixed, 8));
    // The box is already full with 2 + 8 bytes, so typing must not widen it.
    widthType(&e, "zz");
    EXPECT_LE(cp949::byteLength(e.toPlainText()), 10);
}

#define QVSWIDTT_COLUMNS(X) X(NAME, T30) X(FLAG, T1) X(AMOUNT, N)
QVS_DECLARE_TABLE(QVSWIDTT, QVSWIDTT_COLUMNS);
QVS_DEFINE_TABLE(QVSWIDTT, QVSWIDTT_COLUMNS, db::Stamps::None, "NAME");

TEST(ColumnWidth, EditsTakeTheWidthOfTheColumnTheyAreNamedFor)
{
    QWidget form;
    auto* name = new QLineEdit(&form);
    name->setObjectName("ed_name");
    auto* flag = new QLineEdit(&form);
    flag->setObjectName("ed_flag");
    auto* other = new QLineEdit(&form);
    other->setObjectName("ed_addrs1");
    // The column comes from the object name, ed_name giving NAME; LimitToColumn below is told the
    // column, so ed_addrs1 need not match one.
    qvs::LimitToColumns(QVSWIDTT, {name, flag});
    qvs::LimitToColumn(QVSWIDTT, "NAME", other);
    EXPECT_EQ(qvs::LimitOf(name), 30);
    EXPECT_EQ(qvs::LimitOf(flag), 1);
    EXPECT_EQ(qvs::LimitOf(other), 30);

    // A form that names a column the table lacks, or one without a width, is a fault of the screen.
    auto* amount = new QLineEdit(&form);
    amount->setObjectName("ed_amount");
    auto* missing = new QLineEdit(&form);
    missing->setObjectName("ed_nosuch");
    // AMOUNT is declared, but its type N carries no width to limit by.
    EXPECT_THROW(qvs::LimitToColumns(QVSWIDTT, {amount}), std::logic_error);
    EXPECT_THROW(qvs::LimitToColumns(QVSWIDTT, {missing}), std::logic_error);
}

TEST(ColumnWidth, TheDefaultHandlerShowsTheClerksText)
{
    QStringList shown;
    drive::MessageSink sink(&shown);
    qvs::showError(db::WidthError("IMPATBAT", "PATNME", 50, 206));
    // The limit of 50 bytes is put to the clerk as 25 Hangul, two bytes each.
    EXPECT_EQ(shown, QStringList({"수진자명은 한글 25자까지 입력할 수 있습니다."}));
}
