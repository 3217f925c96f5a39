// The workplace's burden set or taken off a listed visit: priced as the desk
// prices the visit's kind and burden, the money rows of a received visit kept
// in step with it, and nothing written for a visit the desk would not price so,
// one changed or paid since it was listed.
#include "screens/reception/Reception.h"
#include "screens/reception/VisitPackages.h"
#include "screens/tools/HelpRules.h"
#include "support/DbFixture.h"
#include "support/ProgramDay.h"

namespace {

const char* const kBurdenDay = "20270104";
const char* const kBurdenToday = "20270105";

}  // namespace

class BurdenCorrection : public DbTest {
protected:
    QStringList tables() const override { return allDeclaredTables(); }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        // An item of 5,000 list price that the insurer pays 3,000 for, in a
        // package taken for 일반; W2 gives 10 % off.
        put("IMCUSTMT", {{"CUSTCD", "W1"}, {"CUSTYP", "1"}, {"CUSTNM", "가공장"}, {"DISRAT", "0"}});
        put("IMCUSTMT", {{"CUSTCD", "W2"}, {"CUSTYP", "1"}, {"CUSTNM", "나상사"}, {"DISRAT", "10"}});
        put("QVSITEMT", {{"EXAMYY", "2027"}, {"EXMCOD", "X1"}, {"EXMNMK", "X1"}, {"EXMNME", "X1"},
                         {"SLIPCD", "L10"}, {"EXMAMT", "5000"}, {"INSAMT", "3000"}, {"NATAMT", "0"},
                         {"RSLTYP", "D"}, {"USETYP", "Y"}, {"PRNGRP", "01"}, {"PRNSEQ", "1"}});
        put("IMPAKGMT", {{"EXAMYY", "2027"}, {"EXMSEQ", "1"}, {"PKGCOD", "PK1"}, {"PKGNME", "일반묶음"},
                         {"PKGAMT", "5000"}, {"CSTAMT", "2000"}, {"INSAMT", "3000"}, {"ORDTYP", "1"}});
        put("IMPAKGDT", {{"EXAMYY", "2027"}, {"EXMSEQ", "1"}, {"PKGCOD", "PK1"}, {"EXMCOD", "X1"},
                         {"EXMAMT", "5000"}, {"INSAMT", "3000"}, {"ORDTYP", "1"}, {"USETYP", "Y"}});
    }
    // A visit of kind 02 as the desk left it: 3,000 the insurer's.
    static void visit(const QString& patnum, const QString& status, const QString& custcd = "W1",
                      const QString& kind = "02")
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", kBurdenDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", kind}, {"EXMSEQ", "1"}, {"ORDDAT", kBurdenDay}, {"STATUS", status},
                         {"CUSTCD", custcd}, {"EXAMYY", "2027"}, {"PKGCOD", "P02"}, {"PKGAMT", "3000"},
                         {"CSTAMT", "0"}, {"INSAMT", "3000"}, {"CADAMT", "0"}, {"PADAMT", "0"}, {"IADAMT", "0"},
                         {"CUSTYP", "N"}, {"RCPTYP", "N"}, {"INSUNO", "I-" + patnum}});
        static int examinee = 0;
        put("IMPATBAT", {{"PATNUM", patnum}, {"RESNO", "800101" + QString::number(1000000 + ++examinee)},
                         {"PATNME", "수진자" + patnum},
                         {"CUSTCD", custcd}});
    }
    static void line(const QString& patnum, const QString& kind = "02", const QString& pkgcod = "PK1",
                     const QString& pkgnme = "일반묶음")
    {
        put("IMRESVPT", {{"PATNUM", patnum}, {"EXMDAT", kBurdenDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", kind}, {"EXMSEQ", "1"}, {"PKGCOD", pkgcod}, {"PKGNME", pkgnme},
                         {"PKGTYP", "02"}, {"ORDDAT", kBurdenDay}, {"EXAMYY", "2027"}});
    }
    // The item row and the money row of the reception.
    static void received(const QString& patnum, const QString& custcd = "W1", const QString& kind = "02")
    {
        put("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", kBurdenDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", kind}, {"EXMSEQ", "1"}, {"ORDDAT", kBurdenDay}, {"ORDNUM", "1"},
                         {"EXMCOD", "X1"}, {"KNDTYP", "02"}, {"USETYP", "Y"}, {"ADDTYP", "N"}, {"EXAMYY", "2027"},
                         {"CUSTCD", custcd}});
        put("IMMAGAMT", {{"PATNUM", patnum}, {"EXMDAT", kBurdenDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", kind}, {"EXMSEQ", "1"}, {"ORDDAT", kBurdenDay}, {"ORDNUM", "1"},
                         {"STATUS", "B"}, {"PKGAMT", "3000"}, {"CSTAMT", "0"}, {"INSAMT", "3000"},
                         {"CADAMT", "0"}, {"PADAMT", "0"}, {"IADAMT", "0"}, {"CUSTCD", custcd},
                         {"REMARK", "접수자료"}});
    }
    static QString visitAmounts(const QString& patnum)
    {
        return column("QVSOCSD", "SELECT PKGAMT || '/' || CSTAMT || '/' || INSAMT || '/' || CUSTYP FROM IMRESVMT "
                                 "WHERE PATNUM = '" + patnum + "'")
            .value(0);
    }
    // The money rows of the visit in order: remark, day and the three amounts.
    static QStringList moneyRows(const QString& patnum)
    {
        return column("QVSOCSD", "SELECT REMARK || ' ' || ORDDAT || ' ' || PKGAMT || '/' || CSTAMT || '/' || INSAMT "
                                 "FROM IMMAGAMT WHERE PATNUM = '" + patnum + "' ORDER BY ORDDAT, ORDNUM");
    }
    // The sums of the money rows, as the visit's amounts read.
    static QString moneySum(const QString& patnum)
    {
        return column("QVSOCSD", "SELECT SUM(PKGAMT) || '/' || SUM(CSTAMT) || '/' || SUM(INSAMT) FROM IMMAGAMT "
                                 "WHERE PATNUM = '" + patnum + "'")
            .value(0);
    }
    static hel::CorrectionRow listed(const QString& patnum)
    {
        hel::CorrectionFilter f;
        f.from = f.to = kBurdenDay;
        for (const hel::CorrectionRow& r : hel::ListCorrections(hel::CorrectionList::Burden, f))
            if (r.day.PATNUM == patnum)
                return r;
        ADD_FAILURE() << "not listed: " << patnum.toStdString();
        return {};
    }
    static hel::BurdenResult correct(const QString& patnum, bool bears)
    {
        return hel::RecomputeBurden(listed(patnum), bears, kBurdenToday);
    }
};

