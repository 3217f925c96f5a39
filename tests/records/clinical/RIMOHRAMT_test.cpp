/*
 * Checks how risk bands in IMOHRAMT are looked up, numbered, listed and written. A band belongs to
 * a group and a factor and carries a number that is unique within the two, a type, a risk and up
 * to four comparison values. The look-up test covers how type, value and mode together choose
 * bands; the numbering tests cover drawing the next number, also from two workstations at once.
 * The remaining tests follow the joined list, the reach of a delete with empty arguments, and the
 * database each writer uses.
 */
#include "records/clinical/RIMOHRAMT.h"
#include <QSet>
#include "AppraisalFixture.h"
#include "platform/db/Errors.h"
#include "support/TwoWorkstations.h"

namespace {

// VALUE1 is the risk that a look-up returns. VALUE2 and VALUE3 are the bounds used by "SEL1",
// VALUE4 and VALUE5 those used by "SEL2"; in a text comparison VALUE2 alone holds the text to
// match.
IMOHRAMTRow band(const QString& grp, const QString& factor, const QString& seq, const QString& type,
                 const QString& risk, const QString& v2 = {}, const QString& v3 = {}, const QString& v4 = {},
                 const QString& v5 = {})
{
    return {.GRPCOD = grp,
            .HRACOD = factor,
            .HRASEQ = seq,
            .HRANME = "기준" + seq,
            .HRATYP = type,
            .VALUE1 = risk,
            .VALUE2 = v2,
            .VALUE3 = v3,
            .VALUE4 = v4,
            .VALUE5 = v5,
            .REMARK = ""};
}

}  // namespace

class RiskBands : public AppraisalTest {
protected:
    QStringList tables() const override { return {"IMOHRAMT", "IMOCODMT"}; }
    static void add(const IMOHRAMTRow& r) { RIMOHRAMT().Insert(r); }
    // HRASEQ sorts as a number here, so 20 comes after 9 and the last entry is the highest. The
    // default database is the one the writers use until a test sets G_DbName.
    static QStringList numbers(const QString& grp, const QString& factor, const QString& database = "QVSOCSD")
    {
        return column(database, QStringLiteral("SELECT HRASEQ FROM IMOHRAMT WHERE GRPCOD = '%1' AND HRACOD = '%2' "
                                               "ORDER BY HRASEQ")
                                    .arg(grp, factor));
    }
};

