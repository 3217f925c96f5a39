#pragma once
// The examinees per examination item of a period: per item the examinees of
// rounds 1 to 3, the distinct examinees and the examinee-round pairs; an item
// search that filters, a right click that finds an item's row, and the sheet.
#include <QList>
#include <QWidget>
#include <memory>
#include "app/excel/ExcelExport.h"
#include "screens/statistics/TTNG020F1Rules.h"

namespace Ui {
class TTNG020F1;
}

class TTNG020F1 : public QWidget {
    Q_OBJECT
public:
    explicit TTNG020F1(QWidget* parent = nullptr);
    ~TTNG020F1() override;

    enum ItemColumn { IcNumber, IcName, IcRound1, IcRound2, IcRound3, IcExaminees, IcPairs, ItemColumns };

    TongFilter filter() const;
    // The codes of the listed rows, row i + 1 of the grid.
    const QList<QString>& listedCodes() const { return codes_; }
    QString SheetTitle() const;
    QList<excel::SheetCell> SheetCells() const;
    // Makes the first row of the item current; false when it is not listed.
    bool locateItem(const QString& code);

public slots:
    void bbt_SelectClick();
    void bbt_excelClick();
    void bbt_cstClick();
    void bbt_codeClick();

protected:
    void FormShow();

private:
    void ResetGrid();
    std::unique_ptr<Ui::TTNG020F1> ui;
    QList<QString> codes_;
};
