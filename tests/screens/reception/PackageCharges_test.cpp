// What a package costs a visit, as the package window lists it and the visit is
// then charged: by the kind the package is taken for, with the workplace bearing
// the whole amount or not, and named by that kind at the claims, the cashier and
// the closing; and a visit left without a package is not received.
#include "DeskFixture.h"

#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/widgets/TNumEdit.h"
#include "platform/grid/StringGrid.h"
#include "screens/claims/TREQ010F1Rules.h"
#include "screens/exchange/TCLO010F1.h"
#include "screens/reception/TIMD010F1.h"
#include "screens/reception/TIMD017F1.h"
#include "screens/reception/TIMD070F1Rules.h"
#include "screens/reception/VisitPackages.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Checks what a package costs at two depths: the charge rule called directly over a table, then
// the same amounts through the reception screen, the package window, the stored rows and the lists
// read from them. The screen tests share seeded patients, a workplace and a package. Each queues a
// handler for the modal package window before pressing the reserve button, because that click
// returns only after the window has closed; what the handler collects is compared afterwards.
// Money is mostly compared as joined text, so one mismatch shows the whole split.
TEST(PackageCharge, TheKindTakenForDecidesWhoPays)
{
    struct Case {
        const char* kind;
        bool workplacePays;
        // A percentage off the list price: at 10, 5,000 becomes 4,500. The insurer's price is not
        // reduced by it, so kind 02 without the workplace paying stays at 3,000.
        double rate;
        qint64 P, C, I;
    };
    // A package of list price 5,000 of which the insurer's price is 3,000.
    const Case cases[] = {
        {"02", false, 0, 3000, 0, 3000},   {"02", true, 0, 5000, 5000, 0},   {"07", false, 0, 3000, 0, 3000},
        {"01", false, 0, 5000, 5000, 0},   {"01", true, 0, 5000, 5000, 0},   {"09", false, 0, 5000, 5000, 0},
        {"10", false, 0, 5000, 5000, 0},   {"15", false, 0, 5000, 5000, 0},  {"01", false, 10, 4500, 4500, 0},
        {"02", false, 10, 3000, 0, 3000},  {"02", true, 10, 4500, 4500, 0},
    };
    for (const Case& c : cases) {
        // The fourth argument stays "1" for the whole table, so the table says nothing about other
        // values of it.
        const desk::ChargeShares s = vpkg::PackageCharge(c.kind, 5000, 3000, "1", c.rate, c.workplacePays);
        EXPECT_EQ(s.package(), c.P) << c.kind << " " << c.workplacePays << " " << c.rate;
        EXPECT_EQ(s.workplace, c.C) << c.kind << " " << c.workplacePays << " " << c.rate;
        EXPECT_EQ(s.insurance, c.I) << c.kind << " " << c.workplacePays << " " << c.rate;
    }
    // Both arguments count: 01 with an empty second argument is split, 08 and 04 are not, and 02
    // stops being split once the second argument is filled.
    EXPECT_TRUE(vpkg::SplitPriced("01", {}));
    EXPECT_FALSE(vpkg::SplitPriced("08", {}));
    EXPECT_FALSE(vpkg::SplitPriced("04", {}));
    EXPECT_FALSE(vpkg::SplitPriced("02", "G1"));
}

