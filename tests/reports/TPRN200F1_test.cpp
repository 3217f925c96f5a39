/*
 * Drives the dormitory print screen against three visits on one day and checks what it prints,
 * stamps and writes back. The fixture inserts the rows and opens the screen through the registry
 * at a chosen user level; the tests then call its slots by name and read the outcome from captured
 * print jobs, messages and tables. P1 has results but no recorded finding, P2 has both, and P3 has
 * a visit without results, so it serves as the untouched or empty case. Opening a screen changes
 * the global user level, which is put back when the test ends.
 */
#include "app/login/MenuRights.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Preview.h"
#include "reports/SchoolSheetReads.h"
#include "reports/TPRN200F1.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace ss = schoolsheet;

// The dormitory screen: the marked rows' sheets with translated results, status
// and findings, and the corrections of an allowed user.
class DormScreen : public DbTest {
protected:
    QStringList tables() const override
    {
        // The puts below write to exactly these seven tables, so keep the list in step when a new
        // put names another one.
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMEXAMMT", "QVSITEMT", "IMJUDGMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "99"}, {"DTLNME", "기숙사"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "DOT"}, {"DTLCOD", "D1"}, {"DTLNME", "김의사"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "EPG"}, {"DTLCOD", "G1"}, {"DTLNME", "검사"}, {"USETYP", "Y"}});
        put("IMCUSTMT", {{"CUSTCD", "U1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국대학교"}, {"USETYP", "Y"}});
        const char* people[][3] = {{"P1", "가나다", "0203154123456"}, {"P2", "라마바", "0104053123456"},
                                   {"P3", "사아자", "0305053123456"}};
        for (const auto& p : people) {
            put("IMPATBAT", {{"PATNUM", p[0]}, {"PATNME", QString::fromUtf8(p[1])}, {"RESNO", p[2]},
                             {"DEPTNM", "화학과"}, {"CLASS2", "1"}, {"TELNO2", "010-1111-2222"}});
            // The columns from EXMDAT to ORDDAT are repeated in the item and judgement rows;
            // changing them here alone would part the results from their visit. No PRNDAT is
            // given, so a stamp read later must have come from the screen.
            put("IMRESVMT", {{"PATNUM", p[0]}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                             {"EXMKND", "99"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"STATUS", "D"},
                             {"CUSTCD", "U1"}, {"JUGDAT", "20250312"}, {"PKGAMT", "0"}});
        }
        item("P1", "L13B1010", "D", "13.5");
        item("P1", "C4802", "W", "NEG");
        item("P1", "C4812", "D", "3");
        item("P1", "C4600", "W", "-");
        item("P1", "G2101", "T", "정상");
        // Antigen positive with antibody negative is the carrier case, printed as 보균자, while P1's
        // negative antigen with an antibody value of 3 gives 비면역자.
        item("P2", "C4802", "W", "POS");
        item("P2", "C4812", "W", "NEG");
        // Only P2 gets a judgement row, so one print run covers both the finding text and the
        // sentence used when there is none.
        put("IMJUDGMT", {{"PATNUM", "P2"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "99"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"JUGCOD", "J1"},
                         {"JUGNME", "B형간염 보균"}, {"JUGTXT", "정기 검사"}, {"JUGTYP", "C"}, {"RELCOD", "1"}});
    }
    void TearDown() override
    {
        G_UserLevel = saved_;
        // Deletions posted by deleteLater are not handled by an ordinary sendPostedEvents outside
        // the event loop; asking for this event type destroys such widgets before the base fixture
        // is torn down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
    // Adds one result to the common visit. Type T puts the value in RESLT2 and leaves RESLT1
    // empty, other types do the reverse: 정상 goes to RESLT2, 13.5 to RESLT1. The counter runs
    // across patients, so P1's five items get ORDNUM 1 to 5 and P2's two get 6 and 7.
    void item(const char* patnum, const char* code, const char* type, const char* value)
    {
        ++order_;
        const bool text = QByteArray(type) == "T";
        put("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "99"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"ORDNUM", QString::number(order_)},
                         {"EXMCOD", code}, {"RSLTYP", type}, {"RESLT1", text ? QString() : QString::fromUtf8(value)},
                         {"RESLT2", text ? QString::fromUtf8(value) : QString()}, {"USETYP", "Y"},
                         {"EXAMYY", "2025"}});
        // The item master takes one row per code. C4802 is inserted for P1 with PRNSEQ 2 and found
        // again for P2, whose call then adds only the result.
        if (column("QVSOCSD", QStringLiteral("SELECT EXMCOD FROM QVSITEMT WHERE EXMCOD = '%1'").arg(code)).isEmpty())
            put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", code}, {"EXMNME", code}, {"EXMNMK", code},
                             {"PRNGRP", "G1"}, {"PRNSEQ", QString::number(order_)}, {"EXMTYP", "Y"},
                             {"USETYP", "Y"}, {"RSLTYP", type}});
    }
    // A level that may, or may not, open the result entry.
    static QString levelThat(bool mayEnter)
    {
        // Asks the real rights rule instead of fixing a level here, taking the first of 1 to 9
        // that gives the wanted answer. An empty string means no level does.
        for (const char* l : {"1", "2", "3", "4", "5", "6", "7", "8", "9"})
            if (qvs::itemShownTo(QStringLiteral("qv_RLT011F1"), QLatin1String(l), false) == mayEnter)
                return QLatin1String(l);
        return {};
    }
    // Sets the user level before the factory builds the screen, so the rights are already in force
    // during construction. Both dates are the visits' day, and the print date is a different day,
    // so a stamp of 20250402 can be told from the examination date. Leaving cbx_prntyp unchecked
    // prints without a preview.
    TPRN200F1* open(bool mayEnter)
    {
        G_UserLevel = levelThat(mayEnter);
        auto* w = static_cast<TPRN200F1*>(qvs::ScreenRegistry::factory("PRN200F1")(nullptr));
        w->show();
        w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2025, 3, 10));
        w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2025, 3, 10));
        w->findChild<QDateEdit*>("dtp_prndat")->setDate(QDate(2025, 4, 2));
        w->findChild<QCheckBox*>("cbx_prntyp")->setChecked(false);
        QMetaObject::invokeMethod(w, "bbt_SelectClick");
        return w;
    }
    static StringGrid* grid(QWidget* w) { return w->findChild<StringGrid*>("AdvStringGrid1"); }
    static int rowOf(QWidget* w, const char* patnum) { return grid(w)->findRow(ss::DormPatnum, patnum); }
    static QLineEdit* edit(QWidget* w, const char* name) { return w->findChild<QLineEdit*>(name); }
    // Trimmed, so a blank-padded column also reads as empty, which the tests take as not stamped.
    static QString printed(const char* patnum)
    {
        return select("QVSOCSD",
                      QStringLiteral("SELECT PRNDAT FROM IMRESVMT WHERE PATNUM = '%1'").arg(QLatin1String(patnum)))
            .at(0, 0)
            .trimmed();
    }
    static QString stored(const char* patnum, const char* code, const char* col)
    {
        return select("QVSOCSD", QStringLiteral("SELECT %1 FROM IMEXAMMT WHERE PATNUM = '%2' AND EXMCOD = '%3'")
                                     .arg(QLatin1String(col), QLatin1String(patnum), QLatin1String(code)))
            .at(0, 0);
    }
    // Takes the first page that carries the item and joins its lines with newlines. A missing item
    // gives the same empty string as an empty one.
    static QString textOf(const drive::FakePrinters::Job& job, const char* name)
    {
        for (const report::Page& p : job.doc.pages)
            if (const report::Item* it = p.first(QLatin1String(name)))
                return it->lines.join(u'\n');
        return {};
    }

    // Read when the fixture object is built, before a test can open a screen and overwrite the
    // level.
    QString saved_ = G_UserLevel;
    int order_ = 0;
    // Declared ahead of the sink that holds its address, so the list is destroyed after the sink.
    QStringList messages_;
    drive::MessageSink messageSink_{&messages_};
    drive::FakePrinters printers_;
};

