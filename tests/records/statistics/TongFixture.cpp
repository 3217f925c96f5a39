/*
 * Loads a small, fixed set of checkup data before each statistics test and turns result records
 * into text rows that can be compared. SetUp lets DbTest prepare the database, then writes
 * workplaces, examinees, visits, package lines, reports, findings, items and results. Rows of
 * different tables belong together through repeated key texts such as PATNUM, EXMDAT, EXMKND,
 * EXMSEQ and ORDDAT, so a value changed in one place has to change in the others. The test suites
 * trace their expected counts and sums from these literals, so a new or altered row can shift
 * several of them.
 */
#include "TongFixture.h"
#include "platform/db/Schema.h"
#include <tuple>

namespace tongtest {

// Keeps the order of the record, so comparing the result also checks the sorting. An empty text
// still takes its place between two bars, as in "P3|1|20250312||다라공업". Each name must be a field
// of the record, since the looked-up field is used without a check.
QStringList tongRows(const db::Record& r, const QStringList& fields)
{
    QStringList out;
    // The largest count among the named fields decides, so one short column cannot hide rows of
    // the others. With no values at all the list is empty.
    int n = 0;
    for (const QString& f : fields)
        n = std::max(n, r.field(f)->count());
    for (int i = 0; i < n; ++i) {
        QStringList row;
        for (const QString& f : fields)
            row << r.field(f)->at(i);
        out << row.join(QLatin1Char('|'));
    }
    return out;
}

}  // namespace tongtest

namespace {

// One round of a visit. Rounds of the same reservation share patnum, exmdat and kind and differ in
// round and orddat. An empty text stands for a column without a value.
struct TongVisit {
    const char* patnum;
    const char* exmdat;
    const char* kind;
    const char* round;
    const char* orddat;
    const char* status;
    const char* custcd;
    const char* pkgcod;
    // PKGAMT, PADAMT and CADAMT, in this order.
    const char* amounts[3];
    const char* billed;
    // Set only where the checkup year is not 2025, as for P1's 2024 visit.
    const char* year = "2025";
};

}  // namespace

// Builds the INSERT from the non-empty columns alone, so at least one value must be given. P1's
// third round, for example, is written without PKGCOD, the three amounts and JUGDAT.
void TongTest::row(const QString& table, const std::vector<std::pair<const char*, QString>>& cols)
{
    const db::Table* t = db::Schema::find(table);
    QStringList names, marks;
    db::Params params;
    for (const auto& [name, value] : cols) {
        if (value.isEmpty())  // the empty text is NULL
            continue;
        // Name, placeholder and parameter are added together, which keeps the column list and the
        // value list in step when a column is skipped.
        names << QLatin1String(name);
        marks << QLatin1Char(':') + QLatin1String(name);
        // The schema, not the look of the text, decides whether a value is bound as a number. If
        // the table is not found there, every value is bound as text.
        params.push_back({QLatin1String(name).toString(), t && t->isNumeric(QLatin1String(name))
                                                              ? db::Value::numeric(value)
                                                              : db::Value::fromText(value)});
    }
    exec("QVSOCSD", QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")),
         params);
}

