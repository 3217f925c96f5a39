#pragma once
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// Claims IMREQUMT: one bill per claim group REQGRP ("1" general, "3" cancer and
// "5" oral checkups to the insurance corporation, "2" workplaces, "7" agency and
// "8" measurement billing) and claim number REQNUM, the creation date "YYYYMMDD"
// and a 4-digit serial. The claimed visits carry the number in their claim stamps
// (URQNUM for "1" and "3", TRQNUM for "5", CRQNUM for "2"); CSTAMT is what the
// visits carried before the claim, REQAMT what was claimed. TAXNUM links the tax
// invoice of a workplace claim (TAXDAT + TAXNUM), TAXTYP marks it for the next
// one. A claim with DELDAT set is cancelled and keeps its number for good.
// clang-format off
#define IMREQUMT_COLUMNS(X)                                                                                     \
    X(REQGRP, T2) X(REQNUM, T12) X(REQDAT, T8) X(REQTYP, T2) X(CUSTCD, T10) X(CSTAMT, N) X(REQAMT, N)          \
    X(REQCNT, T10) X(EXMKND, T2) X(PKGCOD, T50) X(RECDAT, T8) X(SAUPNO, T20) X(TAXNUM, T12) X(TAXTYP, T1)      \
    X(TOOTYP, T1) X(TRQAMT, N) X(TRQCNT, T10) X(DELDAT, T8) X(DELEID, T20) X(DOCTOR, T20)
// clang-format on
QVS_DECLARE_TABLE(IMREQUMT, IMREQUMT_COLUMNS);

// The claim record class: the claim table's own operations and the insurer-claim
// summaries, candidate and examinee lists over the visits. Writers convert
// CSTAMT, REQAMT and TRQAMT to numbers before anything runs (db::ConversionError
// for an empty or non-numeric one) and return 0, also when no row matches.
//
// The claimed flag of the insurer lists: "Y" only visits whose claim number is
// filled, "N" only visits without one, any other value no claim filter. Oral items
// are the item rows of a visit whose code begins with "OY007"; their price is the
// INSAMT of the item master row of the item's year and code.
class RIMREQUMT : public IMREQUMTRecord {
public:
    // Result columns of the lists and sums.
    QVS_FIELD(DOCTO2);
    QVS_FIELD(PATNUM);
    QVS_FIELD(EXMDAT);
    QVS_FIELD(EXMSBK);
    QVS_FIELD(EXMTYP);
    QVS_FIELD(EXMSEQ);
    QVS_FIELD(ORDDAT);
    QVS_FIELD(STATUS);
    QVS_FIELD(PKGNME);
    QVS_FIELD(INSUNO);
    QVS_FIELD(HEPTYP);
    QVS_FIELD(INSTP1);
    QVS_FIELD(INSTP2);
    QVS_FIELD(INSAMT);
    QVS_FIELD(URQNUM);
    QVS_FIELD(URQAMT);
    QVS_FIELD(FILENM);
    QVS_FIELD(JUGDAT);
    QVS_FIELD(JUGDOT);
    QVS_FIELD(EXAMYY);
    QVS_FIELD(AGRTYP);
    QVS_FIELD(HEALCD);
    QVS_FIELD(HEALTP);
    QVS_FIELD(CANTP1);
    QVS_FIELD(CANTP2);
    QVS_FIELD(CANTP3);
    QVS_FIELD(CANTP4);
    QVS_FIELD(CANTP5);
    QVS_FIELD(PRNDAT);
    QVS_FIELD(RESNO);
    QVS_FIELD(PATNME);
    QVS_FIELD(TELNO1);
    QVS_FIELD(TELNO2);
    QVS_FIELD(EMAIL);
    QVS_FIELD(CUSTNM);
    QVS_FIELD(TOOAMT);
    QVS_FIELD(CANAMT);
    QVS_FIELD(PATNO2);