TEST_P(DormScreen, MarkedRowsPrintTheirSheetsAndAreStamped)
{
    TPRN200F1* w = open(true);
    // The header row and three visits.
    ASSERT_EQ(grid(w)->rowCount(), 4);
    grid(w)->setCells(ss::DormMark, rowOf(w, "P1"), "◀");
    grid(w)->setCells(ss::DormMark, rowOf(w, "P2"), "◀");
    grid(w)->setCurrentCell(rowOf(w, "P3"), 1);  // the current row alone is not printed
    QMetaObject::invokeMethod(w, "bbt_printClick");
    ASSERT_EQ(printers_.jobs.size(), 2u);
    // Top to bottom: the list runs by name, descending.
    const auto& second = printers_.jobs[0];
    const auto& first = printers_.jobs[1];
    EXPECT_EQ(textOf(second, "ql_patnme"), "라마바");
    EXPECT_EQ(textOf(first, "ql_patnme"), "가나다");
    // The stored 0203154123456 keeps its first seven digits, with a dash after the sixth, and the
    // remaining six are masked.
    EXPECT_TRUE(textOf(first, "ql_resnum").startsWith("020315-4******"));
    EXPECT_EQ(textOf(first, "ql_valu01"), "13.5");
    EXPECT_EQ(textOf(first, "ql_valu04"), "음성");
    EXPECT_EQ(textOf(first, "ql_valu07"), "비면역자");
    EXPECT_EQ(textOf(first, "qm_valu08"), "정상");
    EXPECT_EQ(textOf(first, "qm_jugnme"), "◈ 건강건진결과 특이소견은 없습니다.");
    EXPECT_EQ(textOf(first, "ql_prndat"), "2025년 04월 02일");
    EXPECT_EQ(textOf(second, "ql_valu07"), "보균자");
    EXPECT_EQ(textOf(second, "qm_jugnme"), "◈ [C] B형간염 보균\n    정기 검사\n");
    EXPECT_EQ(printed("P1"), "20250402");
    EXPECT_EQ(printed("P2"), "20250402");
    EXPECT_EQ(printed("P3"), "");
    w->close();
}

