#include "records/claims/TransmissionSql.h"
#include "platform/db/Errors.h"

namespace trans {

void refuseMarkedRows(const db::ResultSet& r)
{
    const int mark = r.indexOf(QLatin1String(kDuplicateColumn));
    if (mark < 0)
        return;
    for (int row = 0; row < r.rows; ++row) {
        const QString code = r.at(mark, row);
        if (code.isEmpty())
            continue;
        const auto value = [&](const char* name) {
            const int c = r.indexOf(QLatin1String(name));
            return c < 0 ? QString() : r.at(c, row);
        };
        QString who = QStringLiteral("수진자 %1").arg(value("PATNUM").isEmpty() ? value("RESNUM") : value("PATNUM"));
        if (!value("ORDDAT").isEmpty())
            who += QStringLiteral(" (검진일 %1)").arg(value("ORDDAT"));
        if (!value("CUSTCD").isEmpty())
            who += QStringLiteral(", 사업장 %1").arg(value("CUSTCD"));
        throw db::DbError(QStringLiteral("%1: 검사항목 %2 이(가) 두 건 이상 있어 자료를 조회할 수 없습니다.")
                              .arg(who, code));
    }
}

void addFirstRounds(db::Query& q, const TransmissionFilter& f, bool withVisitDate)
{
    q << " WHERE A.PATNUM   > ' '";
    if (!f.PATNUM.isEmpty())
        q << "   AND A.PATNUM   = :PATNUM";
    if (withVisitDate && !f.EXMDAT.isEmpty())
        q << "   AND A.EXMDAT   = :EXMDAT";
    if (!f.EXMSBK.isEmpty())
        q << "   AND A.EXMSBK   = :EXMSBK";
    if (!f.EXMTYP.isEmpty())
        q << "   AND A.EXMTYP   = :EXMTYP";
    q << (f.EXMKND.isEmpty() ? "   AND A.EXMKND IN ('01', '11')" : "   AND A.EXMKND   = :EXMKND");
    q << "   AND A.EXMSEQ   = '1'"
      << "   AND A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2"
      << "   AND A.STATUS IN ('B', 'D')";
    if (!f.CUSTCD.isEmpty())
        q << "   AND A.CUSTCD   = :CUSTCD";
    q << "   AND A.EXAMYY   = :EXAMYY";
    if (!f.NATITP.isEmpty())
        q << "   AND A.NATITP   = :NATITP";
}

void bindFirstRounds(db::Query& q, const TransmissionFilter& f, bool withVisitDate)
{
    q.bind("ORDDAT", f.ORDDAT).bind("ORDDT2", f.ORDDT2).bind("EXAMYY", f.EXAMYY);
    const std::pair<const char*, const QString*> optional[] = {
        {"PATNUM", &f.PATNUM}, {"EXMSBK", &f.EXMSBK}, {"EXMTYP", &f.EXMTYP},
        {"EXMKND", &f.EXMKND}, {"CUSTCD", &f.CUSTCD}, {"NATITP", &f.NATITP}};
    for (const auto& [name, value] : optional)
        if (!value->isEmpty())
            q.bind(name, *value);
    if (withVisitDate && !f.EXMDAT.isEmpty())
        q.bind("EXMDAT", f.EXMDAT);
}

void addWorkplace(db::Query& q, bool withReqtyp)
{
    q << "   AND C.CUSTCD   = A.CUSTCD"
      << "   AND C.CUSTYP   = '1'";
    if (withReqtyp)
        q << "   AND C.REQTYP   = 'Y'";
}

QString managementNumber(const db::Dialect& d) { return d.nvl("C.MANANO", d.concat({"C.SAUPNO", "'0'"})); }

void addJudgedSecondRound(db::Query& q, const char* s, const char* a)
{
    const QString S = QLatin1String(s), A = QLatin1String(a);
    q << QStringLiteral("  LEFT JOIN IMRESVMT %1 ON %1.PATNUM = %2.PATNUM AND %1.EXMDAT = %2.EXMDAT"
                        " AND %1.EXMSBK = %2.EXMSBK AND %1.EXMTYP = %2.EXMTYP AND %1.EXMKND = %2.EXMKND"
                        " AND %1.EXMSEQ = '2' AND %1.STATUS IN ('B', 'D')")
             .arg(S, A)
      << QStringLiteral("   AND EXISTS (SELECT 1 FROM IMJUDGMT J WHERE J.PATNUM = %1.PATNUM AND J.EXMDAT = %1.EXMDAT"
                        " AND J.EXMSBK = %1.EXMSBK AND J.EXMTYP = %1.EXMTYP AND J.EXMKND = %1.EXMKND"
                        " AND J.EXMSEQ = %1.EXMSEQ AND J.PKGTYP IN ('01', '11'))")
             .arg(S);
}

}  // namespace trans
