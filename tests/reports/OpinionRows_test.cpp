/*
 * Checks how opinion report rows, layouts, the findings list and the year field behave, using an
 * in-memory source in place of a database. A test fills a FakeOpinionSource, hands it with a
 * filter to BuildOpinion or with one target to LoadFindingLines, and compares the cells that come
 * back. The fake also records the key of each remark read, so tests can check which round, date
 * and code were asked for and in what order. Its lookup keys are strings joined in a fixed field
 * order, and a key spelled differently gives an empty answer, not an error.
 */
#include "reports/OpinionRows.h"

#include <QHash>
#include <gtest/gtest.h>

namespace op = opinion;

namespace {

QString opU(const char* s)
{
    return QString::fromUtf8(s);
}

// Reads of a small workplace held in memory.
struct FakeOpinionSource : op::OpinionSource {
    // Left unset, targets() answers nullopt, which differs from an empty list. The test for the
    // all-normal row runs in that unset state.
    std::optional<QList<op::OpinionTarget>> found;
    int examined = 0;
    // The three maps answer three separate calls and are looked up by patient number alone. The
    // other arguments of those calls are ignored, so a test sees which call was made by which
    // map's lines appear in the rows.
    QHash<QString, QList<op::OpinionLine>> lines, lines7, second7;     // by PATNUM
    // The default is a present but empty code. nullopt is a separate answer, and the test of
    // examinees without lines tries it explicitly.
    std::optional<QString> workCode = QString();
    QHash<QString, QString> remarks;                                    // "EXMSEQ|ORDDAT|JUGCOD"
    QHash<QString, QStringList> care;                                   // "EXMSEQ|JUGCOD"
    QHash<QString, QList<op::AbnormalItem>> items;                      // "EXMSEQ|JUGCOD"
    QStringList packages, noxes;
    QList<op::ExposureItem> exposure;
    QString secondText;
    // Keys are "group/code". Only these three names exist, so a suitability text other than 가 or 다
    // in a result cannot have come from this table.
    QHash<QString, QString> names = {{"WOK/1", opU("가")}, {"WOK/3", opU("다")}, {"MAN/M1", opU("추적검사")}};
    QStringList remarkKeys;  // every remark read, in order
    QHash<QString, QStringList> codeLists;                              // "NOXTYP|EXMSEQ|JUGCOD"

