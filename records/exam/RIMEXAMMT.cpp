/*
 * Builds and runs the statements on the item rows of a visit, and supplies the key conditions and
 * column lists that other exam statements, such as the judgement look-ups, reuse. Rows are
 * addressed in two ways: by order number, which completes the table's key, or by item code, which
 * may reach several rows. Most column writers pass one of these keys to setOnRows and return the
 * number of rows changed. Order numbers run per examinee and date, and InsertWithNextOrderNumber
 * draws them under a lock. The batch writers gather many rows into few statements.
 */
#include "records/exam/RIMEXAMMT.h"
#include <QHash>
#include "platform/db/Captions.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "records/exam/ExamStatements.h"

using db::Audit;
using db::Col;
using db::Handling;
using db::Query;

// Besides the key: the examinee's rows of a date (order numbers, the examinee's
// lists and histories), the rows of one item on a date (daily counts), the rows
// of an item over a period with their results, which a limit is tested on before
// the row is read (the notice classes), and, in SQLite files,
// the items each visit of a date had in use (date, visit key, use flag, code,
// year), from which the period counts per item read no table row, and each visit's
// specimen numbers of a date in visit order, from which the status list takes a
// period's distinct numbers, and each visit's result types and results of a date
// in visit order, from which the managed targets find a period's abnormal results
// without a table row; on the servers, whose files have no such indexes,
// the items of an examinee's date with the visit key, use flag and year (whether
// a visit has the companion item, and the cancer claim sums' item rows, read from
// the index alone).
QVS_DEFINE_TABLE(IMEXAMMT, IMEXAMMT_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDNUM",
                 {{.name = "IMEXAMMT_PAT", .columns = "PATNUM, ORDDAT, ORDNUM"},
                  {.name = "IMEXAMMT_DAY", .columns = "ORDDAT, EXMCOD"},
                  {.name = "IMEXAMMT_ITEM", .columns = "EXMCOD, ORDDAT, RESLT1"},
                  {.name = "IMEXAMMT_USE",
                   .columns = "ORDDAT, PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, USETYP, EXMCOD, EXAMYY",
                   .kind = db::IndexDef::Embedded},
                  {.name = "IMEXAMMT_CODE",
                   .columns = "PATNUM, ORDDAT, EXMCOD, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, USETYP, EXAMYY",
                   .kind = db::IndexDef::Server},
                  {.name = "IMEXAMMT_SPC",
                   .columns = "ORDDAT, PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, SPCNO1",
                   .kind = db::IndexDef::Embedded},
                  {.name = "IMEXAMMT_RES",
                   .columns = "ORDDAT, PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, RSLTYP, RESLT1",
                   .kind = db::IndexDef::Embedded}});

// What the screens call the columns a clerk types into.
const db::Captions IMEXAMMTCaptions("IMEXAMMT", {{"RESLT1", "검사결과"}, {"MESSAG", "미실시사유"}});

