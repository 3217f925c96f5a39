// The evaluation tool on screen: a visit's topic tabs load, score, save and
// delete their assessment with the category in the topic's item result.
#include "ResultScreenKit.h"
#include "screens/results/TRLT060F1.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QMouseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>

namespace {

// LT021 is the item of two topics in the case table below: topic 9 for P1's 2012 visit and topic 4
// for P2's 2008 visit. That is why the table needs a second examinee with another examination
// year.
const QStringList kAllItems = {"LT003", "LT005", "LT009", "LT021", "LT007", "LT012", "LT013", "LT015"};

// The tests drive the screen through its widgets, while queval() and result() read the tables with
// SQL. A test can so tell what the screen shows from what was really stored.
class TRLT060F1Screen : public rkit::ScreenTest {
protected:
    // Adds to the kit's list instead of replacing it, so the tables behind examinee(), visit() and
    // item() stay in. The two added tables are the ones this fixture itself fills or reads.
    QStringList tables() const override { return rkit::ScreenTest::tables() + QStringList{"IMRESVPT", "IMPOLL7T"}; }
    void lifeVisit(const QString& patnum, const QString& examYear, const QStringList& items)
    {
        examinee(patnum, QStringLiteral("수진자") + patnum);
        visit(patnum);
        // The update goes by examinee number alone, so it needs the row that visit() has just
        // written and sets the year on every visit of that examinee. The tests here give each
        // examinee one visit.
        exec("QVSOCSD", QStringLiteral("UPDATE IMRESVMT SET EXAMYY = '%1' WHERE PATNUM = '%2'").arg(examYear, patnum));
        put("IMRESVPT", {{"PATNUM", patnum}, {"EXMDAT", rkit::today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", rkit::today()}, {"PKGCOD", "L07"},
                         {"PKGTYP", "07"}});
        for (const QString& c : items)
            item(patnum, c);
    }
    TRLT060F1* openScreen()
    {
        // The screen is made by the registry's factory for its name, not by its constructor, so
        // the registration is tested as well. The static_cast checks nothing at run time: the
        // factory has to build a TRLT060F1.
        auto* w = screen_.open(qvs::ScreenRegistry::factory("RLT060F1"));
        return static_cast<TRLT060F1*>(w);
    }
    // Selects the examinee's row and then calls the click handler directly. The function returns
    // void because the ASSERT_ macros need that.
    void pick(const QString& patnum)
    {
        auto* g = screen_.get<StringGrid>("AdvStringGrid1");
        const int row = drive::rowWith(g, TRLT060F1::VcPatnum, patnum);
        // Row 0 is the heading, so a found examinee has a row above 0.
        ASSERT_GT(row, 0) << patnum.toStdString();
        g->setCurrentCell(row, 0);
        screen_->AdvStringGrid1Click();
    }
    void showTopic(const QString& code)
    {
        auto* tabs = screen_.get<QTabWidget>("PageControl1");
        tabs->setCurrentWidget(tabs->findChild<QWidget*>(tabSheet(code)));
    }
    static QString tabSheet(const QString& code)
    {
        static const QHash<QString, QString> sheets = {{"1", "TabSheet1"}, {"2", "TabSheet2"}, {"3", "TabSheet3"},
                                                       {"4", "TabSheet4"}, {"9", "TabSheet9"}, {"5", "TabSheet5"},
                                                       {"6", "TabSheet6"}, {"7", "TabSheet7"}, {"8", "TabSheet8"}};
        return sheets.value(code);
    }
    // Finds a question's button group through its first radio button. The question number is
    // padded to two digits: code "1" and question 2 give the box "rg_qus102", whose first button
    // is "rg_qus102_0". The result is null when the box or that button does not exist.
    QButtonGroup* group(const QString& code, int k) const
    {
        auto* box = screen_.get<QGroupBox>(QStringLiteral("rg_qus%1%2").arg(code).arg(k, 2, 10, QLatin1Char('0')));
        auto* b = box ? box->findChild<QRadioButton*>(box->objectName() + "_0") : nullptr;
        return b ? b->group() : nullptr;
    }
    // Each digit answers one question: digit d checks the button with id d - 1. A 0 leaves the
    // question as it is and does not clear it, so "0600000000" checks button 5 of question 2 and
    // touches nothing else.
    void answer(const QString& code, const QString& digits)
    {
        for (int k = 1; k <= digits.size(); ++k) {
            const int d = digits.at(k - 1).digitValue();
            QButtonGroup* g = group(code, k);
            ASSERT_NE(g, nullptr);
            if (d > 0)
                g->button(d - 1)->setChecked(true);
        }
    }
    // The inverse of answer(): an unanswered group has the checked id -1, which becomes "0", and
    // button 0 becomes "1".
    QString shownAnswers(const QString& code, int count) const
    {
        QString s;
        for (int k = 1; k <= count; ++k)
            s += QString::number(group(code, k)->checkedId() + 1);
        return s;
    }
    QString panel(const QString& name) const { return screen_.get<QLabel>(name)->text(); }
    static QString queval(const QString& patnum, const QString& quetyp)
    {
        return value(QStringLiteral("SELECT QUEVAL FROM IMPOLL7T WHERE PATNUM = '%1' AND QUETYP = '%2'").arg(patnum, quetyp));
    }
    static QString result(const QString& patnum, const QString& code)
    {
        return value(QStringLiteral("SELECT RESLT1 FROM IMEXAMMT WHERE PATNUM = '%1' AND EXMCOD = '%2'").arg(patnum, code));
    }
    // Typed, then left as a user leaves it.
    void typeAndLeave(const QString& name, const QString& text)
    {
        screen_.type(name, text);
        // Qt sends editingFinished on Enter or on loss of focus, so it is emitted by hand here to
        // run what the screen does when the field is left.
        emit screen_.get<QLineEdit>(name)->editingFinished();
    }
    QString status() const { return screen_.get<QStatusBar>("StatusBar1")->currentMessage(); }

    drive::Screen<TRLT060F1> screen_;
    // Must stay above questionSink_, which holds its address: members are built in this order and
    // destroyed in reverse, so the list outlives the sink.
    QStringList questions_;
    drive::QuestionSink questionSink_{&questions_};
};

TEST_P(TRLT060F1Screen, EachTopicTabLoadsScoresSavesAndDeletes)
{
    lifeVisit("P1", "2012", kAllItems);
    lifeVisit("P2", "2008", {"LT021"});
    // The texts are plain char pointers. Korean ones go through fromUtf8 before they are compared,
    // while codes, answers and scores are ASCII and can use QLatin1String. The length of answers
    // is the number of questions read back. Shown and stored are separate fields since the panel
    // and the item result can differ: topic 2 with score 9 shows "적정" but stores "위험".
    struct Case {
        const char *patnum, *code, *answers, *item, *score, *shown, *stored, *name;
    } cases[] = {
        {"P1", "1", "11111111", "LT003", "7", "높음", "높음", "흡연"},
        {"P1", "2", "3330000000", "LT005", "9", "적정", "위험", "음주"},
        {"P1", "3", "0600000000", "LT009", "5", "충분", "기본", "운동"},
        {"P1", "9", "11113322113", "LT021", "55", "양호", "양호", "영양"},
        {"P2", "4", "22222222222", "LT021", "27", "보통", "보통", "영양"},
        {"P1", "6", "11111111111111111111", "LT012", "9", "정상", "정상", "우울증(만40세)"},
        {"P1", "7", "111111111111111", "LT013", "10", "경계상태", "경계상태", "우울증(만66세)"},
        {"P1", "8", "333000000000000", "LT015", "6", "인지기능저하", "인지기능저하", "인지기능장애(만66세)"},
    };
    openScreen();
    ASSERT_TRUE(ready());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const QString code = QLatin1String(c.code);
        // The visit is picked anew in each pass, because saving and deleting read the list again
        // and the cases change between P1 and P2.
        pick(c.patnum);
        showTopic(code);
        ASSERT_EQ(screen_->activeTopic()->code, code);
        answer(code, QLatin1String(c.answers));
        screen_.click("bbt_insert");
        EXPECT_EQ(status(), QStringLiteral("생애전환기 ") + QString::fromUtf8(c.name) + " 문진 자료가 저장 되었습니다.");
        // Unanswered questions are stored as zeros, trailing ones included: "3330000000" comes
        // back with all ten digits.
        EXPECT_EQ(queval(c.patnum, code), QLatin1String(c.answers));
        EXPECT_EQ(result(c.patnum, c.item), QString::fromUtf8(c.stored));
        // The list is read again; the topic loads what was stored.
        showTopic(code);
        EXPECT_EQ(shownAnswers(code, int(strlen(c.answers))), QLatin1String(c.answers));
        EXPECT_EQ(panel("pn_jugvl" + code), QLatin1String(c.score));
        EXPECT_EQ(panel("pn_jugnm" + code), QString::fromUtf8(c.shown));

        screen_.click("bbt_delete");
        // value() gives an empty string for an index out of range, so if no question was asked
        // this check fails instead of reading past the list.
        EXPECT_EQ(questions_.value(questions_.size() - 1), "자료가 영구히 삭제됩니다.");
        EXPECT_EQ(status(), QStringLiteral("생애전환기 ") + QString::fromUtf8(c.name) + " 문진 자료가 삭제 되었습니다.");
        // Counts the whole table, so each pass must leave it empty for the next one.
        EXPECT_EQ(count("QVSOCSD", "IMPOLL7T"), 0);
        EXPECT_EQ(result(c.patnum, c.item), "");
    }
}

TEST_P(TRLT060F1Screen, TabsFollowTheVisitsItemsAndNothingIsWrittenWithoutOne)
{
    lifeVisit("P1", "2012", {"LT013", "LT015"});
    lifeVisit("P2", "2012", {"HA001"});
    openScreen();
    ASSERT_TRUE(ready());
    auto* tabs = screen_.get<QTabWidget>("PageControl1");
    pick("P1");
    QStringList visible;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i))
            visible << tabs->widget(i)->objectName();
    // LT013 and LT015 bring up just their own two tabs, and the first visible one becomes the
    // current tab.
    EXPECT_EQ(visible, (QStringList{"TabSheet7", "TabSheet8"}));
    EXPECT_EQ(tabs->currentWidget()->objectName(), "TabSheet7");

    // A query that finds nothing leaves the tabs as they were and nothing to save.
    screen_.get<QDateEdit>("dtp_FromDate")->setDate(QDate::currentDate().addDays(-3));
    screen_.get<QDateEdit>("dtp_ToDate")->setDate(QDate::currentDate().addDays(-2));
    screen_.click("bbt_Select");
    EXPECT_EQ(status(), "등록된 자료가 없습니다.");
    EXPECT_TRUE(tabs->isTabVisible(tabs->indexOf(screen_.get("TabSheet7"))));
    EXPECT_FALSE(screen_.get<QPushButton>("bbt_insert")->isEnabled());
    EXPECT_EQ(screen_.get<QLabel>("pn_County")->text(), "0");
    // The end date goes first on the way back, as the start date did on the way out, so the start
    // is at no moment later than the end.
    screen_.get<QDateEdit>("dtp_ToDate")->setDate(QDate::currentDate());
    screen_.get<QDateEdit>("dtp_FromDate")->setDate(QDate::currentDate());
    screen_.click("bbt_Select");

    // HA001 belongs to no topic, so all tabs vanish and there is no active topic. Saving and
    // deleting then neither write a row nor ask a question.
    pick("P2");
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_FALSE(tabs->isTabVisible(i)) << i;
    EXPECT_EQ(screen_->activeTopic(), nullptr);
    screen_.click("bbt_insert");
    screen_.click("bbt_delete");
    EXPECT_EQ(count("QVSOCSD", "IMPOLL7T"), 0);
    EXPECT_TRUE(questions_.isEmpty());
}

