#include "app/shell/DialogRegistry.h"
// The desk's reservation, reception, cancel and payment buttons driven offscreen
// by object name, on both engines; questions answered and messages caught by sinks.
#include "app/link/FakeHospitalLink.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/core/Today.h"
#include "platform/db/Schema.h"
#include "records/visit/RQVSCARDQ.h"
#include "screens/reception/PaymentRules.h"
#include "screens/reception/TIMD010F1.h"
#include "support/DbFixture.h"
#include "support/Typing.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QAbstractButton>
#include <QDialog>
#include <QPlainTextEdit>
#include <memory>

class DeskActionsTest : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMRESVPT", "IMPAKGDT", "IMPAKGMT", "QVSITEMT", "IMEXAMMT", "IMEXRAYT", "IMEXAMAT",
                "IMEXAMDT", "IMMAGAMT", "IMRECEMT", "IMOCODMT", "IMPOLL1T", "IMPOL01T", "IMPOL02T", "IMPOL04T",
                "IMPOL07T", "IMPOLTOT", "IMCUSTMT", "IMCITEMT", "IMCCODMT", "IMCUSTAT", "IMPATBAT", "IMOITEMT",
                "IMJUDGMT", "IMJUDGNT", "IMJUDG7T", "OSBQUE01", "IMMEMOMT", "IMOCODET", "IMPAKCMT",
                // the daily closing's
                "IMMACAST", "IMMASUMT", "IMREQTMT", "IMREQTAT", "IMREQUET", "IMREQUFT", "IMREQUMT", "QVSPOSTQ"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        // The reception ends with the print holder and a reservation opens the package
        // dialog; these tests check the writes, so both stay away.
        printHolder = qvs::DialogRegistry::factory("IMD010F2");
        qvs::DialogRegistry::remove("IMD010F2");
        packageDialog = qvs::DialogRegistry::factory("IMD017F1");
        qvs::DialogRegistry::remove("IMD017F1");
        today = QDate::currentDate().toString("yyyyMMdd");
        year = QString::number(QDate::currentDate().year());
        for (const auto& [g, c, n] : std::vector<std::tuple<const char*, const char*, const char*>>{
                 {"SBK", "1", "상반기"}, {"TYP", "A", "내원"}, {"KND", "01", "일반검진"}, {"SEQ", "1", "1차"},
                 {"DOT", "D1", "김의사"}, {"QUS", "Q01", "문항"}})
            put("IMOCODMT", {{"GRPCOD", g}, {"DTLCOD", c}, {"DTLNME", n}, {"DTLTXT", n}, {"USETYP", "Y"}});
        put("IMPATBAT", {{"PATNUM", "P1"}, {"RESNO", "8001011234567"}, {"PATNME", "김접수"}});
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"DISRAT", "0"}});
        put("IMPAKGMT", {{"EXAMYY", year}, {"EXMSEQ", "1"}, {"PKGCOD", "PK01"}, {"PKGNME", "일반"},
                         {"PKGAMT", "0"}, {"CSTAMT", "0"}, {"INSAMT", "0"}, {"ORDTYP", "1"}});
        int seq = 0;
        for (const auto& [code, slip] : std::vector<std::pair<const char*, const char*>>{
                 {"B003017", "L10"}, {"L2001", "L20"}, {"B20101", "L30"}}) {
            put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", code}, {"SLIPCD", slip}, {"EXMAMT", "1000"},
                             {"INSAMT", "0"}, {"NATAMT", "0"}, {"USETYP", "Y"}, {"PRNGRP", "01"},
                             {"PRNSEQ", QString::number(++seq)}});
            put("IMPAKGDT", {{"EXAMYY", year}, {"EXMSEQ", "1"}, {"PKGCOD", "PK01"}, {"EXMCOD", code},
                             {"EXMAMT", "1000"}, {"INSAMT", "0"}, {"ORDTYP", "1"}, {"USETYP", "Y"}});
            put("IMOITEMT", {{"HOSCOD", "H01"}, {"EXMCOD", code}, {"SOUCOD", QStringLiteral("H") + code}});
        }
        qvs::setMessageSink([this](qvs::MessageKind, const QString& t) { messages << t; });
        qvs::setQuestionSink([this](const QString& t) {
            questions << t;
            return !t.startsWith(refuseQuestion) || refuseQuestion.isEmpty();
        });
    }
    void TearDown() override
    {
        qvs::setMessageSink({});
        qvs::setQuestionSink({});
        his::InstallBackend(nullptr);
        if (printHolder)
            qvs::DialogRegistry::add("IMD010F2", printHolder);
        if (packageDialog)
            qvs::DialogRegistry::add("IMD017F1", packageDialog);
        DbTest::TearDown();
    }
    template <class T>
    static T* at(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static void choose(QWidget& d, const char* combo, const char* code)
    {
        auto* c = at<QComboBox>(d, combo);
        c->setCurrentIndex(c->findData(QString::fromLatin1(code)));
    }
    // The examinee and workplace in the form, the form's combos on the fixture's codes.
    void fillForm(TIMD010F1& d, const QString& patnum = "P1", const QString& name = "김접수",
                  const QString& resno = "8001011234567")
    {
        at<QLineEdit>(d, "ed_patnum")->setText(patnum);
        at<QLabel>(d, "pn_patnme")->setText(name);
        at<QLabel>(d, "pn_resno")->setText(resno);
        at<QLineEdit>(d, "ed_custcd")->setText("C1");
        at<QLabel>(d, "pn_custnm")->setText("한국상사");
        choose(d, "cbx_exmsbk", "1");
        choose(d, "cbx_exmtyp", "A");
        choose(d, "cbx_exmknd", "01");
        choose(d, "cbx_exmseq", "1");
        at<QComboBox>(d, "cbx_examyy")->setCurrentText(year);
    }
    // Reserves through the button and gives the visit its package.
    void reserve(TIMD010F1& d, const QString& patnum = "P1", const QString& name = "김접수",
                 const QString& resno = "8001011234567")
    {
        fillForm(d, patnum, name, resno);
        at<QPushButton>(d, "bbt_rsvsav")->click();
        put("IMRESVPT", {{"PATNUM", patnum}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"PKGCOD", "PK01"}, {"PKGNME", "일반"}, {"PKGTYP", "01"},
                         {"PKGAMT", "0"}, {"CSTAMT", "0"}, {"INSAMT", "0"}, {"EXAMYY", year}});
        d.LoadVisit();
    }
    QString value(const QString& sql) { return column("QVSOCSD", sql).value(0); }
    // Three examinees reserved for today at the desk, its lists read afresh.
    void reserveThree(TIMD010F1& d)
    {
        put("IMPATBAT", {{"PATNUM", "P2"}, {"RESNO", "8102021234567"}, {"PATNME", "나중간"}});
        put("IMPATBAT", {{"PATNUM", "P3"}, {"RESNO", "8203032234567"}, {"PATNME", "다마지"}});
        reserve(d, "P2", "나중간", "8102021234567");
        at<QPushButton>(d, "bbt_clear")->click();
        reserve(d, "P3", "다마지", "8203032234567");
        at<QPushButton>(d, "bbt_clear")->click();
        reserve(d);
        ASSERT_EQ(value("SELECT COUNT(*) FROM IMRESVMT WHERE STATUS = 'A'"), "3");
        d.FullRefresh();
    }
    // The clerk opens a visit by a double click on its row in a day list.
    static bool openFromList(TIMD010F1& d, const char* list, const QString& patnum)
    {
        auto* g = at<QTableWidget>(d, list);
        for (int r = 0; g && r < g->rowCount(); ++r)
            if (g->item(r, TIMD010F1::ReservedPatnum) && g->item(r, TIMD010F1::ReservedPatnum)->text() == patnum) {
                emit g->cellDoubleClicked(r, TIMD010F1::ReservedName);
                return d.Cur.PATNUM == patnum;
            }
        return false;
    }
    QStringList messages, questions;
    QString refuseQuestion;
    QString today, year;
    qvs::DialogFactory printHolder;
    qvs::DialogFactory packageDialog;
};

