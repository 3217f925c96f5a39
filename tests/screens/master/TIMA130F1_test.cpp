// The user screen offscreen on both engines, controls by object name: who may
// write which user, department and notice right by level (in the plain
// functions and through the screen's handlers), the lists and row clicks, the
// password stored as a hash that the login accepts, departments and notice
// rights saved and loaded back, and the birth date of a resident number.
#include "app/common/Utilities.h"
#include "support/ScreenDriver.h"
#include "app/dialogs/TQVSCOMF1.h"
#include "app/kit/Search.h"
#include "app/login/TZORLOGIN.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMUSERMT.h"
#include "screens/master/MasterWidgets.h"
#include "screens/master/TIMA130F1.h"
#include "screens/master/UserMaster.h"
#include "support/DbFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <functional>

namespace {

// One hash for every fixture user's password "PW": hashing is slow on purpose.
const QString& ima130Hash()
{
    // The hash is made at the first call and kept for the rest of the run. The tests also rely on
    // getting the same string back: a save with an empty password is checked by comparing the
    // stored column with this value.
    static const QString h = RIMUSERMT::HashPassword(QStringLiteral("PW"));
    return h;
}

// Key presses of each character, as a user types.
void ima130Type(QWidget* w, const QString& text)
{
    // The events carry the character as text with key code 0, and sendEvent delivers them at once,
    // so the widget's handlers have run when this returns. Unlike setText, this takes the path of
    // user input: the edit's mask, its conversion and its textEdited signal take part.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// Runs `act` on the modal dialog the next action opens.
void ima130OnModal(std::function<void(QDialog*)> act)
{
    // Call this before the action that opens the dialog. The opening call blocks in the dialog's
    // own event loop, and that loop is what fires the zero timer. The callback is moved into the
    // timer, so it outlives this function.
    QTimer::singleShot(0, [act = std::move(act)] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) {
            ADD_FAILURE() << "no modal dialog";
            return;
        }
        // The action has to end with the dialog closed, since the click that opened it returns
        // only then.
        act(d);
    });
}

// Users, departments and levels both the rule and the screen tests start from.
class Ima130Base : public DbTest {
protected:
    // QVSZIPMT is listed but gets no rows from fill(): the address test needs it empty at first
    // and puts its own row in later.
    QStringList tables() const override { return {"IMUSERMT", "IMDEPTMT", "IMOCODMT", "QVUPDATE", "QVSZIPMT"}; }

    void SetUp() override
    {
        DbTest::SetUp();
        // A plain return from SetUp does not keep the test body from running, so each database
        // test asks ready() again before it touches a table.
        if (!ready())
            return;
        fill();
    }
    void TearDown() override
    {
        DbTest::TearDown();
    }

    static void fill()
    {
        // Emptying first lets the table-driven tests call fill() again before each case, so that a
        // user deleted in one case is back for the next.
        emptyTables({"IMUSERMT", "IMDEPTMT", "IMOCODMT"});
        const std::pair<const char*, const char*> levels[] = {
            {"1", "관리자"}, {"2", "팀장"}, {"3", "직원"}, {"4", "폐지"}, {"5", "측정"}};
        for (const auto& [c, name] : levels)
            put("IMOCODMT", {{"GRPCOD", "LVL"}, {"DTLCOD", c}, {"DTLNME", name},
                             {"USETYP", c == QLatin1String("4") ? "N" : "Y"}});  // "4" is no longer in use
        // D01 and D02 are the two departments that exist. They differ in DEPTYP, which the
        // department grid shows as a word: "O" appears there as 행정.
        put("IMDEPTMT", {{"DEPTCD", "D01"}, {"DEPTNM", "검진센터"}, {"DEPTYP", "M"}, {"USETYP", "Y"}, {"WOKTYP", "1"},
                         {"WOKTIM", "8"}, {"NOXTIM", "8"}});
        put("IMDEPTMT", {{"DEPTCD", "D02"}, {"DEPTNM", "행정팀"}, {"DEPTYP", "O"}, {"USETYP", "Y"}, {"WOKTYP", "1"},
                         {"WOKTIM", "8"}, {"NOXTIM", "8"}});
        // The seventh digit of each resident number matters: 1 or 3 reads as male and 2 as female,
        // and 3 also puts T02's birth in 2002. S03 and S04 share a name and a department, so they
        // differ in the lists by their id.
        user("A01", "김관리", "1", "D01", "8501011234567");
        user("T02", "박팀장", "2", "D01", "0203043234567");
        user("S03", "이직원", "3", "D02", "9001012234567");
        user("S04", "이직원", "3", "D02", "9102031234567");
        user("S05", "최측정", "5", "D01", "8807072234567", "A");
        // D99 has no department row, so this user is stored but is expected in none of the lists.
        user("X09", "한무소속", "3", "D99", "8001011234567");
    }
    static void user(const QString& id, const QString& name, const QString& level, const QString& dept,
                     const QString& resno, const QString& meatyp = {})
    {
        // The birth date is the same for each user and agrees with the resident number of A01
        // alone. The five notice rights start at "2", not granted, so a right that a test turns on
        // shows up as "1".
        put("IMUSERMT", {{"USERID", id},          {"USERNM", name},      {"PASSWD", ima130Hash()},
                         {"RESNO", resno},        {"BITDAT", "19850101"}, {"DEPTCD", dept},
                         {"ZIPCOD", "123456"},    {"ADDRS1", "서울 중구"}, {"USERLV", level},
                         {"USETYP", "Y"},         {"USETP1", "2"},       {"USETP2", "2"},
                         {"USETP3", "2"},         {"USETP4", "2"},       {"USETP5", "2"},
                         {"MEATYP", meatyp}});
    }
    // Every column of every row of the table, so that a refused write shows as no change at all.
    static QStringList rows(const QString& table, const QString& key)
    {
        // Sorting by the key keeps the row order fixed between two calls; without it two equal
        // tables could compare as different.
        const db::ResultSet r = select("QVSOCSD", "SELECT * FROM " + table + " ORDER BY " + key);
        QStringList out;
        for (int row = 0; row < r.rows; ++row) {
            QStringList cols;
            for (int c = 0; c < r.names.size(); ++c)
                cols << r.at(c, row);
            out << cols.join(u'|');
        }
        return out;
    }
    // When the query finds no row, QStringList::value(0) yields an empty string. The tests use
    // this to see that a user is gone, by reading USERID and expecting "".
    static QString value(const QString& sql) { return column("QVSOCSD", sql).value(0); }
    // Only users and departments are compared, the two tables that the tested functions write.
    static QStringList snapshot() { return rows("IMUSERMT", "USERID") + rows("IMDEPTMT", "DEPTCD"); }
    // `col` is pasted into the statement as it stands, so it may be an SQL expression; the address
    // test joins three columns with || this way. Both arguments go in with one arg() call, so a
    // percent sign in the first is not filled in again.
    static QString userValue(const QString& col, const QString& id)
    {
        return value(QStringLiteral("SELECT %1 FROM IMUSERMT WHERE USERID = '%2'").arg(col, id));
    }

