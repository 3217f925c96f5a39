// The README's second day, walked step by step after the whole first day: each
// case walks the road up to its step, so that a step that fails names itself.
#include "road/SecondDay.h"

using road::SecondDay;

TEST_P(SecondDay, Step01_FindByNameAndNumber) { walkSecondDay(Found); }
TEST_P(SecondDay, Step02_MoveReservation) { walkSecondDay(Moved); }
TEST_P(SecondDay, Step03_SplitPayment) { walkSecondDay(SplitPaid); }
// 수납관리 cancels the card's part only: the cash stays paid.
TEST_P(SecondDay, Step04_CardCancelAtCashier) { walkSecondDay(CardCancelled); }
TEST_P(SecondDay, Step05_RestPaidAtDesk) { walkSecondDay(RestPaid); }
TEST_P(SecondDay, Step06_PeriodListAndReprint) { walkSecondDay(Reprinted); }
TEST_P(SecondDay, Step07_ReceptionCancelAfterClosing) { walkSecondDay(CancelledAfterClosing); }
// Received again after the cancel: payable at the desk; 3,000 paid by card.
TEST_P(SecondDay, Step08_ReceivedAgainPaidInPart) { walkSecondDay(ReceivedAgain); }
// The 5,000 still owed on every unpaid list, open through the closing; the closed day takes no money.
TEST_P(SecondDay, Step09_DuesOnEveryListAndOpenThroughTheClosing) { walkSecondDay(DuesThroughClosing); }
TEST_P(SecondDay, Step10_RestrictedUserLogsIn) { walkSecondDay(LoggedIn); }

QVS_BOTH_ENGINES(SecondDay);
