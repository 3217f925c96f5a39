/*
 * Stores what is entered for a visit day and moves the visit through its judgement request. The
 * writes that depend on the visit's state read it from the database first, not from the screen,
 * and give up before the first update when it does not fit. Result texts go to the item rows,
 * while requests and cancels change the visit row. The order hand-over works apart from these: it
 * talks to the linked site item by item and opens no transaction of its own.
 */
#include "screens/results/ResultEntry.h"

#include "app/link/HospitalLink.h"
#include "app/shell/TQVDATMOD.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIMEXRAYT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/exam/RIMEXAMOT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"
#include "screens/reception/Reception.h"
#include "screens/results/TRLT011F1Rules.h"

namespace rlt011 {

namespace {
// Identifies the visit on one order date, not a single item row; callers append "EXMCOD" or
// "ORDNUM" before using it in an update.
std::vector<db::Col> rlt011Key(const VisitDay& v)
{
    return {{"PATNUM", v.PATNUM}, {"EXMDAT", v.EXMDAT}, {"EXMSBK", v.EXMSBK}, {"EXMTYP", v.EXMTYP},
            {"EXMKND", v.EXMKND}, {"EXMSEQ", v.EXMSEQ}, {"ORDDAT", v.ORDDAT}};
}

// The stored status of the visit; none when the visit is gone.
std::optional<QString> rlt011Status(const VisitDay& v)
{
    RIMRESVMT r;
    if (r.SelectByKey(v) < 1)
        return std::nullopt;
    return r.STATUS.text();
}

// Does not look at the visit's status, so callers must have ruled out a judged visit first, as
// SaveResults and StoreScoreText do.
void rlt011StoreText(const VisitDay& v, const QString& EXMCOD, const QString& text)
{
    db::Query q = TQVDATMOD::Query4();
    q.update(IMEXAMMT, {{"RESLT2", text}}, db::Audit::Edit);
    std::vector<db::Col> key = rlt011Key(v);
    key.emplace_back("EXMCOD", EXMCOD);
    q.where(key);
    q.exec();
}
}  // namespace

bool SaveLongResult(const VisitDay& v, const QString& ORDNUM, const QString& text)
{
    db::TransactionScope tx;
    const auto status = rlt011Status(v);
    // `ORDNUM` is used as passed, without trimming, and an empty one is refused before the lookup.
    if (!status || *status == u"D" || ORDNUM.isEmpty() || RIMEXAMMT().SelectByOrder(v, ORDNUM) < 1)
        return false;
    db::Query q = TQVDATMOD::Query4();
    q.update(IMEXAMMT, {{"RESLT2", text}}, db::Audit::Edit);
    std::vector<db::Col> key = rlt011Key(v);
    key.emplace_back("ORDNUM", ORDNUM);
    q.where(key);
    q.exec();
    tx.commit();
    return true;
}

QString MissingMarkOf(const VisitDay& v)
{
    RIMEXAMMT items;
    const int n = items.SelectMissingResults(v);
    QStringList codes;
    for (int i = 0; i < n; ++i)
        codes << items.EXMCOD[i];
    return MissingMark(codes);
}

namespace {
// The day with its parts trimmed, as the missing items are found by.
VisitDay rlt011Trimmed(const VisitDay& d)
{
    // Filling the hash and looking it up must both go through here: a kind read as "08 " and one
    // given as "08" would otherwise be different keys and the visit would seem to have nothing
    // missing.
    return {d.PATNUM.trimmed(), d.EXMDAT.trimmed(), d.EXMSBK.trimmed(), d.EXMTYP.trimmed(),
            d.EXMKND.trimmed(), d.EXMSEQ.trimmed(), d.ORDDAT.trimmed()};
}
}  // namespace

MissingMarks::MissingMarks(const QString& from, const QString& to, const QString& PATNUM)
{
    RIMEXAMMT items;
    const int n = items.ListMissingResultsInPeriod(from, to, PATNUM);
    for (int i = 0; i < n; ++i)
        codes_[rlt011Trimmed(VisitDay::at(items, i))] << items.EXMCOD[i];
}

QString MissingMarks::of(const VisitDay& v) const
{
    return MissingMark(codesOf(v));
}

QStringList MissingMarks::codesOf(const VisitDay& v) const
{
    // An unknown visit gives an empty list, and value() adds no entry to the hash.
    return codes_.value(rlt011Trimmed(v));
}

Save SaveResults(const VisitDay& v, const std::vector<ResultRow>& rows, const Interpretations& extra)
{
    db::TransactionScope tx;
    const auto status = rlt011Status(v);
    if (!status)
        return Save::Missing;
    if (*status == u"D")
        return Save::Judged;
    for (const ResultRow& row : rows) {
        const QString ordnum = row.ORDNUM.trimmed();
        // A row without an order number or whose item row is gone is skipped; the others are still
        // stored and the outcome stays Done.
        if (ordnum.isEmpty() || RIMEXAMMT().SelectByOrder(v, ordnum) < 1)
            continue;
        RIMEXAMMT().UpdateResultByOrder(v, ordnum, row.result.trimmed());
    }
    // The code decides whether the lung part is written at all. A code with an empty text clears
    // RESLT2 and deletes without inserting, so the finding follows the text.
    if (!extra.lungCode.isEmpty()) {
        const QString item = QStringLiteral("HH006");
        rlt011StoreText(v, item, extra.lungText);
        RIMEXRAYT().Delete(v, item, {});
        if (!extra.lungText.isEmpty())
            RIMEXRAYT().Insert(dayKeyed(
                v, IMEXRAYTRow{
                       .EXMCOD = item, .JUGCOD = extra.lungCode, .JUGTYP = extra.lungType, .JUGNME = extra.lungText}));
    }
    if (!extra.hepatitis.isEmpty())
        rlt011StoreText(v, QStringLiteral("OY104"), extra.hepatitis);
    tx.commit();
    return Save::Done;
}

// Opens no transaction itself. False covers a missing or judged visit, an absent item and an
// unchanged text alike, so it is no sign of failure.
bool StoreScoreText(const VisitDay& v, const QString& EXMCOD, const QString& text)
{
    const auto status = rlt011Status(v);
    if (!status || *status == u"D")
        return false;
    RIMEXAMMT item;
    if (item.SelectByItem(v, EXMCOD, QStringLiteral("Y")) < 1)
        return false;
    const QString stored = ReadTextIMEXAMMT(v, item.ORDNUM.text(), {}, QStringLiteral("TXT2"));
    // Leaving here on an equal text keeps a mere refresh from renewing the edit stamps.
    if (stored == text)
        return false;
    rlt011StoreText(v, EXMCOD, text);
    return true;
}

bool IsScoreItem(const QString& EXMCOD)
{
    const QString code = EXMCOD.trimmed();
    return code == u"OY116" || code == u"OY210";
}

QString RefreshScoreText(const VisitDay& v, const QString& EXMCOD)
{
    RIMRESVPT r;
    const int n = r.SumQuestionScores(v, {},
                                      EXMCOD.trimmed() == u"OY116" ? QStringLiteral("NOX") : QStringLiteral("ORG"));
    QList<Score> scores;
    for (int i = 0; i < n; ++i)
        scores.append({r.PKGNME[i], r.QUECOD[i].toDouble(), r.QVALUE[i].toDouble()});
    const QString text = ScoreText(scores);
    // The outcome is ignored on purpose of the return value: the fresh text goes back to the
    // caller even when a judged visit kept its stored one.
    StoreScoreText(v, EXMCOD.trimmed(), text);
    return text;
}

Request RequestJudgement(const VisitDay& v, const QString& today, const QString& JUGDOT)
{
    db::TransactionScope tx;
    const auto status = rlt011Status(v);
    if (!status)
        return Request::Missing;
    // Every status other than "B" is answered with Judged, "A" as well as "D".
    if (*status != u"B")
        return Request::Judged;
    RIMRESVMT().UpdateConsultation(v, QStringLiteral("Y"), today, QStringLiteral("Y"));
    if (v.EXMKND == u"95")
        RIMRESVMT().UpdateJudgement(v, QStringLiteral("D"), today, JUGDOT);
    tx.commit();
    return Request::Done;
}

Request CancelRequest(const VisitDay& v, const QString& CONTYP, const QString& JUGDOT)
{
    db::TransactionScope tx;
    RIMRESVMT r;
    if (r.SelectByKey(v) < 1)
        return Request::Missing;
    // Checked before the status, so a judged visit that carries no request reports NotRequested. A
    // kind "95" visit with JUGTYP "Y" and status "D" passes both checks and returns to "B".
    if (r.JUGTYP.text() != u"Y")
        return Request::NotRequested;
    if (r.STATUS.text() == u"D" && v.EXMKND != u"95")
        return Request::Judged;
    RIMRESVMT().UpdateConsultation(v, QStringLiteral("N"), {}, CONTYP);
    if (v.EXMKND == u"95")
        RIMRESVMT().UpdateJudgement(v, QStringLiteral("B"), {}, JUGDOT);
    tx.commit();
    return Request::Done;
}

std::vector<int> RequestAll(const std::vector<ListedVisit>& rows, const QString& today)
{
    std::vector<int> done;
    db::TransactionScope tx;
    for (int i = 0; i < int(rows.size()); ++i) {
        const ListedVisit& row = rows[i];
        // The listed values sort out rows without a query; the status is then read again below
        // because the list may be older than the database.
        if (row.STATUS != u"B" || row.JUGTYP == u"Y" || !row.mark.isEmpty())
            continue;
        const VisitDay& v = row.key;
        const auto status = rlt011Status(v);
        if (!status || *status != u"B")
            continue;
        RIMRESVMT().UpdateConsultation(v, QStringLiteral("Y"), today, QStringLiteral("Y"));
        RIMRESVMT().UpdateResultType(v, QStringLiteral("Y"));
        done.push_back(i);
    }
    tx.commit();
    return done;
}

HandOver HandOverResults(const VisitDay& v, const QString& today, const QString& now, const QString& userId)
{
    HandOver out;
    // Without an active link the result is all zeros with an empty error, the same as for a visit
    // with no items to hand over.
    if (!his::Active())
        return out;
    RIMEXAMMT items;
    const int n = items.ListItemsBySlipGroup(v, QStringLiteral("H"), {});
    for (int i = 0; i < n; ++i) {
        const QString ordnum = items.ORDNUM[i];
        const QString kind = items.SPCTYP[i].trimmed().isEmpty() ? QStringLiteral("1") : items.SPCTYP[i];
        const QString result = items.RSLTYP[i] == u"T"
                                   ? ReadTextIMEXAMMT(v, ordnum, {}, QStringLiteral("TXT2"))
                                   : items.RESLT1[i];
        const his::Result queued =
            his::Call(QString::fromLatin1(his::kOrderRecord), {v.PATNUM, v.ORDDAT, v.ORDDAT, kind, ordnum});
        // Items handled before the error keep their posts, and the counts so far are returned with
        // the message.
        if (!queued.ok) {
            out.error = queued.ErrorText();
            return out;
        }
        // A filled field 9 skips the post but not the stamp, so a repeated run does not post a
        // queued order twice. With three items, two of them queued, and an order row for each,
        // `posted` ends at 1 and `stamped` at 3.
        if (his::Field(queued.value, 9).trimmed().isEmpty()) {
            QStringList fields = rcpt::OrderRecord(v.PATNUM, v.ORDDAT, v.EXMSEQ, kind, ordnum, items.SOUCOD[i],
                                                   items.SLPCD3[i], items.ROMCD3[i], items.SPCNO1[i],
                                                   items.SPCOD3[i], today, now)
                                     .split(u'|');
            // Index 20 is field 21 counted from one; the size check prevents an out-of-range write
            // when the record is shorter.
            if (fields.size() > 20)
                fields[20] = result;
            const his::Result posted = his::Call(QString::fromLatin1(his::kPostRecord), {fields.join(u'|')});
            if (!posted.ok) {
                out.error = posted.ErrorText();
                return out;
            }
            ++out.posted;
        }
        if (RIMEXAMOT().SelectByOrder(v, ordnum, {}) > 0) {
            RIMEXAMOT().UpdateAcceptance(v, ordnum, today, userId);
            ++out.stamped;
        }
    }
    return out;
}

}  // namespace rlt011
