// The finding rows of the cancer screenings as the entry screens write them, their
// lists and removals, the lesion queries with each organ's flag string, and the
// liver's detail writers.
#include "CancerFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "support/RecordingSession.h"

namespace {

// One finding row: examination, finding, site, date and site name.
struct FindingSite {
    const char *ordtyp, *jugcod, *lescod;
    QString candat;
    const char* lesnme;
};

template <class F>
void addFindings(std::initializer_list<FindingSite> rows)
{
    for (const FindingSite& s : rows)
        EXPECT_EQ(F().Insert({CANCER_VISIT}, s.ordtyp, s.jugcod, s.lescod, s.candat,
                             QStringLiteral("소견 %1").arg(s.jugcod), s.lesnme),
                  0);
}

// "CANDAT|JUGCOD|flags|LESNME" of each flag row, sorted (the query has no order); "-1" for none.
template <class L>
QStringList flagRows(const QString& ordtyp, const QString& jugcod)
{
    L r;
    const int n = r.SelectLesionFlags({CANCER_VISIT}, ordtyp, jugcod);
    if (n < 0)
        return {"-1"};
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QStringList{r.CANDAT[i], r.JUGCOD[i], r.LESCOD[i], r.LESNME[i]}.join("|");
    out.sort();
    return out;
}

// "CANDAT LESCOD LESNME" of ListLesions; "-1" for none.
template <class F>
QStringList lesionRows(const QString& ordtyp)
{
    F r;
    const int n = r.ListLesions({CANCER_VISIT}, ordtyp);
    if (n < 0)
        return {"-1"};
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QStringList{r.CANDAT[i], r.LESCOD[i], r.LESNME[i]}.join(" ");
    return out;
}

}  // namespace

class CancerFindings : public CancerTest {};

TEST_P(CancerFindings, StomachFindingsAreWrittenListedAndRemovedAsTheScreensDo)
{
    addFindings<RIMCANGNT>({
        {"1", "C01", "NOR", kCancerDay, ""},      // the normal finding takes no site
        {"1", "C02", "C02", kCancerDay, "위체부"},  // a finding with two sites
        {"1", "C02", "C08", kCancerDay, "후벽"},
        {"2", "C04", "ETC", kCancerLater, ""},  // an endoscopy finding saved without site
        {"2", "C02", "C03", kCancerLater, "위전정부"},
    });
    RIMCANGNT r;
    ASSERT_EQ(r.SelectByKey({CANCER_VISIT}, "1", "C02", "C08"), 1);
    EXPECT_EQ(r.row(), (IMCANGNTRow{.PATNUM = "C0001",
                                    .EXMDAT = kCancerDay,
                                    .EXMSBK = "1",
                                    .EXMTYP = "1",
                                    .EXMKND = "41",
                                    .EXMSEQ = "1",
                                    .ORDDAT = kCancerDay,
                                    .ORDTYP = "1",
                                    .JUGCOD = "C02",
                                    .LESCOD = "C08",
                                    .CANDAT = kCancerDay,
                                    .JUGNME = "소견 C02",
                                    .LESNME = "후벽"}));
    EXPECT_EQ(r.SelectByKey({CANCER_VISIT}, "2", "C02", "C08"), -1);
    EXPECT_EQ(r.LESNME.text(), "후벽");

    RIMCANGNT all;
    ASSERT_EQ(all.ListFindings({CANCER_VISIT}, ""), 4);
    EXPECT_EQ(all.CANDAT.list(), QStringList({kCancerDay, kCancerDay, kCancerLater, kCancerLater}));
    EXPECT_EQ(all.JUGCOD.list(), QStringList({"C01", "C02", "C02", "C04"}));
    RIMCANGNT series;
    ASSERT_EQ(series.ListFindings({CANCER_VISIT}, "1"), 2);
    EXPECT_EQ(series.JUGNME.list(), QStringList({"소견 C01", "소견 C02"}));

    EXPECT_EQ(lesionRows<RIMCANGNT>("1"),
              QStringList({kCancerDay + " C02 위체부", kCancerDay + " C08 후벽", kCancerDay + " NOR "}));
    EXPECT_EQ(lesionRows<RIMCANGNT>(""), QStringList{"-1"});  // the examination is always compared

    RIMCANGOT o;
    ASSERT_EQ(o.ListLesionsOfFinding({CANCER_VISIT}, "2", ""), 2);
    EXPECT_EQ(o.JUGCOD.list(), QStringList({"C02", "C04"}));
    EXPECT_EQ(o.LESCOD.list(), QStringList({"C03", "ETC"}));
    EXPECT_EQ(o.JUGNME.list(), QStringList({"소견 C02", "소견 C04"}));
    ASSERT_EQ(o.ListLesionsOfFinding({CANCER_VISIT}, "1", "C02"), 2);
    EXPECT_EQ(o.LESNME.list(), QStringList({"위체부", "후벽"}));

    // A second insert of one finding site fails and leaves one row.
    EXPECT_THROW(RIMCANGNT().Insert({CANCER_VISIT}, "1", "C02", "C08", kCancerDay, "x", "후벽"), db::DbError);
    EXPECT_THROW(RIMCANGNT().Insert({CANCER_VISIT}, "1", "C02", "C0009", kCancerDay, "x", ""), db::WidthError);
    EXPECT_EQ(count("QVSOCSD", "IMCANGNT"), 5);

    // One site, one whole finding, every finding of an examination, everything.
    EXPECT_EQ(RIMCANGNT().Delete({CANCER_VISIT}, "1", "C02", "C08"), 0);
    EXPECT_EQ(lesionRows<RIMCANGNT>("1"), QStringList({kCancerDay + " C02 위체부", kCancerDay + " NOR "}));
    EXPECT_EQ(RIMCANGNT().Delete({CANCER_VISIT}, "1", "C02", ""), 0);
    EXPECT_EQ(count("QVSOCSD", "IMCANGNT"), 3);
    EXPECT_EQ(RIMCANGNT().Delete({CANCER_VISIT}, "2", "", ""), 0);
    EXPECT_EQ(column("QVSOCSD", "SELECT JUGCOD FROM IMCANGNT"), QStringList{"C01"});
    EXPECT_EQ(RIMCANGNT().Delete({"C0001", kCancerDay, "1", "1", "41", "2", kCancerDay}, "", "", ""), 0);
    EXPECT_EQ(count("QVSOCSD", "IMCANGNT"), 1);
    EXPECT_EQ(RIMCANGNT().Delete({CANCER_VISIT}, "", "", ""), 0);
    EXPECT_EQ(count("QVSOCSD", "IMCANGNT"), 0);
}

