#pragma once
// The tube label (52.9 x 24.9 mm) and its printing on the label printer named
// by key BarcodePrinter of section PRINT of the local settings file.
#include "platform/report/Form.h"
#include "platform/report/Output.h"
#include "screens/reception/Specimens.h"
#include <memory>

namespace spc {

// The label report "QuickRep1"; the barcode left at barcodeLeft mm, centred or left aligned.
std::unique_ptr<report::Form> MakeTubeLabel(double barcodeLeft, bool centred);
// Fills the label and prints it without preview on the label printer. Where it
// cannot reach one ("프린터 설정을 하시기 바랍니다." and the like) the run says
// so and offers the preview (report::Output); what came of it, with the message
// of a job that failed there as its error.
report::OutputResult PrintLabel(report::Form& form, const QString& patient, const Label& label);

// The microbiology request sheet of a visit's first collected culture item.
struct MicrobiologySheet {
    QString patnum, patnme, sexAge, orddat, doctor, spcdat, tubnme, disease, specimenCode, specimenNumber;
};
std::unique_ptr<report::Form> MakeMicrobiologySheet(const MicrobiologySheet& s);
// Prints it on the default printer without preview, or in the preview the run
// offers without one; the message when it could not print.
QString PrintMicrobiologySheet(const MicrobiologySheet& s);

}  // namespace spc
