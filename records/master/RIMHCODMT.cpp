/*
 * Reads and maintains the codes that belong to one hospital. A code is addressed by hospital,
 * group and code together, so the same group and code can exist for several hospitals, and the
 * reads here name the hospital.
 */
#include "records/master/RIMHCODMT.h"
#include "platform/db/Captions.h"

using db::Handling;

QVS_DEFINE_TABLE(IMHCODMT, IMHCODMT_COLUMNS, db::Stamps::Edit, "HOSCOD, GRPCOD, DTLCOD");

// What the screens call the columns a clerk types into.
const db::Captions IMHCODMTCaptions("IMHCODMT", {{"DTLNME", "코드명"}});

int RIMHCODMT::SelectByKey(const QString& hoscod, const QString& grpcod, const QString& dtlcod)
{
    db::Query q(Handling::None);
    q << IMHCODMT.selectExcept({"HOSCOD"}) << "  FROM IMHCODMT";
    q.where({{"HOSCOD", hoscod}, {"GRPCOD", grpcod}, {"DTLCOD", dtlcod}});
    return readOne(q);
}

int RIMHCODMT::ListByHospital(const QString& hoscod)
{
    db::Query q(Handling::None);
    q << IMHCODMT.selectList() << "  FROM IMHCODMT";
    q.where({{"HOSCOD", hoscod}});
    q.orderBy("GRPCOD, DTLCOD");
    return readList(q);
}

int RIMHCODMT::Insert(const Row& row, const QString& place)
{
    db::Query q(Handling::DN, place);
    q.insert(IMHCODMT, db::values(row), db::Audit::Edit);
    return write(q);
}

int RIMHCODMT::Update(const Row& row)
{
    db::Query q(Handling::None);
    // The columns are listed one by one, so a column added to IMHCODMT_COLUMNS is not updated
    // until it is named here; Insert takes it up from the row without a change.
    q.update(IMHCODMT, db::values(row, {"DTLNME", "DTLTXT", "DTLTYP", "USETYP"}), db::Audit::Edit);
    q.where(db::keyOf(IMHCODMT, row));
    return write(q);
}
