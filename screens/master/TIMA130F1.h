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
    // The users list (AdvStringGrid1): the shown columns, then hidden the raw
    // values a row click reads back.
    enum UserCol {
        UserNumber = 0, UserId = 1, UserName = 2, UserResno = 3, UserSex = 4, UserAge = 5, UserPassword = 6,
        UserLevel = 7, UserLicense = 8, UserLicenseKind = 9, UserInsurance = 10, UserPhone = 11, UserMobile = 12,
        UserBirth = 13, UserDeptName = 14, UserHired = 15, UserMovedIn = 16, UserEmail = 17, UserZip = 18,
        UserAddress = 19, UserAddress2 = 20, UserWorking = 21, UserMeasure = 22, UserRawResno = 25,
        UserRawBirth = 26, UserRawDeptcd = 27, UserRawHired = 28, UserRawMovedIn = 29, UserRawZip = 30,
        UserRawUsetyp = 31, UserRawMeatyp = 32, UserColCount = 33
    };
    // The departments list (AdvStringGrid2), the raw codes hidden after it.
    enum DeptCol {
        DeptNumber = 0, DeptCode = 1, DeptName = 2, DeptKind = 3, DeptPhone = 4, DeptFax = 5, DeptWork = 6,
        DeptWorkTime = 7, DeptExposureTime = 8, DeptInUse = 9, DeptRawKind = 15, DeptRawWork = 16,
        DeptRawInUse = 17, DeptColCount = 18
    };
    // The notice rights list (AdvStringGrid3): five rights shown as marks from
    // NoticeRight1, and hidden as stored from NoticeRawRight1.
    enum NoticeCol {
        NoticeNumber = 0, NoticeUserId = 1, NoticeUserName = 2, NoticeSex = 3, NoticeAge = 4, NoticeLevel = 5,
        NoticeRight1 = 6, NoticeLicense = 11, NoticeLicenseKind = 12, NoticeRawRight1 = 15, NoticeColCount = 20
    };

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
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void status(const QString& text);
    void searchTelling(const QString& written);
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
    bool resChecked_ = false;  // the birth date was derived since the seventh digit came
};
