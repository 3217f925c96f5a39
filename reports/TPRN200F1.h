#pragma once
// The dormitory student physical screen: the judged visits of a school, the
// eight results of the sheet corrected and written back, the sheets of the
// marked rows.
#include "records/visit/VisitKey.h"
#include "reports/FrameScreen.h"
#include "reports/SchoolSheetReads.h"

#include <memory>

namespace Ui {
class TPRN200F1;
}

class TPRN200F1 : public reportframe::FrameScreen {
    Q_OBJECT
public:
    explicit TPRN200F1(QWidget* parent = nullptr);
    ~TPRN200F1() override;

public slots:
    void bbt_insertClick();
    void bbt_printClick() override;
    void AdvStringGrid1Click() override;

protected:
    QList<QStringList> ListRows() override;

private:
    QList<QLineEdit*> resultEdits() const;

    std::unique_ptr<Ui::TPRN200F1> ui;
    QList<schoolsheet::DormResult> loaded_;  // the current row's results as read
    bool mayEdit_ = false;
};
