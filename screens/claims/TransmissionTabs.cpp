/*
 * Fills the tabs of the transmission screen and writes the user's edits back. Each Load function
 * runs a query through IIMRESVMT and turns its rows into lists of text cells whose positions are
 * the tab's columns, kept together with the keys needed to find the record again. The change
 * functions compare the loaded cells with the shown ones by position and return just the
 * differences, without touching the database. The Save functions then write those differences in
 * one transaction. Column numbers are therefore shared between loading, comparing and saving, and
 * must be changed in all three together.
 */
#include "screens/claims/TransmissionTabs.h"
#include "records/claims/IIMRESVMT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/clinical/RIMJUDGMT.h"
#include "screens/claims/TransmissionVisit.h"
#include "platform/db/Transaction.h"
#include "screens/claims/TransmissionRules.h"

#include <QDate>
#include <algorithm>

namespace trx {

// One query fetches the codes for the whole filter, so that the lookup per finding in of() runs in
// memory. A count of zero or less leaves the object empty, and of() then returns empty lists.
AfterCareCodes AfterCareCodes::read(const TransmissionFilter& filter)
{
    AfterCareCodes out;
    IIMRESVMT r;
    const int n = r.SelectAfterCareCodes(filter);
    for (int i = 0; i < n; ++i)
        out.rows_.append(
            {.day = VisitDay(r.PATNUM[i], r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i], r.ORDDAT[i]),
             .JUGCOD = r.JUGCOD[i],
             .NOXCOD = r.NOXCOD[i],
             .NOXNME = r.NOXNME[i]});
    return out;
}

// Scans the rows of one visit day. An empty `jugcod` is a wildcard that accepts the codes of all
// judgements of that day.
QStringList AfterCareCodes::of(const VisitDay& day, const QString& jugcod) const
{
    QList<std::pair<QString, QString>> found;  // (NOXNME, NOXCOD)
    // Name and code are compared as a pair, so a code repeated over several rows is listed once,
    // yet it appears twice if it carries two different names.
    for (const Row& r : rows_)
        if (r.day == day && (jugcod.isEmpty() || r.JUGCOD == jugcod) &&
            !found.contains(std::pair{r.NOXNME, r.NOXCOD}))
            found.append({r.NOXNME, r.NOXCOD});
    // Pairs sort by name first and by code among equal names. LoadFindings shows just the first
    // three codes, so this order decides which ones appear.
    std::sort(found.begin(), found.end());
    QStringList codes;
    for (const auto& f : found)
        codes << f.second;
    return codes;
}

// Maps DTLCOD to DTLTYP of the "TAG" codes. If a DTLCOD occurs twice, the later row replaces the
// earlier one.
QHash<QString, QString> OrganCodes()
{
    QHash<QString, QString> out;
    RIMOCODMT c;
    const int n = c.ListCodes(QStringLiteral("TAG"), {}, QStringLiteral("COD"));
    for (int i = 0; i < n; ++i)
        out.insert(c.DTLCOD[i], c.DTLTYP[i]);
    return out;
}

QList<FindingLine> LoadFindings(const TransmissionFilter& filter, const QString& careCode)
{
    IIMRESVMT r;
    const int n = r.SelectClaimJudgements(filter);
    QList<FindingLine> out;
    // Leaves before the two lookups below, which would cost queries for an empty tab.
    if (n <= 0)
        return out;
    const AfterCareCodes afterCare = AfterCareCodes::read(filter);
    const QHash<QString, QString> organs = OrganCodes();
    for (int i = 0; i < n; ++i) {
        const VisitDay day(r.PATNUM[i], r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i],
                           r.ORDDAT[i]);
        const QStringList care = afterCare.of(day, r.JUGCOD[i]);
        // A TAGCOD missing from the table gives an empty text, which cell 21 shows as "00", just
        // like a blank entry.
        const QString organ = organs.value(r.TAGCOD[i]).trimmed();
        // The order of this list is the column order; FindingRemarkChanges relies on REMARK being
        // cell 23. care[0] is read only when the list is not empty, while value(1) and value(2)
        // yield an empty text for a missing entry. From a code such as "ABC05", mid(3, 2) keeps
        // "05".
        out.append({.cells = {QString::number(i + 1),
                              r.ORDDAT[i],
                              careCode,
                              r.MANANO[i],
                              r.OPENNO[i],
                              r.CUSTNO[i],
                              r.RESNUM[i],
                              PeriodCode(r.KNDTYP[i], r.EXMTRM[i]),
                              r.KNDTYP[i],
                              r.INSCOD[i],
                              r.NOXGRP[i],
                              RoundCode(r.KNDTYP[i], r.JUGTYP[i], r.EXMSEQ[i]),
                              r.INSCD1[i],
                              r.JUGTYP[i],
                              r.INSCD2[i],
                              care.isEmpty() ? QStringLiteral("00") : care[0].mid(3, 2),
                              care.value(1).mid(3, 2),
                              care.value(2).mid(3, 2),
                              r.WOKCOD[i].mid(3, 2),
                              {},
                              DiseaseCode(r.DISCOD[i], r.JUGTYP[i]),
                              organ.isEmpty() ? QStringLiteral("00") : organ,
                              {},
                              r.REMARK[i]},
                    .day = day,
                    .JUGCOD = r.JUGCOD[i],
                    .PATNME = r.PATNME[i]});
    }
    return out;
}

