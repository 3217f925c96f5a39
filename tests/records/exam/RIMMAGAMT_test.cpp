#include <QSet>
#include "ChargeFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "records/exam/RIMMAGAOT.h"
#include "support/TwoWorkstations.h"

namespace {

using ChargeRow = IMMAGAMTRow;

const QStringList kChargeAudit = {"ENTDAT", "ENTEID", "EDTDAT", "EDITID", "EDITIP"};

// A row whose every column holds its own value within its width, on the standard
// visit day under number ordnum.
ChargeRow filledRow(const QString& ordnum, ColumnTexts given = {})
{
    ChargeRow r = sampleRow<ChargeRow>("a", {{"PATNUM", "P0001"},
                                 {"EXMDAT", kChargeDay},
                                 {"EXMSBK", "1"},
                                 {"EXMTYP", "1"},
                                 {"EXMKND", "01"},
                                 {"EXMSEQ", "1"},
                                 {"ORDDAT", kChargeDay},
                                 {"ORDNUM", ordnum},
                                 {"CARDNO", "9410-****-****-0001"}});
    return setColumns(r, given);
}

}  // namespace

class ChargeRows : public ChargeTest {
protected:
    // "PATNUM/EXMDAT/EXMSEQ/ORDDAT/ORDNUM" of every charge row, in key order.
    static QStringList keys(const QString& database = "QVSOCSD")
    {
        return column(database,
                      "SELECT PATNUM || '/' || EXMDAT || '/' || EXMSEQ || '/' || ORDDAT || '/' || "
                      "CAST(ORDNUM AS INTEGER) FROM IMMAGAMT ORDER BY PATNUM, EXMDAT, EXMSEQ, ORDDAT, ORDNUM");
    }
    // The row of the event as the call names it.
    static std::vector<ChargeRow> event(std::initializer_list<ColumnTexts> rows)
    {
        std::vector<ChargeRow> out;
        for (const ColumnTexts& given : rows)
            out.push_back(charge(given));
        return out;
    }
    static QStringList numbersOf(const std::vector<ChargeRow>& rows, const QString& place = {})
    {
        RIMMAGAMT r;
        r.InsertWithNextOrderNumbers(rows, place);
        return r.ORDNUM.list();
    }
};

TEST_P(ChargeRows, KeyReadAndVisitListGiveTheStoredRow)
{
    const ChargeRow r = filledRow("7");
    RIMMAGAMT().Insert(r);
    RIMMAGAMT k;
    ASSERT_EQ(k.SelectByKey({CHARGE_DAY}, "7"), 1);
    ChargeRow want = r;
    want.IADAMT = "";  // no read of the journal returns it
    EXPECT_EQ(k.row(), want);
    EXPECT_TRUE(k.ENTDAT.isNull());
    EXPECT_TRUE(k.EDITIP.isNull());
    for (const QString& same : QStringList{"007", "7.0", " 7"})
        EXPECT_EQ(RIMMAGAMT().SelectByKey({CHARGE_DAY}, same), 1) << same.toStdString();
    EXPECT_EQ(k.SelectByKey({CHARGE_DAY}, "8"), -1);
    EXPECT_EQ(k.ORDNUM.text(), "7");
    for (const QString& bad : QStringList{"", "7a", "seven"})
        EXPECT_THROW(k.SelectByKey({CHARGE_DAY}, bad), db::ConversionError) << bad.toStdString();

    // The visit list reads every column, IADAMT too: the exchange copies from it.
    putCharge({{"ORDNUM", "1"}, {"ORDDAT", "20250311"}});
    putCharge({{"ORDNUM", "1"}, {"EXMSEQ", "2"}});
    putCharge({{"ORDNUM", "1"}, {"PATNUM", "P0002"}});
    RIMMAGAMT all;
    EXPECT_EQ(all.ListVisitRows({"P0001", "", "", "", "", "", ""}), 3);
    EXPECT_EQ(RIMMAGAMT().ListVisitRows({"P0001", "", "", "", "", "2", ""}), 1);
    EXPECT_EQ(RIMMAGAMT().ListVisitRows({"P0001", "", "", "", "", "", "20250311"}), 1);
    RIMMAGAMT day;
    ASSERT_EQ(day.ListVisitRows({CHARGE_DAY}), 1);
    EXPECT_EQ(day.row(0), r);
    // PATNUM always stands: an empty one lists nothing.
    EXPECT_EQ(RIMMAGAMT().ListVisitRows({"", "", "", "", "", "", ""}), -1);
}

