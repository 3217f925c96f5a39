// The package screen offscreen on both engines: codes drawn from the counter
// when saved, packages deleted whole, items per round with the package amounts
// equal to the item sums, packages per kind, target organs and their items,
// the stored codes the combos lack, and the four table scripts.
#include "app/common/SqlScript.h"
#include "app/shell/Messages.h"
#include "platform/grid/StringGrid.h"
#include "platform/text/Cp949.h"
#include "records/master/Counters.h"
#include "screens/master/MasterWidgets.h"
#include "screens/master/PairedGrids.h"
#include "screens/master/TIMA031F1.h"
#include "screens/master/TIMA031F1Rules.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"
#include "support/TwoWorkstations.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTreeWidget>

#include <memory>

using mst::PairSide;

namespace {

// Shared by the seeded rows, the direct SavePackage calls and the expected script text, so they
// agree on the year.
const QString pkgYear = QString::number(QDate::currentDate().year());

// Fixture for the package screen. Base codes and three priced items are stored before each test;
// packages and their rows are added by the tests, in most cases before open(). Expected amounts
// are worked out from the item prices in SetUp, so changing those prices changes many results
// below.
class PackageScreen : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMPAKGMT", "IMPAKGDT", "IMPAKGKT", "IMPAKGNT", "IMOCODMT", "QVSITEMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        // Each entry gives group, code, name, use flag and type. T2 is the one code not in use;
        // the organ test needs it to show that such organs are still offered.
        for (const auto& [group, code, name, use, type] :
             std::initializer_list<std::array<const char*, 5>>{{{"NOX", "N1", "소음", "Y", ""}},
                                                               {{"DIS", "D1", "직업병", "Y", "01"}},
                                                               {{"KND", "01", "특수", "Y", ""}},
                                                               {{"KND", "02", "일반", "Y", ""}},
                                                               {{"EPG", "G1", "혈액", "Y", ""}},
                                                               {{"EPG", "G2", "소변", "Y", ""}},
                                                               {{"TAG", "T1", "귀", "Y", ""}},
                                                               {{"TAG", "T2", "폐", "N", ""}}})
            put("IMOCODMT", {{"GRPCOD", group}, {"DTLCOD", code}, {"DTLNME", name}, {"USETYP", use},
                             {"DTLTYP", type}});
        // The prices make the sums easy to tell apart: I1 and I2 give 3000 with 1100 insured, and
        // I3 gives 4000 with nothing insured.
        item("I1", "청력", 1000, 600, "G1", "001");
        item("I2", "혈압", 2000, 500, "G1", "002");
        item("I3", "요당", 4000, 0, "G2", "001");
    }
    void TearDown() override
    {
        // The screen goes first, while the database and the message sinks still exist.
        screen.reset();
        DbTest::TearDown();
    }
    static void item(const QString& code, const QString& name, int amount, int ins, const QString& group,
                     const QString& seq)
    {
        // The two names differ by a suffix, so a test can see which one is copied: package lines
        // later show 청력, without the suffix.
        put("QVSITEMT", {{"EXAMYY", pkgYear}, {"EXMCOD", code}, {"EXMNMK", name}, {"EXMNME", name + " 검사"},
                         {"EXMAMT", QString::number(amount)}, {"INSAMT", QString::number(ins)},
                         {"PRNGRP", group}, {"PRNSEQ", seq}, {"USETYP", "Y"}, {"REQTYP", "Y"}, {"RSLTYP", "D"}});
    }
    // Writes the package row directly and leaves the code counter alone, as a row entered by hand
    // would. The end date 99999999 stands for a package with no end, and the amounts start at 0.
    static void package(const QString& code, const QString& name, const QString& end = "99999999",
                        const QString& grp = {}, const QString& inscd2 = {})
    {
        put("IMPAKGMT", {{"EXAMYY", pkgYear}, {"EXMSEQ", "1"}, {"PKGCOD", code}, {"PKGNME", name},
                         {"PKGNM2", name}, {"PKGAMT", "0"}, {"CSTAMT", "0"}, {"INSAMT", "0"}, {"PKGTYP", "A"},
                         {"REQTYP", "N"}, {"ORDTYP", "0"}, {"GRPTYP", grp}, {"STADAT", "20260101"},
                         {"ENDDAT", end}, {"INSCD2", inscd2}});
    }
    TIMA031F1* open() { return screen.open({1200, 760}); }
    template <class T = QWidget>
    T* get(const char* name) const { return screen.get<T>(name); }
    void click(const char* name) const { screen.click(name); }
    // The status line is a QLabel on this screen, so its text is read from there.
    QString status() const { return get<QLabel>("StatusBar1")->text(); }
    mst::PairedGrids* pair(const char* name) const { return get<mst::PairedGrids>(name); }
    void tab(int i) const { get<QTabWidget>("PageControl1")->setCurrentIndex(i); }
    // Makes the node holding `code` current and runs the tree's click.
    void chooseNode(const char* tree, const QString& code, void (TIMA031F1::*clickHandler)()) const
    {
        // Setting the current item does not count as a click, so the handler passed in is called
        // afterwards. A code that no node carries leaves the current node as it was.
        QTreeWidget* t = get<QTreeWidget>(tree);
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            if (t->topLevelItem(i)->data(0, Qt::UserRole).toString() == code)
                t->setCurrentItem(t->topLevelItem(i));
        (screen.get()->*clickHandler)();
    }
    // Marks the rows of a pair's grid whose column `col` holds the values.
    static void markRows(mst::PairedGrids* p, PairSide side, int col, const QStringList& values)
    {
        // Sets or clears the mark of each row, so marks left from an earlier step are dropped and
        // just the rows named in `values` stay marked.
        for (int r = 1; r < p->grid(side)->rowCount(); ++r)
            p->setMark(side, r, values.contains(p->grid(side)->cells(col, r)));
    }
    static QStringList gridColumn(StringGrid* g, int col)
    {
        QStringList out;
        // A row whose first column is empty is the blank row of an empty list; skipping it makes
        // an empty grid give an empty list.
        for (int r = 1; r < g->rowCount(); ++r)
            if (!g->cells(0, r).isEmpty())
                out << g->cells(col, r);
        return out;
    }
    static QStringList rows(const QString& sql) { return column("QVSOCSD", sql); }
    // "PKGAMT/INSAMT/CSTAMT" of the package's round-1 row.
    static QString amounts(const QString& code)
    {
        // The values pass through double, so 3000 and 3000.00 from different engines give the same
        // text. A missing row reads as 0.
        QStringList parts;
        for (const char* col : {"PKGAMT", "INSAMT", "CSTAMT"})
            parts << QString::number(
                rows(QString("SELECT %1 FROM IMPAKGMT WHERE PKGCOD = '%2' AND EXMSEQ = '1'").arg(col, code))
                    .value(0)
                    .toDouble());
        return parts.join(u'/');
    }

    drive::Screen<TIMA031F1> screen;
    // The sinks below keep pointers to these lists, so the lists are declared first. TearDown has
    // already closed the screen when these members are destroyed.
    QStringList messages, questions;
    drive::MessageSink messageSink_{&messages};
    drive::QuestionSink questionSink_{&questions, &answer};
    // Read through its address, so a test can switch the reply between clicks; false answers No.
    bool answer = true;
};

