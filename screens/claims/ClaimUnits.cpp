/*
 * Loads the units and examinees of a claim, cancels single units and writes the claim files, all
 * without touching a window. loadUnitsTab reads what a screen shows, and claimSeenOf turns that
 * into a snapshot which cancelUnit and the second writeClaimFiles compare with the database before
 * they change anything. File writing has two stages: planClaimFiles builds and length-checks the
 * lines of each unit in memory, and writeFiles then puts them on disk and stores their names. Both
 * changing paths pair a database transaction with undoable file moves: the transaction commits
 * first, then the moves are kept. An early return before the commit leaves the claim and the
 * folders as they were.
 */
#include "screens/claims/ClaimUnits.h"

#include "platform/core/Format.h"
#include "platform/core/SafeFile.h"
#include "platform/db/Transaction.h"
#include "platform/text/Cp949.h"
#include "records/claims/ClosedUnits.h"
#include "records/claims/RIMREQDOT.h"
#include "records/claims/RIMREQUDT.h"
#include "records/claims/RIMREQUET.h"
#include "records/claims/RIMREQUMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/claims/ClaimFiles.h"
#include "screens/claims/InstitutionCode.h"

#include <QHash>
#include <cmath>

namespace insclaim {

namespace {

// A cancer unit's claimed amount is cut to tens (toward zero).
qint64 cancerClaimedTens(qint64 won) { return won / 10 * 10; }

// The examined totals of a unit, as the family sums them.
std::pair<qint64, qint64> examinedTotals(const Family& family, const QString& reqnum, const QString& urqnum,
                                         bool withY1012)
{
    // Where the totals come from depends on the family. A general unit adds two counts and two
    // amounts, an oral unit adds two amounts but takes a single count, and a cancer unit has one
    // of each, with withY1012 choosing which of two sums is run. The flag has no effect on the
    // other two kinds. The final zero pair is reached only by a kind outside the three cases.
    switch (family.kind) {
    case Kind::General: {
        RIMREQUMT r;
        r.SumGeneralClaimUnitTotals(family.group, reqnum, urqnum);
        return {fmt::Whole(r.CNT101.text()) + fmt::Whole(r.CNT201.text()),
                fmt::Whole(r.AMT101.text()) + fmt::Whole(r.AMT201.text())};
    }
    case Kind::Cancer: {
        RIMREQDOT r;
        if (withY1012)
            r.SumUnitTotalsWithY1012(family.group, reqnum, urqnum, {});
        else
            r.SumUnitTotals(family.group, reqnum, urqnum, {});
        return {fmt::Whole(r.CNT101.text()), fmt::Whole(r.AMT101.text())};
    }
    case Kind::Oral: {
        RIMREQUMT r;
        r.SumOralClaimUnit(family.group, reqnum, urqnum);
        return {fmt::Whole(r.CNT101.text()), fmt::Whole(r.AMT101.text()) + fmt::Whole(r.AMT102.text())};
    }
    }
    return {0, 0};
}

// The records of each examinee's line of a round in the claim (the lowest unit
// where there are two), by examinee number and round.
struct FirstRecords {
    QString result, questionnaire;
};
// An empty unit number asks for the lines of the whole claim, so one read serves all its
// examinees. The first row met for a key is kept and later ones are ignored, which makes the
// result depend on the order ListLineRecords returns its rows in.
QHash<QString, FirstRecords> lineRecordsOf(const Family& family, const QString& reqnum)
{
    QHash<QString, FirstRecords> out;
    RIMREQUDT r;
    const int n = r.ListLineRecords(family.group, reqnum, {});
    const QStringList patnum = r.PATNUM.list(), exmseq = r.EXMSEQ.list(), reslt1 = r.RESLT1.list(),
                      reslt2 = r.RESLT2.list();
    for (int i = 0; i < n; ++i) {
        // The round is trimmed but the examinee number is not; loadExaminees must build its lookup
        // key the same way or the records are not found. Rounds 1 and 2 of one person give "P|1"
        // and "P|2", so they keep separate records.
        const QString key = patnum.value(i) + u'|' + exmseq.value(i).trimmed();
        if (!out.contains(key))
            out.insert(key, {reslt1.value(i), reslt2.value(i)});
    }
    return out;
}

// The claim's examinees, with the records of their lines when asked.
std::vector<ExamineeRow> loadExaminees(const Family& family, const ClaimRow& claim, bool withRecords)
{
    RIMREQUMT r;
    int n = -1;
    switch (family.kind) {
    case Kind::General:
        n = r.ListGeneralClaimExaminees(family.group, claim.reqnum, claim.exmknd);
        break;
    case Kind::Cancer:
        n = r.ListCancerClaimExaminees(family.group, claim.reqnum, claim.exmknd);
        break;
    case Kind::Oral:
        n = r.ListOralClaimExaminees(family.group, claim.reqnum, claim.exmknd);
        break;
    }
    std::vector<ExamineeRow> rows;
    // Zero and negative results both end as an empty list, so callers cannot tell a claim without
    // examinees from a read that returned a negative number. Leaving here also spares the second
    // read of the line records.
    if (n <= 0)
        return rows;
    const QHash<QString, FirstRecords> records =
        withRecords ? lineRecordsOf(family, claim.reqnum) : QHash<QString, FirstRecords>{};
    const QStringList patnme = r.PATNME.list(), resno = r.RESNO.list(), pkgnme = r.PKGNME.list(),
                      amount = r.URQAMT.list(), orddat = r.ORDDAT.list(), reqnum = r.REQNUM.list(),
                      heptyp = r.HEPTYP.list(), instp1 = r.INSTP1.list(), instp2 = r.INSTP2.list(),
                      insuno = r.INSUNO.list(), jugdat = r.JUGDAT.list(), jugdot = r.JUGDOT.list(),
                      telno1 = r.TELNO1.list(), telno2 = r.TELNO2.list(), email = r.EMAIL.list(),
                      unit = r.TAXNUM.list(), custnm = r.CUSTNM.list(), custcd = r.CUSTCD.list(),
                      pkgcod = r.PKGCOD.list(), examyy = r.EXAMYY.list(), agrtyp = r.AGRTYP.list(),
                      prndat = r.PRNDAT.list(), cantp1 = r.CANTP1.list(), cantp2 = r.CANTP2.list(),
                      cantp3 = r.CANTP3.list(), cantp4 = r.CANTP4.list(), cantp5 = r.CANTP5.list();
    rows.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        ExamineeRow e;
        e.key = VisitKey::at(r, i);
        e.patnme = patnme.value(i);
        e.resno = resno.value(i);
        e.pkgnme = pkgnme.value(i);
        // The number is for sums, while the trimmed text keeps the difference between a stored
        // zero and no amount at all, which the number alone cannot show.
        e.amount = fmt::Whole(amount.value(i));
        e.amountText = amount.value(i).trimmed();
        // A visit without a line in the claim finds no entry and gets a default FirstRecords. Its
        // result and questionnaire are then empty and recordMissing() is true. The same happens to
        // every row when the records were not asked for, so recordMissing() tells nothing about
        // rows from loadClaimExaminees.
        const FirstRecords rec = records.value(e.key.PATNUM + u'|' + e.key.EXMSEQ.trimmed());
        e.result = rec.result;
        e.questionnaire = rec.questionnaire;
        e.orddat = orddat.value(i);
        e.reqnum = reqnum.value(i);
        e.heptyp = heptyp.value(i);
        e.instp1 = instp1.value(i);
        e.instp2 = instp2.value(i);
        e.insuno = insuno.value(i);
        e.jugdat = jugdat.value(i);
        e.jugdot = jugdot.value(i);
        e.telno1 = telno1.value(i);
        e.telno2 = telno2.value(i);
        e.email = email.value(i);
        e.unit = unit.value(i);
        e.custnm = custnm.value(i);
        e.custcd = custcd.value(i);
        e.pkgcod = pkgcod.value(i);
        e.examyy = examyy.value(i);
        e.agrtyp = agrtyp.value(i);
        e.prndat = prndat.value(i);
        // For general and oral families the list stays empty, so check its size or use value()
        // before reading an element.
        if (family.kind == Kind::Cancer)
            e.cantp = {cantp1.value(i), cantp2.value(i), cantp3.value(i), cantp4.value(i), cantp5.value(i)};
        rows.push_back(std::move(e));
    }
    return rows;
}

}  // namespace

