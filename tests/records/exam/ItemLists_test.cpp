#include "ExamFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"

class VisitItemRows : public ExamTest {
protected:
    // Items A1, B1 and C1 of the standard visit (A1 also cancelled once), D1 in its
    // round "2", E1 on another date, X1 without an item master row.
    void rows()
    {
        master("A1", {{"PRNSEQ", "002"}, {"EXMAMT", "1000"}, {"INSAMT", "700"}});
        master("B1", {{"PRNSEQ", "001"}, {"EXMAMT", "2000"}, {"INSAMT", "1500"}});
        master("C1", {{"PRNGRP", "02"}, {"EXMAMT", "3000"}, {"INSAMT", "0"}});
        master("D1");
        master("E1");
        item("A1", {{"SLIPCD", "L20"}, {"PROTYP", "F"}});
        item("B1", {{"SLIPCD", "L"}, {"SPCNO1", "S01"}});
        item("C1", {{"SLIPCD", "NR1"}, {"PROTYP", " "}});
        item("A1", {{"USETYP", "N"}, {"MESSAG", "검사 안 함"}, {"PROTYP", "F"}});
        item("D1", {{"EXMSEQ", "2"}});
        item("E1", {{"ORDDAT", "20250311"}});
        item("X1", {{"SLIPCD", ""}});
    }
    static QStringList codes(const RIMEXAMMT& r) { return r.EXMCOD.list(); }
};

TEST_P(VisitItemRows, TheExchangeListGivesEveryRowOfTheVisitAndDate)
{
    rows();
    exec("QVSOCSD",
         "UPDATE IMEXAMMT SET ENTDAT = '20250310 090000', EDITIP = '10.0.0.9', READTP = 'R1', "
         "JUGTP2 = 'B'");
    RIMEXAMMT r;
    ASSERT_EQ(r.ListVisitRowsForExchange({VISIT}), 5);
    QStringList got = codes(r);
    got.sort();
    EXPECT_EQ(got, QStringList({"A1", "A1", "B1", "C1", "X1"}));
    EXPECT_TRUE(r.USETYP.list().contains("N"));
    EXPECT_TRUE(r.MESSAG.list().contains("검사 안 함"));
    EXPECT_EQ(r.ENTDAT[0], "20250310 090000");
    EXPECT_EQ(r.EDITIP[4], "10.0.0.9");
    EXPECT_EQ(r.READTP[2], "R1");
    EXPECT_EQ(r.JUGTP2[1], "B");
    EXPECT_EQ(r.EXAMYY[3], "2025");
    EXPECT_TRUE(r.RESLT2.isNull());
    EXPECT_TRUE(r.REMARK.isNull());
    // Every key part is compared, an empty one too.
    RIMEXAMMT e;
    EXPECT_EQ(e.ListVisitRowsForExchange({kPat, kDay, "1", "1", "01", "", kDay}), -1);
    EXPECT_EQ(e.ListVisitRowsForExchange({kPat, kDay, "1", "1", "01", "1", ""}), -1);
    EXPECT_TRUE(e.EXMCOD.isNull());

    // The field database on "DN", the in-house one on "DO", off the in-house session.
    item("F1", {}, "QVSOCSC");
    G_DbName = "QVSOCS";
    EXPECT_EQ(RIMEXAMMT().ListVisitRowsForExchange({VISIT}, "DN"), 1);
    EXPECT_EQ(RIMEXAMMT().ListVisitRowsForExchange({VISIT}, "DO"), 5);
    EXPECT_EQ(RIMEXAMMT().ListVisitRowsForExchange({VISIT}), 5);
    // The other lists take no place: "DN" there still reads G_DbName.
    EXPECT_EQ(RIMEXAMMT().ListVisitRows({kPat, "", "", "", "", "", ""}, "F1", "", "DN"), -1);
}

