#include "records/master/RQVSZIPMT.h"

// Several rows share a postal code (one per address range), so there is no key.
QVS_DEFINE_TABLE(QVSZIPMT, QVSZIPMT_COLUMNS, db::Stamps::None, "");

int RQVSZIPMT::ListByDong(const QString& text)
{
    db::Query q(db::Handling::None);
    q << QVSZIPMT.selectList() << "  FROM QVSZIPMT"
      << " WHERE DONG     LIKE :DONG";
    q.bindPrefix("DONG", text);
    return readList(q);
}

int RQVSZIPMT::CountRows()
{
    db::Query q(db::Handling::None);
    q << "SELECT COUNT(*) AS ZIPCOD"
      << "  FROM QVSZIPMT";
    readOne(q);
    return ZIPCOD.text().toInt();
}