namespace exam {

// Writes the WHERE itself, so it must follow the FROM list directly and come before other
// conditions. With alias "D" the first line reads " WHERE D.PATNUM   = :PATNUM"; the parameter
// stays free of the alias, so one statement can call this for several tables and share the bound
// values. PATNUM is compared in both modes, even when it is empty.
void keyConditions(Query& q, const QString& alias, const VisitDay& k, Parts parts)
{
    const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    q << QStringLiteral(" WHERE %1PATNUM   = :PATNUM").arg(a);
    q.bind("PATNUM", k.PATNUM);
    divisionConditions(q, alias, k, parts);
    const QString line = QStringLiteral("   AND %1ORDDAT   = :ORDDAT").arg(a);
    // Optional drops the condition for an empty ORDDAT, so rows of every date match; Required
    // keeps it and compares with the empty value.
    if (parts == Parts::Optional) {
        q.opt(k.ORDDAT, line);
    } else {
        q << line;
        q.bind("ORDDAT", k.ORDDAT);
    }
}

// Writes AND lines only, so the caller must have opened the WHERE already, as keyConditions does.
// The same Parts rule holds for each of the columns: Optional skips the empty ones, Required
// compares them all.
void divisionConditions(Query& q, const QString& alias, const VisitKey& k, Parts parts)
{
    const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    const std::pair<const char*, const QString*> cols[] = {{"EXMDAT", &k.EXMDAT},
                                                           {"EXMSBK", &k.EXMSBK},
                                                           {"EXMTYP", &k.EXMTYP},
                                                           {"EXMKND", &k.EXMKND},
                                                           {"EXMSEQ", &k.EXMSEQ}};
    for (const auto& [name, value] : cols) {
        // Both %2 marks take the column name, so column and parameter match by construction: "D"
        // and "EXMSEQ" give "   AND D.EXMSEQ   = :EXMSEQ".
        const QString line = QStringLiteral("   AND %1%2   = :%2").arg(a, QLatin1String(name));
        if (parts == Parts::Optional) {
            q.opt(*value, line);
        } else {
            q << line;
            q.bind(QLatin1String(name), *value);
        }
    }
}

// Names one row at most, since these columns are the whole key of IMEXAMMT. The order number is
// trimmed and turned into a whole number, so " 12 " finds the row numbered 12.
std::vector<Col> orderCols(const VisitDay& k, const QString& ordnum)
{
    std::vector<Col> cols = k.cols();
    cols.emplace_back("ORDNUM", db::Value::whole(ordnum.trimmed(), QStringLiteral("ORDNUM")));
    return cols;
}

// This is not the table's key: the same item may stand under several order numbers of a day, and a
// writer using these columns changes all of those rows.
std::vector<Col> itemCols(const VisitDay& k, const QString& exmcod)
{
    std::vector<Col> cols = k.cols();
    cols.emplace_back("EXMCOD", exmcod);
    return cols;
}

// The columns named here are not fetched by SelectByOrder and SelectByItem, so a caller must not
// expect them from those reads. The long texts RESLT2 and RESLT3 have their own way out through
// readResultText.
QString rowColumns(const QString& prefix)
{
    return IMEXAMMT.columnsExcept(
        {"RESLT2", "RESLT3", "READTP", "JUGTYP", "JUGTP2", "USETYP", "MESSAG", "EXAMYY", "REMARK"}, prefix);
}

QString inList(const QString& column, const QStringList& codes)
{
    QStringList quoted;
    for (const QString& c : codes)
        quoted << QLatin1Char('\'') + c + QLatin1Char('\'');
    return QStringLiteral("%1 IN (%2)").arg(column, quoted.join(QStringLiteral(", ")));
}

}  // namespace exam

using exam::Parts;

namespace {

// Columns a writer sets, on the rows its key names; the rows changed.
int setOnRows(const std::vector<Col>& key, const std::vector<Col>& cols, Audit audit)
{
    // Returns the count from exec, not a status. UpdateSpecimensByOrder depends on it: a count
    // above zero is how it knows that an order number was really written.
    Query q(Handling::None);
    q.update(IMEXAMMT, cols, audit);
    q.where(key);
    return int(q.exec());
}

}  // namespace

// ---- Rows ----

int RIMEXAMMT::SelectByOrder(const VisitDay& day, const QString& ordnum)
{
    Query q(Handling::None);
    q << "SELECT " + exam::rowColumns() << "  FROM IMEXAMMT";
    q.where(exam::orderCols(day, ordnum));
    // A row whose flag UpdateUseFlag has turned to another value is not found here, although its
    // order number exists. SelectByItem leaves that choice to its caller: an empty usetyp there
    // takes rows of any flag.
    q << "   AND USETYP   = 'Y'";
    return readOne(q);
}

