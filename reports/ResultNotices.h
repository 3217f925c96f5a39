#pragma once
// The notice and appraisal blocks of the result report: the first-round notices,
// the second-round result blocks and the appraisal pages with the stored
// IMRHRAMT rows of each visit.
#include "reports/Appraisal.h"
#include "reports/ResultReportPrint.h"

namespace resultreport {

class ResultNotices : public NoticeBlocks {
public:
    void beginRun(const PrintOptions& opt) override;
    void secondRoundBlocks(report::Form& f, const VisitValues& v, const PrintOptions& opt,
                           const RunValues& run) override;
    void firstRoundNotice(report::Form& f, const VisitValues& v, const PrintOptions& opt,
                          const RunValues& run) override;
    void appraisal(report::Form& f, const VisitValues& v, const PrintOptions& opt, const RunValues& run) override;

    const hra::BandTable& bands() const { return bands_; }

private:
    hra::BandTable bands_;
};

// The appraisal input of a visit: its questionnaire and fixed results.
hra::Input ReadAppraisalInput(const VisitValues& v);
// The bands of IMOHRAMT, read in one statement.
hra::BandTable ReadBandTable();
// Writes the visit's three IMRHRAMT rows in one transaction: each inserted when it
// is missing, else updated; a failure leaves none of them changed.
void StoreAppraisal(const VisitValues& v, const hra::StoredValues& s);

}  // namespace resultreport
