#pragma once
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// Examination items IMEXAMMT: one row per item ordered for a visit on an
// examination date ORDDAT; at once the order (package, item, room, slip, added-item
// flag ADDTYP, kind type KNDTYP), the specimen log (SPCNO1, SPCDAT ...) and the
// result sheet (RESLT1; the long texts RESLT2 and RESLT3, which the screens'
// own statements write; result type RSLTYP, judgement flags JUGTYP and JUGTP2,
// use flag USETYP with its reason MESSAG). ORDNUM numbers the rows per examinee
// and examination date across all visits of that examinee on that date.
// clang-format off
#define IMEXAMMT_COLUMNS(X)                                                                                      \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(ORDDAT, T8)        \
    X(ORDNUM, N0) X(PROTYP, T1) X(PKGCOD, T50) X(EXMCOD, T10) X(ROMCOD, T10) X(SLIPCD, T10) X(RSLTYP, T1)        \
    X(RESLT1, T100) X(RESLT2, L) X(RESLT3, L) X(ADDTYP, T1) X(REQCOD, T10) X(SPCNO1, T20) X(SPCOD1, T10)       \
    X(TUBCD1, T10) X(SPCNO2, T20) X(SPCOD2, T20) X(TUBCD2, T10) X(SPCDAT, T15) X(ACPNUM, T20) X(ACPDAT, T15)   \
    X(ACPDOT, T20) X(EXEDAT, T15) X(EXEDOT, T20) X(READAT, T8) X(READOT, T20) X(READTP, T10) X(RLTDAT, T8)     \
    X(RLTDOT, T20) X(CHADAT, T15) X(CHADOT, T20) X(CUSTCD, T10) X(DELDAT, T8) X(DELEID, T20) X(KNDTYP, T2)     \
    X(JUGTYP, T10) X(JUGTP2, T10) X(USETYP, T1) X(MESSAG, T200) X(EXAMYY, T4) X(REMARK, T200)
// clang-format on
QVS_DECLARE_TABLE(IMEXAMMT, IMEXAMMT_COLUMNS);

