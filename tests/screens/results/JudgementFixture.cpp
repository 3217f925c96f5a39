/*
 * Writes the rows a judgement starts from and reads back what it left, as short strings a test can
 * compare. A JudgedVisit carries the key that ties a visit to its packages and items, and the same
 * key selects the rows for reading. Rules and patterns stand apart from visits and are joined by
 * their JUGCOD. The fixture keeps running numbers for items and rules and remembers which patterns
 * it has written, so a test can add data in small calls without numbering it.
 */
#include "JudgementFixture.h"

void JudgementTest::SetUp()
{
    DbTest::SetUp();
    if (!ready())
        return;
    // item() writes C1 as the customer of its rows, so that workplace exists before a test adds
    // data.
    workplace("C1", "N");
}

void JudgementTest::visit(const JudgedVisit& v, const QString& resno, const QString& custcd, const QString& pkgcod,
                          ColumnValues more)
{
    // The patient row is written on the first visit only. A later visit of the same patient adds
    // just its own row, and the resno then passed has no effect. An empty resno is built from the
    // last character of PATNUM: P1 gives 8501011234561.
    if (column("QVSOCSD", "SELECT PATNUM FROM IMPATBAT WHERE PATNUM = '" + v.PATNUM + "'").isEmpty())
        put("IMPATBAT", {{"PATNUM", v.PATNUM},
                         {"RESNO", resno.isEmpty() ? "850101123456" + v.PATNUM.right(1) : resno},
                         {"PATNME", "수진" + v.PATNUM},
                         {"CUSTCD", custcd}});
    put("IMRESVMT", {{"PATNUM", v.PATNUM}, {"EXMDAT", v.EXMDAT()}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                     {"EXMKND", v.EXMKND}, {"EXMSEQ", v.EXMSEQ}, {"ORDDAT", v.ORDDAT}, {"STATUS", "B"},
                     {"JUGTYP", "Y"}, {"CUSTCD", custcd}, {"EXAMYY", "2025"}, {"PKGCOD", pkgcod}});
    // Extra columns are set after the insert, one update each. A column name cannot be a bound
    // parameter, so it goes into the statement text while the values are bound. Rows are found by
    // PATNUM and EXMSEQ, so a patient's visits need different EXMSEQ values to be set apart.
    for (const auto& [c, value] : more)
        exec("QVSOCSD", QStringLiteral("UPDATE IMRESVMT SET %1 = :V WHERE PATNUM = :P AND EXMSEQ = :S").arg(c),
             {{"V", db::Value::fromText(value)}, {"P", db::Value::fromText(v.PATNUM)},
              {"S", db::Value::fromText(v.EXMSEQ)}});
}

void JudgementTest::workplace(const QString& custcd, const QString& jugtyp)
{
    put("IMCUSTMT", {{"CUSTCD", custcd}, {"CUSTYP", "1"}, {"CUSTNM", "사업장" + custcd}, {"JUGTYP", jugtyp}});
}

// Attaches a package to the visit and, where needed, describes the package itself with its items.
void JudgementTest::package(const JudgedVisit& v, const QString& pkgcod, const QString& pkgtyp,
                            const QStringList& items, const QString& noxcod)
{
    put("IMRESVPT", {{"PATNUM", v.PATNUM}, {"EXMDAT", v.EXMDAT()}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                     {"EXMKND", v.EXMKND}, {"EXMSEQ", v.EXMSEQ}, {"PKGCOD", pkgcod}, {"PKGTYP", pkgtyp},
                     {"ORDDAT", v.ORDDAT}, {"EXAMYY", "2025"}});
    // The description is written once for each PKGCOD and EXMSEQ. When a second visit uses the
    // same package, the items and noxcod passed with it are not stored.
    if (count("QVSOCSD", "IMPAKGMT") == 0 ||
        column("QVSOCSD", "SELECT PKGCOD FROM IMPAKGMT WHERE PKGCOD = '" + pkgcod + "' AND EXMSEQ = '" + v.EXMSEQ + "'")
            .isEmpty()) {
        // The description keeps only the last character of pkgtyp, while the visit's own row above
        // keeps it whole: "01" is stored here as "1".
        put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", v.EXMSEQ}, {"PKGCOD", pkgcod}, {"PKGNME", "묶음" + pkgcod},
                         {"PKGTYP", pkgtyp.right(1)}, {"NOXCOD", noxcod}, {"NOXNME", noxcod.isEmpty() ? "" : "유해" + noxcod},
                         {"ENDDAT", "99999999"}});
        for (const QString& it : items) {
            // Each entry is code and result type joined by a colon, as in "T100:D". The colon is
            // required, since both parts are read by index.
            const QStringList p = it.split(':');
            put("IMPAKGDT", {{"EXAMYY", "2025"}, {"EXMSEQ", v.EXMSEQ}, {"PKGCOD", pkgcod}, {"EXMCOD", p[0]},
                             {"ORDTYP", "1"}, {"RSLTYP", p[1]}});
            put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", p[0]}, {"RSLTYP", p[1]}});
        }
    }
}

