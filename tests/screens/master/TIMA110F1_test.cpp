// The automatic-judgement rule screen offscreen on both engines: rules saved,
// numbered, changed and deleted on the numeric, text and workplace tabs, a
// workplace's own set copied and removed per year with its flag, the worksheet's
// cells and the two scripts, and two workstations drawing rule numbers at once.
#include "app/shell/Messages.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "platform/grid/StringGrid.h"
#include "platform/text/Cp949.h"
#include "screens/master/MasterWidgets.h"
#include "screens/master/TIMA110F1.h"
#include "screens/master/TIMA110F1Rules.h"
#include "support/DbFixture.h"
#include "support/Workbook.h"
#include "support/ScreenDriver.h"
#include "support/RecordingSession.h"
#include "support/TwoWorkstations.h"

#include <QDate>
#include <QDir>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>

#include <algorithm>
#include <memory>

namespace {

// Both years are worked out once at program start, so the tests of one run share the same pair. In
// the year box of the screen the current year sits at index 1 and the year before at index 2,
// which the tests below rely on when they pick a year by index.
const QString kIma110Year = QString::number(QDate::currentDate().year());
const QString kIma110Last = QString::number(QDate::currentDate().year() - 1);

// Runs each test against a seeded database and a screen whose surroundings are replaced: look-ups
// go to a stub that answers from retCode and retName, while message boxes and questions are
// collected in lists. A test sets the reply, clicks, and then compares the lists and the stored
// rows.
class TIMA110F1Test : public DbTest {
protected:
    // IMJUDGAT holds the rules, IMJUDGPT the findings they point to, IMOCODMT the code lists,
    // QVSITEMT the exam items of a year and IMCUSTMT the workplaces. JUGTYP means two things: in a
    // rule it is the judgement class, in a workplace it is the Y/N flag for a set of its own.
    QStringList tables() const override { return {"IMJUDGAT", "IMJUDGPT", "IMOCODMT", "QVSITEMT", "IMCUSTMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        // The XRA rows are stored out of display order on purpose of the text tab test: K has
        // DTLSEQ 1 but is written after N, and X is out of use. The combo box must therefore offer
        // two codes with K first.
        for (const auto& [group, code, name, seq, use] :
             std::initializer_list<std::array<const char*, 5>>{{{"KND", "01", "일반", "1", "Y"}},
                                                               {{"KND", "02", "특수", "2", "Y"}},
                                                               {{"SEQ", "1", "1차", "1", "Y"}},
                                                               {{"SEQ", "2", "2차", "2", "Y"}},
                                                               {{"JGC", "A", "정상A", "1", "Y"}},
                                                               {{"JGC", "B", "정상B", "2", "Y"}},
                                                               {{"EPG", "G1", "혈액", "1", "Y"}},
                                                               {{"XRA", "N", "정상소견", "2", "Y"}},
                                                               {{"XRA", "K", "활동성", "1", "Y"}},
                                                               {{"XRA", "X", "폐기된 결과", "3", "N"}}})
            put("IMOCODMT", {{"GRPCOD", group}, {"DTLCOD", code}, {"DTLNME", name}, {"DTLSEQ", seq},
                             {"USETYP", use}});
        // RSLTYP decides the tab: the D items appear on the numeric and workplace tabs, the T
        // items on the text tab. I1 comes first in the numeric list, so it is the item whose rules
        // are shown on opening.
        item("I1", "혈색소", "D", "001");
        item("I2", "혈당", "D", "002");
        item("G2101", "흉부촬영", "T", "003");
        item("T9", "소견서", "T", "004");  // a text item outside the result-code table
        // AAA111 is the normal finding that a save falls back to when the finding edit is empty.
        // The explanation text is the name plus a suffix, and the script test expects it in
        // exactly that form.
        for (const auto& [code, name] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"AAA111", "정상"}, {"J0001", "빈혈"}, {"J0002", "고혈당"}, {"J0003", "폐결핵"}})
            put("IMJUDGPT", {{"JUGCOD", code}, {"JUGNME", name}, {"JUGTXT", QString(name) + " 설명"},
                             {"USETYP", "Y"}, {"RSLTYP", "D"}});
        // Both workplaces start with the flag at N, so the workplace tab opens empty until a set
        // is added or a test changes the flag itself.
        put("IMCUSTMT", {{"CUSTCD", "W0001"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"JUGTYP", "N"}});
        put("IMCUSTMT", {{"CUSTCD", "W0002"}, {"CUSTYP", "1"}, {"CUSTNM", "가나공업"}, {"JUGTYP", "N"}});
    }
    void TearDown() override
    {
        // The screen member is declared before the lists and sinks, so left alone it would be
        // destroyed after them. Resetting it here ends it while they, and the base fixture, are
        // still in place.
        screen.reset();
        DbTest::TearDown();
    }
    static void item(const QString& code, const QString& name, const QString& type, const QString& seq,
                     const QString& year = kIma110Year)
    {
        put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", code}, {"EXMNMK", name}, {"EXMNME", name},
                         {"RSLTYP", type}, {"FLMTYP", "Y"}, {"PRNGRP", "G1"}, {"PRNSEQ", seq}, {"USETYP", "Y"}});
    }
    // A rule of kind "01", round "1".
    static void rule(const QString& item, const QString& jugtyp, const QString& jugcod, const QString& num,
                     const QString& low = "1", const QString& high = "9", const QString& set = "H0000",
                     const QString& year = kIma110Year, const QString& kind = "01")
    {
        // Writes the row straight to the table, past the screen's checks and numbering, so the
        // caller must choose a free number. One pair of limits serves both sexes: low "K" and high
        // "" read back as K||K| in the text of rules().
        put("IMJUDGAT", {{"EXAMYY", year}, {"CUSTCD", set}, {"EXMKND", kind}, {"EXMSEQ", "1"}, {"EXMCOD", item},
                         {"JUGTYP", jugtyp}, {"JUGCOD", jugcod}, {"JUGNUM", num}, {"MALELP", low},
                         {"MALEHP", high}, {"FELELP", low}, {"FELEHP", high}, {"USETYP", "Y"}});
    }
    TIMA110F1* open()
    {
        return screen.open({1100, 700}, [this](TIMA110F1* s) {
            // Stands in for the look-up window. The request is logged as kind|text|code1, for
            // example "6|i2|" for an item search, and the reply travels through the two globals as
            // well as the return value. An empty retCode returns false, which the screen must
            // treat as a window closed without a choice.
            s->setSearcher([this](int kind, const QString& text, const QString& code1) {
                // The last two values go in with one arg call, so a percent sign inside the search
                // text cannot be taken for a placeholder.
                searches << QStringLiteral("%1|%2|%3").arg(kind).arg(text, code1);
                G_RetCode = retCode;
                G_RetName = retName;
                return !retCode.isEmpty();
            });
        });
    }
    template <class T = QWidget>
    T* get(const char* name) const { return screen.get<T>(name); }
    void click(const char* name) const { screen.click(name); }
    StringGrid* grid(const char* name) const { return get<StringGrid>(name); }
    QString status() const { return get<QStatusBar>("StatusBar1")->currentMessage(); }
    void tab(int i) const { get<QTabWidget>("PageControl1")->setCurrentIndex(i); }
    QLineEdit* edit(const char* name) const { return get<QLineEdit>(name); }
    mst::CodeCombo* combo(const char* name) const { return get<mst::CodeCombo>(name); }
    // Makes a grid row current and runs its click.
    void choose(const char* gridName, int row, void (TIMA110F1::*handler)()) const
    {
        // The handler takes no row argument, so the row has to be current before it is called.
        grid(gridName)->setCurrentCell(row, 0);
        (screen.get()->*handler)();
    }
    static QStringList column(const StringGrid* g, int col)
    {
        QStringList out;
        // Row 0 is the heading. A row with an empty first cell counts as unfilled and is skipped,
        // so a grid holding blank rows alone gives an empty list, while a filled row with an empty
        // cell in the wanted column still gives an entry.
        for (int r = 1; r < g->rowCount(); ++r)
            if (!g->cells(0, r).isEmpty())
                out << g->cells(col, r);
        return out;
    }
    // "set|kind|item|class|finding|number|limits|use" of the rules, NULL read as empty.
    static QStringList rules(const QString& where = "1 = 1")
    {
        // In standard SQL one NULL operand makes a whole concatenation NULL, so every text column
        // is coalesced first. A result such as H0000|01|I1|B|AAA111|1|1|12|10|12|Y reads as
        // default set, kind 01, item I1, class B, finding AAA111, number 1, male limits 1 to 12,
        // female limits 10 to 12, in use.
        QStringList parts;
        for (const char* c : {"CUSTCD", "EXMKND", "EXMCOD", "JUGTYP", "JUGCOD"})
            parts << QStringLiteral("COALESCE(%1, '')").arg(QLatin1String(c));
        parts << numText();
        for (const char* c : {"MALELP", "MALEHP", "FELELP", "FELEHP", "USETYP"})
            parts << QStringLiteral("COALESCE(%1, '')").arg(QLatin1String(c));
        // The year takes part in the order but not in the text, so a caller with rules of several
        // years has to filter by EXAMYY to tell them apart.
        return DbTest::column("QVSOCSD", "SELECT " + parts.join(" || '|' || ") + " FROM IMJUDGAT WHERE " + where +
                                             " ORDER BY CUSTCD, EXAMYY, EXMKND, EXMCOD, JUGTYP, JUGCOD, JUGNUM");
    }
    // Going through INTEGER gives the number the same plain form on both engines, without padding
    // or decimals.
    static QString numText() { return "CAST(CAST(JUGNUM AS INTEGER) AS VARCHAR(10))"; }
    static QString flag(const QString& custcd)
    {
        // value(0) gives an empty string when no such workplace is stored, where an index would
        // fail.
        return DbTest::column("QVSOCSD", "SELECT JUGTYP FROM IMCUSTMT WHERE CUSTCD = '" + custcd + "'").value(0);
    }

    drive::Screen<TIMA110F1> screen;
    QStringList messages, questions, searches;
    drive::MessageSink messageSink_{&messages};
    // The sink receives the address of answer, which is declared further down, so a test can
    // change the reply between two clicks.
    drive::QuestionSink questionSink_{&questions, &answer};
    bool answer = true;
    // Left empty, as at the start of each test, they make the look-up end without a choice.
    QString retCode, retName;
};

