#include "app/common/ExamineeNumber.h"
#include "app/common/Utilities.h"
#include "app/dialogs/TQVSCOMF1.h"
#include "app/kit/Search.h"
#include "support/ScreenDriver.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "platform/core/Settings.h"
#include "records/master/Counters.h"
#include "support/DbFixture.h"
#include "support/Typing.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <memory>

namespace {

struct ExamineeNumberCase {
    const char* site;
    const char* team;
    const char* form;
    const char* key;
    qint64 start;
    const char* first;  // the number drawn on a fresh counter
};

const ExamineeNumberCase kExamineeNumberCases[] = {
    {"", "", "B", "2012B", 60000, "12060001"},
    {"", "A", "B", "2012C", 40000, "12040001"},
    {"", "B", "B", "2012D", 50000, "12050001"},
    {"", "", "A", "2012A", 0, "12000001"},
    {"", "A", "A", "2012C", 0, "12000001"},
    {"vemar", "", "B", "2012B", 75000, "S275001"},
    {"vemar", "", "A", "2012A", 21000, "S221001"},
    {"vemar", "A", "A", "2012C", 55000, "S255001"},
    {"vemar", "B", "B", "2012D", 65000, "S265001"},
};

class ExamineeNumberRule : public ::testing::TestWithParam<ExamineeNumberCase> {};

TEST_P(ExamineeNumberRule, KeyStartAndNumberText)
{
    const ExamineeNumberCase& c = GetParam();
    const QString key = desk::ExamineeCounterKey("2012", c.team, c.form);
    EXPECT_EQ(key, c.key);
    const qint64 start = desk::ExamineeCounterStart(c.site, c.team, c.form);
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(desk::ExamineeNumberText(c.site, key, start + 1), c.first);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExamineeNumberRule, ::testing::ValuesIn(kExamineeNumberCases));

IMPATBATRow imd011Examinee(const QString& resno, const QString& name)
{
    return {.RESNO = resno, .PATNME = name, .CUSTCD = "C0001", .CUSTNM = "한국상사", .PRESNO = resno};
}

}  // namespace

