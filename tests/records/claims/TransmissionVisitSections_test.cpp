// The examinee sections of one visit of the transmission file: the five kinds in
// order from the visit's own window, a chosen corporation code in place of the
// result, the amounts and claim section only for a subsidised workplace, and
// the claim stamps of visits without a claim number.
#include "TransmissionFixture.h"
#include "records/claims/IIMEXAMIT.h"
#include "screens/claims/TransmissionVisit.h"

#include <QRegularExpression>

using namespace claimtest;

class TransmissionVisitSections : public TransmissionTest {
protected:
    void SetUp() override
    {
        TransmissionTest::SetUp();
        if (!ready())
            return;
        twoWorkplaces();
        for (const auto& [exmcod, inscd2] : {std::pair{"R01", ""}, std::pair{"R07", "GRP"}, std::pair{"HA001", ""}})
            store(rowOf<QVSITEMTRow>({{"EXAMYY", "2025"}, {"EXMCOD", exmcod}, {"EXMNMK", exmcod}, {"NATAMT", "100"},
                                      {"INSCOD", QString("I") + exmcod}, {"RSLTYP", "D"}, {"INSCD2", inscd2}}));
        examItem("P02", "1", "R01", "01", {{"RESLT1", "7.5"}});
        examItem("P02", "1", "R07", "02", {{"RESLT1", "12"}});
        examItem("P02", "1", "HA001", "01", {{"RESLT1", "3"}});
        store(rowOf<IMEXAMITRow>({{"PATNUM", "P02"}, {"ORDDAT", kDay}, {"EXMCOD", "R07"}, {"JUGCOD", "K2"},
                                  {"JUGTYP", "2"}, {"JUGNME", "경계"}, {"EXMDAT", kDay}, {"EXMSBK", "1"},
                                  {"EXMTYP", "1"}, {"EXMKND", "01"}, {"EXMSEQ", "1"}}));
    }
    static trx::ListedVisit listed(const QString& patnum, const QString& custcd, const QString& orddt2 = {})
    {
        trx::ListedVisit v;
        v.first = VisitDay(patnum, kDay, "1", "1", "01", "1", kDay);
        v.ORDDT2 = orddt2;
        v.RESNUM = "8001011234567";
        v.PATNME = "김일";
        v.careCode = "H0001";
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
        for (const auto& m : QRegularExpression(R"x(ID="(\w+)")x").globalMatch(s))
            out << m.captured(1);
        return out;
    }
    // The texts of every element `name`, in order.
    static QStringList texts(const QString& s, const QString& name)
    {
        QStringList out;
        const QRegularExpression re("<" + name + ">(.*?)</" + name + ">");
        for (const auto& m : re.globalMatch(s))
            out << m.captured(1);
        return out;
    }
    static QStringList stamped(const QList<trx::ClaimStamp>& claims)
    {
        QStringList out;
        for (const trx::ClaimStamp& c : claims)
            out << c.key.PATNUM + c.key.EXMSEQ + "=" + c.NRQDAT + "/" + c.NRQAMT;
        return out;
    }
};

TEST_P(TransmissionVisitSections, SectionsOfEachKindInOrderWithTheChosenCodeAndTheClaimStamps)
{
    QList<trx::ClaimStamp> claims;
    const QString s = trx::VisitSections(listed("P02", "C002"), trx::RunLookups::read("2025"), "20260105", claims);
    EXPECT_EQ(kinds(s), QStringList({"PER", "RES", "RES", "RES", "REQ"})) << qPrintable(s);
    EXPECT_EQ(texts(s, "RES_GUMSA_CODE"), QStringList({"IHA001", "IR01", "IR07"}));
    // The chosen code's name and grade in place of the result; "HA001" always normal.
    EXPECT_EQ(texts(s, "RES_RESULT").replaceInStrings(QRegularExpression(" +$"), ""),
              QStringList({"3", "7.5", "경계"}));
    EXPECT_EQ(texts(s, "RES_RESULT_PAN"), QStringList({"1", "2", "2"}));
    EXPECT_EQ(texts(s, "RES_ILBAN_GUBUN"), QStringList({"3", "3", "1"}));
    EXPECT_EQ(texts(s, "RES_SUGA"), QStringList({"100", "100", "0"}));
    EXPECT_EQ(texts(s, "REQ_GUMJIN_DATE2"), QStringList({""}));
    EXPECT_EQ(texts(s, "PER_SSN"), QStringList({"8001011234567"}));
    EXPECT_EQ(stamped(claims), QStringList({"P021=20260105/3200"}));
}

TEST_P(TransmissionVisitSections, TheClaimSectionAndStampsOnlyWhereTheySayAndTheSecondRoundInTheWindow)
{
    const struct {
        const char* what;
        const char* patnum;
        const char* custcd;
        QString orddt2;
        const char* sql;  // run before
        bool subsidised;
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
        v.subsidised = c.subsidised;
        QList<trx::ClaimStamp> claims;
        const QString s = trx::VisitSections(v, trx::RunLookups::read("2025"), "20260105", claims);
        EXPECT_EQ(kinds(s), c.kinds);
        EXPECT_EQ(texts(s, "RES_SUGA"), c.suga);
        EXPECT_EQ(texts(s, "REQ_GUMJIN_DATE2"), c.secondDate);
        EXPECT_EQ(stamped(claims), c.stamps);
    }
}

QVS_BOTH_ENGINES(TransmissionVisitSections);