TEST_P(BurdenCorrection, AReservedVisitIsPricedFromItsPackageLinesBothWays)
{
    visit("R1", "A");
    line("R1");
    visit("R2", "A", "W2");
    line("R2");

    EXPECT_EQ(correct("R1", true).outcome, hel::BurdenOutcome::Written);
    EXPECT_EQ(visitAmounts("R1"), "5000/5000/0/Y");  // the list price, the workplace's
    EXPECT_EQ(correct("R1", false).outcome, hel::BurdenOutcome::Written);
    EXPECT_EQ(visitAmounts("R1"), "3000/0/3000/N");  // the insurer's price again

    // The workplace's discount lowers its part.
    EXPECT_EQ(correct("R2", true).outcome, hel::BurdenOutcome::Written);
    EXPECT_EQ(visitAmounts("R2"), "4500/4500/0/Y");
    // A reserved visit has no money rows yet.
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 0);
}

TEST_P(BurdenCorrection, TheListReadsTheAgeOfTheExaminationDayInALaterYear)
{
    visit("P9", "A");  // born 1980-01-01, examined 2027-01-04
    const ProgramDay nextYear(QDate(2028, 1, 10));
    const hel::CorrectionRow r = listed("P9");
    EXPECT_EQ(r.sex + "/" + r.age, "M/47");
}

