#pragma once
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// Planned items IMEXAMDT: the items planned for a visit round before it is received
// (in practice the second-examination items a doctor picks while judging the first
// round), one row per visit key and item code. ORDDAT is empty while the item is
// only planned, the examination date once the round is received, and empty again
// when that reception is cancelled. KNDTYP is the kind the item is carried under
// (it stands for a package type of the visit), EXAMYY the year of its item master
// and package tables, USETYP "Y" a row in use. PKGCOD is the package an item was
// planned from, which the visit's package summary reads.
// clang-format off
#define IMEXAMDT_COLUMNS(X)                                                                                    \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(EXMCOD, T10)     \
    X(ORDDAT, T8) X(EXAMYY, T4) X(KNDTYP, T2) X(USETYP, T1) X(PKGCOD, T20)
// clang-format on
QVS_DECLARE_TABLE(IMEXAMDT, IMEXAMDT_COLUMNS);

// The planned-item class. Every argument is text; "visit key" is PATNUM to EXMSEQ,
// each compared (an empty part matches nothing). An optional argument left empty
// leaves its condition out. Reads return the row count, or -1 with every field as
// it was; a list read turns the fields it fills into arrays. Writers return 0, also
// when no row matches. Place "DN" reaches the field database where an operation
// says so.
//
// Ranked kind: a list that gives an item one kind out of the kinds of the lines
// carrying it ranks "02" as "999", "07" as "998" and, in ListItemsToOrder, "06" as
// "997", and keeps the greatest.
class RIMEXAMDT : public IMEXAMDTRecord {
public:
    // Columns of the item master, the rules and their finding patterns.
    QVS_FIELD(EXMNME);
    QVS_FIELD(EXMAMT);
    QVS_FIELD(INSAMT);
    QVS_FIELD(SLIPCD);
    QVS_FIELD(ROOMCD);
    QVS_FIELD(RSLTYP);
    QVS_FIELD(SPCCOD);
    QVS_FIELD(TUBCOD);
    QVS_FIELD(RESLT1);
    QVS_FIELD(JUGCOD);
    QVS_FIELD(JUGTYP);
    QVS_FIELD(JUGNME);
    QVS_FIELD(JUGTXT);
    QVS_FIELD(WOKCOD);
    QVS_FIELD(MANCOD);
    QVS_FIELD(DISCOD);
    QVS_FIELD(RELCOD);
    QVS_FIELD(NOXCOD);
    QVS_FIELD(TAGCOD);

    // ---- Rows ----

    // PATNUM to USETYP of the row.
    int SelectByKey(const VisitKey& key, const QString& EXMCOD);
    // Every column of the row, entry stamps. Place "DN".
    int Insert(const Row& row, const QString& place = {});
    // ORDDAT of every row of the visit, or of the item EXMCOD (optional); edit stamps.
    int UpdateOrderDate(const VisitKey& key, const QString& EXMCOD, const QString& ORDDAT);
    // KNDTYP of the row; no stamps.
    int UpdateKindType(const VisitKey& key, const QString& EXMCOD, const QString& KNDTYP);
    // Every row of the visit, or the item EXMCOD (optional). Place "DN".
    int Delete(const VisitKey& key, const QString& EXMCOD, const QString& place = {});

    // ---- Lists of the visit ----

