// The result and judgement screens keep what is typed within the columns the saves write.
#include "screens/results/TJUG014F1.h"
#include "screens/results/TRLT011F1.h"
#include "screens/results/TRLT012F1.h"
#include "support/ScreenTyping.h"

#include <functional>
#include <memory>

namespace {

class ResultColumnWidths : public ScreenTypingTest {
};

TEST_P(ResultColumnWidths, TypingStopsAtTheColumnsWidth)
{
    expectTypingKept({
        {"judgement lines: a finding name", [] { return new TJUG014F1; }, "ed_jugnme", QString(110, u'가'),
         QString(100, u'가')},
        {"judgement lines: a finding text", [] { return new TJUG014F1; }, "ed_jugtxt", QString(1010, u'가'),
         QString(1000, u'가')},
        {"results: a result", [] { return new TRLT011F1; }, "ed_result", QString(110, u'1'), QString(100, u'1')},
        {"results by item: a result", [] { return new TRLT012F1; }, "ed_result", QString(60, u'가'),
         QString(50, u'가')},
    });
}

}  // namespace

QVS_BOTH_ENGINES(ResultColumnWidths);
