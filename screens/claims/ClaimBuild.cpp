/*
 * Builds and stores the record texts of a general, oral or cancer claim. The three entry points
 * supply callbacks, one making an examinee's records and one making a unit's headers, and runBuild
 * drives them inside one transaction: hold the claim, load its examinees, assign units, write
 * lines, then write headers from sums over those lines. The general and cancer claims also read
 * their data a chunk of examinees at a time into tables that the record callbacks look up. A
 * refusal during the run becomes a message, and the result then reports no lines.
 */
#include "screens/claims/ClaimBuild.h"

#include "app/common/ConversionError.h"
#include "app/common/Utilities.h"
#include "platform/core/Amount.h"
#include "platform/core/Today.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "platform/db/Value.h"
#include "platform/text/FixedRecord.h"
#include "records/claims/ClaimNumbers.h"
#include "records/claims/RIMREQDOT.h"
#include "records/claims/RIMREQUDT.h"
#include "records/claims/RIMREQUET.h"
#include "records/claims/RIMREQUMT.h"
#include "records/clinical/RIMEXRAYT.h"
#include "records/clinical/RIMJUDG7T.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMPOL00T.h"
#include "records/clinical/RIMPOL04T.h"
#include "records/clinical/RIMPOLL7T.h"
#include "records/clinical/RIMPOLO7T.h"
#include "records/clinical/RIMPOLTOT.h"
#include "records/exam/RIMCANCCT.h"
#include "records/exam/RIMCANGMT.h"
#include "records/exam/RIMCANHMT.h"
#include "records/exam/RIMCANMAT.h"
#include "records/exam/RIMCANUMT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMUSERMT.h"
#include "records/master/RQVSITEMT.h"
#include "records/visit/RIMRESVPT.h"
#include "screens/claims/CancerRecords.h"
#include "screens/claims/GeneralRecords.h"
#include "screens/claims/InstitutionCode.h"
#include "screens/claims/OralRecords.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

namespace insclaim {

namespace {

// A new line opens another unit once the current one holds this many. Lines that already have a
// unit keep it without this test.
const int kUnitLines = 100;

// A missing row and an empty type both come back empty here. RunLookups::code keeps the two apart
// and does not trim.
QString codeType(const QString& group, const QString& code)
{
    RIMOCODMT r;
    return r.SelectByKey(group, code) > 0 ? r.DTLTYP.text().trimmed() : QString();
}

// What a run reads once.
struct RunLookups {
    QString institution, xrayCode, boneCode;
    struct Doctor {
        QString liceno, usernm, resno;
    };
    // Both caches live as long as the run's RunLookups object, so a master row changed during the
    // run is not read a second time.
    QHash<QString, Doctor> doctors;
    QHash<QString, std::optional<QString>> codes;

    std::optional<QString> code(const QString& group, const QString& value)
    {
        // The tab keeps group and value apart: "AB" with "C" and "A" with "BC" would otherwise
        // share a key. A missing row is cached as nullopt, so it too is looked up just once.
        const QString key = group + u'\t' + value;
        auto it = codes.find(key);
        if (it == codes.end()) {
            RIMOCODMT r;
            it = codes.insert(key, r.SelectByKey(group, value) > 0 ? std::optional<QString>(r.DTLTYP.text())
                                                                   : std::nullopt);
        }
        return *it;
    }

    const Doctor& doctor(const QString& userid)
    {
        // An empty or unknown user id is cached as a doctor with blank fields. The reference
        // returned points into the hash and may dangle after the next insert, so callers copy what
        // they need before asking for another doctor.
        auto it = doctors.find(userid);
        if (it == doctors.end()) {
            Doctor d;
            RIMUSERMT u;
            if (!userid.isEmpty() && u.SelectByKey(userid) > 0)
                d = {u.LICENO.text().trimmed(), u.USERNM.text().trimmed(), u.RESNO.text().trimmed()};
            it = doctors.insert(userid, d);
        }
        return *it;
    }
};

QString phoneOf(const QString& t)
{
    // "02)123-4567" becomes "021234567". The copy is needed because remove changes the string it
    // is called on.
    return QString(t).remove(u'-').remove(u')');
}

VisitDay dayOf(const ExamineeRow& e)
{
    return VisitDay(e.key, e.orddat);
}

RecordHead headOf(const ExamineeRow& e, const BuildChoice& choice)
{
    return {choice.businessYear, e.resno, e.insuno};
}

// Column names to copy from a results row. rowFields skips a name that the record lacks, and
// emptyFields gives the same keys to a day without a row, so a name added here reaches both cases.
const char* const kResultNames[] = {"HEIGHT", "WEIGHT", "WAIVAL", "BMIVAL", "EYEVL1", "EYEVL2", "EYEVL3",
                                    "EYEVL4", "HEAVL1", "HEAVL2", "PULVL1", "PULVL2", "URNVL2", "BOLVL1",
                                    "BOLVL2", "COLVL1", "COLVL2", "COLVL3", "COLVL4", "CREVAL", "GOTVAL",
                                    "GPTVAL", "GTPVAL", "HEPVL1", "HEPVL2", "HEPVL3", "HEPVL4", "LEGVAL",
                                    "BALVAL", "BONVL1", "XRAVAL", "MEDVL3", "MEDVL4"};
const char* const kFlagNames[] = {"BMIVAL", "PULVAL", "COLVAL", "HEPVAL", "BSTVAL", "URNVAL", "HEMVAL",
                                  "BONVAL", "ETCVAL", "TBAVR1", "XRAVR1", "COLVR1", "HEPVR1", "URNVR1",
                                  "HEMVR1", "BONVR1", "ETCVR1", "PULVR2", "BSTVR2"};
// The later rounds use these three values only; laterRound copies them out by name.
const char* const kLaterNames[] = {"PULVL1", "PULVL2", "BOLVL2"};
const char* const kOtherFlagNames[] = {"ETCVL1", "ETCVL2", "ETCVL3", "ETCVL4"};
const char* const kAnswerNames[] = {"QUE011", "QUE012", "QUE021", "QUE031", "QUE041", "QUE042", "QUE043",
                                    "QUE044", "QUE045", "QUE051", "QUE052", "QUE061", "QUE071", "QUE081",
                                    "QUE091", "QUE092", "QUE093", "QUE094", "QUE095"};

template <class R>
VisitKey visitKeyOf(const R& r, int i)
{
    // A list read keeps one list per column, and index i across the lists is one row. QList::value
    // gives an empty text for an index past the end instead of failing.
    return {r.PATNUM.list().value(i), r.EXMDAT.list().value(i), r.EXMSBK.list().value(i),
            r.EXMTYP.list().value(i), r.EXMKND.list().value(i), r.EXMSEQ.list().value(i)};
}

template <class R>
VisitDay dayKeyOf(const R& r, int i)
{
    return {visitKeyOf(r, i), r.ORDDAT.list().value(i)};
}

// The columns a results read groups its days by.
QString resultKeyOf(const QString& patnum, const QString& exmknd, const QString& exmseq, const QString& orddat)
{
    // The examination date, EXMSBK and EXMTYP are not part of this key, so it is coarser than a
    // VisitDay. Nothing is trimmed, hence the reading side and the looking-up side must pass the
    // columns in the same form.
    return QStringList{patnum, exmknd, exmseq, orddat}.join(u'\t');
}

// The named fields of row i of a list read, trimmed.
template <size_t N>
QHash<QString, QString> rowFields(const db::Record& r, int i, const char* const (&names)[N])
{
    QHash<QString, QString> out;
    for (const char* n : names)
        if (db::Field* f = r.field(QLatin1String(n)))
            out.insert(QLatin1String(n), f->list().value(i).trimmed());
    return out;
}

// The names each with the empty text: a day without a row of an aggregate read.
template <size_t N>
QHash<QString, QString> emptyFields(const char* const (&names)[N])
{
    QHash<QString, QString> out;
    for (const char* n : names)
        out.insert(QLatin1String(n), QString());
    return out;
}

// The general claim's reads of a chunk of examinees, each statement once for all
// of them, by the examinee's day (results by their four columns).
struct GeneralReads {
    // A day's presence in `answers` is itself information: buildGeneralClaim takes it to mean that
    // the examinee filled in a questionnaire. `flags`, by contrast, gets an entry for each
    // first-round day whether or not a row was found.
    QHash<VisitDay, QHash<QString, QString>> answers, flags;
    QHash<QString, QHash<QString, QString>> results, laterResults;
    QHash<QString, QString> xray;
    QHash<VisitDay, QString> oy071, oy081, hazard;
    QHash<VisitDay, QStringList> judgeTypes, relationCodes, d1Codes, d2Codes, judgementNames, specialNames;

