// The examinee screen offscreen on both engines, controls by object name:
// examinees numbered by the installation rules, updated, re-keyed, deleted and
// refused while visits name them; bad entries refused with nothing written; the
// number import applied and a bad file refused with its line; the examinee
// script compared byte for byte and kept from everyone but the administrator.
#include "app/dialogs/TQVSCOMF1.h"
#include "app/kit/Search.h"
#include "app/shell/Messages.h"
#include "support/ScreenDriver.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "platform/text/Cp949.h"
#include "records/master/Counters.h"
#include "screens/master/ExamineeMaster.h"
#include "screens/master/TIMA050F1.h"
#include "support/BadFiles.h"
#include "support/DbFixture.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>

namespace {

// Counter keys and examinee numbers carry the current year, so expected values are built from
// today's date instead of being fixed. In 2025 the key for form B is "2025B" and the two-digit
// part kIma050YY is "25".
const QString kIma050Year = QDate::currentDate().toString("yyyy");
const QString kIma050YY = kIma050Year.mid(2, 2);

struct Ima050FileCase {
    const char* name;
    QByteArray bytes;
    int line;  // 0: read; else the line named in the refusal
    const char* message;
};

// Rules without a window.
TEST(TIMA050F1Rules, BirthDateFromTheSeventhDigit)
{
    // The seventh digit picks the century: 1 and 2 give 19xx, 3 gives 20xx. Dashes are skipped, so
    // "050315-3" yields 20050315, while six digits alone give an empty date because the century is
    // still unknown.
    const std::pair<const char*, const char*> cases[] = {
        {"0503154123456", "20050315"}, {"050315-3", "20050315"}, {"900101-1234567", "19900101"},
        {"9001012", "19900101"},       {"900101", ""},           {"", ""},
    };
    for (const auto& [resno, birth] : cases)
        EXPECT_EQ(ima050::BirthDateFromResidentNo(resno), birth) << resno;
}

TEST(TIMA050F1Rules, NumberFileIsCheckedWholeBeforeAnythingIsShown)
{
    const Ima050FileCase cases[] = {
        {"heading and lines, CRLF, a trailing comma and a last empty line",
         "주민,사번,이름,번호,보험\r\n900101-1234567,E1,,,INS1\r\n8502022345678, E2 ,홍,P1,INS2,\r\n\r\n", 0, ""},
        {"a wholly blank line stays a blank row", "h\n900101-1234567,E1,,,I\n,,,,\n", 0, ""},
        {"four fields", "h\n900101-1234567,E1,,,I\n8502022345678,E2,,\n", 3, "3번째 줄: 항목이 5개보다 적습니다."},
        {"twelve digits", "h\n90010-1234567,E1,,,I\n", 2, "2번째 줄: 주민번호가 13자리 숫자가 아닙니다."},
        {"letters in the number", "h\n900101-123456X,E1,,,I\n", 2, "2번째 줄: 주민번호가 13자리 숫자가 아닙니다."},
        {"employee number too wide", "h\n9001011234567,123456789012345678901,,,I\n", 2, "2번째 줄: 사원번호가 너무 깁니다."},
        {"insurance number too wide", "h\n9001011234567,E,,,123456789012345678901\n", 2,
         "2번째 줄: 보험증번호가 너무 깁니다."},
        {"empty file", "\r\n", 0, "읽을 자료가 없는 파일입니다."},
        {"no byte at all", "", 0, "읽을 자료가 없는 파일입니다."},
    };
    for (const Ima050FileCase& c : cases) {
        // Puts the case name on each failure below, since all cases share the same assertions.
        SCOPED_TRACE(c.name);
        ima050::NumberFile file;
        const auto error = ima050::ReadNumberFile(c.bytes, file);
        if (QByteArray(c.message).isEmpty()) {
            ASSERT_FALSE(error.has_value()) << error->message.toStdString();
        } else {
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(error->line, c.line);
            EXPECT_EQ(error->message, QString::fromUtf8(c.message));
        }
    }
    // The first case is read again for its contents: the dash is gone from the resident number,
    // the blanks around E2 are trimmed, the comma after INS2 adds no field, and the empty lines at
    // the end are not counted among the two lines.
    ima050::NumberFile file;
    ASSERT_FALSE(ima050::ReadNumberFile(cases[0].bytes, file));
    EXPECT_EQ(file.heading, QStringList({"주민", "사번", "이름", "번호", "보험"}));
    ASSERT_EQ(file.lines.size(), 2);
    EXPECT_EQ(ima050::LineResidentNumber(file.lines[0]), "9001011234567");
    EXPECT_EQ(file.lines[1].empnum, "E2");
    EXPECT_EQ(file.lines[1].insuno, "INS2");

    // A file saved in code page 949 reads the same.
    ASSERT_FALSE(ima050::ReadNumberFile(cp949::encode("주민,사번\r\n9001011234567,사번1,,,I\r\n"), file));
    EXPECT_EQ(file.heading.value(0), "주민");
    EXPECT_EQ(file.lines.value(0).empnum, "사번1");
}

}  // namespace

