/*
 * Reads and writes the examinee rows of IMPATBAT for two record classes, the everyday one and the
 * exchange copy. Both classes hand their inserts and updates, and most lookups by resident number,
 * to the three shared statements of the base class, and choose there the columns, handling and
 * audit mode. InsertIfMissing, the lists, the other lookups and the delete build their own query.
 * The everyday class loads and writes a different set of columns per operation, so what a row must
 * hold depends on the method it is passed to; the exchange copy carries the full set.
 */
#include "records/master/RIMPATBAT.h"
#include "platform/db/Captions.h"
#include <QSet>
#include <stdexcept>

using db::Audit;
using db::Handling;
using db::Query;

// In SQLite files the examinees of a period's visits (number, name, department)
// are read from IMPATBAT_LST alone, without a look into the table for each visit.
QVS_DEFINE_TABLE(IMPATBAT, IMPATBAT_COLUMNS, db::Stamps::Entry, "RESNO",
                 {{.name = "IMPATBAT_PAT", .columns = "PATNUM"},
                  {.name = "IMPATBAT_LST", .columns = "PATNUM, RESNO, PATNME, DEPTNM", .kind = db::IndexDef::Embedded},
                  {.name = "IMPATBAT_CUS", .columns = "CUSTCD, PATNME"},
                  {.name = "IMPATBAT_TRG", .columns = "RESNO, PATNME, PATNUM", .kind = db::IndexDef::Trigram},
                  {.name = "IMPATBAT_BGM", .columns = "RESNO, PATNME, PATNUM", .kind = db::IndexDef::Bigram}});

// What the screens call the columns a clerk types into.
const db::Captions IMPATBATCaptions(
    "IMPATBAT", {{"RESNO", "주민번호"},    {"PATNME", "수진자명"}, {"PATNUM", "수진번호"}, {"BITDAT", "생년월일"},
                 {"INSUNO", "보험증번호"}, {"ZIPCOD", "우편번호"}, {"ADDRS1", "주소"},     {"ADDRS2", "주소"},
                 {"TELNO1", "전화번호"},   {"TELNO2", "휴대전화"}, {"EMAIL", "이메일"},    {"CUSTCD", "사업장"},
                 {"CUSTNM", "사업장명"},   {"EMPNUM", "사원번호"}, {"DEPTNM", "부서명"},   {"TELNO3", "회사전화"},
                 {"TELNO4", "회사팩스"},   {"IPSADT", "입사일자"}, {"JNIPDT", "전입일자"}, {"JIKJCD", "직종"},
                 {"JIKJNM", "직종"},       {"PROGCD", "작업공정"}, {"PROGNM", "작업공정"}, {"CLASS2", "반"},
                 {"CLASS3", "번호"}});

// The caller brings the SELECT line, so both classes share the lookup while each decides which
// columns it loads. The text must stop before FROM, which is added here.
int IMPATBATStatements::selectByResidentNumber(Handling h, const QString& select, const QString& resno,
                                               const QString& place)
{
    Query q(h, place);
    q << select << "  FROM IMPATBAT"
      << " WHERE RESNO    = :RESNO";
    q.bind("RESNO", resno);
    return readOne(q);
}

int IMPATBATStatements::insertColumns(Handling h, const std::vector<db::Col>& cols, const QString& place)
{
    Query q(h, place);
    q.insert(IMPATBAT, cols, Audit::Entry);
    return write(q);
}

// The row is found by the resno parameter and not by anything in cols. That lets
// UpdateResidentNumber pass a new RESNO in cols while the old one still finds the row.
int IMPATBATStatements::updateColumns(Handling h, const QString& resno, const std::vector<db::Col>& cols, Audit audit,
                                      const QString& place)
{
    Query q(h, place);
    q.update(IMPATBAT, cols, audit);
    q.where({{"RESNO", resno}});
    return write(q);
}

