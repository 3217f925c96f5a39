#pragma once
// The reception print forms' values: what the desk (or the bulk reservation)
// gathers for one visit, the texts derived from it, and which forms a visit
// starts with ticked. Plain functions, callable without a window.
#include "records/visit/VisitKey.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

namespace rprint {

// Everything the print holder prints for one visit.
// Its base is the visit and its examination date.
struct PrintData : VisitDay {
    // As the desk shows them.
    QString PATNME, SEX, AGE, CUSTCD, CUSTNM, INSUNO, DOCTOR, PKGCOD;
    // The examinee row.
    QString RESNO, IPSADT, DEPTNM, ZIPCOD, ADDRS1, ADDRS2, TELNO1, TELNO2, PROGNM;
    // The workplace row: insurance symbol and insurance branch office.
    QString OPENNO, JBGSNM;
    QString packageNames;  // the visit's package names joined with ", "
    QString kindText;
    QStringList questions;  // the special questionnaire's question texts, in list order
    // In-hospital guide: the money is taken at the hospital's cashier (self-paying
    // or something left unpaid), whether the visit's money was received (paid and
    // nothing left: the paid line), the station lines and the notice text.
    bool payAtDesk = false;
    bool paid = false;
    QStringList stations;
    QString notice;
};

// ---- Derived texts ----

// "800101-1 (M/45)".
QString ShortResidentNo(const QString& resno, const QString& sex, const QString& age);
// "YYYY-MM-DD" from "YYYYMMDD"; an empty date stays empty.
QString DateText(const QString& yyyymmdd);
// ADDRS1 + " " + ADDRS2, empty without ADDRS1.
QString Address(const QString& addrs1, const QString& addrs2);
QString NameWithNumber(const QString& name, const QString& patnum);
// The barcode as it is set in the barcode font: "*" + PATNUM + "*".
QString BarcodeText(const QString& patnum);
// The kinds of a package code ("P0207": characters 4-5 "07", then 2-3 "02"),
// named through `kindName` (empty optional: no code row), each with "검진"
// taken out and joined with "+"; a part without a code or a code row is left out.
QString KindText(const QString& pkgcod, const std::function<std::optional<QString>(const QString&)>& kindName);
// The first mark of the OMR examination sheet: a kind "02" or "07" in the package code.
bool MarksFirstBox(const QString& pkgcod);
// The guide's workplace line: "개인수진자" for the individual examinees' workplaces.
QString GuideWorkplace(const QString& custcd, const QString& custnm);

// ---- The in-hospital guide ----

struct Guide {
    QStringList lines;  // "□ " + station name, each followed by an empty line
    QString receiptTitle;
    bool paidLineShown = false;
};
// paymentStation: the name of the cashier's station code, when that code row
// exists. stations: the visit's station codes and names. A first round leaves
// out the stations "M02" and "M04". The paid line only where money was paid and
// none is left: a visit received with nothing paid yet carries no "paid".
// ownTitle: the receipt title of a visit not paid at the desk, the
// institution's own line (its department line, else its name).
Guide GuideFor(bool payAtDesk, bool paid, const std::optional<QString>& paymentStation,
               const QList<std::pair<QString, QString>>& stations, const QString& exmseq,
               const QString& ownTitle = {});

// ---- The forms of the holder ----

// The check boxes in print order.
const QStringList& PrintOrder();
// The caption of a form's check box.
QString Caption(const QString& checkBox);
// The report a check box prints: "QuickRep10" or "QuickRep2" by the visit's form.
QString ReportFor(const QString& checkBox, const QString& exmtyp);
// The check boxes a visit starts with ticked; sputum and urine: the visit holds
// the cytology item of that kind.
QStringList TickedFor(const QString& exmknd, const QString& exmtyp, bool sputum, bool urine);

// The test and specimen lines of the cytology request of a check box
// ("cbx_print30" sputum, "cbx_print31" urine), and the item it requests.
struct Cytology {
    QString item;
    QString testLine;
    QString specimenLine;
};
Cytology CytologyFor(const QString& checkBox);

// ---- Reading the database ----

// Fills the examinee and workplace data, the package names, the kind text, the
// questions, the guide's stations and notice from the visit key, PKGCOD and
// CUSTCD already set. Rows not found leave their fields empty.
void GatherVisitData(PrintData& data);
// The visit's cytology item on the hospital slip "L52": true with its slip code
// and source code, when it has one.
struct CytologyCodes {
    bool found = false;
    QString slip;
    QString source;
};
CytologyCodes FindCytology(const PrintData& data, const QString& item);
// TickedFor with the visit's cytology items looked up.
QStringList TickedForVisit(const PrintData& data);

}  // namespace rprint

Q_DECLARE_METATYPE(rprint::PrintData)
