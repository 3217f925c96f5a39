// The onset-risk assessment list offscreen, on both engines: the workplaces with
// assessed examinees, one workplace's visits with their classes, the heading
// sort, the partner filter, the exported sheet and the printed list.
#include "app/dialogs/SearchDialog.h"
#include "app/shell/Messages.h"
#include "app/shell/TQVSIEXMF.h"
#include "platform/core/Settings.h"
#include "screens/outpatient/TOUT030F1.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>

// Checks the heading sort rule alone, then drives the TOUT030F1 screen against seeded tables. The
// fixture writes workplaces, codes, examinees and visits before each screen test, and open() shows
// the screen with its period set to March 2025. Pressing bbt_Select fills the workplace grid, and
// the workplace chosen there decides the visit grid. Sorting, the exported sheet and the printed
// list all work on that visit grid, so those tests press bbt_Select first, except where they check
// the empty state.
TEST(OnsetRiskListRules, AHeadingClickSetsTheKeyOfItsColumnAndFlipsTheDirection)
{
    // The last field is the expected return value: true when the column has a sort key and the
    // visits must be listed again.
    struct Case {
        int column;
        const char* keyBefore;
        const char* directionBefore;
        const char* key;
        const char* direction;
        bool again;
    };
    // Columns 1, 2, 3 and 6 set ORD, PNO, PNM and DPT. Other columns keep the key and return
    // false, yet they still flip the direction. Only A turns into D; anything else, including an
    // empty text or X, turns into A. Changing the key does not reset the direction, so going from
    // PNO ascending to column 1 gives ORD descending.
    const Case cases[] = {
        {1, "PNO", "A", "ORD", "D", true},  {2, "ORD", "D", "PNO", "A", true}, {3, "ORD", "A", "PNM", "D", true},
        {6, "ORD", "", "DPT", "A", true},   {0, "PNO", "A", "PNO", "D", false}, {4, "PNM", "D", "PNM", "A", false},
        {7, "DPT", "X", "DPT", "A", false}, {13, "ORD", "A", "ORD", "D", false},
    };
    for (const Case& c : cases) {
        // Key and direction are passed in and changed in place, so each case starts from fresh
        // copies.
        QString key = QLatin1String(c.keyBefore), direction = QLatin1String(c.directionBefore);
        EXPECT_EQ(out030::SortByHeading(c.column, key, direction), c.again) << c.column;
        EXPECT_EQ(key, QLatin1String(c.key)) << c.column;
        EXPECT_EQ(direction, QLatin1String(c.direction)) << c.column;
    }
}

