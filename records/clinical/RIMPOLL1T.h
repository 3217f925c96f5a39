#pragma once
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// Special-examination answers IMPOLL1T: one row per question QUECOD (a code of
// group "QUS") answered for a visit and examination date ORDDAT, with the
// question's text QUENME as it stood when the answer was created and the grade
// QUEVAL (result entry "3", "2", "1"; the viewer's scale "0" to "4").
// clang-format off
#define IMPOLL1T_COLUMNS(X)                                                                                    \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(ORDDAT, T8)       \
    X(QUECOD, T30) X(QUENME, T500) X(QUEVAL, T1)
// clang-format on
QVS_DECLARE_TABLE(IMPOLL1T, IMPOLL1T_COLUMNS);

// The statements the record class and its exchange copy share.
class IMPOLL1TStatements : public IMPOLL1TRecord {
protected:
    int selectByKey(db::Handling h, const VisitDay& day, const QString& QUECOD, const QString& place);
    int insert(db::Handling h, const Row& row, const QString& place);
    // QUENME and QUEVAL by the row's key.
    int update(db::Handling h, const Row& row, const QString& place);
};

class RIMPOLL1T : public IMPOLL1TStatements {
public:
    // Of ListAnswers: the question's corporation code (DTLTYP in group "QUS") and
    // the name of its organ group (DTLNME in group "ORG").
    QVS_FIELD(INSCOD);
    QVS_FIELD(GRPNME);

    int SelectByKey(const VisitDay& day, const QString& QUECOD);
    // The answers of the visit and date with their question data, in the order of
    // the organ groups, then of the questions in their group, then by question text
    // and code; an answer without its code rows is left out. QUECOD filters only
    // when given; Order changes nothing.
    int ListAnswers(const VisitDay& day, const QString& QUECOD, const QString& Order = {});
    // The examinee's answers; every argument but PATNUM filters only when given.
    // Place "DO" and "DN".
    int ListForExchange(const VisitDay& day, const QString& place = {});
    // Place "DN".
    int Insert(const Row& row, const QString& place = {});
    int Update(const Row& row);
    // The visit's answers; ORDDAT and QUECOD filter only when given, a non-empty
    // ZeroOnly keeps every answer not graded "0". Place "DN".
    int Delete(const VisitDay& day, const QString& QUECOD, const QString& ZeroOnly = {}, const QString& place = {});

    // Reception: one answer graded "3" for every question of group "QUS" that the
    // visit and date has no answer to yet, its text from the code's DTLTXT. Answers
    // already given keep their grade and text. One statement: all or nothing.
    int CreateAnswers(const VisitDay& day);
    // Result entry's reset, when there is at least one question: the visit and
    // date's answers replaced by one answer graded "1" per question of group "QUS",
    // in one transaction (a failure leaves the answers as they were).
    int ResetAnswers(const VisitDay& day);
};

// Exchange copy of IMPOLL1T: the key read, insert and update on either database.
class RIMPOL1OT : public IMPOLL1TStatements {
public:
    int SelectByKey(const VisitDay& day, const QString& QUECOD, const QString& place);
    int Insert(const Row& row, const QString& place);
    int Update(const Row& row, const QString& place);
};

// Sets the grade of one answer (the OMR import); QUENME stays.
class RIMPOLLUT : public db::Record {
public:
    int UpdateValue(const VisitDay& day, const QString& QUECOD, const QString& QUEVAL);
};