    // EXMCOD, ORDDAT, KNDTYP and the master's short name as EXMNME of the visit's
    // rows that have a master row of their year, distinct. SortKey "NME" by name,
    // code; "KND" by kind, name, code; the first item descending unless
    // SortDirection is "A"; another key no order. Place "DN".
    int ListVisitItems(const VisitKey& key, const QString& SortKey, const QString& SortDirection,
                       const QString& place = {});
    // KNDTYP: the distinct kinds of the visit's rows and package types of its package
    // lines, ascending.
    int ListPackageTypes(const VisitKey& key);
    // The items to order when the round is received: the planned items and the
    // order-type "1" items in use of the visit's packages (package items of the
    // line's year and round), each part giving an item its ranked kind (in
    // EXMKND); EXMCOD and the master's EXMNME, ROOMCD, SLIPCD, RSLTYP, SPCCOD, TUBCOD.
    // An item both planned and in a package comes once when both parts rank it the
    // same, twice otherwise. In print order.
    int ListItemsToOrder(const VisitKey& key, const QString& Spare = {});
    // The charge groups ("OY001", "OY211", "OY0004", "OY007", "OY0071", "EXMSUM" in
    // EXMCOD) of a reserved or cancelled visit (STATUS "A" or "C") with the price sum
    // EXMAMT and the insurance sum INSAMT of its planned items in use and of the
    // order-type "1" items of its packages (any round); ORDDAT optional. Each part
    // ranks an item's kind ("02" as "999", "07" as "998"); "C4514592U1",
    // "C4514593U2" and "HE002" count as "C4514591U1", "C4514593U1" and "HE003"; only
    // items whose master of the year has a price or insurance price above 0. Kinds
    // "01", "06", "09", "10", "11", "15", "22", "96", "99" go to EXMAMT at the master's
    // price; every other kind to INSAMT: the master's price when the visit's CUSTYP
    // is "Y", else 2730 for "C4802" and 3270 for "C4812" of kind "02", else the
    // master's insurance price.
    int SumChargesByPackage(const VisitKey& key, const QString& ORDDAT, const QString& Spare = {});

    // ---- Target organs ----
    // An organ is a package code of tag group "TGE" (IMPAKGNT) whose tags name its items.

    // The round-"2" items of the packages of the visit's harmful-agent findings of
    // ORDDAT (NOXTYP "1"; of the finding JUGCOD when given) that the organ TAGCOD
    // names and that are not planned for the visit's round "2" yet: EXMCOD and the
    // master's short name as EXMNME, once each, in print order. Place "DN".
    int ListTargetItemsToAdd(const VisitKey& key, const QString& ORDDAT, const QString& JUGCOD, const QString& TAGCOD,
                             const QString& place = {});
    // ListVisitItems of the visit's rows that the organ TAGCOD names. Place "DN".
    int ListTargetItems(const VisitKey& key, const QString& TAGCOD, const QString& SortKey,
                        const QString& SortDirection, const QString& place = {});

    // ---- Judgement look-ups of a later round ----
    // Candidates are the items of the visit's package lines of ORDDAT (order-type "1"
    // package items of any round; the kind is the line's PKGTYP), its planned items
    // and (numeric only) its added items of ORDDAT (the kind is their KNDTYP), whose
    // item master has the look-up's result type; KNDTYP, where given, keeps one
    // kind. Rules are those of the rule set CUSTCD for the candidate's year and kind
    // and the visit's round. Each gives EXMKND (the kind), EXMCOD, RESLT1 (not the
    // text look-up), the rule's JUGCOD and JUGTYP and the pattern's JUGNME, JUGTXT,
    // PKGCOD, WOKCOD, MANCOD, DISCOD, RELCOD, NOXCOD, TAGCOD; distinct, by item, kind
    // and finding. SEXTYP "M" takes the men's limits, any other the women's.

    // Numeric results (item row in use, not "-", without "*" or "<", not item
    // "OB002") within the rule's limits, both included; EXMCOD, where given, is left
    // out. A result or limit that is no number matches nothing.
    int LookupRangeJudgements(const VisitKey& key, const QString& ORDDAT, const QString& SEXTYP, const QString& EXMCOD,
                              const QString& Spare, const QString& KNDTYP, const QString& CUSTCD);
    // Word results (item row in use, filled) whose compared form ("양성", "POS" ...
    // as "+") equals the rule's upper-cased word; packages and planned items only;
    // EXMCOD, where given, is left out.
    int LookupWordJudgements(const VisitKey& key, const QString& ORDDAT, const QString& SEXTYP, const QString& EXMCOD,
                             const QString& KNDTYP, const QString& CUSTCD);
    // Text items of packages and planned items whose chest X-ray finding code is the
    // rule's MALELP, whatever the sex.
    int ListTextJudgements(const VisitKey& key, const QString& ORDDAT, const QString& KNDTYP, const QString& CUSTCD);
};
