// The examinee sections of one visit of the transmission file: the five kinds in
// order from the visit's own window, a chosen corporation code in place of the
// result, the amounts and claim section only for a subsidised workplace, and
// the claim stamps of visits without a claim number.
#include "TransmissionFixture.h"
#include "records/claims/IIMEXAMIT.h"
#include "records/clinical/RIMPOLL1T.h"
#include "screens/claims/TransmissionRules.h"
#include "screens/claims/TransmissionVisit.h"

#include "platform/core/Config.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace claimtest;

// Adds to the inherited fixture three examination items, results for P02 and one chosen code, plus
// helpers that reduce the generated text to short lists. The tests compare those lists rather than
// whole files. Rows a test stores or updates itself come on top of this data.
class TransmissionVisitSections : public TransmissionTest {
protected:
    void SetUp() override
    {
        TransmissionTest::SetUp();
        // The check is needed although the base SetUp has already run: a return inside the base
        // leaves only the base, so without it the rows below would be stored on a fixture that is
        // not ready.
        if (!ready())
            return;
        twoWorkplaces();
        // The insurer code is "I" before the item code, so R01 must appear in the file as IR01.
        // R07 is the one item given an INSCD2 here, and the first test expects a different amount
        // and gubun for it than for the other two.
        for (const auto& [exmcod, inscd2] : {std::pair{"R01", ""}, std::pair{"R07", "GRP"}, std::pair{"HA001", ""}})
            store(rowOf<QVSITEMTRow>({{"EXAMYY", "2025"}, {"EXMCOD", exmcod}, {"EXMNMK", exmcod}, {"NATAMT", "100"},
                                      {"INSCOD", QString("I") + exmcod}, {"RSLTYP", "D"}, {"INSCD2", inscd2}}));
        // HA001 is stored last but expected first in the sections, so the test also shows that the
        // order of insertion does not decide the order in the file.
        examItem("P02", "1", "R01", "01", {{"RESLT1", "7.5"}});
        examItem("P02", "1", "R07", "02", {{"RESLT1", "12"}});
        examItem("P02", "1", "HA001", "01", {{"RESLT1", "3"}});
        // The key columns must agree with the visit P02 was examined under, or the chosen code
        // would not belong to its R07 result. JUGNME then stands in the file where "12" would have
        // stood, and JUGTYP "2" becomes its grade.
        store(rowOf<IMEXAMITRow>({{"PATNUM", "P02"}, {"ORDDAT", kDay}, {"EXMCOD", "R07"}, {"JUGCOD", "K2"},
                                  {"JUGTYP", "2"}, {"JUGNME", "경계"}, {"EXMDAT", kDay}, {"EXMSBK", "1"},
                                  {"EXMTYP", "1"}, {"EXMKND", "01"}, {"EXMSEQ", "1"}}));
    }
    // Builds by hand what the visit listing would otherwise supply, so VisitSections can be called
    // for one visit alone. The defaults describe an examinee of a subsidised workplace; tests
    // overwrite the fields that differ for theirs.
    static trx::ListedVisit listed(const QString& patnum, const QString& custcd, const QString& orddt2 = {})
    {
        trx::ListedVisit v;
        v.first = VisitDay(patnum, kDay, "1", "1", "01", "1", kDay);
        v.ORDDT2 = orddt2;
        v.RESNUM = "8001011234567";
        v.PATNME = "김일";
        v.careCode = "H0001";
        // Eleven characters: M001 and seven spaces, the same width the collected file shows for
        // PER_SANJE_NUM.
        v.MANANO = "M001       ";
        v.OPENNO = "O1         ";
        v.CUSTNO = "01";
        v.CUSTCD = custcd;
        v.EXAMYY = "2025";
        v.subsidised = true;
        return v;
    }
    static QStringList kinds(const QString& s)
    {
        QStringList out;
        // The raw string needs its own delimiter x because the pattern itself contains a closing
        // parenthesis followed by a quote, which would end a plain raw string early.
        for (const auto& m : QRegularExpression(R"x(ID="(\w+)")x").globalMatch(s))
            out << m.captured(1);
        return out;
    }
    // The texts of every element `name`, in order.
    static QStringList texts(const QString& s, const QString& name)
    {
        QStringList out;
        // The lazy match stops at the nearest closing tag, so neighbouring elements of one name
        // stay separate. The ">" right after the name keeps RES_RESULT from matching
        // RES_RESULT_PAN. An element with no text still adds an entry, which tells it apart from a
        // missing one.
        const QRegularExpression re("<" + name + ">(.*?)</" + name + ">");
        for (const auto& m : re.globalMatch(s))
            out << m.captured(1);
        return out;
    }
    static QStringList stamped(const QList<trx::ClaimStamp>& claims)
    {
        QStringList out;
        // Patient number and sequence run together: "P021=20260105/3200" is P02, sequence 1,
        // stamped on 20260105 with 3200.
        for (const trx::ClaimStamp& c : claims)
            out << c.key.PATNUM + c.key.EXMSEQ + "=" + c.NRQDAT + "/" + c.NRQAMT;
        return out;
    }
};

