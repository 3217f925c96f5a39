#pragma once
// The code search dialog (TQVSCOMF1) as a typed call: the kind by name, the
// choice as a value. The dialog still leaves its choice in G_RetCode,
// G_RetName and G_RetItems for the code that reads them.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <initializer_list>
#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

namespace kit {

// The dialog's kinds, numbered as its SearchKind.
enum class SearchKind : quint8 {
    Workplace = 0,          // code1: workplace type ("1")
    Representative = 1,     // code1: workplace type
    ContractPackage = 2,    // code1..3: workplace, kind, round
    Address = 3,
    Department = 4,
    User = 5,
    Item = 6,               // code1: slip, code2: year
    Hazard = 7,             // the code kinds from here list the group named by code1
    Package = 10,           // code1: group, code2: year
    StandardOccupation = 11,
    StandardIndustry = 12,
    InsurerFinding = 13,
    InsurerAction = 14,
    Finding = 15,
    CancerFinding = 16,     // code1: group, code2: sex
    BusinessType = 17,
    Industry = 18,
    Occupation = 19,
    Process = 20,
    Question = 21,
    Organ = 22,
    LabourOffice = 23,
    Inspector = 24,
    Code = 25,
    Hospital = 26,
};

struct SearchFilter {
    QString text;   // the start text of the search edit
    QString code1;
    QString code2;
    QString code3;
};

// A chosen row: its code and name, and items 1.. as the kind hands them back
// (items[0] is item 1).
struct Pick {
    QString code;
    QString name;
    QStringList items;
    QString item(int k) const { return items.value(k - 1); }
};

// Runs the dialog (modal, freed on return); no pick when it is left without a choice.
std::optional<Pick> Search(QWidget* parent, SearchKind kind, const SearchFilter& filter = {});
// As Search with the edit's trimmed text; a pick's code stands in the edit
// then and its name in `name` (when given).
std::optional<Pick> SearchInto(QWidget* parent, SearchKind kind, QLineEdit* edit, QLabel* name,
                               const SearchFilter& filter = {});
std::optional<Pick> SearchInto(QWidget* parent, SearchKind kind, QLineEdit* edit, QLineEdit* name,
                               const SearchFilter& filter = {});

// The first line of an address that the postal look-up (kind Address) fills.
// While the postal table holds codes the line only shows the look-up's choice;
// while it holds none (a new database, whose codes were never loaded) the line
// is typed, and a look-up has nothing to find: the screen's "▼" then puts the
// focus on the line instead, and its status line says so (TypeAddressText).
// True when the lines are typed.
bool TypeAddressWhileNoPostalCodes(std::initializer_list<QLineEdit*> lines);
QString TypeAddressText();

// The examinee search (TQVPATSF1) for a name or number: the examinee's number
// as code, the name, and its items (item 1 the resident number).
std::optional<Pick> SearchExaminee(const QString& text);

}  // namespace kit
