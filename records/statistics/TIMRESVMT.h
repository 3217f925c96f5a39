#pragma once
// Statistics queries over the visits: read-only aggregates and lists, no table of
// their own. Each operation is one SELECT; its rows land in the fields it names
// (arrays, element i = row i), the result is the row count or -1 with every field
// as it was. An empty optional argument leaves its condition out; an empty
// application year is bound and matches nothing.
#include "platform/db/Record.h"

class TIMRESVMT : public db::Record {
public:
    QVS_FIELD(PATNUM); QVS_FIELD(EXMDAT); QVS_FIELD(EXMSBK); QVS_FIELD(EXMTYP); QVS_FIELD(EXMKND);
    QVS_FIELD(EXMSEQ); QVS_FIELD(ORDDAT); QVS_FIELD(ORDDT2); QVS_FIELD(ORDDT3); QVS_FIELD(JUGTYP);
    QVS_FIELD(SEXTYP); QVS_FIELD(JUGNME); QVS_FIELD(DISCOD); QVS_FIELD(DISNME); QVS_FIELD(REXMCD);
    QVS_FIELD(EXAMYY); QVS_FIELD(RELCOD); QVS_FIELD(NOXCOD);
    QVS_FIELD(TOTCNT); QVS_FIELD(MANCNT); QVS_FIELD(WOMCNT); QVS_FIELD(TOTCN2); QVS_FIELD(MANCN2);
    QVS_FIELD(WOMCN2); QVS_FIELD(TOTCT2); QVS_FIELD(TOTCT1);
    QVS_FIELD(CNTTC0); QVS_FIELD(CNTMC0); QVS_FIELD(CNTWC0);
    QVS_FIELD(CNTTC1); QVS_FIELD(CNTMC1); QVS_FIELD(CNTWC1);
    QVS_FIELD(CNTTC2); QVS_FIELD(CNTMC2); QVS_FIELD(CNTWC2);
    QVS_FIELD(CNTTD1); QVS_FIELD(CNTMD1); QVS_FIELD(CNTWD1);
    QVS_FIELD(CNTTD2); QVS_FIELD(CNTMD2); QVS_FIELD(CNTWD2);
    QVS_FIELD(DISTOT); QVS_FIELD(TOTMAN); QVS_FIELD(TOTWOM);
    QVS_FIELD(JOBM01); QVS_FIELD(JOBF01); QVS_FIELD(JOBM02); QVS_FIELD(JOBF02);
    QVS_FIELD(JOBM03); QVS_FIELD(JOBF03); QVS_FIELD(JOBM04); QVS_FIELD(JOBF04);
    QVS_FIELD(AGEM01); QVS_FIELD(AGEF01); QVS_FIELD(AGEM02); QVS_FIELD(AGEF02);
    QVS_FIELD(AGEM03); QVS_FIELD(AGEF03); QVS_FIELD(AGEM04); QVS_FIELD(AGEF04);
    QVS_FIELD(PKGCOD); QVS_FIELD(PKGNME); QVS_FIELD(RESNO); QVS_FIELD(PATNME); QVS_FIELD(EMPNUM);
    QVS_FIELD(DEPTNM); QVS_FIELD(IPSADT); QVS_FIELD(EXMCOD); QVS_FIELD(EXMNME); QVS_FIELD(JUGDOT);
    QVS_FIELD(CUSTCD); QVS_FIELD(CUSTNM); QVS_FIELD(SAUPNO); QVS_FIELD(CEONME); QVS_FIELD(ZIPCOD);
    QVS_FIELD(ADDRS1); QVS_FIELD(ADDRS2); QVS_FIELD(TELNO1); QVS_FIELD(TELNO2); QVS_FIELD(UPJONM);
    QVS_FIELD(UPTENM); QVS_FIELD(OPENNO); QVS_FIELD(MANANO);

