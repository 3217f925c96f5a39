// The harmful-agent rows of finding lines: key read, the lists by the key parts
// given, the judgement names by agent, insert and the three widths of delete.
#include <functional>
#include "AgentFixture.h"
#include "platform/core/Settings.h"

// Holds three visits and a fill() that spreads seven agent rows over them, so that one data set
// can tell apart the lists, the name lookup and the widths of delete. The visits differ in
// examinee or in dates, which lets a test notice when a key part is dropped from a condition.
class AgentRows : public AgentRowTest {
protected:
    JudgeDay v1;                                                 // P0001, kJudgeDay
    JudgeDay later{.EXMDAT = "20250917", .ORDDAT = "20250918"};  // the examinee's next visit
    JudgeDay other{.PATNUM = "P0002"};

    // Lines J1 and J2 of v1, J1 of the later visit and of another examinee. "Dust"
    // is the name of two codes.
    void fill()
    {
        // Clears both tables first because the delete test calls fill() once per case, and the
        // same keys would otherwise clash.
        exec("QVSOCSD", "DELETE FROM IMJUDGNT");
        exec("QVSOCSD", "DELETE FROM IMJUDGMT");
        line(v1, "J1", {{"JUGNME", "Hearing"}});
        line(v1, "J2", {{"JUGNME", "Lungs"}});
        line(later, "J1", {{"JUGNME", "Hearing later"}});
        line(other, "J1", {{"JUGNME", "Other"}});
        // N1 sits on both J1 and J2, which gives the lists of distinct codes a duplicate to fold.
        // M1 is the one row of kind "2", so filters on the kind have something to separate.
        agent(v1, "J1", "1", "N1", "Noise");
        agent(v1, "J1", "1", "N3", "Dust");
        agent(v1, "J1", "2", "M1", "Rest");
        agent(v1, "J2", "1", "N1", "Noise");
        agent(v1, "J2", "1", "N2", "Dust");
        agent(later, "J1", "1", "N1", "Noise");
        agent(other, "J1", "1", "N1", "Noise");
    }
    // Returns the rows as slash-joined keys, such as "P0001/20250310/J1/1/N1". The default
    // condition is true for any row, so it lists the whole table.
    static QStringList keys(const QString& where = "1 = 1")
    {
        return rows("IMJUDGNT WHERE " + where, "PATNUM, EXMDAT, JUGCOD, NOXTYP, NOXCOD");
    }
};

TEST_P(AgentRows, KeyReadComparesEveryKeyPartAndInsertStamps)
{
    G_UserId = "JUDGE1";
    RIMJUDGNT().Insert(agentRow(v1, "J1", "1", "N1", "Noise"));
    RIMJUDGNT r;
    ASSERT_EQ(r.SelectByKey({QVS_DAY(v1)}, "J1", "1", "N1"), 1);
    EXPECT_EQ(r.row(), IMJUDGNTRow({.PATNUM = "P0001",
                                    .EXMDAT = kJudgeDay,
                                    .EXMSBK = "1",
                                    .EXMTYP = "1",
                                    .EXMKND = "01",
                                    .EXMSEQ = "1",
                                    .ORDDAT = kJudgeDay,
                                    .JUGCOD = "J1",
                                    .NOXTYP = "1",
                                    .NOXCOD = "N1",
                                    .NOXNME = "Noise"}));
    EXPECT_TRUE(r.EXAMYY.isNull());  // not read by the key read

    // A miss leaves the fields of the earlier read; an empty part is compared, not dropped.
    EXPECT_EQ(r.SelectByKey({QVS_DAY(v1)}, "J1", "2", "N1"), -1);
    // The empty kind matches nothing here, whereas the list methods drop an empty kind, line or
    // code from their conditions.
    EXPECT_EQ(r.SelectByKey({QVS_DAY(v1)}, "J1", "", "N1"), -1);
    EXPECT_EQ(r.SelectByKey({v1.PATNUM, v1.EXMDAT, v1.EXMSBK, v1.EXMTYP, v1.EXMKND, v1.EXMSEQ, ""}, "J1", "1", "N1"),
              -1);
    EXPECT_EQ(r.NOXNME.text(), "Noise");

    // The year and the stamps are read with plain SQL because the key read does not carry them. In
    // at() the column comes first and the row second.
    const db::ResultSet s = select("QVSOCSD", "SELECT EXAMYY, ENTDAT, ENTEID, EDTDAT, EDITID, EDITIP FROM IMJUDGNT");
    ASSERT_EQ(s.rows, 1);
    EXPECT_EQ(s.at(0, 0), "2025");
    EXPECT_TRUE(isStamp(s.at(1, 0)) && isStamp(s.at(3, 0)));
    EXPECT_EQ(s.at(2, 0), "JUDGE1");
    EXPECT_EQ(s.at(4, 0), "JUDGE1");
    EXPECT_EQ(s.at(5, 0), "10.1.2.3");
    // The key holds: the same code of the same kind cannot be attached twice.
    EXPECT_ANY_THROW(RIMJUDGNT().Insert(agentRow(v1, "J1", "1", "N1", "Noise again")));
}

