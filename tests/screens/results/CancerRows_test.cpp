/*
 * Checks how an organ's typed values become a stored row, and how that row is saved, loaded and
 * deleted together with its findings and item results. The first group needs no database: it
 * covers the column table given by Fields and the rules of ForSave, which drop answers and texts
 * whose date or box is missing. The second group runs Save, Load and Delete on real tables. Save
 * applies the same rules, so values put in by those tests must satisfy them to come back
 * unchanged.
 */
#include "screens/results/CancerRows.h"
#include "screens/results/CancerFindings.h"
#include "support/DbFixture.h"

#include <gtest/gtest.h>
#include <set>

using namespace canrow;

namespace {

TEST(CancerRowTable, NamesEveryStoredStomachColumnOnce)
{
    // Every column of the stomach row after the key has its control and rule.
    const QStringList columns = {"CANDT1", "CANE11", "CANE12", "CANTP1", "CANDT2", "CANE21", "CANE22", "CANTP2",
                                 "TISTYP", "TISTP2", "TISCA1", "TISCA2", "TISET1", "TISET2", "JUGTYP", "JUGETC",
                                 "JUGTP2", "JUGCOD", "JUGNME", "RLTDAT", "JUGDAT", "JUGDOT", "MEDTYP", "REQTYP"};
    QStringList listed;
    // insert() reports false for a control already seen, so this set fails the test as soon as two
    // columns claim the same control.
    std::set<QString> controls;
    for (const Field& f : Fields(OrganRow::Stomach)) {
        listed << QLatin1String(f.column);
        for (const QString& c : f.controls)
            EXPECT_TRUE(controls.insert(c).second) << c.toStdString();
        // A Flags column has one control per position of its string, and every other rule reads
        // exactly one control.
        if (f.rule != Rule::Flags) {
            EXPECT_EQ(f.controls.size(), 1) << f.column;
        }
    }
    EXPECT_EQ(listed, columns);
    // Finds a column's controls by its name. An unknown name gives an empty list, so the size
    // check fails before last() or first() is reached for TISCA1.
    const auto boxes = [](const char* column) {
        for (const Field& f : Fields(OrganRow::Stomach))
            if (qstrcmp(f.column, column) == 0)
                return f.controls;
        return QStringList{};
    };
    // Eleven boxes match the eleven characters of the TISCA1 strings used in these tests. The
    // order of the controls is the order of the flags, hence the checks on the last and the first
    // one.
    EXPECT_EQ(boxes("TISCA1").size(), 11);
    EXPECT_EQ(boxes("TISCA1").last(), "cbx_gc0511");
    EXPECT_EQ(boxes("CANE21").first(), "cbx_gc0301");
}

TEST(CancerRowTable, StomachFreeTextsNeedTheirBox)
{
    // CANE12 depends on the eighth character of CANE11, and JUGETC on JUGTYP being C99. The third
    // row has seven ticks but "1" in eighth place, so the text is dropped.
    struct Case {
        const char* flags;
        const char* jugtyp;
        QString cane12, jugetc;
    } cases[] = {
        {"NNNNNNNY", "C99", "직접", "기타"},
        {"NNNNNNNN", "C99", "", "기타"},
        {"YYYYYYY1", "C01", "", ""},  // only "Y" keeps the text
    };
    for (const Case& c : cases) {
        const Values v = ForSave(OrganRow::Stomach, {{"CANE11", c.flags}, {"CANE12", "직접"}, {"JUGTYP", c.jugtyp},
                                                     {"JUGETC", "기타"}, {"TISCA1", "NNNNNNNNNNY"},
                                                     {"TISCA2", "암"}});
        EXPECT_EQ(v.value("CANE12"), c.cane12) << c.flags;
        EXPECT_EQ(v.value("JUGETC"), c.jugetc) << c.jugtyp;
        // The eleventh flag of TISCA1 is "Y" in all three cases, so its text survives whatever
        // happens to the others.
        EXPECT_EQ(v.value("TISCA2"), "암");
    }
}

TEST(CancerRowTable, CervixKeepsNoReadingWithoutItsDate)
{
    // One fully answered form. The cases change only the date UCDAT1 and JUGTYP, so any other
    // difference in the result comes from the save rules.
    const Values typed{{"UCTYP1", "1"}, {"UCTYP2", "2"}, {"UCJUG1", "C02"}, {"UCJUG2", "C01"}, {"UCTXT2", "2"},
                       {"UCTXT3", "선"}, {"JUGTYP", "C99"}, {"JUGETC", "기타"}, {"JUGDOT", "D1"}};
    // Without a date the choices fall back to "0" and the codes and texts to empty. UCTXT2 becomes
    // "0" and UCTXT3 empty, although their names look alike, because they have different rules.
    // JUGETC follows JUGTYP and not the date.
    struct Case {
        const char* date;
        const char* jugtyp;
        QString uctyp1, ucjug1, uctxt2, uctxt3, jugetc;
    } cases[] = {
        {"20250310", "C99", "1", "C02", "2", QStringLiteral("선"), QStringLiteral("기타")},
        {"", "C99", "0", "", "0", "", QStringLiteral("기타")},
        {"20250310", "C01", "1", "C02", "2", QStringLiteral("선"), ""},
    };
    for (const Case& c : cases) {
        Values v = typed;
        v.insert("UCDAT1", c.date);
        v.insert("JUGTYP", c.jugtyp);
        const Values saved = ForSave(OrganRow::Cervix, v);
        EXPECT_EQ(saved.value("UCTYP1"), c.uctyp1) << c.date;
        EXPECT_EQ(saved.value("UCJUG1"), c.ucjug1) << c.date;
        EXPECT_EQ(saved.value("UCTXT2"), c.uctxt2) << c.date;
        EXPECT_EQ(saved.value("UCTXT3"), c.uctxt3) << c.date;
        EXPECT_EQ(saved.value("JUGETC"), c.jugetc) << c.jugtyp;
        EXPECT_EQ(saved.value("JUGDOT"), "D1");  // the closing columns stay
    }
    // Every stored column of the cervix row has its control.
    QStringList listed;
    // The comparison is on an ordered list, so a column that is missing, added or moved fails it.
    for (const Field& f : Fields(OrganRow::Cervix))
        listed << QLatin1String(f.column);
    EXPECT_EQ(listed, (QStringList{"UCDAT1", "UCTYP1", "UCTYP2", "UCJUG1", "UCTXT1", "UCJUG2", "UCTXT2", "UCJUG3",
                                   "UCTXT3", "UCJUG4", "UCTXT4", "JUGTYP", "JUGETC", "JUGTP2", "JUGCOD", "JUGNME",
                                   "RLTDAT", "JUGDAT", "JUGDOT", "MEDTYP", "REQTYP"}));
}

TEST(CancerRowTable, TheJudgementScreensSaveKeepsUndatedAnswersButStillDropsUntickedTexts)
{
    // None of these forms has a test date. Under the default rules the dated answers would be
    // cleared, while here they stay. A text still needs its box: eleven "N" in COLE41 drop COLE42,
    // and HCCTP3 "YNNNN" drops HCCTX3 because its fifth flag is not set.
    struct Case {
        OrganRow organ;
        Values typed;
        Values saved;
    } cases[] = {
        {OrganRow::Colorectal,
         {{"COLTYP", "2"}, {"COLTP1", "1"}, {"COLRL1", "55"}, {"COLRL2", "40"}, {"COLE41", "NNNNNNNNNNN"},
          {"COLE42", "b"}},
         {{"COLTYP", "2"}, {"COLTP1", "1"}, {"COLRL1", "55"}, {"COLRL2", "40"}, {"COLE42", ""}}},
        {OrganRow::Liver,
         {{"HBSTYP", "2"}, {"HCCALT", "35"}, {"HBSRL2", "1"}, {"AFPTYP", "1"}, {"AFPRL3", "10"}, {"HCCTP3", "YNNNN"},
          {"HCCTX3", "e"}},
         {{"HBSTYP", "2"}, {"HCCALT", "35"}, {"HBSRL2", "1"}, {"AFPTYP", "1"}, {"AFPRL3", "10"}, {"HCCTX3", ""}}},
        {OrganRow::Cervix, {{"UCTYP1", "1"}, {"UCJUG1", "C02"}, {"UCTXT2", "2"}},
         {{"UCTYP1", "1"}, {"UCJUG1", "C02"}, {"UCTXT2", "2"}}},
        {OrganRow::Stomach, {{"CANE11", "NNNNNNNN"}, {"CANE12", "x"}, {"JUGTYP", "1"}, {"JUGETC", "f"}},
         {{"CANE12", ""}, {"JUGETC", ""}}},
    };
    for (const Case& c : cases) {
        // The third argument switches off the date rule but leaves the rule that ties a text to
        // its box.
        const Values v = ForSave(c.organ, c.typed, true);
        // Only the columns named in the case are compared. A column absent from the result reads
        // as a null QString, which Qt treats as equal to an empty one.
        for (auto it = c.saved.begin(); it != c.saved.end(); ++it)
            EXPECT_EQ(v.value(it.key()), it.value()) << OrganName(c.organ).toStdString() << " " << it.key().toStdString();
    }
    // So the undated colorectal quantity reaches its item.
    EXPECT_EQ(ItemResults(OrganRow::Colorectal, ForSave(OrganRow::Colorectal, {{"COLRL1", "55"}}, true)).size(), 1u);
}

TEST(CancerRowTable, TestsWithoutTheirDateAndUntickedTextsKeepNothing)
{
    // The liver has two dates for separate groups. With HCCDT3 alone the AFP answers stay and
    // HBSTYP, HCCALT and HBSRL2 are cleared; with HCCDT1 alone it is the other way round. The
    // colorectal answers depend on COLDT1, but the texts COLE22 and COLE52 need just the last flag
    // of their own strings.
    struct Case {
        OrganRow organ;
        Values typed;
        Values saved;  // the columns compared after the save's rules
    } cases[] = {
        {OrganRow::Colorectal,
         {{"COLTYP", "2"}, {"COLTP1", "1"}, {"COLRL1", "55"}, {"COLRL2", "40"}, {"COLE21", "NNNNNNNNNY"},
          {"COLE22", "a"}, {"COLE41", "NNNNNNNNNNN"}, {"COLE42", "b"}, {"COLE51", "NNNNY"}, {"COLE52", "c"}},
         {{"COLTYP", "0"}, {"COLTP1", "0"}, {"COLRL1", ""}, {"COLRL2", ""}, {"COLE22", "a"}, {"COLE42", ""},
          {"COLE52", "c"}}},
        {OrganRow::Colorectal,
         {{"COLDT1", "20250310"}, {"COLTYP", "2"}, {"COLRL1", "55"}, {"COLE31", "NNNNNNNNNN"}, {"COLE32", "d"}},
         {{"COLTYP", "2"}, {"COLRL1", "55"}, {"COLE32", ""}}},
        {OrganRow::Liver,
         {{"HCCDT3", "20250310"}, {"HBSTYP", "2"}, {"HCCALT", "35"}, {"HBSRL2", "1"}, {"AFPTYP", "2"},
          {"AFPRLT", "7"}, {"HCCTP3", "NNNNY"}, {"HCCTX3", "e"}},
         {{"HBSTYP", "0"}, {"HCCALT", ""}, {"HBSRL2", ""}, {"AFPTYP", "2"}, {"AFPRLT", "7"}, {"HCCTX3", "e"}}},
        {OrganRow::Liver,
         {{"HCCDT1", "20250310"}, {"HBSTYP", "2"}, {"HCVRLT", "0.3"}, {"AFPTYP", "1"}, {"AFPRL2", "2"},
          {"AFPRL3", "10"}, {"HCCTP3", "YNNNN"}, {"HCCTX3", "e"}},
         {{"HBSTYP", "2"}, {"HCVRLT", "0.3"}, {"AFPTYP", "0"}, {"AFPRL2", "0"}, {"AFPRL3", ""}, {"HCCTX3", ""}}},
        {OrganRow::Breast, {{"JUGTYP", "C99"}, {"JUGETC", "f"}}, {{"JUGETC", "f"}}},
        {OrganRow::Breast, {{"JUGTYP", "C01"}, {"JUGETC", "f"}}, {{"JUGETC", ""}}},
    };
    for (const Case& c : cases) {
        const Values v = ForSave(c.organ, c.typed);
        for (auto it = c.saved.begin(); it != c.saved.end(); ++it)
            EXPECT_EQ(v.value(it.key()), it.value()) << OrganName(c.organ).toStdString() << " " << it.key().toStdString();
    }
    // The item results follow what is typed.
    const auto codes = [](OrganRow organ, const Values& v) {
        // Joins each result as code=value, so one comparison checks the item codes, the values and
        // their order.
        QStringList c;
        for (const ItemResult& r : ItemResults(organ, v))
            c << r.EXMCOD + "=" + r.RESLT1;
        return c;
    };
    // Blanks around " 35 " are removed, and the empty HBSRLT produces no entry, so it cannot
    // overwrite a stored result.
    EXPECT_EQ(codes(OrganRow::Liver, {{"HCCALT", " 35 "}, {"HBSRLT", ""}, {"HCVRLT", "0.3"}}),
              (QStringList{"L0GB2580=35", "C4872=0.3"}));
    EXPECT_EQ(codes(OrganRow::Colorectal, {{"COLRL1", "80"}}), QStringList{"LD15B0651=80"});
    // The organ decides which columns count: the breast yields no item results even when other
    // organs' columns are passed in.
    EXPECT_TRUE(codes(OrganRow::Breast, {{"COLRL1", "80"}, {"HCCALT", "35"}}).isEmpty());
}

// Adds the database side: a visit to save against, and a stomach form complete enough to pass the
// save rules without losing a value.
class CancerRowWrites : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMCANGMT", "IMCANGNT", "IMCANHMT", "IMCANHNT", "IMCANUMT",
                "IMCANMAT", "IMCANMNT", "IMCANCCT", "IMCANCNT", "IMEXAMMT", "QVSITEMT"};
    }
    VisitDay visit(const QString& patnum, const QString& status = "B")
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "04"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"STATUS", status}});
        return {patnum, "20250310", "1", "1", "04", "1", "20250310"};
    }
    // Every value here is meant to survive the save. The eighth flag of CANE11 keeps CANE12, and
    // C99 keeps JUGETC, so changing either one breaks the round trip that uses this form.
    static Input stomach()
    {
        Input in;
        in.values = {{"CANDT1", "20250310"}, {"CANE11", "NYNNNNNY"}, {"CANE12", QStringLiteral("직접")},
                     {"CANTP1", "1"},        {"CANTP2", "2"},        {"TISCA1", "NNNNNNNNNNN"},
                     {"JUGTYP", "C99"},      {"JUGETC", QStringLiteral("기타")}, {"JUGTP2", "Y"},
                     {"JUGCOD", "G01"},      {"JUGNME", QStringLiteral("정상")}, {"RLTDAT", "20250320"},
                     {"JUGDOT", "DR1"},      {"MEDTYP", "N"},        {"REQTYP", "Y"}};
        // The blanks at both ends are there to show that the text is trimmed when stored.
        in.text = QStringLiteral("  권고 내용  ");
        // The second finding has no code. The save has to pass over it without failing and without
        // storing a row.
        in.findings = {{.ORDTYP = "1",
                        .JUGCOD = "C02",
                        .JUGNME = QStringLiteral("위염"),
                        .date = "",
                        .sites = {{"C01", QStringLiteral("위저부"), true}}},
                       {.ORDTYP = "2", .JUGCOD = "", .JUGNME = "", .date = "", .sites = {}}};
        return in;
    }
    static int findings(const QString& table = "IMCANGNT") { return count("QVSOCSD", table); }
};

