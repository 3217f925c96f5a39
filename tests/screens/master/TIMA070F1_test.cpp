// The workplace package screen offscreen on both engines: contract packages
// added, priced and removed; package groups numbered from the workplace's
// counter when saved, with their members and computed price; extra items and
// yearly amounts; a walk that fails at one row keeps none.
#include "app/shell/Messages.h"
#include "app/widgets/TNumEdit.h"
#include "platform/grid/StringGrid.h"
#include "screens/master/MasterWidgets.h"
#include "screens/master/PairedGrids.h"
#include "screens/master/TIMA070F1.h"
#include "screens/master/TIMA070F1Rules.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"
#include "support/TwoWorkstations.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>

#include <array>
#include <memory>

using mst::PairSide;

namespace {

// Exercises the screen through its named widgets and then reads the database back, so a check
// covers both what is shown and what was stored. Two plain tests call the amount rules directly
// with tables of inputs; the fixture tests share seeded workplaces, packages and items. A fixture
// test opens the screen, marks grid rows or fills editors, clicks a button and compares messages,
// status line, grids and rows. Message, question and look-up answers are captured in fixture
// fields that the screen's callbacks use, so they must outlive the screen.
const QString kIma070Year = QString::number(QDate::currentDate().year());
// Both strings are built once, when the test program starts. The seeded rows carry this year, and
// the start day of a newly added contract is compared with this day.
const QString kIma070Today = QDate::currentDate().toString("yyyyMMdd");

// Table of sums per class with a discount rate in percent, and the two amounts expected from them.
// The corporation amount is summed apart and takes no discount.
TEST(TIMA070F1Rules, GroupAmountsFollowTheClassRules)
{
    // The strings in a sum are the class, its company sum and its corporation sum, as text the way
    // a query returns them; an empty string has to count as zero.
    struct Case {
        const char* what;
        QList<ima070::ClassSum> sums;
        double rate;
        qint64 company, corporation;
    } cases[] = {
        {"nothing", {}, 10, 0, 0},
        {"discount rounded, then tens", {{"EXMSUM", "98765", "0"}}, 10, 88890, 0},
        {"whole tens, halves up", {{"EXMSUM", "10005", "20004"}, {"OY007", "10", "1"}}, 0, 10020, 20010},
        {"empty sums count 0", {{"EXMSUM", "", ""}, {"OY0071", "3000", ""}}, 0, 3000, 0},
        {"the second screening alone is added", {{"EXMSUM", "1000", "0"}, {"OY0004", "5000", "0"}}, 0, 6000, 0},
        {"beside the first it is not", {{"OY211", "30000", "0"}, {"OY0004", "5000", "0"}}, 0, 30000, 0},
        {"corporation part moves off the company part",
         {{"OY001", "0", "8000"}, {"OY211", "30000", "0"}, {"EXMSUM", "2000", "1000"}},
         0,
         24000,
         9000},
        {"corporation part alone", {{"OY001", "0", "8000"}, {"Y1009", "0", "2000"}}, 0, 0, 10000},
        {"company part of the first screening alone", {{"Y1008", "12345", "0"}}, 0, 12350, 0},
        {"discount applies to the company part only", {{"EXMSUM", "20000", "5000"}}, 50, 10000, 5000},
    };
    // Worked case: company sums 30000 + 2000 make 32000, the first screening's corporation part of
    // 8000 comes off and leaves 24000, while the corporation side is 8000 + 1000 = 9000. With the
    // corporation part alone the company amount stays 0 and does not go negative.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ima070::GroupAmounts a = ima070::ComputeGroupAmounts(c.sums, c.rate);
        EXPECT_EQ(a.company, c.company);
        EXPECT_EQ(a.corporation, c.corporation);
        // The total is the sum of the two rounded amounts, so what is shown as a whole always
        // matches its parts.
        EXPECT_EQ(a.total(), c.company + c.corporation);
    }
}

// An amount is either a whole number or nothing. Empty text and a lone sign or point read as 0,
// but misplaced separators, a real fraction, an exponent out of range and trailing letters give no
// value, which lets a caller tell a typing error from zero.
TEST(TIMA070F1Rules, AmountsAsTyped)
{
    const std::pair<const char*, std::optional<qint64>> cases[] = {
        {"1,234", 1234},
        {" 50000 ", 50000},
        {"", 0},
        {"-", 0},
        {".", 0},
        {"-1,500", -1500},
        {"2500.0", 2500},
        {"5만", std::nullopt},
        {"12a", std::nullopt},
        {"1e400", std::nullopt},
        {"100.5", std::nullopt},
        {"12,34", std::nullopt},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ima070::ParseAmount(text), value) << text;
}

