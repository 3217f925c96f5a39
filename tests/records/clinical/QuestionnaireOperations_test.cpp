// The operations particular to one questionnaire table: the earlier date of a
// cancer-screening questionnaire, the blank oral examination, and the narrow updates.
#include <functional>
#include "QuestionnaireFixture.h"
#include "platform/core/Settings.h"
#include "records/clinical/RIMPOL00T.h"
#include "records/clinical/RIMPOL04T.h"
#include "records/clinical/RIMPOLTOT.h"

// Adds nothing to its base; TEST_P takes its suite name from a fixture class, and this keeps these
// tests in a suite of their own.
class QuestionnaireOperations : public QuestionnaireTest {};

TEST_P(QuestionnaireOperations, PreviousDateIsTheLatestEarlierDateOfTheSameVisit)
{
    writeRow(answerRow<IMPOL04TRow>(0));
    writeRow(answerRow<IMPOL04TRow>(0, {{"ORDDAT", kDay2}}));
    // Rows of other visits of the examinee are never found.
    writeRow(answerRow<IMPOL04TRow>(0, {{"EXMSEQ", "2"}, {"ORDDAT", "20250601"}}));
    // Both foreign rows are dated between kDay and kDay2. If the visit key were not applied in
    // full, asking for kDay2 would give "20250601" instead of kDay.
    writeRow(answerRow<IMPOL04TRow>(0, {{"EXMDAT", "20240310"}, {"ORDDAT", "20250601"}}));
    struct Case {
        QString asked, found;
    };
    // The comparison is strict: asking for "20250917", which has a row itself, gives "20250310".
    // Asking for the first date gives an empty text. The asked date needs no row of its own, as
    // "20250601" shows.
    for (const Case& c : {Case{kDay3, kDay2}, Case{kDay2, kDay}, Case{kDay, ""}, Case{"20250601", kDay}}) {
        RIMPOL04T r;
        // The old text in ORDDAT must be replaced even when no earlier date exists, while QUE011
        // shows that the other fields are not touched.
        r.ORDDAT.setText("before");
        r.QUE011.setText("kept");
        // The result is 1 even when nothing earlier is found, so a caller has to test ORDDAT and
        // not the return value.
        EXPECT_EQ(r.PreviousDate({QVS_SAMPLE_VISIT, c.asked}), 1) << c.asked.toStdString();
        EXPECT_EQ(r.ORDDAT.text(), c.found) << c.asked.toStdString();
        EXPECT_EQ(r.QUE011.text(), "kept");
    }
}

// The cancer-screening result entry carries an earlier questionnaire forward: the
// earlier row stays, the current date's row gets its answers.
TEST_P(QuestionnaireOperations, CarryingForwardOverwritesTheAnswersAndKeepsTheCreation)
{
    const IMPOL04TRow earlier = answerRow<IMPOL04TRow>(1);
    RIMPOL04T().Insert(earlier);
    // Finds the latest earlier date, reads that row through the copy class, moves it to the
    // current date and then inserts or updates, depending on whether that date already has a row.
    // A failed ASSERT_ leaves only the lambda.
    const auto carry = [](const QString& current) {
        RIMPOL04T previous;
        previous.PreviousDate({QVS_SAMPLE_VISIT, current});
        ASSERT_FALSE(previous.ORDDAT.text().isEmpty());
        RIMPOL4OT source;
        ASSERT_EQ(source.SelectByKey({QVS_SAMPLE_VISIT, previous.ORDDAT.text()}), 1);
        // Works on a copy of the row. ORDDAT is part of the key, so changing it directs the write
        // to the current date and leaves the earlier row as it is.
        IMPOL04TRow r = source.row();
        r.ORDDAT = current;
        if (RIMPOL04T().SelectByKey({QVS_SAMPLE_VISIT, current}) == -1)
            RIMPOL04T().Insert(r);
        else
            RIMPOL04T().Update(r);
    };
    carry(kDay2);  // onto a date without a row
    IMPOL04TRow expected = earlier;
    expected.ORDDAT = kDay2;
    RIMPOL04T r;
    ASSERT_EQ(r.SelectByKey({QVS_SAMPLE_VISIT, kDay2}), 1);
    EXPECT_EQ(texts(r.row()), texts(expected));

    // Onto a date that has its own answers: they are replaced, its creation stays.
    RIMPOL04T().Insert(answerRow<IMPOL04TRow>(0, {{"ORDDAT", kDay3}}));
    // Plain marker texts: the two creation columns must come through unchanged, and 'old' must
    // give way to a real time stamp.
    exec("QVSOCSD",
         "UPDATE IMPOL04T SET ENTDAT = 'created', ENTEID = 'NURSE', EDTDAT = 'old' WHERE ORDDAT = '" + kDay3 + "'");
    G_UserId = "DOCTOR";
    // The latest earlier date is now kDay2, not kDay. That row was itself carried from kDay, so
    // the answers are still those of variant 1.
    carry(kDay3);
    ASSERT_EQ(r.SelectByKey({QVS_SAMPLE_VISIT, kDay3}), 1);
    IMPOL04TRow fromSecond = answerRow<IMPOL04TRow>(1, {{"ORDDAT", kDay3}});  // carried from kDay2
    EXPECT_EQ(texts(r.row()), texts(fromSecond));
    // The examinee has three rows by now, so the fixture's default condition on PATNUM alone would
    // not single one out.
    const QStringList stamps =
        row("QVSOCSD", "IMPOL04T", {"ENTDAT", "ENTEID", "EDTDAT", "EDITID"}, "ORDDAT = '" + kDay3 + "'");
    EXPECT_EQ(stamps.mid(0, 2), QStringList({"created", "NURSE"}));
    EXPECT_TRUE(isStamp(stamps[2]));
    EXPECT_EQ(stamps[3], "DOCTOR");
    // One row each for kDay, kDay2 and kDay3: the second carry replaced a row and added none.
    EXPECT_EQ(count("QVSOCSD", "IMPOL04T"), 3);
}

