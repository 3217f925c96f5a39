// The report screens' masked date edits refuse a typed date that does not exist.
#include "reports/TPRN050F1.h"
#include "reports/TPRN120F1.h"
#include "support/ScreenTyping.h"

namespace {

// Adds nothing to the base fixture; it only gives these rows a suite name of their own, which
// QVS_BOTH_ENGINES instantiates below.
class ReportDateEdits : public ScreenTypingTest {
};

TEST_P(ReportDateEdits, ATypedDateThatDoesNotExistIsRefused)
{
    // Each row holds a label, a maker that builds a fresh screen and the object name of the edit
    // to type into.
    expectImpossibleDatesRefused({
        {"chest film opinions: the first film date", [] { return new TPRN050F1; }, "ed_orddt1"},
        {"chest film opinions: the last film date", [] { return new TPRN050F1; }, "ed_orddt2"},
        {"resident training: the guidance date", [] { return new TPRN120F1; }, "me_orddat"},
        {"resident training: the period's first day", [] { return new TPRN120F1; }, "me_exedat"},
        {"resident training: the period's last day", [] { return new TPRN120F1; }, "me_exedt2"},
    });
}

}  // namespace

QVS_BOTH_ENGINES(ReportDateEdits);
