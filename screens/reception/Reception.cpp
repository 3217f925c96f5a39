#include "screens/reception/Reception.h"
#include "app/common/Utilities.h"
#include "app/link/HospitalLink.h"
#include "app/link/HospitalOrders.h"
#include "app/shell/TQVDATMOD.h"
#include "platform/core/Format.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIMEXRAYT.h"
#include "records/clinical/RIMPOL01T.h"
#include "records/clinical/RIMPOL02T.h"
#include "records/clinical/RIMPOL04T.h"
#include "records/clinical/RIMPOL07T.h"
#include "records/clinical/RIMPOLL1T.h"
#include "records/clinical/RIMPOLTOT.h"
#include "records/exam/RIMEXAMAT.h"
#include "records/exam/RIMEXAMDT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/exam/RIMEXAMOT.h"
#include "records/exam/RIMMAGAMT.h"
#include "records/master/Counters.h"
#include "records/master/MasterRules.h"
#include "records/master/RIMCCODMT.h"
#include "records/master/RIMCITEMT.h"
#include "records/master/RIMCUSTAT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/master/RQVSITEMT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVOT.h"
#include "records/visit/RIMRESVPT.h"
#include "records/visit/ROSBQUE01.h"
#include "records/visit/VisitRules.h"
#include "screens/reception/ChargeRow.h"
#include "screens/reception/PaymentRules.h"
#include "screens/reception/VisitPrice.h"
#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

namespace rcpt {

namespace {

bool rcptIn(const QString& v, std::initializer_list<const char*> set)
{
    for (const char* s : set)
        if (v == QLatin1String(s))
            return true;
    return false;
}

QString rcptNum(qint64 v) { return QString::number(v); }

struct rcptItem {
    QString EXMCOD, ROMCOD, SLIPCD, RSLTYP, SPCOD1, TUBCD1, RESLT1, RESLT2, ADDTYP, KNDTYP;
};

// The visit's item rows in use on its date, read once a reception; the rows the
// reception adds join them. Their order numbers go on from the examinee's highest
// of the date, read once under the table's write lock, which then stays until the
// reception's transaction ends (as it would after the first numbered insert).
class rcptItemRows {
public:
    explicit rcptItemRows(const ReceptionInput& in) : in_(in) {}

    // Creates the item row unless the visit has one of the item in use.
    bool create(const QString& PKGCOD, const QString& EXAMYY, const rcptItem& it)
    {
        if (holds(it.EXMCOD, {}, false))
            return false;
        insert(PKGCOD, EXAMYY, it);
        return true;
    }
    // Creates the item row unless the visit has one in use of that item and slip
    // (an empty item or slip matches any).
    bool createOfSlip(const QString& PKGCOD, const QString& EXAMYY, const rcptItem& it)
    {
        if (holds(it.EXMCOD, it.SLIPCD, true))
            return false;
        insert(PKGCOD, EXAMYY, it);
        return true;
    }
    // The rows and the highest number as a read under the reception's turn gave
    // them: ListDeskLinesAndItems' list "5".
    void seed(const RIMRESVPT& plan, int rows)
    {
        takeNumbers();
        std::vector<std::pair<QString, QString>> inUse;
        std::optional<QString> highest;  // on every row of the list, which has one at least
        for (int i = 0; i < rows; ++i) {
            if (plan.LSTTYP[i] != u"5")
                continue;
            highest = plan.MAXNUM[i];
            if (!plan.ORDNUM[i].isEmpty())
                inUse.push_back({plan.EXMCOD[i], plan.SLIPCD[i]});
        }
        if (!highest)
            return;
        rows_ = std::move(inUse);
        next_ = db::followingNumber(*highest, QStringLiteral("ORDNUM"));
        read_ = true;
    }
    // Rows were deleted: the next check reads the rows and the next number anew.
    void forget() { read_ = false; }
    // Writes the rows created since the last time, with their long results, in one
    // statement: before a statement that reads or deletes item rows, and at the end.
    void flush()
    {
        if (pending_.empty())
            return;
        RIMEXAMMT().InsertRows(pending_);
        pending_.clear();
    }

private:
    bool holds(const QString& EXMCOD, const QString& SLIPCD, bool emptyMatchesAny)
    {
        if (!read_) {
            takeNumbers();
            RIMEXAMMT r;
            const int n = r.ListVisitRowsWithHighestNumber(in_.key);
            rows_.clear();
            for (int i = 0; i < n; ++i)
                if (!r.ORDNUM[i].isEmpty())
                    rows_.push_back({r.EXMCOD[i], r.SLIPCD[i]});
            next_ = db::followingNumber(r.MAXNUM.text(), QStringLiteral("ORDNUM"));
            read_ = true;
        }
        // A stored empty value equals no text: the statements' tests never match it.
        auto same = [emptyMatchesAny](const QString& stored, const QString& wanted) {
            return wanted.isEmpty() ? emptyMatchesAny : !stored.isEmpty() && stored == wanted;
        };
        return std::any_of(rows_.begin(), rows_.end(), [&](const auto& row) {
            return same(row.first, EXMCOD) && (SLIPCD.isEmpty() || same(row.second, SLIPCD));
        });
    }

    // The rows come with the day's highest number: serialised before they are
    // read. The money event the reception writes later draws its number in the
    // same transaction; one lock statement holds both tables.
    void takeNumbers()
    {
        if (!lock_)
            lock_.emplace(QStringList{QStringLiteral("IMEXAMMT"), QStringLiteral("IMMAGAMT")}, db::Handling::DN);
    }

    // One item row under the next order number, with its long result.
    void insert(const QString& PKGCOD, const QString& EXAMYY, const rcptItem& it)
    {
        const VisitDay& k = in_.key;
        const QString ORDNUM = QString::number(next_++);
        pending_.push_back(dayKeyed(k, IMEXAMMTRow{.ORDNUM = ORDNUM,
                                                   .PKGCOD = PKGCOD,
                                                   .EXMCOD = it.EXMCOD,
                                                   .ROMCOD = it.ROMCOD,
                                                   .SLIPCD = it.SLIPCD,
                                                   .RSLTYP = it.RSLTYP,
                                                   .RESLT1 = it.RESLT1,
                                                   .RESLT2 = it.RESLT2,
                                                   .ADDTYP = it.ADDTYP,
                                                   .SPCOD1 = it.SPCOD1,
                                                   .TUBCD1 = it.TUBCD1,
                                                   .CUSTCD = in_.CUSTCD,
                                                   .KNDTYP = it.KNDTYP,
                                                   .USETYP = QStringLiteral("Y"),
                                                   .EXAMYY = EXAMYY}));
        rows_.push_back({it.EXMCOD, it.SLIPCD});  // every insert follows a check, which read the rows
    }