// Shared ground for the screen tests. It seeds codes and workplaces, opens the screen through the
// registry, and collects message boxes and questions in lists so that no dialog waits for a
// person. Tests act by setting fields and clicking named controls, then compare the tables, the
// status line and the collected texts.
class TIMA050F1Screen : public DbTest {
protected:
    QStringList tables() const override { return {"IMPATBAT", "IMOCODMT", "IMCUSTMT", "IMRESVMT", "QVSZIPMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        // Without a ready database there is nothing to seed, so the rest of the set-up is skipped.
        if (!ready())
            return;
        // "B" sorts first among the TYP codes, which is why the tests without a mobile team expect
        // the counter key of the year followed by "B".
        code("TYP", "B", "특수");
        code("TYP", "C", "기타");
        code("CLA", "1", "1학년");
        // The names here differ from the one stored in the examinee rows, so a test can tell the
        // workplace's own name from the stored copy.
        put("IMCUSTMT", {{"CUSTCD", "C0001"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"USETYP", "Y"}});
        put("IMCUSTMT", {{"CUSTCD", "C0002"}, {"CUSTYP", "1"}, {"CUSTNM", "대한공업"}, {"USETYP", "Y"}});
        // Import and script are open only to the user whose id equals this setting. The tests
        // about refusal change G_UserId afterwards.
        qvs::Config::setValue("AdministratorId", "QVSADMIN");
        G_UserId = "QVSADMIN";
    }
    void TearDown() override
    {
        // The screen goes before the base class ends the database set-up. Objects queued with
        // deleteLater are then flushed explicitly, because no event loop is running here to remove
        // them.
        delete screen_.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The setting, the file chooser and the login globals outlive the fixture object, so they
        // are reset here. A chooser left in place would hand the next test this test's path.
        qvs::Config::setValue("AdministratorId", "");
        TIMA050F1::setFileChooser({});
        G_MobileTeam.clear();
        G_SiteCode.clear();
        resetTestSettings();
        DbTest::TearDown();
    }

    static void code(const QString& group, const QString& c, const QString& name)
    {
        put("IMOCODMT", {{"GRPCOD", group}, {"DTLCOD", c}, {"DTLNME", name}, {"USETYP", "Y"}});
    }
    // The row has no SEXTYP and an outdated CUSTNM on purpose, so the sex and workplace name a
    // list shows must come from elsewhere. JOBTYP 2 and POCKET 1 correspond to the radio buttons
    // with index 1 and 0.
    static void examinee(const QString& resno, const QString& name, const QString& patnum,
                         const QString& custcd = "C0001")
    {
        put("IMPATBAT", {{"RESNO", resno}, {"PATNME", name}, {"PATNUM", patnum}, {"CUSTCD", custcd},
                         {"CUSTNM", "옛이름"}, {"USETYP", "Y"}, {"BITDAT", "19900101"}, {"JOBTYP", "2"},
                         {"POCKET", "1"}, {"ZIPCOD", "123456"}, {"JIKJCD", "J1"}, {"PROGCD", "P1"}});
    }
    // A visit names its examinee through PATNUM, not through the resident number. This is the row
    // that blocks a delete.
    static void visit(const QString& patnum)
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", kIma050Year + "0301"}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", kIma050Year + "0301"}, {"STATUS", "A"}});
    }
    static QStringList rows(const QString& sql) { return column("QVSOCSD", sql); }

    TIMA050F1* open()
    {
        // Going through the registry also proves that the screen is registered under this name.
        // Delete-on-close is turned off so that closing the window leaves the object to the
        // fixture.
        QWidget* w = qvs::ScreenRegistry::factory("IMA050F1")(nullptr);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->resize(1010, 680);
        w->show();
        screen_ = w;
        return s();
    }
    TIMA050F1* s() const { return static_cast<TIMA050F1*>(screen_.data()); }
    template <class T = QWidget>
    T* get(const char* name) const
    {
        T* c = screen_->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QLineEdit* edit(const char* name) const { return get<QLineEdit>(name); }
    void click(const char* name) const { get<QPushButton>(name)->click(); }
    QString status() const { return get<QStatusBar>("StatusBar1")->currentMessage(); }
    StringGrid* grid(const char* name) const { return get<StringGrid>(name); }

    // A new person typed into the cleared panel, as at the desk.
    void type(const QString& name, const QString& resno, const QString& custcd = "C0001",
              const QString& custnm = "한국상사")
    {
        // Clearing comes first: it drops any loaded examinee, so the following save is treated as
        // a new person. The workplace label is set by hand because no look-up fills it here.
        s()->ClearEdits();
        edit("ed_patnme")->setText(name);
        edit("me_resno")->setText(resno);
        edit("ed_custcd")->setText(custcd);
        get<QLabel>("pn_custnm")->setText(custnm);
    }
    void listWorkplace(const QString& custcd)
    {
        edit("ed_cst")->setText(custcd);
        click("bbt_Select");
    }
    void chooseRow(int row)
    {
        // setCurrentCell takes the row first, while cells() elsewhere takes the column first.
        // Selecting a cell from code sends no click, so the handler that loads the row into the
        // panel is called directly.
        grid("AdvStringGrid1")->setCurrentCell(row, 0);
        s()->AdvStringGrid1Click();
    }
    QString examineeValue(const QString& col, const QString& resno)
    {
        // Yields an empty string both for an empty column and when no row has this resident
        // number. Tests that must tell the two apart also count the rows.
        return rows("SELECT " + col + " FROM IMPATBAT WHERE RESNO = '" + resno + "'").value(0);
    }
    QString importFile(const QByteArray& bytes)
    {
        // The data folder may not exist yet, and opening a file for writing does not create
        // folders.
        QDir().mkpath(qvs::dataFolder());
        const QString path = QDir(qvs::dataFolder()).filePath("numbers.csv");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        // The chooser replaces the file dialog and captures the path by value, so it stays valid
        // after this function returns and serves every later click until another is set.
        TIMA050F1::setFileChooser([path](QWidget*) { return path; });
        return path;
    }

    // Turns null when the screen is deleted, so a test may delete it midway and TearDown can still
    // delete without harm.
    QPointer<QWidget> screen_;
    // Declared before the sinks that hold pointers to these lists, so the lists are built first
    // and destroyed last.
    QStringList messages, questions;
    drive::MessageSink messageSink_{&messages};
    drive::QuestionSink questionSink_{&questions, &answer};
    // The reply to questions, true meaning Yes. The sink holds its address, so a test can change
    // the reply between two clicks.
    bool answer = true;
};