TEST_P(VisitItemRows, RowListsOfTheVisitOrOfEveryVisitOfTheExaminee)
{
    rows();
    RIMEXAMMT r;
    // Only the examinee: the rows in use of every visit and date.
    ASSERT_EQ(r.ListVisitRows({kPat, "", "", "", "", "", ""}, "", ""), 6);
    EXPECT_FALSE(r.USETYP.isArray());
    EXPECT_EQ(RIMEXAMMT().ListVisitRows({VISIT}, "", ""), 4);
    RIMEXAMMT one;
    ASSERT_EQ(one.ListVisitRows({kPat, "", "", "", "", "", ""}, "A1", ""), 1);
    EXPECT_EQ(one.SLIPCD[0], "L20");
    EXPECT_EQ(one.row(0).ORDNUM, "1");
    // The slip code exactly.
    RIMEXAMMT slip;
    ASSERT_EQ(slip.ListVisitRows({VISIT}, "", "L"), 1);
    EXPECT_EQ(codes(slip), QStringList{"B1"});
    RIMEXAMMT none;
    EXPECT_EQ(none.ListVisitRows({VISIT}, "Z9", ""), -1);
    EXPECT_TRUE(none.EXMCOD.isNull());

    // By slip prefix, in print group order; an item without its master row is left out.
    RIMEXAMMT s;
    ASSERT_EQ(s.ListVisitRowsBySlip({VISIT}, "", ""), 3);
    EXPECT_EQ(codes(s), QStringList({"B1", "A1", "C1"}));
    EXPECT_EQ(s.EXMNME.list(), QStringList({"k-B1", "k-A1", "k-C1"}));
    EXPECT_TRUE(s.PRNGRP.isNull());
    EXPECT_EQ(RIMEXAMMT().ListVisitRowsBySlip({VISIT}, "L", ""), 2);
    EXPECT_EQ(RIMEXAMMT().ListVisitRowsBySlip({VISIT}, "N", ""), 1);
    EXPECT_EQ(RIMEXAMMT().ListVisitRowsBySlip({VISIT}, "%2", ""), 1);  // the pattern characters stay
    EXPECT_EQ(RIMEXAMMT().ListVisitRowsBySlip({VISIT}, "R", ""), -1);
    EXPECT_EQ(RIMEXAMMT().ListVisitRowsBySlip({kPat, "", "", "", "", "", ""}, "", ""), 5);
}

TEST_P(VisitItemRows, PayerPricesAndStartedItems)
{
    rows();
    visit({{"CUSTYP", "Y"}});
    RIMEXAMMT p;
    // The items in use on the visit's own examination date, in print group order.
    ASSERT_EQ(p.ListVisitItemsWithPayer({kPat, "", "", "", "", "", ""}), 3);
    EXPECT_EQ(codes(p), QStringList({"B1", "A1", "C1"}));
    EXPECT_EQ(p.CUSTYP.list(), QStringList({"Y", "Y", "Y"}));
    EXPECT_EQ(p.EXMAMT.list(), QStringList({"2000", "1000", "3000"}));
    EXPECT_EQ(p.INSAMT.list(), QStringList({"1500", "700", "0"}));
    EXPECT_EQ(p.ORDNUM.list(), QStringList({"2", "1", "3"}));
    EXPECT_TRUE(p.PRNGRP.isNull());
    EXPECT_EQ(RIMEXAMMT().ListVisitItemsWithPayer({kPat, "", "", "", "", "2", ""}), -1);  // no visit row

    RIMEXAMMT w;
    // In use or not, one line per distinct combination, by name.
    ASSERT_EQ(w.ListVisitItemsWithPrices({VISIT}), 4);
    EXPECT_EQ(codes(w), QStringList({"A1", "A1", "B1", "C1"}));
    QStringList lines;
    for (int i = 0; i < 4; ++i)
        lines << w.EXMCOD[i] + "/" + w.USETYP[i] + "/" + w.MESSAG[i] + "/" + w.EXMNME[i] + "/" + w.EXMAMT[i];
    lines.sort();
    EXPECT_EQ(lines,
              QStringList({"A1/N/검사 안 함/k-A1/1000", "A1/Y//k-A1/1000", "B1/Y//k-B1/2000", "C1/Y//k-C1/3000"}));

    RIMEXAMMT s;
    // A progress mark or a specimen number starts an item; a blank one does not, and
    // a cancelled row never counts.
    ASSERT_EQ(s.ListStartedItems({VISIT}, ""), 2);
    QStringList started = codes(s);
    started.sort();
    EXPECT_EQ(started, QStringList({"A1", "B1"}));
    EXPECT_EQ(RIMEXAMMT().ListStartedItems({VISIT}, "C1"), -1);
    EXPECT_EQ(RIMEXAMMT().ListStartedItems({kPat, "", "", "", "", "", ""}, "B1"), 1);
}

QVS_BOTH_ENGINES(VisitItemRows);

