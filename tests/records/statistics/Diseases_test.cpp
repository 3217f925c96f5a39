// Disease counts by sex, years of service and age.
#include "StatsFixture.h"
#include "records/statistics/TIMRESVMT.h"
#include <functional>

using statstest::kFrom;
using statstest::kTo;
using statstest::kYear;
using statstest::rowsOf;

namespace {

const QStringList kBands = {"JOBM01", "JOBF01", "JOBM02", "JOBF02", "JOBM03", "JOBF03", "JOBM04", "JOBF04",
                            "AGEM01", "AGEF01", "AGEM02", "AGEF02", "AGEM03", "AGEF03", "AGEM04", "AGEF04"};

struct DiseaseCase {
    const char* name;
    std::function<int(TIMRESVMT&)> call;
    QStringList fields;
    QStringList rows;
};

}  // namespace

class DiseaseCounts : public StatsTest {};

TEST_P(DiseaseCounts, RowsTotalsAndBands)
{
    const QStringList byDisease = QStringList{"EXMKND", "DISCOD", "DISNME", "DISTOT", "TOTMAN", "TOTWOM"} + kBands;
    const QStringList byJudgement = QStringList{"JUGTYP", "DISCOD", "DISTOT", "TOTMAN", "TOTWOM"} + kBands;
    const QStringList bySex = {"DISCOD", "DISNME", "DISTOT", "TOTMAN", "TOTWOM"};
    const DiseaseCase cases[] = {
        // P02 hired in December, examined in March: no completed year. P04 has no
        // hire date, P07 no resident number.
        {"by disease, type 02",
         [](TIMRESVMT& r) { return r.CountByDiseaseWorkYearsAge(kFrom, kTo, "", "", "", "", "", kYear, ""); },
         byDisease,
         {"02|K02E11|diabetes|3|0|3|0|3|0|0|0|0|0|0|0|0|0|3|0|0|0|0",
          "02|K02I10|hypertension|2|1|1|0|1|0|0|0|0|0|0|0|0|0|1|0|0|1|0"}},
        {"by disease, type 01",
         [](TIMRESVMT& r) { return r.CountByDiseaseWorkYearsAge(kFrom, kTo, "1", "1", "01", "", "", kYear, ""); },
         byDisease, {"01|K01E11|diabetes|1|1|0|0|0|0|0|0|0|1|0|0|0|0|0|1|0|0|0"}},
        // P05's first-round finding gives way to his judgement's three codes; P09
        // (born 2005) has a hire date that is no date.
        {"life-transition",
         [](TIMRESVMT& r) { return r.CountByDiseaseWorkYearsAge7(kFrom, kTo, "", "", "", "", "", kYear, ""); },
         byDisease,
         {"07|K07E11|diabetes|2|1|1|0|0|0|1|0|0|0|0|1|0|0|1|0|0|0|0",
          "07|K07I10|hypertension|2|1|1|0|0|0|1|0|0|0|0|1|0|0|1|0|0|0|0",
          "07|K07J45|asthma|1|0|1|0|0|0|1|0|0|0|0|0|0|0|1|0|0|0|0"}},
        {"life-transition, judgement outside the period",
         [](TIMRESVMT& r) { return r.CountByDiseaseWorkYearsAge7(kFrom, "20250320", "", "", "", "", "", kYear, ""); },
         byDisease,
         {"07|K07E11|diabetes|1|1|0|0|0|0|0|0|0|0|0|1|0|0|0|0|0|0|0",
          "07|K07I10|hypertension|1|1|0|0|0|0|0|0|0|0|0|1|0|0|0|0|0|0|0"}},
        {"by class and name, type 01",
         [](TIMRESVMT& r) { return r.CountByDiseaseSex(kFrom, kTo, "", "", "", "", "", "", kYear, ""); }, bySex,
         {"E11|diabetes|1|1|0", "J45|asthma|2|2|0"}},
        {"by class and name, type 02",
         [](TIMRESVMT& r) { return r.CountByDiseaseSex(kFrom, kTo, "", "", "02", "", "", "", kYear, ""); }, bySex,
         {"E11|diabetes|3|0|3", "I10|hypertension|2|1|1"}},
        {"by judgement class, type 01",
         [](TIMRESVMT& r) {
             return r.CountByJudgementDiseaseWorkYearsAge(kFrom, kTo, "", "", "", "", "", "", kYear, "");
         },
         byJudgement,
         {"D1|J45|2|2|0|0|0|0|0|0|0|1|0|0|0|0|0|1|0|1|0", "D|E11|1|1|0|0|0|0|0|0|0|1|0|0|0|0|0|1|0|0|0"}},
        // P07's blank resident number gives no age: in the totals, in no age band.
        {"by judgement class, type 02",
         [](TIMRESVMT& r) {
             return r.CountByJudgementDiseaseWorkYearsAge(kFrom, kTo, "", "", "02", "", "", "", kYear, "");
         },
         byJudgement,
         {"D2|E11|2|0|2|0|2|0|0|0|0|0|0|0|0|0|2|0|0|0|0", "D2|I10|3|2|1|0|1|0|0|0|0|1|0|0|0|0|1|0|0|1|0",
          "D|E11|1|0|1|0|1|0|0|0|0|0|0|0|0|0|1|0|0|0|0"}},
        {"empty year",
         [](TIMRESVMT& r) { return r.CountByDiseaseWorkYearsAge(kFrom, kTo, "", "", "", "", "", "", ""); },
         byDisease, {}},
    };
    for (const DiseaseCase& c : cases) {
        TIMRESVMT r;
        EXPECT_EQ(c.call(r), c.rows.isEmpty() ? -1 : c.rows.size()) << c.name;
        EXPECT_EQ(rowsOf(r, c.fields), c.rows) << c.name;
        EXPECT_TRUE(r.TOTCNT.isNull()) << c.name;
    }
}