// A worker count that is not a whole number makes SizeClass throw, which ends the whole load; the
// label built for each row tells the user which workplace to correct.
QList<WorkplaceLine> LoadWorkplaces(const TransmissionFilter& filter, const QString& year, const QString& careCode)
{
    IIMRESVMT r;
    const int n = r.SelectClaimWorkplaces(filter);
    QList<WorkplaceLine> out;
    for (int i = 0; i < n; ++i) {
        const QString row = r.CUSTNM[i].trimmed() + QLatin1Char('(') + r.CUSTCD[i].trimmed() + QLatin1Char(')');
        QStringList cells = {QString::number(i + 1), year,        careCode,     r.MANANO[i],
                             r.OPENNO[i],            r.CUSTNO[i], r.UPJOCD[i],  r.JBGSCD[i],
                             r.JIDOCD[i],            r.CUSTNM[i], r.CEONME[i],  r.ZIPCOD[i],
                             r.ADDRS1[i].trimmed(),  r.TELNO1[i], r.FAXSNO[i],  SizeClass(r.COUNTM[i], r.COUNTF[i], row),
                             r.STADAT[i],            r.COUNTM[i], r.COUNTF[i]};
        // Nineteen cells, 0 to 18, exist at this point. The five blanks put NATITP at 24, where
        // kTabsWorkplaceColumns expects it, and the file name at 25.
        for (int c = 19; c <= 23; ++c)
            cells << QString();
        cells << (r.NATITP[i] == QLatin1String("Y") ? QStringLiteral("1") : QStringLiteral("2")) << r.NFILNM[i];
        // The last value records whether the workplace already has a stored file name; one of
        // blanks counts as none.
        out.append({cells, r.CUSTCD[i], !r.NFILNM[i].trimmed().isEmpty()});
    }
    return out;
}

namespace {

// Ties a cell of the workplace tab to the database column it is saved in. Cells without an entry
// are not written, apart from the address in cell 12, which WorkplaceChanges handles separately
// because it can touch two columns.
struct TabsWorkplaceColumn {
    int cell;
    const char* column;
    const char* dropped;  // characters removed
};
const TabsWorkplaceColumn kTabsWorkplaceColumns[] = {
    {3, "MANANO", "-"}, {4, "OPENNO", "-"}, {5, "CUSTNO", ""},    {6, "UPJOCD", ""},   {7, "JBGSCD", ""},
    {8, "JIDOCD", ""},  {9, "CUSTNM", ""},  {10, "CEONME", ""},   {11, "ZIPCOD", "-"}, {13, "TELNO1", ""},
    {14, "FAXSNO", ""}, {15, "SIZTYP", ""}, {16, "STADAT", "-."}, {17, "MANCNT", ""},  {18, "WOMCNT", ""},
    {24, "NATITP", ""},
};

}  // namespace