// ORDNUM comes from a counter shared by all visits of the test, so items are numbered in the order
// they are added. The updates for extra columns also match EXMCOD and so leave the visit's other
// items alone.
void JudgementTest::item(const JudgedVisit& v, const QString& exmcod, const QString& rsltyp, const QString& result,
                         ColumnValues more)
{
    put("IMEXAMMT", {{"PATNUM", v.PATNUM}, {"EXMDAT", v.EXMDAT()}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                     {"EXMKND", v.EXMKND}, {"EXMSEQ", v.EXMSEQ}, {"ORDDAT", v.ORDDAT},
                     {"ORDNUM", QString::number(order_++)}, {"EXMCOD", exmcod}, {"RSLTYP", rsltyp},
                     {"RESLT1", result}, {"KNDTYP", "01"}, {"USETYP", "Y"}, {"CUSTCD", "C1"}, {"EXAMYY", "2025"},
                     {"ADDTYP", "N"}});
    for (const auto& [c, value] : more)
        exec("QVSOCSD",
             QStringLiteral("UPDATE IMEXAMMT SET %1 = :V WHERE PATNUM = :P AND EXMSEQ = :S AND EXMCOD = :C").arg(c),
             {{"V", db::Value::fromText(value)}, {"P", db::Value::fromText(v.PATNUM)},
              {"S", db::Value::fromText(v.EXMSEQ)}, {"C", db::Value::fromText(exmcod)}});
}

// The one pair of limits is stored for both men and women. JUGNUM counts up with each call, so
// rules keep the order in which a test adds them.
void JudgementTest::rule(const QString& exmcod, const QString& kind, const QString& seq, const QString& jugtyp,
                         const QString& jugcod, const QString& low, const QString& high, const QString& custcd,
                         const QString& tagcod)
{
    put("IMJUDGAT", {{"EXAMYY", "2025"}, {"CUSTCD", custcd}, {"EXMKND", kind}, {"EXMSEQ", seq}, {"EXMCOD", exmcod},
                     {"JUGTYP", jugtyp}, {"JUGCOD", jugcod}, {"JUGNUM", QString::number(rule_++)}, {"MALELP", low},
                     {"MALEHP", high}, {"FELELP", low}, {"FELEHP", high}, {"USETYP", "Y"}});
    // Several rules may lead to one finding, so its pattern is written for the first of them only.
    // A test that needs a particular mancod calls pattern() before rule(), which then finds the
    // code already noted.
    if (!patterns_.contains(jugcod))
        pattern(jugcod, jugtyp, tagcod);
}

void JudgementTest::pattern(const QString& jugcod, const QString& jugtyp, const QString& tagcod,
                            const QString& mancod)
{
    // Noted for rule(); pattern() itself does not look for an earlier row.
    patterns_ << jugcod;
    put("IMJUDGPT", {{"JUGCOD", jugcod}, {"JUGNME", "소견" + jugcod}, {"JUGTXT", "내용" + jugcod},
                     {"PKGCOD", "K" + jugcod.left(4)}, {"WOKCOD", "W1"}, {"MANCOD", mancod}, {"DISCOD", "D1"},
                     {"RELCOD", "R1"}, {"TAGCOD", tagcod}, {"JUGTYP", jugtyp}, {"USETYP", "Y"}});
}

