/*
 * Checks the range and bound look-ups of ROCSCODMT, the rule look-up of ROCSCODJT and the look-ups
 * of OCSCODMTChart. Rows go into the QVSOCSD tables by plain SQL, and the record classes read them
 * back; a list call returns the number of rows, or -1 for none, and leaves the rows in the fields.
 * The chart test takes the lists as the expected result and also counts the statements of the
 * session, so a read added or removed there changes the expected total.
 */
#include "PackageFixture.h"
#include "platform/db/Errors.h"
#include "records/master/ROCSCODJT.h"
#include "records/master/ROCSCODMT.h"

class ValueRanges : public PackageRecordTest {
protected:
    QStringList tables() const override { return {"OCSCODMT", "OCSCODJT"}; }
    // lo and hi are stored as the raw text given, so a test can use bounds that are not numbers.
    // Only VALUE1 and the name vary from row to row; without a name the code supplies it, so D03
    // becomes "name D03".
    static void range(const QString& grp, const QString& cod, const QString& typ, const QString& lo,
                      const QString& hi, const QString& v1 = {}, const QString& name = {})
    {
        exec("QVSOCSD",
             "INSERT INTO OCSCODMT (GRPCOD, DTLCOD, DTLTYP, DTLCD2, DTLCD3, VALUE1, VALUE2, VALUE3, VALUE4, VALUE5, "
             "DTLNME, DTLNM2) VALUES (:G, :C, :T, :L, :H, :V, 'v2', 'v3', 'v4', 'v5', :N, 'second')",
             {{"G", t(grp)}, {"C", t(cod)}, {"T", t(typ)}, {"L", t(lo)}, {"H", t(hi)}, {"V", t(v1)},
              {"N", t(name.isEmpty() ? "name " + cod : name)}});
    }
    // m1 and m2 are the bounds for sex M, f1 and f2 those for the other case. The finding text is
    // derived from jug: J3 is stored with "finding J3".
    static void rule(const QString& cod, const QString& typ, const QString& exm, const QString& m1,
                     const QString& m2, const QString& f1, const QString& f2, const QString& jug)
    {
        exec("QVSOCSD",
             "INSERT INTO OCSCODJT (GRPCOD, DTLCOD, DTLTYP, EXMCOD, VALUE1, VALUE2, VALUE3, VALUE4, JUGCOD, DTLNME, "
             "DTLNM2) VALUES ('JDG', :C, :T, :E, :A, :B, :X, :Y, :J, :N, 'text2')",
             {{"C", t(cod)}, {"T", t(typ)}, {"E", t(exm)}, {"A", t(m1)}, {"B", t(m2)}, {"X", t(f1)},
              {"Y", t(f2)}, {"J", t(jug)}, {"N", t("finding " + jug)}});
    }
};

