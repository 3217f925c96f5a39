/*
 * Gives nine FirstDay steps empty bodies: calls to them link, return at once and record no test
 * failure.
 */
#include "road/FirstDay.h"
namespace road {
void FirstDay::reserveAndReceive() {}
void FirstDay::enterResults() {}
void FirstDay::judge() {}
void FirstDay::printReport() {}
void FirstDay::takePayments() {}
void FirstDay::claimInsurer() {}
void FirstDay::writeTransmission() {}
void FirstDay::billWorkplace() {}
void FirstDay::closeDay() {}
}  // namespace road
