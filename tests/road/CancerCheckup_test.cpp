// The README's cancer checkup, walked step by step after the first day's
// workplace: each case walks up to its step (the steps are FirstDay's, in
// road/Cancer.cpp, which the first week walks too).
#include "road/FirstDay.h"

#include <functional>

namespace road {

class CancerCheckup : public FirstDay {
protected:
    enum CancerStep { CancerCodes, CancerItems, CancerPackage, CancerReception, StomachResults, CancerJudgement,
                      CancerClaim };
    void walkCancer(CancerStep last)
    {
        walkTo(Workplace);
        if (HasFatalFailure())
            return;
        const std::function<void()> steps[] = {
            [this] { registerCancerCodes(); },   [this] { registerCancerItems(); }, [this] { registerCancerPackage(); },
            [this] { receiveCancerVisit(); },    [this] { enterStomachResults(); }, [this] { judgeCancer(); },
            [this] { claimCancer(); }};
        for (int s = 0; s <= int(last); ++s) {
            SCOPED_TRACE(::testing::Message() << "cancer step " << s);
            steps[s]();
            closeScreens();
            if (HasFatalFailure())
                return;
        }
    }
};

}  // namespace road

using road::CancerCheckup;

TEST_P(CancerCheckup, Step01_CodesItemsAndPackage) { walkCancer(CancerPackage); }
TEST_P(CancerCheckup, Step02_Reception) { walkCancer(CancerReception); }
TEST_P(CancerCheckup, Step03_StomachResults) { walkCancer(StomachResults); }
TEST_P(CancerCheckup, Step04_Judgement) { walkCancer(CancerJudgement); }
TEST_P(CancerCheckup, Step05_ClaimAndFile) { walkCancer(CancerClaim); }

QVS_BOTH_ENGINES(CancerCheckup);
