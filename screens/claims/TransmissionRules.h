#pragma once
// Cell rules of the special-checkup transmission screens, callable without a
// window: the size class of a workplace, the period, round and disease codes of
// a finding, the package parts of a visit, the amounts of the result and claim
// tabs, the years of service, the corporation's result codes of the older data
// file and its comma-separated lines. A stored value that must be a whole
// number, a number or a date and is none stops the rule with BadValue, whose
// message names the row; nothing is guessed.
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace trx {

class BadValue : public std::runtime_error {
public:
    explicit BadValue(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// A whole number of a stored text (blank is 0); BadValue naming `row` and `what`.
long long WholeNumber(const QString& text, const QString& what, const QString& row);

// Workers MANCNT + WOMCNT: below 5 "1", 5 to 49 "2", 50 to 299 "3", 300 to 999 "4",
// 1000 and more "5"; an empty count is 0.
QString SizeClass(const QString& men, const QString& women, const QString& row);

// Whether the package code's part at characters 2-3 or 4-5 is `kind`
// ("02" general, "01" special, "09" pre-placement, "11" occasional, "07" life-transition).
bool Includes(const QString& PKGCOD, const QString& kind);
// "800101-1234567": characters 1-6, "-", 7-13.
QString ShownResidentNo(const QString& RESNUM);
// The kind name with every "검진" and then every "전환기" removed.
QString KindName(const QString& name);

// Findings: the checkup period code, "3" for kind type "01", else by the period in
// months (empty 12): "6" "1", "24" "3", any other "2".
QString PeriodCode(const QString& KNDTYP, const QString& EXMTRM);
// Findings: the round code, EXMSEQ for kind type "01", else "6" for grade "9",
// "3" for round "1", else "6".
QString RoundCode(const QString& KNDTYP, const QString& JUGTYP, const QString& EXMSEQ);
// Findings: characters 4-6 of DISCOD, trimmed, unless the grade is "1", "8" or "9".
QString DiseaseCode(const QString& DISCOD, const QString& JUGTYP);

// Results, with the subsidy kind "국고지원": INSAMT ("0" when empty) for kind
// types "01" and "11", else "0"; for item "G2101" of a visit including "02" or
// "07" whose item is in the year's master, NATAMT - INSAMT of the master (empty
// values 0), "0" when negative.
struct ItemAmount {
    QString EXMCOD, KNDTYP, PKGCOD, INSAMT;
    bool inMaster = false;               // the item is in QVSITEMT of the business year
    QString masterNATAMT, masterINSAMT;  // its amounts there
};
QString ResultAmount(const ItemAmount& item, const QString& row);

// Claim tab amounts, with "," between groups of three digits; the second round's
// only when it has a date, and the total of both rounds' then.
struct ClaimAmountCells {
    QString exam, tests, exam2, tests2, total;
};
ClaimAmountCells ClaimAmounts(const QString& EXMAMT, const QString& PKGAMT, const QString& ORDDT2,
                              const QString& EXMAM2, const QString& PKGAM2, const QString& row);

// Years of service from the hire date to the examination date ("YYYYMMDD"):
// calendar years, "-1" when hired after the examination, "" without a hire date.
QString YearsOfService(const QString& IPSADT, const QString& ORDDAT, const QString& row);
// The class of the years: below 1 "1", 1 to 4 "2", 5 to 9 "3", 10 to 14 "4", 15
// and more "5"; "" without years.
QString ServiceClass(const QString& years);

// The corporation's result code of an item result (older data file), or "".
QString MapResultCode(const QString& EXMCOD, const QString& result, const QString& RLTCOD, const QString& JUGTYP,
                      const QString& row);
// Columns 8 (result or code), 9 (classification) and 10 (flag) of a result row of
// result type RSLTYP ("1" plain, "2" classified).
struct ResultCells {
    QString result, classification, flag;
    friend bool operator==(const ResultCells&, const ResultCells&) = default;
};
ResultCells CodeResult(const QString& EXMCOD, const QString& RSLTYP, const QString& result, const QString& RLTCOD,
                       const QString& JUGTYP, const QString& row);

// The workplace number: characters 2-5 of CUSTCD.
QString WorkplaceNumber(const QString& CUSTCD);

// One line of the item-result file: cells joined by ",", an empty cell as "\"\"",
// a cell holding a comma in double quotes without its line breaks.
QString CsvLine(const QStringList& cells);
// The file name year + "년 " + kind + " " + workplace + ".csv", with path
// separators and other characters a file name cannot hold replaced by "_".
QString CsvFileName(const QString& year, const QString& kindName, const QString& workplaceName);

}  // namespace trx
