/*
 * Checks the cancer report's visit list, first through ListVisits and then through the screen, and
 * the pages and notice dates its printing leaves behind. SetUp stores five visits that differ in
 * status, consent, doctor, workplace, organs and print date, so that a filter or sort changes the
 * expected names. The screen tests work through grid rows: clicking a row sets the organ boxes,
 * and printing reads the current or the marked rows. Jobs are captured in printers_, while
 * stamps() reads the stored dates from the database.
 */
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Preview.h"
#include "reports/CancerReportList.h"
#include "reports/TPRN160F1.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace crl = cancerreport;

// The cancer report's list: confirmed cancer visits of a period with their organs.
class CancerList : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMCANGMT", "IMCANGNT", "IMCANMAT", "IMCANMNT", "IMCANCNT", "IMCANHNT",
                "IMCANCCT", "IMCANHMT", "IMCANUMT", "IMMEMOMT", "IMEXAMMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        // Nothing is seeded when the database is not ready, as the puts below need it.
        if (!ready())
            return;
        auto code = [](const char* g, const char* c, const char* n, const char* t = "") {
            put("IMOCODMT", {{"GRPCOD", g}, {"DTLCOD", c}, {"DTLNME", QString::fromUtf8(n)},
                             {"DTLTXT", QString::fromUtf8(t)}, {"USETYP", "Y"}});
        };
        code("KND", "02", "일반검진");
        code("KND", "04", "암검진");
        // There are two doctors here and no row for CD3, although a visit below names it. That
        // visit must still be listed, with an empty doctor's name.
        code("CDT", "CD1", "박판정", "면허 11");
        code("CDT", "CD2", "최판정", "면허 22");
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "가상사"}, {"USETYP", "Y"}});
        put("IMCUSTMT", {{"CUSTCD", "C2"}, {"CUSTYP", "1"}, {"CUSTNM", "나상사"}, {"USETYP", "Y"}});
        put("IMPATBAT", {{"PATNUM", "P1"}, {"PATNME", "가나다"}, {"RESNO", "8001011234567"}, {"DEPTNM", "총무부"}});
        // The seventh digit of the resident number gives the sex: the 2 makes P2 "F" in the list.
        put("IMPATBAT", {{"PATNUM", "P2"}, {"PATNME", "라마바"}, {"RESNO", "8502022234567"}, {"DEPTNM", "가공부"}});
        put("IMPATBAT", {{"PATNUM", "P3"}, {"PATNME", "사아자"}, {"RESNO", "7003031234567"}, {"DEPTNM", "나라부"}});
        //     examinee, day, status, workplace, consent, doctor, CANTP1..5, print date
        visit("P1", "20250305", "D", "C2", "Y", "CD2", {"2", "1", "2", "1", "1"}, "");
        // The five organ values stand for stomach, breast, colon, liver and cervix. P2 has "2" for
        // breast and cervix, "1" for stomach and colon and nothing for liver. It is also the one
        // visit with an earlier print date.
        visit("P2", "20250310", "D", "C1", "Y", "CD1", {"1", "2", "1", "", "2"}, "20250320");
        // No consent is stored, so this visit drops out as soon as the list is limited to
        // consenting examinees.
        visit("P3", "20250312", "D", "C1", "", "CD3", {"2", "", "", "", ""}, "");
        visit("P3", "20250314", "B", "C1", "Y", "CD1", {"2", "", "", "", ""}, "");  // not confirmed
        visit("P1", "20240305", "D", "C2", "Y", "CD2", {"2", "", "", "", ""}, "");  // a year before
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
    // cantp must hold five entries, since it is read by index 0 to 4. The judgement date is set to
    // the visit's own day.
    static void visit(const char* patnum, const char* day, const char* status, const char* cust, const char* agree,
                      const char* doctor, QStringList cantp, const char* printed)
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "04"},
                         {"EXMSEQ", "1"}, {"ORDDAT", day}, {"STATUS", status}, {"CUSTCD", cust}, {"PKGNME", "암묶음"},
                         {"JUGDAT", day}, {"JUGDOT", doctor}, {"AGRTYP", agree}, {"PRNDAT", printed},
                         {"CANTP1", cantp[0]}, {"CANTP2", cantp[1]}, {"CANTP3", cantp[2]}, {"CANTP4", cantp[3]},
                         {"CANTP5", cantp[4]}, {"PKGAMT", "0"}});
    }
    static QStringList names(const crl::VisitList& l)
    {
        QStringList n;
        for (const QStringList& r : l.rows)
            n << r[crl::ColName];
        return n;
    }
    // March 2025 with no limit by consent, examinee or workplace. The sort fields keep their
    // defaults, so a test that sets neither gets the names in descending order.
    static crl::ListFilter period()
    {
        crl::ListFilter f;
        f.from = QDate(2025, 3, 1);
        f.to = QDate(2025, 3, 31);
        f.EXMKND = "04";
        f.agreedOnly = false;
        return f;
    }
    TPRN160F1* open()
    {
        auto* w = static_cast<TPRN160F1*>(qvs::ScreenRegistry::factory("PRN160F1")(nullptr));
        w->show();
        w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
        w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
        return w;
    }
    static StringGrid* grid(QWidget* w) { return w->findChild<StringGrid*>("AdvStringGrid1"); }
    // Reads the names from row 1 on, as row 0 holds the titles. Comparing them checks both the
    // filter and the order.
    static QStringList shownNames(QWidget* w)
    {
        QStringList n;
        for (int r = 1; r < grid(w)->rowCount(); ++r)
            n << grid(w)->cells(crl::ColName, r);
        return n;
    }

    // PRNDAT of the visit and RLTDAT of its stomach row.
    static QString stamps(const char* patnum, const char* day)
    {
        // Examinee and day are enough to find one row, as no examinee has two visits on a day. The
        // day is needed because P1 and P3 have two visits.
        const QString where = QStringLiteral(" WHERE PATNUM = '%1' AND EXMDAT = '%2'").arg(QLatin1String(patnum), QLatin1String(day));
        // The two dates are joined by a slash: "/" means that neither is set, and "20250320/" that
        // the visit has a date and its stomach row has none.
        return select("QVSOCSD", "SELECT PRNDAT FROM IMRESVMT" + where).at(0, 0).trimmed() + u'/' +
               select("QVSOCSD", "SELECT RLTDAT FROM IMCANGMT" + where).at(0, 0).trimmed();
    }
    // The reports of a job's pages, in order.
    static QStringList pagesOf(const drive::FakePrinters::Job& job)
    {
        // Repeated names are kept, so a report printed once for each of two organs appears twice.
        QStringList r;
        for (const report::Page& p : job.doc.pages)
            r << p.report;
        return r;
    }
    // Gives the text from the first page holding such an item, or an empty string if no page does.
    static QString textOf(const drive::FakePrinters::Job& job, const char* name)
    {
        for (const report::Page& p : job.doc.pages)
            if (const report::Item* it = p.first(QLatin1String(name)))
                return it->lines.join(u'\n');
        return {};
    }
    // Runs the print, closing each preview without printing; the previews shown.
    static int printClosingPreviews(TPRN160F1* w)
    {
        int previews = 0;
        QTimer closer;
        // The print call waits inside the modal preview, so the timer does the closing from that
        // preview's event loop. It is local, so it ends with this function and cannot close a
        // window opened later.
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* p = qobject_cast<report::ReportPreview*>(QApplication::activeModalWidget())) {
                ++previews;
                p->findChild<QPushButton*>("bbt_close")->click();
            }
        });
        closer.start(20);
        QMetaObject::invokeMethod(w, "bbt_printClick");
        return previews;
    }

    QStringList messages_;
    // Holds the address of messages_ and is therefore declared after it, so that it is destroyed
    // first.
    drive::MessageSink messageSink_{&messages_};
    drive::FakePrinters printers_;
};

