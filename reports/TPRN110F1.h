#pragma once
// The reading result screen: a workplace's visits with a chest radiograph or a
// sputum cytology, one reading sheet per marked row. Nothing is stamped.
#include "reports/PrintListScreen.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TPRN110F1;
}
class QButtonGroup;
class StringGrid;

class TPRN110F1 : public printlist::ListScreen<QWidget> {
    Q_OBJECT
public:
    explicit TPRN110F1(QWidget* parent = nullptr);
    ~TPRN110F1() override;

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();
    void bbt_patClick();
    void bbt_printClick();
    void AdvStringGrid1Click();
    void AdvStringGrid1ClickCell(int row, int col);
    void AdvStringGrid1MouseDown(int button, int modifiers, int row, int col);
    void AdvStringGrid1MouseUp(int button, int modifiers, int row);
    void rg_seltypClick();

protected:
    void FirstShown() override;

private:
    bool currentIsData() const;
    QList<QPair<int, QStringList>> markedRows() const;

    std::unique_ptr<Ui::TPRN110F1> ui;
    StringGrid* grid_ = nullptr;
    QButtonGroup* seltyp_ = nullptr;
    QList<QStringList> rows_;  // the listed visits, row 1 first
};
