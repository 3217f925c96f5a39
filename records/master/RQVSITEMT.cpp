/*
 * Reads and writes the yearly examination items, for the record class and for the copy between
 * databases. The reads by key and the inserts and updates of both classes go through shared
 * helpers, which turn amounts into whole numbers and address a row by year and code. The classes
 * differ in the columns they pass: the record class leaves RLTCOD and INSCD2 out when it writes,
 * the copy carries them. Placing an item last in its print group is a separate step after storing
 * it, because the group is read from the stored row.
 */
#include "records/master/RQVSITEMT.h"
#include "platform/db/Captions.h"
#include "platform/db/Transaction.h"
#include "records/master/MasterWrites.h"

using db::Audit;
using db::Handling;
using db::Query;
using master::wholeAmount;

QVS_DEFINE_TABLE(QVSITEMT, QVSITEMT_COLUMNS, db::Stamps::Entry, "EXAMYY, EXMCOD");

// What the screens call the columns a clerk types into.
const db::Captions QVSITEMTCaptions("QVSITEMT", {{"EXMCOD", "검사코드"},
                                                 {"EXMNMK", "검사항목"},
                                                 {"RSTUNT", "검사단위"},
                                                 {"MALELP", "A 남자 하한"},
                                                 {"MALEHP", "A 남자 상한"},
                                                 {"FELELP", "A 여자 하한"},
                                                 {"FELEHP", "A 여자 상한"},
                                                 {"MALELB", "B 남자 하한"},
                                                 {"MALEHB", "B 남자 상한"},
                                                 {"FELELB", "B 여자 하한"},
                                                 {"FELEHB", "B 여자 상한"},
                                                 {"INSCOD", "공단코드"}});

namespace {

// The amounts among the columns as whole numbers.
std::vector<db::Col> withWholeAmounts(std::vector<db::Col> cols)
{
    // Columns are matched by name and absent ones passed over, so an update of two amounts works
    // as well as a whole row. The helpers call this while building the statement, so a refused
    // amount stops them before write().
    for (const char* amount : {"EXMAMT", "INSAMT", "NATAMT"})
        for (db::Col& c : cols)
            if (c.name == QLatin1String(amount)) {
                c.value = wholeAmount(c.text, amount);
                c.hasValue = true;
            }
    return cols;
}

}  // namespace

int QVSITEMTStatements::selectItem(Handling h, const QString& cols, const QString& year, const QString& code,
                                   const QString& place)
{
    Query q(h, place);
    q << "SELECT " + cols << "  FROM QVSITEMT";
    q.where({{"EXAMYY", year}, {"EXMCOD", code}});
    return readOne(q);
}

int RQVSITEMT::SelectByKey(const QString& year, const QString& code)
{
    return selectItem(Handling::None, QVSITEMT.columnsExcept({"EXAMYY", "RLTCOD", "INSCD2"}), year, code, {});
}

int RQVSITEMT::MaxPrintSequence(const QString& year, const QString& code, const QString& printGroup)
{
    Query q(Handling::None);
    // PRNSEQ is text, where "99" sorts after "100"; the cast makes MAX compare numbers. With a
    // code given, the maximum covers that one item.
    q << "SELECT MAX(" + q.d().castInteger("PRNSEQ") + ") AS PRNSEQ"
      << "  FROM QVSITEMT"
      << " WHERE EXAMYY   = :EXAMYY"
      << "   AND EXMCOD   > ' '";
    q.opt(code, "   AND EXMCOD   = :EXMCOD");
    q << "   AND PRNGRP   = :PRNGRP";
    q.bind("EXAMYY", year).bind("PRNGRP", printGroup);
    return readAggregate(q, db::AggregateForm::Plain);
}

int RQVSITEMT::ListByNameOrCode(const QString& year, const QString& text, const QString& addType, const QString& place)
{
    Query q(Handling::DODN, place);
    q << QVSITEMT.selectList() << "  FROM QVSITEMT"
      << " WHERE EXAMYY   > ' '";
    q.opt(year, "   AND EXAMYY   = :EXAMYY");
    // The brackets hold the three OR tests together; without them a match on EXMNMK alone would
    // skip the year and USETYP conditions.
    q << "   AND EXMCOD   > ' '"
      << "   AND (EXMCOD LIKE :PATTRN OR EXMNMK LIKE :PATTRN OR EXMNME LIKE :PATTRN)"
      << "   AND USETYP   = 'Y'";
    q.bindContains("PATTRN", text);
    q.opt(addType, "   AND ADDTYP   = :ADDTYP");
    q.orderBy("PRNGRP, PRNSEQ");
    return readList(q);
}

