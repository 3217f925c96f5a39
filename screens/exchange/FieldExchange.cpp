#include "screens/exchange/FieldExchange.h"

#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIMPOL02T.h"
#include "records/clinical/RIMPOL04T.h"
#include "records/clinical/RIMPOL07T.h"
#include "records/clinical/RIMPOLL1T.h"
#include "records/clinical/RIMPOLTOT.h"
#include "records/exam/RIMEXAMAT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/exam/RIMMAGAMT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"

namespace fieldx {

namespace {

bool fieldxInHouseName(const QString& name)
{
    return name == QLatin1String("QVSOCS") || name == QLatin1String("QVSOCSD");
}

// The row deletes honour "DN" alone. "DN" names the second database, the one "DO"
// reaches when the second database is the in-house one, so a "DO" side is passed
// to them as "DN"; passed as "DO" they would run on the own database instead.
QString fieldxDeletePlace(const QString& side)
{
    return side == QLatin1String("DO") ? QStringLiteral("DN") : side;
}

// Why the in-house side keeps a visit, empty when it may go.
QString fieldxKeptBecause(const RIMRESVMT& v)
{
    if (!v.MAGDAT.text().trimmed().isEmpty())
        return QStringLiteral("마감된 자료입니다.");
    if (!v.CRQNUM.text().trimmed().isEmpty() || !v.URQNUM.text().trimmed().isEmpty())
        return QStringLiteral("청구된 자료입니다.");
    if (!v.JUGDAT.text().trimmed().isEmpty())
        return QStringLiteral("판정된 자료입니다.");
    return {};
}

bool fieldxWholeKey(const VisitDay& d)
{
    for (const QString* s : {&d.PATNUM, &d.EXMDAT, &d.EXMSBK, &d.EXMTYP, &d.EXMKND, &d.EXMSEQ, &d.ORDDAT})
        if (s->trimmed().isEmpty())
            return false;
    return true;
}

}  // namespace

Sides WorkOutSides()
{
    Sides s;
    if (fieldxInHouseName(G_DbName)) {
        s.field = QStringLiteral("DN");
    } else {
        s.inHouse = G_DbName2 == QLatin1String("QVSOCSD") ? QStringLiteral("DO") : QStringLiteral("DN");
    }
    // A visit read through either place lands on the database both name.
    s.oneDatabase = db::routeDatabase(db::Handling::DODN, s.field) == db::routeDatabase(db::Handling::DODN, s.inHouse);
    return s;
}

QString OneDatabaseMessage()
{
    return QStringLiteral("출장자료와 병원자료가 같은 데이터베이스입니다.\r\n\r\n두 번째 데이터베이스 설정을 확인하세요.");
}

DeleteOutcome DeleteVisits(CheckTab tab, const std::vector<MarkedVisit>& visits, int listed, const Sides& sides,
                           const std::function<void(int, const QString&)>& shown)
{
    DeleteOutcome out;
    const bool inHouse = tab == CheckTab::Uploaded;
    const QString side = inHouse ? sides.inHouse : sides.field;
    const QString rows = fieldxDeletePlace(side);
    for (const MarkedVisit& m : visits) {
        const VisitDay& d = m.day;
        const QString who = d.PATNUM + u' ' + m.name;
        if (!fieldxWholeKey(d)) {
            out.kept << who + QStringLiteral(": 검진 자료의 키가 없습니다.");
            continue;
        }
        RIMRESVMT visit;
        const bool found = visit.SelectByKey(d.visit(), side) > 0;
        if (found && inHouse) {
            if (const QString why = fieldxKeptBecause(visit); !why.isEmpty()) {
                out.kept << who + QStringLiteral(": ") + why;
                continue;
            }
        }
        try {
            db::TransactionScope tx;
            if (found)
                RIMRESVMT().Delete(d.visit(), rows);
            if (inHouse) {
                RIMMAGAMT().Delete(d, {}, rows);
                RIMRECEMT().Delete(d.visit(), d.ORDDAT, {}, {}, rows);
            }
            RIMRESVPT().Delete(d.visit(), {}, rows);
            if (inHouse)
                RIMEXAMMT().Delete(d, {}, {}, {}, rows);
            RIMEXAMAT().Delete(d.visit(), {}, rows);
            RIMPOLL1T().Delete(d, {}, {}, rows);
            if (inHouse) {
                RIMPOL02T().Delete(d, rows);
                RIMPOL04T().Delete(d, rows);
                RIMPOL07T().Delete(d, rows);
                RIMPOLTOT().Delete(d, rows);
            }
            tx.commit();
        } catch (const db::DbError& e) {
            out.kept << who + QStringLiteral(": 자료가 삭제되지 않았습니다. ") + e.message();
            continue;
        }
        ++out.deleted;
        if (shown)
            shown(m.row, QStringLiteral("%1 ==> %2 : ").arg(listed).arg(m.row) + d.PATNUM + u' ' + m.name +
                         QStringLiteral("님의 자료가 삭제되었습니다."));
    }
    return out;
}

}  // namespace fieldx