    // The claim, cancelled or not.
    int SelectByKey(const QString& REQGRP, const QString& REQNUM);
    // SelectByKey's read that holds the claim's row until the open transaction
    // ends, one statement: 1 when the claim exists, else 0. Only inside a
    // transaction; a save that holds visits too holds them first.
    int HoldByKey(const QString& REQGRP, const QString& REQNUM);
    // The claims of the group numbered REQNUMS, cancelled or not, held until the
    // open transaction ends (one statement, only inside a transaction), in the
    // order the invoice issue holds its claims: by EXMKND, REQDAT newest first,
    // PKGCOD, REQNUM. A list read.
    int HoldListed(const QString& REQGRP, const QStringList& REQNUMS);
    // The highest REQNUM of the group beginning with the prefix, cancelled claims
    // included, into REQNUM (empty when none); always 1.
    int MaxClaimNumber(const QString& REQGRP, const QString& prefix);
    // The current claims of the group claimed from REQDAT to REQDT2 (both included),
    // of one workplace when CUSTCD is given, newest number first: every column but
    // SAUPNO, the doctor's name DOCTO2 from the code group CodeGroup (empty when the
    // code has no row there), and EXMSEQ, the highest round of the visits stamped
    // with the number (TRQNUM for CodeGroup "DET", URQNUM otherwise).
    int ListClaims(const QString& REQGRP, const QString& REQDAT, const QString& REQDT2, const QString& CUSTCD,
                   const QString& CodeGroup);
    // The written claim files: each current claim of the group (of one number when
    // REQNUM is given) claimed from REQDAT to REQDT2, of one workplace when CUSTCD is
    // given, with every unit of group UnitGroup that has a file name: REQGRP,
    // REQNUM, CUSTCD, EXMKND of the claim, URQNUM, REQAMT, REQCNT, FILENM of the
    // unit; by claim number, then claim date newest first, then unit number.
    int ListClaimFiles(const QString& REQGRP, const QString& REQNUM, const QString& REQDAT, const QString& REQDT2,
                       const QString& CUSTCD, const QString& UnitGroup);

    // Every column of the row. REQGRP and REQNUM are required (db::DbError
    // otherwise). Place "DN": the copy database.
    int Insert(const Row& row, const QString& place = {});
    // Insert under the next claim number of today's date (the row's REQNUM is
    // ignored), put into REQNUM: drawn and written under the table's lock, inside
    // the caller's transaction when one is open, so two workstations never draw one
    // number. Groups "1" and "3" stamp the same visit column and share one serial.
    // After serial 9999 of a day claims::NumbersExhausted; nothing is written.
    // Place "DN": the copy database.
    int InsertWithNextNumber(const Row& row, const QString& place = {});
    // REQDAT, REQTYP, CUSTCD, CSTAMT, REQAMT, REQCNT, EXMKND, PKGCOD, RECDAT, SAUPNO
    // and TAXNUM of the row, by its key, with the edit stamps; the marks, the oral
    // and cancel columns and DOCTOR stay.
    int Update(const Row& row);
    // DELDAT and DELEID, with the edit stamps.
    int Cancel(const QString& REQGRP, const QString& REQNUM, const QString& DELDAT, const QString& DELEID);
    // Mode "NUM" sets TAXNUM to the value, any other mode TAXTYP; no stamps.
    int UpdateTaxLink(const QString& REQGRP, const QString& REQNUM, const QString& value, const QString& mode);
    // CSTAMT, REQAMT and REQCNT, with the edit stamps.
    int UpdateAmounts(const QString& REQGRP, const QString& REQNUM, const QString& CSTAMT, const QString& REQAMT,
                      const QString& REQCNT);

    // Per-doctor summaries of the completed visits examined from ORDDAT to ORDDT2
    // (both included) that the corporation pays for, one row per claim number
    // (the unclaimed visits in rows of their own), doctor and insurance classes:
    // EXMKND the claim group, REQNUM the claim number, JUGDOT the doctor's code,
    // DOCTOR the name, INSTP1, INSTP2, INSAMT the amount owed, URQAMT the amount
    // claimed, PATNUM the visits, PATNO2 those of status "D"; no order.
    //
    // General checkups: of one round and business year; INSAMT without the oral
    // items' prices and the insurer shares of the visit's cancer package lines (a
    // visit with no other insurer money, the oral or cancer claim's, is left out). A kind given matches the package code; without one the kinds
    // "01", "02", "03", "07", "09", "10" with a general package.
    int SumGeneralClaimByDoctor(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                const QString& CUSTCD, const QString& Claimed, const QString& JUGDOT,
                                const QString& EXAMYY);
    // Oral checkups, one row per dentist name (of the oral questionnaire): REQNUM,
    // JUGDOT, INSTP1, INSTP2 the highest of the dentist's groups, INSAMT the oral
    // items' prices, URQAMT the oral claimed amounts, PATNUM the examinees counted
    // once per claim number, classes and dentist.
    int SumOralClaimByDoctor(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                             const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                             const QString& CUSTCD, const QString& Claimed, const QString& DOCTOR);
    // Cancer screenings (kinds "04" and "14"), split by health centre as well:
    // HEALCD, HEALTP ("N" where empty); INSAMT with the insurer added amount.
    int SumCancerClaimByDoctor(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                               const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                               const QString& CUSTCD, const QString& Claimed, const QString& JUGDOT);

