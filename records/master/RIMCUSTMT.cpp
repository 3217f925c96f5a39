/*
 * Reads, lists and writes workplaces in IMCUSTMT and issues their codes. RIMCUSTMT and the
 * exchange copy RIMCUSTOT share the protected statements and pass them different Handling values.
 * A new code goes from maxCodeNumber through followingCode; NextWorkplaceCode does this as a mere
 * proposal, InsertWithNextCode does it again under a lock and stores the row. The updates of
 * RIMCUSTMT choose their columns and all end in updateColumns. CADAMT starts at 0 there and no
 * update of that class touches it, while the exchange copy writes it as given.
 */
#include "records/master/RIMCUSTMT.h"

#include <QSet>
#include <stdexcept>
#include "platform/db/Captions.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"

using db::Audit;
using db::Handling;
using db::Query;

// The trigram index covers the three columns that the text searches match anywhere in the value,
// which an ordinary index cannot serve. Searching a further column means extending both.
QVS_DEFINE_TABLE(IMCUSTMT, IMCUSTMT_COLUMNS, db::Stamps::Entry, "CUSTCD, CUSTYP",
                 {{.name = "IMCUSTMT_TRG", .columns = "CUSTCD, CUSTNM, SAUPNO", .kind = db::IndexDef::Trigram}});

// What the screens call the columns a clerk types into.
const db::Captions IMCUSTMTCaptions("IMCUSTMT", {{"CUSTCD", "사업장코드"},
                                                 {"CUSTNM", "사업장명"},
                                                 {"SAUPNO", "사업번호"},
                                                 {"BUBINO", "법인번호"},
                                                 {"CEONME", "대표자명"},
                                                 {"CEMAIL", "이메일"},
                                                 {"ZIPCOD", "우편번호"},
                                                 {"ADDRS1", "사업장주소"},
                                                 {"ADDRS2", "사업장주소"},
                                                 {"TELNO1", "전화번호"},
                                                 {"TELNO2", "휴대전화"},
                                                 {"FAXSNO", "팩스번호"},
                                                 {"INDCOD", "산업분류"},
                                                 {"UPJOCD", "종목"},
                                                 {"UPJONM", "종목"},
                                                 {"UPTECD", "업태"},
                                                 {"UPTENM", "업태"},
                                                 {"JBGSCD", "지방관서"},
                                                 {"JIDOCD", "지도원"},
                                                 {"OPENNO", "개시번호"},
                                                 {"MANANO", "관리번호"},
                                                 {"CONTA1", "담당자"},
                                                 {"CTTEN1", "담당자 전화번호"},
                                                 {"CTHPN1", "담당자 휴대전화"},
                                                 {"CTFAX1", "담당자 팩스번호"},
                                                 {"JIKWI1", "직위"},
                                                 {"MAJOR1", "전공분야"},
                                                 {"EMAIL1", "담당자 이메일"},
                                                 {"PRODUT", "주생산품"},
                                                 {"DISRAT", "할인율"},
                                                 {"RECNUM", "영수증번호"},
                                                 {"CUSTNO", "사업장순번"}});

namespace {

// CUSTYP is part of the key, so the code alone may fit more than one row; single-row statements
// take their condition from here.
void byKey(Query& q, const QString& custcd, const QString& custyp)
{
    q.where({{"CUSTCD", custcd}, {"CUSTYP", custyp}});
}

// The number after the letter of the greatest code, plus one, padded to 4 digits.
QString followingCode(const QString& letter, const QString& digits)
{
    // Letter "J" with digits "0099" gives "J0100". Empty digits mean that no code of the letter
    // exists yet, and n stays 0.
    int n = 0;
    if (!digits.isEmpty()) {
        bool ok = false;
        // A greatest code "HABCD" arrives as "ABCD" and fails here. Counting it as 0 instead would
        // propose H0001, which may already be taken.
        n = digits.trimmed().toInt(&ok);
        if (!ok)
            throw db::ConversionError(
                QStringLiteral("사업장코드 %1%2에 번호가 없어 새 사업장코드를 정할 수 없습니다.").arg(letter, digits),
                QStringLiteral("workplace code %1%2 has no number after its letter").arg(letter, digits));
    }
    return letter + QString::number(n + 1).rightJustified(4, QLatin1Char('0'));
}

}  // namespace

int IMCUSTMTStatements::selectByKey(Handling h, const QString& custcd, const QString& custyp, const QString& place)
{
    Query q(h, place);
    q << IMCUSTMT.selectList() << "  FROM IMCUSTMT";
    byKey(q, custcd, custyp);
    return readOne(q);
}

