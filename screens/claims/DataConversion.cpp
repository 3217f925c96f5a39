/*
 * Lists visits for a kind of conversion and rewrites the stored data of one visit per call.
 * ListVisits picks the query, ReadRunCodes loads the code tables that two of the kinds need, and
 * ConvertVisit hands the visit to the worker of its kind. The Outcome tells whether the visit was
 * skipped or refused with a message; amount errors become refusals at the entry points, so that
 * one bad visit need not end a run. Where a worker issues several writes they share one
 * transaction. SecondConvertVisit is a separate path with its own list.
 */
#include "screens/claims/DataConversion.h"
#include <QDate>
#include "app/common/Utilities.h"
#include "platform/core/Format.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIMEXRAYT.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMOCODST.h"
#include "records/exam/RIMEXAMAT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/exam/RIMEXAMOT.h"
#include "records/exam/RIMMAGAMT.h"
#include "records/master/RIMCITEMT.h"
#include "records/master/RIMCUSTAT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVOT.h"
#include "records/visit/RIMRESVPT.h"
#include "records/visit/VisitMoves.h"
#include "screens/claims/ClaimAmounts.h"
#include "screens/reception/ChargeRow.h"
#include "screens/results/TRLT011F1Rules.h"

namespace req090 {

namespace {

// Copies the rows into plain values, so the list does not depend on the record object, which is
// local to the callers. An n below 1, such as the -1 ListVisits starts with, gives an empty list.
std::vector<ListedVisit> req090Listed(const RIMRESVMT& r, int n)
{
    std::vector<ListedVisit> out;
    if (n < 1)
        return out;
    out.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        ListedVisit v;
        v.day = {VisitKey::at(r, i), r.ORDDAT[i]};
        v.STATUS = r.STATUS[i];
        v.CUSTCD = r.CUSTCD[i];
        v.CUSTYP = r.CUSTYP[i];
        v.RESNO = r.RESNO[i];
        v.PATNME = r.PATNME[i];
        v.RCPTYP = r.RCPTYP[i];
        v.PKAGRP = r.PKAGRP[i];
        v.EXAMYY = r.EXAMYY[i];
        v.CSTAMT = r.CSTAMT[i];
        v.CANTP = {{r.CANTP1[i], r.CANTP2[i], r.CANTP3[i], r.CANTP4[i], r.CANTP5[i]}};
        out.push_back(std::move(v));
    }
    return out;
}

QString req090Ymd(const QDate& d)
{
    return d.toString(QStringLiteral("yyyyMMdd"));
}

// Text not in this form gives an invalid QDate rather than an error; the RequestDate case tests
// for it.
QDate req090Date(const QString& ymd)
{
    return QDate::fromString(ymd, QStringLiteral("yyyyMMdd"));
}

// Joins three parallel lists by index; `value(i)` gives an empty string where one is shorter. An
// amount that WholeAmount refuses throws from here up to the entry point, before the caller has
// written anything.
std::vector<desk::BillingLine> req090Lines(const QStringList& codes, const QStringList& exmamt,
                                           const QStringList& insamt, int n)
{
    std::vector<desk::BillingLine> lines;
    for (int i = 0; i < n; ++i)
        lines.push_back({codes.value(i).trimmed(), claimamt::WholeAmount(exmamt.value(i)),
                         claimamt::WholeAmount(insamt.value(i))});
    return lines;
}

// The count comes back as text in the EXMCOD field; both empty and "0" mean none.
bool req090CountedItem(const VisitDay& day)
{
    RIMEXAMMT c;
    c.CountItemsInSet(day);
    const QString n = c.EXMCOD.text().trimmed();
    return !n.isEmpty() && n != QLatin1String("0");
}

Outcome req090Closing(const ListedVisit& v)
{
    if (v.STATUS == QLatin1String("A"))
        return {Outcome::Skipped};
    RIMRESVOT stored;
    // A visit without a stored package code gets no reception row.
    if (stored.SelectByKey(v.day.visit(), {}) < 1 || stored.PKGCOD.text().isEmpty())
        return {Outcome::Skipped};
    // Opened before the search so that the check and the insert belong to one transaction. The
    // early return below leaves without a commit, with nothing written by then.
    db::TransactionScope tx;
    // A visit that has its reception row already keeps it alone.
    RIMMAGAMT rows;
    const int n = rows.ListVisitRows(v.day);
    for (int i = 0; i < n; ++i)
        if (rows.REMARK[i] == QStringLiteral("접수자료"))
            return {Outcome::Skipped};
    const QString amounts[] = {stored.PKGAMT, stored.CSTAMT, stored.INSAMT, stored.CADAMT, stored.PADAMT,
                               stored.IADAMT};
    // Tries the amounts and drops the results, so that a bad one throws before the charge row is
    // put together.
    for (const QString& a : amounts)
        claimamt::WholeAmount(a);
    using claimamt::WholeAmount;
    // REMARK carries the very mark the loop above searches for, which is what makes a second run
    // skip this visit. Changing one text without the other would add a further row on each run.
    RIMMAGAMT().InsertWithNextOrderNumbers({desk::ChargeRow(v.day, {.ORDDAT = v.day.ORDDAT,
                                                                    .STATUS = v.STATUS,
                                                                    .INSUNO = stored.INSUNO,
                                                                    .PKGCOD = stored.PKGCOD,
                                                                    .PKGAMT = WholeAmount(stored.PKGAMT),
                                                                    .CSTAMT = WholeAmount(stored.CSTAMT),
                                                                    .INSAMT = WholeAmount(stored.INSAMT),
                                                                    .CADAMT = WholeAmount(stored.CADAMT),
                                                                    .PADAMT = WholeAmount(stored.PADAMT),
                                                                    .CUSTCD = v.CUSTCD,
                                                                    .REMARK = QStringLiteral("접수자료"),
                                                                    .RCPTYP = v.RCPTYP,
                                                                    .IADAMT = WholeAmount(stored.IADAMT)})});
    tx.commit();
    return {};
}

Outcome req090Costs(const ListedVisit& v)
{
    const VisitKey& key = v.day.visit();
    // These two kinds are costed by class from the item sums; the others go through VisitCosts
    // further down.
    if (v.day.EXMKND == QLatin1String("04") || v.day.EXMKND == QLatin1String("14")) {
        claimamt::CancerSums sums;
        RIMRESVPT s;
        const int n = s.SumInsuranceAmounts(key, {});
        for (int i = 0; i < n; ++i) {
            bool ok = false;
            const int t = s.ORDTYP[i].toInt(&ok);
            // Types 1 to 5 index the arrays at t - 1. Anything else is passed over, which also
            // keeps the index in range.
            if (!ok || t < 1 || t > 5)
                continue;
            const qint64 amount = claimamt::WholeAmount(s.INSAMT[i]);
            // For "Y1012" the last amount that is not blank stands, and a blank one leaves the
            // entry as it was. Other items add up: 100 and 200 of type "3" give 300 at index 2.
            if (s.EXMCOD[i] == QLatin1String("Y1012")) {
                if (!s.INSAMT[i].trimmed().isEmpty())
                    sums.consultation[size_t(t - 1)] = amount;
            } else {
                sums.other[size_t(t - 1)] += amount;
            }
        }
        RIMEXAMAT added;
        const int m = added.ListChargedItems(key, QStringLiteral("Y"), {});
        std::vector<std::pair<QString, claimamt::AddedCharge>> charges;
        std::vector<QString> addTypes;
        qint64 insurerAdded = 0;
        for (int i = 0; i < m; ++i) {
            const claimamt::AddedCharge c = claimamt::AddedItemCharge(
                added.ADDTYP[i], added.EXMCOD[i], claimamt::WholeAmount(added.INSAM2[i]),
                claimamt::WholeAmount(added.EXMAM2[i]), v.day.ORDDAT, v.CUSTCD);
            // The flagged charges alone go into the visit's added amount, though the amounts of
            // every charge are written to its own item below.
            if (c.insurerShare)
                insurerAdded += c.insurer;
            // `charges` and `addTypes` grow together and are read by the same index in the update
            // loop.
            charges.emplace_back(added.EXMCOD[i], c);
            addTypes.push_back(added.ADDTYP[i]);
        }
        const claimamt::CancerCosts costs = claimamt::CancerVisitCosts(sums, v.CANTP, v.CUSTCD);
        IMRESVMTRow row = keyed(key, IMRESVMTRow{});
        row.CANTP1 = costs.classes[0];
        row.CANTP2 = costs.classes[1];
        row.CANTP3 = costs.classes[2];
        row.CANTP4 = costs.classes[3];
        row.CANTP5 = costs.classes[4];
        row.PKGAMT = QString::number(costs.total);
        // Set to "0" whatever the sums give; on this path the amounts are the total and the
        // insurer's part.
        row.CSTAMT = QStringLiteral("0");
        row.INSAMT = QString::number(costs.insurer);
        // Opened only after the calculation, so an amount that is refused throws before any write.
        db::TransactionScope tx;
        RIMRESVOT().UpdateCancerClassesAndAmounts(row);
        for (size_t i = 0; i < charges.size(); ++i)
            RIMEXAAOT().UpdateAmounts(key, charges[i].first, addTypes[i], QString::number(charges[i].second.personal),
                                      QString::number(charges[i].second.insurer));
        RIMRESVOT().UpdateInsurerAddedAmount(key, QString::number(insurerAdded));
        tx.commit();
        return {};
    }
    // Tested after the branch above, so a visit of kind "04" or "14" is costed even when it has a
    // package group.
    if (!v.PKAGRP.isEmpty())
        return {Outcome::Skipped};
    // The rate stays 0 without a workplace row, or when Number gives no value for it.
    double rate = 0;
    RIMCUSTMT workplace;
    if (workplace.SelectByKey(v.CUSTCD, QStringLiteral("1")) > 0)
        rate = claimamt::Number(workplace.DISRAT).value_or(0);
    std::vector<desk::BillingLine> lines;
    // A visit of status "A" is costed from RIMRESVPT, the others from RIMEXAMMT. Both end in the
    // same kind of lines, so VisitCosts need not know the source.
    if (v.STATUS != QLatin1String("A")) {
        RIMEXAMMT s;
        const int n = s.SumChargesByPackage(v.day);
        lines = req090Lines(s.EXMCOD.list(), s.EXMAMT.list(), s.INSAMT.list(), n);
    } else {
        RIMRESVPT s;
        const int n = s.SumItemAmounts(key, {}, QStringLiteral("1"));
        lines = req090Lines(s.EXMCOD.list(), s.EXMAMT.list(), s.INSAMT.list(), n);
    }
    // The counted item is queried for EXMSEQ "2" alone; for other visits the && stops before the
    // call.
    const claimamt::Shares shares =
        claimamt::VisitCosts(lines, {.EXMSEQ = v.day.EXMSEQ,
                                     .CUSTYP = v.CUSTYP,
                                     .RCPTYP = v.RCPTYP,
                                     .discountRate = rate,
                                     .countedItem = v.day.EXMSEQ == QLatin1String("2") && req090CountedItem(v.day)});
    // A single statement, hence no transaction scope here.
    RIMRESVOT().UpdateAmounts(key, QString::number(shares.total), QString::number(shares.workplace),
                              QString::number(shares.insurer));
    return {};
}

Outcome req090WorkplaceAdditions(const ListedVisit& v)
{
    qint64 amount = 0;
    RIMCUSTAT added;
    if (added.SelectByKey(v.EXAMYY, v.CUSTCD, v.day.EXMKND) > 0)
        amount = claimamt::WholeAmount(added.CADAMT);
    // A result of -1 sets the amount back to 0 even when one is stored for the workplace.
    if (RIMEXAMMT().ListCompanyContractItems(v.day) == -1)
        amount = 0;
    RIMCITEMT items;
    const int n = items.ListItems(v.EXAMYY, v.CUSTCD, v.day.EXMKND, {});
    Outcome out;
    db::TransactionScope tx;
    // Only a visit of EXMSEQ "1" carries the amount. The others are written "0" rather than
    // skipped, which clears an amount set earlier.
    RIMRESVOT().UpdateCompanyAddedAmount(v.day.visit(),
                                         v.day.EXMSEQ == QLatin1String("1") ? QString::number(amount)
                                                                            : QStringLiteral("0"));
    for (int i = 0; i < n; ++i) {
        // Marks the workplace's items as added, with type "97"; req090OrderTypes writes "N" for
        // the items it lists. The codes also travel back in the outcome.
        RIMEXAMMT().UpdateAddAndKindType(v.day, items.EXMCOD[i], QStringLiteral("Y"), QStringLiteral("97"));
        out.items << items.EXMCOD[i];
    }
    tx.commit();
    return out;
}

Outcome req090ReservationDate(const ListedVisit& v)
{
    if (v.STATUS == QLatin1String("A"))
        return {Outcome::Skipped};
    const VisitDay& d = v.day;
    RIMRESVOT first;
    // Looks back 365 days, not a calendar year: "20240301" gives "20230302", because 29 February
    // lies between.
    const QString since = req090Ymd(req090Date(d.ORDDAT).addDays(-365));
    if (first.ListReservationDates(d.PATNUM, d.EXMSBK, d.EXMTYP, d.EXMKND, QStringLiteral("1"), d.ORDDAT, since) < 1)
        return {};
    const QString target = first.EXMDAT[0];
    // With no date found, or when the visit already has it, nothing is changed, so a repeated run
    // does no harm.
    if (target.isEmpty() || target == d.EXMDAT)
        return {};
    // The key differs from the present one in the date alone.
    const VisitKey to{.PATNUM = d.PATNUM,
                      .EXMDAT = target,
                      .EXMSBK = d.EXMSBK,
                      .EXMTYP = d.EXMTYP,
                      .EXMKND = d.EXMKND,
                      .EXMSEQ = d.EXMSEQ};
    db::TransactionScope tx;
    RIMRESVOT there;
    if (there.SelectByKey(to, {}) > 0) {
        const QString status = there.STATUS;
        // Only a visit of status "A" or "C" may make way on the target date; any other stops the
        // move. The return leaves the transaction uncommitted.
        if (status != QLatin1String("A") && status != QLatin1String("C"))
            return {Outcome::Refused, QStringLiteral("%1일자에 접수된 검진이 있어 예약일자를 옮기지 않았습니다.")
                                          .arg(fmt::Dashed(target))};
        // The unreceived visit goes with every row it holds, so that none of its
        // rows is taken for the moved visit's.
        visitmoves::DeleteVisitRows(to);
        // The visit's own row goes last, after the rows that hang on it, and before the updates
        // below, which would otherwise meet a row with the same key.
        RIMRESVOT().DeleteUnreceived(to);
    }
    const VisitDay toDay{to, d.ORDDAT};
    // The calls take the new key and the old date: `to` says where the rows go, d.EXMDAT where
    // they are now. The date is part of the key, so a table left out here would keep rows that are
    // no longer found under the visit. A new table holding such rows has to join this list or
    // MoveOwnedRows.
    RIMRESVOT().UpdateKeyDate(to, d.ORDDAT, d.EXMDAT);
    RIMRESVPT().UpdateKeyDate(to, d.ORDDAT, d.EXMDAT);
    RIMMAGAMT().UpdateExamDate(toDay, d.EXMDAT);
    RIMRECEMT().UpdateKeyDate(to, d.ORDDAT, d.EXMDAT);
    RIMJUDGMT().UpdateKeyDate(toDay, d.EXMDAT);
    RIMEXAMMT().UpdateExamDate(toDay, d.EXMDAT);
    visitmoves::MoveOwnedRows(toDay, d.EXMDAT);
    tx.commit();
    return {};
}

// The item list carries "997" to "999" in place of three types, and this puts the types back
// before they are stored. Other values pass unchanged.
QString req090TypeBack(const QString& ranked)
{
    if (ranked == QLatin1String("999"))
        return QStringLiteral("02");
    if (ranked == QLatin1String("998"))
        return QStringLiteral("07");
    if (ranked == QLatin1String("997"))
        return QStringLiteral("06");
    return ranked;
}

Outcome req090OrderTypes(const ListedVisit& v)
{
    const VisitKey& key = v.day.visit();
    RIMRESVPT items;
    const int n = items.ListPackageItemsWithMaster(key, {}, QStringLiteral("1"));
    RIMRESVPT packages;
    const int p = packages.ListPackages(key, {});
    // At most 21 names are joined, with their blanks removed: "A B" and "C" give "AB+C". The types
    // below are not limited in this way.
    QStringList names;
    for (int i = 0; i < p && i < 21; ++i)
        names << QString(packages.PKGNME[i]).remove(QLatin1Char(' '));
    RIMRESVPT types;
    const int t = types.ListPackageTypes(key);
    // "P" followed by the package types in query order: "1" and "3" give "P13". A visit without
    // types gets its kind instead, such as "P08".
    QString code = QStringLiteral("P");
    if (t < 1)
        code += key.EXMKND;
    for (int i = 0; i < t; ++i)
        code += types.PKGTYP[i];
    db::TransactionScope tx;
    for (int i = 0; i < n; ++i)
        RIMEXAMMT().UpdateAddAndKindType(v.day, items.EXMCOD[i], QStringLiteral("N"), req090TypeBack(items.EXMKND[i]));
    // The same code goes into four records of the visit. They are written in one transaction so
    // that they cannot come to disagree.
    RIMRESVOT().UpdatePackageCode(key, code, names.join(QLatin1Char('+')));
    RIMMAGAMT().UpdatePackageCode(key, code);
    RIMRECEMT().UpdatePackageCode(key, code);
    RIMEXAMMT().UpdatePackageCode(v.day, code);
    tx.commit();
    return {};
}

// The item "HH006": its text and its finding rows, replaced together.
void req090LungText(const VisitDay& d, const QString& code, const CodeRow* pattern)
{
    // Opens no transaction itself; both callers hold one, which is what keeps the text and the
    // finding rows together.
    const QString item = QStringLiteral("HH006");
    RIMEXAMMT().UpdateTextByItem(d, item, pattern ? pattern->DTLNME : QString());
    // Deleting first keeps a repeated run from adding a second finding. Without a pattern, or with
    // one that has no name, the item ends with no finding row.
    RIMEXRAYT().Delete(d, item, {});
    if (pattern && !pattern->DTLNME.isEmpty())
        RIMEXRAYT().Insert(dayKeyed(
            d, IMEXRAYTRow{.EXMCOD = item, .JUGCOD = code, .JUGTYP = pattern->DTLTYP, .JUGNME = pattern->DTLNME}));
}

Outcome req090LungFunction(const ListedVisit& v, const RunCodes& codes)
{
    RIMEXAMMT r;
    const int n = r.ListResultsOfHhCodes(v.day);
    // Having no results at all clears the item, whereas an incomplete set or an unknown code
    // further down leaves it as it is.
    if (n < 1) {
        db::TransactionScope tx;
        req090LungText(v.day, {}, nullptr);
        tx.commit();
        return {};
    }
    std::optional<double> fvc, ratio, fev1;
    for (int i = 0; i < n; ++i) {
        const QString code = r.EXMCOD[i];
        std::optional<double> value;
        try {
            // Parsed before the code is tested, so text that is no number refuses the visit even
            // in an item that is not one of the three used. The error is caught here instead of in
            // ConvertVisit so that the message can name the item and its text.
            value = claimamt::Number(r.RESLT1[i]);
        } catch (const claimamt::AmountError&) {
            return {Outcome::Refused, QStringLiteral("폐기능 결과(%1) '%2'은(는) 숫자가 아닙니다.")
                                          .arg(code, r.RESLT1[i].trimmed())};
        }
        if (code == QLatin1String("HH001"))
            fvc = value;
        else if (code == QLatin1String("HH005"))
            ratio = value;
        else if (code == QLatin1String("HH008"))
            fev1 = value;
    }
    // All three values are needed for the code; with one missing the stored finding stays.
    if (!fvc || !ratio || !fev1)
        return {};
    const QString code = rlt011::LungFunctionCode(*fvc, *ratio, *fev1);
    // The patterns are filled by ReadRunCodes for Kind::LungFunction. With codes read for another
    // kind the map is empty and nothing would be written.
    const auto found = codes.lungPatterns.constFind(code);
    if (found == codes.lungPatterns.constEnd())
        return {};
    db::TransactionScope tx;
    req090LungText(v.day, code, &*found);
    tx.commit();
    return {};
}

Outcome req090StudentObesity(const ListedVisit& v, const RunCodes& codes)
{
    if (v.day.EXMKND != QLatin1String("08"))
        return {Outcome::Skipped};
    RIMEXAMMT r;
    const int n = r.ListResultsOfHaCodes(v.day);
    std::optional<double> height, weight;
    for (int i = 0; i < n; ++i) {
        std::optional<double> value;
        try {
            value = claimamt::Number(r.RESLT1[i]);
        } catch (const claimamt::AmountError&) {
            return {Outcome::Refused, QStringLiteral("신장/체중 결과 '%1'은(는) 숫자가 아닙니다.")
                                          .arg(r.RESLT1[i].trimmed())};
        }
        // If an item occurs twice the later row counts, and an empty value in it takes away the
        // earlier one.
        if (r.EXMCOD[i] == QLatin1String("HA001"))
            height = value;
        else if (r.EXMCOD[i] == QLatin1String("HA002"))
            weight = value;
    }
    if (!height || !weight)
        return {};
    // The sex type taken from the resident number has to match the SEXTYP of the class rows, or
    // the result is the default class.
    const QString cls = ObesityClassOf(codes, SexAgeFromResidentNo(v.RESNO, 0), *height, *weight);
    // Updates the item where the visit has it and inserts nothing where it does not; the outcome
    // is the same in both cases.
    if (RIMEXAMOT().SelectByItem(v.day, QStringLiteral("HA007")) > 0)
        RIMEXAMOT().UpdateResult(v.day, QStringLiteral("HA007"), cls);
    return {};
}

}  // namespace

