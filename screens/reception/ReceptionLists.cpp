#include "screens/reception/ReceptionLists.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMOCODMT.h"
#include <QComboBox>

namespace desk {

QHash<QString, QString> CodeNames(const QString& group)
{
    QHash<QString, QString> names;
    RIMOCODMT r;
    const int n = r.ListCodes(group, {}, QStringLiteral("COD"));
    for (int i = 0; i < n; ++i)
        names.insert(r.DTLCOD[i], r.DTLNME[i]);
    return names;
}

void FillCodeFilters(std::initializer_list<std::pair<QComboBox*, const char*>> combos)
{
    for (const auto& [combo, group] : combos) {
        combo->clear();
        RIMOCODMT r;
        const int n = r.ListCodes(QLatin1String(group), {}, QStringLiteral("COD"));
        if (n <= 0)
            continue;
        combo->addItem(QStringLiteral("선택하세요!!!"), QString());
        for (int i = 0; i < n; ++i)
            combo->addItem(r.DTLNME[i], r.DTLCOD[i]);
        combo->setCurrentIndex(0);
    }
}

QString ListDate(const QString& yyyymmdd)
{
    if (yyyymmdd.size() != 8)
        return yyyymmdd;
    return yyyymmdd.left(4) + u'-' + yyyymmdd.mid(4, 2) + u'-' + yyyymmdd.mid(6, 2);
}

void ResetListGrid(StringGrid* grid, const QStringList& heading)
{
    grid->setRowCount(2);
    for (int c = 0; c < grid->colCount(); ++c) {
        grid->setCells(c, 0, heading.value(c));
        grid->setCells(c, 1, {});
    }
}

QString HistoryStatusName(const QString& STATUS)
{
    if (STATUS == QLatin1String("A"))
        return QStringLiteral("예약");
    if (STATUS == QLatin1String("B"))
        return QStringLiteral("접수");
    if (STATUS == QLatin1String("D"))
        return QStringLiteral("완료");
    return STATUS;
}

QString HazardNames(const std::vector<HazardRow>& rows, const QString& EXMSEQ, const QString& ORDDAT,
                    const QString& JUGCOD, const QString& NOXTYP, bool withoutBlanks)
{
    QStringList names, seen;
    for (const HazardRow& r : rows) {
        if (r.EXMSEQ != EXMSEQ || r.ORDDAT != ORDDAT || r.JUGCOD != JUGCOD || r.NOXTYP != NOXTYP)
            continue;
        const QString key = r.NOXCOD + QChar(u'\x1f') + r.NOXNME;
        if (seen.contains(key))
            continue;
        seen << key;
        names << (withoutBlanks ? QString(r.NOXNME).remove(QLatin1Char(' ')) : r.NOXNME);
    }
    return names.join(QLatin1Char('+'));
}

}  // namespace desk
