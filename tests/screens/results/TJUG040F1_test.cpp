// The life-transition judgement on screen: the lifestyle tabs propose from the
// assessments, save, load back and delete their prescriptions; the judgement
// tab proposes from the results, takes its codes from the pop-ups (three
// disease codes at most) and saves and deletes the judgement.
#include "ResultScreenKit.h"
#include "screens/results/TJUG040F1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include "app/shell/DialogRegistry.h"
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include "platform/core/Format.h"
#include "platform/core/Settings.h"
#include <QComboBox>

namespace {

// Drives the real TJUG040F1 form through its widgets over a seeded database, and checks what the
// widgets show as well as what the tables hold. A test seeds a visit with lifeVisit, and with
// assess where it needs assessments, then opens the form and picks the patient's row; seeding
// comes before the pick because the proposals and stored answers are read from what that selection
// loads. From there the small helpers read or change named controls, and save, delete and print
// act on the tab that showTab made active. The texts of questions and messages land in two lists
// through sinks, so no one has to answer a box.
class TJUG040F1Screen : public rkit::ScreenTest {
protected:
    QStringList tables() const override
    {
        // The inherited list is extended, not replaced, so the tables behind the shared kit stay
        // available next to the ones this screen adds.
        return rkit::ScreenTest::tables() + QStringList{"IMRESVPT", "IMPOLL7T", "IMPOLO7T", "IMJUDG7T", "IMPOL00T",
                                                        "IMPOL07T", "IMJUDGPT", "OCSCODMT"};
    }
    // Seeds one visit of today in the examination year 2012. The items decide which lifestyle tabs
    // show: LT003 with LT007 gives tabs 1 and 5, and LT021 goes with the nutrition tab, TabSheet4.
    void lifeVisit(const QString& patnum, const QStringList& items)
    {
        examinee(patnum, QStringLiteral("수진자") + patnum);
        visit(patnum);
        // The year is set by an UPDATE, so it must follow visit(), which makes the row. The print
        // test expects this 2012 back as examYear.
        exec("QVSOCSD", QStringLiteral("UPDATE IMRESVMT SET EXAMYY = '2012' WHERE PATNUM = '%1'").arg(patnum));
        put("IMRESVPT", {{"PATNUM", patnum}, {"EXMDAT", rkit::today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", rkit::today()}, {"PKGCOD", "L07"},
                         {"PKGTYP", "07"}});
        for (const QString& c : items)
            item(patnum, c);
    }
    // Adds one assessment for the visit of lifeVisit; the key values must stay equal to those used
    // there. QUETYP carries the number of the tab it feeds, "1" for smoking and "5" for obesity.
    // The fixed height and weight agree with the index of 25 that tests pass in: 64 / (1.6 * 1.6)
    // = 25.
    static void assess(const QString& patnum, const char* quetyp, const char* queval, const char* bmi = "",
                       const char* waist = "")
    {
        put("IMPOLL7T", {{"PATNUM", patnum}, {"EXMDAT", rkit::today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", rkit::today()}, {"QUETYP", quetyp},
                         {"QUEVAL", queval}, {"HEIGHT", "160"}, {"WEIGHT", "64"}, {"BMIVAL", bmi}, {"WAISTV", waist}});
    }
    // The cast is unchecked and relies on the factory registered under JUG040F1 making a
    // TJUG040F1. The other helpers reach their controls through screen_, so this call comes first.
    TJUG040F1* openScreen() { return static_cast<TJUG040F1*>(screen_.open(qvs::ScreenRegistry::factory("JUG040F1"))); }
    // Selects the patient's row and calls the click handler directly, since moving the current
    // cell is not a click. Row 0 holds the headers, so a found row must be above it. A failed
    // ASSERT here leaves only this helper; the calling test runs on.
    void pick(const QString& patnum)
    {
        auto* g = screen_.get<StringGrid>("AdvStringGrid1");
        const int row = drive::rowWith(g, TJUG040F1::VcPatnum, patnum);
        ASSERT_GT(row, 0) << patnum.toStdString();
        g->setCurrentCell(row, 0);
        screen_->AdvStringGrid1Click();
    }
    void showTab(const char* sheet)
    {
        auto* tabs = screen_.get<QTabWidget>("PageControl1");
        tabs->setCurrentWidget(screen_.get(sheet));
    }
    // Gives the id of the checked button, or -1 when none is checked. The group is reached through
    // the button named with the suffix _0, so the box must have one.
    int chosen(const char* radios) const
    {
        auto* b = screen_.get<QGroupBox>(radios)->findChild<QRadioButton*>(QLatin1String(radios) + "_0");
        return b->group()->checkedId();
    }
    // Uses click() because setChecked() would not emit clicked, and handlers connected to that
    // signal would not run.
    void choose(const char* radios, int item)
    {
        screen_.get<QGroupBox>(radios)->findChild<QRadioButton*>(QLatin1String(radios) + "_" + QString::number(item))->click();
    }
    bool ticked(const char* box) const { return screen_.get<QCheckBox>(box)->isChecked(); }
    void tick(const char* box, bool on) { screen_.get<QCheckBox>(box)->setChecked(on); }
    QString memo(const char* name) const { return screen_.get<QTextEdit>(name)->toPlainText(); }
    QString panel(const char* name) const { return screen_.get<QLabel>(name)->text(); }
    QString status() const { return screen_.get<QStatusBar>("StatusBar1")->currentMessage(); }
    // Reads one value from the saved prescriptions. The default condition picks the smoking row,
    // ANSTYP 1; other tabs need their own condition once several rows exist.
    static QString stored(const QString& cols, const QString& where = "ANSTYP = '1'")
    {
        return value(QStringLiteral("SELECT %1 FROM IMPOLO7T WHERE %2").arg(cols, where));
    }
    // The handler takes no arguments, so the row has to be made current before it is called.
    void doubleClick(const char* grid, int row, void (TJUG040F1::*handler)())
    {
        screen_.get<StringGrid>(grid)->setCurrentCell(row, 1);
        (screen_.get()->*handler)();
    }

    drive::Screen<TJUG040F1> screen_;
    QStringList questions_, messages_;
    // The sinks keep pointers to the two lists, so the lists must be declared before them: members
    // are destroyed in reverse order, and the sinks then go first.
    drive::QuestionSink questionSink_{&questions_};
    drive::MessageSink messageSink_{&messages_};
};

TEST_P(TJUG040F1Screen, LifestyleTabsProposeSaveLoadBackAndDelete)
{
    // Four lifestyle items open four lifestyle tabs; the judgement tab, TabSheet6, shows as well.
    lifeVisit("P1", {"LT003", "LT005", "LT009", "LT007"});
    assess("P1", "1", "00111111");
    assess("P1", "5", "", "25", "95");
    openScreen();
    ASSERT_TRUE(ready());
    pick("P1");
    auto* tabs = screen_.get<QTabWidget>("PageControl1");
    QStringList visible;
    // A hidden tab still counts in count(), so visibility has to be asked for each index.
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i))
            visible << tabs->widget(i)->objectName();
    // No nutrition item: no nutrition tab.
    EXPECT_EQ(visible, (QStringList{"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet5", "TabSheet6"}));

