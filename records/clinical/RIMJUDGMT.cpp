/*
 * Writes finding lines, reads them by key or by visit, and supplies SQL pieces for finding-line
 * queries in namespace judgement. Writers that change one line build its eight-part key with
 * lineKey or db::keyOf and pass through setOnLine, which returns 0 whatever was matched; the other
 * writers go through write. dayConditions and periodVisitConditions open the WHERE clause of the
 * caller's query, so they must follow its FROM.
 */
#include "records/clinical/RIMJUDGMT.h"
#include "platform/db/Captions.h"
#include "records/clinical/RIMJUDGMT_Shared.h"

using db::Audit;
using db::Col;
using db::Handling;
using db::Query;
using judgement::Columns;

// The key serves every list: each names the examinee, or reaches the lines from
// their visits (the visit table's date index).
QVS_DEFINE_TABLE(IMJUDGMT, IMJUDGMT_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, JUGCOD",
                 {{.name = "IMJUDGMT_ORD", .columns = "ORDDAT, PATNUM"}});

// What the screens call the columns a clerk types into.
const db::Captions IMJUDGMTCaptions("IMJUDGMT", {{"JUGNME", "소견명"}, {"JUGTXT", "소견내용"}});

namespace judgement {

// Writes one equality per key column, the first opening the WHERE clause. That first one is bound
// even when empty, so with optional parts a missing PATNUM matches nothing instead of widening the
// read to every examinee. For alias "A" and a key of PATNUM, an empty EXMDAT and EXMSBK, optional
// parts test A.PATNUM and A.EXMSBK; fixed parts also bind EXMDAT, as NULL, and match no line.
void dayConditions(Query& q, const QString& alias, const std::vector<Col>& key, Parts parts)
{
    const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    bool first = true;
    for (const Col& c : key) {
        const QString line = QStringLiteral("%1 %2%3   = :%3").arg(first ? " WHERE" : "   AND", a, c.name);
        if (first || parts == Parts::Fixed) {
            q << line;
            q.bind(c.name, c.text);
        } else {
            q.opt(c.text, line);
        }
        first = false;
    }
}

QString columns(Columns c, const QString& prefix)
{
    // Of the table's 22 columns the choices give 18, 19, 21 and 22. A column added to the table
    // joins all four unless it is excluded here.
    switch (c) {
        case Columns::ToRemark:
            return IMJUDGMT.columnsExcept({"EXAMYY", "TAGCOD", "JUGCNT", "REMAK2"}, prefix);
        case Columns::ToExamYear:
            return IMJUDGMT.columnsExcept({"TAGCOD", "JUGCNT", "REMAK2"}, prefix);
        case Columns::ToCount:
            return IMJUDGMT.columnsExcept({"REMAK2"}, prefix);
        case Columns::WithRemark2:
            return IMJUDGMT.columnList(prefix);
    }
    return {};
}

QString severityKey(const QString& column)
{
    // As text "DX" sorts after "D2", where "D1" would sort before it, so a descending sort gives
    // D1, D2, C1, C2. The result is a sort key: it reads "DX" where the line holds "D1".
    return QStringLiteral("CASE %1 WHEN 'D1' THEN 'DX' WHEN 'C1' THEN 'CX' ELSE %1 END").arg(column);
}

QString lineOrder(const QString& alias)
{
    return QStringLiteral("%1.RELCOD, %1.EXMSEQ, %1.JUGNME, %1.JUGCOD").arg(alias);
}

void periodVisitConditions(db::Query& q, const PeriodFilter& f)
{
    // The caller's FROM must name the visits as V and the lines as A. Without the closing join
    // every visit in the period would pair with every line.
    q << " WHERE V.ORDDAT   >= :ORDDAT"
      << "   AND V.ORDDAT   <= :ORDDT2"
      << "   AND V.STATUS   IN ('B', 'D')";
    q.bind("ORDDAT", f.ORDDAT).bind("ORDDT2", f.ORDDT2);
    q.opt(f.EXMSBK, "   AND V.EXMSBK   = :EXMSBK");
    q.opt(f.EXMTYP, "   AND V.EXMTYP   = :EXMTYP");
    q.opt(f.EXMKND, "   AND V.EXMKND   = :EXMKND");
    q.opt(f.EXMSEQ, "   AND V.EXMSEQ   = :EXMSEQ");
    q.opt(f.CUSTCD, "   AND V.CUSTCD   = :CUSTCD");
    q.opt(f.PATNUM, "   AND V.PATNUM   = :PATNUM");
    q << andVisitJoin("A", "V", VisitJoin::Day);
}

}  // namespace judgement

namespace {

std::vector<Col> lineKey(const VisitDay& day, const QString& jugcod)
{
    std::vector<Col> k = day.cols();
    k.emplace_back("JUGCOD", jugcod);
    return k;
}

// Columns a writer sets on the line of the key.
int setOnLine(const std::vector<Col>& key, const std::vector<Col>& cols, Audit audit)
{
    Query q(Handling::None);
    q.update(IMJUDGMT, cols, audit);
    q.where(key);
    q.exec();
    return 0;
}

}  // namespace

