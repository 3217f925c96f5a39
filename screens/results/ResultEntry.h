#pragma once
// The result entry screen's writes without a window: the result save of the
// number-and-word grid with its interpretation texts, the missing-results mark,
// the judgement request and its cancel, the request of a whole list and the order
// hand-over of a request at the linked site. Each save runs in one transaction.
#include "records/clinical/Findings.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace rlt011 {

// The missing-results mark of a visit on its examination date, one query.
QString MissingMarkOf(const VisitDay& v);
// The marks of every visit examined in a period (of one examinee when given),
// read in one query when made; a visit without missing items has none.
class MissingMarks {
public:
    MissingMarks(const QString& from, const QString& to, const QString& PATNUM = {});
    QString of(const VisitDay& v) const;
    // The visit's item codes without a result, in list order.
    QStringList codesOf(const VisitDay& v) const;

private:
    QHash<VisitDay, QStringList> codes_;
};

struct ResultRow {
    QString ORDNUM, result;
};
// Interpretation texts of the lung function ("HH006", with its finding row) and of
// hepatitis B ("OY104"); written only when present.
struct Interpretations {
    QString lungCode, lungText, lungType;
    QString hepatitis;
};

enum class Save { Done, Judged, Missing };
// Writes RESLT1 of every row (edit stamps) and the interpretations, in one
// transaction. A visit that is gone, or stored as judged ("D"), is left as it is.
Save SaveResults(const VisitDay& v, const std::vector<ResultRow>& rows, const Interpretations& extra);

// The long result of one text item (RESLT2, edit stamps); false when the row is
// gone or the visit is judged.
bool SaveLongResult(const VisitDay& v, const QString& ORDNUM, const QString& text);

// The score text of "OY116"/"OY210" stored as RESLT2 when it differs from the
// stored one (edit stamps); never on a judged visit. True when written.
bool StoreScoreText(const VisitDay& v, const QString& EXMCOD, const QString& text);

// Whether the item holds a questionnaire score text: "OY116" per hazard package,
// "OY210" per organ group.
bool IsScoreItem(const QString& EXMCOD);
// The score text of such an item from the visit's special questionnaire answers,
// computed afresh and stored as StoreScoreText does; empty without answers.
QString RefreshScoreText(const VisitDay& v, const QString& EXMCOD);

enum class Request { Done, Missing, Judged, NotRequested };
// "판정의뢰": JUGTYP "Y", REQDAT today, CONTYP "Y"; kind "95" is judged at once
// (STATUS "D", JUGDAT today, JUGDOT the listed doctor). Only a received ("B") visit.
Request RequestJudgement(const VisitDay& v, const QString& today, const QString& JUGDOT);
// "의뢰취소" by the stored status: a judged visit is refused, except kind "95",
// whose request judged it; that one goes back to "B".
Request CancelRequest(const VisitDay& v, const QString& CONTYP, const QString& JUGDOT);

// One work-list row for "일괄의뢰".
struct ListedVisit {
    VisitDay key;
    QString STATUS, JUGTYP, mark;
};
// Requests the rows of status "B", not requested, without the missing-results
// mark, and sets their RSLTYP "Y"; one transaction. Returns the rows requested.
std::vector<int> RequestAll(const std::vector<ListedVisit>& rows, const QString& today);

// The order hand-over of a request at the linked site: each "H" item not yet queued
// is posted with its result in field 21; ACPDAT/ACPDOT are stamped only on orders
// the queue holds or that were posted. Stops at the first link error.
struct HandOver {
    int posted = 0, stamped = 0;
    QString error;
};
HandOver HandOverResults(const VisitDay& v, const QString& today, const QString& now, const QString& userId);

}  // namespace rlt011
