#pragma once
// The oral result screen: the visits with an oral examination item, one
// oral examination result notice per marked row. Nothing is stamped.
#include "reports/PrintListScreen.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TPRN130F1;
}
class StringGrid;

class TPRN130F1 : public printlist::ListScreen<QWidget> {
    Q_OBJECT
public:
    explicit TPRN130F1(QWidget* parent = nullptr);
    ~TPRN130F1() override;

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();
    void bbt_patClick();
    void bbt_printClick();
    void AdvStringGrid1Click();
    void AdvStringGrid1ClickCell(int row, int col);
    void AdvStringGrid1MouseDown(int button, int modifiers, int row, int col);
    void AdvStringGrid1MouseUp(int button, int modifiers, int row);

protected:
    void FirstShown() override;

private:
    bool currentIsData() const;
    QList<QPair<int, QStringList>> markedRows() const;

    std::unique_ptr<Ui::TPRN130F1> ui;
    StringGrid* grid_ = nullptr;
    QList<QStringList> rows_;  // the listed visits, row 1 first
};
