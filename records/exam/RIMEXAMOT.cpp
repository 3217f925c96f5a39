/*
 * Reads and writes IMEXAMMT rows within one visit. A statement takes a VisitDay or a full Row and
 * picks its rows by order number, by item code or by the visit alone. Insert and Update carry the
 * copy set of a whole row, while most narrow writers assign a few columns through setOnRows, which
 * runs one UPDATE. UpdateJudgementFlagSet builds its own statement, because its values differ from
 * item to item. The writers share no state and take what they write as arguments.
 */
#include "records/exam/RIMEXAMOT.h"
#include "records/exam/ExamStatements.h"

using db::Audit;
using db::Col;
using db::Handling;
using db::Query;

namespace {

// Columns outside the copy set: the long results, which the screens write with
// statements of their own, and the remark the target keeps.
std::vector<Col> copySet(const IMEXAMMTRow& row)
{
    return db::valuesExcept(row, {"RESLT2", "RESLT3", "REMARK"});
}

// The key decides how many rows change: orderCols picks by order number, itemCols takes every row
// of the visit with that item code, and day.cols() the whole visit. With Audit::None `cols` must
// not be empty, as an UPDATE needs at least one assignment.
int setOnRows(Handling h, const QString& place, const std::vector<Col>& key, const std::vector<Col>& cols, Audit audit)
{
    Query q(h, place);
    q.update(IMEXAMMT, cols, audit);
    q.where(key);
    q.exec();
    return 0;
}

// The flag column of the kind type.
const char* flagColumn(const QString& kind)
{
    // Kind "09" gives JUGTP2; "02" and an empty kind give JUGTYP. itemFlag in the judgement lists
    // holds the same four kinds in SQL; if the two differ, a flag is written to one column and
    // read from the other.
    static const QStringList ownKinds = {"01", "09", "10", "11"};
    return ownKinds.contains(kind) ? "JUGTP2" : "JUGTYP";
}

// Only the kind's own column is assigned; a flag the row holds in the other column stays.
int writeFlag(const VisitDay& day, const QString& exmcod, const QString& flag, const QString& kind)
{
    return setOnRows(Handling::None, {}, exam::itemCols(day, exmcod), {{flagColumn(kind), flag}}, Audit::Edit);
}

}  // namespace

// ---- Rows ----

int RIMEXAMOT::SelectByOrder(const VisitDay& day, const QString& ordnum, const QString& place)
{
    Query q(Handling::DODN, place);
    q << "SELECT " + exam::rowColumns() << "  FROM IMEXAMMT";
    q.where(exam::orderCols(day, ordnum));
    return readOne(q);
}

int RIMEXAMOT::SelectByItem(const VisitDay& day, const QString& exmcod, const QString& place)
{
    Query q(Handling::DN, place);
    q << "SELECT " + exam::rowColumns() << "  FROM IMEXAMMT";
    q.where(exam::itemCols(day, exmcod));
    return readOne(q);
}

int RIMEXAMOT::Insert(const Row& row, const QString& place)
{
    // Checked before the Query is made, so a row with a missing key part stops here and no
    // statement is built.
    db::requireKeyParts("RIMEXAMOT.Insert", {{"PATNUM", row.PATNUM},
                                             {"EXMDAT", row.EXMDAT},
                                             {"EXMSBK", row.EXMSBK},
                                             {"EXMTYP", row.EXMTYP},
                                             {"EXMKND", row.EXMKND},
                                             {"EXMSEQ", row.EXMSEQ},
                                             {"ORDDAT", row.ORDDAT}});
    // An empty or non-numeric ORDNUM is refused by its conversion.
    Query q(Handling::DODN, place);
    q.insert(IMEXAMMT, copySet(row), Audit::Entry);
    return write(q);
}

int RIMEXAMOT::Update(const Row& row, const QString& place)
{
    Query q(Handling::DODN, place);
    // The visit key and ORDNUM are left out of the assignments, so an update cannot move a row to
    // another visit or order. The last three names repeat the exceptions of copySet; change both
    // lists together, or Insert and Update would copy different columns.
    q.update(IMEXAMMT,
             db::valuesExcept(row, {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT", "ORDNUM",
                                    "RESLT2", "RESLT3", "REMARK"}),
             Audit::Edit);
    q.where(db::keyOf(IMEXAMMT, row));
    return write(q);
}

// ---- Narrow writers ----

int RIMEXAMOT::UpdateJudgementFlag(const VisitDay& day, const QString& exmcod, const QString& flag, const QString& kind)
{
    return writeFlag(day, exmcod, flag, kind);
}

// Goes through the same writeFlag as RIMEXAMOT, so both classes pick the same column for a kind.
int RIMEXAMPT::UpdateJudgementFlag(const VisitDay& day, const QString& exmcod, const QString& flag, const QString& kind,
                                   const QString&)
{
    return writeFlag(day, exmcod, flag, kind);
}

int RIMEXAMOT::UpdateProgressAndResult(const VisitDay& day, const QString& ordnum, const QString& reslt1,
                                       const QString& protyp)
{
    return setOnRows(Handling::None, {}, exam::orderCols(day, ordnum), {{"PROTYP", protyp}, {"RESLT1", reslt1}},
                     Audit::Edit);
}

int RIMEXAMOT::UpdateProgress(const VisitDay& day, const QString& ordnum, const QString& protyp, const QString& place)
{
    return setOnRows(Handling::DODN, place, exam::orderCols(day, ordnum), {{"PROTYP", protyp}}, Audit::Edit);
}