TEST_P(QuestionnaireOperations, BlankOralExaminationReadsBackItsDefaults)
{
    // The two texts after the key come back in QUE311 and QUE312; the other columns get their
    // defaults from the operation itself.
    RIMPOLTOT().InsertDefault({QVS_SAMPLE_VISIT, kDay}, "NYNNNNNNNNNN", "");
    RIMPOLTOT r;
    ASSERT_EQ(r.SelectByKey({QVS_SAMPLE_VISIT, kDay}), 1);
    // A blank examination is not simply empty. Depending on the column the default is "0", a run
    // of "N", "0" followed by flags, or an empty text, so each column is listed with its own
    // value.
    const std::vector<std::pair<QString, QString>> expected = {
        {"LICENO", ""},       {"DOCTOR", ""},      {"DOCTNM", ""},
        {"QUE011", "0"},      {"QUE021", "0"},     {"QUE031", "0"},
        {"QUE041", "0"},      {"QUE051", "0"},     {"QUE061", "0"},
        {"QUE071", "NNNNNN"}, {"QUE081", "0"},     {"QUE091", "0"},
        {"QUE101", "0"},      {"QUE111", "0"},     {"QUE121", "0"},
        {"QUE131", "0"},      {"QUE141", "0"},     {"QUE151", "0"},
        {"QUE161", ""},       {"QUE162", "0"},     {"QUE171", "0"},
        {"QUE181", "0"},      {"QUE191", "0"},     {"QUE211", "0NN00"},
        {"QUE221", "0NN00"},  {"QUE231", "0NN00"}, {"QUE241", "0NNNN"},
        {"QUE242", ""},       {"QUE251", "0"},     {"QUE261", "0"},
        {"QUE271", "0"},      {"QUE272", ""},      {"QUE281", "0"},
        {"QUE282", ""},       {"QUE291", "0NNNN"}, {"QUE301", "NNNNNNN"},
        {"QUE302", ""},       {"QUE303", ""},      {"QUE311", "NYNNNNNNNNNN"},
        {"QUE312", ""}};
    // Keeps the list complete: an entry dropped by accident would otherwise just go unchecked.
    ASSERT_EQ(expected.size(), 40u);
    for (const auto& [column, value] : expected)
        EXPECT_EQ(r.field(column)->text(), value) << column.toStdString();
    const QStringList stamps = row("QVSOCSD", "IMPOLTOT", {"ENTEID", "EDITID", "EDITIP"});
    EXPECT_EQ(stamps, QStringList({"TESTER", "TESTER", "10.1.2.3"}));
}

