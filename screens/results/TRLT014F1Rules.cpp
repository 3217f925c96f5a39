/*
 * Reads and writes behind cancer-screening result entry, kept free of widgets: callers pass a
 * visit key and plain strings and get back row structs, button flags or an outcome. The reading
 * functions query through a record object, then build one struct per row, with flags, ranges and
 * missing-result marks worked out by the shared rlt011 and kit helpers. The writing functions open
 * a transaction, check that the visit is still there or still in the right status, and commit as
 * their last step, so a refusal returns before any commit. No state is kept between calls, so a
 * caller has to list again to see what a write changed.
 */
#include "screens/results/TRLT014F1Rules.h"
#include <algorithm>
#include <optional>
#include "app/common/Decimal.h"

#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "app/kit/ResultRows.h"
#include "app/kit/RowBlocks.h"
#include "platform/core/Format.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIMEXRAYT.h"
#include "records/clinical/RIMPOL04T.h"
#include "records/exam/RIMCJUGPT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"
#include "screens/results/ResultEntry.h"
#include "screens/results/ResultQuestionnaires.h"
#include "screens/results/ResultScreenParts.h"
#include "screens/results/TRLT011F1Rules.h"

namespace rlt014 {

Marks MarksOf(const QString& RSLTYP, const QStringList& missingCodes)
{
    if (RSLTYP.trimmed() != u"N")
        return {};
    // With no missing codes the two marks part: `missing` is what MissingMark gives for an empty
    // list, while `open` becomes rlt011::kLow. With at least one missing code both are the same
    // mark.
    const QString mark = rlt011::MissingMark(missingCodes);
    return {mark, missingCodes.isEmpty() ? rlt011::kLow : mark};
}

// Runs one list query and then fills the rows by index. A count of zero or less returns an empty
// list with both counts at 0, before any code names are read.
VisitList ListVisits(const VisitFilter& f)
{
    VisitList list;
    RIMRESVMT r;
    const int n = r.ListForCancerEntry(f.from, f.to, f.PATNUM, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, {}, f.CUSTCD,
                                       f.JUGTYP, {}, {}, {}, f.sortKey, f.sortDirection);
    if (n <= 0)
        return list;
    const auto [sbk, typ, knd, seq] = kit::VisitCodeNames();
    // These references point into the lists held by `r`, so `r` has to outlive the block loop
    // below.
    const QStringList &PATNUM = r.PATNUM.list(), &EXMDAT = r.EXMDAT.list(), &EXMSBK = r.EXMSBK.list(),
                      &EXMTYP = r.EXMTYP.list(), &EXMKND = r.EXMKND.list(), &EXMSEQ = r.EXMSEQ.list(),
                      &ORDDAT = r.ORDDAT.list(), &PATNME = r.PATNME.list(), &JUGTYP = r.JUGTYP.list(),
                      &PKGCOD = r.PKGCOD.list(), &PKGNME = r.PKGNME.list(), &CUSTNM = r.CUSTNM.list(),
                      &STATUS = r.STATUS.list(), &RESNO = r.RESNO.list(), &CONTYP = r.CONTYP.list(),
                      &RSLTYP = r.RSLTYP.list(), &EXAMYY = r.EXAMYY.list(), &PRNDAT = r.PRNDAT.list(),
                      &JUGDAT = r.JUGDAT.list(), &JUGDOT = r.JUGDOT.list();
    // The period's missing results are read only when a listed visit is marked for them.
    const auto open = [](const QString& rsltyp) { return rsltyp.trimmed() == u"N"; };
    std::optional<rlt011::MissingMarks> missing;
    if (std::any_of(RSLTYP.begin(), RSLTYP.end(), open))
        missing.emplace(f.from, f.to, f.PATNUM);
    // The rows are sized before the blocks start, because each block writes to its own indices;
    // appending from the blocks would move rows that others are still writing.
    const QString requested = QStringLiteral("○");
    // The rows in blocks at once, each block with its own kind names.
    list.rows.resize(size_t(n));
    kit::ForRowBlocks(n, [&](int first, int last) {
        const QHash<QString, QString> kndNames = kit::OwnTexts(knd), sbkNames = kit::OwnTexts(sbk),
                                      typNames = kit::OwnTexts(typ), seqNames = kit::OwnTexts(seq);
        results::KindNamesOnce kindNames(kndNames);
        for (int i = first; i < last; ++i) {
            ListedVisit& row = list.rows[size_t(i)];
            row.key = {PATNUM[i], EXMDAT[i], EXMSBK[i], EXMTYP[i], EXMKND[i], EXMSEQ[i], ORDDAT[i]};
            row.PATNME = PATNME[i];
            row.JUGTYP = JUGTYP[i];
            if (row.JUGTYP == u"Y")
                row.requested = requested;
            row.sbkName = sbkNames.value(row.key.EXMSBK);
            row.typName = typNames.value(row.key.EXMTYP);
            row.PKGCOD = PKGCOD[i];
            row.kindNames = kindNames(row.PKGCOD);
            row.seqName = seqNames.value(row.key.EXMSEQ);
            row.PKGNME = PKGNME[i];
            row.CUSTNM = CUSTNM[i];
            row.STATUS = STATUS[i];
            row.RESNO = RESNO[i];
            row.CONTYP = CONTYP[i];
            row.RSLTYP = RSLTYP[i];
            row.EXAMYY = EXAMYY[i];
            row.PRNDAT = PRNDAT[i];
            row.JUGDAT = JUGDAT[i];
            row.JUGDOT = JUGDOT[i];
            if (open(row.RSLTYP)) {
                // `missing` is certain to hold a value here: it was created if any row passed the
                // same `open` test. Changing the test in one place only could dereference an empty
                // optional.
                const Marks m = MarksOf(row.RSLTYP, missing->codesOf(row.key));
                row.missingMark = m.missing;
                row.openMark = m.open;
            }
        }
    });
    // Counted after the blocks have finished, so they share no counter. The test is the one that
    // sets the circle, so `requested` equals the number of circled rows and the two counts add up
    // to the rows listed.
    for (const ListedVisit& row : list.rows)
        (row.JUGTYP == u"Y" ? list.requested : list.waiting) += 1;
    return list;
}

// Walks the items in query order, replacing or labelling a few by code, then judges each result
// against the bounds of the sex given.
std::vector<ResultLine> ResultLines(const VisitDay& v, const QString& sex, const QString& age)
{
    RIMEXAMMT r;
    const int n = r.ListEntryResultsBySlip(VisitDay::of(v), {}, {},
                                           {});
    std::vector<ResultLine> lines;
    if (n <= 0)
        return lines;
    // Carries the OB002 result forward to the label of L0MC3711. This depends on row order: if
    // L0MC3711 comes first, its label is built from an empty string.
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
        // The flag is taken from the trimmed result, after the age has been put in but before a
        // word is normalised for display. The grid can therefore show a different spelling from
        // the one that was judged.
        const rlt011::Flag flag = rlt011::ResultFlag(type, result, item.low.trimmed(), item.high.trimmed());
        line.unit = item.RSTUNT;
        line.range = kit::RangeText(type, item.low, item.high, kit::RangeStyle::Entered, !result.isEmpty());
        line.shown = type == u"W" && !result.isEmpty() ? kit::NormaliseWord(result) : result;
        line.word = flag.word;
        line.mark = flag.mark;
        // Types other than "D" and "W" show their raw code.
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

// Score items go through RefreshScoreText instead of a plain read, so filling this grid can also
// write to the database.
std::vector<TextLine> TextLines(const VisitDay& v)
{
    RIMEXAMMT r;
    const int n = r.ListResultsForEntry(VisitDay::of(v),
                                        QStringLiteral("T"), {});
    std::vector<TextLine> lines;
    for (int i = 0; i < n; ++i) {
        // Reads one long text of the current item by its order number; `which` selects the text,
        // "TXT2" for the result and "TXT3" for the remark.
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

// The separators are fixed, so an empty filter name still leaves its space: sbk "A", typ "" and
// knd "B" give "A  B" with two spaces.
QString SheetTitle(const QString& from, const QString& to, const QString& sbk, const QString& typ,
                   const QString& knd, const QString& seq, const QString& workplace)
{
    return fmt::Dashed(from) + u'~' + fmt::Dashed(to) + u' ' + sbk + u' ' + typ + u' ' + knd + u' ' + seq + u' ' +
           workplace + QStringLiteral(" 암검진현황");
}

}  // namespace rlt014

namespace rlt014 {

namespace {

// The five percentage ratios written "0" when they cannot be computed.
const char* const rlt014Ratios[][2] = {{"C4514591U", "C4514591U1"}, {"C4514592U", "C4514592U1"},
                                       {"C4514593U", "C4514593U1"}, {"C455552U", "C455552U1"},
                                       {"C455550U", "C455550U1"}};

}  // namespace

Entered Enter(rlt011::Items items, const QString& sex, const QString& age, const QString& EXMKND)
{
    Entered e;
    // The conversion comes first and goes back into `items`, so that the limit check and the
    // derivations below both work in centimetres.
    if (const auto cm = rlt011::WaistInCentimetres(items.value(QStringLiteral("CIRABD")))) {
        e.waist = *cm;
        items.insert(QStringLiteral("CIRABD"), *cm);
    }
    // The kind given matters only for this check. When a limit fails, the cells stay empty, but
    // `waist` may already be set from the conversion above.
    e.message = rlt011::CheckLimits(items, EXMKND);
    if (!e.message.isEmpty())
        return e;
    // The body-mass class is the fixed one on this screen, whatever the kind.
    const rlt011::Derived d = rlt011::Derive(items, sex, age, QStringLiteral("04"));
    e.cells = d.cells;
    // Removed from the derived cells so that writing them back to the grid cannot overwrite an
    // entered HA007.
    e.cells.remove(QStringLiteral("HA007"));
    e.lungCode = d.lungCode;
    e.hepatitis = d.hepatitis;
    e.notNumbers = d.notNumbers;
    // C376002C is the common denominator of all five ratios. Exact decimals are used, so the
    // division does not start from binary rounding.
    const QString base = items.value(QStringLiteral("C376002C")).trimmed();
    const auto denominator = dec::Exact::parse(base);
    for (const auto& [top, out] : rlt014Ratios) {
        const QString t = items.value(QLatin1String(top)).trimmed();
        const auto numerator = dec::Exact::parse(t);
        QString value = QStringLiteral("0");
        // Only a numerator that is filled in but does not parse is reported, and once only, as
        // Derive may have named it already. An empty numerator is simply not computable.
        if (!t.isEmpty() && !numerator && !e.notNumbers.contains(QLatin1String(top)))
            e.notNumbers << QLatin1String(top);
        // Example: 5 over 40 gives 5 / 40 * 100 = 12.5, formatted by text(3). If either side is
        // missing, unparsable or the text "0", or the denominator is zero in another spelling such
        // as "0.0", the plain "0" stays. The cell is inserted in every case, so an earlier ratio
        // never outlives a cleared input.
        if (numerator && denominator && t != u"0" && base != u"0" && !denominator->isZero())
            value = (*numerator / *denominator * 100).text(3);
        e.cells.insert(QLatin1String(out), value);
    }
    return e;
}

rlt011::Interpretations InterpretationsOf(const Entered& e)
{
    rlt011::Interpretations x;
    x.hepatitis = e.hepatitis;
    if (!e.lungCode.isEmpty()) {
        RIMOCODMT c;
        // The three lung fields are filled together or not at all, so a code without a PFT entry
        // leaves even `lungCode` empty.
        if (c.SelectByKey(QStringLiteral("PFT"), e.lungCode) > 0) {
            x.lungCode = e.lungCode;
            x.lungText = c.DTLNME.text();
            x.lungType = c.DTLTYP.text();
        }
    }
    return x;
}

QString ValueGroupOf(const QString& EXMCOD)
{
    const QString c = EXMCOD.trimmed();
    return c == u"B20101" ? QStringLiteral("ABO") : c == u"B20212" ? QStringLiteral("RHT") : QString();
}

QString FindingGroupOf(const QString& EXMCOD, const QString& EXMKND)
{
    static const QHash<QString, QString> groups = {
        {"E6541", "EKG"},   {"CY1001SP", "SCY"}, {"PP2001U", "UCY"}, {"G4501AL", "XRL"}, {"HH006", "PFT"},
        {"HE002", "EY1"},   {"HE003", "EY2"},    {"OY103", "CVT"},   {"L595931", "CYT"}, {"OY0071", "TOO"},
        {"OY0072", "TOO"},  {"OHT01", "TPM"},    {"OHT02", "TPM"},   {"L902760", "NOR"}, {"N106328", "NOR"},
        {"G45010B", "NOR"}, {"OTS01", "EAR"},    {"OTS02", "EAR"},   {"OY502", "SEY"},   {"OY503", "SEA"},
        {"OY504", "SNO"},   {"OY513", "SNE"},    {"OY505", "SSK"},   {"ON002", "MUS"}};
    const QString c = EXMCOD.trimmed();
    // These two codes are kept out of the table because their list depends on the kind: G2101
    // gives "SXR" on kind "08" and "XRA" on any other. A code found in neither place gives an
    // empty string.
    if (c == u"G2101" || c == u"N102130")
        return EXMKND == u"08" ? QStringLiteral("SXR") : QStringLiteral("XRA");
    return groups.value(c);
}

std::vector<PickLine> PickLines(const QString& group, const QString& EXMCOD, const VisitDay& v)
{
    std::vector<PickLine> lines;
    RIMOCODMT c;
    const int n = c.ListCodes(group, {}, {});
    for (int i = 0; i < n; ++i) {
        PickLine l{.DTLTYP = c.DTLTYP[i], .DTLNME = c.DTLNME[i], .DTLCOD = c.DTLCOD[i], .DTLTXT = c.DTLTXT[i]};
        // Costs one lookup per code, so it is limited to this item and to a visit with a patient
        // number. Lines of other items keep `stored` false.
        if (EXMCOD.trimmed() == u"G2101" && !v.PATNUM.isEmpty())
            l.stored = RIMEXRAYT().SelectByKey(v, QStringLiteral("G2101"), l.DTLCOD) > 0;
        lines.push_back(std::move(l));
    }
    return lines;
}

// Status is read inside the transaction, before anything is written. An empty status means the
// visit is gone and "D" means it is judged; any other status is accepted, which is wider than the
// "B" that SaveAllTexts asks for.
Picked PickFinding(const VisitDay& v, const QString& ORDNUM, const QString& EXMCOD, const PickLine& finding,
                   const QString& text)
{
    db::TransactionScope tx;
    const QString status = rlt011::StoredStatus(v);
    if (status.isEmpty())
        return Picked::Missing;
    if (status == u"D")
        return Picked::Judged;
    const QString item = EXMCOD.trimmed();
    // When this is skipped, for kind "08" or a finding without a code, the finding rows already
    // stored stay as they are and only the text below is saved.
    if (v.EXMKND != u"08" && !finding.DTLCOD.trimmed().isEmpty()) {
        QString type = finding.DTLTYP;
        // For these two items the judgement type comes from the text column of the TPM code. If
        // that code is not found, the type of the picked line is kept.
        if (item == u"OHT01" || item == u"OHT02") {
            RIMOCODMT c;
            if (c.SelectByKey(QStringLiteral("TPM"), finding.DTLCOD) > 0)
                type = c.DTLTXT.text();
        }
        // The delete has to come before the insert, or it would take the new row as well. A
        // finding that has a code but no name stops after the delete, leaving the item without a
        // finding.
        RIMEXRAYT().Delete(v, item, {});
        if (!finding.DTLNME.isEmpty()) {
            IMEXRAYTRow row;
            row.PATNUM = v.PATNUM;
            row.ORDDAT = v.ORDDAT;
            row.EXMCOD = item;
            row.JUGCOD = finding.DTLCOD;
            row.JUGTYP = type;
            row.JUGNME = finding.DTLNME;
            row.EXMDAT = v.EXMDAT;
            row.EXMSBK = v.EXMSBK;
            row.EXMTYP = v.EXMTYP;
            row.EXMKND = v.EXMKND;
            row.EXMSEQ = v.EXMSEQ;
            RIMEXRAYT().Insert(row);
        }
    }
    rlt011::SaveLongResult(v, ORDNUM, text);
    tx.commit();
    return Picked::Done;
}

QString DefaultText(const QString& EXMCOD)
{
    static const QStringList none = {"G2101", "OY116", "OY210", "OY007", "CY1001SP", "G4501AL", "OY103"};
    const QString c = EXMCOD.trimmed();
    if (none.contains(c))
        return {};
    return c == u"E6541" ? QStringLiteral("정상") : QStringLiteral("특이소견없음");
}

// Works from the lines passed in and does not read the texts again, so what is saved is only as
// fresh as the caller's list. Lines without a name are skipped.
int SaveAllTexts(const VisitDay& v, const std::vector<TextLine>& lines)
{
    db::TransactionScope tx;
    if (rlt011::StoredStatus(v) != u"B")
        return -1;
    int written = 0;
    for (const TextLine& l : lines) {
        if (l.name.isEmpty())
            continue;
        const bool stored = !l.text.trimmed().isEmpty();
        const QString text = stored ? l.text : DefaultText(l.EXMCOD);
        // Called for every named line, even when the default is an empty string. Only calls that
        // return true are counted, so the result can be lower than the number of lines.
        if (rlt011::SaveLongResult(v, l.ORDNUM.trimmed(), text))
            ++written;
        // The normal finding is added only when the E6541 text was itself defaulted; a text
        // already present gets no finding from here.
        if (!stored && l.EXMCOD.trimmed() == u"E6541")
            RIMEXRAYT().InsertIfMissing(v, QStringLiteral("E6541"), QStringLiteral("E01"), QStringLiteral("1"),
                                        QStringLiteral("정상"));
    }
    tx.commit();
    return written;
}

Buttons TabButtons(Tab tab, const QString& STATUS, bool chosen)
{
    Buttons b;
    // One condition drives every write button. `insertShown` is separate: the second result tab
    // shows its insert button even while it is disabled.
    const bool open = chosen && STATUS.trimmed() == u"B";
    switch (tab) {
    case Tab::ResultsOne:
        b.update = open;
        break;
    case Tab::ResultsTwo:
        b.insertShown = true;
        b.insert = b.update = open;
        break;
    case Tab::Questionnaire:
        b.quesav = open;
        b.update = b.remove = open;
        break;
    case Tab::Organ:
        b.update = b.remove = open;
        break;
    }
    return b;
}

// `request` and `cancel` exclude each other. On a "B" visit, JUGTYP "Y" allows cancelling;
// otherwise requesting is allowed only while the missing mark is blank. So an unrequested visit
// with a mark gets just `all` and `update`.
Chosen ChosenButtons(const QString& STATUS, const QString& JUGTYP, const QString& missingMark)
{
    Chosen c;
    c.all = true;
    if (STATUS.trimmed() != u"B")
        return c;
    c.update = true;
    if (JUGTYP.trimmed() == u"Y")
        c.cancel = true;
    else if (missingMark.trimmed().isEmpty())
        c.request = true;
    return c;
}

bool SetResultCheck(const VisitDay& v, const QString& RSLTYP)
{
    db::TransactionScope tx;
    // Checked first so that a vanished visit is reported as false instead of passing as an update
    // that touched no row.
    if (RIMRESVMT().SelectByKey(v) < 1)
        return false;
    RIMRESVMT().UpdateResultType(v, RSLTYP);
    tx.commit();
    return true;
}

QList<int> OrganTabs(const VisitDay& v)
{
    QList<int> organs;
    RIMRESVPT p;
    const int n = p.ListPackagesWithOrderType(v, v.ORDDAT);
    for (int i = 0; i < n; ++i) {
        bool ok = false;
        const int t = p.ORDTYP[i].trimmed().toInt(&ok);
        // Keeps the order of first appearance and drops repeats, non-numbers and types outside 1
        // to 5: "3", "1", "3", "7" gives 3, 1.
        if (ok && t >= 1 && t <= 5 && !organs.contains(t))
            organs << t;
    }
    return organs;
}

// Fetches each item's result separately, so the cost grows with the number of items. An item
// without a result row is still listed, with an empty result.
std::vector<LabLine> LabLines(const VisitDay& v, const QString& ORDTYP, const QString& sex)
{
    std::vector<LabLine> lines;
    RIMRESVPT p;
    const int n = p.ListItemsByOrderType(v, ORDTYP);
    const bool male = sex == u"M";
    for (int i = 0; i < n; ++i) {
        LabLine l;
        l.EXMCOD = p.EXMCOD[i].trimmed();
        l.name = p.EXMNME[i];
        l.unit = p.RSTUNT[i];
        const QString type = p.RSLTYP[i].trimmed();
        if (type == u"T") {
            l.result = ReadTextIMEXAMMT(v, {}, l.EXMCOD, QStringLiteral("TXT2"));
        } else {
            RIMEXAMMT item;
            if (item.SelectByItem(v, l.EXMCOD, QStringLiteral("Y")) > 0)
                l.result = item.RESLT1.text();
        }
        const QString low = (male ? p.MALELP[i] : p.FELELP[i]).trimmed();
        const QString high = (male ? p.MALEHP[i] : p.FELEHP[i]).trimmed();
        // Flagged before the word is normalised further down, as in ResultLines, so both grids
        // judge the stored spelling.
        const rlt011::Flag flag = rlt011::ResultFlag(type, l.result.trimmed(), low, high);
        l.mark = flag.mark;
        l.word = flag.word;
        l.range = kit::RangeText(type, low, high, kit::RangeStyle::Checked);
        if (type == u"W" && !l.result.trimmed().isEmpty())
            l.result = kit::NormaliseWord(l.result.trimmed());
        lines.push_back(std::move(l));
    }
    return lines;
}

// The long text is not part of the list query; it is read for each row by its group and judgement
// code.
std::vector<AdviceLine> AdviceLines(const QString& group, const QString& JUGTYP)
{
    std::vector<AdviceLine> lines;
    RIMCJUGPT p;
    const int n = p.SelectList(group, {}, JUGTYP.trimmed(), {});
    for (int i = 0; i < n; ++i)
        lines.push_back({.typeName = p.TYPNME[i],
                         .name = p.JUGNME[i],
                         .text = ReadTextIMCJUGPT(p.GRPCOD[i], p.JUGCOD[i]),
                         .GRPCOD = p.GRPCOD[i],
                         .JUGCOD = p.JUGCOD[i],
                         .JUGTYP = p.JUGTYP[i],
                         .USETYP = p.USETYP[i]});
    return lines;
}

Quick QuickItem(const QString& text, int emptyMeans, bool fromZero, int items)
{
    Quick q;
    const QString t = text.trimmed();
    int number = emptyMeans;
    if (!t.isEmpty()) {
        bool ok = false;
        number = t.toInt(&ok);
        // Also taken for digits too large for an int, since toInt fails on those as well.
        if (!ok)
            return {false, std::nullopt};
    } else if (emptyMeans == 0) {
        return q;
    }
    const int item = fromZero ? number : number - 1;
    // Counting from 1 with 5 items, "3" gives 2, "9" is held at 4 and "0" gives -1. An empty text
    // with `emptyMeans` 2 gives 1. `items` must not be negative, because std::clamp needs its
    // lower bound to be no greater than its upper one.
    q.item = std::clamp(item, -1, items - 1);
    return q;
}

Copy CopyEarlierQuestionnaire(const VisitDay& v)
{
    db::TransactionScope tx;
    // Any status other than "B", including that of a visit that is gone, is reported as Judged.
    if (rlt011::StoredStatus(v) != u"B")
        return {Copied::Judged, {}};
    RIMPOL04T dates;
    dates.PreviousDate(v);
    const QString earlier = dates.ORDDAT.text().trimmed();
    if (earlier.isEmpty())
        return {Copied::NoEarlier, {}};
    // Only the order date changes; the rest of the key stays that of the current visit.
    VisitDay then = v;
    then.ORDDAT = earlier;
    RIMPOL4OT old;
    if (old.SelectByKey(then) < 1)
        return {Copied::Unreadable, earlier};
    rlt011::Columns answers;
    // Answers are copied column by column by name, and only the answer columns, so the key of the
    // earlier row is not carried over. The save below files them under `v`, the current visit.
    for (const QString& column : rlt011::AnswerColumns(QStringLiteral("IMPOL04T")))
        answers.insert(column, old.field(column)->text());
    const rlt011::Written w = rlt011::SaveQuestionnaire({v, {}, {}}, QStringLiteral("TAB06"), answers);
    // Any outcome other than an insert or an update returns before the commit and is reported as
    // Judged, with the earlier date filled in.
    if (w != rlt011::Written::Inserted && w != rlt011::Written::Updated)
        return {Copied::Judged, earlier};
    tx.commit();
    return {Copied::Done, earlier};
}

}  // namespace rlt014
