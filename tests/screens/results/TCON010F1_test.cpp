/*
 * Drives the screen registered as CON010F1 against seeded tables and compares its widgets, its
 * stored rows and what it hands to other forms. SetUp routes messages and questions into the
 * fixture, swaps three registered forms for fakes and inserts the visits; a case then calls open()
 * and picks a row with choose() before it touches anything that belongs to a visit. Slots are
 * called by name and widgets found by object name, so those names are the contract between the
 * cases and the screen. The fakes report through one shared list, con010Seen, which TearDown
 * empties after it has put the real factories back.
 */
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "support/DbFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <map>

namespace {

// What a screen or dialog opened from the consultation screen was handed.
struct Con010Seen {
    // Registry name of the form for the dialog, the object name at the time of the search for a
    // screen.
    QString form;
    QMap<QString, QString> values;
};
// Global because the registered factories build the fakes without any reference to the fixture.
// Entries stay in the order the forms were opened, and TearDown clears them so that the next case
// counts from zero.
QList<Con010Seen> con010Seen;

// Flattens a form into name and text pairs by walking its children. Two children with one name
// would leave only the later one in the map.
QMap<QString, QString> con010Snapshot(QObject* w)
{
    QMap<QString, QString> m;
    for (QObject* o : w->findChildren<QObject*>()) {
        // The date branch must come first: a QDateEdit has a text property too, and its text
        // follows the display format, whereas the comparison needs a fixed form such as
        // "20240105".
        if (auto* d = qobject_cast<QDateEdit*>(o))
            m[o->objectName()] = d->date().toString("yyyyMMdd");
        else if (!o->objectName().isEmpty() && o->property("text").isValid())
            m[o->objectName()] = o->property("text").toString();
    }
    // Values handed over as properties, not in widgets. One that was not set reads as an empty
    // string, so a missing hand-over shows up as a failed comparison instead of a missing key.
    for (const char* p : {"PatNum", "ExmDat", "ExmSbk", "ExmTyp", "ExmKnd", "ExmSeq", "VisitStatus", "CustCd",
                          "PkgCod", "ExamYear"})
        m[p] = w->property(p).toString();
    // This one is a string list, so it is joined to be compared as a single text; an unset key
    // gives an empty string.
    m["VisitKey"] = w->property("VisitKey").toStringList().join('|');
    return m;
}

// Stands in for the history and the viewer: records its hand-over at the search.
class Con010FakeScreen : public QWidget {
    Q_OBJECT
public:
    // Builds only the fields the hand-over fills. The caller finds them by object name, so a field
    // added to the hand-over needs its name here before the snapshot can show it.
    Con010FakeScreen()
    {
        for (const char* name : {"ed_patnum"})
            (new QLineEdit(this))->setObjectName(name);
        for (const char* name : {"pn_patnme", "pn_resno", "pn_sex", "pn_age"})
            (new QLabel(this))->setObjectName(name);
        // Closing the window frees it; one left open is collected in TearDown.
        setAttribute(Qt::WA_DeleteOnClose);
    }
public slots:
    // Keeps the name of the slot that starts a search, so the snapshot holds just what was set
    // before that call. The fake gives itself no object name: the form recorded is whatever name
    // it received after construction.
    void bbt_SelectClick() { con010Seen << Con010Seen{objectName(), con010Snapshot(this)}; }
};

// Stands in for the added-items dialog: records what it was given when shown.
class Con010FakeDialog : public QDialog {
    Q_OBJECT
public:
    // Takes its parent from the factory, unlike the fake screen, whose factory ignores it and
    // leaves a top-level window.
    explicit Con010FakeDialog(QWidget* parent) : QDialog(parent)
    {
        (new QDateEdit(this))->setObjectName("dtp_seldat");
        for (const char* name : {"pn_patnum", "pn_patnme", "pn_resno", "pn_sex", "pn_age", "pn_exmsbk", "pn_exmtyp",
                                 "pn_exmknd", "pn_exmseq"})
            (new QLabel(this))->setObjectName(name);
        // A zero timer fires only when the event loop next turns, after the code that creates the
        // dialog has filled it. Recording in the constructor would see empty fields, and without
        // accept() a modal dialog would wait for a user and hang the case.
        QTimer::singleShot(0, this, [this] {
            con010Seen << Con010Seen{"IMD016F1", con010Snapshot(this)};
            accept();
        });
    }
};

// One fixture object exists per case, so the recorded messages, the answer and the order counter
// start afresh; only the registries, the sinks and con010Seen outlive it and need undoing.
class TCON010F1Screen : public DbTest {
protected:
    // Holds each table that SetUp inserts into, directly or through visit() and item().
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMEXAMMT", "QVSITEMT",
                "IMEXRAYT", "IMPOL00T", "IMCLINMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        // The sinks capture this fixture, which is why TearDown must replace them before the
        // object goes away.
        qvs::setMessageSink([this](qvs::MessageKind, const QString& t) { messages << t; });
        // Reads the answer at the moment of the question, so a case can switch between "No" and
        // "Yes" without installing another sink.
        qvs::setQuestionSink([this](const QString& t) {
            asked << t;
            return answer;
        });
        for (const char* form : {"IMD040F1", "RLT040F1"}) {
            // Kept before the fake goes in, as the registry is shared by the whole test program.
            realScreens[form] = qvs::ScreenRegistry::factory(form);
            qvs::ScreenRegistry::add(form, [](QWidget*) -> QWidget* { return new Con010FakeScreen; });
        }
        realDialog = qvs::DialogRegistry::factory("IMD016F1");
        qvs::DialogRegistry::remove("IMD016F1");
        qvs::DialogRegistry::add("IMD016F1", [](QWidget* parent) -> QDialog* { return new Con010FakeDialog(parent); });

