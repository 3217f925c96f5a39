#include "records/master/RQVSZIPMT.h"

// Several rows share a postal code (one per address range), so there is no key.
const db::Table QVSZIPMT{"QVSZIPMT", "",
                         "ZIPCOD T6, SIDO T40, GUGUN T60, DONG T100, BUNJI T100, TELCOD T10, AREACLAS T10, "
                         "AREACD T10"};

int RQVSZIPMT::ListByDong(const QString& text)
{
    db::Query q(db::Handling::None);
    q << "SELECT ZIPCOD, SIDO, GUGUN, DONG, BUNJI, TELCOD, AREACLAS, AREACD"
      << "  FROM QVSZIPMT"
      << " WHERE DONG     LIKE :DONG";
    q.bindPrefix("DONG", text);
    return readList(q);
}
