#pragma once
// The health certificate screen: the judged visits with the certificate
// packages, one certificate per marked row, and the typhoid result derived from
// its partial titres by an allowed user.
#include "reports/FrameScreen.h"

#include <memory>

namespace Ui {
class TPRN090F1;
}

class TPRN090F1 : public reportframe::FrameScreen {
    Q_OBJECT
public:
    explicit TPRN090F1(QWidget* parent = nullptr);
    ~TPRN090F1() override;

public slots:
    void bbt_printClick() override;
    void bbt_converClick();
    void Panel2DblClick();

protected:
    QList<QStringList> ListRows() override;

private:
    std::unique_ptr<Ui::TPRN090F1> ui;
};
