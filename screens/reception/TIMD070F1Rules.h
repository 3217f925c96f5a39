#pragma once
// The cashier's lists without a window: the unpaid and paid receipts of a range
// of examination dates, and the money events of a range of payment dates, each
// read once with its balances and totals.
#include <QString>
#include <vector>
#include "records/visit/VisitKey.h"

namespace cashier {

// A standing receipt that still owes (unpaid, or paid in part), with its visit,
// as read; names looked up.
struct UnpaidRow {
    VisitKey key;
    QString PATNME, RESNO, CUSTNM, PKGNME, RECDAT, RECNUM, RECEID, PKGCOD, PKGAMT, CSTAMT, INSAMT, PADAMT, CADAMT,
        CASAMT, CARAMT, STATUS, INSUNO, ADDTYP, CUSTCD;
    QString RCPTYP;               // "Y" for a receipt paid in part
    QString kindName, roundName;  // "KND" and "SEQ" names
    QString kindNames;            // of the package code
    qint64 balance = 0;           // pay::UnpaidBalance
};

// A paid receipt with its visit, card reply and charge day, as read.
struct PaidRow {
    VisitKey key;
    QString PATNME, RESNO, CUSTNM, PKGNME, RCPDAT, RECDAT, RECNUM, RECEID, PKGCOD, PKGAMT, CSTAMT, INSAMT, PADAMT,
        CADAMT, CASAMT, CARAMT, CARDCD, CARDNO, CARDNM, CARDYM, CARDHB, CARDAP, CARDAT, JNPYNO, MEIPCD, MEIPNM, MEIPNO,
        GAMGNO, ANSCOD, ANSMSG, MAGDAT, MAGAID, STATUS, INSUNO, ADDTYP, CUSTCD, VANTYP, VANSEQ, CARTYP;
    QString kindName, roundName, kindNames;
    qint64 cash = 0, card = 0;
    qint64 open = 0;  // package and added amounts less insurance and what was paid
};

struct DailyLists {
    std::vector<UnpaidRow> unpaid;  // oldest first
    qint64 unpaidTotal = 0;
    std::vector<PaidRow> paid;  // newest change first
    qint64 cash = 0, card = 0, open = 0;
};

// The receipts of visits examined from `from` to `to` ("YYYYMMDD"), of one
// workplace when given; the paid ones only of this workstation when
// ownWorkstation.
DailyLists LoadDailyLists(const QString& from, const QString& to, const QString& CUSTCD, bool ownWorkstation);

// A money event of the period list: a cash row when its cash amount is given
// and not 0, else a card row when its card amount is; else neither. A charge row
// with both amounts (written so before each row carried one form) gives a cash
// line and then a card line.
struct PeriodRow {
    VisitKey key;
    QString RECDAT, ORDDAT, RESNO, PATNME, EDITIP, ORDDT2, ORDNUM;
    QString kindNames;
    bool sameDay = false;  // the row above is of the same receipt date (the first: an empty one)
    bool cashRow = false, cardRow = false;
    qint64 cash = 0, card = 0;
};

struct PeriodList {
    std::vector<PeriodRow> rows;
    qint64 cash = 0, card = 0;
};

// The money events of payment dates `from` to `to`, of one workplace and of one
// workstation address when given, in the order of sortKey ("REC", "TYP", "RIP")
// and direction ("A" ascending).
PeriodList LoadPeriodList(const QString& from, const QString& to, const QString& CUSTCD, const QString& EDITIP,
                          const QString& sortKey, const QString& direction);

}  // namespace cashier