// Links a finding to a management code. The code's name is added only when absent, so several
// findings can share one code.
void JudgementTest::management(const QString& jugcod, const QString& mancod)
{
    put("IMJUDGQT", {{"JUGCOD", jugcod}, {"MANCOD", mancod}});
    if (column("QVSOCSD", "SELECT DTLCOD FROM IMOCODMT WHERE GRPCOD = 'MAN' AND DTLCOD = '" + mancod + "'").isEmpty())
        code("MAN", mancod, "관리" + mancod);
}

// The hazard's code is stored in the PKGCOD column, under the group NTG.
void JudgementTest::hazardTag(const QString& noxcod, const QString& tagcod)
{
    put("IMPAKGNT", {{"GRPCOD", "NTG"}, {"EXAMYY", "2025"}, {"PKGCOD", noxcod}, {"TAGCOD", tagcod}});
}

void JudgementTest::code(const QString& group, const QString& code, const QString& name)
{
    put("IMOCODMT", {{"GRPCOD", group}, {"DTLCOD", code}, {"DTLNME", name}, {"DTLSEQ", "1"}, {"USETYP", "Y"}});
}

namespace {
// Begins with a blank so that it can follow a table name directly, and result() adds a further
// condition to it. The values are placed between quotes as they are, so they must not contain a
// quote.
QString jfVisitWhere(const JudgedVisit& v)
{
    return QStringLiteral(" WHERE PATNUM = '%1' AND EXMSEQ = '%2' AND ORDDAT = '%3'").arg(v.PATNUM, v.EXMSEQ, v.ORDDAT);
}
// The queries give no order, so the rows may arrive differently on each engine. Sorting makes the
// lists comparable, and a test must write its expected list in sorted order too.
QStringList jfSorted(QStringList l)
{
    l.sort();
    return l;
}
}  // namespace

// One string for each judgement line, with code, type, package type and count parted by blanks.
QStringList JudgementTest::lines(const JudgedVisit& v)
{
    db::ResultSet r = select("QVSOCSD", "SELECT JUGCOD, JUGTYP, PKGTYP, JUGCNT, JUGNME FROM IMJUDGMT" + jfVisitWhere(v));
    QStringList out;
    for (int i = 0; i < r.rows; ++i)
        out << r.at(0, i) + ' ' + r.at(1, i) + ' ' + r.at(2, i) + ' ' + r.at(3, i);
    return jfSorted(out);
}

QStringList JudgementTest::agents(const JudgedVisit& v)
{
    db::ResultSet r = select("QVSOCSD", "SELECT JUGCOD, NOXTYP, NOXCOD, NOXNME FROM IMJUDGNT" + jfVisitWhere(v));
    QStringList out;
    for (int i = 0; i < r.rows; ++i)
        out << r.at(0, i) + '/' + r.at(1, i) + '/' + r.at(2, i) + '/' + r.at(3, i);
    return jfSorted(out);
}

// One string for each item of the visit, judged or not. An item T100 with both flags empty reads
// "T100=/".
QStringList JudgementTest::flags(const JudgedVisit& v)
{
    db::ResultSet r = select("QVSOCSD", "SELECT EXMCOD, JUGTYP, JUGTP2 FROM IMEXAMMT" + jfVisitWhere(v));
    QStringList out;
    for (int i = 0; i < r.rows; ++i)
        out << r.at(0, i) + '=' + r.at(1, i) + '/' + r.at(2, i);
    return jfSorted(out);
}

QString JudgementTest::result(const JudgedVisit& v, const QString& exmcod)
{
    const QStringList c = column("QVSOCSD", "SELECT RESLT1 FROM IMEXAMMT" + jfVisitWhere(v) + " AND EXMCOD = '" + exmcod + "'");
    // Without a matching row this gives an empty string, so a missing item looks the same as one
    // with no result.
    return c.value(0);
}
