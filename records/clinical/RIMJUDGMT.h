#pragma once
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// Finding lines IMJUDGMT: one finding JUGCOD of a visit on an examination date
// ORDDAT, with its name and text, judgement class JUGTYP (a first letter "R"
// marks a re-examination class), work-fitness, management, disease and
// related-disease codes, the package it belongs to (PKGCOD, PKGTYP, EXAMYY), the
// target organ TAGCOD, the count JUGCNT and two remarks (REMAK2: the remark of
// the transmission data).
// clang-format off
#define IMJUDGMT_COLUMNS(X)                                                                                  \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(ORDDAT, T8)    \
    X(JUGCOD, T10) X(JUGNME, T200) X(JUGTXT, T2000) X(JUGTYP, T10) X(WOKCOD, T10) X(MANCOD, T10)            \
    X(DISCOD, T10) X(RELCOD, T10) X(PKGCOD, T50) X(PKGTYP, T2) X(REMARK, T2000) X(EXAMYY, T4) X(TAGCOD, T10) \
    X(JUGCNT, T10) X(REMAK2, T2000)
// clang-format on
QVS_DECLARE_TABLE(IMJUDGMT, IMJUDGMT_COLUMNS);

// The finding-line record class. Every argument is text; writers return 0, also
// when no line matches; a single-row read returns the row count, or -1 with every
// field as it was; a list read turns each field it fills into an array of its rows
// and returns the row count, or -1 with every field untouched.
//
// Key of a line: the visit key, ORDDAT and JUGCOD. Where a condition is "fixed" an
// empty argument binds NULL and matches no line; an "optional" one is left out
// when its argument is empty (PATNUM always stands).
//
// Severity key of a class: "DX" for "D1", "CX" for "C1", the class itself
// otherwise, compared as text, so that "D1" ranks above "D2" and "C1" above "C2".
// General-checkup package types: "01", "09", "10", "11". Claim package types:
// "02", "03", "07". A claimable finding has a finding pattern (IMJUDGPT) whose
// RSLTYP is "R".
//
// Place "DN" reaches the field database on the operations that say so, "DO" the
// in-house one where they say so; the others run on the current database.
class RIMJUDGMT : public IMJUDGMTRecord {
public:
    // Values the aggregate and joined lists compute.
    QVS_FIELD(JUGDAT);  // earliest judgement date (CountByJudgeClass)
    QVS_FIELD(JUGDT2);  // latest judgement date (CountByJudgeClass)
    QVS_FIELD(CONTC1);  // examinees with a "C1" line (CountByJudgeClass), and so on
    QVS_FIELD(CONTD1);
    QVS_FIELD(CONTC2);
    QVS_FIELD(CONTD2);
    QVS_FIELD(TAGNME);  // name of the target organ, code group "TAG"
    QVS_FIELD(NOXCOD);  // harmful-agent code of IMJUDGNT, or one character of it
    QVS_FIELD(NOXNME);  // display name of the harmful agent's package
    QVS_FIELD(RSLTYP);  // result type of the finding pattern
    QVS_FIELD(KEYNUM);  // a visit's place in the list of a many-visit read

    // ---- The line: key read and writers ----

