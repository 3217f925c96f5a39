#pragma once
// The second-stage life-transition result notice printed from the judgement
// screen: the same two pages (QuickRep13) and the same rules as the workplace
// result report's notice of a life-transition visit, filled for one visit and
// output without stamping the visit.
#include "platform/report/Form.h"
#include "platform/report/Output.h"
#include "records/visit/VisitKey.h"

#include <QDate>
#include <QString>
#include <functional>
#include <memory>

namespace lifenotice {

// The judgement screen's visit and options.
struct Request {
    VisitDay day;
    QString name, sex, age, examYear;  // as the visit list shows them
    QString judgeDate;                 // "YYYY-MM-DD" or "YYYYMMDD"; empty without a judgement
    QString workplaceName, workplaceCode;
    QString doctorCode;  // a doctor of group "DOT"; its licence text, name and stamp print
    QDate noticeDate;    // dtp_prndat
    bool preview = false;  // cbx_prntyp
};

// The filled notice of a visit examined from 2009, or an empty pointer with
// `error` set: a visit stored no longer, an examination year that is no whole
// number or before 2009 (whose older layout is not built), or a visit of no
// life-transition package.
struct Filled {
    std::unique_ptr<report::Form> form;
    QString error;
};
Filled Fill(const Request& r);

// Fills and outputs both pages: preview or printer by `preview`. Writes nothing.
using Sender = std::function<report::OutputResult(const report::Document&)>;
report::OutputResult Print(const Request& r, QString* error, const Sender& send = {});

}  // namespace lifenotice
