#pragma once
// The requests other hospital departments phone in about an examinee, one per
// examinee and request date: the row and its text written together.
#include "records/clinical/RIMREQUST.h"
#include <QString>

namespace deptreq {

// Inserts the request or rewrites the one of that examinee and date (its
// entering user kept), and stores its text, in one transaction: a failure
// (db::DbError) leaves neither. True when the request was new.
bool SaveRequest(const IMREQUSTRow& row, const QString& text);

// Deletes the request with its text; false when there was none.
bool DeleteRequest(const QString& PATNUM, const QString& ORDDAT);

}  // namespace deptreq
