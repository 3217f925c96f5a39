/*
 * Fills the long-text results of one visit day with default wording and builds the title of the
 * work list. Both saves open a transaction, let the stored status refuse the visit before anything
 * is written, then take the text for each grid row from a function that touches no database. The
 * indexes they return point into the caller's row vector, so skipped rows leave gaps.
 */
#include "screens/results/ResultBulk.h"

#include "app/shell/TQVDATMOD.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIMEXRAYT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/visit/RIMRESVMT.h"

namespace rlt011 {

namespace {

const QString rlt011bEcg = QStringLiteral("E6541");

bool rlt011bKeptEmpty(const QString& code)
{
    static const QStringList kept = {"G2101", "OY116", "OY210", "OY007", "CY1001SP", "G4501AL", "OY103"};
    return kept.contains(code);
}

// The stored status; none when the visit is gone.
std::optional<QString> rlt011bStatus(const VisitDay& v)
{
    RIMRESVMT r;
    if (r.SelectByKey(v) < 1)
        return std::nullopt;
    return r.STATUS.text();
}

bool rlt011bRowExists(const VisitDay& v, const QString& ORDNUM)
{
    return !ORDNUM.trimmed().isEmpty() && RIMEXAMMT().SelectByOrder(v, ORDNUM.trimmed()) > 0;
}

// RESLT2 of the visit's rows on ORDDAT with one more key column.
void rlt011bWriteText(const VisitDay& v, const char* column, const QString& value, const QString& text)
{
    // The caller picks the last key column: "EXMCOD" reaches the day's rows of that item, "ORDNUM"
    // narrows the update to one order.
    db::Query q = TQVDATMOD::Query4();
    q.update(IMEXAMMT, {{"RESLT2", text}}, db::Audit::None);
    q.where({{"PATNUM", v.PATNUM}, {"EXMDAT", v.EXMDAT}, {"EXMSBK", v.EXMSBK}, {"EXMTYP", v.EXMTYP},
             {"EXMKND", v.EXMKND}, {"EXMSEQ", v.EXMSEQ}, {"ORDDAT", v.ORDDAT}, {column, value}});
    q.exec();
}

std::optional<Save> rlt011bRefused(const VisitDay& v)
{
    const auto status = rlt011bStatus(v);
    if (!status)
        return Save::Missing;
    if (*status == u"D")
        return Save::Judged;
    return std::nullopt;
}

}  // namespace

QString BulkText(const TextRow& row, bool* ecgFinding)
{
    if (ecgFinding)
        *ecgFinding = false;
    // The stored text is tested untrimmed and comes first, so an ECG that already has a text
    // returns it with `ecgFinding` false and gets no finding row.
    if (!row.text.isEmpty())
        return row.text;
    const QString code = row.EXMCOD.trimmed();
    // An empty text is still a text to the bulk save, which writes it; DefaultText returns nullopt
    // for the same codes and their rows stay untouched.
    if (rlt011bKeptEmpty(code))
        return {};
    if (code == rlt011bEcg) {
        if (ecgFinding)
            *ecgFinding = true;
        return QStringLiteral("정상");
    }
    return QStringLiteral("특이소견없음");
}

std::optional<QString> DefaultText(const TextRow& row, const QString& EXMKND)
{
    const QString code = row.EXMCOD.trimmed();
    // Tested before the stored text, so these items are left alone even when they hold one.
    if (code == u"HH006" || rlt011bKeptEmpty(code))
        return std::nullopt;
    if (!row.text.isEmpty())
        return row.text;
    return EXMKND == u"08" ? QStringLiteral("없음") : QStringLiteral("특이소견없음");
}

TextSave SaveBulkTexts(const VisitDay& v, const std::vector<TextRow>& rows)
{
    TextSave out;
    db::TransactionScope tx;
    if (const auto refused = rlt011bRefused(v)) {
        out.outcome = *refused;
        return out;
    }
    for (int i = 0; i < int(rows.size()); ++i) {
        const TextRow& row = rows[i];
        if (row.name.trimmed().isEmpty() || !rlt011bRowExists(v, row.ORDNUM))
            continue;
        bool ecg = false;
        const QString text = BulkText(row, &ecg);
        rlt011bWriteText(v, "EXMCOD", row.EXMCOD.trimmed(), text);
        out.written.push_back(i);
        // The lookup keeps a second "E01" row from being inserted when the ECG text was emptied
        // after an earlier save.
        if (ecg && RIMEXRAYT().SelectByKey(v, rlt011bEcg, QStringLiteral("E01")) < 1)
            RIMEXRAYT().Insert(dayKeyed(
                v,
                IMEXRAYTRow{.EXMCOD = rlt011bEcg, .JUGCOD = "E01", .JUGTYP = "1", .JUGNME = QStringLiteral("정상")}));
    }
    tx.commit();
    return out;
}

TextSave SaveDefaultTexts(const VisitDay& v, const std::vector<TextRow>& rows)
{
    TextSave out;
    db::TransactionScope tx;
    if (const auto refused = rlt011bRefused(v)) {
        out.outcome = *refused;
        return out;
    }
    for (int i = 0; i < int(rows.size()); ++i) {
        const TextRow& row = rows[i];
        if (row.name.trimmed().isEmpty())
            continue;
        const auto text = DefaultText(row, v.EXMKND);
        // The text is settled first, so an item without a default costs no query.
        if (!text || !rlt011bRowExists(v, row.ORDNUM))
            continue;
        rlt011bWriteText(v, "ORDNUM", row.ORDNUM.trimmed(), *text);
        out.written.push_back(i);
    }
    tx.commit();
    return out;
}

QString WorkListTitle(const QString& from, const QString& to, const QStringList& codeNames, const QString& workplace)
{
    QString title = from + u'~' + to;
    // value() gives an empty string past the end of the list, so a short list is harmless: with
    // two names the last two turns add only their blanks.
    for (int i = 0; i < 4; ++i)
        title += u' ' + codeNames.value(i);
    return title + u' ' + workplace + QStringLiteral(" 검사결과 입력현황");
}

}  // namespace rlt011
