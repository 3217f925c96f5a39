#pragma once
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// Oral examination IMPOLTOT: one row per visit and examination date ORDDAT with
// the examining dentist (LICENO, DOCTOR, DOCTNM), the examinee's answers QUE011 to
// QUE191, the dentist's entries QUE211 to QUE303 and overall findings QUE311 (one
// "Y"/"N" per finding: 1 normal ... 11 re-treatment, 12 other) with QUE312, the text
// of "other". The long texts JUGTXT, JUGTX2, REMARK and REMAK2 are written by the
// screens' own statements; no operation here names them.
// clang-format off
#define IMPOLTOT_COLUMNS(X)                                                                                    \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(ORDDAT, T8)       \
    X(LICENO, T20) X(DOCTOR, T20) X(DOCTNM, T50) X(QUE011, T100) X(QUE021, T100) X(QUE031, T100)               \
    X(QUE041, T100) X(QUE051, T100) X(QUE061, T100) X(QUE071, T100) X(QUE081, T100) X(QUE091, T100)            \
    X(QUE101, T100) X(QUE111, T100) X(QUE121, T100) X(QUE131, T100) X(QUE141, T100) X(QUE151, T100)            \
    X(QUE161, T100) X(QUE162, T100) X(QUE171, T100) X(QUE181, T100) X(QUE191, T100) X(QUE211, T100)            \
    X(QUE221, T100) X(QUE231, T100) X(QUE241, T100) X(QUE242, T100) X(QUE251, T100) X(QUE261, T100)            \
    X(QUE271, T100) X(QUE272, T100) X(QUE281, T100) X(QUE282, T100) X(QUE291, T100) X(QUE301, T100)            \
    X(QUE302, T100) X(QUE303, T100) X(QUE311, T20) X(QUE312, T200) X(JUGTXT, L) X(JUGTX2, L) X(REMARK, L)     \
    X(REMAK2, L)
// clang-format on
QVS_DECLARE_TABLE(IMPOLTOT, IMPOLTOT_COLUMNS);

class RIMPOLTOT : public IMPOLTOTRecord {
public:
    // The dentist and the 37 answers. Place "DO" and "DN".
    int SelectByKey(const VisitDay& day, const QString& place = {});
    // The examinee's oral examinations, newest ORDDAT first, then EXMKND, EXMSEQ;
    // every argument but PATNUM filters only when given. Place "DO" and "DN".
    int ListForExchange(const VisitDay& day, const QString& place = {});
    // The key, the dentist and the 37 answers of the row. Place "DN".
    int Insert(const Row& row, const QString& place = {});
    // A row of blank answers with the given overall findings: no dentist, choices
    // "0", box groups "N", QUE272, QUE282 and QUE303 not written. Place "DN".
    int InsertDefault(const VisitDay& day, const QString& QUE311, const QString& QUE312, const QString& place = {});
    // The dentist and the 37 answers of the row, by its key.
    int Update(const Row& row);
    // The rows of many visit days (each day once): Insert where the day has none,
    // else Update; a few statements of many rows each.
    void SaveRows(const std::vector<Row>& rows);
    int UpdateQue311Que312(const VisitDay& day, const QString& QUE311, const QString& QUE312);
    int UpdateDentist(const VisitDay& day, const QString& LICENO, const QString& DOCTOR, const QString& DOCTNM);
    // The visit's rows; an empty ORDDAT deletes every examination date. Place "DN".
    int Delete(const VisitDay& day, const QString& place = {});
};

// Exchange copy of IMPOLTOT on the exchange set: every column but QUE162, QUE171,
// QUE181, QUE191, QUE272, QUE282, QUE303 and the long texts. A row it inserts has
// those empty; a row it updates keeps them. Place "DO" and "DN".
class RIMPOLOOT : public IMPOLTOTRecord {
public:
    int SelectByKey(const VisitDay& day, const QString& place);
    // The exchange set of the row (a row read by either class).
    int Insert(const Row& row, const QString& place);
    int Update(const Row& row, const QString& place);
};

// A long text of the row of the whole key: selector "TXT1" JUGTXT, "TXT2" JUGTX2,
// "TXT3" REMARK, "TXT4" REMAK2; "" when there is no row, and for any other selector
// without reading. The current database.
QString ReadTextIMPOLTOT(const VisitDay& day, const QString& selector);
