/*
 * Finds the class whose stored ranges hold a person's measurements, and maintains the rows that
 * define those ranges. The four look-ups share one statement builder: each passes its result
 * columns, an optional exact-text condition and its bounds, then binds its own measurements and
 * reads the list. The builder binds only group and sex, so every other parameter named in a bound
 * or text condition needs a bind in the calling method.
 */
#include "records/clinical/RIMOCODST.h"
#include "platform/db/Captions.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMOCODST, IMOCODST_COLUMNS, db::Stamps::Edit, "GRPCOD, DTLCOD");

// What the screens call the columns a clerk types into.
const db::Captions IMOCODSTCaptions("IMOCODST", {{"DTLCOD", "코드"},
                                                 {"DTLNME", "코드명"},
                                                 {"VALU01", "백분위수"},
                                                 {"VALU02", "연령"},
                                                 {"VALU03", "연령"},
                                                 {"VALU04", "체질량지수"},
                                                 {"VALU05", "체질량지수"}});

namespace {

// The range conditions of a look-up: (column, operator, parameter), the column and
// the bound measurement each read as a number or NULL.
struct Bound {
    // Column holding one edge of a range, as text.
    const char* column;
    // Comparison with the column on its left: "<=" for a lower edge, ">" or ">=" for an upper one.
    const char* op;
    // Parameter name without its colon, which the builder adds. Two bounds may name the same
    // parameter, which is then bound once.
    const char* param;
};

// The look-up statement: distinct classes (selected columns) of the group and sex
// that meet the exact-text condition (empty for none) and the bounds.
void lookup(Query& q, const char* columns, const QString& grpcod, const QString& sextyp, const char* textCondition,
            std::initializer_list<Bound> bounds)
{
    const db::Dialect& d = q.d();
    // Columns and text condition go into the SQL as they are, so callers pass literals here and
    // bind the values. Rows with a blank DTLCOD are no classes and stay out.
    q << QStringLiteral("SELECT %1").arg(QLatin1String(columns)) << "  FROM IMOCODST"
      << " WHERE GRPCOD   = :GRPCOD"
      << "   AND DTLCOD   > ' '"
      << "   AND SEXTYP   = :SEXTYP" << textCondition;
    // Both sides are compared as numbers, because as text "10" would sort before "9". A side that
    // is no number becomes NULL, the comparison is then not true, and the row drops out.
    for (const Bound& b : bounds)
        q << QStringLiteral("   AND %1 %2 %3")
                 .arg(d.safeNumber(QLatin1String(b.column)), QLatin1String(b.op),
                      d.safeNumber(QLatin1Char(':') + QLatin1String(b.param)));
    // Distinct classes, each in the place of its first row code.
    q << QStringLiteral(" GROUP BY %1").arg(QLatin1String(columns));
    // Grouping merges rows of the same class, and the lowest code gives its place: if "01" and
    // "04" name one class and "02" another, the first class leads. DISTINCT could not sort by a
    // code that is not selected.
    q.orderBy("MIN(DTLCOD)");
    q.bind("GRPCOD", grpcod).bind("SEXTYP", sextyp);
}

}  // namespace

int RIMOCODST::SelectByKey(const QString& grpcod, const QString& dtlcod, const QString& place)
{
    Query q(Handling::DO, place);
    q << IMOCODST.selectExcept({"USETYP"}) << "  FROM IMOCODST";
    q.where({{"GRPCOD", grpcod}, {"DTLCOD", dtlcod}});
    return readOne(q);
}

int RIMOCODST::SelectList(const QString& grpcod, const QString& dtlcod, const QString& sextyp, const QString& sort)
{
    Query q(Handling::None);
    q << IMOCODST.selectList() << "  FROM IMOCODST"
      << " WHERE GRPCOD   > ' '"
      << "   AND DTLCOD   > ' '";
    // The three filters apply only when given, so empty arguments list every row with a group and
    // a code.
    q.opt(grpcod, "   AND GRPCOD   = :GRPCOD");
    q.opt(dtlcod, "   AND DTLCOD   = :DTLCOD");
    q.opt(sextyp, "   AND SEXTYP   = :SEXTYP");
    q.orderBy(sort, {{"NME", "GRPCOD, DTLNME, DTLCOD"}}, "GRPCOD, DTLCOD");
    return readList(q);
}