// The item record class. Every argument is text; ORDNUM is converted to a number
// before anything runs (db::ConversionError for an empty or non-numeric one where
// it is required, or a non-numeric one where it may be empty). A list read turns
// each field it fills into an array of its rows and returns the row count, or -1
// with every field untouched. In the key of most operations an empty visit-key
// part or ORDDAT matches no row; those marked "optional key" leave the condition
// of an empty part out (PATNUM always stands). Place "DN" reaches the field
// database on the operations that say so, "DO" the in-house one where they say so.
// Numeric tests of results and limits never fail on a text that is no number:
// such a value takes no part in a numeric match.
class RIMEXAMMT : public IMEXAMMTRecord {
public:
    // Audit columns: ListVisitRowsForExchange only.
    QVS_FIELD(ENTDAT);
    QVS_FIELD(ENTEID);
    QVS_FIELD(EDTDAT);
    QVS_FIELD(EDITID);
    QVS_FIELD(EDITIP);
    // Columns of the item master, code tables, findings and hospital codes the
    // lists join in, and the values they compute.
    QVS_FIELD(EXMNME);
    QVS_FIELD(KEYNUM);  // a visit's place in the list of a many-visit read
    QVS_FIELD(MAXNUM);  // the highest ORDNUM of the examinee's day
    QVS_FIELD(MALELP);
    QVS_FIELD(MALEHP);
    QVS_FIELD(FELELP);
    QVS_FIELD(FELEHP);
    QVS_FIELD(MALELB);
    QVS_FIELD(MALEHB);
    QVS_FIELD(FELELB);
    QVS_FIELD(FELEHB);
    QVS_FIELD(RSTUNT);
    QVS_FIELD(PRNGRP);
    QVS_FIELD(GRPNME);
    QVS_FIELD(EXMAMT);
    QVS_FIELD(INSAMT);
    QVS_FIELD(DTLTXT);
    QVS_FIELD(EXMTP2);
    QVS_FIELD(EXMTP3);
    QVS_FIELD(RESLT4);
    QVS_FIELD(RESLT5);
    QVS_FIELD(RESLT6);
    QVS_FIELD(RESLT7);
    QVS_FIELD(RESLT8);
    QVS_FIELD(RESLT9);
    QVS_FIELD(RESL10);
    QVS_FIELD(RESL11);
    QVS_FIELD(RESL31);
    QVS_FIELD(RESL32);
    QVS_FIELD(RESL33);
    QVS_FIELD(RESL41);
    QVS_FIELD(RESL42);
    QVS_FIELD(RESL43);
    QVS_FIELD(RESL44);
    QVS_FIELD(RESL51);
    QVS_FIELD(RESL52);
    QVS_FIELD(RESL71);
    QVS_FIELD(RESL98);
    QVS_FIELD(RESL99);
    QVS_FIELD(JUGCOD);
    QVS_FIELD(JUGNME);
    QVS_FIELD(JUGTXT);
    QVS_FIELD(WOKCOD);
    QVS_FIELD(MANCOD);
    QVS_FIELD(DISCOD);
    QVS_FIELD(RELCOD);
    QVS_FIELD(NOXCOD);
    QVS_FIELD(TAGCOD);
    QVS_FIELD(SOUCOD);
    QVS_FIELD(SOUNME);
    QVS_FIELD(SLPCD3);
    QVS_FIELD(ROMCD3);
    // The hospital's names of SLPCD3, ROMCD3, SPCOD3 and TUBCD3.
    QVS_FIELD(SLPNM3);
    QVS_FIELD(ROMNM3);
    QVS_FIELD(SPCNM3);
    QVS_FIELD(TUBNM3);
    QVS_FIELD(SPCOD3);
    QVS_FIELD(TUBCD3);
    QVS_FIELD(SPCTYP);
    QVS_FIELD(TUBNME);
    QVS_FIELD(CUSTYP);
    QVS_FIELD(MICTYP);  // "Y": the visit has a collected microbiology item (see ListItemsBySlipGroupWithCodeNames)

    // ---- Rows: key reads, numbering, insert and deletes ----

    // The 39 row columns (PATNUM to RESLT1, ADDTYP to READOT, RLTDAT to KNDTYP) of
    // the row in use (USETYP "Y") with that order number.
    int SelectByOrder(const VisitDay& day, const QString& ORDNUM);
    // The same columns of the item's row; of any use flag when USETYP is empty. With
    // several matching rows the count, and the fields of one of them.
    int SelectByItem(const VisitDay& day, const QString& EXMCOD, const QString& USETYP);
    // The highest ORDNUM of the examinee on ORDDAT over all visits (empty when there
    // is none); always 1. Only PATNUM and ORDDAT take part.
    int MaxOrderNumber(const VisitDay& day);
    // Every column of the row but RESLT2, RESLT3, JUGTP2, READTP, MESSAG and REMARK;
    // JUGTP2 takes the row's JUGTYP; entry and edit stamps. The visit key, ORDDAT and
    // ORDNUM are required (db::DbError otherwise). Place "DN".
    int Insert(const Row& row, const QString& place = {});
    // Several rows as Insert writes each, with their long results RESLT2 (NULL where
    // empty), up to 200 to a statement.
    int InsertRows(const std::vector<Row>& rows, const QString& place = {});
    // Insert under the next order number of the row's examinee and ORDDAT (the row's
    // ORDNUM is ignored): the number is drawn and written under the table's lock, so
    // two workstations ordering items for one examinee and date never store the same
    // number. The number is put into ORDNUM. Place "DN".
    int InsertWithNextOrderNumber(const Row& row, const QString& place = {});
    // The visit's rows of ORDDAT, narrowed to ORDNUM, EXMCOD and ADDTYP where given.
    // ORDDAT is required (db::DbError otherwise, nothing deleted). Place "DN".
    int Delete(const VisitDay& day, const QString& ORDNUM, const QString& EXMCOD, const QString& ADDTYP,
               const QString& place = {});
    // The hepatitis items of KindSelector "07" ("C4802", "C4812", "OY104") or "09"
    // ("C4801", "C4811", "OY104"); any other selector is refused (db::DbError).
    int DeleteFixedItemsOfKind(const VisitDay& day, const QString& KindSelector);

