#pragma once
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// Coded findings IMEXRAYT: the codes picked for one item EXMCOD of a visit on its
// examination date ORDDAT, one row per code JUGCOD of the item's code group (the
// chest X-ray's group "XRA"; "PFT", "EKG", "TPM" of other text items), with the
// code's type JUGTYP (for "TPM" codes the code's text) and name JUGNME as they were
// when picked. A finding belongs to one visit: its key is the visit key, ORDDAT,
// EXMCOD and JUGCOD, so two visits of an examinee on one date keep their own.
// clang-format off
#define IMEXRAYT_COLUMNS(X)                                                                                  \
    X(PATNUM, T10) X(ORDDAT, T8) X(EXMCOD, T10) X(JUGCOD, T30) X(JUGTYP, T500) X(JUGNME, T200)             \
    X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2)
// clang-format on
QVS_DECLARE_TABLE(IMEXRAYT, IMEXRAYT_COLUMNS);

class RIMEXRAYT : public IMEXRAYTRecord {
public:
    // The item row's reading and order number, read by ListReadingsForPeriod.
    QVS_FIELD(RESLT2);
    QVS_FIELD(ORDNUM);

    int SelectByKey(const VisitDay& day, const QString& EXMCOD, const QString& JUGCOD);
    // The text DTLTXT (group "XRA") of the finding code, in JUGCOD: of the first
    // finding by type descending, then code, when the item has several; -1 when no
    // finding has a code row in the group.
    int FindingText(const QString& PATNUM, const QString& ORDDAT, const QString& EXMCOD, const QString& EXMSEQ);
    // The same texts of several visit days at once (by their PATNUM, ORDDAT and
    // EXMSEQ): PATNUM, ORDDAT, EXMSEQ and JUGCOD, every finding of a day in the
    // order above (the first is the day's), the days in their list's order.
    int FindingTextsOfVisits(const std::vector<VisitDay>& days, const QString& EXMCOD);
    // The examinee's findings on the date, of the item when EXMCOD is given; by type
    // descending, then item and code.
    int ListFindings(const QString& PATNUM, const QString& ORDDAT, const QString& EXMCOD, const QString& unused = {});
    // The rows of item EXMCOD examined from ORDDAT to ORDDT2 (of one examinee when
    // PATNUM is given), each with its reading RESLT2 and, joined by the visit key,
    // its findings' JUGCOD and JUGTYP (a row without a finding has an empty JUGCOD), in
    // no order: a whole reading list in one read, unsorted, for the caller to group.
    int ListReadingsForPeriod(const QString& ORDDAT, const QString& ORDDT2, const QString& PATNUM,
                              const QString& EXMCOD);
    // The item's findings of the codes the immediate notice prints ("X04", "X05",
    // "X07", "X21", "X23", "X26", "X28"), by type descending, then code.
    int ListNotifiableFindings(const QString& PATNUM, const QString& ORDDAT, const QString& EXMCOD,
                               const QString& unused = {});
    // The item's findings of the codes the health certificate's tuberculosis line
    // prints ("X04", "X05", "X06", "X07", "X24"), by type descending, then code.
    int ListRadiationReportFindings(const QString& PATNUM, const QString& ORDDAT, const QString& EXMCOD,
                                    const QString& unused = {});
    // Place "DN".
    int Insert(const Row& row, const QString& place = {});
    // The finding of the whole key, added unless one of its code is stored;
    // true when added.
    bool InsertIfMissing(const VisitDay& day, const QString& EXMCOD, const QString& JUGCOD, const QString& JUGTYP,
                         const QString& JUGNME);
    // JUGTYP and JUGNME of the finding of the whole key.
    int Update(const VisitDay& day, const QString& EXMCOD, const QString& JUGCOD, const QString& JUGTYP,
               const QString& JUGNME);
    // The visit's findings of the item on the date; JUGCOD narrows only when given.
    // Place "DN".
    int Delete(const VisitDay& day, const QString& EXMCOD, const QString& JUGCOD, const QString& place = {});
};