class ResultLists : public ExamTest {
protected:
    // Print groups "02" (placed first) and "01"; numeric N1 (flag "H") and N2 (second
    // flag "R") in "01", the word W1 and the text T1 in "02" with the chest items, a
    // text T2 without result text and a text T3 "1 mm"; X1 in a group without its
    // code row.
    void results()
    {
        printGroup("01", "혈액", "2");
        printGroup("02", "영상", "1");
        master("N1", {{"SLIPCD", "L20"}, {"MALELB", "5"}, {"FELEHB", "40"}, {"RSTUNT", "mg/dL"}});
        master("N2", {{"SLIPCD", "NR1"}, {"PRNSEQ", "002"}});
        master("W1", {{"SLIPCD", "R10"}, {"PRNGRP", "02"}, {"RSLTYP", "W"}, {"MALELP", "-"}});
        master("T1", {{"SLIPCD", ""}, {"PRNGRP", "02"}, {"PRNSEQ", "002"}, {"RSLTYP", "T"}, {"CHATYP", "N"}});
        master("T2", {{"SLIPCD", "P1"}, {"PRNGRP", "02"}, {"PRNSEQ", "003"}, {"RSLTYP", "T"}, {"EXMTYP", "N"}});
        master("T3", {{"SLIPCD", "P1"}, {"PRNGRP", "02"}, {"PRNSEQ", "004"}, {"RSLTYP", "T"}});
        master("G4501AL", {{"SLIPCD", ""}, {"PRNGRP", "02"}, {"PRNSEQ", "010"}, {"RSLTYP", "T"}});
        master("G2101", {{"SLIPCD", ""}, {"PRNGRP", "02"}, {"PRNSEQ", "011"}, {"RSLTYP", "T"}});
        master("E6541", {{"SLIPCD", ""}, {"PRNGRP", "02"}, {"PRNSEQ", "009"}, {"RSLTYP", "T"}});
        master("X1", {{"PRNGRP", "99"}});
        item("N1", {{"RESLT1", "10"}, {"JUGTYP", "H"}, {"REQCOD", "Q1"}, {"READTP", "T9"}});
        item("N2", {{"RESLT1", "9"}, {"JUGTP2", "R"}});
        item("W1", {{"RSLTYP", "W"}, {"RESLT1", "-"}, {"ADDTYP", "Y"}});
        item("T1", {{"RSLTYP", "T"}, {"RESLT2", "소견"}});
        item("T2", {{"RSLTYP", "T"}});
        item("T3", {{"RSLTYP", "T"}, {"RESLT2", "1 mm"}});
        item("G4501AL", {{"RSLTYP", "T"}, {"RESLT2", "가"}});
        item("G2101", {{"RSLTYP", "T"}});
        item("E6541", {{"RSLTYP", "T"}, {"RESLT2", "나"}});
        item("X1", {{"RESLT1", "3"}});
    }
    static QStringList codes(const RIMEXAMMT& r) { return r.EXMCOD.list(); }
};

TEST_P(ResultLists, ResultListFieldsAndTypeSelectors)
{
    results();
    RIMEXAMMT r;
    ASSERT_EQ(r.ListResults({VISIT}, "", "", ""), 3);
    EXPECT_EQ(codes(r), QStringList({"W1", "N1", "N2"}));
    EXPECT_EQ(r.GRPNME.list(), QStringList({"영상", "혈액", "혈액"}));
    EXPECT_EQ(r.PRNGRP.list(), QStringList({"02", "01", "01"}));
    EXPECT_EQ(r.MALELB[1], "5");
    EXPECT_EQ(r.FELEHB[1], "40");
    EXPECT_EQ(r.RSTUNT[1], "mg/dL");
    EXPECT_EQ(r.REQCOD[1], "Q1");
    EXPECT_EQ(r.READTP[1], "T9");
    EXPECT_EQ(r.JUGTP2[2], "R");
    EXPECT_EQ(r.EXMNME[0], "k-W1");
    EXPECT_EQ(r.MALELP[0], "-");

    const std::vector<std::pair<QString, int>> types = {{"A", 9}, {"T", 6}, {"W", 1}, {"Q", -1}};
    for (const auto& [selector, rows] : types)
        EXPECT_EQ(RIMEXAMMT().ListResults({VISIT}, selector, "", ""), rows) << selector.toStdString();
    EXPECT_EQ(RIMEXAMMT().ListResults({VISIT}, "A", "Y", ""), 1);
    // Only the examinee: every visit; the key parts narrow only when given.
    EXPECT_EQ(RIMEXAMMT().ListResults({kPat, "", "", "", "", "", ""}, "", "", ""), 3);
    EXPECT_EQ(RIMEXAMMT().ListResults({kPat, "", "", "", "", "", "20250311"}, "", "", ""), -1);

    // The entry list: items entered on the result screens, with the master's slip.
    RIMEXAMMT e;
    ASSERT_EQ(e.ListEntryResultsBySlip({VISIT}, "A", "", ""), 8);
    EXPECT_FALSE(codes(e).contains("T1"));
    EXPECT_EQ(e.SLIPCD[0], "R10");
    EXPECT_TRUE(e.JUGTP2.isNull());
    EXPECT_TRUE(e.PRNGRP.isNull());
    EXPECT_TRUE(e.MALELB.isNull());
}

