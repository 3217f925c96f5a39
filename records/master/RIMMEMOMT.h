#pragma once
#include "platform/db/Record.h"

// Fields of IMMEMOMT and the statements its record class and exchange copy share.
class IMMEMOMTRecord : public db::Record {
public:
    QVS_FIELD(GRPCOD);

protected:
    int insert(const QString& GRPCOD, const QString& place);
};

// Text groups IMMEMOMT: the fixed wording of the printed documents and the memo pad.
// REMARK is written and read by the screens' own statements.
class RIMMEMOMT : public IMMEMOMTRecord {
public:
    int SelectByKey(const QString& GRPCOD);
    int SelectForExchange(const QString& GRPCOD, const QString& place);
    int Insert(const QString& GRPCOD, const QString& place = {});
};

// Exchange copy of IMMEMOMT: makes sure the group's row exists on the side named.
// Its place tells only "DN" from every other value.
class RIMMEMOOT : public IMMEMOMTRecord {
public:
    int SelectByKey(const QString& GRPCOD, const QString& place);
    int Insert(const QString& GRPCOD, const QString& place);
};