// Seeds the master data the screen tests rely on and holds their helpers for reading the grids and
// driving the package window. Expected amounts in the tests follow from the numbers put in here.
class PackageCharges : public DeskScreenTest {
protected:
    void SetUp() override
    {
        DeskScreenTest::SetUp();
        // The rows below need the database the base class prepares, so nothing is written when it
        // is not ready.
        if (!ready())
            return;
        // The KND names come back as the expected kind texts in the window, the message and the
        // lists, so changing one here changes those expectations too.
        codes({{"SBK", "1", "상반기"}, {"TYP", "A", "내원"}, {"KND", "01", "특수"}, {"KND", "02", "일반"},
               {"KND", "07", "생애"}, {"SEQ", "1", "1차"}, {"DOT", "D1", "김의사"}, {"EPG", "01", "혈액검사"}});
        put("IMPATBAT", {{"PATNUM", "P1"}, {"RESNO", "8001011234567"}, {"PATNME", "김특수"}, {"CUSTCD", "C1"},
                         {"CUSTNM", "한국상사"}, {"INSUNO", "123"}, {"USETYP", "Y"}});
        // Same workplace as P1, so the two visits can differ in who pays by the workplace type
        // chosen on the form alone.
        put("IMPATBAT", {{"PATNUM", "P2"}, {"RESNO", "8102022234567"}, {"PATNME", "이수납"}, {"CUSTCD", "C1"},
                         {"CUSTNM", "한국상사"}, {"INSUNO", "456"}, {"USETYP", "Y"}});
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"DISRAT", "0"}, {"USETYP", "Y"}});
        // One package of two items (list 5,000, insurer 3,000) the workplace takes
        // for 일반 and for 특수, not for 생애.
        put("IMPAKGMT", {{"EXAMYY", year}, {"EXMSEQ", "1"}, {"PKGCOD", "PK1"}, {"PKGNME", "기본묶음"},
                         {"PKGNM2", "기본묶음"}, {"PKGAMT", "5000"}, {"CSTAMT", "2000"}, {"INSAMT", "3000"},
                         {"ORDTYP", "1"}});
        // The end date 99999999 sorts after any real yyyyMMdd day, which leaves the contract open.
        // No row is written for 07, and the test of a visit without a package depends on that gap.
        for (const char* kind : {"01", "02"})
            put("IMPAKCMT", {{"CUSTCD", "C1"}, {"EXMKND", kind}, {"EXMSEQ", "1"}, {"PKGCOD", "PK1"},
                             {"STADAT", today}, {"ENDDAT", "99999999"}, {"PKGAMT", "5000"}, {"CSTAMT", "2000"},
                             {"INSAMT", "3000"}});
        int seq = 0;
        // The items add up to the package row: 3000 + 2000 = 5000 at list, 2000 + 1000 = 3000 for
        // the insurer, and the difference of 2000 is its CSTAMT. Change them together.
        for (const auto& [code, list, insurer] : std::vector<std::tuple<const char*, const char*, const char*>>{
                 {"X1", "3000", "2000"}, {"X2", "2000", "1000"}}) {
            put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", code}, {"EXMNMK", code}, {"EXMNME", code},
                             {"SLIPCD", "L10"}, {"EXMAMT", list}, {"INSAMT", insurer}, {"USETYP", "Y"},
                             {"PRNGRP", "01"}, {"PRNSEQ", QString::number(++seq)}});
            put("IMPAKGDT", {{"EXAMYY", year}, {"EXMSEQ", "1"}, {"PKGCOD", "PK1"}, {"EXMCOD", code},
                             {"EXMAMT", list}, {"INSAMT", insurer}, {"ORDTYP", "1"}, {"USETYP", "Y"}});
        }
    }
    // Reads four neighbouring columns from `from` on as name, package amount, workplace share and
    // insurer share, giving for example "기본묶음|3,000|0|3,000". It serves both grids of the window,
    // so each must keep these columns side by side in this order.
    static QStringList amounts(const StringGrid* g, int from)
    {
        QStringList out;
        // Row 0 is the heading. Rows with a blank name are passed over, so a grid showing only an
        // empty row counts as an empty list.
        for (int r = 1; r < g->rowCount(); ++r)
            if (!g->cells(from, r).isEmpty())
                out << g->cells(from, r) + '|' + g->cells(from + 1, r) + '|' + g->cells(from + 2, r) + '|' +
                           g->cells(from + 3, r);
        return out;
    }
    static QString desk(QWidget* d, const char* name)
    {
        // The cast to a whole number gives plain digits, "5000" where the grids show "5,000".
        return QString::number(qint64(drive::get<TNumEdit>(d, name)->Value()));
    }
    // In the package window: the offered row of `kind` clicked and moved up with ▲;
    // what the chosen list then shows.
    static QStringList takeOffer(QWidget* w, const char* kind)
    {
        auto* offers = drive::get<StringGrid>(w, "AdvStringGrid2");
        // Matches the kind's code, not its displayed name. A kind that is not offered clicks no
        // row, and the caller can tell only from the list returned.
        for (int r = 1; r < offers->rowCount(); ++r)
            if (offers->cells(TIMD017F1::OfExmknd, r) == QLatin1String(kind))
                drive::clickCell(offers, r, TIMD017F1::OfName);
        drive::click(w, "bbt_Pageup");
        return amounts(drive::get<StringGrid>(w, "AdvStringGrid1"), TIMD017F1::LnName);
    }
    // Reserved with the package's row of `rowKind`, under the workplace type
    // `custyp` (0 일반, 2 수납), and received.
    static void reserveAndReceive(const char* patnum, const char* rowKind, int custyp)
    {
        // Each call opens its own screen and drops it on return, so a second visit starts from a
        // fresh form.
        drive::Screen<TIMD010F1> d;
        d.open();
        fillForm(d.get(), "01", patnum);
        // Must be set before reserving, as it decides the stored split: the same 5,000 goes to the
        // workplace under type 0 and to neither share under type 2.
        d.get<QRadioButton>(custyp == 2 ? "rg_custyp_2" : "rg_custyp_0")->click();
        drive::Modals dialogs({[&](QWidget* w) {
            takeOffer(w, rowKind);
            // Rejecting only closes the window; the package moved up before it stays chosen for
            // the visit.
            static_cast<QDialog*>(w)->reject();
        }});
        d.click("bbt_rsvsav");
        EXPECT_TRUE(dialogs.done());
        d.click("bbt_acpsav");
    }
};

