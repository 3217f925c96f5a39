#pragma once
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// Cancer-screening questionnaire IMPOL04T: one row per visit and examination date
// ORDDAT. QUE031 to QUE036 hold the answer ("1" none, "2" don't know, "3" yes) then
// five "Y"/"N" flags (examinee, parents, brothers, sisters, children); combined
// answers one digit per test or disease; choices the option's number, "0" when none.
// clang-format off
#define IMPOL04T_COLUMNS(X)                                                                                    \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(ORDDAT, T8)       \
    X(QUE011, T2) X(QUE012, T100) X(QUE021, T2) X(QUE022, T10) X(QUE030, T100) X(QUE031, T10) X(QUE032, T10)  \
    X(QUE033, T10) X(QUE034, T10) X(QUE035, T10) X(QUE036, T10) X(QUE041, T10) X(QUE042, T10) X(QUE043, T10)  \
    X(QUE044, T10) X(QUE045, T10) X(QUE051, T10) X(QUE061, T10) X(QUE071, T10) X(QUE081, T2) X(QUE082, T10)   \
    X(QUE091, T2) X(QUE092, T10) X(QUE101, T10) X(QUE111, T2) X(QUE121, T2) X(QUE131, T2) X(QUE141, T2)
// clang-format on
QVS_DECLARE_TABLE(IMPOL04T, IMPOL04T_COLUMNS);

// The key read the record class and its copy share.
class IMPOL04TStatements : public IMPOL04TRecord {
protected:
    int selectByKey(const VisitDay& day, const QString& place);
};

class RIMPOL04T : public IMPOL04TStatements {
public:
    // Place "DO" and "DN".
    int SelectByKey(const VisitDay& day, const QString& place = {});
    // The rows of several visit days at once, in the days' order. Place "DO" and "DN".
    int ListOfVisits(const std::vector<VisitDay>& days, const QString& place = {});
    // The latest examination date of the visit's questionnaires before ORDDAT, into
    // the ORDDAT field; the empty text when there is none. Always 1. Place "DO" and "DN".
    int PreviousDate(const VisitDay& day, const QString& place = {});
    // Place "DN".
    int Insert(const Row& row, const QString& place = {});
    // The 28 answers by the row's key; ENTDAT and ENTEID stay.
    int Update(const Row& row);
    // The visit's rows; an empty ORDDAT deletes every examination date. Place "DN".
    int Delete(const VisitDay& day, const QString& place = {});
};

// Copy of IMPOL04T with which an earlier questionnaire is read to carry it forward.
class RIMPOL4OT : public IMPOL04TStatements {
public:
    // Place "DO" and "DN".
    int SelectByKey(const VisitDay& day, const QString& place = {});
};