        // No sex is stored; it follows from the seventh digit of the resident number.
        // 800101-1234567 has 1, a man, 850202-2234567 has 2, a woman, and P3 has 1 again. The
        // choice between male and female bounds rests on this.
        put("IMPATBAT", {{"PATNUM", "P1"}, {"PATNME", "홍길동"}, {"RESNO", "8001011234567"}});
        put("IMPATBAT", {{"PATNUM", "P2"}, {"PATNME", "김영희"}, {"RESNO", "8502022234567"}});
        put("IMPATBAT", {{"PATNUM", "P3"}, {"PATNME", "이재검"}, {"RESNO", "8403031234567"}});
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"USETYP", "Y"}});
        // The waiting visit most cases work on: its flag is "N" and its status "B", so it can
        // still be completed, cancelled and edited.
        visit("P1", "20240105", "20240105", "1", "B", {{"CONTYP", "N"}, {"ORDTIM", "0930"}, {"CONTP2", "Y"},
                                                      {"JUGDOT", "DR1"}, {"REQDAT", "20240106"},
                                                      {"REMARK", "접수 메모"}, {"REMAK2", "올해 진찰"}});
        // Completed and already judged (status "D" with a judgement date), the state in which
        // completing and cancelling are both closed.
        visit("P2", "20240105", "20240105", "1", "D", {{"CONTYP", "Y"}, {"ORDTIM", "1000"}, {"JUGDAT", "20240106"}});
        // P3's second round. It shares the examination date 20240103 with the first round and
        // differs in order date and round number, so neither the number nor the examination date
        // alone identifies it. CONTYP is left out on purpose for the empty-flag check.
        visit("P3", "20240103", "20240110", "2", "B", {{"ORDTIM", "1100"}});
        visit("P3", "20240103", "20240103", "1", "D", {{"CONTYP", "Y"}, {"JUGDAT", "20240104"}});
        // Lies outside the January range that open() sets, so the plain list leaves it out while
        // the search by number and the history must still find it.
        visit("P1", "20230105", "20230105", "1", "D", {{"CONTYP", "Y"}, {"REMAK2", "작년 진찰"}});
        // Only the first entry spells out std::tuple: it fixes the element type to which the
        // braced entries after it convert, so it has to stay first or hand that spelling on.
        for (auto [g, c, n, t, s] : {std::tuple{"SBK", "1", "상", "", "1"}, {"TYP", "B", "일반", "", "1"},
                                     {"KND", "01", "일반검진", "", "1"}, {"SEQ", "1", "1차", "", "1"},
                                     {"SEQ", "2", "2차", "", "2"}, {"DOT", "DR1", "김의사", "", "1"},
                                     {"EPG", "01", "혈액", "", "1"}, {"XRA", "X01", "정상", "A", "1"},
                                     {"XRA", "X04", "활동성폐결핵", "R", "2"}})
            put("IMOCODMT", {{"GRPCOD", g}, {"DTLCOD", c}, {"DTLNME", n}, {"DTLTYP", t}, {"DTLSEQ", s},
                             {"USETYP", "Y"}});
        // Becomes a two-digit print position, "01" to "11". The padding keeps text order equal to
        // number order; without it "10" would sort before "2".
        int seq = 0;
        // The meal hour comes first and the glucose second, which the name with the meal hour
        // depends on. Type "T" items end up in the text grid, "D" and "W" items in the result
        // grid. Only HGB has bounds that differ by sex: 13 to 17 for men, 12 to 16 for women.
        for (auto [code, name, type, low, high, flow, fhigh] :
             {std::tuple{"OB002", "식사후시간", "D", "", "", "", ""}, {"L0MC3711", "혈당", "D", "70", "100", "70", "100"},
              {"HB001", "수축기혈압", "D", "90", "120", "90", "120"}, {"U001", "요단백", "W", "음성", "", "음성", ""},
              {"C001", "콜레스테롤", "D", "10", "100", "10", "100"}, {"HGB", "혈색소", "D", "13", "17", "12", "16"},
              {"G2101", "흉부촬영", "T", "", "", "", ""}, {"OY051", "과거병력", "T", "", "", "", ""},
              {"OY300", "소변소견", "T", "", "", "", ""}, {"OY301", "기타소견", "T", "", "", "", ""},
              {"OY116", "구강소견", "T", "", "", "", ""}})
            put("QVSITEMT", {{"EXAMYY", "2024"}, {"EXMCOD", code}, {"EXMNMK", name}, {"MALELP", low},
                             {"MALEHP", high}, {"FELELP", flow}, {"FELEHP", fhigh}, {"PRNGRP", "01"},
                             {"PRNSEQ", QStringLiteral("%1").arg(++seq, 2, 10, QLatin1Char('0'))}, {"RSLTYP", type}});
        // Two hours after the meal: the glucose row that follows is then named "혈당(식후2시간)".
        item("P1", "20240105", "20240105", "1", "OB002", "D", "2");
        // 150 is over the upper bound of 100.
        item("P1", "20240105", "20240105", "1", "L0MC3711", "D", "150");
        item("P1", "20240105", "20240105", "1", "HB001", "D", "110");
        // A worded result, compared with the expected word "음성" and not with a range.
        item("P1", "20240105", "20240105", "1", "U001", "W", "Positive");
        // 50 lies well inside 10 to 100; the class "B" alone has to bring the mark.
        item("P1", "20240105", "20240105", "1", "C001", "D", "50", "B");
        item("P1", "20240105", "20240105", "1", "G2101", "T", "", "", "폐결핵 의증");
        item("P1", "20240105", "20240105", "1", "OY051", "T");
        item("P1", "20240105", "20240105", "1", "OY300", "T");
        // The normal phrase itself, stored from the start, so it serves both the check for
        // unmarked texts and the one for defaults.
        item("P1", "20240105", "20240105", "1", "OY301", "T", "", "", "특이소견없음");
        item("P1", "20240105", "20240105", "1", "OY116", "T");
        // A meal hour and a result that are no numbers mark nothing and stop nothing.
        item("P2", "20240105", "20240105", "1", "OB002", "D", "두시간");
        item("P2", "20240105", "20240105", "1", "L0MC3711", "D", "150");
        item("P2", "20240105", "20240105", "1", "HB001", "D", "abc");
        // 12.5 is inside the female range of 12 to 16 but under the male minimum of 13, so taking
        // the wrong bounds would produce a mark.
        item("P2", "20240105", "20240105", "1", "HGB", "D", "12.5");
        // The first round of P3's second round: a man's haemoglobin under his bounds.
        item("P3", "20240103", "20240103", "1", "HGB", "D", "12.5", "R");
        // Inside 13 to 17, so in the second round the current value is unmarked while the first
        // round's 12.5 is marked.
        item("P3", "20240103", "20240110", "2", "HGB", "D", "14");
        // Items of another year's master, printed with the glucose before the meal hour.
        for (auto [code, name, seq] : {std::tuple{"L0MC3711", "혈당", "01"}, {"OB002", "식사후시간", "02"}})
            put("QVSITEMT", {{"EXAMYY", "2023"}, {"EXMCOD", code}, {"EXMNMK", name}, {"PRNGRP", "01"},
                             {"PRNSEQ", seq}, {"RSLTYP", "D"}});
        // The last argument is the item's own year. The visit itself says 2024, so these two rows
        // are named and ordered as expected only if the master is looked up by the item's year.
        item("P3", "20240103", "20240110", "2", "L0MC3711", "D", "150", "", "", "2023");
        item("P3", "20240103", "20240110", "2", "OB002", "D", "2", "", "", "2023");
        put("IMEXRAYT", {{"PATNUM", "P1"}, {"ORDDAT", "20240105"}, {"EXMCOD", "G2101"}, {"JUGCOD", "X01"},
                         {"JUGTYP", "A"}, {"JUGNME", "정상"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"},
                         {"EXMTYP", "B"}, {"EXMKND", "01"}, {"EXMSEQ", "1"}});
        // The first text is short and has a letter in it: positions five to seven are absent and
        // position two is no digit. Reading and rewriting it must cope with both.
        put("IMPOL00T", {{"PATNUM", "P1"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20240105"}, {"QUE011", "2X21"},
                         {"QUE012", "2222222"}, {"QUE021", "11111"}});
        put("IMCLINMT", {{"PATNUM", "P1"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20240105"}, {"ORDTYP", "0"},
                         {"REMARK", "추적 메모"}});
    }
    // Undoes the global changes first, then destroys the widgets, and leaves the base class for
    // last so that the screen is gone before the database part is taken down.
    void TearDown() override
    {
        qvs::setMessageSink({});
        qvs::setQuestionSink({});
        for (const auto& [form, factory] : realScreens) {
            qvs::ScreenRegistry::remove(form);
            // An empty factory means nothing was registered under that name before, so the name is
            // left free.
            if (factory)
                qvs::ScreenRegistry::add(form, factory);
        }
        qvs::DialogRegistry::remove("IMD016F1");
        if (realDialog)
            qvs::DialogRegistry::add("IMD016F1", realDialog);
        con010Seen.clear();
        // The screen was created without a parent, so the fixture owns it. In a case that never
        // opened it the pointer is null and the delete does nothing.
        delete w;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<Con010FakeScreen*>(top))
                top->deleteLater();
        // Deletes the fakes now: deleteLater() only posts an event, and no event loop is sure to
        // turn before the next case starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }

    // Inserts one visit with the fixed key parts "1", "B" and "01", customer C1 and year 2024. The
    // extra columns are appended, not merged, so they must not repeat a column from the fixed
    // list.
    static void visit(const char* patnum, const char* exmdat, const char* orddat, const char* seq, const char* status,
                      std::initializer_list<std::pair<const char*, QString>> more)
    {
        std::vector<std::pair<const char*, QString>> cols = {
            {"PATNUM", patnum}, {"EXMDAT", exmdat},   {"EXMSBK", "1"},    {"EXMTYP", "B"},     {"EXMKND", "01"},
            {"EXMSEQ", seq},    {"ORDDAT", orddat},   {"STATUS", status}, {"CUSTCD", "C1"},    {"EXAMYY", "2024"},
            {"PKGCOD", "G0101"}, {"PKGNME", "일반A"}, {"JUGTYP", "Y"}};
        cols.insert(cols.end(), more.begin(), more.end());
        QStringList names, marks;
        db::Params params;
        for (const auto& [n, v] : cols) {
            names << n;
            // Each placeholder is named after its column, which ties the value to it by name and
            // not by position.
            marks << QStringLiteral(":") + n;
            params.push_back({QString::fromLatin1(n), db::Value::fromText(v)});
        }
        exec("QVSOCSD", "INSERT INTO IMRESVMT (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")", params);
    }
    // Inserts one examination item for a visit. A number or word goes to RESLT1 and a free text to
    // RESLT2, so a text item passes an empty result and class first. The key has to match a
    // visit() row for the item to belong to it.
    void item(const char* patnum, const char* exmdat, const char* orddat, const char* seq, const char* code,
              const char* type, const char* result = "", const char* jugtyp = "", const char* text = "",
              const char* examyy = "2024")
    {
        put("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", exmdat}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", seq}, {"ORDDAT", orddat},
                         {"ORDNUM", QString::number(++order)}, {"EXMCOD", code}, {"RSLTYP", type},
                         {"RESLT1", result}, {"RESLT2", text}, {"JUGTYP", jugtyp}, {"USETYP", "Y"},
                         {"EXAMYY", examyy}, {"KNDTYP", "01"}});
    }

    // Sets fixed dates before listing, so that the seeded January visits are in range on whatever
    // day the tests run.
    void open()
    {
        w = qvs::ScreenRegistry::factory("CON010F1")(nullptr);
        w->show();
        w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2024, 1, 31));
        w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2024, 1, 1));
        list = grid("AdvStringGrid1");
        select();
    }
    // The fixture knows the screen only as a QWidget, hence the call by name. On one thread it
    // runs to its end before returning, so results can be read on the next line.
    void select() { QMetaObject::invokeMethod(w, "bbt_SelectClick"); }
    StringGrid* grid(const char* name) const { return w->findChild<StringGrid*>(name); }
    template <typename T>
    T* child(const char* name) const
    {
        T* c = w->findChild<T*>(name);
        // EXPECT, because the ASSERT macros cannot be used in a function that returns a value. The
        // name in the message tells which widget is absent.
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    bool enabled(const char* button) const { return child<QPushButton>(button)->isEnabled(); }
    // Needs the date as well as the number, since P1 and P3 have more than one visit. The search
    // starts below the header in row 0, and -1 stands for not found, so callers test for a row
    // above 0.
    int rowOf(const QString& patnum, const QString& date = "2024-01-05") const
    {
        for (int r = 1; r < list->rowCount(); ++r)
            if (list->cells(3, r) == patnum && list->cells(1, r) == date)
                return r;
        return -1;
    }
    // Moves to the row and then calls the click slot itself. A failed ASSERT here leaves only this
    // helper, not the calling case.
    void choose(const QString& patnum, const QString& date = "2024-01-05")
    {
        const int r = rowOf(patnum, date);
        ASSERT_GT(r, 0) << patnum.toStdString();
        list->setCurrentCell(r, 0);
        QMetaObject::invokeMethod(w, "AdvStringGrid1Click");
    }
    // Returns the first match below the header, or -1. The cases look rows up by item code in
    // column 12, so most checks do not depend on the row order.
    static int rowWith(StringGrid* g, int col, const QString& text)
    {
        for (int r = 1; r < g->rowCount(); ++r)
            if (g->cells(col, r) == text)
                return r;
        return -1;
    }
    // Selects an item of the text grid by its code; a visit must have been chosen first, as that
    // is what fills the grid.
    void chooseText(const QString& code)
    {
        StringGrid* t = grid("AdvStringGrid3");
        const int r = rowWith(t, 12, code);
        ASSERT_GT(r, 0) << code.toStdString();
        t->setCurrentCell(r, 1);
        QMetaObject::invokeMethod(w, "AdvStringGrid3Click");
    }
    // Sends the key straight to the widget, so no window needs the focus and the handler has
    // finished on return.
    void key(int k, Qt::KeyboardModifiers mods, const char* target = "AdvStringGrid1")
    {
        QKeyEvent press(QEvent::KeyPress, k, mods);
        QCoreApplication::sendEvent(w->findChild<QWidget*>(target), &press);
        // The application keeps the modifiers of the last key pressed: none
        // held for the tests after this one.
        QKeyEvent none(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier);
        QCoreApplication::sendEvent(w->findChild<QWidget*>(target), &none);
    }
    // First column of the first row. No row at all gives an empty string too, so an expected ""
    // does not prove that the row exists.
    static QString value(const QString& sql) { return column("QVSOCSD", sql).value(0); }
    QString status() const { return child<QStatusBar>("StatusBar1")->currentMessage(); }

    QWidget* w = nullptr;
    // A child of the screen, valid only between open() and the delete in TearDown.
    StringGrid* list = nullptr;
    QStringList messages, asked;
    bool answer = true;
    int order = 0;
    std::map<QString, qvs::ScreenFactory> realScreens;
    qvs::DialogFactory realDialog;
};

