#include "records/clinical/RIMPOLL1T.h"
#include "QuestionnaireFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "records/clinical/Questionnaires.h"

namespace {

IMPOLL1TRow answer(const QString& quecod, const QString& quenme, const QString& queval, ColumnTexts key = {})
{
    IMPOLL1TRow r = answerRow<IMPOLL1TRow>(0, key);
    r.QUECOD = quecod;
    r.QUENME = quenme;
    r.QUEVAL = queval;
    return r;
}

}  // namespace

class SpecialAnswers : public QuestionnaireTest {
protected:
    // Questions Q1 to Q3 in organ group O1 (second), Q4 in O2 (first); Q5 names a
    // group that does not exist.
    void questions()
    {
        code("ORG", "O1", "호흡기", "", "", "2");
        code("ORG", "O2", "신경계", "", "", "1");
        code("QUS", "Q1", "O1", "기침이 난다", "C1", "2");
        code("QUS", "Q2", "O1", "가래가 나온다", "C2", "1");
        code("QUS", "Q3", "O1", "숨이 차다", "C3", "1");
        code("QUS", "Q4", "O2", "손이 떨린다", "C4", "1");
        code("QUS", "Q5", "O9", "어지럽다", "C5", "1");
    }
    // "QUECOD:QUEVAL:QUENME" of the answers of the standard visit (or its round) on ORDDAT, by code.
    static QStringList answers(const QString& orddat = kDay, const QString& exmseq = "1")
    {
        const db::ResultSet r =
            select("QVSOCSD", QStringLiteral("SELECT QUECOD, QUEVAL, QUENME FROM IMPOLL1T WHERE ORDDAT = '%1' "
                                             "AND EXMSEQ = '%2' ORDER BY QUECOD")
                                  .arg(orddat, exmseq));
        QStringList out;
        for (int i = 0; i < r.rows; ++i)
            out << r.at(0, i) + ":" + r.at(1, i) + ":" + r.at(2, i);
        return out;
    }
};

TEST_P(SpecialAnswers, ListInTheOrderOfGroupsQuestionsTextAndCodeWithoutOrphans)
{
    questions();
    code("QUS", "Q7", "O1", "가래가 많다", "C7", "1");
    // Q2, Q3 and Q7 share their place in the group: the answer's text decides, then the code.
    for (const IMPOLL1TRow& r : {answer("Q1", "기침", "3"), answer("Q2", "가래 끓음", "2"), answer("Q3", "가래", "1"),
                                 answer("Q7", "가래", "2"), answer("Q4", "떨림", "3"), answer("Q5", "어지럼", "1"),
                                 answer("Q9", "없는 문항", "1"), answer("Q1", "기침", "3", {{"ORDDAT", kDay2}})})
        RIMPOLL1T().Insert(r);
    RIMPOLL1T r;
    ASSERT_EQ(r.ListAnswers({QVS_SAMPLE_VISIT, kDay}, ""), 5);
    EXPECT_EQ(r.QUECOD.list(), QStringList({"Q4", "Q3", "Q7", "Q2", "Q1"}));
    EXPECT_EQ(r.GRPNME.list(), QStringList({"신경계", "호흡기", "호흡기", "호흡기", "호흡기"}));
    EXPECT_EQ(r.INSCOD.list(), QStringList({"C4", "C3", "C7", "C2", "C1"}));
    EXPECT_EQ(r.QUEVAL.list(), QStringList({"3", "1", "2", "2", "3"}));
    EXPECT_EQ(r.QUENME[3], "가래 끓음");  // the text kept with the answer, not the code's
    EXPECT_EQ(r.ORDDAT.list(), QStringList(5, kDay));
    // With a code: at most that answer; the order argument changes nothing.
    ASSERT_EQ(r.ListAnswers({QVS_SAMPLE_VISIT, kDay}, "Q3", "COD"), 1);
    EXPECT_EQ(r.QUECOD.list(), QStringList({"Q3"}));
    EXPECT_EQ(r.ListAnswers({QVS_SAMPLE_VISIT, kDay}, "Q5"), -1);
    EXPECT_EQ(r.ListAnswers({QVS_SAMPLE_VISIT, kDay3}, ""), -1);
    EXPECT_EQ(r.QUECOD.list(), QStringList({"Q3"}));
}

