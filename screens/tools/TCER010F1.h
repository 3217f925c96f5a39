#pragma once
// The work-fitness assessment form of the certificates menu: a layout without
// behaviour of its own.
#include <QWidget>
#include <memory>

namespace Ui {
class TCER010F1;
}

class TCER010F1 : public QWidget {
    Q_OBJECT
public:
    explicit TCER010F1(QWidget* parent = nullptr);
    ~TCER010F1() override;

private:
    std::unique_ptr<Ui::TCER010F1> ui;
};
