// Closing and reopening the charge rows, the exchange copy, and one scripted day of
// a visit's money from reception to its cancellation.
#include <functional>
#include "ChargeFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "records/exam/RIMMAGAOT.h"

namespace {

using Row = IMMAGAMTRow;

const QString kOpen = "//old-ip";
const QString kClosedBefore = "20250301/OLD/old-ip";
// A closing writes its own stamp only: the workstation that took the money stays.
const QString kClosed = "20250310/CLOSER/old-ip";
const QString kReopened = "//old-ip";

}  // namespace

class ChargeClosing : public ChargeTest {
protected:
    // A: the visit day, open; B: the visit day, closed before; C: the visit's next
    // day, closed before; D and E: another visit of the day at workplace "H0002",
    // closed before and open; F: another form of the day, open. Each row's REMARK
    // is its letter.
    void SetUp() override
    {
        ChargeTest::SetUp();
        if (!ready())
            return;
        auto row = [](const char* tag, ColumnTexts given, bool isClosed) {
            Row r = charge({{"REMARK", tag}});
            setColumns(r, given);
            if (isClosed)
                setColumns(r, {{"MAGDAT", "20250301"}, {"MAGAID", "OLD"}});
            put(r);
        };
        row("A", {{"ORDNUM", "1"}}, false);
        row("B", {{"ORDNUM", "2"}}, true);
        row("C", {{"ORDNUM", "1"}, {"ORDDAT", "20250311"}}, true);
        row("D", {{"ORDNUM", "1"}, {"EXMSEQ", "2"}, {"CUSTCD", "H0002"}}, true);
        row("E", {{"ORDNUM", "2"}, {"EXMSEQ", "2"}, {"CUSTCD", "H0002"}}, false);
        row("F", {{"ORDNUM", "1"}, {"EXMTYP", "2"}}, false);
        exec("QVSOCSD", "UPDATE IMMAGAMT SET EDITIP = 'old-ip'");
    }
    // "A=MAGDAT/MAGAID/EDITIP" for each row, by letter.
    static QStringList stamps()
    {
        return col(
            "SELECT REMARK || '=' || COALESCE(MAGDAT, '') || '/' || COALESCE(MAGAID, '') || '/' || "
            "COALESCE(EDITIP, '') FROM IMMAGAMT ORDER BY REMARK");
    }
    // The stamps of the fixture with the rows of the tags changed to `to`.
    static QStringList expect(const std::vector<const char*>& tags = {}, const QString& to = {})
    {
        QStringList out;
        const std::pair<const char*, QString> before[] = {
            {"A", kOpen}, {"B", kClosedBefore}, {"C", kClosedBefore}, {"D", kClosedBefore}, {"E", kOpen}, {"F", kOpen}};
        for (const auto& [tag, value] : before) {
            bool changed = false;
            for (const char* t : tags)
                changed = changed || qstrcmp(t, tag) == 0;
            out << QString::fromLatin1(tag) + "=" + (changed ? to : value);
        }
        return out;
    }
};