TEST_P(SpecialAnswers, ReceptionCreatesOnlyTheMissingAnswersAndKeepsGrades)
{
    questions();
    RIMPOLL1T().CreateAnswers({QVS_SAMPLE_VISIT, kDay});
    EXPECT_EQ(answers(), QStringList({"Q1:3:기침이 난다", "Q2:3:가래가 나온다", "Q3:3:숨이 차다", "Q4:3:손이 떨린다",
                                      "Q5:3:어지럽다"}));
    // Result entry grades two answers; a question is added to the code table.
    RIMPOLLUT().UpdateValue({QVS_SAMPLE_VISIT, kDay}, "Q1", "1");
    RIMPOLL1T().Update(answer("Q2", "가래가 나온다", "2"));
    code("QUS", "Q6", "O2", "저리다", "C6", "2");
    // A second save of the reception: one answer per question, the graded ones kept.
    RIMPOLL1T().CreateAnswers({QVS_SAMPLE_VISIT, kDay});
    EXPECT_EQ(answers(), QStringList({"Q1:1:기침이 난다", "Q2:2:가래가 나온다", "Q3:3:숨이 차다", "Q4:3:손이 떨린다",
                                      "Q5:3:어지럽다", "Q6:3:저리다"}));
    // Another date and another visit are left alone, and get their own answers.
    EXPECT_EQ(answers(kDay2), QStringList());
    RIMPOLL1T().CreateAnswers({"P0001", kDay, "1", "1", "01", "2", kDay});
    EXPECT_EQ(count("QVSOCSD", "IMPOLL1T"), 12);
    const QStringList stamps =
        row("QVSOCSD", "IMPOLL1T", {"ENTEID", "EDITID", "EDITIP", "ENTDAT"}, "QUECOD = 'Q6' AND EXMSEQ = '1'");
    EXPECT_EQ(stamps.mid(0, 3), QStringList({"TESTER", "TESTER", "10.1.2.3"}));
    EXPECT_TRUE(isStamp(stamps[3]));
}

TEST_P(SpecialAnswers, ResetRegradesEveryQuestionToOne)
{
    questions();
    RIMPOLL1T().CreateAnswers({QVS_SAMPLE_VISIT, kDay});
    RIMPOLLUT().UpdateValue({QVS_SAMPLE_VISIT, kDay}, "Q1", "3");
    RIMPOLL1T().Update(answer("Q2", "고친 문항", "2"));
    RIMPOLL1T().Insert(answer("Q8", "지난 문항", "2"));  // a question no longer in the code table
    RIMPOLL1T().CreateAnswers({QVS_SAMPLE_VISIT, kDay2});
    RIMPOLL1T().ResetAnswers({QVS_SAMPLE_VISIT, kDay});
    EXPECT_EQ(answers(), QStringList({"Q1:1:기침이 난다", "Q2:1:가래가 나온다", "Q3:1:숨이 차다", "Q4:1:손이 떨린다",
                                      "Q5:1:어지럽다"}));
    EXPECT_EQ(answers(kDay2).size(), 5);
    EXPECT_TRUE(answers(kDay2).first().startsWith("Q1:3:"));
    // Without any question nothing is reset.
    exec("QVSOCSD", "DELETE FROM IMOCODMT WHERE GRPCOD = 'QUS'");
    RIMPOLL1T().ResetAnswers({QVS_SAMPLE_VISIT, kDay});
    EXPECT_EQ(answers().size(), 5);
}

