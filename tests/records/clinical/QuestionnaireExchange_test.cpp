// The field-database exchange of the questionnaires: upload from the field
// database into the in-house one, download of results the other way, each through
// the main class's reads and the exchange copy's probe, insert and update.
#include <functional>
#include "QuestionnaireFixture.h"
#include "platform/core/Settings.h"
#include "records/clinical/RIMPOL00T.h"
#include "records/clinical/RIMPOL02T.h"
#include "records/clinical/RIMPOL04T.h"
#include "records/clinical/RIMPOL07T.h"
#include "records/clinical/RIMPOLL1T.h"
#include "records/clinical/RIMPOLTOT.h"

namespace {

// Adapter that lets one scenario, moveWhole, run over classes whose signatures differ. Rec is the
// main class of a table, Copy its exchange class, and both have to work on the same Row. Each
// callable takes the key from the row it is given, so the scenario never spells out a key.
template <class Rec, class Copy>
struct ExchangeOps {
    using Row = typename Rec::Row;
    // Set after answerRow has filled the row, because its filler shifts with the variant. A key
    // column beyond the seven would otherwise differ between variants 0 and 1, and the second
    // upload would not meet the row of the first.
    std::vector<std::pair<const char*, QString>> extraKey;
    // The scenario expects the number of rows found, and from the probe -1 rather than 0 when
    // there is none.
    std::function<int(Rec&, const Row&, const QString& place)> read;
    std::function<int(Rec&, const Row&, const QString& place)> list;  // the visit's rows on ORDDAT
    std::function<int(Copy&, const Row&, const QString& place)> probe;
    // Insert and update each build their own Copy, so nothing left in the object that probed can
    // reach the write.
    std::function<void(const Row&, const QString& place)> insert;
    std::function<void(const Row&, const QString& place)> update;
    QStringList notCarried;  // columns the exchange leaves alone, long texts aside
};

// Expands to seven comma-separated values for a braced key and evaluates its argument seven times,
// so give it a plain variable.
#define KEY7(r) QVS_KEY_OF(r)

}  // namespace