TEST_P(CancerRowWrites, StomachSaveStoresRowTextAndFindingsAndLoadsThemBack)
{
    if (!ready())
        GTEST_SKIP();
    const VisitDay v = visit("P1");
    // The visit has no stomach row yet, so this save inserts. The same call further down finds the
    // row and reports Updated.
    EXPECT_EQ(Save(OrganRow::Stomach, v, stomach(), "20250311"), Saved::Inserted);
    EXPECT_EQ(SavedMessage(OrganRow::Stomach, Saved::Inserted), QStringLiteral("위암 결과 자료가 저장 되었습니다."));
    const auto stored = Load(OrganRow::Stomach, v);
    ASSERT_TRUE(stored);
    const Input in = stomach();
    for (auto it = in.values.begin(); it != in.values.end(); ++it)
        EXPECT_EQ(stored->values.value(it.key()), it.value()) << it.key().toStdString();
    // TISTYP is not among the typed values, and it reads back as empty text.
    EXPECT_EQ(stored->values.value("TISTYP"), "");
    EXPECT_EQ(stored->text, QStringLiteral("권고 내용"));
    // One row proves that the finding without a code was passed over. Its blank date was filled
    // with the entry day given to Save.
    EXPECT_EQ(column("QVSOCSD", "SELECT JUGCOD || '/' || LESCOD || '/' || CANDAT FROM IMCANGNT"),
              QStringList{"C02/C01/20250311"});

    Input again = stomach();
    again.values["CANE11"] = "NNNNNNNN";  // the free text's box unticked: stored empty
    again.text.clear();
    EXPECT_EQ(Save(OrganRow::Stomach, v, again, "20250311"), Saved::Updated);
    const auto updated = Load(OrganRow::Stomach, v);
    EXPECT_EQ(updated->values.value("CANE12"), "");
    EXPECT_EQ(updated->text, "");
    // The second save carries the same finding again, and its row is kept without a duplicate.
    EXPECT_EQ(findings(), 1);
}

