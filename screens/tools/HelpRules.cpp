/*
 * Holds the window-free work of several screens: text and date checks, list reads that turn record
 * columns into rows, and the writes for notices, schedules, visit corrections and follow-ups. List
 * reads load a record object whose columns run in parallel, so one index picks the same row in
 * each of them. Writes of several steps run inside a scope that is committed last, and an early
 * return leaves it uncommitted. A correction starts in ListCorrections, whose rows carry the
 * visit's key and its listed amounts; RecomputeBurden later checks those amounts against the
 * stored visit before it prices anew. The notification functions share one class table, indexed by
 * tab, and join visits, results and follow-up records in memory.
 */
#include "screens/tools/HelpRules.h"

#include "app/common/ConversionError.h"
#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "app/kit/Institution.h"
#include "app/tools/RCOMUPDAT.h"
#include "app/shell/TQVDATMOD.h"
#include "platform/core/Config.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "platform/db/Transaction.h"
#include "platform/text/Cp949.h"
#include "platform/db/Errors.h"
#include "records/clinical/RIMEXRAYT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMCITEMT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMMEMOCT.h"
#include "records/master/RIMMANAMT.h"
#include "records/master/RIMMEMOMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/master/RIMPLANPT.h"
#include "records/master/RQVSITEMT.h"
#include "records/statistics/RIMTONGMT.h"
#include "records/clinical/RIMPOLTOT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "app/kit/VisitSeen.h"
#include "records/exam/RIMMAGAMT.h"
#include "records/visit/RIMRESVPT.h"
#include "screens/reception/ChargeRow.h"
#include "screens/reception/PaymentRules.h"
#include "screens/reception/Reception.h"
#include "screens/reception/ReceptionAmounts.h"
#include "screens/reception/TIMD010F1Rules.h"
#include "screens/reception/VisitPrice.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <tuple>

namespace hel {

// Cuts the text by position without checking it: "20240315" gives "2024-03-15", blank gives empty
// text, and a short "2024" gives "2024--". Leading spaces would shift the parts, so BoardPeriod
// trims before calling.
QString ListDate(const QString& ymd)
{
    if (ymd.trimmed().isEmpty())
        return {};
    return ymd.mid(0, 4) + u'-' + ymd.mid(4, 2) + u'-' + ymd.mid(6, 2);
}

// Works by position like ListDate: "0930" gives "09:30". Whether the text is a real time is left
// to IsTimeText.
QString ListTime(const QString& hhmm)
{
    if (hhmm.trimmed().isEmpty())
        return {};
    return hhmm.mid(0, 2) + u':' + hhmm.mid(2, 2);
}

QString Ymd(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }

// The dates are compared as text, which is right only while both are yyyyMMdd. The due day itself
// already counts: with chkdat "20240310" and a blank jugdat the answer is true from "20240310" on,
// and a filled jugdat makes it false.
bool IsOverdue(const QString& chkdat, const QString& jugdat, const QString& today)
{
    return !chkdat.trimmed().isEmpty() && today >= chkdat.trimmed() && jugdat.trimmed().isEmpty();
}

// Anything other than "A" turns into "A", so an empty direction starts with "A" on the first flip.
QString FlipDirection(const QString& direction)
{
    return direction == QLatin1String("A") ? QStringLiteral("D") : QStringLiteral("A");
}

// Columns without a sort key give empty text, which a caller can use to tell that a click on them
// does not sort.
QString ReviewSortKey(int col)
{
    switch (col) {
    case 2: return QStringLiteral("CST");
    case 3: return QStringLiteral("STA");
    case 4: return QStringLiteral("EXE");
    case 8: return QStringLiteral("DOC");
    case 10: return QStringLiteral("USE");
    default: return {};
    }
}

// The position of the user column is passed in, while the other three are fixed. The fixed ones
// are tested first, so a userCol of 1, 3 or 6 would never give "USR".
QString ScheduleSortKey(int col, int userCol)
{
    if (col == 1)
        return QStringLiteral("ORD");
    if (col == 3)
        return QStringLiteral("REC");
    if (col == 6)
        return QStringLiteral("NME");
    if (col == userCol)
        return QStringLiteral("USR");
    return {};
}

// Adding 13 days makes the result the fourteenth day when the end day is counted as the first: an
// end on 1 March is due on 14 March.
QDate DueDate(const QDate& checkupEnd) { return checkupEnd.addDays(13); }

// Qt counts Monday as 1 to Sunday as 7. The remainder turns Sunday into 0, so the result runs from
// Sunday 1 to Saturday 7.
int WeekdayNumber(const QDate& d) { return d.dayOfWeek() % 7 + 1; }

// Gives the Sunday and the Saturday around d. For a Wednesday w is 4, so the week starts 3 days
// earlier and ends 3 days later; for a Sunday it starts on d itself.
std::pair<QDate, QDate> WeekOf(const QDate& d)
{
    const int w = WeekdayNumber(d);
    return {d.addDays(-(w - 1)), d.addDays(7 - w)};
}

// On 31 March 2024 this gives "20240131" and "20240321", so the last nine days before today are
// left out.
Window NotSentWindow(const QDate& today) { return {Ymd(today.addDays(-60)), Ymd(today.addDays(-10))}; }

// Starts on the same day as NotSentWindow but runs up to three days before today.
Window NotJudgedWindow(const QDate& today) { return {Ymd(today.addDays(-60)), Ymd(today.addDays(-3))}; }

// Reads two kind codes out of the package code, at positions 3-4 and 1-2, and puts the one at 3-4
// first. For "A0102" the name of "02" leads and the name of "01" follows after "+". Position 0 is
// not read.
QString KindsText(const QString& pkgcod, const std::function<QString(const QString&)>& kindName)
{
    auto name = [&](int pos) -> QString {
        const QString code = pkgcod.mid(pos, 2).trimmed();
        if (code.isEmpty())
            return {};
        QString n = kindName(code);
        // These words are cut out of the name to shorten it. A name made of nothing else becomes
        // empty and is then treated like a missing code, so no stray "+" appears.
        n.remove(QStringLiteral("검진"));
        n.remove(QStringLiteral("전환기"));
        return n;
    };
    QString text = name(3);
    const QString second = name(1);
    if (!second.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("+")) + second;
    return text;
}

// The pattern lets only eight digits through, then the calendar check refuses days such as
// "20230229". "99999999" is no calendar day, so it has to be accepted before that check, and only
// where an open end is allowed.
bool IsDateText(const QString& text, bool openEnd)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{8}$"));
    if (!digits.match(text).hasMatch())
        return false;
    if (openEnd && text == QLatin1String("99999999"))
        return true;
    return QDate::fromString(text, QStringLiteral("yyyyMMdd")).isValid();
}

