/*
 * Runs the SQL on IMPAKGNT, which attaches tags to a code within a group and year, and lists both
 * the attached tags and those still free to attach. The two kinds of list mirror each other:
 * attachedTags() selects the rows of a code, and notAttached() excludes them from a table of
 * candidates. A tag is either a detail code of IMOCODMT or an examination item of QVSITEMT,
 * depending on the list called. Two further reads start from a visit and find its NOXCOD values
 * that carry a given tag in group 'NTG'.
 */
#include "records/master/RIMPAKGNT.h"

using db::Handling;
using db::Query;

// What PKGCOD holds depends on the group: in the 'NTG' rows it is matched with a NOXCOD, not with
// a package code. The group must therefore be part of any lookup.
QVS_DEFINE_TABLE(IMPAKGNT, IMPAKGNT_COLUMNS, db::Stamps::Entry, "GRPCOD, EXAMYY, PKGCOD, TAGCOD");

int RIMPAKGNT::SelectByKey(const QString& grpcod, const QString& examyy, const QString& pkgcod, const QString& tagcod)
{
    Query q(Handling::None);
    q << IMPAKGNT.selectList() << "  FROM IMPAKGNT";
    q.where({{"GRPCOD", grpcod}, {"EXAMYY", examyy}, {"PKGCOD", pkgcod}, {"TAGCOD", tagcod}});
    return readOne(q);
}

int RIMPAKGNT::ListByYear(const QString& examyy)
{
    Query q(Handling::None);
    // The condition on the group gives the WHERE its first line, so the optional year can follow
    // with AND. An empty year lists the tags of all years.
    q << IMPAKGNT.selectList("A.") << "  FROM IMPAKGNT A"
      << " WHERE A.GRPCOD   > ' '";
    q.opt(examyy, "   AND A.EXAMYY   = :EXAMYY");
    return readList(q);
}

// The attached tags of a code: group, year and code bound, the tag when given.
static void attachedTags(Query& q, const QString& grpcod, const QString& examyy, const QString& pkgcod,
                         const QString& tagcod)
{
    // Opens the WHERE, so it must come straight after FROM, with IMPAKGNT as A. The tag is
    // optional; an empty one lists all non-blank tags of the code.
    q << " WHERE A.GRPCOD   = :GRPCOD"
      << "   AND A.EXAMYY   = :EXAMYY"
      << "   AND A.PKGCOD   = :PKGCOD"
      << "   AND A.TAGCOD   > ' '";
    q.opt(tagcod, "   AND A.TAGCOD   = :TAGCOD");
    q.bind("GRPCOD", grpcod).bind("EXAMYY", examyy).bind("PKGCOD", pkgcod);
}

// "... AND NOT EXISTS (the tag is attached to the code in the group and year)".
static void notAttached(Query& q, const char* year, const char* candidate)
{
    // The year and candidate arguments are SQL expressions pasted into the text, so they must be
    // fixed strings. The :GRPCOD and :PKGCOD placeholders are left for the caller to bind.
    q << "   AND NOT EXISTS ("
      << "                   " + q.d().existsSelect()
      << "                     FROM IMPAKGNT Z"
      << "                    WHERE Z.GRPCOD   = :GRPCOD"
      << QStringLiteral("                      AND Z.EXAMYY   = %1").arg(QLatin1String(year))
      << "                      AND Z.PKGCOD   = :PKGCOD"
      << QStringLiteral("                      AND Z.TAGCOD   = %1").arg(QLatin1String(candidate))
      << "                      " + q.d().existsLimitLine()
      << "              )";
}

int RIMPAKGNT::ListTagsWithNames(const QString& grpcod, const QString& examyy, const QString& pkgcod,
                                 const QString& tagcod, const QString& sort)
{
    Query q(Handling::None);
    q << IMPAKGNT.selectList("A.") + ", B.DTLNME AS TAGNME"
      << "  FROM IMPAKGNT A, IMOCODMT B";
    attachedTags(q, grpcod, examyy, pkgcod, tagcod);
    // B.GRPCOD is the group of the code table, fixed to 'TAG', and has nothing to do with the
    // group asked for in A. A tag without a row there is not listed.
    q << "   AND B.GRPCOD   = 'TAG'"
      << "   AND B.DTLCOD   = A.TAGCOD";
    q.orderBy(sort, {{"COD", "A.TAGCOD, B.DTLNME"}}, "B.DTLNME, A.TAGCOD");
    return readList(q);
}

int RIMPAKGNT::ListSelectableTags(const QString& grpcod, const QString& examyy, const QString& pkgcod,
                                  const QString& sort)
{
    Query q(Handling::None);
    // The columns take the names TAGCOD and TAGNME, so that free tags are read through the same
    // fields as attached ones.
    q << "SELECT A.DTLCOD AS TAGCOD, A.DTLNME AS TAGNME"
      << "  FROM IMOCODMT A"
      << " WHERE A.GRPCOD   = 'TAG'"
      << "   AND A.DTLCOD   > ' '";
    // No year of IMOCODMT is used here, so the subquery takes the bound year itself.
    notAttached(q, ":EXAMYY", "A.DTLCOD");
    q.bind("GRPCOD", grpcod).bind("EXAMYY", examyy).bind("PKGCOD", pkgcod);
    q.orderBy(sort, {{"COD", "A.DTLCOD, A.DTLNME"}}, "A.DTLNME, A.DTLCOD");
    return readList(q);
}

