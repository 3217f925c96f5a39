#pragma once
// Statistics of the statistics menu: read-only lists and counts over the visits,
// examinees and workplaces, no table of their own. Each operation is one SELECT;
// its rows land in the fields it names (arrays, element i = row i), the result is
// the row count or -1 with every field as it was. An optional filter member that
// is empty leaves its condition out; an always-bound one that is empty matches
// nothing.
#include "platform/db/Record.h"
#include <utility>
#include <vector>

// The filter of a statistics query: period (both ends inclusive, "YYYYMMDD"),
// half-year, checkup form, kind, round, workplace and examination year. Each
// operation says which members it uses and which it always binds.
struct TongFilter {
    QString ORDDAT, ORDDT2;
    QString EXMSBK, EXMTYP, EXMKND, EXMSEQ, CUSTCD, EXAMYY;
};

namespace tong {
// A workplace and a period of its visits ("YYYYMMDD", both ends inclusive).
struct WorkplacePeriod {
    QString CUSTCD, from, to;
};
}  // namespace tong

class RIMTONGMT : public db::Record {
public:
    QVS_FIELD(EXMKND); QVS_FIELD(PKGCOD);
    QVS_FIELD(CONT01); QVS_FIELD(CONT02); QVS_FIELD(CONT03); QVS_FIELD(CONT04); QVS_FIELD(CONT05);
    QVS_FIELD(CONT06); QVS_FIELD(CONT07); QVS_FIELD(CONT08); QVS_FIELD(CONT09); QVS_FIELD(CONT10);
    QVS_FIELD(CONT11); QVS_FIELD(CONT12);
    QVS_FIELD(SUMAMT); QVS_FIELD(SUMAM2); QVS_FIELD(SUMAM3); QVS_FIELD(PKGNME);
    QVS_FIELD(CUSTCD); QVS_FIELD(CUSTNM); QVS_FIELD(ADDRS1); QVS_FIELD(ADDRS2); QVS_FIELD(TELNO1);
    QVS_FIELD(CEONME); QVS_FIELD(UPJOCD); QVS_FIELD(UPJONM); QVS_FIELD(SAUPNO); QVS_FIELD(OPENNO);
    QVS_FIELD(JBGSCD); QVS_FIELD(JBGSNM); QVS_FIELD(CONTA1);
    QVS_FIELD(PATCNT); QVS_FIELD(PATCNM); QVS_FIELD(PATCNF);
    QVS_FIELD(PATNUM); QVS_FIELD(EXMDAT); QVS_FIELD(EXMSBK); QVS_FIELD(EXMTYP); QVS_FIELD(EXMSEQ);
    QVS_FIELD(ORDDAT); QVS_FIELD(ORDDT2); QVS_FIELD(ORDDT3); QVS_FIELD(EXAMYY);
    QVS_FIELD(JUGCOD); QVS_FIELD(JUGDAT); QVS_FIELD(RESNO); QVS_FIELD(PATNME); QVS_FIELD(DEPTNM);
    QVS_FIELD(IPSADT); QVS_FIELD(JUGNME); QVS_FIELD(JUGTXT); QVS_FIELD(JUGTYP); QVS_FIELD(EMPNUM);
    QVS_FIELD(EXMCOD); QVS_FIELD(EXMNME); QVS_FIELD(RESLT1); QVS_FIELD(RSLTYP);
    QVS_FIELD(COUNTA); QVS_FIELD(COUNTB); QVS_FIELD(COUNTD); QVS_FIELD(COUNTE); QVS_FIELD(COUNTF);
    QVS_FIELD(PRNDAT); QVS_FIELD(PRNDT2);
    QVS_FIELD(INSCTY); QVS_FIELD(INSCTN); QVS_FIELD(INSDAT); QVS_FIELD(INSDT2);
    QVS_FIELD(NATCTY); QVS_FIELD(NATCTN); QVS_FIELD(NATDAT); QVS_FIELD(NATDT2);
    QVS_FIELD(CSTCTY); QVS_FIELD(CSTCTN); QVS_FIELD(CSTDAT); QVS_FIELD(CSTDT2);
    QVS_FIELD(CRQAMT); QVS_FIELD(CRQAM2); QVS_FIELD(CRQAM3); QVS_FIELD(RESLT2);
    QVS_FIELD(JUGTP2); QVS_FIELD(JUGNM2); QVS_FIELD(JUGTX2);
    QVS_FIELD(WOKCOD); QVS_FIELD(NOXCOD); QVS_FIELD(NOXNME); QVS_FIELD(REMARK);
    QVS_FIELD(GRPTYP); QVS_FIELD(JUGCD2); QVS_FIELD(WOKCD2);

