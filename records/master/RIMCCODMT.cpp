#include "records/master/RIMCCODMT.h"
#include "platform/db/Transaction.h"

using db::Handling;
using db::Query;

const db::Table IMCCODMT{"IMCCODMT", "CUSTCD, GRPCOD, DTLCOD",
                         "CUSTCD T10, GRPCOD T3, DTLCOD T30, DTLNME T200, DTLTXT T500, PKGAMT N, CSTAMT N, "
                         "INSAMT N, USETYP T1, EDTDAT T15, EDITID T20, EDITIP T20"};

static const char* kColumns = "SELECT GRPCOD, DTLCOD, DTLNME, DTLTXT, PKGAMT, CSTAMT, INSAMT, USETYP";

int RIMCCODMT::SelectByKey(const QString& custcd, const QString& grpcod, const QString& dtlcod)
{
    Query q(Handling::None);
    q << kColumns << "  FROM IMCCODMT";
    q.where({{"CUSTCD", custcd}, {"GRPCOD", grpcod}, {"DTLCOD", dtlcod}});
    return readOne(q);
}

static void listLines(Query& q, const QString& custcd, const QString& grpcod, const QString& sort, bool used)
{
    q << kColumns << "  FROM IMCCODMT"
      << " WHERE CUSTCD   = :CUSTCD"
      << "   AND GRPCOD   = :GRPCOD"
      << "   AND DTLCOD   > ' '"
      << "   AND DTLCOD   LIKE :DTLCOD";
    if (used)
        q << "   AND USETYP    = 'Y'";
    q.bind("CUSTCD", custcd).bind("GRPCOD", grpcod);
    q.orderBy(sort, {{"COD", "DTLCOD, DTLNME"}}, "DTLNME, DTLCOD");
}

int RIMCCODMT::List(const QString& custcd, const QString& grpcod, const QString& prefix, const QString& sort)
{
    Query q(Handling::None);
    listLines(q, custcd, grpcod, sort, false);
    q.bindPrefix("DTLCOD", prefix);
    return readList(q);
}

int RIMCCODMT::ListUsed(const QString& custcd, const QString& grpcod, const QString& text, const QString& sort)
{
    Query q(Handling::None);
    listLines(q, custcd, grpcod, sort, true);
    q.bindContains("DTLCOD", text);
    return readList(q);
}

static void insertLines(Query& q, const QString& custcd, const QString& grpcod, const QString& dtlcod,
                        const QString& dtlnme, const QString& dtltxt, const QString& pkgamt, const QString& cstamt,
                        const QString& insamt, const QString& usetyp)
{
    q.insert("IMCCODMT",
             {{"CUSTCD", custcd}, {"GRPCOD", grpcod}, {"DTLCOD", dtlcod}, {"DTLNME", dtlnme}, {"DTLTXT", dtltxt},
              {"PKGAMT", pkgamt}, {"CSTAMT", cstamt}, {"INSAMT", insamt}, {"USETYP", usetyp}},
             db::Audit::Edit);
}

int RIMCCODMT::Insert(const QString& custcd, const QString& grpcod, const QString& dtlcod, const QString& dtlnme,
                      const QString& dtltxt, const QString& pkgamt, const QString& cstamt, const QString& insamt,
                      const QString& usetyp, const QString& place)
{
    Query q(Handling::DN, place);
    insertLines(q, custcd, grpcod, dtlcod, dtlnme, dtltxt, pkgamt, cstamt, insamt, usetyp);
    return write(q);
}

int RIMCCODMT::Update(const QString& custcd, const QString& grpcod, const QString& dtlcod, const QString& dtlnme,
                      const QString& dtltxt, const QString& pkgamt, const QString& cstamt, const QString& insamt,
                      const QString& usetyp)
{
    Query q(Handling::None);
    q.update("IMCCODMT",
             {{"DTLNME", dtlnme}, {"DTLTXT", dtltxt}, {"PKGAMT", pkgamt}, {"CSTAMT", cstamt}, {"INSAMT", insamt},
              {"USETYP", usetyp}},
             db::Audit::Edit);
    q.where({{"CUSTCD", custcd}, {"GRPCOD", grpcod}, {"DTLCOD", dtlcod}});
    return write(q);
}

int RIMCCODMT::Delete(const QString& custcd, const QString& grpcod, const QString& dtlcod, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom("IMCCODMT");
    q.where({{"CUSTCD", custcd}, {"GRPCOD", grpcod}, {"DTLCOD", dtlcod}});
    return write(q);
}

int RIMCCODMT::InsertNextGroup(const QString& custcd, const QString& dtlnme, const QString& dtltxt,
                               const QString& pkgamt, const QString& cstamt, const QString& insamt,
                               const QString& usetyp, const QString& place)
{
    const QString group = QStringLiteral("PKG"), counter = QStringLiteral("PK1"), one = QStringLiteral("1");
    db::SerialScope lock(QStringLiteral("IMCCODMT"), Handling::DN, place);

    Query read(Handling::DN, place);
    read << "SELECT DTLNME"
         << "  FROM IMCCODMT";
    read.where({{"CUSTCD", custcd}, {"GRPCOD", counter}, {"DTLCOD", one}});
    const bool hasCounter = read.open() > 0;
    // The counter holds the number of the last code issued; none issued yet reads as 0.
    const qint64 next = (hasCounter ? read.result().at(0, 0).trimmed().toLongLong() : 0) + 1;
    const QString code = QStringLiteral("P") + QStringLiteral("%1").arg(next, 4, 10, QLatin1Char('0'));

    Query ins(Handling::DN, place);
    insertLines(ins, custcd, group, code, dtlnme, dtltxt, pkgamt, cstamt, insamt, usetyp);
    ins.exec();

    Query cnt(Handling::DN, place);
    if (hasCounter) {
        cnt.update("IMCCODMT", {{"DTLNME", QString::number(next)}}, db::Audit::Edit);
        cnt.where({{"CUSTCD", custcd}, {"GRPCOD", counter}, {"DTLCOD", one}});
    } else {
        insertLines(cnt, custcd, counter, one, QString::number(next), {}, QStringLiteral("0"), QStringLiteral("0"),
                    QStringLiteral("0"), QStringLiteral("Y"));
    }
    cnt.exec();
    lock.commit();
    DTLCOD.setText(code);
    return 0;
}
