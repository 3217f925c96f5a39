// The workplace billing screen offscreen on both engines: claimed amounts typed,
// applied and stored; claims numbered per creation day, cancelled numbers kept;
// a head-count mismatch writing nothing; state-funded claims billing the state
// payer; the charge recalculation; the statement and the export; the road from
// the listed visits to the tax invoice and the ledger line.
#include "screens/claims/TREQ010F1.h"
#include "BillingFixture.h"
#include "app/widgets/TNumEdit.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Form.h"
#include "platform/report/Layout.h"
#include "screens/claims/TREQ050F1.h"
#include "screens/claims/TREQ050F2.h"
#include "screens/claims/TREQ060F1.h"
#include "support/ScreenDriver.h"
#include "support/TwoWorkstations.h"
#include "support/Typing.h"
#include "support/Workbook.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>

namespace {

void pressKey(QWidget* w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

}  // namespace

class BillingScreenTest : public BillingData {
protected:
    void SetUp() override
    {
        BillingData::SetUp();
        if (!ready())
            return;
        qvs::setQuestionSink([this](const QString& q) {
            questions << q;
            return true;
        });
        qvs::setMessageSink([this](qvs::MessageKind, const QString& m) { messages << m; });
    }
    TREQ010F1* open(drive::Screen<TREQ010F1>& screen)
    {
        TREQ010F1* w = screen.open([](QWidget*) -> QWidget* { return new TREQ010F1(); }, QSize(1200, 720));
        screen.get<QDateEdit>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
        screen.get<QDateEdit>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
        screen.get<QDateEdit>("dtp_reqdat")->setDate(QDate(2025, 3, 31));
        return w;
    }
    // The workplace row of the booklet flag, selected.
    static int selectRow(drive::Screen<TREQ010F1>& screen, const QString& pocket)
    {
        StringGrid* g = screen.get<StringGrid>("AdvStringGrid1");
        const auto& rows = screen->workplaces();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].POCKET == pocket) {
                drive::clickCell(g, int(i) + 1, TREQ010F1::WcCustnm);
                return int(i) + 1;
            }
        ADD_FAILURE() << "no row of booklet flag " << pocket.toStdString();
        return -1;
    }
    // P1's two items in use: 진찰 (I1, the workplace's 20,000) and 혈액 (I2, the
    // corporation's 7,000).
    static void putComparedItems()
    {
        put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "I1"}, {"EXMNME", "진찰"}, {"EXMNMK", "진찰"},
                         {"EXMAMT", "20000"}, {"INSAMT", "0"}});
        put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "I2"}, {"EXMNME", "혈액"}, {"EXMNMK", "혈액"},
                         {"EXMAMT", "9000"}, {"INSAMT", "7000"}});
        const std::pair<const char*, const char*> items[] = {{"I1", "01"}, {"I2", "02"}};
        int order = 0;
        for (const auto& [code, kind] : items)
            put("IMEXAMMT", {{"PATNUM", "P1"}, {"EXMDAT", kBillingDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", kBillingDay},
                             {"ORDNUM", QString::number(++order)}, {"EXMCOD", code}, {"KNDTYP", kind},
                             {"USETYP", "Y"}, {"ADDTYP", "N"}, {"EXAMYY", "2025"}});
    }
    // The screen's comparison of P1, opened with F2 from the listed row.
    void compareFirstVisit(drive::Screen<TREQ010F1>& screen)
    {
        open(screen);
        screen.click("bbt_Select");
        selectRow(screen, "");
        drive::clickCell(screen.get<StringGrid>("AdvStringGrid2"), 1, TREQ010F1::EcPatnme);
        pressKey(screen.get<TNumEdit>("ne_reqamt"), Qt::Key_Escape);
        pressKey(screen.get(), Qt::Key_F2);
        ASSERT_TRUE(screen.get<QWidget>("pn_viwtyp")->isVisible());
    }
    QStringList questions, messages;
};

