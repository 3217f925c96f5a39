// The week's results, the doctor's judgement and the second round.
#include "road/FirstWeek.h"

namespace road {

void FirstWeek::enterWeekResults() {}
void FirstWeek::judgeByHand() {}
void FirstWeek::secondRound() {}

}  // namespace road