TEST_P(CancerList, ListsConfirmedVisitsWithOrgansDoctorsAndDates)
{
    const crl::VisitList l = crl::ListVisits(period());
    // Five visits are stored and three are listed: one of P3 is not confirmed, and one of P1 lies
    // a year before the period.
    ASSERT_EQ(names(l), (QStringList{"사아자", "라마바", "가나다"}));  // by name descending at first
    const QStringList& p2 = l.rows[1];
    // The number is the place in the list, not something stored with the visit.
    EXPECT_EQ(p2[crl::ColNumber], "2");
    EXPECT_EQ(p2[crl::ColExamDate], "2025-03-10");
    EXPECT_EQ(p2[crl::ColSex], "F");
    EXPECT_EQ(p2[crl::ColAgreed], "○");
    EXPECT_EQ(p2[crl::ColDoctorName], "박판정");
    EXPECT_EQ(p2[crl::ColJudgeDateShown], "2025-03-10");
    EXPECT_EQ(p2[crl::ColPrintDate], "2025-03-20");
    EXPECT_EQ(p2[crl::ColDepartment], "가공부");
    EXPECT_EQ(p2[crl::ColWorkplace], "가상사");
    EXPECT_EQ(p2[crl::ColResidentNo], "8502022234567");
    // The list carries the judgement date twice, with dashes to show and as eight digits as
    // stored. The doctor likewise stands as a name and as a code.
    EXPECT_EQ(p2[crl::ColJudgeDate], "20250310");
    EXPECT_EQ(p2[crl::ColDoctor], "CD1");
    // "1" (not screened) shows as empty.
    EXPECT_EQ((QStringList{p2[crl::ColStomach], p2[crl::ColBreast], p2[crl::ColColon], p2[crl::ColLiver], p2[crl::ColCervix]}),
              (QStringList{"", "2", "", "", "2"}));
    EXPECT_EQ(l.rows[0][crl::ColDoctorName], "");  // a doctor without a code row
    EXPECT_EQ(l.rows[0][crl::ColAgreed], "");
    EXPECT_EQ(l.rows[0][crl::ColPrintDate], "");

    crl::ListFilter f = period();
    f.agreedOnly = true;
    EXPECT_EQ(names(crl::ListVisits(f)), (QStringList{"라마바", "가나다"}));
    f.PATNUM = "P1";  // an examinee's list reaches a year back
    // The rows are the visits of 20250305 and 20240305; the second lies before the filter's first
    // day and is found because an examinee is named.
    EXPECT_EQ(crl::ListVisits(f).rows.size(), 2);
    f = period();
    f.CUSTCD = "C1";
    // P3's unconfirmed visit is also at C1, so the two names show that the status still counts
    // when a workplace is chosen.
    EXPECT_EQ(names(crl::ListVisits(f)), (QStringList{"사아자", "라마바"}));
    f = period();
    // A period of one day on which no visit is stored: the result is an empty list.
    f.from = f.to = QDate(2025, 4, 1);
    EXPECT_TRUE(crl::ListVisits(f).rows.isEmpty());
}