TEST_P(BillingScreenTest, ClaimedAmountsAreTypedAppliedAndStoredThenClaimedAndCancelled)
{
    drive::Screen<TREQ010F1> screen;
    open(screen);
    EXPECT_EQ(screen->windowTitle(), "사업장청구 - REQ010F1");
    screen.click("bbt_Select");
    StringGrid* places = screen.get<StringGrid>("AdvStringGrid1");
    ASSERT_EQ(screen->workplaces().size(), 2u);
    EXPECT_EQ(places->cells(TREQ010F1::WcCustnm, 0), "사업장명(2)");
    const int row = selectRow(screen, "");
    EXPECT_EQ(places->cells(TREQ010F1::WcKind, row), "특수+일반");
    EXPECT_EQ(places->cells(TREQ010F1::WcVisits, row), "2");
    EXPECT_EQ(places->cells(TREQ010F1::WcAmount, row), "55,000");
    EXPECT_EQ(places->cells(TREQ010F1::WcClaimed, row), "0");
    EXPECT_FALSE(screen.get<QPushButton>("bbt_insert")->isEnabled());

    StringGrid* visits = screen.get<StringGrid>("AdvStringGrid2");
    ASSERT_EQ(visits->rowCount(), 3);
    EXPECT_EQ(visits->cells(TREQ010F1::EcOrddat, 0), "검진일(2)");
    EXPECT_EQ(visits->cells(TREQ010F1::EcPatnum, 1), "P1");
    EXPECT_EQ(visits->cells(TREQ010F1::EcAmount, 2), "25,000");
    EXPECT_EQ(screen.get<QLabel>("pn_County")->text(), "2");
    EXPECT_EQ(screen.get<QLabel>("pn_totam1")->text(), "55,000");

    // Typed on P1, Enter moves the editor on to P2; Escape leaves it.
    drive::clickCell(visits, 1, TREQ010F1::EcPatnme);
    auto* editor = screen.get<TNumEdit>("ne_reqamt");
    ASSERT_TRUE(editor->isVisible());
    editor->setText("28000");
    pressKey(editor, Qt::Key_Return);
    EXPECT_EQ(visits->cells(TREQ010F1::EcClaimed, 1), "28,000");
    EXPECT_EQ(visits->currentRow(), 2);
    pressKey(editor, Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(visitColumn("P1", "CRQAMT"), "0");  // nothing stored yet

    // Applied to the marked P2: its workplace amount with the added amount.
    drive::clickCell(visits, 2, TREQ010F1::EcPatnme);
    screen.click("bbt_jugall");
    EXPECT_EQ(visits->cells(TREQ010F1::EcClaimed, 2), "25,000");
    EXPECT_EQ(visits->cells(TREQ010F1::EcClaimed, 1), "28,000");

    screen.click("bbt_insert2");
    EXPECT_EQ(visitColumn("P1", "CRQAMT").toDouble(), 28000);
    EXPECT_EQ(visitColumn("P2", "CRQAMT").toDouble(), 25000);
    EXPECT_EQ(places->cells(TREQ010F1::WcClaimed, row), "53,000");
    ASSERT_TRUE(screen.get<QPushButton>("bbt_insert")->isEnabled());
    // The status line tells the save, not the count of the list read after it.
    auto* statusLine = screen.get<QStatusBar>("StatusBar1");
    EXPECT_TRUE(statusLine->currentMessage().endsWith(" 자료가 처리 되었습니다.")) << statusLine->currentMessage().toStdString();

    // The claim: numbered by today, dated by the claim date; the visits stamped.
    screen.click("bbt_insert");
    EXPECT_EQ(places->cells(TREQ010F1::WcReqnum, row), "202503100001");
    EXPECT_EQ(visitColumn("P1", "CRQNUM"), "202503100001");
    EXPECT_EQ(visitColumn("P2", "CRQDAT"), "20250331");
    EXPECT_EQ(visitColumn("P3", "CRQNUM"), "");
    EXPECT_EQ(claimColumn("202503100001", "REQDAT"), "20250331");
    EXPECT_EQ(claimColumn("202503100001", "SAUPNO"), "W001");
    EXPECT_EQ(claimColumn("202503100001", "REQAMT").toDouble(), 53000);
    EXPECT_EQ(claimColumn("202503100001", "CSTAMT").toDouble(), 55000);
    EXPECT_EQ(claimColumn("202503100001", "REQCNT"), "2");
    EXPECT_TRUE(screen.get<QPushButton>("bbt_delete")->isEnabled());
    EXPECT_TRUE(screen.get<QPushButton>("bbt_print")->isEnabled());
    EXPECT_TRUE(statusLine->currentMessage().endsWith("명 자료가 청구 되었습니다.")) << statusLine->currentMessage().toStdString();
    EXPECT_FALSE(editor->isVisible());
    drive::clickCell(visits, 1, TREQ010F1::EcPatnme);
    EXPECT_FALSE(editor->isVisible()) << "a claimed row keeps its amounts";

    // Cancelled: the stamps go, the amounts stay, the number stays taken.
    screen.click("bbt_delete");
    EXPECT_EQ(visitColumn("P1", "CRQNUM"), "");
    EXPECT_EQ(visitColumn("P1", "CRQAMT").toDouble(), 28000);
    EXPECT_EQ(claimColumn("202503100001", "DELDAT"), "20250310");
    EXPECT_EQ(claimColumn("202503100001", "DELEID"), "CLERK");
    EXPECT_EQ(places->cells(TREQ010F1::WcReqnum, row), "");
    screen.click("bbt_insert");
    EXPECT_EQ(visitColumn("P2", "CRQNUM"), "202503100002");
    EXPECT_EQ(questions, QStringList({"사업장금액을 청구금액으로 일괄적용 하시겠습니까?.", "사업장 청구금액을 저장 하시겠습니까?",
                                      "사업장 청구를 진행하시겠습니까?", "사업장 청구를 취소하시겠습니까?",
                                      "사업장 청구를 진행하시겠습니까?"}));
    EXPECT_TRUE(messages.isEmpty());
}

// A workplace row is claimed whole: a visit left out of 적용 goes into the claim
// at its stored 청구금액 0, beside the one applied.
// A visit of 2025 listed in 2027 shows the age its examinee had on the
// examination day, in the list and in the comparison.
TEST_P(BillingScreenTest, ExamineesShowTheirAgeOnTheExaminationDay)
{
    putComparedItems();
    day_->moveTo(QDate(2027, 1, 4));
    drive::Screen<TREQ010F1> screen;
    compareFirstVisit(screen);
    StringGrid* g = screen.get<StringGrid>("AdvStringGrid2");
    EXPECT_EQ(g->cells(TREQ010F1::EcPatnum, 1), "P1");
    EXPECT_EQ(g->cells(TREQ010F1::EcAge, 1), "45");  // born 1980-01-01, examined 2025-03-05
    EXPECT_EQ(screen.get<QLabel>("pn_agetp1")->text(), "45");
}

TEST_P(BillingScreenTest, AClaimTakesEveryVisitOfItsRowAVisitNotAppliedAtZero)
{
    drive::Screen<TREQ010F1> screen;
    open(screen);
    screen.click("bbt_Select");
    const int row = selectRow(screen, "");
    StringGrid* visits = screen.get<StringGrid>("AdvStringGrid2");
    ASSERT_EQ(visits->rowCount(), 3);
    drive::clickCell(visits, 2, TREQ010F1::EcPatnme);
    for (const char* b : {"bbt_jugall", "bbt_insert2", "bbt_insert"})
        screen.click(b);
    const QString claim = screen.get<StringGrid>("AdvStringGrid1")->cells(TREQ010F1::WcReqnum, row);
    ASSERT_FALSE(claim.isEmpty());
    EXPECT_EQ(visitColumn("P1", "CRQNUM") + '|' + visitColumn("P2", "CRQNUM"), claim + '|' + claim);
    EXPECT_EQ(visitColumn("P1", "CRQAMT").toDouble(), 0);
    EXPECT_EQ(visitColumn("P2", "CRQAMT").toDouble(), 25000);
    EXPECT_EQ(claimColumn(claim, "REQCNT"), "2");
    EXPECT_EQ(claimColumn(claim, "REQAMT").toDouble(), 25000);
    EXPECT_TRUE(messages.isEmpty());
}

// Two billing screens list the same workplace row; the other claims it. The
// first's 저장 and 청구 from its list are refused, naming each visit and the
// claim it went to, and write nothing.
TEST_P(BillingScreenTest, VisitsClaimedOnAnotherScreenSinceAreNeitherStoredNorClaimedAgain)
{
    drive::Screen<TREQ010F1> claiming, storing, other;
    for (drive::Screen<TREQ010F1>* s : {&claiming, &storing, &other}) {
        open(*s);
        s->click("bbt_Select");
        selectRow(*s, "");
    }
    drive::clickCell(other.get<StringGrid>("AdvStringGrid2"), 2, TREQ010F1::EcPatnme);
    for (const char* b : {"bbt_jugall", "bbt_insert2", "bbt_insert"})
        other.click(b);
    ASSERT_EQ(visitColumn("P1", "CRQNUM"), "202503100001");
    const QString stored = visitColumn("P1", "CRQAMT") + '|' + visitColumn("P2", "CRQAMT");
    messages.clear();

    QMetaObject::invokeMethod(claiming.get(), "bbt_insertClick");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("조회한 뒤에 다른 곳에서 수진자의 자료가 바뀌어 청구하지 않았습니다."))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("(P1): 청구번호 없음 → 202503100001")) << messages[0].toStdString();
    EXPECT_EQ(count("QVSOCSD", "IMREQUMT"), 1);
    // Listed again: the row shows the claim made elsewhere.
    bool shown = false;
    for (const req010::WorkplaceRow& w : claiming->workplaces())
        shown = shown || w.REQNUM == u"202503100001";
    EXPECT_TRUE(shown);

    messages.clear();
    drive::clickCell(storing.get<StringGrid>("AdvStringGrid2"), 1, TREQ010F1::EcPatnme);
    storing.click("bbt_jugall");
    storing.click("bbt_insert2");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("조회한 뒤에 다른 곳에서 수진자의 자료가 바뀌어 저장하지 않았습니다."))
        << messages[0].toStdString();
    EXPECT_EQ(visitColumn("P1", "CRQAMT") + '|' + visitColumn("P2", "CRQAMT"), stored);
    EXPECT_EQ(column("QVSOCSD", "SELECT DISTINCT CRQNUM FROM IMRESVMT WHERE CRQNUM > ' '"),
              QStringList({"202503100001"}));
}

