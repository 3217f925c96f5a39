#pragma once
// The printed yearly findings: one framed line per examinee under the title and
// the logo, the issue date and page number at the foot.
#include <QList>
#include <QStringList>
#include <memory>
#include "platform/report/Form.h"

namespace tng060 {

// A printed line: number, date, examinee number, name, resident number,
// judgement date, department, findings, workplace, address.
std::unique_ptr<report::Form> MakeFindingsForm();
// `logo` is the picture file; an empty name prints no logo, a file that cannot
// be read is left out and named among the document's problems.
void FillFindingsForm(report::Form& form, const QString& title, const QString& logo, const QList<QStringList>& lines);

}  // namespace tng060