TEST_P(TransmissionVisitSections, SectionsOfEachKindInOrderWithTheChosenCodeAndTheClaimStamps)
{
    QList<trx::ClaimStamp> claims;
    // The sections come back as the return value while the stamps are appended to claims, so a
    // caller can pass one list through several visits and gather them all.
    const QString s = trx::VisitSections(listed("P02", "C002"), trx::RunLookups::read("2025"), "20260105", claims);
    EXPECT_EQ(kinds(s), QStringList({"PER", "RES", "RES", "RES", "REQ"})) << qPrintable(s);
    EXPECT_EQ(texts(s, "RES_GUMSA_CODE"), QStringList({"IHA001", "IR01", "IR07"}));
    // The chosen code's name and grade in place of the result; "HA001" always normal.
    EXPECT_EQ(texts(s, "RES_RESULT").replaceInStrings(QRegularExpression(" +$"), ""),
              QStringList({"3", "7.5", "경계"}));
    // In the order of the codes above: HA001 gets 1, and the last 2 is the JUGTYP of R07's chosen
    // code.
    EXPECT_EQ(texts(s, "RES_RESULT_PAN"), QStringList({"1", "2", "2"}));
    EXPECT_EQ(texts(s, "RES_ILBAN_GUBUN"), QStringList({"3", "3", "1"}));
    // Both items priced at NATAMT 100 without an INSCD2 carry that price; R07 has the same price
    // stored but must come out as 0.
    EXPECT_EQ(texts(s, "RES_SUGA"), QStringList({"100", "100", "0"}));
    EXPECT_EQ(texts(s, "REQ_GUMJIN_DATE2"), QStringList({""}));
    EXPECT_EQ(texts(s, "PER_SSN"), QStringList({"8001011234567"}));
    // P02 holds no claim number, so its one round is stamped with the date passed in above.
    EXPECT_EQ(stamped(claims), QStringList({"P021=20260105/3200"}));
}

