#pragma once
// The second-stage life-transition result notice of examination years before
// 2009: two pages (QuickRep1, QuickRep2) filled from the judgement screen's
// controls as they stand, and the mental-health results from the stored
// assessments.
#include "platform/report/Form.h"
#include "platform/report/Output.h"
#include "reports/LifePrescriptionSheets.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace lifeoldnotice {

struct Request {
    QString name, resident, workplaceName, department;  // resident as printed
    QString orddat, jugdat, prndat;                     // "YYYY-MM-DD"; empty without one
    QString licence, doctorName, doctorCode;
    QStringList shownTabs;       // the lifestyle tabs ("1".."5") the visit shows
    lifesheet::Controls controls;  // the lifestyle and judgement tabs' controls
    // The answers of the depression scales "6" and "7" and the cognition scale
    // "8"; none where the visit has no such assessment.
    std::optional<QString> depression20, depression15, cognition;
};

// The resident number as the notice prints it: "YYMMDD-G(sex/age)"; the number
// as it is when shorter than seven characters.
QString ResidentText(const QString& resno, const QString& sex, const QString& age);
// The notice date: two days after the judgement date ("YYYYMMDD" or dashed),
// dashed; empty without a judgement date.
QString NoticeDate(const QString& judgeDate);

std::unique_ptr<report::Form> MakeNotice();
void Fill(report::Form& form, const Request& r);

using Sender = std::function<report::OutputResult(const report::Document&)>;
// Both pages, one after the other, previewed or printed. Writes nothing.
report::OutputResult Print(const Request& r, bool preview, const Sender& send = {});

}  // namespace lifeoldnotice
