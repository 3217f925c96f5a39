#pragma once
// Statistics queries over the finding lines: read-only lists and counts, no table
// of their own; the frame of TIMRESVMT.
#include "platform/db/Record.h"
#include <QList>

class TIMJUDGMT : public db::Record {
public:
    QVS_FIELD(EXMSEQ);
    QVS_FIELD(JUGTYP); QVS_FIELD(JUGCOD); QVS_FIELD(JUGNME); QVS_FIELD(JUGTXT);
    QVS_FIELD(WOKCOD); QVS_FIELD(MANCOD); QVS_FIELD(DISCOD); QVS_FIELD(RELCOD);
    QVS_FIELD(JUGTP2); QVS_FIELD(JUGCD2); QVS_FIELD(JUGNM2); QVS_FIELD(JUGTX2);
    QVS_FIELD(WOKCD2); QVS_FIELD(MANCD2); QVS_FIELD(DISCD2);
    QVS_FIELD(PATNUM); QVS_FIELD(CUSTCD);
    QVS_FIELD(COUNT1); QVS_FIELD(COUNT2); QVS_FIELD(COUNT3); QVS_FIELD(COUNT4); QVS_FIELD(COUNT5);
    QVS_FIELD(COUNT6); QVS_FIELD(COUNT7); QVS_FIELD(COUNT8); QVS_FIELD(COUNT9);
    QVS_FIELD(GRPTYP); QVS_FIELD(KEYNUM);

    // ---- Workplace status (kind and workplace required) ----
    // Visits of any round of a checkup with a "C1" or "C2" finding of the kind.
    int SelectExamineesWithC(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMKND,
                             const QString& CUSTCD, const QString& Spare);
    // One row: examinees due, reserved and received in round 1 (COUNT1..3) and
    // round 2 (COUNT4..6); empty when nothing matches.
    int CountByStatus(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMKND, const QString& CUSTCD,
                      const QString& Spare);
    // One row: first-round examinees per harmful-factor column COUNT1..COUNT9.
    int CountByFactorGroup(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMKND,
                           const QString& CUSTCD, const QString& Spare);
    // The same for checkups with a "C1" finding of the kind.
    int CountByFactorGroupC1(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMKND,
                             const QString& CUSTCD, const QString& Spare);
    // The same for "D1", with JUGTYP "D1" when any examinee counted.
    int CountByFactorGroupD1(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMKND,
                             const QString& CUSTCD, const QString& Spare);

    // ---- Judgement lines of an examinee: first examination (JUGTYP ..) and the
    // second and third (JUGTP2 ..), GRPTYP "1"/"4" (re-examination) or "2"/"3" ----
    // Marked lines of package type EXMKND on the examination dates; a round whose
    // date is empty is left out. With Switch, types "A" and "B" are left out and a
    // re-examination line followed by a further round stays only with a remark.
    // One row per related-disease code, group and codes.
    int SelectJudgementsOfExaminee(const QString& PATNUM, const QString& EXMKND, const QString& Spare,
                                   const QString& ORDDAT, const QString& ORDDT2, const QString& ORDDT3,
                                   const QString& Switch);
    // First and second examination, and the second examination's life-transition
    // judgements; GRPTYP not filled.
    int SelectJudgementsOfExaminee7(const QString& PATNUM, const QString& EXMKND, const QString& Spare,
                                    const QString& ORDDAT, const QString& ORDDT2, const QString& Switch);
    // The distinct life-transition judgements of the second examination.
    int SelectSecondJudgements7(const QString& PATNUM, const QString& EXMKND, const QString& Spare,
                                const QString& ORDDAT, const QString& ORDDT2, const QString& Switch);
    // As SelectJudgementsOfExaminee for the visits of checkup kind EXMKND, of one
    // related-disease code when given, of package group "01" (types "01", "09",
    // "10") or "02" (the others); Switch only turns the re-examination rule on.
    int SelectJudgementsByRelation(const QString& PATNUM, const QString& EXMKND, const QString& Spare,
                                   const QString& ORDDAT, const QString& ORDDT2, const QString& ORDDT3,
                                   const QString& RELCOD, const QString& PackageGroup, const QString& Switch);
    // As SelectJudgementsOfExaminee without package condition, the re-examination
    // rule always on.
    int SelectJudgementsOfExaminee3(const QString& PATNUM, const QString& ORDDAT, const QString& ORDDT2,
                                    const QString& ORDDT3, const QString& Switch);

    // The lines of many examinees in one statement (at most kKeyRowsPerStatement):
    // Kind as SelectJudgementsOfExaminee, Kind7 as SelectJudgementsOfExaminee7,
    // AnyKind as SelectJudgementsOfExaminee3, each examinee with its own dates and
    // package type. KEYNUM is the examinee's place in the list; rows by KEYNUM, then
    // in the order of the one-examinee form.
    struct ExamineeRounds {
        QString PATNUM, EXMKND, ORDDAT, ORDDT2, ORDDT3;
    };
    enum class LinesOf { Kind, Kind7, AnyKind };
    int SelectJudgementsOfExaminees(const QList<ExamineeRounds>& examinees, LinesOf form, const QString& Switch);
    // SelectSecondJudgements7 of many examinees (PATNUM and ORDDT2 each), KEYNUM
    // first; by KEYNUM, then as for one.
    int SelectSecondJudgementsOfExaminees7(const QList<ExamineeRounds>& examinees);
};