// Fixture for the tests that need a database. It seeds the master rows, opens the screen with a
// scripted look-up, and offers short helpers to drive widgets and read tables back.
class TIMA070F1Test : public DbTest {
protected:
    QStringList tables() const override
    {
        // Tables these tests read or write. A test that touches a further table has to name it
        // here.
        return {"IMCUSTMT", "IMOCODMT", "IMPAKCMT", "IMPAKCDT", "IMPAKGKT", "IMPAKGMT",
                "IMPAKGDT", "QVSITEMT", "IMCCODMT", "IMCITEMT", "IMCUSTAT"};
    }
    void SetUp() override
    {
        // The base prepares the database first; when it reports not ready, nothing may be
        // inserted, so seeding stops here.
        DbTest::SetUp();
        if (!ready())
            return;
        for (const auto& [group, code, name] : std::initializer_list<std::array<const char*, 3>>{
                 {{"KND", "01", "일반"}}, {{"KND", "02", "특수"}}, {{"NOX", "N1", "소음"}}})
            put("IMOCODMT", {{"GRPCOD", group}, {"DTLCOD", code}, {"DTLNME", name}, {"USETYP", "Y"}});
        // C0002 goes in before C0001, so a list that shows C0001 first is sorted and not in
        // insertion order. The two differ in EXMTYP, NYN against YNN, which gives the service
        // filter one match for its second position.
        put("IMCUSTMT", {{"CUSTCD", "C0002"}, {"CUSTYP", "1"}, {"CUSTNM", "다라공업"}, {"EXMTYP", "NYN"},
                         {"USETYP", "Y"}});
        // DISRAT 10 is the discount that the group price test relies on; C0002 has none.
        put("IMCUSTMT", {{"CUSTCD", "C0001"}, {"CUSTYP", "1"}, {"CUSTNM", "가나상사"}, {"EXMTYP", "YNN"},
                         {"DISRAT", "10"}, {"USETYP", "Y"}});
        // The name begins like that of C0001, but CUSTYP is 2, so this row must stay out of the
        // workplace lists.
        put("IMCUSTMT", {{"CUSTCD", "C0009"}, {"CUSTYP", "2"}, {"CUSTNM", "가나 대표"}, {"USETYP", "Y"}});
        package("01", "P0001", "기본묶음", "40000", "40000", "0", "N1");
        package("01", "P0002", "야간묶음", "30000", "10000", "20000", "");
        package("02", "P0003", "소음특수", "70000", "0", "70000", "N1");
        // Code order and name order differ on purpose of the sort check: by name I2 comes first,
        // then I1, then I3. Only I2 has a corporation amount.
        for (const auto& [code, name, amount, ins] : std::initializer_list<std::array<const char*, 4>>{
                 {{"I1", "혈당", "5000", "0"}}, {{"I2", "간기능", "7000", "1000"}}, {{"I3", "흉부", "10000", "0"}}})
            put("QVSITEMT", {{"EXAMYY", kIma070Year}, {"EXMCOD", code}, {"EXMNMK", name}, {"EXMNME", name},
                             {"EXMAMT", amount}, {"INSAMT", ins}, {"USETYP", "Y"}});
    }
    void TearDown() override
    {
        // The screen goes before the base fixture is torn down, because it works on the fixture's
        // database and its look-up callback captures this object.
        screen.reset();
        DbTest::TearDown();
    }
    // A package of the year's master offered for a kind.
    static void package(const char* kind, const char* code, const char* name, const char* amount,
                        const char* company, const char* corporation, const char* grptyp)
    {
        // The amounts are passed as text and inserted as given; callers keep company plus
        // corporation equal to the whole, as in 10000 + 20000 = 30000.
        put("IMPAKGMT", {{"EXAMYY", kIma070Year}, {"EXMSEQ", "1"}, {"PKGCOD", code}, {"PKGNME", name},
                         {"PKGAMT", amount}, {"CSTAMT", company}, {"INSAMT", corporation}, {"PKGTYP", "A"},
                         {"GRPTYP", grptyp}, {"STADAT", "20260101"}, {"ENDDAT", "99999999"}});
        // The second row ties the package to a kind by the same year, EXMSEQ and code. A package
        // without it would belong to no kind.
        put("IMPAKGKT", {{"EXAMYY", kIma070Year}, {"EXMKND", kind}, {"EXMSEQ", "1"}, {"PKGCOD", code}});
    }
    static void contract(const char* kind, const char* code, const char* name)
    {
        // Stored directly, without the screen. The amounts 1, 1 and 0 match no master package, so
        // a later read shows at once whether a save has changed the row.
        put("IMPAKCMT", {{"CUSTCD", "C0001"}, {"EXMKND", kind}, {"EXMSEQ", "1"}, {"PKGCOD", code},
                         {"STADAT", "20260105"}, {"ENDDAT", "99999999"}, {"PKGNME", name}, {"PKGAMT", "1"},
                         {"CSTAMT", "1"}, {"INSAMT", "0"}, {"PKGTYP", "A"}, {"USETYP", "Y"}});
    }
    // Opens the screen with a look-up that shows no dialog: it notes its arguments as
    // kind/code1/code2/text and returns lookupAnswer. An empty pair, the default, stands for
    // closing the dialog without a choice.
    TIMA070F1* open()
    {
        return screen.open({1200, 760}, [this](TIMA070F1* s) {
            s->setLookup([this](int kind, const QString& code1, const QString& code2, const QString& text) {
                // The three texts are filled in by one call, so a percent sign inside one of them
                // is not taken for a place marker.
                lookups << QString("%1/%2/%3/%4").arg(kind).arg(code1, code2, text);
                return lookupAnswer;
            });
        });
    }
    template <class T = QWidget>
    T* get(const char* name) const { return screen.get<T>(name); }
    void click(const char* name) const { screen.click(name); }
    QString status() const { return get<QLabel>("StatusBar1")->text(); }
    mst::PairedGrids* pair(const char* name) const { return get<mst::PairedGrids>(name); }
    void tab(int i) const { get<QTabWidget>("PageControl1")->setCurrentIndex(i); }
    // Emits the signal itself, without a key event or focus. Tests that need the real key path
    // send a key click instead.
    void enter(const char* edit) const { emit get<QLineEdit>(edit)->returnPressed(); }
    // Sets the mark of each data row to whether its cell is among the values, so marks left from
    // an earlier step are cleared as well. Row 0 is the heading.
    static void markRows(mst::PairedGrids* p, PairSide side, int col, const QStringList& values)
    {
        for (int r = 1; r < p->grid(side)->rowCount(); ++r)
            p->setMark(side, r, values.contains(p->grid(side)->cells(col, r)));
    }
    // Values of one column below the heading. Rows whose first cell is empty are passed over, so a
    // grid that shows only a blank row gives an empty list.
    static QStringList gridColumn(const StringGrid* g, int col)
    {
        QStringList out;
        for (int r = 1; r < g->rowCount(); ++r)
            if (!g->cells(0, r).isEmpty())
                out << g->cells(col, r);
        return out;
    }
    static QStringList rows(const QString& sql) { return column("QVSOCSD", sql); }
    // The numbers of a statement's first column, as whole numbers joined by "/".
    static QString numbers(const QString& sql)
    {
        QStringList out;
        // Going through a number makes the engines agree: 40000 and 40000.00 both become 40000.
        // Text that is no number reads as 0, so this suits numeric columns only.
        for (const QString& v : rows(sql))
            out << QString::number(qint64(v.toDouble()));
        return out.join(u'/');
    }

