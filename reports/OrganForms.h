#pragma once
// The breast, colorectal, liver and cervix places of the cancer-screening
// report's notices and record sheets (organ 1 breast .. 4 cervix).
#include "platform/report/Form.h"

#include <QImage>

namespace cancerreport {

// The organ's examination and result places inside the notice frame; `L` is
// the layout's digit, "7" plain or "8" sealed.
void AddOrganNoticePlaces(report::Band& b, int organ, const QString& L, double top, bool sealed);
// The organ's result table of its record sheet, below the frame's header.
void AddOrganSheetPlaces(report::Band& b, int organ);
// The breast diagram of the record sheet: both breasts from the front, the
// right one on the left half, six numbered regions each.
const QImage& BreastDiagram();

}  // namespace cancerreport