std::vector<ListedVisit> ListVisits(Kind kind, const Filter& f)
{
    RIMRESVMT r;
    // Stays -1 for a kind without a case, which req090Listed turns into an empty list.
    int n = -1;
    switch (kind) {
    case Kind::Closing:
    case Kind::Costs:
    case Kind::WorkplaceAdditions:
    case Kind::ReservationDate:
        // ReservationDate lists EXMSEQ "2" whatever the filter says, because its worker moves a
        // visit to the date found for EXMSEQ "1".
        n = r.ListForClaimConversion(f.PATNUM, f.EXMSBK, f.EXMTYP, f.EXMKND,
                                     kind == Kind::ReservationDate ? QStringLiteral("2") : f.EXMSEQ, f.from, f.to,
                                     f.CUSTCD, f.CUSTYP, f.REQNUM);
        break;
    case Kind::OrderTypes:
    case Kind::LungFunction:
        n = r.ListByInsurerClaim(f.PATNUM, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, f.from, f.to, f.CUSTCD, f.REQNUM);
        break;
    case Kind::StudentObesity:
        // Another kind, or none, gives an empty list without a query; the worker would skip such
        // visits anyway.
        if (f.EXMKND != QLatin1String("08"))
            return {};
        n = r.ListByInsurerClaim(f.PATNUM, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, f.from, f.to, f.CUSTCD, f.REQNUM);
        break;
    // This query and the next take neither CUSTYP nor REQNUM, so those two filters do not narrow
    // their lists.
    case Kind::RequestDate:
        n = r.ListJudgeableNotRequested(f.PATNUM, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, f.from, f.to, f.CUSTCD);
        break;
    case Kind::HealthCertificate:
        n = r.ListWithCompanionPackages(f.PATNUM, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, f.from, f.to, f.CUSTCD);
        break;
    }
    return req090Listed(r, n);
}

