/*
 * Loads the visit lists of a bulk examination-item screen and carries out the changes made from
 * them, one visit per call. Adding, removing or retagging an item goes through one shared routine,
 * which holds the visit, refuses a paid one, changes the item rows, prices the visit again from
 * what is then stored, and books a negative charge row with a new one. That order matters, since
 * the new price is summed from the item rows just changed. Results, oral answers, X-ray findings,
 * deletions by order number and package lines have their own transactions and book no charge rows.
 * The loaders fill cells by position, so their order must follow the column enums of the widget.
 */
#include "screens/reception/TIMD060F1Rules.h"
#include <initializer_list>
#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "app/kit/VisitSeen.h"
#include "app/shell/TQVDATMOD.h"
#include "platform/core/Format.h"
#include "platform/core/Shares.h"
#include "platform/core/Today.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIMEXRAYT.h"
#include "records/clinical/RIMPOLTOT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/exam/RIMMAGAMT.h"
#include "records/master/RIMCCODMT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RQVSITEMT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"
#include "screens/reception/ChargeRow.h"
#include "screens/reception/VisitPackages.h"
#include "screens/reception/VisitPrice.h"

namespace imd060 {

namespace {

// The match is exact, including case and blanks, so a code with padding falls through to the
// caller's next branch.
bool imd060In(const QString& v, std::initializer_list<const char*> set)
{
    for (const char* s : set)
        if (v == QLatin1String(s))
            return true;
    return false;
}


// The six amounts of a visit as numbers, so that they can be negated for a reversal row.
struct Imd060Old {
    qint64 PKGAMT = 0, CSTAMT = 0, INSAMT = 0, CADAMT = 0, PADAMT = 0, IADAMT = 0;
};

// All or nothing: one text that does not parse gives nullopt, so a reversal is never built from a
// half-read set.
std::optional<Imd060Old> imd060OldAmounts(const ListedVisit& v)
{
    Imd060Old o;
    // Pairs each stored text with the number it fills. An amount added to the struct needs its
    // pair here, or it stays 0 and is reversed as 0.
    const std::pair<const QString*, qint64*> parts[] = {{&v.PKGAMT, &o.PKGAMT}, {&v.CSTAMT, &o.CSTAMT},
                                                        {&v.INSAMT, &o.INSAMT}, {&v.CADAMT, &o.CADAMT},
                                                        {&v.PADAMT, &o.PADAMT}, {&v.IADAMT, &o.IADAMT}};
    for (const auto& [text, out] : parts) {
        const std::optional<qint64> a = fmt::Amount(*text);
        if (!a)
            return std::nullopt;
        *out = *a;
    }
    return o;
}

QString imd060Badly(const ListedVisit& v)
{
    return v.PATNME + QStringLiteral("(") + v.key.PATNUM + QStringLiteral(") 수진자의 금액이 숫자가 아닙니다.");
}

// One receipt row is enough to count as paid.
bool imd060Paid(const ListedVisit& v)
{
    return RIMRECEMT().ListReceipts(v.key, v.key.ORDDAT, QStringLiteral("Y"), {}, {}) >= 1;
}

// The row is dated today while its key stays that of the visit, so a change made later is booked
// on the day it is made. Only the amounts come from `a`; package, customer and the rest are taken
// from the visit as listed.
IMMAGAMTRow imd060Charge(const ListedVisit& v, const QString& today, const QString& remark, const Imd060Old& a)
{
    return desk::ChargeRow(v.key, {.ORDDAT = today,
                                   .STATUS = v.STATUS,
                                   .INSUNO = v.INSUNO,
                                   .PKGCOD = v.PKGCOD,
                                   .PKGAMT = a.PKGAMT,
                                   .CSTAMT = a.CSTAMT,
                                   .INSAMT = a.INSAMT,
                                   .CADAMT = a.CADAMT,
                                   .PADAMT = a.PADAMT,
                                   .CUSTCD = v.CUSTCD,
                                   .REMARK = remark,
                                   .RCPTYP = v.RCPTYP,
                                   .IADAMT = a.IADAMT});
}

QString imd060ItemText(const ChosenItem& item)
{
    return item.name + QStringLiteral("(") + item.EXMCOD + QStringLiteral(")");
}

// The reversal row, the amounts and the new row of a visit whose items were
// changed by `change` (run first, inside the same transaction).
template <class Change>
ChangeOutcome imd060Rewrite(const ListedVisit& v, const QString& today, const QString& reversalRemark,
                            const QString& freshRemark, bool basicItem, Change change)
{
    ChangeOutcome out;
    // An early refusal, before a transaction is opened or the visit held. These numbers are only a
    // check: they are replaced below by the amounts read from the held visit.
    std::optional<Imd060Old> old = imd060OldAmounts(v);
    if (!old) {
        out.result = VisitChange::BadAmount;
        out.message = imd060Badly(v);
        return out;
    }
    const double rate = DiscountRate(v.CUSTCD);
    db::TransactionScope tx;
    // It writes charge rows: the payments' turn first, then the visit held, so that
    // a payment meanwhile is seen by the paid check or waits for this change; the
    // reversal undoes the amounts as stored, not as listed (an earlier change of
    // this list, or another workstation's, may have moved them).
    RIMMAGAMT::TakeTurn();
    // Filled with the visit as it is stored now. The return value of the call is not used; an
    // empty patient number in the held row is what tells that the visit is gone.
    RIMRESVMT held;
    kit::StaleVisit(v.key.visit(), kit::VisitSeen{}, &held);
    if (held.PATNUM.text().trimmed().isEmpty()) {
        out.result = VisitChange::Gone;
        out.message = v.PATNME + QStringLiteral("(") + v.key.PATNUM +
                      QStringLiteral(") 수진자의 검진 자료가 없습니다. 다시 조회하십시오.");
        return out;
    }
    // A copy of the listed visit with only the six amounts renewed. Package, customer and payment
    // type used further down are still those of the list.
    ListedVisit stored = v;
    stored.PKGAMT = held.PKGAMT.text();
    stored.CSTAMT = held.CSTAMT.text();
    stored.INSAMT = held.INSAMT.text();
    stored.CADAMT = held.CADAMT.text();
    stored.PADAMT = held.PADAMT.text();
    stored.IADAMT = held.IADAMT.text();
    old = imd060OldAmounts(stored);
    if (!old) {
        out.result = VisitChange::BadAmount;
        out.message = imd060Badly(v);
        return out;
    }
    // Asked only after the turn is taken and the visit is held, and before the first write of this
    // routine, so a refusal here leaves items, amounts and charge rows as they were.
    if (imd060Paid(v)) {
        out.result = VisitChange::Paid;
        out.message = QString::fromUtf8(kPaidRemark);
        return out;
    }
    // Cancels the amounts stored before the change. With a stored PKGAMT of 50000 and a new one of
    // 62000, the rows booked are -50000 and 62000, so the visit's charges move by the difference
    // of 12000.
    const IMMAGAMTRow reversal = imd060Charge(v, today, reversalRemark,
                                              {.PKGAMT = -old->PKGAMT,
                                               .CSTAMT = -old->CSTAMT,
                                               .INSAMT = -old->INSAMT,
                                               .CADAMT = -old->CADAMT,
                                               .PADAMT = -old->PADAMT,
                                               .IADAMT = -old->IADAMT});
    // Must run before the pricing, which sums the item rows as they then stand. A false result
    // does not stop the rest: the visit is still priced again and both charge rows are booked, and
    // the caller learns from itemTouched that no item row was changed.
    out.itemTouched = change();
    out.amounts = AdjustCharges(v, rate, basicItem);
    const VisitDay& k = v.key;
    // Writes the three recalculated amounts to the visit itself, so that the next change finds
    // them as the old amounts to reverse.
    RIMRESVMT().UpdatePackage(keyed(k, IMRESVMTRow{.PKGCOD = v.PKGCOD,
                                                   .PKGNME = v.PKGNME,
                                                   .PKGAMT = QString::number(out.amounts.PKGAMT),
                                                   .CSTAMT = QString::number(out.amounts.CSTAMT),
                                                   .INSAMT = QString::number(out.amounts.INSAMT),
                                                   .PKAGRP = v.PKAGRP}));
    // CADAMT, PADAMT and IADAMT are not recalculated here. They go back in exactly as the reversal
    // took them out, so the two rows cancel out for these three.
    const IMMAGAMTRow fresh = imd060Charge(v, today, freshRemark,
                                           {.PKGAMT = out.amounts.PKGAMT,
                                            .CSTAMT = out.amounts.CSTAMT,
                                            .INSAMT = out.amounts.INSAMT,
                                            .CADAMT = old->CADAMT,
                                            .PADAMT = old->PADAMT,
                                            .IADAMT = old->IADAMT});
    // Both rows go in with one call, the reversal first, and in the same transaction as the item
    // change and the visit's amounts. A failure before the commit must not leave one without the
    // other.
    RIMMAGAMT().InsertWithNextOrderNumbers({reversal, fresh});
    tx.commit();
    return out;
}

// Copies row i of a finished query into a value that no longer depends on the record. The amounts
// stay text here and are parsed only when a change is made.
ListedVisit imd060Listed(const RIMRESVMT& r, int i)
{
    ListedVisit v;
    v.key = {VisitKey::at(r, i), r.ORDDAT[i]};
    v.PATNME = r.PATNME[i];
    v.INSUNO = r.INSUNO[i];
    v.PKGCOD = r.PKGCOD[i];
    v.PKGNME = r.PKGNME[i];
    v.CUSTCD = r.CUSTCD[i];
    v.STATUS = r.STATUS[i];
    v.CUSTYP = r.CUSTYP[i];
    v.PKAGRP = r.PKAGRP[i];
    v.EXAMYY = r.EXAMYY[i];
    v.RCPTYP = r.RCPTYP[i];
    v.PKGAMT = r.PKGAMT[i];
    v.CSTAMT = r.CSTAMT[i];
    v.INSAMT = r.INSAMT[i];
    v.CADAMT = r.CADAMT[i];
    v.PADAMT = r.PADAMT[i];
    v.IADAMT = r.IADAMT[i];
    return v;
}

// Puts a dash after the sixth character and drops whatever follows the thirteenth. A short text is
// not refused: an empty one becomes a lone dash.
QString imd060Resno(const QString& resno) { return resno.left(6) + QLatin1Char('-') + resno.mid(6, 7); }

}  // namespace

// Turns the summed charges per code into the visit's workplace, insurer and package amounts. The
// basic and special examination codes are kept apart from the other items because they overlap in
// price. No charges at all gives three zeros.
VisitAmounts AdjustedAmounts(const std::vector<ChargeGroupSum>& sums, bool basicItem, bool workplacePays,
                             bool paidAtDesk, double discountRate)
{
    VisitAmounts a;
    if (sums.empty())
        return a;
    double cst = 0, ins = 0;
    qint64 basic = 0, special = 0;
    for (const ChargeGroupSum& s : sums) {
        // With basicItem set, every group counts as basic by its INSAMT, whatever its code, and no
        // EXMAMT enters the sum. Otherwise only the two listed codes do.
        if (basicItem || imd060In(s.code, {"OY001", "Y1009"}))
            basic += s.INSAMT;
        else if (imd060In(s.code, {"OY211", "Y1008"}))
            special += s.EXMAMT;
        else {
            cst += double(s.EXMAMT);
            ins += double(s.INSAMT);
        }
    }
    // When both examinations are present the special price covers the basic one, so the workplace
    // bears only the difference. Basic 30000 and special 50000 add 20000 to the workplace share
    // and 30000 to the insurer share, together 50000 and not 80000.
    if (basic > 0 && special > 0) {
        cst += double(special - basic);
        ins += double(basic);
    } else if (basic > 0) {
        ins += double(basic);
    } else if (special > 0) {
        cst += double(special);
    }
    // A visit paid at the desk gets no workplace discount, so its rate is passed as 0.
    const fmt::Shares shares = fmt::DiscountThenTens(cst, ins, paidAtDesk ? 0 : discountRate, workplacePays);
    a.CSTAMT = shares.workplace;
    a.INSAMT = shares.insurer;
    a.PKGAMT = a.CSTAMT + a.INSAMT;
    // Must stay after the package amount is summed. With shares of 20000 and 30000, a visit paid
    // at the desk keeps PKGAMT 50000 while its CSTAMT becomes 0.
    if (paidAtDesk)
        a.CSTAMT = 0;
    return a;
}

// Prices a visit in one of two ways: fixed amounts from its contract package group, or the sum of
// its item rows. It only reads; storing the result is left to the caller.
VisitAmounts AdjustCharges(const ListedVisit& v, double discountRate, bool basicItem)
{
    const bool paidAtDesk = v.RCPTYP == QLatin1String("Y");
    VisitAmounts a;
    // A contract package group fixes the prices whatever the items are.
    if (!v.PKAGRP.trimmed().isEmpty()) {
        // The group's three amounts are taken as they are: discount, basicItem and payment at the
        // desk play no part on this path. If the customer has no such group, the amounts stay
        // zero.
        RIMCCODMT group;
        if (group.SelectByKey(v.CUSTCD, QStringLiteral("PKG"), v.PKAGRP) > 0)
            a = {fmt::Whole(group.PKGAMT), fmt::Whole(group.CSTAMT), fmt::Whole(group.INSAMT)};
    } else {
        // Reads the item rows as stored at this moment, which is why callers change the items
        // first.
        RIMEXAMMT items;
        const int n = items.SumChargesByPackage(v.key);
        std::vector<ChargeGroupSum> sums;
        for (int i = 0; i < n; ++i)
            sums.push_back({items.EXMCOD[i], fmt::Whole(items.EXMAMT[i]), fmt::Whole(items.INSAMT[i])});
        a = AdjustedAmounts(sums, basicItem, v.CUSTYP == QLatin1String("Y"), paidAtDesk, discountRate);
    }
    return a;
}

double DiscountRate(const QString& CUSTCD) { return rcpt::WorkplaceDiscount(CUSTCD); }

// Completes the chosen item with its room and slip codes from the item master.
ChosenItem ItemOfYear(const QString& EXMCOD, const QString& name, const QString& RSLTYP, const QString& KNDTYP,
                      const QString& today)
{
    ChosenItem c{.EXMCOD = EXMCOD, .name = name, .RSLTYP = RSLTYP, .KNDTYP = KNDTYP, .ROOMCD = {}, .SLIPCD = {}};
    // The master is kept per year, and the year is the first four characters of today, not that of
    // the visit, so `today` must begin with the year. An item without a master row for it keeps
    // empty room and slip codes, and AddItem stores them so.
    RQVSITEMT master;
    if (master.SelectByKey(today.left(4), EXMCOD) > 0) {
        c.ROOMCD = master.ROOMCD;
        c.SLIPCD = master.SLIPCD;
    }
    return c;
}

// Lists the visits of the range that lack the item or that have it, depending on `which`. The mode
// text passed to the query makes the difference; the rows are built alike for both lists.
std::vector<VisitRow> LoadItemVisits(const ListFilter& f, const QString& EXMCOD, ItemList which)
{
    std::vector<VisitRow> rows;
    RIMRESVMT r;
    const int n = r.ListAged40ForItem(f.from, f.to, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, f.CUSTCD, EXMCOD, {},
                                      which == ItemList::Without ? QStringLiteral("ADD") : QString());
    if (n <= 0)
        return rows;
    r.makeTextsAtOnce();
    const kit::VisitNames names = kit::VisitCodeNames();
    rows.reserve(n);
    for (int i = 0; i < n; ++i) {
        VisitRow row;
        row.visit = imd060Listed(r, i);
        const ListedVisit& v = row.visit;
        const QString resno = r.RESNO[i];
        // Age is worked out for the day of the visit, so an old visit shows the age the examinee
        // had then.
        const auto sexAge = SexAgeOnVisitDay(resno, v.key.ORDDAT);
        // Fifteen cells in the order of VisitColumn, from VsNumber to VsRemark. The first and the
        // last are left blank here.
        row.cells = {QString(),
                     fmt::Dashed(v.key.ORDDAT),
                     v.key.PATNUM,
                     v.PATNME,
                     imd060Resno(resno),
                     sexAge.first,
                     sexAge.second,
                     v.INSUNO,
                     v.PKGNME,
                     r.CUSTNM[i],
                     names.sbk.value(v.key.EXMSBK),
                     names.typ.value(v.key.EXMTYP),
                     names.knd.value(v.key.EXMKND),
                     names.seq.value(v.key.EXMSEQ),
                     QString()};
        // The row is moved away, so `v`, which refers into it, must not be used after this.
        rows.push_back(std::move(row));
    }
    return rows;
}

// Adds the item to one visit and books the change. Reversal and new charge row carry the same
// remark. Item Y0008 switches the pricing to count every group as basic.
ChangeOutcome AddItem(const ListedVisit& v, const ChosenItem& item, const QString& today)
{
    const QString remark = QStringLiteral("검사항목추가 - ") + imd060ItemText(item);
    return imd060Rewrite(v, today, remark, remark, item.EXMCOD == QLatin1String("Y0008"), [&] {
        const VisitDay& k = v.key;
        // Keeps the item from being entered twice when the list is out of date or the visit was
        // marked before. The visit is still priced again.
        if (RIMEXAMMT().SelectByItem(k, item.EXMCOD, QStringLiteral("Y")) > 0)
            return false;
        // Kept as a named object because the order number given by the insert is read back from it
        // below.
        RIMEXAMMT ins;
        ins.InsertWithNextOrderNumber(dayKeyed(k, IMEXAMMTRow{.PKGCOD = v.PKGCOD,
                                                              .EXMCOD = item.EXMCOD,
                                                              .ROMCOD = item.ROOMCD,
                                                              .SLIPCD = item.SLIPCD,
                                                              .RSLTYP = item.RSLTYP,
                                                              .ADDTYP = QStringLiteral("N"),
                                                              .CUSTCD = v.CUSTCD,
                                                              .KNDTYP = item.KNDTYP,
                                                              .USETYP = QStringLiteral("Y"),
                                                              .EXAMYY = v.EXAMYY}));
        // The visit's key alone would match all its items; the new order number narrows the update
        // to the row just inserted.
        std::vector<db::Col> where = k.cols();
        where.emplace_back("ORDNUM", ins.ORDNUM.text());
        db::Query q = TQVDATMOD::Query4();
        q.update(IMEXAMMT, {{"RESLT2", QString()}, {"RESLT3", QString()}}, db::Audit::None);
        q.where(where);
        q.exec();
        return true;
    });
}

// Takes the item off one visit and books the change. The remaining items are priced by their own
// codes, so basicItem is false whichever item goes. The reversal row's remark speaks of removal,
// the new row's of addition.
ChangeOutcome RemoveItem(const ListedVisit& v, const ChosenItem& item, const QString& today)
{
    return imd060Rewrite(v, today, QStringLiteral("검사항목삭제 - ") + imd060ItemText(item),
                         QStringLiteral("검사항목추가 - ") + imd060ItemText(item), false, [&] {
        // An item already gone is no error: nothing is deleted, itemTouched becomes false, and the
        // amounts are still worked out from the items left.
        if (RIMEXAMMT().SelectByItem(v.key, item.EXMCOD, QStringLiteral("Y")) < 1)
            return false;
        RIMEXAMMT().Delete(v.key, {}, item.EXMCOD, {});
        return true;
    });
}

}  // namespace imd060