TEST_P(TIMA110F1Test, OpeningListsTheDefaultItemsAndSavesNumberedRules)
{
    rule("I1", "A", "J0001", "1", "10", "12");
    rule("I1", "B", "J0001", "1", "8", "9", "H0000", kIma110Year, "02");
    rule("I1", "A", "J0001", "1", "0", "1", "W0001");  // another set: not counted
    open();
    StringGrid* items = grid("AdvStringGrid1");
    EXPECT_EQ(items->cells(TIMA110F1::ItemName, 0), "검사항목(2)");
    EXPECT_EQ(column(items, TIMA110F1::ItemName), QStringList({"혈색소", "혈당"}));  // no text item
    // I1 has one default rule of kind 01 and one of kind 02, and both count although they differ
    // in kind. Counting the W0001 rule as well would give 3.
    EXPECT_EQ(column(items, TIMA110F1::ItemRuleCount), QStringList({"2", "0"}));
    StringGrid* list = grid("AdvStringGrid2");
    EXPECT_EQ(list->cells(TIMA110F1::RuleFinding, 0), "소견명(2)");
    EXPECT_EQ(column(list, TIMA110F1::RuleKindName), QStringList({"일반", "특수"}));
    EXPECT_EQ(column(list, TIMA110F1::RuleRound), QStringList({"1차", "1차"}));
    EXPECT_EQ(get<QLabel>("pn_exmcod")->text(), "I1");
    EXPECT_EQ(edit("ed_malelp")->text(), "10");  // the first rule is loaded
    EXPECT_TRUE(get<QPushButton>("bbt_update")->isEnabled());

    // An empty finding saves the normal finding.
    combo("cbx_exmknd")->setCurrentIndex(0);
    // Index 1 is class B, which has no rule with the normal finding yet, so the save goes through
    // without a question.
    combo("cbx_jugtyp")->setCurrentIndex(1);
    edit("ed_jugcod")->clear();
    edit("ed_malelp")->setText("1");
    click("bbt_insert");
    EXPECT_EQ(status(), "AAA111 정상 자료가 저장 되었습니다.");
    // Only the male lower limit was typed. The other three were loaded with the first rule on
    // opening and are saved as they stand, which gives 1 to 12 for men and 10 to 12 for women. The
    // number is 1 because this class and finding had no rule before.
    EXPECT_EQ(rules("JUGCOD = 'AAA111'"), QStringList({"H0000|01|I1|B|AAA111|1|1|12|10|12|Y"}));
    EXPECT_TRUE(questions.isEmpty());

    // A finding that has a rule in its group asks first; "No" stores nothing.
    for (const QString& num : QStringList{"2", "3"})
        rule("I2", "A", "J0002", num);
    rule("I2", "A", "J0002", "1");
    // The click also loads the first rule of I2 into the entry. Class A and finding J0002 in the
    // save below come from there.
    choose("AdvStringGrid1", 2, &TIMA110F1::AdvStringGrid1Click);
    EXPECT_EQ(column(list, TIMA110F1::RuleFinding).size(), 3);
    // Removing number 2 behind the screen's back leaves 1 and 3. The next number has to be the
    // highest plus one, 4: the row count plus one would collide with 3, and filling the gap would
    // give 2.
    exec("QVSOCSD", "DELETE FROM IMJUDGAT WHERE EXMCOD = 'I2' AND JUGNUM = 2");
    answer = false;
    click("bbt_insert");
    // An assertion that stops the test, because the next line reads the first question and must
    // not run on an empty list.
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0], "A 고혈당\r\n\r\n이미 등록된 소견자료가 있습니다.\r\n\r\n추가 등록하시겠습니까?");
    EXPECT_EQ(rules("EXMCOD = 'I2'").size(), 2);
    answer = true;
    click("bbt_insert");
    EXPECT_EQ(DbTest::column("QVSOCSD", "SELECT " + numText() + " FROM IMJUDGAT WHERE EXMCOD = 'I2' ORDER BY JUGNUM"),
              QStringList({"1", "3", "4"}));
    EXPECT_EQ(status(), "J0002 고혈당 자료가 저장 되었습니다.");
    // Three rows again, counted from the table: 1, 3 and the new 4. A heading kept up by adding
    // one to the old list would say 4, since that list still held number 2.
    EXPECT_EQ(list->cells(TIMA110F1::RuleFinding, 0), "소견명(3)");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('/').toStdString();
}

