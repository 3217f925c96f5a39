#pragma once
// The institution's own name, telephone and address on the printed forms, each
// read from one place: the name is the code row "HOS"/"H01" (기초코드 병원명),
// the telephone and the address are `Telephone` and `Address` of section
// [Institution] of the configuration. A configuration of an earlier version
// keeps them under other keys; those are still read while the one place is empty.
#include <QString>

namespace kit {

// The name of the code row "HOS"/"H01"; without one, [Institution] Name,
// [REPORT] InstitutionName or [Site] InstitutionName.
QString InstitutionName();
// [Institution] Telephone; without it [Institution] Phones, [Site] Telephone,
// [REPORT] InstitutionPhones or [REPORT] TelephoneLine.
QString InstitutionTelephone();
// [Institution] Address; without it [REPORT] InstitutionAddress.
QString InstitutionAddress();

// The institution line of the forms: the name and " 산업보건센터", or the name
// alone when it already ends so ("새봄산업보건센터"); " 산업보건센터" without a name.
QString CentreLine(const QString& institutionName);

}  // namespace kit