int RIMEXAMMT::SelectByItem(const VisitDay& day, const QString& exmcod, const QString& usetyp)
{
    Query q(Handling::None);
    q << "SELECT " + exam::rowColumns() << "  FROM IMEXAMMT";
    q.where(exam::itemCols(day, exmcod));
    q.opt(usetyp, "   AND USETYP   = :USETYP");
    return readOne(q);
}

// Uses only PATNUM and ORDDAT of the day, because the numbers run across all visits of an examinee
// on a date. If one visit holds 1 to 5 and another 6 to 8, the answer is 8 for both.
int RIMEXAMMT::MaxOrderNumber(const VisitDay& day)
{
    Query q(Handling::None);
    q << "SELECT MAX(ORDNUM) AS ORDNUM"
      << "  FROM IMEXAMMT"
      << " WHERE PATNUM   = :PATNUM"
      << "   AND ORDDAT   = :ORDDAT";
    q.bind("PATNUM", day.PATNUM).bind("ORDDAT", day.ORDDAT);
    // MAX over no rows still yields one row, holding NULL, so the result is read as an aggregate
    // and not as a row that may be absent.
    return readAggregate(q, db::AggregateForm::Plain);
}

// The columns an item row is inserted with: its second judgement flag starts as the first one.
static std::vector<Col> insertedColumns(const RIMEXAMMT::Row& row, std::initializer_list<const char*> leftOut)
{
    // leftOut must contain "JUGTP2", as it does in each call here; otherwise the column would be
    // named twice. Whatever the row holds in JUGTP2 is ignored in favour of its JUGTYP.
    std::vector<Col> cols = db::valuesExcept(row, leftOut);
    cols.emplace_back("JUGTP2", row.JUGTYP);
    return cols;
}

int RIMEXAMMT::insertRow(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMEXAMMT, insertedColumns(row, {"RESLT2", "RESLT3", "READTP", "JUGTP2", "MESSAG", "REMARK"}),
             Audit::Entry);
    return write(q);
}

int RIMEXAMMT::Insert(const Row& row, const QString& place)
{
    exam::requireOrderRowKey("RIMEXAMMT.Insert", row, true);
    return insertRow(row, place);
}

int RIMEXAMMT::InsertRows(const std::vector<Row>& rows, const QString& place)
{
    // Checks the keys of all rows before the first statement runs, so a bad key in the last row
    // stops the call while nothing has been written yet.
    for (const Row& row : rows)
        exam::requireOrderRowKey("RIMEXAMMT.InsertRows", row, true);
    // Splits the rows to bound the size of one statement: 450 rows go out as 200, 200 and 50. An
    // empty list skips the loop and returns 0.
    constexpr size_t kRowsPerStatement = 200;
    for (size_t from = 0; from < rows.size(); from += kRowsPerStatement) {
        std::vector<std::vector<Col>> cols;
        for (size_t i = from; i < rows.size() && i < from + kRowsPerStatement; ++i) {
            // RESLT2 is not left out here, unlike in insertRow, so a text already in the row is
            // stored with it.
            cols.push_back(insertedColumns(rows[i], {"RESLT3", "READTP", "JUGTP2", "MESSAG", "REMARK"}));
        }
        Query q(Handling::DN, place);
        q.insertRows(IMEXAMMT, cols, Audit::Entry);
        write(q);
    }
    return 0;
}

