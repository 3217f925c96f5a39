#include "records/master/RIMPAKGMT.h"
#include "records/master/PackageRules.h"

using db::Handling;
using db::Query;

const db::Table IMPAKGMT{"IMPAKGMT", "EXAMYY, EXMSEQ, PKGCOD",
                         "EXAMYY T4, EXMSEQ T2, PKGCOD T10, PKGNME T200, PKGNM2 T100, PKGAMT N, CSTAMT N, INSAMT N, "
                         "PKGTYP T1, REQTYP T1, ORDTYP T1, GRPTYP T10, NOXCOD T10, NOXNME T200, INSCOD T20, "
                         "STADAT T8, ENDDAT T8, REMARK T500, EXMTRM T50, EXMTM2 T50, INSCD2 T10, "
                         "ENTDAT T15, ENTEID T20, EDTDAT T15, EDITID T20, EDITIP T20"};

// The non-key columns and their reading as a select list.
static const char* kAfterKey = " PKGNME, PKGNM2, PKGAMT, CSTAMT, INSAMT, PKGTYP, REQTYP, ORDTYP, GRPTYP,"
                               " NOXCOD, NOXNME, INSCOD, STADAT, ENDDAT, REMARK, EXMTRM, EXMTM2, INSCD2";
static const char* kExchangeSet = " EXMSEQ, PKGCOD, PKGNME, PKGNM2, PKGAMT, CSTAMT, INSAMT, PKGTYP, REQTYP,"
                                  " ORDTYP, GRPTYP, NOXCOD, NOXNME, STADAT, ENDDAT, REMARK";

#define PACKAGE_PARAMS                                                                                              \
    const QString &examyy, const QString &exmseq, const QString &pkgcod, const QString &pkgnme,                     \
        const QString &pkgnm2, const QString &pkgamt, const QString &cstamt, const QString &insamt,                 \
        const QString &pkgtyp, const QString &reqtyp, const QString &ordtyp, const QString &grptyp,                 \
        const QString &noxcod, const QString &noxnme, const QString &inscod, const QString &stadat,                 \
        const QString &enddat, const QString &remark, const QString &exmtrm, const QString &exmtm2,                 \
        const QString &inscd2
#define PACKAGE_ARGS                                                                                                \
    examyy, exmseq, pkgcod, pkgnme, pkgnm2, pkgamt, cstamt, insamt, pkgtyp, reqtyp, ordtyp, grptyp, noxcod, noxnme, \
        inscod, stadat, enddat, remark, exmtrm, exmtm2, inscd2

int IMPAKGMTRecord::insert(Handling h, PACKAGE_PARAMS, const QString& place)
{
    Query q(h, place);
    q.insert("IMPAKGMT",
             {{"EXAMYY", examyy}, {"EXMSEQ", exmseq}, {"PKGCOD", pkgcod}, {"PKGNME", pkgnme}, {"PKGNM2", pkgnm2},
              {"PKGAMT", pkgamt}, {"CSTAMT", cstamt}, {"INSAMT", insamt}, {"PKGTYP", pkgtyp}, {"REQTYP", reqtyp},
              {"ORDTYP", ordtyp}, {"GRPTYP", grptyp}, {"NOXCOD", noxcod}, {"NOXNME", noxnme}, {"INSCOD", inscod},
              {"STADAT", stadat}, {"ENDDAT", enddat}, {"REMARK", remark}, {"EXMTRM", exmtrm}, {"EXMTM2", exmtm2},
              {"INSCD2", inscd2}},
             db::Audit::Entry);
    return write(q);
}

