#include "screens/reception/TIMD020F1Rules.h"
#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "app/kit/Format.h"
#include "platform/db/Transaction.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/clinical/RIMPOLL1T.h"
#include "records/master/RIMCUSTAT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/statistics/RIMTONGMT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"
#include <QDate>
#include <QHash>
#include <initializer_list>

namespace imd020 {

namespace {

qint64 imd020Money(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? qint64(RoundHalfUp(0, v)) : 0;
}

bool imd020In(const QString& v, std::initializer_list<const char*> set)
{
    for (const char* s : set)
        if (v == QLatin1String(s))
            return true;
    return false;
}

QString imd020Resno(const QString& resno) { return resno.left(6) + QLatin1Char('-') + resno.mid(6, 7); }

QString imd020Class(const QString& INSTP1)
{
    return INSTP1 == QLatin1String("1") ? QStringLiteral("직장") : QStringLiteral("의료");
}

QString imd020Gyn(const QString& PAPTP2)
{
    if (PAPTP2 == QLatin1String("2"))
        return QStringLiteral("임신");
    if (PAPTP2 == QLatin1String("3"))
        return QStringLiteral("생리");
    return {};
}

QString imd020KeyText(const VisitKey& k)
{
    return k.PATNUM + QLatin1Char('|') + k.EXMDAT + QLatin1Char('|') + k.EXMSBK + QLatin1Char('|') + k.EXMTYP +
           QLatin1Char('|') + k.EXMKND + QLatin1Char('|') + k.EXMSEQ;
}

// The student's grade, class and number after the workplace name.
QString imd020ClassText(const QHash<QString, QString>& grades, const RIMRESVMT& r, int i)
{
    const auto it = grades.constFind(r.CLASS1[i]);
    if (it == grades.constEnd())
        return {};
    return QLatin1Char(' ') + *it + QLatin1Char(' ') + r.CLASS2[i] + QStringLiteral("반 ") + r.CLASS3[i] +
           QStringLiteral("번");
}

QHash<QString, QString> imd020Grades()
{
    QHash<QString, QString> grades;
    RIMOCODMT cla;
    const int n = cla.ListCodes(QStringLiteral("CLA"), {}, QStringLiteral("COD"));
    for (int i = 0; i < n; ++i)
        grades.insert(cla.DTLCOD[i], cla.DTLTXT[i]);
    return grades;
}

VisitLine imd020Line(const RIMRESVMT& r, int i)
{
    VisitLine l;
    l.key = {r.PATNUM[i], r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i], r.ORDDAT[i]};
    l.PATNME = r.PATNME[i];
    l.RESNO = r.RESNO[i];
    l.INSUNO = r.INSUNO[i];
    l.INSTP1 = r.INSTP1[i];
    l.CUSTCD = r.CUSTCD[i];
    l.CUSTYP = r.CUSTYP[i];
    l.EXAMYY = r.EXAMYY[i];
    return l;
}

int imd020ListReception(RIMRESVMT& r, const ListFilter& f, bool wholeDay)
{
    return r.ListForReception(f.from, f.to, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, f.STATUS, f.CUSTCD, f.INSTP1,
                              wholeDay ? QString() : f.halfDay, wholeDay ? QString() : f.ORDTIM,
                              wholeDay ? QString() : f.PAPTP2, f.sortKey, f.sortDirection);
}

TongFilter imd020Tong(const ListFilter& f)
{
    TongFilter t;
    t.ORDDAT = f.from;
    t.ORDDT2 = f.to;
    t.EXMSBK = f.EXMSBK;
    t.EXMTYP = f.EXMTYP;
    t.EXMKND = f.EXMKND;
    t.EXMSEQ = f.EXMSEQ;
    t.CUSTCD = f.CUSTCD;
    return t;
}

// A "YYYYMMDD" date; invalid for anything else (read without a format parser: once a row).
QDate imd020Date(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() != 8)
        return {};
    bool ok = false;
    const int ymd = t.toInt(&ok);
    return ok ? QDate(ymd / 10000, ymd / 100 % 100, ymd % 100) : QDate();
}

}  // namespace

QString ServiceYears(const QString& IPSADT, const QString& ORDDAT)
{
    const QDate hired = imd020Date(IPSADT);
    if (!hired.isValid())
        return {};
    const QDate examined = imd020Date(ORDDAT);
    if (!hired.isValid() || !examined.isValid())
        return {};
    const QString ym = ElapsedYearsMonths(hired, examined);
    if (ym.size() < 4)
        return {};
    return ym.left(2) + QStringLiteral("년 ") + ym.mid(2, 2) + QStringLiteral("월");
}

