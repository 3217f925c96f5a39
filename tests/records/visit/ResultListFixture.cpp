/*
 * Fills the tables for the result list tests and checks what the lists return. SetUp puts five
 * visits, V1 to V5, that the lists are expected to give, and eight N visits that each miss one
 * condition. Each visit is stored under a label with its key, and the helpers for items, findings,
 * films and package lines look that key up, so the visit has to be put first. On the way back
 * labels() turns result rows into labels again, which checkCases compares as a set of rows and
 * checkSorts as a sequence. The two functions at the end supply the expected sequences, and these
 * depend on the values chosen in SetUp.
 */
#include "ResultListFixture.h"
#include "records/clinical/RIMEXRAYT.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMJUDGNT.h"
#include "records/clinical/RIMPOL00T.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/visit/RIMRESVPT.h"

// One map for the whole process, created at the first call. It outlives the fixture object, which
// is new for each test, and is handed out by reference so that visit() can write to it.
std::map<QString, ResultListTest::Key>& ResultListTest::keys()
{
    static std::map<QString, Key> k;
    return k;
}

void ResultListTest::SetUp()
{
    VisitTest::SetUp();
    if (!ready())
        return;
    // Drops the keys of the test before; otherwise labels() could name a row after a visit that is
    // no longer in the tables.
    keys().clear();
    // H0001 has a row of each CUSTYP, so a join that forgot the type would give its visits twice.
    // H0003 has type 2 alone.
    workplace("H0001", "1", "나회사", {{"SIZTYP", "1"}, {"NATITP", "Y"}, {"OPENNO", "OPEN1"}, {"MANANO", "MAN1"}});
    workplace("H0001", "2", "나회사 측정");
    workplace("H0002", "1", "가회사", {{"SIZTYP", "5"}, {"NATITP", "N"}, {"OPENNO", "OPEN2"}, {"MANANO", "MAN2"}});
    workplace("H0003", "2", "다회사");
    // Number, name and department order these examinees differently: by number P0001, P0002,
    // P0003, by name P0002, P0001, P0003, by department P0003, P0001, P0002. A list sorted by the
    // wrong column is therefore noticed.
    examinee("P0001", "8001011000001", "다라", {{"DEPTNM", "D2"}, {"CLASS1", "2"}, {"CLASS2", "1"}, {"CLASS3", "05"}});
    examinee("P0002", "8002022000002", "가나", {{"DEPTNM", "D3"}, {"CLASS1", "1"}, {"CLASS2", "3"}, {"CLASS3", "01"}});
    examinee("P0003", "8003031000003", "마바", {{"DEPTNM", "D1"}, {"CLASS1", "1"}, {"CLASS2", "2"}, {"CLASS3", "10"}});
    examinee("P0004", " ", "사아", {{"DEPTNM", "D5"}});
    examinee("P0005", "8005051000005", "자차", {{"DEPTNM", "D4"}});

    // V1, V2 and V3 share the order date and differ in ORDTIM, 1000, 0800 and 0900, which gives
    // the time sort something to order within a day.
    visit("V1", {{"PATNUM", "P0001"},
                 {"EXMKND", "07"},
                 {"ORDTIM", "1000"},
                 {"JUGDOT", "DR2"},
                 {"PKGNME", "A검진"},
                 {"CONTYP", "Y"}});
    visit("V2", {{"PATNUM", "P0002"},
                 {"ORDTIM", "0800"},
                 {"STATUS", "D"},
                 {"JUGDOT", "DR1"},
                 {"PKGNME", "C검진"},
                 {"JUGDAT", "20250315"}});
    visit("V3", {{"PATNUM", "P0003"},
                 {"EXMTYP", "2"},
                 {"ORDTIM", "0900"},
                 {"CUSTCD", "H0002"},
                 {"JUGDOT", "DR3"},
                 {"PKGNME", "B검진"},
                 {"JUGTYP", "N"}});
    // Exam date and order date differ here, so a list that took the wrong one for the period would
    // lose this visit.
    visit("V4", {{"PATNUM", "P0001"},
                 {"EXMDAT", "20250305"},
                 {"EXMSBK", "2"},
                 {"ORDDAT", "20250311"},
                 {"ORDTIM", "0800"},
                 {"STATUS", "D"},
                 {"JUGDOT", "DR1"},
                 {"PKGNME", "B검진"},
                 {"JUGDAT", "20250316"}});
    visit("V5", {{"PATNUM", "P0002"},
                 {"EXMSEQ", "2"},
                 {"ORDDAT", "20250312"},
                 {"ORDTIM", "0800"},
                 {"JUGDOT", "DR2"},
                 {"PKGNME", "A검진"}});

    // NB has an examinee with a blank resident number, NX none at all, NW a workplace without a
    // type 1 row; the others miss on status, kind or order date. The six of the default examinee
    // get exam dates of their own, since labels() could not tell them apart otherwise.
    visit("NB", {{"PATNUM", "P0004"}});
    visit("NX", {{"PATNUM", "P0009"}});
    visit("NW", {{"EXMDAT", "20250302"}, {"CUSTCD", "H0003"}});
    visit("NA", {{"EXMDAT", "20250303"}, {"STATUS", "A"}});
    visit("NC", {{"EXMDAT", "20250304"}, {"STATUS", "C"}});
    visit("N95", {{"EXMDAT", "20250305"}, {"EXMKND", "95"}});
    visit("NLO", {{"EXMDAT", "20250306"}, {"ORDDAT", "20250309"}});
    visit("NHI", {{"EXMDAT", "20250307"}, {"ORDDAT", "20250313"}});
}

