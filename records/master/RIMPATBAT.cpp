#include "records/master/RIMPATBAT.h"
#include "records/master/RowStatements.h"

using db::Audit;
using db::Handling;
using db::Query;

const db::Table IMPATBAT{"IMPATBAT", "RESNO",
                         "RESNO T13, PATNME T50, PATNUM T10, SEXTYP T1, PATTYP T2, BITDAT T8, INSUNO T20, ZIPCOD T6, "
                         "ADDRS1 T200, ADDRS2 T200, TELNO1 T20, TELNO2 T20, EMAIL T100, CUSTCD T10, CUSTNM T100, "
                         "EMPNUM T20, DEPTNM T100, TELNO3 T20, TELNO4 T20, IPSADT T8, JNIPDT T8, JIKJCD T10, "
                         "JIKJNM T100, JIKGNM T100, JIKWNM T100, JOBTYP T1, PRESNO T13, PROGCD T10, PROGNM T100, "
                         "CLASS1 T10, CLASS2 T10, CLASS3 T10, USETYP T1, POCKET T1, "
                         "ENTDAT T15, ENTEID T20, EDTDAT T15, EDITID T20, EDITIP T20"};

namespace {

// The single-row reads: every column but JIKJCD, PROGCD, POCKET, USETYP and the audit.
const QStringList kReadCols = {"RESNO",  "PATNME", "PATNUM", "SEXTYP", "PATTYP", "BITDAT", "INSUNO", "ZIPCOD",
                               "ADDRS1", "ADDRS2", "TELNO1", "TELNO2", "EMAIL",  "CUSTCD", "CUSTNM", "EMPNUM",
                               "DEPTNM", "TELNO3", "TELNO4", "IPSADT", "JNIPDT", "JIKJNM", "JIKGNM", "JIKWNM",
                               "JOBTYP", "PRESNO", "PROGNM", "CLASS1", "CLASS2", "CLASS3"};

// The full writers' columns, in statement order; USETYP is always "Y".
const QStringList kWriteCols = {"RESNO",  "PATNME", "PATNUM", "SEXTYP", "PATTYP", "BITDAT", "INSUNO", "ZIPCOD",
                                "ADDRS1", "ADDRS2", "TELNO1", "TELNO2", "EMAIL",  "CUSTCD", "CUSTNM", "EMPNUM",
                                "DEPTNM", "TELNO3", "TELNO4", "IPSADT", "JNIPDT", "JIKJCD", "JIKJNM", "PROGCD",
                                "USETYP", "JOBTYP", "PRESNO", "PROGNM", "CLASS1", "CLASS2", "CLASS3", "POCKET"};

// Every data column, in the exchange copy's field order.
const QStringList kCopyCols = {"RESNO",  "PATNME", "PATNUM", "SEXTYP", "PATTYP", "BITDAT", "INSUNO", "ZIPCOD", "ADDRS1",
                               "ADDRS2", "TELNO1", "TELNO2", "EMAIL",  "CUSTCD", "CUSTNM", "EMPNUM", "DEPTNM", "TELNO3",
                               "TELNO4", "IPSADT", "JNIPDT", "JIKJNM", "JIKGNM", "JIKWNM", "PROGNM", "JIKJCD", "PROGCD",
                               "JOBTYP", "PRESNO", "CLASS1", "CLASS2", "CLASS3", "USETYP", "POCKET"};

// The lists: the examinee's columns with the workplace's current name.
QString listColumns(bool withCodes)
{
    QStringList cols = {"A.RESNO",  "A.PATNME", "A.PATNUM", "A.SEXTYP", "A.PATTYP", "A.BITDAT", "A.INSUNO",
                        "A.ZIPCOD", "A.ADDRS1", "A.ADDRS2", "A.TELNO1", "A.TELNO2", "A.EMAIL",  "A.CUSTCD",
                        "B.CUSTNM", "A.EMPNUM", "A.DEPTNM", "A.TELNO3", "A.TELNO4", "A.IPSADT", "A.JNIPDT",
                        "A.JIKJCD", "A.JIKJNM", "A.JIKGNM", "A.JIKWNM", "A.JOBTYP", "A.PRESNO", "A.PROGCD",
                        "A.PROGNM", "A.CLASS1", "A.CLASS2", "A.CLASS3", "A.POCKET"};
    if (!withCodes)
        cols = rows::without(cols, {"A.JIKJCD", "A.PROGCD"});
    return rows::columns(cols);
}

}  // namespace