// The steps share one screen and build on each other: each filter is set back before the next one
// is tried.
TEST_P(TCON010F1Screen, ListsVisitsWithCountsFiltersAndSorting)
{
    open();
    // Four of the five seeded visits fall in January 2024; the header carries that count.
    ASSERT_EQ(list->cells(1, 0), "검진일자(4)");
    // P2 and P3's first round are completed; P1 with "N" and P3's second round with no flag make
    // up the two that wait.
    EXPECT_EQ(child<QLabel>("pn_County")->text(), "2");
    EXPECT_EQ(child<QLabel>("pn_Countn")->text(), "2") << "an empty consultation flag counts as waiting";
    const int p1 = rowOf("P1"), p2 = rowOf("P2"), p3 = rowOf("P3", "2024-01-10");
    ASSERT_GT(p1, 0);
    ASSERT_GT(p2, 0);
    ASSERT_GT(p3, 0);
    EXPECT_EQ(list->cells(2, p1), "09:30");
    EXPECT_EQ(list->cells(4, p1), "홍길동");
    EXPECT_EQ(list->cells(5, p2), "○");
    EXPECT_EQ(list->cells(5, p1), "");
    // Three columns joined into one text: "상", "일반" and "일반검진", each the name behind a stored
    // code.
    EXPECT_EQ(list->cells(6, p1) + list->cells(7, p1) + list->cells(8, p1), "상일반일반검진");
    EXPECT_EQ(list->cells(9, p3), "2차");
    EXPECT_EQ(list->cells(11, p1), "한국상사");
    EXPECT_EQ(list->cells(12, p2), "2024-01-06");
    EXPECT_EQ(list->cells(26, p2), "D");
    EXPECT_EQ(list->cells(27, p1), "8001011234567");
    EXPECT_EQ(list->cells(30, p1), "20240106");
    EXPECT_EQ(list->cells(36, p1), "Y");

    // "대기" lists exactly "N"; "완료" exactly "Y".
    child<QRadioButton>("rg_status_2")->click();
    // One row, although two visits are counted as waiting: P3's second round has no flag and the
    // filter asks for an exact "N".
    EXPECT_EQ(list->cells(1, 0), "검진일자(1)");
    EXPECT_EQ(list->cells(3, 1), "P1");
    child<QRadioButton>("rg_status_1")->click();
    EXPECT_EQ(list->cells(1, 0), "검진일자(2)");
    EXPECT_GT(rowOf("P2"), 0);
    EXPECT_GT(rowOf("P3", "2024-01-03"), 0);
    child<QRadioButton>("rg_status_0")->click();

    // The doctor filter.
    auto* doctor = child<QComboBox>("cbx_doctor");
    EXPECT_EQ(doctor->itemText(0), "선택하세요!!!");
    // Selected by the code held as item data, since the visible text is the doctor's name.
    doctor->setCurrentIndex(doctor->findData("DR1"));
    select();
    EXPECT_EQ(list->cells(1, 0), "검진일자(1)");
    doctor->setCurrentIndex(0);

    // Header clicks: the examinee number twice flips the order; another header keeps it.
    QMetaObject::invokeMethod(w, "AdvStringGrid1ClickCell", Q_ARG(int, 0), Q_ARG(int, 3));
    EXPECT_EQ(child<QLabel>("pn_sortyp")->text(), "PNO");
    EXPECT_EQ(child<QLabel>("pn_sortp2")->text(), "A");
    EXPECT_EQ(list->cells(3, 1), "P1");
    QMetaObject::invokeMethod(w, "AdvStringGrid1ClickCell", Q_ARG(int, 0), Q_ARG(int, 3));
    EXPECT_EQ(child<QLabel>("pn_sortp2")->text(), "D");
    EXPECT_EQ(list->cells(3, 1), "P3");
    QMetaObject::invokeMethod(w, "AdvStringGrid1ClickCell", Q_ARG(int, 0), Q_ARG(int, 5));
    EXPECT_EQ(child<QLabel>("pn_sortp2")->text(), "D");
    EXPECT_EQ(list->cells(3, 1), "P3");

    // An examinee number reaches 730 days back.
    QMetaObject::invokeMethod(w, "Panel20Click");
    // Asks whether the widget would show if the screen did, which does not depend on the window
    // being on display.
    EXPECT_FALSE(child<QComboBox>("cbx_doctor")->isVisibleTo(w));
    child<QLineEdit>("ed_pat")->setText("P1");
    select();
    // The visit of 2023-01-05 lies 391 days before the end date of 2024-01-31, inside the 730
    // days, though the start date still says 2024-01-01.
    EXPECT_EQ(list->cells(1, 0), "검진일자(2)");
    EXPECT_GT(rowOf("P1", "2023-01-05"), 0);

    // Nothing found: said in the status bar; the visit on screen stays.
    choose("P1");
    child<QLineEdit>("ed_pat")->setText("NOBODY");
    select();
    EXPECT_EQ(status(), "등록된 자료가 없습니다.");
    // The header and one blank row: an empty list keeps a row, so the row count alone does not
    // tell that nothing was found.
    EXPECT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->cells(0, 1), "");
    EXPECT_EQ(child<QLabel>("pn_patnum")->text(), "P1");
    QMetaObject::invokeMethod(w, "Panel20Click");
    EXPECT_EQ(child<QLineEdit>("ed_pat")->text(), "");
}