TEST_P(PackageScreen, NewPackagesDrawTheirCodeFromTheCounterWhenSaved)
{
    open();
    click("bbt_newcd1");
    EXPECT_EQ(get<QLineEdit>("ed_pkgcod")->text(), "P0001");  // no counter row yet
    EXPECT_EQ(CurrentNumber("PKG", "1"), -1);                  // a proposal writes nothing
    // The blanks at both ends must not be stored.
    get<QLineEdit>("ed_pkgnme")->setText(" 소음 특수 ");
    click("bbt_insert");
    // Shows the defaults of a new package: the empty short name takes the full name, the required
    // flag is N, the start is today, the end is open and the round is 1.
    EXPECT_EQ(rows("SELECT PKGCOD || '|' || PKGNME || '|' || PKGNM2 || '|' || REQTYP || '|' || STADAT || '|' || "
                   "ENDDAT || '|' || EXMSEQ FROM IMPAKGMT"),
              QStringList({"P0001|소음 특수|소음 특수|N|" + QDate::currentDate().toString("yyyyMMdd")
                           + "|99999999|1"}));
    EXPECT_EQ(CurrentNumber("PKG", "1"), 1);
    EXPECT_EQ(status(), "P0001 소음 특수 자료가 저장 되었습니다.");

    // Another workstation stores a package while this one shows its proposal. The
    // short name of the package shown before does not go with the new code.
    get<QLineEdit>("ed_pkgnm2")->setText("소음");
    click("bbt_newcd1");
    EXPECT_EQ(get<QLineEdit>("ed_pkgcod")->text(), "P0002");
    EXPECT_EQ(get<QLineEdit>("ed_pkgnm2")->text(), "");
    // Saving through the rules directly plays the other workstation: it takes P0002 while the
    // screen still shows that code as its proposal.
    const ima031::SavedPackage other =
        ima031::SavePackage({.EXAMYY = pkgYear, .EXMSEQ = "1", .PKGNME = "다른 묶음", .PKGAMT = "0",
                             .CSTAMT = "0", .INSAMT = "0", .ENDDAT = "99999999"},
                            true);
    EXPECT_EQ(other.code, "P0002");
    get<QLineEdit>("ed_pkgnme")->setText("분진");
    click("bbt_insert");
    // The screen's package moves on to P0003 and does not overwrite the other one.
    EXPECT_EQ(rows("SELECT PKGCOD || '|' || PKGNME FROM IMPAKGMT ORDER BY PKGCOD"),
              QStringList({"P0001|소음 특수", "P0002|다른 묶음", "P0003|분진"}));
    EXPECT_EQ(rows("SELECT PKGNM2 FROM IMPAKGMT WHERE PKGCOD = 'P0003'"), QStringList({"분진"}));
    EXPECT_EQ(get<QLineEdit>("ed_pkgcod")->text(), "P0003");
    EXPECT_EQ(status(), "P0003 분진 자료가 저장 되었습니다.");
    // The user saw P0002 and got P0003, so one message has to name the code that was stored.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("P0003"));

    // A code stored by hand ahead of the counter is passed over.
    package("P0004", "수기");
    // The counter stands at 3 here, so its next number would be 4, which the row above already
    // uses.
    click("bbt_newcd1");
    get<QLineEdit>("ed_pkgnme")->setText("유기용제");
    click("bbt_insert");
    EXPECT_EQ(rows("SELECT PKGNME FROM IMPAKGMT WHERE PKGCOD = 'P0005'"), QStringList({"유기용제"}));
    EXPECT_EQ(rows("SELECT PKGNME FROM IMPAKGMT WHERE PKGCOD = 'P0004'"), QStringList({"수기"}));

    // A listed package saved again is updated, never copied.
    get<QLineEdit>("ed_pkgnme")->setText("유기용제 2");
    // The same button saves new and listed packages; which of the two happens depends on the code
    // in the editor being stored already.
    click("bbt_insert");
    EXPECT_EQ(status(), "P0005 유기용제 2 자료가 수정 되었습니다.");
    EXPECT_EQ(count("QVSOCSD", "IMPAKGMT"), 5);
    // The counter has caught up past the code entered by hand, and the second save of P0005 drew
    // no further number.
    EXPECT_EQ(CurrentNumber("PKG", "1"), 5);
}

