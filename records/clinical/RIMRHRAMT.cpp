/*
 * Stores the appraisal values of IMRHRAMT and turns one such row into a sorted list of labelled
 * risks. The three risk selects describe each label as a RiskRow, let riskRows write a UNION ALL
 * with one sub-select per label, sort around it and bind the shared key with bindKey. They read
 * different columns, so the caller must pass the HRATYP that belongs to the list.
 * ListForStatistics instead lists whole rows beside their visit, examinee and workplace.
 */
#include "records/clinical/RIMRHRAMT.h"
#include "records/clinical/ExamDayStatements.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMRHRAMT, IMRHRAMT_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, HRATYP");

namespace {

// One labelled row of a risk list: its label, value, label code and the condition
// under which the row is present.
struct RiskRow {
    const char* label;
    // SQL text that goes unquoted into the select list: a column such as R.VALU04, or a sum of two
    // columns.
    QString value;
    // For a label with one column this is the number of that column, "4" for VALU04. It comes back
    // in HRATYP, where it replaces the result type of the stored row.
    const char* code;
    // An SQL condition appended after AND, so one that contains OR needs its own parentheses.
    QString present;
};

// The rows of the one result row of the key, one sub-select per label, each giving
// HRANME, HRAVAL and HRATYP.
void riskRows(Query& q, const std::vector<RiskRow>& rows)
{
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0)
            q << "UNION ALL";
        // The sub-selects all use the same eight placeholder names, so a single bindKey serves the
        // whole union however many labels it has.
        q << QStringLiteral("SELECT '%1' AS HRANME, %2 AS HRAVAL, '%3' AS HRATYP")
                 .arg(QString::fromUtf8(rows[i].label), rows[i].value, QLatin1String(rows[i].code))
          << "  FROM IMRHRAMT R"
          << " WHERE R.PATNUM   = :PATNUM"
          << "   AND R.EXMDAT   = :EXMDAT"
          << "   AND R.EXMSBK   = :EXMSBK"
          << "   AND R.EXMTYP   = :EXMTYP"
          << "   AND R.EXMKND   = :EXMKND"
          << "   AND R.EXMSEQ   = :EXMSEQ"
          << "   AND R.ORDDAT   = :ORDDAT"
          << "   AND R.HRATYP   = :HRATYP"
          << "   AND " + rows[i].present;
    }
}

void bindKey(Query& q, const VisitDay& day, const QString& hratyp)
{
    q.bind("PATNUM", day.PATNUM).bind("EXMDAT", day.EXMDAT).bind("EXMSBK", day.EXMSBK).bind("EXMTYP", day.EXMTYP);
    q.bind("EXMKND", day.EXMKND).bind("EXMSEQ", day.EXMSEQ).bind("ORDDAT", day.ORDDAT).bind("HRATYP", hratyp);
}

// Listed rows of the value columns: present when the text is not "0" (an empty value
// is NULL and not listed either). With a dialect each value is read as a float (an
// empty one as 0), so that every sub-select of the union gives a number; without,
// as stored.
std::vector<RiskRow> rowsNotZero(const std::vector<std::pair<const char*, int>>& labels, const db::Dialect* d)
{
    std::vector<RiskRow> out;
    for (const auto& [label, column] : labels) {
        // Pads the number to two digits: column 3 gives R.VALU03 and column 10 gives R.VALU10.
        const QString c = QStringLiteral("R.VALU%1").arg(column, 2, 10, QLatin1Char('0'));
        // Indexed by column number, with an unused entry at 0, so columns must lie between 1 and
        // 10. The strings are static because RiskRow keeps only a pointer to them.
        static const char* const codes[] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
        out.push_back({.label = label,
                       .value = d ? d->nvl(d->castFloat(c), "0") : c,
                       .code = codes[column],
                       .present = c + " <> '0'"});
    }
    return out;
}

// Greatest value first; equal values in the order of their label codes.
QString greatestFirst(const db::Dialect& d)
{
    // Both columns are text and need the casts: as text "9" would rank above "10", and among equal
    // values label code "10" would come before "3".
    return d.orderBy(d.castFloat("HRAVAL") + " DESC, " + d.castInteger("HRATYP"));
}

