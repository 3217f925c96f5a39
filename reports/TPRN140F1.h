#pragma once
// The checkup confirmation screen: a workplace's visits of one checkup kind, one
// letter for the whole list, and the list to Excel.
#include "reports/PrintListScreen.h"
#include "reports/SchoolSheetReads.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TPRN140F1;
}
class StringGrid;

class TPRN140F1 : public printlist::ListScreen<QWidget> {
    Q_OBJECT
public:
    explicit TPRN140F1(QWidget* parent = nullptr);
    ~TPRN140F1() override;

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();
    void bbt_patClick();
    void bbt_printClick();
    void bbt_excel2Click();
    void AdvStringGrid1Click();
    void AdvStringGrid1ClickCell(int row, int col);
    void AdvStringGrid1MouseDown(int button, int modifiers, int row, int col);
    void AdvStringGrid1MouseUp(int button, int modifiers, int row);

protected:
    void FirstShown() override;

private:
    bool currentIsData() const;
    schoolsheet::CivilFilter filter() const;

    std::unique_ptr<Ui::TPRN140F1> ui;
    StringGrid* grid_ = nullptr;
    QList<QStringList> rows_;  // the listed visits, row 1 first
};