std::vector<ListedVisit> ListSecondConversion(const Filter& f)
{
    RIMRESVMT r;
    const int n =
        r.ListCompletedWithoutInsurerClaim(f.PATNUM, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, f.from, f.to, f.CUSTCD, {});
    return req090Listed(r, n);
}

// The two tables are independent of the visit, so one result serves a whole run. For other kinds
// both stay empty.
RunCodes ReadRunCodes(Kind kind)
{
    RunCodes codes;
    if (kind == Kind::LungFunction) {
        RIMOCODMT c;
        const int n = c.ListCodes(QStringLiteral("PFT"), {}, QStringLiteral("COD"));
        // A code listed twice keeps its last row, since insert replaces the earlier one.
        for (int i = 0; i < n; ++i)
            codes.lungPatterns.insert(c.DTLCOD[i], {c.DTLNME[i], c.DTLTYP[i]});
    }
    if (kind == Kind::StudentObesity) {
        RIMOCODST c;
        const int n = c.SelectList(QStringLiteral("BMI"), {}, {}, {});
        // A blank or unreadable bound becomes nullopt rather than an error, and ObesityClassOf
        // then passes over the class instead of taking the bound as 0.
        auto number = [](const QString& t) -> std::optional<double> {
            bool ok = false;
            const double v = t.trimmed().toDouble(&ok);
            return ok ? std::optional<double>(v) : std::nullopt;
        };
        for (int i = 0; i < n; ++i)
            codes.obesity.push_back({.SEXTYP = c.SEXTYP[i],
                                     .DTLNME = c.DTLNME[i],
                                     .heightFrom = number(c.VALU02[i]),
                                     .heightTo = number(c.VALU03[i]),
                                     .weightFrom = number(c.VALU04[i]),
                                     .weightTo = number(c.VALU05[i])});
    }
    return codes;
}

