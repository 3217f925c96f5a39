#pragma once
// The dormitory student physical screen: the judged visits of a school, the
// eight results of the sheet corrected and written back, the sheets of the
// marked rows.
#include "records/visit/VisitKey.h"
#include "reports/PrintListScreen.h"
#include "reports/SchoolSheetReads.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TPRN200F1;
}
class QLineEdit;
class StringGrid;

class TPRN200F1 : public printlist::ListScreen<QWidget> {
    Q_OBJECT
public:
    explicit TPRN200F1(QWidget* parent = nullptr);
    ~TPRN200F1() override;

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();
    void bbt_patClick();
    void bbt_insertClick();
    void bbt_printClick();
    void AdvStringGrid1Click();
    void AdvStringGrid1ClickCell(int row, int col);
    void AdvStringGrid1MouseDown(int button, int modifiers, int row, int col);
    void AdvStringGrid1MouseUp(int button, int modifiers, int row);

protected:
    void FirstShown() override;

private:
    QList<QLineEdit*> resultEdits() const;
    bool currentIsData() const;

    std::unique_ptr<Ui::TPRN200F1> ui;
    StringGrid* grid_ = nullptr;
    QList<QStringList> rows_;                  // the listed visits, row 1 first
    QList<schoolsheet::DormResult> loaded_;    // the current row's results as read
    bool mayEdit_ = false;
};
