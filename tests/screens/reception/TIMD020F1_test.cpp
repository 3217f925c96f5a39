// The status-list screen offscreen on a small fixture of both engines: the four
// tabs list, sort and export; the eligibility number is fetched and saved; the
// forced transfer posts at the linked site; F2 shows the comparison.
#include "app/link/Eligibility.h"
#include "app/link/FakeHospitalLink.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/db/Schema.h"
#include "platform/grid/StringGrid.h"
#include "screens/reception/TIMD020F1.h"
#include "screens/reception/TIMD020F1Rules.h"
#include "screens/results/ResultScreenKit.h"
#include "support/DbFixture.h"
#include "support/ReadBack.h"
#include "support/ResidentNumbers.h"
#include "support/ScreenDriver.h"
#include "support/Workbook.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Runs the screen against a small seeded database. SetUp writes two visits of one day, open()
// builds the screen on that day, select() lists it, and the tests then read grids, status bar and
// tables. Each message the screen raises lands in messages_, so a test can require one message, or
// none.
class TIMD020F1Screen : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMCUSTAT", "IMRECEMT", "IMOCODMT",
                "IMEXAMMT", "QVSITEMT", "IMOITEMT", "IMUSERMT", "OSBQUE01", "IMRESVPT", "IMPAKGMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        // Without a ready database nothing is seeded; every put below needs the tables that the
        // base SetUp prepares.
        if (!ready())
            return;
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"DISRAT", "0"}});
        // The STU rows turn a visit's status letter into the text shown: A gives "예약", which the
        // first test expects in P2's row.
        for (const auto& [g, c, n] : std::vector<std::tuple<const char*, const char*, const char*>>{
                 {"STU", "A", "예약"}, {"STU", "B", "접수"}, {"KND", "01", "일반"}})
            put("IMOCODMT", {{"GRPCOD", g}, {"DTLCOD", c}, {"DTLNME", n}, {"USETYP", "Y"}});
        examinee("P1", "8001011234567", "김수납");
        examinee("P2", "9002022234567", "이미납");
        // P1 is received and P2 only reserved, yet both carry specimen number S1. That shared
        // number is what makes the second tab mark a duplicate.
        visit("P1", "B", "S1");
        visit("P2", "A", "S1");
        put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "P01"}, {"PKGNME", "일반묶음"}});
        // P1 paid 10,000 in cash and 5,000 by card, 15,000 together. P2 has no receipt, so its
        // paid and unpaid cells must both read 0.
        put("IMRECEMT", {{"PATNUM", "P1"}, {"EXMDAT", "20250415"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"RECDAT", "20250415"}, {"RECNUM", "1"},
                         {"RCPTYP", "Y"}, {"CASAMT", "10000"}, {"CARAMT", "5000"}});
        // The two item prices, 12,000 here and 3,000 below, add up to the 15,000 the comparison
        // shows.
        put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "L2001"}, {"EXMNMK", "간기능"}, {"EXMNME", "간기능"},
                         {"SLIPCD", "L20"}, {"EXMAMT", "12000"}, {"INSAMT", "0"}, {"USETYP", "Y"}});
        put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "B20101"}, {"EXMNMK", "혈액형"}, {"EXMNME", "혈액형"},
                         {"SLIPCD", "L30"}, {"EXMAMT", "3000"}, {"INSAMT", "0"}, {"USETYP", "Y"}});
        // The hospital's own codes for L2001: L252501, S3, R3 and C3 come back in the record that
        // the forced transfer posts.
        put("IMOITEMT", {{"HOSCOD", "H01"}, {"EXMCOD", "L2001"}, {"SOUCOD", "L252501"}, {"SLIPCD", "S3"},
                         {"ROOMCD", "R3"}, {"SPCCOD", "C3"}});
        // The blood type has a hospital code as well, so its absence from the posted records shows
        // that it was skipped, not that it had no mapping.
        put("IMOITEMT", {{"HOSCOD", "H01"}, {"EXMCOD", "B20101"}, {"SOUCOD", "HB1"}, {"SPCTYP", "1"}});
    }
    void TearDown() override
    {
        // The screen goes first, while the database and the installed links it may still use are
        // in place.
        screen_.reset();
        // Both links are installed for the whole process, so a fake left behind would answer the
        // next test too.
        his::InstallBackend(nullptr);
        elig::install(nullptr);
        // linkedSite() sets this global; cleared, the next test starts without a linked site.
        G_SiteCode.clear();
        // Objects released with deleteLater() wait for an event loop that a test does not run.
        // Sending the deferred deletes here destroys them before the base class takes the database
        // down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
    static void examinee(const char* patnum, const char* resno, const char* name)
    {
        put("IMPATBAT", {{"PATNUM", patnum}, {"RESNO", resno}, {"PATNME", name}, {"ADDRS1", "서울"},
                         {"ADDRS2", "1번지"}, {"TELNO1", "010"}, {"TELNO2", "02"}});
    }
    // Writes one visit as the screen's queries find it: the visit row, its package row and one
    // order row per item. The key columns from PATNUM to EXMSEQ must agree in all three tables, or
    // the joins lose the visit.
    static void visit(const char* patnum, const char* status, const char* spcno, const char* day = "20250415")
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", day}, {"STATUS", status},
                         {"CUSTCD", "C1"}, {"INSTP1", "1"}, {"PKGCOD", "P01"}, {"PKGNME", "일반"},
                         {"PKGAMT", "15000"}, {"CSTAMT", "15000"}, {"INSAMT", "0"}, {"PADAMT", "0"},
                         {"CADAMT", "0"}, {"CUSTYP", "N"}, {"EXAMYY", "2025"}});
        put("IMRESVPT", {{"PATNUM", patnum}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"PKGCOD", "P01"}, {"EXAMYY", "2025"}});
        // Counts 1, 2 over the items, so that the two orders of one visit differ in ORDNUM as well
        // as in code.
        int ordnum = 1;
        for (const char* code : {"L2001", "B20101"})
            put("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                             {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", day},
                             {"ORDNUM", QString::number(ordnum++)}, {"EXMCOD", code}, {"SPCNO1", spcno},
                             {"SLIPCD", "L20"}, {"KNDTYP", "01"}, {"ADDTYP", "N"}, {"USETYP", "Y"},
                             {"EXAMYY", "2025"}});
    }
    // Builds the screen through its registry factory, then moves both dates to the fixture's day.
    // It does not list: a test calls select() when it wants rows, which lets the first test look
    // at the screen before any list.
    QWidget* open()
    {
        QWidget* w = screen_.open(qvs::ScreenRegistry::factory("IMD020F1"), QSize(1004, 626));
        screen_.get<QDateEdit>("dtp_FromDate")->setDate(QDate(2025, 4, 15));
        screen_.get<QDateEdit>("dtp_ToDate")->setDate(QDate(2025, 4, 15));
        return w;
    }
    void select() { screen_.click("bbt_Select"); }
    StringGrid* grid(const char* name) { return screen_.get<StringGrid>(name); }
    QString status() { return screen_.get<QStatusBar>("StatusBar1")->currentMessage(); }
    // The hospital system's queue database, configured under the site code's name.
    void linkedSite()
    {
        // Starts from a copy of the definition of QVSOCSC, so the engine and its connection
        // settings carry over and only the file or schema differs.
        db::ConnectionSpec site = db::Databases::definition("QVSOCSC");
        // On SQLite the site is a file of its own in the fixture's directory. Elsewhere it is a
        // schema named after the first one plus "_his"; the comma keeps both steps, naming it and
        // adding it to schemas_, under the else.
        if (engine() == db::Engine::SQLite)
            site.file = dir_->filePath("vemar.sqlite");
        else
            site.schema = schemas_[0] + "_his", schemas_ << site.schema;
        // The name has to be defined before session("vemar") can open it. Only the queue table is
        // created there.
        db::Databases::define("vemar", site);
        db::Schema::create(db::Databases::session("vemar"), {"OSBQUE01"});
        G_SiteCode = "vemar";
    }
    drive::Screen<QWidget> screen_;
    QStringList messages_;
    // Holds the address of messages_, so it must stay declared after it: members are built in this
    // order and destroyed in reverse, and the list outlives the sink.
    drive::MessageSink messageSink_{&messages_};
};

