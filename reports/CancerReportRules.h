#pragma once
// Rules of the cancer-screening report that need no window or database: the
// detail texts of the flag strings, resident numbers, dates, the notice date and
// the doctor of a notice and the marks of the record sheets.
#include <QDate>
#include <QString>
#include <QStringList>

namespace cancerreport {

// The texts of the positions of a flag string whose character is "Y", joined with
// ", " in position order: position n (1-based) gives fixed[n - 1], the position
// after the fixed texts gives the free text. Positions missing from a short string
// count as not selected; a selected position without text adds nothing.
QString FlagText(const QString& flags, const QStringList& fixed, const QString& freeText);

// Characters 1-6, "-", characters 7-13 (missing characters count as empty); empty
// without a number.
QString ResidentNoFull(const QString& residentNo);

// The notice date "YYYY-MM-DD" of a visit: its stored print date PRNDAT when it has
// one, else the picker's date.
QString NoticeDate(const QString& storedPrintDate, const QDate& pickerDate);

// The judging doctor of an organ: the screen's fixed doctor when chosen, else the
// doctor of the organ's result row.
QString DoctorCode(const QString& fixedDoctor, const QString& rowDoctor);

// An option of a record sheet: its caption ("① 정상") until it applies, then "●"
// in place of the leading number ("● 정상").
QString OptionLabel(const QString& caption, bool applies);
// A box of a record sheet: "□", or "■" when it applies.
QString BoxLabel(bool applies);
// The line naming a finding's lesion sites, "▷ 병변위치: " + the names joined with
// ", "; empty without a named site.
QString SiteLine(const QStringList& siteNames);

// The organ column of the list: the visit's CANTPn, empty when it is "1" (not
// screened).
QString OrganColumn(const QString& cantp);


}  // namespace cancerreport

namespace cancerreport {

// One visit of a print run: its grid row, the organs printed (stomach, breast,
// colon, liver, cervix) and whether its imaging and pathology pages come too.
struct RunVisit {
    int gridRow = 0;
    bool organs[5] = {};
    bool imaging = false;
};

// The visits of a print run. `organColumns[r]` holds the five organ cells of grid
// row r + 1 and `marked[r]` its mark. More than one marked row: every marked row
// in order with the organs of its cells and no imaging pages; otherwise the
// current row alone with the screen's organ boxes and the imaging pages.
QList<RunVisit> PlanRun(const QList<QStringList>& organColumns, const QList<bool>& marked, int currentRow,
                        const bool boxes[5]);

// The pages of one visit in their order: the notices (sealed "QuickRep8" or plain
// "QuickRep7") when an organ is printed, the record sheets "QuickRep1".."QuickRep5"
// of the printed organs when asked for, then the imaging pages "QuickRep6" when
// the visit has any.
QStringList PagesOfVisit(const RunVisit& v, bool sealed, bool recordSheets, bool imagingChosen);

}  // namespace cancerreport