int RIMEXAMMT::InsertWithNextOrderNumber(const Row& row, const QString& place)
{
    // The last argument is false where Insert passes true, since the row has no order number yet.
    // A number the row may hold is left out of the insert below and replaced by the one drawn.
    exam::requireOrderRowKey("RIMEXAMMT.InsertWithNextOrderNumber", row, false);
    qint64 issued = 0;
    {
        // The number runs per examinee and date; the insert draws it.
        db::SerialScope lock(QStringLiteral("IMEXAMMT"), Handling::DN, place);
        issued = db::insertWithNextNumber(
            Handling::DN, place, IMEXAMMT,
            insertedColumns(row, {"ORDNUM", "RESLT2", "RESLT3", "READTP", "JUGTP2", "MESSAG", "REMARK"}), "ORDNUM",
            {{"PATNUM", row.PATNUM}, {"ORDDAT", row.ORDDAT}}, {}, Audit::Entry);
        // The commit must come before the scope closes, so that the number and the row holding it
        // are settled together while the lock still keeps other callers from drawing the same one.
        lock.commit();
    }
    // Set only after the commit: when the insert fails, this object's ORDNUM keeps its former
    // value. The new number reaches the caller through this field, while the return value is 0.
    ORDNUM.setText(QString::number(issued));
    return 0;
}

int RIMEXAMMT::Delete(const VisitDay& day, const QString& ordnum, const QString& exmcod, const QString& addtyp,
                      const QString& place)
{
    // Without its date the delete would take the visit's rows of every date.
    db::requireKeyParts("RIMEXAMMT.Delete", {{"ORDDAT", day.ORDDAT}});
    Query q(Handling::DN, place);
    q.deleteFrom(IMEXAMMT);
    q.where(day.cols());
    // Each value given narrows the delete, and those given must all match. With none of the three
    // given, all item rows of the visit's date go.
    q.optNum(ordnum, "   AND ORDNUM   = :ORDNUM");
    q.opt(exmcod, "   AND EXMCOD   = :EXMCOD");
    q.opt(addtyp, "   AND ADDTYP   = :ADDTYP");
    return write(q);
}

int RIMEXAMMT::DeleteFixedItemsOfKind(const VisitDay& day, const QString& selector)
{
    // The selector only chooses the codes: "07" takes C4802, C4812 and OY104, "09" takes C4801,
    // C4811 and OY104. It is not compared with day.EXMKND, so the caller has to pass a day of the
    // kind it means. Any other selector throws before a statement is built, so the list below is
    // never empty.
    QStringList items;
    if (selector == QLatin1String("07"))
        items = {"C4802", "C4812", "OY104"};
    else if (selector == QLatin1String("09"))
        items = {"C4801", "C4811", "OY104"};
    else
        throw db::DbError(QStringLiteral("RIMEXAMMT.DeleteFixedItemsOfKind: the kind selector is \"07\" or \"09\", "
                                         "not \"%1\"; nothing was deleted")
                              .arg(selector));
    Query q(Handling::None);
    q.deleteFrom(IMEXAMMT);
    q.where(day.cols());
    q << "   AND " + exam::inList("EXMCOD", items);
    return write(q);
}

// ---- Column writers ----

int RIMEXAMMT::UpdateResultByOrder(const VisitDay& day, const QString& ordnum, const QString& reslt1)
{
    return setOnRows(exam::orderCols(day, ordnum), {{"RESLT1", reslt1}}, Audit::Edit);
}

// Writes the same column on the same rows as UpdateTextResultByItem; the difference is the audit
// mode. This one leaves the edit stamps alone, the other sets them.
int RIMEXAMMT::UpdateTextByItem(const VisitDay& day, const QString& exmcod, const QString& reslt2)
{
    return setOnRows(exam::itemCols(day, exmcod), {{"RESLT2", reslt2}}, Audit::None);
}

int RIMEXAMMT::UpdateTextByItemPrefix(const VisitDay& day, const QString& prefix, const QString& reslt2)
{
    // An empty prefix would match every item of the day and overwrite all their texts. With "C48"
    // the update reaches C4801 and C4812 but not OY104.
    if (prefix.isEmpty())
        throw db::DbError(QStringLiteral("RIMEXAMMT.UpdateTextByItemPrefix: no item prefix; nothing was written"));
    Query q(Handling::None);
    q.update(IMEXAMMT, {{"RESLT2", reslt2}}, Audit::None);
    q.where(day.cols());
    q << "   AND EXMCOD   LIKE :EXMCOD";
    q.bindPrefix("EXMCOD", prefix);
    q.exec();
    return 0;
}

