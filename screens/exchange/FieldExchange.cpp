/*
 * Copies visits between a field database and an in-house one, and deletes exchanged visits on one
 * of them. WorkOutSides turns the session's database names into two place values, which steer the
 * calls that follow. Exchange makes a from/to pair of them and runs one copier per table; a copier
 * reads through `from`, stamps in the listed key where the row has one, and hands the row to
 * fieldxPut, which updates or inserts through `to`. Refusals are worked out before a visit's
 * transaction opens, and a database error inside it becomes a line of the outcome.
 */
#include "screens/exchange/FieldExchange.h"
#include "app/shell/Messages.h"

#include "app/kit/Codes.h"
#include "platform/core/Format.h"
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMJUDGNT.h"
#include "records/clinical/RIMJUDGOT.h"
#include "records/clinical/RIMPOL00T.h"
#include "records/clinical/RIMPOL02T.h"
#include "records/clinical/RIMPOL04T.h"
#include "records/clinical/RIMPOL07T.h"
#include "records/clinical/RIMPOLL1T.h"
#include "records/clinical/RIMPOLTOT.h"
#include "records/exam/RIMEXAMAT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/exam/RIMEXAMOT.h"
#include "records/exam/RIMMAGAMT.h"
#include "records/exam/RIMMAGAOT.h"
#include "records/master/Counters.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESPOT.h"
#include "records/visit/RIMRESVOT.h"
#include "records/visit/RIMRESVPT.h"