TEST_P(CancerRowWrites, RefusedSavesWriteNothing)
{
    if (!ready())
        GTEST_SKIP();
    const VisitDay judged = visit("P1", "D");
    // The form itself is complete, so the visit's status is the sole reason for this refusal.
    EXPECT_EQ(Save(OrganRow::Stomach, judged, stomach(), "20250311"), Saved::Judged);
    Input noDoctor = stomach();
    // doctorChosen is separate from the JUGDOT value: the form still carries DR1, but the save is
    // refused all the same.
    noDoctor.doctorChosen = false;
    const VisitDay open = visit("P2");
    EXPECT_EQ(Save(OrganRow::Stomach, open, noDoctor, "20250311"), Saved::NoDoctor);
    EXPECT_FALSE(SavedMessage(OrganRow::Stomach, Saved::NoDoctor).isEmpty());
    // A refusal covers the findings as well as the organ row, so both tables must still be empty
    // after the two attempts.
    EXPECT_EQ(count("QVSOCSD", "IMCANGMT"), 0);
    EXPECT_EQ(findings(), 0);
    EXPECT_EQ(Delete(OrganRow::Stomach, judged), Deleted::Judged);
}

// A breast save whose reading ticks a site another reading holds writes nothing
// and says why in words, the sites named where the save is asked for them.
TEST_P(CancerRowWrites, ABreastSaveWhoseReadingIsRefusedWritesNothingAndSaysWhy)
{
    if (!ready())
        GTEST_SKIP();
    const VisitDay v = visit("P1");
    const canfind::Site upperOuter{.code = "C01", .caption = QStringLiteral("①상외측"), .ticked = true};
    // Puts C01 of the right breast in the hands of another C99 reading, the conflict that the save
    // below runs into.
    ASSERT_EQ(canfind::AddReading(v, "C99", QStringLiteral("석회화"), "", {{"1", {upperOuter}}}),
              canfind::Change::Done);
    Input in;
    in.values = {{"JUGTYP", "C01"}};
    in.reading =
        ReadingAdd{.JUGCOD = "C99", .JUGNME = QStringLiteral("낭종성"), .date = "", .sides = {{"1", {upperOuter}}}};
    // This output is optional. With it the caller gets the sentence followed by the sites in
    // question; without it SavedMessage supplies just the sentence, as checked below.
    QString refusal;
    EXPECT_EQ(Save(OrganRow::Breast, v, in, "20250311", &refusal), Saved::ReadingRefused);
    EXPECT_EQ(refusal, QStringLiteral("다른 판독소견에 등록된 병변위치입니다.\r\n\r\n①상외측 (석회화)"));
    EXPECT_EQ(Save(OrganRow::Breast, v, in, "20250311"), Saved::ReadingRefused);
    EXPECT_EQ(SavedMessage(OrganRow::Breast, Saved::ReadingRefused),
              QStringLiteral("다른 판독소견에 등록된 병변위치입니다."));
    // The breast row is missing because the refused reading stops the whole save, and the one
    // remaining finding row belongs to the first reading.
    EXPECT_EQ(count("QVSOCSD", "IMCANMAT"), 0);
    EXPECT_EQ(count("QVSOCSD", "IMCANMNT"), 1);
}

