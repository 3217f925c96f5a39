// The README's first day, walked step by step; each case walks up to its step.
#include "road/FirstDay.h"

using road::FirstDay;

TEST_P(FirstDay, Step01_BaseCodes) { walkTo(Codes); }
TEST_P(FirstDay, Step02_Items) { walkTo(Items); }
TEST_P(FirstDay, Step03_Package) { walkTo(Package); }
TEST_P(FirstDay, Step04_Workplace) { walkTo(Workplace); }
TEST_P(FirstDay, Step05_Reception) { walkTo(Reception); }
TEST_P(FirstDay, Step06_AddedItem) { walkTo(AddedItem); }

TEST_P(FirstDay, Step07_Results) { walkTo(Results); }
TEST_P(FirstDay, Step08_Judgement) { walkTo(Judgement); }
TEST_P(FirstDay, Step09_Payments) { walkTo(Payments); }

QVS_BOTH_ENGINES(FirstDay);
