// Reservation, reception and cancel as routines, on a small visit fixture of
// both engines; the amount rule and the hand-over formats as tables of cases.
#include "app/link/FakeHospitalLink.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "platform/db/Schema.h"
#include "records/master/RIMPATBAT.h"
#include "records/visit/RIMRECEMT.h"
#include "screens/reception/AddedItems.h"
#include "screens/reception/PaymentRules.h"
#include "screens/reception/Reception.h"
#include "screens/reception/VisitPackages.h"
#include "support/DbFixture.h"
#include "support/TwoWorkstations.h"
#include "PaymentFixture.h"

#include <atomic>
#include <thread>

using namespace rcpt;

// Feeds charge groups through GeneralAmounts and then settles with AmountDue who pays. The amounts
// are worked out in whole won and come out in tens; the table fixes how round, desk payment,
// discount and special item codes change the split.
TEST(ReceptionAmounts, GeneralRule)
{
    struct Case {
        const char* what;
        std::vector<ChargeGroup> groups;
        GeneralAmountInput in;
        qint64 P, C, I;
    };
    const std::vector<Case> cases = {
        {"workplace amount rounded to tens", {{"EXMSUM", 12345, 12344}}, {.round = "1"}, 24690, 12350, 12340},
        {"discount 10 on 35,000",
         {{"EXMSUM", 35000, 0}},
         {.round = "1", .workplacePays = false, .atDesk = false, .discountRate = 10},
         31500,
         31500,
         0},
        {"discount not applied at the desk",
         {{"EXMSUM", 35000, 0}},
         {.round = "1", .workplacePays = false, .atDesk = true, .discountRate = 10},
         35000,
         35000,
         0},
        {"workplace takes the insurance share",
         {{"EXMSUM", 3000, 22000}},
         {.round = "1", .workplacePays = true},
         25000,
         25000,
         0},
        {"oral pair nets in round 1", {{"OY001", 0, 4000}, {"OY211", 10000, 0}}, {.round = "1"}, 10000, 6000, 4000},
        {"oral pair in round 2 keeps C", {{"OY001", 0, 4000}, {"OY211", 10000, 0}}, {.round = "2"}, 4000, 0, 4000},
        {"lifestyle item in round 2",
         {{"EXMSUM", 1000, 2000}},
         {.round = "2", .workplacePays = false, .atDesk = false, .discountRate = 0, .lifestyleItem = true},
         7500,
         1000,
         6500},
        {"lifestyle item ignored in round 1",
         {{"EXMSUM", 1000, 2000}},
         {.round = "1", .workplacePays = false, .atDesk = false, .discountRate = 0, .lifestyleItem = true},
         3000,
         1000,
         2000},
        {"OY0004 counts alone, not beside OY211",
         {{"OY0004", 700, 0}, {"OY211", 1000, 0}},
         {.round = "1"},
         1000,
         1000,
         0},
    };
    for (const Case& c : cases) {
        const Amounts a = GeneralAmounts(c.groups, c.in);
        EXPECT_EQ(a.P, c.P) << c.what;
        EXPECT_EQ(a.C, c.C) << c.what;
        EXPECT_EQ(a.I, c.I) << c.what;
    }
    // AmountDue changes the amounts it is given. Paid at the desk, the 8,000 is returned as due
    // and C drops to 0, so the workplace is not charged for it as well. Not paid at the desk, kind
    // 14 still owes the form's 2,000, while kind 01 owes 0 and C keeps its 8,000.
    Amounts desk{20000, 8000, 12000};
    EXPECT_EQ(AmountDue(desk, true, "01", 8000), 8000);
    EXPECT_EQ(desk.C, 0);
    Amounts cancer{20000, 0, 18000};
    EXPECT_EQ(AmountDue(cancer, false, "14", 2000), 2000);
    Amounts general{20000, 8000, 12000};
    EXPECT_EQ(AmountDue(general, false, "01", 5000), 0);
    EXPECT_EQ(general.C, 8000);
}

// The preset result of an item depends on its code, the checkup kind, pregnancy and the step that
// writes the row. RESLT1 takes values, RESLT2 finding texts, and xrayCode is filled for the
// imaging items in the table.
TEST(ReceptionPresets, ByItemKindAndStep)
{
    struct Case {
        const char* code;
        const char* kind;
        bool pregnant, packageStep;
        const char *r1, *r2, *xray;
    };
    // The pairs differ in one input each: L01003003 gets 6.0 in the package step and nothing
    // outside it, G2101 turns from X01 to X11 for a pregnant examinee, and OY001 has a shorter
    // finding under kind 08 than under 01.
    const std::vector<Case> cases = {
        {"B003017", "01", false, true, "6.0", "", ""},
        {"L01003003", "01", false, true, "6.0", "", ""},
        {"L01003003", "01", false, false, "", "", ""},
        {"B003012", "01", false, false, "-", "", ""},
        {"G2101", "01", false, true, "", "정상", "X01"},
        {"G2101", "01", true, true, "", "미촬영(임신중)", "X11"},
        {"E6541", "01", false, false, "", "정상", "E01"},
        {"OY001", "01", false, true, "", "특이소견없음", ""},
        {"OY001", "08", false, true, "", "없음", ""},
        {"OY081", "08", false, true, "", "양호", ""},
        {"OY081", "08", false, false, "", "", ""},
        {"OY103", "08", false, true, "", "정상", ""},
    };
    for (const Case& c : cases) {
        const Preset p = PresetFor(c.code, c.kind, c.pregnant, c.packageStep);
        EXPECT_EQ(p.RESLT1, QString::fromUtf8(c.r1)) << c.code << " " << c.kind;
        EXPECT_EQ(p.RESLT2, QString::fromUtf8(c.r2)) << c.code << " " << c.kind;
        EXPECT_EQ(p.xrayCode, QString::fromUtf8(c.xray)) << c.code << " " << c.kind;
    }
    // X11, the code preset for a pregnant examinee, is read back as a pair whose first part is
    // empty and whose second is the finding name stored with the X-ray row.
    EXPECT_EQ(XrayFinding("X11"), std::make_pair(QString(), QStringLiteral("미촬영")));
    // 998 is turned back into kind 07; a kind that was not replaced, such as 15, passes through
    // unchanged.
    EXPECT_EQ(UnrankKind("998"), "07");
    EXPECT_EQ(UnrankKind("15"), "15");
}

TEST(ReceptionFormats, NumbersTextsAndOrderRecord)
{
    // The number is the type, the last two digits of the year and a counter padded to seven
    // digits: A, 25 and 0000001. With 1,234,567 the counter fills its seven places exactly.
    EXPECT_EQ(ReceptionNumber("A", "2025", 1), "A250000001");
    EXPECT_EQ(ReceptionNumber("B", "2031", 1234567), "B311234567");
    // 40 and 66 are asked, 41 is not. A package code that already contains kind 07 is not asked
    // either, wherever the 07 stands: both P0701 and P0107 say no.
    EXPECT_TRUE(AsksLifeTransition("40", "P0102"));
    EXPECT_TRUE(AsksLifeTransition("66", "P01"));
    EXPECT_FALSE(AsksLifeTransition("40", "P0701"));
    EXPECT_FALSE(AsksLifeTransition("40", "P0107"));
    EXPECT_FALSE(AsksLifeTransition("41", "P01"));
    // The first argument, when given, wins over the rule: L252501 takes 2 by itself but 3 when 3
    // is stated. A code with no rule of its own takes 1.
    EXPECT_EQ(ContainerCount("", "L252501"), "2");
    EXPECT_EQ(ContainerCount("", "L252761"), "2");
    EXPECT_EQ(ContainerCount("", "L1"), "1");
    EXPECT_EQ(ContainerCount("3", "L252501"), "3");
    // The record is positional: the date stands in the second and the sixth field, and the unused
    // fields stay as empty places between bars. Dropping one would shift what follows it.
    EXPECT_EQ(OrderRecord("P1", "20250102", "1", "2", "7", "L252501", "S3", "R3", "SP9", "C3", "20250103", "09:05"),
              "P1|20250102||01|O|20250102|2|7|L252501|S3|R3|A|SP9|C3|20250103|09:05|||||||");
    // With every argument empty there are still 22 bars, so the record keeps its 23 fields
    // whatever is missing.
    EXPECT_EQ(OrderRecord("", "", "", "", "", "", "", "", "", "", "", "").count(QLatin1Char('|')), 22);
    // Field counts from 1 and trims blanks, and a position past the end gives an empty text
    // instead of failing, so a short reply can be read without checking its length first.
    EXPECT_EQ(his::Field("a|b| c |", 3), "c");
    EXPECT_EQ(his::Field("a|b", 9), "");
}

// One examinee, P1, with a reservation for the current day, one package of four items, a workplace
// with a discount and two questions. The tests derived from it start from this reserved visit and
// call the routines on it; what they expect (31,500, item numbers 1 to 4, answers Q01 and Q02)
// follows from the rows put in SetUp.
class ReceptionTest : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMRESVPT", "IMPAKGDT", "IMPAKGMT", "QVSITEMT", "IMEXAMMT", "IMEXRAYT", "IMEXAMAT",
                "IMEXAMDT", "IMMAGAMT", "IMRECEMT", "IMOCODMT", "IMPOLL1T", "IMPOL01T", "IMPOL02T", "IMPOL04T",
                "IMPOL07T", "IMPOLTOT", "IMCUSTMT", "IMCITEMT", "IMCCODMT", "IMCUSTAT", "IMPATBAT", "IMOITEMT",
                "OSBQUE01", "IMMACAST"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        // The visit is on the day the test runs, so expected dates and reception numbers are put
        // together from today and year instead of being written out.
        today = QDate::currentDate().toString("yyyyMMdd");
        year = QString::number(QDate::currentDate().year());
        // The blank at the end of ADDRS1 matters: the hand-over test expects the address parts
        // joined with a further blank, two in all, and the phone numbers as TELNO2, a dollar sign
        // and TELNO1.
        put("IMPATBAT", {{"PATNUM", "P1"}, {"RESNO", "8001011234567"}, {"PATNME", "김접수"}, {"ADDRS1", "서울 "},
                         {"ADDRS2", "1번지"}, {"TELNO1", "010"}, {"TELNO2", "02"}});
        // The rate of 10 is what brings the package's 35,000 down to 31,500 when the workplace
        // pays.
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"DISRAT", "10"}});
        // The visit starts with its amounts at 0; the price is on the package line below, so an
        // amount found on the visit after a reception was written by that reception.
        put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", today}, {"STATUS", "A"}, {"CUSTCD", "C1"}, {"PKGAMT", "0"},
                         {"CSTAMT", "0"}, {"INSAMT", "0"}, {"CADAMT", "0"}, {"PADAMT", "0"}, {"IADAMT", "0"},
                         {"CRQAMT", "0"}, {"URQAMT", "0"}, {"EXAMYY", year}});
        put("IMRESVPT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"PKGCOD", "PK01"}, {"PKGNME", "일반 검진"}, {"PKGTYP", "01"},
                         {"PKGAMT", "35000"}, {"CSTAMT", "35000"}, {"INSAMT", "0"}, {"EXAMYY", year}});
        put("IMPAKGMT", {{"EXAMYY", year}, {"EXMSEQ", "1"}, {"PKGCOD", "PK01"}, {"PKGNME", "일반 검진"},
                         {"PKGAMT", "35000"}, {"CSTAMT", "35000"}, {"INSAMT", "0"}, {"ORDTYP", "1"}});
        // The item prices 20,000, 10,000, 5,000 and 0 add up to the package's 35,000. A price
        // changed here has to be changed on the package and its line as well.
        item("B003017", "L10", 20000, "1");
        item("G2101", "R10", 10000, "2");
        item("L2001", "L20", 5000, "3");
        item("B20101", "L30", 0, "4");
        // Only these two items have a hospital code and can be handed over. L2001 maps to L252501,
        // which takes two containers; B20101 is the blood type, which a hand-over can leave out.
        put("IMOITEMT", {{"HOSCOD", "H01"}, {"EXMCOD", "L2001"}, {"SOUCOD", "L252501"}, {"SLIPCD", "S3"},
                         {"ROOMCD", "R3"}, {"SPCCOD", "C3"}});
        put("IMOITEMT", {{"HOSCOD", "H01"}, {"EXMCOD", "B20101"}, {"SOUCOD", "HB1"}, {"SPCTYP", "1"}});
        // Two questions in use, so a first-round reception has two answer rows to write.
        for (const char* q : {"Q01", "Q02"})
            put("IMOCODMT", {{"GRPCOD", "QUS"}, {"DTLCOD", q}, {"DTLTXT", QStringLiteral("문항 ") + q},
                             {"USETYP", "Y"}});
    }
    // Puts the item into the year's item list and into package PK01 with one price, so the two
    // cannot disagree. The four calls pass rising seq values, the order in which the tests expect
    // ORDNUM 1 to 4.
    void item(const char* code, const char* slip, int price, const char* seq)
    {
        put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", code}, {"EXMNMK", code}, {"EXMNME", code}, {"SLIPCD", slip},
                         {"EXMAMT", QString::number(price)}, {"INSAMT", "0"}, {"NATAMT", "0"}, {"RSLTYP", "D"},
                         {"USETYP", "Y"}, {"PRNGRP", "01"}, {"PRNSEQ", seq}});
        put("IMPAKGDT", {{"EXAMYY", year}, {"EXMSEQ", "1"}, {"PKGCOD", "PK01"}, {"EXMCOD", code},
                         {"EXMAMT", QString::number(price)}, {"INSAMT", "0"}, {"ORDTYP", "1"}, {"USETYP", "Y"}});
    }
    // What the desk sends for the reserved visit: neither paid at the desk nor charged under
    // CUSTYP, with a discount of 10. The reading in seen stays at its default, so Receive compares
    // nothing unless a test sets it.
    ReceptionInput input() const
    {
        ReceptionInput in;
        in.key = {"P1", today, "1", "A", "01", "1", today};
        in.EXMSB2 = "1";
        in.EXMTY2 = "A";
        in.ORDTIM = "0930";
        in.year4 = year;
        in.today = today;
        in.INSUNO = "12345";
        in.HEPTYP = in.EKGTYP = in.PAPTYP = "2";
        in.PAPTP2 = "2";  // pregnant
        in.INSTP1 = in.INSTP2 = "1";
        in.CUSTCD = "C1";
        in.HEALTP = "N";
        in.CANTP = {{"1", "1", "1", "1", "1"}};
        in.AGRTYP = "Y";
        in.NATITP = "N";
        in.CUSTYP = in.RCPTYP = "N";
        in.discountRate = 10;
        in.REMARK = "비고";
        return in;
    }
    // The first row's first column. No row at all gives an empty text too, so a comparison with
    // empty cannot tell a missing row from an empty column; tests that need the difference count
    // rows.
    QString value(const QString& sql) { return column("QVSOCSD", sql).value(0); }
    QString today, year;
};