TEST_P(DeskActionsTest, ReserveReceiveAndCancelThroughTheButtons)
{
    TIMD010F1 d;
    reserve(d);
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT"), "A");
    EXPECT_TRUE(questions.contains("보험증번호가 없습니다...예약 하시겠습니까?"));
    EXPECT_EQ(at<QLabel>(d, "pn_status")->text(), "A");

    at<QPushButton>(d, "bbt_acpsav")->click();
    EXPECT_TRUE(questions.contains("보험증번호가 없습니다\r\n\r\n접수 하시겠습니까?"));
    const QString number = "A" + year.mid(2) + "0000001";
    EXPECT_EQ(value("SELECT STATUS || ORDSEQ FROM IMRESVMT"), "B" + number);
    EXPECT_TRUE(at<QLabel>(d, "StatusBar1")->text().endsWith(" 자료가 접수 되었습니다."));
    EXPECT_EQ(value("SELECT RESLT1 FROM IMEXAMMT WHERE EXMCOD = 'B003017'"), "6.0");
    EXPECT_EQ(value("SELECT REMARK || CAST(ORDNUM AS INTEGER) FROM IMMAGAMT"), "접수자료1");
    EXPECT_EQ(at<QLabel>(d, "pn_status")->text(), "B");

    exec("QVSOCSD", "UPDATE IMRESVMT SET MAGDAT = '" + today + "'");
    at<QPushButton>(d, "bbt_cancel")->click();
    EXPECT_EQ(messages.value(messages.size() - 1),
              "이미 일일마감이 완료 되었습니다.\r\n\r\n마감을 취소를 하신 후 접수취소를 하실 수 있습니다.");
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT"), "B");

    exec("QVSOCSD", "UPDATE IMRESVMT SET MAGDAT = NULL");
    at<QPushButton>(d, "bbt_cancel")->click();
    EXPECT_TRUE(questions.contains("김접수(P1)님의 접수 자료를 취소하시겠습니까?"));
    EXPECT_EQ(value("SELECT STATUS || ORDSEQ FROM IMRESVMT"), "A" + number);
    EXPECT_EQ(value("SELECT CAST(ORDNUM AS INTEGER) FROM IMMAGAMT WHERE REMARK = '접수취소자료'"), "2");
    EXPECT_EQ(count("QVSOCSD", "IMEXAMMT"), 0);
    EXPECT_EQ(count("QVSOCSD", "IMPOLL1T"), 0);
}

// A card request on the visit's receipts holds its reception cancel: while the
// desk that sent it waits for the terminal, told so with until when; once it no
// longer waits, told to settle it in [미결카드]; settled, the cancel goes through.
TEST_P(DeskActionsTest, AReceptionCancelWaitsForTheVisitsOpenCardRequest)
{
    TIMD010F1 d;
    reserve(d);
    at<QPushButton>(d, "bbt_acpsav")->click();
    ASSERT_EQ(value("SELECT STATUS FROM IMRESVMT"), "B");
    const db::ResultSet v =
        select("QVSOCSD", "SELECT PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT FROM IMRESVMT");
    ASSERT_EQ(v.rows, 1);
    QVSCARDQRow q;
    VisitKey{v.at(0, 0), v.at(1, 0), v.at(2, 0), v.at(3, 0), v.at(4, 0), v.at(5, 0)}.into(q);
    q.RECDAT = q.PAYDAT = q.ORDDAT = v.at(6, 0);
    q.CARTYP = "12";
    q.AMOUNT = "8000";
    q.WAITTO = qvs::now().addSecs(60).toString("yyyyMMdd HHmmss");
    RQVSCARDQ().Insert(q);

    messages.clear();
    at<QPushButton>(d, "bbt_cancel")->click();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.last(), pay::CardOnItsWayRefusal(q.WAITTO, false));
    EXPECT_TRUE(messages.last().contains("(" + pay::WaitClock(q.WAITTO) + "까지)")) << messages.last().toStdString();
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT"), "B");

    // Its desk stopped waiting without an answer: the request is the window's to settle.
    exec("QVSOCSD", "UPDATE QVSCARDQ SET WAITTO = NULL");
    at<QPushButton>(d, "bbt_cancel")->click();
    EXPECT_EQ(messages.last(), QString::fromUtf8(pay::kOpenCardRequestOfVisit));
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT"), "B");

    ASSERT_TRUE(pay::SettleCardRequest(q.REQNUM, false).ok);
    at<QPushButton>(d, "bbt_cancel")->click();
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT"), "A");
}