int RIMPATBAT::SelectByKey(const QString& key, const QString& kind)
{
    Query q(Handling::None);
    q << "SELECT " + rows::columns(kReadCols) + ", PROGCD"
      << "  FROM IMPATBAT"
      << " WHERE RESNO    > ' '";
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
    Query q(Handling::DODN, place);
    q << "SELECT " + rows::columns(kReadCols) << "  FROM IMPATBAT"
      << " WHERE RESNO    = :RESNO";
    q.bind("RESNO", resno);
    return readOne(q);
}

int RIMPATBAT::MaxPatientNumber(const QString& place)
{
    Query q(Handling::DN, place);
    q << "SELECT MAX(PATNUM) AS PATNUM"
      << "  FROM IMPATBAT"
      << " WHERE RESNO    > ' '";
    return readAggregate(q);
}

int RIMPATBAT::ListByNameOrNumber(const QString& text, const QString& custcd, const QString& place)
{
    Query q(Handling::DODN, place);
    q << "SELECT " + listColumns(true) << "  FROM IMPATBAT A, IMCUSTMT B"
      << " WHERE A.RESNO  > ' '"
      << "   AND (A.RESNO LIKE :RESNO OR A.PATNME LIKE :RESNO OR A.PATNUM LIKE :RESNO)";
    q.bindContains("RESNO", text);
    q.opt(custcd, "   AND A.CUSTCD = :CUSTCD");
    q << "   AND A.USETYP = 'Y'"
      << "   AND B.CUSTCD = A.CUSTCD";
    q.orderBy("A.PATNME, A.PATNUM");
    return readList(q);
}

int RIMPATBAT::ListByWorkplace(const QString& custcd, const QString& pocket, const QString& place)
{
    Query q(Handling::DODN, place);
    q << "SELECT " + listColumns(false) << "  FROM IMPATBAT A, IMCUSTMT B"
      << " WHERE A.RESNO  > ' '";
    q.opt(custcd, "   AND A.CUSTCD = :CUSTCD");
    q.opt(pocket, "   AND A.POCKET = :POCKET");
    q << "   AND A.USETYP = 'Y'"
      << "   AND B.CUSTCD = A.CUSTCD";
    q.orderBy("A.PATNME, A.PATNUM");
    return readList(q);
}

int RIMPATBAT::Insert(const QString& resno, const QString& patnme, const QString& patnum, const QString& sextyp,
                      const QString& pattyp, const QString& bitdat, const QString& insuno, const QString& zipcod,
                      const QString& addrs1, const QString& addrs2, const QString& telno1, const QString& telno2,
                      const QString& email, const QString& custcd, const QString& custnm, const QString& empnum,
                      const QString& deptnm, const QString& telno3, const QString& telno4, const QString& ipsadt,
                      const QString& jnipdt, const QString& jikjcd, const QString& jikjnm, const QString& progcd,
                      const QString& jobtyp, const QString& presno, const QString& prognm, const QString& class1,
                      const QString& class2, const QString& class3, const QString& pocket)
{
    Query q(Handling::None);
    rows::insert(q, "IMPATBAT", kWriteCols,
                 {resno,  patnme, patnum, sextyp, pattyp, bitdat, insuno, zipcod, addrs1, addrs2, telno1,
                  telno2, email,  custcd, custnm, empnum, deptnm, telno3, telno4, ipsadt, jnipdt, jikjcd,
                  jikjnm, progcd, "Y",    jobtyp, presno, prognm, class1, class2, class3, pocket},
                 Audit::Entry);
    return write(q);
}

int RIMPATBAT::Update(const QString& resno, const QString& patnme, const QString& patnum, const QString& sextyp,
                      const QString& pattyp, const QString& bitdat, const QString& insuno, const QString& zipcod,
                      const QString& addrs1, const QString& addrs2, const QString& telno1, const QString& telno2,
                      const QString& email, const QString& custcd, const QString& custnm, const QString& empnum,
                      const QString& deptnm, const QString& telno3, const QString& telno4, const QString& ipsadt,
                      const QString& jnipdt, const QString& jikjcd, const QString& jikjnm, const QString& progcd,
                      const QString& jobtyp, const QString& presno, const QString& prognm, const QString& class1,
                      const QString& class2, const QString& class3, const QString& pocket)
{
    Query q(Handling::None);
    rows::update(q, "IMPATBAT", kWriteCols.mid(1),
                 {patnme, patnum, sextyp, pattyp, bitdat, insuno, zipcod, addrs1, addrs2, telno1, telno2,
                  email,  custcd, custnm, empnum, deptnm, telno3, telno4, ipsadt, jnipdt, jikjcd, jikjnm,
                  progcd, "Y",    jobtyp, presno, prognm, class1, class2, class3, pocket},
                 Audit::Edit);
    q.where({{"RESNO", resno}});
    return write(q);
}