    // Declared before the sinks that are given their addresses: members are destroyed in reverse
    // order, so the lists are still there while the sinks go away.
    QStringList messages, questions;
    drive::MessageSink messageSink_{&messages};
    // The reply is passed by address, so a test can switch `answer` between two questions without
    // making a new sink.
    drive::QuestionSink questionSink_{&questions, &answer};
    // Yes by default, so a delete that asks first goes through unless a test says otherwise.
    bool answer = true;
};

}  // namespace

TEST(TIMA130F1Rules, LevelsRankAsTextWithTheEmptyCodeLowest)
{
    // "9" grants more than "A" because the character 9 comes before A in text order. An equal
    // level does not grant more, which is what lets a team leader edit another "2". The empty code
    // breaks the text order on purpose: it would sort first, yet it ranks below "1".
    struct Case {
        const char* a;
        const char* b;
        bool grantsMore;
    } cases[] = {{"1", "2", true}, {"2", "1", false}, {"2", "2", false}, {"9", "A", true}, {"A", "9", false},
                 {"1", "", true},  {"", "1", false},  {"", "", false}};
    for (const Case& c : cases)
        EXPECT_EQ(usr::GrantsMore(c.a, c.b), c.grantsMore) << c.a << " over " << c.b;

    // Just "1" and "2" reach beyond their own row. A level that is unknown or empty falls on the
    // restricted side.
    struct Own {
        const char* level;
        bool ownRowOnly;
    } own[] = {{"1", false}, {"2", false}, {"3", true}, {"9", true}, {"A", true}, {"", true}};
    for (const Own& c : own)
        EXPECT_EQ(usr::OwnRowOnly(c.level), c.ownRowOnly) << c.level;
}

