/*
 * Turns life-transition records into plain structs for a caller to show, and writes one topic's
 * answers back. A list is fetched by one query and its rows are then built in blocks, while the
 * other functions work on a single visit. Scores and categories are derived by lifetx from the
 * answers or the body mass index, both when a topic is loaded and when it is saved. A save or
 * delete changes two records together, the assessment row and the result of the examination item
 * the topic belongs to, so neither should be written on its own.
 */
#include "screens/results/TRLT060F1Rules.h"
#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "app/kit/OnceEach.h"
#include "app/kit/RowBlocks.h"
#include "platform/core/Format.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIMPOLL7T.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/visit/RIMRESVMT.h"

namespace rlt060 {

namespace {

// `done` is the UTF-8 ending of the sentence, verb included, so saving, changing and deleting
// share one wording around the topic's name.
QString rlt060Notice(const lifetx::Topic& t, const char* done)
{
    return QStringLiteral("생애전환기 ") + t.name + QStringLiteral(" 문진 자료가 ") + QString::fromUtf8(done);
}

// The sex and age of a resident number at a date, read from it once; both empty
// where the number holds no date of birth (or the date is invalid), so one
// examinee's record never stops the list.
struct SexAge {
    QString sex, age;
};
SexAge rlt060SexAge(const QString& resno, const QDate& at)
{
    // A resident number starts with six birth date digits, and the seventh digit tells century and
    // sex; a shorter text can give neither value.
    if (resno.trimmed().size() < 7 || !at.isValid())
        return {};
    auto [sex, age] = SexAgeOnOrNone(resno, at);
    return {std::move(sex), std::move(age)};
}

// An examination day of a list: its date, and the date as shown.
struct ShownDay {
    QDate date;
    QString shown;  // "yyyy-MM-dd"
};
ShownDay rlt060Day(const QString& orddat)
{
    const QString dashed = fmt::Dashed(orddat);
    // A day that does not parse becomes an invalid QDate, which rlt060SexAge answers with empty
    // texts, while the shown text is kept as it is.
    return {QDate::fromString(dashed.trimmed(), QStringLiteral("yyyy-MM-dd")), dashed};
}

}  // namespace

VisitList LoadVisitList(const ListFilter& f, ListDates dates)
{
    VisitList list;
    RIMRESVMT r;
    const int n = dates == ListDates::OfLifeJudgement
                      ? r.ListLifeTransitionJudged(f.from, f.to, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, {}, f.CUSTCD,
                                                   f.JUGTYP, {}, f.sortKey, f.direction)
                      : r.ListLifeTransition(f.from, f.to, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, {}, f.CUSTCD, {},
                                             f.JUGTYP, {}, {}, f.sortKey, f.direction);
    // Nothing found gives an empty list with both counters at 0, before any code names are read.
    if (n <= 0)
        return list;
    const auto [sbk, typ, knd, seq] = kit::VisitCodeNames();
    r.makeTextsAtOnce();
    const QStringList &PATNUM = r.PATNUM.list(), &EXMDAT = r.EXMDAT.list(), &EXMSBK = r.EXMSBK.list(),
                      &EXMTYP = r.EXMTYP.list(), &EXMKND = r.EXMKND.list(), &EXMSEQ = r.EXMSEQ.list(),
                      &ORDDAT = r.ORDDAT.list(), &PATNME = r.PATNME.list(), &RESNO = r.RESNO.list(),
                      &STATUS = r.STATUS.list(), &JUGTYP = r.JUGTYP.list(), &CONTYP = r.CONTYP.list(),
                      &EXAMYY = r.EXAMYY.list(), &PKGNME = r.PKGNME.list(), &CUSTNM = r.CUSTNM.list(),
                      &JUGDAT = r.JUGDAT.list();
    // The rows in blocks at once; within a block each examination day and each
    // judgement date is worked out once (a year's list has a few hundred of each).
    list.rows.resize(size_t(n));
    // The vector already has its full size, so each block writes just its own entries from first
    // up to, but not including, last, and nothing is appended or moved meanwhile.
    kit::ForRowBlocks(n, [&](int first, int last) {
        const QHash<QString, QString> sbkNames = kit::OwnTexts(sbk), typNames = kit::OwnTexts(typ),
                                      kndNames = kit::OwnTexts(knd), seqNames = kit::OwnTexts(seq);
        // A code column repeats a handful of codes: the name of the latest is at hand.
        const auto nameOf = [](const QHash<QString, QString>& names) {
            return kit::OnceEach<QString>([&names](const QString& code) { return names.value(code); });
        };
        // These lookups are created inside the block because they remember what they last worked
        // out; sharing one between blocks would mix their states.
        kit::OnceEach<QString> sbkName = nameOf(sbkNames), typName = nameOf(typNames), kndName = nameOf(kndNames),
                               seqName = nameOf(seqNames);
        kit::OnceEach<ShownDay> examined(rlt060Day);
        kit::OnceEach<QString> shown([](const QString& ymd) { return fmt::Dashed(ymd); });
        for (int i = first; i < last; ++i) {
            VisitRow& v = list.rows[size_t(i)];
            v.day = VisitDay(PATNUM[i], EXMDAT[i], EXMSBK[i], EXMTYP[i], EXMKND[i], EXMSEQ[i], ORDDAT[i]);
            v.PATNME = PATNME[i];
            v.RESNO = RESNO[i];
            v.STATUS = STATUS[i];
            v.JUGTYP = JUGTYP[i];
            v.CONTYP = CONTYP[i];
            v.EXAMYY = EXAMYY[i];
            v.PKGNME = PKGNME[i];
            v.CUSTNM = CUSTNM[i];
            v.JUGDAT = JUGDAT[i];
            const ShownDay at = examined(v.day.ORDDAT);
            // The age is the one at the examination date, not today's, so v.day has to be filled
            // before this step.
            SexAge sa = rlt060SexAge(v.RESNO, at.date);
            v.age = std::move(sa.age);
            v.sex = std::move(sa.sex);
            v.sbk = sbkName(v.day.EXMSBK);
            v.typ = typName(v.day.EXMTYP);
            v.knd = kndName(v.day.EXMKND);
            v.seq = seqName(v.day.EXMSEQ);
            // The order must match TRLT060F1::VisitColumn, fourteen entries in all. The first cell
            // (VcNumber) and the seventh (VcLife) are left empty here.
            v.cells = {{},    at.shown, v.day.PATNUM, v.PATNME, v.age,    v.sex,    {},
                       v.sbk, v.typ,    v.knd,        v.seq,    v.PKGNME, v.CUSTNM, shown(v.JUGDAT)};
        }
    });
    // Counted after the blocks are done, so the counters need no guarding. Any JUGTYP other than
    // "Y", an empty one included, counts as waiting, so the two add up to the number of rows.
    for (const VisitRow& v : list.rows)
        (v.JUGTYP == u"Y" ? list.evaluated : list.waiting)++;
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
    // Topics "4" and "9" are alternatives. If the year gives "9", "4" is skipped and "9" is added;
    // if the year gives no topic, both are left out and yearBad is set.
    const std::optional<QString> nutrition = lifetx::NutritionTopic(examYear);
    // Walking the topics rather than the visit's items keeps tab order whatever order the query
    // returned, and lists a topic once even if its item occurs twice.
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
    // One 0 per question is set before the read, so a visit without a stored row still returns a
    // digit for each question.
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
    // The body mass topic takes its category from the stored index, not from the answers. An empty
    // index leaves the category empty, and one that is no number also sets bmiBad.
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
    RIMPOLL7T::Row row = dayKeyed(day, RIMPOLL7T::Row{.QUETYP = topic.code, .QUEVAL = lifetx::AnswerString(e.digits)});
    QString category;
    bool withCategory = true;
    if (topic.byBodyMass()) {
        row.HEIGHT = e.HEIGHT.trimmed();
        row.WEIGHT = e.WEIGHT.trimmed();
        row.WAISTV = e.WAISTV.trimmed();
        row.BMIVAL = e.BMIVAL.trimmed();
        // This topic has no score from answers, so a fixed 0 is stored.
        row.QVALUE = QStringLiteral("0");
        bool bad = false;
        const std::optional<double> bmi = lifetx::ReadNumber(row.BMIVAL, &bad);
        // The refusal comes before the transaction is opened, so nothing has been touched yet.
        if (bad) {
            out.message = QStringLiteral("체질량지수는 숫자로 입력하십시오.");
            return out;
        }
        // With "23.5" the row and the category are written; with an empty index the row is written
        // and the item's earlier result stays; with "abc" the function has already returned.
        withCategory = bmi.has_value();
        if (bmi)
            category = lifetx::ObesityCategory(*bmi);
    } else {
        row.QVALUE = QString::number(lifetx::Score(topic, e.digits));
        category = lifetx::StoredCategory(topic, e.digits);
    }
    db::TransactionScope tx;
    RIMPOLL7T r;
    // Looked up inside the transaction, because the answer picks between update and insert and
    // later the wording of the notice.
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
    // The item result is emptied even when there was no assessment row. In that case `written` is
    // true but the message stays empty, so a caller must not take an empty message for a failure.
    RIMEXAMMT().UpdateResultByItem(day, topic.item, {});
    tx.commit();
    out.written = true;
    if (exists)
        out.message = rlt060Notice(topic, "삭제 되었습니다.");
    return out;
}

}  // namespace rlt060