// The digit test comes first, so the two conversions see nothing but digits. "2359" passes, while
// "2400" and "1260" do not.
bool IsTimeText(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{4}$"));
    return digits.match(text).hasMatch() && text.left(2).toInt() < 24 && text.mid(2).toInt() < 60;
}

// ---- Writes ----------------------------------------------------------------

static long long helRemark(const db::Table& table, const QString& text, const std::vector<db::Col>& key)
{
    // The text is written by a statement of its own after the row exists. Callers must run this
    // before their commit, so that a row and its text are kept together.
    db::Query q = TQVDATMOD::Query4();
    q.update(table, {{"REMARK", text}}, db::Audit::None);
    q.where(key);
    return q.exec();
}

// Stores a notice and returns the number it was given.
QString PostNotice(const QString& grpcod, const QString& orddat, const QString& enddat, const QString& text)
{
    // InsertNext picks the next ORDNUM, so the serial scope has to be open before it and stays
    // open until the text is stored as well.
    db::SerialScope lock(QStringLiteral("IMPLANPT"), db::Handling::DN);
    RIMPLANPT r;
    r.InsertNext({.GRPCOD = grpcod, .ORDDAT = orddat, .ENDDAT = enddat});
    // The number is known only after the insert. It completes the key for the text and is what the
    // caller gets back.
    const QString number = r.ORDNUM.text();
    helRemark(IMPLANPT, text, {{"GRPCOD", grpcod}, {"ORDDAT", orddat}, {"ORDNUM", number}});
    lock.commit();
    return number;
}

// Changes the end date and the text. GRPCOD, ORDDAT and ORDNUM only find the notice, so a
// different start date cannot be saved this way.
bool ChangeNotice(const QString& grpcod, const QString& orddat, const QString& ordnum, const QString& enddat,
                  const QString& text)
{
    db::TransactionScope tx;
    const std::vector<db::Col> key = {{"GRPCOD", grpcod}, {"ORDDAT", orddat}, {"ORDNUM", ordnum}};
    db::Query q(db::Handling::None);
    q.update(IMPLANPT, {{"ENDDAT", enddat}}, db::Audit::Edit);
    q.where(key);
    // No row under this key means there is nothing to attach the text to, so the function leaves
    // before writing it and without a commit.
    if (q.exec() < 1)
        return false;
    helRemark(IMPLANPT, text, key);
    tx.commit();
    return true;
}

bool DeleteNotice(const QString& grpcod, const QString& orddat, const QString& ordnum)
{
    // A blank number returns false before any statement is built.
    if (ordnum.trimmed().isEmpty())
        return false;
    db::Query q(db::Handling::DN);
    q.deleteFrom(IMPLANPT);
    q.where({{"GRPCOD", grpcod}, {"ORDDAT", orddat}, {"ORDNUM", ordnum}});
    return q.exec() > 0;
}

// Returns false when no row has the key taken from `row`, so the row must carry the key it is
// stored under.
bool ChangeReview(const IMVIEWMTRow& row)
{
    db::Query q(db::Handling::None);
    // The five named columns keep their stored values, so a change made to them in `row` is
    // ignored here.
    q.update(IMVIEWMT, db::valuesExcept(row, {"CUSTCD", "EXMTYP", "EXMSEQ", "DOCTOR", "STADAT"}), db::Audit::Edit);
    q.where(db::keyOf(IMVIEWMT, row));
    return q.exec() > 0;
}

// Inserts or updates by workplace and date, then stores the text and the workplace's contact in
// the same transaction. The result tells the caller which of the two happened.
ScheduleSave SaveSchedule(const IMPLANMTRow& row, const QString& contactName, const QString& contactPhone)
{
    db::TransactionScope tx;
    ScheduleSave outcome = ScheduleSave::Inserted;
    if (RIMPLANMT().SelectByKey(row.CUSTCD, row.ORDDAT) < 1) {
        RIMPLANMT().Insert(row);
    } else {
        RIMPLANMT().Update(row);
        outcome = ScheduleSave::Updated;
    }
    // Written in both cases, since insert and update alike are followed by the separate text
    // statement.
    helRemark(IMPLANMT, row.REMARK, {{"CUSTCD", row.CUSTCD}, {"ORDDAT", row.ORDDAT}});
    // The contact is kept on the workplace record, not on the schedule. Without a type "1" record
    // the schedule is still saved and the contact is passed over.
    if (RIMCUSTMT().SelectByKey(row.CUSTCD, QStringLiteral("1")) > 0)
        RIMCUSTMT().UpdateContact(row.CUSTCD, QStringLiteral("1"), contactName, contactPhone);
    tx.commit();
    return outcome;
}

bool DeleteSchedule(const QString& custcd, const QString& orddat)
{
    // Both key parts are required; with either one blank the function returns false and deletes
    // nothing.
    if (custcd.trimmed().isEmpty() || orddat.trimmed().isEmpty())
        return false;
    db::Query q(db::Handling::DN);
    q.deleteFrom(IMPLANMT);
    q.where({{"CUSTCD", custcd}, {"ORDDAT", orddat}});
    return q.exec() > 0;
}

// Returns true when the group had no record yet and false when an existing one was changed, so
// false does not mean failure.
bool SaveGuidanceText(const QString& grpcod, const QString& text)
{
    db::TransactionScope tx;
    const bool create = RIMMEMOMT().SelectByKey(grpcod) < 1;
    // The text is stored by an update, which needs a row to hit, so a row with only the key is
    // inserted first.
    if (create)
        RIMMEMOMT().Insert({.GRPCOD = grpcod});
    helRemark(IMMEMOMT, text, {{"GRPCOD", grpcod}});
    tx.commit();
    return create;
}

// Follows the same steps as SaveGuidanceText, keyed by workplace: make the row if needed, then
// update its text. True again means newly created.
bool SaveWorkplaceNote(const QString& custcd, const QString& text)
{
    db::TransactionScope tx;
    const bool create = RIMMEMOCT().SelectExists(custcd) < 1;
    if (create)
        RIMMEMOCT().Insert({.CUSTCD = custcd});
    helRemark(IMMEMOCT, text, {{"CUSTCD", custcd}});
    tx.commit();
    return create;
}

// ---- Reservation and reception corrections --------------------------------

namespace {

// Compares the whole code as given, without trimming, so a code with trailing spaces does not
// match.
bool hel010In(const QString& code, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (code == QLatin1String(c))
            return true;
    return false;
}

// A listed amount written back as it was; blank as 0.
QString hel010Amount(const QString& text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("0") : text.trimmed();
}

}  // namespace