// Two billing screens list the claimed row; the other cancels the claim and
// claims the row anew. The first's 청구취소 from its list is refused in words,
// leaves the other's claims as they are, and lists again.
TEST_P(BillingScreenTest, AClaimCancelledOnAnotherScreenSinceIsNotCancelledAgain)
{
    drive::Screen<TREQ010F1> first, other;
    open(other);
    other.click("bbt_Select");
    selectRow(other, "");
    drive::clickCell(other.get<StringGrid>("AdvStringGrid2"), 1, TREQ010F1::EcPatnme);
    for (const char* b : {"bbt_jugall", "bbt_insert2", "bbt_insert"})
        other.click(b);
    ASSERT_EQ(visitColumn("P1", "CRQNUM"), "202503100001");
    open(first);
    first.click("bbt_Select");
    selectRow(first, "");
    other.click("bbt_delete");
    other.click("bbt_insert");
    ASSERT_EQ(visitColumn("P1", "CRQNUM"), "202503100002");
    messages.clear();

    first.click("bbt_delete");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("조회한 뒤에 다른 곳에서 이 사업장 청구(청구번호 202503100001)가 취소되었습니다."))
        << messages[0].toStdString();
    EXPECT_EQ(visitColumn("P1", "CRQNUM"), "202503100002");
    EXPECT_EQ(claimColumn("202503100002", "DELDAT"), "");
    bool listedAgain = false;
    for (const req010::WorkplaceRow& w : first->workplaces())
        listedAgain = listedAgain || w.REQNUM == u"202503100002";
    EXPECT_TRUE(listedAgain);
}