TEST_P(TIMA110F1Test, ChangeAndDeleteActOnlyOnTheChosenRule)
{
    rule("I1", "A", "J0001", "1", "10", "12");
    rule("I1", "A", "J0001", "2", "13", "15");
    rule("I1", "A", "J0001", "1", "0", "0", "H0000", kIma110Year, "02");  // same number, other kind
    open();
    StringGrid* list = grid("AdvStringGrid2");
    ASSERT_EQ(column(list, TIMA110F1::RuleMaleLow), QStringList({"10", "13", "0"}));
    // Row 2 is the rule with number 2. Only its male lower limit and its use flag may differ
    // afterwards, and number 1 with the same finding must stay as it was.
    choose("AdvStringGrid2", 2, &TIMA110F1::AdvStringGrid2Click);
    EXPECT_EQ(edit("ed_jugcod")->text(), "J0001");
    EXPECT_EQ(get<QLabel>("pn_jugnme")->text(), "빈혈");
    edit("ed_malelp")->setText("14");
    get<QRadioButton>("rg_usetyp_1")->setChecked(true);
    click("bbt_update");
    EXPECT_EQ(status(), "J0001 빈혈 자료가 수정 되었습니다.");
    EXPECT_EQ(rules("EXMKND = '01'"),
              QStringList({"H0000|01|I1|A|J0001|1|10|12|10|12|Y", "H0000|01|I1|A|J0001|2|14|15|13|15|N"}));

    // A key part of the entry changed: said, nothing written, also where another
    // rule has that key.
    const QStringList before = rules();
    // Each case alters one part of the key after a rule was loaded. The kind case is the sharpest:
    // kind 02 with class A, J0001 and number 1 is a stored rule, so a write that trusted the
    // entry's key would hit that other rule instead of failing to find one.
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"kind", [&] { combo("cbx_exmknd")->setCode("02"); }},
        {"class", [&] { combo("cbx_jugtyp")->setCode("B"); }},
        {"finding", [&] {
             // Changing the code empties the finding name, so the name is put back by hand.
             // Otherwise the check for a missing name would answer first and the comparison with
             // the chosen rule would not be reached.
             edit("ed_jugcod")->setText("J0002");
             get<QLabel>("pn_jugnme")->setText("고혈당");
         }},
        {"year", [&] { get<QComboBox>("cbx_examyy")->setCurrentIndex(0); }},
    };
    for (const auto& c : cases) {
        for (const char* button : {"bbt_update", "bbt_delete"}) {
            SCOPED_TRACE(std::string(c.what) + " " + button);
            // Every round starts from a freshly loaded rule and the current year, which undoes
            // what the round before changed, including the year.
            choose("AdvStringGrid2", 1, &TIMA110F1::AdvStringGrid2Click);
            get<QComboBox>("cbx_examyy")->setCurrentIndex(1);
            c.change();
            // A marker value: a write that slipped through would show up as 99 in the comparison
            // with the earlier rows.
            edit("ed_malelp")->setText("99");
            messages.clear();
            click(button);
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].contains("선택한 자료와 다릅니다")) << messages[0].toStdString();
            EXPECT_EQ(rules(), before);
        }
    }
    get<QComboBox>("cbx_examyy")->setCurrentIndex(1);

    // Without a finding code or name the writes stop with the system's words.
    choose("AdvStringGrid2", 1, &TIMA110F1::AdvStringGrid2Click);
    edit("ed_jugcod")->clear();
    messages.clear();
    click("bbt_update");
    click("bbt_delete");
    EXPECT_EQ(messages, QStringList({"소견 코드가 없습니다.", "소견 코드가 없습니다."}));
    // Setting the code does not bring the name back, which went empty when the edit was cleared.
    // The code check now passes and the name check answers.
    edit("ed_jugcod")->setText("J0001");
    messages.clear();
    click("bbt_update");
    EXPECT_EQ(messages, QStringList({"소견명이 없습니다."}));
    EXPECT_EQ(rules(), before);

    // A rule deleted meanwhile by another workstation: said, nothing stored.
    choose("AdvStringGrid2", 1, &TIMA110F1::AdvStringGrid2Click);
    // Exactly one row matches: kind 01 also has number 2, and the other rule with number 1 is of
    // kind 02. The screen still shows the deleted rule when the update is clicked.
    exec("QVSOCSD", "DELETE FROM IMJUDGAT WHERE EXMKND = '01' AND JUGNUM = 1");
    messages.clear();
    click("bbt_update");
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(rules().size(), 2);

    // Delete asks, then removes the chosen rule only.
    choose("AdvStringGrid2", 1, &TIMA110F1::AdvStringGrid2Click);
    // Row 1 now has to be number 2 of kind 01, since that is the row missing at the end. The list
    // must therefore have been read again after the refused update; a stale first row would still
    // point at the rule already gone.
    answer = false;
    click("bbt_delete");
    EXPECT_EQ(rules().size(), 2);
    answer = true;
    click("bbt_delete");
    EXPECT_EQ(questions.back(), "자료가 영구히 삭제됩니다.");
    EXPECT_EQ(status(), "J0001 빈혈 자료가 삭제 되었습니다.");
    EXPECT_EQ(rules(), QStringList({"H0000|02|I1|A|J0001|1|0|0|0|0|Y"}));
}

