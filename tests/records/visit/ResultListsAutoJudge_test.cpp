// The lists of the automatic judgement, the life-transition screens and the
// outpatient care screen, and the received visit of a key.
#include "ResultListFixture.h"
#include "platform/core/Settings.h"
#include "records/clinical/RIMJUDG7T.h"

// Runs the lists of the automatic judgement, the life transition and the questionnaires against
// the labelled visits of the base fixture, and the read of one visit by its key. A typical test
// adds the few rows its list depends on, checks one plain call for row order and column values,
// and then passes a table of filter cases to checkCases, which compares labels in any order. Two
// tests go further and compare a list with the same rows obtained another way: one with dates
// matched in the test, one with a statement written in the test.
class ResultAutoJudgeLists : public ResultListTest {
protected:
    // The judgement rows written further down need this table in addition to those of the base
    // fixture.
    QStringList tables() const override { return ResultListTest::tables() << "IMJUDG7T"; }
};

TEST_P(ResultAutoJudgeLists, CandidatesAreReceivedVisitsSentToJudgement)
{
    RIMRESVMT r;
    // No workplace join and no kind default: NW and N95 are candidates too.
    ASSERT_EQ(r.ListAutoJudgeCandidates("", "", "", "", "", kFrom, kTo, ""), 4);
    // V2 and V4 are missing because they are judged already, and V3 because it is not sent to
    // judgement. V5 of P0002 comes after the visits of P0005, which shows that the examination
    // date sorts before the examinee's number.
    EXPECT_EQ(text(labels(r, 4)), text(QStringList({"V1", "NW", "N95", "V5"})));
    EXPECT_EQ(r.SEXTYP.list(), QStringList({"M", "M", "M", "M"}));
    EXPECT_EQ(r.RESNO.at(0), "8001011000001");
    EXPECT_EQ(r.PKGCOD.at(0), "PV1");
    EXPECT_EQ(r.EXAMYY.at(0), "2025");
    checkCases("ListAutoJudgeCandidates",
               [](RIMRESVMT& r, const Args& a) {
                   // Fields a case leaves out keep the defaults of Args, so each case changes one
                   // filter within the usual period. Division "2" and form "2" find nothing
                   // because their visits, V4 and V3, are no candidates to begin with.
                   return r.ListAutoJudgeCandidates(a.PATNUM, a.EXMSBK, a.EXMTYP, a.EXMKND, a.EXMSEQ, a.ORDDAT,
                                                    a.ORDDT2, a.CUSTCD, a.choice);
               },
               {
                   {"examinee", {.PATNUM = "P0001"}, {"V1"}},
                   {"half-year division", {.EXMSBK = "2"}, {}},
                   {"form", {.EXMTYP = "2"}, {}},
                   {"kind", {.EXMKND = "95"}, {"N95"}},
                   {"round", {.EXMSEQ = "2"}, {"V5"}},
                   {"workplace", {.CUSTCD = "H0003"}, {"NW"}},
                   {"the last argument is not read", {.choice = "X"}, {"V1", "NW", "N95", "V5"}},
                   {"first day", {.ORDDAT = "20250309", .ORDDT2 = "20250309"}, {"NLO"}},
               });
}