std::vector<VisitLine> LoadStatusList(const ListFilter& f)
{
    std::vector<VisitLine> lines;
    RIMRESVMT r;
    const int n = imd020ListReception(r, f, false);
    if (n <= 0)
        return lines;
    QHash<QString, qint64> paid;
    RIMRECEMT sums;
    const int m = sums.SumPaidReceiptsOfPeriod(f.from, f.to);
    for (int i = 0; i < m; ++i)
        paid.insert(imd020KeyText({sums.PATNUM[i], sums.EXMDAT[i], sums.EXMSBK[i], sums.EXMTYP[i], sums.EXMKND[i],
                                   sums.EXMSEQ[i]}),
                    imd020Money(sums.CASAMT[i]) + imd020Money(sums.CARAMT[i]));
    const QHash<QString, QString> stu = kit::CodeNames(QStringLiteral("STU"));
    const kit::VisitNames names = kit::VisitCodeNames();
    const QHash<QString, QString> grades = imd020Grades();
    lines.reserve(n);
    for (int i = 0; i < n; ++i) {
        VisitLine l = imd020Line(r, i);
        const qint64 cashCard = paid.value(imd020KeyText(l.key), 0);
        const qint64 unpaid = imd020Money(r.PKGAMT[i]) + imd020Money(r.PADAMT[i]) - imd020Money(r.CSTAMT[i]) -
                              imd020Money(r.INSAMT[i]) - cashCard;
        l.cells = {QString(),
                   fmt::Dashed(r.ORDDAT[i]),
                   l.key.PATNUM,
                   l.PATNME,
                   imd020Resno(l.RESNO),
                   SexAgeFromResidentNo(l.RESNO, 0),
                   SexAgeFromResidentNo(l.RESNO, 1),
                   l.INSUNO,
                   imd020Class(l.INSTP1),
                   stu.value(r.STATUS[i]),
                   r.EMPNUM[i],
                   names.typ.value(l.key.EXMTYP),
                   names.knd.value(l.key.EXMKND),
                   names.seq.value(l.key.EXMSEQ),
                   imd020Gyn(r.PAPTP2[i]),
                   r.PKGNME[i],
                   r.CUSTNM[i] + imd020ClassText(grades, r, i),
                   r.DEPTNM[i],
                   QString::number(cashCard),
                   fmt::Money(unpaid),
                   fmt::Money(r.PKGAMT[i]),
                   fmt::Money(r.CSTAMT[i]),
                   fmt::Money(r.INSAMT[i]),
                   fmt::Money(r.PADAMT[i]),
                   fmt::Money(r.CADAMT[i]),
                   fmt::Dashed(r.URQDAT[i], fmt::NotYmd::Empty),
                   fmt::Dashed(r.CRQDAT[i], fmt::NotYmd::Empty),
                   fmt::Dashed(r.JUGDAT[i], fmt::NotYmd::Empty),
                   fmt::Dashed(r.MAGDAT[i], fmt::NotYmd::Empty),
                   ServiceYears(r.IPSADT[i], r.ORDDAT[i])};
        lines.push_back(std::move(l));
    }
    return lines;
}

std::vector<VisitLine> LoadSpecimenList(const ListFilter& f)
{
    std::vector<VisitLine> lines;
    RIMRESVMT r;
    const int n = r.ListWithSpecimenNumbers(f.from, f.to, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, f.STATUS,
                                            f.CUSTCD, f.halfDay, f.ORDTIM);
    if (n <= 0)
        return lines;
    const auto [sbk, typ, knd, seq] = kit::VisitCodeNames();
    QString previous;
    lines.reserve(n);
    for (int i = 0; i < n; ++i) {
        VisitLine l = imd020Line(r, i);
        l.SPCNO1 = r.SPCNO1[i];
        l.duplicate = i > 0 && l.SPCNO1 == previous;
        previous = l.SPCNO1;
        l.cells = {QString(),
                   fmt::Dashed(r.ORDDAT[i]),
                   l.key.PATNUM,
                   l.PATNME,
                   SexAgeFromResidentNo(l.RESNO, 0),
                   SexAgeFromResidentNo(l.RESNO, 1),
                   l.SPCNO1,
                   r.PKGNME[i],
                   r.CUSTNM[i],
                   l.duplicate ? QStringLiteral("검체번호중복") : QString(),
                   sbk.value(l.key.EXMSBK),
                   typ.value(l.key.EXMTYP),
                   knd.value(l.key.EXMKND),
                   seq.value(l.key.EXMSEQ)};
        lines.push_back(std::move(l));
    }
    return lines;
}

