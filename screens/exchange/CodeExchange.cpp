#include "screens/exchange/CodeExchange.h"
#include "app/shell/Messages.h"

#include "app/login/TZORLOGIN.h"
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "records/master/Counters.h"
#include "records/master/RIMCITEMT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMMEMOMT.h"
#include "records/master/RIMOCODET.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMOITEMT.h"
#include "records/master/RIMPAKCDT.h"
#include "records/master/RIMPAKCMT.h"
#include "records/master/RIMPAKGDT.h"
#include "records/master/RIMPAKGKT.h"
#include "records/master/RIMPAKGMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/master/RIMUSERMT.h"
#include "records/master/RQVSITEMT.h"
#include "screens/exchange/FieldExchange.h"

#include <vector>

namespace fieldx {

namespace {

using CodexColumns = std::vector<const char*>;

bool codexInHouseInstallation()
{
    return G_DbName == QLatin1String("QVSOCS") || G_DbName == QLatin1String("QVSOCSD");
}

// Code-table groups whose rows are number counters: their DTLNME is the last
// number issued, so a copy only ever raises it.
bool codexCounter(const QString& group)
{
    static const QStringList counters = {"ACP", "SPN", "CPG", "IRQ", "PKG", "JUG", "JC1", "PST", "QU1", "OR1"};
    return counters.contains(group.trimmed());
}

// `into` with the named columns taken from `from`, but those of `except`.
template <class Row>
Row codexTake(Row into, const Row& from, const CodexColumns& cols, const CodexColumns& except = {})
{
    for (const db::RowMember<Row>& m : Row::members()) {
        auto named = [&](const CodexColumns& list) {
            for (const char* c : list)
                if (qstrcmp(m.name, c) == 0)
                    return true;
            return false;
        };
        if (named(cols) && !named(except))
            into.*m.member = from.*m.member;
    }
    return into;
}

struct CodexRun {
    QString from, to;
    std::function<void(const QString&)> shown;
    int written = 0;
    QString table;  // the table being written, named when its group fails