// With a patient number given, the search reaches 365 days further back: 31 March 2024 becomes
// "20230401". Without one the date is used as it is.
QString CorrectionFrom(const QDate& from, const QString& PATNUM)
{
    return Ymd(PATNUM.trimmed().isEmpty() ? from : from.addDays(-365));
}

// Picks the read by list and copies its columns into rows. `value` is used only by the Doctor,
// Dentist and Consent lists, the sort fields only by Insurance and GroupForm, and CUSTYP only by
// Burden. Insurance and GroupForm do not pass PATNUM on.
QList<CorrectionRow> ListCorrections(CorrectionList list, const CorrectionFilter& f, const QString& value)
{
    RIMRESVMT v;
    int n = -1;
    switch (list) {
    case CorrectionList::Burden:
        n = v.ListUnclaimed(f.from, f.to, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, f.CUSTCD, f.PATNUM, f.CUSTYP, {},
                            QStringLiteral("CST"));
        break;
    case CorrectionList::Workplace:
        n = v.ListUnclaimed(f.from, f.to, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, f.CUSTCD, f.PATNUM, {}, {}, {});
        break;
    case CorrectionList::Insurance:
    case CorrectionList::GroupForm:
        n = v.ListForReception(f.from, f.to, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, {}, f.CUSTCD, {}, {}, {}, {},
                               f.sortKey, f.sortDirection);
        break;
    case CorrectionList::Doctor:
        n = v.ListByDoctorForCorrection(f.from, f.to, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, f.CUSTCD, f.PATNUM,
                                        value);
        break;
    case CorrectionList::Dentist:
        n = v.ListOralExamForCorrection(f.from, f.to, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, f.CUSTCD, f.PATNUM,
                                        value);
        break;
    case CorrectionList::Consent:
        n = v.ListByAgreementForCorrection(f.from, f.to, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, f.CUSTCD,
                                           f.PATNUM, value);
        break;
    }
    QList<CorrectionRow> rows;
    // A negative count is treated like no rows. Returning here also spares the code-name reads
    // below.
    if (n <= 0)
        return rows;
    const auto [sbk, typ, knd, seq] = kit::VisitCodeNames();
    const QHash<QString, QString> status = kit::CodeNames(QStringLiteral("STU"));
    // Only the Doctor list needs names looked up by code; the Dentist list takes the name from its
    // own read.
    const QHash<QString, QString> doctors =
        list == CorrectionList::Doctor ? kit::CodeNames(QStringLiteral("DOT")) : QHash<QString, QString>();
    // A column of the read, taken whole: its element i without a bounds check per row.
    const auto column = [n](const db::Field& f) -> const QStringList& {
        static const QStringList none;
        // A column the chosen read did not fill for n rows is replaced by the empty list, and its
        // cells become blank. `none` is static because a reference to it is returned.
        return f.isArray() && f.count() == n ? f.list() : none;
    };
    const auto at = [](const QStringList& c, int i) { return c.isEmpty() ? QString() : c[i]; };
    // These are references into the lists held by v, not copies. v must not be read again before
    // the loop below has finished.
    const QStringList &patnum = column(v.PATNUM), &exmdat = column(v.EXMDAT), &exmsbk = column(v.EXMSBK),
                      &exmtyp = column(v.EXMTYP), &exmknd = column(v.EXMKND), &exmseq = column(v.EXMSEQ),
                      &orddat = column(v.ORDDAT), &patnme = column(v.PATNME), &resno = column(v.RESNO),
                      &stat = column(v.STATUS), &insuno = column(v.INSUNO), &instp1 = column(v.INSTP1),
                      &pkgcod = column(v.PKGCOD), &pkgnme = column(v.PKGNME), &custcd = column(v.CUSTCD),
                      &custnm = column(v.CUSTNM), &custyp = column(v.CUSTYP), &rcptyp = column(v.RCPTYP),
                      &pkgamt = column(v.PKGAMT), &cstamt = column(v.CSTAMT), &insamt = column(v.INSAMT),
                      &cadamt = column(v.CADAMT), &padamt = column(v.PADAMT), &iadamt = column(v.IADAMT),
                      &jugdot = column(v.JUGDOT),
                      &dentist = list == CorrectionList::Dentist ? column(v.DOCTOR) : column(v.JUGDOT);
    rows.resize(n);
    for (int i = 0; i < n; ++i) {
        CorrectionRow& r = rows[i];
        r.day = VisitDay(at(patnum, i), at(exmdat, i), at(exmsbk, i), at(exmtyp, i), at(exmknd, i), at(exmseq, i),
                         at(orddat, i));
        r.PATNME = at(patnme, i);
        r.RESNO = at(resno, i);
        std::tie(r.sex, r.age) = SexAgeOnVisitDay(r.RESNO, r.day.ORDDAT);
        r.STATUS = at(stat, i);
        r.statusName = status.value(r.STATUS);
        r.INSUNO = at(insuno, i);
        r.INSTP1 = at(instp1, i);
        r.PKGCOD = at(pkgcod, i);
        r.PKGNME = at(pkgnme, i);
        r.CUSTCD = at(custcd, i);
        r.CUSTNM = at(custnm, i);
        r.CUSTYP = at(custyp, i);
        r.RCPTYP = at(rcptyp, i);
        r.PKGAMT = at(pkgamt, i);
        r.CSTAMT = at(cstamt, i);
        r.INSAMT = at(insamt, i);
        r.CADAMT = at(cadamt, i);
        r.PADAMT = at(padamt, i);
        r.IADAMT = at(iadamt, i);
        r.sbkName = sbk.value(r.day.EXMSBK);
        r.typName = typ.value(r.day.EXMTYP);
        r.kndName = knd.value(r.day.EXMKND);
        r.seqName = seq.value(r.day.EXMSEQ);
        if (list == CorrectionList::Dentist) {
            // For the Dentist list JUGDOT supplies the code and DOCTOR the name, so the two
            // columns must not be swapped.
            r.doctor = at(jugdot, i);       // the dentist's code
            r.doctorName = at(dentist, i);  // the dentist's name
        } else if (list == CorrectionList::Doctor) {
            r.doctor = at(jugdot, i);
            if (!r.doctor.trimmed().isEmpty())
                r.doctorName = doctors.value(r.doctor);
        }
    }
    return rows;
}

// A negative count runs the loop zero times, so a failed read gives an empty list.
QList<CodeEntry> Dentists()
{
    RIMOCODMT c;
    const int n = c.ListCodes(QStringLiteral("DET"), {}, QStringLiteral("COD"));
    QList<CodeEntry> out;
    for (int i = 0; i < n; ++i)
        out.append({c.DTLCOD[i], c.DTLNME[i], c.DTLTXT[i]});
    return out;
}

