// The correction screen on both engines: each tab lists its visits and changes
// exactly the marked ones, with all their rows; the claim screens' entry lists
// one examinee; the burden sheet has its cells in place.
#include "screens/tools/THEL010F1.h"
#include "app/kit/RowMarks.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "screens/exchange/ClosingRules.h"
#include "screens/reception/PaymentRules.h"
#include "support/DbFixture.h"
#include "support/ProgramDay.h"
#include "support/ScreenDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QMouseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>

namespace {

// A day within the year before today, so that the claim screens' entry reaches it.
QDate hel010Day() { return QDate::currentDate().addDays(-30); }
// Dates stand in the tables as eight digits: 5 March 2024 is "20240305".
QString hel010Ymd() { return hel010Day().toString("yyyyMMdd"); }
// Taken from the visit day and not from today, so that in January the price rows still carry the
// year of visits made in December.
QString hel010Year() { return hel010Ymd().left(4); }

}  // namespace

// Seeds workplace W1 with three visits on one day and W2 with none, then opens the screen on that
// day. Messages and questions go into lists, so a test can compare the exact words and also prove
// that nothing was said. Tests start from the same rows, and add further visits through visit()
// and item().
class Hel010Screen : public DbTest {
protected:
    QStringList tables() const override { return allDeclaredTables(); }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        put("IMCUSTMT", {{"CUSTCD", "W1"}, {"CUSTYP", "1"}, {"CUSTNM", "가공장"}, {"DISRAT", "10"}});
        put("IMCUSTMT", {{"CUSTCD", "W2"}, {"CUSTYP", "1"}, {"CUSTNM", "나상사"}, {"DISRAT", "0"}});
        // The first entry spells out std::tuple to give the list its element type; the others are
        // converted to it. The fourth value matters for the dentists: "DL-2" is later read back as
        // the licence of T2.
        for (const auto& [grp, cod, nme, txt] : {std::tuple{"STU", "B", "접수", ""}, {"DOT", "D1", "김의사", "L-1"},
                                                 {"DOT", "D2", "이의사", "L-2"}, {"DET", "T1", "박치과", "DL-1"},
                                                 {"DET", "T2", "최치과", "DL-2"}, {"SBK", "1", "상반기", ""},
                                                 {"SBK", "2", "하반기", ""}, {"TYP", "1", "내원", ""},
                                                 {"TYP", "2", "출장", ""}, {"KND", "01", "일반", ""},
                                                 {"SEQ", "1", "1차", ""}, {"SEQ", "2", "2차", ""}})
            put("IMOCODMT", {{"GRPCOD", grp}, {"DTLCOD", cod}, {"DTLNME", nme}, {"DTLTXT", txt}, {"USETYP", "Y"},
                             {"DTLSEQ", "1"}});
        // A1 has only an examination price and B1 only an insured one, so the two parts of a
        // computed burden can be told apart in the results.
        put("QVSITEMT", {{"EXAMYY", hel010Year()}, {"EXMCOD", "A1"}, {"EXMAMT", "12345"}, {"INSAMT", "0"}});
        put("QVSITEMT", {{"EXAMYY", hel010Year()}, {"EXMCOD", "B1"}, {"EXMAMT", "0"}, {"INSAMT", "12345"}});
        // P1 and P2 open, P3 paid on its day; P2 a second round.
        visit("P1", "1");
        visit("P2", "2");
        visit("P3", "1");
        for (const char* p : {"P1", "P2", "P3"}) {
            // The round is part of the key a visit shares with its items, so P2's items need round
            // 2 like its visit.
            item(p, QString(p) == "P2" ? "2" : "1", "A1", "01");
            item(p, QString(p) == "P2" ? "2" : "1", "B1", "02");
        }
        // In the seeded data this row alone makes P3 paid: its visit keeps RCPTYP "N" like the
        // others. The key columns must equal those of the visit.
        put("IMRECEMT", {{"PATNUM", "P3"}, {"EXMDAT", hel010Ymd()}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"RECDAT", hel010Ymd()}, {"RECNUM", "1"},
                         {"RCPTYP", "Y"}, {"CUSTCD", "W1"}});
        screen.open(qvs::ScreenRegistry::factory("HEL010F1"), QSize(1400, 800));
        // Both ends of the period are the visit day, so a listing covers that single day.
        screen.get<QDateEdit>("dtp_FromDate")->setDate(hel010Day());
        screen.get<QDateEdit>("dtp_ToDate")->setDate(hel010Day());
    }
    // Writes a visit and its examinee. The three amounts of 1 are markers: a computed burden
    // differs from them, so "1/1/1/N" later means the visit was not written. JUGDOT is left out,
    // which makes the visit one without a judging doctor.
    static void visit(const QString& patnum, const QString& round)
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", hel010Ymd()}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", round}, {"ORDDAT", hel010Ymd()}, {"STATUS", "B"},
                         {"CUSTCD", "W1"}, {"EXAMYY", hel010Year()}, {"PKGAMT", "1"}, {"CSTAMT", "1"},
                         {"INSAMT", "1"}, {"CADAMT", "0"}, {"PADAMT", "0"}, {"CUSTYP", "N"}, {"RCPTYP", "N"},
                         {"INSTP1", "1"}, {"AGRTYP", "N"}, {"PKGNME", "일반묶음"}});
        // The last digit of the number comes from the examinee: P1 gets 8001011234561 and P2
        // 8001011234562.
        put("IMPATBAT", {{"PATNUM", patnum}, {"RESNO", "800101123456" + patnum.right(1)},
                         {"PATNME", "수진자" + patnum}, {"CUSTCD", "W1"}, {"USETYP", "Y"}});
    }
    static void item(const QString& patnum, const QString& round, const QString& code, const QString& kind)
    {
        // Counts on through the whole run, not per test, so order numbers do not repeat; a test
        // must not expect a particular one.
        static int order = 0;
        put("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", hel010Ymd()}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", round}, {"ORDDAT", hel010Ymd()},
                         {"ORDNUM", QString::number(++order)}, {"EXMCOD", code}, {"KNDTYP", kind}, {"USETYP", "Y"},
                         {"ADDTYP", "N"}, {"EXAMYY", hel010Year()}, {"CUSTCD", "W1"}});
    }
    static QStringList values(const QString& sql) { return column("QVSOCSD", sql); }
    // Chooses the page by its object name, so the order of the tabs does not matter.
    void tab(const char* name) const
    {
        screen.get<QTabWidget>("PageControl1")->setCurrentWidget(screen.get<QWidget>(name));
    }
    StringGrid* grid(const char* name) const { return screen.get<StringGrid>(name); }
    // Marks exactly the rows of these examinees, the first of them current.
    void mark(StringGrid* g, int markCol, const QStringList& patnums, int patnumCol) const
    {
        // Needs at least one examinee, as rows.first() is taken below.
        QList<int> rows;
        for (const QString& p : patnums) {
            rows << g->findRow(patnumCol, p);
            // Row 0 is the heading, so a real hit is above 0. A failed ASSERT leaves only this
            // helper; the calling test goes on.
            ASSERT_GT(rows.last(), 0) << p.toStdString();
        }
        g->setCurrentCell(rows.first(), 0);
        // Clearing has to come before marking, or marks of an earlier step would stay and widen
        // the next save.
        kit::MarkAll(g, markCol, false);
        for (int row : rows)
            g->setCells(markCol, row, QStringLiteral("◀"));
    }
    static void key(QWidget* w, Qt::Key k)
    {
        // sendEvent delivers the key at once, so the current row can be read right after the call.
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // One visit's package, workplace and insurance amounts and its burden flag in one string, such
    // as "23460/11110/12350/N". An unknown examinee gives an empty string.
    static QString amounts(const QString& patnum)
    {
        return values(
                   "SELECT PKGAMT || '/' || CSTAMT || '/' || INSAMT || '/' || CUSTYP FROM IMRESVMT WHERE PATNUM = '" +
                   patnum + "'")
            .value(0);
    }
    // The whole question expected before a save, with name and number of the examinee, so a
    // comparison also proves which visit the screen took.
    static QString asked(const QString& patnum)
    {
        return "수진자" + patnum + "(" + patnum + ")님의 " + hel010Day().toString("yyyy-MM-dd") +
               " 자료\r\n\r\n담당자와 협의를 꼭 하시고 수정하십시오!!!\r\n\r\n정말 자료를 수정하시겠습니까?";
    }
    drive::Screen<THEL010F1> screen;
    QStringList messages, questions;
    // The question sink is given this field's address, so a test changes the reply to the next
    // question by assigning here.
    bool answer = true;
    // The sinks take addresses of the members above and must stay declared after them; members are
    // destroyed in reverse order, so the sinks go first.
    drive::MessageSink sink{&messages};
    drive::QuestionSink ask{&questions, &answer};
};

