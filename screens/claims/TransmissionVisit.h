#pragma once
// The examinee sections of one first-round visit of the transmission file: the
// five sets read for the visit's own window, the after-care and chosen codes
// read once for it, the organ codes and the item master of "G2101" once per
// run; the claim stamps of a subsidised run collected for the run to make.
#include "records/visit/VisitKey.h"
#include "screens/claims/TransmissionRun.h"
#include "screens/claims/TransmissionXml.h"

#include <QHash>
#include <QList>
#include <QString>

namespace trx {

// Look-ups of a run: organ codes ("TAG") and the year's item "G2101" amounts.
struct RunLookups {
    QHash<QString, QString> organs;
    bool g2101InMaster = false;
    QString g2101NATAMT, g2101INSAMT;
    static RunLookups read(const QString& EXAMYY);
};

// A listed visit with the values of its workplace row.
struct ListedVisit {
    VisitDay first;  // the first-round visit and its ORDDAT
    QString ORDDT2;  // its second-round date, empty without
    QString RESNUM, PATNME;
    QString careCode, MANANO, OPENNO, CUSTNO;  // as in the workplace section
    QString CUSTCD, EXAMYY;
    bool subsidised = false;
};

// EXP, PER, RES, REQ (subsidised only) and PAP sections of the visit, in that
// order; the claim stamps (first round, and second when there is one) of claim
// rows without a claim number are appended to `claims`, dated `today`. A value
// that is no number throws BadValue naming the examinee.
QString VisitSections(const ListedVisit& visit, const RunLookups& lookups, const QString& today,
                      QList<ClaimStamp>& claims);

}  // namespace trx
