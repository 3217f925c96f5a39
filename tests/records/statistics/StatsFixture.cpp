/*
 * Loads one fixed checkup data set into the QVSOCSD session before each test and gives the tests
 * rowsOf() to compare results as text. SetUp() runs in layers: examinees, visits and findings
 * first, then master rows, updates that mark rows already written, and last the films, factors and
 * re-examination findings. The rows of one visit are tied together only by repeating its key
 * columns, and exmdatOf() keeps the reservation date among them equal across the helpers. An
 * update placed before the insert it relies on would match no row and change nothing.
 */
#include "StatsFixture.h"
#include "platform/core/Config.h"
#include <tuple>

namespace statstest {

// Turns a filled record into one text per row, the named fields joined by '|' in the order asked
// for, so a test can compare a whole result with a list of literals. The separator is not escaped
// in the values. A record whose named fields hold nothing gives an empty list.
QStringList rowsOf(const db::Record& r, const QStringList& fields)
{
    QStringList out;
    int n = 0;
    // The row count is that of the longest field named, so a field with more values than the
    // others still shows its surplus rows instead of being cut to the first field's length.
    for (const QString& f : fields)
        n = std::max(n, r.field(f)->count());
    for (int i = 0; i < n; ++i) {
        QStringList row;
        for (const QString& f : fields)
            row << r.field(f)->at(i);
        out << row.join(QLatin1Char('|'));
    }
    return out;
}

}  // namespace statstest

// SetUp() and its helpers write to each of these tables and to no other; a table newly filled
// there belongs in this list too.
QStringList StatsTest::tables() const
{
    return {"IMRESVMT", "IMRESVPT", "IMPATBAT", "IMJUDGMT", "IMJUDGPT", "IMJUDG7T", "IMJUDGNT",
            "IMPAKGMT", "IMOCODMT", "IMCUSTMT", "IMEXAMMT", "QVSITEMT", "IMEXRAYT"};
}

// Derives the reservation date from kind and day, so that rounds of one checkup share it: P04's
// kind 01 on 0312 and on 0405 both give 20250301. The three special days are matched whatever the
// examinee or kind, so a new visit on one of them takes that date as well.
QString StatsTest::exmdatOf(const QString& kind, const QString& day)
{
    // P03 has two first rounds of kind 02. This date parts the April one from that of 0311, whose
    // reservation date is 20250302.
    if (day == QLatin1String("0402"))
        return QStringLiteral("20250401");
    if (day == QLatin1String("0322"))  // P09's second life-transition checkup, reserved in February
        return QStringLiteral("20250215");
    if (day == QLatin1String("0329"))  // P02's second third round
        return QStringLiteral("20250220");
    return QStringLiteral("202503") + kind;
}


// Writes one finding row under the same key as visit() builds for these arguments; a different
// kind or day would leave the finding without its visit. EXAMYY is 2025 here even for P10, whose
// visit rows carry 2024.
void StatsTest::finding(const QString& patnum, const QString& kind, const QString& round, const QString& day,
                        const QString& jugcod, const QString& jugtyp, const QString& pkgtyp, ColumnValues extra)
{
    std::vector<std::pair<const char*, QString>> cols = {
        {"PATNUM", patnum}, {"EXMDAT", exmdatOf(kind, day)}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
        {"EXMKND", kind}, {"EXMSEQ", round}, {"ORDDAT", "2025" + day}, {"JUGCOD", jugcod},
        {"JUGTYP", jugtyp}, {"PKGTYP", pkgtyp}, {"JUGNME", "finding " + jugcod}, {"EXAMYY", "2025"}};
    // Extra columns are appended, not merged: one already in the list above would be named twice
    // in the INSERT.
    for (const auto& e : extra)
        cols.push_back(e);
    putRow("IMJUDGMT", cols);
}

