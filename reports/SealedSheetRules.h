#pragma once
// Rules of the sealed and kept result sheets that need no window or database:
// the two forms of the result words, the body-mass class, the hepatitis B
// verdict, the classes printed in the hazard column and the judgement table,
// the dental finding code, the routing of items into the memo columns and the
// examinee texts of the sheet header.
#include <QHash>
#include <QString>
#include <QStringList>

namespace sealedsheet {

// The sealed copy mailed in an envelope (TPRN060F1) and the copy kept on file (TPRN080F1).
enum class Copy { Sealed, Kept };

// Case-insensitive form: "NEG"/"-" -> "음성", "POS"/"+" -> "양성", "TRACE"/"±" -> "약양성".
QString LooseResultWord(const QString& value);
// Exact form, for the re-examination items: "NEG"/"-", "POS"/"+", "TRACE"/"+-", case-sensitive.
QString ExactResultWord(const QString& value);

// The class word of the body-mass index of a height in centimetres and a weight in
// kilograms, the index rounded half up to two decimals; empty when either is not a
// positive number.
QString BodyMassClass(const QString& heightCm, const QString& weightKg);

// The hepatitis B verdict of the antigen and antibody result words; `current` when no row applies.
QString HepatitisVerdict(const QString& antigen, const QString& antibody, const QString& current);

// The class of the hazard column as read back: "CX" -> "C", "CY" -> "C1", "DX" -> "D1".
QString HazardClassShown(const QString& mappedClass);
// The class of the judgement table: a class beginning with "Z" prints its second
// character, or "A" when it has none.
QString JudgementClassShown(const QString& jugtyp);

// The dental code of the oral-examination flags: "T" + the first position 1..11
// holding "Y" as two digits; empty for a "Y" only at 12 or none.
QString DentalCode(const QString& flags);

// The memo pair an item goes to by its running count: 0 the first pair, 1 the
// second, -1 beyond both (left off).
struct ColumnLimits {
    int first = 0;  // counts below it go to the first pair
    int total = 0;  // counts below it go to the second pair
};
int MemoPair(int itemCount, const ColumnLimits& limits);
constexpr ColumnLimits kFirstRoundColumns{14, 28};
constexpr ColumnLimits kOwnItemColumns{10, 20};
ColumnLimits ReexamColumns(Copy copy);  // sealed 5 and 13, kept 6 and 12

// "[" + the postal code (fmt::PostalCode) + "] " + address 1 + " " + address 2; empty without address 1.
QString PatientAddress(const QString& zip, const QString& addr1, const QString& addr2);
// "YYYYMMDD" as "YYYY-MM-DD" by characters; empty stays empty.
QString SheetDate(const QString& ymd);

// A text result on one row of the stationery: its lines trimmed and joined by a
// blank, empty lines dropped, so that it prints on its row and not over the next.
QString OneLine(const QString& text);

// Kind names of a package code: the kind of characters 4-5, then "+" and the kind
// of characters 2-3; the sealed copy removes "검진" and "전환기" from each name,
// the kept copy only "검진".
QString SheetKindNames(const QString& packageCode, const QHash<QString, QString>& kindNames, Copy copy);

// Whether the kept copy's asterisk masks print over a kind word of the second-round
// stationery: the mask prints unless the package code carries that kind.
struct KindMasks {
    bool kind1 = true;  // ql_exmkn1, "01"
    bool kind2 = true;  // ql_exmkn2, "02"
    bool kind9 = true;  // ql_exmkn9, "09" or "10"
};
KindMasks MasksFor(const QString& packageCode);

}  // namespace sealedsheet