    // ---- Period dates (visits received or judged, with their package lines) ----
    // First and last examination date per package type ("10" as "01") and round
    // ("3" as "2"). Empty kind: types "01", "02" (and "10" with Flag "10").
    int SelectExamKindSeqDates(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                               const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                               const QString& CUSTCD, const QString& Flag, const QString& EXAMYY,
                               const QString& Spare);
    // First and last examination date of the period: always one row (empty dates
    // when nothing qualifies). The kind set as above.
    int SelectExamDates(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                        const QString& EXMKND, const QString& EXMSEQ, const QString& CUSTCD, const QString& Flag,
                        const QString& EXAMYY, const QString& Spare);

    // ---- Examinees of the first round: due (not cancelled) and examined ----
    // Per package type ("10" as "01"): TOTCNT/MANCNT/WOMCNT due, TOTCN2/MANCN2/WOMCN2
    // examined (all, "M", "F"); each examinee once per reported row.
    int CountByKindSex(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                       const QString& EXMKND, const QString& EXMSEQ, const QString& CUSTCD, const QString& Flag,
                       const QString& EXAMYY, const QString& Spare);
    // The same per job type of the examinee (empty: "2"); empty kind: type "02".
    int CountByJobTypeSex(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                          const QString& EXMKND, const QString& EXMSEQ, const QString& CUSTCD,
                          const QString& EXAMYY, const QString& Spare);
    // The same per package type of visits whose package code contains EXMKND (Flag
    // "10": visits of kind "01" or "10"), every application year; descending.
    int CountByKindSexLike(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                           const QString& EXMKND, const QString& EXMSEQ, const QString& CUSTCD, const QString& Flag,
                           const QString& Spare);
    // Examined examinees per package type (empty kind: "01"), the excluded
    // workplaces left out; into TOTCN2, MANCN2, WOMCN2.
    int CountByKindSexSpecial(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMTYP,
                              const QString& EXMKND, const QString& CUSTCD, const QString& EXAMYY,
                              const QString& Spare);

    // ---- Disease findings ("D" or "D2") of visits received or judged ----
    // Lines marked for statistics of package type EXMKND (empty: "02"), of round
    // EXMSEQ when given, of examinees with a resident number; TOTCNT/MANCNT/WOMCNT.
    int CountFindingsByKindSex(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                               const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                               const QString& CUSTCD, const QString& EXAMYY, const QString& Spare);
    // The same per job type (empty: "2").
    int CountFindingsByJobTypeSex(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                  const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                  const QString& CUSTCD, const QString& EXAMYY, const QString& Spare);
    // Examinees of package type "07" with a finding in the first round or a
    // life-transition judgement in the second; one row "07".
    int CountFindingsByKindSex7(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                const QString& CUSTCD, const QString& EXAMYY, const QString& Spare);
    // The same per job type.
    int CountFindingsByJobTypeSex7(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                   const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                   const QString& CUSTCD, const QString& EXAMYY, const QString& Spare);

    // ---- Judgement-grade matrices: examinees per class C0..D2, all/men/women ----
    // Per package type ("10" as "01"); empty kind: "01", "02" (and "10" with Flag "10").
    int CountByJudgementGrade(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                              const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                              const QString& CUSTCD, const QString& Flag, const QString& EXAMYY,
                              const QString& Spare);
    // Per job type (empty: "2"); empty kind: "02".
    int CountByJudgementGradeJobType(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                     const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                     const QString& CUSTCD, const QString& EXAMYY, const QString& Spare);
    // Package type "07": first-round findings of checkups without a second-round
    // life-transition judgement, and those judgements; one row "07".
    int CountByJudgementGrade7(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                               const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                               const QString& CUSTCD, const QString& Flag, const QString& EXAMYY,
                               const QString& Spare);
    // The same per job type.
    int CountByJudgementGradeJobType7(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                      const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                      const QString& CUSTCD, const QString& EXAMYY, const QString& Spare);
    // Classes C1..D2 over rounds 1 and 2 per package type (empty kind: "01"), the
    // excluded workplaces left out; the C0 fields untouched.
    int CountByJudgementGradePatient(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMTYP,
                                     const QString& EXMKND, const QString& CUSTCD, const QString& EXAMYY,
                                     const QString& Spare);

