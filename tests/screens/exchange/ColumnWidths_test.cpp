// The closing screen keeps what is typed within the columns its saves write.
#include "screens/exchange/TCLO010F1.h"
#include "support/ScreenTyping.h"

#include <functional>
#include <memory>

namespace {

class ClosingColumnWidths : public ScreenTypingTest {
};

TEST_P(ClosingColumnWidths, TypingStopsAtTheColumnsWidth)
{
    expectTypingKept({
        {"closing: a cash remark", [] { return new TCLO010F1; }, "ed_remark", QString(110, u'가'),
         QString(100, u'가')},
    });
}

}  // namespace

QVS_BOTH_ENGINES(ClosingColumnWidths);
