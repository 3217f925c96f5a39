#pragma once
// The login window: user id and password against the user table or the
// administrator account of the configuration; fills the user settings, runs
// the update check, sets the menu rights and enables the main window.
#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TQVSIEXMF;

class TZORLOGIN : public QDialog {
    Q_OBJECT
public:
    explicit TZORLOGIN(TQVSIEXMF* mainWindow);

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

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void done(int r) override;

private:
    bool loginAdministrator(const QString& id, const QString& password);
    bool loginUser(const QString& id, const QString& password);
    void refuse();

    TQVSIEXMF* main_;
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
