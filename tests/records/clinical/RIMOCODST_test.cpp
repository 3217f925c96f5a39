/*
 * Checks the look-ups that turn measured values into a class by the ranges stored in IMOCODST,
 * then the table's key read, list and writers. The fixture stores a small set of rows for each
 * kind of look-up, with neighbouring ranges that touch, so a case placed on a bound shows whether
 * that bound belongs to the range. Each case runs on a new record object and compares what the
 * look-up returned. The second test changes rows and then the current database, so its steps
 * depend on their order.
 */
#include "records/clinical/RIMOCODST.h"
#include "AppraisalFixture.h"

namespace {

// What the value columns mean depends on the group. VALU02 and VALU03 bound the age in PER and SBP
// and the height in BMI, while in HBP VALU02 is an age class matched as text. VALU04 and VALU05
// bound the other measurement.
IMOCODSTRow subCode(const QString& grp, const QString& code, const QString& sex, const QString& name,
                    const QString& value, const QString& v2, const QString& v3, const QString& v4, const QString& v5)
{
    return {.GRPCOD = grp,
            .DTLCOD = code,
            .SEXTYP = sex,
            .DTLNME = name,
            .VALU01 = value,
            .VALU02 = v2,
            .VALU03 = v3,
            .VALU04 = v4,
            .VALU05 = v5,
            .USETYP = "Y"};
}

// "class/value" of each row a look-up returned; "-" when it returned -1.
QStringList classes(const RIMOCODST& r, int n)
{
    // Without this branch -1 would skip the loop and give the same empty list as a result of 0
    // rows.
    if (n < 0)
        return {"-"};
    QStringList out;
    // A column that the look-up did not return is no array, so it is tested before it is indexed.
    // The pressure look-up therefore gives bare names such as "95", the others pairs such as
    // "정상/50".
    for (int i = 0; i < n; ++i)
        out << (r.VALU01.isArray() ? r.DTLNME[i] + "/" + r.VALU01[i] : r.DTLNME[i]);
    return out;
}

}  // namespace

class RangeSubCodes : public AppraisalTest {
protected:
    QStringList tables() const override { return {"IMOCODST"}; }
    void SetUp() override
    {
        AppraisalTest::SetUp();
        // Returning from the base SetUp does not end this one, so ready() has to be asked before
        // rows are written.
        if (!ready())
            return;
        // The expected results below hang on these bounds. P0001 and P0002 meet at index 14.5, and
        // P0002 and P0006 overlap from 14.5 to 16 with the same name and value, which the case of
        // two rows in one class needs.
        for (const IMOCODSTRow& r : {
                 subCode("PER", "P0001", "M", "저체중", "5", "6", "7", "0", "14.5"),
                 subCode("PER", "P0002", "M", "정상", "50", "6", "7", "14.5", "20"),
                 subCode("PER", "P0003", "M", "정상", "60", "7", "8", "0", "20"),
                 subCode("PER", "P0004", "M", "과체중", "90", "x", "8", "0", "99"),  // a bound that is no number
                 subCode("PER", "P0006", "M", "정상", "50", "6", "7", "14", "16"),
                 subCode("PER", "P0005", "F", "정상여", "50", "6", "7", "0", "30"),
                 subCode("BMI", "B0001", "M", "저체중", "40", "140", "150", "0", "35"),
                 subCode("BMI", "B0002", "M", "정상", "45", "150", "160", "35", "50"),
                 subCode("HBP", "H0001", "M", "표준", "50", "10", "", "130", "140"),
                 subCode("HBP", "H0002", "M", "큰키", "95", "10", "", "140", "150"),
                 subCode("SBP", "S0001", "M", "90", "50", "7", "10", "0", "110"),
                 subCode("SBP", "S0002", "M", "95", "50", "10", "13", "0", "120"),
                 subCode("SBP", "S0003", "M", "99", "95", "7", "13", "0", "200"),
             })
            RIMOCODST().Insert(r);
    }
};