// Both writers store every column as given (the numbered one under the number it
// draws, the first of the day), with the entry stamps.
TEST_P(ChargeRows, InsertStoresEveryColumnWithTheEntryStamps)
{
    const ChargeRow r = filledRow("3", {{"PKGAMT", "-15000"}, {"CASAMT", "-0"}, {"IADAMT", "1250.5"}});
    struct Case {
        const char* name;
        std::function<void()> write;
        QString ordnum;
    };
    const std::vector<Case> writers = {
        {"Insert", [&r] { RIMMAGAMT().Insert(r); }, "3"},
        {"InsertWithNextOrderNumbers", [&r] { RIMMAGAMT().InsertWithNextOrderNumbers({r}); }, "1"},
    };
    QStringList cols;
    for (const db::RowMember<ChargeRow>& m : ChargeRow::members())
        cols << m.name;
    for (const Case& w : writers) {
        exec("QVSOCSD", "DELETE FROM IMMAGAMT");
        w.write();
        const db::ResultSet got = select("QVSOCSD", "SELECT " + (cols + kChargeAudit).join(", ") + " FROM IMMAGAMT");
        ASSERT_EQ(got.rows, 1) << w.name;
        ChargeRow want = r;
        want.CASAMT = "0";  // a negated zero is zero
        want.ORDNUM = w.ordnum;
        for (int i = 0; i < cols.size(); ++i)
            EXPECT_EQ(got.at(i, 0), columnOf(want, cols[i].toLatin1().constData()))
                << w.name << " " << cols[i].toStdString();
        const int a = int(cols.size());
        EXPECT_TRUE(isStamp(got.at(a, 0))) << w.name;
        EXPECT_EQ(got.at(a + 1, 0), "TESTER") << w.name;
        EXPECT_TRUE(isStamp(got.at(a + 2, 0))) << w.name;
        EXPECT_EQ(got.at(a + 3, 0), "TESTER") << w.name;
        EXPECT_EQ(got.at(a + 4, 0), "10.1.2.3") << w.name;
    }

    // An open row stores its closing stamps empty, which the open test finds.
    RIMMAGAMT().Insert(charge({{"ORDNUM", "4"}}));
    EXPECT_EQ(col("SELECT CAST(ORDNUM AS INTEGER) FROM IMMAGAMT WHERE MAGDAT IS NULL AND MAGAID IS NULL"),
              QStringList{"4"});

    for (const char* part : {"PATNUM", "EXMDAT", "EXMSEQ", "ORDDAT", "ORDNUM"})
        EXPECT_THROW(RIMMAGAMT().Insert(charge({{"ORDNUM", "5"}, {part, ""}})), db::DbError) << part;
    EXPECT_THROW(RIMMAGAMT().Insert(charge({{"ORDNUM", "5"}, {"REMARK", QString(201, 'x')}})), db::WidthError);
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 2);
}

// A money event's rows are numbered on from the visit day's highest number, in the
// order given; another visit or day starts at 1.
TEST_P(ChargeRows, EventRowsTakeTheNextNumbersOfTheirVisitDay)
{
    RIMMAGAMT m;
    EXPECT_EQ(m.MaxOrderNumber({CHARGE_DAY}), 1);
    EXPECT_EQ(m.ORDNUM.text(), "");
    EXPECT_EQ(m.ORDNUM.count(), 0);

    EXPECT_EQ(numbersOf(event({{{"ORDNUM", "99"}}})), QStringList{"1"});
    // A package removal: the old amounts negated, then the new ones.
    EXPECT_EQ(numbersOf(event({{{"REMARK", "접수취소자료"}, {"PKGAMT", "-50000"}}, {{"PKGAMT", "40000"}}})),
              QStringList({"2", "3"}));
    EXPECT_EQ(numbersOf(event({{{"ORDDAT", "20250311"}}})), QStringList{"1"});
    EXPECT_EQ(numbersOf(event({{{"EXMSEQ", "2"}}})), QStringList{"1"});
    // Rows of several visit days in one call run on per day.
    EXPECT_EQ(numbersOf(event({{}, {{"ORDDAT", "20250311"}}, {}})), QStringList({"4", "2", "5"}));
    EXPECT_EQ(m.MaxOrderNumber({CHARGE_DAY}), 1);
    EXPECT_EQ(m.ORDNUM.text(), "5");
    EXPECT_EQ(keys(),
              QStringList({"P0001/20250310/1/20250310/1", "P0001/20250310/1/20250310/2", "P0001/20250310/1/20250310/3",
                           "P0001/20250310/1/20250310/4", "P0001/20250310/1/20250310/5", "P0001/20250310/1/20250311/1",
                           "P0001/20250310/1/20250311/2", "P0001/20250310/2/20250310/1"}));
    EXPECT_EQ(col("SELECT PKGAMT FROM IMMAGAMT WHERE ORDDAT = '20250310' AND EXMSEQ = '1' AND ORDNUM IN (2, 3) "
                  "ORDER BY ORDNUM"),
              QStringList({"-50000", "40000"}));

    // The caller's own step of Max + 1 stays possible, and the event goes on from it.
    RIMMAGAMT().Insert(charge({{"ORDNUM", QString::number(m.ORDNUM.text().toInt() + 1)}}));
    EXPECT_EQ(numbersOf(event({{}})), QStringList{"7"});
}

