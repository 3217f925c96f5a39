// The examination history: the LDL rule and the hearing series as tables, and
// the screen offscreen on both engines: the stored LDL value and the chart of
// the latest round with a hearing test.
#include "app/shell/Messages.h"
#include "platform/grid/StringGrid.h"
#include "screens/reception/ExamHistory.h"
#include "screens/reception/HearingChartView.h"
#include "screens/reception/TIMD040F1.h"
#include "platform/ui/Presentation.h"
#include "support/DbFixture.h"

#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

// The expected values fit total cholesterol less HDL less a fifth of the triglyceride, to one
// decimal: 201 - 50 - 30.2 = 120.8, while 180 - 50 - 0.05 = 129.95 comes out as 130 with no
// trailing zero. A zero total or a zero triglyceride yields no value, just like empty text or
// letters.
TEST(HistoryRules, LdlValue)
{
    struct Case {
        const char *tc, *hdl, *tg;
        const char* ldl;  // nullptr: not computed
    } cases[] = {
        {"200", "50", "150", "120"}, {"201", "50", "151", "120.8"}, {"180", "50", "0.25", "130"}, {"200", "50", "0", nullptr},
        {"200", "", "150", nullptr}, {"200", "50", "abc", nullptr}, {"0", "50", "150", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tc) + "/" + c.hdl + "/" + c.tg);
        const std::optional<QString> v = hist::LdlValue(c.tc, c.hdl, c.tg);
        EXPECT_EQ(v.has_value(), c.ldl != nullptr);
        // Both sides are tested so that a mismatch is left to the check above, and neither an
        // empty optional nor a null pointer is read.
        if (v && c.ldl) {
            EXPECT_EQ(*v, QString::fromLatin1(c.ldl));
        }
    }
}

// A value's place in its row fixes its x, counted from 1. Text that is no number leaves a hole
// without shifting the rest: 20 is the fifth value and lands on x = 5. Row "4" fills series[3],
// and row "9" must not disturb the reference line in series[4].
TEST(HistoryRules, HearingSeriesLeaveGapsAndAlwaysDrawTheReference)
{
    const hist::HearingChart c = hist::HearingSeries(
        {{"1", {"10", "정상", "", "x", "20", "25", "30", "35", "40"}}, {"4", {"5"}}, {"9", {"50"}}});
    // Six of the nine values are numbers. ASSERT stops the test here if not, since the indexing
    // below needs the points to exist.
    ASSERT_EQ(c.series[0].size(), 6);
    EXPECT_EQ(c.series[0][0], QPointF(1, 10));
    EXPECT_EQ(c.series[0][1], QPointF(5, 20));
    EXPECT_EQ(c.series[3].size(), 1);
    EXPECT_TRUE(c.series[1].isEmpty());
    ASSERT_EQ(c.series[4].size(), 9);
    for (const QPointF& p : c.series[4])
        EXPECT_EQ(p.y(), 30);
}

class TIMD040F1History : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMRESVPT", "IMEXAMMT", "QVSITEMT", "IMOCODMT", "IMJUDGMT", "IMJUDGNT", "IMJUDG7T", "IMPATBAT",
                "IMCUSTMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        // The sink captures this fixture, so TearDown has to replace it before the object goes
        // away.
        qvs::setMessageSink([this](qvs::MessageKind, const QString& t) { messages << t; });
        put("IMOCODMT", {{"GRPCOD", "EPG"}, {"DTLCOD", "01"}, {"DTLNME", "혈액"}, {"USETYP", "Y"}});
    }
    void TearDown() override
    {
        qvs::setMessageSink({});
        DbTest::TearDown();
    }
    // Rounds of one checkup share EXMDAT and differ in EXMSEQ and ORDDAT.
    void round(const char* seq, const char* date)
    {
        put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", "20240110"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "01"}, {"EXMSEQ", seq}, {"ORDDAT", date}, {"STATUS", "B"}, {"EXAMYY", "2024"}});
    }
    void result(const char* seq, const char* date, int ordnum, const char* code, const char* value)
    {
        // The item master is written with round 1 only, so later rounds reuse its row. A code
        // first used in round 2 or 3 would have none.
        if (seq == QLatin1String("1"))
            put("QVSITEMT", {{"EXAMYY", "2024"}, {"EXMCOD", code}, {"EXMNME", code}, {"RSLTYP", "D"},
                             {"PRNGRP", "01"}, {"PRNSEQ", QString::number(ordnum)}, {"USETYP", "Y"}});
        put("IMEXAMMT", {{"PATNUM", "P1"}, {"EXMDAT", "20240110"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "01"}, {"EXMSEQ", seq}, {"ORDDAT", date}, {"ORDNUM", QString::number(ordnum)},
                         {"EXMCOD", code}, {"RSLTYP", "D"}, {"RESLT1", value}, {"USETYP", "Y"}, {"EXAMYY", "2024"}});
    }
    // The checkup row as the list holds it, then its click.
    void choose(TIMD040F1& w, const char* d2, const char* d3)
    {
        w.findChild<QLineEdit*>("ed_patnum")->setText("P1");
        w.findChild<QLabel*>("pn_patnme")->setText("김이력");
        auto* g = w.findChild<StringGrid*>("AdvStringGrid1");
        g->setRowCount(2);
        // Columns 11 to 13 carry the dates of the three rounds, an empty one meaning no such
        // round. Columns 20 to 22 repeat the EXMDAT, EXMSBK and EXMTYP that round() stores, and
        // must match them for the rows to be found.
        const std::pair<int, QString> cells[] = {{0, "1"},   {9, "I"},         {10, "01"},       {11, "20240110"},
                                                 {12, d2},   {13, d3},         {20, "20240110"}, {21, "1"},
                                                 {22, "A"}};
        for (const auto& [c, v] : cells)
            g->setCells(c, 1, v);
        // setCells takes the column first, setCurrentCell the row first. The row must be current
        // before the handler is called directly.
        g->setCurrentCell(1, 0);
        w.AdvStringGrid1Click();
    }
    QStringList messages;
};