// After 초기화 a reservation of the visit the desk just showed is told what is
// stored (it is received), the desk shows it again, and its next save holds it;
// only a change made elsewhere since is named as a change.
TEST_P(DeskActionsTest, AfterTheClearAReservationOfTheVisitShownIsToldWhatIsStored)
{
    TIMD010F1 d;
    reserve(d);
    at<QPushButton>(d, "bbt_acpsav")->click();
    ASSERT_EQ(value("SELECT STATUS FROM IMRESVMT"), "B");
    for (const bool changedElsewhere : {false, true}) {
        SCOPED_TRACE(changedElsewhere ? "changed elsewhere" : "as shown");
        at<QPushButton>(d, "bbt_clear")->click();
        if (changedElsewhere)
            exec("QVSOCSD", "UPDATE IMRESVMT SET PADAMT = 9000");
        fillForm(d);
        messages.clear();
        at<QPushButton>(d, "bbt_rsvsav")->click();
        ASSERT_FALSE(messages.isEmpty());
        if (changedElsewhere)
            EXPECT_TRUE(messages.last().startsWith("조회한 뒤에 다른 곳에서 이 검진 자료가 바뀌었습니다.") &&
                        messages.last().contains("개인추가: 0 → 9,000"))
                << messages.last().toStdString();
        else
            EXPECT_EQ(messages.last(), "이미 접수된 검진 자료입니다.\r\n\r\n저장된 자료를 조회하였습니다.");
        EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT"), "B");
        EXPECT_EQ(at<QLabel>(d, "pn_status")->text(), "B");
        // The visit shown again: its remark is saved, not refused.
        messages.clear();
        at<QPlainTextEdit>(d, "mm_remark")->setPlainText("비고 저장");
        at<QPushButton>(d, "bbt_remark")->click();
        EXPECT_FALSE(messages.join("").contains("조회한 뒤에")) << messages.join(" / ").toStdString();
        EXPECT_EQ(value("SELECT REMARK FROM IMRESVMT"), "비고 저장");
    }
}

// A reserved visit received on another day the desk's way: "금일" shown by a
// double click on the visit form and unticked, the day typed into 검진일자.
TEST_P(DeskActionsTest, AReservedVisitIsReceivedOnADayTypedIntoTheExaminationDate)
{
    const Presented presented;
    TIMD010F1 d;
    d.show();
    d.activateWindow();
    reserve(d);
    auto* orddat = at<QDateEdit>(d, "dtp_orddat");
    auto* sameDay = at<QCheckBox>(d, "cbx_today");
    ASSERT_FALSE(sameDay->isVisible());
    QPoint spot;  // a point of the visit form that no control covers
    for (int y = orddat->y() + 40; spot.isNull() && y < at<QTabWidget>(d, "PageControl1")->y(); y += 4)
        for (int x = 4; spot.isNull() && x < 440; x += 4)
            if (!d.childAt(x, y))
                spot = QPoint(x, y);
    ASSERT_FALSE(spot.isNull());
    QTest::mouseDClick(&d, Qt::LeftButton, Qt::NoModifier, spot);
    ASSERT_TRUE(sameDay->isVisible());

    const QDate later = QDate::currentDate().addDays(3);
    sameDay->click();  // unticked: the stored day, today's reservation
    EXPECT_EQ(orddat->date(), QDate::currentDate());
    clickIntoText(orddat, 1);
    typeText(orddat, later.toString("yyyyMMdd"));
    EXPECT_EQ(orddat->date(), later);
    at<QPushButton>(d, "bbt_acpsav")->click();
    EXPECT_EQ(value("SELECT STATUS || ':' || ORDDAT || ':' || EXMDAT FROM IMRESVMT"),
              "B:" + later.toString("yyyyMMdd") + ":" + today);

    // Loaded again, the form shows the day it was received on; ticked, today.
    d.LoadVisit();
    EXPECT_EQ(orddat->date(), later);
    sameDay->click();
    EXPECT_EQ(orddat->date(), QDate::currentDate());

    // The day's lists of that day, its date typed into 조회일자, show it received.
    auto* seldat = at<QDateEdit>(d, "dtp_seldat");
    clickIntoText(seldat, 1);
    typeText(seldat, later.toString("yyyyMMdd"));
    EXPECT_EQ(seldat->date(), later);
    at<QTabWidget>(d, "PageControl2")->setCurrentIndex(1);
    EXPECT_EQ(at<QTabWidget>(d, "PageControl2")->tabText(1), "접(1)");
    EXPECT_TRUE(openFromList(d, "AdvStringGrid4", "P1"));
}

