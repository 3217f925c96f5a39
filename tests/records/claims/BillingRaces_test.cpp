// Two workstations on the workplace billing's writers: the claims marked for an
// invoice and the invoice issued from the claims a screen listed, its cancel, its
// amount and its re-issue, and the claimed amounts, the claim of the listed
// visits and its cancel. One after the other, the second works from a list read
// before the first wrote; at once, both from one list. The second writes nothing
// and is told in words what changed; never a database text.
#include <QDate>
#include "InvoiceFixture.h"
#include "platform/db/Databases.h"
#include "platform/db/Transaction.h"
#include "records/claims/WorkplaceClaims.h"
#include "records/visit/RIMRESVMT.h"
#include "support/TwoWorkstations.h"

using namespace claimtest;

namespace {

class BillingRaces : public InvoiceTest {
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        if (!ready())
            return;
        today("20250320");
    }
    // Runs `a` on one workstation, then `b` on another (after = true), or both at
    // once; each on its own connections.
    static void twoWorkstations(bool after, const std::function<void(int)>& act)
    {
        const QStringList errors = inLockstep(2, after ? 2 : 1, [&](int w, int round) {
            if (!after || w == round)
                act(w);
        });
        ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }
    static void expectWords(const QString& told)
    {
        EXPECT_TRUE(told.startsWith("조회한 뒤에 다른 곳에서")) << told.toStdString();
        for (const char* engine : {"ERROR", "duplicate", "statement", "UPDATE", "INSERT"})
            EXPECT_FALSE(told.contains(QLatin1String(engine))) << told.toStdString();
    }
    // The claims of C001 as the issue screen lists them for the next invoice.
    static std::vector<RIMREQTMT::ListedClaim> listedClaims()
    {
        return {{"202503100001", 45000, 3}, {"202503100002", 45000, 3}};
    }
    static claims::BilledVisit listedVisit(const QString& patnum, qint64 workplace)
    {
        claims::BilledVisit v{{patnum, kDay, "1", "1", "01", "1"}, "25000"};
        v.shown = {.listed = true, .PATNME = patnum + "님", .CRQNUM = {}, .CRQAMT = 0, .workplaceAmount = workplace};
        return v;
    }
};

// 전표생성 from one list on two workstations: one invoice, billing each claim
// once; the other is told which claim went to which invoice.
TEST_P(BillingRaces, OfTwoInvoicesFromOneListOneIsIssuedAndTheOtherTold)
{
    for (const bool after : {true, false}) {
        SCOPED_TRACE(after ? "one after the other" : "at once");
        emptyTables({"IMREQUMT", "IMREQTMT"});
        workplaceClaim("202503100001");
        workplaceClaim("202503100002");
        std::vector<QString> told(2);
        std::vector<bool> issued(2, false);
        twoWorkstations(after, [&](int w) {
            try {
                RIMREQTMT().IssueFromClaims("20250320", "2", kFrom, kTo, "C001", "111", listedClaims());
                issued[size_t(w)] = true;
            } catch (const ClaimsChangedSinceListed& e) {
                told[size_t(w)] = e.message();
            }
        });
        ASSERT_NE(issued[0], issued[1]);
        const QString& refusal = told[issued[0] ? 1 : 0];
        expectWords(refusal);
        EXPECT_TRUE(refusal.contains("청구번호 202503100001: 다른 전표(20250320-0001)로 전표생성 되었습니다."))
            << refusal.toStdString();
        EXPECT_EQ(col("SELECT TAXNUM || '/' || CAST(REQAMT AS INTEGER) || '/' || REQCNT FROM IMREQTMT"),
                  QStringList({"0001/90000/6"}));
        EXPECT_EQ(col("SELECT DISTINCT TAXNUM FROM IMREQUMT"), QStringList({"202503200001"}));
    }
}

