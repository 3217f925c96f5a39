#include "records/clinical/RIMOHRAMT.h"
#include "platform/db/Captions.h"
#include "platform/db/Transaction.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMOHRAMT, IMOHRAMT_COLUMNS, db::Stamps::Edit, "GRPCOD, HRACOD, HRASEQ");

// What the screens call the columns a clerk types into.
const db::Captions IMOHRAMTCaptions("IMOHRAMT", {{"HRANME", "적용기준"},
                                                 {"VALUE1", "위험도"},
                                                 {"VALUE2", "적용값 1"},
                                                 {"VALUE3", "적용값 1"},
                                                 {"VALUE4", "적용값 2"},
                                                 {"VALUE5", "적용값 2"},
                                                 {"REMARK", "비고"}});

int RIMOHRAMT::maxSeq(Handling h, const QString& grpcod, const QString& hracod, const QString& place)
{
    Query q(h, place);
    q << "SELECT MAX(HRASEQ) AS HRASEQ"
      << "  FROM IMOHRAMT"
      << " WHERE GRPCOD   = :GRPCOD"
      << "   AND HRACOD   = :HRACOD";
    q.bind("GRPCOD", grpcod).bind("HRACOD", hracod);
    return readAggregate(q, db::AggregateForm::Plain);
}

int RIMOHRAMT::SelectMaxSeq(const QString& grpcod, const QString& hracod)
{
    return maxSeq(Handling::None, grpcod, hracod, {});
}

int RIMOHRAMT::SelectList(const QString& grpcod, const QString& hracod, const QString& sort)
{
    Query q(Handling::None);
    q << IMOHRAMT.selectList("A.") + ", B.DTLNME"
      << "  FROM IMOHRAMT A, IMOCODMT B"
      << " WHERE A.GRPCOD   > ' '"
      << "   AND A.HRACOD   > ' '";
    q.opt(grpcod, "   AND A.GRPCOD   = :GRPCOD");
    q.opt(hracod, "   AND A.HRACOD   = :HRACOD");
    q << "   AND B.GRPCOD   = 'HRZ'"
      << "   AND B.DTLCOD   = A.HRACOD";
    q.orderBy(sort, {{"NME", "A.GRPCOD, A.HRANME, A.HRACOD, A.HRASEQ"}}, "A.GRPCOD, A.HRACOD, A.HRASEQ");
    return readList(q);
}

int RIMOHRAMT::LookupRisk(const QString& grpcod, const QString& hracod, const QString& hratyp, const QString& value,
                          const QString& mode)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    // A bound or a measurement that is no number is NULL here, so its band does not
    // match, the same on every engine.
    const QString measured = d.safeNumber(":VALUE1");
    q << "SELECT VALUE1"
      << "  FROM IMOHRAMT"
      << " WHERE GRPCOD   = :GRPCOD"
      << "   AND HRACOD   = :HRACOD"
      << "   AND HRASEQ   > 0";
    q.opt(hratyp, "   AND HRATYP   = :HRATYP");
    if (value.isEmpty()) {
        q << "   AND " + d.isEmpty("VALUE2");
    } else {
        if (mode == QLatin1String("SEL1"))
            q << "   AND " + d.safeNumber("VALUE2") + " <= " + measured
              << "   AND " + d.safeNumber("VALUE3") + " >= " + measured;
        else if (mode == QLatin1String("SEL2"))
            q << "   AND " + d.safeNumber("VALUE4") + " <= " + measured
              << "   AND " + d.safeNumber("VALUE5") + " >= " + measured;
        else
            q << "   AND VALUE2   = :VALUE1";
        q.bind("VALUE1", value);
    }
    // Where bands share a bound, every caller takes the same first row.
    q.orderBy("HRASEQ");
    q.bind("GRPCOD", grpcod).bind("HRACOD", hracod);
    return readList(q);
}

int RIMOHRAMT::ListForLookup()
{
    Query q(Handling::None);
    q << IMOHRAMT.selectList()
      << "  FROM IMOHRAMT"
      << " WHERE HRASEQ   > 0";
    q.orderBy("GRPCOD, HRACOD, HRASEQ");
    return readList(q);
}

int RIMOHRAMT::insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMOHRAMT, db::values(row), Audit::Edit);
    return write(q);
}

int RIMOHRAMT::Insert(const Row& row, const QString& place)
{
    return insert(row, place);
}

int RIMOHRAMT::InsertWithNextSeq(const Row& row, const QString& place)
{
    db::SerialScope lock(QStringLiteral("IMOHRAMT"), Handling::DN, place);
    RIMOHRAMT highest;
    highest.maxSeq(Handling::DN, row.GRPCOD, row.HRACOD, place);
    const QString last = highest.HRASEQ.text().trimmed();
    Row r = row;
    r.HRASEQ = QString::number((last.isEmpty() ? 0 : qint64(db::toNumber(last))) + 1);
    insert(r, place);
    lock.commit();
    HRASEQ.setText(r.HRASEQ);
    return 0;
}

int RIMOHRAMT::Update(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.update(IMOHRAMT, db::valuesExcept(row, {"GRPCOD", "HRACOD", "HRASEQ"}), Audit::Edit);
    q.where(db::keyOf(IMOHRAMT, row));
    return write(q);
}

int RIMOHRAMT::Delete(const QString& grpcod, const QString& hracod, const QString& hraseq, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMOHRAMT);
    q.where({{"GRPCOD", grpcod}});
    q.opt(hracod, "   AND HRACOD   = :HRACOD");
    q.optNum(hraseq, "   AND HRASEQ   = :HRASEQ");
    return write(q);
}