int RIMEXAMMT::UpdateTextResultByItem(const VisitDay& day, const QString& exmcod, const QString& reslt2)
{
    return setOnRows(exam::itemCols(day, exmcod), {{"RESLT2", reslt2}}, Audit::Edit);
}

int RIMEXAMMT::UpdateResultByItem(const VisitDay& day, const QString& exmcod, const QString& reslt1)
{
    return setOnRows(exam::itemCols(day, exmcod), {{"RESLT1", reslt1}}, Audit::Edit);
}

int RIMEXAMMT::UpdateResultsByItem(const std::vector<ItemWrite>& results, const QString& protyp,
                                   const QString& rltdat)
{
    // An item given twice ends as the two written in turn would leave it: the
    // later value, done if either marks it. The plain rows run before the
    // progress rows, and one statement must not name a row twice.
    std::vector<ItemWrite> merged;
    // Maps a day and item to its position in merged. A position stays valid when push_back moves
    // the vector's storage, which a pointer or reference would not. For example, item X with value
    // 5 and progress set, then X with value 7 and no progress, leaves one entry: 7 with progress
    // set.
    QHash<std::pair<VisitDay, QString>, size_t> at;
    for (const ItemWrite& w : results) {
        const std::pair<VisitDay, QString> key(w.day, w.EXMCOD);
        if (const auto seen = at.constFind(key); seen != at.cend()) {
            ItemWrite& m = merged[*seen];
            m.value = w.value;
            m.progress = m.progress || w.progress;
        } else {
            at.insert(key, merged.size());
            merged.push_back(w);
        }
    }
    // The two lists have different column sets: a progress row also sets PROTYP and RLTDAT, a
    // plain one only RESLT1. Keeping them apart gives each batch rows of one shape.
    std::vector<std::vector<Col>> plain, progress;
    size_t keys = 0;
    for (const ItemWrite& w : merged) {
        std::vector<Col> row = exam::itemCols(w.day, w.EXMCOD);
        // Tells updateRowsInParts how many leading columns are the key, so the key columns must
        // come first in a row and the values to set after them.
        keys = row.size();
        if (w.progress)
            row.insert(row.end(), {{"PROTYP", protyp}, {"RESLT1", w.value}, {"RLTDAT", rltdat}});
        else
            row.emplace_back("RESLT1", w.value);
        (w.progress ? progress : plain).push_back(std::move(row));
    }
    // After the merge no day and item pair stands in both lists, so the two updates do not depend
    // on each other's order and no pair is written by both.
    return int(db::updateRowsInParts(Handling::None, {}, IMEXAMMT, keys, plain, Audit::Edit) +
               db::updateRowsInParts(Handling::None, {}, IMEXAMMT, keys, progress, Audit::Edit));
}

int RIMEXAMMT::UpdateTextResultsByItem(const std::vector<ItemWrite>& texts)
{
    std::vector<std::vector<Col>> rows;
    size_t keys = 0;
    // Unlike UpdateResultsByItem, this loop does not merge repeats, so the caller should name each
    // day and item once. The progress mark of an entry is not read.
    for (const ItemWrite& w : texts) {
        rows.push_back(exam::itemCols(w.day, w.EXMCOD));
        keys = rows.back().size();
        rows.back().emplace_back("RESLT2", w.value);
    }
    return int(db::updateRowsInParts(Handling::None, {}, IMEXAMMT, keys, rows, Audit::Edit));
}

int RIMEXAMMT::UpdateSpecimenByOrder(const VisitDay& day, const QString& ordnum, const QString& protyp,
                                     const QString& spcno1, const QString& spcdat)
{
    return setOnRows(exam::orderCols(day, ordnum), {{"PROTYP", protyp}, {"SPCNO1", spcno1}, {"SPCDAT", spcdat}},
                     Audit::Edit);
}