TEST_P(TIMA110F1Test, TheKindFilterAndTheRightPressFindTheRulesOfAnItem)
{
    rule("I1", "A", "J0001", "1");
    rule("I2", "A", "J0002", "1");
    rule("I2", "B", "J0002", "1", "1", "9", "H0000", kIma110Year, "02");
    open();
    EXPECT_EQ(get<QLabel>("pn_exmcod")->text(), "I1");
    retCode = "I2";
    retName = "혈당";
    StringGrid* items = grid("AdvStringGrid1");
    // A scroll area receives its mouse events through the viewport, so the press is sent there and
    // not to the grid itself. The right button opens the item look-up with an empty search text,
    // and the row follows the code it returns, not the place pressed.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), items->viewport()->mapToGlobal(QPointF(5, 5)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(items->viewport(), &press);
    EXPECT_EQ(searches.value(0), "6||");
    EXPECT_EQ(items->currentRow(), 2);
    EXPECT_EQ(column(grid("AdvStringGrid2"), 1), QStringList({"일반", "특수"}));
    // cbx_knd filters the list of rules. It is a different box from cbx_exmknd, which is the kind
    // of the rule being entered.
    combo("cbx_knd")->setCode("02");
    EXPECT_EQ(column(grid("AdvStringGrid2"), 1), QStringList({"특수"}));
    // The look-up succeeds here with a code that no row carries, which is a different case from a
    // look-up closed without a choice.
    retCode = "NONE";
    QCoreApplication::sendEvent(items->viewport(), &press);
    EXPECT_EQ(items->currentRow(), 2);  // a code not listed changes nothing
}

TEST_P(TIMA110F1Test, TheLookUpsFillTheirEditsAndEnterEndsAtTheFinding)
{
    rule("I2", "A", "J0002", "1");
    open();
    // hasFocus is true only inside the active window, so without this the focus checks further
    // down would fail whatever the screen did.
    QApplication::setActiveWindow(screen.get());
    // The item look-up narrows the list to the item it returns.
    edit("ed_code")->setText(" i2 ");
    retCode = "I2";
    retName = "혈당";
    // sendEvent delivers the event before it returns, so one event on the stack can serve several
    // edits in turn.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(edit("ed_code"), &enter);
    // The blanks around the typed text are cut off before the search, while its lower case is
    // passed on unchanged.
    EXPECT_EQ(searches.value(0), "6|i2|");
    EXPECT_EQ(get<QLabel>("pn_code")->text(), "혈당");
    EXPECT_EQ(column(grid("AdvStringGrid1"), 1), QStringList({"혈당"}));
    edit("ed_code")->setText("I");
    EXPECT_EQ(get<QLabel>("pn_code")->text(), "");  // typing empties the name

    // Enter walks the limits to the finding, whose Enter runs the finding look-up.
    edit("ed_felehp")->setFocus();
    QCoreApplication::sendEvent(edit("ed_felehp"), &enter);
    EXPECT_TRUE(edit("ed_jugcod")->hasFocus());
    retCode = "J0001";
    retName = "빈혈";
    QCoreApplication::sendEvent(edit("ed_jugcod"), &enter);
    // J0002 was not typed. It came into the edit with the rule of I2, which was loaded when the
    // list narrowed to that item.
    EXPECT_EQ(searches.value(1), "15|J0002|");
    EXPECT_EQ(edit("ed_jugcod")->text(), "J0001");
    EXPECT_EQ(get<QLabel>("pn_jugnme")->text(), "빈혈");
    EXPECT_TRUE(edit("ed_jugcod")->hasFocus());
    // A look-up closed without a choice changes nothing.
    retCode.clear();
    click("bbt_jugcod");
    EXPECT_EQ(edit("ed_jugcod")->text(), "J0001");
}