int RIMPAKGNT::ListItemTags(const QString& grpcod, const QString& examyy, const QString& pkgcod, const QString& tagcod,
                            const QString& sort)
{
    Query q(Handling::None);
    q << IMPAKGNT.selectList("A.") + ", B.EXMNMK AS TAGNME"
      << "  FROM IMPAKGNT A, QVSITEMT B";
    attachedTags(q, grpcod, examyy, pkgcod, tagcod);
    // The year is joined too, because an item's name is looked up in the item rows of the same
    // year as the tag; without it an item would repeat for each year it exists in.
    q << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMCOD   = A.TAGCOD";
    q.orderBy(sort, {{"COD", "A.TAGCOD, B.EXMNMK"}}, "B.EXMNMK, A.TAGCOD");
    return readList(q);
}

int RIMPAKGNT::ListSelectableItems(const QString& grpcod, const QString& examyy, const QString& pkgcod,
                                   const QString& prngrp, const QString& sort)
{
    Query q(Handling::None);
    q << "SELECT A.EXMCOD AS TAGCOD, A.EXMNME AS TAGNME"
      << "  FROM QVSITEMT A"
      << " WHERE A.EXAMYY   = :EXAMYY"
      << "   AND A.EXMCOD   > ' '";
    // An empty print group offers the items of all groups.
    q.opt(prngrp, "   AND A.PRNGRP   = :PRNGRP");
    // The year comes from the candidate row, which the WHERE has already fixed to :EXAMYY, so an
    // item attached in another year stays selectable.
    notAttached(q, "A.EXAMYY", "A.EXMCOD");
    q.bind("GRPCOD", grpcod).bind("EXAMYY", examyy).bind("PKGCOD", pkgcod);
    q.orderBy(sort, {{"COD", "A.EXMCOD, A.EXMNME"}}, "A.EXMNME, A.EXMCOD");
    return readList(q);
}

static void visitKey(Query& q, const VisitKey& key, const QString& orddat)
{
    // The FROM table with alias A must hold all seven of these columns. They are plain equalities,
    // so no part of the visit can be left open.
    q << " WHERE A.PATNUM   = :PATNUM"
      << "   AND A.EXMDAT   = :EXMDAT"
      << "   AND A.EXMSBK   = :EXMSBK"
      << "   AND A.EXMTYP   = :EXMTYP"
      << "   AND A.EXMKND   = :EXMKND"
      << "   AND A.EXMSEQ   = :EXMSEQ"
      << "   AND A.ORDDAT   = :ORDDAT";
    q.bind("PATNUM", key.PATNUM).bind("EXMDAT", key.EXMDAT).bind("EXMSBK", key.EXMSBK).bind("EXMTYP", key.EXMTYP);
    q.bind("EXMKND", key.EXMKND).bind("EXMSEQ", key.EXMSEQ).bind("ORDDAT", orddat);
}

int RIMPAKGNT::ListVisitNoxByTag(const VisitKey& key, const QString& orddat, const QString& tagcod)
{
    Query q(Handling::None);
    // Goes from the visit to its packages, from those to their NOXCOD, and from there to the tags.
    // Two packages with the same NOXCOD and NOXNME would give two rows, which DISTINCT reduces to
    // one.
    q << "SELECT DISTINCT B.NOXCOD, B.NOXNME"
      << "  FROM IMRESVPT A, IMPAKGMT B, IMPAKGNT C";
    visitKey(q, key, orddat);
    // Every dated row of the package counts, not only the current one.
    q << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMSEQ   = A.EXMSEQ"
      << "   AND B.PKGCOD   = A.PKGCOD"
      << "   AND B.NOXCOD   > ' '"
      << "   AND C.GRPCOD   = 'NTG'"
      << "   AND C.EXAMYY   = B.EXAMYY"
      << "   AND C.PKGCOD   = B.NOXCOD"
      << "   AND C.TAGCOD   = :TAGCOD";
    // The tag is required here: it is a plain equality, not an optional line as in attachedTags().
    q.bind("TAGCOD", tagcod);
    q.orderBy("B.NOXNME, B.NOXCOD");
    return readList(q);
}

int RIMPAKGNT::ListJudgedNoxByTag(const VisitKey& key, const QString& orddat, const QString& tagcod)
{
    Query q(Handling::None);
    // Takes NOXCOD straight from the IMJUDGNT rows of the visit instead of going through its
    // packages, so the result can differ from that of ListVisitNoxByTag for the same visit and
    // tag.
    q << "SELECT DISTINCT A.NOXCOD, A.NOXNME"
      << "  FROM IMJUDGNT A, IMPAKGNT C";
    visitKey(q, key, orddat);
    q << "   AND C.GRPCOD   = 'NTG'"
      << "   AND C.EXAMYY   = A.EXAMYY"
      << "   AND C.PKGCOD   = A.NOXCOD"
      << "   AND C.TAGCOD   = :TAGCOD";
    q.bind("TAGCOD", tagcod);
    q.orderBy("A.NOXNME, A.NOXCOD");
    return readList(q);
}

int RIMPAKGNT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMPAKGNT, db::values(row), db::Audit::Entry);
    return write(q);
}

int RIMPAKGNT::Delete(const QString& grpcod, const QString& examyy, const QString& pkgcod, const QString& tagcod,
                      const QString& place)
{
    // Group, year and code are always bound (an empty one matches no row); the
    // removal of a package leaves the tag empty to take all its tags.
    Query q(Handling::DN, place);
    q.deleteFrom(IMPAKGNT);
    q << " WHERE GRPCOD   = :GRPCOD"
      << "   AND EXAMYY   = :EXAMYY"
      << "   AND PKGCOD   = :PKGCOD";
    // With a tag, only that attachment goes; the group, year and code conditions above still keep
    // the delete to one code.
    q.opt(tagcod, "   AND TAGCOD   = :TAGCOD");
    q.bind("GRPCOD", grpcod).bind("EXAMYY", examyy).bind("PKGCOD", pkgcod);
    return write(q);
}
