#include "records/master/RIMPAKGDT.h"
#include "records/master/PackageRules.h"

using db::Handling;
using db::Query;

const db::Table IMPAKGDT{"IMPAKGDT", "EXAMYY, EXMSEQ, PKGCOD, EXMCOD",
                         "EXAMYY T4, EXMSEQ T2, PKGCOD T10, EXMCOD T10, EXMNME T200, EXMAMT N, INSAMT N, "
                         "RSLTYP T1, REQTYP T1, ORDTYP T1, USETYP T1, "
                         "ENTDAT T15, ENTEID T20, EDTDAT T15, EDITID T20, EDITIP T20"};

static const char* kItemColumns =
    " EXAMYY, EXMSEQ, PKGCOD, EXMCOD, EXMNME, EXMAMT, INSAMT, RSLTYP, REQTYP, ORDTYP, USETYP";

#define ITEM_PARAMS                                                                                                 \
    const QString &examyy, const QString &exmseq, const QString &pkgcod, const QString &exmcod,                     \
        const QString &exmnme, const QString &exmamt, const QString &insamt, const QString &rsltyp,                 \
        const QString &reqtyp, const QString &ordtyp, const QString &usetyp
#define ITEM_ARGS examyy, exmseq, pkgcod, exmcod, exmnme, exmamt, insamt, rsltyp, reqtyp, ordtyp, usetyp

int IMPAKGDTRecord::insert(Handling h, ITEM_PARAMS, const QString& place)
{
    Query q(h, place);
    q.insert("IMPAKGDT",
             {{"EXAMYY", examyy}, {"EXMSEQ", exmseq}, {"PKGCOD", pkgcod}, {"EXMCOD", exmcod}, {"EXMNME", exmnme},
              {"EXMAMT", exmamt}, {"INSAMT", insamt}, {"RSLTYP", rsltyp}, {"REQTYP", reqtyp}, {"ORDTYP", ordtyp},
              {"USETYP", usetyp}},
             db::Audit::Entry);
    return write(q);
}

int RIMPAKGDT::SelectByKey(const QString& examyy, const QString& exmseq, const QString& pkgcod,
                           const QString& exmcod)
{
    Query q(Handling::None);
    q << "SELECT EXMSEQ, PKGCOD, EXMCOD, EXMNME, EXMAMT, INSAMT, REQTYP, ORDTYP, USETYP"
      << "  FROM IMPAKGDT";
    q.where({{"EXAMYY", examyy}, {"EXMSEQ", exmseq}, {"PKGCOD", pkgcod}, {"EXMCOD", exmcod}});
    return readOne(q);
}

int RIMPAKGDT::ListItemsWithGroup(const QString& examyy, const QString& exmseq, const QString& pkgcod,
                                  const QString& exmcod, const QString& reqtyp)
{
    Query q(Handling::None);
    q << "SELECT A.EXMSEQ, A.PKGCOD, A.EXMCOD, B.EXMNME, B.EXMAMT, B.INSAMT, B.RSLTYP, B.REQTYP,"
      << "       A.ORDTYP, A.USETYP, C.DTLNME AS GRPNME"
      << "  FROM IMPAKGDT A, QVSITEMT B, IMOCODMT C"
      << " WHERE A.EXAMYY   = :EXAMYY";
    // Without a round: rounds 1 and 2, the rounds a package is shown with.
    if (exmseq.isEmpty())
        q << "   AND A.EXMSEQ   IN ('1', '2')";
    else
        q.add("   AND A.EXMSEQ   = :EXMSEQ").bind("EXMSEQ", exmseq);
    q << "   AND A.PKGCOD   = :PKGCOD";
    q.opt(exmcod, "   AND A.EXMCOD   = :EXMCOD");
    q.opt(reqtyp, "   AND A.REQTYP   = :REQTYP");
    q << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMCOD   = A.EXMCOD"
      << "   AND C.GRPCOD   = 'EPG'"
      << "   AND C.DTLCOD   = B.PRNGRP";
    q.bind("EXAMYY", examyy).bind("PKGCOD", pkgcod);
    q.orderBy("A.EXMSEQ, A.ORDTYP, C.DTLNME, B.PRNGRP, B.PRNSEQ");
    return readList(q);
}