class QuestionnaireExchange : public QuestionnaireTest {
protected:
    // Takes one row through insert and update in-house, then insert and update in the field, each
    // stage building on the rows the stage before left. A failed ASSERT_ leaves only this
    // function, so the caller still goes on to the next table.
    template <class Rec, class Copy>
    void moveWhole(const ExchangeOps<Rec, Copy>& ops)
    {
        using Row = typename Rec::Row;
        const QString table = QLatin1String(Row::tableName);
        SCOPED_TRACE(table.toStdString());
        // Both variants have the same key and differ in their data, which makes keyed(1) a later
        // state of the row keyed(0).
        const auto keyed = [&](int variant) {
            Row r = answerRow<Row>(variant);
            for (const auto& [name, value] : ops.extraKey)
                setColumns(r, {{name, value}});
            return r;
        };
        // Splits the data columns in two: the carried ones must be equal on both sides after each
        // move, the others are watched through marker values.
        const QStringList left = ops.notCarried + longTexts(table);
        QStringList carried = dataColumns(table);
        for (const QString& c : left)
            carried.removeAll(c);
        const QStringList stamps = {"ENTEID", "EDITID", "EDITIP"};

        // Upload on the in-house installation: the field side is "DN", the in-house side "".
        G_DbName = "QVSOCS";
        // "DN" now leads to QVSOCSC and "" to QVSOCS. The checks read under QVSOCSD what was
        // written under QVSOCS, so both names have to reach the same tables. The names are set
        // again on each call because the download stage leaves G_DbName at the field database.
        G_DbName2 = "QVSOCSC";
        G_UserId = "EXCHANGER";
        putRow(keyed(0), "QVSOCSC");
        // The filler leaves long texts empty, so a long text carried by mistake would not show.
        // With 'f' in the field row, it would appear in-house where an empty column is expected.
        for (const QString& c : left)
            exec("QVSOCSC", QStringLiteral("UPDATE %1 SET %2 = 'f'").arg(table, c));
        Rec source;
        ASSERT_EQ(ops.read(source, keyed(0), "DN"), 1);
        Copy probe;
        ASSERT_EQ(ops.probe(probe, keyed(0), ""), -1);
        ops.insert(source.row(), "");
        // Both sides are read with plain SQL, so an error shared by the classes' own read and
        // write cannot hide itself.
        EXPECT_EQ(row("QVSOCSD", table, carried), row("QVSOCSC", table, carried));
        // An insert stamps the uploading user as creator and as editor; the field row's own stamps
        // play no part.
        EXPECT_EQ(row("QVSOCSD", table, stamps), QStringList({"EXCHANGER", "EXCHANGER", "10.1.2.3"}));
        for (const QString& c : left)
            EXPECT_EQ(row("QVSOCSD", table, {c}), QStringList({""})) << c.toStdString();

        // Changed in the field, uploaded again over the in-house row, which keeps
        // what the exchange does not carry.
        exec("QVSOCSC", "DELETE FROM " + table);
        putRow(keyed(1), "QVSOCSC");
        // 'h' stands only in the in-house row. An update that wrote these columns would replace it
        // with the field row's value.
        for (const QString& c : left)
            exec("QVSOCSD", QStringLiteral("UPDATE %1 SET %2 = 'h'").arg(table, c));
        // A second user separates the two stamps: the update has to change EDITID and leave ENTEID
        // with the first user.
        G_UserId = "SECOND";
        // The same object is read into again, so row() must now give variant 1. Leftovers of
        // variant 0 would fail the comparison after the update.
        ASSERT_EQ(ops.read(source, keyed(1), "DN"), 1);
        ASSERT_EQ(ops.probe(probe, keyed(1), ""), 1);
        ops.update(source.row(), "");
        EXPECT_EQ(row("QVSOCSD", table, carried), row("QVSOCSC", table, carried));
        EXPECT_EQ(row("QVSOCSD", table, {"ENTEID", "EDITID"}), QStringList({"EXCHANGER", "SECOND"}));
        for (const QString& c : left)
            EXPECT_EQ(row("QVSOCSD", table, {c}), QStringList({"h"})) << c.toStdString();
        EXPECT_EQ(count("QVSOCSD", table), 1);

        // Results download on the field installation: the in-house side is "DN" (or
        // "DO" when the second database name is the in-house server's), the field side "".
        exec("QVSOCSC", "DELETE FROM " + table);
        G_DbName = "QVSOCSC";
        // The first pass finds the field table empty and goes through insert; the second finds the
        // row of the first and goes through update. "DN" follows the second database name, while
        // "DO" goes to the in-house server.
        for (const auto& [second, place] : {std::pair{"QVSOCS", "DN"}, std::pair{"QVSOCSD", "DO"}}) {
            SCOPED_TRACE(place);
            G_DbName2 = second;
            Rec listed;
            // The full key is given, so the list is narrowed to the single in-house row.
            ASSERT_EQ(ops.list(listed, keyed(1), place), 1);
            Copy target;
            const Row r = listed.row(0);
            if (ops.probe(target, r, "") == -1)
                ops.insert(r, "");
            else
                ops.update(r, "");
            EXPECT_EQ(row("QVSOCSC", table, carried), row("QVSOCSD", table, carried));
        }
        EXPECT_EQ(count("QVSOCSC", table), 1);
        EXPECT_EQ(count("QVSOCSD", table), 1);
    }
};

