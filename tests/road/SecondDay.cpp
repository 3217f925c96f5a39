// The second day at the desk, the cashier's screen and the closing.
#include "road/SecondDay.h"

#include "app/shell/ScreenRegistry.h"
#include "app/shell/TQVSIEXMF.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "reports/PdfPages.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest-spi.h>
#include <memory>
#include <optional>
#include <iostream>

namespace road {

namespace {

QString sdAmount(QWidget* in, const char* name)
{
    auto* e = drive::get<QLineEdit>(in, QLatin1String(name));
    return e ? e->text().trimmed() : QString();
}

// A tab of a tab control made current as a click does; its caption.
QString sdOpenTab(QWidget* in, const char* tabs, const char* page)
{
    auto* t = drive::get<QTabWidget>(in, QLatin1String(tabs));
    auto* p = drive::get<QWidget>(in, QLatin1String(page));
    if (!t || !p)
        return {};
    t->setCurrentWidget(p);
    QApplication::processEvents();
    return t->tabText(t->currentIndex());
}

}  // namespace

void SecondDay::walkSecondDay(DayTwo last)
{
    FirstDay::walkTo(FirstDay::Transmission);
    if (HasFatalFailure())
        return;
    // The walk runs both days on one calendar date: the first day's closing is
    // dated the day before, as it is for the clinic, so that the second day's
    // money is not refused as landing on a closed day.
    exec("QVSOCSD", "UPDATE IMMACAST SET MAGDAT = :D WHERE MAGDAT = :T",
         {{"D", db::Value::fromText(QDate::currentDate().addDays(-1).toString("yyyyMMdd"))},
          {"T", db::Value::fromText(QDate::currentDate().toString("yyyyMMdd"))}});
    firstDay = QDate::currentDate();
    tomorrow = firstDay.addDays(1);
    const std::function<void()> steps[] = {
        [this] { findExaminee(); },    [this] { moveReservation(); },     [this] { splitPayment(); },
        [this] { cancelCardAtCashier(); }, [this] { payRestAtDesk(); },   [this] { reprintReceipt(); },
        [this] { cancelAfterClosing(); }, [this] { receiveAgainAndPayPart(); },
        [this] { duesThroughTheClosing(); }, [this] { restrictedLogin(); }};
    for (int s = 0; s <= int(last); ++s) {
        SCOPED_TRACE(::testing::Message() << "second day, step " << s + 1);
        messages.clear();
        questions.clear();
        // The steps before this case's own are walked for the state they leave:
        // their checks are their own cases'; only a step that could not go on
        // stops this one.
        ::testing::TestPartResultArray before;
        {
            std::optional<::testing::ScopedFakeTestPartResultReporter> quiet;
            if (s < int(last))
                quiet.emplace(::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &before);
            steps[s]();
        }
        for (int i = 0; i < before.size(); ++i)
            if (before.GetTestPartResult(i).fatally_failed()) {
                ADD_FAILURE() << "second day, step " << s + 1 << " could not go on, so neither can this one: "
                              << before.GetTestPartResult(i).message();
                return;
            }
        if (main)
            closeScreens();
        if (HasFatalFailure() || qEnvironmentVariableIsSet("QVS_ROAD_TRACE"))
            std::cerr << "second day, step " << s + 1 << (HasFatalFailure() ? " stopped the walk" : " done")
                      << (before.size() ? ", with failed checks of its own case" : "") << "\n";
        if (HasFatalFailure())
            return;
    }
}

void SecondDay::answer(QWidget* w, Answers& a)
{
    a.windows << w->objectName();
    if (a.special && a.special(w))
        return;
    if (auto* files = qobject_cast<QFileDialog*>(w)) {
        drive::chooseFile(a.pdf)(files);
        return;
    }
    // No printer here: the run offers the preview.
    if (auto* preview = w->findChild<QAbstractButton*>(QStringLiteral("bbt_preview"))) {
        preview->click();
        return;
    }
    if (w->findChild<QAbstractButton*>(QStringLiteral("bbt_savepdf"))) {
        if (!a.pdf.isEmpty())
            drive::click(w, "bbt_savepdf");
        drive::click(w, "bbt_close");
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        messages << box->text().trimmed();
        if (auto* yes = box->button(QMessageBox::Yes))
            yes->click();
        else
            box->accept();
        return;
    }
    if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
    else
        w->close();
}

void SecondDay::swipeCard(QWidget* m)
{
    drive::type(m, "ed_cardtx", QStringLiteral("4111111111111111=2712"));
    drive::click(m, "bbt_signcl");
    drive::click(m, "bbt_recsav");
    if (m->isVisible())
        drive::click(m, "bbt_Exit");
}

void SecondDay::typeDate(QDateEdit* field, const QDate& date)
{
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->isEnabled()) << field->objectName().toStdString() << " is disabled";
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, date.toString(QStringLiteral("yyyyMMdd")));
    QTest::keyClick(field, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(field->date(), date) << field->objectName().toStdString() << " does not take the typed digits "
                                   << date.toString(QStringLiteral("yyyyMMdd")).toStdString();
}

QStringList SecondDay::tableRows(const QTableWidget* list, const QList<int>& cols)
{
    QStringList out;
    for (int r = 0; list && r < list->rowCount(); ++r) {
        QStringList cells;
        bool any = false;
        for (int c : cols) {
            const QTableWidgetItem* it = list->item(r, c);
            cells << (it ? it->text().trimmed() : QString());
            any = any || !cells.back().isEmpty();
        }
        if (any)
            out << cells.join(u'|');
    }
    return out;
}

QStringList SecondDay::wholeCardNumbers()
{
    // The only place the walk reads a stored column: what the tables keep of a card.
    static const QRegularExpression whole(QStringLiteral("\\d{13,}"));
    QStringList found;
    for (const char* table : {"IMRECEMT", "IMMAGAMT"})
        for (const QString& v : column(QStringLiteral("QVSOCSD"), QStringLiteral("SELECT CARDNO FROM %1").arg(table)))
            if (whole.match(QString(v).remove(u'-').remove(u' ')).hasMatch())
                found << QString::fromLatin1(table) + u':' + v;
    return found;
}

