/*
 * Turns a RequestInput into the fixed-width approval or cancel request and cuts the VAN's reply
 * back into named fields. BuildRequest checks the values first and then appends them in order; the
 * fields have no separators, so one wrong width would move all that follow. CancelOf combines an
 * approval's input with its parsed reply into the input of a cancel, which goes through
 * BuildRequest again. Nothing is kept between calls.
 */
#include "app/card/CardRequest.h"

#include "platform/core/Today.h"
#include "platform/text/CardNumber.h"
#include "platform/text/Cp949.h"

#include <QStringList>

namespace card {

namespace {

QByteArray cardBlanks(int n) { return QByteArray(n, ' '); }

// Printable ASCII only, so that one character becomes one byte in toLatin1 and a text's size can
// stand for its field width. An empty text passes.
bool cardAscii(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    return true;
}

// The text blank-filled on the right to `width`; refused when longer.
bool cardRight(QByteArray& out, const QString& text, int width)
{
    if (text.size() > width || !cardAscii(text))
        return false;
    out += text.toLatin1() + cardBlanks(width - int(text.size()));
    return true;
}

}  // namespace

QString WorkstationTag(const QString& ip)
{
    const QStringList parts = ip.trimmed().split(u'.');
    if (parts.size() < 4)
        return QString();
    return parts[2] + u'.' + parts[3];
}

QString MaskCardNumber(const QString& number) { return cardno::Masked(number); }

QByteArray BuildRequest(const RequestInput& in, QString* error)
{
    auto refuse = [error](const char* why) {
        if (error)
            *error = QString::fromUtf8(why);
        return QByteArray();
    };
    const bool swiped = in.entryKind == QLatin1String("S");
    const QString today = in.now.date().toString(QStringLiteral("yyyyMMdd"));
    const QString patnum = in.patnum.trimmed();
    if (patnum.size() > 10 || !cardAscii(patnum))
        return refuse("수진번호가 10자리를 넘어 카드승인을 요청할 수 없습니다.");
    if (in.amount < 0 || in.amount > 99999999)
        return refuse("결재금액이 8자리를 넘어 카드승인을 요청할 수 없습니다.");
    const QString tid = in.terminalId.trimmed();
    if (tid.size() != 7 || !cardAscii(tid))
        return refuse("카드 단말기 번호 설정이 7자리가 아닙니다.");
    // Empty, below 2 or not a number (toInt gives 0) all become "00". "3" is later filled to "03";
    // "100" is refused for its size.
    QString months = in.installment.trimmed();
    if (months.toInt() < 2)
        months = QStringLiteral("00");
    if (months.size() > 2 || !cardAscii(months))
        return refuse("할부개월이 올바르지 않습니다.");
    const QString expiry = in.expiry.trimmed();
    if (expiry.size() > 4 || !cardAscii(expiry))
        return refuse("유효기간이 올바르지 않습니다.");
    const QString tag = WorkstationTag(in.editIp);
    if (tag.size() > 10)
        return refuse("단말기 주소가 올바르지 않습니다.");
    const QString approvalNumber = in.approvalNumber.trimmed();
    if (in.cancel && (approvalNumber.size() < 8 || !cardAscii(approvalNumber)))
        return refuse("취소할 승인번호가 8자리가 아닙니다.");
    if (in.cancel && (in.approvalDateTime.size() < 8 || !cardAscii(in.approvalDateTime)))
        return refuse("취소할 승인일시가 없습니다.");

    QByteArray r;
    // A cancel is "D2" when the approval's day equals the day of in.now, else "D4".
    if (!in.cancel)
        r += "D1";
    else
        r += ApprovalDay(in.approvalDateTime) == today ? "D2" : "D4";
    r += "=A40";
    r += tid.toLatin1() + ' ';
    r += cardBlanks(3);
    r += in.cancel ? (swiped ? "Q" : "P") : (swiped ? "A" : "@");
    if (swiped) {
        const QString reader = in.readerText.trimmed();
        if (!cardAscii(reader))
            return refuse("카드 리딩 자료가 올바르지 않습니다.");
        // The 40 blanks come first so that left(37) gives 37 bytes for a reader text of any
        // length. The keyed branch fills the same 37 with 16 + 21.
        r += (reader.toLatin1() + cardBlanks(40)).left(37);
    } else {
        const QString number = in.cardNumber.trimmed().left(16);
        if (!cardRight(r, number, 16))
            return refuse("카드번호가 올바르지 않습니다.");
        r += cardBlanks(21);
    }
    if (swiped && !in.cancel)
        r += cardBlanks(4);
    else
        cardRight(r, expiry, 4);
    r += months.rightJustified(2, u'0').toLatin1();
    r += ' ';
    r += QByteArray::number(in.amount).rightJustified(8, '0');
    r += cardBlanks(20);
    if (in.cancel) {
        // 8 + 4 + 6 bytes, the 18 an approval leaves blank. The date loses its century: "20240315
        // 101530" gives "240315".
        r += approvalNumber.left(8).toLatin1() + cardBlanks(4);
        r += in.approvalDateTime.mid(2, 6).toLatin1().leftJustified(6, ' ');
    } else {
        r += cardBlanks(18);
    }
    r += cardBlanks(34);
    r += 'Y';
    r += cardBlanks(104);
    r += "02";
    r += patnum.toLatin1().rightJustified(10, ' ');
    r += 'H';
    r += cardBlanks(4);
    cardRight(r, tag, 10);
    r += "001";
    r += today.toLatin1();
    r += "0001";
    r += today.toLatin1();
    r += in.now.time().toString(QStringLiteral("HHmmss")).toLatin1();
    r += swiped ? 'S' : 'K';
    r += "37";
    // The tag was checked for length only. With a non-ASCII tag cardRight appends nothing, the
    // text ends ten bytes short and is refused here. A changed field must keep the sum at 306.
    if (r.size() != 306)
        return refuse("카드 요청 자료를 만들 수 없습니다.");
    return r;
}

Reply ParseReply(const QByteArray& bytes, bool cancel)
{
    Reply p;
    p.text = cp949::decode(bytes);
    // Positions count code page 949 bytes: a Korean character is one QChar but two bytes, so
    // QString::mid would miss the later fields.
    auto cut = [&p](int pos, int width) { return cp949::midBytes(p.text, pos, width); };
    p.ANSCOD = cut(9, 4);
    p.MEIPCD = cut(13, 3);
    p.MEIPNO = cut(16, 4);
    const QString at = cut(20, 13);
    p.CARDAT = at.isEmpty() ? QString() : QStringLiteral("20") + at;
    p.CARDAP = cut(45, cancel ? 12 : 8).trimmed();
    p.CARDNM = cut(92, 14);
    p.GAMGNO = cut(106, 15);
    p.MEIPNM = cut(121, 14);
    p.ANSMSG = cut(151, 31);
    p.VANSEQ = cut(312, 12);
    return p;
}

RequestInput CancelOf(const RequestInput& approval, const Reply& approved)
{
    RequestInput in = approval;
    in.cancel = true;
    in.approvalNumber = approved.CARDAP;
    in.approvalDateTime = approved.CARDAT;
    // BuildRequest compares this day with the approval's, so an approval from just before midnight
    // cancelled just after it goes out as "D4".
    in.now = qvs::now();
    return in;
}

}  // namespace card
