#pragma once
// Added items of a received visit, callable without a window: choosing and
// removing them, applying them as ordered item rows and taking them back, and
// the visit's added amounts CADAMT, PADAMT, IADAMT. Each write runs in one
// transaction; the hospital hand-over of an apply runs after its commit.
#include "app/kit/VisitSeen.h"
#include "screens/reception/TIMD010F1Rules.h"
#include <QList>
#include <QString>

namespace addx {

// The dialog's opening parameters.
struct Visit {
    VisitDay key;  // ORDDAT the order date
    QString CUSTCD, PKGCOD, EXAMYY, PATNME, RESNO;
    bool addContract = false;  // "사추가" ticked at the desk
    // The visit as the window showed it: every write below refuses, writing
    // nothing, when the visit changed since (Outcome.stale, kit::StaleVisitError
    // from AddItems).
    kit::VisitSeen seen;
};

// Amounts of a chosen item: payer index 0 "개인", 1 "무료", 2 "사업장", 3 "본인10%".
struct ItemAmounts {
    QString EXMAMT, INSAMT;
};
ItemAmounts AmountsFor(int payerIndex, const QString& EXMKND, const QString& CUSTCD, const QString& price,
                       const QString& insurerPrice);

struct Totals {
    qint64 workplace = 0, personal = 0, insurer = 0;
    bool any = false;  // the visit has applied rows of the order date
};
// Over the applied rows of the order date: type "3" to the workplace, the
// others to the person, types "2" and "4" also their insurer share; with
// "사추가" in round 1 the workplace starts at the yearly contract amount.
// Person and workplace rounded half up to tens.
Totals AddedTotals(const Visit& v);
// Stores the totals on the visit when there are applied rows.
Totals Recalculate(const Visit& v);

struct Candidate {
    QString EXMCOD, name, price, insurerPrice;
};
// Inserts the candidates the visit does not have yet (USETYP "N"); the texts
// for the status bar of those inserted.
// `after`, when given: the visit as the write left it.
QStringList AddItems(const Visit& v, int payerIndex, int organIndex, const QList<Candidate>& items,
                     kit::VisitSeen* after = nullptr);

struct Outcome {
    bool ok = true;
    QString message;  // a refusal: nothing written
    int counted = 0;
    QStringList done;  // status texts
    Totals totals;
    int focusRow = -1;  // the row a refusal names
    bool stale = false;  // refused: the visit changed since the window read it (`message` says how)
    kit::VisitSeen seen;  // the visit as a write left it
};
// A row of the selected-items grid.
struct Chosen {
    QString EXMCOD, name, ADDTYP, CELTYP, EXMAMT, INSAMT, USETYP, ROOMCD, SLIPCD, RSLTYP, KNDTYP;
};
// Deletes the chosen rows that are not applied; applied rows go back through Cancel.
Outcome RemoveItems(const Visit& v, const QList<Chosen>& rows);
// Applies the rows not applied yet (item rows, use flag, totals, the charge row
// "추가검사 접수자료", the open receipt); then, with sendOrders at the linked
// site, hands the orders over and marks them PROTYP "A".
Outcome Apply(const Visit& v, const QList<Chosen>& rows, const QString& today, const QString& now, bool sendOrders);
// Takes the rows back after every refusal was checked; the charge row "추가검
// 사 취소자료" with the negated sums of the rows actually deleted.
Outcome Cancel(const Visit& v, const QList<Chosen>& rows, const QString& today);

}  // namespace addx
