/*
 * Reads the claim screens' lists from RIMREQUMT and turns them into typed rows, then into the data
 * of a new claim. loadDoctorSums gives one row per group of visits, and loadCandidates takes such
 * a row to list the visits behind it. Both candidate loaders go through candidatesRead, which
 * works out net amounts, totals and order. doctorRowClaim combines a sum row with its candidates,
 * and listedClaim adds the list as shown plus a way to read it again. The family's kind selects
 * the query and the columns used throughout.
 */
#include "screens/claims/ClaimLists.h"

#include "app/kit/Codes.h"
#include "platform/core/Format.h"
#include "records/claims/RIMREQUMT.h"

#include <algorithm>
#include <cmath>

namespace insclaim {

// A code that has no entry in the centre names shows as blank, since the lookup then hands in an
// empty name; the medical aid prefix is not shown on its own.
QString healthCentreText(const QString& healtp, const QString& healcd, const QString& name)
{
    if (healcd.trimmed().isEmpty() || name.isEmpty())
        return {};
    return (healtp == QLatin1String("Y") ? QStringLiteral("[의료급여]") : QString()) + name;
}

QString statusText(const QString& status)
{
    if (status == QLatin1String("B"))
        return QStringLiteral("접수");
    if (status == QLatin1String("D"))
        return QStringLiteral("완료");
    // A status other than these two is shown as its raw code rather than hidden.
    return status;
}

// An empty result covers both no rows and a query that returned a negative count; callers cannot
// tell them apart from the rows.
std::vector<DoctorRow> loadDoctorSums(const Family& family, const Filters& f)
{
    RIMREQUMT r;
    const QString claimed = QStringLiteral("N");
    int n = -1;
    // The business year narrows the general query only; the cancer and oral queries are not given
    // it.
    switch (family.kind) {
    case Kind::General:
        n = r.SumGeneralClaimByDoctor(f.orddat, f.orddt2, f.exmsbk, f.exmtyp, f.exmknd, f.exmseq, f.custcd, claimed,
                                      f.doctor, f.examyy);
        break;
    case Kind::Cancer:
        n = r.SumCancerClaimByDoctor(f.orddat, f.orddt2, f.exmsbk, f.exmtyp, f.exmknd, f.exmseq, f.custcd, claimed,
                                     f.doctor);
        break;
    case Kind::Oral:
        n = r.SumOralClaimByDoctor(f.orddat, f.orddt2, f.exmsbk, f.exmtyp, f.exmknd, f.exmseq, f.custcd, claimed,
                                   f.doctor);
        break;
    }
    std::vector<DoctorRow> rows;
    if (n <= 0)
        return rows;
    const QHash<QString, QString> centres =
        family.kind == Kind::Cancer ? kit::CodeNames(QStringLiteral("HLC")) : QHash<QString, QString>();
    // The column lists are fetched once, ahead of the loop. value(i) gives an empty string when a
    // column is shorter than the row count, so a missing column does not crash the loop.
    const QStringList doctor = r.DOCTOR.list(), visits = r.PATNUM.list(), done = r.PATNO2.list(),
                      insamt = r.INSAMT.list(), urqamt = r.URQAMT.list(), reqnum = r.REQNUM.list(),
                      instp1 = r.INSTP1.list(), instp2 = r.INSTP2.list(), exmknd = r.EXMKND.list(),
                      jugdot = r.JUGDOT.list(), healtp = r.HEALTP.list(), healcd = r.HEALCD.list();
    rows.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        DoctorRow d;
        d.doctorName = doctor.value(i);
        d.visits = fmt::Whole(visits.value(i));
        d.completed = fmt::Whole(done.value(i));
        d.insamt = fmt::Whole(insamt.value(i));
        d.urqamt = fmt::Whole(urqamt.value(i));
        d.reqnum = reqnum.value(i);
        d.instp1 = instp1.value(i);
        d.instp2 = instp2.value(i);
        d.exmknd = exmknd.value(i);
        d.jugdot = jugdot.value(i);
        switch (family.kind) {
        case Kind::General:
            d.kindText = QStringLiteral("건강검진");
            break;
        case Kind::Oral:
            d.kindText = QStringLiteral("구강검진");
            break;
        case Kind::Cancer:
            // The type must be exactly one character: doctorRowClaim stores type and centre code
            // joined, and loadClaims cuts them apart by position. An empty type would shift the
            // code, so "123" would read back as type "1" and centre "23"; with "N" it is stored as
            // "N123" and splits correctly.
            d.healtp = healtp.value(i).isEmpty() ? QStringLiteral("N") : healtp.value(i);
            d.healcd = healcd.value(i);
            d.kindText = healthCentreText(d.healtp, d.healcd, centres.value(d.healcd));
            break;
        }
        rows.push_back(std::move(d));
    }
    return rows;
}

