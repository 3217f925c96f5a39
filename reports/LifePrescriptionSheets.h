#pragma once
// The five life-transition prescription sheets (smoking, drinking, exercise,
// nutrition, obesity), one A4 page each, filled from the controls of the
// judgement screen's lifestyle tab as they stand, or printed blank as a form.
#include "platform/report/Form.h"
#include "platform/report/Output.h"

#include <QHash>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace lifesheet {

// The tab's controls by name: radio items (absent: none), boxes, edit and memo texts.
struct Controls {
    QHash<QString, int> radios;
    QHash<QString, bool> boxes;
    QHash<QString, QString> texts;
};
// From a map of control names to values: an int is a radio item, a bool a box,
// anything else a text.
Controls ControlsOf(const QVariantMap& m);

struct Request {
    QString anstyp;  // "1".."5": the sheet
    bool blank = false;  // the form only ("양식")
    QString orddat, name, sex;  // as the visit list shows them
    QString doctorCode, doctorName;
    Controls controls;
};

// The form with its five reports, QuickRep1 .. QuickRep5, all reset.
std::unique_ptr<report::Form> MakeSheets();
// The report name of a sheet; empty for any other type.
QString ReportOf(const QString& anstyp);
// Resets every sheet, then fills the request's sheet unless it is blank.
// The doctor's stamp is the logo folder's picture of the doctor code, where
// there is one; the logo is G_LogoImage, where that file is.
void Fill(report::Form& form, const Request& r);

// Fills and outputs the request's sheet: preview or printer. Writes nothing.
using Sender = std::function<report::OutputResult(const report::Document&)>;
report::OutputResult Print(const Request& r, bool preview, const Sender& send = {});

}  // namespace lifesheet