class TIMD011F1Save : public DbTest {
protected:
    QStringList tables() const override { return {"IMPATBAT", "IMOCODMT", "QVSZIPMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        year_ = QDate::currentDate().toString("yyyy");
        yy_ = year_.mid(2, 2);
        put("IMOCODMT", {{"GRPCOD", "TYP"}, {"DTLCOD", "A"}, {"DTLNME", "일반"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "TYP"}, {"DTLCOD", "B"}, {"DTLNME", "특수"}, {"USETYP", "Y"}});
    }
    void TearDown() override
    {
        opened_.clear();
        G_MobileTeam.clear();
        G_SiteCode.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }

    // The dialog shown as the desk shows it, filled through its controls.
    QDialog* open()
    {
        QDialog* d = own(qvs::DialogRegistry::create("IMD011F1", nullptr));
        d->show();
        return d;
    }
    // A dialog of the case, freed when the case ends as its opener frees it: one
    // left behind, closed, would still answer the focus changes of later windows.
    QDialog* own(QDialog* d)
    {
        opened_.emplace_back(d);
        return d;
    }
    static void fill(QDialog* d, const QString& name, const QString& resno, const QString& form)
    {
        d->findChild<QLineEdit*>("ed_patnme")->setText(name);
        d->findChild<QLineEdit*>("me_resno")->clear();  // as a user retyping it
        d->findChild<QLineEdit*>("me_resno")->setText(resno);
        d->findChild<QLineEdit*>("ed_custcd")->setText("c0001");
        d->findChild<QLabel*>("pn_custnm")->setText("한국상사");
        QComboBox* typ = d->findChild<QComboBox*>("cbx_exmtyp");
        typ->setCurrentIndex(typ->findData(form));
    }
    static void save(QDialog* d) { d->findChild<QPushButton*>("bbt_insert")->click(); }
    static QString status(QDialog* d) { return d->findChild<QStatusBar*>("StatusBar1")->currentMessage(); }
    QString numberOf(const QString& resno)
    {
        const QStringList n = column("QVSOCSD", "SELECT PATNUM FROM IMPATBAT WHERE RESNO = '" + resno + "'");
        return n.value(0);
    }

    QString year_, yy_;
    QStringList messages_;
    drive::MessageSink messageSink_{&messages_};
    std::vector<std::unique_ptr<QDialog>> opened_;
};

TEST_P(TIMD011F1Save, NumbersByMobileTeamAndForm)
{
    QDialog* d = open();
    G_MobileTeam = "A";
    fill(d, "홍길동", "900101-1234567", "B");
    save(d);
    EXPECT_EQ(numberOf("9001011234567"), yy_ + "040001");
    EXPECT_EQ(CurrentNumber("PNO", year_ + "C"), 40001);
    EXPECT_EQ(status(d), yy_ + "040001 홍길동 자료가 저장 되었습니다.");

    G_MobileTeam.clear();
    fill(d, "김철수", "8502022345678", "A");
    save(d);
    EXPECT_EQ(numberOf("8502022345678"), yy_ + "000001");
    EXPECT_EQ(CurrentNumber("PNO", year_ + "A"), 1);

    const db::ResultSet r = select("QVSOCSD", "SELECT SEXTYP, CUSTCD, PRESNO, USETYP, JOBTYP, POCKET, BITDAT FROM "
                                              "IMPATBAT WHERE RESNO = '8502022345678'");
    ASSERT_EQ(r.rows, 1);
    EXPECT_EQ(r.at(0, 0), "F");
    EXPECT_EQ(r.at(1, 0), "C0001");
    EXPECT_EQ(r.at(2, 0), "8502022345678");
    EXPECT_EQ(r.at(3, 0), "Y");
    EXPECT_EQ(r.at(4, 0), "1");
    EXPECT_EQ(r.at(5, 0), "1");
    EXPECT_EQ(r.at(6, 0), "19850202");  // derived once the seventh digit is in
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("|").toStdString();
    d->close();
}

TEST_P(TIMD011F1Save, DuplicateNumberWritesNothingAndKeepsTheCounter)
{
    put("IMPATBAT", {{"RESNO", "7001011234567"}, {"PATNME", "기존"}, {"PATNUM", yy_ + "060001"}});
    QDialog* d = open();
    fill(d, "홍길동", "9001011234567", "B");
    save(d);
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_EQ(messages_[0], "수진자번호: " + yy_ + "060001는 중복됩니다.\r\n\r\n확인 후 다시 작업하세요!!!");
    EXPECT_EQ(count("QVSOCSD", "IMPATBAT"), 1);
    EXPECT_EQ(CurrentNumber("PNO", year_ + "B"), -1);  // the counter row drawn was rolled back

    // Once the counter is past the stored number the save goes through.
    put("IMOCODMT", {{"GRPCOD", "PNO"}, {"DTLCOD", year_ + "B"}, {"DTLNME", "60001"}, {"USETYP", "Y"}});
    save(d);
    EXPECT_EQ(numberOf("9001011234567"), yy_ + "060002");
    EXPECT_EQ(CurrentNumber("PNO", year_ + "B"), 60002);
    d->close();
}

TEST_P(TIMD011F1Save, RefusalsWriteNothing)
{
    struct Refusal {
        const char* name;
        const char* resno;
        const char* custnm;
        const char* message;
    };
    const Refusal cases[] = {
        {"", "9001011234567", "한국상사", "수진자명이 없습니다."},
        {"홍길동", "", "한국상사", "주민등록번호가 없습니다."},
        {"홍길동", "9001011234567", "", "사업장명이 없습니다."},
    };
    QDialog* d = open();
    for (const Refusal& c : cases) {
        messages_.clear();
        fill(d, c.name, c.resno, "B");
        d->findChild<QLabel*>("pn_custnm")->setText(c.custnm);
        save(d);
        EXPECT_EQ(messages_, QStringList{c.message});
    }
    // An existing resident number while no examinee was loaded: no number to correct.
    put("IMPATBAT", {{"RESNO", "9001011234567"}, {"PATNME", "기존"}, {"PATNUM", "P1"}});
    messages_.clear();
    fill(d, "홍길동", "9001011234567", "B");
    save(d);
    EXPECT_EQ(messages_, QStringList{"수진번호가 없습니다."});
    EXPECT_EQ(column("QVSOCSD", "SELECT PATNME FROM IMPATBAT"), QStringList{"기존"});
    EXPECT_EQ(count("QVSOCSD", "IMOCODMT"), 2);
    d->close();
}

TEST_P(TIMD011F1Save, LoadedExamineeIsCorrectedAndTheResidentNumberHandedBack)
{
    put("IMPATBAT", {{"RESNO", "9001011234567"}, {"PATNME", "기존"}, {"PATNUM", "P1"}, {"CUSTCD", "C0001"},
                     {"CUSTNM", "한국상사"}, {"JOBTYP", "2"}});
    QDialog* d = own(qvs::DialogRegistry::create("IMD011F1", nullptr));
    d->findChild<QLabel*>("pn_res")->setText("9001011234567");
    d->show();
    EXPECT_EQ(d->findChild<QLabel*>("pn_patnum")->text(), "P1");
    EXPECT_TRUE(d->findChild<QWidget*>("rg_jobtyp_2")->property("checked").toBool());
    d->findChild<QLineEdit*>("ed_patnme")->setText("새이름");
    save(d);
    EXPECT_EQ(status(d), "P1 새이름 자료가 수정 되었습니다.");
    EXPECT_EQ(column("QVSOCSD", "SELECT PATNME || JOBTYP FROM IMPATBAT"), QStringList{"새이름2"});
    EXPECT_EQ(count("QVSOCSD", "IMOCODMT"), 2);  // no counter drawn for a correction

    d->findChild<QPushButton*>("bbt_Exit")->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(d->property("residentNumber").toString(), "9001011234567");
}

// The window opened on an examinee says it corrects that one; "새 수진자" gives an
// empty form that registers the next person, and a correction never takes
// another examinee's resident number.
TEST_P(TIMD011F1Save, TheModeLineSaysWhetherItRegistersOrCorrectsAndNewEmptiesTheForm)
{
    put("IMPATBAT", {{"RESNO", "9001011234567"}, {"PATNME", "기존"}, {"PATNUM", "P1"}, {"CUSTCD", "C0001"},
                     {"CUSTNM", "한국상사"}, {"INSUNO", "111"}, {"JOBTYP", "2"}});
    put("IMPATBAT", {{"RESNO", "8001011234567"}, {"PATNME", "다른이"}, {"PATNUM", "P2"}});
    QDialog* d = own(qvs::DialogRegistry::create("IMD011F1", nullptr));
    // As the desk opens it after its reservation cancel: the search text empty, the examinee's panels set.
    d->findChild<QLabel*>("pn_pat")->setText("기존");
    d->findChild<QLabel*>("pn_res")->setText("9001011234567");
    d->show();
    auto mode = [d] { return d->findChild<QLabel*>("pn_mode")->text(); };
    EXPECT_TRUE(mode().startsWith("기존(P1)님의 자료를 고칩니다.")) << mode().toStdString();

    // The resident number of another examinee: the loaded one's number would go onto it.
    d->findChild<QLineEdit*>("me_resno")->setText("8001011234567");
    save(d);
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].startsWith("주민등록번호가 다른 수진자(P2 다른이)의 번호입니다.")) << messages_[0].toStdString();
    messages_.clear();

    d->findChild<QPushButton*>("bbt_new")->click();
    EXPECT_EQ(mode(), "새 수진자를 등록합니다.");
    for (const char* edit : {"ed_pat", "ed_patnme", "me_resno", "ed_insuno", "ed_custcd"})
        EXPECT_TRUE(d->findChild<QLineEdit*>(edit)->text().trimmed().isEmpty()) << edit;
    for (const char* panel : {"pn_patnum", "pn_pat", "pn_sex", "pn_age", "pn_res"})
        EXPECT_TRUE(d->findChild<QLabel*>(panel)->text().isEmpty()) << panel;
    EXPECT_TRUE(d->findChild<QWidget*>("rg_jobtyp_1")->property("checked").toBool());
    fill(d, "새사람", "9502021234567", "B");
    save(d);
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("|").toStdString();
    EXPECT_EQ(numberOf("9502021234567"), yy_ + "060001");
    EXPECT_EQ(column("QVSOCSD", "SELECT PATNUM || PATNME FROM IMPATBAT WHERE PATNUM IN ('P1', 'P2') ORDER BY PATNUM"),
              (QStringList{"P1기존", "P2다른이"}));
    // Saved, the window corrects the one it registered.
    EXPECT_TRUE(mode().startsWith("새사람(" + yy_ + "060001)님의 자료를 고칩니다.")) << mode().toStdString();
    d->close();
}