TEST_P(TRLT060F1Screen, ObesityComputesTheIndexAndStoresItsCategory)
{
    lifeVisit("P1", "2012", {"LT007"});
    openScreen();
    ASSERT_TRUE(ready());
    pick("P1");
    ASSERT_EQ(screen_->activeTopic()->code, "5");
    typeAndLeave("ed_height", "170");
    typeAndLeave("ed_weight", "65");
    // 65 / (1.70 * 1.70) = 22.49, shown with one decimal as 22.5.
    EXPECT_EQ(screen_.get<QLineEdit>("ed_bmival")->text(), "22.5");
    screen_.type("ed_waistv", "82");
    answer("5", "132");
    screen_.click("bbt_insert");
    EXPECT_EQ(queval("P1", "5"), "132");
    // No WHERE is needed: the table holds the one row just saved.
    EXPECT_EQ(value("SELECT HEIGHT || '/' || WEIGHT || '/' || WAISTV || '/' || BMIVAL FROM IMPOLL7T"), "170/65/82/22.5");
    EXPECT_EQ(result("P1", "LT007"), "정상");
    EXPECT_EQ(panel("pn_jugnm5"), "정상");
    EXPECT_EQ(screen_.get<QLineEdit>("ed_waistv")->text(), "82");

    // A height that is no number leaves the index as it was.
    typeAndLeave("ed_height", "1x0");
    EXPECT_EQ(screen_.get<QLineEdit>("ed_bmival")->text(), "22.5");
    EXPECT_FALSE(messages_.isEmpty());
}

