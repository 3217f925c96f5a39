/*
 * Checks the judgement screen in two layers: the plain rule functions, called directly with
 * literal values, and the whole window, run against a database that the fixture seeds before each
 * test. A screen test opens the window from its registry, finds widgets by object name, calls
 * handlers by name, then compares grid cells, labels and table rows with what was seeded. Dialogs
 * the screen opens are swapped in the shared dialog registry, so the fixture saves the registered
 * factories first and puts them back at the end. Seeded visits, results and lines are chosen to
 * support several tests at once, so a changed row can alter counts and marks asserted far from it.
 */
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "screens/results/TJUG011F1Rules.h"
#include "screens/results/TJUG013F1.h"
#include "screens/results/TJUG014F1.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <map>

namespace {

// Answers every question box with Yes and keeps its text.
struct YesNoAnswers {
    // Declared before modals, whose initializer takes its address; members are destroyed in
    // reverse order, so the list also outlives the object that writes to it. Tests put an instance
    // in a block of its own, so that the answers apply to just the steps inside and asked holds
    // just their questions.
    QStringList asked;
    drive::Modals modals{drive::Modals::Every{}, drive::press(QMessageBox::Yes, &asked)};
};

// The judgement-line and automatic judgement dialogs as the screen sees them:
// children by object name, properties, and the two handlers.
class FakeDialog : public QDialog {
    Q_OBJECT
public:
    // The children are unnamed at creation and owned by the dialog; their object names are the
    // whole interface, since the values are handed over by name. The names have to match what the
    // caller looks up, or the value is missing from the snapshot.
    explicit FakeDialog(QWidget* parent) : QDialog(parent)
    {
        for (const char* name : {"dtp_FromDate", "dtp_ToDate", "dtp_seldat"})
            (new QDateEdit(this))->setObjectName(name);
        for (const char* name : {"ed_cst", "ed_pat", "ed_jugcod"})
            (new QLineEdit(this))->setObjectName(name);
        for (const char* name : {"pn_cst", "pn_pat", "pn_res", "pn_sex", "pn_age", "pn_patnum", "pn_patnme", "pn_resno",
                                 "pn_exmsbk", "pn_exmtyp", "pn_exmknd", "pn_exmseq", "pn_jugcod"})
            (new QLabel(this))->setObjectName(name);
        // The timer can fire once an event loop runs, which for a modal show is the dialog's own
        // loop. By then the caller has filled the children, so the snapshot taken in done() sees
        // the handed-over values.
        QTimer::singleShot(0, this, &QDialog::accept);  // a modal show returns at once
    }
    // Static because the screen creates the dialogs itself and the test never holds one. The
    // entries outlive the dialogs, and TearDown clears them so that one test's snapshots don't
    // count in the next.
    static inline QList<QMap<QString, QString>> seen;

public slots:
    // Records the values at the moment the handler is called, which also covers a run where the
    // dialog is filled but never shown. As a slot it can be invoked by name through the
    // meta-object that Q_OBJECT declares.
    void bbt_SelectClick() { seen << snapshot(); }
    void bbt_ExitClick() { close(); }

public:
    // Flattens the dialog into name and text pairs: 5 January 2024 in dtp_seldat becomes
    // "20240105", and the dynamic properties are stored under their own names. A property that was
    // never set reads as an empty string, so a test can't tell it from one set to empty.
    QMap<QString, QString> snapshot() const
    {
        QMap<QString, QString> m;
        for (QObject* o : findChildren<QObject*>()) {
            // Date edits are tested first because they have a text property too, and that one
            // follows the display format instead of the fixed yyyyMMdd form.
            if (auto* d = qobject_cast<QDateEdit*>(o))
                m[o->objectName()] = d->date().toString("yyyyMMdd");
            else if (o->property("text").isValid() && !o->objectName().isEmpty())
                m[o->objectName()] = o->property("text").toString();
        }
        for (const char* p : {"p_knd", "p_seq", "p_run", "Mode", "STATUS", "JUGTYP", "CUSTCD", "EXAMYY"})
            m[p] = property(p).toString();
        // The visit key is a list of strings, which toString() would not turn into text, so it is
        // joined here: seven parts give "P1|20240105|1|B|01|1|20240105".
        m["VisitKey"] = property("VisitKey").toStringList().join('|');
        return m;
    }
    // Accepting and rejecting both pass through done(), so a shown dialog is recorded whichever
    // way it closes. A dialog that was never shown adds nothing here, which keeps a hidden run
    // from being counted a second time after bbt_SelectClick.
    void done(int r) override
    {
        // This has to come before QDialog::done(), which hides the dialog and would make the check
        // fail.
        if (isVisible())
            seen << snapshot();
        QDialog::done(r);
    }
};

}  // namespace

// ---- Rules without a window ----

