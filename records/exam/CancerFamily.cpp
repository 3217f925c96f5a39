/*
 * Holds the shared statements of the cancer examination records as templates, filled in for each
 * organ at the end. MainResult handles the one main row of a visit day, FindingRecord the rows per
 * examination, finding and lesion, and LesionQuery condenses these rows into lists or strings of
 * flags. The table comes from Base or from the Organ parameter, which also decides how lesions are
 * filtered and grouped. Methods for many visits first call withVisitDays, then join its K to the
 * table and use K.N to keep the order of the days.
 */
#include "records/exam/CancerFamily.h"
#include "records/exam/ExamStatements.h"
#include "records/exam/RIMCANCCT.h"
#include "records/exam/RIMCANGMT.h"
#include "records/exam/RIMCANHMT.h"
#include "records/exam/RIMCANMAT.h"
#include "records/exam/RIMCANUMT.h"

using db::Audit;
using db::Handling;
using db::Query;

namespace cancer {

namespace {

QString fromLine(const db::Table& t)
{
    return QStringLiteral("  FROM ") + t.name();
}

// "   AND <column> = :<column>": always, or only when the value is given.
void condition(Query& q, const char* column, const QString& value, bool always)
{
    // One argument fills both places: ORDTYP gives "AND ORDTYP = :ORDTYP". The line begins with
    // AND, so a WHERE must already be in the query.
    const QString line = QStringLiteral("   AND %1 = :%1").arg(QLatin1String(column));
    if (always) {
        // Here an empty value is still compared and does not widen the result, which is the
        // difference from the optional branch.
        q << line;
        q.bind(column, value);
    } else {
        q.opt(value, line);
    }
}

// The distinct values of three finding columns of the row key (of the examination
// ORDTYP), sorted by the first two outside the distinct list.
Query distinctFindingColumns(const db::Table& t, const VisitDay& k, const char* first, const char* second,
                             const char* third, const QString& ordtyp, bool ordtypAlways)
{
    Query q(Handling::None);
    // The table has one row per lesion, so a finding with three lesions occurs three times;
    // DISTINCT reduces it to one line when date, code and name agree.
    q << QStringLiteral("SELECT Z.%1, Z.%2, Z.%3").arg(QLatin1String(first), QLatin1String(second), QLatin1String(third))
      << QStringLiteral("  FROM (SELECT DISTINCT %1, %2, %3")
             .arg(QLatin1String(first), QLatin1String(second), QLatin1String(third))
      << QStringLiteral("          FROM ") + t.name();
    // The conditions belong inside the sub-select and so have to be added before its closing
    // parenthesis.
    q.where(k.cols());
    condition(q, "ORDTYP", ordtyp, ordtypAlways);
    q << "       ) Z";
    q << q.d().orderBy(QStringLiteral("Z.%1, Z.%2").arg(QLatin1String(first), QLatin1String(second)));
    return q;
}

}  // namespace

template <class Base>
int MainResult<Base>::SelectByKey(const VisitDay& day, const QString& place)
{
    Query q(Handling::DO, place);
    q << Base::table().selectExcept({"JUGTXT"}) << fromLine(Base::table());
    q.where(day.cols());
    // The explicit this is required because the method is inherited from a base that depends on
    // the template parameter.
    return this->readOne(q);
}

template <class Base>
int MainResult<Base>::SelectClaimedByKey(const VisitDay& day, const QString& place)
{
    Query q(Handling::DO, place);
    q << Base::table().selectExcept({"JUGTXT"}) << fromLine(Base::table());
    q.where(day.cols());
    // A row that exists but is not marked "Y" gives the same result as no row at all, so the
    // caller cannot tell the two apart.
    condition(q, "REQTYP", QStringLiteral("Y"), true);
    return this->readOne(q);
}

template <class Base>
int MainResult<Base>::ListClaimedOfVisits(const std::vector<VisitDay>& days, const QString& place)
{
    Query q(Handling::DO, place);
    // Has to come before the select, which reads from the K it sets up.
    withVisitDays(q, days);
    q << Base::table().selectExcept({"JUGTXT"}, "A.") << "  FROM K"
      << "  JOIN " + Base::table().name() + " A ON " + sameDayAsK("A") << " WHERE A.REQTYP = :REQTYP";
    q.bind("REQTYP", QStringLiteral("Y"));
    // Rows follow the order of the given days. A day without a claimed row is simply absent, so
    // match results by their key columns and not by position.
    q.orderBy("K.N");
    return this->readList(q);
}

template <class Base>
int MainResult<Base>::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(Base::table(), db::values(row), Audit::Entry);
    return this->write(q);
}