TEST_P(DormScreen, APreviewClosedWithoutPrintingStampsNothing)
{
    TPRN200F1* w = open(true);
    grid(w)->setCells(ss::DormMark, rowOf(w, "P1"), "◀");
    w->findChild<QCheckBox*>("cbx_prntyp")->setChecked(true);
    int previews = 0;
    {
        // The print slot does not return while the modal preview is open, so the closing click has
        // to come from a timer running in the preview's own event loop. Every 20 ms it looks for
        // the preview and closes it; the inner scope ends the timer before the checks.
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
    EXPECT_TRUE(messages_.join(u'\n').contains("가나다 (미리보기만 함)")) << messages_.join(u'\n').toStdString();
    w->close();
}

TEST_P(DormScreen, AnAllowedUserSavesExactlyTheEditedResults)
{
    TPRN200F1* w = open(true);
    grid(w)->setCurrentCell(rowOf(w, "P1"), 1);
    EXPECT_EQ(edit(w, "ed_valu07")->text(), "비면역자");  // proposed from antigen and antibody
    EXPECT_EQ(edit(w, "ed_valu02")->text(), "");          // not an item of the visit
    // Marks all seven rows, so a row the save writes can be told by its changed EDITID.
    exec("QVSOCSD", "UPDATE IMEXAMMT SET EDITID = 'OLD'");
    edit(w, "ed_valu01")->setText("12.9");
    edit(w, "ed_valu02")->setText("30");
    edit(w, "ed_valu08")->setText("");
    QMetaObject::invokeMethod(w, "bbt_insertClick");
    // Three edits were changed but two are counted: ed_valu01 and the emptied ed_valu08 have
    // stored items, ed_valu02 has none.
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "2 건의 검사결과가 수정 되었습니다.");
    EXPECT_EQ(stored("P1", "L13B1010", "RESLT1"), "12.9");
    EXPECT_EQ(stored("P1", "G2101", "RESLT2"), "");
    EXPECT_EQ(stored("P1", "C4802", "EDITID"), "OLD");  // unchanged: not written
    EXPECT_EQ(count("QVSOCSD", "IMEXAMMT"), 7);         // no row made for the missing item
    // Saved again as read back: nothing is written, and the status line says so.
    exec("QVSOCSD", "UPDATE IMEXAMMT SET EDITID = 'OLD'");
    QMetaObject::invokeMethod(w, "bbt_insertClick");
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "바뀐 검사결과가 없어 저장하지 않았습니다.");
    EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMEXAMMT WHERE EDITID <> 'OLD'"), QStringList{"0"});

    // After another visit, nothing of this one stays in the edits.
    grid(w)->setCurrentCell(rowOf(w, "P3"), 1);
    for (const char* e : {"ed_valu01", "ed_valu05", "ed_valu07", "ed_valu08"})
        EXPECT_EQ(edit(w, e)->text(), "") << e;
    w->close();
}

TEST_P(DormScreen, OthersSeeTheResultsReadOnly)
{
    if (levelThat(false).isEmpty())
        GTEST_SKIP() << "every level may enter results";
    TPRN200F1* w = open(false);
    grid(w)->setCurrentCell(rowOf(w, "P1"), 1);
    EXPECT_TRUE(edit(w, "ed_valu01")->isReadOnly());
    EXPECT_FALSE(w->findChild<QPushButton*>("bbt_insert")->isEnabled());
    // Read-only stops typing but not setText, and calling the slot by name goes past the disabled
    // button. The stored 13.5 therefore shows that the save itself refuses, not just its controls.
    edit(w, "ed_valu01")->setText("99");
    QMetaObject::invokeMethod(w, "bbt_insertClick");
    EXPECT_EQ(stored("P1", "L13B1010", "RESLT1"), "13.5");
    w->close();
}

// TEST_P bodies run only for the parameters an instantiation supplies, so the cases above depend
// on this line.
QVS_BOTH_ENGINES(DormScreen);
