/*
 * Checks the stored rows of three outpatient tables: the questionnaire IMOBBQMT and the text rows
 * IMOBBRMT and IMOBBRNT, which share a seven-part key. Rows go in through the record classes, long
 * texts through their own writers or plain SQL, and both are read back by key, by text selector or
 * by direct SELECT. This separates what a writer sets from what it must leave alone. The global
 * G_DbName names the current database, and an optional place argument can redirect a write, so a
 * test that changes G_DbName must do so before the calls that depend on it.
 */
#include "AppraisalFixture.h"
#include "platform/db/Errors.h"
#include "records/clinical/RIMOBBQMT.h"
#include "records/clinical/RIMOBBRMT.h"
#include "records/clinical/RIMOBBRNT.h"

namespace {

// Serves as both EXMDAT and ORDDAT of the sample key. kWhere repeats the date as a literal, so the
// two must change together.
const QString kOutDay = QStringLiteral("20250310");

// Builds the sample questionnaire and then replaces the columns given, so answers({{"EXMSEQ",
// "2"}}) is the same questionnaire under another key. The designated initializers must keep the
// order in which the row type declares its members. JUGDAT is not set here; the tests pass it to
// show that the writers ignore it.
IMOBBQMTRow answers(ColumnTexts given = {})
{
    IMOBBQMTRow r{.PATNUM = "P1",
                  .EXMDAT = kOutDay,
                  .EXMSBK = "1",
                  .EXMTYP = "1",
                  .EXMKND = "01",
                  .EXMSEQ = "1",
                  .ORDDAT = kOutDay,
                  .QUET11 = "고혈압 약 복용",
                  .QUET21 = "",
                  .QUET41 = "하루 반 갑",
                  .QUET51 = "주 2회",
                  .QUET61 = "걷기",
                  .QUE071 = "1",
                  .QUE072 = "YNNNNNNNNNNNNN",
                  .QUE073 = "",
                  .QUET71 = "협심증",
                  .QUE081 = "0000",
                  .QUE082 = "",
                  .QUET81 = "",
                  .QUE091 = "13513513513",
                  .QUE101 = "NNNNNNNNY",
                  .RSLT01 = "33",
                  .RSLT02 = "14",
                  .RSLT03 = "YNNNNYN",
                  .RSLT04 = "YNN",
                  .RSLT05 = "",
                  .JUGCOD = "J0002"};
    return setColumns(r, given);
}

// The columns SelectByKey is expected to fill for a questionnaire, in the order filled() reports
// them. Neither the key columns nor RLTTXT is among them. A column counts as filled even when its
// text is empty, as QUET21 and JUGDAT are.
const char* const kAnswerFields[] = {"QUET11", "QUET21", "QUET41", "QUET51", "QUET61", "QUE071", "QUE072",
                                     "QUE073", "QUET71", "QUE081", "QUE082", "QUET81", "QUE091", "QUE101",
                                     "RSLT01", "RSLT02", "RSLT03", "RSLT04", "RSLT05", "JUGCOD", "JUGDAT"};

// Matches on patient and date without EXMSEQ, so it would hit both rows where a test stores
// sequences 1 and 2. It suits the tests that keep one row per table.
const QString kWhere = QStringLiteral("PATNUM = 'P1' AND ORDDAT = '20250310'");

}  // namespace

class OutpatientRecords : public AppraisalTest {
protected:
    QStringList tables() const override { return {"IMOBBQMT", "IMOBBRMT", "IMOBBRNT"}; }
    // Reads a column past the record classes, from the database named by the caller. The marker
    // "<no row>" keeps an absent row apart from an empty text, which the ReadText functions do not
    // do.
    static QString text(const QString& database, const QString& table, const QString& column)
    {
        const auto r = select(database, QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(column, table, kWhere));
        return r.rows > 0 ? r.at(0, 0) : QStringLiteral("<no row>");
    }
};

