/*
 * Checks a questionnaire screen at three levels: the functions that turn stored text into answers,
 * the tables that tie controls to columns and follow-up rules, and the built screen itself. The
 * first two need no database. For the screen, a fixture stores three visits of one patient, a test
 * may add answer rows, and a query click loads the visit list and the pages. The test then picks
 * another row, narrows the dates or sets answers, and reads the controls by object name. Answer
 * rows have to be stored before the query or row choice that reads them.
 */
#include "app/shell/Messages.h"
#include "support/ScreenDriver.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "screens/results/QuestionnaireView.h"
#include "support/DbFixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>

namespace {

using qview::QuestionGroup;

TEST(QuestionnaireCodings, ItemNumbersFlagsAndGrades)
{
    struct Case {
        QString value;
        int count;
        // A stored answer counts from 1 and an item from 0, so "0" gives -1. Text that does not
        // read as a plain number gives no value at all, and "-1" is of that kind, so a sign is not
        // accepted.
        std::optional<int> index;
    };
    // An answer above the count is held to the last item: "9" with two items gives 1, the same as
    // "2".
    for (const Case& c : std::vector<Case>{{"1", 2, 0},
                                           {"2", 2, 1},
                                           {"9", 2, 1},
                                           {"0", 3, -1},
                                           {"", 3, std::nullopt},
                                           {" ", 3, std::nullopt},
                                           {"A", 3, std::nullopt},
                                           {"-1", 3, std::nullopt}})
        EXPECT_EQ(qview::ItemIndex(c.value, c.count), c.index) << c.value.toStdString();
    // Small "y" is off, so the comparison is case sensitive.
    for (const auto& [v, on] : std::vector<std::pair<QString, bool>>{{"Y", true}, {"1", true}, {"N", false},
                                                                     {"y", false}, {"", false}, {"2", false}})
        EXPECT_EQ(qview::FlagOn(v), on) << v.toStdString();
    // The column is the digit plus 2, since the marks start at grid column 2. A digit past 4 and
    // an empty text both give -1, for no column.
    EXPECT_EQ(qview::GradeColumn("0"), 2);
    EXPECT_EQ(qview::GradeColumn("4"), 6);
    EXPECT_EQ(qview::GradeColumn("5"), -1);
    EXPECT_EQ(qview::GradeColumn(""), -1);
    // Position 3 lies past the end of a two-character value and must give empty text, so a short
    // column does not stop a load.
    EXPECT_EQ(qview::Packed("YN", 3), "");
}

TEST(QuestionnaireTables, EverySymptomPairAndEveryRuleNamesABuiltControl)
{
    // Collects the control names from every page down through sub-pages and blocks. It has to be
    // complete before the rules, dependents and fields are looked up in it.
    QSet<QString> built;
    for (const qview::Page& p : qview::Pages())
        for (const qview::SubPage& s : p.subPages)
            for (const qview::Block& b : s.blocks)
                for (const qview::Control& c : b.controls) {
                    // Controls are reached by object name, so the same name on two pages would
                    // make a lookup ambiguous.
                    EXPECT_FALSE(built.contains(c.name)) << "twice: " << c.name.toStdString();
                    built.insert(c.name);
                }
    int special = 0, second = 0;
    for (const qview::Rule& r : qview::Rules()) {
        EXPECT_TRUE(built.contains(r.source)) << r.source.toStdString();
        // startsWith gives a bool, which adds 1 or 0, so these are counts of rules by the prefix
        // of their source.
        special += r.source.startsWith("cbx_qu4");
        second += r.source.startsWith("cbx_qu8");
    }
    // The exact counts catch a dropped or doubled rule, which the membership check in the loop
    // would let pass. Adding or removing such a rule means changing the number here.
    EXPECT_EQ(special, 158);
    EXPECT_EQ(second, 61);
    for (const QString& d : qview::Dependents())
        EXPECT_TRUE(built.contains(d)) << d.toStdString();
    for (const qview::Page& p : qview::Pages())
        for (const qview::Field& f : p.fields)
            EXPECT_TRUE(built.contains(f.control)) << f.control.toStdString();
    // Spot checks of the storage rule of the special sheet.
    const qview::Page* sp = qview::PageOf("TAB04");
    // Joins column and position, as in "QUE010:11". A control without a field gives an empty
    // string, which then fails the comparison.
    auto fieldOf = [&](const QString& ctl) {
        for (const qview::Field& f : sp->fields)
            if (f.control == ctl)
                return f.column + ":" + QString::number(f.pos);
        return QString();
    };
    // The eleventh character of QUE010 belongs to cbx_qu4021. Position 0, as for ed_qu4061, goes
    // with a text that takes the whole column.
    EXPECT_EQ(fieldOf("cbx_qu4021"), "QUE010:11");
    EXPECT_EQ(fieldOf("cbx_qu4139"), "QUE120:19");
    EXPECT_EQ(fieldOf("ed_qu4061"), "QUE061:0");
}

// A test calls open once and then works through the lookup helpers. The fixture owns the screen
// and the list that collects its messages.
class TRLT040F1Screen : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMOCODMT", "IMPOL01T", "IMPOL02T", "IMPOL04T", "IMPOLTOT", "IMPOLL1T"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        // The inserts below need a working connection, so nothing is stored when the engine is not
        // ready.
        if (!ready())
            return;
        put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "01"}, {"DTLNME", "일반검진"}});
        put("IMOCODMT", {{"GRPCOD", "STU"}, {"DTLCOD", "B"}, {"DTLNME", "접수"}});
        put("IMOCODMT", {{"GRPCOD", "STU"}, {"DTLCOD", "D"}, {"DTLNME", "판정"}});
        const QString today = QDate::currentDate().toString("yyyyMMdd");
        // Dates count back from today, so the distances hold on whatever day the test runs: 10 and
        // 400 days lie within three years, about 1096 days, and the 1200 days of E3 lie beyond.
        recent = QDate::currentDate().addDays(-10).toString("yyyyMMdd");
        older = QDate::currentDate().addDays(-400).toString("yyyyMMdd");
        // The newest visit, a visit of another reservation, one outside three years.
        visit("E1", recent, "B");
        visit("E2", older, "D");
        visit("E3", QDate::currentDate().addDays(-1200).toString("yyyyMMdd"), "D");
        (void)today;
    }
    void TearDown() override
    {
        // The screen goes before the tables do. Deletions queued with deleteLater are then
        // flushed, since no event loop runs here to carry them out. Deleting a null pointer does
        // nothing, so a test that ended before open passes through as well.
        delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
    static void visit(const QString& exmdat, const QString& orddat, const QString& status)
    {
        // The visits share all key fields but the two dates, so each call needs its own EXMDAT.
        put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", exmdat}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", orddat}, {"STATUS", status}});
    }
    template <class... More>
    static void answers(const char* table, const QString& exmdat, const QString& orddat,
                        std::initializer_list<std::pair<const char*, QString>> cols)
    {
        // These key columns repeat what visit writes, which ties an answer row to its visit. The
        // caller's columns follow and must not name a key column again, or the INSERT would list
        // it twice.
        std::vector<std::pair<const char*, QString>> all = {{"PATNUM", "P1"}, {"EXMDAT", exmdat}, {"EXMSBK", "1"},
                                                            {"EXMTYP", "B"},  {"EXMKND", "01"},   {"EXMSEQ", "1"},
                                                            {"ORDDAT", orddat}};
        all.insert(all.end(), cols.begin(), cols.end());
        QStringList names, marks;
        db::Params params;
        // Name, placeholder and bound value are added in one pass, which keeps the three lists in
        // step whatever columns a test gives.
        for (const auto& [n, v] : all) {
            names << n;
            marks << QStringLiteral(":") + n;
            params.push_back({QString::fromLatin1(n), db::Value::fromText(v)});
        }
        exec("QVSOCSD",
             QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")), params);
    }
    // As the judgement and consultation screens open it.
    void open(const QStringList& key)
    {
        w = qvs::ScreenRegistry::factory("RLT040F1")(nullptr);
        // The key runs PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, and is set before
        // the query click so that the load can already see it.
        w->setProperty("VisitKey", key);
        // The number goes in before the name, since a change of the number empties the name and
        // the query refuses to run without one.
        w->findChild<QLineEdit*>("ed_patnum")->setText("P1");
        w->findChild<QLabel*>("pn_patnme")->setText("홍길동");
        QMetaObject::invokeMethod(w, "bbt_SelectClick");
        w->show();
    }
    template <class T>
    T* c(const QString& name) const
    {
        T* p = w->findChild<T*>(name);
        EXPECT_TRUE(p) << name.toStdString();
        return p;
    }
    bool ticked(const QString& n) const { return c<QCheckBox>(n)->isChecked(); }
    int item(const QString& n) const { return c<QuestionGroup>(n)->itemIndex(); }
    QString text(const QString& n) const { return c<QLineEdit>(n)->text(); }
    // isEnabled also reflects disabled parents, so a control inside a closed container reads as
    // disabled too.
    bool enabled(const QString& n) const { return w->findChild<QWidget*>(n)->isEnabled(); }
    StringGrid* list() const { return w->findChild<StringGrid*>("AdvStringGrid1"); }
    void choose(int row)
    {
        // The row is made current first, because the click handler is invoked without arguments.
        // Row 0 is the header, so visits count from 1.
        list()->setCurrentCell(row, 0);
        QMetaObject::invokeMethod(w, "AdvStringGrid1Click");
    }

    QWidget* w = nullptr;
    // Declared before the sink that is given its address: members are built in this order and
    // destroyed in reverse, so the list outlives the sink.
    QStringList messages;
    drive::MessageSink messageSink_{&messages};
    QString recent, older;
};

