#pragma once
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// Package lines IMRESVPT: the checkup packages ordered for a visit, one line per
// visit key and package code, with the package's name, kind (PKGTYP, a code of the
// visit kinds; "99" on companion packages after claim conversion), its amount and
// the shares of the workplace and the insurance corporation, the price-list year
// EXAMYY of the package master and the examination date ORDDAT (set on every line
// of the visit at reception).
// clang-format off
#define IMRESVPT_COLUMNS(X)                                                                                    \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(PKGCOD, T20)     \
    X(PKGNME, T200) X(PKGTYP, T2) X(PKGAMT, N) X(CSTAMT, N) X(INSAMT, N) X(ORDDAT, T8) X(EXAMYY, T4)
// clang-format on
QVS_DECLARE_TABLE(IMRESVPT, IMRESVPT_COLUMNS);

// The statements the package-line class and its exchange copy share.
class IMRESVPTStatements : public IMRESVPTRecord {
protected:
    // The line's thirteen columns up to ORDDAT (EXAMYY is not read).
    int selectByKey(db::Handling h, const VisitKey& key, const QString& PKGCOD, const QString& place);
    // Every column of the row, with the entry stamps. The visit key and PKGCOD are
    // required (db::DbError otherwise).
    static int insert(db::Handling h, const Row& row, const QString& place);
    // PKGNME to ORDDAT of the row by its key, and EXAMYY when withYear; edit stamps.
    static int update(db::Handling h, const Row& row, bool withYear, const QString& place);
};

// The package-line class. Writers convert the three amount texts to numbers before
// anything runs (db::ConversionError for an empty or non-numeric one) and return 0,
// also when no row matches. Reads return the row count, or -1 with every field as
// it was; a list read turns the fields it selects into arrays.
//
// Kind sort value: the package lists rank package kinds by "999" for kind "02",
// "998" for kind "07" (and "997" for kind "06" where a list says so), the kind
// itself otherwise, highest first.
class RIMRESVPT : public IMRESVPTStatements {
public:
    QVS_FIELD(EXMCOD);
    QVS_FIELD(KEYNUM);  // a visit's place in the list of a many-visit read
    QVS_FIELD(LSTTYP);  // ListDeskLinesAndItems: the list a row belongs to
    QVS_FIELD(DOTCNT);  // ListVisitYearAndPackageTypes: the doctor's received visits of the day
    QVS_FIELD(DISRAT);  // ListVisitYearAndPackageTypes: the workplace's discount rate
    QVS_FIELD(HASPKG);  // ListVisitYearAndPackageTypes: "Y" on a row of the visit's lines
    QVS_FIELD(PATCNT);  // ListVisitYearAndPackageTypes: the examinee's rows, 0 when not registered
    QVS_FIELD(EXMNME);
    QVS_FIELD(ROMCOD);  // the item master's ROOMCD
    QVS_FIELD(SLIPCD);
    QVS_FIELD(RSLTYP);
    QVS_FIELD(SPCCOD);
    QVS_FIELD(TUBCOD);
    QVS_FIELD(ADDTYP);
    QVS_FIELD(EXMAMT);
    QVS_FIELD(ORDNUM);  // ListDeskLinesAndItems: an item row's order number
    QVS_FIELD(MAXNUM);  // ListDeskLinesAndItems: the highest ORDNUM of the examinee's day
    QVS_FIELD(MALELP);
    QVS_FIELD(MALEHP);
    QVS_FIELD(FELELP);
    QVS_FIELD(FELEHP);
    QVS_FIELD(RSTUNT);
    QVS_FIELD(QUECOD);  // SumQuestionScores: the full mark, four per answer
    QVS_FIELD(QVALUE);  // SumQuestionScores: the sum of the answers
    QVS_FIELD(JUGCOD);
    QVS_FIELD(JUGNME);
    QVS_FIELD(JUGTXT);
    QVS_FIELD(JUGTYP);
    QVS_FIELD(WOKCOD);
    QVS_FIELD(MANCOD);
    QVS_FIELD(DISCOD);
    QVS_FIELD(RELCOD);
    QVS_FIELD(ORDDT2);
    QVS_FIELD(GRPCOD);
    QVS_FIELD(GRPNME);
    QVS_FIELD(TAGCOD);
    QVS_FIELD(TAGNME);
    QVS_FIELD(ORDTYP);
    QVS_FIELD(NOXCOD);
    QVS_FIELD(NOXNME);
    QVS_FIELD(EXMTRM);