    const ReceptionInput& in_;
    std::vector<std::pair<QString, QString>> rows_;  // item and slip of each row in use
    bool read_ = false;
    qint64 next_ = 0;  // the next order number, read with the rows
    std::optional<db::SerialScope> lock_;
    std::vector<IMEXAMMTRow> pending_;
};

void rcptXray(const VisitDay& k, const QString& EXMCOD, const QString& code)
{
    if (code.isEmpty())
        return;
    const auto [jugtyp, jugnme] = XrayFinding(code);
    RIMEXRAYT().InsertIfMissing(k, EXMCOD, code, jugtyp, jugnme);
}

}  // namespace

// ---- Reads before the writes ----

FirstRoundKey FindFirstRound(const QString& PATNUM, const QString& EXMKND, const QString& windowStart,
                             const QString& ORDDAT)
{
    FirstRoundKey out;
    RIMRESVOT r;
    if (r.ListReservationDates(PATNUM, {}, {}, EXMKND, QStringLiteral("1"), ORDDAT, windowStart) > 0) {
        out.found = true;
        out.EXMDAT = r.EXMDAT[0];
        out.EXMSBK = r.EXMSBK[0];
        out.EXMTYP = r.EXMTYP[0];
    }
    return out;
}

qint64 ReceivedCountOfDoctor(const QString& date, const QString& JUGDOT)
{
    RIMRESVMT r;
    const int n = r.CountByDoctor(date, QStringLiteral("B"), {}, JUGDOT);
    for (int i = 0; i < n; ++i)
        if (r.JUGDOT[i] == JUGDOT)
            return fmt::Whole(r.PATNUM[i]);
    return n > 0 ? fmt::Whole(r.PATNUM[0]) : -1;
}

static bool rcptDiscounted(bool addContract, int custypItem, const QString& EXMSEQ, const QString& CUSTCD,
                           const QString& EXMKND)
{
    if (!addContract || custypItem > 1 || EXMSEQ != QLatin1String("1"))
        return false;
    return CUSTCD != QLatin1String("H0004") || rcptIn(EXMKND, {"01", "02"});
}

static double rcptRate(const QString& DISRAT)
{
    bool ok = false;
    const double rate = DISRAT.trimmed().toDouble(&ok);
    return ok ? rate : 0;
}

double DiscountRate(bool addContract, int custypItem, const QString& EXMSEQ, const QString& CUSTCD,
                    const QString& EXMKND)
{
    if (!rcptDiscounted(addContract, custypItem, EXMSEQ, CUSTCD, EXMKND))
        return 0;
    RIMCUSTMT c;
    if (c.SelectByKey(CUSTCD, QStringLiteral("1")) <= 0)
        return 0;
    return rcptRate(c.DISRAT.text());
}

QString PackageTypesText(const VisitDay& k, const QString& EXAMYY)
{
    QString out = QStringLiteral("P");
    int n = 0;
    if (EXAMYY.toInt() < 2009 || k.EXMSEQ != QLatin1String("2")) {
        RIMRESVPT p;
        n = p.ListPackageTypes(k);
        for (int i = 0; i < n; ++i)
            out += p.PKGTYP[i];
    } else {
        RIMEXAMDT d;
        n = d.ListPackageTypes(k);
        for (int i = 0; i < n; ++i)
            out += d.KNDTYP[i];
    }
    return n > 0 ? out : QStringLiteral("P") + k.EXMKND;
}

// The year and types of ListVisitYearAndPackageTypes' n rows.
static VisitYearAndTypes rcptYearAndTypes(const VisitDay& k, const RIMRESVPT& p, int n)
{
    VisitYearAndTypes out;
    if (n <= 0)
        return out;
    out.found = true;
    out.EXAMYY = p.EXAMYY[0];
    out.PKGCOD = QStringLiteral("P");
    for (int i = 0; i < n; ++i)
        out.PKGCOD += p.PKGTYP[i];
    out.hasPackage = p.HASPKG[0] == u"Y";
    if (!out.hasPackage)
        out.PKGCOD += k.EXMKND;
    return out;
}

VisitYearAndTypes YearAndPackageTypes(const VisitDay& k)
{
    VisitYearAndTypes out;
    if (k.EXMSEQ == QLatin1String("2")) {
        // From 2009 on a second round's types come from its planned items: the year first.
        RIMRESVMT visit;
        if (visit.SelectByKey(k) <= 0)
            return out;
        out.found = true;
        out.EXAMYY = visit.EXAMYY.text();
        out.PKGCOD = PackageTypesText(k, out.EXAMYY);
        return out;
    }
    RIMRESVPT p;
    return rcptYearAndTypes(k, p, p.ListVisitYearAndPackageTypes(k));
}

SaveChecks ReadSaveChecks(const VisitDay& k, const QString& date, const QString& JUGDOT, bool addContract,
                          int custypItem, const QString& CUSTCD, bool withPatient)
{
    SaveChecks out;
    const bool discounted = rcptDiscounted(addContract, custypItem, k.EXMSEQ, CUSTCD, k.EXMKND);
    RIMRESVPT p;
    const int n = k.EXMSEQ == QLatin1String("2") || JUGDOT.isEmpty()
                      ? 0
                      : p.ListVisitYearAndPackageTypes(k, {.ORDDAT = date,
                                                           .JUGDOT = JUGDOT,
                                                           .CUSTCD = discounted ? CUSTCD : QString(),
                                                           .patient = withPatient});
    if (n <= 0) {
        // A second round's types, a count over every doctor, or no visit: each
        // read of its own.
        if (withPatient)
            out.patientFound = RIMPATBAT().SelectByKey(k.PATNUM, {}) > 0;
        out.doctorCount = ReceivedCountOfDoctor(date, JUGDOT);
        out.discountRate = DiscountRate(addContract, custypItem, k.EXMSEQ, CUSTCD, k.EXMKND);
        out.visit = YearAndPackageTypes(k);
        return out;
    }
    out.patientFound = withPatient && fmt::Whole(p.PATCNT[0]) > 0;
    const qint64 count = fmt::Whole(p.DOTCNT[0]);
    out.doctorCount = count > 0 ? count : -1;
    out.discountRate = discounted ? rcptRate(p.DISRAT[0]) : 0;
    out.visit = rcptYearAndTypes(k, p, n);
    return out;
}

bool AsksLifeTransition(const QString& age, const QString& PKGCOD)
{
    const QString a = age.trimmed();
    if (a != QLatin1String("40") && a != QLatin1String("66"))
        return false;
    return PKGCOD.mid(1, 2) != QLatin1String("07") && PKGCOD.mid(3, 2) != QLatin1String("07");
}

QString ReceptionNumber(const QString& EXMTYP, const QString& year4, qint64 serial)
{
    return EXMTYP + year4.mid(2, 2) + ZeroPad7(QString::number(serial));
}

// ---- Presets ----

Preset PresetFor(const QString& c, const QString& EXMKND, bool pregnant, bool packageStep)
{
    Preset p;
    const bool oral = EXMKND == QLatin1String("08");
    if (rcptIn(c, {"B003012", "B003016", "B003018"}) ||
        (packageStep && rcptIn(c, {"L01003006", "L01003010", "L01003005"})))
        p.RESLT1 = QStringLiteral("-");
    else if (c == QLatin1String("B003017") || (packageStep && c == QLatin1String("L01003003")))
        p.RESLT1 = QStringLiteral("6.0");
    else if (rcptIn(c, {"OTS01", "OTS02", "OY001", "OY211", "OY0003", "Y0008", "Y1008", "Y1009"}))
        p.RESLT2 = oral ? QStringLiteral("없음") : QStringLiteral("특이소견없음");
    else if (c == QLatin1String("G2101")) {
        p.RESLT2 = pregnant ? QString::fromUtf8(desk::kPregnantChestResult) : QStringLiteral("정상");
        p.xrayCode = pregnant ? QStringLiteral("X11") : QStringLiteral("X01");
    } else if (c == QLatin1String("E6541")) {
        p.RESLT2 = QStringLiteral("정상");
        p.xrayCode = QStringLiteral("E01");
    }
    if (packageStep && oral) {
        if (c == QLatin1String("OY103"))
            p.RESLT2 = QStringLiteral("정상");
        else if (rcptIn(c, {"OY502", "OY503", "OY504", "OY505", "OY507", "OY508", "OY509", "OY510", "OY511", "OY512",
                            "OY513", "ON002", "OY051", "OY071"}))
            p.RESLT2 = QStringLiteral("없음");
        else if (rcptIn(c, {"OY081", "OY061"}))
            p.RESLT2 = QStringLiteral("양호");
    }
    return p;
}

std::pair<QString, QString> XrayFinding(const QString& code)
{
    if (code == QLatin1String("X01"))
        return {QStringLiteral("A"), QStringLiteral("정상")};
    if (code == QLatin1String("X11"))
        return {QString(), QStringLiteral("미촬영")};
    if (code == QLatin1String("E01"))
        return {QStringLiteral("1"), QStringLiteral("정상")};
    return {};
}

QString UnrankKind(const QString& kind)
{
    if (kind == QLatin1String("999"))
        return QStringLiteral("02");
    if (kind == QLatin1String("998"))
        return QStringLiteral("07");
    if (kind == QLatin1String("997"))
        return QStringLiteral("06");
    return kind;
}

// ---- Reception ----

namespace {

// What the steps of a reception share once its visit is read: the visit's year
// and package types, its lines and lists as one read gave them, its item rows.
struct rcptVisit {
    explicit rcptVisit(const ReceptionInput& input) : in(input), k(input.key), items(input) {}