TEST_P(CancerRowWrites, DeleteRemovesOneOrgansRowsOnly)
{
    if (!ready())
        GTEST_SKIP();
    const VisitDay v = visit("P1");
    Save(OrganRow::Stomach, v, stomach(), "20250311");
    Input liver;
    // All three organs are saved for the same visit, so a delete that went by the visit key across
    // tables would also remove the liver and cervix rows.
    liver.values = {{"HCCDT1", "20250310"}, {"JUGDOT", "DR1"}};
    liver.findings = {{.ORDTYP = "1", .JUGCOD = "C02", .JUGNME = QStringLiteral("낭종"), .date = "", .sites = {}}};
    EXPECT_EQ(Save(OrganRow::Liver, v, liver, "20250311"), Saved::Inserted);
    Save(OrganRow::Cervix, v, {.values = {{"UCDAT1", "20250310"}}}, "20250311");

    EXPECT_EQ(Delete(OrganRow::Stomach, v), Deleted::Done);
    EXPECT_EQ(DeletedMessage(OrganRow::Stomach, Deleted::Done), QStringLiteral("위암 결과 자료가 삭제 되었습니다."));
    EXPECT_FALSE(Load(OrganRow::Stomach, v));
    EXPECT_EQ(findings(), 0);
    EXPECT_TRUE(Load(OrganRow::Liver, v));
    EXPECT_EQ(findings("IMCANHNT"), 1);
    // Deleting again finds no stomach row and says so with NoRow, which differs from the refusal
    // of a judged visit.
    EXPECT_EQ(Delete(OrganRow::Stomach, v), Deleted::NoRow);
    EXPECT_EQ(Delete(OrganRow::Cervix, v), Deleted::Done);
    EXPECT_FALSE(Load(OrganRow::Cervix, v));
}