TEST_P(TIMD011F1Save, InsertsDrawDistinctNumbersAndAFailedInsertReturnsTheNumber)
{
    const auto a = desk::InsertNewExaminee(imd011Examinee("9001011234567", "가"), "B", "2012", "", "");
    const auto b = desk::InsertNewExaminee(imd011Examinee("9001021234567", "나"), "B", "2012", "", "");
    EXPECT_EQ(a.PATNUM, "12060001");
    EXPECT_EQ(b.PATNUM, "12060002");
    // The same resident number again: the insert fails and takes its number back.
    EXPECT_ANY_THROW(desk::InsertNewExaminee(imd011Examinee("9001021234567", "다"), "B", "2012", "", ""));
    EXPECT_EQ(CurrentNumber("PNO", "2012B"), 60002);
}

TEST_P(TIMD011F1Save, NumberToolMovesTheCounterPastTheStoredNumbers)
{
    put("IMPATBAT", {{"RESNO", "7001011234567"}, {"PATNME", "기존"}, {"PATNUM", yy_ + "060001"}});
    QDialog* d = open();
    fill(d, "홍길동", "9001011234567", "B");
    auto* panel = d->findChild<QWidget*>("Panel36");
    auto* last = d->findChild<QLineEdit*>("ed_patnum");
    auto* tool = d->findChild<QPushButton*>("bbt_patnum");
    auto dblClick = [panel] {
        QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(panel, &e);
    };

    // Without a counter row the tool shows 0 and its button does nothing.
    dblClick();
    EXPECT_TRUE(tool->isVisible());
    EXPECT_EQ(last->text(), "0");
    EXPECT_EQ(d->findChild<QLabel*>("Panel14")->text(), yy_ + "060001");
    last->setText("60001");
    tool->click();
    EXPECT_EQ(CurrentNumber("PNO", year_ + "B"), -1);
    dblClick();
    EXPECT_FALSE(tool->isVisible());

    put("IMOCODMT", {{"GRPCOD", "PNO"}, {"DTLCOD", year_ + "B"}, {"DTLNME", "60000"}, {"USETYP", "Y"}});
    save(d);  // draws 60001, which is taken
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_EQ(CurrentNumber("PNO", year_ + "B"), 60000);

    dblClick();
    EXPECT_EQ(last->text(), "60000");
    last->setText("60000");  // not past the counter
    tool->click();
    ASSERT_EQ(messages_.size(), 2);
    EXPECT_EQ(messages_[1], "최종번호가 60000 보다 커야 합니다.");
    EXPECT_EQ(CurrentNumber("PNO", year_ + "B"), 60000);
    last->setText("60001");
    tool->click();
    EXPECT_EQ(CurrentNumber("PNO", year_ + "B"), 60001);
    save(d);
    EXPECT_EQ(numberOf("9001011234567"), yy_ + "060002");
    d->close();
}

