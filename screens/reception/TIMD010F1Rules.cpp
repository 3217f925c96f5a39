/*
 * Works out what the reception desk shows and stores for a visit: amounts, button states, radio
 * choices and the texts of the form. The calculating functions at the top take plain values and
 * return plain results, while the loading and storing ones go to the record classes. LoadVisit
 * reads the visit, its lines and its earlier round dates into a VisitShown, and ShowVisit turns
 * that into the LoadedVisit for the screen, using the summing and button rules on the way. The two
 * storing functions each wrap their writes in one transaction and commit at the end.
 */
#include "screens/reception/TIMD010F1Rules.h"
#include "app/common/Utilities.h"
#include "app/shell/TQVDATMOD.h"
#include "platform/core/Format.h"
#include "platform/db/Transaction.h"
#include "records/exam/RIMEXAMAT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMCUSTAT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/master/RQVSITEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVOT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVPT.h"
#include "records/visit/VisitRules.h"
#include <cmath>
#include <optional>

namespace desk {

// An empty result means there is nothing to ask. The question comes back only for kind "04" with
// an empty HEALCD and a class equal to 1 among the first four; the fifth entry of classes is not
// looked at. The action is put into the text at %1.
QString HealthCentreQuestion(const QString& EXMKND, const std::array<int, 5>& classes, const QString& HEALCD,
                             const QString& action)
{
    bool insurerWhole = false;
    for (int n = 0; n < 4; ++n)
        insurerWhole = insurerWhole || classes[size_t(n)] == 1;
    if (EXMKND != QLatin1String("04") || !insurerWhole || !HEALCD.isEmpty())
        return {};
    return QStringLiteral("보건소 정보가 없습니다...%1 하시겠습니까?").arg(action);
}

// Package is the full price, insurance the price after reductions. With organ 1 having Y1012
// 10000, EXMSUM 50000 and choice "3", the package is 60000 and the insurance 9000 + 45000 = 54000.
// An organ 2 with just EXMSUM 30000 has its choice set to "1" and adds 30000 to both.
CancerAmounts RecalcCancerAmounts(const std::vector<CancerSumRow>& rows, const std::array<QString, 5>& choices,
                                  const QString& CUSTCD)
{
    CancerAmounts out;
    out.choices = choices;
    // Optional, so that an organ without a Y1012 row can be told from one whose amount is zero;
    // the choice reset below depends on that difference.
    std::array<std::optional<double>, 5> k;
    std::array<double, 5> s{};
    for (const CancerSumRow& r : rows) {
        bool ok = false;
        const int organ = r.orderType.toInt(&ok);
        // Organs are numbered from 1 to 5 and used as index minus one, so a row with any other
        // order type, or one that is not a number, must be skipped before the arrays are touched.
        if (!ok || organ < 1 || organ > 5)
            continue;
        if (r.code == QLatin1String("Y1012"))
            k[organ - 1] = r.amount;
        else if (r.code == QLatin1String("EXMSUM"))
            s[organ - 1] = r.amount;
    }
    double p = 0, i = 0;
    if (!rows.empty()) {
        double kk = 0;
        // The Y1012 amount counts once per visit, however many organs carry it: the
        // lowest-numbered organ that has one supplies it.
        for (const auto& v : k)
            if (v) {
                kk = *v;
                break;
            }
        // The full price has to be summed here, before the loop below reduces the entries of s in
        // place.
        p = kk;
        for (double v : s)
            p += v;
        bool anyReduced = false;
        for (int n = 0; n < 5; ++n) {
            // The reset comes before the test for "3", so an organ without a Y1012 row is never
            // reduced, and the caller gets the corrected choice back in out.choices.
            if (!k[n])
                out.choices[n] = QStringLiteral("1");
            if (out.choices[n] == QLatin1String("3")) {
                s[n] *= 0.9;
                anyReduced = true;
            }
        }
        // One reduced organ is enough to reduce the shared Y1012 amount, and it is reduced once,
        // not once per organ.
        if (anyReduced)
            kk *= 0.9;
        i = kk;
        for (double v : s)
            i += v;
        // Rounded while still a double, because the conversion to qint64 below would simply cut
        // off a fraction.
        p = RoundHalfUp(0, p);
        i = RoundHalfUp(0, i);
    }
    // For this customer code the package price is the reduced one, so both results are equal.
    if (CUSTCD.trimmed() == QLatin1String("H2309"))
        p = i;
    out.package = qint64(p);
    out.insurance = qint64(i);
    return out;
}

// The yearly company amount is the starting value of the company sum. Items of type "1" go to the
// person and "3" to the company; an item of another type adds to neither.
AddedAmounts SumAddedAmounts(const std::vector<AddedItem>& items, qint64 yearlyCompanyAdded)
{
    AddedAmounts out;
    out.company = yearlyCompanyAdded;
    for (const AddedItem& a : items) {
        if (a.ADDTYP == QLatin1String("1"))
            out.person += a.EXMAMT;
        else if (a.ADDTYP == QLatin1String("3"))
            out.company += a.EXMAMT;
    }
    return out;
}

// Spreads the shares and added amounts over the desk's boxes according to who pays. A box that a
// case does not set keeps the default of AmountBoxes.
AmountBoxes BoxesForWorkplaceType(WorkplaceType type, const ChargeShares& shares, const AddedAmounts& added)
{
    AmountBoxes b;
    b.pkgamt = shares.package();
    switch (type) {
    case WorkplaceType::General:
        b.cstamt = shares.workplace;
        b.insamt = shares.insurance;
        b.padamt = added.person;
        b.cadamt = added.company;
        break;
    case WorkplaceType::WorkplacePays:
        b.cstamt = shares.workplace;
        // The workplace takes the person's added items as well, so padamt stays unset and they do
        // not enter the amount due below.
        b.cadamt = added.company + added.person;
        break;
    case WorkplaceType::AtDesk:
        b.insamt = shares.insurance;
        // Paid at the desk, the workplace share moves into the person's own box and cstamt stays
        // unset, so the share remains part of the amount due.
        b.indamt = shares.workplace;
        b.padamt = added.company + added.person;
        break;
    }
    // Must follow the switch, since it reads the boxes set there. For General with package 100000,
    // person's items 5000, workplace 60000 and insurance 40000 it gives 5000; cadamt is not part
    // of it.
    b.rptamt = b.pkgamt + b.padamt - (b.cstamt + b.insamt);
    return b;
}

// A visit that was not found leaves the default states. For a found one, a status other than "A"
// or "B", an empty one included, is treated as completed.
ButtonStates ButtonsFor(bool found, const QString& STATUS)
{
    ButtonStates b;
    if (!found)
        return b;
    b.rsvsav = false;
    if (STATUS == QLatin1String("A")) {
        b.acpsav = b.cancel = b.exmadd = b.print = true;
        b.statusName = QStringLiteral("예약");
    } else if (STATUS == QLatin1String("B")) {
        b.custypEnabled = false;
        b.cancelCaption = QStringLiteral("접수취소");
        b.cancel = b.exmadd = b.print = b.recsav = b.spcprn = true;
        b.statusName = QStringLiteral("접수");
    } else {
        b.custypEnabled = false;
        b.statusName = QStringLiteral("완료");
    }
    return b;
}

// Adds or removes the SSLEEP item, then stores the flag and the person's new added amount on the
// visit and returns that amount. An item missing from the year's list is priced at 0.
qint64 StoreSleepEndoscopy(const VisitDay& key, bool checked, const QString& year)
{
    RQVSITEMT item;
    const qint64 price = item.SelectByKey(year, QStringLiteral("SSLEEP")) > 0 ? fmt::Whole(item.EXMAMT) : 0;

    db::TransactionScope tx;
    if (checked) {
        if (RIMEXAMAT().SelectByItem(key, QStringLiteral("SSLEEP")) < 0)
            RIMEXAMAT().Insert(dayKeyed(key, IMEXAMATRow{.EXMCOD = QStringLiteral("SSLEEP"),
                                                         .ADDTYP = QStringLiteral("1"),
                                                         .CELTYP = QStringLiteral("0"),
                                                         .EXMAMT = QString::number(price),
                                                         .INSAMT = QStringLiteral("0"),
                                                         .KNDTYP = key.EXMKND,
                                                         .USETYP = QStringLiteral("Y"),
                                                         .EXAMYY = year}));
    } else {
        RIMEXAMAT().Delete(key, QStringLiteral("SSLEEP"));
    }
    // Read after the insert or delete and inside the same transaction, so the sum already reflects
    // the change. A negative count skips the loop and leaves 0.
    RIMEXAMAT sums;
    double person = 0;
    const int n = sums.SumAmountsByAddType(key, key.ORDDAT);
    for (int i = 0; i < n; ++i)
        if (sums.ADDTYP[i] == QLatin1String("1"))
            person += fmt::Whole(sums.EXMAMT[i]);
    const qint64 padamt = fmt::RoundTens(person);
    RIMRESVOT().UpdateSleepEndoscopy(key, checked ? QStringLiteral("Y") : QStringLiteral("N"), QString::number(padamt));
    tx.commit();
    return padamt;
}

// Looks at two pairs of characters, at positions 1-2 and 3-4 counted from 0. "A0911" gives "09",
// and "A0907" gives "07" because that kind is tested first in both places. A code too short for a
// pair yields an empty piece, which matches nothing.
QString FixedItemKind(const QString& PKGCOD)
{
    const QString a = PKGCOD.mid(1, 2), b = PKGCOD.mid(3, 2);
    if (a == QLatin1String("07") || b == QLatin1String("07"))
        return QStringLiteral("07");
    if (a == QLatin1String("09") || b == QLatin1String("09"))
        return QStringLiteral("09");
    return {};
}

// A stored class "1".."n" as a radio index; an empty class reads as `empty`.
static int deskClassIndex(const QString& t, const char* empty)
{
    // With the fallback "2" an empty class gives index 1, and a stored "3" gives 2. Text that is
    // not a number converts to 0 and ends at the first button, so the index is never negative.
    const int i = (t.isEmpty() ? QString::fromLatin1(empty) : t).toInt();
    return i > 0 ? i - 1 : 0;
}

// n must not exceed the number of rows read into p, as its columns are indexed directly.
std::vector<PackageLine> PackageLines(const RIMRESVPT& p, int n)
{
    std::vector<PackageLine> out;
    for (int i = 0; i < n; ++i)
        out.push_back({.PKGNME = p.PKGNME[i],
                       .PKGCOD = p.PKGCOD[i],
                       .ORDTYP = p.ORDTYP[i],
                       .PKGAMT = fmt::Whole(p.PKGAMT[i]),
                       .CSTAMT = fmt::Whole(p.CSTAMT[i]),
                       .INSAMT = fmt::Whole(p.INSAMT[i])});
    return out;
}

// The first date decides: when it is blank all three come back empty, even if a later one is
// filled.
std::array<QString, 3> PreviousRounds(const QString& first, const QString& second, const QString& third)
{
    if (first.trimmed().isEmpty())
        return {};
    return {{first.trimmed(), second.trimmed(), third.trimmed()}};
}

QString HistoryFrom(const QDate& ORDDAT)
{
    // 1095 days are three times 365, so a leap day in the span moves the start by one day:
    // 2024-03-01 gives 20210302.
    return ORDDAT.addDays(-1095).toString(QStringLiteral("yyyyMMdd"));
}

// Returns a LoadedVisit as default constructed when no visit is found. History rows share one read
// with the visit and are handed on in out.history together with the key they were read for.
LoadedVisit LoadVisit(const VisitDay& key, bool companyAdded, bool withHistory)
{
    // The rounds before the visit's date come with it; a second round's are those
    // before its first round.
    const bool second = key.EXMSEQ == u"2";
    const QDate day = QDate::fromString(key.ORDDAT, QStringLiteral("yyyyMMdd"));
    // A date that cannot be parsed turns the history off rather than failing the load; an empty
    // PATNUM in along is what marks it as off from here on.
    const HistoryAlong along =
        withHistory && day.isValid() ? HistoryAlong{key.PATNUM, key.ORDDAT, HistoryFrom(day)} : HistoryAlong{};
    auto read = std::make_shared<RIMRESVMT>();
    RIMRESVMT& v = *read;
    // For a second round no date is passed, since its earlier rounds are looked up separately
    // below. With history on, rows can come back without the desk's visit among them, so row 0
    // must have ORDTYP "0" to count as found.
    const int visits = v.ListDeskVisits(key, second ? QString() : key.ORDDAT, along);
    // The visits come first.
    if (visits <= 0 || (!along.PATNUM.isEmpty() && v.ORDTYP[0] != u"0"))
        return {};
    VisitShown s{.visit = v.row(0), .CUSTNM = v.CUSTNM[0], .CASAMT = v.CASAMT[0], .CARAMT = v.CARAMT[0]};
    s.yearlyAdded = v.CUSTAD[0];
    if (!second) {
        s.previousRounds = PreviousRounds(v.ORDDT1[0], v.ORDDT2[0], v.ORDDT3[0]);
    } else {
        RIMRESVMT f;
        // The base is the date of the first round; the earlier rounds are then searched from
        // there. If either lookup finds nothing, previousRounds stays as it was created.
        const QString base =
            f.FirstAndSecondRoundDates(key.PATNUM, key.EXMDAT, key.EXMSBK, key.EXMTYP, key.EXMKND, key.EXMSEQ) > 0
                ? f.ORDDAT[0].trimmed()
                : QString();
        RIMRESVMT prev;
        if (!base.isEmpty() && prev.PreviousThreeRoundDates(key.PATNUM, base) > 0)
            s.previousRounds = PreviousRounds(prev.ORDDAT[0], prev.ORDDT2[0], prev.ORDDT3[0]);
    }
    // A reserved visit's added items come with its lines.
    const bool reserved = s.visit.STATUS == u"A";
    RIMRESVPT p;
    // A negative result is raised to 0, so the loops below simply do not run.
    const int n = qMax(p.ListDeskLinesAndItems(key, {.addedItems = reserved}), 0);
    // Relies on the package lines, LSTTYP "1", coming before the added items: the first row of
    // another type ends the packages, and the rest is read as items.
    int lines = 0;
    while (lines < n && p.LSTTYP[lines] == u"1")
        ++lines;
    s.packages = PackageLines(p, lines);
    if (reserved) {
        // Creates the list even when no item follows. ShowVisit then sees that the items were
        // read, and does not query them again.
        std::vector<AddedItem>& items = s.added.emplace();
        for (int i = lines; i < n; ++i)
            items.push_back({p.ADDTYP[i], fmt::Whole(p.EXMAMT[i])});
    }
    LoadedVisit out = ShowVisit(s, key, companyAdded);
    if (!along.PATNUM.isEmpty()) {
        // Moved last; v refers to the object that read owns, and the move passes on ownership
        // without moving that object.
        out.history = std::move(read);
        out.historyOf = along;
    }
    return out;
}

// Builds the screen's state from what was read, and fills gaps with its own queries: the health
// centre's name, and for a reserved visit the yearly amount and added items if VisitShown lacks
// them.
LoadedVisit ShowVisit(const VisitShown& s, const VisitDay& key, bool companyAdded)
{
    LoadedVisit out;
    const IMRESVMTRow& v = s.visit;
    out.found = true;
    out.STATUS = v.STATUS;
    out.ORDDAT = v.ORDDAT;
    // A part the desk's key leaves open (after 초기화) is the stored visit's, so
    // that the desk's next action holds the visit it shows.
    VisitKey shown = key;
    for (auto [part, stored] : {std::pair{&shown.EXMDAT, &v.EXMDAT}, std::pair{&shown.EXMSBK, &v.EXMSBK},
                                std::pair{&shown.EXMTYP, &v.EXMTYP}, std::pair{&shown.EXMKND, &v.EXMKND},
                                std::pair{&shown.EXMSEQ, &v.EXMSEQ}})
        if (part->isEmpty())
            *part = *stored;
    out.seen = kit::VisitSeen::of(shown, v);
    kit::Row& t = out.texts;
    for (const auto& [column, value] :
         std::initializer_list<std::pair<const char*, const QString&>>{
             {"STATUS", v.STATUS}, {"ORDSEQ", v.ORDSEQ}, {"CUSTCD", v.CUSTCD}, {"CUSTNM", s.CUSTNM},
             {"PKGCOD", v.PKGCOD}, {"PKGNME", v.PKGNME}, {"PKAGRP", v.PKAGRP}, {"INSCOD", v.INSCOD},
             {"INSUNO", v.INSUNO}, {"HEALCD", v.HEALCD}, {"HEALTP", v.HEALTP}, {"AGRTYP", v.AGRTYP},
             {"SLPTYP", v.SLPTYP}})
        t.insert(QLatin1String(column), value);
    // CUSTYP is tested first, so a visit with both flags set to "Y" shows as 1. Index 2 is payment
    // at the desk, which changes the amounts below.
    out.custyp = v.CUSTYP == u"Y" ? 1 : v.RCPTYP == u"Y" ? 2 : 0;
    out.heptyp = deskClassIndex(v.HEPTYP, "2");
    out.ekgtyp = deskClassIndex(v.EKGTYP, "2");
    out.paptyp = deskClassIndex(v.PAPTYP, "2");
    out.paptp2 = v.PAPTP2 == u"0" ? 0 : deskClassIndex(v.PAPTP2, "1");
    out.instp1 = deskClassIndex(v.INSTP1, "1");
    out.instp2 = deskClassIndex(v.INSTP2, "1");
    out.natitp = v.NATITP == u"Y" ? 0 : 1;
    const QString cant[5] = {v.CANTP1, v.CANTP2, v.CANTP3, v.CANTP4, v.CANTP5};
    for (int k = 0; k < 5; ++k)
        out.cantp[k] = deskClassIndex(cant[k], "1");
    out.firstStageShown = v.INSTYP == u"Y";
    t.insert(QStringLiteral("REMARK"), v.REMARK);
    const QString healcd = v.HEALCD.trimmed();
    if (!healcd.isEmpty()) {
        RIMOCODMT c;
        if (c.SelectByKey("HLC", healcd) > 0)
            t.insert(QStringLiteral("HEALNM"), c.DTLNME);
    }
    out.packages = s.packages;

    const bool atDesk = out.custyp == 2;
    const qint64 pkgamt = fmt::Whole(v.PKGAMT), insamt = fmt::Whole(v.INSAMT), iadamt = fmt::Whole(v.IADAMT);
    // At the desk the stored workplace share is shown as 0, which makes it fall into indamt below.
    const qint64 cstamt = atDesk ? 0 : fmt::Whole(v.CSTAMT);
    qint64 padamt = fmt::Whole(v.PADAMT), cadamt = fmt::Whole(v.CADAMT);
    // While a visit is reserved its added amounts are recalculated from the current items and
    // yearly amount; with any other status the stored PADAMT and CADAMT are shown.
    if (out.STATUS == u"A") {
        qint64 yearly = 0;
        RIMCUSTAT ca;
        if (companyAdded && s.yearlyAdded)
            yearly = fmt::Whole(*s.yearlyAdded);
        else if (companyAdded && ca.SelectByKey(v.EXAMYY, v.CUSTCD.trimmed(), key.EXMKND) > 0)
            yearly = fmt::Whole(ca.CADAMT);
        std::vector<AddedItem> items;
        if (s.added) {
            items = *s.added;
        } else {
            RIMEXAMAT a;
            const int m = a.ListChargedItems(key, {}, {});
            for (int i = 0; i < m; ++i)
                items.push_back({a.ADDTYP[i], fmt::Whole(a.EXMAMT[i])});
        }
        const AddedAmounts added = SumAddedAmounts(items, yearly);
        // The desk payer bears both sums, so the company box is emptied to keep the company's part
        // from showing twice.
        padamt = atDesk ? added.person + added.company : added.person;
        cadamt = atDesk ? 0 : added.company;
    }
    // With package 100000, insurance 40000 and a stored workplace share of 60000, payment at the
    // desk gives indamt 60000; with padamt 15000 the amount due is 75000. Otherwise indamt is 0.
    // After receipts of 50000, MISAMT below is 25000, and it turns negative when more was received
    // than is due.
    const qint64 indamt = pkgamt - (insamt + cstamt), rptamt = indamt + padamt;
    const qint64 casamt = fmt::Whole(s.CASAMT), caramt = fmt::Whole(s.CARAMT), rcpamt = casamt + caramt;
    const std::pair<const char*, qint64> amounts[] = {
        {"PKGAMT", pkgamt}, {"CSTAMT", cstamt}, {"INSAMT", insamt}, {"INDAMT", indamt}, {"PADAMT", padamt},
        {"CADAMT", cadamt}, {"IADAMT", iadamt}, {"RPTAMT", rptamt}, {"CASAMT", casamt}, {"CARAMT", caramt},
        {"RCPAMT", rcpamt}, {"MISAMT", rptamt - rcpamt}};
    for (const auto& [column, value] : amounts)
        t.insert(QLatin1String(column), QString::number(value));
    out.buttons = ButtonsFor(true, out.STATUS);
    out.previousRounds = s.previousRounds;
    return out;
}

static std::vector<db::Col> deskVisitKey(const VisitDay& k)
{
    return k.cols();
}

// Stores the remark, the classes and what follows from them in one transaction. If the visit does
// not exist, the patient's insurance number may still be updated, but nothing else is.
void UpdateRemarkAndClasses(const VisitDay& key, const RemarkInput& in)
{
    db::TransactionScope tx;
    // An empty number leaves the patient's record alone, although the visit's own INSUNO below is
    // written as given.
    if (!in.INSUNO.isEmpty()) {
        RIMPATBAT pat;
        // The update finds the patient by RESNO, so one without it is passed over. The hire date
        // just read is handed back because the same call writes both values.
        if (pat.SelectByKey(key.PATNUM, QString()) > 0 && !pat.RESNO.text().isEmpty())
            RIMPATBAT().UpdateInsuranceAndHireDate(pat.RESNO, in.INSUNO, pat.IPSADT);
    }
    if (RIMRESVMT().SelectByKey(key) > 0) {
        RIMRESVMT().UpdateExamClasses(keyed(key, IMRESVMTRow{.INSUNO = in.INSUNO,
                                                             .HEPTYP = in.HEPTYP,
                                                             .EKGTYP = in.EKGTYP,
                                                             .PAPTYP = in.PAPTYP,
                                                             .PAPTP2 = in.PAPTP2,
                                                             .INSTP1 = in.INSTP1,
                                                             .INSTP2 = in.INSTP2,
                                                             .AGRTYP = in.AGRTYP,
                                                             .NATITP = in.NATITP}));
        {
            db::Query q = TQVDATMOD::Query4();
            q.update(IMRESVMT, {{"REMARK", in.REMARK}}, db::Audit::None);
            q.where(deskVisitKey(key));
            q.exec();
        }
        {
            // The pregnancy text replaces whatever the chest item holds; leaving that
            // state empties only the text itself, never a reading entered since.
            const bool pregnant = in.PAPTP2 == QLatin1String("2");
            db::Query q = TQVDATMOD::Query4();
            q.update(IMEXAMMT, {{"RESLT2", pregnant ? QString::fromUtf8(kPregnantChestResult) : QString()}},
                     db::Audit::None);
            std::vector<db::Col> item = deskVisitKey(key);
            // The item is matched by order date as well as by the visit's key, unlike the remark
            // update above.
            item.emplace_back("ORDDAT", key.ORDDAT);
            q.where(item);
            q << "   AND EXMCOD = 'G2101'";
            if (!pregnant) {
                q << "   AND RESLT2 = :PREGNANT";
                q.bind("PREGNANT", QString::fromUtf8(kPregnantChestResult));
            }
            q.exec();
        }
        const QString kind = FixedItemKind(in.PKGCOD);
        // Class "1" adds the fixed items of the package's kind and class "2" removes them. With
        // another class, or a package code without a kind, the items stay as they are.
        if (!kind.isEmpty() && in.HEPTYP == QLatin1String("1")) {
            RIMRESVPT fixed;
            const int n = fixed.ListFixedItems(in.EXAMYY, kind);
            for (int i = 0; i < n; ++i) {
                // Items already present are skipped, so saving the same visit again does not add
                // them twice.
                if (RIMEXAMMT().SelectByItem(key, fixed.EXMCOD[i], QStringLiteral("Y")) > 0)
                    continue;
                RIMEXAMMT().InsertWithNextOrderNumber(dayKeyed(key, IMEXAMMTRow{.PKGCOD = in.PKGCOD,
                                                                                .EXMCOD = fixed.EXMCOD[i],
                                                                                .ROMCOD = fixed.ROMCOD[i],
                                                                                .SLIPCD = fixed.SLIPCD[i],
                                                                                .RSLTYP = fixed.RSLTYP[i],
                                                                                .ADDTYP = QStringLiteral("N"),
                                                                                .SPCOD1 = fixed.SPCCOD[i],
                                                                                .TUBCD1 = fixed.TUBCOD[i],
                                                                                .CUSTCD = in.CUSTCD,
                                                                                .KNDTYP = kind,
                                                                                .USETYP = QStringLiteral("Y"),
                                                                                .EXAMYY = in.EXAMYY}));
            }
        } else if (!kind.isEmpty() && in.HEPTYP == QLatin1String("2")) {
            RIMEXAMMT().DeleteFixedItemsOfKind(key, kind);
        }
    }
    tx.commit();
}

}  // namespace desk
