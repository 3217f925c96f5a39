/*
 * Checks the rules of the consultation screen on two levels. The first tests call functions that
 * turn results, limits and answer digits into marks and texts, without a database. The others
 * start from one visit with four item rows, call a function that writes, and read the tables back
 * with SQL to see what changed and what stayed.
 */
#include "screens/results/TCON010F1Rules.h"
#include "support/DbFixture.h"

namespace {

TEST(ConsultationRules, MarksReferencesAndMealSuffix)
{
    struct Case {
        QString rsltyp, result, low, high, jugtyp, mark;
    };
    // A number is compared with its limits and ">25" counts as 25; an unreadable result or limit
    // gives no mark. Types "B" and "C" set the mark even for 15, which is within 10 to 20, while
    // "A" leaves it to the comparison. For words "음성" and "NEG" mean the same, so only "POS" is
    // marked, and an empty result never is.
    for (const Case& c : std::vector<Case>{{"D", "5", "10", "20", "", "◀"},
                                           {"D", ">25", "10", "20", "", "▶"},
                                           {"D", "15", "10", "20", "", ""},
                                           {"D", "abc", "10", "20", "", ""},
                                           {"D", "15", "x", "20", "", ""},
                                           {"D", "15", "10", "20", "B", "◀"},
                                           {"D", "15", "10", "20", "C", "▶"},
                                           {"D", "5", "10", "20", "A", "◀"},
                                           {"W", "음성", "NEG", "", "", ""},
                                           {"W", "POS", "음성", "", "", "◀"},
                                           {"W", "", "음성", "", "", ""}})
        EXPECT_EQ(con010::ResultMark(c.rsltyp, c.result, c.low, c.high, c.jugtyp), c.mark)
            << c.rsltyp.toStdString() << " " << c.result.toStdString() << " " << c.low.toStdString();
    // A numeric range shows both limits, while a word limit of "NEG" is shown as "-".
    EXPECT_EQ(kit::RangeText("D", "10", "20", kit::RangeStyle::Judged), "10~20");
    EXPECT_EQ(kit::RangeText("W", "NEG", "", kit::RangeStyle::Judged), "-");
    // The "2" is put into the text as hours after a meal. "0", "-" and also "5" read as before a
    // meal, and what is not a whole number gives no suffix.
    for (const auto& [v, s] : std::vector<std::pair<QString, QString>>{
             {"2", "(식후2시간)"}, {"0", "(식전)"}, {"-", "(식전)"}, {"5", "(식전)"}, {"x", ""}, {"", ""}, {"1.5", ""}})
        EXPECT_EQ(con010::MealSuffix(v), s) << v.toStdString();
    // An item outside the known groups gives an empty group.
    EXPECT_EQ(con010::FindingGroup("N102130"), "XRA");
    EXPECT_EQ(con010::FindingGroup("OHT02"), "TPM");
    EXPECT_EQ(con010::FindingGroup("OY051"), "");
}

TEST(ConsultationRules, DiseaseDigitsAndSummary)
{
    using con010::Answers;
    // An answer of 0 is yes, 1 is no and -1 is none. The stored digit is one higher, so seven
    // times no is written "2222222".
    const Answers no{{1, 1, 1, 1, 1, 1, 1}};
    Answers diag = no, treat = no;
    diag[2] = 0;
    treat[2] = 0;
    diag[6] = 0;
    // Treatment is mentioned only where it was answered yes: index 2 has both answers, index 6 has
    // the diagnosis alone.
    EXPECT_EQ(con010::DiseaseSummary(diag, treat), "고혈압 진단받음(약물치료중), 폐결핵 진단받음");
    EXPECT_EQ(con010::DiseaseDigits(diag), "2212221");
    EXPECT_EQ(con010::DiseaseDigits(treat), "2212222");
    treat[0] = -1;
    EXPECT_EQ(con010::DiseaseDigits(treat), "0212222");
    EXPECT_EQ(con010::DiseaseSummary(no, no), "");
    // Short stored values pad with "no answer"; a character that is no digit is none.
    EXPECT_EQ(con010::ReadDiseaseDigits("12"), (Answers{{0, 1, -1, -1, -1, -1, -1}}));
    // "X" and the blank give no answer, and so does a real "0". The two positions after the end
    // are padded the same way.
    EXPECT_EQ(con010::ReadDiseaseDigits("1X2 0"), (Answers{{0, -1, 1, -1, -1, -1, -1}}));
    diag = no;
    diag[5] = 0;
    diag[0] = 0;
    // Index 5 was set before index 0, but the text follows the order of the positions.
    EXPECT_EQ(con010::DiseaseSummary(diag, no), "뇌졸중(중풍) 진단받음, 기타(암포함) 진단받음");
}

class ConsultationWrites : public DbTest {
protected:
    // SetUp writes nothing to IMEXRAYT, IMPOL00T and IMCLINMT, so a row found there later was
    // written by the function under test.
    QStringList tables() const override { return {"IMRESVMT", "IMEXAMMT", "IMEXRAYT", "IMPOL00T", "IMCLINMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        // JUGTYP and REQDAT hold values from the start so that a later test can show they survive
        // a change of CONTYP.
        put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20240105"}, {"STATUS", "B"},
                         {"JUGTYP", "Y"}, {"REQDAT", "20240106"}, {"CONTYP", "N"}});
        // The items cover the cases the default texts must tell apart: one of another group, one
        // empty, one holding the default and one holding a different text.
        for (const auto& [ord, code, text] : std::vector<std::tuple<QString, QString, QString>>{
                 {"1", "G2101", ""}, {"2", "OY300", ""}, {"3", "OY301", "특이소견없음"}, {"4", "OY302", "없음"}})
            put("IMEXAMMT", {{"PATNUM", "P1"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                             {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20240105"}, {"ORDNUM", ord},
                             {"EXMCOD", code}, {"RSLTYP", "T"}, {"RESLT2", text}, {"USETYP", "Y"}});
    }
    QString v(const QString& sql) const { return column("QVSOCSD", sql).value(0); }
    const VisitDay day{"P1", "20240105", "1", "B", "01", "1", "20240105"};
};

// The second choice for the same item must replace the first, in the finding row as well as in the
// item's text.
TEST_P(ConsultationWrites, FindingReplacesTheItemsRowsAndSavesTheText)
{
    ASSERT_TRUE(con010::ChooseFinding(day, {.EXMCOD = "G2101", .JUGCOD = "X02", .JUGTYP = "B", .JUGNME = "결절"}, "1",
                                      true, "추적"));
    ASSERT_TRUE(con010::ChooseFinding(day, {.EXMCOD = "G2101", .JUGCOD = "X03", .JUGTYP = "C", .JUGNME = "음영"}, "1",
                                      true, "추적"));
    // All rows are read, so a single entry shows that X02 is gone and not just hidden behind X03.
    EXPECT_EQ(column("QVSOCSD", "SELECT JUGCOD || '/' || JUGNME FROM IMEXRAYT"), QStringList({"X03/음영"}));
    EXPECT_EQ(v("SELECT RESLT2 FROM IMEXAMMT WHERE ORDNUM = 1"), "음영");
    EXPECT_EQ(v("SELECT CONTP2 FROM IMRESVMT"), "Y");
    EXPECT_EQ(v("SELECT REMARK FROM IMCLINMT WHERE ORDTYP = '0'"), "추적");
    // A finding without a code writes the text and touches no finding row.
    ASSERT_TRUE(
        con010::ChooseFinding(day, {.EXMCOD = "G2101", .JUGCOD = "", .JUGTYP = "", .JUGNME = "기타"}, "1", false, ""));
    // The row of X03 is still there although the item's text is now "기타".
    EXPECT_EQ(count("QVSOCSD", "IMEXRAYT"), 1);
    EXPECT_EQ(v("SELECT RESLT2 FROM IMEXAMMT WHERE ORDNUM = 1"), "기타");
    EXPECT_EQ(count("QVSOCSD", "IMCLINMT"), 0) << "an emptied memo removes its row";
    // The flag follows the argument of the last call, which was false.
    EXPECT_EQ(v("SELECT CONTP2 FROM IMRESVMT"), "N");
}

TEST_P(ConsultationWrites, AFailedFindingSaveLeavesNothingHalfWritten)
{
    ASSERT_TRUE(con010::ChooseFinding(day, {.EXMCOD = "G2101", .JUGCOD = "X02", .JUGTYP = "B", .JUGNME = "결절"}, "1",
                                      false, ""));
    // A name wider than the text column is refused: the old row and text stay.
    EXPECT_ANY_THROW(con010::ChooseFinding(
        day, {.EXMCOD = "G2101", .JUGCOD = "X03", .JUGTYP = "C", .JUGNME = QString(300, u'가')}, "1", false, ""));
    // The finding row and the item's text are in different tables, so both are read to show that
    // neither moved without the other.
    EXPECT_EQ(column("QVSOCSD", "SELECT JUGCOD FROM IMEXRAYT"), QStringList({"X02"}));
    EXPECT_EQ(v("SELECT RESLT2 FROM IMEXAMMT WHERE ORDNUM = 1"), "결절");
}

TEST_P(ConsultationWrites, DefaultsFillAndClearOnlyTheirRows)
{
    std::vector<con010::TextRow> rows{{.ORDNUM = "1", .EXMCOD = "G2101", .name = "흉부", .text = ""},
                                      {.ORDNUM = "2", .EXMCOD = "OY300", .name = "소변", .text = ""},
                                      {.ORDNUM = "3", .EXMCOD = "OY301", .name = "혈액", .text = "특이소견없음"},
                                      {.ORDNUM = "4", .EXMCOD = "OY302", .name = "기타", .text = "없음"},
                                      {.ORDNUM = "9", .EXMCOD = "OY399", .name = "삭제됨", .text = ""}};
    // Items 3 and 4 already hold a text and are named all the same. G2101 is passed over, and "9"
    // has no row in the table.
    EXPECT_EQ(con010::FillDefaults(day, rows), QStringList({"2", "3", "4"})) << "the missing item is skipped";
    EXPECT_EQ(v("SELECT RESLT2 FROM IMEXAMMT WHERE ORDNUM = 1"), "");
    EXPECT_EQ(v("SELECT RESLT2 FROM IMEXAMMT WHERE ORDNUM = 2"), "특이소견없음");
    // Keeps the list in step with the table after the fill, so that item 2 has the same text in
    // both.
    rows[1].text = "특이소견없음";
    // Item 4 holds "없음", which is not the default for kind "01", so it counts as entered text and
    // is kept.
    EXPECT_EQ(con010::ClearDefaults(day, rows), QStringList({"2", "3"}));
    EXPECT_EQ(v("SELECT RESLT2 FROM IMEXAMMT WHERE ORDNUM = 3"), "");
    EXPECT_EQ(v("SELECT RESLT2 FROM IMEXAMMT WHERE ORDNUM = 4"), "없음");
    // For kind "08" the same "없음" is the default, so the kind of the visit decides which text may
    // be cleared.
    const VisitDay oral{"P1", "20240105", "1", "B", "08", "1", "20240105"};
    EXPECT_EQ(con010::DefaultText(oral.EXMKND), "없음");
}

TEST_P(ConsultationWrites, ConsultedFlagKeepsTheStoredRequest)
{
    ASSERT_TRUE(con010::SetConsulted(day, "Y"));
    // The three columns are joined into one text. Its last character is CONTYP, the only part that
    // differs between the two calls.
    EXPECT_EQ(v("SELECT JUGTYP || REQDAT || CONTYP FROM IMRESVMT"), "Y20240106Y");
    ASSERT_TRUE(con010::SetConsulted(day, "N"));
    EXPECT_EQ(v("SELECT JUGTYP || REQDAT || CONTYP FROM IMRESVMT"), "Y20240106N");
    // A visit that does not exist gives false and no exception.
    EXPECT_FALSE(con010::SetConsulted({"P9", "1", "1", "B", "01", "1", "1"}, "Y"));
}

// The first save has to create the questionnaire row and the second has to find it again by the
// visit.
TEST_P(ConsultationWrites, DiseaseAnswersMakeOrRewriteTheQuestionnaire)
{
    con010::Answers d{{1, 1, 0, 1, 1, 1, 0}}, t{{1, 1, 0, 1, 1, 1, -1}};
    con010::SaveDiseaseAnswers(day, d, t);
    // The yes answers at index 2 and 6 give "2212221", and the unanswered treatment at index 6
    // ends its digits with "0". The new row also gets QUE021 and QUE092, which the caller did not
    // pass.
    EXPECT_EQ(v("SELECT QUE011 || '/' || QUE012 || '/' || QUE021 || '/' || QUE092 FROM IMPOL00T"),
              "2212221/2212220/22222/000000");
    d[0] = 0;
    con010::SaveDiseaseAnswers(day, d, t);
    // Still one row after the second save: the changed first answer turned the leading "2" of
    // QUE011 into "1" in place.
    EXPECT_EQ(count("QVSOCSD", "IMPOL00T"), 1);
    EXPECT_EQ(v("SELECT QUE011 FROM IMPOL00T"), "1212221");
}

// Covers the database tests only; the ConsultationRules tests take no engine and run once.
QVS_BOTH_ENGINES(ConsultationWrites);

}  // namespace