TEST_P(AgentRows, ListsTakeTheKeyPartsGivenAndEachCodeOnce)
{
    fill();
    // Each list method fills its own set of columns, so a case brings both the call and a function
    // that shows the columns this list is expected to fill. An empty expectation means the call
    // must report -1.
    struct Case {
        const char* what;
        std::function<int(RIMJUDGNT&)> call;
        std::function<QStringList(const RIMJUDGNT&)> shown;
        QStringList expected;
    };
    // Each element opens with the name and the code, the list's order; rows equal in
    // both come in no set order.
    const auto full = [](const RIMJUDGNT& r) {
        return elements({&r.NOXNME, &r.NOXCOD, &r.EXMDAT, &r.JUGCOD, &r.NOXTYP, &r.EXAMYY});
    };
    const auto codes = [](const RIMJUDGNT& r) { return elements({&r.NOXNME, &r.NOXCOD, &r.NOXTYP}); };
    const auto pairs = [](const RIMJUDGNT& r) { return elements({&r.NOXNME, &r.NOXCOD}); };
    const JudgeDay& v = v1;
    const std::vector<Case> cases = {
        {"every row of the examinee, by name then code",
         [](RIMJUDGNT& r) {
             return r.ListFullRows({"P0001", "", "", "", "", "", ""}, "", "", "");
         },
         full,
         {"Dust/N2/20250310/J2/1/2025", "Dust/N3/20250310/J1/1/2025", "Noise/N1/20250310/J1/1/2025",
          "Noise/N1/20250310/J2/1/2025", "Noise/N1/20250917/J1/1/2025", "Rest/M1/20250310/J1/2/2025"}},
        {"one line",
         [&](RIMJUDGNT& r) { return r.ListFullRows({QVS_DAY(v)}, "J1", "", ""); },
         full,
         {"Dust/N3/20250310/J1/1/2025", "Noise/N1/20250310/J1/1/2025", "Rest/M1/20250310/J1/2/2025"}},
        {"one code of the examinee",
         [](RIMJUDGNT& r) {
             return r.ListFullRows({"P0001", "", "", "", "", "", ""}, "", "", "N1");
         },
         full,
         {"Noise/N1/20250310/J1/1/2025", "Noise/N1/20250310/J2/1/2025", "Noise/N1/20250917/J1/1/2025"}},
        {"agents of the day: a code on two lines comes once",
         [&](RIMJUDGNT& r) { return r.ListNoxCodes({QVS_DAY(v)}, "", "1", ""); },
         codes,
         {"Dust/N2/1", "Dust/N3/1", "Noise/N1/1"}},
        {"measures of a line",
         [&](RIMJUDGNT& r) { return r.ListNoxCodes({QVS_DAY(v)}, "J1", "2", ""); },
         codes,
         {"Rest/M1/2"}},
        {"every code of the examinee",
         [](RIMJUDGNT& r) {
             return r.ListNoxCodes({"P0001", "", "", "", "", "", ""}, "", "", "");
         },
         codes,
         {"Dust/N2/1", "Dust/N3/1", "Noise/N1/1", "Rest/M1/2"}},
        {"codes of the visit, any line and kind",
         [&](RIMJUDGNT& r) { return r.ListNoxByJudgement({QVS_DAY(v)}, "", ""); },
         pairs,
         {"Dust/N2", "Dust/N3", "Noise/N1", "Rest/M1"}},
        {"codes of the visit on another date: none",
         [&](RIMJUDGNT& r) {
             return r.ListNoxByJudgement({v.PATNUM, v.EXMDAT, v.EXMSBK, v.EXMTYP, v.EXMKND, v.EXMSEQ, "20250311"}, "",
                                         "");
         },
         pairs,
         {}},
        {"agents of one line",
         [&](RIMJUDGNT& r) { return r.ListNoxByJudgement({QVS_DAY(v)}, "J2", "1"); },
         pairs,
         {"Dust/N2", "Noise/N1"}},
        {"the visit key is never optional",
         [](RIMJUDGNT& r) {
             return r.ListNoxByJudgement({"P0001", "", "", "", "", "", ""}, "", "");
         },
         pairs,
         {}},
    };
    // Keeps the first two slash-separated parts, so "Dust/N2/20250310/J2/1/2025" becomes
    // "Dust/N2", the part of an element whose order is fixed.
    const auto order = [](const QStringList& l) {
        QStringList out;
        for (const QString& e : l)
            out << e.section('/', 0, 1);
        return out;
    };
    const auto sorted = [](QStringList l) {
        l.sort();
        return l;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RIMJUDGNT r;
        // A marker that must survive when a list finds nothing, which shows that an empty result
        // leaves the fields alone.
        r.NOXCOD.setText("kept");
        const int n = c.call(r);
        if (c.expected.isEmpty()) {
            EXPECT_EQ(n, -1);
            EXPECT_EQ(r.NOXCOD.text(), "kept");
            continue;
        }
        EXPECT_EQ(n, c.expected.size());
        const QStringList shown = c.shown(r);
        // Checks the order by name and code without depending on how ties fall. The sorted
        // comparison after it then checks the full contents, so three N1 rows may come in any
        // order but none may be missing or wrong.
        EXPECT_EQ(order(shown), order(c.expected));
        EXPECT_EQ(sorted(shown), sorted(c.expected));
    }
}