namespace {

// The plain form of the adapter: seven key values identify the row, and each data column except
// the long texts is carried. The tables that need more differ only in the first and last entries
// or in the probe's arguments.
const ExchangeOps<RIMPOL00T, RIMPOL0OT> kPol00 = {
    {},
    [](RIMPOL00T& x, const IMPOL00TRow& r, const QString& p) { return x.SelectByKey({KEY7(r)}, p); },
    [](RIMPOL00T& x, const IMPOL00TRow& r, const QString& p) { return x.ListForExchange({KEY7(r)}, p); },
    [](RIMPOL0OT& x, const IMPOL00TRow& r, const QString& p) { return x.SelectByKey({KEY7(r)}, p); },
    [](const IMPOL00TRow& r, const QString& p) { RIMPOL0OT().Insert(r, p); },
    [](const IMPOL00TRow& r, const QString& p) { RIMPOL0OT().Update(r, p); },
    {}};

const ExchangeOps<RIMPOL02T, RIMPOL2OT> kPol02 = {
    {},
    [](RIMPOL02T& x, const IMPOL02TRow& r, const QString& p) { return x.SelectByKey({KEY7(r)}, p); },
    [](RIMPOL02T& x, const IMPOL02TRow& r, const QString& p) { return x.ListForExchange({KEY7(r)}, p); },
    [](RIMPOL2OT& x, const IMPOL02TRow& r, const QString& p) { return x.SelectByKey({KEY7(r)}, p); },
    [](const IMPOL02TRow& r, const QString& p) { RIMPOL2OT().Insert(r, p); },
    [](const IMPOL02TRow& r, const QString& p) { RIMPOL2OT().Update(r, p); },
    {}};

// One visit can hold several answers, told apart by QUECOD, so the probe passes the code beside
// the seven-part key. The list does not filter on the code; it returns 1 here because the scenario
// stores a single answer.
const ExchangeOps<RIMPOLL1T, RIMPOL1OT> kPolL1 = {
    {{"QUECOD", "Q01"}},
    // The answers have no key read on a place: the exchange reads them with its list.
    [](RIMPOLL1T& x, const IMPOLL1TRow& r, const QString& p) { return x.ListForExchange({KEY7(r)}, p); },
    [](RIMPOLL1T& x, const IMPOLL1TRow& r, const QString& p) { return x.ListForExchange({KEY7(r)}, p); },
    [](RIMPOL1OT& x, const IMPOLL1TRow& r, const QString& p) { return x.SelectByKey({KEY7(r)}, r.QUECOD, p); },
    [](const IMPOLL1TRow& r, const QString& p) { RIMPOL1OT().Insert(r, p); },
    [](const IMPOLL1TRow& r, const QString& p) { RIMPOL1OT().Update(r, p); },
    {}};

const ExchangeOps<RIMPOL07T, RIMPOL7OT> kPol07 = {
    {},
    [](RIMPOL07T& x, const IMPOL07TRow& r, const QString& p) { return x.SelectByKey({KEY7(r)}, p); },
    [](RIMPOL07T& x, const IMPOL07TRow& r, const QString& p) { return x.ListForExchange({KEY7(r)}, p); },
    [](RIMPOL7OT& x, const IMPOL07TRow& r, const QString& p) { return x.SelectByKey({KEY7(r)}, p); },
    [](const IMPOL07TRow& r, const QString& p) { RIMPOL7OT().Insert(r, p); },
    [](const IMPOL07TRow& r, const QString& p) { RIMPOL7OT().Update(r, p); },
    {}};

// These seven answers must stay empty after an insert and keep their in-house value after an
// update.
const ExchangeOps<RIMPOLTOT, RIMPOLOOT> kPolTO = {
    {},
    [](RIMPOLTOT& x, const IMPOLTOTRow& r, const QString& p) { return x.SelectByKey({KEY7(r)}, p); },
    [](RIMPOLTOT& x, const IMPOLTOTRow& r, const QString& p) { return x.ListForExchange({KEY7(r)}, p); },
    [](RIMPOLOOT& x, const IMPOLTOTRow& r, const QString& p) { return x.SelectByKey({KEY7(r)}, p); },
    [](const IMPOLTOTRow& r, const QString& p) { RIMPOLOOT().Insert(r, p); },
    [](const IMPOLTOTRow& r, const QString& p) { RIMPOLOOT().Update(r, p); },
    {"QUE162", "QUE171", "QUE181", "QUE191", "QUE272", "QUE282", "QUE303"}};

}  // namespace

TEST_P(QuestionnaireExchange, EachExchangeCopyMovesARowWholeInBothDirections)
{
    moveWhole(kPol00);
    moveWhole(kPol02);
    moveWhole(kPolL1);
    moveWhole(kPol07);
    moveWhole(kPolTO);
}

