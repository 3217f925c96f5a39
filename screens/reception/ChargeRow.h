#pragma once
// The charge row of a money event that moves no payment: a reception, its
// cancel, an added examination, a change of the visit's items or burden, each
// with the amounts it charges (negated for a reversal). Every writer of such a
// row builds it here, so that the columns it fixes are fixed once.
#include "records/exam/RIMMAGAMT.h"
#include <QString>

namespace desk {

// What a charge row carries beside the visit's key, in the row's order. ORDDAT
// is the day the money moves; the columns a caller leaves out are empty (ADDTYP,
// RCPTYP) or 0 (the amounts).
struct Charge {
    QString ORDDAT, STATUS, INSUNO, PKGCOD;
    qint64 PKGAMT = 0, CSTAMT = 0, INSAMT = 0, CADAMT = 0, PADAMT = 0;
    QString ADDTYP, CUSTCD, REMARK, RCPTYP;
    qint64 IADAMT = 0;
};

// The row of the visit's charge: ORDNUM (drawn by the insert), CASAMT, CARAMT
// and RECNUM 0, as no payment and no receipt goes with it.
IMMAGAMTRow ChargeRow(const VisitKey& key, const Charge& c);

}  // namespace desk