TEST_P(ResultAutoJudgeLists, OpenVisitsLackFollowUpRowsOnTheirFindings)
{
    visit("DB", {{"PATNUM", "P0004"}, {"EXMDAT", "20250302"}, {"STATUS", "D"}});  // blank resident number
    visit("DN", {{"EXMDAT", "20250308"}, {"STATUS", "D"}, {"JUGTYP", "N"}});      // not sent to judgement
    // V2 has a finding with a type "2" row on it and so counts as followed up. V4 also has a
    // finding with a row, but of type "1", and stays open; DB has no finding at all and is open
    // too.
    finding("V2", "J1", "C1");
    measure("V2", "J1", "2", "M1");
    finding("V4", "J2", "B");
    measure("V4", "J2", "1", "M1");  // a row of another type
    RIMRESVMT r;
    ASSERT_EQ(r.ListAutoJudgeOpen("", "", "", "", "", kFrom, kTo, "", ""), 2);
    EXPECT_EQ(text(labels(r, 2)), text(QStringList({"DB", "V4"})));
    // The blank resident number of DB comes back as it is stored: this list does not drop such
    // visits, as the life-transition list below does.
    EXPECT_EQ(r.RESNO.list(), QStringList({" ", "8001011000001"}));
    checkCases("ListAutoJudgeOpen",
               [](RIMRESVMT& r, const Args& a) {
                   // The class given limits which follow-up rows close a visit. V2's row hangs on
                   // a finding of class C1, so asking for C1 leaves V2 out, while asking for R1
                   // lists it as open again.
                   return r.ListAutoJudgeOpen(a.PATNUM, a.EXMSBK, a.EXMTYP, a.EXMKND, a.EXMSEQ, a.ORDDAT, a.ORDDT2,
                                              a.CUSTCD, a.JUGTYP, a.choice);
               },
               {
                   {"the class of the rows that count", {.JUGTYP = "C1"}, {"V4", "DB"}},
                   {"follow-up rows on findings of another class", {.JUGTYP = "R1"}, {"V2", "V4", "DB"}},
                   {"examinee", {.PATNUM = "P0001"}, {"V4"}},
                   {"half-year division", {.EXMSBK = "2"}, {"V4"}},
                   {"workplace", {.CUSTCD = "H0002"}, {}},
                   {"the last argument is not read", {.choice = "X"}, {"V4", "DB"}},
                   {"form", {.EXMTYP = "2"}, {}},
                   {"kind and round", {.EXMKND = "01", .EXMSEQ = "1"}, {"V4", "DB"}},
               });
}

TEST_P(ResultAutoJudgeLists, LifeTransitionTakesVisitsWithAPackageLineOfType07)
{
    // Its kind keeps this visit out of the default list even though it has a line of type 07; it
    // appears once kind "02" is asked for.
    visit("K02", {{"PATNUM", "P0003"}, {"EXMDAT", "20250302"}, {"EXMKND", "02"}});
    packageLine("V1", "P07", "07");
    packageLine("V2", "P07", "07");
    packageLine("V2", "P08", "07");  // listed once
    packageLine("V3", "P01", "01");
    packageLine("V5", "P07", "07");
    packageLine("K02", "P07", "07");
    // NB, NA and NW have the line as well, so what keeps them out is the blank resident number,
    // the reserved status and the workplace without a type "1" row.
    packageLine("NB", "P07", "07");
    packageLine("NA", "P07", "07");
    packageLine("NW", "P07", "07");
    RIMRESVMT r;
    ASSERT_EQ(r.ListLifeTransition(kFrom, kTo, "", "", "", "", "", "", "", "", "", "", "ORD", "A"), 3);
    // V2 and V1 share a day and follow the names, 가나 before 다라; V5 is examined two days later. V4
    // has no package line in this test and so is absent.
    EXPECT_EQ(text(labels(r, 3)), text(QStringList({"V2", "V1", "V5"})));
    EXPECT_EQ(r.JUGDAT.list(), QStringList({"20250315", "", ""}));
    EXPECT_EQ(r.CUSTNM.list(), QStringList({"나회사", "나회사", "나회사"}));
    checkCases("ListLifeTransition",
               [](RIMRESVMT& r, const Args& a) {
                   // choice goes in twice, as the ninth and the twelfth argument, so that one case
                   // can show that neither is read. A status or kind given here replaces the
                   // default set instead of narrowing it, which is how the reserved NA can be
                   // listed.
                   return r.ListLifeTransition(a.ORDDAT, a.ORDDT2, a.EXMSBK, a.EXMTYP, a.EXMKND, a.EXMSEQ, a.STATUS,
                                               a.CUSTCD, a.choice, a.JUGTYP, a.CONTYP, a.choice, "", "");
               },
               {
                   {"defaults: kinds 01, 07, 09, 10, received or judged", {}, {"V1", "V2", "V5"}},
                   {"another kind given", {.EXMKND = "02"}, {"K02"}},
                   {"kind", {.EXMKND = "07"}, {"V1"}},
                   {"round", {.EXMSEQ = "2"}, {"V5"}},
                   {"status", {.STATUS = "D"}, {"V2"}},
                   {"half-year division", {.EXMSBK = "1"}, {"V1", "V2", "V5"}},
                   {"form", {.EXMTYP = "2"}, {}},
                   {"reserved", {.STATUS = "A"}, {"NA"}},
                   {"workplace", {.CUSTCD = "H0002"}, {}},
                   {"judgement request", {.JUGTYP = "Y"}, {"V1", "V2", "V5"}},
                   {"consultation", {.CONTYP = "Y"}, {"V1"}},
                   {"arguments 9 and 12 are not read", {.choice = "X"}, {"V1", "V2", "V5"}},
                   {"end before start", {.ORDDAT = kTo, .ORDDT2 = kFrom}, {}},
               });
}

