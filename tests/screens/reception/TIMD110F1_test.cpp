/*
 * Drives the department-request screen the way a user would, finding its widgets by object name,
 * then compares the rows in IMREQUST, the stored text, the grid and the status bar with what was
 * typed. Seeded examinees, workplaces and one user give the screen something to look up. Message
 * texts are gathered in a list, so a test can tell a silent save from a refused one. The last test
 * skips the screen and calls the deptreq functions directly, to check what remains in the database
 * when storing the text fails.
 */
#include "app/shell/Messages.h"
#include "support/ScreenDriver.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "platform/grid/StringGrid.h"
#include "screens/reception/DepartmentRequests.h"
#include "screens/reception/TIMD110F1.h"
#include "support/DbFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

class TIMD110F1Requests : public DbTest {
protected:
    QStringList tables() const override { return {"IMREQUST", "IMPATBAT", "IMCUSTMT", "IMUSERMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip or fatal failure raised inside the base SetUp returns from that function only, so
        // this check keeps the inserts below from running on a fixture that is not ready.
        if (!ready())
            return;
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"USETYP", "Y"}});
        put("IMCUSTMT", {{"CUSTCD", "C2"}, {"CUSTYP", "1"}, {"CUSTNM", "대한물산"}, {"USETYP", "Y"}});
        // The two examinees belong to different workplaces, so a name taken from the wrong one
        // shows up in the checks.
        put("IMPATBAT", {{"PATNUM", "P1"}, {"PATNME", "김의뢰"}, {"RESNO", "9001011234567"}, {"CUSTCD", "C1"},
                         {"USETYP", "Y"}});
        put("IMPATBAT", {{"PATNUM", "P2"}, {"PATNME", "이통화"}, {"RESNO", "8502022234567"}, {"CUSTCD", "C2"},
                         {"USETYP", "Y"}});
        put("IMUSERMT", {{"USERID", "TESTER"}, {"USERNM", "홍접수"}});
    }
    void TearDown() override
    {
        // No event loop runs between tests, so objects queued with deleteLater() would linger.
        // They are destroyed here, before the base fixture tears down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
    QWidget* open()
    {
        QWidget* w = qvs::ScreenRegistry::factory("IMD110F1")(nullptr);
        w->show();
        return w;
    }
    template <class T>
    static T* at(QWidget* w, const char* name)
    {
        // The name must equal the widget's objectName and T its class, otherwise findChild returns
        // null.
        return w->findChild<T*>(QLatin1String(name));
    }
    // Fills the entry panel for the examinee through its search and saves.
    static void enter(QWidget* w, const char* patnum, const char* dept, const char* text, const char* caller)
    {
        at<QLineEdit>(w, "ed_patnum")->setText(patnum);
        at<QPushButton>(w, "bbt_patnum")->click();
        at<QLineEdit>(w, "ed_deptnm")->setText(dept);
        at<QPlainTextEdit>(w, "mm_remark")->setPlainText(text);
        at<QLineEdit>(w, "ed_calnme")->setText(caller);
        // click() runs directly connected slots before it returns, so callers can check rows and
        // status straight away.
        at<QPushButton>(w, "bbt_insert")->click();
    }
    static QStringList rows(const QString& sql) { return column("QVSOCSD", sql); }
    QStringList messages_;
    // Members are built in declaration order and destroyed in reverse: messages_ must stay above
    // the sink that holds its address.
    drive::MessageSink messageSink_{&messages_};
    drive::QuestionSink questionSink_;
};

