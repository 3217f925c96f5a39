#include "records/master/RIMVIEWMT.h"
#include "platform/db/Captions.h"
#include "records/master/MasterRules.h"

using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMVIEWMT, IMVIEWMT_COLUMNS, db::Stamps::Entry, "CUSTCD, EXMTYP, EXMSEQ, DOCTOR, STADAT",
                 {{.name = "IMVIEWMT_SD", .columns = "STADAT"}});

// What the screens call the columns a clerk types into.
const db::Captions IMVIEWMTCaptions("IMVIEWMT", {{"REMARK", "비고"}});

static void selectLines(Query& q)
{
    q << IMVIEWMT.selectList("A.") + ","
      << "       B.CUSTNM, C.DTLNME AS DOCTNM, D.USERNM"
      << "  FROM IMVIEWMT A, IMCUSTMT B, IMOCODMT C, IMUSERMT D";
}

// Inner joins: an assignment without its workplace, doctor code or user is not listed.
static void joinLines(Query& q)
{
    q << "   AND B.CUSTCD   = A.CUSTCD"
      << "   AND B.CUSTYP   = '1'"
      << "   AND C.GRPCOD   = 'DOT'"
      << "   AND C.DTLCOD   = A.DOCTOR"
      << "   AND D.USERID   = A.USERID";
}

int RIMVIEWMT::ListByPeriod(const QString& fromDate, const QString& toDate, const QString& custcd,
                            const QString& doctor, const QString& sort, const QString& direction)
{
    Query q(Handling::None);
    selectLines(q);
    q << " WHERE A.STADAT  >= :ORDDAT"
      << "   AND A.STADAT  <= :ORDDT2";
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    q.opt(doctor, "   AND A.DOCTOR   = :DOCTOR");
    joinLines(q);
    q.bind("ORDDAT", fromDate).bind("ORDDT2", toDate);
    static const std::pair<const char*, const char*> kSorts[] = {
        {"CST", "B.CUSTNM, A.CUSTCD, A.STADAT, A.EXMTYP, A.EXMSEQ"},
        {"STA", "A.STADAT, B.CUSTNM, A.CUSTCD, A.EXMTYP, A.EXMSEQ"},
        {"DOC", "C.DTLNME, A.DOCTOR, A.STADAT, B.CUSTNM, A.CUSTCD, A.EXMTYP, A.EXMSEQ"},
        {"USE", "D.USERNM, A.USERID, A.STADAT, B.CUSTNM, A.CUSTCD, A.EXMTYP, A.EXMSEQ"},
        {"EXE", "A.EXEDAT, A.STADAT, B.CUSTNM, A.CUSTCD, A.EXMTYP, A.EXMSEQ"},
    };
    // Any other selector leaves the rows in the database's order.
    for (const auto& [code, keys] : kSorts)
        if (sort == QLatin1String(code))
            q << q.d().orderBy(master::keysInDirection(QLatin1String(keys), direction));
    return readList(q);
}

int RIMVIEWMT::ListPending(const QString& custcd, const QString& person, const QString& mode)
{
    Query q(Handling::None);
    selectLines(q);
    q << " WHERE A.CUSTCD   > ' '";
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    if (mode == QLatin1String("DOT"))
        q << "   AND A.DOCTOR   = :USERID"
          << "   AND " + q.d().isEmpty(QStringLiteral("A.JUGDAT"));
    else
        q << "   AND A.USERID   = :USERID";
    joinLines(q);
    q.bind("USERID", person);
    q.orderBy("A.STADAT, B.CUSTNM, A.EXMTYP, A.EXMSEQ");
    return readList(q);
}

int RIMVIEWMT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMVIEWMT, db::values(row), db::Audit::Entry);
    return write(q);
}

int RIMVIEWMT::Update(const Row& row, const QString& orgcustcd, const QString& orgexmtyp, const QString& orgexmseq,
                      const QString& orgdoctor, const QString& orgstadat)
{
    auto org = [](const QString& given, const QString& now) { return given.isEmpty() ? now : given; };
    const QString oc = org(orgcustcd, row.CUSTCD), ot = org(orgexmtyp, row.EXMTYP), os = org(orgexmseq, row.EXMSEQ),
                  od = org(orgdoctor, row.DOCTOR), oa = org(orgstadat, row.STADAT);
    const bool moved = oc != row.CUSTCD || ot != row.EXMTYP || os != row.EXMSEQ || od != row.DOCTOR || oa != row.STADAT;
    Query q(Handling::None);
    if (moved)
        q.update(IMVIEWMT, db::values(row), db::Audit::Edit);
    else
        q.update(IMVIEWMT, db::valuesExcept(row, {"CUSTCD", "EXMTYP", "EXMSEQ", "DOCTOR", "STADAT"}), db::Audit::Edit);
    q.where({{"CUSTCD", oc}, {"EXMTYP", ot}, {"EXMSEQ", os}, {"DOCTOR", od}, {"STADAT", oa}});
    return write(q);
}

int RIMVIEWMT::Delete(const QString& custcd, const QString& exmtyp, const QString& exmseq, const QString& doctor,
                      const QString& stadat, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMVIEWMT);
    q.where({{"CUSTCD", custcd}, {"EXMTYP", exmtyp}, {"EXMSEQ", exmseq}, {"DOCTOR", doctor}, {"STADAT", stadat}});
    return write(q);
}
