#pragma once
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// Life-transition prescription sheets IMPOLO7T: per visit and examination date
// ORDDAT one sheet per topic ANSTYP ("1" 금연, "2" 금주/절주, "3" 운동, "4" 영양,
// "5" 비만). ANSnm0 holds section n's choice ("0" none) or its "Y"/"N" flags, the
// other items short texts typed on the sheet. The long texts QUETXT and REMARK are
// written by UpdateTexts alone.
// clang-format off
#define IMPOLO7T_COLUMNS(X)                                                                                    \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(ORDDAT, T8)       \
    X(ANSTYP, T2) X(ANS110, T200) X(ANS120, T200) X(ANS121, T200) X(ANS122, T200) X(ANS123, T200)              \
    X(ANS124, T200) X(ANS125, T200) X(ANS126, T200) X(ANS130, T200) X(ANS131, T200) X(ANS140, T200)            \
    X(ANS141, T200) X(ANS142, T200) X(ANS143, T200) X(ANS144, T200) X(ANS145, T200) X(ANS150, T200)            \
    X(ANS151, T200) X(ANS160, T200) X(ANS161, T200) X(QUETXT, L) X(REMARK, L)
// clang-format on
QVS_DECLARE_TABLE(IMPOLO7T, IMPOLO7T_COLUMNS);

class RIMPOLO7T : public IMPOLO7TRecord {
public:
    // The key and the twenty answers.
    int SelectByKey(const VisitDay& day, const QString& ANSTYP);
    // The key and the twenty answers of the row. Place "DN".
    int Insert(const Row& row, const QString& place = {});
    // Every answer of the row, empty ones included, by its key.
    int Update(const Row& row);
    // The visit's sheets; ORDDAT and ANSTYP filter only when given. Place "DN".
    int Delete(const VisitDay& day, const QString& ANSTYP, const QString& place = {});
    // QUETXT and REMARK of the row in one statement, as the row holds them; no stamps.
    int UpdateTexts(const Row& row);
};

// A long text of the sheet: selector "TXT1" QUETXT, "TXT2" REMARK; "" when no row
// matches, and for any other selector without reading. PATNUM always stands; the
// other parts are conditions only when given (of several rows, the first the
// database returns). The current database.
QString ReadTextIMPOLO7T(const VisitDay& day, const QString& ANSTYP, const QString& selector);