TEST_P(ResultLists, SortSelectorsOfTheResultList)
{
    results();
    struct Case {
        const char* sort;
        QString types;
        QStringList order;
    };
    const std::vector<Case> cases = {
        {"", "A", {"W1", "T1", "T2", "T3", "E6541", "G4501AL", "G2101", "N1", "N2"}},
        // The second flag where set, else the first, highest first; unflagged last.
        {"JUG", "", {"N2", "N1", "W1"}},
        // The chest items first, then the text results in text order, empty keyed "하하하".
        {"JGT", "T", {"G4501AL", "G2101", "E6541", "T3", "T1", "T2"}},
        // Item codes, the chest items last.
        {"PRN", "A", {"N1", "N2", "T1", "T2", "T3", "W1", "G4501AL", "G2101", "E6541"}},
        {"XXX", "", {"W1", "N1", "N2"}},
    };
    for (const Case& c : cases) {
        RIMEXAMMT r;
        r.ListResults({VISIT}, c.types, "", c.sort);
        EXPECT_EQ(codes(r), c.order) << c.sort;
    }
}

TEST_P(ResultLists, TextOrderKeysAnEmptyResultAsTheSyllablesHaHaHa)
{
    results();
    // A text from "하" on sorts after the empty result, one before "하" ahead of it.
    master("T4", {{"SLIPCD", "P1"}, {"PRNGRP", "02"}, {"PRNSEQ", "005"}, {"RSLTYP", "T"}});
    item("T4", {{"RSLTYP", "T"}, {"RESLT2", "흉부 이상"}});
    struct Case {
        const char* name;
        std::function<int(RIMEXAMMT&)> call;
        QStringList order;
    };
    const std::vector<Case> cases = {
        {"results",
         [](RIMEXAMMT& r) { return r.ListResults({VISIT}, "T", "", "JGT"); },
         {"G4501AL", "G2101", "E6541", "T3", "T1", "T2", "T4"}},
        {"report",
         [](RIMEXAMMT& r) { return r.ListResultsForReport({VISIT}, "T", "JGT"); },
         {"E6541", "G2101", "T3", "G4501AL", "T1", "T4"}},
        {"entry",
         [](RIMEXAMMT& r) { return r.ListResultsForEntry({VISIT}, "T", "JGT"); },
         {"E6541", "G2101", "T3", "G4501AL", "T2", "T4"}},
    };
    for (const Case& c : cases) {
        RIMEXAMMT r;
        EXPECT_EQ(c.call(r), int(c.order.size())) << c.name;
        EXPECT_EQ(codes(r), c.order) << c.name;
    }
}

