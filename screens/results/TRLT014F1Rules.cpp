#include "screens/results/TRLT014F1Rules.h"

#include "app/kit/Codes.h"
#include "app/kit/Format.h"
#include "app/kit/ResultRows.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/results/ResultEntry.h"
#include "screens/results/ResultScreenParts.h"
#include "screens/results/TRLT011F1Rules.h"

namespace rlt014 {

Marks MarksOf(const QString& RSLTYP, const QStringList& missingCodes)
{
    if (RSLTYP.trimmed() != u"N")
        return {};
    const QString mark = rlt011::MissingMark(missingCodes);
    return {mark, missingCodes.isEmpty() ? rlt011::kLow : mark};
}

VisitList ListVisits(const VisitFilter& f)
{
    VisitList list;
    RIMRESVMT r;
    const int n = r.ListForConsultation(f.from, f.to, f.PATNUM, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, {}, f.CUSTCD,
                                        f.JUGTYP, {}, {}, {}, f.sortKey, f.sortDirection);
    if (n <= 0)
        return list;
    const auto [sbk, typ, knd, seq] = kit::VisitCodeNames();
    const rlt011::MissingMarks missing(f.from, f.to, f.PATNUM);
    list.rows.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        ListedVisit row;
        row.key = {r.PATNUM[i], r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i], r.ORDDAT[i]};
        row.PATNME = r.PATNME[i];
        row.JUGTYP = r.JUGTYP[i];
        row.requested = row.JUGTYP == u"Y" ? QStringLiteral("○") : QString();
        row.sbkName = sbk.value(r.EXMSBK[i]);
        row.typName = typ.value(r.EXMTYP[i]);
        row.PKGCOD = r.PKGCOD[i];
        row.kindNames = results::KindNames(row.PKGCOD, knd);
        row.seqName = seq.value(r.EXMSEQ[i]);
        row.PKGNME = r.PKGNME[i];
        row.CUSTNM = r.CUSTNM[i];
        row.STATUS = r.STATUS[i];
        row.RESNO = r.RESNO[i];
        row.CONTYP = r.CONTYP[i];
        row.RSLTYP = r.RSLTYP[i];
        row.EXAMYY = r.EXAMYY[i];
        row.PRNDAT = r.PRNDAT[i];
        row.JUGDAT = r.JUGDAT[i];
        row.JUGDOT = r.JUGDOT[i];
        if (row.RSLTYP.trimmed() == u"N") {
            const Marks m = MarksOf(row.RSLTYP, missing.codesOf(row.key));
            row.missingMark = m.missing;
            row.openMark = m.open;
        }
        (row.JUGTYP == u"Y" ? list.requested : list.waiting) += 1;
        list.rows.push_back(std::move(row));
    }
    return list;
}

std::vector<ResultLine> ResultLines(const VisitDay& v, const QString& sex, const QString& age)
{
    RIMEXAMMT r;
    const int n = r.ListEntryResultsBySlip(VisitDay::of(v), {}, {},
                                           {});
    std::vector<ResultLine> lines;
    if (n <= 0)
        return lines;
    QString fasting;
    for (const kit::ResultRow& item : kit::ResultRows(r, n, sex == u"M")) {
        ResultLine line;
        const QString code = item.EXMCOD.trimmed(), type = item.RSLTYP.trimmed();
        QString result = item.RESLT1.trimmed();
        line.name = item.EXMNME;
        if (code == u"AGE")
            result = age;
        else if (code == u"OB002")
            fasting = result;
        else if (code == u"L0MC3711")
            line.name += rlt011::FastingLabel(fasting);
        const rlt011::Flag flag = rlt011::ResultFlag(type, result, item.low.trimmed(), item.high.trimmed());
        line.unit = item.RSTUNT;
        line.range = kit::RangeText(type, item.low, item.high, kit::RangeStyle::Entered, !result.isEmpty());
        line.shown = type == u"W" && !result.isEmpty() ? kit::NormaliseWord(result) : result;
        line.word = flag.word;
        line.mark = flag.mark;
        line.typeWord = type == u"D" ? QStringLiteral("숫자") : type == u"W" ? QStringLiteral("문자") : type;
        line.ORDNUM = item.ORDNUM;
        line.PROTYP = item.PROTYP;
        line.EXMCOD = item.EXMCOD;
        line.RSLTYP = item.RSLTYP;
        line.ADDTYP = item.ADDTYP;
        line.REQCOD = item.REQCOD;
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<TextLine> TextLines(const VisitDay& v)
{
    RIMEXAMMT r;
    const int n = r.ListResultsForEntry(VisitDay::of(v),
                                        QStringLiteral("T"), {});
    std::vector<TextLine> lines;
    for (int i = 0; i < n; ++i) {
        auto read = [&](const char* which) {
            return ReadTextIMEXAMMT(VisitDay::of(v), r.ORDNUM[i],
                                    {}, QLatin1String(which));
        };
        TextLine line;
        line.name = r.EXMNME[i];
        line.text = rlt011::IsScoreItem(r.EXMCOD[i]) ? rlt011::RefreshScoreText(v, r.EXMCOD[i]) : read("TXT2");
        line.remark = read("TXT3");
        line.ORDNUM = r.ORDNUM[i];
        line.PROTYP = r.PROTYP[i];
        line.EXMCOD = r.EXMCOD[i];
        line.RSLTYP = r.RSLTYP[i];
        line.ADDTYP = r.ADDTYP[i];
        line.REQCOD = r.REQCOD[i];
        lines.push_back(std::move(line));
    }
    return lines;
}

QString SheetTitle(const QString& from, const QString& to, const QString& sbk, const QString& typ,
                   const QString& knd, const QString& seq, const QString& workplace)
{
    return fmt::Dashed(from) + u'~' + fmt::Dashed(to) + u' ' + sbk + u' ' + typ + u' ' + knd + u' ' + seq + u' ' +
           workplace + QStringLiteral(" 암검진현황");
}

}  // namespace rlt014
