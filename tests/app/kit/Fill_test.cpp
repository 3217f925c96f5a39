/*
 * Fills a small form from a row of column texts with kit::FormFill and reads the controls back.
 * Each control's object name is a prefix followed by a column name, and that ending is what ties
 * it to a column. The fixture builds a new form for each test, with edits, labels, check boxes and
 * a button, some of which share a column. The tests then check which controls take the row's text
 * and which keep their own: excepted names, other endings, push buttons, controls inside a dialog,
 * and columns the row lacks.
 */
#include "app/kit/Fill.h"
#include "app/widgets/TNumEdit.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

template <class T>
T* fillAdd(QWidget* form, const char* name, const QString& text = {})
{
    // The form is the parent and deletes the control, so the fixture holds plain pointers and
    // frees nothing.
    auto* w = new T(form);
    w->setObjectName(QLatin1String(name));
    // QPlainTextEdit has no setText, so for it this branch is not compiled and a text passed in
    // would be ignored.
    if constexpr (requires { w->setText(text); })
        w->setText(text);
    return w;
}

}  // namespace

class KitFill : public ::testing::Test {
protected:
    // Declared before the pointers because members are initialised in this order and each fillAdd
    // call needs a constructed form.
    QWidget form;
    QLineEdit* ed_custcd = fillAdd<QLineEdit>(&form, "ed_custcd");
    QLabel* pn_custcd = fillAdd<QLabel>(&form, "pn_custcd");
    QLabel* lb_custcd = fillAdd<QLabel>(&form, "lb_custcd", QStringLiteral("사업장"));
    QLineEdit* txt_PATNAM = fillAdd<QLineEdit>(&form, "txt_PATNAM");
    QLabel* pn_patnamx = fillAdd<QLabel>(&form, "pn_patnamx", QStringLiteral("그대로"));
    QPlainTextEdit* mm_remark = fillAdd<QPlainTextEdit>(&form, "mm_remark");
    QPushButton* bbt_remark = fillAdd<QPushButton>(&form, "bbt_remark", QStringLiteral("비고"));
    TNumEdit* ned_pkgamt = fillAdd<TNumEdit>(&form, "ned_pkgamt");
    QCheckBox* cbx_slptyp = fillAdd<QCheckBox>(&form, "cbx_slptyp");
    QCheckBox* cbx_agrtyp = fillAdd<QCheckBox>(&form, "cbx_agrtyp");
    QLineEdit* ed_other = fillAdd<QLineEdit>(&form, "ed_other", QStringLiteral("손대지 않음"));
};

TEST_F(KitFill, EachColumnGoesToTheControlsEndingInItsName)
{
    // Ticked beforehand, so that the "N" of AGRTYP is seen to clear the box and not merely to
    // leave it clear.
    cbx_agrtyp->setChecked(true);
    kit::FormFill(&form).fill({{"CUSTCD", "H2309"},
                      {"PATNAM", "홍길동"},
                      {"REMARK", "줄1\n줄2"},
                      {"PKGAMT", "125000"},
                      {"SLPTYP", "1"},
                      {"AGRTYP", "N"}},
              {QStringLiteral("lb_")});
    EXPECT_EQ(ed_custcd->text(), "H2309");
    EXPECT_EQ(pn_custcd->text(), "H2309");
    EXPECT_EQ(txt_PATNAM->text(), "홍길동");
    EXPECT_EQ(mm_remark->toPlainText(), "줄1\n줄2");
    EXPECT_DOUBLE_EQ(ned_pkgamt->Value(), 125000);
    EXPECT_TRUE(cbx_slptyp->isChecked());
    EXPECT_FALSE(cbx_agrtyp->isChecked());
    // The caption prefix is excepted; a name that merely contains a column, a
    // push button and a control without a column keep their text.
    EXPECT_EQ(lb_custcd->text(), "사업장");
    EXPECT_EQ(pn_patnamx->text(), "그대로");
    EXPECT_EQ(bbt_remark->text(), "비고");
    EXPECT_EQ(ed_other->text(), "손대지 않음");
}

TEST_F(KitFill, ColumnNamesMatchInAnyCaseAndExceptedNamesStay)
{
    pn_custcd->setText(QStringLiteral("이전"));
    // The exception is a full object name here, where the test above passes only the prefix "lb_".
    kit::FormFill(&form).fill({{"custcd", "C1"}}, {QStringLiteral("pn_custcd")});
    EXPECT_EQ(ed_custcd->text(), "C1");
    EXPECT_EQ(pn_custcd->text(), "이전");
    EXPECT_EQ(lb_custcd->text(), "C1");  // not excepted here
}

TEST_F(KitFill, AnOpenDialogOfTheFormKeepsItsControls)
{
    // The dialog is a child of the form, so a recursive search of the form's children would also
    // reach the ed_custcd inside it.
    auto* dialog = new QDialog(&form);
    QLineEdit* inDialog = fillAdd<QLineEdit>(dialog, "ed_custcd", QStringLiteral("대화상자"));
    kit::FormFill(&form).fill({{"CUSTCD", "C2"}});
    EXPECT_EQ(ed_custcd->text(), "C2");
    EXPECT_EQ(inDialog->text(), "대화상자");
}

TEST_F(KitFill, ColumnsTheRowLacksLeaveTheirControls)
{
    ed_custcd->setText(QStringLiteral("K1"));
    mm_remark->setPlainText(QStringLiteral("메모"));
    kit::FormFill(&form).fill({{"PATNAM", "김"}});
    EXPECT_EQ(ed_custcd->text(), "K1");
    EXPECT_EQ(mm_remark->toPlainText(), "메모");
    // A row without columns changes nothing: txt_PATNAM keeps the text of the fill before.
    kit::FormFill(&form).fill({});
    EXPECT_EQ(txt_PATNAM->text(), "김");
}
