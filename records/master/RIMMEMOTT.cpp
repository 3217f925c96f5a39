#include "records/master/RIMMEMOTT.h"

using db::Handling;
using db::Query;

const db::Table IMMEMOTT{"IMMEMOTT", "CUSTCD", "CUSTCD T10, REMARK L, EDTDAT T15, EDITID T20, EDITIP T20"};

int RIMMEMOTT::SelectByKey(const QString& custcd)
{
    Query q(Handling::None);
    q << "SELECT CUSTCD"
      << "  FROM IMMEMOTT";
    q.where({{"CUSTCD", custcd}});
    return readOne(q);
}

int RIMMEMOTT::Insert(const QString& custcd, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert("IMMEMOTT", {{"CUSTCD", custcd}}, db::Audit::Edit);
    return write(q);
}

int RIMMEMOTT::Delete(const QString& custcd, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom("IMMEMOTT");
    q.where({{"CUSTCD", custcd}});
    return write(q);
}
