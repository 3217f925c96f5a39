// The week's money across days: a part paid in cash on one day, the day closed,
// the rest taken on the next working day and closed with that day; then both
// closings cancelled newest first, the money given back, and both days closed
// again from the later one, each under its own day. On the last day what is owed
// is paid and given back the same day, the earlier closings standing.
#include "road/FirstWeek.h"

#include "platform/grid/StringGrid.h"
#include "support/ProgramDay.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

namespace road {

namespace {

QString fwmAmount(QWidget* in, const char* name)
{
    auto* e = drive::get<QLineEdit>(in, QLatin1String(name));
    return e ? e->text().trimmed() : QString();
}

}  // namespace

QWidget* FirstWeek::cashierTakesInCash(const QDate& from, const QDate& to, const QString& owed)
{
    QWidget* s = open(QStringLiteral("qv_IMD070F1"));
    if (!s)
        return nullptr;
    typeDate(drive::get<QDateEdit>(s, "dtp_FromDate"), from);
    typeDate(drive::get<QDateEdit>(s, "dtp_ToDate"), to);
    drive::click(s, "bbt_Select");
    auto* unpaid = drive::get<StringGrid>(s, "AdvStringGrid1");
    EXPECT_TRUE(rows(unpaid, {2, 4}).contains(who.name + u'|' + owed))
        << rows(unpaid, {2, 4}).join(" / ").toStdString();
    if (clickRow(unpaid, 2, who.name) < 1)
        return nullptr;
    drive::click(s, "rg_rcptyp_0");
    Answers none;
    drive::Modals answers(drive::Modals::Every{}, [&](QWidget* w) { answer(w, none); });
    drive::click(s, "bbt_recsav");
    return s;
}

void FirstWeek::cashierGivesBackInCash(QWidget* s)
{
    drive::click(s, "rg_rcptyp_0");
    Answers none;
    drive::Modals answers(drive::Modals::Every{}, [&](QWidget* w) { answer(w, none); });
    drive::click(s, "bbt_recdel");
}

void FirstWeek::balanceOnALaterDay()
{
    const QDate day = QDate::currentDate();
    const QDate next = day.addDays(1);
    receiveWithPersonalItem(QStringLiteral("강하늘"), QStringLiteral("850505-1234562"), QStringLiteral("67890123456"));
    if (HasFatalFailure())
        return;

    // 수납: 현금결제, 3,000 typed in 현금수납, 승인 and 예: the rest stays owed.
    QWidget* d = openDesk();
    ASSERT_NE(d, nullptr);
    QStringList listed, cashShown;
    Answers a;
    a.special = [&](QWidget* w) {
        auto* list = w->findChild<StringGrid*>(QStringLiteral("AdvStringGrid1"));
        if (!list || !w->findChild<QWidget*>(QStringLiteral("rg_rcptyp_0")))
            return false;
        drive::click(w, "rg_rcptyp_0");
        cashShown << fwmAmount(w, "ned_casamt");
        drive::type(w, "ned_casamt", QStringLiteral("3000"));
        drive::click(w, "bbt_recsav");
        listed << rows(list, {2, 3, 4, 5, 6});
        cashShown << fwmAmount(w, "ned_casamt");
        shot(QStringLiteral("w13-cash-part"), w);
        drive::click(w, "bbt_Exit");
        return true;
    };
    {
        drive::Modals answers(drive::Modals::Every{}, [&](QWidget* w) { answer(w, a); });
        drive::click(d, "bbt_recsav");
    }
    EXPECT_EQ(listed, QStringList{QStringLiteral("3,000|3,000|0|5,000|미수납")}) << a.windows.join(" / ").toStdString();
    EXPECT_EQ(cashShown, (QStringList{"8,000", "5,000"}));
    EXPECT_TRUE(messages.contains(QStringLiteral("%1(%2)님의 자료를 수납 하시겠습니까?.").arg(who.name, patnum)))
        << messages.join(" / ").toStdString();
    EXPECT_EQ(stored(QStringLiteral("SELECT CASAMT || '|' || RCPTYP FROM IMRECEMT WHERE PATNUM = '%1'").arg(patnum)),
              QStringList{QStringLiteral("3000|Y")});
    closeScreens();
    messages.clear();
    questions.clear();

    // 마감 > 일일마감: the day closed, what is owed left open.
    QWidget* c = open(QStringLiteral("qv_CLO010F1"));
    ASSERT_NE(c, nullptr);
    drive::click(c, "bbt_Select");
    drive::click(c, "bbt_insert");
    EXPECT_EQ(messages, QStringList{dashed(day) + QStringLiteral(" 마감 자료가 처리 되었습니다.!!!")});
    closeScreens();
    messages.clear();
    questions.clear();

    // The next working day: 수납관리 takes the 5,000, dated that day.
    const ProgramDay later(next);
    QWidget* s = cashierTakesInCash(day, next, QStringLiteral("5,000"));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(messages.contains(QStringLiteral("%1(%2)님의 자료를 수납 하시겠습니까?.").arg(who.name, patnum)))
        << messages.join(" / ").toStdString();
    EXPECT_FALSE(rows(drive::get<StringGrid>(s, "AdvStringGrid1"), {2}).contains(who.name));
    // The status bar names the day the money moved, whatever the receipt holds of a closed day.
    EXPECT_EQ(drive::get<QStatusBar>(s, "StatusBar1")->currentMessage(),
              dashed(next) + QStringLiteral(" 자료가 수납 되었습니다."));
    const QString nextDay = next.toString(QStringLiteral("yyyyMMdd"));
    EXPECT_EQ(stored(QStringLiteral("SELECT ORDDAT || '|' || CASAMT FROM IMMAGAMT WHERE PATNUM = '%1' AND CASAMT <> 0 "
                                    "ORDER BY ORDDAT")
                         .arg(patnum)),
              (QStringList{day.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("|3000"),
                           nextDay + QStringLiteral("|5000")}));
    shot(QStringLiteral("w13-balance-taken"));
    closeScreens();
    messages.clear();
    questions.clear();

    // That day's closing lists it and closes it; the day before keeps its own.
    c = open(QStringLiteral("qv_CLO010F1"));
    ASSERT_NE(c, nullptr);
    drive::click(c, "bbt_Select");
    auto* lines = drive::get<StringGrid>(c, "AdvStringGrid5");
    EXPECT_TRUE(rows(lines, {3, 4, 5}).contains(who.name + QStringLiteral("|5,000|현금")))
        << rows(lines, {3, 4, 5}).join(" / ").toStdString();
    drive::click(c, "bbt_insert");
    EXPECT_EQ(messages, QStringList{dashed(next) + QStringLiteral(" 마감 자료가 처리 되었습니다.!!!")});
    EXPECT_EQ(stored(QStringLiteral("SELECT ORDDAT || '|' || MAGDAT FROM IMMAGAMT WHERE PATNUM = '%1' AND CASAMT <> 0 "
                                    "ORDER BY ORDDAT")
                         .arg(patnum)),
              (QStringList{day.toString(QStringLiteral("yyyyMMdd")) + u'|' + day.toString(QStringLiteral("yyyyMMdd")),
                           nextDay + u'|' + nextDay}));
    shot(QStringLiteral("w13-closed-next-day"));
    const QString dayKey = day.toString(QStringLiteral("yyyyMMdd"));
    // A day's cash row as carried|income|balance, and the balance stored before the day before.
    auto cashRow = [&](const QString& d) {
        return stored(QStringLiteral("SELECT CAST(CARAMT AS INTEGER) || '|' || CAST(CAHAMT AS INTEGER) || '|' || "
                                     "CAST(BALAMT AS INTEGER) FROM IMMACAST WHERE MAGDAT = '%1' AND EXMTYP = 'A'")
                          .arg(d))
            .value(0);
    };
    const qint64 carried = stored(QStringLiteral("SELECT CAST(BALAMT AS INTEGER) FROM IMMACAST WHERE MAGDAT < '%1' "
                                                 "AND EXMTYP = 'A' ORDER BY MAGDAT DESC")
                                      .arg(dayKey))
                               .value(0)
                               .toLongLong();
    // Of this date's money only his 3,000 was open: the rest was closed on the road's earlier days.
    EXPECT_EQ(cashRow(dayKey), QStringLiteral("%1|3000|%2").arg(carried).arg(carried + 3000));
    EXPECT_EQ(cashRow(nextDay), QStringLiteral("%1|5000|%2").arg(carried + 3000).arg(carried + 8000));
    closeScreens();
    messages.clear();
    questions.clear();

    // To give his money back: the day before's closing waits for today's to be cancelled.
    auto cancelClosing = [&](const QDate& of) {
        QWidget* w = open(QStringLiteral("qv_CLO010F1"));
        if (!w)
            return;
        typeDate(drive::get<QDateEdit>(w, "dtp_FromDate"), of);
        typeDate(drive::get<QDateEdit>(w, "dtp_ToDate"), of);
        drive::click(w, "rg_mag_1");
        drive::click(w, "bbt_Select");
        drive::click(w, "bbt_delete");
        closeScreens();
    };
    cancelClosing(day);
    EXPECT_EQ(questions, QStringList{dashed(day) + QStringLiteral(" 마감자료가 영구히 삭제됩니다.\r\n\r\n마감자료를 "
                                                                   "취소 하시겠습니까?")});
    EXPECT_EQ(messages, QStringList{dashed(day) + QStringLiteral(" 이후 마감된 자료가 있습니다.\r\n\r\n") + dashed(day) +
                                    QStringLiteral(" 이후 마감된 자료를 취소 후 다시 작업하세요!!!")});
    EXPECT_EQ(cashRow(dayKey), QStringLiteral("%1|3000|%2").arg(carried).arg(carried + 3000));
    messages.clear();
    questions.clear();
    cancelClosing(next);
    EXPECT_EQ(questions, QStringList{QStringLiteral("금일 마감자료가 영구히 삭제됩니다.\r\n\r\n마감자료를 취소 하시겠습니까?")});
    EXPECT_EQ(messages, QStringList{dashed(next) + QStringLiteral(" 마감 자료가 취소 되었습니다.!!!")});
    messages.clear();
    questions.clear();
    cancelClosing(day);
    EXPECT_EQ(messages, QStringList{dashed(day) + QStringLiteral(" 마감 자료가 취소 되었습니다.!!!")});
    EXPECT_EQ(cashRow(dayKey), QString());
    EXPECT_EQ(cashRow(nextDay), QString());
    messages.clear();
    questions.clear();

    // 수납관리: his cash cancelled, the whole 8,000 given back today.
    s = open(QStringLiteral("qv_IMD070F1"));
    ASSERT_NE(s, nullptr);
    typeDate(drive::get<QDateEdit>(s, "dtp_FromDate"), day);
    typeDate(drive::get<QDateEdit>(s, "dtp_ToDate"), next);
    drive::click(s, "bbt_Select");
    ASSERT_GT(clickRow(drive::get<StringGrid>(s, "AdvStringGrid2"), 3, who.name), 0);
    cashierGivesBackInCash(s);
    EXPECT_TRUE(messages.contains(QStringLiteral("%1(%2)님의 수납 자료를 취소 하시겠습니까?.").arg(who.name, patnum)))
        << messages.join(" / ").toStdString();
    EXPECT_EQ(stored(QStringLiteral("SELECT ORDDAT || '|' || CASAMT FROM IMMAGAMT WHERE PATNUM = '%1' AND CASAMT <> 0 "
                                    "ORDER BY ORDDAT, ORDNUM")
                         .arg(patnum)),
              (QStringList{dayKey + QStringLiteral("|3000"), nextDay + QStringLiteral("|5000"),
                           nextDay + QStringLiteral("|-8000")}));
    shot(QStringLiteral("w13-given-back"));
    closeScreens();
    messages.clear();
    questions.clear();

    // Both days closed again from today, each under its own day with its own cash row.
    c = open(QStringLiteral("qv_CLO010F1"));
    ASSERT_NE(c, nullptr);
    typeDate(drive::get<QDateEdit>(c, "dtp_FromDate"), day);
    typeDate(drive::get<QDateEdit>(c, "dtp_ToDate"), next);
    drive::click(c, "bbt_Select");
    drive::click(c, "bbt_insert");
    EXPECT_EQ(messages, QStringList{dashed(day) + QStringLiteral(", ") + dashed(next) +
                                    QStringLiteral(" 마감 자료가 처리 되었습니다.!!!")});
    EXPECT_EQ(stored(QStringLiteral("SELECT ORDDAT || '|' || MAGDAT FROM IMMAGAMT WHERE PATNUM = '%1' AND CASAMT <> 0 "
                                    "ORDER BY ORDDAT, ORDNUM")
                         .arg(patnum)),
              (QStringList{dayKey + u'|' + dayKey, nextDay + u'|' + nextDay, nextDay + u'|' + nextDay}));
    // The road's days share this date: the cancel reopened all of its money with
    // his, and the day's row now holds all of it.
    const qint64 dayCash = stored(QStringLiteral("SELECT CAST(SUM(CASAMT) AS INTEGER) FROM IMMAGAMT WHERE ORDDAT = '%1'")
                                      .arg(dayKey))
                               .value(0)
                               .toLongLong();
    EXPECT_EQ(cashRow(dayKey), QStringLiteral("%1|%2|%3").arg(carried).arg(dayCash).arg(carried + dayCash));
    EXPECT_EQ(cashRow(nextDay), QStringLiteral("%1|-3000|%2").arg(carried + dayCash).arg(carried + dayCash - 3000));
    EXPECT_EQ(stored(QStringLiteral("SELECT RCPTYP || '|' || CAST(CASAMT AS INTEGER) FROM IMRECEMT WHERE PATNUM = '%1'")
                         .arg(patnum)),
              QStringList{QStringLiteral("N|0")});
    shot(QStringLiteral("w13-closed-again"));
}

void FirstWeek::givenBackAfterAClosing()
{
    const QDate day = QDate::currentDate();
    const QDate last = day.addDays(2);
    const QString lastDay = last.toString(QStringLiteral("yyyyMMdd"));
    const ProgramDay onLast(last);
    QWidget* s = cashierTakesInCash(day, last, QStringLiteral("8,000"));
    ASSERT_NE(s, nullptr);
    auto* status = drive::get<QStatusBar>(s, "StatusBar1");
    EXPECT_EQ(status->currentMessage(), dashed(last) + QStringLiteral(" 자료가 수납 되었습니다."));

    // His row on the paid list: the visit keeps the earlier closing's stamp, the money is today's.
    EXPECT_EQ(stored(QStringLiteral("SELECT MAGDAT FROM IMRESVMT WHERE PATNUM = '%1'").arg(patnum)),
              QStringList{day.toString(QStringLiteral("yyyyMMdd"))});
    ASSERT_GT(clickRow(drive::get<StringGrid>(s, "AdvStringGrid2"), 3, who.name), 0);
    auto* cancel = drive::get<QPushButton>(s, "bbt_recdel");
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_TRUE(cancel->toolTip().isEmpty()) << cancel->toolTip().toStdString();
    EXPECT_EQ(drive::get<QLabel>(s, "pn_magdat")->text(), QString());
    shot(QStringLiteral("w14-paid-after-closing"), s);
    messages.clear();
    cashierGivesBackInCash(s);
    EXPECT_TRUE(messages.contains(QStringLiteral("%1(%2)님의 수납 자료를 취소 하시겠습니까?.").arg(who.name, patnum)))
        << messages.join(" / ").toStdString();
    EXPECT_EQ(status->currentMessage(), dashed(last) + QStringLiteral(" 수납 자료가 취소 되었습니다."));
    EXPECT_EQ(stored(QStringLiteral("SELECT CASAMT FROM IMMAGAMT WHERE PATNUM = '%1' AND ORDDAT = '%2' AND CASAMT <> 0 "
                                    "ORDER BY ORDNUM")
                         .arg(patnum, lastDay)),
              (QStringList{QStringLiteral("8000"), QStringLiteral("-8000")}));
    shot(QStringLiteral("w14-given-back-after-closing"));
}

}  // namespace road