// Goes through three visits on the same screen, so it also shows that marks, panels and buttons of
// one visit do not linger on the next.
TEST_P(TCON010F1Screen, LoadsAVisitWithMarksFirstRoundResultsAndHistory)
{
    open();
    choose("P1");
    EXPECT_EQ(child<QLabel>("pn_patnme")->text(), "홍길동");
    EXPECT_EQ(child<QLabel>("pn_sextyp")->text(), "M");
    EXPECT_EQ(child<QLabel>("pn_exmtyp")->text(), "상/일반");
    EXPECT_EQ(child<QLabel>("pn_exmknd")->text(), "일반검진/1차");
    EXPECT_EQ(child<QLabel>("pn_pkgnme")->text(), "일반A");
    // With the flag at "N" and the visit not yet judged, completing is offered and cancelling is
    // not.
    EXPECT_TRUE(enabled("bbt_jugtpy"));
    EXPECT_FALSE(enabled("bbt_jugtpn"));
    EXPECT_TRUE(enabled("bbt_update"));
    EXPECT_TRUE(enabled("bbt_exmadd"));
    EXPECT_TRUE(enabled("bbt_history"));
    EXPECT_FALSE(child<QPushButton>("bbt_answer")->isVisibleTo(w));
    EXPECT_TRUE(child<QRadioButton>("rg_contp2_0")->isChecked());
    EXPECT_TRUE(child<QPlainTextEdit>("mm_remak5")->isVisibleTo(w));
    EXPECT_EQ(child<QPlainTextEdit>("mm_remak5")->toPlainText(), "추적 메모");
    EXPECT_TRUE(child<QPlainTextEdit>("mm_remrk2")->isVisibleTo(w));
    EXPECT_EQ(child<QPlainTextEdit>("mm_remrk2")->toPlainText(), "접수 메모");
    EXPECT_FALSE(grid("AdvStringGrid8")->isVisibleTo(w));

    StringGrid* res = grid("AdvStringGrid2");
    EXPECT_EQ(res->cells(1, 0), "검사항목(5)");
    // Expected name, mark and reference per code. The arrow to the right stands for over the
    // range, as with 150 against 70~100; the one to the left also serves a wrong word and a class
    // "B". A worded item shows "-" in place of a range.
    struct Row {
        const char *code, *name, *mark, *ref;
    } rows[] = {
        {"OB002", "식사후시간", "", ""},
        {"L0MC3711", "혈당(식후2시간)", "▶", "70~100"},
        {"HB001", "수축기혈압", "", "90~120"},
        {"U001", "요단백", "◀", "-"},
        {"C001", "콜레스테롤", "◀", "10~100"},  // class "B" inside the range
    };
    for (const Row& r : rows) {
        const int at = rowWith(res, 12, r.code);
        ASSERT_GT(at, 0) << r.code;
        EXPECT_EQ(res->cells(1, at), QString::fromUtf8(r.name)) << r.code;
        EXPECT_EQ(res->cells(9, at), QString::fromUtf8(r.mark)) << r.code;
        EXPECT_EQ(res->cells(4, at), QString::fromUtf8(r.ref)) << r.code;
    }
    EXPECT_EQ(res->cells(3, rowWith(res, 12, "C001")), "B");
    StringGrid* text = grid("AdvStringGrid3");
    EXPECT_EQ(text->cells(1, 0), "검사항목(5)");
    EXPECT_EQ(text->cells(2, rowWith(text, 12, "G2101")), "폐결핵 의증");
    EXPECT_EQ(text->cells(9, rowWith(text, 12, "G2101")), "◀");
    EXPECT_EQ(text->cells(9, rowWith(text, 12, "OY301")), "") << "a normal text is not marked";

    EXPECT_EQ(child<QTabWidget>("PageControl1")->tabText(1), "진찰내용(2)");
    StringGrid* history = grid("AdvStringGrid4");
    EXPECT_EQ(history->cells(2, 0), "묶음명(2)");
    EXPECT_EQ(history->cells(1, 1), "2024-01-05");
    EXPECT_EQ(history->cells(1, 2), "2023-01-05");
    // Newest visit first, each block closed by an empty line, the last one included.
    EXPECT_EQ(child<QPlainTextEdit>("mm_remrk4")->toPlainText(),
              "[진찰일자: 2024-01-05]\n올해 진찰\n\n[진찰일자: 2023-01-05]\n작년 진찰\n\n");
    EXPECT_EQ(child<QPlainTextEdit>("mm_remrk3")->toPlainText(), "올해 진찰");
    // Row 2 is the visit of 2023. Clicking it may fill only the read view; were the editor to
    // follow, a save would put last year's text on this year's visit.
    history->setCurrentCell(2, 0);
    QMetaObject::invokeMethod(w, "AdvStringGrid4Click");
    EXPECT_EQ(child<QPlainTextEdit>("mm_remrk5")->toPlainText(), "작년 진찰");
    EXPECT_EQ(child<QPlainTextEdit>("mm_remrk3")->toPlainText(), "올해 진찰") << "the editor keeps its visit's text";

    // A judged woman's visit: the buttons stay off; values that are no numbers stop nothing.
    choose("P2");
    EXPECT_FALSE(enabled("bbt_jugtpy"));
    EXPECT_FALSE(enabled("bbt_jugtpn"));
    EXPECT_FALSE(enabled("bbt_exmadd"));
    EXPECT_TRUE(enabled("bbt_update"));
    EXPECT_FALSE(child<QPlainTextEdit>("mm_remrk2")->isVisibleTo(w));
    EXPECT_EQ(res->cells(1, 0), "검사항목(4)");
    // The meal hour of P2 is the word "두시간", so the name stays without an addition.
    EXPECT_EQ(res->cells(1, rowWith(res, 12, "L0MC3711")), "혈당");
    EXPECT_EQ(res->cells(9, rowWith(res, 12, "HB001")), "");
    EXPECT_EQ(res->cells(9, rowWith(res, 12, "HGB")), "") << "the female bounds";
    EXPECT_EQ(res->cells(4, rowWith(res, 12, "HGB")), "12~16");
    // P2 was stored without a follow-up flag, so "Yes" must not remain checked from P1.
    EXPECT_FALSE(child<QRadioButton>("rg_contp2_0")->isChecked());
    EXPECT_FALSE(child<QPlainTextEdit>("mm_remak5")->isVisibleTo(w));

    // A second round shows the first round's re-examination results by the man's bounds.
    choose("P3", "2024-01-10");
    StringGrid* first = grid("AdvStringGrid8");
    EXPECT_TRUE(first->isVisibleTo(w));
    // Only the first round's item of class "R" is listed here, compared with 13~17, which puts
    // 12.5 under the range.
    EXPECT_EQ(first->cells(1, 0), "1차 검사항목(1)");
    EXPECT_EQ(first->cells(1, 1), "혈색소");
    EXPECT_EQ(first->cells(2, 1), "12.5");
    EXPECT_EQ(first->cells(4, 1), "13~17");
    EXPECT_EQ(first->cells(9, 1), "◀");
    EXPECT_EQ(res->cells(9, rowWith(res, 12, "HGB")), "");
    EXPECT_EQ(res->cells(1, rowWith(res, 12, "L0MC3711")), "혈당") << "listed before the meal hour";
    EXPECT_LT(rowWith(res, 12, "L0MC3711"), rowWith(res, 12, "OB002"));
    // Its first round is round "1": no first-round grid.
    choose("P1");
    EXPECT_FALSE(first->isVisibleTo(w));
}

