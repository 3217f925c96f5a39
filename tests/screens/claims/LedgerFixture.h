/*
 * Fills a test database with one small set of billing rows that refer to each other, and gives
 * derived test classes helpers to add more. SetUp pins the program's date and the current user,
 * then writes workplaces, codes, claims, invoices, visits and one unit. The tests assert exact
 * sums and numbers, so a changed amount or date here shifts their expected values. TearDown
 * releases the date and the question and message sinks before the base class's own teardown runs.
 */
#pragma once
// Fixture of the sales-ledger tests: the parent workplace W000 billed for W001,
// the corporation H0613; the invoice 20250305/0001 of 45,000 (claim 202503050001
// of visits P1 and P2 examined 3 and 5 March, P1 with the factors 소음 and 분진;
// printed with the deadline 31 March) and the earlier invoice 20250210/0001 of
// 30,000 with a receipt of 10,000 on 7 March; the general unit
// 202503060001/25030601 of 100,000 with its file; methods "1" 현금, "2" 지로
// (fee 300), "5" 카드; today fixed at 10 March 2025.
#include "app/shell/Messages.h"
#include "platform/core/Settings.h"
#include "support/ProgramDay.h"

#include <optional>
#include "support/DbFixture.h"

class LedgerData : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMREQUMT", "IMREQTMT", "IMREQTAT", "IMREQTDT",
                "IMREQUET", "IMREQUFT", "IMREQEMT", "IMMEMOTT", "IMUSERMT", "IMRESVPT", "IMPAKGMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        // This return leaves only this method, so a derived SetUp that writes rows has to test
        // ready() again.
        if (!ready())
            return;
        day_.emplace(QDate(2025, 3, 10));
        G_UserId = "CLERK";
        G_CorpCustCode = "H0613";
        // Invoices carry CUSTCD W001 but the business number of W000, and the ledger tests expect
        // the parent's name on them.
        put("IMCUSTMT", {{"CUSTCD", "W001"}, {"CUSTYP", "1"}, {"CUSTNM", "한빛산업"}, {"SAUPNO", "1234567890"},
                         {"CSTCD2", "W000"}});
        put("IMCUSTMT", {{"CUSTCD", "W000"}, {"CUSTYP", "1"}, {"CUSTNM", "한빛본사"}, {"SAUPNO", "9876543210"},
                         {"CEONME", "김대표"}, {"ADDRS1", "서울시"}, {"ADDRS2", "종로 2"}, {"TELNO1", "02-1"},
                         {"UPJONM", "제조"}, {"RECNUM", "R-77"}, {"CSTCD2", "W000"}});
        put("IMCUSTMT", {{"CUSTCD", "H0613"}, {"CUSTYP", "1"}, {"CUSTNM", "국민건강보험공단"}, {"SAUPNO", "2228200001"}});
        put("IMUSERMT", {{"USERID", "CLERK"}, {"USERNM", "이수납"}});
        code("RET", "1", "현금");
        code("RET", "2", "지로");
        code("RET", "5", "카드");
        code("SSR", "S01", "300");
        code("KND", "01", "일반검진");
        // The amount equals the two visits' CRQAMT, 2 x 22500 = 45000, and REQNUM is the invoice's
        // date and number joined, as invoice() builds it.
        put("IMREQUMT", {{"REQGRP", "2"}, {"REQNUM", "202503050001"}, {"REQDAT", "20250305"}, {"CUSTCD", "W001"},
                         {"REQAMT", "45000"}, {"REQCNT", "2"}, {"PKGCOD", "00101"}, {"TAXNUM", "202503050001"}});
        put("IMREQUMT", {{"REQGRP", "2"}, {"REQNUM", "202502100001"}, {"REQDAT", "20250210"}, {"CUSTCD", "W001"},
                         {"REQAMT", "30000"}, {"REQCNT", "1"}, {"PKGCOD", "00101"}, {"TAXNUM", "202502100001"}});
        invoice("20250305", "0001", "45000");
        invoice("20250210", "0001", "30000", "10000");
        // Has to agree with the invoice above: 30000 less this 10000 leaves MISAMT 20000.
        put("IMREQTAT", {{"TAXDAT", "20250210"}, {"TAXNUM", "0001"}, {"RECNUM", "1"}, {"VATAMT", "0"},
                         {"RECAMT", "10000"}, {"MISAMT", "20000"}, {"RECDAT", "20250307"}, {"RECPID", "CLERK"},
                         {"RECTYP", "1"}, {"USETYP", "Y"}});
        put("IMREQTDT", {{"TAXDAT", "20250305"}, {"TAXNUM", "0001"}, {"PRNDAT", "20250306"}, {"PRNNUM", "1"},
                         {"LSTDAT", "20250325"}});
        // A second print row of the same invoice with a later deadline; the write ledger has to
        // show 20250331, not the 20250325 of the first.
        put("IMREQTDT", {{"TAXDAT", "20250305"}, {"TAXNUM", "0001"}, {"PRNDAT", "20250307"}, {"PRNNUM", "1"},
                         {"LSTDAT", "20250331"}});
        put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "N01"}, {"PKGNME", "소음"}});
        put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "N02"}, {"PKGNME", "분진"}});
        visit("P1", "20250303", "202503050001");
        for (const char* pkg : {"N01", "N02"})
            put("IMRESVPT", {{"PATNUM", "P1"}, {"EXMDAT", "20250303"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"PKGCOD", pkg},
                             {"PKGNME", QString(pkg) == "N01" ? "소음" : "분진"}, {"PKGTYP", "02"},
                             {"EXAMYY", "2025"}});
        visit("P2", "20250305", "202503050001");
        // Takes number 0001 of 6 March, so the first unit a test registers for that day becomes
        // 202503060002.
        put("IMREQUET", {{"REQKND", "1"}, {"REQNUM", "202503060001"}, {"URQNUM", "25030601"}, {"REQAMT", "100000"},
                         {"REQCNT", "5"}, {"FILENM", "G2503.DAT"}, {"REDAMT", "0"}, {"RECAMT", "0"},
                         {"CUSTCD", "H0613"}, {"USETYP", "Y"}});
    }
    void TearDown() override
    {
        // Harmless when SetUp returned early and day_ was never filled.
        day_.reset();
        qvs::setQuestionSink(nullptr);
        qvs::setMessageSink(nullptr);
        DbTest::TearDown();
    }
    static void code(const QString& group, const QString& code, const QString& name)
    {
        put("IMOCODMT", {{"GRPCOD", group}, {"DTLCOD", code}, {"DTLNME", name}, {"USETYP", "Y"}});
    }
    // TAXDAT and TAXNUM joined give both REQNUM and TAXNO2: 20250305 and 0001 become 202503050001.
    // A received amount other than 0 needs a matching IMREQTAT row, which the caller adds.
    static void invoice(const QString& taxdat, const QString& taxnum, const QString& amount,
                        const QString& received = "0")
    {
        put("IMREQTMT", {{"TAXDAT", taxdat}, {"TAXNUM", taxnum}, {"SAUPNO", "9876543210"}, {"CUSTCD", "W001"},
                         {"REQNUM", taxdat + taxnum}, {"REQAMT", amount}, {"TAXAMT", amount}, {"VATAMT", "0"},
                         {"RECAMT", received}, {"RECTYP", "1"}, {"TAXNO2", taxdat + taxnum}, {"SAVTYP", "1"},
                         {"REQGRP", "2"}, {"PRNDAT", taxdat}});
    }
    // Writes the patient as well as the visit, so give each call a new patnum. Its last character
    // completes the 13-digit RESNO: P3 gives 8001011234563.
    static void visit(const QString& patnum, const QString& orddat, const QString& crqnum)
    {
        put("IMPATBAT", {{"PATNUM", patnum}, {"PATNME", "김" + patnum}, {"RESNO", "800101123456" + patnum.right(1)}});
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", orddat}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", orddat}, {"STATUS", "D"}, {"PKGCOD", "00101"},
                         {"CRQAMT", "22500"}, {"CRQNUM", crqnum}, {"CUSTCD", "W001"}, {"EXAMYY", "2025"}});
    }
    // value(0) yields an empty string when the query finds no row, so a missing row and an empty
    // column look alike.
    static QString one(const QString& sql) { return column("QVSOCSD", sql).value(0); }
    // The program's day of the fixture, until the test ends.
    std::optional<ProgramDay> day_;
};
