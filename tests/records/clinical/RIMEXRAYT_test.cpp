// Coded findings of an item: each belongs to one visit, so two visits of an examinee
// on one examination date keep their own; the lists of a date and the code sets of
// the notice and the certificate; the finding text of the claim file.
#include "records/clinical/RIMEXRAYT.h"
#include "AgentFixture.h"
#include "platform/core/Settings.h"

class CodedFindings : public AgentRowTest {
protected:
    JudgeDay general;                  // kind "01"
    JudgeDay special{.EXMKND = "02"};  // another visit of the examinee on the same date

    static IMEXRAYTRow finding(const JudgeDay& v, const QString& exmcod, const QString& jugcod, const QString& jugtyp,
                               const QString& jugnme = {})
    {
        return {.PATNUM = v.PATNUM,
                .ORDDAT = v.ORDDAT,
                .EXMCOD = exmcod,
                .JUGCOD = jugcod,
                .JUGTYP = jugtyp,
                .JUGNME = jugnme.isEmpty() ? "name " + jugcod : jugnme,
                .EXMDAT = v.EXMDAT,
                .EXMSBK = v.EXMSBK,
                .EXMTYP = v.EXMTYP,
                .EXMKND = v.EXMKND,
                .EXMSEQ = v.EXMSEQ};
    }
    static void add(const JudgeDay& v, const QString& exmcod, const QString& jugcod, const QString& jugtyp)
    {
        RIMEXRAYT().Insert(finding(v, exmcod, jugcod, jugtyp));
    }
    static QStringList all() { return rows("IMEXRAYT", "EXMKND, EXMCOD, JUGCOD, JUGTYP, JUGNME"); }
};

TEST_P(CodedFindings, KeyReadUpdateAndDeleteStayWithinTheirVisit)
{
    add(general, "G2101", "X04", "B");
    add(general, "G2101", "X05", "C");
    add(general, "E6541", "E01", "1");
    add(special, "G2101", "X04", "B");  // the same item and code on the other visit
    add(special, "G2101", "X07", "C");

    RIMEXRAYT r;
    ASSERT_EQ(r.SelectByKey({QVS_DAY(general)}, "G2101", "X05"), 1);
    EXPECT_EQ(r.row(), finding(general, "G2101", "X05", "C"));
    RIMEXRAYT other;
    EXPECT_EQ(other.SelectByKey({QVS_DAY(general)}, "G2101", "X07"), -1);  // the other visit's code
    EXPECT_EQ(other.SelectByKey({QVS_DAY(special)}, "G2101", "X07"), 1);

    RIMEXRAYT().Update({QVS_DAY(general)}, "G2101", "X04", "D", "changed");
    EXPECT_EQ(all(), QStringList({"01/E6541/E01/1/name E01", "01/G2101/X04/D/changed", "01/G2101/X05/C/name X05",
                                  "02/G2101/X04/B/name X04", "02/G2101/X07/C/name X07"}));

    // Replacing the item's findings of one visit leaves the other visit's.
    RIMEXRAYT().Delete({QVS_DAY(general)}, "G2101", "");
    EXPECT_EQ(all(), QStringList({"01/E6541/E01/1/name E01", "02/G2101/X04/B/name X04", "02/G2101/X07/C/name X07"}));
    RIMEXRAYT().Delete({QVS_DAY(special)}, "G2101", "X07");
    EXPECT_EQ(all(), QStringList({"01/E6541/E01/1/name E01", "02/G2101/X04/B/name X04"}));
    // An empty part of the visit matches nothing.
    RIMEXRAYT().Delete(
        {special.PATNUM, special.EXMDAT, "", special.EXMTYP, special.EXMKND, special.EXMSEQ, special.ORDDAT}, "G2101",
        "");
    EXPECT_EQ(all().size(), 2);

    const db::ResultSet s = select("QVSOCSD", "SELECT ENTDAT, ENTEID, EDITIP FROM IMEXRAYT WHERE EXMKND = '02'");
    EXPECT_TRUE(isStamp(s.at(0, 0)));
    EXPECT_EQ(s.at(1, 0), "TESTER");
    EXPECT_EQ(s.at(2, 0), "10.1.2.3");
    EXPECT_ANY_THROW(add(special, "G2101", "X04", "A"));  // one row per visit, item, date and code

    G_DbName = "QVSOCS";
    RIMEXRAYT().Insert(finding(general, "G2101", "X01", "A"), "DN");
    EXPECT_EQ(rows("IMEXRAYT", "JUGCOD", "QVSOCSC"), QStringList({"X01"}));
    RIMEXRAYT().Delete({QVS_DAY(general)}, "G2101", "", "DN");
    EXPECT_EQ(count("QVSOCSC", "IMEXRAYT"), 0);
    EXPECT_EQ(count("QVSOCSD", "IMEXRAYT"), 2);
}