// One screen passes through four tabs in turn, and each step works on what the earlier ones wrote.
// Moving or removing a step changes the counts and values expected further down.
TEST_P(Hel010Screen, SingleListTabsChangeExactlyTheMarkedVisitsWithAllTheirRows)
{
    // Without a workplace or examinee nothing lists; an empty list says so until the next one.
    screen.click("bbt_Select");
    EXPECT_EQ(messages.value(0), "사업장 정보가 없습니다.");
    screen.type("ed_cst", "W2");
    screen.click("bbt_Select");
    EXPECT_EQ(screen.get<QStatusBar>("StatusBar1")->currentMessage(), "등록된 자료가 없습니다.");
    screen.type("ed_cst", "W1");
    screen.click("bbt_Select");
    EXPECT_EQ(screen.get<QStatusBar>("StatusBar1")->currentMessage(), "");
    StringGrid* burden = grid("AdvStringGrid1");
    // The heading carries the number of visits listed, here P1, P2 and P3.
    EXPECT_EQ(burden->cells(THEL010F1::BuPkgnme, 0), "묶음명(3)");
    EXPECT_EQ(burden->cells(THEL010F1::BuStatus, 1), "접수");
    EXPECT_TRUE(screen.get<QPushButton>("bbt_insert")->isEnabled());

    // The listing makes its first row current: the question names its visit, and No writes nothing.
    answer = false;
    screen.click("bbt_insert");
    EXPECT_EQ(questions.value(0), asked("P1"));
    // All three still hold the seeded 1, so nothing was written before the question was answered.
    EXPECT_EQ(values("SELECT PKGAMT FROM IMRESVMT ORDER BY PATNUM"), QStringList({"1", "1", "1"}));
    answer = true;

    // The burden recomputed for the marked P1 and the paid P3: P1 written, P3 passed over, P2 untouched.
    screen.get<QCheckBox>("cbx_custp2")->setChecked(false);
    mark(burden, THEL010F1::BuMark, {"P1", "P3"}, THEL010F1::BuPatnum);
    messages.clear();
    screen.click("bbt_insert");
    // For P1, 12345 less W1's 10 percent is 11110.5, to the nearest ten 11110; the insured 12345
    // becomes 12350; together they make 23460. P2 and P3 keep their markers.
    EXPECT_EQ(values("SELECT PKGAMT || '/' || CSTAMT || '/' || INSAMT || '/' || CUSTYP FROM IMRESVMT ORDER BY PATNUM"),
              QStringList({"23460/11110/12350/N", "1/1/1/N", "1/1/1/N"}));
    EXPECT_EQ(screen.get<QStatusBar>("StatusBar1")->currentMessage(),
              "3 ==> 1 : 수진자P1님의 " + hel010Day().toString("yyyy-MM-dd") + " 자료가 수정 되었습니다.");
    // Read without listing again: the save itself has to refresh the row.
    EXPECT_EQ(burden->cells(THEL010F1::BuPkgamt, burden->findRow(THEL010F1::BuPatnum, "P1")), "23,460");
    // The paid visit's row says why it was passed over, in red; the others say nothing.
    const int paidRow = burden->findRow(THEL010F1::BuPatnum, "P3");
    EXPECT_EQ(burden->cells(THEL010F1::BuResult, paidRow), "수납내역이 존재합니다.");
    EXPECT_EQ(burden->item(paidRow, THEL010F1::BuPatnme)->foreground().color(), QColor(Qt::red));
    EXPECT_EQ(burden->cells(THEL010F1::BuResult, burden->findRow(THEL010F1::BuPatnum, "P1")), "");
    // The clerk is told in a box, with what to do, not only in the column off to the right.
    const QString paidTold = "수진자P3님의 " + hel010Day().toString("yyyy-MM-dd") +
                             " 자료\r\n수납내역이 존재합니다.\r\n\r\n수납 취소를 하신 후 사업장부담을 수정하실 수 있습니다.";
    EXPECT_EQ(messages, QStringList{paidTold});
    // The paid visit alone: the status line keeps nothing of the save before.
    messages.clear();
    mark(burden, THEL010F1::BuMark, {"P3"}, THEL010F1::BuPatnum);
    screen.click("bbt_insert");
    EXPECT_EQ(messages, QStringList{paidTold});
    EXPECT_EQ(screen.get<QStatusBar>("StatusBar1")->currentMessage(), "");
    messages.clear();
    burden->setCurrentCell(burden->findRow(THEL010F1::BuPatnum, "P1"), 0);

    // The sheet of the burden list.
    const QList<excel::SheetCell> cells = screen->SheetCells();
    const auto cell = [&](int row, int col) {
        for (const excel::SheetCell& c : cells)
            if (c.row == row && c.col == col)
                return c.text;
        return QStringLiteral("<none>");
    };
    EXPECT_TRUE(cell(1, 4).endsWith(" 예약/접수 자료수정현황")) << cell(1, 4).toStdString();
    EXPECT_TRUE(cell(1, 4).startsWith(hel010Day().toString("yyyy-MM-dd") + "~"));
    EXPECT_EQ(cell(4, 1), "순번");
    EXPECT_EQ(cell(4, 16), "처리결과");
    EXPECT_EQ(cell(5, 10), "23,460");
    // The sheet counts from 1 and its heading is in row 4, so grid row r and column c land at r +
    // 4 and c + 1: the amount in grid row 1, column 9 is sheet cell (5, 10). Empty grid cells are
    // not compared.
    for (int r = 0; r < burden->rowCount(); ++r)
        for (int c = 0; c <= THEL010F1::BuResult; ++c)
            if (!burden->cells(c, r).isEmpty()) {
                EXPECT_EQ(cell(r + 4, c + 1), burden->cells(c, r)) << r << "/" << c;
            }
    EXPECT_EQ(cell(5, THEL010F1::BuMark + 1), "<none>");  // the marks stay off the sheet
    // Only the burden list is exported.
    tab("TabSheet2");
    // What is exported depends on the current tab, so the list on the first tab must not come out
    // while the second is shown.
    EXPECT_TRUE(screen->SheetCells().isEmpty());
    tab("TabSheet1");

    // A workplace move needs its target; then P2 moves with its examinee, receipts and items.
    tab("TabSheet2");
    // Each tab has a grid of its own, so it is listed after the switch and before anything can be
    // marked.
    screen.click("bbt_Select");
    StringGrid* move = grid("AdvStringGrid2");
    mark(move, THEL010F1::MvMark, {"P2"}, THEL010F1::MvPatnum);
    messages.clear();
    screen.click("bbt_insert");
    EXPECT_EQ(messages.value(0), "수정할 사업장 정보가 없습니다.");
    // Code and name are both given, because the move writes the pair to the examinee's record,
    // read back below as "W2나상사".
    screen.type("ed_cst2", "W2");
    screen.get<QLabel>("pn_cst2")->setText("나상사");
    screen.click("bbt_insert");
    EXPECT_EQ(values("SELECT CUSTCD FROM IMRESVMT ORDER BY PATNUM"), QStringList({"W1", "W2", "W1"}));
    EXPECT_EQ(values("SELECT CUSTCD || CUSTNM FROM IMPATBAT WHERE PATNUM = 'P2'"), QStringList{"W2나상사"});
    // DISTINCT gives a single value only if every item of P2 moved; the same query for P1 shows
    // that the others did not.
    EXPECT_EQ(values("SELECT DISTINCT CUSTCD FROM IMEXAMMT WHERE PATNUM = 'P2'"), QStringList{"W2"});
    EXPECT_EQ(values("SELECT DISTINCT CUSTCD FROM IMEXAMMT WHERE PATNUM = 'P1'"), QStringList{"W1"});

    // The insurance class reaches the marked visit alone.
    tab("TabSheet3");
    screen.click("bbt_Select");
    StringGrid* cls = grid("AdvStringGrid3");
    // Two and no longer three: the workplace searched is still W1, and P2 has just moved to W2.
    EXPECT_EQ(cls->cells(THEL010F1::ClPkgnme, 0), "묶음명(2)");
    EXPECT_EQ(cls->cells(THEL010F1::ClSbk, 1), "상반기");
    mark(cls, THEL010F1::ClMark, {"P3"}, THEL010F1::ClPatnum);
    screen.get<QRadioButton>("rg_instp1_1")->setChecked(true);
    screen.click("bbt_insert");
    // The button numbered 1 stores "2", and only for P3; P1 and P2 keep the seeded "1".
    EXPECT_EQ(values("SELECT INSTP1 FROM IMRESVMT ORDER BY PATNUM"), QStringList({"1", "1", "2"}));
    EXPECT_EQ(cls->cells(THEL010F1::ClInstp1, cls->findRow(THEL010F1::ClPatnum, "P3")), "의료");
    // A header click sorts by its column, each click the other way; another column keeps the order.
    drive::clickCell(cls, 0, THEL010F1::ClPatnme);
    EXPECT_EQ(cls->cells(THEL010F1::ClPatnum, 1), "P1");
    drive::clickCell(cls, 0, THEL010F1::ClPatnme);
    EXPECT_EQ(cls->cells(THEL010F1::ClPatnum, 1), "P3");
    // Both remaining rows show the same workplace, so sorting by it has nothing to reorder and P3
    // must stay first.
    drive::clickCell(cls, 0, THEL010F1::ClCustnm);
    EXPECT_EQ(cls->cells(THEL010F1::ClPatnum, 1), "P3");

    // The form of P1 changes in every table; its group and the other visits stay.
    tab("TabSheet6");
    screen.click("bbt_Select");
    StringGrid* group = grid("AdvStringGrid8");
    mark(group, THEL010F1::GfMark, {"P1"}, THEL010F1::GfPatnum);
    messages.clear();
    screen.click("bbt_insert");
    EXPECT_EQ(messages.value(0), "상하구분 또는 검진형태 정보가 없습니다.");
    auto* typ2 = screen.get<QComboBox>("cbx_typ2");
    // Chosen by the stored code and not by position or text, so the order of the entries does not
    // matter.
    typ2->setCurrentIndex(typ2->findData("2"));
    screen.click("bbt_insert");
    // The half-year was left unchosen and stays "1"; only the form changes, so P1 turns from "11"
    // into "12".
    EXPECT_EQ(values("SELECT EXMSBK || EXMTYP FROM IMRESVMT ORDER BY PATNUM"), QStringList({"12", "11", "11"}));
    // The form is part of the key shared by visit and items, so items left at "11" would no longer
    // belong to their visit.
    EXPECT_EQ(values("SELECT DISTINCT EXMSBK || EXMTYP FROM IMEXAMMT WHERE PATNUM = 'P1'"), QStringList{"12"});
    EXPECT_EQ(values("SELECT DISTINCT EXMSBK || EXMTYP FROM IMEXAMMT WHERE PATNUM = 'P3'"), QStringList{"11"});
}

