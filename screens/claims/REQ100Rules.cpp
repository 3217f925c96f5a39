/*
 * Loads the labour-office figures as rows of text and gives marked workplaces a new industry code.
 * Each load runs one query on a RIMTONGMT2 of its own and reads its list fields by row index; a
 * query that finds nothing yields an empty result. LoadSummary keeps the group code beside each
 * row, and LoadWorkplaceList takes such a code to find the workplaces behind it. Its entries carry
 * the keys that UpdateIndustry needs to write them.
 */
#include "screens/claims/REQ100Rules.h"
#include "app/kit/Codes.h"
#include "platform/core/Format.h"
#include "platform/db/Transaction.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "screens/claims/TransmissionRules.h"

#include <QHash>

namespace req100 {

namespace {

// The 13 cells that end a row on both tabs: four counts, then nine agent groups. They follow 7
// cells in the status (20 headings) and 2 in the summary (15 headings).
QStringList req100Counts(const RIMTONGMT2& r, int i)
{
    return {r.SBTCNT[i], r.SBSCNT[i], r.SBMCNT[i], r.SBFCNT[i], r.NOXACT[i], r.NOXBCT[i], r.NOXCCT[i],
            r.NOXDCT[i], r.NOXECT[i], r.NOXFCT[i], r.NOXGCT[i], r.NOXHCT[i], r.NOXICT[i]};
}

}  // namespace

QStringList StatusHeadings()
{
    return {"순번", "사업장명(0)", "대표자", "소재지", "전화번호", "업종", "검진일자", "총건수", "인수", "남자",
            "여자", "소음", "분진", "유기용제", "산,알카리", "금속류", "가스상물질", "허가물질", "기타물리적인자",
            "기타"};
}

QStringList SummaryHeadings()
{
    return {"산업별(0)", "사업장수", "총건수", "실인원", "남자", "여자", "소음", "분진", "유기화합물", "금속류",
            "산및알카리류", "가스상물질", "허가물질", "기타물리적인자", "기타인자"};
}

// Characters 1 to 8 are the start and 9 to 16 the end of the period; anything after them is
// ignored.
QString PeriodText(const QString& orddat)
{
    return fmt::Dashed(orddat.left(8)) + QStringLiteral(" ~ ") + fmt::Dashed(orddat.mid(8, 8));
}

QList<QStringList> LoadStatus(const LabourOfficeFilter& filter)
{
    RIMTONGMT2 r;
    const int n = r.SelectLabourOfficeWorkplaces(filter);
    QList<QStringList> out;
    for (int i = 0; i < n; ++i)
        out << (QStringList{QString::number(i + 1), r.CUSTNM[i], r.CEONME[i], r.ADDRES[i], r.TELNO1[i], r.UPJONM[i],
                            PeriodText(r.ORDDAT[i])}
                << req100Counts(r, i));
    return out;
}

Summary LoadSummary(const LabourOfficeFilter& filter)
{
    RIMTONGMT2 r;
    const int n = r.SelectLabourOfficeByIndustry(filter);
    Summary out;
    long long workplaces = 0;
    for (int i = 0; i < n; ++i) {
        // rows and groups grow together, so the same index gives a row and its group code.
        out.rows << (QStringList{r.UPJONM[i], r.SBCCNT[i]} << req100Counts(r, i));
        out.groups << r.UPJOCD[i];
        workplaces += trx::WholeNumber(r.SBCCNT[i], QStringLiteral("사업장수"), r.UPJONM[i].trimmed());
    }
    // Without rows the total stays an empty list. Counts of 3 and 1200 give "계" and "1,203".
    if (n > 0)
        out.total = {QStringLiteral("계"), fmt::Money(workplaces)};
    return out;
}

QList<ListedWorkplace> LoadWorkplaceList(const LabourOfficeFilter& filter, const QString& group)
{
    const QString g = group.trimmed() == QLatin1String("ZA1") ? QString() : group.trimmed();
    RIMTONGMT2 r;
    const int n = r.SelectLabourOfficeWorkplaceList(filter, g);
    QList<ListedWorkplace> out;
    if (n <= 0)
        return out;
    // Read once for the whole list, and only when there are rows. A code without an entry gets an
    // empty name.
    const QHash<QString, QString> names = kit::CodeNames(QStringLiteral("IND"));
    for (int i = 0; i < n; ++i)
        out.append({{QString::number(i + 1), r.CUSTNM[i], r.UPJOCD[i], names.value(r.UPJOCD[i])},
                    r.CUSTCD[i],
                    r.CUSTYP[i]});
    return out;
}

int UpdateIndustry(const QList<ListedWorkplace>& workplaces, const QString& indcod, const QString& indnme,
                   const std::function<void(int)>& progress)
{
    db::TransactionScope tx;
    for (int i = 0; i < workplaces.size(); ++i) {
        RIMCUSTMT().UpdateIndustry(workplaces[i].CUSTCD.trimmed(), workplaces[i].CUSTYP.trimmed(), indcod, indnme);
        // The default argument is an empty function, and calling that would throw.
        if (progress)
            progress(i + 1);
    }
    // Reached only when each update has gone through; an exception from an update or from progress
    // leaves before it. The last position is therefore reported before the data is committed.
    tx.commit();
    return int(workplaces.size());
}

QString SheetTitle(Tab tab, const QString& from, const QString& to)
{
    return fmt::Dashed(from) + QStringLiteral(" ~ ") + fmt::Dashed(to) +
           (tab == Tab::Status ? QStringLiteral(" 특수검진 실시현황") : QStringLiteral(" 특수검진 실시집계표"));
}

}  // namespace req100
