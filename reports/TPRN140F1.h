#pragma once
// The checkup confirmation screen: a workplace's visits of one checkup kind, one
// letter for the whole list, and the list to Excel.
#include "reports/FrameScreen.h"
#include "reports/SchoolSheetReads.h"

#include <memory>

namespace Ui {
class TPRN140F1;
}

class TPRN140F1 : public reportframe::FrameScreen {
    Q_OBJECT
public:
    explicit TPRN140F1(QWidget* parent = nullptr);
    ~TPRN140F1() override;

public slots:
    void bbt_patClick() override;
    void bbt_printClick() override;
    void bbt_excel2Click();

protected:
    QList<QStringList> ListRows() override;

private:
    schoolsheet::CivilFilter filter() const;

    std::unique_ptr<Ui::TPRN140F1> ui;
};