TEST_P(TIMA110F1Test, TheTextTabOffersTheResultCodesOfTheItemsGroup)
{
    rule("G2101", "A", "J0003", "1", "K", "");
    // GONE is not a stored result code. Its rule must still be listed, with an empty name, so that
    // it can be seen and changed.
    rule("G2101", "A", "J0003", "2", "GONE", "");
    // A stored rule on an item that belongs to no result-code group, needed to show further down
    // that the list stays empty in spite of it.
    rule("T9", "A", "J0003", "1", "Z", "");
    open();
    tab(2);
    StringGrid* items = grid("AdvStringGrid6");
    EXPECT_EQ(column(items, TIMA110F1::ItemName), QStringList({"흉부촬영", "소견서"}));
    StringGrid* list = grid("AdvStringGrid7");
    EXPECT_EQ(column(list, TIMA110F1::RuleResultCode), QStringList({"K", "GONE"}));
    EXPECT_EQ(column(list, TIMA110F1::RuleResultName), QStringList({"활동성", ""}));
    mst::CodeCombo* results = combo("cbx_rltcod");
    EXPECT_TRUE(results->isVisibleTo(screen.get()));
    EXPECT_FALSE(edit("ed_malelp")->isVisibleTo(screen.get()));
    EXPECT_EQ(get<QLabel>("Panel20")->text(), "결과코드");
    ASSERT_EQ(results->count(), 2);  // the codes in use, in display order
    EXPECT_EQ(results->code(), "K");

    // The saved rule takes the chosen result code and goes to the default set,
    // also right after work on the workplace tab.
    exec("QVSOCSD", "UPDATE IMCUSTMT SET JUGTYP = 'Y' WHERE CUSTCD = 'W0001'");
    // The flag alone puts W0001 on the workplace tab; it has no rules yet. Visiting the tab makes
    // it the current workplace, and the save on the text tab must not carry that over.
    tab(1);
    EXPECT_EQ(get<QLabel>("pn_custcd")->text(), "W0001");
    tab(2);
    results->setCode("N");
    edit("ed_jugcod")->setText("J0003");
    click("bbt_insert");
    // The number runs on within the finding even though the result codes differ: K has 1, GONE has
    // 2, so N gets 3. The chosen code is stored in the male lower limit alone and the other three
    // limits stay empty.
    EXPECT_EQ(rules("EXMCOD = 'G2101' AND JUGNUM = 3"), QStringList({"H0000|01|G2101|A|J0003|3|N||||Y"}));

    // An item outside the table lists no rule and keeps the result codes.
    choose("AdvStringGrid6", 2, &TIMA110F1::AdvStringGrid6Click);
    EXPECT_EQ(column(list, TIMA110F1::RuleNumber), QStringList());
    EXPECT_EQ(results->count(), 2);
}