// The exchange copy of the oral examination carries neither the answers outside
// its set nor the long texts, even when the row handed to it holds them.
TEST_P(QuestionnaireExchange, OralCopyLeavesItsSevenAnswersAndTheLongTextsAlone)
{
    G_DbName = "QVSOCS";
    IMPOLTOTRow full = answerRow<IMPOLTOTRow>(0);
    // Set by hand because the filler leaves long texts empty and gives every fourth column an
    // empty text. Without real values here, leaving a column alone and copying it would look the
    // same.
    setColumns(full, {{"QUE162", "1"}, {"QUE303", "3"}, {"JUGTXT", "소견"}, {"REMARK", "비고"}});
    RIMPOLOOT().Insert(full, "DN");
    const QStringList left = {"QUE162", "QUE171", "QUE181", "QUE191", "QUE272", "QUE282",
                              "QUE303", "JUGTXT", "JUGTX2", "REMARK", "REMAK2"};
    EXPECT_EQ(row("QVSOCSC", "IMPOLTOT", left), QStringList(left.size(), QString()));
    EXPECT_EQ(row("QVSOCSC", "IMPOLTOT", {"QUE161", "QUE311"}), QStringList({full.QUE161, full.QUE311}));
    // The update gets a row with QUE162 and JUGTXT filled, yet both must stay empty in the table,
    // and the two 'kept' markers must survive.
    exec("QVSOCSC", "UPDATE IMPOLTOT SET QUE171 = 'kept', REMAK2 = 'kept'");
    RIMPOLOOT().Update(full, "DN");
    EXPECT_EQ(row("QVSOCSC", "IMPOLTOT", {"QUE162", "QUE171", "JUGTXT", "REMAK2"}),
              QStringList({"", "kept", "", "kept"}));
    RIMPOLOOT copy;
    // A read through the copy leaves the columns outside its set null, while QUE161 comes back
    // with its value.
    ASSERT_EQ(copy.SelectByKey({QVS_KEY_OF(full)}, "DN"), 1);
    EXPECT_TRUE(copy.QUE162.isNull());
    EXPECT_TRUE(copy.REMARK.isNull());
    EXPECT_EQ(copy.QUE161.text(), full.QUE161);
}

// A field installation's download reads the in-house side it is given, whatever
// the second database name: "DN" no longer falls back to the field database itself.
TEST_P(QuestionnaireExchange, ExchangeListsHonourBothPlaces)
{
    // The rows go only to the in-house side. The field tables stay empty, so a list that fell back
    // to them would return -1.
    putRow(answerRow<IMPOL00TRow>(0));
    putRow(answerRow<IMPOL02TRow>(0));
    putRow(answerRow<IMPOL07TRow>(0));
    putRow(answerRow<IMPOLTOTRow>(0));
    putRow(answerRow<IMPOLL1TRow>(0, {{"QUECOD", "Q01"}}));
    G_DbName = "QVSOCSC";
    G_DbName2 = "QVSOCS";
    struct Case {
        const char* name;
        std::function<int(const QString& place)> list;
    };
    const std::vector<Case> cases = {
        {"IMPOL00T",
         [](const QString& p) {
             return RIMPOL00T().ListForExchange({"P0001", "", "", "", "", "", ""}, p);
         }},
        {"IMPOL02T",
         [](const QString& p) {
             return RIMPOL02T().ListForExchange({"P0001", "", "", "", "", "", ""}, p);
         }},
        {"IMPOL07T",
         [](const QString& p) {
             return RIMPOL07T().ListForExchange({"P0001", "", "", "", "", "", ""}, p);
         }},
        {"IMPOLTOT",
         [](const QString& p) {
             return RIMPOLTOT().ListForExchange({"P0001", "", "", "", "", "", ""}, p);
         }},
        {"IMPOLL1T",
         [](const QString& p) {
             return RIMPOLL1T().ListForExchange({"P0001", "", "", "", "", "", ""}, p);
         }},
    };
    for (const Case& c : cases) {
        // "DN" goes through the second database name and "DO" to the in-house server; both end at
        // the same rows.
        EXPECT_EQ(c.list("DN"), 1) << c.name;
        EXPECT_EQ(c.list("DO"), 1) << c.name;
        EXPECT_EQ(c.list(""), -1) << c.name;  // the field database itself
    }
}