// Walks one plain reception through the tables it writes: the visit, the number counter, item rows
// with presets, the X-ray row, the charge row, the answers and the package line's day.
TEST_P(ReceptionTest, ReceivesItemsPresetsAmountsChargeRowAndAnswers)
{
    const ReceptionOutcome out = Receive(input());
    ASSERT_TRUE(out.found);
    // The first reception of the year in an empty database, hence counter 1.
    const QString number = "A" + year.mid(2) + "0000001";
    EXPECT_EQ(out.ORDSEQ, number);
    EXPECT_EQ(value("SELECT STATUS || '/' || ORDSEQ || '/' || PKGCOD || '/' || PKGNME FROM IMRESVMT"),
              "B/" + number + "/P01/일반검진");
    // 35,000 of list prices less the workplace's 10 %.
    EXPECT_EQ(value("SELECT CAST(CSTAMT AS INTEGER) FROM IMRESVMT"), "31500");
    // The counter behind the number is kept as a code row of group ACP; later tests read it to see
    // whether a number was used up.
    EXPECT_EQ(value("SELECT DTLNME FROM IMOCODMT WHERE GRPCOD = 'ACP'"), "1");
    // One text per item row: code, number, both results, kind. G2101 shows the pregnancy from
    // input() at work: the finding says not taken, and the X-ray row below carries X11 for the
    // same reason.
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMCOD || ':' || CAST(ORDNUM AS INTEGER) || ':' || COALESCE(RESLT1, '') || "
                                "':' || COALESCE(RESLT2, '') || ':' || KNDTYP FROM IMEXAMMT ORDER BY ORDNUM"),
              QStringList({"B003017:1:6.0::01", "G2101:2::미촬영(임신중):01", "L2001:3:::01", "B20101:4:::01"}));
    EXPECT_EQ(value("SELECT JUGCOD || '/' || JUGNME FROM IMEXRAYT"), "X11/미촬영");
    // The charge row repeats the discounted 31,500 of the visit, so the books and the visit agree
    // from the first reception on.
    EXPECT_EQ(value("SELECT REMARK || '/' || CAST(ORDNUM AS INTEGER) || '/' || CAST(CSTAMT AS INTEGER) FROM IMMAGAMT"),
              "접수자료/1/31500");
    EXPECT_EQ(count("QVSOCSD", "IMRECEMT"), 0);  // nothing due at the desk
    // Question code and answer run together: Q013 is question Q01 with the answer 3, the value a
    // new row starts with.
    EXPECT_EQ(column("QVSOCSD", "SELECT QUECOD || QUEVAL FROM IMPOLL1T ORDER BY QUECOD"),
              QStringList({"Q013", "Q023"}));
    EXPECT_EQ(value("SELECT ORDDAT FROM IMRESVPT"), today);
}

// The desk's check before a reception reads the visit's year and package types in
// one statement where PackageTypesText would read them after the visit, and with
// them the doctor's count and the workplace's discount rate.
TEST_P(ReceptionTest, YearAndPackageTypesAreThoseOfTheVisitRead)
{
    // A second package line of type 07 on the same visit makes its package code P0107, the types
    // in a row behind one P.
    put("IMRESVPT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"PKGCOD", "PK02"}, {"PKGNME", "추가"}, {"PKGTYP", "07"},
                     {"PKGAMT", "0"}, {"CSTAMT", "0"}, {"INSAMT", "0"}, {"EXAMYY", year}});
    // This visit has no package line, so its code comes from its own kind: P02. Its year 2019
    // differs from the others, which shows that the year is read from the visit and not taken from
    // the date.
    put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "02"},
                     {"EXMSEQ", "1"}, {"ORDDAT", today}, {"STATUS", "A"}, {"EXAMYY", "2019"}});
    put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                     {"EXMSEQ", "2"}, {"ORDDAT", today}, {"STATUS", "A"}, {"EXAMYY", year}});
    for (const VisitDay& k : std::vector<VisitDay>{{"P1", today, "1", "A", "01", "1", today},   // two types
                                                   {"P1", today, "1", "A", "02", "1", today},   // none
                                                   {"P1", today, "1", "A", "01", "2", today},   // second round
                                                   {"P1", today, "1", "A", "09", "1", today},   // no visit
                                                   {"P1", "", "1", "A", "01", "1", today}}) {  // no date
        // The trace names the key, as five keys share the checks below.
        SCOPED_TRACE((k.EXMKND + "/" + k.EXMSEQ + "/" + k.EXMDAT).toStdString());
        const VisitYearAndTypes got = YearAndPackageTypes(k);
        RIMRESVMT visit;
        // The combined read has to agree with the single ones on a missing visit too; there is
        // nothing more to compare then.
        ASSERT_EQ(got.found, visit.SelectByKey(k) > 0);
        if (!got.found)
            continue;
        EXPECT_EQ(got.EXAMYY, visit.EXAMYY.text());
        EXPECT_EQ(got.PKGCOD, PackageTypesText(k, visit.EXAMYY.text()));
    }
    // Fixed values beside the comparison above: two reads that agreed on a wrong code would pass
    // the loop but not these lines.
    EXPECT_EQ(YearAndPackageTypes({"P1", today, "1", "A", "01", "1", today}).PKGCOD, "P0107");
    EXPECT_EQ(YearAndPackageTypes({"P1", today, "1", "A", "02", "1", today}).PKGCOD, "P02");

    // Read with the doctor's count, the discount rate and the examinee, the checks
    // are those read one by one: doctors with and without received visits, none
    // given; workplaces with a rate, without a row, with a rate that is no number,
    // and "H0004"; an examinee registered, one with no resident number and one not
    // registered (P7).
    for (const auto& [patnum, jugdot, status] : std::vector<std::tuple<QString, QString, QString>>{
             {"P7", "D1", "B"}, {"P8", "D1", "B"}, {"P9", "D1", "A"}, {"P10", "D2", "B"}, {"P11", "", "B"}})
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", today}, {"STATUS", status}, {"JUGDOT", jugdot}});
    // A rate that is no number has to give the same discount in both ways of reading; the
    // statement must not fail on it.
    put("IMCUSTMT", {{"CUSTCD", "C2"}, {"CUSTYP", "1"}, {"CUSTNM", "둘"}, {"DISRAT", "가"}});
    put("IMCUSTMT", {{"CUSTCD", "H0004"}, {"CUSTYP", "1"}, {"CUSTNM", "넷"}, {"DISRAT", "20"}});
    put("IMPATBAT", {{"PATNUM", "P8"}, {"RESNO", " "}, {"PATNME", "무번호"}});
    // Six visits, three doctors, four workplaces and the contract flag are crossed, 144
    // combinations, since the discount depends on several of them together.
    for (const VisitDay& k : std::vector<VisitDay>{{"P1", today, "1", "A", "01", "1", today},
                                                   {"P1", today, "1", "A", "02", "1", today},
                                                   {"P1", today, "1", "A", "01", "2", today},
                                                   {"P1", today, "1", "A", "09", "1", today},
                                                   {"P7", today, "1", "A", "01", "1", today},
                                                   {"P8", today, "1", "A", "01", "1", today}})
        for (const QString& jugdot : QStringList{"D1", "D3", ""})
            for (const QString& custcd : QStringList{"C1", "C2", "C9", "H0004"})
                for (const bool addContract : {true, false}) {
                    SCOPED_TRACE((k.PATNUM + " " + k.EXMKND + "/" + k.EXMSEQ + " " + jugdot + " " + custcd)
                                     .toStdString() +
                                 (addContract ? " added" : ""));
                    // One call against the single reads it replaces. A rule changed in
                    // DiscountRate or ReceivedCountOfDoctor has to be changed in this statement
                    // too, or the comparison below fails.
                    const SaveChecks got = ReadSaveChecks(k, today, jugdot, addContract, 0, custcd, true);
                    EXPECT_EQ(got.patientFound, RIMPATBAT().SelectByKey(k.PATNUM, {}) > 0);
                    EXPECT_EQ(got.doctorCount, ReceivedCountOfDoctor(today, jugdot));
                    EXPECT_EQ(got.discountRate, DiscountRate(addContract, 0, k.EXMSEQ, custcd, k.EXMKND));
                    const VisitYearAndTypes one = YearAndPackageTypes(k);
                    EXPECT_EQ(got.visit.found, one.found);
                    EXPECT_EQ(got.visit.EXAMYY, one.EXAMYY);
                    EXPECT_EQ(got.visit.PKGCOD, one.PKGCOD);
                }
    // The crossed loop shows just that both ways agree; these two lines tie the result to the rows
    // above, 2 received visits of D1 and the rate 10 of C1.
    EXPECT_EQ(ReadSaveChecks({"P1", today, "1", "A", "01", "1", today}, today, "D1", true, 0, "C1").doctorCount, 2);
    EXPECT_EQ(ReadSaveChecks({"P1", today, "1", "A", "01", "1", today}, today, "D1", true, 0, "C1").discountRate, 10);
}

