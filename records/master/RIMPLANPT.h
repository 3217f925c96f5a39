#pragma once
#include "platform/db/Declare.h"

// Dated notices IMPLANPT: message-board entries numbered within their kind and
// registration date, open while ENDDAT is "99999999". REMARK is written by the
// board screen's own statement.
// clang-format off
#define IMPLANPT_COLUMNS(X) X(GRPCOD, T3) X(ORDDAT, T8) X(ORDNUM, N0) X(ENDDAT, T8) X(REMARK, L)
// clang-format on
QVS_DECLARE_TABLE(IMPLANPT, IMPLANPT_COLUMNS);

class RIMPLANPT : public IMPLANPTRecord {
public:
    int MaxOrderNumber(const QString& GRPCOD, const QString& ORDDAT);
    // The lists leave REMARK out.
    int ListByDateRange(const QString& GRPCOD, const QString& fromDate, const QString& toDate);
    int ListOpen(const QString& GRPCOD, const QString& fromDate, const QString& toDate);
    // As ListOpen with REMARK, for the notice window: the entries of the kind that
    // are open ("99999999") or end on or after fromDate, in the order of ListOpen.
    int ListOpenWithText(const QString& GRPCOD, const QString& fromDate);
    // As ListByDateRange with REMARK.
    int ListByDateRangeWithText(const QString& GRPCOD, const QString& fromDate, const QString& toDate);
    // Every column of the row but REMARK.
    int Insert(const Row& row, const QString& place = {});
    // Posts an entry under the next number of its kind and date (the row's ORDNUM is
    // ignored): the highest number is read and the entry inserted as one step, so two
    // workstations never draw the same number. ORDNUM holds the number issued.
    int InsertNext(const Row& row, const QString& place = {});
    int UpdateEndDate(const QString& GRPCOD, const QString& ORDDAT, const QString& ORDNUM, const QString& ENDDAT);
    // Deletes the one entry; an empty number is refused.
    int Delete(const QString& GRPCOD, const QString& ORDDAT, const QString& ORDNUM, const QString& place = {});
};

// REMARK of the entry; "" when there is none. ORDNUM is converted to a number
// first (db::ConversionError, the empty text included). Place "DN".
QString ReadTextIMPLANPT(const QString& GRPCOD, const QString& ORDDAT, const QString& ORDNUM,
                         const QString& place = {});