    std::optional<QList<op::OpinionTarget>> targets(const op::OpinionFilter&) override { return found; }
    int examinedCount(const op::OpinionFilter&) override { return examined; }
    std::pair<QString, QString> examDates(const op::OpinionFilter&) override { return {"20260105", "20260320"}; }
    QList<op::OpinionLine> abnormalLines(const op::OpinionTarget& t, const QString&, bool) override
    {
        return lines.value(t.visit.PATNUM);
    }
    QList<op::OpinionLine> abnormalLines7(const op::OpinionTarget& t, const QString&, bool) override
    {
        return lines7.value(t.visit.PATNUM);
    }
    QStringList lineCodeNames(const VisitDay& d, const QString& code, const QString& type) override
    {
        // The arguments arrive as code, then type, but the key starts with the type: "2|1|J1" is
        // type 2, EXMSEQ 1, code J1.
        return codeLists.value(type + '|' + d.EXMSEQ + '|' + code);
    }
    QList<op::OpinionLine> secondLines7(const op::OpinionTarget& t, const QString&) override
    {
        return second7.value(t.visit.PATNUM);
    }
    std::optional<QString> maxWorkCode(const op::OpinionTarget&, const QString&) override { return workCode; }
    QString remark(const VisitDay& d, const QString& code) override
    {
        const QString key = d.EXMSEQ + '|' + d.ORDDAT + '|' + code;
        // The key is recorded before the lookup, so reads that find no remark are counted too.
        remarkKeys << key;
        return remarks.value(key);
    }
    QStringList afterCareNames(const VisitDay& d, const QString& code) override
    {
        return care.value(d.EXMSEQ + '|' + code);
    }
    QList<op::AbnormalItem> abnormalItems(const VisitDay& d, const QString& code) override
    {
        return items.value(d.EXMSEQ + '|' + code);
    }
    QString itemLongText(const VisitDay&, const QString& exmcod) override { return "long " + exmcod; }
    QStringList mainPackageNames(const VisitKey&) override { return packages; }
    QStringList noxGroupNames(const VisitKey&) override { return noxes; }
    QList<op::ExposureItem> exposureItems(const VisitKey&) override { return exposure; }
    QString secondText7(const VisitDay&) override { return secondText; }
    std::optional<QString> codeName(const QString& group, const QString& code) override
    {
        const auto it = names.constFind(group + '/' + code);
        // An unknown code gives nullopt while a known code with an empty name gives an empty
        // string, a difference that value() would lose.
        return it == names.constEnd() ? std::nullopt : std::optional<QString>(*it);
    }
};

// The kind goes only into the visit. The filter carries its own kind, so a test that needs them to
// agree has to pass the same kind to both helpers.
op::OpinionTarget opTarget(const QString& patnum, const QString& kind = "02")
{
    op::OpinionTarget t;
    t.visit = {patnum, "20260110", "1", "1", kind, "1"};
    // The three round dates differ, so a date in a row or remark key shows which round it was
    // taken from.
    t.ORDDAT = "20260110";
    t.ORDDT2 = "20260210";
    t.ORDDT3 = "20260310";
    t.PATNME = opU("김철수");
    t.RESNO = "8505151234567";
    t.DEPTNM = opU("생산부");
    t.IPSADT = "20200301";
    return t;
}

op::OpinionFilter opFilter(const QString& kind = "02")
{
    op::OpinionFilter f;
    f.fromDate = "20260101";
    f.toDate = "20261231";
    f.EXMKND = kind;
    f.CUSTCD = "C001";
    f.EXAMYY = "2026";
    return f;
}

// The text is built from the code, so an expected "text J2" proves which line the measures came
// from. The second set of fields (JUGCD2, JUGTP2, JUGNM2) stays at its defaults, and tests for
// later rounds fill it in themselves.
op::OpinionLine opLine(const QString& grp, const QString& type, const QString& code, const QString& name)
{
    op::OpinionLine l;
    l.GRPTYP = grp;
    l.JUGTYP = type;
    l.JUGCOD = code;
    l.JUGNME = name;
    l.JUGTXT = "text " + code;
    return l;
}

}  // namespace

TEST(OpinionRows, NoTargetGivesTheAllNormalRowWithTheExaminedCount)
{
    // The zero case makes sure the sentence is still written as "0명" when nobody was examined.
    for (const int count : {12, 0}) {
        FakeOpinionSource src;
        src.examined = count;
        const op::OpinionDocument doc = op::BuildOpinion(opFilter(), src);
        ASSERT_EQ(doc.rows.size(), 1);
        EXPECT_FALSE(doc.findings);
        const QStringList c = doc.rows[0].cells();
        EXPECT_EQ(c[op::ColPatNum], "N");
        EXPECT_EQ(c[op::ColPatName], opU("검진 실시자 ") + QString::number(count) + opU("명 전원 정상입니다."));
        // The heading counts targets, not rows: one row is printed here, yet the count is 0.
        EXPECT_EQ(doc.departmentHeading(), opU("부서명(0)"));
        // The dates come from the source's examDates() and not from the filter, whose range starts
        // on 20260101.
        EXPECT_EQ(doc.firstDate, "2026-01-05");
        EXPECT_EQ(doc.lastDate, "2026-03-20");
    }
}