// A refused visit must not hold up the other one marked with it: P1 is written while P4 keeps its
// amounts and shows the reason.
TEST_P(Hel010Screen, TheBurdenOfAVisitTheDeskCannotPriceIsRefusedInWordsOnItsRow)
{
    // P4 is reserved without a package line; P1 is received.
    visit("P4", "1");
    // visit() writes status "B", so P4 is set back to "A" afterwards. It is also given no items.
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'A' WHERE PATNUM = 'P4'");
    screen.type("ed_cst", "W1");
    screen.click("bbt_Select");
    StringGrid* burden = grid("AdvStringGrid1");
    screen.get<QCheckBox>("cbx_custp2")->setChecked(true);
    mark(burden, THEL010F1::BuMark, {"P1", "P4"}, THEL010F1::BuPatnum);
    screen.click("bbt_insert");

    const QString day = hel010Day().toString("yyyy-MM-dd");
    EXPECT_EQ(messages, QStringList{"수진자P4님의 " + day +
                                    " 자료\r\n예약된 묶음이 없어 금액을 계산할 수 없습니다.\r\n\r\n"
                                    "예약/접수 화면에서 묶음을 선택하신 후 수정하십시오."});
    const int refused = burden->findRow(THEL010F1::BuPatnum, "P4");
    EXPECT_EQ(burden->cells(THEL010F1::BuResult, refused), "예약된 묶음이 없어 금액을 계산할 수 없습니다.");
    EXPECT_EQ(burden->item(refused, THEL010F1::BuPatnme)->foreground().color(), QColor(Qt::red));
    // With the burden box checked the insurance part falls to 0 and the flag turns to "Y", so
    // package and workplace amounts of P1 are both 11110.
    EXPECT_EQ(values("SELECT PKGAMT || '/' || CSTAMT || '/' || INSAMT || '/' || CUSTYP FROM IMRESVMT "
                     "WHERE PATNUM IN ('P1', 'P4') ORDER BY PATNUM"),
              QStringList({"11110/11110/0/Y", "1/1/1/N"}));
    // The received visit's money rows take the old amounts back and the new ones on.
    EXPECT_EQ(values("SELECT REMARK || ' ' || PKGAMT FROM IMMAGAMT WHERE PATNUM = 'P1' ORDER BY ORDNUM"),
              QStringList({"접수취소자료 -1", "접수자료 11110"}));
    EXPECT_EQ(burden->cells(THEL010F1::BuResult, burden->findRow(THEL010F1::BuPatnum, "P1")), "");
}

