/*
 * Checks where the institution's telephone, address and name are read from, and how the name
 * becomes the line printed on forms. The fixture writes configuration keys for each case and
 * empties them afterwards, since the configuration is shared by all the tests. Telephone and
 * address come from the configuration alone. The name comes first from a row of IMOCODMT and falls
 * back to the keys when that row is absent or its name is blank. kit::CentreLine is tested apart,
 * as it works on the text passed to it.
 */
#include "app/kit/Institution.h"
#include "platform/core/Config.h"
#include "records/master/RIMOCODMT.h"
#include "support/DbFixture.h"

#include <utility>
#include <vector>

namespace {

// Every key the institution's lines were ever read from.
const char* const kInstitutionKeys[] = {
    "Institution/Name",      "Institution/Telephone", "Institution/Address",      "Institution/Phones",
    "Site/Telephone",        "Site/InstitutionName",  "REPORT/InstitutionName",   "REPORT/TelephoneLine",
    "REPORT/InstitutionAddress", "REPORT/InstitutionPhones"};

using Keys = std::vector<std::pair<const char*, const char*>>;

}  // namespace

class KitInstitution : public DbTest {
protected:
    QStringList tables() const override { return {"IMOCODMT"}; }
    void TearDown() override
    {
        // Runs while the base fixture is still set up, and keeps the keys of the last case from
        // reaching the next test.
        clearKeys();
        DbTest::TearDown();
    }
    static void clearKeys()
    {
        // A key is emptied, not removed; the lookups tested here treat an empty value like a
        // missing one.
        for (const char* key : kInstitutionKeys)
            qvs::Config::setValue(QLatin1String(key), QString());
    }
    static void setKeys(const Keys& keys)
    {
        // Without this a key left by the case before could answer for one the current case leaves
        // out.
        clearKeys();
        for (const auto& [key, value] : keys)
            qvs::Config::setValue(QLatin1String(key), QString::fromUtf8(value));
    }
};

// The telephone and the address: [Institution] first; a file of an earlier
// version is still read by any of its keys while that section has no value.
TEST_P(KitInstitution, TelephoneAndAddressComeFromTheInstitutionSectionThenTheOldKeys)
{
    const struct {
        Keys keys;
        const char* telephone;
        const char* address;
    } cases[] = {
        {{}, "", ""},
        {{{"Institution/Telephone", " 02-555-0101 "}, {"Institution/Address", "서울시 중구 1"}},
         "02-555-0101", "서울시 중구 1"},
        // The one place wins over every old key.
        {{{"Institution/Telephone", "02-555-0101"}, {"Institution/Address", "서울시 중구 1"},
          {"Institution/Phones", "1"}, {"Site/Telephone", "2"}, {"REPORT/InstitutionPhones", "3"},
          {"REPORT/TelephoneLine", "4"}, {"REPORT/InstitutionAddress", "부산시"}},
         "02-555-0101", "서울시 중구 1"},
        {{{"Institution/Phones", "02-111-1111"}}, "02-111-1111", ""},
        {{{"Site/Telephone", "02-222-2222"}}, "02-222-2222", ""},
        {{{"REPORT/InstitutionPhones", "02-333-3333"}}, "02-333-3333", ""},
        {{{"REPORT/TelephoneLine", "TEL 02-444-4444"}}, "TEL 02-444-4444", ""},
        {{{"Institution/Telephone", "  "}, {"Site/Telephone", "02-222-2222"}}, "02-222-2222", ""},
        {{{"REPORT/InstitutionAddress", "부산시 동구"}}, "", "부산시 동구"},
    };
    for (const auto& c : cases) {
        setKeys(c.keys);
        // Values come back trimmed, so " 02-555-0101 " reads as "02-555-0101". A value of blanks
        // counts as none: with "  " in Institution/Telephone the number is taken from
        // Site/Telephone.
        EXPECT_EQ(kit::InstitutionTelephone(), QString::fromUtf8(c.telephone)) << c.telephone;
        EXPECT_EQ(kit::InstitutionAddress(), QString::fromUtf8(c.address)) << c.address;
    }
}

// The name: the code row "HOS"/"H01"; without one, or with a blank name, the old keys.
TEST_P(KitInstitution, NameComesFromTheCodeRowThenTheOldKeys)
{
    const struct {
        Keys keys;
        const char* expected;
    } withoutRow[] = {
        {{}, ""},
        {{{"Institution/Name", "가나병원"}}, "가나병원"},
        {{{"REPORT/InstitutionName", "다라병원"}}, "다라병원"},
        {{{"Site/InstitutionName", "마바병원"}}, "마바병원"},
    };
    // No code row exists yet and each case sets at most one key, so these cases show that every
    // key is read, not which one goes first.
    for (const auto& c : withoutRow) {
        setKeys(c.keys);
        EXPECT_EQ(kit::InstitutionName(), QString::fromUtf8(c.expected)) << c.expected;
    }
    // The row is found but its name is a single blank, so the name must still come from
    // REPORT/InstitutionName.
    RIMOCODMT().Insert({.GRPCOD = "HOS", .DTLCOD = "H01", .DTLNME = " ", .DTLSEQ = "1", .USETYP = "Y"});
    setKeys({{"REPORT/InstitutionName", "다라병원"}});
    EXPECT_EQ(kit::InstitutionName(), "다라병원");
    // Changes the same row after its name has been asked for, so the next call has to see the
    // table's new content.
    exec("QVSOCSD", "UPDATE IMOCODMT SET DTLNME = '한국병원' WHERE GRPCOD = 'HOS' AND DTLCOD = 'H01'");
    // All three name keys hold a value, so the row's name has to win over each of them.
    setKeys({{"Institution/Name", "가나병원"}, {"REPORT/InstitutionName", "다라병원"}, {"Site/InstitutionName", "마바병원"}});
    EXPECT_EQ(kit::InstitutionName(), "한국병원");
}

// The forms' institution line names the centre once.
TEST(KitCentreLine, TheCentreIsAddedUnlessTheNameEndsWithIt)
{
    EXPECT_EQ(kit::CentreLine("한빛병원"), "한빛병원 산업보건센터");
    EXPECT_EQ(kit::CentreLine("새봄산업보건센터"), "새봄산업보건센터");
    // Only the outer blanks go; the one inside the name stays, and the ending is still recognised.
    EXPECT_EQ(kit::CentreLine(" 새봄 산업보건센터 "), "새봄 산업보건센터");
    // An empty name still gets the separating blank, so the line starts with a space.
    EXPECT_EQ(kit::CentreLine(""), " 산업보건센터");
}

// The TEST_P bodies above need an instantiated suite to run; KitCentreLine is a plain TEST and
// does not.
QVS_BOTH_ENGINES(KitInstitution);