TEST_P(TRLT040F1Screen, ListsThreeYearsAndShowsEveryPageAsStored)
{
    // Packed columns hold one character per control. QUE001 has its first and eighth flags on, for
    // cbx_qu3011 and cbx_qu3018, and QUE002 holds the items of the same eight rows, where 1 is
    // item 0 and 2 is item 1.
    answers("IMPOL02T", "E1", recent,
            {{"QUE001", "Y000000Y"}, {"QUE002", "11111112"}, {"QUE010", "통풍"}, {"QUE011", "2001"},
             {"QUE018", "2010"}, {"QUE031", "2"}, {"QUE032", "위염"}, {"QUE061", "2"}, {"QUE071", "3"},
             {"QUE072", "2019"}, {"QUE091", "A"}, {"QUE111", "9"}});
    // QUE010 has its Y in eleventh place, the slot of cbx_qu4021. QUE020 gets a text while the
    // tenth flag is N, which shows how a text behind an unticked symptom loads.
    answers("IMPOL01T", "E1", recent,
            {{"ORDTYP", "1"}, {"QUE010", "NNNNNNNNNNY"}, {"QUE021", "기침"}, {"QUE020", "숨참"},
             {"QUES12", "벤젠"}, {"QUE120", "Y"}});
    // With every flag on, this second sheet would tick cbx_qu4001 if the two sheets were mixed.
    answers("IMPOL01T", "E1", recent, {{"ORDTYP", "2"}, {"QUE000", "YYYYYYY"}});
    answers("IMPOLTOT", "E1", recent,
            {{"QUE011", "1"}, {"QUE071", "YNY"}, {"QUE211", "2YN31"}, {"QUE241", "2NNNY"}, {"QUE242", "치은염"},
             {"QUE291", "2YY"}, {"QUE311", "Y"}, {"QUE312", ""}});
    answers("IMPOL04T", "E1", recent,
            {{"QUE011", "1"}, {"QUE012", "두통"}, {"QUE031", "3YNNNY"}, {"QUE032", "1Y"}, {"QUE041", "4"},
             {"QUE045", "2"}, {"QUE051", "12"}, {"QUE061", "22222"}, {"QUE101", "NYNYN"}});
    for (const auto& [code, val] : std::vector<std::pair<QString, QString>>{{"Q1", "2"}, {"Q2", "7"}}) {
        // Answer 2 lies inside the grade range and 7 outside it, so one row gets a mark and the
        // other none. The last digit of the code becomes DTLSEQ, in step with the row order
        // expected below.
        answers("IMPOLL1T", "E1", recent, {{"QUECOD", code}, {"QUENME", "질문" + code}, {"QUEVAL", val}});
        put("IMOCODMT", {{"GRPCOD", "QUS"}, {"DTLCOD", code}, {"DTLNME", "G1"}, {"DTLSEQ", code.right(1)}});
    }
    put("IMOCODMT", {{"GRPCOD", "ORG"}, {"DTLCOD", "G1"}, {"DTLNME", "G1"}});
    // An answer whose question has no code row is left out.
    answers("IMPOLL1T", "E1", recent, {{"QUECOD", "Q9"}, {"QUENME", "없는질문"}, {"QUEVAL", "1"}});

    open({"P1", "E1", "1", "B", "01", "1", recent});
    // cells takes the column first, then the row. The checks below read rows 1 and 2, so the test
    // stops here if they are not there.
    ASSERT_EQ(list()->rowCount(), 3) << "two visits of three years and the header";
    EXPECT_EQ(list()->cells(1, 0), "검진일자(2)");
    EXPECT_EQ(list()->cells(2, 1), "일반");
    EXPECT_EQ(list()->cells(3, 1), "1차");
    EXPECT_EQ(list()->cells(4, 1), "접수");
    EXPECT_EQ(list()->cells(4, 2), "판정");
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "2 건의 자료가 조회되었습니다.");

    // General page: packed flags, items of unticked diseases disabled, follow-ups.
    EXPECT_TRUE(ticked("cbx_qu3011"));
    EXPECT_TRUE(ticked("cbx_qu3018"));
    EXPECT_FALSE(ticked("cbx_qu3012"));
    EXPECT_EQ(item("rg_qu3011"), 0);
    EXPECT_EQ(item("rg_qu3018"), 1);
    // The second flag of QUE001 is 0 while the second character of QUE002 is 1: the stored item
    // shows although its row is closed. A load keeps what was stored; emptying belongs to a change
    // of answer.
    EXPECT_EQ(item("rg_qu3012"), 0);
    EXPECT_FALSE(enabled("rg_qu3012"));
    EXPECT_EQ(text("ed_qu3011"), "2001");
    EXPECT_TRUE(enabled("ed_qu3011"));
    EXPECT_EQ(text("ed_qu3010"), "통풍");
    EXPECT_EQ(item("rg_qu3031"), 1);
    EXPECT_EQ(text("ed_qu3031"), "위염");
    EXPECT_TRUE(enabled("ed_qu3031"));
    EXPECT_EQ(item("rg_qu3061"), 1);
    // The stored 3 is item 2, and the year edit opens on item 1, so the edit is closed but keeps
    // its text.
    EXPECT_EQ(item("rg_qu3071"), 2);
    EXPECT_EQ(text("ed_qu3071"), "2019") << "a stored year shows, greyed";
    EXPECT_FALSE(enabled("ed_qu3071"));
    EXPECT_EQ(item("rg_qu3091"), -1) << "a letter is no answer";
    EXPECT_FALSE(enabled("ed_qu3091"));
    EXPECT_EQ(item("rg_qu3111"), 3) << "above the count: the last item";

    // Special page: the sheet of type "1" only; ticked symptom opens its edit.
    EXPECT_TRUE(ticked("cbx_qu4021"));
    EXPECT_EQ(text("ed_qu4021"), "기침");
    EXPECT_TRUE(enabled("ed_qu4021"));
    EXPECT_FALSE(ticked("cbx_qu4020"));
    EXPECT_EQ(text("ed_qu4020"), "숨참");
    EXPECT_FALSE(enabled("ed_qu4020"));
    EXPECT_FALSE(ticked("cbx_qu4001")) << "the sheet of type 2 is not shown";
    EXPECT_TRUE(ticked("cbx_qu4121"));
    EXPECT_EQ(text("ed_qu4120"), "벤젠");
    EXPECT_FALSE(enabled("ed_qu4120"));

    // Oral page.
    EXPECT_EQ(item("rg_qu5011"), 0);
    EXPECT_TRUE(ticked("cbx_qu5071"));
    EXPECT_FALSE(ticked("cbx_qu5072"));
    EXPECT_TRUE(ticked("cbx_qu5073"));
    // QUE211 is "2YN31", read from the left: 2 is item 1, Y and N set the two boxes, 3 is item 2
    // and 1 is item 0. The second group is closed because its box cbx_qu5512 is off, yet it shows
    // its item.
    EXPECT_EQ(item("rg_qu5511"), 1);
    EXPECT_TRUE(ticked("cbx_qu5511"));
    EXPECT_FALSE(ticked("cbx_qu5512"));
    EXPECT_EQ(item("rg_qu5513"), 2);
    EXPECT_TRUE(enabled("rg_qu5513"));
    EXPECT_EQ(item("rg_qu5514"), 0);
    EXPECT_FALSE(enabled("rg_qu5514"));
    // In "2NNNY" the group takes the first character, so the fourth box reads the fifth.
    EXPECT_TRUE(ticked("cbx_qu5544"));
    EXPECT_EQ(text("ed_qu5541"), "치은염");
    EXPECT_TRUE(enabled("ed_qu5541"));
    EXPECT_EQ(item("rg_qu5591"), 1);
    EXPECT_TRUE(ticked("cbx_qu5591") && ticked("cbx_qu5592"));
    EXPECT_FALSE(enabled("cbx_qu5593"));
    EXPECT_TRUE(ticked("cbx_qu5611"));
    EXPECT_FALSE(enabled("eb_qu5611"));

    // Cancer page: a short packed column leaves its later groups unanswered and
    // the rest of the page still loads.
    EXPECT_EQ(item("rg_qu6011"), 0);
    EXPECT_EQ(text("ed_qu6011"), "두통");
    EXPECT_EQ(item("rg_qu6031"), 2);
    // "3YNNNY" is item 2 followed by five boxes. Item 2 opens the row, so unticked boxes are
    // enabled too. QUE032 starts with 1, item 0, which leaves its ticked box closed.
    EXPECT_TRUE(ticked("cbx_qu60311") && ticked("cbx_qu60315"));
    EXPECT_FALSE(ticked("cbx_qu60312"));
    EXPECT_TRUE(enabled("cbx_qu60312"));
    EXPECT_EQ(item("rg_qu6032"), 0);
    EXPECT_TRUE(ticked("cbx_qu60321"));
    EXPECT_FALSE(enabled("cbx_qu60321"));
    EXPECT_EQ(item("rg_qu60411"), 3);
    EXPECT_EQ(item("rg_qu60451"), 1);
    // QUE051 holds "12": the first two groups get items 0 and 1, and the third finds no character
    // and stays without an item.
    EXPECT_EQ(item("rg_qu6051"), 0);
    EXPECT_EQ(item("rg_qu6052"), 1);
    EXPECT_EQ(item("rg_qu6053"), -1);
    EXPECT_EQ(item("rg_qu6065"), 1);
    // The stored "NYNYN" has two marks, but one button of the set can be on, and the later mark is
    // the one that remains.
    EXPECT_FALSE(c<QRadioButton>("rg_qu61012")->isChecked());
    EXPECT_TRUE(c<QRadioButton>("rg_qu61014")->isChecked());

    // Special II list: one row per answer with a code row, a mark for 0 to 4 only.
    StringGrid* a = w->findChild<StringGrid*>("AdvStringGrid4");
    // This grid has no header row, so row 0 is the first question. Its answer 2 is marked in
    // column 4, two past the digit.
    ASSERT_EQ(a->rowCount(), 2);
    EXPECT_EQ(a->cells(1, 0), "질문Q1");
    EXPECT_EQ(a->cells(4, 0), "○");
    EXPECT_EQ(a->cells(1, 1), "질문Q2");
    for (int col = 2; col <= 6; ++col)
        EXPECT_EQ(a->cells(col, 1), "");
    EXPECT_EQ(w->findChild<QLabel*>("lb_question")->text(), "설문내용(2)");

    auto* tabs = w->findChild<QTabWidget*>("PageControl1");
    EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(w->findChild<QWidget*>("tab_TAB07"))));

    // The other reservation's row finds its own questionnaires: none here.
    choose(2);
    // E2 has no answer rows, so the pages must drop what E1 left behind: ticks, items, texts and
    // the open state of follow-ups.
    EXPECT_FALSE(ticked("cbx_qu3011"));
    EXPECT_EQ(item("rg_qu3011"), -1);
    EXPECT_EQ(text("ed_qu3011"), "");
    EXPECT_FALSE(enabled("ed_qu3011"));
    EXPECT_FALSE(ticked("cbx_qu4021"));
    EXPECT_FALSE(ticked("cbx_qu5511"));
    EXPECT_FALSE(enabled("cbx_qu5511"));
    EXPECT_EQ(item("rg_qu6031"), -1);
    // An emptied grid keeps one blank row, so it is the empty cell that tells it from a list with
    // one question.
    EXPECT_EQ(a->rowCount(), 1);
    EXPECT_EQ(a->cells(1, 0), "");
    EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(w->findChild<QWidget*>("tab_TAB07"))));
    // A visit without questionnaires is an ordinary case and raises no message.
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

