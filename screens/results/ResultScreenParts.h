#pragma once
// Pieces the result screens share: a yes/no question, the colouring of found
// rows, code names read once per list and the grids' Excel sheets.
#include "records/visit/VisitKey.h"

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

// The grid's current row, the first data row while none below the header is current.
int CurrentDataRow(const StringGrid* g);
// The visit of a list row: the examinee number at `patnum`, the five key parts
// from `key` on and the exam date at `orddat`.
VisitDay RowVisit(const StringGrid* g, int row, int patnum, int key, int orddat);

// The opening of a result-entry screen: F5 runs `search`, the result edit held
// to its column's width, the screen named `name` and deleted on close.
void OpenEntryScreen(QWidget* screen, const QString& name, QLineEdit* result, std::function<void()> search);
// The result edit laid over the grid's cells (shown over the current row's
// result), hidden until then, its keys seen by `filter` first.
void LayOverGrid(QLineEdit* edit, StringGrid* grid, QObject* filter);
// The four visit code combos, each as FillCodeCombo.
void FillCodeCombos(QComboBox* sbk, QComboBox* typ, QComboBox* knd, QComboBox* seq);
// The items of a result grid: each row's code (`codeCol`, trimmed) with its
// value (`valueCol`, trimmed); a later row of the code decides, an empty value
// drops it; rows without a code are passed over.
QHash<QString, QString> GridItems(const StringGrid* g, int codeCol, int valueCol);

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

// The kind names of a package code: characters 4-5, then "+" and characters 2-3,
// each without "검진" and "전환기"; a part without a code row is left out.
QString KindNames(const QString& PKGCOD, const QHash<QString, QString>& kindNames);

// KindNames of each package code made once: a year's list has a few codes.
class KindNamesOnce {
public:
    explicit KindNamesOnce(const QHash<QString, QString>& kindNames) : kindNames_(kindNames) {}
    QString operator()(const QString& PKGCOD)
    {
        auto it = made_.constFind(PKGCOD);
        if (it == made_.constEnd())
            it = made_.insert(PKGCOD, KindNames(PKGCOD, kindNames_));
        return *it;
    }

private:
    const QHash<QString, QString>& kindNames_;
    QHash<QString, QString> made_;
};

// "선택하세요!!!" first, then the codes of the group by code (or the order the
// code table's `order` names, "SEQ" its display order); a group without codes
// leaves the box as it is.
void FillCodeCombo(QComboBox* combo, const QString& group, const QString& order = QStringLiteral("COD"));

// The grid's rows from its header row on, columns 0 to lastColumn, each as text,
// under the title in row 1, column 4; grid row r in sheet row r + 4; the resident
// numbers of `residentColumns` masked. False when the workbook could not be written.
bool WriteGridSheet(const StringGrid& grid, int lastColumn, const QString& title, const QString& fileName,
                    const QList<int>& residentColumns = {});
// Asks for the file and writes it; "Excel을 찾을수 없습니다." when it cannot be written.
void ExportGridSheet(StringGrid* grid, int lastColumn, const QString& title, const QList<int>& residentColumns = {});

}  // namespace results