    void read(const std::vector<const ExamineeRow*>& chunk, const QString& pkgtyp)
    {
        *this = {};
        // Examinees are split by round because the two rounds need different statements. A round
        // with nobody in this chunk issues none. The questionnaire is read for both rounds
        // together.
        std::vector<VisitDay> first, later, all;
        for (const ExamineeRow* e : chunk) {
            const VisitDay d = dayOf(*e);
            all.push_back(d);
            (e->key.EXMSEQ.trimmed() == u"1" ? first : later).push_back(d);
        }
        {
            RIMPOL00T q;
            const int n = q.ListOfVisits(all);
            for (int i = 0; i < n; ++i)
                answers.insert(dayKeyOf(q, i), rowFields(q, i, kAnswerNames));
        }
        if (!first.empty())
            readFirstRounds(first, pkgtyp);
        if (!later.empty()) {
            RIMREQUMT r;
            const int n = r.ListSecondRoundResultsOfVisits(later);
            // Rows are stored under the four-column key of resultKeyOf, and laterRound has to look
            // them up with the same function.
            for (int i = 0; i < n; ++i)
                laterResults.insert(resultKeyOf(r.PATNUM.list().value(i), r.EXMKND.list().value(i),
                                                r.EXMSEQ.list().value(i), r.ORDDAT.list().value(i)),
                                    rowFields(r, i, kLaterNames));
            RIMJUDGMT j;
            const int m = j.ListSpecialJudgementsOfVisits(later);
            // The names stay in the order in which the statement lists them, untrimmed, one entry
            // per judgement row.
            for (int i = 0; i < m; ++i)
                specialNames[dayKeyOf(j, i)] << j.JUGNME.list().value(i);
        }
    }

