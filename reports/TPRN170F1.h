#pragma once
// The civil-servant result screen: the received and judged visits of the
// employment physical, one visit's results and the doctor's pass decision.
#include "records/visit/VisitKey.h"
#include "reports/PrintListScreen.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TPRN170F1;
}
class QButtonGroup;
class QLineEdit;
class StringGrid;

class TPRN170F1 : public printlist::ListScreen<QWidget> {
    Q_OBJECT
public:
    explicit TPRN170F1(QWidget* parent = nullptr);
    ~TPRN170F1() override;

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();
    void bbt_patClick();
    void bbt_insertClick();
    void bbt_deleteClick();
    void bbt_printClick();
    void AdvStringGrid1Click();
    void AdvStringGrid1ClickCell(int row, int col);
    // No marks on this list: the mouse only moves the current row.
    void AdvStringGrid1MouseDown(int, int, int, int) {}
    void AdvStringGrid1MouseUp(int, int, int) {}

protected:
    void FirstShown() override;

private:
    void ClearResultEdits();
    QList<QLineEdit*> enterOrder() const;
    bool currentIsData() const;
    VisitDay currentVisit() const;

    std::unique_ptr<Ui::TPRN170F1> ui;
    StringGrid* grid_ = nullptr;
    QButtonGroup* rsltyp_ = nullptr;
    QButtonGroup* heptyp_ = nullptr;
    QList<QStringList> rows_;  // the listed visits, row 1 first
};