QPoint SecondDay::emptySpotOfVisitForm(QWidget* desk)
{
    // The visit form lies left of the day lists, below the filter strip and above the amount tabs.
    auto* lists = drive::get<QWidget>(desk, "PageControl2");
    auto* from = drive::get<QWidget>(desk, "dtp_exmdat");
    auto* amounts = drive::get<QWidget>(desk, "PageControl1");
    if (!lists || !from || !amounts)
        return {};
    for (int y = from->y() + 2; y < amounts->y(); y += 4)
        for (int x = 4; x < lists->x(); x += 4)
            if (!desk->childAt(x, y))
                return {x, y};
    return {};
}

QWidget* SecondDay::findAtDesk(const QString& typed, const QDate& day)
{
    QWidget* d = open(QStringLiteral("qv_IMD010F1"));
    if (!d)
        return nullptr;
    typeDate(drive::get<QDateEdit>(d, "dtp_seldat"), day);
    auto* number = drive::get<QLineEdit>(d, "ed_patnum");
    number->setText(typed);
    emit number->returnPressed();
    QApplication::processEvents();
    return d;
}

// 예약/접수: 조회일자 the first day; the examinee found by name (수진자명 and
// Enter), then again by the number the desk gave; the visit and its payments shown.
void SecondDay::findExaminee()
{
    QWidget* d = findAtDesk(QStringLiteral("홍길동"), firstDay);
    ASSERT_NE(d, nullptr);
    firstPatnum = drive::get<QLineEdit>(d, "ed_patnum")->text().trimmed();
    EXPECT_EQ(drive::get<QLabel>(d, "pn_patnme")->text(), QStringLiteral("홍길동"));
    EXPECT_TRUE(!firstPatnum.isEmpty() && firstPatnum != QStringLiteral("홍길동"))
        << "the name did not give the examinee's number: " << firstPatnum.toStdString();
    const auto shown = [&] {
        QStringList seen;
        seen << drive::get<QLabel>(d, "pn_patnme")->text() << drive::get<QLabel>(d, "pn_statnm")->text()
             << sdAmount(d, "ned_casamt") << sdAmount(d, "ned_caramt") << sdAmount(d, "ned_misamt");
        seen << sdOpenTab(d, "PageControl1", "ts_hist")
             << tableRows(drive::get<QTableWidget>(d, "AdvStringGrid1"), {1, 2, 3, 4}).join(u',');
        seen << sdOpenTab(d, "PageControl1", "ts_rcp")
             << tableRows(drive::get<QTableWidget>(d, "AdvStringGrid2"), {1, 4, 5, 6, 7}).join(u',');
        return seen;
    };
    // The first day's visit, judged: 5,000 in cash and 3,000 by card, nothing owed.
    const QStringList expected = {QStringLiteral("홍길동"),
                                  QStringLiteral("완료"),
                                  "5,000",
                                  "3,000",
                                  "0",
                                  QStringLiteral("검진현황(1)"),
                                  dashed(firstDay) + QStringLiteral("|02|1|완료"),
                                  QStringLiteral("수납현황(1)"),
                                  dashed(firstDay) + QStringLiteral("|8,000|5,000|3,000|0")};
    EXPECT_EQ(shown(), expected) << "found by name";
    shot(QStringLiteral("21-found-by-name"));

    // 초기화, then the number typed.
    drive::click(d, "bbt_clear");
    auto* number = drive::get<QLineEdit>(d, "ed_patnum");
    number->setText(firstPatnum);
    emit number->returnPressed();
    QApplication::processEvents();
    EXPECT_EQ(shown(), expected) << "found by number";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
}