    // "PKGAMT/CSTAMT/INSAMT" of one row.
    static QString amounts(const QString& table, const QString& where)
    {
        QStringList out;
        // One query per column, so the condition should match exactly one row. With no match the
        // result is two bare slashes; with two matches each part holds two numbers.
        for (const char* col : {"PKGAMT", "CSTAMT", "INSAMT"})
            out << numbers(QString("SELECT %1 FROM %2 WHERE %3").arg(col, table, where));
        return out.join(u'/');
    }

    // Declared first and therefore destroyed last of these members, which is why TearDown empties
    // it while the lists and sinks still exist.
    drive::Screen<TIMA070F1> screen;
    QStringList messages, questions, lookups;
    // The sinks keep pointers to the lists and to the answer, so a test may clear a list or change
    // the answer at any time and the next message or question follows it.
    drive::MessageSink messageSink_{&messages};
    drive::QuestionSink questionSink_{&questions, &answer};
    QPair<QString, QString> lookupAnswer;
    // The reply given to each question: true is Yes. It stays in force until a test changes it.
    bool answer = true;
};

// Follows contracts of C0001 in kind 01 through their whole life: offered, added at the master's
// prices, repriced, removed by mark and deleted singly. Each step starts from the rows the
// previous one left, so the order matters.
TEST_P(TIMA070F1Test, ContractPackagesAreAddedPricedAndRemoved)
{
    open();
    StringGrid* workplaces = get<StringGrid>("AdvStringGrid1");
    EXPECT_TRUE(workplaces->cells(0, 1).isEmpty());  // nothing listed before a search
    EXPECT_EQ(gridColumn(get<StringGrid>("AdvStringGrid2"), 5), QStringList({"01", "02"}));
    click("bbt_Select");
    EXPECT_EQ(gridColumn(workplaces, TIMA070F1::ListCode), QStringList({"C0001", "C0002"}));  // type "1" only, by name
    EXPECT_EQ(workplaces->cells(TIMA070F1::ListName, 0), "사업장명(2)");
    EXPECT_EQ(status(), "2 건의 자료가 조회되었습니다.");
    get<QRadioButton>("rg_exmtyp_2")->click();  // 측정: the second service flag
    EXPECT_EQ(gridColumn(workplaces, TIMA070F1::ListCode), QStringList({"C0002"}));
    get<QRadioButton>("rg_exmtyp_0")->click();

    mst::PairedGrids* p = pair("pair_packages");
    // P0003 is missing because it belongs to kind 02, and the current kind is 01.
    EXPECT_EQ(gridColumn(p->choosable(), 12), QStringList({"P0001", "P0002"}));
    EXPECT_EQ(p->choosable()->cells(TIMA070F1::ConAmount, 2), "30,000");
    EXPECT_EQ(p->choosable()->cells(TIMA070F1::ConName, 0), "선택 가능한 묶음명(2)");
    mst::CodeCombo* grptyp = get<mst::CodeCombo>("cbx_grptyp");
    grptyp->setCurrentIndex(grptyp->indexOfCode("N1"));
    // The handler is called directly after the index is set. Only P0001 carries N1, since P0002
    // has an empty GRPTYP; index 0 below lifts the filter again.
    screen->cbx_grptypChange();
    EXPECT_EQ(gridColumn(p->choosable(), 12), QStringList({"P0001"}));
    grptyp->setCurrentIndex(0);
    screen->cbx_grptypChange();

    // Nothing is marked yet, so the button has to warn and leave the table empty.
    click("bbt_Pageup");
    EXPECT_EQ(messages, QStringList({"선택된 자료가 없습니다."}));
    EXPECT_EQ(count("QVSOCSD", "IMPAKCMT"), 0);
    markRows(p, PairSide::Choosable, TIMA070F1::OfferCode, {"P0001", "P0002"});
    click("bbt_Pageup");
    // The joined key reads C0001 + 01 + 1 + P0001, that is workplace, kind, EXMSEQ and package
    // code.
    EXPECT_EQ(rows("SELECT CUSTCD || EXMKND || EXMSEQ || PKGCOD || '/' || STADAT || '/' || ENDDAT || '/' || PKGNME "
                   "FROM IMPAKCMT ORDER BY PKGCOD"),
              QStringList({"C0001011P0001/" + kIma070Today + "/99999999/기본묶음",
                           "C0001011P0002/" + kIma070Today + "/99999999/야간묶음"}));
    EXPECT_EQ(amounts("IMPAKCMT", "PKGCOD = 'P0001'"), "40000/40000/0");
    EXPECT_EQ(amounts("IMPAKCMT", "PKGCOD = 'P0002'"), "30000/10000/20000");
    // The rows are handled from top to bottom and the status line names the last one, here and
    // after the later saves.
    EXPECT_EQ(status(), "P0002 야간묶음 자료가 등록되었습니다.");
    EXPECT_EQ(gridColumn(p->chosen(), 13), QStringList({"P0001", "P0002"}));
    EXPECT_EQ(p->chosen()->cells(TIMA070F1::ConAmount, 2), "30,000");  // with separators, as the offer
    EXPECT_TRUE(p->isEmpty(PairSide::Choosable));  // a contracted package is not offered again

    // 50000 and 30000 make a company share of 20000; nothing is stored before "저장".
    StringGrid* chosen = p->chosen();
    // Here the row comes first and the column second, the reverse of cells(). This makes row 1,
    // P0001, current, and the click handler then loads it into the editors.
    chosen->setCurrentCell(1, 0);
    screen->AdvStringGrid3Click();
    QLineEdit* pkgamt = get<QLineEdit>("ed_pkgamt");
    QLineEdit* insamt = get<QLineEdit>("ed_insamt");
    EXPECT_TRUE(pkgamt->isVisible());
    EXPECT_EQ(pkgamt->text(), "40000");
    EXPECT_TRUE(get<QPushButton>("bbt_delete")->isEnabled());
    pkgamt->setText("50,000");
    enter("ed_pkgamt");
    insamt->setText("30000");
    enter("ed_insamt");
    EXPECT_EQ(QStringList({chosen->cells(TIMA070F1::ConAmount, 1), chosen->cells(TIMA070F1::ConInsAmount, 1),
                           chosen->cells(TIMA070F1::ConCompanyAmount, 1)}),
              QStringList({"50,000", "30,000", "20,000"}));  // shown as the lists show amounts
    EXPECT_EQ(chosen->currentRow(), 2);  // Enter moved on to the next row
    EXPECT_EQ(pkgamt->text(), "30000");
    pkgamt->setText("3만");
    enter("ed_pkgamt");
    EXPECT_EQ(messages.last(), "'3만'은(는) 숫자가 아닙니다.");
    EXPECT_EQ(chosen->cells(TIMA070F1::ConAmount, 2), "30,000");  // the cells keep their values
    EXPECT_EQ(numbers("SELECT PKGAMT FROM IMPAKCMT ORDER BY PKGCOD"), "40000/30000");
    // Enter in either editor checks the text of both: the bad text is still in the other one, so
    // the row is refused again and the editors stay open.
    enter("ed_insamt");  // the last row: the edits go
    EXPECT_EQ(messages.last(), "'3만'은(는) 숫자가 아닙니다.");
    pkgamt->setText("30000");
    enter("ed_insamt");
    EXPECT_FALSE(pkgamt->isVisible());

    // The save covers both rows of the list. P0001 gets the edited 50000, split into 20000 and
    // 30000, and P0002 is written back with the amounts it had.
    click("bbt_insert");
    EXPECT_EQ(amounts("IMPAKCMT", "PKGCOD = 'P0001'"), "50000/20000/30000");
    EXPECT_EQ(amounts("IMPAKCMT", "PKGCOD = 'P0002'"), "30000/10000/20000");
    EXPECT_EQ(status(), "P0002 야간묶음 수정가 등록되었습니다.");

    // Removal asks first; No keeps the row.
    markRows(p, PairSide::Chosen, TIMA070F1::ConCode, {"P0001"});
    answer = false;
    click("bbt_Pagedn");
    EXPECT_EQ(questions.last(), "묶음 자료가 영구히 삭제됩니다.");
    EXPECT_EQ(count("QVSOCSD", "IMPAKCMT"), 2);
    answer = true;
    // Only the marked row goes, and its package returns to the offers at once.
    click("bbt_Pagedn");
    EXPECT_EQ(rows("SELECT PKGCOD FROM IMPAKCMT"), QStringList({"P0002"}));
    EXPECT_EQ(status(), "P0001 기본묶음 자료가 삭제되었습니다.");
    EXPECT_EQ(gridColumn(p->choosable(), 12), QStringList({"P0001"}));

    // P0002 has moved up to row 1. This button deletes the current row, whereas the one above
    // removes the marked rows.
    chosen->setCurrentCell(1, 0);
    screen->AdvStringGrid3Click();
    click("bbt_delete");
    EXPECT_EQ(questions.last(), "자료가 영구히 삭제됩니다.");
    EXPECT_EQ(count("QVSOCSD", "IMPAKCMT"), 0);
    EXPECT_EQ(status(), "P0002 야간묶음 자료가 삭제 되었습니다.");
    EXPECT_EQ(chosen->cells(TIMA070F1::ConName, 0), "선택된 묶음명(0)");

    // A search without a match clears the package grids.
    get<QLineEdit>("ed_cst")->setText("없는곳");
    click("bbt_Select");
    EXPECT_EQ(status(), "등록된 자료가 없습니다.");
    EXPECT_EQ(workplaces->cells(TIMA070F1::ListName, 0), "사업장명(0 건)");
    EXPECT_EQ(p->choosable()->cells(TIMA070F1::ConName, 0), "선택 가능한 묶음명(0)");
}