// What the desk shows of a loaded visit, field by field.
static QStringList shownOf(const desk::LoadedVisit& v)
{
    QStringList out = {QString::number(v.found), v.STATUS, v.ORDDAT};
    QStringList texts;
    for (auto it = v.texts.begin(); it != v.texts.end(); ++it)
        texts << it.key() + "=" + it.value();
    // Sorted so that the order in which the container hands out its entries cannot make two equal
    // visits look different.
    texts.sort();
    out += texts;
    for (int i : {v.custyp, v.heptyp, v.ekgtyp, v.paptyp, v.paptp2, v.instp1, v.instp2, v.natitp})
        out << QString::number(i);
    for (int i : v.cantp)
        out << QString::number(i);
    out << QString::number(v.firstStageShown);
    for (const desk::PackageLine& p : v.packages)
        out << QStringList{p.PKGNME, p.PKGCOD, p.ORDTYP, QString::number(p.PKGAMT), QString::number(p.CSTAMT),
                           QString::number(p.INSAMT)}
                   .join("/");
    const desk::ButtonStates& b = v.buttons;
    out << QStringList{QString::number(b.rsvsav), QString::number(b.acpsav), QString::number(b.cancel),
                       QString::number(b.exmadd), QString::number(b.print), QString::number(b.recsav),
                       QString::number(b.spcprn), QString::number(b.custypEnabled), b.cancelCaption, b.statusName}
               .join("/");
    out += QStringList(v.previousRounds.begin(), v.previousRounds.end());
    return out;
}

// The reception hands back the visit as the desk shows it, and that is what a
// read of it after the reception shows: its package lines, amounts, paid sums and
// earlier rounds, the remark and the workplace's name.
TEST_P(ReceptionTest, TheVisitHandedBackIsTheVisitReadAfterwards)
{
    // Two rounds of an earlier checkup, one received and one with status D, so that the list of
    // previous rounds has something to show.
    put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", "20200105"}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20200105"}, {"STATUS", "B"}, {"CUSTCD", "C1"}});
    put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", "20200105"}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                     {"EXMSEQ", "2"}, {"ORDDAT", "20200120"}, {"STATUS", "D"}, {"CUSTCD", "C1"}});
    // A paid receipt of the visit itself: the 2,000 in cash and 3,000 by card have to appear in
    // the visit handed back as they do in a fresh read.
    put("IMRECEMT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"RECDAT", today}, {"RECNUM", "1"}, {"RCPTYP", "Y"}, {"CASAMT", "2000"},
                     {"CARAMT", "3000"}});
    struct Case {
        const char* name;
        QString CUSTYP, RCPTYP, REMARK;
    };
    // The same visit is received three times in a row, so the later cases also cover a visit that
    // already has its rows. The last remark holds a line break, which must come back as it was
    // stored.
    for (const Case& c : std::vector<Case>{{"the workplace pays", "Y", "N", "비고"},
                                           {"paid at the desk", "N", "Y", ""},
                                           {"neither", "N", "N", "두 줄\n비고"}}) {
        ReceptionInput in = input();
        in.CUSTYP = c.CUSTYP;
        in.RCPTYP = c.RCPTYP;
        in.REMARK = c.REMARK;
        const ReceptionOutcome out = Receive(in);
        ASSERT_TRUE(out.shown.has_value()) << c.name;
        // The left side is built from what Receive returned, the right side reads the database
        // again; the key and the flag are the same, so a difference means that Receive left
        // something out.
        EXPECT_EQ(shownOf(desk::ShowVisit(*out.shown, in.key, true)), shownOf(desk::LoadVisit(in.key, true)))
            << c.name;
    }
    // A second round's earlier rounds and a workplace the desk does not list are read anew.
    ReceptionInput other = input();
    // C9 has no row in the fixture, so there is no name to hand back; shown stays empty and the
    // caller has to load the visit itself.
    other.CUSTCD = "C9";
    EXPECT_FALSE(Receive(other).shown.has_value());
}

// A visit may be received again without a cancel in between. What is there stays, what is missing
// is added, and a further charge row is written.
TEST_P(ReceptionTest, SecondReceptionKeepsNumberAndAnswersAndAddsOnlyMissingRows)
{
    Receive(input());
    // Three changes between the receptions, one for each rule: an answer given by the examinee, a
    // question that is new, and an item row that is gone.
    exec("QVSOCSD", "UPDATE IMPOLL1T SET QUEVAL = '1' WHERE QUECOD = 'Q01'");
    put("IMOCODMT", {{"GRPCOD", "QUS"}, {"DTLCOD", "Q03"}, {"DTLTXT", "문항 Q03"}, {"USETYP", "Y"}});
    exec("QVSOCSD", "DELETE FROM IMEXAMMT WHERE EXMCOD = 'L2001'");
    const ReceptionOutcome again = Receive(input());
    EXPECT_EQ(again.ORDSEQ, "A" + year.mid(2) + "0000001");
    // itemRows counts the rows this reception added, not those of the visit: just L2001 was
    // missing.
    EXPECT_EQ(again.itemRows, 1);
    // L2001 had number 3 before it was deleted. It comes back with 5, one past the highest number
    // 4, so the gap is not filled.
    EXPECT_EQ(value("SELECT CAST(ORDNUM AS INTEGER) FROM IMEXAMMT WHERE EXMCOD = 'L2001'"), "5");
    // Q01 keeps the 1 that was entered, Q02 its 3, and the new Q03 starts with 3.
    EXPECT_EQ(column("QVSOCSD", "SELECT QUECOD || QUEVAL FROM IMPOLL1T ORDER BY QUECOD"),
              QStringList({"Q011", "Q023", "Q033"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT CAST(ORDNUM AS INTEGER) FROM IMMAGAMT ORDER BY ORDNUM"),
              QStringList({"1", "2"}));
    // The visit already had its number, so the counter stays at 1.
    EXPECT_EQ(value("SELECT DTLNME FROM IMOCODMT WHERE GRPCOD = 'ACP'"), "1");
}

// ORDNUM runs on over the examinee's whole day, across checkup kinds, and an item that comes from
// both the package and the workplace's contract gets one row.
TEST_P(ReceptionTest, ItemRowsNumberOnFromTheExamineesDayAndSkipWhatTheReceptionAddedAlready)
{
    // Another checkup of the examinee that day holds number 7; the workplace's
    // contract lists a package item again (same slip) and one item of its own.
    put("IMEXAMMT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "02"},
                     {"EXMSEQ", "1"}, {"ORDDAT", today}, {"ORDNUM", "7"}, {"EXMCOD", "B003017"}, {"USETYP", "Y"}});
    put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", "C3001"}, {"EXMNMK", "C3001"}, {"EXMNME", "C3001"},
                     {"SLIPCD", "L40"}, {"EXMAMT", "0"}, {"INSAMT", "0"}, {"NATAMT", "0"}, {"USETYP", "Y"}});
    // L2001 is in the package too and is to be skipped; C3001 is in the contract alone and is to
    // be added.
    for (const char* code : {"L2001", "C3001"})
        put("IMCITEMT", {{"EXAMYY", year}, {"CUSTCD", "C1"}, {"EXMKND", "01"}, {"EXMCOD", code}});
    ReceptionInput in = input();
    in.addContractItems = true;
    const ReceptionOutcome out = Receive(in);
    // Four package items and C3001; the contract's L2001 adds nothing.
    EXPECT_EQ(out.itemRows, 5);
    // The other checkup's 7 is the highest number of the day, so these run from 8 to 12, the
    // package items first and the contract's own item last.
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMCOD || ':' || CAST(ORDNUM AS INTEGER) FROM IMEXAMMT WHERE EXMKND = '01' "
                                "ORDER BY ORDNUM"),
              QStringList({"B003017:8", "G2101:9", "L2001:10", "B20101:11", "C3001:12"}));
    // Received again: every row is there, nothing is added.
    EXPECT_EQ(Receive(in).itemRows, 0);
    // Five rows of this visit and the one of kind 02 put in above.
    EXPECT_EQ(count("QVSOCSD", "IMEXAMMT"), 6);
}

TEST_P(ReceptionTest, SleepEndoscopyAddedAtTheDeskGetsItsItemRowBesideTheAddedItems)
{
    // A cancer screening with an added item; sleep endoscopy asked for at the desk
    // or not.
    put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", "SSLEEP"}, {"EXMNME", "수면"}, {"SLIPCD", "E10"},
                     {"EXMAMT", "50000"}, {"INSAMT", "0"}, {"NATAMT", "0"}, {"USETYP", "Y"}});
    put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", "C3001"}, {"EXMNMK", "C3001"}, {"EXMNME", "C3001"},
                     {"SLIPCD", "L40"}, {"EXMAMT", "7000"}, {"INSAMT", "0"}, {"NATAMT", "0"}, {"USETYP", "Y"}});
    // Each pass uses an examinee of its own, P2 or P3, so the rows of the first pass do not get
    // into the checks of the second.
    for (const bool sleep : {true, false}) {
        SCOPED_TRACE(sleep ? "sleep endoscopy" : "none");
        const QString patnum = sleep ? "P2" : "P3";
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "14"}, {"EXMSEQ", "1"}, {"ORDDAT", today}, {"STATUS", "A"}, {"CUSTCD", "C1"},
                         {"PKGAMT", "0"}, {"CSTAMT", "0"}, {"INSAMT", "0"}, {"CADAMT", "0"}, {"PADAMT", "0"},
                         {"IADAMT", "0"}, {"CRQAMT", "0"}, {"URQAMT", "0"}, {"EXAMYY", year}});
        put("IMRESVPT", {{"PATNUM", patnum}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "14"}, {"EXMSEQ", "1"}, {"PKGCOD", "PK01"}, {"PKGNME", "암 검진"},
                         {"PKGTYP", "14"}, {"PKGAMT", "35000"}, {"CSTAMT", "0"}, {"INSAMT", "35000"},
                         {"EXAMYY", year}});
        // The added item is chosen but not yet applied: USETYP is N. The reception has to apply
        // it, which the last check of the loop sees as Y.
        put("IMEXAMAT", {{"PATNUM", patnum}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "14"}, {"EXMSEQ", "1"}, {"EXMCOD", "C3001"}, {"ORDDAT", today},
                         {"ADDTYP", "1"}, {"CELTYP", "0"}, {"EXMAMT", "7000"}, {"INSAMT", "0"}, {"KNDTYP", "14"},
                         {"USETYP", "N"}, {"EXAMYY", year}});
        ReceptionInput in = input();
        in.key = {patnum, today, "1", "A", "14", "1", today};
        in.sleepEndoscopy = sleep;
        ASSERT_TRUE(Receive(in).found);
        // The table name stays open as a placeholder, so one condition reads both the added items
        // and the item rows. ADDTYP N marks the rows that were not added and keeps the package's
        // items out.
        const QString visit = QStringLiteral(" FROM %1 WHERE PATNUM = '") + patnum + "' AND ADDTYP <> 'N'";
        QStringList added = column("QVSOCSD", "SELECT EXMCOD" + visit.arg("IMEXAMAT"));
        // Sorted here because the statement gives no order and the two engines may return the rows
        // differently.
        added.sort();
        EXPECT_EQ(added, sleep ? QStringList({"C3001", "SSLEEP"}) : QStringList({"C3001"}));
        // Every added item has its item row, the one written at the desk too.
        QStringList rows = column("QVSOCSD", "SELECT EXMCOD || '/' || ADDTYP || '/' || KNDTYP" + visit.arg("IMEXAMMT"));
        rows.sort();
        // Y and kind 14 on both rows: the sleep endoscopy row is written during the same reception
        // and must be there before the added items are turned into item rows, or it would be
        // missing here.
        EXPECT_EQ(rows, sleep ? QStringList({"C3001/Y/14", "SSLEEP/Y/14"}) : QStringList({"C3001/Y/14"}));
        EXPECT_EQ(column("QVSOCSD", "SELECT USETYP" + visit.arg("IMEXAMAT")),
                  sleep ? QStringList({"Y", "Y"}) : QStringList({"Y"}));
    }
}

// A reception writes many tables; when one write fails, the visit must still be reserved and none
// of the rows may stay.
TEST_P(ReceptionTest, FailureLeavesTheVisitAsItWas)
{
    ReceptionInput in = input();
    in.INSUNO = QString(30, QLatin1Char('9'));  // wider than the visit's column: the visit update fails
    EXPECT_THROW(Receive(in), db::DbError);
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT"), "A");
    for (const char* t : {"IMEXAMMT", "IMEXRAYT", "IMMAGAMT", "IMPOLL1T"})
        EXPECT_EQ(count("QVSOCSD", t), 0) << t;
    // No reception number is used up either: without the counter row the next reception gets
    // number 1.
    EXPECT_TRUE(column("QVSOCSD", "SELECT DTLNME FROM IMOCODMT WHERE GRPCOD = 'ACP'").isEmpty());
    EXPECT_TRUE(value("SELECT ORDDAT FROM IMRESVPT").isEmpty() || value("SELECT ORDDAT FROM IMRESVPT") == today);
}

