#pragma once
// The special-checkup transmission to the insurance corporation: read-only sets
// over the first-round special-checkup visits of a period, no table of their own.
// Each set is one SELECT; its rows land in the fields it names (arrays, element i
// = row i, every value as text), the result is the row count or -1 with every
// field as it was. A visit whose data a set cannot read as one value (two
// consultation items of one round) stops the set with a DbError naming the visit;
// no field changes.
#include "platform/db/Record.h"

// The first-round visits a transmission reports. The period and the business year
// always apply (an empty year matches nothing); every other member only when given.
// An empty EXMKND takes kinds "01" and "11".
struct TransmissionFilter {
    QString ORDDAT, ORDDT2;  // first and last examination date, "YYYYMMDD"
    QString PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND;
    QString CUSTCD;
    QString EXAMYY;
    QString NATITP;  // national subsidy "Y" / "N"
};

class IIMRESVMT : public db::Record {
public:
    QVS_FIELD(PATNUM); QVS_FIELD(EXMDAT); QVS_FIELD(EXMSBK); QVS_FIELD(EXMTYP); QVS_FIELD(EXMKND);
    QVS_FIELD(EXMSEQ); QVS_FIELD(ORDDAT); QVS_FIELD(ORDDT2); QVS_FIELD(JUGTYP); QVS_FIELD(DISCOD);
    QVS_FIELD(EXAMYY); QVS_FIELD(JUGCOD); QVS_FIELD(WOKCOD); QVS_FIELD(TAGCOD); QVS_FIELD(INSCOD);
    QVS_FIELD(NOXGRP); QVS_FIELD(PKGTYP); QVS_FIELD(MALELP); QVS_FIELD(MALEHP); QVS_FIELD(NRQNUM);
    QVS_FIELD(NRQDAT); QVS_FIELD(NRQAMT); QVS_FIELD(INSCD1); QVS_FIELD(INSCD2); QVS_FIELD(REMARK);
    QVS_FIELD(PKGCOD); QVS_FIELD(RESNUM); QVS_FIELD(PATNME); QVS_FIELD(EMPNUM); QVS_FIELD(DEPTNM);
    QVS_FIELD(IPSADT); QVS_FIELD(JNIPDT); QVS_FIELD(EXMCOD); QVS_FIELD(EXMNME); QVS_FIELD(INSAMT);
    QVS_FIELD(JUGDOT); QVS_FIELD(JUGDAT); QVS_FIELD(JUGDO2); QVS_FIELD(JUGDT2); QVS_FIELD(CUSTCD);
    QVS_FIELD(CUSTNM); QVS_FIELD(CEONME); QVS_FIELD(ZIPCOD); QVS_FIELD(ADDRS1); QVS_FIELD(ADDRS2);
    QVS_FIELD(TELNO1); QVS_FIELD(TELNO2); QVS_FIELD(EMAIL); QVS_FIELD(OPENNO); QVS_FIELD(MANANO);
    QVS_FIELD(PKGAMT); QVS_FIELD(PKGAM2); QVS_FIELD(EXMAMT); QVS_FIELD(EXMAM2); QVS_FIELD(KNDTYP);
    QVS_FIELD(KNDNME); QVS_FIELD(REQNUM); QVS_FIELD(COUNTM); QVS_FIELD(COUNTF); QVS_FIELD(UPJOCD);
    QVS_FIELD(JBGSCD); QVS_FIELD(JIDOCD); QVS_FIELD(FAXSNO); QVS_FIELD(STADAT); QVS_FIELD(NATITP);
    QVS_FIELD(JOBTYP); QVS_FIELD(JIKJCD); QVS_FIELD(PROGCD); QVS_FIELD(POCKET); QVS_FIELD(SIZTYP);
    QVS_FIELD(RSLTYP); QVS_FIELD(RESLT1); QVS_FIELD(RLTCOD); QVS_FIELD(CUSTNO); QVS_FIELD(NFILNM);
    QVS_FIELD(FACTNM); QVS_FIELD(PRONME); QVS_FIELD(UNINME); QVS_FIELD(NOXNMK); QVS_FIELD(WOKCNT);
    QVS_FIELD(EXMTRM); QVS_FIELD(MEAVAL); QVS_FIELD(QUEVAL); QVS_FIELD(NOXCOD); QVS_FIELD(NOXNME);
    QVS_FIELD(RESLT2); QVS_FIELD(ITMCOD);

