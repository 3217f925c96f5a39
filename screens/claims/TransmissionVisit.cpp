/*
 * Reads the claim data of one visit or of a whole workplace, and turns it into the text sections
 * of an insurer file. A read fills five row sets at once and indexes their rows by visit. The
 * section builder then picks one visit's rows out of them, so the same builder serves a single
 * visit with its own read and a workplace whose visits share one read. For each marked workplace
 * the run gains one line, made of the workplace section followed by its visits' sections in list
 * order, plus the visits and the claim stamps to be saved. Building runs on several threads, but
 * results enter the run on the calling thread.
 */
#include "screens/claims/TransmissionVisit.h"
#include "records/claims/IIMRESVMT.h"
#include "app/kit/RowBlocks.h"
#include "platform/db/Databases.h"
#include "platform/db/Parallel.h"
#include <QThread>
#include <algorithm>
#include <exception>
#include <vector>
#include "records/master/RQVSITEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "platform/text/Cp949.h"
#include "screens/claims/CorporationCodes.h"
#include "screens/claims/TransmissionRules.h"
#include "screens/claims/TransmissionTabs.h"

namespace trx {

// The organ codes do not depend on the year, while the "G2101" amounts do, so a result serves one
// examination year. Without a master row for that year the flag and both amounts keep their
// defaults, and the result sections are still given them.
RunLookups RunLookups::read(const QString& examyy)
{
    RunLookups out;
    out.organs = OrganCodes();
    RQVSITEMT item;
    if (item.SelectByKey(examyy.trimmed(), QStringLiteral("G2101")) > 0) {
        out.g2101InMaster = true;
        out.g2101NATAMT = item.NATAMT.text();
        out.g2101INSAMT = item.INSAMT.text();
    }
    return out;
}

namespace {

// The separator keeps neighbouring fields apart: "12" with "3" and "1" with "23" give different
// keys. Values are not trimmed, so a look-up must use the same padding as the rows. The round
// number is left out, so rows of both rounds fall under one visit.
QString visitSetKey(const QString& patnum, const QString& exmdat, const QString& exmsbk, const QString& exmtyp,
                    const QString& exmknd)
{
    return QStringList{patnum, exmdat, exmsbk, exmtyp, exmknd}.join(QLatin1Char('\x1f'));
}

}  // namespace

// Every slot gets its own row set at once, so a set that is never selected can still be used as an
// empty one.
VisitSets::VisitSets()
{
    for (auto& s : sets_)
        s = std::make_shared<IIMRESVMT>();
}

// Slots: 0 findings, 1 examinee details, 2 results, 3 claim amounts, 4 questionnaire. Slot 3 is
// selected only for subsidised visits; otherwise its count stays -1 and it gets no rows by visit.
// The caller's extra work runs among the reads, possibly on another thread, so whatever it writes
// must be left alone until this returns.
VisitSets VisitSets::read(const TransmissionFilter& f, bool subsidised, const std::function<void()>& alongside)
{
    VisitSets out;
    int counts[5] = {-1, -1, -1, -1, -1};
    AfterCareCodes afterCare;
    StoredCodes codes;
    // A set's texts and its rows by visit are made on the thread that read it, the
    // texts of its columns on several at once (a year's results are a million
    // cells), while the other sets are still read.
    const int textThreads = qBound(1, QThread::idealThreadCount() / 2, 8);
    // Each call touches only its own slot of the sets, counts and row index, which is why the
    // parallel parts need no lock. The texts must be made before the loop, which builds the keys
    // from them. Rows are appended in ascending order, so a visit's rows keep the order of the
    // select.
    const auto read = [&](int set, const std::function<int(IIMRESVMT&)>& select) {
        IIMRESVMT& r = *out.sets_[set];
        counts[set] = select(r);
        r.makeTextsAtOnce(textThreads);
        QHash<QString, QList<int>>& rows = out.rows_[set];
        for (int i = 0; i < counts[set]; ++i)
            rows[visitSetKey(r.PATNUM[i], r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i])].append(i);
    };
    // The reads are independent: a year of a workplace takes each some hundred
    // milliseconds, so they run at once where the database allows (not inside a
    // transaction), each part on connections of its own. The results, the longest,
    // come first: the first part runs on this thread, whose connection is open.
    std::vector<std::function<void()>> reads = {
        [&] { read(2, [&](IIMRESVMT& r) { return r.SelectClaimResults(f); }); },
        [&] { read(0, [&](IIMRESVMT& r) { return r.SelectClaimJudgements(f); }); },
        [&] { read(3, [&](IIMRESVMT& r) { return subsidised ? r.SelectClaimAmounts(f) : -1; }); },
        [&] { afterCare = AfterCareCodes::read(f); },
        [&] { codes = StoredCodes::read(f); },
        [&] {
            read(1, [&](IIMRESVMT& r) { return r.SelectClaimExamineeDetails(f); });
            read(4, [&](IIMRESVMT& r) { return r.SelectClaimQuestionnaire(f); });
        },
    };
    // Added before the reader count is worked out below, so the extra work is counted as one of
    // the parts.
    if (alongside)
        reads.push_back(alongside);
    db::runEachInParallel(db::parallelReaders(db::routeDatabase(db::Handling::None, {}), int(reads.size())), reads);
    // The after-care rows and the stored codes are read before it is known whether there are
    // findings or results to use them. They are kept only when the set they belong to has rows.
    if (counts[0] > 0)
        out.afterCare_ = std::move(afterCare);
    if (counts[2] > 0)
        out.codes_ = std::move(codes);
    return out;
}

