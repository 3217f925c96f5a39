// The transmission-data correction screen, driven by object name: the workplace
// list with its count and editor, marks and the labour-office save; the handbook
// and subsidy saves; the hidden tab reading, checking and storing an item file and
// a finding file; an unreadable file.
#include "screens/tools/THEL060F1.h"
#include "app/dialogs/TQVSCOMF1.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "app/kit/RowMarks.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>

// Seeds two workplaces, two examinees with a visit each, one item and one finding, so every count
// and saved value in the tests can be traced to a row put here. Messages and questions collect in
// lists and are compared as text.
class Hel060Screen : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMCUSTMT", "IMPATBAT", "IMRESVMT", "IMOCODMT", "QVSITEMT", "IMJUDGPT"};
    }
    void SetUp() override
    {
        // The base set-up has to run first. When ready() is false nothing is seeded and no message
        // sink is installed.
        DbTest::SetUp();
        if (!ready())
            return;
        qvs::setMessageSink([this](qvs::MessageKind, const QString& t) { messages << t; });
        put("IMOCODMT", {{"GRPCOD", "SIZ"}, {"DTLCOD", "1"}, {"DTLNME", "50인 미만"}});
        put("IMOCODMT", {{"GRPCOD", "SIZ"}, {"DTLCOD", "2"}, {"DTLNME", "50인 이상"}});
        put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "02"}, {"DTLNME", "특수검진"}});
        // C001 and C002 differ in EXMTYP and office, so equal values after the save show that both
        // rows were written.
        put("IMCUSTMT", {{"CUSTCD", "C001"}, {"CUSTYP", "1"}, {"CUSTNM", "가나상사"}, {"SAUPNO", "1234567890"},
                         {"EXMTYP", "YNN"}, {"SIZTYP", "2"}, {"JBGSCD", "L0"}, {"JBGSNM", "옛관서"}});
        put("IMCUSTMT", {{"CUSTCD", "C002"}, {"CUSTYP", "1"}, {"CUSTNM", "다라공업"}, {"EXMTYP", "NNN"}});
        // P01 has POCKET 2 and P02 below has 1; only P01 is expected in the handbook list.
        put("IMPATBAT", {{"PATNUM", "P01"}, {"RESNO", "8001011234567"}, {"PATNME", "김일"}, {"CUSTCD", "C001"},
                         {"POCKET", "2"}, {"USETYP", "Y"}});
        // The two visits differ in nothing but PATNUM, and both start with NATITP N, so a single Y
        // afterwards identifies the marked visit.
        for (const char* p : {"P01", "P02"})
            put("IMRESVMT", {{"PATNUM", p}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", "02"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"STATUS", "B"},
                             {"CUSTCD", "C001"}, {"EXAMYY", "2025"}, {"NATITP", "N"}, {"PKGCOD", "P0200"}});
        put("IMPATBAT", {{"PATNUM", "P02"}, {"RESNO", "8502022345678"}, {"PATNME", "이이"}, {"CUSTCD", "C001"},
                         {"POCKET", "1"}, {"USETYP", "Y"}});
        // Only A001 exists as an item. The item file also names A009, which has no row to update.
        put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "A001"}});
        put("IMJUDGPT", {{"JUGCOD", "J01"}});
    }
    void TearDown() override
    {
        // The chooser is static and the message sink is global, and their lambdas refer to the
        // test's locals and to this fixture. Both are emptied here so that neither outlives what
        // it captured.
        THEL060F1::setFileChooser({});
        qvs::setMessageSink({});
        DbTest::TearDown();
    }
    QString statusText() const { return screen.get<QStatusBar>("StatusBar1")->currentMessage(); }
    // Clicks the radio button at a zero-based position among the group's children. A click, unlike
    // setChecked, also emits the clicked signal. The index must exist, as at() does not check it
    // gracefully.
    static void pick(QWidget* group, int index) { group->findChildren<QRadioButton*>().at(index)->click(); }

    drive::Screen<THEL060F1> screen;
    QStringList messages, questions;
    // Holds a pointer to questions, so it is declared after that list: members are destroyed in
    // reverse order and the sink goes first.
    drive::QuestionSink questionSink_{&questions};
};