    // Proposals from the assessments.
    EXPECT_EQ(chosen("rg_ans121"), 2);
    EXPECT_EQ(chosen("rg_ans111"), 1);
    EXPECT_TRUE(ticked("cbx_ans132") && ticked("cbx_ans133") && ticked("cbx_ans134"));
    EXPECT_EQ(memo("mm_ans132"), "니코틴패취등의 보조요법이 금연에 도움이 됩니다(최소4주이상)");
    EXPECT_EQ(memo("mm_rema61"), "니코틴의존도: 높은 정도");
    EXPECT_EQ(screen_.get<QLineEdit>("ed_bmival")->text(), "25");
    EXPECT_EQ(chosen("rg_ans511"), 2);
    EXPECT_EQ(chosen("rg_ans521"), 0);
    EXPECT_EQ(chosen("rg_ans531"), 3);
    // Drinking has no assessment: its defaults stand.
    EXPECT_EQ(chosen("rg_ans211"), -1);
    EXPECT_TRUE(ticked("cbx_an2202") && ticked("cbx_an2203") && ticked("cbx_an2205") && !ticked("cbx_an2201"));
    EXPECT_EQ(screen_.get<QLineEdit>("ed_an2212")->text(), "2");
    EXPECT_FALSE(screen_.get<QLineEdit>("ed_an2211")->isEnabled());
    EXPECT_EQ(screen_->prescriptionSummary(), "");

