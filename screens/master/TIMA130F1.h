#pragma once
// The users with their levels and hashed passwords, the departments, and the
// notice rights of each user, on three tabs under one search panel. What a
// person may write follows their level (screens/master/UserMaster.h).
#include <QWidget>
#include <memory>

namespace Ui {
class TIMA130F1;
}
class QButtonGroup;
class QLineEdit;
class StringGrid;

class TIMA130F1 : public QWidget {
    Q_OBJECT
public:
    explicit TIMA130F1(QWidget* parent = nullptr);
    ~TIMA130F1() override;

    void ClearEdits();
    void LoadLevels();

public slots:
    void FormShow();
    void PageControl1Change();
    void bbt_SelectClick();
    void bbt_insertClick();
    void bbt_deleteClick();
    void AdvStringGrid1Click();
    void AdvStringGrid2Click();
    void AdvStringGrid3Click();
    void bbt_patClick();
    void bbt_dptClick();
    void bbt_deptcdClick();
    void bbt_zipcodClick();
    void ed_useridChange();
    void me_resnoChange();
    void me_resnoExit();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void status(const QString& text);
    void stop(QLineEdit* focus, const QString& text);
    // The employee filter: the header's user, or the own id above level "2".
    QString employeeFilter() const;
    void listUsers(StringGrid* g, bool noticeTab);
    void listDepartments();
    void saveUser();
    void saveDepartment();
    void saveNoticeRights();
    void deleteUser();
    void deleteDepartment();
    // The code search dialog; true with a choice in G_RetCode and G_RetName.
    bool searchCode(int kind, const QString& text);

    std::unique_ptr<Ui::TIMA130F1> ui;
    QButtonGroup *meatyp_, *usetyp_, *dpttyp_, *woktyp_, *usetp2_;
    QButtonGroup* useyn_[5];
    bool shown_ = false;
    bool resChecked_ = false;  // the birth date was derived since the seventh digit came
};