// Covers the numbering of groups against the counter, their members, and the price computed from
// the members' items after the workplace discount. The later steps need the codes and the counter
// value left by the earlier ones.
TEST_P(TIMA070F1Test, PackageGroupsAreNumberedWhenSavedAndPricedFromTheirItems)
{
    // The contract names differ from the master's names, which lets the member list below prove
    // which of the two it shows.
    contract("01", "P0001", "계약 기본");
    contract("02", "P0003", "계약 소음");
    put("IMPAKGDT", {{"EXAMYY", kIma070Year}, {"EXMSEQ", "1"}, {"PKGCOD", "P0001"}, {"EXMCOD", "I3"},
                     {"ORDTYP", "1"}});
    // With this item the discounted sum is no multiple of ten, so the rounding becomes visible;
    // the seeded items alone would give round sums.
    put("QVSITEMT", {{"EXAMYY", kIma070Year}, {"EXMCOD", "I9"}, {"EXMNMK", "종합"}, {"EXMAMT", "88765"},
                     {"INSAMT", "0"}, {"USETYP", "Y"}});
    put("IMPAKGDT", {{"EXAMYY", kIma070Year}, {"EXMSEQ", "1"}, {"PKGCOD", "P0001"}, {"EXMCOD", "I9"},
                     {"ORDTYP", "1"}});
    open();
    tab(1);
    // This tab fills its list without a click on the search button.
    EXPECT_EQ(gridColumn(get<StringGrid>("AdvStringGrid5"), 5), QStringList({"C0001", "C0002"}));
    EXPECT_EQ(get<QLabel>("pn_custcd")->text(), "C0001");
    EXPECT_EQ(gridColumn(get<StringGrid>("AdvStringGrid9"), 1), QStringList({"일반", "특수"}));
    EXPECT_FALSE(get<QLineEdit>("ed_dtlcod")->isEnabled());

    // The proposal reads the counter and writes nothing.
    click("bbt_newcod");
    // Asking twice gives the same code, since a number is used up only by a save.
    EXPECT_EQ(get<QLineEdit>("ed_dtlcod")->text(), "P0001");
    click("bbt_newcod");
    EXPECT_EQ(get<QLineEdit>("ed_dtlcod")->text(), "P0001");
    EXPECT_EQ(count("QVSOCSD", "IMCCODMT"), 0);
    get<QLineEdit>("ed_dtlnme")->setText("건강묶음");
    get<TNumEdit>("ne_pkgamt")->setValue(100000);
    get<TNumEdit>("ne_cstamt")->setValue(60000);
    get<TNumEdit>("ne_insamt")->setValue(1);  // not used: the corporation amount is the difference
    click("bbt_insert");
    // The counter is a row of the same table, under PK1, and holds the last number drawn in
    // DTLNME. The first save creates it with 1 and stores the group as P0001.
    EXPECT_EQ(rows("SELECT GRPCOD || '/' || DTLCOD || '/' || DTLNME || '/' || USETYP FROM IMCCODMT ORDER BY GRPCOD"),
              QStringList({"PK1/1/1/Y", "PKG/P0001/건강묶음/Y"}));
    EXPECT_EQ(numbers("SELECT INSAMT FROM IMCCODMT WHERE GRPCOD = 'PKG'"), "40000");
    EXPECT_EQ(status(), "자료가 저장 되었습니다.");
    StringGrid* groups = get<StringGrid>("AdvStringGrid6");
    EXPECT_EQ(groups->cells(TIMA070F1::GroupName, 0), "묶음그룹(1)");
    EXPECT_EQ(QStringList({groups->cells(TIMA070F1::GroupAmount, 1), groups->cells(TIMA070F1::GroupCompanyAmount, 1),
                           groups->cells(TIMA070F1::GroupInsAmount, 1)}),
              QStringList({"100,000", "60,000", "40,000"}));

    // Members: the contract packages of the chosen kind.
    mst::PairedGrids* p = pair("pair_groups");
    // P0003 is contracted too, but for kind 02, so it is not offered while kind 01 is chosen.
    EXPECT_EQ(gridColumn(p->choosable(), TIMA070F1::NonMemberCode), QStringList({"P0001"}));
    EXPECT_EQ(p->choosable()->cells(TIMA070F1::MemberRound, 1), "1차");
    markRows(p, PairSide::Choosable, TIMA070F1::NonMemberCode, {"P0001"});
    click("bbt_Pagup2");
    EXPECT_EQ(rows("SELECT CUSTCD || GRPCOD || EXMKND || EXMSEQ || PKGCOD || '/' || GRPNME FROM IMPAKCDT"),
              QStringList({"C0001P0001011P0001/건강묶음"}));
    EXPECT_EQ(status(), "P0001 일반 자료가 등록되었습니다.");
    EXPECT_EQ(gridColumn(p->chosen(), 3), QStringList({"기본묶음"}));  // the name of the year's package
    // 10,000 + 88,765 less 10 %: 88,888.5, rounded to 88,889, then to tens.
    EXPECT_EQ(get<QLabel>("pn_cstamt")->text(), "88,890");
    EXPECT_EQ(get<QLabel>("pn_insamt")->text(), "0");
    EXPECT_EQ(get<QLabel>("pn_pkgamt")->text(), "88,890");
    // A double click on the computed price copies it into the amount editors, from where it can
    // still be changed before it is saved.
    screen->pn_grpviwDblClick();
    EXPECT_EQ(get<TNumEdit>("ne_pkgamt")->Value(), 88890);
    EXPECT_EQ(get<TNumEdit>("ne_cstamt")->Value(), 88890);
    get<TNumEdit>("ne_insamt")->setValue(8890);
    // The whole stays at 88890 and the workplace amount becomes 88890 - 8890 = 80000. On the first
    // save it was the corporation amount that was derived from the other two.
    enter("ne_insamt");  // the workplace amount follows, and the group is saved
    EXPECT_EQ(status(), "자료가 수정 되었습니다.");
    EXPECT_EQ(amounts("IMCCODMT", "GRPCOD = 'PKG'"), "88890/80000/8890");

    // Another workstation stores a group while this one shows its proposal.
    click("bbt_newcod");
    EXPECT_EQ(get<QLineEdit>("ed_dtlcod")->text(), "P0002");
    // The last argument is the code that was proposed. Where it equals the code to save, the
    // number is drawn from the counter: the counter stood at 1, so this call gets 2 and P0002.
    EXPECT_EQ(ima070::SaveGroup("C0001", "P0002", "다른 자리", 1, 1, "P0002").code, "P0002");
    get<QLineEdit>("ed_dtlnme")->setText("야간그룹");
    messages.clear();
    // The screen still holds P0002 as its proposal, but the draw now gives 3. The group is stored
    // as P0003, the editor shows the new code, and one message tells the user of the change.
    click("bbt_insert");
    EXPECT_EQ(rows("SELECT DTLCOD || '/' || DTLNME FROM IMCCODMT WHERE GRPCOD = 'PKG' ORDER BY DTLCOD"),
              QStringList({"P0001/건강묶음", "P0002/다른 자리", "P0003/야간그룹"}));
    EXPECT_EQ(get<QLineEdit>("ed_dtlcod")->text(), "P0003");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("P0003"));
    EXPECT_EQ(rows("SELECT DTLNME FROM IMCCODMT WHERE GRPCOD = 'PK1'"), QStringList({"3"}));

    // A code typed by hand is stored as typed and leaves the counter alone.
    click("bbt_newcod");
    // A code that differs from the proposal counts as typed by hand, so no number is drawn.
    get<QLineEdit>("ed_dtlcod")->setText("X01");
    get<QLineEdit>("ed_dtlnme")->setText("수기그룹");
    click("bbt_insert");
    EXPECT_EQ(rows("SELECT DTLNME FROM IMCCODMT WHERE DTLCOD = 'X01'"), QStringList({"수기그룹"}));
    EXPECT_EQ(rows("SELECT DTLNME FROM IMCCODMT WHERE GRPCOD = 'PK1'"), QStringList({"3"}));

    // Removing a member asks first; deleting the group takes its members, not its number.
    for (int r = 1; r < groups->rowCount(); ++r)
        if (groups->cells(TIMA070F1::GroupKey, r) == "P0001")
            groups->setCurrentCell(r, 0);
    screen->AdvStringGrid6Click();
    EXPECT_EQ(get<QLineEdit>("ed_dtlnme")->text(), "건강묶음");
    // The member of kind 02 is inserted directly, so the list has to be loaded again by the second
    // click before the row can be marked.
    put("IMPAKCDT", {{"CUSTCD", "C0001"}, {"GRPCOD", "P0001"}, {"EXMKND", "02"}, {"EXMSEQ", "1"},
                     {"PKGCOD", "P0003"}, {"GRPNME", "건강묶음"}, {"USETYP", "Y"}});
    screen->AdvStringGrid6Click();
    markRows(p, PairSide::Chosen, TIMA070F1::MemberCode, {"P0003"});
    click("bbt_Pagdn2");
    EXPECT_EQ(questions.last(), "묶음 자료가 영구히 삭제됩니다.");
    EXPECT_EQ(rows("SELECT PKGCOD FROM IMPAKCDT"), QStringList({"P0001"}));
    // Takes the group and its remaining member P0001. The counter keeps 3, so the code P0001 is
    // not handed out a second time.
    click("bbt_delete");
    EXPECT_EQ(questions.last(), "자료가 영구히 삭제됩니다.");
    EXPECT_EQ(status(), "P0001 건강묶음 자료가 삭제 되었습니다.");
    EXPECT_EQ(count("QVSOCSD", "IMPAKCDT"), 0);
    EXPECT_EQ(rows("SELECT DTLCOD FROM IMCCODMT WHERE GRPCOD = 'PKG' ORDER BY DTLCOD"),
              QStringList({"P0002", "P0003", "X01"}));
    EXPECT_EQ(rows("SELECT DTLNME FROM IMCCODMT WHERE GRPCOD = 'PK1'"), QStringList({"3"}));
}