    // ---- Workplaces: checkups, measurements, billed special checkups ----
    // Per workplace with received or judged visits (period, round and year always
    // bound; half-year, form, kind, workplace when given): master data, distinct
    // examinees in all (PATCNT), men (PATCNM), women (PATCNF), first and last
    // examination date (ORDDAT, ORDDT2); by workplace name, code.
    int SelectWorkplaceExamCounts(const TongFilter& f);
    // Per workplace (type "1") and year with measurement reports begun in the period
    // (year always bound, workplace when given): CUSTCD .. JBGSCD, the latest start
    // (ORDDAT) and end (ORDDT2), EXAMYY. With a kind, only workplaces with a first-round
    // visit whose package contains it from 1 January of the year to the to date.
    int SelectMeasuredWorkplaces(const TongFilter& f);
    // Per first-round special checkup (kinds "01", "09", "10") billed to the workplace:
    // the visit, examinee and amount (CRQAMT), the billed second round (ORDDT2,
    // CRQAM2) and the earliest billed third round of the kind and year (ORDDT3,
    // CRQAM3); by employee number, name, resident number. Every argument is bound.
    int SelectSpecialExamCosts(const QString& ORDDAT, const QString& ORDDT2, const QString& CUSTCD,
                               const QString& EXAMYY);

    // ---- Monthly performance: first rounds per package, later rounds folded ----
    // Per package (PKGCOD; the later rounds and packageless first rounds in one row
    // without package, last): visits and amounts of the month (CONT01, SUMAMT), of
    // the comparison month (CONT02, SUMAM2) and from January to the month (CONT03,
    // SUMAM3), the visits placed by their examination day whatever their checkup
    // year. Months "YYYYMM"; at least one row.
    int SelectMonthlyPerformance(const QString& month, const QString& compareMonth, const TongFilter& f);
    // Per kind and package, visits of each month (CONT01 .. CONT12) of the period; the
    // later rounds as kind "99" without package. No year condition.
    int SelectMonthlyCounts(const TongFilter& f);
    // The packages of type "01" on first-round visits of the period (PKGCOD, PKGNME).
    int SelectPackagesInPeriod(const TongFilter& f);
    // Per workplace with first-round visits carrying a type-"01" package: CUSTCD ..
    // TELNO1, distinct examinees (PATCNT) and such package lines (PATCNM).
    int SelectWorkplaceCounts(const TongFilter& f);

    // ---- Findings of confirmed visits ----
    // One row per visit with a confirmed round in the period (round "1" to "3"),
    // judgement type JUGTYP: "A" rounds without findings, another code rounds with a
    // line of it, empty every round. Highest round, first-round date, latest later
    // date (ORDDT2), examinee with a resident number, workplace of type "1". Sort
    // "ORD", "PNO", "PNM", "CST"; direction "A" ascending, else descending.
    int SelectExamineesWithFindings(const TongFilter& f, const QString& JUGTYP, const QString& sort,
                                    const QString& direction);
    // One row per confirmed visit round and finding line (JUGTYP when given); by
    // finding name, department, name, number.
    int SelectFindingsOfExaminees(const TongFilter& f, const QString& JUGTYP);
    // For every checkup (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND) with a confirmed
    // visit of the period, any round and kind (the checkups of the two lists above
    // among them), in one statement each, the rows of one checkup together: its
    // finding lines of JUGTYP (every type when empty) with JUGTYP, JUGNME and JUGTXT,
    // by round, related disease, name and code; the same lines' key (EXMSEQ, ORDDAT,
    // JUGCOD) and REMARK, every type; the greatest work-fitness code of all its lines
    // (WOKCOD); its after-care harmful-factor rows (type "2": EXMSEQ, ORDDAT, JUGCOD,
    // NOXCOD, NOXNME), by name and code.
    int SelectFindingLinesOfCheckups(const TongFilter& f, const QString& JUGTYP);
    int SelectLineRemarksOfCheckups(const TongFilter& f);
    int SelectWorkCodesOfCheckups(const TongFilter& f);
    int SelectAfterCareOfCheckups(const TongFilter& f);
    // Confirmed first rounds (kind compared exactly) with a finding line of the
    // related disease (empty: any), with the latest second and third round dates of
    // the visit (ORDDT2, ORDDT3). Sort "ORD", "PNO", "PNM", "DPT".
    int SelectExamineesByRelatedDisease(const TongFilter& f, const QString& RELCOD, const QString& sort,
                                        const QString& direction);
    // The results (RESLT1, the item master's RSLTYP) of the items EXMCODs in the
    // judged visits of the examinee and kind of such a first round from its date on
    // (PATNUM, EXMKND, EXMSEQ, ORDDAT, EXMDAT, EXMCOD); by examinee, kind, round,
    // item, newest examination first. None without items.
    int SelectItemResultsOfRelated(const TongFilter& f, const QString& RELCOD, const QStringList& EXMCODs);
    // The finding lines of every first round of SelectExamineesByRelatedDisease at
    // once, each as TIMJUDGMT.SelectJudgementsByRelation gives them for its
    // examinee, kind, date and later-round dates, of the disease, every package
    // group, with the re-examination rule: the visit (PATNUM .. EXMSEQ, ORDDAT),
    // GRPTYP, JUGCOD, JUGCD2, JUGTYP, JUGTP2, JUGNME, JUGNM2, JUGTXT, JUGTX2,
    // WOKCOD, WOKCD2; by visit, then in that operation's order.
    int SelectRelationLinesOfRelated(const TongFilter& f, const QString& RELCOD);