// The kind is fixed at 07, so the reservation date follows from the day alone: 0325 gives
// 20250307, the checkup of P05's first round, while 0322 gives 20250215, apart from P09's first
// round. The row goes to IMJUDG7T, not among the findings of IMJUDGMT.
void StatsTest::judgement7(const QString& patnum, const QString& round, const QString& day, const QString& jugtyp,
                           ColumnValues extra)
{
    std::vector<std::pair<const char*, QString>> cols = {
        {"PATNUM", patnum}, {"EXMDAT", exmdatOf("07", day)}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
        {"EXMKND", "07"}, {"EXMSEQ", round}, {"ORDDAT", "2025" + day}, {"JUGTYP", jugtyp},
        {"JUGNME", "life " + jugtyp}};
    for (const auto& e : extra)
        cols.push_back(e);
    putRow("IMJUDG7T", cols);
}

// Builds the INSERT from a list made at run time, which lets finding() and judgement7() add
// columns. Each name serves both as column and as placeholder, so PATNUM becomes :PATNUM, and
// names must be unique within a row. The list must not be empty, or the statement has no columns.
void StatsTest::putRow(const QString& table, const std::vector<std::pair<const char*, QString>>& cols)
{
    QStringList names, marks;
    db::Params params;
    for (const auto& [name, value] : cols) {
        names << QLatin1String(name);
        marks << QLatin1Char(':') + QLatin1String(name);
        params.push_back(db::Param{QLatin1String(name), db::Value::fromText(value)});
    }
    // Table and column names go into the SQL text itself and so must be literals of the fixture;
    // the values travel as bound text parameters.
    exec("QVSOCSD", QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")),
         params);
}

// Writes the visit row and one package line for each package type; an empty type list gives a
// visit without lines. The visit's own PKGCOD is kind plus "PK" (01PK), whereas the lines use "K"
// plus type (K01), the form that the package master rows in SetUp() use.
void StatsTest::visit(const Visit& v)
{
    QString patnum = QLatin1String(v.patnum);
    const QString exmdat = exmdatOf(QLatin1String(v.kind), QLatin1String(v.day));
    const QString day = QStringLiteral("2025") + QLatin1String(v.day);
    put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", exmdat}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                     {"EXMKND", QLatin1String(v.kind)}, {"EXMSEQ", QLatin1String(v.round)}, {"ORDDAT", day},
                     {"STATUS", QLatin1String(v.status)}, {"CUSTCD", QLatin1String(v.custcd)},
                     {"EXAMYY", QLatin1String(v.year)}, {"PKGCOD", QLatin1String(v.kind) + "PK"}, {"REXMCD", "R" + patnum}});
    // Without a package day the lines take the visit's date. P05's visit of 0316 sets 0317, so its
    // line is dated 20250317 and a match on ORDDAT between visit and line fails for it.
    const QString pday = v.packageDay ? QStringLiteral("2025") + QLatin1String(v.packageDay) : day;
    for (const QString& type : v.packageTypes)
        put("IMRESVPT", {{"PATNUM", patnum}, {"EXMDAT", exmdat}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", QLatin1String(v.kind)}, {"EXMSEQ", QLatin1String(v.round)},
                         {"PKGCOD", "K" + type}, {"PKGTYP", type}, {"ORDDAT", pday}, {"EXAMYY", "2025"}});
}

// Job, resident number and hire date are stored as given, without a check, which lets SetUp()
// plant empty, blank and impossible values such as P09's hire date 20221301, with month 13.
void StatsTest::examinee(const QString& patnum, const QString& sex, const QString& job, const QString& resno,
                         const QString& hired)
{
    put("IMPATBAT", {{"PATNUM", patnum}, {"SEXTYP", sex}, {"JOBTYP", job}, {"RESNO", resno},
                     {"PATNME", "name-" + patnum}, {"EMPNUM", "E" + patnum}, {"DEPTNM", "dept"},
                     {"IPSADT", hired}});
}