    void readFirstRounds(const std::vector<VisitDay>& days, const QString& pkgtyp)
    {
        {
            RIMREQUMT r;
            const int n = r.ListGeneralCheckupResultsOfVisits(days);
            for (int i = 0; i < n; ++i)
                results.insert(resultKeyOf(r.PATNUM.list().value(i), r.EXMKND.list().value(i),
                                           r.EXMSEQ.list().value(i), r.ORDDAT.list().value(i)),
                               rowFields(r, i, kResultNames));
        }
        {
            RIMEXRAYT x;
            const int n = x.FindingTextsOfVisits(days, QStringLiteral("G2101"));
            for (int i = 0; i < n; ++i) {
                // X-ray findings are keyed by patient, order date and round, in that order;
                // firstRound joins the same three columns to find them. The first row of a key
                // wins, so the statement's order decides which code is used.
                const QString key = QStringList{x.PATNUM.list().value(i), x.ORDDAT.list().value(i),
                                                x.EXMSEQ.list().value(i)}
                                        .join(u'\t');
                if (!xray.contains(key))
                    xray.insert(key, x.JUGCOD.list().value(i).trimmed());
            }
        }
        {
            RIMEXAMMT t;
            const int n = t.ListTextsOfVisits(days, {QStringLiteral("OY071"), QStringLiteral("OY081")});
            for (int i = 0; i < n; ++i) {
                // Just two codes are asked for, so a row that is not OY071 belongs to OY081. For
                // each of them the day's first text is kept.
                QHash<VisitDay, QString>& texts = t.EXMCOD.list().value(i) == u"OY071" ? oy071 : oy081;
                const VisitDay key = dayKeyOf(t, i);
                if (!texts.contains(key))
                    texts.insert(key, t.RESLT2.list().value(i));
            }
        }
        {
            RIMJUDGMT j;
            const int n = j.ListClaimJudgeTypesOfVisits(days);
            for (int i = 0; i < n; ++i)
                judgeTypes[dayKeyOf(j, i)] << j.JUGTYP.list().value(i).trimmed();
        }
        {
            RIMREQUMT f;
            const int n = f.ListJudgementFlagsOfVisits(days);
            for (int i = 0; i < n; ++i)
                flags.insert(dayKeyOf(f, i), rowFields(f, i, kFlagNames));
            RIMREQUMT o;
            const int m = o.ListOtherJudgementFlagsOfVisits(days);
            QHash<VisitDay, QHash<QString, QString>> others;
            for (int i = 0; i < m; ++i)
                others.insert(dayKeyOf(o, i), rowFields(o, i, kOtherFlagNames));
            // Each first-round day ends up with the full set of flag names, empty where a read
            // returned no row, so firstRoundRecord finds every key. The two name lists do not
            // overlap, and merging them overwrites nothing.
            for (const VisitDay& key : days) {
                QHash<QString, QString> all = flags.value(key, emptyFields(kFlagNames));
                all.insert(others.value(key, emptyFields(kOtherFlagNames)));
                flags.insert(key, all);
            }
        }
        {
            RIMJUDGMT j;
            const int n = j.ListDiseaseCodesCD2OfVisits(days);
            for (int i = 0; i < n; ++i)
                relationCodes[dayKeyOf(j, i)] << j.RELCOD.list().value(i).trimmed();
        }
        {
            // A class's three smallest codes; the empty code counts as one of them.
            RIMJUDGMT j;
            const int n = j.TopDiseaseCodesOfVisits(days);
            QHash<std::pair<VisitDay, QString>, int> taken;  // by the day and class
            for (int i = 0; i < n; ++i) {
                const QString cls = j.JUGTYP.list().value(i).trimmed();
                const VisitDay key = dayKeyOf(j, i);
                // The counter rises for blank codes as well. If a class lists "", "J10", "K20" and
                // "L30", the blank takes the first place, "J10" and "K20" are kept and "L30" is
                // dropped. This needs the statement to list the smallest codes first.
                if (taken[{key, cls}]++ >= 3)
                    continue;
                const QString code = j.DISCOD.list().value(i).trimmed();
                // Anything that is not class "D2" goes to the D1 list, so the split relies on the
                // statement returning these two classes only.
                if (!code.isEmpty())
                    (cls == u"D2" ? d2Codes : d1Codes)[key] << code;
            }
        }
        {
            RIMJUDGMT j;
            const int n = j.ListHazardDigitsOfVisits(days, QStringLiteral("2"));
            for (int i = 0; i < n; ++i) {
                const VisitDay key = dayKeyOf(j, i);
                // One digit per day: the first row listed is kept and later ones are ignored.
                if (!hazard.contains(key))
                    hazard.insert(key, j.NOXCOD.list().value(i).trimmed());
            }
        }
        {
            RIMJUDGMT j;
            const int n = j.ListForClaimReportOfVisits(days, pkgtyp);
            for (int i = 0; i < n; ++i)
                judgementNames[dayKeyOf(j, i)] << j.JUGNME.list().value(i);
        }
    }
};

// Collects the input of a first-round record from the chunk's tables. The only read it can still
// cause is that of a judging doctor not yet cached. GeneralReads::read must have run for the chunk
// holding this examinee, otherwise the results come out empty without an error.
QString firstRound(const ExamineeRow& e, const QString& sex, int age, const BuildChoice& choice,
                   RunLookups& lookups, const GeneralReads& reads, const QHash<QString, QString>& answers,
                   bool questionnaire)
{
    const VisitDay key = dayOf(e);
    FirstRoundInput in;
    in.head = headOf(e, choice);
    in.sex = sex;
    in.age = age;
    in.orddat = e.orddat;
    in.jugdat = e.jugdat.trimmed();
    in.exmtyp = e.key.EXMTYP;
    in.instp1 = e.instp1;
    in.results =
        reads.results.value(resultKeyOf(e.key.PATNUM, e.key.EXMKND, e.key.EXMSEQ, e.orddat), emptyFields(kResultNames));
    in.xrayCode = lookups.xrayCode;
    in.boneCode = lookups.boneCode;
    // A finding is looked up only when there is an X-ray result. xrayFinding tells a finding row
    // with a blank code from no row at all, which the text alone could not show.
    if (!in.results.value("XRAVAL").isEmpty()) {
        const QString xkey = QStringList{e.key.PATNUM, e.orddat, e.key.EXMSEQ}.join(u'\t');
        in.xrayFinding = reads.xray.contains(xkey);
        in.xrayFindingText = reads.xray.value(xkey);
    }
    in.questionnaire = questionnaire;
    in.answers = answers;
    // The free texts of OY071 and OY081 are passed on only when the matching result, MEDVL3 or
    // MEDVL4, has a value; a text without a result is left out.
    if (!in.results.value("MEDVL3").isEmpty())
        in.oy071Text = reads.oy071.value(key);
    if (!in.results.value("MEDVL4").isEmpty())
        in.oy081Text = reads.oy081.value(key);
    in.judgeTypes = reads.judgeTypes.value(key);
    in.flags = reads.flags.value(key);
    in.relationCodes = reads.relationCodes.value(key);
    in.d2Codes = reads.d2Codes.value(key);
    in.d1Codes = reads.d1Codes.value(key);
    in.hazardDigit = reads.hazard.value(key);
    in.judgementNames = reads.judgementNames.value(key);
    const RunLookups::Doctor& d = lookups.doctor(e.jugdot.trimmed());
    in.liceno = d.liceno;
    in.usernm = d.usernm;
    in.doctorResno = d.resno;
    return firstRoundRecord(in);
}

// Collects the input of a record for any round other than "1". Blood pressure, sugar and names
// come from the chunk's tables, but the extra data of a transition package is read here, examinee
// by examinee, so a chunk with many such packages costs many more statements.
QString laterRound(const ExamineeRow& e, const BuildChoice& choice, RunLookups& lookups, const GeneralReads& reads)
{
    const VisitDay day = dayOf(e);
    SecondRoundInput in;
    in.head = headOf(e, choice);
    in.orddat = e.orddat;
    in.jugdat = e.jugdat.trimmed();
    in.exmtyp = e.key.EXMTYP;
    {
        const QHash<QString, QString> r =
            reads.laterResults.value(resultKeyOf(e.key.PATNUM, e.key.EXMKND, e.key.EXMSEQ, e.orddat));
        in.pulvl1 = r.value("PULVL1");
        in.pulvl2 = r.value("PULVL2");
        in.bolvl2 = r.value("BOLVL2");
    }
    in.transition = isTransitionPackage(e.pkgcod);
    if (in.transition) {
        // An entry is stored for each of the six types, with present left false when there is no
        // row. The scores further down differ: a type without a row has no entry at all.
        for (const char* t : {"1", "2", "3", "4", "5", "6"}) {
            RIMPOLO7T a;
            TransitionAnswer ans;
            if (a.SelectByKey(day, QLatin1String(t)) > 0) {
                ans.present = true;
                ans.ans110 = a.ANS110.text().trimmed();
                ans.ans120 = a.ANS120.text().trimmed();
                ans.ans121 = a.ANS121.text().trimmed();
                ans.ans122 = a.ANS122.text().trimmed();
                ans.ans125 = a.ANS125.text().trimmed();
                ans.ans130 = a.ANS130.text().trimmed();
                ans.ans150 = a.ANS150.text().trimmed();
                // Free text is read for types 2 to 5 only. contains does a substring search, which
                // is exact enough here because t is a single character.
                if (QByteArray("2345").contains(t))
                    ans.freeText = ReadTextIMPOLO7T(day, QLatin1String(t), QStringLiteral("TXT2")).trimmed();
            }
            in.ans.insert(QLatin1String(t), ans);
        }
        for (const char* t : {"1", "2", "3", "9", "6", "7", "8"}) {
            RIMPOLL7T s;
            if (s.SelectByKey(day, QLatin1String(t)) > 0)
                in.scores.insert(QLatin1String(t), s.QVALUE.text().trimmed());
        }
        in.judgementText = ReadTextIMJUDG7T(day, QStringLiteral("TXT1"));
        RIMJUDG7T j;
        if (j.SelectByKey(day) > 0) {
            in.transitionJudgement = true;
            in.transitionName = j.JUGNME.text().trimmed();
        }
    }
    // These names are filled for any later round, with or without a transition package; the
    // transition judgement travels in its own fields.
    in.judgementNames = reads.specialNames.value(dayOf(e));
    const RunLookups::Doctor& d = lookups.doctor(e.jugdot.trimmed());
    in.liceno = d.liceno;
    in.usernm = d.usernm;
    in.doctorResno = d.resno;
    return secondRoundRecord(in);
}

// Stops the run naming the examinee.
struct Stop {
    // Thrown before the commit and caught in runBuild, which appends the sentence that nothing was
    // stored; the message should therefore not say so itself.
    QString message;
};

QString examineeName(const ExamineeRow& e)
{
    return QStringLiteral("수진자 %1 %2").arg(e.key.PATNUM, e.patnme.trimmed());
}

const QString kNothingStored = QStringLiteral("\n\n저장된 자료는 없습니다.");

// Opens a unit and makes it the current one. The amounts are placeholders: headerPass replaces
// REQAMT and the count once the lines are written. The number is read back from the record after
// the insert because it is assigned there. `opened` collects the new numbers for the run's result.
void openUnit(const QString& group, const ClaimRow& claim, const BuildChoice& choice, QString& current,
              std::map<QString, int>& lines, QStringList& opened)
{
    RIMREQUET u;
    IMREQUETRow row;
    row.REQKND = group;
    row.REQNUM = claim.reqnum;
    row.REQAMT = QStringLiteral("0");
    row.REDAMT = QStringLiteral("0");
    row.RECAMT = QStringLiteral("0");
    row.CUSTCD = choice.corporationCode;
    row.REQTYP = QStringLiteral("N");
    u.InsertWithNextUnitNumber(row, choice.claimDate);
    current = u.URQNUM.text();
    lines[current] = 0;
    opened << current;
}

struct LineRecords {
    // These become RESLT1 and RESLT2 of the line. The later pieces go to RESLT3 and RESLT4, and
    // queueLine copies them for a cancer claim only.
    QString result, answers;
    QString result3, result4;  // the cancer result's later pieces
};

// The lines of a run waiting for their write, at most a chunk's, each key once.
struct PendingLines {
    std::vector<IMREQUDTRow> rows;
    QSet<QString> keys;
    bool cancer = false;
    int chunk = 1;  // lines written together: the run's chunk

