// Results typed on the entry screen, the automatic judgement and the doctor's confirmation.
#include "road/FirstDay.h"

#include "platform/grid/StringGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>

namespace road {

namespace {

// The entry grid has no heading row: the row holding `code` in column `col`, from row 0.
int resultRowOf(const StringGrid* g, int col, const QString& code)
{
    for (int r = 0; g && r < g->rowCount(); ++r)
        if (g->cells(col, r).trimmed() == code)
            return r;
    return -1;
}

}  // namespace

// 결과입력 > 검사결과입력: 조회, the examinee's row, each result typed and
// committed with Enter, 저장, then 판정의뢰.
void FirstDay::enterResults()
{
    QWidget* s = open(QStringLiteral("qv_RLT011F1"));
    ASSERT_NE(s, nullptr);
    drive::click(s, "bbt_Select");
    auto* list = drive::get<StringGrid>(s, "AdvStringGrid1");
    ASSERT_GT(clickRow(list, 2, patnum), 0) << rows(list, {1, 2, 3}).join(" / ").toStdString();
    auto* items = drive::get<StringGrid>(s, "AdvStringGrid2");
    auto* edit = drive::get<QLineEdit>(s, "ed_result");
    for (const auto& [code, result] : who.results) {
        const int row = resultRowOf(items, 12, code);
        EXPECT_GE(row, 0) << code.toStdString() << ": " << rows(items, {1, 4, 12}).join(" / ").toStdString();
        if (row < 0)
            continue;
        items->setCurrentCell(row, 4);
        edit->setText(result);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &enter);
        EXPECT_EQ(items->cells(4, row), result) << code.toStdString();
    }
    drive::click(s, "bbt_update");
    EXPECT_EQ(status(s), QStringLiteral("%1 ==> %1 자료가 저장 되었습니다.").arg(who.results.size()));
    ASSERT_TRUE(drive::get<QWidget>(s, "bbt_jugtpy")->isEnabled()) << "판정의뢰 stays disabled after the save";
    drive::click(s, "bbt_jugtpy");
    EXPECT_EQ(questions.value(questions.size() - 1), who.name + QStringLiteral("님의 판정의뢰를 하시겠습니까?."));
    EXPECT_EQ(status(s), who.name + QStringLiteral("님의 ") + dashed(QDate::currentDate()) +
                             QStringLiteral(" 자료가 판정의뢰 되었습니다."));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
}

// 판정 > 자동판정 over today (the menu sets the dates), then 판정 > 결과판정: the
// doctor chosen, the visit's row, 판정확정.
void FirstDay::judge()
{
    QWidget* run = open(QStringLiteral("qv_JUG013F1"));
    ASSERT_NE(run, nullptr);
    QStringList asked;
    {
        drive::Modals yes(drive::Modals::Every{}, drive::press(QMessageBox::Yes, &asked));
        drive::click(run, "bbt_Select");
    }
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(status(run), QStringLiteral("1 ==> 1 : %1 %2님의 %3 자료가 자동판정 완료 되었습니다.")
                               .arg(patnum, who.name, dashed(QDate::currentDate())));
    // The road registers no 자동판정기준 yet (its findings step is empty): the run says so.
    EXPECT_EQ(messages, QStringList{QStringLiteral("%1년 자동판정기준이 없어 판정소견을 만들지 못했습니다.\n"
                                                   "코드 메뉴의 자동판정에서 자동판정기준을 등록하세요.")
                                        .arg(year)});
    messages.clear();
    closeScreens();

    QWidget* s = open(QStringLiteral("qv_JUG011F1"));
    ASSERT_NE(s, nullptr);
    choose(s, "cbx_doctor", QStringLiteral("김의사"));
    drive::click(s, "bbt_Select");
    auto* list = drive::get<StringGrid>(s, "AdvStringGrid1");
    ASSERT_GT(clickRow(list, 2, patnum, 1), 0) << rows(list, {1, 2, 3}).join(" / ").toStdString();
    EXPECT_EQ(drive::get<QLabel>(s, "pn_patnme")->text(), who.name);
    // The findings tab counts the findings written: none without criteria.
    EXPECT_EQ(drive::get<QTabWidget>(s, "PageControl2")->tabText(0), QStringLiteral("판정현황(0)"));
    asked.clear();
    {
        drive::Modals yes(drive::Modals::Every{}, drive::press(QMessageBox::Yes, &asked));
        drive::click(s, "bbt_reslty");
    }
    EXPECT_EQ(asked, QStringList{who.name + QStringLiteral("님의 판정확정을 하시겠습니까?.")});
    EXPECT_EQ(status(s), who.name + QStringLiteral("님의 ") + dashed(QDate::currentDate()) +
                             QStringLiteral(" 자료가 판정확정 되었습니다."));
    EXPECT_EQ(list->cells(4, drive::rowWith(list, 2, patnum)), QStringLiteral("○"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
}

}  // namespace road