TEST_P(TRLT040F1Screen, OtherReservationsShowTheirOwnAnswers)
{
    // Only E2 has answers here, so the tick after choosing row 2 proves that the pages are read by
    // that row's key and not by the key given at opening.
    answers("IMPOL02T", "E2", older, {{"QUE001", "Y"}, {"QUE011", "1999"}});
    open({"P1", "E1", "1", "B", "01", "1", recent});
    choose(2);
    EXPECT_TRUE(ticked("cbx_qu3011"));
    EXPECT_EQ(text("ed_qu3011"), "1999");
    // The property follows the chosen row, so code that reads it afterwards gets E2 with its own
    // order date.
    EXPECT_EQ(w->property("VisitKey").toStringList(), QStringList({"P1", "E2", "1", "B", "01", "1", older}));
}

TEST_P(TRLT040F1Screen, QueryChecksAndAnEmptyRangeClearsThePages)
{
    answers("IMPOL02T", "E1", recent, {{"QUE001", "Y"}});
    open({"P1", "E1", "1", "B", "01", "1", recent});
    ASSERT_TRUE(ticked("cbx_qu3011"));
    // A narrowed range: no visit, the pages of the earlier load are gone.
    w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate::currentDate().addDays(-20));
    // The window from 30 to 20 days ago misses both listed visits, at 10 and 400 days.
    w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate::currentDate().addDays(-30));
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "홍길동님의 자료가 없습니다.");
    EXPECT_EQ(list()->cells(1, 0), "검진일자(0)");
    EXPECT_EQ(list()->cells(0, 1), "");
    EXPECT_FALSE(ticked("cbx_qu3011"));
    // Dates stay ordered both ways.
    w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate::currentDate());
    // The start has moved past the end, which stood 20 days back, so the end is pulled up to
    // today. Below, an end of five days ago pulls the start back the same way.
    EXPECT_EQ(w->findChild<QDateEdit*>("dtp_ToDate")->date(), QDate::currentDate());
    w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate::currentDate().addDays(-5));
    EXPECT_EQ(w->findChild<QDateEdit*>("dtp_FromDate")->date(), QDate::currentDate().addDays(-5));
    // A typed number empties the name; the query then asks for it.
    w->findChild<QLineEdit*>("ed_patnum")->setText("P2");
    EXPECT_EQ(w->findChild<QLabel*>("pn_patnme")->text(), "");
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    w->findChild<QLineEdit*>("ed_patnum")->clear();
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    // The name is empty in both queries. With a number the name is asked for, and without one the
    // other message comes, so the number is checked first.
    EXPECT_EQ(messages, QStringList({"수진자명이 없습니다.", "수진자 정보가 없습니다."}));
}

