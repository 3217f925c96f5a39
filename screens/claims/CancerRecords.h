#pragma once
// The unit headers of a cancer-screening claim, built without a window: record
// "1" (1018 bytes) with the five sections' sums and record "5" (450 bytes) with
// the health centre's share. Counts and amounts are the texts the sum queries
// give, padded with "0" on the left; a share's fraction keeps its point.
#include "screens/claims/GeneralRecords.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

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

// ---- the examinee's records ---------------------------------------------------
// Record "2" (4200 bytes: the stomach, colorectal, liver, breast and cervical
// results, stored in three pieces) and record "4" (231 bytes, the questionnaire).

// The column without its "0"s; "N" when nothing is left.
QString cancerClass(const QString& column);
// k bytes, byte i "1" when character i of the column is "Y", else "0".
QString yesFlags(const QString& column, int k);
// The section (1 stomach, 2 breast, 3 colorectal, 4 liver, 5 cervix, the order of
// CANTP1 to CANTP5) of the examinee's one "Y1012": the first class "3", else the
// first "2"; 0 when none.
int y1012Section(const QStringList& cantp);
// "0" without a package of the section's order type; else "1" without a health
// centre, "2" with one, "3" with one for medical aid.
QString claimClassDigit(bool ordered, const QString& healthCentre, bool medicalAid);
// Byte 3 of a tissue or site answer, its "9" written as `nine`; "N" when shorter.
QString thirdByte(const QString& v, QChar nine = u'9');
// The liver's HBs class from HCCALT and HBSRLT; the HCV value as written and its
// class. A present value that is no number raises cp949::FieldError.
QString hbsClass(const QString& hccalt, const QString& hbsrlt);
QString hcvValue(const QString& hcvrlt, bool liverRow);
QString hcvClass(const QString& value, bool liverRow);
// The questionnaire's family answer (QUE031 ..): six "N" after a first "0", else
// "N" as "1" and "Y" as "2".
QString familyAnswer(const QString& v);
// Byte 201 and bytes 202-206 of a screening answer (QUE051 ..).
QString screeningFlag(const QString& v);
QString screeningAnswer(const QString& v);
// The place (1 to 5) of the first "Y" among the first five bytes; "1" when none.
QString firstYesPlace(const QString& v);

// One finding of a section, with its lesion flags (empty without a lesion row);
// the breast's of order types "1" and "2" with the typed site's name.
struct CancerFinding {
    QString jugcod, jugnme;
    QString flags, lesnme;
    QString flags2, lesnme2;
    QString candat;  // the examination date the finding was read of
};
struct CancerDoctor {
    QString liceno, usernm, resno;
};
// A section row as read for the claim; an empty row when the visit has none.
struct CancerSection {
    bool present = false;
    QHash<QString, QString> row;  // its columns, trimmed
    QString text;                 // JUGTXT
    CancerDoctor doctor;          // blank without JUGDOT or its user
    std::vector<CancerFinding> findings, findings2;  // order types "1" and "2" (breast: all)
    QString lesionFlags;          // liver: all findings of order type "1"
    QString operator[](const char* column) const { return row.value(QLatin1String(column)); }
};
// DTLTYP of a code row; nullopt when the row is missing.
using CancerCodes = std::function<std::optional<QString>(const QString& group, const QString& code)>;

struct CancerExamineeInput {
    RecordHead head;
    QString exmtyp, orddat, jugdat, agrtyp;
    QString telno1, telno2, email;
    QStringList cantp;          // CANTP1 to CANTP5 of the visit
    QString healthCentre;       // the claim's, trimmed
    bool medicalAid = false;
    bool withY1012 = false;     // the check box ticked
    QString orderTypes;         // the order types of the visit's package lines
    CancerSection stomach, colorectal, liver, breast, cervix;
    bool questionnaire = false;
    QHash<QString, QString> answers;  // QUE011 .. QUE141, trimmed
    CancerCodes codes;
};
struct CancerExamineeRecords {
    QString result1, result3, result4;  // bytes 1-1910, 1911-3497, 3498-4200 of record "2"
    QString answers;                    // record "4"; empty without a questionnaire
};
CancerExamineeRecords cancerExamineeRecords(const CancerExamineeInput& in);

}  // namespace insclaim
