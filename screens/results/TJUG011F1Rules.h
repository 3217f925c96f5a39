#pragma once
#include "app/kit/VisitSeen.h"

#include <optional>
// The manual judgement screen's rules without a window: result marks, the meal
// hours of the glucose item, kind names of a package code, the finding-code group
// of a text item, the filling of the automatic judgement dialog, and the writes of
// confirmation, withdrawal, memos, result texts and consultation texts.
#include "app/kit/ResultRows.h"
#include "records/clinical/Findings.h"
#include <QDate>
#include <QHash>
#include <QString>
#include <optional>

class QObject;
class QWidget;

namespace jug011 {


// The result marks and word rule of the result lists.
inline const QString kMark = kit::kLowMark;
inline const QString kHigh = kit::kHighMark;
using kit::ClassMark;
using kit::NormaliseWord;
using kit::NumericMark;
using kit::WordMark;

// The hours since the meal from the result of item "OB002" ("-" read as "0");
// none for an empty result or one that is not a whole number.
std::optional<int> MealHours(const QString& ob002Result);

// The glucose item's name suffix for those hours: "(식전)" for 0 or less and 4
// or more, "(식후" + hours + "시간)" for 1 to 3.
QString GlucoseSuffix(int hours);
inline bool GlucoseAfterMeal(int hours) { return hours >= 1 && hours <= 3; }

// A text result is marked unless it is empty or a normal text, and never for "OY007".
bool TextResultMarked(const QString& text, const QString& EXMCOD);

// Kind names of a package code: the "KND" name of characters 4-5, then "+" and the
// name of characters 2-3, each without the words "검진" and "전환기".
QString KindNames(const QString& PKGCOD, const QHash<QString, QString>& kindNames);

// Life-transition visits carry "07" in characters 2-3 or 4-5 of their package code.
bool IsLifeTransition(const QString& PKGCOD);

// The code group whose findings a text item picks; empty for items without one.
QString FindingCodeGroup(const QString& EXMCOD);

// What the screen hands the automatic judgement dialog for one run.
struct RunFields {
    QDate from, to;
    QString ed_cst, pn_cst, ed_pat, pn_pat, pn_res, pn_sex, pn_age;
    QString p_knd, p_seq, p_run;
};

// Sets the dialog's controls by object name (date edits by date, the others by
// their text) and its properties p_knd, p_seq, p_run. Controls it lacks are skipped.
void FillRunDialog(QObject* dialog, const RunFields& f);

// Creates the dialog "JUG013F1" by name, fills it, runs its selection and closes
// it unseen. False (nothing run) while the dialog is not built.
bool RunJudgementUnseen(QWidget* parent, const RunFields& f);

enum class Confirm { Done, LifeTransitionOpen, Missing, Changed };

// What the list showed of a visit that a confirmation or withdrawal changes: its
// state and its claim numbers (the insurer's general or cancer claim, its oral
// claim, the workplace's), the row named by examinee number and name.
kit::ListedVisit JudgedAsListed(const VisitKey& key, const QString& shownAs, const QString& STATUS,
                                const QString& URQNUM, const QString& TRQNUM, const QString& CRQNUM);

// Confirmation, in one transaction that holds the visit first: refused while a
// life-transition visit has a life-transition judgement without a class; nothing
// for a visit that no longer exists. With `seen`, a visit whose state or claim
// numbers changed since the list showed it is refused (Changed, the refusal in
// `changed`), nothing written.
Confirm ConfirmVisit(const VisitDay& v, const QString& PKGCOD, const QString& JUGDAT, const QString& JUGDOT,
                     const std::optional<kit::ListedVisit>& seen = std::nullopt, QString* changed = nullptr);
// Withdrawal back to "B" without a date, held and compared as ConfirmVisit: a
// visit claimed since the list showed it unclaimed is refused so (the clerk was
// not asked about its claim). False for a visit that no longer exists or changed.
bool WithdrawVisit(const VisitDay& v, const QString& JUGDOT, const std::optional<kit::ListedVisit>& seen = std::nullopt,
                   QString* changed = nullptr);

// The memo of ORDTYP ("1" additional judgement, "0" follow-up): stored (row made
// when missing) for a text, removed for an empty one, in one transaction. True
// when a memo is left.
bool SaveMemo(const VisitDay& v, const QString& ORDTYP, const QString& text);

// The item's result text RESLT2 by order number; false when the item is not there.
bool SaveResultText(const VisitDay& v, const QString& ORDNUM, const QString& text);

// The consultation text REMAK2 of the visit of that key; false without the visit.
bool SaveConsultation(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                      const QString& EXMKND, const QString& EXMSEQ, const QString& text);

}  // namespace jug011
