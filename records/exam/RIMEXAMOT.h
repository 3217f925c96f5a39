#pragma once
#include <optional>
#include "records/exam/RIMEXAMMT.h"
#include "records/visit/VisitKey.h"

// Exchange copy of the item rows IMEXAMMT, with the narrow writers of reception,
// specimen handling, result import and judgement, and the item lists of the
// automatic judgement and the analysis laboratory.
//
// The field-database exchange lists a visit's rows with
// RIMEXAMMT.ListVisitRowsForExchange on its read place, reads each on its write
// place with SelectByOrder and writes it with Insert or Update: the copy set (every
// column but the long results RESLT2, RESLT3 and the remark REMARK, which the
// target keeps as its own) arrives as the source holds it.
//
// Every argument is text; ORDNUM is converted to a number before anything runs
// (db::ConversionError for an empty or non-numeric one: nothing is read or
// written). "Visit key" is PATNUM to EXMSEQ and ORDDAT, each compared. Reads return
// the row count, or -1 with every field as it was; a list read turns the fields it
// fills into arrays. Writers return 0, also when no row matches; those marked
// "stamps" write EDTDAT, EDITID and EDITIP.
//
// Item flag: the judgement of an item of kind type K is kept in JUGTP2 for K "01",
// "09", "10" and "11" and in JUGTYP for every other kind, an empty one too. The
// judgement lists read an empty flag as "1".
class RIMEXAMOT : public IMEXAMMTRecord {
public:
    QVS_FIELD(EXMNME);  // the code row's DTLNME
    QVS_FIELD(RSTUNT);  // the code row's DTLTXT
    QVS_FIELD(JUGCOD);
    QVS_FIELD(RESNUM);  // the examinee's RESNO
    QVS_FIELD(PATNME);
    QVS_FIELD(CUSTNM);
    QVS_FIELD(DTLTYP);

    // ---- Rows ----

    // The 39 row columns (PATNUM to RESLT1, ADDTYP to READOT, RLTDAT to KNDTYP) of
    // the row with this order number, whatever its use flag. Place "DO" and "DN".
    int SelectByOrder(const VisitDay& day, const QString& ORDNUM, const QString& place);
    // The same of the item's row (one of them, with the count, when several). Place
    // "DN".
    int SelectByItem(const VisitDay& day, const QString& EXMCOD, const QString& place = {});
    // The copy set of the row; entry and edit stamps of the copy. The visit key is
    // required (db::DbError otherwise). Place "DO" and "DN".
    int Insert(const Row& row, const QString& place);
    // PROTYP to EXAMYY of the copy set, by the row's key; edit stamps of the copy,
    // ENTDAT, ENTEID and REMARK kept. Place "DO" and "DN".
    int Update(const Row& row, const QString& place);

    // ---- Narrow writers ----

    // The item's flag column for Kind (see above) := Flag; stamps.
    int UpdateJudgementFlag(const VisitDay& day, const QString& EXMCOD, const QString& Flag, const QString& Kind);
    // Stamps.
    int UpdateProgressAndResult(const VisitDay& day, const QString& ORDNUM, const QString& RESLT1,
                                const QString& PROTYP);
    // Stamps. Place "DO" and "DN".
    int UpdateProgress(const VisitDay& day, const QString& ORDNUM, const QString& PROTYP, const QString& place = {});
    // Stamps.
    int UpdateSpecimen(const VisitDay& day, const QString& ORDNUM, const QString& PROTYP, const QString& SPCNO1,
                       const QString& SPCDAT);
    int UpdateRemark(const VisitDay& day, const QString& EXMCOD, const QString& REMARK);
    // The result texts of the item row of the order number; an empty text leaves the
    // row's own (the field exchange never empties a text the target holds), both
    // empty write nothing. Place "DO" and "DN".
    int UpdateResultTexts(const VisitDay& day, const QString& ORDNUM, const QString& RESLT2, const QString& RESLT3,
                          const QString& place);
    // Both flags of every row of the visit key empty.
    int UpdateJudgementFlags(const VisitDay& day);
    int UpdateResult(const VisitDay& day, const QString& EXMCOD, const QString& RESLT1);
    // The flags of a visit's items in one statement: the rows of each listed item
    // take the flags given for it and stamps; a flag not given, and both flags of an
    // item not listed, become empty with Reset and stay as they are without.
    struct ItemFlags {
        QString EXMCOD;
        std::optional<QString> JUGTYP, JUGTP2;
    };
    int UpdateJudgementFlagSet(const VisitDay& day, const std::vector<ItemFlags>& items, bool Reset);
    int UpdateAcceptance(const VisitDay& day, const QString& ORDNUM, const QString& ACPDAT, const QString& ACPDOT);

