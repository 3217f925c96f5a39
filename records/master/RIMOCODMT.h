#pragma once
#include "platform/db/Record.h"

// Fields of IMOCODMT and the statements its record class and exchange copy share.
class IMOCODMTRecord : public db::Record {
public:
    QVS_FIELD(GRPCOD);
    QVS_FIELD(DTLCOD);
    QVS_FIELD(DTLNME);
    QVS_FIELD(DTLTXT);
    QVS_FIELD(DTLTYP);
    QVS_FIELD(DTLSEQ);
    QVS_FIELD(USETYP);

protected:
    int selectByKey(db::Handling h, const QString& GRPCOD, const QString& DTLCOD, const QString& place);
    int insert(db::Handling h, const QString& GRPCOD, const QString& DTLCOD, const QString& DTLNME,
               const QString& DTLTXT, const QString& DTLTYP, const QString& DTLSEQ, const QString& USETYP,
               const QString& place);
    int update(db::Handling h, const QString& GRPCOD, const QString& DTLCOD, const QString& DTLNME,
               const QString& DTLTXT, const QString& DTLTYP, const QString& USETYP, const QString& place);
};

// Code table IMOCODMT: every coded value in named groups, and the number counters.
class RIMOCODMT : public IMOCODMTRecord {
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
    int Insert(const QString& GRPCOD, const QString& DTLCOD, const QString& DTLNME, const QString& DTLTXT,
               const QString& DTLTYP, const QString& DTLSEQ, const QString& USETYP, const QString& place = {});
    int Update(const QString& GRPCOD, const QString& DTLCOD, const QString& DTLNME, const QString& DTLTXT,
               const QString& DTLTYP, const QString& USETYP, const QString& place = {});
    int UpdateSequence(const QString& GRPCOD, const QString& DTLCOD, const QString& DTLSEQ);
    int Delete(const QString& GRPCOD, const QString& DTLCOD, const QString& place = {});
};

// Exchange copy of IMOCODMT: the same statements on both databases.
class RIMOCODOT : public IMOCODMTRecord {
public:
    int SelectByKey(const QString& GRPCOD, const QString& DTLCOD, const QString& place);
    int Insert(const QString& GRPCOD, const QString& DTLCOD, const QString& DTLNME, const QString& DTLTXT,
               const QString& DTLTYP, const QString& DTLSEQ, const QString& USETYP, const QString& place);
    int Update(const QString& GRPCOD, const QString& DTLCOD, const QString& DTLNME, const QString& DTLTXT,
               const QString& DTLTYP, const QString& USETYP, const QString& place);
};