TEST_P(TRLT060F1Screen, ABadStoredAnswerLoadsAsNoAnswerWithAMessage)
{
    lifeVisit("P1", "2012", {"LT003"});
    put("IMPOLL7T", {{"PATNUM", "P1"}, {"EXMDAT", rkit::today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", rkit::today()}, {"QUETYP", "1"}, {"QUEVAL", "11x1"}});
    openScreen();
    ASSERT_TRUE(ready());
    pick("P1");
    // The stored "11x1" has four characters for eight questions. The "x" loads as no answer, the
    // "1" after it keeps its place as question 4, and questions 5 to 8 stay unanswered:
    // "11010000".
    EXPECT_EQ(shownAnswers("1", 8), "11010000");
    EXPECT_EQ(panel("pn_jugvl1"), "1");
    EXPECT_EQ(panel("pn_jugnm1"), "낮음");
    EXPECT_FALSE(messages_.isEmpty());
}

TEST_P(TRLT060F1Screen, HeaderClicksSortAndALabelPressTakesTheAnswerAway)
{
    lifeVisit("P2", "2012", {"LT003"});
    lifeVisit("P1", "2012", {"LT003"});
    openScreen();
    ASSERT_TRUE(ready());
    auto* g = screen_.get<StringGrid>("AdvStringGrid1");
    EXPECT_EQ(g->cells(TRLT060F1::VcOrddat, 0), "검진일자(2)");
    // The first click on the heading sorts ascending and the second turns the direction.
    drive::clickCell(g, 0, TRLT060F1::VcPatnum);
    EXPECT_EQ(g->cells(TRLT060F1::VcPatnum, 1), "P1");
    drive::clickCell(g, 0, TRLT060F1::VcPatnum);
    EXPECT_EQ(g->cells(TRLT060F1::VcPatnum, 1), "P2");

    // Either caption line of question 2 takes its answer away, and only its.
    for (const char* line : {"lb_qus102", "lb_qus102_1"}) {
        // Answered again in each pass because the press before took question 2 away. "12" checks
        // button 0 of question 1 and button 1 of question 2.
        answer("1", "12");
        ASSERT_EQ(group("1", 2)->checkedId(), 1);
        auto* label = screen_.get<QLabel>(line);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers the press before it returns, so the groups can be checked at once.
        QCoreApplication::sendEvent(label, &press);
        EXPECT_EQ(group("1", 2)->checkedId(), -1) << line;
        EXPECT_EQ(group("1", 1)->checkedId(), 0) << line;
    }
}

QVS_BOTH_ENGINES(TRLT060F1Screen);

}  // namespace