// 취소 of a claim that stands on a tax invoice: one paid says to cancel the
// receipt in the ledger first, one invoiced and unpaid says to cancel the invoice
// first; neither changes the claim or its visits.
TEST_P(BillingScreenTest, AClaimOnATaxInvoiceIsNotCancelledAndSaysWhatGoesFirst)
{
    struct Case {
        const char* name;
        const char* recdat;  // the claim's receipt date
        const QString* told;
    };
    const Case cases[] = {
        {"invoiced, not paid", "", &claims::kClaimInvoicedMessage},
        {"paid", "20250320", &claims::kClaimReceivedMessage},
    };
    drive::Screen<TREQ010F1> screen;
    open(screen);
    screen.click("bbt_Select");
    selectRow(screen, "");
    drive::clickCell(screen.get<StringGrid>("AdvStringGrid2"), 1, TREQ010F1::EcPatnme);
    for (const char* b : {"bbt_jugall", "bbt_insert2", "bbt_insert"})
        screen.click(b);
    ASSERT_EQ(visitColumn("P1", "CRQNUM"), "202503100001");
    put("IMREQTMT", {{"TAXDAT", "20250315"}, {"TAXNUM", "0001"}, {"REQNUM", "202503100001"}, {"CUSTCD", "W000"},
                     {"TAXAMT", "30000"}, {"RECAMT", "0"}, {"REQGRP", "2"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("QVSOCSD", QString("UPDATE IMREQUMT SET TAXNUM = '202503150001', RECDAT = '%1' WHERE REQGRP = '2'")
                            .arg(c.recdat));
        messages.clear();
        screen.click("bbt_delete");
        EXPECT_EQ(messages, QStringList({*c.told}));
        EXPECT_EQ(visitColumn("P1", "CRQNUM"), "202503100001");
        EXPECT_EQ(claimColumn("202503100001", "COALESCE(DELDAT, '')"), "");
    }
    EXPECT_TRUE(claims::kClaimInvoicedMessage.contains("세금계산서 발행에서 전표취소"));
}

TEST_P(BillingScreenTest, AHeadCountThatNoLongerMatchesWritesNothing)
{
    exec("QVSOCSD", "UPDATE IMRESVMT SET CRQAMT = 1000");
    drive::Screen<TREQ010F1> screen;
    open(screen);
    screen.click("bbt_Select");
    // A visit received after the list was read joins the row's examinees.
    visit("P5", "9000", "0", "", "N", "W001");
    exec("QVSOCSD", "UPDATE IMRESVMT SET CRQAMT = 1000 WHERE PATNUM = 'P5'");
    selectRow(screen, "");
    ASSERT_EQ(screen.get<StringGrid>("AdvStringGrid2")->rowCount(), 4);
    screen.click("bbt_insert");
    EXPECT_EQ(messages, QStringList({"검진인원과 청구인원이 맞지 않습니다.\n\n자료를 확인하여 주세요!!!"}));
    EXPECT_EQ(count("QVSOCSD", "IMREQUMT"), 0);
    EXPECT_EQ(column("QVSOCSD", "SELECT PATNUM FROM IMRESVMT WHERE CRQNUM > ' '"), QStringList());
}

TEST_P(BillingScreenTest, AStateFundedClaimBillsTheStatePayer)
{
    drive::Screen<TREQ010F1> screen;
    open(screen);
    screen.get<QRadioButton>("rg_natitp_1")->click();
    ASSERT_EQ(screen->workplaces().size(), 1u);
    StringGrid* visits = screen.get<StringGrid>("AdvStringGrid2");
    ASSERT_EQ(visits->rowCount(), 2);
    EXPECT_EQ(visits->cells(TREQ010F1::EcPatnum, 1), "P4");
    drive::clickCell(visits, 1, TREQ010F1::EcPatnme);
    screen.get<QCheckBox>("cbx_acptyp")->setChecked(true);
    screen.get<TNumEdit>("ne_perval")->setText("10000");
    screen.click("bbt_jugall");
    screen.click("bbt_insert2");
    EXPECT_EQ(visitColumn("P4", "CRQAMT").toDouble(), 10000);
    screen.click("bbt_insert");
    const QString number = visitColumn("P4", "CRQNUM");
    ASSERT_EQ(number, "202503100001");
    EXPECT_EQ(claimColumn(number, "SAUPNO"), "H2347");
    EXPECT_EQ(claimColumn(number, "CUSTCD"), "W001");

    // The statement names the state payer over the workplace's visits.
    const req010::Statement s = req010::loadStatement(screen->workplaces()[0], true, true);
    EXPECT_EQ(s.header.billedParty, "국고지원(555-00-11111)");
    EXPECT_EQ(s.header.institution, "한국병원 산업보건센터");
    ASSERT_EQ(s.rows.size(), 1u);
    EXPECT_EQ(s.rows[0].name, "김P4");
    EXPECT_EQ(s.header.total, "10,000");
}

// 할인금액 takes whole won as typed: 100.5 is refused in words and keeps 100, which
// is what 적용 and 저장 then take (never 101 without a word).
TEST_P(BillingScreenTest, ADiscountTypedWithAFractionIsRefusedAndWhatItKeepsIsApplied)
{
    drive::Screen<TREQ010F1> screen;
    open(screen);
    screen.get<QRadioButton>("rg_natitp_1")->click();
    StringGrid* visits = screen.get<StringGrid>("AdvStringGrid2");
    ASSERT_EQ(visits->rowCount(), 2);
    drive::clickCell(visits, 1, TREQ010F1::EcPatnme);
    screen.get<QCheckBox>("cbx_acptyp")->setChecked(true);
    auto* discount = screen.get<TNumEdit>("ne_perval");
    discount->setFocus();
    discount->selectAll();
    typeText(discount, "100.5");
    pressKey(discount, Qt::Key_Return);
    EXPECT_EQ(messages, QStringList{"할인금액에는 소수점 없이 원 단위의 금액을 입력하십시오."});
    EXPECT_EQ(discount->text().trimmed(), "100");
    screen.click("bbt_jugall");
    EXPECT_EQ(visits->cells(TREQ010F1::EcClaimed, 1), "100");
    screen.click("bbt_insert2");
    EXPECT_EQ(visitColumn("P4", "CRQAMT").toDouble(), 100);
}

TEST_P(BillingScreenTest, TheStatementAndTheExportOfAClaimedRow)
{
    exec("QVSOCSD", "UPDATE IMRESVMT SET CRQAMT = 30000, CRQNUM = '202503010001', CRQDAT = '20250301' "
                    "WHERE PATNUM IN ('P1', 'P2')");
    put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "00102"}, {"PKGNME", "일반"}, {"ORDTYP", "1"},
                     {"PKGTYP", "A"}, {"STADAT", "20250101"}, {"ENDDAT", "99999999"}});
    for (const QString p : {"P1", "P2"})
        put("IMRESVPT", {{"PATNUM", p}, {"EXMDAT", kBillingDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"PKGCOD", "00102"}, {"PKGNME", "소음"}, {"PKGTYP", "02"},
                         {"ORDDAT", kBillingDay}, {"EXAMYY", "2025"}});
    drive::Screen<TREQ010F1> screen;
    open(screen);
    screen.click("bbt_Select");
    selectRow(screen, "");
    const req010::Statement s = req010::loadStatement(screen->workplaces()[size_t(
                                                          screen.get<StringGrid>("AdvStringGrid1")->currentRow() - 1)],
                                                      true, false);
    EXPECT_EQ(s.header.billedParty, "한빛산업(123-45-67890)  ☎. 02-111-2222");
    EXPECT_EQ(s.header.period, "2025-03-05 ~ 2025-03-05");
    ASSERT_EQ(s.rows.size(), 2u);
    EXPECT_EQ(s.rows[0].factors, "소음");
    EXPECT_EQ(s.rows[0].residentNumber, "800101-1******");

    auto form = req050::makeTaxInvoiceForm();
    req050::fillStatement(*form, s.header, s.rows);
    const report::Document doc = report::layout(form->report("QuickRep2"));
    ASSERT_EQ(doc.pages.size(), 1);
    EXPECT_EQ(doc.pages[0].first("ql_cstnme")->lines.join(""), "한빛산업(123-45-67890)  ☎. 02-111-2222");
    EXPECT_EQ(doc.pages[0].first("ql_totamt")->lines, QStringList({"60,000"}));
    EXPECT_EQ(doc.pages[0].find("ql_patnme").size(), 2);
    EXPECT_EQ(doc.pages[0].first("ql_resno")->lines, QStringList({"800101-1******"}));

    // "검진내역" previews the statement under the paper's name, not the form's.
    screen.get<QCheckBox>("cbx_prntyp")->setChecked(true);
    EXPECT_EQ(previewTitles([&] { screen.click("bbt_print"); }), QStringList({"검진내역서"}));

    // The export of the claimed rows: the dates dates, the amounts numbers, the rest
    // text; the workplace's sheet holds the resident number masked.
    QTemporaryDir dir;
    ASSERT_TRUE(excel::WriteSheet(dir.filePath("claim.xlsx"), screen->exportCells()));
    const QMap<QString, xlsx::Cell> sheet = xlsx::readSheet(dir.filePath("claim.xlsx"));
    EXPECT_EQ(sheet.value("B1").text, "사업장별 청구자료현황");
    EXPECT_EQ(sheet.value("E4").text, "유해인자(2)");
    EXPECT_EQ(sheet.value("F5").text, "30000");
    EXPECT_TRUE(sheet.value("F5").number);
    EXPECT_EQ(sheet.value("F5").format, "#,##0");
    EXPECT_EQ(sheet.value("B5").text, "800101-1******");
    EXPECT_FALSE(sheet.value("B5").number);
    EXPECT_TRUE(sheet.value("A5").date) << sheet.value("A5").text.toStdString();
    EXPECT_EQ(sheet.value("C6").text, "김P2");
}

