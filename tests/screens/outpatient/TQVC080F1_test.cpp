// The care screen offscreen: opened from its menu, the visit list with its
// sorting and partner filter, a loaded visit's tabs, the page rules, and the
// save and delete as the database keeps them.
#include "app/dialogs/SearchDialog.h"
#include "app/shell/Messages.h"
#include "app/shell/TQVSIEXMF.h"
#include "app/widgets/TNumEdit.h"
#include "platform/core/Settings.h"
#include "platform/report/Preview.h"
#include "screens/outpatient/CareBarChart.h"
#include "screens/outpatient/CareFindings.h"
#include "screens/outpatient/TQVC080F1.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

namespace {

// Gives today as eight digits, the form the key columns of the seeded rows use. Tests cut it
// further: left(4) is the year of an item row, mid(2) the six-digit date on a trend axis. It is
// evaluated on each call, so a test running across midnight would mix two dates.
QString vc080Today() { return QDate::currentDate().toString(QStringLiteral("yyyyMMdd")); }

}  // namespace

// Expands to seven column and value pairs without outer braces, so it can stand at the front of a
// longer put() row; a function could not return such a fragment. EXMDAT and ORDDAT are both today.
// Rows of different tables belong to one visit because they share exactly these values, so a
// change here moves them together.
#define VC080_KEY(p)                                                                                          \
    {"PATNUM", p}, {"EXMDAT", vc080Today()}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"}, {"EXMSEQ", "1"}, \
        {"ORDDAT", vc080Today()}

// Fixture for the tests below. SetUp seeds the code tables, a test adds visits and results with
// visit(), result() and put(), and open() then builds the screen. From there the helpers find
// widgets by object name, act on them, and read back either the widgets or the database. Rows have
// to be in place before the search that lists them.
class CareScreen : public DbTest {
protected:
    // Names the tables these tests write or count, and some that no test here fills, such as
    // IMJUDGNT. A table newly used by a test belongs here as well: the exact row counts asserted
    // below, often 0 or 1, hold only if the table starts empty.
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMPOL00T", "IMPOLL7T", "IMOCODMT", "IMOBBQMT",
                "IMOBBRMT", "IMOBBRNT", "IMORESLT", "IMEXAMMT", "QVSITEMT", "IMJUDGMT", "IMJUDGNT",
                "IMRESVPT", "IMOCODET", "IMPOLL1T", "OCSCODMT", "IMMAGAMT", "OCSCODJT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        // Without a ready database the seeding is skipped, since the put() and exec() calls below
        // need one.
        if (!ready())
            return;
        // The user is global state that outlives a test, so TearDown clears both values again.
        G_UserId = "U1";
        G_UserLevel = "1";
        // H0001 and H0003 share the partner code M0001, while H0002 has none. The partner filter
        // test depends on this: a search for H0001 finds its own visit, and the partner search
        // adds the one of H0003.
        put("IMCUSTMT", {{"CUSTCD", "H0001"}, {"CUSTYP", "1"}, {"USETYP", "Y"}, {"CUSTNM", "가나상사"}, {"CSTCD3", "M0001"}});
        put("IMCUSTMT", {{"CUSTCD", "H0002"}, {"CUSTYP", "1"}, {"CUSTNM", "다라전자"}});
        put("IMCUSTMT", {{"CUSTCD", "H0003"}, {"CUSTYP", "1"}, {"CUSTNM", "마바협력"}, {"CSTCD3", "M0001"}});
        // The codes match EXMKND "01" and EXMSEQ "1" of VC080_KEY; the two names together make the
        // caption "일반/1차" checked after loading.
        put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "01"}, {"DTLNME", "일반"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "SEQ"}, {"DTLCOD", "1"}, {"DTLNME", "1차"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "EPG"}, {"DTLCOD", "01"}, {"DTLSEQ", "1"}});
        // The order is that of the items in rg_rslt04, counted from 0: choosing item 1 stores
        // J0002, and a stored J0003 loads as item 2.
        const char* jobs[][2] = {{"J0001", "적합"}, {"J0002", "조건부적합"}, {"J0003", "작업전환"}, {"J0004", "보류"}};
        for (const auto& [code, name] : jobs)
            put("OCSCODMT", {{"GRPCOD", "JOB"}, {"DTLCOD", code}, {"DTLTYP", "1"}, {"DTLNME", QString::fromUtf8(name)}});
        // Ten-year risk for men: a smoker of 40-49 gets 5 points; 0 points 1%, 5 points 3%.
        put("OCSCODMT", {{"GRPCOD", "BBS"}, {"DTLCOD", "S1"}, {"DTLTYP", "M"}, {"DTLCD2", "Y"}, {"VALUE2", "5"}});
        put("OCSCODMT", {{"GRPCOD", "BBS"}, {"DTLCOD", "S2"}, {"DTLTYP", "M"}, {"DTLCD2", "N"}, {"VALUE2", "0"}});
        // The points found lead to the percent through DTLCD3: 0 points reach the row with VALUE1
        // "1", 5 points the row with "3". The loading test switches between these two by the
        // smoker box.
        put("OCSCODMT", {{"GRPCOD", "BBZ"}, {"DTLCOD", "Z0"}, {"DTLTYP", "M"}, {"DTLCD3", "0"}, {"VALUE1", "1"}});
        put("OCSCODMT", {{"GRPCOD", "BBZ"}, {"DTLCOD", "Z5"}, {"DTLTYP", "M"}, {"DTLCD3", "5"}, {"VALUE1", "3"}});
        // Just one class of each kind is seeded. The save test expects empty captions for K0004
        // and E0009 because they have no row, so adding them here would break it; tests that need
        // K0001 put it themselves.
        put("OCSCODMT", {{"GRPCOD", "KOS"}, {"DTLCOD", "K0003"}, {"DTLNME", "중등도 위험"}});
        put("OCSCODMT", {{"GRPCOD", "EHS"}, {"DTLCOD", "E0006"}, {"DTLNME", "중등도 추가위험"}, {"DTLCD2", "주의"}});
        // J0003 is the one verdict given a text. Choosing J0001 must then empty the memo, which
        // the page rule test checks.
        exec("QVSOCSD", "UPDATE OCSCODMT SET REMARK = :R WHERE DTLCOD = 'J0003'",
             {{"R", db::Value::fromText(QStringLiteral("야간작업에서 주간작업으로 전환"))}});
    }
    void TearDown() override
    {
        // The screen goes first, while the database and the user settings it works with are still
        // there.
        screen_.reset();
        G_UserId.clear();
        G_UserLevel.clear();
        // Objects released with deleteLater() die only when their DeferredDelete event is handled.
        // No event loop runs at this point, so the events are delivered by hand before the base
        // class tears down its part.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }

    // A received visit examined today of a man born 1980-01-01; with a health questionnaire row unless told.
    static void visit(const QString& patnum, const QString& name, const QString& custcd, bool questionnaire = true)
    {
        put("IMRESVMT", {VC080_KEY(patnum), {"STATUS", "B"}, {"CUSTCD", custcd}, {"PKGNME", "기본검진"}});
        // The number is twelve fixed digits plus the last character of the patient number: P1
        // gives 8001011000001. Patients whose numbers end in the same digit would share it, so
        // keep the endings different.
        put("IMPATBAT", {{"PATNUM", patnum}, {"PATNME", name}, {"RESNO", "800101100000" + patnum.right(1)}});
        // This row holds the key and no answers. A test that wants answers passes false and puts
        // its own IMPOL00T row, which keeps it at one row per visit.
        if (questionnaire)
            put("IMPOL00T", {VC080_KEY(patnum)});
    }
    // Running number for result(), used as both order number and print sequence so that results of
    // one test stay distinct. GoogleTest builds a new fixture for each test, so it starts at 1
    // again.
    int order_ = 1;
    // Writes two rows: the visit's result in IMEXAMMT and the item's definition for the year in
    // QVSITEMT. Call it once per code in a test; a second patient with the same code needs just
    // the IMEXAMMT row, as the lipid test does by hand. The limits go to both sexes, and empty
    // ones mean no reference range. The text of a "T" result is set afterwards in RESLT2.
    void result(const QString& patnum, const char* code, const char* name, const char* value, const char* type,
                const char* lo = "", const char* hi = "")
    {
        put("IMEXAMMT", {VC080_KEY(patnum), {"ORDNUM", QString::number(order_)}, {"EXMCOD", code}, {"USETYP", "Y"},
                                   {"EXAMYY", vc080Today().left(4)}, {"RESLT1", value}, {"RSLTYP", type}});
        put("QVSITEMT", {{"EXAMYY", vc080Today().left(4)}, {"EXMCOD", code}, {"EXMNME", QString::fromUtf8(name)},
                         {"EXMNMK", QString::fromUtf8(name)}, {"CHATYP", "Y"}, {"PRNGRP", "01"},
                         {"PRNSEQ", QString::number(order_)}, {"MALELP", lo}, {"MALEHP", hi}, {"FELELP", lo},
                         {"FELEHP", hi}});
        ++order_;
    }
    // Counts the whole table, whichever patient the rows belong to.
    static int rows(const char* table) { return count("QVSOCSD", QLatin1String(table)); }
    // Returns the first value found. With no row at all it returns an empty string, so a
    // comparison with "" cannot tell a missing row from an empty column; rows() settles that.
    static QString value(const QString& sql) { return column("QVSOCSD", sql).value(0); }

    TQVC080F1* open()
    {
        return screen_.open([](QWidget*) -> QWidget* { return new TQVC080F1(); }, QSize(1260, 900));
    }
    // Finds a widget by object name. The default type is enough for checks of enabled state,
    // visibility and geometry.
    template <class T = QWidget>
    T* get(const char* name) const
    {
        return screen_.get<T>(QLatin1String(name));
    }
    StringGrid* list() const { return get<StringGrid>("AdvStringGrid1"); }
    // Index of the checked button in a group, counted from 0; an unanswered group gives -1.
    int item(const char* group) const { return screen_->item(QLatin1String(group)); }
    // The buttons are named after their group and index, so rg_qu4411 with 2 is "rg_qu4411_2". The
    // click runs the screen's own handlers, unlike setting the state. Qt ignores click() on a
    // disabled button, so the answer that enables a group has to be chosen first.
    void choose(const char* group, int i) const
    {
        get<QRadioButton>((QByteArray(group) + '_' + QByteArray::number(i)).constData())->click();
    }
    // A label has no click(), so a left button press is sent straight to it, with no release to
    // follow. sendEvent() returns after the handler has run, and the outcome can be checked on the
    // next line.
    void press(const char* label) const
    {
        QWidget* w = get(label);
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // Row 0 is the header, so reading starts at 1. A grid with nothing listed still has two rows
    // and therefore gives one entry here, not an empty list.
    QStringList listedPatients() const
    {
        QStringList out;
        for (int r = 1; r < list()->rowCount(); ++r)
            out << list()->cells(TQVC080F1::VcPatnum, r);
        return out;
    }
    QString text(const char* name) const
    {
        // findChild() matches name and type together, so a name that belongs to another kind of
        // widget gives null and the next kind is tried. Plain text edits come last.
        if (auto* l = screen_->findChild<QLabel*>(QLatin1String(name)))
            return l->text();
        if (auto* e = screen_->findChild<QLineEdit*>(QLatin1String(name)))
            return e->text();
        return get<QPlainTextEdit>(name)->toPlainText();
    }

    drive::Screen<TQVC080F1> screen_;
    // Has to stay declared before sink_, which takes its address: members are built in this order
    // and destroyed in reverse, so the list outlives the sink that writes to it.
    QStringList messages_;
    drive::MessageSink sink_{&messages_};
};

// Uses the main window instead of open(), because the menu action and the MDI area are what is
// tested.
TEST_P(CareScreen, TheMenuOpensTheScreenOnce)
{
    TQVSIEXMF w;
    QMdiArea* area = w.findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    QAction* a = w.menuItem("qv_QVC080F1");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), QStringLiteral("뇌심혈관계질환관리"));
    // In Qt a hidden action is also disabled and would not trigger, so it is shown first.
    a->setVisible(true);
    ASSERT_TRUE(a->isEnabled());
    a->trigger();
    // The second trigger has to reuse the open window; the count of frames below would be 2 if it
    // made another.
    a->trigger();
    int frames = 0;
    for (QMdiSubWindow* s : area->subWindowList())
        if (qobject_cast<TQVC080F1*>(s->widget())) {
            ++frames;
            EXPECT_EQ(s->widget()->windowTitle(), QStringLiteral("뇌·심혈관계질환 관리 - QVC080F1"));
            EXPECT_EQ(s->y(), 5);
        }
    // This also proves that the checks inside the loop ran, since with no matching window they
    // would have been skipped silently.
    EXPECT_EQ(frames, 1);
}

