#pragma once
// The automatic judgement's reads of one examination day, each one statement for
// every visit examined that day: the item rows, the candidate findings of the
// package items (with what each sex's limits and each rule set say, for the run to
// choose per visit), the harmful agents of the packages by target-organ tag, the
// general questionnaires and which visits hold finding lines or agent rows. The
// maps are keyed by DayKey; a visit without rows has no entry.
#include <QString>
#include <map>
#include <vector>

namespace judgeday {

// The seven visit-key parts joined by '|'.
QString DayKey(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                 const QString& EXMKND, const QString& EXMSEQ, const QString& ORDDAT);

// An item row IMEXAMMT, in order number within its visit.
struct ItemRow {
    QString EXMCOD, KNDTYP, RSLTYP, USETYP, RESLT1, JUGTYP, JUGTP2;
};
std::map<QString, std::vector<ItemRow>> ListItems(const QString& ORDDAT);

// A candidate finding as RIMEXAMMT.LookupPackageRangeJudgements and
// LookupPackageWordJudgements list them, before the sex and the rule set are chosen.
struct Candidate {
    bool package = true;  // of a package item; false: of a kind-"97" row
    QString EXMKND, EXMCOD, RESLT1, JUGCOD, JUGTYP, JUGNME, JUGTXT, PKGCOD, WOKCOD, MANCOD, DISCOD, RELCOD, NOXCOD,
        TAGCOD;
    QString ruleWorkplace;  // the rule's CUSTCD: the item row's own or "H0000"
    QString itemWorkplace;  // the item row's CUSTCD
    bool men = false, women = false;  // whether the men's / women's limits hold the result
};
enum class ResultType { Numeric, Word };
// By visit, ordered as the look-ups order (item, kind type, finding); only the
// visits of examinees from fromPATNUM on and before toPATNUM where given.
std::map<QString, std::vector<Candidate>> ListPackageCandidates(const QString& ORDDAT, ResultType type,
                                                                const QString& fromPATNUM = {},
                                                                const QString& toPATNUM = {});
// The candidates the look-up gives a visit: SEXTYP "M" the men's limits, any other
// the women's; RuleSetFlag "Y" the item row's workplace rules, any other "H0000".
// Each look-up branch lists a candidate once.
std::vector<Candidate> Choose(const std::vector<Candidate>& all, const QString& SEXTYP, const QString& RuleSetFlag);

// The harmful agents (NOXCOD, NOXNME) of a visit's packages bound to a target-organ
// tag, as RIMPAKGNT.ListVisitNoxByTag lists them; by visit, then tag.
struct Agent {
    QString NOXCOD, NOXNME;
};
std::map<QString, std::map<QString, std::vector<Agent>>> ListPackageAgents(const QString& ORDDAT);

// The answers of a general questionnaire IMPOL00T that the judgement reads.
struct Answers {
    QString QUE012, QUE041, QUE051, QUE052, QUE061, QUE071, QUE081, QUE092, QUE093;
};
std::map<QString, Answers> ListAnswers(const QString& ORDDAT);

// Whether a visit holds finding lines IMJUDGMT and agent rows IMJUDGNT; every visit
// of the day IMRESVMT has an entry.
struct Judged {
    bool lines = false, agents = false;
};
std::map<QString, Judged> ListJudged(const QString& ORDDAT);

}  // namespace judgeday
