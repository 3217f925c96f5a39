#pragma once
// Fixture of the statistics-menu queries: two checkup years of three workplaces,
// written by plain SQL.
//
// Workplaces C001 "가나상사" and C002 "다라공업" (type "1"), C003 (type "2").
// Examinees P1 M, P2 F, P3 sex empty, P4 M with a blank resident number.
// Visits (kind/round, examination date, status, workplace, package; amounts
// package + personal + company; billed amount):
//   P1 01/1 20250305 D C001 "S0110" 100+10+blank, billed 50000 (reserved 20250301)
//   P1 01/2 20250320 D C001 "S0110" billed 20000
//   P1 01/3 20250325 B C001 billed 7000 (reserved 20250301)
//   P1 01/3 20250328 B C001 billed 9000 (reserved 20250302: a later third round)
//   P2 02/1 20250310 B C001 "G0200" 200           P2 02/1 20250215 D C001 "G0200" 300
//   P3 01/1 20250312 D C002 "S0110" 100            P3 09/1 20250314 B C002 no package 40
//   P4 02/1 20250311 D C001 "G0200"                P4 02/1 20250316 A C001 (reserved only)
//   P2 01/1 20250313 C C001 (cancelled)            P1 01/1 20240310 D C001 "S0110" 500, year 2024
//   P2 02/1 20250318 D C003 "G0200"
// Package lines (type "01" unless said): every first-round visit with a package
// has its package's line; P1's 0305 visit also "S0120" (type "01") and "X0000"
// (type "02"). Package names in 2025 round 1: S0110 "특수A", S0120 "특수B".
// Measurement reports: C001 2025 from 20250310 to 20250312 and 20250320 to 20250321;
// C002 2025 from 20250401; C003 2025 from 20250315.
// Findings: P1 0305 J1 "D1" type 01 related disease R1; P1 0320 J2 "C1" type 01;
//   P3 0312 J1 "D1" type 01; P4 0311 J3 "C2" type 02 related disease R2.
// Item results (item in use unless said; QVSITEMT types L0001 "N", L0002 "T"):
//   P1 0305 L0001 "120", L0009 "1"; P1 0320 L0002 "150"; P1 20240310 L0001 "80";
//   P4 0311 L0001 "70", L0002 "55" not in use; P4 0316 (reserved only) L0001 "60".
#include "platform/db/Record.h"
#include "support/DbFixture.h"
#include <QStringList>
#include <utility>
#include <vector>

namespace tongtest {
// The texts of the fields named, row by row: "a|b|c".
QStringList tongRows(const db::Record& r, const QStringList& fields);
}  // namespace tongtest

class TongTest : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMRESVPT", "IMPATBAT", "IMCUSTMT", "IMPAKGMT", "IMJUDGMT", "MEAREPMT",
                "IMEXAMMT", "QVSITEMT"};
    }
    void SetUp() override;
    // One row; empty values are left out (NULL).
    static void row(const QString& table, const std::vector<std::pair<const char*, QString>>& cols);
};