// What the desk shows is of the examinee and visit it holds: a new examinee
// looked up after a paid visit, a visit booked for another day loaded on a
// fresh desk, and a cancelled reservation.
TEST_P(DeskActionsTest, TheDeskShowsOnlyTheExamineeAndVisitItHolds)
{
    auto tabsOf = [](TIMD010F1& d) {
        auto* t = at<QTabWidget>(d, "PageControl1");
        return QStringList{t->tabText(1), t->tabText(2), t->tabText(3)};
    };
    const QStringList empty = {"검진현황(0)", "수납현황(0)", "이전판정(0)"};
    {
        SCOPED_TRACE("a new examinee after a paid visit");
        TIMD010F1 d;
        reserve(d);
        at<QPushButton>(d, "bbt_acpsav")->click();
        put("IMRECEMT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"RECDAT", today}, {"RECNUM", "1"}, {"RCPTYP", "Y"}, {"RCPDAT", today},
                         {"CASAMT", "5000"}, {"CARAMT", "3000"}});
        d.LoadVisit();
        ASSERT_EQ(tabsOf(d).mid(0, 2), QStringList({"검진현황(1)", "수납현황(1)"}));
        ASSERT_TRUE(at<QLabel>(d, "StatusBar1")->text().startsWith("김접수(P1)"));
        // As the new-examinee dialog hands its examinee over on 저장.
        put("IMPATBAT", {{"PATNUM", "P9"}, {"RESNO", "9002022345673"}, {"PATNME", "새사람"}, {"CUSTCD", "C1"},
                         {"USETYP", "Y"}});
        d.acceptResidentNumber("9002022345673");
        EXPECT_EQ(at<QLabel>(d, "pn_patnme")->text(), "새사람");
        EXPECT_EQ(tabsOf(d), empty);
        EXPECT_EQ(at<QTableWidget>(d, "AdvStringGrid1")->rowCount(), 0);
        EXPECT_EQ(at<QTableWidget>(d, "AdvStringGrid2")->rowCount(), 0);
        EXPECT_EQ(at<QLabel>(d, "StatusBar1")->text(), "새사람님의 자료가 없습니다.");
        EXPECT_EQ(at<QLabel>(d, "pn_status")->text(), "");
        // Back to the first examinee from the day's list: its tabs, no word on the other.
        ASSERT_TRUE(openFromList(d, "AdvStringGrid4", "P1"));
        EXPECT_EQ(at<QLabel>(d, "pn_patnme")->text(), "김접수");
        EXPECT_EQ(tabsOf(d).mid(0, 2), QStringList({"검진현황(1)", "수납현황(1)"}));
        EXPECT_EQ(at<QLabel>(d, "StatusBar1")->text(), "");
    }
    exec("QVSOCSD", "DELETE FROM IMRECEMT");
    exec("QVSOCSD", "DELETE FROM IMMAGAMT");
    exec("QVSOCSD", "UPDATE IMPATBAT SET CUSTCD = 'C1', USETYP = 'Y'");  // found by the examinee search
    {
        SCOPED_TRACE("a visit booked for tomorrow on a fresh desk");
        const QDate tomorrow = QDate::currentDate().addDays(1);
        exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'A', ORDSEQ = NULL, ORDDAT = '" +
                            tomorrow.toString("yyyyMMdd") + "' WHERE PATNUM = 'P1'");
        TIMD010F1 d;
        ASSERT_TRUE(at<QCheckBox>(d, "cbx_today")->isChecked());
        at<QDateEdit>(d, "dtp_seldat")->setDate(tomorrow);
        at<QLineEdit>(d, "ed_patnum")->setText("P1");
        emit at<QLineEdit>(d, "ed_patnum")->returnPressed();
        ASSERT_EQ(at<QLabel>(d, "pn_status")->text(), "A");
        EXPECT_EQ(at<QDateEdit>(d, "dtp_orddat")->date(), tomorrow);
        EXPECT_EQ(tabsOf(d).value(0), "검진현황(1)");
        // "금일" ticked: received today, whatever day it was booked for.
        at<QPushButton>(d, "bbt_acpsav")->click();
        EXPECT_EQ(value("SELECT STATUS || ':' || ORDDAT FROM IMRESVMT WHERE PATNUM = 'P1'"), "B:" + today);
        EXPECT_EQ(at<QDateEdit>(d, "dtp_orddat")->date(), QDate::currentDate());
        at<QPushButton>(d, "bbt_cancel")->click();
        ASSERT_EQ(value("SELECT STATUS FROM IMRESVMT WHERE PATNUM = 'P1'"), "A");
    }
    {
        SCOPED_TRACE("a cancelled reservation");
        TIMD010F1 d;
        at<QLineEdit>(d, "ed_patnum")->setText("P1");
        emit at<QLineEdit>(d, "ed_patnum")->returnPressed();
        ASSERT_EQ(at<QLabel>(d, "pn_status")->text(), "A");
        at<QPushButton>(d, "bbt_cancel")->click();
        ASSERT_EQ(value("SELECT STATUS FROM IMRESVMT WHERE PATNUM = 'P1'"), "C");
        EXPECT_TRUE(at<QLabel>(d, "StatusBar1")->text().endsWith(" 예약 자료가 취소 되었습니다."));
        for (const char* name : {"pn_patnme", "pn_res", "pn_sex", "pn_age", "pn_custnm", "pn_statnm"})
            EXPECT_EQ(at<QLabel>(d, name)->text(), "") << name;
        for (const char* name : {"ed_patnum", "ed_custcd", "ed_insuno"})
            EXPECT_EQ(at<QLineEdit>(d, name)->text(), "") << name;
        EXPECT_EQ(tabsOf(d), empty);
        EXPECT_TRUE(d.Cur.PATNUM.isEmpty());
        EXPECT_TRUE(at<QPushButton>(d, "bbt_rsvsav")->isEnabled());
    }
}