// A reservation moved to another day: the reservation date (예약일자) is part of
// the visit key and stays disabled, so the visit is cancelled (예약취소) and
// reserved again with 검진일자 the new day.
void SecondDay::moveReservation()
{
    who = {QStringLiteral("이순신"), QStringLiteral("750428-1234561"), QStringLiteral("45678901234"), true, {}};
    patnum.clear();
    QWidget* d = registerAndReserve();
    ASSERT_NE(d, nullptr);
    if (HasFatalFailure())
        return;
    const QString number = patnum;
    EXPECT_FALSE(drive::get<QDateEdit>(d, "dtp_exmdat")->isEnabled()) << "예약일자 can be changed";
    EXPECT_EQ(sdOpenTab(d, "PageControl2", "ts_rsv"), QStringLiteral("예(1)"));
    EXPECT_EQ(tableRows(drive::get<QTableWidget>(d, "AdvStringGrid3"), {2}), QStringList{who.name});

    ASSERT_TRUE(drive::get<QWidget>(d, "bbt_cancel")->isEnabled());
    EXPECT_EQ(drive::get<QAbstractButton>(d, "bbt_cancel")->text(), QStringLiteral("예약취소"));
    questions.clear();
    drive::click(d, "bbt_cancel");
    EXPECT_EQ(questions, QStringList{QStringLiteral("%1(%2)님의 예약 자료를 취소하시겠습니까?").arg(who.name, number)});
    EXPECT_EQ(status(d),
              QStringLiteral("%1(%2)님의 %3 예약 자료가 취소 되었습니다.").arg(who.name, number, dashed(firstDay)));
    EXPECT_EQ(sdOpenTab(d, "PageControl2", "ts_rsv"), QStringLiteral("예(0)"));
    // The form shows no visit: no state, package or amounts, and only 진료예약 of the visit's actions.
    const auto visitShown = [&](QWidget* desk) {
        QStringList shown{drive::get<QLabel>(desk, "pn_statnm")->text(), drive::get<QLabel>(desk, "pn_pkgnme")->text(),
                          sdAmount(desk, "ned_pkgamt"), sdAmount(desk, "ned_rptamt")};
        for (const char* b : {"bbt_rsvsav", "bbt_acpsav", "bbt_cancel", "bbt_exmadd", "bbt_print", "bbt_recsav"})
            if (drive::get<QWidget>(desk, QLatin1String(b))->isEnabled())
                shown << QLatin1String(b);
        shown << sdOpenTab(desk, "PageControl1", "ts_hist")
              << tableRows(drive::get<QTableWidget>(desk, "AdvStringGrid1"), {1, 4}).join(u',');
        return shown;
    };
    const QStringList none = {"", "", "0", "0", "bbt_rsvsav", QStringLiteral("검진현황(0)"), ""};
    EXPECT_EQ(visitShown(d), none) << "after 예약취소";
    shot(QStringLiteral("22-reservation-cancelled"));

    // The examinee again by number: no visit; 검진일자 typed, 진료예약 as before.
    auto* patnumEdit = drive::get<QLineEdit>(d, "ed_patnum");
    patnumEdit->setText(number);
    emit patnumEdit->returnPressed();
    QApplication::processEvents();
    EXPECT_EQ(status(d), who.name + QStringLiteral("님의 자료가 없습니다."));
    ASSERT_TRUE(drive::get<QWidget>(d, "bbt_rsvsav")->isEnabled()) << "진료예약 disabled";
    // 금일, shown by a double click on an empty spot of the visit form, unticked:
    // 검진일자 then shows a visit's own day.
    auto* today = drive::get<QCheckBox>(d, "cbx_today");
    const QPoint spot = emptySpotOfVisitForm(d);
    ASSERT_FALSE(spot.isNull()) << "no empty spot on the visit form";
    QTest::mouseDClick(d, Qt::LeftButton, Qt::NoModifier, spot);
    EXPECT_TRUE(today->isVisible()) << "금일 does not show on a double click on the visit form";
    if (today->isVisible() && today->isChecked())
        today->click();
    typeDate(drive::get<QDateEdit>(d, "dtp_orddat"), tomorrow);
    reserve(d, tomorrow);
    EXPECT_EQ(drive::get<QLabel>(d, "pn_statnm")->text(), QStringLiteral("예약"));
    EXPECT_EQ(drive::get<QDateEdit>(d, "dtp_exmdat")->date(), firstDay) << "the reservation date moved";
    EXPECT_EQ(drive::get<QDateEdit>(d, "dtp_orddat")->date(), tomorrow) << "검진일자 does not show the visit's day";
    // Today's reservations no longer list the examinee; the new day's do.
    EXPECT_EQ(sdOpenTab(d, "PageControl2", "ts_rsv"), QStringLiteral("예(0)"));
    typeDate(drive::get<QDateEdit>(d, "dtp_seldat"), tomorrow);
    patnumEdit->setText(number);
    emit patnumEdit->returnPressed();
    QApplication::processEvents();
    EXPECT_EQ(drive::get<QLabel>(d, "pn_statnm")->text(), QStringLiteral("예약"));
    EXPECT_EQ(drive::get<QDateEdit>(d, "dtp_orddat")->date(), tomorrow) << "loaded again, 검진일자 is not the visit's day";
    EXPECT_EQ(sdOpenTab(d, "PageControl2", "ts_rsv"), QStringLiteral("예(1)"));
    EXPECT_EQ(tableRows(drive::get<QTableWidget>(d, "AdvStringGrid3"), {1, 2}), QStringList{number + u'|' + who.name});
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    shot(QStringLiteral("22-moved"));

    // Another workstation's desk cancels the reservation this desk still shows:
    // 진료접수 here is refused with what changed, writes nothing, and the desk
    // shows the visit as stored (none). Reserved again, the walk goes on as before.
    std::unique_ptr<QWidget> other(qvs::ScreenRegistry::factory(QStringLiteral("IMD010F1"))(nullptr));
    ASSERT_NE(other, nullptr);
    other->show();
    QApplication::processEvents();
    typeDate(drive::get<QDateEdit>(other.get(), "dtp_seldat"), tomorrow);
    auto* otherNumber = drive::get<QLineEdit>(other.get(), "ed_patnum");
    otherNumber->setText(number);
    emit otherNumber->returnPressed();
    QApplication::processEvents();
    EXPECT_EQ(drive::get<QLabel>(other.get(), "pn_statnm")->text(), QStringLiteral("예약"));
    drive::click(other.get(), "bbt_cancel");
    EXPECT_EQ(visitShown(other.get()).mid(0, 5), none.mid(0, 5)) << "the other desk after its 예약취소";
    other.reset();
    QApplication::processEvents();
    const QString dayCash = sdAmount(d, "ned_daycash"), dayMisu = sdAmount(d, "ned_daymisu");
    messages.clear();
    questions.clear();
    {
        Answers stale;
        drive::Modals answers(drive::Modals::Every{}, [&](QWidget* w) { answer(w, stale); });
        drive::click(d, "bbt_acpsav");
        shot(QStringLiteral("22-stale-desk-read-again"));
    }
    ASSERT_EQ(messages.size(), 1) << messages.join(" / ").toStdString();
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("조회한 뒤에 다른 곳에서 이 검진 자료가 바뀌었습니다.")))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("진행상태: 예약 → 취소"))) << messages[0].toStdString();
    EXPECT_EQ(status(d), who.name + QStringLiteral("님의 자료가 없습니다."));
    EXPECT_EQ(visitShown(d), none) << "the stale desk read again";
    EXPECT_EQ(sdOpenTab(d, "PageControl2", "ts_rsv"), QStringLiteral("예(0)"));
    EXPECT_EQ(sdOpenTab(d, "PageControl2", "ts_acp"), QStringLiteral("접(0)"));
    EXPECT_EQ(sdAmount(d, "ned_daycash"), dayCash);
    EXPECT_EQ(sdAmount(d, "ned_daymisu"), dayMisu);
    messages.clear();
    ASSERT_TRUE(drive::get<QWidget>(d, "bbt_rsvsav")->isEnabled()) << "진료예약 disabled";
    typeDate(drive::get<QDateEdit>(d, "dtp_orddat"), tomorrow);
    reserve(d, tomorrow);
    EXPECT_EQ(drive::get<QLabel>(d, "pn_statnm")->text(), QStringLiteral("예약"));
    EXPECT_EQ(drive::get<QDateEdit>(d, "dtp_orddat")->date(), tomorrow);
    EXPECT_EQ(sdOpenTab(d, "PageControl2", "ts_rsv"), QStringLiteral("예(1)"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
}

// The next examinee as on the first day: received, the personal item added, the
// 8,000 paid 3,000 by card and 5,000 in cash. The desk's day lists follow the
// payment window; no card column keeps the whole card number.
void SecondDay::splitPayment()
{
    receiveWithPersonalItem(QStringLiteral("정다은"), QStringLiteral("920202-2345671"), QStringLiteral("56789012345"));
    if (HasFatalFailure())
        return;
    // The first day's payments are of the same date in this walk: the day's totals and lists hold both.
    dayCash = QStringLiteral("10,000");
    dayCard = QStringLiteral("6,000");
    dayListTabs = QStringLiteral("수납(2) 미납(0)");
    takePayments([this](QWidget* d) {
        // As soon as the payment window closes.
        EXPECT_TRUE(sdOpenTab(d, "PageControl3", "ts_paid").startsWith(QStringLiteral("수납(")));
        EXPECT_TRUE(tableRows(drive::get<QTableWidget>(d, "AdvStringGrid5"), {2, 3, 4, 5, 6})
                        .contains(who.name + QStringLiteral("|8,000|5,000|3,000|0")))
            << "수납 lacks the payment: "
            << tableRows(drive::get<QTableWidget>(d, "AdvStringGrid5"), {2, 3, 4, 5, 6}).join(" / ").toStdString();
        sdOpenTab(d, "PageControl3", "ts_unpaid");
        EXPECT_FALSE(tableRows(drive::get<QTableWidget>(d, "AdvStringGrid6"), {2}).contains(who.name))
            << "미납 still lists the examinee";
    });
    payer = who;
    payerPatnum = patnum;
    EXPECT_EQ(wholeCardNumbers(), QStringList()) << "a whole card number is stored";
}

// 수납관리: 조회 from the first day to today; the split receipt's row, 취소: the
// card window cancels the card's 3,000; the 5,000 in cash stays, 3,000 owed.
void SecondDay::cancelCardAtCashier()
{
    QWidget* s = open(QStringLiteral("qv_IMD070F1"));
    ASSERT_NE(s, nullptr);
    typeDate(drive::get<QDateEdit>(s, "dtp_FromDate"), firstDay);
    typeDate(drive::get<QDateEdit>(s, "dtp_ToDate"), QDate::currentDate());
    drive::click(s, "bbt_Select");
    auto* paid = drive::get<StringGrid>(s, "AdvStringGrid2");
    auto* unpaid = drive::get<StringGrid>(s, "AdvStringGrid1");
    // Both days' receipts: the first day's and this one, each 5,000 in cash and 3,000 by card.
    EXPECT_EQ(rows(paid, {3, 5, 6, 7, 8}),
              (QStringList{payer.name + QStringLiteral("|8,000|5,000|3,000|0"), QStringLiteral("홍길동|8,000|5,000|3,000|0"),
                           QStringLiteral("|16,000|10,000|6,000|0")}));
    const QStringList footer = {status(s, "pn_casamt"), status(s, "pn_caram2"), status(s, "pn_totamt")};
    EXPECT_EQ(footer, (QStringList{"10,000", "6,000", "16,000"}));
    ASSERT_GT(clickRow(paid, 3, payer.name), 0);
    EXPECT_TRUE(drive::get<QRadioButton>(s, "rg_rcptyp_1")->isChecked()) << "카드결제 not chosen for a card receipt";
    EXPECT_TRUE(drive::get<QWidget>(s, "bbt_recdel")->isEnabled()) << "취소 disabled";
    static const QRegularExpression whole(QStringLiteral("\\d{13,}"));
    EXPECT_FALSE(whole.match(status(s, "pn_cardno").remove(u'-')).hasMatch())
        << "the card panel shows the whole number " << status(s, "pn_cardno").toStdString();

    Answers a;
    QStringList cardWindow;
    a.special = [&](QWidget* w) {
        if (!w->findChild<QLineEdit*>(QStringLiteral("ed_cardtx")))
            return false;
        cardWindow << sdAmount(w, "ned_recamt") << drive::get<QLineEdit>(w, "ed_cardno")->text();
        swipeCard(w);
        return true;
    };
    {
        drive::Modals answers(drive::Modals::Every{}, [&](QWidget* w) { answer(w, a); });
        drive::click(s, "bbt_recdel");
    }
    for (QString& m : messages)
        m = m.trimmed();  // the terminal's reply is a fixed-width field
    ASSERT_EQ(cardWindow.size(), 2) << "no card window: " << a.windows.join(" / ").toStdString();
    EXPECT_EQ(cardWindow.value(0), "3,000") << "the card window does not cancel the card's part";
    EXPECT_FALSE(whole.match(cardWindow.value(1)).hasMatch())
        << "the card window shows the stored whole number " << cardWindow.value(1).toStdString();
    EXPECT_EQ(messages, (QStringList{QStringLiteral("%1(%2)님의 자료를 카드승인을 취소 하시겠습니까?.").arg(payer.name, payerPatnum),
                                     QStringLiteral("정상승인 : 테스트 승인")}));
    // A cancel prints nothing (by card as in cash); the status bar says it.
    EXPECT_EQ(a.receipts(), 0) << "a receipt for a cancel: " << a.windows.join(" / ").toStdString();
    EXPECT_TRUE(s->findChild<QStatusBar*>("StatusBar1")->currentMessage().endsWith(QStringLiteral(" 수납 자료가 취소 되었습니다.")))
        << s->findChild<QStatusBar*>("StatusBar1")->currentMessage().toStdString();

    // The cash stays: the receipt shows 5,000 received in cash and 3,000 owed.
    EXPECT_EQ(rows(paid, {3, 5, 6, 7, 8}).value(0), payer.name + QStringLiteral("|5,000|5,000|0|3,000"))
        << "paid: " << rows(paid, {3, 5, 6, 7, 8}).join(" / ").toStdString()
        << "; unpaid: " << rows(unpaid, {2, 4}).join(" / ").toStdString();
    EXPECT_EQ((QStringList{status(s, "pn_casamt"), status(s, "pn_caram2"), status(s, "pn_totamt")}),
              (QStringList{"10,000", "3,000", "13,000"}));
    EXPECT_EQ(wholeCardNumbers(), QStringList()) << "a whole card number is stored";
    shot(QStringLiteral("23-card-cancelled"));
}

// The desk takes the 3,000 still owed in cash.
void SecondDay::payRestAtDesk()
{
    who = payer;
    patnum = payerPatnum;
    QWidget* d = openDesk();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(sdAmount(d, "ned_casamt"), "5,000");
    EXPECT_EQ(sdAmount(d, "ned_caramt"), "0");
    EXPECT_EQ(sdAmount(d, "ned_misamt"), "3,000");
    Answers a;
    QStringList listed;
    QString cashDue;
    a.special = [&](QWidget* w) {
        auto* list = w->findChild<StringGrid*>(QStringLiteral("AdvStringGrid1"));
        if (!list || !w->findChild<QWidget*>(QStringLiteral("rg_rcptyp_0")))
            return false;
        listed << rows(list, {2, 3, 4, 5, 6});
        drive::click(w, "rg_rcptyp_0");
        cashDue = sdAmount(w, "ned_casamt");
        drive::click(w, "bbt_recsav");
        listed << rows(list, {2, 3, 4, 5, 6});
        drive::click(w, "bbt_Exit");
        return true;
    };
    {
        drive::Modals answers(drive::Modals::Every{}, [&](QWidget* w) { answer(w, a); });
        drive::click(d, "bbt_recsav");
    }
    EXPECT_EQ(listed, (QStringList{QStringLiteral("5,000|5,000|0|3,000|미수납"),
                                   QStringLiteral("8,000|8,000|0|0|수납완료")}));
    EXPECT_EQ(cashDue, "3,000");
    EXPECT_EQ(messages, QStringList{QStringLiteral("%1(%2)님의 자료를 수납 하시겠습니까?.").arg(who.name, patnum)});
    EXPECT_EQ(a.receipts(), 1) << a.windows.join(" / ").toStdString();
    // As the payment window leaves the desk.
    EXPECT_EQ((QStringList{sdAmount(d, "ned_casamt"), sdAmount(d, "ned_caramt"), sdAmount(d, "ned_misamt")}),
              (QStringList{"8,000", "0", "0"}))
        << "the desk's 현금수납, 카드수납 and 수납후잔액 are not those stored";
}

// 수납관리, tab 기간별 입금조회: 조회 from the first day to today lists each money
// event with the totals; a double click on a row reprints its receipt, saved as PDF.
void SecondDay::reprintReceipt()
{
    QWidget* s = open(QStringLiteral("qv_IMD070F1"));
    ASSERT_NE(s, nullptr);
    drive::get<QTabWidget>(s, "PageControl1")->setCurrentIndex(1);
    QApplication::processEvents();
    typeDate(drive::get<QDateEdit>(s, "dtp_FromDate"), firstDay);
    typeDate(drive::get<QDateEdit>(s, "dtp_ToDate"), QDate::currentDate());
    drive::click(s, "bbt_Select");
    auto* list = drive::get<StringGrid>(s, "AdvStringGrid3");
    QStringList events = rows(list, {5, 7, 9});
    const QStringList totals = events.mid(events.size() - 3);
    events = events.mid(0, events.size() - 3);
    events.sort();
    // A split receipt shows one cash and one card line; a cancel its negative line.
    QStringList expected = {payer.name + QStringLiteral("|-3,000|카드"), payer.name + QStringLiteral("|3,000|카드"),
                            payer.name + QStringLiteral("|3,000|현금"), payer.name + QStringLiteral("|5,000|현금"),
                            QStringLiteral("홍길동|3,000|카드"), QStringLiteral("홍길동|5,000|현금")};
    expected.sort();
    EXPECT_EQ(events, expected);
    EXPECT_EQ(rows(list, {6, 7}).mid(rows(list, {6, 7}).size() - 3),
              (QStringList{QStringLiteral("현금|13,000"), QStringLiteral("카드|3,000"), QStringLiteral("합계|16,000")}))
        << totals.join(" / ").toStdString();
    EXPECT_EQ((QStringList{status(s, "pn_casamt"), status(s, "pn_caram2"), status(s, "pn_totamt")}),
              (QStringList{"13,000", "3,000", "16,000"}));
    shot(QStringLiteral("24-period"));

    // The 5,000 in cash reprinted: 예, 미리보기, PDF 저장.
    int row = -1;
    for (int r = 1; r < list->rowCount() && row < 0; ++r)
        if (list->cells(5, r) == payer.name && list->cells(7, r) == "5,000")
            row = r;
    ASSERT_GT(row, 0);
    const QString pdf = dataFolder + QStringLiteral("/영수증.pdf");
    Answers a;
    a.pdf = pdf;
    QString offered;  // the name PDF 저장 proposes, in the folder it opens on
    a.special = [&offered](QWidget* w) {
        if (auto* files = qobject_cast<QFileDialog*>(w))
            offered = QDir(files->directory()).filePath(files->findChild<QLineEdit*>("fileNameEdit")->text());
        return false;
    };
    {
        drive::Modals answers(drive::Modals::Every{}, [&](QWidget* w) { answer(w, a); });
        list->scrollToItem(list->item(row, 5));
        drive::clickCell(list, row, 5, true);
        QApplication::processEvents();
    }
    EXPECT_EQ(messages.value(0), QStringLiteral("%1(%2)님의 수납 영수증을 발행 하시겠습니까?.").arg(payer.name, payerPatnum));
    ASSERT_TRUE(QFileInfo(pdf).size() > 0) << "no receipt written; windows: " << a.windows.join(" / ").toStdString();
    EXPECT_EQ(offered, dataFolder + QStringLiteral("/pdf/영수증_%1_%2.pdf")
                                        .arg(payerPatnum, QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    if (qEnvironmentVariableIsSet("QVS_ROAD_SHOTS"))
        QFile::copy(pdf, QDir(qEnvironmentVariable("QVS_ROAD_SHOTS")).filePath(QStringLiteral("24-receipt.pdf")));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        // poppler-utils (scripts/install-deps.sh): required under CI, else the text goes unchecked.
        if (!qEnvironmentVariableIsEmpty("CI"))
            ADD_FAILURE() << "pdftotext is not installed";
        else
            std::cerr << "pdftotext is not installed: the receipt's text is not checked\n";
        return;
    }
    const QString text = pdfpages::runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_FALSE(text.isEmpty()) << "pdftotext read nothing";
    EXPECT_TRUE(text.contains(payer.name)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("5,000"))) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("한빛병원")), 2) << text.toStdString();  // the base code 병원명, title and foot
    // The resident number leaves the clinic masked, as on the result sheet.
    EXPECT_TRUE(text.contains(payer.resno.left(8) + QStringLiteral("******"))) << text.toStdString();
    EXPECT_FALSE(text.contains(payer.resno.mid(7))) << "the whole resident number is printed";
}