// A visit without rows in the set gives an empty list, so callers simply loop over nothing. The
// round number of the given key plays no part.
QList<int> VisitSets::rowsOf(int set, const VisitKey& v) const
{
    return rows_[set].value(visitSetKey(v.PATNUM, v.EXMDAT, v.EXMSBK, v.EXMTYP, v.EXMKND));
}

// Reads the sets for this one visit and hands them to the overload below. The filter repeats the
// visit's own key, workplace and year, so this costs a full round of reads per visit; for many
// visits, read the sets once and call the other overload.
QString VisitSections(const ListedVisit& v, const RunLookups& lookups, const QString& today,
                      QList<ClaimStamp>& claims)
{
    const VisitDay& day = v.first;
    TransmissionFilter f;
    f.ORDDAT = day.ORDDAT;
    // A blank second-round date is replaced by the first date: ORDDAT "20240305" with a blank
    // ORDDT2 fills both filter dates with "20240305".
    f.ORDDT2 = v.ORDDT2.trimmed().isEmpty() ? day.ORDDAT : v.ORDDT2;
    f.PATNUM = day.PATNUM;
    f.EXMDAT = day.EXMDAT;
    f.EXMSBK = day.EXMSBK;
    f.EXMTYP = day.EXMTYP;
    f.EXMKND = day.EXMKND;
    f.CUSTCD = v.CUSTCD;
    f.EXAMYY = v.EXAMYY;
    f.NATITP = v.subsidised ? QStringLiteral("Y") : QStringLiteral("N");
    return VisitSections(v, lookups, today, claims, VisitSets::read(f, v.subsidised));
}

