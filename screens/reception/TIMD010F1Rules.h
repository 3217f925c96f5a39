#pragma once
// The reception desk's money rules and its multi-row writes, callable without a
// window: cancer-screening amounts, the added amounts, the split of the amount
// boxes by workplace type, the button states of a loaded visit, and the two
// writes the desk makes outside the saves (sleep endoscopy, remark and classes).
#include "app/kit/VisitSeen.h"
#include "app/kit/Fill.h"
#include "screens/reception/ChargeSplit.h"
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"
#include "records/visit/VisitKey.h"
#include "screens/reception/ChargeSplit.h"

namespace desk {

// ---- Cancer-screening amounts ----

// The question a 진료예약 or 진료접수 (`action`: "예약", "접수") asks first of a
// cancer visit (EXMKND "04") that one of its first four organs screens at the
// insurer's whole cost (class item 1, 공단100%) and no health centre is chosen
// for; empty when none is asked. The cervix and the 10%부담 class take no part.
QString HealthCentreQuestion(const QString& EXMKND, const std::array<int, 5>& classes, const QString& HEALCD,
                             const QString& action);

// One row of the visit's package insurance sums: code "Y1012" (consultation) or
// "EXMSUM" (items), the package order type "1".."5" (organ), the sum.
struct CancerSumRow {
    QString code;
    QString orderType;
    double amount = 0;
};

struct CancerAmounts {
    qint64 package = 0;    // P
    qint64 insurance = 0;  // I
    // The choices ("1".."3") to store: an organ without a consultation row
    // becomes "1".
    std::array<QString, 5> choices;
};

// choices: "1" 해당없음, "2" 공단100%, "3" 10%부담 for stomach, breast, colon,
// liver, cervix. Workplace "H2309" is charged the insurance amount as package.
CancerAmounts RecalcCancerAmounts(const std::vector<CancerSumRow>& rows, const std::array<QString, 5>& choices,
                                  const QString& CUSTCD);

// ---- Added amounts ----

struct AddedItem {
    QString ADDTYP;
    qint64 EXMAMT = 0;
};
struct AddedAmounts {
    qint64 company = 0;
    qint64 person = 0;
};
// Type "1" rows are the examinee's, type "3" the workplace's; other types count
// for neither. yearlyCompanyAdded is the workplace's CADAMT of the year when
// "사추가" is ticked and the row exists, else 0.
AddedAmounts SumAddedAmounts(const std::vector<AddedItem>& items, qint64 yearlyCompanyAdded);

// ---- The amount boxes ----

enum class WorkplaceType { General = 0, WorkplacePays = 1, AtDesk = 2 };  // "일반", "사부담", "수납"

struct AmountBoxes {
    qint64 pkgamt = 0, cstamt = 0, insamt = 0, indamt = 0, padamt = 0, cadamt = 0, rptamt = 0;
};
// The boxes after a change of the workplace type: shares from the charge split
// (workplace-pays already folded into W by it), added amounts as summed.
AmountBoxes BoxesForWorkplaceType(WorkplaceType type, const ChargeShares& shares, const AddedAmounts& added);

// ---- Button states of a loaded visit ----

struct ButtonStates {
    bool rsvsav = true, acpsav = false, cancel = false, exmadd = false, print = false, recsav = false,
         spcprn = false, custypEnabled = true;
    QString cancelCaption = QStringLiteral("예약취소");
    QString statusName;  // empty: unchanged
};
// found false: no visit; otherwise by STATUS ("A" reserved, "B" received, other).
ButtonStates ButtonsFor(bool found, const QString& STATUS);

// "남은인원" of a doctor: a day's capacity of 100 less the received examinees.
inline qint64 RemainingForDoctor(qint64 received) { return 100 - received; }

// Checkup kinds with cancer screening.
inline bool IsCancerKind(const QString& EXMKND) { return EXMKND == QLatin1String("04") || EXMKND == QLatin1String("14"); }

// ---- A stored visit as the desk shows it ----

// One package line of the visit: the package grid's row.
struct PackageLine {
    QString PKGNME, PKGCOD, ORDTYP;
    qint64 PKGAMT = 0, CSTAMT = 0, INSAMT = 0;
};

struct LoadedVisit {
    bool found = false;
    // The values shown as they are, by column (for kit::FormFill): STATUS, ORDSEQ,
    // CUSTCD, CUSTNM, PKGCOD, PKGNME, PKAGRP, INSCOD, INSUNO, HEALCD, HEALNM
    // (only when the code is named), REMARK, HEALTP, AGRTYP, SLPTYP and the
    // amount boxes PKGAMT .. MISAMT, whole won as the boxes hold them.
    kit::Row texts;
    QString STATUS, ORDDAT;
    // Radio indices: workplace type (1 workplace pays, 2 at the desk, else 0),
    // the classes (stored "1".."n" as index 0.., an empty class as its default)
    // and the five cancer choices.
    int custyp = 0, heptyp = 0, ekgtyp = 0, paptyp = 0, paptp2 = 0, instp1 = 0, instp2 = 0, natitp = 0;
    std::array<int, 5> cantp{};
    bool firstStageShown = false;  // INSTYP "Y"
    std::vector<PackageLine> packages;
    ButtonStates buttons;
    // The dates of the three rounds before the visit (before the first round of
    // a second-round visit) whose judgements the desk lists; all empty for none.
    std::array<QString, 3> previousRounds;
    // The stored visit as shown, for the actions' check that it is still so.
    kit::VisitSeen seen;
    // The examinee's history where it came with the visit: the rows of ORDTYP "1"
    // and "2" of `history`, read over `historyOf`.
    std::shared_ptr<const RIMRESVMT> history;
    HistoryAlong historyOf;
};

// The first payment day of the history's receipts: three years before the visit's date.
QString HistoryFrom(const QDate& ORDDAT);

// Reads the visit of the key and applies the desk's amount rules: at the desk
// the workplace amount is 0; a reserved visit ("A") takes its added amounts from
// the charged items (with the workplace's yearly added amount when
// companyAdded), all of them the examinee's at the desk; the examinee's share,
// the amount due, the paid receipts and what is still open follow. found false
// without the visit. With `withHistory` the examinee's history up to the key's
// date comes in the same read.
LoadedVisit LoadVisit(const VisitDay& key, bool companyAdded, bool withHistory = false);

// A visit as read, or as a reception left it: every column (REMARK included), the
// workplace's name, the paid sums of its receipts (CASAMT, CARAMT), the dates of
// the three rounds before it and its package lines.
struct VisitShown {
    IMRESVMTRow visit;
    QString CUSTNM, CASAMT, CARAMT;
    std::array<QString, 3> previousRounds;
    std::vector<PackageLine> packages;
    std::optional<QString> yearlyAdded;  // the workplace's, where read with the visit
    std::optional<std::vector<AddedItem>> added;  // a reserved visit's added items, where read with its lines
};
// LoadVisit's values of a visit in hand; a reserved visit reads its added amounts.
LoadedVisit ShowVisit(const VisitShown& shown, const VisitDay& key, bool companyAdded);
// The package lines of a list read of the visit's packages.
std::vector<PackageLine> PackageLines(const RIMRESVPT& packages, int rows);
// The three rounds' dates as the desk lists them: trimmed, all empty when the
// first is.
std::array<QString, 3> PreviousRounds(const QString& first, const QString& second, const QString& third);

// ---- Writes ----

// Sleep endoscopy of a reserved visit: the "SSLEEP" added item made present
// (checked, at the list price of the year) or removed, and SLPTYP with the
// recomputed personal added amount (the type "1" sum to tens) stored, in one
// transaction. Returns PADAMT.
qint64 StoreSleepEndoscopy(const VisitDay& key, bool checked, const QString& year);

// The remark action's values.
struct RemarkInput {
    QString INSUNO, HEPTYP, EKGTYP, PAPTYP, PAPTP2, INSTP1, INSTP2, AGRTYP, NATITP;
    QString CUSTCD, REMARK, PKGCOD, EXAMYY;
};
// "07" when characters 2-3 or 4-5 of the package types text are "07", else "09"
// when one of them is, else empty.
QString FixedItemKind(const QString& PKGCOD);
// The long result the chest item carries while the examinee is pregnant.
inline const char* kPregnantChestResult = "미촬영(임신중)";

// Stores the remark, the visit's classes, the chest item's pregnancy result and
// the hepatitis items, and the insurance number on the examinee found by
// number (keyed by its resident number, its hire date kept), in one
// transaction. The chest result is emptied only while it holds the pregnancy
// text, so a reading entered since stays.
void UpdateRemarkAndClasses(const VisitDay& key, const RemarkInput& in);

}  // namespace desk