TEST_P(BillingScreenTest, TheComparisonShowsTheSplitAndTheRecalculationStoresIt)
{
    putComparedItems();
    drive::Screen<TREQ010F1> screen;
    open(screen);
    screen.click("bbt_Select");
    selectRow(screen, "");
    StringGrid* visits = screen.get<StringGrid>("AdvStringGrid2");
    drive::clickCell(visits, 1, TREQ010F1::EcPatnme);
    pressKey(screen.get<TNumEdit>("ne_reqamt"), Qt::Key_Escape);
    pressKey(screen.get(), Qt::Key_F2);
    ASSERT_TRUE(screen.get<QWidget>("pn_viwtyp")->isVisible());
    StringGrid* left = screen.get<StringGrid>("AdvStringGrid3");
    ASSERT_EQ(left->rowCount(), 3);
    EXPECT_EQ(left->cells(TREQ010F1::IcName, 0), "검사항목(2)");
    EXPECT_EQ(left->cells(TREQ010F1::IcWorkplace, 1), "20,000");
    EXPECT_EQ(left->cells(TREQ010F1::IcCorporation, 2), "7,000");
    EXPECT_EQ(screen.get<QLabel>("pn_patnm1")->text(), "김P1");
    // 20,000 less the workplace's 10 percent; the corporation's 7,000.
    EXPECT_EQ(screen.get<QLabel>("pn_exmam1")->text(), "18,000");
    EXPECT_EQ(screen.get<QLabel>("pn_insam1")->text(), "7,000");

    // I2 taken out: the visit is stored with the workplace share alone.
    drive::clickCell(left, 2, TREQ010F1::IcName, true);
    ASSERT_EQ(left->cells(TREQ010F1::IcMark, 2), "◀");
    screen.click("bbt_savrty");
    EXPECT_EQ(column("QVSOCSD", "SELECT USETYP FROM IMEXAMMT WHERE EXMCOD = 'I2'"), QStringList({"N"}));
    EXPECT_EQ(visitColumn("P1", "CSTAMT").toDouble(), 18000);
    EXPECT_EQ(visitColumn("P1", "INSAMT").toDouble(), 0);
    EXPECT_EQ(visitColumn("P1", "PKGAMT").toDouble(), 18000);
    EXPECT_EQ(screen.get<StringGrid>("AdvStringGrid1")->cells(TREQ010F1::WcAmount, 1).isEmpty(), false);

    // A second 재계산 from the same comparison is no change from elsewhere: the
    // screen's own store is not refused.
    messages.clear();
    if (left->cells(TREQ010F1::IcMark, 2).isEmpty())
        drive::clickCell(left, 2, TREQ010F1::IcName, true);
    screen.click("bbt_savrty");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(column("QVSOCSD", "SELECT USETYP FROM IMEXAMMT WHERE EXMCOD = 'I2'"), QStringList({"N"}));
    EXPECT_EQ(visitColumn("P1", "CSTAMT").toDouble(), 18000);
}