    // Writes the waiting lines in one call and forgets their keys. The caller has to flush once
    // more after its loop, as a partly filled chunk stays here until then.
    void flush()
    {
        RIMREQUDT().WriteLines(rows, cancer);
        rows.clear();
        keys.clear();
    }
};

// Turns one examinee's records into a line and writes the queue when it is full. The amount is
// checked on entry because a write covers several examinees: an error raised there would be blamed
// on whoever filled the chunk.
void queueLine(const QString& group, const ClaimRow& claim, const QString& unit, const ExamineeRow& e,
               const LineRecords& rec, PendingLines& pending)
{
    db::Value::numeric(e.amountText, QStringLiteral("REQAMT"));  // refused here, naming the examinee
    IMREQUDTRow row = keyed(e.key, IMREQUDTRow{});
    row.REQKND = group;
    row.REQNUM = claim.reqnum;
    row.URQNUM = unit;
    row.REQAMT = e.amountText;
    row.RESLT1 = rec.result;
    row.RESLT2 = rec.answers;
    if (pending.cancer) {
        row.RESLT3 = rec.result3;
        row.RESLT4 = rec.result4;
    }
    // A line is identified here by unit, patient and round. Two waiting rows with the same
    // identity must not go into a single write, so the earlier one is written first.
    const QString key = QStringList{unit, e.key.PATNUM, e.key.EXMSEQ}.join(u'\t');
    if (pending.keys.contains(key))  // the same line twice: written in turn, the later last
        pending.flush();
    pending.keys.insert(key);
    pending.rows.push_back(std::move(row));
    if (int(pending.rows.size()) >= pending.chunk)
        pending.flush();
}

// The header records of a unit (the cancer unit's two) from its totals over all its lines.
struct UnitRecords {
    // For the cancer claim these are record "1" and record "5"; the other claims leave the second
    // empty.
    QString remark, remak2;
};
using UnitHeader = std::function<UnitRecords(const QString& unit, const QString& count, const QString& amount)>;

// One header per unit over all its lines; the unit's amount is its lines' sum,
// its count the distinct examinees of those lines. The claim's head then carries
// its units' sums (setHeadToUnits): a visit the run left out (its judgement
// withdrawn since the claim, say) is no longer counted there.
void headerPass(const QString& group, const ClaimRow& claim, const BuildChoice& choice, const UnitHeader& build)
{
    RIMREQUDT totals;
    // The totals come from the stored lines and not from counters of the run, so lines left from
    // an earlier build are included. Queued lines must have been flushed before this point.
    const int n = totals.SumUnitTotals(group, claim.reqnum);
    const QStringList units = totals.URQNUM.list(), amounts = totals.REQAMT.list(), counts = totals.REQCNT.list();
    for (int i = 0; i < n; ++i) {
        const QString unit = units.value(i).trimmed();
        const QString amount = amounts.value(i).trimmed(), count = counts.value(i).trimmed();
        const UnitRecords header = build(unit, count, amount);
        RIMREQUET u;
        // A unit opened in this run or an earlier one has its row already and is updated. Lines
        // whose unit has no row get one here, with the same starting values that openUnit uses.
        if (u.SelectByKey(group, claim.reqnum, unit) > 0) {
            u.UpdateAmounts(group, claim.reqnum, unit, amount, count);
        } else {
            IMREQUETRow row;
            row.REQKND = group;
            row.REQNUM = claim.reqnum;
            row.URQNUM = unit;
            row.REQAMT = amount;
            row.REQCNT = count;
            row.REDAMT = QStringLiteral("0");
            row.RECAMT = QStringLiteral("0");
            row.CUSTCD = choice.corporationCode;
            row.REQTYP = QStringLiteral("N");
            u.Insert(row);
        }
        // The header texts are written after the row is known to exist, in either branch above.
        if (group == familyOf(Kind::Cancer).group)
            u.UpdateCancerHeaderRecords(group, claim.reqnum, unit, header.remark, header.remak2);
        else
            u.UpdateHeaderRecord(group, claim.reqnum, unit, header.remark);
    }
    RIMREQUMT head;
    // The head is held before its sums are set, and its own CSTAMT is handed back as a whole
    // number, since the units carry no such amount.
    if (head.HoldByKey(group, claim.reqnum) > 0)
        setHeadToUnits(group, claim.reqnum, QString::number(fmt::Whole(head.CSTAMT.text())));
}

using RecordsOf = std::function<LineRecords(const ExamineeRow&)>;
// Reads what the records of a chunk of examinees need, before their records are built.
using ChunkReads = std::function<void(const std::vector<const ExamineeRow*>&)>;

// The shared course of the three builds. `records` is called once per examinee that has a patient
// number, `header` once per unit after the lines are stored, and readChunk, when given, before the
// first examinee of each chunk. The callbacks run inside the transaction and may throw; the
// exceptions named below are turned into the run's message.
BuildRun runBuild(const Family& family, const ClaimRow& claim, const BuildChoice& choice, const RecordsOf& records,
                  const UnitHeader& header, const BuildProgress& progress, const BuildLog& log = {},
                  const ChunkReads& readChunk = {})
{
    BuildRun run;
    // Read under the claim's hold; kept here for the refusals, which name the examinee.
    std::vector<ExamineeRow> rows;
    std::map<QString, int> lines;  // the lines each unit of the claim has now
    // The examinee being worked on, for error messages. It points into `rows`, which is declared
    // outside the try block so that the pointer is still valid in the handlers.
    const ExamineeRow* at = nullptr;
    try {
        db::TransactionScope tx;
        // The claim held first: a second run waits for this one and then finds
        // the units it made.
        if (const auto changed = StaleClaim(family, claim.reqnum, choice.seen, QStringLiteral("저장된 자료는 없습니다."), false)) {
            run.stale = true;
            run.message = *changed;
            return run;
        }
        // Loaded after the hold, so the examinees and the units they already have are those of the
        // claim as it stands now, not as the screen listed it.
        rows = loadClaimExaminees(family, claim);
        {
            // Two visits of one round would share one line and leave the head
            // counting both; a claim made so is refused whole.
            std::vector<RoundVisit> rounds;
            for (const ExamineeRow& e : rows)
                if (!e.key.PATNUM.trimmed().isEmpty())
                    rounds.push_back({claimKeyOf(e.key), e.patnme});
            if (const auto twice = SameRoundTwiceRefusal(
                    rounds, QStringLiteral("청구를 취소한 후 조회일자를 나누어 검진마다 따로 청구하세요.")))
                throw Stop{twice->words};
        }
        {
            RIMREQUDT t;
            const int n = t.SumUnitTotals(family.group, claim.reqnum);
            const QStringList u = t.URQNUM.list(), c = t.LINCNT.list();
            // Units of an earlier build start with the lines they already hold, so new lines that
            // join one respect the limit.
            for (int i = 0; i < n; ++i)
                lines[u.value(i).trimmed()] = c.value(i).trimmed().toInt();
        }
        // The chunks' reads and the units' sums run again and again with other keys.
        db::planOnceInTransaction();
        QString current;
        PendingLines pending;
        pending.cancer = family.kind == Kind::Cancer;
        // At least 1: a chunk of 0 would divide by zero in the test below and would also make the
        // queue's limit meaningless.
        const int perChunk = std::max(1, choice.chunk);
        pending.chunk = perChunk;
        const int total = int(rows.size());
        for (int i = 0; i < total; ++i) {
            // Chunks are counted by row index. With 120 rows and chunks of 50 the reads happen at
            // rows 0, 50 and 100. The test stands before the skip of blank rows: after it, a blank
            // row at index 50 would suppress the read for the next fifty.
            if (readChunk && i % perChunk == 0) {
                std::vector<const ExamineeRow*> chunk;
                for (int k = i; k < std::min(total, i + perChunk); ++k)
                    if (!rows[size_t(k)].key.PATNUM.trimmed().isEmpty())
                        chunk.push_back(&rows[size_t(k)]);
                // The read covers many examinees, so a failure in it must not be reported under
                // the name of the last one processed.
                at = nullptr;
                readChunk(chunk);
            }
            const ExamineeRow& e = rows[size_t(i)];
            if (e.key.PATNUM.trimmed().isEmpty())
                continue;
            at = &e;
            // A missing amount stops the whole run. An empty text is not taken as 0, which would
            // put an unpriced line into the unit's sum.
            if (e.amountText.isEmpty())
                throw Stop{examineeName(e) + QStringLiteral(": 청구금액이 없습니다.")};
            const LineRecords rec = records(e);
            const QString kept = e.unit.trimmed();
            // An examinee who already has a unit stays in it whatever its size and makes it the
            // current one, so new examinees after that join it while there is room. With 250 new
            // examinees and no earlier units, the units get 100, 100 and 50 lines.
            if (!kept.isEmpty())
                current = kept;
            else if (current.isEmpty() || lines[current] >= kUnitLines)
                openUnit(family.group, claim, choice, current, lines, run.newUnits);
            // A kept line is taken as already counted in the LINCNT read above; counting it again
            // would close the unit too early.
            if (kept.isEmpty())
                ++lines[current];
            queueLine(family.group, claim, current, e, rec, pending);
            ++run.lines;
            if (progress)
                progress(total, i + 1,
                         QStringLiteral("%1 ==> %2 %3 %4 청구 자료가 처리 되었습니다.")
                             .arg(total)
                             .arg(i + 1)
                             .arg(e.key.PATNUM, e.patnme.trimmed()));
        }
        // From here on errors concern units, not examinees, so no name is attached to them.
        at = nullptr;
        // The last, partly filled chunk has to be written before headerPass, which sums stored
        // lines.
        pending.flush();
        if (log)
            log(QStringLiteral("공단청구번호별 검진비"), false);
        headerPass(family.group, claim, choice, header);
        tx.commit();
        // Set only after the commit has returned. If the commit throws, ok stays unset and the
        // block after the handlers clears the counts.
        run.ok = true;
    } catch (const Stop& s) {
        run.message = s.message + kNothingStored;
    } catch (const cp949::FieldError& f) {
        run.message = (at ? examineeName(*at) + QStringLiteral(": ") : QString()) + f.message() + kNothingStored;
    } catch (const claims::NumbersExhausted& n) {
        run.message = QString(n.message()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) + kNothingStored;
    } catch (const db::ConversionError&) {
        run.message = (at ? examineeName(*at) + QStringLiteral(": ") : QString()) +
                      QStringLiteral("숫자가 아닌 값이 있습니다.") + kNothingStored;
    } catch (const ::ConversionError&) {
        run.message = (at ? examineeName(*at) + QStringLiteral(": ") : QString()) +
                      QStringLiteral("숫자가 아닌 값이 있습니다.") + kNothingStored;
    } catch (const db::DbError&) {
        // The run's message, told by the screen with the run's other outcomes.
        run.message = QStringLiteral("청구자료를 저장하지 못했습니다.") + kNothingStored;
    }
    // The loop has already counted lines and listed new units by the time something fails. Both
    // are reset so that the result agrees with its message that nothing was stored.
    if (!run.ok) {
        run.lines = 0;
        run.newUnits.clear();
    }
    return run;
}

// A run without the institution's code stores nothing.
BuildRun withoutInstitution()
{
    BuildRun run;
    run.message = claims::kNoInstitutionCodeMessage + kNothingStored;
    return run;
}

}  // namespace

// Prepares the general claim's callbacks and starts the run. The lambdas hold references to the
// locals of this function, which is sound because runBuild calls them before it returns. The
// institution code and the two package codes are read before the transaction starts.
BuildRun buildGeneralClaim(const ClaimRow& claim, const BuildChoice& choice, const BuildProgress& progress)
{
    RunLookups lookups;
    lookups.institution = claims::careInstitutionCode();
    if (lookups.institution.isEmpty())
        return withoutInstitution();
    lookups.xrayCode = codeType(QStringLiteral("IXR"), QStringLiteral("XRA"));
    lookups.boneCode = codeType(QStringLiteral("IXR"), QStringLiteral("BON"));
    GeneralReads reads;
    const ChunkReads readChunk = [&](const std::vector<const ExamineeRow*>& chunk) { reads.read(chunk, claim.exmknd); };
    const RecordsOf records = [&](const ExamineeRow& e) {
        QString sex, ageText;
        // A resident number or date that cannot be converted is swallowed here on purpose of the
        // check below: ageText stays empty, toInt fails, and the FieldError thrown then tells the
        // user which item is wrong.
        try {
            const QDate examined = ExaminationDay(e.orddat);
            sex = SexAgeFromResidentNoOn(e.resno, 0, examined);
            ageText = SexAgeFromResidentNoOn(e.resno, 1, examined);
        } catch (const ::ConversionError&) {
        }
        bool ageOk = false;
        const int age = ageText.toInt(&ageOk);
        if (!ageOk)
            throw cp949::FieldError(QStringLiteral("주민등록번호"), e.resno, QStringLiteral("나이를 알 수 없습니다."));
        const VisitDay key = dayOf(e);
        // Presence of a row decides, not its contents: a questionnaire row with blank answers
        // still produces a questionnaire record.
        const bool questionnaire = reads.answers.contains(key);
        const QHash<QString, QString> answers = reads.answers.value(key);
        LineRecords rec;
        rec.result = e.key.EXMSEQ.trimmed() == u"1"
                         ? firstRound(e, sex, age, choice, lookups, reads, answers, questionnaire)
                         : laterRound(e, choice, lookups, reads);
        // Both rounds get this record when answers exist. Without them the answers text stays
        // empty while the line is still written.
        if (questionnaire) {
            QuestionnaireInput q;
            q.head = headOf(e, choice);
            q.age = age;
            q.telno1 = phoneOf(e.telno1.trimmed());
            q.telno2 = phoneOf(e.telno2.trimmed());
            q.email = e.email.trimmed();
            q.answers = answers;
            rec.answers = questionnaireRecord(q);
        }
        return rec;
    };
    const QString group = familyOf(Kind::General).group;
    const UnitHeader header = [&](const QString& unit, const QString& count, const QString& amount) {
        RIMREQUMT sums;
        // Summed per unit over the stored lines, which is why the headers are made after the
        // lines. Only fields whose names start with CNT or AMT are passed on; the record's other
        // columns are left out.
        sums.SumGeneralClaimUnit(group, claim.reqnum, unit);
        UnitHeaderInput h;
        h.businessYear = choice.businessYear;
        h.institution = lookups.institution;
        h.urqnum = unit;
        h.claimDate = choice.claimDate;
        h.closingDate = choice.closingDate;
        h.count = count;
        h.amount = amount;
        for (db::Field* f : sums.fields())
            if (f->name().startsWith(QLatin1String("CNT")) || f->name().startsWith(QLatin1String("AMT")))
                h.sums.insert(f->name(), f->text().trimmed());
        return UnitRecords{unitHeaderRecord(h), {}};
    };
    return runBuild(familyOf(Kind::General), claim, choice, records, header, progress, {}, readChunk);
}

// The oral claim reads each examinee's examination separately and passes no chunk reader, so
// choice.chunk affects only how many lines are written together.
BuildRun buildOralClaim(const ClaimRow& claim, const BuildChoice& choice, const BuildProgress& progress)
{
    RunLookups lookups;
    lookups.institution = claims::careInstitutionCode();
    if (lookups.institution.isEmpty())
        return withoutInstitution();
    const RecordsOf records = [&](const ExamineeRow& e) {
        OralInput in;
        in.head = headOf(e, choice);
        in.orddat = e.orddat;
        in.exmtyp = e.key.EXMTYP;
        in.agrtyp = e.agrtyp.trimmed();
        in.telno1 = phoneOf(e.telno1.trimmed());
        in.telno2 = phoneOf(e.telno2.trimmed());
        in.email = e.email.trimmed();
        RIMPOLTOT exam;
        // Without an examination row the answers and the dentist stay blank and `examination`
        // stays unset; both records are still built.
        if (exam.SelectByKey(dayOf(e)) > 0) {
            in.examination = true;
            for (db::Field* f : exam.fields())
                if (f->name().startsWith(QLatin1String("QUE")))
                    in.answers.insert(f->name(), f->text().trimmed());
            const RunLookups::Doctor& d = lookups.doctor(exam.DOCTOR.text().trimmed());
            in.liceno = d.liceno;
            in.usernm = d.usernm;
            in.dentistResno = d.resno;
        }
        return LineRecords{.result = oralResultRecord(in), .answers = oralQuestionnaireRecord(in)};
    };
    const QString group = familyOf(Kind::Oral).group;
    const UnitHeader header = [&](const QString& unit, const QString& count, const QString& amount) {
        RIMREQUMT sums;
        sums.SumOralClaimUnit(group, claim.reqnum, unit);
        return UnitRecords{oralHeaderRecord({.businessYear = choice.businessYear,
                                             .institution = lookups.institution,
                                             .urqnum = unit,
                                             .claimDate = choice.claimDate,
                                             .count = count,
                                             .amount = amount,
                                             .cnt101 = sums.CNT101.text(),
                                             .amt101 = sums.AMT101.text(),
                                             .cnt102 = sums.CNT102.text(),
                                             .amt102 = sums.AMT102.text()}),
                           {}};
    };
    // choice is const, so the change needs a copy. The header callback above still refers to the
    // original, which makes no difference because it does not read the corporation code.
    BuildChoice oral = choice;
    oral.corporationCode.clear();  // oral units carry no corporation code
    return runBuild(familyOf(Kind::Oral), claim, oral, records, header, progress);
}

namespace {

// ---- the cancer claim's reads ---------------------------------------------------

// A lesion-flag row of a day's finding: its examination date, code, flags and typed site.
struct FlagRow {
    // Rows of this kind are matched to a finding by code first and by examination date second; see
    // findingFlags.
    QString candat, jugcod, flags, lesnme;
};

// The cancer claim's reads of a chunk of examinees, each statement once for all of
// them, by the examinee's day.
struct CancerReads {
    using Sections = QHash<VisitDay, CancerSection>;
    using Findings = QHash<VisitDay, std::vector<CancerFinding>>;
    using Flags = QHash<VisitDay, std::vector<FlagRow>>;
    // Keyed by the visit without its order date, unlike the tables below, so readCancerExaminee
    // has to look it up with key.visit().
    QHash<VisitKey, QString> orderTypes;
    Sections stomach, colorectal, liver, breast, cervix;
    // The digit is the order type of the findings. Liver findings are read for type "1" alone; the
    // breast's are read without a type and kept in one list, with its flags split by type.
    Findings stomach1, stomach2, colorectal1, colorectal2, liver1, breastAll;
    Flags stomachFlags1, stomachFlags2, colorectalFlags1, colorectalFlags2, liverFlags, breastFlags1, breastFlags2;
    QHash<VisitDay, QHash<QString, QString>> answers;

