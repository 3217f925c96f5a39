// The claim screens' masked date edits refuse a typed date that does not exist.
#include "screens/claims/TREQ050F1.h"
#include "screens/claims/TREQ060F1.h"
#include "support/ScreenTyping.h"

namespace {

// Adds nothing to ScreenTypingTest; it exists so that these cases form a suite of their own,
// instantiated at the end.
class ClaimDateEdits : public ScreenTypingTest {
};

TEST_P(ClaimDateEdits, ATypedDateThatDoesNotExistIsRefused)
{
    // Each row holds a failure label, a factory creating its own screen, and the name of the edit
    // to type into.
    expectImpossibleDatesRefused({
        {"tax invoices: the payment deadline", [] { return new TREQ050F1; }, "me_sendat"},
        {"sales ledger: the deposit date", [] { return new TREQ060F1; }, "me_recdat"},
        {"sales ledger: the closing date", [] { return new TREQ060F1; }, "me_clodat"},
        {"sales ledger: a second tab's deposit date", [] { return new TREQ060F1; }, "me_recdt6"},
        {"sales ledger: a third tab's deposit date", [] { return new TREQ060F1; }, "me_recdt7"},
    });
}

}  // namespace

QVS_BOTH_ENGINES(ClaimDateEdits);
