#pragma once
// The examination schedule of the workplaces: one entry per workplace and
// checkup date with its times, contact, dispatch dates and remark. The notice
// window opens it by form name and calls bbt_SelectClick (the current week)
// before showing it; a list queried before the first show is kept.
#include <QWidget>
#include <memory>

namespace Ui {
class THEL011F1;
}
class QButtonGroup;

class THEL011F1 : public QWidget {
    Q_OBJECT
public:
    explicit THEL011F1(QWidget* parent = nullptr);
    ~THEL011F1() override;

    void ClearScheduleFields();

public slots:
    void bbt_SelectClick();
    void bbt_insertClick();
    void bbt_deleteClick();
    void bbt_excelClick();
    void AdvStringGrid1Click();
    void AdvStringGrid1ClickCell(int row, int col);
    void bbt_custcdClick();
    void bbt_cstClick();
    void bbt_useridClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void status(const QString& text);
    bool fail(QWidget* field, const QString& text);

    std::unique_ptr<Ui::THEL011F1> ui;
    QButtonGroup* rcetyp_ = nullptr;
    bool shown_ = false;
};