    // The visits behind a summary row, one row per visit: the visit key, ORDDAT,
    // STATUS, PKGCOD, PKGNME, INSUNO, INSTP1, INSAMT, REQNUM and URQAMT (the claim
    // stamp), CUSTCD, EXAMYY, the examinee's RESNO and PATNME, the workplace's
    // CUSTNM; visits without an insurance number first, then INSUNO newest first,
    // RESNO, PATNME, PATNUM, EXMSEQ. The dates, the round and the classes are
    // compared even when empty; REQNUM, the claim number, narrows when given.
    //
    // General checkups; TOOAMT the oral items' prices and CANAMT the insurer shares
    // of the visit's cancer package lines (each empty without any; a visit whose
    // INSAMT is no more than TOOAMT and CANAMT is not the general claim's, as the
    // summary says). Only examinees with a resident registration number.
    int ListGeneralClaimCandidates(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMTYP,
                                   const QString& EXMKND, const QString& EXMSEQ, const QString& CUSTCD,
                                   const QString& REQNUM, const QString& Claimed, const QString& INSTP1,
                                   const QString& INSTP2, const QString& JUGDOT, const QString& EXAMYY);
    // The unclaimed general candidates of every insurance class, of one doctor when
    // JUGDOT is given: the visits whose card numbers the claim screen keeps.
    int ListGeneralCardCandidates(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMTYP,
                                  const QString& EXMKND, const QString& EXMSEQ, const QString& CUSTCD,
                                  const QString& JUGDOT, const QString& EXAMYY);
    // Oral checkups of the dentist DOCTOR: INSAMT the oral items' prices, the claim
    // stamp TRQNUM and TRQAMT; no STATUS or PKGCOD.
    int ListOralClaimCandidates(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMTYP,
                                const QString& EXMKND, const QString& EXMSEQ, const QString& CUSTCD,
                                const QString& REQNUM, const QString& Claimed, const QString& INSTP1,
                                const QString& DOCTOR);
    // Cancer screenings of the kind EXMKND: INSAMT with the insurer added amount,
    // JUGDAT and PRNDAT. With a health centre HEALCD only its visits whose flag
    // HEALTP ("N" where empty) is the one given; without one, visits of none.
    int ListCancerClaimCandidates(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMKND,
                                  const QString& EXMSEQ, const QString& CUSTCD, const QString& REQNUM,
                                  const QString& Claimed, const QString& INSTP1, const QString& INSTP2,
                                  const QString& JUGDOT, const QString& HEALCD, const QString& HEALTP);
    // Totals of every visit stamped with the general claim number, whatever its
    // status: INSAMT without the oral items' prices and the cancer package lines'
    // shares, URQAMT, PATNUM the visits; always 1 (empty sums and a count of 0 when no visit carries it).
    int SumGeneralClaimAmounts(const QString& REQNUM);

    // The completed visits stamped with a claim number, with the claim unit of each
    // (TAXNUM: the highest unit number of its claim lines of group REQGRP, empty
    // while it has none): the visit key, ORDDAT, PKGCOD, PKGNME, INSUNO, HEPTYP,
    // INSTP1, INSTP2, REQNUM and URQAMT (the claim stamp), INSAMT, JUGDAT, JUGDOT,
    // CUSTCD, EXAMYY, AGRTYP, the examinee's RESNO, PATNME, TELNO1, TELNO2, EMAIL
    // and the workplace's CUSTNM; by EXMSEQ, RESNO, PATNME, PATNUM. Only examinees
    // with a resident registration number.
    //
    // General checkups: a kind given matches the package code.
    int ListGeneralClaimExaminees(const QString& REQGRP, const QString& REQNUM, const QString& EXMKND);
    // Oral checkups (TRQNUM, TRQAMT) with an oral item; the kind is not read.
    int ListOralClaimExaminees(const QString& REQGRP, const QString& REQNUM, const QString& EXMKND);
    // Cancer screenings, with CANTP1 to CANTP5 and PRNDAT; the kind is not read.
    int ListCancerClaimExaminees(const QString& REQGRP, const QString& REQNUM, const QString& EXMKND);

    // ---- Claim extraction (RIMREQUMT_Extraction.cpp) ---------------------------

