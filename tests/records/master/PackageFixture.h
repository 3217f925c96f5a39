/*
 * Seeds and counts table rows through direct SQL, so that a test can set up or check data without
 * going through the record class it tests. Derived test classes call the static helpers; values
 * travel as bound parameters, and the database name picks where a statement runs.
 */
#pragma once
// Base fixture of the package and code-detail tests: rows of tables that belong
// to other record classes are written with plain SQL.
#include "platform/db/Value.h"
#include "support/DbFixture.h"
#include <QString>

struct ItemRow {
    QString year, code, shortName, name;
    double amount = 0, insurance = 0;
    QString printGroup, printSeq, use = "Y", claim = "Y", resultType = "D";
};

class PackageRecordTest : public DbTest {
protected:
    static db::Value t(const QString& s) { return db::Value::fromText(s); }

    // The reference limits (1 to 9 and 2 to 8) and the unit mg are the same for each item, so a
    // test that depends on other limits has to change the row afterwards.
    static void addItem(const ItemRow& r, const QString& database = "QVSOCSD")
    {
        exec(database,
             "INSERT INTO QVSITEMT (EXAMYY, EXMCOD, EXMNMK, EXMNME, EXMAMT, INSAMT, PRNGRP, PRNSEQ, USETYP, "
             "REQTYP, RSLTYP, MALELP, MALEHP, FELELP, FELEHP, RSTUNT) VALUES (:Y, :C, :K, :N, :A, :I, :G, :S, "
             ":U, :R, :T, '1', '9', '2', '8', 'mg')",
             {{"Y", t(r.year)}, {"C", t(r.code)}, {"K", t(r.shortName)}, {"N", t(r.name)},
              {"A", db::Value::fromNumber(r.amount)}, {"I", db::Value::fromNumber(r.insurance)},
              {"G", t(r.printGroup)}, {"S", t(r.printSeq)}, {"U", t(r.use)}, {"R", t(r.claim)},
              {"T", t(r.resultType)}});
    }

    // A code-table row (groups "EPG", "TAG", "QUS" ...).
    static void addCode(const QString& group, const QString& code, const QString& name, const QString& use = "Y")
    {
        exec("QVSOCSD", "INSERT INTO IMOCODMT (GRPCOD, DTLCOD, DTLNME, USETYP) VALUES (:G, :C, :N, :U)",
             {{"G", t(group)}, {"C", t(code)}, {"N", t(name)}, {"U", t(use)}});
    }

    // The table name is joined into the text because a name cannot be bound, so pass a literal.
    static int count(const QString& database, const QString& table)
    {
        return select(database, "SELECT COUNT(*) AS N FROM " + table).at(0, 0).toInt();
    }
};
