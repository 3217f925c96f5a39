/*
 * Turns a visit's stored codes into what the judgement screen shows, and writes its judgement
 * status, memos and texts back. Confirming and withdrawing share one path: open a transaction,
 * hold the visit's row, compare it with what the list showed, and only then update and commit. The
 * three save functions work on a visit key built by one helper and differ in whether they may
 * create a row. The judgement run goes through a dialog that is filled by object name and driven
 * without being shown.
 */
#include "screens/results/TJUG011F1Rules.h"

#include "app/common/Utilities.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/TQVDATMOD.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIMCLINMT.h"
#include "records/clinical/RIMJUDG7T.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/visit/RIMRESVMT.h"

#include <QDateEdit>
#include <QDialog>
#include <QPointer>
#include <QVariant>

namespace jug011 {

// Dashes become zeros before parsing, so "-" gives 0 and "2" gives 2. Blank or otherwise
// non-numeric text such as "2시간" gives no value, which callers must keep apart from 0 hours.
std::optional<int> MealHours(const QString& ob002Result)
{
    QString t = ob002Result.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    t.replace(u'-', u'0');
    bool ok = false;
    const int h = t.toInt(&ok);
    return ok ? std::optional<int>(h) : std::nullopt;
}

QString GlucoseSuffix(int hours)
{
    if (GlucoseAfterMeal(hours))
        return QStringLiteral("(식후") + QString::number(hours) + QStringLiteral("시간)");
    return QStringLiteral("(식전)");
}

// Compares the whole text exactly: "정상" is unmarked, but "정상 " with a trailing space or a longer
// sentence containing it is marked. Empty text and item OY007 are never marked.
bool TextResultMarked(const QString& text, const QString& EXMCOD)
{
    if (text.isEmpty() || EXMCOD == u"OY007")
        return false;
    return text != u"정상" && text != u"양호" && text != u"없음" && text != u"특이소견없음";
}

// Reads two-character kind codes at offsets 3 and 1 and puts the one at offset 3 first. With
// "X0201", where 01 is named "가검진" and 02 "나검진", the result is "가+나". Blank or unknown codes add
// nothing.
QString KindNames(const QString& PKGCOD, const QHash<QString, QString>& kindNames)
{
    auto name = [&](int pos) -> QString {
        const QString code = PKGCOD.mid(pos, 2).trimmed();
        if (code.isEmpty() || !kindNames.contains(code))
            return {};
        return ReplaceAll(ReplaceAll(kindNames.value(code), QStringLiteral("검진"), {}), QStringLiteral("전환기"), {});
    };
    QString out = name(3);
    const QString second = name(1);
    if (!second.isEmpty())
        out += u'+' + second;
    return out;
}

// Either kind slot, offset 1 or offset 3, may hold "07"; the same digits across the slots, as in
// "X1070", do not count.
bool IsLifeTransition(const QString& PKGCOD) { return PKGCOD.mid(1, 2) == u"07" || PKGCOD.mid(3, 2) == u"07"; }

// An item code missing from the table gives an empty group. The match is exact, so "OY0071" is
// found and "OY007" is not.
QString FindingCodeGroup(const QString& EXMCOD)
{
    static const QHash<QString, QString> groups = {
        {"G2101", "XRA"},   {"N102130", "XRA"}, {"E6541", "EKG"},   {"CY1001SP", "SCY"}, {"PP2001U", "UCY"},
        {"G4501AL", "XRL"}, {"HH006", "PFT"},   {"HE002", "EY1"},   {"HE003", "EY2"},    {"OY103", "CVT"},
        {"L595931", "CYT"}, {"OY0071", "TOO"},  {"OY0072", "TOO"},  {"OHT01", "TPM"},    {"OHT02", "TPM"},
        {"L902760", "NOR"}, {"N106328", "NOR"}, {"G45010B", "NOR"}, {"OTS01", "EAR"},    {"OTS02", "EAR"},
        {"OY502", "SEY"},   {"OY503", "SEA"},   {"OY504", "SNO"},   {"OY513", "SNE"},    {"OY505", "SSK"},
        {"ON002", "MUS"}};
    return groups.value(EXMCOD);
}

void FillRunDialog(QObject* dialog, const RunFields& f)
{
    if (!dialog)
        return;
    auto date = [dialog](const char* name, const QDate& d) {
        if (auto* e = dialog->findChild<QDateEdit*>(QLatin1String(name)))
            e->setDate(d);
    };
    // Setting "text" as a property serves both edits and labels; a name the dialog lacks is
    // skipped.
    auto text = [dialog](const char* name, const QString& t) {
        if (QObject* o = dialog->findChild<QObject*>(QLatin1String(name)))
            o->setProperty("text", t);
    };
    date("dtp_FromDate", f.from);
    date("dtp_ToDate", f.to);
    text("ed_cst", f.ed_cst);
    text("pn_cst", f.pn_cst);
    text("ed_pat", f.ed_pat);
    text("pn_pat", f.pn_pat);
    text("pn_res", f.pn_res);
    text("pn_sex", f.pn_sex);
    text("pn_age", f.pn_age);
    dialog->setProperty("p_knd", f.p_knd);
    dialog->setProperty("p_seq", f.p_seq);
    dialog->setProperty("p_run", f.p_run);
}

// True means only that the dialog could be created, not that the run judged anything. The fields
// must be filled before the select click, which reads its input from the dialog.
bool RunJudgementUnseen(QWidget* parent, const RunFields& f)
{
    QPointer<QDialog> dlg = qvs::DialogRegistry::create(QStringLiteral("JUG013F1"), parent);
    if (!dlg)
        return false;
    FillRunDialog(dlg, f);
    QMetaObject::invokeMethod(dlg, "bbt_SelectClick");
    // Either click may destroy the dialog, so the guarded pointer is tested again before each
    // further use.
    if (dlg)
        QMetaObject::invokeMethod(dlg, "bbt_ExitClick");
    if (dlg)
        delete dlg.data();
    return true;
}

// Builds the same labelled values for the list's row and for the stored row, so the two can be
// compared. Claim numbers are trimmed, so padding alone does not count as a change.
kit::ListedVisit JudgedAsListed(const VisitKey& key, const QString& shownAs, const QString& STATUS,
                                const QString& URQNUM, const QString& TRQNUM, const QString& CRQNUM)
{
    return {key,
            shownAs,
            {{QStringLiteral("진행상태"), kit::VisitStateName(true, STATUS)},
             {QStringLiteral("공단청구번호"), URQNUM.trimmed()},
             {QStringLiteral("구강청구번호"), TRQNUM.trimmed()},
             {QStringLiteral("사업장청구번호"), CRQNUM.trimmed()}}};
}

namespace {

enum class Held { Gone, Changed, AsListed };

// Holds the visit; Changed, the refusal in `changed`, when it is no longer as `seen`.
Held heldAsListed(const VisitKey& key, const std::optional<kit::ListedVisit>& seen, const QString& nothingDone,
                  QString* changed)
{
    // The hold comes before the comparison; otherwise another session could change the visit
    // between the check and the update. It relies on the transaction the caller has already
    // opened.
    RIMRESVMT v;
    if (v.HoldByKey(key) < 1)
        return Held::Gone;
    // Without a listed state there is nothing to compare, so an existing visit passes as it is.
    if (!seen)
        return Held::AsListed;
    const std::optional<QString> stale = kit::ListChanged(
        {*seen},
        {JudgedAsListed(key, seen->shownAs, v.STATUS.text(), v.URQNUM.text(), v.TRQNUM.text(), v.CRQNUM.text())},
        nothingDone);
    if (!stale)
        return Held::AsListed;
    if (changed)
        *changed = *stale;
    return Held::Changed;
}

}  // namespace

// Every refusal returns before the commit, leaving the visit as it was. `changed` is written only
// for Confirm::Changed.
Confirm ConfirmVisit(const VisitDay& v, const QString& PKGCOD, const QString& JUGDAT, const QString& JUGDOT,
                     const std::optional<kit::ListedVisit>& seen, QString* changed)
{
    db::TransactionScope tx;
    switch (heldAsListed(v, seen, QStringLiteral("판정확정한 자료는 없습니다."), changed)) {
    case Held::Gone:
        return Confirm::Missing;
    case Held::Changed:
        return Confirm::Changed;
    case Held::AsListed:
        break;
    }
    // The open-judgement lookup runs only for life-transition packages; a single open row refuses
    // the confirmation.
    if (IsLifeTransition(PKGCOD) &&
        RIMJUDG7T().ListOpen(v, QStringLiteral("Y"), QStringLiteral("JUG")) > 0)
        return Confirm::LifeTransitionOpen;
    RIMRESVMT().UpdateJudgement(v, QStringLiteral("D"), JUGDAT, JUGDOT);
    tx.commit();
    return Confirm::Done;
}

// Returns false both for a vanished visit and for a changed one; only the latter fills `changed`.
// Success sets "B" and passes an empty judgement date, where confirmation sets "D" and a real one.
bool WithdrawVisit(const VisitDay& v, const QString& JUGDOT, const std::optional<kit::ListedVisit>& seen,
                   QString* changed)
{
    db::TransactionScope tx;
    if (heldAsListed(v, seen, QStringLiteral("판정확정을 취소한 자료는 없습니다."), changed) != Held::AsListed)
        return false;
    RIMRESVMT().UpdateJudgement(v, QStringLiteral("B"), {}, JUGDOT);
    tx.commit();
    return true;
}

namespace {
std::vector<db::Col> jug011Key(const VisitDay& v, bool withDate)
{
    std::vector<db::Col> key = {{"PATNUM", v.PATNUM}, {"EXMDAT", v.EXMDAT}, {"EXMSBK", v.EXMSBK},
                                {"EXMTYP", v.EXMTYP}, {"EXMKND", v.EXMKND}, {"EXMSEQ", v.EXMSEQ}};
    // ORDDAT is left out for the consultation update, whose caller has no order date; matching on
    // an empty one would wrongly narrow the update.
    if (withDate)
        key.emplace_back("ORDDAT", v.ORDDAT);
    return key;
}
}  // namespace

// The result tells whether a memo now exists: false after an empty text has deleted it, which is
// not a failure. Text of spaces only is not empty and is stored.
bool SaveMemo(const VisitDay& v, const QString& ORDTYP, const QString& text)
{
    db::TransactionScope tx;
    if (text.isEmpty()) {
        RIMCLINMT().Delete(v, ORDTYP);
        tx.commit();
        return false;
    }
    // The update below needs a row to hit, so a missing one is inserted first, in the same
    // transaction.
    if (RIMCLINMT().SelectByKey(v, ORDTYP) < 1)
        RIMCLINMT().Insert(v, ORDTYP);
    db::Query q = TQVDATMOD::Query4();
    q.update(IMCLINMT, {{"REMARK", text}}, db::Audit::None);
    std::vector<db::Col> key = jug011Key(v, true);
    key.emplace_back("ORDTYP", ORDTYP);
    q.where(key);
    q.exec();
    tx.commit();
    return true;
}

// Never creates a result row: an order without one gives false and nothing is written. Empty text
// is stored, overwriting the old result.
bool SaveResultText(const VisitDay& v, const QString& ORDNUM, const QString& text)
{
    if (RIMEXAMMT().SelectByOrder(v, ORDNUM) < 1)
        return false;
    db::Query q = TQVDATMOD::Query4();
    q.update(IMEXAMMT, {{"RESLT2", text}}, db::Audit::None);
    std::vector<db::Col> key = jug011Key(v, true);
    key.emplace_back("ORDNUM", ORDNUM);
    q.where(key);
    q.exec();
    return true;
}

bool SaveConsultation(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                      const QString& EXMKND, const QString& EXMSEQ, const QString& text)
{
    // An empty patient number ends the test before the database is asked; an unknown visit is
    // refused too.
    if (PATNUM.isEmpty() || RIMRESVMT().SelectByKey({.PATNUM = PATNUM,
                                                     .EXMDAT = EXMDAT,
                                                     .EXMSBK = EXMSBK,
                                                     .EXMTYP = EXMTYP,
                                                     .EXMKND = EXMKND,
                                                     .EXMSEQ = EXMSEQ}) < 1)
        return false;
    db::Query q = TQVDATMOD::Query4();
    q.update(IMRESVMT, {{"REMAK2", text}}, db::Audit::None);
    q.where(jug011Key({PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, {}}, false));
    q.exec();
    return true;
}

}  // namespace jug011
