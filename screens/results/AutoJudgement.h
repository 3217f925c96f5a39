#pragma once
// The automatic judgement: every received visit of a period sent to judgement is
// matched against the rule tables, its finding lines, harmful-agent and
// management rows and item flags are rewritten, the life-transition questionnaire
// is evaluated at ages 40 and 66, and a redundant finding is removed. Plain
// functions and classes, callable without a window; the dialog TJUG013F1 only
// reads its controls into a Filter and shows the progress.
//
// Each visit is judged inside one transaction: its old lines and rows go and the
// new ones come in together, so a failure leaves that visit as it was and stops
// the run with its message.
//
// The run reads each examination day's items, candidate findings, package agents,
// questionnaires and held lines in a few statements and judges from them the
// visits whose steps need nothing else (a first or third round of a package with
// no group, text, excluded or probe item and no life-transition questionnaire),
// a visit's flags, lines and rows written in one statement each. Every other visit
// is judged step by step as JudgeVisit does, its item rows, candidates, answers and
// held lines taken from the day's reads. The visits go a few to a transaction;
// when such a transaction fails, its visits are written (or judged) again one to a
// transaction, so that those before the failing one are judged and it stays as it
// was.
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMJUDGNT.h"
#include "records/exam/JudgementDay.h"
#include "records/visit/VisitKey.h"

namespace judge {

// The run's filter: examination dates "YYYYMMDD" (both included) and the key
// parts, workplace and examinee; an empty one does not filter.
struct Filter {
    QString fromDate, toDate;
    QString EXMSBK, EXMTYP, EXMKND, EXMSEQ, CUSTCD, PATNUM;
};

// Which result types a run judges (the dialog's radio group index).
enum class ResultKinds { All = 0, Numeric = 1, Word = 2, Text = 3 };

// The answers of the general questionnaire that the judgement reads.
struct Answers {
    bool present = false;
    QString QUE012, QUE041, QUE051, QUE052, QUE061, QUE071, QUE081, QUE092, QUE093;
};

// A candidate visit as the run reads it.
struct Visit {
    VisitKey key;
    QString ORDDAT;
    QString PATNME, RESNO, CUSTCD, EXAMYY, PKGCOD;
    QString sex, age;  // from RESNO at ORDDAT: "M"/"F", calendar-year difference
    // Derived per visit by the run.
    QString workplaceFlag = QStringLiteral("N");  // IMCUSTMT.JUGTYP, "N" without a row
    QString ruleWorkplace;                        // rule set of every lookup but the package ones
    QString firstRoundDate;                       // round "2": ORDDAT of round "1"
    QString excluded;                             // "L0MC3711" or empty
    Answers answers;                              // of the general questionnaire
};

struct Progress {
    int index = 0;  // 1-based
    int count = 0;
    const Visit* visit = nullptr;
    bool done = false;  // false: about to be judged; true: judged
};

struct Options {
    ResultKinds kinds = ResultKinds::All;
    QString siteCode;  // the site "vemar" judges hearing items singly
    std::function<void(const Progress&)> progress;
};

struct RunResult {
    int count = -1;    // candidates listed; -1 none
    int judged = 0;    // visits written
    QStringList notJudged;  // visits passed over (workplace rules missing), as message lines
    QStringList yearsWithoutRules;  // years of judged visits whose rule set has no rule, in run order
    QString error;          // the failure that stopped the run; empty when it ran to its end
    QString errorDetails;   // the system's text of that failure, for the box's details
};

// Status-bar text of a visit: the count, " ==> ", i, " : ", PATNUM, " ", PATNME,
// "님의 ", ORDDAT "YYYY-MM-DD" and " 자료가 자동판정 대기 되었습니다." / " 자료가
// 자동판정 완료 되었습니다.".
QString ProgressText(const Progress& p);
// The confirmation question of a run.
QString ConfirmationText(const QString& fromDate, const QString& toDate, const QString& scope);
// The message that names the visits a run passed over; empty when there are none.
QString NotJudgedText(const RunResult& r);
// The message that says where the rules of those years are written; empty when none is missing.
QString NoRulesText(const RunResult& r);

RunResult RunAutoJudgement(const Filter& filter, const Options& options);
// After-care back-fill: the missing management rows of the lines (class other than
// "A") of confirmed visits none of whose lines (of class JUGTYP, when given) has one.
RunResult RunManagementBackfill(const Filter& filter, const QString& JUGTYP, const Options& options);

// ---- The pieces of a run, for the tests and the benchmark ----

// Word results as the word rules compare them.
QString NormaliseWord(const QString& result);
// The excluded item of an "OB002" result: "L0MC3711" for a whole number 1 to 3
// (after "-" -> "0", empty -> "0"); anything else, a text that is no number
// included, excludes nothing.
QString ExcludedItemFor(const QString& OB002);

// A matched rule as the lookups hand it over.
struct RuleRow {
    QString EXMKND, EXMCOD, RESLT1;
    QString JUGCOD, JUGTYP, JUGNME, JUGTXT, PKGCOD, WOKCOD, MANCOD, DISCOD, RELCOD, TAGCOD;
};

enum class LineParts { All, ManagementOnly, None };

// Values read once a run: workplace flags, rule counts, management codes, patterns.
class RunCache {
public:
    QString workplaceFlag(const QString& CUSTCD, bool* found);
    bool hasRules(const QString& EXAMYY, const QString& CUSTCD);
    const std::vector<std::pair<QString, QString>>& managementCodes(const QString& JUGCOD);
    // The pattern row of a code; false when there is none.
    bool pattern(const QString& JUGCOD, RuleRow* out);
    QString managementName(const QString& MANCOD);

private:
    std::map<QString, std::pair<bool, QString>> workplaces_;
    std::map<QString, bool> rules_;
    std::map<QString, std::vector<std::pair<QString, QString>>> management_;
    std::map<QString, std::pair<bool, RuleRow>> patterns_;
    std::map<QString, QString> manNames_;
};

// The finding lines and agent rows of one visit as the steps add them; written by
// Commit in the visit's transaction.
class FindingSet {
public:
    FindingSet(const Visit& v, RunCache& cache) : v_(v), cache_(cache) {}
    // The harmful agents of the visit's packages by tag, read with its day: the
    // package rounds take them from here instead of a statement per line.
    void useDayAgents(const std::map<QString, std::vector<judgeday::Agent>>* agents) { dayAgents_ = agents; }
    void AddFindingLine(const RuleRow& rule, const QString& kind, LineParts parts);
    void AddPatternFinding(const QString& JUGCOD);
    bool hasLine(const QString& JUGCOD) const;
    // Removes a line with its agent rows.
    void removeLine(const QString& JUGCOD);
    const std::vector<IMJUDGMTRow>& lines() const { return lines_; }
    const std::vector<IMJUDGNTRow>& agents() const { return agents_; }

private:
    bool hasAgent(const QString& JUGCOD, const QString& NOXTYP, const QString& NOXCOD) const;
    void addAgent(const QString& JUGCOD, const QString& NOXTYP, const QString& NOXCOD, const QString& NOXNME);

    const Visit& v_;
    RunCache& cache_;
    const std::map<QString, std::vector<judgeday::Agent>>* dayAgents_ = nullptr;
    std::vector<IMJUDGMTRow> lines_;
    std::vector<IMJUDGNTRow> agents_;
};

// Judges one visit whose derived values are set, inside one transaction.
void JudgeVisit(const Visit& v, RunCache& cache, const Options& options);

}  // namespace judge