    // ---- The line: key read and writers ----

    // PATNUM to ORDDAT of the line.
    int SelectByKey(const VisitKey& key, const QString& PKGCOD);
    // Every column of the row. Place "DN".
    int Insert(const Row& row, const QString& place = {});
    // PKGNME to ORDDAT of the row by its key; EXAMYY and the entry stamps are kept.
    // Place "DN".
    int Update(const Row& row, const QString& place = {});
    // ORDDAT of the line, or of every line of the visit when PKGCOD is empty; edit stamps.
    int UpdateOrderDate(const VisitKey& key, const QString& PKGCOD, const QString& ORDDAT);
    // Moves the lines examined on ORDDAT of the visit reserved on currentEXMDAT to
    // the reservation date EXMDAT; the lines of another reservation date stay. Both
    // dates are required (db::DbError otherwise, nothing moved). No stamps. The
    // visit's other rows move by their own classes, in the same db::TransactionScope.
    int UpdateKeyDate(const VisitKey& key, const QString& ORDDAT, const QString& currentEXMDAT);
    // PKGTYP of the visit's companion packages "P0055" and "P0056"; no stamps.
    int UpdateCompanionType(const VisitKey& key, const QString& PKGTYP);
    // The line, or every line of the visit when PKGCOD is empty. Place "DN".
    int Delete(const VisitKey& key, const QString& PKGCOD, const QString& place = {});

    // ---- Package lists. PATNUM is always compared; an empty optional argument
    // leaves its filter out. ----

    // The examinee's lines (PATNUM to ORDDAT) with the package master's ORDTYP, one
    // row per distinct line, order type and group type of the master's rounds; by
    // order type, kind sort value (highest first), kind, round, group type (lines
    // without one last) and name. Lines without a master row of their year are left
    // out. The other visit-key parts and PKGCOD are optional.
    int ListPackages(const VisitKey& key, const QString& PKGCOD, const QString& Spare = {});
    // ListPackages of rounds "1" to "3" of every first-round visit of kind "01",
    // "09" or "10" of a workplace, exam year and period that was claimed (CRQNUM
    // set), in one read: by visit key (PATNUM to EXMSEQ), then as ListPackages.
    int ListPackagesOfClaimedRounds(const QString& ORDDAT, const QString& ORDDT2, const QString& CUSTCD,
                                    const QString& EXAMYY);
    // The lines, and ORDDT2 the visit's ORDDAT while the visit is reserved (STATUS
    // "A"); by PKGTYP descending, EXMKND, EXMSEQ. Filters as ListPackages.
    int ListPackagesWithReservedDate(const VisitKey& key, const QString& PKGCOD, const QString& Spare = {});
    // The lines of a package type (optional like the visit-key parts after PATNUM);
    // by PKGTYP descending, EXMKND, EXMSEQ, PKGNME.
    int ListPackagesByType(const VisitKey& key, const QString& PKGTYP, const QString& Spare = {});
    // The distinct PKGTYP of the visit's lines, ascending; EXMDAT alone is optional.
    int ListPackageTypes(const VisitKey& key);
    // What a reception checks before it writes, read with the visit's year and types.
    struct ReceptionChecks {
        QString ORDDAT, JUGDOT;  // with JUGDOT, DOTCNT: ORDDAT's received visits (STATUS "B") of the doctor
        QString CUSTCD;          // with CUSTCD, DISRAT: the discount rate of the workplace of type "1"
        bool patient = false;    // PATCNT: the examinee's rows RIMPATBAT::SelectByKey(PATNUM) finds
    };
    // The visit's year EXAMYY (of the whole key, as RIMRESVMT::SelectByKey finds it)
    // beside each PKGTYP ListPackageTypes gives (HASPKG "Y"), or on one row with
    // empty PKGTYP and HASPKG when it gives none; no row without the visit. The
    // checks asked for come on every row.
    int ListVisitYearAndPackageTypes(const VisitKey& key, const ReceptionChecks& checks);
    int ListVisitYearAndPackageTypes(const VisitKey& key) { return ListVisitYearAndPackageTypes(key, {}); }
    // PKGCOD, PKGNME of the visit's lines whose type is the visit's kind, by code.
    int ListMainPackages(const VisitKey& key, const QString& Spare = {});
    // ListMainPackages and ListNoxGroups of each visit (at most
    // kKeyRowsPerStatement), KEYNUM first; by KEYNUM, then as for one.
    int ListMainPackagesOfVisits(const QList<VisitKey>& visits);
    int ListNoxGroupsOfVisits(const QList<VisitKey>& visits);
    // PKGCOD, PKGNME of the lines of kinds "01", "09" and "10" on the received or
    // judged visits of a workplace claim (the visits' CRQNUM).
    int ListPackagesOfCompanyClaim(const QString& REQNUM, const QString& CUSTCD, const QString& Spare = {});
    // The lines of every visit of a statement at once: the received or judged visits
    // of the workplace CUSTCD with a claimed amount above 0, of the workplace claim
    // REQNUM when given, examined from ORDDAT to ORDDT2 when given; by visit key,
    // then each visit's lines in the order of ListPackages.
    int ListPackagesOfStatement(const QString& REQNUM, const QString& ORDDAT, const QString& ORDDT2,
                                const QString& CUSTCD);
    // PKGCOD, PKGNME (the master's display name PKGNM2) and ORDTYP of the visit's
    // lines, by order type; ORDDAT optional.
    int ListPackagesWithOrderType(const VisitKey& key, const QString& ORDDAT, const QString& Spare = {});
    // EXMTRM: the smallest examination term of the visit's packages of ORDDAT (the
    // second term EXMTM2 for kind "09"); always 1, the element empty without lines.
    int MinExamTerm(const VisitKey& key, const QString& ORDDAT, const QString& Spare = {});