    // ---- Item counts, the status board and package counts ----
    // Per item in use on received or confirmed visits of the period (half-year,
    // form, kind, round, workplace and item when given): EXMCOD, the master name of
    // the row's year (EXMNME), distinct examinees (CONT01), distinct examinee and
    // round pairs, rounds beyond "3" as one (CONT02), examinees of rounds "1" to "3"
    // (CONT03 .. CONT05); by name, code.
    int CountExamineesByItem(const TongFilter& f, const QString& EXMCOD);
    // Per round and workplace (its type-"1" row) of the visits of the period and
    // year (year always bound): the first and last date (ORDDAT, ORDDT2), visits
    // reserved, received, confirmed (COUNTA, COUNTB, COUNTD), received without or
    // still waiting for judgement (COUNTE, COUNTF), print dates (PRNDAT, PRNDT2),
    // and the insurance and workplace claims with their dates (INS..., NAT... at
    // state-funded workplaces, CST... at the others); by name, code, round.
    int SelectWorkplaceProgress(const TongFilter& f);
    // Per examination date, workplace and package line: distinct examinees (PATNUM)
    // of the visits of STATUS (empty: any but "C"). Sort "ORD" or "CST";
    // direction "A" ascending, else the first key descending.
    int SelectPackageCountsByWorkplace(const TongFilter& f, const QString& STATUS, const QString& sort,
                                       const QString& direction);
    // The visits behind one such row: STATUS, the workplace and PKGCOD always bound.
    // PATNUM, ORDDAT, RESNO, PATNME, DEPTNM. Sort "ORD", "PNO", "PNM", "DPT".
    int SelectExamineesOfPackage(const TongFilter& f, const QString& STATUS, const QString& PKGCOD,
                                 const QString& sort, const QString& direction);
    // The item results of every visit of a workplace extract at once: for the
    // received visits of the period (round EXMSEQ, else "1"; examinee PATNUM,
    // consent AGRTYP, half-year, form, kind and workplace when given), the items in
    // use of the confirmed visits of their examinee and kind from their date on
    // (PATNUM, EXMKND, EXMSEQ, ORDDAT, EXMDAT, EXMCOD, RESLT1, the master's RSLTYP,
    // RESLT2 of text results); by examinee, kind, round, item, newest first.
    int SelectItemResultsOfExtract(const TongFilter& f, const QString& PATNUM, const QString& AGRTYP);
    // The finding lines of every visit of such an extract at once, each visit's
    // rows as RIMJUDGMT.ListRoundJudgements gives them for its examinee, kind, date
    // and later-round dates (ORDDT2, ORDDT3 as TIMRESVMT.SelectExamineesByAgreement
    // reads them): the visit (PATNUM .. EXMSEQ, ORDDAT), JUGTYP, JUGNME, JUGTXT; by
    // visit, then in that operation's order.
    int SelectRoundFindingsOfExtract(const TongFilter& f, const QString& PATNUM, const QString& AGRTYP);
    // The same for TIMJUDGMT.SelectJudgementsByRelation of package group GRPTYP
    // ("01" or "02"; no related disease, with the re-examination rule): the visit,
    // JUGTYP, JUGTP2, JUGNME, JUGNM2, JUGTXT, JUGTX2; by visit, then in its order.
    int SelectRelationFindingsOfExtract(const TongFilter& f, const QString& PATNUM, const QString& AGRTYP,
                                        const QString& GRPTYP);
};

class RIMTONGOT : public db::Record {
public:
    QVS_FIELD(CUSTCD); QVS_FIELD(EXMKND); QVS_FIELD(PATCNT);

    // Distinct examinees per package (EXMKND = the package code) of one workplace
    // (period and workplace always bound, the rest when given); by package code.
    int CountExamineesOfWorkplace(const TongFilter& f);
    // The type-"01" package lines of first-round visits of one workplace and package
    // (PATCNT; always one row, "0" when none).
    int CountExamineesOfPackage(const TongFilter& f, const QString& PKGCOD);

    // The same counts for many workplaces at once, per CUSTCD and package: each
    // workplace over its own period (the rows of SelectWorkplaceExamCounts: its
    // first to last examination date), with the half-year, form, kind and round
    // of the filter when given; no year. At most kKeyRowsPerStatement workplaces;
    // none gives -1 ...
    int CountExamineesOfWorkplaces(const TongFilter& f, const std::vector<tong::WorkplacePeriod>& workplaces);
    // ... each measured workplace of SelectMeasuredWorkplaces over the checkup
    // season of the year (1 March to the end of February) ...
    int CountExamineesOfMeasuredWorkplaces(const TongFilter& f);
    // ... and the package lines of every workplace and type-"01" package.
    int CountPackagesOfWorkplaces(const TongFilter& f);
};

namespace tong {
// The checkup season of an examination year: from "YYYY0301" to the next year's
// "0229" (as a text bound it also covers 28 February). Empty for a year that is
// not four digits.
std::pair<QString, QString> CheckupSeason(const QString& examyy);
}  // namespace tong