int RIMPATBAT::SelectByKey(const QString& key, const QString& kind)
{
    Query q(Handling::None);
    q << IMPATBAT.selectExcept({"JIKJCD", "USETYP"}) << "  FROM IMPATBAT"
      << " WHERE RESNO    > ' '";
    // The key is bound under the name RESNO whichever column it is compared with, so one bind
    // serves the three cases. With kind "2" and a name as the key, the condition reads PATNME =
    // that name. RESNO is the table's key and matches one row at most, while a name can belong to
    // several examinees.
    if (kind == "1")
        q << "   AND RESNO    = :RESNO";
    else if (kind == "2")
        q << "   AND PATNME   = :RESNO";
    else
        q << "   AND PATNUM   = :RESNO";
    q.bind("RESNO", key);
    return readOne(q);
}

int RIMPATBAT::SelectByResidentNumber(const QString& resno, const QString& place)
{
    return selectByResidentNumber(Handling::DODN, IMPATBAT.selectExcept({"JIKJCD", "PROGCD", "USETYP", "POCKET"}),
                                  resno, place);
}

int RIMPATBAT::MaxPatientNumber(const QString& place)
{
    // PATNUM is a text column, so MAX compares character by character: "0010" is above "0009", but
    // "9" would be above "10". The result is the highest number only among numbers of equal
    // length. On an empty table MAX still gives one row, holding NULL.
    Query q(Handling::DN, place);
    q << "SELECT MAX(PATNUM) AS PATNUM"
      << "  FROM IMPATBAT"
      << " WHERE RESNO    > ' '";
    return readAggregate(q, db::AggregateForm::Plain);
}

int RIMPATBAT::ListByNameOrNumber(const QString& text, const QString& custcd, const QString& place)
{
    Query q(Handling::DODN, place);
    // The examinee's own stored CUSTNM is left out so that the workplace's name is the only CUSTNM
    // in the result. The join is an inner one: an examinee whose CUSTCD has no row in IMCUSTMT is
    // not listed.
    q << IMPATBAT.selectExcept({"CUSTNM", "USETYP"}, "A.") + ", B.CUSTNM"
      << "  FROM IMPATBAT A, IMCUSTMT B"
      << " WHERE A.RESNO  > ' '"
      << "   AND (A.RESNO LIKE :RESNO OR A.PATNME LIKE :RESNO OR A.PATNUM LIKE :RESNO)";
    q.bindContains("RESNO", text);
    // The three columns in the LIKE condition are the ones the table's trigram and bigram indexes
    // hold. Keep both lists the same when a searched column is added or removed.
    q.gramFilter(IMPATBAT, "A", text);
    q.opt(custcd, "   AND A.CUSTCD = :CUSTCD");
    q << "   AND A.USETYP = 'Y'"
      << "   AND B.CUSTCD = A.CUSTCD";
    q.orderBy("A.PATNME, A.PATNUM");
    return readList(q);
}

int RIMPATBAT::ListByWorkplace(const QString& custcd, const QString& pocket, const QString& place)
{
    Query q(Handling::DODN, place);
    q << IMPATBAT.selectExcept({"CUSTNM", "JIKJCD", "PROGCD", "USETYP"}, "A.") + ", B.CUSTNM"
      << "  FROM IMPATBAT A, IMCUSTMT B"
      << " WHERE A.RESNO  > ' '";
    // Both filters are optional and combine: with neither given, the list holds every examinee in
    // use whose workplace exists.
    q.opt(custcd, "   AND A.CUSTCD = :CUSTCD");
    q.opt(pocket, "   AND A.POCKET = :POCKET");
    q << "   AND A.USETYP = 'Y'"
      << "   AND B.CUSTCD = A.CUSTCD";
    q.orderBy("A.PATNME, A.PATNUM");
    return readList(q);
}

int RIMPATBAT::ListByResidentNumbers(const QStringList& resnos)
{
    // An empty list would leave "IN ()", which standard SQL does not accept, so no query is built
    // and the caller gets -1.
    if (resnos.isEmpty())
        return -1;
    Query q(Handling::None);
    q << "SELECT RESNO, PATNME, PATNUM"
      << "  FROM IMPATBAT"
      << " WHERE RESNO    IN (" + q.bindList("RESNO", resnos) + QLatin1Char(')');
    return readList(q);
}

