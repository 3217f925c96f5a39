// The help screens keep what is typed within the columns the saves write.
#include "screens/tools/THEL011F1.h"
#include "screens/tools/THEL020F1.h"
#include "support/ScreenTyping.h"

#include <functional>
#include <memory>

namespace {

class HelpColumnWidths : public ScreenTypingTest {
};

TEST_P(HelpColumnWidths, TypingStopsAtTheColumnsWidth)
{
    expectTypingKept({
        {"schedule: the examinees", [] { return new THEL011F1; }, "ed_ordtxt", QString(310, u'가'),
         QString(300, u'가')},
        {"schedule: the doctors", [] { return new THEL011F1; }, "ed_doctor", QString(310, u'가'),
         QString(300, u'가')},
        {"schedule: the contact", [] { return new THEL011F1; }, "ed_contnm", QString(30, u'가'), QString(25, u'가')},
        {"schedule: the contact's telephone", [] { return new THEL011F1; }, "ed_contel", "02-1234-5678-9012-3456",
         "02-1234-5678-9012-34"},
        {"board: a remark", [] { return new THEL020F1; }, "ed_remark", QString(310, u'가'), QString(300, u'가')},
    });
}

}  // namespace

QVS_BOTH_ENGINES(HelpColumnWidths);