TEST(OpinionRows, ExamineeWithoutLinesPrintsOneNormalRow)
{
    struct Case {
        bool before2010;
        std::optional<QString> workCode;
        QString firstSuitability;
    };
    // The normal row's default suitability overwrites the first-row one.
    const Case cases[] = {{false, QString("3"), opU("가")}, {true, QString("3"), ""}, {false, std::nullopt, opU("가")}};
    // The fake names work code "3" 다, so finding 가 in the cell tells the default apart from a
    // looked-up name. With before2010 set the same code must leave the cell blank, and without any
    // work code the default still appears.
    for (const Case& k : cases) {
        FakeOpinionSource src;
        src.found = QList<op::OpinionTarget>{opTarget("P1"), opTarget("P2")};
        src.workCode = k.workCode;
        op::OpinionFilter f = opFilter();
        f.before2010 = k.before2010;
        const op::OpinionDocument doc = op::BuildOpinion(f, src);
        ASSERT_EQ(doc.rows.size(), 2);
        EXPECT_EQ(doc.departmentHeading(), opU("부서명(2)"));
        const QStringList c = doc.rows[0].cells();
        EXPECT_EQ(c[op::ColPatNum], "P1");
        EXPECT_EQ(c[op::ColSex], "M");
        // The resident number begins with 850515 and its seventh digit is 1, which gives a man
        // born in 1985. The age 41 is 2026 - 1985, although on the visit day of 10 January the
        // birthday in May is still to come.
        EXPECT_EQ(c[op::ColAge], "41");
        // From 20200301 to 20260110 are five full years and ten full months, written as two digits
        // each: "05" and "10".
        EXPECT_EQ(c[op::ColWorkYears], "0510");
        EXPECT_EQ(c[op::ColClass], "A");
        EXPECT_EQ(c[op::ColFinding], opU("정상"));
        EXPECT_EQ(c[op::ColMeasures], opU("필요없음"));
        EXPECT_EQ(c[op::ColSuitability], k.firstSuitability);
        EXPECT_EQ(c[op::ColLineCount], "1");
        EXPECT_EQ(c[op::ColAfterCare], opU("필요없음"));
        // An examinee with a single row is first and last at once, so this row carries both the
        // patient number and the end mark.
        EXPECT_EQ(c[op::ColLastMark], "*");
        EXPECT_TRUE(c[op::ColFactors].isEmpty());
    }
}

TEST(OpinionRows, NormalSpecialExamineeListsFactorsAndExposure)
{
    struct Case {
        bool byPackage;
        QString factors, lineCount;
    };
    // The expected counts agree with the larger of factor lines and exposure items: three factors
    // against two items give 3, one package against two items gives 2. The exposure text itself
    // takes four printed lines, which does not raise the count.
    const Case cases[] = {{false, opU("소음\r\n분진\r\n유기용제"), "3"}, {true, opU("특수A"), "2"}};
    for (const Case& k : cases) {
        FakeOpinionSource src;
        src.found = QList<op::OpinionTarget>{opTarget("P1", "01")};
        src.noxes = QStringList{opU("소음"), opU("분진"), opU("유기용제")};
        src.packages = QStringList{opU("특수A")};
        src.exposure = {{opU("혈중연"), "3.1", "40"}, {opU("요중마뇨산"), "0.2", "2.5"}};
        op::OpinionFilter f = opFilter("01");
        f.factorsByPackage = k.byPackage;
        const QStringList c = op::BuildOpinion(f, src).rows[0].cells();
        EXPECT_EQ(c[op::ColFactors], k.factors);
        EXPECT_EQ(c[op::ColExposure], opU("혈중연: 3.1\r\n(40)\r\n요중마뇨산: 0.2\r\n(2.5)"));
        EXPECT_EQ(c[op::ColLineCount], k.lineCount);
    }
}