// The day closed at the daily closing's screen: the desk's reception cancel is
// refused in the closing's words; once the closing is cancelled there, the
// cancel meets the next step its rule names (the payment to cancel first).
TEST_P(DeskActionsTest, AReceptionCancelAfterTheClosingIsRefusedUntilTheClosingIsCancelled)
{
    // The cancel would open the payment dialog over a paid receipt: it stays away.
    const std::shared_ptr<void> payments(nullptr, [f = qvs::DialogRegistry::factory("IMD015F1")](void*) {
        qvs::DialogRegistry::add("IMD015F1", f);
    });
    qvs::DialogRegistry::remove("IMD015F1");
    TIMD010F1 d;
    reserve(d);
    at<QPushButton>(d, "bbt_acpsav")->click();
    ASSERT_EQ(value("SELECT STATUS FROM IMRESVMT"), "B");
    put("IMRECEMT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"RECDAT", today}, {"RECNUM", "9"}, {"RCPTYP", "Y"}, {"STATUS", "B"},
                     {"PKGAMT", "5000"}, {"CASAMT", "5000"}, {"CARAMT", "0"}, {"RCPDAT", today}});
    put("IMMAGAMT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", today}, {"ORDNUM", "5"}, {"CASAMT", "5000"}, {"CARAMT", "0"},
                     {"RECDAT", today}, {"RECNUM", "9"}, {"PKGCOD", "PK01"}, {"CUSTCD", "C1"}, {"RCPTYP", "Y"}});

    std::unique_ptr<QWidget> closing(qvs::ScreenRegistry::factory("CLO010F1")(nullptr));
    ASSERT_NE(closing, nullptr);
    closing->show();
    at<QPushButton>(*closing, "bbt_insert")->click();
    ASSERT_EQ(value("SELECT MAGDAT FROM IMRESVMT"), today);

    messages.clear();
    at<QPushButton>(d, "bbt_cancel")->click();
    EXPECT_EQ(messages, QStringList{"이미 일일마감이 완료 되었습니다.\r\n\r\n마감을 취소를 하신 후 접수취소를 하실 수 있습니다."});
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT"), "B");

    at<QAbstractButton>(*closing, "rg_mag_0")->click();  // the closed rows
    at<QPushButton>(*closing, "bbt_delete")->click();
    ASSERT_EQ(value("SELECT COALESCE(MAGDAT, '') FROM IMRESVMT"), "");
    messages.clear();
    at<QPushButton>(d, "bbt_cancel")->click();
    EXPECT_EQ(messages, QStringList{"수납내역이 있습니다.\r\n\r\n수납 취소를 하신 후 접수 취소를 하실 수 있습니다."});
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT"), "B");
}

// A received visit already claimed is refused until the claim is cancelled; one
// written into a transmission file is cancelled once the clerk, told the file
// must be made again, says so.
TEST_P(DeskActionsTest, AClaimedOrTransmittedVisitTellsWhatStandsInTheWayOfTheCancel)
{
    TIMD010F1 d;
    reserve(d);
    at<QPushButton>(d, "bbt_acpsav")->click();
    ASSERT_EQ(value("SELECT STATUS FROM IMRESVMT"), "B");
    const struct {
        const char* column;
        const char* value;
        bool answer;  // to the question, where one is asked
        const char* said;
        const char* status;
    } cases[] = {
        {"CRQNUM", "202503010001", true,
         "사업장청구(202503010001)된 자료입니다.\r\n\r\n사업장청구를 취소하신 후 접수 취소를 하실 수 있습니다.", "B"},
        {"URQNUM", "202503020002", true,
         "공단청구(202503020002)된 자료입니다.\r\n\r\n공단청구를 취소하신 후 접수 취소를 하실 수 있습니다.", "B"},
        {"TRQNUM", "202503030003", true,
         "공단청구(202503030003)된 자료입니다.\r\n\r\n공단청구를 취소하신 후 접수 취소를 하실 수 있습니다.", "B"},
        {"NFILNM", "12345678_20250301_01.xml", false,
         "공단전송파일(12345678_20250301_01.xml)에 담긴 자료입니다.\r\n\r\n접수 취소 후 공단전송자료생성에서 그 "
         "사업장의 파일을 다시 만드셔야 합니다.\r\n\r\n취소하시겠습니까?",
         "B"},
        {"NFILNM", "12345678_20250301_01.xml", true,
         "공단전송파일(12345678_20250301_01.xml)에 담긴 자료입니다.\r\n\r\n접수 취소 후 공단전송자료생성에서 그 "
         "사업장의 파일을 다시 만드셔야 합니다.\r\n\r\n취소하시겠습니까?",
         "A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + (c.answer ? " yes" : " no"));
        exec("QVSOCSD", QStringLiteral("UPDATE IMRESVMT SET %1 = '%2'").arg(c.column, c.value));
        messages.clear();
        questions.clear();
        refuseQuestion = c.answer ? QString() : QStringLiteral("공단전송파일");
        at<QPushButton>(d, "bbt_cancel")->click();
        const QStringList& told = QString(c.column) == "NFILNM" ? questions.mid(1) : messages;
        EXPECT_EQ(told, QStringList{QString::fromUtf8(c.said)});
        EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT"), c.status);
        exec("QVSOCSD", QStringLiteral("UPDATE IMRESVMT SET %1 = NULL").arg(c.column));
    }
    EXPECT_EQ(value("SELECT CAST(ORDNUM AS INTEGER) FROM IMMAGAMT WHERE REMARK = '접수취소자료'"), "2");
}

// Every day list of the desk, cell by cell, with its tab's caption.
static QStringList deskLists(TIMD010F1& d)
{
    QStringList out;
    for (const char* name : {"AdvStringGrid3", "AdvStringGrid4", "AdvStringGrid12", "AdvStringGrid7", "AdvStringGrid9",
                             "AdvStringGrid11", "AdvStringGrid5", "AdvStringGrid6"}) {
        auto* g = d.findChild<QTableWidget*>(QLatin1String(name));
        EXPECT_NE(g, nullptr) << name;
        if (!g)
            continue;
        auto* tabs = qobject_cast<QTabWidget*>(g->parentWidget()->parentWidget()->parentWidget());
        out << QStringLiteral("%1 %2x%3 %4")
                   .arg(QLatin1String(name))
                   .arg(g->rowCount())
                   .arg(g->columnCount())
                   .arg(tabs ? tabs->tabText(tabs->indexOf(g->parentWidget())) : QString());
        for (int r = 0; r < g->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < g->columnCount(); ++c)
                row << (g->item(r, c) ? g->item(r, c)->text() : QStringLiteral("<none>"));
            out << row.join(QLatin1Char('|'));
        }
    }
    for (const char* name : {"pn_total1", "pn_total2", "pn_total3", "pn_total4"})
        if (auto* l = d.findChild<QLabel*>(QLatin1String(name)))
            out << QStringLiteral("%1 %2").arg(QLatin1String(name), l->text());
    return out;
}