// Two billing screens compare P1; the other takes 혈액 out by 재계산. The first's
// 재계산 of 혈액 from its comparison is refused in words and does not turn the
// flag back; and the two at once turn it over once.
TEST_P(BillingScreenTest, ARecalculationOfAVisitChangedOnAnotherScreenSinceIsRefusedInWords)
{
    putComparedItems();
    drive::Screen<TREQ010F1> first, other;
    compareFirstVisit(first);
    compareFirstVisit(other);
    drive::clickCell(other.get<StringGrid>("AdvStringGrid3"), 2, TREQ010F1::IcName, true);
    other.click("bbt_savrty");
    ASSERT_EQ(column("QVSOCSD", "SELECT USETYP FROM IMEXAMMT WHERE EXMCOD = 'I2'"), QStringList({"N"}));
    const QString stored = visitColumn("P1", "CSTAMT") + '|' + visitColumn("P1", "PKGAMT");
    messages.clear();

    drive::clickCell(first.get<StringGrid>("AdvStringGrid3"), 2, TREQ010F1::IcName, true);
    first.click("bbt_savrty");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("조회한 뒤에 다른 곳에서 수진자의 자료가 바뀌어 재계산하지 않았습니다."))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("(P1): ")) << messages[0].toStdString();
    EXPECT_EQ(column("QVSOCSD", "SELECT USETYP FROM IMEXAMMT WHERE EXMCOD = 'I2'"), QStringList({"N"}));
    EXPECT_EQ(visitColumn("P1", "CSTAMT") + '|' + visitColumn("P1", "PKGAMT"), stored);

    // An item's flag turned over since, the visit's amounts as listed.
    exec("QVSOCSD", "UPDATE IMEXAMMT SET USETYP = 'Y'");
    exec("QVSOCSD", "UPDATE IMRESVMT SET CSTAMT = 30000 WHERE PATNUM = 'P1'");
    drive::Screen<TREQ010F1> third;
    compareFirstVisit(third);
    const req010::ComparedVisit shown = third->compared().at(0);
    exec("QVSOCSD", "UPDATE IMEXAMMT SET USETYP = 'N' WHERE EXMCOD = 'I2'");
    try {
        req010::recalculate(shown, {shown.items.at(1)}, false, "10");
        ADD_FAILURE() << "recalculated an item changed since";
    } catch (const claims::ClaimedMeanwhile& e) {
        EXPECT_TRUE(e.message().contains("김P1(P1): 검사항목 혈액의 사용 여부가 바뀌었습니다.")) << e.message().toStdString();
    }
    EXPECT_EQ(column("QVSOCSD", "SELECT USETYP FROM IMEXAMMT WHERE EXMCOD = 'I2'"), QStringList({"N"}));

    // At once from one comparison: the flag is turned over once.
    exec("QVSOCSD", "UPDATE IMEXAMMT SET USETYP = 'Y'");
    std::vector<QString> told(2);
    const QStringList errors = inLockstep(2, 1, [&](int w, int) {
        try {
            req010::recalculate(shown, {shown.items.at(1)}, false, "10");
        } catch (const claims::ClaimedMeanwhile& e) {
            told[size_t(w)] = e.message();
        }
    });
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_NE(told[0].isEmpty(), told[1].isEmpty());
    EXPECT_EQ(column("QVSOCSD", "SELECT USETYP FROM IMEXAMMT WHERE EXMCOD = 'I2'"), QStringList({"N"}));
}