// The defaults describe a received visit of P0005 at H0001, so a caller names only what differs.
// The label also goes into ORDSEQ and PKGCOD, V1 giving PV1.
void ResultListTest::visit(const QString& label, ColumnTexts given)
{
    IMRESVMTRow r{.PATNUM = "P0005",
                  .EXMDAT = "20250301",
                  .EXMSBK = "1",
                  .EXMTYP = "1",
                  .EXMKND = "01",
                  .EXMSEQ = "1",
                  .ORDDAT = kFrom,
                  .ORDTIM = "1200",
                  .ORDSEQ = label,
                  .STATUS = "B",
                  .PKGCOD = "P" + label,
                  .PKGNME = "검진 " + label,
                  .PKGAMT = "50000",
                  .CSTAMT = "30000",
                  .INSAMT = "20000",
                  .CUSTCD = "H0001",
                  .JUGTYP = "Y",
                  .JUGDOT = "DR9",
                  .CONTYP = "N",
                  .EXAMYY = "2025"};
    setColumns(r, given);
    putRow(r);
    // Taken from the row after setColumns, so that the stored key has the given columns and not
    // the defaults. A label used twice keeps the later key.
    keys()[label] = {r.PATNUM, r.EXMDAT, r.EXMSBK, r.EXMTYP, r.EXMKND, r.EXMSEQ, r.ORDDAT};
}

// Contact and employee texts are built from the patient number, P0001 giving EP0001 and 010-P0001,
// so a value joined from the wrong examinee shows.
void ResultListTest::examinee(const QString& patnum, const QString& resno, const QString& name, ColumnTexts given)
{
    IMPATBATRow r{.RESNO = resno,
                  .PATNME = name,
                  .PATNUM = patnum,
                  .SEXTYP = "M",
                  .ZIPCOD = "12345",
                  .ADDRS1 = "주소 " + patnum,
                  .ADDRS2 = "상세 " + patnum,
                  .TELNO1 = "010-" + patnum,
                  .TELNO2 = "02-" + patnum,
                  .EMPNUM = "E" + patnum,
                  .IPSADT = "20200101",
                  .JNIPDT = "20210101",
                  .PROGNM = "과정 " + patnum};
    putRow(setColumns(r, given));
}

void ResultListTest::workplace(const QString& custcd, const QString& custyp, const QString& name, ColumnTexts given)
{
    IMCUSTMTRow r{.CUSTCD = custcd, .CUSTYP = custyp, .CUSTNM = name};
    putRow(setColumns(r, given));
}

void ResultListTest::item(const QString& label, const QString& exmcod, ColumnTexts given)
{
    // Runs on through the whole process, which keeps ORDNUM different for each item. It is not
    // reset per test, so no test can expect a fixed number.
    static int order = 0;
    const Key& k = key(label);
    IMEXAMMTRow r{.PATNUM = k.PATNUM,
                  .EXMDAT = k.EXMDAT,
                  .EXMSBK = k.EXMSBK,
                  .EXMTYP = k.EXMTYP,
                  .EXMKND = k.EXMKND,
                  .EXMSEQ = k.EXMSEQ,
                  .ORDDAT = k.ORDDAT,
                  .ORDNUM = QString::number(++order),
                  .EXMCOD = exmcod,
                  .RSLTYP = "D",
                  .USETYP = "Y",
                  .EXAMYY = "2025"};
    putRow(setColumns(r, given));
}

void ResultListTest::finding(const QString& label, const QString& jugcod, const QString& jugtyp)
{
    const Key& k = key(label);
    putRow(IMJUDGMTRow{.PATNUM = k.PATNUM,
                       .EXMDAT = k.EXMDAT,
                       .EXMSBK = k.EXMSBK,
                       .EXMTYP = k.EXMTYP,
                       .EXMKND = k.EXMKND,
                       .EXMSEQ = k.EXMSEQ,
                       .ORDDAT = k.ORDDAT,
                       .JUGCOD = jugcod,
                       .JUGNME = "소견 " + jugcod,
                       .JUGTYP = jugtyp,
                       .EXAMYY = "2025"});
}