// An answer that the database refuses half-way through the creation or the reset
// leaves the visit's answers exactly as they were.
TEST_P(SpecialAnswers, AFailureHalfWayLeavesNothingWritten)
{
    questions();
    RIMPOLL1T().Insert(answer("Q1", "기침", "2"));
    if (engine() == db::Engine::SQLite) {
        exec("QVSOCSD",
             "CREATE TRIGGER REFUSEQ4 BEFORE INSERT ON IMPOLL1T WHEN new.QUECOD = 'Q4' "
             "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    } else {
        exec("QVSOCSD",
             "CREATE FUNCTION REFUSEQ4() RETURNS trigger AS $$ BEGIN IF NEW.QUECOD = 'Q4' THEN "
             "RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
        exec("QVSOCSD", "CREATE TRIGGER REFUSEQ4 BEFORE INSERT ON IMPOLL1T FOR EACH ROW EXECUTE FUNCTION REFUSEQ4()");
    }
    EXPECT_THROW(RIMPOLL1T().CreateAnswers({QVS_SAMPLE_VISIT, kDay}), db::DbError);
    EXPECT_EQ(answers(), QStringList({"Q1:2:기침"}));
    EXPECT_THROW(RIMPOLL1T().ResetAnswers({QVS_SAMPLE_VISIT, kDay}), db::DbError);
    EXPECT_EQ(answers(), QStringList({"Q1:2:기침"}));
    // Inside a caller's transaction the failure rolls that back as well.
    {
        db::TransactionScope tx;
        RIMPOLL1T().Insert(answer("Q3", "숨", "1"));
        EXPECT_THROW(RIMPOLL1T().CreateAnswers({QVS_SAMPLE_VISIT, kDay}), db::DbError);
    }
    EXPECT_EQ(answers(), QStringList({"Q1:2:기침"}));
    // A key value wider than its column is refused before anything runs.
    EXPECT_THROW(RIMPOLL1T().CreateAnswers({"P000100000001", kDay, "1", "1", "01", "1", kDay}), db::WidthError);
    EXPECT_THROW(RIMPOLL1T().ResetAnswers({"P0001", kDay, "1", "1", "01", "1", "202503100"}), db::WidthError);
    EXPECT_EQ(answers(), QStringList({"Q1:2:기침"}));
}

TEST_P(SpecialAnswers, DeleteNarrowsByDateCodeAndZeroGrade)
{
    for (const IMPOLL1TRow& r :
         {answer("Q1", "a", "0"), answer("Q2", "b", "1"), answer("Q3", "c", "0"),
          answer("Q1", "a", "0", {{"ORDDAT", kDay2}}), answer("Q1", "a", "0", {{"EXMSEQ", "2"}})})
        RIMPOLL1T().Insert(r);
    RIMPOLL1T().Delete({QVS_SAMPLE_VISIT, kDay}, "", "Y");
    EXPECT_EQ(answers(), QStringList({"Q2:1:b"}));
    EXPECT_EQ(answers(kDay2), QStringList({"Q1:0:a"}));
    RIMPOLL1T().Delete({QVS_SAMPLE_VISIT, ""}, "Q2");
    EXPECT_EQ(answers(), QStringList());
    EXPECT_EQ(answers(kDay, "2"), QStringList({"Q1:0:a"}));
    EXPECT_EQ(count("QVSOCSD", "IMPOLL1T"), 2);
}

TEST_P(SpecialAnswers, GradeUpdateChangesOnlyTheGradeAndTheEditStamps)
{
    RIMPOLL1T().Insert(answer("Q1", "기침", "3"));
    RIMPOLL1T().Insert(answer("Q2", "가래", "3"));
    exec("QVSOCSD", "UPDATE IMPOLL1T SET EDTDAT = 'old', EDITID = 'OLD'");
    G_UserId = "OMR";
    EXPECT_EQ(RIMPOLLUT().UpdateValue({QVS_SAMPLE_VISIT, kDay}, "Q1", "2"), 0);
    EXPECT_EQ(RIMPOLLUT().UpdateValue({QVS_SAMPLE_VISIT, kDay}, "Q7", "2"), 0);  // no such answer
    EXPECT_EQ(answers(), QStringList({"Q1:2:기침", "Q2:3:가래"}));
    EXPECT_EQ(row("QVSOCSD", "IMPOLL1T", {"ENTEID", "EDITID"}, "QUECOD = 'Q1'"), QStringList({"TESTER", "OMR"}));
    EXPECT_EQ(row("QVSOCSD", "IMPOLL1T", {"EDTDAT", "EDITID"}, "QUECOD = 'Q2'"), QStringList({"old", "OLD"}));
}

QVS_BOTH_ENGINES(SpecialAnswers);

TEST(SpecialAnswerRules, FirstRoundOfTheSpecialKindsTakesTheAnswers)
{
    struct Case {
        const char* exmknd;
        const char* exmseq;
        bool takes;
    };
    for (const Case& c : {Case{"01", "1", true}, Case{"09", "1", true}, Case{"10", "1", true}, Case{"11", "1", true},
                          Case{"01", "2", false}, Case{"02", "1", false}, Case{"1", "1", false}, Case{"", "", false}})
        EXPECT_EQ(questionnaire::TakesSpecialAnswers(c.exmknd, c.exmseq), c.takes) << c.exmknd << "/" << c.exmseq;
}
