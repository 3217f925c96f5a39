#pragma once
// The health certificate screen: the judged visits with the certificate
// packages, one certificate per marked row, and the typhoid result derived from
// its partial titres by an allowed user.
#include "reports/PrintListScreen.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TPRN090F1;
}
class StringGrid;

class TPRN090F1 : public printlist::ListScreen<QWidget> {
    Q_OBJECT
public:
    explicit TPRN090F1(QWidget* parent = nullptr);
    ~TPRN090F1() override;

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();
    void bbt_patClick();
    void bbt_printClick();
    void bbt_converClick();
    void AdvStringGrid1Click();
    void AdvStringGrid1ClickCell(int row, int col);
    void AdvStringGrid1MouseDown(int button, int modifiers, int row, int col);
    void AdvStringGrid1MouseUp(int button, int modifiers, int row);
    void Panel2DblClick();

protected:
    void FirstShown() override;

private:
    bool currentIsData() const;
    QList<QPair<int, QStringList>> markedRows() const;

    std::unique_ptr<Ui::TPRN090F1> ui;
    StringGrid* grid_ = nullptr;
    QList<QStringList> rows_;  // the listed visits, row 1 first
};