// Claims changed since the list: an amount, a mark taken back, one marked since.
// Each is named and nothing is issued.
TEST_P(BillingRaces, AnInvoiceIsIssuedOnlyFromTheClaimsAsListed)
{
    struct Case {
        const char* name;
        const char* change;  // SQL run after the list was read
        const char* told;
    };
    const Case cases[] = {
        {"amount", "UPDATE IMREQUMT SET REQAMT = 50000 WHERE REQNUM = '202503100002'",
         "청구번호 202503100002: 청구금액 45,000 → 50,000"},
        {"taken back", "UPDATE IMREQUMT SET TAXTYP = 'N' WHERE REQNUM = '202503100002'",
         "청구번호 202503100002: 세금계산서 발행 자료에서 빠졌습니다."},
        {"cancelled", "UPDATE IMREQUMT SET DELDAT = '20250319' WHERE REQNUM = '202503100001'",
         "청구번호 202503100001: 사업장 청구가 취소되었습니다."},
        {"marked since", "UPDATE IMREQUMT SET TAXTYP = 'Y' WHERE REQNUM = '202503100003'",
         "청구번호 202503100003: 세금계산서 발행 자료에 더해졌습니다."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        emptyTables({"IMREQUMT", "IMREQTMT"});
        workplaceClaim("202503100001");
        workplaceClaim("202503100002");
        workplaceClaim("202503100003", {{"TAXTYP", "N"}});
        exec("QVSOCSD", c.change);
        try {
            RIMREQTMT().IssueFromClaims("20250320", "2", kFrom, kTo, "C001", "111", listedClaims());
            ADD_FAILURE() << "issued from claims that changed";
        } catch (const ClaimsChangedSinceListed& e) {
            expectWords(e.message());
            EXPECT_EQ(e.changes, QStringList({QString::fromUtf8(c.told)})) << e.message().toStdString();
        }
        EXPECT_EQ(count("QVSOCSD", "IMREQTMT"), 0);
        EXPECT_EQ(col("SELECT COUNT(*) FROM IMREQUMT WHERE TAXNUM > ' '"), QStringList({"0"}));
    }
}

// 전표취소 of one invoice on two workstations: one cancel; the other is told it
// was cancelled elsewhere. An invoice whose amount was changed since is kept.
TEST_P(BillingRaces, OfTwoCancelsOfOneInvoiceOneCancelsAndTheOtherIsTold)
{
    const claims::InvoiceSeen seen{.known = true, .TAXAMT = 45000, .RECDAT = {}};
    for (const bool after : {true, false}) {
        SCOPED_TRACE(after ? "one after the other" : "at once");
        emptyTables({"IMREQUMT", "IMREQTMT"});
        workplaceClaim("202503100001", {{"TAXNUM", "202503150001"}});
        invoice("20250315", "0001");
        std::vector<claims::InvoiceCancel> out(2);
        twoWorkstations(after, [&](int w) {
            out[size_t(w)] = claims::cancelTaxInvoice("20250315", "0001", w == 0 ? "A" : "B", "20250321", "U1", seen);
        });
        const int done = out[0].result == claims::InvoiceCancelResult::Cancelled ? 0 : 1;
        EXPECT_EQ(out[size_t(done)].result, claims::InvoiceCancelResult::Cancelled);
        EXPECT_EQ(out[size_t(1 - done)].result, claims::InvoiceCancelResult::Missing);
        expectWords(out[size_t(1 - done)].message);
        EXPECT_TRUE(out[size_t(1 - done)].message.contains("전표 20250315-0001가 취소되었습니다."));
        // The reason of the one that cancelled stays.
        EXPECT_EQ(col("SELECT REMARK FROM IMREQTMT"), QStringList({done == 0 ? "A" : "B"}));
    }

    exec("QVSOCSD", "DELETE FROM IMREQTMT");
    invoice("20250315", "0001", {{"TAXAMT", "40000"}});
    const claims::InvoiceCancel changed = claims::cancelTaxInvoice("20250315", "0001", "C", "20250321", "U1", seen);
    EXPECT_EQ(changed.result, claims::InvoiceCancelResult::Changed);
    expectWords(changed.message);
    EXPECT_TRUE(changed.message.contains("매출금액: 45,000 → 40,000")) << changed.message.toStdString();
    EXPECT_EQ(col("SELECT COALESCE(DELDAT, '') FROM IMREQTMT"), QStringList({""}));
}

// 사업장 청구 and its 저장 from one list of two visits on two workstations: the
// visits go into one claim; a 저장 or 청구 from the list read before is refused,
// naming the visit and its claim, and writes nothing.
TEST_P(BillingRaces, AVisitClaimedElsewhereSinceTheListIsNeitherSavedNorClaimedAgain)
{
    const claims::WorkplaceClaimDraft draft{.REQDAT = "20250320",
                                            .CUSTCD = "C001",
                                            .CSTAMT = "50000",
                                            .REQAMT = "50000",
                                            .REQCNT = "2",
                                            .EXMKND = "01",
                                            .PKGCOD = "0201",
                                            .SAUPNO = "C001"};
    for (const bool after : {true, false}) {
        SCOPED_TRACE(after ? "one after the other" : "at once");
        emptyTables({"IMREQUMT", "IMRESVMT"});
        visit("P01", {{"CSTAMT", "30000"}});
        visit("P02", {{"CSTAMT", "20000"}});
        const std::vector<claims::BilledVisit> listed = {listedVisit("P01", 30000), listedVisit("P02", 20000)};
        std::vector<QString> told(2);
        twoWorkstations(after, [&](int w) {
            try {
                claims::createWorkplaceClaim(draft, listed);
            } catch (const claims::ClaimedMeanwhile& e) {
                told[size_t(w)] = e.message();
            }
        });
        ASSERT_NE(told[0].isEmpty(), told[1].isEmpty());
        const QString& refusal = told[0].isEmpty() ? told[1] : told[0];
        expectWords(refusal);
        EXPECT_TRUE(refusal.contains("P01님(P01): 청구번호 없음 → 202503200001")) << refusal.toStdString();
        EXPECT_EQ(col("SELECT REQNUM FROM IMREQUMT"), QStringList({"202503200001"}));
        EXPECT_EQ(col("SELECT DISTINCT CRQNUM FROM IMRESVMT"), QStringList({"202503200001"}));

        // The 저장 of claimed amounts from the same list.
        try {
            claims::storeClaimedAmounts(listed);
            ADD_FAILURE() << "stored on visits claimed since";
        } catch (const claims::ClaimedMeanwhile& e) {
            expectWords(e.message());
            EXPECT_TRUE(e.message().contains("저장하지 않았습니다.")) << e.message().toStdString();
        }
        EXPECT_EQ(col("SELECT DISTINCT CAST(CRQAMT AS INTEGER) FROM IMRESVMT"), QStringList({"0"}));
    }
}

// A visit charged anew or cancelled at the desk since the list: named, nothing stored.
TEST_P(BillingRaces, ClaimedAmountsAreStoredOnlyOnVisitsAsListed)
{
    visit("P01", {{"CSTAMT", "30000"}});
    visit("P02", {{"CSTAMT", "20000"}});
    exec("QVSOCSD", "UPDATE IMRESVMT SET CADAMT = 5000 WHERE PATNUM = 'P01'");
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'C' WHERE PATNUM = 'P02'");
    try {
        claims::storeClaimedAmounts({listedVisit("P01", 30000), listedVisit("P02", 20000)});
        ADD_FAILURE() << "stored on visits changed since";
    } catch (const claims::ClaimedMeanwhile& e) {
        expectWords(e.message());
        EXPECT_TRUE(e.message().contains("P01님(P01): 사업장금액 30,000 → 35,000")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("P02님(P02): 접수가 취소되었습니다.")) << e.message().toStdString();
    }
    EXPECT_EQ(col("SELECT DISTINCT CAST(CRQAMT AS INTEGER) FROM IMRESVMT"), QStringList({"0"}));
}

// A billing list of hundreds of visits is held in one statement a part, and its
// changes are named in key order whatever the list's order.
TEST_P(BillingRaces, AListOfHundredsOfVisitsIsHeldInOneStatementAPartAndNamedInKeyOrder)
{
    visit("P01", {{"CSTAMT", "30000"}});
    visit("P02", {{"CSTAMT", "20000"}});
    exec("QVSOCSD", "UPDATE IMRESVMT SET CADAMT = 5000 WHERE PATNUM = 'P01'");
    const int gone = 2 * kKeyRowsPerStatement + 10;
    std::vector<claims::BilledVisit> listed;
    for (int i = gone - 1; i >= 0; --i)
        listed.push_back(listedVisit(QStringLiteral("Q%1").arg(i, 4, 10, QLatin1Char('0')), 0));
    listed.push_back(listedVisit("P02", 20000));
    listed.push_back(listedVisit("P01", 30000));

    db::TransactionScope tx;
    const db::Session& s = db::Databases::session("QVSOCSD");
    RIMRESVMT().SelectByKey({"P00", kDay, "1", "1", "01", "1"});  // the transaction begun
    const long long before = s.statementCount();
    try {
        claims::holdAsListed(listed, QStringLiteral("저장하지"));
        ADD_FAILURE() << "a list with visits gone passed";
    } catch (const claims::ClaimedMeanwhile& e) {
        EXPECT_EQ(s.statementCount() - before, 3);
        const QStringList lines = e.message().split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), 2 + 1 + gone + 2) << e.message().toStdString();
        EXPECT_EQ(lines.at(2), "P01님(P01): 사업장금액 30,000 → 35,000");
        EXPECT_EQ(lines.at(3), "Q0000님(Q0000): 검진 자료가 없어졌습니다.");
        EXPECT_EQ(lines.at(2 + gone), "Q0209님(Q0209): 검진 자료가 없어졌습니다.");
    }
}