// The stages share one open screen and one database, and later ones build on what earlier ones
// left, so their order matters. Note the two argument orders: cells() takes column then row,
// setCurrentCell() takes row then column.
TEST_P(Hel060Screen, ListsMarksAndSavesTheThreeKindsOfTransmissionData)
{
    screen.open(qvs::ScreenRegistry::factory("HEL060F1"), QSize(1200, 700));
    auto* pages = screen.get<QTabWidget>("PageControl1");
    EXPECT_FALSE(pages->isTabVisible(pages->indexOf(screen.get<QWidget>("TabSheet9"))));

    // Workplaces: the count in the heading and the status bar, the editor from the current row.
    screen.click("bbt_Select");
    auto* places = screen.get<StringGrid>("AdvStringGrid1");
    EXPECT_EQ(places->cells(1, 0), "사업장명(2)");
    EXPECT_EQ(statusText(), "2 건의 자료가 조회되었습니다.");
    EXPECT_EQ(places->cells(int(Hel060Place::SAUPNO), 1), "123-45-67890");
    EXPECT_EQ(places->cells(int(Hel060Place::Check), 1), "○");
    // No row was chosen by the test; the query itself leaves C001 current and fills the editor
    // with its L0 and size 2.
    EXPECT_EQ(screen.get<QLineEdit>("ed_jbgscd")->text(), "L0");
    EXPECT_EQ(screen.get<QComboBox>("cbx_siztyp")->currentData().toString(), "2");

    // Both rows marked; new labour-office values saved to both.
    places->setCurrentCell(1, 1);
    kit::MarkOnClick(places, int(Hel060Place::Mark), 1, Qt::NoModifier);
    // Control adds row 2 to the mark already on row 1; the question below counts both.
    kit::MarkOnClick(places, int(Hel060Place::Mark), 2, Qt::ControlModifier);
    screen.type("ed_jbgscd", "L1");
    // A label cannot be typed into, so its text is set directly. The save takes the office name
    // from it.
    screen.get<QLabel>("pn_jbgsnm")->setText("서울청");
    screen.type("ed_manano", "M9");
    screen.get<QCheckBox>("cbx_exmtp3")->setChecked(true);
    pick(screen.get<QWidget>("rg_natitp"), 0);
    screen.click("bbt_insert");
    EXPECT_EQ(questions, QStringList({"표시한 2 건의 자료를 수정하시겠습니까?"}));
    EXPECT_EQ(statusText(), "2 건의 자료가 수정 되었습니다.");
    // The joined text is L1, 서울청, M9, then Y from the first radio button, then YNY. The editor
    // held C001's YNN and the third box was ticked; C002 had NNN but receives the same YNY, since
    // the editor's values go to each marked row.
    EXPECT_EQ(column("QVSOCSD", "SELECT JBGSCD || JBGSNM || MANANO || NATITP || EXMTYP FROM IMCUSTMT ORDER BY CUSTCD"),
              QStringList({"L1서울청M9YYNY", "L1서울청M9YYNY"}));
    // Nothing marked: said so, nothing asked or written.
    screen.click("bbt_insert");
    EXPECT_EQ(messages, QStringList({"선택된 자료가 없습니다."}));
    EXPECT_EQ(questions.size(), 1);
    // Later checks read the list from its first entry, so the refusal above must not remain in it.
    messages.clear();
    EXPECT_TRUE(places->cells(int(Hel060Place::Mark), 1).isEmpty());  // the query after the save clears the marks

    // Handbook holders: the examinee without the handbook becomes one.
    pages->setCurrentWidget(screen.get<QWidget>("TabSheet2"));
    screen.type("ed_cst", "C001");
    screen.click("bbt_Select");
    auto* people = screen.get<StringGrid>("AdvStringGrid2");
    ASSERT_EQ(people->cells(1, 1), "P01");
    // The stored 8001011234567 is shown as its first six digits, a hyphen and the seventh; the
    // other six are left out.
    EXPECT_EQ(people->cells(int(Hel060Person::RESNO), 1), "800101-1");
    people->setCurrentCell(1, 1);
    kit::MarkOnClick(people, int(Hel060Person::Mark), 1, Qt::NoModifier);
    pick(screen.get<QWidget>("rg_pocket"), 0);
    screen.click("bbt_insert");
    // P02 had 1 from the start; P01 changed from 2 to 1.
    EXPECT_EQ(column("QVSOCSD", "SELECT POCKET FROM IMPATBAT ORDER BY PATNUM"), QStringList({"1", "1"}));
    // Nobody of the workplace is left without it, and the status line says what was done.
    EXPECT_EQ(people->cells(1, 1), "");
    EXPECT_EQ(statusText(), "1 건의 자료가 수정 되었습니다.");

    // Subsidy: without a workplace the query refuses; with one, the marked visit gets the subsidy.
    pages->setCurrentWidget(screen.get<QWidget>("TabSheet3"));
    screen.type("ed_curryy", "2025");
    // The field still holds C001 from the handbook stage and has to be emptied to provoke the
    // refusal.
    screen.type("ed_cst", "");
    screen.click("bbt_Select");
    // value(0) yields an empty string when no message came, so the check fails plainly instead of
    // reading past the list.
    EXPECT_EQ(messages.value(0), "사업장 정보가 없습니다.");
    screen.type("ed_cst", "C001");
    screen.click("bbt_Select");
    auto* visits = screen.get<StringGrid>("AdvStringGrid7");
    ASSERT_EQ(visits->cells(int(Hel060Visit::PATNUM), 1), "P01");
    EXPECT_EQ(visits->cells(int(Hel060Visit::KIND), 1), "특수");
    EXPECT_EQ(visits->cells(int(Hel060Visit::ORDDAT), 1), "2025-03-10");
    EXPECT_EQ(visits->cells(int(Hel060Visit::CUSTNM), 0), "사업장명(2)");
    visits->setCurrentCell(2, 1);
    // Row 2 is P02, because the row before it was just asserted to be P01. Its visit alone turns
    // to Y, and the list, queried again, drops it: the heading goes from 2 to 1.
    kit::MarkOnClick(visits, int(Hel060Visit::Mark), 2, Qt::NoModifier);
    pick(screen.get<QWidget>("rg_natit2"), 0);
    screen.click("bbt_insert");
    EXPECT_EQ(column("QVSOCSD", "SELECT NATITP FROM IMRESVMT ORDER BY PATNUM"), QStringList({"N", "Y"}));
    EXPECT_EQ(visits->cells(int(Hel060Visit::CUSTNM), 0), "사업장명(1)");

    // The hidden tab: an item file and a finding file read, checked and stored.
    QTemporaryDir dir;
    // Writes the bytes into the temporary folder and returns the path. The QFile closes as it
    // leaves scope, so the content is on disk before the screen opens it.
    const auto file = [&](const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    };
    auto* sub = screen.get<QTabWidget>("PageControl2");
    // The inner page decides which kind of file the buttons handle: index 2 for items, 3 for
    // findings. It can be switched although the outer tab is hidden.
    sub->setCurrentIndex(2);
    // Commas separate the fields, so a comma inside a text is written as three slashes: 항목///1
    // becomes 항목,1 once checked.
    QString chosen = file("items.csv", "해당년도,검사코드,검사항목,공단코드,남하,남상,여하,여상,단위,타입\n"
                                       "2025,A001,항목///1,12,1,2,3,4,mg,D\n2025,A009,없음,1,,,,,,D\n");
    // Captures chosen by reference, so assigning a new path later is enough to make the same
    // chooser return another file.
    THEL060F1::setFileChooser([&](QWidget*) { return chosen; });
    screen.click("bbt_filopn");
    auto* items = screen.get<StringGrid>("AdvStringGrid5");
    EXPECT_EQ(items->cells(2, 0), "검사항목(2)");
    EXPECT_EQ(statusText(), "2건의 자료가 조회되었습니다.");
    // Reading counts both lines, known or not; this check then restores the comma and pads code 12
    // to 0012. It comes before the store, which writes the padded code.
    screen.click("bbt_search");
    EXPECT_EQ(items->cells(2, 1), "항목,1");
    EXPECT_EQ(items->cells(3, 1), "0012");
    screen.click("bbt_insert2");
    // 0012, lower limit 1, unit mg and type D join to 00121mgD. A single result shows that A009
    // was not inserted.
    EXPECT_EQ(column("QVSOCSD", "SELECT INSCOD || MALELP || RSTUNT || RSLTYP FROM QVSITEMT"),
              QStringList({"00121mgD"}));

    sub->setCurrentIndex(3);
    chosen = file("findings.csv", "판정코드,소견명,조치사항,공단소견,공단조치\nJ01,소견,조치///1,K1,M1\n");
    screen.click("bbt_filopn");
    screen.click("bbt_search");
    EXPECT_EQ(screen.get<StringGrid>("AdvStringGrid6")->cells(2, 1), "조치,1");
    screen.click("bbt_insert2");
    EXPECT_EQ(column("QVSOCSD", "SELECT INSCD1 || INSCD2 FROM IMJUDGPT"), QStringList({"K1M1"}));

    // A file that cannot be read: a message and an empty grid.
    chosen = dir.filePath("missing.csv");
    messages.clear();
    screen.click("bbt_filopn");
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(screen.get<StringGrid>("AdvStringGrid6")->cells(0, 1).isEmpty());
}