struct Ima050NumberCase {
    const char* site;
    const char* team;
    const char* firstForm;  // the first "TYP" code
    QString counterKey;
    qint64 number;
    QString patnum;
};

TEST_P(TIMA050F1Screen, NewExamineesAreNumberedByTheInstallationRules)
{
    const QString y1 = kIma050Year.right(1);
    // With a team the key ends in the team's own letter, C for A and D for B, although the first
    // form stays B. The plain site builds the two-digit year plus six digits, 25060001 in 2025.
    // The "vemar" site builds S, the last digit of the year and five digits, S555001 in 2025.
    const Ima050NumberCase cases[] = {
        {"", "", "B", kIma050Year + "B", 60001, kIma050YY + "060001"},
        {"", "", "A", kIma050Year + "A", 1, kIma050YY + "000001"},
        {"", "B", "B", kIma050Year + "D", 50001, kIma050YY + "050001"},
        {"vemar", "A", "B", kIma050Year + "C", 55001, "S" + y1 + "55001"},
        {"vemar", "", "A", kIma050Year + "A", 21001, "S" + y1 + "21001"},
    };
    int n = 0;
    for (const Ima050NumberCase& c : cases) {
        SCOPED_TRACE(c.patnum.toStdString());
        // The second and fifth cases share the counter key ending in A. Removing the PNO rows lets
        // each case start its count afresh, and removing TYP lets the next line decide which form
        // comes first.
        exec("QVSOCSD", "DELETE FROM IMOCODMT WHERE GRPCOD IN ('TYP', 'PNO')");
        code("TYP", c.firstForm, "첫 형태");
        code("TYP", "Z", "둘째");
        // Site and team are set before the screen is opened, so it never sees the values of the
        // previous case.
        G_SiteCode = c.site;
        G_MobileTeam = c.team;
        open();
        ++n;
        // The running number changes the day of birth, so each case saves a different person:
        // 9001011234567, then 9001021234567 and so on.
        const QString resno = "90010" + QString::number(n) + "1234567";
        type("홍길동", resno);
        get<QRadioButton>("rg_jobtyp_1")->setChecked(true);
        edit("ed_class3")->setText("7");
        click("bbt_insert");
        EXPECT_EQ(examineeValue("PATNUM", resno), c.patnum);
        EXPECT_EQ(CurrentNumber("PNO", c.counterKey), c.number);
        // Only the job type and class were entered by hand. M and the birth date come from the
        // resident number, PRESNO repeats it, and POCKET 2 is what the cleared panel holds. For
        // the first case the joined text is M, 9001011234567, 19900101, 2, 2, 7, Y.
        EXPECT_EQ(examineeValue("SEXTYP || PRESNO || BITDAT || JOBTYP || POCKET || CLASS3 || USETYP", resno),
                  "M" + resno + "1990010" + QString::number(n) + "227Y");
        EXPECT_EQ(status(), c.patnum + " 홍길동 자료가 저장 되었습니다.");
        delete screen_.data();
    }
    // With no workplace or examinee to list by, the save lists nothing and asks for nothing.
    EXPECT_EQ(messages, QStringList());
}

TEST_P(TIMA050F1Screen, ANumberAnotherExamineeHoldsWritesNothing)
{
    // This row already holds the first number the counter would give out, so the save below must
    // collide with it.
    examinee("7001011234567", "기존", kIma050YY + "060001");
    open();
    listWorkplace("C0001");
    type("홍길동", "9001011234567");
    click("bbt_insert");
    EXPECT_EQ(messages, QStringList({"수진자번호: " + kIma050YY + "060001는 중복됩니다.\r\n\r\n확인 후 다시 작업하세요!!!"}));
    EXPECT_EQ(count("QVSOCSD", "IMPATBAT"), 1);
    // -1 stands for a counter that does not exist. Drawing the number and inserting the examinee
    // therefore have to succeed or be undone together; otherwise each refused save would use up a
    // number.
    EXPECT_EQ(CurrentNumber("PNO", kIma050Year + "B"), -1);  // the drawn number went back

    // Typing another examinee's number over a loaded one is refused too.
    examinee("8001011234567", "둘째", "X1");
    listWorkplace("C0001");
    chooseRow(2);  // 둘째
    // Stops here if another row was loaded, because the checks below would then prove nothing
    // about this examinee.
    ASSERT_EQ(edit("ed_patnum")->text(), "X1");
    messages.clear();
    edit("ed_patnum")->setText(kIma050YY + "060001");
    click("bbt_insert");
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(examineeValue("PATNUM", "8001011234567"), "X1");
}