int RQVSITEMT::ListWithPrintGroup(const QString& year, const QString& code, const QString& printGroup,
                                  const QString& flagSelector, const QString& useType, const QString& orderSelector)
{
    Query q(Handling::None);
    q << QVSITEMT.selectExcept({"RLTCOD", "INSCD2"}, "A.") + ", B.DTLNME AS PRNNME"
      << "  FROM QVSITEMT A, IMOCODMT B"
      << " WHERE A.EXAMYY   = :EXAMYY"
      << "   AND A.EXMCOD   > ' '";
    q.bind("EXAMYY", year);
    q.opt(code, "   AND A.EXMCOD   = :EXMCOD");
    q.opt(printGroup, "   AND A.PRNGRP   = :PRNGRP");
    q.opt(useType, "   AND A.USETYP   = :USETYP");
    // A selector other than these three adds no flag condition.
    if (flagSelector == "ADD")
        q << "   AND A.ADDTYP   = 'Y'";
    else if (flagSelector == "REQ")
        q << "   AND A.REQTYP   = 'Y'";
    else if (flagSelector == "EXM")
        q << "   AND A.EXMTYP   = 'Y'";
    // An inner join: an item whose PRNGRP has no EPG row in IMOCODMT is missing from the list.
    q << "   AND B.GRPCOD   = 'EPG'"
      << "   AND B.DTLCOD   = A.PRNGRP";
    q.orderBy(orderSelector,
              {{"NME", "A.EXMNMK, A.EXMCOD, A.PRNGRP, A.PRNSEQ"},
               {"COD", "A.EXMCOD, A.PRNGRP, A.PRNSEQ"},
               {"EMG", "A.EMGTYP DESC, A.PRNGRP, A.PRNSEQ, A.EXMCOD"}},
              "A.PRNGRP, A.PRNSEQ, A.EXMNMK, A.EXMCOD");
    return readList(q);
}

int RQVSITEMT::ListWithRuleCount(const QString& year, const QString& workplace, const QString& code,
                                 const QString& printGroup, const QString& textItems)
{
    Query q(Handling::None);
    // The count is a subquery per item, so an item without rules is still listed, with JUGCNT 0.
    // It covers the given workplace and the item's own year.
    q << "SELECT A.EXMCOD, A.EXMNMK, A.EXMNME,"
      << "       (SELECT COUNT(Z.JUGCOD) FROM IMJUDGAT Z"
      << "         WHERE Z.EXAMYY   = A.EXAMYY"
      << "           AND Z.CUSTCD   = :CUSTCD"
      << "           AND Z.EXMKND   > ' '"
      << "           AND Z.EXMSEQ   > ' '"
      << "           AND Z.EXMCOD   = A.EXMCOD"
      << "           AND Z.JUGTYP   > ' ') AS JUGCNT"
      << "  FROM QVSITEMT A"
      << " WHERE A.EXAMYY   = :EXAMYY"
      << "   AND A.EXMCOD   > ' '";
    q.bind("CUSTCD", workplace).bind("EXAMYY", year);
    q.opt(code, "   AND A.EXMCOD   = :EXMCOD");
    q.opt(printGroup, "   AND A.PRNGRP   = :PRNGRP");
    // Any non-empty textItems, even "N", asks for the T rows. As <> is not true for NULL, a row
    // with NULL in RSLTYP is in neither list.
    q << (textItems.isEmpty() ? "   AND A.RSLTYP   <> 'T'" : "   AND A.RSLTYP   = 'T'");
    q << "   AND A.FLMTYP   = 'Y'";
    q.orderBy("A.PRNGRP, A.PRNSEQ, A.EXMNMK, A.EXMCOD");
    return readList(q);
}

int RQVSITEMT::ListByYear(const QString& year, const QString& place)
{
    Query q(Handling::DN, place);
    q << QVSITEMT.selectExcept({"NATAMT", "RLTCOD", "INSCD2"}) << "  FROM QVSITEMT"
      << " WHERE EXAMYY   = :EXAMYY"
      << "   AND EXMCOD   > ' '";
    q.bind("EXAMYY", year);
    return readList(q);
}

int QVSITEMTStatements::insertColumns(Handling h, std::vector<db::Col> cols, const QString& place)
{
    Query q(h, place);
    q.insert(QVSITEMT, withWholeAmounts(std::move(cols)), Audit::Entry);
    return write(q);
}