TEST_P(BurdenCorrection, AReceivedVisitAndItsMoneyRowsAgreeOnWhoPays)
{
    visit("B1", "B");
    received("B1");

    EXPECT_EQ(correct("B1", true).outcome, hel::BurdenOutcome::Written);
    EXPECT_EQ(visitAmounts("B1"), "5000/5000/0/Y");
    EXPECT_EQ(moneyRows("B1"), QStringList({"접수자료 20270104 3000/0/3000", "접수취소자료 20270105 -3000/0/-3000",
                                            "접수자료 20270105 5000/5000/0"}));
    EXPECT_EQ(moneySum("B1"), "5000/5000/0");

    EXPECT_EQ(correct("B1", false).outcome, hel::BurdenOutcome::Written);
    EXPECT_EQ(visitAmounts("B1"), "3000/0/3000/N");
    EXPECT_EQ(moneySum("B1"), "3000/0/3000");

    // Written again as it stands: the amounts do not move, and no money row is added.
    EXPECT_EQ(correct("B1", false).outcome, hel::BurdenOutcome::Written);
    EXPECT_EQ(moneyRows("B1").size(), 5);

    visit("B2", "B", "W2");
    received("B2", "W2");
    EXPECT_EQ(correct("B2", true).outcome, hel::BurdenOutcome::Written);
    EXPECT_EQ(visitAmounts("B2"), "4500/4500/0/Y");
    EXPECT_EQ(moneySum("B2"), "4500/4500/0");
}

TEST_P(BurdenCorrection, TheCorrectionChargesWhatTheDeskChargesForTheBurden)
{
    // Of each pair one visit takes the burden at the desk, the other without it and
    // then by the correction: both end alike, at a workplace with a discount.
    const auto reserve = [](const QString& patnum, bool bears) {
        visit(patnum, "A", "W2");
        vpkg::BundleInput in;
        in.key = {patnum, kBurdenDay, "1", "1", "02", "1", kBurdenDay};
        in.status = "A";
        in.CUSTCD = "W2";
        in.EXAMYY = "2027";
        in.workplacePays = bears;
        ASSERT_TRUE(vpkg::AddPackages(in, {{.PKGCOD = "PK1",
                                            .PKGNME = "일반묶음",
                                            .PKGTYP = "02",
                                            .PKGAMT = "5000",
                                            .CSTAMT = "2000",
                                            .INSAMT = "3000",
                                            .ORDTYP = "1"}})
                        .ok);
    };
    const auto receive = [](const QString& patnum, bool bears) {
        rcpt::ReceptionInput in;
        in.key = {patnum, kBurdenDay, "1", "1", "02", "1", kBurdenDay};
        in.EXMSB2 = in.EXMTY2 = "1";
        in.ORDTIM = "0900";
        in.year4 = "2027";
        in.today = kBurdenToday;
        in.INSUNO = "I-" + patnum;
        in.HEPTYP = in.EKGTYP = in.PAPTYP = in.PAPTP2 = in.INSTP1 = in.INSTP2 = "1";
        in.CUSTCD = "W2";
        in.CANTP = {{"1", "1", "1", "1", "1"}};
        in.CUSTYP = bears ? "Y" : "N";
        in.RCPTYP = "N";
        in.discountRate = rcpt::DiscountRate(true, bears ? 1 : 0, "1", "W2", "02");
        ASSERT_TRUE(rcpt::Receive(in).found);
    };
    reserve("D1", true);
    reserve("D2", false);
    EXPECT_EQ(visitAmounts("D2"), "3000/0/3000/N");
    EXPECT_EQ(correct("D2", true).outcome, hel::BurdenOutcome::Written);
    EXPECT_EQ(visitAmounts("D2"), visitAmounts("D1"));

    // Received with the burden after a reservation without it: the items are priced by the burden chosen.
    reserve("D3", false);
    receive("D3", true);
    reserve("D4", false);
    receive("D4", false);
    EXPECT_EQ(visitAmounts("D4"), "3000/0/3000/N");
    EXPECT_EQ(correct("D4", true).outcome, hel::BurdenOutcome::Written);
    EXPECT_EQ(visitAmounts("D4"), visitAmounts("D3"));
    EXPECT_EQ(moneySum("D4"), moneySum("D3"));
    EXPECT_EQ(visitAmounts("D3"), "4500/4500/0/Y");
}

