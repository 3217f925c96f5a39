#pragma once
#include "platform/db/Declare.h"

// Text groups IMMEMOMT: the fixed wording of the printed documents and the memo pad.
// REMARK is written and read by the screens' own statements.
// clang-format off
#define IMMEMOMT_COLUMNS(X) X(GRPCOD, T3) X(REMARK, L)
// clang-format on
QVS_DECLARE_TABLE(IMMEMOMT, IMMEMOMT_COLUMNS);

// The statements the record class and its exchange copy share.
class IMMEMOMTStatements : public IMMEMOMTRecord {
protected:
    // The row's key alone: the group's row starts without text.
    int insert(const Row& row, const QString& place);
};

class RIMMEMOMT : public IMMEMOMTStatements {
public:
    int SelectByKey(const QString& GRPCOD);
    int SelectForExchange(const QString& GRPCOD, const QString& place);
    int Insert(const Row& row, const QString& place = {});
};

// Exchange copy of IMMEMOMT: makes sure the group's row exists on the side named.
// Its place tells only "DN" from every other value.
class RIMMEMOOT : public IMMEMOMTStatements {
public:
    int SelectByKey(const QString& GRPCOD, const QString& place);
    int Insert(const Row& row, const QString& place);
    // REMARK of the group's row: the memo text the exchange carries.
    int UpdateText(const QString& GRPCOD, const QString& REMARK, const QString& place);
};

// REMARK of the group's row; "" when there is none. Place "DN".
QString ReadTextIMMEMOMT(const QString& GRPCOD, const QString& place = {});
