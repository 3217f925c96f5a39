/*
 * Reads and rewrites the finding rows of four organ screenings through one set of functions,
 * although each organ has its own tables. The organ is turned into a pair of record classes by
 * canfindWith, and the generic lambdas passed to it run the same steps on whichever pair they get.
 * The read functions combine finding rows, lesion rows and the organ's detail row into display
 * lines or site lists. The writers follow one order: reject an empty code, open a transaction, ask
 * Writable, change rows, commit. A return before the commit hands back the reason for the refusal
 * with no row changed.
 */
#include "screens/results/CancerFindings.h"

#include "platform/db/Transaction.h"
#include "records/exam/RIMCANCCT.h"
#include "records/exam/RIMCANGMT.h"
#include "records/exam/RIMCANHMT.h"
#include "records/exam/RIMCANMAT.h"
#include "records/visit/RIMRESVMT.h"

#include <optional>

namespace canfind {

namespace {


// Position matters in these lists: caption i names flag i of the stored string, so reordering or
// inserting a caption would relabel existing data.
const QStringList canfindStomachOther = {"식도/위 정맥류", "식도염",       "식도 점막하종양",      "식도암",
                                         "십이지장궤양",   "십이지장 악성종양", "십이지장 점막하종양"};
const QStringList canfindColonOther = {"치핵",   "비특이성 장염", "허혈성 장염",      "궤양성 대장염", "크론병",
                                       "장결핵", "대장 게실증",   "대장 점막하종양", "림프구 증식"};
const QStringList canfindLiverBenign = {"혈관종", "간 낭종", "지방간"};
// Unlike the other lists, this one is picked from by a stored number counted from 1, not by a flag
// per caption.
const QStringList canfindLiverCancer = {"단발성 결절형", "다발성 결정형", "대종괴형", "미만형"};
const QStringList canfindLiverOther = {"담관확장", "간내석회화", "복수", "비장종대"};

// Cuts by position without checking the text, so "20240305" becomes "2024-03-05" and an empty date
// becomes "--".
QString canfindDate(const QString& ymd)
{
    return ymd.mid(0, 4) + u'-' + ymd.mid(4, 2) + u'-' + ymd.mid(6, 2);
}

// The captions of the flags that are exactly "Y", then the typed text.
QStringList canfindTicked(const QString& flags, const QStringList& captions, const QString& typed = {})
{
    QStringList parts;
    // A flag string shorter than the list is harmless: mid past the end gives an empty string,
    // which counts as not ticked. With the liver captions of "C05", "YNY" yields 혈관종 and 지방간.
    for (int i = 0; i < captions.size(); ++i)
        if (flags.mid(i, 1) == u"Y")
            parts << captions[i];
    // The flag just after the last caption governs the typed text; with four captions that is the
    // fifth. Text whose flag is not "Y" is left out, and so is a ticked but blank text.
    if (flags.mid(captions.size(), 1) == u"Y" && !typed.trimmed().isEmpty())
        parts << typed.trimmed();
    return parts;
}

// The details of a finding from the organ row, and the liver's hidden cells.
struct Details {
    QStringList parts;
    QString flags, value;
};

// Only "C99" of stomach and colorectum and "C05", "C06" and "C99" of the liver have details; other
// combinations, and a visit without the organ row, give empty ones. Stomach and colorectum keep
// separate columns for ORDTYP "1" and for the other kinds, while the liver has one set for the
// visit.
Details canfindDetails(Organ organ, const VisitDay& v, const QString& ORDTYP, const QString& code)
{
    Details d;
    if (organ == Organ::Stomach && code == u"C99") {
        RIMCANGMT m;
        if (m.SelectByKey(VisitDay::of(v)) < 1)
            return d;
        d.parts = ORDTYP == u"1" ? canfindTicked(m.CANE11.text(), canfindStomachOther, m.CANE12.text())
                                 : canfindTicked(m.CANE21.text(), canfindStomachOther, m.CANE22.text());
    } else if (organ == Organ::Colorectal && code == u"C99") {
        RIMCANCCT m;
        if (m.SelectByKey(VisitDay::of(v)) < 1)
            return d;
        d.parts = ORDTYP == u"1" ? canfindTicked(m.COLE21.text(), canfindColonOther, m.COLE22.text())
                                 : canfindTicked(m.COLE31.text(), canfindColonOther, m.COLE32.text());
    } else if (organ == Organ::Liver && (code == u"C05" || code == u"C06" || code == u"C99")) {
        RIMCANHMT m;
        if (m.SelectByKey(VisitDay::of(v)) < 1)
            return d;
        if (code == u"C05") {
            d.flags = m.HCCTYP.text();
            d.parts = canfindTicked(d.flags, canfindLiverBenign);
        } else if (code == u"C06") {
            d.flags = m.HCCTP2.text();
            d.value = m.HCCT22.text();
            bool ok = false;
            // The number must parse and lie in 1 to 4: "2" picks the second caption, while a blank
            // or the "0" that RemoveFinding writes picks none.
            const int at = d.flags.trimmed().toInt(&ok);
            if (ok && at >= 1 && at <= canfindLiverCancer.size())
                d.parts << canfindLiverCancer[at - 1];
        } else {
            d.flags = m.HCCTP3.text();
            d.value = m.HCCTX3.text();
            d.parts = canfindTicked(d.flags, canfindLiverOther, d.value);
        }
    }
    return d;
}

// The organ's finding and lesion classes.
template <class Findings, class Lesions>
struct Classes {
    using F = Findings;
    using L = Lesions;
};

// The tag object is empty; only its type matters, and the lambda reads F and L from it. The return
// type is deduced from every branch, so fn must return the same type for all four organs. Stomach
// leaves the switch for the final return, so every path returns a value.
template <class Fn>
auto canfindWith(Organ organ, Fn&& fn)
{
    switch (organ) {
    case Organ::Colorectal:
        return fn(Classes<RIMCANCNT, RIMCANCOT>{});
    case Organ::Liver:
        return fn(Classes<RIMCANHNT, RIMCANHOT>{});
    case Organ::Breast:
        return fn(Classes<RIMCANMNT, RIMCANMOT>{});
    case Organ::Stomach:
        break;
    }
    return fn(Classes<RIMCANGNT, RIMCANGOT>{});
}

}  // namespace

// Done here means that the write may go ahead; callers pass any other value straight back as their
// own result.
Change Writable(const VisitDay& v, Guard guard)
{
    RIMRESVMT r;
    if (r.SelectByKey(VisitKey::of(v)) < 1)
        return Change::Missing;
    return r.STATUS.text() == u"D" && guard == Guard::Received ? Change::Judged : Change::Done;
}

std::vector<FindingLine> FindingLines(Organ organ, const VisitDay& v, const QString& ORDTYP)
{
    return canfindWith(organ, [&](auto classes) {
        using C = decltype(classes);
        std::vector<FindingLine> lines;
        typename C::F f;
        const int n = f.ListFindings(VisitDay::of(v), ORDTYP);
        // Every lesion row of the section in one read, by finding code.
        typename C::L l;
        // The lesions are skipped when there is no finding to attach them to.
        const int m = n > 0 ? l.ListLesionsOfFinding(VisitDay::of(v), ORDTYP, {}) : 0;
        for (int i = 0; i < n; ++i) {
            FindingLine line;
            line.date = canfindDate(f.CANDAT[i]);
            line.JUGCOD = f.JUGCOD[i];
            const Details d = canfindDetails(organ, v, ORDTYP, line.JUGCOD.trimmed());
            // The details are added to line.name only, so the "C99" comparison below has to use
            // the stored name in f.JUGNME; line.name may already carry the parentheses.
            line.name = f.JUGNME[i];
            if (!d.parts.isEmpty())
                line.name += u'(' + d.parts.join(QStringLiteral(", ")) + u')';
            line.flags = d.flags;
            line.value = d.value;
            for (int j = 0; j < m; ++j) {
                // Both codes are trimmed for the comparison, but the line keeps its code as
                // stored.
                if (l.JUGCOD[j].trimmed() != line.JUGCOD.trimmed())
                    continue;
                // Free-text readings of one class are told apart by their names.
                if (line.JUGCOD.trimmed() == u"C99" && l.JUGNME[j].trimmed() != f.JUGNME[i].trimmed())
                    continue;
                line.lesionNames << l.LESNME[j];
                line.lesionCodes << l.LESCOD[j];
            }
            lines.push_back(std::move(line));
        }
        return lines;
    });
}

Change AddFinding(Organ organ, const VisitDay& v, const QString& ORDTYP, const QString& JUGCOD,
                  const QString& JUGNME, const QString& date, const std::vector<Site>& sites, const QString& today,
                  Guard guard)
{
    const QString code = JUGCOD.trimmed();
    if (code.isEmpty())
        return Change::NoFinding;
    // Opened before the status is read, so that the check and the writes belong to the same
    // transaction.
    db::TransactionScope tx;
    if (const Change w = Writable(v, guard); w != Change::Done)
        return w;
    const QString day = date.trimmed().isEmpty() ? today : date.trimmed();
    canfindWith(organ, [&](auto classes) {
        using C = decltype(classes);
        // Inserts only when the key has no row yet, so adding the same finding twice changes
        // nothing the second time.
        auto keep = [&](const QString& lesion, const QString& name) {
            if (typename C::F().SelectByKey(VisitDay::of(v), ORDTYP, code, lesion) < 1)
                typename C::F().Insert(VisitDay::of(v), ORDTYP, code, lesion, day, JUGNME, name);
        };
        auto drop = [&](const QString& lesion) { typename C::F().Delete(VisitDay::of(v), ORDTYP, code, lesion); };
        if (code == u"C01") {
            keep(QStringLiteral("NOR"), {});
            return 0;
        }
        // Only sites present in the list are touched; a stored site the caller leaves out stays.
        // With two of five ticked, two are kept, three deleted and "ETC" dropped. With none
        // ticked, or an empty list, all listed ones go and "ETC" holds the finding's place, since
        // a finding exists only through its rows.
        int ticked = 0;
        for (const Site& s : sites) {
            if (s.ticked) {
                keep(s.code, s.caption);
                ++ticked;
            } else {
                drop(s.code);
            }
        }
        if (ticked > 0)
            drop(QStringLiteral("ETC"));
        else
            keep(QStringLiteral("ETC"), {});
        return 0;
    });
    tx.commit();
    return Change::Done;
}

Change RemoveFinding(Organ organ, const VisitDay& v, const QString& ORDTYP, const QString& JUGCOD,
                     const QString& JUGNME, Guard guard)
{
    const QString code = JUGCOD.trimmed();
    if (code.isEmpty())
        return Change::NoFinding;
    db::TransactionScope tx;
    if (const Change w = Writable(v, guard); w != Change::Done)
        return w;
    // The liver details live in the organ row, not in the finding rows, so deleting the finding
    // alone would leave them to reappear when it is added again. The values are ones
    // canfindDetails reads as nothing ticked: three flags for "C05", number "0" for "C06", four
    // captions plus the typed text's flag for "C99". The reset covers the visit, whatever ORDTYP
    // is.
    if (organ == Organ::Liver) {
        RIMCANHMT m;
        if (code == u"C05")
            m.UpdateHccType(v, QStringLiteral("NNN"));
        else if (code == u"C06")
            m.UpdateHccSecond(v, QStringLiteral("0"), QStringLiteral("NNNNNNNN"), QStringLiteral("0"));
        else if (code == u"C99")
            m.UpdateHccThird(v, QStringLiteral("NNNNN"), {});
    }
    if (organ == Organ::Breast && code == u"C99" && !JUGNME.trimmed().isEmpty()) {
        // One free-text reading among others of the class.
        for (const QString& kind : ORDTYP.isEmpty() ? QStringList{"1", "2"} : QStringList{ORDTYP}) {
            RIMCANMOT rows;
            // The name is not part of the delete's arguments, so the class is listed first and the
            // rows with a matching name are deleted by their site code. No match still ends as
            // Done.
            const int n = rows.ListLesionsOfFinding(v, kind, code);
            for (int i = 0; i < n; ++i)
                if (rows.JUGNME[i].trimmed() == JUGNME.trimmed())
                    RIMCANMNT().Delete(v, kind, code, rows.LESCOD[i]);
        }
        tx.commit();
        return Change::Done;
    }
    // A breast "C99" without a name also arrives here and loses every reading of the class.
    canfindWith(organ, [&](auto classes) {
        using C = decltype(classes);
        return typename C::F().Delete(VisitDay::of(v), ORDTYP, code, {});
    });
    tx.commit();
    return Change::Done;
}

// Works in two passes: the first looks for sites held by other readings, the second writes. A
// conflict on the second side is therefore found before anything on the first side has changed.
Change AddReading(const VisitDay& v, const QString& JUGCOD, const QString& JUGNME, const QString& date,
                  const std::vector<Side>& sides, QStringList* taken, Guard guard, NormalRows normal)
{
    const QString code = JUGCOD.trimmed();
    if (code.isEmpty())
        return Change::NoFinding;
    db::TransactionScope tx;
    if (const Change w = Writable(v, guard); w != Change::Done)
        return w;
    // There is no fallback to today here, unlike in AddFinding.
    const QString day = date.trimmed(), name = JUGNME.trimmed();
    const bool freeText = code == u"C99";
    // The reading a stored site belongs to: any of the class, or a "C99" one of this name.
    auto owner = [&](const Side& side, const QString& lesion) -> std::optional<QString> {
        // The lookup key has no name in it, so a site can hold one "C99" reading at a time. No row
        // gives nullopt, which differs from a row whose name is empty.
        RIMCANMNT r;
        if (r.SelectByKey(v, side.ORDTYP, code, lesion) < 1)
            return std::nullopt;
        return r.JUGNME.text().trimmed();
    };
    if (code != u"C01") {
        // Every conflict is gathered, not just the first, as the caption with the holder's name:
        // ticking a site for reading "B" that "A" holds adds "caption (A)". Classes other than
        // "C99" skip the lookup.
        QStringList held;
        for (const Side& side : sides)
            for (const Site& s : side.sites)
                if (const auto o = s.ticked && freeText ? owner(side, s.code) : std::nullopt; o && *o != name)
                    held << s.caption.trimmed() + QStringLiteral(" (") + *o + u')';
        if (!held.isEmpty()) {
            // The list is filled for this outcome only; otherwise the caller's list is left as it
            // was.
            if (taken)
                *taken = held;
            return Change::Taken;
        }
    }
    for (const Side& side : sides) {
        auto keep = [&](const QString& lesion, const QString& lesionName) {
            if (!owner(side, lesion))
                RIMCANMNT().Insert(v, side.ORDTYP, code, lesion, day, JUGNME, lesionName);
        };
        // A normal reading is one row on each breast, whatever is ticked.
        if (code == u"C01") {
            if (normal == NormalRows::EachBreast || side.ORDTYP == u"1")
                keep(QStringLiteral("NOR"), {});
            continue;
        }
        // An unticked "C99" site is deleted only when its row bears this reading's name; a row of
        // another reading stays. For other classes any existing row goes. With nothing ticked, no
        // row marks the reading.
        for (const Site& s : side.sites) {
            if (s.ticked)
                keep(s.code, s.caption.trimmed());
            else if (const auto o = owner(side, s.code); o && (!freeText || *o == name))
                RIMCANMNT().Delete(v, side.ORDTYP, code, s.code);
        }
    }
    tx.commit();
    return Change::Done;
}

// An empty result does not mean success: Judged, Missing and NoFinding also give none, so the
// caller has to tell those apart from the Change itself.
std::optional<qvs::Refused> ReadingRefusal(Change c, const QStringList& taken)
{
    if (c == Change::Taken)
        return QStringLiteral("다른 판독소견에 등록된 병변위치입니다.\r\n\r\n") + taken.join(QStringLiteral(", "));
    return std::nullopt;
}

std::vector<Site> StoredLesions(Organ organ, const VisitDay& v, const QString& ORDTYP, const QString& JUGCOD,
                                const QString& JUGNME)
{
    return canfindWith(organ, [&](auto classes) {
        using C = decltype(classes);
        std::vector<Site> sites;
        typename C::L l;
        const int n = l.ListLesionsOfFinding(v, ORDTYP, JUGCOD.trimmed());
        for (int i = 0; i < n; ++i) {
            const QString c = l.LESCOD[i].trimmed();
            // The name filter applies to any class once a name is given; a blank name lets all
            // rows of the code through.
            if (!JUGNME.trimmed().isEmpty() && l.JUGNME[i].trimmed() != JUGNME.trimmed())
                continue;
            // "NOR" and "ETC" mark a finding without a site, so they must not come back as boxes.
            // Each site returned has a row, hence ticked is true.
            if (c != u"NOR" && c != u"ETC")
                sites.push_back({c, l.LESNME[i].trimmed(), true});
        }
        return sites;
    });
}

QStringList KindSites(Organ organ, const VisitDay& v, const QString& ORDTYP)
{
    return canfindWith(organ, [&](auto classes) {
        using C = decltype(classes);
        QStringList codes;
        typename C::F f;
        const int n = f.ListLesions(v, ORDTYP);
        for (int i = 0; i < n; ++i) {
            const QString c = f.LESCOD[i].trimmed();
            // Several findings can share a site, so repeats are dropped; the codes keep the order
            // in which they are first met.
            if (c != u"NOR" && c != u"ETC" && !codes.contains(c))
                codes << c;
        }
        return codes;
    });
}

// Takes no name, so for "C99" the sites of all readings of the class come back together;
// StoredLesions can separate them.
QStringList StoredSites(Organ organ, const VisitDay& v, const QString& ORDTYP, const QString& JUGCOD)
{
    return canfindWith(organ, [&](auto classes) {
        using C = decltype(classes);
        QStringList codes;
        typename C::L l;
        const int n = l.ListLesionsOfFinding(VisitDay::of(v), ORDTYP, JUGCOD.trimmed());
        for (int i = 0; i < n; ++i) {
            const QString c = l.LESCOD[i].trimmed();
            if (c != u"NOR" && c != u"ETC")
                codes << c;
        }
        return codes;
    });
}

}  // namespace canfind