// One continuous sequence: each step relies on the rows and the logged-in user left by the step
// before.
TEST_P(TIMD110F1Requests, RequestsAreSavedUpdatedListedAndDeleted)
{
    QWidget* w = open();
    const QString today = QDate::currentDate().toString("yyyyMMdd");
    enter(w, "P1", "내과", "혈압 재측정 바랍니다.\n오후 방문", "박간호");
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("|").toStdString();
    EXPECT_EQ(at<QStatusBar>(w, "StatusBar1")->currentMessage(), "자료가 저장 되었습니다.");
    // Joining with || gives NULL if any column is NULL, so this also proves that each one is
    // filled. The workplace C1 was never typed; it belongs to P1's seeded row.
    EXPECT_EQ(rows("SELECT PATNUM || '/' || ORDDAT || '/' || EXMDAT || '/' || CUSTCD || '/' || DEPTNM || '/' || "
                   "CALNME || '/' || ENTEID FROM IMREQUST"),
              QStringList{"P1/" + today + "/" + today + "/C1/내과/박간호/TESTER"});
    EXPECT_EQ(ReadTextIMREQUST("P1", today), "혈압 재측정 바랍니다.\n오후 방문");

    StringGrid* g = at<StringGrid>(w, "AdvStringGrid1");
    // Row 0 is the heading, so one request makes two rows. It is asserted because row 1 is read
    // next; cells() takes the column first.
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->cells(TIMD110F1::RqRemark, 0), "의뢰내용(1)");
    EXPECT_EQ(
        (QStringList{g->cells(TIMD110F1::RqPatnum, 1), g->cells(TIMD110F1::RqPatnme, 1),
                     g->cells(TIMD110F1::RqDeptnm, 1), g->cells(TIMD110F1::RqRemark, 1),
                     g->cells(TIMD110F1::RqCalnme, 1), g->cells(TIMD110F1::RqUsernm, 1),
                     g->cells(TIMD110F1::RqCustnm, 1)}),
        (QStringList{"P1", "김의뢰", "내과", "혈압 재측정 바랍니다.\n오후 방문", "박간호", "홍접수", "한국상사"}));
    EXPECT_TRUE(at<QPushButton>(w, "bbt_delete")->isEnabled());

    // Saving again for the same examinee and day rewrites the one request; its
    // entering user stays.
    G_UserId = "LATER";
    // An empty caller name does not stop the save.
    enter(w, "P1", "외과", "내용 변경", "");
    EXPECT_EQ(at<QStatusBar>(w, "StatusBar1")->currentMessage(), "자료가 수정 되었습니다.");
    EXPECT_EQ(rows("SELECT DEPTNM || '/' || ENTEID FROM IMREQUST"), QStringList{"외과/TESTER"});
    EXPECT_EQ(ReadTextIMREQUST("P1", today), "내용 변경");
    EXPECT_EQ(g->rowCount(), 2);

    // "내의뢰현황" lists only the logged-in user's requests.
    enter(w, "P2", "안과", "시력 재검", "최과장");
    at<QCheckBox>(w, "cbx_userid")->setChecked(true);
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    // P1's request was entered by TESTER and P2's by LATER, so the filter leaves the heading and
    // P2.
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->cells(TIMD110F1::RqPatnum, 1), "P2");
    EXPECT_EQ(g->cells(TIMD110F1::RqUsernm, 1), "");  // the user has no row
    at<QCheckBox>(w, "cbx_userid")->setChecked(false);
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    EXPECT_EQ(g->rowCount(), 3);

    // A row click fills the panel; "삭제" removes that request.
    for (int r = 1; r < g->rowCount(); ++r)
        if (g->cells(TIMD110F1::RqPatnum, r) == "P2")
            g->setCurrentCell(r, 0);
    // Moving the current cell is not relied on to fill the panel; the click handler is invoked by
    // name.
    QMetaObject::invokeMethod(w, "AdvStringGrid1Click");
    EXPECT_EQ(at<QLineEdit>(w, "ed_patnum")->text(), "P2");
    EXPECT_EQ(at<QLabel>(w, "pn_custnm")->text(), "대한물산");
    EXPECT_EQ(at<QPlainTextEdit>(w, "mm_remark")->toPlainText(), "시력 재검");
    at<QPushButton>(w, "bbt_delete")->click();
    EXPECT_EQ(rows("SELECT PATNUM FROM IMREQUST"), QStringList{"P1"});
    EXPECT_EQ(at<QStatusBar>(w, "StatusBar1")->currentMessage(), "자료가 삭제 되었습니다.");
    EXPECT_EQ(g->rowCount(), 2);
    w->close();
}

TEST_P(TIMD110F1Requests, SaveChecksItsFieldsInOrderAndWritesNothing)
{
    QWidget* w = open();
    struct Case {
        const char *patnum, *dept, *text, *message;
    };
    // Each case lacks one field. A department of two spaces counts as missing.
    for (const Case& c : std::vector<Case>{{"", "내과", "내용", "수진자명이 없습니다."},
                                           {"P1", "  ", "내용", "부서명이 없습니다."},
                                           {"P1", "내과", "", "의뢰내용이 없습니다."}}) {
        messages_.clear();
        at<QLineEdit>(w, "ed_patnum")->setText(c.patnum);
        at<QLineEdit>(w, "ed_deptnm")->setText(c.dept);
        at<QPlainTextEdit>(w, "mm_remark")->setPlainText(c.text);
        at<QPushButton>(w, "bbt_insert")->click();
        // Comparing the whole list means exactly one message per attempt.
        EXPECT_EQ(messages_, QStringList{c.message}) << c.message;
    }
    EXPECT_EQ(count("QVSOCSD", "IMREQUST"), 0);
    // An examinee search that finds nobody says so.
    messages_.clear();
    at<QLineEdit>(w, "ed_pat")->setText("없는사람");
    at<QPushButton>(w, "bbt_pat")->click();
    EXPECT_EQ(messages_, QStringList{"수진자정보가 없습니다."});
    w->close();
}

TEST_P(TIMD110F1Requests, ARequestIsNeverLeftWithoutItsText)
{
    // The text cannot be stored: the request row is not kept either.
    const IMREQUSTRow row{.PATNUM = "P1", .ORDDAT = "20250301", .ORDTIM = "0930", .EXMDAT = "20250301",
                          .CUSTCD = "C1", .DEPTNM = "내과", .CALNME = "박간호"};
    EXPECT_THROW(deptreq::SaveRequest(row, QStringLiteral("내용") + QChar(0) + QStringLiteral("끝")), db::DbError);  // a NUL is refused
    // A count of zero shows that the row did not outlive its refused text.
    EXPECT_EQ(count("QVSOCSD", "IMREQUST"), 0);
    // An update whose text fails keeps the stored row and text as they were.
    EXPECT_TRUE(deptreq::SaveRequest(row, "처음 내용"));
    // Only the department differs, so patient and day still match the stored request and the save
    // is an update.
    IMREQUSTRow changed = row;
    changed.DEPTNM = "외과";
    EXPECT_THROW(deptreq::SaveRequest(changed, QStringLiteral("바뀐") + QChar(0) + QStringLiteral("내용")), db::DbError);
    EXPECT_EQ(rows("SELECT DEPTNM FROM IMREQUST"), QStringList{"내과"});
    EXPECT_EQ(ReadTextIMREQUST("P1", "20250301"), "처음 내용");
    // The result tells whether a request was removed: the same patient one day later matches
    // nothing.
    EXPECT_FALSE(deptreq::DeleteRequest("P1", "20250302"));
    EXPECT_TRUE(deptreq::DeleteRequest("P1", "20250301"));
    EXPECT_EQ(count("QVSOCSD", "IMREQUST"), 0);
}

// TEST_P bodies run only once instantiated. Each runs on both engines, so the SQL used here must
// be valid on both.
QVS_BOTH_ENGINES(TIMD110F1Requests);
