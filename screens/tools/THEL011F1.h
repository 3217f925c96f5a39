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
    // The schedule list (AdvStringGrid1): sixteen shown, then the stored values.
    enum ScheduleCol {
        SchNumber = 0, SchDate = 1, SchWeekday = 2, SchList = 3, SchDeparture = 4, SchStart = 5, SchWorkplace = 6,
        SchAddress = 7, SchPhone = 8, SchContact = 9, SchTargets = 10, SchDoctor = 11, SchRemark = 12, SchSent = 13,
        SchResults = 14, SchUserName = 15, SchCustcd = 16, SchOrddat = 17, SchStatim = 18, SchOrdtim = 19,
        SchRectyp = 20, SchSendat = 21, SchRltdat = 22, SchUserid = 23, SchColumns = 24, SchShown = 16
    };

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

private:
    void status(const QString& text);
    bool fail(QWidget* field, const QString& text);

    std::unique_ptr<Ui::THEL011F1> ui;
    QButtonGroup* rcetyp_ = nullptr;
    bool shown_ = false;
};
