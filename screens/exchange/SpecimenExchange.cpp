#include "screens/exchange/SpecimenExchange.h"

#include "app/link/HospitalLink.h"
#include "app/link/HospitalOrders.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIMEXRAYT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/exam/RIMEXAMOT.h"

namespace specx {

namespace {

const char* const kSpecxResultField = "S VALUE=$P(P0,\"|\",P1)";
const char* const kSpecxTaken = "S VALUE=$$SETF^vBSBBACK(P0,P1,P2,P3,P4)";
const char* const kSpecxPanel = "L454580";

QString specxWho(const SpecimenVisit& v, const QString& item)
{
    return v.day.PATNUM + u' ' + v.PATNME + u' ' + item;
}

bool specxLaboratory(const QString& SLIPCD)
{
    return SLIPCD.startsWith(u'L') || SLIPCD.startsWith(QLatin1String("NR"));
}

bool specxContainsNegative(const QString& text)
{
    return text.contains(QLatin1String("NEGATIVE"), Qt::CaseInsensitive);
}

// One order: sent when the queue lacks it, then progress "A"; a failed command
// leaves the row as it is.
bool specxSend(const SpecimenVisit& v, const his::Order& o, const QString& today, const QString& now,
               RunOutcome& out)
{
    const his::Step step = his::QueueOrder(o, today, now);
    if (!step.ok) {
        out.failed << specxWho(v, o.SOUCOD) + QStringLiteral(": ") + step.error;
        return false;
    }
    if (RIMEXAMOT().SelectByOrder(v.day, o.ORDNUM, {}) > 0)
        RIMEXAMOT().UpdateProgress(v.day, o.ORDNUM, QStringLiteral("A"));
    ++out.items;
    return true;
}

void specxRegister(const SpecimenVisit& v, RunOutcome& out)
{
    const his::Step s = his::RegisterPatient(v.day.PATNUM, v.PATNME, v.RESNO);
    if (!s.ok)
        out.failed << specxWho(v, QString()).trimmed() + QStringLiteral(": ") + s.error;
}

his::Order specxOrder(const SpecimenVisit& v, const RIMEXAMMT& items, int i)
{
    return {v.day.PATNUM, v.day.ORDDAT, v.day.EXMSEQ, his::InOut(v.day.EXMTYP),
            his::SpecimenType(items.SPCTYP[i], items.SOUCOD[i]), items.ORDNUM[i], items.SOUCOD[i],
            items.SLPCD3[i], items.ROMCD3[i], items.SPCNO1[i], items.SPCOD3[i]};
}

// The panel of a visit's download: the sub-items counted positive, and the
// panel's own order number and state once it came back with a result.
struct SpecxPanel {
    int positive = 0;
    QString ORDNUM, state;
};

// One item back from the queue: its writes in one transaction, then the
// hospital is told the result was taken. False when a command failed (nothing written).
bool specxDownloadItem(const SpecimenVisit& v, const RIMEXAMMT& items, int i, Mapping mapping, SpecxPanel& panel,
                       RunOutcome& out)
{
    const VisitDay& d = v.day;
    const QString code = items.EXMCOD[i];
    const QString ordnum = items.ORDNUM[i];
    his::Order o;
    o.PATNUM = d.PATNUM;
    o.ORDDAT = d.ORDDAT;
    o.specimenType = his::SpecimenType(items.SPCTYP[i], items.SOUCOD[i]);
    o.ORDNUM = ordnum;
    const his::Step read = his::ReadOrder(o);
    his::Result field;
    if (read.ok)
        field = his::Call(QString::fromLatin1(kSpecxResultField), {read.value, QStringLiteral("21")});
    if (!read.ok || !field.ok) {
        out.failed << specxWho(v, code) + QStringLiteral(": ") + (read.ok ? field.ErrorText() : read.error);
        return false;
    }
    const QueueRecord q = ParseQueue(read.value);
    QString result = field.value;
    QString second, third;
    bool finding = false;
    if (items.RSLTYP[i] == QLatin1String("T")) {
        second = third = result;
        result.clear();
        if (mapping == Mapping::Visit && code == QLatin1String("CY1001SP") && specxContainsNegative(second)) {
            second = QStringLiteral("음성");
            finding = true;
        }
    }
    if (!result.isEmpty()) {
        result = MappedResult(mapping, code, result);
        if (code == QLatin1String("L45458001") || code == QLatin1String("L45458002") ||
            code == QLatin1String("L45458003")) {
            if (SubItemPositive(result))
                ++panel.positive;
        } else if (code == QLatin1String(kSpecxPanel)) {
            panel.ORDNUM = ordnum;
            panel.state = q.state;
        }
    }
    {
        db::TransactionScope tx;
        if (!result.isEmpty()) {
            RIMEXAMOT().UpdateProgressAndResult(d, ordnum, result, q.state);
            if (d.EXMTYP == QLatin1String("A"))
                RIMEXAMOT().UpdateSpecimen(d, ordnum, q.state, q.specimen, q.specimenDate);
        } else {
            RIMEXAMOT().UpdateProgress(d, ordnum, q.state);
        }
        RIMEXAMOT().UpdateResultTexts(d, ordnum, second, third, {});
        if (finding && RIMEXRAYT().SelectByKey(d, code, QStringLiteral("B")) < 0) {
            IMEXRAYTRow f;
            f.PATNUM = d.PATNUM;
            f.ORDDAT = d.ORDDAT;
            f.EXMCOD = code;
            f.JUGCOD = QStringLiteral("B");
            f.JUGTYP = QStringLiteral("02");
            f.JUGNME = QStringLiteral("음성");
            f.EXMDAT = d.EXMDAT;
            f.EXMSBK = d.EXMSBK;
            f.EXMTYP = d.EXMTYP;
            f.EXMKND = d.EXMKND;
            f.EXMSEQ = d.EXMSEQ;
            RIMEXRAYT().Insert(f);
        }
        tx.commit();
    }
    ++out.items;
    if (q.state == QLatin1String("E") && !(result.isEmpty() && second.isEmpty() && third.isEmpty())) {
        const his::Result taken = his::Call(QString::fromLatin1(kSpecxTaken),
                                            {d.PATNUM, d.ORDDAT, d.ORDDAT, o.specimenType, ordnum});
        if (!taken.ok)
            out.failed << specxWho(v, code) + QStringLiteral(": ") + taken.ErrorText();
        else if (!taken.value.isEmpty())
            RIMEXAMOT().UpdateRemark(d, code, taken.value);
    }
    return true;
}

QString specxProgress(int listed, int row)
{
    return QStringLiteral("%1 ==> %2 : ").arg(listed).arg(row);
}

}  // namespace

QString SlipClass(int choice)
{
    static const char* const classes[] = {"", "L", "R", "P"};
    return QString::fromLatin1(classes[qBound(0, choice, 3)]);
}

QString SlipGroup(int choice)
{
    static const char* const groups[] = {"AL", "LN", "R", "P"};
    return QString::fromLatin1(groups[qBound(0, choice, 3)]);
}

RunOutcome UploadOrders(const std::vector<SpecimenVisit>& visits, const QString& slipGroup, int listed,
                        const QString& today, const Clock& now, const Shown& shown)
{
    RunOutcome out;
    if (!his::Active())
        return out;
    for (const SpecimenVisit& v : visits) {
        if (v.day.PATNUM.trimmed().isEmpty())
            continue;
        const QString time = now();
        specxRegister(v, out);
        RIMEXAMMT items;
        const int n = items.ListItemsBySlipGroup(v.day, slipGroup, {});
        for (int i = 0; i < n; ++i) {
            if (specxLaboratory(items.SLIPCD[i]) && items.SPCNO1[i].trimmed().isEmpty())
                continue;
            if (specxSend(v, specxOrder(v, items, i), today, time, out) && shown)
                shown(v.row, specxProgress(listed, v.row) + v.PATNME + u' ' + items.SOUCOD[i] + u' ' +
                                 items.SOUNME[i] + QStringLiteral(" 자료가 처리되었습니다."));
        }
    }
    return out;
}

RunOutcome UploadItem(const std::vector<SpecimenVisit>& visits, const QString& EXMCOD, int listed,
                      const QString& today, const Clock& now, const Shown& shown)
{
    RunOutcome out;
    if (!his::Active())
        return out;
    for (const SpecimenVisit& v : visits) {
        if (v.day.PATNUM.trimmed().isEmpty())
            continue;
        const QString time = now();
        specxRegister(v, out);
        RIMEXAMMT items;
        if (items.ListItemsWithHospitalCodes(v.day, EXMCOD, {}) <= 0)
            continue;
        if (specxSend(v, specxOrder(v, items, 0), today, time, out) && shown)
            shown(v.row, specxProgress(listed, v.row) + v.day.PATNUM + u' ' + v.PATNME + u' ' + items.SOUCOD[0] +
                             u' ' + items.SOUNME[0] + QStringLiteral(" 자료가 처리되었습니다."));
    }
    return out;
}

QueueRecord ParseQueue(const QString& value)
{
    QStringList fields = value.split(u'|');
    fields.removeLast();  // the text after the last "|" is no field
    auto field = [&](int n) { return n <= qMin<qsizetype>(fields.size(), 26) ? fields.at(n - 1) : QString(); };
    QueueRecord q;
    q.state = field(12);
    q.specimen = field(14);
    q.specimenDate = (field(16).trimmed() + u' ' + field(17).trimmed()).trimmed();
    return q;
}

bool SubItemPositive(const QString& result)
{
    const QString digits = result.mid(2, 2);
    if (digits.size() != 2 || !digits.at(0).isDigit() || !digits.at(1).isDigit())
        return false;
    return digits.toInt() > 80;
}

QString MappedResult(Mapping m, const QString& code, const QString& result)
{
    QString r = result;
    const QString upper = r.toUpper();
    const bool posNeg = m == Mapping::Visit || code == QLatin1String("C4802") || code == QLatin1String("C4812");
    if (posNeg && upper == QLatin1String("POS"))
        return QStringLiteral("+");
    if (posNeg && upper == QLatin1String("NEG"))
        return QStringLiteral("-");
    if (code == QLatin1String("B4120A")) {
        if (upper == QLatin1String("POSITIVE"))
            return QStringLiteral("양성");
        if (upper == QLatin1String("NEGATIVE"))
            return QStringLiteral("음성");
    }
    if (m == Mapping::Visit && code == QLatin1String("CY1001SP") && specxContainsNegative(r))
        return QStringLiteral("음성");
    return r;
}

RunOutcome DownloadResults(const std::vector<SpecimenVisit>& visits, const QString& slipGroup, int listed,
                           const Shown& shown)
{
    RunOutcome out;
    if (!his::Active())
        return out;
    for (const SpecimenVisit& v : visits) {
        RIMEXAMMT items;
        const int n = items.ListSlipItems(v.day, slipGroup, {});
        SpecxPanel panel;
        for (int i = 0; i < n; ++i)
            if (specxDownloadItem(v, items, i, Mapping::Visit, panel, out) && shown)
                shown(v.row, specxProgress(listed, v.row) + v.PATNME + u' ' + items.EXMCOD[i] + u' ' +
                                 items.EXMNME[i] + QStringLiteral(" 자료가 처리되었습니다."));
        if (!panel.ORDNUM.isEmpty())
            RIMEXAMOT().UpdateProgressAndResult(v.day, panel.ORDNUM,
                                                panel.positive > 0 ? QStringLiteral("양성") : QStringLiteral("음성"),
                                                panel.state);
    }
    return out;
}

RunOutcome DownloadItem(const std::vector<SpecimenVisit>& visits, const QString& EXMCOD, int listed,
                        const Shown& shown)
{
    RunOutcome out;
    if (!his::Active())
        return out;
    for (const SpecimenVisit& v : visits) {
        if (v.day.PATNUM.trimmed().isEmpty())
            continue;
        RIMEXAMMT items;
        if (items.ListSlipItemsByCode(v.day, {}, EXMCOD, {}) <= 0)
            continue;
        SpecxPanel panel;  // one item read: no verdict, the panel keeps its own result
        if (specxDownloadItem(v, items, 0, Mapping::Item, panel, out) && shown)
            shown(v.row, specxProgress(listed, v.row) + v.day.PATNUM + u' ' + v.PATNME + u' ' + items.EXMCOD[0] +
                             u' ' + items.EXMNME[0] + QStringLiteral(" 자료가 처리되었습니다."));
    }
    return out;
}

RunOutcome DeleteItemSpecimens(const std::vector<SpecimenVisit>& visits, const QString& EXMCOD, int listed,
                               const Shown& shown)
{
    RunOutcome out;
    for (const SpecimenVisit& v : visits) {
        if (v.day.PATNUM.trimmed().isEmpty())
            continue;
        RIMEXAMMT item;
        if (item.SelectByItem(v.day, EXMCOD, QStringLiteral("Y")) <= 0)
            continue;
        RIMEXAMMT().UpdateSpecimenByItem(v.day, EXMCOD, {}, {}, {});
        ++out.items;
        if (shown)
            shown(v.row, specxProgress(listed, v.row) + v.day.PATNUM + u' ' + v.PATNME + u' ' + EXMCOD + u' ' +
                             item.EXMNME.text() + QStringLiteral(" 자료가 처리되었습니다."));
    }
    return out;
}

int SaveResults(const VisitDay& day, const std::vector<CorrectedResult>& rows, const Shown& shown)
{
    int saved = 0;
    db::TransactionScope tx;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const CorrectedResult& r = rows[i];
        if (r.EXMNME.trimmed().isEmpty())
            continue;
        if (RIMEXAMMT().SelectByOrder(day, r.ORDNUM) <= 0)
            continue;
        RIMEXAMMT().UpdateResultByOrder(day, r.ORDNUM, r.RESLT1);
        ++saved;
        if (shown)
            shown(i + 1, QStringLiteral("%1 ==> %2 ").arg(rows.size()).arg(i + 1) + r.EXMNME +
                             QStringLiteral(" 자료가 저장 되었습니다."));
    }
    tx.commit();
    return saved;
}

}  // namespace specx