TEST_P(RiskBands, LookupMatchesBoundsModesAndStatuses)
{
    // Bands 1 and 2 touch at 25 in the first pair of bounds and at 90 in the second. Band 0 spans
    // both and has the risk 9.9, so it would show up in nearly every H04 result if number 0 were
    // not left out.
    add(band("HRA", "H04", "1", "0", "1.0", "0", "25", "80", "90"));
    add(band("HRA", "H04", "2", "0", "1.3", "25", "30", "90", "100"));
    add(band("HRA", "H04", "3", "0", "1.8", "30", "abc", "x", "110"));  // bounds that are no numbers
    add(band("HRA", "H04", "0", "0", "9.9", "0", "100", "0", "200"));   // number 0: never looked up
    add(band("HRA", "H05", "1", "1", "1.0"));
    add(band("HRA", "H05", "2", "3", "1.6"));
    add(band("HRA", "H05", "3", "0", "1.2", "5"));
    add(band("HRA", "H10", "1", "0", "2.0", "양성"));
    add(band("HRA", "H10", "2", "0", "1.1", "1.5"));
    // The same factor in another group, with a range around most of the values used; a look-up
    // that ignored the group would return 7.0.
    add(band("HRB", "H04", "1", "0", "7.0", "0", "100"));
    struct Case {
        QString factor, type, value, mode;
        QStringList risks;
    };
    // "SEL1" and "SEL2" compare as numbers with both bounds included, so "100.0" meets the bound
    // 100; "SEL3" and an empty mode compare text, so "1.50" misses "1.5". Value 30 gives only 1.3,
    // because band 3 also starts at 30 but ends at "abc". An empty value finds bands of the types
    // "1" and "3" and none of type "0", which needs a value to compare.
    const std::vector<Case> cases = {
        {"H04", "", "25", "SEL1", {"1.0", "1.3"}},  // a shared bound: both bands, by band number
        {"H04", "", "24.9", "SEL1", {"1.0"}},
        {"H04", "", "0", "SEL1", {"1.0"}},
        {"H04", "", "30", "SEL1", {"1.3"}},
        {"H04", "", "31", "SEL1", {}},   // only the band with a bound that is no number
        {"H04", "", "abc", "SEL1", {}},  // a measurement that is no number
        {"H04", "", "1,5", "SEL1", {}},
        {"H04", "", "90", "SEL2", {"1.0", "1.3"}},
        {"H04", "", "105", "SEL2", {}},
        {"H04", "", "100.0", "SEL2", {"1.3"}},
        {"H04", "0", "25", "SEL1", {"1.0", "1.3"}},
        {"H04", "1", "25", "SEL1", {}},
        {"H04", "", "", "SEL1", {}},  // no band of the factor without a value
        {"H05", "", "", "", {"1.0", "1.6"}},
        {"H05", "3", "", "SEL1", {"1.6"}},  // an empty value ignores the mode
        {"H05", "0", "", "", {}},
        {"H05", "0", "5", "", {"1.2"}},
        {"H10", "", "양성", "SEL3", {"2.0"}},
        {"H10", "", "1.5", "", {"1.1"}},
        {"H10", "", "1.50", "SEL3", {}},  // compared as text
    };
    for (const Case& c : cases) {
        RIMOHRAMT r;
        const int n = r.LookupRisk("HRA", c.factor, c.type, c.value, c.mode);
        const std::string name = (c.factor + " " + c.type + " '" + c.value + "' " + c.mode).toStdString();
        EXPECT_EQ(n, c.risks.isEmpty() ? -1 : int(c.risks.size())) << name;
        EXPECT_EQ(r.VALUE1.list(), c.risks) << name;
        // A hit fills the risk column alone, and a miss fills nothing, so callers cannot read the
        // band's number or name from this look-up.
        EXPECT_EQ(filled(r), c.risks.isEmpty() ? QStringList() : QStringList{"VALUE1"}) << name;
    }
}

TEST_P(RiskBands, NewBandsAreNumberedFromOneUnderTheTableLock)
{
    RIMOHRAMT none;
    // The maximum is one row even for a factor without bands, so the result is 1 either way and
    // only the empty HRASEQ tells that no number exists yet.
    EXPECT_EQ(none.SelectMaxSeq("HRA", "H01"), 1);
    EXPECT_EQ(none.HRASEQ.text(), "");
    add(band("HRA", "H01", "7", "0", "1.1"));
    // Number 20 in the other group must not raise the maximum of HRA, which stays at 7.
    add(band("HRB", "H01", "20", "0", "1.1"));
    RIMOHRAMT max;
    EXPECT_EQ(max.SelectMaxSeq("HRA", "H01"), 1);
    EXPECT_EQ(max.HRASEQ.text(), "7");

    RIMOHRAMT first, next;
    // InsertWithNextSeq leaves the number it drew in the object's HRASEQ, which is how the caller
    // learns it: 1 for the empty factor H02 despite the 99 passed in, and 7 + 1 = 8 for H01.
    first.InsertWithNextSeq(band("HRA", "H02", "99", "0", "1.1"));  // the row's number is ignored
    next.InsertWithNextSeq(band("HRA", "H01", "", "0", "1.2"));
    EXPECT_EQ(first.HRASEQ.text(), "1");
    EXPECT_EQ(next.HRASEQ.text(), "8");
    EXPECT_EQ(numbers("HRA", "H02"), QStringList{"1"});
    EXPECT_EQ(numbers("HRA", "H01"), (QStringList{"7", "8"}));

    G_DbName = "QVSOCS";
    RIMOHRAMT field;
    // The number is drawn in the database that is written. QVSOCSC has no H01 band, so this one
    // gets 1 although QVSOCSD already holds 7 and 8.
    field.InsertWithNextSeq(band("HRA", "H01", "", "0", "1.3"), "DN");
    EXPECT_EQ(field.HRASEQ.text(), "1");
    EXPECT_EQ(numbers("HRA", "H01", "QVSOCSC"), QStringList{"1"});
}