// 전표수정 and 재발행 of an invoice another workstation cancelled, gone, re-priced,
// received or re-issued from since the list: named, nothing written.
TEST_P(BillingRaces, AnInvoiceIsAmendedOrReissuedOnlyAsListed)
{
    struct Case {
        const char* name;
        const char* change;  // SQL run after the list was read
        const char* told;
        bool reissueOnly;
    };
    const Case cases[] = {
        {"cancelled", "UPDATE IMREQTMT SET DELDAT = '20250319'", "조회한 뒤에 다른 곳에서 전표 20250315-0001가 취소되었습니다.",
         false},
        {"gone", "DELETE FROM IMREQTMT", "조회한 뒤에 다른 곳에서 전표 20250315-0001가 취소되었습니다.", false},
        {"amount", "UPDATE IMREQTMT SET TAXAMT = 40000", "매출금액: 45,000 → 40,000", false},
        {"received", "UPDATE IMREQTMT SET RECDAT = '20250319'", "수납일자: 없음 → 20250319", false},
        {"re-issued", "INSERT INTO IMREQTMT (TAXDAT, TAXNUM, CUSTCD, REQAMT, TAXAMT, SAVTYP, TAXNO2, REQGRP) "
                      "VALUES ('20250319', '0001', 'C001', -5000, -5000, '2', '202503150001', '2')",
         "이 전표에서 발행한 전표: 0건 → 1건", true},
    };
    const claims::InvoiceSeen seen{.known = true, .TAXAMT = 45000, .RECDAT = {}, .reissues = 0};
    for (const Case& c : cases)
        for (const bool reissue : {false, true}) {
            if (c.reissueOnly && !reissue)
                continue;
            SCOPED_TRACE(std::string(c.name) + (reissue ? ", 재발행" : ", 전표수정"));
            exec("QVSOCSD", "DELETE FROM IMREQTMT");
            invoice("20250315", "0001");
            exec("QVSOCSD", c.change);
            const QStringList before = col("SELECT TAXDAT || TAXNUM || '/' || CAST(TAXAMT AS INTEGER) FROM IMREQTMT "
                                           "ORDER BY TAXDAT, TAXNUM");
            const claims::InvoiceWrite out = reissue ? claims::reissueTaxInvoice("20250315", "0001", -3000, seen)
                                                     : claims::amendTaxAmount("20250315", "0001", 30000, seen);
            EXPECT_FALSE(out.written);
            expectWords(out.message);
            EXPECT_TRUE(out.message.contains(QString::fromUtf8(c.told))) << out.message.toStdString();
            EXPECT_TRUE(out.message.endsWith("다시 하십시오.")) << out.message.toStdString();
            EXPECT_EQ(col("SELECT TAXDAT || TAXNUM || '/' || CAST(TAXAMT AS INTEGER) FROM IMREQTMT "
                          "ORDER BY TAXDAT, TAXNUM"),
                      before);
        }

    // As listed: each writes.
    exec("QVSOCSD", "DELETE FROM IMREQTMT");
    invoice("20250315", "0001");
    EXPECT_TRUE(claims::amendTaxAmount("20250315", "0001", 40000, seen).written);
    const claims::InvoiceWrite made = claims::reissueTaxInvoice(
        "20250315", "0001", -3000, {.known = true, .TAXAMT = 40000, .RECDAT = {}, .reissues = 0});
    ASSERT_TRUE(made.written) << made.message.toStdString();
    EXPECT_EQ(made.TAXDAT + made.TAXNUM, "202503200001");
    EXPECT_EQ(col("SELECT TAXDAT || TAXNUM || '/' || CAST(TAXAMT AS INTEGER) || '/' || SAVTYP || '/' || TAXNO2 "
                  "FROM IMREQTMT ORDER BY TAXDAT, TAXNUM"),
              QStringList({"202503150001/40000/1/202503150001", "202503200001/-3000/2/202503150001"}));
}