// A text that is no number, a missing key part or a too wide text in any row of
// an event: nothing of the event is written, and the error names the column.
TEST_P(ChargeRows, NoRowOfAnEventIsWrittenWhenOneIsRefused)
{
    putCharge({{"ORDNUM", "1"}});
    struct Case {
        const char* name;
        const char* column;
        QString text;
    };
    const std::vector<Case> cases = {
        {"amount not a number", "CASAMT", "12,000"}, {"amount empty", "PADAMT", ""},
        {"negated negative", "CARAMT", "--5000"},    {"receipt number", "RECNUM", "1a"},
        {"insurer added amount", "IADAMT", "영"},    {"key part", "ORDDAT", ""},
        {"width", "ANSMSG", QString(201, 'x')},
    };
    for (const Case& c : cases) {
        try {
            RIMMAGAMT().InsertWithNextOrderNumbers(
                {charge({{"REMARK", "접수취소자료"}}), charge({{c.column, c.text}})});
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.detail().contains(QLatin1String(c.column))) << c.name << ": " << e.detail().toStdString();
        }
        EXPECT_EQ(journal(), QStringList{"1:접수자료"}) << c.name;
    }
    // The single-row writers refuse the same texts before anything runs.
    EXPECT_THROW(RIMMAGAMT().Insert(charge({{"ORDNUM", "2"}, {"CSTAMT", "x"}})), db::ConversionError);
    EXPECT_THROW(RIMMAGAMT().Insert(charge({{"ORDNUM", "2x"}})), db::ConversionError);
    EXPECT_THROW(RIMMAGAMT().Delete({CHARGE_DAY}, "1x"), db::ConversionError);
    EXPECT_EQ(journal(), QStringList{"1:접수자료"});
}

// The highest number a column keeps is still drawn; past it the event is refused
// as writing its number would be, and none of its rows is written.
TEST_P(ChargeRows, NoNumberPastTheLargestAWholeNumberKeepsIsDrawn)
{
    const QString most = QString::number(db::kMostWholeNumber);
    const QString past = QString::number(db::kMostWholeNumber + 1);
    putCharge({{"ORDNUM", QString::number(db::kMostWholeNumber - 1)}});
    EXPECT_EQ(numbersOf(event({{}})), QStringList{most});
    putCharge({{"ORDNUM", "1"}, {"ORDDAT", "20250311"}});
    const auto stored = [] { return col("SELECT ORDDAT || '/' || CAST(ORDNUM AS BIGINT) FROM IMMAGAMT ORDER BY 1"); };
    const QStringList before = stored();
    ASSERT_EQ(before, QStringList({"20250310/" + QString::number(db::kMostWholeNumber - 1), "20250310/" + most,
                                   "20250311/1"}));
    QString expected;
    try {
        db::Value::whole(past, QStringLiteral("ORDNUM"));
    } catch (const db::ConversionError& e) {
        expected = e.message();
    }
    ASSERT_FALSE(expected.isEmpty());
    // Alone, and after a row of another day that would fit.
    for (const auto& rows : {event({{}}), event({{{"ORDDAT", "20250311"}}, {}})}) {
        try {
            RIMMAGAMT().InsertWithNextOrderNumbers(rows);
            ADD_FAILURE() << rows.size() << " rows: accepted";
        } catch (const db::ConversionError& e) {
            EXPECT_EQ(e.message(), expected);
            EXPECT_TRUE(e.detail().contains("ORDNUM")) << e.detail().toStdString();
            EXPECT_TRUE(e.detail().contains(past)) << e.detail().toStdString();
        }
        EXPECT_EQ(stored(), before) << rows.size();
    }
}