int RIMPAKGDT::ListSelectableItems(const QString& examyy, const QString& exmseq, const QString& pkgcod,
                                   const QString& exmcod, const QString& reqtyp, const QString& prngrp)
{
    Query q(Handling::None);
    q << "SELECT A.EXMCOD, A.EXMNMK AS EXMNME, A.EXMAMT, A.INSAMT, A.RSLTYP, A.REQTYP, A.USETYP"
      << "  FROM QVSITEMT A"
      << " WHERE A.EXAMYY   = :EXAMYY"
      << "   AND A.EXMCOD   > ' '";
    q.opt(exmcod, "   AND A.EXMCOD   = :EXMCOD");
    q.opt(reqtyp, "   AND A.REQTYP   = :REQTYP");
    q.opt(prngrp, "   AND A.PRNGRP   = :PRNGRP");
    q << "   AND NOT EXISTS ("
      << "                   " + q.d().existsSelect()
      << "                     FROM IMPAKGDT B"
      << "                    WHERE B.EXAMYY   = A.EXAMYY"
      << "                      AND B.EXMSEQ   = :EXMSEQ"
      << "                      AND B.PKGCOD   = :PKGCOD"
      << "                      AND B.EXMCOD   = A.EXMCOD"
      << "                      " + q.d().existsLimitLine()
      << "              )";
    q.bind("EXAMYY", examyy).bind("EXMSEQ", exmseq).bind("PKGCOD", pkgcod);
    q.orderBy("A.PRNGRP, A.PRNSEQ");
    return readList(q);
}

int RIMPAKGDT::SumItemAmounts(const QString& examyy, const QString& exmseq, const QString& pkgcod,
                              const QString& ordtyp)
{
    Query q(Handling::None);
    q << "SELECT SUM(B.EXMAMT) AS EXMAMT, SUM(B.INSAMT) AS INSAMT"
      << "  FROM IMPAKGDT A, QVSITEMT B"
      << " WHERE A.EXAMYY   = :EXAMYY";
    q.opt(exmseq, "   AND A.EXMSEQ   = :EXMSEQ");
    q << "   AND A.PKGCOD   = :PKGCOD"
      << "   AND A.ORDTYP   = :ORDTYP"
      << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMCOD   = A.EXMCOD";
    q.bind("EXAMYY", examyy).bind("PKGCOD", pkgcod).bind("ORDTYP", ordtyp);
    // One aggregate row always comes back: one-element arrays.
    readList(q);
    return 1;
}

int RIMPAKGDT::ListItems(const QString& examyy, const QString& exmseq, const QString& pkgcod,
                         const QString& exmcod, const QString& place)
{
    Query q(Handling::DODN, place);
    q << "SELECT " << kItemColumns
      << "  FROM IMPAKGDT"
      << " WHERE EXAMYY   = :EXAMYY"
      << "   AND EXMSEQ   > ' '";
    q.opt(exmseq, "   AND EXMSEQ   = :EXMSEQ");
    q << "   AND PKGCOD   > ' '";
    q.opt(pkgcod, "   AND PKGCOD   = :PKGCOD");
    q << "   AND EXMCOD   > ' '";
    q.opt(exmcod, "   AND EXMCOD   = :EXMCOD");
    q.bind("EXAMYY", examyy);
    q.orderBy("EXMSEQ, PKGCOD, EXMCOD");
    return readList(q);
}

int RIMPAKGDT::Insert(ITEM_PARAMS, const QString& place) { return insert(Handling::DN, ITEM_ARGS, place); }

