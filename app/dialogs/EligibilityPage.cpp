#include "app/dialogs/EligibilityPage.h"
#include <QRegularExpression>
#include "app/common/Utilities.h"
#include "platform/core/Config.h"
#include "platform/db/Transaction.h"
#include "platform/text/Cp949.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/visit/RIMRESVOT.h"

namespace eligibility {

namespace {

// TextAfter / TextBefore with the separator matched in either letter case: the
// page's tags may come in upper or lower case.
qsizetype tagIndex(const QString& text, const QString& tag)
{
    if (tag.isEmpty() || cp949::byteLength(text) < 2 || cp949::byteLength(tag) > cp949::byteLength(text))
        return -1;
    return text.indexOf(tag, 0, Qt::CaseInsensitive);
}

QString afterTag(const QString& text, const QString& tag)
{
    const qsizetype i = tagIndex(text, tag);
    return i < 0 ? QString() : text.mid(i + tag.size());
}

QString beforeTag(const QString& text, const QString& tag)
{
    const qsizetype i = tagIndex(text, tag);
    return i < 0 ? QString() : text.left(i);
}

// The text inside a cell's first element: after its first ">", before the next "<".
QString cellText(const QString& cell)
{
    return TextBefore(TextAfter(cell, QStringLiteral(">")), QStringLiteral("<")).trimmed();
}

enum class Recipe { ThisCell, NextCell };

// The value of the cell the page text begins in (or of the cell after it); the
// page text does not move.
QString readCell(const QString& page, Recipe recipe)
{
    QString cell =
        (recipe == Recipe::ThisCell ? beforeTag(page, QStringLiteral("/TD>")) : afterTag(page, QStringLiteral("/TD>")))
            .trimmed();
    const QString value = cellText(cell);
    if (!value.isEmpty() || tagIndex(cell, QStringLiteral("<FONT")) < 0)
        return value;
    cell = afterTag(cell, QStringLiteral("<FONT")).trimmed();
    cell = TextAfter(cell, QStringLiteral(">")).trimmed();
    return TextBefore(cell, QStringLiteral("<")).trimmed();
}

QString cancerCode(const QString& shown)
{
    if (shown == QStringLiteral("대상아님") || shown == QStringLiteral("비대상"))
        return QStringLiteral("1");
    if (shown == QStringLiteral("본인부담없음"))
        return QStringLiteral("2");
    return QStringLiteral("3");
}

QString encoded(const QString& value)
{
    return QString::fromLatin1(cp949::encode(value.trimmed()).toPercentEncoding());
}

QUrl pageAddress(const QString& base, const char* path, const QString& year, const QString& residentNo,
                 const QString& name)
{
    QString b = base.trimmed();
    if (b.isEmpty())
        return {};
    while (b.endsWith(QLatin1Char('/')))
        b.chop(1);
    const QString text = b + QLatin1String(path) + encoded(year) + QStringLiteral("&JUMIN_NO=") + encoded(residentNo) +
                         QStringLiteral("&NM=") + encoded(name);
    return QUrl::fromEncoded(text.toUtf8(), QUrl::TolerantMode);
}

}  // namespace

int Values::subscriberIndex() const
{
    return INSTP1.toInt() - 1;
}

int Values::cancerIndex(int organ) const
{
    const QString* codes[] = {&CANTP1, &CANTP2, &CANTP3, &CANTP4, &CANTP5};
    if (organ < 1 || organ > 5)
        return -1;
    const QString& code = *codes[organ - 1];
    return (code.isEmpty() ? 1 : code.toInt()) - 1;
}

QUrl linkPageAddress(const QString& portal, const QString& year, const QString& residentNo, const QString& name)
{
    return pageAddress(portal,
                       "/jsp/wg/lnk/wgel_0110_r.jsp?url=/wby/wbye/wbye_0100_r.jsp?charset=euc-kr&CMDYEAR=", year,
                       residentNo, name);
}

QUrl eligibilityPageAddress(const QString& site, const QString& year, const QString& residentNo, const QString& name)
{
    return pageAddress(site, "/wby/wbye/wbye_0100_r.jsp?charset=euc-kr&CMDYEAR=", year, residentNo, name);
}

QString portalAddress()
{
    return qvs::Config::value(QStringLiteral("EligibilityPortalAddress"));
}

QString siteAddress()
{
    return qvs::Config::value(QStringLiteral("EligibilitySiteAddress"));
}

QString pageBody(const QByteArray& raw, const QByteArray& contentType)
{
    static const QRegularExpression utf8(QStringLiteral("charset\\s*=\\s*[\"']?utf-?8"),
                                         QRegularExpression::CaseInsensitiveOption);
    const bool isUtf8 = utf8.match(QString::fromLatin1(contentType)).hasMatch() ||
                        utf8.match(QString::fromLatin1(raw.left(2048))).hasMatch();
    const QString html = isUtf8 ? QString::fromUtf8(raw) : cp949::decode(raw);
    const qsizetype start = html.indexOf(QStringLiteral("<body"), 0, Qt::CaseInsensitive);
    if (start < 0)
        return html;
    const qsizetype end = html.lastIndexOf(QStringLiteral("</body>"), -1, Qt::CaseInsensitive);
    return end < start ? html.mid(start) : html.mid(start, end + 7 - start);
}

PageValues scanPage(const QString& pageText, const QString& name)
{
    PageValues v;
    QString page = TextAfter(pageText, QStringLiteral("증번호")).trimmed();
    page = TextAfter(page, name.trimmed()).trimmed();
    if (page.isEmpty())
        return v;
    v.readable = true;
    page = ReplaceAll(page, QStringLiteral("&nbsp;"), QString());

    const struct {
        std::initializer_list<const char*> markers;
        Recipe recipe;
        QString PageValues::*value;
    } steps[] = {
        {{"1차", "진"}, Recipe::ThisCell, &PageValues::copayment},
        {{"위", "암"}, Recipe::ThisCell, &PageValues::stomach},
        {{"직", "분"}, Recipe::ThisCell, &PageValues::subscriber},
        {{"증", "호"}, Recipe::ThisCell, &PageValues::cardNumber},
        {{"심", "도", "유", "암"}, Recipe::NextCell, &PageValues::breast},
        {{"사", "분", "소", "사", "2차", "염", "대", "암"}, Recipe::ThisCell, &PageValues::colorectal},
        {{"사", "도", "취", "일"}, Recipe::ThisCell, &PageValues::acquired},
        {{"사", "호"}, Recipe::ThisCell, &PageValues::managementNumber},
        {{"간", "암"}, Recipe::ThisCell, &PageValues::liver},
        {{"국", "처", "2차", "진", "자", "암"}, Recipe::ThisCell, &PageValues::cervix},
    };
    for (const auto& step : steps) {
        for (const char* marker : step.markers)
            page = TextAfter(page, QString::fromUtf8(marker)).trimmed();
        page = afterTag(page, QStringLiteral("<TD")).trimmed();
        v.*step.value = readCell(page, step.recipe);
    }
    return v;
}

Values mapValues(const PageValues& page, const QString& exmknd)
{
    Values v;
    v.INSTYP = page.copayment == QStringLiteral("본인부담없음") ? QStringLiteral("N") : QStringLiteral("Y");
    v.INSTP1 = page.subscriber == QStringLiteral("직장") || page.subscriber == QStringLiteral("공교")
                   ? QStringLiteral("1")
                   : QStringLiteral("2");
    v.INSUNO = ReplaceAll(page.cardNumber, QStringLiteral("-"), QString());
    v.IPSADT = ReplaceAll(ReplaceAll(page.acquired, QStringLiteral("-"), QString()), QStringLiteral("."), QString());
    v.MANANO = page.managementNumber;
    const bool screened = exmknd == QLatin1String("04") || exmknd == QLatin1String("14");
    v.CANTP1 = screened ? cancerCode(page.stomach) : QStringLiteral("1");
    v.CANTP2 = screened ? cancerCode(page.breast) : QStringLiteral("1");
    v.CANTP3 = screened ? cancerCode(page.colorectal) : QStringLiteral("1");
    v.CANTP4 = screened ? cancerCode(page.liver) : QStringLiteral("1");
    v.CANTP5 = screened ? cancerCode(page.cervix) : QStringLiteral("1");
    return v;
}

void storeValues(const Request& request, const QString& residentNo, const Values& values)
{
    db::TransactionScope tx;
    RIMPATBAT().UpdateInsuranceAndHireDate(residentNo.trimmed(), values.INSUNO, values.IPSADT);
    if (!request.CUSTCD.isEmpty() && !values.MANANO.isEmpty())
        RIMCUSTMT().UpdateManagementNumber(request.CUSTCD, QStringLiteral("1"), values.MANANO);
    RIMRESVOT().UpdateInsuranceAndCancer(keyed(request.key, IMRESVMTRow{.INSUNO = values.INSUNO,
                                                                        .INSTP1 = values.INSTP1,
                                                                        .CANTP1 = values.CANTP1,
                                                                        .CANTP2 = values.CANTP2,
                                                                        .CANTP3 = values.CANTP3,
                                                                        .CANTP4 = values.CANTP4,
                                                                        .CANTP5 = values.CANTP5,
                                                                        .INSTYP = values.INSTYP}));
    tx.commit();
}

}  // namespace eligibility
