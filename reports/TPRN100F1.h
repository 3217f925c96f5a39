#pragma once
// The student result screen: the judged student checkups of a school or one
// examinee, and for each marked row the health page, the oral page and the
// mailing copy by the page choice.
#include "reports/PrintListScreen.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TPRN100F1;
}
class QButtonGroup;
class StringGrid;

class TPRN100F1 : public printlist::ListScreen<QWidget> {
    Q_OBJECT
public:
    explicit TPRN100F1(QWidget* parent = nullptr);
    ~TPRN100F1() override;

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();
    void bbt_patClick();
    void bbt_printClick();
    void AdvStringGrid1Click();
    void AdvStringGrid1ClickCell(int row, int col);
    void AdvStringGrid1MouseDown(int button, int modifiers, int row, int col);
    void AdvStringGrid1MouseUp(int button, int modifiers, int row);
    void Panel2DblClick();

protected:
    void FirstShown() override;

private:
    bool currentIsData() const;

    std::unique_ptr<Ui::TPRN100F1> ui;
    StringGrid* grid_ = nullptr;
    QButtonGroup* pages_ = nullptr;
    QList<QStringList> rows_;  // the listed visits, row 1 first
};