    // ---- Re-examinations not done ----
    // Examinees with a re-examination finding ("R...") of package type EXMKND (empty:
    // "02") whose checkup has no received second round, or whose finding has a
    // remark; TOTCNT/MANCNT/WOMCNT.
    int CountRecheckNotDoneByKindSex(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                     const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                     const QString& CUSTCD, const QString& EXAMYY, const QString& Spare);
    // The same per job type (empty: "2").
    int CountRecheckNotDoneByJobTypeSex(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                        const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                        const QString& CUSTCD, const QString& EXAMYY, const QString& Spare);

    // ---- Disease findings by sex, years of service and age ----
    // Marked "D"/"D2" findings of every round whose disease code is a code of
    // group "DIS" of the finding's package type (empty kind: "02"), of examinees
    // with a resident number; per package type, code and name: DISTOT, TOTMAN,
    // TOTWOM and the bands JOB.. (completed years of service) and AGE.. (examination
    // year less birth year). A resident number, examination or hire date that gives
    // no number or date counts in the totals and in no band.
    int CountByDiseaseWorkYearsAge(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                   const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                   const QString& CUSTCD, const QString& EXAMYY, const QString& Spare);
    // Package type "07": first-round findings of checkups without a second-round
    // life-transition judgement, and the judgements' disease codes ("D2" for the
    // second code).
    int CountByDiseaseWorkYearsAge7(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                    const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                    const QString& CUSTCD, const QString& EXAMYY, const QString& Spare);
    // Marked findings of a class "D..." per disease class (characters 4 to 6 of
    // the code) and name; empty kind: "01" (and "10" with Flag "10").
    int CountByDiseaseSex(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                          const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                          const QString& CUSTCD, const QString& Flag, const QString& EXAMYY,
                          const QString& Spare);
    // Per judgement class (descending) and disease class, with the bands; every
    // marked "D..." finding, with or without a disease code.
    int CountByJudgementDiseaseWorkYearsAge(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                            const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                            const QString& CUSTCD, const QString& Flag, const QString& EXAMYY,
                                            const QString& Spare);

    // ---- Harmful-factor groups (group "NOX"), one row per code, zeros included ----
    // First round: examinees due (TOTCNT..) and package lines examined (TOTCN2..) per
    // factor group of the package; empty kind: "01" (and "10" with Flag "10").
    int CountByHarmfulFactor(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                             const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                             const QString& CUSTCD, const QString& Flag, const QString& EXAMYY,
                             const QString& Spare);
    // Package lines examined, excluded workplaces left out, "16" as "12" and "17"
    // as "15"; empty kind "01"; into TOTCN2, MANCN2, WOMCN2.
    int CountByHarmfulFactorSex(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMTYP,
                                const QString& EXMKND, const QString& CUSTCD, const QString& EXAMYY,
                                const QString& Spare);
    // Examinees per factor group of their "C1".."D2" findings, classes C1..D2.
    int CountByHarmfulFactorGrade(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                  const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                  const QString& CUSTCD, const QString& Flag, const QString& EXAMYY,
                                  const QString& Spare);
    // The same over rounds 1 and 2, excluded workplaces left out, folded as above
    // before counting; empty kind "01".
    int CountByHarmfulFactorGrade2(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMTYP,
                                   const QString& EXMKND, const QString& CUSTCD, const QString& EXAMYY,
                                   const QString& Spare);

    // ---- After-care measures of findings "C..."/"D..." ----
    // Per kind, reported class and sex: TOTCNT examinees, then examinees with the
    // measures 7..3 in MANCNT, WOMCNT, TOTCN2, MANCN2, WOMCN2 and 2, 1 in TOTCT2,
    // TOTCT1 (a finding's highest measure; "0", "8", "9", blank as 1). Classes C1,
    // C2, D1, D2 of type "01" ("10" with Flag "10", reported as "01"); "D1" and "C1"
    // reported as "DX", "CX".
    int CountByFollowUpMeasure(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                               const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                               const QString& CUSTCD, const QString& Flag, const QString& EXAMYY,
                               const QString& Spare);
    // Classes C, D1, D2 ("D" as "D2", "D1" as "DX") of type "02" or the kind.
    int CountByFollowUpMeasure2(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                const QString& CUSTCD, const QString& EXAMYY, const QString& Spare);
    // Package type "07": first-round findings with after-care rows of checkups
    // without a second-round judgement, and second-round judgements with an
    // after-care code; every measure of a finding, each examinee once per class
    // and measure.
    int CountByFollowUpMeasure7(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                const QString& CUSTCD, const QString& EXAMYY, const QString& Spare);

