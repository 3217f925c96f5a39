#pragma once
#include "platform/db/Record.h"

// Dated notices IMPLANPT: message-board entries numbered within their kind and
// registration date, open while ENDDAT is "99999999". REMARK is written by the
// board screen's own statement.
class RIMPLANPT : public db::Record {
public:
    QVS_FIELD(GRPCOD);
    QVS_FIELD(ORDDAT);
    QVS_FIELD(ORDNUM);
    QVS_FIELD(ENDDAT);

    int MaxOrderNumber(const QString& GRPCOD, const QString& ORDDAT);
    int ListByDateRange(const QString& GRPCOD, const QString& fromDate, const QString& toDate);
    int ListOpen(const QString& GRPCOD, const QString& fromDate, const QString& toDate);
    int Insert(const QString& GRPCOD, const QString& ORDDAT, const QString& ORDNUM, const QString& ENDDAT,
               const QString& place = {});
    // Posts an entry under the next number of its kind and date: the highest number
    // is read and the entry inserted as one step, so two workstations never draw
    // the same number. ORDNUM holds the number issued.
    int InsertNext(const QString& GRPCOD, const QString& ORDDAT, const QString& ENDDAT, const QString& place = {});
    int UpdateEndDate(const QString& GRPCOD, const QString& ORDDAT, const QString& ORDNUM, const QString& ENDDAT);
    // Deletes the one entry; an empty number is refused.
    int Delete(const QString& GRPCOD, const QString& ORDDAT, const QString& ORDNUM, const QString& place = {});
};