// 마감 > 일일마감: the day closed (마감). A reception cancel is then refused; after
// the closing's cancel (취소) the desk sends the clerk to the payment window
// first: the payment cancelled there (취소), the reception cancel goes through.
void SecondDay::cancelAfterClosing()
{
    const QString today = dashed(QDate::currentDate());
    QWidget* c = open(QStringLiteral("qv_CLO010F1"));
    ASSERT_NE(c, nullptr);
    drive::click(c, "bbt_Select");
    drive::click(c, "bbt_insert");
    EXPECT_EQ(messages, QStringList{today + QStringLiteral(" 마감 자료가 처리 되었습니다.!!!")});
    closeScreens();
    messages.clear();

    who = payer;
    patnum = payerPatnum;
    QWidget* d = openDesk();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(drive::get<QLabel>(d, "pn_statnm")->text(), QStringLiteral("접수"));
    ASSERT_TRUE(drive::get<QWidget>(d, "bbt_cancel")->isEnabled());
    EXPECT_EQ(drive::get<QAbstractButton>(d, "bbt_cancel")->text(), QStringLiteral("접수취소"));
    const QString asked = QStringLiteral("%1(%2)님의 접수 자료를 취소하시겠습니까?").arg(who.name, patnum);
    Answers refused;
    {
        drive::Modals answers(drive::Modals::Every{}, [&](QWidget* w) { answer(w, refused); });
        drive::click(d, "bbt_cancel");
    }
    EXPECT_EQ(questions, QStringList{asked});
    EXPECT_EQ(messages, QStringList{QStringLiteral("이미 일일마감이 완료 되었습니다.\r\n\r\n"
                                                   "마감을 취소를 하신 후 접수취소를 하실 수 있습니다.")});
    EXPECT_EQ(refused.windows, QStringList()) << "a window opened on the refusal";
    EXPECT_EQ(drive::get<QLabel>(d, "pn_statnm")->text(), QStringLiteral("접수"));
    closeScreens();
    messages.clear();
    questions.clear();

    // The closed rows listed (마감), then 취소.
    c = open(QStringLiteral("qv_CLO010F1"));
    ASSERT_NE(c, nullptr);
    drive::click(c, "rg_mag_1");
    EXPECT_TRUE(rows(drive::get<StringGrid>(c, "AdvStringGrid5"), {3}).contains(who.name))
        << "the closed rows do not list the examinee";
    drive::click(c, "bbt_delete");
    EXPECT_EQ(questions, QStringList{QStringLiteral("금일 마감자료가 영구히 삭제됩니다.\r\n\r\n마감자료를 취소 하시겠습니까?")});
    EXPECT_EQ(messages, QStringList{today + QStringLiteral(" 마감 자료가 취소 되었습니다.!!!")});
    closeScreens();
    messages.clear();
    questions.clear();

    d = openDesk();
    ASSERT_NE(d, nullptr);
    Answers a;
    QStringList listed;
    a.special = [&](QWidget* w) {
        auto* list = w->findChild<StringGrid*>(QStringLiteral("AdvStringGrid1"));
        if (!list || !w->findChild<QWidget*>(QStringLiteral("rg_rcptyp_0")))
            return false;
        listed << rows(list, {2, 3, 4, 5, 6});
        drive::click(w, "rg_rcptyp_0");
        drive::click(w, "bbt_recdel");
        listed << rows(list, {2, 3, 4, 5, 6});
        drive::click(w, "bbt_Exit");
        return true;
    };
    {
        drive::Modals answers(drive::Modals::Every{}, [&](QWidget* w) { answer(w, a); });
        drive::click(d, "bbt_cancel");
    }
    EXPECT_EQ(messages, (QStringList{QStringLiteral("수납내역이 있습니다.\r\n\r\n수납 취소를 하신 후 접수 취소를 하실 수 있습니다."),
                                     QStringLiteral("%1(%2)님의 수납 자료를 취소 하시겠습니까?.").arg(who.name, patnum)}));
    EXPECT_EQ(listed, (QStringList{QStringLiteral("8,000|8,000|0|0|수납완료"), QStringLiteral("0|0|0|8,000|미수납")}));
    EXPECT_EQ(drive::get<QLabel>(d, "pn_statnm")->text(), QStringLiteral("접수"));
    messages.clear();
    questions.clear();
    drive::click(d, "bbt_cancel");
    EXPECT_EQ(questions, QStringList{asked});
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    EXPECT_EQ(status(d), QStringLiteral("%1(%2)님의 %3 접수 자료가 취소 되었습니다.").arg(who.name, patnum, today));
    EXPECT_EQ(drive::get<QLabel>(d, "pn_statnm")->text(), QStringLiteral("예약"));
    EXPECT_EQ(sdAmount(d, "ned_casamt"), "0");
    EXPECT_EQ(sdAmount(d, "ned_caramt"), "0");
    shot(QStringLiteral("25-reception-cancelled"));
}