// The judgement screen's list reads its judgement dates in the list's own
// statement: the same rows as the visit list with the period's judgement dates
// read apart and matched by the visit day.
TEST_P(ResultAutoJudgeLists, LifeTransitionWithJudgementDatesMatchesTheListAndTheDatesReadApart)
{
    visit("V6", {{"PATNUM", "P0003"}, {"EXMDAT", "20250311"}, {"ORDDAT", "20250311"}, {"EXMSEQ", "2"}});
    for (const char* label : {"V1", "V2", "V4", "V5", "V6"})
        packageLine(label, "P07", "07");
    // The examination date is passed apart from the key, so that a judgement row can be written
    // for a day that is not the visit's own.
    const auto judged = [](const QString& label, const QString& orddat, const QString& jugdat) {
        const Key k = key(label);
        RIMJUDG7T().Insert({.PATNUM = k.PATNUM, .EXMDAT = k.EXMDAT, .EXMSBK = k.EXMSBK, .EXMTYP = k.EXMTYP,
                            .EXMKND = k.EXMKND, .EXMSEQ = k.EXMSEQ, .ORDDAT = orddat, .JUGDAT = jugdat});
    };
    judged("V1", key("V1").ORDDAT, "20250320");
    judged("V4", key("V4").ORDDAT, "20250321");
    judged("V6", "20250312", "20250322");  // another examination date of the visit: not its row
    judged("V6", key("V6").ORDDAT, "");   // a row without a date yet
    // The visit key alone would not do: V6 has two judgement rows that differ in ORDDAT, and the
    // one of 20250312 must not lend its date to the visit of 20250311.
    const auto dayOf = [](const RIMRESVMT& r, int i) {
        return QStringList{r.PATNUM[i], r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i], r.ORDDAT[i]}
            .join(u'|');
    };
    // Each row as its columns, JUGDAT last.
    const auto rowsOf = [&](const RIMRESVMT& r, int n, const QHash<QString, QString>* dates) {
        QStringList rows;
        for (int i = 0; i < n; ++i)
            rows << QStringList{dayOf(r, i), r.STATUS[i], r.PKGNME[i], r.JUGTYP[i], r.CONTYP[i], r.EXAMYY[i],
                                r.RESNO[i], r.PATNME[i], r.CUSTNM[i],
                                dates ? dates->value(dayOf(r, i)) : r.JUGDAT[i]}
                        .join(u'|');
        return rows;
    };
    struct Case {
        const char* name;
        QString from, to, custcd, jugtyp, sort, direction;
    };
    const std::vector<Case> cases = {
        {"the period by date", kFrom, kTo, "", "", "ORD", "D"},
        {"the period by name", kFrom, kTo, "", "", "PNM", "A"},
        {"by number", kFrom, kTo, "", "", "PNO", "D"},
        {"a workplace", kFrom, kTo, "H0001", "", "ORD", "A"},
        {"sent to judgement", kFrom, kTo, "", "Y", "ORD", "D"},
        {"one day", "20250311", "20250311", "", "", "ORD", "D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RIMRESVMT list;
        const int n = list.ListLifeTransition(c.from, c.to, "", "", "", "", "", c.custcd, "", c.jugtyp, "", "", c.sort,
                                              c.direction);
        RIMJUDG7T apart;
        QHash<QString, QString> dates;
        // The count is kept in m so that the read happens once. A result of 0 or -1 leaves the map
        // empty, and each date then compares as empty.
        for (int i = 0, m = apart.ListJudgementDates(c.from, c.to); i < m; ++i)
            dates.insert(QStringList{apart.PATNUM[i], apart.EXMDAT[i], apart.EXMSBK[i], apart.EXMTYP[i],
                                     apart.EXMKND[i], apart.EXMSEQ[i], apart.ORDDAT[i]}
                             .join(u'|'),
                         apart.JUGDAT[i]);
        RIMRESVMT one;
        ASSERT_EQ(one.ListLifeTransitionJudged(c.from, c.to, "", "", "", "", "", c.custcd, c.jugtyp, "", c.sort,
                                               c.direction),
                  n);
        // Without this check two lists that both returned -1 would yield no rows on either side
        // and pass as equal.
        ASSERT_GT(n, 0);
        // Compares the order as well as the values, so the statement that joins the dates must
        // sort just like the plain list.
        EXPECT_EQ(rowsOf(one, n, nullptr), rowsOf(list, n, &dates));
    }
    RIMRESVMT r;
    // Sorting by number puts both visits of P0001 first, then both of P0002, then V6 of P0003.
    ASSERT_EQ(r.ListLifeTransitionJudged(kFrom, kTo, "", "", "", "", "", "", "", "", "PNO", "A"), 5);
    EXPECT_EQ(text(labels(r, 5)), text(QStringList({"V1", "V4", "V2", "V5", "V6"})));
    // V2's own date is the visit's, not a judgement's.
    EXPECT_EQ(r.JUGDAT.list(), QStringList({"20250320", "20250321", "", "", ""}));
}