TEST_P(ValueRanges, RangeReadComparesBoundsAsNumbersBothEndsIncluded)
{
    // Inserted out of code order, so that the expected lists show the sort by DTLCOD and not the
    // order of insertion.
    range("HRA", "D03", "1", "0", "9", "p0");
    range("HRA", "D01", "1", "10", "19", "p1", "zeta");
    range("HRA", "D02", "1", "9", "100", "p2");   // overlaps both; 50 lies inside although "50" > "100" as text
    range("HRA", "D04", "1", "abc", "20", "px");  // not a number: never contains a value
    range("HRA", "D05", "1", "", "20", "pe");     // no lower bound
    range("HRA", "D06", "2", "0", "1000", "py");  // another type
    range("HRB", "D07", "1", "0", "1000", "pz");  // another group
    struct Case {
        const char* value;
        QStringList codes;  // default order: DTLCOD
    };
    // 9 is the upper end of D03 and the lower end of D02, so it must find both; 9.5 falls between
    // D03 and D01 and only D02 holds it. Blanks around " 15 " do not count. D05 is absent even for
    // 15, which is below its 20: an empty lower bound is not an open one.
    const Case cases[] = {
        {"0", {"D03"}},           {"9", {"D02", "D03"}}, {"9.5", {"D02"}}, {"10", {"D01", "D02"}},
        {"19", {"D01", "D02"}},  {"50", {"D02"}},        {"100", {"D02"}}, {"100.5", {}},
        {" 15 ", {"D01", "D02"}}, {"-1", {}},
    };
    for (const Case& c : cases) {
        ROCSCODMT r;
        const int n = r.ListByValueRange("HRA", "1", c.value, "");
        // No match is reported as -1, not 0.
        EXPECT_EQ(n, c.codes.isEmpty() ? -1 : int(c.codes.size())) << c.value;
        EXPECT_EQ(r.DTLCOD.list(), c.codes) << c.value;
    }
    ROCSCODMT first;
    ASSERT_EQ(first.ListByValueRange("HRA", "1", "12", ""), 2);
    EXPECT_EQ(first.VALUE1[0], "p1");  // callers take element 0: the lowest DTLCOD
    // The range read leaves DTLNM2 null although the rows store 'second'; SelectByKey does fill
    // it.
    EXPECT_TRUE(first.DTLNM2.isNull());
    ROCSCODMT byName;
    ASSERT_EQ(byName.ListByValueRange("HRA", "", "12", "NME"), 3);  // every type
    // By name: "name D02", "name D06", then "zeta" of D01.
    EXPECT_EQ(byName.DTLCOD.list(), QStringList({"D02", "D06", "D01"}));

    // Without a value: the whole group (of the type), in code order, the odd bounds included.
    ROCSCODMT all;
    ASSERT_EQ(all.ListByValueRange("HRA", "1", "", ""), 5);
    EXPECT_EQ(all.DTLCOD.list(), QStringList({"D01", "D02", "D03", "D04", "D05"}));
    EXPECT_EQ(ROCSCODMT().ListByValueRange("HRA", "", "", ""), 6);
    // A value that is not a number throws, whereas a stored bound that is not a number only keeps
    // its row from matching.
    EXPECT_THROW(ROCSCODMT().ListByValueRange("HRA", "1", "twelve", ""), db::ConversionError);
}

TEST_P(ValueRanges, BoundReadComparesAsText)
{
    range("BBS", "S1", "M", "5", "9");
    range("BBS", "S2", "M", "5.0", "9");
    range("BBS", "S3", "M", " 5", "10");
    range("BBS", "S4", "M", "10", "5");
    range("BBS", "S5", "F", "5", "5");
    ROCSCODMT r;
    // Spelling counts: "5" finds S1 but neither "5.0" of S2 nor " 5" of S3.
    ASSERT_EQ(r.ListByBoundValue("BBS", "M", "5", "CD2"), 1);
    EXPECT_EQ(r.DTLCOD[0], "S1");
    ASSERT_EQ(r.ListByBoundValue("BBS", "M", "5", "CD3"), 1);
    EXPECT_EQ(r.DTLCOD[0], "S4");
    ASSERT_EQ(r.ListByBoundValue("BBS", "", "5", ""), 2);  // any other selector: the upper bound
    EXPECT_EQ(r.DTLCOD.list(), QStringList({"S4", "S5"}));  // ordered by DTLCD2 as text: "10" < "5"
    // An empty value drops the condition on the bound and leaves the four rows of type M. As text
    // the leading blank sorts first, then "10", "5" and "5.0".
    ASSERT_EQ(r.ListByBoundValue("BBS", "M", "", "CD2"), 4);
    EXPECT_EQ(r.DTLCOD.list(), QStringList({"S3", "S4", "S1", "S2"}));
}

TEST_P(ValueRanges, SelectByKeyFillsEveryField)
{
    range("KOS", "K0003", "1", "1", "2", "one", "Named");
    ROCSCODMT r;
    EXPECT_EQ(r.SelectByKey("KOS", "K0004"), -1);
    ASSERT_EQ(r.SelectByKey("KOS", "K0003"), 1);
    // The fields are compared in the order fields() gives them, so a field added or moved in the
    // record needs this list changed too. Null also compares equal to "" here, hence the separate
    // isNull checks.
    QStringList got;
    for (db::Field* f : r.fields())
        got << f->text();
    EXPECT_EQ(got,
              QStringList({"KOS", "K0003", "1", "1", "2", "one", "v2", "v3", "v4", "v5", "Named", "second", "", ""}));
    EXPECT_TRUE(r.REMARK.isNull());  // the long remarks are not read
    EXPECT_TRUE(r.REMAK2.isNull());
}