TEST_P(OutpatientRecords, QuestionnaireRowKeepsJudgementDateAndTextsOfItsOwn)
{
    RIMOBBQMT().Insert(answers({{"JUGDAT", "20250101"}, {"RLTTXT", "무시됨"}}));  // neither is written
    // The long text is set by SQL because Insert does not write RLTTXT. It then serves as the
    // value that the later Update must preserve.
    exec("QVSOCSD", "UPDATE IMOBBQMT SET RLTTXT = :T WHERE " + kWhere, {{"T", db::Value::fromText("업무\n적합")}});

    RIMOBBQMT r;
    ASSERT_EQ(r.SelectByKey({"P1", kOutDay, "1", "1", "01", "1", kOutDay}), 1);
    EXPECT_EQ(filled(r), QStringList(std::begin(kAnswerFields), std::end(kAnswerFields)));
    EXPECT_EQ(r.QUE072.text(), "YNNNNNNNNNNNNN");
    EXPECT_EQ(r.QUET21.text(), "");
    // Empty although Insert was handed "20250101": the judgement date is read with the row but not
    // written with it.
    EXPECT_EQ(r.JUGDAT.text(), "");

    // Gives the row a real judgement date first, so that the Update below, which carries "X" for
    // both JUGDAT and RLTTXT, has something it could wrongly overwrite.
    exec("QVSOCSD", "UPDATE IMOBBQMT SET JUGDAT = '20250311' WHERE " + kWhere);
    RIMOBBQMT().Update(answers({{"QUET11", ""}, {"JUGCOD", "J0004"}, {"JUGDAT", "X"}, {"RLTTXT", "X"}}));
    RIMOBBQMT u;
    u.SelectByKey({"P1", kOutDay, "1", "1", "01", "1", kOutDay});
    EXPECT_EQ(u.QUET11.text(), "");
    EXPECT_EQ(u.JUGCOD.text(), "J0004");
    EXPECT_EQ(u.JUGDAT.text(), "20250311");
    // Selector "TXT2" reads RLTTXT, line break included.
    EXPECT_EQ(ReadTextIMOBBQMT({"P1", kOutDay, "1", "1", "01", "1", kOutDay}, "TXT2"), "업무\n적합");
    EXPECT_EQ(ReadTextIMOBBQMT({"P1", kOutDay, "1", "1", "01", "1", kOutDay}, "TXT1"), "");
    EXPECT_EQ(ReadTextIMOBBQMT({"P1", kOutDay, "1", "1", "01", "1", kOutDay}, "TXT3"), "");  // outside its list
    // at() takes the column first, then the row: at(1, 0) is ENTDAT and at(2, 0) is EDTDAT of the
    // single row.
    const auto stamps = select("QVSOCSD", "SELECT ENTEID, ENTDAT, EDTDAT, EDITIP FROM IMOBBQMT");
    EXPECT_EQ(stamps.at(0, 0), "TESTER");
    EXPECT_TRUE(isStamp(stamps.at(1, 0)) && isStamp(stamps.at(2, 0)));

    // Update does not fall back to inserting, and Delete compares EXMSEQ too, so the count stays 1
    // after both calls.
    RIMOBBQMT().Update(answers({{"ORDDAT", "20250311"}}));  // no such row: nothing changes
    RIMOBBQMT().Delete({"P1", kOutDay, "1", "1", "01", "2", kOutDay});
    EXPECT_EQ(count("QVSOCSD", "IMOBBQMT"), 1);
    RIMOBBQMT().Delete({"P1", kOutDay, "1", "1", "01", "1", kOutDay});
    // A key without a row gives -1, not 0.
    EXPECT_EQ(RIMOBBQMT().SelectByKey({"P1", kOutDay, "1", "1", "01", "1", kOutDay}), -1);
}