QString ObesityClassOf(const RunCodes& codes, const QString& sextyp, double height, double weight)
{
    for (const ObesityClass& c : codes.obesity) {
        if (c.SEXTYP != sextyp || !c.heightFrom || !c.heightTo || !c.weightFrom || !c.weightTo)
            continue;
        // Both ends count and the first match wins: where 150 to 155 and 155 to 160 meet, a height
        // of 155 takes the class listed first. The order of the table therefore matters.
        if (*c.heightFrom <= height && height <= *c.heightTo && *c.weightFrom <= weight && weight <= *c.weightTo)
            return c.DTLNME;
    }
    // Also the answer for an empty table or a pair of values that falls between the ranges.
    return QStringLiteral("정상");
}

Outcome ConvertVisit(Kind kind, const ListedVisit& v, const RunCodes& codes)
{
    // Amount errors from any depth of a worker end here, and a transaction scope they pass through
    // is left without its commit. Other exceptions go on to the caller.
    try {
        switch (kind) {
        case Kind::Closing:
            return req090Closing(v);
        case Kind::Costs:
            return req090Costs(v);
        case Kind::WorkplaceAdditions:
            return req090WorkplaceAdditions(v);
        case Kind::ReservationDate:
            return req090ReservationDate(v);
        case Kind::OrderTypes:
            return req090OrderTypes(v);
        case Kind::RequestDate: {
            const QDate d = req090Date(v.day.ORDDAT);
            // Checked before the seven days are added, since an invalid date would format as empty
            // text and be stored. "20240227" gives "20240305".
            if (!d.isValid())
                return {Outcome::Refused, QStringLiteral("검진일자 '%1'이(가) 올바르지 않습니다.").arg(v.day.ORDDAT)};
            RIMRESVOT().UpdateRequestDate(v.day.visit(), v.day.ORDDAT, req090Ymd(d.addDays(7)));
            return {};
        }
        case Kind::HealthCertificate:
            RIMRESVPT().UpdateCompanionType(v.day.visit(), QStringLiteral("99"));
            return {};
        case Kind::LungFunction:
            return req090LungFunction(v, codes);
        case Kind::StudentObesity:
            return req090StudentObesity(v, codes);
        }
    } catch (const claimamt::AmountError& e) {
        return {Outcome::Refused, e.message()};
    }
    // Reached for a kind without a case above; the cases all return.
    return {Outcome::Skipped};
}