    // Result columns of the extraction reads and sums: a visit's results and
    // judgement flags, then the fee column pairs (a count CNTnnn of examinees and
    // an amount AMTnnn of insurer prices), then the re-examination flags. An
    // operation fills only the columns it returns, so a name two operations share
    // (BMIVAL: a result, then a flag) holds the last call's value.
    QVS_FIELD(HEIGHT); QVS_FIELD(WEIGHT); QVS_FIELD(WAIVAL); QVS_FIELD(BMIVAL); QVS_FIELD(EYEVL1); QVS_FIELD(EYEVL2);
    QVS_FIELD(EYEVL3); QVS_FIELD(EYEVL4); QVS_FIELD(HEAVL1); QVS_FIELD(HEAVL2); QVS_FIELD(PULVAL); QVS_FIELD(PULVL1);
    QVS_FIELD(PULVL2); QVS_FIELD(URNVAL); QVS_FIELD(URNVL2); QVS_FIELD(BOLVL1); QVS_FIELD(BOLVL2); QVS_FIELD(COLVAL);
    QVS_FIELD(COLVL1); QVS_FIELD(COLVL2); QVS_FIELD(COLVL3); QVS_FIELD(COLVL4); QVS_FIELD(CREVAL); QVS_FIELD(GOTVAL);
    QVS_FIELD(GPTVAL); QVS_FIELD(GTPVAL); QVS_FIELD(HEPVAL); QVS_FIELD(HEPVL1); QVS_FIELD(HEPVL2); QVS_FIELD(HEPVL3);
    QVS_FIELD(HEPVL4); QVS_FIELD(LEGVAL); QVS_FIELD(BALVAL); QVS_FIELD(XRAVAL); QVS_FIELD(MEDVL3); QVS_FIELD(MEDVL4);
    QVS_FIELD(BSTVAL); QVS_FIELD(HEMVAL); QVS_FIELD(ETCVAL); QVS_FIELD(BONVAL); QVS_FIELD(BONVL1); QVS_FIELD(BONVL2);
    QVS_FIELD(BONVL3); QVS_FIELD(BONVL4); QVS_FIELD(HISVL1); QVS_FIELD(HISVL2); QVS_FIELD(DEPVAL); QVS_FIELD(COGVAL);
    QVS_FIELD(ETCVL1); QVS_FIELD(ETCVL2); QVS_FIELD(ETCVL3); QVS_FIELD(ETCVL4);
    QVS_FIELD(CNT101); QVS_FIELD(AMT101); QVS_FIELD(CNT102); QVS_FIELD(AMT102); QVS_FIELD(CNT103); QVS_FIELD(AMT103); QVS_FIELD(CNT104); QVS_FIELD(AMT104);
    QVS_FIELD(CNT105); QVS_FIELD(AMT105); QVS_FIELD(CNT106); QVS_FIELD(AMT106); QVS_FIELD(CNT107); QVS_FIELD(AMT107); QVS_FIELD(CNT108); QVS_FIELD(AMT108);
    QVS_FIELD(CNT109); QVS_FIELD(AMT109); QVS_FIELD(CNT110); QVS_FIELD(AMT110); QVS_FIELD(CNT111); QVS_FIELD(AMT111); QVS_FIELD(CNT112); QVS_FIELD(AMT112);
    QVS_FIELD(CNT113); QVS_FIELD(AMT113); QVS_FIELD(CNT114); QVS_FIELD(AMT114); QVS_FIELD(CNT115); QVS_FIELD(AMT115); QVS_FIELD(CNT116); QVS_FIELD(AMT116);
    QVS_FIELD(CNT117); QVS_FIELD(AMT117); QVS_FIELD(CNT118); QVS_FIELD(AMT118); QVS_FIELD(CNT119); QVS_FIELD(AMT119); QVS_FIELD(CNT120); QVS_FIELD(AMT120);
    QVS_FIELD(CNT121); QVS_FIELD(AMT121); QVS_FIELD(CNT122); QVS_FIELD(AMT122); QVS_FIELD(CNT123); QVS_FIELD(AMT123); QVS_FIELD(CNT124); QVS_FIELD(AMT124);
    QVS_FIELD(CNT131); QVS_FIELD(AMT131); QVS_FIELD(CNT132); QVS_FIELD(AMT132); QVS_FIELD(CNT141); QVS_FIELD(AMT141); QVS_FIELD(CNT142); QVS_FIELD(AMT142);
    QVS_FIELD(CNT143); QVS_FIELD(AMT143); QVS_FIELD(CNT144); QVS_FIELD(AMT144); QVS_FIELD(CNT145); QVS_FIELD(AMT145); QVS_FIELD(CNT146); QVS_FIELD(AMT146);
    QVS_FIELD(CNT147); QVS_FIELD(AMT147); QVS_FIELD(CNT148); QVS_FIELD(AMT148); QVS_FIELD(CNT149); QVS_FIELD(AMT149); QVS_FIELD(CNT150); QVS_FIELD(AMT150);
    QVS_FIELD(CNT201); QVS_FIELD(AMT201); QVS_FIELD(CNT202); QVS_FIELD(AMT202); QVS_FIELD(CNT203); QVS_FIELD(AMT203); QVS_FIELD(CNT204); QVS_FIELD(AMT204);
    QVS_FIELD(CNT205); QVS_FIELD(AMT205); QVS_FIELD(CNT206); QVS_FIELD(AMT206); QVS_FIELD(CNT207); QVS_FIELD(AMT207); QVS_FIELD(CNT208); QVS_FIELD(AMT208);
    QVS_FIELD(CNT209); QVS_FIELD(AMT209); QVS_FIELD(CNT210); QVS_FIELD(AMT210); QVS_FIELD(CNT211); QVS_FIELD(AMT211); QVS_FIELD(CNT212); QVS_FIELD(AMT212);
    QVS_FIELD(CNT213); QVS_FIELD(AMT213); QVS_FIELD(CNT221); QVS_FIELD(AMT221); QVS_FIELD(CNT222); QVS_FIELD(AMT222); QVS_FIELD(CNT311); QVS_FIELD(AMT311);
    QVS_FIELD(CNT312); QVS_FIELD(AMT312); QVS_FIELD(CNT321); QVS_FIELD(AMT321); QVS_FIELD(CNT322); QVS_FIELD(AMT322); QVS_FIELD(CNT331); QVS_FIELD(AMT331);
    QVS_FIELD(CNT332); QVS_FIELD(AMT332); QVS_FIELD(CNT341); QVS_FIELD(AMT341); QVS_FIELD(CNT342); QVS_FIELD(AMT342); QVS_FIELD(CNT351); QVS_FIELD(AMT351);
    QVS_FIELD(CNT352); QVS_FIELD(AMT352); QVS_FIELD(CNT353); QVS_FIELD(AMT353); QVS_FIELD(CNT354); QVS_FIELD(AMT354); QVS_FIELD(CNT355); QVS_FIELD(AMT355);
    QVS_FIELD(CNT356); QVS_FIELD(AMT356); QVS_FIELD(CNT357); QVS_FIELD(AMT357); QVS_FIELD(CNT358); QVS_FIELD(AMT358); QVS_FIELD(CNT359); QVS_FIELD(AMT359);
    QVS_FIELD(CNT360); QVS_FIELD(AMT360); QVS_FIELD(CNT411); QVS_FIELD(AMT411); QVS_FIELD(CNT412); QVS_FIELD(AMT412); QVS_FIELD(CNT421); QVS_FIELD(AMT421);
    QVS_FIELD(CNT431); QVS_FIELD(AMT431); QVS_FIELD(CNT441); QVS_FIELD(AMT441); QVS_FIELD(CNT451); QVS_FIELD(AMT451); QVS_FIELD(CNT461); QVS_FIELD(AMT461);
    QVS_FIELD(CNT471); QVS_FIELD(AMT471); QVS_FIELD(CNT472); QVS_FIELD(AMT472); QVS_FIELD(CNT481); QVS_FIELD(AMT481); QVS_FIELD(CNT482); QVS_FIELD(AMT482);
    QVS_FIELD(CNT511); QVS_FIELD(AMT511); QVS_FIELD(CNT521); QVS_FIELD(AMT521);
    QVS_FIELD(TBAVR1); QVS_FIELD(XRAVR1); QVS_FIELD(COLVR1); QVS_FIELD(HEPVR1); QVS_FIELD(URNVR1); QVS_FIELD(HEMVR1);
    QVS_FIELD(BONVR1); QVS_FIELD(ETCVR1); QVS_FIELD(PULVR2); QVS_FIELD(BSTVR2);