// The row supplies the key and cols the values; other fields of the row are not written. Callers
// can therefore pass a row holding just EXAMYY and EXMCOD without blanking the rest.
int QVSITEMTStatements::updateColumns(Handling h, const Row& row, std::vector<db::Col> cols, Audit audit,
                                      const QString& place)
{
    Query q(h, place);
    q.update(QVSITEMT, withWholeAmounts(std::move(cols)), audit);
    q.where(db::keyOf(QVSITEMT, row));
    return write(q);
}

int RQVSITEMT::Insert(const Row& row, const QString& place)
{
    return insertColumns(Handling::DN, db::valuesExcept(row, {"RLTCOD", "INSCD2"}), place);
}

// RLTCOD and INSCD2 stay out since SelectByKey does not read them: writing them from such a row
// would blank the stored values. The other columns outside the key are all written, so the row
// must be filled; one from ListByYear has no NATAMT.
int RQVSITEMT::Update(const Row& row)
{
    return updateColumns(Handling::None, row, db::valuesExcept(row, {"EXAMYY", "EXMCOD", "RLTCOD", "INSCD2"}),
                         Audit::Edit);
}

int RQVSITEMT::UpdatePrintSequence(const QString& year, const QString& code, const QString& printSequence)
{
    return updateColumns(Handling::None, {.EXAMYY = year, .EXMCOD = code}, {{"PRNSEQ", printSequence}}, Audit::None);
}

int RQVSITEMT::UpdateAmounts(const QString& year, const QString& code, const QString& examAmount,
                             const QString& corporationAmount)
{
    return updateColumns(Handling::None, {.EXAMYY = year, .EXMCOD = code},
                         {{"EXMAMT", examAmount}, {"INSAMT", corporationAmount}}, Audit::None);
}

int RQVSITEMT::UpdateConversionColumns(const Row& row)
{
    return updateColumns(Handling::None, row,
                         db::values(row, {"INSCOD", "MALELP", "MALEHP", "FELELP", "FELEHP", "RSTUNT", "RSLTYP"}),
                         Audit::None);
}

int RQVSITEMT::Delete(const QString& year, const QString& code, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(QVSITEMT);
    q.where({{"EXAMYY", year}, {"EXMCOD", code}});
    return write(q);
}

int RQVSITEMT::AppendToPrintGroup(const QString& year, const QString& code)
{
    // Taken before the maximum is read and held until the new number is written; reading first
    // would let two callers see the same maximum.
    db::SerialScope lock(QStringLiteral("QVSITEMT"));
    Query m(Handling::None);
    // B is the item itself and supplies the group, A the others in it. Leaving the item out keeps
    // its own old number from raising the maximum.
    m << "SELECT MAX(" + m.d().castInteger("A.PRNSEQ") + ") AS PRNSEQ"
      << "  FROM QVSITEMT A, QVSITEMT B"
      << " WHERE B.EXAMYY   = :EXAMYY"
      << "   AND B.EXMCOD   = :EXMCOD"
      << "   AND A.EXAMYY   = B.EXAMYY"
      << "   AND A.EXMCOD   > ' '"
      << "   AND A.EXMCOD   <> B.EXMCOD"
      << "   AND A.PRNGRP   = B.PRNGRP";
    m.bind("EXAMYY", year).bind("EXMCOD", code);
    m.open();
    // With others at 001 and 007 the item gets 008. Zero padding makes text order match number
    // order for the lists sorting by PRNSEQ: unpadded, "10" would come before "9". This holds up
    // to 999, the three characters of PRNSEQ.
    const QString seq = QStringLiteral("%1").arg(
        master::nextAfter(m.result().rows > 0 ? m.result().at(0, 0) : QString()), 3, 10, QLatin1Char('0'));
    UpdatePrintSequence(year, code, seq);
    lock.commit();
    PRNSEQ.setText(seq);
    return 0;
}

// EXAMYY is not read back, so a caller copying the row must set it before Insert or Update, which
// take the key from the row. RLTCOD and INSCD2 are read because those two write them.
int RQVSITEOT::SelectByKey(const QString& year, const QString& code, const QString& place)
{
    return selectItem(Handling::DODN, QVSITEMT.columnsExcept({"EXAMYY"}), year, code, place);
}

int RQVSITEOT::Insert(const Row& row, const QString& place)
{
    return insertColumns(Handling::DODN, db::values(row), place);
}

int RQVSITEOT::Update(const Row& row, const QString& place)
{
    return updateColumns(Handling::DODN, row, db::valuesExcept(row, {"EXAMYY", "EXMCOD"}), Audit::Edit, place);
}