// The exchange lists give the examinee's rows newest date first, then by kind and
// round; each further key part filters only when given.
TEST_P(QuestionnaireExchange, ExchangeListsOrderByDateDescendingThenKindAndRound)
{
    struct Case {
        const char* name;
        std::function<void(ColumnTexts)> put;
        std::function<QStringList(const QString& EXMKND, const QString& ORDDAT)> list;
    };
    // Joins the three parallel fields into one text per row, such as "20250917/01/2", so that a
    // single comparison checks both the content and the order.
    const auto keys = [](const db::Field& d, const db::Field& k, const db::Field& s) {
        QStringList out;
        for (int i = 0; i < d.count(); ++i)
            out << d[i] + "/" + k[i] + "/" + s[i];
        return out;
    };
    const std::vector<Case> cases = {
        {"IMPOL00T", [](ColumnTexts k) { putRow(answerRow<IMPOL00TRow>(0, k)); },
         [&](const QString& knd, const QString& d) {
             // In the seven-part key the kind is fifth and the examination date seventh; the
             // examinee is the only part that is fixed.
             RIMPOL00T r;
             r.ListForExchange({"P0001", "", "", "", knd, "", d}, "");
             return keys(r.ORDDAT, r.EXMKND, r.EXMSEQ);
         }},
        {"IMPOL02T", [](ColumnTexts k) { putRow(answerRow<IMPOL02TRow>(0, k)); },
         [&](const QString& knd, const QString& d) {
             RIMPOL02T r;
             r.ListForExchange({"P0001", "", "", "", knd, "", d}, "");
             return keys(r.ORDDAT, r.EXMKND, r.EXMSEQ);
         }},
        {"IMPOL07T", [](ColumnTexts k) { putRow(answerRow<IMPOL07TRow>(0, k)); },
         [&](const QString& knd, const QString& d) {
             RIMPOL07T r;
             r.ListForExchange({"P0001", "", "", "", knd, "", d}, "");
             return keys(r.ORDDAT, r.EXMKND, r.EXMSEQ);
         }},
        {"IMPOLTOT", [](ColumnTexts k) { putRow(answerRow<IMPOLTOTRow>(0, k)); },
         [&](const QString& knd, const QString& d) {
             RIMPOLTOT r;
             r.ListForExchange({"P0001", "", "", "", knd, "", d}, "");
             return keys(r.ORDDAT, r.EXMKND, r.EXMSEQ);
         }},
    };
    for (const Case& c : cases) {
        // Stored in an order that differs from the expected one, so a list without its own sorting
        // would not match.
        c.put({{"EXMSEQ", "2"}, {"ORDDAT", kDay2}});
        c.put({});
        c.put({{"EXMKND", "02"}, {"ORDDAT", kDay2}});
        c.put({{"ORDDAT", kDay2}});
        // Another examinee on the newest date: if the examinee filter failed, this row would come
        // first.
        c.put({{"PATNUM", "P0002"}, {"ORDDAT", kDay3}});
        EXPECT_EQ(c.list("", ""), QStringList({kDay2 + "/01/1", kDay2 + "/01/2", kDay2 + "/02/1", kDay + "/01/1"}))
            << c.name;
        EXPECT_EQ(c.list("02", ""), QStringList({kDay2 + "/02/1"})) << c.name;
        EXPECT_EQ(c.list("01", kDay), QStringList({kDay + "/01/1"})) << c.name;
        EXPECT_EQ(c.list("03", ""), QStringList()) << c.name;
    }
    // The answers of every visit and date of the examinee, in no particular order.
    putRow(answerRow<IMPOLL1TRow>(0, {{"QUECOD", "Q01"}}));
    putRow(answerRow<IMPOLL1TRow>(0, {{"QUECOD", "Q02"}, {"ORDDAT", kDay2}}));
    putRow(answerRow<IMPOLL1TRow>(0, {{"QUECOD", "Q01"}, {"EXMSEQ", "2"}}));
    putRow(answerRow<IMPOLL1TRow>(0, {{"QUECOD", "Q01"}, {"PATNUM", "P0002"}}));
    RIMPOLL1T answers;
    EXPECT_EQ(answers.ListForExchange({"P0001", "", "", "", "", "", ""}, ""), 3);
    // Round "2" leaves one of the three answers. The object is reused, so QUECOD must hold only
    // the rows of the latest call.
    EXPECT_EQ(answers.ListForExchange({"P0001", "", "", "", "", "2", ""}, ""), 1);
    EXPECT_EQ(answers.QUECOD.list(), QStringList({"Q01"}));
    EXPECT_EQ(answers.ListForExchange({"P0003", "", "", "", "", "", ""}, ""), -1);
}

// The cancer-screening copy reads an earlier questionnaire on either side.
TEST_P(QuestionnaireExchange, CancerCopyReadsOnEitherSide)
{
    G_DbName = "QVSOCS";
    // The row exists only in the field database, so of the three places only "DN" may find it.
    putRow(answerRow<IMPOL04TRow>(0), "QVSOCSC");
    RIMPOL4OT r;
    EXPECT_EQ(r.SelectByKey({QVS_SAMPLE_VISIT, kDay}, ""), -1);
    EXPECT_EQ(r.SelectByKey({QVS_SAMPLE_VISIT, kDay}, "DO"), -1);
    ASSERT_EQ(r.SelectByKey({QVS_SAMPLE_VISIT, kDay}, "DN"), 1);
    EXPECT_EQ(texts(r.row()), texts(answerRow<IMPOL04TRow>(0)));
}

QVS_BOTH_ENGINES(QuestionnaireExchange);