int IMPAKGMTRecord::update(Handling h, PACKAGE_PARAMS, const QString& place)
{
    Query q(h, place);
    q.update("IMPAKGMT",
             {{"PKGNME", pkgnme}, {"PKGNM2", pkgnm2}, {"PKGAMT", pkgamt}, {"CSTAMT", cstamt}, {"INSAMT", insamt},
              {"PKGTYP", pkgtyp}, {"REQTYP", reqtyp}, {"ORDTYP", ordtyp}, {"GRPTYP", grptyp}, {"NOXCOD", noxcod},
              {"NOXNME", noxnme}, {"INSCOD", inscod}, {"STADAT", stadat}, {"ENDDAT", enddat}, {"REMARK", remark},
              {"EXMTRM", exmtrm}, {"EXMTM2", exmtm2}, {"INSCD2", inscd2}},
             db::Audit::Edit);
    q.where({{"EXAMYY", examyy}, {"EXMSEQ", exmseq}, {"PKGCOD", pkgcod}});
    return write(q);
}

int RIMPAKGMT::SelectByKey(const QString& examyy, const QString& exmseq, const QString& pkgcod)
{
    Query q(Handling::None);
    q << "SELECT EXMSEQ, PKGCOD," << kAfterKey
      << "  FROM IMPAKGMT"
      << " WHERE EXAMYY   = :EXAMYY";
    q.opt(exmseq, "   AND EXMSEQ   = :EXMSEQ");
    q << "   AND PKGCOD   = :PKGCOD";
    q.bind("EXAMYY", examyy).bind("PKGCOD", pkgcod);
    return readOne(q);
}

int RIMPAKGMT::ListCurrent(const QString& examyy, const QString& exmseq, const QString& pkgcod,
                           const QString& grptyp, const QString& pkgtyp, const QString& sort)
{
    Query q(Handling::None);
    q << "SELECT EXAMYY, EXMSEQ, PKGCOD," << kAfterKey
      << "  FROM IMPAKGMT"
      << " WHERE EXAMYY   = :EXAMYY"
      << "   AND ENDDAT   = '99999999'";
    q.opt(exmseq, "   AND EXMSEQ   = :EXMSEQ");
    q.opt(pkgcod, "   AND PKGCOD   = :PKGCOD");
    q.opt(grptyp, "   AND GRPTYP   = :GRPTYP");
    q.opt(pkgtyp, "   AND PKGTYP   = :PKGTYP");
    q.bind("EXAMYY", examyy);
    q.orderBy(sort, {{"COD", "EXMSEQ, PKGCOD, PKGNME"}}, "EXMSEQ, PKGNME, PKGCOD");
    return readList(q);
}

int RIMPAKGMT::ListByNameOrCode(const QString& examyy, const QString& exmseq, const QString& text,
                                const QString& sort)
{
    Query q(Handling::None);
    q << "SELECT " << kExchangeSet
      << "  FROM IMPAKGMT"
      << " WHERE EXAMYY   = :EXAMYY"
      << "   AND EXMSEQ   > ' '";
    q.opt(exmseq, "   AND EXMSEQ   = :EXMSEQ");
    q << "   AND (PKGCOD LIKE :PATTRN OR PKGNME LIKE :PATTRN)"
      << "   AND ENDDAT   = '99999999'";
    q.bind("EXAMYY", examyy).bindContains("PATTRN", text);
    q.orderBy(sort, {{"COD", "EXMSEQ, PKGCOD, PKGNME"}}, "EXMSEQ, PKGNME, PKGCOD");
    return readList(q);
}

// Current packages of a year, the round and code given; DISTINCT joins the rounds.
static void currentOfYear(Query& q, const QString& examyy, const QString& exmseq, const QString& pkgcod)
{
    q << "  FROM IMPAKGMT"
      << " WHERE EXAMYY   = :EXAMYY"
      << "   AND EXMSEQ   > ' '";
    q.opt(exmseq, "   AND EXMSEQ   = :EXMSEQ");
    q.opt(pkgcod, "   AND PKGCOD   = :PKGCOD");
    q << "   AND ENDDAT   = '99999999'";
    q.bind("EXAMYY", examyy);
}

int RIMPAKGMT::SelectCurrentWithYear(const QString& examyy, const QString& exmseq, const QString& pkgcod)
{
    Query q(Handling::None);
    q << "SELECT DISTINCT EXAMYY, PKGCOD, PKGNME";
    currentOfYear(q, examyy, exmseq, pkgcod);
    return readList(q);
}