    // ---- Item lists ----

    // The items of the visit's packages ordered at reception (PKGTYP the highest
    // kind sort value of the lines holding the item, "02" and "07" ranked; ADDTYP
    // "N"), then the visit's added items (PKGTYP "99", ADDTYP "Y"), with EXMCOD,
    // EXMNME, RSLTYP, EXMAMT, INSAMT of the item master; by the master's ADDTYP
    // descending, name, code. PKGCOD narrows the package items, ORDDAT the added ones.
    int ListPackageItems(const VisitKey& key, const QString& ORDDAT, const QString& PKGCOD, const QString& Spare = {});
    // The items in use of the visit's packages of order type ORDTYP (always
    // compared): EXMKND the highest kind sort value of the lines holding the item
    // ("02", "07" and "06" ranked), EXMCOD, EXMNME, ROMCOD, SLIPCD, RSLTYP, SPCCOD,
    // TUBCOD; in print order.
    int ListPackageItemsWithMaster(const VisitKey& key, const QString& PKGCOD, const QString& ORDTYP);
    // What ListDeskLinesAndItems reads beside the visit's lines.
    struct DeskParts {
        bool packageItems = false;  // ListPackageItemsWithMaster(key, {}, "1")
        bool addedItems = false;    // RIMEXAMAT::ListChargedItems(key, {}, {})
        // With CUSTCD, RIMCITEMT::ListItems(EXAMYY, CUSTCD, key.EXMKND, {}):
        // ITEMYY is the item-master year of EXAMYY.
        QString CUSTCD, EXAMYY, ITEMYY;
        // With a date, RIMEXAMMT::ListVisitRowsWithHighestNumber of the key on it.
        QString itemRowsOn;
    };
    // The lists the desk reads of one visit, in one read; LSTTYP tells them apart
    // and comes first: "1" the lines as ListPackages(key, {}); "2" the package items
    // as ListPackageItemsWithMaster (EXMKND, EXMCOD, EXMNME, ROMCOD, SLIPCD, RSLTYP,
    // SPCCOD, TUBCOD); "3" the added items as RIMEXAMAT::ListChargedItems (EXMKND
    // the row's KNDTYP, EXMCOD, EXMNME, ROMCOD the master's ROOMCD, SLIPCD, RSLTYP,
    // ADDTYP, EXMAMT); "4" the contract items as RIMCITEMT::ListItems (EXMKND,
    // EXMCOD, EXMNME the master's EXMNMK, ROMCOD, SLIPCD, RSLTYP, SPCCOD, TUBCOD);
    // "5" the visit's item rows in use on itemRowsOn (EXMCOD, SLIPCD, ORDNUM) with
    // the examinee's highest order number of that date (MAXNUM).
    // Each list in its own read's order, rows that order leaves tied by code; a
    // list's rows leave the other lists' columns empty.
    int ListDeskLinesAndItems(const VisitKey& key, const DeskParts& parts);
    // Items of the year: "C4802", "C4812", "OY104" for Kind "07"; "C4801", "C4811",
    // "OY104" for "09"; every item otherwise; in print order.
    int ListFixedItems(const QString& EXAMYY, const QString& Kind);
    // The items of order type ORDTYP of the visit's packages that the visit does not
    // carry as added items, with prices, reference ranges and unit; in print order.
    int ListItemsNotYetOrdered(const VisitKey& key, const QString& PKGCOD, const QString& ORDTYP);
    // The items of the visit's packages whose package master has order type ORDTYP,
    // then the visit's added items of class ORDTYP (an empty ORDTYP takes all):
    // ORDDAT, ORDTYP, EXMCOD, EXMNME (the master's EXMNMK), RSLTYP, reference ranges
    // and unit; by order type, name, code. Place "DO" and "DN".
    int ListItemsByOrderType(const VisitKey& key, const QString& ORDTYP, const QString& place = {});
    // Items "G2101", "OY017" and "L454580" of the visit's companion packages "P0055"
    // and "P0056": PKGCOD, EXMCOD, EXMNME (EXMNMK), RSLTYP.
    int ListCompanionItems(const VisitKey& key, const QString& Spare = {});

