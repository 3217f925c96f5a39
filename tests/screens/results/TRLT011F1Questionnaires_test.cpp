/*
 * Drives the questionnaire pages of the screen opened as RLT011F1 against a database. A test seeds
 * codes, a visit, its items and sometimes a stored answer row, then opens the screen on that visit
 * with one tab in front. It acts on widgets found by object name, or calls the page object's
 * handlers directly, and checks the outcome through SQL, the status bar and the collected
 * messages. Seeding has to come before the screen is opened, because the work list and the page
 * are filled from those rows. The question sink is shared beyond a single test, so a test that
 * sets one puts the empty sink back.
 */
#include "ResultScreenKit.h"

#include "platform/grid/StringGrid.h"
#include "screens/results/QuestionnaireView.h"
#include "screens/results/ResultQuestionnaires.h"
#include "screens/results/TRLT011F1Questionnaires.h"

#include <QCheckBox>
#include <QLabel>
#include <QRegularExpression>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace rkit;

namespace {

using PageAnswers = std::vector<std::pair<QString, QString>>;

// A resident number of someone `age` full years old today, a man unless `woman`.
QString rlt011qResident(int age, bool woman, int serial)
{
    // The birthday below is 1 January, which has been reached on whatever day the test runs, so
    // the plain year difference is the exact age.
    const int year = QDate::currentDate().year() - age;
    // The seventh digit carries century and sex: 1 or 2 for births before 2000, 3 or 4 from 2000
    // on. A man born in 1975 with serial 1 becomes 7501011000001, thirteen digits because the
    // serial is padded to six.
    const int digit = (year >= 2000 ? 3 : 1) + (woman ? 1 : 0);
    return QStringLiteral("%1%2%3%4")
        .arg(year % 100, 2, 10, QLatin1Char('0'))
        .arg("0101")
        .arg(digit)
        .arg(serial, 6, 10, QLatin1Char('0'));
}

// Fixture for the questionnaire pages. Its helpers seed one visit and its answers, open the screen
// on them and read the answers back as a single string, so a test can compare a whole row at once.
class TRLT011F1Questionnaire : public ScreenTest {
protected:
    QStringList tables() const override
    {
        // Appends to the base list instead of replacing it, so the tables behind visits, items and
        // codes stay covered along with the six answer tables used here.
        return ScreenTest::tables() << "QVSITEMT" << "IMPOL02T" << "IMPOL00T" << "IMPOLTOT" << "IMPOL04T"
                                    << "IMPOL07T" << "IMPOLL1T";
    }
    // A received visit of today on the work list.
    void questionnaireVisit(const QString& patnum, const QString& PKGCOD, const QString& EXAMYY, int age,
                            bool woman = false, const QString& kind = "01")
    {
        // The serial is raised for each examinee, so two visits seeded in one test get different
        // resident numbers even at the same age and sex.
        examinee(patnum, "수검자" + patnum, rlt011qResident(age, woman, ++serial_));
        visit(patnum, "B", "W1", kind);
        // Runs after visit() because it changes the row that call made. The exam year and package
        // decide which form of a page the visit gets, and the filter on PATNUM leaves other seeded
        // visits as they were.
        exec("QVSOCSD", "UPDATE IMRESVMT SET JUGTYP = 'N', RSLTYP = 'N', EXAMYY = '" + EXAMYY + "', PKGCOD = '" +
                            PKGCOD + "' WHERE PATNUM = '" + patnum + "'");
    }
    // One questionnaire row of the visit with the given answers.
    static void stored(const QString& table, const QString& patnum, const PageAnswers& answers, const QString& kind = "01")
    {
        // These key columns have to agree with the visit made by questionnaireVisit(): type B,
        // today's date and the same kind. A test that passes another kind there passes it here
        // too.
        PageAnswers row{{"PATNUM", patnum}, {"EXMDAT", today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                    {"EXMKND", kind},   {"EXMSEQ", "1"},     {"ORDDAT", today()}};
        row.insert(row.end(), answers.begin(), answers.end());
        QStringList names, marks;
        db::Params params;
        for (const auto& [k, v] : row) {
            // Name, placeholder and parameter are added in the same pass, so they cannot get out
            // of step. The names go into the SQL text itself, while the answers travel as bound
            // values.
            names << k;
            marks << ":" + k;
            params.push_back({k, db::Value::fromText(v)});
        }
        exec("QVSOCSD", "INSERT INTO " + table + " (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")",
             params);
    }
    // The stored answer columns, "|" after each.
    static QString stored(const QString& table, const QStringList& columns)
    {
        // NULL and the empty string read alike through COALESCE, and the bar after each column
        // keeps neighbours apart: "2" then empty gives "2||". There is no WHERE clause, so the
        // table must hold just the one row under test.
        QStringList parts;
        for (const QString& c : columns)
            parts << "COALESCE(" + c + ", '') || '|'";
        return value("SELECT " + parts.join(" || ") + " FROM " + table);
    }
    // Builds from the expected answers the same text that stored(table, columns) reads from the
    // database, with a bar after each value, so the two can be compared directly.
    static QString joined(const PageAnswers& row)
    {
        QString s;
        for (const auto& [k, v] : row)
            s += v + '|';
        return s;
    }
    // Opens the screen on the visit and brings the page to the front.
    QWidget* openOn(const QString& patnum, const char* tab)
    {
        // The caller owns the returned screen; the tests put it into a unique_ptr at once.
        QWidget* w = open("RLT011F1");
        auto* list = w->findChild<StringGrid*>("AdvStringGrid1");
        // Row 0 is skipped as the heading. The two calls below take their arguments in opposite
        // order: cells() wants column then row, setCurrentCell() row then column. If no row
        // matches, the selection stays where the screen put it.
        for (int r = 1; r < list->rowCount(); ++r)
            if (list->cells(2, r).trimmed() == patnum)
                list->setCurrentCell(r, 0);
        auto* pages = w->findChild<QTabWidget*>("PageControl1");
        // The tab is chosen after the visit, so the page comes to the front with the selected
        // visit already in place.
        pages->setCurrentWidget(w->findChild<QWidget*>(tab));
        return w;
    }
    // The oral item that gives a visit its oral page.
    void oralItem(const QString& patnum, const QString& kind = "01")
    {
        item(patnum, "OY007");
        // Sets the kind on every OY007 row, with no filter on the patient, so a test that needs
        // two oral visits of different kinds cannot use this helper for both.
        exec("QVSOCSD", "UPDATE IMEXAMMT SET EXMKND = '" + kind + "' WHERE EXMCOD = 'OY007'");
    }
    // GoogleTest builds a new fixture object for each test, so the count starts again at 0 every
    // time.
    int serial_ = 0;
    // The search is recursive, so a button is reached without naming the pages it sits on. An
    // unknown name gives nullptr, which the callers use directly.
    static QPushButton* button(QWidget* w, const char* name) { return w->findChild<QPushButton*>(name); }
    template <class T>
    static T* at(QWidget* w, const QString& name)
    {
        // Name and class must both match: asking for the right name with the wrong T gives nullptr
        // just as an unknown name does.
        return w->findChild<T*>(name);
    }
};

// One page in one form. PKGCOD, EXAMYY, age and kind describe the visit, table and tab say where
// its answers live and show, and label names the case in a failure.
struct RoundTrip {
    const char* label;
    const char* table;
    const char* tab;
    const char* PKGCOD;
    const char* EXAMYY;
    int age;
    const char* kind;
    // Lists the compared columns in order, empty ones included. An empty value is an expectation
    // too: the save must leave that column empty or NULL.
    PageAnswers answers;
};

// Saving a page that nobody touched must give back what was loaded. Each case seeds a row, opens
// its page, presses the save button and compares the whole answer string before and after, which
// exercises the loading and the storing of every listed column together.
TEST_P(TRLT011F1Questionnaire, EachPageSavedAndReloadedKeepsItsStoredString)
{
    // GTEST_SKIP returns from the test body, so nothing below runs when the fixture has no
    // database to work with.
    if (!ready())
        GTEST_SKIP();
    // The oral cases store D1 as their DOCTOR, so that key needs its code row before the page is
    // loaded.
    code("DET", "D1", "김치과", {}, {}, "1");
    // Several cases share a table but not a format. QUE071 of IMPOLTOT is one digit for 2025, six
    // Y/N letters for 2008 and empty for the student kind. Questions outside the visit's age
    // differ as well: the health checkup at 50 keeps zeros in QUE091 to QUE095, while the life
    // transition at 40 keeps QUE081 to QUE111 empty. In the latter QUE071 has four positions at 40
    // and three at 66.
    const std::vector<RoundTrip> cases{
        {"general old", "IMPOL02T", "TabSheet3", "P02", "2008", 50, "01",
         {{"QUE001", "NYNNNNNY"}, {"QUE002", "02000001"}, {"QUE010", "통풍"}, {"QUE011", ""}, {"QUE012", "1998"},
          {"QUE013", ""}, {"QUE014", ""}, {"QUE015", ""}, {"QUE016", ""}, {"QUE017", ""}, {"QUE018", "2001"},
          {"QUE021", "YNNNNY"}, {"QUE031", "2"}, {"QUE032", "위염"}, {"QUE041", "2"}, {"QUE051", "3"},
          {"QUE061", "3"}, {"QUE071", "2"}, {"QUE072", "2005"}, {"QUE081", "3"}, {"QUE091", "3"},
          {"QUE092", "1990"}, {"QUE101", "5"}, {"QUE111", "4"}}},
        {"health checkup", "IMPOL00T", "TabSheet4", "P02", "2025", 50, "01",
         {{"QUE001", "1"}, {"QUE011", "2122222"}, {"QUE012", "2222122"}, {"QUE021", "21222"}, {"QUE031", "2"},
          {"QUE041", "2"}, {"QUE042", ""}, {"QUE043", ""}, {"QUE044", "10"}, {"QUE045", "20"}, {"QUE051", "3"},
          {"QUE052", "2"}, {"QUE061", "123"}, {"QUE071", "12312"}, {"QUE081", "1234"}, {"QUE091", "0"},
          {"QUE092", "000000"}, {"QUE093", "000"}, {"QUE094", "0"}, {"QUE095", "0"}}},
        {"health checkup at 70", "IMPOL00T", "TabSheet4", "P02", "2025", 70, "01",
         {{"QUE001", "2"}, {"QUE011", "2222222"}, {"QUE012", "2222222"}, {"QUE021", "22222"}, {"QUE031", "3"},
          {"QUE041", "3"}, {"QUE042", "15"}, {"QUE043", "10"}, {"QUE044", ""}, {"QUE045", ""}, {"QUE051", "1"},
          {"QUE052", "0"}, {"QUE061", "111"}, {"QUE071", "11111"}, {"QUE081", "0000"}, {"QUE091", "1"},
          {"QUE092", "121212"}, {"QUE093", "221"}, {"QUE094", "2"}, {"QUE095", "1"}}},
        {"oral adult", "IMPOLTOT", "TabSheet5", "P02", "2025", 45, "01",
         {{"DOCTOR", "D1"},     {"QUE011", "1"},      {"QUE021", "2"},      {"QUE031", "3"},
          {"QUE041", "2"},      {"QUE051", "3"},      {"QUE061", "1"},      {"QUE071", "5"},
          {"QUE081", "1"},      {"QUE091", "2"},      {"QUE101", "1"},      {"QUE111", "2"},
          {"QUE121", "1"},      {"QUE131", "2"},      {"QUE141", "4"},      {"QUE151", "5"},
          {"QUE161", ""},       {"QUE162", "3"},      {"QUE171", "1"},      {"QUE181", "2"},
          {"QUE191", "1"},      {"QUE211", "12112321221"}, {"QUE221", "1"}, {"QUE231", "2"},
          {"QUE241", "0"},      {"QUE242", ""},       {"QUE251", "3"},      {"QUE261", ""},
          {"QUE271", "1"},      {"QUE272", ""},       {"QUE281", "2"},      {"QUE282", ""},
          {"QUE291", ""},       {"QUE301", ""},       {"QUE302", ""},       {"QUE303", ""},
          {"QUE311", "NYNYNNNNNY"}, {"QUE312", "정기검진"}}},
        {"oral old", "IMPOLTOT", "TabSheet5", "P02", "2008", 45, "01",
         {{"DOCTOR", "D1"},          {"QUE011", "1"},   {"QUE021", "2"},         {"QUE031", "4"},
          {"QUE041", "3"},           {"QUE051", "1"},   {"QUE061", "2"},         {"QUE071", "YNYNNY"},
          {"QUE081", "2"},           {"QUE091", "1"},   {"QUE101", "2"},         {"QUE111", "1"},
          {"QUE121", "2"},           {"QUE131", "1"},   {"QUE141", "2"},         {"QUE151", "1"},
          {"QUE161", "잇몸이 아파요"}, {"QUE162", ""},    {"QUE171", ""},          {"QUE181", ""},
          {"QUE191", ""},            {"QUE211", "2YN30"}, {"QUE221", "1NN00"},   {"QUE231", "2NY05"},
          {"QUE241", "2NYNY"},       {"QUE242", "기타치주"}, {"QUE251", "1"},    {"QUE261", "2"},
          {"QUE271", "1"},           {"QUE272", ""},    {"QUE281", "2"},         {"QUE282", ""},
          {"QUE291", "2YNNN"},       {"QUE301", "NNNNNNY"}, {"QUE302", "기타"},  {"QUE303", ""},
          {"QUE311", "NYNNNNNNNNNY"}, {"QUE312", "기타소견"}}},
        {"oral student", "IMPOLTOT", "TabSheet5", "P02", "2025", 12, "08",
         {{"DOCTOR", "D1"},  {"QUE011", ""},      {"QUE021", ""},    {"QUE031", ""},     {"QUE041", ""},
          {"QUE051", ""},    {"QUE061", ""},      {"QUE071", ""},    {"QUE081", ""},     {"QUE091", ""},
          {"QUE101", ""},    {"QUE111", ""},      {"QUE121", ""},    {"QUE131", ""},     {"QUE141", ""},
          {"QUE151", ""},    {"QUE161", ""},      {"QUE162", ""},    {"QUE171", ""},     {"QUE181", ""},
          {"QUE191", ""},    {"QUE211", "213"},   {"QUE221", "100"}, {"QUE231", "200"},  {"QUE241", "2"},
          {"QUE242", "결손"}, {"QUE251", "2"},     {"QUE261", "3"},   {"QUE271", "2"},    {"QUE272", "기타상태"},
          {"QUE281", "2NYNY"}, {"QUE282", "기타증상"}, {"QUE291", "1"}, {"QUE301", "2"},  {"QUE302", "이상소견"},
          {"QUE303", "2"},   {"QUE311", ""},      {"QUE312", ""}}},
        {"cancer", "IMPOL04T", "TabSheet6", "P04", "2025", 50, "01",
         {{"QUE011", "1"},      {"QUE012", "복통"},   {"QUE021", "2"},      {"QUE022", "6"},
          {"QUE030", "갑상선"},  {"QUE031", "3YNNYN"}, {"QUE032", "1NNNNN"}, {"QUE033", "2NNNNN"},
          {"QUE034", "3NNNNY"}, {"QUE035", "1NNNNN"}, {"QUE036", "3YNNNN"}, {"QUE041", "12"},
          {"QUE042", "3"},      {"QUE043", "412"},    {"QUE044", "1"},      {"QUE045", "2"},
          {"QUE051", "12122"},  {"QUE061", "22221"},  {"QUE071", "11222"},  {"QUE081", "1"},
          {"QUE082", "13"},     {"QUE091", "3"},      {"QUE092", "50"},     {"QUE101", "NNYNN"},
          {"QUE111", "2"},      {"QUE121", "3"},      {"QUE131", "2"},      {"QUE141", "1"}}},
        {"life transition at 40", "IMPOL07T", "TabSheet7", "P07", "2008", 40, "01",
         {{"QUE000", "1"},    {"QUE001", "121111"}, {"QUE002", "010000"}, {"QUE010", ""},    {"QUE011", ""},
          {"QUE012", "2001"}, {"QUE013", ""},       {"QUE014", ""},       {"QUE015", ""},    {"QUE016", ""},
          {"QUE020", "가족병"}, {"QUE021", "12312"}, {"QUE031", "1"},      {"QUE040", "3"},   {"QUE041", ""},
          {"QUE042", ""},     {"QUE043", ""},       {"QUE044", ""},       {"QUE045", ""},    {"QUE046", "20"},
          {"QUE047", "20"},   {"QUE048", "10"},     {"QUE049", "1"},      {"QUE051", "2"},   {"QUE052", "3"},
          {"QUE053", "5"},    {"QUE061", "432"},    {"QUE071", "1234"},   {"QUE081", ""},    {"QUE091", ""},
          {"QUE101", ""},     {"QUE111", ""}}},
        {"life transition at 66", "IMPOL07T", "TabSheet7", "P07", "2008", 66, "01",
         {{"QUE000", "2"},   {"QUE001", "111111"}, {"QUE002", "000000"}, {"QUE010", ""},  {"QUE011", ""},
          {"QUE012", ""},    {"QUE013", ""},       {"QUE014", ""},       {"QUE015", ""},  {"QUE016", ""},
          {"QUE020", ""},    {"QUE021", "11111"},  {"QUE031", "2"},      {"QUE040", "2"}, {"QUE041", "20"},
          {"QUE042", "30"},  {"QUE043", "20"},     {"QUE044", "1"},      {"QUE045", "5"}, {"QUE046", ""},
          {"QUE047", ""},    {"QUE048", ""},       {"QUE049", ""},       {"QUE051", "1"}, {"QUE052", "1"},
          {"QUE053", "2"},   {"QUE061", "111"},    {"QUE071", "121"},    {"QUE081", "12312"},
          {"QUE091", "122112"}, {"QUE101", "1"},   {"QUE111", "2"}}},
    };
    int n = 0;
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.label);
        const QString patnum = QStringLiteral("Q%1").arg(++n);
        // The cases run in one test on one database, and some share a table. Without these deletes
        // the work list would still show earlier visits, and the reading helper, which has no
        // WHERE clause, could pick up an older row.
        exec("QVSOCSD", "DELETE FROM IMRESVMT");
        exec("QVSOCSD", "DELETE FROM IMEXAMMT");
        exec("QVSOCSD", QStringLiteral("DELETE FROM ") + c.table);
        questionnaireVisit(patnum, c.PKGCOD, c.EXAMYY, c.age, false, c.kind);
        // Without its oral item the visit would have no oral page to open, so the item has to
        // exist before openOn().
        if (QLatin1String(c.table) == u"IMPOLTOT")
            oralItem(patnum, c.kind);
        stored(c.table, patnum, c.answers, c.kind);
        QStringList columns;
        for (const auto& [k, v] : c.answers)
            columns << k;
        const QString before = stored(c.table, columns);
        // Checks the seed itself first. If the database had cut or changed a value on the way in,
        // comparing the saved row with it would prove nothing.
        ASSERT_EQ(before, joined(c.answers));

