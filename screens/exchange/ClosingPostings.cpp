// The postings to the hospital's accounting queue and their outbox: the records
// and keys of the queue, what each row writer posts, and the send of what is unsent.
#include "app/shell/Messages.h"
#include "platform/core/Format.h"
#include "screens/exchange/ClosingParts.h"

#include "app/link/HospitalLink.h"
#include "platform/core/Today.h"
#include "records/master/RQVSPOSTQ.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace closing {

namespace {

const QString kSevenBars = QStringLiteral("|||||||");

QString closingSigned(const QString& amount, bool reversed)
{
    return reversed ? QStringLiteral("-") + amount : amount;
}

// What a posting sent from the outbox remembers between two calls of the link
// (its row's SEQNUM and PREVAL), so that a send stopped anywhere resumes
// without posting anything twice.
struct PostingMemo {
    QString postno;  // empty: nothing is remembered
    QString seq, before;
};

// The parameters of one posting; they stay set from command to command, as the
// control keeps them.
struct ClosingParams {
    QStringList p = QStringList(9, QString());
    PostingMemo* memo = nullptr;
    QString run(const char* code)
    {
        const his::Result r = his::Call(QLatin1String(code), p);
        if (!r.ok)
            throw LinkError(r.ErrorText());
        return r.value.trimmed();
    }
};

QString closingDigest(const QString& value)
{
    return QString::fromLatin1(QCryptographicHash::hash(value.toUtf8(), QCryptographicHash::Sha256).toHex());
}

void closingRegister(ClosingParams& m, const QString& key, const QString& name)
{
    m.p[0] = key;
    if (m.run(kCustomerNode).isEmpty()) {
        m.p[0] = RegistrationRecord(key, name);
        m.run(kRegister);
    }
}

// Points P0..P5 at the next item of key and returns its sequence.
QString closingSequence(ClosingParams& m, const QString& key, const QString& date, const QString& account,
                        const QString& cls)
{
    m.p[0] = key;
    m.p[1] = date;
    m.p[2] = account;
    m.p[3] = cls;
    m.p[4] = QStringLiteral("H");
    m.p[5] = QString();
    // A resend keeps the sequence drawn the first time: the queue is asked about
    // that item, so one already taken is not posted again under the next number.
    if (m.memo && !m.memo->seq.isEmpty()) {
        m.p[5] = m.memo->seq;
        return m.memo->seq;
    }
    const QString seq = NextSequence(m.run(kLastItem));
    if (m.memo && !m.memo->postno.isEmpty()) {
        RQVSPOSTQ().SetSequence(m.memo->postno, seq);
        m.memo->seq = seq;
    }
    m.p[5] = seq;
    return seq;
}

void closingItem(ClosingParams& m, const QString& key, const QString& seq, const QString& amount, bool reversed)
{
    m.p[0] = key;
    if (m.run(kItemNode).isEmpty()) {
        m.p[0] = ItemRecord(key, m.p[1], m.p[2], m.p[3], seq, amount, reversed);
        m.run(kPostItem);
    }
}

// Looks the action node up and returns whether it was empty; P0 is the key again.
bool closingActionEmpty(ClosingParams& m, const QString& key, const QString& recdat, const QString& recnum)
{
    m.p[0] = key;
    m.p[6] = QStringLiteral("ACT");
    m.p[7] = recdat;
    m.p[8] = recnum;
    return m.run(kActionNode).isEmpty();
}

void closingAction(ClosingParams& m, const QString& key, const QString& seq, const QString& recdat,
                   const QString& recnum, const QString& amount, bool reversed)
{
    m.p[0] = ActionRecord(key, m.p[1], m.p[2], m.p[3], seq, recdat, recnum, amount, reversed);
    m.run(kPostAction);
}

void postPayment(const PaymentRow& row, bool close, const QString& date, PostingMemo* memo)
{
    ClosingParams m;
    m.memo = memo;
    if (close && !row.saupno.isEmpty())
        closingRegister(m, BusinessKey(row.saupno), row.custnm);
    if (row.resno.isEmpty())
        return;
    const QString key = ResidentKey(row.resno);
    const QString seq = closingSequence(m, key, date, row.key.EXMKND, QStringLiteral("M"));
    // A refund line posts its amount reversed; its cancel posts it as income again.
    const bool refund = row.amount.startsWith(u'-');
    const QString amount = refund ? row.amount.mid(1) : row.amount;
    closingItem(m, key, seq, amount, close == refund);
    m.p[0] = key;
    m.p[6] = QStringLiteral("ACT");
    m.p[7] = row.recdat;
    m.p[8] = row.recnum;
    const QString node = m.run(kActionNode);
    // Closing adds the missing action (a resend finds it there); the cancel
    // reverses the one that exists, and a resend of it finds it taken when the
    // node no longer holds what it held before the first send.
    if (close) {
        if (node.isEmpty())
            closingAction(m, key, seq, row.recdat, row.recnum, amount, refund);
        return;
    }
    if (node.isEmpty())
        return;
    if (m.memo && !m.memo->before.isEmpty()) {
        if (m.memo->before != closingDigest(node))
            return;
    } else if (m.memo && !m.memo->postno.isEmpty()) {
        m.memo->before = closingDigest(node);
        RQVSPOSTQ().SetPrevious(m.memo->postno, m.memo->before);
    }
    closingAction(m, key, seq, row.recdat, row.recnum, amount, !refund);
}

// A workplace's item of a claim ("M" and its group) or of a receipt against one
// ("R"): the workplace registered, P0..P5 at its next item; returns its sequence.
QString closingWorkplaceItem(ClosingParams& m, const QString& key, const QString& date, const QString& account)
{
    closingRegister(m, key, QString());
    return closingSequence(m, key, date, account, QStringLiteral("C"));
}

void postClaim(const ClaimRow& row, bool close, const QString& date, PostingMemo* memo)
{
    if (row.saupno.isEmpty())
        return;
    ClosingParams m;
    m.memo = memo;
    const QString key = BusinessKey(row.saupno);
    const QString seq = closingWorkplaceItem(m, key, date, QStringLiteral("M") + row.group);
    closingItem(m, key, seq, row.amount, !close);
}

void postDeposit(const DepositRow& row, bool close, const QString& date, PostingMemo* memo)
{
    if (row.saupno.isEmpty())
        return;
    ClosingParams m;
    m.memo = memo;
    const QString key = BusinessKey(row.saupno);
    const QString seq = closingWorkplaceItem(m, key, date, QStringLiteral("R") + row.group);
    if (!close) {
        closingItem(m, key, seq, row.amount, true);
        return;
    }
    if (closingActionEmpty(m, key, row.recdat, row.recnum))
        closingAction(m, key, seq, row.recdat, row.recnum, row.amount, false);
}

void postGroup(const QString& saupno, const QString& custnm, const QString& orddat, const QString& exmknd,
               const QString& amount, PostingMemo* memo)
{
    ClosingParams m;
    m.memo = memo;
    const QString key = BusinessKey(saupno);
    closingRegister(m, key, custnm);
    const QString seq = closingSequence(m, key, orddat, exmknd, QStringLiteral("C"));
    closingItem(m, key, seq, amount, false);
}

// ---- The outbox ----
// A posting is the writer's kind, its direction, its date and the row's values;
// sent, it makes the same calls the writer made when it posted at once.

QString closingPack(const QStringList& values)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(values)).toJson(QJsonDocument::Compact));
}

