#pragma once
// What the stomach page of the cancer-screening result notice shows for one
// visit, read from its stomach result row, findings and code names.
#include "records/visit/VisitKey.h"

#include <QString>
#include <QStringList>

namespace cancerreport {

// The detail lists of the stomach row's flag strings (the free text comes last).
extern const QStringList kStomachFindingDetails;  // CANE11 / CANE21
extern const QStringList kStomachCancerTypes;     // TISCA1
extern const QStringList kStomachOtherTissue;     // TISET1

struct StomachNotice {
    bool found = false;             // the visit has a stomach row
    QString examName;               // "위조영촬영술" or "위내시경"; empty without an examination
    QString examYear, examMonthDay; // "2025", "03월 10일)"
    QStringList findings;           // finding lines, each followed by its site line
    bool tissueShown = false;       // the tissue row: line, caption and notes
    QStringList tissue;             // class text, then the detail line
    QString judgement;              // the judgement memo's text; empty adds nothing
    QString recommendation;         // JUGTXT
    QString doctorCode;             // the doctor of the notice
    QString doctorName, doctorLicence;
};

// The stomach notice of the visit's examination date; `fixedDoctor` the screen's
// stomach doctor (empty: the row's).
StomachNotice ReadStomachNotice(const VisitDay& day, const QString& fixedDoctor);

}  // namespace cancerreport