    // Claim amounts of both rounds per first-round visit (workplaces of any REQTYP);
    // by workplace, resident number, examinee. EXMAMT/EXMAM2 the consultation fees
    // ("0" without one), PKGAMT/PKGAM2 the test fees (empty without any), ORDDT2 the
    // second round of the same status outside packages "P02"/"P07".
    int SelectClaimAmounts(const TransmissionFilter& f);
    // The transmitted workplaces (REQTYP "Y"), once per file name and subsidy flag of
    // their visits; by name, code. The joined address lands in ADDRS1; MANANO falls
    // back to SAUPNO + "0". The reservation date of the filter is not applied.
    int SelectClaimWorkplaces(const TransmissionFilter& f);
    // One row per examinee and first-round visit (its key but the round) with personal, employment and
    // judgement data and the judged second round (ORDDT2, JUGDT2, JUGDO2); by
    // workplace, resident number.
    int SelectClaimExamineeDetails(const TransmissionFilter& f);

    // Per examinee, round and harmful factor: the corporation's grade (JUGTYP "1"
    // to "9"), finding and measure codes, work suitability, disease, organ and
    // remark; factors found normal, findings of both rounds of the window, and the
    // re-examinations of either round. By workplace, resident number, round,
    // finding code.
    int SelectClaimJudgements(const TransmissionFilter& f);
    // Results of the coded items (INSCOD) of both rounds of the window, type "D"/"W"
    // with a result or "T"; second-round rows only of item kinds "01"/"11". JUGTYP
    // "1" within the limits of the examinee's sex (returned in MALELP/MALEHP; a
    // null limit counts 0), for "W" equal to the low limit, always for "T"; else
    // "2". By workplace, resident number, round, item name. A result or limit of a
    // "D" item that is no number, or a sex digit that is none, stops the set.
    int SelectClaimResults(const TransmissionFilter& f);
    // Examinees whose first-round visit has item EXMCOD ("OY001" also takes
    // "OY211"), the row's item in ITMCOD, with the code SPCOD2 stored on the item row in INSCOD; SIZTYP "1"
    // for a size type below 2. By workplace, resident number, item.
    int SelectClaimItemExaminees(const TransmissionFilter& f, const QString& EXMCOD);
    // First-round special-questionnaire answers (QUEVAL) of questions with a
    // corporation code (INSCOD, group "QUS"), with the visit's key; by workplace,
    // resident number, code.
    int SelectClaimQuestionnaire(const TransmissionFilter& f);

    // The after-care rows (IMJUDGNT of NOXTYP "2") of every examination date of the
    // window's visits, each (visit, date, finding, NOXCOD, NOXNME) once, in one
    // statement; by visit, date, finding, NOXNME, NOXCOD.
    int SelectAfterCareCodes(const TransmissionFilter& f);
    // The long result texts RESLT2 of the window's item rows of result type "T" and
    // of the items "OY001" and "OY211", in one statement; per item row the first by
    // order number: visit key, ORDDAT, EXMCOD, RESLT2.
    int SelectItemTexts(const TransmissionFilter& f);
    // The hazard groups (NOXCOD, NOXNME) of the package lines of the visit's own
    // kind of every first-round visit of the claim-amount set (any REQTYP), in one
    // statement; by visit, name, code.
    int SelectClaimNoxGroups(const TransmissionFilter& f);

    // The harmful factors of the work-environment measurement reports of a year,
    // half-year and workplace (each only when given) dated ORDDAT..ORDDT2: per
    // factory, process, unit place and factor the most workers and the highest
    // assessment; noise ("01") points of 85 or more with their value; the rows of
    // MEAREPET and MEAREPPT as "미만". By names, then workers descending. A noise
    // value that is no number stops the query naming the workplace.
    int SelectMeasurementReport(const QString& EXAMYY, const QString& EXMSBK, const QString& CUSTCD,
                                const QString& ORDDAT, const QString& ORDDT2, const QString& spare = {});

private:
    // The claim amounts of the filter's period in one read.
    int claimAmountsOf(const TransmissionFilter& f);
    // Opens the statement, refuses the rows its check columns mark, then fills the fields.
    int readTransmission(db::Query& q);
    // The same for rows at hand.
    int fillTransmission(const db::ResultSet& r);
};