TEST_P(BillingScreenTest, TheOverviewGroupsEveryVisitByWorkplacePackageAndClaimDates)
{
    exec("QVSOCSD",
         "UPDATE IMRESVMT SET CRQDAT = '20250310', CRQAMT = 30000, INSAMT = 1500, URQAMT = 1000, "
         "URQDAT = '20250311' WHERE PATNUM = 'P1'");
    drive::Screen<TREQ010F1> screen;
    open(screen);
    QTabWidget* tabs = screen.get<QTabWidget>("PageControl1");
    EXPECT_TRUE(tabsMarked(tabs));
    EXPECT_TRUE(screen.get<QWidget>("rg_reqtyp")->isVisibleTo(screen.get()));
    tabs->setCurrentIndex(1);
    EXPECT_TRUE(tabsMarked(tabs));
    EXPECT_FALSE(screen.get<QWidget>("rg_reqtyp")->isVisibleTo(screen.get()));
    screen.click("bbt_Select");
    StringGrid* g = screen.get<StringGrid>("AdvStringGrid5");
    EXPECT_EQ(g->cells(TREQ010F1::ScCustnm, 0), "사업장명(2)");
    // Kind, name, number, visits, workplace amount, claimed, claim date, insurer
    // amount, insurer claimed, its date, period; booklet holders and the
    // state-funded visit counted with the others.
    const std::vector<QStringList> expected = {
        {"특수+일반", "한빛산업", "123-45-67890", "1", "30,000", "30,000", "2025-03-10", "1,500", "1,000", "2025-03-11",
         "2025-03-05 ~ 2025-03-05"},
        {"특수+일반", "한빛산업", "123-45-67890", "3", "77,000", "0", "", "0", "0", "", "2025-03-05 ~ 2025-03-05"},
    };
    std::vector<QStringList> shown;
    for (int r = 1; r < g->rowCount(); ++r) {
        QStringList row;
        for (int c = TREQ010F1::ScKind; c <= TREQ010F1::ScPeriod; ++c)
            row << g->cells(c, r);
        shown.push_back(row);
    }
    EXPECT_THAT(shown, ::testing::UnorderedElementsAreArray(expected));

    screen.get<QDateEdit>("dtp_FromDate")->setDate(QDate(2025, 4, 1));
    screen.get<QDateEdit>("dtp_ToDate")->setDate(QDate(2025, 4, 30));
    screen.click("bbt_Select");
    EXPECT_EQ(g->cells(TREQ010F1::ScCustnm, 0), "사업장명(0)");
    EXPECT_TRUE(g->cells(TREQ010F1::ScKind, 1).isEmpty());
    EXPECT_EQ(screen.get<QStatusBar>("StatusBar1")->currentMessage(), "등록된 자료가 없습니다.");
}

QVS_BOTH_ENGINES(BillingScreenTest);

