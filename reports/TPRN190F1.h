#pragma once
// The radiation-worker sheet screen: the judged visits with the radiation
// package, the current visit's interview, results and judgement corrected and
// written back by an allowed user, and its sheet.
#include "reports/PrintListScreen.h"
#include "reports/RadiationSheet.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TPRN190F1;
}
class QLineEdit;
class StringGrid;

class TPRN190F1 : public printlist::ListScreen<QWidget> {
    Q_OBJECT
public:
    explicit TPRN190F1(QWidget* parent = nullptr);
    ~TPRN190F1() override;

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();
    void bbt_patClick();
    void bbt_updateClick();
    void bbt_printClick();
    void AdvStringGrid1Click();
    void AdvStringGrid1ClickCell(int row, int col);
    // No marks on this list: the mouse only moves the current row.
    void AdvStringGrid1MouseDown(int, int, int, int) {}
    void AdvStringGrid1MouseUp(int, int, int) {}

protected:
    void FirstShown() override;

private:
    void ClearResultEdits();
    QList<QLineEdit*> answerEdits() const;
    QList<QLineEdit*> enterOrder() const;
    QHash<QString, QString> editTexts() const;
    bool currentIsData() const;

    std::unique_ptr<Ui::TPRN190F1> ui;
    StringGrid* grid_ = nullptr;
    QList<radsheet::RadRow> rows_;        // the listed visits, row 1 first
    QList<radsheet::RadResult> listed_;   // the current visit's results that are written back
    bool mayUpdate_ = false;
};