    // Each extraction is one statement yielding one row: the call returns 1 and
    // each field it fills holds one element. The trailing place text is not read.
    // A result or flag reads as the empty text when nothing qualifies.
    //
    // A confirmed (status "D") visit's results of the examinee, kind, round and
    // examination date, the greatest in text order of each item's rows in use of
    // kind type "02", "03" or "07": HEIGHT to COGVAL but the flags ("T" where an
    // item is only present).
    int SelectGeneralCheckupResults(const QString& PATNUM, const QString& EXMKND, const QString& EXMSEQ,
                                    const QString& ORDDAT, const QString& place = {});
    // The same for a later round's PULVL1, PULVL2 and BOLVL2.
    int SelectSecondRoundResults(const QString& PATNUM, const QString& EXMKND, const QString& EXMSEQ,
                                 const QString& ORDDAT, const QString& place = {});
    // The 19 flags of the visit's findings of package type "02", "03" or "07"
    // whose pattern is of result type "R": "1" where a finding of the flag's class
    // has a pattern of the flag's relation codes, "0" where none has.
    int SelectJudgementFlags(const VisitKey& key, const QString& ORDDAT, const QString& place = {});
    // ETCVL1 to ETCVL4 ("1" to "4", or "0") of the visit's class "B" findings by
    // their own relation codes.
    int SelectOtherJudgementFlags(const VisitKey& key, const QString& ORDDAT, const QString& place = {});
    // The same four reads of several visit days in one statement each: one row per
    // day that has any, with its key (the results' rows with PATNUM, EXMKND, EXMSEQ
    // and ORDDAT, the days they group by), in the days' order.
    int ListGeneralCheckupResultsOfVisits(const std::vector<VisitDay>& days);
    int ListSecondRoundResultsOfVisits(const std::vector<VisitDay>& days);
    int ListJudgementFlagsOfVisits(const std::vector<VisitDay>& days);
    int ListOtherJudgementFlagsOfVisits(const std::vector<VisitDay>& days);

