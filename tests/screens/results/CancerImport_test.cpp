// The cancer entry's laboratory import against a scripted hospital system:
// results mapped into the item rows, texts, specimens, the panel's verdict and the
// taken flag; missing orders, M errors and too wide values leave their item alone.
#include "app/link/FakeHospitalLink.h"
#include "platform/core/Settings.h"
#include "screens/results/CancerImport.h"
#include "support/DbFixture.h"

#include <QHash>

namespace {

// Serves as examination day and order day of each item and of the listed visit, so the keys on
// both sides match.
const QString kImpDay = QStringLiteral("20250303");

}  // namespace

// Each item has two halves: rows in the database, and a scripted answer in queue and results. The
// backend installed in SetUp reads those maps at call time, so a test may fill them after the
// setup.
class CancerImport : public DbTest {
protected:
    QStringList tables() const override { return {"IMEXAMMT", "QVSITEMT", "IMOITEMT", "IMEXRAYT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        // Leaves fake null when the fixture is not ready. The tests make the same check before
        // they use it.
        if (!ready())
            return;
        resetTestSettings();
        // The import asks the hospital system only when the site and database names fit. Both are
        // set before each test, so a test that changes G_DbName does not affect the next one.
        G_SiteCode = "vemar";
        G_DbName = "QVSOCSD";
        fake = his::FakeHospitalLink::install([this](const QString& code, const QStringList& p) {
            his::Backend::Reply r;
            // A failure is keyed by the call's code and its fifth parameter, the order number, so
            // a single item's read can fail while the others succeed.
            if (failing.contains(code + u'/' + p.value(4))) {
                r.error = 1;
                r.errorName = "<UNDEFINED>";
                return r;
            }
            // Calls are matched by their exact text, so a changed command in the import gets an
            // empty reply here. An order number absent from queue also gives an empty string,
            // which is how a missing order looks.
            if (code == QLatin1String("S VALUE=$G(^OSBQUEUE(P0,P1,P2,P3,P4))"))
                r.value = queue.value(p.value(4));
            else if (code == QLatin1String("S VALUE=$P(P0,\"|\",P1)") && p.value(1) == "21")
                r.value = results.value(p.value(0));
            else if (code == QLatin1String("S VALUE=$$SETF^vBSBBACK(P0,P1,P2,P3,P4)"))
                r.value = "taken " + p.value(4);
            return r;
        });
    }
    void TearDown() override
    {
        // The installed lambda holds a pointer to this fixture, so it has to be taken out before
        // the fixture is destroyed.
        his::InstallBackend(nullptr);
        G_SiteCode.clear();
        DbTest::TearDown();
    }
    // An item of the visit with its hospital code; the queue holds its order with
    // `result` unless `state` is null.
    void item(const QString& ordnum, const QString& code, const QString& rsltyp, const char* state,
              const QString& result = {}, const char* exmtyp = "B")
    {
        // PROTYP "A" and RESLT1 "old" are marks: an item that still shows them was not touched by
        // the import.
        put("IMEXAMMT", {{"PATNUM", "P1"}, {"EXMDAT", kImpDay}, {"EXMSBK", "1"}, {"EXMTYP", exmtyp},
                         {"EXMKND", "04"}, {"EXMSEQ", "1"}, {"ORDDAT", kImpDay}, {"ORDNUM", ordnum}, {"EXMCOD", code},
                         {"PROTYP", "A"}, {"RESLT1", "old"}, {"RSLTYP", rsltyp}, {"USETYP", "Y"}, {"EXAMYY", "2025"}});
        put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", code}, {"EXMNMK", QStringLiteral("검사") + code},
                         {"SLIPCD", "L10"}, {"RSLTYP", rsltyp}, {"USETYP", "Y"}});
        put("IMOITEMT", {{"HOSCOD", "H01"}, {"EXMCOD", code}, {"SOUCOD", "H" + code}, {"SOUNME", "병원"}});
        // A null state leaves the item without an order. An empty state is different: the order
        // exists and only its progress is blank.
        if (!state)
            return;
        // Positions count from 0: the state is at 11, the specimen number at 13, and its date and
        // time at 15 and 16. The whole joined record is also the key of results, and the order
        // number inside it keeps two items from sharing one.
        QStringList f(26);
        f[11] = QString::fromUtf8(state);
        f[13] = "S" + ordnum;
        f[15] = "20250304";
        f[16] = "0910";
        const QString record = f.join(u'|') + u'|' + ordnum;
        queue[ordnum] = record;
        results[record] = result;
    }
    // The second entry has a blank key. It must be passed over without adding to the item count or
    // the skipped list.
    static std::vector<canimp::ListedVisit> visits(const char* exmtyp = "B")
    {
        return {{{"P1", kImpDay, "1", exmtyp, "04", "1", kImpDay}, "2025-03-03", QStringLiteral("김암검")},
                {{"", "", "", "", "", "", ""}, "", ""}};
    }
    // Tells three situations apart: a stored value, a NULL read as an empty string, and no row at
    // all, which gives "(none)".
    static QString cell(const QString& code, const char* col)
    {
        const db::ResultSet r = select("QVSOCSD", QStringLiteral("SELECT COALESCE(%1, '') FROM IMEXAMMT WHERE EXMCOD = :C")
                                                      .arg(QLatin1String(col)),
                                       {{"C", db::Value::fromText(code)}});
        return r.rows > 0 ? r.at(0, 0) : QStringLiteral("(none)");
    }

    his::FakeHospitalLink* fake = nullptr;
    QHash<QString, QString> queue, results;
    QStringList failing;
};

