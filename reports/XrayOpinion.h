#pragma once
// The chest X-ray film reading opinion of a workplace: the films of the period,
// the readings of a finding class two to a grid row with filler rows, and the
// one-form print (TPRN050F2) made anew per print.
#include "platform/report/Form.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace xrayop {

// Columns of the reading grid: the left reading, then the right one from XrHalf on.
enum GridColumn { XrNumber, XrPatnum, XrPatnme, XrSex, XrAge, XrClass, XrText, XrHalf, XrColumns = 2 * XrHalf };

struct XrayFilter {
    QString fromDate, toDate;  // "YYYYMMDD"
    QString EXMTYP, EXMKND, CUSTCD;
    bool afterPlacement = false;  // "배치후": kind "10" with "01"
};

struct XrayWorkplace {
    bool found = false;
    QString CUSTCD, CUSTNM, ZIPCOD, ADDRS1, ADDRS2, UPTENM;
};

// The first count row: period, number range and examinees X-rayed.
struct XrayFilms {
    bool found = false;
    QString firstDate, lastDate, lowNumber, highNumber;
    int count = 0;
};

struct XrayReading {
    QString PATNUM, PATNME, sex, age, JUGTYP, text;
};

struct XrayOpinion {
    XrayWorkplace workplace;
    XrayFilms films;
    QList<XrayReading> readings;
};

// Reads the workplace, the films and the readings (round "1") of the filter.
XrayOpinion LoadXrayOpinion(const XrayFilter& f);

// The grid rows below the heading: reading i in row i / 2, left half when even;
// the rows used rounded up to a multiple of 20 (at least 20) with empty filler
// rows; one empty row without a reading.
QList<QStringList> ReadingRows(const QList<XrayReading>& readings);

// "YYYY-MM-DD ~ YYYY-MM-DD" of two "YYYYMMDD" texts (dashes typed in are ignored).
QString FilmPeriodText(const QString& first, const QString& last);
// low + " 번 ~ " + high + " 번".
QString NumberRangeText(const QString& low, const QString& high);
// "검진 실시자 " + count + "명 전원 정상입니다."
QString AllNormalText(const QString& count);

struct XrayReader {
    QString name;       // title and name
    QString signature;  // picture file; empty: none
};
// The two readers and their department from the settings (department "방사선과" unless set).
struct XrayReaders {
    XrayReader first, second;
    QString department;
};
XrayReaders ReadersFromSettings();

struct XrayPrint {
    QString address, workplace, industry, institution, period, numbers, count;
    QList<QStringList> rows;  // the grid rows below the heading
    QString logoFile;         // empty: no logo
    XrayReaders readers;
    // Readings when the first row holds an examinee number, else the one message band.
    bool hasReadings() const;
};

std::unique_ptr<report::Form> MakeXrayForm(const XrayPrint& print);

}  // namespace xrayop
