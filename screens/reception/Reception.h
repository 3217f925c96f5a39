#pragma once
// Reservation, reception and cancel of one visit at the desk, callable without a
// window. The desk asks its questions first; each routine then writes its rows in
// one transaction, so a failure (db::DbError) leaves every table as it was. The
// order hand-over to the hospital system runs after the reception is committed.
#include "app/kit/VisitSeen.h"
#include "screens/reception/ReceptionAmounts.h"
#include "screens/reception/TIMD010F1Rules.h"
#include <QString>
#include <array>
#include <optional>

namespace rcpt {

// ---- Reads before the writes ----

// The key parts of a later round: those of the examinee's newest received or
// judged first-round visit of the kind examined from windowStart to ORDDAT.
struct FirstRoundKey {
    bool found = false;
    QString EXMDAT, EXMSBK, EXMTYP;
};
FirstRoundKey FindFirstRound(const QString& PATNUM, const QString& EXMKND, const QString& windowStart,
                             const QString& ORDDAT);

// The number of received visits of the date with that doctor; -1 when none is listed.
qint64 ReceivedCountOfDoctor(const QString& date, const QString& JUGDOT);

// The workplace's discount rate for the reception: only with "사추가" ticked, the
// workplace type "일반" or "사부담", round "1", and a workplace other than
// "H0004" unless the kind is "01" or "02"; 0 otherwise or when not found.
double DiscountRate(bool addContract, int custypItem, const QString& EXMSEQ, const QString& CUSTCD,
                    const QString& EXMKND);

// "P" + the two-character package types of the visit ("P" + the kind without
// any): from the package lines, or for a second round from 2009 on from the
// planned items and package lines.
QString PackageTypesText(const VisitDay& key, const QString& EXAMYY);
// The visit's stored year and its package types text, as PackageTypesText of that
// year gives it; found false without the visit.
struct VisitYearAndTypes {
    bool found = false;
    QString EXAMYY, PKGCOD;
    bool hasPackage = true;  // false: a first-round visit without package lines orders nothing
};
VisitYearAndTypes YearAndPackageTypes(const VisitDay& key);

// The checks before a reception writes: ReceivedCountOfDoctor(date, JUGDOT) (in
// `doctorCount`), DiscountRate(addContract, custypItem, the key's round, CUSTCD,
// the key's kind) and YearAndPackageTypes(key); read together where one read
// serves. With `withPatient`, whether the examinee the key names is registered
// (`patientFound`) as well.
struct SaveChecks {
    qint64 doctorCount = -1;
    double discountRate = 0;
    VisitYearAndTypes visit;
    bool patientFound = false;  // read with `withPatient` only
};
SaveChecks ReadSaveChecks(const VisitDay& key, const QString& date, const QString& JUGDOT, bool addContract,
                          int custypItem, const QString& CUSTCD, bool withPatient = false);

// The life-transition question is asked at 40 and 66 unless a "07" package is
// among the first two.
bool AsksLifeTransition(const QString& age, const QString& PKGCOD);

// The reception number: form, two-digit year, the serial in 7 digits.
QString ReceptionNumber(const QString& EXMTYP, const QString& year4, qint64 serial);

// ---- Item presets ----

struct Preset {
    QString RESLT1, RESLT2, xrayCode;
};
// packageStep: items of the packages (not planned items of a second round).
Preset PresetFor(const QString& EXMCOD, const QString& EXMKND, bool pregnant, bool packageStep);
// JUGTYP and JUGNME of an X-ray finding row.
std::pair<QString, QString> XrayFinding(const QString& code);
// The ranked package kind turned back: "999" "02", "998" "07", "997" "06".
QString UnrankKind(const QString& kind);

// ---- Reception ----

struct ReceptionInput {
    VisitDay key;  // after the later-round step; ORDDAT the examination date
    QString EXMSB2, EXMTY2;
    QString EXAMYY;  // the form's; the visit's stored year replaces it
    QString ORDTIM;  // "HHMM"
    QString year4;   // the current year, for the reception number
    QString today;   // the money date ("TodayText")
    QString INSUNO, HEPTYP, EKGTYP, PAPTYP, PAPTP2, INSTP1, INSTP2;
    QString CUSTCD, INSCOD, REMARK, HEALCD, HEALTP, JUGDOT, AGRTYP, NATITP;
    QString CUSTYP, RCPTYP;  // workplace-pays and pay-at-desk flags "Y"/"N"
    std::array<QString, 5> CANTP;
    qint64 CADAMT = 0, PADAMT = 0;
    qint64 formDue = 0;  // "수납할금액"
    QString PKAGRP;
    double discountRate = 0;
    bool addContractItems = true;  // "사추가"
    bool sleepEndoscopy = false;
    QString PKGCOD;  // the package types text when already worked out
    kit::VisitSeen seen;  // the visit as the desk showed it
};

struct ReceptionOutcome {
    bool found = false;  // false: no visit of that key, nothing written
    QString stale;       // the visit changed since the desk read it: why, nothing written
    QString ORDSEQ, PKGCOD, PKGNME;
    Amounts amounts;
    qint64 due = 0;
    std::array<QString, 5> CANTP;
    int itemRows = 0;  // item rows created
    // The visit as the desk shows it now, from what the reception read and wrote;
    // empty where the desk reads it anew (a second round, a visit it does not list).
    std::optional<desk::VisitShown> shown;
    kit::VisitSeen seen;  // the visit as the reception left it, for the desk's next action
};

ReceptionOutcome Receive(const ReceptionInput& in);

// ---- Order hand-over ----

struct HandOverInput {
    VisitDay key;
    QString PATNME, RESNO;
    bool skipBloodType = true;  // "혈액형 제외"
    QString today, now;         // "YYYYMMDD", "HH:MM"
};
struct HandOverOutcome {
    int posted = 0, marked = 0;
    bool patientRegistered = false;
    QString error;  // the M error that stopped the hand-over
};
// At the linked site only (nothing elsewhere).
HandOverOutcome HandOverOrders(const HandOverInput& in);

// The order record: 22 fields, each followed by "|".
QString OrderRecord(const QString& PATNUM, const QString& ORDDAT, const QString& EXMSEQ, const QString& containers,
                    const QString& ORDNUM, const QString& SOUCOD, const QString& SLPCD3, const QString& ROMCD3,
                    const QString& SPCNO1, const QString& SPCOD3, const QString& today, const QString& now);
// The container count of an order: SPCTYP, else "2" for "L252501" and "L252761", else "1".
QString ContainerCount(const QString& SPCTYP, const QString& SOUCOD);

// ---- Reservation ----

struct ReservationInput {
    VisitDay key;  // ORDDAT the examination date
    QString EXMSB2, EXMTY2, EXAMYY, INSUNO, PKGCOD, PKGNME;
    qint64 PKGAMT = 0, CSTAMT = 0, INSAMT = 0, CADAMT = 0, PADAMT = 0, IADAMT = 0;
    QString HEPTYP, EKGTYP, PAPTYP, PAPTP2, INSTP1, INSTP2;
    QString CUSTCD, INSCOD, HEALCD, HEALTP, AGRTYP, NATITP, JUGDOT, CUSTYP, RCPTYP, REMARK;
    std::array<QString, 5> CANTP;
    bool addContractAmount = true;  // "사추가"
    bool sleepEndoscopy = false;
    // What the desk last read of the key (none of it: refused over a visit reserved
    // or received since, with what changed); a visit received or judged as read is
    // refused as it is stored ("이미 접수된 검진 자료입니다.").
    kit::VisitSeen seen;
};
struct ReservationOutcome {
    bool inserted = false;
    QString stale;  // why it was refused, nothing written
    qint64 CADAMT = 0, PADAMT = 0;
};
ReservationOutcome Reserve(const ReservationInput& in);

// ---- Cancel ----

struct CancelInput {
    VisitDay key;          // ORDDAT: the stored examination date replaces it
    QString loadedStatus;  // "A" reserved, "B" received
    QString today;
    QString INSUNO, PKGCOD, CUSTCD, RCPTYP;
    qint64 PKGAMT = 0, CSTAMT = 0, INSAMT = 0, CADAMT = 0, PADAMT = 0, IADAMT = 0;
    // The clerk was told the visit is in a transmission file and goes on all the same.
    bool inFileAccepted = false;
    kit::VisitSeen seen;  // the visit as the desk showed it
};
// A visit in a workplace claim or an insurer claim is refused until that claim
// is cancelled; one written into a transmission file is cancelled only once the
// clerk, told the file must be made again, goes on.
// Stale: the visit changed since the desk read it (`holder` says what).
// OpenCardRequest: a card request on its receipts is open (`holder` says why).
enum class CancelResult {
    Cancelled,
    Closed,
    WorkplaceClaim,
    InsurerClaim,
    InTransmissionFile,
    Paid,
    NotFound,
    Stale,
    OpenCardRequest
};
struct CancelOutcome {
    CancelResult result = CancelResult::NotFound;
    QString ORDDAT;  // the examination date the cancel acted on
    QString holder;  // the claim number or the transmission file's name that stands in the way
                     // (Stale: what changed; OpenCardRequest: the refusal's words)
};
bool IsClosed(const VisitDay& key);
CancelOutcome CancelVisit(const CancelInput& in);

}  // namespace rcpt