// Writes the row under the given JUGCOD only; the finding of that code is not put along with it
// and needs its own call of finding().
void ResultListTest::measure(const QString& label, const QString& jugcod, const QString& noxtyp, const QString& noxcod)
{
    const Key& k = key(label);
    putRow(IMJUDGNTRow{.PATNUM = k.PATNUM,
                       .EXMDAT = k.EXMDAT,
                       .EXMSBK = k.EXMSBK,
                       .EXMTYP = k.EXMTYP,
                       .EXMKND = k.EXMKND,
                       .EXMSEQ = k.EXMSEQ,
                       .ORDDAT = k.ORDDAT,
                       .JUGCOD = jugcod,
                       .NOXTYP = noxtyp,
                       .NOXCOD = noxcod,
                       .EXAMYY = "2025"});
}

void ResultListTest::xray(const QString& label, const QString& exmcod, const QString& jugcod)
{
    const Key& k = key(label);
    putRow(IMEXRAYTRow{.PATNUM = k.PATNUM,
                       .ORDDAT = k.ORDDAT,
                       .EXMCOD = exmcod,
                       .JUGCOD = jugcod,
                       .EXMDAT = k.EXMDAT,
                       .EXMSBK = k.EXMSBK,
                       .EXMTYP = k.EXMTYP,
                       .EXMKND = k.EXMKND,
                       .EXMSEQ = k.EXMSEQ});
}

void ResultListTest::questionnaire(const QString& label)
{
    const Key& k = key(label);
    putRow(IMPOL00TRow{.PATNUM = k.PATNUM,
                       .EXMDAT = k.EXMDAT,
                       .EXMSBK = k.EXMSBK,
                       .EXMTYP = k.EXMTYP,
                       .EXMKND = k.EXMKND,
                       .EXMSEQ = k.EXMSEQ,
                       .ORDDAT = k.ORDDAT,
                       .QUE001 = "1"});
}

// The amounts add up, 0 and 10000 making the PKGAMT of 10000.
void ResultListTest::packageLine(const QString& label, const QString& pkgcod, const QString& pkgtyp)
{
    const Key& k = key(label);
    putRow(IMRESVPTRow{.PATNUM = k.PATNUM,
                       .EXMDAT = k.EXMDAT,
                       .EXMSBK = k.EXMSBK,
                       .EXMTYP = k.EXMTYP,
                       .EXMKND = k.EXMKND,
                       .EXMSEQ = k.EXMSEQ,
                       .PKGCOD = pkgcod,
                       .PKGNME = "패키지 " + pkgcod,
                       .PKGTYP = pkgtyp,
                       .PKGAMT = "10000",
                       .CSTAMT = "0",
                       .INSAMT = "10000",
                       .ORDDAT = k.ORDDAT,
                       .EXAMYY = "2025"});
}

// Four columns are enough because no two labels of SetUp agree in all of them. A new visit that
// differs in EXMSBK, EXMTYP or ORDDAT alone would be hit together with its twin.
QString ResultListTest::where(const QString& label)
{
    const Key& k = key(label);
    return QStringLiteral("PATNUM = '%1' AND EXMDAT = '%2' AND EXMKND = '%3' AND EXMSEQ = '%4'")
        .arg(k.PATNUM, k.EXMDAT, k.EXMKND, k.EXMSEQ);
}

// The stored key does not follow: after a change of PATNUM, EXMDAT, EXMKND or EXMSEQ the label no
// longer finds its visit. Both texts are filled in one pass, so a percent sign with a digit in the
// assignments stays as it is.
void ResultListTest::update(const QString& label, const QString& assignments)
{
    exec("QVSOCSD", QStringLiteral("UPDATE IMRESVMT SET %1 WHERE %2").arg(assignments, where(label)));
}

void ResultListTest::checkCases(const char* list, const ListRun& run, const std::vector<ListCase>& cases)
{
    for (const ListCase& c : cases) {
        RIMRESVMT r;
        const int n = run(r, c.args);
        EXPECT_EQ(n, c.expected.isEmpty() ? -1 : int(c.expected.size())) << list << ": " << c.name;
        // Both sides are sorted, so order does not matter here, but a row given twice still shows.
        // For an empty list n is -1, and labels() then runs no turn and returns nothing.
        EXPECT_EQ(text(sorted(labels(r, n))), text(sorted(c.expected))) << list << ": " << c.name;
    }
}