TEST_P(PackageScreen, SaveRefusesBadInputAndWritesNothing)
{
    open();
    // The second name is made of blanks, which counts as empty once trimmed. In the third case the
    // code page has no place for é, so the remark cannot be stored.
    struct Case {
        const char* code;
        const char* name;
        const char* remark;
        const char* message;
    } cases[] = {
        {"", "이름", "", "묶음 코드가 없습니다."},
        {"P0001", "  ", "", "묶음명이 없습니다."},
        {"P0001", "소음", "Café", "저장할 수 없는 문자가 있습니다: Café"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        messages.clear();
        // Starting anew clears the fields of the case before; the code is then overwritten, as the
        // first case needs it empty.
        click("bbt_newcd1");
        get<QLineEdit>("ed_pkgcod")->setText(k.code);
        get<QLineEdit>("ed_pkgnme")->setText(k.name);
        get<QLineEdit>("ed_remark")->setText(k.remark);
        click("bbt_insert");
        EXPECT_EQ(messages, QStringList({k.message}));
        EXPECT_EQ(count("QVSOCSD", "IMPAKGMT"), 0);
        // Still no counter row: the input is checked before a number is drawn, so a refused save
        // uses none up.
        EXPECT_EQ(CurrentNumber("PKG", "1"), -1);
    }
}

TEST_P(PackageScreen, TwoWorkstationsDrawingCodesAtOnceStoreEveryPackage)
{
    constexpr int perStation = 10;
    // The argument is the number of the station, which goes into the package name so that the rows
    // can be told apart afterwards.
    const QStringList errors = fromTwoWorkstations(perStation, [](int w) {
        ima031::SavePackage({.EXAMYY = pkgYear, .EXMSEQ = "1", .PKGNME = "WS" + QString::number(w),
                             .PKGAMT = "0", .CSTAMT = "0", .INSAMT = "0", .ENDDAT = "99999999"},
                            true);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    const QStringList codes = rows("SELECT PKGCOD FROM IMPAKGMT");
    EXPECT_EQ(codes.size(), 2 * perStation);
    // A set drops repeats, so 20 entries mean that no code was handed out twice.
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()).size(), 2 * perStation);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM IMPAKGMT WHERE PKGNME = 'WS0'"), QStringList({"10"}));
    // The counter ends at exactly 20, so no number was lost or skipped between the two stations.
    EXPECT_EQ(CurrentNumber("PKG", "1"), 2 * perStation);
}

TEST_P(PackageScreen, DeleteRemovesThePackageWithEveryRoundKindAndOrgan)
{
    package("P0001", "소음");
    package("P0002", "분진");
    for (const char* round : {"1", "2", "3"})
        put("IMPAKGDT", {{"EXAMYY", pkgYear}, {"EXMSEQ", round}, {"PKGCOD", "P0001"}, {"EXMCOD", "I1"},
                         {"EXMAMT", "1000"}, {"INSAMT", "600"}});
    // The second package has rows in the same tables, so a delete that reaches too far would show.
    put("IMPAKGDT", {{"EXAMYY", pkgYear}, {"EXMSEQ", "1"}, {"PKGCOD", "P0002"}, {"EXMCOD", "I1"},
                     {"EXMAMT", "1000"}, {"INSAMT", "600"}});
    for (const char* kind : {"01", "02"})
        put("IMPAKGKT", {{"EXAMYY", pkgYear}, {"EXMKND", kind}, {"EXMSEQ", "1"}, {"PKGCOD", "P0001"}});
    put("IMPAKGKT", {{"EXAMYY", pkgYear}, {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"PKGCOD", "P0002"}});
    // Two kinds of rows share IMPAKGNT. Under NTG the PKGCOD column holds a package and TAGCOD an
    // organ; under TGE it holds an organ and TAGCOD an item.
    for (const char* tag : {"T1", "T2"})
        put("IMPAKGNT", {{"GRPCOD", "NTG"}, {"EXAMYY", pkgYear}, {"PKGCOD", "P0001"}, {"TAGCOD", tag}});
    put("IMPAKGNT", {{"GRPCOD", "TGE"}, {"EXAMYY", pkgYear}, {"PKGCOD", "T1"}, {"TAGCOD", "I1"}});

    open();
    StringGrid* list = get<StringGrid>("AdvStringGrid1");
    ASSERT_EQ(gridColumn(list, TIMA031F1::PkgCode), QStringList({"P0002", "P0001"}));  // by name: 분진, 소음
    // The list is sorted by name, so P0001 is in row 2.
    list->setCurrentCell(2, 0);
    screen->AdvStringGrid1Click();
    answer = false;
    click("bbt_delete");
    // Answering No leaves the package row in place.
    EXPECT_EQ(count("QVSOCSD", "IMPAKGMT"), 2);
    answer = true;
    click("bbt_delete");
    EXPECT_EQ(questions.last(), "자료가 영구히 삭제됩니다.");
    EXPECT_EQ(status(), "P0001 소음 자료가 삭제 되었습니다.");
    // One delete clears P0001 from the package, item, kind and organ tables and leaves P0002 in
    // the first three.
    EXPECT_EQ(rows("SELECT PKGCOD FROM IMPAKGMT"), QStringList({"P0002"}));
    EXPECT_EQ(rows("SELECT PKGCOD FROM IMPAKGDT"), QStringList({"P0002"}));
    EXPECT_EQ(rows("SELECT PKGCOD FROM IMPAKGKT"), QStringList({"P0002"}));
    // The organ's items belong to the organ and stay.
    EXPECT_EQ(rows("SELECT GRPCOD || PKGCOD FROM IMPAKGNT"), QStringList({"TGET1"}));
}

TEST_P(PackageScreen, ItemsPerRoundKeepThePackageAmountsEqualToTheirSums)
{
    package("P0001", "소음");
    open();
    tab(1);
    StringGrid* list = get<StringGrid>("AdvStringGrid2");
    ASSERT_EQ(gridColumn(list, TIMA031F1::SumCode), QStringList({"P0001"}));
    mst::PairedGrids* p = pair("pair_items");
    chooseNode("TreeView2", "G1", &TIMA031F1::TreeView2Click);
    EXPECT_EQ(gridColumn(p->choosable(), 10), QStringList({"I1", "I2"}));
    // markRows compares item codes, so the test does not depend on the order of the rows.
    markRows(p, PairSide::Choosable, TIMA031F1::ChoosableItem, {"I1", "I2"});
    click("bbt_Pageup");
    // The first digit is the round. The short item name is stored, and the order type and use flag
    // are filled in by the transfer.
    EXPECT_EQ(rows("SELECT EXMSEQ || EXMCOD || '/' || EXMNME || '/' || ORDTYP || USETYP FROM IMPAKGDT ORDER BY "
                   "EXMCOD"),
              QStringList({"1I1/청력/1Y", "1I2/혈압/1Y"}));
    // 1000 + 2000 = 3000 in all, 600 + 500 = 1100 insured, and the rest, 3000 - 1100 = 1900, falls
    // to the company.
    EXPECT_EQ(amounts("P0001"), "3000/1100/1900");
    EXPECT_EQ(get<QLabel>("pn_pkgamt")->text(), "3,000");
    EXPECT_EQ(get<QLabel>("pn_cstamt")->text(), "1,900");
    EXPECT_EQ(list->cells(TIMA031F1::SumItems, 1), "2");
    EXPECT_EQ(list->cells(TIMA031F1::SumAmount, 1), "3,000");
    EXPECT_EQ(p->chosen()->cells(TIMA031F1::ChosenName, 0), "선택된 검사항목(2)");
    // The rows arrive on the other side without marks, so a second click would not move them back.
    EXPECT_EQ(p->markedCount(PairSide::Chosen), 0);
    EXPECT_TRUE(p->isEmpty(PairSide::Choosable));  // both items now held in round 1

    // Round 3: stored, summed and listed.
    get<QRadioButton>("rg_ordtyp_2")->click();
    // The choosable items depend on the chosen round as well as on the print group, so the tree is
    // clicked after the round is set.
    chooseNode("TreeView2", "G2", &TIMA031F1::TreeView2Click);
    markRows(p, PairSide::Choosable, TIMA031F1::ChoosableItem, {"I3"});
    click("bbt_Pageup");
    // Round 2 again holds I1: a second row, priced in its own round. The package
    // row keeps the first round's sums; the tab shows the chosen round's.
    get<QRadioButton>("rg_ordtyp_1")->click();
    chooseNode("TreeView2", "G1", &TIMA031F1::TreeView2Click);
    markRows(p, PairSide::Choosable, TIMA031F1::ChoosableItem, {"I1"});
    click("bbt_Pageup");
    // Rows are listed by round and then by item, so I1 appears twice, once for each round that
    // holds it.
    EXPECT_EQ(gridColumn(p->chosen(), 1), QStringList({"1", "1", "2", "3"}));
    EXPECT_EQ(gridColumn(p->chosen(), 13), QStringList({"I1", "I2", "I1", "I3"}));
    EXPECT_EQ(amounts("P0001"), "3000/1100/1900");
    EXPECT_EQ(list->cells(TIMA031F1::SumAmount, 1), "3,000");
    // Round 2 holds I1 alone: 1000 - 600 = 400. Round 3 holds I3 with nothing insured, so both
    // amounts are 4000. Round 1 comes last and shows 3000 and 1900 again.
    for (const auto& [radio, total, company] : std::initializer_list<std::tuple<const char*, QString, QString>>{
             {"rg_ordtyp_1", "1,000", "400"}, {"rg_ordtyp_2", "4,000", "4,000"}, {"rg_ordtyp_0", "3,000", "1,900"}}) {
        get<QRadioButton>(radio)->click();
        EXPECT_EQ(get<QLabel>("pn_pkgamt")->text() + " " + get<QLabel>("pn_cstamt")->text(), total + " " + company)
            << radio;
    }

    // Moving the round-2 I1 onto round 1, which holds it, is refused whole.
    messages.clear();
    get<QRadioButton>("rg_ordtyp_0")->click();
    // Marks the rows of rounds 2 and 3. I3 could move to round 1 without a clash, but I1 is
    // already there.
    markRows(p, PairSide::Chosen, TIMA031F1::ChosenRoundKey, {"2", "3"});
    click("bbt_update");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("I1 ")) << messages[0].toStdString();
    // I3 is still in round 3, so the one clash held back the whole move.
    EXPECT_EQ(rows("SELECT EXMSEQ || EXMCOD FROM IMPAKGDT ORDER BY EXMSEQ, EXMCOD"),
              QStringList({"1I1", "1I2", "2I1", "3I3"}));

    // Round 3's I3 moved to round 2; its row then removed by its new round.
    get<QRadioButton>("rg_ordtyp_1")->click();
    markRows(p, PairSide::Chosen, TIMA031F1::ChosenRoundKey, {"3"});
    click("bbt_update");
    EXPECT_EQ(status(), "I3 3 자료가 수정 되었습니다.");
    // The moved row now follows the other round 2 row, which puts it in row 4.
    EXPECT_EQ(p->chosen()->cells(TIMA031F1::ChosenRound, 4), "2");
    chooseNode("TreeView2", "G2", &TIMA031F1::TreeView2Click);
    EXPECT_TRUE(p->isEmpty(PairSide::Choosable));  // I3 held in round 2
    // No row is marked anew: I3's row has kept its mark through the move, and the delete has to
    // look for it under round 2.
    click("bbt_Pagedn");
    EXPECT_EQ(questions.last(), "검사항목 자료가 영구히 삭제됩니다.");
    EXPECT_EQ(rows("SELECT EXMSEQ || EXMCOD FROM IMPAKGDT ORDER BY EXMSEQ, EXMCOD"),
              QStringList({"1I1", "1I2", "2I1"}));
    // Changes in round 2 leave the package row alone, as it holds the sums of round 1.
    EXPECT_EQ(amounts("P0001"), "3000/1100/1900");
    // The item taken off is offered again at once, without a click on the tree.
    EXPECT_EQ(gridColumn(p->choosable(), 10), QStringList({"I3"}));

    // Removing every item brings the amounts to 0 and blanks the count.
    for (int r = 1; r < p->chosen()->rowCount(); ++r)
        p->setMark(PairSide::Chosen, r, true);
    click("bbt_Pagedn");
    EXPECT_EQ(count("QVSOCSD", "IMPAKGDT"), 0);
    EXPECT_EQ(amounts("P0001"), "0/0/0");
    // A count of zero is shown as an empty cell, not as "0".
    EXPECT_EQ(list->cells(TIMA031F1::SumItems, 1), "");
    EXPECT_TRUE(p->isEmpty(PairSide::Chosen));
}

