#pragma once
// Pieces every master-data screen shares: the two-column code combo, masked
// edits that store digits only, year lists, buttons a panel's double-click shows,
// the F5 and Enter keys, the status texts of a write and the list row shown
// after a save or a look-up.
#include "app/kit/Masks.h"

#include <QComboBox>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;
class StringGrid;

namespace mst {

// A combo of code and name in two columns; the value used is the code.
class CodeCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CodeCombo(QWidget* parent = nullptr);

    void clearCodes();
    void addCode(const QString& code, const QString& name);
    // The codes of one code-table group ordered by code; a non-empty firstName
    // puts an item of empty code first ("선택하세요", "선택안함"). Chooses item 0.
    void fillFromGroup(const QString& group, const QString& firstName = {});

    // The chosen item's code and name; empty with nothing chosen.
    QString code() const;
    QString codeName() const;
    // Chooses the first item holding `code`. A code the list lacks is added
    // (its name the code) and chosen, so a save writes back the stored code
    // rather than another row's.
    void setCode(const QString& code);
    // Index of the first item holding `code`, or -1.
    int indexOfCode(const QString& code) const;
};

using Mask = kit::Mask;

// Shows the mask's dashes ("####-##-##", "###-##-#####", "######-#######"); a postal code as
// fmt::PostalCode shows it ("123-456", a five-digit "04524" as it is).
void SetMask(QLineEdit* edit, Mask mask);
// The digits the edit holds, dashes and blanks left out.
QString Digits(const QLineEdit* edit);
// Puts stored digits into a masked edit.
void SetDigits(QLineEdit* edit, const QString& digits);

// Years from `currentYear` + 1 down to G_FirstYear, newest first, the current
// year chosen; 0 takes the workstation clock's year.
void FillYears(QComboBox* combo, int currentYear = 0);

// Hides the buttons; a double-click on the panel shows or hides them.
void HideBehindPanel(QWidget* panel, const QList<QWidget*>& buttons);

// F5 on the screen clicks its search button.
void BindSearchKey(QWidget* screen, QAbstractButton* search);
// Enter in an edit moves to the next edit of the order and selects its text;
// a click into one of them selects its whole text.
void BindEntryOrder(const QList<QLineEdit*>& order);

// code + " 자료가 저장 되었습니다." after an insert, " 자료가 수정 되었습니다." after an update.
QString WrittenText(const QString& subject, bool inserted);
// When a new code was asked for and the save took another one (the asked code was
// taken meanwhile): asked + " 코드는 이미 쓰였습니다. " + saved + " 코드로 저장했습니다.".
void TellCodeTaken(QWidget* parent, const QString& asked, const QString& saved);
// The number a new-code button shows (ctrcode::Proposed); none when the counter
// refused it (told in its words) or could not be read (told as a failed read).
std::optional<qint64> ProposeOrTell(QWidget* screen, const QString& counter);
// A new code proposed by its counter: the counter's `fault` told (false), else
// the number in `counter`, the code in `code` and the typing in `name`, its
// text selected (true).
bool ShowNewCode(QWidget* screen, const QString& fault, qint64 number, const QString& newCode, QLabel* counter,
                 QLineEdit* code, QLineEdit* name);
// A list row found by the texts of some of its cells, compared as the grid holds them.
struct Cell {
    int col;
    QString text;
};
// Makes the first list row (from 1) holding all of `cells` current and runs
// `click`, the grid's row click that shows it; false when no row does, the
// current row then left as it is and nothing run.
bool ShowRow(StringGrid* grid, std::initializer_list<Cell> cells, const std::function<void()>& click);
// The same for the first row (from 1) `matches` takes: a key the grid keeps
// beside its cells, or one compared trimmed.
bool ShowRow(StringGrid* grid, const std::function<bool(int row)>& matches, const std::function<void()>& click);
// Asks "자료가 영구히 삭제됩니다." (warning, Yes and No); true for Yes.
bool ConfirmDelete(QWidget* parent);

}  // namespace mst
