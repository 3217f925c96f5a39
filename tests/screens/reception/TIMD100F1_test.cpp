/*
 * Checks the fee calculation and the fee sheet at two levels. The first three tests call the fee
 * functions directly with literal input and need no database or screen. The rest seed one
 * workplace with one group, open the screen through its registry factory, and press its buttons by
 * invoking slots by name. They then read the results back from the grids, the tables and the
 * captured messages, questions and printed pages. The expected figures depend on the rows seeded
 * in SetUp, so changing a price, the head count or the counter there shifts the numbers in several
 * tests.
 */
#include "PaymentFixture.h"

#include "app/common/Utilities.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Form.h"
#include "platform/report/Layout.h"
#include "screens/reception/FeeTableRules.h"
#include "screens/reception/TIMD100F1.h"
#include "screens/reception/TIMD100F2.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

// Amounts are worked out per group from summed items. The insurer's share comes off the matching
// consultation price: 30000 on OY211 less 20000 on OY001 leaves 10000 for the customer. With no
// consultation to take it from, the customer amount stays at 0 instead of going negative.
TEST(FeeGroupAmounts, ConsultationInsurerAndDiscountRules)
{
    using S = std::vector<fee::ItemSum>;
    struct Case {
        const char* name;
        S sums;
        // A percentage, taken off before rounding to tens: 12345 less 10 is 11110.5, which becomes
        // 11110.
        double disrat;
        qint64 cst, ins;
    } cases[] = {
        {"no rows", {}, 0, 0, 0},
        {"insurer part of the consultation", {{"OY001", 0, 20000}, {"OY211", 30000, 0}}, 0, 10000, 20000},
        {"insurer part alone", {{"OY001", 0, 20000}}, 0, 0, 20000},
        {"consultation alone", {{"OY211", 30000, 0}}, 0, 30000, 0},
        {"one further consultation counts", {{"OY0004", 3000, 0}, {"EXMSUM", 10000, 500}}, 0, 13000, 500},
        {"two consultations leave the second out", {{"OY211", 30000, 0}, {"OY0004", 3000, 0}}, 0, 30000, 0},
        {"oral pair", {{"OY007", 0, 4000}, {"OY0071", 9000, 0}}, 0, 5000, 4000},
        {"discount then tens", {{"EXMSUM", 12345, 0}}, 10, 11110, 0},
        {"fives round up", {{"EXMSUM", 12345, 12345}}, 0, 12350, 12350},
    };
    for (const Case& c : cases) {
        const fee::GroupAmounts g = fee::ComputeGroupAmounts(c.sums, c.disrat);
        EXPECT_EQ(g.CSTAMT, c.cst) << c.name;
        EXPECT_EQ(g.INSAMT, c.ins) << c.name;
        // The package amount is the sum of the two parts after rounding, so 12345 and 12345 give
        // 24700, not 24690.
        EXPECT_EQ(g.PKGAMT, c.cst + c.ins) << c.name;
    }
}