    // The rows of one list; the lists come one after the other, the lines first.
    std::vector<int> rowsOf(char16_t list) const
    {
        std::vector<int> rows;
        for (int i = 0; i < planRows; ++i)
            if (plan.LSTTYP[i] == QChar(list))
                rows.push_back(i);
        return rows;
    }

    const ReceptionInput& in;
    const VisitDay& k;
    QString EXAMYY, PKGCOD;
    bool packageItems = false;  // the package's items, not the planned items of a second round
    RIMRESVPT plan;
    int planRows = 0;
    rcptItemRows items;
};

// The visit's lines with the items the reception orders, in one read: the
// package items, the added ones and the workplace's contract items. None of
// their tables is written before they are used, but for the added items. The
// visit's item rows and their numbers come with them, under the reception's turn.
void rcptReadPlan(rcptVisit& r)
{
    const ReceptionInput& in = r.in;
    const VisitDay& k = r.k;
    const bool contract = in.addContractItems && k.EXMSEQ == QLatin1String("1");
    r.planRows = qMax(r.plan.ListDeskLinesAndItems(k, {.packageItems = r.packageItems,
                                                       .addedItems = true,
                                                       .CUSTCD = contract ? in.CUSTCD : QString(),
                                                       .EXAMYY = r.EXAMYY,
                                                       .ITEMYY = master::packageYear(r.EXAMYY),
                                                       .itemRowsOn = k.ORDDAT}),
                      0);
    if (!k.ORDDAT.isEmpty() && r.planRows > 0)
        r.items.seed(r.plan, r.planRows);
}

// The names of the first 21 package lines without blanks, joined with "+".
QString rcptPackageNames(const rcptVisit& r, const std::vector<int>& lines)
{
    QStringList names;
    for (int i = 0; i < qMin(int(lines.size()), 21); ++i)
        names << QString(r.plan.PKGNME[i]).remove(QLatin1Char(' '));
    return names.join(QLatin1Char('+'));
}

// Package items, or the planned items of a second round; the count created.
int rcptPackageItems(rcptVisit& r)
{
    const VisitDay& k = r.k;
    const RIMRESVPT& plan = r.plan;
    const bool pregnant = r.in.PAPTP2 == QLatin1String("2");
    const bool oral = k.EXMKND == QLatin1String("08");
    int created = 0;
    if (r.packageItems) {
        for (const int i : r.rowsOf(u'2')) {
            const Preset p = PresetFor(plan.EXMCOD[i], k.EXMKND, pregnant, true);
            created += r.items.create(r.PKGCOD, r.EXAMYY,
                                      {.EXMCOD = plan.EXMCOD[i],
                                       .ROMCOD = plan.ROMCOD[i],
                                       .SLIPCD = plan.SLIPCD[i],
                                       .RSLTYP = plan.RSLTYP[i],
                                       .SPCOD1 = plan.SPCCOD[i],
                                       .TUBCD1 = plan.TUBCOD[i],
                                       .RESLT1 = p.RESLT1,
                                       .RESLT2 = p.RESLT2,
                                       .ADDTYP = QStringLiteral("N"),
                                       .KNDTYP = UnrankKind(plan.EXMKND[i])});
            if (!oral)
                rcptXray(k, plan.EXMCOD[i], p.xrayCode);
        }
    } else {
        RIMEXAMDT items;
        const int n = items.ListItemsToOrder(k);
        for (int i = 0; i < n; ++i) {
            const Preset p = PresetFor(items.EXMCOD[i], k.EXMKND, pregnant, false);
            created += r.items.create(r.PKGCOD, r.EXAMYY,
                                      {.EXMCOD = items.EXMCOD[i],
                                       .ROMCOD = items.ROOMCD[i],
                                       .SLIPCD = items.SLIPCD[i],
                                       .RSLTYP = items.RSLTYP[i],
                                       .SPCOD1 = items.SPCCOD[i],
                                       .TUBCD1 = items.TUBCOD[i],
                                       .RESLT1 = p.RESLT1,
                                       .RESLT2 = p.RESLT2,
                                       .ADDTYP = QStringLiteral("N"),
                                       .KNDTYP = UnrankKind(items.EXMKND[i])});
            rcptXray(k, items.EXMCOD[i], p.xrayCode);
        }
        RIMEXAMDT().UpdateOrderDate(k, {}, k.ORDDAT);
    }
    return created;
}

// Hepatitis items of the package kind: ordered ("1") or taken off ("2"); the count created.
int rcptFixedItems(rcptVisit& r)
{
    const QString fixedKind = desk::FixedItemKind(r.PKGCOD);
    int created = 0;
    if (!fixedKind.isEmpty() && r.in.HEPTYP == QLatin1String("1")) {
        RIMRESVPT fixed;
        const int n = fixed.ListFixedItems(r.EXAMYY, fixedKind);
        for (int i = 0; i < n; ++i)
            created += r.items.create(r.PKGCOD, r.EXAMYY,
                                      {.EXMCOD = fixed.EXMCOD[i],
                                       .ROMCOD = fixed.ROMCOD[i],
                                       .SLIPCD = fixed.SLIPCD[i],
                                       .RSLTYP = fixed.RSLTYP[i],
                                       .SPCOD1 = fixed.SPCCOD[i],
                                       .TUBCD1 = fixed.TUBCOD[i],
                                       .RESLT1 = {},
                                       .RESLT2 = {},
                                       .ADDTYP = QStringLiteral("N"),
                                       .KNDTYP = fixedKind});
    } else if (!fixedKind.isEmpty() && r.in.HEPTYP == QLatin1String("2")) {
        r.items.flush();
        RIMEXAMMT().DeleteFixedItemsOfKind(r.k, fixedKind);
        r.items.forget();
    }
    return created;
}

// An added item: code, room, slip, result type and kind.
using rcptAdded = std::array<QString, 5>;

// The added items the reception orders.
std::vector<rcptAdded> rcptAddedItems(rcptVisit& r)
{
    const VisitDay& k = r.k;
    std::vector<rcptAdded> addedItems;
    for (const int i : r.rowsOf(u'3'))
        addedItems.push_back(
            {{r.plan.EXMCOD[i], r.plan.ROMCOD[i], r.plan.SLIPCD[i], r.plan.RSLTYP[i], r.plan.EXMKND[i]}});

    // Sleep endoscopy becomes an added item of the cancer screenings.
    if (desk::IsCancerKind(k.EXMKND) && r.in.sleepEndoscopy) {
        r.items.flush();
        RQVSITEMT master;
        const qint64 price = master.SelectByKey(r.EXAMYY, QStringLiteral("SSLEEP")) > 0 ? fmt::Whole(master.EXMAMT) : 0;
        if (RIMEXAMMT().SelectByItem(k, QStringLiteral("SSLEEP"), QStringLiteral("Y")) <= 0 &&
            RIMEXAMAT().SelectByItem(k, QStringLiteral("SSLEEP")) <= 0) {
            RIMEXAMAT().Insert(dayKeyed(k, IMEXAMATRow{.EXMCOD = QStringLiteral("SSLEEP"),
                                                       .ADDTYP = QStringLiteral("1"),
                                                       .CELTYP = QStringLiteral("0"),
                                                       .EXMAMT = rcptNum(price),
                                                       .INSAMT = QStringLiteral("0"),
                                                       .KNDTYP = k.EXMKND,
                                                       .USETYP = QStringLiteral("Y"),
                                                       .EXAMYY = r.EXAMYY}));
            // Written since the read: the added items are read again.
            RIMEXAMAT added;
            const int n = added.ListChargedItems(k, {}, {});
            addedItems.clear();
            for (int i = 0; i < n; ++i)
                addedItems.push_back(
                    {{added.EXMCOD[i], added.ROOMCD[i], added.SLIPCD[i], added.RSLTYP[i], added.KNDTYP[i]}});
        }
    }
    return addedItems;
}

// Orders the added items the visit does not order yet; the count created.
int rcptOrderAdded(rcptVisit& r, const std::vector<rcptAdded>& addedItems)
{
    const VisitDay& k = r.k;
    int created = 0;
    for (const auto& [EXMCOD, ROOMCD, SLIPCD, RSLTYP, KNDTYP] : addedItems) {
        if (!r.items.createOfSlip(r.PKGCOD, r.EXAMYY,
                                  {.EXMCOD = EXMCOD,
                                   .ROMCOD = ROOMCD,
                                   .SLIPCD = SLIPCD,
                                   .RSLTYP = RSLTYP,
                                   .SPCOD1 = {},
                                   .TUBCD1 = {},
                                   .RESLT1 = {},
                                   .RESLT2 = {},
                                   .ADDTYP = QStringLiteral("Y"),
                                   .KNDTYP = KNDTYP}))
            continue;
        ++created;
        RIMEXAMUT().UpdateUseFlag(k, k.ORDDAT, EXMCOD, QStringLiteral("Y"));
    }
    if (!addedItems.empty())
        RIMEXAMAT().UpdateOrderDateAndUse(k, {}, k.ORDDAT, QStringLiteral("Y"));
    return created;
}

// The visit's package amounts, from the items written so far; the cancer rule
// settles the five choices too.
Amounts rcptAmounts(rcptVisit& r, const std::vector<int>& lines, std::array<QString, 5>& CANTP)
{
    const ReceptionInput& in = r.in;
    const VisitDay& k = r.k;
    r.items.flush();
    Amounts a;
    if (k.EXMKND == QLatin1String("08")) {
        for (const int i : lines) {
            a.P += fmt::Whole(r.plan.PKGAMT[i]);
            a.C += fmt::Whole(r.plan.CSTAMT[i]);
            a.I += fmt::Whole(r.plan.INSAMT[i]);
        }
    } else if (desk::IsCancerKind(k.EXMKND)) {
        RIMRESVPT s;
        const int n = s.SumInsuranceAmounts(k, {});
        std::vector<desk::CancerSumRow> rows;
        for (int i = 0; i < n; ++i)
            rows.push_back({s.EXMCOD[i], s.ORDTYP[i], double(fmt::Whole(s.INSAMT[i]))});
        const desk::CancerAmounts c = desk::RecalcCancerAmounts(rows, CANTP, in.CUSTCD);
        a.P = c.package;
        a.I = c.insurance;
        CANTP = c.choices;
    } else if (!in.PKAGRP.isEmpty()) {
        RIMCCODMT c;
        if (c.SelectByKey(in.CUSTCD, QStringLiteral("PKG"), in.PKAGRP) > 0) {
            a.P = fmt::Whole(c.PKGAMT);
            a.C = fmt::Whole(c.CSTAMT);
            a.I = fmt::Whole(c.INSAMT);
        }
    } else {
        // Priced by the burden the desk chose, not the reservation's (the visit's
        // update stores it).
        GeneralAmountInput g;
        g.workplacePays = in.CUSTYP == QLatin1String("Y");
        g.atDesk = in.RCPTYP == QLatin1String("Y");
        g.discountRate = in.discountRate;
        a = ReceivedCharge(k, {}, g, g.workplacePays ? QStringLiteral("Y") : QStringLiteral("N")).value_or(Amounts{});
    }
    return a;
}

// The visit, received: the row as read with what the reception sets.
IMRESVMTRow rcptReceivedRow(const rcptVisit& r, const RIMRESVMT& visit, const ReceptionOutcome& out)
{
    const ReceptionInput& in = r.in;
    const Amounts& a = out.amounts;
    IMRESVMTRow v = visit.row();
    v.ORDDAT = r.k.ORDDAT;
    v.ORDTIM = in.ORDTIM;
    v.ORDSEQ = out.ORDSEQ;
    v.STATUS = QStringLiteral("B");
    v.INSUNO = in.INSUNO;
    v.PKGCOD = out.PKGCOD;
    v.PKGNME = out.PKGNME;
    v.PKGAMT = rcptNum(a.P);
    v.CSTAMT = rcptNum(a.C);
    v.INSAMT = rcptNum(a.I);
    v.CADAMT = rcptNum(in.CADAMT);
    v.PADAMT = rcptNum(in.PADAMT);
    v.HEPTYP = in.HEPTYP;
    v.EKGTYP = in.EKGTYP;
    v.PAPTYP = in.PAPTYP;
    v.PAPTP2 = in.PAPTP2;
    v.INSTP1 = in.INSTP1;
    v.INSTP2 = in.INSTP2;
    v.CUSTCD = in.CUSTCD;
    v.INSCOD = in.INSCOD;
    v.JUGDOT = in.JUGDOT;
    v.CUSTYP = in.CUSTYP;
    v.RCPTYP = in.RCPTYP;
    v.HEALCD = in.HEALCD;
    v.HEALTP = in.HEALTP;
    v.CANTP1 = out.CANTP[0];
    v.CANTP2 = out.CANTP[1];
    v.CANTP3 = out.CANTP[2];
    v.CANTP4 = out.CANTP[3];
    v.CANTP5 = out.CANTP[4];
    v.EXAMYY = r.EXAMYY;
    v.AGRTYP = in.AGRTYP;
    v.EXMSB2 = in.EXMSB2;
    v.EXMTY2 = in.EXMTY2;
    v.NATITP = in.NATITP;
    return v;
}

// The received visit as the desk shows it, from what the reception read and wrote.
desk::VisitShown rcptShown(const RIMRESVMT& visit, const IMRESVMTRow& v, const QString& REMARK,
                           std::vector<desk::PackageLine> packages)
{
    desk::VisitShown shown{.visit = v,
                           .CUSTNM = visit.CUSTNM.text(),
                           .CASAMT = visit.CASAMT.text(),
                           .CARAMT = visit.CARAMT.text(),
                           .packages = std::move(packages)};
    shown.visit.REMARK = REMARK;
    shown.previousRounds = desk::PreviousRounds(visit.ORDDT1.text(), visit.ORDDT2.text(), visit.ORDDT3.text());
    return shown;
}

// The money event, and the open receipt when money is due at the desk.
void rcptWriteMoney(const rcptVisit& r, const ReceptionOutcome& out, bool addedItems)
{
    const ReceptionInput& in = r.in;
    const VisitDay& k = r.k;
    const Amounts& a = out.amounts;
    RIMMAGAMT().InsertWithNextOrderNumbers({desk::ChargeRow(k, {.ORDDAT = in.today,
                                                                .STATUS = QStringLiteral("B"),
                                                                .INSUNO = in.INSUNO,
                                                                .PKGCOD = out.PKGCOD,
                                                                .PKGAMT = a.P,
                                                                .CSTAMT = a.C,
                                                                .INSAMT = a.I,
                                                                .CADAMT = in.CADAMT,
                                                                .PADAMT = in.PADAMT,
                                                                .CUSTCD = in.CUSTCD,
                                                                .REMARK = QStringLiteral("접수자료"),
                                                                .RCPTYP = QStringLiteral("N")})});
    // The open receipt of the package amounts with the added ones ("N"), or of the
    // added ones alone ("Y").
    auto receipt = [&](const Amounts& package, const QString& ADDTYP) {
        return keyed(k, IMRECEMTRow{.RECDAT = k.ORDDAT,
                                    .RECNUM = QStringLiteral("0"),
                                    .RCPTYP = QStringLiteral("N"),
                                    .STATUS = QStringLiteral("B"),
                                    .INSUNO = in.INSUNO,
                                    .PKGCOD = out.PKGCOD,
                                    .PKGAMT = rcptNum(package.P),
                                    .CSTAMT = rcptNum(package.C),
                                    .INSAMT = rcptNum(package.I),
                                    .CADAMT = rcptNum(in.CADAMT),
                                    .PADAMT = rcptNum(in.PADAMT),
                                    .CASAMT = QStringLiteral("0"),
                                    .CARAMT = QStringLiteral("0"),
                                    .ADDTYP = ADDTYP,
                                    .CUSTCD = in.CUSTCD});
    };
    if (out.due > 0)
        RIMRECEMT().InsertWithNextNumber(receipt(a, QStringLiteral("N")));
    else if (in.PADAMT > 0 && addedItems)
        // The examinee's own added items, ordered again (a visit received anew
        // after its reception was cancelled): owed at the desk as when the items
        // were first applied.
        RIMRECEMT().InsertWithNextNumber(receipt(Amounts{}, QStringLiteral("Y")));
}

// The workplace's contract items; the count created.
int rcptContractItems(rcptVisit& r)
{
    int created = 0;
    for (const int i : r.rowsOf(u'4'))
        created += r.items.createOfSlip(r.PKGCOD, r.EXAMYY,
                                        {.EXMCOD = r.plan.EXMCOD[i],
                                         .ROMCOD = r.plan.ROMCOD[i],
                                         .SLIPCD = r.plan.SLIPCD[i],
                                         .RSLTYP = r.plan.RSLTYP[i],
                                         .SPCOD1 = r.plan.SPCCOD[i],
                                         .TUBCD1 = r.plan.TUBCOD[i],
                                         .RESLT1 = {},
                                         .RESLT2 = {},
                                         .ADDTYP = QStringLiteral("Y"),
                                         .KNDTYP = QStringLiteral("97")});
    return created;
}

}  // namespace

ReceptionOutcome Receive(const ReceptionInput& in)
{
    ReceptionOutcome out;
    const VisitDay& k = in.key;
    db::TransactionScope tx;
    // It writes a charge row: the turn before the visit, in the payments' order,
    // so that a payment of the visit at the same moment waits for it (or it for the
    // payment); with the item rows' lock, which its item rows take anyway.
    // The open receipt's table too, which it may write: one lock statement for the three.
    RIMMAGAMT::TakeTurnWith({QStringLiteral("IMEXAMMT"), QStringLiteral("IMRECEMT")});
    // The visit with what the desk shows beside it: its paid sums, the rounds
    // before it and the name of the workplace it is received for; the read holds
    // the visit and is compared with what the desk showed.
    const bool second = k.EXMSEQ == QLatin1String("2");
    RIMRESVMT visit;
    const bool exists = visit.SelectForReception(k, in.CUSTCD, second ? QString() : k.ORDDAT) > 0;
    if (const std::optional<QString> stale = kit::StaleAsRead(k, in.seen, exists, visit.row())) {
        out.found = true;
        out.stale = *stale;
        return out;
    }
    if (!exists)
        return out;
    out.found = true;
    rcptVisit r(in);
    r.EXAMYY = visit.EXAMYY.text();
    out.ORDSEQ = visit.ORDSEQ.text();
    if (out.ORDSEQ.isEmpty()) {
        const QString counter = k.EXMTYP + in.year4.mid(2, 2);
        out.ORDSEQ = ReceptionNumber(k.EXMTYP, in.year4, IssueNumber(QStringLiteral("ACP"), counter));
    }
    out.PKGCOD = r.PKGCOD = in.PKGCOD.isEmpty() ? PackageTypesText(k, r.EXAMYY) : in.PKGCOD;

    r.packageItems = r.EXAMYY.toInt() < 2009 || k.EXMSEQ != QLatin1String("2");
    rcptReadPlan(r);
    const std::vector<int> lines = r.rowsOf(u'1');
    out.PKGNME = rcptPackageNames(r, lines);
    std::vector<desk::PackageLine> packages = desk::PackageLines(r.plan, int(lines.size()));

    out.itemRows += rcptPackageItems(r);
    out.itemRows += rcptFixedItems(r);
    const std::vector<rcptAdded> addedItems = rcptAddedItems(r);
    out.itemRows += rcptOrderAdded(r, addedItems);

    out.CANTP = in.CANTP;
    out.amounts = rcptAmounts(r, lines, out.CANTP);
    out.due = AmountDue(out.amounts, in.RCPTYP == QLatin1String("Y"), k.EXMKND, in.formDue);

    const IMRESVMTRow v = rcptReceivedRow(r, visit, out);
    RIMRESVMT().Update(v, in.REMARK);
    if (!second && visit.COUNT1.text().toInt() > 0 && visit.COUNT2.text().toInt() > 0)
        out.shown = rcptShown(visit, v, in.REMARK, std::move(packages));

    rcptWriteMoney(r, out, !addedItems.empty());
    out.itemRows += rcptContractItems(r);

    // Special-examination answers: the missing ones, answered "3"; answers
    // entered since an earlier reception stay.
    if (rcptIn(k.EXMKND, {"01", "09", "10", "11"}) && k.EXMSEQ == QLatin1String("1"))
        RIMPOLL1T().CreateAnswers(k);

    r.items.flush();
    RIMRESVPT().UpdateOrderDate(k, {}, k.ORDDAT);
    // The visit as written above: nothing after that update changes it.
    out.seen = kit::VisitSeen::of(k, v);
    tx.commit();
    return out;
}

// ---- Order hand-over ----

QString ContainerCount(const QString& SPCTYP, const QString& SOUCOD)
{
    return his::SpecimenType(SPCTYP, SOUCOD);
}

QString OrderRecord(const QString& PATNUM, const QString& ORDDAT, const QString& EXMSEQ, const QString& containers,
                    const QString& ORDNUM, const QString& SOUCOD, const QString& SLPCD3, const QString& ROMCD3,
                    const QString& SPCNO1, const QString& SPCOD3, const QString& today, const QString& now)
{
    return his::OrderRecord({.PATNUM = PATNUM,
                             .ORDDAT = ORDDAT,
                             .EXMSEQ = EXMSEQ,
                             .inOut = QStringLiteral("O"),
                             .specimenType = containers,
                             .ORDNUM = ORDNUM,
                             .SOUCOD = SOUCOD,
                             .SLPCD3 = SLPCD3,
                             .ROMCD3 = ROMCD3,
                             .SPCNO1 = SPCNO1,
                             .SPCOD3 = SPCOD3},
                            today, now);
}

HandOverOutcome HandOverOrders(const HandOverInput& in)
{
    HandOverOutcome out;
    if (!his::Active())
        return out;
    const VisitDay& k = in.key;
    const his::Step patient = his::RegisterPatient(k.PATNUM, in.PATNME, in.RESNO);
    if (!patient.ok) {
        out.error = patient.error;
        return out;
    }
    out.patientRegistered = patient.done;
    RIMEXAMMT items;
    const int n = items.ListItemsBySlipGroup(k, QStringLiteral("AL"), {});
    for (int i = 0; i < n; ++i) {
        const QString code = items.EXMCOD[i];
        if (in.skipBloodType && rcptIn(code, {"B20101", "B20212"}))
            continue;
        const QString ordnum = items.ORDNUM[i];
        const his::Step order = his::QueueOrder({.PATNUM = k.PATNUM,
                                                 .ORDDAT = k.ORDDAT,
                                                 .EXMSEQ = k.EXMSEQ,
                                                 .inOut = QStringLiteral("O"),
                                                 .specimenType = ContainerCount(items.SPCTYP[i], items.SOUCOD[i]),
                                                 .ORDNUM = ordnum,
                                                 .SOUCOD = items.SOUCOD[i],
                                                 .SLPCD3 = items.SLPCD3[i],
                                                 .ROMCD3 = items.ROMCD3[i],
                                                 .SPCNO1 = items.SPCNO1[i],
                                                 .SPCOD3 = items.SPCOD3[i]},
                                                in.today, in.now);
        if (!order.ok) {
            out.error = order.error;
            return out;
        }
        if (order.done)
            ++out.posted;
        if (RIMEXAMOT().SelectByOrder(k, ordnum, {}) > 0) {
            RIMEXAMOT().UpdateProgress(k, ordnum, QStringLiteral("A"));
            ++out.marked;
        }
    }
    return out;
}

// ---- Reservation ----

ReservationOutcome Reserve(const ReservationInput& in)
{
    ReservationOutcome out;
    const VisitDay& k = in.key;
    out.CADAMT = in.CADAMT;
    out.PADAMT = in.PADAMT;
    if (in.addContractAmount) {
        RIMCUSTAT c;
        if (c.SelectByKey(in.EXAMYY, in.CUSTCD, k.EXMKND) > 0)
            out.CADAMT = fmt::Whole(c.CADAMT);
    }
    db::TransactionScope tx;
    RIMRESVMT held;
    if (const std::optional<QString> stale = kit::StaleVisit(k, in.seen, &held)) {
        out.stale = *stale;
        return out;
    }
    IMRESVMTRow v = dayKeyed(k, IMRESVMTRow{.STATUS = QStringLiteral("A"),
                                            .INSUNO = in.INSUNO,
                                            .PKGCOD = in.PKGCOD,
                                            .PKGNME = in.PKGNME,
                                            .PKGAMT = rcptNum(in.PKGAMT),
                                            .CSTAMT = rcptNum(in.CSTAMT),
                                            .INSAMT = rcptNum(in.INSAMT),
                                            .CADAMT = rcptNum(out.CADAMT),
                                            .PADAMT = rcptNum(out.PADAMT),
                                            .HEPTYP = in.HEPTYP,
                                            .EKGTYP = in.EKGTYP,
                                            .PAPTYP = in.PAPTYP,
                                            .PAPTP2 = in.PAPTP2,
                                            .INSTP1 = in.INSTP1,
                                            .INSTP2 = in.INSTP2,
                                            .CRQAMT = QStringLiteral("0"),
                                            .URQAMT = QStringLiteral("0"),
                                            .CUSTCD = in.CUSTCD,
                                            .INSCOD = in.INSCOD,
                                            .JUGTYP = QStringLiteral("N"),
                                            .JUGDOT = in.JUGDOT,
                                            .CONTYP = QStringLiteral("N"),
                                            .CUSTYP = in.CUSTYP,
                                            .RSLTYP = QStringLiteral("N"),
                                            .RCPTYP = in.RCPTYP,
                                            .HEALCD = in.HEALCD,
                                            .HEALTP = in.HEALTP,
                                            .CANTP1 = in.CANTP[0],
                                            .CANTP2 = in.CANTP[1],
                                            .CANTP3 = in.CANTP[2],
                                            .CANTP4 = in.CANTP[3],
                                            .CANTP5 = in.CANTP[4],
                                            .EXAMYY = in.EXAMYY,
                                            .AGRTYP = in.AGRTYP,
                                            .EXMSB2 = in.EXMSB2,
                                            .EXMTY2 = in.EXMTY2,
                                            .NATITP = in.NATITP,
                                            .IADAMT = rcptNum(in.IADAMT)});
    const QString stored = held.STATUS.text().trimmed();
    if (!held.PATNUM.text().isEmpty() && (stored == QLatin1String("B") || stored == QLatin1String("D"))) {
        // Received (or judged) as the desk read it: a reservation would set it back.
        out.stale = QStringLiteral("이미 %1된 검진 자료입니다.\r\n\r\n저장된 자료를 조회하였습니다.")
                        .arg(kit::VisitStateName(true, stored));
        return out;
    }
    if (!held.PATNUM.text().isEmpty()) {
        RIMRESVMT().Update(v);
    } else if (RIMRESVMT().InsertIfMissing(v) > 0) {
        out.inserted = true;
    } else {
        // Another workstation reserved the visit since the hold found none: its
        // insert came first (the server let this one wait for its commit).
        if (const std::optional<QString> stale = kit::StaleVisit(k, in.seen)) {
            out.stale = *stale;
            return out;
        }
        RIMRESVMT().Update(v);
    }
    {
        db::Query q = TQVDATMOD::Query4();
        q.update(IMRESVMT, {{"REMARK", in.REMARK}}, db::Audit::None);
        q.where(k.cols());
        q.exec();
    }
    if (desk::IsCancerKind(k.EXMKND) && in.sleepEndoscopy &&
        RIMEXAMMT().SelectByItem(k, QStringLiteral("SSLEEP"), QStringLiteral("Y")) <= 0) {
        RQVSITEMT master;
        const qint64 price =
            master.SelectByKey(in.EXAMYY, QStringLiteral("SSLEEP")) > 0 ? fmt::Whole(master.EXMAMT) : 0;
        // The price joins the examinee's added amount once, when the item is made.
        if (RIMEXAMAT().SelectByItem(k, QStringLiteral("SSLEEP")) <= 0) {
            RIMEXAMAT().Insert(dayKeyed(k, IMEXAMATRow{.EXMCOD = QStringLiteral("SSLEEP"),
                                                       .ADDTYP = QStringLiteral("1"),
                                                       .CELTYP = QStringLiteral("0"),
                                                       .EXMAMT = rcptNum(price),
                                                       .INSAMT = QStringLiteral("0"),
                                                       .KNDTYP = k.EXMKND,
                                                       .USETYP = QStringLiteral("Y"),
                                                       .EXAMYY = in.EXAMYY}));
            out.PADAMT += price;
        }
        RIMRESVOT().UpdateSleepEndoscopy(k, QStringLiteral("Y"), rcptNum(out.PADAMT));
    }
    tx.commit();
    return out;
}

// ---- Cancel ----

bool IsClosed(const VisitDay& k)
{
    return RIMRESVOT().SelectClosedByKey(k, {}) > 0;
}

CancelOutcome CancelVisit(const CancelInput& in)
{
    CancelOutcome out;
    VisitDay k = in.key;
    db::TransactionScope tx;
    RIMMAGAMT::TakeTurn();  // it deletes the receipts, then writes the charge rows
    if (const std::optional<QString> stale = kit::StaleVisit(k, in.seen)) {
        out.result = CancelResult::Stale;
        out.holder = *stale;
        return out;
    }
    RIMRESVOT stored;
    if (stored.SelectByKey(k, {}) <= 0)
        return out;
    // The rows of the visit lie under its stored examination date, whatever day
    // the desk shows.
    if (!stored.ORDDAT.text().isEmpty())
        k.ORDDAT = stored.ORDDAT.text();
    out.ORDDAT = k.ORDDAT;
    if (IsClosed(k)) {
        out.result = CancelResult::Closed;
        return out;
    }
    // The terminal may hold money of the visit that its receipts do not show yet:
    // once cancelled, that money could not be recorded on them.
    if (const std::optional<qvs::Refused> open = pay::VisitCardRequestRefusal(k)) {
        out.result = CancelResult::OpenCardRequest;
        out.holder = open->words;
        return out;
    }
    // Claimed or sent on: the cancel would take a visit out from under them.
    // The insurer's claims: the general and cancer one, or the oral one.
    const QString crqnum = stored.CRQNUM.text().trimmed(),
                  urqnum = !stored.URQNUM.text().trimmed().isEmpty() ? stored.URQNUM.text().trimmed()
                                                                     : stored.TRQNUM.text().trimmed(),
                  nfilnm = stored.NFILNM.text().trimmed();
    if (!crqnum.isEmpty() || !urqnum.isEmpty() || (!nfilnm.isEmpty() && !in.inFileAccepted)) {
        out.result = !crqnum.isEmpty()   ? CancelResult::WorkplaceClaim
                     : !urqnum.isEmpty() ? CancelResult::InsurerClaim
                                         : CancelResult::InTransmissionFile;
        out.holder = !crqnum.isEmpty() ? crqnum : !urqnum.isEmpty() ? urqnum : nfilnm;
        return out;
    }
    // Held: a payment of the open receipt at the same moment waits for the cancel
    // (and then finds the visit cancelled), or came first and is read here as paid.
    RIMRECEMT receipts;
    const int held = receipts.HoldReceipts(k, k.ORDDAT);
    for (int i = 0; i < held; ++i)
        if (receipts.RCPTYP[i].trimmed() == QLatin1String("Y")) {
            out.result = CancelResult::Paid;
            return out;
        }
    if (!k.ORDDAT.isEmpty())
        RIMRECEMT().Delete(k, k.ORDDAT, {}, {});
    const bool received = in.loadedStatus == QLatin1String("B");
    RIMRESVMT().SetStatus(k, received ? QStringLiteral("A") : QStringLiteral("C"));
    if (received) {
        RIMMAGAMT().InsertWithNextOrderNumbers({desk::ChargeRow(k, {.ORDDAT = in.today,
                                                                    .STATUS = QStringLiteral("B"),
                                                                    .INSUNO = in.INSUNO,
                                                                    .PKGCOD = in.PKGCOD,
                                                                    .PKGAMT = -in.PKGAMT,
                                                                    .CSTAMT = -in.CSTAMT,
                                                                    .INSAMT = -in.INSAMT,
                                                                    .CADAMT = -in.CADAMT,
                                                                    .PADAMT = -in.PADAMT,
                                                                    .ADDTYP = QStringLiteral("N"),
                                                                    .CUSTCD = in.CUSTCD,
                                                                    .REMARK = QStringLiteral("접수취소자료"),
                                                                    .RCPTYP = in.RCPTYP,
                                                                    .IADAMT = -in.IADAMT})});
        RIMEXAMAT().UpdateOrderDateAndUse(k, {}, {}, QStringLiteral("N"));
        RIMEXAMDT().UpdateOrderDate(k, {}, {});
        RIMEXAMMT().Delete(k, {}, {}, {});
        RIMPOL01T().Delete(k, {});
        RIMPOLL1T().Delete(k, {});
        RIMPOL02T().Delete(k);
        RIMPOL04T().Delete(k);
        RIMPOL07T().Delete(k);
        RIMPOLTOT().Delete(k);
    } else {
        RIMRESVPT().Delete(k, {});
        RIMEXAMAT().Delete(k, {});
        RIMEXAMDT().Delete(k, {});
    }
    tx.commit();
    out.result = CancelResult::Cancelled;
    return out;
}

}  // namespace rcpt
