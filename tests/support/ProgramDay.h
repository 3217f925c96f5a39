#pragma once
// The program's day fixed for a test's scope (the clock's day again afterwards),
// so that a test walks later days without touching the machine's clock.
#include "platform/core/Today.h"

class ProgramDay {
public:
    explicit ProgramDay(const QDate& day) { qvs::setToday(day); }
    ~ProgramDay() { qvs::setToday({}); }
    ProgramDay(const ProgramDay&) = delete;
    ProgramDay& operator=(const ProgramDay&) = delete;
    void moveTo(const QDate& day) { qvs::setToday(day); }
};