// Sums the groups into c (examination amounts) and i (insurance amounts), then lets SettleAmounts
// divide them. Oral and dental groups are held back in sums of their own, because what they add
// depends on which others are present, and that is known only after the loop.
BurdenAmounts ComputeBurden(const QList<BurdenGroup>& groups, const BurdenInput& in)
{
    const bool second = in.round == QLatin1String("2");
    double c = 0, i = 0;
    qint64 oralBase = 0, oralExtra = 0, oralExtra2 = 0, oralOther = 0, dental = 0, dentalExtra = 0;
    int round2 = 0, oral = 0;
    for (const BurdenGroup& g : groups) {
        // Only the insurance amount of these groups is kept. Their EXMAMT is not added anywhere.
        if (hel010In(g.code, {"OY001", "Y0008", "Y1009"})) {
            oralBase += g.INSAMT;
            if (second)
                ++round2;
        } else if (hel010In(g.code, {"OY211", "Y1008"})) {
            oralExtra += g.EXMAMT;
            if (second) {
                // In the second round this equals oralExtra; in any other round it stays 0.
                oralExtra2 += g.EXMAMT;
                ++round2;
            }
            // Counts the extra and the other oral groups together. The test after the loop uses
            // the count to decide whether oralOther is charged.
            ++oral;
        } else if (hel010In(g.code, {"OY0004", "Y1011"})) {
            oralOther += g.EXMAMT;
            ++oral;
        } else if (g.code == QLatin1String("OY007")) {
            dental += g.INSAMT;
        } else if (g.code == QLatin1String("OY0071")) {
            dentalExtra += g.EXMAMT;
        } else {
            // Groups without a rule of their own add both amounts directly.
            c += double(g.EXMAMT);
            i += double(g.INSAMT);
        }
    }
    // The insurance part is taken out of the extra amount so that it is not counted twice. In the
    // first round, base 6000 and extra 15000 add 9000 to c and 6000 to i. In the second round,
    // with one group of each kind, round2 is 2, so 15000 - 15000 adds nothing to c and i still
    // gets 6000.
    if (oralBase > 0 && oralExtra > 0) {
        c += double(oralExtra - (round2 > 1 ? oralExtra2 : oralBase));
        i += double(oralBase);
    } else if (oralBase > 0) {
        i += double(oralBase);
    } else if (oralExtra > 0) {
        c += double(oralExtra);
    }
    // Must come before SettleAmounts, which reads the final c and i.
    rcpt::AddDental(dental, dentalExtra, c, i);
    // A single other group is charged in full. Next to an extra group `oral` is 2 and its amount
    // is left out, and two other groups cancel each other in the same way.
    if (oral <= 1)
        c += double(oralOther);
    rcpt::GeneralAmountInput settle;
    settle.round = in.round;
    settle.workplacePays = in.workplaceBears;
    settle.atDesk = in.paidAtDesk;
    settle.discountRate = in.discountRate;
    settle.lifestyleItem = in.lifestyleItem;
    const rcpt::Amounts a = rcpt::SettleAmounts(c, i, settle);
    return {a.P, a.C, a.I};
}

namespace {

// The visit as its burden row listed it.
kit::VisitSeen hel010Seen(const CorrectionRow& row)
{
    // Holds the status and the six amounts the user saw in the list. RecomputeBurden passes it to
    // StaleVisit to find out whether the visit has changed since, so these fields must be copied
    // from the row unaltered.
    IMRESVMTRow r;
    r.STATUS = row.STATUS;
    r.PKGAMT = row.PKGAMT;
    r.CSTAMT = row.CSTAMT;
    r.INSAMT = row.INSAMT;
    r.CADAMT = row.CADAMT;
    r.PADAMT = row.PADAMT;
    r.IADAMT = row.IADAMT;
    return kit::VisitSeen::of(row.day, r);
}

// Why the burden of the held visit is not priced anew: kinds and choices the
// desk prices without the burden, or a claim since it was listed.
std::optional<qvs::Refused> hel010BurdenRefusal(const IMRESVMTRow& v, const VisitDay& k)
{
    // The first reason that applies is the one shown, so the order decides the message. The kind
    // is taken from the key and the rest from the held record, which means a claim made after
    // listing is noticed. No reason at all gives nullopt.
    if (desk::IsCancerKind(k.EXMKND))
        return QStringLiteral("암검진 자료는 사업장부담을 수정할 수 없습니다.");
    if (k.EXMKND == QLatin1String("08"))
        return QStringLiteral("구강검진 자료는 사업장부담을 수정할 수 없습니다.");
    if (!v.PKAGRP.trimmed().isEmpty())
        return QStringLiteral("사업장 묶음그룹의 금액으로 예약/접수된 자료는 사업장부담을 수정할 수 없습니다.");
    if (v.RCPTYP.trimmed() == QLatin1String("Y"))
        return QStringLiteral("수납으로 예약/접수된 자료는 사업장부담을 수정할 수 없습니다.\r\n\r\n"
                              "예약/접수 화면에서 접수를 취소하신 후 다시 접수하십시오.");
    if (!v.CRQNUM.trimmed().isEmpty() || !v.URQNUM.trimmed().isEmpty())
        return QStringLiteral("청구된 자료는 사업장부담을 수정할 수 없습니다.");
    return std::nullopt;
}

// The latest closing under which money of the held receipts still stands, as a
// payment cancel would find it; empty when none of it moved on a closed day or
// all of it was given back since.
QString hel010ClosedMoney(const RIMRECEMT& receipts, int n, const VisitKey& k)
{
    QString latest;
    for (int i = 0; i < n; ++i) {
        pay::ReceiptKey r;
        // Copies only the visit part of the receipt's key. Date and number come from the receipt
        // itself and must be set before its money lines are read.
        static_cast<VisitKey&>(r) = k;
        r.RECDAT = receipts.RECDAT[i];
        r.RECNUM = receipts.RECNUM[i];
        // The larger text is the later day as long as the days are yyyyMMdd, and empty text is
        // smaller than any day, so a receipt without closed money never replaces a day already
        // found.
        latest = std::max(latest, pay::ClosedStandingDay(pay::MoneyLinesOf(r), pay::GiveBack::CashAndCard));
    }
    return latest;
}

// Why a reserved visit's package lines give no price: none; none among the
// packages of the visit's year; or no items of the reception in them.
QString hel010NoReservedPrice(const VisitKey& k, const QString& EXAMYY)
{
    RIMRESVPT lines;
    const int n = lines.ListPackagesByType(k, {});
    // The tests run from the widest cause to the narrowest: no package on the visit, then no
    // package of the year. What remains is missing items, so no further read is needed for the
    // last message.
    if (n <= 0)
        return QStringLiteral("예약된 묶음이 없어 금액을 계산할 수 없습니다.\r\n\r\n"
                              "예약/접수 화면에서 묶음을 선택하신 후 수정하십시오.");
    QStringList names;
    for (int i = 0; i < n; ++i)
        names << (lines.PKGCOD[i].trimmed() + u' ' + lines.PKGNME[i].trimmed()).trimmed();
    const QString year = EXAMYY.trimmed();
    // Both arguments are filled in by one call of arg, so a "%2" inside a package name is left as
    // text and not replaced by the year.
    if (RIMRESVPT().ListPackages(k, {}) <= 0)
        return QStringLiteral("예약된 묶음(%1)이 %2년의 건진항목묶음에 없어 금액을 계산할 수 없습니다.\r\n\r\n"
                              "코드 > 건진항목묶음에서 %2년의 묶음을 등록하시거나, 예약/접수 화면에서 "
                              "%2년의 묶음을 다시 선택하신 후 수정하십시오.")
            .arg(names.join(QStringLiteral(", ")), year);
    return QStringLiteral("예약된 묶음(%1)에 %2년의 검사항목이 없어 금액을 계산할 수 없습니다.\r\n\r\n"
                          "코드 > 건진항목묶음에서 묶음의 검사항목을 등록하신 후 수정하십시오.")
        .arg(names.join(QStringLiteral(", ")), year);
}

}  // namespace