        messages_.clear();
        // The screen belongs to this pass of the loop and is destroyed at its end, before the next
        // case deletes the rows it was showing.
        std::unique_ptr<QWidget> w(openOn(patnum, c.tab));
        // Qt ignores click() on a disabled button. The row would then stay unchanged and the
        // comparison below would pass without any save, so the button is checked first.
        ASSERT_TRUE(button(w.get(), "bbt_update")->isEnabled());
        button(w.get(), "bbt_update")->click();
        EXPECT_TRUE(messages_.isEmpty()) << messages_.join(" / ").toStdString();
        EXPECT_EQ(stored(c.table, columns), before);
        // An unchanged row cannot show that a save took place; this message does. Its wording is
        // the one for an existing row, while a first save ends in "저장 되었습니다.".
        EXPECT_TRUE(at<QStatusBar>(w.get(), "StatusBar1")->currentMessage().endsWith("수정 되었습니다."));
    }
}

TEST_P(TRLT011F1Questionnaire, GeneralPageShowsTheStoredItemsAndANonDigitPositionLoadsOn)
{
    if (!ready())
        GTEST_SKIP();
    questionnaireVisit("G1", "P02", "2008", 50);
    // Position 2 stands out in both strings: Y in QUE001 and 2 in QUE002, with its year in QUE012.
    // The x in QUE031 is the unreadable position, and QUE061 and QUE111 follow it to show that
    // loading goes on.
    stored("IMPOL02T", "G1", {{"QUE001", "NYNNNNNN"}, {"QUE002", "02000000"}, {"QUE012", "1998"},
                                 {"QUE031", "x"}, {"QUE061", "3"}, {"QUE111", "2"}});
    std::unique_ptr<QWidget> w(openOn("G1", "TabSheet3"));
    auto* drink = at<qview::QuestionGroup>(w.get(), "rg_qu3061");
    // The index becomes part of the radio button's name, so -1 would look up a button that does
    // not exist.
    ASSERT_GE(drink->itemIndex(), 0);
    // Compares the caption rather than an index, because the stored digit is not the number
    // printed on the option: a stored 3 selects the one marked ②.
    EXPECT_EQ(at<QRadioButton>(w.get(), QStringLiteral("rg_qu3061_%1").arg(drink->itemIndex()))->text(),
              QStringLiteral("②소주 한병"));
    // The Y at position 2 ticks this box, the 2 at the same position of QUE002 selects index 1,
    // and the year is filled in. Position 3 is N, so its year edit stays disabled.
    EXPECT_TRUE(at<QCheckBox>(w.get(), "cbx_qu3012")->isChecked());
    EXPECT_EQ(at<qview::QuestionGroup>(w.get(), "rg_qu3012")->itemIndex(), 1);
    EXPECT_EQ(at<QLineEdit>(w.get(), "ed_qu3012")->text(), "1998");
    EXPECT_FALSE(at<QLineEdit>(w.get(), "ed_qu3013")->isEnabled());
    // The bad position gets no item and a message; the answers after it are shown.
    EXPECT_EQ(at<qview::QuestionGroup>(w.get(), "rg_qu3031")->itemIndex(), -1);
    EXPECT_EQ(at<qview::QuestionGroup>(w.get(), "rg_qu3111")->itemIndex(), 1);
    // last() needs a non-empty list, so this has to stop the test rather than just record a
    // failure.
    ASSERT_FALSE(messages_.isEmpty());
    EXPECT_TRUE(messages_.last().contains("QUE031"));
    // Saving it stores no item there, never the bad character.
    button(w.get(), "bbt_update")->click();
    // Two columns run together: QUE031 was x and is now 0, and QUE061 keeps its 3.
    EXPECT_EQ(value("SELECT QUE031 || QUE061 FROM IMPOL02T"), "03");
}