int RIMPAKGMT::SelectCurrentName(const QString& examyy, const QString& exmseq, const QString& pkgcod)
{
    Query q(Handling::None);
    q << "SELECT DISTINCT PKGCOD, PKGNME";
    currentOfYear(q, examyy, exmseq, pkgcod);
    return readList(q);
}

int RIMPAKGMT::ListForExchange(const QString& examyy, const QString& exmseq, const QString& pkgcod,
                               const QString& place)
{
    Query q(Handling::DODN, place);
    q << "SELECT EXAMYY, EXMSEQ, PKGCOD," << kAfterKey
      << "  FROM IMPAKGMT"
      << " WHERE EXAMYY   = :EXAMYY"
      << "   AND EXMSEQ   > ' '";
    q.opt(exmseq, "   AND EXMSEQ   = :EXMSEQ");
    q << "   AND PKGCOD   > ' '";
    q.opt(pkgcod, "   AND PKGCOD   = :PKGCOD");
    q.bind("EXAMYY", examyy);
    q.orderBy("EXMSEQ, PKGCOD, PKGNME");
    return readList(q);
}

int RIMPAKGMT::ListByYear(const QString& examyy)
{
    Query q(Handling::None);
    q << "SELECT EXAMYY," << kExchangeSet
      << "  FROM IMPAKGMT"
      << " WHERE EXAMYY   = :EXAMYY"
      << "   AND EXMSEQ   > ' '"
      << "   AND PKGCOD   > ' '";
    q.bind("EXAMYY", examyy);
    return readList(q);
}

int RIMPAKGMT::Insert(PACKAGE_PARAMS, const QString& place) { return insert(Handling::DN, PACKAGE_ARGS, place); }

int RIMPAKGMT::Update(PACKAGE_PARAMS) { return update(Handling::None, PACKAGE_ARGS, {}); }

int RIMPAKGMT::UpdateAmounts(const QString& examyy, const QString& exmseq, const QString& pkgcod,
                             const QString& pkgamt, const QString& cstamt, const QString& insamt)
{
    Query q(Handling::None);
    q.update("IMPAKGMT", {{"PKGAMT", pkgamt}, {"CSTAMT", cstamt}, {"INSAMT", insamt}}, db::Audit::None);
    q.where({{"EXAMYY", examyy}, {"EXMSEQ", exmseq}, {"PKGCOD", pkgcod}});
    return write(q);
}

int RIMPAKGMT::Delete(const QString& examyy, const QString& exmseq, const QString& pkgcod, const QString& place)
{
    // The package screen removes one package of one round; an empty round or code
    // would take every round or every package of the year with it.
    db::requireKeyParts("RIMPAKGMT.Delete", {{"EXMSEQ", exmseq}, {"PKGCOD", pkgcod}});
    Query q(Handling::DN, place);
    q.deleteFrom("IMPAKGMT");
    q.where({{"EXAMYY", examyy}, {"EXMSEQ", exmseq}, {"PKGCOD", pkgcod}});
    return write(q);
}

int RIMPAKGOT::SelectByKey(const QString& examyy, const QString& exmseq, const QString& pkgcod,
                           const QString& place)
{
    Query q(Handling::DODN, place);
    q << "SELECT EXAMYY, EXMSEQ, PKGCOD," << kAfterKey << "  FROM IMPAKGMT";
    q.where({{"EXAMYY", examyy}, {"EXMSEQ", exmseq}, {"PKGCOD", pkgcod}});
    return readOne(q);
}

int RIMPAKGOT::Insert(PACKAGE_PARAMS, const QString& place) { return insert(Handling::DODN, PACKAGE_ARGS, place); }

int RIMPAKGOT::Update(PACKAGE_PARAMS, const QString& place) { return update(Handling::DODN, PACKAGE_ARGS, place); }
