#pragma once
// Fixture of the statistics screens: two checkup years of three workplaces with
// packages of several kinds, a measured workplace, billed special checkups in
// three rounds and confirmed findings with related-disease codes.
//
// Kinds: 01 "특수검진", 02 "일반검진", 07 "생애전환기검진", 09 "수시검진" (in no package), 10 "배치전검진".
// Packages S0110 "특수A" (kinds 01 and 10), G0207 "일반A" (02 and 07), S0130 "추적".
// Visits (kind/round, date, status, workplace, package, amount, billed):
//   P1 01/1 20250305 D C001 S0110 100000+10000, billed 50000; lines S0110 "01", X0000 "02"
//   P1 01/2 20250320 D C001 S0110, billed 20000; line S0110 "특수2차" "01"
//   P1 01/3 20250325 B C001, billed 7000; line S0130 "추적" "10"
//   P1 01/3 20250328 B C001, billed 9000 (another reservation: a later third round)
//   P2 02/1 20250310 B C001 G0207 200000      P4 02/1 20250311 D C001 G0207
//   P3 10/1 20250312 D C002 S0110 100000      P2 01/1 20250315 D C001 S0110, billed, no amount
//   P1 01/1 20240310 D C001 S0110 500000, year 2024
// Measured: C001 from 20250310 to 20250312 (2025).
// Findings: P1 0305 J1 "D1" related R1, fitness W1, after-care M1;
//   P1 0320 J2 "C1" related R1, after-care M2 on the second round only;
//   P3 0312 J1 "D1" related R1; P4 0311 J3 "C2" related R2.
// Items of the findings (group "EXM"): J1 -> L0001 "혈당", J2 -> L0002 "혈압";
//   results P1 L0001 "120" (round 1), L0002 "150" (round 2), P3 L0001 "99".
#include "support/DbFixture.h"
#include <QStringList>
#include <utility>
#include <vector>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class StatScreenTest : public DbTest {
protected:
    QStringList tables() const override;
    void SetUp() override;
    void TearDown() override;
    static void row(const QString& table, const std::vector<std::pair<const char*, QString>>& cols);
};