// Four visits are seeded, and P3 lacks the questionnaire row, which leaves three to list. The
// steps then build on each other: the sorting is checked first, then the workplace and partner
// filters on the same open screen.
TEST_P(CareScreen, ListsQuestionnaireVisitsSortedByTheClickedHeaderAndByPartner)
{
    visit("P1", "가나다", "H0001");
    visit("P2", "라마바", "H0002");
    visit("P3", "사아자", "H0001", false);  // no health questionnaire
    visit("P4", "차카타", "H0003");
    open();
    EXPECT_EQ(list()->rowCount(), 2);  // nothing is listed before a search
    screen_.click("bbt_Select");
    ASSERT_EQ(listedPatients().size(), 3);
    EXPECT_EQ(list()->cells(TQVC080F1::VcOrddat, 0), QStringLiteral("검진일(3)"));
    // The row is looked up by patient because no order has been chosen yet; the loaded patient
    // below is likewise compared with whatever row came first.
    EXPECT_EQ(list()->cells(TQVC080F1::VcCustnm, drive::rowWith(list(), TQVC080F1::VcPatnum, "P2")),
              QStringLiteral("다라전자"));
    EXPECT_EQ(text("pn_patnum"), listedPatients()[0]);  // the first row is loaded
    // Each row numbered, its date dashed; both columns centred.
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(list()->cells(TQVC080F1::VcNumber, r), QString::number(r));
        EXPECT_EQ(list()->cells(TQVC080F1::VcOrddat, r), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
        // The alignment value holds vertical and horizontal flags together, so the mask keeps just
        // the horizontal part for the comparison.
        for (int c : {int(TQVC080F1::VcNumber), int(TQVC080F1::VcOrddat)})
            EXPECT_EQ(list()->model()->index(r, c).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
                      int(Qt::AlignHCenter));
    }

    // One header click and the state expected after it: sort key, direction and listed order.
    struct Click {
        int column;
        const char* key;
        const char* direction;
        QStringList order;
    };
    // The order of these entries matters, since one direction is shared by the columns. The first
    // click gives "A", the second on the same column "D", and the move to column 3 flips it back
    // to "A". Column 5 leaves key and direction as they were.
    const Click clicks[] = {
        {2, "PNO", "A", {"P1", "P2", "P4"}},
        {2, "PNO", "D", {"P4", "P2", "P1"}},
        {3, "PNM", "A", {"P1", "P2", "P4"}},  // names 가나다 < 라마바 < 차카타; the shared direction flips
        {5, "PNM", "A", {"P1", "P2", "P4"}},  // not a sorting column
    };
    for (const Click& c : clicks) {
        // Row 0 is the header, so this is a click on a column title.
        screen_->AdvStringGrid1ClickCell(0, c.column);
        EXPECT_EQ(text("pn_sortyp"), c.key) << c.column;
        EXPECT_EQ(text("pn_sortp2"), c.direction) << c.column;
        EXPECT_EQ(listedPatients(), c.order) << c.column;
    }

    // The workplace search brings the chosen workplace's partner code.
    screen_.type("ed_cst", "H0001");
    // Registered before bbt_cstClick(), because a modal dialog holds that call until it is closed.
    // The handler works the dialog from inside and has to close it on each path that gets past the
    // type check.
    drive::Modals pick({[](QWidget* w) {
        auto* s = qobject_cast<SearchDialog*>(w);
        ASSERT_NE(s, nullptr);
        // Searches only when the typed workplace is not listed already.
        if (drive::rowWith(s->AdvStringGrid1, 0, "H0001") < 0)
            s->bbt_SelectClick();
        const int row = drive::rowWith(s->AdvStringGrid1, 0, "H0001");
        EXPECT_GT(row, 0);
        // The check above does not stop the handler. If the row was not found, -1 is raised to 1,
        // so a row is still chosen and the dialog can close.
        s->AdvStringGrid1->setCurrentCell(qMax(row, 1), 1);
        s->bbt_choiceClick();
        // Fallback for a choice that was not accepted: a dialog left open would hang the test.
        if (s->isVisible())
            s->reject();
    }});
    screen_->bbt_cstClick();
    EXPECT_EQ(text("ed_cst"), "H0001");
    EXPECT_EQ(text("pn_cst"), QStringLiteral("가나상사"));
    EXPECT_EQ(text("pn_cst3"), "M0001");
    screen_.click("bbt_Select");
    // P3 has the same workplace but no questionnaire, so P1 is the single match.
    EXPECT_EQ(listedPatients(), QStringList{"P1"});
    get<QCheckBox>("cbx_cst3")->setChecked(true);
    screen_.click("bbt_Select");
    // P4 comes in through H0003, which carries the same M0001 as H0001.
    EXPECT_EQ(listedPatients(), (QStringList{"P1", "P4"}));  // every workplace of the partner
}