    // ---- Addable packages: EXMKND (the kind offered), EXMSEQ (three lists),
    // PKGCOD, PKGNME (PKGNM2), PKGAMT, CSTAMT, INSAMT of the packages the visit's
    // kind admits and the visit does not hold yet, named and priced from the package
    // master of EXAMYY. SortKey "COD" orders by code before name. ----

    // Offers of the kind table of the year, same round.
    int ListAddableKindPackages(const VisitKey& key, const QString& EXAMYY, const QString& Spare = {});
    // The workplace's current contract packages, same round, with the contract's amounts.
    int ListAddableCompanyPackages(const VisitKey& key, const QString& CUSTCD, const QString& Age,
                                   const QString& EXAMYY, const QString& SortKey);
    // The workplace's current contract packages that have items for the round.
    int ListAddableCompanyRoundPackages(const VisitKey& key, const QString& CUSTCD, const QString& Age,
                                        const QString& EXAMYY, const QString& SortKey);
    // Cancer-screening contract packages (kinds "04", "14") with items for the round;
    // of the sex SEXTYP (or "A") and of the order types in CancerClasses (one
    // character each) when those are given.
    int ListAddableCompanyCancerPackages(const VisitKey& key, const QString& CUSTCD, const QString& EXAMYY,
                                         const QString& CancerClasses, const QString& SEXTYP, const QString& SortKey);
    // The packages of a package group of the workplace, any round; workplace
    // "H0000" (the common groups) offers every kind.
    int ListAddableGroupPackages(const VisitKey& key, const QString& CUSTCD, const QString& GRPCOD,
                                 const QString& EXAMYY, const QString& Spare = {});
    // Offers of the kind table that have items for the round.
    int ListAddableRoundPackages(const VisitKey& key, const QString& EXAMYY, const QString& Spare = {});
    // Cancer-screening offers (kinds "04", "14") of the kind table with items for the round.
    int ListAddableCancerKindPackages(const VisitKey& key, const QString& EXAMYY, const QString& Spare = {},
                                      const QString& Spare2 = {});

    // ---- Billing sums ----