TEST_P(CancerRowWrites, EveryColumnOfEachTableRoundTrips)
{
    if (!ready())
        GTEST_SKIP();
    const VisitDay v = visit("P1");
    // The five organs share one visit but have their own tables, so each save is a first one and
    // must report Inserted.
    for (OrganRow organ : {OrganRow::Stomach, OrganRow::Breast, OrganRow::Colorectal, OrganRow::Liver, OrganRow::Cervix}) {
        // A distinct value in every column, each test dated and each free text's box ticked.
        Input in;
        int n = 0;
        for (const Field& f : Fields(organ)) {
            const QString column = QLatin1String(f.column);
            QString value;
            switch (f.rule) {
            case Rule::Date:
                // The day runs from 10 to 29 and then starts again: n = 19 gives 20250329 and n =
                // 20 gives 20250310. The result is a valid March date for any n.
                value = QStringLiteral("202503%1").arg(10 + n % 20);
                break;
            case Rule::Choice:
            case Rule::Flag:
                // Yields "1" or "2" and never "0", which is what a cleared choice holds, so a
                // value that was dropped cannot pass for one that was stored.
                value = QString::number(1 + n % 2);
                break;
            case Rule::Flags:
                // One "Y" per control ticks every box, including the one that each free text
                // depends on.
                value = QString(f.controls.size(), u'Y');
                break;
            default:
                // JUGTYP has to be C99 or the save would empty JUGETC. The number in the other
                // texts differs from column to column, so two swapped columns would show up.
                value = column == u"JUGTYP" ? QStringLiteral("C99") : QStringLiteral("v%1").arg(n);
            }
            in.values.insert(column, value);
            ++n;
        }
        EXPECT_EQ(Save(organ, v, in, "20250311"), Saved::Inserted) << OrganName(organ).toStdString();
        const auto stored = Load(organ, v);
        ASSERT_TRUE(stored) << OrganName(organ).toStdString();
        for (auto it = in.values.begin(); it != in.values.end(); ++it)
            EXPECT_EQ(stored->values.value(it.key()), it.value())
                << OrganName(organ).toStdString() << " " << it.key().toStdString();
    }
}

