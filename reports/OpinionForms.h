#pragma once
// The after-care opinion's print: one of four layouts (before July 2010 or
// current, special kinds or others) over the rows of the opinion, made anew per print.
#include "platform/report/Form.h"
#include "reports/OpinionRows.h"

#include <memory>

namespace opinion {

// The values of the page header and the signature block.
struct OpinionPrint {
    int layout = 4;                  // LayoutFor
    QString workplace;               // ed_cstm, trimmed
    QString firstDate, lastDate;     // "YYYY-MM-DD"
    QDate issueDate;
    QString institution, doctor;
    QString logoFile;                // G_LogoImage; empty: no logo
    QString sealFile;                // the doctor's seal; empty: none
};

// "YYYY년 MM월 DD일 " of the issue date.
QString IssueDateText(const QDate& d);

// The form with the chosen layout's report, filled and holding the rows.
std::unique_ptr<report::Form> MakeOpinionForm(const OpinionPrint& print, const OpinionDocument& doc);

}  // namespace opinion
