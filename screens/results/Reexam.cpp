/*
 * Reserves, prices and cancels the second round (EXMSEQ "2") of a visit, edits a visit's package
 * lines and builds the texts that describe its findings. Reserve and ReserveFromFindings share one
 * path inside a transaction: read the first round, hold or claim the second-round row, condense
 * its package lines into a code and a name, then write the amounts last. A row that changed since
 * the caller saw it ends that path as kit::StaleVisitError, which both return as a message; Cancel
 * gets the same check as a return value. The memo and disease texts near the end take FindingItems
 * lists of the shape ReadFindingItems builds.
 */
#include "screens/results/Reexam.h"
#include "screens/reception/VisitPrice.h"

#include "app/common/Utilities.h"
#include "app/shell/TQVDATMOD.h"
#include "platform/core/Amount.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/exam/RIMEXAMAT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMPAKGMT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVPT.h"
#include "records/visit/VisitRules.h"

namespace reexam {

// Same visit with another round number. The reservation functions pass their key through this, so
// the round in the caller's key does not matter to them.
VisitKey InRound(const VisitKey& k, const QString& EXMSEQ)
{
    return {.PATNUM = k.PATNUM,
            .EXMDAT = k.EXMDAT,
            .EXMSBK = k.EXMSBK,
            .EXMTYP = k.EXMTYP,
            .EXMKND = k.EXMKND,
            .EXMSEQ = EXMSEQ};
}

namespace {

// A stored price read by the one reader; the split of a line works in double for its rates.
double rlt050Number(const QString& text)
{
    return double(fmt::Whole(text));
}

bool rlt050Is(const QString& code, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (code == QLatin1String(c))
            return true;
    return false;
}

}  // namespace

// Adds the lines up into a workplace sum W and an insurer sum I. Lines with the special codes are
// held back in their own totals, because what they add depends on which of them occur together,
// and that is known only after the loop. The discount and rounding come last, on the finished
// sums.
Charges SplitCharges(ChargeRule rule, const QList<ChargeLine>& lines, bool workplacePays, double discountRate)
{
    double W = 0, I = 0;
    if (rule == ChargeRule::Preview) {
        double A = 0, C = 0;
        for (const ChargeLine& l : lines) {
            if (l.EXMCOD == u"OY001")
                A += l.INSAMT;
            else if (l.EXMCOD == u"OY211")
                C += l.EXMAMT;
            else if (rlt050Is(l.PKGTYP, {"01", "09", "10"}))
                W += l.EXMAMT;
            else
                I += l.INSAMT;
        }
        if (A > 0 && C > 0) {
            W += C - A;
            I += A;
        } else if (A > 0) {
            I += A;
        } else if (C > 0) {
            W += C;
        }
        return fmt::DiscountThenTens(W, I, discountRate, workplacePays);
    }
    // The reservation rule does not look at PKGTYP, which is why ComputeCharges can leave it
    // empty. k counts the OY211 and OY0004 lines together and decides below whether E is charged.
    double A = 0, B = 0, C = 0, D = 0, E = 0;
    int k = 0;
    for (const ChargeLine& l : lines) {
        const QString& c = l.EXMCOD;
        if (c == u"OY001") {
            A += l.INSAMT;
        } else if (c == u"OY211") {
            B += l.EXMAMT;
            ++k;
        } else if (c == u"OY0004") {
            E += l.EXMAMT;
            ++k;
        } else if (c == u"OY007") {
            C += l.INSAMT;
        } else if (c == u"OY0071") {
            D += l.EXMAMT;
        } else {
            // Here a plain line adds to both sides at once, unlike in the preview.
            W += l.EXMAMT;
            I += l.INSAMT;
        }
    }
    // An insured OY001 amount replaces the OY211 price altogether: with A = 30 and B = 50 the
    // insurer gets 30 and B is dropped. B goes to the workplace only when A is zero.
    if (A > 0)
        I += A;
    else
        W += B;
    // The same split as the preview's pair, here for OY007 (C) and OY0071 (D): the insurer pays C
    // and the workplace what D costs beyond it.
    if (C > 0 && D > 0) {
        W += D - C;
        I += C;
    } else if (C > 0) {
        I += C;
    } else if (D > 0) {
        W += D;
    }
    // OY0004 is charged when it is the single line among the two counted codes. Next to an OY211
    // line k is 2 and E is left out; without an OY0004 line E is 0 and adding it changes nothing.
    if (k <= 1)
        W += E;
    return fmt::DiscountThenTens(W, I, discountRate, workplacePays);
}

// Prices the stored lines of the second round, so the package lines must be written before this is
// called. The first round's CUSTYP decides whether the workplace pays; any value but "Y" counts as
// no.
Charges ComputeCharges(const VisitKey& second, double discountRate, const QString& firstCUSTYP)
{
    RIMRESVPT r;
    const int n = r.SumItemAmounts(second, {}, QStringLiteral("1"));
    QList<ChargeLine> lines;
    for (int i = 0; i < n; ++i)
        lines.append({.EXMCOD = r.EXMCOD[i],
                      .PKGTYP = {},
                      .EXMAMT = rlt050Number(r.EXMAMT[i]),
                      .INSAMT = rlt050Number(r.INSAMT[i])});
    return SplitCharges(ChargeRule::Reservation, lines, firstCUSTYP == u"Y", discountRate);
}

double DiscountRate(const QString& CUSTCD) { return rcpt::WorkplaceDiscount(CUSTCD); }

// Builds "P" followed by the distinct types in sorted order, so the same set gives the same code
// whatever the line order: "10", "01", "01" become "P0110". Without types the exam kind stands in.
// KindText takes the code apart by position, so the two must change together.
QString PackageCode(const QStringList& packageTypes, const QString& EXMKND)
{
    if (packageTypes.isEmpty())
        return u'P' + EXMKND;
    QStringList types = packageTypes;
    types.removeDuplicates();
    types.sort();
    return u'P' + types.join(QString());
}

// Removes the spaces inside each name and joins the first 21 with "+"; further names are dropped
// without a mark.
QString PackageName(const QStringList& names)
{
    QStringList parts;
    for (int i = 0; i < names.size() && i < 21; ++i)
        parts << QString(names[i]).remove(u' ');
    return parts.join(u'+');
}

// Builds the whole second-round row without touching the database. Subscriber and option fields
// are carried over from the first round; if that was not found, each takes its own fallback, such
// as "2" for HEPTYP and "N" for CUSTYP. EXMSEQ is set to "2" whatever the key holds.
IMRESVMTRow SecondRoundRow(const VisitKey& second, const std::optional<IMRESVMTRow>& first, const QString& ORDDAT,
                           const QString& CUSTCD, const QString& EXAMYY, const QString& PKGCOD,
                           const QString& PKGNME, const Charges& charges)
{
    // Takes a pointer to member, so each field below names its column once together with its
    // fallback. An empty value in a first round that was found is copied as it is; the fallback
    // applies only when there is no row.
    auto from = [&](QString IMRESVMTRow::*col, const char* fallback) {
        return first ? (*first).*col : QString::fromLatin1(fallback);
    };
    IMRESVMTRow v;
    v.PATNUM = second.PATNUM;
    v.EXMDAT = second.EXMDAT;
    v.EXMSBK = second.EXMSBK;
    v.EXMTYP = second.EXMTYP;
    v.EXMKND = second.EXMKND;
    v.EXMSEQ = QStringLiteral("2");
    v.ORDDAT = ORDDAT;
    v.STATUS = QStringLiteral("A");
    v.INSUNO = from(&IMRESVMTRow::INSUNO, "");
    v.INSCOD = from(&IMRESVMTRow::INSCOD, "");
    v.JUGDOT = from(&IMRESVMTRow::JUGDOT, "");
    v.HEALCD = from(&IMRESVMTRow::HEALCD, "");
    v.NATITP = from(&IMRESVMTRow::NATITP, "");
    v.HEPTYP = from(&IMRESVMTRow::HEPTYP, "2");
    v.EKGTYP = from(&IMRESVMTRow::EKGTYP, "2");
    v.PAPTYP = from(&IMRESVMTRow::PAPTYP, "2");
    v.PAPTP2 = from(&IMRESVMTRow::PAPTP2, "1");
    v.INSTP1 = from(&IMRESVMTRow::INSTP1, "1");
    v.INSTP2 = from(&IMRESVMTRow::INSTP2, "1");
    v.CUSTYP = from(&IMRESVMTRow::CUSTYP, "N");
    v.HEALTP = from(&IMRESVMTRow::HEALTP, "N");
    v.AGRTYP = from(&IMRESVMTRow::AGRTYP, "N");
    v.CANTP1 = from(&IMRESVMTRow::CANTP1, "1");
    v.CANTP2 = from(&IMRESVMTRow::CANTP2, "1");
    v.CANTP3 = from(&IMRESVMTRow::CANTP3, "1");
    v.CANTP4 = from(&IMRESVMTRow::CANTP4, "1");
    v.CANTP5 = from(&IMRESVMTRow::CANTP5, "1");
    v.PKGCOD = PKGCOD;
    v.PKGNME = PKGNME;
    v.PKGAMT = QString::number(charges.total());
    v.CSTAMT = QString::number(charges.workplace);
    v.INSAMT = QString::number(charges.insurer);
    v.CADAMT = QStringLiteral("0");
    v.PADAMT = QStringLiteral("0");
    v.IADAMT = QStringLiteral("0");
    v.CUSTCD = CUSTCD;
    v.EXAMYY = EXAMYY;
    v.EXMSB2 = second.EXMSBK;
    v.EXMTY2 = second.EXMTYP;
    v.CRQAMT = QStringLiteral("0");
    v.URQAMT = QStringLiteral("0");
    v.JUGTYP = QStringLiteral("N");
    v.CONTYP = QStringLiteral("N");
    v.RSLTYP = QStringLiteral("N");
    v.RCPTYP = QStringLiteral("N");
    return v;
}

namespace {

// No row gives nullopt, which is not an error for the callers: SecondRoundRow then uses its
// fallbacks and the pricing takes CUSTYP as "N".
std::optional<IMRESVMTRow> rlt050Read(const VisitKey& k)
{
    RIMRESVMT r;
    if (r.SelectByKey(k) <= 0)
        return std::nullopt;
    return r.row();
}

void rlt050ClearRemark(const VisitKey& k)
{
    db::Query q = TQVDATMOD::Query4();
    q.update(IMRESVMT, {{"REMARK", QString()}}, db::Audit::None);
    q.where(k.cols());
    q.exec();
}

// Inside the open transaction: holds the second round and compares it with the
// list's reading (kit::StaleVisitError when it changed); one not stored is
// claimed by its first row at once, so that another workstation's reservation
// of it waits for this one's commit and then finds it reserved. rlt050Reserve
// writes the row in full. `first` is the first round as read.
void rlt050HoldSecond(const Reservation& r, const std::optional<IMRESVMTRow>& first)
{
    const VisitKey second = InRound(r.first, QStringLiteral("2"));
    RIMRESVMT held;
    kit::HoldVisitAsSeen(second, r.seen, &held);
    // A filled PATNUM means the hold found a stored row, so there is nothing to claim.
    if (!held.PATNUM.text().isEmpty())
        return;
    // The claiming row needs just the key and plausible content: its code comes from the exam kind
    // alone, and the name and charges stay empty until rlt050Reserve overwrites them.
    const IMRESVMTRow row = SecondRoundRow(second, first, r.ORDDAT, r.CUSTCD, r.EXAMYY,
                                           PackageCode({}, r.first.EXMKND), {}, {});
    if (RIMRESVMT().InsertIfMissing(row) > 0)
        return;
    // Another workstation's insert came first (the server let this one wait for it).
    kit::HoldVisitAsSeen(second, r.seen);
}

// The reservation inside an open transaction, after rlt050HoldSecond.
void rlt050Reserve(const Reservation& r, const std::optional<IMRESVMTRow>& first)
{
    const VisitKey second = InRound(r.first, QStringLiteral("2"));

    // Types and names are read back from the stored lines, so lines added earlier in the same
    // transaction, as ReserveFromFindings does, count too.
    RIMRESVPT types;
    QStringList typeList;
    for (int i = 0, n = types.ListPackageTypes(second); i < n; ++i)
        typeList << types.PKGTYP[i];
    RIMRESVPT lines;
    QStringList names;
    for (int i = 0, n = lines.ListPackages(second, {}); i < n; ++i)
        names << lines.PKGNME[i];

    const QString PKGCOD = PackageCode(typeList, r.first.EXMKND);
    const QString PKGNME = PackageName(names);
    RIMRESVMT().Update(SecondRoundRow(second, first, r.ORDDAT, r.CUSTCD, r.EXAMYY, PKGCOD, PKGNME, {}));
    // Priced once the row stands, so that the sums see its package lines.
    const Charges c = ComputeCharges(second, DiscountRate(r.CUSTCD), first ? first->CUSTYP : QStringLiteral("N"));
    // The update above wrote the row with empty charges, so this call is what gives the
    // reservation its amounts. Leaving it out would store an unpriced row.
    RIMRESVMT().UpdateAmounts(second, QString::number(c.total()), QString::number(c.workplace),
                              QString::number(c.insurer));
    rlt050ClearRemark(second);
}

}  // namespace

// Returns nullopt on success and the message for the user when the second round changed meanwhile.
// The exception leaves the scope before commit is reached. Other exceptions pass on to the caller.
std::optional<QString> Reserve(const Reservation& r)
{
    try {
        db::TransactionScope tx;
        const std::optional<IMRESVMTRow> first = rlt050Read(r.first);
        rlt050HoldSecond(r, first);
        rlt050Reserve(r, first);
        tx.commit();
    } catch (const kit::StaleVisitError& e) {
        return e.message();
    }
    return std::nullopt;
}

// Receipts are checked before started exams, so a visit with both is refused with the receipt
// message. nullopt means neither stands in the way.
std::optional<qvs::Refused> CancelRefusal(const VisitKey& s, const QString& ORDDAT)
{
    if (RIMRECEMT().ListReceipts(s, ORDDAT, QStringLiteral("Y"), {}, {}) > 0)
        return QStringLiteral("수납내역이 있습니다.\n\n수납 취소를 하신 후 예약 취소를 하실 수 있습니다.");
    if (RIMEXAMMT().ListStartedItems({s.PATNUM, s.EXMDAT, s.EXMSBK, s.EXMTYP, s.EXMKND, s.EXMSEQ, ORDDAT}, {}) > 0)
        return QStringLiteral("이미 진행된 검사 내역이 있습니다.\n\n검사 내역을 취소 하신 후 예약 취소를 하실 수 없습니다.");
    return std::nullopt;
}

// Ends in one of three ways: a refusal in res.refusal, no stored row (found is not set), or a
// cancelled reservation with found set. The early returns leave before the commit, and nothing has
// been written by then.
CancelResult Cancel(const VisitKey& s, const QString& ORDDAT, const QString& CUSTCD, const QString& EXAMYY,
                    const kit::VisitSeen& seen)
{
    db::TransactionScope tx;
    CancelResult res;
    RIMRESVMT held;
    // The row is held before the receipt and exam checks, so that they run against a visit already
    // compared with what the user saw.
    if (const std::optional<QString> stale = kit::StaleVisit(s, seen, &held)) {
        res.refusal = *stale;
        res.stale = true;
        return res;
    }
    if (const std::optional<qvs::Refused> refused = CancelRefusal(s, ORDDAT)) {
        res.refusal = refused->words;
        return res;
    }
    if (held.PATNUM.text().isEmpty())
        return res;
    const QString status = held.STATUS.text().trimmed();
    // Only a row in status "A" can be cancelled. Any other status is also reported as stale, since
    // the caller's list no longer matches the stored state.
    if (status != QLatin1String("A")) {
        res.refusal = QStringLiteral("재검 자료가 이미 %1 상태입니다. 예약 자료만 취소할 수 있습니다.\r\n\r\n"
                                     "다시 조회하여 확인하십시오.")
                          .arg(kit::VisitStateName(true, status));
        res.stale = true;
        return res;
    }
    res.found = true;
    // Starts from the held row, so columns not assigned below keep their stored values. The row
    // itself stays as a cancelled record; its package lines and exam records are deleted after it.
    IMRESVMTRow v = held.row();
    v.ORDDAT = ORDDAT;
    v.ORDTIM.clear();
    v.STATUS = QStringLiteral("C");
    v.PKGCOD.clear();
    v.RCPTYP = QStringLiteral("N");
    v.CUSTCD = CUSTCD;
    v.EXAMYY = EXAMYY;
    v.EXMSB2 = s.EXMSBK;
    v.EXMTY2 = s.EXMTYP;
    RIMRESVMT().Update(v);
    RIMRESVPT().Delete(s, {});
    RIMEXAMMT().Delete({s.PATNUM, s.EXMDAT, s.EXMSBK, s.EXMTYP, s.EXMKND, s.EXMSEQ, ORDDAT}, {}, {}, {});
    RIMEXAMAT().Delete(s, {});
    tx.commit();
    return res;
}

// Turns the first round's findings of class "R" into package lines of the second round and
// reserves it in the same transaction. Without findings it returns early and writes nothing.
BulkRow ReserveFromFindings(const Reservation& r)
{
    BulkRow out;
    Reservation firstRound = r;
    firstRound.first = InRound(r.first, QStringLiteral("1"));
    const VisitKey& first = firstRound.first;
    const VisitKey second = InRound(r.first, QStringLiteral("2"));
    try {
        db::TransactionScope tx;
        RIMJUDGMT f;
        const int n = f.ListByJudgeClass(
            {first.PATNUM, first.EXMDAT, first.EXMSBK, first.EXMTYP, first.EXMKND, first.EXMSEQ, r.firstORDDAT},
            QStringLiteral("R"));
        if (n <= 0)
            return out;
        // The second-round row takes its EXAMYY from the first round when that exists, while the
        // package lookup and the new lines below keep r.EXAMYY.
        const std::optional<IMRESVMTRow> read = rlt050Read(first);
        if (read)
            firstRound.EXAMYY = read->EXAMYY;
        // Holding comes before the inserts, so lines are not added to a round that has changed
        // since it was seen.
        rlt050HoldSecond(firstRound, read);
        for (int i = 0; i < n; ++i) {
            const QString code = f.PKGCOD[i].trimmed();
            if (code.isEmpty())
                continue;
            // A line already stored is kept with its prices. This also covers two findings that
            // name the same package: the second one meets the line the first one just inserted.
            if (RIMRESVPT().SelectByKey(second, code) > 0)
                continue;
            RIMPAKGMT p;
            // A package missing from the master is still added, with an empty name and "0"
            // amounts, so the finding keeps its line.
            const bool found = p.SelectByKey(r.EXAMYY, QStringLiteral("2"), code) > 0;
            RIMRESVPT().Insert(
                keyed(second, IMRESVPTRow{.PKGCOD = code,
                                          .PKGNME = found ? p.PKGNME : QString(),
                                          .PKGTYP = f.PKGTYP[i],
                                          .PKGAMT = found ? DefaultIfEmpty(p.PKGAMT, "0") : QStringLiteral("0"),
                                          .CSTAMT = found ? DefaultIfEmpty(p.CSTAMT, "0") : QStringLiteral("0"),
                                          .INSAMT = found ? DefaultIfEmpty(p.INSAMT, "0") : QStringLiteral("0"),
                                          .ORDDAT = r.ORDDAT,
                                          .EXAMYY = r.EXAMYY}));
        }
        // Runs after the loop because the row's code, name and amounts are computed from the lines
        // stored by then.
        rlt050Reserve(firstRound, read);
        tx.commit();
    } catch (const kit::StaleVisitError& e) {
        out.outcome = BulkRow::Stale;
        out.refusal = e.message();
        return out;
    }
    out.outcome = BulkRow::Reserved;
    return out;
}

// Inserts or updates each line by its package code; a code listed twice is inserted and then
// updated, so its last entry wins. The callback runs after the commit, so the caller hears of
// lines only once they are stored.
void AddPackageLines(const VisitKey& s, const QString& EXAMYY, const QList<PackageLine>& lines,
                     const std::function<void(const PackageLine&)>& written)
{
    db::TransactionScope tx;
    for (const PackageLine& l : lines) {
        const IMRESVPTRow row = keyed(s, IMRESVPTRow{.PKGCOD = l.PKGCOD,
                                                     .PKGNME = l.PKGNME,
                                                     .PKGTYP = l.PKGTYP,
                                                     .PKGAMT = DefaultIfEmpty(l.PKGAMT, "0"),
                                                     .CSTAMT = DefaultIfEmpty(l.CSTAMT, "0"),
                                                     .INSAMT = DefaultIfEmpty(l.INSAMT, "0"),
                                                     .ORDDAT = {},
                                                     .EXAMYY = EXAMYY});
        if (RIMRESVPT().SelectByKey(s, l.PKGCOD) > 0)
            RIMRESVPT().Update(row);
        else
            RIMRESVPT().Insert(row);
    }
    tx.commit();
    if (written)
        for (const PackageLine& l : lines)
            written(l);
}

// A line without a date is free to go without a receipt lookup; AddPackageLines writes its lines
// with an empty ORDDAT.
std::optional<qvs::Refused> PackageRemovalRefusal(const VisitKey& s, const QString& lineDate)
{
    if (lineDate.isEmpty())
        return std::nullopt;
    if (RIMRECEMT().ListReceipts(s, lineDate, QStringLiteral("Y"), {}, {}) > 0)
        return QStringLiteral("수납내역이 있습니다.\n\n수납 취소를 하신 후 추가검사를 취소 하실 수 있습니다.");
    return std::nullopt;
}

// Codes with no stored line are skipped and not reported. The deleted ones are collected and
// passed to the callback after the commit, so the caller does not drop a line whose deletion
// failed.
void RemovePackageLines(const VisitKey& s, const QStringList& codes, const std::function<void(const QString&)>& removed)
{
    QStringList done;
    db::TransactionScope tx;
    for (const QString& code : codes)
        if (RIMRESVPT().SelectByKey(s, code) > 0) {
            RIMRESVPT().Delete(s, code);
            done << code;
        }
    tx.commit();
    if (removed)
        for (const QString& code : done)
            removed(code);
}

// Reads two-character types at fixed places after the "P" and puts the second one first: "P0110"
// gives the name of "10", "+", then the name of "01". "P01" gives one name and an empty code an
// empty text. Types beyond the second are not shown.
QString KindText(const QString& PKGCOD, const std::function<QString(const QString&)>& kindName)
{
    auto name = [&](const QString& code) {
        return ReplaceAll(ReplaceAll(kindName(code), QStringLiteral("검진"), {}), QStringLiteral("전환기"), {});
    };
    QString text;
    const QString second = PKGCOD.mid(3, 2);
    const QString first = PKGCOD.mid(1, 2);
    if (!second.trimmed().isEmpty())
        text = name(second);
    if (!first.trimmed().isEmpty())
        text = text.isEmpty() ? name(first) : text + u'+' + name(first);
    return text;
}

QString SubscriberLabel(const QString& INSTP1)
{
    if (INSTP1 == u"1")
        return QStringLiteral("직장");
    if (INSTP1 == u"2")
        return QStringLiteral("지역");
    if (INSTP1 == u"3")
        return QStringLiteral("공교");
    // Any other value, an empty one included, ends here.
    return QStringLiteral("의료");
}

// Each finding gives a heading, its items and a closing blank line; a finding without items gives
// the heading alone.
QStringList RegisterMemoLines(const QList<FindingItems>& findings)
{
    QStringList lines;
    for (const FindingItems& f : findings) {
        lines << QStringLiteral("⊙ ") + f.JUGNME;
        lines << f.items;
        if (!f.items.isEmpty())
            lines << QString();
    }
    return lines;
}

// Counts the lines RegisterMemoLines would produce without building them: findings with 0 and 3
// items give 1 + 5 = 6. A change to the layout there must be made here too.
int RegisterLineCount(const QList<FindingItems>& findings)
{
    int n = 0;
    for (const FindingItems& f : findings)
        n += f.items.isEmpty() ? 1 : 1 + f.items.size() + 1;
    return n;
}

QString TargetDiseaseText(const QList<FindingItems>& findings)
{
    QStringList lines;
    for (const FindingItems& f : findings) {
        lines << f.JUGNME;
        // Items without a result are left out, though the finding's name still appears. value(i)
        // gives an empty string past the end, so a results list shorter than items drops the rest
        // instead of failing.
        for (int i = 0; i < f.items.size(); ++i)
            if (!f.results.value(i).isEmpty())
                lines << f.items[i];
    }
    return lines.join(u'\n');
}

// Collects the class "R" findings of a visit, each with its judgement items. A finding with no
// items is still returned, so its name reaches the texts above.
QList<FindingItems> ReadFindingItems(const VisitKey& k, const QString& ORDDAT)
{
    QList<FindingItems> out;
    RIMJUDGMT f;
    const int n =
        f.ListByJudgeClass({k.PATNUM, k.EXMDAT, k.EXMSBK, k.EXMTYP, k.EXMKND, k.EXMSEQ, ORDDAT}, QStringLiteral("R"));
    for (int i = 0; i < n; ++i) {
        FindingItems fi;
        fi.JUGNME = f.JUGNME[i];
        RIMEXAMMT e;
        const int m = e.ListJudgementItems({k.PATNUM, k.EXMDAT, k.EXMSBK, k.EXMTYP, k.EXMKND, k.EXMSEQ, ORDDAT},
                                           f.JUGCOD[i], QStringLiteral("EXM"));
        for (int j = 0; j < m; ++j) {
            // Type "T" results are fetched from the separate text record; the others are taken
            // from RESLT1 of the item.
            const QString result =
                e.RSLTYP[j] == u"T"
                    ? ReadTextIMEXAMMT({k.PATNUM, k.EXMDAT, k.EXMSBK, k.EXMTYP, k.EXMKND, k.EXMSEQ, ORDDAT}, {},
                                       e.EXMCOD[j], QStringLiteral("TXT2"))
                    : e.RESLT1[j];
            // The two lists are filled in step, one entry each per item. The bare result is kept
            // apart because the item text holds the name and ": " even when the result is empty,
            // so TargetDiseaseText could not test it for emptiness.
            fi.items << e.EXMNME[j] + QStringLiteral(": ") + result;
            fi.results << result;
        }
        out << fi;
    }
    return out;
}

}  // namespace reexam