TEST_P(CancerList, HeadersSortByDoctorDepartmentAndWorkplace)
{
    crl::ListFilter f = period();
    // Ascending order is set explicitly, since the default direction is descending.
    f.direction = "A";
    const struct {
        const char* key;
        QStringList names;
    } cases[] = {
        {"DOT", {"라마바", "가나다", "사아자"}},  // CD1, CD2, CD3
        {"DPT", {"라마바", "사아자", "가나다"}},  // 가공부, 나라부, 총무부
        {"CST", {"라마바", "사아자", "가나다"}},  // 가상사 (by name), 나상사
        {"PNM", {"가나다", "라마바", "사아자"}},
    };
    for (const auto& c : cases) {
        f.sortKey = QLatin1String(c.key);
        EXPECT_EQ(names(crl::ListVisits(f)), c.names) << c.key;
    }
}

TEST_P(CancerList, ScreenListsPresetsOrgansAndSortsByHeaders)
{
    TPRN160F1* w = open();
    auto* knd = w->findChild<QComboBox*>("cbx_knd");
    EXPECT_EQ(knd->currentData().toString(), "04");
    // The kind of checkup is fixed to cancer on this screen, so the box shows it but cannot be
    // changed.
    EXPECT_FALSE(knd->isEnabled());
    for (const char* name : {"cbx_docto1", "cbx_docto5"}) {
        auto* d = w->findChild<QComboBox*>(name);
        // Three entries are the prompt and the two doctors seeded under CDT.
        ASSERT_EQ(d->count(), 3);
        EXPECT_EQ(d->itemText(0), "선택하세요!!!");
        EXPECT_EQ(d->currentIndex(), 0);
    }
    EXPECT_TRUE(w->findChild<QCheckBox*>("cbx_agrtyp")->isChecked());
    EXPECT_TRUE(w->findChild<QCheckBox*>("cbx_prntp2")->isChecked());
    EXPECT_FALSE(w->findChild<QCheckBox*>("cbx_prntp3")->isChecked());

    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    EXPECT_EQ(shownNames(w), (QStringList{"라마바", "가나다"}));  // consent only
    EXPECT_EQ(grid(w)->cells(crl::ColPackageName, 0), "묶음명(2)");

    // The consent box lists again at once.
    w->findChild<QCheckBox*>("cbx_agrtyp")->click();
    EXPECT_EQ(shownNames(w), (QStringList{"사아자", "라마바", "가나다"}));

    // A row click presets the organ boxes from the row's organs.
    auto boxes = [w] {
        QString s;
        for (const char* b : {"cbx_prnt11", "cbx_prnt12", "cbx_prnt13", "cbx_prnt14", "cbx_prnt15"})
            s += w->findChild<QCheckBox*>(b)->isChecked() ? u'x' : u'.';
        return s;
    };
    // The handler reads the current row, so the cell has to be moved before the click is invoked.
    grid(w)->setCurrentCell(2, 1);
    QMetaObject::invokeMethod(w, "AdvStringGrid1Click");
    // Row 2 is 라마바, whose "2" values are at breast and cervix: second and fifth place.
    EXPECT_EQ(boxes(), ".x..x");
    grid(w)->setCurrentCell(3, 1);
    QMetaObject::invokeMethod(w, "AdvStringGrid1Click");
    // Row 3 is 가나다 with 2, 1, 2, 1, 1. The boxes of the row before are cleared as well as the new
    // ones set.
    EXPECT_EQ(boxes(), "x.x..");
    EXPECT_TRUE(w->findChild<QPushButton*>("bbt_print")->isEnabled());

    // Header "판정의사" sorts by doctor, first ascending then descending; "판정일자" keeps the order.
    QMetaObject::invokeMethod(w, "AdvStringGrid1ClickCell", Q_ARG(int, 0), Q_ARG(int, crl::ColDoctorName));
    EXPECT_EQ(shownNames(w), (QStringList{"라마바", "가나다", "사아자"}));
    // The same header once more turns the direction: CD3, CD2, CD1.
    QMetaObject::invokeMethod(w, "AdvStringGrid1ClickCell", Q_ARG(int, 0), Q_ARG(int, crl::ColDoctorName));
    EXPECT_EQ(shownNames(w), (QStringList{"사아자", "가나다", "라마바"}));
    QMetaObject::invokeMethod(w, "AdvStringGrid1ClickCell", Q_ARG(int, 0), Q_ARG(int, crl::ColJudgeDateShown));
    // The two labels hold the sort key and direction between clicks. Reading them shows that a
    // header without a sort leaves both as they were.
    EXPECT_EQ(w->findChild<QLabel*>("pn_sortyp")->text(), "DOT");
    EXPECT_EQ(w->findChild<QLabel*>("pn_sortp2")->text(), "D");
    QMetaObject::invokeMethod(w, "AdvStringGrid1ClickCell", Q_ARG(int, 0), Q_ARG(int, crl::ColWorkplace));
    // A new key starts ascending again although the previous direction was "D": 가상사 for the first
    // two, then 나상사.
    EXPECT_EQ(shownNames(w), (QStringList{"라마바", "사아자", "가나다"}));

    // An empty period: the message and no data row; the print button follows.
    w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2025, 4, 1));
    w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2025, 4, 1));
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "등록된 자료가 없습니다.");
    // A blank first row is what an empty list leaves in the grid, so the row's text is checked and
    // not the row count.
    EXPECT_EQ(grid(w)->cells(crl::ColNumber, 1), "");
    EXPECT_FALSE(w->findChild<QPushButton*>("bbt_print")->isEnabled());
    w->close();
}

