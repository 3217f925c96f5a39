#pragma once
#include "platform/db/Declare.h"

// Second workplace note IMMEMOTT, kept on the sales ledger. REMARK is written and
// read by the screen's own statements.
// clang-format off
#define IMMEMOTT_COLUMNS(X) X(CUSTCD, T10) X(REMARK, L)
// clang-format on
QVS_DECLARE_TABLE(IMMEMOTT, IMMEMOTT_COLUMNS);

class RIMMEMOTT : public IMMEMOTTRecord {
public:
    int SelectByKey(const QString& CUSTCD);
    // The row's key alone: the note starts without text.
    int Insert(const Row& row, const QString& place = {});
    int Delete(const QString& CUSTCD, const QString& place = {});
};

// REMARK of the workplace's ledger note; "" when there is none. Place "DN".
QString ReadTextIMMEMOTT(const QString& CUSTCD, const QString& place = {});