QStringList RIMEXAMMT::UpdateSpecimensByOrder(const VisitDay& day, const std::vector<std::pair<QString, QString>>& rows,
                                              const QString& protyp, const QString& spcdat)
{
    QStringList changed;
    // With no rows there would be nothing to put between the brackets of the IN list, so the call
    // ends before building a statement.
    if (rows.empty())
        return changed;
    Query q(Handling::None);
    const QString returning = q.d().returning(QStringLiteral("ORDNUM"));
    // Without a RETURNING clause the engine cannot say which rows one joint update changed, so
    // each row gets its own update and its count decides. A single row takes the same path, as a
    // joint statement would gain nothing.
    if (returning.isEmpty() || rows.size() == 1) {
        for (const auto& [ordnum, spcno1] : rows)
            if (UpdateSpecimenByOrder(day, ordnum, protyp, spcno1, spcdat) > 0)
                changed << QString::number(db::Value::whole(ordnum.trimmed(), QStringLiteral("ORDNUM")).number, 'f', 0);
        return changed;
    }
    // One statement: each row's number chosen by its order number.
    std::vector<db::Value> numbers;
    QString cases, list;
    for (size_t i = 0; i < rows.size(); ++i) {
        numbers.push_back(db::Value::whole(rows[i].first.trimmed(), QStringLiteral("ORDNUM")));
        // The same :ORDNUM parameter serves the CASE and the IN list. Rows 3 and 5 give "CASE
        // ORDNUM WHEN :ORDNUM0 THEN :SPCNO0 WHEN :ORDNUM1 THEN :SPCNO1 END" and the list
        // ":ORDNUM0, :ORDNUM1".
        cases += QStringLiteral(" WHEN :ORDNUM%1 THEN :SPCNO%1").arg(i);
        list += (i ? QStringLiteral(", :ORDNUM%1") : QStringLiteral(":ORDNUM%1")).arg(i);
    }
    // The statement is written by hand, so the edit stamp columns have to be listed here;
    // bindAudit further down supplies their values.
    q << "UPDATE IMEXAMMT"
      << "   SET PROTYP = :PROTYP, SPCNO1 = CASE ORDNUM" + cases + " END, SPCDAT = :SPCDAT,"
      << "       EDTDAT = :EDTDAT, EDITID = :EDITID, EDITIP = :EDITIP";
    q.where(day.cols());
    // The CASE has no ELSE and yields NULL for an order number it does not list. This condition
    // keeps the day's other rows out of the update, which would otherwise lose their specimen
    // numbers.
    q << "   AND ORDNUM IN (" + list + ")";
    q << returning;
    for (size_t i = 0; i < rows.size(); ++i) {
        q.bindValue(QStringLiteral("ORDNUM%1").arg(i), numbers[i]);
        q.bind(QStringLiteral("SPCNO%1").arg(i), rows[i].second);
    }
    q.bind("PROTYP", protyp).bind("SPCDAT", spcdat).bindAudit(Audit::Edit);
    // Opened like a query because the update returns rows. The numbers come back in the engine's
    // order, not that of the input, and one without a matching row is missing from the list.
    const int n = q.open();
    for (int r = 0; r < n; ++r)
        changed << QString::number(q.result().at(0, r).toDouble(), 'f', 0);
    return changed;
}

int RIMEXAMMT::UpdateSpecimenByItem(const VisitDay& day, const QString& exmcod, const QString& protyp,
                                    const QString& spcno1, const QString& spcdat)
{
    return setOnRows(exam::itemCols(day, exmcod), {{"PROTYP", protyp}, {"SPCNO1", spcno1}, {"SPCDAT", spcdat}},
                     Audit::None);
}