// Ordinary items come first and the consultation has the last line, priced net of the insurer
// part: 12000 less 5000 prints as 7,000. That last line exists even without a consultation, as an
// empty name with price 0, while an empty item list gives no lines at all.
TEST(FeeSheetLines, ListedItemsAndTheConsultationLine)
{
    using I = std::vector<fee::Item>;
    struct Case {
        const char* name;
        I items;
        QStringList names, prices;
    } cases[] = {
        {"no items", {}, {}, {}},
        {"insurer part taken from the consultation",
         {{.EXMKND = "15", .EXMCOD = "OY001", .EXMNME = "진찰(공단)", .EXMAMT = 0, .INSAMT = 5000},
          {.EXMKND = "15", .EXMCOD = "OY211", .EXMNME = "진찰상담", .EXMAMT = 12000, .INSAMT = 0},
          {.EXMKND = "15", .EXMCOD = "C001", .EXMNME = "혈액", .EXMAMT = 4000, .INSAMT = 0}},
         {"혈액", "진찰상담"},
         {"4,000", "7,000"}},
        {"a further consultation alone is listed and counted",
         {{.EXMKND = "15", .EXMCOD = "OY0004", .EXMNME = "상담", .EXMAMT = 3000, .INSAMT = 0}},
         {"상담", ""},
         {"3,000", "3,000"}},
        {"two consultations",
         {{.EXMKND = "15", .EXMCOD = "OY211", .EXMNME = "진찰", .EXMAMT = 12000, .INSAMT = 0},
          {.EXMKND = "15", .EXMCOD = "OY0004", .EXMNME = "상담", .EXMAMT = 3000, .INSAMT = 0}},
         {"상담", "진찰"},
         {"3,000", "12,000"}},
        {"no consultation codes",
         {{.EXMKND = "15", .EXMCOD = "C001", .EXMNME = "혈액", .EXMAMT = 4000, .INSAMT = 0}},
         {"혈액", ""},
         {"4,000", "0"}},
        {"items of kinds 02 and 07 only are not listed",
         {{.EXMKND = "999", .EXMCOD = "C001", .EXMNME = "혈액", .EXMAMT = 4000, .INSAMT = 0},
          {.EXMKND = "998", .EXMCOD = "OY211", .EXMNME = "진찰", .EXMAMT = 12000, .INSAMT = 0}},
         {"진찰"},
         {"12,000"}},
    };
    for (const Case& c : cases) {
        const fee::SheetLines l = fee::BuildSheetLines(c.items);
        EXPECT_EQ(l.names, c.names) << c.name;
        EXPECT_EQ(l.prices, c.prices) << c.name;
    }
    // Five lines need 60 for the cells inside a band of 94. Two lines give a band of 70, a drop of
    // 24 for three lines fewer, so the band does not shrink by the 12 per line that the cells
    // suggest.
    const fee::BlockHeights h = fee::HeightsFor(5);
    EXPECT_EQ(h.band, 94);
    EXPECT_EQ(h.cells, 60);
    EXPECT_EQ(h.line200, 69);
    EXPECT_EQ(h.hlineTop, 69);
    EXPECT_EQ(h.totalTop, 75);
    EXPECT_EQ(fee::HeightsFor(2).band, 70);
    EXPECT_EQ(fee::SheetDate("20240305"), "2024. 03. 05.");
    // Empty parts leave the fixed punctuation of the address line in place.
    EXPECT_EQ(fee::AddressLine("", "", "", ""), "(  / ☎  FAX. )");
    EXPECT_EQ(fee::GroupCode(7), "G000007");
}

// Uses five lines so that the laid-out block can be compared with the heights expected from
// HeightsFor(5): the frame must be 94 high and the total must start 75 below the frame's top.
TEST(FeeSheet, TheBlockGrowsWithItsLines)
{
    std::unique_ptr<report::Form> form = fee::makeFeeSheet();
    fee::SheetLines five;
    five.names = {"가", "나", "다", "라", "진찰"};
    five.prices = {"1", "2", "3", "4", "5"};
    fee::FillFeeSheet(
        *form,
        {.workplace = "한국상사",
         .address = "(주소)",
         .date = "2024. 03. 05.",
         .institution = "검진병원",
         .grandTotal = "99,000"},
        {{.packages = "일반 + 특수", .lines = five, .amount = "9,000", .headCount = "11", .total = "99,000"}});
    const report::Document doc = report::layout(form->report("QuickRep2"));
    ASSERT_EQ(doc.pageCount(), 1);
    const report::Page& p = doc.pages[0];
    const report::Item* frame = p.first("QRShape6");
    const report::Item* cells = p.first("qm_exmnme");
    const report::Item* gye = p.first("ql_gyecap");
    // Stops the test here if an item is absent, because the pointers are dereferenced below.
    ASSERT_TRUE(frame && cells && gye);
    EXPECT_DOUBLE_EQ(frame->rect.height(), 94);
    EXPECT_EQ(cells->lines, five.names);
    EXPECT_DOUBLE_EQ(gye->rect.top() - frame->rect.top(), 75);
    EXPECT_EQ(p.first("ql_totamt")->lines.join(""), "99,000");
    EXPECT_EQ(p.first("ql_grandt")->lines.join(""), "99,000");
    EXPECT_EQ(p.first("ql_hosnme")->lines.join(""), "검진병원");
}