// Works from the loaded line and the cells as now shown. The key comes from the loaded line,
// whereas the name in error messages is the shown one, which the user may just have edited.
WorkplaceChange WorkplaceChanges(const WorkplaceLine& loaded, const QStringList& shown, const QString& storedADDRS1)
{
    WorkplaceChange out{loaded.CUSTCD.trimmed(), shown.value(9).trimmed(), {}};
    const QString row = out.name + QLatin1Char('(') + out.CUSTCD + QLatin1Char(')');
    // Blanks at either end do not count as an edit. A cell missing from `shown` reads as empty, so
    // a list that is too short looks like cleared cells.
    const auto changed = [&](int cell) { return shown.value(cell).trimmed() != loaded.cells.value(cell).trimmed(); };
    for (const TabsWorkplaceColumn& c : kTabsWorkplaceColumns) {
        if (!changed(c.cell))
            continue;
        QString v = shown.value(c.cell).trimmed();
        // Removal comes after the comparison, so adding a hyphen to a postcode still counts as a
        // change, although the value written is the same as without it.
        for (const char* d = c.dropped; *d; ++d)
            v.remove(QLatin1Char(*d));
        // Called for its exception only, the number is discarded. An empty count passes and is
        // saved as an empty text.
        if (c.cell == 17 || c.cell == 18)
            WholeNumber(v, c.cell == 17 ? QStringLiteral("총근로자수(남)") : QStringLiteral("총근로자수(여)"), row);
        // Undoes the mapping of LoadWorkplaces, which shows "Y" as "1" and other values as "2". A
        // different entry is passed on as typed.
        if (c.cell == 24)
            v = v == QLatin1String("1") ? QStringLiteral("Y") : v == QLatin1String("2") ? QStringLiteral("N") : v;
        out.values.append({QString::fromLatin1(c.column), v});
    }
    if (changed(12)) {
        const QString address = shown.value(12).trimmed();
        const QString first = storedADDRS1.trimmed();
        // With "서울 중구" stored and "서울 중구 3층" shown, the first part is untouched and "3층" goes to
        // ADDRS2. If the beginning was edited, the split is unknown: the whole text goes to ADDRS1
        // and ADDRS2 is emptied, so that the old remainder does not trail the new address.
        if (!first.isEmpty() && address.startsWith(first))
            out.values.append({QStringLiteral("ADDRS2"), address.mid(first.size()).trimmed()});
        else
            out.values << std::pair{QStringLiteral("ADDRS1"), address} << std::pair{QStringLiteral("ADDRS2"), QString()};
    }
    return out;
}

// All changes share one transaction that is committed after the last update, so an exception on
// the way leaves none of them committed. The return value counts the rows written.
int SaveWorkplaceChanges(const QList<WorkplaceChange>& changes, const std::function<void(int)>& progress)
{
    db::TransactionScope tx;
    int written = 0;
    for (int i = 0; i < changes.size(); ++i) {
        const WorkplaceChange& c = changes[i];
        // An entry without a key names no row to update, and one without values has nothing to
        // store. Both are skipped without a progress call.
        if (c.CUSTCD.isEmpty() || c.values.isEmpty())
            continue;
        IMCUSTMTRow row;
        row.CUSTCD = c.CUSTCD;
        row.CUSTYP = QStringLiteral("1");
        QStringList columns;
        for (const auto& [column, value] : c.values) {
            columns << column;
            // Finds the row's member by its column name and sets it through the member pointer.
            // The names collected in `columns` tell the update which members carry new values, so
            // those left empty here are not meant as edits.
            for (const db::RowMember<IMCUSTMTRow>& m : IMCUSTMTRow::members())
                if (column == QLatin1String(m.name))
                    row.*(m.member) = value;
        }
        RIMCUSTMT().UpdateRegistrationColumns(row, columns);
        ++written;
        // Reports the position in `changes`, not the count written: if the first of three entries
        // is skipped, the calls are 2 and 3.
        if (progress)
            progress(i + 1);
    }
    tx.commit();
    return written;
}

