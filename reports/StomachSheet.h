#pragma once
// What the stomach record sheet marks for one visit: every option, box and site
// label of the sheet with its text, read from the stomach row and its findings.
#include "records/visit/VisitKey.h"

#include <QHash>
#include <QList>
#include <QString>

namespace cancerreport {

// A label of the sheet that the visit's values write, with the text it carries
// before anything applies.
struct SheetLabel {
    QString name;
    QString reset;
};

// The sheet's marked labels in form order: examination boxes and dates, the
// finding options, detail boxes, free texts, sites and follow-up options of the
// series and the gastroscopy, the tissue options and boxes, the judgement.
const QList<SheetLabel>& StomachSheetLabels();

// The site captions of the sheet ("1-1 위저부" ...) by site code C01..C08.
const QStringList& StomachSiteCaptions();

struct StomachSheet {
    bool found = false;              // the visit has a stomach row
    QHash<QString, QString> labels;  // every label of StomachSheetLabels()
    QString recommendation;          // JUGTXT, with a row only
    QString JUGDOT;                  // the row's doctor
};

// The finding and site marks come from the finding rows whether or not the row
// exists; the rest only with the row.
StomachSheet ReadStomachSheet(const VisitDay& day);

}  // namespace cancerreport