// Fixture for the screen tests. It adds one workplace, one package of three items and one stored
// group to what PaymentTest provides, plus helpers to open the screen and pick a group.
class TIMD100F1Screen : public PaymentTest {
protected:
    // Seeded rows take the current year, so the data does not go stale when the calendar moves on.
    QString yy = QString::number(QDate::currentDate().year());
    void SetUp() override
    {
        PaymentTest::SetUp();
        if (!ready())
            return;
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"USETYP", "Y"}, {"DISRAT", "0"},
                         {"ADDRS1", "서울"}, {"ADDRS2", "1번지"}, {"TELNO1", "02-1"}, {"FAXSNO", "02-2"}});
        // IMOCODMT holds several code lists told apart by GRPCOD. The CPG row is the group
        // counter: its DTLNME holds the last number used as text, here 41 to match the seeded
        // group G000041.
        put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "15"}, {"DTLNME", "특수검진"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "HOS"}, {"DTLCOD", "H01"}, {"DTLNME", "검진병원"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "CPG"}, {"DTLCOD", yy}, {"DTLNME", "41"}, {"USETYP", "Y"}});
        put("IMPAKGMT", {{"EXAMYY", yy}, {"EXMSEQ", "1"}, {"PKGCOD", "S001"}, {"PKGNM2", "소음"}, {"ENDDAT", "99999999"}});
        put("IMPAKGKT", {{"EXAMYY", yy}, {"EXMKND", "15"}, {"EXMSEQ", "1"}, {"PKGCOD", "S001"}});
        const struct {
            const char* code;
            const char* name;
            const char* price;
            const char* insurer;
        } items[] = {{"OY001", "진찰(공단)", "0", "20000"}, {"OY211", "진찰상담", "30000", "0"}, {"C001", "청력", "4000", "0"}};
        for (const auto& i : items) {
            put("IMPAKGDT", {{"EXAMYY", yy}, {"EXMSEQ", "1"}, {"PKGCOD", "S001"}, {"EXMCOD", i.code}});
            put("QVSITEMT", {{"EXAMYY", yy}, {"EXMCOD", i.code}, {"EXMNMK", i.name}, {"EXMAMT", i.price},
                             {"INSAMT", i.insurer}});
        }
        // The stored 30000 and 20000 differ from what a recalculation of package S001 yields, so a
        // test can tell kept amounts from recomputed ones.
        put("IMESTIMT", {{"EXAMYY", yy}, {"CUSTCD", "C1"}, {"GRPCOD", "G000041"}, {"GRPNME", "소음반"},
                         {"PKGAMT", "50000"}, {"CSTAMT", "30000"}, {"INSAMT", "20000"}, {"CADAMT", "0"},
                         {"PATCNT", "12"}});
    }
    QWidget* open()
    {
        QWidget* w = qvs::ScreenRegistry::factory("IMD100F1")(nullptr);
        w->show();
        // The slot is looked up by name at run time, so renaming it still compiles and shows up
        // only as failing expectations. Called on the same thread, it finishes before the next
        // line runs.
        QMetaObject::invokeMethod(w, "bbt_SelectClick");
        return w;
    }
    static StringGrid* grid(QWidget* w, const char* name) { return w->findChild<StringGrid*>(name); }
    QString group(const char* col, const char* code = "G000041")
    {
        const db::ResultSet r = select("QVSOCSD", QString("SELECT %1 FROM IMESTIMT WHERE GRPCOD = :G").arg(col),
                                       {{"G", db::Value::fromText(code)}});
        return r.rows ? r.at(0, 0) : "<none>";
    }
    void pickGroup(QWidget* w, int row)
    {
        // The click slot gets no arguments, so the current cell has to be set first. Here the
        // order is row then column, whereas cells() takes column then row.
        grid(w, "AdvStringGrid5")->setCurrentCell(row, 1);
        QMetaObject::invokeMethod(w, "AdvStringGrid5Click");
    }
};

