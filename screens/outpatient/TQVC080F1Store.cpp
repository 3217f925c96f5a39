/*
 * Reads, stores and removes the database rows behind the screen, using the rules to convert
 * between columns and answers. ListCareVisits supplies the rows a visit is chosen from; its key,
 * examination date and resident number form the CareVisit that the load, save and delete functions
 * take. The load functions only read. SaveCareVisit and DeleteCareVisit each open one transaction
 * and commit as their last database step. LoadTextResults also hands back composed texts, which a
 * later save writes to the result rows.
 */
#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "app/kit/ResultRows.h"
#include "app/kit/RowBlocks.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIMOBBRMT.h"
#include "records/clinical/RIMOBBRNT.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMJUDGNT.h"
#include "records/clinical/RIMPOLL7T.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"
#include "screens/outpatient/TQVC080F1Rules.h"

namespace vc080 {

// Builds the visit's key together with its examination date at each use. It expands to a variable
// named v, so a function using it needs a CareVisit of that name in scope.
#define VC080_KEY VisitDay(v.key, v.ORDDAT)

QList<ListRow> ListCareVisits(const ListFilter& f)
{
    QList<ListRow> out;
    RIMRESVMT r;
    const int n = r.ListWithHealthQuestionnaire(f.fromDate, f.toDate, f.PATNUM, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ,
                                                f.CUSTCD, f.partner ? QStringLiteral("Y") : QString(), f.sortKey,
                                                f.direction);
    // A count of zero or below gives an empty list, before the code names are read.
    if (n <= 0)
        return out;
    r.makeTextsAtOnce();
    const auto [sbk, typ, knd, seq] = kit::VisitCodeNames();
    const QHash<QString, QString> doctors = kit::CodeNames("DOT");
    // These references are read by several blocks at once and must stay unchanged until the blocks
    // are done.
    const QStringList &ORDDAT = r.ORDDAT.list(), &PATNUM = r.PATNUM.list(), &PATNME = r.PATNME.list(),
                      &PKGNME = r.PKGNME.list(), &CUSTNM = r.CUSTNM.list(), &DEPTNM = r.DEPTNM.list(),
                      &EXMDAT = r.EXMDAT.list(), &EXMSBK = r.EXMSBK.list(), &EXMTYP = r.EXMTYP.list(),
                      &EXMKND = r.EXMKND.list(), &EXMSEQ = r.EXMSEQ.list(), &RESNO = r.RESNO.list(),
                      &PKGCOD = r.PKGCOD.list(), &JUGDOT = r.JUGDOT.list();
    const auto at = [](const QStringList& column, int i) { return column[i].trimmed(); };
    // The rows in blocks at once, each block with its own copy of the code names.
    out.resize(n);
    // The pointer is taken once, after the resize and before the blocks start, because non-const
    // access to a shared QList may detach it. Each block then writes only its own rows, first up
    // to but not including last, so no lock is needed.
    ListRow* rows = out.data();
    // The lambda captures local variables by reference, so the blocks must have ended before this
    // function returns.
    kit::ForRowBlocks(n, [&](int first, int last) {
        const QHash<QString, QString> sbkNames = kit::OwnTexts(sbk), typNames = kit::OwnTexts(typ),
                                      kndNames = kit::OwnTexts(knd), seqNames = kit::OwnTexts(seq),
                                      doctorNames = kit::OwnTexts(doctors);
        for (int i = first; i < last; ++i) {
            ListRow& row = rows[i];
            // The key parts are trimmed because they serve as exact lookup keys for the names
            // below and identify the visit afterwards; the other columns keep their text as read.
            row = {.key = {.PATNUM = at(PATNUM, i),
                           .EXMDAT = at(EXMDAT, i),
                           .EXMSBK = at(EXMSBK, i),
                           .EXMTYP = at(EXMTYP, i),
                           .EXMKND = at(EXMKND, i),
                           .EXMSEQ = at(EXMSEQ, i)},
                   .ORDDAT = ORDDAT[i],
                   .PATNME = PATNME[i],
                   .PKGNME = PKGNME[i],
                   .CUSTNM = CUSTNM[i],
                   .DEPTNM = DEPTNM[i],
                   .RESNO = RESNO[i],
                   .PKGCOD = PKGCOD[i]};
            // A code without a name gives an empty text, so the row is still listed.
            row.sbkName = sbkNames.value(row.key.EXMSBK);
            row.typName = typNames.value(row.key.EXMTYP);
            row.kndName = kndNames.value(row.key.EXMKND);
            row.seqName = seqNames.value(row.key.EXMSEQ);
            row.doctorName = doctorNames.value(JUGDOT[i]);
        }
    });
    return out;
}

// The direction is not kept per column, so changing columns flips it too: from "ORD" with "D", a
// click on column 2 gives "PNO" with "A", and then column 3 gives "PNM" with "D".
bool SortByHeader(int column, QString& sortKey, QString& direction)
{
    static const char* const keys[] = {"ORD", "PNO", "PNM"};
    if (column < 1 || column > 3)
        return false;
    sortKey = QLatin1String(keys[column - 1]);
    direction = direction == u"A" ? QStringLiteral("D") : QStringLiteral("A");
    return true;
}

// A missing customer row and a blank CSTCD3 are treated alike: the given code comes back
// unchanged.
QString PartnerCodeOf(const QString& CUSTCD)
{
    RIMCUSTMT c;
    if (c.SelectByKey(CUSTCD, QStringLiteral("1")) > 0 && !c.CSTCD3.text().trimmed().isEmpty())
        return c.CSTCD3.text().trimmed();
    return CUSTCD;
}

// Gathers the visit in steps that depend on each other: questionnaires, then results, then the
// values derived from them, then the stored texts. A missing row leaves its defaults and a false
// flag and is not listed as a fault.
CareLoad LoadCareVisit(const CareVisit& v, const QString& sex, const QString& age)
{
    CareLoad out;
    RIMPOL00T general;
    if (general.SelectByKey(VC080_KEY) > 0) {
        out.hasGeneral = true;
        out.general = DecodeGeneral(general.row(), out.faults);
    }
    RIMOBBQMT answers;
    if (answers.SelectByKey(VC080_KEY) > 0) {
        out.hasOutpatient = true;
        QString fallback;
        // The extra row is fetched only when QUE091 is empty, the same test DecodeOutpatient
        // makes. If there is no such row either, the fallback stays empty, the nutrition answers
        // stay open and "QUEVAL" is reported.
        if (answers.QUE091.text().isEmpty()) {
            RIMPOLL7T nutrition;
            if (nutrition.SelectByKey(VC080_KEY, QStringLiteral("9")) > 0)
                fallback = nutrition.QUEVAL.text();
        }
        out.outpatient = DecodeOutpatient(answers.row(), fallback, out.faults);
        out.physicianRemark = ReadTextIMOBBQMT(VC080_KEY, QStringLiteral("TXT2"));
    }

    RIMEXAMMT items;
    const int n = items.ListEntryResultsBySlip(VC080_KEY, {}, {}, {});
    QList<ResultInput> inputs;
    // Result and type are trimmed here because BuildResultGrid compares the type with exact
    // letters and tests the result for emptiness.
    for (int i = 0; i < n; ++i)
        inputs << ResultInput{.EXMCOD = items.EXMCOD.at(i),
                              .EXMNME = items.EXMNME.at(i),
                              .RESLT1 = items.RESLT1.at(i).trimmed(),
                              .RSLTYP = items.RSLTYP.at(i).trimmed(),
                              .MALELP = items.MALELP.at(i),
                              .MALEHP = items.MALEHP.at(i),
                              .FELELP = items.FELELP.at(i),
                              .FELEHP = items.FELEHP.at(i)};
    out.results = BuildResultGrid(inputs, sex, age);
    // Needs the values BuildResultGrid has just captured, so the grid must be built first.
    out.measures = DeriveMeasures(out.results.values);
    out.castCounts = CastCounts(out.results.values.urineCast);
    out.ecgText = ReadTextIMEXAMMT2(VC080_KEY, {}, QStringLiteral("E6541"), QStringLiteral("TXT2"));

    if (RIMOBBRMT().SelectByKey(VC080_KEY) > 0) {
        out.hasSheetRow = true;
        // The four sheet texts are numbered from 3: index 0 reads "TXT3" and index 3 reads "TXT6".
        // The risk texts below start at "TXT1".
        for (int i = 0; i < 4; ++i)
            out.sheetTexts[size_t(i)] = ReadTextIMOBBRMT(VC080_KEY, QStringLiteral("TXT%1").arg(i + 3));
    }
    if (RIMOBBRNT().SelectByKey(VC080_KEY) > 0) {
        out.hasRiskRow = true;
        for (int i = 0; i < 7; ++i)
            out.riskTexts[size_t(i)] = ReadTextIMOBBRNT(VC080_KEY, QStringLiteral("TXT%1").arg(i + 1));
    }
    return out;
}

// Writes the questionnaire row first, then the texts and rows that accompany it. Parts that the
// caller leaves unset keep what is stored.
bool SaveCareVisit(const CareVisit& v, const CareSave& s)
{
    // The encoded row carries answers only, so key and examination date must be filled in before
    // it is written.
    IMOBBQMTRow row = EncodeOutpatient(s.answers, s.activity);
    v.key.into(row);
    row.ORDDAT = v.ORDDAT;

    db::TransactionScope tx;
    // Looked up before any write, because the answer both chooses between insert and update and is
    // returned to the caller. Only -1 is taken as no row.
    const bool inserted = RIMOBBQMT().SelectByKey(VC080_KEY) == -1;
    if (inserted)
        RIMOBBQMT().Insert(row);
    else
        RIMOBBQMT().Update(row);
    // The remark is not part of the row written above; it goes in separately, once that row
    // exists.
    RIMOBBQMT().UpdateText(VC080_KEY, s.physicianRemark.trimmed());
    // The two text rows are created with their key alone so that the text updates below have a row
    // to change. They are created even when no text is being saved, so a later load can find the
    // rows with empty texts.
    if (RIMOBBRMT().SelectByKey(VC080_KEY) == -1)
        RIMOBBRMT().Insert(VC080_KEY);
    if (RIMOBBRNT().SelectByKey(VC080_KEY) == -1)
        RIMOBBRNT().Insert(VC080_KEY);
    // When set, all seven texts are replaced in order, and a blank one clears its stored text.
    if (s.riskTexts) {
        QStringList texts;
        for (const QString& t : *s.riskTexts)
            texts << t.trimmed();
        RIMOBBRNT().UpdateTexts(VC080_KEY, texts);
    }
    // At most one guidance text changes per save; number 0 stores none, and the other three stay
    // as they are.
    if (s.sheetNumber >= 1 && s.sheetNumber <= 4)
        RIMOBBRMT().UpdateGuidanceText(VC080_KEY, s.sheetNumber, s.sheetText.trimmed());
    // Only items whose text was composed are written; an empty hash leaves the result rows alone.
    for (auto c = s.composedTexts.cbegin(); c != s.composedTexts.cend(); ++c)
        RIMEXAMMT().UpdateTextByItem(VC080_KEY, c.key(), c.value());
    if (s.onsetRisk) {
        // A copy is needed because the save data is const and the row still lacks its key and
        // examination date.
        IMORESLTRow risk = *s.onsetRisk;
        v.key.into(risk);
        risk.ORDDAT = v.ORDDAT;
        if (RIMORESLT().SelectByKey(VC080_KEY) < 1)
            RIMORESLT().Insert(risk);
        else
            RIMORESLT().Update(risk);
    }
    // Comes after all the writes, so that questionnaire, texts and risk row are committed
    // together.
    tx.commit();
    return inserted;
}

// Entries are added to `composed` without clearing it first. The caller must empty it when the
// visit changes, or texts of the previous visit would be saved to the new one.
QList<TextResultLine> LoadTextResults(const CareVisit& v, QHash<QString, QString>& composed)
{
    QList<TextResultLine> out;
    RIMEXAMMT items;
    const int n = items.ListResultsForEntry(VC080_KEY, QStringLiteral("T"), {});
    for (int i = 0; i < n; ++i) {
        const QString code = items.EXMCOD.at(i).trimmed();
        QString text;
        if (code == u"OY116" || code == u"OY210") {
            RIMRESVPT scores;
            const int groups = scores.SumQuestionScores(VC080_KEY.visit(), {},
                                                        code == u"OY116" ? QStringLiteral("NOX") : QStringLiteral("ORG"));
            QList<GroupScore> list;
            for (int g = 0; g < groups; ++g) {
                // QUECOD is read here as the group's full score. Dividing by 4 gives the number of
                // answered questions, which ComposedScoreText multiplies by 4 again: 20 becomes 5
                // and then 20. Text that is no number counts as 0.
                const double full = scores.QUECOD.at(g).toDouble(), sum = scores.QVALUE.at(g).toDouble();
                list << GroupScore{scores.PKGNME.at(g), sum, int(full / 4)};
            }
            text = ComposedScoreText(list);
            // Recorded even when no group was found, so the save writes this item too. The hash
            // keeps the text as composed, while the line below is changed to fit on one line.
            composed.insert(code, text);
        } else {
            text = ReadTextIMEXAMMT2(VC080_KEY, items.ORDNUM.at(i), {}, QStringLiteral("TXT2"));
        }
        out << TextResultLine{items.EXMNME.at(i), LineBreaksToSlash(text)};
    }
    return out;
}

// One line is made per judgement row, in the order the query returns them. Agents and after-care
// names need a query of their own for each line; the other names come from tables read once.
QList<FindingLine> LoadFindings(const CareVisit& v)
{
    QList<FindingLine> out;
    RIMJUDGMT lines;
    const int n = lines.ListForJudgementForm(VC080_KEY, {});
    if (n <= 0)
        return out;
    const QHash<QString, QString> wok = kit::CodeNames("WOK"), dis = kit::CodeNames("DIS"),
                                  rel = kit::CodeNames("REL"), tag = kit::CodeNames("TAG");
    // Joins the names of one type with "+", so two names give "A+B" and none gives an empty text.
    // With `squeeze`, spaces inside a name are removed as well, as done for the after-care names.
    auto names = [&](const QString& jugcod, const char* type, bool squeeze) {
        RIMJUDGNT nox;
        QStringList parts;
        const int m = nox.ListNoxCodes(VC080_KEY, jugcod, QLatin1String(type), {});
        for (int k = 0; k < m; ++k) {
            QString name = nox.NOXNME.at(k);
            if (squeeze)
                name.remove(u' ');
            parts << name;
        }
        return parts.join(u'+');
    };
    for (int i = 0; i < n; ++i) {
        const QString jugcod = lines.JUGCOD.at(i);
        out << FindingLine{.grade = lines.JUGTYP.at(i),
                           .name = lines.JUGNME.at(i),
                           .action = lines.JUGTXT.at(i),
                           .agents = names(jugcod, "1", false),
                           .fitness = wok.value(lines.WOKCOD.at(i).trimmed()),
                           .afterCare = names(jugcod, "2", true),
                           .disease = dis.value(lines.DISCOD.at(i).trimmed()),
                           .related = rel.value(lines.RELCOD.at(i).trimmed()),
                           .organ = tag.value(lines.TAGCOD.at(i).trimmed())};
    }
    return out;
}

// Each table is checked on its own, so a visit holding only some of the four rows is still removed
// completely from them. Examination results, including composed texts saved there, and the general
// questionnaire stay.
void DeleteCareVisit(const CareVisit& v)
{
    db::TransactionScope tx;
    if (RIMOBBQMT().SelectByKey(VC080_KEY) > 0)
        RIMOBBQMT().Delete(VC080_KEY);
    if (RIMORESLT().SelectByKey(VC080_KEY) > 0)
        RIMORESLT().Delete(VC080_KEY);
    if (RIMOBBRMT().SelectByKey(VC080_KEY) > 0)
        RIMOBBRMT().Delete(VC080_KEY);
    if (RIMOBBRNT().SelectByKey(VC080_KEY) > 0)
        RIMOBBRNT().Delete(VC080_KEY);
    tx.commit();
}

#undef VC080_KEY

}  // namespace vc080
