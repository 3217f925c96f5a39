/*
 * Works out marks, suffixes and summaries from values the screen hands in, and carries its
 * answers, findings, texts and flags into the visit's records. The text helpers keep no state; the
 * writers open a transaction scope, look up or change rows through the record classes and the
 * jug011 functions, and commit as their last step. ChooseFinding ends in SaveResultPage, while
 * FillDefaults and ClearDefaults send each accepted row through jug011::SaveResultText and report
 * the order numbers it wrote.
 */
#include "screens/results/TCON010F1Rules.h"

#include "platform/db/Transaction.h"
#include "records/clinical/RIMEXRAYT.h"
#include "records/clinical/RIMPOL00T.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/results/TJUG011F1Rules.h"

#include <QHash>

namespace con010 {

QString ResultMark(const QString& RSLTYP, const QString& result, const QString& low, const QString& high,
                   const QString& JUGTYP, bool withClass)
{
    QString mark = kit::BoundMark({.RSLTYP = RSLTYP, .RESLT1 = result, .low = low, .high = high});
    // The class outranks the bounds: a result above its high bound with class "B" still ends with
    // jug011::kMark. An empty class or "A" keeps the mark found by the bounds.
    if (withClass && !JUGTYP.isEmpty() && JUGTYP != u"A")
        mark = JUGTYP == u"B" ? jug011::kMark : jug011::kHigh;
    return mark;
}

QString MealSuffix(const QString& ob002Result)
{
    const auto hours = jug011::MealHours(ob002Result);
    // No value means the result was no whole number; zero hours is a value and goes on to the
    // suffix choice.
    if (!hours)
        return {};
    return jug011::GlucoseAfterMeal(*hours) ? QStringLiteral("(식후%1시간)").arg(*hours) : QStringLiteral("(식전)");
}

QString FindingGroup(const QString& EXMCOD)
{
    static const QHash<QString, QString> groups{
        {"G2101", "XRA"},   {"N102130", "XRA"}, {"E6541", "EKG"},  {"CY1001SP", "SCY"}, {"PP2001U", "UCY"},
        {"G4501AL", "XRL"}, {"HH006", "PFT"},   {"HE002", "EY1"},  {"HE003", "EY2"},    {"OY103", "CVT"},
        {"L595931", "CYT"}, {"OY0071", "TOO"},  {"OY0072", "TOO"}, {"OHT01", "TPM"},    {"OHT02", "TPM"},
        {"L902760", "NOR"}, {"N106328", "NOR"}, {"G45010B", "NOR"}, {"OTS01", "EAR"},   {"OTS02", "EAR"},
        {"OY502", "SEY"},   {"OY503", "SEA"},   {"OY504", "SNO"},  {"OY513", "SNE"},    {"OY505", "SSK"},
        {"ON002", "MUS"}};
    // An item outside the table yields a null QString, which isEmpty() reports as empty. Several
    // items may share a group, as "OHT01" and "OHT02" share "TPM".
    return groups.value(EXMCOD);
}

bool KeepsOwnText(const QString& EXMCOD)
{
    static const QStringList items{"G2101", "OY116", "HH006", "OY210", "OY007", "CY1001SP", "G4501AL", "OY103"};
    return items.contains(EXMCOD);
}

bool KeepsDefaultText(const QString& EXMCOD)
{
    // A subset of the items in KeepsOwnText: "HH006", for instance, is passed over by the fill,
    // yet emptied by the clearing when it holds the default text.
    static const QStringList items{"G2101", "OY116", "OY210"};
    return items.contains(EXMCOD);
}

QString DefaultText(const QString& EXMKND)
{
    return EXMKND == u"08" ? QStringLiteral("없음") : QStringLiteral("특이소견없음");
}

Answers ReadDiseaseDigits(const QString& stored)
{
    // The last argument also cuts longer text, so padded has exactly seven characters and
    // padded[i] stays in range. "12" becomes "1200000" and reads as {0, 1, -1, -1, -1, -1, -1}.
    const QString padded = stored.leftJustified(7, u'0', true);
    Answers a{};
    for (int i = 0; i < 7; ++i) {
        const QChar c = padded[i];
        a[i] = c == u'1' ? 0 : c == u'2' ? 1 : -1;
    }
    return a;
}

QString DiseaseDigits(const Answers& a)
{
    QString s;
    // The reverse of ReadDiseaseDigits: -1, 0 and 1 become "0", "1" and "2".
    for (int v : a)
        s += QString::number(v < 0 ? 0 : v + 1);
    return s;
}

QString DiseaseSummary(const Answers& diagnosed, const Answers& treated)
{
    static const QStringList names{"뇌졸중(중풍)", "심장병(심근경색)", "고혈압", "당뇨병", "고지혈증", "기타(암포함)",
                                   "폐결핵"};
    // Names and answers are indexed in stored order, where 기타 is 5 and 폐결핵 is 6; only the output
    // swaps these two.
    static const int screenOrder[] = {0, 1, 2, 3, 4, 6, 5};
    QStringList parts;
    for (int i : screenOrder) {
        // Both "no" (1) and no answer (-1) are left out, and a treatment answer counts only for a
        // diagnosed disease.
        if (diagnosed[i] != 0)
            continue;
        parts << names[i] + QStringLiteral(" 진단받음") + (treated[i] == 0 ? QStringLiteral("(약물치료중)") : QString());
    }
    return parts.join(", ");
}

void SaveDiseaseAnswers(const VisitDay& v, const Answers& diagnosed, const Answers& treated)
{
    const QString q11 = DiseaseDigits(diagnosed), q12 = DiseaseDigits(treated);
    db::TransactionScope tx;
    RIMPOL00T r;
    // The fixed answers go in only with a new row; an existing questionnaire keeps everything but
    // QUE011 and QUE012.
    if (r.SelectByKey(v) < 1)
        RIMPOL00T().Insert(dayKeyed(v, IMPOL00TRow{.QUE001 = "1",
                                                   .QUE011 = q11,
                                                   .QUE012 = q12,
                                                   .QUE021 = "22222",
                                                   .QUE031 = "2",
                                                   .QUE041 = "1",
                                                   .QUE051 = "1",
                                                   .QUE052 = "0",
                                                   .QUE061 = "111",
                                                   .QUE071 = "00000",
                                                   .QUE081 = "0000",
                                                   .QUE091 = "0",
                                                   .QUE092 = "000000",
                                                   .QUE093 = "000",
                                                   .QUE094 = "0",
                                                   .QUE095 = "0"}));
    else
        RIMPOL00T().UpdateQue011Que012(v, q11, q12);
    tx.commit();
}

bool SaveResultPage(const VisitDay& v, const QString& ORDNUM, const QString& text, bool followUp,
                    const QString& memo)
{
    db::TransactionScope tx;
    RIMRESVMT().UpdateConsultFlag2(v, v.ORDDAT, followUp ? "Y" : "N");
    // A false result does not stop the save: the flag and the memo are still committed, and the
    // caller learns only that no text was written.
    const bool written = jug011::SaveResultText(v, ORDNUM, text);
    jug011::SaveMemo(v, "0", memo);
    tx.commit();
    return written;
}

bool ChooseFinding(const VisitDay& v, const Finding& f, const QString& ORDNUM, bool followUp, const QString& memo)
{
    db::TransactionScope tx;
    // An empty code leaves the stored finding rows alone. A code with an empty name deletes them,
    // inserts none and saves an empty text.
    if (!f.JUGCOD.isEmpty()) {
        RIMEXRAYT().Delete(v, f.EXMCOD, {});
        if (!f.JUGNME.isEmpty())
            RIMEXRAYT().Insert(dayKeyed(
                v, IMEXRAYTRow{.EXMCOD = f.EXMCOD, .JUGCOD = f.JUGCOD, .JUGTYP = f.JUGTYP, .JUGNME = f.JUGNME}));
    }
    const bool written = SaveResultPage(v, ORDNUM, f.JUGNME.trimmed(), followUp, memo);
    tx.commit();
    return written;
}

QStringList FillDefaults(const VisitDay& v, const std::vector<TextRow>& rows)
{
    QStringList done;
    db::TransactionScope tx;
    for (const TextRow& r : rows) {
        if (r.name.isEmpty() || KeepsOwnText(r.EXMCOD))
            continue;
        // A row whose text could not be written is left out of the returned list, and the
        // remaining rows are still handled.
        if (jug011::SaveResultText(v, r.ORDNUM, r.text.isEmpty() ? DefaultText(v.EXMKND) : r.text))
            done << r.ORDNUM;
    }
    tx.commit();
    return done;
}

QStringList ClearDefaults(const VisitDay& v, const std::vector<TextRow>& rows)
{
    QStringList done;
    db::TransactionScope tx;
    for (const TextRow& r : rows) {
        if (r.name.isEmpty() || KeepsDefaultText(r.EXMCOD) || r.text != u"특이소견없음")
            continue;
        if (jug011::SaveResultText(v, r.ORDNUM, {}))
            done << r.ORDNUM;
    }
    tx.commit();
    return done;
}

bool SetConsulted(const VisitDay& v, const QString& CONTYP)
{
    db::TransactionScope tx;
    RIMRESVMT r;
    if (r.SelectByKey(v) < 1)
        return false;
    // The update takes all three values together, so the stored JUGTYP and REQDAT are read first
    // and handed back unchanged.
    RIMRESVMT().UpdateConsultation(v, r.JUGTYP.text(), r.REQDAT.text(), CONTYP);
    tx.commit();
    return true;
}

}  // namespace con010
