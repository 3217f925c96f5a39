/*
 * Drives the TPRN170F1 screen through its widgets on a seeded database and checks the outcome in
 * three places: the widgets themselves, the stored rows and the captured print jobs. The fixture
 * seeds two visits; a test opens the screen, reads the list, chooses a row and then invokes the
 * button slots by name. A visit is loaded by moving the grid's current cell, so the list has to be
 * read before a visit can be chosen. Messages and print jobs end up in fixture members, where the
 * tests can read them.
 */
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Preview.h"
#include "reports/SchoolSheetReads.h"
#include "reports/TPRN170F1.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>

namespace ss = schoolsheet;

// The civil-servant screen: a decision proposed, saved, reloaded, deleted and
// printed on the certificate.
class CivilScreen : public DbTest {
protected:
    // IMJOBSMT gets no seed row in SetUp: the tests count in it what the screen itself has saved.
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMEXAMMT", "QVSITEMT", "IMJOBSMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        // This return leaves only SetUp; it keeps the inserts below from running when the base
        // class did not get ready.
        if (!ready())
            return;
        auto code = [](const char* g, const char* c, const char* n, const char* t = "", const char* y = "") {
            put("IMOCODMT", {{"GRPCOD", g}, {"DTLCOD", c}, {"DTLNME", QString::fromUtf8(n)},
                             {"DTLTXT", QString::fromUtf8(t)}, {"DTLTYP", QString::fromUtf8(y)}, {"USETYP", "Y"}});
        };
        code("KND", "05", "공무원검진");
        code("DOT", "D1", "김의사", "면허 1");
        code("EPG", "G1", "검사");
        code("HOS", "H02", "", "한국병원");
        // The three columns of H03 are printed apart: the name as the telephone number, the text
        // and type joined as "서울시 중구(100200)".
        code("HOS", "H03", "02-123-4567", "서울시 중구", "100200");
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "서울시청"}, {"USETYP", "Y"}});
        put("IMPATBAT", {{"PATNUM", "P1"}, {"PATNME", "가나다"}, {"RESNO", "9001011234567"}});
        put("IMPATBAT", {{"PATNUM", "P2"}, {"PATNME", "라마바"}, {"RESNO", "9202022234567"}});
        // The two visits differ in status, B and D, so that a list showing both proves that
        // neither status is filtered out.
        visit("P1", "B");
        visit("P2", "D");
        // P1's two "-" results lead to the proposed vaccination. P2 has neither item and must
        // therefore open on the other choice.
        item("P1", "HA001", "172.5");
        item("P1", "C4802", "-");
        item("P1", "C4812", "-");
        item("P2", "HA001", "160.0");
    }
    void TearDown() override
    {
        // Objects given to deleteLater wait for an event loop, and none runs between tests.
        // Sending the deferred deletes here destroys them before the base class tears down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
    // Both visits share day, kind and sequence, so the patient number alone tells them apart. The
    // helpers that select by PATNUM rely on one visit per patient.
    static void visit(const char* patnum, const char* status)
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "05"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"STATUS", status},
                         {"CUSTCD", "C1"}, {"PKGNME", "공무원"}, {"JUGDOT", "D1"}, {"PKGAMT", "0"}});
    }
    void item(const char* patnum, const char* code, const char* value)
    {
        // Counts over the whole fixture, not per patient: P1's items get 1 to 3 and P2's HA001
        // gets 4.
        ++order_;
        put("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "05"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"ORDNUM", QString::number(order_)},
                         {"EXMCOD", code}, {"RSLTYP", "W"}, {"RESLT1", value}, {"USETYP", "Y"}, {"EXAMYY", "2025"}});
        // The item master has one row per code. HA001 is inserted for P1 and found again for P2,
        // which avoids a duplicate.
        if (column("QVSOCSD", QStringLiteral("SELECT EXMCOD FROM QVSITEMT WHERE EXMCOD = '%1'").arg(code)).isEmpty())
            put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", code}, {"EXMNME", code}, {"EXMNMK", code},
                             {"PRNGRP", "G1"}, {"PRNSEQ", QString::number(order_)}, {"EXMTYP", "Y"},
                             {"USETYP", "Y"}, {"RSLTYP", "W"}});
    }
    // Builds the screen through the registry, as a menu would. The cast is unchecked, so the name
    // must belong to a TPRN170F1. The period takes in the visits' day, 10 March, and the fixed
    // print date makes the expected stamp 20250402.
    TPRN170F1* open()
    {
        auto* w = static_cast<TPRN170F1*>(qvs::ScreenRegistry::factory("PRN170F1")(nullptr));
        w->show();
        w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
        w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
        w->findChild<QDateEdit*>("dtp_prndat")->setDate(QDate(2025, 4, 2));
        return w;
    }
    static StringGrid* grid(QWidget* w) { return w->findChild<StringGrid*>("AdvStringGrid1"); }
    static QString edit(QWidget* w, const char* name) { return w->findChild<QLineEdit*>(name)->text(); }
    static bool radio(QWidget* w, const char* name) { return w->findChild<QRadioButton*>(name)->isChecked(); }
    static bool enabled(QWidget* w, const char* name) { return w->findChild<QPushButton*>(name)->isEnabled(); }
    // The row of an examinee, selected and loaded.
    static void choose(QWidget* w, const char* patnum)
    {
        // Row 0 is the heading, so a real visit has a row above 0. A failed ASSERT leaves only
        // this helper, which has to return void for it to compile.
        const int row = grid(w)->findRow(ss::CivilPatnum, patnum);
        ASSERT_GT(row, 0);
        grid(w)->setCurrentCell(row, 1);
    }
    // Gives the print date stamped on the patient's visit, or an empty string while nothing has
    // been printed.
    static QString printed(const char* patnum)
    {
        return select("QVSOCSD",
                      QStringLiteral("SELECT PRNDAT FROM IMRESVMT WHERE PATNUM = '%1'").arg(QLatin1String(patnum)))
            .at(0, 0)
            .trimmed();
    }
    // Searches the pages in order and takes the first item of that name. A name found on no page
    // gives an empty string, the same as an item without text.
    static QString textOf(const drive::FakePrinters::Job& job, const char* name)
    {
        for (const report::Page& p : job.doc.pages)
            if (const report::Item* it = p.first(QLatin1String(name)))
                return it->lines.join(u'\n');
        return {};
    }

    int order_ = 0;
    QStringList messages_;
    // Holds the address of messages_, so it must be declared after it: members are destroyed in
    // reverse order and the list then outlives the sink.
    drive::MessageSink messageSink_{&messages_};
    drive::FakePrinters printers_;
};