TEST_P(RangeSubCodes, LookupsAtTheBoundsOfEachKind)
{
    struct Case {
        const char* name;
        // The look-ups take different parameters, so each call is wrapped to one signature and a
        // single loop can run them.
        std::function<int(RIMOCODST&)> call;
        QStringList expected;
    };
    // Age 6 with index 14.5 falls in P0001, P0002 and P0006; the last two are both 정상/50 and come
    // back once, so two entries are expected. At age 7 the rows ending at 7 drop out and P0003 is
    // left. Index 50 at age 7.5 fits P0004's index range only, and the "x" in its age bound makes
    // that row match nothing instead of failing the query.
    const std::vector<Case> cases = {
        // Age: the lower bound in, the upper bound out; the index both in.
        {"index on a shared bound",
         [](RIMOCODST& r) { return r.LookupBmiClassByAge("PER", "M", "6", "14.5"); },
         {"저체중/5", "정상/50"}},
        {"age at the upper bound",
         [](RIMOCODST& r) { return r.LookupBmiClassByAge("PER", "M", "7", "10"); },
         {"정상/60"}},
        {"just below", [](RIMOCODST& r) { return r.LookupBmiClassByAge("PER", "M", "6.99", "20"); }, {"정상/50"}},
        {"two rows of one class",
         [](RIMOCODST& r) { return r.LookupBmiClassByAge("PER", "M", "6", "15"); },
         {"정상/50"}},
        {"the other sex", [](RIMOCODST& r) { return r.LookupBmiClassByAge("PER", "F", "6", "25"); }, {"정상여/50"}},
        {"age no number", [](RIMOCODST& r) { return r.LookupBmiClassByAge("PER", "M", "여섯", "10"); }, {"-"}},
        {"empty index", [](RIMOCODST& r) { return r.LookupBmiClassByAge("PER", "M", "6", ""); }, {"-"}},
        {"bound no number", [](RIMOCODST& r) { return r.LookupBmiClassByAge("PER", "M", "7.5", "50"); }, {"-"}},
        // Height and weight: both bounds in.
        {"height and weight shared",
         [](RIMOCODST& r) { return r.LookupHeightWeightClass("BMI", "M", "150", "35"); },
         {"저체중/40", "정상/45"}},
        {"upper bounds", [](RIMOCODST& r) { return r.LookupHeightWeightClass("BMI", "M", "160", "50"); }, {"정상/45"}},
        {"above", [](RIMOCODST& r) { return r.LookupHeightWeightClass("BMI", "M", "160.1", "50"); }, {"-"}},
        {"weight no number", [](RIMOCODST& r) { return r.LookupHeightWeightClass("BMI", "M", "150", "-"); }, {"-"}},
        // Age class by equal text, height both bounds in.
        {"height shared",
         [](RIMOCODST& r) { return r.LookupHeightPercentile("HBP", "M", "10", "140"); },
         {"표준/50", "큰키/95"}},
        {"age class spelt otherwise",
         [](RIMOCODST& r) { return r.LookupHeightPercentile("HBP", "M", "10.0", "135"); },
         {"-"}},
        {"height below", [](RIMOCODST& r) { return r.LookupHeightPercentile("HBP", "M", "10", "129.9"); }, {"-"}},
        // Percentile by equal text, age upper bound out, pressure both in.
        {"pressure class", [](RIMOCODST& r) { return r.LookupPressureClass("SBP", "M", "10", "50", "100"); }, {"95"}},
        {"pressure upper bound",
         [](RIMOCODST& r) { return r.LookupPressureClass("SBP", "M", "9", "50", "110"); },
         {"90"}},
        {"percentile spelt otherwise",
         [](RIMOCODST& r) { return r.LookupPressureClass("SBP", "M", "9", "50.0", "100"); },
         {"-"}},
        {"pressure above", [](RIMOCODST& r) { return r.LookupPressureClass("SBP", "M", "9", "50", "110.5"); }, {"-"}},
        {"pressure no number", [](RIMOCODST& r) { return r.LookupPressureClass("SBP", "M", "9", "95", "1e"); }, {"-"}},
        {"other percentile",
         [](RIMOCODST& r) { return r.LookupPressureClass("SBP", "M", "12.5", "95", "200"); },
         {"99"}},
    };
    for (const Case& c : cases) {
        // The check for filled columns needs a new object, since columns left from an earlier case
        // would look like output of this one.
        RIMOCODST r;
        const int n = c.call(r);
        EXPECT_EQ(classes(r, n), c.expected) << c.name;
        if (n < 0) {
            EXPECT_TRUE(filled(r).isEmpty()) << c.name;
        }
    }
}

