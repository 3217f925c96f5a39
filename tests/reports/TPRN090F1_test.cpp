/*
 * Tests the Widal rules as plain functions, then drives the health certificate screen on two
 * seeded visits of one day. The screen tests open the form, mark rows in its grid, call a button's
 * slot by name and read the outcome from the captured print jobs, the database, the status bar or
 * the collected messages. P1 has both titres and an empty typhoid item to fill, while P2 has one
 * titre and no such item, so the two visits take different paths. The user level and the
 * configuration are global and are put back after each test.
 */
#include "app/login/MenuRights.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "reports/HealthCertificate.h"
#include "reports/TPRN090F1.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace hc = healthcert;

TEST(HealthCertificateRules, WidalTitresAndResult)
{
    const struct {
        // An unreadable text must give ok = false together with the value 0. "1:" belongs here
        // because no number follows the colon, while blanks around " 1:40 " do no harm.
        const char* result;
        bool ok;
        int value;
    } titres[] = {
        {"1:160", true, 160}, {"1:80", true, 80}, {"1:90", true, 90}, {"1:1280", true, 1280},
        {" 1:40 ", true, 40}, {"2:160", true, 16}, {"음성", false, 0}, {"1:", false, 0}, {"", false, 0},
    };
    for (const auto& t : titres) {
        const hc::Titre r = hc::ReadTitre(QString::fromUtf8(t.result));
        EXPECT_EQ(r.ok, t.ok) << t.result;
        EXPECT_EQ(r.value, t.value) << t.result;
    }
    EXPECT_EQ(hc::WidalOf({"1:160", "1:80"}).result, "양성");  // a longer titre is read whole
    // The limit is strict: 80 itself is still negative, and in the line above 160 is enough
    // although the other titre is 80.
    EXPECT_EQ(hc::WidalOf({"1:80", "1:40"}).result, "음성");
    const hc::Widal unreadable = hc::WidalOf({"검사불가", "1:80"});
    EXPECT_EQ(unreadable.result, "음성");
    // Only the first of the two texts cannot be read. It is counted and does not make the result
    // positive.
    EXPECT_EQ(unreadable.unreadable, 1);
    // No titres at all is a valid input and gives the negative result.
    EXPECT_EQ(hc::WidalOf({}).result, "음성");
}