// A float read back as the same text on every engine ("2", not "2.0").
void asPlainNumbers(db::Field& f)
{
    QStringList l = f.list();
    for (QString& v : l) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        // Fifteen significant digits drop the noise of binary fractions: 0.30000000000000004
        // becomes "0.3". An entry that is not a number stays as it is.
        if (ok)
            v = QString::number(d, 'g', 15);
    }
    f.setList(l);
}

}  // namespace

int RIMRHRAMT::SelectByKey(const VisitDay& day, const QString& hratyp, const QString& place)
{
    Query q(Handling::DO, place);
    q << IMRHRAMT.selectList() << "  FROM IMRHRAMT";
    std::vector<db::Col> key = day.cols();
    // One examination date can have a row for each result type, so HRATYP is needed to complete
    // the key.
    key.emplace_back("HRATYP", hratyp);
    q.where(key);
    return readOne(q);
}

int RIMRHRAMT::SelectCancerRisks(const VisitDay& day, const QString& hratyp, const QString&)
{
    Query q(Handling::None);
    std::vector<RiskRow> rows;
    for (const auto& [label, column] : std::vector<std::pair<const char*, const char*>>{
             {"유방암", "4"}, {"폐암", "5"}, {"위암", "6"}, {"간암", "7"}, {"대장암", "8"}}) {
        const QString c = QStringLiteral("R.VALU0") + QLatin1String(column);
        // Tests for a text beyond a blank, so an empty value is skipped but a "0" is listed,
        // unlike in the two factor lists.
        rows.push_back({.label = label, .value = c, .code = column, .present = c + " > ' '"});
    }
    q << "SELECT HRANME, HRAVAL AS VALU01, HRATYP"
      << "  FROM (";
    riskRows(q, rows);
    q << "       ) X";
    q << greatestFirst(q.d());
    bindKey(q, day, hratyp);
    return readList(q);
}

int RIMRHRAMT::SelectFactorRisks(const VisitDay& day, const QString& hratyp, const QString&)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    // Each part falls back to 0 on its own, since a NULL would make the whole sum NULL: VALU01
    // "1.5" with an empty VALU08 gives 1.5. One part other than "0" is enough to list the label;
    // if both are empty the condition is not true and it is left out.
    std::vector<RiskRow> rows = {
        {.label = "콜레스테롤",
         .value = d.nvl(d.castFloat("R.VALU01"), "0") + " + " + d.nvl(d.castFloat("R.VALU08"), "0"),
         .code = "1",
         .present = "(R.VALU01 <> '0' OR R.VALU08 <> '0')"}};
    // VALU08 has no label of its own here, as it is already counted in the first row. Passing the
    // dialect makes these values floats like the sum above.
    for (const RiskRow& r : rowsNotZero(
             {{"혈압", 2}, {"혈당", 3}, {"체중", 4}, {"흡연", 5}, {"음주", 6}, {"운동부족", 7}, {"신기능", 9}}, &d))
        rows.push_back(r);
    q << "SELECT DISTINCT HRANME, " + d.castFloat("HRAVAL") + " AS VALU01, HRATYP"
      << "  FROM (";
    riskRows(q, rows);
    q << "       ) X";
    // The codes here run from "1" to "9", so sorting them as text gives the numeric order without
    // a cast.
    q.orderBy("VALU01 DESC, HRATYP");
    bindKey(q, day, hratyp);
    const int n = readList(q);
    if (n > 0)
        asPlainNumbers(VALU01);
    return n;
}

int RIMRHRAMT::SelectSixFactorRisks(const VisitDay& day, const QString& hratyp, const QString&)
{
    Query q(Handling::None);
    q << "SELECT HRANME, HRAVAL AS VALU01, HRATYP"
      << "  FROM (";
    // Without a dialect the values reach the caller as stored text; the cast takes place only in
    // the sort, and asPlainNumbers is not needed.
    riskRows(q, rowsNotZero({{"혈당", 3}, {"체중", 4}, {"흡연", 5}, {"음주", 6}, {"운동부족", 7}, {"B형간염", 10}},
                            nullptr));
    q << "       ) X";
    q << greatestFirst(q.d());
    bindKey(q, day, hratyp);
    return readList(q);
}