TEST_P(RiskBands, TwoWorkstationsNeverDrawTheSameBandNumber)
{
    add(band("HRA", "H03", "4", "0", "1.0"));
    const QStringList errors = fromTwoWorkstations(
        8, [](int w) { RIMOHRAMT().InsertWithNextSeq(band("HRA", "H03", "", "0", QString::number(w))); });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    const QStringList drawn = numbers("HRA", "H03");
    // One band from the setup and 2 x 8 inserted ones make 17. Seventeen different numbers
    // starting at 4 and ending at 20 leave no gap, so no draw was lost or repeated.
    ASSERT_EQ(drawn.size(), 17);
    EXPECT_EQ(QSet<QString>(drawn.begin(), drawn.end()).size(), 17);
    EXPECT_EQ(drawn.last(), "20");
}

TEST_P(RiskBands, ListJoinsTheFactorNameAndOrders)
{
    // Factor names come from the code group "HRZ" whatever the band's own group is. H09 exists
    // only under "HRY", so its band finds no name and drops out of the list.
    put("IMOCODMT", {{"GRPCOD", "HRZ"}, {"DTLCOD", "H01"}, {"DTLNME", "콜레스테롤"}});
    put("IMOCODMT", {{"GRPCOD", "HRZ"}, {"DTLCOD", "H02"}, {"DTLNME", "혈압"}});
    put("IMOCODMT", {{"GRPCOD", "HRY"}, {"DTLCOD", "H09"}, {"DTLNME", "다른 묶음"}});
    RIMOHRAMT().Insert({.GRPCOD = "HRA", .HRACOD = "H02", .HRASEQ = "2", .HRANME = "가", .VALUE1 = "1.5"});
    RIMOHRAMT().Insert({.GRPCOD = "HRA", .HRACOD = "H02", .HRASEQ = "1", .HRANME = "나", .VALUE1 = "1.2"});
    RIMOHRAMT().Insert({.GRPCOD = "HRA", .HRACOD = "H01", .HRASEQ = "0", .HRANME = "다", .VALUE1 = "1.0"});
    RIMOHRAMT().Insert({.GRPCOD = "HRA", .HRACOD = "H09", .HRASEQ = "1", .HRANME = "가"});  // no "HRZ" code
    RIMOHRAMT().Insert({.GRPCOD = "HRB", .HRACOD = "H01", .HRASEQ = "1", .HRANME = "가"});
    struct Case {
        QString grp, factor, sort;
        QStringList rows;  // group factor number
    };
    // Number 0 is listed here although LookupRisk passes over it. "NME" sorts by the band's HRANME
    // (가, 나, 다), not by the joined factor name.
    const std::vector<Case> cases = {
        {"HRA", "", "", {"HRA H01 0", "HRA H02 1", "HRA H02 2"}},
        {"HRA", "", "NME", {"HRA H02 2", "HRA H02 1", "HRA H01 0"}},
        {"", "", "", {"HRA H01 0", "HRA H02 1", "HRA H02 2", "HRB H01 1"}},
        {"", "H01", "", {"HRA H01 0", "HRB H01 1"}},
        {"HRC", "", "", {}},
    };
    for (const Case& c : cases) {
        RIMOHRAMT r;
        const int n = r.SelectList(c.grp, c.factor, c.sort);
        QStringList rows;
        // Counting the column instead of using n keeps the loop right when the list returns -1.
        for (int i = 0; i < r.GRPCOD.count(); ++i)
            rows << r.GRPCOD[i] + " " + r.HRACOD[i] + " " + r.HRASEQ[i];
        EXPECT_EQ(n, c.rows.isEmpty() ? -1 : int(c.rows.size()));
        EXPECT_EQ(rows, c.rows) << (c.grp + "/" + c.factor + "/" + c.sort).toStdString();
    }
    RIMOHRAMT r;
    ASSERT_EQ(r.SelectList("HRA", "H02", ""), 2);
    EXPECT_EQ(r.row(0),
              (IMOHRAMTRow{.GRPCOD = "HRA", .HRACOD = "H02", .HRASEQ = "1", .HRANME = "나", .VALUE1 = "1.2"}));
    // The factor name is repeated for each band, so both H02 rows carry 혈압.
    EXPECT_EQ(r.DTLNME.list(), (QStringList{"혈압", "혈압"}));
}