// The health certificate screen: certificates of the marked visits with fixed
// rows and results, and the Widal conversion of an allowed user.
class CertificateScreen : public DbTest {
protected:
    QStringList tables() const override
    {
        // Names each table that SetUp() writes to, including those written through item().
        return {"IMRESVMT", "IMRESVPT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMEXAMMT",
                "QVSITEMT", "IMPAKGDT", "IMEXRAYT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        // Clears settings left by earlier code, so the institution name set next is the one the
        // certificate shows in ql_hosnme.
        qvs::Config::reset();
        qvs::Config::setValue("Institution/Name", QStringLiteral("한국병원"));
        put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "15"}, {"DTLNME", "보건증"}, {"USETYP", "Y"}});
        // DTLTXT holds the doctor's licence number, printed as ql_liceno.
        put("IMOCODMT", {{"GRPCOD", "DOT"}, {"DTLCOD", "D1"}, {"DTLNME", "김의사"}, {"DTLTXT", "12345"},
                         {"USETYP", "Y"}});
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국식당"}, {"USETYP", "Y"}});
        for (const char* code : {"G2101", "OY017", "L454580"})
            put("IMPAKGDT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "P0055"}, {"EXMCOD", code}});
        item(nullptr, "G2101", "T", "");
        item(nullptr, "OY017", "T", "");
        item(nullptr, "L454580", "W", "");
        // The seventh digit of the resident number differs, 1 for P1 and 2 for P2, and the
        // certificates must print 남자 and 여자 accordingly.
        const char* people[][3] = {{"P1", "가나다", "9001011234567"}, {"P2", "라마바", "9202022234567"}};
        for (const auto& p : people) {
            put("IMPATBAT", {{"PATNUM", p[0]}, {"PATNME", QString::fromUtf8(p[1])}, {"RESNO", p[2]},
                             {"ADDRS1", "서울시"}, {"ADDRS2", "중구"}});
            put("IMRESVMT", {{"PATNUM", p[0]}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                             {"EXMKND", "15"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"STATUS", "D"},
                             {"CUSTCD", "C1"}, {"PKGAMT", "0"}, {"EXAMYY", "2025"}});
            put("IMRESVPT", {{"PATNUM", p[0]}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                             {"EXMKND", "15"}, {"EXMSEQ", "1"}, {"PKGCOD", "P0055"}, {"EXAMYY", "2025"}});
        }
        // This text must not reach the certificate: qm_rslt61 takes the finding from the IMEXRAYT
        // row below instead.
        item("P1", "G2101", "T", "소견 있음");
        item("P1", "OY017", "T", "이상 없음");
        // Left empty on purpose as the row that the conversion fills from the two titres after it.
        // P2 gets no such row.
        item("P1", "L454580", "W", "");
        item("P1", "L45458001", "W", "1:160");
        item("P1", "L45458002", "W", "1:80");
        item("P2", "L45458001", "W", "1:40");
        // Only P1 has a finding here, so P2 shows the text for a visit without one.
        put("IMEXRAYT", {{"PATNUM", "P1"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "15"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"EXMCOD", "G2101"}, {"JUGCOD", "X05"},
                         {"JUGTYP", "B"}, {"JUGNME", "비활동성 결핵"}});
    }
    void TearDown() override
    {
        // The level is a global that the conversion test changes, so it would otherwise carry over
        // into later tests.
        G_UserLevel = savedLevel_;
        qvs::Config::reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
    // An item row of a visit, or (without one) the item master.
    void item(const char* patnum, const char* code, const char* type, const char* value)
    {
        // A null patient number selects the item master. The value is not used in that case.
        if (!patnum) {
            put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", code}, {"EXMNME", code}, {"EXMNMK", code},
                             {"PRNGRP", "G1"}, {"EXMTYP", "Y"}, {"USETYP", "Y"}, {"RSLTYP", type}});
            return;
        }
        // Counts on across both patients, so no two result rows share an ORDNUM.
        ++order_;
        // Results of type "T" are stored in RESLT2 and the others in RESLT1; the unused column is
        // left empty.
        const bool text = QByteArray(type) == "T";
        put("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "15"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"ORDNUM", QString::number(order_)},
                         {"EXMCOD", code}, {"RSLTYP", type}, {"RESLT1", text ? QString() : QString::fromUtf8(value)},
                         {"RESLT2", text ? QString::fromUtf8(value) : QString()}, {"USETYP", "Y"},
                         {"EXAMYY", "2025"}});
    }
    // Tries the levels "1" to "9" and returns the first whose right to menu item qv_RLT011F1
    // equals mayEnter. An empty result means no level fits, and the caller has to check for it
    // before using a refused level.
    static QString levelThat(bool mayEnter)
    {
        for (const char* l : {"1", "2", "3", "4", "5", "6", "7", "8", "9"})
            if (qvs::itemShownTo(QStringLiteral("qv_RLT011F1"), QLatin1String(l), false) == mayEnter)
                return QLatin1String(l);
        return {};
    }
    // Returns the form with its list already loaded. The form has no parent, so the test closes it
    // itself.
    TPRN090F1* open()
    {
        auto* w = static_cast<TPRN090F1*>(qvs::ScreenRegistry::factory("PRN090F1")(nullptr));
        w->show();
        w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2025, 3, 10));
        w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2025, 3, 10));
        w->findChild<QDateEdit*>("dtp_prndat")->setDate(QDate(2025, 4, 2));
        w->findChild<QCheckBox*>("cbx_prntyp")->setChecked(false);
        // Runs last because the query must see the dates and the check box set above.
        QMetaObject::invokeMethod(w, "bbt_SelectClick");
        return w;
    }
    static StringGrid* grid(QWidget* w) { return w->findChild<StringGrid*>("AdvStringGrid1"); }
    // Writes the mark straight into the cells, without mouse events. It starts at row 1 because
    // row 0 is the heading.
    static void markAll(QWidget* w)
    {
        for (int r = 1; r < grid(w)->rowCount(); ++r)
            grid(w)->setCells(hc::CertMark, r, "◀");
    }
    // Reads the stored result from the database, not from the form, so it proves what was really
    // written. Trimming makes a blank-filled column compare equal to an empty string.
    static QString typhoid(const char* patnum)
    {
        return select("QVSOCSD", QStringLiteral("SELECT RESLT1 FROM IMEXAMMT WHERE PATNUM = '%1' AND EXMCOD = "
                                                "'L454580'")
                                     .arg(QLatin1String(patnum)))
            .at(0, 0)
            .trimmed();
    }
    // Searches the pages in order and joins the lines of the first item with that name. A name
    // found on no page gives an empty string, the same as an item without text.
    static QString textOf(const drive::FakePrinters::Job& job, const char* name)
    {
        for (const report::Page& p : job.doc.pages)
            if (const report::Item* it = p.first(QLatin1String(name)))
                return it->lines.join(u'\n');
        return {};
    }

    // Taken when the fixture is constructed, before a test body can change the level.
    QString savedLevel_ = G_UserLevel;
    int order_ = 0;
    QStringList messages_;
    // Holds the address of messages_, so it must stay declared after it: members are built in
    // order of declaration and destroyed in reverse.
    drive::MessageSink messageSink_{&messages_};
    drive::FakePrinters printers_;
};

