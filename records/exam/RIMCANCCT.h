#pragma once
#include "records/exam/CancerFamily.h"
#include "records/visit/VisitKey.h"

// Colorectal-cancer screening: the fecal occult blood test (COLDT1, kind COLTYP,
// result COLTP1, measured and reference values COLRL1/COLRL2 in ng/ml), the
// double-contrast examination (COLDT2, polyp size COLSI2, further findings COLE21
// with the typed COLE22, colonoscopy needed COLTP2), the colonoscopy (COLDT3,
// COLSI3, resection COLST3, COLE31/COLE32, tissue diagnosis needed COLTP3), the
// tissue diagnosis (COLTP4 "CC3", COLTP5 "CC4", carcinoma types COLE41/COLE42,
// other tumours COLE51/COLE52) and the judgement of group "CCJ".
// clang-format off
#define IMCANCCT_COLUMNS(X)                                                                                \
    QVS_CANCER_ROW_KEY(X) X(COLDT1, T8) X(COLTYP, T1) X(COLTP1, T1) X(COLRL1, T20) X(COLRL2, T20)           \
    X(COLDT2, T8) X(COLSI2, T20) X(COLE21, T10) X(COLE22, T200) X(COLTP2, T1) X(COLDT3, T8) X(COLSI3, T20)  \
    X(COLST3, T1) X(COLE31, T10) X(COLE32, T200) X(COLTP3, T1) X(COLTP4, T30) X(COLTP5, T30)               \
    X(COLE41, T11) X(COLE42, T200) X(COLE51, T5) X(COLE52, T200) QVS_CANCER_JUDGEMENT(X) X(REQTYP, T1)
#define IMCANCCT_TABLE(X) IMCANCCT_COLUMNS(X) X(JUGTXT, L)
// clang-format on
QVS_DECLARE_TABLE(IMCANCCT, IMCANCCT_COLUMNS);
// Findings: ORDTYP "1" the double-contrast examination, "2" the colonoscopy;
// JUGCOD of group "CC1".
QVS_DECLARE_TABLE(IMCANCNT, QVS_CANCER_FINDING_COLUMNS);

namespace cancer {
// Sites "C01" to "C10": 회장 말단부 ... 항문.
extern const Organ kColorectal;
}  // namespace cancer

class RIMCANCCT : public cancer::MainResult<IMCANCCTRecord> {};
class RIMCANCNT : public cancer::FindingRecord<IMCANCNTRecord, cancer::kColorectal> {};
class RIMCANCOT : public cancer::LesionQuery<cancer::kColorectal> {};

QString ReadTextIMCANCCT(const VisitDay& day, const QString& place = {});
