// The desk: the examinee registered, reserved and received, the added item, the payments.
#include "road/FirstDay.h"

#include "app/widgets/TNumEdit.h"
#include "platform/core/Format.h"
#include "platform/grid/StringGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <iostream>

namespace road {

namespace {

QString deskAmount(QWidget* desk, const char* name)
{
    auto* e = drive::get<QLineEdit>(desk, QLatin1String(name));
    return e ? e->text().trimmed() : QString();
}

}  // namespace

QWidget* FirstDay::openDesk()
{
    QWidget* d = open(QStringLiteral("qv_IMD010F1"));
    if (d && !patnum.isEmpty()) {
        auto* number = drive::get<QLineEdit>(d, "ed_patnum");
        number->setText(patnum);
        emit number->returnPressed();
        QApplication::processEvents();
        EXPECT_EQ(drive::get<QLabel>(d, "pn_patnme")->text(), who.name);
    }
    return d;
}

// 예약/접수 > 예약/접수: 신규환자 registers the examinee; the visit's kind and
// round chosen, "사부담" marked, 진료예약 with the package chosen in the window it
// opens, then 진료접수.
void FirstDay::reserveAndReceive()
{
    QWidget* d = registerAndReserve();
    if (HasFatalFailure() || !d)
        return;
    receive(d);
}

QWidget* FirstDay::registerAndReserve()
{
    QWidget* d = openDesk();
    EXPECT_NE(d, nullptr);
    if (!d)
        return nullptr;
    registerExaminee(d);
    if (HasFatalFailure())
        return d;
    reserve(d);
    return d;
}

void FirstDay::registerExaminee(QWidget* d)
{
    QString saved;
    drive::onNextModal([&](QWidget* w) {
        // No examinee chosen at the desk: the window registers a new one, its form empty.
        EXPECT_EQ(drive::get<QLabel>(w, "pn_mode")->text(), QStringLiteral("새 수진자를 등록합니다."));
        EXPECT_TRUE(drive::get<QLineEdit>(w, "ed_patnme")->text().isEmpty());
        drive::type(w, "ed_patnme", who.name);
        drive::type(w, "me_resno", who.resno);
        drive::type(w, "ed_insuno", who.insuno);
        choose(w, "cbx_exmtyp", QStringLiteral("일반"));
        drive::onNextModal([&](QWidget* search) { pickInSearch(search, workplace); });
        drive::click(w, "bbt_custcd");
        EXPECT_EQ(drive::get<QLabel>(w, "pn_custnm")->text(), QStringLiteral("한국전자"));
        drive::click(w, "bbt_insert");
        saved = status(w);
        drive::click(w, "bbt_Exit");
    });
    drive::click(d, "bbt_newpat");
    patnum = saved.section(u' ', 0, 0);
    EXPECT_EQ(saved, patnum + u' ' + who.name + QStringLiteral(" 자료가 저장 되었습니다."));
    EXPECT_EQ(drive::get<QLabel>(d, "pn_patnme")->text(), who.name);
    EXPECT_EQ(drive::get<QLineEdit>(d, "ed_custcd")->text(), workplace);
    EXPECT_EQ(drive::get<QLabel>(d, "pn_custnm")->text(), QStringLiteral("한국전자"));
}

void FirstDay::reserve(QWidget* d, const QDate& on)
{
    choose(d, "cbx_exmsbk", QStringLiteral("상반기"));
    choose(d, "cbx_exmtyp", QStringLiteral("일반"));
    choose(d, "cbx_exmknd", who.kind);
    choose(d, "cbx_exmseq", QStringLiteral("1차"));
    if (who.workplacePays)
        drive::click(d, "rg_custyp_1");  // 사부담: the workplace bears its share

    // 진료예약 opens the visit's packages: the general package marked and moved up.
    // It is taken for 일반 and 특수, so a 특수 visit is offered it twice, each row
    // with what it would cost the visit and the kind it is taken for; the clerk
    // moves the row taken for 특수.
    QStringList packageStatus;
    drive::onNextModal([&](QWidget* w) {
        auto* offers = drive::get<StringGrid>(w, "AdvStringGrid2");
        if (who.kind == QStringLiteral("특수")) {
            EXPECT_EQ(rows(offers, {1, 2, 3, 4, 5}), (QStringList{QStringLiteral("일반건강진단|3,000|0|3,000|일반"),
                                                                  QStringLiteral("일반건강진단|5,000|5,000|0|특수")}));
            ASSERT_GT(clickRow(offers, 5, QStringLiteral("특수")), 0);
        } else {
            clickRow(offers, 1, QStringLiteral("일반건강진단"));
        }
        drive::click(w, "bbt_Pageup");
        packageStatus << status(w)
                      << rows(drive::get<StringGrid>(w, "AdvStringGrid1"), {1}).join(u',')
                      << rows(drive::get<StringGrid>(w, "AdvStringGrid1"), {5}).join(u',');
        drive::click(w, "bbt_Exit");
    });
    drive::click(d, "bbt_rsvsav");
    EXPECT_EQ(status(d), QStringLiteral("%1(%2)님의 %3 자료가 예약 되었습니다.").arg(who.name, patnum, dashed(on)));
    EXPECT_EQ(packageStatus.value(1), QStringLiteral("일반건강진단"));
    // The visit's line names the kind its row was taken for.
    EXPECT_EQ(packageStatus.value(2), who.kind);
    EXPECT_EQ(drive::get<QLabel>(d, "pn_pkgnme")->text(), QStringLiteral("일반건강진단"));
    EXPECT_EQ(drive::get<QRadioButton>(d, "rg_custyp_1")->isChecked(), who.workplacePays)
        << "사부담 dropped or set by the reservation";
    // With 사부담 the workplace bears the package's list price, the insurer nothing;
    // without it the insurer its share of the items, 3,000, and the workplace nothing.
    // Taken for 특수, the package is the workplace's at its list price.
    const bool workplaces = who.workplacePays || who.kind == QStringLiteral("특수");
    EXPECT_EQ(deskAmount(d, "ned_pkgamt"), workplaces ? "5,000" : "3,000");
    EXPECT_EQ(deskAmount(d, "ned_insamt"), workplaces ? "0" : "3,000");
    EXPECT_EQ(deskAmount(d, "ned_cstamt"), workplaces ? "5,000" : "0");
    EXPECT_EQ(deskAmount(d, "ned_indamt"), "0");
}

void FirstDay::receiveWithPersonalItem(const QString& name, const QString& resno, const QString& insurance)
{
    who = {name, resno, insurance, true, {}};
    patnum.clear();
    reserveAndReceive();
    closeScreens();
    if (HasFatalFailure())
        return;
    addPersonalItem();
    closeScreens();
}

QStringList FirstDay::reserveWithPackageOfAll(QWidget* desk, const QString& name)
{
    QStringList offered;
    drive::onNextModal([&](QWidget* w) {
        auto* pages = drive::get<QTabWidget>(w, "PageControl1");
        pages->setCurrentIndex(2);  // 전체 묶음명
        QApplication::processEvents();
        auto* offers = drive::get<StringGrid>(w, "AdvStringGrid5");
        offered = rows(offers, {1, 2, 3, 4});
        clickRow(offers, 1, name);
        drive::click(w, "bbt_Pageup");
        drive::click(w, "bbt_Exit");
    });
    drive::click(desk, "bbt_rsvsav");
    return offered;
}

void FirstDay::receive(QWidget* d)
{
    // 진료접수; the reception forms' print window that follows is closed (종료).
    QStringList forms;
    drive::onNextModal([&](QWidget* w) {
        forms << w->windowTitle();
        drive::click(w, "bbt_exit");
    });
    drive::click(d, "bbt_acpsav");
    EXPECT_EQ(forms, QStringList{QStringLiteral("인쇄 - IMD010F2")});
    EXPECT_EQ(
        status(d),
        QStringLiteral("%1(%2)님의 %3 자료가 접수 되었습니다.").arg(who.name, patnum, dashed(QDate::currentDate())));
    EXPECT_EQ(drive::get<QLabel>(d, "pn_statnm")->text(), QStringLiteral("접수"));
    // The day's lists: the 접 tab clicked shows the one received.
    auto* lists = drive::get<QTabWidget>(d, "PageControl2");
    lists->setCurrentWidget(drive::get<QWidget>(d, "ts_acp"));
    QApplication::processEvents();
    EXPECT_TRUE(lists->tabText(lists->currentIndex()).startsWith(QStringLiteral("접(")));
    auto* received = drive::get<QTableWidget>(d, "AdvStringGrid4");
    bool listed = false;
    for (int r = 0; received && r < received->rowCount(); ++r)
        for (int c = 0; c < received->columnCount(); ++c)
            listed = listed || (received->item(r, c) && received->item(r, c)->text() == who.name);
    EXPECT_TRUE(listed) << "the received list does not show the examinee";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
}

// 추가검사: the personal item marked and applied; the desk shows it due.
void FirstDay::addPersonalItem()
{
    QWidget* d = openDesk();
    ASSERT_NE(d, nullptr);
    QStringList seen;
    drive::onNextModal([&](QWidget* w) {
        // On 검사묶음별 검사항목 the item's group in the tree, 개인, the item marked
        // and moved up, then marked among the chosen ones and applied (검사적용).
        auto* tabs = drive::get<QTabWidget>(w, "PageControl1");
        tabs->setCurrentWidget(drive::get<QWidget>(w, "TabSheet2"));
        QApplication::processEvents();
        pickNode(drive::get<QTreeWidget>(w, "TreeView1"), QStringLiteral("기본검사"));
        drive::click(w, "rg_addtyp_0");
        clickRow(drive::get<StringGrid>(w, "AdvStringGrid3"), 1, QStringLiteral("골밀도"));
        drive::click(w, "bbt_Pageup");
        clickRow(drive::get<StringGrid>(w, "AdvStringGrid1"), 1, QStringLiteral("골밀도"));
        drive::click(w, "bbt_insert");
        seen << status(w) << drive::get<QLabel>(w, "pn_exmamt")->text();
        drive::click(w, "bbt_Exit");
    });
    drive::click(d, "bbt_exmadd");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    EXPECT_EQ(deskAmount(d, "ned_padamt"), "8,000");
    EXPECT_EQ(deskAmount(d, "ned_rptamt"), "8,000");
    EXPECT_EQ(deskAmount(d, "ned_misamt"), "8,000");
}

// 수납: the personal share, 8,000, in two payments: 3,000 by card (카드결제, the
// amount typed in 결재금액, the test terminal's card typed), then the rest, 5,000,
// in cash. For the administrator each receipt opens in the preview, unasked.
void FirstDay::takePayments(const std::function<void(QWidget*)>& afterPayments)
{
    QWidget* d = openDesk();
    ASSERT_NE(d, nullptr);
    QStringList cardStatus, windows, listed, dialogStatus, cardShown;
    QString cashDue;
    const auto answer = [&](QWidget* w) {
        windows << w->objectName();
        if (auto* preview = w->findChild<QAbstractButton*>(QStringLiteral("bbt_preview"))) {
            preview->click();
        } else if (auto* close = w->findChild<QAbstractButton*>(QStringLiteral("bbt_savepdf"))
                                     ? w->findChild<QAbstractButton*>(QStringLiteral("bbt_close"))
                                     : nullptr) {
            close->click();
        } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
            messages << box->text();
            if (auto* yes = box->button(QMessageBox::Yes))
                yes->click();
            else
                box->accept();
        } else if (auto* d = qobject_cast<QDialog*>(w)) {
            d->reject();
        } else {
            w->close();
        }
    };
    drive::onNextModal([&](QWidget* w) {
        drive::Modals answers(drive::Modals::Every{}, [&](QWidget* m) {
            if (m->findChild<QLineEdit*>(QStringLiteral("ed_cardtx"))) {
                windows << m->objectName();
                EXPECT_EQ(deskAmount(m, "ned_recamt"), "3,000");
                drive::type(m, "ed_cardtx", QStringLiteral("4111111111111111=2712"));
                drive::click(m, "bbt_signcl");
                drive::click(m, "bbt_recsav");
                cardStatus << drive::get<QLabel>(m, "pn_ansmsg")->text().trimmed()
                           << drive::get<QLabel>(m, "pn_cardnm")->text().trimmed();
                drive::click(m, "bbt_Exit");
                return;
            }
            answer(m);
        });
        auto* list = drive::get<StringGrid>(w, "AdvStringGrid1");
        EXPECT_EQ(rows(list, {2, 3, 4, 5, 6}), QStringList{QStringLiteral("0|0|0|8,000|미수납")});
        EXPECT_EQ(deskAmount(w, "ned_rptamt"), "8,000");
        // The visit's amounts as the desk shows them; the receipt asks the added item.
        EXPECT_EQ(QStringList({deskAmount(w, "ned_pkgamt"), deskAmount(w, "ned_cstamt"), deskAmount(w, "ned_insamt"),
                               deskAmount(w, "ned_indamt"), deskAmount(w, "ned_padamt")}),
                  QStringList({"5,000", "5,000", "0", "0", "8,000"}));
        // The desk's header: the examinee, the kind and the round.
        EXPECT_EQ(drive::get<QLabel>(w, "pn_exmknd")->text() + u' ' + drive::get<QLabel>(w, "pn_exmseq")->text(),
                  QStringLiteral("일반 1차"));
        // By card: 카드결제, the part typed in 결재금액, 카드.
        drive::click(w, "rg_rcptyp_1");
        drive::type(w, "ned_recamt", QStringLiteral("3000"));
        EXPECT_TRUE(drive::get<QWidget>(w, "bbt_recsav")->isEnabled()) << "카드 disabled";
        drive::click(w, "bbt_recsav");
        listed << rows(list, {2, 3, 4, 5, 6});
        dialogStatus << status(w) << deskAmount(w, "ned_rcpamt") << deskAmount(w, "ned_misamt");
        // The card's part beside 결재금액, the rest as cash to take.
        cardShown << deskAmount(w, "ned_recamt") << deskAmount(w, "ned_caramt") << deskAmount(w, "ned_casamt");
        shot(QStringLiteral("07-payment-part"), w);
        // The rest in cash: 현금결제 takes what is left, 승인.
        drive::click(w, "rg_rcptyp_0");
        cashDue = deskAmount(w, "ned_casamt");
        // A fraction of a won pasted over the rest is taken back in words and leaves
        // the field empty; the rest typed as the clerk reads it ("5,000") is taken.
        auto* cash = drive::get<TNumEdit>(w, "ned_casamt");
        cash->setFocus();
        cash->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("2500.5"));
        cash->paste();
        EXPECT_EQ(cash->text().trimmed(), "");
        QTest::keyClicks(cash, cashDue);
        EXPECT_EQ(fmt::Whole(deskAmount(w, "ned_casamt")), fmt::Whole(cashDue));
        EXPECT_TRUE(drive::get<QWidget>(w, "bbt_recsav")->isEnabled()) << "승인 disabled for the rest";
        drive::click(w, "bbt_recsav");
        listed << rows(list, {2, 3, 4, 5, 6});
        dialogStatus << status(w) << deskAmount(w, "ned_rcpamt") << deskAmount(w, "ned_misamt");
        EXPECT_FALSE(drive::get<QWidget>(w, "bbt_recsav")->isEnabled()) << "paid in full, 승인 still on";
        shot(QStringLiteral("07-payment"), w);
        drive::click(w, "bbt_Exit");
    });
    drive::click(d, "bbt_recsav");
    if (afterPayments)
        afterPayments(d);
    EXPECT_EQ(cardStatus, (QStringList{QStringLiteral("테스트 승인"), QStringLiteral("테스트카드")}))
        << windows.join(" / ").toStdString();
    // After the card the row is still owed 5,000; after the cash it is paid.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("3,000|0|3,000|5,000|미수납"),
                                   QStringLiteral("8,000|5,000|3,000|0|수납완료")}));
    EXPECT_EQ(cashDue, "5,000");
    EXPECT_EQ(cardShown, (QStringList{"3,000", "3,000", "5,000"}));
    // The status line says each payment, over the list's count read after it.
    const QString paidLine = dashed(QDate::currentDate()) + QStringLiteral(" 자료가 수납 되었습니다.");
    EXPECT_EQ(dialogStatus, (QStringList{paidLine, "3,000", "5,000", paidLine, "8,000", "0"}));
    // The terminal's reply is a fixed-width field: its padding trimmed.
    for (QString& m : messages)
        m = m.trimmed();
    // A receipt after each payment, in the preview at once.
    EXPECT_EQ(windows.count(QStringLiteral("ReportPreview")), 2) << windows.join(" / ").toStdString();
    EXPECT_EQ(windows.count(QStringLiteral("ReportNoPrinter")), 0) << windows.join(" / ").toStdString();
    EXPECT_EQ(messages, (QStringList{QStringLiteral("%1(%2)님의 자료를 카드승인을 요청 하시겠습니까?.").arg(who.name, patnum),
                                     QStringLiteral("정상승인 : 테스트 승인"),
                                     QStringLiteral("현금수납에는 소수점 없이 원 단위의 금액을 입력하십시오."),
                                     QStringLiteral("%1(%2)님의 자료를 수납 하시겠습니까?.").arg(who.name, patnum)}));
    messages.clear();
    // Closed, the payment window leaves the desk showing what it took.
    EXPECT_EQ(deskAmount(d, "ned_casamt"), "5,000");
    EXPECT_EQ(deskAmount(d, "ned_caramt"), "3,000");
    auto* dayLists = drive::get<QTabWidget>(d, "PageControl3");
    EXPECT_EQ(dayLists->tabText(0) + u' ' + dayLists->tabText(1), dayListTabs);
    closeScreens();
    d = openDesk();
    // The desk, the examinee loaded again: 5,000 in cash, 3,000 by card, nothing left.
    EXPECT_EQ(deskAmount(d, "ned_casamt"), "5,000");
    EXPECT_EQ(deskAmount(d, "ned_caramt"), "3,000");
    EXPECT_EQ(deskAmount(d, "ned_misamt"), "0");
    EXPECT_EQ(deskAmount(d, "ned_daycash"), dayCash);
    EXPECT_EQ(deskAmount(d, "ned_daycard"), dayCard);
    shot(QStringLiteral("07-desk"));
}

}  // namespace road
