#include "records/master/RIMCUSTMT.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "records/master/RowStatements.h"

using db::Audit;
using db::Handling;
using db::Query;

const db::Table IMCUSTMT{"IMCUSTMT", "CUSTCD, CUSTYP",
                         "CUSTCD T10, CUSTYP T1, CUSTNM T100, SAUPNO T10, BUBINO T13, CEONME T50, CEMAIL T100, "
                         "ZIPCOD T6, ADDRS1 T200, ADDRS2 T200, TELNO1 T20, TELNO2 T20, FAXSNO T20, INDCOD T10, "
                         "INDNME T100, UPJOCD T10, UPJONM T100, UPTECD T10, UPTENM T100, SANJCD T20, JBGSCD T10, "
                         "JBGSNM T100, JIDOCD T10, JIDONM T100, SIZTYP T10, OPENNO T20, STADAT T8, ENDDAT T8, "
                         "MANCNT T10, WOMCNT T10, NATITP T1, CONTA1 T50, CTTEN1 T20, CTHPN1 T20, CTFAX1 T20, "
                         "JIKWI1 T50, MAJOR1 T50, EMAIL1 T100, CONTA2 T50, CTTEN2 T20, CTHPN2 T20, CTFAX2 T20, "
                         "JIKWI2 T50, MAJOR2 T50, EMAIL2 T100, CONTYP T10, USETYP T1, PRODUT T100, DISRAT T20, "
                         "RECNUM T20, CADAMT N, ZIPCD2 T6, ADDRS3 T200, ADDRS4 T200, JUGTYP T1, EXMTYP T3, "
                         "CSTCD2 T10, MANANO T20, REQTYP T1, CUSTNO T20, MOLTYP T1, "
                         "ENTDAT T15, ENTEID T20, EDTDAT T15, EDITID T20, EDITIP T20"};

namespace {

// Every data column, in record order.
const QStringList kCols = {"CUSTCD", "CUSTYP", "CUSTNM", "SAUPNO", "BUBINO", "CEONME", "CEMAIL", "ZIPCOD", "ADDRS1",
                           "ADDRS2", "TELNO1", "TELNO2", "FAXSNO", "INDCOD", "INDNME", "UPJOCD", "UPJONM", "UPTECD",
                           "UPTENM", "SANJCD", "JBGSCD", "JBGSNM", "JIDOCD", "JIDONM", "SIZTYP", "OPENNO", "STADAT",
                           "ENDDAT", "MANCNT", "WOMCNT", "NATITP", "CONTA1", "CTTEN1", "CTHPN1", "CTFAX1", "JIKWI1",
                           "MAJOR1", "EMAIL1", "CONTA2", "CTTEN2", "CTHPN2", "CTFAX2", "JIKWI2", "MAJOR2", "EMAIL2",
                           "CONTYP", "USETYP", "PRODUT", "DISRAT", "RECNUM", "CADAMT", "ZIPCD2", "ADDRS3", "ADDRS4",
                           "JUGTYP", "EXMTYP", "CSTCD2", "MANANO", "REQTYP", "CUSTNO", "MOLTYP"};

// The screens' insert: every column but CADAMT, which starts at 0.
QStringList insertValues(const QString& custcd, const QString& custyp, QStringList values)
{
    values.insert(48, QStringLiteral("0"));  // CADAMT, between RECNUM and ZIPCD2
    values.prepend(custyp);
    values.prepend(custcd);
    return values;
}

void byKey(Query& q, const QString& custcd, const QString& custyp)
{
    q.where({{"CUSTCD", custcd}, {"CUSTYP", custyp}});
}

// The number after the letter of the greatest code, plus one, padded to 4 digits.
QString followingCode(const QString& letter, const QString& digits)
{
    int n = 0;
    if (!digits.isEmpty()) {
        bool ok = false;
        n = digits.trimmed().toInt(&ok);
        if (!ok)
            throw db::ConversionError(
                QStringLiteral("workplace code %1%2 has no number after its letter").arg(letter, digits));
    }
    return letter + QString::number(n + 1).rightJustified(4, QLatin1Char('0'));
}

}  // namespace

