// Lists of first-round visits for the after-care opinions.
#include "StatsFixture.h"
#include "records/statistics/TIMRESVMT.h"
#include <functional>

using statstest::kFrom;
using statstest::kTo;
using statstest::kYear;
using statstest::rowsOf;

// Checks which visits TIMRESVMT lists for a workplace, for after-care opinions and by consent, and
// which later-round dates it puts beside them. The selects take a period and a row of optional
// filters in which an empty string means no restriction, fill the record's columns and return the
// row count or -1. The expected rows are compared in order, so the sorting of the statements is
// tested along with their conditions.
class ExamineeLists : public StatsTest {};

TEST_P(ExamineeLists, VisitsNeedingAnOpinion)
{
    struct Case {
        const char* name;
        std::function<int(TIMRESVMT&)> call;
        QStringList rows;  // PATNUM|EXMKND|ORDDAT|ORDDT2|ORDDT3
    };
    // The application year is a filter of its own beside the period: the visit of P10 on 20250331
    // is found only under the year 2024. The lambdas capture the text by value, so the stored
    // calls don't depend on this local.
    const QString y24 = QStringLiteral("2024");
    // ORDDT2 and ORDDT3 are the days of the second and third round and stay empty where there is
    // none to show: P01 has 20250320 as the second, P02 only 20250328 as the third. Kind "02" cuts
    // the six visits of C001 to three. The flag "10" changes that: at C002 kind "02" still brings
    // P04 under "01" and P08 under "10", while kind "10" leaves P08 alone.
    const Case cases[] = {
        // P02's earliest third round of two; P05's second round after the period.
        {"every first round of a workplace",
         [](TIMRESVMT& r) { return r.SelectExamineesOfWorkplace(kFrom, kTo, "", "", "", "", "C001", "", kYear, ""); },
         {"P01|01|20250305|20250320|", "P02|02|20250310||20250328", "P05|07|20250313|20250325|",
          "P05|02|20250316|20250405|", "P07|02|20250318||", "P09|07|20250319||"}},
        // Normal examinees too, but only of the kind's packages.
        {"first rounds of a kind",
         [](TIMRESVMT& r) { return r.SelectExamineesOfWorkplace(kFrom, kTo, "", "", "02", "", "C001", "", kYear, ""); },
         {"P02|02|20250310||20250328", "P05|02|20250316|20250405|", "P07|02|20250318||"}},
        {"first rounds with the flag",
         [](TIMRESVMT& r) { return r.SelectExamineesOfWorkplace(kFrom, kTo, "", "", "02", "", "C002", "10", kYear, ""); },
         {"P04|01|20250312|20250405|", "P08|10|20250302||"}},
        {"package codes with 02",
         [](TIMRESVMT& r) { return r.SelectFollowUpExaminees(kFrom, kTo, "1", "1", "02", "", "C001", "", kYear, ""); },
         {"P02|02|20250310||20250328", "P05|02|20250316|20250405|", "P07|02|20250318||"}},
        // Unmarked findings only: judged, no opinion needed.
        {"judged normal", [y24](TIMRESVMT& r) { return r.SelectFollowUpExaminees(kFrom, kTo, "", "", "02", "", "C003", "", y24, ""); },
         {}},
        // Judged only for another package type: not judged for "09".
        {"judged for another type",
         [y24](TIMRESVMT& r) { return r.SelectFollowUpExaminees(kFrom, kTo, "", "", "09", "", "C003", "", y24, ""); },
         {"P10|09|20250331||"}},
        {"flag 10", [](TIMRESVMT& r) { return r.SelectFollowUpExaminees(kFrom, kTo, "", "", "02", "", "C002", "10", kYear, ""); },
         {"P04|01|20250312|20250405|", "P08|10|20250302||"}},
        {"kind 10 with the flag",
         [](TIMRESVMT& r) { return r.SelectFollowUpExaminees(kFrom, kTo, "", "", "10", "", "C002", "10", kYear, ""); },
         {"P08|10|20250302||"}},
        // No kind: no kind line, no package-type test, nothing left unbound.
        {"empty kind",
         [](TIMRESVMT& r) { return r.SelectFollowUpExaminees(kFrom, kTo, "", "", "", "", "C001", "", kYear, ""); },
         {"P01|01|20250305|20250320|", "P02|02|20250310||20250328", "P05|07|20250313|20250325|",
          "P05|02|20250316|20250405|", "P07|02|20250318||", "P09|07|20250319||"}},
        {"empty kind, judged normal",
         [y24](TIMRESVMT& r) { return r.SelectFollowUpExaminees(kFrom, kTo, "", "", "", "", "C003", "", y24, ""); },
         {}},
    };
    for (const Case& c : cases) {
        TIMRESVMT r;
        // The call has to come first, since it fills the columns that rowsOf reads. No rows are
        // reported as -1 and not as 0, so an empty expectation can't be compared by its size.
        EXPECT_EQ(c.call(r), c.rows.isEmpty() ? -1 : c.rows.size()) << c.name;
        EXPECT_EQ(rowsOf(r, {"PATNUM", "EXMKND", "ORDDAT", "ORDDT2", "ORDDT3"}), c.rows) << c.name;
    }
}

