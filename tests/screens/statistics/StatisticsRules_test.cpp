// The rules the statistics screens share, without a window.
#include "screens/statistics/StatisticsRules.h"
#include "platform/core/Format.h"
#include "screens/statistics/TTNG050F1Rules.h"

#include <gtest/gtest.h>

namespace {
const QHash<QString, QString> kKindNames = {{"01", "특수검진"}, {"02", "일반검진"}, {"07", "생애전환기검진"},
                                            {"10", "배치전검진"}};
}

TEST(StatisticsRules, KindLabelOfAPackageCode)
{
    struct Case {
        const char* pkgcod;
        tng::KindWords words;
        const char* label;
    };
    const Case cases[] = {
        {"S0110", tng::KindWords::Checkup, "배치전+특수"},          // characters 4-5 first
        {"G0207", tng::KindWords::Checkup, "생애전환기+일반"},
        {"G0207", tng::KindWords::CheckupAndTransition, "생애+일반"},  // the workplace screen drops "전환기" too
        {"S0199", tng::KindWords::Checkup, "특수"},                  // a kind without a name leaves its part out
        {"S9910", tng::KindWords::Checkup, "배치전"},
        {"S99", tng::KindWords::Checkup, ""},
        {"", tng::KindWords::Checkup, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tng::KindLabel(c.pkgcod, kKindNames, c.words), QString::fromUtf8(c.label)) << c.pkgcod;
    EXPECT_EQ(tng050::NoPackageLabel("98"), "기        타");
    EXPECT_EQ(tng050::NoPackageLabel("99"), "2차 건강진단");
}

TEST(StatisticsRules, RatioRoundsHalfAwayFromZero)
{
    struct Case {
        qint64 visits, compare;
        const char* ratio;
    };
    for (const Case& c : {Case{123, 100, "123"}, Case{2, 3, "67"}, Case{1, 200, "1"}, Case{1, 300, "0"},
                          Case{5, 0, "0"}, Case{0, 0, "0"}, Case{0, 7, "0"}})
        EXPECT_EQ(tng::Ratio(c.visits, c.compare), c.ratio) << c.visits << "/" << c.compare;
}

TEST(StatisticsRules, NumbersAsShown)
{
    EXPECT_EQ(tng::ResidentNumber("8001011234567"), "800101-1234567");
    struct Case {
        const char* text;
        qint64 amount;
        const char* shown;
    };
    // A billed amount is a number: blank, or a text that is none, is 0, never a failure.
    for (const Case& c : {Case{"50000", 50000, "50,000"}, Case{"", 0, "0"}, Case{" ", 0, "0"},
                          Case{"1,234", 1234, "1,234"}, Case{"12.6", 13, "13"}, Case{"abc", 0, "0"},
                          Case{"1234567", 1234567, "1,234,567"}}) {
        EXPECT_EQ(fmt::Whole(c.text), c.amount) << c.text;
        EXPECT_EQ(tng::Commas(QString::fromUtf8(c.text)), c.shown) << c.text;
    }
    for (auto [text, ok] : {std::pair{"2025", true}, {"25", false}, {"20x5", false}, {"", false}, {"20255", false},
                            {"２０２５", false}})
        EXPECT_EQ(tng::IsYear(QString::fromUtf8(text)), ok) << text;
}

TEST(StatisticsRules, CollectedTextsAndHeaderSort)
{
    QString text;
    for (const char* v : {"", "가", "", "나"})
        tng::Collect(text, v);
    EXPECT_EQ(text, "가, , 나");  // the empty first value is replaced, a later one leaves ", "

    tng::Sort sort;  // "ORD", "D"
    sort = tng::SortAfterClick(sort, "PNM");
    EXPECT_EQ(sort.key + sort.direction, "PNMA");  // the first click turns "D" into "A"
    sort = tng::SortAfterClick(sort, "PNM");
    EXPECT_EQ(sort.key + sort.direction, "PNMD");
    sort = tng::SortAfterClick({"ORD", "X"}, "ORD");
    EXPECT_EQ(sort.direction, "A");
}