    void read(const std::vector<const ExamineeRow*>& chunk, RunLookups& lookups)
    {
        *this = {};
        std::vector<VisitDay> days;
        for (const ExamineeRow* e : chunk)
            days.push_back(dayOf(*e));
        {
            RIMRESVPT p;
            const int n = p.ListByOrderTypeOfVisits(days);
            for (int i = 0; i < n; ++i) {
                // The types are appended to one string in the order listed, so package lines of
                // types "1" and "3" give "13". A type is searched for in that string later, and
                // repeats are not removed.
                orderTypes[visitKeyOf(p, i)] += p.ORDTYP.list().value(i).trimmed();
            }
        }
        sections<RIMCANGMT>(days, IMCANGMT, stomach, lookups);
        sections<RIMCANCCT>(days, IMCANCCT, colorectal, lookups);
        sections<RIMCANHMT>(days, IMCANHMT, liver, lookups);
        sections<RIMCANMAT>(days, IMCANMAT, breast, lookups);
        sections<RIMCANUMT>(days, IMCANUMT, cervix, lookups);
        {
            RIMCANGNT l1, l2;
            // The list call is an argument and so completes before findings starts to read l1. The
            // stomach uses its own statement, which is why it does not go through findingsOf.
            stomach1 = findings(l1, l1.ListClaimedFindingsOfVisits(days, QStringLiteral("1")));
            stomach2 = findings(l2, l2.ListClaimedFindingsOfVisits(days, QStringLiteral("2")));
        }
        colorectal1 = findingsOf<RIMCANCNT>(days, QStringLiteral("1"));
        colorectal2 = findingsOf<RIMCANCNT>(days, QStringLiteral("2"));
        liver1 = findingsOf<RIMCANHNT>(days, QStringLiteral("1"));
        breastAll = findingsOf<RIMCANMNT>(days, {});
        stomachFlags1 = flagsOf<RIMCANGOT>(days, QStringLiteral("1"));
        stomachFlags2 = flagsOf<RIMCANGOT>(days, QStringLiteral("2"));
        colorectalFlags1 = flagsOf<RIMCANCOT>(days, QStringLiteral("1"));
        colorectalFlags2 = flagsOf<RIMCANCOT>(days, QStringLiteral("2"));
        liverFlags = flagsOf<RIMCANHOT>(days, QStringLiteral("1"));
        breastFlags1 = flagsOf<RIMCANMOT>(days, QStringLiteral("1"));
        breastFlags2 = flagsOf<RIMCANMOT>(days, QStringLiteral("2"));
        {
            RIMPOL04T q;
            const int n = q.ListOfVisits(days);
            for (int i = 0; i < n; ++i) {
                QHash<QString, QString>& a = answers[dayKeyOf(q, i)];
                for (db::Field* f : q.fields())
                    if (f->name().startsWith(QLatin1String("QUE")))
                        a.insert(f->name(), f->list().value(i).trimmed());
            }
        }
    }