// Everything the desk shows: each named control's text, choice, tick, state and
// visibility, every grid's cells and headers, every tab's caption.
static QStringList deskShown(TIMD010F1& d)
{
    QStringList out;
    for (QWidget* w : d.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        QString v;
        if (auto* e = qobject_cast<QLineEdit*>(w))
            v = e->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            v = l->text();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            v = c->currentText();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            v = QString::number(b->isChecked());
        else if (auto* t = qobject_cast<QPlainTextEdit*>(w))
            v = t->toPlainText();
        else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
            v = s->text();
        else if (auto* g = qobject_cast<QTableWidget*>(w)) {
            QStringList cells;
            for (int c = 0; c < g->columnCount(); ++c)
                cells << (g->horizontalHeaderItem(c) ? g->horizontalHeaderItem(c)->text() : QString());
            for (int r = 0; r < g->rowCount(); ++r)
                for (int c = 0; c < g->columnCount(); ++c)
                    cells << (g->item(r, c) ? g->item(r, c)->text() : QStringLiteral("<none>"));
            v = cells.join(QLatin1Char('|'));
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                v += tabs->tabText(i) + QLatin1Char('|');
        }
        out << QStringLiteral("%1 %2%3 %4").arg(name).arg(w->isEnabled()).arg(w->isVisibleTo(&d)).arg(v);
    }
    return out;
}

// Every day list of the desk, each read with its tab current.
static QStringList deskListsTabByTab(TIMD010F1& d)
{
    for (const char* name : {"PageControl2", "PageControl3"}) {
        auto* tabs = d.findChild<QTabWidget*>(QLatin1String(name));
        if (!tabs)
            continue;
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i)
            tabs->setCurrentIndex(i);
        tabs->setCurrentIndex(was);
    }
    return deskLists(d);
}

// The desk refreshes its lists in place after a reception or a cancel; they must
// read as those of a desk opened afresh on the same day.
TEST_P(DeskActionsTest, DayListsAfterReceptionAndCancelMatchAFreshDesk)
{
    TIMD010F1 d;
    reserveThree(d);
    if (HasFatalFailure())
        return;
    auto* reserved = at<QTableWidget>(d, "AdvStringGrid3");
    auto* received = at<QTableWidget>(d, "AdvStringGrid4");
    for (const char* patnum : {"P2", "P1", "P3"}) {
        SCOPED_TRACE(patnum);
        ASSERT_TRUE(openFromList(d, "AdvStringGrid3", patnum));
        at<QPushButton>(d, "bbt_acpsav")->click();
        ASSERT_EQ(value(QStringLiteral("SELECT STATUS FROM IMRESVMT WHERE PATNUM = '%1'").arg(patnum)), "B");
        TIMD010F1 fresh;
        EXPECT_EQ(deskLists(d), deskLists(fresh));
    }
    EXPECT_EQ(reserved->rowCount(), 0);
    ASSERT_TRUE(openFromList(d, "AdvStringGrid4", "P1"));
    at<QPushButton>(d, "bbt_cancel")->click();
    ASSERT_EQ(value("SELECT STATUS FROM IMRESVMT WHERE PATNUM = 'P1'"), "A");
    TIMD010F1 fresh;
    EXPECT_EQ(deskLists(d), deskLists(fresh));
    EXPECT_EQ(reserved->rowCount(), 1);
    EXPECT_EQ(received->rowCount(), 2);
}

// After the reception the form shows the visit from what the reception wrote;
// what it shows is what a fresh load of the visit shows, every control and list,
// whatever the clerk chose at the desk.
TEST_P(DeskActionsTest, TheFormAfterAReceptionShowsWhatAFreshLoadShows)
{
    // An earlier round of the examinee (the judgement tab and the history list it)
    // and a paid receipt (the receipt days list it).
    put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", "20200105"}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20200105"}, {"STATUS", "B"}, {"CUSTCD", "C1"}});
    struct Case {
        const char* name;
        const char* custyp;  // the workplace-type choice the clerk clicks, or none
        QString remark;
        bool paid;
    };
    for (const Case& c : std::vector<Case>{{"as reserved", nullptr, "", false},
                                           {"paid at the desk, with a remark", "rg_custyp_2", "두 줄\n메모", true},
                                           {"the workplace pays", "rg_custyp_1", "메모", false}}) {
        SCOPED_TRACE(c.name);
        exec("QVSOCSD", QStringLiteral("DELETE FROM IMRESVMT WHERE ORDDAT = '%1'").arg(today));
        emptyTables({"IMRESVPT", "IMEXAMMT", "IMEXRAYT", "IMMAGAMT", "IMRECEMT", "IMPOLL1T"});
        TIMD010F1 d;
        reserve(d);
        if (c.paid)
            put("IMRECEMT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                             {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"RECDAT", today}, {"RECNUM", "1"},
                             {"RCPTYP", "Y"}, {"RCPDAT", today}, {"CASAMT", "2000"}, {"CARAMT", "3000"}});
        d.FullRefresh();
        ASSERT_TRUE(openFromList(d, "AdvStringGrid3", "P1"));
        if (c.custyp)
            at<QAbstractButton>(d, c.custyp)->click();
        at<QPlainTextEdit>(d, "mm_remark")->setPlainText(c.remark);
        at<QPushButton>(d, "bbt_acpsav")->click();
        ASSERT_EQ(value("SELECT STATUS FROM IMRESVMT WHERE PATNUM = 'P1' AND ORDDAT = '" + today + "'"), "B");
        const QStringList afterReception = deskShown(d);
        d.LoadVisit();
        EXPECT_EQ(afterReception, deskShown(d));
        TIMD010F1 fresh;
        EXPECT_EQ(deskLists(d), deskLists(fresh));
    }
}

