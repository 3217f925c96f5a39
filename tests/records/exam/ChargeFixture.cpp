/*
 * Seeds the database for the charge tests with default rows of one standard visit, P0001 on
 * kChargeDay, so a test names only the columns it cares about. Charge rows are built in memory
 * first and stored in a second step, while the other tables' rows go straight to insertMerged as
 * column lists.
 */
#include "ChargeFixture.h"
#include "MergedInsert.h"

using examtest::insertMerged;

namespace {

// Leaves ORDDAT out because only visit() adds it; receipt() continues the key with RECDAT and
// RECNUM.
std::vector<std::pair<const char*, QString>> visitKey()
{
    return {{"PATNUM", "P0001"}, {"EXMDAT", kChargeDay}, {"EXMSBK", "1"},
            {"EXMTYP", "1"},     {"EXMKND", "01"},       {"EXMSEQ", "1"}};
}

}  // namespace

IMMAGAMTRow ChargeTest::charge(ColumnTexts given)
{
    IMMAGAMTRow r;
    r.PATNUM = "P0001";
    r.EXMDAT = kChargeDay;
    r.EXMSBK = "1";
    r.EXMTYP = "1";
    r.EXMKND = "01";
    r.EXMSEQ = "1";
    r.ORDDAT = kChargeDay;
    r.ORDNUM = "1";
    r.STATUS = "B";
    r.PKGCOD = "P0101";
    // Zero amounts let an event row count only for what it names: a cash row with CASAMT 5000 adds
    // nothing to a PKGAMT sum.
    r.PKGAMT = r.CSTAMT = r.INSAMT = r.CADAMT = r.PADAMT = r.CASAMT = r.CARAMT = r.IADAMT = "0";
    r.RECNUM = "0";
    r.ADDTYP = "N";
    r.CUSTCD = "H0001";
    r.REMARK = "접수자료";
    r.RCPTYP = "N";
    // Applied last, so the given texts win over the defaults above.
    return setColumns(r, given);
}

// Bypasses InsertWithNextOrderNumbers, so the row's own ORDNUM is passed on; a second row of the
// same visit day needs a different one.
void ChargeTest::put(const IMMAGAMTRow& r, const QString& database)
{
    std::vector<std::pair<const char*, QString>> cols;
    for (const db::RowMember<IMMAGAMTRow>& m : IMMAGAMTRow::members())
        cols.emplace_back(m.name, r.*(m.member));
    insertMerged("IMMAGAMT", cols, {}, database);
}

void ChargeTest::putWithStamps(const IMMAGAMTRow& r, ColumnTexts stamps)
{
    std::vector<std::pair<const char*, QString>> cols;
    for (const db::RowMember<IMMAGAMTRow>& m : IMMAGAMTRow::members())
        cols.emplace_back(m.name, r.*(m.member));
    insertMerged("IMMAGAMT", cols, stamps);
}

// The default amounts balance: 30000 + 20000 + 0 + 0 = 50000. Overriding one does not adjust the
// others.
void ChargeTest::visit(ColumnTexts given)
{
    auto cols = visitKey();
    cols.insert(cols.end(), {{"ORDDAT", kChargeDay},
                             {"STATUS", "B"},
                             {"PKGCOD", "P0101"},
                             {"PKGNME", "일반검진"},
                             {"PKGAMT", "50000"},
                             {"CSTAMT", "30000"},
                             {"INSAMT", "20000"},
                             {"CADAMT", "0"},
                             {"PADAMT", "0"},
                             {"CUSTCD", "H0001"}});
    insertMerged("IMRESVMT", cols, given);
}

void ChargeTest::receipt(ColumnTexts given)
{
    auto cols = visitKey();
    cols.insert(cols.end(), {{"RECDAT", kChargeDay},
                             {"RECNUM", "1"},
                             {"RCPTYP", "N"},
                             {"PKGAMT", "10000"},
                             {"CSTAMT", "0"},
                             {"INSAMT", "0"},
                             {"CADAMT", "0"},
                             {"PADAMT", "2000"},
                             {"CASAMT", "0"},
                             {"CARAMT", "0"},
                             {"CUSTCD", "H0001"}});
    insertMerged("IMRECEMT", cols, given);
}

void ChargeTest::examinee(const QString& patnum, const QString& name, ColumnTexts given)
{
    // "P0001" gives RESNO 8001011000001; patient numbers with the same last four characters would
    // share it.
    insertMerged("IMPATBAT",
                 {{"RESNO", "800101100" + patnum.right(4)}, {"PATNUM", patnum}, {"PATNME", name}, {"USETYP", "Y"}},
                 given);
}

void ChargeTest::workplace(const QString& custcd, const QString& custyp, const QString& name)
{
    insertMerged("IMCUSTMT",
                 {{"CUSTCD", custcd}, {"CUSTYP", custyp}, {"CUSTNM", name}, {"SAUPNO", "S" + custcd + custyp}}, {});
}

QStringList ChargeTest::journal(const QString& database)
{
    // No visit filter: rows of different visits with equal ORDNUM come in no fixed order.
    return column(database, "SELECT CAST(ORDNUM AS INTEGER) || ':' || REMARK FROM IMMAGAMT ORDER BY ORDNUM");
}