void ResultListTest::checkSorts(const char* list, const SortRun& run, const std::vector<SortCase>& cases)
{
    const QStringList all = {"V1", "V2", "V3", "V4", "V5"};
    for (const SortCase& c : cases) {
        RIMRESVMT r;
        QStringList got;
        // labels() takes r by reference and reads it after run has filled it. Visits other than V1
        // to V5 are dropped, so a list that lets some N visits through can use the same expected
        // orders.
        for (const QString& l : labels(r, run(r, c.key, c.direction)))
            if (all.contains(l))
                got << l;
        const std::string which = std::string(list) + " " + c.key.toStdString() + "/" + c.direction.toStdString();
        // No expected order means that the key promises none: the five visits must still come,
        // each once.
        if (c.expected.isEmpty())
            EXPECT_EQ(text(sorted(got)), text(all)) << which;
        else
            EXPECT_EQ(text(got), text(c.expected)) << which;
    }
}

QStringList ResultListTest::labels(const RIMRESVMT& r, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i) {
        // Stays a question mark for a row that matches no stored key, so a stray row fails the
        // comparison visibly.
        QString found = QStringLiteral("?");
        for (const auto& [name, k] : keys())
            if (k.PATNUM == r.PATNUM[i] && k.EXMDAT == r.EXMDAT[i] && k.EXMKND == r.EXMKND[i] &&
                k.EXMSEQ == r.EXMSEQ[i])
                found = name;
        out << found;
    }
    return out;
}

// A direction other than A sorts downwards, the small a included, and an unknown key, also ord in
// small letters, fixes no order.
std::vector<SortCase> workListSorts(bool withTime)
{
    const QStringList byDateDown = {"V5", "V4", "V2", "V1", "V3"};
    // P0001 comes with V4 before V1, while P0002 keeps V2 before V5. The report lists give V1
    // before V4 here, so the two tables cannot share this order.
    const QStringList byNumberDown = {"V3", "V2", "V5", "V4", "V1"};
    const QStringList byNameDown = {"V3", "V1", "V4", "V2", "V5"};
    std::vector<SortCase> out = {
        {"ORD", "A", {"V2", "V1", "V3", "V4", "V5"}},
        {"ORD", "D", byDateDown},
        {"ORD", "", byDateDown},
        {"ORD", "a", byDateDown},
        {"PNO", "A", {"V1", "V4", "V2", "V5", "V3"}},
        {"PNO", "D", byNumberDown},
        {"PNM", "A", {"V2", "V5", "V1", "V4", "V3"}},
        {"PNM", "x", byNameDown},
        {"ENM", "A", {}},
        {"", "", {}},
        {"ord", "A", {}},
    };
    if (withTime) {
        out.push_back({"TIM", "A", {"V2", "V3", "V1", "V4", "V5"}});
        // Only the time turns: 1000, 0900, 0800 within the first day, and the later days of V4 and
        // V5 still follow in rising order.
        out.push_back({"TIM", "D", {"V1", "V3", "V2", "V4", "V5"}});
    } else {
        out.push_back({"TIM", "A", {}});
    }
    return out;
}

// Gives the expected orders for the keys a report knows; for the others the order is left open.
// Equal values stay in rising name order both ways: DOT has DR1 for V2 and V4 and DR2 for V5 and
// V1, and downwards gives V3, V5, V1, V2, V4.
std::vector<SortCase> reportSorts(const QStringList& keys)
{
    // key, ascending, descending
    const std::vector<std::tuple<QString, QStringList, QStringList>> all = {
        {"ORD", {"V2", "V1", "V3", "V4", "V5"}, {"V5", "V4", "V2", "V1", "V3"}},
        {"PNO", {"V1", "V4", "V2", "V5", "V3"}, {"V3", "V2", "V5", "V1", "V4"}},
        {"PNM", {"V2", "V5", "V1", "V4", "V3"}, {"V3", "V1", "V4", "V2", "V5"}},
        {"CST", {"V3", "V2", "V5", "V1", "V4"}, {"V2", "V5", "V1", "V4", "V3"}},
        {"DPT", {"V3", "V1", "V4", "V2", "V5"}, {"V2", "V5", "V1", "V4", "V3"}},
        {"DOT", {"V2", "V4", "V5", "V1", "V3"}, {"V3", "V5", "V1", "V2", "V4"}},
        {"PKG", {"V5", "V1", "V4", "V3", "V2"}, {"V2", "V4", "V3", "V5", "V1"}},
    };
    std::vector<SortCase> out;
    for (const auto& [key, up, down] : all) {
        const bool known = keys.contains(key);
        out.push_back({key, "A", known ? up : QStringList()});
        out.push_back({key, "D", known ? down : QStringList()});
        // An empty direction means downwards, which can be checked only where the key fixes an
        // order.
        if (known)
            out.push_back({key, "", down});
    }
    out.push_back({"", "A", {}});
    out.push_back({"TIM", "A", {}});
    return out;
}
