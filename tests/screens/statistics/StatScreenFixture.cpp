/*
 * Fills the test database with one small, connected set of checkup data before each statistics
 * screen test. After the base fixture is ready, SetUp writes the code names and workplaces, then
 * the examinees, their visits and packages, and last the findings, items and results, each through
 * row(). The tables are joined only by repeated key values such as examinee, checkup date, kind
 * and round, so a key changed in one block must be changed in the others. The screen tests compare
 * exact counts, sums and texts with these rows, so an added visit can change several expectations.
 */
#include "StatScreenFixture.h"

#include <tuple>
#include "platform/core/Settings.h"
#include "platform/db/Schema.h"

QStringList StatScreenTest::tables() const { return allDeclaredTables(); }

// Builds one INSERT from name and value pairs; names, markers and parameters grow together. {"A",
// "1"} and {"B", ""} give "(A) VALUES (:A)". Values are bound, but the table and column names go
// into the SQL as they are, so they must be plain identifiers. At least one value must be
// non-empty, or the column list is empty.
void StatScreenTest::row(const QString& table, const std::vector<std::pair<const char*, QString>>& cols)
{
    const db::Table* t = db::Schema::find(table);
    QStringList names, marks;
    db::Params params;
    for (const auto& [name, value] : cols) {
        // An empty value leaves its column out of the statement, so the column gets its default or
        // NULL, not an empty string. The blocks below rely on this for fields that do not apply.
        if (value.isEmpty())
            continue;
        names << QLatin1String(name);
        marks << QLatin1Char(':') + QLatin1String(name);
        // The schema decides whether the text is bound as a number. A table or column it does not
        // know is bound as text.
        params.push_back({QLatin1String(name).toString(), t && t->isNumeric(QLatin1String(name))
                                                              ? db::Value::numeric(value)
                                                              : db::Value::fromText(value)});
    }
    // The arg call with several strings replaces all markers in one pass, so a "%" inside an
    // inserted name is not expanded again.
    exec("QVSOCSD", QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")),
         params);
}

