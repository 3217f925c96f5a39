/*
 * Stores and reads one judgement row per visit day, keeping its five long texts apart from the
 * other columns. Insert and the ordinary reads leave the texts out, so a new row gets them from a
 * later UpdateTexts on the same key. ListTextsOfDays and ReadTextIMJUDG7T fetch one text at a
 * time, chosen by a selector that maps to a column name. Reads by the class fill its own fields,
 * while Insert and both updates take a separate Row.
 */
#include "records/clinical/RIMJUDG7T.h"
#include "records/clinical/ExamDayStatements.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMJUDG7T, IMJUDG7T_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT",
                 {{.name = "IMJUDG7T_ORD", .columns = "ORDDAT"}});

namespace {

// A text column added to the table but not here would be read and inserted with the short columns
// and missed by UpdateTexts.
const std::initializer_list<const char*> kLongTexts = {"JUGTXT", "JUGTX2", "JUGTX3", "JUGTX4", "JUGTX5"};

QString judgementColumns(const QString& prefix = {})
{
    return IMJUDG7T.columnsExcept(kLongTexts, prefix);
}

}  // namespace

int RIMJUDG7T::SelectByKey(const VisitDay& day, const QString& place)
{
    Query q(Handling::DN, place);
    q << "SELECT " + judgementColumns() << "  FROM IMJUDG7T";
    q.where(day.cols());
    return readOne(q);
}

int RIMJUDG7T::ListOpen(const VisitDay& day, const QString& openOnly, const QString& sortKey)
{
    Query q(Handling::None);
    q << "SELECT " + judgementColumns("A.") << "  FROM IMJUDG7T A";
    q.where(day.cols());
    // Any non-empty value switches the filter on, so "N" narrows as much as "Y".
    if (!openOnly.isEmpty())
        q << "   AND " + q.d().isEmpty("A.JUGTYP");
    q.orderBy(sortKey, {{"KND", "A.EXMKND, A.ORDDAT DESC, A.EXMSEQ"}}, "A.ORDDAT DESC, A.EXMKND, A.EXMSEQ");
    return readList(q);
}

int RIMJUDG7T::ListJudgementDates(const QString& orddat, const QString& orddt2)
{
    Query q(Handling::None);
    q << "SELECT PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, JUGDAT"
      << "  FROM IMJUDG7T"
      << " WHERE ORDDAT  >= :ORDDAT"
      << "   AND ORDDAT  <= :ORDDT2";
    // Both ends are bound as given: an empty one becomes NULL and matches no row instead of
    // leaving the range open.
    q.bind("ORDDAT", orddat);
    q.bind("ORDDT2", orddt2);
    return readList(q);
}

int RIMJUDG7T::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMJUDG7T, db::valuesExcept(row, kLongTexts), Audit::Entry);
    return write(q);
}

int RIMJUDG7T::Update(const Row& row)
{
    Query q(Handling::None);
    q.update(IMJUDG7T,
             db::values(row, {"DOCTOR", "JUGDAT", "JUDG01", "JUDG02", "JUDG11", "JUDG12", "JUGTYP", "MANCOD", "DISCOD",
                              "DISCD2", "DISCD3", "JUGNME"}),
             Audit::Edit);
    q.where(db::keyOf(IMJUDG7T, row));
    return write(q);
}

int RIMJUDG7T::Delete(const VisitDay& day, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMJUDG7T);
    q.where(day.visit().cols());
    q.opt(day.ORDDAT, "   AND ORDDAT   = :ORDDAT");
    return write(q);
}

int RIMJUDG7T::UpdateTexts(const Row& row)
{
    Query q(Handling::None);
    // All five texts are overwritten, so a row with only JUGTX2 filled empties the other four.
    q.update(IMJUDG7T, db::values(row, kLongTexts), Audit::None);
    q.where(db::keyOf(IMJUDG7T, row));
    return write(q);
}

int RIMJUDG7T::ListTextsOfDays(const QList<VisitDay>& days, const QString& selector)
{
    const char* column = examday::selectedColumn(selector, {"JUGTXT", "JUGTX2", "JUGTX3", "JUGTX4", "JUGTX5"});
    if (!column)
        return 0;
    Query q(Handling::None);
    QList<QStringList> rows;
    // The values must follow the order of the column names passed to openKeyRows, with ORDDAT last
    // in both.
    for (const VisitDay& d : days)
        rows.append(visitKeyRow(d) << d.ORDDAT);
    openKeyRows(q, QStringLiteral("V"), visitKeyColumns() << QStringLiteral("ORDDAT"), rows);
    // A day without a judgement row gives no result row, so results are matched to days by KEYNUM,
    // not by position.
    q << QStringLiteral("SELECT V.KEYNUM AS KEYNUM, A.%1").arg(QLatin1String(column))
      << "  FROM V CROSS JOIN IMJUDG7T A"
      << " WHERE " + visitJoin("A", "V", VisitJoin::Day);
    return readList(q);
}

QString ReadTextIMJUDG7T(const VisitDay& day, const QString& selector, const QString& place)
{
    const char* column = examday::selectedColumn(selector, {"JUGTXT", "JUGTX2", "JUGTX3", "JUGTX4", "JUGTX5"});
    return examday::readTextWhereGiven("IMJUDG7T", column, day.cols(), place, Handling::DN);
}
