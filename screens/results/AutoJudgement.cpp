/*
 * Judges the results of checkup visits against rules and stores each visit's finding lines, its
 * agent and management rows and the flags of its items. RunAutoJudgement lists the visits, reads
 * one examination date at a time, and sends each visit down one of two paths: judged in memory
 * from the day's reads, or step by step with queries. Both gather findings in a FindingSet and
 * wait in a batch for one transaction. RunManagementBackfill stands apart and adds management rows
 * that stored judgements lack. A RunCache per run answers repeated rule and code look-ups.
 */
#include "screens/results/AutoJudgement.h"
#include "app/shell/Messages.h"

#include <algorithm>
#include <memory>
#include <optional>
#include "app/common/Utilities.h"
#include "platform/db/Databases.h"
#include "platform/db/Errors.h"
#include "platform/db/Parallel.h"
#include "platform/db/Transaction.h"
#include "records/clinical/Findings.h"
#include "records/clinical/RIMOCODST.h"
#include "records/clinical/RIMPOL00T.h"
#include "records/exam/RIMEXAMDT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/exam/RIMEXAMOT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMJUDGAT.h"
#include "records/master/RIMJUDGPT.h"
#include "records/master/RIMJUDGQT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPAKGNT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVOT.h"

namespace judge {

namespace {

// The later-round steps and the text step compare the finding code with this one to leave a normal
// result out of the findings. The package-round numeric and word steps test JUGTYP "A" instead.
// Either way the item's flag is still written.
const QString kNormalCode = QStringLiteral("AAA111");

// What the day's reads tell the step-by-step judgement of a visit: its item rows
// and the candidates of its package items. Without them (null) each step asks.
struct ajugFacts {
    // These point into the ajugDay that RunAutoJudgement holds, or at the shared empty value of
    // ajugEntry, so they are good until the next date is read. Null means the day was not asked;
    // an empty vector means the visit is known to have no such row.
    const std::vector<judgeday::ItemRow>* items = nullptr;
    const std::vector<judgeday::Candidate>* numeric = nullptr;
    const std::vector<judgeday::Candidate>* words = nullptr;
    const std::map<QString, std::vector<judgeday::Agent>>* agents = nullptr;
    // Whether the visit may have a row of one of the items (every look-up of a
    // step reads such a row).
    bool mayCarry(const QStringList& codes) const
    {
        // Unknown counts as yes: a needless query costs time, while a wrong no would skip a step
        // and lose its findings.
        if (!items)
            return true;
        for (const judgeday::ItemRow& r : *items)
            if (codes.contains(r.EXMCOD))
                return true;
        return false;
    }
    bool mayCarryType(QStringView RSLTYP) const
    {
        if (!items)
            return true;
        for (const judgeday::ItemRow& r : *items)
            if (r.RSLTYP == RSLTYP)
                return true;
        return false;
    }
};

// For these kinds the flag goes to JUGTP2, for other kinds to JUGTYP, so one item can hold a flag
// of each sort at the same time. AddFindingLine also looks up the agents of a tag for these kinds
// alone.
bool ajugGeneralKind(const QString& kind)
{
    return kind == u"01" || kind == u"09" || kind == u"10" || kind == u"11";
}

// Rounds "1" and "3" are judged through the visit's packages and can use the day's candidates. Any
// other round takes the later-round look-ups, which match by v.ruleWorkplace.
bool ajugPackageRound(const Visit& v) { return v.key.EXMSEQ == u"1" || v.key.EXMSEQ == u"3"; }

// Items whose findings the group step writes.
bool ajugGroupMember(const QString& item)
{
    // The numeric steps write the flags of these items but add no finding for them. The group step
    // then lets one item speak for its whole group.
    static const QStringList members = {"L0FB2570", "L0GB2580", "B2710",    "L0JC3721", "L0IC3720", "HB001",
                                        "HB002",    "HB004",    "HB005",    "L13B1010", "C2490",    "L0KC2411",
                                        "L0UC2430", "L0VC2420", "L0LC2443", "L0MC3711", "LCC3711B"};
    return members.contains(item);
}

// Blank or non-numeric text gives nothing rather than 0. With 0, an unmeasured HA003 would pass
// the test for values under 18.5 and count as a risk.
std::optional<double> ajugNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

std::optional<int> ajugWhole(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// The digit at a 1-based position; nothing for a missing or non-digit character.
std::optional<int> ajugDigit(const QString& text, int pos)
{
    // Positions start at 1, since pos - 1 is the index. With "120", position 3 gives 0 and
    // position 4 gives nothing, so callers can tell a zero from a missing answer.
    if (pos > text.size() || !text.at(pos - 1).isDigit())
        return std::nullopt;
    return text.at(pos - 1).digitValue();
}

template <class R>
RuleRow ajugRuleOf(const R& r, int i)
{
    RuleRow x;
    x.EXMKND = r.EXMKND[i];
    x.EXMCOD = r.EXMCOD[i];
    // Not every record class passed in has a RESLT1 member. For one without it this line is
    // dropped at compile time and the field stays empty.
    if constexpr (requires { r.RESLT1; })
        x.RESLT1 = r.RESLT1[i];
    x.JUGCOD = r.JUGCOD[i];
    x.JUGTYP = r.JUGTYP[i];
    x.JUGNME = r.JUGNME[i];
    x.JUGTXT = r.JUGTXT[i];
    x.PKGCOD = r.PKGCOD[i];
    x.WOKCOD = r.WOKCOD[i];
    x.MANCOD = r.MANCOD[i];
    x.DISCOD = r.DISCOD[i];
    x.RELCOD = r.RELCOD[i];
    x.TAGCOD = r.TAGCOD[i];
    return x;
}

// Declared here because the numeric and word steps call it ahead of its definition further down.
RuleRow ajugRuleOf(const judgeday::Candidate& c);

// Single-result form of the flag writer.
void ajugFlag(const Visit& v, const QString& item, const QString& kind, const QString& flag)
{
    RIMEXAMOT().UpdateJudgementFlag(VisitDay(v.key, v.ORDDAT), item, flag, kind);
}

// Group form, used by the group, hearing and companion steps.
void ajugGroupFlag(const Visit& v, const QString& item, const QString& kind, const QString& flag)
{
    RIMEXAMPT().UpdateJudgementFlag(VisitDay(v.key, v.ORDDAT), item, flag, kind, {});
}

// The first rule of an item whose limits hold the result.
std::optional<RuleRow> ajugMatch(const Visit& v, const QString& item, const QString& kind, const QString& result)
{
    // The rules are searched under v.ruleWorkplace, not v.CUSTCD, so that a workplace without
    // rules of its own is matched against the common set. Row 0 is taken, so the order MatchRules
    // returns decides between rules whose limits overlap.
    RIMJUDGAT m;
    if (m.MatchRules(v.EXAMYY, v.ruleWorkplace, kind, v.key.EXMSEQ, item, {}, result, v.sex) <= 0)
        return std::nullopt;
    return ajugRuleOf(m, 0);
}

// ---- Single results ----

// The flags of the numeric package items: every flag of the visit emptied, then
// each matched row's flag written (the last write of an item's flag stands).
int ajugNumericPackageRound(const Visit& v, FindingSet& set, bool vemar, const ajugFacts& facts)
{
    bool probe = false;
    // When L11B1050 is judged "A", the findings of the five probed items are left out below, while
    // their flags are still written. The query is spared when the day shows no such row.
    if (facts.mayCarry({QStringLiteral("L11B1050")})) {
        RIMEXAMMT p;
        probe =
            p.LookupRangeJudgement(VisitDay(v.key, v.ORDDAT), v.sex, QStringLiteral("L11B1050"), {}) > 0 && p.JUGTYP[0] == u"A";
    }
    static const QStringList probed = {"L22B1091", "L23B1091", "L24B1091", "L25B1091", "L26B1091"};
    std::vector<RuleRow> rows;
    // The day's candidates are read without regard to an excluded item. A visit that has one
    // therefore takes the query in the other branch, which is given v.excluded.
    if (facts.numeric && v.excluded.isEmpty()) {
        // The day's candidates, and the reset with the flags in one statement.
        std::vector<RIMEXAMOT::ItemFlags> flags;
        for (const judgeday::Candidate& c : judgeday::Choose(*facts.numeric, v.sex, v.workplaceFlag)) {
            rows.push_back(ajugRuleOf(c));
            const RuleRow& row = rows.back();
            // One entry is kept per item, and a later candidate overwrites the flag of its own
            // column. An item matched for kind "01" with "B" and for kind "02" with "C" ends with
            // JUGTP2 "B" and JUGTYP "C".
            auto it = std::find_if(flags.begin(), flags.end(), [&](const auto& f) { return f.EXMCOD == row.EXMCOD; });
            if (it == flags.end())
                it = flags.insert(flags.end(), RIMEXAMOT::ItemFlags{row.EXMCOD, {}, {}});
            (ajugGeneralKind(row.EXMKND) ? it->JUGTP2 : it->JUGTYP) = row.JUGTYP;
        }
        RIMEXAMOT().UpdateJudgementFlagSet(VisitDay(v.key, v.ORDDAT), flags, true);
    } else {
        // The emptying has to come before the loop; done afterwards it would wipe the flags just
        // written.
        RIMEXAMOT().UpdateJudgementFlags(VisitDay(v.key, v.ORDDAT));
        RIMEXAMMT r;
        const int n = r.LookupPackageRangeJudgements(VisitDay(v.key, v.ORDDAT), v.sex, v.excluded, v.workplaceFlag, {});
        for (int i = 0; i < n; ++i) {
            rows.push_back(ajugRuleOf(r, i));
            ajugFlag(v, rows.back().EXMCOD, rows.back().EXMKND, rows.back().JUGTYP);
        }
    }
    // The flags are settled by now. This loop decides which rows also become findings, and the
    // order of the rows matters because the first rule that names a finding fixes its line.
    for (const RuleRow& row : rows) {
        if (row.JUGTYP == u"A" || ajugGroupMember(row.EXMCOD))
            continue;
        if (probe && probed.contains(row.EXMCOD))
            continue;
        if (!vemar && row.EXMCOD.startsWith(u"OHA"))
            continue;
        set.AddFindingLine(row, row.EXMKND, LineParts::All);
    }
    // Normal and skipped rows are counted too: the caller runs the group step when any row
    // matched, even if none became a finding here.
    return int(rows.size());
}

void ajugExcludedItem(const Visit& v, FindingSet& set)
{
    if (v.excluded.isEmpty())
        return;
    // Must run after the numeric step, whose reset would otherwise empty the flags written here.
    // The look-up is given both L0MC3711 and LCC3711B, and its rows are handled like those of the
    // numeric step: a flag for each, a finding for those not "A".
    RIMEXAMMT r;
    const int n = r.LookupRangeJudgementByCriteriaItem(VisitDay(v.key, v.ORDDAT), v.sex, QStringLiteral("L0MC3711"),
                                                       QStringLiteral("LCC3711B"), v.workplaceFlag);
    for (int i = 0; i < n; ++i) {
        const RuleRow row = ajugRuleOf(r, i);
        ajugFlag(v, row.EXMCOD, row.EXMKND, row.JUGTYP);
        if (row.JUGTYP != u"A")
            set.AddFindingLine(row, row.EXMKND, LineParts::All);
    }
}

int ajugNumericLaterRound(const Visit& v, FindingSet& set, bool vemar)
{
    // Does no reset of its own: ajugJudgeSteps empties the visit's flags just before the call. The
    // returned count again includes rows without a finding, because it decides whether the hearing
    // and group steps run.
    RIMEXAMDT r;
    const int n = r.LookupRangeJudgements(v.key, v.ORDDAT, v.sex, v.excluded, {}, {}, v.ruleWorkplace);
    for (int i = 0; i < n; ++i) {
        const RuleRow row = ajugRuleOf(r, i);
        ajugFlag(v, row.EXMCOD, row.EXMKND, row.JUGTYP);
        if (row.JUGCOD == kNormalCode || ajugGroupMember(row.EXMCOD) || (!vemar && row.EXMCOD.startsWith(u"OHA")))
            continue;
        set.AddFindingLine(row, row.EXMKND, LineParts::All);
    }
    return n;
}

void ajugWords(const Visit& v, FindingSet& set, const ajugFacts& facts)
{
    // Words are flagged item by item without a reset, so they build on what the numeric step left.
    // In a run for words alone, the flags of items without a word match stay as they were.
    if (ajugPackageRound(v) && facts.words) {
        for (const judgeday::Candidate& c : judgeday::Choose(*facts.words, v.sex, v.workplaceFlag)) {
            const RuleRow row = ajugRuleOf(c);
            ajugFlag(v, row.EXMCOD, row.EXMKND, row.JUGTYP);
            if (row.JUGTYP != u"A")
                set.AddFindingLine(row, row.EXMKND, LineParts::All);
        }
        return;
    }
    if (ajugPackageRound(v)) {
        RIMEXAMMT r;
        const int n = r.LookupPackageWordJudgements(VisitDay(v.key, v.ORDDAT), v.sex, {}, v.workplaceFlag, {});
        for (int i = 0; i < n; ++i) {
            const RuleRow row = ajugRuleOf(r, i);
            ajugFlag(v, row.EXMCOD, row.EXMKND, row.JUGTYP);
            if (row.JUGTYP != u"A")
                set.AddFindingLine(row, row.EXMKND, LineParts::All);
        }
        return;
    }
    RIMEXAMDT r;
    const int n = r.LookupWordJudgements(v.key, v.ORDDAT, v.sex, {}, {}, v.ruleWorkplace);
    for (int i = 0; i < n; ++i) {
        const RuleRow row = ajugRuleOf(r, i);
        ajugFlag(v, row.EXMCOD, row.EXMKND, row.JUGTYP);
        if (row.JUGCOD != kNormalCode)
            set.AddFindingLine(row, row.EXMKND, LineParts::All);
    }
}

void ajugTexts(const Visit& v, FindingSet& set, const ajugFacts& facts)
{
    // Every text look-up of a package round reads a text item row of the visit.
    if (ajugPackageRound(v) && !facts.mayCarryType(u"T"))
        return;
    // A generic lambda, because later rounds read through RIMEXAMDT and package rounds through
    // RIMEXAMMT. Both offer the columns ajugRuleOf copies, so flagging and filtering are written
    // once.
    auto judgeRows = [&](const auto& r, int n) {
        for (int i = 0; i < n; ++i) {
            const RuleRow row = ajugRuleOf(r, i);
            ajugFlag(v, row.EXMCOD, row.EXMKND, row.JUGTYP);
            if (row.JUGCOD != kNormalCode)
                set.AddFindingLine(row, row.EXMKND, LineParts::All);
        }
    };
    if (!ajugPackageRound(v)) {
        RIMEXAMDT r;
        judgeRows(r, r.ListTextJudgements(v.key, v.ORDDAT, {}, v.ruleWorkplace));
        return;
    }
    if (v.key.EXMKND != u"08") {
        RIMEXAMMT r;
        judgeRows(r, r.ListTextItemJudgements(VisitDay(v.key, v.ORDDAT), {}));
        return;
    }
    // Children's checkups: a written finding other than a normal word calls for
    // every pattern bound to the item.
    static const QStringList normalWords = {QStringLiteral("정상"), QStringLiteral("없음"), QStringLiteral("양호")};
    RIMEXAMMT r;
    const int n = r.ListTextJudgementCodes(VisitDay(v.key, v.ORDDAT));
    for (int i = 0; i < n; ++i) {
        const RuleRow row = ajugRuleOf(r, i);
        // The look-up brings the rules bound to each item, not a match of its text, so the text is
        // read here per row. "양호" or a blank text leaves the item without flag and finding; any
        // other text triggers the rule.
        const QString text = ReadTextIMEXAMMT(VisitDay(v.key, v.ORDDAT), {}, row.EXMCOD, QStringLiteral("TXT2")).trimmed();
        if (text.isEmpty() || normalWords.contains(text))
            continue;
        ajugFlag(v, row.EXMCOD, row.EXMKND, row.JUGTYP);
        // ManagementOnly adds the management rows of the finding but none of the agents its tag
        // would bring.
        set.AddFindingLine(row, row.EXMKND, LineParts::ManagementOnly);
    }
}

// ---- Groups, hearing, children's blood pressure ----

const QStringList& ajugGroups()
{
    // The groups run in this order. Since a FindingSet keeps the first line of a finding, an
    // earlier group wins when two groups lead to the same code.
    static const QStringList g = {"BLO", "LFT", "HMO", "COL", "BLS"};
    return g;
}

// The questionnaire position of a group's companion rules; 0 for none.
int ajugCompanionPosition(const QString& group)
{
    // The position is 1-based and points into QUE012. LFT and HMO have no companion rules and give
    // 0, which the caller tests before it cuts out the answer.
    return group == u"BLO" ? 3 : group == u"COL" ? 5 : group == u"BLS" ? 4 : 0;
}

QString ajugCompanionCode(const QString& group, const QString& item)
{
    // Expects a group that has a companion position. In BLO, HB001 and HB004 share HB006 and the
    // other items take HB007; in COL an item not named falls to L0LC2444; what is left is BLS with
    // its single code.
    if (group == u"BLO")
        return item == u"HB001" || item == u"HB004" ? QStringLiteral("HB006") : QStringLiteral("HB007");
    if (group == u"COL")
        return item == u"L0KC2411"   ? QStringLiteral("L0KC2412")
               : item == u"L0UC2430" ? QStringLiteral("L0UC2431")
               : item == u"L0VC2420" ? QStringLiteral("L0VC2421")
                                     : QStringLiteral("L0LC2444");
    return QStringLiteral("L0MC3712");
}

// Works in three look-ups: height, sex and age give a percentile, the percentile and each pressure
// give a class number, and the higher class is matched against the HB001 rules as if it were the
// result. Without a height, or without any class, the step ends with no finding.
void ajugChildBloodPressure(const Visit& v, FindingSet& set)
{
    auto result = [&](const char* item) {
        RIMEXAMOT r;
        return r.SelectByItem(VisitDay(v.key, v.ORDDAT), QLatin1String(item)) > 0 ? r.RESLT1.text().trimmed() : QString();
    };
    // Ages up to 6 use the pressure classes of age 7. The percentile look-up below still takes the
    // real age. An age that is not a number turns into 0 and so also reads as 7.
    const int age = v.age.toInt();
    const QString classAge = age > 6 ? v.age : QStringLiteral("7");
    const QString height = result("HA001");
    if (height.isEmpty())
        return;
    QString percentile;
    {
        RIMOCODST p;
        if (p.LookupHeightPercentile(QStringLiteral("HBP"), v.sex, v.age, height) > 0)
            if (const auto x = ajugNumber(p.VALU01[0])) {
                // The percentile is cut to a whole number and then kept between 5 and 95: 97.2
                // becomes 95, 3.9 becomes 3 and then 5, and 50.7 becomes 50. If the look-up finds
                // nothing, the text stays empty and is passed on like that.
                const int n = int(*x);
                percentile = QString::number(n >= 96 ? 95 : n <= 4 ? 5 : n);
            }
    }
    auto pressureClass = [&](const char* group, const QString& pressure) -> std::optional<int> {
        if (pressure.isEmpty())
            return std::nullopt;
        RIMOCODST c;
        if (c.LookupPressureClass(QLatin1String(group), v.sex, classAge, percentile, pressure) <= 0)
            return std::nullopt;
        return ajugWhole(c.DTLNME[0]);
    };
    const std::optional<int> systolic = pressureClass("SBP", result("HB001"));
    const std::optional<int> diastolic = pressureClass("DBP", result("HB002"));
    // One reading is enough, and it then decides alone. With both, the higher class counts:
    // systolic 1 and diastolic 2 give class 2.
    std::optional<int> cls = systolic ? systolic : diastolic;
    if (systolic && diastolic)
        cls = *diastolic > *systolic ? diastolic : systolic;
    if (!cls)
        return;
    RIMJUDGAT m;
    if (m.MatchRules(v.EXAMYY, v.ruleWorkplace, v.key.EXMKND, v.key.EXMSEQ, QStringLiteral("HB001"), {}, QString::number(*cls),
                     v.sex) <= 0)
        return;
    const RuleRow rule = ajugRuleOf(m, 0);
    // LineParts::None stores the line alone, without agent or management rows. This step writes no
    // item flag.
    if (rule.JUGTYP != u"A")
        set.AddFindingLine(rule, v.key.EXMKND, LineParts::None);
}

// For each group the first row of the look-up names the item that speaks for it; that item's rows
// are matched again and their flags rewritten. The step reads back flags the numeric step has just
// stored, so it has to follow it within the same transaction.
void ajugGroupsPackageRound(const Visit& v, FindingSet& set, const ajugFacts& facts)
{
    for (const QString& group : ajugGroups()) {
        if (group == u"BLO" && v.key.EXMKND == u"08") {
            ajugChildBloodPressure(v, set);
            continue;
        }
        // Each look-up of a group reads the visit's rows of its items.
        if (!facts.mayCarry(RIMEXAMOT::GroupItems(group)))
            continue;
        // With an excluded item this group is passed over; ajugExcludedItem judges L0MC3711
        // afterwards by its own look-up.
        if (group == u"BLS" && !v.excluded.isEmpty())
            continue;
        const int pos = ajugCompanionPosition(group);
        // An answer "1" at the group's position switches to the companion rules. With QUE012
        // "00100", position 3 is "1", so BLO uses HB006 or HB007 while COL at position 5 keeps its
        // normal rules.
        const bool companion = pos > 0 && v.answers.QUE012.mid(pos - 1, 1) == u"1";
        if (companion) {
            // The group's flags are written again for a companion visit before the speaking item
            // is picked, so that the choice below sees the new flags and not those of the numeric
            // step.
            RIMEXAMOT g;
            const int n = g.LookupGroupRangeJudgements(VisitDay(v.key, v.ORDDAT), v.sex, v.workplaceFlag, {}, group);
            for (int i = 0; i < n; ++i)
                ajugGroupFlag(v, g.EXMCOD[i], g.EXMKND[i], g.JUGTYP[i]);
        }
        RIMEXAMOT top;
        if (top.ListGroupResultsByJudgement(VisitDay(v.key, v.ORDDAT), group) <= 0)
            continue;
        const QString item = top.EXMCOD[0];
        const QString ruleItem = companion ? ajugCompanionCode(group, item) : item;
        RIMEXAMOT rows;
        const int n = rows.ListItemJudgementFlags(VisitDay(v.key, v.ORDDAT), item);
        for (int i = 0; i < n; ++i) {
            if (rows.JUGTYP[i] == u"A")
                continue;
            // Three outcomes: a rule with JUGTYP "A" leaves the stored flag as it is, another rule
            // adds its finding and stores its flag, and no rule at all empties the flag.
            const std::optional<RuleRow> match = ajugMatch(v, ruleItem, rows.EXMKND[i], rows.RESLT1[i]);
            if (match && match->JUGTYP == u"A")
                continue;
            if (match)
                set.AddFindingLine(*match, rows.EXMKND[i], LineParts::All);
            ajugGroupFlag(v, item, rows.EXMKND[i], match ? match->JUGTYP : QString());
        }
    }
}

// Handles the two sides apart and takes the first audiometry row of each. A side without a row is
// skipped; a row no rule holds has its flag emptied. Both sides may lead to the same finding,
// which is then stored once.
void ajugHearing(const Visit& v, FindingSet& set)
{
    for (const char* side : {"LEF", "RIG"}) {
        RIMEXAMOT a;
        if (a.ListAudiometryJudgements(VisitDay(v.key, v.ORDDAT), QLatin1String(side)) <= 0)
            continue;
        const std::optional<RuleRow> match = ajugMatch(v, a.EXMCOD[0], a.EXMKND[0], a.RESLT1[0]);
        if (match)
            set.AddFindingLine(*match, a.EXMKND[0], LineParts::All);
        ajugGroupFlag(v, a.EXMCOD[0], a.EXMKND[0], match ? match->JUGTYP : QString());
    }
}

// Unlike the package round, this step knows no companion rules and no separate blood pressure step
// for children, and it matches every row of the speaking item, including those already flagged
// "A". A row without a rule has its flag emptied.
void ajugGroupsLaterRound(const Visit& v, FindingSet& set)
{
    for (const QString& group : ajugGroups()) {
        RIMEXAMOT top;
        if (top.ListPackageGroupResultsByJudgement(VisitDay(v.key, v.ORDDAT), group) <= 0)
            continue;
        const QString item = top.EXMCOD[0];
        RIMEXAMOT rows;
        const int n = rows.ListPackageItemJudgementFlags(VisitDay(v.key, v.ORDDAT), item);
        for (int i = 0; i < n; ++i) {
            const std::optional<RuleRow> match = ajugMatch(v, item, rows.EXMKND[i], rows.RESLT1[i]);
            if (match)
                set.AddFindingLine(*match, rows.EXMKND[i], LineParts::All);
            ajugGroupFlag(v, item, rows.EXMKND[i], match ? match->JUGTYP : QString());
        }
    }
}

// ---- Life transition at 40 and 66 ----

void ajugLifeTransition(const Visit& v, FindingSet& set)
{
    // The package code is read as two-digit types behind one leading character: "P0701" has "07"
    // at the first place and "P0107" at the second. Either is enough.
    const bool transition = v.PKGCOD.mid(1, 2) == u"07" || v.PKGCOD.mid(3, 2) == u"07";
    if (!transition || (v.age != u"40" && v.age != u"66") || !v.answers.present)
        return;
    const Answers& a = v.answers;
    const bool at66 = v.age == u"66";
    const bool man = v.sex == u"M";
    // The LT items carry derived texts. Each is written from the answers even when no finding
    // follows, so a repeated run replaces the text of the run before.
    auto write = [&](const char* item, const QString& text) {
        RIMEXAMMT().UpdateResultByItem(VisitDay(v.key, v.ORDDAT), QLatin1String(item), text);
    };
    std::map<QString, QString> measured;
    {
        RIMEXAMMT m;
        const int n = m.ListVisitRows(VisitDay(v.key, v.ORDDAT), {}, {});
        // emplace keeps the first row of an item, so a second row with the same code does not
        // change the value used below.
        for (int i = 0; i < n; ++i)
            measured.emplace(m.EXMCOD[i], m.RESLT1[i]);
    }
    auto value = [&](const char* item) -> std::optional<double> {
        const auto it = measured.find(QLatin1String(item));
        return it == measured.end() ? std::nullopt : ajugNumber(it->second);
    };

    // Each risk factor found below adds one. The total is used once, at the end, where a single
    // factor is enough for LTS508.
    int risk = 0;
    // These are positions 3 to 5 of QUE012. "000" and "222" add nothing; a mix such as "020" or
    // "100" adds one factor, however many of its digits differ.
    const QString habits = a.QUE012.mid(2, 3);
    if (habits != u"000" && habits != u"222")
        ++risk;

    const QString smoking = a.QUE041 == u"1"   ? QStringLiteral("비흡연자")
                            : a.QUE041 == u"3" ? QStringLiteral("과거흡연자")
                            : a.QUE041 == u"2" ? QStringLiteral("현재흡연자")
                                               : QStringLiteral("응답안함");
    write("LT002", smoking);
    if (a.QUE041 == u"2")
        set.AddPatternFinding(QStringLiteral("LTS505"));

    QString drinking = QStringLiteral("응답안함");
    const QString qa = a.QUE051.trimmed(), qb = a.QUE052.trimmed();
    const std::optional<double> da = ajugNumber(qa), db = ajugNumber(qb);
    // A blank, "0" or non-numeric answer leaves the text at "응답안함". Otherwise the product w or the
    // second answer b alone can reach the top class. With answers 3 and 4, w is 12 and b is 4: a
    // man of 40 gets "보통" because b is over 2, a woman gets "위험" because w is over 8.
    if (!qa.isEmpty() && qa != u"0" && !qb.isEmpty() && qb != u"0" && da && db) {
        const double w = *da * *db, b = *db;
        if (man && v.age.toInt() < 66)
            drinking = w > 15 || b >= 5 ? QStringLiteral("위험") : b > 2 ? QStringLiteral("보통") : QStringLiteral("적정");
        else
            drinking = w > 8 || b >= 4 ? QStringLiteral("위험") : b > 1 ? QStringLiteral("보통") : QStringLiteral("적정");
    }
    write("LT004", drinking);
    if (drinking == u"위험") {
        set.AddPatternFinding(QStringLiteral("LTS506"));
        ++risk;
    }

    int n = 0, m = 0;
    const int weights[] = {160, 120, 99};
    // A digit c counts as c - 1; 0 is skipped because it would otherwise subtract. QUE061 "312"
    // gives n = 2 + 0 + 1 = 3 and m = 320 + 0 + 99 = 419: activity "기본" and no risk. "221" gives n
    // = 2 and m = 280: also "기본", but below 360.
    for (int pos = 1; pos <= 3; ++pos)
        if (const auto c = ajugDigit(a.QUE061, pos); c && *c != 0) {
            n += *c - 1;
            m += weights[pos - 1] * (*c - 1);
        }
    const QString activity = n > 4 ? QStringLiteral("충분") : n >= 2 ? QStringLiteral("기본") : QStringLiteral("부족");
    write("LT008", activity);
    if (n <= 1)
        set.AddPatternFinding(QStringLiteral("LTS507"));
    // The risk follows the weighted sum m, while the text and LTS507 follow the plain count n, so
    // a visit can gain a risk here without that finding.
    if (m < 360)
        ++risk;

    const QString further = QStringLiteral("2차정밀대상"), none = QStringLiteral("특이소견없음");
    if (at66) {
        bool hit = false;
        // A missing digit compares unequal to 1, so a short or empty answer text gives no hit.
        for (int pos = 1; pos <= 3; ++pos)
            hit = hit || ajugDigit(a.QUE093, pos) == 1;
        write("LT011", hit ? further : none);
        if (hit)
            set.AddPatternFinding(QStringLiteral("LTS503"));
        // The five digits again count as c - 1. QUE071 "22221" sums to 1 + 1 + 1 + 1 + 0 = 4 and
        // just reaches the limit; "22211" gives 3 and does not.
        int sum = 0;
        for (int pos = 1; pos <= 5; ++pos)
            if (const auto c = ajugDigit(a.QUE071, pos); c && *c != 0)
                sum += *c - 1;
        write("LT014", sum >= 4 ? further : none);
        if (sum >= 4)
            set.AddPatternFinding(QStringLiteral("LTS504"));
    } else {
        bool hit = false;
        // One digit of 3 or more among the first four is enough: "1131" is a hit through its third
        // position, "2222" is none.
        for (int pos = 1; pos <= 4; ++pos)
            if (const auto c = ajugDigit(a.QUE081, pos))
                hit = hit || *c >= 3;
        write("LT010", hit ? further : none);
        if (hit)
            set.AddPatternFinding(QStringLiteral("LTS502"));
    }

    // LTS509 is for a high HA003 or a wide waist; an HA003 below 18.5 raises the risk without it.
    // A man with HA003 25 and waist 90 gains two risk factors but one LTS509.
    bool body = false;
    if (const auto bmi = value("HA003")) {
        if (*bmi < 18.5)
            ++risk;
        else if (*bmi >= 25) {
            ++risk;
            body = true;
        }
    }
    if (const auto waist = value("CIRABD"); waist && *waist >= (man ? 90 : 85)) {
        ++risk;
        body = true;
    }
    if (body)
        set.AddPatternFinding(QStringLiteral("LTS509"));

    auto atLeast = [&](const char* item, double limit) {
        const auto x = value(item);
        return x && *x >= limit;
    };
    // Each test yields 0 or 1, so the limits add up one by one: HB001 145 together with HB002 92
    // adds two. An item without a numeric result adds nothing.
    risk += atLeast("HB001", 140) + atLeast("HB002", 90) + atLeast("L0UC2430", 160) + atLeast("LOUC2430C", 160);
    if (const auto hb = value("L13B1010"); hb && *hb < (man ? 12 : 10))
        ++risk;
    // OB002 of 2 or more raises the limit for L0MC3711 from 126 to 200. A result of 150 is a risk
    // with OB002 at 1 or missing, but not with OB002 at 2.
    const auto sugarFlag = value("OB002");
    risk += atLeast("L0MC3711", sugarFlag && *sugarFlag >= 2 ? 200 : 126);
    // However many of the first six answers are "2", they add one factor together.
    if (at66 && a.QUE092.left(6).contains(u'2'))
        ++risk;
    if (risk > 0)
        set.AddPatternFinding(QStringLiteral("LTS508"));
}

// ---- The run ----

Visit ajugVisitOf(const RIMRESVMT& r, int i)
{
    Visit v;
    v.key.PATNUM = r.PATNUM[i];
    v.key.EXMDAT = r.EXMDAT[i];
    v.key.EXMSBK = r.EXMSBK[i];
    v.key.EXMTYP = r.EXMTYP[i];
    v.key.EXMKND = r.EXMKND[i];
    v.key.EXMSEQ = r.EXMSEQ[i];
    v.ORDDAT = r.ORDDAT[i];
    v.PATNME = r.PATNME[i];
    v.RESNO = r.RESNO[i];
    v.CUSTCD = r.CUSTCD[i];
    v.EXAMYY = r.EXAMYY[i];
    v.PKGCOD = r.PKGCOD[i];
    // Sex and age are worked out for the examination date, not for today, so judging an old visit
    // again uses the same age and the same limits.
    const QString date = YmdToDashed(v.ORDDAT);
    v.sex = SexAgeFromResidentNoAt(v.RESNO, date, 0);
    v.age = SexAgeFromResidentNoAt(v.RESNO, date, 1);
    return v;
}

// The workplace flag and rule set.
void ajugWorkplace(Visit& v, RunCache& cache)
{
    bool found = false;
    const QString flag = cache.workplaceFlag(v.CUSTCD, &found);
    v.workplaceFlag = found ? flag : QStringLiteral("N");
    // A listed workplace whose flag is not "Y" is judged by the common set "H0000". With "Y" its
    // own code names the rule set. A workplace that is not found gets flag "N" but also keeps its
    // own code.
    v.ruleWorkplace = found && flag != u"Y" ? QStringLiteral("H0000") : v.CUSTCD;
}

// The first-round date, excluded item and answers, read for the visit.
void ajugDeriveVisit(Visit& v)
{
    // The date is needed later by AddFindingLine, which looks up the agents of a second-round
    // finding in the first round. Without it such a finding gets its management rows and no
    // agents.
    if (v.key.EXMSEQ == u"2") {
        RIMRESVOT first;
        if (first.SelectByKey(v.key.withRound(QStringLiteral("1")), {}) > 0)
            v.firstRoundDate = first.ORDDAT.text();
    }
    {
        RIMEXAMMT ob;
        if (ob.SelectByItem(VisitDay(v.key, v.ORDDAT), QStringLiteral("OB002"), QStringLiteral("Y")) > 0)
            v.excluded = ExcludedItemFor(ob.RESLT1.text());
    }
    RIMPOL00T q;
    if (q.SelectByKey(VisitDay(v.key, v.ORDDAT)) > 0) {
        v.answers.present = true;
        v.answers.QUE012 = q.QUE012;
        v.answers.QUE041 = q.QUE041;
        v.answers.QUE051 = q.QUE051;
        v.answers.QUE052 = q.QUE052;
        v.answers.QUE061 = q.QUE061;
        v.answers.QUE071 = q.QUE071;
        v.answers.QUE081 = q.QUE081;
        v.answers.QUE092 = q.QUE092;
        v.answers.QUE093 = q.QUE093;
    }
}

QString ajugVisitLine(const Visit& v)
{
    return v.key.PATNUM + u' ' + v.PATNME + QStringLiteral("님의 ") + YmdToDashed(v.ORDDAT);
}

// The failure of a visit into the run's error and its details.
void ajugFailure(RunResult& res, const Visit& v, const std::exception& e)
{
    // One error is kept for the run, because both runs stop at the first visit they cannot store.
    // The text names that visit and says its earlier judgement stands.
    const qvs::FailureText f = qvs::failureText(
        e, QStringLiteral("되풀이되면 자세한 내용을 전산 담당자에게 알려 주세요."));
    res.error = QStringLiteral("ERROR : 자료가 등록되지 않았습니다.\n") + ajugVisitLine(v) +
                QStringLiteral(" 자료는 이전 판정 그대로입니다.\n") + f.text;
    res.errorDetails = f.details;
}

void ajugReport(const Options& o, int i, int count, const Visit& v, bool done)
{
    // The Progress carries the address of the visit, not a copy. A callback that needs the visit
    // later has to copy it before it returns.
    if (o.progress)
        o.progress(Progress{.index = i, .count = count, .visit = &v, .done = done});
}

// ---- A day read at once ----

// What the day's reads hold for its visits.
struct ajugDay {
    // The outer maps are keyed by judgeday::DayKey, built from the visit's whole key and its date.
    // The agents have a second level, the tag code that AddFindingLine looks up.
    std::map<QString, std::vector<judgeday::ItemRow>> items;
    std::map<QString, std::vector<judgeday::Candidate>> numeric, words;
    std::map<QString, std::map<QString, std::vector<judgeday::Agent>>> agents;
    std::map<QString, judgeday::Answers> answers;
    std::map<QString, judgeday::Judged> judged;
};

// The day's reads; `middle` (when given) splits the day's examinees in two halves
// whose numeric candidates are read apart.
ajugDay ajugReadDay(const QString& ORDDAT, ResultKinds k, const QString& middle)
{
    ajugDay d;
    const bool numeric = k == ResultKinds::All || k == ResultKinds::Numeric;
    // The numeric candidates take longer than the other reads together: they run in
    // two halves beside them, each on a connection of its own, where the engine
    // gives them.
    const int parts =
        numeric ? db::parallelReaders(db::routeDatabase(db::Handling::None, {}), middle.isEmpty() ? 2 : 3) : 1;
    // The second half needs a map of its own: the parts run side by side, and two of them must not
    // fill d.numeric at the same time.
    std::map<QString, std::vector<judgeday::Candidate>> secondHalf;
    db::runInParallel(parts, [&](int part) {
        if (part == 0) {
            d.items = judgeday::ListItems(ORDDAT);
            if (k == ResultKinds::All || k == ResultKinds::Word)
                d.words = judgeday::ListPackageCandidates(ORDDAT, judgeday::ResultType::Word);
            d.agents = judgeday::ListPackageAgents(ORDDAT);
            d.answers = judgeday::ListAnswers(ORDDAT);
            d.judged = judgeday::ListJudged(ORDDAT);
        }
        if (!numeric)
            return;
        // With three parts, 1 and 2 read a half each. With two, part 1 reads all numeric
        // candidates beside the other reads. With a single part, part 0 goes on to read them after
        // its own reads.
        if (parts == 3 && part == 1)
            d.numeric = judgeday::ListPackageCandidates(ORDDAT, judgeday::ResultType::Numeric, {}, middle);
        else if (parts == 3 && part == 2)
            secondHalf = judgeday::ListPackageCandidates(ORDDAT, judgeday::ResultType::Numeric, middle, {});
        else if (parts < 3 && part == parts - 1)
            d.numeric = judgeday::ListPackageCandidates(ORDDAT, judgeday::ResultType::Numeric);
    });
    // Runs after all parts have ended. merge moves over the entries whose keys d.numeric lacks; as
    // the halves hold different examinees, their keys do not meet.
    d.numeric.merge(secondHalf);
    return d;
}

// The examinee in the middle of the listed visits of the date of visit `from` on.
QString ajugMiddleExaminee(const RIMRESVMT& list, int from, int count)
{
    // Counts on the list keeping the visits of a date together: the walk ends at the first other
    // date. An examinee with several visits appears several times, which weighs the split by
    // visits.
    QStringList examinees;
    const QString date = list.ORDDAT[from];
    for (int i = from; i < count && list.ORDDAT[i] == date; ++i)
        examinees << list.PATNUM[i];
    if (examinees.size() < 2)
        return {};
    std::sort(examinees.begin(), examinees.end());
    // For P1, P2, P2, P4 the index is 4 / 2 = 2, so the split falls at P2. If the middle one
    // equals the first, no split is made and the empty text tells ajugReadDay to ask for two parts
    // at most.
    return examinees[examinees.size() / 2] == examinees.front() ? QString() : examinees[examinees.size() / 2];
}

QString ajugDayKey(const Visit& v) { return judgeday::DayKey(v.key.PATNUM, v.key.EXMDAT, v.key.EXMSBK, v.key.EXMTYP, v.key.EXMKND, v.key.EXMSEQ, v.ORDDAT); }

template <class M>
const typename M::mapped_type& ajugEntry(const M& m, const QString& key)
{
    // A key that is missing gives one shared empty value instead of a temporary, so callers may
    // keep the address of the result, as ajugFactsOf does.
    static const typename M::mapped_type none{};
    const auto it = m.find(key);
    return it == m.end() ? none : it->second;
}

// A visit's general questionnaire as the day's reads hold it.
void ajugTakeAnswers(Visit& v, const judgeday::Answers& a)
{
    v.answers.present = true;
    v.answers.QUE012 = a.QUE012;
    v.answers.QUE041 = a.QUE041;
    v.answers.QUE051 = a.QUE051;
    v.answers.QUE052 = a.QUE052;
    v.answers.QUE061 = a.QUE061;
    v.answers.QUE071 = a.QUE071;
    v.answers.QUE081 = a.QUE081;
    v.answers.QUE092 = a.QUE092;
    v.answers.QUE093 = a.QUE093;
}

// Whether the day's reads decide the visit whose workplace values are set, and if
// so its excluded item and answers. Any step that would read something else (a
// group, text, excluded or probe item, a later round, a children's checkup, a
// life-transition questionnaire) leaves it to the step-by-step judgement.
bool ajugFromDay(Visit& v, const ajugDay& d)
{
    if (!ajugPackageRound(v) || v.key.EXMKND == u"08")
        return false;
    const QString key = ajugDayKey(v);
    // One row of any of these items sends the visit to the steps. Group items need flags written
    // and read back before their finding is known, and L11B1050 needs the look-up that silences
    // the probed items.
    static const QStringList stepItems = {"HB001",    "HB002",    "HB004",    "HB005",    "L13B1010", "C2490",
                                          "L0UC2430", "L0LC2443", "L0KC2411", "L0VC2420", "LCC3711B", "L0MC3711",
                                          "L0GB2580", "B2710",    "L0FB2570", "L0JC3721", "L0IC3720", "L0CC2210",
                                          "L11B1050"};
    int sugarRows = 0;
    QString sugar;
    for (const judgeday::ItemRow& r : ajugEntry(d.items, key)) {
        if (r.RSLTYP == u"T" || stepItems.contains(r.EXMCOD))
            return false;
        if (r.EXMCOD == u"OB002" && r.USETYP == u"Y") {
            ++sugarRows;
            sugar = r.RESLT1;
        }
    }
    // With two OB002 rows in use the day does not tell which one counts, so the choice is left to
    // the record class in ajugDeriveVisit.
    if (sugarRows > 1)
        return false;
    const QString excluded = sugarRows ? ExcludedItemFor(sugar) : QString();
    if (!excluded.isEmpty())
        return false;
    const auto a = d.answers.find(key);
    // ajugLifeTransition returns at once without a questionnaire. A transition visit at 40 or 66
    // that has none can therefore still be judged from the day.
    const bool transition = v.PKGCOD.mid(1, 2) == u"07" || v.PKGCOD.mid(3, 2) == u"07";
    if (a != d.answers.end() && transition && (v.age == u"40" || v.age == u"66"))
        return false;
    v.excluded.clear();
    if (a != d.answers.end())
        ajugTakeAnswers(v, a->second);
    return true;
}

RuleRow ajugRuleOf(const judgeday::Candidate& c)
{
    return {.EXMKND = c.EXMKND,
            .EXMCOD = c.EXMCOD,
            .RESLT1 = c.RESLT1,
            .JUGCOD = c.JUGCOD,
            .JUGTYP = c.JUGTYP,
            .JUGNME = c.JUGNME,
            .JUGTXT = c.JUGTXT,
            .PKGCOD = c.PKGCOD,
            .WOKCOD = c.WOKCOD,
            .MANCOD = c.MANCOD,
            .DISCOD = c.DISCOD,
            .RELCOD = c.RELCOD,
            .TAGCOD = c.TAGCOD};
}

// ajugDeriveVisit from the day's reads where they tell: the excluded item from a
// single sugar row, the answers from the day's questionnaires.
void ajugDeriveFromDay(Visit& v, const ajugDay& d)
{
    const QString key = ajugDayKey(v);
    int sugarRows = 0;
    QString sugar;
    for (const judgeday::ItemRow& r : ajugEntry(d.items, key))
        if (r.EXMCOD == u"OB002" && r.USETYP == u"Y") {
            ++sugarRows;
            sugar = r.RESLT1;
        }
    if (sugarRows > 1) {
        // Several sugar rows: the whole derivation falls back to the queries, including the
        // answers, and nothing of the day is mixed in.
        ajugDeriveVisit(v);
        return;
    }
    if (v.key.EXMSEQ == u"2") {
        RIMRESVOT first;
        if (first.SelectByKey(v.key.withRound(QStringLiteral("1")), {}) > 0)
            v.firstRoundDate = first.ORDDAT.text();
    }
    v.excluded = sugarRows ? ExcludedItemFor(sugar) : QString();
    if (const auto a = d.answers.find(key); a != d.answers.end())
        ajugTakeAnswers(v, a->second);
}

// What the day tells the steps of the visit; the candidates only for a package round.
ajugFacts ajugFactsOf(const Visit& v, const ajugDay& d, ResultKinds k)
{
    const QString key = ajugDayKey(v);
    ajugFacts f;
    // A visit without rows points at the empty value, not at null, so mayCarry answers no and its
    // steps are spared their queries.
    f.items = &ajugEntry(d.items, key);
    f.agents = &ajugEntry(d.agents, key);
    if (ajugPackageRound(v)) {
        if (k == ResultKinds::All || k == ResultKinds::Numeric)
            f.numeric = &ajugEntry(d.numeric, key);
        if (k == ResultKinds::All || k == ResultKinds::Word)
            f.words = &ajugEntry(d.words, key);
    }
    return f;
}

findings::Held ajugHeldOf(const Visit& v, const ajugDay& d)
{
    // A visit the day's read did not list may hold anything.
    if (const auto held = d.judged.find(ajugDayKey(v)); held != d.judged.end())
        return {held->second.lines, held->second.agents};
    return {};
}

// A visit of the batch: judged from its day and waiting for its writes, or
// waiting for its steps.
struct ajugPlan {
    // The member v has to stay declared before set: set is built from it, and members are
    // initialised in the order they are declared.
    ajugPlan(const Visit& visit, RunCache& cache, int i) : v(visit), set(v, cache), index(i) {}
    Visit v;
    FindingSet set;
    int index;
    // True once a stored flag differs from the judged one. A repeated run with the same outcome
    // then skips the flag update of the visit.
    bool writeFlags = false;
    // Passed on with the flags so that items without a new flag are emptied. It is set when the
    // numeric results are judged, not in a run for words alone.
    bool reset = false;
    std::vector<RIMEXAMOT::ItemFlags> flags;
    findings::Held held;
    // Judged step by step as it is written, with what the day tells of it.
    bool steps = false;
    ajugFacts facts;
};

// The steps of JudgeVisit for a visit ajugFromDay accepted, their flag writes
// gathered in order (the last write of an item's flag stands).
void ajugJudgeFromDay(ajugPlan& p, const ajugDay& d, const Options& options)
{
    const Visit& v = p.v;
    const bool vemar = options.siteCode == u"vemar";
    const ResultKinds k = options.kinds;
    const QString key = ajugDayKey(v);
    // From here AddFindingLine takes the agents of a tag from the day's reads and sends no query
    // for them.
    p.set.useDayAgents(&ajugEntry(d.agents, key));
    // Word rules come after the numeric ones, so an item matched by both keeps the word flag, just
    // as the later update wins in the step-by-step path.
    auto flag = [&](const QString& item, const QString& kind, const QString& value) {
        auto it = std::find_if(p.flags.begin(), p.flags.end(), [&](const auto& f) { return f.EXMCOD == item; });
        if (it == p.flags.end())
            it = p.flags.insert(p.flags.end(), RIMEXAMOT::ItemFlags{item, {}, {}});
        (ajugGeneralKind(kind) ? it->JUGTP2 : it->JUGTYP) = value;
    };
    if (k == ResultKinds::All || k == ResultKinds::Numeric) {
        p.reset = true;
        for (const judgeday::Candidate& c : judgeday::Choose(ajugEntry(d.numeric, key), v.sex, v.workplaceFlag)) {
            const RuleRow row = ajugRuleOf(c);
            flag(row.EXMCOD, row.EXMKND, row.JUGTYP);
            if (row.JUGTYP == u"A" || ajugGroupMember(row.EXMCOD))
                continue;
            if (!vemar && row.EXMCOD.startsWith(u"OHA"))
                continue;
            p.set.AddFindingLine(row, row.EXMKND, LineParts::All);
        }
    }
    if (k == ResultKinds::All || k == ResultKinds::Word)
        for (const judgeday::Candidate& c : judgeday::Choose(ajugEntry(d.words, key), v.sex, v.workplaceFlag)) {
            const RuleRow row = ajugRuleOf(c);
            flag(row.EXMCOD, row.EXMKND, row.JUGTYP);
            if (row.JUGTYP != u"A")
                p.set.AddFindingLine(row, row.EXMKND, LineParts::All);
        }
    if (p.set.hasLine(QStringLiteral("NHL501")) && p.set.hasLine(QStringLiteral("AAC201")))
        p.set.removeLine(QStringLiteral("AAC201"));

    // The flags are written only when a row's flag changes.
    for (const judgeday::ItemRow& r : ajugEntry(d.items, key)) {
        const auto it = std::find_if(p.flags.begin(), p.flags.end(), [&](const auto& f) { return f.EXMCOD == r.EXMCOD; });
        // Gives the value a column will hold after the write: the judged flag if there is one,
        // else empty after a reset, else what it holds now. A stored "B" without a matching rule
        // turns empty in a numeric run, so a write is due; in a run for words it stays "B" and
        // none is needed.
        const auto after = [&](const std::optional<QString> RIMEXAMOT::ItemFlags::*m, const QString& now) {
            if (it != p.flags.end() && (*it).*m)
                return *((*it).*m);
            return p.reset ? QString() : now;
        };
        if (after(&RIMEXAMOT::ItemFlags::JUGTYP, r.JUGTYP) != r.JUGTYP ||
            after(&RIMEXAMOT::ItemFlags::JUGTP2, r.JUGTP2) != r.JUGTP2)
            p.writeFlags = true;
    }
    // A visit the day's read did not list may hold anything.
    if (const auto held = d.judged.find(key); held != d.judged.end())
        p.held = {held->second.lines, held->second.agents};
}

void ajugJudgeSteps(const Visit& v, RunCache& cache, const Options& options, const ajugFacts& facts,
                    findings::Held held);

// The writes of the plans, inside the caller's transaction: the flags of each visit
// judged from its day and their lines and rows together, or a visit's steps.
void ajugWritePlans(const std::vector<const ajugPlan*>& plans, RunCache& cache, const Options& options)
{
    // The visits judged from their day in a row: their flags a statement each (the
    // rows' writes are the cost, not the statements), their lines and rows in a few
    // statements together, before the next visit judged step by step.
    std::vector<findings::DayFindings> lines;
    const auto write = [&] {
        if (!lines.empty())
            findings::ReplaceDays(lines);
        lines.clear();
    };
    for (const ajugPlan* p : plans) {
        const Visit& v = p->v;
        if (p->steps) {
            write();
            ajugJudgeSteps(v, cache, options, p->facts, p->held);
            continue;
        }
        if (p->writeFlags)
            RIMEXAMOT().UpdateJudgementFlagSet(VisitDay(v.key, v.ORDDAT), p->flags, p->reset);
        lines.push_back(
            {.day = VisitDay(v.key, v.ORDDAT), .lines = p->set.lines(), .agents = p->set.agents(), .held = p->held});
    }
    write();
}

}  // namespace

// ---- Plain rules ----

QString NormaliseWord(const QString& result)
{
    // The comparison ignores case. "pos", "+1" and "1+" all become "+", while "+2" becomes "2+":
    // the text after the sign, then the sign. A word not listed comes back as it was given, in its
    // own case.
    const QString u = result.toUpper();
    if (u == u"양성" || u == u"POS" || u == u"POSITIVE" || u == u"+1" || u == u"1+")
        return QStringLiteral("+");
    if (u == u"±" || u == u"-/+" || u == u"-+" || u == u"TRACE")
        return QStringLiteral("+/-");
    if (u == u"음성" || u == u"NEG" || u == u"NEGATIVE")
        return QStringLiteral("-");
    if (u == u"+2" || u == u"+3" || u == u"+4")
        return u.mid(1) + u'+';
    return result;
}

// Values 1 to 3 exclude L0MC3711 from the numeric step. A dash is read as 0 and a blank text too,
// so "-" excludes nothing, "2" excludes the item, and "4" or a word gives an empty string.
QString ExcludedItemFor(const QString& OB002)
{
    QString t = OB002;
    t.replace(u'-', u'0');
    if (t.trimmed().isEmpty())
        t = QStringLiteral("0");
    const std::optional<int> n = ajugWhole(t);
    return n && *n >= 1 && *n <= 3 ? QStringLiteral("L0MC3711") : QString();
}

QString ProgressText(const Progress& p)
{
    // Needs p.visit to be set; ajugReport fills it on each call.
    return QString::number(p.count) + QStringLiteral(" ==> ") + QString::number(p.index) + QStringLiteral(" : ") +
           p.visit->key.PATNUM + u' ' + p.visit->PATNME + QStringLiteral("님의 ") + YmdToDashed(p.visit->ORDDAT) +
           (p.done ? QStringLiteral(" 자료가 자동판정 완료 되었습니다.") : QStringLiteral(" 자료가 자동판정 대기 되었습니다."));
}

QString ConfirmationText(const QString& fromDate, const QString& toDate, const QString& scope)
{
    return YmdToDashed(fromDate) + QStringLiteral(" ~ ") + YmdToDashed(toDate) + QStringLiteral(" \n") + scope +
           QStringLiteral(" \n\n이전 판정이 모두 취소됩니다.\n자동판정을 진행하시겠습니까?");
}

QString NotJudgedText(const RunResult& r)
{
    if (r.notJudged.isEmpty())
        return {};
    return QStringLiteral("사업장 판정기준이 없어 자동판정 하지 않은 자료입니다.\n\n") + r.notJudged.join(u'\n');
}

QString NoRulesText(const RunResult& r)
{
    if (r.yearsWithoutRules.isEmpty())
        return {};
    // The separator carries "년" for all years but the last, which gets it from the text that
    // follows: 2023 and 2024 read "2023년, 2024년 ...".
    return r.yearsWithoutRules.join(QStringLiteral("년, ")) +
           QStringLiteral("년 자동판정기준이 없어 판정소견을 만들지 못했습니다.\n"
                          "코드 메뉴의 자동판정에서 자동판정기준을 등록하세요.");
}

// ---- Cache ----

QString RunCache::workplaceFlag(const QString& CUSTCD, bool* found)
{
    // A workplace that is not found is remembered as well, with an empty flag, so it costs one
    // query per run. A change to its record during the run is not noticed.
    auto it = workplaces_.find(CUSTCD);
    if (it == workplaces_.end()) {
        RIMCUSTMT c;
        const bool f = c.SelectByKey(CUSTCD, QStringLiteral("1")) > 0;
        it = workplaces_.emplace(CUSTCD, std::make_pair(f, f ? c.JUGTYP.text() : QString())).first;
    }
    *found = it->second.first;
    return it->second.second;
}

bool RunCache::hasRules(const QString& EXAMYY, const QString& CUSTCD)
{
    // The bar keeps year and workplace apart in the joined key, so two different pairs cannot run
    // together into one text.
    const QString key = EXAMYY + u'|' + CUSTCD;
    auto it = rules_.find(key);
    if (it == rules_.end()) {
        RIMJUDGAT r;
        r.CountRules(EXAMYY, CUSTCD);
        it = rules_.emplace(key, r.JUGNUM.text().toInt() > 0).first;
    }
    return it->second;
}

const std::vector<std::pair<QString, QString>>& RunCache::managementCodes(const QString& JUGCOD)
{
    // A finding without management codes is cached as an empty list and not asked again. Callers
    // get a reference to the cached entry, not a copy.
    auto it = management_.find(JUGCOD);
    if (it == management_.end()) {
        std::vector<std::pair<QString, QString>> codes;
        RIMJUDGQT q;
        const int n = q.ListWithNames(JUGCOD, {});
        for (int i = 0; i < n; ++i)
            codes.emplace_back(q.MANCOD[i], q.MANNME[i]);
        it = management_.emplace(JUGCOD, std::move(codes)).first;
    }
    return it->second;
}

bool RunCache::pattern(const QString& JUGCOD, RuleRow* out)
{
    // An unknown code is cached as not found, and *out is then left untouched, so callers must
    // look at the result first. EXMKND, EXMCOD and RESLT1 stay empty, because a pattern is not
    // tied to an item.
    auto it = patterns_.find(JUGCOD);
    if (it == patterns_.end()) {
        RIMJUDGPT p;
        RuleRow r;
        const bool f = p.SelectByKey(JUGCOD) > 0;
        if (f) {
            r.JUGCOD = JUGCOD;
            r.JUGTYP = p.JUGTYP;
            r.JUGNME = p.JUGNME;
            r.JUGTXT = p.JUGTXT;
            r.PKGCOD = p.PKGCOD;
            r.WOKCOD = p.WOKCOD;
            r.MANCOD = p.MANCOD;
            r.DISCOD = p.DISCOD;
            r.RELCOD = p.RELCOD;
            r.TAGCOD = p.TAGCOD;
        }
        it = patterns_.emplace(JUGCOD, std::make_pair(f, r)).first;
    }
    if (it->second.first)
        *out = it->second.second;
    return it->second.first;
}

QString RunCache::managementName(const QString& MANCOD)
{
    // A code without a row gives an empty name, which is cached like any other; the management row
    // is still stored, with the code and no name.
    auto it = manNames_.find(MANCOD);
    if (it == manNames_.end()) {
        RIMOCODMT c;
        it = manNames_.emplace(MANCOD, c.SelectByKey(QStringLiteral("MAN"), MANCOD) > 0 ? c.DTLNME.text() : QString())
                 .first;
    }
    return it->second;
}

// ---- Findings of a visit ----

bool FindingSet::hasLine(const QString& JUGCOD) const
{
    for (const IMJUDGMTRow& l : lines_)
        if (l.JUGCOD == JUGCOD)
            return true;
    return false;
}

bool FindingSet::hasAgent(const QString& JUGCOD, const QString& NOXTYP, const QString& NOXCOD) const
{
    for (const IMJUDGNTRow& a : agents_)
        if (a.JUGCOD == JUGCOD && a.NOXTYP == NOXTYP && a.NOXCOD == NOXCOD)
            return true;
    return false;
}

// Code, type and agent together are unique within a visit; the name that comes first stays. NOXTYP
// "1" marks the agents found through a tag, "2" the management rows.
void FindingSet::addAgent(const QString& JUGCOD, const QString& NOXTYP, const QString& NOXCOD, const QString& NOXNME)
{
    if (hasAgent(JUGCOD, NOXTYP, NOXCOD))
        return;
    agents_.push_back(keyed(v_.key, IMJUDGNTRow{.ORDDAT = v_.ORDDAT,
                                                .JUGCOD = JUGCOD,
                                                .NOXTYP = NOXTYP,
                                                .NOXCOD = NOXCOD,
                                                .NOXNME = NOXNME,
                                                .EXAMYY = v_.EXAMYY}));
}

// The line is stored first and `parts` then decides what goes with it: None adds nothing,
// ManagementOnly the rows of type "2", and All also the agents of type "1" when the rule has a tag
// and the kind is a general one. A finding already present is left alone together with its rows,
// even if this rule has another tag.
void FindingSet::AddFindingLine(const RuleRow& rule, const QString& kind, LineParts parts)
{
    // The first rule that names a finding decides its line; JUGCNT is "1" either way.
    if (rule.JUGCOD.isEmpty() || hasLine(rule.JUGCOD))
        return;
    lines_.push_back(keyed(v_.key, IMJUDGMTRow{.ORDDAT = v_.ORDDAT,
                                               .JUGCOD = rule.JUGCOD,
                                               .JUGNME = rule.JUGNME,
                                               .JUGTXT = rule.JUGTXT,
                                               .JUGTYP = rule.JUGTYP,
                                               .WOKCOD = rule.WOKCOD,
                                               .MANCOD = rule.MANCOD,
                                               .DISCOD = rule.DISCOD,
                                               .RELCOD = rule.RELCOD,
                                               .PKGCOD = rule.PKGCOD,
                                               .PKGTYP = kind,
                                               .REMARK = {},
                                               .EXAMYY = v_.EXAMYY,
                                               .TAGCOD = rule.TAGCOD,
                                               .JUGCNT = QStringLiteral("1"),
                                               .REMAK2 = {}}));
    if (parts == LineParts::All && !rule.TAGCOD.isEmpty() && ajugGeneralKind(kind)) {
        // With the day's agents at hand, a tag they do not list means the visit has no such agent;
        // no query follows.
        if (ajugPackageRound(v_) && dayAgents_) {
            if (const auto it = dayAgents_->find(rule.TAGCOD); it != dayAgents_->end())
                for (const judgeday::Agent& a : it->second)
                    addAgent(rule.JUGCOD, QStringLiteral("1"), a.NOXCOD, a.NOXNME);
        } else {
            RIMPAKGNT nox;
            // Stays -1 when neither look-up runs, that is for a later round without a known
            // first-round date. The loop below then adds nothing.
            int n = -1;
            if (ajugPackageRound(v_))
                n = nox.ListVisitNoxByTag(v_.key, v_.ORDDAT, rule.TAGCOD);
            else if (!v_.firstRoundDate.isEmpty())
                n = nox.ListJudgedNoxByTag(v_.key.withRound(QStringLiteral("1")),
                                           v_.firstRoundDate, rule.TAGCOD);
            for (int i = 0; i < n; ++i)
                addAgent(rule.JUGCOD, QStringLiteral("1"), nox.NOXCOD[i], nox.NOXNME[i]);
        }
    }
    if (parts != LineParts::None)
        for (const auto& [code, name] : cache_.managementCodes(rule.JUGCOD))
            addAgent(rule.JUGCOD, QStringLiteral("2"), code, name);
}

// Builds a finding from its pattern alone, for steps that rest on answers and not on a matched
// rule. A code without a pattern is passed over silently, and so is one that already has a line.
void FindingSet::AddPatternFinding(const QString& JUGCOD)
{
    RuleRow p;
    if (!cache_.pattern(JUGCOD, &p) || hasLine(JUGCOD))
        return;
    // The line takes "R" whatever type the pattern itself has, and PKGTYP is fixed at "07". Its
    // one management row comes from the pattern's MANCOD, not from the list AddFindingLine uses.
    p.JUGTYP = QStringLiteral("R");
    lines_.push_back(keyed(v_.key, IMJUDGMTRow{.ORDDAT = v_.ORDDAT,
                                               .JUGCOD = JUGCOD,
                                               .JUGNME = p.JUGNME,
                                               .JUGTXT = p.JUGTXT,
                                               .JUGTYP = p.JUGTYP,
                                               .WOKCOD = p.WOKCOD,
                                               .MANCOD = p.MANCOD,
                                               .DISCOD = p.DISCOD,
                                               .RELCOD = p.RELCOD,
                                               .PKGCOD = p.PKGCOD,
                                               .PKGTYP = QStringLiteral("07"),
                                               .REMARK = {},
                                               .EXAMYY = v_.EXAMYY,
                                               .TAGCOD = p.TAGCOD,
                                               .JUGCNT = QStringLiteral("1"),
                                               .REMAK2 = {}}));
    if (!p.MANCOD.isEmpty())
        addAgent(JUGCOD, QStringLiteral("2"), p.MANCOD, cache_.managementName(p.MANCOD));
}

void FindingSet::removeLine(const QString& JUGCOD)
{
    // The agent and management rows go with the line, so that none is stored for a finding the
    // visit no longer has.
    std::erase_if(lines_, [&](const IMJUDGMTRow& l) { return l.JUGCOD == JUGCOD; });
    std::erase_if(agents_, [&](const IMJUDGNTRow& a) { return a.JUGCOD == JUGCOD; });
}

namespace {

// JudgeVisit with what the day's reads tell of the visit; `held`: what it may hold.
void ajugJudgeSteps(const Visit& v, RunCache& cache, const Options& options, const ajugFacts& facts,
                    findings::Held held)
{
    const bool vemar = options.siteCode == u"vemar";
    const ResultKinds k = options.kinds;
    // JudgeVisit comes here without a transaction of its own, so the step opens one. Called from
    // ajugWritePlans, it runs inside the batch's transaction.
    db::TransactionScope tx;
    FindingSet set(v, cache);
    // The day's agents fit package rounds. Later rounds look at what was judged in the first
    // round, so they keep their query.
    if (facts.agents && ajugPackageRound(v))
        set.useDayAgents(facts.agents);
    if (k == ResultKinds::All || k == ResultKinds::Numeric) {
        if (ajugPackageRound(v)) {
            // Without a matched numeric row there are no fresh flags for the group step to read,
            // so it is skipped. The excluded item is judged in either case, and last, after both
            // steps have written their flags.
            if (ajugNumericPackageRound(v, set, vemar, facts) > 0)
                ajugGroupsPackageRound(v, set, facts);
            ajugExcludedItem(v, set);
        } else {
            // The later-round step does not reset, so the old flags are emptied here, even when no
            // row matches afterwards.
            RIMEXAMOT().UpdateJudgementFlags(VisitDay(v.key, v.ORDDAT));
            if (ajugNumericLaterRound(v, set, vemar) > 0) {
                if (!vemar)
                    ajugHearing(v, set);
                ajugGroupsLaterRound(v, set);
            }
        }
    }
    if (k == ResultKinds::All || k == ResultKinds::Word)
        ajugWords(v, set, facts);
    if (k == ResultKinds::All || k == ResultKinds::Text)
        ajugTexts(v, set, facts);
    // Runs whichever result kinds are chosen, because it rests mainly on the questionnaire. It
    // checks for itself whether package, age and answers qualify.
    ajugLifeTransition(v, set);
    // A lymphoma finding makes the general anaemia finding redundant.
    if (set.hasLine(QStringLiteral("NHL501")) && set.hasLine(QStringLiteral("AAC201")))
        set.removeLine(QStringLiteral("AAC201"));
    findings::ReplaceDay({v.key, v.ORDDAT}, set.lines(),
                         set.agents(), held);
    tx.commit();
}

}  // namespace

// The empty facts make each step ask the database. The visit has to arrive complete, with sex,
// age, workplace values, excluded item and answers set, since nothing on this path derives them.
void JudgeVisit(const Visit& v, RunCache& cache, const Options& options) { ajugJudgeSteps(v, cache, options, {}, {}); }

RunResult RunAutoJudgement(const Filter& f, const Options& options)
{
    RunResult res;
    RIMRESVMT list;
    res.count = list.ListAutoJudgeCandidates(f.PATNUM, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, f.fromDate, f.toDate,
                                             f.CUSTCD);
    RunCache cache;
    // Visits wait here for one transaction: those judged from their day with their
    // writes, the others to be judged step by step.
    constexpr size_t kBatch = 50;
    std::vector<std::unique_ptr<ajugPlan>> batch;
    // Called after the commit, so a visit whose transaction was rolled back is neither counted nor
    // reported as done.
    auto written = [&](const ajugPlan& p) {
        ++res.judged;
        ajugReport(options, p.index + 1, res.count, p.v, true);
    };
    auto flush = [&]() -> bool {
        if (batch.empty())
            return true;
        // First try: the whole batch in one transaction. If that fails its error is dropped,
        // because the loop below writes the visits again one at a time and finds the one that is
        // to blame.
        try {
            db::TransactionScope tx;
            std::vector<const ajugPlan*> plans;
            for (const auto& p : batch)
                plans.push_back(p.get());
            ajugWritePlans(plans, cache, options);
            tx.commit();
            for (const auto& p : batch)
                written(*p);
            batch.clear();
            return true;
        } catch (const std::exception&) {
        }
        // Each visit now has its own transaction. If the 20th of 50 fails, the 19 before it stay
        // stored, the 20th is reported, and the rest are dropped from the batch because the run
        // ends there.
        for (const auto& p : batch) {
            try {
                db::TransactionScope tx;
                ajugWritePlans({p.get()}, cache, options);
                tx.commit();
            } catch (const std::exception& e) {
                ajugFailure(res, p->v, e);
                batch.clear();
                return false;
            }
            written(*p);
        }
        batch.clear();
        return true;
    };
    std::optional<ajugDay> day;
    QString dayDate;
    for (int i = 0; i < res.count; ++i) {
        Visit v = ajugVisitOf(list, i);
        ajugReport(options, i + 1, res.count, v, false);
        try {
            // The waiting plans point into the maps of the current day. They have to be written
            // before `day` is replaced, or their facts and agents would refer to maps that no
            // longer exist.
            if (!day || dayDate != v.ORDDAT) {
                if (!flush())
                    break;
                day = ajugReadDay(v.ORDDAT, options.kinds, ajugMiddleExaminee(list, i, res.count));
                dayDate = v.ORDDAT;
            }
            ajugWorkplace(v, cache);
            // On a yes the excluded item and the answers are already set. On a no they are filled
            // here, from the day where it tells and by query where it does not.
            const bool fromDay = ajugFromDay(v, *day);
            if (!fromDay)
                ajugDeriveFromDay(v, *day);
            // A workplace that judges by rules of its own but has none for the year
            // would lose every finding: its visits keep what they have.
            if (v.workplaceFlag == u"Y" && !cache.hasRules(v.EXAMYY, v.CUSTCD)) {
                res.notJudged << ajugVisitLine(v) + QStringLiteral(" (") + v.CUSTCD + u')';
                continue;
            }
            // Without a rule the lookups find nothing: the run says where rules are written.
            if (!cache.hasRules(v.EXAMYY, v.ruleWorkplace) && !res.yearsWithoutRules.contains(v.EXAMYY))
                res.yearsWithoutRules << v.EXAMYY;
            // The plan copies the visit and lives behind a pointer, so its address holds while the
            // batch grows; the list of plans handed to ajugWritePlans depends on that.
            auto p = std::make_unique<ajugPlan>(v, cache, i);
            if (fromDay) {
                ajugJudgeFromDay(*p, *day, options);
            } else {
                // Nothing is judged yet. The steps write flags and read them back, so they wait
                // for the transaction of the flush.
                p->steps = true;
                p->facts = ajugFactsOf(p->v, *day, options.kinds);
                p->held = ajugHeldOf(p->v, *day);
            }
            batch.push_back(std::move(p));
            if (batch.size() >= kBatch && !flush())
                break;
        } catch (const std::exception& e) {
            // The visits already waiting are written first, since this failure is not theirs. If
            // that flush fails, it has already set the error of an earlier visit, which must not
            // be overwritten.
            if (flush())
                ajugFailure(res, v, e);
            break;
        }
    }
    // Writes the last, partly filled batch: of 120 visits on one date, the final 20. After an
    // error nothing more is written.
    if (res.error.isEmpty())
        flush();
    return res;
}

RunResult RunManagementBackfill(const Filter& f, const QString& JUGTYP, const Options& options)
{
    // Leaves lines and flags alone and adds just the missing rows of NOXTYP "2". Each visit has
    // its own transaction, so a failure ends the run but keeps the visits done before it.
    RunResult res;
    RIMRESVMT list;
    res.count = list.ListAutoJudgeOpen(f.PATNUM, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, f.fromDate, f.toDate,
                                       f.CUSTCD, JUGTYP);
    RunCache cache;
    for (int i = 0; i < res.count; ++i) {
        Visit v = ajugVisitOf(list, i);
        ajugReport(options, i + 1, res.count, v, false);
        try {
            db::TransactionScope tx;
            RIMJUDGMT lines;
            const int n = lines.ListJudgements(VisitDay(v.key, v.ORDDAT), {}, {});
            RIMJUDGNT have;
            const int m = have.ListFullRows(VisitDay(v.key, v.ORDDAT), {}, QStringLiteral("2"), {});
            // Holds the pairs of finding and management code already stored. The insert loop adds
            // to it as it goes: emplace reports true for a new pair, so a code met twice is
            // inserted once, and a second run finds nothing to add.
            std::set<std::pair<QString, QString>> recorded;
            for (int j = 0; j < m; ++j)
                recorded.emplace(have.JUGCOD[j], have.NOXCOD[j]);
            for (int j = 0; j < n; ++j) {
                if (lines.JUGTYP[j] == u"A")
                    continue;
                const QString jugcod = lines.JUGCOD[j];
                for (const auto& [code, name] : cache.managementCodes(jugcod))
                    if (recorded.emplace(jugcod, code).second)
                        RIMJUDGNT().Insert(keyed(v.key, IMJUDGNTRow{.ORDDAT = v.ORDDAT,
                                                                    .JUGCOD = jugcod,
                                                                    .NOXTYP = QStringLiteral("2"),
                                                                    .NOXCOD = code,
                                                                    .NOXNME = name,
                                                                    .EXAMYY = v.EXAMYY}));
            }
            tx.commit();
        } catch (const std::exception& e) {
            ajugFailure(res, v, e);
            break;
        }
        // Reached after a successful commit; a visit that needed no new row counts as judged too.
        ++res.judged;
        ajugReport(options, i + 1, res.count, v, true);
    }
    return res;
}

}  // namespace judge