    // The items of order type ORDTYP of the visit's packages (of PKGCOD when given)
    // while the visit is reserved or cancelled, priced from the item master of the
    // package year and folded into the billing codes "OY001", "OY211", "OY0004",
    // "OY007", "OY0071" and "EXMSUM" (EXMCOD), each with its price part EXMAMT and
    // insurance part INSAMT. An item held by several lines counts once, under the
    // highest kind sort value of its lines; kinds "01", "06", "09", "10", "11",
    // "15", "22", "96" and "99" go to the price part, every other kind to the
    // insurance part (the item's price when the visit's CUSTYP is "Y", else 2730 for
    // "C4802" and 3270 for "C4812" of kind "02", else the item's insurance amount).
    // CUSTYP given: priced for that burden instead of the visit's.
    int SumItemAmounts(const VisitKey& key, const QString& PKGCOD, const QString& ORDTYP, const QString& CUSTYP = {});
    // The item master's insurance amounts of the items of the visit's packages per
    // package order type (ORDTYP, only that one when given), item "Y1012" apart from
    // the rest ("EXMSUM"): EXMCOD, ORDTYP, INSAMT; by order type, "Y1012" first.
    int SumInsuranceAmounts(const VisitKey& key, const QString& ORDTYP, const QString& Spare = {});

    // ---- Exchange lists ----

    // Every line of the visit with all fourteen columns. Place "DO" and "DN".
    int ListForExchange(const VisitKey& key, const QString& place = {});
    // The same with the package master's ORDTYP (of its year and round), narrowed to
    // one ORDTYP when given. Place "DO" and "DN".
    int ListByOrderType(const VisitKey& key, const QString& ORDTYP, const QString& place = {});
    // The same of several visits at once (their ORDDAT left out), each visit's rows
    // in the order above, the visits in their list's order. Place "DO" and "DN".
    int ListByOrderTypeOfVisits(const std::vector<VisitDay>& days, const QString& place = {});

    // ---- Hazard groups and special-exam scores ----

    // Per hazard package (ScoreGroup "NOX") or question group ("ORG") of the visit's
    // lines: PKGCOD and PKGNME (the group), QUECOD four times the answers counted,
    // QVALUE their sum. Answers that are blank or not a number do not count. Any
    // other ScoreGroup is refused (db::DbError) before anything runs. PATNUM is
    // always compared, the other key parts and PKGCOD when given.
    int SumQuestionScores(const VisitKey& key, const QString& PKGCOD, const QString& ScoreGroup);
    // NOXCOD, NOXNME: the hazard groups (the master's GRPTYP named by code group
    // "NOX") of the visit's lines, of one package type when given; by name, code.
    int ListNoxGroupsByType(const VisitKey& key, const QString& PKGTYP, const QString& Spare = {});
    // NOXCOD, NOXNME of the visit's packages that carry a harmful-factor code (any
    // round of the master); by code.
    int ListNoxGroups(const VisitKey& key, const QString& Spare = {});
    // GRPCOD, GRPNME: the hazard groups of the lines of a workplace's visits examined
    // from ORDDAT to ORDDT2 (both included, cancelled visits too), lines of the
    // visit's examination date only.
    int ListNoxGroupsOfCompany(const QString& ORDDAT, const QString& ORDDT2, const QString& CUSTCD,
                               const QString& Spare = {});
    // PKGCOD, PKGNME (PKGNM2), PKGTYP (the kind sort value) of the visit's lines and
    // of the packages of its planned items; by kind sort value descending, group
    // type, name.
    int ListPackagesAndNoxes(const VisitKey& key, const QString& Spare = {});

    // ---- Second-round and tag queries ----

    // The second-round items of the visit's packages that the item master offers as
    // added items in use and the visit has not added yet; in print order.
    int ListSecondRoundAddItems(const VisitKey& key, const QString& PKGCOD, const QString& Spare = {});
    // TAGCOD, TAGNME: the target organs of the hazard codes of the visit's packages
    // of kinds "01", "09", "10" and "11", tag "T12" left out.
    int ListTags(const VisitKey& key, const QString& Spare = {});
    // The second-round items of the visit's packages (with a first-round master row)
    // that the tag names, offered as added items in use and not added yet.
    int ListTagItems(const VisitKey& key, const QString& TAGCOD, const QString& Spare = {});
    // The re-examination findings (JUGTYP beginning "R") that name a package; when
    // WithoutSecondRound is given, only those whose package is not a line of the
    // round-"2" visit yet. Newest examination date first, then highest kind.
    int ListReexamJudgementsWithoutPackage(const VisitKey& key, const QString& ORDDAT,
                                           const QString& WithoutSecondRound, const QString& Spare = {});
};