TEST_P(BurdenCorrection, WhatTheDeskWouldNotPriceSoIsRefusedInWordsWithNothingWritten)
{
    struct RefusalCase {
        const char* patnum;
        const char* words;
    };
    // No package line; no item row; a cancer and an oral checkup; a workplace
    // package group; a visit paid at the desk; claimed since it was listed;
    // today's money closed; a package of another year only; a package of the
    // year without items.
    visit("N1", "A");
    visit("N2", "B");
    visit("N3", "A", "W1", "04");
    line("N3", "04");
    visit("N4", "B", "W1", "08");
    received("N4", "W1", "08");
    visit("N5", "A");
    line("N5");
    exec("QVSOCSD", "UPDATE IMRESVMT SET PKAGRP = 'G1' WHERE PATNUM = 'N5'");
    visit("N6", "B");
    received("N6");
    exec("QVSOCSD", "UPDATE IMRESVMT SET RCPTYP = 'Y' WHERE PATNUM = 'N6'");
    visit("N7", "B");
    received("N7");
    visit("N8", "B");
    received("N8");
    visit("N9", "B");
    received("N9");
    put("IMPAKGMT", {{"EXAMYY", "2026"}, {"EXMSEQ", "1"}, {"PKGCOD", "PK9"}, {"PKGNME", "지난묶음"},
                     {"PKGAMT", "5000"}, {"CSTAMT", "2000"}, {"INSAMT", "3000"}, {"ORDTYP", "1"}});
    put("IMPAKGDT", {{"EXAMYY", "2026"}, {"EXMSEQ", "1"}, {"PKGCOD", "PK9"}, {"EXMCOD", "X1"},
                     {"EXMAMT", "5000"}, {"INSAMT", "3000"}, {"ORDTYP", "1"}, {"USETYP", "Y"}});
    visit("N10", "A");
    line("N10", "02", "PK9", "지난묶음");
    put("IMPAKGMT", {{"EXAMYY", "2027"}, {"EXMSEQ", "1"}, {"PKGCOD", "PK0"}, {"PKGNME", "빈묶음"},
                     {"PKGAMT", "0"}, {"CSTAMT", "0"}, {"INSAMT", "0"}, {"ORDTYP", "1"}});
    visit("N11", "A");
    line("N11", "02", "PK0", "빈묶음");
    QHash<QString, hel::CorrectionRow> rows;
    for (const char* p : {"N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9", "N10", "N11"})
        rows.insert(p, listed(p));
    exec("QVSOCSD", "UPDATE IMRESVMT SET CRQNUM = 'C-1' WHERE PATNUM = 'N7'");
    exec("QVSOCSD", "UPDATE IMRESVMT SET MAGDAT = '20270104' WHERE PATNUM = 'N8'");

    const RefusalCase cases[] = {
        {"N1", "예약된 묶음이 없어 금액을 계산할 수 없습니다.\r\n\r\n예약/접수 화면에서 묶음을 선택하신 후 수정하십시오."},
        {"N2", "접수된 검사항목이 없어 금액을 계산할 수 없습니다."},
        {"N3", "암검진 자료는 사업장부담을 수정할 수 없습니다."},
        {"N4", "구강검진 자료는 사업장부담을 수정할 수 없습니다."},
        {"N5", "사업장 묶음그룹의 금액으로 예약/접수된 자료는 사업장부담을 수정할 수 없습니다."},
        {"N6", "수납으로 예약/접수된 자료는 사업장부담을 수정할 수 없습니다.\r\n\r\n"
               "예약/접수 화면에서 접수를 취소하신 후 다시 접수하십시오."},
        {"N7", "청구된 자료는 사업장부담을 수정할 수 없습니다."},
        {"N9", "이미 일일마감이 완료 되었습니다.\r\n\r\n마감을 취소를 하신 후 수정하실 수 있습니다."},
        {"N10", "예약된 묶음(PK9 지난묶음)이 2027년의 건진항목묶음에 없어 금액을 계산할 수 없습니다.\r\n\r\n"
                "코드 > 건진항목묶음에서 2027년의 묶음을 등록하시거나, 예약/접수 화면에서 2027년의 묶음을 "
                "다시 선택하신 후 수정하십시오."},
        {"N11", "예약된 묶음(PK0 빈묶음)에 2027년의 검사항목이 없어 금액을 계산할 수 없습니다.\r\n\r\n"
                "코드 > 건진항목묶음에서 묶음의 검사항목을 등록하신 후 수정하십시오."},
    };
    // Stamped by its day's closing since it was listed, with no money of that day
    // standing: nothing holds it, and its money rows land on today.
    EXPECT_EQ(hel::RecomputeBurden(rows.value("N8"), true, kBurdenToday).outcome, hel::BurdenOutcome::Written);
    EXPECT_EQ(visitAmounts("N8"), "5000/5000/0/Y");
    EXPECT_EQ(moneyRows("N8"), QStringList({"접수자료 20270104 3000/0/3000", "접수취소자료 20270105 -3000/0/-3000",
                                            "접수자료 20270105 5000/5000/0"}));

    const int moneyBefore = count("QVSOCSD", "IMMAGAMT");
    for (const RefusalCase& c : cases) {
        if (c.patnum == QString("N9"))  // the day its money rows would land on is closed
            put("IMMACAST", {{"MAGDAT", kBurdenToday}, {"EXMTYP", "A"}});
        const hel::BurdenResult r = hel::RecomputeBurden(rows.value(c.patnum), true, kBurdenToday);
        EXPECT_EQ(r.outcome, hel::BurdenOutcome::Refused) << c.patnum;
        EXPECT_EQ(r.message, QString::fromUtf8(c.words)) << c.patnum;
        EXPECT_EQ(visitAmounts(c.patnum), "3000/0/3000/N") << c.patnum;
    }
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), moneyBefore);
}