TEST_P(TRLT011F1Questionnaire, HealthCheckupSaveWritesTheLifestyleTexts)
{
    if (!ready())
        GTEST_SKIP();
    questionnaireVisit("H1", "P02", "2025", 50, true);
    // The lifestyle texts are written into RESLT1 of existing item rows, so the visit needs these
    // three items before the save.
    for (const char* c : {"LT002", "LT004", "LT008"})
        item("H1", c);
    std::unique_ptr<QWidget> w(openOn("H1", "TabSheet4"));
    at<qview::QuestionGroup>(w.get(), "rg_qu4411")->setItemIndex(0);
    at<qview::QuestionGroup>(w.get(), "rg_qu4511")->setItemIndex(1);  // 1 day a week
    at<QLineEdit>(w.get(), "ed_qu4512")->setText("2");                 // 2 glasses
    at<qview::QuestionGroup>(w.get(), "rg_qu4611")->setItemIndex(3);  // vigorous 3 days
    button(w.get(), "bbt_update")->click();
    EXPECT_EQ(at<QStatusBar>(w.get(), "StatusBar1")->currentMessage(),
              QStringLiteral("건강검진 문진 자료가 저장 되었습니다."));
    // One day a week is stored as 2 and the glasses as 2. For a woman this pair already counts as
    // 보통, which is why the visit is seeded as one.
    EXPECT_EQ(value("SELECT RESLT1 FROM IMEXAMMT WHERE EXMCOD = 'LT004'"), QStringLiteral("보통"));
    EXPECT_EQ(value("SELECT RESLT1 FROM IMEXAMMT WHERE EXMCOD = 'LT002'"), QStringLiteral("비흡연자"));
    EXPECT_EQ(value("SELECT RESLT1 FROM IMEXAMMT WHERE EXMCOD = 'LT008'"), QStringLiteral("운동충분"));
    // QUE051 is 2, QUE052 is 2 and QUE061 is 400. Index 3 is stored as 4, one more than the index,
    // and the two exercise groups left unanswered are stored as 0.
    EXPECT_EQ(value("SELECT QUE051 || QUE052 || QUE061 FROM IMPOL00T"), "22400");

    // A glass count that is no number writes nothing at all.
    at<qview::QuestionGroup>(w.get(), "rg_qu4511")->setItemIndex(3);
    at<QLineEdit>(w.get(), "ed_qu4512")->setText("두");
    button(w.get(), "bbt_update")->click();
    EXPECT_FALSE(messages_.isEmpty());
    // The day group now stands at index 3, which would be stored as 4. QUE051 still reading 2
    // shows that the valid answer was held back together with the bad glass count.
    EXPECT_EQ(value("SELECT QUE051 || QUE052 FROM IMPOL00T"), "22");
    EXPECT_EQ(value("SELECT RESLT1 FROM IMEXAMMT WHERE EXMCOD = 'LT004'"), QStringLiteral("보통"));
}