    // ---- First-round visits of a workplace with the examinee and later rounds ----
    // Visits of a package code containing EXMKND (Flag "10": kinds "01", "10"; kind
    // "10" alone with kind "10") still needing an after-care opinion: no finding of
    // the package type yet, or a marked or a re-examination finding. An empty kind
    // leaves the kind line and the package-type test out. ORDDT2 the received
    // second round's date, ORDDT3 the earliest received third round of the kind
    // and year; ordered by name and examinee number.
    int SelectFollowUpExaminees(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                const QString& CUSTCD, const QString& Flag, const QString& EXAMYY,
                                const QString& Spare);
    // The same for package type "07"; RELCOD the number of classes of the second
    // round's life-transition judgements, ORDDT2 only of a "07" package.
    int SelectFollowUpExaminees7(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                 const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                 const QString& CUSTCD, const QString& Flag, const QString& EXAMYY,
                                 const QString& Spare);
    // Every first-round visit of the workplace in the period.
    int SelectExamineesOfWorkplace(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                   const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                   const QString& CUSTCD, const QString& Flag, const QString& EXAMYY,
                                   const QString& Spare);

    // ---- Chest X-ray (item "G2101") ----
    // Per kind ("10" as "01"): first and last date, smallest and largest examinee
    // number (TOTCNT, MANCNT) and the film count (WOMCNT). Flag "10" adds kind
    // "10" to EXMKND; an empty kind leaves the kind condition out.
    int CountChestXrayFilms(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                            const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                            const QString& CUSTCD, const QString& Flag, const QString& Spare);
    // Reading lines of the classes "C", "D-A", "D-B", "D-C", "E", "F", "G" of
    // examinees with a resident number, by name.
    int SelectChestXrayReadings(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                const QString& CUSTCD, const QString& Flag, const QString& Spare);

    // ---- Workplace status ----
    // Per workplace and judging doctor: the date range and the workplace's data.
    int SelectWorkplaceHeader(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMTYP,
                              const QString& EXMKND, const QString& CUSTCD, const QString& EXAMYY,
                              const QString& Spare);
    // Per judging doctor, first rounds: CUSTCD workplaces, PATNUM examinees, and in
    // TOTCNT/MANCNT workplaces/examinees of the competent labour office, in
    // WOMCNT/TOTCN2 of the others (workplaces counted once each).
    int CountByJudgingDoctor(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMKND,
                             const QString& CUSTCD, const QString& EXAMYY, const QString& Spare);
    // First-round examinees judged by a doctor, by workplace name, name and date.
    int SelectExamineesByDoctor(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMKND,
                                const QString& CUSTCD, const QString& EXAMYY, const QString& JUGDOT,
                                const QString& SortColumn, const QString& SortOrder);

    // ---- Per-examinee lists of a workplace ----
    // The items done in the received visits of the year: per round, item code and
    // master name, in round and print order.
    int SelectExamItemsOfWorkplace(const QString& EXAMYY, const QString& EXMSBK, const QString& EXMTYP,
                                   const QString& EXMKND, const QString& EXMSEQ, const QString& CUSTCD,
                                   const QString& Spare);
    // Received visits of the period (round EXMSEQ, else "1"), of one examinee and
    // of the consent AGRTYP when given, with the dates of the checkup's second and
    // third rounds of the same status; by name and examinee number.
    int SelectExamineesByAgreement(const QString& ORDDAT, const QString& ORDDT2, const QString& PATNUM,
                                   const QString& EXMSBK, const QString& EXMTYP, const QString& EXMKND,
                                   const QString& EXMSEQ, const QString& CUSTCD, const QString& AGRTYP,
                                   const QString& Spare);
};