    // The claimed section rows with their texts and judging doctors.
    template <class Main>
    static void sections(const std::vector<VisitDay>& days, const db::Table& table, Sections& out,
                         RunLookups& lookups)
    {
        Main r;
        const int n = r.ListClaimedOfVisits(days);
        // Without a claimed row there is nothing to attach texts or doctors to, so the read of the
        // texts is saved.
        if (n <= 0)
            return;
        const std::vector<QString> texts = cancer::readTextsOfVisits(table, days);
        // readTextsOfVisits answers by position in `days`, while the rows arrive in the
        // statement's order. This table leads from a row's day back to its position.
        QHash<VisitDay, size_t> at;
        for (size_t i = 0; i < days.size(); ++i)
            at.insert(days[i], i);
        for (int i = 0; i < n; ++i) {
            const VisitDay key = dayKeyOf(r, i);
            // A day has one row per section: the first listed is kept, and its text and doctor go
            // with it.
            if (out.contains(key))
                continue;
            CancerSection s;
            s.present = true;
            for (db::Field* f : r.fields())
                s.row.insert(f->name(), f->list().value(i).trimmed());
            // The text is attached only to a row that has a judgement type; otherwise it stays
            // empty even if one was stored.
            if (!s.row.value(QStringLiteral("JUGTYP")).isEmpty())
                s.text = texts[at.value(key)];
            const QString dot = s.row.value(QStringLiteral("JUGDOT"));
            if (!dot.isEmpty()) {
                const RunLookups::Doctor& d = lookups.doctor(dot);
                s.doctor = {d.liceno, d.usernm, d.resno};
            }
            out.insert(key, s);
        }
    }