TEST_P(TIMA110F1Test, AWorkplaceSetIsCopiedAndRemovedPerYearWithItsFlag)
{
    rule("I1", "A", "J0001", "1", "10", "12");
    rule("G2101", "A", "J0003", "1", "K", "");  // text rules are copied too
    rule("I1", "A", "J0001", "1", "20", "22", "H0000", kIma110Last);
    open();
    tab(1);
    EXPECT_EQ(status(), "등록된 자료가 없습니다.");
    EXPECT_EQ(column(grid("AdvStringGrid3"), 1), QStringList());

    // No choice in the search: nothing happens.
    click("bbt_cst");
    EXPECT_EQ(searches.value(0), "0||1");
    EXPECT_EQ(flag("W0001"), "N");

    retCode = "W0001";
    retName = "한국상사";
    click("bbt_cst");
    EXPECT_EQ(status(), "자료가 저장 되었습니다.");
    EXPECT_EQ(flag("W0001"), "Y");
    // Two rows, one text and one numeric, both with the default set's numbers. The default rule of
    // the year before is not among them, because a copy takes the year shown in the box.
    EXPECT_EQ(rules("CUSTCD = 'W0001'"),
              QStringList({"W0001|01|G2101|A|J0003|1|K||K||Y", "W0001|01|I1|A|J0001|1|10|12|10|12|Y"}));
    EXPECT_EQ(column(grid("AdvStringGrid3"), 1), QStringList({"한국상사"}));
    EXPECT_EQ(column(grid("AdvStringGrid4"), 2), QStringList({"1", "0"}));
    EXPECT_EQ(get<QLabel>("pn_custcd")->text(), "W0001");
    EXPECT_EQ(column(grid("AdvStringGrid5"), 5), QStringList({"10"}));

    // The workplace's rules are edited apart from the default set.
    choose("AdvStringGrid5", 1, &TIMA110F1::AdvStringGrid5Click);
    edit("ed_malehp")->setText("13");
    click("bbt_update");
    // The finding has a rule by now, so this save asks first and goes on with the fixture's
    // default answer of yes. It stores number 2 with the limits still in the entry, 10 to 13.
    click("bbt_insert");
    EXPECT_EQ(rules("CUSTCD = 'W0001' AND EXMCOD = 'I1'"),
              QStringList({"W0001|01|I1|A|J0001|1|10|13|10|12|Y", "W0001|01|I1|A|J0001|2|10|13|10|12|Y"}));
    EXPECT_EQ(rules("CUSTCD = 'H0000' AND EXMCOD = 'I1' AND EXAMYY = '" + kIma110Year + "'"),
              QStringList({"H0000|01|I1|A|J0001|1|10|12|10|12|Y"}));

    // Adding again in a year that has rules copies nothing; in another year it
    // copies that year's default set.
    click("bbt_cst");
    // The text rule plus numbers 1 and 2 of I1. A second copy would have added rows or run into
    // the keys already there.
    EXPECT_EQ(rules("CUSTCD = 'W0001'").size(), 3);
    get<QComboBox>("cbx_examyy")->setCurrentIndex(2);
    ASSERT_EQ(get<QComboBox>("cbx_examyy")->currentText(), kIma110Last);
    click("bbt_cst");
    EXPECT_EQ(rules("CUSTCD = 'W0001' AND EXAMYY = '" + kIma110Last + "'"),
              QStringList({"W0001|01|I1|A|J0001|1|20|22|20|22|Y"}));

    // A workplace that is not stored changes nothing.
    retCode = "W9999";
    // The default set for the chosen year exists, so a copy that did not look for the workplace
    // first would leave rules under a code nobody owns.
    click("bbt_cst");
    EXPECT_EQ(DbTest::column("QVSOCSD", "SELECT COUNT(*) FROM IMJUDGAT WHERE CUSTCD = 'W9999'"),
              QStringList({"0"}));

    // Removing the set of one year: its rules go, the other year's stay, the flag is cleared.
    choose("AdvStringGrid3", 1, &TIMA110F1::AdvStringGrid3Click);
    answer = false;
    // Handler called directly, as a double click on the row would. With the answer no, flag and
    // rules must both stay.
    screen->AdvStringGrid3DblClick();
    EXPECT_EQ(flag("W0001"), "Y");
    answer = true;
    screen->AdvStringGrid3DblClick();
    // The flag belongs to the workplace and not to a year, so it goes to N although the three
    // rules of the current year remain. The workplace then leaves the list on this tab too.
    EXPECT_EQ(flag("W0001"), "N");
    EXPECT_EQ(rules("CUSTCD = 'W0001' AND EXAMYY = '" + kIma110Last + "'"), QStringList());
    EXPECT_EQ(rules("CUSTCD = 'W0001'").size(), 3);
    EXPECT_EQ(status(), "자료가 삭제 되었습니다.");
    EXPECT_EQ(column(grid("AdvStringGrid3"), 0), QStringList());
    EXPECT_EQ(column(grid("AdvStringGrid4"), 0), QStringList());
    EXPECT_EQ(rules("CUSTCD = 'H0000'").size(), 3);
}

TEST_P(TIMA110F1Test, AFailingCopyOrRemovalLeavesFlagAndRulesAsTheyWere)
{
    rule("I1", "A", "J0001", "1");
    // A stored rule whose pattern is gone still counts as the workplace's set:
    // nothing is copied over it.
    rule("I1", "A", "J9999", "1", "1", "9", "W0002");
    // The call reports success and sets the flag although it copies nothing: rules are already
    // stored for this workplace and year.
    EXPECT_TRUE(ima110::AddOwnSet(kIma110Year, "W0002"));
    EXPECT_EQ(rules("CUSTCD = 'W0002'"), QStringList({"W0002|01|I1|A|J9999|1|1|9|1|9|Y"}));
    EXPECT_EQ(flag("W0002"), "Y");

    // The copy fails on a table that lacks an audit column.
    exec("QVSOCSD", "ALTER TABLE IMJUDGAT DROP COLUMN EDITIP");
    const QStringList before = rules();
    // W0001 has no rules, so this call does attempt the copy and its insert fails. The flag
    // staying at N shows that flag and rules change together or not at all. rules() still works
    // because it does not read the dropped column.
    EXPECT_THROW(ima110::AddOwnSet(kIma110Year, "W0001"), db::DbError);
    EXPECT_EQ(flag("W0001"), "N");
    EXPECT_EQ(rules(), before);

    // With the table gone the removal of the rules must fail, and the flag, set to Y above, must
    // not be cleared ahead of it. Only the flag can be compared from here on.
    exec("QVSOCSD", "DROP TABLE IMJUDGAT");
    EXPECT_THROW(ima110::RemoveOwnSet(kIma110Year, "W0002"), db::DbError);
    EXPECT_EQ(flag("W0002"), "Y");
}