    showTab("TabSheet1");
    tick("cbx_ans133", false);
    tick("cbx_ans135", true);
    ASSERT_TRUE(screen_.get<QLineEdit>("ed_ans135")->isEnabled());
    // The blanks around the text are there on purpose: the stored and reloaded value must come
    // back trimmed, with the inner blank kept.
    screen_.type("ed_ans135", " 가족 권유 ");
    screen_.click("bbt_insert");
    EXPECT_EQ(status(), "생애전환기 금연 처방 자료가 저장 되었습니다.");
    // Radio answers are stored as the button index plus one: index 1 becomes 2 and index 2 becomes
    // 3. The boxes cbx_ans131 to cbx_ans135 become one letter each: 132 and 134 were proposed, 133
    // was taken off and 135 added, which gives NYNYY.
    EXPECT_EQ(stored("ANS110 || '/' || ANS120 || '/' || ANS130 || '/' || ANS131"), "2/3/NYNYY/가족 권유");
    EXPECT_EQ(stored("QUETXT"), "니코틴패취등의 보조요법이 금연에 도움이 됩니다(최소4주이상)");
    EXPECT_EQ(stored("COALESCE(REMARK, '')"), "");

    // Reloaded: the saved answers stand, summarised on the judgement tab.
    EXPECT_FALSE(ticked("cbx_ans133"));
    EXPECT_EQ(screen_.get<QLineEdit>("ed_ans135")->text(), "가족 권유");
    EXPECT_EQ(memo("mm_rema61"),
              "니코틴의존도: 높은 정도\n처방: 니코틴 대체요법(껌, 패치, 사탕 등), 연계(금연 클리닉 또는 금연 콜센터)");
    // The free text typed beside cbx_ans135 is stored but does not appear in this summary.
    const QString summary = "흡연처방(니코틴 대체요법(껌, 패치, 사탕 등), 연계(금연 클리닉 또는 금연 콜센터))";
    EXPECT_EQ(screen_->prescriptionSummary(), summary);
    EXPECT_EQ(memo("mm_jugtx4"), summary);
    // A second save of the same tab must update its row: the status text changes and the count
    // stays at 1.
    screen_.click("bbt_insert");
    EXPECT_EQ(status(), "생애전환기 금연 처방 자료가 수정 되었습니다.");
    EXPECT_EQ(count("QVSOCSD", "IMPOLO7T"), 1);

    // The exercise time's "기타:" text is kept with its item only.
    showTab("TabSheet3");
    choose("rg_ans322", 3);
    ASSERT_TRUE(screen_.get<QLineEdit>("ed_ans322")->isEnabled());
    screen_.type("ed_ans322", "40분");
    screen_.click("bbt_insert");
    // No exercise box was touched, so the three Y letters are the tab's defaults, and the summary
    // below names three exercises for them. Choosing index 3 is stored as 4.
    EXPECT_EQ(stored("ANS120 || '/' || ANS121 || '/' || ANS126", "ANSTYP = '3'"), "YNYYNNNNNNN/4/40분");
    EXPECT_EQ(screen_->prescriptionSummary(), summary + "// 운동처방(빠르게 걷기, 등산, 수영) - 운동시간(40분)");