int IMCUSTMTRecord::selectByKey(Handling h, const QString& custcd, const QString& custyp, const QString& place)
{
    Query q(h, place);
    q << "SELECT " + rows::columns(kCols) << "  FROM IMCUSTMT";
    byKey(q, custcd, custyp);
    return readOne(q);
}

int IMCUSTMTRecord::maxCodeNumber(Handling h, const QString& letter, const QString& custyp, const QString& place)
{
    Query q(h, place);
    q << "SELECT " + q.d().substr("MAX(CUSTCD)", "2", "4") + " AS CUSTCD"
      << "  FROM IMCUSTMT"
      << " WHERE " + q.d().substr("CUSTCD", "1", "1") + "  = :CUSTCD"
      << "   AND CUSTCD   <> 'H9999'"
      << "   AND CUSTYP   = :CUSTYP";
    q.bind("CUSTCD", letter).bind("CUSTYP", custyp);
    return readAggregate(q);
}

int IMCUSTMTRecord::insertAll(Handling h, const QStringList& values, const QString& place)
{
    Query q(h, place);
    rows::insert(q, "IMCUSTMT", kCols, values, Audit::Entry);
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
    r.MaxCodeNumber(letter, custyp);
    return followingCode(letter, r.CUSTCD.text());
}

int RIMCUSTMT::ListByNameOrCode(const QString& text, const QString& custyp, const QString& ceonme,
                                const QString& position, const QString& usetyp, const QString& place)
{
    Query q(Handling::DODN, place);
    q << "SELECT " + rows::columns(kCols.mid(0, 60)) << "  FROM IMCUSTMT"
      << " WHERE CUSTCD   > ' '";
    if (!text.isEmpty()) {
        q << "   AND (CUSTCD  LIKE :CUSTCD OR CUSTNM  LIKE :CUSTCD OR SAUPNO  LIKE :CUSTCD)";
        q.bindContains("CUSTCD", text);
    }
    q.opt(custyp, "   AND CUSTYP   = :CUSTYP");
    if (!ceonme.isEmpty()) {
        q << "   AND CEONME LIKE :CEONME";
        q.bindContains("CEONME", ceonme);
    }
    q.optNum(position, "   AND " + q.d().substr("EXMTYP", ":EXMTYP", "1") + "  = 'Y'");
    q.opt(usetyp, "   AND USETYP   = :USETYP");
    q.orderBy("CUSTNM, CUSTCD");
    return readList(q);
}

int RIMCUSTMT::ListForSearchDialog(const QString& text, const QString& custyp, const QString& usetyp)
{
    Query q(Handling::None);
    q << "SELECT " + rows::columns(kCols.mid(0, 50) + QStringList{"JUGTYP", "EXMTYP"}) << "  FROM IMCUSTMT"
      << " WHERE (CUSTCD  LIKE :CUSTCD OR CUSTNM  LIKE :CUSTCD OR SAUPNO  LIKE :CUSTCD)"
      << "   AND CUSTCD   > ' '";
    q.bindContains("CUSTCD", text);
    q.opt(custyp, "   AND CUSTYP   = :CUSTYP");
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
    q << "   AND CEONME LIKE :CEONME"
      << "   AND CUSTYP   = '1'";
    q.bind("CEONME", pattern);
    q.orderBy("CUSTNM, CUSTCD");
    return readList(q);
}