int RIMRHRAMT::ListForStatistics(const QString& orddat, const QString& orddt2, const QString& patnum,
                                 const QString& exmsbk, const QString& exmtyp, const QString& exmknd,
                                 const QString& exmseq, const QString& custcd, const QString& hratyp,
                                 const QString& sort, const QString& direction)
{
    Query q(Handling::None);
    // The joins are all inner: a visit appears only if it has its examinee, a workplace row of
    // type "1" and a result row of the wanted type.
    q << "SELECT DISTINCT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.CUSTCD,"
      << "       A.PKGCOD, A.PKGNME, B.RESNO RESNUM, B.PATNME, B.EMPNUM, B.DEPTNM, B.IPSADT, C.CUSTNM,"
      << "       D.HRATYP, D.VALU01, D.VALU02, D.VALU03, D.VALU04, D.VALU05, D.VALU06, D.VALU07, D.VALU08,"
      << "       D.VALU09, D.VALU10"
      << "  FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C, IMRHRAMT D"
      << " WHERE A.PATNUM   > ' '";
    q.opt(patnum, "   AND A.PATNUM   = :PATNUM");
    q.opt(exmsbk, "   AND A.EXMSBK   = :EXMSBK");
    q.opt(exmtyp, "   AND A.EXMTYP   = :EXMTYP");
    q.opt(exmknd, "   AND A.EXMKND   = :EXMKND");
    q.opt(exmseq, "   AND A.EXMSEQ   = :EXMSEQ");
    q << "   AND A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2"
      << "   AND A.STATUS   IN ('B', 'D')";
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    q << "   AND B.PATNUM   = A.PATNUM"
      << "   AND C.CUSTCD   = A.CUSTCD"
      << "   AND C.CUSTYP   = '1'";
    q << andVisitJoin("D", "A", VisitJoin::Day);
    q << "   AND D.HRATYP   = :HRATYP";
    const bool up = direction == QLatin1String("A");
    // Because of SELECT DISTINCT, a sort may use only selected columns; those named here are all
    // in the list above, and a new sort key must keep to that. The direction turns the first
    // column only, so ties keep the same ascending order either way.
    examday::orderIfKnown(
        q, sort,
        {{"ORD", up ? "A.ORDDAT, B.PATNME, A.PATNUM" : "A.ORDDAT DESC, B.PATNME, A.PATNUM"},
         {"PNO", up ? "A.PATNUM, A.ORDDAT" : "A.PATNUM DESC, A.ORDDAT"},
         {"PNM", up ? "B.PATNME, A.PATNUM, A.ORDDAT" : "B.PATNME DESC, A.PATNUM, A.ORDDAT"},
         {"PKG", up ? "A.PKGNME, A.PKGCOD, B.PATNME, A.PATNUM, A.ORDDAT"
                    : "A.PKGNME DESC, A.PKGCOD, B.PATNME, A.PATNUM, A.ORDDAT"},
         {"CST", up ? "C.CUSTNM, A.CUSTCD, B.DEPTNM, B.PATNME, A.PATNUM, A.ORDDAT"
                    : "C.CUSTNM DESC, A.CUSTCD, B.DEPTNM, B.PATNME, A.PATNUM, A.ORDDAT"},
         {"DPT", up ? "B.DEPTNM, B.PATNME, A.PATNUM, A.ORDDAT" : "B.DEPTNM DESC, B.PATNME, A.PATNUM, A.ORDDAT"}});
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2).bind("HRATYP", hratyp);
    return readList(q);
}

int RIMRHRAMT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMRHRAMT, db::values(row), Audit::Entry);
    return write(q);
}

int RIMRHRAMT::Update(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.update(IMRHRAMT,
             db::values(row, {"VALU01", "VALU02", "VALU03", "VALU04", "VALU05", "VALU06", "VALU07", "VALU08", "VALU09",
                              "VALU10"}),
             Audit::Edit);
    q.where(db::keyOf(IMRHRAMT, row));
    return write(q);
}
