#pragma once
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// Harmful-agent rows IMJUDGNT: a code attached to a finding line (same visit key,
// ORDDAT and JUGCOD): NOXTYP "1" a harmful agent (a package's NOXCOD), "2" a
// follow-up measure (code group "MAN"), with its name NOXNME and checkup year.
// clang-format off
#define IMJUDGNT_COLUMNS(X)                                                                                  \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(ORDDAT, T8)    \
    X(JUGCOD, T10) X(NOXTYP, T1) X(NOXCOD, T50) X(NOXNME, T200) X(EXAMYY, T4)
// clang-format on
QVS_DECLARE_TABLE(IMJUDGNT, IMJUDGNT_COLUMNS);

// The statements the record class and its exchange copy share.
class IMJUDGNTStatements : public IMJUDGNTRecord {
protected:
    // PATNUM to NOXNME of the row of the whole key.
    int selectByKey(db::Handling h, const VisitDay& day, const QString& JUGCOD, const QString& NOXTYP,
                    const QString& NOXCOD, const QString& place);
    int insert(db::Handling h, const Row& row, const QString& place);
};

// The judgement classes of a line are ranked two ways. The class lists compare
// them as texts after "D1" -> "DX", "C" -> "CX", "C1" -> "CY" (lowest first: "A",
// "B", "C2", "CX", "CY", "D2", "DX", "R", "R1", "R2") and return the substituted
// text; the work-fitness list orders by a number ("D1" 1, "D2" 2, "C1" 3, "C" and
// "C2" 4, "R" to "R2" 5, "B" 6, any other 9).
class RIMJUDGNT : public IMJUDGNTStatements {
public:
    QVS_FIELD(RELCOD);  // related-disease code of a line (ListRoundNoxClasses)
    QVS_FIELD(JUGNME);  // finding name of a line (ListJudgeNamesByNox)
    QVS_FIELD(KEYNUM);  // a visit's place in the list of a many-visit read

    int SelectByKey(const VisitDay& day, const QString& JUGCOD, const QString& NOXTYP, const QString& NOXCOD);
    // Every column of the distinct rows, by name and code. PATNUM always; each other
    // key part only when given. Place "DO" and "DN".
    int ListFullRows(const VisitDay& day, const QString& JUGCOD, const QString& NOXTYP, const QString& NOXCOD,
                     const QString& place = {});
    // NOXCOD, NOXNME and NOXTYP, each combination once, by name and code; conditions
    // as ListFullRows.
    int ListNoxCodes(const VisitDay& day, const QString& JUGCOD, const QString& NOXTYP, const QString& NOXCOD,
                     const QString& unused = {});
    // NOXCOD and NOXNME of the visit, each pair once, by name and code; ORDDAT,
    // JUGCOD and NOXTYP only when given.
    // KEYNUM, EXMSEQ, ORDDAT, JUGCOD, NOXTYP, NOXCOD and NOXNME of the rows of
    // every line of the visits (at most kKeyRowsPerStatement; PATNUM to EXMKND, any
    // round and date), each once, by KEYNUM, the line, name and code.
    int ListNoxOfVisits(const QList<VisitKey>& visits);
    int ListNoxByJudgement(const VisitDay& day, const QString& JUGCOD, const QString& NOXTYP,
                           const QString& unused = {});
    // JUGNME of the visit day's lines that carry a code of the kind (NOXCOD only when
    // given), each once, in no set order.
    int ListJudgeNamesByNox(const VisitDay& day, const QString& NOXCOD, const QString& NOXTYP,
                            const QString& unused = {});
    // Place "DN".
    int Insert(const Row& row, const QString& place = {});
    // The visit's rows; ORDDAT, JUGCOD, NOXTYP and NOXCOD narrow only when given.
    // Place "DN".
    int Delete(const VisitDay& day, const QString& JUGCOD, const QString& NOXTYP, const QString& NOXCOD,
               const QString& place = {});

    // Codes a line may still take: those of the source for which no row of the kind
    // identifies the line yet. NOXCOD and NOXNME, each pair once.
    //
    // The codes of group GRPCOD (by sequence, name, code). Recorded: a row of the
    // visit's first five key parts; EXMSEQ, ORDDAT, JUGCOD and NOXTYP only when given.
    int ListCodesNotRecorded(const VisitDay& day, const QString& JUGCOD, const QString& NOXTYP, const QString& GRPCOD,
                             const QString& unused = {});
    // The harmful agents of the visit's packages (EXMSEQ only when given), by name and
    // code. Recorded: a row of the package line's visit; ORDDAT, JUGCOD and NOXTYP
    // only when given.
    int ListPackageNoxNotRecorded(const VisitDay& day, const QString& JUGCOD, const QString& NOXTYP,
                                  const QString& unused = {});
    // The same for the visit day's packages that carry the target-organ tag TAGCOD
    // ("NTG"); recorded: a row of the visit day, JUGCOD and NOXTYP.
    int ListTagNoxNotRecorded(const VisitDay& day, const QString& JUGCOD, const QString& NOXTYP, const QString& TAGCOD,
                              const QString& unused = {});
    // The codes of the rows of the examinee's first-round lines of a class "R..." (any
    // reservation date, same EXMSBK, EXMTYP, EXMKND; NOXTYP only when given). Recorded:
    // a row of the examinee, division, form, kind, kind of code and code; EXMSEQ,
    // ORDDAT and JUGCOD only when given. EXMDAT is not compared.
    int ListReexamNoxNotRecorded(const VisitDay& day, const QString& JUGCOD, const QString& NOXTYP,
                                 const QString& unused = {});

    // Per code of the kind (by name and code): NOXCOD, NOXNME and in NOXTYP the
    // highest substituted class of the lines that carry it. PATNUM and NOXTYP always,
    // the other parts only when given.
    int MaxJudgeClassByNox(const VisitDay& day, const QString& NOXTYP, const QString& unused = {});
    // The work-fitness codes of the examinee's lines of the round (EXMKND only when
    // given, any date): NOXTYP the code's name, NOXNME its text, each once per class
    // order number; by that number, then name descending.
    int ListWorkFitness(const QString& PATNUM, const QString& EXMKND, const QString& EXMSEQ,
                        const QString& unused = {});
    // Of the received or judged visits up to the round EXMSEQ and date ORDDAT (each
    // bound only when given): the round EXMSEQ, the line's RELCOD and in NOXTYP its
    // substituted class, for the lines that carry a code of the kind (NOXCOD only when
    // given); latest round first, highest class first within it.
    int ListRoundNoxClasses(const VisitDay& day, const QString& NOXCOD, const QString& NOXTYP,
                            const QString& unused = {});
};

// Exchange copy of IMJUDGNT: the key read, insert and update on either database
// (place "DO" and "DN").
class RIMJUDNOT : public IMJUDGNTStatements {
public:
    int SelectByKey(const VisitDay& day, const QString& JUGCOD, const QString& NOXTYP, const QString& NOXCOD,
                    const QString& place);
    int Insert(const Row& row, const QString& place);
    // NOXNME and EXAMYY of the row's key: the key of a row never changes here.
    int Update(const Row& row, const QString& place);
};