    // ---- Column writers ----
    // By order: the visit key, ORDDAT and ORDNUM; by item: the visit key, ORDDAT and
    // EXMCOD (every row of the item on the date, whatever its use flag). Those
    // marked "stamps" also write EDTDAT, EDITID and EDITIP.

    // Stamps.
    int UpdateResultByOrder(const VisitDay& day, const QString& ORDNUM, const QString& RESLT1);
    // Stamps.
    int UpdateResultByItem(const VisitDay& day, const QString& EXMCOD, const QString& RESLT1);
    // The long text RESLT2 of the item's rows; no stamps.
    int UpdateTextByItem(const VisitDay& day, const QString& EXMCOD, const QString& RESLT2);
    // The same on every item whose code begins with `prefix` (not empty); no stamps.
    int UpdateTextByItemPrefix(const VisitDay& day, const QString& prefix, const QString& RESLT2);
    // The long text RESLT2 of the item's rows, as a corrected result. Stamps.
    int UpdateTextResultByItem(const VisitDay& day, const QString& EXMCOD, const QString& RESLT2);
    // Many items' writes at once, in statements of many rows each: per item of a
    // visit day its RESLT1 (UpdateResultByItem), with PROTYP and RLTDAT where
    // `progress`, or its RESLT2 (UpdateTextResultByItem). In UpdateResultsByItem
    // an item of a day given twice takes the later value, and PROTYP and RLTDAT
    // if either is `progress`. Stamps.
    struct ItemWrite {
        VisitDay day;
        QString EXMCOD, value;
        bool progress = false;
    };
    int UpdateResultsByItem(const std::vector<ItemWrite>& results, const QString& PROTYP, const QString& RLTDAT);
    int UpdateTextResultsByItem(const std::vector<ItemWrite>& texts);
    // Stamps. The rows changed (0: the row is gone), as every writer here returns.
    int UpdateSpecimenByOrder(const VisitDay& day, const QString& ORDNUM, const QString& PROTYP, const QString& SPCNO1,
                              const QString& SPCDAT);
    int UpdateSpecimenByItem(const VisitDay& day, const QString& EXMCOD, const QString& PROTYP, const QString& SPCNO1,
                             const QString& SPCDAT);
    // Stamps. As UpdateSpecimenByOrder on several rows at once, each of its order
    // number with its own SPCNO1 (ORDNUM and SPCNO1 of each pair), in one statement
    // where the engine hands the changed rows back; the order numbers of the rows
    // changed as whole numbers ("7"; a row gone is missing).
    QStringList UpdateSpecimensByOrder(const VisitDay& day, const std::vector<std::pair<QString, QString>>& rows,
                                       const QString& PROTYP, const QString& SPCDAT);
    // The corporation's code INSCOD into SPCOD2.
    int UpdateInsuranceCode(const VisitDay& day, const QString& EXMCOD, const QString& INSCOD,
                            const QString& Spare = {});
    int UpdateAddAndKindType(const VisitDay& day, const QString& EXMCOD, const QString& ADDTYP, const QString& KNDTYP);
    // READOT and REMARK; READAT only when it is given.
    int UpdateReading(const VisitDay& day, const QString& EXMCOD, const QString& READAT, const QString& READOT,
                      const QString& REMARK);
    // Every row of the visit on ORDDAT.
    int UpdatePackageCode(const VisitDay& day, const QString& PKGCOD);
    int UpdateReadType(const VisitDay& day, const QString& EXMCOD, const QString& READTP, const QString& Spare = {});
    int UpdatePackageAndKindType(const VisitDay& day, const QString& EXMCOD, const QString& PKGCOD,
                                 const QString& KNDTYP);
    // The rows of the visit on ORDDAT with that ORDNUM and/or EXMCOD; one of the two
    // is required (db::DbError otherwise, nothing changed).
    int UpdateUseFlag(const VisitDay& day, const QString& ORDNUM, const QString& EXMCOD, const QString& USETYP);
    // Every row of the visit, on every examination date.
    int UpdateCompany(const VisitKey& key, const QString& CUSTCD);
    // Moves the visit's rows of ORDDAT from the reservation date currentEXMDAT to
    // EXMDAT; the rows of the examinee's other visits stay. Both dates are required
    // (db::DbError otherwise, nothing moved).
    int UpdateExamDate(const VisitDay& day, const QString& currentEXMDAT);
    // Stamps.
    int UpdateResultAndKindType(const VisitDay& day, const QString& ORDNUM, const QString& RESLT1,
                                const QString& KNDTYP);
    // The long text RESLT2 and KNDTYP of the row ORDNUM; no stamps.
    int UpdateTextAndKindType(const VisitDay& day, const QString& ORDNUM, const QString& RESLT2,
                              const QString& KNDTYP);
    int UpdateUseFlagAndMessage(const VisitDay& day, const QString& EXMCOD, const QString& USETYP,
                                const QString& MESSAG);