    void tell(const QString& text) const
    {
        if (shown)
            shown(text);
    }
    void tell(const QString& label, int n, int k, const QString& key, const QString& name, const char* tail) const
    {
        tell(label + QString::number(n) + QStringLiteral(" ==> ") + QString::number(k) + QStringLiteral(" : ") +
             key + u' ' + name + QString::fromUtf8(tail));
    }
};

const char* const codexDone = " 자료가 처리되었습니다.";
const char* const codexLooked = " 자료가 조회되었습니다.";

// One source row onto the target: looked up by `find` on a fresh exchange copy,
// inserted with `inserted` when missing, else updated with `inserted` but `kept`
// (a copy without an update leaves a present row alone).
template <class Copy, class Row, class Find>
void codexPut(CodexRun& r, const Row& source, Find find, const CodexColumns& inserted, const CodexColumns& kept = {})
{
    Copy found;
    if (find(found) < 0) {
        Copy().Insert(codexTake(Row{}, source, inserted), r.to);
    } else {
        if constexpr (requires(Copy c, Row row, QString place) { c.Update(row, place); })
            Copy().Update(codexTake(found.row(), source, inserted, kept), r.to);
    }
    ++r.written;
}

void codexCodes(CodexRun& r)
{
    r.table = QStringLiteral("IMOCODMT");
    {
        const QString label = QStringLiteral("기초코드자료(IMOCODMT) ");
        RIMOCODMT list;
        const int n = list.ListForExchange({}, {}, r.from);
        for (int i = 0; i < n; ++i) {
            const IMOCODMTRow s = list.row(i);
            if (s.GRPCOD.trimmed() == QLatin1String("PNO"))
                continue;
            r.tell(label, n, i + 1, s.DTLCOD, s.DTLNME, codexLooked);
            bool number = false;
            const qint64 last = s.DTLNME.trimmed().toLongLong(&number);
            const bool counter = codexCounter(s.GRPCOD) && number;
            if (counter && RIMOCODOT().SelectByKey(s.GRPCOD, s.DTLCOD, r.to) > 0) {
                // A counter the target holds is only ever raised, in one statement.
                RaiseCounter(s.GRPCOD, s.DTLCOD, last, r.to);
                ++r.written;
            } else {
                codexPut<RIMOCODOT>(
                    r, s, [&](RIMOCODOT& t) { return t.SelectByKey(s.GRPCOD, s.DTLCOD, r.to); },
                    {"GRPCOD", "DTLCOD", "DTLNME", "DTLTXT", "DTLTYP", "DTLSEQ", "USETYP"}, {"DTLSEQ"});
            }
            r.tell(label, n, i + 1, s.DTLCOD, s.DTLNME, codexDone);
        }
    }
    r.table = QStringLiteral("IMOCODET");
    const QString label = QStringLiteral("기초코드자료(IMOCODET) ");
    RIMOCODET list;
    const int n = list.ListForExchange({}, {}, {}, r.from);
    for (int i = 0; i < n; ++i) {
        const IMOCODETRow s = list.row(i);
        codexPut<RIMOCOEOT>(r, s, [&](RIMOCOEOT& t) { return t.SelectByKey(s.GRPCOD, s.DTLCOD, s.DTLCD2, r.to); },
                            {"GRPCOD", "DTLCOD", "DTLCD2", "DTLNME", "DTLTXT", "USETYP"});
        r.tell(label, n, i + 1, s.DTLCOD, s.DTLNME, codexDone);
    }
}

void codexPackages(CodexRun& r, const QString& year)
{
    r.table = QStringLiteral("IMPAKGMT");
    {
        const QString label = QStringLiteral("묶음명(IMPAKGMT) ");
        RIMPAKGMT list;
        const int n = list.ListForExchange(year, {}, {}, r.from);
        for (int i = 0; i < n; ++i) {
            IMPAKGMTRow s = list.row(i);
            s.EXAMYY = year;
            codexPut<RIMPAKGOT>(
                r, s, [&](RIMPAKGOT& t) { return t.SelectByKey(year, s.EXMSEQ, s.PKGCOD, r.to); },
                {"EXAMYY", "EXMSEQ", "PKGCOD", "PKGNME", "PKGNM2", "PKGAMT", "CSTAMT", "INSAMT", "PKGTYP", "REQTYP",
                 "ORDTYP", "GRPTYP", "NOXCOD", "NOXNME", "STADAT", "ENDDAT", "REMARK"});
            r.tell(label, n, i + 1, s.PKGCOD, s.PKGNME, codexDone);
        }
    }
    r.table = QStringLiteral("IMPAKGDT");
    {
        const QString label = QStringLiteral("묶음명(IMPAKGDT) ");
        RIMPAKGDT list;
        const int n = list.ListItems(year, {}, {}, {}, r.from);
        for (int i = 0; i < n; ++i) {
            IMPAKGDTRow s = list.row(i);
            s.EXAMYY = year;
            codexPut<RIMPAKDOT>(
                r, s, [&](RIMPAKDOT& t) { return t.SelectByKey(year, s.EXMSEQ, s.PKGCOD, s.EXMCOD, r.to); },
                {"EXAMYY", "EXMSEQ", "PKGCOD", "EXMCOD", "EXMNME", "EXMAMT", "INSAMT", "RSLTYP", "REQTYP", "ORDTYP",
                 "USETYP"});
            r.tell(label, n, i + 1, s.EXMCOD, s.EXMNME, codexDone);
        }
    }
    r.table = QStringLiteral("IMPAKGKT");
    const QString label = QStringLiteral("묶음명(IMPAKGKT) ");
    RIMPAKGKT list;
    const int n = list.ListKeys(year, {}, {}, {}, r.from);
    for (int i = 0; i < n; ++i) {
        IMPAKGKTRow s = list.row(i);
        s.EXAMYY = year;
        codexPut<RIMPAKKOT>(r, s, [&](RIMPAKKOT& t) { return t.SelectByKey(year, s.EXMKND, s.EXMSEQ, s.PKGCOD, r.to); },
                            {"EXAMYY", "EXMKND", "EXMSEQ", "PKGCOD"});
        r.tell(label, n, i + 1, s.EXMKND, s.PKGCOD, codexDone);
    }
}

void codexContracts(CodexRun& r)
{
    r.table = QStringLiteral("IMPAKCMT");
    {
        const QString label = QStringLiteral("묶음명(IMPAKCMT) ");
        RIMPAKCMT list;
        const int n = list.ListForExchange({}, {}, r.from);
        for (int i = 0; i < n; ++i) {
            const IMPAKCMTRow s = list.row(i);
            // Matched on the whole key, closed rows too: a closed row is updated, never added again.
            codexPut<RIMPAKCOT>(
                r, s,
                [&](RIMPAKCOT& t) {
                    return s.STADAT.isEmpty() ? -1 : t.SelectByKey(s.CUSTCD, s.EXMKND, s.EXMSEQ, s.PKGCOD, s.STADAT, r.to);
                },
                {"CUSTCD", "EXMKND", "EXMSEQ", "PKGCOD", "STADAT", "ENDDAT", "PKGNME", "PKGAMT", "CSTAMT", "INSAMT",
                 "PKGTYP", "USETYP"});
            r.tell(label, n, i + 1, s.PKGCOD, s.PKGNME, codexDone);
        }
    }
    r.table = QStringLiteral("IMPAKCDT");
    const QString label = QStringLiteral("묶음명(IMPAKCDT) ");
    RIMPAKCDT list;
    const int n = list.ListForExchange({}, {}, {}, r.from);
    for (int i = 0; i < n; ++i) {
        const IMPAKCDTRow s = list.row(i);
        codexPut<RIMPACDOT>(
            r, s,
            [&](RIMPACDOT& t) { return t.SelectByKey(s.CUSTCD, s.GRPCOD, s.EXMKND, s.EXMSEQ, s.PKGCOD, r.to); },
            {"CUSTCD", "GRPCOD", "EXMKND", "EXMSEQ", "PKGCOD", "GRPNME", "USETYP"});
        r.tell(label, n, i + 1, s.GRPCOD, s.GRPNME, codexDone);
    }
}

void codexWorkplaces(CodexRun& r)
{
    r.table = QStringLiteral("IMCUSTMT");
    const QString label = QStringLiteral("사업장정보자료 ");
    RIMCUSTMT list;
    const int n = list.ListByNameOrCode({}, {}, {}, {}, {}, r.from);
    for (int i = 0; i < n; ++i) {
        const IMCUSTMTRow s = list.row(i);
        r.tell(label, n, i + 1, s.CUSTCD, s.CUSTNM, codexLooked);
        // The table's whole key: a code held under another kind is a row of its own.
        codexPut<RIMCUSTOT>(
            r, s, [&](RIMCUSTOT& t) { return t.SelectByKey(s.CUSTCD, s.CUSTYP, r.to); },
            {"CUSTCD", "CUSTYP", "CUSTNM", "SAUPNO", "BUBINO", "CEONME", "CEMAIL", "ZIPCOD", "ADDRS1", "ADDRS2",
             "TELNO1", "TELNO2", "FAXSNO", "INDCOD", "INDNME", "UPJOCD", "UPJONM", "UPTECD", "UPTENM", "SANJCD",
             "JBGSCD", "JBGSNM", "JIDOCD", "JIDONM", "SIZTYP", "OPENNO", "STADAT", "ENDDAT", "MANCNT", "WOMCNT",
             "NATITP", "CONTA1", "CTTEN1", "CTHPN1", "CTFAX1", "JIKWI1", "MAJOR1", "EMAIL1", "CONTA2", "CTTEN2",
             "CTHPN2", "CTFAX2", "JIKWI2", "MAJOR2", "EMAIL2", "CONTYP", "USETYP", "PRODUT", "DISRAT", "RECNUM",
             "CADAMT", "ZIPCD2", "ADDRS3", "ADDRS4", "JUGTYP"},
            {"CADAMT", "JUGTYP"});
        r.tell(label, n, i + 1, s.CUSTCD, s.CUSTNM, codexDone);
    }
}

void codexExaminees(CodexRun& r)
{
    r.table = QStringLiteral("IMPATBAT");
    RIMPATBAT list;
    const int n = list.ListByNameOrNumber(QString(), {}, r.from);
    for (int i = 0; i < n; ++i) {
        IMPATBATRow s = list.row(i);
        s.USETYP = QStringLiteral("Y");
        codexPut<RIMPATBOT>(r, s, [&](RIMPATBOT& t) { return t.SelectByKey(s.RESNO, r.to); },
                            {"RESNO", "PATNME", "PATNUM", "SEXTYP", "PATTYP", "BITDAT", "INSUNO", "ZIPCOD", "ADDRS1",
                             "ADDRS2", "TELNO1", "TELNO2", "EMAIL", "CUSTCD", "CUSTNM", "EMPNUM", "DEPTNM", "TELNO3",
                             "TELNO4", "IPSADT", "JNIPDT", "JIKJNM", "JIKGNM", "JIKWNM", "PROGNM", "USETYP"});
        r.tell(QString(), n, i + 1, s.PATNUM, s.PATNME, codexDone);
    }
}

void codexHospitalItems(CodexRun& r, const QString& year)
{
    r.table = QStringLiteral("IMOITEMT");
    RIMOITEMT list;
    const int n = list.ListByHospital(QStringLiteral("H01"), {}, year, {}, {}, r.from);
    for (int i = 0; i < n; ++i) {
        const IMOITEMTRow s = list.row(i);
        codexPut<RIMOITEOT>(r, s, [&](RIMOITEOT& t) { return t.SelectByKey(s.HOSCOD, s.EXMCOD, r.to); },
                            {"HOSCOD", "EXMCOD", "SOUCOD", "SOUNME", "SLIPCD", "ROOMCD", "SPCCOD", "TUBCOD", "SPCTYP"});
        r.tell(QString(), n, i + 1, s.SOUCOD, s.SOUNME, codexDone);
    }
}

void codexItems(CodexRun& r, const QString& year)
{
    r.table = QStringLiteral("QVSITEMT");
    {
        // The item's amounts are whole numbers, NATAMT too: a new row takes the
        // source's, a present row keeps its own.
        RQVSITEMT list;
        const int n = list.ListByNameOrCode({}, QString(), {}, r.from);
        for (int i = 0; i < n; ++i) {
            const QVSITEMTRow s = list.row(i);
            codexPut<RQVSITEOT>(r, s, [&](RQVSITEOT& t) { return t.SelectByKey(s.EXAMYY, s.EXMCOD, r.to); },
                                {"EXAMYY", "EXMCOD", "EXMNMK", "EXMNME", "SLIPCD", "ROOMCD", "EXMAMT", "INSAMT",
                                 "MALELP", "MALEHP", "FELELP", "FELEHP", "RSTUNT", "RSLTYP", "USETYP", "ADDTYP",
                                 "REQTYP", "INSCOD", "CHATYP", "FLMTYP", "DISECD", "SPCCOD", "TUBCOD", "PRNGRP",
                                 "PRNSEQ", "EXMTYP", "NATAMT"},
                                {"NATAMT"});
            r.tell(QString(), n, i + 1, s.EXMCOD, s.EXMNMK, codexDone);
        }
    }
    r.table = QStringLiteral("IMCITEMT");
    RIMCITEMT list;
    const int n = list.ListForExchange(year, r.from);
    for (int i = 0; i < n; ++i) {
        const IMCITEMTRow s = list.row(i);
        codexPut<RIMCITEOT>(r, s,
                            [&](RIMCITEOT& t) { return t.SelectByKey(s.EXAMYY, s.CUSTCD, s.EXMKND, s.EXMCOD, r.to); },
                            {"EXAMYY", "CUSTCD", "EXMKND", "EXMCOD"});
        r.tell(QString(), n, i + 1, s.EXMKND, s.EXMCOD, codexDone);
    }
}

// A failed insert of `table`'s exchange copy: said as the status text, then the group is undone.
template <class Insert>
void codexInsertOrSay(const CodexRun& r, const char* copy, Insert insert)
{
    try {
        insert();
    } catch (const db::DbError&) {
        // The run's status line, then on to the group's undoing.
        r.tell(QStringLiteral("ERROR1 : 자료가 처리되지 않았습니다. - ") + QLatin1String(copy));
        throw;
    }
}

void codexUsers(CodexRun& r)
{
    r.table = QStringLiteral("IMUSERMT");
    RIMUSERMT list;
    const int n = list.ListForExchange(r.from);
    if (n <= 0)
        return;
    std::vector<IMUSERMTRow> users;
    for (int i = 0; i < n; ++i) {
        RIMUSEROT user;
        if (user.SelectByKey(list.USERID[i], r.from) > 0)
            users.push_back(user.row());
    }
    RIMUSEROT().DeleteAll(r.to);
    const int listed = int(users.size());
    for (int k = 0; k < listed; ++k) {
        const IMUSERMTRow& s = users[size_t(k)];
        if (RIMUSEROT().SelectByKey(s.USERID, r.to) < 0) {
            codexInsertOrSay(r, "IMUSEROT", [&] {
                RIMUSEROT().Insert(codexTake(IMUSERMTRow{}, s,
                                             {"USERID", "USERNM", "PASSWD", "RESNO", "BITDAT", "LICENO", "LICNME",
                                              "INSUNO", "DEPTCD", "ZIPCOD", "ADDRS1", "ADDRS2", "TELNO1", "TELNO2",
                                              "EMAIL", "IPSADT", "JNIPDT", "USERLV", "USETYP", "USETP1", "USETP2",
                                              "USETP3", "USETP4", "USETP5"}),
                                   r.to);
            });
            ++r.written;
        }
        r.tell(QString(), listed, k + 1, s.USERID, s.USERNM, codexDone);
    }
}

// The memo's record operations tell only "DN" from the own database: a "DO"
// side, the second database on the in-house server, is reached as "DN".
QString codexMemoPlace(const QString& side)
{
    return side == QLatin1String("DO") ? QStringLiteral("DN") : side;
}

void codexMemo(CodexRun& r)
{
    r.table = QStringLiteral("IMMEMOMT");
    const QString group = QStringLiteral("MEM");
    const QString from = codexMemoPlace(r.from), to = codexMemoPlace(r.to);
    if (RIMMEMOMT().SelectForExchange(group, from) <= 0)
        return;
    if (RIMMEMOOT().SelectByKey(group, to) < 0)
        codexInsertOrSay(r, "IMMEMOOT", [&] { RIMMEMOOT().Insert({.GRPCOD = group}, to); });
    const QString text = ReadTextIMMEMOMT(group, from);
    if (!text.isEmpty())
        RIMMEMOOT().UpdateText(group, text, to);
    ++r.written;
}

}  // namespace

bool MayExchangeCodes(CodeRun run)
{
    const bool intoInHouse = (run == CodeRun::Up) != codexInHouseInstallation();
    if (!intoInHouse)
        return true;
    const QString admin = qvs::administratorId();
    return !admin.isEmpty() && G_UserId.trimmed().toUpper() == admin;
}

CodeOutcome ExchangeCodes(CodeRun run, const CodeTables& tables, const QString& year,
                          const std::function<void(const QString&)>& shown)
{
    CodeOutcome out;
    const QString second = G_DbName2 == QLatin1String("QVSOCSD") ? QStringLiteral("DO") : QStringLiteral("DN");
    CodexRun r;
    r.from = run == CodeRun::Up ? QString() : second;
    r.to = run == CodeRun::Up ? QStringLiteral("DN") : QString();
    r.shown = shown;
    if (!MayExchangeCodes(run)) {
        out.failed << QStringLiteral("병원 데이터베이스로 보내는 코드 자료는 관리자만 처리할 수 있습니다.");
        return out;
    }
    if (db::routeDatabase(db::Handling::DODN, r.from) == db::routeDatabase(db::Handling::DODN, r.to)) {
        out.failed << OneDatabaseMessage();
        return out;
    }
    auto group = [&](bool ticked, const char* caption, const std::function<void()>& body) {
        if (!ticked)
            return;
        r.written = 0;
        r.table.clear();
        try {
            db::TransactionScope tx;
            const db::EmptyNumbersAsNull asStored;
            body();
            tx.commit();
            out.copied += r.written;
        } catch (const db::DbError& e) {
            // A line of the run's result, not a box: the run goes on with the next group.
            out.failed << QString::fromUtf8(caption) + u'(' + r.table + QStringLiteral("): ") +
                              qvs::failureLine(e, QStringLiteral("복사하지 못했습니다. 이 묶음은 바뀐 자료가 없습니다."));
        }
    };
    group(tables.codes, "기초코드", [&] { codexCodes(r); });
    group(tables.packages, "묶음명", [&] { codexPackages(r, year); });
    group(tables.contracts, "사업장묶음명정보", [&] { codexContracts(r); });
    group(tables.workplaces, "사업장정보", [&] { codexWorkplaces(r); });
    group(tables.examinees, "수진자정보", [&] { codexExaminees(r); });
    group(tables.hospitalItems, "병원검사항목", [&] { codexHospitalItems(r, year); });
    group(tables.items, "검사항목", [&] { codexItems(r, year); });
    group(tables.users, "사용자정보", [&] { codexUsers(r); });
    group(tables.memo, "메모장", [&] { codexMemo(r); });
    db::Databases::optimizeThreadSessions();
    return out;
}

}  // namespace fieldx