// Nothing is marked here, so the save works on the current row. Rows are clicked first and then
// left with the keys, to prove that the save follows the keys and not the last click.
TEST_P(Hel010Screen, TheSaveTakesTheRowTheKeysMadeCurrentAndNamesItsVisit)
{
    for (const char* p : {"P4", "P5"}) {
        visit(p, "1");
        item(p, "1", "A1", "01");
        item(p, "1", "B1", "02");
    }
    screen.type("ed_cst", "W1");
    StringGrid* burden = grid("AdvStringGrid1");
    // In the first case row 2 and three Downs reach row 5, which is P5. That save makes P5 borne,
    // so the next listing puts it in row 1 and P1 to P4 in rows 2 to 5; PageDown from row 1 then
    // reaches P4.
    struct KeyCase {
        const char* name;
        int clicked;
        QList<Qt::Key> keys;
        // The state the burden box is given before the save.
        bool bears;
        const char* changed;  // the visit of the row the keys reached
        const char* amounts;
    };
    // Listed by burden first, then by name: P1 .. P5, then P5 borne first.
    const KeyCase cases[] = {
        {"row 2, Down three times", 2, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, true, "P5", "11110/11110/0/Y"},
        {"row 1, PageDown", 1, {Qt::Key_PageDown}, false, "P4", "23460/11110/12350/N"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Listed again for each case, because the save of the case before changes the order of the
        // rows.
        screen.click("bbt_Select");
        const QString clickedPatnum = burden->cells(THEL010F1::BuPatnum, c.clicked);
        // Kept to show that the visit clicked, P2 and then P5, is not the one written.
        const QString clickedBefore = amounts(clickedPatnum);
        drive::clickCell(burden, c.clicked, THEL010F1::BuPatnme);
        for (Qt::Key k : c.keys)
            key(burden, k);
        // Stops here if the keys did not reach the expected row, as the checks on the save would
        // then say nothing about it.
        ASSERT_EQ(burden->cells(THEL010F1::BuPatnum, burden->currentRow()), c.changed);
        screen.get<QCheckBox>("cbx_custp2")->setChecked(c.bears);
        questions.clear();
        screen.click("bbt_insert");
        EXPECT_EQ(questions, QStringList{asked(c.changed)});
        EXPECT_EQ(amounts(c.changed), c.amounts);
        EXPECT_EQ(amounts(clickedPatnum), clickedBefore) << clickedPatnum.toStdString();
        // The list is not cleared within the loop, so a message from either case would show.
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    }
    // Every other visit as it was.
    EXPECT_EQ(values("SELECT PKGAMT FROM IMRESVMT WHERE PATNUM NOT IN ('P4', 'P5') ORDER BY PATNUM"),
              QStringList({"1", "1", "1"}));
    // Listed again over the row that was current: the list's first row is the one taken.
    drive::clickCell(burden, 1, THEL010F1::BuPatnme);
    screen.click("bbt_Select");
    // Answered with No: only the visit named in the question matters here, and no amounts change.
    answer = false;
    questions.clear();
    screen.click("bbt_insert");
    EXPECT_EQ(questions, QStringList{asked(burden->cells(THEL010F1::BuPatnum, 1))});
}

// Tells money that was given back from money still held under a closed day: P1's 5,000 and -5,000
// cancel out and its burden may change, while P4's 5,000 stands and blocks the change.
TEST_P(Hel010Screen, MoneyGivenBackOnItsClosedDayHoldsNoCorrectionOfWhoPays)
{
    // On the visits' day P1 pays 5,000 and has it back, P4 pays 5,000; the day
    // and the next two are closed. The correction is made three days later.
    visit("P4", "1");
    item("P4", "1", "A1", "01");
    const QString day = hel010Ymd(), shown = hel010Day().toString("yyyy-MM-dd");
    // Builds one cash event for a first-round visit on the visit day. The receipt number is empty
    // for a new payment and names the receipt when money is given back.
    const auto cash = [&](const QString& patnum, qint64 amount, const QString& RECNUM) {
        pay::CashEvent e;
        e.key.PATNUM = patnum;
        e.key.EXMDAT = e.key.RECDAT = day;
        e.key.EXMSBK = e.key.EXMTYP = e.key.EXMSEQ = "1";
        e.key.EXMKND = "01";
        e.key.RECNUM = RECNUM;
        e.STATUS = "B";
        e.CUSTCD = "W1";
        e.PADAMT = 5000;
        e.CASAMT = amount;
        e.date = day;
        return e;
    };
    const pay::EventResult p1 = pay::RecordCashPayment(cash("P1", 5000, {}));
    ASSERT_TRUE(p1.ok) << p1.message().toStdString();
    // The cancel uses the number returned by the payment, so the payment has to come first and
    // succeed.
    const pay::EventResult back = pay::RecordCashCancel(cash("P1", 0, p1.RECNUM));
    ASSERT_TRUE(back.ok) << back.message().toStdString();
    ASSERT_TRUE(pay::RecordCashPayment(cash("P4", 5000, {})).ok);
    // Three entries are closed: P1's payment, its cancel and P4's payment. P3 was seeded with a
    // receipt only, without a money row, and does not count.
    ASSERT_EQ(closing::ClosePayments(closing::ListPayments(day, day, {}, {}), true, day, "TESTER").changed, 3);
    // The two following days are closed by writing their rows directly, as they have no payments
    // to go through.
    for (int later : {1, 2})
        put("IMMACAST", {{"MAGDAT", hel010Day().addDays(later).toString("yyyyMMdd")}, {"EXMTYP", "A"}});
    // P1 carries the closing day too although its balance is zero, so that date alone cannot
    // decide whether a correction is allowed.
    ASSERT_EQ(values("SELECT PATNUM FROM IMRESVMT WHERE MAGDAT = '" + day + "' ORDER BY PATNUM"),
              QStringList({"P1", "P4"}));
    // Moves the program's day three days past the visits, beyond the closed ones. The object is
    // named so that it lasts to the end of the test; hel010Day() counts from the real date and
    // does not move.
    const ProgramDay correctionDay(hel010Day().addDays(3));
    const QString today = qvs::today().toString("yyyyMMdd");

    screen.type("ed_cst", "W1");
    screen.click("bbt_Select");
    StringGrid* burden = grid("AdvStringGrid1");
    drive::clickCell(burden, burden->findRow(THEL010F1::BuPatnum, "P1"), THEL010F1::BuPatnme);
    // The burden box is not touched in this test: it starts checked, which leads to the "Y"
    // amounts below.
    screen.click("bbt_insert");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(amounts("P1"), "11110/11110/0/Y");
    // The money rows of the correction are dated its own day; the closed day keeps its lines.
    EXPECT_EQ(values("SELECT REMARK || ' ' || ORDDAT || ' ' || PKGAMT FROM IMMAGAMT "
                     "WHERE PATNUM = 'P1' AND CASAMT = 0 AND CARAMT = 0 ORDER BY ORDDAT, ORDNUM"),
              QStringList({"접수취소자료 " + today + " -1", "접수자료 " + today + " 11110"}));
    EXPECT_EQ(values("SELECT ORDDAT || ' ' || CASAMT || ' ' || MAGDAT FROM IMMAGAMT "
                     "WHERE PATNUM = 'P1' AND CASAMT <> 0 ORDER BY ORDNUM"),
              QStringList({day + " 5000 " + day, day + " -5000 " + day}));
    // The correction went through without opening the closed day again.
    EXPECT_TRUE(pay::DayClosed(day));

    // Money still standing under the closing holds the correction, the day named.
    messages.clear();
    drive::clickCell(burden, burden->findRow(THEL010F1::BuPatnum, "P4"), THEL010F1::BuPatnme);
    screen.click("bbt_insert");
    const QString why = shown + "에 마감된 수납 금액이 있어 사업장부담을 수정할 수 없습니다.";
    EXPECT_EQ(messages, QStringList{"수진자P4님의 " + shown + " 자료\r\n" + why + "\r\n\r\n일일마감에서 " + shown +
                                    " 마감을 취소를 하시고 수납 취소를 하신 후 사업장부담을 수정하실 수 있습니다."});
    // Refused, so P4 still has its markers.
    EXPECT_EQ(amounts("P4"), "1/1/1/N");
    EXPECT_EQ(burden->cells(THEL010F1::BuResult, burden->findRow(THEL010F1::BuPatnum, "P4")), why);
}

// Three pairs of lists are worked in turn. A save moves the marked visits from one list of its
// pair to the other, and the other list is read without a new search.
TEST_P(Hel010Screen, DoctorsDentistsAndConsentAreReassigned)
{
    screen.type("ed_cst", "W1");
    // Only P1 gets an oral record, so the dentist tab has a single row to reassign.
    put("IMPOLTOT", {{"PATNUM", "P1"}, {"EXMDAT", hel010Ymd()}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", hel010Ymd()}, {"DOCTOR", "T1"}, {"DOCTNM", "박치과"}});

    // The visits without a judging doctor go to the second doctor.
    tab("TabSheet4");
    auto* docto2 = screen.get<QComboBox>("cbx_docto2");
    EXPECT_EQ(docto2->itemText(0), "김의사");  // no "choose" entry on the target
    docto2->setCurrentIndex(docto2->findData("D2"));
    screen.click("bbt_Select");
    StringGrid* left = grid("AdvStringGrid4");
    EXPECT_EQ(left->cells(THEL010F1::PrCustnm, 0), "사업장명(3)");
    kit::MarkAll(left, THEL010F1::PrMark, true);
    questions.clear();
    screen.click("bbt_savdn4");
    EXPECT_EQ(questions.size(), 1);
    // One distinct value for the whole table means that all three visits received D2.
    EXPECT_EQ(values("SELECT DISTINCT JUGDOT FROM IMRESVMT"), QStringList{"D2"});
    EXPECT_EQ(grid("AdvStringGrid5")->cells(THEL010F1::PrCustnm, 0), "사업장명(3)");
    EXPECT_EQ(grid("AdvStringGrid5")->cells(THEL010F1::PrDoctor, 1), "이의사");
    // A list that has become empty still has row 1, with blank cells.
    EXPECT_EQ(left->cells(THEL010F1::PrNumber, 1), "");

    // The dentist with its code's text as licence.
    tab("TabSheet7");
    auto* docto7 = screen.get<QComboBox>("cbx_docto7");
    auto* docto8 = screen.get<QComboBox>("cbx_docto8");
    // The first box holds the dentist whose records are listed, the second the one they go to.
    docto7->setCurrentIndex(docto7->findData("T1"));
    docto8->setCurrentIndex(docto8->findData("T2"));
    screen.click("bbt_Select");
    StringGrid* oral = grid("AdvStringGrid9");
    EXPECT_EQ(oral->cells(THEL010F1::PrDoctor, 1), "박치과");
    kit::MarkAll(oral, THEL010F1::PrMark, true);
    screen.click("bbt_savdn7");
    // Licence, code and name all have to come from T2's code row; "DL-1" or "박치과" here would mean
    // a part of the old dentist stayed behind.
    EXPECT_EQ(values("SELECT LICENO || DOCTOR || DOCTNM FROM IMPOLTOT"), QStringList{"DL-2T2최치과"});
    EXPECT_EQ(grid("AdvStringGrid10")->cells(THEL010F1::PrPatnum, 1), "P1");

    // Consent given to P2, then withdrawn without a question.
    tab("TabSheet5");
    screen.click("bbt_Select");
    StringGrid* without = grid("AdvStringGrid6");
    mark(without, THEL010F1::CoMark, {"P2"}, THEL010F1::CoPatnum);
    screen.click("bbt_savdn5");
    EXPECT_EQ(values("SELECT AGRTYP FROM IMRESVMT ORDER BY PATNUM"), QStringList({"N", "Y", "N"}));
    StringGrid* with = grid("AdvStringGrid7");
    EXPECT_EQ(with->cells(THEL010F1::CoCustnm, 0), "사업장명(1)");
    questions.clear();
    with->setCurrentCell(1, 0);
    kit::MarkAll(with, THEL010F1::CoMark, true);
    screen.click("bbt_savup5");
    EXPECT_TRUE(questions.isEmpty());
    // Only P2 had been given "Y", so a single distinct "N" shows its consent was withdrawn and no
    // other visit changed.
    EXPECT_EQ(values("SELECT DISTINCT AGRTYP FROM IMRESVMT"), QStringList{"N"});
}

TEST_P(Hel010Screen, TheClaimScreensEntryListsOneExamineeOverTheYearBefore)
{
    drive::Screen<THEL010F1> claim;
    // The function passed to open() enters the examinee and calls the search slot by its name, as
    // a caller from another screen would. The test sets no dates, so the visit of 30 days ago is
    // found only if the entry widens the period itself.
    claim.open(qvs::ScreenRegistry::factory("HEL010F1"), QSize(1400, 800), [](THEL010F1* w) {
        w->findChild<QLineEdit*>("ed_pat")->setText("P2");
        QMetaObject::invokeMethod(w, "bbt_patClick");
    });
    StringGrid* g = claim.get<StringGrid>("AdvStringGrid1");
    EXPECT_EQ(g->cells(THEL010F1::BuPkgnme, 0), "묶음명(1)");
    EXPECT_EQ(g->cells(THEL010F1::BuPatnum, 1), "P2");
    EXPECT_EQ(claim.get<QLabel>("pn_pat")->text(), "수진자P2");
    // The search goes by examinee alone: P2's workplace W1 must not appear in the field.
    EXPECT_EQ(claim.get<QLineEdit>("ed_cst")->text(), "");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

TEST_P(Hel010Screen, TheRightButtonGoesToTheRowOfTheExamineeSearched)
{
    screen.type("ed_cst", "W1");
    screen.click("bbt_Select");
    StringGrid* g = grid("AdvStringGrid1");
    // Item views receive mouse events on their viewport, so position and target are both the
    // viewport's. The press lands on row 1, which is not P3's row, so the later move to P3 must
    // come from the search.
    const auto rightPress = [g] {
        const QPoint at = g->visualRect(g->model()->index(1, 1)).center();
        QMouseEvent e(QEvent::MouseButtonPress, at, g->viewport()->mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &e);
    };
    // Makes the handler for the search window: an empty text closes it without a choice, any other
    // text is searched and the first result taken.
    const auto choose = [](const QString& text) {
        return [text](QWidget* w) {
            if (text.isEmpty()) {
                w->close();
                return;
            }
            w->findChild<QLineEdit*>("ed_search")->setText(text);
            w->findChild<QPushButton*>("bbt_Select")->click();
            // The search may already have closed the window; then there is no row left to choose.
            if (!w->isVisible())
                return;
            w->findChild<StringGrid*>("AdvStringGrid1")->setCurrentCell(1, 0);
            w->findChild<QPushButton*>("bbt_choice")->click();
            // A window still open here would keep the press from returning, so it is closed in any
            // case.
            if (w->isVisible())
                w->close();
        };
    };
    {
        // Must exist before the press, which does not return until the window is closed. Inside
        // this block the name hides the fixture's answer flag.
        drive::Modals answer({choose("P3")});
        rightPress();
    }
    EXPECT_EQ(g->cells(THEL010F1::BuPatnum, g->currentRow()), "P3");
    EXPECT_TRUE(messages.isEmpty());
    {
        drive::Modals answer({choose("")});
        rightPress();
    }
    EXPECT_EQ(messages.value(0), "수진자정보가 없습니다.");
    // Closing the search without a choice leaves the current row where the first search put it.
    EXPECT_EQ(g->cells(THEL010F1::BuPatnum, g->currentRow()), "P3");
}

QVS_BOTH_ENGINES(Hel010Screen);
