#pragma once
// The labour-office aggregate tables of a workplace: the general table, the
// special table and the hidden disease-code table for a period and year, with
// the workplace's data for the printed header; printed on three pages and
// exported to one workbook of three sheets.
#include <QWidget>
#include <memory>
#include "reports/TPRN030F1Print.h"

namespace Ui {
class TPRN030F1;
}
class StringGrid;

class TPRN030F1 : public QWidget {
    Q_OBJECT
public:
    explicit TPRN030F1(QWidget* parent = nullptr);
    ~TPRN030F1() override;

    prn030::Filters filters() const;
    // The tables as they stand, with what the user typed into them.
    prn030::Table tableOf(const StringGrid* grid) const;
    // What the print reads from the screen (the institution aside).
    prn030::PrintInput printInput() const;

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();
    void bbt_printClick();
    void bbt_excel2Click();
    void bbt_zip1Click();
    void Panel2DblClick();
    void PageControl1Change(int index);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ClearScreen();
    void FillFilterLists();
    void AdvStringGrid9Form();
    void AdvStringGrid10Form();
    void showWorkplace(const prn030::Workplace& w);
    void wireWorkplacePanel();

    std::unique_ptr<Ui::TPRN030F1> ui;
    bool shown_ = false;
};
