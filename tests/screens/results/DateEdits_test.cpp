// The result screens' masked date edits refuse a typed date that does not exist.
#include "screens/results/TRLT014F1.h"
#include "screens/results/TRLT080F1.h"
#include "support/ScreenTyping.h"

namespace {

// Adds nothing to its base; it gives these tests a suite name of their own to register for both
// engines.
class ResultDateEdits : public ScreenTypingTest {
};

TEST_P(ResultDateEdits, ATypedDateThatDoesNotExistIsRefused)
{
    // Each entry pairs a function that makes a new screen with the object name of one edit, so
    // edits on the same screen are listed separately.
    expectImpossibleDatesRefused({
        {"cancer results: a test's date", [] { return new TRLT014F1; }, "ed_codat1"},
        {"cancer results: a finding's date", [] { return new TRLT014F1; }, "ed_hcdat2"},
        {"cancer results: the notice date", [] { return new TRLT014F1; }, "ed_madat2"},
        {"lab results: the receipt date", [] { return new TRLT080F1; }, "ed_acpdat"},
        {"lab results: the analysis date", [] { return new TRLT080F1; }, "ed_meddat"},
    });
}

}  // namespace

QVS_BOTH_ENGINES(ResultDateEdits);