TEST_P(PackageScreen, AFailedTransferKeepsNoRowAndNoAmount)
{
    package("P0001", "소음");
    open();
    tab(1);
    mst::PairedGrids* p = pair("pair_items");
    chooseNode("TreeView2", "G1", &TIMA031F1::TreeView2Click);
    markRows(p, PairSide::Choosable, TIMA031F1::ChoosableItem, {"I1", "I2"});
    p->choosable()->setCells(11, 2, "없음");  // the second row's amount is no number
    click("bbt_Pageup");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("바뀐 자료는 없습니다."));
    // I1 had a valid amount and is still not kept: the transfer stores all marked rows or none.
    EXPECT_EQ(count("QVSOCSD", "IMPAKGDT"), 0);
    EXPECT_EQ(amounts("P0001"), "0/0/0");
}

TEST_P(PackageScreen, PackagesPerKindListOnlyCurrentRows)
{
    package("P0001", "소음");
    package("P0002", "분진");
    package("P0009", "지난 묶음", "20251231");
    // The ended package is assigned to a kind, so the test can tell a row that is hidden from one
    // that is gone.
    put("IMPAKGKT", {{"EXAMYY", pkgYear}, {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"PKGCOD", "P0009"}});
    open();
    tab(2);
    mst::PairedGrids* p = pair("pair_kinds");
    chooseNode("TreeView1", "01", &TIMA031F1::TreeView1Click);
    EXPECT_TRUE(p->isEmpty(PairSide::Chosen));  // the ended package's assignment is not listed
    // Sorted by name, and the ended P0009 is not offered either.
    EXPECT_EQ(gridColumn(p->choosable(), 17), QStringList({"P0002", "P0001"}));
    EXPECT_EQ(p->choosable()->cells(TIMA031F1::KindName, 0), "선택 가능한 묶음명(2)");
    markRows(p, PairSide::Choosable, TIMA031F1::KindCode, {"P0001"});
    click("bbt_Pagup2");
    EXPECT_EQ(status(), "P0001 소음 자료가 등록되었습니다.");
    // Each text is kind, round and package code. The row of P0009 is still stored although the
    // grid does not show it.
    EXPECT_EQ(rows("SELECT EXMKND || EXMSEQ || PKGCOD FROM IMPAKGKT ORDER BY PKGCOD"),
              QStringList({"011P0001", "011P0009"}));
    EXPECT_EQ(gridColumn(p->chosen(), 17), QStringList({"P0001"}));
    EXPECT_EQ(gridColumn(p->choosable(), 17), QStringList({"P0002"}));

    markRows(p, PairSide::Chosen, TIMA031F1::KindCode, {"P0001"});
    click("bbt_Pagdn2");
    EXPECT_EQ(questions.last(), "묶음명 자료가 영구히 삭제됩니다.");
    // Just the marked package is taken off the kind; the hidden assignment is left untouched.
    EXPECT_EQ(rows("SELECT PKGCOD FROM IMPAKGKT"), QStringList({"P0009"}));
    EXPECT_EQ(p->chosen()->cells(TIMA031F1::KindName, 0), "선택된 묶음명(0)");
}

