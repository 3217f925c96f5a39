/*
 * Builds the tables that the package-line statements read beyond the fixture's own list, and puts
 * rows into them by column name. SetUp creates them in both databases before a test runs. The
 * added helper lays an item's columns over its defaults and hands them to laterRow, which lays
 * them over the standard visit's key and inserts the result. Both rely on merged, so a test names
 * just the columns it cares about.
 */
#include "PackageLineFixture.h"

namespace {

// The tables of later steps that the package-line statements read: where their own
// classes have not declared them, the columns these tests need.
const char* const kLaterTables[][2] = {
    {"IMEXAMAT", "EXMCOD TEXT, EXAMYY TEXT, ORDDAT TEXT, CELTYP TEXT"},
    {"IMEXAMDT", "EXMCOD TEXT, EXAMYY TEXT, PKGCOD TEXT, KNDTYP TEXT"},
    {"IMPOLL1T", "ORDDAT TEXT, QUECOD TEXT, QUENME TEXT, QUEVAL TEXT"},
    {"IMJUDGMT",
     "ORDDAT TEXT, JUGCOD TEXT, JUGNME TEXT, JUGTXT TEXT, JUGTYP TEXT, WOKCOD TEXT, MANCOD TEXT, "
     "DISCOD TEXT, RELCOD TEXT, PKGCOD TEXT, PKGTYP TEXT"},
};

using Columns = std::vector<std::pair<QString, QString>>;

// The base columns with the given values put in, the others added after them.
Columns merged(Columns base, const Columns& given)
{
    for (const auto& [name, value] : given) {
        bool replaced = false;
        for (auto& c : base)
            if (c.first == name) {
                c.second = value;
                replaced = true;
            }
        // A name given twice is found on its second pass, so the last value wins and no column
        // stands twice in the INSERT.
        if (!replaced)
            base.emplace_back(name, value);
    }
    return base;
}

}  // namespace

void PackageLineTest::SetUp()
{
    VisitTest::SetUp();
    if (!ready())
        return;
    // A read can be sent to the second database, where it must find the tables empty and not
    // missing.
    for (const QString& database : QStringList{"QVSOCSD", "QVSOCSC"})
        for (const auto& [name, columns] : kLaterTables) {
            // A declared table is created from its schema, since the short list above lacks
            // columns that row classes write, such as ADDTYP of IMEXAMAT.
            if (db::Schema::find(name))
                db::Schema::create(db::Databases::session(database), {name});
            else
                exec(database, QStringLiteral("CREATE TABLE %1 (PATNUM TEXT, EXMDAT TEXT, EXMSBK TEXT, EXMTYP TEXT, "
                                              "EXMKND TEXT, EXMSEQ TEXT, %2)")
                                   .arg(name, columns));
        }
}

void PackageLineTest::laterRow(const QString& table, std::vector<std::pair<QString, QString>> given,
                               const QString& database)
{
    const Columns cols = merged(
        {{"PATNUM", "P0001"}, {"EXMDAT", kDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"}, {"EXMSEQ", "1"}},
        given);
    QStringList names, marks;
    db::Params params;
    for (const auto& [name, value] : cols) {
        names << name;
        marks << ":" + name;
        params.push_back({name, db::Value::fromText(value)});
    }
    exec(database, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")),
         params);
}

void PackageLineTest::added(const QString& code, ColumnTexts given)
{
    Columns extra;
    for (const auto& [name, value] : given)
        extra.emplace_back(QString::fromLatin1(name), value);
    laterRow("IMEXAMAT", merged({{"EXMCOD", code}, {"EXAMYY", "2025"}, {"ORDDAT", kDay}, {"CELTYP", "1"}}, extra));
}
