#pragma once
// Fixture of the statistics query tests: one small checkup year written by plain
// SQL, shared by every operation's tests.
//
// Period March 2025, application year "2025", half-year "1", form "1".
// Examinees: P01 M job "1", P02 F job empty, P03 sex empty job "3", P04 M job "1",
// P05 F job "2", P06 M job "1" (excluded workplace X99), P07 M job "1" blank RESNO.
// Visits (kind, round, day, status, workplace; package lines by type):
//   P01 01/1 0305 D C001 "01"+"10"     P01 01/2 0320 D C001 "01"
//   P02 02/1 0310 B C001 "02"          P02 02/3 0328 D C001 "02"
//   P03 02/1 0311 A C002 "02"          P03 02/1 0402 D C002 "02" (after the period)
//   P04 01/1 0312 D C002 "01"+"02"     P04 09/1 0315 C C002 "09"
//   P05 07/1 0313 D C001 "07"          P05 07/2 0325 D C001 "07"
//   P05 02/1 0316 B C001 "02" (its package line dated 0317)
//   P06 01/1 0314 D X99  "01"          P07 02/1 0318 D C001 "02"
//   P08 10/1 0302 D C002 "10"
//   P09 07/1 0319 D C001 "07"          P09 07/2 0322 D C001 "07" (another checkup)
//   P02 02/3 0329 B C001 "02" (another checkup)
//   P10 02/1 0330 D C003 "02", P10 09/1 0331 D C003 "09": application year 2024,
//   each with an unmarked finding JN D2 of type "02".
// P08: F job "1"; P09: M job empty, born 2005, hire date no date. Reservation date "202503" + kind
// (April: "20250401").
// Finding codes J1..J9 and JR are marked for statistics, JN is not, JX has no master row.
// Findings (code type package): P01 01/1 J6 C1 01, J7 C1 10, J8 D 01; P01 01/2 J1 C1 01;
//   P02 02/1 J1 J2 J3 D2 02, JN D2 02, JX D 02, J9 CX 02; P02 02/3 J4 D 02;
//   P03 02/1 J1 D2 02 (status A); P04 01/1 J1 D1 01, J2 C1 01, J5 D2 02;
//   P05 07/1 J1 D 07, J2 C1 07; P06 01/1 J1 D1 01; P07 02/1 J1 D2 02; P08 10/1 J1 C2 10;
//   P09 07/1 J1 D 07, J3 D2 07, J2 C 07.
// Life-transition judgements: P05 07/2 0325 "D2" (MAN03), P09 07/2 0322 "D2" (MAN03).
// After-care codes (NOXTYP "2"): P04 J2 MAN03 MAN06, J1 MANX0; P01 J6 MAN02, round 2
//   J1 MAN04; P08 J1 MAN07; P02 J1 MAN05, round 3 J4 MAN05; P09 J1 J3 MAN03, J2 MAN08.
// Disease codes: P02 J1 J2 J4 K02E11, J3 K02I10; P04 J5 K02I10, J1 K01J45; P07 J1 K02I10;
//   P01 J8 K01E11; P06 J1 K01J45; P05 J1 K07E11; P09 J1 K07E11, J3 K07I10; the
//   judgement of P05 K07E11, K07I10, K07J45. Group "DIS": those codes with their
//   package type, names diabetes (E11), hypertension (I10), asthma (J45).
// Group "NOX": 11, 12, 15, 16, 17. Packages of round 1 and their groups: K01 11,
//   K10 11, K02 16, K07 blank, K12 12, K09 99 (no code). Harmful factors of findings:
//   P04 J1 J2 K01; P01 J6 K01 K02 K12; P01 round 2 J1 K01; P06 J1 K01.
// Workplaces C001 (office 3020), C002 (3010); X99 and C003 have no row. Judging
//   doctors: DR1 for P01 (both rounds), P02 and P04's first rounds, DR2 for P07's.
// Chest X-ray "G2101" of the first rounds of P01 (reading XR1 "D-A"), P04 (XR2 "A"),
//   P08 (XR1), P07 (XR1), P02 (XR1, XR3 "E").
// Items of the master: G2101 "chest" (print 2/1), L0001 "blood" (1/5), the blood
//   count in both rounds of P01. Consent "Y" on P02's first round.
// Second rounds in April: P04 01/2 D, P05 02/2 B, P08 10/2 A.
// Re-examination findings JR (no master row): P01 01/1 R 01, P01 01/2 R 01 with a
//   remark, P02 02/1 R 02, P04 01/1 R 02 remark " ", P05 02/1 R1 02, P07 02/1 R 02,
//   P08 10/1 R 10. P01 01/1 also J9 "A" 01; his J6 has related-disease code RC1.
#include <QStringList>
#include <ostream>
#include <utility>
#include <vector>
#include "platform/db/Record.h"
#include "support/DbFixture.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace statstest {

inline const QString kFrom = QStringLiteral("20250301");
inline const QString kTo = QStringLiteral("20250331");
inline const QString kYear = QStringLiteral("2025");

// The texts of the fields named, row by row: "a|b|c".
QStringList rowsOf(const db::Record& r, const QStringList& fields);

}  // namespace statstest

class StatsTest : public DbTest {
protected:
    QStringList tables() const override;
    void SetUp() override;
    void TearDown() override;

    struct Visit {
        const char* patnum;
        const char* kind;
        const char* round;
        const char* day;  // examination date; the reservation date is the first round's
        const char* status;
        const char* custcd;
        QStringList packageTypes;
        const char* packageDay = nullptr;  // package lines' date when not the visit's
        const char* year = "2025";
    };
    static void visit(const Visit& v);
    static QString exmdatOf(const QString& kind, const QString& day);
    // A finding line of the visit (patnum, kind, round, day "MMDD"); extra columns after.
    static void finding(const QString& patnum, const QString& kind, const QString& round, const QString& day,
                        const QString& jugcod, const QString& jugtyp, const QString& pkgtyp,
                        ColumnValues extra = {});
    static void putRow(const QString& table, const std::vector<std::pair<const char*, QString>>& cols);
    static void judgement7(const QString& patnum, const QString& round, const QString& day, const QString& jugtyp,
                           ColumnValues extra = {});
    static void examinee(const QString& patnum, const QString& sex, const QString& job, const QString& resno,
                         const QString& hired = {});
};
