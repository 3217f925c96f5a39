#include "records/master/RIMOITEMT.h"
#include "records/master/MasterWrites.h"

using db::Audit;
using db::Handling;
using db::Query;

const db::Table IMOITEMT{"IMOITEMT", "HOSCOD, EXMCOD",
                         "HOSCOD T10, EXMCOD T10, SOUCOD T20, SOUNME T200, SLIPCD T10, ROOMCD T10, SPCCOD T10, "
                         "TUBCOD T10, SPCTYP T1, ENTDAT T15, ENTEID T20, EDTDAT T15, EDITID T20, EDITIP T20"};

namespace {
const char* kColumns = " HOSCOD, EXMCOD, SOUCOD, SOUNME, SLIPCD, ROOMCD, SPCCOD, TUBCOD, SPCTYP";
}

int IMOITEMTRecord::selectByKey(Handling h, const QString& hoscod, const QString& exmcod, const QString& place)
{
    Query q(h, place);
    q << "SELECT " << kColumns << "  FROM IMOITEMT";
    q.where({{"HOSCOD", hoscod}, {"EXMCOD", exmcod}});
    return readOne(q);
}

int IMOITEMTRecord::insert(Handling h, const QString& hoscod, const QString& exmcod, const QString& soucod,
                           const QString& sounme, const QString& slipcd, const QString& roomcd,
                           const QString& spccod, const QString& tubcod, const QString& spctyp,
                           const QString& place)
{
    Query q(h, place);
    q.insert("IMOITEMT",
             {{"HOSCOD", hoscod}, {"EXMCOD", exmcod}, {"SOUCOD", soucod}, {"SOUNME", sounme}, {"SLIPCD", slipcd},
              {"ROOMCD", roomcd}, {"SPCCOD", spccod}, {"TUBCOD", tubcod}, {"SPCTYP", spctyp}},
             Audit::Entry);
    return write(q);
}

int IMOITEMTRecord::update(Handling h, const QString& hoscod, const QString& exmcod, const QString& soucod,
                           const QString& sounme, const QString& slipcd, const QString& roomcd,
                           const QString& spccod, const QString& tubcod, const QString& spctyp,
                           const QString& place)
{
    Query q(h, place);
    q.update("IMOITEMT",
             {{"SOUCOD", soucod}, {"SOUNME", sounme}, {"SLIPCD", slipcd}, {"ROOMCD", roomcd}, {"SPCCOD", spccod},
              {"TUBCOD", tubcod}, {"SPCTYP", spctyp}},
             Audit::Edit);
    q.where({{"HOSCOD", hoscod}, {"EXMCOD", exmcod}});
    return write(q);
}

int RIMOITEMT::SelectByKey(const QString& hospital, const QString& item)
{
    return selectByKey(Handling::None, hospital, item, {});
}

int RIMOITEMT::SelectBySourceCode(const QString& hospital, const QString& sourceCode)
{
    Query q(Handling::None);
    q << "SELECT " << kColumns << "  FROM IMOITEMT";
    q.where({{"HOSCOD", hospital}, {"SOUCOD", sourceCode}});
    return readOne(q);
}

int RIMOITEMT::ListByHospital(const QString& hospital, const QString& item, const QString& year,
                              const QString& printGroup, const QString& sortSelector, const QString& place)
{
    Query q(Handling::DODN, place);
    q << "SELECT A.HOSCOD, A.EXMCOD, A.SOUCOD, A.SOUNME, A.SLIPCD, A.ROOMCD, A.SPCCOD, A.TUBCOD, A.SPCTYP,"
      << "       B.EXMNMK AS EXMNME"
      << "  FROM IMOITEMT A, QVSITEMT B"
      << " WHERE A.HOSCOD   = :HOSCOD";
    q.bind("HOSCOD", hospital);
    q.opt(item, "   AND A.EXMCOD   = :EXMCOD");
    q << "   AND B.EXAMYY   = :EXAMYY"
      << "   AND B.EXMCOD   = A.EXMCOD";
    q.bind("EXAMYY", year);
    q.opt(printGroup, "   AND B.PRNGRP   = :PRNGRP");
    q.orderBy(sortSelector,
              {{"NME", "A.SOUNME, A.SOUCOD, B.PRNGRP, B.PRNSEQ"}, {"COD", "A.SOUCOD, B.PRNGRP, B.PRNSEQ"}},
              "B.PRNGRP, B.PRNSEQ, A.SOUNME, A.SOUCOD");
    return readList(q);
}

int RIMOITEMT::Insert(const QString& hoscod, const QString& exmcod, const QString& soucod, const QString& sounme,
                      const QString& slipcd, const QString& roomcd, const QString& spccod, const QString& tubcod,
                      const QString& spctyp, const QString& place)
{
    return insert(Handling::DN, hoscod, exmcod, soucod, sounme, slipcd, roomcd, spccod, tubcod, spctyp, place);
}

int RIMOITEMT::Update(const QString& hospital, const QString& item, const QString& soucod, const QString& sounme,
                      const QString& slipcd, const QString& roomcd, const QString& spccod, const QString& tubcod,
                      const QString& spctyp)
{
    return update(Handling::None, hospital, item, soucod, sounme, slipcd, roomcd, spccod, tubcod, spctyp, {});
}

int RIMOITEMT::UpdateBySourceCode(const QString& hospital, const QString& sourceCode, const QString& sounme,
                                  const QString& slipcd, const QString& roomcd, const QString& spccod,
                                  const QString& tubcod)
{
    Query q(Handling::None);
    q.update("IMOITEMT",
             {{"SOUNME", sounme}, {"SLIPCD", slipcd}, {"ROOMCD", roomcd}, {"SPCCOD", spccod}, {"TUBCOD", tubcod}},
             Audit::Edit);
    q.where({{"HOSCOD", hospital}, {"SOUCOD", sourceCode}});
    return write(q);
}

int RIMOITEMT::Delete(const QString& hospital, const QString& item, const QString& place)
{
    db::requireKeyParts("RIMOITEMT.Delete", {{"HOSCOD", hospital}, {"EXMCOD", item}});
    Query q(Handling::DN, place);
    q.deleteFrom("IMOITEMT");
    q.where({{"HOSCOD", hospital}, {"EXMCOD", item}});
    return write(q);
}

int RIMOITEOT::SelectByKey(const QString& hospital, const QString& item, const QString& place)
{
    return selectByKey(Handling::DODN, hospital, item, place);
}

int RIMOITEOT::Insert(const QString& hoscod, const QString& exmcod, const QString& soucod, const QString& sounme,
                      const QString& slipcd, const QString& roomcd, const QString& spccod, const QString& tubcod,
                      const QString& spctyp, const QString& place)
{
    return insert(Handling::DODN, hoscod, exmcod, soucod, sounme, slipcd, roomcd, spccod, tubcod, spctyp, place);
}

int RIMOITEOT::Update(const QString& hospital, const QString& item, const QString& soucod, const QString& sounme,
                      const QString& slipcd, const QString& roomcd, const QString& spccod, const QString& tubcod,
                      const QString& spctyp, const QString& place)
{
    return update(Handling::DODN, hospital, item, soucod, sounme, slipcd, roomcd, spccod, tubcod, spctyp, place);
}