std::vector<ExamineeRow> loadClaimExaminees(const Family& family, const ClaimRow& claim)
{
    return loadExaminees(family, claim, false);
}

namespace {

// The byte length a stored record of the layout must have; 0: any length up to `most`.
struct Layout {
    const char* what;
    // A nonzero exact length wins and `most` is then ignored. With exact at 0 the record may be
    // shorter than `most` but not longer.
    int exact = 0;
    int most = 0;
};

QString lengthRefusal(const QString& urqnum, const QString& who, const Layout& layout, int bytes)
{
    const QString width = QString::number(layout.exact ? layout.exact : layout.most);
    // The arguments go in through one multi-argument arg() call, so a percent sign inside an
    // examinee's name is not taken for a placeholder. For a layout of at most 234 bytes and a
    // record of 240, the text reports 240 and then 234 followed by the word for "or less"; for an
    // exact layout that word is left out.
    return QStringLiteral("청구단위 %1%2의 %3 길이가 %4바이트입니다. (%5바이트%6)\n\n공단파일을 생성하지 않았습니다.")
        .arg(urqnum, who.isEmpty() ? QString() : QStringLiteral(" ") + who, QString::fromUtf8(layout.what),
             QString::number(bytes), width, layout.exact ? QString() : QStringLiteral(" 이하"));
}

// Empty when the record fits its layout (an empty record is one never built).
QString checkRecord(const QString& text, const Layout& layout, const QString& urqnum, const QString& who)
{
    if (text.isEmpty())
        return {};
    // Lengths are counted in CP949 bytes, not in QString characters. A Hangul syllable takes two
    // bytes there, so "가A" has a size() of 2 but counts as 3 bytes. Comparing size() with the
    // layout would refuse good records that contain Korean text.
    const int bytes = cp949::byteLength(text);
    if ((layout.exact && bytes != layout.exact) || (!layout.exact && bytes > layout.most))
        return lengthRefusal(urqnum, who, layout, bytes);
    return {};
}

const Layout kGeneralHeader{"청구서 자료", 900};
const Layout kGeneralResult{"결과자료", 900};
const Layout kGeneralAnswers{"문진자료", 900};
const Layout kOralHeader{"청구서 자료", 500};
const Layout kOralResult{"결과자료", 491};
const Layout kOralAnswers{"문진자료", 500};
const Layout kCancerHeader{"청구서 자료", 1018};
const Layout kCancerCentre{"보건소 청구서 자료", 450};
// The three cancer result parts are joined into one line of the file, and 1910 + 1587 + 703 makes
// 4200 bytes. The padding in unitLines brings the other cancer lines to the same 4200, so a change
// to one of these lengths has to be matched there.
const Layout kCancerResult1{"결과자료(1)", 1910};
const Layout kCancerResult3{"결과자료(2)", 1587};
const Layout kCancerResult4{"결과자료(3)", 703};
const Layout kCancerAnswers{"문진자료", 0, 234};

QString blanks(int n)
{
    return QString(n, u' ');
}

// The lines of one unit's file; a refusal in `message`.
QStringList unitLines(const Family& family, const ClaimRow& claim, const QString& urqnum, QString& message)
{
    const QString remark = ReadTextIMREQUET(family.group, claim.reqnum, urqnum, QStringLiteral("TXT1"));
    RIMREQUDT r;
    const int n = r.ListLineRecords(family.group, claim.reqnum, urqnum);
    const QStringList patnum = r.PATNUM.list(), patnme = r.PATNME.list(), exmseq = r.EXMSEQ.list(),
                      reslt1 = r.RESLT1.list(), reslt2 = r.RESLT2.list(), reslt3 = r.RESLT3.list(),
                      reslt4 = r.RESLT4.list();
    const auto who = [&](int i) { return patnum.value(i).trimmed() + u' ' + patnme.value(i).trimmed(); };
    QStringList lines;
    if (family.kind == Kind::Cancer) {
        const QString remak2 = ReadTextIMREQUET(family.group, claim.reqnum, urqnum, QStringLiteral("TXT3"));
        message = checkRecord(remark, kCancerHeader, urqnum, {});
        if (message.isEmpty())
            message = checkRecord(remak2, kCancerCentre, urqnum, {});
        // Both loops stop at the first refusal, since a later check that passed would otherwise
        // overwrite the message with an empty one. The user therefore sees one wrong record at a
        // time, with results tested before answers for each examinee.
        for (int i = 0; message.isEmpty() && i < n; ++i) {
            for (const auto& [text, layout] : {std::pair{reslt1.value(i), kCancerResult1},
                                               std::pair{reslt3.value(i), kCancerResult3},
                                               std::pair{reslt4.value(i), kCancerResult4},
                                               std::pair{reslt2.value(i), kCancerAnswers}})
                if (message.isEmpty())
                    message = checkRecord(text, layout, urqnum, who(i));
        }
        if (!message.isEmpty())
            return {};
        // The filler brings the line to the common length with the "E" as its last byte: 1018 +
        // 3181 + 1 = 4200. The lines below follow the same sum, 450 + 3749 + 1 and 234 + 3965 + 1.
        lines << cp949::padRight(remark, 1018) + blanks(3181) + u'E';
        // The second header line appears only if the claim has a healcd, its healtp is not "Y" and
        // a TXT3 text is stored. The text is length-checked above even when this condition then
        // leaves it out.
        if (!claim.healcd.isEmpty() && claim.healtp != QLatin1String("Y") && !remak2.isEmpty())
            lines << cp949::padRight(remak2, 450) + blanks(3749) + u'E';
        // All result lines come before the first answer line, hence two loops over the same rows.
        // Each row gives a result line, whichever round it is, but only round 1 gives an answer
        // line.
        for (int i = 0; i < n; ++i)
            lines << cp949::padRight(reslt1.value(i), 1910) + cp949::padRight(reslt3.value(i), 1587) + reslt4.value(i);
        for (int i = 0; i < n; ++i)
            if (exmseq.value(i).trimmed() == QLatin1String("1"))
                lines << cp949::padRight(reslt2.value(i), 234) + blanks(3965) + u'E';
        return lines;
    }
    const bool oral = family.kind == Kind::Oral;
    message = checkRecord(remark, oral ? kOralHeader : kGeneralHeader, urqnum, {});
    for (int i = 0; message.isEmpty() && i < n; ++i) {
        message = checkRecord(reslt1.value(i), oral ? kOralResult : kGeneralResult, urqnum, who(i));
        // Answers of later rounds are not checked because they are not written either; the
        // condition must stay in step with the one in the last loop below. The cancer branch
        // differs here: it checks the answers of every round.
        if (message.isEmpty() && exmseq.value(i).trimmed() == QLatin1String("1"))
            message = checkRecord(reslt2.value(i), oral ? kOralAnswers : kGeneralAnswers, urqnum, who(i));
    }
    if (!message.isEmpty())
        return {};
    lines << remark;
    // Lines are written at their stored length, without padding, and rows without a record are
    // skipped. In the cancer branch a row with empty parts still produces a line.
    for (int i = 0; i < n; ++i)
        if (!reslt1.value(i).isEmpty())
            lines << reslt1.value(i);
    for (int i = 0; i < n; ++i)
        if (exmseq.value(i).trimmed() == QLatin1String("1") && !reslt2.value(i).isEmpty())
            lines << reslt2.value(i);
    return lines;
}

}  // namespace