TEST_P(CancerRowWrites, ColorectalAndLiverSavesWriteTheirItemResultsAndBreastItsReadingFirst)
{
    if (!ready())
        GTEST_SKIP();
    const VisitDay v = visit("P1");
    int order = 0;
    // All four items start as "old", so a result that was not written can be told from one that
    // was.
    for (const char* code : {"LD15B0651", "L0GB2580", "C4801", "C4872"})
        put("IMEXAMMT", {{"PATNUM", "P1"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "04"},
                         {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"ORDNUM", QString::number(++order)},
                         {"EXMCOD", code}, {"RESLT1", "old"}});
    // Ordering by code fixes the sequence in which the two engines return the rows, so the list
    // can be compared as it is.
    const QString results = "SELECT EXMCOD || '=' || RESLT1 FROM IMEXAMMT ORDER BY EXMCOD";
    Save(OrganRow::Colorectal, v, {.values = {{"COLDT1", "20250310"}, {"COLRL1", "80"}}}, "20250311");
    // HBSRLT is given but empty and HCVRLT is not given at all. Both leave their items at "old",
    // so clearing a quantity on the form does not erase the stored result.
    Save(OrganRow::Liver, v, {.values = {{"HCCDT1", "20250310"}, {"HCCALT", "35"}, {"HBSRLT", ""}}}, "20250311");
    EXPECT_EQ(column("QVSOCSD", results),
              (QStringList{"C4801=old", "C4872=old", "L0GB2580=35", "LD15B0651=80"}));

    Input breast;
    breast.reading = ReadingAdd{.JUGCOD = "C02",
                                .JUGNME = QStringLiteral("종괴"),
                                .date = "",
                                .sides = {{"1", {{"C01", QStringLiteral("①상외측"), true}}}}};
    // The doctor has to be checked before the reading is stored. In the opposite order the refused
    // save would leave a row in IMCANMNT.
    breast.doctorChosen = false;
    EXPECT_EQ(Save(OrganRow::Breast, v, breast, "20250311"), Saved::NoDoctor);
    EXPECT_EQ(count("QVSOCSD", "IMCANMNT"), 0);  // nothing, the reading neither
    breast.doctorChosen = true;
    EXPECT_EQ(Save(OrganRow::Breast, v, breast, "20250311"), Saved::Inserted);
    EXPECT_EQ(column("QVSOCSD", "SELECT ORDTYP || JUGCOD || LESCOD FROM IMCANMNT"), QStringList{"1C02C01"});
    // Deleting the breast takes its reading rows along with the organ row. The sum below can be
    // zero only if both tables are empty.
    EXPECT_EQ(Delete(OrganRow::Breast, v), Deleted::Done);
    EXPECT_EQ(count("QVSOCSD", "IMCANMNT") + count("QVSOCSD", "IMCANMAT"), 0);
}

