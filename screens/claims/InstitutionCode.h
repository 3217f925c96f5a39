#pragma once
// The institution's care code that heads the insurer's claim records, the claim
// file names and the transmission file: the code type of the code row "HOS"/"H01".
#include <QString>

namespace claims {

// DTLTYP of "HOS"/"H01", trimmed; empty when the row or its code type is missing.
QString careInstitutionCode();

// Why a claim or transmission run without the code stops, and where it is registered.
inline const QString kNoInstitutionCodeMessage =
    QStringLiteral("요양기관기호가 등록되지 않았습니다.\n\n"
                   "코드 > 기초코드의 예약코드 \"병원명\"에 코드 H01 을 등록하고 "
                   "코드타입에 요양기관기호를 입력하세요.");

}  // namespace claims