int RIMEXAMMT::UpdateInsuranceCode(const VisitDay& day, const QString& exmcod, const QString& inscod, const QString&)
{
    // The code is stored in the column SPCOD2, on each row of the item that day.
    return setOnRows(exam::itemCols(day, exmcod), {{"SPCOD2", inscod}}, Audit::None);
}

int RIMEXAMMT::UpdateAddAndKindType(const VisitDay& day, const QString& exmcod, const QString& addtyp,
                                    const QString& kndtyp)
{
    return setOnRows(exam::itemCols(day, exmcod), {{"ADDTYP", addtyp}, {"KNDTYP", kndtyp}}, Audit::None);
}

int RIMEXAMMT::UpdateReading(const VisitDay& day, const QString& exmcod, const QString& readat, const QString& readot,
                             const QString& remark)
{
    std::vector<Col> cols = {{"READOT", readot}};
    // An empty readat leaves the stored READAT as it is, while an empty readot or remark is
    // written and replaces what was there.
    if (!readat.isEmpty())
        cols.emplace_back("READAT", readat);
    cols.emplace_back("REMARK", remark);
    return setOnRows(exam::itemCols(day, exmcod), cols, Audit::None);
}

int RIMEXAMMT::UpdatePackageCode(const VisitDay& day, const QString& pkgcod)
{
    // The key has neither order number nor item, so all item rows of the visit's date take the
    // code.
    return setOnRows(day.cols(), {{"PKGCOD", pkgcod}}, Audit::None);
}

int RIMEXAMMT::UpdateReadType(const VisitDay& day, const QString& exmcod, const QString& readtp, const QString&)
{
    return setOnRows(exam::itemCols(day, exmcod), {{"READTP", readtp}}, Audit::None);
}

int RIMEXAMMT::UpdatePackageAndKindType(const VisitDay& day, const QString& exmcod, const QString& pkgcod,
                                        const QString& kndtyp)
{
    return setOnRows(exam::itemCols(day, exmcod), {{"PKGCOD", pkgcod}, {"KNDTYP", kndtyp}}, Audit::None);
}

int RIMEXAMMT::UpdateUseFlag(const VisitDay& day, const QString& ordnum, const QString& exmcod, const QString& usetyp)
{
    // Without either the flag of every row of the date would turn.
    if (ordnum.isEmpty() && exmcod.isEmpty())
        throw db::DbError(
            QStringLiteral("RIMEXAMMT.UpdateUseFlag: ORDNUM or EXMCOD must be given; nothing was changed"));
    Query q(Handling::None);
    q.update(IMEXAMMT, {{"USETYP", usetyp}}, Audit::None);
    q.where(day.cols());
    // When both are given, both must match, so an order number that belongs to another item
    // changes nothing.
    q.optNum(ordnum, "   AND ORDNUM   = :ORDNUM");
    q.opt(exmcod, "   AND EXMCOD   = :EXMCOD");
    return write(q);
}

int RIMEXAMMT::UpdateCompany(const VisitKey& key, const QString& custcd)
{
    // ORDDAT is absent from this key on purpose of scope: the change reaches the visit's rows of
    // every examination date.
    return setOnRows({{"PATNUM", key.PATNUM},
                      {"EXMDAT", key.EXMDAT},
                      {"EXMSBK", key.EXMSBK},
                      {"EXMTYP", key.EXMTYP},
                      {"EXMKND", key.EXMKND},
                      {"EXMSEQ", key.EXMSEQ}},
                     {{"CUSTCD", custcd}}, Audit::None);
}

int RIMEXAMMT::UpdateExamDate(const VisitDay& day, const QString& current)
{
    // day.EXMDAT is the new value and current the one the rows hold now. Both are demanded because
    // EXMDAT is part of the key: one finds the rows, the other becomes their new key part.
    db::requireKeyParts("RIMEXAMMT.UpdateExamDate", {{"EXMDAT", day.EXMDAT}, {"current EXMDAT", current}});
    // VisitDay is filled by position, so current has to stay second, in the place of EXMDAT; the
    // other parts are taken over from day.
    return setOnRows(VisitDay{day.PATNUM, current, day.EXMSBK, day.EXMTYP, day.EXMKND, day.EXMSEQ, day.ORDDAT}.cols(),
                     {{"EXMDAT", day.EXMDAT}}, Audit::None);
}