TEST_P(BurdenCorrection, AVisitChangedOrPaidSinceItWasListedIsLeftAsItIs)
{
    visit("S1", "B");
    received("S1");
    visit("S2", "B");
    received("S2");
    visit("S3", "A");
    line("S3");
    const hel::CorrectionRow s1 = listed("S1"), s2 = listed("S2"), s3 = listed("S3");

    // Another workstation priced S1 anew; S2 was paid on its day; S3 was cancelled.
    exec("QVSOCSD", "UPDATE IMRESVMT SET INSAMT = 2000 WHERE PATNUM = 'S1'");
    put("IMRECEMT", {{"PATNUM", "S2"}, {"EXMDAT", kBurdenDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "02"},
                     {"EXMSEQ", "1"}, {"RECDAT", kBurdenDay}, {"RECNUM", "1"}, {"RCPTYP", "Y"}, {"CUSTCD", "W1"}});
    exec("QVSOCSD", "DELETE FROM IMRESVMT WHERE PATNUM = 'S3'");

    const hel::BurdenResult stale = hel::RecomputeBurden(s1, true, kBurdenToday);
    EXPECT_EQ(stale.outcome, hel::BurdenOutcome::Stale);
    EXPECT_TRUE(stale.message.contains("공단금액: 3,000 → 2,000")) << stale.message.toStdString();
    EXPECT_EQ(visitAmounts("S1"), "3000/0/2000/N");

    const hel::BurdenResult paid = hel::RecomputeBurden(s2, true, kBurdenToday);
    EXPECT_EQ(paid.outcome, hel::BurdenOutcome::Paid);
    EXPECT_EQ(paid.message, "수납내역이 존재합니다.\r\n\r\n수납 취소를 하신 후 사업장부담을 수정하실 수 있습니다.");
    EXPECT_EQ(visitAmounts("S2"), "3000/0/3000/N");

    EXPECT_EQ(hel::RecomputeBurden(s3, true, kBurdenToday).outcome, hel::BurdenOutcome::Missing);
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 2);
}

TEST_P(BurdenCorrection, AVisitWhoseCardRequestIsOpenIsLeftAsItIs)
{
    visit("S1", "B");
    received("S1");
    const hel::CorrectionRow s1 = listed("S1");
    // Another desk asked its terminal for the visit's 3,000 and has no answer yet.
    put("QVSCARDQ", {{"REQNUM", "1"}, {"PATNUM", "S1"}, {"EXMDAT", kBurdenDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                     {"EXMKND", "02"}, {"EXMSEQ", "1"}, {"RECDAT", kBurdenDay}, {"AMOUNT", "3000"},
                     {"PAYDAT", kBurdenDay}, {"ORDDAT", kBurdenDay}, {"STATE", "R"}});

    const hel::BurdenResult open = hel::RecomputeBurden(s1, true, kBurdenToday);
    EXPECT_EQ(open.outcome, hel::BurdenOutcome::Paid);
    EXPECT_TRUE(open.message.contains("카드 요청")) << open.message.toStdString();
    EXPECT_EQ(visitAmounts("S1"), "3000/0/3000/N");
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 1);

    exec("QVSOCSD", "UPDATE QVSCARDQ SET STATE = 'C'");
    EXPECT_EQ(hel::RecomputeBurden(s1, true, kBurdenToday).outcome, hel::BurdenOutcome::Written);
}

QVS_BOTH_ENGINES(BurdenCorrection);
