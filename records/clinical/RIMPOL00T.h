#pragma once
#include "platform/db/Declare.h"
#include "records/clinical/Questionnaires.h"
#include "records/visit/VisitKey.h"

// Health-checkup questionnaire IMPOL00T (checkup years from 2009): one row per visit
// and examination date ORDDAT. Flag strings hold "1" yes, "2" no, "0" not answered
// per item; choices the option's number, "0" when none; counts as typed.
// clang-format off
#define IMPOL00T_COLUMNS(X)                                                                                    \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(ORDDAT, T8)       \
    X(QUE001, T2) X(QUE011, T10) X(QUE012, T10) X(QUE021, T10) X(QUE031, T2) X(QUE041, T2) X(QUE042, T10)     \
    X(QUE043, T10) X(QUE044, T10) X(QUE045, T10) X(QUE051, T2) X(QUE052, T10) X(QUE061, T10) X(QUE071, T10)   \
    X(QUE081, T10) X(QUE091, T2) X(QUE092, T10) X(QUE093, T10) X(QUE094, T2) X(QUE095, T2)
// clang-format on
QVS_DECLARE_TABLE(IMPOL00T, IMPOL00T_COLUMNS);

// The statements the record class and its exchange copy share.
using IMPOL00TStatements = questionnaire::Statements<IMPOL00TRecord>;

class RIMPOL00T : public IMPOL00TStatements {
public:
    // The examinee's columns of ListByCompany.
    QVS_FIELD(RESNUM);
    QVS_FIELD(PATNME);
    QVS_FIELD(EMPNUM);
    QVS_FIELD(DEPTNM);

    // Place "DO" and "DN".
    int SelectByKey(const VisitDay& day, const QString& place = {});
    // The rows of several visit days at once, in the days' order. Place "DO" and "DN".
    int ListOfVisits(const std::vector<VisitDay>& days, const QString& place = {});
    // The examinee's questionnaires, newest ORDDAT first, then EXMKND, EXMSEQ; every
    // argument but PATNUM filters only when given. Place "DO" and "DN".
    int ListForExchange(const VisitDay& day, const QString& place = {});
    // Questionnaires examined from ORDDAT to ORDDT2 (both included) of received or
    // judged visits, with the examinee's RESNUM, PATNME, EMPNUM and DEPTNM; fills PATNUM,
    // ORDDAT and the answers. EXMSBK to EXMSEQ and the visit's workplace CUSTCD filter
    // only when given. Sort "ORD", "DPT", "PNO", "PNM"; direction "A" or descending
    // on the first column; any other key leaves the rows unordered. Place "DO".
    int ListByCompany(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                      const QString& EXMKND, const QString& EXMSEQ, const QString& CUSTCD, const QString& place,
                      const QString& sortKey, const QString& direction);
    // Place "DN".
    int Insert(const Row& row, const QString& place = {});
    int Update(const Row& row);
    // The rows of many visit days (each day once): Insert where the day has none,
    // else Update; a few statements of many rows each.
    void SaveRows(const std::vector<Row>& rows);
    // The two disease answers (diagnosed, under treatment) of the row.
    int UpdateQue011Que012(const VisitDay& day, const QString& QUE011, const QString& QUE012);
    // The visit's rows; an empty ORDDAT deletes every examination date. Place "DN".
    int Delete(const VisitDay& day, const QString& place = {});
};

// Exchange copy of IMPOL00T: the key read, insert and update on either database.
class RIMPOL0OT : public IMPOL00TStatements {
public:
    int SelectByKey(const VisitDay& day, const QString& place);
    int Insert(const Row& row, const QString& place);
    int Update(const Row& row, const QString& place);
};

// A flag string of the seven diseases read back: a missing trailing position is "0".
QString DiseaseFlags(const QString& QUE011orQUE012);
