/*
 * Fills the tables for the reception list tests and turns list results into short texts to
 * compare. SetUp writes just the examinees and workplaces; a test that needs the visits calls
 * periodVisits itself. Rows are built from plain defaults, over which the given columns are laid,
 * so a call states only what differs. The letters helper leads a listed visit back to its name in
 * periodVisits, so both must change together.
 */
#include "ReceptionListFixture.h"
#include <map>

void ReceptionListTest::SetUp()
{
    VisitTest::SetUp();
    // Without a usable database no examinee or workplace is written.
    if (!ready())
        return;
    examinee("P0001", "8501011234567", "김가", {{"SEXTYP", "M"}, {"DEPTNM", "총무"}});
    examinee("P0002", "9002022234567", "이나", {{"SEXTYP", "F"}, {"DEPTNM", "생산"}});
    examinee("P0003", "0303033234567", "박다", {{"SEXTYP", "M"}, {"DEPTNM", "개발"}});
    examinee("P0004", " ", "최라");
    examinee("P0006", "8806061234567", "강바", {{"SEXTYP", "M"}});
    examinee("P0007", "9507072234567", "하사", {{"SEXTYP", "F"}});
    workplace("H0001", "1", "가나상사");
    workplace("H0001", "2", "가나지점");
    workplace("H0002", "1", "다라공업");
    workplace("H0009", "2", "마바물산");
}

IMRESVMTRow ReceptionListTest::visitOn(const QString& patnum, const QString& orddat, ColumnTexts given)
{
    // Examination and reservation get the same date, and the examination year is cut from its
    // first four characters: 20250310 gives 2025.
    IMRESVMTRow r = visitRow(patnum, {{"EXMDAT", orddat},
                                      {"ORDDAT", orddat},
                                      {"PKGCOD", "PK1"},
                                      {"RCPTYP", "N"},
                                      {"PAPTP2", "1"},
                                      {"INSTP1", "1"},
                                      {"CUSTYP", "N"},
                                      {"AGRTYP", "N"},
                                      {"JUGDOT", ""},
                                      {"EXAMYY", orddat.left(4)}});
    // The given columns come last and win over the defaults, as when visit C replaces PK1 by PK2.
    return setColumns(r, given);
}

void ReceptionListTest::periodVisits()
{
    // clang-format off
    visit("P0001", "20250301", {{"EXMSEQ", "2"}, {"STATUS", "B"}, {"ORDTIM", "1000"}, {"JUGDOT", "DR1"}});  // I
    visit("P0001", "20250310", {{"EXMKND", "02"}, {"EXMSBK", "2"}, {"INSTP1", "2"}, {"STATUS", "B"},
                                {"ORDTIM", "0900"}, {"JUGDOT", "DR1"}});                                     // A
    visit("P0002", "20250310", {{"EXMSBK", "2"}, {"STATUS", "B"}, {"CONTYP", "Y"}, {"PAPTP2", "2"},
                                {"ORDTIM", "1259"}, {"JUGDOT", "DR1"}});                                     // B
    visit("P0003", "20250312", {{"EXMKND", "02"}, {"EXMTYP", "2"}, {"STATUS", "D"}, {"ORDTIM", "1300"},
                                {"CUSTCD", "H0002"}, {"PKGCOD", "PK2"}, {"JUGDOT", "DR2"}});                 // C
    visit("P0001", "20250315", {{"EXMTYP", "2"}, {"CUSTCD", "H0002"}});                                      // D
    visit("P0002", "20250305", {{"STATUS", "C"}});                                                           // E
    visit("P0004", "20250310", {{"STATUS", "B"}});                                                           // F
    visit("P0005", "20250310", {{"STATUS", "B"}});                                                           // G
    visit("P0003", "20250320", {{"STATUS", "B"}, {"CUSTCD", "H0009"}});                                      // H
    visit("P0002", "20250401", {{"STATUS", "B"}});                                                           // X
    // clang-format on
}

void ReceptionListTest::examinee(const QString& patnum, const QString& resno, const QString& name, ColumnTexts given)
{
    // Examinees belong to H0001 unless told otherwise, and the employee number is derived from the
    // patient number, as EP0001 for P0001.
    IMPATBATRow r{.RESNO = resno, .PATNME = name, .PATNUM = patnum, .CUSTCD = "H0001", .EMPNUM = "E" + patnum};
    putRow(setColumns(r, given));
}

void ReceptionListTest::workplace(const QString& custcd, const QString& custyp, const QString& name)
{
    putRow(IMCUSTMTRow{.CUSTCD = custcd, .CUSTYP = custyp, .CUSTNM = name});
}

void ReceptionListTest::item(const QString& patnum, const QString& orddat, const QString& exmcod, ColumnTexts given)
{
    // The counter is never reset, so numbers go on rising from test to test in one run. Rows keep
    // distinct numbers, but a test cannot count on a particular one.
    static int number = 0;
    IMEXAMMTRow r{.PATNUM = patnum,
                  .EXMDAT = orddat,
                  .EXMSBK = "1",
                  .EXMTYP = "1",
                  .EXMKND = "01",
                  .EXMSEQ = "1",
                  .ORDDAT = orddat,
                  .ORDNUM = QString::number(++number),
                  .EXMCOD = exmcod,
                  .SLIPCD = "L01",
                  .USETYP = "Y"};
    putRow(setColumns(r, given));
}

QStringList ReceptionListTest::rows(const RIMRESVMT& r, const QStringList& fields)
{
    QStringList out;
    // The first field decides how many rows there are. The field list must not be empty, and its
    // first field must be one that the list under test fills.
    const int n = r.field(fields.first())->count();
    for (int i = 0; i < n; ++i) {
        QStringList values;
        for (const QString& f : fields)
            values << r.field(f)->at(i);
        out << values.join('/');
    }
    return out;
}

QString ReceptionListTest::letters(const RIMRESVMT& r)
{
    // Patient number and reservation date are enough to tell the ten visits apart, P0001 having
    // three on different days. The keys are written exactly as rows() joins the two fields.
    static const std::map<QString, QString> names = {
        {"P0001/20250301", "I"}, {"P0001/20250310", "A"}, {"P0002/20250310", "B"}, {"P0003/20250312", "C"},
        {"P0001/20250315", "D"}, {"P0002/20250305", "E"}, {"P0004/20250310", "F"}, {"P0005/20250310", "G"},
        {"P0003/20250320", "H"}, {"P0002/20250401", "X"}};
    QString out;
    for (const QString& v : rows(r, {"PATNUM", "ORDDAT"})) {
        const auto it = names.find(v);
        // An unknown visit is put into the text instead of being dropped, so an unexpected row
        // makes the comparison fail and shows which one it was.
        out += it != names.end() ? it->second : "?" + v + "?";
    }
    return out;
}