// With RCPTYP Y the package is paid at the desk: the workplace's share moves to the examinee and
// an open receipt is written for it.
TEST_P(ReceptionTest, ReceiptOnlyWhenMoneyIsDueAtTheDesk)
{
    ReceptionInput in = input();
    in.RCPTYP = "Y";
    in.formDue = 35000;
    const ReceptionOutcome out = Receive(in);
    EXPECT_EQ(out.amounts.C, 0);
    // The full 35,000 and not 31,500, as the workplace's discount does not apply at the desk.
    EXPECT_EQ(value("SELECT CAST(CSTAMT AS INTEGER) || '/' || CAST(PKGAMT AS INTEGER) FROM IMRESVMT"), "0/35000");
    // RCPTYP on the receipt means something else than in the input: N says that the receipt is not
    // paid yet.
    EXPECT_EQ(value("SELECT CAST(RECNUM AS INTEGER) || '/' || RECDAT || '/' || RCPTYP FROM IMRECEMT"),
              "1/" + today + "/N");
}

TEST_P(ReceptionTest, SecondRoundLifestyleItemAddsToInsurance)
{
    // The visit, its package line and the package's items move to round 2 together, because each
    // of them carries EXMSEQ in its key.
    exec("QVSOCSD", "UPDATE IMRESVMT SET EXMSEQ = '2'");
    exec("QVSOCSD", "UPDATE IMRESVPT SET EXMSEQ = '2'");
    exec("QVSOCSD", "UPDATE IMPAKGDT SET EXMSEQ = '2'");
    // The lifestyle item sits in the visit's own item table, with prices of 0 in the item list
    // below.
    put("IMEXAMDT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                     {"EXMSEQ", "2"}, {"EXMCOD", "LT017"}, {"EXAMYY", year}, {"KNDTYP", "01"}, {"USETYP", "Y"}});
    put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", "LT017"}, {"EXMAMT", "0"}, {"INSAMT", "0"}, {"NATAMT", "0"},
                     {"USETYP", "Y"}, {"PRNGRP", "09"}, {"PRNSEQ", "1"}});
    ReceptionInput in = input();
    in.key.EXMSEQ = "2";
    const ReceptionOutcome out = Receive(in);
    // The fixture's items have no insurer share and LT017 has no price, so the whole 4,500 is the
    // fixed addition for the lifestyle item.
    EXPECT_EQ(out.amounts.I, 4500);
    EXPECT_EQ(value("SELECT CAST(INSAMT AS INTEGER) FROM IMRESVMT"), "4500");
    EXPECT_EQ(count("QVSOCSD", "IMPOLL1T"), 0);  // answers only in round 1
    EXPECT_EQ(value("SELECT ORDDAT FROM IMEXAMDT"), today);
}

// A cancel of a received visit sets it back to reserved and books the money back; the second half
// shows the two states that stop it, a closed visit and a paid receipt.
TEST_P(ReceptionTest, CancelUndoesTheReceptionAndRefusesClosedOrPaid)
{
    Receive(input());
    CancelInput c;
    c.key = input().key;
    c.key.ORDDAT = "19990101";  // the desk may show another day: the stored date is used
    c.loadedStatus = "B";
    c.today = today;
    c.PKGCOD = "P01";
    c.CUSTCD = "C1";
    c.RCPTYP = "N";
    // The amounts to book back are those of the input, not those stored: the visit holds 31,500,
    // yet the charge row below reads -30,000 and -20,000.
    c.PKGAMT = 30000;
    c.CSTAMT = 20000;
    EXPECT_EQ(CancelVisit(c).result, CancelResult::Cancelled);
    // The status returns to A, but the reception number stays on the visit, which is why a later
    // reception can use it again.
    EXPECT_EQ(value("SELECT STATUS || ORDSEQ FROM IMRESVMT"), "A" + QString("A") + year.mid(2) + "0000001");
    // The cancel does not remove the reception's charge row, it writes a second one, number 2,
    // with the amounts turned negative, so the sum of the rows tells what is still charged.
    EXPECT_EQ(value("SELECT CAST(ORDNUM AS INTEGER) || '/' || CAST(PKGAMT AS INTEGER) || '/' || "
                    "CAST(CSTAMT AS INTEGER) FROM IMMAGAMT WHERE REMARK = '접수취소자료'"),
              "2/-30000/-20000");
    EXPECT_EQ(count("QVSOCSD", "IMEXAMMT"), 0);
    EXPECT_EQ(count("QVSOCSD", "IMPOLL1T"), 0);
    EXPECT_EQ(count("QVSOCSD", "IMEXRAYT"), 1);  // findings stay

    Receive(input());
    // A day stamped in MAGDAT closes the visit. It is taken off again before the next check, since
    // the paid receipt would otherwise not be what stops the cancel.
    exec("QVSOCSD", "UPDATE IMRESVMT SET MAGDAT = '20250101'");
    EXPECT_EQ(CancelVisit(c).result, CancelResult::Closed);
    exec("QVSOCSD", "UPDATE IMRESVMT SET MAGDAT = NULL");
    // A receipt with RCPTYP Y is enough to refuse, even without amounts on it.
    put("IMRECEMT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"RECDAT", today}, {"RECNUM", "9"}, {"RCPTYP", "Y"}});
    EXPECT_EQ(CancelVisit(c).result, CancelResult::Paid);
    // After the two refusals the visit is still received and has its item rows: a refused cancel
    // must not have deleted part of them.
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT"), "B");
    EXPECT_GT(count("QVSOCSD", "IMEXAMMT"), 0);
}

// The examinee's own added item, applied after the first reception, is ordered
// again by a reception after a cancel: its money is owed at the desk as it was,
// an open receipt the payment window finds and pays.
TEST_P(ReceptionTest, AVisitReceivedAgainOwesItsAddedItemsAtTheDeskAndIsPaid)
{
    // An item outside the package, at 8,000, so that its money can be told from the package's
    // 35,000 in the checks below.
    put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", "C3001"}, {"EXMNMK", "C3001"}, {"EXMNME", "C3001"},
                     {"SLIPCD", "L40"}, {"EXMAMT", "8000"}, {"INSAMT", "0"}, {"NATAMT", "0"}, {"USETYP", "Y"}});
    Receive(input());
    ASSERT_EQ(count("QVSOCSD", "IMRECEMT"), 0) << "the workplace pays the package: nothing owed at reception";
    // The item added and applied, then its reception cancelled (no payment stands).
    put("IMEXAMAT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"EXMCOD", "C3001"}, {"ORDDAT", ""}, {"ADDTYP", "1"}, {"CELTYP", "0"},
                     {"EXMAMT", "8000"}, {"INSAMT", "0"}, {"KNDTYP", "01"}, {"USETYP", "N"}, {"EXAMYY", year}});
    CancelInput c;
    c.key = input().key;
    c.loadedStatus = "B";
    c.today = today;
    c.CUSTCD = "C1";
    c.RCPTYP = "N";
    // The added item's money has to be part of the cancel, or the charge rows would keep 8,000
    // that nobody owes.
    c.PADAMT = 8000;
    ASSERT_EQ(CancelVisit(c).result, CancelResult::Cancelled);

    // Received again: the desk shows 개인추가 8,000 and 수납할금액 8,000.
    ReceptionInput again = input();
    again.PADAMT = 8000;
    again.formDue = 8000;
    Receive(again);
    // ADDTYP Y marks a receipt of added items and RCPTYP N an open one. The package does not
    // appear on it, because the workplace pays that.
    EXPECT_EQ(value("SELECT CAST(PADAMT AS INTEGER) || '/' || ADDTYP || '/' || RCPTYP || '/' || RECDAT "
                    "FROM IMRECEMT"),
              "8000/Y/N/" + today);
    // Both receptions left a row with this remark; the highest number is the second one's.
    EXPECT_EQ(value("SELECT CAST(PADAMT AS INTEGER) FROM IMMAGAMT WHERE REMARK = '접수자료' ORDER BY ORDNUM DESC"),
              "8000");

    // On every unpaid list, with what it owes; the payment takes it whole.
    RIMRECEMT unpaid;
    // The list by patient filtered for N is the unpaid list; exactly the new receipt may be on it.
    ASSERT_EQ(unpaid.ListDayReceiptsByPatient(today, {}, "N"), 1);
    EXPECT_EQ(fmt::Whole(unpaid.PADAMT[0]), 8000);
    RIMRECEMT stored;
    ASSERT_EQ(stored.ListDayReceipts("P1", today), 1);
    pay::CashEvent e;
    // The receipt number is read back from the stored row, as the reception chose it.
    e.key = {{"P1", today, "1", "A", "01", "1"}, today, stored.RECNUM[0]};
    e.STATUS = "B";
    e.CUSTCD = "C1";
    e.ADDTYP = "Y";
    e.PADAMT = 8000;
    e.CASAMT = 8000;
    e.date = today;
    // The reading is taken from the stored receipt, so the payment finds nothing changed and goes
    // through; any difference here would be refused as stale.
    e.seen = pay::Seen::of(stored.RCPTYP[0], stored.PKGAMT[0], stored.PADAMT[0], stored.CASAMT[0], stored.CARAMT[0]);
    const pay::EventResult paid = pay::RecordCashPayment(e);
    ASSERT_TRUE(paid.ok) << paid.message().toStdString();
    EXPECT_EQ(value("SELECT RCPTYP || '/' || CAST(CASAMT AS INTEGER) FROM IMRECEMT"), "Y/8000");
    // With the receipt paid, the unpaid list is empty, which this call reports as -1 and not as 0.
    EXPECT_EQ(RIMRECEMT().ListDayReceiptsByPatient(today, {}, "N"), -1);
}

// A visit that was just reserved ends as C, not back at A, and loses its package lines. There is
// no charge row to reverse, as a reservation does not write one.
TEST_P(ReceptionTest, ReservationCancelRemovesPackageLines)
{
    CancelInput c;
    c.key = input().key;
    c.loadedStatus = "A";
    c.today = today;
    EXPECT_EQ(CancelVisit(c).result, CancelResult::Cancelled);
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT"), "C");
    EXPECT_EQ(count("QVSOCSD", "IMRESVPT"), 0);
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 0);
}

TEST_P(ReceptionTest, ReservationAddsTheSleepEndoscopyPriceOnce)
{
    // The price comes from the item list of the year and is added to what the desk sends: 10,000
    // and 50,000 make 60,000.
    put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", "SSLEEP"}, {"EXMAMT", "50000"}, {"INSAMT", "0"}, {"NATAMT", "0"}});
    // The workplace's 15,000 for kind 14 is found by year, workplace and kind, and ends up in the
    // visit's CADAMT.
    put("IMCUSTAT", {{"EXAMYY", year}, {"CUSTCD", "C1"}, {"EXMKND", "14"}, {"CADAMT", "15000"}});
    ReservationInput in;
    in.key = {"P2", today, "1", "A", "14", "1", today};
    in.EXMSB2 = "1";
    in.EXMTY2 = "A";
    in.EXAMYY = year;
    in.PKGCOD = "P";
    in.CUSTCD = "C1";
    in.CANTP = {{"1", "1", "1", "1", "1"}};
    in.PADAMT = 10000;
    in.sleepEndoscopy = true;
    const ReservationOutcome first = Reserve(in);
    EXPECT_TRUE(first.inserted);
    EXPECT_EQ(value("SELECT STATUS || '/' || SLPTYP || '/' || CAST(PADAMT AS INTEGER) || '/' || "
                    "CAST(CADAMT AS INTEGER) FROM IMRESVMT WHERE PATNUM = 'P2'"),
              "A/Y/60000/15000");
    // The desk now sends a sum that already holds the endoscopy. The item row stored by the first
    // call must keep the second from adding 50,000 again, which would give 110,000.
    in.PADAMT = 60000;  // what the desk shows after the reload
    EXPECT_FALSE(Reserve(in).inserted);
    EXPECT_EQ(value("SELECT CAST(PADAMT AS INTEGER) FROM IMRESVMT WHERE PATNUM = 'P2'"), "60000");
    EXPECT_EQ(count("QVSOCSD", "IMEXAMAT"), 1);
}