// Closing stamps only the rows still open, reopening empties only the closed
// ones, each within its visit day or workplace day; any other state is refused.
TEST_P(ChargeClosing, ClosingAndReopeningChangeOnlyTheRowsOfTheirState)
{
    using Writer = std::function<void(const QString& magdat, const QString& magaid, const QString& state)>;
    struct Case {
        const char* name;
        Writer write;
        std::vector<const char*> closes, reopens;
    };
    const std::vector<Case> cases = {
        {"visit day",
         [](const QString& d, const QString& u, const QString& s) { RIMMAGAMT().UpdateClosing({CHARGE_DAY}, d, u, s); },
         {"A"},
         {"B"}},
        {"copy's visit day",
         [](const QString& d, const QString& u, const QString& s) { RIMMAGAOT().UpdateClosing({CHARGE_DAY}, d, u, s); },
         {"A"},
         {"B"}},
        {"workplace day",
         [](const QString& d, const QString& u, const QString& s) {
             RIMMAGAOT().UpdateClosingByCompany("1", "01", kChargeDay, "H0001", d, u, s);
         },
         {"A"},
         {"B"}},
        {"every workplace's day",
         [](const QString& d, const QString& u, const QString& s) {
             RIMMAGAOT().UpdateClosingByCompany("1", "01", kChargeDay, "", d, u, s);
         },
         {"A", "E"},
         {"B", "D"}},
    };
    for (const Case& c : cases) {
        const QStringList before = stamps();
        ASSERT_EQ(before, expect()) << c.name;
        for (const QString& state : QStringList{"", "X", "i"}) {
            try {
                c.write("20250310", "CLOSER", state);
                ADD_FAILURE() << c.name << " accepted state '" << state.toStdString() << "'";
            } catch (const db::DbError& e) {
                EXPECT_TRUE(e.message().contains("closing state")) << e.message().toStdString();
            }
            EXPECT_EQ(stamps(), before) << c.name;
        }

        c.write("20250310", "CLOSER", "I");
        const QStringList closedOnes = expect(c.closes, kClosed);
        EXPECT_EQ(stamps(), closedOnes) << c.name;
        // Closing again changes nothing.
        c.write("20250312", "OTHER", "I");
        EXPECT_EQ(stamps(), closedOnes) << c.name;

        // Reopening, as the closing cancel passes it: empty stamps and "D".
        exec("QVSOCSD", "UPDATE IMMAGAMT SET MAGDAT = NULL, MAGAID = NULL, EDITIP = 'old-ip' WHERE MAGAID = 'CLOSER'");
        c.write("", "", "D");
        EXPECT_EQ(stamps(), expect(c.reopens, kReopened)) << c.name;
        // Reopened rows test as open again.
        EXPECT_EQ(RIMMAGAMT().ListVisitRowsByClosing({CHARGE_DAY}, "I"), 2) << c.name;
        for (const char* tag : c.reopens)
            exec("QVSOCSD", "UPDATE IMMAGAMT SET MAGDAT = '20250301', MAGAID = 'OLD' WHERE REMARK = :T",
                 {{"T", db::Value::fromText(QString::fromLatin1(tag))}});
    }
}

TEST_P(ChargeClosing, ClosingListsReadTheRowsOfTheirState)
{
    struct Case {
        QString state;
        QStringList visitDay, workplaceDay, everyWorkplace;
    };
    const std::vector<Case> cases = {
        {"I", {"A"}, {"A"}, {"A", "E"}},
        {"D", {"B"}, {"B"}, {"B", "D"}},
        {"", {"A", "B"}, {"A", "B"}, {"A", "B", "D", "E"}},
        {"X", {"A", "B"}, {"A", "B"}, {"A", "B", "D", "E"}},
    };
    auto sorted = [](QStringList l) {
        l.sort();
        return l;
    };
    for (const Case& c : cases) {
        const std::string s = c.state.toStdString();
        RIMMAGAMT m;
        m.ListVisitRowsByClosing({CHARGE_DAY}, c.state);
        EXPECT_EQ(sorted(m.REMARK.list()), c.visitDay) << s;
        RIMMAGAOT o;
        o.ListVisitRowsByClosing({CHARGE_DAY}, c.state);
        EXPECT_EQ(sorted(o.REMARK.list()), c.visitDay) << s;
        RIMMAGAOT w;
        w.ListDayRowsByClosing("1", "01", kChargeDay, "H0001", c.state);
        EXPECT_EQ(sorted(w.REMARK.list()), c.workplaceDay) << s;
        RIMMAGAOT all;
        all.ListDayRowsByClosing("1", "01", kChargeDay, "", c.state);
        EXPECT_EQ(sorted(all.REMARK.list()), c.everyWorkplace) << s;
    }

    // The journal's list reads every column but IADAMT; the copy's closing lists
    // leave out the card approval.
    exec("QVSOCSD", "UPDATE IMMAGAMT SET CARDNO = '9410', ANSCOD = '0000', IADAMT = 7 WHERE REMARK = 'A'");
    RIMMAGAMT m;
    ASSERT_EQ(m.ListVisitRowsByClosing({CHARGE_DAY}, "I"), 1);
    EXPECT_EQ(m.CARDNO.list(), QStringList{"9410"});
    EXPECT_EQ(m.RCPTYP.list(), QStringList{"N"});
    EXPECT_TRUE(m.IADAMT.isNull());
    RIMMAGAOT o;
    ASSERT_EQ(o.ListDayRowsByClosing("1", "01", kChargeDay, "H0001", "I"), 1);
    EXPECT_EQ(o.MAGAID.list(), QStringList{""});
    EXPECT_EQ(o.RCPTYP.list(), QStringList{"N"});
    EXPECT_TRUE(o.CARDNO.isNull());
    EXPECT_TRUE(o.ANSCOD.isNull());
    EXPECT_TRUE(o.IADAMT.isNull());
    // Nothing of another form, kind or day, and nothing without them.
    EXPECT_EQ(RIMMAGAOT().ListDayRowsByClosing("1", "02", kChargeDay, "", ""), -1);
    EXPECT_EQ(RIMMAGAOT().ListDayRowsByClosing("", "01", kChargeDay, "", ""), -1);
    EXPECT_EQ(RIMMAGAOT().ListDayRowsByClosing("1", "01", "20250312", "", ""), -1);
}