TEST_P(TIMA050F1Screen, ListedExamineeIsUpdatedAndReKeyedInOneSave)
{
    examinee("9001011234567", "홍길동", "P1");
    examinee("8502022345678", "김영희", "P2");
    // Belongs to the other workplace: it must not be listed, and later supplies a resident number
    // that is already taken.
    examinee("7001011234567", "다른곳", "P3", "C0002");
    open();
    listWorkplace("C0001");
    StringGrid* g = grid("AdvStringGrid1");
    // The heading carries the number of listed rows. Rows are sorted by name, so 김영희 is row 1 and
    // 홍길동 row 2.
    EXPECT_EQ(g->cells(2, 0), "수진자명(2)");
    EXPECT_EQ(status(), "2 건의 자료가 조회되었습니다.");
    EXPECT_EQ(g->cells(3, 2), "900101-1234567");
    EXPECT_EQ(g->cells(9, 2), "한국상사");  // the workplace's own name
    EXPECT_EQ(g->cells(10, 2), "1990-01-01");
    EXPECT_EQ(g->cells(18, 2), "123-456");
    // The rows store no sex, so it is read from the seventh digit of the resident number: 2 gives
    // F for row 1, 1 gives M for row 2.
    EXPECT_EQ(g->cells(4, 1) + g->cells(4, 2), "FM");

    chooseRow(2);
    EXPECT_EQ(edit("ed_patnme")->text(), "홍길동");
    EXPECT_EQ(edit("ed_patnum")->text(), "P1");
    EXPECT_EQ(edit("me_bitdat")->text(), "1990-01-01");
    EXPECT_TRUE(get<QRadioButton>("rg_jobtyp_1")->isChecked());
    EXPECT_TRUE(get<QRadioButton>("rg_pocket_0")->isChecked());
    EXPECT_TRUE(get<QPushButton>("bbt_delete")->isEnabled());

    edit("ed_patnme")->setText("홍길순");
    edit("ed_deptnm")->setText("생산부");
    // me_resno still identifies the stored row, while me_resno2 holds the number it is to get.
    // Both the changed fields and the new key must arrive in the same save.
    edit("me_resno2")->setText("9001012234568");
    click("bbt_insert");
    // The row is sought by PATNUM because its resident number has just changed. JIKJCD was not
    // touched in the panel and must survive the update.
    EXPECT_EQ(rows("SELECT RESNO || ':' || PATNME || ':' || PATNUM || ':' || DEPTNM || ':' || JIKJCD FROM IMPATBAT "
                   "WHERE PATNUM = 'P1'"),
              QStringList({"9001012234568:홍길순:P1:생산부:J1"}));
    EXPECT_EQ(count("QVSOCSD", "IMPATBAT"), 3);
    EXPECT_EQ(CurrentNumber("PNO", kIma050Year + "B"), -1);  // an update draws no number
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();

    // A new resident number another examinee holds: refused, nothing written.
    listWorkplace("C0001");
    chooseRow(2);
    ASSERT_EQ(edit("ed_patnum")->text(), "P1");
    // The name is changed together with the clashing number, so a save that wrote the fields
    // before noticing the clash would show up in the name.
    edit("ed_patnme")->setText("바뀌면 안됨");
    edit("me_resno2")->setText("7001011234567");
    click("bbt_insert");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("주민번호: 7001011234567는 다른 수진자의 번호입니다.")) << messages[0].toStdString();
    EXPECT_EQ(examineeValue("PATNME", "9001012234568"), "홍길순");
    EXPECT_EQ(examineeValue("PATNME", "7001011234567"), "다른곳");

    // A stored resident number without its examinee number is not updated.
    messages.clear();
    // type() clears the panel, so the resident number matches a stored person but no examinee
    // number is loaded. Saving must neither overwrite that person nor add a second one.
    type("이름만", "8502022345678");
    click("bbt_insert");
    EXPECT_EQ(messages, QStringList({"수진번호가 없습니다."}));
    EXPECT_EQ(examineeValue("PATNME", "8502022345678"), "김영희");
}