TEST_P(ResultAutoJudgeLists, ReceivedVisitOfAKeyOnTheDataPathOfItsPlace)
{
    struct Case {
        const char* name;
        QString label, status, place;
        int result;
    };
    // Without a status, received and judged visits are found but reserved and cancelled ones are
    // not. With a status the visit must have exactly that one: NA is found when "A" is asked for,
    // and V2, which is "D", is not found for "B".
    const std::vector<Case> cases = {
        {"judged", "V2", "", "", 1},
        {"received", "V1", "", "DO", 1},
        {"reserved, no status", "NA", "", "", -1},
        {"cancelled, no status", "NC", "", "", -1},
        {"reserved asked for", "NA", "A", "", 1},
        {"another status than asked", "V2", "B", "", -1},
    };
    for (const Case& c : cases) {
        const Key k = key(c.label);
        RIMRESVMT r;
        EXPECT_EQ(r.SelectReceivedByKey(VisitKey::of(k), c.status, c.place), c.result) << c.name;
        // ORDSEQ carries the label of the visit, so it proves that the right row was read; after
        // -1 it must be empty.
        EXPECT_EQ(r.ORDSEQ.text(), c.result > 0 ? c.label : QString()) << c.name;
        // A read by key fills single values, not arrays of rows, and callers use text() on them.
        EXPECT_FALSE(r.ORDSEQ.isArray()) << c.name;
    }
    RIMRESVMT r;
    // This is V2's key. Its second part is the reserved date 20250301, while the ORDDAT read back
    // is the examination date 20250310.
    ASSERT_EQ(r.SelectReceivedByKey({"P0002", "20250301", "1", "1", "01", "1"}, "", ""), 1);
    EXPECT_EQ(r.ORDDAT.text(), kFrom);
    EXPECT_EQ(r.JUGDAT.text(), "20250315");
    EXPECT_EQ(r.PKGAMT.text(), "50000");
    // The examinee's name is not among the columns this read fills, so it stays null rather than
    // empty.
    EXPECT_TRUE(r.PATNME.isNull());

    // Outside the in-house database, "DN" reads the field database; "DO" does not
    // choose the in-house one there.
    putRow(IMRESVMTRow{.PATNUM = "P0007",
                       .EXMDAT = kFrom,
                       .EXMSBK = "1",
                       .EXMTYP = "1",
                       .EXMKND = "01",
                       .EXMSEQ = "1",
                       .ORDDAT = kFrom,
                       .STATUS = "B"},
           "QVSOCSC");
    G_DbName = "QVSOCS";
    G_DbName2 = "QVSOCSC";
    // P0007 was written to QVSOCSC alone, so finding it with "DN" and missing it with "DO" tells
    // which database each call read.
    EXPECT_EQ(RIMRESVMT().SelectReceivedByKey({"P0007", kFrom, "1", "1", "01", "1"}, "", "DN"), 1);
    EXPECT_EQ(RIMRESVMT().SelectReceivedByKey({"P0007", kFrom, "1", "1", "01", "1"}, "", "DO"), -1);
    EXPECT_EQ(RIMRESVMT().SelectReceivedByKey({"P0002", "20250301", "1", "1", "01", "1"}, "", "DO"), 1);
    // The name is a global and would carry over into whatever runs next. A failed EXPECT does not
    // leave the test, so this line is still reached after one.
    G_DbName = "QVSOCSD";
}