// A finding added once: a second add of its code, even of another type or name,
// keeps the stored one; another code or visit is added.
TEST_P(CodedFindings, AFindingIsAddedOnlyWhileItsCodeIsMissing)
{
    EXPECT_TRUE(RIMEXRAYT().InsertIfMissing({QVS_DAY(general)}, "E6541", "E01", "1", "정상"));
    EXPECT_FALSE(RIMEXRAYT().InsertIfMissing({QVS_DAY(general)}, "E6541", "E01", "2", "다른"));
    EXPECT_TRUE(RIMEXRAYT().InsertIfMissing({QVS_DAY(general)}, "E6541", "B", "02", "음성"));
    EXPECT_TRUE(RIMEXRAYT().InsertIfMissing({QVS_DAY(special)}, "E6541", "E01", "1", "정상"));
    EXPECT_EQ(all(), QStringList({"01/E6541/B/02/음성", "01/E6541/E01/1/정상", "02/E6541/E01/1/정상"}));
    RIMEXRAYT r;
    ASSERT_EQ(r.SelectByKey({QVS_DAY(special)}, "E6541", "E01"), 1);
    EXPECT_EQ(r.row(), finding(special, "E6541", "E01", "1", "정상"));
}

TEST_P(CodedFindings, ListsOfTheDateAndTheCodeSetsOfTheNoticeAndCertificate)
{
    for (const QString& c : QStringList{"X01", "X04", "X05", "X06", "X07", "X21", "X23", "X24", "X26", "X28"})
        add(general, "G2101", c, c == "X01" ? "A" : c < "X07" ? "C" : "B");
    add(general, "HH006", "P02", "D");
    add(JudgeDay{.ORDDAT = "20250311"}, "G2101", "X04", "B");  // another date
    const auto codes = [](const RIMEXRAYT& r) { return elements({&r.EXMCOD, &r.JUGCOD, &r.JUGTYP}); };

    RIMEXRAYT every;
    ASSERT_EQ(every.ListFindings("P0001", kJudgeDay, ""), 11);
    EXPECT_EQ(codes(every).mid(0, 5),
              QStringList({"HH006/P02/D", "G2101/X04/C", "G2101/X05/C", "G2101/X06/C", "G2101/X07/B"}));
    EXPECT_EQ(codes(every).last(), "G2101/X01/A");
    EXPECT_EQ(every.EXMKND.list().size(), 11);  // every field becomes a list

    RIMEXRAYT notice;
    ASSERT_EQ(notice.ListNotifiableFindings("P0001", kJudgeDay, "G2101"), 7);
    EXPECT_EQ(notice.JUGCOD.list(), QStringList({"X04", "X05", "X07", "X21", "X23", "X26", "X28"}));
    RIMEXRAYT certificate;
    ASSERT_EQ(certificate.ListRadiationReportFindings("P0001", kJudgeDay, "G2101"), 5);
    EXPECT_EQ(certificate.JUGCOD.list(), QStringList({"X04", "X05", "X06", "X07", "X24"}));

    // A normal film only: nothing to notify or certify.
    RIMEXRAYT().Delete({QVS_DAY(general)}, "G2101", "");
    add(general, "G2101", "X01", "A");
    RIMEXRAYT none;
    none.JUGCOD.setText("kept");
    EXPECT_EQ(none.ListNotifiableFindings("P0001", kJudgeDay, "G2101"), -1);
    EXPECT_EQ(none.ListRadiationReportFindings("P0001", kJudgeDay, "G2101"), -1);
    EXPECT_EQ(none.JUGCOD.text(), "kept");
    RIMEXRAYT item;
    ASSERT_EQ(item.ListFindings("P0001", kJudgeDay, "HH006"), 1);
    EXPECT_EQ(item.JUGNME[0], "name P02");
}

TEST_P(CodedFindings, FindingTextTakesTheSameFindingWhateverTheOrderOfWriting)
{
    code("XRA", "X01", "정상", {{"DTLTXT", "01 normal"}});
    code("XRA", "X04", "결핵", {{"DTLTXT", "04 tuberculosis"}});
    code("XRA", "X05", "기타", {{"DTLTXT", "05 other"}});
    code("EKG", "X09", "ECG", {{"DTLTXT", "ecg text"}});
    struct Case {
        const char* what;
        std::vector<std::pair<QString, QString>> findings;  // code, type, in the order written
        QString text;                                       // empty: no row
    };
    const std::vector<Case> cases = {
        {"one finding", {{"X01", "A"}}, "01 normal"},
        {"the higher type first", {{"X01", "A"}, {"X04", "C"}}, "04 tuberculosis"},
        {"written the other way round", {{"X04", "C"}, {"X01", "A"}}, "04 tuberculosis"},
        {"equal types: the lower code", {{"X05", "B"}, {"X04", "B"}}, "04 tuberculosis"},
        {"a code of another group is no finding text", {{"X09", "Z"}, {"X01", "A"}}, "01 normal"},
        {"only codes without their row", {{"X09", "A"}, {"X77", "B"}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec("QVSOCSD", "DELETE FROM IMEXRAYT");
        for (const auto& [jugcod, jugtyp] : c.findings)
            add(general, "G2101", jugcod, jugtyp);
        add(JudgeDay{.EXMSEQ = "2"}, "G2101", "X05", "D");  // another round on the same date
        RIMEXRAYT r;
        const int n = r.FindingText("P0001", kJudgeDay, "G2101", "1");
        EXPECT_EQ(n, c.text.isEmpty() ? -1 : 1);
        if (n > 0) {
            EXPECT_EQ(r.JUGCOD.text(), c.text);
        }
    }
}

QVS_BOTH_ENGINES(CodedFindings);