TEST_P(TIMA050F1Screen, SearchListsOnePersonOrAWorkplace)
{
    examinee("9001011234567", "홍길동", "P1");
    examinee("8502022345678", "김영희", "P2");
    open();
    click("bbt_Select");
    EXPECT_EQ(messages, QStringList({"사업장 정보가 없습니다."}));

    // One match is chosen at once and listed alone.
    messages.clear();
    // The beginning of a name is enough. Because only one person matches, no selection dialog
    // opens and the labels are filled directly.
    edit("ed_pat")->setText("홍길");
    click("bbt_pat");
    EXPECT_EQ(get<QLabel>("pn_pat")->text(), "홍길동");
    EXPECT_EQ(get<QLabel>("pn_res")->text(), "9001011234567");
    EXPECT_EQ(get<QLabel>("pn_sex")->text(), "M");
    EXPECT_EQ(grid("AdvStringGrid1")->cells(2, 0), "수진자명(1)");
    EXPECT_EQ(edit("ed_patnum")->text(), "P1");  // the first row is loaded

    // Nobody found: said so, the list stays.
    edit("ed_pat")->setText("없는사람");
    click("bbt_pat");
    EXPECT_EQ(messages, QStringList({"수진자정보가 없습니다."}));
    EXPECT_EQ(grid("AdvStringGrid1")->cells(1, 1), "P1");

    // A workplace without examinees.
    edit("ed_pat")->clear();
    listWorkplace("C0002");
    EXPECT_EQ(status(), "등록된 자료가 없습니다.");
    // The previous rows must be wiped even when nothing is found, and delete is disabled because
    // no examinee is loaded any more.
    EXPECT_EQ(grid("AdvStringGrid1")->cells(1, 1), "");
    EXPECT_FALSE(get<QPushButton>("bbt_delete")->isEnabled());
}

TEST_P(TIMA050F1Screen, BadEntriesAreRefusedWithNothingWritten)
{
    // Each case spoils one field of an otherwise valid entry, so the message can only come from
    // that field. The dates include a month 13, a bare year and 30 February.
    struct Case {
        const char* field;
        const char* value;
        const char* message;
    } cases[] = {
        {"ed_patnme", "", "수진자명이 없습니다."},
        {"me_resno", "", "주민등록번호가 없습니다."},
        {"ed_custcd", "", "사업장명이 없습니다."},
        {"me_resno", "900101123456", "주민등록번호를 잘못 입력하셨습니다"},
        {"me_resno", "9013011234567", "주민등록번호를 잘못 입력하셨습니다"},  // no such birth date
        {"me_resno2", "90010112345", "주민등록번호를 잘못 입력하셨습니다"},
        {"me_bitdat", "19901301", "생년월일을 잘못 입력하셨습니다"},
        {"me_ipsadt", "2024", "입사일자를 잘못 입력하셨습니다"},
        {"me_jnipdt", "20240230", "전입일자를 잘못 입력하셨습니다"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        messages.clear();
        // Also clears what the previous case left behind, such as a bad me_resno2, since all cases
        // share one open screen.
        type("홍길동", "9001011234567");
        edit(c.field)->setText(c.value);
        click("bbt_insert");
        EXPECT_EQ(messages, QStringList({c.message}));
        EXPECT_EQ(count("QVSOCSD", "IMPATBAT"), 0);
        // The entry has to be checked before a number is drawn, so no counter may exist after a
        // refusal.
        EXPECT_EQ(CurrentNumber("PNO", kIma050Year + "B"), -1);
    }
}

TEST_P(TIMA050F1Screen, EditsStopAtTheirColumnsWidthAsTyped)
{
    open();
    type("", "9001011234567");
    QLineEdit* name = edit("ed_patnme");
    name->setFocus();
    // Real key presses take the path of a person typing, unlike setText. A Hangul syllable takes
    // two bytes in code page 949, so 25 of the 103 presses fill 50 bytes and the others are
    // dropped.
    for (int i = 0; i < 103; ++i) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(u'홍'));
        QApplication::sendEvent(name, &press);
    }
    EXPECT_EQ(name->text(), QString(25, u'홍'));

    // A paste of ASCII and Hangul keeps what fits in the address's 200 bytes.
    const QString pasted = QString(30, u'가') + " 1-2 " + QString(200, u'나');
    // The limit counts bytes and must not split a character. Thirty syllables and five ASCII
    // characters make 65 bytes, 67 more syllables reach 199, and the next would need 201, so one
    // byte stays unused.
    edit("ed_addrs2")->insert(pasted);
    EXPECT_EQ(edit("ed_addrs2")->text(), cp949::leftBytes(pasted, 200));
    // The pasted text has 23 characters; the first 20 are kept, which leaves one digit of the last
    // group.
    edit("ed_telno1")->insert("010-1234-5678-9999-0000");
    EXPECT_EQ(edit("ed_telno1")->text(), "010-1234-5678-9999-0");

    click("bbt_insert");
    EXPECT_EQ(examineeValue("PATNME", "9001011234567"), QString(25, u'홍'));
    EXPECT_EQ(examineeValue("ADDRS2", "9001011234567"), cp949::leftBytes(pasted, 200).trimmed());
}