QString unitTitle(Kind kind)
{
    // The general kind breaks out to the return after the switch. With no default label, compilers
    // that check enum switches can warn here when a kind is added.
    switch (kind) {
    case Kind::Cancer:
        return QStringLiteral("암검진비 청구서");
    case Kind::Oral:
        return QStringLiteral("구강검진비 청구서");
    case Kind::General:
        break;
    }
    return QStringLiteral("건강검진비 청구서");
}

QString examineeTitle(Kind kind)
{
    return kind == Kind::Cancer ? QStringLiteral("묶음명") : QStringLiteral("결과자료");
}

namespace {

// The claimed count and amount of the i-th unit read; a cancer amount truncated
// to tens.
std::pair<qint64, qint64> claimedOf(const Family& family, const RIMREQUET& units, int i)
{
    const QString amount = units.REQAMT[i];
    return {fmt::Whole(units.REQCNT[i]),
            family.kind == Kind::Cancer ? cancerClaimedTens(fmt::Whole(amount)) : fmt::Whole(amount)};
}

}  // namespace

UnitsTab loadUnitsTab(const Family& family, const ClaimRow& claim, bool withY1012)
{
    UnitsTab tab;
    // A claim with a blank number gives an empty tab, with no units, no examinees and zero totals,
    // and no query is run.
    if (claim.reqnum.trimmed().isEmpty())
        return tab;
    RIMREQUET units;
    const int n = units.ListUnits(family.group, claim.reqnum, {});
    for (int i = 0; i < n; ++i) {
        UnitRow u;
        u.urqnum = units.URQNUM[i];
        std::tie(u.reqcnt, u.reqamt) = claimedOf(family, units, i);
        std::tie(u.examinedCount, u.examinedAmount) = examinedTotals(family, claim.reqnum, u.urqnum, withY1012);
        u.filenm = units.FILENM[i].trimmed();
        u.magdat = units.MAGDAT[i].trimmed();
        u.remark = ReadTextIMREQUET(family.group, claim.reqnum, u.urqnum, QStringLiteral("TXT1"));
        if (family.kind == Kind::Cancer)
            u.remak2 = ReadTextIMREQUET(family.group, claim.reqnum, u.urqnum, QStringLiteral("TXT3"));
        tab.units.push_back(std::move(u));
    }
    tab.examinees = loadExaminees(family, claim, true);
    tab.count = qint64(tab.examinees.size());
    for (const ExamineeRow& e : tab.examinees)
        tab.amount += e.amount;
    // The cut is made once, on the sum, and not for each examinee. Amounts of 1005 and 1007 add up
    // to 2012 and show as 2010; cutting each one first would give 2000.
    if (family.kind == Kind::Cancer)
        tab.amount = tab.amount / 10 * 10;
    return tab;
}