namespace fieldx {

namespace {

bool fieldxInHouseName(const QString& name)
{
    return name == QLatin1String("QVSOCS") || name == QLatin1String("QVSOCSD");
}

// The row deletes honour "DN" alone. "DN" names the second database, the one "DO"
// reaches when the second database is the in-house one, so a "DO" side is passed
// to them as "DN"; passed as "DO" they would run on the own database instead.
QString fieldxDeletePlace(const QString& side)
{
    return side == QLatin1String("DO") ? QStringLiteral("DN") : side;
}

// Why the in-house side keeps a visit, empty when it may go.
QString fieldxKeptBecause(const RIMRESVMT& v)
{
    // The first reason found is the one reported: a visit both closed and judged is named as
    // closed.
    if (!v.MAGDAT.text().trimmed().isEmpty())
        return QStringLiteral("마감된 자료입니다.");
    if (!v.CRQNUM.text().trimmed().isEmpty() || !v.URQNUM.text().trimmed().isEmpty())
        return QStringLiteral("청구된 자료입니다.");
    if (!v.JUGDAT.text().trimmed().isEmpty())
        return QStringLiteral("판정된 자료입니다.");
    return {};
}

bool fieldxWholeKey(const VisitDay& d)
{
    // A part of blanks alone counts as missing. DeleteVisits and Exchange ask this before their
    // first database call for a visit, so no row is looked up, copied or deleted under a partial
    // key.
    for (const QString* s : {&d.PATNUM, &d.EXMDAT, &d.EXMSBK, &d.EXMTYP, &d.EXMKND, &d.EXMSEQ, &d.ORDDAT})
        if (s->trimmed().isEmpty())
            return false;
    return true;
}

}  // namespace

Sides WorkOutSides()
{
    Sides s;
    // The side left unset stays an empty place, the session's own database. On "QVSOCS" the field
    // is "DN" and the in-house side empty; on "QVSOCSC" the field is empty and the in-house side
    // "DO" with "QVSOCSD" as second database, "DN" with "QVSOCS".
    if (fieldxInHouseName(G_DbName)) {
        s.field = QStringLiteral("DN");
    } else {
        s.inHouse = G_DbName2 == QLatin1String("QVSOCSD") ? QStringLiteral("DO") : QStringLiteral("DN");
    }
    // A visit read through either place lands on the database both name.
    s.oneDatabase = db::routeDatabase(db::Handling::DODN, s.field) == db::routeDatabase(db::Handling::DODN, s.inHouse);
    return s;
}

QString OneDatabaseMessage()
{
    return QStringLiteral("출장자료와 병원자료가 같은 데이터베이스입니다.\r\n\r\n두 번째 데이터베이스 설정을 확인하세요.");
}

// Once the run ends, `deleted` and the lines of `kept` add up to the visits passed in. A visit is
// read through `side` but deleted through `rows`, because the deletes do not take "DO".
DeleteOutcome DeleteVisits(CheckTab tab, const std::vector<MarkedVisit>& visits, int listed, const Sides& sides,
                           const std::function<void(int, const QString&)>& shown)
{
    DeleteOutcome out;
    const bool inHouse = tab == CheckTab::Uploaded;
    const QString side = inHouse ? sides.inHouse : sides.field;
    const QString rows = fieldxDeletePlace(side);
    for (const MarkedVisit& m : visits) {
        const VisitDay& d = m.day;
        const QString who = d.PATNUM + u' ' + m.name;
        if (!fieldxWholeKey(d)) {
            out.kept << who + QStringLiteral(": 검진 자료의 키가 없습니다.");
            continue;
        }
        RIMRESVMT visit;
        // Read before the transaction, as the reasons to keep an in-house visit are judged on this
        // row. Without a visit row there is nothing to judge: the dependent rows still go and the
        // visit counts as deleted.
        const bool found = visit.SelectByKey(d.visit(), side) > 0;
        if (found && inHouse) {
            if (const QString why = fieldxKeptBecause(visit); !why.isEmpty()) {
                out.kept << who + QStringLiteral(": ") + why;
                continue;
            }
        }
        try {
            db::TransactionScope tx;
            if (found)
                RIMRESVMT().Delete(d.visit(), rows);
            // The four deletes outside the inHouse branches match tables a reservation download
            // writes. That download also writes the examinee, whose row is deleted on neither tab:
            // the same person can have other visits.
            if (inHouse) {
                RIMMAGAMT().Delete(d, {}, rows);
                RIMRECEMT().Delete(d.visit(), d.ORDDAT, {}, {}, rows);
            }
            RIMRESVPT().Delete(d.visit(), {}, rows);
            if (inHouse)
                RIMEXAMMT().Delete(d, {}, {}, {}, rows);
            RIMEXAMAT().Delete(d.visit(), {}, rows);
            RIMPOLL1T().Delete(d, {}, {}, rows);
            if (inHouse) {
                RIMPOL02T().Delete(d, rows);
                RIMPOL04T().Delete(d, rows);
                RIMPOL07T().Delete(d, rows);
                RIMPOLTOT().Delete(d, rows);
            }
            tx.commit();
        } catch (const db::DbError& e) {
            // A line of the run's result, not a box: the run goes on with the next examinee.
            out.kept << who + QStringLiteral(": 자료가 삭제되지 않았습니다. ") +
                        qvs::failureLine(e, QStringLiteral("바뀐 자료는 없습니다."));
            continue;
        }
        // Reached after the commit alone, so count and text stand for rows that are gone. With 40
        // listed rows and the visit in grid row 3 the text starts "40 ==> 3 : "; the second number
        // is no running count.
        ++out.deleted;
        if (shown)
            shown(m.row, QStringLiteral("%1 ==> %2 : ").arg(listed).arg(m.row) + d.PATNUM + u' ' + m.name +
                         QStringLiteral("님의 자료가 삭제되었습니다."));
    }
    return out;
}

// ---- Upload and downloads ----

namespace {

// The source row with each empty value taken from the target's row.
template <class Row>
Row fieldxMerged(Row source, const Row& target)
{
    // `source` is a copy, filled column by column: a blank against "120" gives "120", "118"
    // against "120" gives "118". It follows that a value cleared on the source stays on the
    // target.
    for (const db::RowMember<Row>& m : Row::members())
        if ((source.*m.member).trimmed().isEmpty())
            source.*m.member = target.*m.member;
    return source;
}

// The visit's key parts of the grid in a source row, and its examination date
// where `dated`: a row is copied under the visit it was listed as.
template <class Row>
void fieldxKeyed(Row& r, const VisitDay& d, bool dated)
{
    // Columns are matched by name, so a row type lacking one of the seven goes without it. With
    // `dated` false the row keeps the ORDDAT it was read with, as for fieldxPackages, which looks
    // its rows up by visit and package, not by day.
    const std::pair<const char*, const QString*> parts[] = {
        {"PATNUM", &d.PATNUM}, {"EXMDAT", &d.EXMDAT}, {"EXMSBK", &d.EXMSBK}, {"EXMTYP", &d.EXMTYP},
        {"EXMKND", &d.EXMKND}, {"EXMSEQ", &d.EXMSEQ}, {"ORDDAT", &d.ORDDAT}};
    for (const db::RowMember<Row>& m : Row::members())
        for (const auto& [name, value] : parts)
            if (qstrcmp(m.name, name) == 0 && (dated || qstrcmp(name, "ORDDAT") != 0))
                r.*m.member = *value;
}

// One row onto the target: looked up by `find` on a fresh exchange copy, then
// updated (merged with what the target holds) or inserted.
template <class Copy, class Row, class Find>
void fieldxPut(const Row& source, const QString& target, Find find)
{
    // `find` has to search the same place as `target`, otherwise a row found on one database would
    // be updated on the other. A count of zero or less leads to the insert.
    Copy found;
    if (find(found) > 0)
        Copy().Update(fieldxMerged(source, found.row()), target);
    else
        Copy().Insert(source, target);
}

// Every row a list read returned, each put by `put(row)`.
template <class List, class Put>
void fieldxEach(List& list, int n, Put put)
{
    // `n` comes from a read on this same `list`, so the rows are there before the loop begins. The
    // copiers put rows and delete none: a target row whose source has gone stays.
    for (int i = 0; i < n; ++i)
        put(list.row(i));
}

// Why the target's examinee rows stand against the visit's, empty when they do not.
QString fieldxExamineeClash(const QString& patnum, const QString& resno, const QString& target)
{
    // One lookup would miss half the cases. For number 100 with RESNO R1, a target row R1 under
    // number 200 is caught here, and a target row for number 100 holding R2 by the second lookup.
    // An empty RESNO skips the first lookup, but the second still compares it.
    RIMPATBOT byResno;
    if (!resno.isEmpty() && byResno.SelectByKey(resno, target) > 0 && byResno.PATNUM.text().trimmed() != patnum)
        return QStringLiteral("주민등록번호가 같은 수진자가 수진번호 %1(%2)로 있습니다.")
            .arg(byResno.PATNUM.text().trimmed(), byResno.PATNME.text().trimmed());
    RIMPATBOT byNumber;
    if (byNumber.SelectByNumber(patnum, target) > 0 && byNumber.RESNO.text().trimmed() != resno)
        return QStringLiteral("수진번호 %1이(가) 다른 수진자(%2)의 번호입니다.")
            .arg(patnum, byNumber.PATNME.text().trimmed());
    return {};
}

// Why an upload leaves an in-house visit as it is, empty when it may be written.
QString fieldxInHouseKeeps(const VisitDay& d, const QString& field, const QString& inHouse)
{
    RIMRESVOT target, source;
    if (target.SelectByKey(d.visit(), inHouse) > 0) {
        const bool sourceFound = source.SelectByKey(d.visit(), field) > 0;
        // Closed on both sides is no obstacle; closed in-house and open in the field is. Merging
        // would not be enough there: it keeps the in-house date, yet the other columns of the
        // finished visit would take the field's values.
        auto laterInHouse = [&](const db::Field& t, const db::Field& s) {
            return !t.text().trimmed().isEmpty() && (!sourceFound || s.text().trimmed().isEmpty());
        };
        if (laterInHouse(target.MAGDAT, source.MAGDAT))
            return QStringLiteral("병원자료가 마감되었습니다.");
        if (laterInHouse(target.CRQNUM, source.CRQNUM) || laterInHouse(target.URQNUM, source.URQNUM))
            return QStringLiteral("병원자료가 청구되었습니다.");
        if (laterInHouse(target.JUGDAT, source.JUGDAT))
            return QStringLiteral("병원자료가 판정되었습니다.");
    }
    // The division changed in-house after the download: the field key names no visit there.
    RIMRESVOT held;
    // Both division codes are left open for this one day. A hit with the same EXMDAT but another
    // EXMSBK or EXMTYP is missed by a lookup with the field's key, and the upload would insert a
    // second visit beside it.
    const int n = held.ListReservationDates(d.PATNUM, {}, {}, d.EXMKND, d.EXMSEQ, d.ORDDAT, d.ORDDAT,
                                            fieldxDeletePlace(inHouse));
    for (int i = 0; i < n; ++i)
        if (held.EXMDAT[i] == d.EXMDAT && (held.EXMSBK[i] != d.EXMSBK || held.EXMTYP[i] != d.EXMTYP))
            return QStringLiteral("병원자료가 다른 상하구분/검진형태로 있습니다.");
    return {};
}

struct FieldxSides {
    QString from, to;
};

// A visit missing on the source is passed over without an error, and its other tables are still
// copied. The remarks are written after fieldxPut because the target row they belong to may exist
// only from then on.
void fieldxVisit(const VisitDay& d, const FieldxSides& s)
{
    RIMRESVOT source;
    if (source.SelectByKey(d.visit(), s.from) <= 0)
        return;
    IMRESVMTRow row = source.row();
    fieldxKeyed(row, d, true);
    fieldxPut<RIMRESVOT>(row, s.to, [&](RIMRESVOT& t) { return t.SelectByKey(d.visit(), s.to); });
    RIMRESVOT().UpdateRemarks(d.visit(), ReadTextIMRESVMT(d.visit(), QStringLiteral("TXT1"), s.from),
                              ReadTextIMRESVMT(d.visit(), QStringLiteral("TXT2"), s.from), s.to);
}

// Keyed by RESNO, not by the visit; without one nothing is copied. USETYP is set before the merge:
// being filled, it wins over whatever the target holds.
void fieldxExaminee(const QString& resno, const FieldxSides& s)
{
    RIMPATBOT source;
    if (resno.isEmpty() || source.SelectByKey(resno, s.from) <= 0)
        return;
    IMPATBATRow row = source.row();
    row.USETYP = QStringLiteral("Y");
    fieldxPut<RIMPATBOT>(row, s.to, [&](RIMPATBOT& t) { return t.SelectByKey(resno, s.to); });
}

void fieldxCharges(const VisitDay& d, const FieldxSides& s)
{
    RIMMAGAMT list;
    fieldxEach(list, list.ListVisitRows(d, s.from), [&](IMMAGAMTRow r) {
        fieldxKeyed(r, d, true);
        fieldxPut<RIMMAGAOT>(r, s.to, [&](RIMMAGAOT& t) { return t.SelectByKey(d, r.ORDNUM, s.to); });
    });
}

void fieldxPackages(const VisitDay& d, const FieldxSides& s)
{
    RIMRESVPT list;
    fieldxEach(list, list.ListForExchange(d.visit(), s.from), [&](IMRESVPTRow r) {
        fieldxKeyed(r, d, false);
        fieldxPut<RIMRESPOT>(r, s.to, [&](RIMRESPOT& t) { return t.SelectByKey(d.visit(), r.PKGCOD, s.to); });
    });
}

// The flag chooses the read alone: an upload passes true, the results download false. Either way
// the target row is matched by JUGCOD.
void fieldxFindings(const VisitDay& d, const FieldxSides& s, bool withPatternOnly)
{
    RIMJUDGMT list;
    const int n = withPatternOnly ? list.ListForReport(d, {}, s.from) : list.ListJudgements(d, {}, {}, s.from);
    fieldxEach(list, n, [&](IMJUDGMTRow r) {
        fieldxKeyed(r, d, true);
        fieldxPut<RIMJUDGOT>(r, s.to, [&](RIMJUDGOT& t) { return t.SelectByKey(d, r.JUGCOD, s.to); });
    });
}

// The target row is looked up by JUGCOD, NOXTYP and NOXCOD together; with JUGCOD alone, a second
// factor under the same code would update the first one's row.
void fieldxFactors(const VisitDay& d, const FieldxSides& s)
{
    RIMJUDGNT list;
    fieldxEach(list, list.ListFullRows(d, {}, {}, {}, s.from), [&](IMJUDGNTRow r) {
        fieldxKeyed(r, d, true);
        fieldxPut<RIMJUDNOT>(r, s.to,
                             [&](RIMJUDNOT& t) { return t.SelectByKey(d, r.JUGCOD, r.NOXTYP, r.NOXCOD, s.to); });
    });
}

// TXT2 and TXT3 travel apart from the row, read by order number and written after the put, when
// the order's target row is certain to exist.
void fieldxItems(const VisitDay& d, const FieldxSides& s)
{
    RIMEXAMMT list;
    fieldxEach(list, list.ListVisitRowsForExchange(d, s.from), [&](IMEXAMMTRow r) {
        fieldxKeyed(r, d, true);
        fieldxPut<RIMEXAMOT>(r, s.to, [&](RIMEXAMOT& t) { return t.SelectByOrder(d, r.ORDNUM, s.to); });
        RIMEXAMOT().UpdateResultTexts(d, r.ORDNUM, ReadTextIMEXAMMT(d, r.ORDNUM, {}, QStringLiteral("TXT2"), s.from),
                                      ReadTextIMEXAMMT(d, r.ORDNUM, {}, QStringLiteral("TXT3"), s.from), s.to);
    });
}

void fieldxAddedItems(const VisitDay& d, const FieldxSides& s)
{
    RIMEXAMAT list;
    fieldxEach(list, list.ListVisitRows(d.visit(), d.ORDDAT, s.from), [&](IMEXAMATRow r) {
        fieldxKeyed(r, d, true);
        fieldxPut<RIMEXAAOT>(r, s.to, [&](RIMEXAAOT& t) { return t.SelectByItem(d.visit(), r.EXMCOD, s.to); });
    });
}

void fieldxSpecial(const VisitDay& d, const FieldxSides& s)
{
    RIMPOLL1T list;
    fieldxEach(list, list.ListForExchange(d, s.from), [&](IMPOLL1TRow r) {
        fieldxKeyed(r, d, true);
        fieldxPut<RIMPOL1OT>(r, s.to, [&](RIMPOL1OT& t) { return t.SelectByKey(d, r.QUECOD, s.to); });
    });
}

// A questionnaire of one row per visit day: Source the table's record, Copy its exchange copy.
template <class Source, class Copy>
void fieldxQuestionnaire(const VisitDay& d, const FieldxSides& s)
{
    // `auto r` takes Source's row type, and fieldxMerged needs the same type from Copy, so an
    // unlike pair does not compile. The lookup uses the day alone: a second row listed for it
    // would update what the first had put.
    Source list;
    fieldxEach(list, list.ListForExchange(d, s.from), [&](auto r) {
        fieldxKeyed(r, d, true);
        fieldxPut<Copy>(r, s.to, [&](Copy& t) { return t.SelectByKey(d, s.to); });
    });
}

// For a `today` of YYYYMMDD the SPN prefix is "B" and all eight digits; the PNO prefix is the year
// with "C" for team A and "D" for team B, and another team raises no PNO counter. DTLNME holds the
// number as text, and a text that is no number counts as 0.
void fieldxCounters(const Sides& sides, const QString& today)
{
    const db::EmptyNumbersAsNull asStored;
    db::TransactionScope tx;
    auto raise = [&](const char* group, const QString& prefix) {
        RIMOCODMT list;
        const int n = list.ListForExchange(QLatin1String(group), prefix, sides.field);
        for (int i = 0; i < n; ++i)
            RaiseCounter(QLatin1String(group), list.DTLCOD[i], list.DTLNME[i].trimmed().toLongLong(), sides.inHouse);
    };
    raise("SPN", QStringLiteral("B") + today);
    const QString team = G_MobileTeam.trimmed();
    if (team == QLatin1String("A") || team == QLatin1String("B"))
        raise("PNO", today.left(4) + (team == QLatin1String("A") ? u'C' : u'D'));
    tx.commit();
}

}  // namespace

// A visit ends in one of copied, skipped or failed: of ten, seven copied and two skipped leave one
// failed. The two early returns hand back an empty outcome, which does not tell why nothing ran.
ExchangeOutcome Exchange(Run run, const std::vector<ListedVisit>& visits, int listed, const Tables& tables,
                         const Sides& sides, const QString& today,
                         const std::function<void(int, const QString&)>& shown)
{
    ExchangeOutcome out;
    if (sides.oneDatabase)
        return out;
    if (run == Run::ResultsDownload && G_DbName != QLatin1String("QVSOCSC"))
        return out;
    const FieldxSides s = run == Run::Upload ? FieldxSides{sides.field, sides.inHouse}
                                             : FieldxSides{sides.inHouse, sides.field};
    // Stands outside the try block below: a database error here leaves Exchange with no visit
    // touched, and counters once committed stay raised even if visits fail afterwards.
    if (run == Run::Upload)
        fieldxCounters(sides, today);
    // These texts tell progress and go out while the visit's transaction is still open; `copied`
    // and `failed` are settled later, at the commit or in the catch.
    auto tell = [&](const ListedVisit& v, const QString& tail) {
        if (shown)
            shown(v.row, QStringLiteral("%1 ==> %2 : ").arg(listed).arg(v.row) + v.day.PATNUM + u' ' + v.name + tail);
    };
    for (const ListedVisit& v : visits) {
        const VisitDay& d = v.day;
        const QString who = d.PATNUM + u' ' + v.name;
        if (!fieldxWholeKey(d)) {
            out.skipped << who + QStringLiteral(": 검진 자료의 키가 없습니다.");
            continue;
        }
        // Checked where this run would write the examinee's row: on a reservation download
        // whatever the boxes say, else when the box is ticked. The in-house check is asked only if
        // this one found nothing, so a skipped visit has one reason.
        const bool examinee = run == Run::ReservationDownload || tables.examinee;
        QString why = examinee ? fieldxExamineeClash(d.PATNUM, v.RESNO.trimmed(), s.to) : QString();
        if (why.isEmpty() && run == Run::Upload)
            why = fieldxInHouseKeeps(d, sides.field, sides.inHouse);
        if (!why.isEmpty()) {
            out.skipped << who + QStringLiteral(": ") + why;
            continue;
        }
        try {
            db::TransactionScope tx;
            const db::EmptyNumbersAsNull asStored;
            const QString dated = QStringLiteral(" ") + fmt::Dashed(d.ORDDAT);
            switch (run) {
            case Run::Upload:
                // tables.factors is not asked in this branch, so an upload leaves the factors
                // alone.
                if (tables.visit)
                    fieldxVisit(d, s);
                tell(v, QStringLiteral("님의 자료가 처리되었습니다."));
                if (tables.examinee)
                    fieldxExaminee(v.RESNO.trimmed(), s);
                fieldxCharges(d, s);
                if (tables.packages)
                    fieldxPackages(d, s);
                if (tables.findings)
                    fieldxFindings(d, s, true);
                if (tables.items) {
                    fieldxItems(d, s);
                    fieldxAddedItems(d, s);
                }
                if (tables.special)
                    fieldxSpecial(d, s);
                if (tables.general)
                    fieldxQuestionnaire<RIMPOL00T, RIMPOL0OT>(d, s);
                if (tables.oral)
                    fieldxQuestionnaire<RIMPOLTOT, RIMPOLOOT>(d, s);
                break;
            case Run::ReservationDownload:
                fieldxVisit(d, s);
                tell(v, QStringLiteral("님의 자료가 처리되었습니다."));
                fieldxExaminee(v.RESNO.trimmed(), s);
                fieldxPackages(d, s);
                fieldxAddedItems(d, s);
                fieldxSpecial(d, s);
                break;
            case Run::ResultsDownload: {
                auto step = [&](bool on, const char* phrase, const std::function<void()>& f) {
                    if (!on)
                        return;
                    f();
                    tell(v, dated + QString::fromUtf8(phrase));
                };
                step(tables.visit, " 예약/접수 자료가 처리되었습니다.", [&] { fieldxVisit(d, s); });
                step(tables.items, " 검사결과 자료가 처리되었습니다.", [&] { fieldxItems(d, s); });
                step(tables.findings, " 판정 자료가 처리되었습니다.", [&] { fieldxFindings(d, s, false); });
                step(tables.factors, " 유해인자 자료가 처리되었습니다.", [&] { fieldxFactors(d, s); });
                step(tables.examinee, " 수진자 자료가 처리되었습니다.", [&] { fieldxExaminee(v.RESNO.trimmed(), s); });
                step(tables.packages, " 묶음명 자료가 처리되었습니다.", [&] { fieldxPackages(d, s); });
                step(tables.special, " 특수문진 자료가 처리되었습니다.", [&] { fieldxSpecial(d, s); });
                if (tables.general) {
                    bool ok = false;
                    // An examination year of 2009 or later uses RIMPOL00T, 2008 uses RIMPOL02T and
                    // RIMPOL07T. A year that is no number is thrown as DbError so that the catch
                    // below takes it: tables already written for this visit are undone and it is
                    // listed as failed.
                    const int year = v.EXAMYY.trimmed().toInt(&ok);
                    if (!ok)
                        throw db::DbError(QStringLiteral("검진년도가 올바르지 않습니다: ") + v.EXAMYY);
                    if (year >= 2009) {
                        step(true, " 일반문진 자료가 처리되었습니다.",
                             [&] { fieldxQuestionnaire<RIMPOL00T, RIMPOL0OT>(d, s); });
                    } else {
                        step(true, " 일반문진 자료가 처리되었습니다.",
                             [&] { fieldxQuestionnaire<RIMPOL02T, RIMPOL2OT>(d, s); });
                        step(true, " 생애전환기문진 자료가 처리되었습니다.",
                             [&] { fieldxQuestionnaire<RIMPOL07T, RIMPOL7OT>(d, s); });
                    }
                }
                step(tables.oral, " 구강문진 자료가 처리되었습니다.",
                     [&] { fieldxQuestionnaire<RIMPOLTOT, RIMPOLOOT>(d, s); });
                break;
            }
            }
            tx.commit();
            ++out.copied;
        } catch (const db::DbError& e) {
            // A line of the run's result, not a box: the run goes on with the next examinee.
            out.failed << who + QStringLiteral(": ") +
                          qvs::failureLine(e, QStringLiteral("복사하지 못했습니다. 이 수진자는 바뀐 자료가 없습니다."));
        }
    }
    db::Databases::optimizeThreadSessions();
    return out;
}

QString ListedPlace(Tab tab, const Sides& sides)
{
    return tab == Tab::Upload || tab == Tab::Downloaded ? sides.field : sides.inHouse;
}

std::vector<Candidate> ListCandidates(Tab tab, const CandidateFilter& f, const Sides& sides)
{
    std::vector<Candidate> out;
    RIMRESVMT r;
    const int n = r.ListForDownload(f.from, f.to, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, f.STATUS, f.CUSTCD, {}, {},
                                    f.halfDay, f.halfDay.isEmpty() ? QString() : f.boundary, {},
                                    tab == Tab::Results ? QStringLiteral("ASD") : QString(), ListedPlace(tab, sides));
    if (n <= 0)
        return out;
    const auto [sbk, typ, knd, seq] = kit::VisitCodeNames();
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        Candidate c;
        c.day = VisitDay(VisitKey::at(r, i), r.ORDDAT[i]);
        c.PATNME = r.PATNME[i];
        c.RESNO = r.RESNO[i];
        c.PKGNME = r.PKGNME[i];
        c.CUSTCD = r.CUSTCD[i];
        c.CUSTNM = r.CUSTNM[i];
        // Exchange reads the year for the general questionnaire of a results download and nowhere
        // else, so the other tabs leave it empty.
        if (tab == Tab::Results)
            c.EXAMYY = r.EXAMYY[i];
        c.sbk = sbk.value(c.day.EXMSBK);
        c.typ = typ.value(c.day.EXMTYP);
        c.knd = knd.value(c.day.EXMKND);
        c.seq = seq.value(c.day.EXMSEQ);
        out.push_back(std::move(c));
    }
    return out;
}

QString DeleteSummary(const DeleteOutcome& o)
{
    QString text = QStringLiteral("%1건의 자료가 삭제되었습니다.").arg(o.deleted);
    // arg() is applied to the count before the kept lines are added, so a percent sign in a name
    // or an error text is not taken for a place to fill.
    if (!o.kept.isEmpty())
        text += QStringLiteral("\r\n\r\n삭제하지 않은 자료 %1건:\r\n").arg(o.kept.size()) + o.kept.join(QStringLiteral("\r\n"));
    return text;
}

QString ExchangeSummary(const ExchangeOutcome& o)
{
    QString text = QStringLiteral("%1건의 자료가 처리되었습니다.").arg(o.copied);
    if (!o.skipped.isEmpty())
        text += QStringLiteral("\r\n\r\n건너뛴 자료 %1건:\r\n").arg(o.skipped.size()) + o.skipped.join(QStringLiteral("\r\n"));
    if (!o.failed.isEmpty())
        text += QStringLiteral("\r\n\r\n처리되지 않은 자료 %1건:\r\n").arg(o.failed.size()) + o.failed.join(QStringLiteral("\r\n"));
    return text;
}

}  // namespace fieldx
