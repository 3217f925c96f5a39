#pragma once
#include "records/exam/CancerFamily.h"
#include "records/visit/VisitKey.h"

// Cervical-cancer screening, the main row alone: the cytology date UCDAT1,
// specimen adequacy UCTYP1 and glandular cells UCTYP2 (choices, "0" not
// answered), the diagnosis by type UCJUG1 ("UC1", typed UCTXT1 for "C99"), the
// squamous-cell abnormality UCJUG2 ("UC2", its grade UCTXT2 "1"/"2"/"0"), the
// glandular-cell abnormality UCJUG3 ("UC3", UCTXT3), the additional finding UCJUG4
// ("UC4", UCTXT4) and the judgement of group "UCJ".
// clang-format off
#define IMCANUMT_COLUMNS(X)                                                                                \
    QVS_CANCER_ROW_KEY(X) X(UCDAT1, T8) X(UCTYP1, T1) X(UCTYP2, T1) X(UCJUG1, T30) X(UCTXT1, T200)          \
    X(UCJUG2, T30) X(UCTXT2, T1) X(UCJUG3, T30) X(UCTXT3, T200) X(UCJUG4, T30) X(UCTXT4, T200)             \
    QVS_CANCER_JUDGEMENT(X) X(REQTYP, T1)
#define IMCANUMT_TABLE(X) IMCANUMT_COLUMNS(X) X(JUGTXT, L)
// clang-format on
QVS_DECLARE_TABLE(IMCANUMT, IMCANUMT_COLUMNS);

class RIMCANUMT : public cancer::MainResult<IMCANUMTRecord> {};

QString ReadTextIMCANUMT(const VisitDay& day, const QString& place = {});
