#include "records/master/RIMMEMOMT.h"

using db::Handling;
using db::Query;

const db::Table IMMEMOMT{"IMMEMOMT", "GRPCOD", "GRPCOD T3, REMARK L, EDTDAT T15, EDITID T20, EDITIP T20"};

static Query selectGroup(Handling h, const QString& grpcod, const QString& place)
{
    Query q(h, place);
    q << "SELECT GRPCOD"
      << "  FROM IMMEMOMT";
    q.where({{"GRPCOD", grpcod}});
    return q;
}

int IMMEMOMTRecord::insert(const QString& grpcod, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert("IMMEMOMT", {{"GRPCOD", grpcod}}, db::Audit::Edit);
    return write(q);
}

int RIMMEMOMT::SelectByKey(const QString& grpcod)
{
    Query q = selectGroup(Handling::None, grpcod, {});
    return readList(q);
}

int RIMMEMOMT::SelectForExchange(const QString& grpcod, const QString& place)
{
    Query q = selectGroup(Handling::DN, grpcod, place);
    return readList(q);
}

int RIMMEMOMT::Insert(const QString& grpcod, const QString& place) { return insert(grpcod, place); }

int RIMMEMOOT::SelectByKey(const QString& grpcod, const QString& place)
{
    Query q = selectGroup(Handling::DN, grpcod, place);
    return readOne(q);
}

int RIMMEMOOT::Insert(const QString& grpcod, const QString& place) { return insert(grpcod, place); }