TEST_P(CivilScreen, DecisionIsProposedSavedReloadedAndDeleted)
{
    TPRN170F1* w = open();
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    // Three rows are the heading and the two visits; the heading of the package column carries the
    // count of visits, here 2.
    ASSERT_EQ(grid(w)->rowCount(), 3);  // received and judged visits both
    EXPECT_EQ(grid(w)->cells(ss::CivilPackageName, 0), "묶음명(2)");

    choose(w, "P1");
    EXPECT_EQ(edit(w, "ed_height"), "172.5");
    // No seeded row holds this text for P1; the screen proposes it. P2, with only a height, gets
    // an empty field below.
    EXPECT_EQ(edit(w, "ed_valu14"), "정상");
    EXPECT_TRUE(radio(w, "rg_heptyp_0"));  // neither antigen nor antibody: vaccination needed
    EXPECT_TRUE(radio(w, "rg_rsltyp_0"));
    // Printing and deleting need a stored decision, so both buttons stay off until the save below.
    EXPECT_FALSE(enabled(w, "bbt_print"));
    EXPECT_FALSE(enabled(w, "bbt_delete"));

    w->findChild<QRadioButton*>("rg_rsltyp_1")->setChecked(true);
    w->findChild<QLineEdit*>("ed_remark")->setText(" 시력 미달 ");
    QMetaObject::invokeMethod(w, "bbt_insertClick");
    const int row = grid(w)->findRow(ss::CivilPatnum, "P1");
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "P1 가나다 자료가 저장 되었습니다.");
    // The list row has to follow the save at once, without being read again.
    EXPECT_EQ(grid(w)->cells(ss::CivilDecision, row), "불합격");
    EXPECT_EQ(grid(w)->cells(ss::CivilVaccination, row), "필요");
    EXPECT_TRUE(enabled(w, "bbt_print"));
    EXPECT_TRUE(enabled(w, "bbt_delete"));

    // Another visit without a decision opens on the defaults, not on what was shown.
    choose(w, "P2");
    EXPECT_TRUE(radio(w, "rg_rsltyp_0"));
    EXPECT_TRUE(radio(w, "rg_heptyp_1"));
    EXPECT_EQ(edit(w, "ed_remark"), "");
    EXPECT_EQ(edit(w, "ed_valu14"), "");
    EXPECT_EQ(edit(w, "ed_height"), "160.0");

    // A new list reads the stored decision; the row loads it.
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    choose(w, "P1");
    EXPECT_EQ(grid(w)->cells(ss::CivilDecision, grid(w)->findRow(ss::CivilPatnum, "P1")), "불합격");
    EXPECT_TRUE(radio(w, "rg_rsltyp_1"));
    EXPECT_EQ(edit(w, "ed_remark"), "시력 미달");

    // Deleting asks first; "No" keeps the row.
    QStringList questions;
    // The sink keeps the address of this variable, so changing it between the two clicks changes
    // the reply from "No" to "Yes".
    bool answer = false;
    {
        drive::QuestionSink ask(&questions, &answer);
        QMetaObject::invokeMethod(w, "bbt_deleteClick");
        EXPECT_EQ(count("QVSOCSD", "IMJOBSMT"), 1);
        answer = true;
        QMetaObject::invokeMethod(w, "bbt_deleteClick");
    }
    // The question comes once per click, also for the one that was refused.
    EXPECT_EQ(questions, (QStringList{"자료가 영구히 삭제됩니다.", "자료가 영구히 삭제됩니다."}));
    EXPECT_EQ(count("QVSOCSD", "IMJOBSMT"), 0);
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "P1 가나다 자료가 삭제 되었습니다.");
    EXPECT_EQ(grid(w)->cells(ss::CivilDecision, grid(w)->findRow(ss::CivilPatnum, "P1")), "");
    // After the delete the fields fall back to the defaults although no row was chosen again.
    EXPECT_TRUE(radio(w, "rg_rsltyp_0"));
    EXPECT_EQ(edit(w, "ed_remark"), "");
    EXPECT_FALSE(enabled(w, "bbt_print"));
    w->close();
}