// Walks the four tabs in one go. A tab change or a filter click lists by itself, so select() is
// called only once, for the first tab.
TEST_P(TIMD020F1Screen, TabsListSortAndExport)
{
    QWidget* w = open();
    // The opening runs no list: it would read the dates before they are today's.
    EXPECT_EQ(status(), "");
    EXPECT_EQ(grid("AdvStringGrid1")->cells(TIMD020F1::StPatnum, 1), "");
    select();
    StringGrid* g1 = grid("AdvStringGrid1");
    // Row 0 is the header, so two visits make three rows; the header of the package column repeats
    // the count.
    ASSERT_EQ(g1->rowCount(), 3);
    EXPECT_EQ(g1->cells(TIMD020F1::StPkgnme, 0), "묶음명(2)");
    EXPECT_EQ(status(), "2건의 자료가 조회 되었습니다.");
    // Sorted by date, descending: then by name; P1 first.
    EXPECT_EQ(g1->cells(TIMD020F1::StPatnum, 1), "P1");
    // The visit costs 15,000 and the workplace bears 15,000 (CSTAMT), so P1 owes 0. Having paid
    // 15,000, P1 stands at 0 - 15,000 = -15,000 unpaid.
    EXPECT_EQ(g1->cells(TIMD020F1::StPaid, 1), "15000");
    EXPECT_EQ(g1->cells(TIMD020F1::StUnpaid, 1), "-15,000");
    EXPECT_EQ(g1->cells(TIMD020F1::StPaid, 2), "0");
    EXPECT_EQ(g1->cells(TIMD020F1::StUnpaid, 2), "0");
    EXPECT_EQ(g1->cells(TIMD020F1::StStatus, 2), "예약");
    // The number header sorts by number, its second click the other way.
    drive::clickCell(g1, 0, TIMD020F1::StPatnum);
    // The direction of the first click is left open; the test asks only that the second click puts
    // another examinee on top.
    const QString first = g1->cells(TIMD020F1::StPatnum, 1);
    drive::clickCell(g1, 0, TIMD020F1::StPatnum);
    EXPECT_NE(g1->cells(TIMD020F1::StPatnum, 1), first);

    QTemporaryDir dir;
    // Starts false, so the assertion also fails if no method of that name could be invoked.
    bool written = false;
    QMetaObject::invokeMethod(w, "WriteWorkbook", Q_RETURN_ARG(bool, written), Q_ARG(QString, dir.filePath("1.xlsx")));
    ASSERT_TRUE(written);
    QMap<QString, QString> cells = rkit::sheetCells(dir.filePath("1.xlsx"));
    // The sheet has its title in D1, its column headers in row 4 and its data from row 5 on.
    EXPECT_EQ(cells.value("D1"), "2025-04-15~2025-04-15      예약/접수현황 ");
    EXPECT_EQ(cells.value("P4"), "묶음명(2)");
    // Compared with the grid and not with a fixed number, since the clicks above decided who
    // stands first: the workbook follows the sorted order.
    EXPECT_EQ(cells.value("C5"), g1->cells(TIMD020F1::StPatnum, 1));
    EXPECT_TRUE(isMaskedResidentNo(cells.value("E5"))) << cells.value("E5").toStdString();
    EXPECT_TRUE(holdsWholeResidentNo(g1->cells(TIMD020F1::StResno, 1)));  // the clinic's screen keeps it

    // The second tab marks the repeated specimen number.
    screen_.get<QTabWidget>("PageControl1")->setCurrentIndex(1);
    // Of the two rows with S1 only the later one is marked; the first keeps an empty remark.
    StringGrid* g2 = grid("AdvStringGrid2");
    ASSERT_EQ(g2->rowCount(), 3);
    EXPECT_EQ(g2->cells(TIMD020F1::SpRemark, 1), "");
    EXPECT_EQ(g2->cells(TIMD020F1::SpRemark, 2), "검체번호중복");
    EXPECT_EQ(g2->cells(TIMD020F1::SpMark, 2), "◀");

    // The third by insurance class: none is medical aid.
    screen_.get<QTabWidget>("PageControl1")->setCurrentIndex(2);
    EXPECT_EQ(grid("AdvStringGrid3")->rowCount(), 3);
    // Both visits were seeded with INSTP1 "1", so this choice leaves the list empty, and the
    // status bar has to say so.
    screen_.get<QRadioButton>("rg_instyp_2")->click();
    EXPECT_EQ(status(), "등록된 자료가 없습니다.");

    // The fourth counts both visits; its examinee list shows the reserved one only.
    screen_.get<QTabWidget>("PageControl1")->setCurrentIndex(3);
    StringGrid* g5 = grid("AdvStringGrid5");
    // Both visits share day, workplace and package, so they fall into one line with a count of 2.
    ASSERT_EQ(g5->rowCount(), 2);
    EXPECT_EQ(g5->cells(TIMD020F1::CnNumber, 1), "1");
    EXPECT_EQ(g5->cells(TIMD020F1::CnCount, 1), "2");
    // Reads the alignment from the model, as the view does when it paints the cell.
    EXPECT_EQ(g5->model()->index(1, TIMD020F1::CnCount).data(Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
    StringGrid* g6 = grid("AdvStringGrid6");
    ASSERT_EQ(g6->rowCount(), 2);
    EXPECT_EQ(g6->cells(TIMD020F1::ExPatnum, 1), "P2");
    EXPECT_EQ(g6->cells(TIMD020F1::ExDeptnm, 0), "부서명(1)");
    QMetaObject::invokeMethod(w, "WriteWorkbook", Q_RETURN_ARG(bool, written), Q_ARG(QString, dir.filePath("4.xlsx")));
    ASSERT_TRUE(written);
    EXPECT_EQ(rkit::sheetCells(dir.filePath("4.xlsx")).value("D1"), "2025-04-15~2025-04-15      유해인자별 인원현황 ");
}

// Each tab's grid holds its rows as read, numbered in their
// order, after a list, a shorter one written over it and the longer one again:
// examinees of one name on two days tie on the date and the name.
TEST_P(TIMD020F1Screen, GridsHoldTheRowsReadWhenListedAgain)
{
    // Four examinees of one name, so that sorting by name cannot separate them.
    for (const auto& [patnum, resno] : std::vector<std::pair<const char*, const char*>>{
             {"P3", "8503031234567"}, {"P4", "8504042234567"}, {"P5", "8505051234567"}, {"P6", "8506062234567"}})
        examinee(patnum, resno, "박동명");
    // With P1 and P2 of the fixture this makes six visits over two days. Three are reserved: P2,
    // P3 and P5. The list lengths expected below, 6, 3 and 6, come from here.
    visit("P3", "A", "S2", "20250416");
    visit("P4", "B", "S2", "20250416");
    visit("P5", "A", "S3", "20250416");
    visit("P6", "B", "S3");
    open();
    screen_.get<QDateEdit>("dtp_ToDate")->setDate(QDate(2025, 4, 16));
    // Pairs a grid with the function that reads its rows. The three loads share one signature, so
    // a plain function pointer will do.
    struct Tab {
        const char* grid;
        std::vector<imd020::VisitLine> (*load)(const imd020::ListFilter&);
    };
    // A grid's row shows the cells read, the first one its number.
    const auto expectRowAsRead = [](StringGrid* g, int row, QStringList read) {
        // Takes the read cells by value because it overwrites the first one: the grid shows the
        // row's number there, whatever the load returned.
        QStringList shown;
        for (int c = 0; c < read.size(); ++c)
            shown << g->cells(c, row);
        read[0] = QString::number(row);
        EXPECT_EQ(shown, read) << "row " << row;
    };
    const Tab tabs[] = {{"AdvStringGrid1", imd020::LoadStatusList},
                        {"AdvStringGrid2", imd020::LoadSpecimenList},
                        {"AdvStringGrid3", imd020::LoadInsuranceList}};
    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab + 1);
        screen_.get<QTabWidget>("PageControl1")->setCurrentIndex(tab);
        StringGrid* g = grid(tabs[tab].grid);
        // All visits, the reserved ones only, all again.
        for (const auto& [radio, STATUS] : std::vector<std::pair<const char*, const char*>>{
                 {"rg_status_0", ""}, {"rg_status_1", "A"}, {"rg_status_0", ""}}) {
            SCOPED_TRACE(radio);
            // No select() follows in this loop; the click itself has to list again.
            screen_.get<QRadioButton>(radio)->click();
            // The filter the screen should have built from its controls: the two days as yyyyMMdd,
            // the status of the radio button, nothing else restricted, newest first.
            imd020::ListFilter f{.from = "20250415",
                                 .to = "20250416",
                                 .EXMSBK = {},
                                 .EXMTYP = {},
                                 .EXMKND = {},
                                 .EXMSEQ = {},
                                 .STATUS = STATUS,
                                 .CUSTCD = {},
                                 .INSTP1 = {},
                                 .halfDay = {},
                                 .ORDTIM = {},
                                 .PAPTP2 = {},
                                 .sortKey = "ORD",
                                 .sortDirection = "D"};
            // A second read of the same query serves as the expected result. Tied rows must
            // therefore come back in the same order from both reads, or the comparison fails.
            const std::vector<imd020::VisitLine> lines = tabs[tab].load(f);
            // An empty status has the terminating zero as its first character, which selects 6;
            // "A" selects 3.
            ASSERT_EQ(lines.size(), STATUS[0] ? 3u : 6u);
            // The grid goes from 7 rows to 4 and back to 7, so rows left over from the longer list
            // would show here.
            ASSERT_EQ(g->rowCount(), int(lines.size()) + 1);
            for (int i = 0; i < int(lines.size()); ++i) {
                expectRowAsRead(g, i + 1, lines[i].cells);
                if (tab == 1) {
                    // The empty mark is checked as well: a "◀" left from an earlier list would
                    // otherwise go unnoticed.
                    EXPECT_EQ(g->cells(TIMD020F1::SpMark, i + 1), lines[i].duplicate ? "◀" : "") << "row " << i + 1;
                }
            }
        }
    }
    // The fourth's counts: both days, the later alone, both again.
    screen_.get<QTabWidget>("PageControl1")->setCurrentIndex(3);
    StringGrid* g5 = grid("AdvStringGrid5");
    // Starting on the 15th gives one line for each of the two days, starting on the 16th only one.
    // The third pass checks that the grid grows again.
    for (const QDate& from : {QDate(2025, 4, 15), QDate(2025, 4, 16), QDate(2025, 4, 15)}) {
        SCOPED_TRACE(from.toString(Qt::ISODate).toStdString());
        screen_.get<QDateEdit>("dtp_FromDate")->setDate(from);
        select();
        const imd020::ListFilter f{.from = from.toString("yyyyMMdd"),
                                   .to = "20250416",
                                   .EXMSBK = {},
                                   .EXMTYP = {},
                                   .EXMKND = {},
                                   .EXMSEQ = {},
                                   .STATUS = {},
                                   .CUSTCD = {},
                                   .INSTP1 = {},
                                   .halfDay = {},
                                   .ORDTIM = {},
                                   .PAPTP2 = {},
                                   .sortKey = "ORD",
                                   .sortDirection = "D"};
        const std::vector<imd020::CountLine> counts = imd020::LoadPackageCounts(f);
        ASSERT_EQ(counts.size(), from.day() == 15 ? 2u : 1u);
        ASSERT_EQ(g5->rowCount(), int(counts.size()) + 1);
        EXPECT_EQ(g5->cells(TIMD020F1::CnCustnm, 0), QStringLiteral("사업장명(%1)").arg(counts.size()));
        for (int i = 0; i < int(counts.size()); ++i)
            expectRowAsRead(g5, i + 1, counts[i].cells);
        // The examinees are those of the first row.
        EXPECT_EQ(grid("AdvStringGrid6")->cells(TIMD020F1::ExOrddat, 1), counts[0].cells[TIMD020F1::CnOrddat]);
    }
}