void TongTest::SetUp()
{
    DbTest::SetUp();
    // Without a ready database nothing is written.
    if (!ready())
        return;
    // C001 has its details filled in, C002 only part of the address and C003 none, so lists also
    // meet workplaces with blank columns.
    put("IMCUSTMT", {{"CUSTCD", "C001"}, {"CUSTYP", "1"}, {"CUSTNM", "가나상사"}, {"ADDRS1", "서울"},
                     {"ADDRS2", "1동"}, {"TELNO1", "02-1"}, {"CEONME", "김대표"}, {"UPJOCD", "U1"},
                     {"UPJONM", "제조"}, {"SAUPNO", "1234567890"}, {"OPENNO", "O1"}, {"JBGSCD", "J1"},
                     {"JBGSNM", "서울청"}, {"CONTA1", "이담당"}});
    put("IMCUSTMT", {{"CUSTCD", "C002"}, {"CUSTYP", "1"}, {"CUSTNM", "다라공업"}, {"ADDRS1", "부산"}});
    put("IMCUSTMT", {{"CUSTCD", "C003"}, {"CUSTYP", "2"}, {"CUSTNM", "마바학교"}});
    // P4's resident number is one space, not an empty text. Name order (P1, P3, P2, P4) and
    // employee number order (P2 before P1) differ from the order of PATNUM, so a wrong sort key
    // can show.
    for (auto [patnum, sex, resno, name, emp, dept] :
         {std::tuple{"P1", "M", "8001011000001", "갑", "E2", "생산"}, {"P2", "F", "8202022000002", "을", "E1", "총무"},
          {"P3", "", "8503031000003", "병", "E3", "생산"}, {"P4", "M", " ", "정", "E4", "품질"}})
        put("IMPATBAT", {{"PATNUM", patnum}, {"SEXTYP", sex}, {"RESNO", resno}, {"PATNME", name},
                         {"EMPNUM", emp}, {"DEPTNM", dept}, {"IPSADT", "20200101"}});
    // The status decides what counts: G0200 has 3 visits in March 2025, P2's 0310 and 0318 and
    // P4's 0311, while P4's 0316 with status "A" adds none.
    const TongVisit visits[] = {
        {"P1", "20250301", "01", "1", "20250305", "D", "C001", "S0110", {"100", "10", ""}, "50000"},
        {"P1", "20250301", "01", "2", "20250320", "D", "C001", "S0110", {"", "", ""}, "20000"},
        {"P1", "20250301", "01", "3", "20250325", "B", "C001", "", {"", "", ""}, "7000"},
        {"P1", "20250302", "01", "3", "20250328", "B", "C001", "", {"", "", ""}, "9000"},
        {"P2", "20250301", "02", "1", "20250310", "B", "C001", "G0200", {"200", "", ""}, ""},
        {"P2", "20250201", "02", "1", "20250215", "D", "C001", "G0200", {"300", "", ""}, ""},
        {"P3", "20250301", "01", "1", "20250312", "D", "C002", "S0110", {"100", "", ""}, ""},
        {"P3", "20250301", "09", "1", "20250314", "B", "C002", "", {"40", "", ""}, ""},
        {"P4", "20250301", "02", "1", "20250311", "D", "C001", "G0200", {"", "", ""}, ""},
        {"P4", "20250302", "02", "1", "20250316", "A", "C001", "G0200", {"", "", ""}, ""},
        {"P2", "20250302", "01", "1", "20250313", "C", "C001", "S0110", {"", "", ""}, ""},
        {"P1", "20240301", "01", "1", "20240310", "D", "C001", "S0110", {"500", "", ""}, "", "2024"},
        {"P2", "20250303", "02", "1", "20250318", "D", "C003", "G0200", {"", "", ""}, ""},
    };
    for (const TongVisit& v : visits) {
        // The request number is made from the billed amount, 50000 giving "Q50000", so the amounts
        // must differ to keep the numbers apart. Only status "D" gets a JUGDAT, equal to the
        // examination date.
        row("IMRESVMT", {{"PATNUM", v.patnum}, {"EXMDAT", v.exmdat}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", v.kind}, {"EXMSEQ", v.round}, {"ORDDAT", v.orddat}, {"STATUS", v.status},
                         {"CUSTCD", v.custcd}, {"PKGCOD", v.pkgcod}, {"PKGAMT", v.amounts[0]},
                         {"PADAMT", v.amounts[1]}, {"CADAMT", v.amounts[2]}, {"EXAMYY", v.year},
                         {"CRQNUM", *v.billed ? QStringLiteral("Q") + v.billed : QString()},
                         {"CRQAMT", v.billed}, {"JUGDAT", *v.status == 'D' ? v.orddat : ""}});
        // Later rounds get no package line even if they name a package, as P1's 0320 round does.
        // Reserved and cancelled visits do get one, so a query has to look at the visit's status
        // to leave them out. PKGNME repeats the code here, so an expected name such as "특수A" can
        // only come from IMPAKGMT.
        if (*v.pkgcod && QLatin1String(v.round) == QLatin1String("1"))
            put("IMRESVPT", {{"PATNUM", v.patnum}, {"EXMDAT", v.exmdat}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", v.kind}, {"EXMSEQ", v.round}, {"PKGCOD", v.pkgcod}, {"PKGNME", v.pkgcod},
                             {"PKGTYP", "01"}, {"ORDDAT", v.orddat}, {"EXAMYY", v.year}});
    }
    // Two more lines on P1's 0305 visit. S0120 makes C001 count 3 examinees but 4 lines in March;
    // X0000 has type "02" and must stay out of the package list.
    for (auto [pkgcod, type] : {std::pair{"S0120", "01"}, {"X0000", "02"}})
        put("IMRESVPT", {{"PATNUM", "P1"}, {"EXMDAT", "20250301"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"PKGCOD", pkgcod}, {"PKGNME", pkgcod},
                         {"PKGTYP", type}, {"ORDDAT", "20250305"}, {"EXAMYY", "2025"}});
    for (auto [pkgcod, name] : {std::pair{"S0110", "특수A"}, {"S0120", "특수B"}, {"G0200", "일반"}})
        put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", pkgcod}, {"PKGNME", name}});
    // These are report codes; the "R1" and "R2" among the findings below are disease codes and
    // have nothing to do with them.
    for (auto [rep, cust, from, to] :
         {std::tuple{"R1", "C001", "20250310", "20250312"}, {"R2", "C001", "20250320", "20250321"},
          {"R3", "C002", "20250401", "20250402"}, {"R4", "C003", "20250315", "20250316"}})
        put("MEAREPMT", {{"REPCOD", rep}, {"CUSTCD", cust}, {"EXAMYY", "2025"}, {"STADAT", from}, {"ENDDAT", to}});
    struct Line {
        const char *patnum, *kind, *round, *orddat, *jugcod, *jugtyp, *pkgtyp, *relcod;
    };
    // All lines belong to reservation 20250301, and orddat must repeat that of the visit's round.
    // P2 has none, which is what the search for rounds without findings relies on.
    for (const Line& l : {Line{"P1", "01", "1", "20250305", "J1", "D1", "01", "R1"},
                          Line{"P1", "01", "2", "20250320", "J2", "C1", "01", ""},
                          Line{"P3", "01", "1", "20250312", "J1", "D1", "01", ""},
                          Line{"P4", "02", "1", "20250311", "J3", "C2", "02", "R2"}})
        put("IMJUDGMT", {{"PATNUM", l.patnum}, {"EXMDAT", "20250301"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", l.kind}, {"EXMSEQ", l.round}, {"ORDDAT", l.orddat}, {"JUGCOD", l.jugcod},
                         {"JUGNME", QStringLiteral("소견") + l.jugcod}, {"JUGTXT", QStringLiteral("조치") + l.jugcod},
                         {"JUGTYP", l.jugtyp}, {"PKGTYP", l.pkgtyp}, {"RELCOD", l.relcod}, {"EXAMYY", "2025"}});
    // Both years are written so that P1's 2024 result has its item too; its absence from a list is
    // then due to the visit, not to a missing item.
    for (auto [exmcod, type] : {std::pair{"L0001", "N"}, {"L0002", "T"}, {"L0009", "N"}})
        for (const char* year : {"2024", "2025"})
            put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", exmcod}, {"EXMNMK", exmcod}, {"RSLTYP", type}});
    struct Result {
        const char *patnum, *exmdat, *kind, *round, *orddat, *ordnum, *exmcod, *reslt1, *usetyp, *year;
    };
    // The rows to be left out each fail for one reason: P4's L0002 has USETYP "N" beside an L0001
    // in use, and P1's L0009 is in use but of a code the tests do not ask for.
    for (const Result& e : {Result{"P1", "20250301", "01", "1", "20250305", "1", "L0001", "120", "Y", "2025"},
                            Result{"P1", "20250301", "01", "1", "20250305", "9", "L0009", "1", "Y", "2025"},
                            Result{"P1", "20250301", "01", "2", "20250320", "2", "L0002", "150", "Y", "2025"},
                            Result{"P1", "20240301", "01", "1", "20240310", "1", "L0001", "80", "Y", "2024"},
                            Result{"P4", "20250301", "02", "1", "20250311", "1", "L0001", "70", "Y", "2025"},
                            Result{"P4", "20250301", "02", "1", "20250311", "2", "L0002", "55", "N", "2025"},
                            Result{"P4", "20250302", "02", "1", "20250316", "1", "L0001", "60", "Y", "2025"}})
        put("IMEXAMMT", {{"PATNUM", e.patnum}, {"EXMDAT", e.exmdat}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", e.kind}, {"EXMSEQ", e.round}, {"ORDDAT", e.orddat}, {"ORDNUM", e.ordnum}, {"EXMCOD", e.exmcod},
                         {"RESLT1", e.reslt1}, {"USETYP", e.usetyp}, {"EXAMYY", e.year}});
}