// Holds the seeded data, the open screen and the messages caught while a test runs, with helpers
// that turn the grids into plain texts for comparison.
class OnsetRiskList : public DbTest {
protected:
    QStringList tables() const override { return {"IMRESVMT", "IMORESLT", "IMPATBAT", "IMCUSTMT", "IMOCODMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        // When the database is not ready, no rows are written.
        if (!ready())
            return;
        // C001 and C003 share the code M01 in CSTCD3 and C002 has none, which is what the partner
        // filter test depends on.
        put("IMCUSTMT", {{"CUSTCD", "C001"}, {"CUSTYP", "1"}, {"USETYP", "Y"}, {"CUSTNM", "가나상사"}, {"CSTCD3", "M01"}});
        put("IMCUSTMT", {{"CUSTCD", "C002"}, {"CUSTYP", "1"}, {"USETYP", "Y"}, {"CUSTNM", "다라전자"}});
        put("IMCUSTMT", {{"CUSTCD", "C003"}, {"CUSTYP", "1"}, {"USETYP", "Y"}, {"CUSTNM", "마바협력"}, {"CSTCD3", "M01"}});
        // The second round exists as a code but no visit uses it, so choosing it must find
        // nothing. The HOS entry supplies the institution name on the printed list.
        put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "01"}, {"DTLNME", "일반"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "SEQ"}, {"DTLCOD", "1"}, {"DTLNME", "1차"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "SEQ"}, {"DTLCOD", "2"}, {"DTLNME", "2차"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "HOS"}, {"DTLCOD", "H01"}, {"DTLNME", "한빛의원"}, {"USETYP", "Y"}});
        // The first six digits of the resident number are the birth date, and the seventh gives
        // the sex: 800101 followed by 1 is a man born in 1980, 920505 followed by 2 a woman born
        // in 1992.
        examinee("P1", "가나다", "8001011000001", "생산");
        examinee("P2", "라마바", "9205052000002", "총무");
        examinee("P3", "사아자", "8808081000003", "생산");
        examinee("P4", "차카타", "8503031000004", "");
        examinee("P5", "파하", "X", "영업");  // no readable resident number
        // P1 twice at C001, P2 once; P3's visit is not assessed, P4's not received,
        // P5 at the partner C003, and a visit of P2 in April outside the period.
        visit("P1", "20250305", "20250305", "C001", "B", "저 위험", "", "저위험", "정상", "정상", "주의", "정상");
        visit("P1", "20250315", "20250315", "C001", "D", "중등도 위험", "5", "중등도 추가위험", "주의", "주의",
              "위험", "정상");
        visit("P2", "20250310", "20250310", "C001", "B", "고 위험", "12", "고도 추가위험", "위험", "정상", "정상",
              "주의");
        // Received like the listed visits, but with every class empty, so P3 must appear in no
        // list and in no count.
        visit("P3", "20250311", "20250311", "C001", "B", "", "", "", "", "", "", "");
        // This visit has classes but the status A. It is the only one at C002, so that workplace
        // must not be listed at all.
        visit("P4", "20250312", "20250312", "C002", "A", "저 위험", "1", "", "", "", "", "");
        visit("P5", "20250320", "20250320", "C003", "B", "저 위험", "2", "저위험", "정상", "정상", "정상", "정상");
        visit("P2", "20250401", "20250401", "C001", "B", "저 위험", "3", "", "", "", "", "");
    }
    // The screen goes before the database fixture is torn down. Objects handed to deleteLater wait
    // for an event loop, so their deletion is forced here while the database is still there.
    void TearDown() override
    {
        screen_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }

    static void examinee(const char* patnum, const char* name, const char* resno, const char* dept)
    {
        put("IMPATBAT", {{"PATNUM", patnum}, {"PATNME", QString::fromUtf8(name)}, {"RESNO", resno},
                         {"DEPTNM", QString::fromUtf8(dept)}});
    }
    // Writes the reservation and its result under the same key values. Book, type, kind and round
    // are fixed, so two visits of one examinee have to differ in their dates.
    static void visit(const char* patnum, const char* exmdat, const char* orddat, const char* custcd,
                      const char* status, const char* kosha, const char* tenYear, const char* esh, const char* r81,
                      const char* r82, const char* r83, const char* r84)
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", exmdat}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", orddat}, {"STATUS", status}, {"CUSTCD", custcd}});
        put("IMORESLT", {{"PATNUM", patnum}, {"EXMDAT", exmdat}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", orddat}, {"RSLT51", QString::fromUtf8(kosha)},
                         {"RSLT61", tenYear}, {"RSLT71", QString::fromUtf8(esh)}, {"RSLT81", QString::fromUtf8(r81)},
                         {"RSLT82", QString::fromUtf8(r82)}, {"RSLT83", QString::fromUtf8(r83)},
                         {"RSLT84", QString::fromUtf8(r84)}});
    }

    // The period is set here because the fixture's visits are fixed in 2025; its end on 31 March
    // leaves out the April visit of P2. The screen must be open before get() can find a widget.
    TOUT030F1* open()
    {
        TOUT030F1* s = screen_.open([](QWidget*) -> QWidget* { return new TOUT030F1(); }, QSize(1200, 700));
        screen_.get<QDateEdit>("dtp_FromDate")->setDate({2025, 3, 1});
        screen_.get<QDateEdit>("dtp_ToDate")->setDate({2025, 3, 31});
        return s;
    }
    template <class T = QWidget>
    T* get(const char* name) const
    {
        return screen_.get<T>(QLatin1String(name));
    }
    // Starts at row 1 by default because row 0 is the heading. The grid takes the column first and
    // then the row.
    static QList<QStringList> cells(const StringGrid* g, int from = 1)
    {
        QList<QStringList> rows;
        for (int r = from; r < g->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < g->colCount(); ++c)
                row << g->cells(c, r);
            rows << row;
        }
        return rows;
    }
    // P1 has two visits at the same workplace, so the date is added to tell them apart.
    QStringList listedPatients() const
    {
        QStringList out;
        const StringGrid* g = get<StringGrid>("AdvStringGrid2");
        for (int r = 1; r < g->rowCount(); ++r)
            out << g->cells(TOUT030F1::VcPatnum, r) + u'@' + g->cells(TOUT030F1::VcOrddat, r);
        return out;
    }
    QString status() const { return get<QStatusBar>("StatusBar1")->currentMessage(); }
    // On the day examined (the fixture's visits are of 2025), whatever today is.
    static QString ageOf(int birthYear) { return QString::number(2025 - birthYear); }

    drive::Screen<TOUT030F1> screen_;
    QStringList messages_;
    // Keeps a pointer to messages_, so it has to be declared after that list; members are
    // destroyed in reverse order and the sink goes first.
    drive::MessageSink sink_{&messages_};
};