namespace {

// Cells 0 to 6 of every tab but the workplaces': number, date, care code, the
// three workplace numbers and the resident number; then `width` cells in all.
QStringList tabsCommonCells(int i, const QString& orddat, const QString& careCode, const QString& manano,
                            const QString& openno, const QString& custno, const QString& resnum, int width)
{
    QStringList cells{QString::number(i + 1), orddat, careCode, manano, openno, custno, resnum};
    // The padding lets callers assign c[7] and up by index, so `width` must exceed the highest
    // index they use; columns they leave out stay empty.
    while (cells.size() < width)
        cells << QString();
    return cells;
}

// The defaults suit the "1"/"0" columns; others pass their own pair, such as "1"/"2" or "3"/"1".
QString tabsFlag(bool on, const char* yes = "1", const char* no = "0")
{
    return QString::fromLatin1(on ? yes : no);
}

// Each character of `dropped` is removed wherever it occurs, so with "-." the text "2024-03.05"
// becomes "20240305".
QString tabsDropped(QString v, const char* dropped)
{
    for (const char* d = dropped; *d; ++d)
        v.remove(QLatin1Char(*d));
    return v;
}

struct TabsExamineeColumn {
    int cell;
    const char* column;
    const char* dropped;
};
// Limits what an edit on the examinee tab can change in the database. The positions match the
// assignments in LoadExaminees, and ExamineeChanges tests cells 19 and 20 by number as dates.
const TabsExamineeColumn kTabsExamineeColumns[] = {
    {16, "JOBTYP", ""},  {17, "DEPTNM", ""}, {19, "IPSADT", "-."}, {20, "JNIPDT", "-."}, {21, "EMPNUM", ""},
    {22, "TELNO1", ""},  {23, "JIKJCD", ""}, {24, "PROGCD", ""},   {26, "ZIPCOD", "-"},  {27, "ADDRS1", ""},
    {28, "ADDRS2", ""},  {29, "TELNO2", ""}, {37, "POCKET", ""},   {58, "EMAIL", ""},
};

}  // namespace

ItemTexts ItemTexts::read(const TransmissionFilter& filter)
{
    ItemTexts out;
    IIMRESVMT r;
    const int n = r.SelectItemTexts(filter);
    for (int i = 0; i < n; ++i) {
        const std::pair<VisitDay, QString> key{VisitDay::at(r, i), r.EXMCOD[i]};
        // The first row of a visit day and item wins, so the order of the query decides when there
        // are several. The key holds EXMCOD as read, without trimming.
        if (!out.texts_.contains(key))
            out.texts_.insert(key, r.RESLT2[i]);
    }
    return out;
}

QString ItemTexts::of(const VisitDay& day, const QString& exmcod) const
{
    return texts_.value({day, exmcod});
}

// Row i of `shown` must be row i of `loaded`, because the key is taken from the loaded line. A tab
// that was sorted or filtered in between would attach remarks to the wrong visit. Rows beyond the
// shorter list are ignored, and so are lines without a patient number.
QList<FindingRemark> FindingRemarkChanges(const QList<FindingLine>& loaded, const QList<QStringList>& shown)
{
    QList<FindingRemark> out;
    for (int i = 0; i < loaded.size() && i < shown.size(); ++i) {
        const QString now = shown[i].value(23).trimmed();
        if (now != loaded[i].cells.value(23).trimmed() && !loaded[i].day.PATNUM.trimmed().isEmpty())
            out.append({loaded[i].day, loaded[i].JUGCOD, now});
    }
    return out;
}

// The remarks are committed together after the last one. Nothing is skipped here, so the list size
// is the number of rows handled.
int SaveFindingRemarks(const QList<FindingRemark>& rows, const std::function<void(int)>& progress)
{
    db::TransactionScope tx;
    for (int i = 0; i < rows.size(); ++i) {
        RIMJUDGMT().UpdateRemark(rows[i].day, rows[i].JUGCOD, rows[i].REMAK2, {});
        if (progress)
            progress(i + 1);
    }
    tx.commit();
    return int(rows.size());
}