// The visit reserved again by the reception cancel is received again: the desk
// owes its added item as before, and the payment window finds it and takes 3,000
// by card; the 5,000 left is on the desk's 미납 tab.
void SecondDay::receiveAgainAndPayPart()
{
    who = payer;
    patnum = payerPatnum;
    QWidget* d = openDesk();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(drive::get<QLabel>(d, "pn_statnm")->text(), QStringLiteral("예약"));
    {
        Answers reception;
        drive::Modals answers(drive::Modals::Every{}, [&](QWidget* w) {
            if (w->windowTitle() == QStringLiteral("인쇄 - IMD010F2"))
                drive::click(w, "bbt_exit");
            else
                answer(w, reception);
        });
        drive::click(d, "bbt_acpsav");
    }
    EXPECT_EQ(
        status(d),
        QStringLiteral("%1(%2)님의 %3 자료가 접수 되었습니다.").arg(who.name, patnum, dashed(QDate::currentDate())));
    EXPECT_EQ(drive::get<QLabel>(d, "pn_statnm")->text(), QStringLiteral("접수"));
    EXPECT_EQ(sdAmount(d, "ned_padamt"), "8,000");
    EXPECT_EQ(sdAmount(d, "ned_rptamt"), "8,000");
    messages.clear();

    Answers a;
    QStringList listed, cardWindow;
    a.special = [&](QWidget* w) {
        if (w->findChild<QLineEdit*>(QStringLiteral("ed_cardtx"))) {
            cardWindow << sdAmount(w, "ned_recamt");
            swipeCard(w);
            return true;
        }
        auto* list = w->findChild<StringGrid*>(QStringLiteral("AdvStringGrid1"));
        if (!list || !w->findChild<QWidget*>(QStringLiteral("rg_rcptyp_0")))
            return false;
        listed << rows(list, {2, 3, 4, 5, 6});
        shot(QStringLiteral("26-received-again-payment"), w);
        drive::click(w, "rg_rcptyp_1");
        drive::type(w, "ned_recamt", QStringLiteral("3000"));
        drive::click(w, "bbt_recsav");
        listed << rows(list, {2, 3, 4, 5, 6});
        drive::click(w, "bbt_Exit");
        return true;
    };
    {
        drive::Modals answers(drive::Modals::Every{}, [&](QWidget* w) { answer(w, a); });
        drive::click(d, "bbt_recsav");
    }
    for (QString& m : messages)
        m = m.trimmed();
    EXPECT_EQ(listed, (QStringList{QStringLiteral("0|0|0|8,000|미수납"), QStringLiteral("3,000|0|3,000|5,000|미수납")}))
        << a.windows.join(" / ").toStdString();
    EXPECT_EQ(cardWindow, QStringList{"3,000"});
    EXPECT_TRUE(messages.contains(QStringLiteral("정상승인 : 테스트 승인"))) << messages.join(" / ").toStdString();
    EXPECT_EQ(sdAmount(d, "ned_misamt"), "5,000");
    // What is left is owed: on the day's 미납 tab with its amount, and the card's part on 수납.
    EXPECT_EQ(sdOpenTab(d, "PageControl3", "ts_unpaid"), QStringLiteral("미납(1)"));
    EXPECT_EQ(tableRows(drive::get<QTableWidget>(d, "AdvStringGrid6"), {2, 3}),
              QStringList{who.name + QStringLiteral("|5,000")});
    shot(QStringLiteral("26-received-again-dues"));
    EXPECT_EQ(wholeCardNumbers(), QStringList()) << "a whole card number is stored";
}

