#pragma once
// The result-correction screen's header without a window: which pages the visit
// shows, and the amounts its items make up.
#include <QString>
#include "records/visit/VisitKey.h"
#include "screens/claims/ClaimAmounts.h"

namespace req021 {

// The oral page's generation: none without oral items, the older pages up to
// 2008, the adult or the school pages from 2009.
enum class OralPages { None, Older, Adult, School };

struct Pages {
    bool olderGeneral = false;  // "일반" and "생애전환기" of the years up to 2008
    bool newerGeneral = false;  // "일반" from 2009
    OralPages oral = OralPages::None;
    QString oralCaption;        // "구강" or "학생구강"
};
Pages PagesFor(int examYear, const QString& EXMKND, bool hasOralItems);

// The checkup year as a number; a text that is no whole number throws
// claimamt::AmountError with the clerk's message.
int ExamYear(const QString& EXAMYY);

struct Header {
    Pages pages;
    claimamt::Shares amounts;  // PKGAMT, CSTAMT, INSAMT of the header
};
// The oral check, the workplace's discount rate (type "1"), the charge sums and
// the second round's counted item of the visit; the stored amounts and the rate
// are read strictly (claimamt::AmountError).
Header LoadHeader(const VisitDay& day, const QString& EXAMYY, const QString& CUSTCD);

}  // namespace req021
