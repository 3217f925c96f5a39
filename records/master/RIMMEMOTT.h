#pragma once
#include "platform/db/Record.h"

// Second workplace note IMMEMOTT, kept on the sales ledger. REMARK is written and
// read by the screen's own statements.
class RIMMEMOTT : public db::Record {
public:
    QVS_FIELD(CUSTCD);

    int SelectByKey(const QString& CUSTCD);
    int Insert(const QString& CUSTCD, const QString& place = {});
    int Delete(const QString& CUSTCD, const QString& place = {});
};