// P1 gets answers, results, a text result and a stored judgement; P2 gets a questionnaire with one
// gap. P1's load is checked tab by tab, then P2 is loaded over it to show that nothing remains.
// The closing counts confirm that neither load stored anything.
TEST_P(CareScreen, LoadingAVisitShowsItsAnswersResultsAndTextsAndWritesNothing)
{
    visit("P1", "가나다", "H0001", false);
    // The lengths differ on purpose. QUE011 has a single digit for several questions, so the
    // positions after it have to be filled in; QUE021 is complete, with its one yes in fourth
    // place.
    put("IMPOL00T", {VC080_KEY("P1"), {"QUE011", "1"}, {"QUE012", ""}, {"QUE021", "22212"}, {"QUE031", "2"}, {"QUE041", "3"},
                             {"QUE042", "10"}, {"QUE043", "20"}, {"QUE051", "2"}, {"QUE052", "3"}, {"QUE061", "813"}});
    // The letters of RSLT03 and RSLT04 stand for check boxes by position: the Y in third place of
    // RSLT03 is cbx_que213, the first of RSLT04 is cbx_que221.
    put("IMOBBQMT", {VC080_KEY("P1"), {"QUE071", ""}, {"QUE081", "1213"}, {"QUE091", ""}, {"QUE101", "Y"}, {"JUGCOD", "J0003"},
                             {"RSLT03", "NNYNNNN"}, {"RSLT04", "YNN"}});
    // No WHERE is needed, as P1's row is the single one in the table at this point.
    exec("QVSOCSD", "UPDATE IMOBBQMT SET RLTTXT = :T", {{"T", db::Value::fromText(QStringLiteral("추적 관찰"))}});
    // QUE091 above is empty, so the eleven nutrition answers shown come from this row.
    put("IMPOLL7T", {VC080_KEY("P1"), {"QUETYP", "9"}, {"QUEVAL", "11111111111"}});
    result("P1", "HA001", "신장", "170.04", "D");
    result("P1", "HA002", "체중", "65.06", "D");
    result("P1", "CIRABD", "허리둘레", "85", "D");
    result("P1", "L0KC2411", "총콜레스테롤", "250", "D", "0", "199");
    result("P1", "HB001", "수축기혈압", "130", "D");
    result("P1", "HB002", "이완기혈압", "85", "D");
    result("P1", "L010041", "원주", "10", "D");
    result("P1", "T100", "심전도", "", "T");
    // The line break inside the text is deliberate: the text grid shows it as a slash.
    exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT2 = :T WHERE EXMCOD = 'T100'",
         {{"T", db::Value::fromText(QStringLiteral("동성리듬\n정상"))}});
    put("IMJUDGMT", {VC080_KEY("P1"), {"JUGCOD", "J1"}, {"JUGNME", "고콜레스테롤혈증"}, {"JUGTYP", "C1"}});
    visit("P2", "라마바", "H0002", false);
    // QUE041 is empty while the columns after it are filled, so the test can see that loading goes
    // on past the gap.
    put("IMPOL00T", {VC080_KEY("P2"), {"QUE011", "1"}, {"QUE021", "22222"}, {"QUE031", "2"}, {"QUE041", ""},
                             {"QUE051", "1"}, {"QUE061", "111"}});

    open();
    // A click on a sorting header runs the search as well, so bbt_Select is not needed. The first
    // click on column 2 sorts ascending, which makes P1 the first row and the loaded visit; later
    // tests open the list the same way.
    screen_->AdvStringGrid1ClickCell(0, 2);  // by examinee number, ascending
    ASSERT_EQ(listedPatients(), (QStringList{"P1", "P2"}));
    EXPECT_EQ(text("pn_patnum"), "P1");
    EXPECT_EQ(text("pn_exmknd"), QStringLiteral("일반/1차"));
    EXPECT_EQ(text("pn_sextyp"), "M");

    // General answers: "1" padded with "2", the activity digits as items.
    const std::pair<const char*, int> answers[] = {
        {"rg_qu4111", 0}, {"rg_qu4112", 1}, {"rg_qu4117", 1}, {"rg_qu4121", 1}, {"rg_qu4127", 1},
        {"rg_qu4214", 0}, {"rg_qu4301", 1}, {"rg_qu4411", 2}, {"rg_qu4511", 1}, {"rg_qu4611", 7},
        {"rg_qu4612", 0}, {"rg_qu4613", 2}, {"rg_que471", 1}, {"rg_que481", 0}, {"rg_que483", 0},
        {"rg_que484", 2}, {"rg_qus901", 0}, {"rg_qus911", 0}, {"rg_rslt04", 2}};
    // A stored digit is the item index plus one: QUE041 "3" is item 2, and QUE061 "813" gives
    // items 7, 0 and 2. Those three also count as days, 7 + 0 + 2 = 9.
    for (const auto& [group, expected] : answers)
        EXPECT_EQ(item(group), expected) << group;
    EXPECT_EQ(text("ed_qu4421"), "10");
    EXPECT_TRUE(get("ed_qu4421")->isEnabled());  // quit smoking: the quit edits only
    EXPECT_FALSE(get("ed_qu4431")->isEnabled());
    EXPECT_FALSE(get("cbx_qu4711")->isEnabled());  // no past disease: its boxes are off
    EXPECT_TRUE(get<QCheckBox>("cbx_qu6811")->isChecked());
    EXPECT_FALSE(get<QCheckBox>("cbx_qu6819")->isChecked());  // "Y" padded with "N"
    EXPECT_TRUE(get<QCheckBox>("cbx_que213")->isChecked());  // stored
    EXPECT_TRUE(get<QCheckBox>("cbx_que214")->isChecked());  // salted food every day
    EXPECT_TRUE(get<QCheckBox>("cbx_que215")->isChecked());  // nutrition 35
    EXPECT_FALSE(get<QCheckBox>("cbx_que216")->isChecked());  // active 9 days
    EXPECT_TRUE(get<QCheckBox>("cbx_que221")->isChecked());
    EXPECT_EQ(text("pn_jugvl9"), "35");
    EXPECT_EQ(text("pn_jugnm9"), QStringLiteral("보통"));
    EXPECT_EQ(text("mm_rslt04"), QStringLiteral("야간작업에서 주간작업으로 전환"));
    EXPECT_EQ(text("mm_remrk2"), QStringLiteral("추적 관찰"));
    // The fourth digit of QUE021 is the one answered yes, and it stands for diabetes.
    EXPECT_EQ(text("pn_rlt915"), QStringLiteral("당뇨병 가족력"));
    // The family diseases answered yes follow, whatever the age.
    EXPECT_EQ(text("mm_jug401"), QStringLiteral("◈ 당뇨병 가족력\n◈ 조기 심혈관계질환의 가족력 : 당뇨병"));
    EXPECT_EQ(text("mm_rslt81"), QStringLiteral("당뇨병"));

    auto* results = get<StringGrid>("AdvStringGrid2");
    // Eight results were put in. The one of type "T" goes to the text grid, which leaves seven
    // here.
    EXPECT_EQ(results->cells(TQVC080F1::RcName, 0), QStringLiteral("검사항목(7)"));
    const int tc = drive::rowWith(results, TQVC080F1::RcCode, "L0KC2411");
    ASSERT_GT(tc, 0);
    // 250 lies above the upper limit 199, so the row is marked.
    EXPECT_EQ(results->cells(TQVC080F1::RcMark, tc), QStringLiteral("▶"));
    EXPECT_EQ(results->cells(TQVC080F1::RcReference, tc), "0~199");
    // Weight over height squared: 65.06 / (1.7004 * 1.7004) = 22.50, shown with one decimal.
    EXPECT_EQ(text("pn_rst833"), "22.5");
    EXPECT_EQ(text("pn_rst201"), "85");
    // Equals the waist of 85 divided by 2.54, 33.46, rounded to one decimal.
    EXPECT_EQ(text("pn_rst2011"), "33.5");
    EXPECT_EQ(text("pn_rslt14"), "130/85 mmHg");
    EXPECT_EQ(get<TNumEdit>("ne_choltc4")->Value(), 250);
    EXPECT_EQ(text("mm_rest02"), QStringLiteral("◈ 현미경적 요검사: 원주(cast)"));  // 10 casts, compared as a number
    auto* texts = get<StringGrid>("AdvStringGrid3");
    EXPECT_EQ(texts->cells(TQVC080F1::TcText, 1), QStringLiteral("동성리듬/정상"));
    auto* findings = get<StringGrid>("AdvStringGrid4");
    EXPECT_EQ(findings->cells(TQVC080F1::FcName, 0), QStringLiteral("소견명(1)"));
    EXPECT_EQ(findings->cells(TQVC080F1::FcName, 1), QStringLiteral("고콜레스테롤혈증"));
    EXPECT_TRUE(get("bbt_delete")->isEnabled());

    // The ten-year risk: a quitter is no smoker; a box changed before the tab was shown does not recompute, Enter does.
    EXPECT_FALSE(get<QCheckBox>("cbx_smoktp")->isChecked());
    // No smoking points, so the total is 0 and the row with 1% applies.
    EXPECT_EQ(text("pn_rslt27"), "1%");
    EXPECT_EQ(text("pn_rskval"), "1");
    // Flattens a chart into one string of label=percent parts, so labels, values and their order
    // are compared at once.
    const auto bars = [this](const char* chart) {
        QStringList out;
        for (const vc080::ChartBar& b : get<CareBarChart>(chart)->bars())
            out << b.label + u'=' + vc080::PercentText(b.value);
        return out.join(u' ');
    };
    EXPECT_EQ(bars("ch_rsk"), "Risk=1 % Lowest=0 % Low=0 %");
    EXPECT_EQ(get<CareBarChart>("ch_rsk")->axisMax(), 35);
    EXPECT_EQ(text("pn_hra910"), "1");
    const vc080::Trend pressure = get<CareLineChart>("ch_trdbp")->trend();
    // The axis shows the date without its century, hence mid(2).
    EXPECT_EQ(pressure.dates, QStringList{vc080Today().mid(2)});
    // Stops the test here if a series is missing, because the next lines index into the list.
    ASSERT_EQ(pressure.series.size(), 2);
    EXPECT_EQ(pressure.series[0].values, QList<double>{130});
    EXPECT_EQ(pressure.series[1].values, QList<double>{85});
    // value(0) gives an empty series when there is none, so the check fails instead of reading
    // past the end.
    EXPECT_EQ(get<CareLineChart>("ch_trdlp")->trend().series.value(0).values, QList<double>{250});
    EXPECT_EQ(bars("DBChart9"), QStringLiteral("뇌혈관 질환=100 % 허혈성 심장질환=100 % 혈압성 질환=100 % 당뇨병=100 %"));
    get<QCheckBox>("cbx_smoktp")->click();
    EXPECT_EQ(text("pn_rslt27"), "1%");
    // The signal is emitted directly, standing for Enter in the field. The recomputation now sees
    // the checked smoker box: 5 points, 3%.
    emit get<QLineEdit>("ne_bodhg4")->returnPressed();
    EXPECT_EQ(text("pn_rslt27"), "3%");
    EXPECT_EQ(bars("ch_rsk"), "Risk=3 % Lowest=0 % Low=0 %");
    EXPECT_EQ(bars("ch_rsklp"), "Risk=3 % Lowest=0 % Low=0 %");  // the lipid sheet's copy
    // Showing this tab sets pn_caltyp to "Y". From then on the click on the box recomputes at
    // once, which is why 3% falls back to 1% below without Enter.
    get<QTabWidget>("PageControl1")->setCurrentWidget(get("TabSheet7"));
    EXPECT_EQ(text("pn_caltyp"), "Y");
    get<QCheckBox>("cbx_smoktp")->click();
    EXPECT_EQ(text("pn_rslt27"), "1%");
    get<QTabWidget>("PageControl1")->setCurrentWidget(get("TabSheet1"));

    // A missing answer position: that control unanswered, its column named; the rest shown.
    list()->setCurrentCell(2, TQVC080F1::VcPatnme);
    EXPECT_EQ(text("pn_patnum"), "P2");
    EXPECT_EQ(item("rg_qu4411"), -1);
    EXPECT_EQ(item("rg_qu4511"), 0);
    EXPECT_TRUE(get<QStatusBar>("StatusBar1")->currentMessage().contains("QUE041"));
    EXPECT_EQ(item("rg_rslt04"), -1);  // the last visit's answers are gone
    EXPECT_EQ(text("mm_remrk2"), "");

    EXPECT_EQ(rows("IMOBBQMT"), 1);
    // Counts cannot be negative, so a sum of 0 means that each of the three tables is empty.
    EXPECT_EQ(rows("IMORESLT") + rows("IMOBBRMT") + rows("IMOBBRNT"), 0);
    // The height row stays as it was put; loading computes from the results but does not write
    // back to them.
    EXPECT_EQ(value("SELECT RESLT2 FROM IMEXAMMT WHERE EXMCOD = 'HA001'"), "");
}

