#pragma once
// The login window: user id and password against the user table or the
// administrator account of the configuration; fills the user settings and runs
// the update check. The window that opens it learns the outcome through the
// signals and applies it (user panel, enabling, menu rights).
#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TZORLOGIN : public QDialog {
    Q_OBJECT
public:
    explicit TZORLOGIN(QWidget* mainWindow);

    void FormShow();
    void FormActivate();
    void ed_useridChange();
    void bbt_loginClick();
    void bbt_ExitClick();

    // The field-team code of the selected selector item ("", "A", "B").
    QString teamCode() const;

    // Ends the program (quits the event loops); a test installs its own.
    static void setApplicationEnd(std::function<void()> end);
    static void endApplication();

signals:
    // The user is known: the name for the user panel (before the update check).
    void userIdentified(const QString& userName);
    // The login succeeded; the menu rights follow from G_UserLevel and the way of login.
    void loggedIn(bool administrator);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void done(int r) override;

private:
    bool loginAdministrator(const QString& id, const QString& password);
    bool loginUser(const QString& id, const QString& password);
    void refuse();

    QWidget* main_;
    QLabel* image1_;
    QLineEdit* edUserid_;
    QLineEdit* edUserpw_;
    QPushButton* bbtLogin_;
    QPushButton* bbtExit_;
    QLabel* panel2_;
    QComboBox* cbxTyp_;
    bool shown_ = false;
    bool ended_ = false;  // the program's end has been asked for
};

namespace qvs {
// The administrator account's id as the login compares it (trimmed, upper case);
// empty when none is configured.
QString administratorId();
}  // namespace qvs