// What the visit still owes: on 수납관리's unpaid list with its amount, under the
// closing's 미납, and open through the closing; after it no money lands in the
// closed day, at the desk or at 수납관리.
void SecondDay::duesThroughTheClosing()
{
    who = payer;
    patnum = payerPatnum;
    const QString closedRefusal =
        QStringLiteral("이미 일일마감이 완료 되었습니다.\r\n\r\n마감을 취소를 하신 후 수납을 하실 수 있습니다.");
    // 수납관리 listing from the first day to today, and her unpaid row taken there in
    // cash with no question answered.
    QWidget* s = nullptr;
    const auto openCashier = [&] {
        s = open(QStringLiteral("qv_IMD070F1"));
        ASSERT_NE(s, nullptr);
        typeDate(drive::get<QDateEdit>(s, "dtp_FromDate"), firstDay);
        typeDate(drive::get<QDateEdit>(s, "dtp_ToDate"), QDate::currentDate());
        drive::click(s, "bbt_Select");
    };
    const auto payHerInCash = [&] {
        ASSERT_GT(clickRow(drive::get<StringGrid>(s, "AdvStringGrid1"), 2, who.name), 0);
        drive::click(s, "rg_rcptyp_0");
        Answers none;
        drive::Modals answers(drive::Modals::Every{}, [&](QWidget* w) { answer(w, none); });
        drive::click(s, "bbt_recsav");
    };
    ASSERT_NO_FATAL_FAILURE(openCashier());
    auto* unpaid = drive::get<StringGrid>(s, "AdvStringGrid1");
    EXPECT_TRUE(rows(unpaid, {2, 4}).contains(who.name + QStringLiteral("|5,000")))
        << rows(unpaid, {2, 4}).join(" / ").toStdString();
    shot(QStringLiteral("27-cashier-dues"));
    closeScreens();

    QWidget* c = open(QStringLiteral("qv_CLO010F1"));
    ASSERT_NE(c, nullptr);
    drive::click(c, "bbt_Select");
    auto* lines = drive::get<StringGrid>(c, "AdvStringGrid5");
    auto owedLines = [&] {
        QStringList out;
        for (const QString& l : rows(lines, {3, 5, 6}))
            if (l.startsWith(who.name + QStringLiteral("|미납")))
                out << l;
        return out;
    };
    EXPECT_EQ(owedLines(), QStringList{who.name + QStringLiteral("|미납|")});
    EXPECT_EQ(status(c, "pn_patam44"), "5,000");
    EXPECT_NE(status(c), QStringLiteral("등록된 자료가 없습니다."));
    // The money given back before her reception was cancelled (step 7) is the day's
    // too: her lines net to the 3,000 card payment of step 8.
    const QStringList money = rows(lines, {3, 4, 5});
    EXPECT_TRUE(money.contains(who.name + QStringLiteral("|-8,000|현금"))) << money.join(" / ").toStdString();
    qint64 hers = 0;
    for (const QString& l : money)
        if (l.startsWith(who.name + u'|'))
            hers += l.section(u'|', 1, 1).remove(u',').toLongLong();
    EXPECT_EQ(hers, 3000) << money.join(" / ").toStdString();
    drive::click(c, "bbt_insert");
    EXPECT_EQ(questions.value(0).left(17), QStringLiteral("수납되지 않은 자료가 있습니다."));
    EXPECT_EQ(messages.value(0), dashed(QDate::currentDate()) + QStringLiteral(" 마감 자료가 처리 되었습니다.!!!"));
    // Still owed, still open: listed among the open rows without ○.
    EXPECT_EQ(owedLines(), QStringList{who.name + QStringLiteral("|미납|")});
    EXPECT_EQ(status(c, "pn_patam44"), "5,000");
    EXPECT_NE(status(c), QStringLiteral("등록된 자료가 없습니다."));
    shot(QStringLiteral("27-closing-dues"));
    closeScreens();
    messages.clear();
    questions.clear();

    // The closed day takes no money: the desk's payment window refuses the cash.
    QWidget* d = openDesk();
    ASSERT_NE(d, nullptr);
    Answers a;
    a.special = [&](QWidget* w) {
        if (!w->findChild<StringGrid*>(QStringLiteral("AdvStringGrid1")) || !w->findChild<QWidget*>(QStringLiteral("rg_rcptyp_0")))
            return false;
        drive::click(w, "rg_rcptyp_0");
        drive::click(w, "bbt_recsav");
        drive::click(w, "bbt_Exit");
        return true;
    };
    {
        drive::Modals answers(drive::Modals::Every{}, [&](QWidget* w) { answer(w, a); });
        drive::click(d, "bbt_recsav");
    }
    EXPECT_TRUE(messages.contains(closedRefusal)) << messages.join(" / ").toStdString();
    EXPECT_EQ(sdAmount(d, "ned_misamt"), "5,000");
    closeScreens();
    messages.clear();

    // Nor 수납관리, from its unpaid list.
    ASSERT_NO_FATAL_FAILURE(openCashier());
    ASSERT_NO_FATAL_FAILURE(payHerInCash());
    EXPECT_TRUE(messages.contains(closedRefusal)) << messages.join(" / ").toStdString();
    EXPECT_TRUE(questions.isEmpty()) << "asked before the refusal: " << questions.join(" / ").toStdString();
    EXPECT_TRUE(rows(drive::get<StringGrid>(s, "AdvStringGrid1"), {2, 4}).contains(who.name + QStringLiteral("|5,000")));
    closeScreens();
    messages.clear();
    questions.clear();

    // To take it: the closing cancelled, the 5,000 taken at 수납관리, the day closed again.
    const QString today = dashed(QDate::currentDate());
    c = open(QStringLiteral("qv_CLO010F1"));
    ASSERT_NE(c, nullptr);
    drive::click(c, "rg_mag_1");
    drive::click(c, "bbt_delete");
    EXPECT_EQ(messages, QStringList{today + QStringLiteral(" 마감 자료가 취소 되었습니다.!!!")});
    closeScreens();
    messages.clear();
    questions.clear();

    ASSERT_NO_FATAL_FAILURE(openCashier());
    ASSERT_NO_FATAL_FAILURE(payHerInCash());
    EXPECT_TRUE(messages.contains(QStringLiteral("%1(%2)님의 자료를 수납 하시겠습니까?.").arg(who.name, patnum)))
        << messages.join(" / ").toStdString();
    EXPECT_FALSE(messages.contains(closedRefusal)) << messages.join(" / ").toStdString();
    EXPECT_FALSE(rows(drive::get<StringGrid>(s, "AdvStringGrid1"), {2, 4}).contains(who.name + QStringLiteral("|5,000")));
    closeScreens();
    messages.clear();
    questions.clear();

    c = open(QStringLiteral("qv_CLO010F1"));
    ASSERT_NE(c, nullptr);
    drive::click(c, "bbt_Select");
    EXPECT_EQ(status(c, "pn_patam44"), "0");
    drive::click(c, "bbt_insert");
    EXPECT_EQ(messages, QStringList{today + QStringLiteral(" 마감 자료가 처리 되었습니다.!!!")});
    shot(QStringLiteral("27-closed-again"));
}

