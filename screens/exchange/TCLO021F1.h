#pragma once
// The closing details dialog: the examinees behind the field closing totals
// for a closing date, checkup form (pn_exmtyp) and workplace (pn_custcd).
#include <QDialog>
#include <memory>

namespace Ui {
class TCLO021F1;
}
class StringGrid;

class TCLO021F1 : public QDialog {
    Q_OBJECT
public:
    // The visit list (AdvStringGrid1).
    enum ListCol {
        LstNumber = 0, LstWorkplace = 1, LstDate = 2, LstPatnum = 3, LstName = 4, LstSex = 5, LstAge = 6,
        LstKind = 7, LstRound = 8, LstPackage = 9, LstPkgamt = 10, LstCstamt = 11, LstInsamt = 12,
        LstCompanyExtra = 13, LstPersonalExtra = 14, LstClosed = 15, LstColumns = 16
    };

    explicit TCLO021F1(QWidget* parent = nullptr);
    ~TCLO021F1() override;

public slots:
    void bbt_SelectClick();
    void bbt_excelClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    std::unique_ptr<Ui::TCLO021F1> ui;
    StringGrid* grid_ = nullptr;
};
