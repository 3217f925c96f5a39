// The cancer result entry for claims opened by its form name on a judged visit,
// driven by object name: the tabs of the visit's packages, the questionnaire
// keyed by answer numbers and saved with its claim amounts, the organ tabs'
// rows and findings, a picked advice pattern, the date shortcuts and the
// flagged result rows.
#include "screens/claims/TREQ131F1.h"
#include "app/shell/DialogRegistry.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "screens/results/QuestionnaireView.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>

// Opens the real screen through the dialog registry and works it as a clerk would, finding widgets
// by object name. The tests check both what the screen shows and what reached the tables, so a
// renamed widget or a changed status text breaks them.
class Req131Screen : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMRESVPT", "IMPAKGMT", "IMPAKGDT", "QVSITEMT", "IMEXAMAT", "IMEXAMMT", "IMPOL04T",
                "IMOCODMT", "IMCJUGPT", "IMCANGMT", "IMCANGNT", "IMCANMAT", "IMCANMNT", "IMCANCCT", "IMCANCNT",
                "IMCANHMT", "IMCANHNT", "IMCANUMT"};
    }
    void SetUp() override
    {
        // The base must run first, because the inserts below need its database. When ready() is
        // false there is nothing to insert into, and the rest is skipped.
        DbTest::SetUp();
        if (!ready())
            return;
        G_UserId = "CLERK";
        // These codes supply the choices that the tests pick later, such as "C02" in cbx_gcjug1
        // and in cbx_majug1. A code that isn't seeded here can't be picked. "C55" is left out on
        // purpose for the stomach test.
        for (const auto& [group, dtlcod, name] :
             {std::tuple{"GC1", "C01", "정상"}, std::tuple{"GC1", "C02", "위염"}, std::tuple{"GC3", "C07", "위암"},
              std::tuple{"GCJ", "1", "정상"}, std::tuple{"MA1", "C01", "정상"}, std::tuple{"MA1", "C02", "종괴"},
              std::tuple{"MA1", "C03", "석회화"}, std::tuple{"UCJ", "1", "정상"}, std::tuple{"CDT", "D1", "김의사"},
              std::tuple{"CAN", "GCJ", "위암"}, std::tuple{"MA1", "C99", "기타"}})
            code(group, dtlcod, name);
        // This pattern belongs to judgement type "1" of group "GCJ", so it is offered once that
        // judgement is chosen. Its text is what ends up in the advice memo.
        put("IMCJUGPT", {{"GRPCOD", "GCJ"}, {"JUGCOD", "J1"}, {"JUGNME", "이상없음"}, {"JUGTYP", "1"},
                         {"USETYP", "Y"}, {"JUGTXT", "정기검진 권고"}});
    }
    void TearDown() override
    {
        // The screen goes before the base's teardown so that no widget is left alive to use the
        // database after it.
        screen.reset();
        DbTest::TearDown();
    }
    static void code(const QString& group, const QString& code, const QString& name)
    {
        put("IMOCODMT", {{"GRPCOD", group}, {"DTLCOD", code}, {"DTLNME", name}, {"USETYP", "Y"}});
    }
    // A judged cancer visit with packages of the order types: stomach "Y1012"
    // 10000 and screening 20000, cervix "Y1012" 10000 and screening 5000, the
    // others screening 5000.
    void visit(const QString& patnum, const QString& orddat, const QStringList& ordtyps)
    {
        // Only the first and fifth classes are filled. The blank ones let a test check that no
        // radio button is chosen for them, and the two set to "2" start as full classes.
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", orddat}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "04"}, {"EXMSEQ", "1"}, {"ORDDAT", orddat}, {"STATUS", "D"},
                         {"PKGAMT", "1"}, {"CSTAMT", "0"}, {"INSAMT", "1"}, {"CANTP1", "2"}, {"CANTP5", "2"},
                         {"EXAMYY", orddat.left(4)}});
        const QString year = orddat.left(4);
        // Order type "1" gives package "P1" with items "Y1012" and "G100"; type "2" gives "P2"
        // with the single item "U200".
        for (const QString& t : ordtyps) {
            const QString pkg = "P" + t;
            put("IMRESVPT", {{"PATNUM", patnum}, {"EXMDAT", orddat}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", "04"}, {"EXMSEQ", "1"}, {"PKGCOD", pkg}, {"ORDDAT", orddat}, {"EXAMYY", year}});
            // The package master belongs to a year, not to a patient. A test that calls visit()
            // for a second patient in the same year must reuse the rows, or it would insert them
            // twice.
            if (column("QVSOCSD", "SELECT PKGCOD FROM IMPAKGMT WHERE EXAMYY = '" + year + "' AND PKGCOD = '" + pkg + "'")
                    .isEmpty()) {
                put("IMPAKGMT", {{"EXAMYY", year}, {"EXMSEQ", "1"}, {"PKGCOD", pkg}, {"PKGNM2", pkg}, {"ORDTYP", t},
                                 {"ENDDAT", "99999999"}});
                const QStringList items = t == u"1"   ? QStringList{"Y1012", "G100"}
                                          : t == u"5" ? QStringList{"Y1012", "U500"}
                                                      : QStringList{"U" + t + "00"};
                for (const QString& item : items) {
                    put("IMPAKGDT", {{"EXAMYY", year}, {"EXMSEQ", "1"}, {"PKGCOD", pkg}, {"EXMCOD", item}});
                    // "Y1012" is in both the stomach and the cervix package, so its price row may
                    // already exist when the second package is built.
                    if (!column("QVSOCSD", "SELECT EXMCOD FROM QVSITEMT WHERE EXAMYY = '" + year +
                                               "' AND EXMCOD = '" + item + "'")
                             .isEmpty())
                        continue;
                    // The limits are 10 to 20 for men and women alike, so a result of 25 counts as
                    // high whatever the patient's number says.
                    put("QVSITEMT", {{"EXAMYY", year},
                                     {"EXMCOD", item},
                                     {"EXMNMK", "항목" + item},
                                     {"EXMAMT", "0"},
                                     {"INSAMT", item == u"Y1012" ? "10000" : item == u"G100" ? "20000" : "5000"},
                                     {"RSLTYP", "D"},
                                     {"MALELP", "10"},
                                     {"MALEHP", "20"},
                                     {"FELELP", "10"},
                                     {"FELEHP", "20"}});
                }
            }
        }
    }
    // Hands the opener's values to the screen as named properties, inside the callback of open().
    // The digit after the first six of `resno` tells the sex: 8001012123456 is a woman,
    // 8001011123456 a man. JUGDAT and PRNDAT come back later as the judgement and notice dates of
    // the organ rows.
    void open(const QString& patnum, const QString& orddat, const QString& resno)
    {
        screen.open(qvs::DialogRegistry::factory("REQ131F1"), {}, [&](QWidget* w) {
            const std::pair<const char*, QString> texts[] = {
                {"PATNUM", patnum},   {"EXMDAT", orddat},    {"EXMSBK", "1"},          {"EXMTYP", "1"},
                {"EXMKND", "04"},     {"EXMSEQ", "1"},       {"ORDDAT", orddat},       {"EXAMYY", orddat.left(4)},
                {"PATNME", "김하나"}, {"RESNO", resno},      {"PKGNME", "암검진"},     {"CUSTNM", "한빛산업"},
                {"CUSTCD", "C001"},   {"INSUNO", "INS-7"},   {"JUGDAT", "20100820"},   {"PRNDAT", "20100825"}};
            for (const auto& [name, value] : texts)
                w->setProperty(name, value);
        });
    }
    template <class W>
    W* get(const char* name) const
    {
        return screen.template get<W>(QLatin1String(name));
    }
    QTabWidget* tabs() const { return get<QTabWidget>("PageControl1"); }
    // Sheets are looked up by widget, not by position, because a hidden tab keeps its index in the
    // QTabWidget.
    bool shown(const char* sheet) const { return tabs()->isTabVisible(tabs()->indexOf(get<QWidget>(sheet))); }
    QString status() const { return get<QStatusBar>("StatusBar1")->currentMessage(); }
    // Types a text and presses Enter. The key event is sent straight to the edit, so neither focus
    // nor a running event loop is needed, and the handlers are done when this returns.
    static void enter(QLineEdit* e, const QString& text)
    {
        e->setText(text);
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(e, &k);
    }
    // A QLabel has no click(), so the press and the release are built by hand at its centre. The
    // release carries NoButton as its state, since by then no button is held.
    static void press(QWidget* w)
    {
        const QPoint at = w->rect().center();
        QMouseEvent down(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(w, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QCoreApplication::sendEvent(w, &up);
    }
    // setCurrentIndex() alone doesn't emit activated(), which Qt keeps for a user's choice, so it
    // is emitted here for the screen's handlers. A code missing from the list gives index -1 and
    // clears the choice, without failing the test.
    static void pick(QComboBox* c, const QString& code)
    {
        const int i = c->findData(code);
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    // Gives the first row's column, or an empty string when the query finds no row.
    static QString value(const QString& sql) { return column("QVSOCSD", sql).value(0); }

    drive::Screen<TREQ131F1> screen;
    // messages_ must stay declared before sink_, which holds its address: members are built in
    // this order and destroyed in reverse, so the list outlives the sink.
    QStringList messages_;
    drive::MessageSink sink_{&messages_};
};

TEST_P(Req131Screen, ShowsTheQuestionnaireAndTheTabsOfTheVisitsPackages)
{
    visit("P1", "20100809", {"1", "5"});
    // Nothing is saved in this test, so one visit serves both patients' numbers. Only the sex
    // differs, and with it the page TabSheet24.
    for (const auto& [resno, woman] : {std::pair{"8001012123456", true}, std::pair{"8001011123456", false}}) {
        open("P1", "20100809", resno);
        EXPECT_EQ(screen->windowTitle(), "검사결과입력 - REQ131F1");
        EXPECT_EQ(tabs()->currentWidget(), get<QWidget>("TabSheet3"));
        EXPECT_TRUE(shown("TabSheet4"));
        EXPECT_TRUE(shown("TabSheet8"));
        for (const char* hidden : {"TabSheet5", "TabSheet6", "TabSheet7"})
            EXPECT_FALSE(shown(hidden)) << hidden;
        auto* pages = get<QTabWidget>("PageControl2");
        EXPECT_EQ(pages->isTabVisible(pages->indexOf(get<QWidget>("TabSheet24"))), woman) << resno;
        EXPECT_EQ(get<QLabel>("pn_orddat")->text(), "2010-08-09");
        // The stored class "2" is the item with index 1, so button names count from zero while
        // classes count from one.
        EXPECT_TRUE(get<QRadioButton>("rg_cantp1_1")->isChecked());
        // A blank class chooses no item.
        for (const char* b : {"rg_cantp2_0", "rg_cantp2_1", "rg_cantp2_2"})
            EXPECT_FALSE(get<QRadioButton>(b)->isChecked()) << b;
        screen.reset();
    }
}

// Goes the whole way from typed answers to the amount labels. Before the date the total is 30000 +
// 15000 = 45000 and the insurer pays 27000 + 15000 = 42000. After it one consultation is left:
// 10000 + 20000 + 5000 = 35000, of which 9000 + 18000 + 5000 = 32000.
TEST_P(Req131Screen, TheQuestionnaireKeyedByNumbersIsSavedWithTheClaimAmountsUnderBothDateRules)
{
    struct Case {
        const char* patnum;
        const char* orddat;
        const char* pkgamt;
        const char* insamt;
    };
    // Stomach at 10%: before 20100809 each cancer's consultation with its
    // screening, 90% of the stomach's; from then on the one consultation at 90%.
    const Case cases[] = {{"P1", "20100808", "45,000", "42,000"}, {"P2", "20100809", "35,000", "32,000"}};
    for (const Case& c : cases) {
        visit(c.patnum, c.orddat, {"1", "5"});
        open(c.patnum, c.orddat, "8001012123456");
        // Item 2 is class "3", the reduced one. The fifth class is not touched and must be saved
        // as the "2" it was loaded with.
        get<QRadioButton>("rg_cantp1_2")->setChecked(true);
        enter(get<QLineEdit>("ed_an6011"), "1");
        EXPECT_EQ(get<qview::QuestionGroup>("rg_qu6011")->itemIndex(), 0);
        get<QLineEdit>("ed_qu6011")->setText("두통");
        // Typed numbers don't map alike in all questions: "1" chose item 0 above, while "2"
        // chooses item 2 here.
        enter(get<QLineEdit>("ed_an6041"), "2");
        EXPECT_EQ(get<qview::QuestionGroup>("rg_qu60411")->itemIndex(), 2);
        // A typed answer that is no whole number changes nothing.
        const int before = get<qview::QuestionGroup>("rg_qu6051")->itemIndex();
        enter(get<QLineEdit>("ed_an6051"), "x");
        EXPECT_TRUE(messages_.contains("숫자를 입력하세요."));
        EXPECT_EQ(get<qview::QuestionGroup>("rg_qu6051")->itemIndex(), before);
        // Enter in the last answer saves.
        enter(get<QLineEdit>("ed_an6141"), "");
        EXPECT_EQ(status(), "암검진 문진 자료가 저장 되었습니다.") << c.orddat;
        EXPECT_EQ(value("SELECT QUE011 || '/' || QUE012 || '/' || QUE041 FROM IMPOL04T WHERE PATNUM = '" +
                        QString(c.patnum) + "'"),
                  "1/두통/31");
        // The two classes are joined as text: "32" means "3" for the stomach and "2" for the
        // cervix. The patient number is needed in the query because the first case's visit is
        // still in the table during the second.
        EXPECT_EQ(value("SELECT CANTP1 || CANTP5 FROM IMRESVMT WHERE PATNUM = '" + QString(c.patnum) + "'"), "32");
        EXPECT_EQ(get<QLabel>("pn_pkgamt")->text(), c.pkgamt) << c.orddat;
        EXPECT_EQ(get<QLabel>("pn_insamt")->text(), c.insamt) << c.orddat;
        EXPECT_EQ(get<QLabel>("pn_cstamt")->text(), "0");
        screen.reset();

        // Opened again: the stored answers and classes; a second save updates.
        open(c.patnum, c.orddat, "8001012123456");
        EXPECT_EQ(get<qview::QuestionGroup>("rg_qu6011")->itemIndex(), 0);
        EXPECT_EQ(get<QLineEdit>("ed_qu6011")->text(), "두통");
        EXPECT_TRUE(get<QRadioButton>("rg_cantp1_2")->isChecked());
        get<QPushButton>("bbt_update")->click();
        EXPECT_EQ(status(), "암검진 문진 자료가 수정 되었습니다.");
        screen.reset();
    }
}

// Follows one stomach row through loading, a finding stored at once, an advice pattern and the
// main save. The row exists beforehand, so the main save is expected to report a change and not a
// new row.
TEST_P(Req131Screen, TheStomachTabOfAJudgedVisitStoresItsRowFindingsAndAdvice)
{
    visit("P1", "20100809", {"1", "5"});
    // A stored tissue code the list lacks.
    put("IMCANGMT", {{"PATNUM", "P1"}, {"EXMDAT", "20100809"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                     {"EXMKND", "04"}, {"EXMSEQ", "1"}, {"ORDDAT", "20100809"}, {"TISTYP", "C55"},
                     {"MEDTYP", "Y"}, {"REQTYP", "Y"}});
    open("P1", "20100809", "8001011123456");
    tabs()->setCurrentWidget(get<QWidget>("TabSheet4"));
    EXPECT_EQ(get<QLabel>("pn_titnme")->text(), "위암");
    // The result grid lists the stomach items; a high result is flagged.
    put("IMEXAMMT", {{"PATNUM", "P1"}, {"EXMDAT", "20100809"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                     {"EXMKND", "04"}, {"EXMSEQ", "1"}, {"ORDDAT", "20100809"}, {"ORDNUM", "1"},
                     {"EXMCOD", "G100"}, {"RESLT1", "25"}, {"RSLTYP", "D"}, {"USETYP", "Y"}});
    tabs()->setCurrentWidget(get<QWidget>("TabSheet3"));
    tabs()->setCurrentWidget(get<QWidget>("TabSheet4"));
    auto* results = get<StringGrid>("AdvStringGrid18");
    // The number in the heading is the count of listed items, here "Y1012" and "G100".
    EXPECT_EQ(results->cells(1, 0), "검사항목(2)");
    const int high = results->findRow(1, "항목G100", 1);
    ASSERT_GT(high, 0);
    // cells() takes the column first and the row second, while setCurrentCell() below takes the
    // row first. Mixing them up would check another cell.
    EXPECT_EQ(results->cells(TREQ131F1::RsMark, high), "▶");
    EXPECT_EQ(results->cells(TREQ131F1::RsWord, high), "High");
    results->setCurrentCell(high, 1);
    EXPECT_EQ(get<QPlainTextEdit>("mm_reslt2")->toPlainText(), "25");

    // The date shortcut fills its edit with the examination date.
    press(get<QLabel>("Panel11"));
    // The dashes are removed so that the check holds for the date and not for the way the edit
    // formats it.
    EXPECT_EQ(get<QLineEdit>("ed_gcdat1")->text().remove('-'), "20100809");

    // A finding added at once on the judged visit, then with the row.
    pick(get<QComboBox>("cbx_gcjug1"), "C02");
    get<QCheckBox>("cbx_gc0201")->setChecked(true);
    get<QPushButton>("bbt_save81")->click();
    EXPECT_EQ(status(), "위염 자료가 추가 되었습니다.");
    // A finding's key reads as order type, finding and region: "1C02C01" is type "1", finding
    // "C02" and region "C01", the one that cbx_gc0201 stands for.
    EXPECT_EQ(column("QVSOCSD", "SELECT ORDTYP || JUGCOD || LESCOD FROM IMCANGNT ORDER BY LESCOD"),
              QStringList{"1C02C01"});

    // The advice pattern picked by a double click is stored with the row.
    pick(get<QComboBox>("cbx_gcjug5"), "1");
    auto* advice = get<StringGrid>("AdvStringGrid8");
    ASSERT_EQ(advice->cells(2, 1), "이상없음");
    drive::clickCell(advice, 1, 2, true);
    EXPECT_EQ(get<QLabel>("pn_gcjugc")->text(), "J1");
    EXPECT_EQ(get<QPlainTextEdit>("mm_gctext")->toPlainText(), "정기검진 권고");
    get<QPushButton>("bbt_update")->click();
    EXPECT_EQ(status(), "위암 결과 자료가 수정 되었습니다.");
    // "C55" must survive the save although the tissue list doesn't offer it. If the combo box fell
    // back to blank for an unknown code, saving the row would wipe the stored value.
    EXPECT_EQ(value("SELECT JUGTYP || '/' || JUGCOD || '/' || JUGNME || '/' || TISTYP || '/' || CANDT1 FROM IMCANGMT"),
              "1/J1/이상없음/C55/20100809");
    EXPECT_EQ(value("SELECT JUGTXT FROM IMCANGMT"), "정기검진 권고");
    // The main save covers the findings too, so it must leave the one already added as a single
    // row.
    EXPECT_EQ(column("QVSOCSD", "SELECT ORDTYP || JUGCOD || LESCOD FROM IMCANGNT ORDER BY LESCOD"),
              QStringList{"1C02C01"});
    // Shown again after the save, the row's notice and judgement dates from the opener.
    EXPECT_EQ(get<QComboBox>("cbx_gcjug3")->currentData().toString(), "C55");
    EXPECT_EQ(get<StringGrid>("AdvStringGrid4")->cells(2, 1), "위염");
}

// Breast findings are kept per side, with order type "1" for the right and "2" for the left, but
// the screen has one reading list for both. Picking a row on one side therefore has to bring the
// other side's regions into line with the same reading.
TEST_P(Req131Screen, ABreastRowPickShowsThatReadingOnBothSides)
{
    visit("P1", "20100809", {"2"});
    open("P1", "20100809", "8001012123456");
    ASSERT_TRUE(shown("TabSheet5"));
    tabs()->setCurrentWidget(get<QWidget>("TabSheet5"));
    // "종괴" on both sides, "석회화" on the right only.
    pick(get<QComboBox>("cbx_majug1"), "C02");
    get<QCheckBox>("cbx_ma0101")->setChecked(true);
    get<QCheckBox>("cbx_ma0202")->setChecked(true);
    get<QPushButton>("bbt_save91")->click();
    pick(get<QComboBox>("cbx_majug1"), "C03");
    // The two presses come before the new region is ticked. The stored list shows that the first
    // reading's marks, "C01" on the right and "C02" on the left, are not carried into "C03".
    press(get<QLabel>("Panel70"));
    press(get<QLabel>("Panel73"));
    get<QCheckBox>("cbx_ma0103")->setChecked(true);
    get<QPushButton>("bbt_save91")->click();
    EXPECT_EQ(status(), "석회화 자료가 추가 되었습니다.");
    const QStringList stored{"1C02C01", "1C03C03", "2C02C02"};
    EXPECT_EQ(column("QVSOCSD", "SELECT ORDTYP || JUGCOD || LESCOD FROM IMCANMNT ORDER BY ORDTYP, JUGCOD, LESCOD"),
              stored);

    // The left row of "종괴" picked, then the right row of "석회화": the left side
    // shows that reading too (no region).
    auto* left = get<StringGrid>("AdvStringGrid10");
    // Going to row 0 first makes the next call a real change of the current cell; if row 1 were
    // already current, no change would be signalled and the pick would do nothing.
    left->setCurrentCell(0, 0);
    left->setCurrentCell(1, 0);
    EXPECT_TRUE(get<QCheckBox>("cbx_ma0202")->isChecked());
    auto* right = get<StringGrid>("AdvStringGrid9");
    right->setCurrentCell(0, 0);
    const int row = right->findRow(0, "석회화", 1);
    ASSERT_GT(row, 0);
    right->setCurrentCell(row, 0);
    EXPECT_EQ(get<QComboBox>("cbx_majug1")->currentData().toString(), "C03");
    EXPECT_TRUE(get<QCheckBox>("cbx_ma0103")->isChecked());
    // This is the check that matters: were the left mark of "C02" still set, the next add would
    // store it under "C03" as a new row "2C03C02".
    EXPECT_FALSE(get<QCheckBox>("cbx_ma0202")->isChecked());
    // So its add, and the main save's, keep each reading's regions.
    get<QPushButton>("bbt_save91")->click();
    get<QPushButton>("bbt_update")->click();
    EXPECT_EQ(status(), "유방암 결과 자료가 저장 되었습니다.");
    EXPECT_EQ(column("QVSOCSD", "SELECT ORDTYP || JUGCOD || LESCOD FROM IMCANMNT ORDER BY ORDTYP, JUGCOD, LESCOD"),
              stored);
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMCANMAT"), "1");

    // "제외" takes the chosen reading off both sides.
    pick(get<QComboBox>("cbx_majug1"), "C02");
    // The sink has to exist before the click, as it answers the question that the removal asks.
    drive::QuestionSink yes;
    get<QPushButton>("bbt_dele91")->click();
    // Both rows of "C02" are gone, one from each side, and the right side's "C03" is untouched.
    EXPECT_EQ(column("QVSOCSD", "SELECT ORDTYP || JUGCOD || LESCOD FROM IMCANMNT ORDER BY ORDTYP, JUGCOD, LESCOD"),
              QStringList{"1C03C03"});
}

// Runs the same round for the five organ tabs: a first save that creates the row, a second that
// changes it, then a return to the tab. The patient is a woman, and all five order types are in
// the visit so that no organ tab is hidden.
TEST_P(Req131Screen, EveryOrganTabOfAJudgedVisitIsSavedAndShownAgain)
{
    visit("P1", "20100809", {"1", "2", "3", "4", "5"});
    open("P1", "20100809", "8001012123456");
    struct Case {
        const char *sheet, *organ, *table, *memo;
    };
    const Case cases[] = {{"TabSheet4", "위암", "IMCANGMT", "mm_gctext"},
                          {"TabSheet5", "유방암", "IMCANMAT", "mm_matext"},
                          {"TabSheet6", "대장암", "IMCANCCT", "mm_cotext"},
                          {"TabSheet7", "간암", "IMCANHMT", "mm_hctext"},
                          {"TabSheet8", "자궁경부암", "IMCANUMT", "mm_uctext"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(shown(c.sheet)) << c.sheet;
        tabs()->setCurrentWidget(get<QWidget>(c.sheet));
        EXPECT_EQ(get<QLabel>("pn_titnme")->text(), c.organ);
        get<QPlainTextEdit>(c.memo)->setPlainText("추적검사 권고");
        get<QPushButton>("bbt_update")->click();
        EXPECT_EQ(status(), QString(c.organ) + " 결과 자료가 저장 되었습니다.");
        get<QPushButton>("bbt_update")->click();
        EXPECT_EQ(status(), QString(c.organ) + " 결과 자료가 수정 되었습니다.");
        // The clerk types neither date. The notice date comes from the opener's PRNDAT and the
        // judgement date from its JUGDAT.
        EXPECT_EQ(value(QString("SELECT JUGTXT || '/' || RLTDAT || '/' || JUGDAT FROM ") + c.table),
                  "추적검사 권고/20100825/20100820")
            << c.table;
        // Shown again from the row: the text and the opener's dates.
        tabs()->setCurrentWidget(get<QWidget>("TabSheet3"));
        tabs()->setCurrentWidget(get<QWidget>(c.sheet));
        EXPECT_EQ(get<QPlainTextEdit>(c.memo)->toPlainText(), "추적검사 권고") << c.sheet;
    }
    // A message box text collected along the way would mean that a save complained even though its
    // status line looked right.
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('|').toStdString();
}

// "C99" is the reading that needs a text typed by hand. None is typed, so the main save must stop
// before it writes anything and lead the clerk to the place to fill in.
TEST_P(Req131Screen, AFailedBreastCheckOfTheMainSaveShowsItsEdit)
{
    visit("P1", "20100809", {"2"});
    open("P1", "20100809", "8001012123456");
    tabs()->setCurrentWidget(get<QWidget>("TabSheet5"));
    pick(get<QComboBox>("cbx_majug1"), "C99");
    get<QCheckBox>("cbx_ma0101")->setChecked(true);
    auto* pages = get<QTabWidget>("PageControl9");
    // Another page is put in front first; otherwise the later check for TabSheet91 could pass
    // without the screen having switched pages.
    pages->setCurrentWidget(get<QWidget>("TabSheet92"));
    get<QPushButton>("bbt_update")->click();
    EXPECT_EQ(messages_.value(0), "직접기입 - 판독소견이 없습니다.");
    EXPECT_EQ(pages->currentWidget(), get<QWidget>("TabSheet91"));
    // The counts are strings and the plus joins them, so "00" means zero rows in the main table
    // and zero in the findings.
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMCANMAT") + value("SELECT COUNT(*) FROM IMCANMNT"), "00");
}

// "H77" is in no seeded code table, so the test also shows that the button stores a centre it has
// no name for. The code and the flag are read back joined, "H77" and "Y".
TEST_P(Req131Screen, TheHealthCentreIsWrittenAsTyped)
{
    visit("P1", "20100809", {"1"});
    open("P1", "20100809", "8001011123456");
    get<QLineEdit>("ed_healcd")->setText("H77");
    get<QCheckBox>("cbx_healtp")->setChecked(true);
    get<QPushButton>("bbt_insave")->click();
    EXPECT_EQ(status(), "보건소 자료가 수정 되었습니다.");
    EXPECT_EQ(value("SELECT HEALCD || HEALTP FROM IMRESVMT"), "H77Y");
}

// TEST_P bodies run only for the parameters that an instantiation supplies, so this line is needed
// for the tests above to run.
QVS_BOTH_ENGINES(Req131Screen);
