#pragma once
// Fixture of the item record tests: one standard visit, its item rows, and the
// master, visit and judgement rows the lists join, written with plain SQL.
#include <QStringList>
#include "platform/db/Schema.h"
#include "records/exam/RIMEXAMMT.h"
#include "support/DbFixture.h"
#include "support/Rows.h"

// The standard visit: examinee "P0001", reserved and examined on kDay, kind "01",
// round "1".
inline const QString kDay = QStringLiteral("20250310");
inline const QString kPat = QStringLiteral("P0001");
// Its visit key and examination date, as the operations take them.
#define VISIT kPat, kDay, "1", "1", "01", "1", kDay

// Tables of other record classes that the item statements read (package lines,
// findings, X-ray finding codes): their declarations where they exist, else the
// columns the statements read, with an index on the visit where asked.
void createReadTables(const QString& database, bool withIndexes = false);

class ExamTest : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMEXAMMT", "QVSITEMT", "IMOCODMT", "IMOCODET", "IMRESVMT", "IMPATBAT", "IMJUDGAT",
                "IMJUDGPT", "IMPAKGDT", "IMPITEMT", "IMOITEMT", "IMHCODMT", "IMCITEMT"};
    }
    void SetUp() override;

    // An item row of the standard visit: item exmcod in use, ordered ("N") under kind
    // type "01", numeric, without result; then the given values. ORDNUM is drawn
    // from the fixture's counter unless given.
    IMEXAMMTRow itemRow(const QString& exmcod, ColumnTexts given = {});
    // The row stored with plain SQL.
    void item(const QString& exmcod, ColumnTexts given = {}, const QString& database = "QVSOCSD");
    static void putRow(const IMEXAMMTRow& r, const QString& database = "QVSOCSD");

    // An item master row of year "2025" in print group "01" at place "001", printed
    // (EXMTYP "Y") and entered (CHATYP "Y"), numeric, unpriced; then the given values.
    static void master(const QString& exmcod, ColumnTexts given = {});
    // A print group of code group "EPG".
    static void printGroup(const QString& code, const QString& name, const QString& seq);
    // The standard visit row (received, "B"); then the given values.
    static void visit(ColumnTexts given = {});
    // A row of the standard visit in a table of the visit (package lines, findings,
    // X-ray finding codes): the visit key and ORDDAT, then the given columns.
    static void visitLine(const QString& table, ColumnTexts given);

    // The values of one column of a statement's rows.
    static QStringList col(const QString& sql) { return column("QVSOCSD", sql); }

    int next_ = 1;
};

// Shorthand: the fields' texts of a list read, row by row.
inline QStringList list(const db::Field& f)
{
    return f.list();
}
