#pragma once
#include "platform/db/Declare.h"

// Code table IMOCODMT: every coded value in named groups, and the number counters.
// clang-format off
#define IMOCODMT_COLUMNS(X)                                                                                 \
    X(GRPCOD, T3) X(DTLCOD, T30) X(DTLNME, T200) X(DTLTXT, T500) X(DTLTYP, T30) X(DTLSEQ, T3) X(USETYP, T1)
// clang-format on
QVS_DECLARE_TABLE(IMOCODMT, IMOCODMT_COLUMNS);

// The statements the record class and its exchange copy share.
class IMOCODMTStatements : public IMOCODMTRecord {
protected:
    int selectByKey(db::Handling h, const QString& GRPCOD, const QString& DTLCOD, const QString& place);
    int insert(db::Handling h, const Row& row, const QString& place);
    // Every column but the key and DTLSEQ, by the row's key.
    int update(db::Handling h, const Row& row, const QString& place);
};

class RIMOCODMT : public IMOCODMTStatements {
public:
    int SelectByKey(const QString& GRPCOD, const QString& DTLCOD, const QString& place = {});
    int MaxSequence(const QString& GRPCOD, const QString& code = {});
    int ListCodes(const QString& GRPCOD, const QString& prefix, const QString& sort);
    int ListUsed(const QString& GRPCOD, const QString& text, const QString& sort);
    int ListUsedByCodeOrName(const QString& GRPCOD, const QString& text, const QString& sort);
    int ListUsedByType(const QString& GRPCOD, const QString& DTLTYP, const QString& sort);
    int ListUsedByCode(const QString& GRPCOD, const QString& DTLCOD, const QString& sort);
    int ListForExchange(const QString& GRPCOD, const QString& prefix, const QString& place);
    int ListUsedInSequence(const QString& GRPCOD, const QString& prefix, const QString& DTLTYP, const QString& sort);
    int Insert(const Row& row, const QString& place = {});
    int Update(const Row& row, const QString& place = {});
    int UpdateSequence(const QString& GRPCOD, const QString& DTLCOD, const QString& DTLSEQ);
    int Delete(const QString& GRPCOD, const QString& DTLCOD, const QString& place = {});
};

// Exchange copy of IMOCODMT: the same statements on both databases.
class RIMOCODOT : public IMOCODMTStatements {
public:
    int SelectByKey(const QString& GRPCOD, const QString& DTLCOD, const QString& place);
    int Insert(const Row& row, const QString& place);
    int Update(const Row& row, const QString& place);
};