TEST(TIMA130F1Rules, TheSeventhDigitDecidesTheCenturyOfTheBirthDate)
{
    // In "0301013" the seventh digit 3 gives 20 + 030101 = 20030101, while the 1 in "3001011"
    // gives 19300101. Digits 2 and 5 also mean the 1900s. Seven digits are enough, more change
    // nothing, and six give an empty date because the century is unknown.
    struct Case {
        const char* digits;
        const char* birth;
    } cases[] = {{"0301013", "20030101"}, {"0301014567890", "20030101"}, {"3001011", "19300101"},
                 {"8501012", "19850101"}, {"8501015", "19850101"},      {"850101", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(usr::BirthDateFromResidentNo(c.digits), c.birth) << c.digits;
}

namespace {

// A fixture without a screen: these tests call the usr functions directly, so they need the tables
// but not the window handling of the other fixture.
class TIMA130F1Writes : public Ima130Base {};

}  // namespace

TEST_P(TIMA130F1Writes, WhoMayWriteWhichUserDepartmentAndNoticeRight)
{
    if (!ready())
        return;
    enum Act { SaveUser, DeleteUser, SaveRights, SaveDept, DeleteDept };
    using usr::Written;
    struct Case {
        const char* name;
        // The level is handed over with the actor and is not taken from the actor's row. That
        // allows cases such as S03 acting with level "A" or with none, while the stored level of
        // S03 is "3".
        const char* level;
        const char* actor;
        Act act;
        // N01 is in no fixture row. A save for it is therefore an insert, and a delete ends as
        // Missing.
        const char* target;
        const char* newLevel;  // of a user save
        const char* password;  // of a user save
        Written written;
        // Null means that no message is expected, which holds for Missing as well as for a write
        // that went through.
        const QString* refusal;
    } cases[] = {
        {"the top level edits a team leader", "1", "A01", SaveUser, "T02", "2", "", Written::Updated, nullptr},
        {"a team leader edits a higher user", "2", "T02", SaveUser, "A01", "1", "", Written::Refused,
         &usr::kHigherUser},
        {"a team leader hands out a higher level", "2", "T02", SaveUser, "S03", "1", "", Written::Refused,
         &usr::kHigherLevel},
        {"a team leader creates a user", "2", "T02", SaveUser, "N01", "3", "new1", Written::Inserted, nullptr},
        {"a team leader edits their own row", "2", "T02", SaveUser, "T02", "2", "", Written::Updated, nullptr},
        {"staff edit their own row", "3", "S03", SaveUser, "S03", "3", "", Written::Updated, nullptr},
        {"staff give up rights", "3", "S03", SaveUser, "S03", "5", "", Written::Updated, nullptr},
        {"staff raise their own level", "3", "S03", SaveUser, "S03", "2", "", Written::Refused, &usr::kHigherLevel},
        {"staff edit another user", "3", "S03", SaveUser, "S05", "5", "", Written::Refused, &usr::kOwnRowOnly},
        {"staff create a user", "3", "S03", SaveUser, "N01", "5", "new1", Written::Refused, &usr::kOwnRowOnly},
        {"level A edits another user", "A", "S03", SaveUser, "S05", "5", "", Written::Refused, &usr::kOwnRowOnly},
        {"no level edits another user", "", "S03", SaveUser, "S05", "5", "", Written::Refused, &usr::kOwnRowOnly},
        {"a new user without a password", "1", "A01", SaveUser, "N01", "3", "", Written::Refused, &usr::kNoPassword},
        {"a team leader deletes a higher user", "2", "T02", DeleteUser, "A01", "", "", Written::Refused,
         &usr::kHigherUser},
        {"a team leader deletes staff", "2", "T02", DeleteUser, "S03", "", "", Written::Deleted, nullptr},
        {"staff delete their own row", "3", "S03", DeleteUser, "S03", "", "", Written::Refused, &usr::kNoUserDelete},
        {"the top level deletes a missing user", "1", "A01", DeleteUser, "N01", "", "", Written::Missing, nullptr},
        {"a team leader sets the rights of staff", "2", "T02", SaveRights, "S03", "", "", Written::Updated, nullptr},
        {"a team leader sets the rights of a higher user", "2", "T02", SaveRights, "A01", "", "", Written::Refused,
         &usr::kHigherUser},
        {"staff set their own rights", "3", "S03", SaveRights, "S03", "", "", Written::Refused, &usr::kNoNoticeRights},
        {"a team leader adds a department", "2", "T02", SaveDept, "D03", "", "", Written::Inserted, nullptr},
        {"a team leader renames a department", "2", "T02", SaveDept, "D02", "", "", Written::Updated, nullptr},
        {"staff rename a department", "3", "S03", SaveDept, "D02", "", "", Written::Refused, &usr::kNoDepartments},
        {"staff delete a department", "3", "S03", DeleteDept, "D02", "", "", Written::Refused, &usr::kNoDepartments},
        {"a team leader deletes a department", "2", "T02", DeleteDept, "D02", "", "", Written::Deleted, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Refilled for each case, so the order of the cases does not matter. The snapshot has to
        // come after the refill and before the write to be a fair "before".
        fill();
        const QStringList before = snapshot();
        const usr::Actor actor{c.actor, c.level};
        usr::Outcome done;
        switch (c.act) {
        case SaveUser:
            // The password goes in as plain text and the function makes the hash. The same name,
            // department and resident number are used for each target, so the outcome depends on
            // actor, target, level and password alone.
            done = usr::SaveUser(actor, {.USERID = c.target, .USERNM = "바뀐이름", .PASSWD = c.password,
                                         .RESNO = "7001011234567", .DEPTCD = "D01", .USERLV = c.newLevel,
                                         .USETYP = "Y"});
            break;
        case DeleteUser: done = usr::DeleteUser(actor, c.target); break;
        case SaveRights:
            // The five values read 1, 2, 2, 1, 2 in column order, which the check below expects
            // back as "12212". Mixing them shows up a swap between most of the columns.
            done = usr::SaveNoticeRights(actor, {.USERID = c.target, .USETP1 = "1", .USETP2 = "2", .USETP3 = "2",
                                                 .USETP4 = "1", .USETP5 = "2"});
            break;
        case SaveDept:
            done = usr::SaveDepartment(actor, {.DEPTCD = c.target, .DEPTNM = "새부서", .DEPTYP = "O", .USETYP = "Y",
                                               .WOKTYP = "2", .WOKTIM = "8", .NOXTIM = "4"});
            break;
        case DeleteDept: done = usr::DeleteDepartment(actor, c.target); break;
        }
        EXPECT_EQ(done.written, c.written);
        EXPECT_EQ(done.message, c.refusal ? *c.refusal : QString());
        // The return value alone is not trusted here: both tables must match the snapshot column
        // by column, which would also catch a write made before the refusal.
        if (c.written == Written::Refused || c.written == Written::Missing) {
            EXPECT_EQ(snapshot(), before);
            continue;
        }
        switch (c.act) {
        case SaveUser:
            EXPECT_EQ(userValue("USERNM", c.target), "바뀐이름");
            EXPECT_EQ(userValue("USERLV", c.target), c.newLevel);
            if (c.written == Written::Inserted) {
                // The record passed in says nothing about notice rights, so the "2" in the first
                // and last of them must have been set by the insert itself.
                EXPECT_EQ(userValue("USETP1", c.target) + userValue("USETP5", c.target), "22");
                // This prefix marks an encoded Argon2id hash. It shows only that some hash was
                // stored; the next check ties it to the password given.
                EXPECT_TRUE(userValue("PASSWD", c.target).startsWith("$argon2id$"));
                EXPECT_TRUE(RIMUSERMT::VerifyPassword(c.password, userValue("PASSWD", c.target)));
            } else {
                EXPECT_EQ(userValue("PASSWD", c.target), ima130Hash());  // an empty password keeps the stored one
            }
            break;
        // An empty result means that the row no longer exists.
        case DeleteUser: EXPECT_EQ(userValue("USERID", c.target), ""); break;
        case SaveRights:
            EXPECT_EQ(value(QStringLiteral("SELECT USETP1 || USETP2 || USETP3 || USETP4 || USETP5 FROM IMUSERMT "
                                                 "WHERE USERID = '%1'").arg(c.target)),
                      "12212");
            break;
        case SaveDept:
            // Name and working form are read as one string: "새부서" and "2" give "새부서2". The fixture
            // has "1" for D02, so the 2 shows that the update reached that column too.
            EXPECT_EQ(value(QStringLiteral("SELECT DEPTNM || WOKTYP FROM IMDEPTMT WHERE DEPTCD = '%1'").arg(c.target)),
                      "새부서2");
            break;
        case DeleteDept:
            // D01 is what remains once D02 is gone. The delete is allowed although S03 and S04
            // still belong to D02.
            EXPECT_EQ(column("QVSOCSD", "SELECT DEPTCD FROM IMDEPTMT ORDER BY DEPTCD"), QStringList{"D01"});
            break;
        }
    }
}

// TEST_P only defines a test pattern; it needs an instantiation such as this one to run.
QVS_BOTH_ENGINES(TIMA130F1Writes);

namespace {

class TIMA130F1Test : public Ima130Base {
protected:
    void TearDown() override
    {
        // The screen goes before the database fixture is torn down, so it cannot outlive the
        // tables it reads. The pointer is null if the test stopped before open(), and deleting
        // null does nothing.
        delete screen_.data();
        // Objects given to deleteLater normally wait for an event loop. None runs at this point,
        // so their deletion is forced here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Ima130Base::TearDown();
    }

    QWidget* open(const QString& level, const QString& id)
    {
        // A second open() in one test replaces the first screen. Control pointers fetched earlier
        // are dangling from here on and have to be fetched again.
        delete screen_.data();
        // The two globals are the logged-in user. They are set before the screen is created, so it
        // is built with the rights of that user from the start.
        G_UserLevel = level;
        G_UserId = id;
        QWidget* w = qvs::ScreenRegistry::factory("IMA130F1")(nullptr);
        // The fixture owns the screen and deletes it itself, so closing the window must not do so.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->resize(1010, 680);
        w->show();
        screen_ = w;
        return w;
    }
    // The cast is unchecked and relies on the factory for "IMA130F1" making this class. It is
    // needed to call handlers directly.
    TIMA130F1* s() const { return static_cast<TIMA130F1*>(screen_.data()); }
    template <class T = QWidget>
    T* get(const QString& name) const
    {
        // The lookup matches both the object name and the type. A miss is recorded under the
        // control's name, which tells more than the null pointer that is returned.
        T* c = screen_->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    StringGrid* grid(const char* name) const { return get<StringGrid>(name); }
    QLineEdit* edit(const char* name) const { return get<QLineEdit>(name); }
    QLabel* panel(const char* name) const { return get<QLabel>(name); }
    // QPushButton::click does nothing on a disabled button, as with a real mouse. A test that
    // wants the handler all the same has to call it directly.
    void click(const char* name) const { get<QPushButton>(name)->click(); }
    QString status() const { return get<QStatusBar>("StatusBar1")->currentMessage(); }
    QTabWidget* tabs() const { return get<QTabWidget>("PageControl1"); }
    bool checked(const QString& group, int i) const
    {
        // Each radio button is named after its group plus its index, so ("rg_meatyp", 1) looks for
        // "rg_meatyp_1".
        return get<QRadioButton>(group + QStringLiteral("_%1").arg(i))->isChecked();
    }
    void choose(const QString& group, int i) const
    {
        get<QRadioButton>(group + QStringLiteral("_%1").arg(i))->setChecked(true);
    }
    static QStringList gridColumn(StringGrid* g, int col)
    {
        QStringList out;
        // Row 0 holds the headings. A grid with nothing listed still has one blank row, so it
        // reads as a list with one empty string, not as an empty list.
        for (int r = 1; r < g->rowCount(); ++r)
            out << g->cells(col, r);
        return out;
    }
    // Makes the row holding `code` in column 1 current, as a click does; false when not listed.
    bool chooseRow(const char* gridName, const QString& code) const
    {
        StringGrid* g = grid(gridName);
        for (int r = 1; r < g->rowCount(); ++r)
            if (g->cells(1, r) == code) {
                g->setCurrentCell(r, 0);
                // Making the cell current is not enough: the form is loaded by the click, so the
                // signal is sent as well. The grid is searched from the top and the first match
                // wins.
                emit g->cellClicked(r, 0);
                return true;
            }
        return false;
    }
    QStringList levelCodes() const
    {
        // Column 0 of the combo's model holds the code. It is read from the model because the text
        // on display need not be the code alone.
        auto* c = get<mst::CodeCombo>("cbx_userlv");
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->model()->index(i, 0).data().toString();
        return out;
    }
    // The login window with that id and password; true when it let the user in.
    bool logIn(const QString& id, const QString& password)
    {
        // Cleared first, because a user left over from open() or an earlier login would look like
        // success. A failed login leaves it empty, so the next step has to call open() again to
        // act as someone.
        G_UserId.clear();
        // The QPointer turns null if the window deletes itself during the login, which keeps the
        // delete below harmless.
        QPointer<TZORLOGIN> login = new TZORLOGIN(nullptr);
        login->FormShow();
        login->findChild<QLineEdit*>("ed_userid")->setText(id);
        login->findChild<QLineEdit*>("ed_userpw")->setText(password);
        login->bbt_loginClick();
        delete login.data();
        return !G_UserId.isEmpty();
    }

    QPointer<QWidget> screen_;
};

}  // namespace

TEST_P(TIMA130F1Test, LevelTwoSeesEveryTabAndTheUsersWhoseDepartmentExists)
{
    if (!ready())
        return;
    open("2", "T02");
    EXPECT_TRUE(tabs()->isTabVisible(0));
    EXPECT_TRUE(tabs()->isTabVisible(1));
    EXPECT_TRUE(tabs()->isTabVisible(2));
    // "1" is missing because it grants more than the team leader has, and "4" because it is out of
    // use.
    EXPECT_EQ(levelCodes(), (QStringList{"2", "3", "5"}));
    StringGrid* g = grid("AdvStringGrid1");
    EXPECT_EQ(g->cells(2, 0), "사원명(0)");
    EXPECT_EQ(gridColumn(g, 1), QStringList{""});  // nothing listed before the first search

    click("bbt_Select");
    // The order follows the names (김, 박, 이, 이, 최), not the ids, with S03 before S04 where the
    // names are equal. X09 is left out because its department does not exist.
    EXPECT_EQ(gridColumn(g, 1), (QStringList{"A01", "T02", "S03", "S04", "S05"}));
    EXPECT_EQ(g->cells(2, 0), "사원명(5)");
    EXPECT_EQ(status(), "5 건의 자료가 조회되었습니다.");
    // These are columns 0 to 14 of A01. Column 3 shows just the first seven digits of the resident
    // number, 850101-1, and the 1 gives the M beside it. The age is worked out by the helper,
    // since a fixed number would be wrong next year. Column 6 is blank although a password hash is
    // stored.
    const QStringList first = {"1", "A01", "김관리", "850101-1", "M", SexAgeFromResidentNo("8501011234567", 1), "",
                               "1", "", "", "", "", "", "1985-01-01", "검진센터"};
    for (int c = 0; c < first.size(); ++c)
        EXPECT_EQ(g->cells(c, 1), first[c]) << c;
    EXPECT_EQ(g->cells(18, 1), "123-456");
    EXPECT_EQ(g->cells(21, 1), "근무");
    // Row 2 is T02 with 0203043..., shown as 020304-3. Row 3 is S03, whose seventh digit 2 reads
    // as F.
    EXPECT_EQ(g->cells(3, 2), "020304-3");
    EXPECT_EQ(g->cells(4, 3), "F");

    // The first row is in the form; its level, not offered to a team leader, is shown as stored.
    EXPECT_EQ(edit("ed_userid")->text(), "A01");
    EXPECT_EQ(mst::Digits(edit("me_resno")), "8501011234567");
    EXPECT_EQ(mst::Digits(edit("me_bitdat")), "19850101");
    // The stored hash is not brought into the form. An empty edit therefore means "keep the
    // password" when the row is saved.
    EXPECT_EQ(edit("ed_passwd")->text(), "");
    EXPECT_EQ(panel("pn_deptnm")->text(), "검진센터");
    EXPECT_EQ(edit("pn_addrs1")->text(), "서울 중구");
    EXPECT_EQ(get<mst::CodeCombo>("cbx_userlv")->code(), "1");
    // The button is enabled by the loaded row, not by the right to delete it: a team leader's
    // delete of A01 is refused after the click.
    EXPECT_TRUE(get<QPushButton>("bbt_delete")->isEnabled());

    // A measurement engineer, then a user without a role.
    ASSERT_TRUE(chooseRow("AdvStringGrid1", "S05"));
    // MEATYP "A" selects button 1 and an empty value button 0, so choosing S03 next also shows
    // that the form does not keep the choice of the row before.
    EXPECT_TRUE(checked("rg_meatyp", 1));
    EXPECT_EQ(g->cells(22, 5), "측정기사");
    ASSERT_TRUE(chooseRow("AdvStringGrid1", "S03"));
    EXPECT_TRUE(checked("rg_meatyp", 0));
    EXPECT_EQ(get<mst::CodeCombo>("cbx_userlv")->code(), "3");

    // The header's department narrows the list; an emptied id empties the form.
    edit("ed_dpt")->setText("D02");
    click("bbt_Select");
    EXPECT_EQ(gridColumn(g, 1), (QStringList{"S03", "S04"}));
    edit("ed_userid")->clear();
    EXPECT_EQ(edit("ed_usernm")->text(), "");
    EXPECT_FALSE(get<QPushButton>("bbt_delete")->isEnabled());
}

TEST_P(TIMA130F1Test, AboveLevelTwoOnlyTheOwnRowIsListedOnTheOnlyTab)
{
    if (!ready())
        return;
    open("3", "S03");
    EXPECT_TRUE(tabs()->isTabVisible(0));
    EXPECT_FALSE(tabs()->isTabVisible(1));
    EXPECT_FALSE(tabs()->isTabVisible(2));
    EXPECT_EQ(levelCodes(), (QStringList{"3", "5"}));
    // Neither an empty filter nor the id of someone else may change the result. With T02 or A01
    // the filter is overridden by the user's own id, so the list is not even empty.
    for (const char* chosen : {"", "T02", "A01"}) {
        edit("ed_pat")->setText(chosen);
        click("bbt_Select");
        EXPECT_EQ(gridColumn(grid("AdvStringGrid1"), 1), QStringList{"S03"}) << chosen;
    }
}

TEST_P(TIMA130F1Test, TheHeaderLookUpsChooseTheUserAndDepartmentListed)
{
    if (!ready())
        return;
    open("1", "A01");
    edit("ed_pat")->setText("박팀");
    // One user matches "박팀", so the id is filled in and the list searched without a dialog. The
    // department look-up further down opens its dialog even for a single match.
    click("bbt_pat");
    EXPECT_EQ(edit("ed_pat")->text(), "T02");
    EXPECT_EQ(panel("pn_pat")->text(), "박팀장");
    EXPECT_EQ(panel("pn_res")->text(), "0203043234567");
    EXPECT_EQ(panel("pn_sex")->text(), "M");
    EXPECT_EQ(gridColumn(grid("AdvStringGrid1"), 1), QStringList{"T02"});
    // Name and sex belong to the id that was looked up, so changing the id by hand has to blank
    // them.
    edit("ed_pat")->setText("T0");
    EXPECT_EQ(panel("pn_pat")->text(), "");
    EXPECT_EQ(panel("pn_sex")->text(), "");

    // Two different failures: a name that finds nobody, then no name at all. The messages are
    // collected in that order.
    edit("ed_pat")->setText("없는사람");
    click("bbt_pat");
    edit("ed_pat")->clear();
    click("bbt_pat");
    EXPECT_EQ(messages, (QStringList{"사원정보가 없습니다.", "사원명이 없습니다."}));

    // Queued before Enter is sent, because that call returns only after the dialog has closed. Row
    // 1 is the first row below the headings.
    ima130OnModal([](QDialog* d) {
        auto* search = qobject_cast<TQVSCOMF1*>(d);
        ASSERT_TRUE(search);
        EXPECT_EQ(search->SearchKind, 4);
        search->AdvStringGrid1->setCurrentCell(1, 0);
        search->bbt_choiceClick();
        if (search->isVisible())
            search->close();
    });
    edit("ed_dpt")->setText("행정");
    emit edit("ed_dpt")->returnPressed();
    EXPECT_EQ(edit("ed_dpt")->text(), "D02");
    EXPECT_EQ(panel("pn_dpt")->text(), "행정팀");
    EXPECT_EQ(gridColumn(grid("AdvStringGrid1"), 1), (QStringList{"S03", "S04"}));

    // Above level "2" the chosen user does not widen the list.
    open("3", "S03");
    edit("ed_pat")->setText("박팀");
    click("bbt_pat");
    EXPECT_EQ(edit("ed_pat")->text(), "T02");
    EXPECT_EQ(gridColumn(grid("AdvStringGrid1"), 1), QStringList{"S03"});
}

TEST_P(TIMA130F1Test, TheHandlersWriteOnlyWhatTheLevelAllows)
{
    if (!ready())
        return;
    enum Tab { Users = 0, Departments = 1, Notices = 2 };
    struct Case {
        const char* name;
        const char* level;
        const char* actor;
        Tab tab;
        bool save;            // else delete
        // S05 and N01 are not listed for S03, so their cases go through the typed id. This tries
        // the handler with an id that the list would not have offered.
        const char* target;   // a row to click, or an id typed over the loaded row
        const QString* refusal;
    } cases[] = {
        {"a team leader saves staff", "2", "T02", Users, true, "S03", nullptr},
        {"a team leader saves a higher user", "2", "T02", Users, true, "A01", &usr::kHigherUser},
        {"a team leader deletes a higher user", "2", "T02", Users, false, "A01", &usr::kHigherUser},
        {"a team leader deletes staff", "2", "T02", Users, false, "S04", nullptr},
        {"staff save their own row", "3", "S03", Users, true, "S03", nullptr},
        {"staff type another id and save", "3", "S03", Users, true, "S05", &usr::kOwnRowOnly},
        {"staff type a new id and save", "3", "S03", Users, true, "N01", &usr::kOwnRowOnly},
        {"staff delete their own row", "3", "S03", Users, false, "S03", &usr::kNoUserDelete},
        {"staff type another id and delete", "3", "S03", Users, false, "S05", &usr::kNoUserDelete},
        {"a team leader sets the rights of a higher user", "2", "T02", Notices, true, "A01", &usr::kHigherUser},
        {"a team leader sets the rights of staff", "2", "T02", Notices, true, "S03", nullptr},
        {"a team leader saves a department", "2", "T02", Departments, true, "D02", nullptr},
        {"a team leader deletes a department", "2", "T02", Departments, false, "D02", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill();
        open(c.level, c.actor);
        messages.clear();
        questions.clear();
        // For the user tab the index does not change, as the screen opens there, so its search
        // needs the click that follows.
        tabs()->setCurrentIndex(c.tab);  // a tab with an empty grid searches
        if (c.tab == Users)
            click("bbt_Select");
        const char* gridName = c.tab == Users ? "AdvStringGrid1" : c.tab == Departments ? "AdvStringGrid2"
                                                                                         : "AdvStringGrid3";
        if (!chooseRow(gridName, c.target)) {
            ASSERT_EQ(c.tab, Users);
            edit("ed_userid")->setText(c.target);
            // The password is typed so that a new id such as N01 cannot be refused for lacking
            // one; the refusal must come from the own-row rule.
            edit("ed_passwd")->setText("typed1");
        }
        // Each tab gets a visible change first. Without it, a save that wrongly went through could
        // leave the rows as they were and pass the comparison.
        if (c.tab == Users)
            edit("ed_usernm")->setText("바뀐이름");
        else if (c.tab == Departments)
            edit("ed_dptnm2")->setText("새이름");
        else
            choose("rg_useyn1", 0);
        const QStringList before = snapshot();
        click(c.save ? "bbt_insert" : "bbt_delete");

        if (c.refusal) {
            // The whole list is compared, so a refusal must give exactly one message.
            EXPECT_EQ(messages, QStringList{*c.refusal});
            EXPECT_EQ(snapshot(), before);
            continue;
        }
        EXPECT_EQ(messages, QStringList{});
        // The list is read again; the status bar tells what was written.
        EXPECT_TRUE(status().endsWith(c.save ? " 자료가 수정 되었습니다." : " 자료가 삭제 되었습니다."))
            << status().toStdString();
        if (c.tab == Users && c.save)
            EXPECT_EQ(userValue("USERNM", c.target), "바뀐이름");
        else if (c.tab == Users)
            EXPECT_EQ(userValue("USERID", c.target), "");
        else if (c.tab == Notices)
            EXPECT_EQ(userValue("USETP1", c.target), "1");
        else if (c.save)
            EXPECT_EQ(value("SELECT DEPTNM FROM IMDEPTMT WHERE DEPTCD = 'D02'"), "새이름");
        else
            EXPECT_EQ(column("QVSOCSD", "SELECT DEPTCD FROM IMDEPTMT"), QStringList{"D01"});
    }
}

TEST_P(TIMA130F1Test, TheAddressIsTypedWhileNoPostalCodesAreLoadedElseTheLookUpWritesIt)
{
    if (!ready())
        return;
    open("1", "A01");  // a new database: no postal code was ever loaded
    click("bbt_Select");
    ASSERT_TRUE(chooseRow("AdvStringGrid1", "S03"));
    QLineEdit* address = edit("pn_addrs1");
    EXPECT_FALSE(address->isReadOnly());
    // "▼" has nothing to search: the address takes the focus, and the status line says why.
    emit edit("me_zipcod")->returnPressed();
    EXPECT_EQ(status(), kit::TypeAddressText());
    // The window's focusWidget() is asked because it remembers the focused child even when the
    // window is not active, which can be so offscreen.
    EXPECT_EQ(s()->focusWidget(), address);
    address->setText("부산 해운대구 우동");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(address, &enter);
    EXPECT_EQ(s()->focusWidget(), edit("ed_addrs2"));
    edit("ed_addrs2")->setText("12번지");
    click("bbt_insert");
    EXPECT_EQ(messages, QStringList{});
    // The postal code is still the fixture's 123456: typing an address by hand leaves it alone.
    EXPECT_EQ(userValue("ZIPCOD || '|' || ADDRS1 || '|' || ADDRS2", "S03"), "123456|부산 해운대구 우동|12번지");

    // Postal codes loaded: the address only shows the look-up's choice.
    put("QVSZIPMT", {{"ZIPCOD", "100021"}, {"SIDO", "서울"}, {"GUGUN", "중구"}, {"DONG", "명동"}});
    // The new screen destroys the old one with its controls, which is why `address` is fetched
    // again below.
    open("1", "A01");
    click("bbt_Select");
    ASSERT_TRUE(chooseRow("AdvStringGrid1", "S03"));
    address = edit("pn_addrs1");
    EXPECT_TRUE(address->isReadOnly());
    EXPECT_EQ(address->text(), "부산 해운대구 우동");
    ima130OnModal([](QDialog* d) {
        auto* search = qobject_cast<TQVSCOMF1*>(d);
        ASSERT_TRUE(search);
        drive::type(search, "ed_search", "명동");
        search->bbt_SelectClick();
        search->AdvStringGrid1->setCurrentCell(1, 0);
        search->bbt_choiceClick();
        if (search->isVisible())
            search->close();
    });
    click("bbt_zipcod");
    EXPECT_EQ(mst::Digits(edit("me_zipcod")), "100021");
    // The look-up joins the three parts of the postal code row with blanks and replaces the
    // address typed before.
    EXPECT_EQ(address->text(), "서울 중구 명동");
    EXPECT_EQ(s()->focusWidget(), edit("ed_addrs2"));
}

TEST_P(TIMA130F1Test, APasswordSavedHereIsStoredAsItsHashAndLogsIn)
{
    if (!ready())
        return;
    // The configuration is shared by the whole process, so it is emptied here and again at the
    // end. The data folder points into the test's own directory in between.
    qvs::Config::reset();
    qvs::Config::setValue("DataFolder", dir_->path());
    // The application end is replaced by a function that does nothing while the test runs login
    // windows, and is set back to an empty function at the end.
    TZORLOGIN::setApplicationEnd([] {});
    G_Version = "10120901";
    open("1", "A01");
    click("bbt_Select");
    // The search loaded the first user into the form. Emptying the id clears that data, so nothing
    // of A01 is saved with the new user.
    edit("ed_userid")->clear();

    // A new user needs a password.
    edit("ed_userid")->setText("N01");
    edit("ed_usernm")->setText("정신입");
    // The seventh digit is 1, so the birth date becomes 19900101 while typing, without leaving the
    // edit. The final 8 is a valid check digit: the weighted sum is 124, 124 mod 11 is 3, and 11 -
    // 3 = 8.
    ima130Type(edit("me_resno"), "9001011234568");
    EXPECT_EQ(mst::Digits(edit("me_bitdat")), "19900101");
    edit("ed_deptcd")->setText("D0");
    QString searched;
    ima130OnModal([&](QDialog* d) {
        auto* search = qobject_cast<TQVSCOMF1*>(d);
        ASSERT_TRUE(search);
        // `searched` can be captured by reference because the callback runs inside the click
        // below, before this scope ends. It records the kind of search and the text handed over:
        // kind 4 with "D0".
        searched = QString::number(search->SearchKind) + ":" + search->SearchText;
        search->AdvStringGrid1->setCurrentCell(1, 0);
        search->bbt_choiceClick();
        if (search->isVisible())
            search->close();
    });
    click("bbt_deptcd");
    EXPECT_EQ(searched, "4:D0");
    EXPECT_EQ(edit("ed_deptcd")->text(), "D01");
    EXPECT_EQ(panel("pn_deptnm")->text(), "검진센터");
    const QStringList before = snapshot();
    messages.clear();
    click("bbt_insert");
    EXPECT_EQ(messages, QStringList{"비밀번호가 없습니다."});
    EXPECT_EQ(snapshot(), before);

    // The edit turns what is typed into capitals; the row holds only the hash.
    ima130Type(edit("ed_passwd"), "secret1");
    EXPECT_EQ(edit("ed_passwd")->text(), "SECRET1");
    EXPECT_EQ(edit("ed_passwd")->echoMode(), QLineEdit::Password);
    get<mst::CodeCombo>("cbx_userlv")->setCode("3");
    click("bbt_insert");
    const QString stored = userValue("PASSWD", "N01");
    EXPECT_TRUE(stored.startsWith("$argon2id$"));
    EXPECT_FALSE(stored.contains("SECRET1", Qt::CaseInsensitive));
    EXPECT_EQ(value("SELECT USETP1 || USETP2 || USETP3 || USETP4 || USETP5 FROM IMUSERMT WHERE USERID = 'N01'"),
              "22222");
    EXPECT_EQ(userValue("BITDAT", "N01"), "19900101");
    // An insert is reported with 저장, while saving an existing row is reported with 수정.
    EXPECT_EQ(status(), "N01 정신입 자료가 저장 되었습니다.");
    // The five users listed before plus N01.
    EXPECT_EQ(grid("AdvStringGrid1")->cells(2, 0), "사원명(6)");
    ASSERT_TRUE(chooseRow("AdvStringGrid1", "N01"));
    EXPECT_EQ(grid("AdvStringGrid1")->cells(6, grid("AdvStringGrid1")->currentRow()), "");
    EXPECT_EQ(edit("ed_passwd")->text(), "");

    // Id and password are given in small letters although the row holds N01 and the hash of
    // SECRET1, so the login must turn both into capitals.
    EXPECT_TRUE(logIn("n01", "secret1"));
    EXPECT_EQ(G_UserId, "N01");
    EXPECT_EQ(G_UserLevel, "3");
    EXPECT_FALSE(logIn("N01", "secret2"));

    // Saved again with an empty password edit, the hash stays; a new one replaces it.
    open("1", "A01");
    click("bbt_Select");
    ASSERT_TRUE(chooseRow("AdvStringGrid1", "N01"));
    edit("ed_telno1")->setText("02-123-4567");
    click("bbt_insert");
    // Compared with the exact string stored before: the hash is left alone, not made anew from an
    // empty password.
    EXPECT_EQ(userValue("PASSWD", "N01"), stored);
    EXPECT_EQ(userValue("TELNO1", "N01"), "02-123-4567");
    ASSERT_TRUE(chooseRow("AdvStringGrid1", "N01"));
    ima130Type(edit("ed_passwd"), "other2");
    click("bbt_insert");
    // Both halves are needed: the old password must stop working and the new one must work, here
    // given in capitals as the edit stored it.
    EXPECT_FALSE(logIn("N01", "secret1"));
    EXPECT_TRUE(logIn("N01", "OTHER2"));

    TZORLOGIN::setApplicationEnd({});
    qvs::Config::reset();
}

TEST_P(TIMA130F1Test, DepartmentsAreSavedWithTheirWorkingFormAndDeletedOneByOne)
{
    if (!ready())
        return;
    open("1", "A01");
    click("bbt_Select");
    ASSERT_TRUE(chooseRow("AdvStringGrid1", "S03"));
    // Set on the user tab only to be checked at the end: choices made on the department tab must
    // not reach across to this group.
    choose("rg_usetyp", 1);
    tabs()->setCurrentIndex(1);
    StringGrid* g = grid("AdvStringGrid2");
    EXPECT_EQ(gridColumn(g, 1), (QStringList{"D01", "D02"}));
    EXPECT_EQ(g->cells(2, 0), "부서명(2)");
    EXPECT_EQ(g->cells(3, 2), "행정");

    messages.clear();
    edit("ed_dptcd2")->clear();
    click("bbt_insert");
    EXPECT_EQ(messages, QStringList{"부서코드가 없습니다."});
    edit("ed_dptcd2")->setText("D03");
    edit("ed_dptnm2")->setText("가정의학과");
    // The working hours are already filled in for a new department, though the test typed none.
    EXPECT_EQ(edit("ed_woktim")->text(), "8");
    choose("rg_woktyp", 1);
    choose("rg_usetp2", 1);
    click("bbt_insert");
    // D03 comes first because the list goes by name: 가정의학과 sorts before 검진센터 and 행정팀.
    EXPECT_EQ(gridColumn(g, 1), (QStringList{"D03", "D01", "D02"}));
    EXPECT_EQ(g->cells(6, 1), "2교대");
    EXPECT_EQ(g->cells(9, 1), "No");
    // Going to D01 and back makes the form load D03 from the list again, so the checks see saved
    // values, not buttons left as they were set.
    ASSERT_TRUE(chooseRow("AdvStringGrid2", "D01"));
    EXPECT_TRUE(checked("rg_woktyp", 0));
    ASSERT_TRUE(chooseRow("AdvStringGrid2", "D03"));
    EXPECT_TRUE(checked("rg_woktyp", 1));
    EXPECT_TRUE(checked("rg_usetp2", 1));
    EXPECT_TRUE(checked("rg_usetyp", 1));  // the user tab's employment choice is its own

    click("bbt_delete");
    EXPECT_EQ(questions, QStringList{"자료가 영구히 삭제됩니다."});
    EXPECT_EQ(column("QVSOCSD", "SELECT DEPTCD FROM IMDEPTMT ORDER BY DEPTCD"), (QStringList{"D01", "D02"}));
    EXPECT_EQ(gridColumn(g, 1), (QStringList{"D01", "D02"}));
}

// A department write the database refuses is told in the screen's words, the
// engine's text only under the details, and changes nothing.
TEST_P(TIMA130F1Test, ARefusedDepartmentWriteIsToldInTheScreensWordsAndChangesNothing)
{
    if (!ready())
        return;
    if (engine() == db::Engine::SQLite) {
        // The triggers are made after SetUp, whose fill() empties the table itself and would be
        // refused too. A SQLite trigger names one event, so there are two; arg() fills both
        // places, giving REFUSEDELETE BEFORE DELETE. RAISE(ABORT) fails the statement and undoes
        // what it changed.
        for (const char* what : {"DELETE", "UPDATE"})
            exec("QVSOCSD", QStringLiteral("CREATE TRIGGER REFUSE%1 BEFORE %1 ON IMDEPTMT BEGIN SELECT RAISE(ABORT, "
                                           "'refused by the test'); END")
                                .arg(QLatin1String(what)));
    } else {
        // PostgreSQL triggers call a function, so that is created first. One trigger can cover
        // both events here.
        exec("QVSOCSD", "CREATE FUNCTION REFUSEDEPT() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused by the "
                        "test'; END $$ LANGUAGE plpgsql");
        exec("QVSOCSD", "CREATE TRIGGER REFUSEDEPT BEFORE DELETE OR UPDATE ON IMDEPTMT FOR EACH ROW EXECUTE "
                        "FUNCTION REFUSEDEPT()");
    }
    const QStringList before = column("QVSOCSD", "SELECT DEPTCD || '=' || DEPTNM FROM IMDEPTMT ORDER BY DEPTCD");
    open("1", "A01");
    tabs()->setCurrentIndex(1);
    const struct {
        const char* button;
        const char* lead;
    } cases[] = {
        {"bbt_delete", "D02 행정팀 자료를 삭제하지 못했습니다. 바뀐 자료는 없습니다."},
        {"bbt_insert", "D02 행정팀 자료를 저장하지 못했습니다. 바뀐 자료는 없습니다."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(chooseRow("AdvStringGrid2", "D02"));
        messages.clear();
        click(c.button);
        ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
        // Just the start is compared, since the engine's own text follows it and differs between
        // the two databases.
        EXPECT_TRUE(messages[0].startsWith(QString::fromUtf8(c.lead))) << messages[0].toStdString();
        EXPECT_EQ(column("QVSOCSD", "SELECT DEPTCD || '=' || DEPTNM FROM IMDEPTMT ORDER BY DEPTCD"), before);
        EXPECT_EQ(gridColumn(grid("AdvStringGrid2"), 1), (QStringList{"D01", "D02"}));
    }
}

TEST_P(TIMA130F1Test, NoticeRightsAreSetPerUserAndNeverDeleted)
{
    if (!ready())
        return;
    open("2", "T02");
    tabs()->setCurrentIndex(2);
    StringGrid* g = grid("AdvStringGrid3");
    EXPECT_EQ(gridColumn(g, 1), (QStringList{"A01", "T02", "S03", "S04", "S05"}));
    ASSERT_TRUE(chooseRow("AdvStringGrid3", "S03"));
    const int row = g->currentRow();
    EXPECT_EQ(g->cells(5, row), "직원");
    // Columns 6 to 10 are the five notice rights. A "2" is shown as blank and a "1" as a circle.
    for (int c = 6; c <= 10; ++c)
        EXPECT_EQ(g->cells(c, row), "") << c;
    EXPECT_EQ(panel("pn_userid")->text(), "S03");
    EXPECT_EQ(panel("pn_sextp3")->text(), "F");
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(checked(QStringLiteral("rg_useyn%1").arg(i), 1)) << i;
    EXPECT_FALSE(get<QPushButton>("bbt_delete")->isEnabled());

    // Granting the first and fourth turns "22222" into "12212", and the circles appear in columns
    // 6 and 9.
    choose("rg_useyn1", 0);
    choose("rg_useyn4", 0);
    click("bbt_insert");
    EXPECT_EQ(value("SELECT USETP1 || USETP2 || USETP3 || USETP4 || USETP5 FROM IMUSERMT WHERE USERID = 'S03'"),
              "12212");
    ASSERT_TRUE(chooseRow("AdvStringGrid3", "S03"));
    EXPECT_EQ(g->cells(6, g->currentRow()), "○");
    EXPECT_EQ(g->cells(9, g->currentRow()), "○");
    EXPECT_TRUE(checked("rg_useyn4", 0));

    const QStringList before = snapshot();
    // The handler is called directly because the button is disabled on this tab and click() would
    // do nothing. It still asks, and the sink answers Yes, yet the rows stay the same; the status
    // line is that of a new search.
    s()->bbt_deleteClick();
    EXPECT_EQ(questions, QStringList{"자료가 영구히 삭제됩니다."});
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(status(), "5 건의 자료가 조회되었습니다.");
}

TEST_P(TIMA130F1Test, LeavingTheResidentNumberChecksItAndSetsTheBirthDate)
{
    if (!ready())
        return;
    open("1", "A01");
    QLineEdit* resno = edit("me_resno");
    // Calling the handler stands for leaving the edit. An empty number gives a plain message and
    // no question.
    s()->me_resnoExit();
    EXPECT_EQ(messages, QStringList{"주민등록번호를 잘못 입력하셨습니다"});

    // A wrong check digit asks; No keeps the birth date typed, Yes sets it again.
    ima130Type(resno, "0401013000000");
    EXPECT_EQ(mst::Digits(edit("me_bitdat")), "20040101");
    // A date that the number cannot yield, so that keeping it and setting it again can be told
    // apart.
    edit("me_bitdat")->setText("19991231");
    answer = false;
    s()->me_resnoExit();
    EXPECT_EQ(questions, QStringList{"주민등록번호를 잘못 입력하셨습니다. \r\n\r\n계속 진행하시겠습니까?"});
    EXPECT_EQ(mst::Digits(edit("me_bitdat")), "19991231");
    answer = true;
    s()->me_resnoExit();
    EXPECT_EQ(mst::Digits(edit("me_bitdat")), "20040101");
}

QVS_BOTH_ENGINES(TIMA130F1Test);
