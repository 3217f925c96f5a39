#pragma once
// The unit headers of a cancer-screening claim, built without a window: record
// "1" (1018 bytes) with the five sections' sums and record "5" (450 bytes) with
// the health centre's share. Counts and amounts are the texts the sum queries
// give, padded with "0" on the left; a share's fraction keeps its point.
#include <QHash>
#include <QString>

namespace insclaim {

struct CancerHeaderInput {
    QString businessYear, institution, urqnum, claimDate, closingDate;
    bool medicalAid = false;  // the claim's flag "Y"
    QString healthCentre;     // trimmed; empty without one
    QString count, amount;    // the unit's totals
    // CNTnnn / AMTnnn of the section queries, the "Y1012" pairs of the mode among
    // them; a pair that is missing or empty is written as "0".
    QHash<QString, QString> sums;
};
QString cancerHeaderRecord(const CancerHeaderInput& in);
QString healthCentreHeaderRecord(const CancerHeaderInput& in);

// The unit's amount without "Y1012" ticked: the section amount and the "Y1012"
// charges added exactly; record "1" truncated toward zero to tens, record "5" only
// its fraction dropped. A text that is no number raises cp949::FieldError.
QString cancerUnitAmount(const QString& sections, const QString& y1012);
QString healthCentreUnitAmount(const QString& sections, const QString& y1012);

}  // namespace insclaim
