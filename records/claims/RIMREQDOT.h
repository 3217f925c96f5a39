#pragma once
// The cancer-claim sums of a claim unit: the "Y1012" header sums, the examinees'
// claimed amounts and health-centre shares and the unit's check totals. No table
// of its own.
#include <QString>
#include "platform/db/Record.h"

class RIMREQDOT : public db::Record {
public:
    // CNTk1s/AMTk1s: kind k (1 stomach, 2 breast, 3 colon, 4 liver, 5 cervix),
    // item "Y1012", share s (1 full, 2 nine tenths; 1 the health centre's tenth in
    // SumUnitHealthCentreHeader). CNT101/AMT101: examinees and total amount.
    QVS_FIELD(CNT111); QVS_FIELD(AMT111); QVS_FIELD(CNT112); QVS_FIELD(AMT112);
    QVS_FIELD(CNT211); QVS_FIELD(AMT211); QVS_FIELD(CNT212); QVS_FIELD(AMT212);
    QVS_FIELD(CNT311); QVS_FIELD(AMT311); QVS_FIELD(CNT312); QVS_FIELD(AMT312);
    QVS_FIELD(CNT411); QVS_FIELD(AMT411); QVS_FIELD(CNT412); QVS_FIELD(AMT412);
    QVS_FIELD(CNT511); QVS_FIELD(AMT511); QVS_FIELD(CNT512); QVS_FIELD(AMT512);
    QVS_FIELD(CNT101); QVS_FIELD(AMT101);

    // Each call is one statement yielding one row and returns 1; CNT101 is "0" and
    // the other fields it fills are empty when nothing counts. Amounts are exact.
    // The trailing place text is not read.
    //
    // The unit's lines of every round, each under one cancer type (the first kind
    // of 1 to 4 of share type "3", else the first kind of 1 to 5 of type "2"),
    // priced at "Y1012" of the visit's year whether or not the item was done: the
    // twenty CNTk1s/AMTk1s by the share rule, CNT101 and AMT101.
    int SumUnitHeader(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                      const QString& place = {});
    // The same for the health centre's tenth: the visits with a health-centre code
    // whose HEALTP is not "Y" (an empty one counting as "N"), under the first kind
    // of type "2": CNTk11/AMTk11, CNT101 and AMT101.
    int SumUnitHealthCentreHeader(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                                  const QString& place = {});

    // CNT101 and AMT101 of the first-round lines of the claim, of its unit URQNUM
    // and of examinee PATNUM when given (empty: every one).
    //
    // The insurer's amount of the five sections by the share rule, the cervix in
    // full, the tier items at their fixed prices before the tier date; the
    // WithY1012 member also prices "Y1012" in each section whose kind applies and
    // truncates the sum toward zero to tens.
    int SumExamineeClaim(const QString& REQKND, const QString& REQNUM, const QString& URQNUM, const QString& PATNUM,
                         const QString& place = {});
    int SumExamineeClaimWithY1012(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                                  const QString& PATNUM, const QString& place = {});
    // The health centre's tenth of the stomach, liver, colon and breast sections,
    // nothing where HEALTP is "Y", truncated toward zero to tens; the WithY1012
    // member also takes "Y1012" in each of them.
    int SumExamineeHealthCentreShare(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                                     const QString& PATNUM, const QString& place = {});
    int SumExamineeHealthCentreShareWithY1012(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                                              const QString& PATNUM, const QString& place = {});
    // The unit's check totals, truncated toward zero to tens: each section in full
    // where its kind is "2", else nine tenths, the cervix in full; "Y1012" once
    // per visit in a section of its own (nine tenths where any kind is "3"). The
    // WithY1012 member prices "Y1012" in each section instead, and the tier items
    // at their fixed prices before the tier date.
    int SumUnitTotals(const QString& REQKND, const QString& REQNUM, const QString& URQNUM, const QString& PATNUM,
                      const QString& place = {});
    int SumUnitTotalsWithY1012(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                               const QString& PATNUM, const QString& place = {});

private:
    int readSums(db::Query& q);
};