TEST_P(TIMD011F1Save, TheAddressIsTypedWhileNoPostalCodesAreLoadedElseTheLookUpWritesIt)
{
    QDialog* d = open();  // a new database: no postal code was ever loaded
    d->activateWindow();
    auto edit = [&d](const char* name) { return d->findChild<QLineEdit*>(name); };
    fill(d, "홍길동", "9001011234567", "B");
    QLineEdit* address = edit("pn_addrs1");
    EXPECT_FALSE(address->isReadOnly());
    // "▼" has nothing to search: the address takes the focus, and the status line says why.
    d->findChild<QPushButton*>("bbt_zip")->click();
    EXPECT_EQ(status(d), kit::TypeAddressText());
    EXPECT_EQ(d->focusWidget(), address);
    address->setText("서울 강남구 역삼동");
    // The postal code typed after the address leaves it.
    edit("me_zipcod")->setText("135080");
    EXPECT_EQ(address->text(), "서울 강남구 역삼동");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(address, &enter);
    EXPECT_EQ(d->focusWidget(), edit("ed_addrs2"));
    edit("ed_addrs2")->setText("12번지");
    save(d);
    EXPECT_EQ(column("QVSOCSD", "SELECT ZIPCOD || '|' || ADDRS1 || '|' || ADDRS2 FROM IMPATBAT"),
              QStringList{"135080|서울 강남구 역삼동|12번지"});
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("|").toStdString();
    d->close();

    // Postal codes loaded: the address only shows the look-up's choice.
    put("QVSZIPMT", {{"ZIPCOD", "612020"}, {"SIDO", "부산"}, {"GUGUN", "해운대구"}, {"DONG", "우동"}});
    d = open();
    address = edit("pn_addrs1");
    EXPECT_TRUE(address->isReadOnly());
    drive::onNextModal([](QWidget* w) {
        auto* search = qobject_cast<TQVSCOMF1*>(w);
        ASSERT_TRUE(search);
        drive::type(search, "ed_search", "우동");
        search->bbt_SelectClick();
        search->AdvStringGrid1->setCurrentCell(1, 0);
        search->bbt_choiceClick();
    });
    d->findChild<QPushButton*>("bbt_zip")->click();
    EXPECT_EQ(edit("me_zipcod")->text(), "612020");
    EXPECT_EQ(address->text(), "부산 해운대구 우동");
    EXPECT_EQ(d->focusWidget(), edit("ed_addrs2"));
    d->close();
}