// Declared ahead because both loaders below use it before its definition.
Candidates candidatesRead(const Family& family, const RIMREQUMT& r, int n);

// The doctor row supplies the grouping values that narrow the list, so it should come from
// loadDoctorSums with the same filters; otherwise the visits and the row's sums describe different
// sets.
Candidates loadCandidates(const Family& family, const Filters& f, const DoctorRow& doctor)
{
    RIMREQUMT r;
    // A row without a claim number lists unclaimed visits ("N"); a row with one lists the visits
    // under that number ("Y").
    const QString claimed = doctor.reqnum.isEmpty() ? QStringLiteral("N") : QStringLiteral("Y");
    int n = -1;
    switch (family.kind) {
    case Kind::General:
        n = r.ListGeneralClaimCandidates(f.orddat, f.orddt2, f.exmtyp, f.exmknd, f.exmseq, f.custcd, doctor.reqnum,
                                         claimed, doctor.instp1, doctor.instp2, doctor.jugdot, f.examyy);
        break;
    case Kind::Cancer:
        n = r.ListCancerClaimCandidates(f.orddat, f.orddt2, f.exmknd, f.exmseq, f.custcd, doctor.reqnum, claimed,
                                        doctor.instp1, doctor.instp2, doctor.jugdot, doctor.healcd, doctor.healtp);
        break;
    case Kind::Oral:
        n = r.ListOralClaimCandidates(f.orddat, f.orddt2, f.exmtyp, f.exmknd, f.exmseq, f.custcd, doctor.reqnum,
                                      claimed, doctor.instp1, doctor.jugdot);
        break;
    }
    return candidatesRead(family, r, n);
}

// Takes the doctor from the filters instead of a sum row. The general family is passed on, so oral
// and cancer amounts are deducted here as well.
Candidates loadCardCandidates(const Filters& f)
{
    RIMREQUMT r;
    const int n = r.ListGeneralCardCandidates(f.orddat, f.orddt2, f.exmtyp, f.exmknd, f.exmseq, f.custcd, f.doctor,
                                              f.examyy);
    return candidatesRead(familyOf(Kind::General), r, n);
}