    // ---- Item rows of a visit ----

    // Every row of the visit on ORDDAT, in use or not: the row columns with READTP,
    // JUGTYP, JUGTP2, USETYP, MESSAG, EXAMYY and the audit columns. Place "DO", "DN".
    int ListVisitRowsForExchange(const VisitDay& day, const QString& place = {});
    // PATNUM to ORDDAT, EXMCOD and RESLT2 of the rows of the items of several visit
    // days at once, the days in their list's order, then by item and ORDNUM (the
    // text ReadTextIMEXAMMT reads is a day's first of its item).
    int ListTextsOfVisits(const std::vector<VisitDay>& days, const QStringList& EXMCOD);
    // Optional key. The rows in use with the 39 row columns and EXMNME, in print
    // group order; only slip codes beginning with SlipPrefix when it is given.
    int ListVisitRowsBySlip(const VisitDay& day, const QString& SlipPrefix, const QString& Spare = {});
    // Optional key. The rows in use with the 39 row columns, of one EXMCOD and one
    // SLIPCD where given.
    int ListVisitRows(const VisitDay& day, const QString& EXMCOD, const QString& SLIPCD, const QString& Spare = {});
    // ListVisitRows' rows of the visit, each with MAXNUM, what MaxOrderNumber
    // gives; without a row in use the one row of MAXNUM alone (ORDNUM empty).
    int ListVisitRowsWithHighestNumber(const VisitDay& day);
    // Optional key, on the visit rows. The rows in use of the matching visits on the
    // visit's ORDDAT, with the visit's CUSTYP and the item's name and prices.
    int ListVisitItemsWithPayer(const VisitDay& day, const QString& Spare = {});
    // Optional key. The distinct items, in use or not, with kind, result and added-item
    // types, use flag, reason, name and prices, by name.
    int ListVisitItemsWithPrices(const VisitDay& day, const QString& Spare = {});
    // Optional key. The distinct items in use whose work has begun (PROTYP or SPCNO1
    // set): EXMCOD, RSLTYP, ADDTYP.
    int ListStartedItems(const VisitDay& day, const QString& EXMCOD, const QString& Spare = {});

    // ---- Result lists of a visit ----
    // Optional key but for ListFilledResults. TypeSelector: "A" numeric, word and
    // text items, empty numeric and word items, any other text that one type.
    // SortKey: "JUG" judged items first, "JGT" text results in text order, "PRN"
    // the report order; any other the print order. SlipSelector: "LN" slips "L..."
    // and "NR...", "LZ" the others, empty all; any other is refused (db::DbError).

