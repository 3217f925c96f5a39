#pragma once
// The pages of the workplace result report: TPRN020F2 with eleven reports and
// the older TPRN021F2 with ten, each built anew for every visit. Geometry is in
// pixels of 1/96 inch on A4 portrait.
#include "platform/report/Form.h"
#include "reports/ResultReportRules.h"

#include <memory>

namespace resultreport {

// Columns of a result-list row (the detail band's row source).
enum ResultListColumn { RlGroup, RlCode, RlName, RlType, RlFirst, RlSecond, RlPrevious, RlUnit, RlRange1, RlRange2 };
// Columns of an added-item row.
enum AddedItemColumn { AiCode, AiName, AiType, AiResult, AiUnit, AiRange1, AiRange2 };

// Band heights of a list row, in pixels.
constexpr double kListRowHeight = 18;
constexpr double kListTextRowHeight = 26;

std::unique_ptr<report::Form> MakeResultReportForm(Layout layout);

// The check-box labels of the second-round notice pages that every visit starts empty.
QStringList SecondRoundBoxes();      // QuickRep10
QStringList LifeSecondRoundBoxes();  // QuickRep13

}  // namespace resultreport