TEST_P(OutpatientRecords, TextRowsAreKeyOnlyAndReadOneTextAtATime)
{
    // Insert takes nothing but the key; the texts are filled in later by separate writers.
    RIMOBBRMT().Insert({"P1", kOutDay, "1", "1", "01", "1", kOutDay});
    RIMOBBRNT().Insert({"P1", kOutDay, "1", "1", "01", "1", kOutDay});
    RIMOBBRMT rm;
    ASSERT_EQ(rm.SelectByKey({"P1", kOutDay, "1", "1", "01", "1", kOutDay}), 1);
    // Unlike the questionnaire, a text row gives back its seven key columns and none of its texts,
    // which have to be fetched one at a time with a selector.
    EXPECT_EQ(filled(rm), (QStringList{"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT"}));
    EXPECT_EQ(rm.ORDDAT.text(), kOutDay);
    RIMOBBRNT rn;
    ASSERT_EQ(rn.SelectByKey({"P1", kOutDay, "1", "1", "01", "1", kOutDay}), 1);
    EXPECT_EQ(filled(rn), (QStringList{"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT"}));
    // ORDDAT is part of the key: the same visit with another order date is not found.
    EXPECT_EQ(RIMOBBRNT().SelectByKey({"P1", kOutDay, "1", "1", "01", "1", "20250311"}), -1);
    // An empty result rather than "<no row>" shows that the row exists and its text is still
    // blank.
    EXPECT_EQ(text("QVSOCSD", "IMOBBRMT", "RLTTX1"), "");
    EXPECT_EQ(text("QVSOCSD", "IMOBBRNT", "ENTEID"), "TESTER");

    // The selectors follow the column order REMARK, RLTTXT, RLTTX1 to RLTTX5. TXT1 is therefore
    // REMARK, TXT3 is RLTTX1 and TXT7 is RLTTX5.
    exec("QVSOCSD", "UPDATE IMOBBRMT SET REMARK = 'a', RLTTXT = 'b', RLTTX1 = 'c', RLTTX5 = 'g' WHERE " + kWhere);
    exec("QVSOCSD", "UPDATE IMOBBRNT SET RESLT1 = '1', RESLT7 = :T WHERE " + kWhere,
         {{"T", db::Value::fromText("[새로운 위험인자]\n호모시스테인")}});
    // One selector is tried on both tables. On IMOBBRNT the numbers match directly, TXT1 being
    // RESLT1 and TXT7 RESLT7; TXT2 and TXT3 are empty there because those texts were not set.
    struct Case {
        QString selector, sheet, evaluation;
    };
    for (const Case& c : std::vector<Case>{{"TXT1", "a", "1"},
                                           {"TXT2", "b", ""},
                                           {"TXT3", "c", ""},
                                           {"TXT7", "g", "[새로운 위험인자]\n호모시스테인"}}) {
        EXPECT_EQ(ReadTextIMOBBRMT({"P1", kOutDay, "1", "1", "01", "1", kOutDay}, c.selector), c.sheet);
        EXPECT_EQ(ReadTextIMOBBRNT({"P1", kOutDay, "1", "1", "01", "1", kOutDay}, c.selector), c.evaluation);
    }
    // An absent row reads as an empty text, so a caller cannot use this result to learn whether
    // the row exists.
    EXPECT_EQ(ReadTextIMOBBRMT({"P2", kOutDay, "1", "1", "01", "1", kOutDay}, "TXT1"), "");
    EXPECT_EQ(ReadTextIMOBBRNT({"P1", kOutDay, "1", "1", "01", "1", kOutDay}, "TXT8"), "");  // outside its list

    RIMOBBRMT().Delete({"P1", kOutDay, "1", "1", "01", "1", kOutDay});
    RIMOBBRNT().Delete({"P1", kOutDay, "1", "1", "01", "1", kOutDay});
    EXPECT_EQ(count("QVSOCSD", "IMOBBRMT") + count("QVSOCSD", "IMOBBRNT"), 0);
}