// Two visits on either side of the rule's lower limit: 170 lies within 160 to 999 and brings the
// texts, 150 does not. Loading the second after the first also shows that the memos are emptied.
TEST_P(CareScreen, TheLipidTextsFollowTheLoadedLdl)
{
    put("OCSCODMT", {{"GRPCOD", "DGR"}, {"DTLCOD", "R0080"}, {"DTLNME", "고지혈증"}});
    exec("QVSOCSD", "UPDATE OCSCODMT SET REMARK = :R WHERE DTLCOD = 'R0080'",
         {{"R", db::Value::fromText(QStringLiteral("저지방 식사와 운동"))}});
    put("OCSCODJT", {{"GRPCOD", "JDG"}, {"DTLCOD", "L1"}, {"DTLTYP", "1"}, {"EXMCOD", "L0UC2430"}, {"VALUE1", "160"},
                     {"VALUE2", "999"}, {"JUGCOD", "R0066"}, {"DTLNME", "고LDL콜레스테롤"}});
    put("OCSCODMT", {{"GRPCOD", "DGR"}, {"DTLCOD", "R0066"}, {"DTLNME", "LDL"}});
    // The empty parentheses are a slot: the text shown for P1 has the measured value in them, "LDL
    // (170)".
    exec("QVSOCSD", "UPDATE OCSCODMT SET REMARK = :R WHERE DTLCOD = 'R0066'",
         {{"R", db::Value::fromText(QStringLiteral("LDL ()㎎/㎗ 관리"))}});
    visit("P1", "가나다", "H0001");
    result("P1", "L0UC2430", "저밀도지단백", "170", "D");
    visit("P2", "라마바", "H0001");
    // Written without result() because the item's definition for this year already came with P1's
    // result. Order number 9 is set by hand, clear of the running numbers.
    put("IMEXAMMT", {VC080_KEY("P2"), {"ORDNUM", "9"}, {"EXMCOD", "L0UC2430"}, {"USETYP", "Y"},
                               {"EXAMYY", vc080Today().left(4)}, {"RESLT1", "150"}, {"RSLTYP", "D"}});

    open();
    screen_->AdvStringGrid1ClickCell(0, 2);
    ASSERT_EQ(listedPatients(), (QStringList{"P1", "P2"}));
    EXPECT_EQ(text("mm_judg04"), QStringLiteral("[고지혈증(이상지질혈증)]\n저지방 식사와 운동\n"));
    EXPECT_EQ(text("mm_jug431"), QStringLiteral("[저밀도지단백 : 고LDL콜레스테롤]\nLDL (170)㎎/㎗ 관리\n"));
    list()->setCurrentCell(2, TQVC080F1::VcPatnme);
    EXPECT_EQ(text("pn_patnum"), "P2");
    EXPECT_EQ(text("mm_judg04"), "");
    EXPECT_EQ(text("mm_jug431"), "");
}

