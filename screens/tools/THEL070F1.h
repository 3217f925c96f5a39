#pragma once
// The status board of an examination year: per workplace and round the period of
// its visits, how many are reserved, received and confirmed, waiting for a
// judgement request or the judgement, the period results were printed, and per
// claim channel the claimed and open confirmed visits with the claims' period.
// Reads only; exports the board.
#include "app/excel/ExcelExport.h"
#include "screens/tools/HelpRules.h"

#include <QList>
#include <QWidget>
#include <memory>

namespace Ui {
class THEL070F1;
}

class THEL070F1 : public QWidget {
    Q_OBJECT
public:
    explicit THEL070F1(QWidget* parent = nullptr);
    ~THEL070F1() override;

    hel::BoardFilter filter() const;
    // The criteria line over the sheet and the sheet's cells (board row r,
    // column c in sheet row r + 4, column c + 1).
    QString SheetTitle() const;
    QList<excel::SheetCell> SheetCells() const;

public slots:
    void bbt_SelectClick();
    void bbt_excelClick();
    void bbt_cstClick();

private:
    void FormShow();
    void ClearBoard();
    std::unique_ptr<Ui::THEL070F1> ui;
};
