// The week's walk: both days, then the week's steps in order.
#include "road/FirstWeek.h"

#include "app/shell/TQVSIEXMF.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <gtest/gtest-spi.h>
#include <iostream>
#include <optional>

namespace road {

void FirstWeek::walkWeek(Week last)
{
    walkSecondDay(LoggedIn);
    if (HasFatalFailure())
        return;
    // The week runs on the second day's calendar date too: the closings of the
    // two days are dated the two days before, so that the week's money is not
    // refused as landing on a closed day.
    const auto day = [](int back) {
        return db::Value::fromText(QDate::currentDate().addDays(-back).toString("yyyyMMdd"));
    };
    exec("QVSOCSD", "UPDATE IMMACAST SET MAGDAT = :D WHERE MAGDAT = :T", {{"D", day(2)}, {"T", day(1)}});
    exec("QVSOCSD", "UPDATE IMMACAST SET MAGDAT = :D WHERE MAGDAT = :T", {{"D", day(1)}, {"T", day(0)}});
    // The program started again, the administrator logged in.
    closeScreens();
    main.reset();
    G_UserId = QStringLiteral("ADMIN");
    G_UserName = QStringLiteral("관리자");
    G_UserLevel = QStringLiteral("1");
    main = std::make_unique<TQVSIEXMF>();
    main->resize(1600, 1000);
    if (qEnvironmentVariableIsSet("QVS_ROAD_SHOTS"))
        main->showMaximized();
    else
        main->show();
    QApplication::processEvents();
    closeScreens();

    const std::function<void()> steps[] = {
        [this] { bookFromFile(); },      [this] { receiveBooked(); },      [this] { enterWeekResults(); },
        [this] { judgeByHand(); },       [this] { secondRound(); },        [this] { claimWeekInsurer(); },
        [this] { billWeekWorkplace(); }, [this] { closeWeekClaims(); },    [this] { weekFigures(); },
        [this] { correctBurden(); },     [this] { printWeekPapers(); },    [this] { weekCancerCheckup(); },
        [this] { weekOralCheckup(); },   [this] { balanceOnALaterDay(); }, [this] { givenBackAfterAClosing(); }};
    for (int s = 0; s <= int(last); ++s) {
        SCOPED_TRACE(::testing::Message() << "first week, step " << s + 1);
        messages.clear();
        questions.clear();
        // As on the second day: the steps before this case's own are walked for
        // what they leave; only a step that could not go on stops this one.
        ::testing::TestPartResultArray before;
        {
            std::optional<::testing::ScopedFakeTestPartResultReporter> quiet;
            if (s < int(last))
                quiet.emplace(::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &before);
            steps[s]();
        }
        for (int i = 0; i < before.size(); ++i)
            if (before.GetTestPartResult(i).fatally_failed()) {
                ADD_FAILURE() << "first week, step " << s + 1 << " could not go on, so neither can this one: "
                              << before.GetTestPartResult(i).message();
                return;
            }
        if (main)
            closeScreens();
        if (HasFatalFailure() || qEnvironmentVariableIsSet("QVS_ROAD_TRACE"))
            std::cerr << "first week, step " << s + 1 << (HasFatalFailure() ? " stopped the walk" : " done")
                      << (before.size() ? ", with failed checks of its own case" : "") << "\n";
        if (HasFatalFailure())
            return;
    }
}

// A cancer checkup, as the first day's "A cancer checkup" sets it up and walks it:
// its codes, items and package registered, the visit received, its stomach
// results, 암검진 결과판정 and 암검진 공단 청구 with its file; the general claim
// leaves it out.
void FirstWeek::weekCancerCheckup()
{
    const std::function<void()> steps[] = {
        [this] { registerCancerCodes(); },   [this] { registerCancerItems(); }, [this] { registerCancerPackage(); },
        [this] { receiveCancerVisit(); },    [this] { enterStomachResults(); }, [this] { judgeCancer(); },
        [this] { claimCancer(); }};
    for (const auto& step : steps) {
        step();
        closeScreens();
        if (HasFatalFailure())
            return;
    }
}

// An oral checkup, as the first day's "An oral checkup" sets it up and walks it:
// the dentist, the oral item and its package under 일반, the visit received, its
// questionnaire, 결과판정 and 구강 청구 with its file; the general claim leaves it
// out and 노동청자료생성 still counts the one special checkup.
void FirstWeek::weekOralCheckup()
{
    const std::function<void()> steps[] = {
        [this] { registerOralCodes(); }, [this] { registerOralItems(); }, [this] { registerOralPackage(); },
        [this] { receiveOralVisit(); },  [this] { enterOralResults(); }, [this] { judgeOral(); },
        [this] { claimOral(); },         [this] { labourOfficeCounts(); }};
    for (const auto& step : steps) {
        step();
        closeScreens();
        if (HasFatalFailure())
            return;
    }
}

void FirstWeek::labourOfficeCounts()
{
    const QString day = dashed(QDate::currentDate());
    QWidget* labour = open(QStringLiteral("qv_REQ100F1"));
    ASSERT_NE(labour, nullptr);
    drive::click(labour, "bbt_Select");
    EXPECT_EQ(rows(drive::get<StringGrid>(labour, "AdvStringGrid1"), {1, 2, 6, 7, 8, 9, 10}),
              QStringList{QStringLiteral("한국전자|이대표|%1 ~ %1|1|1|1|0").arg(day)});
}

QWidget* FirstWeek::deskOn(const Employee& e)
{
    patnum = e.patnum;
    who = {e.name, e.resno, e.number, false, {}};
    return findAtDesk(e.name, QDate::currentDate());
}

QStringList FirstWeek::stored(const QString& sql)
{
    return column(QStringLiteral("QVSOCSD"), sql);
}

}  // namespace road