TEST_P(TRLT011F1Questionnaire, LifeTransitionWalkingAndModerateDaysAreEnough)
{
    if (!ready())
        GTEST_SKIP();
    questionnaireVisit("L1", "P07", "2008", 41);
    // LT010 is seeded although no text is expected in it. With the row present, a mood text
    // written by mistake at 41 would show up below.
    for (const char* c : {"LT002", "LT004", "LT008", "LT010"})
        item("L1", c);
    std::unique_ptr<QWidget> w(openOn("L1", "TabSheet7"));
    at<qview::QuestionGroup>(w.get(), "rg_qu7061")->setItemIndex(3);  // walking 3 days
    at<qview::QuestionGroup>(w.get(), "rg_qu7062")->setItemIndex(2);  // moderate 2 days
    button(w.get(), "bbt_update")->click();
    // Walking at index 3 and moderate activity at index 2 are stored as 4 and 3, and the untouched
    // third group as 0. The resulting 430 is enough without any vigorous day.
    EXPECT_EQ(value("SELECT RESLT1 FROM IMEXAMMT WHERE EXMCOD = 'LT008'"), QStringLiteral("충분"));
    EXPECT_EQ(value("SELECT RESLT1 FROM IMEXAMMT WHERE EXMCOD = 'LT002'"), QStringLiteral("응답안함"));
    // Neither 40 nor 66: no mood text, and the age answers are stored empty.
    EXPECT_EQ(value("SELECT COALESCE(RESLT1, '') FROM IMEXAMMT WHERE EXMCOD = 'LT010'"), "");
    EXPECT_EQ(value("SELECT QUE061 || '|' || COALESCE(QUE071, '') FROM IMPOL07T"), "430|");
}

