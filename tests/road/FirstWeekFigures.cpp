// The week's figures: the labour office's data, the month's performance and the
// workplace's checkups, each agreeing with the week.
#include "road/FirstWeek.h"

#include "platform/grid/StringGrid.h"

#include <QApplication>

namespace road {

// 청구 > 노동청자료생성: 조회 lists the workplace with its one special checkup (the
// first day's 박민수). 통계 > 월간실적: 조회 counts the month's visits by kind, the
// week's three first rounds among 일반 and its second round under 2차 건강진단.
// 통계 > 사업장 검진실시현황: 조회 lists the workplace with the seven examinees of
// the two days and the week.
void FirstWeek::weekFigures()
{
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    QWidget* labour = open(QStringLiteral("qv_REQ100F1"));
    ASSERT_NE(labour, nullptr);
    drive::click(labour, "bbt_Select");
    EXPECT_EQ(rows(drive::get<StringGrid>(labour, "AdvStringGrid1"), {1, 2, 6, 7, 8, 9, 10}),
              QStringList{QStringLiteral("한국전자|이대표|%1 ~ %1|1|1|1|0").arg(day)});
    closeScreens();

    QWidget* month = open(QStringLiteral("qv_TNG050F1"));
    ASSERT_NE(month, nullptr);
    drive::click(month, "bbt_Select");
    // 일반: 홍길동 and 정다은 (사부담 5,000 and the added 8,000 each), 김영희 (3,000)
    // and the week's three (3,000 each); the second round at its own 4,000.
    EXPECT_EQ(rows(drive::get<StringGrid>(month, "AdvStringGrid1"), {1, 2, 3, 4, 5}).mid(1),
              (QStringList{QStringLiteral("특수|1|5,000|1|5,000"), QStringLiteral("일반|6|38,000|6|38,000"),
                           QStringLiteral("2차 건강진단|1|4,000|1|4,000"), QStringLiteral("계|8|47,000|8|47,000")}));
    shot(QStringLiteral("w09-month"));
    closeScreens();

    QWidget* checkups = open(QStringLiteral("qv_TNG010F1"));
    ASSERT_NE(checkups, nullptr);
    drive::click(checkups, "bbt_Select");
    EXPECT_EQ(rows(drive::get<StringGrid>(checkups, "AdvStringGrid1"), {1, 6, 7, 8, 9, 14}),
              QStringList{QStringLiteral("한국전자|7|3|4|104-82-12345|%1 ~ %1").arg(day)});
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
}

}  // namespace road