TEST_P(CancerRowWrites, HepatitisReferenceTakesTheLimitsOfTheSex)
{
    if (!ready())
        GTEST_SKIP();
    // The limits are chosen to have gaps: C4801 has no upper limit for women, and C4872 has no
    // lower limit for men.
    put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "C4801"}, {"EXMNMK", "B"}, {"MALELP", "0.1"}, {"MALEHP", "1.0"},
                     {"FELELP", "0.2"}, {"FELEHP", ""}});
    put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "C4872"}, {"EXMNMK", "C"}, {"MALELP", ""}, {"MALEHP", "9"}});
    // With both limits the text is "0.1~1.0", and with the lower one alone it is "0.2" without the
    // tilde. A missing lower limit gives an empty text even though the upper one is 9. An empty
    // sex takes the women's limits. An item unknown for the year gives no value at all, which is
    // different from an empty text.
    struct Case {
        const char *year, *code, *sex;
        std::optional<QString> reference;
    } cases[] = {
        {"2025", "C4801", "M", QStringLiteral("0.1~1.0")},
        {"2025", "C4801", "F", QStringLiteral("0.2")},
        {"2025", "C4801", "", QStringLiteral("0.2")},
        {"2025", "C4872", "M", QString()},
        {"2024", "C4801", "M", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HepatitisReference(c.year, c.code, c.sex), c.reference) << c.year << c.code << c.sex;
}

// Covers just the database fixture. The CancerRowTable tests are plain TEST cases and run without
// it.
QVS_BOTH_ENGINES(CancerRowWrites);

}  // namespace
