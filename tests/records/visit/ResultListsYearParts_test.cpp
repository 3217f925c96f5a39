// The year lists read their period in parts at once: the rows of a
// year's list are those of its months' lists (each read in one), joined in the
// list's order, and those of the unparted list they narrow. The visit lists sorted
// by date: the same rows in the same order as the year read in one statement
// (inside a transaction, where a read is never parted), with visits tied on the
// date and on the name.
#include "ResultListFixture.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIMEXRAYT.h"
#include "records/clinical/RIMJUDG7T.h"
#include "records/clinical/RIMJUDGMT.h"

#include <QDate>
#include <algorithm>
#include <functional>

namespace {

// Each row of a list as its fields' values in the record's field order.
QStringList yearPartRows(const db::Record& r, int n)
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

}  // namespace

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

    // The rows of `list` over the year, and over each month in turn.
    template <class R>
    static std::pair<QStringList, QStringList> yearAndMonths(bool latestFirst,
                                                             const std::function<int(R&, const QString&, const QString&)>& list)
    {
        R year;
        const QStringList whole = yearPartRows(year, list(year, "20240101", "20241231"));
        QStringList joined;
        for (const auto& [from, to] : months(latestFirst)) {
            R month;
            joined += yearPartRows(month, list(month, from, to));
        }
        return {whole, joined};
    }

    int made_ = 0;
};

