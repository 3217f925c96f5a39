#pragma once
// The clinic day of bench/DayWalk.h on a fresh pair of databases of each engine,
// twenty examinees at two workplaces; a step that stops fails the test with its reason.
#include "bench/DayWalk.h"
#include "support/DbFixture.h"

#include <QDate>
#include <memory>

class DayWalk : public DbTest {
protected:
    QStringList tables() const override { return allDeclaredTables(); }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        const QString thisYear = QString::number(QDate::currentDate().year());
        day = std::make_unique<daywalk::Day>(dir_->path(), daywalk::People(thisYear));
    }
    void TearDown() override
    {
        day.reset();
        DbTest::TearDown();
    }
    static QString value(const QString& sql, const db::Params& params = {})
    {
        return daywalk::Day::value(sql, params);
    }

    std::unique_ptr<daywalk::Day> day;
};

// Runs a step of the day; one that stops ends the test with its reason.
#define DAY_STEP(step)                               \
    do {                                             \
        try {                                        \
            step;                                    \
        } catch (const daywalk::Failure& e) {        \
            FAIL() << e.what();                      \
        }                                            \
    } while (0)
