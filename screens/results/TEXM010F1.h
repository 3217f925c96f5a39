#pragma once
// The re-examination status screen: its filter strip only; the list and the
// action buttons have no behaviour (reservations are made on RLT050F1).
#include <QWidget>
#include <memory>

namespace Ui {
class TEXM010F1;
}

class TEXM010F1 : public QWidget {
    Q_OBJECT
public:
    explicit TEXM010F1(QWidget* parent = nullptr);
    ~TEXM010F1() override;

public slots:
    void bbt_SelectClick() {}

protected:
    void FormShow();
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::unique_ptr<Ui::TEXM010F1> ui;
};