TEST_P(CareScreen, TheEvaluationTabsShowTheFindingsHistoryAndFactorPanelsOfTheLoadedVisit)
{
    // Puts one judgement rule whose code also serves as its name. The range goes into both pairs
    // of value columns, so the outcome does not hang on which pair is read.
    const auto rule = [](const char* exmcod, const char* low, const char* high, const char* code, const char* kind = "1") {
        put("OCSCODJT", {{"GRPCOD", "JDG"}, {"DTLCOD", code}, {"DTLTYP", kind}, {"EXMCOD", exmcod}, {"VALUE1", low},
                         {"VALUE2", high}, {"VALUE3", low}, {"VALUE4", high}, {"JUGCOD", code}, {"DTLNME", code}});
    };
    // Wide enough that a man born in 1980 fits whatever year the test runs in. It applies to both
    // patients, which is why P2 still shows one finding.
    rule("AGE", "40", "120", "R0001");
    // The limits are empty because this item is answered yes or no and has no range.
    rule("FHX01", "", "", "R0002");
    rule("OY027", "0", "4", "R0007");
    put("OCSCODMT", {{"GRPCOD", "DGR"}, {"DTLCOD", "R0048"}, {"DTLNME", "고혈압"}});
    exec("QVSOCSD", "UPDATE OCSCODMT SET REMARK = :R WHERE DTLCOD = 'R0048'",
         {{"R", db::Value::fromText(QStringLiteral("약 복용 지속"))}});
    // A treated hypertensive smoker of 46 with a stroke in the family and in his past, inactive.
    visit("P1", "가나다", "H0001", false);
    // The yes in third place of QUE011 and QUE012 is the hypertension and its treatment, the one
    // in first place of QUE021 the stroke in the family. QUE041 "2" is item 1, a current smoker,
    // and QUE061 "111" means 0 active days.
    put("IMPOL00T", {VC080_KEY("P1"), {"QUE011", "2212222"}, {"QUE012", "2212222"}, {"QUE021", "12222"},
                             {"QUE041", "2"}, {"QUE051", "1"}, {"QUE061", "111"}});
    // One letter per past disease; the Y in seventh place is the stroke.
    put("IMOBBQMT", {VC080_KEY("P1"), {"QUE071", "1"}, {"QUE072", "NNNNNNYNNNNNNN"}});
    result("P1", "HB001", "수축기혈압", "150", "D");
    result("P1", "HB002", "이완기혈압", "85", "D");
    result("P1", "E6541", "심전도", "", "T");
    exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT2 = :T WHERE EXMCOD = 'E6541'",
         {{"T", db::Value::fromText(QStringLiteral("심방세동"))}});
    visit("P2", "라마바", "H0001");

    open();
    screen_->AdvStringGrid1ClickCell(0, 2);
    ASSERT_EQ(listedPatients(), (QStringList{"P1", "P2"}));
    EXPECT_EQ(text("pn_patnum"), "P1");
    // Treatment decides the caption, not the reading: the same 150/85 without it is stored as
    // "1도고혈압" in the save test.
    EXPECT_EQ(text("mm_rest08"), QStringLiteral("◈ 혈압 : 치료중인 고혈압(150/85)\n◈ 흡연\n"
                                                "◈ 조기 심혈관계질환의 가족력 : 뇌졸중(중풍)\n◈ 신체활동량(부족)"));
    EXPECT_EQ(text("mm_rest10"), QStringLiteral("◈ 심장질환()\n◈ 뇌혈관질환(뇌중풍(뇌출혈, 뇌경색))\n"
                                                "◈ 혈압 : 치료중인 고혈압(150/85)\n◈ 흡연\n"
                                                "◈ 조기 심혈관계질환의 가족력 : 뇌졸중(중풍)"));
    EXPECT_EQ(text("mm_rslt81"), QStringLiteral("뇌졸중(중풍)"));
    EXPECT_EQ(text("mm_r10101"), QStringLiteral("뇌졸중(중풍)"));
    EXPECT_EQ(text("pn_r10501"), QStringLiteral("뇌중풍(뇌출혈, 뇌경색)"));
    EXPECT_EQ(text("pn_rlt916"), QStringLiteral("뇌중풍(뇌출혈, 뇌경색)"));
    EXPECT_EQ(text("pn_rst832"), QStringLiteral("신체활동량(부족)"));
    EXPECT_EQ(text("pn_rlt914"), QStringLiteral("신체활동량(부족)"));
    EXPECT_EQ(text("mm_judg03"), QStringLiteral("[혈압 : 치료중인 고혈압]\n약 복용 지속"));
    EXPECT_EQ(text("mm_jug421"), QStringLiteral("[혈압 : 치료중인 고혈압]\n약 복용 지속\n"));
    EXPECT_EQ(text("mm_view05"), QStringLiteral("약 복용 지속"));
    // The hidden copies the printed pages read.
    const vc080::ControlTexts& copies = screen_->reportCopies();
    EXPECT_EQ(copies.lines("mm_view42"), (QStringList{QStringLiteral("[혈압 : 치료중인 고혈압]"), QStringLiteral("약 복용 지속")}));
    // The last bar stands for an empty last line. This copy keeps the closing line break of
    // mm_jug421, while mm_view42 above has none, like mm_judg03.
    EXPECT_EQ(copies.lines("mm_viw421").join(u'|'), QStringLiteral("[혈압 : 치료중인 고혈압]|약 복용 지속|"));
    EXPECT_EQ(copies.lines("mm_rlt422"), text("mm_rest01").split(u'\n'));
    EXPECT_EQ(copies.panel("pn_ekgtx2"), QStringLiteral("심방세동"));
    EXPECT_EQ(get<QGroupBox>("gb_view05")->title(), QStringLiteral("◈ 치료중인 고혈압 ◈"));
    // The classes on the other tabs.
    const std::pair<const char*, const char*> classes[] = {
        {"pn_rslt25", "혈압약 복용함"}, {"pn_rslt18", "남자"},     {"pn_rlt922", "치료중인 고혈압"}, {"pn_r10104", "흡연"},
        {"pn_rlt913", "흡연"},          {"pn_r10401", "허리둘레결과없음"}};
    for (const auto& [name, caption] : classes)
        EXPECT_EQ(text(name), QString::fromUtf8(caption)) << name;
    // Age, family, activity and pressure found: four findings.
    EXPECT_EQ(get("pn_group")->height(), 470);
    // isHidden() reports the widget's own state. isVisible() would also be false for a shown panel
    // whose tab or parent is not on display, so it could not tell these cases apart.
    EXPECT_TRUE(get("pn_group")->isHidden());
    EXPECT_FALSE(get("pn_jviw05")->isHidden());
    EXPECT_EQ(get("pn_jviw05")->maximumHeight(), 110);
    for (const char* hidden : {"pn_jviw01", "pn_jviw03", "pn_jviw14", "pn_jviw16"})
        EXPECT_TRUE(get(hidden)->isHidden()) << hidden;
    EXPECT_FALSE(get("pn_jviw18")->isHidden());  // as the clearing left it
    EXPECT_EQ(get("pn_jviw18")->maximumHeight(), 15);

    // The next visit starts from the cleared panels and captions.
    list()->setCurrentCell(2, TQVC080F1::VcPatnme);
    EXPECT_EQ(text("pn_patnum"), "P2");
    // The title was changed for P1's treated hypertension and has to return to its plain form, or
    // it would describe the wrong patient.
    EXPECT_EQ(get<QGroupBox>("gb_view05")->title(), QStringLiteral("◈ 고혈압 ◈"));
    EXPECT_EQ(text("mm_judg03"), "");
    EXPECT_EQ(text("mm_rest10"), "");
    EXPECT_EQ(text("pn_r10501"), "");
    EXPECT_EQ(screen_->reportCopies().panel("pn_ekgtx2"), "");
    EXPECT_EQ(screen_->reportCopies().lines("mm_view42"), QStringList{});
    EXPECT_TRUE(get("pn_jviw05")->isHidden());
    EXPECT_EQ(get("pn_group")->height(), 140);  // the age only
}

