#pragma once
#include "platform/db/Record.h"

// Fields of IMPAKGDT (the item columns, in table order) and the statements its
// record class and exchange copy share.
class IMPAKGDTRecord : public db::Record {
public:
    QVS_FIELD(EXAMYY);
    QVS_FIELD(EXMSEQ);
    QVS_FIELD(PKGCOD);
    QVS_FIELD(EXMCOD);
    QVS_FIELD(EXMNME);
    QVS_FIELD(EXMAMT);
    QVS_FIELD(INSAMT);
    QVS_FIELD(RSLTYP);
    QVS_FIELD(REQTYP);
    QVS_FIELD(ORDTYP);
    QVS_FIELD(USETYP);

protected:
    int insert(db::Handling h, const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD,
               const QString& EXMCOD, const QString& EXMNME, const QString& EXMAMT, const QString& INSAMT,
               const QString& RSLTYP, const QString& REQTYP, const QString& ORDTYP, const QString& USETYP,
               const QString& place);
};

// Package items IMPAKGDT: the examination items a package holds in a round of a year.
class RIMPAKGDT : public IMPAKGDTRecord {
public:
    QVS_FIELD(GRPNME);  // print-group name

    int SelectByKey(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& EXMCOD);
    int ListItemsWithGroup(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD,
                           const QString& EXMCOD, const QString& REQTYP);
    int ListSelectableItems(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD,
                            const QString& EXMCOD, const QString& REQTYP, const QString& PRNGRP);
    // Sums of the item master's amounts; always 1, the sums empty when no item matches.
    int SumItemAmounts(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& ORDTYP);
    int ListItems(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& EXMCOD,
                  const QString& place);
    int Insert(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& EXMCOD,
               const QString& EXMNME, const QString& EXMAMT, const QString& INSAMT, const QString& RSLTYP,
               const QString& REQTYP, const QString& ORDTYP, const QString& USETYP, const QString& place = {});
    // An empty round or package code reaches the item in every round or package of the year.
    int Update(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& EXMCOD,
               const QString& EXMNME, const QString& RSLTYP, const QString& REQTYP);
    int UpdateRound(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& EXMCOD,
                    const QString& EXMSE2);
    // The round and package are required; an empty item code deletes every item of
    // the package's round.
    int Delete(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& EXMCOD,
               const QString& place = {});
};

// Exchange copy of IMPAKGDT: whole rows on either database.
class RIMPAKDOT : public IMPAKGDTRecord {
public:
    int SelectByKey(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& EXMCOD,
                    const QString& place);
    int Insert(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& EXMCOD,
               const QString& EXMNME, const QString& EXMAMT, const QString& INSAMT, const QString& RSLTYP,
               const QString& REQTYP, const QString& ORDTYP, const QString& USETYP, const QString& place);
    int Update(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& EXMCOD,
               const QString& EXMNME, const QString& EXMAMT, const QString& INSAMT, const QString& RSLTYP,
               const QString& REQTYP, const QString& ORDTYP, const QString& USETYP, const QString& place);
};