// Sections follow a fixed order: findings, examinee, results, claims, answers. Stamps are appended
// to `claims`, and what it already holds is kept. The sets are only read here, so several threads
// may build different visits from the same sets, each with its own `claims`.
QString VisitSections(const ListedVisit& v, const RunLookups& lookups, const QString& today,
                      QList<ClaimStamp>& claims, const VisitSets& sets)
{
    const VisitDay& day = v.first;
    const SectionHead head{.ORDDAT = day.ORDDAT,
                           .careCode = v.careCode,
                           .MANANO = v.MANANO,
                           .OPENNO = v.OPENNO,
                           .CUSTNO = v.CUSTNO,
                           .RESNUM = v.RESNUM};
    const QString rowName = v.PATNME.trimmed() + QLatin1Char('(') + day.PATNUM.trimmed() + QLatin1Char(')');
    // The reserve only saves regrowth and sets no limit: 60 results give 12000 + 700 * 60 = 54000
    // characters.
    QString out;
    // An examinee section takes some ten thousand characters, a result some six hundred.
    out.reserve(12000 + 700 * sets.rowsOf(2, day).size());

    const IIMRESVMT& j = sets.set(0);
    for (int i : sets.rowsOf(0, day))
        FindingSection(out, head,
                       {.KNDTYP = j.KNDTYP[i],
                        .EXMTRM = j.EXMTRM[i],
                        .EXMSEQ = j.EXMSEQ[i],
                        .INSCOD = j.INSCOD[i],
                        .NOXGRP = j.NOXGRP[i],
                        .INSCD1 = j.INSCD1[i],
                        .JUGTYP = j.JUGTYP[i],
                        .INSCD2 = j.INSCD2[i],
                        .WOKCOD = j.WOKCOD[i],
                        .DISCOD = j.DISCOD[i],
                        .afterCare = sets.afterCare().of(day, j.JUGCOD[i]),
                        .organ = lookups.organs.value(j.TAGCOD[i])});

    const IIMRESVMT& e = sets.set(1);
    const QList<int> examinees = sets.rowsOf(1, day);
    for (int i : examinees)
        ExamineeSection(out, head,
                        {.ORDDAT = e.ORDDAT[i],
                         .PKGCOD = e.PKGCOD[i],
                         .PATNME = e.PATNME[i],
                         .JOBTYP = e.JOBTYP[i],
                         .DEPTNM = e.DEPTNM[i],
                         .IPSADT = e.IPSADT[i],
                         .JNIPDT = e.JNIPDT[i],
                         .EMPNUM = e.EMPNUM[i],
                         .TELNO1 = e.TELNO1[i],
                         .JIKJCD = e.JIKJCD[i],
                         .PROGCD = e.PROGCD[i],
                         .EXAMYY = e.EXAMYY[i],
                         .POCKET = e.POCKET[i],
                         .ORDDT2 = e.ORDDT2[i],
                         .JUGDOT = e.JUGDOT[i],
                         .JUGDAT = e.JUGDAT[i],
                         .JUGDO2 = e.JUGDO2[i],
                         .JUGDT2 = e.JUGDT2[i],
                         .NATITP = e.NATITP[i]});
    // The package code comes from the visit's first examinee row and is needed for the result
    // amounts below; without such a row it is empty.
    const QString pkgcod = examinees.isEmpty() ? QString() : e.PKGCOD[examinees.first()];

    const IIMRESVMT& r = sets.set(2);
    for (int i : sets.rowsOf(2, day)) {
        // The trimmed code is for the comparisons and the amount. The stored-code look-up further
        // down takes the code as the row holds it.
        const QString exmcod = r.EXMCOD[i].trimmed();
        QString text = r.RESLT1[i], flag;
        // The flag has three sources. These two items get "1" whatever is stored. An item with an
        // INSCD2 takes both text and flag from its stored code; if none is found, it keeps RESLT1
        // and an empty flag. Any other item uses the row's own JUGTYP.
        if (exmcod == QLatin1String("HA001") || exmcod == QLatin1String("HA002")) {
            flag = QStringLiteral("1");
        } else if (!r.INSCD2[i].trimmed().isEmpty()) {
            // Looked up by the row's own date and not the visit's first date, since the rows of a
            // visit may carry different dates.
            if (const StoredCode* c = sets.codes().of(day.PATNUM, r.ORDDAT[i], r.EXMCOD[i])) {
                text = c->JUGNME;
                flag = c->JUGTYP;
            }
        } else {
            flag = r.JUGTYP[i];
        }
        // Both stay empty for visits that are not subsidised. Otherwise KNDTYP "01" and "11" give
        // kind "3" and every other value gives "1".
        QString amount, kind;
        if (v.subsidised) {
            const QString kndtyp = r.KNDTYP[i].trimmed();
            kind = kndtyp == QLatin1String("01") || kndtyp == QLatin1String("11") ? QStringLiteral("3")
                                                                                   : QStringLiteral("1");
            amount = ResultAmount({.EXMCOD = exmcod,
                                   .KNDTYP = kndtyp,
                                   .PKGCOD = pkgcod,
                                   .INSAMT = r.INSAMT[i],
                                   .inMaster = lookups.g2101InMaster,
                                   .masterNATAMT = lookups.g2101NATAMT,
                                   .masterINSAMT = lookups.g2101INSAMT},
                                  rowName);
        }
        ResultSection(out, head,
                      {.EXMSEQ = r.EXMSEQ[i],
                       .INSCOD = r.INSCOD[i],
                       .RSLTYP = r.RSLTYP[i],
                       .result = text,
                       .RLTCOD = r.RLTCOD[i],
                       .flag = flag,
                       .amount = amount,
                       .kind = kind});
    }

    if (v.subsidised) {
        const IIMRESVMT& c = sets.set(3);
        // A blank amount is stamped as "0", so a stamp never carries an empty amount.
        const auto amount = [](const QString& a) { return a.trimmed().isEmpty() ? QStringLiteral("0") : a.trimmed(); };
        for (int i : sets.rowsOf(3, day)) {
            ClaimSection(out, head,
                         {.KNDTYP = c.KNDTYP[i],
                          .KNDNME = c.KNDNME[i],
                          .EXMAMT = c.EXMAMT[i],
                          .PKGAMT = c.PKGAMT[i],
                          .ORDDT2 = c.ORDDT2[i],
                          .secondDate = v.ORDDT2,
                          .EXMAM2 = c.EXMAM2[i],
                          .PKGAM2 = c.PKGAM2[i],
                          .EXAMYY = c.EXAMYY[i]},
                         rowName);
            // The section is already written at this point; only the stamp is skipped. A row that
            // has a claim number therefore still appears in the file but is not stamped again.
            if (!c.NRQNUM[i].trimmed().isEmpty())
                continue;
            const VisitKey key{.PATNUM = c.PATNUM[i],
                               .EXMDAT = c.EXMDAT[i],
                               .EXMSBK = c.EXMSBK[i],
                               .EXMTYP = c.EXMTYP[i],
                               .EXMKND = c.EXMKND[i],
                               .EXMSEQ = QStringLiteral("1")};
            claims.append({key, today, amount(c.PKGAMT[i])});
            // A second-round date adds a second stamp under round "2". With PKGAMT "50000", ORDDT2
            // "20240402" and a blank PKGAM2, the row gives round "1" with "50000" and round "2"
            // with "0".
            if (!c.ORDDT2[i].trimmed().isEmpty()) {
                VisitKey second = key;
                second.EXMSEQ = QStringLiteral("2");
                claims.append({second, today, amount(c.PKGAM2[i])});
            }
        }
    }

    const IIMRESVMT& q = sets.set(4);
    for (int i : sets.rowsOf(4, day))
        AnswerSection(out, head, {q.INSCOD[i], q.QUEVAL[i]});
    return out;
}