TEST_P(RiskBands, UpdateAndDeleteByGroupFactorAndNumber)
{
    // Two groups, two factors and two numbers give 8 bands, so a delete that reaches too far shows
    // in the counts below.
    for (const char* grp : {"HRA", "HRB"})
        for (const char* factor : {"H01", "H02"})
            for (const char* seq : {"1", "2"})
                add(band(grp, factor, seq, "0", "1.0", "1", "2"));
    RIMOHRAMT().Update(band("HRA", "H01", "2", "1", "1.7", "3", "4", "5", "6"));
    const auto updated = select("QVSOCSD",
                                "SELECT HRATYP, VALUE1, VALUE2, VALUE5, EDITID FROM IMOHRAMT WHERE GRPCOD = 'HRA' AND "
                                "HRACOD = 'H01' AND HRASEQ = 2");
    EXPECT_EQ(updated.at(1, 0), "1.7");
    EXPECT_EQ(updated.at(3, 0), "6");
    EXPECT_EQ(updated.at(4, 0), "TESTER");

    // A number that cannot be converted is refused with an exception and the 8 bands stay. Insert
    // refuses an empty number too, whereas Delete takes it as leave to remove the whole factor.
    EXPECT_THROW(RIMOHRAMT().Delete("HRA", "H01", "x"), db::ConversionError);
    EXPECT_THROW(RIMOHRAMT().Insert(band("HRA", "H09", "", "0", "1.0")), db::ConversionError);
    EXPECT_THROW(RIMOHRAMT().Update(band("HRA", "H01", "two", "0", "1.0")), db::ConversionError);
    EXPECT_EQ(count("QVSOCSD", "IMOHRAMT"), 8);

    // Each call names less and removes more: one band, then the two of HRA H02, then the four of
    // HRB, so 8 - 1 - 2 - 4 = 1 is left.
    RIMOHRAMT().Delete("HRA", "H01", "2");
    EXPECT_EQ(numbers("HRA", "H01"), QStringList{"1"});
    RIMOHRAMT().Delete("HRA", "H02", "");
    EXPECT_TRUE(numbers("HRA", "H02").isEmpty());
    RIMOHRAMT().Delete("HRB", "", "");
    EXPECT_EQ(count("QVSOCSD", "IMOHRAMT"), 1);
    RIMOHRAMT().Delete("", "", "");  // no group given: nothing goes
    EXPECT_EQ(count("QVSOCSD", "IMOHRAMT"), 1);
}

TEST_P(RiskBands, WritersSendDNToTheSecondDatabase)
{
    G_DbName = "QVSOCS";
    // The same key goes to both databases, so the delete with "DN" below can show that it empties
    // QVSOCSC and leaves the row in QVSOCS.
    RIMOHRAMT().Insert(band("HRA", "H01", "1", "0", "1.0"), "DN");
    RIMOHRAMT().Insert(band("HRA", "H01", "1", "0", "1.0"), "DO");  // not honoured: the current database
    EXPECT_EQ(count("QVSOCSC", "IMOHRAMT"), 1);
    EXPECT_EQ(count("QVSOCS", "IMOHRAMT"), 1);
    RIMOHRAMT().Delete("HRA", "", "", "DN");
    EXPECT_EQ(count("QVSOCSC", "IMOHRAMT"), 0);
    EXPECT_EQ(count("QVSOCS", "IMOHRAMT"), 1);
}

QVS_BOTH_ENGINES(RiskBands);
