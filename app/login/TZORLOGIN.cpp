/*
 * Runs the login dialog: it collects id, password and, on database QVSOCSC, a field team, then
 * checks the administrator account first and the user table second. A success fills the G_User
 * globals, and the outcome reaches the opener through userIdentified and then loggedIn, before the
 * dialog closes. Every close passes through done(), which ends the program when nobody is logged
 * in. The flag ended_ keeps done() from asking for that end a second time.
 */
#include "app/login/TZORLOGIN.h"
#include "app/kit/BusyCursor.h"
#include "app/shell/Application.h"
#include "app/shell/Messages.h"
#include "app/update/UpdateCheck.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/Errors.h"
#include "records/master/RIMUSERMT.h"
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>

namespace {

// One handler for the whole program, held in a function-local static so that setApplicationEnd()
// works before any dialog exists. The reference lets the setter replace it in place.
std::function<void()>& applicationEnd()
{
    static std::function<void()> end;
    return end;
}

}  // namespace

namespace qvs {
QString administratorId() { return Config::value(QStringLiteral("AdministratorId")).trimmed().toUpper(); }
}  // namespace qvs

void TZORLOGIN::setApplicationEnd(std::function<void()> end) { applicationEnd() = std::move(end); }

void TZORLOGIN::endApplication()
{
    // An empty std::function tests false, so without an installed handler the event loop is left
    // with code 0.
    if (applicationEnd())
        applicationEnd()();
    else
        QCoreApplication::exit(0);
}

