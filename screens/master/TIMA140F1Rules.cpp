/*
 * Holds the fixed lists behind the screen's group and type choices, forms the texts shown in its
 * grid, and passes band writes on to the record class. The type lookup also feeds the grid text,
 * which turns a stored number back into a name. Adding leaves the numbering to the record class,
 * while changing first looks for the band, so that a vanished one is reported instead of written.
 */
#include "screens/master/TIMA140F1Rules.h"

#include "platform/db/Transaction.h"

namespace ima140 {

const QList<Disease>& Diseases()
{
    static const QList<Disease> list = {
        {QStringLiteral("HRA"), QStringLiteral("뇌졸중(뇌경색)")},
        {QStringLiteral("HRB"), QStringLiteral("협심증/심근경색")},
        {QStringLiteral("HRC"), QStringLiteral("혈관성치매")},
        {QStringLiteral("HRD"), QStringLiteral("유방암")},
        {QStringLiteral("HRE"), QStringLiteral("폐암")},
        {QStringLiteral("HRF"), QStringLiteral("위암")},
        {QStringLiteral("HRG"), QStringLiteral("간암")},
        {QStringLiteral("HRH"), QStringLiteral("대장암")},
    };
    return list;
}

QStringList TypeNames(const QString& group, const QString& factor)
{
    // Drug treatment for blood pressure and glucose of strokes; smoking for every
    // group but breast cancer.
    struct Ima140Types {
        QStringList groups;
        QStringList factors;
        QStringList names;
    };
    // A name's position gives its stored number, so putting a name ahead of others would shift the
    // meaning of types already stored. HRD with H05 matches no entry and has no types.
    static const QList<Ima140Types> table = {
        {{"HRA"}, {"H02", "H03"}, {"약물치료안함", "약물치료함"}},
        {{"HRA", "HRB", "HRC", "HRE", "HRF", "HRG", "HRH"}, {"H05"}, {"비흡연", "과거흡연", "현재흡연"}},
    };
    for (const Ima140Types& t : table)
        if (t.groups.contains(group) && t.factors.contains(factor))
            return t.names;
    return {};
}

QString TypeText(const QString& group, const QString& factor, const QString& type)
{
    bool ok = false;
    const int n = type.trimmed().toInt(&ok);
    // "2" gives value(1); "0" gives value(-1), which QList answers with an empty string.
    return ok ? TypeNames(group, factor).value(n - 1) : QString();
}

QString RangeText(const QString& from, const QString& to)
{
    return to.isEmpty() ? from : from + u'~' + to;
}

QString AddBand(const IMOHRAMTRow& row)
{
    RIMOHRAMT r;
    r.InsertWithNextSeq(row);
    return r.HRASEQ.text();
}

bool ChangeBand(const IMOHRAMTRow& row)
{
    db::TransactionScope tx;
    RIMOHRAMT bands;
    const int n = bands.SelectList(row.GRPCOD, row.HRACOD, {});
    bool found = false;
    // Compared as numbers, so "1" and "01" count as the same HRASEQ.
    for (int i = 0; i < n && !found; ++i)
        found = bands.HRASEQ[i].toDouble() == row.HRASEQ.toDouble();
    if (!found)
        return false;
    RIMOHRAMT().Update(row);
    tx.commit();
    return true;
}

sqlscript::Table BandScript()
{
    sqlscript::Table t;
    t.name = QStringLiteral("IMOHRAMT");
    t.keyColumns = {QStringLiteral("GRPCOD"), QStringLiteral("HRACOD"), QStringLiteral("HRASEQ")};
    // Positions of the three key columns within each row built below, so the two orders must be
    // changed together.
    t.keyFields = {0, 1, 2};
    t.end = QStringLiteral(";");
    RIMOHRAMT r;
    const int n = r.SelectList({}, {}, {});
    for (int i = 0; i < n; ++i)
        t.rows << QStringList{r.GRPCOD[i], r.HRACOD[i], r.HRASEQ[i], r.HRANME[i], r.HRATYP[i], r.VALUE1[i], r.VALUE2[i],
                              r.VALUE3[i], r.VALUE4[i], r.VALUE5[i], r.REMARK[i], QString(),   QString(),   QString()};
    return t;
}

}  // namespace ima140