    // The 21 columns PATNUM to JUGCNT of the line (REMAK2 is not read).
    int SelectByKey(const VisitDay& day, const QString& JUGCOD);
    // KEYNUM, EXMSEQ, ORDDAT, JUGCOD, REMARK, WOKCOD and PKGTYP of every line of
    // the visits (at most kKeyRowsPerStatement; PATNUM to EXMKND, any round and
    // date), by KEYNUM, EXMSEQ, ORDDAT and JUGCOD.
    int ListLinesOfVisits(const QList<VisitKey>& visits);
    // The 21 columns PATNUM to JUGCNT of the row (not REMAK2); entry stamps. Place "DN".
    int Insert(const Row& row, const QString& place = {});
    // JUGNME, JUGTXT, JUGTYP, WOKCOD, MANCOD, DISCOD, RELCOD, PKGCOD, PKGTYP and
    // REMARK of the line by the row's key; an empty REMARK keeps the line's remark
    // (UpdateRemark "RM1" empties it). EXAMYY, TAGCOD, JUGCNT and REMAK2 stay.
    // Edit stamps.
    int Update(const Row& row);
    // PKGCOD and PKGTYP of the line; edit stamps.
    int UpdatePackage(const VisitDay& day, const QString& JUGCOD, const QString& PKGCOD, const QString& PKGTYP);
    // Moves the lines examined on ORDDAT of the visit reserved on currentEXMDAT to
    // the reservation date EXMDAT; lines of another reservation date stay. Both
    // dates are required (db::DbError otherwise, nothing moved). No stamps. The
    // visit's other rows move by their own classes, in the same db::TransactionScope.
    int UpdateKeyDate(const VisitDay& day, const QString& currentEXMDAT);
    // JUGCNT of the line; no stamps.
    int UpdateCount(const VisitDay& day, const QString& JUGCOD, const QString& JUGCNT);
    // JUGTYP and PKGTYP of the line; edit stamps.
    int UpdateTypeAndPackageType(const VisitDay& day, const QString& JUGCOD, const QString& JUGTYP,
                                 const QString& PKGTYP);
    // The remark into REMARK when RemarkColumn is "RM1", else into REMAK2; edit stamps.
    int UpdateRemark(const VisitDay& day, const QString& JUGCOD, const QString& remark, const QString& RemarkColumn);
    // REMARK of the visit's lines of ORDDAT whose class begins with "R"; the eighth
    // argument is not used. No stamps.
    int UpdateReexamRemark(const VisitDay& day, const QString& unused, const QString& REMARK);
    // The visit's lines; ORDDAT and JUGCOD narrow only when given. Place "DN".
    int Delete(const VisitDay& day, const QString& JUGCOD, const QString& place = {});

    // ---- Lists of a visit ----
    // Unless said otherwise ordered by RELCOD, EXMSEQ, JUGNME, JUGCOD.