int RIMEXAMOT::UpdateSpecimen(const VisitDay& day, const QString& ordnum, const QString& protyp, const QString& spcno1,
                              const QString& spcdat)
{
    return setOnRows(Handling::None, {}, exam::orderCols(day, ordnum),
                     {{"PROTYP", protyp}, {"SPCNO1", spcno1}, {"SPCDAT", spcdat}}, Audit::Edit);
}

int RIMEXAMOT::UpdateResultTexts(const VisitDay& day, const QString& ordnum, const QString& reslt2,
                                 const QString& reslt3, const QString& place)
{
    std::vector<Col> texts;
    if (!reslt2.isEmpty())
        texts.emplace_back("RESLT2", reslt2);
    if (!reslt3.isEmpty())
        texts.emplace_back("RESLT3", reslt3);
    // Nothing to assign means no valid UPDATE, and Audit::None adds no stamps to fill the gap.
    // With RESLT2 "abc" and RESLT3 empty, the statement sets RESLT2 alone.
    if (texts.empty())
        return 0;
    return setOnRows(Handling::DODN, place, exam::orderCols(day, ordnum), texts, Audit::None);
}

int RIMEXAMOT::UpdateRemark(const VisitDay& day, const QString& exmcod, const QString& remark)
{
    return setOnRows(Handling::None, {}, exam::itemCols(day, exmcod), {{"REMARK", remark}}, Audit::None);
}

int RIMEXAMOT::UpdateJudgementFlags(const VisitDay& day)
{
    // The kind is not looked at here, so both columns have to be emptied to clear the flag of
    // every item.
    return setOnRows(Handling::None, {}, day.cols(), {{"JUGTYP", ""}, {"JUGTP2", ""}}, Audit::None);
}

int RIMEXAMOT::UpdateJudgementFlagSet(const VisitDay& day, const std::vector<ItemFlags>& items, bool reset)
{
    Query q(Handling::None);
    q << "UPDATE IMEXAMMT";
    QStringList codes;
    // Codes are bound by position as C_0, C_1 and so on, and the CASE arms below rely on the same
    // positions. If a code is listed twice, CASE takes the first matching arm, so the earlier flag
    // wins.
    for (size_t i = 0; i < items.size(); ++i) {
        const QString c = QStringLiteral("C_%1").arg(i);
        q.bind(c, items[i].EXMCOD);
        codes << QLatin1Char(':') + c;
    }
    // With Reset, HB001 given JUGTYP "3" and HB002 given JUGTP2 "2" yield JUGTYP = CASE EXMCOD
    // WHEN :C_0 THEN :JUGTYP_0 ELSE NULL END and JUGTP2 = CASE EXMCOD WHEN :C_1 THEN :JUGTP2_1
    // ELSE NULL END. An optional holding an empty text counts as given and gets an arm.
    auto flag = [&](const char* column, std::optional<QString> ItemFlags::*member) {
        QString arms;
        for (size_t i = 0; i < items.size(); ++i)
            if (const std::optional<QString>& f = items[i].*member) {
                const QString p = QStringLiteral("%1_%2").arg(QLatin1String(column)).arg(i);
                q.bind(p, *f);
                arms += QStringLiteral(" WHEN :C_%1 THEN :%2").arg(i).arg(p);
            }
        const QString otherwise = reset ? QStringLiteral("NULL") : QLatin1String(column);
        // A CASE without any WHEN is invalid SQL, so with no arms the column is set to NULL or to
        // itself.
        return arms.isEmpty() ? otherwise : QStringLiteral("CASE EXMCOD%1 ELSE %2 END").arg(arms, otherwise);
    };
    QStringList sets = {QStringLiteral("JUGTYP = ") + flag("JUGTYP", &ItemFlags::JUGTYP),
                        QStringLiteral("JUGTP2 = ") + flag("JUGTP2", &ItemFlags::JUGTP2)};
    // The UPDATE covers the whole visit, so the stamps need a CASE of their own to stay unchanged
    // on unlisted rows, even where Reset empties the flags. With no items there is no code for the
    // IN list and no stamp placeholder to bind, so the step is skipped.
    if (!codes.isEmpty()) {
        for (const char* a : {"EDTDAT", "EDITID", "EDITIP"})
            sets << QStringLiteral("%1 = CASE WHEN EXMCOD IN (%2) THEN :%1 ELSE %1 END")
                        .arg(QLatin1String(a), codes.join(QStringLiteral(", ")));
        q.bindAudit(Audit::Edit);
    }
    q << "   SET " + sets.join(QStringLiteral(",\n       "));
    exam::keyConditions(q, QString(), day, exam::Parts::Required);
    q.exec();
    return 0;
}

int RIMEXAMOT::UpdateResult(const VisitDay& day, const QString& exmcod, const QString& reslt1)
{
    // The edit stamps stay as they are, and unlike UpdateProgressAndResult this leaves PROTYP
    // alone.
    return setOnRows(Handling::None, {}, exam::itemCols(day, exmcod), {{"RESLT1", reslt1}}, Audit::None);
}

int RIMEXAMOT::UpdateAcceptance(const VisitDay& day, const QString& ordnum, const QString& acpdat,
                                const QString& acpdot)
{
    return setOnRows(Handling::None, {}, exam::orderCols(day, ordnum), {{"ACPDAT", acpdat}, {"ACPDOT", acpdot}},
                     Audit::None);
}