// The clerk's road through the window with the mouse: each edit clicked takes
// the focus, so what is typed next lands there and nowhere else.
TEST_P(TIMD011F1Save, AClickGivesEveryEditTheFocusAndTheTypingLandsThere)
{
    ASSERT_TRUE(IsValidResidentNo("8001011234560"));
    QDialog* d = open();
    d->activateWindow();
    auto edit = [&d](const char* name) { return d->findChild<QLineEdit*>(name); };
    auto clickAndType = [&](const char* name, const QString& text) {
        SCOPED_TRACE(name);
        clickIntoText(edit(name), 0);
        ASSERT_TRUE(edit(name)->hasFocus());
        typeText(edit(name), text);
    };
    clickAndType("ed_patnme", "Hong");
    clickAndType("me_resno", "8001011234560");
    clickAndType("ed_insuno", "12345678");
    EXPECT_EQ(edit("ed_insuno")->text(), "12345678");
    EXPECT_EQ(edit("me_resno")->text(), "8001011234560");
    EXPECT_EQ(edit("me_bitdat")->displayText(), "1980-01-01");  // derived from the number, nothing typed into it
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(" / ").toStdString();
    // Leaving the number by the keyboard goes on to the birth date.
    clickIntoText(edit("me_resno"), 0);
    edit("me_resno")->selectAll();
    typeText(edit("me_resno"), "8001011234560");
    QTest::keyClick(edit("me_resno"), Qt::Key_Tab);
    EXPECT_TRUE(edit("me_bitdat")->hasFocus());

    // Every edit the clerk can reach takes the focus on a click.
    for (QLineEdit* e : d->findChildren<QLineEdit*>()) {
        if (!e->isVisible() || !e->isEnabled() || e->isReadOnly() || qobject_cast<QDateTimeEdit*>(e->parent()))
            continue;
        SCOPED_TRACE(e->objectName().toStdString());
        clickIntoText(e, 0);
        EXPECT_TRUE(e->hasFocus());
    }
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(" / ").toStdString();
}

TEST_P(TIMD011F1Save, ADateThatDoesNotExistIsRefusedWithAMessage)
{
    QDialog* d = open();
    d->activateWindow();
    const struct {
        const char* edit;
        const char* typed;
        const char* kept;
        const char* message;
    } cases[] = {
        {"me_bitdat", "12345678", "", "날짜를 잘못 입력하셨습니다: 1234-56-78"},
        {"me_ipsadt", "20240230", "", "날짜를 잘못 입력하셨습니다: 2024-02-30"},
        {"me_jnipdt", "2024", "", "날짜를 잘못 입력하셨습니다: 2024-__-__"},
        {"me_bitdat", "20240229", "2024-02-29", nullptr},
        {"me_ipsadt", "19991231", "1999-12-31", nullptr},
    };
    auto* elsewhere = d->findChild<QLineEdit*>("ed_telno1");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.typed);
        messages_.clear();
        auto* e = d->findChild<QLineEdit*>(c.edit);
        clickIntoText(e, 0);
        e->setCursorPosition(0);
        typeText(e, QString::fromLatin1(c.typed));
        clickIntoText(elsewhere, 0);
        QApplication::processEvents();
        EXPECT_EQ(e->text().remove(u'-'), QString::fromLatin1(c.kept).remove(u'-'));
        if (c.message) {
            EXPECT_EQ(messages_, QStringList{QString::fromUtf8(c.message)});
            EXPECT_TRUE(e->hasFocus());  // back where the date is to be typed again
        } else {
            EXPECT_TRUE(messages_.isEmpty()) << messages_.join(" / ").toStdString();
            EXPECT_TRUE(elsewhere->hasFocus());
        }
    }
}

QVS_BOTH_ENGINES(TIMD011F1Save);