TEST_P(ResultLists, ReportEntryAndSlipListsInTheirOrders)
{
    results();
    struct Case {
        const char* name;
        std::function<int(RIMEXAMMT&)> call;
        QStringList order;
    };
    const std::vector<Case> cases = {
        {"report, print order",
         [](RIMEXAMMT& r) { return r.ListResultsForReport({VISIT}, "A", ""); },
         {"W1", "T1", "T3", "E6541", "G4501AL", "G2101", "N1", "N2"}},
        {"report JGT",
         [](RIMEXAMMT& r) { return r.ListResultsForReport({VISIT}, "T", "JGT"); },
         {"E6541", "G2101", "T3", "G4501AL", "T1"}},
        {"report PRN",
         [](RIMEXAMMT& r) { return r.ListResultsForReport({VISIT}, "A", "PRN"); },
         {"G4501AL", "N1", "N2", "T1", "T3", "W1", "G2101", "E6541"}},
        // A.JUGTYP descending: the unflagged first, as the in-house server sorts them.
        {"report JUG", [](RIMEXAMMT& r) { return r.ListResultsForReport({VISIT}, "", "JUG"); }, {"W1", "N2", "N1"}},
        {"entry",
         [](RIMEXAMMT& r) { return r.ListResultsForEntry({VISIT}, "T", ""); },
         {"T2", "T3", "E6541", "G4501AL", "G2101"}},
        {"entry PRN",
         [](RIMEXAMMT& r) { return r.ListResultsForEntry({VISIT}, "T", "PRN"); },
         {"G4501AL", "T2", "T3", "G2101", "E6541"}},
        // Only "JUG" changes the order of the entry list by slip.
        {"entry by slip JGT",
         [](RIMEXAMMT& r) { return r.ListEntryResultsBySlip({VISIT}, "", "", "JGT"); },
         {"W1", "N1", "N2"}},
        {"entry by slip LN",
         [](RIMEXAMMT& r) { return r.ListEntryResultsBySlip({VISIT}, "A", "LN", ""); },
         {"N1", "N2"}},
        // A NULL slip falls out of both slip groups.
        {"entry by slip LZ",
         [](RIMEXAMMT& r) { return r.ListEntryResultsBySlip({VISIT}, "A", "LZ", ""); },
         {"W1", "T2", "T3"}},
        // By the result text: "10" before "9", no result last.
        {"check", [](RIMEXAMMT& r) { return r.ListResultsBySlip({VISIT}, "", "", ""); }, {"W1", "N1", "N2"}},
        {"check words", [](RIMEXAMMT& r) { return r.ListResultsBySlip({VISIT}, "W", "", ""); }, {"W1"}},
        {"check A is a type", [](RIMEXAMMT& r) { return r.ListResultsBySlip({VISIT}, "A", "", ""); }, {}},
        {"check LN", [](RIMEXAMMT& r) { return r.ListResultsBySlip({VISIT}, "", "LN", ""); }, {"N1", "N2"}},
    };
    for (const Case& c : cases) {
        RIMEXAMMT r;
        const int n = c.call(r);
        EXPECT_EQ(n, c.order.isEmpty() ? -1 : int(c.order.size())) << c.name;
        EXPECT_EQ(codes(r), c.order) << c.name;
    }
    RIMEXAMMT check;
    check.ListResultsBySlip({VISIT}, "", "", "");
    EXPECT_EQ(check.RESLT1.list(), QStringList({"-", "10", "9"}));
    EXPECT_TRUE(check.EXMAMT.isNull());

    // A slip selector the lists do not know is refused before anything runs.
    for (const QString& bad : QStringList{"L", "ln", "AL"}) {
        EXPECT_THROW(RIMEXAMMT().ListEntryResultsBySlip({VISIT}, "", bad, ""), db::DbError) << bad.toStdString();
        EXPECT_THROW(RIMEXAMMT().ListResultsBySlip({VISIT}, "", bad, ""), db::DbError) << bad.toStdString();
    }
}

TEST_P(ResultLists, FilledAndMissingResults)
{
    results();
    item("B1100", {{"RESLT1", "12"}});
    item("OY016", {{"RESLT1", " "}});
    master("B1100", {{"PRNGRP", "03"}});
    master("OY016", {{"PRNGRP", "03"}});
    RIMEXAMMT f;
    // Printed items with a result or a result text, a group without its code row
    // too; a blank result without text, an unprinted item and a missing result not.
    ASSERT_EQ(f.ListFilledResults({VISIT}, ""), 9);
    EXPECT_EQ(codes(f), QStringList({"N1", "N2", "W1", "T1", "T3", "E6541", "G4501AL", "B1100", "X1"}));
    EXPECT_EQ(f.EXMNME[7], "k-B1100");
    EXPECT_TRUE(f.PROTYP.isNull());
    RIMEXAMMT only;
    ASSERT_EQ(only.ListFilledResults({VISIT}, "190"), 1);
    EXPECT_EQ(only.RESLT1[0], "12");
    // Every key part is compared.
    EXPECT_EQ(RIMEXAMMT().ListFilledResults({kPat, "", "1", "1", "01", "1", kDay}, ""), -1);

    // Entered items still without their result: RESLT2 for text items, else RESLT1;
    // an item without a result type never counts, one code and slip counts once.
    item("N1", {{"RESLT1", ""}, {"RESLT2", "소견"}});
    item("T3", {{"RSLTYP", "T"}, {"RESLT1", "x"}});
    item("G2101", {{"RSLTYP", "T"}});
    item("V1", {{"RSLTYP", ""}});
    master("V1");
    RIMEXAMMT m;
    ASSERT_EQ(m.SelectMissingResults({VISIT}), 4);
    QStringList missing = codes(m);
    missing.sort();
    EXPECT_EQ(missing, QStringList({"G2101", "N1", "T2", "T3"}));
    EXPECT_EQ(m.SLIPCD.list(), QStringList({"L20", "L20", "L20", "L20"}));
    item("T2", {{"RSLTYP", "T"}, {"SLIPCD", "L30"}});
    EXPECT_EQ(RIMEXAMMT().SelectMissingResults({kPat, "", "", "", "", "", ""}), 5);
}