// Goes through the rules that tie one answer to other controls. Each part fills the dependent
// control before the answer that should clear it, since an empty control would pass the check
// without any rule at work.
TEST_P(CareScreen, PageRulesEnableAndClearDependentControls)
{
    visit("P1", "가나다", "H0001");
    open();
    screen_.click("bbt_Select");

    struct Smoking {
        int item;
        bool quit, current;
    };
    // The order matters: current smoker, then quitter, then neither. Each step turns off the edits
    // that the one before it turned on.
    for (const Smoking& s : {Smoking{1, false, true}, Smoking{2, true, false}, Smoking{0, false, false}}) {
        // Fills whatever edits the previous step left enabled, so the switch below has something
        // to empty.
        for (const char* e : {"ed_qu4421", "ed_qu4422", "ed_qu4431", "ed_qu4432"})
            if (get(e)->isEnabled())
                screen_.type(e, "5");
        choose("rg_qu4411", s.item);
        EXPECT_EQ(get("ed_qu4421")->isEnabled(), s.quit) << s.item;
        EXPECT_EQ(get("ed_qu4422")->isEnabled(), s.quit) << s.item;
        EXPECT_EQ(get("ed_qu4431")->isEnabled(), s.current) << s.item;
        EXPECT_EQ(get("ed_qu4432")->isEnabled(), s.current) << s.item;
        for (const char* e : {"ed_qu4421", "ed_qu4431"})
            if (!get(e)->isEnabled()) {
                EXPECT_EQ(text(e), "") << e;  // a disabled edit is emptied
            }
    }

    choose("rg_que471", 0);
    EXPECT_TRUE(get("cbx_qu4737")->isEnabled());
    get<QCheckBox>("cbx_qu4737")->click();
    screen_.type("ed_qu4737", "통풍");
    // The second click unchecks the box, and its text goes with it.
    get<QCheckBox>("cbx_qu4737")->click();
    EXPECT_EQ(text("ed_qu4737"), "");
    // Checked again so that clearing the question has a box to clear.
    get<QCheckBox>("cbx_qu4711")->click();
    press("Label326");  // the caption clears the answer and the "no" rule follows
    EXPECT_EQ(item("rg_que471"), -1);
    EXPECT_FALSE(get<QCheckBox>("cbx_qu4711")->isChecked());
    EXPECT_FALSE(get("cbx_qu4711")->isEnabled());

    choose("rg_que481", 0);
    // Answered just so that pressing Label337 later can be seen to leave it alone.
    choose("rg_que482", 1);
    choose("rg_que483", 0);
    EXPECT_TRUE(get("rg_que484")->isEnabled());
    // Item 3 is the one with a free text of its own; item 0 turns that edit off again.
    choose("rg_que484", 3);
    EXPECT_TRUE(get("ed_que484")->isEnabled());
    choose("rg_que484", 0);
    EXPECT_FALSE(get("ed_que484")->isEnabled());
    choose("rg_que484", 3);
    screen_.type("ed_que484", "약물");
    // One answer works through two levels: the group rg_que484 is cleared and disabled, and the
    // text that depended on its item is emptied.
    choose("rg_que483", 1);
    EXPECT_EQ(item("rg_que484"), -1);
    EXPECT_FALSE(get("rg_que484")->isEnabled());
    EXPECT_EQ(text("ed_que484"), "");
    press("Label337");  // only its own question
    EXPECT_EQ(item("rg_que481"), -1);
    EXPECT_EQ(item("rg_que482"), 1);
    EXPECT_EQ(item("rg_que483"), 1);

    screen_.type("ed_que223", "ABC");
    EXPECT_TRUE(get<QCheckBox>("cbx_que223")->isChecked());
    // A lone blank counts as no text, so the box is unchecked.
    screen_.type("ed_que223", " ");
    EXPECT_FALSE(get<QCheckBox>("cbx_que223")->isChecked());

    choose("rg_rslt04", 2);
    EXPECT_EQ(text("mm_rslt04"), QStringLiteral("야간작업에서 주간작업으로 전환"));
    choose("rg_rslt04", 0);
    EXPECT_EQ(text("mm_rslt04"), "");  // J0001 has no text
}

