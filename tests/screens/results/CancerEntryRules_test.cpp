/*
 * Checks the rules behind the cancer results screen, first as plain functions and then as database
 * writes. The functions are fed tables of small cases: limits and derived values on entry, button
 * states, pick groups and choices typed as numbers. The write tests store visits, pass their keys
 * to the function under test and read the rows back by patient. Each of them includes a visit with
 * STATUS "D", for which the write must be refused and its rows left as they were.
 */
#include "JudgementFixture.h"
#include "screens/results/TRLT014F1Rules.h"

#include <gtest/gtest.h>

using namespace rlt014;

namespace {

// A code left out of the list is missing from the map, which is how a case says that the item was
// not typed. Values are read as UTF-8, codes as Latin-1.
rlt011::Items cancerItems(std::initializer_list<std::pair<const char*, const char*>> values)
{
    rlt011::Items items;
    for (const auto& [code, value] : values)
        items.insert(QLatin1String(code), QString::fromUtf8(value));
    return items;
}

TEST(CancerKeyEntry, LimitsStopTheEnterWithTheirMessage)
{
    // An empty message means that the entry is accepted. Both bounds belong to the range: 20 and
    // 150 pass, 19.9 and 150.1 do not, and text such as "abc" gets the same message as a number
    // out of range. A small waist is read as inches, 32 x 2.54 = 81.28, kept as 81, whereas 50 is
    // measured against the 58 cm limit as typed.
    struct Case {
        rlt011::Items items;
        const char* kind;
        QString message;
    } cases[] = {
        {cancerItems({{"HA002", "20"}}), "04", ""},  // the bounds pass
        {cancerItems({{"HA002", "150"}}), "04", ""},
        {cancerItems({{"HA002", "19.9"}}), "04", QStringLiteral("체중 값을 확인하세요.(20이상 150이하)")},
        {cancerItems({{"HA002", "150.1"}}), "04", QStringLiteral("체중 값을 확인하세요.(20이상 150이하)")},
        {cancerItems({{"HA001", "90"}, {"HA002", "10"}}), "08", ""},  // kind "08" has no body limits
        {cancerItems({{"HA001", "abc"}}), "04", QStringLiteral("신장 값을 확인하세요. (100이상 200이하)")},
        {cancerItems({{"HB001", "120"}, {"HB002", "130"}}), "04",
         QStringLiteral("최저혈압(이완기)이 최고혈압(수축기) 보다 클수 없습니다.\r\n\r\n다시 확인해 주세요!!!")},
        {cancerItems({{"HB002", "60"}}), "04", ""},  // the order needs both pressures typed
        {cancerItems({{"CIRABD", "32"}}), "04", ""},  // inches: 81 cm
        {cancerItems({{"CIRABD", "50"}}), "04", QStringLiteral("허리둘레 값을 확인하세요. (58cm(23Inch)이상)")},
        {cancerItems({{"L0MC3711", "59"}}), "04", QStringLiteral("혈당 값을 확인하세요. (60이상)")},
        {cancerItems({{"OB002", "1"}}), "04", QStringLiteral("식전유무는 0 또는 2 만 가능합니다.")},
        {cancerItems({{"OB002", "2"}}), "04", ""},
    };
    for (const Case& c : cases) {
        const Entered e = Enter(c.items, "M", "40", c.kind);
        EXPECT_EQ(e.message, c.message) << QStringList(c.items.keys()).join(',').toStdString();
        // A refused entry must not hand back derived values either, or the screen could show
        // results computed from input it has just rejected.
        if (!c.message.isEmpty()) {
            EXPECT_TRUE(e.cells.isEmpty());
        }
    }
    EXPECT_EQ(Enter(cancerItems({{"CIRABD", "32"}}), "M", "40", "04").waist, std::optional<QString>("81"));
}

TEST(CancerKeyEntry, DerivesBodyMeansRatiosAndInterpretations)
{
    // LT006 can rest on the waist alone: 90 for a man reads obese and 79 for a woman normal, while
    // HA003 stays empty for want of height and weight.
    struct Case {
        rlt011::Items items;
        const char* sex;
        QHash<QString, QString> expected;
    } cases[] = {
        {cancerItems({{"HA001", "170"}, {"HA002", "65"}}), "M",
         {{"HA003", "22.5"}, {"HA006", QStringLiteral("정상체중")}, {"LT006", QStringLiteral("정상")}}},
        {cancerItems({{"HA001", "170"}, {"HA002", "75"}}), "M",
         {{"HA003", "26"}, {"HA006", QStringLiteral("비만1단계")}, {"LT006", QStringLiteral("비만")}}},
        {cancerItems({{"CIRABD", "90"}}), "M", {{"LT006", QStringLiteral("비만")}, {"HA003", ""}}},
        {cancerItems({{"CIRABD", "79"}}), "F", {{"LT006", QStringLiteral("정상")}}},
        {cancerItems({{"OHA02", "10"}, {"OHA04", "11"}, {"OHA06", "11"}}), "M", {{"OHA50", "10.7"}, {"OHA99", ""}}},
        {cancerItems({{"L0BC2200A", "3"}, {"C376002", "4"}}), "M", {{"OB004", "750"}}},
        // The five ratios default to "0", the sixth to empty.
        {cancerItems({{"C376002C", "200"}, {"C4514591U", "50"}, {"C455550U", "0"}}), "M",
         {{"C4514591U1", "25"}, {"C4514592U1", "0"}, {"C455550U1", "0"}, {"L5052851", ""}}},
        {cancerItems({{"C376002C", "3"}, {"L505285", "1"}}), "M", {{"L5052851", "33.333"}, {"C4514593U1", "0"}}},
    };
    for (const Case& c : cases) {
        const Entered e = Enter(c.items, c.sex, "40", "04");
        ASSERT_TRUE(e.message.isEmpty());
        // value() returns an empty string for a missing key, so an expected "" accepts an empty
        // cell as well as one that was never set.
        for (auto it = c.expected.cbegin(); it != c.expected.cend(); ++it)
            EXPECT_EQ(e.cells.value(it.key()), it.value()) << it.key().toStdString();
        EXPECT_FALSE(e.cells.contains("HA007"));  // an entered value stays as typed
    }

    const Entered lung = Enter(cancerItems({{"HH001", "85"}, {"HH005", "65"}, {"HH008", "70"}}), "M", "40", "04");
    EXPECT_EQ(lung.lungCode, "OBS01");
    // Case does not matter in these words: "neg" and "POS" are both understood, and negative
    // followed by positive reads as immune.
    const Entered liver = Enter(cancerItems({{"C4802", "neg"}, {"C4812", "POS"}}), "M", "40", "04");
    EXPECT_EQ(liver.hepatitis, QStringLiteral("면역자"));
    // Text in these fields does not stop the entry, unlike a bad height above. The message stays
    // empty, the mean that needs the value is left empty, and the codes are listed in notNumbers.
    const Entered bad = Enter(cancerItems({{"OHA02", "x"}, {"OHA04", "1"}, {"OHA06", "1"}, {"C4514591U", "y"}}),
                              "M", "40", "04");
    EXPECT_TRUE(bad.message.isEmpty());
    EXPECT_EQ(bad.cells.value("OHA50"), "");
    EXPECT_TRUE(bad.notNumbers.contains("OHA02"));
    EXPECT_TRUE(bad.notNumbers.contains("C4514591U"));
}

TEST(CancerScreenButtons, AJudgedVisitIsReadOnlyOnEveryTab)
{
    // Status "B" opens the actions that belong to the tab: insert on the second results tab,
    // remove on the questionnaire and organ tabs, quesav on the questionnaire. Status "D" closes
    // them all, and so does having no row chosen on the two tabs tested for it. On the second
    // results tab insert is still shown under "D" but cannot be used, so shown and enabled are
    // separate answers.
    struct Case {
        Tab tab;
        const char* status;
        bool chosen;
        bool update, remove, insert, insertShown, quesav;
    } cases[] = {
        {Tab::ResultsOne, "B", true, true, false, false, false, false},
        {Tab::ResultsTwo, "B", true, true, false, true, true, false},
        {Tab::Questionnaire, "B", true, true, true, false, false, true},
        {Tab::Organ, "B", true, true, true, false, false, false},
        {Tab::ResultsTwo, "D", true, false, false, false, true, false},
        {Tab::Questionnaire, "D", true, false, false, false, false, false},
        {Tab::Organ, "D", true, false, false, false, false, false},
        {Tab::Organ, "B", false, false, false, false, false, false},  // an empty row chosen
        {Tab::Questionnaire, "B", false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        const Buttons b = TabButtons(c.tab, c.status, c.chosen);
        // Names the failing case by tab number, status and a plus or minus for chosen, since the
        // loop reports the same source line for all of them.
        const std::string at = std::to_string(int(c.tab)) + c.status + (c.chosen ? "+" : "-");
        EXPECT_EQ(b.update, c.update) << at;
        EXPECT_EQ(b.remove, c.remove) << at;
        EXPECT_EQ(b.insert, c.insert) << at;
        EXPECT_EQ(b.insertShown, c.insertShown) << at;
        EXPECT_EQ(b.quesav, c.quesav) << at;
    }
}

TEST(CancerScreenButtons, ChoosingAVisitFollowsItsStatusRequestAndMark)
{
    const QString mark = QStringLiteral("◀");
    // With status "B", jugtyp "Y" offers the cancel and "N" the request, unless the row carries
    // the mark, which takes the request away too. update follows the status alone, and status "D"
    // turns all three off.
    struct Case {
        const char* status;
        const char* jugtyp;
        QString mark;
        bool request, cancel, update;
    } cases[] = {
        {"B", "Y", "", false, true, true},
        {"B", "N", "", true, false, true},
        {"B", "N", mark, false, false, true},
        {"D", "Y", "", false, false, false},
    };
    for (const Case& c : cases) {
        const Chosen b = ChosenButtons(c.status, c.jugtyp, c.mark);
        // all holds in each case, whatever the status.
        EXPECT_TRUE(b.all);
        EXPECT_EQ(b.request, c.request) << c.status << c.jugtyp;
        EXPECT_EQ(b.cancel, c.cancel) << c.status << c.jugtyp;
        EXPECT_EQ(b.update, c.update) << c.status << c.jugtyp;
    }
}

TEST(CancerScreenLists, PickGroupsOfItems)
{
    // The kind matters for G2101, which belongs to XRA under "04" and to SXR under "08". Items
    // have a finding group or a value group, not both, and a code such as L1 that belongs to
    // neither gives two empty strings.
    struct Case {
        const char* code;
        const char* kind;
        const char* findings;
        const char* values;
    } cases[] = {
        {"G2101", "04", "XRA", ""}, {"G2101", "08", "SXR", ""}, {"N102130", "01", "XRA", ""},
        {"HH006", "04", "PFT", ""}, {"ON002", "04", "MUS", ""}, {"B20101", "04", "", "ABO"},
        {"B20212", "04", "", "RHT"}, {"L1", "04", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindingGroupOf(c.code, c.kind), QLatin1String(c.findings)) << c.code;
        EXPECT_EQ(ValueGroupOf(c.code), QLatin1String(c.values)) << c.code;
    }
}

TEST(CancerQuickEntry, NumbersChooseItemsWithinTheGroup)
{
    // Without fromZero the item is one below the number typed: "1" gives item 0, and an empty text
    // with emptyMeans 2 gives item 1. With fromZero the number is the item itself, and 9 among
    // four items is held at 3. An unset item and -1 are different answers, the first keeping the
    // present choice and the second selecting nothing. Empty text counts as a number, "x" does
    // not.
    struct Case {
        const char* text;
        int emptyMeans;
        bool fromZero;
        int items;
        bool number;
        std::optional<int> item;
    } cases[] = {
        {"", 2, false, 2, true, 1},        // empty "1. 증상" means "아니오"
        {"1", 2, false, 2, true, 0},
        {"2", 0, true, 4, true, 2},        // question 4 counts from 0: "1~2년 사이"
        {"", 0, true, 4, true, std::nullopt},  // leaves the choice
        {"9", 0, true, 4, true, 3},        // past the last: the last
        {"-5", 1, false, 3, true, -1},     // below: no choice
        {"x", 1, false, 3, false, std::nullopt},
    };
    for (const Case& c : cases) {
        const Quick q = QuickItem(c.text, c.emptyMeans, c.fromZero, c.items);
        EXPECT_EQ(q.number, c.number) << c.text;
        EXPECT_EQ(q.item, c.item) << c.text;
    }
}

class CancerEntryWrites : public JudgementTest {
protected:
    // The base tables are kept and the cancer questionnaire is added, because the copy test writes
    // and reads it.
    QStringList tables() const override { return JudgementTest::tables() + QStringList{"IMPOL04T"}; }
    // Stores the visit and returns the key that the functions under test take. The key is filled
    // by position, with the two literals for EXMSBK and EXMTYP, so its order must match VisitDay.
    // more sets further columns, for example STATUS "D" for a judged visit.
    VisitDay received(const JudgedVisit& v, ColumnValues more = {})
    {
        visit(v, {}, "C1", "P0004", more);
        return {v.PATNUM, v.EXMDAT(), "1", "1", v.EXMKND, v.EXMSEQ, v.ORDDAT};
    }
    // Returns all findings of the patient in one sorted list, so a row that should have been
    // replaced shows up as an extra entry.
    static QStringList findings(const QString& patnum)
    {
        return column("QVSOCSD", "SELECT EXMCOD || '/' || JUGCOD || '/' || JUGTYP || '/' || JUGNME FROM IMEXRAYT "
                                 "WHERE PATNUM = '" + patnum + "' ORDER BY JUGCOD");
    }
    // NULL is read as an empty text. A missing row gives the same, because value(0) on an empty
    // list is an empty string; an empty answer alone does not prove that the item exists.
    static QString text2(const QString& patnum, const QString& code)
    {
        return column("QVSOCSD", "SELECT COALESCE(RESLT2, '') FROM IMEXAMMT WHERE PATNUM = '" + patnum +
                                     "' AND EXMCOD = '" + code + "'")
            .value(0);
    }
    // The number is given out when the item is stored, so the tests look it up. It is empty if the
    // patient lacks the item, and the bulk save test relies on that.
    static QString ordnum(const QString& patnum, const QString& code)
    {
        return column("QVSOCSD", "SELECT ORDNUM FROM IMEXAMMT WHERE PATNUM = '" + patnum + "' AND EXMCOD = '" +
                                     code + "'")
            .value(0);
    }
    // orddat is passed apart from the key so that one visit can have questionnaires of several
    // dates. QUE011 varies to tell them apart, QUE031 is always the same.
    void questionnaire(const VisitDay& v, const QString& orddat, const QString& que011)
    {
        put("IMPOL04T", {{"PATNUM", v.PATNUM}, {"EXMDAT", v.EXMDAT}, {"EXMSBK", v.EXMSBK}, {"EXMTYP", v.EXMTYP},
                         {"EXMKND", v.EXMKND}, {"EXMSEQ", v.EXMSEQ}, {"ORDDAT", orddat}, {"QUE011", que011},
                         {"QUE031", "3YNNNY"}});
    }
};

TEST_P(CancerEntryWrites, APickedFindingReplacesTheItemsEarlierOneWithItsText)
{
    if (!ready())
        GTEST_SKIP();
    // Three visits for three outcomes: kind "04" stores the finding and its text, kind "08" the
    // text alone, and the judged visit neither.
    const JudgedVisit a{"P1", "04"}, general{"P2", "08"}, judged{"P3", "04"};
    const VisitDay va = received(a), vg = received(general), vj = received(judged, {{"STATUS", "D"}});
    for (const JudgedVisit& v : {a, general, judged})
        item(v, "E6541", "T", "");

    EXPECT_EQ(PickFinding(va, ordnum("P1", "E6541"), "E6541",
                          {.DTLTYP = "1", .DTLNME = QStringLiteral("정상"), .DTLCOD = "E01", .DTLTXT = {}},
                          QStringLiteral("정상")),
              Picked::Done);
    // The second pick for the same item must push out E01. If it were merely added, the list read
    // next would hold two entries.
    EXPECT_EQ(PickFinding(va, ordnum("P1", "E6541"), "E6541",
                          {.DTLTYP = "2", .DTLNME = QStringLiteral("서맥"), .DTLCOD = "E05", .DTLTXT = {}},
                          QStringLiteral("서맥")),
              Picked::Done);
    EXPECT_EQ(findings("P1"), QStringList{QStringLiteral("E6541/E05/2/서맥")});
    EXPECT_EQ(text2("P1", "E6541"), QStringLiteral("서맥"));

    // Kind "08": the text only.
    EXPECT_EQ(PickFinding(vg, ordnum("P2", "E6541"), "E6541",
                          {.DTLTYP = "1", .DTLNME = QStringLiteral("정상"), .DTLCOD = "E01", .DTLTXT = {}},
                          QStringLiteral("정상")),
              Picked::Done);
    EXPECT_TRUE(findings("P2").isEmpty());
    EXPECT_EQ(text2("P2", "E6541"), QStringLiteral("정상"));

    // Same pick as for the first visit, so the status alone explains the refusal. It is reported
    // as Judged, and both the finding and the text must be absent.
    EXPECT_EQ(PickFinding(vj, ordnum("P3", "E6541"), "E6541",
                          {.DTLTYP = "1", .DTLNME = QStringLiteral("정상"), .DTLCOD = "E01", .DTLTXT = {}},
                          QStringLiteral("정상")),
              Picked::Judged);
    EXPECT_TRUE(findings("P3").isEmpty());
    EXPECT_EQ(text2("P3", "E6541"), "");
}

TEST_P(CancerEntryWrites, EarlierQuestionnaireIsCopiedToTheCurrentDate)
{
    if (!ready())
        GTEST_SKIP();
    const JudgedVisit a{"P1", "04"}, judged{"P2", "04"};
    const VisitDay va = received(a), vj = received(judged, {{"STATUS", "D"}});

    questionnaire(va, va.ORDDAT, "2");
    EXPECT_EQ(CopyEarlierQuestionnaire(va).result, Copied::NoEarlier);  // only the current date

    // Two earlier dates are on offer and the nearest one, 20250101, has to win. Both have the same
    // answers, so the date returned in earlier is what tells them apart.
    questionnaire(va, "20240105", "1");
    questionnaire(va, "20250101", "1");
    const Copy c = CopyEarlierQuestionnaire(va);
    EXPECT_EQ(c.result, Copied::Done);
    EXPECT_EQ(c.earlier, "20250101");
    // QUE011 was "2" on the current date and is now "1", so the copy replaced the answers already
    // there. The single element also shows that no second row was added for that date.
    EXPECT_EQ(column("QVSOCSD", "SELECT QUE011 || QUE031 FROM IMPOL04T WHERE PATNUM = 'P1' AND ORDDAT = '20250310'"),
              QStringList{"13YNNNY"});

    // An earlier questionnaire does exist here, so the refusal cannot be due to a lack of one. The
    // count of 1 below means that no row was made for the current date.
    questionnaire(vj, "20250101", "1");
    EXPECT_EQ(CopyEarlierQuestionnaire(vj).result, Copied::Judged);
    EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMPOL04T WHERE PATNUM = 'P2'").value(0), "1");
}

TEST_P(CancerEntryWrites, BulkTextSaveFillsDefaultsOnceAndLeavesAJudgedVisit)
{
    if (!ready())
        GTEST_SKIP();
    const JudgedVisit a{"P1", "04"}, judged{"P2", "04"};
    const VisitDay va = received(a), vj = received(judged, {{"STATUS", "D"}});
    // The codes cover four outcomes for the bulk save. With no text given, E6541 gets the word for
    // normal together with a finding row, G2101 stays empty and T1 gets the general default. T2
    // comes with a text of its own, which must be kept.
    for (const char* code : {"E6541", "G2101", "T1", "T2"})
        item(a, code, "T", "");
    item(judged, "T1", "T", "");
    // Builds the lines to be saved. Codes without an order number are skipped, so the judged
    // patient, who has just T1, yields one line where the first patient yields four.
    auto lines = [&](const QString& patnum, const VisitDay&) {
        std::vector<TextLine> out;
        for (const char* code : {"E6541", "G2101", "T1", "T2"}) {
            const QString n = ordnum(patnum, code);
            if (!n.isEmpty())
                out.push_back({.name = QStringLiteral("항목"),
                               .text = code == QByteArray("T2") ? QStringLiteral("기존") : QString(),
                               .remark = {},
                               .ORDNUM = n,
                               .PROTYP = {},
                               .EXMCOD = code,
                               .RSLTYP = "T",
                               .ADDTYP = {},
                               .REQCOD = {}});
        }
        return out;
    };
    // The lines carry the same empty texts both times, so the second save has to fill the defaults
    // again without adding another finding for E6541. Both runs return 4, the number of lines
    // passed.
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(SaveAllTexts(va, lines("P1", va)), 4);
    EXPECT_EQ(text2("P1", "E6541"), QStringLiteral("정상"));
    EXPECT_EQ(text2("P1", "G2101"), "");
    EXPECT_EQ(text2("P1", "T1"), QStringLiteral("특이소견없음"));
    EXPECT_EQ(text2("P1", "T2"), QStringLiteral("기존"));
    EXPECT_EQ(findings("P1"), QStringList{QStringLiteral("E6541/E01/1/정상")});

    // A judged visit gives -1 rather than 0, which keeps a refusal apart from a save without
    // lines. T1 must not receive the default text.
    EXPECT_EQ(SaveAllTexts(vj, lines("P2", vj)), -1);
    EXPECT_EQ(text2("P2", "T1"), "");
}

QVS_BOTH_ENGINES(CancerEntryWrites);

}  // namespace