// Works in a fixed order: take the money turn, hold the visit and its receipts, run the refusals,
// store the new burden, price, write the amounts, add the money rows, commit. Only the Written
// outcome reaches the commit. The others leave before it, even where an update has already been
// issued.
BurdenResult RecomputeBurden(const CorrectionRow& row, bool workplaceBears, const QString& todayText)
{
    // One day is settled at the start and used both for the closing test and for the money rows.
    // Empty text means the current day.
    const QString today = todayText.isEmpty() ? Ymd(qvs::today()) : todayText;
    const VisitDay& k = row.day;
    db::TransactionScope tx;
    RIMMAGAMT::TakeTurn();  // a received visit's money rows are written
    RIMRESVMT held;
    const std::optional<QString> stale = kit::StaleVisit(k, hel010Seen(row), &held);
    // Tested before `stale`, because a visit that is gone needs the Missing outcome and not a
    // message about changed values.
    if (held.PATNUM.text().isEmpty())
        return {BurdenOutcome::Missing, {}};
    if (stale)
        return {BurdenOutcome::Stale, *stale};
    // A card request of the visit may be charging the amounts the correction changes.
    if (const std::optional<qvs::Refused> open = pay::VisitCardRequestRefusal(k))
        return {BurdenOutcome::Paid, open->words};
    // The receipts of the reception day follow the visit's amounts. A closing of
    // their day holds the correction only by money that still stands under it:
    // money given back since holds nothing, whatever day it moved on.
    RIMRECEMT receipts;
    const int n = receipts.HoldReceipts(k, k.ORDDAT);
    if (const QString closed = hel010ClosedMoney(receipts, n, k); !closed.isEmpty())
        return {BurdenOutcome::Paid,
                QStringLiteral("%1에 마감된 수납 금액이 있어 사업장부담을 수정할 수 없습니다.\r\n\r\n"
                               "일일마감에서 %1 마감을 취소를 하시고 수납 취소를 하신 후 사업장부담을 "
                               "수정하실 수 있습니다.")
                    .arg(fmt::Dashed(closed))};
    // Comes after the closing test, since closed money must first have its closing undone and its
    // message says so. One receipt flagged "Y" is enough to stop the correction.
    for (int i = 0; i < n; ++i)
        if (receipts.RCPTYP[i].trimmed() == QLatin1String("Y"))
            return {BurdenOutcome::Paid, kPaidReason + QStringLiteral("\r\n\r\n") + kPaidWhatToDo};
    // This copy keeps the amounts from before the updates below. The change test and the reversal
    // row both depend on it.
    const IMRESVMTRow v = held.row();
    if (const std::optional<qvs::Refused> why = hel010BurdenRefusal(v, k))
        return {BurdenOutcome::Refused, why->words};

    // Stored first: the items are priced by the visit's burden.
    RIMRESVMT().UpdateCustomerType(k, workplaceBears ? QStringLiteral("Y") : QStringLiteral("N"));
    // Every status other than "A" is priced as received, from the reception's items; "A" is priced
    // from the reserved packages.
    const bool received = v.STATUS.trimmed() != QLatin1String("A");
    std::optional<rcpt::Amounts> a;
    if (received) {
        rcpt::GeneralAmountInput g;
        g.workplacePays = workplaceBears;
        // The reception's rate, with "사추가" ticked as the desk starts it.
        g.discountRate = rcpt::DiscountRate(true, workplaceBears ? 1 : 0, k.EXMSEQ, v.CUSTCD, k.EXMKND);
        a = rcpt::ReceivedCharge(k, QStringLiteral("CST"), g);
    } else {
        a = rcpt::ReservedCharge(k, rcpt::WorkplaceDiscount(v.CUSTCD), workplaceBears);
    }
    // Without a price the function leaves uncommitted, so the customer type written above does not
    // stay behind alone.
    if (!a)
        return {BurdenOutcome::Refused, received ? QStringLiteral("접수된 검사항목이 없어 금액을 계산할 수 없습니다.")
                                                 : hel010NoReservedPrice(k, v.EXAMYY)};

    // Starts from the held row so that the fields not set here go into the update with their
    // stored values.
    IMRESVMTRow r = v;
    r.PKGAMT = QString::number(a->P);
    r.CSTAMT = QString::number(a->C);
    r.INSAMT = QString::number(a->I);
    r.CADAMT = hel010Amount(v.CADAMT);
    r.PADAMT = hel010Amount(v.PADAMT);
    r.CUSTYP = workplaceBears ? QStringLiteral("Y") : QStringLiteral("N");
    RIMRESVMT().UpdateAmountsAndCustomerType(r);
    // Turned into whole numbers so that the comparison below is between amounts and not between
    // texts.
    const qint64 oldP = fmt::Whole(v.PKGAMT), oldC = fmt::Whole(v.CSTAMT), oldI = fmt::Whole(v.INSAMT);
    // A reserved visit, or a received one whose three amounts stay the same, gets no money rows
    // and is therefore not stopped by a closed day.
    if (received && (a->P != oldP || a->C != oldC || a->I != oldI)) {
        // The money rows are dated the correction's day, which must be open.
        if (pay::DayClosed(today))
            return {
                BurdenOutcome::Refused,
                QStringLiteral("이미 일일마감이 완료 되었습니다.\r\n\r\n마감을 취소를 하신 후 수정하실 수 있습니다.")};
        // The reception's money rows follow: its amounts reversed, then the new ones.
        const qint64 cad = fmt::Whole(v.CADAMT), pad = fmt::Whole(v.PADAMT), iad = fmt::Whole(v.IADAMT);
        // The sign applies to all amounts of the row. Going from 50000 to 60000 writes -50000 and
        // 60000, a net 10000. CADAMT, PADAMT and IADAMT are the same in both rows, so they cancel
        // out.
        const auto charge = [&](const QString& remark, qint64 sign, qint64 P, qint64 C, qint64 I) {
            return desk::ChargeRow(k, {.ORDDAT = today,
                                       .STATUS = QStringLiteral("B"),
                                       .INSUNO = v.INSUNO,
                                       .PKGCOD = v.PKGCOD,
                                       .PKGAMT = sign * P,
                                       .CSTAMT = sign * C,
                                       .INSAMT = sign * I,
                                       .CADAMT = sign * cad,
                                       .PADAMT = sign * pad,
                                       .ADDTYP = QStringLiteral("N"),
                                       .CUSTCD = v.CUSTCD,
                                       .REMARK = remark,
                                       .RCPTYP = QStringLiteral("N"),
                                       .IADAMT = sign * iad});
        };
        RIMMAGAMT().InsertWithNextOrderNumbers({charge(QStringLiteral("접수취소자료"), -1, oldP, oldC, oldI),
                                                charge(QStringLiteral("접수자료"), 1, a->P, a->C, a->I)});
    }
    tx.commit();
    return {BurdenOutcome::Written, {}};
}

