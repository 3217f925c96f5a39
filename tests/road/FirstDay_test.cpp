// The README's first day, walked step by step; each case walks up to its step.
#include "road/FirstDay.h"

using road::FirstDay;

TEST_P(FirstDay, Step01_BaseCodes) { walkTo(Codes); }
TEST_P(FirstDay, Step02_Items) { walkTo(Items); }
TEST_P(FirstDay, Step03_Package) { walkTo(Package); }

QVS_BOTH_ENGINES(FirstDay);
