#pragma once
// The second-examination target register of a workplace: a page model built
// anew per print (A4 portrait, pixels), filled from plain data, laid out by the
// report engine. One detail band per examinee whose height follows its finding
// memo.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include "platform/report/Form.h"

namespace exm020 {

// The heading values of one print.
struct RegisterHeading {
    QString logo;         // picture file; empty: no picture
    QString Locatenm;     // institution name + " 산업보건센터"
    QString custnm, saupno, telno1, telno2, addrs1;  // the workplace
    QString hosnme, hosnum, hostel, addrs2;          // the institution
    QString orddat;       // "earliest ~ latest"
};

// One examinee of the register.
struct RegisterRow {
    QString PATNME, PATNUM, kindText, resno, orddat;
    bool workplacePays = false;  // "사부담"
    QStringList findingLines;    // the memo lines of the findings
    int lineCount = 0;           // the memo's line count as counted for the height
    QString TELNO1, TELNO2, instp1;
};

// Band height of a row: the larger of 70 and 12 per memo line.
double RegisterBandHeight(int lineCount);

// The form "TEXM020F2" with its report "QuickRep1", filled for the rows.
std::unique_ptr<report::Form> MakeRegister(const RegisterHeading& h, const QList<RegisterRow>& rows);

}  // namespace exm020
