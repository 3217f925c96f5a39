#pragma once
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// Life-transition judgement IMJUDG7T, one row per visit and examination date
// ORDDAT: the judging doctor and date, the diabetes and hypertension diagnoses
// (JUDG01, JUDG11: "1" normal, "2" borderline, "3" disease, "0" none chosen) with
// their plans (JUDG02, JUDG12: three "Y"/"N" flags), the overall judgement JUGTYP
// (empty while none is chosen) with its name, the follow-up code MANCOD and up to
// three disease codes ("DIS" + code). The long texts JUGTXT to JUGTX5 are written
// by UpdateTexts alone.
// clang-format off
#define IMJUDG7T_COLUMNS(X)                                                                                   \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(ORDDAT, T8)     \
    X(DOCTOR, T20) X(JUGDAT, T8) X(JUDG01, T1) X(JUDG02, T3) X(JUDG11, T1) X(JUDG12, T3) X(JUGTYP, T10)      \
    X(MANCOD, T10) X(DISCOD, T10) X(DISCD2, T10) X(DISCD3, T10) X(JUGNME, T200)                             \
    X(JUGTXT, L) X(JUGTX2, L) X(JUGTX3, L) X(JUGTX4, L) X(JUGTX5, L)
// clang-format on
QVS_DECLARE_TABLE(IMJUDG7T, IMJUDG7T_COLUMNS);

// Reads fill the nineteen columns PATNUM to JUGNME: the key read as texts (the
// row count, or -1 with every field as it was), the list as arrays.
class RIMJUDG7T : public IMJUDG7TRecord {
public:
    QVS_FIELD(KEYNUM);  // a day's place in the list of a many-day read
    // Place "DN".
    int SelectByKey(const VisitDay& day, const QString& place = {});
    // The row of the key; only while its overall judgement is empty when OpenOnly
    // is given. SortKey "KND": by EXMKND, ORDDAT descending, EXMSEQ; any other: by
    // ORDDAT descending, EXMKND, EXMSEQ.
    int ListOpen(const VisitDay& day, const QString& OpenOnly, const QString& SortKey);
    // The key and JUGDAT of every row examined from ORDDAT to ORDDT2 (both
    // included), for a visit list's judgement dates in one read.
    int ListJudgementDates(const QString& ORDDAT, const QString& ORDDT2);
    // PATNUM to JUGNME of the row; entry stamps. Place "DN".
    int Insert(const Row& row, const QString& place = {});
    // DOCTOR to JUGNME of the row by its key; edit stamps.
    int Update(const Row& row);
    // The visit's rows; ORDDAT narrows only when given. Place "DN".
    int Delete(const VisitDay& day, const QString& place = {});
    // JUGTXT..JUGTX5 of the row in one statement, as the row holds them; no stamps.
    int UpdateTexts(const Row& row);
    // KEYNUM and the text of the selector (as ReadTextIMJUDG7T) of each day's row,
    // every part of the days given (at most kKeyRowsPerStatement); nothing for
    // another selector.
    int ListTextsOfDays(const QList<VisitDay>& days, const QString& selector);
};

// A judgement text of the row: selector "TXT1" JUGTXT, "TXT2" to "TXT5" JUGTX2 to
// JUGTX5; "" when no row matches, and for any other selector without reading.
// PATNUM always stands; the other parts are conditions only when given (of several
// rows, the first the database returns). Place "DN".
QString ReadTextIMJUDG7T(const VisitDay& day, const QString& selector, const QString& place = {});
