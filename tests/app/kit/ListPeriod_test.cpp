#include "app/kit/ListPeriod.h"

#include <gtest/gtest.h>

// One examinee's list starts 730 days before the first date (a day short of two
// years across a leap day); a list of everyone keeps the dates as chosen.
TEST(KitListPeriod, OneExamineesListStarts730DaysEarlier)
{
    const struct {
        QDate from, to;
        const char* patnum;
        const char *start, *end;
    } cases[] = {
        {{2026, 3, 5}, {2026, 3, 9}, "", "20260305", "20260309"},
        {{2026, 3, 5}, {2026, 3, 9}, "P000001", "20240305", "20260309"},
        {{2025, 1, 1}, {2025, 1, 1}, "P000001", "20230102", "20250101"},
    };
    for (const auto& c : cases) {
        QDateEdit from(c.from), to(c.to);
        const kit::ListPeriod p = kit::VisitListPeriod(&from, &to, QString::fromUtf8(c.patnum));
        EXPECT_EQ(p.from, c.start) << c.patnum;
        EXPECT_EQ(p.to, c.end) << c.patnum;
    }
}