QStringList closingUnpack(const QString& text)
{
    QStringList out;
    for (const QJsonValue& v : QJsonDocument::fromJson(text.toUtf8()).array())
        out << v.toString();
    return out;
}

void closingSendOne(const QString& kind, bool close, const QString& date, const QStringList& v, PostingMemo* memo)
{
    if (kind == u"P") {
        postPayment(closingRowOf<PaymentRow>(v), close, date, memo);
    } else if (kind == u"C") {
        postClaim(closingRowOf<ClaimRow>(v), close, date, memo);
    } else if (kind == u"D") {
        postDeposit(closingRowOf<DepositRow>(v), close, date, memo);
    } else if (kind == u"G") {
        postGroup(v.value(0), v.value(1), date, v.value(2), v.value(3), memo);
    }
}

}  // namespace

// ---- The outbox's writers ----

void closingEnqueue(const char* kind, bool close, const QString& date, const QString& label, const QStringList& values)
{
    QVSPOSTQRow row{.KIND = QLatin1String(kind),
                    .CLOSTP = close ? QStringLiteral("Y") : QStringLiteral("N"),
                    .POSDAT = date,
                    .LABEL = label.left(100),
                    .PARAMS = closingPack(values)};
    RQVSPOSTQ().Insert(row);
}

// signed: the line's own amount with its sign (a refund line is posted reversed).
QStringList closingPaymentValues(const PaymentRow& r, bool signedAmount)
{
    if (!signedAmount)
        return closingValues(r);
    PaymentRow line = r;
    line.amount = QString::number(r.money);
    return closingValues(line);
}

