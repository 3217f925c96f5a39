#pragma once
// Rules of the workplace billing screen: the package kind text, the charge split
// of a visit, and the lines of the examination statement.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>
#include "records/visit/VisitKey.h"

namespace claims {
struct BilledVisit;
}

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
// Characters 1-3, 4-5 and 6-10 of a business number joined by "-".
QString businessNumberText(const QString& SAUPNO);
// The billed party of the statement: name, business number and, when there is one,
// the phone.
QString billedPartyLine(const QString& CUSTNM, const QString& SAUPNO, const QString& TELNO1);

// One row of the examination statement, as the statement form prints it.
struct StatementRow {
    QString examDate;        // "YYYY-MM-DD"
    QString residentNumber;  // masked, "YYMMDD-N******": the statement goes to the workplace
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

// What a workplace row still needs before "청구", in the screen's words.
inline const QString kApplyNoneMarkedMessage =
    QStringLiteral("청구금액을 적용할 수진자가 선택되지 않았습니다.\n\n"
                   "수진자 목록에서 수진자를 클릭하여 선택한 후 적용하세요. (여러 명은 끌거나 Shift/Ctrl 과 함께 클릭)");
inline const QString kApplyNoAmountMessage =
    QStringLiteral("일괄적용할 할인금액이 없습니다.\n\n할인금액을 입력하거나 일괄적용을 해제하세요.");
inline const QString kStoredNothingMessage =
    QStringLiteral("저장된 청구금액이 0 입니다.\n\n수진자를 선택하여 적용한 후 저장하여야 청구할 수 있습니다.");
inline const QString kClaimNeedsAmountsHint = QStringLiteral("청구금액을 적용하여 저장한 후 청구할 수 있습니다.");

// ---- Loads of the screen: the records read and the rules applied, in one call.

// The top bar's filters. Dates "YYYYMMDD"; an empty kind, round or workplace
// filters nothing; claimed "Y" claimed rows, "N" unclaimed ones, "" both.
struct BillingFilters {
    QString ORDDAT, ORDDT2, EXMKND, EXMSEQ, CUSTCD, claimed;
    bool stateFunded = false;
};

// One row of the workplace list: the visits of a workplace, kind, package, claim,
// year and booklet flag, billed together.
struct WorkplaceRow {
    QString kindText, CUSTNM, SAUPNO, TELNO1, EXMKND, PKGCOD, CUSTCD, REQNUM, EXAMYY, POCKET;
    qint64 workplaceAmount = 0;  // CSTAMT + CADAMT of the visits
    qint64 claimedAmount = 0;    // CRQAMT of the visits
    int visits = 0;
};
std::vector<WorkplaceRow> loadWorkplaces(const BillingFilters& filters);

// One visit of a workplace row.
struct ExamineeRow {
    VisitKey key;
    QString ORDDAT, PATNME, RESNO, CUSTYP, PKGCOD, PKGNME, INSUNO, REQNUM;
    qint64 workplaceAmount = 0;  // CSTAMT + CADAMT
    qint64 claimedAmount = 0;    // CRQAMT, as stored or as typed since
    qint64 listedClaimed = 0;    // CRQAMT as listed
    qint64 CADAMT = 0;
};
// The visits behind a row, by name and examinee number: of its claim, or the
// unclaimed ones of an unclaimed row.
std::vector<ExamineeRow> loadExaminees(const BillingFilters& filters, const WorkplaceRow& row);

// One row of the overview of every visit.
struct StatusRow {
    QString kindText, CUSTNM, SAUPNO, CRQDAT, URQDAT, ORDDAT, ORDDT2;
    int visits = 0;
    qint64 workplaceAmount = 0, claimedAmount = 0, insurerAmount = 0, insurerClaimed = 0;
};
std::vector<StatusRow> loadExamStatus(const BillingFilters& filters);

// The statement of a claimed row: its rows and header lines.
struct Statement {
    StatementHeader header;
    std::vector<StatementRow> rows;
    qint64 total = 0;
};
// The visits of the workplace CUSTCD with a claimed amount in the period of the
// claim REQNUM (its first and last examination date), of that claim only when
// onlyClaim; each with its package names, read in one statement for all.
std::vector<StatementRow> statementRows(const QString& REQNUM, bool onlyClaim, const QString& CUSTCD,
                                        const KindNames& kinds, QString* firstDate = nullptr,
                                        QString* lastDate = nullptr);
// The same over a period given, of the claim REQNUM only when it is not empty.
std::vector<StatementRow> statementRowsIn(const QString& REQNUM, const QString& ORDDAT, const QString& ORDDT2,
                                          const QString& CUSTCD, const KindNames& kinds);
// The statement of a claimed workplace row; the billed party is the state payer's
// workplace for state-funded visits, else the row's workplace.
Statement loadStatement(const WorkplaceRow& row, bool onlyClaim, bool stateFunded);

// The comparison of up to two visits: their used items with the share shown per
// item, and the charge split.
struct ComparedItem {
    QString ORDNUM, EXMNME, workplaceAmount, corporationAmount;
    QString USETYP;  // as shown
};
struct ComparedVisit {
    ExamineeRow examinee;
    std::vector<ComparedItem> items;
    ChargeSplit split;
    qint64 shownWorkplace = 0;  // the split's workplace amount, with CADAMT on a first round
};
// The discount rate of the workplace ("0" when it is missing).
QString discountRate(const QString& CUSTCD);
// The first two of the visits that have used items, in order.
std::vector<ComparedVisit> loadComparison(const std::vector<ExamineeRow>& marked, const QString& rate);
// The visits of the examinee list with what the list showed of each, so that a
// save refuses any changed since.
std::vector<claims::BilledVisit> billedAsListed(const std::vector<ExamineeRow>& rows);
// Turns the use flag of each chosen item of the compared visit over, recomputes
// its charge split and stores PKGAMT, CSTAMT and INSAMT, in one transaction that
// holds the visit first: when another workstation changed the visit (claimed,
// cancelled or charged anew) or an item's flag since it was shown,
// claims::ClaimedMeanwhile names each change and nothing is written.
ChargeSplit recalculate(const ComparedVisit& shown, const std::vector<ComparedItem>& chosen, bool workplacePaysAll,
                        const QString& rate);

// The workplace billed for state-funded workplace claims: key
// StatePayerWorkplaceCode of section CLAIM of the local settings file, "H2347"
// when it is not set.
QString statePayerWorkplaceCode();

}  // namespace req010