// Turns the rows of any candidate query into the list. The counts and sums cover just the rows
// kept, so withNumber plus without equals the number of rows.
Candidates candidatesRead(const Family& family, const RIMREQUMT& r, int n)
{
    Candidates out;
    if (n <= 0)
        return out;
    const QStringList patnme = r.PATNME.list(), resno = r.RESNO.list(), insuno = r.INSUNO.list(),
                      orddat = r.ORDDAT.list(), pkgnme = r.PKGNME.list(), status = r.STATUS.list(),
                      pkgcod = r.PKGCOD.list(), reqnum = r.REQNUM.list(), custnm = r.CUSTNM.list(),
                      custcd = r.CUSTCD.list(), instp1 = r.INSTP1.list(), examyy = r.EXAMYY.list(),
                      jugdat = r.JUGDAT.list(), prndat = r.PRNDAT.list(), insamt = r.INSAMT.list(),
                      tooamt = r.TOOAMT.list(), canamt = r.CANAMT.list(), urqamt = r.URQAMT.list();
    out.rows.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        CandidateRow c;
        c.key = VisitKey::at(r, i);
        c.patnme = patnme.value(i);
        c.resno = resno.value(i);
        c.insuno = insuno.value(i);
        c.orddat = orddat.value(i);
        c.pkgnme = pkgnme.value(i);
        c.status = status.value(i);
        c.pkgcod = pkgcod.value(i);
        c.reqnum = reqnum.value(i);
        c.custnm = custnm.value(i);
        c.custcd = custcd.value(i);
        c.instp1 = instp1.value(i);
        c.examyy = examyy.value(i);
        c.jugdat = jugdat.value(i);
        c.prndat = prndat.value(i);
        c.urqamt = fmt::Whole(urqamt.value(i));
        // General checkups claim the insurer amount without the oral items (the
        // oral claim's) and without the cancer packages (the cancer claim's); a
        // visit with no other insurer money is not theirs, as the doctor sums count it.
        c.net = fmt::Whole(insamt.value(i));
        if (family.kind == Kind::General) {
            const QString cancer = canamt.value(i).trimmed(), oral = tooamt.value(i).trimmed();
            const qint64 others = fmt::Whole(cancer) + fmt::Whole(oral);
            // With 50,000 from the insurer, 30,000 cancer and 20,000 oral, nothing is left and the
            // visit is dropped; with 60,000 it stays at 10,000. Blank text differs from "0" here:
            // when both columns are blank the visit is kept even at a net of 0, while a "0" in
            // either drops it.
            if ((!cancer.isEmpty() || !oral.isEmpty()) && c.net <= others)
                continue;
            c.net -= others;
        }
        // Blanks count as no number, which is why the test trims while the row keeps the text as
        // read.
        c.noNumber = c.insuno.trimmed().isEmpty();
        if (c.noNumber) {
            ++out.without;
            out.sumWithout += c.net;
        } else {
            ++out.withNumber;
            out.sumWith += c.net;
        }
        out.rows.push_back(std::move(c));
    }
    // A blank number stored as blanks sorts among the numbers: the unnumbered go first all the same.
    std::stable_partition(out.rows.begin(), out.rows.end(), [](const CandidateRow& c) { return c.noNumber; });
    return out;
}

// Reads claims already made in a range of claim dates. Centre names are looked up for cancer
// alone, since the other kinds show a fixed text.
std::vector<ClaimRow> loadClaims(const Family& family, const QString& reqdat, const QString& reqdt2,
                                 const QString& custcd)
{
    RIMREQUMT r;
    // The code group for the doctor's name differs: oral claims use "DET", the rest "DOT".
    const QString doctors = family.kind == Kind::Oral ? QStringLiteral("DET") : QStringLiteral("DOT");
    const int n = r.ListClaims(family.group, reqdat, reqdt2, custcd, doctors);
    std::vector<ClaimRow> rows;
    if (n <= 0)
        return rows;
    const QHash<QString, QString> centres =
        family.kind == Kind::Cancer ? kit::CodeNames(QStringLiteral("HLC")) : QHash<QString, QString>();
    const QStringList docto2 = r.DOCTO2.list(), reqnum = r.REQNUM.list(), reqdats = r.REQDAT.list(),
                      reqtyp = r.REQTYP.list(), exmknd = r.EXMKND.list(), doctor = r.DOCTOR.list(),
                      reqamt = r.REQAMT.list(), reqcnt = r.REQCNT.list(), pkgcods = r.PKGCOD.list(),
                      exmseq = r.EXMSEQ.list();
    for (int i = 0; i < n; ++i) {
        ClaimRow c;
        c.doctorName = docto2.value(i);
        c.reqnum = reqnum.value(i);
        c.reqdat = reqdats.value(i);
        c.reqtyp = reqtyp.value(i);
        c.exmknd = exmknd.value(i);
        c.doctor = doctor.value(i);
        c.reqamt = fmt::Whole(reqamt.value(i));
        c.reqcnt = fmt::Whole(reqcnt.value(i));
        // Trimmed because fileKindOf compares it exactly with "2" to choose the file's kind code.
        c.highestRound = exmseq.value(i).trimmed();
        if (family.kind == Kind::Cancer) {
            const QString pkgcod = pkgcods.value(i);
            // Undoes the join made in doctorRowClaim: the first character is the type and up to
            // nine after it are the centre code, so "Y12345" gives "Y" and "12345".
            c.healtp = pkgcod.left(1);
            c.healcd = pkgcod.mid(1, 9).trimmed();
            c.kindText = healthCentreText(c.healtp, c.healcd, centres.value(c.healcd));
        } else {
            c.kindText = family.kind == Kind::Oral ? QStringLiteral("구강검진") : QStringLiteral("건강검진");
        }
        rows.push_back(std::move(c));
    }
    return rows;
}

