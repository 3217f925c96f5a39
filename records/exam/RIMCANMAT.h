#pragma once
#include "records/exam/CancerFamily.h"
#include "records/visit/VisitKey.h"

// Breast-cancer screening: the mammography date MAMDAT, the breast density MAMTYP
// ("1" to "4", "0" not answered) and the judgement of group "MAJ".
// clang-format off
#define IMCANMAT_COLUMNS(X) QVS_CANCER_ROW_KEY(X) X(MAMDAT, T8) X(MAMTYP, T1) QVS_CANCER_JUDGEMENT(X) X(REQTYP, T1)
#define IMCANMAT_TABLE(X) IMCANMAT_COLUMNS(X) X(JUGTXT, L)
// clang-format on
QVS_DECLARE_TABLE(IMCANMAT, IMCANMAT_COLUMNS);
// Findings: ORDTYP "1" the right breast, "2" the left; JUGCOD of group "MA1",
// JUGNME the typed text of the finding "C99"; LESCOD "C99" a typed position.
QVS_DECLARE_TABLE(IMCANMNT, QVS_CANCER_FINDING_COLUMNS);

namespace cancer {
// Positions "C01" to "C06" (①상외측 ... ⑥액와부), then the typed "C99".
extern const Organ kBreast;
}  // namespace cancer

class RIMCANMAT : public cancer::MainResult<IMCANMATRecord> {};
class RIMCANMNT : public cancer::FindingRecord<IMCANMNTRecord, cancer::kBreast> {};
// Its flag query also returns the typed "C99" position in LESNME.
class RIMCANMOT : public cancer::LesionQuery<cancer::kBreast> {};

QString ReadTextIMCANMAT(const VisitDay& day, const QString& place = {});