TEST_P(CivilScreen, CertificatePrintsWhatTheScreenShowsAndStampsOnlyAPrint)
{
    TPRN170F1* w = open();
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    choose(w, "P1");
    w->findChild<QRadioButton*>("rg_rsltyp_2")->setChecked(true);
    w->findChild<QLineEdit*>("ed_remak2")->setText("재검 필요");
    QMetaObject::invokeMethod(w, "bbt_insertClick");
    w->findChild<QLineEdit*>("ed_valu15")->setText(" 특이사항 없음 ");  // typed after loading: printed, not stored

    // A preview closed without printing stamps nothing.
    w->findChild<QCheckBox*>("cbx_prntyp")->setChecked(true);
    int previews = 0;
    {
        // The preview is modal, so the print slot does not return until it is closed. The timer
        // must be running before the call; its ticks arrive inside the modal loop, every 20 ms,
        // until one finds the preview and clicks it shut. Leaving the block ends the timer.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* p = qobject_cast<report::ReportPreview*>(QApplication::activeModalWidget())) {
                ++previews;
                p->findChild<QPushButton*>("bbt_close")->click();
            }
        });
        closer.start(20);
        QMetaObject::invokeMethod(w, "bbt_printClick");
    }
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(printed("P1"), "");

    w->findChild<QCheckBox*>("cbx_prntyp")->setChecked(false);
    QMetaObject::invokeMethod(w, "bbt_printClick");
    // One job in all: the preview closed above sent nothing to the printer.
    ASSERT_EQ(printers_.jobs.size(), 1u);
    const auto& job = printers_.jobs[0];
    EXPECT_EQ(textOf(job, "ql_patnme"), "가나다");
    EXPECT_EQ(textOf(job, "ql_resnum"), "900101-1234567");
    EXPECT_EQ(textOf(job, "ql_orddat"), "2025 년  03 월  10 일");
    EXPECT_EQ(textOf(job, "ql_prndat"), "2025 년  04 월  02 일");
    EXPECT_EQ(textOf(job, "ql_height"), "172.5");
    EXPECT_EQ(textOf(job, "ql_valu14"), "정상");
    EXPECT_EQ(textOf(job, "qm_valu15"), "특이사항 없음");
    // The three boxes are read in order; the last is filled because rg_rsltyp_2 was chosen. The
    // vaccination boxes show the first choice, proposed from P1's "-" results.
    EXPECT_EQ(textOf(job, "ql_rsltyp") + textOf(job, "ql_rsltp2") + textOf(job, "ql_rsltp3"), "□□■");
    EXPECT_EQ(textOf(job, "ql_heptyp") + textOf(job, "ql_heptp2"), "■□");
    EXPECT_EQ(textOf(job, "qm_remak2"), "재검 필요");
    EXPECT_EQ(textOf(job, "ql_doctor"), "김의사");
    EXPECT_EQ(textOf(job, "ql_hosnme"), "한국병원");
    EXPECT_EQ(textOf(job, "ql_haddrs"), "서울시 중구(100200)");
    EXPECT_EQ(textOf(job, "ql_htelno"), "02-123-4567");
    // The stamp is the date set in dtp_prndat, not the day of the run, and P2's visit is left
    // alone.
    EXPECT_EQ(printed("P1"), "20250402");
    EXPECT_EQ(printed("P2"), "");
    EXPECT_EQ(count("QVSOCSD", "IMJOBSMT"), 1);
    w->close();
}

// TEST_P bodies run only for an instantiated suite; without this line neither test above would
// run.
QVS_BOTH_ENGINES(CivilScreen);