TEST_P(ResultAutoJudgeLists, QuestionnaireListMatchesAWorkplaceOrAGroupOfWorkplaces)
{
    // Makes H0002 the parent of H0001, where V1, V2 and V5 belong. V3 is at H0002 itself, so it
    // shows whether a group takes in its own parent.
    exec("QVSOCSD", "UPDATE IMCUSTMT SET CSTCD3 = 'H0002' WHERE CUSTCD = 'H0001'");
    for (const QString& v : QStringList{"V1", "V2", "V3", "V5", "NB", "NW", "NA"})
        questionnaire(v);
    RIMRESVMT r;
    ASSERT_EQ(r.ListWithHealthQuestionnaire(kFrom, kTo, "", "", "", "", "", "", "", "TIM", "A"), 4);
    // The date sorts before the time: V5 was taken at 0800 like V2, but two days later, and so
    // comes last. V4 has no questionnaire and is not listed.
    EXPECT_EQ(text(labels(r, 4)), text(QStringList({"V2", "V3", "V1", "V5"})));
    // The column must have one entry for each row, so that an index valid for the list is valid
    // here too.
    EXPECT_EQ(r.RSLTYP.count(), 4);
    checkCases(
        "ListWithHealthQuestionnaire",
        [](RIMRESVMT& r, const Args& a) {
            return r.ListWithHealthQuestionnaire(a.ORDDAT, a.ORDDT2, a.PATNUM, a.EXMSBK, a.EXMTYP, a.EXMKND, a.EXMSEQ,
                                                 a.CUSTCD, a.choice, "", "");
        },
        {
            {"workplace", {.CUSTCD = "H0002"}, {"V3"}},
            {"group of the workplace: not the parent itself", {.CUSTCD = "H0002", .choice = "Y"}, {"V1", "V2", "V5"}},
            {"group flag without a code", {.choice = "Y"}, {"V1", "V2", "V3", "V5"}},
            {"examinee", {.PATNUM = "P0003"}, {"V3"}},
            {"kind", {.EXMKND = "07"}, {"V1"}},
            {"form", {.EXMTYP = "2"}, {"V3"}},
            {"round", {.EXMSEQ = "2"}, {"V5"}},
            {"fixed status", {.STATUS = "A"}, {"V1", "V2", "V3", "V5"}},
            {"half-year division", {.EXMSBK = "2"}, {}},
        });
}

