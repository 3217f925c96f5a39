#pragma once
// An empty screen kept for its menu item ("Data Conversion"); it only closes.
#include <QWidget>
#include <memory>

namespace Ui {
class TIMA999F1;
}

class TIMA999F1 : public QWidget {
    Q_OBJECT
public:
    explicit TIMA999F1(QWidget* parent = nullptr);
    ~TIMA999F1() override;

private:
    std::unique_ptr<Ui::TIMA999F1> ui;
};