int RIMCUSTMT::Insert(const QString& custcd, const QString& custyp, const QString& custnm, const QString& saupno,
                      const QString& bubino, const QString& ceonme, const QString& cemail, const QString& zipcod,
                      const QString& addrs1, const QString& addrs2, const QString& telno1, const QString& telno2,
                      const QString& faxsno, const QString& indcod, const QString& indnme, const QString& upjocd,
                      const QString& upjonm, const QString& uptecd, const QString& uptenm, const QString& sanjcd,
                      const QString& jbgscd, const QString& jbgsnm, const QString& jidocd, const QString& jidonm,
                      const QString& siztyp, const QString& openno, const QString& stadat, const QString& enddat,
                      const QString& mancnt, const QString& womcnt, const QString& natitp, const QString& conta1,
                      const QString& ctten1, const QString& cthpn1, const QString& ctfax1, const QString& jikwi1,
                      const QString& major1, const QString& email1, const QString& conta2, const QString& ctten2,
                      const QString& cthpn2, const QString& ctfax2, const QString& jikwi2, const QString& major2,
                      const QString& email2, const QString& contyp, const QString& usetyp, const QString& produt,
                      const QString& disrat, const QString& recnum, const QString& zipcd2, const QString& addrs3,
                      const QString& addrs4, const QString& jugtyp, const QString& exmtyp, const QString& cstcd2,
                      const QString& manano, const QString& reqtyp, const QString& custno, const QString& moltyp,
                      const QString& place)
{
    return insertAll(
        Handling::DN,
        insertValues(custcd, custyp,
                     {custnm, saupno, bubino, ceonme, cemail, zipcod, addrs1, addrs2, telno1, telno2, faxsno, indcod,
                      indnme, upjocd, upjonm, uptecd, uptenm, sanjcd, jbgscd, jbgsnm, jidocd, jidonm, siztyp, openno,
                      stadat, enddat, mancnt, womcnt, natitp, conta1, ctten1, cthpn1, ctfax1, jikwi1, major1, email1,
                      conta2, ctten2, cthpn2, ctfax2, jikwi2, major2, email2, contyp, usetyp, produt, disrat, recnum,
                      zipcd2, addrs3, addrs4, jugtyp, exmtyp, cstcd2, manano, reqtyp, custno, moltyp}),
        place);
}

int RIMCUSTMT::InsertWithNextCode(
    const QString& letter, const QString& custyp, const QString& custnm, const QString& saupno, const QString& bubino,
    const QString& ceonme, const QString& cemail, const QString& zipcod, const QString& addrs1, const QString& addrs2,
    const QString& telno1, const QString& telno2, const QString& faxsno, const QString& indcod, const QString& indnme,
    const QString& upjocd, const QString& upjonm, const QString& uptecd, const QString& uptenm, const QString& sanjcd,
    const QString& jbgscd, const QString& jbgsnm, const QString& jidocd, const QString& jidonm, const QString& siztyp,
    const QString& openno, const QString& stadat, const QString& enddat, const QString& mancnt, const QString& womcnt,
    const QString& natitp, const QString& conta1, const QString& ctten1, const QString& cthpn1, const QString& ctfax1,
    const QString& jikwi1, const QString& major1, const QString& email1, const QString& conta2, const QString& ctten2,
    const QString& cthpn2, const QString& ctfax2, const QString& jikwi2, const QString& major2, const QString& email2,
    const QString& contyp, const QString& usetyp, const QString& produt, const QString& disrat, const QString& recnum,
    const QString& zipcd2, const QString& addrs3, const QString& addrs4, const QString& jugtyp, const QString& exmtyp,
    const QString& cstcd2, const QString& manano, const QString& reqtyp, const QString& custno, const QString& moltyp,
    const QString& place)
{
    const QStringList values = {custnm, saupno, bubino, ceonme, cemail, zipcod, addrs1, addrs2, telno1, telno2,
                                faxsno, indcod, indnme, upjocd, upjonm, uptecd, uptenm, sanjcd, jbgscd, jbgsnm,
                                jidocd, jidonm, siztyp, openno, stadat, enddat, mancnt, womcnt, natitp, conta1,
                                ctten1, cthpn1, ctfax1, jikwi1, major1, email1, conta2, ctten2, cthpn2, ctfax2,
                                jikwi2, major2, email2, contyp, usetyp, produt, disrat, recnum, zipcd2, addrs3,
                                addrs4, jugtyp, exmtyp, cstcd2, manano, reqtyp, custno, moltyp};
    db::SerialScope lock(QStringLiteral("IMCUSTMT"), Handling::DN, place);
    RIMCUSTMT highest;
    highest.maxCodeNumber(Handling::DN, letter, custyp, place);
    const QString code = followingCode(letter, highest.CUSTCD.text());
    insertAll(Handling::DN, insertValues(code, custyp, values), place);
    lock.commit();
    CUSTCD.setText(code);
    return 0;
}