// Adds the hospital system's side to the reception fixture: a second database with its patient
// queue, and a visit already received, so that there are item rows to hand over. The tests install
// a fake link and look at the calls it recorded.
class ReceptionLinkTest : public ReceptionTest {
protected:
    void SetUp() override
    {
        ReceptionTest::SetUp();
        if (!ready())
            return;
        // The hospital system's database, configured under the site code's name.
        db::ConnectionSpec site = db::Databases::definition("QVSOCSC");
        // A separate store for each engine, so that the queue table is not the one of the
        // reception database: a file of its own for SQLite, a schema of its own on the server. The
        // comma keeps both actions of the last line in the else branch.
        if (engine() == db::Engine::SQLite)
            site.file = dir_->filePath("vemar.sqlite");
        else
            site.schema = schemas_[0] + "_his", schemas_ << site.schema;
        db::Databases::define("vemar", site);
        db::Schema::create(db::Databases::session("vemar"), {"OSBQUE01"});
        // The hand-over is bound to the site code, and the database is opened under the same name,
        // so the two have to match.
        G_SiteCode = "vemar";
        Receive(input());
    }
    void TearDown() override
    {
        // The installed link is shared by the whole process; it is taken out before the base class
        // clears up, so no later test talks to this fake.
        his::InstallBackend(nullptr);
        ReceptionTest::TearDown();
    }
    // The blood type is left out by default, which leaves L2001 as the one order to send.
    HandOverInput handOver() const
    {
        return {.key = input().key,
                .PATNME = "김접수",
                .RESNO = "8001011234567",
                .skipBloodType = true,
                .today = today,
                .now = "09:30"};
    }
};

// For each item with a hospital code the hand-over first asks for the order, posts it if it is not
// there, and marks the item row. The patient is looked up as well and put into the queue when
// unknown.
TEST_P(ReceptionLinkTest, PostsEachLaboratoryItemOnceAndRegistersAnUnknownPatient)
{
    his::FakeHospitalLink* fake = his::FakeHospitalLink::install();
    const HandOverOutcome out = HandOverOrders(handOver());
    EXPECT_TRUE(out.error.isEmpty());
    EXPECT_TRUE(out.patientRegistered);
    // The queue row is built from the examinee's master row: the blank at the end of the first
    // address part and the joining one give two, and the second phone number comes first.
    EXPECT_EQ(column("vemar", "SELECT p1_IDNO || '/' || p1_JUSO || '/' || p1_TELNO FROM OSBQUE01"),
              QStringList({"P1/서울  1번지/02$010"}));
    // Blood type left out: one order queried and posted.
    const auto queried = fake->callsOf(his::kOrderRecord);
    ASSERT_EQ(queried.size(), 1u);
    // The last two are the container count 2 that L252501 takes and the item's number 3 within the
    // visit; the posted record carries the same two.
    EXPECT_EQ(queried[0].params.mid(0, 5), QStringList({"P1", today, today, "2", "3"}));
    const auto posted = fake->callsOf(his::kPostRecord);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_TRUE(posted[0].params[0].startsWith("P1|" + today + "||01|O|" + today + "|2|3|L252501|S3|R3|A|"));
    // PROTYP A is the mark of an item handed over; the blood type left out stays without it.
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMCOD FROM IMEXAMMT WHERE PROTYP = 'A'"), QStringList({"L2001"}));

    HandOverInput all = handOver();
    all.skipBloodType = false;
    fake->calls.clear();
    // Now the hospital system knows both the patient and the orders. The order's reply carries a Q
    // in its ninth field, which is read as already queued.
    fake->script = [](const QString& code, const QStringList&) {
        his::Backend::Reply r;
        if (code == his::kPatientRecord)
            r.value = "P1|김접수|";
        if (code == his::kOrderRecord)
            r.value = "1|2|3|4|5|6|7|8|Q|";  // already queued
        return r;
    };
    const HandOverOutcome again = HandOverOrders(all);
    // A known patient is not registered again. Both items, the blood type included this time, are
    // marked without being posted, so a lost mark is made good without a double order.
    EXPECT_FALSE(again.patientRegistered);
    EXPECT_EQ(again.posted, 0);
    EXPECT_EQ(again.marked, 2);
    // Still the one queue row of the first hand-over.
    EXPECT_EQ(count("vemar", "OSBQUE01"), 1);
}

TEST_P(ReceptionLinkTest, AnMErrorStopsTheHandOverAndMarksNothingUnposted)
{
    his::FakeHospitalLink* fake = his::FakeHospitalLink::install([](const QString& code, const QStringList&) {
        his::Backend::Reply r;
        // A reply for the patient is given so that the hand-over gets past the lookup; the empty
        // order reply means not queued, which leads to the post that fails.
        r.value = code == his::kPatientRecord ? "P1|" : "";
        if (code == his::kPostRecord) {
            r.error = 1;
            r.errorName = "<UNDEFINED>";
        }
        return r;
    });
    const HandOverOutcome out = HandOverOrders(handOver());
    // The M error name is set into the text as it came, so the user sees which error the hospital
    // system raised.
    EXPECT_EQ(out.error, "An M <UNDEFINED> error occurred.\r\n\r\nPress OK to ignore the error or Cancel to terminate.");
    // The mark may be set only after a post that succeeded, otherwise the item would count as
    // handed over and not be sent again.
    EXPECT_EQ(out.marked, 0);
    EXPECT_EQ(count("QVSOCSD", "IMEXAMMT") > 0, true);
    EXPECT_TRUE(column("QVSOCSD", "SELECT EXMCOD FROM IMEXAMMT WHERE PROTYP = 'A'").isEmpty());
    // Posted once and not tried again after the error.
    EXPECT_EQ(fake->callsOf(his::kPostRecord).size(), 1u);
}

// Two conditions have to hold for a hand-over, the site code and the database name. Each is broken
// alone here, and no call may reach the link.
TEST_P(ReceptionLinkTest, OtherSitesMakeNoCall)
{
    his::FakeHospitalLink* fake = his::FakeHospitalLink::install();
    G_SiteCode = "other";
    EXPECT_EQ(HandOverOrders(handOver()).marked, 0);
    // The site code is put back first, so that the next call is stopped by the database name
    // alone.
    G_SiteCode = "vemar";
    G_DbName = "QVSOCSC";
    EXPECT_EQ(HandOverOrders(handOver()).marked, 0);
    // Both names are globals; they are restored for the tests that run after this one.
    G_DbName = "QVSOCSD";
    EXPECT_TRUE(fake->calls.empty());
    EXPECT_TRUE(column("QVSOCSD", "SELECT EXMCOD FROM IMEXAMMT WHERE PROTYP = 'A'").isEmpty());
}

// ---- Two desks on one visit ----

class TwoDesks : public ReceptionTest {
protected:
    // The cancel of a visit charged 31,500 to the workplace, as the fixture's reception leaves it;
    // tests that need other amounts overwrite them.
    CancelInput cancelOf(const char* loadedStatus, const kit::VisitSeen& seen) const
    {
        CancelInput c;
        c.key = input().key;
        c.loadedStatus = loadedStatus;
        c.today = today;
        c.PKGCOD = "P01";
        c.CUSTCD = "C1";
        c.RCPTYP = "N";
        c.PKGAMT = c.CSTAMT = 31500;
        c.seen = seen;
        return c;
    }
    // The visit as the window of added items holds it. Passing {} for the reading applies or adds
    // without a check.
    addx::Visit addedOn(const kit::VisitSeen& seen) const
    {
        addx::Visit v{.key = input().key,
                      .CUSTCD = "C1",
                      .PKGCOD = "P01",
                      .EXAMYY = year,
                      .PATNME = "김접수",
                      .RESNO = "",
                      .addContract = false};
        v.seen = seen;
        return v;
    }
    // Reads the visit as it is stored now, so the moment of the call decides how old the desk's
    // reading is.
    kit::VisitSeen shown() const { return kit::ReadVisitSeen(input().key); }
    // A reservation of the visit by a desk that found none there.
    ReservationInput reservationOverNone() const
    {
        ReservationInput in;
        in.key = input().key;
        in.EXMSB2 = "1";
        in.EXMTY2 = "A";
        in.EXAMYY = year;
        in.CUSTCD = "C1";
        in.seen = kit::VisitSeen::none(in.key);
        return in;
    }
    // What a refused action must leave as it was: the visit, its item rows and its charge rows.
    QStringList stored()
    {
        QStringList rows = column("QVSOCSD", "SELECT STATUS || '/' || CAST(PKGAMT AS INTEGER) || '/' || "
                                             "CAST(CSTAMT AS INTEGER) || '/' || CAST(PADAMT AS INTEGER) FROM IMRESVMT");
        rows << column("QVSOCSD", "SELECT REMARK || ':' || CAST(ORDNUM AS INTEGER) || ':' || CAST(PKGAMT AS INTEGER) "
                                  "|| ':' || CAST(CSTAMT AS INTEGER) || ':' || CAST(PADAMT AS INTEGER) FROM IMMAGAMT "
                                  "ORDER BY ORDDAT, ORDNUM");
        rows << QString::number(count("QVSOCSD", "IMEXAMMT")) << QString::number(count("QVSOCSD", "IMEXAMAT"))
             << QString::number(count("QVSOCSD", "IMRECEMT"));
        return rows;
    }
    // Desk A acts first, then desk B from what it read before; each on a workstation of its own.
    void aThenB(const std::function<void()>& a, const std::function<void()>& b)
    {
        // Two rounds for two workstations, and each acts in just one of them: workstation 0 in
        // round 0, workstation 1 in round 1. B therefore starts after A has finished, but in a
        // thread of its own.
        const QStringList errors = inLockstep(2, 2, [&](int w, int round) {
            if (w == round)
                (w == 0 ? a : b)();
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }
};

// For each pair of actions, B reads, A acts, B acts from the old reading. B must be refused, the
// refusal must name what changed from which value to which, and the tables must look as A left
// them.
TEST_P(TwoDesks, AnActionFromAStaleScreenWritesNothingAndSaysWhatChanged)
{
    put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", "X1"}, {"EXMNMK", "X1"}, {"SLIPCD", "X10"}, {"USETYP", "Y"},
                     {"ADDTYP", "Y"}, {"EXMAMT", "8000"}, {"INSAMT", "0"}});
    // Chosen but not yet applied: USETYP N, the state in which Apply takes the item.
    const addx::Chosen x1{.EXMCOD = "X1",
                          .name = "X1",
                          .ADDTYP = "1",
                          .CELTYP = "0",
                          .EXMAMT = "8000",
                          .INSAMT = "0",
                          .USETYP = "N",
                          .ROOMCD = "",
                          .SLIPCD = "X10",
                          .RSLTYP = "D",
                          .KNDTYP = "01"};
    // The same item after it was applied, USETYP Y, which is what Cancel takes back.
    const addx::Chosen applied{.EXMCOD = "X1",
                               .name = "X1",
                               .ADDTYP = "1",
                               .CELTYP = "0",
                               .EXMAMT = "8000",
                               .INSAMT = "0",
                               .USETYP = "Y",
                               .ROOMCD = "",
                               .SLIPCD = "X10",
                               .RSLTYP = "D",
                               .KNDTYP = "01"};
    struct Case {
        const char* name;
        std::function<void()> before;           // on one desk, before both read the visit
        std::function<void()> a;                // desk A, after B read the visit
        std::function<QString(const kit::VisitSeen&)> b;  // desk B from its reading: the refusal
        const char* change;                     // what the refusal names
    };
    // The actions report a refusal in different ways: Receive and Reserve as a text in stale,
    // CancelVisit in holder, the added items and packages in message. Each b brings it to one
    // text, so the loop can check them alike.
    const std::vector<Case> cases = {
        {"B receives a visit A received", [] {}, [&] { Receive(input()); },
         [&](const kit::VisitSeen& seen) {
             ReceptionInput in = input();
             in.seen = seen;
             return Receive(in).stale;
         },
         "진행상태: 예약 → 접수"},
        {"B cancels a reception A cancelled", [&] { Receive(input()); }, [&] { CancelVisit(cancelOf("B", shown())); },
         [&](const kit::VisitSeen& seen) {
             const CancelOutcome out = CancelVisit(cancelOf("B", seen));
             EXPECT_EQ(out.result, CancelResult::Stale);
             return out.holder;
         },
         "진행상태: 접수 → 예약"},
        {"B cancels a reservation A received", [] {}, [&] { Receive(input()); },
         [&](const kit::VisitSeen& seen) { return CancelVisit(cancelOf("A", seen)).holder; }, "진행상태: 예약 → 접수"},
        {"B reserves over a visit A received", [] {}, [&] { Receive(input()); },
         [&](const kit::VisitSeen&) { return Reserve(reservationOverNone()).stale; }, "진행상태: 없음 → 접수"},
        {"B adds an item to a visit A set back to reserved", [&] { Receive(input()); },
         [&] { CancelVisit(cancelOf("B", shown())); },
         [&](const kit::VisitSeen& seen) {
             // AddItems throws when the reading is stale where Apply returns an outcome. Without
             // the throw the empty text returned here makes the check of the refusal fail.
             try {
                 addx::AddItems(addedOn(seen), 0, 0,
                                {{.EXMCOD = "X1", .name = "X1", .price = "8000", .insurerPrice = "0"}});
             } catch (const kit::StaleVisitError& e) {
                 return e.message();
             }
             return QString();
         },
         "진행상태: 접수 → 예약"},
        {"B applies an item on a visit A set back to reserved",
         [&] {
             Receive(input());
             // An empty reading here, since this step just prepares the item and must not be
             // refused.
             addx::AddItems(addedOn({}), 0, 0, {{.EXMCOD = "X1", .name = "X1", .price = "8000", .insurerPrice = "0"}});
         },
         [&] { CancelVisit(cancelOf("B", shown())); },
         [&](const kit::VisitSeen& seen) {
             const addx::Outcome o = addx::Apply(addedOn(seen), {x1}, today, "10:00", false);
             EXPECT_TRUE(o.stale);
             return o.message;
         },
         "진행상태: 접수 → 예약"},
        {"B adds a package to a visit A received", [] {}, [&] { Receive(input()); },
         [&](const kit::VisitSeen& seen) {
             vpkg::BundleInput in{.key = input().key,
                                  .status = "A",
                                  .CUSTCD = "C1",
                                  .EXAMYY = year,
                                  .classes = {{"1", "1", "1", "1", "1"}},
                                  .seen = seen};
             const vpkg::BundleResult r = vpkg::AddPackages(in, {{.PKGCOD = "PK02",
                                                                  .PKGNME = "추가 묶음",
                                                                  .PKGTYP = "01",
                                                                  .PKGAMT = "1000",
                                                                  .CSTAMT = "1000",
                                                                  .INSAMT = "0",
                                                                  .ORDTYP = {}}});
             EXPECT_TRUE(r.stale);
             return r.message;
         },
         "진행상태: 예약 → 접수"},
        {"B takes back an item A's reception charged anew",
         [&] {
             Receive(input());
             addx::AddItems(addedOn({}), 0, 0, {{.EXMCOD = "X1", .name = "X1", .price = "8000", .insurerPrice = "0"}});
             addx::Apply(addedOn({}), {x1}, today, "10:00", false);
         },
         [&] { exec("QVSOCSD", "UPDATE IMRESVMT SET PADAMT = 9000"); },
         [&](const kit::VisitSeen& seen) { return addx::Cancel(addedOn(seen), {applied}, today).message; },
         "개인추가: 8,000 → 9,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one visit. The rows written by the case before are removed and the visit
        // is set back to reserved with amounts of 0; the package line stays, as the receptions
        // need it.
        emptyTables({"IMEXAMMT", "IMEXAMAT", "IMMAGAMT", "IMRECEMT", "IMEXRAYT", "IMPOLL1T"});
        exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'A', PKGAMT = 0, CSTAMT = 0, INSAMT = 0, CADAMT = 0, "
                        "PADAMT = 0, IADAMT = 0");
        c.before();
        // Read after the preparation and before A acts. Read any later it would hold A's change,
        // and B would rightly go through.
        const kit::VisitSeen seenByB = shown();
        QString refusal;
        QStringList afterA;
        aThenB(
            [&] {
                c.a();
                // Taken at the end of A's turn, before B's round starts, so a difference later on
                // can come only from B.
                afterA = stored();
            },
            [&] { refusal = c.b(seenByB); });
        EXPECT_TRUE(refusal.startsWith("조회한 뒤에 다른 곳에서 이 검진 자료가 바뀌었습니다.")) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.change))) << refusal.toStdString();
        // The refusal text alone would not show a write made before the check; this does.
        EXPECT_EQ(stored(), afterA);
    }
}