QList<ExamineeLine> LoadExaminees(const TransmissionFilter& filter, const QString& careCode)
{
    IIMRESVMT r;
    const int n = r.SelectClaimExamineeDetails(filter);
    QList<ExamineeLine> out;
    for (int i = 0; i < n; ++i) {
        QStringList c =
            tabsCommonCells(i, r.ORDDAT[i], careCode, r.MANANO[i], r.OPENNO[i], r.CUSTNO[i], r.RESNUM[i], 64);
        const QString& pkg = r.PKGCOD[i];
        const bool subsidised = r.NATITP[i] == QLatin1String("Y");
        c[7] = r.PATNME[i];
        c[10] = tabsFlag(Includes(pkg, QStringLiteral("02")));
        c[11] = tabsFlag(Includes(pkg, QStringLiteral("01")));
        c[12] = tabsFlag(Includes(pkg, QStringLiteral("09")));
        c[13] = tabsFlag(Includes(pkg, QStringLiteral("11")));
        // General and life-transition packages both give "1" here, while cells 10 and 61 show them
        // separately.
        c[15] = tabsFlag(Includes(pkg, QStringLiteral("02")) || Includes(pkg, QStringLiteral("07")), "1", "2");
        // A subsidised row shows "3" in place of the stored JOBTYP. As the loaded cells hold the
        // same "3", an untouched cell is no change and the stored value is not overwritten.
        c[16] = subsidised ? QStringLiteral("3") : r.JOBTYP[i];
        c[17] = r.DEPTNM[i];
        c[19] = r.IPSADT[i];
        c[20] = r.JNIPDT[i];
        c[21] = r.EMPNUM[i];
        c[22] = r.TELNO1[i];
        c[23] = r.JIKJCD[i];
        c[24] = r.PROGCD[i];
        c[25] = r.EXAMYY[i];
        c[26] = r.ZIPCOD[i];
        c[27] = r.ADDRS1[i];
        c[28] = r.ADDRS2[i];
        c[29] = r.TELNO2[i];
        c[37] = r.POCKET[i];
        c[38] = r.ORDDT2[i];
        c[58] = r.EMAIL[i];
        c[61] = tabsFlag(Includes(pkg, QStringLiteral("07")));
        c[62] = tabsFlag(subsidised, "1", "2");
        out.append({c, r.RESNUM[i], r.PATNME[i]});
    }
    return out;
}

// Collects the edited columns of one examinee, keyed by the loaded resident number. A bad date
// throws, so the caller gets no partial change for that person.
ExamineeChange ExamineeChanges(const ExamineeLine& loaded, const QStringList& shown)
{
    ExamineeChange out{loaded.RESNUM.trimmed(), loaded.PATNME.trimmed(), {}};
    const QString row = out.name + QLatin1Char('(') + ShownResidentNo(out.RESNUM) + QLatin1Char(')');
    for (const TabsExamineeColumn& c : kTabsExamineeColumns) {
        const QString now = shown.value(c.cell).trimmed();
        if (now == loaded.cells.value(c.cell).trimmed())
            continue;
        const QString v = tabsDropped(now, c.dropped);
        // An emptied date is allowed and clears the column. Otherwise eight characters must remain
        // and form a calendar date: "2023-02-28" passes as "20230228", "2023-02-30" throws.
        if ((c.cell == 19 || c.cell == 20) && !v.isEmpty() &&
            (v.size() != 8 || !QDate::fromString(v, QStringLiteral("yyyyMMdd")).isValid()))
            throw BadValue(row + QStringLiteral("의 ") + (c.cell == 19 ? QStringLiteral("입사일자") : QStringLiteral("전입일자")) +
                           QStringLiteral("가 날짜가 아닙니다: ") + now);
        out.values.append({QString::fromLatin1(c.column), v});
    }
    return out;
}

// Follows SaveWorkplaceChanges with the resident number as key: one commit at the end, entries
// without key or values skipped, and progress given as the position in `changes`.
int SaveExamineeChanges(const QList<ExamineeChange>& changes, const std::function<void(int)>& progress)
{
    db::TransactionScope tx;
    int written = 0;
    for (int i = 0; i < changes.size(); ++i) {
        const ExamineeChange& c = changes[i];
        if (c.RESNUM.isEmpty() || c.values.isEmpty())
            continue;
        IMPATBATRow row;
        row.RESNO = c.RESNUM;
        QStringList columns;
        for (const auto& [column, value] : c.values) {
            columns << column;
            for (const db::RowMember<IMPATBATRow>& m : IMPATBATRow::members())
                if (column == QLatin1String(m.name))
                    row.*(m.member) = value;
        }
        RIMPATBAT().UpdateJobDetailsColumns(row, columns);
        ++written;
        if (progress)
            progress(i + 1);
    }
    tx.commit();
    return written;
}