Outcome SecondConvertVisit(const ListedVisit& v)
{
    try {
        RIMEXAMMT s;
        // Reads the charges from RIMEXAMMT whatever the status, unlike req090Costs, and the stored
        // CSTAMT enters the calculation as well.
        const int n = s.SumChargesByPackage(v.day);
        const std::vector<desk::BillingLine> lines =
            req090Lines(s.EXMCOD.list(), s.EXMAMT.list(), s.INSAMT.list(), n);
        const bool counted = v.day.EXMSEQ == QLatin1String("2") && req090CountedItem(v.day);
        const auto shares =
            claimamt::SecondConversion(lines, v.day.EXMSEQ, v.CUSTYP, counted, claimamt::WholeAmount(v.CSTAMT));
        // No shares means nothing to convert: the stored amounts stay and the visit is not
        // reported as refused.
        if (!shares)
            return {};
        RIMRESVOT().UpdateAmounts(v.day.visit(), QString::number(shares->total), QString::number(shares->workplace),
                                  QString::number(shares->insurer));
        return {};
    } catch (const claimamt::AmountError& e) {
        return {Outcome::Refused, e.message()};
    }
}

QString ProgressText(int count, int n, const ListedVisit& v, const QString& item)
{
    QString text = QString::number(count) + QStringLiteral(" ==> ") + QString::number(n) + QStringLiteral(" : ") +
                   v.PATNME + QStringLiteral("님의 ") + fmt::Dashed(v.day.ORDDAT);
    // The item is set between blanks when there is one; the text is complete without it.
    if (!item.isEmpty())
        text += QLatin1Char(' ') + item + QLatin1Char(' ');
    return text + QStringLiteral(" 자료가 처리 되었습니다.");
}

QString RunQuestion(const QString& from, const QString& to, const QString& kindName, const QString& roundName,
                    const QString& workplaceName)
{
    // The parts are joined by single blanks without a check, so an empty name leaves two in a row.
    return fmt::Dashed(from) + QStringLiteral(" ~ ") + fmt::Dashed(to) + QLatin1Char(' ') + kindName +
           QLatin1Char(' ') + roundName + QLatin1Char(' ') + workplaceName + QLatin1Char(' ') +
           QStringLiteral("\r\n\r\n자료 Conversion을 진행하시겠습니까?");
}

std::optional<qvs::Refused> CheckRun(Kind kind, const Filter& f, const QString& workplaceName)
{
    // Both are required, so a code without a name is refused too. The kinds not tested here pass
    // with any filter.
    if (kind == Kind::WorkplaceAdditions && (f.CUSTCD.isEmpty() || workplaceName.isEmpty()))
        return qvs::Refused(QStringLiteral("사업장정보가 없습니다."), QStringLiteral("ed_cst"));
    if (kind == Kind::OrderTypes && f.EXMKND.isEmpty())
        return qvs::Refused(QStringLiteral("검진종류가 없습니다."), QStringLiteral("cbx_knd"));
    return std::nullopt;
}

}  // namespace req090