TEST_P(TIMD020F1Screen, EligibilityNumberIsFetchedAndSaved)
{
    // The fake knows P2's resident number only. A call without parameters or with another number
    // fails, which gives the test a failing lookup (P1) and a successful one (P2).
    elig::FakeEligibility* fake = elig::FakeEligibility::install([](const elig::FakeEligibility::Call& c) {
        elig::FakeEligibility::Reply r;
        if (c.params.empty() || c.params[0].value != "9002022234567")
            r.ok = false;
        else
            r.rows = {"OLD-1", "NEW-2"};
        return r;
    });
    QWidget* w = open();
    select();
    StringGrid* g1 = grid("AdvStringGrid1");
    // The number tools stay hidden until this double click; it is invoked by name as a slot,
    // without a mouse event.
    QMetaObject::invokeMethod(w, "Panel2DblClick");
    EXPECT_TRUE(screen_.get("bbt_insave")->isVisible());
    // The row is looked up by examinee number, so the test does not depend on the list's order.
    g1->setCurrentCell(drive::rowWith(g1, TIMD020F1::StPatnum, "P1"), 1);
    screen_.click("bbt_search");
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_EQ(messages_[0], elig::kSendError);
    // The failed lookup was made with this number; the message shown to the user must not repeat
    // it.
    EXPECT_FALSE(messages_[0].contains("8001011234567"));

    const int row = drive::rowWith(g1, TIMD020F1::StPatnum, "P2");
    g1->setCurrentCell(row, 1);
    screen_.click("bbt_search");
    // The reply holds OLD-1 and NEW-2, in that order; the later one is taken.
    EXPECT_EQ(screen_.get<QLineEdit>("ed_insuno")->text(), "NEW-2");
    EXPECT_TRUE(fake->calls.back().closed);
    // The button with index 1 stands for the stored value "2". The visit was seeded with "1", so
    // the "NEW-2/2" below proves that the save wrote it.
    screen_.get<QRadioButton>("rg_instp1_1")->setChecked(true);
    screen_.click("bbt_insave");
    // The grid row shows the saved number without a new list.
    EXPECT_EQ(g1->cells(TIMD020F1::StInsuno, row), "NEW-2");
    // The number is stored twice, with the examinee and with the visit; both are read back from
    // the database.
    EXPECT_EQ(column("QVSOCSD", "SELECT INSUNO FROM IMPATBAT WHERE PATNUM = 'P2'"), QStringList({"NEW-2"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT INSUNO || '/' || INSTP1 FROM IMRESVMT WHERE PATNUM = 'P2'"),
              QStringList({"NEW-2/2"}));
    // A tab change hides the number tools again.
    screen_.get<QTabWidget>("PageControl1")->setCurrentIndex(1);
    EXPECT_FALSE(screen_.get("bbt_insave")->isVisible());
}

TEST_P(TIMD020F1Screen, ForcedTransferPostsOnceAndSkipsBloodType)
{
    // The site and the fake link are in place before the screen opens, so it finds them whenever
    // it first looks.
    linkedSite();
    his::FakeHospitalLink* fake = his::FakeHospitalLink::install();
    QWidget* w = open();
    select();
    StringGrid* g1 = grid("AdvStringGrid1");
    g1->setCurrentCell(drive::rowWith(g1, TIMD020F1::StPatnum, "P1"), 1);
    QMetaObject::invokeMethod(w, "Panel2DblClick");
    // The skipping depends on this box, so the test first makes sure that it is checked.
    ASSERT_TRUE(screen_.get<QCheckBox>("cbx_blotyp")->isChecked());
    screen_.click("bbt_pasave");
    EXPECT_TRUE(messages_.isEmpty());
    // The unknown examinee is queued once, the one laboratory order posted once.
    EXPECT_EQ(count("vemar", "OSBQUE01"), 1);
    // P1 has two orders, L2001 and B20101; a single post means that the blood type was left out.
    const auto posted = fake->callsOf(his::kPostRecord);
    ASSERT_EQ(posted.size(), 1u);
    // After the examinee and the day come the mapping's L252501, S3 and R3, then the specimen
    // number S1 and the mapping's C3. Fields are told apart by position alone, so empty ones keep
    // their bars.
    EXPECT_TRUE(posted[0].params[0].startsWith("P1|20250415||01|O|20250415|2|1|L252501|S3|R3|A|S1|C3|"));
    EXPECT_TRUE(posted[0].params[0].endsWith("|||||||"));
    // Only the order that was sent carries the mark; the skipped blood type must not look
    // transferred.
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMCOD FROM IMEXAMMT WHERE PROTYP = 'A'"), QStringList({"L2001"}));
}

// The same slot opens the comparison and closes it again, so it is invoked twice, with the panel's
// visibility checked after each call.
TEST_P(TIMD020F1Screen, F2ShowsTheComparison)
{
    QWidget* w = open();
    select();
    StringGrid* g1 = grid("AdvStringGrid1");
    g1->setCurrentCell(drive::rowWith(g1, TIMD020F1::StPatnum, "P1"), 1);
    QMetaObject::invokeMethod(w, "bbt_comparClick");
    EXPECT_TRUE(screen_.get("pn_viwtyp")->isVisible());
    StringGrid* g4 = grid("AdvStringGrid4");
    EXPECT_EQ(g4->cells(TIMD020F1::CpExmnme, 0), "검사항목(2)");
    EXPECT_EQ(screen_.get<QLabel>("pn_exmam1")->text(), "15,000");
    EXPECT_EQ(screen_.get<QLabel>("pn_insam1")->text(), "0");
    EXPECT_EQ(screen_.get<QLabel>("pn_patnm1")->text(), "김수납");
    QMetaObject::invokeMethod(w, "bbt_comparClick");
    EXPECT_FALSE(screen_.get("pn_viwtyp")->isVisible());
}

// Each tab's "엑셀", as a clerk answers it, writes a workbook that another
// reader finds without a whole resident number and with every cell shown: the
// insurance tab joins the examinee's number to the workplace's name.
TEST_P(TIMD020F1Screen, EachTabsWorkbookHoldsNoWholeResidentNumberAndShowsEveryCell)
{
    open();
    select();
    QTemporaryDir dir;
    for (int tab = 0; tab < 4; ++tab) {
        screen_.get<QTabWidget>("PageControl1")->setCurrentIndex(tab);
        const QString file = dir.filePath(QStringLiteral("tab%1.xlsx").arg(tab));
        QStringList said;
        // Presses the button and answers what it asks with the given file; the messages shown on
        // the way are collected in said.
        const QMap<QString, xlsx::Cell> sheet =
            xlsx::exportThrough([this] { screen_.click("bbt_excel"); }, file, &said);
        EXPECT_EQ(said, QStringList{"Excel화일로 저장되었습니다."}) << tab;
        EXPECT_EQ(wholeResidentNos(sheet), QStringList()) << tab;
        if (tab != 2)
            continue;
        StringGrid* g3 = grid("AdvStringGrid3");
        const int row = drive::rowWith(g3, TIMD020F1::InPatnum, "P1");
        // Row 0 is the header, so a usable row is greater than 0.
        ASSERT_GT(row, 0);
        EXPECT_EQ(g3->cells(TIMD020F1::InCustnm, row), "한국상사 800101-1234567");  // the clinic's screen keeps it
        const std::optional<readback::Book> book = readback::read(file);
        // The second reader may not be installed on this machine; the test is then skipped, not
        // failed.
        if (!book)
            GTEST_SKIP() << readback::kMissing;
        QStringList workplaces;
        // Sheet columns count from 1 and grid columns from 0, hence the + 1; rows up to 4 hold the
        // title and headers.
        for (const readback::Cell& c : book->sheets.value(0).cells)
            if (c.col == TIMD020F1::InCustnm + 1 && c.row > 4)
                workplaces << c.shown;
        // Sorted so that the order of the list does not matter. The mask keeps the birth date and
        // the first digit after the dash: 800101-1234567 becomes 800101-1******.
        workplaces.sort();
        EXPECT_EQ(workplaces, QStringList({"한국상사 800101-1******", "한국상사 900202-2******"}));
    }
}

// "엑셀" on an empty list says so; nothing is asked and no file is written.
TEST_P(TIMD020F1Screen, ExcelOfAnEmptyListSaysThereIsNothingToWrite)
{
    open();
    // The fixture has no visit in May, so all four tabs are empty.
    screen_.get<QDateEdit>("dtp_FromDate")->setDate(QDate(2025, 5, 1));
    screen_.get<QDateEdit>("dtp_ToDate")->setDate(QDate(2025, 5, 1));
    select();
    for (int tab = 0; tab < 4; ++tab) {
        screen_.get<QTabWidget>("PageControl1")->setCurrentIndex(tab);
        messages_.clear();
        // Would answer any dialog with Cancel, so an unexpected question cannot hang the test;
        // handled() then shows that none came up.
        const drive::Modals asked(drive::Modals::Every{}, drive::press(QMessageBox::Cancel));
        screen_.click("bbt_excel");
        EXPECT_EQ(messages_, QStringList({"엑셀로 저장할 자료가 없습니다."})) << tab;
        EXPECT_EQ(asked.handled(), 0u) << tab;
    }
    // Looks into the export directory itself, since a file could be written without any message.
    EXPECT_EQ(QDir(qvs::dataPath("excel")).entryList(QDir::Files), QStringList());
}

QVS_BOTH_ENGINES(TIMD020F1Screen);

}  // namespace
