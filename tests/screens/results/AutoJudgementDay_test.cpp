// A day's visits judged from the day's reads, against the same visits judged one
// by one step by step, and a failure in the middle of such a day.
#include "JudgementFixture.h"
#include <QRegularExpression>
#include "app/common/Utilities.h"
#include "records/exam/JudgementDay.h"
#include "platform/core/Settings.h"
#include "screens/results/AutoJudgement.h"

namespace {

const QString kAjdDay = "20250310";

struct AjdVisit {
    JudgedVisit key;
    QString resno, custcd;
};

struct AjdStepVisit {
    QString patnum, resno, que012, sugar;
};

judge::Options ajdOptions()
{
    judge::Options o;
    o.siteCode = "hosp";
    return o;
}

long long ajdStatements() { return db::Databases::session("QVSOCSD").statementCount(); }

}  // namespace

class AutoJudgementDay : public JudgementTest {
protected:
    // Men's and women's limits apart.
    void sexRule(const QString& exmcod, const QString& kind, const QString& jugtyp, const QString& jugcod,
                 const QString& menLow, const QString& menHigh, const QString& womenLow, const QString& womenHigh,
                 const QString& custcd = "H0000", const QString& tagcod = {})
    {
        put("IMJUDGAT", {{"EXAMYY", "2025"}, {"CUSTCD", custcd}, {"EXMKND", kind}, {"EXMSEQ", "1"},
                         {"EXMCOD", exmcod}, {"JUGTYP", jugtyp}, {"JUGCOD", jugcod},
                         {"JUGNUM", QString::number(rule_++)}, {"MALELP", menLow}, {"MALEHP", menHigh},
                         {"FELELP", womenLow}, {"FELEHP", womenHigh}, {"USETYP", "Y"}});
        if (!patterns_.contains(jugcod))
            pattern(jugcod, jugtyp, tagcod);
    }

    // Six visits of one day: men and women, a workplace with rules of its own, a
    // kind-"97" row, word results, results that are no number, a hazard-tagged
    // finding, an item left to the OHA rule, old lines and flags to replace.
    std::vector<AjdVisit> fillDay()
    {
        workplace("C2", "Y");
        std::vector<AjdVisit> day = {{{"P1"}, "8501011234561", "C1"}, {{"P2"}, "8501012234562", "C1"},
                                     {{"P3"}, "8501011234563", "C2"}, {{"P4"}, "8501012234564", "C1"},
                                     {{"P5"}, "8501011234565", "C1"}, {{"P6"}, "8501012234566", "C1"}};
        for (const AjdVisit& v : day) {
            visit(v.key, v.resno, v.custcd);
            package(v.key, "P01", "01", {"N1:D", "N2:D", "N3:D", "W1:W", "OHA01:D"}, "NX1");
        }
        hazardTag("NX1", "T1");
        const auto at = [&](const AjdVisit& v, const QString& exmcod, const QString& rsltyp, const QString& result) {
            item(v.key, exmcod, rsltyp, result, {{"CUSTCD", v.custcd}, {"JUGTP2", "Z"}});
        };
        at(day[0], "N1", "D", "150");
        at(day[0], "N2", "D", "75");
        at(day[0], "W1", "W", "양성");
        at(day[0], "OHA01", "D", "9");
        at(day[1], "N1", "D", "150");
        at(day[1], "N3", "D", "12");
        at(day[1], "W1", "W", "pos");
        at(day[2], "N1", "D", "150");
        at(day[2], "N2", "D", "30");
        at(day[3], "N1", "D", "40");
        item(day[3].key, "K9", "D", "7", {{"KNDTYP", "97"}, {"JUGTP2", "Z"}});
        at(day[4], "N1", "D", "1*50");
        at(day[4], "N2", "D", "<5");
        at(day[4], "N3", "D", "-");
        at(day[4], "W1", "W", "");
        at(day[5], "N1", "D", "10");

        sexRule("N1", "01", "B", "JN1", "100", "200", "140", "160", "H0000", "T1");
        sexRule("N1", "01", "C", "JN1", "120", "180", "0", "1");  // the same finding: one line
        sexRule("N1", "01", "A", "AAA111", "0", "99", "0", "139");
        sexRule("N1", "01", "B", "JC1", "100", "200", "100", "200", "C2");  // C2's own rule
        sexRule("N2", "01", "B", "JN2", "70", "80", "20", "40");
        sexRule("N3", "01", "R", "JN3", "0", "20", "10", "15");
        sexRule("W1", "01", "B", "JW1", "+", "", "-", "");
        sexRule("W1", "01", "C", "JW2", "-", "", "+", "");
        sexRule("OHA01", "01", "B", "JOH", "0", "99", "0", "99");
        sexRule("K9", "97", "B", "JK9", "5", "9", "5", "9");
        sexRule("N2", "01", "B", "JC2", "0", "99", "0", "99", "C2");
        for (const char* c : {"JN1", "JN2", "JW1", "JC1"})
            management(c, "M1");
        management("JN1", "M2");
        return day;
    }