// 전표수정 or 재발행 of one invoice from one list on two workstations: one writes;
// the other is told what the first changed and writes nothing.
TEST_P(BillingRaces, OfTwoAmendsOrReissuesOfOneListedInvoiceOneWritesAndTheOtherIsTold)
{
    const claims::InvoiceSeen seen{.known = true, .TAXAMT = 45000, .RECDAT = {}, .reissues = 0};
    for (const bool reissue : {false, true})
        for (const bool after : {true, false}) {
            SCOPED_TRACE(std::string(reissue ? "재발행, " : "전표수정, ") + (after ? "one after the other" : "at once"));
            exec("QVSOCSD", "DELETE FROM IMREQTMT");
            invoice("20250315", "0001");
            std::vector<claims::InvoiceWrite> out(2);
            twoWorkstations(after, [&](int w) {
                const qint64 amount = w == 0 ? 40000 : 50000;
                out[size_t(w)] = reissue ? claims::reissueTaxInvoice("20250315", "0001", -amount, seen)
                                         : claims::amendTaxAmount("20250315", "0001", amount, seen);
            });
            ASSERT_NE(out[0].written, out[1].written);
            const int done = out[0].written ? 0 : 1;
            const QString& refusal = out[size_t(1 - done)].message;
            expectWords(refusal);
            const QString kept = done == 0 ? "40000" : "50000";
            if (reissue) {
                EXPECT_TRUE(refusal.contains("이 전표에서 발행한 전표: 0건 → 1건")) << refusal.toStdString();
                EXPECT_EQ(col("SELECT CAST(TAXAMT AS INTEGER) FROM IMREQTMT WHERE SAVTYP = '2'"),
                          QStringList({"-" + kept}));
            } else {
                EXPECT_TRUE(refusal.contains("매출금액: 45,000 → " + QString(done == 0 ? "40,000" : "50,000")))
                    << refusal.toStdString();
                EXPECT_EQ(col("SELECT CAST(TAXAMT AS INTEGER) FROM IMREQTMT"), QStringList({kept}));
            }
        }
}

