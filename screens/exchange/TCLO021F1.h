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
    explicit TCLO021F1(QWidget* parent = nullptr);
    ~TCLO021F1() override;

public slots:
    void bbt_SelectClick();
    void bbt_excelClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    std::unique_ptr<Ui::TCLO021F1> ui;
    StringGrid* grid_ = nullptr;
};