// Sends what is unsent once a row's transaction is committed; a refusal stops the run.
bool closingFlush(RunResult& result)
{
    if (!his::Active())
        return true;
    try {
        const SendResult sent = SendPostings();
        if (sent.refusedLabel.isEmpty())
            return true;
        result.unsent << sent.refusedLabel + QStringLiteral(": ") + sent.refusedError;
    } catch (const std::exception& e) {
        const qvs::FailureText f = qvs::failureText(e, QStringLiteral("병원 회계로 전송하지 못했습니다."));
        result.unsent << f.text;
        result.details = f.details;
    }
    return false;
}

// ---- Records and keys ----

QString BusinessKey(const QString& saupno)
{
    const QString s = saupno.trimmed();
    return s.isEmpty() ? s : s.left(3) + u'-' + s.mid(3, 2) + u'-' + s.mid(5, 5);
}

QString ResidentKey(const QString& resno)
{
    const QString s = resno.trimmed();
    return s.isEmpty() ? s : s.left(6) + u'-' + s.mid(6, 7);
}

QString RegistrationRecord(const QString& key, const QString& name)
{
    return key + u'|' + name + kSevenBars;
}

QString ItemRecord(const QString& key, const QString& date, const QString& account, const QString& cls,
                   const QString& sequence, const QString& amount, bool reversed)
{
    return QStringList{key, date, account, cls, QStringLiteral("H"), sequence, closingSigned(amount, reversed)}.join(
               u'|') +
           kSevenBars;
}

QString ActionRecord(const QString& key, const QString& date, const QString& account, const QString& cls,
                     const QString& sequence, const QString& recdat, const QString& recnum, const QString& amount,
                     bool reversed)
{
    return QStringList{key,
                       date,
                       account,
                       cls,
                       QStringLiteral("H"),
                       sequence,
                       recdat,
                       recnum,
                       closingSigned(amount, reversed),
                       QStringLiteral("0")}
               .join(u'|') +
           kSevenBars;
}

QString NextSequence(const QString& last)
{
    const QString s = last.trimmed();
    return s.isEmpty() ? QStringLiteral("1") : QString::number(s.toLongLong() + 1);
}

SendResult SendPostings()
{
    SendResult out;
    RQVSPOSTQ pending;
    const int n = pending.ListUnsent();
    for (int i = 0; i < n; ++i) {
        const QString postno = pending.POSTNO[i];
        PostingMemo memo{postno, pending.SEQNUM[i].trimmed(), pending.PREVAL[i].trimmed()};
        try {
            closingSendOne(pending.KIND[i], pending.CLOSTP[i] == u"Y", pending.POSDAT[i],
                           closingUnpack(pending.PARAMS[i]), &memo);
        } catch (const LinkError& e) {
            RQVSPOSTQ().MarkRefused(postno, e.text);
            out.refusedLabel = pending.LABEL[i];
            out.refusedError = e.text;
            return out;
        }
        RQVSPOSTQ().MarkSent(postno, qvs::now().toString(QStringLiteral("yyyyMMdd HHmmss")));
        ++out.sent;
    }
    return out;
}

}  // namespace closing