TEST_P(PackageScreen, HazardsGetTargetOrgansAndOrgansGetItems)
{
    package("P0001", "소음");
    package("P0002", "분진");
    // The two packages belong to different kinds, so the hazard list has one to show and one to
    // leave out.
    put("IMPAKGKT", {{"EXAMYY", pkgYear}, {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"PKGCOD", "P0001"}});
    put("IMPAKGKT", {{"EXAMYY", pkgYear}, {"EXMKND", "02"}, {"EXMSEQ", "1"}, {"PKGCOD", "P0002"}});
    open();
    tab(3);
    EXPECT_EQ(gridColumn(get<StringGrid>("AdvStringGrid11"), 8), QStringList({"P0001"}));
    EXPECT_EQ(get<StringGrid>("AdvStringGrid11")->cells(TIMA031F1::HazName, 0), "유해인자(1)");
    mst::PairedGrids* organs = pair("pair_organs");
    // An organ no longer in use is still offered.
    EXPECT_EQ(gridColumn(organs->choosable(), 5), QStringList({"T1", "T2"}));
    markRows(organs, PairSide::Choosable, TIMA031F1::FreeTagCode, {"T2"});
    click("bbt_Pagu61");
    // Group NTG, then the hazard's package code, then the organ code.
    EXPECT_EQ(rows("SELECT GRPCOD || PKGCOD || TAGCOD FROM IMPAKGNT"), QStringList({"NTGP0001T2"}));
    EXPECT_EQ(gridColumn(organs->chosen(), 0), QStringList({"폐"}));
    EXPECT_EQ(gridColumn(organs->choosable(), 5), QStringList({"T1"}));

    StringGrid* organList = get<StringGrid>("AdvStringGrid5");
    // This list shows both organs, whether or not a hazard uses them, since items are assigned to
    // the organ itself.
    EXPECT_EQ(gridColumn(organList, 5), QStringList({"T1", "T2"}));
    organList->setCurrentCell(1, 0);
    // Moving the current cell does not run the click, so the handler is called to make T1 the
    // organ whose items are edited.
    screen->AdvStringGrid5Click();
    mst::PairedGrids* items = pair("pair_organitems");
    chooseNode("TreeView3", "G1", &TIMA031F1::TreeView3Click);
    EXPECT_EQ(gridColumn(items->choosable(), 5), QStringList({"I1", "I2"}));
    markRows(items, PairSide::Choosable, TIMA031F1::FreeTagCode, {"I2"});
    click("bbt_Pagu62");
    chooseNode("TreeView3", "G2", &TIMA031F1::TreeView3Click);
    markRows(items, PairSide::Choosable, TIMA031F1::FreeTagCode, {"I3"});
    click("bbt_Pagu62");
    // Items of a second print group join those of the first.
    EXPECT_EQ(gridColumn(items->chosen(), 0), QStringList({"요당", "혈압"}));
    // For these rows PKGCOD holds the organ T1, so the texts read organ and then item.
    EXPECT_EQ(rows("SELECT PKGCOD || TAGCOD FROM IMPAKGNT WHERE GRPCOD = 'TGE' ORDER BY TAGCOD"),
              QStringList({"T1I2", "T1I3"}));
    markRows(items, PairSide::Chosen, TIMA031F1::TagCode, {"I2"});
    // Choosing another print group refills the choosable side after I2 was marked on the chosen
    // side; the mark must survive for the delete below to find it.
    chooseNode("TreeView3", "G1", &TIMA031F1::TreeView3Click);
    // I2 is held by the organ and is therefore not offered.
    EXPECT_EQ(gridColumn(items->choosable(), 5), QStringList({"I1"}));
    click("bbt_Pagd62");
    EXPECT_EQ(questions.last(), "검사항목 자료가 영구히 삭제됩니다.");
    EXPECT_EQ(rows("SELECT TAGCOD FROM IMPAKGNT WHERE GRPCOD = 'TGE'"), QStringList({"I3"}));
    // The item taken off is offered again at once, without a click on the tree.
    EXPECT_EQ(gridColumn(items->choosable(), 5), QStringList({"I1", "I2"}));
}

