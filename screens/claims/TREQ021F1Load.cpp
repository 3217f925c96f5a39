// The result-correction screen's grids read and made ready to show.
#include "platform/core/Format.h"
#include "screens/claims/TREQ021F1Rules.h"
#include "app/common/Decimal.h"
#include "app/common/Utilities.h"
#include "app/kit/ResultRows.h"
#include "records/clinical/RIMEXRAYT.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMJUDGNT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/exam/RIMEXAMOT.h"
#include "records/master/RIMOCODMT.h"
#include "records/clinical/RIMOCODST.h"
#include "records/visit/RIMRESVPT.h"
#include "screens/results/TRLT011F1Rules.h"

namespace req021 {

namespace {

// The code is trimmed before comparing, so a padded "01 " still counts. req021Amounts uses this
// test to pick the column, and a blank kind falls to the insurer side.
bool req021WorkplaceKind(const QString& kndtyp)
{
    const QString k = kndtyp.trimmed();
    return k == u"01" || k == u"09" || k == u"10";
}

// The list amount in the workplace column for kinds "01", "09", "10", else the
// insurer amount in the insurer column.
void req021Amounts(const QString& kndtyp, const QString& exmamt, const QString& insamt, QString& workplace,
                   QString& insurer)
{
    // One of the two outputs is written and the other keeps what the caller passed in. The rows
    // come in freshly made, so the unused column stays empty.
    if (req021WorkplaceKind(kndtyp))
        workplace = fmt::Money(exmamt.trimmed());
    else
        insurer = fmt::Money(insamt.trimmed());
}

// Takes the comparison signs off a result so that it can be measured against its limits: "<0.5" is
// read as 0.5. It works on its own copy, so the text shown in the grid keeps its signs. Empty when
// no number can be read from what is left.
std::optional<double> req021Stripped(QString text)
{
    for (const QChar c : {u'<', u'>', u'-', u'+', u'*'})
        text.remove(c);
    return rlt011::Number(text);
}

// Joins the names listed for one judgement code with "+", so two names A and B give "A+B". A count
// of zero or less skips the loop and yields an empty string. With noBlanks the spaces inside a
// name go too, not just those at its ends.
QString req021Names(RIMJUDGNT& nox, const VisitDay& day, const QString& jugcod, const char* type, bool noBlanks)
{
    QStringList names;
    const int n = nox.ListNoxCodes(day, jugcod, QLatin1String(type), {});
    for (int i = 0; i < n; ++i) {
        QString name = nox.NOXNME[i].trimmed();
        if (noBlanks)
            name.remove(u' ');
        names << name;
    }
    return names.join(u'+');
}

// Reads a whole code group once into a hash, so that the judgement rows can be named without a
// query per row. Keys are trimmed and must be looked up trimmed. If a code occurs twice, the later
// name replaces the earlier.
QHash<QString, QString> req021CodeNames(const char* group)
{
    QHash<QString, QString> names;
    RIMOCODMT codes;
    const int n = codes.ListCodes(QLatin1String(group), {}, {});
    for (int i = 0; i < n; ++i)
        names.insert(codes.DTLCOD[i].trimmed(), codes.DTLNME[i].trimmed());
    return names;
}

}  // namespace

// Builds one grid row per stored result, in the order the query returns them. That order matters,
// because the name of one item depends on a result met earlier in the same loop.
std::vector<EntryRow> LoadEntryRows(const VisitDay& day, const QString& sex, const QString& age)
{
    RIMEXAMMT r;
    const int n = r.ListEntryResultsBySlip(day, {}, {}, {});
    // Any sex other than "M", a blank one included, takes the female limits.
    const bool male = sex.trimmed() == u"M";
    std::vector<EntryRow> rows;
    // The count is clamped because a negative one, cast to size_t, would ask for an enormous
    // reservation.
    rows.reserve(size_t(std::max(n, 0)));
    // Stays unset until the OB002 row has been read. An L0MC3711 row that comes before it, or a
    // visit without OB002, therefore keeps its plain name.
    std::optional<QString> fasting;
    for (int i = 0; i < n; ++i) {
        EntryRow e;
        e.ORDNUM = r.ORDNUM[i].trimmed();
        e.PROTYP = r.PROTYP[i].trimmed();
        e.EXMCOD = r.EXMCOD[i].trimmed();
        e.RSLTYP = r.RSLTYP[i].trimmed();
        e.ADDTYP = r.ADDTYP[i].trimmed();
        e.REQCOD = r.REQCOD[i].trimmed();
        e.KNDTYP = r.KNDTYP[i].trimmed();
        e.name = r.EXMNME[i].trimmed();
        e.unit = r.RSTUNT[i].trimmed();
        e.result = r.RESLT1[i].trimmed();
        const QString low = (male ? r.MALELP[i] : r.FELELP[i]).trimmed();
        const QString high = (male ? r.MALEHP[i] : r.FELEHP[i]).trimmed();
        const bool numeric = e.RSLTYP == u"D", word = e.RSLTYP == u"W";
        e.typeName = numeric ? QStringLiteral("숫자") : word ? QStringLiteral("문자") : r.RSLTYP[i];
        // The age comes from the caller and replaces whatever was stored for this item. It is set
        // before the limit check, so the shown age is also the one that gets marked.
        if (e.EXMCOD == u"AGE")
            e.result = age.trimmed();
        // A dash is turned into 0 so that it can be read as a number: "-" becomes "0", which is
        // below 1 and leads to the "(식전)" suffix.
        if (e.EXMCOD == u"OB002")
            fasting = QString(e.result).replace(u'-', u'0');
        // Hours from 1 to 3 count as after a meal: "2" appends "(식후2시간)", while "0" or "5" appends
        // "(식전)". Text that is not a number leaves the name alone.
        if (e.EXMCOD == u"L0MC3711" && fasting) {
            const auto hours = rlt011::Number(*fasting);
            if (hours && (*hours < 1 || *hours > 3))
                e.name += QStringLiteral("(식전)");
            else if (hours)
                e.name += QStringLiteral("(식후") + *fasting + QStringLiteral("시간)");
        }
        // A numeric result is marked only when both limits are filled in. "NEG" in any letter case
        // is left out since it is a word, not a measurement.
        if (numeric && !e.result.isEmpty() && !low.isEmpty() && !high.isEmpty() &&
            e.result.toUpper() != u"NEG") {
            const auto v = req021Stripped(e.result);
            const auto lo = rlt011::Number(low), hi = rlt011::Number(high);
            // The limits themselves are within range. With 70 and 99, a result of 70 or 99 gets no
            // mark, 69 is Low and ">120" is High, being compared as 120. A limit that cannot be
            // read as a number is skipped on its side.
            if (v && lo && *v < *lo) {
                e.mark = kit::kLowMark;
                e.side = QStringLiteral("Low");
            } else if (v && hi && *v > *hi) {
                e.mark = kit::kHighMark;
                e.side = QStringLiteral("High");
            }
        }
        // For word results the low limit column holds the normal word. Both sides go through the
        // same normalisation before WordMark compares them, and the normalised result is what the
        // grid shows. An empty result gets no mark, but its range is still filled.
        if (word) {
            const QString normal = kit::NormaliseWord(low);
            if (!e.result.isEmpty()) {
                e.result = kit::NormaliseWord(e.result);
                e.mark = kit::WordMark(e.result, normal);
            }
            e.range = normal;
        } else if (numeric && !high.isEmpty()) {
            // Limits of 70 and 99 are shown as "70~99". Without a high limit, or for a type that
            // is neither "D" nor "W", the low column is shown alone.
            e.range = low + QStringLiteral("~") + high;
        } else {
            e.range = low;
        }
        req021Amounts(e.KNDTYP, r.EXMAMT[i], r.INSAMT[i], e.workplaceAmount, e.insurerAmount);
        rows.push_back(std::move(e));
    }
    return rows;
}

// Renders each score as its name with a percentage, separated by commas. A sum of 15 against a
// full score of 60 works out at 25 percent. An unreadable number or a full score of zero gives 0,
// which also keeps the division from being made by zero.
QString ScoreText(const std::vector<Score>& scores)
{
    QStringList parts;
    for (const Score& s : scores) {
        const auto full = dec::Exact::parse(s.full), sum = dec::Exact::parse(s.sum);
        const QString percent =
            full && sum && !full->isZero() ? (*sum / *full * 100).text(1) : QStringLiteral("0");
        parts << s.name.trimmed() + u'(' + percent + QStringLiteral("%)");
    }
    return parts.join(QStringLiteral(", "));
}

std::vector<TextRow> LoadTextRows(const VisitDay& day)
{
    RIMEXAMMT r;
    const int n = r.ListResults(day, QStringLiteral("T"), {}, {});
    std::vector<TextRow> rows;
    rows.reserve(size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        TextRow t;
        t.ORDNUM = r.ORDNUM[i].trimmed();
        t.PROTYP = r.PROTYP[i].trimmed();
        t.EXMCOD = r.EXMCOD[i].trimmed();
        t.RSLTYP = r.RSLTYP[i].trimmed();
        t.ADDTYP = r.ADDTYP[i].trimmed();
        t.REQCOD = r.REQCOD[i].trimmed();
        t.KNDTYP = r.KNDTYP[i].trimmed();
        t.name = r.EXMNME[i].trimmed();
        // These two items have no typed text of their own. Their text is worked out from the
        // question scores of the named group on each load, replacing what is stored.
        const char* group = t.EXMCOD == u"OY116" ? "NOX" : t.EXMCOD == u"OY210" ? "ORG" : nullptr;
        if (group) {
            RIMRESVPT sums;
            const int m = sums.SumQuestionScores(day.visit(), {}, QLatin1String(group));
            std::vector<Score> scores;
            for (int j = 0; j < m; ++j)
                scores.push_back({sums.PKGNME[j], sums.QUECOD[j], sums.QVALUE[j]});
            t.RESLT2 = ScoreText(scores);
            // Loading can write as well as read: the computed text is stored at once when the item
            // has a row for this day, so that the stored text agrees with the one shown.
            if (RIMEXAMOT().SelectByItem(day, t.EXMCOD) > 0)
                RIMEXAMMT().UpdateTextByItem(day, t.EXMCOD, t.RESLT2);
        } else {
            t.RESLT2 = ReadTextIMEXAMMT(day, t.ORDNUM, {}, QStringLiteral("TXT2"));
        }
        t.RESLT3 = ReadTextIMEXAMMT(day, t.ORDNUM, {}, QStringLiteral("TXT3"));
        // Has to follow both branches above, because it is derived from the final RESLT2.
        t.oneLine = LineBreaksToSlash(t.RESLT2);
        req021Amounts(t.KNDTYP, r.EXMAMT[i], r.INSAMT[i], t.workplaceAmount, t.insurerAmount);
        rows.push_back(std::move(t));
    }
    return rows;
}

std::vector<JudgementRow> LoadJudgementRows(const VisitDay& day)
{
    RIMJUDGMT lines;
    const int n = lines.ListJudgements(day, {}, {});
    std::vector<JudgementRow> rows;
    // With no judgement lines the three code groups below are not read at all.
    if (n <= 0)
        return rows;
    const QHash<QString, QString> work = req021CodeNames("WOK"), disease = req021CodeNames("DIS"),
                                  related = req021CodeNames("REL");
    RIMJUDGNT nox;
    for (int i = 0; i < n; ++i) {
        JudgementRow j;
        j.PKGTYP = lines.PKGTYP[i].trimmed();
        j.JUGTYP = lines.JUGTYP[i].trimmed();
        j.JUGNME = lines.JUGNME[i].trimmed();
        j.JUGTXT = lines.JUGTXT[i].trimmed();
        j.JUGCOD = lines.JUGCOD[i].trimmed();
        j.WOKCOD = lines.WOKCOD[i].trimmed();
        j.DISCOD = lines.DISCOD[i].trimmed();
        j.RELCOD = lines.RELCOD[i].trimmed();
        j.PKGCOD = lines.PKGCOD[i].trimmed();
        j.noxNames = req021Names(nox, day, j.JUGCOD, "1", false);
        j.followUps = req021Names(nox, day, j.JUGCOD, "2", true);
        // A code missing from its group gives an empty text here, while the row still keeps the
        // code itself.
        j.workFitness = work.value(j.WOKCOD);
        j.disease = disease.value(j.DISCOD);
        j.related = related.value(j.RELCOD);
        rows.push_back(std::move(j));
    }
    return rows;
}

std::vector<FindingPick> LoadFindingPicks(const QString& grpcod, const QString& exmcod, const VisitDay& day)
{
    RIMOCODMT codes;
    const int n = codes.ListCodes(grpcod, {}, {});
    std::vector<FindingPick> picks;
    // Only item G2101 with a patient number is checked for stored findings. The check costs one
    // query per pick, so other items skip it and their picks keep the default for stored.
    const bool xray = !day.PATNUM.trimmed().isEmpty() && exmcod == u"G2101";
    for (int i = 0; i < n; ++i) {
        FindingPick p{.DTLTYP = codes.DTLTYP[i].trimmed(),
                      .DTLNME = codes.DTLNME[i].trimmed(),
                      .DTLCOD = codes.DTLCOD[i].trimmed()};
        if (xray)
            p.stored = RIMEXRAYT().SelectByKey(day, exmcod, p.DTLCOD) > 0;
        picks.push_back(std::move(p));
    }
    return picks;
}

// The lookups capture nothing and open their own record on each call, so the returned object may
// outlive this function. Each takes the first matching row, or an empty text when nothing matches.
EntryLookups StudentLookups()
{
    EntryLookups l;
    l.bmiClassByAge = [](const QString& sex, const QString& age, const QString& bmi) {
        RIMOCODST c;
        return c.LookupBmiClassByAge(QStringLiteral("PER"), sex, age, bmi) > 0 ? c.DTLNME[0].trimmed() : QString();
    };
    l.heightWeightClass = [](const QString& sex, const QString& height, const QString& weight) {
        RIMOCODST c;
        return c.LookupHeightWeightClass(QStringLiteral("BMI"), sex, height, weight) > 0 ? c.DTLNME[0].trimmed()
                                                                                          : QString();
    };
    return l;
}

// Hepatitis is passed on as it is. The lung fields are filled together, and only if the code
// exists in group "PFT"; an unknown code leaves all three empty rather than a code without its
// text.
Interpretations InterpretationsOf(const EntryDerived& derived)
{
    Interpretations i;
    i.hepatitis = derived.hepatitis;
    if (derived.lungCode.isEmpty())
        return i;
    RIMOCODMT code;
    if (code.SelectByKey(QStringLiteral("PFT"), derived.lungCode) > 0) {
        i.lungCode = derived.lungCode;
        i.lungText = code.DTLNME.text().trimmed();
        i.lungType = code.DTLTYP.text().trimmed();
    }
    return i;
}

}  // namespace req021
