#pragma once
// Code names and code filters: the names of a code-table group read once for
// a whole list, and the combos that filter a list by a group's codes.
#include <QHash>
#include <QString>
#include <Qt>
#include <initializer_list>
#include <utility>

class QComboBox;

namespace kit {

// DTLCOD -> DTLNME of one code group.
QHash<QString, QString> CodeNames(const QString& group);

// The names of a visit's four code groups, read once for a list:
// `const auto [sbk, typ, knd, seq] = kit::VisitCodeNames();`.
struct VisitNames {
    QHash<QString, QString> sbk, typ, knd, seq;
};
VisitNames VisitCodeNames();

// Keeps the combo at least as wide as its prompt "선택하세요!!!" needs, so a
// layout short of room never cuts it. Called while the screen is built, so
// the window opens wide enough for it.
void FitChoosePrompt(QComboBox* combo);

// The entry of no code a filter combo starts with: "선택하세요!!!", or none.
enum class FirstEntry { Choose, None };
// What a group without codes does to its combo: empties it, or leaves it as it is.
enum class NoCodes { Empty, Keep };
// The codes of the group by code, each entry's data its code; entry 0 chosen.
void FillCodes(QComboBox* combo, const QString& group, FirstEntry first = FirstEntry::Choose,
               NoCodes none = NoCodes::Empty);
// Each combo with its group, as FillCodes.
void FillCodeFilters(std::initializer_list<std::pair<QComboBox*, const char*>> combos,
                     NoCodes none = NoCodes::Empty);
// The doctors in use of `group` in their order, "선택하세요!!!" first, entry
// `current` chosen; each entry also holds the name and the licence text (roles below).
// No doctor leaves the combo as it is.
constexpr int DoctorNameRole = Qt::UserRole + 1;
constexpr int DoctorTextRole = Qt::UserRole + 2;
void FillDoctors(QComboBox* doctor, int current = 0, const QString& group = QStringLiteral("DOT"));
// The visit filters of a judgement list: SBK, TYP, KND and SEQ as FillCodes, and
// the doctors with "선택하세요!!!" first even while none is in use.
void FillVisitFilters(QComboBox* sbk, QComboBox* typ, QComboBox* knd, QComboBox* seq, QComboBox* doctor);

// The code of the chosen entry; empty with none chosen.
QString ComboCode(const QComboBox* combo);
// Chooses the first entry of that code; false (unchanged) without one.
bool SelectCode(QComboBox* combo, const QString& code);

}  // namespace kit