int IMCUSTMTStatements::maxCodeNumber(Handling h, const QString& letter, const QString& custyp, const QString& place)
{
    Query q(h, place);
    // MAX compares the codes as text, which agrees with the order of their numbers because
    // followingCode pads them with zeros. If H9999 counted, it would be the greatest H code and
    // hide the highest one in regular use.
    q << "SELECT " + q.d().substr("MAX(CUSTCD)", "2", "4") + " AS CUSTCD"
      << "  FROM IMCUSTMT"
      << " WHERE " + q.d().substr("CUSTCD", "1", "1") + "  = :CUSTCD"
      << "   AND CUSTCD   <> 'H9999'"
      << "   AND CUSTYP   = :CUSTYP";
    q.bind("CUSTCD", letter).bind("CUSTYP", custyp);
    // An aggregate without GROUP BY gives a row even when no code matches, so callers look at
    // CUSTCD, not at the count.
    return readAggregate(q, db::AggregateForm::Plain);
}

int IMCUSTMTStatements::insertRow(Handling h, const Row& row, const QString& place)
{
    Query q(h, place);
    q.insert(IMCUSTMT, db::values(row), Audit::Entry);
    return write(q);
}

int RIMCUSTMT::SelectByKey(const QString& custcd, const QString& custyp)
{
    return selectByKey(Handling::None, custcd, custyp, {});
}

int RIMCUSTMT::MaxCodeNumber(const QString& letter, const QString& custyp)
{
    return maxCodeNumber(Handling::None, letter, custyp, {});
}

QString NextWorkplaceCode(const QString& letter, const QString& custyp)
{
    RIMCUSTMT r;
    // Nothing is locked or reserved: two screens asking at the same time get the same proposal,
    // and the code is settled only in InsertWithNextCode.
    r.MaxCodeNumber(letter, custyp);
    return followingCode(letter, r.CUSTCD.text());
}

int RIMCUSTMT::ListByNameOrCode(const QString& text, const QString& custyp, const QString& ceonme,
                                const QString& position, const QString& usetyp, const QString& place)
{
    Query q(Handling::DODN, place);
    q << IMCUSTMT.selectExcept({"MOLTYP"}) << "  FROM IMCUSTMT"
      << " WHERE CUSTCD   > ' '";
    if (!text.isEmpty()) {
        // The brackets hold the three alternatives together; without them the conditions added
        // below would apply to the last one alone.
        q << "   AND (CUSTCD  LIKE :CUSTCD OR CUSTNM  LIKE :CUSTCD OR SAUPNO  LIKE :CUSTCD)";
        q.bindContains("CUSTCD", text, IMCUSTMT, {"CUSTCD", "CUSTNM", "SAUPNO"});
        q.gramFilter(IMCUSTMT, {}, text);
    }
    q.opt(custyp, "   AND CUSTYP   = :CUSTYP");
    if (!ceonme.isEmpty()) {
        q << "   AND CEONME LIKE :CEONME";
        q.bindContains("CEONME", ceonme, IMCUSTMT, {"CEONME"});
    }
    // The position counts from 1 within the three characters of EXMTYP: "2" keeps a workplace with
    // "NYN", "1" does not.
    q.optPosition(position, "   AND " + q.d().substr("EXMTYP", ":EXMTYP", "1") + "  = 'Y'");
    q.opt(usetyp, "   AND USETYP   = :USETYP");
    q.orderBy("CUSTNM, CUSTCD");
    return readList(q);
}

int RIMCUSTMT::ListForSearchDialog(const QString& text, const QString& custyp, const QString& usetyp)
{
    Query q(Handling::None);
    // Rows from this list lack these columns, and Update writes most of them. Read the workplace
    // with SelectByKey before changing it, or their stored values are lost.
    q << IMCUSTMT.selectExcept(
             {"CADAMT", "ZIPCD2", "ADDRS3", "ADDRS4", "CSTCD2", "MANANO", "REQTYP", "CUSTNO", "MOLTYP"})
      << "  FROM IMCUSTMT"
      << " WHERE (CUSTCD  LIKE :CUSTCD OR CUSTNM  LIKE :CUSTCD OR SAUPNO  LIKE :CUSTCD)"
      << "   AND CUSTCD   > ' '";
    q.bindContains("CUSTCD", text, IMCUSTMT, {"CUSTCD", "CUSTNM", "SAUPNO"});
    q.gramFilter(IMCUSTMT, {}, text);
    q.opt(custyp, "   AND CUSTYP   = :CUSTYP");
    // Unlike in ListByNameOrCode, USETYP is compared in every case, so an empty value does not
    // stand for both states.
    q << "   AND USETYP   = :USETYP";
    q.bind("USETYP", usetyp);
    q.orderBy("CUSTNM, CUSTCD");
    return readList(q);
}