int RIMCUSTMT::Update(const QString& custcd, const QString& custyp, const QString& custnm, const QString& saupno,
                      const QString& bubino, const QString& ceonme, const QString& cemail, const QString& zipcod,
                      const QString& addrs1, const QString& addrs2, const QString& telno1, const QString& telno2,
                      const QString& faxsno, const QString& indcod, const QString& indnme, const QString& upjocd,
                      const QString& upjonm, const QString& uptecd, const QString& uptenm, const QString& sanjcd,
                      const QString& jbgscd, const QString& jbgsnm, const QString& jidocd, const QString& jidonm,
                      const QString& siztyp, const QString& openno, const QString& stadat, const QString& enddat,
                      const QString& mancnt, const QString& womcnt, const QString& natitp, const QString& conta1,
                      const QString& ctten1, const QString& cthpn1, const QString& ctfax1, const QString& jikwi1,
                      const QString& major1, const QString& email1, const QString& conta2, const QString& ctten2,
                      const QString& cthpn2, const QString& ctfax2, const QString& jikwi2, const QString& major2,
                      const QString& email2, const QString& contyp, const QString& usetyp, const QString& produt,
                      const QString& disrat, const QString& recnum, const QString& zipcd2, const QString& addrs3,
                      const QString& addrs4, const QString& exmtyp, const QString& cstcd2, const QString& manano,
                      const QString& reqtyp, const QString& custno, const QString& moltyp)
{
    Query q(Handling::None);
    rows::update(q, "IMCUSTMT", rows::without(kCols, {"CUSTCD", "CUSTYP", "CADAMT", "JUGTYP"}),
                 {custnm, saupno, bubino, ceonme, cemail, zipcod, addrs1, addrs2, telno1, telno2, faxsno, indcod,
                  indnme, upjocd, upjonm, uptecd, uptenm, sanjcd, jbgscd, jbgsnm, jidocd, jidonm, siztyp, openno,
                  stadat, enddat, mancnt, womcnt, natitp, conta1, ctten1, cthpn1, ctfax1, jikwi1, major1, email1,
                  conta2, ctten2, cthpn2, ctfax2, jikwi2, major2, email2, contyp, usetyp, produt, disrat, recnum,
                  zipcd2, addrs3, addrs4, exmtyp, cstcd2, manano, reqtyp, custno, moltyp},
                 Audit::Edit);
    byKey(q, custcd, custyp);
    return write(q);
}

int RIMCUSTMT::updateSome(const QString& custcd, const QString& custyp, const QStringList& cols,
                          const QStringList& values, Audit audit)
{
    Query q(Handling::None);
    rows::update(q, "IMCUSTMT", cols, values, audit);
    byKey(q, custcd, custyp);
    return write(q);
}

int RIMCUSTMT::UpdateJudgementFlag(const QString& custcd, const QString& custyp, const QString& jugtyp)
{
    return updateSome(custcd, custyp, {"JUGTYP"}, {jugtyp}, Audit::None);
}