// Both desks from one reading at once: the first holds the visit, the second
// waits for its commit and then finds it changed; one charge row in all.
TEST_P(TwoDesks, OfTwoReceptionsAtOnceOneGoesThrough)
{
    // One reading for both, taken before either starts, so at most one of them can still fit when
    // its turn comes.
    const kit::VisitSeen seen = shown();
    std::vector<QString> stale(2);
    const QStringList errors = inLockstep(2, 1, [&](int w, int) {
        ReceptionInput in = input();
        in.seen = seen;
        // Each workstation writes a slot of its own, so the two threads need no lock for the
        // results.
        stale[size_t(w)] = Receive(in).stale;
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // Exactly one of the two texts is empty: one reception went through and the other was told.
    EXPECT_NE(stale[0].isEmpty(), stale[1].isEmpty());
    EXPECT_EQ(column("QVSOCSD", "SELECT REMARK FROM IMMAGAMT"), QStringList{"접수자료"});
    // Charged once: a second reception that got through would have left a second charge row above.
    EXPECT_EQ(value("SELECT STATUS || CAST(CSTAMT AS INTEGER) FROM IMRESVMT"), "B31500");
}

// A reservation may take up a cancelled visit of its key again; a reading of
// another visit (a later round's first-round key) checks nothing.
TEST_P(TwoDesks, AReservationTakesUpACancelledVisitAndAnotherVisitsReadingIsNoCheck)
{
    // A desk that looks for the visit finds none when it is cancelled, so the reading none still
    // fits a stored status C and the reservation is let through.
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'C'");
    EXPECT_TRUE(Reserve(reservationOverNone()).stale.isEmpty());
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT"), "A");
    ReceptionInput other = input();
    // The reading belongs to P9 and the reception to P1. The keys differ, so nothing is compared;
    // otherwise none against a reserved visit would be refused.
    other.seen = kit::VisitSeen::none({"P9", today, "1", "A", "01", "1"});
    const ReceptionOutcome received = Receive(other);
    EXPECT_TRUE(received.stale.isEmpty());
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT"), "B");
    // The desk's next action goes on from what its own reception left.
    EXPECT_EQ(CancelVisit(cancelOf("B", received.seen)).result, CancelResult::Cancelled);
}

// ---- Two different actions on one visit ----

class VisitRace : public TwoDesks {
protected:
    void SetUp() override
    {
        TwoDesks::SetUp();
        if (!ready())
            return;
        for (const char* code : {"X1", "X2", "X3"})
            put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", code}, {"EXMNMK", code}, {"SLIPCD", "X10"}, {"USETYP", "Y"},
                             {"ADDTYP", "Y"}, {"EXMAMT", "8000"}, {"INSAMT", "0"}});
    }
    // The item as a window would show it; use is N while it is just chosen and Y once it is
    // applied.
    static addx::Chosen chosen(const char* code, const char* use)
    {
        return {.EXMCOD = code,
                .name = code,
                .ADDTYP = "1",
                .CELTYP = "0",
                .EXMAMT = "8000",
                .INSAMT = "0",
                .USETYP = use,
                .ROOMCD = "",
                .SLIPCD = "X10",
                .RSLTYP = "D",
                .KNDTYP = "01"};
    }
    void reset()
    {
        // The card requests are emptied too: one left open by an earlier pass would make the next
        // payment or cancel wait for a terminal.
        emptyTables({"IMEXAMMT", "IMEXAMAT", "IMMAGAMT", "IMRECEMT", "IMEXRAYT", "IMPOLL1T", "QVSCARDQ"});
        exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'A', PKGAMT = 0, CSTAMT = 0, INSAMT = 0, CADAMT = 0, "
                        "PADAMT = 0, IADAMT = 0");
    }
    // The item chosen and applied on the visit received: its open receipt owes 8,000.
    void applied(const char* code)
    {
        addx::AddItems(addedOn({}), 0, 0, {{.EXMCOD = code, .name = code, .price = "8000", .insurerPrice = "0"}});
        // Added first, then applied: Apply works on an item that is already stored as chosen.
        const addx::Outcome o = addx::Apply(addedOn({}), {chosen(code, "N")}, today, "10:00", false);
        // ASSERT ends just this helper, not the test that called it; a test that goes on after a
        // failure here shows further failures that follow from it.
        ASSERT_TRUE(o.ok) << o.message.toStdString();
    }
    pay::ReceiptKey openReceipt()
    {
        // The receipt number is chosen by the routines, so it is looked up by its open state. Call
        // it while one receipt is open: with two the first one found is taken, and with none the
        // number is empty, which a payment takes as a request for a new receipt.
        const QString recnum = value("SELECT CAST(RECNUM AS INTEGER) FROM IMRECEMT WHERE RCPTYP = 'N'");
        return {{"P1", today, "1", "A", "01", "1"}, today, recnum};
    }
    pay::CashEvent cashOf(const pay::ReceiptKey& key, qint64 owed) const
    {
        pay::CashEvent e;
        e.key = key;
        e.STATUS = "B";
        e.PKGCOD = "P01";
        e.CUSTCD = "C1";
        e.ADDTYP = "Y";  // the receipt's, as the payment screens carry it from their list row
        // The payment takes all that is owed, and the reading below says unpaid with the same sum.
        // If the receipt owes 16,000 by then, the reading no longer fits and the payment is
        // refused.
        e.PADAMT = e.CASAMT = owed;
        e.date = today;
        e.seen = pay::Seen::of("N", "0", QString::number(owed), "0", "0");
        return e;
    }
    // No reply is set here; RunCardEvent gets it from the function that stands for the terminal.
    pay::CardEvent cardOf(const pay::ReceiptKey& key) const
    {
        pay::CardEvent e;
        e.key = key;
        e.date = e.today = today;
        e.amount = 8000;
        e.CARDNO = kCardNumber;
        e.CARDYM = "2712";
        e.CARDHB = "00";
        e.seen = pay::Seen::of("N", "0", "8000", "0", "0");
        return e;
    }
    // Amounts are compared as numbers, whatever way the engine writes a sum. A sum over no rows
    // has no value and counts as 0.
    qint64 sum(const char* sql) { return fmt::Whole(value(sql)); }
};