// The care screen's list reads the columns it shows only: its rows and their order
// are those of every visit column read with the same conditions, also over a year
// (which a server reads in parts: by name merged), with namesakes, names equal
// but for case or a blank, an empty and a missing name and visits of one day.
TEST_P(ResultAutoJudgeLists, QuestionnaireListReadsTheFullReadsRowsWithItsColumns)
{
    exec("QVSOCSD", "UPDATE IMCUSTMT SET CSTCD3 = 'H0002' WHERE CUSTCD = 'H0001'");
    // Gives V5, the round-two visit at this point, values of its own in two of the listed columns:
    // its PKGCOD becomes "PP0002". A column that is dropped or mixed up would then show in the
    // comparison.
    exec("QVSOCSD", "UPDATE IMRESVMT SET RSLTYP = 'N', PKGCOD = 'P' || PATNUM WHERE EXMSEQ = '2'");
    for (const QString& v : QStringList{"V1", "V2", "V3", "V4", "V5", "NB", "NW", "NA", "N95", "NLO"})
        questionnaire(v);
    examinee("P0011", "8101011000011", "Kim");
    examinee("P0012", "8101011000012", "kim", {{"DEPTNM", ""}});
    examinee("P0013", "8101011000013", "Kim ");
    // The empty name here and the null one of P0017 look alike in the compared text, but they sort
    // apart, which the order of the rows reveals.
    examinee("P0014", "8101011000014", "");
    examinee("P0015", "8101011000015", "김민");
    examinee("P0016", "8101011000016", "김민");
    examinee("P0017", "8101011000017", QString());
    // The rows set up ties on purpose. Y1 and Y2 are namesakes on one day, told apart by number;
    // Y5 and Y6 are one examinee on one day, told apart by kind and inserted against the sort
    // order.
    const struct {
        const char *label, *patnum, *day, *kind;
    } yearVisits[] = {
        {"Y1", "P0015", "20250115", "01"}, {"Y2", "P0016", "20250115", "01"}, {"Y3", "P0011", "20250420", "01"},
        {"Y4", "P0012", "20250420", "01"}, {"Y5", "P0013", "20250420", "07"}, {"Y6", "P0013", "20250420", "01"},
        {"Y7", "P0014", "20250710", "01"}, {"Y8", "P0017", "20250710", "01"}, {"Y9", "P0015", "20251105", "01"},
        {"YA", "P0016", "20251230", "01"}, {"YB", "P0011", "20251230", "01"}, {"YC", "P0017", "20251231", "07"},
    };
    for (const auto& y : yearVisits) {
        // Y4 gets an empty package name, so that column is compared with an empty value as well.
        visit(y.label, {{"PATNUM", y.patnum}, {"EXMDAT", y.day}, {"ORDDAT", y.day}, {"EXMKND", y.kind},
                        {"PKGNME", y.label[1] == '4' ? "" : "검진"}});
        questionnaire(y.label);
    }
    const QStringList columns = {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT", "PKGCOD",
                                 "PKGNME", "JUGDOT", "RSLTYP", "RESNO",  "PATNME", "DEPTNM", "CUSTNM"};
    // The same visits read by a statement of the test's own, each listed column
    // joined by "|".
    const auto fullRead = [&](const QString& from, const QString& to, const QString& where, const QString& order) {
        QStringList cells;
        // Joining a NULL with || makes the whole row NULL, so each column is turned into an empty
        // text first. The prefix picks the table of the column: B for the examinee, C for the
        // workplace and A for the visit.
        for (const QString& c : columns)
            cells << QStringLiteral("COALESCE(%1.%2, '')")
                         .arg(c == u"RESNO" || c == u"PATNME" || c == u"DEPTNM" ? "B" : c == u"CUSTNM" ? "C" : "A", c);
        return column("QVSOCSD",
                      "SELECT " + cells.join(" || '|' || ") +
                          " FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C"
                          " WHERE A.ORDDAT >= '" + from + "' AND A.ORDDAT <= '" + to +
                          "' AND A.STATUS IN ('B', 'D') AND B.RESNO > ' ' AND B.PATNUM = A.PATNUM"
                          " AND C.CUSTCD = A.CUSTCD AND C.CUSTYP = '1'" + where +
                          " AND EXISTS (SELECT 1 FROM IMPOL00T Z WHERE Z.PATNUM = A.PATNUM AND Z.EXMDAT = A.EXMDAT"
                          " AND Z.EXMSBK = A.EXMSBK AND Z.EXMTYP = A.EXMTYP AND Z.EXMKND = A.EXMKND"
                          " AND Z.EXMSEQ = A.EXMSEQ AND Z.ORDDAT = A.ORDDAT) ORDER BY " + order);
    };
    struct Case {
        const char* name;
        // The period comes last and has defaults, so the cases of the usual three days can leave
        // it out.
        QString CUSTCD, group, sort, direction, where, order, from = kFrom, to = kTo;
    };
    // SQLite puts NULL first in ascending order and PostgreSQL puts it last, so the year's orders
    // by name state the place: a missing name counts as the highest. The short period needs no
    // such wording, as the visits of P0017, the examinee without a name, fall on 20250710 and
    // 20251231.
    const std::vector<Case> cases = {
        {"by date", {}, {}, "ORD", "D", {}, "A.ORDDAT DESC, B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ"},
        {"by time", {}, {}, "TIM", "A", {}, "A.ORDDAT, A.ORDTIM, B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ"},
        {"by number", {}, {}, "PNO", "A", {}, "A.PATNUM, A.ORDDAT, A.EXMKND, A.EXMSEQ"},
        {"by name", {}, {}, "PNM", "D", {}, "B.PATNME DESC, A.PATNUM, A.ORDDAT, A.EXMKND, A.EXMSEQ"},
        {"a workplace", "H0001", {}, "ORD", "A", " AND A.CUSTCD = 'H0001'",
         "A.ORDDAT, B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ"},
        {"a group of workplaces", "H0002", "Y", "ORD", "A", " AND C.CSTCD3 = 'H0002'",
         "A.ORDDAT, B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ"},
        {"the year by name", {}, {}, "PNM", "D", {},
         "B.PATNME DESC NULLS FIRST, A.PATNUM, A.ORDDAT, A.EXMKND, A.EXMSEQ", "20250101", "20251231"},
        {"the year by name, ascending", {}, {}, "PNM", "A", {},
         "B.PATNME NULLS LAST, A.PATNUM, A.ORDDAT, A.EXMKND, A.EXMSEQ", "20250101", "20251231"},
        {"the year by date", {}, {}, "ORD", "D", {},
         "A.ORDDAT DESC, B.PATNME NULLS LAST, A.PATNUM, A.EXMKND, A.EXMSEQ", "20250101", "20251231"},
        {"the year by date, ascending", {}, {}, "ORD", "A", {},
         "A.ORDDAT, B.PATNME NULLS LAST, A.PATNUM, A.EXMKND, A.EXMSEQ", "20250101", "20251231"},
        {"the year by number", {}, {}, "PNO", "A", {}, "A.PATNUM, A.ORDDAT, A.EXMKND, A.EXMSEQ", "20250101",
         "20251231"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RIMRESVMT r;
        const int n = r.ListWithHealthQuestionnaire(c.from, c.to, "", "", "", "", "", c.CUSTCD, c.group, c.sort,
                                                    c.direction);
        QStringList listed;
        for (int i = 0; i < n; ++i) {
            QStringList row;
            // Columns are fetched by name in the order of the list above, so each text lines up
            // with the one the full read joined.
            for (const QString& col : columns)
                row << r.field(col)->at(i);
            listed << row.join(u'|');
        }
        const QStringList full = fullRead(c.from, c.to, c.where, c.order);
        // If the test's own statement found nothing, an empty list would match it and the
        // comparison would prove nothing.
        EXPECT_FALSE(full.isEmpty());
        EXPECT_EQ(listed, full);
    }
}

QVS_BOTH_ENGINES(ResultAutoJudgeLists);