TEST_P(OnsetRiskList, TheMenuOpensTheScreen)
{
    TQVSIEXMF w;
    QMdiArea* area = w.findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    QAction* a = w.menuItem("qv_OUT030F1");
    ASSERT_NE(a, nullptr);
    a->setVisible(true);
    // A disabled action ignores trigger(), so this stops the test before a missing window could be
    // blamed on the screen.
    ASSERT_TRUE(a->isEnabled());
    a->trigger();
    // Counts the windows holding this screen, so one opened twice would fail as well as none.
    int frames = 0;
    for (QMdiSubWindow* s : area->subWindowList())
        frames += qobject_cast<TOUT030F1*>(s->widget()) != nullptr;
    EXPECT_EQ(frames, 1);
}

TEST_P(OnsetRiskList, WorkplacesCountTheirAssessedExamineesAndListTheirVisits)
{
    open();
    EXPECT_EQ(get<StringGrid>("AdvStringGrid1")->cells(TOUT030F1::WcName, 0), QStringLiteral("사업장명(0)"));
    screen_.click("bbt_Select");
    const StringGrid* places = get<StringGrid>("AdvStringGrid1");
    EXPECT_EQ(places->cells(TOUT030F1::WcName, 0), QStringLiteral("사업장명(2)"));
    // The count is of examinees, not visits: P1 came twice and P2 once, which makes 2 here, while
    // the heading of the visit list below says 3.
    EXPECT_EQ(cells(places), (QList<QStringList>{{"1", "가나상사", "2"}, {"2", "마바협력", "1"}}));

    // The first workplace is listed at once, the latest examination first.
    const StringGrid* g = get<StringGrid>("AdvStringGrid2");
    EXPECT_EQ(g->cells(TOUT030F1::VcDeptnm, 0), QStringLiteral("부서명(3)"));
    // The visit of 5 March was stored with an empty ten-year value and is shown as <1.
    const QList<QStringList> rows = {
        {"1", "2025-03-15", "P1", "가나다", "M", ageOf(1980), "생산", "중등도 위험", "5", "중등도 추가위험", "주의",
         "주의", "위험", "정상"},
        {"2", "2025-03-10", "P2", "라마바", "F", ageOf(1992), "총무", "고 위험", "12", "고도 추가위험", "위험", "정상",
         "정상", "주의"},
        {"3", "2025-03-05", "P1", "가나다", "M", ageOf(1980), "생산", "저 위험", "<1", "저위험", "정상", "정상",
         "주의", "정상"}};
    EXPECT_EQ(cells(g), rows);

    // Moving to another workplace lists its visits at once, without pressing the button again.
    get<StringGrid>("AdvStringGrid1")->setCurrentCell(2, TOUT030F1::WcName);
    EXPECT_EQ(listedPatients(), QStringList{"P5@2025-03-20"});
    // The resident number of P5 is X, so sex and age stay blank and the visit is still listed.
    EXPECT_EQ(g->cells(TOUT030F1::VcSex, 1), "");
    EXPECT_EQ(g->cells(TOUT030F1::VcAge, 1), "");

    // The round always filters: no "선택하세요!!!" to choose.
    auto* seq = get<QComboBox>("cbx_seq");
    EXPECT_EQ(seq->itemText(0), QStringLiteral("1차"));
    // The second round has a code but no visits, so the search ends with the message that nothing
    // is registered.
    seq->setCurrentIndex(1);
    screen_.click("bbt_Select");
    EXPECT_EQ(status(), QStringLiteral("등록된 자료가 없습니다."));
    seq->setCurrentIndex(0);

    // A period without assessments.
    get<QDateEdit>("dtp_FromDate")->setDate({2025, 5, 1});
    get<QDateEdit>("dtp_ToDate")->setDate({2025, 5, 31});
    screen_.click("bbt_Select");
    EXPECT_EQ(status(), QStringLiteral("등록된 자료가 없습니다."));
    // An empty result clears the workplace grid and its count, but not the visits listed before
    // it.
    EXPECT_EQ(places->cells(TOUT030F1::WcName, 0), QStringLiteral("사업장명(0)"));
    EXPECT_TRUE(screen_->workplaces().isEmpty());
    EXPECT_EQ(listedPatients(), QStringList{"P5@2025-03-20"});  // the visit list keeps what it shows
}