// The workplace is kept on four records, changed in one transaction so that they cannot end up
// disagreeing.
void MoveToWorkplace(const CorrectionRow& row, const QString& CUSTCD, const QString& CUSTNM)
{
    db::TransactionScope tx;
    // Found by resident number, not by visit, so this moves the person as well. It is also the
    // only one of the four that stores the workplace's name.
    RIMPATBAT().UpdateWorkplace(row.RESNO, CUSTCD, CUSTNM);
    RIMRESVMT().UpdateCustomer(row.day, CUSTCD);
    RIMRECEMT().UpdateCustomer(row.day, CUSTCD);
    RIMEXAMMT().UpdateCompany(row.day, CUSTCD);
    tx.commit();
}

bool SetInsuranceClass(const VisitKey& key, const QString& INSUNO, const QString& INSTP1)
{
    RIMRESVMT v;
    if (v.SelectByKey(key) < 0)
        return false;
    v.UpdateInsurance(key, INSUNO, INSTP1);
    return true;
}

// EXMSBK and EXMTYP are part of what identifies a visit, so ChangeVisit gets the old identity in
// full plus the two new values. A row listed before the change still carries the old ones and has
// to be listed again.
void ChangeGroupAndForm(const VisitDay& d, const QString& EXMSB2, const QString& EXMTY2)
{
    RCOMUPDAT().ChangeVisit(d.PATNUM, d.EXMDAT, d.EXMSBK, d.EXMTYP, d.EXMKND, d.EXMSEQ, d.ORDDAT, EXMSB2, EXMTY2);
}

bool ReassignDoctor(const VisitKey& key, const QString& JUGDOT)
{
    RIMRESVMT v;
    if (v.SelectByKey(key) < 0)
        return false;
    v.UpdateDoctor(key, JUGDOT);
    return true;
}

bool ReassignDentist(const VisitDay& day, const CodeEntry& dentist)
{
    RIMPOLTOT q;
    if (q.SelectByKey(day) < 0)
        return false;
    // Code, name and text of the dentist are stored together, and the order of the arguments is
    // text, code, name.
    q.UpdateDentist(day, dentist.text, dentist.code, dentist.name);
    return true;
}

bool SetConsent(const VisitKey& key, const QString& AGRTYP)
{
    RIMRESVMT v;
    if (v.SelectByKey(key) < 0)
        return false;
    v.UpdateAgreement(key, AGRTYP);
    return true;
}

// ---- Extra-item script -----------------------------------------------------

namespace {

sqlscript::Table helItemTable()
{
    return {.name = QStringLiteral("IMCITEMT")};
}

// Seven values for one line of the table. Only the first four are filled, and the order must stay
// the same for ItemScriptLine and WriteItemScript, which both use it.
QStringList helItemValues(const QString& examyy, const QString& custcd, const QString& exmknd, const QString& exmcod)
{
    return {examyy, custcd, exmknd, exmcod, QString(), QString(), QString()};
}

}  // namespace

QString ItemScriptLine(const QString& examyy, const QString& custcd, const QString& exmknd, const QString& exmcod)
{
    return sqlscript::InsertLine(helItemTable(), helItemValues(examyy, custcd, exmknd, exmcod));
}

// Each line is encoded in CP949 and ended with CR LF. QStringList::value gives empty text for a
// missing cell, so a row with fewer than four cells still makes a line.
QByteArray ItemScript(const QList<QStringList>& rows)
{
    QByteArray out;
    for (const QStringList& r : rows)
        out += cp949::encode(ItemScriptLine(r.value(0), r.value(1), r.value(2), r.value(3)) + QStringLiteral("\r\n"));
    return out;
}

// Collects all rows in memory before writing, and returns what sqlscript::Write reports.
int WriteItemScript(const std::function<void(int total, int done)>& progress)
{
    RIMCITEMT items;
    const int n = items.ListByYear(QString());
    sqlscript::Table t = helItemTable();
    for (int i = 0; i < n; ++i)
        t.rows << helItemValues(items.EXAMYY[i], items.CUSTCD[i], items.EXMKND[i], items.EXMCOD[i]);
    return sqlscript::Write(t, progress);
}

// Blank and zero both show as an empty cell. Text that is no number is shown trimmed but otherwise
// unchanged, and a number is rewritten from its value, so "007" shows as "7".
QString BoardCount(const QString& n)
{
    const QString t = n.trimmed();
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    if (t.isEmpty() || (ok && v == 0))
        return {};
    return ok ? AddThousandsCommas(QString::number(v)) : t;
}

// The first date decides: when it is blank the whole cell is empty, whatever `last` holds. With
// only the last one blank the cell ends in an open "2024-03-01 ~ ".
QString BoardPeriod(const QString& first, const QString& last)
{
    if (first.trimmed().isEmpty())
        return {};
    return ListDate(first.trimmed()) + QStringLiteral(" ~ ") + ListDate(last.trimmed());
}