int RIMCUSTMT::ListByJudgementFlag(const QString& custcd, const QString& custyp, const QString& jugtyp)
{
    Query q(Handling::None);
    q << "SELECT CUSTCD, CUSTNM"
      << "  FROM IMCUSTMT"
      << " WHERE CUSTCD   > ' '";
    q.opt(custcd, "   AND CUSTCD   = :CUSTCD");
    // Type and flag are required here; just the code is optional.
    q << "   AND CUSTYP   = :CUSTYP"
      << "   AND JUGTYP   = :JUGTYP";
    q.bind("CUSTYP", custyp).bind("JUGTYP", jugtyp);
    q.orderBy("CUSTNM, CUSTCD");
    return readList(q);
}

int RIMCUSTMT::ListByCeoName(const QString& custcd, const QString& pattern)
{
    Query q(Handling::None);
    q << "SELECT DISTINCT CUSTCD, CUSTYP, CUSTNM, SAUPNO, BUBINO, CEONME, ADDRS1, ADDRS2"
      << "  FROM IMCUSTMT"
      << " WHERE CUSTCD   > ' '";
    q.opt(custcd, "   AND CUSTCD   = :CUSTCD");
    // The caller decides how wide the search is: "A%" finds the names that begin with A, "A" just
    // that exact name.
    q << "   AND CEONME LIKE :CEONME"
      << "   AND CUSTYP   = '1'";
    q.bind("CEONME", pattern);
    q.orderBy("CUSTNM, CUSTCD");
    return readList(q);
}

int RIMCUSTMT::Insert(const Row& row, const QString& place)
{
    // Works on a copy, so the caller's row keeps the CADAMT it came with.
    Row r = row;
    r.CADAMT = QStringLiteral("0");
    return insertRow(Handling::DN, r, place);
}

int RIMCUSTMT::InsertWithNextCode(const QString& letter, const Row& row, const QString& place)
{
    // The lock comes before the greatest code is read and lasts until the new row is stored. Lock,
    // read and insert get the same Handling and place and must stay alike, or the lock would not
    // guard the table being written.
    db::SerialScope lock(QStringLiteral("IMCUSTMT"), Handling::DN, place);
    // A separate record takes the greatest number, so this record's CUSTCD does not change unless
    // the insert succeeds.
    RIMCUSTMT highest;
    highest.maxCodeNumber(Handling::DN, letter, row.CUSTYP, place);
    Row r = row;
    r.CUSTCD = followingCode(letter, highest.CUSTCD.text());
    // With CUSTCD and CSTCD2 both "H0005" and "H0012" issued, both are stored as "H0012"; a CSTCD2
    // that names another workplace stays. The test for empty keeps a row with neither filled from
    // being billed to itself.
    if (!row.CSTCD2.isEmpty() && row.CSTCD2 == row.CUSTCD)
        r.CSTCD2 = r.CUSTCD;
    r.CADAMT = QStringLiteral("0");
    insertRow(Handling::DN, r, place);
    lock.commit();
    // Reached only after the commit, so the caller never sees a code that was not stored.
    CUSTCD.setText(r.CUSTCD);
    return 0;
}

int RIMCUSTMT::Update(const Row& row)
{
    // JUGTYP has its own update, so a row read earlier cannot put an old flag back here.
    return updateColumns(row, db::valuesExcept(row, {"CUSTCD", "CUSTYP", "CADAMT", "JUGTYP"}), Audit::Edit);
}

int RIMCUSTMT::UpdateKeepingSecondContact(const Row& row)
{
    // A row filled from that screen would otherwise overwrite the stored second contact with empty
    // values.
    return updateColumns(row,
                         db::valuesExcept(row, {"CUSTCD", "CUSTYP", "CADAMT", "JUGTYP", "CONTA2", "CTTEN2", "CTHPN2",
                                                "CTFAX2", "JIKWI2", "MAJOR2", "EMAIL2"}),
                         Audit::Edit);
}

// The row is used for its key alone and the values come from cols, so callers may pass a Row with
// just CUSTCD and CUSTYP set. Key columns do not belong in cols.
int RIMCUSTMT::updateColumns(const Row& row, std::vector<db::Col> cols, Audit audit)
{
    Query q(Handling::None);
    q.update(IMCUSTMT, std::move(cols), audit);
    byKey(q, row.CUSTCD, row.CUSTYP);
    return write(q);
}

int RIMCUSTMT::UpdateJudgementFlag(const QString& custcd, const QString& custyp, const QString& jugtyp)
{
    // The flag is set with Audit::None, as are contact, industry and management number; the
    // updates that take a whole row pass Audit::Edit.
    return updateColumns({.CUSTCD = custcd, .CUSTYP = custyp}, {{"JUGTYP", jugtyp}}, Audit::None);
}

