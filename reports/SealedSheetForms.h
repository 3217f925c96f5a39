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

// The row of an item and its result in the item columns: the first-round
// page's columns (60 mm) hold their 14 rows (kFirstRoundColumns) exactly, and
// every column of both pages keeps that row, so names and results stay side by
// side with room between the lines.
inline constexpr double kItemColumnHeight = 60;
inline constexpr double kItemRowHeight = kItemColumnHeight / kFirstRoundColumns.first;
// The memos laid out on those rows: names and results of both pages.
inline constexpr const char* kItemMemos[] = {"qm_exmtx1",  "qm_reslt1",  "qm_exmtx2",  "qm_reslt2",
                                             "qm_exmn211", "qm_rslt211", "qm_exmn212", "qm_rslt212",
                                             "qm_exmn221", "qm_rslt221", "qm_exmn222", "qm_rslt222"};

}  // namespace sealedsheet
