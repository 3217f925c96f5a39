#pragma once
// The civil-servant result screen: the received and judged visits of the
// employment physical, one visit's results and the doctor's pass decision.
#include "records/visit/VisitKey.h"
#include "reports/FrameScreen.h"

#include <memory>

namespace Ui {
class TPRN170F1;
}
class QButtonGroup;

class TPRN170F1 : public reportframe::FrameScreen {
    Q_OBJECT
public:
    explicit TPRN170F1(QWidget* parent = nullptr);
    ~TPRN170F1() override;

public slots:
    void bbt_insertClick();
    void bbt_deleteClick();
    void bbt_printClick() override;
    void AdvStringGrid1Click() override;

protected:
    QList<QStringList> ListRows() override;
    void FirstShown() override;

private:
    void ClearResultEdits();
    QList<QLineEdit*> enterOrder() const;
    VisitDay currentVisit() const;

    std::unique_ptr<Ui::TPRN170F1> ui;
    QButtonGroup* rsltyp_ = nullptr;
    QButtonGroup* heptyp_ = nullptr;
};
