#pragma once
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// Outpatient cardio-cerebrovascular questionnaire IMOBBQMT, one row per visit and
// examination date: the answers (remarks QUET.., item numbers and marks QUE0..),
// the nutrition score RSLT01 and activity total RSLT02, the guidance and treatment
// marks RSLT03, RSLT04 with the other treatment RSLT05, and the work-fitness code
// JUGCOD. The long texts RLTTXT (work-fitness remark) and REMARK are written by the
// outpatient screen's own statements and read by ReadTextIMOBBQMT.
// clang-format off
#define IMOBBQMT_COLUMNS(X)                                                                                     \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(ORDDAT, T8)       \
    X(QUET11, T500) X(QUET21, T500) X(QUET41, T500) X(QUET51, T500) X(QUET61, T500) X(QUE071, T1)              \
    X(QUE072, T20) X(QUE073, T100) X(QUET71, T500) X(QUE081, T10) X(QUE082, T100) X(QUET81, T500)              \
    X(QUE091, T20) X(QUE101, T20) X(RSLT01, T10) X(RSLT02, T10) X(RSLT03, T10) X(RSLT04, T10) X(RSLT05, T200)  \
    X(JUGCOD, T10) X(JUGDAT, T8) X(RLTTXT, L) X(REMARK, L)
// clang-format on
QVS_DECLARE_TABLE(IMOBBQMT, IMOBBQMT_COLUMNS);

// Readers read the current database; writers send place "DN" to the second one.
class RIMOBBQMT : public IMOBBQMTRecord {
public:
    // The twenty-one answer and result fields QUET11..JUGDAT, nothing else.
    int SelectByKey(const VisitDay& day);
    // The key and QUET11..JUGCOD of the row; JUGDAT starts empty and the long texts
    // are left to the screen.
    int Insert(const Row& row, const QString& place = {});
    // The rows as Insert writes them, in one statement, each only where its visit
    // day has no row yet (at most kKeyRowsPerStatement rows, of distinct keys);
    // returns the rows written. On the current database.
    int InsertMissing(const std::vector<Row>& rows);
    // QUET11..JUGCOD of the row with the row's key; JUGDAT and the long texts stay.
    int Update(const Row& row, const QString& place = {});
    int Delete(const VisitDay& day, const QString& place = {});
    // The long text RLTTXT (work-fitness remark) of the row, nothing else.
    int UpdateText(const VisitDay& day, const QString& RLTTXT);
};

// Long text of the questionnaire row: selector "TXT1" REMARK, "TXT2" RLTTXT; empty
// when the row has none or does not exist, and for another selector without
// reading. Place "DO" and "DN".
QString ReadTextIMOBBQMT(const VisitDay& day, const QString& selector, const QString& place = {});