// Keeps the list's order, so visits without an insurance number come first. The amount is the net
// one, after the deductions made for general claims.
std::vector<ClaimVisit> claimVisits(const Candidates& list)
{
    std::vector<ClaimVisit> visits;
    visits.reserve(list.rows.size());
    for (const CandidateRow& c : list.rows)
        visits.push_back(
            {.key = claimKeyOf(c.key), .patnme = c.patnme, .amount = QString::number(c.net), .noNumber = c.noNumber});
    return visits;
}

// Pairs each visit's key with the labelled values that were on screen. listedClaim uses this for
// the shown list and for the reread, so both have the same labels, formatting and trimming and can
// be compared value by value.
std::vector<kit::ListedVisit> listedVisits(const Candidates& list)
{
    std::vector<kit::ListedVisit> out;
    out.reserve(list.rows.size());
    for (const CandidateRow& c : list.rows)
        out.push_back({claimKeyOf(c.key),
                       c.shownAs(),
                       {{QStringLiteral("진행상태"), statusText(c.status)},
                        {QStringLiteral("청구번호"), c.reqnum.trimmed()},
                        {QStringLiteral("공단금액"), fmt::Money(c.net)},
                        {QStringLiteral("청구금액"), fmt::Money(c.urqamt)},
                        {QStringLiteral("보험증번호"), c.insuno.trimmed()}}});
    return out;
}

// Total and visit count come from the doctor row, while the numbered count and the visits come
// from `shown`. Pass the candidates loaded for that same row: 120 visits with 115 numbered give
// reqcnt "120" and withNumber "115".
NewClaim doctorRowClaim(const Family& family, const Filters& at, const QString& reqdat, const DoctorRow& row,
                        const Candidates& shown)
{
    NewClaim claim;
    claim.orddat = at.orddat;
    claim.orddt2 = at.orddt2;
    claim.reqdat = reqdat;
    claim.reqtyp = row.instp1;
    claim.custcd = at.custcd;
    claim.cstamt = QString::number(row.insamt);
    claim.reqcnt = QString::number(row.visits);
    claim.withNumber = QString::number(shown.withNumber);
    claim.exmknd = at.exmknd;
    // Type first, then centre code, the layout loadClaims splits; other kinds leave pkgcod as it
    // is.
    if (family.kind == Kind::Cancer)
        claim.pkgcod = row.healtp + row.healcd;
    // The doctor is stored by the row's jugdot value, not by the displayed name.
    claim.doctor = row.jugdot;
    claim.visits = claimVisits(shown);
    return claim;
}

// Fills the fields doctorRowClaim leaves alone, so it is called on a claim already built from the
// same row and list.
void listedClaim(NewClaim& claim, const Family& family, const Filters& filters, const DoctorRow& doctor,
                 const Candidates& shown)
{
    claim.listed = listedVisits(shown);
    // Captures are copies, so the reread works after the screen's filters or selection have
    // changed and still asks for the list as it was chosen. Each call queries the database again.
    claim.listAgain = [family, filters, doctor] { return listedVisits(loadCandidates(family, filters, doctor)); };
}

}  // namespace insclaim