    showTab("TabSheet1");
    screen_.click("bbt_delete");
    // value() gives an empty string for an index out of range, so a question that was never asked
    // fails the comparison instead of crashing.
    EXPECT_EQ(questions_.value(questions_.size() - 1), "자료가 영구히 삭제됩니다.");
    EXPECT_EQ(status(), "생애전환기 금연 처방 자료가 삭제 되었습니다.");
    // With cbx_deltyp left unticked, only the active tab's row goes; the exercise row stays.
    EXPECT_EQ(column("QVSOCSD", "SELECT ANSTYP FROM IMPOLO7T"), QStringList{"3"});
    // Proposed again from the assessment.
    EXPECT_TRUE(ticked("cbx_ans133"));
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('|').toStdString();
}

TEST_P(TJUG040F1Screen, TheJudgementTabProposesTakesItsCodesAndSavesAndDeletes)
{
    // None of these items opens a lifestyle tab, so the form must come up on the judgement tab by
    // itself.
    lifeVisit("P1", {"HB001", "HB002", "L0MC3711"});
    // The UPDATE has no WHERE because P1 is the only patient seeded here.
    exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT1 = CASE EXMCOD WHEN 'HB001' THEN '125' WHEN 'HB002' THEN '90' "
                    "ELSE '100' END");
    code("DOT", "DR01", "김의사");
    code("JG7", "D1", "유질환");
    code("MAN", "M1", "추적관찰");
    int seq = 1;
    // The rising sequence number fixes the grid order as I10, E11, E78, K70 in rows 1 to 4, which
    // the marks below depend on.
    for (const char* dis : {"DISI10", "DISE11", "DISE78", "DISK70"})
        code("DIS", dis, QStringLiteral("질병") + dis, "01", {}, QString::number(seq++));
    openScreen();
    ASSERT_TRUE(ready());
    pick("P1");
    auto* tabs = screen_.get<QTabWidget>("PageControl1");
    EXPECT_EQ(tabs->currentWidget()->objectName(), "TabSheet6");
    EXPECT_EQ(screen_.get<QLineEdit>("ed_bolval")->text(), "100");
    EXPECT_EQ(chosen("rg_bolv21"), 1);
    EXPECT_TRUE(ticked("cbx_bolv32") && !ticked("cbx_bolv31"));
    EXPECT_EQ(chosen("rg_pulv21"), 2);  // 125/90: the higher class 3
    EXPECT_TRUE(ticked("cbx_pulv32"));
    EXPECT_EQ(memo("mm_jugtxt"), "정상");
    EXPECT_EQ(memo("mm_jugtx2"), "◈ 정상");

    // No judgement type: the code pop-up stays shut.
    screen_->pn_mannmeClick();
    EXPECT_FALSE(screen_.get("pn_viwtp3")->isVisible());
    // The management pop-up needs a judgement type first, so the type is chosen here before
    // pn_mannmeClick is tried again.
    screen_->pn_jugtypClick();
    ASSERT_TRUE(screen_.get("pn_viwtyp")->isVisible());
    doubleClick("AdvStringGrid5", 1, &TJUG040F1::AdvStringGrid5DblClick);
    EXPECT_EQ(panel("pn_jugtyp"), "D1");
    EXPECT_EQ(screen_.get<QLineEdit>("ed_jugnme")->text(), "유질환");
    EXPECT_FALSE(screen_.get("pn_viwtyp")->isVisible());