namespace {

// Reduces the rows to what the staleness comparison needs: the visit, a readable label, and the
// claimed amount and unit as named values. Both the first snapshot and the later reading go
// through here, so they differ only when the data does.
std::vector<kit::ListedVisit> listedExaminees(const std::vector<ExamineeRow>& rows)
{
    std::vector<kit::ListedVisit> out;
    out.reserve(rows.size());
    for (const ExamineeRow& e : rows)
        out.push_back(
            {claimKeyOf(e.key),
             e.key.PATNUM.trimmed() + u' ' + e.patnme.trimmed(),
             {{QStringLiteral("청구금액"), fmt::Money(e.amount)}, {QStringLiteral("청구단위"), e.unit.trimmed()}}});
    return out;
}

}  // namespace

ClaimSeen claimSeenOf(const Family& family, const ClaimRow& claim, const UnitsTab& tab)
{
    ClaimSeen seen;
    seen.reqnum = claim.reqnum.trimmed();
    seen.reqamt = fmt::Money(claim.reqamt);
    seen.reqcnt = fmt::Money(claim.reqcnt);
    for (const UnitRow& u : tab.units)
        seen.units.push_back({.urqnum = u.urqnum.trimmed(),
                              .reqcnt = fmt::Money(u.reqcnt),
                              .reqamt = fmt::Money(u.reqamt),
                              .filenm = u.filenm,
                              .magdat = u.magdat});
    seen.examinees = listedExaminees(tab.examinees);
    // The lambda captures the family and the claim by copy, so it does not depend on the caller's
    // variables or on the tab still existing. It must format and trim just as the code above does,
    // or an unchanged claim would look changed. If the head is no longer found, its amount and
    // count keep their defaults. The examinees are read without their records, which the snapshot
    // does not hold.
    seen.readAgain = [family, claim] {
        ClaimSeen now;
        now.reqnum = claim.reqnum.trimmed();
        RIMREQUMT head;
        if (head.SelectByKey(family.group, now.reqnum) > 0) {
            now.reqamt = fmt::Money(fmt::Whole(head.REQAMT.text()));
            now.reqcnt = fmt::Money(fmt::Whole(head.REQCNT.text()));
        }
        RIMREQUET units;
        const int n = units.ListUnits(family.group, now.reqnum, {});
        for (int i = 0; i < n; ++i) {
            const auto [reqcnt, reqamt] = claimedOf(family, units, i);
            now.units.push_back({.urqnum = units.URQNUM[i].trimmed(),
                                 .reqcnt = fmt::Money(reqcnt),
                                 .reqamt = fmt::Money(reqamt),
                                 .filenm = units.FILENM[i].trimmed(),
                                 .magdat = units.MAGDAT[i].trimmed()});
        }
        now.examinees = listedExaminees(loadExaminees(family, claim, false));
        return now;
    };
    return seen;
}

