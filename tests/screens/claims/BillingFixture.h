/*
 * Fills the test database with workplaces, codes and visits before each test, reads columns back
 * from the visit and claim tables, and watches what the screens show. SetUp fixes the date first,
 * then writes customers, codes and visits through put and the visit helper. A test then drives a
 * screen, wrapping the step in previewTitles when it opens report previews. visitColumn and
 * claimColumn read the stored result, and TearDown drops the date and the message sinks before the
 * base class cleans up.
 */
#pragma once
// Fixture of the workplace billing and tax-invoice tests: the workplace W001
// (billed to its parent W000) with three ordinary visits of March 2025 on the
// package "1" kind "01" (P1 and P2 of workplace amount 30,000 and 20,000 + 5,000
// added, P3 a booklet holder of 40,000), one state-funded visit P4 (workplace
// amount 12,000) billed through W001 to the state payer H2347; today fixed at
// 10 March 2025.
#include "app/shell/Messages.h"
#include "platform/core/Settings.h"
#include "support/ProgramDay.h"

#include <optional>
#include "records/claims/WorkplaceClaims.h"
#include "screens/claims/TREQ050F1Rules.h"
#include "screens/claims/TabMarks.h"
#include "support/DbFixture.h"

#include "platform/report/Preview.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <functional>

// Serves as both EXMDAT and ORDDAT of every fixture visit, five days before the fixed today, so a
// date range under test must include it.
inline const QString kBillingDay = "20250305";

// Runs `step`, closing every report preview it opens unprinted; the previews' titles in order.
inline QStringList previewTitles(const std::function<void()>& step)
{
    QStringList titles;
    QTimer closer;
    // Runs inside the preview's own modal event loop, while step is still blocked. Only a
    // ReportPreview on top is closed; another modal window that waits for an answer would hold
    // step up.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* p = qobject_cast<report::ReportPreview*>(QApplication::activeModalWidget())) {
            titles << p->windowTitle();
            p->findChild<QPushButton*>("bbt_close")->click();
        }
    });
    // Must be running before step, which does not return from a modal preview until a tick closes
    // it.
    closer.start(20);
    step();
    return titles;
}

class BillingData : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMEXAMMT", "QVSITEMT", "IMRESVPT", "IMPAKGMT",
                "IMREQUMT", "IMREQTMT", "IMREQTAT", "IMREQTDT", "IMMEMOMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        // Without a ready database nothing is written and day_ stays empty; TearDown still runs,
        // and resetting an empty optional does nothing.
        if (!ready())
            return;
        day_.emplace(QDate(2025, 3, 10));
        G_UserId = "CLERK";
        put("IMCUSTMT", {{"CUSTCD", "W001"}, {"CUSTYP", "1"}, {"CUSTNM", "한빛산업"}, {"SAUPNO", "1234567890"},
                         {"TELNO1", "02-111-2222"}, {"CSTCD2", "W000"}, {"ADDRS1", "서울시"}, {"ADDRS2", "중구 1"},
                         {"DISRAT", "10"}});
        put("IMCUSTMT", {{"CUSTCD", "W000"}, {"CUSTYP", "1"}, {"CUSTNM", "한빛본사"}, {"SAUPNO", "9876543210"},
                         {"CEONME", "김대표"}, {"ADDRS1", "서울시"}, {"ADDRS2", "종로 2"}, {"UPJONM", "제조"},
                         {"UPTENM", "부품"}, {"RECNUM", "R-77"}, {"ZIPCD2", "123456"}, {"ADDRS3", "우편주소"},
                         {"ADDRS4", "3층"}});
        put("IMCUSTMT", {{"CUSTCD", "H2347"}, {"CUSTYP", "1"}, {"CUSTNM", "국고지원"}, {"SAUPNO", "5550011111"}});
        put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "01"}, {"DTLNME", "일반검진"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "02"}, {"DTLNME", "특수검진"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "HOS"}, {"DTLCOD", "H01"}, {"DTLNME", "한국병원"}, {"DTLTXT", "111-22-33333"},
                         {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "HOS"}, {"DTLCOD", "H02"}, {"DTLNME", "박원장"}, {"USETYP", "Y"}});
        // The three "N" visits of W001 come to 95,000: CSTAMT 30,000 + 20,000 + 40,000 and CADAMT
        // 5,000. Changing an amount here shifts any total a test expects.
        visit("P1", "30000", "0", "", "N", "W001");
        visit("P2", "20000", "5000", "", "N", "W001");
        visit("P3", "40000", "0", "1", "N", "W001");
        // CSTCD2 on the visit names the state payer, while CSTCD2 on the customer row of W001
        // names its parent W000; the other visits leave theirs empty.
        visit("P4", "12000", "0", "", "Y", "W001", "H2347");
    }
    void TearDown() override
    {
        day_.reset();
        // A sink set by a test may refer to that test's locals, so neither may outlive it.
        qvs::setQuestionSink(nullptr);
        qvs::setMessageSink(nullptr);
        DbTest::TearDown();
    }
    static void visit(const QString& patnum, const QString& cstamt, const QString& cadamt, const QString& pocket,
                      const QString& natitp, const QString& custcd, const QString& cstcd2 = {})
    {
        // The last character of patnum completes the 13-digit RESNO: P1 gives 8001011234561.
        // Numbers ending alike, such as P1 and P11, would share one.
        put("IMPATBAT", {{"PATNUM", patnum}, {"PATNME", "김" + patnum}, {"RESNO", "800101123456" + patnum.right(1)},
                         {"POCKET", pocket}});
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", kBillingDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"},   {"EXMSEQ", "1"},        {"ORDDAT", kBillingDay}, {"STATUS", "D"},
                         {"PKGCOD", "00102"}, {"PKGNME", "일반+특수"}, {"CSTAMT", cstamt}, {"CADAMT", cadamt},
                         {"CRQAMT", "0"},    {"INSAMT", "0"},        {"URQAMT", "0"},   {"TRQAMT", "0"},
                         {"CUSTCD", custcd}, {"CSTCD2", cstcd2},     {"NATITP", natitp}, {"CUSTYP", "N"},
                         {"EXAMYY", "2025"}});
    }
    static QString visitColumn(const QString& patnum, const QString& col)
    {
        // Selects by PATNUM alone, which suffices while each patient has one visit; with a second,
        // the first row returned wins. No row gives an empty string.
        const QStringList v = column("QVSOCSD", "SELECT " + col + " FROM IMRESVMT WHERE PATNUM = '" + patnum + "'");
        return v.value(0);
    }
    static QString claimColumn(const QString& reqnum, const QString& col)
    {
        // Sees only claims of REQGRP '2'; a number held only under another group reads as empty,
        // the same as a missing claim.
        return column("QVSOCSD", "SELECT " + col + " FROM IMREQUMT WHERE REQGRP = '2' AND REQNUM = '" + reqnum + "'")
            .value(0);
    }
    // Whether the dot of every tab tells which tab is active.
    static bool tabsMarked(const QTabWidget* tabs)
    {
        for (int i = 0; i < tabs->count(); ++i) {
            const QImage dot = tabs->tabIcon(i).pixmap(12, 12).toImage();
            // Samples the middle of the 12 by 12 dot. With tab 1 current, tab 1 must have the
            // active colour and every other tab the inactive one; a tab without an icon fails, and
            // a widget with no tabs passes.
            if (dot.isNull() || dot.pixelColor(6, 6) != billing::TabMarkColor(i == tabs->currentIndex()))
                return false;
        }
        return true;
    }
    // The program's day of the fixture, until the test ends.
    std::optional<ProgramDay> day_;
};