    int ListResults(const VisitDay& day, const QString& TypeSelector, const QString& AddedOnly, const QString& SortKey);
    // The items whose results are entered on the result screens; SortKey "JUG" only.
    int ListEntryResultsBySlip(const VisitDay& day, const QString& TypeSelector, const QString& SlipSelector,
                               const QString& SortKey);
    // The rows ListEntryResultsBySlip(day, {}, {}, {}) gives of each of several days at
    // once (at most kKeyRowsPerStatement, each key part given), with the day's key,
    // in the days' order; a day's rows of one item by ORDNUM.
    int ListEntryResultsOfVisits(const std::vector<VisitDay>& days);
    // Ordered by the result text. RSLTYP: one type, or numeric and word when empty.
    int ListResultsBySlip(const VisitDay& day, const QString& RSLTYP, const QString& SlipSelector,
                          const QString& Spare = {});
    // The printed items.
    int ListResultsForReport(const VisitDay& day, const QString& TypeSelector, const QString& SortKey);
    // The items whose results are entered on the result screens.
    int ListResultsForEntry(const VisitDay& day, const QString& TypeSelector, const QString& SortKey);
    // The printed items that have a result; CodeSet "190" only the radiation-worker
    // report's eight items. Every key part is compared, an empty one too.
    int ListFilledResults(const VisitDay& day, const QString& CodeSet, const QString& Spare = {});
    // The distinct items (EXMCOD, SLIPCD) entered on the result screens whose result
    // (RESLT2 for text items, else RESLT1) is still missing. Place "DN".
    int SelectMissingResults(const VisitDay& day, const QString& place = {});
    // The same for every visit examined in a period (of one examinee when PATNUM is
    // given), in one read: the visit key, ORDDAT and EXMCOD of each missing item.
    int ListMissingResultsInPeriod(const QString& ORDDAT, const QString& ORDDT2, const QString& PATNUM = {});
    // ORDDAT, EXMCOD and RESLT1 of the given items with a result, of the examinee's
    // received or confirmed visits examined from one date to another (both included),
    // by date and item.
    int ListTrendResults(const QString& PATNUM, const QString& fromDate, const QString& toDate,
                         const QStringList& codes);

    // ---- Result history ----

    // Optional key; ORDDAT is the latest examination date included. The numeric and
    // word results flagged for re-examination ("R").
    int ListRecheckResults(const VisitDay& day, const QString& Spare = {});
    // One row per printed item: RESLT1 the first round at ORDDAT, RESLT2 the second
    // at ORDDT2, RESLT3 and RESLT4 the earlier first and second round at ORDDT3 and
    // ORDDT4. Round "3" reads the rounds "3" and "4", any other "1" and "2". "HC003"
    // and "HC004" are listed as "HC001" and "HC002".
    int ListResultsAcrossRounds(const QString& PATNUM, const QString& EXMKND, const QString& Round,
                                const QString& ORDDAT, const QString& ORDDT2, const QString& ORDDT3,
                                const QString& ORDDT4, const QString& RSLTYP, const QString& Spare = {});
    // One row per item: RESLT1 to RESLT3 the results of rounds "1" to "3" of received
    // or judged visits at ORDDAT, ORDDT2 and ORDDT3 (the last two where given).
    int ListRoundResults(const QString& PATNUM, const QString& EXMKND, const QString& ORDDAT, const QString& ORDDT2,
                         const QString& ORDDT3, const QString& RSLTYP, const QString& Spare = {});
    // The hearing test as up to four audiogram lines (EXMTYP ear, EXMTP2 conduction,
    // EXMTP3 line "1" to "4"; RESLT1 to RESLT9 the nine frequencies).
    int ListAudiogramRows(const QString& PATNUM, const QString& EXMKND, const QString& EXMSEQ, const QString& ORDDAT,
                          const QString& Spare = {});
    // RESLT1 and the item master's RSLTYP of one item in the examinee's judged visits
    // of the kind and round examined from ORDDAT to ORDDT2, newest examination first.
    int ListPreviousResults(const QString& PATNUM, const QString& EXMKND, const QString& EXMSEQ, const QString& ORDDAT,
                            const QString& ORDDT2, const QString& EXMCOD);