TEST_P(ResultLists, EntryResultsOfSeveralVisitsAreEachVisitsOwnList)
{
    results();
    // A second examinee the same day: a result of N1 entered twice, a row not in use,
    // an item not entered on the result screens; the first examinee's next day.
    const QString other = QStringLiteral("P0002"), next = QStringLiteral("20250311");
    item("N2", {{"PATNUM", other}, {"RESLT1", "7"}});
    item("N1", {{"PATNUM", other}, {"RESLT1", "11"}, {"PROTYP", "F"}});
    item("W1", {{"PATNUM", other}, {"RSLTYP", "W"}, {"RESLT1", "+"}});
    item("N1", {{"PATNUM", other}, {"RESLT1", "12"}});
    item("X1", {{"PATNUM", other}, {"USETYP", "N"}});
    item("T1", {{"PATNUM", other}, {"RSLTYP", "T"}});
    item("N2", {{"ORDDAT", next}, {"RESLT1", "8"}});
    const std::vector<VisitDay> days = {{VISIT},
                                        {other, kDay, "1", "1", "01", "1", kDay},
                                        {kPat, kDay, "1", "1", "01", "1", next},
                                        {"P0003", kDay, "1", "1", "01", "1", kDay}};
    const auto line = [](const RIMEXAMMT& r, int i, bool withKey) {
        QStringList cells;
        for (const db::Field* f : {&r.ORDNUM, &r.PROTYP, &r.EXMCOD, &r.SLIPCD, &r.RSLTYP, &r.RESLT1, &r.ADDTYP,
                                   &r.REQCOD, &r.JUGTYP, &r.READTP, &r.KNDTYP, &r.EXMNME, &r.EXMAMT, &r.INSAMT,
                                   &r.MALELP, &r.MALEHP, &r.FELELP, &r.FELEHP, &r.RSTUNT})
            cells << f->at(i);
        if (withKey)
            cells.prepend(QStringList{r.PATNUM.at(i), r.EXMDAT.at(i), r.EXMSBK.at(i), r.EXMTYP.at(i), r.EXMKND.at(i),
                                      r.EXMSEQ.at(i), r.ORDDAT.at(i)}
                              .join(u'/'));
        return cells.join(u'|');
    };
    RIMEXAMMT all;
    const int n = all.ListEntryResultsOfVisits(days);
    QStringList together;
    for (int i = 0; i < n; ++i)
        together << line(all, i, true);
    QStringList oneByOne;
    for (const VisitDay& d : days) {
        RIMEXAMMT one;
        const int m = one.ListEntryResultsBySlip(d, {}, {}, {});
        QStringList rows;
        for (int i = 0; i < m; ++i)
            rows << QStringList{d.PATNUM, d.EXMDAT, d.EXMSBK, d.EXMTYP, d.EXMKND, d.EXMSEQ, d.ORDDAT}.join(u'/') + u'|' +
                        line(one, i, false);
        // Two rows of one item come in no order of their own there: by ORDNUM here.
        const auto code = [](const QString& row) { return row.section(u'|', 3, 3); };
        for (qsizetype from = 0; from < rows.size();) {
            qsizetype to = from + 1;
            while (to < rows.size() && code(rows[to]) == code(rows[from]))
                ++to;
            std::sort(rows.begin() + from, rows.begin() + to, [](const QString& a, const QString& b) {
                return a.section(u'|', 1, 1).toInt() < b.section(u'|', 1, 1).toInt();
            });
            from = to;
        }
        oneByOne << rows;
    }
    EXPECT_EQ(together, oneByOne);
    EXPECT_EQ(n, 3 + 4 + 1);
    // The second examinee's N1 rows in the order they were entered.
    EXPECT_EQ(all.RESLT1.list().mid(3, 4), QStringList({"+", "11", "12", "7"}));
    EXPECT_EQ(RIMEXAMMT().ListEntryResultsOfVisits({}), -1);
}

QVS_BOTH_ENGINES(ResultLists);