// Band bounds and the birth century, on one finding whose examinee changes.
TEST_P(DiseaseCounts, BandBoundaries)
{
    struct Bound {
        const char* resno;
        const char* hired;
        const char* band;  // the JOB and AGE bands of a man examined on 20250310
    };
    const Bound bounds[] = {
        {"9502021234567", "20240310", "JOBM02|AGEM02"},  // one completed year, aged 30
        {"9602021234567", "20240311", "JOBM01|AGEM01"},  // a day short, aged 29
        {"8602021234567", "20200310", "JOBM03|AGEM02"},  // five years, 39
        {"8502021234567", "20200311", "JOBM02|AGEM03"},  // four, 40
        {"7602021234567", "20150311", "JOBM03|AGEM03"},  // nine, 49
        {"7502021234567", "2015-03-10", "JOBM04|AGEM04"},  // ten, 50
        {"2502023234567", "20260101", "JOBM01|AGEM01"},  // hired later; born 2025
        {"2502025234567", "", "AGEM04"},                  // born 1925, no hire date
        {"9X02021234567", "2024AB01", ""},                // no digits
    };
    for (const Bound& b : bounds) {
        exec("QVSOCSD", "UPDATE IMPATBAT SET SEXTYP = 'M', RESNO = :RESNO, IPSADT = :IPSADT WHERE PATNUM = 'P02'",
             {{"RESNO", db::Value::fromText(b.resno)}, {"IPSADT", db::Value::fromText(b.hired)}});
        TIMRESVMT r;
        ASSERT_EQ(r.CountByDiseaseWorkYearsAge(kFrom, kTo, "", "", "02", "1", "C001", kYear, ""), 2) << b.resno;
        QStringList set;
        for (const QString& f : kBands)
            if (r.field(f)->at(1) != "0")
                set << f;
        EXPECT_EQ(set.join('|'), QLatin1String(b.band)) << b.resno << " " << b.hired;
        EXPECT_EQ(r.DISTOT.at(1), "1") << b.resno;
    }
}

QVS_BOTH_ENGINES(DiseaseCounts);