TEST_P(PackageCharges, ASpecialVisitIsOfferedThePackageAtWhatEachKindCostsAndIsChargedSo)
{
    drive::Screen<TIMD010F1> d;
    d.open();
    fillForm(d.get(), "01");
    QStringList offered, ticked, chosen, kinds;
    QString chosenKind;
    drive::Modals dialogs({[&](QWidget* w) {
        auto* offers = drive::get<StringGrid>(w, "AdvStringGrid2");
        // Read before the box is ticked, since ticking reprices the rows in place.
        offered = amounts(offers, TIMD017F1::OfName);
        // With 사업장부담 the workplace bears either at the list price.
        drive::get<QCheckBox>(w, "cbx_custyp")->setChecked(true);
        ticked = amounts(offers, TIMD017F1::OfName);
        // Rows that read alike are told apart by the kind each is taken for.
        for (int r = 1; r < offers->rowCount(); ++r)
            kinds << offers->cells(TIMD017F1::OfKind, r);
        // Unticked again so that the row is taken at the prices first offered, not with the
        // workplace bearing everything.
        drive::get<QCheckBox>(w, "cbx_custyp")->setChecked(false);
        chosen = takeOffer(w, "01");
        chosenKind = drive::get<StringGrid>(w, "AdvStringGrid1")->cells(TIMD017F1::LnKind, 1);
        static_cast<QDialog*>(w)->reject();
    }});
    d.click("bbt_rsvsav");
    EXPECT_TRUE(dialogs.done());
    // One package gives two rows: for 일반 at the insurer's 3,000, for 특수 at the list price of 5,000
    // borne by the workplace.
    EXPECT_EQ(offered, (QStringList{"기본묶음|3,000|0|3,000", "기본묶음|5,000|5,000|0"}));
    EXPECT_EQ(ticked, (QStringList{"기본묶음|5,000|5,000|0", "기본묶음|5,000|5,000|0"}));
    EXPECT_EQ(kinds, (QStringList{"일반", "특수"}));
    EXPECT_EQ(chosen, QStringList{"기본묶음|5,000|5,000|0"});
    EXPECT_EQ(chosenKind, "특수");
    // The visit's PKGCOD is built from the kind the package was taken for, P01 here and P02 for
    // 일반, not from the package's own code PK1.
    EXPECT_EQ(value("SELECT PKGCOD || ':' || CAST(PKGAMT AS INTEGER) || ':' || CAST(CSTAMT AS INTEGER) || ':' || "
                    "CAST(INSAMT AS INTEGER) FROM IMRESVMT"),
              "P01:5000:5000:0");
    EXPECT_EQ(desk(d.get(), "ned_pkgamt") + '|' + desk(d.get(), "ned_cstamt") + '|' + desk(d.get(), "ned_insamt"),
              "5000|5000|0");

    // Received: the reception's own rule comes to the same amounts.
    d.click("bbt_acpsav");
    // Receiving moves STATUS from A to B and must leave the reserved amounts as they were.
    EXPECT_EQ(value("SELECT STATUS || ':' || PKGCOD || ':' || CAST(PKGAMT AS INTEGER) || ':' || "
                    "CAST(CSTAMT AS INTEGER) || ':' || CAST(INSAMT AS INTEGER) FROM IMRESVMT"),
              "B:P01:5000:5000:0");
    EXPECT_EQ(desk(d.get(), "ned_pkgamt") + '|' + desk(d.get(), "ned_cstamt") + '|' + desk(d.get(), "ned_insamt"),
              "5000|5000|0");
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
}