QVS_BOTH_ENGINES(ChargeClosing);

class ChargeCopy : public ChargeTest {
protected:
    static Row filled(const QString& ordnum, const QString& tag = "a")
    {
        return sampleRow<Row>(tag, {{"PATNUM", "P0001"},
                                    {"EXMDAT", kChargeDay},
                                    {"EXMSBK", "1"},
                                    {"EXMTYP", "1"},
                                    {"EXMKND", "01"},
                                    {"EXMSEQ", "1"},
                                    {"ORDDAT", kChargeDay},
                                    {"ORDNUM", ordnum},
                                    {"CARDNO", "9410-****-****-000" + tag}});
    }
};

TEST_P(ChargeCopy, EveryColumnArrivesAndAnUpdateKeepsTheEntryStamps)
{
    const Row r = filled("3");
    RIMMAGAOT().Insert(r, "");
    RIMMAGAOT k;
    ASSERT_EQ(k.SelectByKey({CHARGE_DAY}, "003", ""), 1);
    EXPECT_EQ(k.row(), r);  // card approval, closing stamps, RCPTYP and IADAMT included
    EXPECT_EQ(k.SelectByKey({CHARGE_DAY}, "4", ""), -1);
    EXPECT_THROW(k.SelectByKey({CHARGE_DAY}, "", ""), db::ConversionError);

    exec("QVSOCSD", "UPDATE IMMAGAMT SET ENTDAT = '20250101 090000', ENTEID = 'FIRST'");
    const Row changed = filled("3", "b");
    RIMMAGAOT().Update(changed, "");
    RIMMAGAOT u;
    ASSERT_EQ(u.SelectByKey({CHARGE_DAY}, "3", ""), 1);
    EXPECT_EQ(u.row(), changed);
    EXPECT_EQ(col("SELECT ENTDAT || ' ' || ENTEID || ' ' || EDITID FROM IMMAGAMT"),
              QStringList{"20250101 090000 FIRST TESTER"});

    for (const char* column : {"PKGAMT", "RECNUM", "IADAMT", "ORDNUM"}) {
        Row bad = filled("5");
        setColumns(bad, {{column, "1.2.3"}});
        EXPECT_THROW(RIMMAGAOT().Insert(bad, ""), db::ConversionError) << column;
        if (qstrcmp(column, "ORDNUM") != 0) {
            EXPECT_THROW(RIMMAGAOT().Update(setColumns(bad, {{"ORDNUM", "3"}}), ""), db::ConversionError) << column;
        }
    }
    EXPECT_EQ(u.SelectByKey({CHARGE_DAY}, "3", ""), 1);
    EXPECT_EQ(u.row(), changed);
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 1);
}

TEST_P(ChargeCopy, PlacesChooseTheDatabaseOffTheInHouseSession)
{
    // "DO" names the in-house session, "DN" the second database (the in-house file
    // here), no place the current one (the field database).
    G_DbName = "QVSOCSC";
    G_DbName2 = "QVSOCS";
    for (const auto& [place, database] :
         {std::pair<QString, QString>{"", "QVSOCSC"}, {"DO", "QVSOCSD"}, {"DN", "QVSOCSD"}}) {
        exec("QVSOCSD", "DELETE FROM IMMAGAMT");
        exec("QVSOCSC", "DELETE FROM IMMAGAMT");
        RIMMAGAOT().Insert(filled("1"), place);
        RIMMAGAOT().Update(filled("1", "b"), place);
        EXPECT_EQ(count(database, "IMMAGAMT"), 1) << place.toStdString();
        RIMMAGAOT k;
        EXPECT_EQ(k.SelectByKey({CHARGE_DAY}, "1", place), 1) << place.toStdString();
        EXPECT_EQ(k.row(), filled("1", "b")) << place.toStdString();
    }
}