// A reception cancel or an added item taken back, and a payment of the open
// receipt, from what each desk read before either acted: at once and one after
// the other. Exactly one goes through, the other is told; no money stays on a
// cancelled visit and no card approval is left at the terminal unrecorded.
TEST_P(VisitRace, OfACancelAndAPaymentOfTheOpenReceiptOneGoesThrough)
{
    // AtOnce leaves the winner to timing; the other two fix it, so that both outcomes are covered
    // in every run.
    enum class Order { AtOnce, CancelFirst, PaymentFirst };
    struct Case {
        const char* name;
        bool reception;  // the reception cancel, else the added item taken back
        bool card;       // the payment by card, else in cash
    };
    const Case cases[] = {{"reception cancel / cash", true, false},
                          {"reception cancel / card", true, true},
                          {"added item taken back / cash", false, false},
                          {"added item taken back / card", false, true}};
    // Five passes for each case: three at once and one for each fixed order.
    for (const Case& c : cases)
        for (const Order order : {Order::AtOnce, Order::AtOnce, Order::AtOnce, Order::CancelFirst, Order::PaymentFirst}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(int(order)));
            reset();
            Receive(input());
            applied("X1");
            // The reading and the receipt key are taken once, before either desk acts, and both
            // actions below work from them.
            const kit::VisitSeen seen = shown();
            const pay::ReceiptKey key = openReceipt();
            bool cancelled = false, paid = false, atTerminalCancelled = false;
            QString cancelRefusal, paymentRefusal;
            std::atomic<int> asked{0};
            const std::function<void()> cancel = [&] {
                if (c.reception) {
                    CancelInput in = cancelOf("B", seen);
                    // The helper's 31,500 is replaced: this cancel is sent with the item's 8,000
                    // as its one amount.
                    in.PKGAMT = in.CSTAMT = 0;
                    in.PADAMT = 8000;
                    const CancelOutcome out = CancelVisit(in);
                    cancelled = out.result == CancelResult::Cancelled;
                    // The result's number is put in front, so a refusal is not an empty text even
                    // when holder says nothing.
                    cancelRefusal = cancelled ? QString() : QString::number(int(out.result)) + out.holder;
                } else {
                    const addx::Outcome o = addx::Cancel(addedOn(seen), {chosen("X1", "Y")}, today);
                    cancelled = o.ok;
                    cancelRefusal = o.message;
                }
            };
            const std::function<void()> payment = [&] {
                if (!c.card) {
                    const pay::EventResult r = pay::RecordCashPayment(cashOf(key, 8000));
                    paid = r.ok;
                    paymentRefusal = r.message();
                    return;
                }
                // Three parts: the event, the function that asks the terminal, and the one that
                // cancels an approval the receipt could not take. Counting and flagging inside
                // them shows what the terminal was asked to do.
                const pay::CardRun run = pay::RunCardEvent(
                    cardOf(key),
                    [&] {
                        ++asked;
                        // The pause keeps the request open for a while, so that the cancel has a
                        // chance to arrive in between.
                        std::this_thread::sleep_for(std::chrono::milliseconds(30));
                        return card::ParseReply(card::FormatReply(approvedReply()), false);
                    },
                    [&](const card::Reply&) {
                        atTerminalCancelled = true;
                        return card::ParseReply(card::FormatReply(approvedReply("30099999")), true);
                    });
                paid = run.result.ok;
                paymentRefusal = run.result.message();
                // An approval the receipt could not take is cancelled at the terminal.
                EXPECT_EQ(run.unrecorded, atTerminalCancelled);
            };
            if (order == Order::AtOnce) {
                const QStringList errors = inLockstep(2, 1, [&](int w, int) { (w == 0 ? cancel : payment)(); });
                ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
            } else if (order == Order::CancelFirst) {
                aThenB(cancel, payment);
            } else {
                aThenB(payment, cancel);
            }
            // Different values mean one success. Both true would be money on a cancelled visit,
            // both false two desks that block each other.
            ASSERT_NE(cancelled, paid) << cancelRefusal.toStdString() << " / " << paymentRefusal.toStdString();
            // The books: every won on a receipt is in its charge rows, and none stays
            // on a visit whose reception or item was taken back.
            EXPECT_EQ(sum("SELECT SUM(CASAMT + CARAMT) FROM IMMAGAMT"),
                      sum("SELECT SUM(CASAMT + CARAMT) FROM IMRECEMT"));
            // Whatever the outcome, the request put on record before asking the terminal has to be
            // settled again.
            EXPECT_TRUE(pay::OpenCardRequests().empty());
            if (paid) {
                EXPECT_FALSE(cancelRefusal.isEmpty());
                EXPECT_FALSE(atTerminalCancelled);
                EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT"), "B");
                EXPECT_EQ(sum("SELECT SUM(CASAMT + CARAMT) FROM IMRECEMT WHERE RCPTYP = 'Y'"), 8000);
                EXPECT_EQ(count("QVSOCSD", "IMEXAMMT") > 0, true);
            } else {
                EXPECT_FALSE(paymentRefusal.isEmpty());
                EXPECT_EQ(sum("SELECT SUM(CASAMT + CARAMT) FROM IMRECEMT"), 0);
                // Neither a payment nor its reversal may be in the books: the payment is refused
                // before it writes, not booked and then taken back.
                EXPECT_EQ(sum("SELECT COUNT(*) FROM IMMAGAMT WHERE REMARK LIKE '%수납%'"), 0);
                EXPECT_EQ(value("SELECT COUNT(*) FROM IMEXAMMT WHERE EXMCOD = 'X1'"), "0");
                // Taking back an item leaves the visit received, so the status is checked for the
                // reception cancel alone.
                if (c.reception) {
                    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT"), "A");
                }
                // The terminal was asked only when the card's check came before the cancel.
                if (c.card && asked > 0) {
                    EXPECT_TRUE(atTerminalCancelled);
                }
            }
        }
}

// The card's check commits its request before the terminal is asked; a cancel of
// the reception in that time is refused while the request is on its way (the
// terminal may take money the cancelled visit could not record), saying until
// when, and the approval is recorded on the receipt, no cancel sent to the
// terminal; the reception cancel then finds the receipt paid.
TEST_P(VisitRace, AReceptionCancelWhileTheTerminalAnswersIsRefusedAndLeavesNoCardMoney)
{
    Receive(input());
    applied("X1");
    const kit::VisitSeen seen = shown();
    const pay::ReceiptKey key = openReceipt();
    CancelOutcome cancelled;
    QString waitto;
    bool cancelledAtTerminal = false;
    // The cancel runs inside the function that stands for the terminal, on the same thread. That
    // fixes the moment without timing: the request is on record and the answer is not yet there.
    // It would hang or fail if the card event kept a lock on the visit while asking.
    const pay::CardRun run = pay::RunCardEvent(
        cardOf(key),
        [&] {
            // Read while the request is open, as the refusal below has to name this same time.
            waitto = column("QVSOCSD", "SELECT WAITTO FROM QVSCARDQ").value(0).trimmed();
            CancelInput in = cancelOf("B", seen);
            in.PKGAMT = in.CSTAMT = 0;
            in.PADAMT = 8000;
            cancelled = CancelVisit(in);
            return card::ParseReply(card::FormatReply(approvedReply()), false);
        },
        [&](const card::Reply&) {
            cancelledAtTerminal = true;
            return card::ParseReply(card::FormatReply(approvedReply("30099999")), true);
        });
    EXPECT_EQ(cancelled.result, CancelResult::OpenCardRequest);
    EXPECT_EQ(cancelled.holder, pay::CardOnItsWayRefusal(waitto, false));
    EXPECT_TRUE(run.result.ok) << run.result.message().toStdString();
    EXPECT_FALSE(cancelledAtTerminal);
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT"), "B");
    // One charge row for the card: the approval was recorded once and not reversed.
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMMAGAMT WHERE REMARK LIKE '카드%'"), "1");
    EXPECT_EQ(sum("SELECT SUM(CARAMT) FROM IMRECEMT"), 8000);
    EXPECT_TRUE(pay::OpenCardRequests().empty());
    // The card's money stands on the receipt: the reception is cancelled only once it is given back.
    CancelInput in = cancelOf("B", shown());
    in.PKGAMT = in.CSTAMT = 0;
    in.PADAMT = 8000;
    // The result changes from an open request to Paid once the approval is recorded, although the
    // visit itself still reads as received.
    EXPECT_EQ(CancelVisit(in).result, CancelResult::Paid);
}

// Each added item is owed once: a second one applied after the first was paid
// opens a receipt of its own price, a third one joins the open receipt; the
// receipts and the charge rows add up to what the visit is charged.
TEST_P(VisitRace, ASecondAndAThirdAddedItemAreEachOwedOnce)
{
    // The package is the workplace's, so the receipts in this test hold just the added items'
    // money.
    Receive(input());
    applied("X1");
    ASSERT_TRUE(pay::RecordCashPayment(cashOf(openReceipt(), 8000)).ok);
    applied("X2");
    // X1's receipt is paid and closed to further items, so X2's 8,000 stands alone on a new one.
    EXPECT_EQ(column("QVSOCSD", "SELECT CAST(PADAMT AS INTEGER) FROM IMRECEMT WHERE RCPTYP = 'N'"),
              QStringList{"8000"});
    applied("X3");
    // X2's receipt is still open, so X3 is added to it: 8,000 and 8,000.
    EXPECT_EQ(column("QVSOCSD", "SELECT CAST(PADAMT AS INTEGER) FROM IMRECEMT WHERE RCPTYP = 'N'"),
              QStringList{"16000"});
    // Three ways to the same 24,000: the visit, the receipts with 8,000 paid and 16,000 open, and
    // three charge rows. An item counted on two receipts would show in the second sum.
    EXPECT_EQ(sum("SELECT PADAMT FROM IMRESVMT"), 24000);
    EXPECT_EQ(sum("SELECT SUM(PADAMT) FROM IMRECEMT"), 24000);
    EXPECT_EQ(sum("SELECT SUM(PADAMT) FROM IMMAGAMT"), 24000);
    EXPECT_EQ(column("QVSOCSD", "SELECT CAST(PADAMT AS INTEGER) FROM IMMAGAMT WHERE REMARK = '추가검사 접수자료' "
                                "ORDER BY ORDNUM"),
              (QStringList{"8000", "8000", "8000"}));
}

// A second item applied while the cashier pays the open receipt of the first, at
// once: neither waits on the other for good (each writes charge rows, and both take
// their turn before the visit), and the visit owes each item once.
TEST_P(VisitRace, AnItemAppliedWhileTheOpenReceiptIsPaidIsOwedOnce)
{
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        reset();
        Receive(input());
        applied("X1");
        // X2 is chosen before the race, so that just its application runs against the payment.
        addx::AddItems(addedOn({}), 0, 0, {{.EXMCOD = "X2", .name = "X2", .price = "8000", .insurerPrice = "0"}});
        const pay::ReceiptKey key = openReceipt();
        bool paid = false, appliedX2 = false;
        QString refusal;
        const QStringList errors = inLockstep(2, 1, [&](int w, int) {
            if (w == 0) {
                // Without a reading the application is not refused for a change of the visit, so
                // it has to succeed in either order; the payment does carry a reading and may be
                // refused.
                const addx::Outcome o = addx::Apply(addedOn({}), {chosen("X2", "N")}, today, "10:01", false);
                appliedX2 = o.ok;
                if (!o.ok)
                    refusal = o.message;
            } else {
                const pay::EventResult r = pay::RecordCashPayment(cashOf(key, 8000));
                paid = r.ok;
                if (!r.ok)
                    refusal = r.message();
            }
        });
        ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        ASSERT_TRUE(appliedX2) << refusal.toStdString();
        // Paid first: X2 gets a receipt of its own; applied first: the open receipt
        // owes both and the payment, made from what it read, is refused.
        EXPECT_EQ(sum("SELECT SUM(PADAMT) FROM IMRECEMT"), 16000);
        EXPECT_EQ(sum("SELECT PADAMT FROM IMRESVMT"), 16000);
        // Either the first 8,000 was paid and X2 is open on its own receipt, or the payment was
        // refused and both items are open. The 16,000 owed in all is the same.
        EXPECT_EQ(sum("SELECT SUM(CASAMT) FROM IMRECEMT"), paid ? 8000 : 0);
        EXPECT_EQ(sum("SELECT SUM(CASAMT + CARAMT) FROM IMMAGAMT"), sum("SELECT SUM(CASAMT + CARAMT) FROM IMRECEMT"));
    }
}

// A reception and a payment of an open receipt of the same visit at once: both
// take the charge rows' turn before the visit, so one waits for the other and
// neither ends in a deadlock. The payment goes through once the visit is received;
// before, it is refused for that reason alone.
TEST_P(VisitRace, AReceptionAndAPaymentOfTheVisitAtOnceWaitForEachOther)
{
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        reset();
        // An open receipt put in by hand on a visit that is still reserved, so that there is
        // something to pay before the reception has run.
        put("IMRECEMT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"RECDAT", today}, {"RECNUM", "1"}, {"RCPTYP", "N"}, {"STATUS", "A"},
                         {"PKGCOD", "P01"}, {"PKGAMT", "0"}, {"CSTAMT", "0"}, {"INSAMT", "0"}, {"CADAMT", "0"},
                         {"PADAMT", "8000"}, {"CASAMT", "0"}, {"CARAMT", "0"}, {"ADDTYP", "Y"}, {"CUSTCD", "C1"}});
        ReceptionInput in = input();
        in.seen = shown();
        ReceptionOutcome received;
        pay::EventResult paid;
        std::atomic<bool> receptionDone = false;
        const QStringList errors = inLockstep(2, 1, [&](int w, int) {
            if (w == 0) {
                received = Receive(in);
                receptionDone = true;
                return;
            }
            // On the server, the payment starts once the reception holds the visit
            // (or is done): the order in which the two used to wait for each other.
            while (engine() == db::Engine::PostgreSQL && !receptionDone) {
                try {
                    exec("QVSOCSD", "SELECT PATNUM FROM IMRESVMT WHERE PATNUM = 'P1' FOR UPDATE NOWAIT");
                } catch (const std::exception&) {
                    break;
                }
                std::this_thread::yield();
            }
            paid = pay::RecordCashPayment(cashOf({{"P1", today, "1", "A", "01", "1"}, today, "1"}, 8000));
        });
        ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        EXPECT_TRUE(received.found);
        EXPECT_EQ(received.stale, QString());
        EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT"), "B");
        // Not received yet is the one accepted reason. A deadlock or a stale reading would show as
        // another message or as an error above.
        if (!paid.ok) {
            EXPECT_EQ(paid.message(), QString::fromUtf8(pay::kVisitNotReceived));
        }
        // The receipt and the charge rows must tell the same story: 8,000 in both or nothing in
        // both.
        EXPECT_EQ(sum("SELECT SUM(CASAMT) FROM IMRECEMT"), paid.ok ? 8000 : 0);
        EXPECT_EQ(sum("SELECT SUM(CASAMT + CARAMT) FROM IMMAGAMT"), paid.ok ? 8000 : 0);
    }
}