TEST(OpinionRows, EachLineTakesItsRoundDateAndCode)
{
    FakeOpinionSource src;
    src.found = QList<op::OpinionTarget>{opTarget("P1"), opTarget("P2")};
    // For rounds 2 and 3 the code, class and name are expected from the second set of fields. J1
    // and 고혈압 are filled in here so that reading the first set by mistake would show up in the
    // result.
    op::OpinionLine third = opLine("3", "", "J1", opU("고혈압"));
    third.JUGCD2 = "J9";
    third.JUGTP2 = "C2";
    third.JUGNM2 = opU("고혈압 3차");
    op::OpinionLine second = opLine("2", "", "J1", "");
    second.JUGCD2 = "J8";
    second.JUGTP2 = "R2";
    second.JUGNM2 = opU("당뇨 2차");
    src.lines["P1"] = {opLine("1", "R2", "J1", opU("당뇨")), opLine("4", "R", "J2", opU("간장질환")), second, third};
    src.remarks["3|20260310|J9"] = opU("퇴사");
    const op::OpinionDocument doc = op::BuildOpinion(opFilter(), src);
    ASSERT_EQ(doc.rows.size(), 5);
    // One remark is read for each line, in line order. The round replaces EXMSEQ in the key and
    // the date follows it, so round 3 reads "3|20260310|J9". Group "4" is read as round 1 with the
    // first date. P2 has no lines and causes no read.
    EXPECT_EQ(src.remarkKeys,
              QStringList({"1|20260110|J1", "1|20260110|J2", "2|20260210|J8", "3|20260310|J9"}));
    struct Row {
        QString cls, finding, round;
    };
    // Classes "R2" and "R" both become "U" in the first round, while the "R2" of the second round
    // stays as it is. The remark stored for J9 is appended to the finding's name in parentheses.
    const Row want[] = {{"U", opU("당뇨"), "1"},
                        {"U", opU("간장질환"), "1"},
                        {"R2", opU("당뇨 2차"), "2"},
                        {"C2", opU("고혈압 3차 (퇴사)"), "3"}};
    for (int j = 0; j < 4; ++j) {
        const QStringList c = doc.rows[j].cells();
        EXPECT_EQ(c[op::ColClass], want[j].cls) << j;
        EXPECT_EQ(c[op::ColFinding], want[j].finding) << j;
        EXPECT_EQ(c[op::ColRound], want[j].round) << j;
        EXPECT_EQ(c[op::ColRoundAgain], want[j].round) << j;
        // The second date belongs to the examinee, not to the line, so the rows of rounds 1 and 3
        // show 20260210 as well.
        EXPECT_EQ(c[op::ColSecondDate], "20260210") << j;
        EXPECT_EQ(c[op::ColLastMark], j == 3 ? "*" : "") << j;
        EXPECT_EQ(c[op::ColPatNum], j == 0 ? "P1" : "") << j;
    }
    // The next examinee starts on the row after the last line.
    EXPECT_EQ(doc.rows[4].PATNUM, "P2");
}

TEST(OpinionRows, CurrentLayoutsNormaliseClassBAndCountItemLines)
{
    FakeOpinionSource src;
    op::OpinionTarget t = opTarget("P1");
    // With no second-round date the fallback to the first date, checked at the end, comes into
    // play.
    t.ORDDT2.clear();
    src.found = QList<op::OpinionTarget>{t};
    src.lines["P1"] = {opLine("1", "B", "J1", opU("경계")), opLine("1", "C1", "J2", opU("빈혈")),
                       opLine("1", "D1", "J3", opU("간질환"))};
    // E2 has type "T" and no short result, so its text comes from itemLongText() as "long E2". The
    // "N" items print RESLT1 directly.
    src.items["1|J2"] = {{.EXMCOD = "E1", .RESLT1 = "11.0", .RSLTYP = "N", .EXMNME = opU("혈색소")},
                         {.EXMCOD = "E2", .RESLT1 = "", .RSLTYP = "T", .EXMNME = opU("소견")},
                         {.EXMCOD = "E3", .RESLT1 = "30", .RSLTYP = "N", .EXMNME = opU("헤마토크릿")},
                         {.EXMCOD = "E4", .RESLT1 = "3", .RSLTYP = "N", .EXMNME = opU("적혈구")}};
    src.care["1|J2"] = QStringList{opU("추적관찰"), opU("보호구착용")};
    const op::OpinionDocument doc = op::BuildOpinion(opFilter(), src);
    ASSERT_EQ(doc.rows.size(), 3);
    const QStringList b = doc.rows[0].cells(), c = doc.rows[1].cells(), d = doc.rows[2].cells();
    EXPECT_EQ(b[op::ColClass], "A");
    EXPECT_EQ(b[op::ColFinding], opU("정상"));
    // Turning class "B" into "A" also replaces the line's own name and its "text J1" with the
    // wording of a normal row.
    EXPECT_EQ(b[op::ColMeasures], opU("필요없음"));
    EXPECT_EQ(b[op::ColAfterCare], opU("필요없음"));
    EXPECT_EQ(b[op::ColLineCount], "3");
    EXPECT_EQ(c[op::ColAbnormalItems], opU("혈색소: 11.0\r\n소견: long E2\r\n헤마토크릿: 30\r\n적혈구: 3"));
    EXPECT_EQ(c[op::ColAfterCare], opU("추적관찰, 보호구착용"));
    // The lines without items expect a count of 3, and this one has four items: 3 + 4 = 7.
    EXPECT_EQ(c[op::ColLineCount], "7");
    EXPECT_EQ(c[op::ColMeasures], "text J2");
    EXPECT_EQ(d[op::ColLineCount], "3");
    // Without a second round the first-round date stands for it.
    EXPECT_EQ(d[op::ColSecondDate], "20260110");
}