// Each case spoils one field of an otherwise complete group and expects exactly one message. A
// name of blanks counts as no name.
TEST_P(TIMA070F1Test, AGroupSaveRefusesBadInputAndWritesNothing)
{
    open();
    tab(1);
    struct Case {
        const char* code;
        const char* name;
        const char* amount;
        const char* message;
    } cases[] = {
        {"", "이름", "1000", "묶음그룹 코드가 없습니다."},
        {"P0001", " ", "1000", "묶음그룹명이 없습니다."},
        {"P0001", "이름", "12만", "'12만'은(는) 숫자가 아닙니다."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        messages.clear();
        click("bbt_newcod");
        get<QLineEdit>("ed_dtlcod")->setText(k.code);
        get<QLineEdit>("ed_dtlnme")->setText(k.name);
        // The amount editor is filled as plain text, because a numeric setter could not put
        // letters into it.
        get<QLineEdit>("ne_pkgamt")->setText(k.amount);
        click("bbt_insert");
        EXPECT_EQ(messages, QStringList({k.message}));
        // The counter lives in this table as well, so an empty table also shows that a refused
        // save uses up no number.
        EXPECT_EQ(count("QVSOCSD", "IMCCODMT"), 0);
    }
}

// Two stations save at the same time, five groups each. Every group must be stored under its own
// code.
TEST_P(TIMA070F1Test, TwoWorkstationsDrawingGroupCodesStoreEveryGroup)
{
    constexpr int perStation = 5;
    // Both save the one code both were proposed.
    const QStringList errors = fromTwoWorkstations(perStation, [](int w) {
        // Code and proposal are equal in every call, so each save has to draw a fresh number even
        // though all of them ask for P0001.
        ima070::SaveGroup("C0001", "P0001", "WS" + QString::number(w), 1000, 1000, "P0001");
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    const QStringList codes = rows("SELECT DTLCOD FROM IMCCODMT WHERE GRPCOD = 'PKG'");
    EXPECT_EQ(codes.size(), 2 * perStation);
    // A set drops duplicates, so equal sizes mean that no code was given out twice.
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()).size(), 2 * perStation);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM IMCCODMT WHERE DTLNME = 'WS1'"), QStringList({"5"}));
    // Ten saves leave the counter at 10: none was skipped and none was drawn twice.
    EXPECT_EQ(rows("SELECT DTLNME FROM IMCCODMT WHERE GRPCOD = 'PK1'"), QStringList({"10"}));
}

// Works on C0001 in the third tab: items added and removed per kind, and one amount per year and
// kind that is inserted the first time and updated afterwards.
TEST_P(TIMA070F1Test, ExtraItemsAndYearlyAmountsOfAWorkplace)
{
    put("IMCUSTAT", {{"EXAMYY", kIma070Year}, {"CUSTCD", "C0001"}, {"EXMKND", "02"}, {"CADAMT", "3000"}});
    // A row of another year for kind 01. The list must show 0 for that kind and not 9, and the
    // first save must insert a row for this year.
    put("IMCUSTAT", {{"EXAMYY", "2001"}, {"CUSTCD", "C0001"}, {"EXMKND", "01"}, {"CADAMT", "9"}});
    open();
    tab(2);
    StringGrid* kinds = get<StringGrid>("AdvStringGrid13");
    EXPECT_EQ(gridColumn(kinds, TIMA070F1::ListAmount), QStringList({"0", "3,000"}));
    EXPECT_EQ(kinds->cells(TIMA070F1::ListName, 0), "검진종류(2)");
    mst::PairedGrids* p = pair("pair_extras");
    EXPECT_EQ(gridColumn(p->choosable(), 5), QStringList({"I2", "I1", "I3"}));  // by short name

    markRows(p, PairSide::Choosable, TIMA070F1::ExtraCode, {"I1", "I2"});
    click("bbt_Pagup3");
    EXPECT_EQ(rows("SELECT EXAMYY || CUSTCD || EXMKND || EXMCOD FROM IMCITEMT ORDER BY EXMCOD"),
              QStringList({kIma070Year + "C000101I1", kIma070Year + "C000101I2"}));
    // Amounts in the order of the short names, 7,000 for I2 and 5,000 for I1; their sum is the
    // 12,000 shown below.
    EXPECT_EQ(gridColumn(p->chosen(), 2), QStringList({"7,000", "5,000"}));
    EXPECT_EQ(get<QLabel>("pn_cadamt")->text(), "12,000");
    EXPECT_EQ(gridColumn(p->choosable(), 5), QStringList({"I3"}));

    // An item another workstation added meanwhile counts as handled and is not doubled.
    put("IMCITEMT", {{"EXAMYY", kIma070Year}, {"CUSTCD", "C0001"}, {"EXMKND", "01"}, {"EXMCOD", "I3"}});
    // The grid was filled before the direct insert, so it still offers I3 and the row can be
    // marked.
    markRows(p, PairSide::Choosable, TIMA070F1::ExtraCode, {"I3"});
    messages.clear();
    click("bbt_Pagup3");
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(count("QVSOCSD", "IMCITEMT"), 3);

    // A kind without a row shows 0; storing inserts it, storing again updates.
    TNumEdit* cadamt = get<TNumEdit>("ne_cadamt");
    EXPECT_EQ(cadamt->Value(), 0);
    cadamt->setValue(15000);
    enter("ne_cadamt");
    EXPECT_EQ(status(), "자료가 저장 되었습니다. - IMCUSTAT");
    EXPECT_EQ(kinds->cells(TIMA070F1::ListAmount, 1), "15,000");
    cadamt->setValue(16000);
    enter("ne_cadamt");
    EXPECT_EQ(status(), "자료가 수정 되었습니다. - IMCUSTAT");
    cadamt->setText("1만");
    enter("ne_cadamt");
    EXPECT_EQ(messages.last(), "'1만'은(는) 숫자가 아닙니다.");
    // Limited to this year, which leaves out the older row. The first number is kind 01 after its
    // update, still 16000 since the refused text stored nothing; the second is the untouched kind
    // 02.
    EXPECT_EQ(numbers("SELECT CADAMT FROM IMCUSTAT WHERE EXAMYY = '" + kIma070Year + "' ORDER BY EXMKND"),
              "16000/3000");

    // The other kind shows its own amount and items.
    kinds->setCurrentCell(2, 0);
    // Moving to kind 02 must reload both the amount and the item lists; the items added above
    // belong to kind 01 only.
    screen->AdvStringGrid13Click();
    EXPECT_EQ(cadamt->Value(), 3000);
    EXPECT_TRUE(p->isEmpty(PairSide::Chosen));

    // A removed item is offered again.
    kinds->setCurrentCell(1, 0);
    screen->AdvStringGrid13Click();
    markRows(p, PairSide::Chosen, TIMA070F1::ExtraCode, {"I1"});
    click("bbt_Pagdn3");
    EXPECT_EQ(questions.last(), "묶음 자료가 영구히 삭제됩니다.");
    EXPECT_EQ(status(), "I1 혈당 자료가 삭제되었습니다.");
    EXPECT_EQ(rows("SELECT EXMCOD FROM IMCITEMT ORDER BY EXMCOD"), QStringList({"I2", "I3"}));
    EXPECT_EQ(gridColumn(p->choosable(), 5), QStringList({"I1"}));
    // The general delete button has no use on this tab; items go through their own remove button.
    EXPECT_FALSE(get<QPushButton>("bbt_delete")->isEnabled());
}

// After a search that lists no workplace, a click on the list (its count row)
// and Enter in 회사부담 store nothing for no workplace and say nothing.
TEST_P(TIMA070F1Test, EnterInTheYearlyAmountWithNoWorkplaceListedDoesNothing)
{
    open();
    tab(2);
    get<QLineEdit>("ed_cst")->setText("없는곳");
    click("bbt_Select");
    StringGrid* workplaces = get<StringGrid>("AdvStringGrid10");
    EXPECT_EQ(workplaces->cells(TIMA070F1::ListName, 0), "사업장명(0 건)");
    // A real mouse event on the middle of row 0, so the grid's own click handling runs and not
    // just the screen's handler.
    QTest::mouseClick(workplaces->viewport(), Qt::LeftButton, {},
                      workplaces->visualRect(workplaces->model()->index(0, TIMA070F1::ListName)).center());
    TNumEdit* cadamt = get<TNumEdit>("ne_cadamt");
    cadamt->setFocus();
    cadamt->setValue(15000);
    // A real key press, which needs the focus set above and passes through the editor's own key
    // handling.
    QTest::keyClick(cadamt, Qt::Key_Return);
    EXPECT_EQ(messages, QStringList()) << messages.join('|').toStdString();
    EXPECT_EQ(count("QVSOCSD", "IMCUSTAT"), 0);
}

// Each walk has a good first row and a bad second one. Keeping the first would leave a half-done
// change, so all rows of a walk are one transaction and the tables must read as before.
TEST_P(TIMA070F1Test, AWalkThatFailsAtOneRowKeepsNone)
{
    contract("01", "P0001", "계약 기본");
    contract("01", "P0002", "계약 야간");
    const QString tooWide(120, QChar(0xAC00));  // 240 bytes in code page 949
    open();
    click("bbt_Select");

    // The stored amounts: the second row's name no longer fits.
    mst::PairedGrids* packages = pair("pair_packages");
    // Row 1 gets a valid new amount and is written before the failing row 2. Had it been kept, the
    // check below would read 50000/1 instead of 1/1.
    packages->chosen()->setCells(3, 1, "50000");
    packages->chosen()->setCells(2, 2, tooWide);
    click("bbt_insert");
    EXPECT_EQ(status(), "ERROR : 자료가 수정되지 않았습니다.");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("바뀐 자료는 없습니다.")) << messages[0].toStdString();
    EXPECT_EQ(numbers("SELECT PKGAMT FROM IMPAKCMT ORDER BY PKGCOD"), "1/1");
    // An amount that is no number refuses the walk before it starts.
    messages.clear();
    packages->chosen()->setCells(2, 2, "계약 야간");
    packages->chosen()->setCells(5, 2, "abc");
    click("bbt_insert");
    // The message names the row by code and name, so the user can find the cell; amounts are
    // checked for the whole list before the first write.
    EXPECT_EQ(messages, QStringList({"P0002 계약 야간 : 'abc'은(는) 숫자가 아닙니다."}));
    EXPECT_EQ(numbers("SELECT PKGAMT FROM IMPAKCMT ORDER BY PKGCOD"), "1/1");

    // Members of a group: the second row's kind is no kind.
    ima070::SaveGroup("C0001", "P0001", "그룹", 0, 0, {});
    tab(1);
    mst::PairedGrids* groups = pair("pair_groups");
    ASSERT_EQ(gridColumn(groups->choosable(), 12), QStringList({"P0001", "P0002"}));
    markRows(groups, PairSide::Choosable, TIMA070F1::NonMemberCode, {"P0001", "P0002"});
    // Only the kind of row 2 is spoiled. Row 1 is valid and would be inserted first, so an empty
    // table proves it was taken back.
    groups->choosable()->setCells(10, 2, "XYZ");
    messages.clear();
    click("bbt_Pagup2");
    EXPECT_EQ(status(), "ERROR : 자료가 등록되지 않았습니다.");
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(count("QVSOCSD", "IMPAKCDT"), 0);
    // Removing members: the second row's round cannot be bound.
    for (const char* code : {"P0001", "P0002"})
        put("IMPAKCDT", {{"CUSTCD", "C0001"}, {"GRPCOD", "P0001"}, {"EXMKND", "01"}, {"EXMSEQ", "1"},
                         {"PKGCOD", code}, {"GRPNME", "그룹"}, {"USETYP", "Y"}});
    // The members were stored directly, so the handler has to load them before they can be marked.
    screen->AdvStringGrid6Click();
    markRows(groups, PairSide::Chosen, TIMA070F1::MemberCode, {"P0001", "P0002"});
    groups->chosen()->setCells(13, 2, QString("1") + QChar(0));
    click("bbt_Pagdn2");
    EXPECT_EQ(status(), "ERROR : 자료가 삭제되지 않았습니다.");
    EXPECT_EQ(count("QVSOCSD", "IMPAKCDT"), 2);

    // Extra items: the second item's code no longer fits.
    tab(2);
    mst::PairedGrids* extras = pair("pair_extras");
    markRows(extras, PairSide::Choosable, TIMA070F1::ExtraCode, {"I1", "I2"});
    // Changed after marking, because the marks are found by this very code. Sorted by short name,
    // row 1 is I2, which would succeed on its own, and row 2 is I1.
    extras->choosable()->setCells(5, 2, QString(30, u'X'));
    click("bbt_Pagup3");
    EXPECT_EQ(status(), "ERROR : 자료가 등록되지 않았습니다.");
    EXPECT_EQ(count("QVSOCSD", "IMCITEMT"), 0);
}