TEST_P(TRLT040F1Screen, EachFollowUpRuleOpensAndEmptiesItsDependents)
{
    // No answers are stored, so the states below come from the values the test sets.
    open({"P1", "E1", "1", "B", "01", "1", recent});
    struct Case {
        QString source;
        int open;   // the answer that opens (1 = ticked for a box)
        int other;  // an answer that closes
        QString dependent;
    };
    // The opening answer differs by question: rg_qu3071 opens on item 1 and closes on 2, while
    // rg_qu6011 opens on item 0.
    for (const Case& k : std::vector<Case>{{"cbx_qu3011", 1, 0, "ed_qu3011"},
                                           {"cbx_qu3018", 1, 0, "ed_qu3010"},
                                           {"rg_qu3031", 1, 0, "ed_qu3031"},
                                           {"rg_qu3071", 1, 2, "ed_qu3071"},
                                           {"rg_qu5544_parent", 0, 0, ""},
                                           {"cbx_qu5607", 1, 0, "ed_qu5601"},
                                           {"cbx_qu5622", 1, 0, "eb_qu5611"},
                                           {"rg_qu6011", 0, 1, "ed_qu6011"},
                                           {"rg_qu6021", 1, 0, "ed_qu6021"},
                                           {"rg_qu6081", 0, 1, "ed_qu6081"},
                                           {"rg_qu6091", 2, 0, "ed_qu6091"},
                                           {"rg_qu7011", 1, 2, "ed_qu7011"},
                                           {"cbx_qu4001", 1, 0, "ed_qu4001"},
                                           {"cbx_qu4240", 1, 0, "ed_qu4240"}}) {
        if (k.dependent.isEmpty())
            continue;
        // Boxes and groups share the table. For a checkbox 1 ticks and any other value unticks;
        // for a group the number is the item index, counted from 0.
        auto set = [&](int answer) {
            if (auto* b = w->findChild<QCheckBox*>(k.source))
                b->setChecked(answer == 1);
            else
                c<QuestionGroup>(k.source)->setItemIndex(answer);
        };
        set(k.open);
        ASSERT_TRUE(enabled(k.dependent)) << k.source.toStdString();
        // The dummy text shows that closing empties the edit. Reopening must then give an empty
        // edit, so that an old text does not return under a new answer.
        c<QLineEdit>(k.dependent)->setText("x");
        set(k.other);
        EXPECT_FALSE(enabled(k.dependent)) << k.source.toStdString();
        EXPECT_EQ(text(k.dependent), "") << k.source.toStdString();
        set(k.open);
        EXPECT_EQ(text(k.dependent), "") << "reopens empty: " << k.source.toStdString();
        set(k.other);
    }
    // Every item of question 9 opens the start year; setting no item by code leaves it.
    for (int i = 0; i < 5; ++i) {
        c<QuestionGroup>("rg_qu3091")->setItemIndex(i);
        EXPECT_TRUE(enabled("ed_qu3091")) << i;
    }
    c<QuestionGroup>("rg_qu3091")->setItemIndex(-1);
    EXPECT_TRUE(enabled("ed_qu3091"));
    // Caries row: jaw boxes, then the nine-item group; "없음" closes all four.
    c<QuestionGroup>("rg_qu5511")->setItemIndex(1);
    EXPECT_TRUE(enabled("cbx_qu5511"));
    EXPECT_FALSE(enabled("rg_qu5513"));
    c<QCheckBox>("cbx_qu5511")->setChecked(true);
    EXPECT_TRUE(enabled("rg_qu5513"));
    EXPECT_FALSE(enabled("rg_qu5514"));
    c<QuestionGroup>("rg_qu5513")->setItemIndex(4);
    // The reset has to pass through both levels: the box is unticked, and the group behind it
    // loses item 4 and goes to -1, though the test never unticks the box itself.
    c<QuestionGroup>("rg_qu5511")->setItemIndex(0);
    EXPECT_FALSE(ticked("cbx_qu5511"));
    EXPECT_FALSE(enabled("cbx_qu5511"));
    EXPECT_EQ(item("rg_qu5513"), -1);
    EXPECT_FALSE(enabled("rg_qu5513"));
    // Periodontal row: "없음" unticks the four boxes and empties the other text.
    c<QuestionGroup>("rg_qu5541")->setItemIndex(1);
    c<QCheckBox>("cbx_qu5544")->setChecked(true);
    c<QLineEdit>("ed_qu5541")->setText("기타");
    c<QuestionGroup>("rg_qu5541")->setItemIndex(0);
    EXPECT_FALSE(ticked("cbx_qu5544"));
    EXPECT_FALSE(enabled("cbx_qu5541"));
    EXPECT_EQ(text("ed_qu5541"), "");
    // Dentures: item 1's boxes give way to item 2's, unticked; item 0 closes all.
    c<QuestionGroup>("rg_qu5591")->setItemIndex(1);
    c<QCheckBox>("cbx_qu5591")->setChecked(true);
    // Going straight from item 1 to item 2 must close one pair and open the other in a single
    // change, without passing through item 0.
    c<QuestionGroup>("rg_qu5591")->setItemIndex(2);
    EXPECT_FALSE(ticked("cbx_qu5591"));
    EXPECT_FALSE(enabled("cbx_qu5591"));
    EXPECT_TRUE(enabled("cbx_qu5593"));
    EXPECT_FALSE(ticked("cbx_qu5593"));
    c<QuestionGroup>("rg_qu5591")->setItemIndex(0);
    EXPECT_FALSE(enabled("cbx_qu5593"));
    // Cancer family row "Y" to "?" unticks and closes its five boxes.
    c<QuestionGroup>("rg_qu6033")->setItemIndex(2);
    c<QCheckBox>("cbx_qu60332")->setChecked(true);
    // Item 2 opens this row, as the stored 3 of QUE031 does for its neighbour in the load test;
    // item 1 closes it.
    c<QuestionGroup>("rg_qu6033")->setItemIndex(1);
    EXPECT_FALSE(ticked("cbx_qu60332"));
    EXPECT_FALSE(enabled("cbx_qu60335"));
    // Life-transition smoking: the five edits of 4-2 give way to the four of 4-3.
    c<QuestionGroup>("rg_qu7041")->setItemIndex(1);
    c<QLineEdit>("ed_qu7041")->setText("20");
    c<QuestionGroup>("rg_qu7041")->setItemIndex(2);
    EXPECT_EQ(text("ed_qu7041"), "");
    EXPECT_FALSE(enabled("ed_qu7045"));
    EXPECT_TRUE(enabled("ed_qu7046"));
    // Special II: a symptom opens only its own scale.
    c<QCheckBox>("cbx_qu8003")->setChecked(true);
    EXPECT_TRUE(enabled("rg_qu8003"));
    EXPECT_FALSE(enabled("rg_qu8004"));
    c<QuestionGroup>("rg_qu8003")->setItemIndex(2);
    c<QCheckBox>("cbx_qu8003")->setChecked(false);
    // The scale goes back to -1 and not to item 0, since item 0 is itself an answer.
    EXPECT_EQ(item("rg_qu8003"), -1);
    EXPECT_FALSE(enabled("rg_qu8003"));
}

// TEST_P cases run only through an instantiation of their suite; the two plain tests at the top do
// not depend on it.
QVS_BOTH_ENGINES(TRLT040F1Screen);

}  // namespace