    // ---- Judgement rule look-ups ----
    // Candidate findings: EXMKND (the kind type of the criteria), EXMCOD, RESLT1 (not
    // in the text look-ups), JUGCOD, JUGTYP and the pattern's JUGNME, JUGTXT, PKGCOD,
    // WOKCOD, MANCOD, DISCOD, RELCOD, NOXCOD, TAGCOD. SEXTYP "M" takes the men's
    // limits, any other the women's; RuleSetFlag "Y" the criteria of the item row's
    // workplace, any other those of "H0000".

    // Numeric result of one item within the limits of its own criteria.
    int LookupRangeJudgement(const VisitDay& day, const QString& SEXTYP, const QString& EXMCOD,
                             const QString& RuleSetFlag);
    // Optional key. Numeric result of EXMCOD within the limits of the criteria of EXMCD2.
    int LookupRangeJudgementByCriteriaItem(const VisitDay& day, const QString& SEXTYP, const QString& EXMCOD,
                                           const QString& EXMCD2, const QString& RuleSetFlag);
    // Numeric results of the visit's package items (criteria of the package type,
    // KNDTYP where given) and of its kind-"97" items; EXMCOD, where given, is left out.
    int LookupPackageRangeJudgements(const VisitDay& day, const QString& SEXTYP, const QString& EXMCOD,
                                     const QString& RuleSetFlag, const QString& KNDTYP);
    // Word results, normalised ("양성", "POS" ... as "+"), equal to the criteria's word.
    int LookupPackageWordJudgements(const VisitDay& day, const QString& SEXTYP, const QString& EXMCOD,
                                    const QString& RuleSetFlag, const QString& KNDTYP);
    // Text items whose chest X-ray finding codes name a criterion of "H0000".
    int ListTextItemJudgements(const VisitDay& day, const QString& EXMCOD);
    // Every finding pattern bound to a text item of the visit.
    int ListTextJudgementCodes(const VisitDay& day, const QString& Spare1 = {}, const QString& Spare2 = {},
                               const QString& Spare3 = {});

    // ---- Specimen, slip and hospital-code lists ----
    // Items in use with the hospital's ("H01") order codes: SOUCOD, SOUNME and the
    // hospital's slip SLPCD3, room ROMCD3, specimen SPCOD3, tube TUBCD3 and SPCTYP.
    // SlipGroup selects item-master slips by prefix: "LN" L, NR; "R"; "P"; "AL" L, NR,
    // R, P, H, S; in ListItemsBySlipGroup also "H" and "LH" (L, NR, H) and otherwise
    // L, NR, R, P; in ListSlipItems otherwise L, NR, R, P, S.

    // Optional key; only added items when AddedOnly is given. Place "DO", "DN".
    int ListItemsBySlipGroup(const VisitDay& day, const QString& SlipGroup, const QString& AddedOnly,
                             const QString& place = {});
    // ListItemsBySlipGroup's rows with the hospital's names of their codes in
    // SLPNM3, ROMNM3, SPCNM3 and TUBNM3 (code groups SLP, ROM, SPC and TUB): the
    // code itself where the code table has no row of it. withMicrobiology: every row
    // also carries MICTYP, "Y" when ListSpecimenItemsWithTube lists a row of the
    // visit, "N" otherwise (no row carries it when the list is empty).
    int ListItemsBySlipGroupWithCodeNames(const VisitDay& day, const QString& SlipGroup,
                                          bool withMicrobiology = false);
    // Of one EXMCOD where given. Place "DN".
    int ListItemsWithHospitalCodes(const VisitDay& day, const QString& EXMCOD, const QString& place = {});
    // Optional key; with the item master's result type, slip, room, specimen and
    // tube codes. Place "DN".
    int ListSlipItems(const VisitDay& day, const QString& SlipGroup, const QString& place = {});
    // ListSlipItems of one item code (required), whatever the slip. Place "DN".
    int ListSlipItemsByCode(const VisitDay& day, const QString& SlipGroup, const QString& EXMCOD,
                            const QString& place = {});
    // Optional key. The collected microbiology items on the hospital slip "L40", with
    // the hospital's tube name TUBNME.
    int ListSpecimenItemsWithTube(const VisitDay& day);
    // Optional key. The items on the hospital slip SLIPCD; ItemSelector "CY1001SP" or
    // "C5931" only that item.
    int ListCytologyItems(const VisitDay& day, const QString& SLIPCD, const QString& ItemSelector);