TEST_P(TRLT011F1Questionnaire, CaptionsTakeAnswersBackAndDependentsFollow)
{
    if (!ready())
        GTEST_SKIP();
    questionnaireVisit("T1", "P07", "2008", 40);
    // Only position 2 matters here: the 2 in QUE001 says the disease is present, the 1 in QUE002
    // selects the first medication option, and QUE012 holds the year.
    stored("IMPOL07T", "T1", {{"QUE001", "121111"}, {"QUE002", "010000"}, {"QUE012", "2001"}, {"QUE040", "3"},
                              {"QUE046", "20"}});
    std::unique_ptr<QWidget> w(openOn("T1", "TabSheet7"));
    auto* year = at<QLineEdit>(w.get(), "ed_qu7012");
    EXPECT_TRUE(year->isEnabled());
    EXPECT_EQ(year->text(), "2001");
    EXPECT_EQ(at<qview::QuestionGroup>(w.get(), "rg_q70112")->itemIndex(), 0);
    // The disease caption clears its answer and, through its rule, the year and medication.
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent() delivers at once and leaves the event with the caller, so the results can be
    // checked on the next line and the same click can be sent again further down.
    QCoreApplication::sendEvent(at<QLabel>(w.get(), "Label208"), &click);
    EXPECT_EQ(at<qview::QuestionGroup>(w.get(), "rg_qu7012")->itemIndex(), -1);
    EXPECT_FALSE(year->isEnabled());
    EXPECT_EQ(year->text(), "");
    EXPECT_EQ(at<qview::QuestionGroup>(w.get(), "rg_q70112")->itemIndex(), -1);
    // Choosing "①" after "②" empties both as well; the save stores an empty year and "0".
    at<qview::QuestionGroup>(w.get(), "rg_qu7013")->setItemIndex(1);
    // A year has to be present before the answer changes back, or the empty column checked after
    // the save would prove nothing.
    at<QLineEdit>(w.get(), "ed_qu7013")->setText("1999");
    at<qview::QuestionGroup>(w.get(), "rg_qu7013")->setItemIndex(0);
    button(w.get(), "bbt_update")->click();
    // QUE001 was 121111. The cleared second answer becomes 0 and the third, set to index 0, stays
    // 1, which gives 101111. The medication at position 2 goes from 1 to 0, and both years are
    // empty, so nothing follows the last bar.
    EXPECT_EQ(value("SELECT QUE001 || '|' || QUE002 || '|' || COALESCE(QUE012, '') || COALESCE(QUE013, '') FROM IMPOL07T"),
              "101111|000000|");
    // Enter in the last drinking edit brings the activity page to the front.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(at<QLineEdit>(w.get(), "ed_qu7053"), &enter);
    EXPECT_EQ(at<QTabWidget>(w.get(), "PageControl5")->currentWidget()->objectName(), "TabSheet53");

    // On the health-checkup page one caption clears all seven diagnosis groups.
    questionnaireVisit("T2", "P02", "2025", 50);
    stored("IMPOL00T", "T2", {{"QUE011", "1212121"}, {"QUE012", "2222222"}});
    // The new screen is built before reset() deletes the old one, so both exist for a moment. T1
    // is still on the work list, and openOn() picks T2 by its number.
    w.reset(openOn("T2", "TabSheet4"));
    QCoreApplication::sendEvent(at<QLabel>(w.get(), "Label185"), &click);
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(at<qview::QuestionGroup>(w.get(), QStringLiteral("rg_qu411%1").arg(k))->itemIndex(), -1) << k;
    // The neighbouring column QUE012 was stored as 2222222 and its first group still shows index
    // 1, so the caption clears its own seven groups and no more.
    EXPECT_EQ(at<qview::QuestionGroup>(w.get(), "rg_qu4121")->itemIndex(), 1);
}