// On screen, a reception refreshes the lists in view; the tabs out of view show
// their counts at once and their lists when they come up, as a fresh desk's.
TEST_P(DeskActionsTest, ListsOutOfViewCountAtOnceAndFillWhenTheirTabComesUp)
{
    TIMD010F1 d;
    reserveThree(d);
    if (HasFatalFailure())
        return;
    d.show();
    auto* visits = at<QTabWidget>(d, "PageControl2");
    auto captions = [&](TIMD010F1& w) {
        QStringList out;
        for (const char* name : {"PageControl2", "PageControl3"}) {
            auto* tabs = at<QTabWidget>(w, name);
            for (int i = 0; i < tabs->count(); ++i)
                out << tabs->tabText(i);
        }
        return out;
    };
    const std::vector<std::tuple<const char*, const char*, int>> steps = {
        {"AdvStringGrid3", "P2", 0}, {"AdvStringGrid3", "P1", 1}, {"AdvStringGrid4", "P1", 0},
        {"AdvStringGrid3", "P3", 2}};
    for (const auto& [list, patnum, tab] : steps) {
        SCOPED_TRACE(std::string(list) + " " + patnum);
        visits->setCurrentIndex(list == std::string("AdvStringGrid3") ? 0 : 1);
        ASSERT_TRUE(openFromList(d, list, patnum));
        at<QPushButton>(d, list == std::string("AdvStringGrid3") ? "bbt_acpsav" : "bbt_cancel")->click();
        // Another tab in view for the next reception: its list reads afresh when it comes up.
        visits->setCurrentIndex(tab);
        TIMD010F1 fresh;
        EXPECT_EQ(captions(d), captions(fresh));
        EXPECT_EQ(deskListsTabByTab(d), deskLists(fresh));
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMRESVMT WHERE STATUS = 'B'"), "2");
}

// The desk on screen through a day of saves: reservations through the package
// dialog, receptions (one paying at the desk, one moving to another workplace),
// examinees of one name, the cancel of a reception and of a reservation. After
// each save every tab shows the count of a fresh desk, and every list, once its
// tab has come up, the rows of a fresh desk.
TEST_P(DeskActionsTest, ListsAfterNewChangedAndCancelledVisitsMatchAFullRead)
{
    put("IMCUSTMT", {{"CUSTCD", "C2"}, {"CUSTYP", "1"}, {"CUSTNM", "가나물산"}, {"DISRAT", "0"}});
    for (const auto& [patnum, resno, name] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"P2", "8102021234567", "나중간"}, {"P3", "8203032234567", "다마지"}, {"P0", "7904041234567", "김접수"},
             {"P9", "7505051234567", "Kim"}})
        put("IMPATBAT", {{"PATNUM", patnum}, {"RESNO", resno}, {"PATNME", name}});
    // The package dialog gives the reserved visit its package, with an amount the
    // examinee pays when the visit is received as paying at the desk.
    QString packaged;
    qvs::DialogRegistry::add("IMD017F1", [&](QWidget* parent) {
        put("IMRESVPT", {{"PATNUM", packaged}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"PKGCOD", "PK01"}, {"PKGNME", "일반"},
                         {"PKGTYP", "01"}, {"PKGAMT", "30000"}, {"CSTAMT", "30000"}, {"INSAMT", "0"},
                         {"EXAMYY", year}});
        exec("QVSOCSD", "UPDATE IMRESVMT SET PKGCOD = 'PK01', PKGNME = '일반' WHERE PATNUM = '" + packaged + "'");
        auto* dialog = new QDialog(parent);
        QTimer::singleShot(0, dialog, &QDialog::accept);
        return dialog;
    });
    TIMD010F1 d;
    d.show();
    auto* visits = at<QTabWidget>(d, "PageControl2");
    auto* payments = at<QTabWidget>(d, "PageControl3");
    auto captions = [&](TIMD010F1& w) {
        QStringList out;
        for (const char* name : {"PageControl2", "PageControl3"}) {
            auto* tabs = at<QTabWidget>(w, name);
            for (int i = 0; i < tabs->count(); ++i)
                out << tabs->tabText(i);
        }
        return out;
    };
    auto sameAsFresh = [&](const std::string& step) {
        SCOPED_TRACE(step);
        TIMD010F1 fresh;
        EXPECT_EQ(captions(d), captions(fresh));
        EXPECT_EQ(deskListsTabByTab(d), deskLists(fresh));
    };
    for (const auto& [patnum, name, resno] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"P2", "나중간", "8102021234567"}, {"P1", "김접수", "8001011234567"}, {"P9", "Kim", "7505051234567"},
             {"P3", "다마지", "8203032234567"}, {"P0", "김접수", "7904041234567"}}) {
        packaged = patnum;
        fillForm(d, patnum, name, resno);
        at<QPushButton>(d, "bbt_rsvsav")->click();
        ASSERT_EQ(value(QStringLiteral("SELECT STATUS FROM IMRESVMT WHERE PATNUM = '%1'").arg(patnum)), "A");
        sameAsFresh(std::string("reserved ") + patnum);
        at<QPushButton>(d, "bbt_clear")->click();
    }
    // Receptions, with the sums of all visits or of the received ones in view
    // while one moves a visit to another workplace, and other tabs afterwards.
    struct Reception {
        const char* patnum;
        bool paysAtDesk;
        const char* workplace;
        int savingTabs[2], afterTabs[2];
    };
    const Reception receptions[] = {{"P1", true, "C1", {0, 0}, {1, 1}},
                                    {"P0", false, "C2", {3, 2}, {0, 0}},
                                    {"P3", true, "C1", {0, 0}, {3, 2}},
                                    {"P9", false, "C2", {3, 2}, {0, 1}}};
    for (const auto& [patnum, paysAtDesk, workplace, savingTabs, afterTabs] : receptions) {
        visits->setCurrentIndex(0);
        ASSERT_TRUE(openFromList(d, "AdvStringGrid3", patnum));
        if (paysAtDesk)
            at<QAbstractButton>(d, "rg_custyp_2")->click();
        at<QLineEdit>(d, "ed_custcd")->setText(workplace);
        visits->setCurrentIndex(savingTabs[0]);
        payments->setCurrentIndex(savingTabs[1]);
        at<QPushButton>(d, "bbt_acpsav")->click();
        ASSERT_EQ(value(QStringLiteral("SELECT STATUS || CUSTCD FROM IMRESVMT WHERE PATNUM = '%1'").arg(patnum)),
                  QStringLiteral("B") + workplace);
        visits->setCurrentIndex(afterTabs[0]);
        payments->setCurrentIndex(afterTabs[1]);
        sameAsFresh(std::string("received ") + patnum);
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMRECEMT WHERE RCPTYP = 'N'"), "2");
    // A reception cancelled from the received list, then a reservation.
    visits->setCurrentIndex(1);
    ASSERT_TRUE(openFromList(d, "AdvStringGrid4", "P3"));
    at<QPushButton>(d, "bbt_cancel")->click();
    ASSERT_EQ(value("SELECT STATUS FROM IMRESVMT WHERE PATNUM = 'P3'"), "A");
    sameAsFresh("reception of P3 cancelled");
    visits->setCurrentIndex(0);
    ASSERT_TRUE(openFromList(d, "AdvStringGrid3", "P2"));
    at<QPushButton>(d, "bbt_cancel")->click();
    ASSERT_EQ(value("SELECT STATUS FROM IMRESVMT WHERE PATNUM = 'P2'"), "C");
    sameAsFresh("reservation of P2 cancelled");
    qvs::DialogRegistry::remove("IMD017F1");
}