    // The 21 columns PATNUM to JUGCNT and REMAK2 (the exchange copies the lines it
    // reads here whole). Optional: every argument after PATNUM. Place "DO" and "DN".
    int ListJudgements(const VisitDay& day, const QString& JUGCOD, const QString& PKGTYP, const QString& place = {});
    // PATNUM to REMARK of the lines with a package code. Optional: the key parts
    // and PKGCOD.
    int ListByPackage(const VisitDay& day, const QString& PKGCOD, const QString& place = {});
    // PATNUM to REMARK. Optional: the key parts, and the class letter JUGTYP
    // compared with the first character of the class ("R" gives "R", "R1", "R2").
    int ListByJudgeClass(const VisitDay& day, const QString& JUGTYP, const QString& place = {});
    // The finding lines examined from ORDDAT to ORDDT2 (both included), of one
    // examinee when PATNUM is given, PATNUM to REMARK: the findings of a whole list
    // in one read. A visit's lines come together, by RELCOD, JUGNME, JUGCOD; the
    // visits by date, then visit key (an examinee's by visit key, then date).
    int ListForPeriod(const QString& ORDDAT, const QString& ORDDT2, const QString& PATNUM);
    // PATNUM to REMARK of the lines whose class begins with JUGTYP, of the received
    // or judged visits examined from ORDDAT to ORDDT2 (both included), on their own
    // examination date; by visit key, then as ListByJudgeClass. Optional: the key
    // parts EXMSBK to EXMSEQ, CUSTCD and PATNUM. One read for a whole list.
    int ListByJudgeClassForPeriod(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                  const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                  const QString& CUSTCD, const QString& PATNUM, const QString& JUGTYP);
    // As ListByJudgeClass with the whole class compared; ordered by EXMSEQ, RELCOD,
    // JUGNME, JUGCOD.
    int ListByJudgeType(const VisitDay& day, const QString& JUGTYP, const QString& place = {});
    // PATNUM to EXAMYY of the examinee's lines examined from ORDDAT to ORDDT2 (both
    // included). Optional: EXMKND, EXMSEQ. Place "DN".
    int ListPatientJudgements(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMKND,
                              const QString& EXMSEQ, const QString& PATNUM, const QString& place = {});
    // The 21 columns PATNUM to JUGCNT of the visit's lines of ORDDAT (all seven
    // fixed), the most severe first (severity key descending, then RELCOD, EXMSEQ,
    // JUGNME, JUGCOD). Optional: JUGCOD. Place "DO" and "DN".
    int ListForJudgementForm(const VisitDay& day, const QString& JUGCOD, const QString& place = {});
    // JUGTYP, one element: the highest severity key of the examinee's lines ("DX",
    // "CX" or a class), empty when none matches; always 1. Optional: EXMKND, EXMSEQ, ORDDAT,
    // RELCOD. Place "DN".
    int MaxJudgeClassByRelation(const QString& PATNUM, const QString& EXMKND, const QString& EXMSEQ,
                                const QString& ORDDAT, const QString& RELCOD, const QString& place = {});
    // EXMSEQ, JUGCOD, JUGNME, JUGTXT, JUGTYP, WOKCOD, MANCOD, DISCOD, RELCOD, PKGTYP
    // and TAGCOD of the examinee's received or judged visits (optional: EXMKND) of
    // the first round on ORDDAT, the second on ORDDT2 and the third on ORDDT3, one
    // row per distinct set of values: the first round's "R" and "R2" lines only
    // while the visit has no second-round line; the second round's life-transition
    // judgement as a row of package type "07". Ordered by EXMSEQ, PKGTYP
    // descending, JUGNME, JUGCOD. EXMSEQ is not used.
    int ListRoundJudgements(const QString& PATNUM, const QString& EXMKND, const QString& EXMSEQ, const QString& ORDDAT,
                            const QString& ORDDT2, const QString& ORDDT3, const QString& place = {});

    // ---- Lists for the result reports ----

    // The 21 columns PATNUM to JUGCNT, REMAK2 and the pattern's RSLTYP of the
    // visit's lines of ORDDAT (all fixed) that have a finding pattern; the most
    // severe first as ListForJudgementForm. PackageGroup "01": the general-checkup
    // package types; "02": every other package type, the empty one included; any
    // other value: every line. Place "DO" and "DN".
    int ListForReport(const VisitDay& day, const QString& PackageGroup, const QString& place = {});
    // PATNUM to REMARK of the lines "NHL501" and "AAC201". Optional: the key parts.
    // Place "DN".
    int ListFixedCodes(const VisitDay& day, const QString& place = {});
    // PATNUM to REMARK of the lines with a finding pattern. Optional: the key parts,
    // JUGCOD and the pattern's RSLTYP. Place "DN".
    int ListByResultType(const VisitDay& day, const QString& JUGCOD, const QString& RSLTYP, const QString& place = {});
    // One row for the received or judged visits of the workplace examined from
    // ORDDAT to ORDDT2 (both included): JUGDAT and JUGDT2, the earliest and latest
    // judgement date of the visits with lines, and CONTC1, CONTD1, CONTC2, CONTD2,
    // the distinct examinees with lines of those classes ("0" for a class without
    // line), one element each; all six empty when no visit has a line. Always 1. Place "DN".
    int CountByJudgeClass(const QString& ORDDAT, const QString& ORDDT2, const QString& CUSTCD,
                          const QString& place = {});
    // The distinct TAGCOD and TAGNME of the visit's general-checkup lines with a
    // target organ other than "T12", ordered by TAGNME, TAGCOD. Optional: the key
    // parts, ORDDAT as the last examination date counted, JUGCOD. Place "DN".
    int ListTagsUpToDate(const VisitDay& day, const QString& JUGCOD, const QString& place = {});
    // The distinct JUGCOD, JUGNME, JUGTYP, RELCOD, NOXCOD and NOXNME of the visit's
    // lines of ORDDAT (all fixed) with their harmful agents (NOXTYP "1") and the
    // display names of the agents' packages; ordered by NOXNME, NOXCOD, JUGTYP
    // descending, JUGNME, JUGCOD. Optional: NOXCOD.
    int ListWithNoxNames(const VisitDay& day, const QString& NOXCOD, const QString& place = {});
    // The distinct JUGCOD, JUGNME, JUGTYP, TAGCOD and TAGNME of the visit's
    // general-checkup lines with a target organ; ordered by TAGNME, TAGCOD, JUGTYP
    // descending, JUGNME, JUGCOD. Optional: ORDDAT, TAGCOD.
    int ListByTag(const VisitDay& day, const QString& TAGCOD, const QString& place = {});
    // The distinct JUGCOD and JUGNME of the visit's lines "LTS505" to "LTS509" of
    // ORDDAT, ordered by JUGNME, JUGCOD.
    int ListFixedCodeSet(const VisitDay& day);