    // Fee sums of one claim unit over its lines' visits stamped with the line's
    // claim number, their item rows in use on the examination date and the items'
    // positive insurer prices. Every field a whole number, "0" where nothing counts.
    //
    // General checkups: pairs 101 to 124 of the first round, 201 to 213 of the
    // second.
    int SumGeneralClaimUnit(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                            const QString& place = {});
    // Only CNT101, AMT101, CNT201 and AMT201, as SumGeneralClaimUnit gives them.
    int SumGeneralClaimUnitTotals(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                                  const QString& place = {});
    // Oral checkups (the visits' oral claim number): pairs 101 ("OY007") and 102
    // ("OY00701") of the first round.
    int SumOralClaimUnit(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                         const QString& place = {});

    // Cancer sections of one claim unit: per item the examinees and amounts at the
    // full share and at the reduced share (nine tenths, its fraction kept), by the
    // visit's share type of the section. INSAMT is the companion item's insurer
    // price, added to each tier item row's price; a text that is no whole number
    // (the empty text included) raises db::ConversionError before anything runs.
    // Every field is empty when nothing counts. The WithY1012 members count item
    // "Y1012" too; the others give 0 in its pairs.
    //
    // Stomach: pairs 111 to 150.
    int SumStomachCancerClaim(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                              const QString& INSAMT, const QString& place = {});
    int SumStomachCancerClaimWithY1012(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                                       const QString& INSAMT, const QString& place = {});
    // Colon: pairs 311 to 360.
    int SumColonCancerClaim(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                            const QString& INSAMT, const QString& place = {});
    int SumColonCancerClaimWithY1012(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                                     const QString& INSAMT, const QString& place = {});
    // Breast: pairs 211 to 222. Cervix: 511 and 521, always at the full price.
    // Liver: 411 to 482, its five blood tests (421 to 461) at the full price.
    int SumBreastCancerClaim(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                             const QString& place = {});
    int SumBreastCancerClaimWithY1012(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                                      const QString& place = {});
    int SumCervixCancerClaim(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                             const QString& place = {});
    int SumCervixCancerClaimWithY1012(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                                      const QString& place = {});
    int SumLiverCancerClaim(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                            const QString& place = {});
    int SumLiverCancerClaimWithY1012(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                                     const QString& place = {});

    // The health centre's tenth of a section, per item in its full-share pair,
    // over the visits of share type "2" with a health-centre code whose HEALTP is
    // not "Y" (an empty one counts as "N", as in the share rule). No rounding.
    // Stomach: 111 to 149 (odd); breast: 211, 221; colon: 311 to 359 (odd); liver:
    // 411, 471, 481. INSAMT as above, stomach and colon only.
    int SumStomachCancerHealthCentreShare(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                                          const QString& INSAMT, const QString& place = {});
    int SumStomachCancerHealthCentreShareWithY1012(const QString& REQKND, const QString& REQNUM,
                                                   const QString& URQNUM, const QString& INSAMT,
                                                   const QString& place = {});
    int SumBreastCancerHealthCentreShare(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                                         const QString& place = {});
    int SumBreastCancerHealthCentreShareWithY1012(const QString& REQKND, const QString& REQNUM,
                                                  const QString& URQNUM, const QString& place = {});
    int SumColonCancerHealthCentreShare(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                                        const QString& INSAMT, const QString& place = {});
    int SumColonCancerHealthCentreShareWithY1012(const QString& REQKND, const QString& REQNUM,
                                                 const QString& URQNUM, const QString& INSAMT,
                                                 const QString& place = {});
    int SumLiverCancerHealthCentreShare(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                                        const QString& place = {});
    int SumLiverCancerHealthCentreShareWithY1012(const QString& REQKND, const QString& REQNUM,
                                                 const QString& URQNUM, const QString& place = {});