// Claims marked for the invoice (or the mark taken back) from a list read before
// another workstation invoiced, cancelled, marked or re-priced one: each named,
// no mark changed.
TEST_P(BillingRaces, ClaimsAreMarkedForAnInvoiceOnlyAsListed)
{
    struct Case {
        const char* name;
        bool selected;       // marking (true) or taking the mark back
        const char* change;  // SQL run after the list was read
        const char* told;
    };
    const Case cases[] = {
        {"invoiced", false, "UPDATE IMREQUMT SET TAXNUM = '202503150001' WHERE REQNUM = '202503100001'",
         "청구번호 202503100001: 다른 전표(20250315-0001)로 전표생성 되었습니다."},
        {"cancelled", true, "UPDATE IMREQUMT SET DELDAT = '20250319' WHERE REQNUM = '202503100002'",
         "청구번호 202503100002: 사업장 청구가 취소되었습니다."},
        {"marked since", true, "UPDATE IMREQUMT SET TAXTYP = 'Y' WHERE REQNUM = '202503100001'",
         "청구번호 202503100001: 세금계산서 발행 자료에 더해졌습니다."},
        {"taken back since", false, "UPDATE IMREQUMT SET TAXTYP = 'N' WHERE REQNUM = '202503100002'",
         "청구번호 202503100002: 세금계산서 발행 자료에서 빠졌습니다."},
        {"amount", false, "UPDATE IMREQUMT SET REQAMT = 50000 WHERE REQNUM = '202503100002'",
         "청구번호 202503100002: 청구금액 45,000 → 50,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("QVSOCSD", "DELETE FROM IMREQUMT");
        const QString mark = c.selected ? "N" : "Y";
        workplaceClaim("202503100001", {{"TAXTYP", mark}});
        workplaceClaim("202503100002", {{"TAXTYP", mark}});
        exec("QVSOCSD", c.change);
        const QStringList before = col("SELECT REQNUM || TAXTYP FROM IMREQUMT ORDER BY REQNUM");
        try {
            claims::markClaimsForInvoice("2", listedClaims(), c.selected);
            ADD_FAILURE() << "marked claims that changed";
        } catch (const ClaimsChangedSinceListed& e) {
            expectWords(e.message());
            EXPECT_TRUE(e.message().contains(c.selected ? "세금계산서 발행 자료에 등록하지 않았습니다."
                                                        : "세금계산서 발행 자료에서 삭제하지 않았습니다."))
                << e.message().toStdString();
            EXPECT_EQ(e.changes, QStringList({QString::fromUtf8(c.told)})) << e.message().toStdString();
        }
        EXPECT_EQ(col("SELECT REQNUM || TAXTYP FROM IMREQUMT ORDER BY REQNUM"), before);
    }
}

// From one list of two marked claims, one workstation issues the invoice and the
// other takes the marks back: one of them writes, the other is told and writes
// nothing; never both, never a deadlock.
TEST_P(BillingRaces, OfAnIssueAndAMarkTakenBackFromOneListOneWritesAndTheOtherIsTold)
{
    for (const bool after : {true, false}) {
        SCOPED_TRACE(after ? "one after the other" : "at once");
        emptyTables({"IMREQUMT", "IMREQTMT"});
        workplaceClaim("202503100001");
        workplaceClaim("202503100002");
        std::vector<QString> told(2);
        twoWorkstations(after, [&](int w) {
            try {
                if (w == 0)
                    RIMREQTMT().IssueFromClaims("20250320", "2", kFrom, kTo, "C001", "111", listedClaims());
                else
                    claims::markClaimsForInvoice("2", listedClaims(), false);
            } catch (const ClaimsChangedSinceListed& e) {
                told[size_t(w)] = e.message();
            }
        });
        ASSERT_NE(told[0].isEmpty(), told[1].isEmpty()) << told[0].toStdString() << told[1].toStdString();
        if (told[0].isEmpty()) {
            expectWords(told[1]);
            EXPECT_TRUE(told[1].contains("다른 전표(20250320-0001)로 전표생성 되었습니다.")) << told[1].toStdString();
            EXPECT_EQ(col("SELECT TAXTYP || TAXNUM FROM IMREQUMT"), QStringList({"Y202503200001", "Y202503200001"}));
        } else {
            expectWords(told[0]);
            EXPECT_TRUE(told[0].contains("세금계산서 발행 자료에서 빠졌습니다.")) << told[0].toStdString();
            EXPECT_EQ(count("QVSOCSD", "IMREQTMT"), 0);
            EXPECT_EQ(col("SELECT TAXTYP || COALESCE(TAXNUM, '') FROM IMREQUMT"), QStringList({"N", "N"}));
        }
    }
}

// The workplace claim's cancel and the invoice issued from it, from lists read
// before either: the claim is cancelled or invoiced, never both.
TEST_P(BillingRaces, AClaimIsCancelledOrInvoicedNeverBoth)
{
    for (const bool after : {true, false}) {
        SCOPED_TRACE(after ? "one after the other" : "at once");
        emptyTables({"IMREQUMT", "IMREQTMT"});
        workplaceClaim("202503100001");
        workplaceClaim("202503100002");
        claims::CancelResult cancel = claims::CancelResult::Missing;
        QString told;
        twoWorkstations(after, [&](int w) {
            if (w == 1) {
                cancel = claims::cancelWorkplaceClaim("202503100001", "20250320", "U1");
                return;
            }
            try {
                RIMREQTMT().IssueFromClaims("20250320", "2", kFrom, kTo, "C001", "111", listedClaims());
            } catch (const ClaimsChangedSinceListed& e) {
                told = e.message();
            }
        });
        if (cancel == claims::CancelResult::Cancelled) {
            expectWords(told);
            EXPECT_TRUE(told.contains("청구번호 202503100001: 사업장 청구가 취소되었습니다.")) << told.toStdString();
            EXPECT_EQ(count("QVSOCSD", "IMREQTMT"), 0);
        } else {
            EXPECT_EQ(cancel, claims::CancelResult::Invoiced);
            EXPECT_TRUE(told.isEmpty()) << told.toStdString();
            EXPECT_EQ(col("SELECT COALESCE(DELDAT, '') || '/' || TAXNUM FROM IMREQUMT WHERE REQNUM = '202503100001'"),
                      QStringList({"/202503200001"}));
        }
    }
}

}  // namespace

QVS_BOTH_ENGINES(BillingRaces);