namespace {

// A new examinee's columns: in use, without the job names (read from the codes).
std::vector<db::Col> examineeInsertValues(const RIMPATBAT::Row& row)
{
    // USETYP is set on a copy, since the caller's row is const; whatever flag that row carries is
    // not stored.
    RIMPATBAT::Row r = row;
    r.USETYP = QStringLiteral("Y");
    // JIKJNM is still written; only the other two job names are left out.
    return db::valuesExcept(r, {"JIKGNM", "JIKWNM"});
}

}  // namespace

int RIMPATBAT::Insert(const Row& row)
{
    return insertColumns(Handling::None, examineeInsertValues(row), {});
}

int RIMPATBAT::InsertIfMissing(const Row& row)
{
    Query q(Handling::None);
    q.insert(IMPATBAT, examineeInsertValues(row), Audit::Entry);
    // The database decides by the key in the same statement that inserts, so no gap opens between
    // a check and the insert. A conflict on RESNO is not an error and leaves the stored row
    // untouched.
    q << " ON CONFLICT (RESNO) DO NOTHING";
    // The affected rows tell the outcome: 1 when the row was added, 0 when the resident number was
    // already there.
    return q.exec() > 0 ? 1 : 0;
}

int RIMPATBAT::Update(const Row& row)
{
    // Saving through here also puts an examinee back in use: a stored USETYP other than "Y"
    // becomes "Y", and the lists that ask for 'Y' can show the examinee again.
    Row r = row;
    r.USETYP = QStringLiteral("Y");
    // JIKJCD is among the columns written although neither select of this class loads it, so the
    // row must bring the value that is to be stored.
    return updateColumns(Handling::None, r.RESNO, db::valuesExcept(r, {"RESNO", "JIKGNM", "JIKWNM"}), Audit::Edit);
}

int RIMPATBAT::UpdateInsuranceAndHireDate(const QString& resno, const QString& insuno, const QString& ipsadt)
{
    std::vector<db::Col> cols{{"INSUNO", insuno}};
    // An empty hire date keeps the stored IPSADT, whereas INSUNO is in the column list whether it
    // is empty or not.
    if (!ipsadt.isEmpty())
        cols.emplace_back("IPSADT", ipsadt);
    return updateColumns(Handling::None, resno, cols, Audit::Edit);
}

int RIMPATBAT::UpdateInsuranceAndEmployeeNo(const QString& resno, const QString& insuno, const QString& empnum)
{
    return updateColumns(Handling::None, resno, {{"INSUNO", insuno}, {"EMPNUM", empnum}}, Audit::Edit);
}

int RIMPATBAT::UpdateDetails(const Row& row)
{
    // USETYP is not in this list, so unlike Update this leaves the in-use flag as stored.
    return updateColumns(
        Handling::None, row.RESNO,
        db::values(row, {"PATNME", "PATNUM", "SEXTYP", "PATTYP", "BITDAT", "INSUNO", "ZIPCOD", "ADDRS1", "ADDRS2",
                         "TELNO1", "TELNO2", "EMAIL",  "CUSTCD", "CUSTNM", "EMPNUM", "DEPTNM", "TELNO3", "TELNO4",
                         "IPSADT", "JNIPDT", "JOBTYP", "PROGNM", "CLASS1", "CLASS2", "CLASS3", "POCKET"}),
        Audit::Edit);
}

int RIMPATBAT::UpdateResidentNumber(const QString& resno, const QString& newResno)
{
    // RESNO is the table's key, so the new number must not belong to another row yet. PATNUM stays
    // the same, which keeps the examinee's identity on the visits.
    return updateColumns(Handling::None, resno, {{"RESNO", newResno}}, Audit::None);
}

int RIMPATBAT::UpdateWorkplace(const QString& resno, const QString& custcd, const QString& custnm)
{
    // The name stored here is a copy; the two lists with a workplace name read it from IMCUSTMT
    // instead.
    return updateColumns(Handling::None, resno, {{"CUSTCD", custcd}, {"CUSTNM", custnm}}, Audit::Edit);
}

int RIMPATBAT::UpdateContactDetails(const Row& row)
{
    return updateColumns(Handling::None, row.RESNO,
                         db::values(row, {"INSUNO", "ZIPCOD", "ADDRS1", "ADDRS2", "TELNO1", "TELNO2", "EMPNUM",
                                          "DEPTNM", "IPSADT", "PROGNM"}),
                         Audit::Edit);
}