    // A day's first three findings of a list read.
    template <class List>
    static Findings findings(List& l, int n)
    {
        // Rows beyond the third of a day are dropped, so the statement's order decides which
        // findings reach the record. The limit counts per day and per list: the two order types of
        // the stomach may bring three findings each.
        Findings out;
        for (int i = 0; i < n; ++i) {
            std::vector<CancerFinding>& day = out[dayKeyOf(l, i)];
            if (day.size() >= 3)
                continue;
            CancerFinding f;
            f.jugcod = l.JUGCOD.list().value(i).trimmed();
            f.jugnme = l.JUGNME.list().value(i).trimmed();
            f.candat = l.CANDAT.list().value(i).trimmed();
            day.push_back(f);
        }
        return out;
    }

    template <class List>
    static Findings findingsOf(const std::vector<VisitDay>& days, const QString& ordtyp)
    {
        List l;
        return findings(l, l.ListFindingsOfVisits(days, ordtyp));
    }

    template <class Query>
    static Flags flagsOf(const std::vector<VisitDay>& days, const QString& ordtyp)
    {
        // No limit applies here, as a finding may have flag rows of several examination dates and
        // findingFlags has to see them all.
        Query q;
        const int n = q.SelectLesionFlagsOfVisits(days, ordtyp);
        Flags out;
        for (int i = 0; i < n; ++i)
            out[dayKeyOf(q, i)].push_back({.candat = q.CANDAT.list().value(i).trimmed(),
                                           .jugcod = q.JUGCOD.list().value(i).trimmed(),
                                           .flags = q.LESCOD.list().value(i).trimmed(),
                                           .lesnme = q.LESNME.list().value(i).trimmed()});
        return out;
    }
};

// The lesion flags (and the typed site's name) of one finding of its examination
// date; empty without a lesion row (of another date the first of the finding's).
std::pair<QString, QString> findingFlags(const std::vector<FlagRow>& rows, const CancerFinding& f)
{
    const FlagRow* first = nullptr;
    for (const FlagRow& r : rows) {
        if (r.jugcod != f.jugcod)
            continue;
        // An exact date ends the search at once. For a finding dated 20240105, rows of the same
        // code dated 20240103 and 20240105 yield the second; with only the 20240103 row, that one
        // is used.
        if (r.candat == f.candat)
            return {r.flags, r.lesnme};
        if (!first)
            first = &r;
    }
    return first ? std::pair{first->flags, first->lesnme} : std::pair<QString, QString>{};
}

// Takes the findings by value and returns them with flags filled in. The typed site's name is left
// out here; the breast, which needs it, calls findingFlags directly.
std::vector<CancerFinding> withFlags(std::vector<CancerFinding> findings, const std::vector<FlagRow>& rows)
{
    for (CancerFinding& f : findings)
        f.flags = findingFlags(rows, f).first;
    return findings;
}

// The insurer price of an item of the year in whole won (the one reader); "0" without it.
QString addOnPrice(const QString& year, const QString& code)
{
    RQVSITEMT item;
    // A missing item is priced "0" instead of stopping the run.
    if (item.SelectByKey(year, code) <= 0)
        return QStringLiteral("0");
    return QString::number(fmt::Whole(item.INSAMT.text()));
}

// Gathers one examinee's input from the chunk's tables without a statement of its own.
// CancerReads::read must have run for that chunk first. Health centre and medical aid come from
// the claim, so they are the same for all its examinees.
CancerExamineeInput readCancerExaminee(const ExamineeRow& e, const ClaimRow& claim, const BuildChoice& choice,
                                       RunLookups& lookups, const CancerReads& reads)
{
    CancerExamineeInput in;
    in.head = headOf(e, choice);
    in.exmtyp = e.key.EXMTYP.trimmed();
    in.orddat = e.orddat.trimmed();
    in.jugdat = e.jugdat.trimmed();
    in.agrtyp = e.agrtyp.trimmed();
    in.telno1 = e.telno1.trimmed();
    in.telno2 = e.telno2.trimmed();
    in.email = e.email.trimmed();
    // Five entries are added whatever the row holds, with empty ones for missing classes, so that
    // a position in the list stands for a fixed section.
    for (int i = 0; i < 5; ++i)
        in.cantp << e.cantp.value(i).trimmed();
    in.healthCentre = claim.healcd.trimmed();
    in.medicalAid = claim.healtp.trimmed() == u"Y";
    in.withY1012 = choice.withY1012;
    const VisitDay key = dayOf(e);
    in.orderTypes = reads.orderTypes.value(key.visit());
    in.stomach = reads.stomach.value(key);
    in.stomach.findings = withFlags(reads.stomach1.value(key), reads.stomachFlags1.value(key));
    in.stomach.findings2 = withFlags(reads.stomach2.value(key), reads.stomachFlags2.value(key));
    in.colorectal = reads.colorectal.value(key);
    in.colorectal.findings = withFlags(reads.colorectal1.value(key), reads.colorectalFlags1.value(key));
    in.colorectal.findings2 = withFlags(reads.colorectal2.value(key), reads.colorectalFlags2.value(key));
    in.liver = reads.liver.value(key);
    in.liver.findings = reads.liver1.value(key);
    // Every examination date's flags together.
    for (const FlagRow& r : reads.liverFlags.value(key)) {
        const QString& f = r.flags;
        // Flags are combined position by position, a "1" from any date winning. "10" followed by
        // "0110" is first widened to "1000" and then becomes "1110".
        in.liver.lesionFlags = cp949::padRight(in.liver.lesionFlags, f.size(), u'0');
        for (int k = 0; k < f.size(); ++k)
            if (f[k] == u'1')
                in.liver.lesionFlags[k] = u'1';
    }
    in.breast = reads.breast.value(key);
    in.breast.findings = reads.breastAll.value(key);
    for (CancerFinding& f : in.breast.findings) {
        // One finding takes flags of both order types, each from its own table, so the second call
        // must not write to the fields of the first.
        std::tie(f.flags, f.lesnme) = findingFlags(reads.breastFlags1.value(key), f);
        std::tie(f.flags2, f.lesnme2) = findingFlags(reads.breastFlags2.value(key), f);
    }
    in.cervix = reads.cervix.value(key);
    if (reads.answers.contains(key)) {
        in.questionnaire = true;
        in.answers = reads.answers.value(key);
    }
    // The callback refers to the run's lookups, so this input must not outlive them. Codes already
    // asked for by earlier examinees are answered from the cache.
    in.codes = [&lookups](const QString& group, const QString& value) { return lookups.code(group, value); };
    return in;
}

// The pairs of one section (CNTkxx / AMTkxx, k the section's digit) of a sum read.
void takeSection(QHash<QString, QString>& sums, const db::Record& r, QChar section)
{
    // Section '4' takes CNT411 and AMT482 but not CNT111. Without the digit test, columns the
    // section's statement did not fill could overwrite sums taken from another section. The length
    // is tested first, so the index 3 is in range.
    for (db::Field* f : r.fields()) {
        const QString name = f->name();
        if ((name.startsWith(QLatin1String("CNT")) || name.startsWith(QLatin1String("AMT"))) && name.size() == 6 &&
            name[3] == section)
            sums.insert(name, f->text().trimmed());
    }
}

QString zeroIfEmpty(const QString& v)
{
    // Blank sums are made an explicit "0" here, before they reach the header input.
    return v.trimmed().isEmpty() ? QStringLiteral("0") : v.trimmed();
}

}  // namespace

// Prepares the cancer claim's callbacks. The examinee side works from chunk reads like the general
// claim; the unit side runs its own series of sum statements for record "1" and record "5".
// choice.withY1012 selects between two sets of statements throughout, and the two sets must not be
// mixed within a unit.
BuildRun buildCancerClaim(const ClaimRow& claim, const BuildChoice& choice, const BuildProgress& progress,
                          const BuildLog& log)
{
    RunLookups lookups;
    lookups.institution = claims::careInstitutionCode();
    if (lookups.institution.isEmpty())
        return withoutInstitution();
    const auto step = [&](const char* text, bool fresh = false) {
        if (log)
            log(QString::fromUtf8(text), fresh);
    };
    CancerReads reads;
    // The lookups are passed along because section rows name their judging doctor, who is resolved
    // during the chunk read.
    const ChunkReads readChunk = [&](const std::vector<const ExamineeRow*>& chunk) { reads.read(chunk, lookups); };
    const RecordsOf records = [&](const ExamineeRow& e) {
        if (log)
            log({}, true);
        const CancerExamineeInput in = readCancerExaminee(e, claim, choice, lookups, reads);
        const CancerExamineeRecords r = cancerExamineeRecords(in);
        for (const char* s : {"위암OK", "대장암", "간암", "유방암", "자궁경부암"})
            step(s);
        if (in.questionnaire)
            step("건강검진 문진표");
        return LineRecords{.result = r.result1, .answers = r.answers, .result3 = r.result3, .result4 = r.result4};
    };
    const QString group = familyOf(Kind::Cancer).group;
    // Both prices are the same for all units of the run, so they are read once before the
    // transaction and handed to the stomach and colorectal sums.
    const QString stomachAddOn = addOnPrice(choice.businessYear, QStringLiteral("L757639"));
    const QString colonAddOn = addOnPrice(choice.businessYear, QStringLiteral("L757669"));
    // The count and amount that headerPass offers are left unnamed and unused: record "1" and
    // record "5" each take their totals from statements of their own.
    const UnitHeader header = [&](const QString& unit, const QString&, const QString&) {
        CancerHeaderInput h;
        h.businessYear = choice.businessYear;
        h.institution = lookups.institution;
        h.urqnum = unit;
        h.claimDate = choice.claimDate;
        h.closingDate = choice.closingDate;
        h.medicalAid = claim.healtp.trimmed() == u"Y";
        h.healthCentre = claim.healcd.trimmed();
        // The copy is made before any count, amount or sum is set, so record "5" shares the
        // identifying fields with record "1" and nothing else.
        CancerHeaderInput c = h;
        const QString& n = claim.reqnum;
        const bool ticked = choice.withY1012;

        // record "1"
        RIMREQDOT charges;  // "Y1012" once per examinee, without the check box
        // With the box ticked one statement gives both count and amount. Without it the count
        // comes from the "Y1012" read, and the amount is the section total plus those charges, cut
        // to tens.
        if (ticked) {
            RIMREQDOT t;
            t.SumExamineeClaimWithY1012(group, n, unit, {});
            h.count = zeroIfEmpty(t.CNT101.text());
            h.amount = zeroIfEmpty(t.AMT101.text());
        } else {
            charges.SumUnitHeader(group, n, unit);
            RIMREQDOT t;
            t.SumExamineeClaim(group, n, unit, {});
            h.count = zeroIfEmpty(charges.CNT101.text());
            h.amount = cancerUnitAmount(t.AMT101.text(), charges.AMT101.text());
        }
        step("101");
        {
            // Each section gets a fresh record, so no value of the section before can linger in
            // it. The order of the five blocks does not affect the result, because each takes only
            // its own digit.
            RIMREQUMT s;
            ticked ? s.SumStomachCancerClaimWithY1012(group, n, unit, stomachAddOn)
                   : s.SumStomachCancerClaim(group, n, unit, stomachAddOn);
            takeSection(h.sums, s, u'1');
            step("201");
        }
        {
            RIMREQUMT s;
            ticked ? s.SumLiverCancerClaimWithY1012(group, n, unit) : s.SumLiverCancerClaim(group, n, unit);
            takeSection(h.sums, s, u'4');
            step("301");
        }
        {
            RIMREQUMT s;
            ticked ? s.SumColonCancerClaimWithY1012(group, n, unit, colonAddOn)
                   : s.SumColonCancerClaim(group, n, unit, colonAddOn);
            takeSection(h.sums, s, u'3');
            step("401");
        }
        {
            RIMREQUMT s;
            ticked ? s.SumBreastCancerClaimWithY1012(group, n, unit) : s.SumBreastCancerClaim(group, n, unit);
            takeSection(h.sums, s, u'2');
            step("501");
        }
        {
            RIMREQUMT s;
            ticked ? s.SumCervixCancerClaimWithY1012(group, n, unit) : s.SumCervixCancerClaim(group, n, unit);
            takeSection(h.sums, s, u'5');
            step("601");
        }
        // This has to come after the section blocks: insert replaces the pairs of the same name
        // that takeSection may have stored. Cervix has a single such code, the other sections two.
        // The names must exist as fields of RIMREQDOT, as the result of field() is used directly.
        if (!ticked)
            for (const char* k : {"111", "112", "211", "212", "311", "312", "411", "412", "511"})
                for (const char* m : {"CNT", "AMT"}) {
                    const QString name = QLatin1String(m) + QLatin1String(k);
                    h.sums.insert(name, zeroIfEmpty(charges.field(name)->text()));
                }

        // record "5"
        RIMREQDOT centreCharges;
        // The same scheme for the health centre's share, except that the amount loses just its
        // fraction and is not cut to tens.
        if (ticked) {
            RIMREQDOT t;
            t.SumExamineeHealthCentreShareWithY1012(group, n, unit, {});
            c.count = zeroIfEmpty(t.CNT101.text());
            c.amount = zeroIfEmpty(t.AMT101.text());
        } else {
            centreCharges.SumUnitHealthCentreHeader(group, n, unit);
            RIMREQDOT t;
            t.SumExamineeHealthCentreShare(group, n, unit, {});
            c.count = zeroIfEmpty(centreCharges.CNT101.text());
            c.amount = healthCentreUnitAmount(t.AMT101.text(), centreCharges.AMT101.text());
        }
        step("1001");
        {
            // Four sections follow, not five: cervix is absent because record "5" has no place for
            // 5xx pairs.
            RIMREQUMT s;
            ticked ? s.SumStomachCancerHealthCentreShareWithY1012(group, n, unit, stomachAddOn)
                   : s.SumStomachCancerHealthCentreShare(group, n, unit, stomachAddOn);
            takeSection(c.sums, s, u'1');
            step("2001");
        }
        {
            RIMREQUMT s;
            ticked ? s.SumLiverCancerHealthCentreShareWithY1012(group, n, unit)
                   : s.SumLiverCancerHealthCentreShare(group, n, unit);
            takeSection(c.sums, s, u'4');
            step("3001");
        }
        {
            RIMREQUMT s;
            ticked ? s.SumColonCancerHealthCentreShareWithY1012(group, n, unit, colonAddOn)
                   : s.SumColonCancerHealthCentreShare(group, n, unit, colonAddOn);
            takeSection(c.sums, s, u'3');
            step("4001");
        }
        {
            RIMREQUMT s;
            ticked ? s.SumBreastCancerHealthCentreShareWithY1012(group, n, unit)
                   : s.SumBreastCancerHealthCentreShare(group, n, unit);
            takeSection(c.sums, s, u'2');
            step("5001");
        }
        // Only the first code of each section is replaced, matching the layout of record "5",
        // which has no 112, 212, 312 or 412.
        if (!ticked)
            for (const char* k : {"111", "211", "311", "411"})
                for (const char* m : {"CNT", "AMT"}) {
                    const QString name = QLatin1String(m) + QLatin1String(k);
                    c.sums.insert(name, zeroIfEmpty(centreCharges.field(name)->text()));
                }
        // Both texts are built together at the end. A value that does not fit its field throws
        // here and, as no examinee is current during the headers, the message names the item
        // alone.
        UnitRecords out{cancerHeaderRecord(h), healthCentreHeaderRecord(c)};
        step("6001");
        return out;
    };
    return runBuild(familyOf(Kind::Cancer), claim, choice, records, header, progress, log, readChunk);
}

}  // namespace insclaim
