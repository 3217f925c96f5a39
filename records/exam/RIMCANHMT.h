#pragma once
#include "records/exam/CancerFamily.h"
#include "records/visit/VisitKey.h"

// Liver-cancer screening: the liver-disease tests (HCCDT1, ALT HCCALT, hepatitis B
// surface antigen HBSTYP/HBSTP2/HBSRLT/HBSRL2, hepatitis C antibody HCVTYP/HCVTP2/
// HCVRLT/HCVRL2), the ultrasound (HCCDT2 and the details of its findings: HCCTYP
// of the benign disease "C05"; HCCTP2, the locations HCCT21 and the size HCCT22 of
// the suspected cancer "C06"; HCCTP3 with the typed HCCTX3 of the other finding
// "C99"), the alpha-fetoprotein test (HCCDT3, AFPTYP, AFPTP2, AFPRLT, unit AFPRL2,
// reference AFPRL3) and the judgement of group "HCJ".
// clang-format off
#define IMCANHMT_COLUMNS(X)                                                                                \
    QVS_CANCER_ROW_KEY(X) X(HCCDT1, T8) X(HCCALT, T20) X(HBSTYP, T1) X(HBSTP2, T1) X(HBSRLT, T20)           \
    X(HBSRL2, T20) X(HCVTYP, T1) X(HCVTP2, T1) X(HCVRLT, T20) X(HCVRL2, T20) X(HCCDT2, T8) X(HCCTYP, T3)    \
    X(HCCTP2, T1) X(HCCT21, T8) X(HCCT22, T1) X(HCCTP3, T5) X(HCCTX3, T200) X(HCCDT3, T8) X(AFPTYP, T1)    \
    X(AFPTP2, T1) X(AFPRLT, T20) X(AFPRL2, T1) X(AFPRL3, T20) QVS_CANCER_JUDGEMENT(X) X(REQTYP, T1)
#define IMCANHMT_TABLE(X) IMCANHMT_COLUMNS(X) X(JUGTXT, L)
// clang-format on
QVS_DECLARE_TABLE(IMCANHMT, IMCANHMT_COLUMNS);
// Findings of the ultrasound (ORDTYP "1"), JUGCOD of group "HC1"; LESCOD "C01" to
// "C08" the locations Ⅰ to Ⅷ.
QVS_DECLARE_TABLE(IMCANHNT, QVS_CANCER_FINDING_COLUMNS);

namespace cancer {
extern const Organ kLiver;
}  // namespace cancer

class RIMCANHMT : public cancer::MainResult<IMCANHMTRecord> {
public:
    // The details of one kind of finding, reset when the finding is removed. They
    // take no place and leave the audit columns as they are.
    int UpdateHccType(const VisitDay& day, const QString& HCCTYP);
    int UpdateHccSecond(const VisitDay& day, const QString& HCCTP2, const QString& HCCT21, const QString& HCCT22);
    int UpdateHccThird(const VisitDay& day, const QString& HCCTP3, const QString& HCCTX3);
};
class RIMCANHNT : public cancer::FindingRecord<IMCANHNTRecord, cancer::kLiver> {};
// Its flag query groups by date alone, the finding code optional.
class RIMCANHOT : public cancer::LesionQuery<cancer::kLiver> {};

QString ReadTextIMCANHMT(const VisitDay& day, const QString& place = {});
