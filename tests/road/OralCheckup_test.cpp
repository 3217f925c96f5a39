// The README's oral checkup, walked step by step after the first day's
// workplace: each case walks up to its step (the steps are FirstDay's, in
// road/Oral.cpp, which the first week walks too).
#include "road/FirstDay.h"

#include <functional>

namespace road {

class OralCheckup : public FirstDay {
protected:
    enum OralStep { OralCodes, OralItems, OralPackage, OralReception, OralResults, OralJudgement, OralClaim };
    void walkOral(OralStep last)
    {
        walkTo(Workplace);
        if (HasFatalFailure())
            return;
        const std::function<void()> steps[] = {
            [this] { registerOralCodes(); }, [this] { registerOralItems(); }, [this] { registerOralPackage(); },
            [this] { receiveOralVisit(); },  [this] { enterOralResults(); }, [this] { judgeOral(); },
            [this] { claimOral(); }};
        for (int s = 0; s <= int(last); ++s) {
            SCOPED_TRACE(::testing::Message() << "oral step " << s);
            steps[s]();
            closeScreens();
            if (HasFatalFailure())
                return;
        }
    }
};

}  // namespace road

using road::OralCheckup;

TEST_P(OralCheckup, Step01_DentistItemAndPackage) { walkOral(OralPackage); }
TEST_P(OralCheckup, Step02_ReceptionPricedAsTheInsurers) { walkOral(OralReception); }
TEST_P(OralCheckup, Step03_OralQuestionnaireAndDentist) { walkOral(OralResults); }
TEST_P(OralCheckup, Step04_Judgement) { walkOral(OralJudgement); }
TEST_P(OralCheckup, Step05_OralClaimAndItsFile) { walkOral(OralClaim); }

QVS_BOTH_ENGINES(OralCheckup);