TEST_P(TIMA110F1Test, TheWorksheetListsEveryRuleOfTheYearWhereItsCellsBelong)
{
    // One title cell and ten column headings.
    EXPECT_EQ(ima110::RuleSheetCells(kIma110Year).size(), 11);  // the title and the heading only
    rule("I1", "B", "J0001", "1", "10", "12");
    rule("G2101", "A", "J0003", "1", "K", "");
    rule("I1", "A", "J0001", "1", "0", "1", "W0001");
    rule("I1", "A", "J0001", "1", "0", "1", "W0404");   // a workplace no longer stored
    rule("GONE", "A", "J0001", "1", "0", "1", "W0001"); // an item not in the year
    rule("I1", "A", "J0001", "1", "0", "1", "H0000", kIma110Last);
    QDir().mkpath(qvs::dataFolder());
    const QString file = QDir(qvs::dataFolder()).filePath("rules.xlsx");
    // Written to a real workbook and read back, so the cell positions and types are checked as
    // they stand in the file.
    ASSERT_TRUE(excel::WriteSheet(file, ima110::RuleSheetCells(kIma110Year)));
    const QMap<QString, xlsx::Cell> sheet = xlsx::readSheet(file);
    QMap<QString, QString> cells;
    for (auto it = sheet.cbegin(); it != sheet.cend(); ++it)
        cells[it.key()] = it->text;
    // Joins columns A to J of one sheet row. A cell that was not written reads as empty, which is
    // how missing names and limits appear below.
    auto row = [&](int r) {
        QStringList out;
        for (char c = 'A'; c <= 'J'; ++c)
            out << cells.value(QString(QChar(c)) + QString::number(r));
        return out.join('|');
    };
    EXPECT_EQ(cells.value("D1"), kIma110Year + "년 자동판정 기준현황");
    EXPECT_EQ(row(3), "사업장명|검사항목|검진종류|차수|판정|소견명|남하한치|남상한치|여하한치|여상한치");
    // Rules begin at row 4, the default set first and then the workplaces. Within a set G2101
    // stands before I1, which follows the item code and not PRNSEQ, where I1 is 001 and G2101 is
    // 003.
    EXPECT_EQ(row(4), "공통|흉부촬영|일반|1차|A|폐결핵|K||K|");
    EXPECT_EQ(row(5), "공통|혈색소|일반|1차|B|빈혈|10|12|10|12");
    // A missing item or workplace leaves its name cell empty but must not drop the rule from the
    // sheet. Joins that required a match would lose rows 6 and 8.
    EXPECT_EQ(row(6), "한국상사||일반|1차|A|빈혈|0|1|0|1");
    EXPECT_EQ(row(7), "한국상사|혈색소|일반|1차|A|빈혈|0|1|0|1");
    EXPECT_EQ(row(8), "|혈색소|일반|1차|A|빈혈|0|1|0|1");
    // The five rules of the year fill rows 4 to 8, so an empty row 9 proves that the rule of the
    // year before was left out.
    EXPECT_EQ(row(9), "|||||||||");
    // The limits are numbers, the word limit of a text item text.
    EXPECT_TRUE(sheet.value("G5").number);
    EXPECT_FALSE(sheet.value("G4").number);
}

TEST_P(TIMA110F1Test, TheScriptsHoldTheCurrentDefaultSetAndEveryPattern)
{
    // The quote in the limit is there to be doubled in the script, where 1'0 becomes 1''0. The
    // next two rules must not appear, one being a workplace's own and the other from another year.
    rule("I1", "B", "J0001", "1", "1'0", "12");
    rule("I1", "B", "J0001", "1", "5", "6", "W0001");
    rule("I1", "B", "J0001", "1", "5", "6", "H0000", kIma110Last);
    exec("QVSOCSD", "DELETE FROM IMJUDGPT WHERE JUGCOD <> 'J0001'");
    // Distinct values show which position each column takes in the INSERT. The X put into JUGCD2
    // appears nowhere in the expected line.
    exec("QVSOCSD", "UPDATE IMJUDGPT SET PKGCOD = 'P1', TAGCOD = 'T1', PRNTYP = 'Y', JUGCD2 = 'X'");
    open();
    EXPECT_FALSE(get<QPushButton>("bbt_conver")->isVisibleTo(screen.get()));
    EXPECT_FALSE(get<QPushButton>("bbt_excel3")->isVisibleTo(screen.get()));
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    // The two buttons stay hidden until this panel is double-clicked.
    QCoreApplication::sendEvent(get("Panel10"), &dbl);
    EXPECT_TRUE(get<QPushButton>("bbt_conver")->isVisibleTo(screen.get()));
    get<QComboBox>("cbx_examyy")->setCurrentIndex(2);  // a list of another year shown
    const QString folder = QDir(qvs::dataFolder()).filePath("LOADUP");
    click("bbt_conver");
    // Decodes the file from CP949. An absent file yields the word "missing", so the comparison
    // shows it in its own output.
    auto read = [&](const char* name) {
        QFile f(QDir(folder).filePath(QLatin1String(name)));
        return f.open(QIODevice::ReadOnly) ? cp949::decode(f.readAll()) : QString("missing");
    };
    // Each row is written as a DELETE on its full key followed by an INSERT, so the script can be
    // run over a table that already holds the row. The year is the current one although the screen
    // shows another.
    EXPECT_EQ(read("IMJUDGAT.SQL"),
              "DELETE FROM IMJUDGAT       WHERE EXAMYY = '" + kIma110Year +
                  "'   AND CUSTCD = 'H0000'   AND EXMKND = '01'   AND EXMSEQ = '1'   AND EXMCOD = 'I1'   AND "
                  "JUGTYP = 'B'   AND JUGCOD = 'J0001'   AND JUGNUM = '1';\r\n"
                  "INSERT INTO IMJUDGAT VALUES('" + kIma110Year +
                  "','H0000','01','1','I1','B','J0001','1','1''0','12','1''0','12','Y','','','','','');\r\n");
    EXPECT_EQ(read("IMJUDGPT.SQL"),
              "DELETE FROM IMJUDGPT       WHERE JUGCOD = 'J0001';\r\n"
              "INSERT INTO IMJUDGPT VALUES('J0001','빈혈','빈혈 설명','P1','','','','','','','','T1','D','','',"
              "'Y','','','','','');\r\n");
    EXPECT_EQ(status(), "1 ==> 1 : 건의 자료가 처리되었습니다. - IMJUDGPT");

    // No default rule this year: no rule file, the pattern file still.
    exec("QVSOCSD", "DELETE FROM IMJUDGAT");
    // The new name tells a rewritten pattern file from the one left by the first click. The rule
    // file still holds its earlier content, as nothing was written over it.
    exec("QVSOCSD", "UPDATE IMJUDGPT SET JUGNME = '빈혈2'");
    click("bbt_conver");
    EXPECT_TRUE(read("IMJUDGAT.SQL").contains("'J0001','1'"));
    EXPECT_TRUE(read("IMJUDGPT.SQL").contains("'빈혈2'"));
}