void StatScreenTest::SetUp()
{
    DbTest::SetUp();
    // Without a usable database nothing is seeded; the derived fixtures repeat this check, because
    // this return ends only this function.
    if (!ready())
        return;
    resetTestSettings();
    // Only the first entry names std::tuple, which gives the braced list its type; the others
    // convert to it. The loops below use the same form.
    for (auto [grp, cod, nme] :
         {std::tuple{"KND", "01", "특수검진"}, {"KND", "02", "일반검진"}, {"KND", "07", "생애전환기검진"},
          {"KND", "09", "수시검진"}, {"KND", "10", "배치전검진"}, {"SBK", "1", "상반기"}, {"TYP", "1", "내원"}, {"SEQ", "1", "1차"},
          {"SEQ", "2", "2차"}, {"UPJ", "U1", "제조업"}, {"JBG", "J1", "서울청"}, {"WOK", "W1", "가"},
          {"REL", "R0", "기타질환"}, {"REL", "R1", "당뇨"}, {"REL", "R2", "고혈압"}, {"JGC", "C1", "일반질병 요관찰"},
          {"JGC", "D1", "직업병 유소견"}, {"MAN", "M1", "추적검사"}, {"MAN", "M2", "근무중치료"}})
        row("IMOCODMT", {{"GRPCOD", grp}, {"DTLCOD", cod}, {"DTLNME", nme}, {"USETYP", "Y"}});
    // The trade is "제조" on the workplace but "제조업" in the code table under U1, so a test can tell
    // which of the two a screen reads.
    row("IMCUSTMT", {{"CUSTCD", "C001"}, {"CUSTYP", "1"}, {"CUSTNM", "가나상사"}, {"ADDRS1", "서울"},
                     {"ADDRS2", "1동"}, {"TELNO1", "02-1"}, {"CEONME", "김대표"}, {"UPJOCD", "U1"},
                     {"UPJONM", "제조"}, {"SAUPNO", "1234567890"}, {"OPENNO", "O1"}, {"JBGSCD", "J1"},
                     {"JBGSNM", "서울청"}, {"CONTA1", "이담당"}});
    // Most fields are left out here, to show how a screen treats a workplace with hardly any
    // details.
    row("IMCUSTMT", {{"CUSTCD", "C002"}, {"CUSTYP", "1"}, {"CUSTNM", "다라공업"}, {"ADDRS1", "부산"}});
    // The employee numbers run against the examinee numbers: P2 has E1 and P1 has E2, so sorting
    // by one or the other gives a different order.
    for (auto [patnum, sex, resno, name, emp, dept] :
         {std::tuple{"P1", "M", "8001011000001", "갑", "E2", "생산"}, {"P2", "F", "8202022000002", "을", "E1", "총무"},
          {"P3", "M", "8503031000003", "병", "E3", "생산"}, {"P4", "M", "8604041000004", "정", "E4", "품질"}})
        row("IMPATBAT", {{"PATNUM", patnum}, {"SEXTYP", sex}, {"RESNO", resno}, {"PATNME", name},
                         {"EMPNUM", emp}, {"DEPTNM", dept}, {"IPSADT", "20200101"}});
    // The year has a default, so only the visit of 2024 has to name one. The billed field has
    // three states: empty is not billed, "-" is billed without an amount, and anything else is the
    // amount.
    struct Visit {
        const char *patnum, *exmdat, *kind, *round, *orddat, *status, *custcd, *pkgcod, *pkgamt, *padamt, *billed;
        const char* year = "2025";
    };
    const Visit visits[] = {
        {"P1", "20250301", "01", "1", "20250305", "D", "C001", "S0110", "100000", "10000", "50000"},
        {"P1", "20250301", "01", "2", "20250320", "D", "C001", "S0110", "", "", "20000"},
        {"P1", "20250301", "01", "3", "20250325", "B", "C001", "", "", "", "7000"},
        {"P1", "20250302", "01", "3", "20250328", "B", "C001", "", "", "", "9000"},
        {"P2", "20250301", "02", "1", "20250310", "B", "C001", "G0207", "200000", "", ""},
        {"P4", "20250301", "02", "1", "20250311", "D", "C001", "G0207", "", "", ""},
        {"P3", "20250301", "10", "1", "20250312", "D", "C002", "S0110", "100000", "", ""},
        {"P2", "20250303", "01", "1", "20250315", "D", "C001", "S0110", "", "", "-"},
        {"P1", "20240301", "01", "1", "20240310", "D", "C001", "S0110", "500000", "", "", "2024"},
    };
    for (const Visit& v : visits) {
        // A bill number is written for both billed states, the amount only for a real one. P2's
        // visit of 20250315 thus has a bill number and no amount.
        const bool billed = *v.billed != 0;
        const bool amount = billed && QLatin1String(v.billed) != QLatin1String("-");
        row("IMRESVMT", {{"PATNUM", v.patnum}, {"EXMDAT", v.exmdat}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", v.kind}, {"EXMSEQ", v.round}, {"ORDDAT", v.orddat}, {"STATUS", v.status},
                         {"CUSTCD", v.custcd}, {"PKGCOD", v.pkgcod}, {"PKGAMT", v.pkgamt}, {"PADAMT", v.padamt},
                         {"EXAMYY", v.year}, {"CRQNUM", billed ? QStringLiteral("Q") + v.orddat : QString()},
                         {"CRQAMT", amount ? v.billed : ""}, {"JUGDAT", *v.status == 'D' ? v.orddat : ""}});
        // Only first rounds with a package get their line here; the lines of P1's later rounds
        // have other names and types and follow after the loop.
        if (*v.pkgcod && *v.round == '1')
            row("IMRESVPT", {{"PATNUM", v.patnum}, {"EXMDAT", v.exmdat}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", v.kind}, {"EXMSEQ", v.round}, {"PKGCOD", v.pkgcod},
                             {"PKGNME", *v.pkgcod == 'S' ? "특수A" : "일반A"}, {"PKGTYP", "01"},
                             {"ORDDAT", v.orddat}, {"EXAMYY", v.year}});
    }
    // All three lines belong to P1's reservation of 20250301, so the third round reserved on
    // 20250302 has no package line.
    for (auto [round, pkgcod, name, type] : {std::tuple{"1", "X0000", "일반B", "02"}, {"2", "S0110", "특수2차", "01"},
                                             {"3", "S0130", "추적", "10"}})
        row("IMRESVPT", {{"PATNUM", "P1"}, {"EXMDAT", "20250301"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", round}, {"PKGCOD", pkgcod}, {"PKGNME", name},
                         {"PKGTYP", type}, {"EXAMYY", "2025"}});
    // S0110 stands here twice, as "특수A" for round 1 and "특수2차" for round 2, so its name can be
    // found only with the round.
    for (auto [round, pkgcod, name] : {std::tuple{"1", "S0110", "특수A"}, {"1", "G0207", "일반A"},
                                       {"1", "X0000", "일반B"}, {"2", "S0110", "특수2차"}, {"3", "S0130", "추적"}})
        row("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", round}, {"PKGCOD", pkgcod}, {"PKGNME", name}});
    row("MEAREPMT", {{"REPCOD", "R1"}, {"CUSTCD", "C001"}, {"EXAMYY", "2025"}, {"STADAT", "20250310"},
                     {"ENDDAT", "20250312"}});
    struct Line {
        const char *patnum, *kind, *round, *orddat, *jugcod, *jugtyp, *pkgtyp, *relcod, *wokcod;
    };
    // Each line repeats the kind, round and order date of a visit above whose checkup date is
    // 20250301, the date written for all of them.
    for (const Line& l : {Line{"P1", "01", "1", "20250305", "J1", "D1", "01", "R1", "W1"},
                          Line{"P1", "01", "2", "20250320", "J2", "C1", "01", "R1", ""},
                          Line{"P3", "10", "1", "20250312", "J1", "D1", "10", "R1", ""},
                          Line{"P4", "02", "1", "20250311", "J3", "C2", "02", "R2", ""}}) {
        row("IMJUDGMT", {{"PATNUM", l.patnum}, {"EXMDAT", "20250301"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", l.kind}, {"EXMSEQ", l.round}, {"ORDDAT", l.orddat}, {"JUGCOD", l.jugcod},
                         {"JUGNME", QStringLiteral("소견") + l.jugcod}, {"JUGTXT", QStringLiteral("조치") + l.jugcod},
                         {"JUGTYP", l.jugtyp}, {"PKGTYP", l.pkgtyp}, {"RELCOD", l.relcod}, {"WOKCOD", l.wokcod},
                         {"EXAMYY", "2025"}});
    }
    for (auto [round, orddat, jugcod, noxcod, noxnme] : {std::tuple{"1", "20250305", "J1", "M1", "추적검사"},
                                                         {"2", "20250320", "J2", "M2", "근무중치료"}})
        row("IMJUDGNT", {{"PATNUM", "P1"}, {"EXMDAT", "20250301"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", round}, {"ORDDAT", orddat}, {"JUGCOD", jugcod}, {"NOXTYP", "2"},
                         {"NOXCOD", noxcod}, {"NOXNME", noxnme}, {"EXAMYY", "2025"}});
    // J3 gets no item, so P4's finding leads to no measured result.
    for (auto [jugcod, exmcod] : {std::pair{"J1", "L0001"}, {"J2", "L0002"}})
        row("IMPITEMT", {{"GRPCOD", "EXM"}, {"JUGCOD", jugcod}, {"EXMCOD", exmcod}});
    for (auto [exmcod, name, seq] : {std::tuple{"L0001", "혈당", "1"}, {"L0002", "혈압", "2"}})
        row("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", exmcod}, {"EXMNMK", name}, {"EXMNME", name},
                         {"RSLTYP", "N"}, {"PRNGRP", "1"}, {"PRNSEQ", seq}, {"USETYP", "Y"}});
    for (auto [patnum, kind, round, orddat, exmcod, result] :
         {std::tuple{"P1", "01", "1", "20250305", "L0001", "120"}, {"P1", "01", "2", "20250320", "L0002", "150"},
          {"P3", "10", "1", "20250312", "L0001", "99"}})
        row("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", "20250301"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", kind}, {"EXMSEQ", round}, {"ORDDAT", orddat}, {"ORDNUM", "1"},
                         {"EXMCOD", exmcod}, {"RESLT1", result}, {"USETYP", "Y"}, {"EXAMYY", "2025"}});
    // Every finding code used above is marked as selected.
    for (auto [jugcod] : {std::tuple{"J1"}, {"J2"}, {"J3"}})
        row("IMJUDGPT", {{"JUGCOD", jugcod}, {"SELTYP", "Y"}});
}

void StatScreenTest::TearDown() { DbTest::TearDown(); }
