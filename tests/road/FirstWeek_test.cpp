// The README's first week, walked step by step after both days: each case walks
// the road up to its step, so that a step that fails names itself.
#include "road/FirstWeek.h"

using road::FirstWeek;

// The employees' file: three booked with their package, each refused row marked and left out.
TEST_P(FirstWeek, Step01_BulkBookingFromTheFile) { walkWeek(Booked); }
TEST_P(FirstWeek, Step02_BookedReceivedOnTheirDay) { walkWeek(ReceivedBooked); }
TEST_P(FirstWeek, Step03_ResultsOfSeveral) { walkWeek(ResultsTyped); }
// A finding of the doctor's calls a second round; 일괄판정확정 confirms the rest.
TEST_P(FirstWeek, Step04_HandJudgementAndBatchConfirmation) { walkWeek(JudgedByHand); }
// The second round booked in 재검 예약, received and paid at its own price.
TEST_P(FirstWeek, Step05_SecondRound) { walkWeek(SecondRound); }
// The week's insurer claim: its file of 900-byte lines and its statement.
TEST_P(FirstWeek, Step06_InsurerClaimFileAndStatement) { walkWeek(InsurerClaimed); }
// The workplace's invoice and its payment in 기간별 매출대장.
TEST_P(FirstWeek, Step07_WorkplaceInvoiceAndPayment) { walkWeek(WorkplaceBilled); }
// The closing's claims tab: one row per invoice or claim, each under its own 구분.
TEST_P(FirstWeek, Step08_ClosingOfClaimsAndDeposits) { walkWeek(ClaimsClosed); }
// 노동청자료생성, 월간실적 and 사업장 검진실시현황 agree with the week.
TEST_P(FirstWeek, Step09_FiguresAgreeWithTheWeek) { walkWeek(FiguresAgree); }
// 사업장부담 corrected on a reserved and on a received visit, priced as the desk prices them.
TEST_P(FirstWeek, Step10_WorkplaceBurdenCorrected) { walkWeek(BurdenCorrected); }
// The sealed result sheet and the workplace's result report of the examinee called back.
TEST_P(FirstWeek, Step11_ResultPapers) { walkWeek(PapersPrinted); }
// A cancer checkup from its codes to 암검진 공단 청구 and its file, apart from the general claim.
TEST_P(FirstWeek, Step12_CancerCheckupAndItsClaim) { walkWeek(CancerClaimed); }
// An oral checkup from its dentist to 구강 청구 and its file, apart from the general claim and the special count.
TEST_P(FirstWeek, Step13_OralCheckupAndItsClaim) { walkWeek(OralClaimed); }
// A part paid in cash, the day closed, the rest taken and closed on the next working day; the
// money given back once both closings are cancelled, and both days closed again, each under its own.
TEST_P(FirstWeek, Step14_BalanceOwedTakenOnALaterDay) { walkWeek(BalanceTakenLater); }
// On the week's last day what he owes is paid and given back the same day, though the earlier
// closings stamped his visit: only money standing on a closed day holds a cancel.
TEST_P(FirstWeek, Step15_PaymentAfterAnEarlierClosingGivenBack)
{
    walkWeek(GivenBackAfterClosing);
}

QVS_BOTH_ENGINES(FirstWeek);
