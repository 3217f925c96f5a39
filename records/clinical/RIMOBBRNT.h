#pragma once
#include "platform/db/Declare.h"
#include <QStringList>
#include "records/visit/VisitKey.h"

// Outpatient evaluation texts IMOBBRNT, one row per visit and examination date:
// RESLT1..RESLT3 for hypertension, RESLT4..RESLT7 for dyslipidaemia, all long texts
// written by the outpatient screen's own statements and read by ReadTextIMOBBRNT.
// clang-format off
#define IMOBBRNT_COLUMNS(X)                                                                                     \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(ORDDAT, T8)       \
    X(RESLT1, L) X(RESLT2, L) X(RESLT3, L) X(RESLT4, L) X(RESLT5, L) X(RESLT6, L) X(RESLT7, L)
// clang-format on
QVS_DECLARE_TABLE(IMOBBRNT, IMOBBRNT_COLUMNS);

// The key read reads the current database; the writers send place "DN" to the copy
// database G_DbNameCopy.
class RIMOBBRNT : public IMOBBRNTRecord {
public:
    // The seven key fields of the row, nothing else.
    int SelectByKey(const VisitDay& day);
    // The key-only row; its texts start empty.
    int Insert(const VisitDay& day, const QString& place = {});
    int Delete(const VisitDay& day, const QString& place = {});
    // RESLT1..RESLT7 of the row in one statement, from the seven texts in order (a
    // missing one writes the empty text); nothing else of the row.
    int UpdateTexts(const VisitDay& day, const QStringList& texts);
};

// Long text of the row: selector "TXT1".."TXT7" RESLT1..RESLT7; empty when the
// row has none or does not exist, and for another selector without reading.
// Place "DO" and "DN".
QString ReadTextIMOBBRNT(const VisitDay& day, const QString& selector, const QString& place = {});