// A narrow update writes its columns and the edit stamps on its row only.
TEST_P(QuestionnaireOperations, NarrowUpdatesTouchTheirColumnsOnly)
{
    struct Case {
        const char* table;
        // Must follow the order in which the call takes its values, because the check pairs column
        // and value by position.
        QStringList cols;
        std::function<void()> put;
        std::function<void(const QStringList& values)> call;
    };
    const std::vector<Case> cases = {
        {"IMPOL00T",
         {"QUE011", "QUE012"},
         [] {
             writeRow(answerRow<IMPOL00TRow>(0));
             // Differs from the first row only in the round, so it reveals an update whose
             // condition leaves out part of the key.
             writeRow(answerRow<IMPOL00TRow>(0, {{"EXMSEQ", "2"}}));
         },
         [](const QStringList& v) {
             RIMPOL00T().UpdateQue011Que012({QVS_SAMPLE_VISIT, kDay}, v[0], v[1]);
         }},
        {"IMPOLTOT",
         {"QUE311", "QUE312"},
         [] {
             writeRow(answerRow<IMPOLTOTRow>(0));
             writeRow(answerRow<IMPOLTOTRow>(0, {{"EXMSEQ", "2"}}));
         },
         [](const QStringList& v) {
             RIMPOLTOT().UpdateQue311Que312({QVS_SAMPLE_VISIT, kDay}, v[0], v[1]);
         }},
        {"IMPOLTOT",
         {"LICENO", "DOCTOR", "DOCTNM"},
         [] {
             writeRow(answerRow<IMPOLTOTRow>(0));
             writeRow(answerRow<IMPOLTOTRow>(0, {{"EXMSEQ", "2"}}));
         },
         [](const QStringList& v) {
             RIMPOLTOT().UpdateDentist({QVS_SAMPLE_VISIT, kDay}, v[0], v[1], v[2]);
         }},
    };
    const QStringList edit = {"EDTDAT", "EDITID", "EDITIP"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // IMPOLTOT appears in two cases, so the rows of the earlier one have to go before the same
        // keys are stored again.
        exec("QVSOCSD", QStringLiteral("DELETE FROM %1").arg(c.table));
        c.put();
        // Known stamps in both rows make any change visible: the update has to replace the edit
        // stamps and leave the creation stamps.
        exec("QVSOCSD", QStringLiteral("UPDATE %1 SET ENTDAT = 'e', ENTEID = 'E', EDTDAT = 'd', EDITID = 'D', "
                                       "EDITIP = 'i'")
                            .arg(c.table));
        const QStringList all = dataColumns(c.table) + QStringList{"ENTDAT", "ENTEID", "EDTDAT", "EDITID", "EDITIP"};
        const QString mine = "EXMSEQ = '1'", other = "EXMSEQ = '2'";
        const QStringList before = row("QVSOCSD", c.table, all, mine);
        const QStringList otherBefore = row("QVSOCSD", c.table, all, other);
        QStringList values;
        // Gives "N0", "N1" and so on, a different value for each column, so that two swapped
        // arguments would be noticed.
        for (int i = 0; i < c.cols.size(); ++i)
            values << QStringLiteral("N%1").arg(i);
        G_UserId = "CHANGER";
        c.call(values);
        const QStringList after = row("QVSOCSD", c.table, all, mine);
        for (int i = 0; i < all.size(); ++i) {
            // For UpdateDentist, DOCTOR is at position 1 and must hold "N1". Columns outside the
            // list give -1 and fall to the stamp check or to the check for no change.
            if (const int at = int(c.cols.indexOf(all[i])); at >= 0)
                EXPECT_EQ(after[i], values[at]) << all[i].toStdString();
            else if (edit.contains(all[i]))
                EXPECT_NE(after[i], before[i]) << all[i].toStdString();
            else
                EXPECT_EQ(after[i], before[i]) << all[i].toStdString();
        }
        // Compares the whole second row, stamps included.
        EXPECT_EQ(row("QVSOCSD", c.table, all, other), otherBefore);
    }
}

QVS_BOTH_ENGINES(QuestionnaireOperations);

TEST(QuestionnaireRules, DiseaseFlagsReadAMissingTrailingPositionAsNotAnswered)
{
    struct Case {
        const char* stored;
        const char* read;
    };
    // Stored texts shorter than seven positions are filled with "0" on the right: "12" becomes
    // "1200000" and the empty text seven zeros. A text that already has seven positions comes back
    // unchanged.
    for (const Case& c :
         {Case{"121212", "1212120"}, Case{"1212121", "1212121"}, Case{"", "0000000"}, Case{"12", "1200000"}})
        EXPECT_EQ(DiseaseFlags(c.stored), c.read) << c.stored;
}
