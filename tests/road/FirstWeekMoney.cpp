// The week's money across days: a part paid in cash on one day, the day closed,
// the rest taken on the next working day and closed with that day.
#include "road/FirstWeek.h"

#include "platform/grid/StringGrid.h"
#include "support/ProgramDay.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>

namespace road {

namespace {

QString fwmAmount(QWidget* in, const char* name)
{
    auto* e = drive::get<QLineEdit>(in, QLatin1String(name));
    return e ? e->text().trimmed() : QString();
}

}  // namespace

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
    QWidget* s = open(QStringLiteral("qv_IMD070F1"));
    ASSERT_NE(s, nullptr);
    typeDate(drive::get<QDateEdit>(s, "dtp_FromDate"), day);
    typeDate(drive::get<QDateEdit>(s, "dtp_ToDate"), next);
    drive::click(s, "bbt_Select");
    auto* unpaid = drive::get<StringGrid>(s, "AdvStringGrid1");
    EXPECT_TRUE(rows(unpaid, {2, 4}).contains(who.name + QStringLiteral("|5,000")))
        << rows(unpaid, {2, 4}).join(" / ").toStdString();
    ASSERT_GT(clickRow(unpaid, 2, who.name), 0);
    drive::click(s, "rg_rcptyp_0");
    {
        Answers none;
        drive::Modals answers(drive::Modals::Every{}, [&](QWidget* w) { answer(w, none); });
        drive::click(s, "bbt_recsav");
    }
    EXPECT_TRUE(messages.contains(QStringLiteral("%1(%2)님의 자료를 수납 하시겠습니까?.").arg(who.name, patnum)))
        << messages.join(" / ").toStdString();
    EXPECT_FALSE(rows(drive::get<StringGrid>(s, "AdvStringGrid1"), {2}).contains(who.name));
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
}

}  // namespace road