TEST_P(ChargeRows, TwoWorkstationsRecordingEventsOfOneVisitDayGetDistinctNumbers)
{
    putCharge({{"ORDNUM", "1"}});
    const QStringList errors = fromTwoWorkstations(8, [](int w) {
        const QString text = QStringLiteral("event %1").arg(w);
        RIMMAGAMT().InsertWithNextOrderNumbers({charge({{"REMARK", text}}), charge({{"REMARK", text}})});
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    const QStringList issued = col("SELECT CAST(ORDNUM AS INTEGER) FROM IMMAGAMT ORDER BY ORDNUM");
    ASSERT_EQ(issued.size(), 33);
    EXPECT_EQ(issued.last(), "33");
    EXPECT_EQ(QSet<QString>(issued.begin(), issued.end()).size(), 33);
    // Each event's two rows follow each other.
    const QStringList remarks = col("SELECT REMARK FROM IMMAGAMT WHERE ORDNUM > 1 ORDER BY ORDNUM");
    for (int i = 0; i + 1 < remarks.size(); i += 2)
        EXPECT_EQ(remarks[i], remarks[i + 1]) << i;
}

TEST_P(ChargeRows, DeleteTakesTheVisitDayOrOneOfItsRows)
{
    struct Case {
        const char* name;
        QString ordnum;
        QStringList left;
    };
    const std::vector<Case> cases = {
        {"the day", "", {"P0001/20250310/1/20250311/1", "P0001/20250310/2/20250310/1"}},
        {"one row", "2", {"P0001/20250310/1/20250310/1", "P0001/20250310/1/20250311/1", "P0001/20250310/2/20250310/1"}},
        {"a number not there",
         "3",
         {"P0001/20250310/1/20250310/1", "P0001/20250310/1/20250310/2", "P0001/20250310/1/20250311/1",
          "P0001/20250310/2/20250310/1"}},
    };
    for (const Case& c : cases) {
        exec("QVSOCSD", "DELETE FROM IMMAGAMT");
        putCharge({{"ORDNUM", "1"}});
        putCharge({{"ORDNUM", "2"}});
        putCharge({{"ORDNUM", "1"}, {"ORDDAT", "20250311"}});
        putCharge({{"ORDNUM", "1"}, {"EXMSEQ", "2"}});
        RIMMAGAMT().Delete({CHARGE_DAY}, c.ordnum);
        EXPECT_EQ(keys(), c.left) << c.name;
    }
    // Without its day the delete matches nothing.
    RIMMAGAMT().Delete({CHARGE_VISIT, ""}, "");
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 4);
}

TEST_P(ChargeRows, ClaimConversionMovesOnlyTheVisitAskedFor)
{
    putCharge({{"ORDNUM", "1"}});
    putCharge({{"ORDNUM", "2"}});
    putCharge({{"ORDNUM", "1"}, {"ORDDAT", "20250311"}});
    // Another reservation of the examinee, examined the same day.
    putCharge({{"ORDNUM", "1"}, {"EXMDAT", "20250305"}});

    RIMMAGAMT().UpdateExamDate({"P0001", "20250301", "1", "1", "01", "1", kChargeDay}, kChargeDay);
    EXPECT_EQ(keys(), QStringList({"P0001/20250301/1/20250310/1", "P0001/20250301/1/20250310/2",
                                   "P0001/20250305/1/20250310/1", "P0001/20250310/1/20250311/1"}));
    // A date that is not the rows' current one moves nothing.
    RIMMAGAMT().UpdateExamDate({"P0001", "20250201", "1", "1", "01", "1", "20250311"}, "20250309");
    EXPECT_EQ(col("SELECT EXMDAT FROM IMMAGAMT WHERE ORDDAT = '20250311'"), QStringList{kChargeDay});
    for (const auto& [to, from] : {std::pair<QString, QString>{"20250201", ""}, {"", "20250301"}})
        EXPECT_THROW(RIMMAGAMT().UpdateExamDate({"P0001", to, "1", "1", "01", "1", kChargeDay}, from), db::DbError);
    EXPECT_EQ(col("SELECT EXMDAT FROM IMMAGAMT ORDER BY EXMDAT").first(), "20250301");

    // The package code changes on every day of the visit, without stamps.
    RIMMAGAMT().UpdatePackageCode({"P0001", "20250301", "1", "1", "01", "1"}, "P0202");
    EXPECT_EQ(col("SELECT PKGCOD FROM IMMAGAMT ORDER BY EXMDAT, ORDDAT, ORDNUM"),
              QStringList({"P0202", "P0202", "P0101", "P0101"}));
    EXPECT_EQ(col("SELECT COUNT(*) FROM IMMAGAMT WHERE EDTDAT IS NOT NULL"), QStringList{"0"});
}

// Whatever a writer passes, a card number is stored masked: a whole one, one
// written with blanks or dashes, one already masked.
TEST_P(ChargeRows, EveryWriterStoresTheCardNumberMasked)
{
    struct Case {
        const char* name;
        std::function<void(const ChargeRow&)> write;
    };
    const std::vector<Case> writers = {
        {"Insert", [](const ChargeRow& r) { RIMMAGAMT().Insert(r); }},
        {"InsertWithNextOrderNumbers", [](const ChargeRow& r) { RIMMAGAMT().InsertWithNextOrderNumbers({r}); }},
        {"exchange Insert", [](const ChargeRow& r) { RIMMAGAOT().Insert(r, "DO"); }},
        {"exchange Update",
         [](const ChargeRow& r) {
             RIMMAGAOT().Insert(charge({{"ORDNUM", "1"}}), "DO");
             RIMMAGAOT().Update(r, "DO");
         }},
    };
    const std::pair<const char*, const char*> numbers[] = {
        {"9410123456780001", "9410-****-****-0001"},
        {"9410 1234 5678 0001", "9410-****-****-0001"},
        {"9410-1234-5678-0001", "9410-****-****-0001"},
        {"9410-****-****-0001", "9410-****-****-0001"},
        {"", ""},
    };
    for (const Case& w : writers)
        for (const auto& [given, stored] : numbers) {
            exec("QVSOCSD", "DELETE FROM IMMAGAMT");
            w.write(charge({{"ORDNUM", "1"}, {"CARDNO", given}, {"CARDNM", "비씨카드"}}));
            EXPECT_EQ(col("SELECT CARDNO FROM IMMAGAMT"), QStringList{stored}) << w.name << " " << given;
        }
}

// Each operation reaches the database its place names; "DO" only where it is honoured.
TEST_P(ChargeRows, PlacesChooseTheDatabase)
{
    // Off the in-house session: "DO" names the in-house session, "DN" the second
    // database (here the in-house file too), no place the current (field) one.
    G_DbName = "QVSOCSC";
    G_DbName2 = "QVSOCS";
    struct Case {
        const char* place;
        QString database;
    };
    for (const Case& c : {Case{"", "QVSOCSC"}, Case{"DO", "QVSOCSC"}, Case{"DN", "QVSOCSD"}}) {
        exec("QVSOCSD", "DELETE FROM IMMAGAMT");
        exec("QVSOCSC", "DELETE FROM IMMAGAMT");
        RIMMAGAMT().Insert(charge(), c.place);
        RIMMAGAMT().InsertWithNextOrderNumbers({charge()}, c.place);
        EXPECT_EQ(count(c.database, "IMMAGAMT"), 2) << c.place;
        RIMMAGAMT().Delete({CHARGE_DAY}, "1", c.place);
        EXPECT_EQ(count(c.database, "IMMAGAMT"), 1) << c.place;
    }
    // The visit list honours "DO" as well.
    putCharge({{"ORDNUM", "1"}}, "QVSOCSC");
    for (const Case& c : {Case{"", "field"}, Case{"DO", "in-house"}, Case{"DN", "in-house"}}) {
        RIMMAGAMT r;
        r.ListVisitRows({CHARGE_DAY}, c.place);
        EXPECT_EQ(r.ORDNUM.list(), c.database == "field" ? QStringList{"1"} : QStringList{"2"}) << c.place;
    }
}

QVS_BOTH_ENGINES(ChargeRows);