TEST_P(ExamineeLists, LifeTransitionListCountsSecondRoundClasses)
{
    TIMRESVMT r;
    ASSERT_EQ(r.SelectFollowUpExaminees7(kFrom, kTo, "", "", "07", "", "C001", "", kYear, ""), 2);
    // RELCOD comes back as a number here: "1" for P05, who has a second-round day, and "0" for
    // P09, whose ORDDT2 is empty. RESNO is compared as text, so the leading zero of P09's number
    // has to survive the read.
    EXPECT_EQ(rowsOf(r, {"PATNUM", "ORDDT2", "RELCOD", "RESNO", "PATNME", "EMPNUM", "IPSADT"}),
              (QStringList{"P05|20250325|1|9505052234567|name-P05|EP05|20230615",
                           "P09||0|0509093234567|name-P09|EP09|20221301"}));
    // A field the statement doesn't select stays null as a whole, unlike ORDDT2, which was read
    // and is merely empty for P09.
    EXPECT_TRUE(r.ORDDT3.isNull());

    TIMRESVMT none;
    EXPECT_EQ(none.SelectFollowUpExaminees7(kFrom, kTo, "", "", "07", "", "C002", "", kYear, ""), -1);
    // A read without rows leaves the columns null, so a caller must look at the -1 before it takes
    // row 0.
    EXPECT_TRUE(none.PATNUM.isNull());
}

TEST_P(ExamineeLists, ItemsAndVisitsOfAWorkplace)
{
    TIMRESVMT items;
    ASSERT_EQ(items.SelectExamItemsOfWorkplace(kYear, "", "", "", "", "C001", ""), 3);
    // Items are listed once per round and code: L0001 appears under round 1 and again under round
    // 2, though several examinees of C001 share it.
    EXPECT_EQ(rowsOf(items, {"EXMSEQ", "EXMCOD", "EXMNME"}),
              (QStringList{"1|L0001|blood", "1|G2101|chest", "2|L0001|blood"}));
    TIMRESVMT second;
    // Kind "01" and round "2" without a workplace leave one of those items, so the round narrows
    // the list even when no workplace does.
    ASSERT_EQ(second.SelectExamItemsOfWorkplace(kYear, "1", "1", "01", "2", "", ""), 1);
    EXPECT_EQ(second.EXMCOD.at(0), "L0001");
    EXPECT_EQ(TIMRESVMT().SelectExamItemsOfWorkplace("2024", "", "", "", "", "C001", ""), -1);

    struct Case {
        const char* name;
        // These go into the third, sixth, seventh and ninth argument of the call below; the
        // workplace stays C001 throughout. An empty round means the first one, not all rounds.
        QString patnum, kind, round, consent;
        QStringList rows;  // PATNUM|EXMSEQ|ORDDAT|ORDDT2|ORDDT3
    };
    // Later rounds of the listed visit's status only: P02's third round is "D", his
    // first "B".
    const Case cases[] = {
        {"first rounds of 01 and 02", "", "", "", "",
         {"P01|1|20250305|20250320|", "P02|1|20250310||", "P05|1|20250313|20250325|", "P05|1|20250316|20250405|",
          "P07|1|20250318||", "P09|1|20250319||"}},
        {"one examinee", "P01", "", "", "", {"P01|1|20250305|20250320|"}},
        {"second rounds", "", "", "2", "", {"P01|2|20250320|20250320|", "P05|2|20250325|20250325|", "P09|2|20250322|20250322|"}},
        {"consent", "", "", "", "Y", {"P02|1|20250310||"}},
        {"kind 07", "", "07", "", "", {"P05|1|20250313|20250325|", "P09|1|20250319||"}},
    };
    for (const Case& c : cases) {
        TIMRESVMT r;
        // With round "2" the listed visit is itself the second round, so ORDDAT and ORDDT2 hold
        // the same day, such as 20250320 twice for P01.
        EXPECT_EQ(r.SelectExamineesByAgreement(kFrom, kTo, c.patnum, "", "", c.kind, c.round, "C001", c.consent, ""),
                  c.rows.isEmpty() ? -1 : c.rows.size())
            << c.name;
        EXPECT_EQ(rowsOf(r, {"PATNUM", "EXMSEQ", "ORDDAT", "ORDDT2", "ORDDT3"}), c.rows) << c.name;
    }
}

// The tests above are only templates over the engine; without this line they have no engine to run
// on.
QVS_BOTH_ENGINES(ExamineeLists);
