#pragma once
// One-item result conversion: a CSV or DAT file of visits whose creatinine and
// one chosen item's result are stored into the visits' item rows.
#include <QWidget>
#include <memory>

namespace Ui {
class TRLT070F1;
}
class StringGrid;

class TRLT070F1 : public QWidget {
    Q_OBJECT
public:
    explicit TRLT070F1(QWidget* parent = nullptr);
    ~TRLT070F1() override;

public slots:
    void bbt_fileopClick();
    void LoadFile(const QString& path);
    void bbt_datackClick();
    void bbt_insertClick();
    void bbt_codeClick();

protected:
    void FormShow();

private:
    std::unique_ptr<Ui::TRLT070F1> ui;
    StringGrid* grid_ = nullptr;
};
