#include "records/master/RIMOCODMT.h"

using db::Handling;
using db::Query;

const db::Table IMOCODMT{"IMOCODMT", "GRPCOD, DTLCOD",
                         "GRPCOD T3, DTLCOD T30, DTLNME T200, DTLTXT T500, DTLTYP T30, DTLSEQ T3, USETYP T1, "
                         "EDTDAT T15, EDITID T20, EDITIP T20"};

static const char* kColumns = " GRPCOD, DTLCOD, DTLNME, DTLTXT, DTLTYP, DTLSEQ, USETYP";

int IMOCODMTRecord::selectByKey(Handling h, const QString& grpcod, const QString& dtlcod, const QString& place)
{
    Query q(h, place);
    q << "SELECT " << kColumns << "  FROM IMOCODMT";
    q.where({{"GRPCOD", grpcod}, {"DTLCOD", dtlcod}});
    return readOne(q);
}

int RIMOCODMT::SelectByKey(const QString& grpcod, const QString& dtlcod, const QString& place)
{
    return selectByKey(Handling::DO, grpcod, dtlcod, place);
}

int RIMOCODMT::MaxSequence(const QString& grpcod, const QString&)
{
    Query q(Handling::None);
    q << "SELECT MAX(" + q.d().castInteger("DTLSEQ") + ") AS DTLSEQ"
      << "  FROM IMOCODMT"
      << " WHERE GRPCOD   = :GRPCOD"
      << "   AND DTLCOD   > ' '";
    q.bind("GRPCOD", grpcod);
    return readAggregate(q);
}

int RIMOCODMT::ListCodes(const QString& grpcod, const QString& prefix, const QString& sort)
{
    Query q(Handling::None);
    q << "SELECT " << kColumns << "  FROM IMOCODMT"
      << " WHERE GRPCOD   > ' '";
    q.opt(grpcod, "   AND GRPCOD   = :GRPCOD");
    q << "   AND DTLCOD   > ' '"
      << "   AND DTLCOD   LIKE :DTLCOD";
    q.bindPrefix("DTLCOD", prefix);
    q.orderBy(sort, {{"COD", "GRPCOD, DTLCOD"}, {"NME", "GRPCOD, DTLNME, DTLCOD"}, {"TYP", "GRPCOD, DTLTYP, DTLCOD"}},
              "GRPCOD, DTLSEQ, DTLCOD");
    return readList(q);
}

int RIMOCODMT::ListUsed(const QString& grpcod, const QString& text, const QString& sort)
{
    Query q(Handling::None);
    q << "SELECT " << kColumns << "  FROM IMOCODMT"
      << " WHERE GRPCOD   = :GRPCOD"
      << "   AND DTLCOD   > ' '"
      << "   AND DTLCOD   <> 'T12'"
      << "   AND DTLCOD   LIKE :DTLCOD"
      << "   AND USETYP   = 'Y'";
    q.bind("GRPCOD", grpcod).bindContains("DTLCOD", text);
    q.orderBy(sort, {{"COD", "DTLCOD, DTLNME"}, {"NME", "DTLNME, DTLCOD"}}, "DTLSEQ, DTLCOD");
    return readList(q);
}

int RIMOCODMT::ListUsedByCodeOrName(const QString& grpcod, const QString& text, const QString& sort)
{
    Query q(Handling::None);
    q << "SELECT " << kColumns << "  FROM IMOCODMT"
      << " WHERE GRPCOD   = :GRPCOD"
      << "   AND DTLCOD   > ' '"
      << "   AND (DTLCOD LIKE :PATTRN OR DTLNME LIKE :PATTRN)"
      << "   AND USETYP   = 'Y'";
    q.bind("GRPCOD", grpcod).bindContains("PATTRN", text);
    q.orderBy(sort, {{"COD", "DTLCOD, DTLNME"}, {"NME", "DTLNME, DTLCOD"}}, "DTLSEQ, DTLCOD");
    return readList(q);
}

int RIMOCODMT::ListUsedByType(const QString& grpcod, const QString& dtltyp, const QString& sort)
{
    Query q(Handling::None);
    q << "SELECT " << kColumns << "  FROM IMOCODMT"
      << " WHERE GRPCOD   = :GRPCOD"
      << "   AND DTLCOD   > ' '";
    q.opt(dtltyp, "   AND DTLTYP   = :DTLTYP");
    q << "   AND USETYP   = 'Y'";
    q.bind("GRPCOD", grpcod);
    q.orderBy(sort, {{"COD", "DTLCOD, DTLNME"}}, "DTLSEQ, DTLCOD");
    return readList(q);
}

int RIMOCODMT::ListUsedByCode(const QString& grpcod, const QString& dtlcod, const QString& sort)
{
    Query q(Handling::None);
    q << "SELECT " << kColumns << "  FROM IMOCODMT"
      << " WHERE GRPCOD   = :GRPCOD";
    // Levels: the given level and every level above it, compared as text.
    q.opt(dtlcod, grpcod == "LVL" ? "   AND DTLCOD   >= :DTLCOD" : "   AND DTLCOD   = :DTLCOD");
    q << "   AND USETYP   = 'Y'";
    q.bind("GRPCOD", grpcod);
    q.orderBy(sort, {{"COD", "DTLCOD, DTLNME"}}, "DTLSEQ, DTLCOD");
    return readList(q);
}