    screen_->pn_mannmeClick();
    ASSERT_TRUE(screen_.get("pn_viwtp3")->isVisible());
    auto* diseases = screen_.get<StringGrid>("AdvStringGrid2");
    // The number in the header is the count of disease codes listed, four here.
    EXPECT_EQ(diseases->cells(1, 0), "질병코드(4)");
    // The steps build on each other. Rows 1, 3 and 4 fill the three panels. Marking row 2 as a
    // fourth brings the message and empties all panels, yet its mark stays in the grid. Taking row
    // 3 off then leaves rows 1, 2 and 4, so the panels show I10, E11, K70: grid order, not click
    // order.
    struct Mark {
        int row;
        const char *d1, *d2, *d3;
        bool refused;
    } marks[] = {
        {1, "I10", "", "", false}, {3, "I10", "E78", "", false}, {4, "I10", "E78", "K70", false},
        {2, "", "", "", true},  // a fourth
        {3, "I10", "E11", "K70", false},  // one taken off: the rest in grid order
    };
    for (const Mark& m : marks) {
        // Cleared on each step so that the one refusal is not seen again in the step after it.
        messages_.clear();
        doubleClick("AdvStringGrid2", m.row, &TJUG040F1::AdvStringGrid2DblClick);
        EXPECT_EQ(QStringList({panel("pn_discd1"), panel("pn_discd2"), panel("pn_discd3")}),
                  QStringList({m.d1, m.d2, m.d3}))
            << m.row;
        EXPECT_EQ(messages_, m.refused ? QStringList{"질병코드는 3개까지 선택이 가능합니다."} : QStringList{}) << m.row;
    }
    doubleClick("AdvStringGrid6", 1, &TJUG040F1::AdvStringGrid6DblClick);
    EXPECT_EQ(panel("pn_mannme"), "추적관찰");
    EXPECT_EQ(panel("pn_mancod"), "M1");

    // No doctor chosen and a login user who is none: nothing is written.
    G_UserId = "CLERK";
    auto* doctor = screen_.get<QComboBox>("cbx_doctor");
    // One doctor code is seeded, so index 1 is that doctor, already chosen when the tab opens, and
    // index 0 is no choice.
    ASSERT_EQ(doctor->currentIndex(), 1);
    doctor->setCurrentIndex(0);
    messages_.clear();
    screen_.click("bbt_insert");
    EXPECT_EQ(messages_, QStringList{"판정의사를 선택하십시오."});
    EXPECT_EQ(count("QVSOCSD", "IMJUDG7T"), 0);

    doctor->setCurrentIndex(1);
    screen_.click("bbt_insert");
    EXPECT_EQ(status(), "생애전환기 판정 자료가 저장 되었습니다.");
    // Index 1 for the value 100 is stored as 2 and index 2 for 125/90 as 3. Each NYN is a row of
    // three boxes with the middle one ticked. Disease codes are stored in full, as DISI10, while
    // the panels show them without the DIS prefix.
    EXPECT_EQ(value("SELECT DOCTOR || '/' || JUDG01 || '/' || JUDG02 || '/' || JUDG11 || '/' || JUDG12 || '/' || JUGTYP "
                    "|| '/' || MANCOD || '/' || DISCOD || '/' || DISCD2 || '/' || DISCD3 || '/' || JUGNME || '/' || "
                    "JUGTXT FROM IMJUDG7T"),
              "DR01/2/NYN/3/NYN/D1/M1/DISI10/DISE11/DISK70/유질환/정상");
    auto* list = screen_.get<StringGrid>("AdvStringGrid1");
    // The list row takes the new judgement date without the form being opened again.
    EXPECT_EQ(list->cells(TJUG040F1::VcJugdat, 1), fmt::Dashed(rkit::today()));
    // Reloaded from the stored judgement.
    EXPECT_EQ(panel("pn_discd2"), "E11");
    EXPECT_EQ(panel("pn_mannme"), "추적관찰");

