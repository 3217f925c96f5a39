/*
 * Keeps, for a hospital and an item, the code and name that the hospital itself uses, along with
 * its slip, room, specimen and tube codes. A row can be reached from either side: by its key of
 * HOSCOD and EXMCOD, or by SOUCOD within the hospital. The base class holds the key statements,
 * which the record class and the exchange copy call with different Handling values.
 */
#include "records/master/RIMOITEMT.h"
#include "platform/db/Captions.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMOITEMT, IMOITEMT_COLUMNS, db::Stamps::Entry, "HOSCOD, EXMCOD");

// What the screens call the columns a clerk types into.
const db::Captions IMOITEMTCaptions("IMOITEMT", {{"SOUCOD", "병원코드"},
                                                 {"SOUNME", "병원검사항목"},
                                                 {"SLIPCD", "슬립코드"},
                                                 {"ROOMCD", "검사실코드"},
                                                 {"SPCCOD", "검체코드"},
                                                 {"TUBCOD", "용기코드"},
                                                 {"SPCTYP", "검체구분"}});

int IMOITEMTStatements::selectByKey(Handling h, const QString& hoscod, const QString& exmcod, const QString& place)
{
    Query q(h, place);
    q << IMOITEMT.selectList() << "  FROM IMOITEMT";
    q.where({{"HOSCOD", hoscod}, {"EXMCOD", exmcod}});
    return readOne(q);
}

int IMOITEMTStatements::insert(Handling h, const Row& row, const QString& place)
{
    Query q(h, place);
    q.insert(IMOITEMT, db::values(row), Audit::Entry);
    return write(q);
}

int IMOITEMTStatements::update(Handling h, const Row& row, const QString& place)
{
    Query q(h, place);
    // SOUCOD is an ordinary column here, so this is the update that can change it;
    // UpdateBySourceCode needs it to find the row.
    q.update(IMOITEMT, db::valuesExcept(row, {"HOSCOD", "EXMCOD"}), Audit::Edit);
    q.where(db::keyOf(IMOITEMT, row));
    return write(q);
}

int RIMOITEMT::SelectByKey(const QString& hospital, const QString& item)
{
    return selectByKey(Handling::None, hospital, item, {});
}

// Expects SOUCOD to name one item within the hospital. The table's key does not ensure that, since
// it is made of HOSCOD and EXMCOD.
int RIMOITEMT::SelectBySourceCode(const QString& hospital, const QString& sourceCode)
{
    Query q(Handling::None);
    q << IMOITEMT.selectList() << "  FROM IMOITEMT";
    q.where({{"HOSCOD", hospital}, {"SOUCOD", sourceCode}});
    return readOne(q);
}

int RIMOITEMT::ListByHospital(const QString& hospital, const QString& item, const QString& year,
                              const QString& printGroup, const QString& sortSelector, const QString& place)
{
    Query q(Handling::DODN, place);
    // The item name and print order come from QVSITEMT for a single EXAMYY. Without the year
    // condition an item would appear once for each year it has a row; with it, an item that has no
    // row in that year is left out.
    q << IMOITEMT.selectList("A.") + ", B.EXMNMK AS EXMNME"
      << "  FROM IMOITEMT A, QVSITEMT B"
      << " WHERE A.HOSCOD   = :HOSCOD";
    q.bind("HOSCOD", hospital);
    q.opt(item, "   AND A.EXMCOD   = :EXMCOD");
    q << "   AND B.EXAMYY   = :EXAMYY"
      << "   AND B.EXMCOD   = A.EXMCOD";
    q.bind("EXAMYY", year);
    q.opt(printGroup, "   AND B.PRNGRP   = :PRNGRP");
    // "NME" and "COD" sort by the hospital's own name or code, and the default follows the print
    // order of the items.
    q.orderBy(sortSelector,
              {{"NME", "A.SOUNME, A.SOUCOD, B.PRNGRP, B.PRNSEQ"}, {"COD", "A.SOUCOD, B.PRNGRP, B.PRNSEQ"}},
              "B.PRNGRP, B.PRNSEQ, A.SOUNME, A.SOUCOD");
    return readList(q);
}

int RIMOITEMT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DN, row, place);
}

int RIMOITEMT::Update(const Row& row)
{
    return update(Handling::None, row, {});
}

// Changes every row of the hospital that carries this SOUCOD, so items sharing one source code
// change together. SPCTYP is not among the columns written and keeps its value.
int RIMOITEMT::UpdateBySourceCode(const Row& row)
{
    Query q(Handling::None);
    q.update(IMOITEMT, db::values(row, {"SOUNME", "SLIPCD", "ROOMCD", "SPCCOD", "TUBCOD"}), Audit::Edit);
    q.where({{"HOSCOD", row.HOSCOD}, {"SOUCOD", row.SOUCOD}});
    return write(q);
}

int RIMOITEMT::Delete(const QString& hospital, const QString& item, const QString& place)
{
    // Comes before the Query is built, so a call with an empty hospital or item ends here and no
    // delete is sent.
    db::requireKeyParts("RIMOITEMT.Delete", {{"HOSCOD", hospital}, {"EXMCOD", item}});
    Query q(Handling::DN, place);
    q.deleteFrom(IMOITEMT);
    q.where({{"HOSCOD", hospital}, {"EXMCOD", item}});
    return write(q);
}

int RIMOITEOT::SelectByKey(const QString& hospital, const QString& item, const QString& place)
{
    return selectByKey(Handling::DODN, hospital, item, place);
}

int RIMOITEOT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DODN, row, place);
}

int RIMOITEOT::Update(const Row& row, const QString& place)
{
    return update(Handling::DODN, row, place);
}