QList<QStringList> StatusBoard(const BoardFilter& f)
{
    RIMTONGMT r;
    const int n = r.SelectWorkplaceProgress({.ORDDAT = f.from,
                                             .ORDDT2 = f.to,
                                             .EXMSBK = f.EXMSBK,
                                             .EXMTYP = f.EXMTYP,
                                             .EXMKND = f.EXMKND,
                                             .EXMSEQ = f.EXMSEQ,
                                             .CUSTCD = f.CUSTCD,
                                             .EXAMYY = f.EXAMYY});
    QList<QStringList> lines;
    for (int i = 0; i < n; ++i) {
        // Nineteen cells, in the order of the board's columns. The tenth is left empty but must
        // stay, or the cells after it would move one column to the left.
        lines.append({QString::number(i + 1), r.CUSTNM.at(i), BoardPeriod(r.ORDDAT.at(i), r.ORDDT2.at(i)),
                      BoardCount(r.COUNTA.at(i)), BoardCount(r.COUNTB.at(i)), BoardCount(r.COUNTD.at(i)),
                      BoardCount(r.COUNTE.at(i)), BoardCount(r.COUNTF.at(i)), BoardPeriod(r.PRNDAT.at(i), r.PRNDT2.at(i)),
                      QString(), BoardCount(r.INSCTY.at(i)), BoardCount(r.INSCTN.at(i)),
                      BoardPeriod(r.INSDAT.at(i), r.INSDT2.at(i)), BoardCount(r.NATCTY.at(i)), BoardCount(r.NATCTN.at(i)),
                      BoardPeriod(r.NATDAT.at(i), r.NATDT2.at(i)), BoardCount(r.CSTCTY.at(i)), BoardCount(r.CSTCTN.at(i)),
                      BoardPeriod(r.CSTDAT.at(i), r.CSTDT2.at(i))});
    }
    return lines;
}

// ---- The immediate-notification list ----

namespace {

struct HelNoticeClass {
    const char* code;
    const char* name;
    const char* banner;
};
// The position in this table is the tab number, so the order must match the four counts of
// CountNotices and the results and remarks of LoadNoticeReport, where index 0 is the X-ray class.
const HelNoticeClass kHelNoticeClasses[NoticeClasses] = {
    {"01", "흉부방사선", "1.폐종양     2.폐결핵(CT recom)     3.결절     4.ILD"},
    {"02", "간장질환", "1.r-GTP : 400이상     2.S-GOT : 200이상     3.S-GPT : 200이상"},
    {"03", "DMF, TCE, 납, DMAA",
     "1.요중 총삼염화물     2.요중 n-MF     3.혈중 납     4.요중 N-메틸아세트아미드     판정이 C1 이상"},
    {"04", "빈혈", "혈색소 (Hgb)     남: 10이하     여: 8이하"},
};

// The separator keeps neighbouring parts from running together: without it "12" + "3" and "1" +
// "23" would give the same key. Nothing is trimmed, so both sides must hold the parts in the same
// form.
QString helNoticeKey(const QString& patnum, const QString& exmknd, const QString& orddat)
{
    return QStringList{patnum, exmknd, orddat}.join(QChar(0x1f));
}

}  // namespace

// A tab outside the table gives empty text, as it does for the name and the banner.
QString NoticeClassCode(int tab)
{
    return tab >= 0 && tab < NoticeClasses ? QLatin1String(kHelNoticeClasses[tab].code) : QString();
}

QString NoticeClassName(int tab)
{
    // The names hold Korean text, so they are decoded as UTF-8, while the codes are plain digits
    // for which Latin-1 is enough.
    return tab >= 0 && tab < NoticeClasses ? QString::fromUtf8(kHelNoticeClasses[tab].name) : QString();
}

QString NoticeBanner(int tab)
{
    return tab >= 0 && tab < NoticeClasses ? QString::fromUtf8(kHelNoticeClasses[tab].banner) : QString();
}

// One line per finding, such as "Hgb: 7.5". Class "03" adds the judgement, as in "X: 12(C1)". No
// findings give empty text.
QString NoticeResultText(const QString& noticeClass, const QList<NoticeFinding>& findings)
{
    QStringList lines;
    for (const NoticeFinding& f : findings) {
        QString line = f.EXMNME + QStringLiteral(": ") + f.RESLT1;
        if (noticeClass == QLatin1String("03"))
            line += u'(' + f.JUGTYP + u')';
        lines << line;
    }
    return lines.join(u'\n');
}

// The limits themselves count as findings. 9.5 is one for "M" and not for others; any sex other
// than "M", blank included, is held to 8. A result that is no number is never a finding.
bool AnaemiaFinding(const QString& reslt1, const QString& sex)
{
    bool ok = false;
    const double v = reslt1.trimmed().toDouble(&ok);
    return ok && v <= (sex == QLatin1String("M") ? 10.0 : 8.0);
}

// Reads the visits, then the period's results and follow-up records once each, and joins them by
// key in memory, so the number of reads does not grow with the number of visits.
QList<NoticeRow> ListNotices(const NoticeFilter& f)
{
    RIMRESVMT r;
    const int n = r.ListImmediateNotifications(f.from, f.to, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, f.CUSTCD,
                                               f.noticeClass, f.followUp);
    if (n < 1)
        return {};

    // The result texts of the period's visits, one read for all of them.
    QHash<VisitDay, QString> readings;
    // Class "01" fills `readings` and the other classes fill `findings`. The map that is not used
    // stays empty.
    QHash<VisitDay, QList<NoticeFinding>> findings;
    if (f.noticeClass == QLatin1String("01")) {
        RIMEXAMMT x;
        const int m = x.ListNotifiableReadingsInPeriod(f.from, f.to);
        for (int i = 0; i < m; ++i) {
            const VisitDay key = VisitDay::at(x, i);
            // The first reading of a visit is kept and later ones are passed over, so the order of
            // the read decides which text is shown.
            if (!readings.contains(key))
                readings.insert(key, x.RESLT2[i]);
        }
    } else {
        RIMEXAMMT x;
        const int m = x.ListThresholdFindingsInPeriod(f.from, f.to, f.noticeClass);
        // The index operator makes the list at a visit's first finding; further ones are added in
        // the order read.
        for (int i = 0; i < m; ++i)
            findings[VisitDay::at(x, i)].append({x.EXMNME[i], x.RESLT1[i], x.JUGTYP[i]});
    }
    // The follow-up records of the class over the period, one read.
    RIMMANAMT m;
    // Holds row numbers of m, not copies of its values, so m must not be read again before the
    // rows are built. If a key comes twice, the later row replaces the earlier.
    QHash<QString, int> records;
    const int k = m.ListInPeriod(f.from, f.to, f.noticeClass);
    for (int i = 0; i < k; ++i)
        records.insert(helNoticeKey(m.PATNUM[i], m.EXMKND[i], m.ORDDAT[i]), i);

    QList<NoticeRow> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        NoticeRow row;
        row.visit = VisitDay::of(r.row(i));
        row.PATNME = r.PATNME[i];
        row.RESNO = r.RESNO[i];
        // A resident number without a date of birth shows no age or sex.
        std::tie(row.sex, row.age) = SexAgeOnVisitDay(row.RESNO, row.visit.ORDDAT);
        row.PKGNME = r.PKGNME[i];
        row.CUSTCD = r.CUSTCD[i];
        row.CUSTNM = r.CUSTNM[i];
        row.JUGDOT = r.JUGDOT[i];
        row.EMPNUM = r.EMPNUM[i];
        row.TELNO1 = r.TELNO1[i];
        row.TELNO2 = r.TELNO2[i];
        const VisitDay& v = row.visit;
        if (f.noticeClass == QLatin1String("01")) {
            row.result = readings.value(v);
        } else {
            QList<NoticeFinding> lines = findings.value(v);
            // The period read is not given the sex, so the limit by sex is applied here and
            // row.sex must already be set. `lines` is a copy, which leaves the map unchanged. A
            // visit whose findings are all removed stays in the list with a blank result.
            if (f.noticeClass == QLatin1String("04"))
                lines.removeIf([&](const NoticeFinding& x) { return !AnaemiaFinding(x.RESLT1, row.sex); });
            row.result = NoticeResultText(f.noticeClass, lines);
        }
        // Matched by patient, kind and date only, so two visits that agree in these three show the
        // same follow-up. The class was already fixed by the read.
        const auto rec = records.constFind(helNoticeKey(v.PATNUM, v.EXMKND, v.ORDDAT));
        if (rec != records.constEnd()) {
            const int j = *rec;
            row.notified = true;
            row.CALDAT = m.CALDAT[j];
            row.REMARK = m.REMARK[j];
            row.EDITID = m.EDITID[j];
            row.USERNM = m.USERNM[j];
        }
        out.append(row);
    }
    return out;
}