TEST_P(PackageCharges, TheRowTakenForGeneralIsTheInsurersAndTheWindowShowsItSo)
{
    drive::Screen<TIMD010F1> d;
    d.open();
    fillForm(d.get(), "01");
    QStringList chosen;
    drive::Modals dialogs({[&](QWidget* w) {
        // The visit itself is entered as 01, yet the row's kind, 02, sets the price.
        chosen = takeOffer(w, "02");
        static_cast<QDialog*>(w)->reject();
    }});
    d.click("bbt_rsvsav");
    EXPECT_TRUE(dialogs.done());
    EXPECT_EQ(chosen, QStringList{"기본묶음|3,000|0|3,000"});
    EXPECT_EQ(value("SELECT PKGCOD || ':' || CAST(PKGAMT AS INTEGER) || ':' || CAST(CSTAMT AS INTEGER) || ':' || "
                    "CAST(INSAMT AS INTEGER) FROM IMRESVMT"),
              "P02:3000:0:3000");
}

// A package with a 2차 item costs a first-round visit its 1차 items only: the window
// lists it so, and so is its line stored, whatever sums the package row held.
TEST_P(PackageCharges, AFirstRoundIsOfferedThePackageAtItsFirstRoundsItemsOnly)
{
    put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", "X3"}, {"EXMNMK", "X3"}, {"EXMNME", "X3"}, {"SLIPCD", "L10"},
                     {"EXMAMT", "6000"}, {"INSAMT", "4000"}, {"USETYP", "Y"}, {"PRNGRP", "01"}, {"PRNSEQ", "3"}});
    // EXMSEQ 2 puts this item in the second round, which is what keeps its 6000 and 4000 out of a
    // first-round price.
    put("IMPAKGDT", {{"EXAMYY", year}, {"EXMSEQ", "2"}, {"PKGCOD", "PK1"}, {"EXMCOD", "X3"}, {"EXMAMT", "6000"},
                     {"INSAMT", "4000"}, {"ORDTYP", "1"}, {"USETYP", "Y"}});
    // The package row as the sums of every round left it.
    exec("QVSOCSD", "UPDATE IMPAKGMT SET PKGAMT = 11000, CSTAMT = 4000, INSAMT = 7000 WHERE PKGCOD = 'PK1'");
    drive::Screen<TIMD010F1> d;
    d.open();
    fillForm(d.get(), "01");
    QStringList offered, chosen;
    drive::Modals dialogs({[&](QWidget* w) {
        offered = amounts(drive::get<StringGrid>(w, "AdvStringGrid2"), TIMD017F1::OfName);
        chosen = takeOffer(w, "02");
        static_cast<QDialog*>(w)->reject();
    }});
    d.click("bbt_rsvsav");
    EXPECT_TRUE(dialogs.done());
    EXPECT_EQ(offered, (QStringList{"기본묶음|3,000|0|3,000", "기본묶음|5,000|5,000|0"}));
    EXPECT_EQ(chosen, QStringList{"기본묶음|3,000|0|3,000"});
    // The package line keeps the list price and its division, 5000 as 2000 + 3000, while the visit
    // row checked next holds what is charged for 일반: the insurer's 3000 alone.
    EXPECT_EQ(value("SELECT PKGTYP || ':' || CAST(PKGAMT AS INTEGER) || ':' || CAST(CSTAMT AS INTEGER) || ':' || "
                    "CAST(INSAMT AS INTEGER) FROM IMRESVPT"),
              "02:5000:2000:3000");
    EXPECT_EQ(value("SELECT CAST(PKGAMT AS INTEGER) || ':' || CAST(CSTAMT AS INTEGER) || ':' || "
                    "CAST(INSAMT AS INTEGER) FROM IMRESVMT"),
              "3000:0:3000");
}