TEST_P(AgentRows, JudgementNamesOfTheLinesThatCarryACode)
{
    fill();
    // Turns the negative result for no match into an empty list and sorts the names, so the
    // expectations below do not depend on the order of the rows.
    const auto names = [&](const QString& noxcod, const QString& noxtyp) {
        RIMJUDGNT r;
        if (r.ListJudgeNamesByNox({QVS_DAY(v1)}, noxcod, noxtyp) < 0)
            return QStringList();
        QStringList out = r.JUGNME.list();
        out.sort();
        return out;
    };
    // The later visit carries N1 too, but its name, "Hearing later", must not appear, because the
    // visit key is compared.
    EXPECT_EQ(names("N1", "1"), QStringList({"Hearing", "Lungs"}));
    EXPECT_EQ(names("N2", "1"), QStringList({"Lungs"}));
    // J1 has two codes of kind "1", N1 and N3, yet its name comes once.
    EXPECT_EQ(names("", "1"), QStringList({"Hearing", "Lungs"}));  // any code of the kind
    EXPECT_EQ(names("", "2"), QStringList({"Hearing"}));
    // N1 is stored under kind "1" alone, so code and kind have to match on the same row.
    EXPECT_EQ(names("N1", "2"), QStringList());
    EXPECT_EQ(names("", ""), QStringList());  // the kind is always compared
}

