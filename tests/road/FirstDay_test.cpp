// The README's first day, walked step by step: each case walks the road up to
// its step, so that a step that fails names itself and the ones before pass.
#include "road/FirstDay.h"

using road::FirstDay;

// The groups the first day needs are on the base-code tree of a new database.
TEST_P(FirstDay, Step00_HiddenGroupsAreInTheTree)
{
    const QStringList groups = codeGroups();
    for (const char* g : {"검사묶음", "판정코드"})
        EXPECT_TRUE(groups.contains(QString::fromUtf8(g))) << g;
}

TEST_P(FirstDay, Step01_BaseCodes) { walkTo(Codes); }
TEST_P(FirstDay, Step02_Items) { walkTo(Items); }
TEST_P(FirstDay, Step03_Package) { walkTo(Package); }
TEST_P(FirstDay, Step04_Workplace) { walkTo(Workplace); }
TEST_P(FirstDay, Step05_Reception) { walkTo(Reception); }
TEST_P(FirstDay, Step06_AddedItem) { walkTo(AddedItem); }
// Paid while the visit is 접수: past it the desk's 수납 is off.
TEST_P(FirstDay, Step07_Payments) { walkTo(Payments); }
TEST_P(FirstDay, Step08_Results) { walkTo(Results); }
TEST_P(FirstDay, Step09_Judgement) { walkTo(Judgement); }
TEST_P(FirstDay, Step10_ResultReport) { walkTo(Report); }
TEST_P(FirstDay, Step11_WorkplaceClaim) { walkTo(WorkplaceClaim); }
TEST_P(FirstDay, Step12_Closing) { walkTo(Closing); }
// With 사부담 the insurer bears nothing: a second examinee, reserved without it, is claimed.
TEST_P(FirstDay, Step13_InsurerClaim) { walkTo(InsurerClaim); }
// The transmission file of a special checkup received for the workplace.
TEST_P(FirstDay, Step14_Transmission) { walkTo(Transmission); }

QVS_BOTH_ENGINES(FirstDay);
