/*
 * Collects what the organ pages print for one visit day: the examination row, its recommendation
 * text, and the findings and site lists. Each reader leaves the row empty when none is stored, and
 * where it takes the sheet flag, that flag widens the reading from what a notice needs to the full
 * lists. CodeNames stands beside them and remembers code names and memo texts, so repeated lookups
 * read each one once.
 */
#include "reports/OrganReads.h"

#include "records/master/RIMMEMOMT.h"
#include "records/master/RIMOCODMT.h"

namespace cancerreport {

namespace {

// The findings of one examination with their positions: one list read and one
// read of every position row of the examination, grouped by finding.
template <class Findings, class Lesions>
QList<NoticeFinding> orgFindings(const VisitDay& day, const QString& type)
{
    // Findings and Lesions are the record classes of one organ; type selects the examination or
    // side. Without findings the position rows are not read at all.
    Findings f;
    const int n = f.ListFindings(day, type);
    QList<NoticeFinding> out;
    if (n <= 0)
        return out;
    Lesions all;
    QHash<QString, QStringList> sites;
    // Codes are trimmed here and below, because padding on one side alone would break the match. A
    // finding without positions gets an empty list.
    for (int i = 0, m = all.ListLesionsOfFinding(day, type, QString()); i < m; ++i)
        sites[QString(all.JUGCOD[i]).trimmed()] << QString(all.LESNME[i]);
    for (int i = 0; i < n; ++i) {
        const QString code = QString(f.JUGCOD[i]).trimmed();
        out << NoticeFinding{code, f.JUGNME[i], sites.value(code)};
    }
    return out;
}

template <class Findings>
QList<SheetLesion> orgSites(const VisitDay& day, const QString& type)
{
    Findings f;
    QList<SheetLesion> out;
    for (int i = 0, n = f.ListLesions(day, type); i < n; ++i)
        out << SheetLesion{f.LESCOD[i], f.LESNME[i]};
    return out;
}

}  // namespace

std::optional<CodeNames::Row> CodeNames::row(const QString& group, const QString& code)
{
    const QString c = code.trimmed();
    if (c.isEmpty())
        return std::nullopt;
    // The separator keeps pairs apart that would otherwise join alike, such as "A" with "BC" and
    // "AB" with "C".
    const QString key = group + u'\x1f' + c;
    if (auto it = rows_.constFind(key); it != rows_.constEnd())
        return *it;
    RIMOCODMT r;
    std::optional<Row> found;
    if (r.SelectByKey(group, c) > 0)
        found = Row{r.DTLNME, r.DTLTXT};
    // A code that is not found is stored too, as an empty entry, so it is not read again. Later
    // changes to the table stay unseen while this object lives.
    rows_.insert(key, found);
    return found;
}

std::optional<QString> CodeNames::name(const QString& group, const QString& code)
{
    if (const std::optional<Row> r = row(group, code))
        return r->name;
    return std::nullopt;
}

QString CodeNames::memo(const QString& group)
{
    if (auto it = memos_.constFind(group); it != memos_.constEnd())
        return *it;
    const QString text = ReadTextIMMEMOMT(group);
    // An empty text is kept as well, so a group without a memo costs one read.
    memos_.insert(group, text);
    return text;
}

CodeLookup CodeNames::lookup()
{
    // The function holds a pointer to this object, which must outlive it and stay in place.
    return [this](const QString& group, const QString& code) { return name(group, code); };
}

BreastData ReadBreastData(const VisitDay& day, bool sheet)
{
    BreastData d;
    RIMCANMAT row;
    if (row.SelectByKey(day) > 0) {
        d.row = row.row();
        d.recommendation = ReadTextIMCANMAT(day);
        // Without a mammography date the findings by side are skipped; "1" is the right side and
        // "2" the left.
        if (!d.row->MAMDAT.trimmed().isEmpty()) {
            d.right = orgFindings<RIMCANMNT, RIMCANMOT>(day, QStringLiteral("1"));
            d.left = orgFindings<RIMCANMNT, RIMCANMOT>(day, QStringLiteral("2"));
        }
    }
    // The sheet's lists are read even when no row was found. An empty type asks for findings
    // without choosing a side, and their positions are left out because the sites come separately.
    if (sheet) {
        RIMCANMNT f;
        for (int i = 0, n = f.ListFindings(day, QString()); i < n; ++i)
            d.findings << NoticeFinding{f.JUGCOD[i], f.JUGNME[i], {}};
        d.rightSites = orgSites<RIMCANMNT>(day, QStringLiteral("1"));
        d.leftSites = orgSites<RIMCANMNT>(day, QStringLiteral("2"));
    }
    return d;
}

ColonData ReadColonData(const VisitDay& day, bool sheet)
{
    ColonData d;
    RIMCANCCT row;
    const bool found = row.SelectByKey(day) > 0;
    // Stays -1 without a row, so a notice then reads no findings.
    int exam = -1;
    if (found) {
        d.row = row.row();
        d.recommendation = ReadTextIMCANCCT(day);
        exam = FirstDated({d.row->COLDT1, d.row->COLDT2, d.row->COLDT3});
    }
    // The notice lists the findings of its one examination; the sheet those of both.
    if (sheet || exam == 1)
        d.enema = orgFindings<RIMCANCNT, RIMCANCOT>(day, QStringLiteral("1"));
    if (sheet || exam == 2)
        d.colonoscopy = orgFindings<RIMCANCNT, RIMCANCOT>(day, QStringLiteral("2"));
    if (sheet) {
        d.enemaSites = orgSites<RIMCANCNT>(day, QStringLiteral("1"));
        d.colonoscopySites = orgSites<RIMCANCNT>(day, QStringLiteral("2"));
    }
    return d;
}

LiverData ReadLiverData(const VisitDay& day, bool sheet)
{
    LiverData d;
    RIMCANHMT row;
    int exam = -1;
    if (row.SelectByKey(day) > 0) {
        d.row = row.row();
        d.recommendation = ReadTextIMCANHMT(day);
        exam = FirstDated({d.row->HCCDT1, d.row->HCCDT2, d.row->HCCDT3});
    }
    // A notice reads findings for examination 1 alone; for the others the list stays empty.
    if (sheet || exam == 1)
        d.findings = orgFindings<RIMCANHNT, RIMCANHOT>(day, QStringLiteral("1"));
    if (sheet)
        d.sites = orgSites<RIMCANHNT>(day, QStringLiteral("1"));
    return d;
}

// Takes no sheet flag: row and recommendation serve both pages, and there are no lists to read.
CervixData ReadCervixData(const VisitDay& day)
{
    CervixData d;
    RIMCANUMT row;
    if (row.SelectByKey(day) > 0) {
        d.row = row.row();
        d.recommendation = ReadTextIMCANUMT(day);
    }
    return d;
}

}  // namespace cancerreport