TEST(OpinionRows, EarlyLayoutsGiveSuitabilityOnlyToClassesCAndD)
{
    struct Case {
        QString workplace;
        QStringList suitability;
    };
    // In the first case only the "C1" line gets the name of code 3, 다. In the second the workplace
    // equals the filter's CUSTCD, and both "B" and "C1" get 나 instead of the looked-up name. The
    // "R" line stays blank in both cases.
    const Case cases[] = {{"", {"", opU("다"), ""}}, {"C001", {opU("나"), opU("나"), ""}}};
    for (const Case& k : cases) {
        FakeOpinionSource src;
        src.found = QList<op::OpinionTarget>{opTarget("P1")};
        op::OpinionLine a = opLine("1", "B", "J1", "b"), c = opLine("1", "C1", "J2", "c"),
                        u = opLine("1", "R", "J3", "u");
        // All three lines share one code, so differences between the rows come from class and
        // workplace alone.
        a.WOKCOD = c.WOKCOD = u.WOKCOD = "3";
        src.lines["P1"] = {a, c, u};
        op::OpinionFilter f = opFilter();
        f.before2010 = true;
        f.specialSuitabilityWorkplace = k.workplace;
        const op::OpinionDocument doc = op::BuildOpinion(f, src);
        ASSERT_EQ(doc.rows.size(), 3);
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(doc.rows[j].suitability, k.suitability[j]) << j << k.workplace.toStdString();
        // Class "B" stays as read before July 2010, and no after-care list is read.
        EXPECT_EQ(doc.rows[0].healthClass, "B");
        EXPECT_TRUE(doc.rows[1].afterCare.isEmpty());
    }
}

TEST(OpinionRows, SecondExaminationKindUsesNineLinesAndItsOwnText)
{
    FakeOpinionSource src;
    // The three examinees take three paths: P1 has no lines and gets one normal row, P2 has a
    // secondClassCount and reads second7, and P3 leaves that count at its default and reads
    // lines7.
    op::OpinionTarget normal = opTarget("P1", "07"), second = opTarget("P2", "07"), first = opTarget("P3", "07");
    second.secondClassCount = 2;
    src.found = QList<op::OpinionTarget>{normal, second, first};
    op::OpinionLine s1 = opLine("", "C", "", opU("우울")), s2 = opLine("", "B", "", opU("경계"));
    s1.MANCOD = "M1";
    src.second7["P2"] = {s1, s2};
    op::OpinionLine f1 = opLine("", "C", "J5", opU("비만"));
    // A filled JUGCD2 is enough to make this a round 2 line, even with an empty GRPTYP. Its class
    // then comes from JUGTP2, "D" instead of "C".
    f1.JUGCD2 = "J6";
    f1.JUGTP2 = "D";
    src.lines7["P3"] = {f1};
    src.secondText = opU("생활습관 개선");
    const op::OpinionDocument doc = op::BuildOpinion(opFilter("07"), src);
    ASSERT_EQ(doc.rows.size(), 4);
    EXPECT_EQ(doc.rows[0].lineCount, "9");
    EXPECT_EQ(doc.rows[0].healthClass, "A");
    // The measures come from secondText7() and not from the line's JUGTXT. MANCOD "M1" is turned
    // into the after-care text through the name "MAN/M1".
    EXPECT_EQ(doc.rows[1].measures, opU("생활습관 개선"));
    EXPECT_EQ(doc.rows[1].afterCare, opU("추적검사"));
    EXPECT_EQ(doc.rows[2].healthClass, "A");
    EXPECT_EQ(doc.rows[2].afterCare, opU("필요없음"));
    EXPECT_TRUE(doc.rows[2].lastOfExaminee);
    EXPECT_EQ(doc.rows[3].healthClass, "D");
    EXPECT_EQ(doc.rows[3].round, "2");
    EXPECT_EQ(doc.rows[3].measures, opU("생활습관 개선"));
    EXPECT_EQ(doc.rows[3].lineCount, "9");
    EXPECT_TRUE(doc.rows[3].factors.isEmpty());
    // Only P3's line leads to a remark read. The two lines of P2 have no code and cause none.
    EXPECT_EQ(src.remarkKeys, QStringList({"2|20260210|J6"}));
}