QList<ResultLine> LoadResults(const TransmissionFilter& filter, const QString& careCode)
{
    IIMRESVMT r;
    const int n = r.SelectClaimResults(filter);
    QList<ResultLine> out;
    if (n <= 0)
        return out;
    const StoredCodes codes = StoredCodes::read(filter);
    const ItemTexts texts = ItemTexts::read(filter);
    const bool subsidised = filter.NATITP == QLatin1String("Y");
    // Read only for a subsidised filter, since the amounts in cells 17 and 18 are filled in that
    // case alone; otherwise both cells stay empty.
    RunLookups g2101;
    if (subsidised)
        g2101 = RunLookups::read(filter.EXAMYY);
    for (int i = 0; i < n; ++i) {
        const VisitDay day = VisitDay::at(r, i);
        // Trimmed because ResultAmount compares the code exactly. The text lookup below uses the
        // untrimmed EXMCOD instead, as ItemTexts keeps its keys that way.
        const QString exmcod = r.EXMCOD[i].trimmed();
        const StoredCode* stored = codes.of(day.PATNUM, day.ORDDAT, r.EXMCOD[i]);
        const ShownCode shown = ShownCodeOf(exmcod, r.INSCD2[i], r.JUGTYP[i], stored);
        QStringList c = tabsCommonCells(i, r.ORDDAT[i], careCode, r.MANANO[i], r.OPENNO[i], r.CUSTNO[i],
                                        r.RESNUM[i], 21);
        c[7] = r.EXMSEQ[i];
        c[8] = r.INSCOD[i];
        c[9] = r.EXMNME[i];
        c[10] = tabsFlag(r.RSLTYP[i] == QLatin1String("D"), "1", "2");
        c[11] = r.RSLTYP[i] == QLatin1String("T") ? texts.of(day, r.EXMCOD[i]) : r.RESLT1[i];
        c[12] = shown.name;
        c[13] = r.RLTCOD[i];
        c[14] = shown.grade;
        c[15] = r.MALELP[i];
        c[16] = r.MALEHP[i];
        if (subsidised) {
            const QString kndtyp = r.KNDTYP[i].trimmed();
            const QString row = r.PATNME[i].trimmed() + QLatin1Char('(') + day.PATNUM.trimmed() + QLatin1Char(')');
            c[17] = ResultAmount({.EXMCOD = exmcod,
                                  .KNDTYP = kndtyp,
                                  .PKGCOD = r.PKGCOD[i],
                                  .INSAMT = r.INSAMT[i],
                                  .inMaster = g2101.g2101InMaster,
                                  .masterNATAMT = g2101.g2101NATAMT,
                                  .masterINSAMT = g2101.g2101INSAMT},
                                 row);
            // Follows the same two kind types for which ResultAmount hands on INSAMT.
            c[18] = tabsFlag(kndtyp == QLatin1String("01") || kndtyp == QLatin1String("11"), "3", "1");
        }
        // The key part keeps JUGNME empty when no code belongs to the shown name, although cell 12
        // still displays that name.
        out.append({c,
                    {.day = day,
                     .EXMCOD = r.EXMCOD[i],
                     .PATNME = r.PATNME[i],
                     .INSCD2 = r.INSCD2[i].trimmed(),
                     .JUGCOD = shown.code,
                     .JUGNME = shown.code.isEmpty() ? QString() : shown.name,
                     .JUGTYP = shown.grade}});
    }
    return out;
}

namespace {

// Shared loader of the symptom and past-illness tabs. `withText` adds a ninth cell and the extra
// query for the texts; without it `texts` stays empty and is not used.
QList<ItemLine> tabsItemLines(const TransmissionFilter& filter, const QString& careCode, const QString& exmcod,
                              bool withText)
{
    IIMRESVMT r;
    const int n = r.SelectClaimItemExaminees(filter, exmcod);
    QList<ItemLine> out;
    if (n <= 0)
        return out;
    ItemTexts texts;
    if (withText)
        texts = ItemTexts::read(filter);
    for (int i = 0; i < n; ++i) {
        const VisitDay day = VisitDay::at(r, i);
        QStringList c = tabsCommonCells(i, r.ORDDAT[i], careCode, r.MANANO[i], r.OPENNO[i], r.CUSTNO[i],
                                        r.RESNUM[i], withText ? 9 : 8);
        c[7] = r.INSCOD[i];
        // A row with a blank ITMCOD falls back to the item asked for. The chosen code serves both
        // the text lookup and the key under which an edited code is saved.
        const QString item = r.ITMCOD[i].trimmed().isEmpty() ? exmcod : r.ITMCOD[i];
        if (withText)
            c[8] = QStringLiteral("(") + r.EXMSEQ[i].trimmed() + QStringLiteral("차)") + texts.of(day, item);
        out.append({c, {day, item, r.INSCOD[i]}, r.PATNME[i]});
    }
    return out;
}

}  // namespace

QList<ItemLine> LoadSymptoms(const TransmissionFilter& filter, const QString& careCode)
{
    return tabsItemLines(filter, careCode, QStringLiteral("OY001"), true);
}