TEST_P(DeskActionsTest, NoToTheLifeTransitionQuestionDrawsNoNumber)
{
    TIMD010F1 d;
    reserve(d);
    at<QLabel>(d, "pn_age")->setText("40");
    refuseQuestion = "생애전환기";
    at<QPushButton>(d, "bbt_acpsav")->click();
    EXPECT_TRUE(questions.contains(
        "생애전환기 대상자입니다.\r\n현재 일반검진으로 되어있습니다.\r\n\r\n접수를 진행 하시겠습니까?"));
    EXPECT_EQ(value("SELECT STATUS || COALESCE(ORDSEQ, '') FROM IMRESVMT"), "A");
    EXPECT_TRUE(column("QVSOCSD", "SELECT DTLNME FROM IMOCODMT WHERE GRPCOD = 'ACP'").isEmpty());
    EXPECT_EQ(count("QVSOCSD", "IMEXAMMT"), 0);
}

// An examinee removed elsewhere since the desk showed the visit is told first,
// before any question, and nothing is written.
TEST_P(DeskActionsTest, AReceptionOfAnExamineeRemovedElsewhereIsRefusedBeforeAnyQuestion)
{
    TIMD010F1 d;
    reserve(d);
    at<QLineEdit>(d, "ed_insuno")->clear();  // else asked about first
    exec("QVSOCSD", "DELETE FROM IMPATBAT WHERE PATNUM = 'P1'");
    messages.clear();
    questions.clear();
    at<QPushButton>(d, "bbt_acpsav")->click();
    EXPECT_EQ(messages, QStringList{"수진자 정보가 없습니다.\r\n\r\n다시 확인하세요"});
    EXPECT_TRUE(questions.isEmpty()) << questions.join(" / ").toStdString();
    EXPECT_EQ(value("SELECT STATUS || COALESCE(ORDSEQ, '') FROM IMRESVMT"), "A");
    EXPECT_EQ(count("QVSOCSD", "IMEXAMMT"), 0);
}

TEST_P(DeskActionsTest, LinkedSiteHandsOverAfterTheReception)
{
    db::ConnectionSpec site = db::Databases::definition("QVSOCSC");
    if (engine() == db::Engine::SQLite)
        site.file = dir_->filePath("vemar.sqlite");
    else
        site.schema = schemas_[0] + "_his", schemas_ << site.schema;
    db::Databases::define("vemar", site);
    db::Schema::create(db::Databases::session("vemar"), {"OSBQUE01"});
    G_SiteCode = "vemar";
    his::FakeHospitalLink* fake = his::FakeHospitalLink::install();
    TIMD010F1 d;
    d.show();
    EXPECT_EQ(fake->nameSpace, "VEMAR");
    reserve(d);
    at<QPushButton>(d, "bbt_acpsav")->click();
    EXPECT_EQ(value("SELECT STATUS FROM IMRESVMT"), "B");
    EXPECT_EQ(count("vemar", "OSBQUE01"), 1);
    // "혈액형 제외" is ticked: the blood-type item is neither queried nor marked.
    QStringList queried;
    for (const auto& c : fake->callsOf(his::kOrderRecord))
        queried << c.params[4];
    EXPECT_EQ(queried.size(), 2);
    EXPECT_EQ(fake->callsOf(his::kPostRecord).size(), 2u);
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMCOD FROM IMEXAMMT WHERE PROTYP = 'A' ORDER BY EXMCOD"),
              QStringList({"B003017", "L2001"}));
}

TEST_P(DeskActionsTest, VisitNotFoundStopsWithAMessageAndHandsNothingOver)
{
    G_SiteCode = "vemar";
    his::FakeHospitalLink* fake = his::FakeHospitalLink::install();
    TIMD010F1 d;
    fillForm(d);
    at<QLineEdit>(d, "ed_insuno")->setText("123");
    at<QPushButton>(d, "bbt_acpsav")->setEnabled(true);
    at<QPushButton>(d, "bbt_acpsav")->click();
    EXPECT_EQ(messages.value(messages.size() - 1), "등록된 자료가 없습니다.");
    EXPECT_TRUE(fake->calls.empty());
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 0);
}

QVS_BOTH_ENGINES(DeskActionsTest);