    // Four visits of one day that the steps judge, P2 with an old line.
    std::vector<AjdStepVisit> fillStepDay()
    {
        const std::vector<AjdStepVisit> day = {{"P1", "8501011234561", "00100", {}},
                                               {"P2", "8501012234562", {}, "2"},
                                               {"P3", "8501011234563", "00000", "5"},
                                               {"P4", "8501012234564", {}, {}}};
        const auto key = [](const AjdStepVisit& a) { return JudgedVisit{a.patnum}; };
        for (const AjdStepVisit& a : day) {
            visit(key(a), a.resno);
            package(key(a), "P01", "01", {"HB001:D", "HB002:D", "N1:D", "W1:W", "X1:T", "L0MC3711:D", "OB002:D"},
                    "NX1");
            item(key(a), "HB001", "D", a.patnum == "P4" ? "120" : "150", {{"JUGTP2", "Z"}});
            item(key(a), "HB002", "D", "95");
            item(key(a), "N1", "D", "150");
            if (!a.sugar.isEmpty())
                item(key(a), "OB002", "D", a.sugar);
            if (a.patnum == "P2" || a.patnum == "P3")
                item(key(a), "L0MC3711", "D", "130");
            if (a.patnum == "P3")
                item(key(a), "W1", "W", "양성");
            if (a.patnum == "P4")
                item(key(a), "X1", "T", "소견");
            if (!a.que012.isEmpty())
                put("IMPOL00T", {{"PATNUM", a.patnum}, {"EXMDAT", kAjdDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                                 {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", kAjdDay}, {"QUE012", a.que012}});
        }
        hazardTag("NX1", "T1");
        sexRule("HB001", "01", "B", "JBP1", "140", "999", "140", "999");
        sexRule("HB002", "01", "C", "JBP2", "90", "999", "90", "999");
        sexRule("HB007", "01", "D", "JBP7", "90", "999", "90", "999");
        sexRule("N1", "01", "B", "JN1", "100", "200", "140", "160", "H0000", "T1");
        sexRule("L0MC3711", "01", "B", "JSG", "126", "999", "126", "999");
        sexRule("W1", "01", "B", "JW1", "+", "", "+", "");
        management("JN1", "M1");
        return day;
    }

    // Undoes a judgement: the old line and row of P2 and the flags as fillDay left them.
    void restore()
    {
        exec("QVSOCSD", "DELETE FROM IMJUDGMT");
        exec("QVSOCSD", "DELETE FROM IMJUDGNT");
        exec("QVSOCSD", "UPDATE IMEXAMMT SET JUGTYP = NULL, JUGTP2 = 'Z', EDTDAT = NULL");
        put("IMJUDGMT", {{"PATNUM", "P2"}, {"EXMDAT", kAjdDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", kAjdDay}, {"JUGCOD", "OLD1"}, {"JUGTYP", "B"}, {"PKGTYP", "01"},
                         {"JUGCNT", "1"}});
        put("IMJUDGNT", {{"PATNUM", "P2"}, {"EXMDAT", kAjdDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", kAjdDay}, {"JUGCOD", "OLD1"}, {"NOXTYP", "2"}, {"NOXCOD", "M9"}});
    }

    // The second visit's lines are refused by the database.
    void refuseLinesOfP2()
    {
        if (engine() == db::Engine::SQLite) {
            exec("QVSOCSD", "CREATE TRIGGER AJD_REFUSE BEFORE INSERT ON IMJUDGMT WHEN NEW.PATNUM = 'P2' "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        } else {
            exec("QVSOCSD", "CREATE FUNCTION AJD_REFUSE() RETURNS trigger LANGUAGE plpgsql AS "
                            "'BEGIN IF NEW.PATNUM = ''P2'' THEN RAISE EXCEPTION ''refused''; END IF; RETURN NEW; END'");
            exec("QVSOCSD",
                 "CREATE TRIGGER AJD_REFUSE BEFORE INSERT ON IMJUDGMT FOR EACH ROW EXECUTE FUNCTION AJD_REFUSE()");
        }
    }

    // The day's visits judged one by one, as the visit screen judges each.
    void judgeEachAlone(const std::vector<AjdVisit>& day, const judge::Options& options)
    {
        judge::RunCache cache;
        for (const AjdVisit& a : day) {
            judge::Visit v;
            v.key.PATNUM = a.key.PATNUM;
            v.key.EXMDAT = v.ORDDAT = kAjdDay;
            v.key.EXMSBK = v.key.EXMTYP = "1";
            v.key.EXMKND = "01";
            v.key.EXMSEQ = "1";
            v.CUSTCD = a.custcd;
            v.EXAMYY = "2025";
            v.PKGCOD = "P01";
            v.sex = SexAgeFromResidentNoAt(a.resno, YmdToDashed(kAjdDay), 0);
            v.age = SexAgeFromResidentNoAt(a.resno, YmdToDashed(kAjdDay), 1);
            v.workplaceFlag = a.custcd == "C2" ? "Y" : "N";
            v.ruleWorkplace = a.custcd == "C2" ? "C2" : "H0000";
            judge::JudgeVisit(v, cache, options);
        }
    }

    // Every column a judgement writes, of every visit: lines, rows, flags and which
    // item rows carry an edit stamp.
    QStringList state()
    {
        QStringList out;
        for (const char* sql :
             {"SELECT PATNUM, JUGCOD, JUGNME, JUGTXT, JUGTYP, WOKCOD, MANCOD, DISCOD, RELCOD, PKGCOD, PKGTYP, EXAMYY,"
              " TAGCOD, JUGCNT, REMARK, REMAK2 FROM IMJUDGMT",
              "SELECT PATNUM, JUGCOD, NOXTYP, NOXCOD, NOXNME, EXAMYY FROM IMJUDGNT",
              "SELECT PATNUM, ORDNUM, EXMCOD, JUGTYP, JUGTP2, CASE WHEN EDTDAT IS NULL THEN '-' ELSE 'stamped' END"
              " FROM IMEXAMMT"}) {
            const db::ResultSet r = select("QVSOCSD", sql);
            QStringList rows;
            for (int i = 0; i < r.rows; ++i) {
                QStringList cells;
                for (int c = 0; c < r.columns(); ++c)
                    cells << r.at(c, i);
                rows << cells.join('|');
            }
            rows.sort();
            out << rows;
        }
        return out;
    }
};

TEST_P(AutoJudgementDay, ADayJudgedFromItsReadsEqualsItsVisitsJudgedStepByStep)
{
    const std::vector<AjdVisit> day = fillDay();
    const judge::Options options = ajdOptions();

    restore();
    judgeEachAlone(day, options);
    const QStringList stepByStep = state();
    ASSERT_FALSE(stepByStep.filter("JN1").isEmpty());
    // Two rules of one finding hold P1's result: taken in the order of their flags,
    // the line carries the first one's whatever the engine's plan.
    QStringList p1Line;
    for (const QString& row : stepByStep)
        if (row.startsWith(QStringLiteral("P1|JN1|소견")))
            p1Line << row;
    ASSERT_EQ(p1Line.size(), 1);
    EXPECT_EQ(p1Line[0].section(u'|', 4, 4), QStringLiteral("B"));

    restore();
    judge::Filter f;
    f.fromDate = f.toDate = kAjdDay;
    const long long before = ajdStatements();
    const judge::RunResult r = judge::RunAutoJudgement(f, options);
    const long long statements = ajdStatements() - before;
    EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_EQ(r.judged, int(day.size()));
    EXPECT_EQ(state(), stepByStep);
    // Judged from the day's reads, not visit by visit (that takes dozens a visit).
    EXPECT_LT(statements, 10 * r.judged);

    // Judged again over its own lines: the same.
    EXPECT_TRUE(judge::RunAutoJudgement(f, options).error.isEmpty());
    EXPECT_EQ(state(), stepByStep);
}

// The candidates of the day's examinees read in two halves, split at any examinee,
// are those of the whole day, each half holding only its own examinees.
TEST_P(AutoJudgementDay, CandidatesReadInTwoHalvesAreThoseOfTheWholeDay)
{
    fillDay();
    const auto text = [](const std::map<QString, std::vector<judgeday::Candidate>>& m) {
        QStringList out;
        for (const auto& [visit, all] : m)
            for (const judgeday::Candidate& c : all)
                out << QStringList{visit, c.package ? "P" : "K", c.EXMKND, c.EXMCOD, c.RESLT1, c.JUGCOD, c.JUGTYP,
                                   c.ruleWorkplace, c.itemWorkplace, c.men ? "M" : "-", c.women ? "W" : "-"}
                           .join('|');
        // Rows alike in the order's columns come in either order.
        out.sort();
        return out;
    };
    for (const judgeday::ResultType type : {judgeday::ResultType::Numeric, judgeday::ResultType::Word}) {
        const QStringList whole = text(judgeday::ListPackageCandidates(kAjdDay, type));
        ASSERT_GE(whole.size(), 4);
        for (const char* middle : {"P1", "P2", "P4", "P6", "P9"}) {
            auto first = judgeday::ListPackageCandidates(kAjdDay, type, {}, middle);
            auto second = judgeday::ListPackageCandidates(kAjdDay, type, middle, {});
            for (const auto& [visit, all] : first)
                EXPECT_LT(visit, QString(middle)) << middle;
            first.merge(second);
            EXPECT_EQ(text(first), whole) << middle;
        }
    }
}

// Visits the day's reads cannot judge alone (a blood-pressure group with and without
// the questionnaire's companion rules, a sugar result that excludes an item, a text
// item, the hazard of a tagged finding): the run takes their item rows, candidates,
// answers and held lines from the day's reads and leaves the same rows as JudgeVisit
// given the same derived values.
TEST_P(AutoJudgementDay, VisitsJudgedStepByStepInARunEqualJudgeVisit)
{
    const std::vector<AjdStepVisit> day = fillStepDay();
    const judge::Options options = ajdOptions();
    restore();
    judge::RunCache cache;
    for (const AjdStepVisit& a : day) {
        judge::Visit v;
        v.key.PATNUM = a.patnum;
        v.key.EXMDAT = v.ORDDAT = kAjdDay;
        v.key.EXMSBK = v.key.EXMTYP = "1";
        v.key.EXMKND = "01";
        v.key.EXMSEQ = "1";
        v.CUSTCD = "C1";
        v.EXAMYY = "2025";
        v.PKGCOD = "P01";
        v.sex = SexAgeFromResidentNoAt(a.resno, YmdToDashed(kAjdDay), 0);
        v.age = SexAgeFromResidentNoAt(a.resno, YmdToDashed(kAjdDay), 1);
        v.ruleWorkplace = "H0000";
        v.excluded = a.sugar.isEmpty() ? QString() : judge::ExcludedItemFor(a.sugar);
        v.answers.present = !a.que012.isEmpty();
        v.answers.QUE012 = a.que012;
        judge::JudgeVisit(v, cache, options);
    }
    const QStringList stepByStep = state();
    for (const char* c : {"JBP7", "JBP2", "JN1", "JW1", "JSG"})
        ASSERT_FALSE(stepByStep.filter(c).isEmpty()) << c;

    restore();
    judge::Filter f;
    f.fromDate = f.toDate = kAjdDay;
    const judge::RunResult r = judge::RunAutoJudgement(f, options);
    EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_EQ(r.judged, int(day.size()));
    EXPECT_EQ(state(), stepByStep);

    // Judged again over its own lines: the same.
    EXPECT_TRUE(judge::RunAutoJudgement(f, options).error.isEmpty());
    EXPECT_EQ(state(), stepByStep);
}

TEST_P(AutoJudgementDay, AFailureInTheMiddleOfADayLeavesThatVisitAndTheRestAsTheyWere)
{
    fillDay();
    restore();
    refuseLinesOfP2();
    const QStringList before = state();
    judge::Filter f;
    f.fromDate = f.toDate = kAjdDay;
    const judge::RunResult r = judge::RunAutoJudgement(f, ajdOptions());

    EXPECT_EQ(r.judged, 1);
    EXPECT_TRUE(r.error.startsWith("ERROR : 자료가 등록되지 않았습니다.\nP2 수진P2님의 2025-03-10")) << r.error.toStdString();
    const QStringList after = state();
    // The first visit is judged; the second keeps its old line, row and flags
    // (its flags were written before its lines failed); the others are untouched.
    const auto of = [](const QStringList& rows, const QString& patnum) {
        return rows.filter(QRegularExpression("^" + patnum + "\\|"));
    };
    EXPECT_NE(of(after, "P1"), of(before, "P1"));
    EXPECT_FALSE(of(after, "P1").filter("JN1").isEmpty());
    for (const char* p : {"P2", "P3", "P4", "P5", "P6"})
        EXPECT_EQ(of(after, p), of(before, p)) << p;
}

// The same among visits the steps judge, which share their transactions.
TEST_P(AutoJudgementDay, AFailureAmongVisitsJudgedStepByStepLeavesThatVisitAndTheRestAsTheyWere)
{
    fillStepDay();
    restore();
    refuseLinesOfP2();
    const QStringList before = state();
    judge::Filter f;
    f.fromDate = f.toDate = kAjdDay;
    const judge::RunResult r = judge::RunAutoJudgement(f, ajdOptions());

    EXPECT_EQ(r.judged, 1);
    EXPECT_TRUE(r.error.startsWith("ERROR : 자료가 등록되지 않았습니다.\nP2 수진P2님의 2025-03-10")) << r.error.toStdString();
    const QStringList after = state();
    const auto of = [](const QStringList& rows, const QString& patnum) {
        return rows.filter(QRegularExpression("^" + patnum + "\\|"));
    };
    EXPECT_FALSE(of(after, "P1").filter("JBP7").isEmpty());
    for (const char* p : {"P2", "P3", "P4"})
        EXPECT_EQ(of(after, p), of(before, p)) << p;
}

// More visits than a batch, one of them left to the steps and some with old lines:
// the visits judged from the day are written a batch at a time, as each alone.
TEST_P(AutoJudgementDay, ADayOfMoreVisitsThanABatchIsWrittenAsEachVisitAlone)
{
    workplace("C2", "Y");
    std::vector<AjdVisit> day;
    for (int i = 0; i < 70; ++i) {
        const QString p = QStringLiteral("Q%1").arg(i, 2, 10, QLatin1Char('0'));
        day.push_back({{p}, QStringLiteral("850101%1%2").arg(i % 2 ? 2 : 1).arg(234500 + i), i % 9 == 4 ? "C2" : "C1"});
        visit(day.back().key, day.back().resno, day.back().custcd);
        package(day.back().key, "P01", "01", {"N1:D", "N2:D", "W1:W", "X1:T"}, "NX1");
        item(day.back().key, "N1", "D", QString::number(90 + i * 7 % 120), {{"CUSTCD", day.back().custcd}, {"JUGTP2", "Z"}});
        if (i % 3)
            item(day.back().key, "N2", "D", QString::number(20 + i % 70), {{"CUSTCD", day.back().custcd}});
        if (i % 5 == 1)
            item(day.back().key, "W1", "W", i % 2 ? "양성" : "pos");
        if (i == 33)
            item(day.back().key, "X1", "T", "소견");  // judged step by step
        if (i == 7) {  // a second package with the same items: each candidate read twice
            put("IMRESVPT", {{"PATNUM", p}, {"EXMDAT", kAjdDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                             {"EXMSEQ", "1"}, {"PKGCOD", "P02"}, {"PKGTYP", "01"}, {"ORDDAT", kAjdDay},
                             {"EXAMYY", "2025"}});
            put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "P02"}, {"PKGNME", "묶음P02"},
                             {"PKGTYP", "1"}, {"ENDDAT", "99999999"}});
            for (const char* code : {"N1", "N2"})
                put("IMPAKGDT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "P02"}, {"EXMCOD", code},
                                 {"ORDTYP", "1"}, {"RSLTYP", "D"}});
        }
        if (i % 4 == 2)
            put("IMJUDGMT", {{"PATNUM", p}, {"EXMDAT", kAjdDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                             {"EXMSEQ", "1"}, {"ORDDAT", kAjdDay}, {"JUGCOD", "OLD1"}, {"JUGTYP", "B"},
                             {"PKGTYP", "01"}, {"JUGCNT", "1"}});
    }
    hazardTag("NX1", "T1");
    sexRule("N1", "01", "B", "JN1", "100", "200", "140", "160", "H0000", "T1");
    sexRule("N1", "01", "A", "AAA111", "0", "99", "0", "139");
    sexRule("N1", "01", "B", "JC1", "100", "200", "100", "200", "C2");
    sexRule("N2", "01", "B", "JN2", "70", "80", "20", "40", "H0000", "T1");
    sexRule("N2", "01", "B", "JC2", "0", "99", "0", "99", "C2");
    sexRule("W1", "01", "B", "JW1", "+", "", "양성", "");
    management("JN1", "M1");
    const judge::Options options = ajdOptions();
    const auto undo = [&] {
        exec("QVSOCSD", "DELETE FROM IMJUDGNT");
        exec("QVSOCSD", "UPDATE IMEXAMMT SET JUGTYP = NULL, JUGTP2 = 'Z', EDTDAT = NULL");
        exec("QVSOCSD", "DELETE FROM IMJUDGMT WHERE JUGCOD <> 'OLD1'");
    };

    judgeEachAlone(day, options);
    const QStringList alone = state();
    ASSERT_FALSE(alone.filter("JN2").isEmpty());
    ASSERT_FALSE(alone.filter("JW1").isEmpty());
    ASSERT_TRUE(alone.filter("OLD1").isEmpty());

    // Twice: over the old lines, then over its own.
    for (int run = 0; run < 2; ++run) {
        if (run == 0) {
            undo();
            for (int i = 2; i < 70; i += 4)
                put("IMJUDGMT", {{"PATNUM", QStringLiteral("Q%1").arg(i, 2, 10, QLatin1Char('0'))},
                                 {"EXMDAT", kAjdDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                                 {"EXMSEQ", "1"}, {"ORDDAT", kAjdDay}, {"JUGCOD", "OLD1"}, {"JUGTYP", "B"},
                                 {"PKGTYP", "01"}, {"JUGCNT", "1"}});
        }
        judge::Filter f;
        f.fromDate = f.toDate = kAjdDay;
        const long long before = ajdStatements();
        const judge::RunResult r = judge::RunAutoJudgement(f, options);
        const long long statements = ajdStatements() - before;
        EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
        EXPECT_EQ(r.judged, 70);
        EXPECT_EQ(state(), alone) << run;
        // The day's reads, a visit's flags, and per batch its transaction with the
        // deletes and the inserts of its visits; the one visit of the steps on its own.
        EXPECT_LT(statements, 2 * 70) << run;
    }
}

QVS_BOTH_ENGINES(AutoJudgementDay);
