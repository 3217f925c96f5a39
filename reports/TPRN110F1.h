#pragma once
// The reading result screen: a workplace's visits with a chest radiograph or a
// sputum cytology, one reading sheet per marked row. Nothing is stamped.
#include "reports/FrameScreen.h"

#include <memory>

namespace Ui {
class TPRN110F1;
}
class QButtonGroup;

class TPRN110F1 : public reportframe::FrameScreen {
    Q_OBJECT
public:
    explicit TPRN110F1(QWidget* parent = nullptr);
    ~TPRN110F1() override;

public slots:
    void bbt_printClick() override;
    void rg_seltypClick();

protected:
    QList<QStringList> ListRows() override;

private:
    std::unique_ptr<Ui::TPRN110F1> ui;
    QButtonGroup* seltyp_ = nullptr;
};