TEST_P(RangeSubCodes, KeyReadListAndWriters)
{
    RIMOCODST key;
    ASSERT_EQ(key.SelectByKey("BMI", "B0002"), 1);
    // subCode stored "Y" in USETYP, so the empty last value comes from the read, not from the row.
    EXPECT_EQ(values(key),
              (QStringList{"BMI", "B0002", "M", "정상", "45", "150", "160", "35", "50", ""}));  // no USETYP
    EXPECT_EQ(RIMOCODST().SelectByKey("BMI", "B0009"), -1);

    struct Case {
        QString grp, code, sex, sort;
        QStringList codes;
    };
    // An empty argument filters nothing, so S0002 is found without its group. P0006 was stored
    // before P0005, so the first case shows sorting by code. Under "NME" the three rows named 정상
    // tie and follow by code.
    const std::vector<Case> cases = {
        {"PER", "", "", "", {"P0001", "P0002", "P0003", "P0004", "P0005", "P0006"}},
        {"PER", "", "F", "", {"P0005"}},
        {"PER", "", "M", "NME", {"P0004", "P0001", "P0002", "P0003", "P0006"}},
        {"", "S0002", "", "", {"S0002"}},
        {"DBP", "", "", "", {}},
    };
    for (const Case& c : cases) {
        RIMOCODST r;
        const int n = r.SelectList(c.grp, c.code, c.sex, c.sort);
        EXPECT_EQ(n, c.codes.isEmpty() ? -1 : int(c.codes.size()));
        EXPECT_EQ(r.DTLCOD.list(), c.codes) << (c.grp + c.code + c.sex + c.sort).toStdString();
    }

    // Group and code find the row; the sex is written like the other values, here from "M" to "F".
    // The comparison below covers USETYP too, which the list returns although the key read does
    // not.
    RIMOCODST().Update(subCode("BMI", "B0002", "F", "보통", "46", "151", "161", "36", "51"));
    RIMOCODST u;
    u.SelectList("BMI", "B0002", "", "");
    EXPECT_EQ(u.row(0), subCode("BMI", "B0002", "F", "보통", "46", "151", "161", "36", "51"));
    RIMOCODST().Delete("BMI", "B0002", "M");  // whatever sex is passed
    EXPECT_EQ(RIMOCODST().SelectByKey("BMI", "B0002"), -1);
    EXPECT_EQ(RIMOCODST().SelectByKey("BMI", "B0001"), 1);

    G_DbName = "QVSOCS";
    // With "DN" the writers go to QVSOCSC while SelectByKey stays in QVSOCS, so count() has to
    // check the row, and the delete needs "DN" as well to reach it.
    RIMOCODST().Insert(subCode("DBP", "D0001", "M", "90", "50", "7", "10", "0", "70"), "DN");
    EXPECT_EQ(count("QVSOCSC", "IMOCODST"), 1);
    EXPECT_EQ(RIMOCODST().SelectByKey("DBP", "D0001", "DN"), -1);  // "DN" reads the current database
    EXPECT_EQ(RIMOCODST().SelectByKey("DBP", "D0001", "DO"), -1);  // the in-house server: same file here
    RIMOCODST().Delete("DBP", "D0001", "", "DN");
    EXPECT_EQ(count("QVSOCSC", "IMOCODST"), 0);
}

// TEST_P bodies run only for an instantiated suite; this line does that for both tests above.
QVS_BOTH_ENGINES(RangeSubCodes);
