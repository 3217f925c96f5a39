#include "screens/claims/TransmissionXml.h"
#include "platform/text/Cp949.h"
#include "records/master/Counters.h"

#include <QFile>
#include <QSaveFile>

namespace trx {

QString XmlEscaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            out += QStringLiteral("&amp;");
        else if (c == QLatin1Char('<'))
            out += QStringLiteral("&lt;");
        else
            out += c;
    }
    return out;
}

QString XmlText(const XmlElement& e, const QString& value)
{
    QString text = value.trimmed();
    if (e.withoutHyphen)
        text.remove(QLatin1Char('-'));
    switch (e.pad) {
    case Pad::None: break;
    case Pad::Right: text = cp949::padRight(text, e.width); break;
    case Pad::LeftZero: text = cp949::padLeft(text, e.width, u'0'); break;
    case Pad::LeftBlank: text = cp949::padLeft(text, e.width); break;
    }
    const QString name = QString::fromLatin1(e.name);
    return QLatin1Char('<') + name + QLatin1Char('>') + XmlEscaped(text) + QStringLiteral("</") + name +
           QLatin1Char('>');
}

QString XmlSection(const std::vector<XmlElement>& table, const QStringList& values)
{
    QString out;
    for (const XmlElement& e : table)
        out += XmlText(e, values.value(e.source));
    return out;
}

const std::vector<XmlElement>& WorkplaceElements()
{
    static const std::vector<XmlElement> table = {
        {"COM_YEAR", 1, 0, Pad::None},
        {"COM_HOS_CODE", 2, 0, Pad::None},
        {"COM_SANJE_NUM", 3, 11, Pad::Right, true},
        {"COM_ENROLL_NUM", 4, 11, Pad::Right, true},
        {"COM_SEQ", 5, 2, Pad::LeftZero},
        {"COM_UPJ_CODE", 6, 5, Pad::Right},
        {"COM_NOD_CODE", 7, 4, Pad::Right},
        {"COM_JIDO", 8, 2, Pad::Right},
        {"COM_NAME", 9, 50, Pad::Right},
        {"COM_CEO", 10, 10, Pad::Right},
        {"COM_ZIP", 11, 6, Pad::Right, true},
        {"COM_ADDRESS", 12, 60, Pad::Right},
        {"COM_TEL", 13, 15, Pad::Right},
        {"COM_FAX", 14, 15, Pad::Right},
        {"COM_SIZE", 15, 1, Pad::Right},
        {"COM_START_DATE", 16, 8, Pad::Right},
        {"COM_TOT_M", 17, 12, Pad::LeftBlank},
        {"COM_TOT_F", 18, 12, Pad::LeftBlank},
        {"COM_PRO_CODE1", 19, 8, Pad::Right},
        {"COM_PRO_CODE2", 20, 8, Pad::Right},
        {"COM_PRO_CODE3", 21, 8, Pad::Right},
        {"COM_PRO_CODE4", 22, 8, Pad::Right},
        {"COM_PRO_CODE5", 23, 8, Pad::Right},
        {"COM_KUKKO", 24, 0, Pad::None},
    };
    return table;
}

QString WorkplaceSection(const QStringList& rowCells) { return XmlSection(WorkplaceElements(), rowCells); }

QString XmlFileName(const QString& careCode, const QString& year, bool subsidised, const QString& today,
                    qint64 number)
{
    const QString y = year.trimmed();
    return careCode + QLatin1Char('_') + y.mid(3, 1) + QLatin1Char('H') + (subsidised ? u'1' : u'2') +
           QLatin1Char('_') + today.mid(2, 6) + QLatin1Char('_') +
           QString::number(number).rightJustified(2, QLatin1Char('0')) + QStringLiteral(".txt");
}

qint64 DrawFileNumber(const QString& today) { return IssueNumber(QStringLiteral("IRQ"), today); }

QStringList XmlFileLines(const QStringList& workplaceLines)
{
    QStringList lines = {QStringLiteral("<?xml version=\"1.0\" encoding=\"euc-kr\"?>"),
                         QStringLiteral("<DeclarationOfRelease><NODE_SECTION>")};
    lines += workplaceLines;
    lines << QStringLiteral("</NODE_SECTION></DeclarationOfRelease>");
    return lines;
}

bool WriteXmlFile(const QString& path, const QStringList& lines)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    for (const QString& line : lines)
        if (f.write(cp949::encode(line + QStringLiteral("\r\n"))) < 0) {
            f.cancelWriting();
            return false;
        }
    return f.commit();
}

}  // namespace trx
