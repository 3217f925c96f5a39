#pragma once
// Fixture of the charge journal, cash book and closing sums tests: charge rows of
// a standard visit, and the visit, receipt, examinee and workplace rows the money
// lists join, written with plain SQL.
#include <QStringList>
#include "records/exam/RIMMAGAMT.h"
#include "support/DbFixture.h"
#include "support/Rows.h"

// The standard visit: examinee "P0001", reserved and examined on kChargeDay, form
// "1", kind "01", round "1", workplace "H0001".
inline const QString kChargeDay = QStringLiteral("20250310");
#define CHARGE_VISIT "P0001", kChargeDay, "1", "1", "01", "1"
// Its visit key and the event day kChargeDay, as the operations take them.
#define CHARGE_DAY CHARGE_VISIT, kChargeDay

class ChargeTest : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMMAGAMT", "IMRESVMT", "IMRECEMT", "IMPATBAT", "IMCUSTMT", "IMMACAST", "IMMASUMT"};
    }

    using DbTest::put;
    // A charge row of the standard visit on kChargeDay, number 1: a reception row
    // ("접수자료", RCPTYP "N") with every amount 0 and no card data; then the given values.
    static IMMAGAMTRow charge(ColumnTexts given = {});
    // The row stored with plain SQL.
    static void put(const IMMAGAMTRow& r, const QString& database = "QVSOCSD");
    // The same with audit columns of its own ({"EDITIP", "ws1"} ...).
    static void putWithStamps(const IMMAGAMTRow& r, ColumnTexts stamps);
    static void putCharge(ColumnTexts given, const QString& database = "QVSOCSD") { put(charge(given), database); }

    // The standard visit, received ("B"), open, with package and workplace amounts;
    // then the given values (another key part makes another visit).
    static void visit(ColumnTexts given = {});
    // An unpaid receipt of the standard visit raised on kChargeDay; then the given values.
    static void receipt(ColumnTexts given = {});
    // An examinee with a resident number.
    static void examinee(const QString& patnum, const QString& name, ColumnTexts given = {});
    static void workplace(const QString& custcd, const QString& custyp, const QString& name);

    // The values of one column of a statement's rows, in the in-house database.
    static QStringList col(const QString& sql) { return column("QVSOCSD", sql); }
    // "ORDNUM:REMARK" of the charge rows of a database, in number order.
    static QStringList journal(const QString& database = "QVSOCSD");
};