TEST_P(TIMA050F1Screen, TheAddressIsTypedWhileNoPostalCodesAreLoadedElseTheLookUpWritesIt)
{
    open();  // a new database: no postal code was ever loaded
    listWorkplace("C0001");
    type("홍길동", "9001011234567");
    QLineEdit* address = edit("pn_addrs1");
    EXPECT_FALSE(address->isReadOnly());
    // "▼" has nothing to search: the address takes the focus, and the status line says why.
    click("bbt_zipcod");
    EXPECT_EQ(status(), kit::TypeAddressText());
    // The window's own focusWidget() is asked because it works even when the offscreen window is
    // not the active one.
    EXPECT_EQ(s()->focusWidget(), address);
    address->setText("서울 강남구 역삼동");
    // Entering a postal code by hand must not clear or replace the address that was typed before
    // it.
    edit("me_zipcod")->setText("135080");
    EXPECT_EQ(address->text(), "서울 강남구 역삼동");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(address, &enter);
    EXPECT_EQ(s()->focusWidget(), edit("ed_addrs2"));
    edit("ed_addrs2")->setText("12번지");
    click("bbt_insert");
    EXPECT_EQ(examineeValue("ZIPCOD || '|' || ADDRS1 || '|' || ADDRS2", "9001011234567"),
              "135080|서울 강남구 역삼동|12번지");
    listWorkplace("C0001");
    chooseRow(1);
    EXPECT_EQ(address->text(), "서울 강남구 역삼동");
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();

    // Postal codes loaded: the address only shows the look-up's choice.
    put("QVSZIPMT", {{"ZIPCOD", "612020"}, {"SIDO", "부산"}, {"GUGUN", "해운대구"}, {"DONG", "우동"}});
    // The screen is opened again after the postal code is stored, and only then is the address
    // expected to be read-only.
    open();
    address = edit("pn_addrs1");
    EXPECT_TRUE(address->isReadOnly());
    // Has to be armed before the click: the look-up is modal, so click() does not return until
    // this callback has chosen a row and closed it.
    drive::onNextModal([](QWidget* w) {
        auto* search = qobject_cast<TQVSCOMF1*>(w);
        ASSERT_TRUE(search);
        drive::type(search, "ed_search", "우동");
        search->bbt_SelectClick();
        search->AdvStringGrid1->setCurrentCell(1, 0);
        search->bbt_choiceClick();
    });
    click("bbt_zipcod");
    EXPECT_EQ(edit("me_zipcod")->text(), "612-020");
    EXPECT_EQ(address->text(), "부산 해운대구 우동");
    EXPECT_EQ(s()->focusWidget(), edit("ed_addrs2"));
}

