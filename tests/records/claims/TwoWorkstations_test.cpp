// Two workstations drawing claim, unit and hand-registered unit numbers at the
// same moment, each inside a transaction of its own that goes on after the draw,
// never store one number twice.
#include <QDate>
#include <QSet>
#include "ClaimFixture.h"
#include "platform/db/Transaction.h"
#include "records/visit/RIMRESVMT.h"
#include "support/TwoWorkstations.h"

using namespace claimtest;

class TwoWorkstations : public ClaimTest {
protected:
    static void expectDistinct(const QStringList& numbers, int size, const QString& first, const QString& last)
    {
        EXPECT_EQ(numbers.size(), size);
        EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()).size(), size);
        EXPECT_EQ(numbers.value(0), first);
        EXPECT_EQ(numbers.value(size - 1), last);
    }
};

TEST_P(TwoWorkstations, GeneralAndCancerClaimsOfOneDayGetDistinctNumbers)
{
    visit("P01");
    visit("P02", {{"EXMKND", "04"}});
    const QString d = QDate::currentDate().toString("yyyyMMdd");
    const QStringList errors = inLockstep(2, 10, [](int w, int) {
        // The general screen on one workstation, the cancer screen on the other: each
        // draws, then stamps its visit before it commits.
        db::TransactionScope tx;
        RIMREQUMT r;
        r.InsertWithNextNumber(rowOf<IMREQUMTRow>({{"REQGRP", w == 0 ? "1" : "3"},
                                                   {"REQDAT", kDay},
                                                   {"CSTAMT", "0"},
                                                   {"REQAMT", "0"},
                                                   {"TRQAMT", "0"}}));
        RIMRESVMT().UpdateClaim(w == 0 ? "P01" : "P02", kDay, "1", "1", w == 0 ? "01" : "04", "1", r.REQNUM, kDay, "0",
                                "");
        tx.commit();
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    expectDistinct(col("SELECT REQNUM FROM IMREQUMT ORDER BY REQNUM"), 20, d + "0001", d + "0020");
    EXPECT_EQ(col("SELECT COUNT(*) FROM IMREQUMT WHERE REQGRP = '3'"), QStringList({"10"}));
}

TEST_P(TwoWorkstations, UnitsOfOneGroupAndDateGetDistinctNumbers)
{
    const QStringList errors = inLockstep(2, 10, [](int w, int) {
        db::TransactionScope tx;
        RIMREQUET r;
        r.InsertWithNextUnitNumber(rowOf<IMREQUETRow>({{"REQKND", "1"},
                                                       {"REQNUM", QStringLiteral("20250310000%1").arg(w + 1)},
                                                       {"REQAMT", "0"},
                                                       {"REDAMT", "0"},
                                                       {"RECAMT", "0"}}),
                                   kDay);
        RIMREQUDT().Insert(rowOf<IMREQUDTRow>({{"REQKND", "1"},
                                               {"REQNUM", QStringLiteral("20250310000%1").arg(w + 1)},
                                               {"URQNUM", r.URQNUM},
                                               {"PATNUM", "P01"},
                                               {"EXMSEQ", "1"},
                                               {"REQAMT", "100"}}));
        tx.commit();
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    expectDistinct(col("SELECT URQNUM FROM IMREQUET ORDER BY URQNUM"), 20, "25031001", "25031020");
    EXPECT_EQ(count("QVSOCSD", "IMREQUDT"), 20);
}

TEST_P(TwoWorkstations, HandRegisteredUnitsOfOneDayGetDistinctNumbers)
{
    const QStringList errors = inLockstep(2, 10, [](int w, int) {
        RIMREQUET().InsertWithNextDayNumber(rowOf<IMREQUETRow>({{"REQKND", w == 0 ? "A" : "C"},
                                                                {"REQAMT", "10"},
                                                                {"REDAMT", "0"},
                                                                {"RECAMT", "10"}}),
                                            kDay);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    expectDistinct(col("SELECT REQNUM FROM IMREQUET ORDER BY REQNUM"), 20, "202503100001", "202503100020");
}

QVS_BOTH_ENGINES(TwoWorkstations);