QVS_BOTH_ENGINES(ChargeCopy);

// One visit's day as the desk records it: reception, a package removed, a cash
// payment and its cancel, a card payment and its cancel, reception cancel.
class ChargeJournal : public ChargeTest {
protected:
    static void record(std::initializer_list<Row> rows) { RIMMAGAMT().InsertWithNextOrderNumbers(rows); }
    // Every data column of the charge rows of a database, row by row in key order.
    static QStringList rowsOf(const QString& database)
    {
        QStringList cols;
        for (const db::RowMember<Row>& m : Row::members())
            cols << m.name;
        const db::ResultSet r =
            select(database, "SELECT " + cols.join(", ") + " FROM IMMAGAMT ORDER BY PATNUM, EXMSEQ, ORDDAT, ORDNUM");
        QStringList out;
        for (int i = 0; i < r.rows; ++i) {
            QStringList v;
            for (int c = 0; c < r.columns(); ++c)
                v << cols[c] + "=" + r.at(c, i);
            out << v.join(" ");
        }
        return out;
    }
    // The event row of the standard visit with the visit's copied columns.
    static Row eventRow(const char* remark, const char* rcptyp, ColumnTexts amounts)
    {
        Row r = charge({{"REMARK", remark}, {"RCPTYP", rcptyp}, {"INSUNO", "12345678901"}});
        return setColumns(r, amounts);
    }
};

