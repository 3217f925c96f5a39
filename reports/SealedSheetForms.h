#pragma once
// The one-page result sheets on pre-printed stationery: TPRN060F2 (sealed copy,
// with the envelope address blocks) and TPRN080F2 (kept copy, with the doctor's
// line and stamp), each with the first-round page QuickRep1 and the second-round
// page QuickRep2, built anew for every visit. Geometry in millimetres.
#include "platform/report/Form.h"
#include "reports/SealedSheetRules.h"

#include <memory>

namespace sealedsheet {

std::unique_ptr<report::Form> MakeSealedSheetForm(Copy copy);

// The configuration key of the institution's phone line printed on both pages.
inline constexpr const char* kPhoneSetting = "Institution/Phones";

}  // namespace sealedsheet
