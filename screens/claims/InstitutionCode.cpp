/*
 * Reads the institution's code through a new row object on each call; a select result of zero or
 * below gives an empty string.
 */
#include "screens/claims/InstitutionCode.h"

#include "records/master/RIMOCODMT.h"

namespace claims {

QString careInstitutionCode()
{
    RIMOCODMT code;
    return code.SelectByKey(QStringLiteral("HOS"), QStringLiteral("H01")) > 0 ? code.DTLTYP.text().trimmed()
                                                                              : QString();
}

}  // namespace claims