    // ---- Charge sums and counts ----

    // Per charge group (EXMCOD "OY001", "OY211", "OY0004", "OY007", "OY0071" or
    // "EXMSUM") the list-price sum EXMAMT and the insurance sum INSAMT of the items
    // ordered (not added) for the received or judged visit.
    int SumChargesByPackage(const VisitDay& day, const QString& Spare = {});
    // The same at the visit's exam year; StatusCode "REQ" or "CST" a received or
    // judged visit, any other a reserved one. CUSTYP, when given, prices for that
    // burden in place of the visit's stored one.
    int SumChargesByPackageAndStatus(const VisitDay& day, const QString& StatusCode, const QString& Spare = {},
                                     const QString& CUSTYP = {});
    // The added items that are contract items of the row's workplace: EXMCOD, EXMAMT.
    int ListCompanyContractItems(const VisitDay& day, const QString& Spare = {});
    // The number of examinees of ORDDAT with an item of ItemSelector ("C4514591U" and
    // "C452363B" name code sets, any other one code) into PATNUM[0]; always 1.
    // KindTypeFlag given: kind types "01" and "02", else the kind EXMKND.
    int CountExamineesByItem(const QString& EXMKND, const QString& EXMSEQ, const QString& ORDDAT,
                             const QString& ItemSelector, const QString& PKGCOD, const QString& CUSTCD,
                             const QString& KindTypeFlag);
    // The number of distinct items "LT016" to "LT020" in use into EXMCOD[0]; always 1.
    int CountItemsInSet(const VisitDay& day, const QString& Spare = {});

    // ---- Fixed-code result queries ----
    // Code and result pairs (EXMCOD, RESLT1) of a fixed code set, in use or not.

    // "HH001", "HH005", "HH008" with a result.
    int ListResultsOfHhCodes(const VisitDay& day, const QString& Spare = {});
    // "HA001", "HA002" with a result.
    int ListResultsOfHaCodes(const VisitDay& day, const QString& Spare = {});
    // "HB001", "HB002", "HB004", "HB005", "L0MC3711", "LT012", "LT013", "LT015" with a
    // result, by code.
    int ListResultsOfFixedCodes(const VisitDay& day);
    // CallerCode "TOO": the oral items "OY007", "OY0071", "OY0072", "OY0075", also
    // without a result; any other: "L45458001" to "L45458003" with a result. By code.
    int ListResultsOfCallerCodeSet(const VisitDay& day, const QString& CallerCode);
    // The results of 23 fixed items side by side in one row (RESLT1 to RESL99); always 1.
    int SelectFixedResultsRow(const VisitDay& day, const QString& Spare = {});
    // The items in use with kind type (as EXMKND), result type, result and name, in
    // print order; KindSelector "02" leaves out the kind types "01", "09", "10", "11".
    // Place "DN".
    int ListItemsByKindType(const VisitDay& day, const QString& KindSelector, const QString& place = {});
    // The codes of group "MNT" (EXMCOD) and their names (EXMNME) that the visit's
    // items map to.
    int ListMntCodes(const VisitDay& day);

    // ---- Judgement-support lists ----

