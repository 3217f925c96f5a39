#pragma once
// The older corporation data file and the labour-office tables: read-only queries
// over the received or judged visits of a checkup year, no table of their own.
// Each operation is one SELECT; its rows land in the fields it names (arrays,
// element i = row i, values as text), the result is the row count or -1 with every
// field as it was. An empty year matches nothing. Data a query cannot read as one
// value (a size type or result that is no number, two oral questionnaires of one
// visit) stops it with a DbError naming the visit or workplace; no field changes.
#include "platform/db/Record.h"

// The visits the labour-office tables count. Dates and year always apply (an
// empty year finds nothing); a blank EXMSBK, EXMTYP, EXMSEQ or CUSTCD takes all
// (the tables compare them by LIKE, the list by equality), a blank EXMKND the
// kinds "01", "09", "10" (and "11" in the per-workplace table); JBGSCD, the
// workplace's labour office, only when given.
struct LabourOfficeFilter {
    QString ORDDAT, ORDDT2;
    QString EXMSBK, EXMTYP, EXMKND, EXMSEQ, CUSTCD, JBGSCD;
    QString EXAMYY;
};

class RIMTONGMT2 : public db::Record {
public:
    QVS_FIELD(SAUPNO); QVS_FIELD(UPJOCD); QVS_FIELD(SANJCD); QVS_FIELD(JBGSCD); QVS_FIELD(JIDOCD);
    QVS_FIELD(CUSTNM); QVS_FIELD(CEONME); QVS_FIELD(ZIPCOD); QVS_FIELD(ADDRES); QVS_FIELD(TELNO1);
    QVS_FIELD(FAXSNO); QVS_FIELD(SIZTYP); QVS_FIELD(OPENNO); QVS_FIELD(STADAT); QVS_FIELD(MANCNT);
    QVS_FIELD(WOMCNT); QVS_FIELD(CUSTCD); QVS_FIELD(CUSTYP); QVS_FIELD(ORDDAT); QVS_FIELD(RESNO);
    QVS_FIELD(PATNME); QVS_FIELD(SEXTYP); QVS_FIELD(BITDAT); QVS_FIELD(IPSADT); QVS_FIELD(EXMTYP);
    QVS_FIELD(DEPTNM); QVS_FIELD(JNIPDT); QVS_FIELD(ORDDT2); QVS_FIELD(PASTYP); QVS_FIELD(EXMCOD);
    QVS_FIELD(EXMLEN); QVS_FIELD(EXMKND); QVS_FIELD(INSCOD); QVS_FIELD(NOXGRP); QVS_FIELD(EXMSEQ);
    QVS_FIELD(INSCD1); QVS_FIELD(JUGTYP); QVS_FIELD(INSCD2); QVS_FIELD(MANCOD); QVS_FIELD(WOKCOD);
    QVS_FIELD(DISCOD); QVS_FIELD(EXMNME); QVS_FIELD(RSLTYP); QVS_FIELD(RESLT1); QVS_FIELD(RLTCOD);
    QVS_FIELD(UPJONM); QVS_FIELD(SBCCNT); QVS_FIELD(SBTCNT); QVS_FIELD(SBSCNT); QVS_FIELD(SBMCNT);
    QVS_FIELD(SBFCNT); QVS_FIELD(NOXACT); QVS_FIELD(NOXBCT); QVS_FIELD(NOXCCT); QVS_FIELD(NOXDCT);
    QVS_FIELD(NOXECT); QVS_FIELD(NOXFCT); QVS_FIELD(NOXGCT); QVS_FIELD(NOXHCT); QVS_FIELD(NOXICT);

    // One row per workplace (type "1") with first-round visits of the whole year
    // that hold a package line of type "01" and a size type of group "SIZ" (below 1
    // as "1"); MANCNT/WOMCNT count the joined rows per sex. By name, SAUPNO, code.
    // A blank kind or workplace takes all.
    int SelectCorporationWorkplaces(const QString& EXAMYY, const QString& EXMKND, const QString& CUSTCD);
    // One row per examinee visit of either round with a package line of type "01";
    // EXMCOD counts the visit's items "Y1008"/"OY211". By workplace name, examinee
    // name, resident number, round. The kind matches anywhere inside EXMKND.
    int SelectCorporationExaminees(const QString& EXAMYY, const QString& ORDDAT, const QString& ORDDT2,
                                   const QString& EXMKND, const QString& CUSTCD);
    // Per finding line of package type "01" and harmful agent of either round, the
    // corporation's codes and grade ("R" "9" when a second-round line of the same
    // RELCOD follows, else "8"), and per agent package line of a first round
    // without a judged agent a row "C00A"/"1"/"C00A". By SAUPNO, resident number,
    // round; rows kept whole.
    int SelectCorporationJudgements(const QString& EXAMYY, const QString& ORDDAT, const QString& ORDDT2,
                                    const QString& EXMKND, const QString& CUSTCD);
    // Per item of a package line of type "01" with a corporation code, of either
    // round: result and flag ("1" normal, "2" abnormal). The kind and workplace
    // match anywhere inside. By SAUPNO, resident number, round, corporation code.
    int SelectCorporationResults(const QString& EXAMYY, const QString& ORDDAT, const QString& ORDDT2,
                                 const QString& EXMKND, const QString& CUSTCD);

    // Per workplace (MOLTYP "Y") with an industry code of group "IND": lines of
    // received or judged visits (SBTCNT) and per agent group (NOXACT..NOXICT),
    // examinees (SBSCNT), men and women, and the first and last examination date
    // joined in ORDDAT.
    int SelectLabourOfficeWorkplaces(const LabourOfficeFilter& f);
    // The same per industry group (the "IND" codes of the workplace's first two
    // characters name it in DTLTYP; group "UPG"), with the workplaces SBCCNT; by
    // group code, name. Codes of one prefix naming two groups stop the table.
    int SelectLabourOfficeByIndustry(const LabourOfficeFilter& f);
    // The workplaces behind one industry group (UPJOCD; empty: those of no group),
    // with their own industry code in UPJOCD; by industry code, name, code.
    int SelectLabourOfficeWorkplaceList(const LabourOfficeFilter& f, const QString& UPJOCD);

private:
    int readChecked(db::Query& q);
};