// The clerk's road from the listed visits to the ledger: what 적용 and 저장 still
// need is said on the screen; the claim then gets its tax invoice on the
// invoice screen and its line in the sales ledger.
class WorkplaceRoadTest : public BillingScreenTest {
protected:
    QStringList tables() const override
    {
        return BillingScreenTest::tables() + QStringList{"IMREQUET", "IMREQUFT", "IMREQEMT", "IMMEMOTT", "IMUSERMT"};
    }
};

TEST_P(WorkplaceRoadTest, ApplyAndStoreSayWhatIsMissingAndTheClaimReachesItsInvoiceAndTheLedger)
{
    {
        drive::Screen<TREQ010F1> screen;
        open(screen);
        screen.click("bbt_Select");
        const int row = selectRow(screen, "");
        StringGrid* places = screen.get<StringGrid>("AdvStringGrid1");
        StringGrid* visits = screen.get<StringGrid>("AdvStringGrid2");
        auto* claim = screen.get<QPushButton>("bbt_insert");
        EXPECT_FALSE(claim->isEnabled());
        EXPECT_EQ(claim->toolTip(), req010::kClaimNeedsAmountsHint);

        // Nothing marked: 적용 says so and asks nothing; 저장 of the zeros says what 청구 needs.
        screen.click("bbt_jugall");
        EXPECT_EQ(messages, QStringList({req010::kApplyNoneMarkedMessage}));
        EXPECT_TRUE(questions.isEmpty());
        screen.click("bbt_insert2");
        EXPECT_EQ(messages.value(1), req010::kStoredNothingMessage);
        EXPECT_FALSE(claim->isEnabled());

        // A fixed amount asked for without one.
        drive::clickCell(visits, 1, TREQ010F1::EcPatnme);
        screen.get<QCheckBox>("cbx_acptyp")->setChecked(true);
        screen.click("bbt_jugall");
        EXPECT_EQ(messages.value(2), req010::kApplyNoAmountMessage);
        EXPECT_EQ(visits->cells(TREQ010F1::EcClaimed, 1), "0");
        screen.get<QCheckBox>("cbx_acptyp")->setChecked(false);

        // Each examinee clicked and applied, then stored: 청구 opens and claims.
        for (int r : {1, 2}) {
            drive::clickCell(visits, r, TREQ010F1::EcPatnme);
            screen.click("bbt_jugall");
        }
        EXPECT_EQ(visits->cells(TREQ010F1::EcClaimed, 1), "30,000");
        EXPECT_EQ(visits->cells(TREQ010F1::EcClaimed, 2), "25,000");
        screen.click("bbt_insert2");
        EXPECT_EQ(places->cells(TREQ010F1::WcClaimed, row), "55,000");
        ASSERT_TRUE(claim->isEnabled());
        EXPECT_TRUE(claim->toolTip().isEmpty());
        screen.click("bbt_insert");
        EXPECT_EQ(places->cells(TREQ010F1::WcReqnum, row), "202503100001");
        EXPECT_EQ(messages.size(), 3) << messages.join("|").toStdString();
    }
    {
        drive::Screen<TREQ050F1> screen;
        screen.open([](QWidget*) -> QWidget* { return new TREQ050F1(); }, QSize(1240, 740));
        screen.get<QDateEdit>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
        screen.get<QDateEdit>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
        screen.click("bbt_Select");
        StringGrid* waiting = screen.get<StringGrid>("AdvStringGrid1");
        const int row = waiting->findRow(TREQ050F1::ClReqnum, "202503100001");
        ASSERT_GT(row, 0);
        drive::clickCell(waiting, row, TREQ050F1::ClReqnum);
        screen.click("bbt_Pagedn");
        screen.click("bbt_insert");
        StringGrid* invoices = screen.get<StringGrid>("AdvStringGrid3");
        ASSERT_GE(invoices->rowCount(), 2);
        EXPECT_EQ(invoices->cells(TREQ050F1::IvTaxno, 1), "202503100001");
        EXPECT_EQ(invoices->cells(TREQ050F1::IvTaxamt, 1), "55,000");
    }
    {
        drive::Screen<TREQ060F1> screen;
        screen.open(QSize(1400, 900));
        screen.get<QDateEdit>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
        screen.get<QDateEdit>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
        screen.click("bbt_Select");
        StringGrid* ledger = screen.get<StringGrid>("AdvStringGrid1");
        ASSERT_EQ(ledger->rowCount(), 3);  // heading, the invoice, the total
        EXPECT_EQ(ledger->cells(TREQ060F1::LgTaxdat, 1), "2025-03-10");
        EXPECT_EQ(ledger->cells(TREQ060F1::LgName, 1), "한빛본사");
        EXPECT_EQ(ledger->cells(TREQ060F1::LgKind, 1), "건강진단");
        EXPECT_EQ(ledger->cells(TREQ060F1::LgTaxamt, 1), "55,000");
        EXPECT_EQ(ledger->cells(TREQ060F1::LgMisamt, 1), "55,000");
    }
    EXPECT_EQ(messages.size(), 3) << messages.join("|").toStdString();
}

QVS_BOTH_ENGINES(WorkplaceRoadTest);