TEST_P(YearListParts, CancerJudgementListOfAYearListsItsMonthsInOrderAndTheFullListsRows)
{
    for (const QString& direction : QStringList{"D", "A"}) {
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

TEST_P(YearListParts, CancerEntryAndJudgementStatusListsOfAYearListTheirMonthsInOrder)
{
    for (const QString& direction : QStringList{"D", "A"}) {
        SCOPED_TRACE(direction.toStdString());
        const auto [whole, joined] = yearAndMonths<RIMRESVMT>(direction == u"D", [&](RIMRESVMT& r, const QString& from, const QString& to) {
            return r.ListForCancerEntry(from, to, "", "", "", "", "", "", "", "", "", "", "", "ORD", direction);
        });
        ASSERT_EQ(whole.size(), 48);
        EXPECT_EQ(whole, joined);
    }
    const auto [whole, joined] = yearAndMonths<RIMRESVMT>(true, [](RIMRESVMT& r, const QString& from, const QString& to) {
        return r.ListWithJudgementClass(from, to, "", "", "", "", "", "", "", "");
    });
    ASSERT_EQ(whole.size(), 48);
    EXPECT_EQ(whole, joined);
}

TEST_P(YearListParts, JudgementStatusFindingsOfAYearAreTheYearReadInOne)
{
    // A second line on every visit that has one: a visit's lines stay together in their order.
    for (const QString& label : {QStringLiteral("0305-1"), QStringLiteral("1120-2")})
        finding(label, "J0", "A");
    RIMJUDGMT year;
    const QStringList parted = yearPartRows(year, year.ListForPeriod("20240101", "20241231", ""));
    QStringList whole;
    {
        db::TransactionScope tx;
        RIMJUDGMT one;
        whole = yearPartRows(one, one.ListForPeriod("20240101", "20241231", ""));
    }
    ASSERT_EQ(parted.size(), 18);
    EXPECT_EQ(parted, whole);
    EXPECT_TRUE(parted.first().contains("PATNUM=P0001")) << parted.first().toStdString();
    EXPECT_TRUE(parted.last().contains("PATNUM=P0002")) << parted.last().toStdString();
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

namespace {

using YearRead = std::function<int(RIMRESVMT&, const QString& from, const QString& to, const QString& direction)>;

}  // namespace

class VisitListsYearParts : public ResultListTest {
protected:
    QStringList tables() const override { return ResultListTest::tables() << "IMJUDG7T"; }

    void SetUp() override
    {
        ResultListTest::SetUp();
        if (!ready())
            return;
        // P0006 bears P0001's name: within a day the two tie on the name and part by
        // the number, and P0002 (가나) comes before both.
        examinee("P0006", "8006061000006", "다라", {{"DEPTNM", "D2"}});
        // Three visits on the 5th and the 20th of every month of 2024, each with a
        // health questionnaire and a life-transition package line; the blood sugar
        // item on every other, a life-transition judgement on every third.
        int made = 0;
        for (int m = 1; m <= 12; ++m)
            for (const char* day : {"05", "20"})
                for (const char* patnum : {"P0001", "P0002", "P0006"}) {
                    const QString date = QStringLiteral("2024%1%2").arg(m, 2, 10, QLatin1Char('0')).arg(day);
                    const QString label = date.mid(4) + u'-' + QLatin1String(patnum).right(1);
                    visit(label, {{"PATNUM", patnum},
                                  {"EXMDAT", date},
                                  {"ORDDAT", date},
                                  {"STATUS", ++made % 2 ? "B" : "D"},
                                  {"EXAMYY", "2024"}});
                    questionnaire(label);
                    packageLine(label, "P" + label, "07");
                    if (made % 2 == 0)
                        item(label, "C1000");
                    if (made % 3 == 0) {
                        const Key& k = key(label);
                        putRow(IMJUDG7TRow{.PATNUM = k.PATNUM, .EXMDAT = k.EXMDAT, .EXMSBK = k.EXMSBK,
                                           .EXMTYP = k.EXMTYP, .EXMKND = k.EXMKND, .EXMSEQ = k.EXMSEQ,
                                           .ORDDAT = k.ORDDAT, .JUGDAT = "2024123" + QString::number(made % 2)});
                    }
                }
    }

    // The year's list (read in parts) against the year in one statement and
    // against its months joined, latest first for a descending list; its rows.
    static QStringList checkYear(const char* list, const QString& direction, const YearRead& read)
    {
        SCOPED_TRACE(std::string(list) + " " + direction.toStdString());
        RIMRESVMT year;
        const QStringList parted = yearPartRows(year, read(year, "20240101", "20241231", direction));
        QStringList whole;
        {
            db::TransactionScope tx;
            RIMRESVMT one;
            whole = yearPartRows(one, read(one, "20240101", "20241231", direction));
        }
        EXPECT_EQ(parted, whole);
        std::vector<int> months(12);
        for (int m = 0; m < 12; ++m)
            months[size_t(m)] = direction == u"A" ? m + 1 : 12 - m;
        QStringList joined;
        for (const int m : months) {
            const QDate first(2024, m, 1);
            RIMRESVMT month;
            joined += yearPartRows(month, read(month, first.toString("yyyyMMdd"),
                                         first.addMonths(1).addDays(-1).toString("yyyyMMdd"), direction));
        }
        EXPECT_EQ(parted, joined);
        return parted;
    }
};

TEST_P(VisitListsYearParts, YearListsByDateAreTheYearReadInOneWithTiesOnDateAndName)
{
    for (const QString& direction : QStringList{"D", "A"}) {
        const QStringList care = checkYear("care visits", direction, [](RIMRESVMT& r, const QString& from, const QString& to,
                                                                         const QString& dir) {
            return r.ListWithHealthQuestionnaire(from, to, "", "", "", "", "", "", "", "ORD", dir);
        });
        ASSERT_EQ(care.size(), 72);
        // Within a day: 가나 first, then the two 다라 by their numbers.
        const int first = direction == u"A" ? 0 : 69;
        EXPECT_TRUE(care[first].contains("PATNUM=P0002")) << care[first].toStdString();
        EXPECT_TRUE(care[first + 1].contains("PATNUM=P0001")) << care[first + 1].toStdString();
        EXPECT_TRUE(care[first + 2].contains("PATNUM=P0006")) << care[first + 2].toStdString();

        EXPECT_EQ(checkYear("life transition", direction,
                            [](RIMRESVMT& r, const QString& from, const QString& to, const QString& dir) {
                                return r.ListLifeTransition(from, to, "", "", "", "", "", "", "", "", "", "", "ORD", dir);
                            })
                      .size(),
                  72);
        const QStringList judged = checkYear("life transition judged", direction,
                                             [](RIMRESVMT& r, const QString& from, const QString& to, const QString& dir) {
                                                 return r.ListLifeTransitionJudged(from, to, "", "", "", "", "", "", "",
                                                                                   "", "ORD", dir);
                                             });
        ASSERT_EQ(judged.size(), 72);
        EXPECT_TRUE(judged.join(u' ').contains("JUGDAT=20241231"));

        for (const auto columns : {RIMRESVMT::ReceptionColumns::StatusTab, RIMRESVMT::ReceptionColumns::ClassTab})
            EXPECT_EQ(checkYear("reception", direction,
                                [columns](RIMRESVMT& r, const QString& from, const QString& to, const QString& dir) {
                                    return r.ListForReception(columns, from, to, "", "", "", "", "", "", "", "", "",
                                                              "", "ORD", dir);
                                })
                          .size(),
                      72);
    }
    // Latest first whatever the direction.
    EXPECT_EQ(checkYear("without the item", "D",
                        [](RIMRESVMT& r, const QString& from, const QString& to, const QString&) {
                            return r.ListAged40ForItem(from, to, "", "", "", "", "", "C1000", "", "ADD");
                        })
                  .size(),
              36);
    EXPECT_EQ(checkYear("with the item", "D",
                        [](RIMRESVMT& r, const QString& from, const QString& to, const QString&) {
                            return r.ListAged40ForItem(from, to, "", "", "", "", "", "C1000", "", "");
                        })
                  .size(),
              36);
}

TEST_P(VisitListsYearParts, LifeTransitionYearByNameIsTheYearReadInOneWithTiesOnNameAndEmptyNames)
{
    // P0007 without a name, P0008 with an empty one.
    examinee("P0007", "8007071000007", "", {});
    exec("QVSOCSD", "UPDATE IMPATBAT SET PATNME = NULL WHERE PATNUM = 'P0007'", {});
    examinee("P0008", "8008081000008", "", {});
    for (const char* patnum : {"P0007", "P0008"})
        for (const char* date : {"20240305", "20241120"}) {
            const QString label = QLatin1String(date).mid(4) + u'-' + QLatin1String(patnum).right(1);
            visit(label, {{"PATNUM", patnum}, {"EXMDAT", date}, {"ORDDAT", date}, {"STATUS", "B"}, {"EXAMYY", "2024"}});
            packageLine(label, "P" + label, "07");
        }
    for (const bool judged : {false, true})
        for (const QString direction : {"D", "A"}) {
            SCOPED_TRACE((judged ? "judged " : "") + direction.toStdString());
            const auto read = [&](RIMRESVMT& r) {
                return judged ? r.ListLifeTransitionJudged("20240101", "20241231", "", "", "", "", "", "", "", "", "PNM",
                                                           direction)
                              : r.ListLifeTransition("20240101", "20241231", "", "", "", "", "", "", "", "", "", "",
                                                     "PNM", direction);
            };
            RIMRESVMT year;
            const QStringList parted = yearPartRows(year, read(year));
            QStringList whole;
            {
                db::TransactionScope tx;  // one statement on this thread's connection
                RIMRESVMT one;
                whole = yearPartRows(one, read(one));
            }
            ASSERT_EQ(parted.size(), 76);
            EXPECT_EQ(parted, whole);
            // The nameless (an empty name is stored as none) first descending, last
            // ascending, by their numbers.
            const int first = direction == u"D" ? 0 : 72;
            for (int k = 0; k < 4; ++k)
                EXPECT_TRUE(parted[first + k].contains(k < 2 ? "PATNUM=P0007" : "PATNUM=P0008")) << k;
        }
}

TEST_P(VisitListsYearParts, AYearWithoutVisitsListsNoneAndLeavesTheFields)
{
    RIMRESVMT r;
    ASSERT_EQ(r.ListWithHealthQuestionnaire("20240101", "20240131", "", "", "", "", "", "", "", "ORD", "A"), 6);
    EXPECT_EQ(r.ListWithHealthQuestionnaire("20230101", "20231231", "", "", "", "", "", "", "", "ORD", "A"), -1);
    EXPECT_EQ(r.ListLifeTransition("20230101", "20231231", "", "", "", "", "", "", "", "", "", "", "ORD", "D"), -1);
    EXPECT_EQ(r.ListForReception(RIMRESVMT::ReceptionColumns::StatusTab, "20230101", "20231231", "", "", "", "", "", "",
                                 "", "", "", "", "ORD", "D"),
              -1);
    EXPECT_EQ(r.PATNUM.count(), 6);
}

QVS_BOTH_ENGINES(VisitListsYearParts);
