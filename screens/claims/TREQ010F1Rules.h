#pragma once
// Rules of the workplace billing screen: the package kind text, the charge split
// of a visit, and the lines of the examination statement.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

namespace req010 {

// The kinds of code group "KND" by code, their names DTLNME: read once per list.
using KindNames = QHash<QString, QString>;

// The display name of a package code: the names of the kinds coded at characters
// 4-5 and 2-3, without "검진" and "전환기", joined by "+"; a code that is blank or
// not a kind is left out.
QString packageKindText(const QString& PKGCOD, const KindNames& kinds);

// One charge group of a visit: its group code and its list-price and insurance sums.
struct ChargeRow {
    QString group;
    qint64 listSum = 0;
    qint64 insuranceSum = 0;
};

struct ChargeSplit {
    qint64 workplace = 0;
    qint64 corporation = 0;
    qint64 package() const { return workplace + corporation; }
};

// The workplace and corporation amounts of a visit from its charge groups: the
// round EXMSEQ, whether the workplace pays everything (payer type "Y"), and the
// workplace's discount rate in percent ("" or no number counts 0).
ChargeSplit chargeSplit(const std::vector<ChargeRow>& rows, const QString& EXMSEQ, bool workplacePaysAll,
                        const QString& discountRate);

// numerator / denominator as a whole number, halves away from zero.
qint64 roundHalfAway(qint64 numerator, qint64 denominator);

// "YYYYMMDD" of the first and last date joined by " ~ ", each "YYYY-MM-DD".
QString periodText(const QString& from, const QString& to);
// Characters 1-6, "-", characters 7-13 of a resident registration number.
QString residentNumberText(const QString& RESNO);
// Characters 1-3, 4-5 and 6-10 of a business number joined by "-".
QString businessNumberText(const QString& SAUPNO);
// The billed party of the statement: name, business number and, when there is one,
// the phone.
QString billedPartyLine(const QString& CUSTNM, const QString& SAUPNO, const QString& TELNO1);

// One row of the examination statement, as the statement form prints it.
struct StatementRow {
    QString examDate;        // "YYYY-MM-DD"
    QString residentNumber;  // "YYMMDD-NNNNNNN"
    QString name;
    QString kindText;        // package kind text
    QString factors;         // the visit's package names joined by "+ "
    QString amount;          // claimed amount with separators
    QString PKGCOD;
    int packageLines = 0;
    qint64 amountValue = 0;  // claimed amount; blank or no number counts 0
};
StatementRow statementRow(const QString& ORDDAT, const QString& RESNO, const QString& PATNME,
                          const QString& PKGCOD, const QStringList& packageNames, const QString& CRQAMT,
                          const KindNames& kinds);

// The header lines of the statement.
struct StatementHeader {
    QString institution;  // the institution's name + " 산업보건센터"
    QString period;       // first ~ last examination date
    QString billedParty;  // billedPartyLine
    QString total;        // sum of the rows' amounts with separators
};
StatementHeader statementHeader(const QString& institutionName, const QString& firstDate, const QString& lastDate,
                                const QString& CUSTNM, const QString& SAUPNO, const QString& TELNO1,
                                const std::vector<StatementRow>& rows);

// The workplace billed for state-funded workplace claims: key
// StatePayerWorkplaceCode of section CLAIM of the local settings file, "H2347"
// when it is not set.
QString statePayerWorkplaceCode();

}  // namespace req010
