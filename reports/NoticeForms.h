#pragma once
// The elements of the notice and appraisal pages of the result report holders:
// the first-round notices (QuickRep1, the three result bands of QuickRep2,
// QuickRep3, QuickRep9) and the appraisal pages (QuickRep12, QuickRep14), with
// the names their fills use.
#include "platform/report/Form.h"
#include "reports/ResultReportRules.h"

#include <QStringList>

namespace resultreport {

// One result column of the first-round notices: the suffix its label names carry.
struct NoticeColumn {
    QString report;   // "QuickRep1", "QuickRep3", "QuickRep2"
    QString band;     // the band that holds it
    QString name, resno, cstnm, orddt, past, trauma, diag, med, life, general, xray, judge, work, jugdt, prndt, hosnm,
        hosno, licen, docto, stamp, place1, place2, grades;
    QString items;    // suffix of the item labels ("", "3", "21", "22", "23")
};
// The columns of the layout (the older one has no QuickRep3 column).
QList<NoticeColumn> NoticeColumns(Layout layout);
// Item code -> label base ("ql_height") of a column; the hepatitis, density and
// function labels by their own names. Empty when the column has no label for it.
QString NoticeItemLabel(const NoticeColumn& c, const QString& code, Layout layout);
// Every item label of a column (cleared for each visit).
QStringList NoticeItemLabels(const NoticeColumn& c, Layout layout);

// Label sets of the appraisal pages, "12" or "14".
QStringList AppraisalResetLabels(const QString& page);
QStringList AppraisalLights(const QString& page);
QStringList AppraisalBoxes(const QString& page);

// Design left of the first segment of a graph row.
constexpr double kGraphLeft = 120;

void AddNoticeElements(report::Form& f, Layout layout);

}  // namespace resultreport
