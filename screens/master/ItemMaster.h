#pragma once
// Writes of the examination item screen, each one call in one transaction so
// that a failure leaves nothing half-written: items with their print order and
// package lines, hospital mappings with their code names, room assignments,
// and the rows of the item script.
#include "app/common/SqlScript.h"
#include "records/master/RIMOITEMT.h"
#include "records/master/RQVSITEMT.h"

#include <QHash>
#include <QList>
#include <QString>
#include <utility>

namespace itm {

// The refusal of a code the year or the hospital already holds.
extern const QString AlreadyRegistered;  // "이미 등록된 검사항목입니다."

// A new item of its year, put last in its print group (PRNSEQ 001 for the
// first). Refused with AlreadyRegistered, nothing written, when the year holds
// the code. Returns the refusal or the empty text; fills row.PRNSEQ.
QString InsertItem(QVSITEMTRow& row);

// A stored item's columns with the package lines of its year (name, result
// type, claim flag). DISECD keeps its stored value and the print sequence
// stays, unless the print group changed: then the item goes last in the new
// group. Fills row.PRNSEQ.
void UpdateItem(QVSITEMTRow& row);

// PRNSEQ 001, 002, ... in the order of the codes given, all or none.
void RenumberPrintGroup(const QString& year, const QStringList& codes);

// A hospital mapping and the names of its four hospital codes (slip, room,
// specimen, tube), each name stored or replaced when its code is not empty.
struct Mapping {
    IMOITEMTRow row;
    QString slipName, roomName, specimenName, tubeName;
};
// Refused with AlreadyRegistered when the hospital maps the item already.
QString InsertMapping(const Mapping& m);
void UpdateMapping(const Mapping& m);

// The names of a hospital's codes, keyed by CodeKey(group, code): one read.
using CodeNames = QHash<QString, QString>;
CodeNames HospitalCodeNames(const QString& hospital);
QString CodeKey(const QString& group, const QString& code);

// Room assignments (code group "MNT"). Items already assigned are skipped;
// returns how many were written.
int AddRoomItems(const QString& room, const QList<std::pair<QString, QString>>& codesAndNames);
void RemoveRoomItems(const QString& room, const QStringList& codes);

// The item script of one year: the items in use, a DELETE line by year and
// code before each INSERT naming its columns.
sqlscript::Table ItemScript(const QString& year);

}  // namespace itm