// Follows one visit through its stored life: a first save that inserts, a save from the result
// sheet, one from the evaluation tab, then the delete. Later steps rely on the reload that comes
// after a save, so the parts cannot be reordered.
TEST_P(CareScreen, SaveStoresTheEncodingsASecondSaveUpdatesAndDeleteSticks)
{
    visit("P1", "가나다", "H0001");
    result("P1", "HA001", "신장", "180", "D");
    result("P1", "HA002", "체중", "90", "D");  // BMI 27.8: weight loss advised
    result("P1", "HB001", "수축기혈압", "150", "D");
    result("P1", "HB002", "이완기혈압", "85", "D");
    result("P1", "L0KC2411", "총콜레스테롤", "250", "D");
    open();
    screen_.click("bbt_Select");
    // Listing and loading have stored nothing, so the rows counted later come from the save.
    ASSERT_EQ(rows("IMOBBQMT"), 0);
    EXPECT_TRUE(get<QCheckBox>("cbx_que212")->isChecked());

    choose("rg_que471", 0);
    get<QCheckBox>("cbx_qu4711")->click();
    get<QCheckBox>("cbx_qu4737")->click();
    // The blank at the end is deliberate: the text is stored without it, like the remark below
    // with blanks on both sides.
    screen_.type("ed_qu4737", "통풍 ");
    choose("rg_que483", 0);
    choose("rg_que484", 2);  // "② 자궁절제술에 의한 폐경 ", third in order
    // The number is padded to two digits, so the names run from rg_qus901 to rg_qus911. The first
    // item in each of the eleven gives a nutrition score of 35.
    for (int q = 1; q <= 11; ++q)
        choose(QStringLiteral("rg_qus9%1").arg(q, 2, 10, QChar(u'0')).toLatin1().constData(), 0);
    // Item 7 counts as 7 days and item 3 as 3, which makes the 10 stored in RSLT02.
    choose("rg_qu4611", 7);  // "7+"
    choose("rg_qu4612", 3);
    get<QCheckBox>("cbx_qu6819")->click();
    choose("rg_rslt04", 1);
    screen_.type("ed_que223", "식후 측정");
    get<QPlainTextEdit>("mm_remrk2")->setPlainText(" 추적 관찰 ");
    screen_.click("bbt_insert");
    EXPECT_EQ(get<QStatusBar>("StatusBar1")->currentMessage(), QStringLiteral("가나다(P1) 자료가 저장 되었습니다."));

    // The columns hold one character per control. QUE081 "0013" has 0 for the two unanswered
    // questions, then item index plus one. QUE072 has Y in first and last place for the two boxes
    // clicked, and RSLT04 ends in Y because typing into ed_que223 checked its box.
    const std::pair<const char*, const char*> stored[] = {
        {"QUE071", "1"},  {"QUE072", "YNNNNNNNNNNNNY"}, {"QUE073", "통풍"}, {"QUE081", "0013"},
        {"QUE091", "11111111111"}, {"QUE101", "NNNNNNNNY"}, {"RSLT01", "35"}, {"RSLT02", "10"},
        {"RSLT03", "NYNNNNN"}, {"RSLT04", "NNY"}, {"RSLT05", "식후 측정"}, {"JUGCOD", "J0002"},
        {"JUGDAT", ""}, {"RLTTXT", "추적 관찰"}};
    // A column name cannot be a bound parameter, so it is inserted into the statement; the names
    // come from the table above.
    for (const auto& [col, expected] : stored)
        EXPECT_EQ(value(QStringLiteral("SELECT %1 FROM IMOBBQMT").arg(QLatin1String(col))), QString::fromUtf8(expected))
            << col;
    EXPECT_EQ(rows("IMOBBRMT"), 1);
    EXPECT_EQ(rows("IMOBBRNT"), 1);
    EXPECT_EQ(rows("IMORESLT"), 1);
    // The evaluation shown when the save was pressed: no compelling indication yet.
    EXPECT_EQ(value("SELECT RSLT21 FROM IMORESLT"), QStringLiteral("1도고혈압"));
    EXPECT_EQ(value("SELECT RSLT41 FROM IMORESLT"), QStringLiteral("높음"));
    EXPECT_EQ(value("SELECT RSLT11 FROM IMORESLT"), "");
    EXPECT_EQ(value("SELECT RSLT61 FROM IMORESLT"), "1");  // the ten-year risk of 0 points
    EXPECT_EQ(value("SELECT RSLT81 FROM IMORESLT"), "1");  // no appraisal rows: 1 + nothing
    // Class 3 with two risk factors (pressure, cholesterol) and one ESH factor (cholesterol).
    EXPECT_EQ(value("SELECT RSLT51 FROM IMORESLT"), QStringLiteral("중등도위험"));
    EXPECT_EQ(value("SELECT RSLT71 FROM IMORESLT"), QStringLiteral("중등도추가위험"));
    // Reloaded, the angina is established disease ("E0009") and a third risk factor ("K0004"):
    // classes without a row, so nothing is shown.
    EXPECT_EQ(text("pn_rslt10") + text("pn_judg10") + text("pn_rslt03"), "");
    EXPECT_EQ(text("pn_rslt01"), QStringLiteral("1도 고혈압 + 강제적응"));  // the angina now counts
    EXPECT_EQ(text("mm_jug403"), QStringLiteral("◈ 혈압 : 1도 고혈압 + 강제적응\n◈ 총콜레스테롤 : 높음"));
    EXPECT_EQ(item("rg_rslt04"), 1);  // reloaded from what was stored
    EXPECT_EQ(text("ed_qu4737"), QStringLiteral("통풍"));

    // From the result sheet's second page: the questionnaire updated, that one text stored.
    choose("rg_rslt04", 3);
    // The page shown decides which text is saved. On the second page that is mm_jug421; mm_jug411
    // is changed too, to show that a text of another page is left out.
    get<QTabWidget>("PageControl1")->setCurrentWidget(get("TabSheet5"));
    get<QTabWidget>("PageControl4")->setCurrentIndex(1);
    get<QPlainTextEdit>("mm_jug421")->setPlainText("혈압 관리");
    get<QPlainTextEdit>("mm_jug411")->setPlainText("저장하지 않음");
    screen_.click("bbt_insert");
    EXPECT_EQ(rows("IMOBBQMT"), 1);
    EXPECT_EQ(value("SELECT JUGCOD FROM IMOBBQMT"), "J0004");
    // Still one row, so the second save updated it.
    EXPECT_EQ(rows("IMORESLT"), 1);
    // What is stored is the evaluation on display when the button is pressed. The reload after the
    // first save had already brought in the angina, so the longer class is stored now.
    EXPECT_EQ(value("SELECT RSLT21 FROM IMORESLT"), QStringLiteral("1도고혈압+강제적응"));
    EXPECT_EQ(value("SELECT RLTTX2 FROM IMOBBRMT"), QStringLiteral("혈압 관리"));
    EXPECT_EQ(value("SELECT RLTTX1 FROM IMOBBRMT"), "");
    EXPECT_EQ(text("mm_jug421"), QStringLiteral("혈압 관리"));

    // From the evaluation tab: the risk texts.
    get<QTabWidget>("PageControl1")->setCurrentWidget(get("TabSheet4"));
    get<QPlainTextEdit>("mm_rest01")->setPlainText("◈ 흡연");
    screen_.click("bbt_insert");
    EXPECT_EQ(value("SELECT RESLT1 FROM IMOBBRNT"), QStringLiteral("◈ 흡연"));
    EXPECT_EQ(rows("IMOBBRNT"), 1);

    // The sink reads this through its pointer at each question, so changing the variable turns the
    // next reply from No to Yes.
    bool answer = false;
    QStringList asked;
    {
        drive::QuestionSink q(&asked, &answer);
        screen_.click("bbt_delete");
        EXPECT_EQ(rows("IMOBBQMT"), 1);  // "No" keeps everything
        answer = true;
        screen_.click("bbt_delete");
    }
    EXPECT_EQ(asked.value(0), QStringLiteral("자료가 영구히 삭제됩니다."));
    EXPECT_EQ(rows("IMOBBQMT") + rows("IMORESLT") + rows("IMOBBRMT") + rows("IMOBBRNT"), 0);
    EXPECT_EQ(get<QStatusBar>("StatusBar1")->currentMessage(), QStringLiteral("가나다(P1) 자료가 삭제 되었습니다."));
    EXPECT_EQ(item("rg_rslt04"), -1);  // the reload shows nothing stored and creates nothing
    EXPECT_EQ(text("mm_remrk2"), "");
    // A click in the list loads the visit again, and that must not bring back any of the deleted
    // rows.
    screen_->AdvStringGrid1Click();
    EXPECT_EQ(rows("IMOBBQMT") + rows("IMORESLT") + rows("IMOBBRMT") + rows("IMOBBRNT"), 0);
}

// Runs the suite on both database engines. GoogleTest applies this to the whole suite, including
// the tests defined after this line.
QVS_BOTH_ENGINES(CareScreen);

TEST_P(CareScreen, AutomaticJudgementWritesTheListedVisitsAndNamesThoseItCannotJudge)
{
    // P1 falls into this class, which the common seed does not contain.
    put("OCSCODMT", {{"GRPCOD", "KOS"}, {"DTLCOD", "K0001"}, {"DTLNME", "저 위험"}});
    visit("P1", "가나다", "H0001", false);
    // No diseases, no family history, and 7 days for each of the three activities: "888" adds up
    // to the 21 stored in RSLT02. Together with 118/78 this makes an unremarkable visit that can
    // be judged.
    put("IMPOL00T", {VC080_KEY("P1"), {"QUE011", "2222222"}, {"QUE012", "2222222"}, {"QUE021", "22222"},
                     {"QUE041", "2"}, {"QUE051", "1"}, {"QUE061", "888"}});
    result("P1", "HB001", "수축기혈압", "118", "D");
    result("P1", "HB002", "이완기혈압", "78", "D");
    visit("P2", "라마바", "H0001");  // its questionnaire row answers nothing

    QStringList asked;
    bool answer = false;
    drive::QuestionSink questions(&asked, &answer);
    open();
    // Before any search the list has no visit: nothing is asked.
    screen_->bbt_converClick();
    EXPECT_EQ(asked, QStringList{});

    screen_->AdvStringGrid1ClickCell(0, 2);
    ASSERT_EQ(listedPatients(), (QStringList{"P1", "P2"}));
    // The button shows after a double click on the bottom bar.
    EXPECT_TRUE(get("bbt_conver")->isHidden());
    QWidget* bar = get("Panel39");
    // The double click is built by hand and sent to the bar itself, as the button it reveals is
    // still hidden.
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(2, 2), bar->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &twice);
    ASSERT_FALSE(get("bbt_conver")->isHidden());

    get<QPushButton>("bbt_conver")->click();  // answered No
    EXPECT_EQ(asked, QStringList{QStringLiteral("자동판정을 진행하시겠습니까?")});
    EXPECT_EQ(rows("IMORESLT") + rows("IMOBBQMT"), 0);

    answer = true;
    // Drops earlier messages so that the count below covers this run alone.
    messages_.clear();
    get<QPushButton>("bbt_conver")->click();
    EXPECT_EQ(get<QStatusBar>("StatusBar1")->currentMessage(),
              QStringLiteral("2 ==> 1 가나다(P1) 님의") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) +
                  QStringLiteral(" 자료가 자동판정 되었습니다."));
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].startsWith(QStringLiteral("1 건의 자료가 자동판정 되었습니다.")));
    EXPECT_TRUE(messages_[0].contains(QStringLiteral("라마바(P2)")));
    EXPECT_EQ(value("SELECT RSLT21 FROM IMORESLT WHERE PATNUM = 'P1'"), QStringLiteral("정상"));
    EXPECT_EQ(value("SELECT RSLT51 FROM IMORESLT WHERE PATNUM = 'P1'"), QStringLiteral("저위험"));
    EXPECT_EQ(value("SELECT RSLT02 FROM IMOBBQMT WHERE PATNUM = 'P1'"), "21");
    // With P1's values confirmed above, one row in each table means that nothing was written for
    // P2.
    EXPECT_EQ(rows("IMORESLT"), 1);
    EXPECT_EQ(rows("IMOBBQMT"), 1);
    EXPECT_EQ(text("pn_patnum"), "P1");  // the loaded visit stays
}