TEST_P(TIMD040F1History, ARoundThreeHearingTestChartsRoundThreeOnly)
{
    round("1", "20240110");
    round("2", "20240210");
    round("3", "20240310");
    // Runs on across rounds, giving the six results the order numbers 1 to 6.
    int n = 0;
    for (const auto& [seq, date, value] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"1", "20240110", "10"}, {"2", "20240210", "20"}, {"3", "20240310", "40"}})
        for (const char* code : {"OHA00", "OHA01"})
            result(seq, date, ++n, code, code == QLatin1String("OHA01") && seq == QLatin1String("3") ? "정상" : value);
    TIMD040F1 w;
    choose(w, "20240210", "20240310");
    const hist::HearingChart& c = w.findChild<HearingChartView*>("Chart1")->chart();
    // Round 3 has 40 for OHA00 and text for OHA01, so one point remains. A second point would mean
    // that an earlier round had filled the gap.
    ASSERT_EQ(c.series[0].size(), 1);
    EXPECT_EQ(c.series[0][0], QPointF(1, 40));
    EXPECT_EQ(c.series[4].size(), 9);
}

TEST_P(TIMD040F1History, DateEditsShowYearMonthDayUnderEveryLocale)
{
    // The form gives its date edits no format: the program's filter does.
    const QLocale before;
    qvs::PresentationFilter filter;
    qApp->installEventFilter(&filter);
    for (const QLocale& l : {QLocale::c(), QLocale(QLocale::Korean, QLocale::SouthKorea)}) {
        // Set before the window is built, because new widgets start from the default locale.
        QLocale::setDefault(l);
        TIMD040F1 w;
        // Showing the window delivers the events through which an application-wide filter reaches
        // the date edits.
        w.show();
        for (const char* name : {"dtp_FromDate", "dtp_ToDate"}) {
            SCOPED_TRACE(l.name().toStdString() + " " + name);
            auto* e = w.findChild<QDateEdit*>(name);
            ASSERT_NE(e, nullptr);
            e->setDate(QDate(2026, 12, 17));
            EXPECT_EQ(e->text(), "2026-12-17");
        }
    }
    qApp->removeEventFilter(&filter);
    // The default locale is global to the process and would otherwise leak into later tests.
    QLocale::setDefault(before);
}

TEST_P(TIMD040F1History, LdlIsStoredOnlyWhenComputed)
{
    round("1", "20240110");
    result("1", "20240110", 1, "L0KC2411", "200");
    result("1", "20240110", 2, "L0VC2420", "50");
    result("1", "20240110", 3, "L0LC2443", "150");
    // The LDL row exists but is empty. The click is expected to fill it with 200 - 50 - 150 / 5 =
    // 120.
    result("1", "20240110", 4, "LOUC2430C", "");
    {
        TIMD040F1 w;
        choose(w, "", "");
    }
    EXPECT_EQ(column("QVSOCSD", "SELECT RESLT1 FROM IMEXAMMT WHERE EXMCOD = 'LOUC2430C'"), QStringList{"120"});

    // A triglyceride that is no number leaves LDL uncomputed, without an error.
    exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT1 = 'abc' WHERE EXMCOD = 'L0LC2443'");
    // Clears the 120 stored by the first click, so that a leftover value can't be taken for a new
    // one.
    exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT1 = '' WHERE EXMCOD = 'LOUC2430C'");
    TIMD040F1 w;
    choose(w, "", "");
    // COALESCE makes null and empty text compare alike, so either counts as not stored.
    EXPECT_EQ(column("QVSOCSD", "SELECT COALESCE(RESLT1, '') FROM IMEXAMMT WHERE EXMCOD = 'LOUC2430C'"),
              QStringList{QString()});
    EXPECT_TRUE(messages.isEmpty());
}

// Runs the TEST_P cases on both engines. The two HistoryRules tests need no database and stand
// outside this.
QVS_BOTH_ENGINES(TIMD040F1History);
