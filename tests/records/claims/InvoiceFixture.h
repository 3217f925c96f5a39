#pragma once
// Fixture of the tax-invoice, receipt, ledger and closing tests: the claim fixture
// with the invoice, receipt and print-log tables, rows written by plain SQL from
// named values, and the program's day put back after each test.
#include "ClaimFixture.h"
#include "records/claims/RIMREQTAT.h"
#include "records/claims/RIMREQTDT.h"
#include "records/claims/RIMREQTMT.h"
#include "records/claims/RIMREQUFT.h"
#include "records/master/RIMCUSTMT.h"
#include "support/ProgramDay.h"

#include <optional>

class InvoiceTest : public ClaimTest {
protected:
    QStringList tables() const override
    {
        return ClaimTest::tables() + QStringList{"IMREQTMT", "IMREQTAT", "IMREQTDT", "IMREQUFT"};
    }
    void TearDown() override
    {
        day_.reset();
        ClaimTest::TearDown();
    }

    // A current workplace claim of group "2" of workplace "C001" claimed on kDay,
    // 3 examinees, 45000 claimed, marked for the next invoice, not invoiced; then
    // the given values.
    static void workplaceClaim(const QString& reqnum, ColumnTexts given = {})
    {
        IMREQUMTRow r = claimtest::rowOf<IMREQUMTRow>({{"REQGRP", "2"},
                                                       {"REQNUM", reqnum},
                                                       {"REQDAT", claimtest::kDay},
                                                       {"REQTYP", "1"},
                                                       {"CUSTCD", "C001"},
                                                       {"CSTAMT", "45000"},
                                                       {"REQAMT", "45000"},
                                                       {"REQCNT", "3"},
                                                       {"EXMKND", "01"},
                                                       {"PKGCOD", "0201"},
                                                       {"SAUPNO", "C001"},
                                                       {"TAXTYP", "Y"},
                                                       {"TOOTYP", "N"}});
        store(setColumns(r, given));
    }
    // A current invoice of "C001" issued from claims (its own link), 45000 billed,
    // nothing received; then the given values.
    static void invoice(const QString& taxdat, const QString& taxnum, ColumnTexts given = {})
    {
        IMREQTMTRow r = claimtest::rowOf<IMREQTMTRow>({{"TAXDAT", taxdat},
                                                       {"TAXNUM", taxnum},
                                                       {"SAUPNO", "123-45-67890"},
                                                       {"REQNUM", "202503100001"},
                                                       {"CUSTCD", "C001"},
                                                       {"REQAMT", "45000"},
                                                       {"TAXAMT", "45000"},
                                                       {"VATAMT", "0"},
                                                       {"REQCNT", "3"},
                                                       {"RECAMT", "0"},
                                                       {"RECTYP", "1"},
                                                       {"TAXNO2", taxdat + taxnum},
                                                       {"SAVTYP", "1"},
                                                       {"REQGRP", "2"}});
        store(setColumns(r, given));
    }
    // A current, shown receipt of the invoice received on kDay.
    static void invoiceReceipt(const QString& taxdat, const QString& taxnum, const QString& recnum,
                               const QString& recamt, ColumnTexts given = {})
    {
        IMREQTATRow r = claimtest::rowOf<IMREQTATRow>({{"TAXDAT", taxdat},
                                                       {"TAXNUM", taxnum},
                                                       {"RECNUM", recnum},
                                                       {"VATAMT", "0"},
                                                       {"RECAMT", recamt},
                                                       {"MISAMT", "0"},
                                                       {"RECDAT", claimtest::kDay},
                                                       {"RECPID", "R1"},
                                                       {"RECTYP", "1"},
                                                       {"USETYP", "Y"}});
        store(setColumns(r, given));
    }
    // A current, shown unit of the group under the corporation with a written file,
    // 100000 claimed, nothing received or recovered.
    static void unit(const QString& reqknd, const QString& reqnum, const QString& urqnum, ColumnTexts given = {})
    {
        IMREQUETRow r = claimtest::rowOf<IMREQUETRow>({{"REQKND", reqknd},
                                                       {"REQNUM", reqnum},
                                                       {"URQNUM", urqnum},
                                                       {"REQAMT", "100000"},
                                                       {"REQCNT", "5"},
                                                       {"FILENM", "F" + urqnum},
                                                       {"REDAMT", "0"},
                                                       {"RECAMT", "0"},
                                                       {"CUSTCD", "H0613"},
                                                       {"USETYP", "Y"}});
        store(setColumns(r, given));
    }
    // A current receipt of the unit paid on kDay.
    static void unitReceipt(const QString& reqknd, const QString& reqnum, const QString& urqnum, const QString& recnum,
                            const QString& recamt, ColumnTexts given = {})
    {
        IMREQUFTRow r = claimtest::rowOf<IMREQUFTRow>({{"REQKND", reqknd},
                                                       {"REQNUM", reqnum},
                                                       {"URQNUM", urqnum},
                                                       {"RECNUM", recnum},
                                                       {"VATAMT", "0"},
                                                       {"RECAMT", recamt},
                                                       {"MISAMT", "0"},
                                                       {"RECDAT", claimtest::kDay},
                                                       {"RECPID", "R1"},
                                                       {"RECTYP", "1"},
                                                       {"USETYP", "Y"}});
        store(setColumns(r, given));
    }
    // A workplace row of the type with its business number, billed to the parent.
    static void company(const QString& custcd, const QString& custyp, const QString& name, const QString& cstcd2,
                        ColumnTexts given = {})
    {
        IMCUSTMTRow r = claimtest::rowOf<IMCUSTMTRow>({{"CUSTCD", custcd},
                                                       {"CUSTYP", custyp},
                                                       {"CUSTNM", name},
                                                       {"SAUPNO", "S-" + custcd},
                                                       {"CSTCD2", cstcd2}});
        store(setColumns(r, given));
    }
    // The program's day, until the test ends.
    void today(const QString& yyyymmdd) { day_.emplace(QDate::fromString(yyyymmdd, "yyyyMMdd")); }

private:
    std::optional<ProgramDay> day_;
};