    // Optional key (no ORDDAT). The noted items (code group "JMN") of the visit's
    // packages of type "01", "09", "10": EXMCOD, RESLT1, EXMNME, DTLTXT.
    int ListPackageItemNotes(const VisitKey& key, const QString& PKGCOD, const QString& Spare = {});
    // The items of one finding that are flagged or out of the examinee's limits:
    // EXMCOD, RESLT1, RSLTYP, EXMNME.
    int ListAbnormalItemsForJudgement(const VisitDay& day, const QString& JUGCOD, const QString& Spare = {});
    // The same for every line of the visits (at most kKeyRowsPerStatement; PATNUM
    // to EXMKND, any round and date): KEYNUM, the line's EXMSEQ, ORDDAT and JUGCOD,
    // then EXMCOD, RESLT1, RSLTYP, EXMNME; by KEYNUM, the line and EXMCOD.
    int ListAbnormalItemsOfVisits(const QList<VisitKey>& visits);
    // KEYNUM, EXMSEQ, ORDDAT, EXMCOD and RESLT2 of the visits' items of result type
    // "T" (PATNUM to EXMKND, any round and date).
    int ListLongTextsOfVisits(const QList<VisitKey>& visits);
    // ListPackageItemNotes of each visit (the whole key given), KEYNUM first; by
    // KEYNUM, then as for one.
    int ListPackageItemNotesOfVisits(const QList<VisitKey>& visits);
    // Optional key. Results past the notification limits of Selector "02" (liver),
    // "03" (solvents and lead) or "04" (anaemia, by SEXTYP); any other selector every
    // result. EXMCOD, RESLT1, JUGTYP and the hospital's name as EXMNME.
    int ListThresholdFindings(const VisitDay& day, const QString& Selector, const QString& SEXTYP);
    // The same limits over every visit examined from ORDDAT to ORDDT2 for Selector
    // "02", "03" or "04" (any other: DbError, nothing run); "04" gives every
    // haemoglobin result up to 10, the caller holding it to the examinee's sex.
    // The visit key and ORDDAT with EXMCOD, RESLT1, JUGTYP, EXMNME, by visit and name.
    int ListThresholdFindingsInPeriod(const QString& ORDDAT, const QString& ORDDT2, const QString& Selector);
    // The chest X-ray readings (RESLT2 of item "G2101") of the visits examined from
    // ORDDAT to ORDDT2 whose reading has a notifiable finding code: the visit key,
    // ORDDAT and RESLT2, by visit and order number.
    int ListNotifiableReadingsInPeriod(const QString& ORDDAT, const QString& ORDDT2);
    // Optional key, and JUGCOD optional; GRPCOD required. The judged items behind the
    // visit's findings, with their limits.
    int ListJudgementItems(const VisitDay& day, const QString& JUGCOD, const QString& GRPCOD);
    // The rounds and items (EXMSEQ, EXMCOD, EXMNME) behind the findings of the visits
    // examined from ORDDAT to ORDDT2; the other filters where given.
    int ListJudgedItemsForStatistics(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                     const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                     const QString& CUSTCD, const QString& RELCOD, const QString& GRPCOD);

private:
    int insertRow(const Row& row, const QString& place);
};

// A result text of the item row: selector "TXT2" RESLT2, "TXT3" RESLT3; "" when no
// row matches, and for any other selector without reading. PATNUM always stands;
// every other part is a condition only when given, and of several matching rows
// the first the database returns is read. ORDNUM is converted to a number first
// (db::ConversionError). Place "DO" and "DN".
QString ReadTextIMEXAMMT(const VisitDay& day, const QString& ORDNUM, const QString& EXMCOD, const QString& selector,
                         const QString& place = {});
// The same read for the outpatient screens; place "DO" only.
QString ReadTextIMEXAMMT2(const VisitDay& day, const QString& ORDNUM, const QString& EXMCOD, const QString& selector,
                          const QString& place = {});