std::vector<VisitLine> LoadInsuranceList(const ListFilter& f)
{
    std::vector<VisitLine> lines;
    RIMRESVMT r;
    const int n = imd020ListReception(r, f, true);
    if (n <= 0)
        return lines;
    const QHash<QString, QString> stu = kit::CodeNames(QStringLiteral("STU"));
    const auto [sbk, typ, knd, seq] = kit::VisitCodeNames();
    const QHash<QString, QString> grades = imd020Grades();
    lines.reserve(n);
    for (int i = 0; i < n; ++i) {
        VisitLine l = imd020Line(r, i);
        l.cells = {QString(),
                   fmt::Dashed(r.ORDDAT[i]),
                   l.key.PATNUM,
                   l.PATNME,
                   SexAgeFromResidentNo(l.RESNO, 0),
                   SexAgeFromResidentNo(l.RESNO, 1),
                   l.INSUNO,
                   imd020Class(l.INSTP1),
                   r.PKGNME[i],
                   r.CUSTNM[i] + QLatin1Char(' ') + imd020Resno(l.RESNO) + imd020ClassText(grades, r, i),
                   fmt::Dashed(r.CRQDAT[i], fmt::NotYmd::Empty),
                   fmt::Dashed(r.URQDAT[i], fmt::NotYmd::Empty),
                   stu.value(r.STATUS[i]),
                   sbk.value(l.key.EXMSBK),
                   typ.value(l.key.EXMTYP),
                   knd.value(l.key.EXMKND),
                   seq.value(l.key.EXMSEQ)};
        lines.push_back(std::move(l));
    }
    return lines;
}

std::vector<CountLine> LoadPackageCounts(const ListFilter& f)
{
    std::vector<CountLine> lines;
    RIMTONGMT t;
    const int n = t.SelectPackageCountsByWorkplace(imd020Tong(f), {}, f.sortKey, f.sortDirection);
    for (int i = 0; i < n; ++i)
        lines.push_back({t.CUSTCD[i], t.PKGCOD[i],
                         {QString(), fmt::Dashed(t.ORDDAT[i]), t.CUSTNM[i], t.PKGNME[i], fmt::Money(t.PATNUM[i])}});
    return lines;
}

std::vector<QStringList> LoadPackageExaminees(const ListFilter& f, const QString& CUSTCD, const QString& PKGCOD)
{
    std::vector<QStringList> rows;
    TongFilter t = imd020Tong(f);
    t.CUSTCD = CUSTCD;
    RIMTONGMT r;
    const int n = r.SelectExamineesOfPackage(t, QStringLiteral("A"), PKGCOD, f.sortKey, f.sortDirection);
    for (int i = 0; i < n; ++i)
        rows.push_back({QString(), fmt::Dashed(r.ORDDAT[i]), r.PATNUM[i], r.PATNME[i],
                        SexAgeFromResidentNo(r.RESNO[i], 0), SexAgeFromResidentNo(r.RESNO[i], 1), r.DEPTNM[i]});
    return rows;
}

ComparisonTotals CompareTotals(const std::vector<desk::BillingLine>& groups, const QString& round, bool workplacePays,
                               double discountRate, qint64 CADAMT)
{
    ComparisonTotals t;
    if (groups.empty())
        return t;
    const bool second = round == QLatin1String("2");
    double w = 0, c = 0;
    qint64 p = 0, s = 0, s2 = 0, d = 0;
    int j = 0, i = 0;
    for (const desk::BillingLine& g : groups) {
        if (imd020In(g.code, {"OY001", "Y0008", "Y1009"})) {
            p += g.INSAMT;
            if (second)
                ++j;
        } else if (imd020In(g.code, {"OY211", "Y1008"})) {
            s += g.EXMAMT;
            if (second) {
                s2 += g.EXMAMT;
                ++j;
            }
            ++i;
        } else if (imd020In(g.code, {"OY0004", "Y1011"})) {
            d += g.EXMAMT;
            ++i;
        } else {
            w += double(g.EXMAMT);
            c += double(g.INSAMT);
        }
    }
    if (p > 0 && s > 0) {
        w += double(j > 1 ? s - s2 : s - p);
        c += double(p);
    } else if (p > 0) {
        c += double(p);
    } else if (s > 0) {
        w += double(s);
    }
    if (i <= 1)
        w += double(d);
    if (workplacePays) {
        w += c;
        c = 0;
    }
    if (discountRate > 0)
        w = RoundHalfUp(0, w * (100.0 - discountRate) / 100.0);
    t.workplace = qint64(RoundHalfUp(-1, w));
    t.insurance = qint64(RoundHalfUp(-1, c));
    if (round == QLatin1String("1"))
        t.workplace += CADAMT;
    return t;
}