QStringList unitDisagreements(const std::vector<UnitRow>& units)
{
    QStringList out;
    for (const UnitRow& u : units)
        if (!u.agrees())
            out << QStringLiteral("청구단위 %1: 청구 %2명 %3원, 검사 %4명 %5원")
                       .arg(u.urqnum, fmt::Money(u.reqcnt), fmt::Money(u.reqamt), fmt::Money(u.examinedCount),
                            fmt::Money(u.examinedAmount));
    return out;
}

QString disagreementQuestion(const QStringList& disagreements)
{
    return QStringLiteral("청구 인원·금액과 검사 인원·금액이 맞지 않는 청구단위가 있습니다.\n\n") +
           disagreements.join(u'\n') + QStringLiteral("\n\n그래도 공단파일 자료를 생성하시겠습니까?");
}

QString unitCancelQuestion(const QString& urqnum)
{
    return urqnum + QStringLiteral(" : 청구 자료를 취소하시겠습니까?");
}

qint64 setHeadToUnits(const QString& group, const QString& reqnum, const QString& cstamt)
{
    RIMREQUET units;
    const int n = units.ListUnits(group, reqnum, {});
    // The sums use the amounts as stored, without the cut to tens that claimedOf makes for cancer.
    // Units of 1000 and 2500 won with 1 and 3 examinees set the head to 3500 and 4. With no
    // current unit left, the head is set to 0 and 0.
    qint64 amount = 0, count = 0;
    for (int i = 0; i < n; ++i) {
        amount += fmt::Whole(units.REQAMT[i]);
        count += fmt::Whole(units.REQCNT[i]);
    }
    RIMREQUMT().UpdateAmounts(group, reqnum, cstamt, QString::number(amount), QString::number(count));
    return amount;
}

