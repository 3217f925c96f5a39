/*
 * Works out texts and page choices for cancer-screening reports from plain values, with no state
 * kept between calls. The text helpers turn flag strings, numbers, dates and site names into what
 * the pages show. A run is planned in two steps: PlanRun picks the visits and their organs, then
 * PagesOfVisit turns one RunVisit into the ordered names of its report pages.
 */
#include "reports/CancerReportRules.h"

#include "reports/ResultReportRules.h"

#include <algorithm>

namespace cancerreport {

QString FlagText(const QString& flags, const QStringList& fixed, const QString& freeText)
{
    QStringList parts;
    // The bound is inclusive because the index after the last fixed text stands for the free text.
    // With flags "YNY" and two fixed texts, i = 0 gives the first text, i = 1 is skipped and i = 2
    // gives the free text.
    for (int i = 0; i <= fixed.size(); ++i) {
        if (i >= flags.size() || flags.at(i) != u'Y')
            continue;
        const QString text = i < fixed.size() ? fixed.at(i) : freeText.trimmed();
        if (!text.isEmpty())
            parts << text;
    }
    return parts.join(QStringLiteral(", "));
}

QString ResidentNoFull(const QString& residentNo)
{
    const QString n = residentNo.trimmed();
    if (n.isEmpty())
        return {};
    // left and mid clip at the string's end, so a bare "123456" becomes "123456-", and characters
    // past the 13th are dropped.
    return n.left(6) + u'-' + n.mid(6, 7);
}

QString NoticeDate(const QString& storedPrintDate, const QDate& pickerDate)
{
    const QString stored = resultreport::DashedDate(storedPrintDate.trimmed());
    return stored.isEmpty() ? pickerDate.toString(QStringLiteral("yyyy-MM-dd")) : stored;
}

QString DoctorCode(const QString& fixedDoctor, const QString& rowDoctor)
{
    const QString fixed = fixedDoctor.trimmed();
    return fixed.isEmpty() ? rowDoctor.trimmed() : fixed;
}

QString OptionLabel(const QString& caption, bool applies)
{
    if (!applies || caption.isEmpty())
        return caption;
    // mid(1) drops one UTF-16 unit, which is enough for a circled number such as ①.
    return QStringLiteral("●") + caption.mid(1);
}

QString BoxLabel(bool applies)
{
    return applies ? QStringLiteral("■") : QStringLiteral("□");
}

QString SiteLine(const QStringList& siteNames)
{
    QStringList named;
    for (const QString& s : siteNames)
        if (!s.trimmed().isEmpty())
            named << s.trimmed();
    return named.isEmpty() ? QString() : QStringLiteral("▷ 병변위치: ") + named.join(QStringLiteral(", "));
}

QString OrganColumn(const QString& cantp)
{
    return cantp == u"1" ? QString() : cantp;
}


}  // namespace cancerreport

namespace cancerreport {

QList<RunVisit> PlanRun(const QList<QStringList>& organColumns, const QList<bool>& marked, int currentRow,
                        const bool boxes[5])
{
    QList<RunVisit> run;
    const qsizetype markedRows = std::count(marked.begin(), marked.end(), true);
    if (markedRows > 1) {
        for (qsizetype r = 0; r < marked.size(); ++r) {
            if (!marked[r])
                continue;
            RunVisit v;
            v.gridRow = int(r) + 1;
            // value() yields an empty list for a row without cells, so that visit gets no organs
            // instead of an index error.
            const QStringList cells = organColumns.value(r);
            for (int o = 0; o < 5; ++o)
                v.organs[o] = !cells.value(o).isEmpty();
            run << v;
        }
        return run;
    }
    if (currentRow < 1 || currentRow > organColumns.size())
        return run;
    RunVisit v;
    v.gridRow = currentRow;
    for (int o = 0; o < 5; ++o)
        v.organs[o] = boxes[o];
    v.imaging = true;
    run << v;
    return run;
}

QStringList PagesOfVisit(const RunVisit& v, bool sealed, bool recordSheets, bool imagingChosen)
{
    QStringList pages;
    const bool any = std::any_of(std::begin(v.organs), std::end(v.organs), [](bool b) { return b; });
    if (any)
        pages << (sealed ? QStringLiteral("QuickRep8") : QStringLiteral("QuickRep7"));
    if (recordSheets)
        for (int o = 0; o < 5; ++o)
            if (v.organs[o])
                pages << QStringLiteral("QuickRep%1").arg(o + 1);
    if (v.imaging && imagingChosen)
        pages << QStringLiteral("QuickRep6");
    return pages;
}

}  // namespace cancerreport