TEST_P(OnsetRiskList, AHeadingClickSortsTheVisitsAgain)
{
    open();
    screen_.click("bbt_Select");
    struct Click {
        int column;
        const char* key;
        const char* direction;
        QStringList order;
    };
    // The clicks build on each other, starting from date descending, so the first click on the
    // date gives ascending. The two visits of P1 stay in date order in every row, even where the
    // main key runs descending.
    const Click clicks[] = {
        {1, "ORD", "A", {"P1@2025-03-05", "P2@2025-03-10", "P1@2025-03-15"}},
        {2, "PNO", "D", {"P2@2025-03-10", "P1@2025-03-05", "P1@2025-03-15"}},
        {3, "PNM", "A", {"P1@2025-03-05", "P1@2025-03-15", "P2@2025-03-10"}},
        {6, "DPT", "D", {"P2@2025-03-10", "P1@2025-03-05", "P1@2025-03-15"}},  // 총무 after 생산 descending
        {5, "DPT", "A", {"P2@2025-03-10", "P1@2025-03-05", "P1@2025-03-15"}},  // not a sorting column
    };
    for (const Click& c : clicks) {
        // Row 0 is the heading. The labels show the key and direction now in force, and for column
        // 5 the direction changes while the order of the list does not.
        screen_->AdvStringGrid2ClickCell(0, c.column);
        EXPECT_EQ(get<QLabel>("pn_sortyp")->text(), QLatin1String(c.key)) << c.column;
        EXPECT_EQ(get<QLabel>("pn_sortp2")->text(), QLatin1String(c.direction)) << c.column;
        EXPECT_EQ(listedPatients(), c.order) << c.column;
    }
    // A click on a row sorts nothing.
    screen_->AdvStringGrid2ClickCell(1, 2);
    EXPECT_EQ(get<QLabel>("pn_sortp2")->text(), "A");
}

TEST_P(OnsetRiskList, TheWorkplaceSearchAndThePartnerFilter)
{
    open();
    screen_.type("ed_cst", "C001");
    // The steps for the dialog are set up before the click that opens it, because that click does
    // not return until the dialog closes.
    drive::Modals pick({[](QWidget* w) {
        auto* s = qobject_cast<SearchDialog*>(w);
        ASSERT_NE(s, nullptr);
        // Searches only if the dialog does not already show the workplace.
        if (drive::rowWith(s->AdvStringGrid1, 0, "C001") < 0)
            s->bbt_SelectClick();
        const int row = drive::rowWith(s->AdvStringGrid1, 0, "C001");
        EXPECT_GT(row, 0);
        // Keeps the row valid when C001 was not found, so the failed check is reported and the
        // dialog can still be worked to its end.
        s->AdvStringGrid1->setCurrentCell(qMax(row, 1), 1);
        s->bbt_choiceClick();
        // A dialog left open would keep the click below from returning.
        if (s->isVisible())
            s->reject();
    }});
    screen_->bbt_cstClick();
    EXPECT_EQ(get<QLineEdit>("ed_cst")->text(), "C001");
    EXPECT_EQ(get<QLabel>("pn_cst")->text(), QStringLiteral("가나상사"));
    EXPECT_EQ(get<QLabel>("pn_cst3")->text(), "M01");
    // The search lists at once: the chosen workplace only.
    EXPECT_EQ(cells(get<StringGrid>("AdvStringGrid1")), (QList<QStringList>{{"1", "가나상사", "2"}}));
    // With the box checked, the list widens from the chosen workplace to those sharing its code
    // M01, which brings in C003.
    get<QCheckBox>("cbx_cst3")->setChecked(true);
    screen_.click("bbt_Select");
    EXPECT_EQ(cells(get<StringGrid>("AdvStringGrid1")),
              (QList<QStringList>{{"1", "가나상사", "2"}, {"2", "마바협력", "1"}}));
}