Outcome cancelUnit(const Family& family, const QString& reqnum, const QString& urqnum, const ClaimSeen& seen,
                   const ClaimFolders& folders)
{
    Outcome o;
    const QString number = reqnum.trimmed(), unit = urqnum.trimmed();
    // A blank claim or unit number ends here with ok false and no message, so a caller cannot
    // count on having a text to show. It also keeps an empty unit number from reaching the calls
    // below, where ListUnits and ListLineRecords take an empty one to mean the whole claim.
    if (number.isEmpty() || unit.isEmpty())
        return o;
    o.reqnum = number;
    db::TransactionScope tx;
    RIMREQUMT head;
    if (const auto changed = StaleClaim(family, number, seen, QStringLiteral("취소된 자료는 없습니다."), true, &head)) {
        o.stale = true;
        o.message = *changed;
        return o;
    }
    // The invoice check reads the held head: an invoice issued at this moment
    // waits for this cancel, or this cancel finds it.
    if (!head.TAXNUM.text().trimmed().isEmpty()) {
        o.message = kTaxInvoiceRefusal;
        return o;
    }
    if (const auto closed = claims::ClosedUnitRefusal(family.group, number, unit)) {
        o.message = closed->words;
        return o;
    }
    // The file names have to be read before the unit is cancelled, because ListUnits returns
    // current units only and would no longer find this one.
    QStringList files;  // of the unit, current until now
    {
        RIMREQUET current;
        if (current.ListUnits(family.group, number, unit) > 0)
            files = current.FILENM.list();
    }
    RIMREQUDT lines;
    const int n = lines.ListLines(family.group, number, unit, {}, {});
    // The visits are found through the unit's lines, so this loop must run before the lines are
    // deleted. The counter goes up once per line.
    for (int i = 0; i < n; ++i) {
        const VisitKey key = VisitKey::at(lines, i);
        RIMRESVMT().UpdateClaim(key, {}, {}, QStringLiteral("0"), family.target);
        ++o.visits;
    }
    RIMREQUET().Cancel(family.group, number, unit);
    RIMREQUDT().Delete(family.group, number, unit, {}, {});
    RIMREQUMT sums;
    // Summed only after the unit's visits have lost their claim number; earlier, their insurer
    // amounts would still be in the sum. An empty sum is stored as "0". setHeadToUnits likewise
    // has to follow Cancel, so that the cancelled unit no longer counts.
    sums.SumGeneralClaimAmounts(number);
    const QString insurer = sums.INSAMT.text().trimmed();
    o.total = QString::number(setHeadToUnits(family.group, number, insurer.isEmpty() ? QStringLiteral("0") : insurer));
    qvs::FileSetAside aside;
    // The files move last, when the database work is done but not yet committed, so a file that
    // cannot be moved still undoes all of it. The counts and total set so far are cleared, since
    // they describe changes that will not remain.
    if (const WriteResult moved =
            setAsideClaimFiles(folders.submission, folders.backup, files, aside, &o.filesSetAside);
        !moved.ok) {
        o.visits = 0;
        o.filesSetAside = 0;
        o.total.clear();
        o.message = moved.message + QStringLiteral("\n\n취소된 자료는 없습니다.");
        o.detail = moved.detail;
        return o;
    }
    tx.commit();
    // Kept only after the commit: until this call the moves are still undoable, so files cannot
    // stay moved away for a unit that was not cancelled.
    aside.keep();
    o.ok = true;
    return o;
}

