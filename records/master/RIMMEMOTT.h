#pragma once
#include "platform/db/Declare.h"

// Second workplace note IMMEMOTT, kept on the sales ledger: one REMARK per
// workplace.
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
    // The note's text, with the edit stamps; 0 rows when the workplace has none.
    int UpdateText(const QString& CUSTCD, const QString& REMARK);
    // The workplace's note with the text, its row added when missing, in one
    // transaction; the key is required (db::DbError otherwise).
    int Store(const QString& CUSTCD, const QString& REMARK);
};

// REMARK of the workplace's ledger note; "" when there is none. Place "DN".
QString ReadTextIMMEMOTT(const QString& CUSTCD, const QString& place = {});
