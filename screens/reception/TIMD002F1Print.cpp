/*
 * Turns a listed reservation into printable reception forms: GatherListedRow joins the row's
 * values with the examinee's master record, and ListedPages fills the forms once and lays out a
 * page for each ticked box. The table of box and page names decides both the print order and the
 * page a box yields.
 */
#include "screens/reception/TIMD002F1Print.h"

#include "app/common/Utilities.h"
#include "platform/core/Today.h"
#include "platform/report/Layout.h"
#include "records/master/RIMPATBAT.h"
#include "screens/reception/TIMD010F2Forms.h"

#include <tuple>
#include <utility>

namespace imd002 {

namespace {

const std::pair<const char*, const char*> kImd002Pages[] = {
    {"cbx_prntp1", "QuickRep16"}, {"cbx_prntp2", "QuickRep5"}, {"cbx_prntp3", "QuickRep3"},
    {"cbx_prntp4", "QuickRep6"},  {"cbx_prntp5", "QuickRep7"}, {"cbx_print7", "QuickRep2"},
    {"cbx_print8", "QuickRep11"}};

}  // namespace

const QStringList& PrintBoxes()
{
    static const QStringList boxes = [] {
        QStringList l;
        for (const auto& p : kImd002Pages)
            l << QLatin1String(p.first);
        return l;
    }();
    return boxes;
}

QString ReportForBox(const QString& checkBox, const QString& EXMTYP)
{
    // Tested before the table, whose entry for this box would otherwise return QuickRep2 for form
    // A as well.
    if (checkBox == u"cbx_print7" && EXMTYP == u"A")
        return QStringLiteral("QuickRep10");
    for (const auto& p : kImd002Pages)
        if (checkBox == QLatin1String(p.first))
            return QLatin1String(p.second);
    return {};
}

rprint::PrintData GatherListedRow(const ListedRow& row, const QString& CUSTNM, const QString& OPENNO)
{
    rprint::PrintData d = dayKeyed(row.day, rprint::PrintData{});
    d.PATNME = row.PATNME;
    d.INSUNO = row.INSUNO;
    d.packageNames = row.packageNames;
    d.CUSTNM = CUSTNM;
    d.OPENNO = OPENNO;
    RIMPATBAT p;
    // A blank PATNUM skips the read. The RESNO taken here is what sex and age are worked out from,
    // as of the visit day.
    if (!row.day.PATNUM.isEmpty() && p.SelectByKey(row.day.PATNUM, QStringLiteral("3")) > 0) {
        d.RESNO = p.RESNO.text();
        d.IPSADT = p.IPSADT.text();
        d.DEPTNM = p.DEPTNM.text();
        d.ZIPCOD = p.ZIPCOD.text();
        d.ADDRS1 = p.ADDRS1.text();
        d.ADDRS2 = p.ADDRS2.text();
        d.TELNO1 = p.TELNO1.text();
        d.TELNO2 = p.TELNO2.text();
        d.PROGNM = p.PROGNM.text();
        std::tie(d.SEX, d.AGE) = SexAgeOnVisitDay(d.RESNO, d.ORDDAT);
    }
    return d;
}

std::vector<report::Document> ListedPages(const rprint::PrintData& data, const QStringList& tickedBoxes)
{
    std::vector<report::Document> pages;
    if (tickedBoxes.isEmpty())
        return pages;
    auto form = rprint::MakeReceptionForms();
    rprint::FillReceptionForms(*form, data, rprint::FormSettings::current());
    // Walking PrintBoxes, not the ticks, fixes the order: ticks given as cbx_print8, cbx_prntp1
    // yield QuickRep16 and then QuickRep11.
    for (const QString& box : PrintBoxes())
        if (tickedBoxes.contains(box))
            pages.push_back(report::layout(form->report(ReportForBox(box, data.EXMTYP))));
    return pages;
}

}  // namespace imd002