namespace imd060 {

namespace {

// Four names in the order that ends both ResultColumn and DayColumn, so the result can be appended
// to the cells of either list.
QStringList imd060Names(const ListedVisit& v, const kit::VisitNames& names)
{
    return {names.sbk.value(v.key.EXMSBK), names.typ.value(v.key.EXMTYP), names.knd.value(v.key.EXMKND),
            names.seq.value(v.key.EXMSEQ)};
}

// Stored flags may use either mark for a ticked box, although OralFlags writes only Y and N.
bool imd060Yes(QChar c) { return c == u'Y' || c == u'1'; }

// Renews the package code and name texts kept on the visit from its package lines. Call it after
// the line was inserted or deleted and inside the same transaction, or the visit would show a
// package set that differs from its lines.
void imd060Rebuild(const VisitDay& visit)
{
    RIMRESVMT().UpdatePackageCode(visit, vpkg::PackageTypesText(visit), vpkg::PackageNamesText(visit));
}

}  // namespace

// Lists the visits that have the item, each with its current result, which takes a further read
// per visit.
std::vector<VisitRow> LoadResultVisits(const ListFilter& f, const QString& EXMCOD, const QString& RSLTYP,
                                       const QString& filterType)
{
    std::vector<VisitRow> rows;
    RIMRESVMT r;
    const int n = r.ListAged40ForItem(f.from, f.to, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, f.CUSTCD, EXMCOD,
                                      filterType, QStringLiteral("RLT"));
    if (n <= 0)
        return rows;
    const kit::VisitNames names = kit::VisitCodeNames();
    // One item is listed at a time, so its result type holds for the whole list: type T is read
    // from the long text, other types from RESLT1.
    const bool text = RSLTYP == QLatin1String("T");
    rows.reserve(n);
    for (int i = 0; i < n; ++i) {
        VisitRow row;
        row.visit = imd060Listed(r, i);
        const ListedVisit& v = row.visit;
        QString result;
        if (text) {
            result = ReadTextIMEXAMMT(v.key, {}, EXMCOD, QStringLiteral("TXT2"));
        } else {
            RIMEXAMMT item;
            if (item.SelectByItem(v.key, EXMCOD, QStringLiteral("Y")) > 0)
                result = item.RESLT1;
        }
        const QString resno = r.RESNO[i];
        const auto sexAge = SexAgeOnVisitDay(resno, v.key.ORDDAT);
        // The cells follow ResultColumn: the result stands before the package name, which moves
        // the later columns one place on from the other visit lists.
        row.cells = QStringList{QString(),
                                fmt::Dashed(v.key.ORDDAT),
                                v.key.PATNUM,
                                v.PATNME,
                                imd060Resno(resno),
                                sexAge.first,
                                sexAge.second,
                                v.INSUNO,
                                result,
                                v.PKGNME,
                                r.CUSTNM[i]} +
                    imd060Names(v, names);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Gives twelve characters, first box first. With only the first and third ticked the text is
// YNYNNNNNNNNN. OralSentence and StoredOralAnswers rely on these positions.
QString OralFlags(const std::array<bool, 12>& boxes)
{
    QString flags;
    for (bool b : boxes)
        flags += b ? u'Y' : u'N';
    return flags;
}

// Builds the result text from the flags. The first flag means no findings and outweighs the
// others, even if some are also set.
QString OralSentence(const QString& QUE311, const QString& QUE312, const QHash<QString, QString>& names)
{
    const QString none = QStringLiteral("특이소견없음");
    if (QUE311.left(1) == QLatin1String("Y"))
        return none;
    QStringList parts;
    // Flag positions count from 1 and match the code numbers: position 2 looks up T02, position 11
    // looks up T11. A ticked box whose code has no name is left out of the sentence.
    for (int k = 2; k <= 11; ++k)
        if (QUE311.mid(k - 1, 1) == QLatin1String("Y")) {
            const QString name = names.value(QStringLiteral("T%1").arg(k, 2, 10, QLatin1Char('0')));
            if (!name.isEmpty())
                parts << name;
        }
    // The twelfth box counts only together with its free text. For NYNNNNNNNNNY and the text abc
    // the sentence is the name of T02, a comma, and abc in brackets after the word for other.
    if (QUE311.mid(11, 1) == QLatin1String("Y") && !QUE312.isEmpty())
        parts << QStringLiteral("기타(") + QUE312 + QStringLiteral(")");
    // If nothing could be named, the sentence falls back to the one for no findings.
    return parts.isEmpty() ? none : parts.join(QStringLiteral(", "));
}

// Reads T02 to T11 only, since OralSentence has fixed wording for the first and the twelfth box.
// Load it once and pass it to WriteResult for every visit, instead of reading ten codes each time.
QHash<QString, QString> OralOpinionNames()
{
    QHash<QString, QString> names;
    for (int k = 2; k <= 11; ++k) {
        const QString code = QStringLiteral("T%1").arg(k, 2, 10, QLatin1Char('0'));
        RIMOCODMT c;
        if (c.SelectByKey(QStringLiteral("TOJ"), code) > 0)
            names.insert(code, c.DTLNME);
    }
    return names;
}

// Returns nullopt when the visit has no answer row, which differs from a row with no box ticked.
std::optional<OralAnswers> StoredOralAnswers(const VisitDay& visit)
{
    RIMPOLTOT q;
    if (q.SelectByKey(visit) <= 0)
        return std::nullopt;
    OralAnswers a;
    const QString flags = q.QUE311;
    // A flag text shorter than twelve characters leaves the remaining boxes unticked instead of
    // reading past its end.
    for (int k = 0; k < 12; ++k)
        a.boxes[k] = k < flags.size() && imd060Yes(flags[k]);
    a.other = q.QUE312;
    return a;
}

// Lists the finding codes with those already stored for the visit marked. Without a chosen visit
// the visit key is not used and nothing is marked.
std::vector<XrayPick> XrayPicks(const VisitDay& visit, bool visitChosen)
{
    std::vector<XrayPick> picks;
    RIMOCODMT codes;
    const int n = codes.ListCodes(QStringLiteral("XRA"), {}, {});
    for (int i = 0; i < n; ++i) {
        XrayPick p{.code = codes.DTLCOD[i], .type = codes.DTLTYP[i], .name = codes.DTLNME[i]};
        // `chosen` follows the user's clicks later, while `stored` keeps what was found at
        // loading. WriteResult and NewFindingLines tell new and withdrawn findings apart by
        // comparing the two.
        if (visitChosen && RIMEXRAYT().SelectByKey(visit, QString::fromLatin1(kXrayItem), p.code) > 0)
            p.chosen = p.stored = true;
        picks.push_back(std::move(p));
    }
    return picks;
}

// Only findings picked since loading give a line, as name(type), or the bare name if there is no
// type. Those already stored are skipped, so their text is not added again.
QStringList NewFindingLines(const std::vector<XrayPick>& picks)
{
    QStringList lines;
    for (const XrayPick& p : picks)
        if (p.chosen && !p.stored)
            lines << p.name + (p.type.isEmpty() ? QString() : QStringLiteral("(") + p.type + QStringLiteral(")"));
    return lines;
}

// Writes one result into one visit. False means that the visit does not have the item and nothing
// was written; it is checked before the transaction opens.
bool WriteResult(const VisitDay& visit, const BulkResult& r, const QHash<QString, QString>& oralNames)
{
    if (RIMEXAMMT().SelectByItem(visit, r.EXMCOD, QStringLiteral("Y")) < 1)
        return false;
    db::TransactionScope tx;
    if (r.RSLTYP != QLatin1String("T")) {
        RIMEXAMMT().UpdateResultByItem(visit, r.EXMCOD, r.result.trimmed());
    } else {
        QString text = r.result.trimmed();
        // For the oral item the typed result is not used: the text is built from the answers, so
        // that the two agree.
        if (r.EXMCOD == QLatin1String(kOralItem)) {
            RIMPOLTOT q;
            // A negative count means that there is no answer row yet, so one is created with these
            // answers; otherwise only the two answer fields are replaced.
            if (q.SelectByKey(visit) < 0)
                RIMPOLTOT().InsertDefault(visit, r.oralFlags, r.oralOther);
            else
                RIMPOLTOT().UpdateQue311Que312(visit, r.oralFlags, r.oralOther);
            // Read back after the write, so the sentence is made from the answers as stored and
            // not from those passed in.
            RIMPOLTOT stored;
            stored.SelectByKey(visit);
            text = OralSentence(stored.QUE311, stored.QUE312, oralNames);
        }
        RIMEXAMMT().UpdateTextByItem(visit, r.EXMCOD, text);
    }
    // The findings are kept in their own rows beside the item's result and are saved in the same
    // transaction.
    if (r.EXMCOD == QLatin1String(kXrayItem)) {
        const QString xray = QString::fromLatin1(kXrayItem);
        bool anyChosen = false;
        for (const XrayPick& p : r.findings) {
            // A finding not chosen is deleted only if it was stored when the list was loaded and
            // is still there. One entered elsewhere since then is not touched by this branch.
            if (!p.chosen) {
                if (p.stored && RIMEXRAYT().SelectByKey(visit, xray, p.code) >= 1)
                    RIMEXRAYT().Delete(visit, xray, p.code);
                continue;
            }
            anyChosen = true;
            // Inserts only when no row exists, so writing the same findings twice makes no
            // duplicates. An existing row keeps its type and name.
            if (RIMEXRAYT().SelectByKey(visit, xray, p.code) == -1)
                RIMEXRAYT().Insert(
                    dayKeyed(visit, IMEXRAYTRow{.EXMCOD = xray, .JUGCOD = p.code, .JUGTYP = p.type, .JUGNME = p.name}));
        }
        // With nothing chosen, the delete is made for the whole item without a finding code. An
        // empty findings list ends here too, so a caller that writes an X-ray result must pass the
        // picks along.
        if (!anyChosen)
            RIMEXRAYT().Delete(visit, xray, {});
    }
    tx.commit();
    return true;
}

// Lists visits whatever items they have, for the item and package tabs, optionally for a single
// patient number.
std::vector<VisitRow> LoadDayVisits(const ListFilter& f, const QString& PATNUM)
{
    std::vector<VisitRow> rows;
    RIMRESVMT r;
    const int n = r.ListByPackage(f.from, f.to, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, {}, f.CUSTCD, PATNUM, {},
                                  QStringLiteral("ENM"), QStringLiteral("D"));
    if (n <= 0)
        return rows;
    const kit::VisitNames names = kit::VisitCodeNames();
    rows.reserve(n);
    for (int i = 0; i < n; ++i) {
        VisitRow row;
        row.visit = imd060Listed(r, i);
        const ListedVisit& v = row.visit;
        // The number is read only to work out sex and age; these lists have no column for it.
        const QString resno = r.RESNO[i];
        const auto sexAge = SexAgeOnVisitDay(resno, v.key.ORDDAT);
        row.cells = QStringList{QString(),
                                fmt::Dashed(v.key.ORDDAT),
                                v.key.PATNUM,
                                v.PATNME,
                                sexAge.first,
                                sexAge.second,
                                v.PKGNME,
                                r.CUSTNM[i]} +
                    imd060Names(v, names);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Type D with an upper bound gives both ends, so 3.5 and 5.1 become 3.5~5.1. For other types, or
// without an upper bound, the low value alone is the reference.
QString ReferenceRange(const QString& low, const QString& high, const QString& RSLTYP)
{
    if (!high.isEmpty() && RSLTYP == QLatin1String("D"))
        return low + u'~' + high;
    return low;
}

// Lists the items of one visit with range and result. Any sex other than M, a blank one included,
// gets the female bounds.
std::vector<ItemLine> VisitItems(const VisitDay& visit, const QString& sex)
{
    std::vector<ItemLine> lines;
    RIMEXAMMT items;
    const int n = items.ListResults(visit, QStringLiteral("A"), {}, {});
    const bool male = sex == QLatin1String("M");
    for (int i = 0; i < n; ++i) {
        ItemLine l;
        l.name = items.EXMNME[i];
        const QString type = items.RSLTYP[i];
        l.range = male ? ReferenceRange(items.MALELP[i], items.MALEHP[i], type)
                       : ReferenceRange(items.FELELP[i], items.FELEHP[i], type);
        l.KNDTYP = items.KNDTYP[i];
        l.ORDNUM = items.ORDNUM[i];
        l.EXMCOD = items.EXMCOD[i];
        if (type == QLatin1String("T")) {
            // Read by order number, so the text belongs to exactly this row. `stored` keeps the
            // line breaks, while `shown` is the version for a single grid line.
            l.stored = ReadTextIMEXAMMT(visit, l.ORDNUM, {}, QStringLiteral("TXT2"));
            l.shown = LineBreaksToSlash(l.stored);
        } else {
            l.stored = l.shown = items.RESLT1[i];
        }
        lines.push_back(std::move(l));
    }
    return lines;
}

// Moves an item to the visit's package and to another kind, then books the change like an added or
// removed item, because the kind and package of an item can change what is charged.
ChangeOutcome RetagItem(const ListedVisit& v, const QString& EXMCOD, const QString& name, const QString& KNDTYP,
                        const QString& today)
{
    const QString text = EXMCOD + QStringLiteral("(") + name + QStringLiteral(")");
    ChangeOutcome out = imd060Rewrite(v, today, QStringLiteral("검사항목제외 - ") + text,
                                      QStringLiteral("검사항목추가 - ") + text, EXMCOD == QLatin1String("Y0008"), [&] {
                                          if (RIMEXAMMT().SelectByItem(v.key, EXMCOD, QStringLiteral("Y")) < 1)
                                              return false;
                                          // The row stays and keeps its result; only its package
                                          // code and kind are replaced.
                                          RIMEXAMMT().UpdatePackageAndKindType(v.key, EXMCOD, v.PKGCOD, KNDTYP);
                                          return true;
                                      });
    // The shared routine's short text is meant for a remark; here it is replaced by a full message
    // asking to cancel the payment first. Nothing has been changed in this case.
    if (out.result == VisitChange::Paid)
        out.message = QStringLiteral("수납내역이 있습니다.\n\n수납 취소를 하신 후 변경하실 수 있습니다.");
    return out;
}

// Deletes single item rows by order number and returns those really deleted, so the caller can
// tell them from rows that were already gone. The visit's amounts are not recalculated and no
// charge rows are booked.
QStringList DeleteItemRows(const VisitDay& visit, const QStringList& ORDNUMs)
{
    QStringList deleted;
    // One transaction covers the whole list: the deletions take effect together at the commit. A
    // missing row is skipped and does not stop the others.
    db::TransactionScope tx;
    for (const QString& ordnum : ORDNUMs) {
        if (RIMEXAMMT().SelectByOrder(visit, ordnum) < 1)
            continue;
        RIMEXAMMT().Delete(visit, ordnum, {}, {});
        deleted << ordnum;
    }
    tx.commit();
    return deleted;
}

// Reads the visit's package lines and the packages it can still take in the given examination
// year.
VisitPackageLists LoadVisitPackages(const VisitDay& visit, const QString& EXAMYY)
{
    VisitPackageLists out;
    RIMRESVPT lines;
    const int n = lines.ListPackages(visit, {});
    for (int i = 0; i < n; ++i)
        out.lines.push_back({lines.PKGCOD[i], lines.PKGNME[i]});
    RIMRESVPT offers;
    const int m = offers.ListAddableKindPackages(visit, EXAMYY);
    // PKGTYP is filled from the offer's EXMKND, and AddPackageLine stores it as the type of the
    // new line. The amounts stay text and are checked only when a package is added.
    for (int i = 0; i < m; ++i)
        out.addable.push_back({.PKGNME = offers.PKGNME[i],
                               .PKGTYP = offers.EXMKND[i],
                               .EXMSEQ = offers.EXMSEQ[i],
                               .PKGCOD = offers.PKGCOD[i],
                               .PKGAMT = offers.PKGAMT[i],
                               .CSTAMT = offers.CSTAMT[i],
                               .INSAMT = offers.INSAMT[i]});
    return out;
}

// Unchanged means that the line was already gone; the visit's texts are then not rebuilt either.
// The visit's amounts are not touched.
LineChange RemovePackageLine(const VisitDay& visit, const QString& PKGCOD)
{
    if (RIMRESVPT().SelectByKey(visit, PKGCOD) < 1)
        return LineChange::Unchanged;
    db::TransactionScope tx;
    RIMRESVPT().Delete(visit, PKGCOD);
    imd060Rebuild(visit);
    tx.commit();
    return LineChange::Done;
}

// Adds one package line to the visit. The insert goes on only if the lookup returns -1; a line
// already there gives Unchanged.
LineChange AddPackageLine(const VisitDay& visit, const QString& EXAMYY, const AddablePackage& p)
{
    if (RIMRESVPT().SelectByKey(visit, p.PKGCOD) != -1)
        return LineChange::Unchanged;
    // The three amounts are parsed before the transaction opens, so a bad one returns with nothing
    // written. The line stores the parsed number written out again, not the text as it was
    // offered.
    QString amounts[3];
    const QString* given[3] = {&p.PKGAMT, &p.CSTAMT, &p.INSAMT};
    for (int i = 0; i < 3; ++i) {
        const std::optional<qint64> a = fmt::Amount(*given[i]);
        if (!a)
            return LineChange::BadAmount;
        amounts[i] = QString::number(*a);
    }
    db::TransactionScope tx;
    RIMRESVPT().Insert(dayKeyed(visit, IMRESVPTRow{.PKGCOD = p.PKGCOD,
                                                   .PKGNME = p.PKGNME,
                                                   .PKGTYP = p.PKGTYP,
                                                   .PKGAMT = amounts[0],
                                                   .CSTAMT = amounts[1],
                                                   .INSAMT = amounts[2],
                                                   .EXAMYY = EXAMYY}));
    // Needs the new line in place, since the texts are built from the visit's lines.
    imd060Rebuild(visit);
    tx.commit();
    return LineChange::Done;
}

}  // namespace imd060
