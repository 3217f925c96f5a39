#pragma once
// Workplace notes for judgement: the received or confirmed visits of a period
// that carry the doctor's consultation text, listed with it (jug060::LoadNotes),
// and the list as a workbook. Reads only.
#include <QList>
#include <QWidget>
#include <memory>
#include "screens/results/ResultLists.h"
#include "screens/results/TJUG060F1Rules.h"

namespace Ui {
class TJUG060F1;
}
class StringGrid;

namespace jug060 {
// The sheet: the title in row 1, column 4; grid row r, columns 0-10, in sheet
// row r + 4, columns 1-11.
QList<rlists::SheetCell> NotesSheet(const QString& title, const StringGrid& grid);
}  // namespace jug060

class TJUG060F1 : public QWidget {
    Q_OBJECT
public:
    explicit TJUG060F1(QWidget* parent = nullptr);
    ~TJUG060F1() override;

    // Columns of the consultation list, read by the sheet too; each row's visit is
    // its line of the loaded list (notes_), not a cell.
    enum NoteColumn {
        NtNumber,
        NtOrddat,
        NtPatnum,
        NtPatnme,
        NtSex,
        NtAge,
        NtDoctor,
        NtText,
        NtPkgnme,
        NtDeptnm,
        NtCustnm,
        ShownColumns
    };

    // The export's title from the controls.
    QString SheetTitle() const;

public slots:
    void bbt_SelectClick();
    void bbt_excelClick();
    void bbt_cstClick();
    void bbt_patClick();
    void Panel20Click();
    void AdvStringGrid1Click();

protected:
    void FormShow();

private:
    std::unique_ptr<Ui::TJUG060F1> ui;
    jug060::NoteList notes_;  // the rows shown, grid row r + 1 of notes_.rows[r]
};
