#pragma once
#include "records/exam/CancerFamily.h"
#include "records/visit/VisitKey.h"

// Stomach-cancer screening: the upper gastrointestinal series (CANDT1, its other
// findings CANE11 with the typed one CANE12, whether an endoscopy is needed
// CANTP1), the endoscopy (CANDT2, CANE21/CANE22, tissue examination needed
// CANTP2), the tissue diagnosis (TISTYP "GC3", TISTP2 "GC4", cancer types TISCA1
// with TISCA2, other findings TISET1 with TISET2) and the judgement of group "GCJ".
// Flag columns hold one "Y"/"N" per box; choices "1", "2" or "0" for none.
// clang-format off
#define IMCANGMT_COLUMNS(X)                                                                                \
    QVS_CANCER_ROW_KEY(X) X(CANDT1, T8) X(CANE11, T8) X(CANE12, T200) X(CANTP1, T1) X(CANDT2, T8)          \
    X(CANE21, T8) X(CANE22, T200) X(CANTP2, T1) X(TISTYP, T30) X(TISTP2, T30) X(TISCA1, T11)               \
    X(TISCA2, T200) X(TISET1, T8) X(TISET2, T200) QVS_CANCER_JUDGEMENT(X) X(REQTYP, T1)
#define IMCANGMT_TABLE(X) IMCANGMT_COLUMNS(X) X(JUGTXT, L)
// clang-format on
QVS_DECLARE_TABLE(IMCANGMT, IMCANGMT_COLUMNS);
// Findings: ORDTYP "1" the series, "2" the endoscopy; JUGCOD of group "GC1".
QVS_DECLARE_TABLE(IMCANGNT, QVS_CANCER_FINDING_COLUMNS);

namespace cancer {
// Sites "C01" to "C08": 위저부, 위체부, 위전정부, 위분문부, 소만, 대만, 전벽, 후벽.
extern const Organ kStomach;
}  // namespace cancer

class RIMCANGMT : public cancer::MainResult<IMCANGMTRecord> {};

class RIMCANGNT : public cancer::FindingRecord<IMCANGNTRecord, cancer::kStomach> {
public:
    // ListFindings of a visit whose main row is flagged for the claim (REQTYP "Y");
    // -1 without such a row.
    int ListClaimedFindings(const VisitDay& day, const QString& ORDTYP, const QString& place = {});
    // The same of several visit days at once, as ListFindingsOfVisits gives them.
    int ListClaimedFindingsOfVisits(const std::vector<VisitDay>& days, const QString& ORDTYP);
};

class RIMCANGOT : public cancer::LesionQuery<cancer::kStomach> {};

QString ReadTextIMCANGMT(const VisitDay& day, const QString& place = {});