template <class Base>
int MainResult<Base>::Update(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.update(Base::table(),
             db::valuesExcept(row, {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT"}),
             Audit::Edit);
    q.where(db::keyOf(Base::table(), row));
    return this->write(q);
}

template <class Base>
int MainResult<Base>::UpdateDates(const VisitDay& day, const QString& rltdat, const QString& jugdat,
                                  const QString& place)
{
    // One date per call: the report's notice date before the judgement date.
    if (rltdat.isEmpty() && jugdat.isEmpty())
        return 0;
    Query q(Handling::DN, place);
    // With both dates given only RLTDAT is written; JUGDAT takes a second call with an empty
    // rltdat. With both empty the method has already returned 0 without building a statement.
    if (!rltdat.isEmpty())
        q.update(Base::table(), {{"RLTDAT", rltdat}}, Audit::None);
    else
        q.update(Base::table(), {{"JUGDAT", jugdat}}, Audit::None);
    q.where(day.cols());
    return this->write(q);
}

template <class Base>
int MainResult<Base>::Delete(const VisitDay& day, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(Base::table());
    q.where(day.cols());
    return this->write(q);
}

template <class Base, const Organ& O>
int FindingRecord<Base, O>::SelectByKey(const VisitDay& day, const QString& ordtyp, const QString& jugcod,
                                        const QString& lescod, const QString& place)
{
    Query q(Handling::DO, place);
    q << Base::table().selectList() << fromLine(Base::table());
    std::vector<db::Col> key = day.cols();
    // The seven columns of the day and these three together identify one lesion row.
    key.insert(key.end(), {{"ORDTYP", ordtyp}, {"JUGCOD", jugcod}, {"LESCOD", lescod}});
    q.where(key);
    return this->readOne(q);
}

template <class Base, const Organ& O>
int FindingRecord<Base, O>::ListFindings(const VisitDay& day, const QString& ordtyp, const QString&)
{
    // The false makes ORDTYP optional: left empty, the findings of every examination of that day
    // are listed together.
    Query q = distinctFindingColumns(Base::table(), day, "CANDAT", "JUGCOD", "JUGNME", ordtyp, false);
    return this->readList(q);
}

template <class Base, const Organ& O>
int FindingRecord<Base, O>::ListFindingsOfVisits(const std::vector<VisitDay>& days, const QString& ordtyp)
{
    Query q(Handling::None);
    withVisitDays(q, days);
    // N is carried through the DISTINCT only so that the outer query can sort by it; it adds no
    // duplicates within a day, as all rows of that day share it.
    q << "SELECT Z.PATNUM, Z.EXMDAT, Z.EXMSBK, Z.EXMTYP, Z.EXMKND, Z.EXMSEQ, Z.ORDDAT, Z.CANDAT, Z.JUGCOD, Z.JUGNME"
      << "  FROM (SELECT DISTINCT K.N, K.PATNUM, K.EXMDAT, K.EXMSBK, K.EXMTYP, K.EXMKND, K.EXMSEQ, K.ORDDAT,"
      << "               A.CANDAT, A.JUGCOD, A.JUGNME"
      << "          FROM K"
      << "          JOIN " + Base::table().name() + " A ON " + sameDayAsK("A");
    // Brings its own WHERE, since the join has no other condition, and so must stay the only
    // filter at this place unless that is changed.
    q.opt(ordtyp, "         WHERE A.ORDTYP = :ORDTYP");
    q << "       ) Z";
    q << q.d().orderBy(QStringLiteral("Z.N, Z.CANDAT, Z.JUGCOD"));
    return this->readList(q);
}

template <class Base, const Organ& O>
int FindingRecord<Base, O>::ListLesions(const VisitDay& day, const QString& ordtyp, const QString&)
{
    // For an organ set to LesionExam::Always an empty ORDTYP still restricts the rows; for the
    // others it means every examination.
    Query q = distinctFindingColumns(Base::table(), day, "CANDAT", "LESCOD", "LESNME", ordtyp,
                                     O.lesionExam == LesionExam::Always);
    return this->readList(q);
}

template <class Base, const Organ& O>
int FindingRecord<Base, O>::Insert(const VisitDay& day, const QString& ordtyp, const QString& jugcod,
                                   const QString& lescod, const QString& candat, const QString& jugnme,
                                   const QString& lesnme, const QString& place)
{
    Query q(Handling::DN, place);
    std::vector<db::Col> cols = day.cols();
    cols.insert(cols.end(), {{"ORDTYP", ordtyp},
                             {"JUGCOD", jugcod},
                             {"LESCOD", lescod},
                             {"CANDAT", candat},
                             {"JUGNME", jugnme},
                             {"LESNME", lesnme}});
    q.insert(Base::table(), cols, Audit::Entry);
    return this->write(q);
}

template <class Base, const Organ& O>
int FindingRecord<Base, O>::Delete(const VisitDay& day, const QString& ordtyp, const QString& jugcod,
                                   const QString& lescod, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(Base::table());
    q.where(day.cols());
    // Each code narrows the deletion only when given: all three remove a single lesion row, while
    // three empty ones remove every finding of the day.
    condition(q, "ORDTYP", ordtyp, false);
    condition(q, "JUGCOD", jugcod, false);
    condition(q, "LESCOD", lescod, false);
    return this->write(q);
}

template <const Organ& O>
int LesionQuery<O>::ListLesionsOfFinding(const VisitDay& day, const QString& ordtyp, const QString& jugcod,
                                         const QString&)
{
    Query q(Handling::None);
    q << "SELECT CANDAT, JUGCOD, LESCOD, JUGNME, LESNME" << fromLine(*O.findings);
    q.where(day.cols());
    // ORDTYP always applies, whereas an empty JUGCOD lists the lesions of all findings, which the
    // sort then keeps together by finding.
    condition(q, "ORDTYP", ordtyp, true);
    condition(q, "JUGCOD", jugcod, false);
    q.orderBy("JUGCOD, LESCOD");
    return readList(q);
}

template <const Organ& O>
int LesionQuery<O>::SelectLesionFlags(const VisitDay& day, const QString& ordtyp, const QString& jugcod, const QString&)
{
    Query q(Handling::None);
    // One flag per site of the list: the group's maximum of "1" for a row of that site.
    QStringList flags;
    // The flags are joined in the order of O.sites, so a character's position names its site. With
    // four sites and rows for the first and third, LESCOD becomes "1010"; changing the order of
    // the sites changes what callers read.
    for (const char* site : O.sites)
        flags << QStringLiteral("MAX(CASE WHEN LESCOD = '%1' THEN '1' ELSE '0' END)").arg(QLatin1String(site));
    // Grouped by date, findings of the same date merge into one string and JUGCOD is an optional
    // filter. Otherwise each finding has its own string and JUGCOD always applies.
    const bool byDate = O.flagGroups == FlagGroups::Date;
    QString select = byDate ? QStringLiteral("SELECT CANDAT, ") : QStringLiteral("SELECT CANDAT, JUGCOD, ");
    select += q.d().concat(flags) + QStringLiteral(" LESCOD");
    // The CASE has no ELSE, so other sites give NULL, which MAX ignores; what remains is the name
    // stored with that one site, or NULL if it has no row.
    if (O.typedSite)
        select += QStringLiteral(", MAX(CASE WHEN LESCOD = '%1' THEN LESNME END) LESNME").arg(QLatin1String(O.typedSite));
    q << select << fromLine(*O.findings);
    q.where(day.cols());
    condition(q, "ORDTYP", ordtyp, true);
    condition(q, "JUGCOD", jugcod, !byDate);
    q << (byDate ? " GROUP BY CANDAT" : " GROUP BY CANDAT, JUGCOD");
    return readList(q);
}

template <const Organ& O>
int LesionQuery<O>::SelectLesionFlagsOfVisits(const std::vector<VisitDay>& days, const QString& ordtyp)
{
    Query q(Handling::None);
    QStringList flags;
    for (const char* site : O.sites)
        flags << QStringLiteral("MAX(CASE WHEN A.LESCOD = '%1' THEN '1' ELSE '0' END)").arg(QLatin1String(site));
    const bool byDate = O.flagGroups == FlagGroups::Date;
    // Used in both the select list and GROUP BY, which must name the same columns for the grouping
    // to be valid.
    const QString key = QStringLiteral("A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT");
    QString select = QStringLiteral("SELECT %1, A.CANDAT, ").arg(key) + (byDate ? QString() : QStringLiteral("A.JUGCOD, "));
    select += q.d().concat(flags) + QStringLiteral(" LESCOD");
    if (O.typedSite)
        select += QStringLiteral(", MAX(CASE WHEN A.LESCOD = '%1' THEN A.LESNME END) LESNME").arg(QLatin1String(O.typedSite));
    withVisitDays(q, days);
    q << select << "  FROM K"
      << "  JOIN " + O.findings->name() + " A ON " + sameDayAsK("A") << " WHERE A.ORDTYP = :ORDTYP";
    q.bind("ORDTYP", ordtyp);
    q << QStringLiteral(" GROUP BY %1, A.CANDAT%2").arg(key, byDate ? QString() : QStringLiteral(", A.JUGCOD"));
    // K.N is not a grouping column and can be sorted by only through an aggregate; within one day
    // its values are equal, so MIN just returns it.
    q.orderBy(byDate ? "MIN(K.N), A.CANDAT" : "MIN(K.N), A.JUGCOD, A.CANDAT");
    return readList(q);
}

std::vector<QString> readTextsOfVisits(const db::Table& main, const std::vector<VisitDay>& days)
{
    Query q(Handling::DN);
    withVisitDays(q, days);
    q << "SELECT K.N, A.JUGTXT REMARK  FROM K"
      << "  JOIN " + main.name() + " A ON " + sameDayAsK("A");
    // One entry per requested day, empty from the start, so a day without a row, or a read that
    // returns nothing, leaves an empty text in its place.
    std::vector<QString> out(days.size());
    const int n = q.open();
    for (int i = 0; i < n; ++i) {
        // K.N serves as the zero-based index into the result, which is why the query needs no
        // sort. A negative number would turn into a huge one here and fail the range check below.
        const size_t at = size_t(q.result().at(0, i).toLongLong());
        if (at < out.size())
            out[at] = q.result().at(1, i);
    }
    return out;
}

QString readText(const db::Table& main, const VisitDay& day, const QString& place)
{
    Query q(Handling::DN, place);
    q << "SELECT JUGTXT REMARK" << fromLine(main);
    q.where(day.cols());
    // No row and a failed read both end as an empty text.
    if (q.open() <= 0)
        return {};
    return q.result().at(0, 0);
}

// The template bodies are in this source file, so other sources can link only against the
// instances listed here; another organ needs its own lines. IMCANUMT has a main result but no
// finding or lesion classes among them.
template class MainResult<IMCANGMTRecord>;
template class MainResult<IMCANMATRecord>;
template class MainResult<IMCANCCTRecord>;
template class MainResult<IMCANHMTRecord>;
template class MainResult<IMCANUMTRecord>;
template class FindingRecord<IMCANGNTRecord, kStomach>;
template class FindingRecord<IMCANMNTRecord, kBreast>;
template class FindingRecord<IMCANCNTRecord, kColorectal>;
template class FindingRecord<IMCANHNTRecord, kLiver>;
template class LesionQuery<kStomach>;
template class LesionQuery<kBreast>;
template class LesionQuery<kColorectal>;
template class LesionQuery<kLiver>;

}  // namespace cancer