TEST_P(PackageCharges, AVisitLeftWithoutAPackageIsToldSoAndNotReceived)
{
    // The workplace does not take 생애: nothing is offered under its packages.
    drive::Screen<TIMD010F1> d;
    d.open();
    fillForm(d.get(), "07");
    // Starts at -1 so that a handler that never ran cannot pass for an empty offer of 0.
    int offered = -1;
    drive::Modals dialogs({[&](QWidget* w) {
        offered = amounts(drive::get<StringGrid>(w, "AdvStringGrid2"), TIMD017F1::OfName).size();
        static_cast<QDialog*>(w)->reject();
    }});
    d.click("bbt_rsvsav");
    EXPECT_TRUE(dialogs.done());
    EXPECT_EQ(offered, 0);
    EXPECT_EQ(messages, QStringList{"선택된 묶음이 없습니다.\r\n\r\n한국상사 사업장에 등록된 생애 묶음이 없습니다. "
                                    "사업장정보의 검진종류를 확인하세요.\r\n\r\n묶음 목록을 더블클릭하여 묶음을 "
                                    "선택하셔야 접수하실 수 있습니다."});
    // Cleared so that the message of the receiving attempt is counted by itself.
    messages.clear();
    d.click("bbt_acpsav");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("선택된 묶음이 없습니다.")) << messages[0].toStdString();
    // The reservation stays as it was, at A, and the refused reception leaves no examination or
    // charge rows behind.
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT"), "A");
    EXPECT_EQ(count("QVSOCSD", "IMEXAMMT"), 0);
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 0);
}

// Taken for 특수, the visit is named so wherever it is listed: the workplace's
// claim of the one the workplace bears, the cashier's and the closing's lists of
// the one paid at the desk.
TEST_P(PackageCharges, ASpecialVisitIsNamedSpecialAtTheClaimsTheCashierAndTheClosing)
{
    reserveAndReceive("P1", "01", 0);
    reserveAndReceive("P2", "01", 2);
    // Both visits cost 5000. P2 has no workplace or insurer share, so 5000 - 0 - 0 is left for the
    // patient to pay at the desk.
    EXPECT_EQ(column("QVSOCSD", "SELECT PATNUM || ':' || STATUS || ':' || PKGCOD || ':' || CAST(PKGAMT AS INTEGER) || "
                                "':' || CAST(CSTAMT AS INTEGER) || ':' || CAST(INSAMT AS INTEGER) FROM IMRESVMT "
                                "ORDER BY PATNUM"),
              (QStringList{"P1:B:P01:5000:5000:0", "P2:B:P01:5000:0:0"}));

    const std::vector<req010::WorkplaceRow> billed = req010::loadWorkplaces({.ORDDAT = today, .ORDDT2 = today});
    // Only P1 is claimed, though both visits fall on the day asked for. The size is asserted
    // because the first row is read next.
    ASSERT_EQ(billed.size(), 1u);
    EXPECT_EQ(billed[0].kindText + '|' + QString::number(billed[0].visits) + '|' +
                  QString::number(billed[0].workplaceAmount),
              "특수|1|5000");

    const cashier::DailyLists lists = cashier::LoadDailyLists(today, today, {}, false);
    ASSERT_EQ(lists.unpaid.size(), 1u);
    EXPECT_EQ(lists.unpaid[0].key.PATNUM + '|' + lists.unpaid[0].kindName + '|' + lists.unpaid[0].kindNames + '|' +
                  QString::number(lists.unpaid[0].balance),
              "P2|특수|특수|5000");

    std::unique_ptr<QWidget> closing(qvs::ScreenRegistry::factory(QStringLiteral("CLO010F1"))(nullptr));
    ASSERT_NE(closing, nullptr);
    closing->show();
    // Lets pending events of the newly shown screen run before its payment grid is read.
    QApplication::processEvents();
    auto* payments = drive::get<StringGrid>(closing.get(), "AdvStringGrid1");
    QStringList shown;
    for (int r = 1; r < payments->rowCount(); ++r)
        if (!payments->cells(TCLO010F1::PcPatnum, r).isEmpty())
            shown << payments->cells(TCLO010F1::PcPatnum, r) + '|' + payments->cells(TCLO010F1::PcKinds, r);
    // P1 is absent because the workplace bears its whole amount.
    EXPECT_EQ(shown, QStringList{"P2|특수"});
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
}

}  // namespace

// Instantiates the TEST_P cases once for each database engine; without it they would not run. The
// plain table test at the top needs no database and stands apart.
QVS_BOTH_ENGINES(PackageCharges);