// An item applied on the reception's own open receipt (money due at the desk) and
// taken back: the receipt stays, owing the package as before and no added money.
TEST_P(VisitRace, TheLastAddedItemTakenBackLeavesTheReceptionsReceiptOwingThePackage)
{
    ReceptionInput in = input();
    in.RCPTYP = "Y";
    in.formDue = 35000;
    Receive(in);
    applied("X1");
    // The item joined the open receipt of the reception, which now owes 35,000 and 8,000 and is
    // marked as holding added items.
    ASSERT_EQ(column("QVSOCSD", "SELECT CAST(PKGAMT AS INTEGER) || '/' || CAST(PADAMT AS INTEGER) || '/' || ADDTYP "
                                "FROM IMRECEMT"),
              QStringList{"35000/8000/Y"});
    const addx::Outcome back = addx::Cancel(addedOn(shown()), {chosen("X1", "Y")}, today);
    ASSERT_TRUE(back.ok) << back.message.toStdString();
    // Just the added part goes to 0. Deleting the receipt with its last added item would lose the
    // package's 35,000.
    EXPECT_EQ(column("QVSOCSD", "SELECT CAST(PKGAMT AS INTEGER) || '/' || CAST(PADAMT AS INTEGER) || '/' || RCPTYP "
                                "FROM IMRECEMT"),
              QStringList{"35000/0/N"});
    EXPECT_EQ(sum("SELECT PADAMT FROM IMRESVMT"), 0);
    // The row that charged 8,000 and the row that took it back cancel each other out.
    EXPECT_EQ(sum("SELECT SUM(PADAMT) FROM IMMAGAMT"), 0);
}

// An item applied, the reception cancelled and made again, then the item taken
// back: the added money goes from whichever receipt the second reception wrote it
// on (the reception's own, ADDTYP "N", when the package is paid at the desk; one
// of added items when the workplace pays it), and the receipt asks what the visit
// charges.
TEST_P(VisitRace, AnAddedItemTakenBackAfterASecondReceptionLeavesNoAddedMoneyOwed)
{
    struct Case {
        const char* name;
        const char* RCPTYP;
        qint64 PKGAMT, CSTAMT;
        QStringList receiptAgain, receiptAfter;
    };
    // The texts are package, added money, ADDTYP and RCPTYP. Paid at the desk, the receipt stays
    // with 35,000; paid by the workplace, it held nothing but the 8,000 and is gone once the item
    // is taken back.
    const std::vector<Case> cases = {
        {"package paid at the desk", "Y", 35000, 0, {"35000/8000/N/N"}, {"35000/0/N/N"}},
        {"package paid by the workplace", "N", 31500, 31500, {"0/8000/Y/N"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        ReceptionInput in = input();
        in.RCPTYP = c.RCPTYP;
        in.CUSTYP = "N";
        // RCPTYP is a plain char pointer in the case; the wrapper makes this a comparison of the
        // text and not of two addresses.
        in.formDue = c.RCPTYP == QLatin1String("Y") ? c.PKGAMT : 0;
        in.seen = shown();
        ASSERT_TRUE(Receive(in).found);
        applied("X1");
        // The cancel gives back what was charged by then, the package and the 8,000 of X1, so the
        // second reception starts from charge rows that add up to 0.
        CancelInput cancel = cancelOf("B", shown());
        cancel.RCPTYP = c.RCPTYP;
        cancel.PKGAMT = c.PKGAMT;
        cancel.CSTAMT = c.CSTAMT;
        cancel.PADAMT = 8000;
        ASSERT_EQ(CancelVisit(cancel).result, CancelResult::Cancelled);

        // Received again as the desk shows the visit: 개인추가 8,000.
        ReceptionInput again = in;
        again.PADAMT = 8000;
        // What the desk asks for grows by the item: 43,000 when the package is paid there, 8,000
        // when the workplace pays it.
        again.formDue += 8000;
        again.seen = shown();
        ASSERT_TRUE(Receive(again).found);
        const QString receipt =
            "SELECT CAST(PKGAMT AS INTEGER) || '/' || CAST(PADAMT AS INTEGER) || '/' || "
            "ADDTYP || '/' || RCPTYP FROM IMRECEMT ORDER BY RECNUM";
        ASSERT_EQ(column("QVSOCSD", receipt), c.receiptAgain);

        // The item was applied before the cancel, but its money now sits on a receipt written by
        // the second reception; taking it back must find that one, whatever its ADDTYP.
        const addx::Outcome back = addx::Cancel(addedOn(shown()), {chosen("X1", "Y")}, today);
        ASSERT_TRUE(back.ok) << back.message.toStdString();
        EXPECT_EQ(column("QVSOCSD", receipt), c.receiptAfter);
        EXPECT_EQ(sum("SELECT PADAMT FROM IMRESVMT"), 0);
        EXPECT_EQ(sum("SELECT SUM(PADAMT) FROM IMMAGAMT"), 0);
        // What the desk asks of the receipt is what the visit charges at the desk.
        RIMRECEMT left;
        const int n = left.ListDayReceipts("P1", today);
        qint64 asked = 0;
        // Without a receipt the loop does not run and asked stays 0, which is what the workplace's
        // case expects.
        for (int i = 0; i < n; ++i)
            asked +=
                pay::UnpaidBalance(fmt::Whole(left.PKGAMT[i]), fmt::Whole(left.PADAMT[i]), fmt::Whole(left.CSTAMT[i]),
                                   fmt::Whole(left.INSAMT[i]), fmt::Whole(left.CASAMT[i]), fmt::Whole(left.CARAMT[i]));
        // Computed with the payment screens' own rule, so this is the sum a cashier would see:
        // 35,000 less nothing, or 0.
        EXPECT_EQ(asked, c.RCPTYP == QLatin1String("Y") ? c.PKGAMT : 0);
    }
}

// An item taken back while another stays owed: the open receipt owes what stays.
TEST_P(VisitRace, AnAddedItemTakenBackLeavesTheOpenReceiptOwingTheRest)
{
    Receive(input());
    applied("X1");
    applied("X2");
    // Both items share one open receipt, as the first was not paid in between.
    EXPECT_EQ(column("QVSOCSD", "SELECT CAST(PADAMT AS INTEGER) FROM IMRECEMT"), QStringList{"16000"});
    const addx::Outcome back = addx::Cancel(addedOn(shown()), {chosen("X2", "Y")}, today);
    ASSERT_TRUE(back.ok) << back.message.toStdString();
    // The receipt goes down by X2's 8,000 and is not deleted, because X1 is still owed; the charge
    // rows and the visit below come to the same 8,000.
    EXPECT_EQ(column("QVSOCSD", "SELECT CAST(PADAMT AS INTEGER) FROM IMRECEMT"), QStringList{"8000"});
    EXPECT_EQ(sum("SELECT SUM(PADAMT) FROM IMMAGAMT"), 8000);
    EXPECT_EQ(sum("SELECT PADAMT FROM IMRESVMT"), 8000);
}

// An item removed in one window is not applied from a window opened before the
// removal: at once and one after the other, one of the two goes through.
TEST_P(VisitRace, AnItemRemovedInAnotherWindowIsNotApplied)
{
    // Once in a fixed order, then three times at once.
    for (const bool atOnce : {false, true, true, true}) {
        SCOPED_TRACE(atOnce ? "at once" : "removal first");
        reset();
        Receive(input());
        addx::AddItems(addedOn({}), 0, 0, {{.EXMCOD = "X1", .name = "X1", .price = "8000", .insurerPrice = "0"}});
        // Both windows hold the same reading. Removing a chosen item does not change the visit's
        // status or amounts, so the application has to check the item itself.
        const kit::VisitSeen seen = shown();
        addx::Outcome removed, appliedOut;
        const std::function<void()> remove = [&] { removed = addx::RemoveItems(addedOn(seen), {chosen("X1", "N")}); };
        const std::function<void()> apply = [&] { appliedOut = addx::Apply(addedOn(seen), {chosen("X1", "N")}, today, "10:00", false); };
        if (atOnce) {
            const QStringList errors = inLockstep(2, 1, [&](int w, int) { (w == 0 ? remove : apply)(); });
            ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        } else {
            aThenB(remove, apply);
        }
        // The outcome alone is not enough: the list of things done has to name X1, which tells a
        // removal from a call that found nothing to remove.
        const bool wasRemoved = removed.ok && removed.done == QStringList{"X1 X1 자료가 삭제되었습니다."};
        ASSERT_NE(wasRemoved, appliedOut.ok) << removed.message.toStdString() << " / " << appliedOut.message.toStdString();
        // Removed first, the application must leave no item row, no receipt and no added item.
        // Applied first, the item and its 8,000 stay in place.
        if (wasRemoved) {
            EXPECT_TRUE(appliedOut.stale);
            EXPECT_TRUE(appliedOut.message.contains("추가검사 X1: 선택 → 삭제")) << appliedOut.message.toStdString();
            EXPECT_EQ(value("SELECT COUNT(*) FROM IMEXAMMT WHERE EXMCOD = 'X1'"), "0");
            EXPECT_EQ(count("QVSOCSD", "IMRECEMT"), 0);
            EXPECT_EQ(value("SELECT COUNT(*) FROM IMEXAMAT WHERE EXMCOD = 'X1'"), "0");
        } else {
            EXPECT_EQ(value("SELECT COUNT(*) FROM IMEXAMMT WHERE EXMCOD = 'X1'"), "1");
            EXPECT_EQ(sum("SELECT SUM(PADAMT) FROM IMRECEMT"), 8000);
        }
    }
}

// Two reservations of one new visit at once: one is stored, the other is told
// the visit was reserved since, on both engines alike.
TEST_P(VisitRace, OfTwoReservationsOfOneNewVisitOneIsStoredAndTheOtherTold)
{
    for (int round = 0; round < 4; ++round) {
        // The fixture's visit is deleted in each round, so that both desks insert and neither
        // finds a row to lock. The loser is caught when its insert meets the row of the other.
        exec("QVSOCSD", "DELETE FROM IMRESVMT");
        std::vector<ReservationOutcome> out(2);
        const QStringList errors = inLockstep(2, 1, [&](int w, int) {
            out[size_t(w)] = Reserve(reservationOverNone());
        });
        ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        EXPECT_NE(out[0].inserted, out[1].inserted);
        const ReservationOutcome& told = out[0].inserted ? out[1] : out[0];
        // The refusal compares the reading none with the row the other desk has stored meanwhile,
        // instead of passing on the database's duplicate key error.
        EXPECT_TRUE(told.stale.contains("진행상태: 없음 → 예약")) << told.stale.toStdString();
        EXPECT_EQ(count("QVSOCSD", "IMRESVMT"), 1);
    }
}

// Each suite needs a line of its own to run on both engines. Tests belong to the fixture they are
// declared with, so those of TwoDesks are not run again for VisitRace, which derives from it.
QVS_BOTH_ENGINES(VisitRace);
QVS_BOTH_ENGINES(ReceptionTest);
QVS_BOTH_ENGINES(ReceptionLinkTest);
QVS_BOTH_ENGINES(TwoDesks);