    // ---- Workplace billing and tax-invoice claims -------------------------------
    // (RIMREQUMT_Billing.cpp, RIMREQUMT_BillingInvoices.cpp)

    // Result columns of the billing and tax-invoice claim lists.
    QVS_FIELD(ORDDT2);
    QVS_FIELD(CUSTYP);
    QVS_FIELD(CADAMT);
    QVS_FIELD(CRQDAT);
    QVS_FIELD(CRQAMT);
    QVS_FIELD(URQDAT);
    QVS_FIELD(POCKET);
    QVS_FIELD(TAXDAT);
    QVS_FIELD(TAXAMT);
    QVS_FIELD(REMARK);
    QVS_FIELD(PRNCNT);
    QVS_FIELD(TAXNO2);
    QVS_FIELD(SAVTYP);
    QVS_FIELD(CEONME);
    QVS_FIELD(ZIPCOD);
    QVS_FIELD(ADDRS1);
    QVS_FIELD(ADDRS2);
    QVS_FIELD(UPJONM);
    QVS_FIELD(UPTENM);
    QVS_FIELD(CONTA1);
    QVS_FIELD(RECNUM);
    QVS_FIELD(ZIPCD2);
    QVS_FIELD(ADDRS3);
    QVS_FIELD(ADDRS4);
    QVS_FIELD(CSTCD2);

    // What workplaces owe for their employees' checkups, read from the visits
    // examined from ORDDAT to ORDDT2 (both included) of status "B" or "D". The
    // workplace amount of a visit is CSTAMT + CADAMT (an empty one counts 0); a visit
    // is billed once its workplace claim number CRQNUM is filled. Kind EXMKND, round
    // EXMSEQ and workplace CUSTCD narrow when given.
    //
    // Ordinary visits (NATITP "N") with a workplace amount, with their examinee and
    // workplace row of type "1": one row per workplace, kind, claim number, year,
    // booklet flag and package: EXMKND, PKGCOD, CUSTCD, REQNUM (the CRQNUM), EXAMYY,
    // POCKET, CUSTNM, SAUPNO, TELNO1, CSTAMT the workplace amounts, CRQAMT the
    // claimed amounts, PATNUM the visits; by CUSTNM, CUSTCD, EXMKND. Claimed "Y" only
    // billed visits, "N" only unbilled ones, anything else both. The last argument is
    // not read.
    int ListWorkplaceBilling(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMKND,
                             const QString& EXMSEQ, const QString& CUSTCD, const QString& Claimed,
                             const QString& unused = {});
    // The same for state-funded visits (NATITP "Y"), the workplace given compared
    // with the workplace they are billed to (CSTCD2); grouped by their own CUSTCD.
    int ListWorkplaceBillingStateFunded(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMKND,
                                        const QString& EXMSEQ, const QString& CUSTCD, const QString& Claimed,
                                        const QString& unused = {});
    // The ordinary visits behind one billing row, of package PKGCOD and workplace
    // CUSTCD (both always compared), of year EXAMYY when given, of the claim REQNUM
    // or, when it is empty, unbilled; POCKET "1" only booklet holders, any other
    // value the other examinees (an empty flag included): the visit key, ORDDAT,
    // PKGCOD, PKGNME, INSUNO, REQNUM (CRQNUM), CSTAMT the workplace amount, CRQAMT,
    // CADAMT, CUSTYP, the examinee's RESNO and PATNME; by PATNME, PATNUM.
    int ListWorkplaceBillingExaminees(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMKND,
                                      const QString& EXMSEQ, const QString& PKGCOD, const QString& CUSTCD,
                                      const QString& EXAMYY, const QString& REQNUM, const QString& POCKET,
                                      const QString& unused = {});
    // The same for state-funded visits; the booklet flag is not read.
    int ListWorkplaceBillingExamineesStateFunded(const QString& ORDDAT, const QString& ORDDT2,
                                                 const QString& EXMKND, const QString& EXMSEQ,
                                                 const QString& PKGCOD, const QString& CUSTCD,
                                                 const QString& EXAMYY, const QString& REQNUM,
                                                 const QString& POCKET, const QString& unused = {});
    // Every visit, whatever its funding and amounts, with its workplace row of type
    // "1": one row per workplace, package and the two claim dates: CUSTCD, PKGCOD,
    // PATNUM the visits, CSTAMT the workplace amounts, CRQDAT, CRQAMT, INSAMT,
    // URQDAT, URQAMT (sums), ORDDAT and ORDDT2 the first and last examination date,
    // CUSTNM, SAUPNO; no order. The last two arguments are not read.
    int ListWorkplaceExamStatus(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMKND,
                                const QString& EXMSEQ, const QString& CUSTCD, const QString& unused1 = {},
                                const QString& unused2 = {});