int RIMPATBAT::UpdateInsuranceAndHireDate(const QString& resno, const QString& insuno, const QString& ipsadt)
{
    Query q(Handling::None);
    q << "UPDATE IMPATBAT"
      << "   SET INSUNO   = :INSUNO";
    q.bind("INSUNO", insuno);
    q.opt(ipsadt, "     , IPSADT   = :IPSADT");
    q << "     , EDTDAT   = :EDTDAT, EDITID = :EDITID, EDITIP = :EDITIP"
      << " WHERE RESNO    = :RESNO";
    q.bindAudit(db::Audit::Edit);
    q.bind("RESNO", resno);
    return write(q);
}

int RIMPATBAT::UpdateInsuranceAndEmployeeNo(const QString& resno, const QString& insuno, const QString& empnum)
{
    Query q(Handling::None);
    rows::update(q, "IMPATBAT", {"INSUNO", "EMPNUM"}, {insuno, empnum}, Audit::Edit);
    q.where({{"RESNO", resno}});
    return write(q);
}

int RIMPATBAT::UpdateDetails(const QString& resno, const QString& patnme, const QString& patnum, const QString& sextyp,
                             const QString& pattyp, const QString& bitdat, const QString& insuno, const QString& zipcod,
                             const QString& addrs1, const QString& addrs2, const QString& telno1, const QString& telno2,
                             const QString& email, const QString& custcd, const QString& custnm, const QString& empnum,
                             const QString& deptnm, const QString& telno3, const QString& telno4, const QString& ipsadt,
                             const QString& jnipdt, const QString& jobtyp, const QString& prognm, const QString& class1,
                             const QString& class2, const QString& class3, const QString& pocket)
{
    Query q(Handling::None);
    rows::update(
        q, "IMPATBAT", {"PATNME", "PATNUM", "SEXTYP", "PATTYP", "BITDAT", "INSUNO", "ZIPCOD", "ADDRS1", "ADDRS2",
                        "TELNO1", "TELNO2", "EMAIL",  "CUSTCD", "CUSTNM", "EMPNUM", "DEPTNM", "TELNO3", "TELNO4",
                        "IPSADT", "JNIPDT", "JOBTYP", "PROGNM", "CLASS1", "CLASS2", "CLASS3", "POCKET"},
        {patnme, patnum, sextyp, pattyp, bitdat, insuno, zipcod, addrs1, addrs2, telno1, telno2, email,  custcd,
         custnm, empnum, deptnm, telno3, telno4, ipsadt, jnipdt, jobtyp, prognm, class1, class2, class3, pocket},
        Audit::Edit);
    q.where({{"RESNO", resno}});
    return write(q);
}

int RIMPATBAT::UpdateResidentNumber(const QString& resno, const QString& newResno)
{
    Query q(Handling::None);
    rows::update(q, "IMPATBAT", {"RESNO"}, {newResno}, Audit::None);
    q.where({{"RESNO", resno}});
    return write(q);
}

int RIMPATBAT::UpdateWorkplace(const QString& resno, const QString& custcd, const QString& custnm)
{
    Query q(Handling::None);
    rows::update(q, "IMPATBAT", {"CUSTCD", "CUSTNM"}, {custcd, custnm}, Audit::Edit);
    q.where({{"RESNO", resno}});
    return write(q);
}

int RIMPATBAT::UpdateContactDetails(const QString& resno, const QString& insuno, const QString& zipcod,
                                    const QString& addrs1, const QString& addrs2, const QString& telno1,
                                    const QString& telno2, const QString& empnum, const QString& deptnm,
                                    const QString& ipsadt, const QString& prognm)
{
    Query q(Handling::None);
    rows::update(q, "IMPATBAT",
                 {"INSUNO", "ZIPCOD", "ADDRS1", "ADDRS2", "TELNO1", "TELNO2", "EMPNUM", "DEPTNM", "IPSADT", "PROGNM"},
                 {insuno, zipcod, addrs1, addrs2, telno1, telno2, empnum, deptnm, ipsadt, prognm}, Audit::Edit);
    q.where({{"RESNO", resno}});
    return write(q);
}

int RIMPATBAT::UpdatePocket(const QString& resno, const QString& pocket)
{
    Query q(Handling::None);
    rows::update(q, "IMPATBAT", {"POCKET"}, {pocket}, Audit::None);
    q.where({{"RESNO", resno}});
    return write(q);
}