int RIMOCODST::LookupBmiClassByAge(const QString& grpcod, const QString& sextyp, const QString& age, const QString& bmi,
                                   const QString&)
{
    Query q(Handling::None);
    // The upper age is exclusive, so adjoining age ranges do not overlap: age 10 misses 9 to 10
    // and meets 10 to 11. The index includes both edges, so 18.5 meets both 16 to 18.5 and 18.5 to
    // 23, and the lower row code comes first.
    lookup(q, "DTLNME, VALU01", grpcod, sextyp, "",
           {{"VALU02", "<=", "VALU01"},
            {"VALU03", ">", "VALU01"},
            {"VALU04", "<=", "BMIVAL"},
            {"VALU05", ">=", "BMIVAL"}});
    // The parameter VALU01 carries the age here; it is not compared with the column VALU01, which
    // is the class value returned.
    q.bind("VALU01", age).bind("BMIVAL", bmi);
    return readList(q);
}

int RIMOCODST::LookupHeightWeightClass(const QString& grpcod, const QString& sextyp, const QString& height,
                                       const QString& weight, const QString&)
{
    Query q(Handling::None);
    // Both ranges include their upper edge, so a height on a shared edge can give two classes,
    // ordered by row code.
    lookup(q, "DTLNME, VALU01", grpcod, sextyp, "",
           {{"VALU02", "<=", "HEIGHT"},
            {"VALU03", ">=", "HEIGHT"},
            {"VALU04", "<=", "WEIGHT"},
            {"VALU05", ">=", "WEIGHT"}});
    q.bind("HEIGHT", height).bind("WEIGHT", weight);
    return readList(q);
}

int RIMOCODST::LookupHeightPercentile(const QString& grpcod, const QString& sextyp, const QString& ageClass,
                                      const QString& height, const QString&)
{
    Query q(Handling::None);
    // The age class is matched as exact text, so "07" does not find "7"; only the height is read
    // as a number.
    lookup(q, "DTLNME, VALU01", grpcod, sextyp, "   AND VALU02   = :AGETYP",
           {{"VALU04", "<=", "HEIGHT"}, {"VALU05", ">=", "HEIGHT"}});
    q.bind("AGETYP", ageClass).bind("HEIGHT", height);
    return readList(q);
}

int RIMOCODST::LookupPressureClass(const QString& grpcod, const QString& sextyp, const QString& age,
                                   const QString& percentile, const QString& pressure, const QString&)
{
    Query q(Handling::None);
    // Unlike in the other look-ups, VALU01 is a condition here and not a result: it must equal the
    // percentile text exactly. Rows that differ only in VALU01 therefore cannot mix, and the class
    // name alone is returned.
    lookup(q, "DTLNME", grpcod, sextyp, "   AND VALU01   = :VALU01",
           {{"VALU02", "<=", "AGETYP"},
            {"VALU03", ">", "AGETYP"},
            {"VALU04", "<=", "BOLVAL"},
            {"VALU05", ">=", "BOLVAL"}});
    q.bind("VALU01", percentile).bind("AGETYP", age).bind("BOLVAL", pressure);
    return readList(q);
}

int RIMOCODST::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMOCODST, db::values(row), Audit::Edit);
    return write(q);
}

int RIMOCODST::Update(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    // SEXTYP is not part of the key, so an update can move a row to the other sex.
    q.update(IMOCODST, db::valuesExcept(row, {"GRPCOD", "DTLCOD"}), Audit::Edit);
    q.where(db::keyOf(IMOCODST, row));
    return write(q);
}

int RIMOCODST::Delete(const QString& grpcod, const QString& dtlcod, const QString&, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMOCODST);
    // The sex argument is unnamed and unused, since group and code already identify one row.
    q.where({{"GRPCOD", grpcod}, {"DTLCOD", dtlcod}});
    return write(q);
}