int RIMCUSTMT::UpdateRegistration(const QString& custcd, const QString& custyp, const QString& custnm,
                                  const QString& manano, const QString& openno, const QString& custno,
                                  const QString& upjocd, const QString& jbgscd, const QString& jidocd,
                                  const QString& ceonme, const QString& zipcod, const QString& addrs1,
                                  const QString& telno1, const QString& faxsno, const QString& siztyp,
                                  const QString& stadat, const QString& mancnt, const QString& womcnt,
                                  const QString& natitp)
{
    return updateSome(custcd, custyp,
                      {"CUSTNM", "MANANO", "OPENNO", "CUSTNO", "UPJOCD", "JBGSCD", "JIDOCD", "CEONME", "ZIPCOD",
                       "ADDRS1", "TELNO1", "FAXSNO", "SIZTYP", "STADAT", "MANCNT", "WOMCNT", "NATITP"},
                      {custnm, manano, openno, custno, upjocd, jbgscd, jidocd, ceonme, zipcod, addrs1, telno1, faxsno,
                       siztyp, stadat, mancnt, womcnt, natitp},
                      Audit::Edit);
}

int RIMCUSTMT::UpdateContact(const QString& custcd, const QString& custyp, const QString& conta1, const QString& ctten1)
{
    return updateSome(custcd, custyp, {"CONTA1", "CTTEN1"}, {conta1, ctten1}, Audit::None);
}

int RIMCUSTMT::UpdateLabourOffice(const QString& custcd, const QString& custyp, const QString& jbgscd,
                                  const QString& jbgsnm, const QString& jidocd, const QString& jidonm,
                                  const QString& siztyp, const QString& openno, const QString& natitp,
                                  const QString& exmtyp, const QString& manano)
{
    return updateSome(custcd, custyp,
                      {"JBGSCD", "JBGSNM", "JIDOCD", "JIDONM", "SIZTYP", "OPENNO", "NATITP", "EXMTYP", "MANANO"},
                      {jbgscd, jbgsnm, jidocd, jidonm, siztyp, openno, natitp, exmtyp, manano}, Audit::Edit);
}

int RIMCUSTMT::UpdateIndustry(const QString& custcd, const QString& custyp, const QString& indcod,
                              const QString& indnme)
{
    return updateSome(custcd, custyp, {"INDCOD", "INDNME"}, {indcod, indnme}, Audit::None);
}

int RIMCUSTMT::UpdateManagementNumber(const QString& custcd, const QString& custyp, const QString& manano)
{
    return updateSome(custcd, custyp, {"MANANO"}, {manano}, Audit::None);
}

int RIMCUSTMT::Delete(const QString& custcd, const QString& custyp, const QString& place)
{
    db::requireKeyParts("RIMCUSTMT.Delete", {{"CUSTCD", custcd}, {"CUSTYP", custyp}});
    Query q(Handling::DN, place);
    q << "DELETE FROM IMCUSTMT"
      << " WHERE CUSTCD   > ' '"
      << "   AND CUSTCD   = :CUSTCD"
      << "   AND CUSTYP   = :CUSTYP";
    q.bind("CUSTCD", custcd).bind("CUSTYP", custyp);
    return write(q);
}

int RIMCUSTOT::SelectByKey(const QString& custcd, const QString& custyp, const QString& place)
{
    return selectByKey(Handling::DODN, custcd, custyp, place);
}

