#include "screens/results/TRLT060F1Rules.h"
#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "app/kit/Format.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIMPOLL7T.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/visit/RIMRESVMT.h"

namespace rlt060 {

namespace {

QString rlt060Notice(const lifetx::Topic& t, const char* done)
{
    return QStringLiteral("생애전환기 ") + t.name + QStringLiteral(" 문진 자료가 ") + QString::fromUtf8(done);
}

// The age and sex of a resident number at a date (invalid: none); empty where the
// number holds no date of birth, so one examinee's record never stops the list.
QString rlt060SexAge(const QString& resno, const QDate& at, int kind)
{
    if (resno.trimmed().size() < 7 || !at.isValid())
        return {};
    try {
        return SexAgeFromResidentNoOn(resno, kind, at);
    } catch (const ConversionError&) {
        return {};
    }
}

// The dates of a list's visits, each read once: a year's list has a few hundred.
class VisitDates {
public:
    const QDate& at(const QString& orddat)
    {
        auto it = dates_.constFind(orddat);
        if (it == dates_.constEnd())
            it = dates_.insert(orddat, QDate::fromString(fmt::Dashed(orddat).trimmed(), QStringLiteral("yyyy-MM-dd")));
        return *it;
    }

private:
    QHash<QString, QDate> dates_;
};

}  // namespace

VisitList LoadVisitList(const ListFilter& f)
{
    VisitList list;
    RIMRESVMT r;
    const int n = r.ListLifeTransition(f.from, f.to, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, {}, f.CUSTCD, {},
                                       f.JUGTYP, {}, {}, f.sortKey, f.direction);
    if (n <= 0)
        return list;
    const auto [sbk, typ, knd, seq] = kit::VisitCodeNames();
    VisitDates dates;
    list.rows.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        VisitRow v;
        v.day = VisitDay(r.PATNUM[i], r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i], r.ORDDAT[i]);
        v.PATNME = r.PATNME[i];
        v.RESNO = r.RESNO[i];
        v.STATUS = r.STATUS[i];
        v.JUGTYP = r.JUGTYP[i];
        v.CONTYP = r.CONTYP[i];
        v.EXAMYY = r.EXAMYY[i];
        v.PKGNME = r.PKGNME[i];
        v.CUSTNM = r.CUSTNM[i];
        v.JUGDAT = r.JUGDAT[i];
        const QDate& at = dates.at(v.day.ORDDAT);
        v.age = rlt060SexAge(v.RESNO, at, 1);
        v.sex = rlt060SexAge(v.RESNO, at, 0);
        v.sbk = sbk.value(v.day.EXMSBK);
        v.typ = typ.value(v.day.EXMTYP);
        v.knd = knd.value(v.day.EXMKND);
        v.seq = seq.value(v.day.EXMSEQ);
        (v.JUGTYP == u"Y" ? list.evaluated : list.waiting)++;
        list.rows.push_back(std::move(v));
    }
    return list;
}

VisitTopics TopicsOfVisit(const VisitDay& day, const QString& examYear)
{
    VisitTopics out;
    RIMEXAMMT items;
    const int n = items.ListVisitRows(day, {}, {});
    QStringList codes;
    for (int i = 0; i < n; ++i)
        codes << items.EXMCOD[i];
    const std::optional<QString> nutrition = lifetx::NutritionTopic(examYear);
    for (const lifetx::Topic& t : lifetx::Topics()) {
        if (!codes.contains(t.item))
            continue;
        if (t.code == u"4" || t.code == u"9") {
            if (!nutrition) {
                out.yearBad = true;
                continue;
            }
            if (*nutrition != t.code)
                continue;
        }
        out.codes << t.code;
    }
    return out;
}

Assessment LoadAssessment(const VisitDay& day, const lifetx::Topic& topic)
{
    Assessment a;
    a.answers.digits.assign(topic.questions.size(), 0);
    RIMPOLL7T r;
    if (r.SelectByKey(day, topic.code) <= 0)
        return a;
    a.found = true;
    a.HEIGHT = r.HEIGHT;
    a.WEIGHT = r.WEIGHT;
    a.WAISTV = r.WAISTV;
    a.BMIVAL = r.BMIVAL;
    a.answers = lifetx::ReadAnswers(topic, r.QUEVAL);
    a.score = lifetx::Score(topic, a.answers.digits);
    if (topic.byBodyMass()) {
        if (const std::optional<double> bmi = lifetx::ReadNumber(a.BMIVAL, &a.bmiBad))
            a.category = lifetx::ObesityCategory(*bmi);
    } else {
        a.category = lifetx::ShownCategory(topic, a.answers.digits);
    }
    return a;
}

Outcome SaveAssessment(const VisitDay& day, const lifetx::Topic& topic, const Entry& e)
{
    Outcome out;
    RIMPOLL7T::Row row{.PATNUM = day.PATNUM, .EXMDAT = day.EXMDAT, .EXMSBK = day.EXMSBK, .EXMTYP = day.EXMTYP,
                       .EXMKND = day.EXMKND, .EXMSEQ = day.EXMSEQ, .ORDDAT = day.ORDDAT, .QUETYP = topic.code,
                       .QUEVAL = lifetx::AnswerString(e.digits)};
    QString category;
    bool withCategory = true;
    if (topic.byBodyMass()) {
        row.HEIGHT = e.HEIGHT.trimmed();
        row.WEIGHT = e.WEIGHT.trimmed();
        row.WAISTV = e.WAISTV.trimmed();
        row.BMIVAL = e.BMIVAL.trimmed();
        row.QVALUE = QStringLiteral("0");
        bool bad = false;
        const std::optional<double> bmi = lifetx::ReadNumber(row.BMIVAL, &bad);
        if (bad) {
            out.message = QStringLiteral("체질량지수는 숫자로 입력하십시오.");
            return out;
        }
        withCategory = bmi.has_value();
        if (bmi)
            category = lifetx::ObesityCategory(*bmi);
    } else {
        row.QVALUE = QString::number(lifetx::Score(topic, e.digits));
        category = lifetx::StoredCategory(topic, e.digits);
    }
    db::TransactionScope tx;
    RIMPOLL7T r;
    const bool exists = r.SelectByKey(day, topic.code) > 0;
    if (exists)
        r.Update(row);
    else
        r.Insert(row);
    if (withCategory)
        RIMEXAMMT().UpdateResultByItem(day, topic.item, category);
    tx.commit();
    out.written = true;
    out.message = rlt060Notice(topic, exists ? "수정 되었습니다." : "저장 되었습니다.");
    return out;
}

Outcome DeleteAssessment(const VisitDay& day, const lifetx::Topic& topic)
{
    Outcome out;
    db::TransactionScope tx;
    RIMPOLL7T r;
    const bool exists = r.SelectByKey(day, topic.code) > 0;
    if (exists)
        r.Delete(day, topic.code);
    RIMEXAMMT().UpdateResultByItem(day, topic.item, {});
    tx.commit();
    out.written = true;
    if (exists)
        out.message = rlt060Notice(topic, "삭제 되었습니다.");
    return out;
}

}  // namespace rlt060