TEST_P(ChargeJournal, AScriptedDayNetsToZeroClosesAndArrivesWhole)
{
    const ColumnTexts card = {{"VANTYP", "02"},
                              {"VANSEQ", "000123"},
                              {"CARDCD", "11"},
                              {"CARDNO", "9410********0001"},
                              {"CARDNM", "한국카드"},
                              {"CARDYM", "2712"},
                              {"CARDHB", "00"},
                              {"CARDAP", "30012345"},
                              {"CARDAT", "20250310 101500"},
                              {"MEIPCD", "01"},
                              {"MEIPNM", "한국카드매입"},
                              {"MEIPNO", "778899"},
                              {"GAMGNO", "1234567890"},
                              {"ANSCOD", "0000"},
                              {"ANSMSG", "정상승인"}};
    record({eventRow("접수자료", "N",
                     {{"PKGAMT", "50000"}, {"CSTAMT", "30000"}, {"INSAMT", "15000"}, {"PADAMT", "5000"}})});
    // A package removed: the amounts before, negated, then the amounts after.
    record({eventRow("접수취소자료", "N",
                     {{"PKGAMT", "-50000"}, {"CSTAMT", "-30000"}, {"INSAMT", "-15000"}, {"PADAMT", "-5000"}}),
            eventRow("접수자료", "N",
                     {{"PKGAMT", "40000"}, {"CSTAMT", "25000"}, {"INSAMT", "10000"}, {"PADAMT", "5000"}})});
    record({eventRow("현금수납자료", "Y", {{"CASAMT", "5000"}, {"RECDAT", kChargeDay}, {"RECNUM", "1"}})});
    record({eventRow("현금수납취소자료", "Y", {{"CASAMT", "-5000"}, {"RECDAT", kChargeDay}, {"RECNUM", "1"}})});
    Row paid =
        eventRow("카드수납자료", "Y", {{"CARAMT", "5000"}, {"RECDAT", kChargeDay}, {"RECNUM", "2"}, {"CARTYP", "12"}});
    record({setColumns(paid, card)});
    Row cancelled = eventRow("카드수납취소자료", "Y",
                             {{"CARAMT", "-5000"}, {"RECDAT", kChargeDay}, {"RECNUM", "2"}, {"CARTYP", "22"}});
    record({setColumns(cancelled, card)});
    record({eventRow(
        "접수취소자료", "N",
        {{"PKGAMT", "-40000"}, {"CSTAMT", "-25000"}, {"INSAMT", "-10000"}, {"PADAMT", "-5000"}, {"IADAMT", "-0"}})});
    // Rows of the visit's next day and of another visit, closed before.
    putCharge({{"ORDNUM", "1"}, {"ORDDAT", "20250311"}, {"MAGDAT", "20250311"}, {"MAGAID", "OLD"}});
    putCharge({{"ORDNUM", "1"}, {"EXMSEQ", "2"}, {"MAGDAT", "20250309"}, {"MAGAID", "OLD"}});

    const QString day = "WHERE EXMSEQ = '1' AND ORDDAT = '20250310'";
    EXPECT_EQ(col("SELECT CAST(ORDNUM AS INTEGER) || ':' || REMARK FROM IMMAGAMT " + day + " ORDER BY ORDNUM"),
              QStringList({"1:접수자료", "2:접수취소자료", "3:접수자료", "4:현금수납자료", "5:현금수납취소자료",
                           "6:카드수납자료", "7:카드수납취소자료", "8:접수취소자료"}));
    const db::ResultSet sums =
        select("QVSOCSD",
               "SELECT SUM(PKGAMT), SUM(CSTAMT), SUM(INSAMT), SUM(CADAMT), SUM(PADAMT), SUM(CASAMT), "
               "SUM(CARAMT), SUM(IADAMT) FROM IMMAGAMT " +
                   day);
    for (int c = 0; c < sums.columns(); ++c)
        EXPECT_EQ(sums.at(c, 0).toDouble(), 0.0) << c;

    // Closing as the conversion does it: the open rows of the visit day.
    RIMMAGAOT open;
    ASSERT_EQ(open.ListVisitRowsByClosing({CHARGE_DAY}, "I"), 8);
    RIMMAGAOT().UpdateClosing({CHARGE_DAY}, kChargeDay, "CLOSER", "I");
    const QString stampsSql =
        "SELECT ORDDAT || '/' || EXMSEQ || '/' || CAST(ORDNUM AS INTEGER) || '=' || COALESCE(MAGDAT, '') || "
        "COALESCE(MAGAID, '') FROM IMMAGAMT ORDER BY EXMSEQ, ORDDAT, ORDNUM";
    QStringList closed;
    for (int n = 1; n <= 8; ++n)
        closed << QStringLiteral("20250310/1/%1=20250310CLOSER").arg(n);
    closed << "20250311/1/1=20250311OLD"
           << "20250310/2/1=20250309OLD";
    EXPECT_EQ(col(stampsSql), closed);
    EXPECT_EQ(RIMMAGAMT().ListVisitRowsByClosing({CHARGE_DAY}, "I"), -1);

    // Reopening the day: only its rows open again.
    RIMMAGAMT().UpdateClosing({CHARGE_DAY}, "", "", "D");
    QStringList reopened;
    for (int n = 1; n <= 8; ++n)
        reopened << QStringLiteral("20250310/1/%1=").arg(n);
    reopened << "20250311/1/1=20250311OLD"
             << "20250310/2/1=20250309OLD";
    EXPECT_EQ(col(stampsSql), reopened);
    RIMMAGAOT().UpdateClosing({CHARGE_DAY}, kChargeDay, "CLOSER", "I");

    // To the field database, as the exchange does it: the source rows of the
    // examinee, each inserted, or updated where the target holds it already.
    G_DbName = "QVSOCS";
    Row stale = charge({{"ORDNUM", "3"}, {"PKGAMT", "1"}, {"REMARK", "stale"}});
    put(stale, "QVSOCSC");
    RIMMAGAMT source;
    const int n = source.ListVisitRows({"P0001", "", "", "", "", "", ""}, "");
    ASSERT_EQ(n, 10);
    for (int i = 0; i < n; ++i) {
        const Row r = source.row(i);
        RIMMAGAOT target;
        if (target.SelectByKey(VisitDay::of(r), r.ORDNUM, "DN") == -1)
            RIMMAGAOT().Insert(r, "DN");
        else
            RIMMAGAOT().Update(r, "DN");
    }
    EXPECT_EQ(rowsOf("QVSOCSC"), rowsOf("QVSOCSD"));
    EXPECT_EQ(column("QVSOCSC",
                     "SELECT CARDNO FROM IMMAGAMT WHERE ORDNUM = 6 AND EXMSEQ = '1' AND ORDDAT = "
                     "'20250310'"),
              QStringList{"9410********0001"});
}

QVS_BOTH_ENGINES(ChargeJournal);
