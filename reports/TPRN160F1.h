#pragma once
// The cancer-screening report screen: the confirmed cancer visits of a period,
// marked with the mouse, with the organs, pages and doctors to print.
#include "reports/PrintListScreen.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TPRN160F1;
}
class QCheckBox;
class QComboBox;
class StringGrid;

class TPRN160F1 : public printlist::ListScreen<QWidget> {
    Q_OBJECT
public:
    explicit TPRN160F1(QWidget* parent = nullptr);
    ~TPRN160F1() override;

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();
    void bbt_patClick();
    void bbt_printClick();
    void AdvStringGrid1Click();
    void AdvStringGrid1ClickCell(int row, int col);
    // Marks by mouse: button and modifiers as Qt's values, the row and column under the mouse.
    void AdvStringGrid1MouseDown(int button, int modifiers, int row, int col);
    void AdvStringGrid1MouseUp(int button, int modifiers, int row);

protected:
    void FirstShown() override;

private:
    void LoadCombos();
    QCheckBox* organBox(int organ) const;    // 0 stomach .. 4 cervix
    QComboBox* doctorCombo(int organ) const;

    std::unique_ptr<Ui::TPRN160F1> ui;
    StringGrid* grid_ = nullptr;
};