TEST_P(TCON010F1Screen, SavesFindingsDiseaseAnswersAndDefaultTexts)
{
    open();
    choose("P1");
    chooseText("G2101");
    EXPECT_TRUE(child<QWidget>("pn_viwtyp")->isVisibleTo(w));
    StringGrid* picker = grid("AdvStringGrid5");
    EXPECT_EQ(picker->cells(4, rowWith(picker, 5, "X01")), "◀") << "the stored finding";
    EXPECT_EQ(picker->cells(4, rowWith(picker, 5, "X04")), "");
    EXPECT_EQ(child<QPlainTextEdit>("mm_result")->toPlainText(), "폐결핵 의증");
    // The double click stores at once, with no save button in between.
    picker->setCurrentCell(rowWith(picker, 5, "X04"), 1);
    QMetaObject::invokeMethod(w, "AdvStringGrid5DblClick");
    // Reads the whole table, so the single entry shows that the finding was replaced and not added
    // as a second row.
    EXPECT_EQ(column("QVSOCSD", "SELECT JUGCOD || ':' || JUGTYP || ':' || JUGNME FROM IMEXRAYT"),
              QStringList{"X04:R:활동성폐결핵"});
    EXPECT_EQ(value("SELECT RESLT2 FROM IMEXAMMT WHERE EXMCOD = 'G2101'"), "활동성폐결핵");
    EXPECT_EQ(status(), "흉부촬영 자료가 저장 되었습니다.");
    EXPECT_EQ(value("SELECT CONTP2 FROM IMRESVMT WHERE PATNUM = 'P1' AND ORDDAT = '20240105'"), "Y");
    EXPECT_EQ(value("SELECT REMARK FROM IMCLINMT"), "추적 메모");
    EXPECT_EQ(grid("AdvStringGrid3")->cells(2, rowWith(grid("AdvStringGrid3"), 12, "G2101")), "활동성폐결핵");
    EXPECT_EQ(picker->cells(4, rowWith(picker, 5, "X04")), "◀") << "the text row is selected again";

    // The disease answers: stored digits, a character that is no digit read as none.
    chooseText("OY051");
    EXPECT_TRUE(child<QWidget>("pn_OY051")->isVisibleTo(w));
    EXPECT_FALSE(child<QWidget>("pn_viwtyp")->isVisibleTo(w));
    // Position one holds 2, which is the button with index 1; position four holds 1, the button
    // with index 0. So a digit is the index plus one, and the "X" at position two checks neither
    // button.
    EXPECT_TRUE(child<QRadioButton>("rg_qu4111_1")->isChecked());
    EXPECT_FALSE(child<QRadioButton>("rg_qu4112_0")->isChecked());
    EXPECT_FALSE(child<QRadioButton>("rg_qu4112_1")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("rg_qu4114_0")->isChecked());
    EXPECT_EQ(value("SELECT QUE011 FROM IMPOL00T"), "2X21") << "showing the answers stores nothing";
    // Sets position three of the first text and position three of the second to 1; the next click
    // sets position seven of the first.
    child<QRadioButton>("rg_qu4113_0")->click();
    child<QRadioButton>("rg_qu4123_0")->click();
    child<QRadioButton>("rg_qu4117_0")->click();
    // "2X21" becomes "2011001": the letter and the absent positions five and six turn into 0,
    // three and seven become 1, and the 1 at position four stays. In "2222222" only the third
    // digit changes, and the third text is left alone.
    EXPECT_EQ(value("SELECT QUE011 || '/' || QUE012 || '/' || QUE021 FROM IMPOL00T"), "2011001/2212222/11111");
    // Positions three, four and seven of the first text are 1 and name the three diseases. The
    // addition on medication appears only for the first, whose digit in the second text is 1 as
    // well.
    EXPECT_EQ(child<QPlainTextEdit>("mm_result")->toPlainText(),
              "고혈압 진단받음(약물치료중), 당뇨병 진단받음, 폐결핵 진단받음");
    QMetaObject::invokeMethod(w, "bbt_updateClick");
    EXPECT_EQ(value("SELECT RESLT2 FROM IMEXAMMT WHERE EXMCOD = 'OY051'"),
              "고혈압 진단받음(약물치료중), 당뇨병 진단받음, 폐결핵 진단받음");
    EXPECT_EQ(status(), "과거병력 자료가 저장 되었습니다.");

    // Defaults: empty texts filled, the items with texts of their own passed over.
    chooseText("OY300");
    QMetaObject::invokeMethod(w, "AdvStringGrid3DblClick");
    auto text = [](const char* code) {
        return value(QStringLiteral("SELECT RESLT2 FROM IMEXAMMT WHERE PATNUM = 'P1' AND EXMCOD = '%1'").arg(code));
    };
    EXPECT_EQ(text("OY300"), "특이소견없음");
    EXPECT_EQ(text("OY301"), "특이소견없음");
    // Empty as well, yet it gets no default.
    EXPECT_EQ(text("OY116"), "");
    EXPECT_EQ(text("G2101"), "활동성폐결핵");
    EXPECT_EQ(status(), "4 기타소견 자료가 저장 되었습니다.");
    EXPECT_EQ(grid("AdvStringGrid3")->cells(2, rowWith(grid("AdvStringGrid3"), 12, "OY300")), "특이소견없음");

    // Clearing asks first; "No" keeps everything.
    answer = false;
    QMetaObject::invokeMethod(w, "AdvStringGrid3RightClick");
    EXPECT_EQ(asked, QStringList{"결과결과를 취소하시겠습니까?."});
    EXPECT_EQ(text("OY300"), "특이소견없음");
    answer = true;
    QMetaObject::invokeMethod(w, "AdvStringGrid3RightClick");
    EXPECT_EQ(text("OY300"), "");
    // This text came from the seed and not from the defaults, but it equals the normal phrase and
    // is cleared all the same.
    EXPECT_EQ(text("OY301"), "");
    EXPECT_EQ(text("OY051"), "고혈압 진단받음(약물치료중), 당뇨병 진단받음, 폐결핵 진단받음");
    EXPECT_EQ(text("G2101"), "활동성폐결핵");
}

