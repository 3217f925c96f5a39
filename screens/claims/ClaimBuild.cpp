#include "screens/claims/ClaimBuild.h"

#include "app/common/ConversionError.h"
#include "app/common/Utilities.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "platform/text/FixedRecord.h"
#include "records/claims/ClaimClock.h"
#include "records/claims/ClaimNumbers.h"
#include "records/claims/RIMREQUDT.h"
#include "records/claims/RIMREQUET.h"
#include "records/claims/RIMREQUMT.h"
#include "records/clinical/RIMEXRAYT.h"
#include "records/clinical/RIMJUDG7T.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMPOL00T.h"
#include "records/clinical/RIMPOLL7T.h"
#include "records/clinical/RIMPOLO7T.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMUSERMT.h"
#include "records/clinical/RIMPOLTOT.h"
#include "screens/claims/GeneralRecords.h"
#include "screens/claims/OralRecords.h"

#include <QHash>
#include <map>

namespace insclaim {

namespace {

const int kUnitLines = 100;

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
    QHash<QString, Doctor> doctors;

    const Doctor& doctor(const QString& userid)
    {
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
    return QString(t).remove(u'-').remove(u')');
}

QStringList trimmedList(const QStringList& l)
{
    QStringList out;
    for (const QString& s : l)
        out << s.trimmed();
    return out;
}

QHash<QString, QString> fieldsOf(const db::Record& r, std::initializer_list<const char*> names)
{
    QHash<QString, QString> out;
    for (const char* n : names)
        if (db::Field* f = r.field(QLatin1String(n)))
            out.insert(QLatin1String(n), f->text().trimmed());
    return out;
}

VisitDay dayOf(const ExamineeRow& e)
{
    return VisitDay(e.patnum, e.exmdat, e.exmsbk, e.exmtyp, e.exmknd, e.exmseq, e.orddat);
}

RecordHead headOf(const ExamineeRow& e, const BuildChoice& choice)
{
    return {choice.businessYear, e.resno, e.insuno};
}

// The general questionnaire's answers; false without its row.
bool readQuestionnaire(const VisitDay& day, QHash<QString, QString>& answers)
{
    RIMPOL00T q;
    if (q.SelectByKey(day) <= 0)
        return false;
    answers = fieldsOf(q, {"QUE011", "QUE012", "QUE021", "QUE031", "QUE041", "QUE042", "QUE043", "QUE044",
                           "QUE045", "QUE051", "QUE052", "QUE061", "QUE071", "QUE081", "QUE091", "QUE092",
                           "QUE093", "QUE094", "QUE095"});
    return true;
}

QString firstRound(const ExamineeRow& e, const QString& sex, int age, const ClaimRow& claim,
                   const BuildChoice& choice, RunLookups& lookups, const QHash<QString, QString>& answers,
                   bool questionnaire)
{
    const VisitDay day = dayOf(e);
    FirstRoundInput in;
    in.head = headOf(e, choice);
    in.sex = sex;
    in.age = age;
    in.orddat = e.orddat;
    in.jugdat = e.jugdat.trimmed();
    in.exmtyp = e.exmtyp;
    in.instp1 = e.instp1;
    {
        RIMREQUMT r;
        r.SelectGeneralCheckupResults(e.patnum, e.exmknd, e.exmseq, e.orddat);
        in.results = fieldsOf(r, {"HEIGHT", "WEIGHT", "WAIVAL", "BMIVAL", "EYEVL1", "EYEVL2", "EYEVL3", "EYEVL4",
                                  "HEAVL1", "HEAVL2", "PULVL1", "PULVL2", "URNVL2", "BOLVL1", "BOLVL2", "COLVL1",
                                  "COLVL2", "COLVL3", "COLVL4", "CREVAL", "GOTVAL", "GPTVAL", "GTPVAL", "HEPVL1",
                                  "HEPVL2", "HEPVL3", "HEPVL4", "LEGVAL", "BALVAL", "BONVL1", "XRAVAL", "MEDVL3",
                                  "MEDVL4"});
    }
    in.xrayCode = lookups.xrayCode;
    in.boneCode = lookups.boneCode;
    if (!in.results.value("XRAVAL").isEmpty()) {
        RIMEXRAYT x;
        in.xrayFinding = x.FindingText(e.patnum, e.orddat, QStringLiteral("G2101"), e.exmseq) > 0;
        in.xrayFindingText = x.JUGCOD.text().trimmed();
    }
    in.questionnaire = questionnaire;
    in.answers = answers;
    if (!in.results.value("MEDVL3").isEmpty())
        in.oy071Text = ReadTextIMEXAMMT(day, {}, QStringLiteral("OY071"), QStringLiteral("TXT2"));
    if (!in.results.value("MEDVL4").isEmpty())
        in.oy081Text = ReadTextIMEXAMMT(day, {}, QStringLiteral("OY081"), QStringLiteral("TXT2"));
    {
        RIMJUDGMT j;
        if (j.ListClaimJudgeTypes(day) > 0)
            in.judgeTypes = trimmedList(j.JUGTYP.list());
    }
    {
        RIMREQUMT f;
        f.SelectJudgementFlags(day, e.orddat);
        in.flags = fieldsOf(f, {"BMIVAL", "PULVAL", "COLVAL", "HEPVAL", "BSTVAL", "URNVAL", "HEMVAL", "BONVAL",
                                "ETCVAL", "TBAVR1", "XRAVR1", "COLVR1", "HEPVR1", "URNVR1", "HEMVR1", "BONVR1",
                                "ETCVR1", "PULVR2", "BSTVR2"});
        RIMREQUMT o;
        o.SelectOtherJudgementFlags(day, e.orddat);
        in.flags.insert(fieldsOf(o, {"ETCVL1", "ETCVL2", "ETCVL3", "ETCVL4"}));
    }
    {
        RIMJUDGMT j;
        if (j.ListDiseaseCodesCD2(day) > 0)
            in.relationCodes = trimmedList(j.RELCOD.list());
    }
    for (auto [cls, out] : {std::pair<const char*, QStringList*>{"D2", &in.d2Codes}, {"D1", &in.d1Codes}}) {
        RIMJUDGMT j;
        if (j.TopDiseaseCodes(day, QLatin1String(cls)) > 0)
            for (const QString& c : trimmedList(j.DISCOD.list()))
                if (!c.isEmpty())
                    *out << c;
    }
    {
        RIMJUDGMT j;
        if (j.ListHazardDigits(day, QStringLiteral("2")) > 0)
            in.hazardDigit = j.NOXCOD.list().value(0).trimmed();
    }
    {
        RIMJUDGMT j;
        if (j.ListForClaimReport(day, claim.exmknd) > 0)
            in.judgementNames = j.JUGNME.list();
    }
    const RunLookups::Doctor& d = lookups.doctor(e.jugdot.trimmed());
    in.liceno = d.liceno;
    in.usernm = d.usernm;
    in.doctorResno = d.resno;
    return firstRoundRecord(in);
}

QString laterRound(const ExamineeRow& e, const BuildChoice& choice, RunLookups& lookups)
{
    const VisitDay day = dayOf(e);
    SecondRoundInput in;
    in.head = headOf(e, choice);
    in.orddat = e.orddat;
    in.jugdat = e.jugdat.trimmed();
    in.exmtyp = e.exmtyp;
    {
        RIMREQUMT r;
        r.SelectSecondRoundResults(e.patnum, e.exmknd, e.exmseq, e.orddat);
        in.pulvl1 = r.PULVL1.text().trimmed();
        in.pulvl2 = r.PULVL2.text().trimmed();
        in.bolvl2 = r.BOLVL2.text().trimmed();
    }
    in.transition = isTransitionPackage(e.pkgcod);
    if (in.transition) {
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
    {
        RIMJUDGMT j;
        if (j.ListSpecialJudgements(day) > 0)
            in.judgementNames = j.JUGNME.list();
    }
    const RunLookups::Doctor& d = lookups.doctor(e.jugdot.trimmed());
    in.liceno = d.liceno;
    in.usernm = d.usernm;
    in.doctorResno = d.resno;
    return secondRoundRecord(in);
}

// Stops the run naming the examinee.
struct Stop {
    QString message;
};

QString examineeName(const ExamineeRow& e)
{
    return QStringLiteral("수진자 %1 %2").arg(e.patnum, e.patnme.trimmed());
}

const QString kNothingStored = QStringLiteral("\n\n저장된 자료는 없습니다.");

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

void writeLine(const QString& group, const ClaimRow& claim, const QString& unit, const ExamineeRow& e,
               const QString& result, const QString& answers)
{
    IMREQUDTRow row;
    row.REQKND = group;
    row.REQNUM = claim.reqnum;
    row.URQNUM = unit;
    row.PATNUM = e.patnum;
    row.REQAMT = e.amountText;
    row.EXMDAT = e.exmdat;
    row.EXMSBK = e.exmsbk;
    row.EXMTYP = e.exmtyp;
    row.EXMKND = e.exmknd;
    row.EXMSEQ = e.exmseq;
    RIMREQUDT l;
    if (l.SelectByKey(group, claim.reqnum, unit, e.patnum, e.exmseq) > 0)
        l.Update(row);
    else
        l.Insert(row);
    l.UpdateDetailRecords(group, claim.reqnum, unit, e.patnum, e.exmseq, result, answers);
}

// The header of a unit from its totals over all its lines.
using UnitHeader = std::function<QString(const QString& unit, const QString& count, const QString& amount)>;

// One header per unit over all its lines; the unit's amount and count its totals.
void headerPass(const QString& group, const ClaimRow& claim, const BuildChoice& choice, const UnitHeader& build)
{
    RIMREQUDT totals;
    const int n = totals.SumUnitTotals(group, claim.reqnum);
    const QStringList units = totals.URQNUM.list(), amounts = totals.REQAMT.list(), counts = totals.REQCNT.list();
    for (int i = 0; i < n; ++i) {
        const QString unit = units.value(i).trimmed();
        const QString amount = amounts.value(i).trimmed(), count = counts.value(i).trimmed();
        const QString header = build(unit, count, amount);
        RIMREQUET u;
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
        u.UpdateHeaderRecord(group, claim.reqnum, unit, header);
    }
}

struct LineRecords {
    QString result, answers;
};
using RecordsOf = std::function<LineRecords(const ExamineeRow&)>;

BuildRun runBuild(const Family& family, const ClaimRow& claim, const BuildChoice& choice, const RecordsOf& records,
                  const UnitHeader& header, const BuildProgress& progress)
{
    BuildRun run;
    const std::vector<ExamineeRow> rows = loadClaimExaminees(family, claim);
    // The lines each unit of the claim has now.
    std::map<QString, int> lines;
    {
        RIMREQUDT t;
        const int n = t.SumUnitTotals(family.group, claim.reqnum);
        const QStringList u = t.URQNUM.list(), c = t.REQCNT.list();
        for (int i = 0; i < n; ++i)
            lines[u.value(i).trimmed()] = c.value(i).trimmed().toInt();
    }
    const ExamineeRow* at = nullptr;
    try {
        db::TransactionScope tx;
        QString current;
        const int total = int(rows.size());
        for (int i = 0; i < total; ++i) {
            const ExamineeRow& e = rows[size_t(i)];
            if (e.patnum.trimmed().isEmpty())
                continue;
            at = &e;
            if (e.amountText.isEmpty())
                throw Stop{examineeName(e) + QStringLiteral(": 청구금액이 없습니다.")};
            const LineRecords rec = records(e);
            const QString kept = e.unit.trimmed();
            if (!kept.isEmpty())
                current = kept;
            else if (current.isEmpty() || lines[current] >= kUnitLines)
                openUnit(family.group, claim, choice, current, lines, run.newUnits);
            if (kept.isEmpty())
                ++lines[current];
            writeLine(family.group, claim, current, e, rec.result, rec.answers);
            ++run.lines;
            if (progress)
                progress(total, i + 1,
                         QStringLiteral("%1 ==> %2 %3 %4 청구 자료가 처리 되었습니다.")
                             .arg(total)
                             .arg(i + 1)
                             .arg(e.patnum, e.patnme.trimmed()));
        }
        at = nullptr;
        headerPass(family.group, claim, choice, header);
        tx.commit();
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
        run.message = QStringLiteral("ERROR : 자료가 등록되지 않았습니다.") + kNothingStored;
    }
    if (!run.ok) {
        run.lines = 0;
        run.newUnits.clear();
    }
    return run;
}

}  // namespace

BuildRun buildGeneralClaim(const ClaimRow& claim, const BuildChoice& choice, const BuildProgress& progress)
{
    RunLookups lookups;
    lookups.institution = codeType(QStringLiteral("HOS"), QStringLiteral("H01"));
    lookups.xrayCode = codeType(QStringLiteral("IXR"), QStringLiteral("XRA"));
    lookups.boneCode = codeType(QStringLiteral("IXR"), QStringLiteral("BON"));
    const QDate today = claims::today();
    const RecordsOf records = [&](const ExamineeRow& e) {
        QString sex, ageText;
        try {
            sex = SexAgeFromResidentNoOn(e.resno, 0, today);
            ageText = SexAgeFromResidentNoOn(e.resno, 1, today);
        } catch (const ::ConversionError&) {
        }
        bool ageOk = false;
        const int age = ageText.toInt(&ageOk);
        if (!ageOk)
            throw cp949::FieldError(QStringLiteral("주민등록번호"), e.resno, QStringLiteral("나이를 알 수 없습니다."));
        QHash<QString, QString> answers;
        const bool questionnaire = readQuestionnaire(dayOf(e), answers);
        LineRecords rec;
        rec.result = e.exmseq.trimmed() == u"1"
                         ? firstRound(e, sex, age, claim, choice, lookups, answers, questionnaire)
                         : laterRound(e, choice, lookups);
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
        return unitHeaderRecord(h);
    };
    return runBuild(familyOf(Kind::General), claim, choice, records, header, progress);
}

BuildRun buildOralClaim(const ClaimRow& claim, const BuildChoice& choice, const BuildProgress& progress)
{
    RunLookups lookups;
    lookups.institution = codeType(QStringLiteral("HOS"), QStringLiteral("H01"));
    const RecordsOf records = [&](const ExamineeRow& e) {
        OralInput in;
        in.head = headOf(e, choice);
        in.orddat = e.orddat;
        in.exmtyp = e.exmtyp;
        in.agrtyp = e.agrtyp.trimmed();
        in.telno1 = phoneOf(e.telno1.trimmed());
        in.telno2 = phoneOf(e.telno2.trimmed());
        in.email = e.email.trimmed();
        RIMPOLTOT exam;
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
        return LineRecords{oralResultRecord(in), oralQuestionnaireRecord(in)};
    };
    const QString group = familyOf(Kind::Oral).group;
    const UnitHeader header = [&](const QString& unit, const QString& count, const QString& amount) {
        RIMREQUMT sums;
        sums.SumOralClaimUnit(group, claim.reqnum, unit);
        return oralHeaderRecord({choice.businessYear, lookups.institution, unit, choice.claimDate, count, amount,
                                 sums.CNT101.text(), sums.AMT101.text(), sums.CNT102.text(), sums.AMT102.text()});
    };
    BuildChoice oral = choice;
    oral.corporationCode.clear();  // oral units carry no corporation code
    return runBuild(familyOf(Kind::Oral), claim, oral, records, header, progress);
}

}  // namespace insclaim
