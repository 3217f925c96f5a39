#pragma once
// The cancer-screening report screen: the confirmed cancer visits of a period,
// marked with the mouse, with the organs, pages and doctors to print.
#include "reports/FrameScreen.h"

#include <memory>

namespace Ui {
class TPRN160F1;
}
class QCheckBox;
class QComboBox;

class TPRN160F1 : public reportframe::FrameScreen {
    Q_OBJECT
public:
    explicit TPRN160F1(QWidget* parent = nullptr);
    ~TPRN160F1() override;

public slots:
    void bbt_printClick() override;
    void AdvStringGrid1Click() override;

protected:
    QList<QStringList> ListRows() override;

private:
    QCheckBox* organBox(int organ) const;  // 0 stomach .. 4 cervix
    QComboBox* doctorCombo(int organ) const;

    std::unique_ptr<Ui::TPRN160F1> ui;
};