TEST(OpinionRows, PlacementUsesTheVisitsOwnKind)
{
    FakeOpinionSource src;
    src.found = QList<op::OpinionTarget>{opTarget("P1", "01")};
    src.noxes = QStringList{opU("소음")};
    op::OpinionFilter f = opFilter("02");
    f.afterPlacement = true;
    // The visit is of kind "01" and the filter of kind "02". With afterPlacement set the visit's
    // kind decides and the factors are listed; without it the filter's kind decides and they are
    // not.
    EXPECT_EQ(op::BuildOpinion(f, src).rows[0].factors, opU("소음"));
    f.afterPlacement = false;
    EXPECT_TRUE(op::BuildOpinion(f, src).rows[0].factors.isEmpty());
}

TEST(OpinionLayouts, PeriodAndKindChooseTheLayout)
{
    struct Case {
        bool before2010;
        QString kind;
        int layout;
    };
    const Case cases[] = {{true, "01", 1}, {true, "11", 1}, {true, "02", 2}, {false, "09", 3},
                          {false, "10", 3}, {false, "02", 4}, {false, "07", 4}};
    for (const Case& k : cases)
        EXPECT_EQ(op::LayoutFor(k.before2010, k.kind), k.layout) << k.kind.toStdString();
}

TEST(OpinionLayouts, BandHeightsFollowTheLineCount)
{
    struct Case {
        int layout;
        QString lineCount;
        int memo, band;
    };
    // The memo heights fit (lines + 1) * 12: 9 lines give 120, 4 give 60, 2 give 36. The band is 7
    // higher, except for one line in layout 2, where 24 goes with 35. An empty count gives 48 in
    // layout 3 but 28 in layout 4.
    const Case cases[] = {{1, "9", 120, 127}, {1, "3", 48, 55}, {3, "4", 60, 67}, {3, "", 48, 55},
                          {2, "1", 24, 35}, {2, "3", 48, 55}, {4, "", 28, 35}, {4, "2", 36, 43}};
    for (const Case& k : cases) {
        const op::BandHeights h = op::BandHeightsFor(k.layout, k.lineCount);
        EXPECT_EQ(h.memo, k.memo) << k.layout << " " << k.lineCount.toStdString();
        EXPECT_EQ(h.band, k.band) << k.layout << " " << k.lineCount.toStdString();
    }
}

TEST(OpinionLayouts, WorkYearsReadAsYearsAndMonths)
{
    EXPECT_EQ(op::WorkYearsLabel("0510"), opU("05년 10개월"));
    EXPECT_EQ(op::WorkYearsLabel(""), "");
}

TEST(OpinionRows, UnreadableResidentNumberLeavesSexAndAgeBlank)
{
    FakeOpinionSource src;
    op::OpinionTarget t = opTarget("P1");
    // Too short to hold a birth date and a sex digit. The second examinee keeps a readable number,
    // which shows that one bad value does not blank the rows after it.
    t.RESNO = "19 ";
    t.IPSADT.clear();
    src.found = QList<op::OpinionTarget>{t, opTarget("P2")};
    const op::OpinionDocument doc = op::BuildOpinion(opFilter(), src);
    ASSERT_EQ(doc.rows.size(), 2);
    EXPECT_EQ(doc.rows[0].sex, "");
    EXPECT_EQ(doc.rows[0].age, "");
    EXPECT_EQ(doc.rows[0].workYears, "");
    EXPECT_EQ(doc.rows[1].sex, "M");
}

