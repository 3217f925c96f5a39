/*
 * Builds the database content for the item record tests without going through the record class
 * under test. SetUp() prepares the tables; the row helpers then start from fixed defaults, lay the
 * caller's values over them and turn the result into an INSERT. Item and master rows pass through
 * typed row structs whose member list supplies the column names, while visit and visit line rows
 * are merged from plain name and value pairs.
 */
#include "ExamFixture.h"
#include "MergedInsert.h"
#include "records/master/RQVSITEMT.h"

using examtest::insertMerged;

namespace {

// Columns of the package lines, findings and X-ray finding codes that the item
// statements read.
const char* const kReadTables[][3] = {
    {"IMRESVPT", "PKGCOD TEXT, PKGTYP TEXT, EXAMYY TEXT", "PATNUM, ORDDAT"},
    {"IMJUDGMT", "JUGCOD TEXT, RELCOD TEXT", "PATNUM, ORDDAT"},
    {"IMEXRAYT", "EXMCOD TEXT, JUGCOD TEXT", "PATNUM, ORDDAT, EXMCOD"},
};

}  // namespace

void ExamTest::SetUp()
{
    // The base set-up has to run first, because ready() is asked on its outcome; when it says no,
    // the extra tables are not attempted.
    DbTest::SetUp();
    if (!ready())
        return;
    createReadTables("QVSOCSD");
}

void createReadTables(const QString& database, bool withIndexes)
{
    for (const auto& [name, columns, index] : kReadTables) {
        // A declared table is created from its declaration, so the literals above and withIndexes
        // then have no effect.
        if (db::Schema::find(name)) {
            db::Schema::create(db::Databases::session(database), {name});
            continue;
        }
        db::Session& s = db::Databases::session(database);
        // The seven leading columns are the ones standardKey() fills, which is why kReadTables
        // lists just the additional ones.
        s.run(QStringLiteral("CREATE TABLE %1 (PATNUM TEXT, EXMDAT TEXT, EXMSBK TEXT, EXMTYP TEXT, "
                             "EXMKND TEXT, EXMSEQ TEXT, ORDDAT TEXT, %2)")
                  .arg(QLatin1String(name), QLatin1String(columns)));
        if (withIndexes)
            s.run(QStringLiteral("CREATE INDEX %1_K ON %1 (%2)").arg(QLatin1String(name), QLatin1String(index)));
    }
}

IMEXAMMTRow ExamTest::itemRow(const QString& exmcod, ColumnTexts given)
{
    IMEXAMMTRow r;
    r.PATNUM = kPat;
    r.EXMDAT = kDay;
    r.EXMSBK = "1";
    r.EXMTYP = "1";
    r.EXMKND = "01";
    r.EXMSEQ = "1";
    r.ORDDAT = kDay;
    // The counter advances even when the caller gives an ORDNUM, so repeated rows of one item code
    // still get different numbers by default.
    r.ORDNUM = QString::number(next_++);
    r.PKGCOD = "P0101";
    r.EXMCOD = exmcod;
    r.SLIPCD = "L20";
    r.RSLTYP = "D";
    r.ADDTYP = "N";
    r.CUSTCD = "H0001";
    r.KNDTYP = "01";
    r.USETYP = "Y";
    r.EXAMYY = "2025";
    return setColumns(r, given);
}

void ExamTest::putRow(const IMEXAMMTRow& r, const QString& database)
{
    QStringList names, marks;
    db::Params params;
    // Names, marks and parameters grow in the same pass, so PATNUM is always paired with :PATNUM.
    for (const db::RowMember<IMEXAMMTRow>& m : IMEXAMMTRow::members()) {
        const QString name = QString::fromLatin1(m.name);
        const QString& v = r.*(m.member);
        names << name;
        marks << ":" + name;
        params.push_back({name, name == "ORDNUM" ? db::Value::numeric(v) : db::Value::fromText(v)});
    }
    exec(database, QStringLiteral("INSERT INTO IMEXAMMT (%1) VALUES (%2)").arg(names.join(", "), marks.join(", ")),
         params);
}

void ExamTest::item(const QString& exmcod, ColumnTexts given, const QString& database)
{
    putRow(itemRow(exmcod, given), database);
}

void ExamTest::master(const QString& exmcod, ColumnTexts given)
{
    QVSITEMTRow r;
    r.EXAMYY = "2025";
    r.EXMCOD = exmcod;
    // The two names differ in their prefix so that a test can tell which column a list returned.
    r.EXMNMK = "k-" + exmcod;
    r.EXMNME = "n-" + exmcod;
    r.SLIPCD = "L20";
    r.EXMAMT = r.INSAMT = r.NATAMT = "0";
    r.RSLTYP = "D";
    r.USETYP = "Y";
    r.CHATYP = "Y";
    r.PRNGRP = "01";
    r.PRNSEQ = "001";
    r.EXMTYP = "Y";
    setColumns(r, given);
    QStringList names, marks;
    db::Params params;
    const db::Table* t = db::Schema::find("QVSITEMT");
    for (const db::RowMember<QVSITEMTRow>& m : QVSITEMTRow::members()) {
        const QString name = QString::fromLatin1(m.name);
        const QString& v = r.*(m.member);
        // An empty numeric value is left out of the INSERT instead of being converted, and the
        // column takes its default.
        if (t->isNumeric(name) && v.isEmpty())
            continue;
        names << name;
        marks << ":" + name;
        params.push_back({name, t->isNumeric(name) ? db::Value::numeric(v) : db::Value::fromText(v)});
    }
    exec("QVSOCSD", QStringLiteral("INSERT INTO QVSITEMT (%1) VALUES (%2)").arg(names.join(", "), marks.join(", ")),
         params);
}

void ExamTest::printGroup(const QString& code, const QString& name, const QString& seq)
{
    put("IMOCODMT", {{"GRPCOD", "EPG"}, {"DTLCOD", code}, {"DTLNME", name}, {"DTLSEQ", seq}, {"USETYP", "Y"}});
}

namespace {

std::vector<std::pair<const char*, QString>> standardKey()
{
    return {{"PATNUM", kPat}, {"EXMDAT", kDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
            {"EXMKND", "01"}, {"EXMSEQ", "1"},  {"ORDDAT", kDay}};
}

}  // namespace

void ExamTest::visit(ColumnTexts given)
{
    auto cols = standardKey();
    // Key and visit columns form one list, so a test can replace either kind, such as EXMDAT
    // together with STATUS.
    cols.insert(cols.end(), {{"STATUS", "B"}, {"CUSTYP", "N"}, {"EXAMYY", "2025"}, {"CUSTCD", "H0001"}});
    insertMerged("IMRESVMT", cols, given);
}

void ExamTest::visitLine(const QString& table, ColumnTexts given)
{
    insertMerged(table, standardKey(), given);
}