TEST_P(AgentRows, DeleteReachesTheWidthItIsGivenAndNoOtherVisit)
{
    struct Case {
        const char* what;
        QString orddat, jugcod, noxtyp, noxcod;
        QStringList left;  // of v1 and the later visit
    };
    const QString d = kJudgeDay;
    // The width follows from what is filled in: the day alone, the day and a line, or the full
    // key. An empty date widens the delete to the whole visit, while a date without rows removes
    // nothing.
    const std::vector<Case> cases = {
        {"the day's rows (automatic judgement)", d, "", "", "", {}},
        {"one line's rows", d, "J1", "", "", {"P0001/20250310/J2/1/N1", "P0001/20250310/J2/1/N2"}},
        {"one row",
         d,
         "J1",
         "1",
         "N3",
         {"P0001/20250310/J1/1/N1", "P0001/20250310/J1/2/M1", "P0001/20250310/J2/1/N1", "P0001/20250310/J2/1/N2"}},
        {"every row of the visit", "", "", "", "", {}},
        {"another date of the visit: nothing",
         "20250311",
         "",
         "",
         "",
         {"P0001/20250310/J1/1/N1", "P0001/20250310/J1/1/N3", "P0001/20250310/J1/2/M1", "P0001/20250310/J2/1/N1",
          "P0001/20250310/J2/1/N2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill();
        // Delete returns 0 in every case, including the one that removes nothing, so the result
        // does not tell a caller whether rows went.
        EXPECT_EQ(RIMJUDGNT().Delete({v1.PATNUM, v1.EXMDAT, v1.EXMSBK, v1.EXMTYP, v1.EXMKND, v1.EXMSEQ, c.orddat},
                                     c.jugcod, c.noxtyp, c.noxcod),
                  0);
        EXPECT_EQ(keys("PATNUM = 'P0001' AND EXMDAT = '20250310'"), c.left);
        // These two rows lie outside v1 and must survive each width: one has the same examinee on
        // later dates, the other the same dates for another examinee.
        EXPECT_EQ(keys("PATNUM = 'P0002' OR EXMDAT = '20250917'"),
                  QStringList({"P0001/20250917/J1/1/N1", "P0002/20250310/J1/1/N1"}));
    }
    // An empty visit key part matches nothing.
    fill();
    RIMJUDGNT().Delete({"P0001", "", "", "", "", "", ""}, "", "", "");
    // The full set from fill() is seven rows: five of v1 and one for each of the other two visits.
    // Without this rule, a call with just the examinee number would remove six of them.
    EXPECT_EQ(count("QVSOCSD", "IMJUDGNT"), 7);
}

TEST_P(AgentRows, WritersAndTheFullListFollowThePlace)
{
    G_DbName = "QVSOCS";  // a workstation database: "DN" is the field database
    RIMJUDGNT().Insert(agentRow(v1, "J1", "1", "N1"), "DN");
    RIMJUDGNT().Insert(agentRow(v1, "J1", "1", "N2"), "DO");  // "DO" is not honoured: the database named
    // N2, inserted with "DO", is the sole row seen here, while N1 went to the field database and
    // is checked next.
    EXPECT_EQ(keys(), QStringList({"P0001/20250310/J1/1/N2"}));
    EXPECT_EQ(rows("IMJUDGNT", "NOXCOD", "QVSOCSC"), QStringList({"N1"}));
    RIMJUDGNT field;
    ASSERT_EQ(field.ListFullRows({"P0001", "", "", "", "", "", ""}, "", "", "", "DN"), 1);
    EXPECT_EQ(field.NOXCOD[0], "N1");
    // The same query with the other place finds N2, so the two reads together show that the full
    // list follows its place argument.
    RIMJUDGNT inHouse;
    ASSERT_EQ(inHouse.ListFullRows({"P0001", "", "", "", "", "", ""}, "", "", "", "DO"), 1);
    EXPECT_EQ(inHouse.NOXCOD[0], "N2");
    RIMJUDGNT().Delete({QVS_DAY(v1)}, "", "", "", "DN");
    EXPECT_EQ(count("QVSOCSC", "IMJUDGNT"), 0);
    // The "DN" delete named the whole day of v1, yet N2 of that day remains in the other database.
    EXPECT_EQ(count("QVSOCSD", "IMJUDGNT"), 1);
}

QVS_BOTH_ENGINES(AgentRows);