    // PATNUM to ORDDAT, JUGCOD and JUGNME of the lines whose class begins with "R"
    // on the received or judged visits examined from ORDDAT to ORDDT2 (both
    // included), by visit, then RELCOD, EXMSEQ, JUGNME, JUGCOD: a register's finding
    // names in one read. Optional: the key parts, CUSTCD, PATNUM.
    int ListReexamLinesOfPeriod(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                const QString& CUSTCD, const QString& PATNUM);

    // ---- Extracts for the general-checkup claim ----
    // Over the visit's lines of ORDDAT (all seven fixed) of the claim package types.

    // PATNUM to REMARK. Place "DN".
    int ListSpecialJudgements(const VisitDay& day, const QString& place = {});
    // The distinct JUGTYP of the claimable findings, ordered. Place "DO" and "DN".
    int ListClaimJudgeTypes(const VisitDay& day, const QString& place = {});
    // The distinct JUGTYP, DISCOD and the pattern's RELCOD of the claimable findings
    // of class "C" or "D2", ordered by JUGTYP, RELCOD. Place "DO" and "DN".
    int ListDiseaseCodesCD2(const VisitDay& day, const QString& place = {});
    // JUGTYP and DISCOD (its characters 4 to 6, empty for a shorter code) of the
    // claimable findings of the class: the three smallest distinct codes, in order.
    // Place "DO" and "DN".
    int TopDiseaseCodes(const VisitDay& day, const QString& JUGTYP, const QString& place = {});
    // NOXCOD: the distinct fifth characters (empty for a shorter code) of the
    // harmful-agent codes of type NOXTYP of the claimable findings of class "C",
    // "D1" or "D2", in order. Place "DO" and "DN".
    int ListHazardDigits(const VisitDay& day, const QString& NOXTYP, const QString& place = {});
    // PATNUM to REMARK of the claimable findings whose class begins with neither "A"
    // nor "Z". Optional: PKGTYP. Place "DN".
    int ListForClaimReport(const VisitDay& day, const QString& PKGTYP, const QString& place = {});

    // The same extracts of several visit days in one statement each: every row
    // carries its day's seven key columns, the days in their list's order and each
    // day's rows in the order above. TopDiseaseCodesOfVisits gives every distinct
    // code of classes "D1" and "D2" (the caller takes a class's first three).
    int ListSpecialJudgementsOfVisits(const std::vector<VisitDay>& days);
    int ListClaimJudgeTypesOfVisits(const std::vector<VisitDay>& days);
    int ListDiseaseCodesCD2OfVisits(const std::vector<VisitDay>& days);
    int TopDiseaseCodesOfVisits(const std::vector<VisitDay>& days);
    int ListHazardDigitsOfVisits(const std::vector<VisitDay>& days, const QString& NOXTYP);
    int ListForClaimReportOfVisits(const std::vector<VisitDay>& days, const QString& PKGTYP);
};
