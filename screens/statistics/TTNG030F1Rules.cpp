// The first tab of the workplace extract.
#include "screens/statistics/TTNG030F1Rules.h"
#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "platform/core/Format.h"
#include "platform/db/Databases.h"
#include "platform/db/Errors.h"
#include "platform/db/Parallel.h"
#include "platform/db/PeriodParts.h"
#include "records/statistics/RIMTONGMT.h"
#include "records/statistics/TIMRESVMT.h"
#include "screens/statistics/StatisticsRules.h"
#include <QHash>
#include <algorithm>
#include <iterator>

namespace tng030 {

// A patient number of blanks only counts as none, so the from date then stays as given. Dates
// become yyyyMMdd texts, which compare as text in date order; LoadExtract relies on that.
ExtractFilter MakeFilter(const QDate& from, const QDate& to, const QString& patnum, const QString& sbk,
                         const QString& typ, const QString& knd, const QString& seq, const QString& cust,
                         bool consent, Mode mode)
{
    const QString p = patnum.trimmed();
    ExtractFilter f;
    // With a patient number, a from date of 2024-03-01 becomes "20230302", because 2024 has a leap
    // day. LoadExtract takes the item year from the first four characters, so the item columns
    // then come from 2023 as well.
    f.ORDDAT = (p.isEmpty() ? from : from.addDays(-365)).toString(QStringLiteral("yyyyMMdd"));
    f.ORDDT2 = to.toString(QStringLiteral("yyyyMMdd"));
    f.PATNUM = p;
    f.EXMSBK = sbk;
    f.EXMTYP = typ;
    f.EXMKND = knd;
    f.EXMSEQ = mode == Mode::Management ? seq : QString();
    f.CUSTCD = cust.trimmed();
    f.AGRTYP = consent ? QStringLiteral("Y") : QString();
    f.mode = mode;
    return f;
}

// "X{2차}" gives "2". The last brace counts because a name may hold one itself. A header without a
// brace, or ending in one, gives an empty text.
QString RoundOfHeader(const QString& header)
{
    const QString t = header.trimmed();
    const qsizetype at = t.lastIndexOf(QLatin1Char('{'));
    return at < 0 ? QString() : t.mid(at + 1, 1);
}

namespace {

// Offsets 1 and 3 count from zero: "A0107" is compared as "01" and "07". A code too short for an
// offset yields fewer than two characters there and so matches no kind.
bool tng030KindsAt(const QString& pkgcod, std::initializer_list<const char*> kinds)
{
    for (const char* k : kinds)
        if (pkgcod.mid(1, 2) == QLatin1String(k) || pkgcod.mid(3, 2) == QLatin1String(k))
            return true;
    return false;
}

const QString kNormalGrade = QStringLiteral("A");
const QString kNormalName = QStringLiteral("정상");
const QString kNormalAction = QStringLiteral("검진결과 특이소견이없습니다.");

// The pointer tells two cases apart: null means the package lacks the group and gives the headers
// with empty values, while an empty list means the group has no findings and gives the normal
// texts. headers must hold at least three texts, in the order grade, name, action.
void tng030Group(QList<JudgementCell>& out, const QStringList& headers, const QList<Finding>* findings)
{
    if (!findings) {
        for (const QString& h : headers)
            out.push_back({h, {}});
        return;
    }
    if (findings->isEmpty()) {
        out.push_back({headers[0], kNormalGrade});
        out.push_back({headers[1], kNormalName});
        out.push_back({headers[2], kNormalAction});
        return;
    }
    QString grades, names, actions;
    for (const Finding& f : *findings) {
        tng::Collect(grades, f.grade);
        tng::Collect(names, f.name);
        tng::Collect(actions, f.action);
    }
    out.push_back({headers[0], grades});
    out.push_back({headers[1], names});
    out.push_back({headers[2], actions});
}

}  // namespace

bool GeneralPackage(const QString& pkgcod)
{
    return tng030KindsAt(pkgcod, {"02", "07"});
}

// A package can be in both groups: "A0201" is special by its first kind and general by its second.
bool SpecialPackage(const QString& pkgcod)
{
    return tng030KindsAt(pkgcod, {"01", "09", "10"});
}

// The number of cells varies by row. "엑셀용" gives three or six; the other modes ignore pkgcod and
// special and give three per finding plus three, so two findings make nine cells and none makes
// six. A reader has to go by the header or position in that row.
QList<JudgementCell> JudgementColumns(Mode mode, const QString& pkgcod, const QList<Finding>& general,
                                      const QList<Finding>& special)
{
    QList<JudgementCell> out;
    if (mode == Mode::Excel) {
        // The general three are added even for a package without the group, so the special three
        // start at the fourth cell wherever they appear.
        tng030Group(out, {QStringLiteral("일반판정"), QStringLiteral("일반소견명"), QStringLiteral("일반조치사항")},
                    GeneralPackage(pkgcod) ? &general : nullptr);
        if (SpecialPackage(pkgcod))
            tng030Group(out, {QStringLiteral("특수판정"), QStringLiteral("특수소견명"), QStringLiteral("특수조치사항")},
                        &special);
        return out;
    }
    const QString grade = QStringLiteral("판정"), name = QStringLiteral("소견명"), action = QStringLiteral("조치사항");
    if (general.isEmpty()) {
        out.push_back({grade, kNormalGrade});
        out.push_back({name, kNormalName});
        out.push_back({action, kNormalAction});
    }
    for (const Finding& f : general) {
        out.push_back({grade, f.grade});
        out.push_back({name, f.name});
        out.push_back({action, f.action});
    }
    out.push_back({grade, {}});
    out.push_back({name, {}});
    out.push_back({action, {}});
    return out;
}

namespace {

// The statistics filter of an extract filter.
TongFilter tng030Tong(const ExtractFilter& f)
{
    // The patient number and the consent have no field here, so each read passes them beside this
    // filter.
    return {.ORDDAT = f.ORDDAT, .ORDDT2 = f.ORDDT2, .EXMSBK = f.EXMSBK, .EXMTYP = f.EXMTYP,
            .EXMKND = f.EXMKND, .EXMSEQ = f.EXMSEQ, .CUSTCD = f.CUSTCD, .EXAMYY = {}};
}

// The confirmed results of an examinee, kind, round and item, newest first.
struct tng030Result {
    // rsltyp decides which text is shown: "T" takes reslt2, anything else reslt1. orddat is held
    // against the dates of the visit in LoadExtract.
    QString orddat, reslt1, reslt2, rsltyp;
};
using tng030Results = QHash<QString, QList<tng030Result>>;

// The separator keeps neighbouring parts apart, so "12" with "3" and "1" with "23" give different
// keys. Storing and looking up must both build the key here, with the parts in the same order.
QString tng030ResultKey(const QString& patnum, const QString& kind, const QString& round, const QString& code)
{
    return patnum + QLatin1Char('|') + kind + QLatin1Char('|') + round + QLatin1Char('|') + code;
}

// Lines with the same key keep the order in which the read returns them. LoadExtract takes the
// first that fits, so that order decides which result is shown.
tng030Results tng030ReadResults(const ExtractFilter& f)
{
    RIMTONGMT r;
    const int n = r.SelectItemResultsOfExtract(tng030Tong(f), f.PATNUM, f.AGRTYP);
    tng030Results out;
    for (int i = 0; i < n; ++i)
        out[tng030ResultKey(r.PATNUM[i], r.EXMKND[i], r.EXMSEQ[i], r.EXMCOD[i])].push_back(
            {.orddat = r.ORDDAT[i], .reslt1 = r.RESLT1[i], .reslt2 = r.RESLT2[i], .rsltyp = r.RSLTYP[i]});
    return out;
}

// The finding lines of every listed visit, by visit key.
using tng030Findings = QHash<VisitDay, QList<Finding>>;

// The lines of package group "01" or "02", a later round's text where it has one.
tng030Findings tng030ByRelation(const ExtractFilter& f, const char* group)
{
    RIMTONGMT r;
    const int n = r.SelectRelationFindingsOfExtract(tng030Tong(f), f.PATNUM, f.AGRTYP, QLatin1String(group));
    tng030Findings out;
    // Each text is chosen by itself: with grades "B" and "C" but an empty second name, the finding
    // shows grade "C" beside the first name.
    auto pick = [](const QString& first, const QString& second) { return second.isEmpty() ? first : second; };
    for (int k = 0; k < n; ++k)
        out[VisitDay::at(r, k)].push_back(
            {pick(r.JUGTYP[k], r.JUGTP2[k]), pick(r.JUGNME[k], r.JUGNM2[k]), pick(r.JUGTXT[k], r.JUGTX2[k])});
    return out;
}

// Unlike the package group lines, these are taken as read, with no second text put in place of the
// first. They serve "CD용" and "관리용".
tng030Findings tng030RoundFindings(const ExtractFilter& f)
{
    RIMTONGMT r;
    const int n = r.SelectRoundFindingsOfExtract(tng030Tong(f), f.PATNUM, f.AGRTYP);
    tng030Findings out;
    for (int k = 0; k < n; ++k)
        out[VisitDay::at(r, k)].push_back({r.JUGTYP[k], r.JUGNME[k], r.JUGTXT[k]});
    return out;
}

}  // namespace

// Reads in two steps: first the items, visits, results and round findings, then for "엑셀용" the
// package group lines, which need the package codes of the visits. The rows are then put together
// from the hashes without a query per visit.
Extract LoadExtract(const ExtractFilter& f, const std::function<void(int, int, const ExtractRow&)>& each)
{
    Extract out;
    const bool excel = f.mode == Mode::Excel;
    TIMRESVMT items, v;
    int itemCount = -1, n = -1;
    tng030Results results;
    tng030Findings general, special;
    // The reads are independent (the results serve only where there are items, the
    // round findings only outside "엑셀용"): they run at once (periodReadsAtOnce),
    // and one after another a read that cannot serve is left out.
    const int parts = db::periodReadsAtOnce(f.ORDDAT, f.ORDDT2);
    // One after another, the reads run in the order of the array, so n and itemCount are already
    // set when a later read asks. With several parts the test stops at parts > 1 and does not
    // touch them while another read may still be writing them.
    const auto serves = [&](bool needsItems) { return parts > 1 || (n > 0 && (!needsItems || itemCount > 0)); };
    const std::function<void()> reads[] = {
        [&] {
            itemCount = items.SelectExamItemsOfWorkplace(f.ORDDAT.left(4), f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ,
                                                         f.CUSTCD, {});
        },
        [&] {
            n = v.SelectExamineesByAgreement(f.ORDDAT, f.ORDDT2, f.PATNUM, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ,
                                             f.CUSTCD, f.AGRTYP, {});
        },
        [&] {
            if (serves(true))
                results = tng030ReadResults(f);
        },
        [&] {
            if (!excel && serves(false))
                general = tng030RoundFindings(f);
        },
    };
    // Everything below uses what the reads filled in, so all of them must have ended here.
    db::runEachInParallel(parts, reads);
    for (int k = 0; k < itemCount; ++k)
        out.items.push_back({items.EXMCOD[k].trimmed(), items.EXMSEQ[k], items.EXMNME[k]});
    // Without visits the extract still carries its item columns, only no rows.
    if (n <= 0)
        return out;
    // "엑셀용" reads a package group's lines only when a listed package has it.
    bool anyGeneral = false, anySpecial = false;
    for (int i = 0; i < n && excel; ++i) {
        anyGeneral = anyGeneral || GeneralPackage(v.PKGCOD[i]);
        anySpecial = anySpecial || SpecialPackage(v.PKGCOD[i]);
    }
    if (excel) {
        const std::function<void()> groups[] = {
            [&] { general = anyGeneral ? tng030ByRelation(f, "02") : tng030Findings{}; },
            [&] { special = anySpecial ? tng030ByRelation(f, "01") : tng030Findings{}; },
        };
        // This step has to follow the visits: anyGeneral and anySpecial come from their package
        // codes.
        db::runEachInParallel(parts, groups);
    }
    const QHash<QString, QString> kinds = kit::CodeNames(QStringLiteral("KND"));
    const QHash<QString, QString> doctors = kit::CodeNames(QStringLiteral("DOT"));
    for (int i = 0; i < n; ++i) {
        ExtractRow row;
        row.PATNUM = v.PATNUM[i];
        row.PATNME = v.PATNME[i];
        row.ORDDAT = v.ORDDAT[i];
        const QString res = v.RESNO[i], pkg = v.PKGCOD[i];
        const auto [sex, age] = SexAgeOnVisitDay(res, row.ORDDAT);
        // The order sets columns 0 to 12, and the item results follow. The last cell is therefore
        // an empty text outside "CD용" instead of being left out, which would move every later
        // column.
        row.fixed = {QString::number(i + 1),
                     fmt::Dashed(row.ORDDAT),
                     row.PATNUM,
                     row.PATNME,
                     tng::ResidentNumber(res),
                     sex,
                     age,
                     tng::KindLabel(pkg, kinds, tng::KindWords::CheckupAndTransition),
                     v.PKGNME[i],
                     v.EMPNUM[i],
                     v.DEPTNM[i],
                     doctors.value(v.JUGDOT[i]),
                     f.mode == Mode::Cd ? fmt::Dashed(v.ORDDT2[i]) : QString()};
        // The last date filled in ends the span of the visit. With ORDDAT 20240301, ORDDT2
        // 20240315 and an empty ORDDT3, a result of 20240310 belongs to the row and one of
        // 20240401 does not.
        const QString latest = !v.ORDDT3[i].isEmpty() ? v.ORDDT3[i] : !v.ORDDT2[i].isEmpty() ? v.ORDDT2[i] : row.ORDDAT;
        for (const ItemColumn& item : out.items) {
            QString cell;
            // The first result inside the span wins and the rest are skipped. The cell is added
            // even when none fits, since row.items must stay level with out.items.
            for (const tng030Result& r : results.value(tng030ResultKey(row.PATNUM, v.EXMKND[i], item.round, item.code)))
                if (r.orddat >= row.ORDDAT && r.orddat <= latest) {
                    cell = r.rsltyp == QLatin1String("T") ? JoinLines(r.reslt2) : r.reslt1;
                    break;
                }
            row.items << cell;
        }
        const VisitDay key = VisitDay::at(v, i);
        // A visit without lines gets an empty list from value(), which JudgementColumns turns into
        // the normal texts.
        if (excel)
            row.judgements = JudgementColumns(f.mode, pkg, GeneralPackage(pkg) ? general.value(key) : QList<Finding>{},
                                              SpecialPackage(pkg) ? special.value(key) : QList<Finding>{});
        else
            row.judgements = JudgementColumns(f.mode, pkg, general.value(key), {});
        out.rows.push_back(row);
        // The index counts from 0. The row is passed by reference into out.rows, which may move
        // when the next row is added, so a callback must not keep that reference.
        if (each)
            each(i, n, out.rows.back());
    }
    return out;
}

// Each name brings its own trailing space, and the tail joins the workplace directly: names "A"
// and "B", workplace "W" and tail "T" end the title with "A B WT".
QString ExtractTitle(const QString& from, const QString& to, const QStringList& names, const QString& workplace,
                     const QString& tail)
{
    QString t = from + QStringLiteral(" ~ ") + to + QLatin1Char(' ');
    for (const QString& n : names)
        t += n + QLatin1Char(' ');
    return t + workplace + tail;
}

}  // namespace tng030
