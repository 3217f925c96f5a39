#pragma once
// The field daily closing screen: one row per workplace and checkup kind with
// the day's field totals. Its query, closing and cancel act on nothing, so the
// grid stays empty; the print (page QuickRep3 of TCLO010F2), the Excel export
// and the details dialog TCLO021F1 act on a filled row only.
#include <QWidget>
#include <memory>

namespace Ui {
class TCLO020F1;
}
class StringGrid;
namespace report {
class Form;
}

class TCLO020F1 : public QWidget {
    Q_OBJECT
public:
    // The field-closing list (AdvStringGrid1): thirteen shown, the rest hidden.
    enum ListCol {
        LstNumber = 0, LstWorkplace = 1, LstKind = 2, LstPeople = 3, LstPkgamt = 4, LstCstamt = 5, LstInsamt = 6,
        LstCompanyExtra = 7, LstPersonalExtra = 8, LstCash = 9, LstCard = 10, LstMark = 11, LstRemark = 12,
        LstShown = 13, LstColumns = 22
    };

    explicit TCLO020F1(QWidget* parent = nullptr);
    ~TCLO020F1() override;

public slots:
    void bbt_SelectClick() {}
    void bbt_insertClick() {}
    void bbt_deleteClick() {}
    void bbt_printClick();
    void bbt_excelClick();
    void bbt_magviwClick();
    void AdvStringGrid1Click();
    void AdvStringGrid1RightClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool currentRowFilled() const;
    void moveRemark(int row);

    std::unique_ptr<Ui::TCLO020F1> ui;
    StringGrid* grid_ = nullptr;
    std::unique_ptr<report::Form> report_;
};
