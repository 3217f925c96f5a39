#pragma once
#include "platform/db/Declare.h"
#include "records/clinical/Questionnaires.h"
#include "records/visit/VisitKey.h"

// General-checkup questionnaire IMPOL02T (checkup years up to 2008): one row per
// visit and examination date ORDDAT. QUE001 and QUE021 flag "Y" or "N" per disease,
// QUE002 the treatment state per disease ("1" cured, "2" under treatment, "0");
// choices hold the option's number, "0" when none; years and names as typed.
// clang-format off
#define IMPOL02T_COLUMNS(X)                                                                                    \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(ORDDAT, T8)       \
    X(QUE001, T10) X(QUE002, T10) X(QUE010, T100) X(QUE011, T4) X(QUE012, T4) X(QUE013, T4) X(QUE014, T4)     \
    X(QUE015, T4) X(QUE016, T4) X(QUE017, T4) X(QUE018, T4) X(QUE021, T10) X(QUE031, T2) X(QUE032, T100)      \
    X(QUE041, T2) X(QUE051, T2) X(QUE061, T2) X(QUE071, T2) X(QUE072, T4) X(QUE081, T2) X(QUE091, T2)         \
    X(QUE092, T4) X(QUE101, T2) X(QUE111, T2)
// clang-format on
QVS_DECLARE_TABLE(IMPOL02T, IMPOL02T_COLUMNS);

// The statements the record class and its exchange copy share.
using IMPOL02TStatements = questionnaire::Statements<IMPOL02TRecord>;

class RIMPOL02T : public IMPOL02TStatements {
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

// Exchange copy of IMPOL02T: the key read, insert and update on either database.
class RIMPOL2OT : public IMPOL02TStatements {
public:
    int SelectByKey(const VisitDay& day, const QString& place);
    int Insert(const Row& row, const QString& place);
    int Update(const Row& row, const QString& place);
};