TEST_P(TIMD100F1Screen, ListsGroupsWithTotals)
{
    QWidget* w = open();
    StringGrid* g1 = grid(w, "AdvStringGrid1");
    EXPECT_EQ(g1->cells(TIMD100F1::ListName, 0), "사업장명(1)");
    EXPECT_EQ(g1->cells(TIMD100F1::ListName, 1), "한국상사");
    StringGrid* g5 = grid(w, "AdvStringGrid5");
    // Header, the one group and the totals row.
    ASSERT_EQ(g5->rowCount(), 3);
    EXPECT_EQ(g5->cells(TIMD100F1::GrpName, 1), "소음반");
    EXPECT_EQ(g5->cells(TIMD100F1::GrpCstamt, 1), "30,000");
    EXPECT_EQ(g5->cells(TIMD100F1::GrpPatcnt, 1), "12");
    // Customer amount times head count, 30,000 × 12; the insurer's 20,000 is not part of it.
    EXPECT_EQ(g5->cells(TIMD100F1::GrpTotal, 1), "360,000");
    EXPECT_EQ(g5->cells(TIMD100F1::GrpKinds, 2), "총합계");
    EXPECT_EQ(w->findChild<QLabel*>("pn_totamt")->text(), "360,000");
    w->close();
}

// The code shown for a new group is a preview, counter plus one, and reserves nothing. Saving
// reads the counter again, so after it moves to 42 the group is stored as G000043 and the counter
// ends at 43.
TEST_P(TIMD100F1Screen, NewGroupTakesItsCodeFromTheCounterAtTheSave)
{
    QWidget* w = open();
    QMetaObject::invokeMethod(w, "bbt_newcodClick");
    EXPECT_EQ(w->findChild<QLineEdit*>("ed_grpcod")->text(), "G000042");
    EXPECT_EQ(column("QVSOCSD", "SELECT DTLNME FROM IMOCODMT WHERE GRPCOD = 'CPG'"), QStringList{"41"});  // not yet
    exec("QVSOCSD", "UPDATE IMOCODMT SET DTLNME = '42' WHERE GRPCOD = 'CPG'");  // another workstation saved meanwhile
    w->findChild<QLineEdit*>("ed_grpnme")->setText("분진반");
    QMetaObject::invokeMethod(w, "bbt_insertClick");
    EXPECT_EQ(group("GRPNME", "G000043"), "분진반");
    EXPECT_EQ(fmt::Whole(group("PATCNT", "G000043")), 1);
    EXPECT_EQ(column("QVSOCSD", "SELECT DTLNME FROM IMOCODMT WHERE GRPCOD = 'CPG'"), QStringList{"43"});
    // The message carries the code actually stored, not the G000042 previewed earlier.
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "G000043 분진반 자료가 저장 되었습니다.");
    w->close();
}

// Saving with a picked group updates its row in place: the count stays at 1, and the amounts and
// head count survive the new name.
TEST_P(TIMD100F1Screen, RenameKeepsAmountsAndHeadCount)
{
    QWidget* w = open();
    pickGroup(w, 1);
    w->findChild<QLineEdit*>("ed_grpnme")->setText("소음A반");
    QMetaObject::invokeMethod(w, "bbt_insertClick");
    EXPECT_EQ(group("GRPNME"), "소음A반");
    EXPECT_EQ(fmt::Whole(group("CSTAMT")), 30000);
    EXPECT_EQ(fmt::Whole(group("PATCNT")), 12);
    EXPECT_EQ(count("QVSOCSD", "IMESTIMT"), 1);
    w->close();
}