// 코드 > 기초코드: 권한구분 "9 수납"; 코드 > 사용자정보: a department, then a user of
// that level. The program started again: the user logs in, 수납관리 opens by
// itself and the menu offers only what the level opens.
void SecondDay::restrictedLogin()
{
    QWidget* codes = open(QStringLiteral("qv_IMA010F1"));
    ASSERT_NE(codes, nullptr);
    addCodes(codes, QStringLiteral("권한구분"), {{"9", "수납", ""}});
    closeScreens();
    if (HasFatalFailure())
        return;

    QWidget* u = registerUser({QStringLiteral("01"),
                               QStringLiteral("원무과"),
                               QStringLiteral("C01"),
                               QStringLiteral("박수납"),
                               QStringLiteral("9003032456789"),
                               QStringLiteral("cash2024"),
                               QStringLiteral("수납"),
                               {}});
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(rows(drive::get<StringGrid>(u, "AdvStringGrid2"), {1, 2}), QStringList{QStringLiteral("01|원무과")});
    EXPECT_TRUE(rows(drive::get<StringGrid>(u, "AdvStringGrid1"), {1, 2, 7}).contains(QStringLiteral("C01|박수납|9")))
        << rows(drive::get<StringGrid>(u, "AdvStringGrid1"), {1, 2, 7}).join(" / ").toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    closeScreens();

    // The program ends and starts again: the login window, the user's id and password.
    main.reset();
    G_UserId.clear();
    G_UserName.clear();
    G_UserLevel.clear();
    main = std::make_unique<TQVSIEXMF>();
    main->resize(1600, 1000);
    QStringList login;
    drive::onNextModal([&](QWidget* w) {
        login << w->windowTitle();
        drive::type(w, "ed_userid", QStringLiteral("c01"));
        drive::type(w, "ed_userpw", QStringLiteral("cash2024"));
        drive::click(w, "bbt_login");
    });
    main->show();
    main->activateWindow();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000 && main->mdiArea()->subWindowList().isEmpty())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(login, QStringList{QStringLiteral("QVSOCS - Login System")});
    QStringList opened;
    for (QMdiSubWindow* sub : main->mdiArea()->subWindowList())
        opened << (sub->widget() ? sub->widget()->windowTitle() : QString());
    EXPECT_EQ(opened, QStringList{QStringLiteral("수납관리 - IMD070F1")}) << "the user's first screen did not open";
    EXPECT_EQ(messages, QStringList()) << messages.join(" / ").toStdString();
    // Level 9 opens 수납관리 of the rights' blocks, and nothing of the desk, the closing or the codes.
    for (const char* item : {"qv_IMD070F1"})
        EXPECT_TRUE(main->menuItem(QString::fromLatin1(item))->isVisible()) << item;
    for (const char* item : {"qv_IMD010F1", "qv_CLO010F1", "qv_IMA010F1", "qv_IMA130F1", "qv_RLT011F1",
                             "qv_JUG011F1", "qv_REQ010F1", "qv_PRN080F1"}) {
        EXPECT_FALSE(main->menuItem(QString::fromLatin1(item))->isVisible()) << item;
        EXPECT_EQ(main->openMenuItem(QString::fromLatin1(item)), nullptr) << item;
    }
    // The menu bar shows no title whose menu would drop down empty.
    QStringList titles;
    for (QAction* bar : main->menuBar()->actions())
        if (bar->isVisible())
            titles << bar->text().trimmed();
    EXPECT_EQ(titles, (QStringList{"예약/접수", "결과입력", "종료"}));
    shot(QStringLiteral("28-cashier-login"));
}

}  // namespace road
