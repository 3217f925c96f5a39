#pragma once
// Pieces the result screens share: a yes/no question, the colouring of found
// rows, code names read once per list and the grids' Excel sheets.
#include <QHash>
#include <QString>
#include <QStyledItemDelegate>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;
class StringGrid;

namespace results {

// A warning box with Yes and No, named "ResultsQuestion"; true unless No.
bool AskYesNo(QWidget* parent, const QString& text);

// Paints rows in the highlight of found or marked rows ("굴림체" 9 points, blue
// text, light background; the current row in money green where asked) and, where
// given, rows of a second kind on red.
class RowMarkDelegate : public QStyledItemDelegate {
public:
    using RowTest = std::function<bool(int row)>;
    RowMarkDelegate(QObject* parent, RowTest marked, RowTest red = {}, bool currentGreen = false);
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    RowTest marked_, red_;
    bool currentGreen_;
};

// Names by code of one code group, read once for a whole list.
QHash<QString, QString> CodeNames(const QString& group);
// "선택하세요!!!" first, then the codes of the group; a group without codes leaves the box as it is.
void FillCodeCombo(QComboBox* combo, const QString& group);
// "YYYYMMDD" as "YYYY-MM-DD"; any other text as it is.
QString ListDate(const QString& yyyymmdd);

// The grid's rows from its header row on, columns 0 to lastColumn, each as text,
// under the title in row 1, column 4; grid row r in sheet row r + 4. False when
// the workbook could not be written.
bool WriteGridSheet(const StringGrid& grid, int lastColumn, const QString& title, const QString& fileName);
// Asks for the file and writes it; "Excel을 찾을수 없습니다." when it cannot be written.
void ExportGridSheet(StringGrid* grid, int lastColumn, const QString& title);

// The workplace search (kind 0, workplace type "1") from the edit's text: true
// with a choice, which then stands in the edit and the name panel.
bool PickWorkplace(QWidget* parent, QLineEdit* ed_cst, QLabel* pn_cst);
// The examinee search from the edit's text: an empty edit gives "수진자명이 없습니다.",
// no choice "수진자정보가 없습니다."; a choice fills the edit (number) and the panels
// (any of which may be null). True with a choice.
bool PickExaminee(QWidget* parent, QLineEdit* ed_pat, QLabel* pn_pat, QLabel* pn_res, QLabel* pn_sex,
                  QLabel* pn_age);

}  // namespace results
