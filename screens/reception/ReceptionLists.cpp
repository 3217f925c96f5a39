/*
 * Turns stored visit status codes into display text and condenses an examinee's hazard rows into
 * one line of distinct names.
 */
#include "screens/reception/ReceptionLists.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMOCODMT.h"
#include <QComboBox>

namespace desk {

QString HistoryStatusName(const QString& STATUS)
{
    if (STATUS == QLatin1String("A"))
        return QStringLiteral("예약");
    if (STATUS == QLatin1String("B"))
        return QStringLiteral("접수");
    if (STATUS == QLatin1String("D"))
        return QStringLiteral("완료");
    if (STATUS == QLatin1String("C"))
        return QStringLiteral("취소");
    return STATUS;
}

QString HazardNames(const std::vector<HazardRow>& rows, const QString& EXMSEQ, const QString& ORDDAT,
                    const QString& JUGCOD, const QString& NOXTYP, bool withoutBlanks)
{
    QStringList names, seen;
    for (const HazardRow& r : rows) {
        if (r.EXMSEQ != EXMSEQ || r.ORDDAT != ORDDAT || r.JUGCOD != JUGCOD || r.NOXTYP != NOXTYP)
            continue;
        // The separator keeps code and name apart: without it "1" with "2A" and "12" with "A"
        // would count as the same hazard.
        const QString key = r.NOXCOD + QChar(u'\x1f') + r.NOXNME;
        if (seen.contains(key))
            continue;
        seen << key;
        // Blanks go only after the duplicate check, so names differing just in blanks still count
        // as two.
        names << (withoutBlanks ? QString(r.NOXNME).remove(QLatin1Char(' ')) : r.NOXNME);
    }
    return names.join(QLatin1Char('+'));
}

}  // namespace desk