TEST_P(ValueRanges, FindingRulesTakeTheRangeOfTheSex)
{
    rule("R1", "1", "AGE", "40", "59", "50", "69", "J1");
    rule("R2", "1", "AGE", "60", "120", "70", "120", "J2");
    // R3 and R5 hold every value tried below, so a read that ignored the type or the EXMCOD would
    // return J3 or J5 as well.
    rule("R3", "2", "AGE", "0", "120", "0", "120", "J3");
    rule("R4", "1", "AGE", "x", "y", "n/a", "", "J4");  // bounds that are not numbers
    rule("R5", "1", "HC007", "0", "120", "0", "120", "J5");
    struct Case {
        const char *sex, *value;
        QStringList findings;
    };
    // Only a capital M selects VALUE1 and VALUE2; anything else, the empty text and "m" included,
    // takes VALUE3 and VALUE4. So "m" with 45 misses the 50 to 69 of R1, while "" with 65 lies
    // inside it. 59 and 70 test the ends.
    const Case cases[] = {
        {"M", "45", {"J1"}}, {"M", "65", {"J2"}}, {"F", "55", {"J1"}}, {"", "65", {"J1"}},
        {"m", "45", {}},     {"F", "45", {}},     {"M", "59", {"J1"}}, {"F", "70", {"J2"}},
    };
    for (const Case& c : cases) {
        ROCSCODJT r;
        const int n = r.ListFindingsForValue("JDG", "", "1", "AGE", c.sex, c.value);
        EXPECT_EQ(n, c.findings.isEmpty() ? -1 : int(c.findings.size())) << c.sex << "/" << c.value;
        EXPECT_EQ(r.JUGCOD.list(), c.findings) << c.sex << "/" << c.value;
    }
    ROCSCODJT all;
    // Without a value no range is applied, so R4 is listed too; R5 stays out by its EXMCOD.
    ASSERT_EQ(all.ListFindingsForValue("JDG", "", "", "AGE", "M", ""), 4);
    QStringList codes = all.JUGCOD.list();
    codes.sort();
    EXPECT_EQ(codes, QStringList({"J1", "J2", "J3", "J4"}));
    ROCSCODJT one;
    // The second argument narrows the read to one DTLCOD.
    ASSERT_EQ(one.ListFindingsForValue("JDG", "R3", "", "AGE", "M", "10"), 1);
    EXPECT_EQ(one.DTLNME[0], "finding J3");
    EXPECT_EQ(one.DTLNM2[0], "text2");
}

// A chart row as the lists give it, or "-" for none.
static QString chartLine(const OCSCODMTChart::Line* l)
{
    if (!l)
        return QStringLiteral("-");
    return QStringList{l->DTLCOD, l->DTLTYP, l->DTLCD2, l->DTLCD3, l->VALUE1, l->VALUE2, l->VALUE3, l->VALUE4,
                       l->VALUE5, l->DTLNME}
        .join(u'|');
}
// Must join the same columns in the same order as chartLine, because the two texts are compared
// directly. n is the result of the read that filled r; r comes by reference, so a call may run
// that read in its own argument list.
static QString firstListed(const ROCSCODMT& r, int n)
{
    if (n <= 0)
        return QStringLiteral("-");
    return QStringList{r.DTLCOD.text(), r.DTLTYP.text(), r.DTLCD2.text(), r.DTLCD3.text(), r.VALUE1.text(),
                       r.VALUE2.text(), r.VALUE3.text(), r.VALUE4.text(), r.VALUE5.text(), r.DTLNME.text()}
        .join(u'|');
}

