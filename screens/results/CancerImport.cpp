/*
 * Walks the listed visits and copies each laboratory item's state and result from the hospital's
 * order queue into its item row. ImportResults runs the loop, canimpItem takes one item from
 * hospital read through database write to acknowledgement, and one CanimpPanel per visit gathers
 * what the closing panel judgement needs. The hospital reads come before the transaction opens,
 * and the taken flag is asked for after it has committed. The Step each item returns tells the
 * loop to count it, pass on or stop.
 */
#include "screens/results/CancerImport.h"
#include "app/shell/Messages.h"
#include "app/link/HospitalLink.h"
#include "app/link/HospitalOrders.h"
#include "platform/db/Errors.h"
#include "platform/db/Databases.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIMEXRAYT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/exam/RIMEXAMOT.h"

namespace canimp {

namespace {

const char* const kCanimpPanel = "L454580";
const char* const kCanimpCytology = "CY1001SP";

// Piece n (from 1) of an order record: the text before the n-th "|"; the text
// after the last "|" is no piece, and only 26 pieces count.
QString canimpPiece(const QString& record, int n)
{
    const QStringList parts = record.split(u'|');
    // "A|B|" splits into three parts, so n = 2 gives "B" and n = 3 is refused; in "A|B" the "B"
    // has no closing bar and n = 2 gives an empty text.
    if (n < 1 || n > 26 || n >= parts.size())
        return {};
    return parts.at(n - 1).trimmed();
}

bool canimpNegative(const QString& text) { return text.contains(QLatin1String("NEGATIVE"), Qt::CaseInsensitive); }

// The third and fourth characters as a whole number above 80.
bool canimpSubItemPositive(const QString& result)
{
    // "0.85" yields "85" and counts as positive, "0.80" does not, and "0.8" leaves one character
    // and is refused.
    const QString digits = result.mid(2, 2);
    if (digits.size() != 2 || !digits.at(0).isDigit() || !digits.at(1).isDigit())
        return false;
    return digits.toInt() > 80;
}

// "POS" and "NEG" match whole and in any case, for every code, before the two codes with words of
// their own are tried. A result that matches nothing comes back exactly as it was received.
QString canimpMapped(const QString& code, const QString& result)
{
    const QString upper = result.toUpper();
    if (upper == QLatin1String("POS"))
        return QStringLiteral("+");
    if (upper == QLatin1String("NEG"))
        return QStringLiteral("-");
    if (code == QLatin1String("B4120A")) {
        if (upper == QLatin1String("POSITIVE"))
            return QStringLiteral("양성");
        if (upper == QLatin1String("NEGATIVE"))
            return QStringLiteral("음성");
    }
    if (code == QLatin1String(kCanimpCytology) && canimpNegative(result))
        return QStringLiteral("음성");
    return result;
}

// ORDNUM stays empty until the panel item itself arrives with a result, which is what allows the
// judgement at the end of the visit.
struct CanimpPanel {
    int positive = 0;
    QString ORDNUM, state;
};

enum class Step { Written, Left, Stop };

// One command; an M error asks whether to go on with the next item.
bool canimpCall(const char* code, const QStringList& params, const ErrorAnswer& onError, QString& value, Step& failed)
{
    const his::Result r = his::Call(QString::fromLatin1(code), params);
    if (r.ok) {
        value = r.value;
        return true;
    }
    // Without a handler an M error is treated like OK, so the item is left and the import goes on.
    failed = !onError || onError(r.ErrorText()) ? Step::Left : Step::Stop;
    return false;
}

Step canimpItem(const ListedVisit& v, const RIMEXAMMT& items, int i, CanimpPanel& panel, const ErrorAnswer& onError,
                Outcome& out)
{
    const VisitDay& d = v.day;
    const QString code = items.EXMCOD[i], ordnum = items.ORDNUM[i];
    const QString kind = his::SpecimenType(items.SPCTYP[i], items.SOUCOD[i]);
    // The taken flag below is sent with this same list, so it names the very order that was read.
    const QStringList order = {d.PATNUM, d.ORDDAT, d.ORDDAT, kind, ordnum};
    Step failed = Step::Left;
    QString record, result;
    if (!canimpCall(his::kOrderRecord, order, onError, record, failed))
        return failed;
    if (record.isEmpty())
        return Step::Left;  // the queue does not hold the order
    if (!canimpCall(his::kResultPiece, {record, QStringLiteral("21")}, onError, result, failed))
        return failed;
    const QString state = canimpPiece(record, 12), specimen = canimpPiece(record, 14);
    const QString specimenTime = canimpPiece(record, 16) + u' ' + canimpPiece(record, 17);
    QString second, third;
    bool negativeSmear = false;
    // A "T" result goes to the text columns and is cleared, so the branch below updates the
    // progress alone. For a negative cytology the second text becomes the short word while the
    // third keeps the full wording.
    if (items.RSLTYP[i] == QLatin1String("T")) {
        second = third = result;
        if (code == QLatin1String(kCanimpCytology) && canimpNegative(result)) {
            second = QStringLiteral("음성");
            negativeSmear = true;
        }
        result.clear();
    }
    bool panelItem = false, subItem = false;
    if (!result.isEmpty()) {
        result = canimpMapped(code, result);
        subItem = code == QLatin1String("L45458001") || code == QLatin1String("L45458002") ||
                  code == QLatin1String("L45458003");
        panelItem = code == QLatin1String(kCanimpPanel);
    }
    try {
        // A WidthError jumps past the commit, so progress, result, texts and the follow-up row are
        // stored together or not at all.
        db::TransactionScope tx;
        if (!result.isEmpty()) {
            RIMEXAMOT().UpdateProgressAndResult(d, ordnum, result, state);
            if (d.EXMTYP == QLatin1String("A"))
                RIMEXAMOT().UpdateSpecimen(d, ordnum, state, specimen, specimenTime);
        } else {
            RIMEXAMOT().UpdateProgress(d, ordnum, state);
        }
        RIMEXAMOT().UpdateResultTexts(d, ordnum, second, third, {});
        if (negativeSmear)
            RIMEXRAYT().InsertIfMissing(d, code, QStringLiteral("B"), QStringLiteral("02"), QStringLiteral("음성"));
        tx.commit();
    } catch (const db::WidthError& e) {
        out.skipped << v.PATNME + u' ' + code + u' ' + items.EXMNME[i] + QStringLiteral(": ") +
                       qvs::failureLine(e, QStringLiteral("저장하지 못했습니다."));
        return Step::Left;
    }
    // Counted after the commit, so a sub-item that could not be stored has no say in the panel.
    if (subItem && canimpSubItemPositive(result))
        ++panel.positive;
    if (panelItem) {
        panel.ORDNUM = ordnum;
        panel.state = state;
    }
    const bool written = !(result.isEmpty() && second.isEmpty() && third.isEmpty());
    if (written && state == QLatin1String("E")) {
        QString answer;
        // The row is already committed here, so a failure answered with OK still counts the item
        // as written.
        if (!canimpCall(his::kTakenFlag, order, onError, answer, failed))
            return failed == Step::Stop ? Step::Stop : Step::Written;
        if (!answer.isEmpty()) {
            try {
                RIMEXAMOT().UpdateRemark(d, code, answer);
            } catch (const db::WidthError& e) {
                out.skipped << v.PATNME + u' ' + code + u' ' + items.EXMNME[i] + QStringLiteral(": ") +
                                   qvs::failureLine(e, QStringLiteral("저장하지 못했습니다."));
            }
        }
    }
    return Step::Written;
}

}  // namespace

Outcome ImportResults(const std::vector<ListedVisit>& visits, const ErrorAnswer& onError, const Progress& progress)
{
    Outcome out;
    if (!his::Active())
        return out;
    const int listed = int(visits.size());
    for (int r = 0; r < listed; ++r) {
        const ListedVisit& v = visits[size_t(r)];
        if (v.shownDate.trimmed().isEmpty() || v.day.PATNUM.trimmed().isEmpty())
            continue;
        RIMEXAMMT items;
        const int n = items.ListSlipItems(v.day, {});
        // Made anew for each visit, so one examinee's positives never reach the next.
        CanimpPanel panel;
        for (int i = 0; i < n; ++i) {
            const Step s = canimpItem(v, items, i, panel, onError, out);
            if (s == Step::Stop) {
                out.stopped = true;
                return out;
            }
            if (s == Step::Written)
                ++out.items;
            if (progress)
                progress(r + 1, QStringLiteral("%1 ==> %2 : ").arg(listed).arg(r + 1) + v.PATNME + u' ' +
                                    items.EXMCOD[i] + u' ' + items.EXMNME[i] + QStringLiteral(" 자료가 처리되었습니다."));
        }
        // Judged after the loop because sub-items may follow the panel item; it replaces the
        // result stored for the panel item itself. Sub-items "0.85", "0.40" and "0.10" give one
        // positive and so "양성".
        if (!panel.ORDNUM.isEmpty())
            RIMEXAMOT().UpdateProgressAndResult(v.day, panel.ORDNUM,
                                                panel.positive > 0 ? QStringLiteral("양성") : QStringLiteral("음성"),
                                                panel.state);
    }
    db::Databases::optimizeThreadSessions();
    return out;
}

}  // namespace canimp