TEST_P(CancerImport, ResultsAreMappedStoredAndFlaggedAsTaken)
{
    if (!ready())
        GTEST_SKIP();
    struct Case {
        const char *code, *type, *state, *received, *RESLT1, *RESLT2, *RESLT3;
    };
    // The code and type decide where a result goes. "pOs" becomes "+" whatever its case, but for
    // B4120A a positive is stored as a word. Type T leaves RESLT1 alone and fills RESLT2 and
    // RESLT3, and CY1001SP puts the verdict in RESLT2 and keeps the full text in RESLT3.
    const std::vector<Case> cases = {
        {"C1", "N", "E", "pOs", "+", "", ""},
        {"C2", "N", "E", "Neg", "-", "", ""},
        {"B4120A", "N", "E", "Positive", "양성", "", ""},
        {"C3", "N", "R", "12.5", "12.5", "", ""},  // not ready: stored, no taken flag
        {"T1", "T", "E", "둘째 줄\r\n소견", "old", "둘째 줄\r\n소견", "둘째 줄\r\n소견"},
        {"CY1001SP", "T", "E", "smear NEGATIVE for malignancy", "old", "음성", "smear NEGATIVE for malignancy"},
        {"C4", "N", "", "", "old", "", ""},  // empty result: progress only
    };
    int ordnum = 1;
    for (const Case& c : cases)
        item(QString::number(ordnum++), c.code, c.type, c.state, QString::fromUtf8(c.received));
    QStringList shown;
    // The second round checks that importing again gives the same rows and does not treat finished
    // items differently.
    for (int round = 0; round < 2; ++round) {
        const canimp::Outcome out = canimp::ImportResults(visits(), {}, [&](int, const QString& t) { shown << t; });
        EXPECT_EQ(out.items, int(cases.size()));
        EXPECT_TRUE(out.skipped.isEmpty());
    }
    ordnum = 1;
    for (const Case& c : cases) {
        const QString code = QString::fromLatin1(c.code), own = QString::number(ordnum++);
        EXPECT_EQ(cell(code, "PROTYP"), c.state) << c.code;
        EXPECT_EQ(cell(code, "RESLT1"), QString::fromUtf8(c.RESLT1)) << c.code;
        EXPECT_EQ(cell(code, "RESLT2"), QString::fromUtf8(c.RESLT2)) << c.code;
        EXPECT_EQ(cell(code, "RESLT3"), QString::fromUtf8(c.RESLT3)) << c.code;
        // The taken flag needs both state E and a result that is not empty, so C3 with state R and
        // C4 with no text must have an empty REMARK.
        const bool taken = QByteArray(c.state) == "E" && *c.received;
        EXPECT_EQ(cell(code, "REMARK"), taken ? "taken " + own : QString()) << c.code;
        EXPECT_EQ(cell(code, "SPCNO1"), "") << c.code;  // not a form "A" visit
    }
    // Five of the seven cases qualify for the flag, and both rounds send it, giving ten calls.
    EXPECT_EQ(fake->callsOf("S VALUE=$$SETF^vBSBBACK(P0,P1,P2,P3,P4)").size(), 2u * 5u);
    // The negative smear's finding row once, whatever the number of imports.
    EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMEXRAYT WHERE EXMCOD = 'CY1001SP' AND JUGCOD = 'B' AND JUGNME = '음성'").value(0), "1");
    // The message counts listed visits, the blank one included, and then gives the position of the
    // current one. B4120A comes first because items go by code, although it was stored third.
    EXPECT_EQ(shown.value(0), QStringLiteral("2 ==> 1 : 김암검 B4120A 검사B4120A 자료가 처리되었습니다."));
    // The order read with the visit's date twice and the default specimen type; items by code.
    EXPECT_EQ(fake->calls.front().params.mid(0, 5), (QStringList{"P1", kImpDay, kImpDay, "1", "3"}));
}

