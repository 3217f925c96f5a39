#pragma once
// The older corporation data tables of a checkup year: workplaces, examinees,
// findings per agent and item results, each tab filled on "조회" and exported to a
// workbook or, for the item results, to a comma-separated file. Reads only.
#include <QWidget>
#include <memory>

namespace Ui {
class TREQ080F1;
}
class StringGrid;

class TREQ080F1 : public QWidget {
    Q_OBJECT
public:
    explicit TREQ080F1(QWidget* parent = nullptr);
    ~TREQ080F1() override;

    void FillFilterLists();

public slots:
    void bbt_SelectClick();
    void bbt_excel2Click();
    void bbt_cstClick();
    void PageControl1Change();

protected:
    void FormShow();

private:
    StringGrid* grid(int tab) const;
    QString kindName() const;

    std::unique_ptr<Ui::TREQ080F1> ui;
};