Comparison LoadComparison(const VisitDay& day, const QString& CUSTCD, const QString& CUSTYP, const QString& EXAMYY)
{
    Comparison out;
    double rate = 0;
    {
        RIMCUSTMT c;
        if (c.SelectByKey(CUSTCD, QStringLiteral("1")) > 0)
            rate = c.DISRAT.text().trimmed().toDouble();
    }
    qint64 added = 0;
    {
        RIMCUSTAT a;
        if (a.SelectByKey(EXAMYY, CUSTCD, day.EXMKND) > 0)
            added = imd020Money(a.CADAMT);
    }
    const bool workplacePays = CUSTYP == QLatin1String("Y");
    RIMEXAMMT items;
    const int n = items.ListVisitItemsWithPayer(day);
    for (int i = 0; i < n; ++i) {
        const QString kind = items.KNDTYP[i];
        const bool listPrice = workplacePays || imd020In(kind, {"01", "09", "10"}) || kind.startsWith(QLatin1Char('9'));
        out.items.push_back({items.EXMNME[i], listPrice ? fmt::Money(items.EXMAMT[i]) : QString(),
                             listPrice ? QString() : fmt::Money(items.INSAMT[i]), items.ORDNUM[i], items.USETYP[i]});
    }
    RIMEXAMMT sums;
    const int m = sums.SumChargesByPackage(day);
    std::vector<desk::BillingLine> groups;
    for (int i = 0; i < m; ++i)
        groups.push_back({sums.EXMCOD[i], imd020Money(sums.EXMAMT[i]), imd020Money(sums.INSAMT[i])});
    out.totals = CompareTotals(groups, day.EXMSEQ, workplacePays, rate, added);
    return out;
}

QList<excel::SheetCell> QuestionnaireSheet(const VisitLine& line)
{
    QList<excel::SheetCell> cells{{1, 2, line.key.PATNUM + QLatin1Char(' ') + line.PATNME + QStringLiteral(" 특수문진현황")}};
    const QStringList headings = {"문진코드", "문진내용", "없음", "조금(가끔)", "중간", "심함(자주)", "매우심함(항상)"};
    for (int c = 0; c < headings.size(); ++c)
        cells.append({3, c + 1, headings[c]});
    RIMPOLL1T answers;
    const int n = answers.ListAnswers(line.key, {});
    for (int k = 0; k < n; ++k) {
        cells.append({4 + k, 1, answers.QUECOD[k]});
        cells.append({4 + k, 2, answers.QUENME[k]});
    }
    return cells;
}

bool SaveInsurance(const VisitKey& key, const QString& RESNO, const QString& INSUNO, const QString& INSTP1)
{
    db::TransactionScope tx;
    bool any = false;
    if (RIMPATBAT().SelectByKey(RESNO, QStringLiteral("1")) > 0) {
        RIMPATBAT().UpdateInsuranceAndHireDate(RESNO, INSUNO, {});
        any = true;
    }
    if (RIMRESVMT().SelectByKey(key) > 0) {
        RIMRESVMT().UpdateInsurance(key, INSUNO, INSTP1);
        any = true;
    }
    tx.commit();
    return any;
}

int CopyInsuranceNumbers(std::vector<VisitLine>& lines, const std::function<void(int)>& done)
{
    int changed = 0;
    for (int i = 0; i < int(lines.size()); ++i) {
        VisitLine& l = lines[i];
        RIMPATBAT p;
        if (p.SelectByKey(l.RESNO, QStringLiteral("1")) <= 0 || p.INSUNO.text().trimmed().isEmpty())
            continue;
        RIMRESVMT().UpdateInsurance(l.key, p.INSUNO, l.INSTP1);
        l.INSUNO = p.INSUNO;
        ++changed;
        if (done)
            done(i);
    }
    return changed;
}

}  // namespace imd020
