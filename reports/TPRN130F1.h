#pragma once
// The oral result screen: the visits with an oral examination item, one
// oral examination result notice per marked row. Nothing is stamped.
#include "reports/FrameScreen.h"

#include <memory>

namespace Ui {
class TPRN130F1;
}

class TPRN130F1 : public reportframe::FrameScreen {
    Q_OBJECT
public:
    explicit TPRN130F1(QWidget* parent = nullptr);
    ~TPRN130F1() override;

public slots:
    void bbt_printClick() override;

protected:
    QList<QStringList> ListRows() override;

private:
    std::unique_ptr<Ui::TPRN130F1> ui;
};