TEST_P(CancerFindings, ClaimedStomachFindingsNeedAFlaggedMainRow)
{
    addFindings<RIMCANGNT>({
        {"1", "C02", "C02", kCancerDay, "위체부"},
        {"1", "C02", "C05", kCancerDay, "소만"},
        {"2", "C03", "ETC", kCancerDay, ""},
    });
    // Findings of another visit's row key never count.
    EXPECT_EQ(RIMCANGNT().Insert({"C0001", kCancerDay, "1", "1", "41", "2", kCancerDay}, "1", "C09", "ETC", kCancerDay,
                                 "x", ""),
              0);
    EXPECT_EQ(RIMCANGNT().ListClaimedFindings({CANCER_VISIT}, ""), -1);  // no main row
    auto main = filledRow<RIMCANGMT>(1, "N");
    RIMCANGMT().Insert(main);
    EXPECT_EQ(RIMCANGNT().ListClaimedFindings({CANCER_VISIT}, ""), -1);  // not flagged
    main.REQTYP = "Y";
    RIMCANGMT().Update(main);
    RIMCANGNT r;
    ASSERT_EQ(r.ListClaimedFindings({CANCER_VISIT}, ""), 2);
    EXPECT_EQ(r.JUGCOD.list(), QStringList({"C02", "C03"}));
    ASSERT_EQ(r.ListClaimedFindings({CANCER_VISIT}, "2"), 1);
    EXPECT_EQ(r.JUGCOD.list(), QStringList{"C03"});
    EXPECT_EQ(r.JUGNME.list(), QStringList{"소견 C03"});
}

TEST_P(CancerFindings, BreastFindingsOfBothBreastsAndTheirLesionLists)
{
    // "C01" is one "NOR" row per breast; another finding a row per ticked position.
    addFindings<RIMCANMNT>({
        {"1", "C01", "NOR", kCancerDay, ""},
        {"2", "C01", "NOR", kCancerDay, ""},
        {"1", "C03", "C01", kCancerDay, "①상외측"},
        {"1", "C03", "C05", kCancerDay, "⑤유두하부"},
        {"1", "C03", "C99", kCancerDay, "겨드랑이 아래"},
        {"2", "C04", "C05", kCancerDay, "⑤유두하부"},
    });
    // Without a breast, the positions of both, each once.
    EXPECT_EQ(lesionRows<RIMCANMNT>(""),
              QStringList({kCancerDay + " C01 ①상외측", kCancerDay + " C05 ⑤유두하부",
                           kCancerDay + " C99 겨드랑이 아래", kCancerDay + " NOR "}));
    EXPECT_EQ(lesionRows<RIMCANMNT>("2"), QStringList({kCancerDay + " C05 ⑤유두하부", kCancerDay + " NOR "}));

    // Removing a finding takes it from both breasts and leaves the others.
    EXPECT_EQ(RIMCANMNT().Delete({CANCER_VISIT}, "", "C01", ""), 0);
    EXPECT_EQ(column("QVSOCSD", "SELECT DISTINCT JUGCOD FROM IMCANMNT ORDER BY JUGCOD"), QStringList({"C03", "C04"}));
}