int RIMJUDGMT::SelectByKey(const VisitDay& day, const QString& jugcod)
{
    Query q(Handling::None);
    q << "SELECT " + judgement::columns(Columns::ToCount, {}) << "  FROM IMJUDGMT";
    q.where(lineKey(day, jugcod));
    return readOne(q);
}

int RIMJUDGMT::ListLinesOfVisits(const QList<VisitKey>& visits)
{
    Query q(Handling::None);
    openVisitRows(q, visits);
    q << "SELECT V.KEYNUM AS KEYNUM, A.EXMSEQ, A.ORDDAT, A.JUGCOD, A.REMARK, A.WOKCOD, A.PKGTYP"
      << "  FROM V CROSS JOIN IMJUDGMT A"
      << " WHERE A.PATNUM   = V.PATNUM";
    // EXMSEQ is left out, so a visit gets the lines of all its rounds; two listed visits that
    // differ only in EXMSEQ each receive the same lines under their own KEYNUM.
    sameKeyColumns(q, QStringLiteral("A"), QStringLiteral("V"), {"EXMDAT", "EXMSBK", "EXMTYP", "EXMKND"});
    q.orderBy("V.KEYNUM, A.EXMSEQ, A.ORDDAT, A.JUGCOD");
    return readList(q);
}

int RIMJUDGMT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMJUDGMT, db::valuesExcept(row, {"REMAK2"}), Audit::Entry);
    return write(q);
}

int RIMJUDGMT::Update(const Row& row)
{
    // The dialog saves a line with an empty remark: the remark typed on the
    // after-care opinion report must survive that.
    std::vector<Col> cols =
        db::values(row, {"JUGNME", "JUGTXT", "JUGTYP", "WOKCOD", "MANCOD", "DISCOD", "RELCOD", "PKGCOD", "PKGTYP"});
    if (!row.REMARK.isEmpty())
        cols.emplace_back("REMARK", row.REMARK);
    return setOnLine(db::keyOf(IMJUDGMT, row), cols, Audit::Edit);
}

int RIMJUDGMT::UpdatePackage(const VisitDay& day, const QString& jugcod, const QString& pkgcod, const QString& pkgtyp)
{
    return setOnLine(lineKey(day, jugcod), {{"PKGCOD", pkgcod}, {"PKGTYP", pkgtyp}}, Audit::Edit);
}

int RIMJUDGMT::UpdateKeyDate(const VisitDay& day, const QString& current)
{
    // An empty current date would bind NULL, match no line and still look like a finished move, so
    // both dates are checked before anything is written.
    db::requireKeyParts("RIMJUDGMT.UpdateKeyDate", {{"EXMDAT", day.EXMDAT}, {"current EXMDAT", current}});
    Query q(Handling::None);
    q.update(IMJUDGMT, {{"EXMDAT", day.EXMDAT}}, Audit::None);
    // SET takes the new date and WHERE the current one: a move from 20240105 to 20240112 looks for
    // lines still on 20240105. The parts are positional, so current must stand second, in the
    // place of EXMDAT.
    q.where(VisitDay{day.PATNUM, current, day.EXMSBK, day.EXMTYP, day.EXMKND, day.EXMSEQ, day.ORDDAT}.cols());
    return write(q);
}

int RIMJUDGMT::UpdateCount(const VisitDay& day, const QString& jugcod, const QString& jugcnt)
{
    return setOnLine(lineKey(day, jugcod), {{"JUGCNT", jugcnt}}, Audit::None);
}

int RIMJUDGMT::UpdateTypeAndPackageType(const VisitDay& day, const QString& jugcod, const QString& jugtyp,
                                        const QString& pkgtyp)
{
    return setOnLine(lineKey(day, jugcod), {{"JUGTYP", jugtyp}, {"PKGTYP", pkgtyp}}, Audit::Edit);
}

int RIMJUDGMT::UpdateRemark(const VisitDay& day, const QString& jugcod, const QString& remark, const QString& column)
{
    const char* target = column == QLatin1String("RM1") ? "REMARK" : "REMAK2";
    return setOnLine(lineKey(day, jugcod), {{target, remark}}, Audit::Edit);
}

int RIMJUDGMT::UpdateReexamRemark(const VisitDay& day, const QString&, const QString& remark)
{
    Query q(Handling::None);
    q.update(IMJUDGMT, {{"REMARK", remark}}, Audit::None);
    q.where(day.cols());
    // Only the first letter is tested, so "R", "R1" and "R2" lines all receive this one remark in
    // place of their own.
    q << "   AND " + q.d().substr("JUGTYP", "1", "1") + " = 'R'";
    return write(q);
}

int RIMJUDGMT::Delete(const VisitDay& day, const QString& jugcod, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMJUDGMT);
    q.where(day.visit().cols());
    // The two filters are independent: a code without a date removes that finding from every date
    // of the visit, and with neither the visit loses all its lines.
    q.opt(day.ORDDAT, "   AND ORDDAT   = :ORDDAT");
    q.opt(jugcod, "   AND JUGCOD   = :JUGCOD");
    return write(q);
}