TEST_P(TRLT011F1Questionnaire, DefaultAnswersAskBeforeReplacingStoredOnes)
{
    if (!ready())
        GTEST_SKIP();
    // D1 is expected as the default although it is inserted second, so the choice cannot follow
    // the order of insertion.
    code("DET", "D2", "이치과", {}, {}, "2");
    code("DET", "D1", "김치과", {}, {}, "1");
    questionnaireVisit("O1", "P02", "2025", 54);
    oralItem("O1");
    std::unique_ptr<QWidget> w(openOn("O1", "TabSheet5"));
    QPushButton* quesav = button(w.get(), "bbt_quesav");
    ASSERT_TRUE(quesav->isVisible());
    QStringList asked;
    // Answers no and records the question. The lambda holds a reference to the local list, so it
    // has to be replaced before that list goes out of scope.
    qvs::setQuestionSink([&](const QString& q) {
        asked << q;
        return false;
    });
    quesav->click();
    EXPECT_TRUE(asked.isEmpty());  // nothing stored yet: no question
    // Reads QUE211, QUE311, DOCTOR, LICENO and DOCTNM as one string. The Y at position 4 of QUE311
    // is the scaling advice that goes with the calculus finding. The code row carries no licence,
    // so the dentist's key D1 appears a second time as LICENO.
    EXPECT_EQ(value("SELECT QUE211 || QUE311 || DOCTOR || LICENO || DOCTNM FROM IMPOLTOT"),
              QStringLiteral("1011112301NNNYNNNNNND1D1김치과"));
    EXPECT_EQ(at<QStatusBar>(w.get(), "StatusBar1")->currentMessage(), QStringLiteral("구강문진 자료가 저장 되었습니다."));
    // The defaults must reach the page as well as the table, otherwise the next plain save would
    // write the old answers back.
    EXPECT_EQ(at<qview::QuestionGroup>(w.get(), "rg_qu59607")->itemIndex(), 1);

    // Puts other answers into the row behind the open screen, so a refused and an accepted
    // replacement leave different values.
    exec("QVSOCSD", "UPDATE IMPOLTOT SET QUE011 = '1', QUE211 = '22222222222'");
    quesav->click();
    ASSERT_EQ(asked.size(), 1);
    // The question was answered no, so the row still holds the 1 and the row of twos set just
    // above.
    EXPECT_EQ(value("SELECT QUE011 || QUE211 FROM IMPOLTOT"), "122222222222");
    qvs::setQuestionSink([](const QString&) { return true; });
    quesav->click();
    // With yes the whole row is replaced: QUE011 turns from 1 to 2 and the default QUE211 follows
    // it.
    EXPECT_EQ(value("SELECT QUE011 || QUE211 FROM IMPOLTOT"), "21011112301");
    qvs::setQuestionSink({});
    // Not on the cancer or special pages.
    w->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(0);
    EXPECT_FALSE(quesav->isVisible());
}

TEST_P(TRLT011F1Questionnaire, OralSaveWritesTheDentistAndTheOpinion)
{
    if (!ready())
        GTEST_SKIP();
    // The fifth argument is the licence that is expected in LICENO after the save.
    code("DET", "D1", "김치과", {}, "12345", "1");
    questionnaireVisit("A1", "P02", "2025", 45);
    oralItem("A1");
    std::unique_ptr<QWidget> w(openOn("A1", "TabSheet5"));
    // A calculus finding ticks the scaling advice; "없음" takes it back.
    at<qview::QuestionGroup>(w.get(), "rg_qu59607")->setItemIndex(1);
    EXPECT_TRUE(at<QCheckBox>(w.get(), "cbx_qu59704")->isChecked());
    at<qview::QuestionGroup>(w.get(), "rg_qu596071")->setItemIndex(1);
    at<qview::QuestionGroup>(w.get(), "rg_qu59607")->setItemIndex(0);
    EXPECT_FALSE(at<QCheckBox>(w.get(), "cbx_qu59704")->isChecked());
    // Both boxes are ticked by hand after the finding was taken back, so the opinion below rests
    // on the boxes and not on the calculus answer.
    at<QCheckBox>(w.get(), "cbx_qu59702")->setChecked(true);
    at<QCheckBox>(w.get(), "cbx_qu59704")->setChecked(true);
    button(w.get(), "bbt_update")->click();
    // RESLT2 joins the sentences of the ticked boxes with a comma, in the order of the boxes. The
    // dentist's key, the name and today's date go into the other three columns of the same item
    // row.
    EXPECT_EQ(value("SELECT RESLT2 || '|' || READOT || '|' || REMARK || '|' || READAT FROM IMEXAMMT WHERE EXMCOD = 'OY007'"),
              QStringLiteral("바르게 이 닦는 방법을 교육받아야 합니다., 치석제거(스케일링)를 받아야 합니다.|D1|김치과|") +
                  today());
    // Boxes 02 and 04 become the Y at positions 2 and 4 of the ten letters in QUE311.
    EXPECT_EQ(value("SELECT DOCTOR || DOCTNM || QUE311 FROM IMPOLTOT"), QStringLiteral("D1김치과NYNYNNNNNN"));
    // The licence is the chosen dentist's, never stored empty over it.
    EXPECT_EQ(value("SELECT LICENO FROM IMPOLTOT"), "12345");
}