TEST_P(TIMD100F1Screen, AddingPackagesRecomputesTheGroupAndNeedsAGroup)
{
    QWidget* w = open();
    grid(w, "AdvStringGrid2")->setCurrentCell(1, 1);  // kind 01 has no packages
    grid(w, "AdvStringGrid2")->setCurrentCell(2, 1);  // kind 15
    QMetaObject::invokeMethod(w, "AdvStringGrid2Click");
    StringGrid* g3 = grid(w, "AdvStringGrid3");
    ASSERT_EQ(g3->cells(TIMD100F1::ListCode, 1), "S001");
    // Without a group row nothing is added.
    grid(w, "AdvStringGrid5")->setCurrentCell(2, 1);  // the totals row
    // With the totals row current there is no group to attach packages to, so the save below is
    // refused even though a package is marked.
    QMetaObject::invokeMethod(w, "AdvStringGrid5Click");
    SetGridMark(g3, 4, 1, true);
    QMetaObject::invokeMethod(w, "bbt_savednClick");
    EXPECT_EQ(messages.value(0), "그룹 코드가 없습니다.");
    EXPECT_EQ(count("QVSOCSD", "IMESTIPT"), 0);

    pickGroup(w, 1);
    g3 = grid(w, "AdvStringGrid3");
    // The mark set earlier is gone by now, so this save finds nothing selected; it has to be set
    // again before the one that succeeds.
    QMetaObject::invokeMethod(w, "bbt_savednClick");
    EXPECT_EQ(messages.value(1), "선택된 자료가 없습니다.");
    SetGridMark(g3, 4, 1, true);
    QMetaObject::invokeMethod(w, "bbt_savednClick");
    EXPECT_EQ(count("QVSOCSD", "IMESTIPT"), 1);
    // Kind 15 sums every price for the workplace: 4000 + the consultation's 30000.
    EXPECT_EQ(fmt::Whole(group("CSTAMT")), 34000);
    // The 20000 on OY001 is neither reported here nor taken off the consultation, so the package
    // amount equals the customer amount.
    EXPECT_EQ(fmt::Whole(group("INSAMT")), 0);
    EXPECT_EQ(fmt::Whole(group("PKGAMT")), 34000);
    StringGrid* g4 = grid(w, "AdvStringGrid4");
    EXPECT_EQ(g4->cells(TIMD100F1::ChosenName, 0), "선택된 묶음명(1)");
    EXPECT_EQ(grid(w, "AdvStringGrid5")->cells(8, 1), "소음");

    // The fee sheet of the group.
    QMetaObject::invokeMethod(w, "bbt_printClick");
    // One print yields two forms, the cover first and the fee sheet second.
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printedText(printed[0], "ql_custnm"), "한국상사");
    EXPECT_EQ(printedText(printed[0], "ql_hosnm1"), "검진병원");  // the cover names the code row's institution
    EXPECT_EQ(printedText(printed[0], "ql_addres"), "(서울 1번지 / ☎ 02-1 FAX. 02-2)");
    EXPECT_EQ(printedText(printed[1], "qm_exmnme"), "청력\n진찰상담");
    EXPECT_EQ(printedText(printed[1], "qm_exmamt"), "4,000\n30,000");  // the unpriced insurer item is not listed
    EXPECT_EQ(printedText(printed[1], "ql_cstamt"), "34,000");
    // 34,000 per head × 12.
    EXPECT_EQ(printedText(printed[1], "ql_totamt"), "408,000");
    EXPECT_EQ(printedText(printed[1], "ql_hosnme"), "검진병원");

    SetGridMark(g4, 4, 1, true);
    QMetaObject::invokeMethod(w, "bbt_saveupClick");
    EXPECT_EQ(questions.last(), "묶음 자료가 영구히 삭제됩니다.");
    EXPECT_EQ(count("QVSOCSD", "IMESTIPT"), 0);
    // Removing the last package recomputes the group to 0; the seeded 50000 does not come back.
    EXPECT_EQ(fmt::Whole(group("PKGAMT")), 0);
    w->close();
}

TEST_P(TIMD100F1Screen, DeleteRemovesTheGroupWithItsLines)
{
    // The package line is written straight to the table, so the deletion is tested without relying
    // on the add button.
    put("IMESTIPT", {{"EXAMYY", yy}, {"CUSTCD", "C1"}, {"GRPCOD", "G000041"}, {"PKGCOD", "S001"}, {"PKGTYP", "15"}});
    QWidget* w = open();
    pickGroup(w, 1);
    QMetaObject::invokeMethod(w, "bbt_deleteClick");
    EXPECT_EQ(questions.value(0), "자료가 영구히 삭제됩니다.");
    EXPECT_EQ(count("QVSOCSD", "IMESTIMT"), 0);
    EXPECT_EQ(count("QVSOCSD", "IMESTIPT"), 0);
    w->close();
}

// Parameterised tests run only once their suite is instantiated; a further TEST_P on this fixture
// is picked up by the same line.
QVS_BOTH_ENGINES(TIMD100F1Screen);