TEST_P(ValueRanges, ChartReadOnceFindsTheRowsTheListsFindFirst)
{
    // Bounds of every spelling, codes whose text order is not their number order, a
    // lower-case and a Hangul code, two types and a group beside.
    const char* const ranges[][5] = {
        {"C10", "1", "10", "19"},   {"C9", "1", "9", "100"},    {"c1", "1", "0", "1000"},  {"C2", "1", " 12 ", "12.5"},
        {"C3", "1", "abc", "20"},   {"C4", "1", "", "20"},      {"C5", "1", "1e1", "+15"}, {"C6", "1", ".5", "5."},
        {"C7", "1", "-5", "-1"},    {"C8", "2", "0", "1000"},   {"가01", "1", "0", "3"},   {"C11", "1", "1,000", "2,000"},
        {"C12", "", "0", "5"},
    };
    for (const auto& r : ranges)
        range("HRA", r[0], r[1], r[2], r[3], QStringLiteral("v-") + r[0]);
    // Not among the groups handed to the chart; the end of the test uses it to count the read of a
    // further group.
    range("HRB", "C1", "1", "0", "1000", "other group");
    // Bound look-ups: equal texts, blanks, an empty bound, ties of DTLCD2 ordered by code.
    const char* const bounds[][5] = {
        {"S1", "M", "5", "9"}, {"S2", "M", "5.0", "5"}, {"S3", "M", " 5", "10"}, {"S4", "M", "", "5"},
        {"S5", "F", "5", "5"}, {"S0", "M", "5", ""},    {"S6", "M", "10", "5"},
    };
    for (const auto& b : bounds)
        range("BBS", b[0], b[1], b[2], b[3], QStringLiteral("v-") + b[0]);
    range("KOS", "K0001", "", "주의", "", "k1", "저 위험");
    range("KOS", " ", "", "", "", "blank", "공백 코드");

    // Taken before the chart is built, so that its own read is counted.
    const long long before = db::Databases::session("QVSOCSD").statementCount();
    // NON has no rows but is named here, so asking for it later must not cost a statement.
    OCSCODMTChart chart({"HRA", "BBS", "KOS", "NON"});
    for (const char* type : {"1", "2", ""})
        for (const char* value : {"0", "0.5", "1", "3", "5", "9", "10", "12", "12.5", "15", "19", "50", "100", "-3",
                                  " 15 ", "1000", "1001", "-1", ""}) {
            ROCSCODMT r;
            EXPECT_EQ(chartLine(chart.FirstInRange("HRA", type, value)),
                      firstListed(r, r.ListByValueRange("HRA", type, value, {})))
                << type << "/" << value;
        }
    for (const char* type : {"M", "F", ""})
        for (const char* value : {"5", " 5", "5.0", "10", "9", "", "x"})
            for (const char* selector : {"CD2", "CD3"}) {
                ROCSCODMT r;
                EXPECT_EQ(chartLine(chart.FirstWithBound("BBS", type, value, selector)),
                          firstListed(r, r.ListByBoundValue("BBS", type, value, selector)))
                    << type << "/" << value << "/" << selector;
            }
    for (const char* code : {"K0001", "K0002", " ", ""}) {
        ROCSCODMT r;
        const int n = r.SelectByKey("KOS", code);
        EXPECT_EQ(chartLine(chart.ByKey("KOS", code)), firstListed(r, n)) << code;
    }
    // Both calls fall inside the counted span, and the total below leaves no statement for either.
    EXPECT_EQ(chart.FirstInRange("NON", "", ""), nullptr);
    EXPECT_THROW(chart.FirstInRange("HRA", "1", "twelve"), db::ConversionError);

    // The chart read its groups in one statement; a group it was not given, and the
    // blank code, in one each; the lists above sent one each.
    const long long sent = db::Databases::session("QVSOCSD").statementCount() - before;
    // 19 values for 3 types, 7 values for 3 types and 2 selectors, and 4 keys: 57 + 42 + 4 = 103.
    // A value added to a loop above changes this number.
    const long long lists = 3 * 19 + 3 * 7 * 2 + 4;
    EXPECT_EQ(sent, lists + 1 + 1);
    const long long again = db::Databases::session("QVSOCSD").statementCount();
    // The first look-up in HRB sends the one statement; the chart answers the next two from the
    // rows it holds.
    ASSERT_NE(chart.FirstInRange("HRB", "1", "10"), nullptr);
    EXPECT_EQ(chart.FirstInRange("HRB", "1", "10")->VALUE1, "other group");
    // S0 and S1 share type M and the lower bound "5"; the tie goes to the lower code.
    EXPECT_EQ(chart.FirstWithBound("BBS", "M", "5", "CD2")->DTLCOD, "S0");
    EXPECT_EQ(db::Databases::session("QVSOCSD").statementCount() - again, 1);
}

QVS_BOTH_ENGINES(ValueRanges);
