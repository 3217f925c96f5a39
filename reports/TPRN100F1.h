#pragma once
// The student result screen: the judged student checkups of a school or one
// examinee, and for each marked row the health page, the oral page and the
// mailing copy by the page choice.
#include "reports/FrameScreen.h"

#include <memory>

namespace Ui {
class TPRN100F1;
}
class QButtonGroup;

class TPRN100F1 : public reportframe::FrameScreen {
    Q_OBJECT
public:
    explicit TPRN100F1(QWidget* parent = nullptr);
    ~TPRN100F1() override;

public slots:
    void bbt_printClick() override;
    void Panel2DblClick();

protected:
    QList<QStringList> ListRows() override;

private:
    std::unique_ptr<Ui::TPRN100F1> ui;
    QButtonGroup* pages_ = nullptr;
};
