// The visit reading a screen hands to its dialogs: it arrives whole, and a
// dialog opened without one checks nothing.
#include "app/kit/VisitSeen.h"

#include <gtest/gtest.h>
#include <array>

TEST(VisitSeen, AReadingCrossesToADialogWholeAndNoneStaysNone)
{
    kit::VisitSeen shown;
    shown.known = shown.exists = true;
    shown.key = {"P1", "20270101", "1", "A", "01", "1"};
    shown.STATUS = "B";
    shown.PKGAMT = 31500;
    shown.CSTAMT = 31000;
    shown.INSAMT = 500;
    shown.CADAMT = 15000;
    shown.PADAMT = 8000;
    shown.IADAMT = 300;
    const kit::VisitSeen back = kit::VisitSeen::fromMap(shown.toMap());
    EXPECT_TRUE(back.known && back.exists);
    EXPECT_EQ(back.key, shown.key);
    EXPECT_EQ(back.STATUS, "B");
    EXPECT_EQ((std::array<qint64, 6>{{back.PKGAMT, back.CSTAMT, back.INSAMT, back.CADAMT, back.PADAMT, back.IADAMT}}),
              (std::array<qint64, 6>{{31500, 31000, 500, 15000, 8000, 300}}));

    const kit::VisitSeen none = kit::VisitSeen::fromMap(kit::VisitSeen::none(shown.key).toMap());
    EXPECT_TRUE(none.known);
    EXPECT_FALSE(none.exists);
    EXPECT_FALSE(kit::VisitSeen::fromMap(kit::VisitSeen().toMap()).known);
}

TEST(VisitSeen, StatesInTheClerksWords)
{
    const std::pair<const char*, const char*> cases[] = {
        {"A", "예약"}, {"B", "접수"}, {"C", "취소"}, {"D", "완료"}, {"X", "X"}};
    for (const auto& [status, name] : cases)
        EXPECT_EQ(kit::VisitStateName(true, status), QString::fromUtf8(name)) << status;
    EXPECT_EQ(kit::VisitStateName(false, "B"), "없음");
}

// A list as shown against the list read again: the shown rows in their order,
// each gone or changed (an empty value as "없음"), then the rows come since in the
// order read; a row as shown names nothing.
TEST(VisitSeen, AListsChangesNameTheShownRowsInOrderThenTheNewOnes)
{
    const auto row = [](const char* p, const char* status, const char* amount) {
        return kit::ListedVisit{{p, "20270101", "1", "A", "01", "1"},
                                QStringLiteral("%1 김%1").arg(p),
                                {{"진행상태", status}, {"청구금액", amount}}};
    };
    const std::vector<kit::ListedVisit> shown{row("P3", "D", "1,000"), row("P1", "D", "2,000"),
                                              row("P2", "D", "3,000"), row("P4", "D", "")};
    const std::vector<kit::ListedVisit> now{row("P6", "D", "1"), row("P4", "D", "500"), row("P2", "D", "3,000"),
                                            row("P3", "C", "1,000"), row("P5", "D", "2")};
    EXPECT_EQ(kit::ListChanges(shown, now), QStringList({"P3 김P3: 진행상태 D → C", "P1 김P1: 목록에서 빠짐",
                                                         "P4 김P4: 청구금액 없음 → 500",
                                                         "P6 김P6: 목록에 새로 들어옴",
                                                         "P5 김P5: 목록에 새로 들어옴"}));
    EXPECT_TRUE(kit::ListChanges(shown, shown).isEmpty());
}
