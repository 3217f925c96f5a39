/*
 * Checks against a database that StampIfPrinted writes the print stamps only when the outcome is a
 * real print. SetUp stores one visit with a row in each organ table, target() describes the same
 * visit to the code under test, and visitStamp() and organStamps() read the result back as short
 * strings. The key values in SetUp and target() must agree, since they are what ties the stamp to
 * the stored rows.
 */
#include "reports/ResultReportPrint.h"
#include "support/DbFixture.h"

#include <gtest/gtest.h>

using namespace resultreport;

// The stamps after a cancer visit's output: the visit's print date and user and
// the notice date of its printed organs, together and only when printed.
class CancerStamp : public DbTest {
protected:
    QStringList tables() const override { return {"IMRESVMT", "IMCANGMT", "IMCANMAT", "IMCANCCT", "IMCANHMT", "IMCANUMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        // Rows are written only after the base fixture has set itself up and reports ready.
        if (!ready())
            return;
        put("IMRESVMT", {{"PATNUM", "K1"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "04"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"STATUS", "D"}});
        // RLTDAT is left out on purpose of these rows, so organStamps() starts from five dashes.
        for (const char* t : {"IMCANGMT", "IMCANMAT", "IMCANCCT", "IMCANHMT", "IMCANUMT"})
            put(QLatin1String(t), {{"PATNUM", "K1"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                                   {"EXMKND", "04"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}});
    }
    static StampTarget target(const char* noticeDate, QList<StampTarget::Organ> organs)
    {
        // The notice date comes in with dashes, "2025-04-02", and is expected in the tables as
        // "20250402". Designated initializers must keep the declaration order of StampTarget's
        // fields.
        StampTarget t{.gridRow = 1,
                      .key = {"K1", "20250310", "1", "A", "04", "1"},
                      .name = QStringLiteral("홍길동"),
                      .noticeDate = QLatin1String(noticeDate)};
        t.ORDDAT = "20250310";
        t.organs = organs;
        t.firstPrintOnly = true;
        return t;
    }
    static QString visitStamp()
    {
        // at() takes the column first and the row second: at(1, 0) is PRNTID of the only row. An
        // unstamped visit therefore reads "/".
        const db::ResultSet r = select("QVSOCSD", "SELECT PRNDAT, PRNTID FROM IMRESVMT WHERE PATNUM = 'K1'");
        return r.at(0, 0) + u'/' + r.at(1, 0);
    }
    // RLTDAT of the five organs, "-" for none.
    static QString organStamps()
    {
        QStringList dates;
        // The table order fixes the positions in the expected strings: stomach and colon fill the
        // first and third place.
        for (const char* t : {"IMCANGMT", "IMCANMAT", "IMCANCCT", "IMCANHMT", "IMCANUMT"}) {
            const QString d = select("QVSOCSD", QStringLiteral("SELECT RLTDAT FROM %1 WHERE PATNUM = 'K1'").arg(QLatin1String(t)))
                                  .at(0, 0);
            // Trimming makes a date of blanks count as none, like an empty one.
            dates << (d.trimmed().isEmpty() ? QStringLiteral("-") : d);
        }
        return dates.join(u' ');
    }
    static report::OutputResult outcome(report::Outcome o)
    {
        report::OutputResult r;
        r.outcome = o;
        return r;
    }
};

TEST_P(CancerStamp, NothingIsStampedUnlessThePagesReachedAPrinter)
{
    using O = report::Outcome;
    // Each outcome gets a fresh RunResult, so the counts belong to that outcome alone, and the
    // visit must be reported as unstamped.
    for (const O o : {O::PreviewedOnly, O::Cancelled, O::Failed}) {
        RunResult result;
        QStringList problems;
        StampIfPrinted(outcome(o), target("2025-04-02", {StampTarget::Organ::Stomach}), result, problems);
        EXPECT_EQ(result.stamped, 0);
        ASSERT_EQ(result.unstamped.size(), 1);
        EXPECT_EQ(result.unstamped[0].PATNUM, "K1");
    }
    // Read once after the loop, this covers the three outcomes together: a write by one of them
    // would still show here.
    EXPECT_EQ(visitStamp(), "/");
    EXPECT_EQ(organStamps(), "- - - - -");
}

TEST_P(CancerStamp, APrintStampsTheVisitOnceAndItsPrintedOrgans)
{
    using Organ = StampTarget::Organ;
    // The same result serves both prints, so stamped adds up from 1 to 2.
    RunResult result;
    QStringList problems;
    StampIfPrinted(outcome(report::Outcome::PrintedFromPreview), target("2025-04-02", {Organ::Stomach, Organ::Colon}),
                   result, problems);
    EXPECT_EQ(result.stamped, 1);
    EXPECT_EQ(visitStamp(), "20250402/TESTER");
    EXPECT_EQ(organStamps(), "20250402 - 20250402 - -");

    // A reprint on another day by another user keeps the visit's first stamp; the
    // organs it prints get the date the caller read from the stored print.
    G_UserId = "OTHER";
    StampIfPrinted(outcome(report::Outcome::Printed),
                   target("2025-04-02", {Organ::Breast, Organ::Liver, Organ::Cervix}), result, problems);
    EXPECT_EQ(result.stamped, 2);
    // Both prints carry the same date, so it is the user, still TESTER and not OTHER, that shows
    // the first visit stamp was kept. The stamped count rises all the same, and the three
    // remaining organs receive their dates.
    EXPECT_EQ(visitStamp(), "20250402/TESTER");
    EXPECT_EQ(organStamps(), "20250402 20250402 20250402 20250402 20250402");
}

// A TEST_P body runs only for the parameters its suite is instantiated with, so the tests above
// depend on this line.
QVS_BOTH_ENGINES(CancerStamp);
