#include "records/master/RIMMEMOCT.h"
#include "records/master/MasterWrites.h"

using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMMEMOCT, IMMEMOCT_COLUMNS, db::Stamps::Edit, "CUSTCD");

int RIMMEMOCT::SelectByKey(const QString& custcd)
{
    Query q(Handling::None);
    // The field database's driver does not hand over long texts in a result;
    // there the notes screen reads the note with the long-text reader.
    q << (q.engine() == db::Engine::TSql ? "SELECT CUSTCD" : "SELECT CUSTCD, REMARK") << "  FROM IMMEMOCT";
    q.where({{"CUSTCD", custcd}});
    return readOne(q);
}

int RIMMEMOCT::SelectExists(const QString& custcd)
{
    Query q(Handling::None);
    q << "SELECT CUSTCD"
      << "  FROM IMMEMOCT";
    q.where({{"CUSTCD", custcd}});
    return readList(q);
}

int RIMMEMOCT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMMEMOCT, db::values(row, {"CUSTCD"}), db::Audit::Edit);
    return write(q);
}

QString ReadTextIMMEMOCT(const QString& custcd, const QString& place)
{
    return master::readText(Handling::DN, place, "IMMEMOCT", "REMARK", {{"CUSTCD", custcd}});
}
