/*
 * Sends the specimen orders of visits to the hospital's queue, brings results back into the item
 * rows, and writes the same data as hand-over lines and insert scripts. Uploads turn item rows
 * into his::Order values, queue them and then mark progress; downloads read the queue record and
 * its result, refuse unreadable replies, map the result, store it in one transaction and only then
 * tell the hospital. Failed commands become lines of a RunOutcome, and the queue runs do nothing
 * while his::Active() is false. The line builders touch no file: WriteHandOverFile encodes and
 * stores what they return.
 */
#include "screens/exchange/SpecimenExchange.h"

#include "app/common/SqlScript.h"
#include "app/link/HospitalLink.h"
#include "app/link/HospitalOrders.h"
#include "app/shell/Messages.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "platform/text/Cp949.h"

#include <QDir>
#include "records/clinical/RIMEXRAYT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/exam/RIMEXAMOT.h"
#include "records/master/RIMCITEMT.h"
#include "records/master/RIMOITEMT.h"
#include "records/visit/RIMRESVMT.h"

namespace specx {

namespace {

const char* const kSpecxResultField = his::kResultPiece;
const char* const kSpecxTaken = his::kTakenFlag;
// The sub-items carry this code with 01, 02 or 03 added: "L454580" and "L45458001". Compare whole
// codes, as a test of the beginning would take a sub-item for the panel.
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
    // Progress moves after the order is queued, so a refused order is not marked as sent. An order
    // with no row here is still counted, since the queue has taken it.
    if (RIMEXAMOT().SelectByOrder(v.day, o.ORDNUM, {}) > 0)
        RIMEXAMOT().UpdateProgress(v.day, o.ORDNUM, QStringLiteral("A"));
    ++out.items;
    return true;
}

// A failed registration is noted but does not stop the visit: its orders are still sent. trimmed()
// drops the blank that the empty item name leaves.
void specxRegister(const SpecimenVisit& v, RunOutcome& out)
{
    const his::Step s = his::RegisterPatient(v.day.PATNUM, v.PATNME, v.RESNO);
    if (!s.ok)
        out.failed << specxWho(v, QString()).trimmed() + QStringLiteral(": ") + s.error;
}

// The initialisers must follow the order in which his::Order declares its members, or this does
// not compile. specxDownloadItem works out specimenType by the same call; change both together, or
// a download asks with another value than the upload sent.
his::Order specxOrder(const SpecimenVisit& v, const RIMEXAMMT& items, int i)
{
    return {.PATNUM = v.day.PATNUM,
            .ORDDAT = v.day.ORDDAT,
            .EXMSEQ = v.day.EXMSEQ,
            .inOut = his::InOut(v.day.EXMTYP),
            .specimenType = his::SpecimenType(items.SPCTYP[i], items.SOUCOD[i]),
            .ORDNUM = items.ORDNUM[i],
            .SOUCOD = items.SOUCOD[i],
            .SLPCD3 = items.SLPCD3[i],
            .ROMCD3 = items.ROMCD3[i],
            .SPCNO1 = items.SPCNO1[i],
            .SPCOD3 = items.SPCOD3[i]};
}

// The panel of a visit's download: the sub-items counted positive, and the
// panel's own order number and state once it came back with a result.
struct SpecxPanel {
    // One panel serves one visit. An empty ORDNUM means the panel's own item brought no stored
    // result, and DownloadResults then writes no verdict.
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
    // The result text is asked for with the record just read, so a failed first call skips the
    // second. The error line below therefore takes its words from `read` or from `field`,
    // whichever failed.
    if (read.ok)
        field = his::Call(QString::fromLatin1(kSpecxResultField), {read.value, QStringLiteral("21")});
    if (!read.ok || !field.ok) {
        out.failed << specxWho(v, code + u' ' + items.EXMNME[i]) + QStringLiteral(": ") +
                          (read.ok ? field.ErrorText() : read.error);
        return false;
    }
    const QString who = specxWho(v, code + u' ' + items.EXMNME[i]);
    // An empty queue record, or one without a field, is no reply of the laboratory.
    if (!read.value.contains(u'|')) {
        out.failed << who + QStringLiteral(": 검사실의 응답에 자료가 없어 처리하지 않았습니다.");
        return false;
    }
    // Both replies are checked before anything is written, so one unreadable reply refuses the
    // item whole.
    for (const QString& reply : {read.value, field.value})
        if (const std::optional<qvs::Refused> why = ReplyRefusal(reply)) {
            out.failed << who + QStringLiteral(": ") + why->words;
            return false;
        }
    const QueueRecord q = ParseQueue(read.value);
    QString result = field.value;
    QString second, third;
    bool finding = false;
    // A text item fills the two text columns and empties `result`, which keeps it out of
    // MappedResult and of the panel count. For a CY1001SP reply containing "Negative", `second`
    // becomes "음성" while `third` keeps the laboratory's own words, and `finding` adds the X-ray
    // row below.
    if (items.RSLTYP[i] == QLatin1String("T")) {
        second = third = result;
        result.clear();
        if (mapping == Mapping::Visit && code == QLatin1String("CY1001SP") && specxContainsNegative(second)) {
            second = QStringLiteral("음성");
            finding = true;
        }
    }
    if (!result.isEmpty())
        result = MappedResult(mapping, code, result);
    // Two kinds of error become a line of the outcome. Another exception leaves the function with
    // the transaction uncommitted and ends the run, as the callers here do not catch it.
    try {
        db::TransactionScope tx;
        // A reply without a result moves the progress alone, so a result already stored is not
        // overwritten with nothing.
        if (!result.isEmpty()) {
            RIMEXAMOT().UpdateProgressAndResult(d, ordnum, result, q.state);
            if (d.EXMTYP == QLatin1String("A"))
                RIMEXAMOT().UpdateSpecimen(d, ordnum, q.state, q.specimen, q.specimenDate);
        } else {
            RIMEXAMOT().UpdateProgress(d, ordnum, q.state);
        }
        RIMEXAMOT().UpdateResultTexts(d, ordnum, second, third, {});
        if (finding)
            RIMEXRAYT().InsertIfMissing(d, code, QStringLiteral("B"), QStringLiteral("02"), QStringLiteral("음성"));
        tx.commit();
    } catch (const db::WidthError& e) {
        // Refused before any statement ran: a reply that does not fit its column.
        out.failed << who + QStringLiteral(": ") + qvs::failureLine(e, {});
        return false;
    } catch (const db::ConversionError& e) {
        out.failed << who + QStringLiteral(": ") + qvs::failureLine(e, {});
        return false;
    }
    ++out.items;
    // Only a stored reply counts for the panel.
    if (!result.isEmpty()) {
        if (code == QLatin1String("L45458001") || code == QLatin1String("L45458002") ||
            code == QLatin1String("L45458003")) {
            if (SubItemPositive(result))
                ++panel.positive;
        } else if (code == QLatin1String(kSpecxPanel)) {
            panel.ORDNUM = ordnum;
            panel.state = q.state;
        }
    }
    // Told after the commit, so the hospital does not hear of a result that was not stored, and
    // only for state "E" with some text received. A failure here still returns true: the item is
    // stored and counted, and also has a line in `failed`.
    if (q.state == QLatin1String("E") && !(result.isEmpty() && second.isEmpty() && third.isEmpty())) {
        const his::Result taken = his::Call(QString::fromLatin1(kSpecxTaken),
                                            {d.PATNUM, d.ORDDAT, d.ORDDAT, o.specimenType, ordnum});
        if (!taken.ok)
            out.failed << who + QStringLiteral(": ") + taken.ErrorText();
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

// qBound keeps the index inside the table: -1 gives the first entry, 7 the last. SlipGroup and
// FileSlipGroup take the same kind of choice with other codes, so choice 1 is "L" here and "LN"
// there. A new choice means extending the three tables and their upper bound of 3.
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

std::vector<SpecimenCandidate> ListVisits(const SpecimenFilter& f, const QString& EXMCOD)
{
    std::vector<SpecimenCandidate> out;
    RIMRESVMT r;
    const QString boundary = f.halfDay.isEmpty() ? QString() : f.boundary;
    const int n = EXMCOD.isEmpty()
                      ? r.ListWithSpecimenItems(f.from, f.to, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ,
                                                QStringLiteral("B"), f.CUSTCD, SlipClass(f.slip), f.halfDay, boundary, {})
                      : r.ListWithSpecimenItem(f.from, f.to, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ,
                                               QStringLiteral("B"), f.CUSTCD, SlipClass(f.slip), f.halfDay, boundary, {},
                                               EXMCOD);
    // A negative count would turn into a huge unsigned size and make reserve() throw, hence the
    // qMax; the loop runs no turn for it anyway.
    out.reserve(qMax(n, 0));
    for (int i = 0; i < n; ++i) {
        SpecimenCandidate c;
        c.visit.day = VisitDay(VisitKey::at(r, i), r.ORDDAT[i]);
        c.visit.PATNME = r.PATNME[i];
        c.visit.RESNO = r.RESNO[i];
        c.visit.EXAMYY = r.EXAMYY[i];
        c.visit.row = i + 1;
        c.PKGNME = r.PKGNME[i];
        // Filled from the list over several items alone; with one item asked for, the caller
        // already knows the code.
        if (EXMCOD.isEmpty())
            c.items = r.EXMCOD[i];
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<OrderItem> ListOrderItems(const VisitDay& day, const QString& slipGroup)
{
    std::vector<OrderItem> out;
    RIMEXAMMT items;
    const int n = items.ListItemsBySlipGroup(day, slipGroup, {});
    for (int i = 0; i < n; ++i)
        out.push_back({.EXMNME = items.EXMNME[i],
                       .SPCNO1 = items.SPCNO1[i],
                       .SLPCD3 = items.SLPCD3[i],
                       .ROMCD3 = items.ROMCD3[i],
                       .SPCOD3 = items.SPCOD3[i],
                       .TUBCD3 = items.TUBCD3[i],
                       .SPCTYP = items.SPCTYP[i]});
    return out;
}

std::vector<ResultItem> ListResultItems(const VisitDay& day, const QString& slipGroup)
{
    std::vector<ResultItem> out;
    RIMEXAMMT items;
    const int n = items.ListSlipItems(day, slipGroup, {});
    for (int i = 0; i < n; ++i)
        out.push_back({.EXMNME = items.EXMNME[i],
                       .RESLT1 = items.RESLT1[i],
                       .RESLT2 = ReadTextIMEXAMMT(day, items.ORDNUM[i], {}, QStringLiteral("TXT2")),
                       .SPCNO1 = items.SPCNO1[i],
                       .ORDNUM = items.ORDNUM[i],
                       .EXMCOD = items.EXMCOD[i]});
    return out;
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
        // Taken once for each visit, so its orders carry one time even if sending them takes a
        // while.
        const QString time = now();
        specxRegister(v, out);
        RIMEXAMMT items;
        const int n = items.ListItemsBySlipGroup(v.day, slipGroup, {});
        for (int i = 0; i < n; ++i) {
            // A laboratory item, slip "L..." or "NR...", is passed over without a message until it
            // has a specimen number. An item of another slip, such as "R...", is sent without one.
            if (specxLaboratory(items.SLIPCD[i]) && items.SPCNO1[i].trimmed().isEmpty())
                continue;
            // specxSend has to stand left of `&&`: it does the sending, and with `shown` tested
            // first a run without a callback would send nothing.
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
        // Comes after the registration, so a visit that lacks the item has its patient registered
        // all the same.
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
    // Positions count from 1 and stop at 26. "a|b|c" yields the fields "a" and "b", and a position
    // past the end reads as empty, so a short record gives an empty state instead of an index
    // error. split() returns at least one part, which keeps removeLast() valid. Fields 16 and 17
    // are joined with a blank, and the outer trim removes it when one of them is empty.
    QStringList fields = value.split(u'|');
    fields.removeLast();  // the text after the last "|" is no field
    auto field = [&](int n) { return n <= qMin<qsizetype>(fields.size(), 26) ? fields.at(n - 1) : QString(); };
    QueueRecord q;
    q.state = field(12);
    q.specimen = field(14);
    q.specimenDate = (field(16).trimmed() + u' ' + field(17).trimmed()).trimmed();
    return q;
}

// Three tests follow, from plain to subtle: control characters and U+FFFD, the mark decoders leave
// for unreadable bytes; characters code page 949 cannot hold; and Korean text read one byte at a
// time, which passes the first two. Tab, CR and LF are allowed.
std::optional<qvs::Refused> ReplyRefusal(const QString& reply)
{
    static const QString refused = QStringLiteral("검사실의 응답이 한글 코드(949)로 읽히지 않아 저장하지 않았습니다.");
    bool singleBytes = true, high = false;
    for (const QChar c : reply) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n') || (u >= 0x7F && u < 0xA0) || u == 0xFFFD)
            return refused;
        singleBytes = singleBytes && u <= 0xFF;
        high = high || u >= 0x80;
    }
    if (!cp949::firstUnencodable(reply).isEmpty())
        return refused;
    // The bytes of code page 949 taken one by one: every character above ASCII
    // pairs with the next into a character of the code page, Hangul among them
    // (a lone "°" or "µ" of a unit is no such pair).
    if (singleBytes && high) {
        // "가" has the bytes B0 A1; read singly they are "°" and "¡", a pair with a Hangul lead
        // byte, so the reply is refused. In "°C" the byte B0 is followed by 43, which is outside
        // the area: pairing breaks and the reply is kept.
        const QByteArray bytes = reply.toLatin1();
        auto inArea = [](uchar b) { return b >= 0xA1 && b <= 0xFE; };
        bool paired = true, hangul = false;
        for (qsizetype i = 0; i < bytes.size() && paired; ++i) {
            const uchar b = uchar(bytes[i]);
            if (b < 0x80)
                continue;
            paired = i + 1 < bytes.size() && inArea(b) && inArea(uchar(bytes[i + 1]));
            hangul = hangul || (b >= 0xB0 && b <= 0xC8);
            // Steps over the second byte of the pair, which would otherwise be tested as the start
            // of another.
            ++i;
        }
        if (paired && hangul)
            return refused;
    }
    return std::nullopt;
}

bool SubItemPositive(const QString& result)
{
    const QString digits = result.mid(2, 2);
    // A result shorter than four characters, or with anything but digits in the third and fourth,
    // is not positive: "-" leaves `digits` empty.
    if (digits.size() != 2 || !digits.at(0).isDigit() || !digits.at(1).isDigit())
        return false;
    return digits.toInt() > 80;
}

QString MappedResult(Mapping m, const QString& code, const QString& result)
{
    QString r = result;
    const QString upper = r.toUpper();
    // Mapping::Visit turns POS and NEG into signs for any code, Mapping::Item for two codes. The
    // whole text must match, whatever its case: "pos" becomes "+", while "POSITIVE" goes on to the
    // B4120A test. What no rule takes is returned unchanged.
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
    // Serves a CY1001SP item that is not of type "T"; for a text item specxDownloadItem has
    // emptied the result and does the replacement itself.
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
        // Waits for the end of the loop because the panel and its sub-items may come in any order.
        // The verdict replaces the result stored for the panel's own item: one positive sub-item
        // makes it "양성", none "음성". The state is the one that came with the panel.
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

// The item row stays; its three specimen values are emptied. The hospital is not called, so
// his::Active() is not asked. No transaction spans the visits: those already done stay done if a
// later one throws.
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

// One transaction holds all the rows, so an exception on the last leaves none of them saved. Rows
// without a name and orders that are not found are passed over and not counted. The text shows the
// position in `rows`: with five rows and the third blank, four are saved and the last text still
// begins "5 ==> 5".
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

QString FileSlipGroup(int choice)
{
    static const char* const groups[] = {"", "LN", "R", "P"};
    return QString::fromLatin1(groups[qBound(0, choice, 3)]);
}

QStringList PatientLines(const std::vector<SpecimenVisit>& visits)
{
    QStringList lines;
    // Five parts give four separators, so a line ends in two empty fields: "number|name|RESNO||".
    // The closing "END" is written even without visits.
    for (const SpecimenVisit& v : visits)
        lines << QStringList{v.day.PATNUM, v.PATNME, v.RESNO, {}, {}}.join(u'|');
    lines << QStringLiteral("END");
    return lines;
}

// Builds records from the same specxOrder as the uploads, but queues nothing and leaves the
// progress as it is. `listed` is the number of visits passed in, not of grid rows.
QStringList OrderLines(const std::vector<SpecimenVisit>& visits, const QString& slipGroup, const QString& today,
                       const Clock& now, const Shown& shown)
{
    QStringList lines;
    const int listed = static_cast<int>(visits.size());
    for (const SpecimenVisit& v : visits) {
        const QString time = now();
        RIMEXAMMT items;
        const int n = items.ListItemsBySlipGroup(v.day, slipGroup, {});
        for (int i = 0; i < n; ++i) {
            lines << his::OrderRecord(specxOrder(v, items, i), today, time);
            if (shown)
                shown(v.row, specxProgress(listed, v.row) + QString::number(i + 1) + QStringLiteral(" : ") + v.PATNME +
                                 u' ' + items.SOUCOD[i] + u' ' + items.SOUNME[i] +
                                 QStringLiteral("  자료가 처리되었습니다."));
        }
    }
    lines << QStringLiteral("END");
    return lines;
}

namespace {

const QStringList& specxStamps()
{
    static const QStringList s = {QString(), QStringLiteral("20080514 093235"), QString(),
                                  QStringLiteral("20080514 093235"), QString(), QString()};
    return s;
}

QString specxInsert(const char* table, const QStringList& values)
{
    // The table gets a name and no columns, so the order of `values` is all that ties a value to
    // its column. Keep the column arrays in the table's order.
    sqlscript::Table t;
    t.name = QString::fromLatin1(table);
    return sqlscript::InsertLine(t, values);
}

QStringList specxValues(const db::Record& r, const char* const* columns, int n, int row)
{
    QStringList values;
    // The pointer from field() is used without a test, so a listed name must be one the record
    // has, and `n` must not exceed the length of the array.
    for (int c = 0; c < n; ++c)
        values << (*r.field(QString::fromLatin1(columns[c])))[row];
    return values;
}

}  // namespace

QStringList ItemRowScript(const std::vector<SpecimenVisit>& visits, const Shown& shown)
{
    static const char* const columns[] = {
        "PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT", "ORDNUM", "PROTYP", "PKGCOD",
        "EXMCOD", "ROMCOD", "SLIPCD", "RSLTYP", "RESLT1", "ADDTYP", "REQCOD", "SPCNO1", "SPCOD1", "TUBCD1",
        "SPCNO2", "SPCOD2", "TUBCD2", "SPCDAT", "ACPNUM", "ACPDAT", "ACPDOT", "EXEDAT", "EXEDOT", "READAT",
        "READOT", "RLTDAT", "RLTDOT", "CHADAT", "CHADOT", "CUSTCD", "DELDAT", "DELEID", "KNDTYP"};
    QStringList lines;
    const int listed = static_cast<int>(visits.size());
    for (const SpecimenVisit& v : visits) {
        RIMEXAMMT rows;
        const int n = rows.ListVisitRowsBySlip(v.day, {});
        for (int i = 0; i < n; ++i) {
            lines << specxInsert("IMEXAMMT", specxValues(rows, columns, 39, i) + specxStamps());
            if (shown)
                shown(v.row, specxProgress(listed, v.row) + QString::number(i + 1) + QStringLiteral(" : ") + v.PATNME +
                                 u' ' + rows.EXMCOD[i] + u' ' + rows.EXMNME[i] +
                                 QStringLiteral("  자료가 처리되었습니다."));
        }
    }
    return lines;
}

QStringList MappingScript(const QString& year)
{
    static const char* const columns[] = {"HOSCOD", "EXMCOD", "SOUCOD", "SOUNME",
                                          "SLIPCD", "ROOMCD", "SPCCOD", "TUBCOD"};
    QStringList lines;
    RIMOITEMT m;
    const int n = m.ListByHospital(QStringLiteral("H01"), {}, year, {}, {});
    for (int i = 0; i < n; ++i)
        lines << specxInsert("IMOITEMT", specxValues(m, columns, 8, i) + specxStamps());
    return lines;
}

QStringList ExtraItemScript(const QString& year)
{
    QStringList lines;
    RIMCITEMT c;
    const int n = c.ListItems(year, QStringLiteral("H0004"), {}, {});
    // Eight values written out here, not the six of specxStamps: four of the item and four closing
    // ones. The year is the one asked for, not read from the row.
    for (int i = 0; i < n; ++i)
        lines << specxInsert("IMCITEMT", {year, c.CUSTCD[i], c.EXMKND[i], c.EXMCOD[i], QString(),
                                          QStringLiteral("20080514 093235"), QString(), QString()});
    return lines;
}

void WriteHandOverFile(const QString& name, const QStringList& lines, bool personal)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        // The encoded line must decode back to itself, otherwise a character was lost and the call
        // throws, naming the file and the line. All lines pass this before the disk is touched, so
        // a bad last line leaves an existing file as it was.
        const QByteArray encoded = cp949::encode(line);
        if (cp949::decode(encoded) != line)
            throw sqlscript::ScriptError(
                QStringLiteral("%1에 저장할 수 없는 문자가 있습니다: %2").arg(name, line).toStdString());
        bytes += encoded + "\r\n";
    }
    // A personal file is limited to its owner's reading and writing; for others an empty
    // permission set is passed. A failed write is thrown as ScriptError too, so a caller handles
    // one kind of error.
    const qvs::FileWriteFailure f =
        qvs::writeFileWhole(QDir(sqlscript::Folder()).filePath(name), bytes,
                            personal ? QFileDevice::ReadOwner | QFileDevice::WriteOwner : QFileDevice::Permissions{});
    if (f.failed())
        throw sqlscript::ScriptError(f);
}

}  // namespace specx
