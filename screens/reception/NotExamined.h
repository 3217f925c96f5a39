#pragma once
// The reason for not coming back to the re-examination, stored on one visit:
// the reason code on the visit and the reason name as the remark of its
// re-examination findings, in one transaction.
#include "screens/reception/TIMD010F1Rules.h"
#include <QString>

namespace notexam {

// Both updates or neither (db::DbError). ORDDAT of the key is the examination date.
void StoreReason(const VisitDay& key, const QString& REXMCD, const QString& reasonName);

}  // namespace notexam