TEST_P(TIMA050F1Screen, DeleteIsRefusedWhileVisitsNameTheExaminee)
{
    examinee("9001011234567", "홍길동", "P1");
    examinee("8502022345678", "김영희", "P2");
    visit("P1");
    open();
    listWorkplace("C0001");
    chooseRow(2);  // 홍길동
    click("bbt_delete");
    // The question comes first and the refusal after it, so even a Yes does not delete an examinee
    // with visits.
    EXPECT_EQ(questions, QStringList({"자료가 영구히 삭제됩니다."}));
    EXPECT_EQ(messages, QStringList({"수진 내역이 있는 수진자는 삭제할 수 없습니다."}));
    EXPECT_EQ(count("QVSOCSD", "IMPATBAT"), 2);

    messages.clear();
    chooseRow(1);  // 김영희
    // Answering No must leave the row in place; the same button is then pressed again with Yes.
    answer = false;
    click("bbt_delete");
    EXPECT_EQ(count("QVSOCSD", "IMPATBAT"), 2);
    answer = true;
    click("bbt_delete");
    EXPECT_EQ(rows("SELECT PATNUM FROM IMPATBAT"), QStringList({"P1"}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    // The list is read again after the delete, so its heading falls from 2 to 1.
    EXPECT_EQ(grid("AdvStringGrid1")->cells(2, 0), "수진자명(1)");
}

TEST_P(TIMA050F1Screen, ResidentNumberFillsTheBirthDateWhileTypedAndWhenLeft)
{
    open();
    QLineEdit* resno = edit("me_resno");
    // The date is filled as soon as the seventh digit arrives, without waiting for the full
    // number.
    resno->setText("050315-3");
    EXPECT_EQ(edit("me_bitdat")->text(), "2005-03-15");
    // Taking the digit away and typing another must replace the date already shown: 3 gave 2005, 1
    // gives 1905.
    resno->setText("050315-");
    resno->setText("050315-1");
    EXPECT_EQ(edit("me_bitdat")->text(), "1905-03-15");

    // Leaving it: twelve digits are refused; a wrong check digit asks, and Yes goes on.
    resno->setText("90010112345");
    EXPECT_FALSE(s()->me_resnoExit());
    EXPECT_EQ(messages, QStringList({"주민등록번호를 잘못 입력하셨습니다"}));
    // The weighted sum of the first twelve digits is 122, which calls for check digit 0 instead of
    // 7. Such a number only raises a question.
    resno->setText("8001011234567");
    // Setting the number has already filled the date. It is emptied so that the value checked
    // below can only come from leaving the field.
    edit("me_bitdat")->clear();
    EXPECT_TRUE(s()->me_resnoExit());
    EXPECT_EQ(questions, QStringList({"주민등록번호를 잘못 입력하셨습니다. \r\n\r\n계속 진행하시겠습니까?"}));
    EXPECT_EQ(edit("me_bitdat")->text(), "1980-01-01");
    answer = false;
    EXPECT_FALSE(s()->me_resnoExit());
}

TEST_P(TIMA050F1Screen, ImportStoresTheNumbersOfTheCheckedLinesOnly)
{
    examinee("9001011234567", "홍길동", "P1");
    examinee("8502022345678", "김영희", "P2");
    open();
    EXPECT_TRUE(get<QTabWidget>("PageControl1")->isTabVisible(2));
    // Three kinds of line: a known examinee with both numbers, a person who is not stored, and a
    // known examinee whose number fields are blank.
    importFile("주민번호,사원,이름,수진,보험증\r\n900101-1234567,E100,,,INS-1\r\n7001011234567,E200,없는이,,INS-2\r\n"
               "8502022345678,,,,\r\n");
    click("bbt_filopn");
    StringGrid* g = grid("AdvStringGrid2");
    EXPECT_EQ(g->cells(0, 0), "주민번호(3)");
    EXPECT_EQ(g->cells(4, 0), "보험증");
    EXPECT_EQ(status(), "3건의 자료가 조회되었습니다.");

    // Storing relies on the marks set by the check step, so pressing it straight after opening the
    // file must do nothing.
    click("FlatButton1");  // nothing checked yet: nothing stored
    EXPECT_EQ(examineeValue("COALESCE(EMPNUM, '') || COALESCE(INSUNO, '')", "9001011234567"), "");

    click("bbt_search");
    // The check fills in the stored name and examinee number and sets the mark in column 9. The
    // unknown person in row 2 gets no mark.
    EXPECT_EQ(g->cells(2, 1) + "|" + g->cells(3, 1) + "|" + g->cells(9, 1), "홍길동|P1|◀");
    EXPECT_EQ(g->cells(9, 2), "");
    EXPECT_EQ(status(), "3 ==> 3 김영희(P2) 님의 자료가 검사 되었습니다.");
    click("FlatButton1");
    EXPECT_EQ(examineeValue("EMPNUM || '/' || INSUNO", "9001011234567"), "E100/INS-1");
    EXPECT_EQ(examineeValue("COALESCE(EMPNUM, '') || '/' || COALESCE(INSUNO, '')", "8502022345678"), "/");
    // The import only updates examinees that exist; the unknown person is not added.
    EXPECT_EQ(count("QVSOCSD", "IMPATBAT"), 2);
    EXPECT_EQ(status(), "3 ==> 3 김영희(P2) 님의 자료가 처리 되었습니다.");

    // A bad file is refused with its line and the grid keeps the last file.
    messages.clear();
    importFile("h\r\n9001011234567,E1,,,I\r\n9001011234567,E1,,\r\n");
    click("bbt_filopn");
    EXPECT_EQ(messages, QStringList({"3번째 줄: 항목이 5개보다 적습니다."}));
    // The file is read to its end before the grid changes, so the valid line before the faulty one
    // does not appear either.
    EXPECT_EQ(g->cells(0, 0), "주민번호(3)");
    EXPECT_EQ(g->cells(1, 1), "E100");
}

TEST_P(TIMA050F1Screen, ANumberFileNotTextOrNotReadWholeIsRefusedAndNothingIsStored)
{
    examinee("9001011234567", "홍길동", "P1");
    examinee("8502022345678", "김영희", "P2");
    open();
    // The stored examinees come first: a read that stops midway would have taken them.
    QByteArray good = "주민번호,사원,이름,수진,보험증\r\n9001011234567,E100,,,INS-1\r\n8502022345678,E200,,,INS-2\r\n";
    // Forty lines for people who are not stored lengthen the file behind the two that matter, so a
    // cut further on leaves both E100 and E200 readable.
    for (int i = 0; i < 40; ++i)
        good += "7001011" + QByteArray::number(100000 + i) + ",E9,없는이,,INS-9\r\n";
    QList<BadFile> cases = {
        {"empty", BadFile::Content, "", "읽을 자료가 없는 파일입니다."},
        {"binary", BadFile::Content, binaryNoise(), "CSV 텍스트 파일이 아니거나 다른 코드로 저장된 파일입니다."},
        {"another code (UTF-16)", BadFile::Content, utf16(QString::fromUtf8(good)),
         "1번째 줄: 글자로 읽을 수 없는 내용이 있습니다."},
        {"a line of a million characters", BadFile::Content,
         "h\r\n9001011234567," + QByteArray(1'000'000, '1') + ",,,I\r\n", "2번째 줄: 사원번호가 너무 깁니다."},
    };
    cases << filesNotReadWhole(good);
    StringGrid* g = grid("AdvStringGrid2");
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        messages.clear();
        // Holds whatever placeBadFile sets up for the failing read. It stays alive during the
        // click and is released right after, before the results are checked.
        std::unique_ptr<BadReads> bad;
        const QString path = placeBadFile(c, dir_->path(), "numbers.csv", &bad);
        TIMA050F1::setFileChooser([path](QWidget*) { return path; });
        click("bbt_filopn");
        bad.reset();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(c.said)) << messages[0].left(300).toStdString();
        // The message must stay short even for the field of a million characters, so the faulty
        // content is not repeated in it.
        EXPECT_LT(messages[0].size(), 400);
        EXPECT_EQ(g->cells(0, 1), "");
        // Check and store are pressed in spite of the refusal, to show that no hidden remainder of
        // the file can reach the table.
        g->setCurrentCell(1, 0);
        click("bbt_search");
        click("FlatButton1");
        EXPECT_EQ(rows("SELECT COUNT(*) FROM IMPATBAT WHERE EMPNUM IS NOT NULL AND EMPNUM <> ''"), QStringList{"0"});
    }
}