TEST_P(TCON010F1Screen, ConsultationFlagFollowUpMemoAndConsultationText)
{
    open();
    choose("P1");
    // The list row's request is not written back: the stored one stays.
    list->setCells(28, rowOf("P1"), "N");
    list->setCells(30, rowOf("P1"), "");
    key(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(asked, QStringList{"홍길동님의 진찰을 완료 하시겠습니까?."});
    // Three columns joined: the flag now "Y", then the untouched "Y" and 20240106.
    EXPECT_EQ(value("SELECT CONTYP || JUGTYP || REQDAT FROM IMRESVMT WHERE PATNUM = 'P1' AND ORDDAT = '20240105'"),
              "YY20240106");
    EXPECT_EQ(status(), "홍길동님의 2024-01-05 자료가 진찰완료 되었습니다.");
    // The row is brought up to date without a new search.
    EXPECT_EQ(list->cells(5, rowOf("P1")), "○");
    EXPECT_EQ(list->cells(29, rowOf("P1")), "Y");
    EXPECT_FALSE(enabled("bbt_jugtpy"));
    EXPECT_TRUE(enabled("bbt_jugtpn"));
    asked.clear();
    child<QPushButton>("bbt_jugtpn")->click();
    EXPECT_EQ(asked, QStringList{"홍길동님의 진찰완료를 취소하시겠습니까?."});
    EXPECT_EQ(value("SELECT CONTYP FROM IMRESVMT WHERE PATNUM = 'P1' AND ORDDAT = '20240105'"), "N");
    EXPECT_EQ(status(), "홍길동님의 2024-01-05 자료가 진찰완료취소 되었습니다.");
    EXPECT_EQ(list->cells(5, rowOf("P1")), "");

    // A judged visit: the keys do nothing, and the cancel itself refuses.
    choose("P2");
    asked.clear();
    for (int k : {Qt::Key_F, Qt::Key_C, Qt::Key_S})
        key(k, Qt::ControlModifier, "mm_result");
    EXPECT_TRUE(asked.isEmpty());
    // Called directly because click() on a disabled button does nothing; the refusal inside the
    // slot has to be reached.
    QMetaObject::invokeMethod(w, "bbt_jugtpnClick");
    EXPECT_EQ(messages, QStringList{"진찰완료 취소를 할 수 없습니다.\r\n\r\n이미 판정 완료된 자료입니다."});
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(value("SELECT CONTYP FROM IMRESVMT WHERE PATNUM = 'P2' AND ORDDAT = '20240105'"), "Y");

    // The follow-up flag "No" empties the memo; the save removes its row.
    choose("P1");
    chooseText("OY300");
    // The blanks around the text are there to show that the save trims it.
    child<QPlainTextEdit>("mm_result")->setPlainText(" 단백뇨 ");
    child<QRadioButton>("rg_contp2_1")->click();
    EXPECT_FALSE(child<QPlainTextEdit>("mm_remak5")->isVisibleTo(w));
    EXPECT_EQ(child<QPlainTextEdit>("mm_remak5")->toPlainText(), "");
    EXPECT_EQ(value("SELECT CONTP2 FROM IMRESVMT WHERE PATNUM = 'P1' AND ORDDAT = '20240105'"), "Y")
        << "nothing is stored before the save";
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(value("SELECT CONTP2 FROM IMRESVMT WHERE PATNUM = 'P1' AND ORDDAT = '20240105'"), "N");
    // The seeded memo was the only row, so the table is empty after the save.
    EXPECT_EQ(count("QVSOCSD", "IMCLINMT"), 0);
    EXPECT_EQ(value("SELECT RESLT2 FROM IMEXAMMT WHERE EXMCOD = 'OY300'"), "단백뇨");
    EXPECT_EQ(status(), "소변소견 자료가 저장 되었습니다.");
    // "Yes" with a memo: the row is made with its text.
    child<QRadioButton>("rg_contp2_0")->click();
    EXPECT_TRUE(child<QPlainTextEdit>("mm_remak5")->isVisibleTo(w));
    child<QPlainTextEdit>("mm_remak5")->setPlainText("  3개월 후 재검  ");
    child<QPushButton>("bbt_update")->click();
    EXPECT_EQ(value("SELECT CONTP2 FROM IMRESVMT WHERE PATNUM = 'P1' AND ORDDAT = '20240105'"), "Y");
    EXPECT_EQ(value("SELECT REMARK FROM IMCLINMT WHERE ORDTYP = '0'"), "3개월 후 재검");

    // The consultation text goes to the visit on screen only.
    child<QTabWidget>("PageControl1")->setCurrentIndex(1);
    EXPECT_FALSE(child<QWidget>("pn_OY051")->isVisibleTo(w));
    child<QPlainTextEdit>("mm_remrk3")->setPlainText("  혈압 관리 ");
    child<QPushButton>("bbt_update")->click();
    EXPECT_EQ(value("SELECT REMAK2 FROM IMRESVMT WHERE PATNUM = 'P1' AND ORDDAT = '20240105'"), "혈압 관리");
    // Both visits belong to P1, so an update by number alone would overwrite last year's text as
    // well.
    EXPECT_EQ(value("SELECT REMAK2 FROM IMRESVMT WHERE PATNUM = 'P1' AND ORDDAT = '20230105'"), "작년 진찰");
    EXPECT_TRUE(child<QPlainTextEdit>("mm_remrk4")->toPlainText().startsWith("[진찰일자: 2024-01-05]\n혈압 관리\n"));
}

// Checks the hand-over to other forms through the fakes, whose snapshots come in the order of the
// three calls below.
TEST_P(TCON010F1Screen, HistoryViewerAndAddedItemsGetTheVisit)
{
    open();
    choose("P1");
    child<QPushButton>("bbt_history")->click();
    QMetaObject::invokeMethod(w, "bbt_answerClick");  // the button is not shown
    child<QPushButton>("bbt_exmadd")->click();
    // ASSERT, because the lines below index the list. The dialog's entry is already there since
    // its zero timer ran before the click returned.
    ASSERT_EQ(con010Seen.size(), 3);
    // References into the list hold because no further form is opened in this case.
    const auto& history = con010Seen[0].values;
    EXPECT_EQ(con010Seen[0].form, "IMD040F1");
    EXPECT_EQ(history["ed_patnum"], "P1");
    EXPECT_EQ(history["pn_patnme"], "홍길동");
    EXPECT_EQ(history["pn_resno"], "8001011234567");
    EXPECT_EQ(history["pn_sex"], "M");
    const auto& viewer = con010Seen[1].values;
    EXPECT_EQ(con010Seen[1].form, "RLT040F1");
    // Number, examination date, the four key codes and the order date, in that order; the receiver
    // reads the parts by position.
    EXPECT_EQ(viewer["VisitKey"], "P1|20240105|1|B|01|1|20240105");
    EXPECT_EQ(viewer["ed_patnum"], "P1");
    const auto& added = con010Seen[2].values;
    EXPECT_EQ(con010Seen[2].form, "IMD016F1");
    EXPECT_EQ(added["dtp_seldat"], "20240105");
    // The same key in separate properties, joined here: P1, 20240105, 1, B, 01 and 1.
    EXPECT_EQ(added["PatNum"] + added["ExmDat"] + added["ExmSbk"] + added["ExmTyp"] + added["ExmKnd"] +
                  added["ExmSeq"],
              "P1202401051B011");
    EXPECT_EQ(added["VisitStatus"], "B");
    EXPECT_EQ(added["CustCd"], "C1");
    EXPECT_EQ(added["PkgCod"], "G0101");
    EXPECT_EQ(added["ExamYear"], "2024");
    EXPECT_EQ(added["pn_resno"], "8001011234567") << "the orders carry the resident number";
    EXPECT_EQ(added["pn_exmknd"], "일반검진");
    EXPECT_EQ(added["pn_exmseq"], "1차");
    EXPECT_EQ(child<QLabel>("pn_patnum")->text(), "P1") << "the visit is loaded again";
}

// Cases written with TEST_P run only once their suite is instantiated, so a new parameterised
// fixture needs a line like this.
QVS_BOTH_ENGINES(TCON010F1Screen);

}  // namespace

#include "TCON010F1_test.moc"