QVS_BOTH_ENGINES(TIMA110F1Test);

// The same fixture under a name of its own, so the numbering test forms a separate suite on both
// engines.
class TIMA110F1Numbering : public TIMA110F1Test {};

TEST_P(TIMA110F1Numbering, TwoWorkstationsSavingOneFindingDrawDistinctNumbers)
{
    constexpr int kEach = 20;
    const QString failure = runOnTwoWorkstations([](int ws) {
        // Every save carries the same key apart from the number, which SaveRule has to draw
        // itself. Two stations reading the same highest number at once would otherwise store the
        // same one. MALELP records which station wrote the row.
        for (int i = 0; i < kEach; ++i)
            ima110::SaveRule({.EXAMYY = kIma110Year, .CUSTCD = "H0000", .EXMKND = "01", .EXMSEQ = "1",
                              .EXMCOD = "I1", .JUGTYP = "A", .JUGCOD = "J0001", .MALELP = QString::number(ws),
                              .USETYP = "Y"});
    });
    EXPECT_EQ(failure, "");
    QList<int> numbers;
    for (const QString& n : DbTest::column("QVSOCSD", "SELECT " + numText() + " FROM IMJUDGAT"))
        numbers << n.toInt();
    // The query has no order, so the numbers are sorted before they are compared with 1 to 40.
    // Equality at each position rules out both duplicates and gaps.
    std::sort(numbers.begin(), numbers.end());
    ASSERT_EQ(numbers.size(), 2 * kEach);
    for (int i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(numbers[i], i + 1);
    EXPECT_EQ(rules("MALELP = '1'").size(), kEach);
}

QVS_BOTH_ENGINES(TIMA110F1Numbering);

TEST(TIMA110F1Sheet, TheNamesComeWithTheRulesInOneStatement)
{
    resetTestSettings();
    auto log = recordStatements(db::Engine::Oracle);
    // The recorded result is a flat list of cells, so the seven values appended per row must
    // follow the order of these names.
    log->nextResult.names = QStringList{"CUSTCD", "EXMSEQ", "JUGTYP", "JUGNME", "KNDNME", "CUSTNM", "EXMNMK"};
    for (int i = 0; i < 50; ++i)
        for (const QString& cell : {QStringLiteral("W%1").arg(i), QStringLiteral("1"), QStringLiteral("A"),
                                    QStringLiteral("빈혈"), QStringLiteral("일반"), QStringLiteral("상사%1").arg(i),
                                    QStringLiteral("항목%1").arg(i)})
            log->nextResult.append(cell);
    log->nextResult.rows = 50;
    const QList<ima110::SheetCell> cells = ima110::RuleSheetCells("2026");
    // One statement for fifty rules. Looking up a name per rule would raise the count with the
    // number of rows.
    ASSERT_EQ(log->statements.size(), 1u);
    EXPECT_TRUE(log->last().sql.contains("LEFT JOIN IMCUSTMT")) << log->last().sql.toStdString();
    EXPECT_TRUE(log->last().sql.contains("LEFT JOIN QVSITEMT")) << log->last().sql.toStdString();
    // Eleven cells for title and headings, then six per rule: workplace, item, kind, round, class
    // and finding. The result has no limit columns, and empty values produce no cell. With three
    // rows above the rules, the last one stands in row 3 + 50 = 53.
    ASSERT_EQ(cells.size(), 11 + 50 * 6);
    EXPECT_EQ(cells.last().row, 53);
    EXPECT_EQ(cells[11].text, "상사0");
    EXPECT_EQ(cells[12].text, "항목0");
    // Drops the recording session so that later tests do not run against it.
    db::Databases::clear();
}

TEST(TIMA110F1Groups, TextItemsTakeTheResultCodesOfTheirGroup)
{
    // Several items may share a group, as OY0071 and OY0072 do. The match is exact and
    // case-sensitive: g2101 and the neighbouring OY0073 give an empty group, and so does an empty
    // code.
    const std::pair<const char*, const char*> cases[] = {
        {"G2101", "XRA"}, {"N102130", "XRA"}, {"E6541", "EKG"},   {"CY1001SP", "SCY"}, {"PP2001U", "UCY"},
        {"G4501AL", "XRL"}, {"HH006", "PFT"}, {"HE002", "EY1"},   {"HE003", "EY2"},    {"OY103", "CVT"},
        {"L595931", "CYT"}, {"OY0071", "TOO"}, {"OY0072", "TOO"}, {"OHT01", "TPM"},    {"OHT02", "TPM"},
        {"L902760", "NOR"}, {"N106328", "NOR"}, {"G45010B", "NOR"}, {"OTS01", "EAR"},  {"OTS02", "EAR"},
        {"OY502", "SEY"},   {"OY503", "SEA"},  {"OY504", "SNO"},  {"OY513", "SNE"},    {"OY505", "SSK"},
        {"ON002", "MUS"},   {"g2101", ""},     {"OY0073", ""},    {"", ""},
    };
    for (const auto& [item, group] : cases)
        EXPECT_EQ(ima110::ResultCodeGroup(QLatin1String(item)), QLatin1String(group)) << item;
}

}  // namespace