TEST_P(TIMA050F1Screen, ScriptHoldsEveryExamineeInTheWritersLineFormsForItsOwnerOnly)
{
    // The quote in the name must be doubled in the script, and the outdated CUSTNM must be
    // replaced by the workplace's current name.
    put("IMPATBAT", {{"RESNO", "9001011234567"}, {"PATNME", "홍'길동"}, {"PATNUM", "P1"}, {"SEXTYP", "M"},
                     {"BITDAT", "19900101"}, {"INSUNO", "I1"}, {"CUSTCD", "C0001"}, {"CUSTNM", "옛이름"},
                     {"JIKGNM", "직급"}, {"JOBTYP", "1"}, {"PRESNO", "9001011234567"}, {"USETYP", "Y"},
                     {"CLASS1", "1"}});
    // Most columns are left unset here; the script writes them as '' and never as NULL.
    put("IMPATBAT", {{"RESNO", "8001011234567"}, {"PATNME", "가나"}, {"PATNUM", "P2"}, {"CUSTCD", "C0002"},
                     {"USETYP", "Y"}});
    // Neither this row, whose workplace does not exist, nor the next one, with USETYP N, may
    // appear in the script.
    put("IMPATBAT", {{"RESNO", "7001011234567"}, {"PATNME", "없는곳"}, {"PATNUM", "P3"}, {"CUSTCD", "NONE"},
                     {"USETYP", "Y"}});
    put("IMPATBAT", {{"RESNO", "6001011234567"}, {"PATNME", "안씀"}, {"PATNUM", "P4"}, {"CUSTCD", "C0001"},
                     {"USETYP", "N"}});
    const QString path = QDir(qvs::dataFolder()).filePath("LOADUP/IMPATBAT.SQL");
    QFile::remove(path);  // the data folder outlives one test

    G_UserId = "KIM";  // not the administrator: no tab, no script
    open();
    EXPECT_FALSE(get<QTabWidget>("PageControl1")->isTabVisible(2));
    // A click from code reaches the button although its tab is hidden, so the handler has to check
    // the user itself.
    click("bbt_conver2");
    EXPECT_EQ(messages, QStringList({"관리자만 작업할 수 있습니다."}));
    EXPECT_FALSE(QFile::exists(path));
    delete screen_.data();

    // The setting is in capitals, so this also shows that the id is compared without regard to
    // case.
    G_UserId = "qvsadmin";
    open();
    click("bbt_conver2");
    const QString empty5 = ",'','','','',''";
    // The INSERT names no columns, so the position of each value matters and an added or moved
    // column breaks the script. Rows run in order of resident number, each DELETE directly before
    // its INSERT so that the script can be run again.
    const QByteArray expected = cp949::encode(
        "DELETE FROM IMPATBAT       WHERE RESNO  = '8001011234567'\r\n"
        "INSERT INTO IMPATBAT VALUES('8001011234567','P2','가나','','','','','','','','','','','','C0002','대한공업',"
        "'','','','','','','','','','Y','',''" + empty5 + ")\r\n"
        "DELETE FROM IMPATBAT       WHERE RESNO  = '9001011234567'\r\n"
        "INSERT INTO IMPATBAT VALUES('9001011234567','P1','홍''길동','M','','19900101','','I1','','','','','','',"
        "'C0001','한국상사','','','','','','','','직급','','Y','1','9001011234567'" + empty5 + ")\r\n");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), expected);
    // The script holds names and resident numbers, so group and others get neither read nor write
    // access.
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                 QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_EQ(status(), "2 ==> 2 : 건의 자료가 처리되었습니다.");

    // A file made readable to others before is rewritten for its owner only.
    f.close();
    // Writing into an existing file normally keeps its permissions, so the second run must narrow
    // them explicitly.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    click("bbt_conver2");
    EXPECT_FALSE(QFile::permissions(path) & QFileDevice::ReadOther);
}

TEST_P(TIMA050F1Screen, ImportStoreIsTheAdministratorsOnly)
{
    examinee("9001011234567", "홍길동", "P1");
    open();
    importFile("h\r\n9001011234567,E9,,,I9\r\n");
    click("bbt_filopn");
    click("bbt_search");
    // The file was opened and checked as administrator. The right is tested again at the moment of
    // storing, not just when the screen opens.
    G_UserId = "KIM";  // the login changed under an open screen
    click("FlatButton1");
    EXPECT_EQ(messages, QStringList({"관리자만 작업할 수 있습니다."}));
    EXPECT_EQ(examineeValue("COALESCE(EMPNUM, '')", "9001011234567"), "");
}

// TEST_P bodies run only once they are instantiated, so a screen test depends on this line. The
// two rule tests above are plain TESTs and need no database.
QVS_BOTH_ENGINES(TIMA050F1Screen);