    // ---- Judgement lists: EXMKND (the kind type deciding the flag), EXMCOD, JUGTYP
    // (the item flag) and RESLT1 of items with a result ----
    // Group selectors name an item set and an order number per item: "BLO" HB001 1,
    // HB002 2, HB004, HB005; "HMO" L13B1010 1, C2490 2; "COL" L0UC2430 1, L0LC2443 2,
    // L0KC2411 3, L0VC2420 4; "BLS" LCC3711B 1, L0MC3711 2; any other L0GB2580 1,
    // B2710 2, L0FB2570 3, L0JC3721 4, L0IC3720 5, L0CC2210 6 (the others 99).

    // The items a group selector names.
    static QStringList GroupItems(const QString& Selector);
    // The group's items of the visit under their own kind type; by flag (highest
    // first), then order number.
    int ListGroupResultsByJudgement(const VisitDay& day, const QString& Selector);
    // The group's items the visit carries through its packages (order type "1", any
    // round; the kind is the line's PKGTYP), planned items and added items (known to
    // the master of their year; the kind is their KNDTYP); as above.
    int ListPackageGroupResultsByJudgement(const VisitDay& day, const QString& Selector);
    // The item under the package types of the visit's lines whose package (of the
    // line's year and round) orders it, and its kind-"97" rows; by flag.
    int ListItemJudgementFlags(const VisitDay& day, const QString& EXMCOD, const QString& Spare = {});
    // The items (EXMCOD only, where given) the visit carries through its packages,
    // planned items and added items, as ListPackageGroupResultsByJudgement; by flag.
    int ListPackageItemJudgementFlags(const VisitDay& day, const QString& EXMCOD, const QString& Spare = {});
    // The hearing items of one ear (Ear "LEF" the left, any other the right) that
    // have a flag set; by flag, then result as text, both highest first.
    int ListAudiometryJudgements(const VisitDay& day, const QString& Ear);
    // EXMKND, EXMCOD, JUGCOD, JUGTYP: the numeric results in use (not "-", without
    // "*" or "<"; of kind type KNDTYP where given) of the selector's items ("BLO",
    // "COL", "BLS") within the limits of the rules of their companion criteria code,
    // of their kind type, year and round and of the item row's workplace
    // (CompanyRules "Y") or "H0000"; another selector takes every item and every rule
    // of the kind. A result or limit that is no number matches nothing. By item,
    // kind, finding.
    int LookupGroupRangeJudgements(const VisitDay& day, const QString& SEXTYP, const QString& CompanyRules,
                                   const QString& KNDTYP, const QString& Selector);

    // ---- Laboratory ----

    // The analysis-laboratory items (code group "JM2") of the received or judged
    // visits (of workplaces of type "1") examined from ORDDAT to ORDDT2, both
    // included; PATNUM, EXMTYP, CUSTCD and EXMCOD narrow where given. LabState "STA"
    // the items whose result is not confirmed (no laboratory row, or one without
    // SENDAT), any other the confirmed ones. The visit key, CUSTCD, RESNUM, PATNME,
    // CUSTNM, EXMCOD, RSLTYP, RESLT1 (the item's result), EXMNME, RSTUNT, DTLTYP.
    // SortKey "ORD", "PNO", "PNM" as RIMEXAMET.ListForSending.
    int ListLabItems(const QString& ORDDAT, const QString& ORDDT2, const QString& PATNUM, const QString& EXMTYP,
                     const QString& CUSTCD, const QString& EXMCOD, const QString& LabState, const QString& SortKey,
                     const QString& SortDirection);
};

// The second judgement-flag writer.
class RIMEXAMPT : public db::Record {
public:
    // As RIMEXAMOT.UpdateJudgementFlag; Selector takes no part.
    int UpdateJudgementFlag(const VisitDay& day, const QString& EXMCOD, const QString& Flag, const QString& Kind,
                            const QString& Selector);
};
