#pragma once
// The chest X-ray film reading opinion of a workplace: the films of the period,
// the readings of a finding class two to a row, and the print.
#include "reports/PrintListScreen.h"
#include "reports/XrayOpinion.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TPRN050F1;
}
class StringGrid;

class TPRN050F1 : public printlist::ListScreen<QWidget> {
    Q_OBJECT
public:
    explicit TPRN050F1(QWidget* parent = nullptr);
    ~TPRN050F1() override;

    // The print of the controls as they stand.
    xrayop::XrayPrint PrintOfControls() const;

public slots:
    void bbt_SelectClick();
    void bbt_printClick();
    void bbt_cstClick();
    void bbt_upjocdClick();
    void bbt_zip1Click();
    void cbx_kndChange();

protected:
    void FirstShown() override;

private:
    void ResetInputs();

    std::unique_ptr<Ui::TPRN050F1> ui;
    StringGrid* grid_ = nullptr;
};