// Gives nullopt when the read returns no row, so the caller can tell that from counts of zero. The
// four texts are in tab order.
std::optional<std::array<QString, NoticeClasses>> CountNotices(const QString& from, const QString& to)
{
    RIMRESVMT r;
    if (r.CountImmediateNotifications(from, to) < 1)
        return std::nullopt;
    return std::array<QString, NoticeClasses>{{r.COUNT1.text(), r.COUNT2.text(), r.COUNT3.text(), r.COUNT4.text()}};
}

bool SaveFollowUp(const FollowUpSave& s)
{
    const QString contact = s.CALNME.trimmed();
    // The contact's name is required: false here means that nothing has been written.
    if (contact.isEmpty())
        return false;
    db::TransactionScope tx;
    // The same contact and phone also go to the workplace's type "1" record, inside the same
    // transaction as the follow-up.
    RIMCUSTMT().UpdateContact(s.CUSTCD, QStringLiteral("1"), contact, s.phone.trimmed());
    if (RIMMANAMT().SelectByKey(s.PATNUM, s.EXMKND, s.ORDDAT, s.ORDTYP) < 1)
        RIMMANAMT().Insert({.PATNUM = s.PATNUM,
                            .EXMKND = s.EXMKND,
                            .ORDDAT = s.ORDDAT,
                            .ORDTYP = s.ORDTYP,
                            .CALNME = contact,
                            .CALDAT = s.CALDAT});
    else
        RIMMANAMT().Update(s.PATNUM, s.EXMKND, s.ORDDAT, s.ORDTYP, contact, s.CALDAT);
    // Neither the insert nor the update above carries the remark, so it is written afterwards,
    // when the row is sure to exist.
    RIMMANAMT().UpdateRemark(s.PATNUM, s.EXMKND, s.ORDDAT, s.ORDTYP, s.REMARK.trimmed());
    tx.commit();
    return true;
}

// Returns false without a delete when there is no such record.
bool CancelFollowUp(const QString& patnum, const QString& exmknd, const QString& orddat, const QString& ordtyp)
{
    db::TransactionScope tx;
    if (RIMMANAMT().SelectByKey(patnum, exmknd, orddat, ordtyp) < 1)
        return false;
    RIMMANAMT().Delete(patnum, exmknd, orddat, ordtyp);
    tx.commit();
    return true;
}

// Collects the data of one visit for all classes. An unknown patient leaves the personal fields
// blank, but results, remarks and the institution are still filled.
NoticeReportData LoadNoticeReport(const VisitDay& visit, const QString& patnme)
{
    NoticeReportData d;
    d.PATNME = patnme;
    RIMPATBAT p;
    if (p.SelectByKey(visit.PATNUM, QString()) > 0) {
        d.EMPNUM = p.EMPNUM.text();
        d.DEPTNM = p.DEPTNM.text();
        d.IPSADT = p.IPSADT.text();
        // The second number is preferred and the first is used only when that one is blank.
        d.phone = p.TELNO2.text().trimmed().isEmpty() ? p.TELNO1.text() : p.TELNO2.text();
        d.RESNO = p.RESNO.text();
        // A resident number that cannot be read leaves the sex empty and does not stop the report.
        try {
            d.sex = SexAgeFromResidentNo(d.RESNO, 0);
        } catch (const ::ConversionError&) {
        }
    }
    const QString xray = QStringLiteral("G2101");
    // The reading text is fetched only if a notifiable finding exists for the patient on that day;
    // otherwise the first result stays blank.
    if (RIMEXRAYT().ListNotifiableFindings(visit.PATNUM, visit.ORDDAT, xray) > 0)
        d.results[0] = ReadTextIMEXAMMT(visit, QString(), xray, QStringLiteral("TXT2"));
    // Starts at 1 because class 0 was filled from the X-ray above. Unlike ListNotices, the sex is
    // handed to the read, so d.sex must be set before this loop.
    for (int c = 1; c < NoticeClasses; ++c) {
        RIMEXAMMT e;
        const int n = e.ListThresholdFindings(visit, NoticeClassCode(c), d.sex);
        QList<NoticeFinding> lines;
        for (int i = 0; i < n; ++i)
            lines.append({e.EXMNME[i], e.RESLT1[i], e.JUGTYP[i]});
        d.results[c] = NoticeResultText(NoticeClassCode(c), lines);
    }
    // Starts at 0 again, since the X-ray class has a remark like the others.
    for (int c = 0; c < NoticeClasses; ++c)
        d.remarks[c] = ReadTextIMMANAMT(visit.PATNUM, visit.EXMKND, visit.ORDDAT, NoticeClassCode(c));
    d.institution = kit::InstitutionName();
    return d;
}

}  // namespace hel