void StatsTest::SetUp()
{
    DbTest::SetUp();
    // With no usable database nothing is written and the setting below stays untouched.
    if (!ready())
        return;
    // X99 is the workplace of P06's only visit; X98 belongs to no visit. The blank after the comma
    // makes the list's reader cope with spaces around a code.
    qvs::Config::setValue(QStringLiteral("ExcludedStatisticsWorkplaces"), QStringLiteral("X99, X98"));
    examinee("P01", "M", "1", "8001011234567", "20150101");
    examinee("P02", "F", "", "9002022234567", "20241201");
    examinee("P03", "", "3", "0503033234567", "20200301");
    examinee("P04", "M", "1", "7504041234567", "");
    examinee("P05", "F", "2", "9505052234567", "20230615");
    examinee("P06", "M", "1", "8506061234567", "20100101");
    examinee("P07", "M", "1", " ", "20100101");
    examinee("P08", "F", "1", "9808082234567", "20240101");
    examinee("P09", "M", "", "0509093234567", "20221301");
    examinee("P10", "F", "1", "9110102234567", "20200101");
    const Visit visits[] = {
        {"P01", "01", "1", "0305", "D", "C001", {"01", "10"}},
        {"P01", "01", "2", "0320", "D", "C001", {"01"}},
        {"P02", "02", "1", "0310", "B", "C001", {"02"}},
        {"P02", "02", "3", "0328", "D", "C001", {"02"}},
        {"P03", "02", "1", "0311", "A", "C002", {"02"}},
        {"P03", "02", "1", "0402", "D", "C002", {"02"}},
        {"P04", "01", "1", "0312", "D", "C002", {"01", "02"}},
        {"P04", "09", "1", "0315", "C", "C002", {"09"}},
        {"P05", "07", "1", "0313", "D", "C001", {"07"}},
        {"P05", "07", "2", "0325", "D", "C001", {"07"}},
        {"P05", "02", "1", "0316", "B", "C001", {"02"}, "0317"},
        {"P06", "01", "1", "0314", "D", "X99", {"01"}},
        {"P07", "02", "1", "0318", "D", "C001", {"02"}},
        {"P08", "10", "1", "0302", "D", "C002", {"10"}},
        {"P09", "07", "1", "0319", "D", "C001", {"07"}},
        // Second rounds after the period: received, received, reserved only.
        {"P04", "01", "2", "0405", "D", "C002", {"01"}},
        {"P05", "02", "2", "0405", "B", "C001", {"02"}},
        {"P08", "10", "2", "0404", "A", "C002", {"10"}},
        {"P09", "07", "2", "0322", "D", "C001", {"07"}},
        {"P02", "02", "3", "0329", "B", "C001", {"02"}},
        {"P10", "02", "1", "0330", "D", "C003", {"02"}, nullptr, "2024"},
        {"P10", "09", "1", "0331", "D", "C003", {"09"}, nullptr, "2024"},
    };
    for (const Visit& v : visits)
        visit(v);
    // Master rows for the finding codes. JX, which P02 has below, gets none, JN is the one with
    // SELTYP "N", and JR does get a row, with "Y".
    for (const char* code : {"J1", "J2", "J3", "J4", "J5", "J6", "J7", "J8", "J9"})
        put("IMJUDGPT", {{"JUGCOD", code}, {"JUGNME", QStringLiteral("pattern ") + code}, {"SELTYP", "Y"}});
    put("IMJUDGPT", {{"JUGCOD", "JN"}, {"JUGNME", "pattern JN"}, {"SELTYP", "N"}});
    put("IMJUDGPT", {{"JUGCOD", "JR"}, {"JUGNME", "pattern JR"}, {"SELTYP", "Y"}});
    struct Line { const char *patnum, *kind, *round, *day, *code, *type, *pkg; };
    const Line lines[] = {
        {"P01", "01", "1", "0305", "J6", "C1", "01"}, {"P01", "01", "1", "0305", "J7", "C1", "10"},
        {"P01", "01", "1", "0305", "J8", "D", "01"},  {"P01", "01", "2", "0320", "J1", "C1", "01"},
        {"P02", "02", "1", "0310", "J1", "D2", "02"}, {"P02", "02", "1", "0310", "J2", "D2", "02"},
        {"P02", "02", "1", "0310", "J3", "D2", "02"}, {"P02", "02", "1", "0310", "JN", "D2", "02"},
        {"P02", "02", "1", "0310", "JX", "D", "02"},  {"P02", "02", "1", "0310", "J9", "CX", "02"},
        {"P02", "02", "3", "0328", "J4", "D", "02"},  {"P03", "02", "1", "0311", "J1", "D2", "02"},
        {"P04", "01", "1", "0312", "J1", "D1", "01"}, {"P04", "01", "1", "0312", "J2", "C1", "01"},
        {"P04", "01", "1", "0312", "J5", "D2", "02"}, {"P05", "07", "1", "0313", "J1", "D", "07"},
        {"P05", "07", "1", "0313", "J2", "C1", "07"}, {"P06", "01", "1", "0314", "J1", "D1", "01"},
        {"P07", "02", "1", "0318", "J1", "D2", "02"}, {"P08", "10", "1", "0302", "J1", "C2", "10"},
        {"P09", "07", "1", "0319", "J1", "D", "07"},  {"P09", "07", "1", "0319", "J3", "D2", "07"},
        {"P09", "07", "1", "0319", "J2", "C", "07"},  {"P10", "02", "1", "0330", "JN", "D2", "02"},
        {"P10", "09", "1", "0331", "JN", "D2", "02"},
    };
    // Findings are written for visits of any status: P03's J1 hangs on a visit with status A,
    // P02's on one with B. P10's two JN findings have package type 02 although one visit is of
    // kind 09.
    for (const Line& l : lines)
        finding(l.patnum, l.kind, l.round, l.day, l.code, l.type, l.pkg);
    // One judgement row carries three disease codes in three columns; P09's row below has an
    // after-care code but no disease code.
    judgement7("P05", "2", "0325", "D2",
               {{"DISCOD", "K07E11"}, {"DISCD2", "K07I10"}, {"DISCD3", "K07J45"}, {"MANCOD", "MAN03"}});
    judgement7("P09", "2", "0322", "D2", {{"MANCOD", "MAN03"}});
    // Disease codes of the findings, and group "DIS".
    const char* const diseases[][3] = {
        {"P02", "J1", "K02E11"}, {"P02", "J2", "K02E11"}, {"P02", "J3", "K02I10"}, {"P02", "J4", "K02E11"},
        {"P04", "J5", "K02I10"}, {"P07", "J1", "K02I10"}, {"P01", "J8", "K01E11"}, {"P04", "J1", "K01J45"},
        {"P06", "J1", "K01J45"}, {"P05", "J1", "K07E11"}, {"P09", "J1", "K07E11"}, {"P09", "J3", "K07I10"},
    };
    // The update names no round or date, so it reaches every finding of the examinee with that
    // code. Each pair listed matches one row today; a second J1 for P02, say, would get K02E11
    // too.
    for (const auto& d : diseases)
        exec("QVSOCSD", "UPDATE IMJUDGMT SET DISCOD = :DISCOD WHERE PATNUM = :PATNUM AND JUGCOD = :JUGCOD",
             {{"DISCOD", db::Value::fromText(d[2])}, {"PATNUM", db::Value::fromText(d[0])},
              {"JUGCOD", db::Value::fromText(d[1])}});
    const char* const codes[][3] = {
        {"K02E11", "diabetes", "02"}, {"K02I10", "hypertension", "02"}, {"K01E11", "diabetes", "01"},
        {"K01J45", "asthma", "01"},   {"K07E11", "diabetes", "07"},     {"K07I10", "hypertension", "07"},
        {"K07J45", "asthma", "07"},
    };
    // The type is part of the code as well as in DTLTYP, so one disease name stands under several
    // codes: diabetes is K02E11, K01E11 and K07E11.
    for (const auto& c : codes)
        put("IMOCODMT", {{"GRPCOD", "DIS"}, {"DTLCOD", c[0]}, {"DTLNME", c[1]}, {"DTLTYP", c[2]}});
    // Harmful-factor groups and the packages of the first round.
    for (const char* code : {"11", "12", "15", "16", "17"})
        put("IMOCODMT", {{"GRPCOD", "NOX"}, {"DTLCOD", code}, {"DTLNME", QStringLiteral("factor ") + code}});
    const char* const packages[][2] = {{"K01", "11"}, {"K10", "11"}, {"K02", "16"}, {"K07", " "},
                                       {"K12", "12"}, {"K09", "99"}};
    // K01 and K10 share group 11, so P01's first round has two package lines but one group. K07's
    // group is blank, and K09's 99 has no row in group NOX.
    for (const auto& p : packages)
        put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", p[0]}, {"PKGNME", p[0]}, {"GRPTYP", p[1]}});
    // Workplaces and judging doctors.
    put("IMCUSTMT", {{"CUSTCD", "C001"}, {"CUSTYP", "1"}, {"STADAT", "20200101"}, {"CUSTNM", "workplace C001"}, {"JBGSCD", "3020"}, {"SAUPNO", "1230000001"}});
    // Unlike C001, this workplace has no SAUPNO.
    put("IMCUSTMT", {{"CUSTCD", "C002"}, {"CUSTYP", "1"}, {"STADAT", "20200101"}, {"CUSTNM", "workplace C002"}, {"JBGSCD", "3010"}});
    // Kind and round narrow the update to one visit each: P04's visit of kind 09 and the later
    // rounds keep no doctor. P01's second round is set separately below.
    for (const auto& [patnum, kind, doctor] : {std::tuple{"P01", "01", "DR1"}, std::tuple{"P02", "02", "DR1"},
                                               std::tuple{"P04", "01", "DR1"}, std::tuple{"P07", "02", "DR2"}})
        exec("QVSOCSD", "UPDATE IMRESVMT SET JUGDOT = :JUGDOT WHERE PATNUM = :PATNUM AND EXMKND = :EXMKND"
                        " AND EXMSEQ = '1'",
             {{"JUGDOT", db::Value::fromText(doctor)}, {"PATNUM", db::Value::fromText(patnum)},
              {"EXMKND", db::Value::fromText(kind)}});
    exec("QVSOCSD", "UPDATE IMRESVMT SET JUGDOT = 'DR1' WHERE PATNUM = 'P01' AND EXMSEQ = '2'");
    // Chest X-ray items and readings.
    for (const auto& [code, type] : {std::pair{"XR1", "D-A"}, std::pair{"XR2", "A"}, std::pair{"XR3", "E"}})
        put("IMOCODMT", {{"GRPCOD", "XRA"}, {"DTLCOD", code}, {"DTLNME", code}, {"DTLTYP", type}});
    struct Film { const char *patnum, *kind, *day; QStringList readings; };
    const Film films[] = {{"P01", "01", "0305", {"XR1"}}, {"P04", "01", "0312", {"XR2"}},
                          {"P08", "10", "0302", {"XR1"}}, {"P07", "02", "0318", {"XR1"}},
                          {"P02", "02", "0310", {"XR1", "XR3"}}};
    int ordnum = 0;
    // Each film is one item row in IMEXAMMT with a row in IMEXRAYT for each reading, so P02's
    // single film has two readings. ORDNUM runs on over the films from 1 to 5; the blood counts
    // further down take 11 and 12, clear of these.
    for (const Film& f : films) {
        const QString exmdat = exmdatOf(f.kind, f.day), day = QStringLiteral("2025") + f.day;
        put("IMEXAMMT", {{"PATNUM", f.patnum}, {"EXMDAT", exmdat}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                            {"EXMKND", f.kind}, {"EXMSEQ", "1"}, {"ORDDAT", day}, {"ORDNUM", QString::number(++ordnum)},
                            {"EXMCOD", "G2101"}, {"EXAMYY", "2025"}});
        for (const QString& r : f.readings)
            putRow("IMEXRAYT", {{"PATNUM", f.patnum}, {"EXMDAT", exmdat}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                                {"EXMKND", f.kind}, {"EXMSEQ", "1"}, {"ORDDAT", day}, {"EXMCOD", "G2101"},
                                {"JUGCOD", r}, {"JUGNME", "reading " + r}});
    }
    // Item masters of the X-ray and of a blood count, and the blood count of P01's
    // two rounds; consent of P02's first round.
    put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "G2101"}, {"EXMNMK", "chest"}, {"PRNGRP", "2"}, {"PRNSEQ", "1"}});
    // Blood has print group 1 and sequence 5, chest group 2 and sequence 1, so sorting by group
    // and sorting by sequence alone give opposite orders.
    put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "L0001"}, {"EXMNMK", "blood"}, {"PRNGRP", "1"}, {"PRNSEQ", "5"}});
    // The key is written out here and must equal what exmdatOf() gives for kind 01, 20250301, or
    // the item would not belong to P01's visit.
    put("IMEXAMMT", {{"PATNUM", "P01"}, {"EXMDAT", "20250301"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20250305"}, {"ORDNUM", "11"}, {"EXMCOD", "L0001"}, {"EXAMYY", "2025"}});
    put("IMEXAMMT", {{"PATNUM", "P01"}, {"EXMDAT", "20250301"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "2"}, {"ORDDAT", "20250320"}, {"ORDNUM", "12"}, {"EXMCOD", "L0001"}, {"EXAMYY", "2025"}});
    // P02's third rounds are left without consent.
    exec("QVSOCSD", "UPDATE IMRESVMT SET AGRTYP = 'Y' WHERE PATNUM = 'P02' AND EXMSEQ = '1'");
    struct Factor { const char *patnum, *kind, *round, *day, *code, *noxtyp, *noxcod; };
    const Factor factors[] = {
        {"P04", "01", "1", "0312", "J2", "1", "K01"}, {"P04", "01", "1", "0312", "J1", "1", "K01"},
        {"P01", "01", "1", "0305", "J6", "1", "K01"}, {"P01", "01", "1", "0305", "J6", "1", "K02"},
        {"P01", "01", "1", "0305", "J6", "1", "K12"}, {"P01", "01", "2", "0320", "J1", "1", "K01"},
        {"P06", "01", "1", "0314", "J1", "1", "K01"},
        // After-care codes: the fifth character is the measure.
        {"P04", "01", "1", "0312", "J2", "2", "MAN03"}, {"P04", "01", "1", "0312", "J2", "2", "MAN06"},
        {"P04", "01", "1", "0312", "J1", "2", "MANX0"}, {"P01", "01", "1", "0305", "J6", "2", "MAN02"},
        {"P01", "01", "2", "0320", "J1", "2", "MAN04"}, {"P08", "10", "1", "0302", "J1", "2", "MAN07"},
        {"P02", "02", "1", "0310", "J1", "2", "MAN05"}, {"P02", "02", "3", "0328", "J4", "2", "MAN05"},
        {"P09", "07", "1", "0319", "J1", "2", "MAN03"}, {"P09", "07", "1", "0319", "J3", "2", "MAN03"},
        {"P09", "07", "1", "0319", "J2", "2", "MAN08"},
    };
    // NOXTYP decides what NOXCOD holds: a package code with "1", an after-care code with "2". One
    // finding may have several rows: P01's J6 names K01, K02 and K12, whose groups are 11, 16 and
    // 12, plus MAN02. P09 has MAN03 on two findings, so counting rows and counting examinees
    // differ.
    for (const Factor& x : factors)
        putRow("IMJUDGNT", {{"PATNUM", x.patnum}, {"EXMDAT", exmdatOf(x.kind, x.day)}, {"EXMSBK", "1"},
                            {"EXMTYP", "1"}, {"EXMKND", x.kind}, {"EXMSEQ", x.round}, {"ORDDAT", QStringLiteral("2025") + x.day},
                            {"JUGCOD", x.code}, {"NOXTYP", x.noxtyp}, {"NOXCOD", x.noxcod}, {"EXAMYY", "2025"}});
    // Re-examination findings (no master rows).
    finding("P01", "01", "1", "0305", "JR", "R", "01");
    // The JR findings cover three states of the remark: a text here, a single blank for P04, and
    // no REMARK column for the rest.
    finding("P01", "01", "2", "0320", "JR", "R", "01", {{"REMARK", "reason"}});
    finding("P02", "02", "1", "0310", "JR", "R", "02");
    finding("P04", "01", "1", "0312", "JR", "R", "02", {{"REMARK", " "}});
    finding("P05", "02", "1", "0316", "JR", "R1", "02");
    finding("P07", "02", "1", "0318", "JR", "R", "02");
    finding("P08", "10", "1", "0302", "JR", "R", "10");
    // J9 now occurs with two types, "A" here and "CX" for P02.
    finding("P01", "01", "1", "0305", "J9", "A", "01");
    exec("QVSOCSD", "UPDATE IMJUDGMT SET RELCOD = 'RC1' WHERE PATNUM = 'P01' AND JUGCOD = 'J6'");
}

// Clears the excluded workplaces so that the value does not outlast the test; it does so even when
// SetUp() returned early.
void StatsTest::TearDown()
{
    qvs::Config::setValue(QStringLiteral("ExcludedStatisticsWorkplaces"), QString());
    DbTest::TearDown();
}