int RIMPATBAT::UpdateFromEmployeeFile(const Row& row)
{
    return updateColumns(Handling::None, row.RESNO,
                         db::values(row, {"PATNME", "SEXTYP", "BITDAT", "INSUNO", "ZIPCOD", "ADDRS1", "ADDRS2",
                                          "TELNO1", "TELNO2", "CUSTCD", "CUSTNM", "EMPNUM", "DEPTNM", "IPSADT",
                                          "JIKJNM", "PROGCD", "JOBTYP", "PRESNO", "PROGNM", "POCKET"}),
                         Audit::Edit);
}

int RIMPATBAT::UpdatePocket(const QString& resno, const QString& pocket)
{
    return updateColumns(Handling::None, resno, {{"POCKET", pocket}}, Audit::None);
}

int RIMPATBAT::UpdateJobDetails(const Row& row)
{
    // UpdateJobDetailsColumns repeats this list as the set of names it accepts, so a column added
    // here has to be added there too.
    return updateColumns(Handling::None, row.RESNO,
                         db::values(row, {"JOBTYP", "DEPTNM", "IPSADT", "JNIPDT", "EMPNUM", "TELNO1", "JIKJCD",
                                          "PROGCD", "ZIPCOD", "ADDRS1", "ADDRS2", "TELNO2", "POCKET", "EMAIL"}),
                         Audit::Edit);
}

int RIMPATBAT::UpdateJobDetailsColumns(const Row& row, const QStringList& columns)
{
    std::vector<db::Col> cols;
    for (db::Col& c : db::values(row, {"JOBTYP", "DEPTNM", "IPSADT", "JNIPDT", "EMPNUM", "TELNO1", "JIKJCD", "PROGCD",
                                       "ZIPCOD", "ADDRS1", "ADDRS2", "TELNO2", "POCKET", "EMAIL"}))
        if (columns.contains(c.name))
            cols.push_back(std::move(c));
    // The set drops repeated names before the counts are compared. {"EMAIL", "EMAIL"} gives one
    // column against one name and passes; {"EMAIL", "PATNME"} gives one against two and throws
    // before anything is written.
    if (cols.size() != size_t(QSet<QString>(columns.begin(), columns.end()).size()))
        throw std::invalid_argument("UpdateJobDetailsColumns: a column that is no job-details column");
    // An UPDATE needs at least one column to set, so an empty request ends here.
    if (cols.empty())
        return 0;
    return updateColumns(Handling::None, row.RESNO, cols, Audit::Edit);
}

int RIMPATBAT::Delete(const QString& resno, const QString& place)
{
    // The check comes before the statement is built. The condition RESNO > ' ' below additionally
    // keeps rows with a blank key out of the delete.
    db::requireKeyParts("RIMPATBAT.Delete", {{"RESNO", resno}});
    Query q(Handling::DN, place);
    q.deleteFrom(IMPATBAT);
    q << " WHERE RESNO    > ' '"
      << "   AND RESNO    = :RESNO";
    q.bind("RESNO", resno);
    return write(q);
}

int RIMPATBOT::SelectByKey(const QString& resno, const QString& place)
{
    return selectByResidentNumber(Handling::DODN, IMPATBAT.selectList(), resno, place);
}

int RIMPATBOT::SelectByNumber(const QString& patnum, const QString& place)
{
    // There is no condition on USETYP, so examinees no longer in use are found too.
    Query q(Handling::DODN, place);
    q << IMPATBAT.selectList() << "  FROM IMPATBAT"
      << " WHERE PATNUM   = :PATNUM";
    q.bind("PATNUM", patnum);
    return readOne(q);
}

int RIMPATBOT::Insert(const Row& row, const QString& place)
{
    // The row's USETYP is written as it stands, where RIMPATBAT::Insert forces "Y"; a row copied
    // to the other side keeps its flag.
    return insertColumns(Handling::DODN, db::values(row), place);
}

int RIMPATBOT::Update(const Row& row, const QString& place)
{
    return updateColumns(Handling::DODN, row.RESNO, db::valuesExcept(row, {"RESNO"}), Audit::Edit, place);
}