TEST_P(PackageScreen, AStoredCodeTheCombosLackIsSavedBack)
{
    package("P0001", "소음", "99999999", "N9", "D9");
    open();
    // The seeded codes are N1 and D1, so neither N9 nor D9 is in the combos' lists; each combo has
    // to keep the stored code for the save to return it.
    EXPECT_EQ(get<mst::CodeCombo>("cbx_grptyp")->code(), "N9");
    EXPECT_EQ(get<mst::CodeCombo>("cbx_inscd2")->code(), "D9");
    // The package is already listed, so this button updates it and the codes come from the combos.
    click("bbt_insert");
    EXPECT_EQ(rows("SELECT GRPTYP || '/' || INSCD2 FROM IMPAKGMT"), QStringList({"N9/D9"}));
}

TEST_P(PackageScreen, ScriptsWriteTheYearsRowsInTheirLineForms)
{
    package("P0001", "O'Neil 묶음");
    // A row of another year, which must not appear in the script.
    put("IMPAKGMT", {{"EXAMYY", "2001"}, {"EXMSEQ", "1"}, {"PKGCOD", "P0002"}, {"PKGNME", "다른 해"},
                     {"PKGAMT", "0"}, {"CSTAMT", "0"}, {"INSAMT", "0"}, {"ENDDAT", "99999999"}});
    put("IMPAKGDT", {{"EXAMYY", pkgYear}, {"EXMSEQ", "2"}, {"PKGCOD", "P0001"}, {"EXMCOD", "I1"},
                     {"EXMNME", "청력"}, {"EXMAMT", "1000"}, {"INSAMT", "600"}, {"RSLTYP", "D"}, {"REQTYP", "Y"},
                     {"ORDTYP", "1"}, {"USETYP", "Y"}});
    put("IMPAKGKT", {{"EXAMYY", pkgYear}, {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"PKGCOD", "P0001"}});
    put("IMPAKGNT", {{"GRPCOD", "NTG"}, {"EXAMYY", pkgYear}, {"PKGCOD", "P0001"}, {"TAGCOD", "T1"}});
    open();
    // One click writes the scripts of all four tables.
    click("bbt_conver2");
    const QString y = pkgYear;
    // The expected text of each file in full: one line for each stored row, with quotes doubled
    // and unset columns as empty quotes.
    const std::pair<const char*, QString> expected[] = {
        {"IMPAKGNT", "INSERT INTO IMPAKGNT VALUES('NTG','" + y + "','P0001','T1','','','','','')\r\n"},
        {"IMPAKGMT", "INSERT INTO IMPAKGMT VALUES('" + y
                         + "','1','P0001','O''Neil 묶음','O''Neil 묶음','0','0','0','A','N','0','','','',"
                           "'20260101','99999999','','','','','','')\r\n"},
        {"IMPAKGDT", "INSERT INTO IMPAKGDT VALUES('" + y
                         + "','2','P0001','I1','청력','1000','600','D','Y','1','Y','','','','','')\r\n"},
        {"IMPAKGKT", "INSERT INTO IMPAKGKT VALUES('01','1','P0001','','','','','')\r\n"},
    };
    for (const auto& [table, text] : expected) {
        SCOPED_TRACE(table);
        QFile f(QDir(sqlscript::Folder()).filePath(QString(table) + ".SQL"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Compared as encoded bytes, so the Korean text and the CR LF line end must match exactly.
        EXPECT_EQ(f.readAll(), cp949::encode(text));
    }
    EXPECT_EQ(status(), "1 ==> 1 : 건의 자료가 처리되었습니다.");
}

// Creates the test runs for both engines; the TEST_P bodies above need it to run.
QVS_BOTH_ENGINES(PackageScreen);

}  // namespace
