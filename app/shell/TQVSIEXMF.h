#pragma once
// The main window: MDI parent of every screen, with the menu, the tool bar
// (version, exit, user, date, installation) and the background picture.
#include "app/kit/ScreenHost.h"
#include <QDate>
#include <QHash>
#include <QMainWindow>
#include <functional>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolButton;
class TZORLOGIN;

class TQVSIEXMF : public QMainWindow, public kit::ScreenHost {
    Q_OBJECT
public:
    explicit TQVSIEXMF(QWidget* parent = nullptr);
    ~TQVSIEXMF() override;

    // Show event: session settings, labels and background (runs once).
    void FormShow();
    // Activation: workstation address, login gate, first screen of the user. The
    // first screen opens after the login; later activations leave it where the
    // clerk put it, and open it again only when it was closed and the clerk comes
    // back from another program.
    void FormActivate();
    // The application left for another program (inactive) or came back (active).
    void applicationStateChanged(Qt::ApplicationState state);
    // True when no open MDI child bears the form name; otherwise brings those forward.
    bool CanOpenChild(const QString& formName) override;
    // Ctrl + right button on the background toggles "자동판정" for levels up to 2.
    void Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

    // Opens the screen of a menu item as that item's click does; refused (nullptr)
    // when its screen is not built or the user may not see the item. Returns the
    // new or the already open screen.
    QWidget* openMenuItem(const QString& itemName);
    // A screen that another screen opens beside itself: the open one of the form
    // brought to front, else a new MDI child at `top`; nullptr when not built.
    QWidget* openChild(const QString& formName, int top = 5) override;
    // As openChild; a newly created screen is first given to `prepare` (its
    // filters set, its list queried) and shown after it. An open one is only
    // brought to front, untouched: the result is then nullptr.
    QWidget* openPreparedChild(const QString& formName, int top,
                               const std::function<void(QWidget*)>& prepare) override;
    void showChild(QWidget* screen, int top) override;
    void showCentred(QWidget* page) override;
    QWidget* openScreen(const QString& formName) const override;
    // The menu item or menu-bar entry of that name (qv_...), or nullptr.
    QAction* menuItem(const QString& name) const;
    QMdiArea* mdiArea() const { return mdiArea_; }
    void setUserPanel(const QString& text);
    // A login window whose outcome this window applies: user panel, enabling, menu rights.
    TZORLOGIN* createLogin();

    struct Entry;  // one row of the menu tree

    static QString versionLabel(const QString& version);
    static QString installationLabel(const QString& dbName);
    // Today's date with its Korean weekday: "2012-09-01(토) ", whatever the locale.
    static QString dateLabel(const QDate& date);

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenu();
    void buildToolBar();
    void refreshScreenItems(const QString& formName);
    bool userMaySee(const QAction* item) const;
    QWidget* open(const Entry& entry);
    QMdiSubWindow* addChild(QWidget* screen, const QString& formName);
    void openFirstScreen();
    QString firstScreenForm() const;
    // A menu of the menu bar none of whose items the user sees is hidden with them.
    void hideEmptyMenus();
    void showOpenCardRequests();
    // Maximised on the available screen, or where this workstation last left it
    // (section WINDOW of the local settings file), always inside the screen.
    void placeOnScreen();
    void keepPlacement() const;

    QMdiArea* mdiArea_ = nullptr;
    QLabel* image1_ = nullptr;
    QLabel* flatPanel2_ = nullptr;
    QLabel* pnUser_ = nullptr;
    QLabel* pnDate_ = nullptr;
    QLabel* pnPosi_ = nullptr;
    QToolButton* bbtExit_ = nullptr;
    QHash<QString, QAction*> items_;        // by item name
    QHash<QString, const Entry*> entries_;  // by item name
    int registryListener_ = 0;
    bool shown_ = false;
    bool inLogin_ = false;
    bool activationQueued_ = false;
    bool firstScreenOpened_ = false;  // once after the login
    bool cardRequestsShown_ = false;  // once after the login
    bool away_ = false;               // the clerk was in another program
    bool returned_ = false;           // ... and has come back since the last activation
};
