#pragma once
// The reception print forms as report designs: the overlays of the pre-printed
// OMR and examination sheets, the whole examination sheet, the special
// questionnaire, the in-hospital guide and the cytology request. One form
// "TIMD010F2" holds every report; it is built anew for each print.
#include "platform/report/Form.h"
#include "platform/report/PageModel.h"
#include "screens/reception/ReceptionPrint.h"

#include <memory>

namespace rprint {

// The installation's texts on the forms: the logo of the questionnaire (the
// report logo setting), the institution's name and telephone (app/kit/Institution.h)
// and its department line ([REPORT] DepartmentLine).
struct FormSettings {
    QString logo;
    QString institution;
    QString department;
    QString telephone;
    static FormSettings current();
};

std::unique_ptr<report::Form> MakeReceptionForms();
// Fills every report of the form from the visit's data (ticked or not).
void FillReceptionForms(report::Form& form, const PrintData& data, const FormSettings& settings);
// The laid-out pages of one check box's form; the cytology requests get their
// test and specimen lines and the visit's slip and source codes first.
report::Document LayoutChosen(report::Form& form, const QString& checkBox, const PrintData& data);

}  // namespace rprint
