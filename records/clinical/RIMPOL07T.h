#pragma once
#include "platform/db/Declare.h"
#include "records/clinical/Questionnaires.h"
#include "records/visit/VisitKey.h"

// Life-transition questionnaire IMPOL07T (the checkups at 40 and 66): one row per
// visit and examination date ORDDAT. A choice is the option's number; a group of
// like questions joins their digits in question order, "0" for one left unanswered;
// typed numbers and names are stored trimmed. The form for 40-year-olds leaves
// QUE081, QUE091, QUE101 and QUE111 empty.
// clang-format off
#define IMPOL07T_COLUMNS(X)                                                                                    \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(ORDDAT, T8)       \
    X(QUE000, T2) X(QUE001, T10) X(QUE002, T10) X(QUE010, T100) X(QUE011, T4) X(QUE012, T4) X(QUE013, T4)     \
    X(QUE014, T4) X(QUE015, T4) X(QUE016, T4) X(QUE020, T100) X(QUE021, T10) X(QUE031, T2) X(QUE040, T2)      \
    X(QUE041, T10) X(QUE042, T10) X(QUE043, T10) X(QUE044, T10) X(QUE045, T10) X(QUE046, T10) X(QUE047, T10)  \
    X(QUE048, T10) X(QUE049, T10) X(QUE051, T2) X(QUE052, T10) X(QUE053, T10) X(QUE061, T10) X(QUE071, T10)   \
    X(QUE081, T10) X(QUE091, T10) X(QUE101, T2) X(QUE111, T2)
// clang-format on
QVS_DECLARE_TABLE(IMPOL07T, IMPOL07T_COLUMNS);

// The statements the record class and its exchange copy share.
using IMPOL07TStatements = questionnaire::Statements<IMPOL07TRecord>;

class RIMPOL07T : public IMPOL07TStatements {
public:
    // The examinee's columns of ListByCompany.
    QVS_FIELD(RESNUM);
    QVS_FIELD(PATNME);
    QVS_FIELD(EMPNUM);
    QVS_FIELD(DEPTNM);

    // Place "DO" and "DN".
    int SelectByKey(const VisitDay& day, const QString& place = {});
    // The examinee's questionnaires, newest ORDDAT first, then EXMKND, EXMSEQ; every
    // argument but PATNUM filters only when given. Place "DO" and "DN".
    int ListForExchange(const VisitDay& day, const QString& place = {});
    // Questionnaires examined from ORDDAT to ORDDT2 (both included) with the
    // examinee's RESNUM, PATNME, EMPNUM and DEPTNM; EXMSBK to EXMSEQ and the
    // examinee's workplace CUSTCD filter only when given. Sort "ORD", "DPT", "PNO",
    // "PNM"; direction "A" or descending on the first column; any other key leaves
    // the rows unordered. Place "DO".
    int ListByCompany(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                      const QString& EXMKND, const QString& EXMSEQ, const QString& CUSTCD, const QString& place,
                      const QString& sortKey, const QString& direction);
    // Place "DN".
    int Insert(const Row& row, const QString& place = {});
    int Update(const Row& row);
    // The visit's rows; an empty ORDDAT deletes every examination date. Place "DN".
    int Delete(const VisitDay& day, const QString& place = {});
};

// Exchange copy of IMPOL07T: the key read, insert and update on either database.
class RIMPOL7OT : public IMPOL07TStatements {
public:
    int SelectByKey(const VisitDay& day, const QString& place);
    int Insert(const Row& row, const QString& place);
    int Update(const Row& row, const QString& place);
};