// The cases run in order on one database, and what an earlier case updates is still in force for
// the later ones.
TEST_P(TransmissionVisitSections, TheClaimSectionAndStampsOnlyWhereTheySayAndTheSecondRoundInTheWindow)
{
    const struct {
        const char* what;
        const char* patnum;
        const char* custcd;
        QString orddt2;
        const char* sql;  // run before
        bool subsidised;
        // For suga, an empty list means there is no result section at all, while a list of three
        // entries means three sections that each still hold the element. The two must not be
        // confused when a case is added.
        QStringList kinds, suga, secondDate, stamps;
    } cases[] = {
        {"a claimed visit with both rounds", "P01", "C001", kSecond, "", true,
         {"PER", "REQ"}, {}, {kSecond}, {}},
        {"no claim number yet: both rounds stamped", "P01", "C001", kSecond,
         "UPDATE IMRESVMT SET NRQNUM = NULL", true,
         {"PER", "REQ"}, {}, {kSecond}, {"P011=20260105/5000", "P012=20260105/3000"}},
        {"a workplace without subsidy", "P02", "C002", "", "UPDATE IMRESVMT SET NATITP = 'N'", false,
         {"PER", "RES", "RES", "RES"}, {"", "", ""}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (*c.sql)
            exec("QVSOCSD", c.sql);
        trx::ListedVisit v = listed(c.patnum, c.custcd, c.orddt2);
        // The flag is set on the visit as well as NATITP in the table, because listed() fills it
        // with true whatever the database holds.
        v.subsidised = c.subsidised;
        // A new list per case; VisitSections appends, so a shared one would carry the two stamps
        // of the second case into the third.
        QList<trx::ClaimStamp> claims;
        const QString s = trx::VisitSections(v, trx::RunLookups::read("2025"), "20260105", claims);
        EXPECT_EQ(kinds(s), c.kinds);
        EXPECT_EQ(texts(s, "RES_SUGA"), c.suga);
        EXPECT_EQ(texts(s, "REQ_GUMJIN_DATE2"), c.secondDate);
        // In the third case no claim number is left in the table, so the absence of stamps there
        // comes from the missing subsidy and not from a number already held.
        EXPECT_EQ(stamped(claims), c.stamps);
    }
}

// A plain TEST, since the text is built from its arguments alone and needs no fixture or database.
TEST(TransmissionProgressText, NamesTheRowTheWorkplaceAndTheExaminee)
{
    // The second name holds "%5", which must survive as ordinary text instead of being taken for a
    // QString::arg place marker. The last case has no examination date, and the date then drops
    // out of the sentence altogether.
    const struct {
        const char* custnm;
        const char* orddat;
        const char* text;
    } cases[] = {
        {"가나상사", "20250310", "3 ==> 2 C001 가나상사 7 김일(P01) 님의2025-03-10 자료가 처리 되었습니다."},
        {"A&B %5", "20250310", "3 ==> 2 C001 A&ampB %5 7 김일(P01) 님의2025-03-10 자료가 처리 되었습니다."},
        {"가나", "", "3 ==> 2 C001 가나 7 김일(P01) 님의 자료가 처리 되었습니다."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trx::VisitProgressText(3, 2, "C001", c.custnm, 7, "김일", "P01", c.orddat), c.text);
}

// Follows a run through both stages: CollectWorkplaces fills the lines, visits and claims of the
// run, then RunInsurerFile writes them to disk and records the file name on the visits.
TEST_P(TransmissionVisitSections, MarkedWorkplacesGiveOneLineEachAndTheRunStampsTheirListedVisits)
{
    QTemporaryDir folder;
    // Sends the written file into a folder that is deleted when the test ends. The setting is not
    // tied to this object, so the last statement of the test clears it again.
    qvs::Config::setValue("DataFolder", folder.path());
    exec("QVSOCSD", "UPDATE IMCUSTMT SET NATITP = 'Y'");
    // A row of the workplace grid, addressed by position; index 24 is used, so the list needs 25
    // entries. "M-001" is written with its hyphen on purpose: the file must show M001 padded to
    // eleven characters.
    const auto cells = [](const QString& name) {
        QStringList c(25);
        c[0] = "1";
        c[1] = "2025";
        c[2] = "H0001";
        c[3] = "M-001";
        c[4] = "O1";
        c[5] = "1";
        c[9] = name;
        c[24] = "1";
        return c;
    };
    trx::InsurerFileRun run;
    run.today = "20260105";
    run.careCode = "H0001";
    run.year = "2025";
    run.subsidised = true;
    run.reuseStored = false;
    QStringList reported;
    // C009 has no visits, and shows that a marked workplace is still given a line of its own.
    trx::CollectWorkplaces(
        run, {{cells("가나상사"), "C001"}, {cells("빈사업장"), "C009"}},
        {.ORDDAT = kFrom, .ORDDT2 = kTo, .PATNUM = "", .EXMSBK = "1", .EXMTYP = "1", .EXMKND = "01"},
        [&](int row, int visit, const QString& patnme, const QString& patnum, const QString& orddat) {
            reported << QString("%1/%2/%3/%4/%5").arg(row).arg(visit).arg(patnme, patnum, orddat);
        });
    // Rows and visits are reported counting from 1. P01 has two rounds but is reported once, and
    // C009 causes no report.
    EXPECT_EQ(reported, QStringList({"1/1/김일/P01/" + kDay}));
    // An ASSERT, because the lines are indexed right below and a short list would be read past its
    // end.
    ASSERT_EQ(run.workplaceLines.size(), 2);
    EXPECT_TRUE(run.workplaceLines[0].startsWith(trx::WorkplaceSection(cells("가나상사"))));
    EXPECT_EQ(kinds(run.workplaceLines[0]), QStringList({"PER", "REQ"}));
    EXPECT_EQ(texts(run.workplaceLines[0], "PER_SANJE_NUM"), QStringList({"M001       "}));
    EXPECT_EQ(texts(run.workplaceLines[0], "REQ_GUMJIN_DATE2"), QStringList({kSecond}));
    EXPECT_EQ(run.workplaceLines[1], trx::WorkplaceSection(cells("빈사업장")));
    ASSERT_EQ(run.visits.size(), 1);
    EXPECT_EQ(run.visits[0].PATNUM, "P01");
    EXPECT_TRUE(run.claims.isEmpty());  // P01 holds a claim number

    const trx::InsurerFileDone done = trx::RunInsurerFile(run);
    ASSERT_TRUE(done.written);
    // The name is made up of the care code and the run date without its century: 20260105 gives
    // 260105.
    EXPECT_EQ(done.fileName, "H0001_5H1_260105_01.txt");
    QFile f(done.path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().count("\r\n"), 5);  // declaration, opening, two workplaces, closing
    // Just the listed first round of P01 receives the new name; its second round stays unstamped
    // and P02 keeps the F1 it had. COALESCE is needed because joining a NULL name would make the
    // whole row NULL.
    EXPECT_EQ(column("QVSOCSD", "SELECT PATNUM || EXMSEQ || '=' || COALESCE(NFILNM, '') FROM IMRESVMT"
                                " ORDER BY PATNUM, EXMSEQ"),
              QStringList({"P011=" + done.fileName, "P012=", "P021=F1", "P031="}));
    qvs::Config::setValue("DataFolder", {});
}

// Compares two routes to the same text: the collector's handling of a whole workplace, and
// VisitSections called visit by visit without a set handed in.
TEST_P(TransmissionVisitSections, AWorkplacesSetsReadOnceGiveEachVisitTheSectionsOfItsOwnWindow)
{
    exec("QVSOCSD", "UPDATE IMCUSTMT SET NATITP = 'Y'");
    // Without claim numbers the visits yield stamps, so the comparison of stamps at the end has
    // something to compare.
    exec("QVSOCSD", "UPDATE IMRESVMT SET NRQNUM = NULL");
    // A second examinee of C001 with results, a chosen code, a finding and answers.
    person("P04", "7001011234567", "최사");
    visit("P04", "C001");
    examItem("P04", "1", "R01", "01", {{"RESLT1", "8"}});
    examItem("P04", "1", "R07", "01", {{"RESLT1", "3"}});
    examItem("P01", "1", "R01", "01", {{"RESLT1", "9"}});
    store(rowOf<IMEXAMITRow>({{"PATNUM", "P04"}, {"ORDDAT", kDay}, {"EXMCOD", "R07"}, {"JUGCOD", "K1"},
                              {"JUGTYP", "1"}, {"JUGNME", "정상"}, {"EXMDAT", kDay}, {"EXMSBK", "1"},
                              {"EXMTYP", "1"}, {"EXMKND", "01"}, {"EXMSEQ", "1"}}));
    finding("P04", "1", kDay, "J04", {{"PKGTYP", "01"}});
    code("QUS", "Q1", "질문1", {{"DTLTYP", "0101"}});
    // The two examinees give different answers, 2 and 3, so an answer attached to the wrong visit
    // changes the text. The comparison goes through QString to compare characters and not
    // pointers.
    for (const char* patnum : {"P01", "P04"})
        store(rowOf<IMPOLL1TRow>({{"PATNUM", patnum}, {"EXMDAT", kDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                                  {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", kDay}, {"QUECOD", "Q1"},
                                  {"QUEVAL", patnum == QString("P01") ? "2" : "3"}}));
    QStringList cells(25);
    cells[1] = "2025";
    cells[3] = "M001";
    cells[4] = "O1";
    cells[5] = "1";
    trx::InsurerFileRun run{.today = "20260105", .careCode = "H0001", .year = "2025", .subsidised = true};
    trx::CollectWorkplaces(run, {{cells, "C001"}},
                           {.ORDDAT = kFrom, .ORDDT2 = kTo, .PATNUM = "", .EXMSBK = "", .EXMTYP = "", .EXMKND = ""});
    ASSERT_EQ(run.visits.size(), 2);

    const trx::RunLookups lookups = trx::RunLookups::read("2025");
    QString expected = trx::WorkplaceSection(cells);
    QList<trx::ClaimStamp> claims;
    // The order matters, since the sections are joined into one string: P01 first, then P04. Only
    // P01 is given a second round date.
    for (const auto& [patnum, resnum, name, second] :
         {std::tuple{"P01", "8001011234567", "김일", kSecond}, std::tuple{"P04", "7001011234567", "최사", QString()}}) {
        trx::ListedVisit v = listed(patnum, "C001", second);
        v.RESNUM = resnum;
        v.PATNME = name;
        v.MANANO = "M001";
        v.OPENNO = "O1";
        v.CUSTNO = "1";
        expected += trx::VisitSections(v, lookups, "20260105", claims);
    }
    // Keeps the equality below from holding over missing sections: R01 of P01 plus R01 and R07 of
    // P04 make three results, and the answers make one PAP for each examinee.
    EXPECT_EQ(kinds(expected).count("RES"), 3);
    EXPECT_EQ(kinds(expected).count("PAP"), 2);
    EXPECT_EQ(run.workplaceLines, QStringList({expected}));
    EXPECT_EQ(stamped(run.claims), stamped(claims));
}

TEST_P(TransmissionVisitSections, ACharacterTheFileCannotHoldIsRefusedNamingItsRow)
{
    exec("QVSOCSD", "UPDATE IMCUSTMT SET NATITP = 'Y'");
    const struct {
        const char* what;
        QString workplaceName;
        const char* sql;
        QString message;
    } cases[] = {
        {"in the workplace row", QStringLiteral("Café 가나"), "",
         QStringLiteral("Café 가나(C001): 파일에 쓸 수 없는 문자 \"é\"가 있습니다.")},
        {"in an examinee's data", "가나상사", "UPDATE IMPATBAT SET PATNME = 'Zoë' WHERE PATNUM = 'P01'",
         QStringLiteral("Zoë(P01): 파일에 쓸 수 없는 문자 \"ë\"가 있습니다.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (*c.sql)
            exec("QVSOCSD", c.sql);
        QStringList cells(25);
        cells[1] = "2025";
        cells[9] = c.workplaceName;
        trx::InsurerFileRun run{.today = "20260105", .careCode = "H0001", .year = "2025", .subsidised = true};
        QString message;
        // If nothing is thrown, message stays empty and the comparison after the block fails, so a
        // missing refusal cannot pass unnoticed.
        try {
            trx::CollectWorkplaces(
                run, {{cells, "C001"}},
                {.ORDDAT = kFrom, .ORDDT2 = kTo, .PATNUM = "", .EXMSBK = "1", .EXMTYP = "1", .EXMKND = "01"});
        } catch (const trx::BadValue& e) {
            message = e.message();
        }
        EXPECT_EQ(message, c.message);
        // A refused workplace leaves no partly built line behind in the run.
        EXPECT_TRUE(run.workplaceLines.isEmpty());
    }
    EXPECT_TRUE(column("QVSOCSD", "SELECT DTLCOD FROM IMOCODMT WHERE GRPCOD = 'IRQ'").isEmpty());
}

TEST_P(TransmissionVisitSections, AWorkplaceOfManyVisitsIsWrittenAsOneVisitAfterAnotherWouldBe)
{
    exec("QVSOCSD", "UPDATE IMCUSTMT SET NATITP = 'Y'");
    // Three hundred more examinees of C001, each with a result; enough for the
    // sections to be written on several threads.
    const QString numbers = "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 300) ";
    // Numbers start at 1001 so that all have four digits: I = 1 gives Q1001 and I = 300 gives
    // Q1300, and text order equals numeric order.
    exec("QVSOCSD", numbers + "INSERT INTO IMPATBAT (RESNO, PATNUM, PATNME) SELECT '9001011' || CAST(I + 100000 AS TEXT),"
                              " 'Q' || CAST(I + 1000 AS TEXT), '수진' || CAST(I AS TEXT) FROM N");
    exec("QVSOCSD", numbers +
                        "INSERT INTO IMRESVMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, STATUS, EXAMYY,"
                        " CUSTCD, PKGCOD, NATITP) SELECT 'Q' || CAST(I + 1000 AS TEXT), :D, '1', '1', '01', '1', :D, 'D',"
                        " '2025', 'C001', 'S01', 'Y' FROM N",
         {{"D", db::Value::fromText(kDay)}});
    // The result is cut from the patient number, Q1250 giving 250, so no two of these examinees
    // share a value and sections swapped between them would be noticed.
    exec("QVSOCSD",
         "INSERT INTO IMEXAMMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDNUM, EXMCOD, KNDTYP, RESLT1,"
         " EXAMYY) SELECT PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, 1, 'R01', '01', SUBSTR(PATNUM, 3, 3),"
         " EXAMYY FROM IMRESVMT WHERE PATNUM LIKE 'Q%'");
    QStringList cells(25);
    cells[1] = "2025";
    cells[3] = "M001";
    const trx::InsurerFileChoice choice{
        .ORDDAT = kFrom, .ORDDT2 = kTo, .PATNUM = "", .EXMSBK = "", .EXMTYP = "", .EXMKND = ""};

    // The same sections one visit after another from the workplace's sets.
    RIMRESVMT list;
    const int n = list.ListForInsurerClaim(kFrom, kTo, "", "", "", "", {}, "C001", "2025", "Y");
    // The three hundred added visits and at least one of the fixture's own must be listed; a
    // smaller list would no longer test a large workplace.
    ASSERT_GT(n, 300);
    const trx::VisitSets sets =
        trx::VisitSets::read({.ORDDAT = kFrom, .ORDDT2 = kTo, .CUSTCD = "C001", .EXAMYY = "2025", .NATITP = "Y"}, true);
    const trx::RunLookups lookups = trx::RunLookups::read("2025");
    QString expected = trx::WorkplaceSection(cells);
    QList<trx::ClaimStamp> claims;
    QStringList examinees;
    for (int i = 0; i < n; ++i) {
        trx::ListedVisit v = listed(list.PATNUM[i], "C001", list.ORDDT2[i]);
        v.RESNUM = list.RESNUM[i];
        v.PATNME = list.PATNME[i];
        v.MANANO = "M001";
        v.OPENNO = v.CUSTNO = QString();
        // The sets are passed in, so the loop works from one reading for all visits, strictly one
        // after another. The list order it follows is the order the collector must reproduce.
        expected += trx::VisitSections(v, lookups, "20260105", claims, sets);
        examinees << list.PATNUM[i];
    }

    trx::InsurerFileRun run{.today = "20260105", .careCode = "H0001", .year = "2025", .subsidised = true};
    QStringList progressed;
    trx::CollectWorkplaces(run, {{cells, "C001"}}, choice,
                           [&](int, int, const QString&, const QString& patnum, const QString&) { progressed << patnum; });
    EXPECT_EQ(run.workplaceLines, QStringList({expected}));
    EXPECT_EQ(stamped(run.claims), stamped(claims));
    // Progress must arrive in list order too, whichever thread finishes its sections first.
    EXPECT_EQ(progressed, examinees);

    // A refusal is that of the first visit in order that holds one, after the
    // progress of the visits before it.
    exec("QVSOCSD", "UPDATE IMPATBAT SET PATNME = 'Zoë' WHERE PATNUM IN ('Q1250', 'Q1100')");
    trx::InsurerFileRun refused{.today = "20260105", .careCode = "H0001", .year = "2025", .subsidised = true};
    progressed.clear();
    QString message;
    try {
        trx::CollectWorkplaces(refused, {{cells, "C001"}}, choice,
                               [&](int, int, const QString&, const QString& patnum, const QString&) { progressed << patnum; });
    } catch (const trx::BadValue& e) {
        message = e.message();
    }
    // Q1250 holds the same character, but Q1100 comes earlier in the list, so its refusal is the
    // one reported.
    EXPECT_EQ(message, QStringLiteral("Zoë(Q1100): 파일에 쓸 수 없는 문자 \"ë\"가 있습니다."));
    // The count includes the refused visit itself: at index 100 of the list, 101 reports would be
    // expected.
    EXPECT_EQ(progressed.size(), examinees.indexOf("Q1100") + 1);
    EXPECT_TRUE(refused.workplaceLines.isEmpty());
}

// TEST_P bodies run only once they are instantiated with parameters, so a parameterised suite
// without such a line would not be exercised.
QVS_BOTH_ENGINES(TransmissionVisitSections);