TEST_P(CertificateScreen, MarkedVisitsPrintTheirCertificatesWithFixedRowsAndResults)
{
    TPRN090F1* w = open();
    // The heading and one row for each of the two visits.
    ASSERT_EQ(grid(w)->rowCount(), 3);
    markAll(w);
    QMetaObject::invokeMethod(w, "bbt_printClick");
    ASSERT_EQ(printers_.jobs.size(), 2u);
    // The jobs are told apart by patient number, so the checks below do not depend on the order of
    // printing.
    const auto& p1 = textOf(printers_.jobs[0], "ql_patnum") == "P1" ? printers_.jobs[0] : printers_.jobs[1];
    const auto& p2 = &p1 == &printers_.jobs[0] ? printers_.jobs[1] : printers_.jobs[0];
    // The stored number has 13 digits without a dash; the certificate puts one after the sixth.
    EXPECT_EQ(textOf(p1, "ql_resno"), "900101-1234567");
    EXPECT_EQ(textOf(p1, "ql_addres"), "서울시 중구");
    EXPECT_EQ(textOf(p1, "ql_sextyp"), "남자");
    EXPECT_EQ(textOf(p1, "ql_doctor"), "김의사");
    EXPECT_EQ(textOf(p1, "ql_liceno"), "12345");
    EXPECT_EQ(textOf(p1, "ql_prndat"), "2025-04-02");
    EXPECT_EQ(textOf(p1, "ql_hosnme"), "한국병원");
    for (const char* fixed : {"ql_rslt11", "ql_rslt21", "ql_rslt22", "ql_rslt31", "ql_rslt41"})
        EXPECT_EQ(textOf(p1, fixed), "검사 無") << fixed;
    EXPECT_EQ(textOf(p1, "qm_rslt61"), "비활동성 결핵");
    EXPECT_EQ(textOf(p1, "qm_rslt71"), "이상 없음");
    EXPECT_EQ(textOf(p2, "qm_rslt61"), "정상");  // no finding of the five codes
    EXPECT_EQ(textOf(p2, "ql_sextyp"), "여자");
    // The status bar keeps the message of the last job, so P1 was printed second of two.
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "2 ==> 2 : P1 가나다 자료가 인쇄 되었습니다.");
    // A job cancelled at the printer is not told as printed.
    printers_.next = report::PrintJob::Cancelled;
    // The marks are still set, so both visits are sent again. The message is about the second job,
    // which shows that the cancelled answer holds until it is changed back.
    QMetaObject::invokeMethod(w, "bbt_printClick");
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "2 ==> 2 : P1 가나다 자료는 인쇄가 취소 되었습니다.");
    printers_.next = report::PrintJob::Done;
    // Nothing is stamped by a certificate.
    EXPECT_EQ(column("QVSOCSD", "SELECT PRNDAT FROM IMRESVMT WHERE PRNDAT > ' '").size(), 0);
    w->close();
}

TEST_P(CertificateScreen, TheConversionWritesTheTyphoidResultForAnAllowedUserOnly)
{
    const QString refused = levelThat(false);
    // If no level is refused, this half is skipped and only the allowed user is tested.
    if (!refused.isEmpty()) {
        G_UserLevel = refused;
        TPRN090F1* w = open();
        markAll(w);
        QMetaObject::invokeMethod(w, "bbt_converClick");
        // The refusal has to leave the stored result empty as well as show a message.
        EXPECT_EQ(typhoid("P1"), "");
        EXPECT_FALSE(messages_.isEmpty());
        w->close();
    }
    G_UserLevel = levelThat(true);
    TPRN090F1* w = open();
    markAll(w);
    // Drops the refusal message from above, so the later emptiness check speaks only for the
    // allowed conversion.
    messages_.clear();
    QMetaObject::invokeMethod(w, "bbt_converClick");
    EXPECT_EQ(typhoid("P1"), "양성");  // 1:160 exceeds 80
    // SetUp() stored five rows for P1 and one for P2. The total stays at 6 because the conversion
    // fills an existing row and inserts none.
    EXPECT_EQ(count("QVSOCSD", "IMEXAMMT"), 6);  // the visit without the item gets none
    EXPECT_TRUE(messages_.isEmpty());
    EXPECT_TRUE(w->findChild<QStatusBar*>("StatusBar1")->currentMessage().endsWith("자료가 처리 되었습니다."));

    // A result that is no number counts as not positive and is named.
    exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT1 = '판독불가' WHERE EXMCOD = 'L45458001'");
    QMetaObject::invokeMethod(w, "bbt_converClick");
    EXPECT_EQ(typhoid("P1"), "음성");
    ASSERT_FALSE(messages_.isEmpty());
    EXPECT_TRUE(messages_.last().contains("P1 가나다")) << messages_.last().toStdString();

    // The certificate prints the converted result.
    grid(w)->setCells(hc::CertMark, grid(w)->findRow(hc::CertPatnum, "P2"), "");
    QMetaObject::invokeMethod(w, "bbt_printClick");
    ASSERT_EQ(printers_.jobs.size(), 1u);
    EXPECT_EQ(textOf(printers_.jobs[0], "qm_rslt51"), "음성");
    w->close();
}

// Runs the CertificateScreen cases. The rules test at the top is a plain TEST and needs no
// instantiation.
QVS_BOTH_ENGINES(CertificateScreen);