FilePlan planClaimFiles(const Family& family, const ClaimRow& claim, const QString& businessYear)
{
    FilePlan plan;
    // The file kind is taken from the claim, not from a unit, so within one plan the names differ
    // only through the unit number.
    const FileKind kind = fileKindOf(family, claim.reqtyp, claim.highestRound, claim.healtp == QLatin1String("Y"));
    const QString institution = claims::careInstitutionCode();
    if (institution.isEmpty()) {
        plan.message = claims::kNoInstitutionCodeMessage + QStringLiteral("\n\n파일을 만들지 않았습니다.");
        return plan;
    }
    RIMREQUET units;
    const int n = units.ListUnits(family.group, claim.reqnum, {});
    const QStringList urqnum = units.URQNUM.list(), filenm = units.FILENM.list();
    for (int i = 0; i < n; ++i) {
        UnitFile f;
        f.urqnum = urqnum.value(i);
        f.previous = filenm.value(i).trimmed();
        const FileName name = claimFileName(institution, businessYear, kind, f.urqnum);
        // A refused name or record empties the list as well as setting the message, so files
        // planned for earlier units are not left in a refused plan. A claim without units is no
        // refusal: it gives an empty plan whose ok() is true.
        if (name.name.isEmpty()) {
            plan.message = name.message;
            plan.files.clear();
            return plan;
        }
        f.name = name.name;
        f.lines = unitLines(family, claim, f.urqnum, plan.message);
        if (!plan.message.isEmpty()) {
            plan.files.clear();
            return plan;
        }
        plan.files.push_back(std::move(f));
    }
    return plan;
}