    // The claims of a tax invoice. A claim names in SAUPNO the workplace code its
    // invoice goes to and carries in TAXNUM the invoice's link, TAXDAT + TAXNUM.
    // The group REQGRP is always compared (empty matches no claim); the claim dates
    // REQDAT to REQDT2 include both ends; the workplace SAUPNO narrows when given.
    // The last argument is not read.
    //
    // The workplaces with current numbered claims, with their workplace row of type
    // "1": CUSTCD (the claims' SAUPNO), CUSTNM, SAUPNO, CEONME, ZIPCOD, ADDRS1,
    // ADDRS2, TELNO1, UPJONM, UPTENM, CONTA1, RECNUM, ZIPCD2, ADDRS3, ADDRS4, CSTCD2
    // and TAXNUM "Y" when every claim is invoiced, else "N"; by CUSTNM, code.
    int ListTaxInvoiceWorkplaces(const QString& REQGRP, const QString& REQDAT, const QString& REQDT2,
                                 const QString& SAUPNO, const QString& unused = {});
    // The current numbered claims no invoice covers, of invoice choice TAXTYP when
    // given: REQNUM, REQDAT, REQTYP, CUSTCD, CSTAMT, REQAMT, REQCNT, EXMKND, PKGCOD,
    // RECDAT, SAUPNO, TAXNUM, TAXTYP, TOOTYP; by EXMKND, REQDAT newest first, PKGCOD.
    int ListUninvoicedClaims(const QString& REQGRP, const QString& REQDAT, const QString& REQDT2,
                             const QString& SAUPNO, const QString& TAXTYP, const QString& unused = {});
    // The smallest link the invoiced claims carry, cancelled or not, into TAXNUM and
    // the largest into TAXNO2; always 1 (both empty when none).
    int TaxNumberRange(const QString& REQGRP, const QString& REQDAT, const QString& REQDT2, const QString& SAUPNO,
                       const QString& unused = {});
    // Numbered claims of the group: mode "REQ" the claim numbered `number` when it
    // is cancelled, "DRQ" the claim numbered `number` when it is invoiced, any other
    // mode the current claims carrying the link `number`: the columns of
    // ListUninvoicedClaims but SAUPNO, in its order.
    int ListByTaxInvoice(const QString& REQGRP, const QString& number, const QString& mode);
    // Invoices written from TAXDAT to TAXDT2, of the workplace CUSTCD when given,
    // cancelled ones when `cancelled` is not empty, else current ones: those with a
    // link that a claim (of the group REQGRP when given) carries, and those without
    // a link (a cancelled one also by the claim its REQNUM names, as its cancel
    // took the link off its claims); each with its workplace row of type "1": the invoice's CUSTCD, TAXDAT,
    // TAXNUM, REQNUM, REQAMT, TAXAMT, REMARK, REQCNT, PRNDAT, PRNCNT, RECDAT,
    // DELDAT, DELEID, TAXNO2, SAVTYP and the workplace's CUSTNM, SAUPNO, CEONME,
    // ZIPCOD, ADDRS1, ADDRS2, TELNO1, UPJONM, UPTENM, CONTA1, RECNUM, ZIPCD2,
    // ADDRS3, ADDRS4, CSTCD2; by CUSTNM, CUSTCD.
    int ListTaxInvoices(const QString& REQGRP, const QString& TAXDAT, const QString& TAXDT2, const QString& CUSTCD,
                        const QString& cancelled);

    // Any one claim of the workplace (CUSTCD), cancelled ones included, into REQNUM:
    // 1, or -1 when it has none.
    int SelectAnyOfWorkplace(const QString& CUSTCD);

private:
    int insertRow(const Row& row, const QString& place);
    // A unit's sums read, their amounts (counted in units of 10^-places) written
    // exactly.
    int readSums(db::Query& q, int amountPlaces);
};
