#pragma once
// The report screens' filter strip: the kit's (app/kit/FilterStrip.h) and the
// judgement correction of a result-report grid.
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"

namespace filterstrip {

using namespace kit;

inline void FillDoctorCombo(QComboBox* doctor, int current) { FillDoctors(doctor, current); }

// The judgement correction of the grid's current visit over the screen's period.
void OpenCorrection(QWidget* parent, const StringGrid* grid, const QDateEdit* from, const QDateEdit* to);

}  // namespace filterstrip
