#pragma once
// An empty screen kept for its menu item ("표준코드"); it only closes.
#include <QWidget>
#include <memory>

namespace Ui {
class TIMA090F1;
}

class TIMA090F1 : public QWidget {
    Q_OBJECT
public:
    explicit TIMA090F1(QWidget* parent = nullptr);
    ~TIMA090F1() override;

private:
    std::unique_ptr<Ui::TIMA090F1> ui;
};