TEST_P(CancerList, PrintGivesThePagesInOrderStampsOnlyAPrintAndKeepsTheFirstDate)
{
    // P1 and P2 get stomach rows without RLTDAT, so stamps() can show whether a print wrote the
    // date there.
    put("IMCANGMT", {{"PATNUM", "P1"}, {"EXMDAT", "20250305"}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "04"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20250305"}, {"CANDT2", "20250305"}, {"JUGTYP", "C02"}});
    put("IMCANGMT", {{"PATNUM", "P2"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "04"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}});
    TPRN160F1* w = open();
    // setChecked() is used here without a click, so the selection is run explicitly once the date
    // is set.
    w->findChild<QCheckBox*>("cbx_agrtyp")->setChecked(false);
    w->findChild<QDateEdit*>("dtp_prndat")->setDate(QDate(2025, 4, 2));
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    ASSERT_EQ(shownNames(w), (QStringList{"사아자", "라마바", "가나다"}));
    grid(w)->setCurrentCell(3, 1);  // 가나다: stomach and colon
    QMetaObject::invokeMethod(w, "AdvStringGrid1Click");
    // The click on the row has just set the organ boxes; the imaging page is an extra choice and
    // is added after it.
    w->findChild<QCheckBox*>("cbx_prnt21")->setChecked(true);

    // A preview closed without printing stamps nothing and says so.
    w->findChild<QCheckBox*>("cbx_prntyp")->setChecked(true);
    EXPECT_EQ(printClosingPreviews(w), 1);
    // Both dates are still empty. This has to be checked before the real print below, which fills
    // them.
    EXPECT_EQ(stamps("P1", "20250305"), "/");
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].contains("P1 가나다 (미리보기만 함)")) << messages_[0].toStdString();

    // Single printing: the notices, the sheets, then the chosen imaging page, in one job.
    w->findChild<QCheckBox*>("cbx_prntyp")->setChecked(false);
    QMetaObject::invokeMethod(w, "bbt_printClick");
    ASSERT_EQ(printers_.jobs.size(), 1u);
    // Stomach and colon give two notices, QuickRep7 twice, then their sheets QuickRep1 and
    // QuickRep3, and last QuickRep6 for the imaging page.
    EXPECT_EQ(pagesOf(printers_.jobs[0]),
              (QStringList{"QuickRep7", "QuickRep7", "QuickRep1", "QuickRep3", "QuickRep6"}));
    EXPECT_EQ(textOf(printers_.jobs[0], "ql_exam71"), "위내시경");
    // One print sets the date on the visit and on its stomach row together.
    EXPECT_EQ(stamps("P1", "20250305"), "20250402/20250402");
    // The list shows the new date without being loaded again.
    EXPECT_EQ(grid(w)->cells(crl::ColPrintDate, 3), "2025-04-02");

    // A reprint on another day keeps the first notice date, on the pages and the rows.
    w->findChild<QDateEdit*>("dtp_prndat")->setDate(QDate(2025, 5, 1));
    QMetaObject::invokeMethod(w, "bbt_printClick");
    ASSERT_EQ(printers_.jobs.size(), 2u);
    // The picker says 1 May, but the page must carry the date stored by the first print.
    EXPECT_EQ(textOf(printers_.jobs[1], "ql_prnd71"), "2025년 04월 02일");
    EXPECT_EQ(stamps("P1", "20250305"), "20250402/20250402");

    // Batch printing of two marked visits in the sealed layout: each visit's organs, no imaging pages.
    w->findChild<QCheckBox*>("cbx_prntp3")->setChecked(true);
    w->findChild<QCheckBox*>("cbx_prntp2")->setChecked(false);
    // Rows 2 and 3 are marked and row 1 is not, so two jobs are added to the two already captured.
    grid(w)->setCells(crl::ColMark, 2, "◀");
    grid(w)->setCells(crl::ColMark, 3, "◀");
    QMetaObject::invokeMethod(w, "bbt_printClick");
    ASSERT_EQ(printers_.jobs.size(), 4u);
    EXPECT_EQ(pagesOf(printers_.jobs[2]), (QStringList{"QuickRep8", "QuickRep8"}));  // 라마바: breast, cervix
    EXPECT_EQ(textOf(printers_.jobs[2], "ql_patnm8"), "라마바");
    EXPECT_EQ(textOf(printers_.jobs[2], "ql_prnd82"), "2025-03-20");  // printed before
    EXPECT_EQ(pagesOf(printers_.jobs[3]), (QStringList{"QuickRep8", "QuickRep8"}));  // 가나다: stomach, colon
    EXPECT_EQ(textOf(printers_.jobs[3], "ql_prnd81"), "2025년 04월 02일");
    // P2 has a stomach row, but its CANTP1 is "1". The row therefore stays without a date, and the
    // visit keeps 20250320 from before.
    EXPECT_EQ(stamps("P2", "20250310"), "20250320/");  // its stomach is not part of the visit
    w->close();
}

// Instantiates the suite, without which the TEST_P bodies above would not run.
QVS_BOTH_ENGINES(CancerList);
