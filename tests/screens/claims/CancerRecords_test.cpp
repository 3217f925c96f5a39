// The unit headers of a cancer claim and the unit amounts, by hand.
#include "platform/text/Cp949.h"
#include "platform/text/FixedRecord.h"
#include "screens/claims/CancerRecords.h"

#include <gtest/gtest.h>

namespace {

using namespace insclaim;

#define EXPECT_CANCER(got, want) EXPECT_EQ((got).toStdString(), QString(want).toStdString())

QString z(int n)
{
    return QString(n, u'0');
}

CancerHeaderInput cancerUnit(bool medicalAid, const QString& centre)
{
    CancerHeaderInput in;
    in.businessYear = "2025";
    in.institution = "12345";
    in.urqnum = "25033101";
    in.claimDate = "20250331";
    in.closingDate = "20251215";
    in.medicalAid = medicalAid;
    in.healthCentre = centre;
    in.count = "3";
    in.amount = "16340";
    in.sums = {{"CNT111", "2"}, {"AMT111", "8000"}, {"CNT112", "1"}, {"AMT112", "3600.5"}, {"CNT150", "1"},
               {"AMT150", "9"}, {"CNT411", "1"}, {"AMT411", "7"}, {"CNT360", "2"}, {"AMT360", "12"},
               {"CNT221", "1"}, {"AMT221", "5"}, {"CNT521", "4"}, {"AMT521", "40"}};
    return in;
}

TEST(CancerClaimRecords, TheUnitHeaderByHand)
{
    const QString got = cancerHeaderRecord(cancerUnit(false, "H1"));
    ASSERT_EQ(cp949::byteLength(got), 1018);
    const QString want = "1" "2025" "   12345" "04T" "25033101" "0003" "0000016340" "20250331" "2" "        " +
                         QString("20251215").repeated(5) +
                         // stomach: Y1012 full and 90 percent (its fraction kept), 17 more pairs, L555485 at 90 percent
                         "0002" "000008000" "0001" "0003600.5" + z(13 * 17) + "0001" "000000009" +
                         // liver: Y1012 full, 16 more pairs
                         "0001" "000000007" + z(13 * 16) +
                         // colorectal: 23 pairs, then L555485 at 90 percent
                         z(13 * 23) + "0002" "000000012" +
                         // breast: 6 pairs, G2702BT full, 1 pair
                         z(13 * 6) + "0001" "000000005" + z(13) +
                         // cervix: Y1012, C5920A
                         z(13) + "0004" "000000040";
    EXPECT_CANCER(got, want);
    const QString aid = cancerHeaderRecord(cancerUnit(true, "HC123456"));
    EXPECT_EQ(cp949::midBytes(aid, 14, 3), "05X");
    EXPECT_EQ(cp949::midBytes(aid, 48, 8), "HC123456");
}

TEST(CancerClaimRecords, TheHealthCentreHeaderByHand)
{
    CancerHeaderInput in = cancerUnit(false, "HC1");
    in.sums = {{"CNT111", "1"}, {"AMT111", "400.5"}, {"CNT149", "1"}, {"AMT149", "3"}, {"CNT481", "2"},
               {"AMT481", "6"}, {"CNT359", "1"}, {"AMT359", "1"}, {"CNT221", "1"}, {"AMT221", "2"},
               {"CNT112", "9"}, {"AMT112", "9"}};  // a 90 percent pair has no place here
    in.count = "1";
    in.amount = "400";
    const QString got = healthCentreHeaderRecord(in);
    ASSERT_EQ(cp949::byteLength(got), 450);
    const QString want = QString("5" "2025" "   12345" "04" "T" "25033101" "0001" "0000000400" "2" "     HC1") +
                         "0001" "0000400.5" + z(13 * 8) + "0001" "000000003" +  // stomach
                         z(13 * 3) + "0002" "000000006" + z(13) +               // liver
                         z(13 * 11) + "0001" "000000001" +                      // colorectal
                         z(13 * 3) + "0001" "000000002";                        // breast
    EXPECT_CANCER(got, want);
    in.medicalAid = true;
    EXPECT_EQ(cp949::midBytes(healthCentreHeaderRecord(in), 16, 1), "X");
    in.sums["AMT111"] = "1234567890";
    EXPECT_THROW(healthCentreHeaderRecord(in), cp949::FieldError);
}

struct AmountCase {
    QString sections, y1012, unit, centre;
};

TEST(CancerClaimRecords, UnitAmountsAddExactlyAndTruncateTowardZero)
{
    const AmountCase cases[] = {
        {"12345", "4000", "16340", "16345"},
        {"1234.5", "0.5", "1230", "1235"},
        {"3600.9", "", "3600", "3600"},
        {"", "", "0", "0"},
        {"0.1", "0.2", "0", "0"},
        {"-15.5", "0", "-10", "-15"},
    };
    for (const AmountCase& c : cases) {
        EXPECT_EQ(cancerUnitAmount(c.sections, c.y1012), c.unit) << c.sections.toStdString();
        EXPECT_EQ(healthCentreUnitAmount(c.sections, c.y1012), c.centre) << c.sections.toStdString();
    }
    EXPECT_THROW(cancerUnitAmount("12,345", "0"), cp949::FieldError);
}

}  // namespace