int RIMCUSTOT::Insert(const QString& custcd, const QString& custyp, const QString& custnm, const QString& saupno,
                      const QString& bubino, const QString& ceonme, const QString& cemail, const QString& zipcod,
                      const QString& addrs1, const QString& addrs2, const QString& telno1, const QString& telno2,
                      const QString& faxsno, const QString& indcod, const QString& indnme, const QString& upjocd,
                      const QString& upjonm, const QString& uptecd, const QString& uptenm, const QString& sanjcd,
                      const QString& jbgscd, const QString& jbgsnm, const QString& jidocd, const QString& jidonm,
                      const QString& siztyp, const QString& openno, const QString& stadat, const QString& enddat,
                      const QString& mancnt, const QString& womcnt, const QString& natitp, const QString& conta1,
                      const QString& ctten1, const QString& cthpn1, const QString& ctfax1, const QString& jikwi1,
                      const QString& major1, const QString& email1, const QString& conta2, const QString& ctten2,
                      const QString& cthpn2, const QString& ctfax2, const QString& jikwi2, const QString& major2,
                      const QString& email2, const QString& contyp, const QString& usetyp, const QString& produt,
                      const QString& disrat, const QString& recnum, const QString& cadamt, const QString& zipcd2,
                      const QString& addrs3, const QString& addrs4, const QString& jugtyp, const QString& exmtyp,
                      const QString& cstcd2, const QString& manano, const QString& reqtyp, const QString& custno,
                      const QString& moltyp, const QString& place)
{
    return insertAll(
        Handling::DODN,
        {custcd, custyp, custnm, saupno, bubino, ceonme, cemail, zipcod, addrs1, addrs2, telno1, telno2, faxsno,
         indcod, indnme, upjocd, upjonm, uptecd, uptenm, sanjcd, jbgscd, jbgsnm, jidocd, jidonm, siztyp, openno,
         stadat, enddat, mancnt, womcnt, natitp, conta1, ctten1, cthpn1, ctfax1, jikwi1, major1, email1, conta2,
         ctten2, cthpn2, ctfax2, jikwi2, major2, email2, contyp, usetyp, produt, disrat, recnum, cadamt, zipcd2,
         addrs3, addrs4, jugtyp, exmtyp, cstcd2, manano, reqtyp, custno, moltyp},
        place);
}

int RIMCUSTOT::Update(const QString& custcd, const QString& custyp, const QString& custnm, const QString& saupno,
                      const QString& bubino, const QString& ceonme, const QString& cemail, const QString& zipcod,
                      const QString& addrs1, const QString& addrs2, const QString& telno1, const QString& telno2,
                      const QString& faxsno, const QString& indcod, const QString& indnme, const QString& upjocd,
                      const QString& upjonm, const QString& uptecd, const QString& uptenm, const QString& sanjcd,
                      const QString& jbgscd, const QString& jbgsnm, const QString& jidocd, const QString& jidonm,
                      const QString& siztyp, const QString& openno, const QString& stadat, const QString& enddat,
                      const QString& mancnt, const QString& womcnt, const QString& natitp, const QString& conta1,
                      const QString& ctten1, const QString& cthpn1, const QString& ctfax1, const QString& jikwi1,
                      const QString& major1, const QString& email1, const QString& conta2, const QString& ctten2,
                      const QString& cthpn2, const QString& ctfax2, const QString& jikwi2, const QString& major2,
                      const QString& email2, const QString& contyp, const QString& usetyp, const QString& produt,
                      const QString& disrat, const QString& recnum, const QString& cadamt, const QString& zipcd2,
                      const QString& addrs3, const QString& addrs4, const QString& jugtyp, const QString& exmtyp,
                      const QString& cstcd2, const QString& manano, const QString& reqtyp, const QString& custno,
                      const QString& moltyp, const QString& place)
{
    db::toNumber(disrat, QStringLiteral("DISRAT"));
    Query q(Handling::DODN, place);
    rows::update(q, "IMCUSTMT", kCols.mid(2),
                 {custnm, saupno, bubino, ceonme, cemail, zipcod, addrs1, addrs2, telno1, telno2, faxsno, indcod,
                  indnme, upjocd, upjonm, uptecd, uptenm, sanjcd, jbgscd, jbgsnm, jidocd, jidonm, siztyp, openno,
                  stadat, enddat, mancnt, womcnt, natitp, conta1, ctten1, cthpn1, ctfax1, jikwi1, major1, email1,
                  conta2, ctten2, cthpn2, ctfax2, jikwi2, major2, email2, contyp, usetyp, produt, disrat, recnum,
                  cadamt, zipcd2, addrs3, addrs4, jugtyp, exmtyp, cstcd2, manano, reqtyp, custno, moltyp},
                 Audit::Edit);
    byKey(q, custcd, custyp);
    return write(q);
}