int RIMPATBAT::UpdateJobDetails(const QString& resno, const QString& jobtyp, const QString& deptnm,
                                const QString& ipsadt, const QString& jnipdt, const QString& empnum,
                                const QString& telno1, const QString& jikjcd, const QString& progcd,
                                const QString& zipcod, const QString& addrs1, const QString& addrs2,
                                const QString& telno2, const QString& pocket, const QString& email)
{
    Query q(Handling::None);
    rows::update(
        q, "IMPATBAT",
        {"JOBTYP", "DEPTNM", "IPSADT", "JNIPDT", "EMPNUM", "TELNO1", "JIKJCD", "PROGCD", "ZIPCOD", "ADDRS1", "ADDRS2",
         "TELNO2", "POCKET", "EMAIL"},
        {jobtyp, deptnm, ipsadt, jnipdt, empnum, telno1, jikjcd, progcd, zipcod, addrs1, addrs2, telno2, pocket, email},
        Audit::Edit);
    q.where({{"RESNO", resno}});
    return write(q);
}

int RIMPATBAT::Delete(const QString& resno, const QString& place)
{
    db::requireKeyParts("RIMPATBAT.Delete", {{"RESNO", resno}});
    Query q(Handling::DN, place);
    q << "DELETE FROM IMPATBAT"
      << " WHERE RESNO    > ' '"
      << "   AND RESNO    = :RESNO";
    q.bind("RESNO", resno);
    return write(q);
}

int RIMPATBOT::SelectByKey(const QString& resno, const QString& place)
{
    Query q(Handling::DODN, place);
    q << "SELECT " + rows::columns(kCopyCols) << "  FROM IMPATBAT"
      << " WHERE RESNO    = :RESNO";
    q.bind("RESNO", resno);
    return readOne(q);
}

int RIMPATBOT::Insert(const QString& resno, const QString& patnme, const QString& patnum, const QString& sextyp,
                      const QString& pattyp, const QString& bitdat, const QString& insuno, const QString& zipcod,
                      const QString& addrs1, const QString& addrs2, const QString& telno1, const QString& telno2,
                      const QString& email, const QString& custcd, const QString& custnm, const QString& empnum,
                      const QString& deptnm, const QString& telno3, const QString& telno4, const QString& ipsadt,
                      const QString& jnipdt, const QString& jikjnm, const QString& jikgnm, const QString& jikwnm,
                      const QString& prognm, const QString& jikjcd, const QString& progcd, const QString& jobtyp,
                      const QString& presno, const QString& class1, const QString& class2, const QString& class3,
                      const QString& usetyp, const QString& pocket, const QString& place)
{
    Query q(Handling::DODN, place);
    rows::insert(q, "IMPATBAT", kCopyCols,
                 {resno,  patnme, patnum, sextyp, pattyp, bitdat, insuno, zipcod, addrs1, addrs2, telno1, telno2,
                  email,  custcd, custnm, empnum, deptnm, telno3, telno4, ipsadt, jnipdt, jikjnm, jikgnm, jikwnm,
                  prognm, jikjcd, progcd, jobtyp, presno, class1, class2, class3, usetyp, pocket},
                 Audit::Entry);
    return write(q);
}

int RIMPATBOT::Update(const QString& resno, const QString& patnme, const QString& patnum, const QString& sextyp,
                      const QString& pattyp, const QString& bitdat, const QString& insuno, const QString& zipcod,
                      const QString& addrs1, const QString& addrs2, const QString& telno1, const QString& telno2,
                      const QString& email, const QString& custcd, const QString& custnm, const QString& empnum,
                      const QString& deptnm, const QString& telno3, const QString& telno4, const QString& ipsadt,
                      const QString& jnipdt, const QString& jikjnm, const QString& jikgnm, const QString& jikwnm,
                      const QString& prognm, const QString& jikjcd, const QString& progcd, const QString& jobtyp,
                      const QString& presno, const QString& class1, const QString& class2, const QString& class3,
                      const QString& usetyp, const QString& pocket, const QString& place)
{
    Query q(Handling::DODN, place);
    rows::update(q, "IMPATBAT", kCopyCols.mid(1),
                 {patnme, patnum, sextyp, pattyp, bitdat, insuno, zipcod, addrs1, addrs2, telno1, telno2,
                  email,  custcd, custnm, empnum, deptnm, telno3, telno4, ipsadt, jnipdt, jikjnm, jikgnm,
                  jikwnm, prognm, jikjcd, progcd, jobtyp, presno, class1, class2, class3, usetyp, pocket},
                 Audit::Edit);
    q.where({{"RESNO", resno}});
    return write(q);
}