// The adult oral page 문진Ⅰ words each question once, with its number and what it
// asks: no bare number, no caption repeated by its answer box.
TEST_P(TRLT011F1Questionnaire, TheOralQuestionsShowTheirWordsOnce)
{
    if (!ready())
        GTEST_SKIP();
    questionnaireVisit("A1", "P02", "2025", 45);
    oralItem("A1");
    std::unique_ptr<QWidget> w(openOn("A1", "TabSheet5"));
    QWidget* page = at<QWidget>(w.get(), "TabSheet34");
    ASSERT_NE(page, nullptr);
    // Labels and group box titles go into one list, so a question worded by both would be counted
    // twice.
    QStringList shown;
    for (const QLabel* l : page->findChildren<QLabel*>())
        if (!l->text().trimmed().isEmpty())
            shown << l->text().trimmed();
    for (const QGroupBox* b : page->findChildren<QGroupBox*>())
        if (!b->title().trimmed().isEmpty())
            shown << b->title().trimmed();
    const QStringList questions = {
        "1. 지난 1년간 치과병(의)원에 가신 적이 있습니까?",
        "2. 지난 1년간 치석제거(스케일링)을 받아 보신 적이 있습니까?",
        "3. 스스로 생각하실 때에 치아와 잇몸 등 귀하의 구강건강이 어떤 편이라고 생각하십니까?",
        "4. 담배를 피우십니까?",
        "5. 어제 하루 동안 치아를 닦은 횟수는?",
        "6. 지난 일주일 동안 잠자기 직전에 칫솔질을 얼마나 자주 하였습니까?",
        "7. 지난 일주일 동안 치아를 닦을 때 치실 혹은 치간솔을 얼마나 자주 이용하였습니까?",
        "8. 치아 통증",
        "9. 잇몸 출혈"};
    // The whole trimmed text has to match: 0 means the question is missing or worded differently,
    // 2 or more that it is repeated.
    for (const QString& q : questions)
        EXPECT_EQ(shown.count(q), 1) << q.toStdString() << "\n" << shown.join('\n').toStdString();
    // The pattern is anchored at both ends, so "8." alone matches but "8. 치아 통증" does not.
    static const QRegularExpression bareNumber(QStringLiteral("^\\d+\\.$"));
    for (const QString& t : shown)
        EXPECT_FALSE(bareNumber.match(t).hasMatch()) << t.toStdString();
    // The caption still takes its answer back.
    at<qview::QuestionGroup>(w.get(), "rg_qu5901")->setItemIndex(0);
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(at<QLabel>(w.get(), "Label408"), &click);
    EXPECT_EQ(at<qview::QuestionGroup>(w.get(), "rg_qu5901")->itemIndex(), -1);
}

TEST_P(TRLT011F1Questionnaire, StudentSaveWritesTheFourTextsAndNoOpinionItem)
{
    if (!ready())
        GTEST_SKIP();
    code("DET", "D1", "김치과", {}, {}, "1");
    questionnaireVisit("S1", "P08", "2025", 12, false, "08");
    oralItem("S1", "08");
    std::unique_ptr<QWidget> w(openOn("S1", "TabSheet5"));
    // The same tab serves both oral forms; the kind 08 of the visit changes its title.
    EXPECT_EQ(w->findChild<QTabWidget*>("PageControl1")->tabText(5), QStringLiteral("학생구강"));
    at<qview::QuestionGroup>(w.get(), "rg_qu36611")->setItemIndex(1);
    at<qview::QuestionGroup>(w.get(), "rg_qu36681")->setItemIndex(1);
    at<QCheckBox>(w.get(), "cbx_qu36683")->setChecked(true);
    at<qview::QuestionGroup>(w.get(), "rg_qu36651")->setItemIndex(2);  // a rebuild after the calculus box
    at<QPlainTextEdit>(w.get(), "mm_toojug")->setPlainText("판정");
    button(w.get(), "bbt_update")->click();
    // Findings go to JUGTX2 and advice to REMAK2, one sentence per line with CRLF between them.
    // The calculus lines are still present although another group was changed after that box was
    // ticked, so the rebuild works from the whole page.
    EXPECT_EQ(value("SELECT JUGTXT || '|' || JUGTX2 || '|' || REMAK2 FROM IMPOLTOT"),
              QStringLiteral("판정|치아우식증 소견이 있습니다.\r\n치석 소견이 있습니다.|정기검진 요합니다.\r\n우식증 치료 "
                             "요합니다.\r\n스케일링 요합니다."));
    // An adult save fills this column with the opinion; the student save must leave it empty.
    EXPECT_EQ(value("SELECT COALESCE(RESLT2, '') FROM IMEXAMMT WHERE EXMCOD = 'OY007'"), "");
    EXPECT_EQ(at<QPlainTextEdit>(w.get(), "mm_toojug")->toPlainText(), QStringLiteral("판정"));
}

TEST_P(TRLT011F1Questionnaire, SpecialAnswersShowMarkSaveAndRebuild)
{
    if (!ready())
        GTEST_SKIP();
    code("ORG", "O1", "호흡기", {}, {}, "1");
    // Three questions are defined but two answers are stored below, which lets the rebuild show
    // that it adds the missing one.
    code("QUS", "Q1", "O1", "I1", "기침을 한다.", "1");
    code("QUS", "Q2", "O1", "I1", "가래가 나온다.", "2");
    code("QUS", "Q3", "O1", "I1", "숨이 차다.", "3");
    questionnaireVisit("X1", "P01", "2025", 50);
    stored("IMPOLL1T", "X1", {{"QUECOD", "Q1"}, {"QUENME", "기침을 한다."}, {"QUEVAL", ""}});
    stored("IMPOLL1T", "X1", {{"QUECOD", "Q2"}, {"QUENME", "가래가 나온다."}, {"QUEVAL", "1"}});
    std::unique_ptr<QWidget> w(openOn("X1", "TabSheet8"));
    auto* g = at<StringGrid>(w.get(), "AdvStringGrid4");
    EXPECT_EQ(at<QLabel>(w.get(), "pn_answer")->text(), QStringLiteral("설문내용(2)"));
    ASSERT_EQ(g->rowCount(), 2);
    // Both answers belong to the same organ, and its name appears once across the two rows.
    // Joining the cells checks this without fixing which row carries it. The grid has no heading
    // row, so row 0 is Q1.
    EXPECT_EQ(g->cells(1, 0) + g->cells(1, 1), QStringLiteral("호흡기"));
    EXPECT_EQ(g->cells(3, 0), QStringLiteral("○"));  // empty counts as severe
    EXPECT_EQ(g->cells(5, 1), QStringLiteral("○"));
    // The handlers are called on the page object itself, which is found by its type and needs no
    // name.
    auto* pages = w->findChild<rlt011::QuestionnairePages*>();
    // Takes row then column, the reverse of cells(). Row 1 is Q2, and column 4 stands for the
    // value 2, between column 5 for 1 and column 3 for an empty value.
    pages->AdvStringGrid4ClickCell(1, 4);
    pages->AdvStringGrid4ClickCell(0, 2);  // the question text takes the mark away
    button(w.get(), "bbt_update")->click();
    // The code is part of the text so that an empty answer reads "Q1=", which cannot be mistaken
    // for a row that is gone.
    EXPECT_EQ(value("SELECT QUECOD || '=' || COALESCE(QUEVAL, '') FROM IMPOLL1T WHERE QUECOD = 'Q1'"), "Q1=");
    EXPECT_EQ(value("SELECT QUEVAL FROM IMPOLL1T WHERE QUECOD = 'Q2'"), "2");
    EXPECT_EQ(at<QStatusBar>(w.get(), "StatusBar1")->currentMessage(), QStringLiteral("특수검진 문진 자료가 수정 되었습니다."));

    // The rebuild, shown by a double-click on the action bar, grades every question "1".
    pages->Panel6DblClick();
    QPushButton* conver = button(w.get(), "bbt_conver");
    ASSERT_TRUE(conver->isVisible());
    ASSERT_TRUE(conver->isEnabled());
    conver->click();
    // Q1 was empty, Q2 was 2 and Q3 had no row; a count of three shows that the first two were
    // overwritten and the third added.
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMPOLL1T WHERE QUEVAL = '1'"), "3");
    EXPECT_EQ(at<QLabel>(w.get(), "pn_answer")->text(), QStringLiteral("설문내용(3)"));
    // "삭제" on the special page deletes nothing.
    qvs::setQuestionSink([](const QString&) { return true; });
    button(w.get(), "bbt_delete")->click();
    qvs::setQuestionSink({});
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMPOLL1T"), "3");
}

