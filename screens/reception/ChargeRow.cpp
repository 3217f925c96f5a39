/*
 * Turns a visit's charge into the text columns of an IMMAGAMT row, with the payment and receipt
 * columns held at zero; nothing is written to the database here.
 */
#include "screens/reception/ChargeRow.h"

namespace desk {

IMMAGAMTRow ChargeRow(const VisitKey& key, const Charge& c)
{
    // Plain digits with the sign kept, so a reversal's -5000 is stored as "-5000".
    auto num = [](qint64 v) { return QString::number(v); };
    // Designated initializers must follow the order in which IMMAGAMTRow declares its members, so
    // a new column goes in at its declared place.
    return keyed(key, IMMAGAMTRow{.ORDDAT = c.ORDDAT,
                                  .ORDNUM = QStringLiteral("0"),
                                  .STATUS = c.STATUS,
                                  .INSUNO = c.INSUNO,
                                  .PKGCOD = c.PKGCOD,
                                  .PKGAMT = num(c.PKGAMT),
                                  .CSTAMT = num(c.CSTAMT),
                                  .INSAMT = num(c.INSAMT),
                                  .CADAMT = num(c.CADAMT),
                                  .PADAMT = num(c.PADAMT),
                                  .CASAMT = QStringLiteral("0"),
                                  .CARAMT = QStringLiteral("0"),
                                  .RECNUM = QStringLiteral("0"),
                                  .ADDTYP = c.ADDTYP,
                                  .CUSTCD = c.CUSTCD,
                                  .REMARK = c.REMARK,
                                  .RCPTYP = c.RCPTYP,
                                  .IADAMT = num(c.IADAMT)});
}

}  // namespace desk