namespace {

// BadValue naming the row when the text holds a character the file's code page lacks.
void visitEncodable(const QString& text, const QString& row)
{
    const QString lacking = cp949::firstUnencodable(text);
    if (!lacking.isEmpty())
        throw BadValue(row + QStringLiteral(": 파일에 쓸 수 없는 문자 \"") + lacking + QStringLiteral("\"가 있습니다."));
}

}  // namespace

// Works through the workplaces one after another, using threads inside each. An exception ends the
// run at once, and `run` then keeps what earlier workplaces and visits have added, including
// visits of a workplace whose line was not yet appended.
void CollectWorkplaces(InsurerFileRun& run, const QList<MarkedWorkplace>& rows, const InsurerFileChoice& choice,
                       const VisitProgress& progress)
{
    // Keyed by examination year, so workplaces sharing a year read the look-ups once.
    QHash<QString, RunLookups> lookupsOfYear;
    for (int w = 0; w < rows.size(); ++w) {
        const MarkedWorkplace& row = rows[w];
        const QString year = row.cells.value(1).trimmed();
        QString line = WorkplaceSection(row.cells);
        // Checked before the reads, so a workplace that cannot be written is refused without
        // loading its visits.
        visitEncodable(line, row.cells.value(9).trimmed() + QLatin1Char('(') + row.CUSTCD.trimmed() + QLatin1Char(')'));
        // The workplace's visits and the year's lookups are read while the sets are.
        const bool lookedUp = lookupsOfYear.contains(year);
        // Filled by the extra work during the read and moved into the hash only afterwards, on
        // this thread, so the hash itself is not touched while the parts run.
        RunLookups yearLookups;
        RIMRESVMT list;
        int n = 0;
        const VisitSets sets = VisitSets::read(
            {.ORDDAT = choice.ORDDAT,
             .ORDDT2 = choice.ORDDT2,
             .PATNUM = choice.PATNUM.trimmed(),
             .EXMSBK = choice.EXMSBK,
             .EXMTYP = choice.EXMTYP,
             .EXMKND = choice.EXMKND,
             .CUSTCD = row.CUSTCD.trimmed(),
             .EXAMYY = year,
             .NATITP = run.subsidised ? QStringLiteral("Y") : QStringLiteral("N")},
            run.subsidised, [&] {
                if (!lookedUp)
                    yearLookups = RunLookups::read(year);
                n = list.ListForInsurerClaim(choice.ORDDAT, choice.ORDDT2, choice.PATNUM.trimmed(), choice.EXMSBK,
                                             choice.EXMTYP, choice.EXMKND, {}, row.CUSTCD.trimmed(), year,
                                             run.subsidised ? QStringLiteral("Y") : QStringLiteral("N"));
                // The texts are made in the same part as the list, because the visits are copied
                // from those columns once the read returns.
                list.makeTexts();
            });
        if (!lookedUp)
            lookupsOfYear.insert(year, std::move(yearLookups));
        // The reference stays valid through this workplace, as the hash next changes only in a
        // later pass of the loop.
        const RunLookups& lookups = lookupsOfYear[year];
        // A negative count from the list is taken as no visits. The workplace then still gets a
        // line, holding just its own section.
        std::vector<ListedVisit> visits(size_t(qMax(n, 0)));
        for (int i = 0; i < n; ++i) {
            ListedVisit& v = visits[size_t(i)];
            v.first = VisitDay(list.PATNUM[i], list.EXMDAT[i], list.EXMSBK[i], list.EXMTYP[i], list.EXMKND[i],
                               list.EXMSEQ[i], list.ORDDAT[i]);
            v.ORDDT2 = list.ORDDT2[i];
            v.RESNUM = list.RESNUM[i];
            v.PATNME = list.PATNME[i];
            v.careCode = run.careCode;
            v.MANANO = row.cells.value(3);
            v.OPENNO = row.cells.value(4);
            v.CUSTNO = row.cells.value(5);
            v.CUSTCD = row.CUSTCD.trimmed();
            v.EXAMYY = year;
            v.subsidised = run.subsidised;
        }
        // The visits' sections are written on several threads from the sets read
        // (a workplace's year is some forty megabytes of text), then taken in the
        // visits' order: progress, the first refusal and the claim stamps come as
        // one visit after another would give them.
        struct Written {
            QString sections;
            QList<ClaimStamp> claims;
            std::exception_ptr failed;
        };
        // Sized before the threads start and not resized after, so each thread can fill the
        // elements of its own block without a lock.
        std::vector<Written> written(visits.size());
        // A visit's sections are some ten thousand characters: a block of a hundred
        // visits is worth a thread, and every core may take one.
        kit::ForRowBlocks(
            n,
            [&](int first, int last) {
                for (int i = first; i < last; ++i) {
                    const ListedVisit& v = visits[size_t(i)];
                    Written& done = written[size_t(i)];
                    try {
                        done.sections = VisitSections(v, lookups, run.today, done.claims, sets);
                        visitEncodable(done.sections, v.PATNME.trimmed() + QLatin1Char('(') + v.first.PATNUM.trimmed() +
                                                          QLatin1Char(')'));
                    } catch (...) {
                        // Kept instead of thrown, so that the loop below can raise it in visit
                        // order. Leaving the block early is fine: if visit 150 fails, the later
                        // visits of its block stay empty, but the loop stops at 150 before it
                        // reaches them.
                        done.failed = std::current_exception();
                        return;
                    }
                }
            },
            100, QThread::idealThreadCount());
        for (int i = 0; i < n; ++i) {
            const ListedVisit& v = visits[size_t(i)];
            Written& done = written[size_t(i)];
            // Reported before the failure check, so the visit that is refused is the last one
            // shown. Both positions count from 1.
            if (progress)
                progress(w + 1, i + 1, v.PATNME, v.first.PATNUM, v.first.ORDDAT);
            if (done.failed)
                std::rethrow_exception(done.failed);
            run.claims += done.claims;
            run.visits.append(v.first);
        }
        // A workplace's line runs to megabytes: made once at its whole length, and
        // the visits' sections copied into their places (and let go) on the
        // threads that wrote them, not joined on this one.
        std::vector<qsizetype> at(visits.size() + 1, line.size());
        // Running offsets: a workplace section of 300 characters and visits of 1000 and 2000 give
        // 300, 1300 and 3300. The last entry is the length of the whole line, and without visits
        // it equals the workplace section's length.
        for (size_t i = 0; i < visits.size(); ++i)
            at[i + 1] = at[i] + written[i].sections.size();
        QString whole;
        whole.resize(at.back());
        // The pointer is taken once, here, so the threads share plain memory and do not call into
        // the string itself. Their target ranges do not overlap, and together with the workplace
        // section they cover the whole length, which matters because the resized text has no
        // defined content before that.
        char16_t* const into = reinterpret_cast<char16_t*>(whole.data());
        std::copy_n(line.utf16(), line.size(), into);
        kit::ForRowBlocks(
            n,
            [&](int first, int last) {
                for (int i = first; i < last; ++i) {
                    QString& done = written[size_t(i)].sections;
                    std::copy_n(done.utf16(), done.size(), into + at[size_t(i)]);
                    // Frees each section as soon as it is copied, so the sections and the finished
                    // line are not both held in full.
                    done = QString();
                }
            },
            100, QThread::idealThreadCount());
        run.workplaceLines.append(std::move(whole));
    }
}

// Builds the progress line from the number of marked workplaces, the current one's position, code
// and name, then the visit's position, examinee and date.
QString VisitProgressText(int rows, int row, const QString& custcd, const QString& custnm, int visit,
                          const QString& patnme, const QString& patnum, const QString& orddat)
{
    QString name = custnm;
    name.replace(QLatin1Char('&'), QStringLiteral("&amp"));
    // Only an eight-character date is split, "20240305" becoming "2024-03-05"; any other length is
    // shown as it came.
    const QString date = orddat.size() == 8 ? orddat.left(4) + QLatin1Char('-') + orddat.mid(4, 2) +
                                                  QLatin1Char('-') + orddat.mid(6, 2)
                                            : orddat;
    const QChar sp = QLatin1Char(' ');
    return QString::number(rows) + QStringLiteral(" ==> ") + QString::number(row) + sp + custcd + sp + name + sp +
           QString::number(visit) + sp + patnme + QLatin1Char('(') + patnum + QStringLiteral(") 님의") + date +
           QStringLiteral(" 자료가 처리 되었습니다.");
}

}  // namespace trx