TEST_P(TRLT011F1Questionnaire, DeleteAsksThenRemovesThePageRow)
{
    if (!ready())
        GTEST_SKIP();
    questionnaireVisit("C1", "P04", "2025", 50, true);
    stored("IMPOL04T", "C1", {{"QUE011", "1"}, {"QUE012", "복통"}});
    std::unique_ptr<QWidget> w(openOn("C1", "TabSheet6"));
    EXPECT_EQ(at<QLineEdit>(w.get(), "ed_qu6011")->text(), QStringLiteral("복통"));
    QStringList asked;
    // The question is recorded before the size is tested, so the first call sees 1 and answers no,
    // and the second sees 2 and answers yes.
    qvs::setQuestionSink([&](const QString& q) {
        asked << q;
        return asked.size() > 1;
    });
    button(w.get(), "bbt_delete")->click();
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMPOL04T"), "1");
    button(w.get(), "bbt_delete")->click();
    qvs::setQuestionSink({});
    // value(0) gives an empty string if nothing was asked, so a missing question fails here
    // without an out-of-range access.
    EXPECT_EQ(asked.value(0), QStringLiteral("자료가 영구히 삭제됩니다."));
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMPOL04T"), "0");
    EXPECT_EQ(at<QStatusBar>(w.get(), "StatusBar1")->currentMessage(), QStringLiteral("암검진 문진 자료가 삭제 되었습니다."));
    // The deleted answer must leave the page too, or the next save would store it again.
    EXPECT_EQ(at<QLineEdit>(w.get(), "ed_qu6011")->text(), "");
}

TEST_P(TRLT011F1Questionnaire, JudgedVisitIsReadOnlyOnEveryQuestionnairePage)
{
    if (!ready())
        GTEST_SKIP();
    // Gives the rebuild a question it could write, so the empty table at the end is the result of
    // the refusal.
    code("QUS", "Q1", "O1", "I1", "기침을 한다.", "1");
    questionnaireVisit("D1", "P01", "2025", 54);
    oralItem("D1");
    stored("IMPOLTOT", "D1", {{"QUE011", "1"}});
    // Status D marks the visit as judged. It is set before the screen opens, so the work list
    // already carries it.
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'D'");
    qvs::setQuestionSink([](const QString&) { return true; });
    std::unique_ptr<QWidget> w(openOn("D1", "TabSheet5"));
    for (const char* b : {"bbt_update", "bbt_quesav", "bbt_delete"})
        EXPECT_FALSE(button(w.get(), b)->isEnabled()) << b;
    auto* pages = w->findChild<rlt011::QuestionnairePages*>();
    // click() does nothing on a disabled button, so the handlers are called directly to show that
    // they refuse by themselves. The sink says yes, which leaves the judged status as the thing
    // that stops them.
    pages->bbt_quesavClick();
    pages->bbt_deleteClick();
    pages->bbt_updateClick();
    // The default answers would have filled QUE211, and a delete would have removed the row; a
    // plain 1 rules out both.
    EXPECT_EQ(value("SELECT QUE011 || COALESCE(QUE211, '') FROM IMPOLTOT"), "1");
    w->findChild<QTabWidget*>("PageControl1")->setCurrentWidget(w->findChild<QWidget*>("TabSheet8"));
    pages->Panel6DblClick();
    EXPECT_FALSE(button(w.get(), "bbt_conver")->isEnabled());
    pages->bbt_converClick();
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMPOLL1T"), "0");
    EXPECT_EQ(messages_.last(), QStringLiteral("판정 완료된 자료는 수정할 수 없습니다."));

    // A visit judged elsewhere after it was listed is refused by the stored status.
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'B'");
    // The screen is opened while the status is B, so its buttons are enabled and its list knows
    // nothing of the later change to D.
    w.reset(openOn("D1", "TabSheet5"));
    ASSERT_TRUE(button(w.get(), "bbt_update")->isEnabled());
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'D'");
    messages_.clear();
    button(w.get(), "bbt_quesav")->click();
    button(w.get(), "bbt_update")->click();
    qvs::setQuestionSink({});
    EXPECT_EQ(value("SELECT QUE011 || COALESCE(QUE211, '') FROM IMPOLTOT"), "1");
    // One message for each of the two clicks, so both handlers looked at the stored status before
    // writing.
    ASSERT_EQ(messages_.size(), 2);
    EXPECT_EQ(messages_.last(), QStringLiteral("판정 완료된 자료는 수정할 수 없습니다."));
}

// TEST_P bodies run only for the parameters their suite is instantiated with, so the tests above
// depend on this line.
QVS_BOTH_ENGINES(TRLT011F1Questionnaire);

}  // namespace