// Prints into fake printers, which keep each job's document for reading. Nothing is saved here:
// the pages have to show the choices as they stand on the screen.
TEST_P(CareScreen, TheResultSheetPrintsTheLoadedVisitAsTheScreenShowsIt)
{
    put("OCSCODMT", {{"GRPCOD", "KOS"}, {"DTLCOD", "K0001"}, {"DTLNME", "저 위험"}});
    visit("P1", "가나다", "H0001");
    result("P1", "HB001", "수축기혈압", "118", "D");
    result("P1", "HB002", "이완기혈압", "78", "D");
    drive::FakePrinters printers;
    open();
    screen_->AdvStringGrid1ClickCell(0, 2);
    ASSERT_EQ(listedPatients(), QStringList{"P1"});

    // The page of a tab without one prints nothing.
    get<QTabWidget>("PageControl1")->setCurrentWidget(get("TabSheet1"));
    get<QPushButton>("bbt_print")->click();
    EXPECT_TRUE(printers.jobs.empty());

    // Item 1 prints the two-page result sheet whatever tab is shown; TabSheet1, which printed
    // nothing a moment ago, is still the current one.
    choose("rg_prntyp", 1);
    choose("rg_rslt04", 0);
    get<QCheckBox>("cbx_que217")->setChecked(true);
    get<QPushButton>("bbt_print")->click();
    ASSERT_EQ(printers.jobs.size(), 1u);
    // A reference into the job list. It is read before the next print, because adding jobs may
    // move the stored ones.
    const report::Document& doc = printers.jobs[0].doc;
    ASSERT_EQ(doc.pageCount(), 2);
    // Joins an item's lines with bars, so a closing bar means an empty last line. A name not on
    // the page gives an empty string, and the comparison fails instead of the test crashing.
    const auto lines = [&doc](int page, const char* name) {
        const report::Item* item = doc.pages[page].first(QLatin1String(name));
        return item ? item->lines.join(u'|') : QString();
    };
    EXPECT_EQ(lines(0, "ql_empno10"), "P1");
    EXPECT_EQ(lines(0, "qm_judg1013"), QStringLiteral("◎ 판정내용 : 정상|"));
    EXPECT_EQ(lines(1, "ql_rslt1011"), QStringLiteral("저 위험"));
    EXPECT_EQ(lines(1, "ql_rslt1041"), QStringLiteral("● 통상근무     ○ 조건부근무     ○ 병가/휴직     ○ 작업전환"));
    EXPECT_EQ(lines(1, "ql_rslt1057"), QStringLiteral("■ 스트레스관리"));
    EXPECT_EQ(lines(1, "ql_rslt1051"), QStringLiteral("□ 금연"));

    // "매뉴별": the page of the tab shown.
    choose("rg_prntyp", 0);
    const std::pair<const char*, const char*> tabs[] = {
        {"TabSheet4", "QuickRep1"}, {"TabSheet8", "QuickRep5"}, {"TabSheet7", "QuickRep6"}, {"TabSheet3", "QuickRep7"},
        {"TabSheet10", "QuickRep8"}, {"TabSheet9", "QuickRep9"}, {"TabSheet6", "QuickRep1"}};
    for (const auto& [tab, report] : tabs) {
        get<QTabWidget>("PageControl1")->setCurrentWidget(get(tab));
        // Compared with the count after the click, so each tab has to add exactly one job.
        const size_t before = printers.jobs.size();
        get<QPushButton>("bbt_print")->click();
        ASSERT_EQ(printers.jobs.size(), before + 1) << tab;
        EXPECT_EQ(printers.jobs.back().report(), QLatin1String(report)) << tab;
    }
    // Job 0 is the result sheet and job 1 the page of TabSheet4, so job 2 is QuickRep5 from
    // TabSheet8. It is fetched after the loop, when no more jobs are added.
    const report::Document& kosha = printers.jobs[2].doc;
    EXPECT_EQ(kosha.pages[0].first("ql_rslt53")->lines.join(u'|'), QStringLiteral("저 위험"));
    EXPECT_EQ(kosha.pages[0].first("ql_empno5")->lines.join(u'|'), "P1");
    EXPECT_EQ(kosha.pages[0].first("ql_rst518")->lines.join(u'|'), QStringLiteral("좌심실비대(   )"));
}

TEST_P(CareScreen, ResultSheetHandlersRiskPanelsAndPicturePages)
{
    visit("P1", "가나다", "H0001");
    open();
    screen_->AdvStringGrid1ClickCell(0, 2);
    ASSERT_EQ(listedPatients(), QStringList{"P1"});

    // "[조치사항]" empties its tab's guidance memo only.
    get<QPlainTextEdit>("mm_jug411")->setPlainText(QStringLiteral("허리 관리"));
    get<QPlainTextEdit>("mm_jug421")->setPlainText(QStringLiteral("혈압 관리"));
    press("Label116");
    EXPECT_EQ(text("mm_jug411"), "");
    EXPECT_EQ(text("mm_jug421"), QStringLiteral("혈압 관리"));
    // The work-fitness caption clears the verdict and its text.
    choose("rg_rslt04", 2);
    EXPECT_EQ(text("mm_rslt04"), QStringLiteral("야간작업에서 주간작업으로 전환"));
    press("Label35");
    EXPECT_EQ(item("rg_rslt04"), -1);
    EXPECT_EQ(text("mm_rslt04"), "");

    // "RF" opens a risk panel over the screen; its close button puts it back hidden.
    get<QPushButton>("FlatButton8")->click();
    QWidget* lipids = get("pn_view02");
    EXPECT_FALSE(lipids->isHidden());
    EXPECT_EQ(lipids->geometry(), QRect(245, 135, 745, 465));
    get<QPushButton>("FlatButton18")->click();
    EXPECT_TRUE(lipids->isHidden());
    // Closing also puts the panel back at its resting place and height, so opening it has to set
    // the full geometry again.
    EXPECT_EQ(lipids->geometry(), QRect(10, 615, 745, 40));
    get<QPushButton>("bbt_view44")->click();
    EXPECT_EQ(lipids->geometry(), QRect(245, 135, 745, 465));
    get<QPushButton>("bbt_view33")->click();
    EXPECT_FALSE(get("pn_view01")->isHidden());
    get<QPushButton>("FlatButton19")->click();
    EXPECT_TRUE(get("pn_view01")->isHidden());
    // The "RF" buttons above the trend charts open the same panels.
    get<QPushButton>("FlatButton20")->click();
    EXPECT_FALSE(get("pn_view01")->isHidden());
    get<QPushButton>("FlatButton19")->click();
    // The panel is still open from bbt_view44. Without closing it here, the geometry check below
    // would pass even if FlatButton23 did nothing.
    get<QPushButton>("FlatButton18")->click();
    get<QPushButton>("FlatButton23")->click();
    EXPECT_EQ(lipids->geometry(), QRect(245, 135, 745, 465));

    // Without the installation's pictures the glyph button shows its name, and a picture page
    // previews with its place empty; no picture is configured, so nothing is said.
    get<QTabWidget>("PageControl4")->setCurrentIndex(1);
    EXPECT_EQ(get<QPushButton>("bbt_vie512")->text(), QStringLiteral("진료지침"));
    int previews = 0;
    QTimer closer;
    // A preview is modal and holds the click that opened it, so a timer closes it from inside that
    // wait. The timer has to be running before the buttons are clicked, or the test would hang at
    // the first one.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* p = qobject_cast<report::ReportPreview*>(QApplication::activeModalWidget())) {
            ++previews;
            p->findChild<QPushButton*>("bbt_close")->click();
        }
    });
    closer.start(20);
    messages_.clear();
    get<QPushButton>("bbt_view31")->click();
    get<QPushButton>("bbt_vie504")->click();
    closer.stop();
    // One preview for each of the two buttons.
    EXPECT_EQ(previews, 2);
    EXPECT_EQ(messages_, QStringList());
}
