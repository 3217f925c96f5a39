#pragma once
// The batch data conversion: a period, optional filters and one of nine kinds; the
// matching visits converted one by one (screens/claims/DataConversion.h), each in
// one transaction, with the progress in the status bar.
#include <QWidget>
#include <memory>

namespace Ui {
class TREQ090F1;
}
class QButtonGroup;

class TREQ090F1 : public QWidget {
    Q_OBJECT
public:
    explicit TREQ090F1(QWidget* parent = nullptr);
    ~TREQ090F1() override;

public slots:
    void bbt_converClick();
    void bbt_conver2Click();
    void bbt_cstClick();
    void bbt_patClick();
    void Panel1DblClick();
    void Panel3DblClick();

protected:
    void FormShow();

private:
    std::unique_ptr<Ui::TREQ090F1> ui;
    QButtonGroup* kinds_ = nullptr;
};