QList<ItemLine> LoadPastIllnesses(const TransmissionFilter& filter, const QString& careCode)
{
    return tabsItemLines(filter, careCode, QStringLiteral("OY051"), false);
}

// Compares cell 7, which tabsItemLines fills with INSCOD for both of its tabs, so lines of either
// loader fit. Rows are paired by index and must still be in loaded order.
QList<SymptomCode> SymptomChanges(const QList<ItemLine>& loaded, const QList<QStringList>& shown)
{
    QList<SymptomCode> out;
    for (int i = 0; i < loaded.size() && i < shown.size(); ++i) {
        const QString now = shown[i].value(7).trimmed();
        if (now != loaded[i].cells.value(7).trimmed() && !loaded[i].item.day.PATNUM.trimmed().isEmpty())
            out.append({loaded[i].item.day, loaded[i].item.EXMCOD, now});
    }
    return out;
}

QList<QStringList> LoadClaims(const TransmissionFilter& filter, const QString& careCode, const QString& year)
{
    if (filter.NATITP != QLatin1String("Y"))
        return {};
    IIMRESVMT r;
    const int n = r.SelectClaimAmounts(filter);
    QList<QStringList> out;
    if (n <= 0)
        return out;
    // A second object holds the groups because `r` is still needed for the rows in the loop below.
    IIMRESVMT g;
    const int groups = g.SelectClaimNoxGroups(filter);
    QHash<VisitKey, std::pair<QStringList, QStringList>> byVisit;  // codes, names
    for (int i = 0; i < groups; ++i) {
        // Creates the entry on a visit's first group. Codes and names are appended together, so
        // the two lists stay parallel and cells 9 and 10 list the groups in the same order.
        auto& [codes, names] = byVisit[VisitKey::at(g, i)];
        codes << g.NOXCOD[i];
        // Works on a copy, since remove() changes the string it is called on.
        names << QString(g.NOXNME[i]).remove(QLatin1Char(' '));
    }
    for (int i = 0; i < n; ++i) {
        QStringList c = tabsCommonCells(i, r.ORDDAT[i], careCode, r.MANANO[i], r.OPENNO[i], r.CUSTNO[i],
                                        ShownResidentNo(r.RESNUM[i]), 19);
        const QString row = r.PATNME[i].trimmed() + QLatin1Char('(') + r.PATNUM[i].trimmed() + QLatin1Char(')');
        // A visit without groups yields two empty lists, which join to empty cells.
        const auto& [codes, names] = byVisit.value(VisitKey::at(r, i));
        const ClaimAmountCells a = ClaimAmounts(r.EXMAMT[i], r.PKGAMT[i], r.ORDDT2[i], r.EXMAM2[i], r.PKGAM2[i], row);
        c[7] = r.KNDTYP[i];
        c[8] = KindName(r.KNDNME[i]);
        c[9] = codes.join(QLatin1Char(','));
        c[10] = names.join(QLatin1Char(','));
        c[11] = a.exam;
        c[12] = a.tests;
        // The same test as in ClaimAmounts, so the second date and the second amounts appear or
        // stay empty together.
        if (!r.ORDDT2[i].trimmed().isEmpty())
            c[13] = r.ORDDT2[i];
        c[14] = a.exam2;
        c[15] = a.tests2;
        c[16] = a.total;
        c[17] = year;
        c[18] = r.REQNUM[i];
        out.append(c);
    }
    return out;
}

QList<QStringList> LoadQuestionnaire(const TransmissionFilter& filter, const QString& careCode)
{
    IIMRESVMT r;
    const int n = r.SelectClaimQuestionnaire(filter);
    QList<QStringList> out;
    for (int i = 0; i < n; ++i) {
        QStringList c = tabsCommonCells(i, r.ORDDAT[i], careCode, r.MANANO[i], r.OPENNO[i], r.CUSTNO[i],
                                        ShownResidentNo(r.RESNUM[i]), 10);
        // INSCOD is split into two pairs: "0102" gives "01" here and "02" in the next cell.
        c[7] = r.INSCOD[i].left(2);
        c[8] = r.INSCOD[i].mid(2, 2);
        // A question without a stored answer is shown as "1".
        c[9] = r.QUEVAL[i].trimmed().isEmpty() ? QStringLiteral("1") : r.QUEVAL[i];
        out.append(c);
    }
    return out;
}

}  // namespace trx