// Each writer sets only its own long texts of the one row of its key.
TEST_P(OutpatientRecords, LongTextWritersTouchOnlyTheirRowAndColumns)
{
    RIMOBBQMT().Insert(answers());
    // Differs from the first row in EXMSEQ alone. It acts as the control: a writer that dropped
    // that key part would change this row as well.
    RIMOBBQMT().Insert(answers({{"EXMSEQ", "2"}}));
    for (const QString& seq : {QStringLiteral("1"), QStringLiteral("2")}) {
        RIMOBBRMT().Insert({"P1", kOutDay, "1", "1", "01", seq, kOutDay});
        RIMOBBRNT().Insert({"P1", kOutDay, "1", "1", "01", seq, kOutDay});
    }
    // Contains a line break and single quotes, both of which must come back unchanged.
    const QString remark = QStringLiteral("야간작업 제한\n'주의'");
    // UpdateText returns 0 on success. It sets RLTTXT, so TXT1 of the same row and TXT2 of the
    // second row must stay empty.
    EXPECT_EQ(RIMOBBQMT().UpdateText({"P1", kOutDay, "1", "1", "01", "1", kOutDay}, remark), 0);
    EXPECT_EQ(ReadTextIMOBBQMT({"P1", kOutDay, "1", "1", "01", "1", kOutDay}, "TXT2"), remark);
    EXPECT_EQ(ReadTextIMOBBQMT({"P1", kOutDay, "1", "1", "01", "1", kOutDay}, "TXT1"), "");
    EXPECT_EQ(ReadTextIMOBBQMT({"P1", kOutDay, "1", "1", "01", "2", kOutDay}, "TXT2"), "");
    RIMOBBQMT a;
    a.SelectByKey({"P1", kOutDay, "1", "1", "01", "1", kOutDay});
    EXPECT_EQ(a.QUE091.text(), "13513513513");  // the answers stay

    RIMOBBRNT().UpdateTexts({"P1", kOutDay, "1", "1", "01", "1", kOutDay}, {"a", "b", "", "d", "e", "f", "g\nh"});
    // Guidance number 2 goes to RLTTX2, which is selector TXT4, because TXT1 and TXT2 are taken by
    // REMARK and RLTTXT.
    RIMOBBRMT().UpdateGuidanceText({"P1", kOutDay, "1", "1", "01", "1", kOutDay}, 2, "혈압 관리");
    // Number 5 is refused although a column RLTTX5 exists, and so is 0. The loop below also shows
    // that "x" was not stored in either case.
    EXPECT_EQ(RIMOBBRMT().UpdateGuidanceText({"P1", kOutDay, "1", "1", "01", "1", kOutDay}, 5, "x"), -1);
    EXPECT_EQ(RIMOBBRMT().UpdateGuidanceText({"P1", kOutDay, "1", "1", "01", "1", kOutDay}, 0, "x"), -1);
    const QStringList evaluation{"a", "b", "", "d", "e", "f", "g\nh"};
    // Index i stands for selector TXT(i + 1), so i = 3 is TXT4, the guidance text. The expected
    // QString() is null, but in Qt it compares equal to an empty text.
    for (int i = 0; i < 7; ++i) {
        const QString selector = QStringLiteral("TXT%1").arg(i + 1);
        EXPECT_EQ(ReadTextIMOBBRNT({"P1", kOutDay, "1", "1", "01", "1", kOutDay}, selector), evaluation[i]);
        EXPECT_EQ(ReadTextIMOBBRNT({"P1", kOutDay, "1", "1", "01", "2", kOutDay}, selector), "");
        // sheet: TXT3..TXT7 are RLTTX1..RLTTX5; only RLTTX2 (TXT4) was written
        EXPECT_EQ(ReadTextIMOBBRMT({"P1", kOutDay, "1", "1", "01", "1", kOutDay}, selector),
                  i == 3 ? QStringLiteral("혈압 관리") : QString());
    }
    // a short list writes the missing texts empty
    RIMOBBRNT().UpdateTexts({"P1", kOutDay, "1", "1", "01", "1", kOutDay}, {"z"});
    EXPECT_EQ(ReadTextIMOBBRNT({"P1", kOutDay, "1", "1", "01", "1", kOutDay}, "TXT1"), "z");
    // TXT7 held the last text of the full list until now, so an empty result proves that it was
    // overwritten and not skipped.
    EXPECT_EQ(ReadTextIMOBBRNT({"P1", kOutDay, "1", "1", "01", "1", kOutDay}, "TXT7"), "");
}

