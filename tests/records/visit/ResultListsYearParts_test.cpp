// The year lists read their period in parts at once on a server: the rows of a
// year's list are those of its months' lists (each read in one), joined in the
// list's order, and those of the unparted list they narrow.
#include "ResultListFixture.h"
#include "records/clinical/RIMEXRAYT.h"

#include <QDate>
#include <algorithm>
#include <functional>

class YearListParts : public ResultListTest {
protected:
    void SetUp() override
    {
        ResultListTest::SetUp();
        if (!ready())
            return;
        // Two cancer-screening visits on the 5th and the 20th of every month of 2024
        // (the names sort against the numbers within a day), each with a chest X-ray
        // row; a re-examination finding on every third, a reading on every other.
        for (int m = 1; m <= 12; ++m)
            for (const char* day : {"05", "20"})
                for (const char* patnum : {"P0001", "P0002"}) {
                    const QString date = QStringLiteral("2024%1%2").arg(m, 2, 10, QLatin1Char('0')).arg(day);
                    const QString label = date.mid(4) + u'-' + QLatin1String(patnum).right(1);
                    visit(label, {{"PATNUM", patnum}, {"EXMDAT", date}, {"ORDDAT", date}, {"EXMKND", "04"}});
                    item(label, "G2101", {{"RESLT2", "판독 " + label}});
                    if (++made_ % 3 == 0)
                        finding(label, "J1", "R1");
                    if (made_ % 2 == 0)
                        xray(label, "G2101", made_ % 4 ? "X01" : "X02");
                }
    }

    // The months of 2024, latest first or earliest first.
    static std::vector<std::pair<QString, QString>> months(bool latestFirst)
    {
        std::vector<std::pair<QString, QString>> out;
        for (int m = 1; m <= 12; ++m) {
            const QDate first(2024, m, 1);
            out.emplace_back(first.toString("yyyyMMdd"), first.addMonths(1).addDays(-1).toString("yyyyMMdd"));
        }
        if (latestFirst)
            std::reverse(out.begin(), out.end());
        return out;
    }

    // Each row of a list as its fields' values in the record's field order.
    static QStringList rowsOf(const db::Record& r, int n)
    {
        QStringList rows;
        for (int i = 0; i < n; ++i) {
            QStringList row;
            for (const db::Field* f : r.fields())
                if (f->isArray())
                    row << QString(f->name()) + u'=' + f->at(i);
            rows << row.join(u'|');
        }
        return rows;
    }

    // The rows of `list` over the year, and over each month in turn.
    template <class R>
    static std::pair<QStringList, QStringList> yearAndMonths(bool latestFirst,
                                                             const std::function<int(R&, const QString&, const QString&)>& list)
    {
        R year;
        const QStringList whole = rowsOf(year, list(year, "20240101", "20241231"));
        QStringList joined;
        for (const auto& [from, to] : months(latestFirst)) {
            R month;
            joined += rowsOf(month, list(month, from, to));
        }
        return {whole, joined};
    }

    int made_ = 0;
};

TEST_P(YearListParts, CancerJudgementListOfAYearListsItsMonthsInOrderAndTheFullListsRows)
{
    for (const QString& direction : {"D", "A"}) {
        SCOPED_TRACE(direction.toStdString());
        const auto [whole, joined] = yearAndMonths<RIMRESVMT>(direction == u"D", [&](RIMRESVMT& r, const QString& from, const QString& to) {
            return r.ListForCancerJudgement(from, to, "", "", "", "", "", "", "", "", "Y", "", "", "04", "", "ORD",
                                            direction);
        });
        ASSERT_EQ(whole.size(), 48);
        EXPECT_EQ(whole, joined);
        EXPECT_TRUE(whole.join(u' ').contains("COUNT1=1"));
        // The judgement list it narrows, read in one: the same rows in the same order.
        RIMRESVMT full;
        const int n = full.ListForJudgement("20240101", "20241231", "", "", "", "", "", "", "", "", "Y", "", "", "04", "",
                                            "ORD", direction);
        ASSERT_EQ(n, 48);
        EXPECT_EQ(labels(full, n), [&] {
            RIMRESVMT r;
            return labels(r, r.ListForCancerJudgement("20240101", "20241231", "", "", "", "", "", "", "", "", "Y", "",
                                                      "", "04", "", "ORD", direction));
        }());
    }
    // Another sort is read in one, by its own order.
    RIMRESVMT byName;
    ASSERT_EQ(byName.ListForCancerJudgement("20240101", "20241231", "", "", "", "", "", "", "", "", "Y", "", "", "04",
                                            "", "PNM", "A"),
              48);
    EXPECT_EQ(byName.PATNME.at(0), QStringLiteral("가나"));
    EXPECT_EQ(byName.PATNME.at(47), QStringLiteral("다라"));
}

TEST_P(YearListParts, XrayReadingVisitsAndReadingsOfAYearAreThoseOfItsMonths)
{
    const auto [visits, monthVisits] = yearAndMonths<RIMRESVMT>(true, [](RIMRESVMT& r, const QString& from, const QString& to) {
        return r.ListForXrayReading(from, to, "", "", "", "", "", "");
    });
    ASSERT_EQ(visits.size(), 48);
    EXPECT_EQ(visits, monthVisits);
    // The readings come in no order: the same rows.
    auto [readings, monthReadings] = yearAndMonths<RIMEXRAYT>(false, [](RIMEXRAYT& r, const QString& from, const QString& to) {
        return r.ListReadingsForPeriod(from, to, "", "G2101");
    });
    ASSERT_EQ(readings.size(), 48);
    readings.sort();
    monthReadings.sort();
    EXPECT_EQ(readings, monthReadings);
    EXPECT_TRUE(readings.join(u' ').contains("JUGCOD=X02"));
}

TEST_P(YearListParts, AYearWithoutRowsLeavesTheFieldsAsTheyWere)
{
    RIMRESVMT r;
    ASSERT_EQ(r.ListForXrayReading("20240101", "20240131", "", "", "", "", "", ""), 4);
    EXPECT_EQ(r.ListForXrayReading("20230101", "20231231", "", "", "", "", "", ""), -1);
    EXPECT_EQ(r.PATNUM.count(), 4);
    EXPECT_EQ(r.ListForCancerJudgement("20230101", "20231231", "", "", "", "", "", "", "", "", "Y", "", "", "04", "",
                                       "ORD", "D"),
              -1);
    EXPECT_EQ(r.PATNUM.count(), 4);
}

QVS_BOTH_ENGINES(YearListParts);