namespace {

// Presses the right button in the middle of row 1, column 1. The event goes to the viewport, where
// item views receive the mouse. sendEvent is synchronous, so the call returns only after any modal
// dialog opened by the press has ended.
void hel060RightPress(StringGrid* g)
{
    const QPoint at = g->visualRect(g->model()->index(1, 1)).center();
    QMouseEvent e(QEvent::MouseButtonPress, at, g->viewport()->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                  Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &e);
}

// Searches `text` in a search dialog that shows and chooses its first row; an
// empty text leaves it without a choice.
drive::Action hel060Choose(const QString& text, QStringList* searched)
{
    // Text is copied into the action, but searched is a plain pointer and must outlive it. The
    // search values are recorded before anything is typed, so they show what the screen passed in.
    return [text, searched](QWidget* w) {
        if (auto* codes = qobject_cast<TQVSCOMF1*>(w))
            *searched << QString::number(codes->SearchKind) + ":" + codes->SearchCode1 + ":" + codes->SearchText;
        if (text.isEmpty()) {
            w->findChild<QPushButton*>("bbt_exit")->click();
            return;
        }
        w->findChild<QLineEdit*>("ed_search")->setText(text);
        w->findChild<QPushButton*>("bbt_Select")->click();
        // The search may already have closed the dialog, and then there is no row left to choose.
        if (!w->isVisible())
            return;
        w->findChild<StringGrid*>("AdvStringGrid1")->setCurrentCell(1, 0);
        w->findChild<QPushButton*>("bbt_choice")->click();
        // A dialog still open after the choice would keep its modal loop, and the test, waiting.
        if (w->isVisible())
            w->close();
    };
}

}  // namespace