int RIMCUSTMT::UpdateRegistration(const Row& row)
{
    // Each listed column is written even when the row holds it empty. Use
    // UpdateRegistrationColumns to leave some as stored.
    return updateColumns(
        row,
        db::values(row, {"CUSTNM", "MANANO", "OPENNO", "CUSTNO", "UPJOCD", "JBGSCD", "JIDOCD", "CEONME", "ZIPCOD",
                         "ADDRS1", "TELNO1", "FAXSNO", "SIZTYP", "STADAT", "MANCNT", "WOMCNT", "NATITP"}),
        Audit::Edit);
}

int RIMCUSTMT::UpdateRegistrationColumns(const Row& row, const QStringList& columns)
{
    std::vector<db::Col> cols;
    // Filters the permitted columns by the names asked for, so an unknown name adds nothing here
    // and shows up in the count that follows.
    for (db::Col& c :
         db::values(row, {"CUSTNM", "MANANO", "OPENNO", "CUSTNO", "UPJOCD", "JBGSCD", "JIDOCD", "CEONME", "ZIPCOD",
                          "ADDRS1", "ADDRS2", "TELNO1", "FAXSNO", "SIZTYP", "STADAT", "MANCNT", "WOMCNT", "NATITP"}))
        if (columns.contains(c.name))
            cols.push_back(std::move(c));
    // The set counts a repeated name once: CUSTNM given twice yields one column against one name
    // and passes. CUSTNM with CADAMT yields one column against two names and throws before
    // anything is written.
    if (cols.size() != size_t(QSet<QString>(columns.begin(), columns.end()).size()))
        throw std::invalid_argument("UpdateRegistrationColumns: a column that is no registration column");
    // Comes after the check, so a list of nothing but unknown names throws instead of returning 0.
    // An UPDATE without columns would not be valid SQL.
    if (cols.empty())
        return 0;
    return updateColumns(row, std::move(cols), Audit::Edit);
}

int RIMCUSTMT::UpdateContact(const QString& custcd, const QString& custyp, const QString& conta1, const QString& ctten1)
{
    return updateColumns({.CUSTCD = custcd, .CUSTYP = custyp}, {{"CONTA1", conta1}, {"CTTEN1", ctten1}}, Audit::None);
}

int RIMCUSTMT::UpdateLabourOffice(const Row& row)
{
    // MANANO, OPENNO, JBGSCD, JIDOCD, SIZTYP and NATITP are also written by UpdateRegistration, so
    // the later of the two calls decides their values.
    return updateColumns(
        row,
        db::values(row, {"JBGSCD", "JBGSNM", "JIDOCD", "JIDONM", "SIZTYP", "OPENNO", "NATITP", "EXMTYP", "MANANO"}),
        Audit::Edit);
}

int RIMCUSTMT::UpdateIndustry(const QString& custcd, const QString& custyp, const QString& indcod,
                              const QString& indnme)
{
    // Code and name go in one statement, so the stored name cannot belong to an earlier code.
    return updateColumns({.CUSTCD = custcd, .CUSTYP = custyp}, {{"INDCOD", indcod}, {"INDNME", indnme}}, Audit::None);
}

int RIMCUSTMT::UpdateManagementNumber(const QString& custcd, const QString& custyp, const QString& manano)
{
    return updateColumns({.CUSTCD = custcd, .CUSTYP = custyp}, {{"MANANO", manano}}, Audit::None);
}

int RIMCUSTMT::Delete(const QString& custcd, const QString& custyp, const QString& place)
{
    // Both parts are checked before the query exists, since a missing CUSTYP could otherwise reach
    // rows of other types.
    db::requireKeyParts("RIMCUSTMT.Delete", {{"CUSTCD", custcd}, {"CUSTYP", custyp}});
    Query q(Handling::DN, place);
    q.deleteFrom(IMCUSTMT);
    byKey(q, custcd, custyp);
    return write(q);
}

int RIMCUSTOT::SelectByKey(const QString& custcd, const QString& custyp, const QString& place)
{
    return selectByKey(Handling::DODN, custcd, custyp, place);
}

int RIMCUSTOT::Insert(const Row& row, const QString& place)
{
    // CADAMT goes in as the row carries it, whereas RIMCUSTMT::Insert sets it to 0.
    return insertRow(Handling::DODN, row, place);
}

int RIMCUSTOT::Update(const Row& row, const QString& place)
{
    // Called for its exception alone; the number is dropped. DISRAT is a text column, so the
    // database itself would accept a value that is no number.
    db::toNumber(row.DISRAT, QStringLiteral("DISRAT"));
    Query q(Handling::DODN, place);
    // Overwrites CADAMT and JUGTYP as well, which RIMCUSTMT::Update leaves alone, so the row must
    // be complete.
    q.update(IMCUSTMT, db::valuesExcept(row, {"CUSTCD", "CUSTYP"}), Audit::Edit);
    byKey(q, row.CUSTCD, row.CUSTYP);
    return write(q);
}