TEST(OpinionFindings, ListShowsEachLineWithItsOwnKeyAndNames)
{
    FakeOpinionSource src;
    op::OpinionLine third = opLine("3", "", "J1", opU("고혈압"));
    third.JUGCD2 = "J9";
    third.JUGTP2 = "R2";
    third.JUGNM2 = opU("고혈압 3차");
    third.WOKCD2 = "3";
    op::OpinionLine first = opLine("1", "R2", "J1", opU("당뇨"));
    first.WOKCOD = "1";
    src.lines["P1"] = {first, third};
    src.remarks["3|20260310|J9"] = opU("퇴사");
    // Type "1" supplies the factors and type "2" the after-care names. Unlike the report rows,
    // which join with ", ", this list joins with "+" and drops spaces inside a name, so "추적 관찰"
    // becomes "추적관찰".
    src.codeLists["1|1|J1"] = QStringList{opU("소음"), opU("분진")};
    src.codeLists["2|1|J1"] = QStringList{opU("추적 관찰"), opU("보호구")};
    const op::FindingList list = op::LoadFindingLines(opTarget("P1"), "02", src);
    EXPECT_EQ(list.heading, opU("1차소견명(2)"));
    ASSERT_EQ(list.rows.size(), 2);
    const op::FindingRow& a = list.rows[0];
    EXPECT_EQ(QStringList({a.no, a.type, a.name1, a.name2, a.measures, a.factors, a.afterCare, a.suitability}),
              QStringList({"1", "U", opU("당뇨"), "", "text J1", opU("소음+분진"), opU("추적관찰+보호구"), opU("가")}));
    EXPECT_EQ(a.key.day(), VisitDay(VisitKey{"P1", "20260110", "1", "1", "02", "1"}, "20260110"));
    const op::FindingRow& b = list.rows[1];
    EXPECT_EQ(b.type, "R2");  // a later round keeps its class
    EXPECT_EQ(b.remark, opU("퇴사"));
    EXPECT_EQ(b.suitability, opU("다"));
    // The key of a later round holds that round's number, its date and JUGCD2, the same values
    // under which the remark was found. The suitability likewise comes from WOKCD2, not WOKCOD.
    EXPECT_EQ(b.key.round, "3");
    EXPECT_EQ(b.key.ORDDAT, "20260310");
    EXPECT_EQ(b.key.JUGCOD, "J9");
}

TEST(OpinionFindings, NoLineShowsTheNormalRowWithoutAKey)
{
    FakeOpinionSource src;
    const op::FindingList list = op::LoadFindingLines(opTarget("P1"), "02", src);
    // The heading counts the substitute row, so it reads 1 although the source returned no line.
    EXPECT_EQ(list.heading, opU("1차소견명(1)"));
    ASSERT_EQ(list.rows.size(), 1);
    const op::FindingRow& r = list.rows[0];
    EXPECT_EQ(QStringList({r.no, r.type, r.name1, r.name2, r.measures}),
              QStringList({"1", "A", opU("정상자"), "", opU("필요없음")}));
    EXPECT_TRUE(r.key.JUGCOD.isEmpty());
    // The normal row has no JUGCOD to file a remark under, so storing one must be refused.
    EXPECT_FALSE(op::StoreRemark(r.key, "x"));
}

TEST(OpinionRows, YearMustBeFourDigits)
{
    for (const char* good : {"2026", " 2025 "})
        EXPECT_FALSE(op::YearRefusal(good)) << good;
    // Spaces around the year are accepted above, but full-width digits are refused even though
    // they are digits in Unicode.
    for (const char* bad : {"", "26", "20256", "20a6", "２０２６"})
        EXPECT_EQ(op::YearRefusal(QString::fromUtf8(bad)), opU("적용년도를 네 자리 숫자로 입력하십시오.")) << bad;
}