// Checks the arguments each look-up is called with and what the screen does with the answer. A
// recorded line such as 0/1//다라 is kind 0, first code 1, no second code and the typed text.
TEST_P(TIMA070F1Test, LookUpsAskForTheirKindAndMakeTheFoundRowCurrent)
{
    contract("01", "P0001", "계약 기본");
    open();
    lookupAnswer = {"C0002", "다라공업"};
    get<QLineEdit>("ed_cst")->setText("다라");
    click("bbt_cst");
    EXPECT_EQ(lookups.last(), "0/1//다라");
    EXPECT_EQ(get<QLineEdit>("ed_cst")->text(), "C0002");
    EXPECT_EQ(get<QLabel>("pn_cst")->text(), "다라공업");
    EXPECT_EQ(gridColumn(get<StringGrid>("AdvStringGrid1"), 5), QStringList({"C0002"}));

    // The look-up left its code in the search field, which narrows the list to C0002. Clearing it
    // and searching again lists all workplaces.
    get<QLineEdit>("ed_cst")->clear();
    click("bbt_Select");
    lookupAnswer = {"P0002", "야간묶음"};
    get<QLineEdit>("ed_pkg")->setText("야간");
    enter("ed_pkg");
    EXPECT_EQ(lookups.last(), "10///야간");
    StringGrid* choosable = pair("pair_packages")->choosable();
    EXPECT_EQ(choosable->cells(TIMA070F1::OfferCode, choosable->currentRow()), "P0002");
    // Finding a row only makes it current. It is not marked, so the add button would not take it
    // without a further step by the user.
    EXPECT_EQ(pair("pair_packages")->markedCount(PairSide::Choosable), 0);

    tab(2);
    lookupAnswer = {"I3", "흉부"};
    click("bbt_exmcod");
    EXPECT_EQ(lookups.last(), "6///");
    StringGrid* items = pair("pair_extras")->choosable();
    // I3 is the last of the three items by name, so the current row has to be row 3.
    EXPECT_EQ(items->cells(TIMA070F1::ExtraCode, items->currentRow()), "I3");
    EXPECT_EQ(get<QLabel>("pn_exmnme")->text(), "흉부");
    // An empty answer means the dialog was left without a choice; the code found before must
    // remain in the field.
    lookupAnswer = {};
    click("bbt_exmcod");  // no choice changes nothing
    EXPECT_EQ(get<QLineEdit>("ed_exmcod")->text(), "I3");
}

// Creates the database tests once per engine; without it the parameterized tests have no instances
// to run. The two rule tests need no database and run once.
QVS_BOTH_ENGINES(TIMA070F1Test);

}  // namespace