TEST_P(CancerFindings, EachOrgansFlagStringFollowsItsSiteList)
{
    addFindings<RIMCANGNT>({
        {"1", "C01", "NOR", kCancerDay, ""},
        {"1", "C02", "C02", kCancerDay, "위체부"},
        {"1", "C02", "C05", kCancerDay, "소만"},
        {"1", "C02", "C08", kCancerLater, "후벽"},
        {"2", "C02", "C01", kCancerDay, "위저부"},
        {"1", "C03", "ETC", kCancerDay, ""},
    });
    addFindings<RIMCANMNT>({
        {"1", "C03", "C01", kCancerDay, "①상외측"},
        {"1", "C03", "C05", kCancerDay, "⑤유두하부"},
        {"1", "C03", "C99", kCancerDay, "겨드랑이 아래"},
        {"2", "C01", "NOR", kCancerDay, ""},
        {"2", "C04", "C06", kCancerDay, "⑥액와부"},
    });
    addFindings<RIMCANCNT>({
        {"1", "C02", "C01", kCancerDay, "회장 말단부"},
        {"1", "C02", "C10", kCancerDay, "항문"},
        {"1", "C02", "C05", kCancerLater, "횡행 결장"},
        {"2", "C02", "C03", kCancerDay, "상행 결장"},
        {"1", "C04", "ETC", kCancerDay, ""},
    });
    addFindings<RIMCANHNT>({
        {"1", "C06", "C02", kCancerDay, "Ⅱ"},
        {"1", "C06", "C05", kCancerDay, "Ⅴ"},
        {"1", "C01", "NOR", kCancerDay, ""},
        {"1", "C05", "C03", kCancerLater, "Ⅲ"},
    });
    const QString d = kCancerDay, l = kCancerLater;
    const struct {
        const char* name;
        QStringList rows;
        QStringList expected;
    } cases[] = {
        {"stomach, two dates", flagRows<RIMCANGOT>("1", "C02"), {d + "|C02|01001000|", l + "|C02|00000001|"}},
        {"stomach, normal", flagRows<RIMCANGOT>("1", "C01"), {d + "|C01|00000000|"}},
        {"stomach, no site", flagRows<RIMCANGOT>("1", "C03"), {d + "|C03|00000000|"}},
        {"stomach, the endoscopy", flagRows<RIMCANGOT>("2", "C02"), {d + "|C02|10000000|"}},
        {"stomach, no such finding", flagRows<RIMCANGOT>("1", "C09"), {"-1"}},
        {"stomach, finding required", flagRows<RIMCANGOT>("1", ""), {"-1"}},
        {"breast with typed position", flagRows<RIMCANMOT>("1", "C03"), {d + "|C03|1000101|겨드랑이 아래"}},
        {"breast, normal", flagRows<RIMCANMOT>("2", "C01"), {d + "|C01|0000000|"}},
        {"breast, axilla", flagRows<RIMCANMOT>("2", "C04"), {d + "|C04|0000010|"}},
        {"breast, the other breast", flagRows<RIMCANMOT>("2", "C03"), {"-1"}},
        {"colorectal, first and tenth", flagRows<RIMCANCOT>("1", "C02"),
         {d + "|C02|1000000001|", l + "|C02|0000100000|"}},
        {"colorectal, the colonoscopy", flagRows<RIMCANCOT>("2", "C02"), {d + "|C02|0010000000|"}},
        {"colorectal, no site", flagRows<RIMCANCOT>("1", "C04"), {d + "|C04|0000000000|"}},
        {"liver, every finding of a date", flagRows<RIMCANHOT>("1", ""), {d + "||01001000|", l + "||00100000|"}},
        {"liver, normal", flagRows<RIMCANHOT>("1", "C01"), {d + "||00000000|"}},
        {"liver, suspected cancer", flagRows<RIMCANHOT>("1", "C06"), {d + "||01001000|"}},
        {"liver, another examination", flagRows<RIMCANHOT>("2", ""), {"-1"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.rows, c.expected) << c.name;

    // The liver's flags leave the finding field as an earlier read filled it.
    RIMCANHOT h;
    ASSERT_EQ(h.ListLesionsOfFinding({CANCER_VISIT}, "1", "C06"), 2);
    ASSERT_EQ(h.SelectLesionFlags({CANCER_VISIT}, "1", "C06"), 1);
    EXPECT_EQ(h.JUGCOD.list(), QStringList({"C06", "C06"}));
    EXPECT_EQ(h.LESCOD.list(), QStringList{"01001000"});

    // Lesion lists: the examination always for stomach and liver, where given for
    // breast and colorectal.
    EXPECT_EQ(lesionRows<RIMCANHNT>(""), QStringList{"-1"});
    EXPECT_EQ(lesionRows<RIMCANHNT>("1"), QStringList({d + " C02 Ⅱ", d + " C05 Ⅴ", d + " NOR ", l + " C03 Ⅲ"}));
    EXPECT_EQ(lesionRows<RIMCANCNT>("").size(), 5);
    EXPECT_EQ(lesionRows<RIMCANCNT>("2"), QStringList{d + " C03 상행 결장"});
}

TEST_P(CancerFindings, LiverDetailWritersSetOnlyTheirColumns)
{
    const auto row = filledRow<RIMCANHMT>(1);
    RIMCANHMT().Insert(row);
    exec("QVSOCSD", "UPDATE IMCANHMT SET EDTDAT = '20240101 090000', EDITID = 'OLD', EDITIP = '192.0.2.1'");
    G_UserId = "LATER";
    EXPECT_EQ(RIMCANHMT().UpdateHccSecond({CANCER_VISIT}, "0", "NNNNNNNN", "0"), 0);
    EXPECT_EQ(RIMCANHMT().UpdateHccThird({CANCER_VISIT}, "NNNNN", ""), 0);
    EXPECT_EQ(RIMCANHMT().UpdateHccType({CANCER_VISIT}, "NNN"), 0);
    auto expected = row;
    expected.HCCTP2 = "0";
    expected.HCCT21 = "NNNNNNNN";
    expected.HCCT22 = "0";
    expected.HCCTP3 = "NNNNN";
    expected.HCCTX3 = "";
    expected.HCCTYP = "NNN";
    RIMCANHMT r;
    ASSERT_EQ(r.SelectByKey({CANCER_VISIT}), 1);
    EXPECT_EQ(r.row(), expected);
    EXPECT_EQ(column("QVSOCSD", "SELECT EDTDAT || EDITID || EDITIP FROM IMCANHMT"),
              QStringList{"20240101 090000OLD192.0.2.1"});

    // No place: the field database is out of their reach; a missing row is no error.
    G_DbName = "QVSOCS";
    EXPECT_EQ(RIMCANHMT().UpdateHccType({"C0001", kCancerDay, "1", "1", "41", "2", kCancerDay}, "YNN"), 0);
    EXPECT_EQ(count("QVSOCSD", "IMCANHMT"), 1);
    EXPECT_THROW(RIMCANHMT().UpdateHccSecond({CANCER_VISIT}, "1", "NNNNNNNNN", "1"), db::WidthError);
    EXPECT_EQ(column("QVSOCSD", "SELECT HCCTP2 FROM IMCANHMT"), QStringList{"0"});
}

QVS_BOTH_ENGINES(CancerFindings);

// The flag string is one statement on every engine, its maxima joined by the
// engine's concatenation.
TEST(CancerFlagStatements, OneStatementJoinedByTheEnginesConcatenation)
{
    for (const auto& [engine, joiner] : {std::pair{db::Engine::Oracle, " || "}, std::pair{db::Engine::TSql, " + "}}) {
        const auto log = recordStatements(engine);
        resetTestSettings();
        RIMCANMOT().SelectLesionFlags({CANCER_VISIT}, "1", "C03");
        ASSERT_EQ(log->statements.size(), 1u);
        const QString sql = log->last().sql;
        EXPECT_EQ(sql.count("MAX(CASE WHEN LESCOD = 'C0"), 6) << sql.toStdString();
        EXPECT_EQ(sql.count(joiner), 6) << sql.toStdString();
        EXPECT_TRUE(sql.contains("THEN LESNME END) LESNME")) << sql.toStdString();
        EXPECT_TRUE(sql.contains("GROUP BY CANDAT, JUGCOD")) << sql.toStdString();
        RIMCANHOT().SelectLesionFlags({CANCER_VISIT}, "1", "");
        EXPECT_TRUE(log->last().sql.contains("GROUP BY CANDAT\n") || log->last().sql.endsWith("GROUP BY CANDAT"));
        EXPECT_FALSE(log->last().sql.contains("JUGCOD")) << log->last().sql.toStdString();
    }
}