int RIMEXAMMT::UpdateResultAndKindType(const VisitDay& day, const QString& ordnum, const QString& reslt1,
                                       const QString& kndtyp)
{
    return setOnRows(exam::orderCols(day, ordnum), {{"RESLT1", reslt1}, {"KNDTYP", kndtyp}}, Audit::Edit);
}

int RIMEXAMMT::UpdateTextAndKindType(const VisitDay& day, const QString& ordnum, const QString& reslt2,
                                     const QString& kndtyp)
{
    return setOnRows(exam::orderCols(day, ordnum), {{"RESLT2", reslt2}, {"KNDTYP", kndtyp}}, Audit::None);
}

int RIMEXAMMT::UpdateUseFlagAndMessage(const VisitDay& day, const QString& exmcod, const QString& usetyp,
                                       const QString& messag)
{
    return setOnRows(exam::itemCols(day, exmcod), {{"USETYP", usetyp}, {"MESSAG", messag}}, Audit::None);
}

static QString readResultText(Handling handling, const VisitDay& day, const QString& ordnum, const QString& exmcod,
                              const QString& selector, const QString& place)
{
    const char* column = selector == QLatin1String("TXT2")   ? "RESLT2"
                         : selector == QLatin1String("TXT3") ? "RESLT3"
                                                             : nullptr;
    // A selector other than "TXT2" or "TXT3" gives an empty text without asking the database. The
    // column name goes into the statement text, so it comes from these fixed names and never from
    // the selector itself.
    if (!column)
        return {};
    Query q(handling, place);
    q << QStringLiteral("SELECT %1 REMARK").arg(QLatin1String(column)) << "  FROM IMEXAMMT";
    // Empty parts of the day drop out of the condition, as do an empty ordnum and exmcod. The
    // first row is taken and no order is set, so the caller should give enough to name a single
    // row.
    exam::keyConditions(q, {}, day, Parts::Optional);
    q.optNum(ordnum, "   AND ORDNUM   = :ORDNUM");
    q.opt(exmcod, "   AND EXMCOD   = :EXMCOD");
    // No match gives an empty text, which the caller cannot tell from a row whose text is empty.
    if (q.open() <= 0)
        return {};
    return q.result().at(0, 0);
}

int RIMEXAMMT::ListTextsOfVisits(const std::vector<VisitDay>& days, const QStringList& codes)
{
    Query q(Handling::DODN);
    // Must come before the SELECT, which joins K as the list of the visit days asked for; one
    // statement then serves all of them.
    withVisitDays(q, days);
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.EXMCOD, A.RESLT2"
      << "  FROM K"
      << "  JOIN IMEXAMMT A ON " + sameDayAsK("A")
      << " WHERE " + exam::inList("A.EXMCOD", codes);
    q.orderBy("K.N, A.EXMCOD, A.ORDNUM");
    return readList(q);
}

QString ReadTextIMEXAMMT(const VisitDay& day, const QString& ordnum, const QString& exmcod, const QString& selector,
                         const QString& place)
{
    return readResultText(Handling::DODN, day, ordnum, exmcod, selector, place);
}

// Differs from ReadTextIMEXAMMT only in the handling passed on, DO in place of DODN; the selection
// of row and column is the same.
QString ReadTextIMEXAMMT2(const VisitDay& day, const QString& ordnum, const QString& exmcod, const QString& selector,
                          const QString& place)
{
    return readResultText(Handling::DO, day, ordnum, exmcod, selector, place);
}