TZORLOGIN::TZORLOGIN(QWidget* mainWindow) : QDialog(mainWindow), main_(mainWindow)
{
    setObjectName(QStringLiteral("ZORLOGIN"));
    setWindowTitle(QStringLiteral("QVSOCS - Login System"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // The dialog deletes itself once closed, so it must be created with new and not be used by the
    // opener afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(608, 408);
    QFont f(QStringLiteral("굴림체"));
    f.setPixelSize(12);
    setFont(f);

    image1_ = new QLabel(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(0, 0, 608, 408);
    image1_->setScaledContents(true);

    auto caption = [this](const QString& text, int x, int y) {
        auto* l = new QLabel(text, this);
        l->setGeometry(x, y, 28, 20);
        return l;
    };
    caption(QStringLiteral("I D"), 392, 18);
    edUserid_ = new QLineEdit(this);
    edUserid_->setObjectName(QStringLiteral("ed_userid"));
    edUserid_->setGeometry(420, 18, 80, 20);
    caption(QStringLiteral("P W"), 392, 44);
    edUserpw_ = new QLineEdit(this);
    edUserpw_->setObjectName(QStringLiteral("ed_userpw"));
    edUserpw_->setGeometry(420, 44, 80, 20);
    edUserpw_->setEchoMode(QLineEdit::Password);
    for (QLineEdit* e : {edUserid_, edUserpw_})
        e->setStyleSheet(QStringLiteral("background-color: #00ff00;"));

    bbtLogin_ = new QPushButton(QStringLiteral("Login"), this);
    bbtLogin_->setObjectName(QStringLiteral("bbt_login"));
    bbtLogin_->setGeometry(504, 16, 50, 50);
    bbtExit_ = new QPushButton(QStringLiteral("종료"), this);
    bbtExit_->setObjectName(QStringLiteral("bbt_Exit"));
    bbtExit_->setGeometry(556, 16, 50, 50);
    for (QPushButton* b : {bbtLogin_, bbtExit_}) {
        // With auto-default on, Enter in the id edit would also press a button; here Enter only
        // moves to the password, and Enter there logs in.
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    panel2_ = new QLabel(QStringLiteral("구분"), this);
    panel2_->setObjectName(QStringLiteral("Panel2"));
    panel2_->setGeometry(392, 72, 40, 20);
    panel2_->setAlignment(Qt::AlignCenter);
    cbxTyp_ = new QComboBox(this);
    cbxTyp_->setObjectName(QStringLiteral("cbx_typ"));
    cbxTyp_->setGeometry(434, 72, 130, 20);
    auto* view = new QTreeView(cbxTyp_);
    view->setRootIsDecorated(false);
    view->header()->hide();
    // Column 0 holds the team code and column 1 its name. The closed box shows column 1, while
    // teamCode() reads column 0 of the selected row.
    cbxTyp_->setModel(new QStandardItemModel(0, 2, cbxTyp_));
    cbxTyp_->setView(view);
    cbxTyp_->setModelColumn(1);
    view->setColumnWidth(0, 30);
    view->setColumnWidth(1, 100);

    connect(edUserid_, &QLineEdit::textChanged, this, [this] { ed_useridChange(); });
    connect(edUserid_, &QLineEdit::returnPressed, this, [this] {
        edUserpw_->setFocus();
        edUserpw_->selectAll();
    });
    // The slot runs inside guarded(), so an exception that bbt_loginClick() does not handle
    // itself, such as a failed query, ends in a message and the dialog stays open.
    connect(edUserpw_, &QLineEdit::returnPressed, this, [this] { qvs::guarded([this] { bbt_loginClick(); }); });
    connect(bbtLogin_, &QPushButton::clicked, this, [this] { qvs::guarded([this] { bbt_loginClick(); }); });
    connect(bbtExit_, &QPushButton::clicked, this, [this] { bbt_ExitClick(); });
    // Clicking into an edit selects its whole text.
    edUserid_->installEventFilter(this);
    edUserpw_->installEventFilter(this);
}

void TZORLOGIN::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!shown_) {
        // FormShow() fills the dialog on the first show only; a later show just puts the focus
        // back through FormActivate(), and the chosen team survives.
        shown_ = true;
        FormShow();
    }
    FormActivate();
}

void TZORLOGIN::FormShow()
{
    image1_->clear();
    if (!G_BackImage.isEmpty()) {
        QPixmap pic;
        if (pic.load(G_BackImage))
            image1_->setPixmap(pic);
    }
    // Only this database asks for a field team; bbt_loginClick() tests the same name, so the
    // selector is visible exactly when a choice is demanded.
    const bool field = G_DbName == QLatin1String("QVSOCSC");
    panel2_->setVisible(field);
    cbxTyp_->setVisible(field);
    auto* model = static_cast<QStandardItemModel*>(cbxTyp_->model());
    // Emptying the rows first keeps a repeated FormShow() from listing the teams twice.
    model->removeRows(0, model->rowCount());
    const std::pair<const char*, const char*> teams[] = {{"", "선택하세요!!!"}, {"A", "출장 A팀"}, {"B", "출장 B팀"}};
    for (const auto& [code, name] : teams) {
        auto* c = new QStandardItem(QString::fromUtf8(code));
        c->setTextAlignment(Qt::AlignCenter);
        model->appendRow({c, new QStandardItem(QString::fromUtf8(name))});
    }
    // Row 0 is the prompt with an empty code, so a login without a deliberate choice is turned
    // back.
    cbxTyp_->setCurrentIndex(0);
}

void TZORLOGIN::FormActivate()
{
    edUserid_->setFocus();
    edUserid_->selectAll();
}

QString TZORLOGIN::teamCode() const
{
    const int row = cbxTyp_->currentIndex();
    return row < 0 ? QString() : cbxTyp_->model()->index(row, 0).data().toString();
}

void TZORLOGIN::ed_useridChange()
{
    const QString id = edUserid_->text().trimmed();
    // Only the length and the first character count: "123456" moves on to the password at the
    // sixth character, "A12345" does not.
    if (id.size() == 6 && id.at(0) >= QLatin1Char('0') && id.at(0) <= QLatin1Char('9') &&
        G_SiteCode == QLatin1String("vemar")) {
        edUserpw_->setFocus();
        edUserpw_->selectAll();
    }
}

// Expects the id trimmed and in upper case, as administratorId() returns its own. With no id
// configured nobody matches, and the globals are written only after the password is verified.
bool TZORLOGIN::loginAdministrator(const QString& id, const QString& password)
{
    const QString adminId = qvs::administratorId();
    if (adminId.isEmpty() || id != adminId)
        return false;
    const QString hash = qvs::Config::value(QStringLiteral("AdministratorPasswordHash"));
    // The configuration holds the administrator's hash only, never a password.
    if (!RIMUSERMT::IsHash(hash) || !RIMUSERMT::VerifyPassword(password, hash))
        return false;
    G_UserId = id;
    G_UserName = QStringLiteral("관리자");
    G_UserLevel = QStringLiteral("1");
    return true;
}

bool TZORLOGIN::loginUser(const QString& id, const QString& password)
{
    RIMUSERMT user;
    // A negative result means refused, and the globals keep their values. A lost connection
    // arrives as an exception instead and is handled by the caller.
    if (user.SelectForLogin(id, password) < 0)
        return false;
    G_UserId = user.USERID.text();
    G_UserName = user.USERNM.text();
    G_UserLevel = user.USERLV.text();
    return true;
}

void TZORLOGIN::refuse()
{
    qvs::showMessage(this, QStringLiteral("ID or PASSWORD 가 맞지 않습니다.\n\n다시 확인해주세요"));
    edUserpw_->clear();
    edUserid_->setFocus();
    edUserid_->selectAll();
    // The count is global and so outlives this dialog. Counting from 0, the third refusal makes it
    // 3 and ends the program.
    ++G_LoginFails;
    if (G_LoginFails >= 3) {
        qvs::showInformation(this, QStringLiteral("3회 이상 입력 오류입니다.\n\n다시한번 확인하신 후 이용해주세요."));
        ended_ = true;
        endApplication();
    }
}

void TZORLOGIN::bbt_loginClick()
{
    if (edUserid_->text().trimmed().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("USER ID가 없습니다."));
        edUserid_->setFocus();
        edUserid_->selectAll();
        return;
    }
    if (edUserpw_->text().trimmed().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("USER PASSWORD가 없습니다."));
        edUserpw_->setFocus();
        edUserpw_->selectAll();
        return;
    }
    QString team;
    if (G_DbName == QLatin1String("QVSOCSC")) {
        team = teamCode();
        if (team.isEmpty()) {
            qvs::showMessage(this, QStringLiteral("출장팀을 선택 하세요!!!"));
            cbxTyp_->setFocus();
            return;
        }
    }
    // Both checks receive trimmed upper-case text: " kim1" is looked up as "KIM1", and the
    // password is treated alike.
    const QString id = edUserid_->text().trimmed().toUpper();
    const QString password = edUserpw_->text().trimmed().toUpper();

    // The busy cursor is released before each message box and before the signals, so the user
    // never answers a box under a wait cursor.
    kit::BusyCursor wait;
    // The administrator is known by the way it logged in, not by its id alone:
    // a user row that happens to carry the same id gets the rights of its level.
    const bool administrator = loginAdministrator(id, password);
    bool known = administrator;
    try {
        if (administrator)
            // The administrator comes in without the database, and is told when it cannot be reached.
            db::Databases::session(db::routeDatabase(db::Handling::None, {}));
        else
            known = loginUser(id, password);
    } catch (const db::ConnectionError& e) {
        // No connection is not a wrong password: a user returns here without the failure being
        // counted, while the administrator goes on with known still true.
        wait.release();
        qvs::showError(this, QStringLiteral("데이터베이스에 연결할 수 없습니다."), e);
        if (!administrator)
            return;
    }
    if (!known) {
        wait.release();
        refuse();
        return;
    }
    wait.release();
    emit userIdentified(G_UserName);

    if (!administrator && G_DbName == QLatin1String("QVSOCSD"))
        qvs::UpdateCheck::run(main_);
    // Set before loggedIn so that its receivers can already read the team; it is empty on
    // databases other than QVSOCSC.
    G_MobileTeam = team;
    emit loggedIn(administrator);
    close();
}

void TZORLOGIN::bbt_ExitClick()
{
    endApplication();
    // Must be set before close(), because close() leads to done(), which would otherwise request
    // the end again.
    ended_ = true;
    close();
}

// The filter sees the release before the edit does, so selectAll() is queued to run after the edit
// has handled the click. The event itself is passed on.
bool TZORLOGIN::eventFilter(QObject* watched, QEvent* e)
{
    // A click into an edit selects its whole text.
    if (e->type() == QEvent::MouseButtonRelease)
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, e);
}

// QDialog answers Escape with reject(), which would reach done() and end the program while nobody
// is logged in.
void TZORLOGIN::keyPressEvent(QKeyEvent* e)
{
    // Escape does not close the login.
    if (e->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(e);
}

// Covers the window's close button too. After a login G_UserId is filled, so the dialog just
// closes.
void TZORLOGIN::done(int r)
{
    // Leaving the login without a user ends the program.
    if (G_UserId.isEmpty() && !ended_) {
        ended_ = true;
        endApplication();
    }
    QDialog::done(r);
}