TEST_P(CancerImport, FormAVisitsKeepTheSpecimenAndThePanelIsJudgedFromItsSubItems)
{
    if (!ready())
        GTEST_SKIP();
    struct Case {
        const char *first, *second, *third, *verdict;
    };
    // The panel's own received text "panel" is replaced by a verdict. A second value of 0.85 makes
    // the first set positive, while in the other set neither 0.80 nor the malformed "0.7x" does.
    for (const Case& c : std::vector<Case>{{"0.12", "0.85", "0.30", "양성"}, {"0.80", "0.12", "0.7x", "음성"}}) {
        // Both passes insert the same keys, so the item tables are emptied first.
        exec("QVSOCSD", "DELETE FROM IMEXAMMT", {});
        exec("QVSOCSD", "DELETE FROM QVSITEMT", {});
        exec("QVSOCSD", "DELETE FROM IMOITEMT", {});
        item("1", "L454580", "N", "E", "panel", "A");
        item("2", "L45458001", "N", "E", c.first, "A");
        item("3", "L45458002", "N", "E", c.second, "A");
        item("4", "L45458003", "N", "E", c.third, "A");
        canimp::ImportResults(visits("A"), {});
        EXPECT_EQ(cell("L454580", "RESLT1"), QString::fromUtf8(c.verdict)) << c.second;
        EXPECT_EQ(cell("L45458002", "RESLT1"), c.second);
        // The specimen comes from the item's own order, number 3, and SPCDAT joins the record's
        // date and time with a blank.
        EXPECT_EQ(cell("L45458002", "SPCNO1"), "S3");
        EXPECT_EQ(cell("L45458002", "SPCDAT"), "20250304 0910");
    }
}

TEST_P(CancerImport, MissingOrdersErrorsAndTooWideValuesLeaveTheirItemAsItWas)
{
    if (!ready())
        GTEST_SKIP();
    item("1", "C1", "N", nullptr);                        // the queue does not hold it
    item("2", "C2", "N", "E", QString(101, u'9'));        // wider than RESLT1
    item("3", "C3", "N", "E", "7");                       // its read fails: OK skips it
    item("4", "C4", "N", "E", "8");
    // The "/3" is the order number, so just the read of C3 fails.
    failing << "S VALUE=$G(^OSBQUEUE(P0,P1,P2,P3,P4))/3";
    QStringList asked;
    // Returning true means going on after the error, which is why C4 is still imported.
    canimp::Outcome out = canimp::ImportResults(visits(), [&](const QString& m) {
        asked << m;
        return true;
    });
    for (const char* code : {"C1", "C2", "C3"}) {
        EXPECT_EQ(cell(code, "PROTYP"), "A") << code;
        EXPECT_EQ(cell(code, "RESLT1"), "old") << code;
    }
    EXPECT_EQ(cell("C4", "RESLT1"), "8");
    EXPECT_EQ(out.items, 1);
    // The value that is too wide is the one problem listed. The missing order is passed over
    // silently, and the failed read was already put to the user through the callback.
    ASSERT_EQ(out.skipped.size(), 1);
    EXPECT_TRUE(out.skipped[0].startsWith(QStringLiteral("김암검 C2 검사C2: "))) << out.skipped[0].toStdString();
    EXPECT_EQ(asked, QStringList{his::ErrorMessage("<UNDEFINED>")});
    EXPECT_FALSE(out.stopped);

    // Cancel stops the import: the items after the failed one keep their rows.
    exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT1 = 'old'", {});
    // The failure at C3 comes before C4 in code order, so the stop is proved by C4 keeping the
    // "old" it was just reset to.
    out = canimp::ImportResults(visits(), [](const QString&) { return false; });
    EXPECT_TRUE(out.stopped);
    EXPECT_EQ(cell("C4", "RESLT1"), "old");
}

TEST_P(CancerImport, NothingIsAskedAwayFromTheLinkedSite)
{
    if (!ready())
        GTEST_SKIP();
    item("1", "C1", "N", "E", "5");
    // Just the database name differs from the setup. The item has a finished order, so an import
    // that ignored the name would store its 5.
    G_DbName = "QVSOCSC";
    const canimp::Outcome out = canimp::ImportResults(visits(), {});
    EXPECT_EQ(out.items, 0);
    EXPECT_TRUE(fake->calls.empty());
    EXPECT_EQ(cell("C1", "RESLT1"), "old");
}

QVS_BOTH_ENGINES(CancerImport);