int RIMOCODMT::ListForExchange(const QString& grpcod, const QString& prefix, const QString& place)
{
    Query q(Handling::DODN, place);
    q << "SELECT " << kColumns << "  FROM IMOCODMT"
      << " WHERE GRPCOD   > ' '";
    q.opt(grpcod, "   AND GRPCOD   = :GRPCOD");
    q << "   AND DTLCOD   > ' '"
      << "   AND DTLCOD   LIKE :DTLCOD";
    q.bindPrefix("DTLCOD", prefix);
    q.orderBy("GRPCOD, DTLCOD");
    return readList(q);
}

int RIMOCODMT::ListUsedInSequence(const QString& grpcod, const QString& prefix, const QString& dtltyp,
                                  const QString&)
{
    Query q(Handling::None);
    q << "SELECT " << kColumns << "  FROM IMOCODMT"
      << " WHERE GRPCOD   = :GRPCOD"
      << "   AND DTLCOD   > ' '"
      << "   AND DTLCOD   LIKE :DTLCOD";
    q.opt(dtltyp, "   AND DTLTYP   = :DTLTYP");
    q << "   AND USETYP   = 'Y'";
    q.bind("GRPCOD", grpcod).bindPrefix("DTLCOD", prefix);
    q.orderBy("DTLSEQ, DTLCOD");
    return readList(q);
}

int IMOCODMTRecord::insert(Handling h, const QString& grpcod, const QString& dtlcod, const QString& dtlnme,
                      const QString& dtltxt, const QString& dtltyp, const QString& dtlseq, const QString& usetyp,
                      const QString& place)
{
    Query q(h, place);
    q.insert("IMOCODMT",
             {{"GRPCOD", grpcod}, {"DTLCOD", dtlcod}, {"DTLNME", dtlnme}, {"DTLTXT", dtltxt}, {"DTLTYP", dtltyp},
              {"DTLSEQ", dtlseq}, {"USETYP", usetyp}},
             db::Audit::Edit);
    return write(q);
}

int RIMOCODMT::Insert(const QString& grpcod, const QString& dtlcod, const QString& dtlnme, const QString& dtltxt,
                      const QString& dtltyp, const QString& dtlseq, const QString& usetyp, const QString& place)
{
    return insert(Handling::DN, grpcod, dtlcod, dtlnme, dtltxt, dtltyp, dtlseq, usetyp, place);
}

int IMOCODMTRecord::update(Handling h, const QString& grpcod, const QString& dtlcod, const QString& dtlnme,
                      const QString& dtltxt, const QString& dtltyp, const QString& usetyp, const QString& place)
{
    Query q(h, place);
    q.update("IMOCODMT", {{"DTLNME", dtlnme}, {"DTLTXT", dtltxt}, {"DTLTYP", dtltyp}, {"USETYP", usetyp}},
             db::Audit::Edit);
    q.where({{"GRPCOD", grpcod}, {"DTLCOD", dtlcod}});
    return write(q);
}

int RIMOCODMT::Update(const QString& grpcod, const QString& dtlcod, const QString& dtlnme, const QString& dtltxt,
                      const QString& dtltyp, const QString& usetyp, const QString& place)
{
    return update(Handling::DN, grpcod, dtlcod, dtlnme, dtltxt, dtltyp, usetyp, place);
}

int RIMOCODMT::UpdateSequence(const QString& grpcod, const QString& dtlcod, const QString& dtlseq)
{
    Query q(Handling::None);
    q.update("IMOCODMT", {{"DTLSEQ", dtlseq}}, db::Audit::None);
    q.where({{"GRPCOD", grpcod}, {"DTLCOD", dtlcod}});
    return write(q);
}

int RIMOCODMT::Delete(const QString& grpcod, const QString& dtlcod, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom("IMOCODMT");
    q.where({{"GRPCOD", grpcod}, {"DTLCOD", dtlcod}});
    return write(q);
}

int RIMOCODOT::SelectByKey(const QString& grpcod, const QString& dtlcod, const QString& place)
{
    return selectByKey(Handling::DODN, grpcod, dtlcod, place);
}

int RIMOCODOT::Insert(const QString& grpcod, const QString& dtlcod, const QString& dtlnme, const QString& dtltxt,
                      const QString& dtltyp, const QString& dtlseq, const QString& usetyp, const QString& place)
{
    return insert(Handling::DODN, grpcod, dtlcod, dtlnme, dtltxt, dtltyp, dtlseq, usetyp, place);
}

int RIMOCODOT::Update(const QString& grpcod, const QString& dtlcod, const QString& dtlnme, const QString& dtltxt,
                      const QString& dtltyp, const QString& usetyp, const QString& place)
{
    return update(Handling::DODN, grpcod, dtlcod, dtlnme, dtltxt, dtltyp, usetyp, place);
}