TEST_P(OnsetRiskList, TheSheetTakesTheTitleAndTheWholeVisitList)
{
    open();
    EXPECT_EQ(screen_->SheetCells().size(), 1 + 2 * TOUT030F1::VisitColumns);  // title, heading, an empty row
    screen_.click("bbt_Select");
    // Keyed by row and column of the sheet, both counted from 1. The headings are in row 4 and the
    // visits begin in row 5, so grid column 8 of the third visit is found at row 7, column 9.
    QMap<std::pair<int, int>, QString> sheet;
    for (const excel::SheetCell& c : screen_->SheetCells())
        sheet[{c.row, c.col}] = c.text;
    // The combos' texts as shown: the kinds and the rounds have codes here.
    EXPECT_EQ(sheet.value({1, 2}), QStringLiteral("20250301~20250331   선택하세요!!! 1차 가나상사 발병위험도현황"));
    EXPECT_EQ(sheet.value({4, 1}), QStringLiteral("순번"));
    EXPECT_EQ(sheet.value({4, 7}), QStringLiteral("부서명(3)"));
    EXPECT_EQ(sheet.value({5, 3}), "P1");
    EXPECT_EQ(sheet.value({7, 9}), "<1");
    EXPECT_EQ(sheet.value({7, 14}), QStringLiteral("정상"));
    // Three visits fill rows 5 to 7, so nothing may follow in row 8.
    EXPECT_FALSE(sheet.contains({8, 1}));
}

TEST_P(OnsetRiskList, ThePrintedListTakesTheAssessedPeriodAndTheInstitution)
{
    // Has to exist before the first print click, since it collects the jobs that the checks count.
    drive::FakePrinters printers;
    open();
    screen_.click("bbt_print");  // no workplace listed
    EXPECT_TRUE(printers.jobs.empty());
    // An earlier start than the first visit, so the printed period can be told apart from the
    // chosen one.
    get<QDateEdit>("dtp_FromDate")->setDate({2025, 1, 1});
    screen_.click("bbt_Select");
    screen_.click("bbt_print");
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].report(), "QuickRep1");
    const report::Document& doc = printers.jobs[0].doc;
    ASSERT_EQ(doc.pageCount(), 1);
    // The visit rows repeat the same item names, so the index picks the row, counted from 0 with
    // the latest visit first: 1 is P2 and 2 is the visit of 5 March.
    const auto text = [&doc](const char* name, int i = 0) {
        const QList<const report::Item*> items = doc.pages[0].find(QLatin1String(name));
        return i < items.size() ? items[i]->lines.join(u'|') : QStringLiteral("(none)");
    };
    EXPECT_EQ(text("ql_custnm"), QStringLiteral("가나상사"));
    // The first and last assessed examination, not the chosen dates.
    EXPECT_EQ(text("ql_ordtrm"), QStringLiteral("2025-03-05 ~ 2025-03-15"));
    EXPECT_EQ(text("ql_Locatenm"), QStringLiteral("한빛의원"));
    EXPECT_EQ(doc.pages[0].find("ql_seqnum").size(), 3);
    EXPECT_EQ(text("ql_patnme", 1), QStringLiteral("라마바"));
    EXPECT_EQ(text("ql_rslt61", 2), "<1");
    EXPECT_EQ(text("ql_rslt84", 1), QStringLiteral("주의"));
    // Covers the whole test, so the print click with no workplace listed must not have raised a
    // message either.
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u'\n').toStdString();
}

// Cases written with TEST_P run only once they are instantiated, and this line does so for both
// engines.
QVS_BOTH_ENGINES(OnsetRiskList);
