// The desk and its dialogs keep what a clerk types within the columns the saves write.
#include "screens/reception/TIMD010F1.h"
#include "screens/reception/TIMD017F1.h"
#include "screens/reception/TIMD100F1.h"
#include "support/ScreenTyping.h"

#include <functional>
#include <memory>

namespace {

class DeskColumnWidths : public ScreenTypingTest {
};

TEST_P(DeskColumnWidths, TypingStopsAtTheColumnsWidth)
{
    expectTypingKept({
        {"desk: an insurance number", [] { return new TIMD010F1; }, "ed_insuno", "1234567890-1234567890-12",
         "1234567890-123456789"},
        {"items of a visit: a reason not examined", [] { return new TIMD017F1; }, "ed_messag", QString(110, u'가'),
         QString(100, u'가')},
        {"fees by hazard: a group name", [] { return new TIMD100F1; }, "ed_grpnme", QString(60, u'가'),
         QString(50, u'가')},
    });
}

}  // namespace

QVS_BOTH_ENGINES(DeskColumnWidths);
