#include "records/visit/ROSBQUE01.h"

QVS_DEFINE_TABLE(OSBQUE01, OSBQUE01_COLUMNS, db::Stamps::None, "p1_IDNO");

int ROSBQUE01::Insert(const Row& row, const QString&)
{
    db::Query q(db::Handling::Site);
    q.insert(OSBQUE01, db::values(row), db::Audit::None);
    return write(q);
}