    // Everything of the visit goes, whichever tab is active.
    put("IMPOLO7T", {{"PATNUM", "P1"}, {"EXMDAT", rkit::today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", rkit::today()}, {"ANSTYP", "2"}});
    // This box widens the delete from the active tab to the whole visit. The prescription row put
    // in just before proves that both tables are emptied.
    tick("cbx_deltyp", true);
    screen_.click("bbt_delete");
    EXPECT_EQ(status(), "생애전환기 처방 자료가 삭제 되었습니다.");
    EXPECT_EQ(count("QVSOCSD", "IMJUDG7T"), 0);
    EXPECT_EQ(count("QVSOCSD", "IMPOLO7T"), 0);
    EXPECT_EQ(list->cells(TJUG040F1::VcJugdat, 1), "");
    // G_UserId is global and outlives the fixture, so it is reset for the tests that follow.
    G_UserId.clear();
}

TEST_P(TJUG040F1Screen, StoredValuesThatAreNoNumbersLoadAsNoneAndTheSelectionGoesOn)
{
    lifeVisit("P1", {"LT003", "LT021", "HB001", "HB002"});
    exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT1 = CASE EXMCOD WHEN 'HB001' THEN '1x5' WHEN 'HB002' THEN '90' "
                    "ELSE '' END");
    // Replaces the year 2012 that lifeVisit has set.
    exec("QVSOCSD", "UPDATE IMRESVMT SET EXAMYY = '20x2'");
    // Of the smoking answers only ANS110 is no number. ANS120 still loads as index 2, and the
    // first letter of ANS130 ticks cbx_ans131.
    put("IMPOLO7T", {{"PATNUM", "P1"}, {"EXMDAT", rkit::today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", rkit::today()}, {"ANSTYP", "1"}, {"ANS110", "x"}, {"ANS120", "3"},
                     {"ANS130", "YNNNN"}});
    openScreen();
    ASSERT_TRUE(ready());
    messages_.clear();
    pick("P1");
    // Three values are bad, in the answers, the results and the year, but the user gets a single
    // message.
    EXPECT_EQ(messages_, QStringList{"저장된 값 중 숫자가 아닌 값이 있어 그 항목은 비워 두었습니다."});
    // The rest of the smoking answers and the judgement tab are there.
    EXPECT_EQ(chosen("rg_ans111"), -1);
    EXPECT_EQ(chosen("rg_ans121"), 2);
    EXPECT_TRUE(ticked("cbx_ans131"));
    // One unreadable half of the pressure pair is enough for no class to be proposed, though the
    // 90 is a number.
    EXPECT_EQ(chosen("rg_pulv21"), -1);
    EXPECT_EQ(memo("mm_jugtxt"), "정상");
    EXPECT_EQ(screen_->prescriptionSummary(), "흡연처방(상담 및 교육)");
    // The nutrition tab of a year that is no number stays shown, with nothing proposed.
    auto* tabs = screen_.get<QTabWidget>("PageControl1");
    EXPECT_TRUE(tabs->isTabVisible(tabs->indexOf(screen_.get("TabSheet4"))));
    EXPECT_EQ(chosen("rg_ans411"), -1);
}

// A print holder's stand-in: keeps the properties it was given when run.
class Jug040Holder : public QDialog {
public:
    using QDialog::QDialog;
    // Returns at once without a modal loop, so the print click comes back to the test. The class
    // declares no properties of its own, so what the form sets by name shows up among the dynamic
    // ones.
    int exec() override
    {
        for (const QByteArray& name : dynamicPropertyNames())
            given()[QString::fromLatin1(name)] = property(name.constData());
        given()["form"] = objectName();
        return Accepted;
    }
    // The map is static because the test reads it after the dialog has done its work. Entries stay
    // until cleared or overwritten by a later print.
    static QVariantMap& given()
    {
        static QVariantMap m;
        return m;
    }
};

TEST_P(TJUG040F1Screen, PrintHandsTheActiveTabToItsHolderByFormName)
{
    lifeVisit("P1", {"LT003", "LT007"});
    assess("P1", "1", "00111111");
    assess("P1", "5", "", "25", "95");
    exec("QVSOCSD", "UPDATE IMPATBAT SET RESNO = '7001012000001'");
    // Remembers the factory registered for a form and puts it back on leaving the test, also when
    // an ASSERT returns early. It must be created before the loop below replaces the factories,
    // and form must stay declared before was, which is initialised from it.
    struct Restore {
        QString form;
        qvs::DialogFactory was = qvs::DialogRegistry::factory(form);
        ~Restore() { qvs::DialogRegistry::add(form, was); }
    } sheets{"JUG041F1"}, notice{"JUG041F2"};
    for (const char* form : {"JUG041F1", "JUG041F2"})
        qvs::DialogRegistry::add(form, [form](QWidget* parent) -> QDialog* {
            auto* d = new Jug040Holder(parent);
            // The object name is what exec() reports as "form", and so tells which of the two
            // holders was opened.
            d->setObjectName(form);
            return d;
        });
    openScreen();
    ASSERT_TRUE(ready());
    pick("P1");
    // Only the listed keys are compared; a holder may be given more. Lifestyle tabs go to JUG041F1
    // with their number, the judgement tab to JUG041F2 with the visit.
    struct Case {
        const char* sheet;
        bool blank;
        QHash<QString, QVariant> expected;
    } cases[] = {
        {"TabSheet1", false,
         {{"form", "JUG041F1"}, {"anstyp", "1"}, {"blank", false}, {"orddat", fmt::Dashed(rkit::today())}, {"patnme", "수진자P1"}}},
        {"TabSheet5", true, {{"form", "JUG041F1"}, {"anstyp", "5"}, {"blank", true}}},
        {"TabSheet6", false,
         {{"form", "JUG041F2"}, {"PATNUM", "P1"}, {"ORDDAT", rkit::today()}, {"examYear", "2012"},
          {"noticeDate", QDate::currentDate()}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        // Without this, properties left from the case before could satisfy the next one.
        Jug040Holder::given().clear();
        showTab(c.sheet);
        choose("rg_prntyp", c.blank ? 1 : 0);
        screen_.click("bbt_print");
        for (auto it = c.expected.begin(); it != c.expected.end(); ++it)
            EXPECT_EQ(Jug040Holder::given().value(it.key()), it.value()) << it.key().toStdString();
    }
    // The sheets get the tab's controls as they stand, the obesity measurements with them.
    showTab("TabSheet1");
    choose("rg_prntyp", 0);
    tick("cbx_ans135", true);
    screen_.type("ed_ans135", "가족");
    screen_.click("bbt_print");
    const QVariantMap controls = Jug040Holder::given().value("controls").toMap();
    // Controls are passed as the form holds them: radio groups as the index, not the stored index
    // plus one, and boxes as booleans, with unticked ones present as false.
    EXPECT_EQ(controls.value("rg_ans121"), QVariant(2));
    EXPECT_EQ(controls.value("cbx_ans135"), QVariant(true));
    EXPECT_EQ(controls.value("cbx_ans131"), QVariant(false));
    EXPECT_EQ(controls.value("ed_ans135"), QVariant("가족"));
    EXPECT_EQ(controls.value("rg_ans111"), QVariant(1));
    showTab("TabSheet5");
    screen_.click("bbt_print");
    EXPECT_EQ(Jug040Holder::given().value("controls").toMap().value("ed_bmival"), QVariant("25"));
    EXPECT_EQ(Jug040Holder::given().value("controls").toMap().value("rg_ans511"), QVariant(2));
    // The notice gets the shown tabs and every control the older layout prints.
    showTab("TabSheet6");
    screen_.click("bbt_print");
    // Only the lifestyle tabs that are shown are listed; the judgement tab itself is not among
    // them.
    EXPECT_EQ(Jug040Holder::given().value("shownTabs").toStringList(), (QStringList{"1", "5"}));
    const QVariantMap all = Jug040Holder::given().value("controls").toMap();
    // This text was typed but never saved, so the notice is filled from the controls and not from
    // the tables.
    EXPECT_EQ(all.value("ed_ans135"), QVariant("가족"));
    EXPECT_EQ(all.value("rg_ans511"), QVariant(2));
    EXPECT_TRUE(all.contains("mm_jugtx6") && all.contains("cbx_pulv33") && all.contains("ed_bolval"));
    EXPECT_FALSE(all.contains("rg_ans211"));
}

// TEST_P bodies run only once the suite is instantiated, so this line is what makes the tests
// above run.
QVS_BOTH_ENGINES(TJUG040F1Screen);

}  // namespace
