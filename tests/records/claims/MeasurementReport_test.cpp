// The work-environment measurement report: grouped points of measured factors,
// noise points of 85 or more, the named factor rows of both further tables, the
// report's conditions, and a noise value that is no number.
#include "ClaimFixture.h"
#include "platform/db/Errors.h"
#include "records/claims/IIMRESVMT.h"
#include "records/claims/MeasurementTables.h"

using namespace claimtest;

// Fills one report of workplace C001 with measured points and with rows in two further tables,
// then reads it back through SelectMeasurementReport. SetUp puts the rows, and point() writes the
// place and the result of a point into two tables under one SEQNUM. The first test checks
// grouping, row order and filters. The second adds one bad point to the same rows and expects the
// whole read to fail.
class MeasurementReport : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"MEAREPMT", "MEAREPHT", "MEAREPDT", "MEAREPFT", "MEAPROMT", "MEANOXMT", "MEAREPET", "MEAREPPT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        put("MEAREPMT", {{"REPCOD", "R1"}, {"CUSTCD", "C001"}, {"CUSTNM", "가나상사"}, {"EXAMYY", "2025"},
                         {"EXMSBK", "1"}, {"REPDAT", kDay}});
        put("MEAREPFT", {{"CUSTCD", "C001"}, {"FACTCD", "F1"}, {"FACTNM", "공장1"}, {"PROCOD", "P1"},
                         {"UNICOD", "U1"}, {"UNINME", "장소1"}});
        put("MEAPROMT", {{"PROCOD", "P1"}, {"PRONME", "공정1"}});
        put("MEANOXMT", {{"NOXCOD", "01"}, {"NOXNMK", "소음"}, {"EXMTRM", "12개월"}, {"EXMTYP", "Y"}});
        put("MEANOXMT", {{"NOXCOD", "02"}, {"NOXNMK", "분진"}, {"EXMTRM", "6개월"}, {"EXMTYP", "Y"}});
        put("MEANOXMT", {{"NOXCOD", "03"}, {"NOXNMK", "납"}, {"EXMTRM", "6개월"}, {"EXMTYP", "N"}});
        put("MEANOXMT", {{"NOXCOD", "G01"}, {"NOXNMK", "가스"}, {"EXMTRM", "3개월"}, {"EXMTYP", "Y"}});
        // S1 and S2 share a place and a factor and become one row, which joins the larger worker
        // count, 8 from S2, with the result 초과 from S1, although S2 by itself is 미만.
        point("S1", "02", "5", "초과", "");
        point("S2", "02", "8", "미만", "");
        point("S3", "01", "3", "초과", "85");
        point("S4", "01", "4", "초과", "90");
        point("S5", "01", "9", "초과", "84.9");  // below the noise limit
        point("S6", "01", "6", "초과", "85");    // the same value as S3: one row
        point("S7", "G01", "9", "초과", "");     // a "G" factor is listed only by name
        point("S8", "03", "9", "초과", "");      // not a measured factor
        // The same row goes into both tables without a result code. The report shows 미만 for each
        // and keeps them as two rows, not one.
        for (const char* t : {"MEAREPET", "MEAREPPT"})
            put(t, {{"REPCOD", "R1"}, {"FACTNM", "공장2"}, {"PRONME", "공정2"}, {"UNINME", "장소2"}, {"WOKCNT", "2"},
                    {"NOXCOD", "G01"}});
    }
    static void point(const QString& seqnum, const QString& noxcod, const QString& wokcnt, const QString& rltcod,
                      const QString& meaval)
    {
        put("MEAREPHT", {{"REPCOD", "R1"}, {"SEQNUM", seqnum}, {"FACTCD", "F1"}, {"PROCOD", "P1"}, {"UNICOD", "U1"},
                         {"NOXCOD", noxcod}, {"WOKCNT", wokcnt}});
        put("MEAREPDT", {{"REPCOD", "R1"}, {"SEQNUM", seqnum}, {"RLTCOD", rltcod}, {"MEAVAL", meaval}});
    }
};

TEST_P(MeasurementReport, FactorsPerPlaceWithTheMostWorkersAndNoiseOfEightyFiveOrMore)
{
    IIMRESVMT r;
    // Five rows come from one for 분진, one each for the noise values 85 and 90, and one from each
    // further table.
    ASSERT_EQ(r.SelectMeasurementReport("2025", "", "", kFrom, kTo), 5);
    EXPECT_EQ(rowsOf(r, {"CUSTNM", "FACTNM", "PRONME", "UNINME", "NOXNMK", "WOKCNT", "RLTCOD", "EXMTRM", "MEAVAL"}),
              QStringList({"가나상사|공장1|공정1|장소1|분진|8|초과|6개월|", "가나상사|공장1|공정1|장소1|소음|6|초과|12개월|85",
                           "가나상사|공장1|공정1|장소1|소음|4|초과|12개월|90", "가나상사|공장2|공정2|장소2|가스|2|미만|3개월|",
                           "가나상사|공장2|공정2|장소2|가스|2|미만|3개월|"}));

    struct Case {
        const char* what;
        QString examyy, exmsbk, custcd, from, to;
        int rows;
    };
    // An empty year finds nothing, while an empty half-year or workplace leaves that filter out.
    // The report date counts as inside the period at either end, and -1, not 0, stands for no
    // rows.
    const Case cases[] = {
        {"an empty year", "", "", "", kFrom, kTo, -1},
        {"the report date as both ends", "2025", "", "", kDay, kDay, 5},
        {"a period after the report", "2025", "", "", "20250311", kTo, -1},
        {"another half-year", "2025", "2", "", kFrom, kTo, -1},
        {"the half-year and workplace", "2025", "1", "C001", kFrom, kTo, 5},
        {"another workplace", "2025", "", "C002", kFrom, kTo, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IIMRESVMT().SelectMeasurementReport(c.examyy, c.exmsbk, c.custcd, c.from, c.to), c.rows) << c.what;
}

TEST_P(MeasurementReport, ANoiseValueThatIsNoNumberStopsTheReportNamingTheWorkplace)
{
    point("S9", "01", "1", "초과", "85dB");
    IIMRESVMT r;
    try {
        r.SelectMeasurementReport("2025", "", "", kFrom, kTo);
        // FAIL returns from the test body, so the check after the catch is reached only once the
        // error was thrown.
        FAIL() << "a noise value that is no number was passed over";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.message().contains("가나상사") && e.message().contains("85dB")) << e.message().toStdString();
    }
    // The valid rows of the report must not be handed out either: the object stays unfilled after
    // the error.
    EXPECT_TRUE(r.CUSTNM.isNull());
}

QVS_BOTH_ENGINES(MeasurementReport);