TEST_P(Hel060Screen, TheRightButtonGoesToTheRowOfTheWorkplaceOrExamineeSearched)
{
    // A second examinee without the handbook gives that list two rows, P01 and P03, so the search
    // has a row to move to.
    put("IMPATBAT", {{"PATNUM", "P03"}, {"RESNO", "9003031234567"}, {"PATNME", "박삼"}, {"CUSTCD", "C001"},
                     {"POCKET", "2"}, {"USETYP", "Y"}});
    exec("QVSOCSD", "UPDATE IMCUSTMT SET USETYP = 'Y'");
    screen.open(qvs::ScreenRegistry::factory("HEL060F1"), QSize(1200, 700));
    QStringList searched;

    // The workplace search lists every workplace; the chosen one's row becomes current.
    screen.click("bbt_Select");
    auto* places = screen.get<StringGrid>("AdvStringGrid1");
    ASSERT_EQ(places->cells(int(Hel060Place::CUSTCD), 2), "C002");
    {
        // The answer must be in place before the press, which blocks while the dialog is open.
        drive::Modals answer({hel060Choose("다라", &searched)});
        hel060RightPress(places);
    }
    // Kind 0, code 1 and an empty search text; 다라 was typed only after this was recorded.
    EXPECT_EQ(searched, QStringList({"0:1:"}));
    EXPECT_EQ(places->currentRow(), 2);

    // The examinee search on the handbook and the subsidy lists.
    struct Case {
        const char* tab;
        const char* grid;
        int numberCol;
        const char* chosen;
        int row;
    };
    // Both targets stand in row 2: P03 follows P01 because P02 has the handbook, and P02 follows
    // P01 among the visits, where P03 has none.
    const Case cases[] = {{"TabSheet2", "AdvStringGrid2", int(Hel060Person::PATNUM), "P03", 2},
                          {"TabSheet3", "AdvStringGrid7", int(Hel060Visit::PATNUM), "P02", 2}};
    screen.type("ed_cst", "C001");
    screen.type("ed_curryy", "2025");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        screen.get<QTabWidget>("PageControl1")->setCurrentWidget(screen.get<QWidget>(c.tab));
        screen.click("bbt_Select");
        auto* g = screen.get<StringGrid>(c.grid);
        // Starts from row 1, so that arriving at row 2 can only be the work of the search.
        g->setCurrentCell(1, 0);
        ASSERT_EQ(g->cells(c.numberCol, c.row), c.chosen);
        {
            drive::Modals answer({hel060Choose(c.chosen, &searched)});
            hel060RightPress(g);
        }
        EXPECT_EQ(g->currentRow(), c.row);
        messages.clear();
        {
            // An empty text leaves through the exit button; the message must appear and the
            // current row stay where the first search put it.
            drive::Modals answer({hel060Choose({}, &searched)});
            hel060RightPress(g);
        }
        EXPECT_EQ(messages, QStringList({"수진자정보가 없습니다."}));
        EXPECT_EQ(g->currentRow(), c.row);
    }
}

QVS_BOTH_ENGINES(Hel060Screen);