namespace {

// Every file whole in place and every unit stamped, or none: the files put in
// place are taken back (older ones restored) unless the stamps commit. With
// `seen` the claim is held and compared first, and planned under the hold.
FileRun writeFiles(const Family& family, const ClaimRow& claim, FilePlan plan, const ClaimSeen* seen,
                   const QString& businessYear, const ClaimFolders& folders)
{
    FileRun run;
    db::TransactionScope tx;
    // With a snapshot, the plan passed in is thrown away and made again once the claim is held, so
    // names and lines cannot come from data that changed in between. Without one, the given plan
    // is used as it is and no staleness check is made.
    if (seen) {
        if (const auto changed = StaleClaim(family, claim.reqnum, *seen, QStringLiteral("만든 공단파일은 없습니다."), false)) {
            run.stale = true;
            run.message = *changed;
            return run;
        }
        plan = planClaimFiles(family, claim, businessYear);
    }
    if (!plan.ok()) {
        run.message = plan.message;
        return run;
    }
    const QString ins = folders.submission, back = folders.backup;
    // A unit's file of another name (the year, the claim type or the institution
    // changed) would be sent beside the new one: it is set aside. So is any file
    // here of a claim cancelled or written anew at another workstation. Declared
    // first, the moves go back only after the files put in place are taken back.
    qvs::FileSetAside aside;
    qvs::FilePlacement placed;
    // This runs even when the plan holds no files, so such a run can still move old files aside
    // and end with ok true.
    if (const WriteResult swept = setAsideFilesOfNoCurrentClaim(folders, aside, &run.setAside); !swept.ok) {
        run.message = swept.message + QStringLiteral("\n\n만든 공단파일은 없습니다.");
        run.detail = swept.detail;
        run.setAside = 0;
        return run;
    }
    for (const UnitFile& f : plan.files) {
        WriteResult w = writeClaimFile(ins, back, f.name, f.lines, &placed);
        // The sweep above leaves the previous file alone, because its name is still stored for a
        // current unit; it is moved here instead. A file of the same name was already replaced by
        // writeClaimFile, and moving it would take away the new one. These moves are not added to
        // run.setAside, which counts the sweep only.
        if (w.ok && !f.previous.isEmpty() && f.previous != f.name)
            w = setAsideClaimFiles(ins, back, {f.previous}, aside);
        if (!w.ok) {
            run.message = w.message;
            run.detail = w.detail;
            run.written = 0;
            run.setAside = 0;
            return run;
        }
        RIMREQUOT().UpdateFileName(family.group, claim.reqnum, f.urqnum, f.name);
        ++run.written;
    }
    tx.commit();
    // Both keeps follow the commit, as in cancelUnit. Before this point, leaving the function
    // takes back the new files and then returns the moved ones.
    placed.keep();
    aside.keep();
    run.ok = true;
    return run;
}

}  // namespace

FileRun writeClaimFiles(const Family& family, const ClaimRow& claim, const FilePlan& plan, const ClaimFolders& folders)
{
    return writeFiles(family, claim, plan, nullptr, {}, folders);
}

FileRun writeClaimFiles(const Family& family, const ClaimRow& claim, const QString& businessYear, const ClaimSeen& seen,
                        const ClaimFolders& folders)
{
    // The empty plan is only a placeholder: its ok() would be true, but writeFiles replaces it
    // before testing it, because `seen` is given.
    return writeFiles(family, claim, {}, &seen, businessYear, folders);
}

QString filesDoneQuestion(Kind kind)
{
    switch (kind) {
    case Kind::Cancer:
        return QStringLiteral("암검진 공단파일 생성 작업이 완료되었습니다\n\n암검진 공단청구내역서를 인쇄하시겠습니까?");
    case Kind::Oral:
        return QStringLiteral("구강 공단파일 생성 작업이 완료되었습니다\n\n공단청구내역서를 인쇄하시겠습니까?");
    case Kind::General:
        break;
    }
    return QStringLiteral("공단파일 생성 작업이 완료되었습니다\n\n공단청구내역서를 인쇄하시겠습니까?");
}

}  // namespace insclaim