int RIMPAKGDT::Update(const QString& examyy, const QString& exmseq, const QString& pkgcod, const QString& exmcod,
                      const QString& exmnme, const QString& rsltyp, const QString& reqtyp)
{
    Query q(Handling::None);
    q.update("IMPAKGDT", {{"EXMNME", exmnme}, {"RSLTYP", rsltyp}, {"REQTYP", reqtyp}}, db::Audit::Edit);
    q << " WHERE EXAMYY   = :EXAMYY"
      << "   AND EXMSEQ   > ' '";
    q.opt(exmseq, "   AND EXMSEQ   = :EXMSEQ");
    q << "   AND PKGCOD   > ' '";
    q.opt(pkgcod, "   AND PKGCOD   = :PKGCOD");
    q << "   AND EXMCOD   = :EXMCOD";
    q.bind("EXAMYY", examyy).bind("EXMCOD", exmcod);
    return write(q);
}

int RIMPAKGDT::UpdateRound(const QString& examyy, const QString& exmseq, const QString& pkgcod,
                           const QString& exmcod, const QString& exmse2)
{
    Query q(Handling::None);
    q << "UPDATE IMPAKGDT"
      << "   SET EXMSEQ   = :EXMSE2"
      << " WHERE EXAMYY   = :EXAMYY"
      << "   AND EXMSEQ   = :EXMSEQ"
      << "   AND PKGCOD   = :PKGCOD"
      << "   AND EXMCOD   = :EXMCOD";
    q.bind("EXMSE2", exmse2).bind("EXAMYY", examyy).bind("EXMSEQ", exmseq).bind("PKGCOD", pkgcod);
    q.bind("EXMCOD", exmcod);
    return write(q);
}

int RIMPAKGDT::Delete(const QString& examyy, const QString& exmseq, const QString& pkgcod, const QString& exmcod,
                      const QString& place)
{
    // Callers delete one item, or every item of one package's round; an empty
    // round or package would reach every package of the year.
    db::requireKeyParts("RIMPAKGDT.Delete", {{"EXMSEQ", exmseq}, {"PKGCOD", pkgcod}});
    Query q(Handling::DN, place);
    q.deleteFrom("IMPAKGDT");
    q << " WHERE EXAMYY   = :EXAMYY"
      << "   AND EXMSEQ   = :EXMSEQ"
      << "   AND PKGCOD   = :PKGCOD"
      << "   AND EXMCOD   > ' '";
    q.opt(exmcod, "   AND EXMCOD   = :EXMCOD");
    q.bind("EXAMYY", examyy).bind("EXMSEQ", exmseq).bind("PKGCOD", pkgcod);
    return write(q);
}

int RIMPAKDOT::SelectByKey(const QString& examyy, const QString& exmseq, const QString& pkgcod,
                           const QString& exmcod, const QString& place)
{
    Query q(Handling::DODN, place);
    q << "SELECT " << kItemColumns << "  FROM IMPAKGDT";
    q.where({{"EXAMYY", examyy}, {"EXMSEQ", exmseq}, {"PKGCOD", pkgcod}, {"EXMCOD", exmcod}});
    return readOne(q);
}

int RIMPAKDOT::Insert(ITEM_PARAMS, const QString& place) { return insert(Handling::DODN, ITEM_ARGS, place); }

int RIMPAKDOT::Update(ITEM_PARAMS, const QString& place)
{
    Query q(Handling::DODN, place);
    q.update("IMPAKGDT",
             {{"EXMNME", exmnme}, {"EXMAMT", exmamt}, {"INSAMT", insamt}, {"RSLTYP", rsltyp}, {"REQTYP", reqtyp},
              {"ORDTYP", ordtyp}, {"USETYP", usetyp}},
             db::Audit::Edit);
    q.where({{"EXAMYY", examyy}, {"EXMSEQ", exmseq}, {"PKGCOD", pkgcod}, {"EXMCOD", exmcod}});
    return write(q);
}
