#pragma once
// For the item record's .cpp files only: the statement lines its operations share.
#include <QString>
#include <QStringList>
#include <vector>
#include "platform/db/Query.h"
#include "records/visit/VisitKey.h"

namespace exam {

// How the key parts after PATNUM become conditions: always (an empty part binds
// NULL and matches nothing) or only when given.
enum class Parts { Required, Optional };

// " WHERE <alias>.PATNUM = :PATNUM" and the conditions of the other six parts.
void keyConditions(db::Query& q, const QString& alias, const VisitDay& k, Parts parts);
// "   AND <alias>.EXMDAT = :EXMDAT" ... for the five parts between PATNUM and ORDDAT.
void divisionConditions(db::Query& q, const QString& alias, const VisitKey& k, Parts parts);

// The key columns and ORDNUM as a number (ConversionError before anything runs).
std::vector<db::Col> orderCols(const VisitDay& k, const QString& ordnum);
// The key columns and EXMCOD.
std::vector<db::Col> itemCols(const VisitDay& k, const QString& exmcod);

// Refuses (before anything runs) a row whose key part is empty: the seven key
// columns and ORDNUM, which a new row's number may leave to the writer.
template <class Row>
void requireOrderRowKey(const char* operation, const Row& r, bool withNumber)
{
    db::requireKeyParts(operation, {{"PATNUM", r.PATNUM},
                                    {"EXMDAT", r.EXMDAT},
                                    {"EXMSBK", r.EXMSBK},
                                    {"EXMTYP", r.EXMTYP},
                                    {"EXMKND", r.EXMKND},
                                    {"EXMSEQ", r.EXMSEQ},
                                    {"ORDDAT", r.ORDDAT},
                                    {"ORDNUM", withNumber ? r.ORDNUM : QStringLiteral("0")}});
}

// The 39 row columns (PATNUM to RESLT1, ADDTYP to READOT, RLTDAT to KNDTYP).
QString rowColumns(const QString& prefix = {});

// "<column> IN ('A', 'B')" from fixed codes.
QString inList(const QString& column, const QStringList& codes);

// The print order of the result lists: the print group's place, the group, the
// item's place in it, the item.
inline constexpr const char* kPrintOrder = "C.DTLSEQ, B.PRNGRP, B.PRNSEQ, A.EXMCOD";

}  // namespace exam