TEST(TJUG011F1Rules, ResultMarks)
{
    // Above the upper limit gives "▶" and below the lower one "◀": 150 against 90 to 120 is high,
    // 80 is low, 100 has no mark. A comparison sign in the result is accepted, so "<5" against 10
    // to 20 counts as low and ">300" as high. A limit that is empty or not a number also leaves
    // the mark empty.
    struct Case {
        const char *result, *low, *high, *mark;
    } cases[] = {
        {"150", "90", "120", "▶"}, {"80", "90", "120", "◀"}, {"100", "90", "120", ""},
        {"<5", "10", "20", "◀"},   {">300", "10", "20", "▶"}, {"abc", "1", "10", ""},  // not a number: no mark
        {"5", "x", "10", ""},       {"5", "", "10", ""},      {"-", "1", "10", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(jug011::NumericMark(c.result, c.low, c.high), QString::fromUtf8(c.mark)) << c.result << " " << c.low;
    // Words are compared by meaning, not spelling: "neg" agrees with "음성", and "양성" agrees with
    // "+", so neither is marked. "Positive" against "음성" and "-" against "POS" disagree and get
    // "◀". With an empty result or an empty reference there is nothing to compare, and no mark is
    // set.
    struct Word {
        const char *result, *reference, *mark;
    } words[] = {{"Positive", "음성", "◀"}, {"neg", "음성", ""}, {"양성", "+", ""},
                 {"-", "POS", "◀"},          {"1+", "", ""},    {"", "음성", ""}};
    for (const Word& w : words)
        EXPECT_EQ(jug011::WordMark(w.result, w.reference), QString::fromUtf8(w.mark)) << w.result;
    // Class "B" alone turns an empty mark into "◀", and "D1" in the last argument gives "▶" even
    // beside an "A". A mark passed in survives empty classes and "A" classes, as the last two
    // checks show.
    EXPECT_EQ(jug011::ClassMark("", "B", ""), "◀");
    EXPECT_EQ(jug011::ClassMark("", "A", "D1"), "▶");
    EXPECT_EQ(jug011::ClassMark("◀", "", ""), "◀");
    EXPECT_EQ(jug011::ClassMark("▶", "A", "A"), "▶");
}

TEST(TJUG011F1Rules, MealHoursAndGlucoseName)
{
    // Zero and no value are different answers: "-" is a known zero, while an empty or unreadable
    // entry yields an empty optional.
    EXPECT_EQ(jug011::MealHours("2"), 2);
    EXPECT_EQ(jug011::MealHours("-"), 0);
    EXPECT_FALSE(jug011::MealHours("").has_value());
    EXPECT_FALSE(jug011::MealHours("두시간").has_value());  // never stops a load
    // Just the value 2 gets the after-meal suffix here; 0, 4 and -1 all fall back to the
    // before-meal one, so an unexpected number still gives a usable name.
    EXPECT_EQ(jug011::GlucoseSuffix(2), "(식후2시간)");
    EXPECT_EQ(jug011::GlucoseSuffix(0), "(식전)");
    EXPECT_EQ(jug011::GlucoseSuffix(4), "(식전)");
    EXPECT_EQ(jug011::GlucoseSuffix(-1), "(식전)");
}

TEST(TJUG011F1Rules, KindNamesTextMarksAndGroups)
{
    // The digits after the letter are read in pairs and the later pair is named first: "G0107"
    // holds 01 and 07 and becomes "생애+일반", with both names shortened. For "G0199" the second pair
    // has no entry in the table, so its name is empty but the plus sign stays.
    const QHash<QString, QString> knd = {{"01", "일반검진"}, {"07", "생애전환기검진"}};
    EXPECT_EQ(jug011::KindNames("G0107", knd), "생애+일반");
    EXPECT_EQ(jug011::KindNames("G0199", knd), "+일반");  // an unknown kind adds no name
    EXPECT_EQ(jug011::KindNames("G99", knd), "");
    // The 07 pair counts in either position, first in "G0701" and second in "G0107".
    EXPECT_TRUE(jug011::IsLifeTransition("G0701"));
    EXPECT_TRUE(jug011::IsLifeTransition("G0107"));
    EXPECT_FALSE(jug011::IsLifeTransition("G0101"));
    // A text result is marked unless it is empty or one of the normal phrases in the loop below.
    // The item code matters as well: the finding given for OY007 is not a normal phrase and still
    // gets no mark.
    EXPECT_TRUE(jug011::TextResultMarked("폐결핵 의증", "G2101"));
    for (const char* normal : {"정상", "양호", "없음", "특이소견없음", ""})
        EXPECT_FALSE(jug011::TextResultMarked(QString::fromUtf8(normal), "G2101")) << normal;
    EXPECT_FALSE(jug011::TextResultMarked("충치", "OY007"));
    // The item code picks the group of finding codes: G2101 leads to "XRA", the group SetUp seeds
    // with X01 and X04. A code without a group returns an empty string.
    EXPECT_EQ(jug011::FindingCodeGroup("G2101"), "XRA");
    EXPECT_EQ(jug011::FindingCodeGroup("OHT02"), "TPM");
    EXPECT_EQ(jug011::FindingCodeGroup("X999"), "");
}

TEST(TJUG011F1Rules, RunDialogIsFilledByNameAndNothingRunsWithoutIt)
{
    // This dialog has just three of the children that FakeDialog creates, so the fill has to get
    // by when a dialog lacks the others. Visible values go into children found by object name, and
    // the p_ values become dynamic properties.
    QDialog dlg;
    auto* from = new QDateEdit(&dlg);
    from->setObjectName("dtp_FromDate");
    auto* pat = new QLineEdit(&dlg);
    pat->setObjectName("ed_pat");
    auto* sex = new QLabel(&dlg);
    sex->setObjectName("pn_sex");
    jug011::FillRunDialog(&dlg, {.from = QDate(2024, 1, 5), .ed_pat = "P1", .pn_sex = "M", .p_knd = "01",
                                 .p_seq = "2", .p_run = "3"});
    EXPECT_EQ(from->date(), QDate(2024, 1, 5));
    EXPECT_EQ(pat->text(), "P1");
    EXPECT_EQ(sex->text(), "M");
    EXPECT_EQ(dlg.property("p_knd").toString(), "01");
    EXPECT_EQ(dlg.property("p_seq").toString(), "2");
    EXPECT_EQ(dlg.property("p_run").toString(), "3");

    // The registry is shared by the whole test program, so the factory is taken out for this check
    // and put back afterwards. Without a registered dialog the run reports false and shows
    // nothing. An empty factory is not put back, since that would register a form that can't be
    // created.
    const qvs::DialogFactory real = qvs::DialogRegistry::factory("JUG013F1");
    qvs::DialogRegistry::remove("JUG013F1");
    EXPECT_FALSE(jug011::RunJudgementUnseen(nullptr, {.p_run = "1"}));
    if (real)
        qvs::DialogRegistry::add("JUG013F1", real);
}

// ---- The screen ----

class TJUG011F1Screen : public DbTest {
protected:
    // Includes the tables that SetUp, its helpers and the tests insert into, and also the backup
    // tables that deleting lines in the screen works with.
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMEXAMMT", "QVSITEMT", "IMJUDGMT", "IMJUDGNT",
                "IHJUDGMT", "IHJUDGNT", "IMCLINMT", "IMJUDG7T", "IMRESVPT", "IMPAKGMT", "IMPAKGNT", "IMEXRAYT",
                "IMJUDGAT", "IMJUDGPT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        // Without a usable database nothing below is set up. TearDown copes with that: realDialogs
        // is empty, so no registration is touched, and w is still null.
        if (!ready())
            return;
        // The sink captures this fixture, so it must not stay installed after the test; TearDown
        // replaces it first. The messages are kept in order, which lets tests check the first or
        // the last one.
        qvs::setMessageSink([this](qvs::MessageKind, const QString& t) { messages << t; });
        // The screen's tests stand in for the dialogs it opens; the real ones come back after.
        for (const char* form : {"JUG013F1", "JUG014F1"}) {
            // The factory is saved before the removal, and an empty one is saved too, so TearDown
            // knows each form it has to clean up even if nothing was registered for it.
            realDialogs[form] = qvs::DialogRegistry::factory(form);
            qvs::DialogRegistry::remove(form);
        }
        put("IMPATBAT", {{"PATNUM", "P1"}, {"PATNME", "홍길동"}, {"RESNO", "8001011234567"}, {"CUSTCD", "C1"}});
        put("IMPATBAT", {{"PATNUM", "P2"}, {"PATNME", "김영희"}, {"RESNO", "8502022234567"}, {"CUSTCD", "C1"}});
        put("IMPATBAT", {{"PATNUM", "P3"}, {"PATNME", "이생애"}, {"RESNO", "8403031234567"}, {"CUSTCD", "C1"}});
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"USETYP", "Y"}});
        // Five visits, three of which the default list shows. P1 waits with status B, P2 is
        // confirmed with status D and carries a claim number, and P3 waits with a package that
        // includes kind 07. P1's 2023 visit lies outside the January 2024 filter and supplies the
        // earlier lines and consultation text. P2's visit on 10 January is hidden by its JUGTYP
        // "N".
        visit("P1", "20240105", "B", "G0101", {{"CONTP2", "Y"}, {"JUGDOT", "DR1"}});
        visit("P2", "20240105", "D", "G0101", {{"JUGDAT", "20240106"}, {"CUSTP2", "Y"}, {"CRQNUM", "R1"}});
        visit("P3", "20240105", "B", "G0107", {});
        visit("P1", "20230105", "D", "G0101", {{"JUGDAT", "20230106"}, {"REMAK2", "작년 진찰"}});
        visit("P2", "20240110", "B", "G0101", {{"JUGTYP", "N"}});  // judgement not requested
        // Only the first entry spells out std::tuple; the braced entries after it are converted to
        // the type deduced from that one.
        for (auto [g, c, n] : {std::tuple{"KND", "01", "일반검진"}, {"KND", "07", "생애전환기검진"}, {"SBK", "1", "상"},
                               {"SEQ", "1", "1차"}, {"EPG", "01", "혈액"}, {"WOK", "A", "업무가능"},
                               {"JGC", "A", "정상"}, {"JGC", "B", "정상B"}, {"JGC", "D1", "질환의심"}})
            put("IMOCODMT", {{"GRPCOD", g}, {"DTLCOD", c}, {"DTLNME", n}, {"USETYP", "Y"}});
        // DTLTYP is the class that is stored when the finding is picked: X04 carries "R", which
        // ends up as JUGTYP in the X-ray table.
        put("IMOCODMT", {{"GRPCOD", "XRA"}, {"DTLCOD", "X01"}, {"DTLNME", "정상"}, {"DTLTYP", "A"}, {"DTLSEQ", "1"}});
        put("IMOCODMT",
            {{"GRPCOD", "XRA"}, {"DTLCOD", "X04"}, {"DTLNME", "활동성폐결핵"}, {"DTLTYP", "R"}, {"DTLSEQ", "2"}});
        // Items of the first visit.
        item("1", "OB002", "D", "2", "식사후시간", "", "");
        // The limits here, 70 to 100, would mark 150 as high. Item OB002 says two hours after a
        // meal, so the limits of LCC3711B, 70 to 200, are used instead and the result stays
        // unmarked. Changing any of these three rows breaks that case.
        item("2", "L0MC3711", "D", "150", "혈당", "70", "100");
        // Only an item master row, with no result for the visit, so it supplies limits but does
        // not appear in the result grid.
        master("LCC3711B", "식후혈당", "70", "200");
        item("3", "HB001", "D", "150", "수축기혈압", "90", "120");
        item("4", "L001", "D", "abc", "간수치", "1", "10");
        item("5", "U001", "W", "Positive", "요단백", "음성", "");
        // 50 lies well inside 10 to 100, so the mark expected for this item can come only from its
        // stored class "B".
        item("6", "C001", "D", "50", "콜레스테롤", "10", "100", "B");
        item("7", "G2101", "T", "", "흉부촬영", "", "", "", "폐결핵 의증");
        item("8", "E6541", "T", "", "심전도", "", "", "", "정상");
        // The stored finding is X01, so the code list marks X01 when the item is clicked. The save
        // test then expects X04 to replace this row, not to be added beside it.
        put("IMEXRAYT", {{"PATNUM", "P1"}, {"ORDDAT", "20240105"}, {"EXMCOD", "G2101"}, {"JUGCOD", "X01"},
                         {"JUGTYP", "A"}, {"JUGNME", "정상"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"},
                         {"EXMTYP", "B"}, {"EXMKND", "01"}, {"EXMSEQ", "1"}});
        // The line of class B is stored before the one of class C, so the expected order in the
        // grid, C first, can't come from the insertion order.
        line("P1", "20240105", "NHL501", "B", "고지혈증");
        // The two rows differ in NOXTYP: type 1 fills column 4 of the line grid and type 2 fills
        // column 6.
        agent("P1", "20240105", "NHL501", "1", "N01", "소음");
        agent("P1", "20240105", "NHL501", "2", "M01", "추적 관찰");
        line("P1", "20240105", "AAC201", "C", "간기능");
        line("P1", "20230105", "OLD001", "D1", "작년소견");
        line("P2", "20240105", "BBB001", "B", "빈혈");
        // An old backup row. It must survive a delete that is refused because nothing is marked,
        // and it must be gone once a real delete writes its own backup.
        put("IHJUDGMT", {{"PATNUM", "P1"}, {"EXMDAT", "20220105"}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20220105"}, {"JUGCOD", "KEEP01"}});
        // ORDTYP "1" places the memo on the first memo tab; the second tab saves its text under
        // ORDTYP "0".
        put("IMCLINMT", {{"PATNUM", "P1"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20240105"}, {"ORDTYP", "1"},
                         {"REMARK", "추가 메모"}});
        // The life-transition row exists for P3 but carries only key columns, with no judgement
        // entered, which is the state in which confirming has to be refused.
        put("IMJUDG7T", {{"PATNUM", "P3"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20240105"}});
    }
    void TearDown() override
    {
        // Done first, because the installed sink still points at this fixture and closing the
        // screen below could send messages.
        qvs::setMessageSink({});
        for (const auto& [form, factory] : realDialogs) {
            // Removes whatever the test registered under the form, a fake included, before the
            // saved factory goes back. A form that had no factory at the start ends without one.
            qvs::DialogRegistry::remove(form);
            if (factory)
                qvs::DialogRegistry::add(form, factory);
        }
        FakeDialog::seen.clear();
        // The screen was created without a parent, so the fixture owns it. It goes before
        // DbTest::TearDown(), so that no open window is left using the database while the fixture
        // closes down. Deleting a null pointer is harmless if the test never called open().
        delete w;
        // Objects released with deleteLater() wait for an event loop, and none runs between tests,
        // so their pending deletion is carried out here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }

    // Inserts a visit from a common set of columns plus the ones in more. The day serves as both
    // EXMDAT and ORDDAT. Apart from JUGTYP, a column that is already in the common set must not be
    // passed in more, since the INSERT would then name it twice.
    static void visit(const char* patnum, const char* day, const char* status, const char* pkgcod,
                      std::initializer_list<std::pair<const char*, QString>> more)
    {
        std::vector<std::pair<const char*, QString>> cols = {
            {"PATNUM", patnum}, {"EXMDAT", day},     {"EXMSBK", "1"},    {"EXMTYP", "B"},   {"EXMKND", "01"},
            {"EXMSEQ", "1"},    {"ORDDAT", day},     {"STATUS", status}, {"CUSTCD", "C1"},  {"EXAMYY", "2024"},
            {"PKGCOD", pkgcod}, {"PKGNME", "일반A"}, {"EXMTY2", "B"}};
        bool requested = false;
        for (const auto& m : more) {
            // JUGTYP defaults to "Y" but may be given by the caller. The flag keeps the default
            // from being added next to a given value, as for P2's visit with "N".
            requested = requested || QLatin1String(m.first) == QLatin1String("JUGTYP");
            cols.push_back(m);
        }
        if (!requested)
            cols.push_back({"JUGTYP", "Y"});
        QStringList names;
        QStringList marks;
        db::Params params;
        // One pass builds the column list, the placeholders and the values, so the three stay in
        // step: PATNUM gives the name "PATNUM", the marker ":PATNUM" and a parameter of that name.
        for (const auto& [n, v] : cols) {
            names << n;
            marks << QStringLiteral(":") + n;
            params.push_back({QString::fromLatin1(n), db::Value::fromText(v)});
        }
        exec("QVSOCSD", "INSERT INTO IMRESVMT (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")", params);
    }
    // Writes a result for P1's visit of 5 January 2024 and the matching item master in one go,
    // with the same limits for both sexes. As each call adds a master row, a code should be passed
    // only once. Results of type "T" leave result empty and carry their words in text, which goes
    // to RESLT2.
    static void item(const char* ordnum, const char* exmcod, const char* rsltyp, const char* result, const char* name,
                     const char* low, const char* high, const char* jugtyp = "", const char* text = "")
    {
        put("IMEXAMMT", {{"PATNUM", "P1"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20240105"}, {"ORDNUM", ordnum},
                         {"EXMCOD", exmcod}, {"RSLTYP", rsltyp}, {"RESLT1", result}, {"RESLT2", text},
                         {"USETYP", "Y"}, {"EXAMYY", "2024"}, {"JUGTYP", jugtyp}, {"KNDTYP", "01"}});
        put("QVSITEMT", {{"EXAMYY", "2024"}, {"EXMCOD", exmcod}, {"EXMNMK", name}, {"MALELP", low},
                         {"MALEHP", high}, {"FELELP", low}, {"FELEHP", high}, {"PRNGRP", "01"}, {"PRNSEQ", ordnum},
                         {"RSLTYP", rsltyp}});
    }
    static void master(const char* exmcod, const char* name, const char* low, const char* high)
    {
        put("QVSITEMT", {{"EXAMYY", "2024"}, {"EXMCOD", exmcod}, {"EXMNMK", name}, {"MALELP", low},
                         {"MALEHP", high}, {"FELELP", low}, {"FELEHP", high}, {"PRNGRP", "01"}});
    }
    // Lines share the text and the work code "A"; that code is looked up in the "WOK" group, so
    // the grid shows "업무가능" in column 5.
    static void line(const char* patnum, const char* day, const char* code, const char* cls, const char* name)
    {
        put("IMJUDGMT", {{"PATNUM", patnum}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", day}, {"JUGCOD", code}, {"JUGTYP", cls}, {"JUGNME", name},
                         {"JUGTXT", "재검"}, {"WOKCOD", "A"}, {"EXAMYY", "2024"}});
    }
    // The code ties the row to a line of the same visit, so it has to match a line() call with the
    // same patient, day and code.
    static void agent(const char* patnum, const char* day, const char* code, const char* type, const char* nox,
                      const char* name)
    {
        put("IMJUDGNT", {{"PATNUM", patnum}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", day}, {"JUGCOD", code}, {"NOXTYP", type}, {"NOXCOD", nox},
                         {"NOXNME", name}, {"EXAMYY", "2024"}});
    }

    void open()
    {
        // Created through the registry by its form code and without a parent, so TearDown has to
        // delete it.
        w = qvs::ScreenRegistry::factory("JUG011F1")(nullptr);
        // The work-list entry: filter set and queried before the first show.
        w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2024, 1, 31));
        w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2024, 1, 1));
        // This is the date a confirmation writes. It differs from the visit day and from P2's
        // stored 6 January, so a test can tell a new confirmation from an old one.
        w->findChild<QDateEdit*>("dtp_jugdat")->setDate(QDate(2024, 2, 1));
        QMetaObject::invokeMethod(w, "bbt_SelectClick");
        w->show();
        // The helpers rowOf() and choose() read this pointer, so neither may be called before
        // open().
        list = grid("AdvStringGrid1");
    }
    StringGrid* grid(const char* name) const { return w->findChild<StringGrid*>(name); }
    // Finds a row by examinee and displayed date, dashes included, because P1 has more than one
    // visit. Row 0 is the header, and -1 means not found. Sorting and querying again move rows, so
    // a row number should be looked up anew after either.
    int rowOf(const QString& patnum, const QString& date = "2024-01-05") const
    {
        for (int r = 1; r < list->rowCount(); ++r)
            if (list->cells(2, r) == patnum && list->cells(1, r) == date)
                return r;
        return -1;
    }
    // Sets the current row, then calls the click handler that loads the visit. A failed ASSERT
    // here leaves only this helper, not the calling test, so the checks after it still run and may
    // report follow-up failures.
    void choose(const QString& patnum)
    {
        const int r = rowOf(patnum);
        ASSERT_GT(r, 0);
        list->setCurrentCell(r, 0);
        QMetaObject::invokeMethod(w, "AdvStringGrid1Click");
    }
    // Returns the first data row whose column holds the text, or -1. Mind the argument order of
    // the grid: cells() and setCells() take the column first, while setCurrentCell() takes the row
    // first.
    static int rowWith(StringGrid* g, int col, const QString& text)
    {
        for (int r = 1; r < g->rowCount(); ++r)
            if (g->cells(col, r) == text)
                return r;
        return -1;
    }
    // The first row's value, or an empty string if the query returns no row, so a comparison with
    // "" passes in both cases.
    QString value(const QString& sql) const { return column("QVSOCSD", sql).value(0); }
    template <typename T>
    T* child(const char* name) const
    {
        return w->findChild<T*>(name);
    }

    QWidget* w = nullptr;
    StringGrid* list = nullptr;
    QStringList messages;
    std::map<QString, qvs::DialogFactory> realDialogs;
};

TEST_P(TJUG011F1Screen, ListsRequestedVisitsWithMarksAndCounts)
{
    open();
    // One header row and three visits.
    ASSERT_EQ(list->rowCount(), 4) << "the work-list query survives the first show";
    EXPECT_EQ(list->cells(1, 0), "검진일자(3)");
    // pn_County counts the confirmed visits, here P2, and pn_Countn the waiting ones, P1 and P3.
    EXPECT_EQ(child<QLabel>("pn_County")->text(), "1");
    EXPECT_EQ(child<QLabel>("pn_Countn")->text(), "2");
    const int p1 = rowOf("P1"), p2 = rowOf("P2"), p3 = rowOf("P3");
    ASSERT_GT(p1, 0);
    ASSERT_GT(p2, 0);
    ASSERT_GT(p3, 0);
    // Column 4 shows that a visit is confirmed. Columns 5 and 6 follow the flags seeded as CUSTP2
    // for P2 and CONTP2 for P1, which is why each visit was given a different one.
    EXPECT_EQ(list->cells(4, p2), "○");
    EXPECT_EQ(list->cells(5, p2), "○");
    EXPECT_EQ(list->cells(9, p2), "2024-01-06");
    EXPECT_EQ(list->cells(4, p1), "");
    EXPECT_EQ(list->cells(6, p1), "○");
    EXPECT_EQ(list->cells(8, p1), "한국상사");
    EXPECT_EQ(list->cells(11, p1), "상");
    EXPECT_EQ(list->cells(13, p3), "생애+일반");
    EXPECT_EQ(list->cells(14, p1), "1차");
    EXPECT_EQ(list->cells(26, p2), "D");
    EXPECT_EQ(list->cells(38, p2), "R1");

    // Waiting visits only.
    child<QRadioButton>("rg_status_2")->click();
    // The click alone queries again, with no call to bbt_SelectClick, and the count in the header
    // follows the filter.
    EXPECT_EQ(list->cells(1, 0), "검진일자(2)");
    EXPECT_EQ(rowOf("P2"), -1);

    // An examinee's visits reach two years back.
    child<QRadioButton>("rg_status_0")->click();
    QMetaObject::invokeMethod(w, "Panel20Click");
    child<QLineEdit>("ed_pat")->setText("P1");
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    EXPECT_EQ(list->cells(1, 0), "검진일자(2)");
    EXPECT_GT(rowOf("P1", "2023-01-05"), 0);

    // Nothing found empties the list and says so.
    child<QLineEdit>("ed_pat")->setText("NOBODY");
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    EXPECT_EQ(child<QStatusBar>("StatusBar1")->currentMessage(), "등록된 자료가 없습니다.");
    // The emptied grid still has a row below the header to read, so the test checks for a blank
    // cell instead of a row count.
    EXPECT_EQ(list->cells(0, 1), "");
    EXPECT_FALSE(child<QPushButton>("bbt_reslty")->isEnabled());
}

TEST_P(TJUG011F1Screen, HeaderClicksSortAndFlipTheDirection)
{
    open();
    auto* dir = child<QLabel>("pn_sortp2");
    auto* key = child<QLabel>("pn_sortyp");
    // The arguments are row and column, so this is the header cell of the name column. The types
    // in Q_ARG have to match the handler's signature, or the call by name finds nothing.
    QMetaObject::invokeMethod(w, "AdvStringGrid1ClickCell", Q_ARG(int, 0), Q_ARG(int, 3));
    EXPECT_EQ(key->text(), "PNM");
    EXPECT_EQ(dir->text(), "A");
    EXPECT_EQ(list->cells(3, 1), "김영희");
    QMetaObject::invokeMethod(w, "AdvStringGrid1ClickCell", Q_ARG(int, 0), Q_ARG(int, 3));
    EXPECT_EQ(dir->text(), "D");
    EXPECT_EQ(list->cells(3, 1), "홍길동");
    QMetaObject::invokeMethod(w, "AdvStringGrid1ClickCell", Q_ARG(int, 0), Q_ARG(int, 7));
    EXPECT_EQ(key->text(), "PNM");  // another header only flips the direction
    EXPECT_EQ(dir->text(), "A");
    // With direction "A" a sorted list would begin with P2, as after the first click. P1 still
    // comes first, so this click changes the label and leaves the rows where they were.
    EXPECT_EQ(list->cells(3, 1), "홍길동");
}

TEST_P(TJUG011F1Screen, LoadsAVisitWithResultsMarksLinesEarlierRoundsAndMemos)
{
    open();
    choose("P1");
    EXPECT_EQ(child<QLabel>("pn_patnum")->text(), "P1");
    EXPECT_EQ(child<QLabel>("pn_sextyp")->text(), "M");
    // No age is stored: the resident number gives a birth date of 1 January 1980, which makes 44
    // on the visit day in 2024. Counting to the present day would give a different number as time
    // passes.
    EXPECT_EQ(child<QLabel>("pn_agetyp")->text(), "44");
    EXPECT_EQ(child<QLabel>("pn_custnm")->text(), "한국상사");
    EXPECT_TRUE(child<QPushButton>("bbt_reslty")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("bbt_resltn")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("bbt_history")->isEnabled());  // an earlier visit exists

    StringGrid* res = grid("AdvStringGrid2");
    // Eight results are seeded; the two of type "T" belong to the text grid, which leaves six
    // here.
    EXPECT_EQ(res->cells(1, 0), "검사항목(6)");
    struct Row {
        const char *code, *name, *mark, *ref;
    } rows[] = {
        {"L0MC3711", "혈당(식후2시간)", "", "70~200"},  // after the meal: the limits of LCC3711B
        {"HB001", "수축기혈압", "▶", "90~120"},
        {"L001", "간수치", "", "1~10"},  // a result that is no number marks nothing
        {"U001", "요단백", "◀", "-"},
        {"C001", "콜레스테롤", "◀", "10~100"},  // class "B" inside the range
        {"OB002", "식사후시간", "", ""},
    };
    // Rows are found by the item code in column 12, so the table above doesn't depend on the
    // display order. The stored reference word of U001 is expected as "-" in column 5.
    for (const Row& r : rows) {
        const int at = rowWith(res, 12, r.code);
        ASSERT_GT(at, 0) << r.code;
        EXPECT_EQ(res->cells(1, at), QString::fromUtf8(r.name)) << r.code;
        EXPECT_EQ(res->cells(9, at), QString::fromUtf8(r.mark)) << r.code;
        EXPECT_EQ(res->cells(5, at), QString::fromUtf8(r.ref)) << r.code;
    }
    StringGrid* text = grid("AdvStringGrid3");
    EXPECT_EQ(res->cells(2, rowWith(res, 12, "U001")), "Positive");
    // The words for G2101 are no normal phrase and get a mark; E6541 holds "정상" and gets none.
    EXPECT_EQ(text->cells(9, rowWith(text, 12, "G2101")), "◀");
    EXPECT_EQ(text->cells(2, rowWith(text, 12, "G2101")), "폐결핵 의증");
    EXPECT_EQ(text->cells(9, rowWith(text, 12, "E6541")), "");

    StringGrid* lines = grid("AdvStringGrid4");
    auto* lower = child<QTabWidget>("PageControl2");
    EXPECT_EQ(lower->tabText(0), "판정현황(2)");
    EXPECT_EQ(lines->cells(15, 1), "AAC201");  // the most severe first
    const int nhl = rowWith(lines, 15, "NHL501");
    ASSERT_GT(nhl, 0);
    EXPECT_EQ(lines->cells(2, nhl), "고지혈증");
    EXPECT_EQ(lines->cells(4, nhl), "소음");
    EXPECT_EQ(lines->cells(5, nhl), "업무가능");
    // Seeded with a space, "추적 관찰", and shown without it. The stored text keeps the space, as the
    // restore test checks.
    EXPECT_EQ(lines->cells(6, nhl), "추적관찰");

    EXPECT_EQ(lower->tabText(1), "이전판정(1)");
    StringGrid* earlier = grid("AdvStringGrid10");
    EXPECT_EQ(earlier->cells(3, 1), "작년소견");
    EXPECT_EQ(earlier->cells(2, 1), "D1");

    auto* memos = child<QTabWidget>("PageControl3");
    EXPECT_EQ(child<QPlainTextEdit>("mm_clintx")->toPlainText(), "추가 메모");
    EXPECT_EQ(memos->tabText(0), "추가판정(1)");
    EXPECT_EQ(memos->tabText(1), "추후관리(0)");
    EXPECT_EQ(child<QTabWidget>("PageControl1")->tabText(1), "진찰내용(1)");
    // The two boxes show the same earlier text differently: mm_remrk4 puts a dated heading above
    // it, while mm_remrk3 holds the bare text, which is the one that can be edited and saved.
    EXPECT_TRUE(child<QPlainTextEdit>("mm_remrk4")->toPlainText().startsWith("[진찰일자: 2023-01-05]\n작년 진찰"));
    EXPECT_EQ(child<QPlainTextEdit>("mm_remrk3")->toPlainText(), "작년 진찰");

    // A confirmed visit: its lines are read-only.
    choose("P2");
    // The confirm and withdraw buttons are opposites: a visit with status D can only be withdrawn,
    // and adding a line is blocked until that has happened.
    EXPECT_FALSE(child<QPushButton>("bbt_reslty")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("bbt_resltn")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("bbt_addsav")->isEnabled());
    EXPECT_EQ(lower->tabText(1), "이전판정(0)");
}

TEST_P(TJUG011F1Screen, SetsItemClassesAndTextFindings)
{
    open();
    choose("P1");
    StringGrid* res = grid("AdvStringGrid2");
    StringGrid* picker = grid("AdvStringGrid6");
    const int hb = rowWith(res, 12, "HB001");
    res->setCurrentCell(hb, 1);
    picker->setCurrentCell(rowWith(picker, 0, "D1"), 0);
    // The radio button decides where the picked class goes: the first one to column 3 and JUGTYP,
    // the second to column 4 and JUGTP2. It has to be set before the double click, which saves at
    // once.
    child<QRadioButton>("rg_kndtp1")->setChecked(true);
    QMetaObject::invokeMethod(w, "AdvStringGrid6DblClick");
    EXPECT_EQ(res->cells(3, hb), "D1");
    child<QRadioButton>("rg_kndtp2")->setChecked(true);
    picker->setCurrentCell(rowWith(picker, 0, "B"), 0);
    QMetaObject::invokeMethod(w, "AdvStringGrid6DblClick");
    EXPECT_EQ(res->cells(4, hb), "B");
    EXPECT_EQ(value("SELECT JUGTYP FROM IMEXAMMT WHERE EXMCOD = 'HB001'"), "D1");
    EXPECT_EQ(value("SELECT JUGTP2 FROM IMEXAMMT WHERE EXMCOD = 'HB001'"), "B");

    // The chest X-ray finding replaces the item's earlier ones and becomes its text.
    StringGrid* text = grid("AdvStringGrid3");
    text->setCurrentCell(rowWith(text, 12, "G2101"), 1);
    QMetaObject::invokeMethod(w, "AdvStringGrid3Click");
    StringGrid* codes = grid("AdvStringGrid7");
    // isHidden() asks whether the panel itself was hidden, so the answer doesn't depend on whether
    // its parents are on screen, as isVisible() would.
    EXPECT_FALSE(child<QWidget>("pn_viwtp4")->isHidden());
    EXPECT_EQ(codes->cells(4, rowWith(codes, 5, "X01")), "◀");
    EXPECT_EQ(codes->cells(4, rowWith(codes, 5, "X04")), "");
    codes->setCurrentCell(rowWith(codes, 5, "X04"), 0);
    QMetaObject::invokeMethod(w, "AdvStringGrid7DblClick");
    // Comparing the whole column shows two things at once: X04 was written with its class and
    // name, and the X01 row is gone.
    EXPECT_EQ(column("QVSOCSD", "SELECT JUGCOD || ':' || JUGTYP || ':' || JUGNME FROM IMEXRAYT"),
              QStringList{"X04:R:활동성폐결핵"});
    EXPECT_EQ(value("SELECT RESLT2 FROM IMEXAMMT WHERE EXMCOD = 'G2101'"), "활동성폐결핵");
    EXPECT_EQ(child<QStatusBar>("StatusBar1")->currentMessage(), "흉부촬영 자료가 저장 되었습니다.");
    EXPECT_EQ(text->cells(2, rowWith(text, 12, "G2101")), "활동성폐결핵");
}

TEST_P(TJUG011F1Screen, RulePopupListsEveryMatchingRuleAndSetsTheGeneralClass)
{
    // The common rules "H0000" apply: the workplace does not judge by its own.
    auto rule = [](const char* cust, const char* cls, const char* code, const char* low, const char* high) {
        // Seeds a rule for HB001, whose result is 150. Kind, round and year match P1's visit, so
        // the workplace code and the limits decide whether a rule applies.
        put("IMJUDGAT", {{"EXAMYY", "2024"}, {"CUSTCD", cust}, {"EXMKND", "01"}, {"EXMSEQ", "1"},
                         {"EXMCOD", "HB001"}, {"JUGTYP", cls}, {"JUGCOD", code}, {"JUGNUM", "1"}, {"MALELP", low},
                         {"MALEHP", high}, {"FELELP", low}, {"FELEHP", high}, {"USETYP", "Y"}});
    };
    for (auto [code, name] : {std::pair{"HBP01", "고혈압의심"}, {"HBP02", "고혈압"}, {"OWN01", "자체기준"}})
        put("IMJUDGPT", {{"JUGCOD", code}, {"JUGNME", name}, {"USETYP", "Y"}});
    rule("H0000", "C", "HBP01", "121", "159");
    // 150 also lies within 121 to 200, so this rule would show up as a second match if the
    // workplace's own rules were used.
    rule("C1", "D1", "OWN01", "121", "200");
    open();
    choose("P1");
    StringGrid* res = grid("AdvStringGrid2");
    StringGrid* popup = grid("AdvStringGrid5");
    res->setCurrentCell(rowWith(res, 12, "HB001"), 1);
    QMetaObject::invokeMethod(w, "AdvStringGrid2Click");
    EXPECT_FALSE(child<QWidget>("pn_viwtyp")->isHidden()) << "a single match can be picked";
    // The header and one match: 150 is within 121 to 159.
    ASSERT_EQ(popup->rowCount(), 2);
    EXPECT_EQ(popup->cells(1, 1), "고혈압의심");

    // Added while the screen is open: 150 is also within 140 to 300, so the next click has to read
    // the rules again to find both.
    rule("H0000", "D1", "HBP02", "140", "300");
    QMetaObject::invokeMethod(w, "AdvStringGrid2Click");
    ASSERT_EQ(popup->rowCount(), 3);
    EXPECT_EQ(popup->cells(0, 1), "D1");  // the most severe class first
    // Row 2 is the class C rule, below D1, so the saved value proves that the picked row is used
    // and not simply the first.
    popup->setCurrentCell(2, 0);
    QMetaObject::invokeMethod(w, "AdvStringGrid5DblClick");
    EXPECT_EQ(value("SELECT JUGTYP FROM IMEXAMMT WHERE EXMCOD = 'HB001'"), "C");
    EXPECT_EQ(res->cells(3, rowWith(res, 12, "HB001")), "C");

    // A result that is no number matches no rule and opens nothing.
    res->setCurrentCell(rowWith(res, 12, "L001"), 1);
    QMetaObject::invokeMethod(w, "AdvStringGrid2Click");
    EXPECT_TRUE(child<QWidget>("pn_viwtyp")->isHidden());
}

TEST_P(TJUG011F1Screen, DeletesMarkedLinesWithBackupAndRestoresThem)
{
    open();
    choose("P1");
    StringGrid* lines = grid("AdvStringGrid4");
    const int nhl = rowWith(lines, 15, "NHL501");
    lines->setCurrentCell(nhl, 1);
    QMetaObject::invokeMethod(w, "AdvStringGrid4Click");
    // The click has marked the line with "◀" in column 10. Clearing that cell leaves the row
    // current but unmarked, which shows that deleting goes by the mark and not by the current row.
    lines->setCells(10, nhl, {});  // no line marked
    {
        YesNoAnswers yes;
        QMetaObject::invokeMethod(w, "bbt_deleteClick");
        // The empty selection is noticed before the question, so the clerk is not asked to confirm
        // a delete of nothing.
        EXPECT_TRUE(yes.asked.isEmpty());
    }
    EXPECT_EQ(messages.value(0), "선택된 자료가 없습니다.");
    EXPECT_EQ(column("QVSOCSD", "SELECT JUGCOD FROM IHJUDGMT"), QStringList{"KEEP01"}) << "the backup stays";
    // All four seeded lines, those of other visits included.
    EXPECT_EQ(count("QVSOCSD", "IMJUDGMT"), 4);

    lines->setCurrentCell(nhl, 1);
    QMetaObject::invokeMethod(w, "AdvStringGrid4Click");
    ASSERT_EQ(lines->cells(10, nhl), "◀");
    {
        YesNoAnswers yes;
        QMetaObject::invokeMethod(w, "bbt_deleteClick");
        EXPECT_EQ(yes.asked, QStringList{"선택된 소견 자료가 영구히 삭제됩니다."});
    }
    EXPECT_EQ(column("QVSOCSD", "SELECT JUGCOD FROM IMJUDGMT WHERE PATNUM = 'P1' AND ORDDAT = '20240105'"),
              QStringList{"AAC201"});
    // Both agent rows belonged to NHL501 and go with it.
    EXPECT_EQ(count("QVSOCSD", "IMJUDGNT"), 0);
    // The backup holds just the latest delete: KEEP01 has been replaced, so an earlier delete can
    // no longer be restored.
    EXPECT_EQ(column("QVSOCSD", "SELECT JUGCOD FROM IHJUDGMT"), QStringList{"NHL501"});
    EXPECT_EQ(child<QTabWidget>("PageControl2")->tabText(0), "판정현황(1)");
    EXPECT_EQ(child<QStatusBar>("StatusBar1")->currentMessage(), "NHL501 고지혈증 자료가 처리 되었습니다.");

    // The restore button is captioned in the clerk's words, as its question is.
    EXPECT_EQ(child<QPushButton>("bbt_undosa")->text(), "복구");
    {
        YesNoAnswers yes;
        QMetaObject::invokeMethod(w, "bbt_undosaClick");
        EXPECT_EQ(yes.asked, QStringList{"이전 소견자료를 복구 하시겠습니까?"});
    }
    EXPECT_EQ(column("QVSOCSD",
                     "SELECT JUGCOD FROM IMJUDGMT WHERE PATNUM = 'P1' AND ORDDAT = '20240105' ORDER BY JUGCOD"),
              (QStringList{"AAC201", "NHL501"}));
    // The agent rows come back with the line, in their stored wording.
    EXPECT_EQ(column("QVSOCSD", "SELECT NOXNME FROM IMJUDGNT ORDER BY NOXTYP"), (QStringList{"소음", "추적 관찰"}));
    EXPECT_EQ(child<QTabWidget>("PageControl2")->tabText(0), "판정현황(2)");
    // Restoring copies the backup and does not use it up; the row for NHL501 is still there.
    EXPECT_EQ(count("QVSOCSD", "IHJUDGMT"), 1);
}

TEST_P(TJUG011F1Screen, SavesMemosAndTheConsultationTextOfItsOwnVisit)
{
    open();
    choose("P1");
    auto* memos = child<QTabWidget>("PageControl3");
    // The current tab decides which memo bbt_insaveClick saves, so it has to be switched before
    // each save.
    memos->setCurrentIndex(1);
    child<QPlainTextEdit>("mm_remak5")->setPlainText("  3개월 후 재검  ");
    QMetaObject::invokeMethod(w, "bbt_insaveClick");
    // The blanks around the text are trimmed before it is stored.
    EXPECT_EQ(value("SELECT REMARK FROM IMCLINMT WHERE ORDTYP = '0'"), "3개월 후 재검");
    EXPECT_EQ(memos->tabText(1), "추후관리(1)");
    memos->setCurrentIndex(0);
    child<QPlainTextEdit>("mm_clintx")->clear();
    QMetaObject::invokeMethod(w, "bbt_insaveClick");
    // Saving an empty memo deletes its row: of the two memos, only the one just stored on the
    // other tab remains.
    EXPECT_EQ(count("QVSOCSD", "IMCLINMT"), 1);
    EXPECT_EQ(memos->tabText(0), "추가판정(0)");

    // The consultation text shown is the earlier visit's: it goes back there only.
    child<QTabWidget>("PageControl1")->setCurrentIndex(1);
    child<QPlainTextEdit>("mm_remrk3")->setPlainText("작년 진찰 보완");
    QMetaObject::invokeMethod(w, "bbt_updateClick");
    EXPECT_EQ(value("SELECT REMAK2 FROM IMRESVMT WHERE PATNUM = 'P1' AND ORDDAT = '20230105'"), "작년 진찰 보완");
    EXPECT_EQ(value("SELECT REMAK2 FROM IMRESVMT WHERE PATNUM = 'P1' AND ORDDAT = '20240105'"), "");
}

TEST_P(TJUG011F1Screen, ConfirmsAndWithdrawsSinglyAndInBulk)
{
    open();
    // The counts under the list ("판정확정" / "확정대기") follow every confirmation and withdrawal.
    auto counts = [this] {
        // Written as confirmed/waiting, so "1/2" is P2 against P1 and P3.
        return child<QLabel>("pn_County")->text() + "/" + child<QLabel>("pn_Countn")->text();
    };
    EXPECT_EQ(counts(), "1/2");
    choose("P1");
    {
        YesNoAnswers yes;
        QMetaObject::invokeMethod(w, "bbt_resltyClick");
        EXPECT_EQ(yes.asked, QStringList{"홍길동님의 판정확정을 하시겠습니까?."});
    }
    EXPECT_EQ(column("QVSOCSD", "SELECT STATUS || JUGDAT || JUGDOT FROM IMRESVMT WHERE PATNUM = 'P1' AND "
                                "ORDDAT = '20240105'"),
              QStringList{"D20240201DR1"});
    const int p1 = rowOf("P1");
    EXPECT_EQ(list->cells(4, p1), "○");
    EXPECT_EQ(list->cells(9, p1), "2024-02-01");
    EXPECT_EQ(child<QStatusBar>("StatusBar1")->currentMessage(), "홍길동님의 2024-01-05 자료가 판정확정 되었습니다.");
    EXPECT_EQ(counts(), "2/1");

    // A claimed visit asks the claimed question before its withdrawal.
    choose("P2");
    {
        YesNoAnswers yes;
        QMetaObject::invokeMethod(w, "bbt_resltnClick");
        ASSERT_EQ(yes.asked.size(), 1);
        EXPECT_TRUE(yes.asked[0].startsWith("이미 청구가 완료된 자료입니다.\r\n\r\n그래도 김영희님의"));
    }
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT WHERE PATNUM = 'P2' AND ORDDAT = '20240105'"), "B");
    // Withdrawing resets the status and also empties the judgement date.
    EXPECT_EQ(value("SELECT JUGDAT FROM IMRESVMT WHERE PATNUM = 'P2' AND ORDDAT = '20240105'"), "");
    EXPECT_EQ(counts(), "1/2");
    // On an oral claim alone it is claimed too.
    exec("QVSOCSD",
         "UPDATE IMRESVMT SET STATUS = 'D', JUGDAT = '20240106', CRQNUM = NULL, TRQNUM = 'T1' "
         "WHERE PATNUM = 'P2' AND ORDDAT = '20240105'");
    // The list was filled before the UPDATE, so it has to be queried again for the screen to see
    // the changed visit.
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    choose("P2");
    {
        YesNoAnswers yes;
        QMetaObject::invokeMethod(w, "bbt_resltnClick");
        ASSERT_EQ(yes.asked.size(), 1);
        EXPECT_TRUE(yes.asked[0].startsWith("이미 청구가 완료된 자료입니다.\r\n\r\n그래도 김영희님의"))
            << yes.asked[0].toStdString() << " / " << messages.join("|").toStdString();
    }
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT WHERE PATNUM = 'P2' AND ORDDAT = '20240105'"), "B");
    EXPECT_EQ(counts(), "1/2");

    // The open life-transition judgement refuses the confirmation.
    choose("P3");
    {
        YesNoAnswers yes;
        QMetaObject::invokeMethod(w, "bbt_resltyClick");
    }
    // The first message of the whole test, so the steps before it went through without one.
    EXPECT_EQ(messages.value(0), "생애전환기 판정이 되지 않았습니다.\r\n\r\n다시 확인하세요");
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT WHERE PATNUM = 'P3'"), "B");

    // Bulk: every row marked; the confirmed one stays as it is, the life-transition one is passed over.
    QMetaObject::invokeMethod(w, "bbt_jugallRightClick");
    EXPECT_EQ(child<QLabel>("pn_seltyp")->text(), "Y");
    {
        YesNoAnswers yes;
        QMetaObject::invokeMethod(w, "bbt_jugallClick");
        EXPECT_EQ(yes.asked, QStringList{"판정을 일괄확정 하시겠습니까?."});
    }
    // COALESCE is needed because joining a null date would make the whole string null and lose
    // P3's status. The JUGTYP condition leaves out P2's visit of 10 January. P1 keeps its date and
    // P2 gets the new one.
    EXPECT_EQ(column("QVSOCSD", "SELECT PATNUM || STATUS || COALESCE(JUGDAT, '') FROM IMRESVMT WHERE ORDDAT = '20240105' "
                                "AND JUGTYP = 'Y' ORDER BY PATNUM"),
              (QStringList{"P1D20240201", "P2D20240201", "P3B"}));
    EXPECT_TRUE(messages.last().contains("이생애"));
    EXPECT_EQ(list->cells(4, rowOf("P3")), "");
    EXPECT_EQ(counts(), "2/1");

    // Bulk withdrawal of the marked confirmed rows.
    {
        YesNoAnswers yes;
        QMetaObject::invokeMethod(w, "bbt_jugalcClick");
        ASSERT_EQ(yes.asked.size(), 1);
        // The count refers to claimed visits among the marked ones: P2 still carries T1, and P1
        // has no claim.
        EXPECT_TRUE(yes.asked[0].startsWith("1건의 청구가 완료된 자료가 있습니다."));
    }
    EXPECT_EQ(column("QVSOCSD", "SELECT STATUS FROM IMRESVMT WHERE ORDDAT = '20240105' AND JUGTYP = 'Y' "
                                "ORDER BY PATNUM"),
              (QStringList{"B", "B", "B"}));
    EXPECT_EQ(list->cells(26, rowOf("P1")), "B");
    // P3 was never confirmed and was also marked, so the withdrawal leaves it waiting with the
    // other two.
    EXPECT_EQ(counts(), "0/3");
}

TEST_P(TJUG011F1Screen, LineDialogOpensByNameOnlyForAnEditableVisit)
{
    // Registered after SetUp took the real factory out; TearDown removes the fake again, so the
    // test needs no clean-up of its own.
    qvs::DialogRegistry::add("JUG014F1", [](QWidget* parent) { return new FakeDialog(parent); });
    open();
    choose("P2");  // confirmed
    StringGrid* lines = grid("AdvStringGrid4");
    // P2 has a single line, so row 1 is an existing line and the dialog stays closed because of
    // the visit's status, not for want of a row.
    lines->setCurrentCell(1, 1);
    QMetaObject::invokeMethod(w, "AdvStringGrid4Click");
    QMetaObject::invokeMethod(w, "AdvStringGrid4DblClick");
    EXPECT_TRUE(FakeDialog::seen.isEmpty());

    choose("P1");
    const int nhl = rowWith(lines, 15, "NHL501");
    lines->setCurrentCell(nhl, 1);
    QMetaObject::invokeMethod(w, "AdvStringGrid4Click");
    QMetaObject::invokeMethod(w, "AdvStringGrid4DblClick");
    ASSERT_EQ(FakeDialog::seen.size(), 1);
    // A reference into the shared list, which may move its elements when it grows. It must not be
    // used after the next dialog opens, so the second snapshot below is read by index.
    const auto& d = FakeDialog::seen[0];
    EXPECT_EQ(d["Mode"], "U");
    EXPECT_EQ(d["JUGTYP"], "B");
    EXPECT_EQ(d["ed_jugcod"], "NHL501");
    EXPECT_EQ(d["pn_jugcod"], "NHL501");
    EXPECT_EQ(d["VisitKey"], "P1|20240105|1|B|01|1|20240105");
    EXPECT_EQ(d["dtp_seldat"], "20240105");
    EXPECT_EQ(d["CUSTCD"], "C1");
    EXPECT_EQ(d["EXAMYY"], "2024");
    EXPECT_EQ(d["pn_exmseq"], "1차");
    EXPECT_EQ(d["pn_patnme"], "홍길동");

    QMetaObject::invokeMethod(w, "bbt_addsavClick");
    ASSERT_EQ(FakeDialog::seen.size(), 2);
    // A new line opens in mode "I" with no code, although NHL501 is still the current row.
    EXPECT_EQ(FakeDialog::seen[1]["Mode"], "I");
    EXPECT_EQ(FakeDialog::seen[1]["pn_jugcod"], "");
}

TEST_P(TJUG011F1Screen, RunsTheJudgementForTheMarkedRowsThroughTheDialog)
{
    qvs::DialogRegistry::remove("JUG013F1");  // run alone, the real dialog is registered
    open();
    choose("P1");
    // Without the dialog the run does nothing.
    EXPECT_NO_THROW(QMetaObject::invokeMethod(w, "bbt_converClick"));

    qvs::DialogRegistry::add("JUG013F1", [](QWidget* parent) { return new FakeDialog(parent); });
    QMetaObject::invokeMethod(w, "bbt_converClick");
    ASSERT_EQ(FakeDialog::seen.size(), 1);
    EXPECT_EQ(FakeDialog::seen[0]["ed_pat"], "P1");
    EXPECT_EQ(FakeDialog::seen[0]["pn_pat"], "홍길동");
    EXPECT_EQ(FakeDialog::seen[0]["pn_res"], "8001011234567");
    // The start date of the list's filter, not the visit's own day.
    EXPECT_EQ(FakeDialog::seen[0]["dtp_FromDate"], "20240101");
    EXPECT_EQ(FakeDialog::seen[0]["p_knd"], "01");
    EXPECT_EQ(FakeDialog::seen[0]["p_seq"], "1");
    EXPECT_EQ(FakeDialog::seen[0]["p_run"], "1");

    // Two marked rows: one run each, numbered in list order.
    FakeDialog::seen.clear();
    // Clears every mark first, so that the two rows set below are the only ones selected.
    for (int r = 1; r < list->rowCount(); ++r)
        list->setCells(19, r, {});
    list->setCells(19, rowOf("P1"), "◀");
    list->setCells(19, rowOf("P3"), "◀");
    QMetaObject::invokeMethod(w, "bbt_converClick");
    QStringList runs;
    // The run may leave several snapshots of one dialog, so they are reduced to "run:examinee"
    // pairs, entries without an examinee are dropped, and repeats are removed before counting.
    for (const auto& s : FakeDialog::seen)
        if (!s["p_run"].isEmpty() && s["ed_pat"] != "")
            runs << s["p_run"] + ":" + s["ed_pat"];
    runs.removeDuplicates();
    EXPECT_EQ(runs.size(), 2);
    // The upper of the two rows gets run 1. Which examinee that is depends on the list order, so
    // the test works it out with min and max.
    EXPECT_TRUE(runs.contains("1:" + list->cells(2, std::min(rowOf("P1"), rowOf("P3")))));
    EXPECT_TRUE(runs.contains("2:" + list->cells(2, std::max(rowOf("P1"), rowOf("P3")))));
}

// GoogleTest applies a suite's parameters to all of its TEST_P cases, wherever they are defined,
// so the test further down runs with them as well.
QVS_BOTH_ENGINES(TJUG011F1Screen);

#include "TJUG011F1_test.moc"

TEST_P(TJUG011F1Screen, LineButtonsOpenTheLineDialogWithItsHandOver)
{
    // The real dialog this time, registered by hand because SetUp removed it. The return type is
    // spelled out so that the lambda yields a QDialog pointer.
    qvs::DialogRegistry::add("JUG014F1", [](QWidget* parent) -> QDialog* { return new TJUG014F1(parent); });
    QList<QMap<QString, QString>> seen;
    QTimer watch;
    // The button clicks below don't return until the modal dialog closes, so the test can't look
    // at it in line. The timer keeps firing inside the dialog's own event loop, where this handler
    // reads the values and then closes it.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* d = qobject_cast<TJUG014F1*>(QApplication::activeModalWidget());
        // Ticks also arrive when no dialog is open, or when it is not yet shown or already
        // closing; those are ignored, so each opening is recorded once.
        if (!d || !d->isVisible())
            return;
        QMap<QString, QString> m;
        for (const char* name : {"ed_jugcod", "ed_jugnme", "pn_jugcod", "pn_patnme", "pn_exmseq"})
            m[name] = d->findChild<QObject*>(name)->property("text").toString();
        m["bbt_insert"] = d->findChild<QPushButton*>("bbt_insert")->text();
        m["Mode"] = d->Mode;
        m["VisitKey"] = d->VisitKey.join('|');
        m["agents"] = d->findChild<StringGrid*>("AdvStringGrid3")->cells(0, 1);
        seen << m;
        // Comes last, after everything has been read, and goes through the dialog's own exit
        // button, so nothing is saved.
        d->findChild<QPushButton*>("bbt_Exit")->click();
    });
    // Has to run before the first click, or the dialog would wait for input that never comes.
    watch.start(5);
    open();
    choose("P1");
    StringGrid* lines = grid("AdvStringGrid4");
    lines->setCurrentCell(rowWith(lines, 15, "NHL501"), 1);
    QMetaObject::invokeMethod(w, "AdvStringGrid4Click");
    child<QPushButton>("bbt_update")->click();
    child<QPushButton>("bbt_addsav")->click();
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0]["Mode"], "U");
    EXPECT_EQ(seen[0]["bbt_insert"], "수정");
    EXPECT_EQ(seen[0]["ed_jugcod"], "NHL501");
    // The screen hands over the code; the name can be there only because the dialog loaded the
    // line from the database.
    EXPECT_EQ(seen[0]["ed_jugnme"], "고지혈증");  // the dialog read the line itself
    EXPECT_EQ(seen[0]["agents"], "소음");
    EXPECT_EQ(seen[0]["VisitKey"], "P1|20240105|1|B|01|1|20240105");
    EXPECT_EQ(seen[0]["pn_patnme"], "홍길동");
    EXPECT_EQ(seen[1]["Mode"], "I");
    EXPECT_EQ(seen[1]["bbt_insert"], "저장");
    EXPECT_EQ(seen[1]["ed_jugcod"], "");
    // Closing without a save changed nothing.
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMJUDGNT WHERE JUGCOD = 'NHL501'"), "2");
}