// "DN" on the server path: the questionnaire goes to the second database, the text
// rows to the copy database; the key reads always read the current one.
TEST_P(OutpatientRecords, PlaceDNSendsTheQuestionnaireAndTheTextRowsApart)
{
    defineCopyDatabase();
    // The place argument takes effect under this name; under "QVSOCSD", set further down, it is
    // ignored.
    G_DbName = "QVSOCS";
    RIMOBBQMT().Insert(answers(), "DN");
    RIMOBBRMT().Insert({"P1", kOutDay, "1", "1", "01", "1", kOutDay}, "DN");
    RIMOBBRNT().Insert({"P1", kOutDay, "1", "1", "01", "1", kOutDay}, "DN");
    EXPECT_EQ(count("QVSOCSC", "IMOBBQMT"), 1);
    EXPECT_EQ(count("QVSCOPY", "IMOBBRMT"), 1);
    EXPECT_EQ(count("QVSCOPY", "IMOBBRNT"), 1);
    EXPECT_EQ(count("QVSOCS", "IMOBBQMT") + count("QVSOCS", "IMOBBRMT") + count("QVSOCS", "IMOBBRNT"), 0);
    // Rules out a write to both targets: no text row in the questionnaire's database and no
    // questionnaire in the copy database.
    EXPECT_EQ(count("QVSOCSC", "IMOBBRMT") + count("QVSCOPY", "IMOBBQMT"), 0);
    // SelectByKey has no place argument here and looks in QVSOCS, so it misses rows that do exist
    // in the other two databases.
    EXPECT_EQ(RIMOBBQMT().SelectByKey({"P1", kOutDay, "1", "1", "01", "1", kOutDay}), -1);
    EXPECT_EQ(RIMOBBRMT().SelectByKey({"P1", kOutDay, "1", "1", "01", "1", kOutDay}), -1);

    // Update needs the same place as the Insert did; the row it has to change is in QVSOCSC.
    RIMOBBQMT().Update(answers({{"JUGCOD", "J0003"}}), "DN");
    EXPECT_EQ(text("QVSOCSC", "IMOBBQMT", "JUGCOD"), "J0003");
    RIMOBBQMT().Insert(answers(), "DO");  // "DO" is not honoured: the current database
    EXPECT_EQ(count("QVSOCS", "IMOBBQMT"), 1);
    RIMOBBRMT().Delete({"P1", kOutDay, "1", "1", "01", "1", kOutDay}, "DN");
    RIMOBBRNT().Delete({"P1", kOutDay, "1", "1", "01", "1", kOutDay}, "DN");
    RIMOBBQMT().Delete({"P1", kOutDay, "1", "1", "01", "1", kOutDay}, "DN");
    EXPECT_EQ(count("QVSCOPY", "IMOBBRMT") + count("QVSCOPY", "IMOBBRNT") + count("QVSOCSC", "IMOBBQMT"), 0);

    // On the in-house server the place changes nothing.
    G_DbName = "QVSOCSD";
    RIMOBBRMT().Insert({"P1", kOutDay, "1", "1", "01", "1", kOutDay}, "DN");
    // EXMSEQ "2" keeps this key apart from the "DO" row above, which was not deleted. That row is
    // counted under QVSOCSD as well, which is why the count below is 2.
    RIMOBBQMT().Insert(answers({{"EXMSEQ", "2"}}), "DN");
    EXPECT_EQ(count("QVSOCSD", "IMOBBRMT"), 1);
    EXPECT_EQ(count("QVSOCSD", "IMOBBQMT"), 2);
    EXPECT_EQ(count("QVSCOPY", "IMOBBRMT") + count("QVSOCSC", "IMOBBQMT"), 0);
}

QVS_BOTH_ENGINES(OutpatientRecords);
