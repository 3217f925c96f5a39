// The daily closing: the accounting records and day arithmetic as tables, then
// the closing screen offscreen on both engines with a scripted hospital system.
#include "app/link/FakeHospitalLink.h"
#include "app/shell/Messages.h"
#include "app/widgets/TNumEdit.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/db/Transaction.h"
#include "platform/report/Layout.h"
#include "records/exam/CashBook.h"
#include "screens/exchange/ClosingRules.h"
#include "screens/exchange/TCLO010F1.h"
#include "screens/exchange/TCLO010F2.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

using namespace closing;

// The builders are compared as whole strings, so a lost or added trailing separator fails here
// just as a wrong field does. The hospital side is sent these same strings as the first parameter
// of its commands.
TEST(ClosingRecords, RecordsKeysAndSequence)
{
    // Ten digits are split 3-2-5. An empty number must stay empty and not turn into two bare
    // hyphens.
    EXPECT_EQ(BusinessKey("1234567890"), "123-45-67890");
    EXPECT_EQ(BusinessKey(""), "");
    // Thirteen digits are split 6-7. This key opens the item and action records of a payment, in
    // the place where a workplace's group has its business key.
    EXPECT_EQ(ResidentKey("8001011234567"), "800101-1234567");
    EXPECT_EQ(RegistrationRecord("123-45-67890", "회사"), "123-45-67890|회사|||||||");
    // The last argument turns the posting into its reversal: false leaves 5000 as it is, true in
    // the next case puts a minus before the amount and changes nothing else in the layout.
    EXPECT_EQ(ItemRecord("K", "20250314", "01", "M", "2", "5000", false), "K|20250314|01|M|H|2|5000|||||||");
    EXPECT_EQ(ItemRecord("K", "20250314", "M2", "C", "1", "5000", true), "K|20250314|M2|C|H|1|-5000|||||||");
    // An action carries the item's number (3) first and then the receipt's day and number
    // (20250313, 7). Its reversed amount, -900, is followed by a fixed 0 that has no argument of
    // its own.
    EXPECT_EQ(ActionRecord("K", "20250314", "R2", "C", "3", "20250313", "7", "900", true),
              "K|20250314|R2|C|H|3|20250313|7|-900|0|||||||");
    // The last number comes as text. Nothing or mere blanks count as no earlier item, so numbering
    // starts at 1; otherwise one is added, as 41 gives 42.
    const struct { const char* last; const char* next; } seq[] = {{"", "1"}, {"  ", "1"}, {"1", "2"}, {"41", "42"}};
    for (const auto& c : seq)
        EXPECT_EQ(NextSequence(c.last), c.next) << c.last;
}

// The weekday alone decides. Friday leads to Monday and Monday back to Friday, while 1 January
// 2026, a Thursday, counts as a working day because no holiday table is consulted.
TEST(ClosingRecords, WorkingDaysByWeekdayNumber)
{
    // 2025-03-14 is a Friday, 2025-03-17 a Monday.
    const struct { QDate day, next, previous; } cases[] = {
        {{2025, 3, 14}, {2025, 3, 17}, {2025, 3, 13}},
        {{2025, 3, 17}, {2025, 3, 18}, {2025, 3, 14}},
        {{2025, 3, 12}, {2025, 3, 13}, {2025, 3, 11}},
        {{2025, 12, 31}, {2026, 1, 1}, {2025, 12, 30}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NextWorkingDay(c.day), c.next) << c.day.toString().toStdString();
        EXPECT_EQ(PreviousWorkingDay(c.day), c.previous) << c.day.toString().toStdString();
    }
    // The balance is carried plus income minus deposited: 1000 + 500 - 300 = 1200. It may fall
    // below zero, as 0 + 500 - 800 = -300 shows, and is not cut off at 0.
    EXPECT_EQ(Balance(1000, 500, 300), 1200);
    EXPECT_EQ(Balance(0, 500, 800), -300);
}

// Feeds the report that FillSummary fills when no page is named, with cells that are blank,
// grouped by commas or not numeric at all. None of them may stop the layout or spoil the sum of
// its row.
TEST(ClosingReport, SummaryFeedCountsBlankCellsAsZero)
{
    auto form = clo010f2::MakeForm();
    report::Report& r = form->report("QuickRep3");
    // Rows are read by position up to column 21, so both lists are made 22 long; a cell that is
    // not set stays an empty string.
    QStringList first(22), second(22);
    first[0] = "1";
    first[1] = "회사";
    first[17] = "10000";
    first[20] = "";  // blank added amount
    first[21] = "500";
    first[18] = "7000";
    second[0] = "2";
    // The comma has to be read as grouping. With columns 20 and 21 empty, this cell alone makes up
    // the second row's 1,000.
    second[17] = "1,000";
    // Not a number, so the workplace's amount of this row is expected as 0.
    second[18] = "x";
    r.setRows(report::RowSource::fromRows({first, second}));
    // The totals are handed over as finished text. They are chosen to agree with the rows: 10,500
    // + 1,000 = 11,500.
    clo010f2::FillSummary(*form, {.closingDate = "2025-03-14",
                                  .count = "2",
                                  .arising = "11,500",
                                  .workplace = "7,000",
                                  .corporation = "0",
                                  .cash = "0",
                                  .card = "0",
                                  .institution = "병원 산업보건센터"});
    // The labels get their row values during layout, so the rows and the header texts have to be
    // in place before this call.
    const report::Document doc = report::layout(r);
    ASSERT_FALSE(doc.pages.isEmpty());
    const auto pkg = doc.pages.first().find("ql_pkgam3");
    // There is one placement for each detail row, in row order. The fatal check protects the two
    // index accesses below.
    ASSERT_EQ(pkg.size(), 2u);
    // Columns 17, 20 and 21 are added: 10000 + 0 for the blank + 500 = 10,500.
    EXPECT_EQ(pkg[0]->lines.join(""), "10,500");
    EXPECT_EQ(pkg[1]->lines.join(""), "1,000");
    const auto cst = doc.pages.first().find("ql_cstam3");
    // Column 18 plus the added amount of column 20, which is blank here: 7000 + 0 = 7,000.
    EXPECT_EQ(cst[0]->lines.join(""), "7,000");
    EXPECT_EQ(cst[1]->lines.join(""), "0");
    // The rule along the top only from the second row on.
    EXPECT_EQ(doc.pages.first().find("ql_topli3").size(), 1u);
}

namespace {

// Every text placed on a page, in order, each joined from its lines.
QStringList closingTexts(const report::Page& page)
{
    QStringList out;
    for (const report::Item& it : page.items)
        if (it.kind == report::ItemKind::Text)
            out << it.lines.join(QString());
    return out;
}

// Gives the first placement of a label, which for a label in the detail band is that of the first
// row. A label that is not on the page yields a visible marker, so the comparison fails with a
// readable text and no null pointer is followed.
QString closingText(const report::Page& page, const char* name)
{
    const report::Item* it = page.first(QLatin1String(name));
    return it ? it->lines.join(QString()) : QStringLiteral("<none>");
}

}  // namespace

// Covers the summary page that has to be asked for by name. It shares its row layout with the
// field summary but has labels of its own, so a mix-up would show either as missing texts here or
// as filled labels of the other report.
TEST(ClosingReport, InHouseSummaryPageLaysOutItsTextsAndFeedsItsOwnLabels)
{
    auto form = clo010f2::MakeForm();
    report::Report& r = form->report("QuickRep1");
    QStringList first(22), second(22);
    first[0] = "1";
    // The blanks around the name are there on purpose: the label is expected to show it trimmed.
    first[1] = " 한빛산업 ";
    first[2] = "일반";
    first[3] = "2";
    first[6] = "3,000";
    first[9] = "4,000";
    first[10] = "1,000";
    first[12] = "메모";
    // The amounts printed for this row are sums: 10000 + 500 + 1500 = 12,000 in total (columns 17,
    // 20, 21) and 7000 + 500 = 7,500 for the workplace (columns 18, 20).
    first[17] = "10000";
    first[18] = "7000";
    first[20] = "500";
    first[21] = "1500";
    // Holds nothing but its number. It is there to prove that a nearly empty row still takes up a
    // line of its own.
    second[0] = "2";
    r.setRows(report::RowSource::fromRows({first, second}));
    // Without the last argument FillSummary addresses the field summary, and the labels of
    // QuickRep1 would miss their header and total texts.
    clo010f2::FillSummary(*form,
                          {.closingDate = "2025-03-14",
                           .count = "2",
                           .arising = "12,000",
                           .workplace = "7,500",
                           .corporation = "3,000",
                           .cash = "4,000",
                           .card = "1,000",
                           .institution = "병원 산업보건센터"},
                          clo010f2::SummaryPage::InHouse);
    const report::Document doc = report::layout(r);
    ASSERT_EQ(doc.pageCount(), 1);
    const report::Page& page = doc.pages.first();
    EXPECT_GT(page.paper.width(), page.paper.height());  // A4 landscape
    const QStringList texts = closingTexts(page);
    // The captions are matched exactly, inner blanks included, since the wide spacing is part of
    // the printed form.
    for (const char* quoted : {" 내원수입금 일일 집계표 ", "마감일자:", "담   당", "팀   장", "실   장", "순번", "사업장명",
                               "검진종류", "인원수", "총발생금액", "미납금액", "사업장금액", "공단금액", "수납금액",
                               "현금수납", "카드수납", "비        고", "합        계", "-     1     -"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(quoted))) << quoted;
    EXPECT_FALSE(texts.contains(QStringLiteral("발행일자:")));
    EXPECT_EQ(closingText(page, "ql_magdt1"), "2025-03-14");
    // These are the first row's values. Amounts come out grouped whether the cell held 10000 or
    // 3,000.
    const std::pair<const char*, const char*> row[] = {
        {"ql_seqnum", "1"},    {"ql_custnm", "한빛산업"}, {"ql_kndnme", "일반"},   {"ql_patcnt", "2"},
        {"ql_pkgamt", "12,000"}, {"ql_cstamt", "7,500"},  {"ql_insamt", "3,000"}, {"ql_casamt", "4,000"},
        {"ql_cadamt", "1,000"}, {"ql_remark", "메모"}};
    for (const auto& [name, text] : row)
        EXPECT_EQ(closingText(page, name), QString::fromUtf8(text)) << name;
    // The totals must appear exactly as FillSummary received them; the labels for the sums do not
    // share names with those in the rows.
    const std::pair<const char*, const char*> sums[] = {
        {"ql_totcnt", "2"},     {"ql_totpkg", "12,000"}, {"ql_totcst", "7,500"},
        {"ql_totins", "3,000"}, {"ql_totcas", "4,000"},  {"ql_totcad", "1,000"}, {"ql_Locatenm", "병원 산업보건센터"}};
    for (const auto& [name, text] : sums)
        EXPECT_EQ(closingText(page, name), QString::fromUtf8(text)) << name;
    EXPECT_EQ(page.find("ql_seqnum").size(), 2u);
    EXPECT_EQ(page.find("ql_toplin").size(), 1u);  // from the second row on
    // The field summary's labels are untouched.
    EXPECT_TRUE(page.find("ql_magdt3").isEmpty());
}

// Feeds two days, the second with nothing but its date, and checks the row labels apart from the
// totals. The closing date and the first row's date differ, so a label fed from the wrong one of
// the two is noticed.
TEST(ClosingReport, DepositSlipPageLaysOutItsTextsAndFeedsColumnsZeroToFive)
{
    auto form = clo010f2::MakeForm();
    report::Report& r = form->report("QuickRep2");
    // Six cells a row, in the order date, carried, income, deposited, balance, remark. The figures
    // hold together: 100,000 + 50,000 - 30,000 = 120,000.
    r.setRows(report::RowSource::fromRows(
        {{"2025-03-14", "100,000", "50,000", "30,000", "120,000", "비고1"}, {"2025-03-15", "", "", "", "", ""}}));
    clo010f2::FillDeposit(*form, {.closingDate = "2025-03-15",
                                  .carried = "100,000",
                                  .income = "50,000",
                                  .deposited = "30,000",
                                  .balance = "120,000",
                                  .institution = "병원 산업보건센터"});
    const report::Document doc = report::layout(r);
    ASSERT_EQ(doc.pageCount(), 1);
    const report::Page& page = doc.pages.first();
    EXPECT_LT(page.paper.width(), page.paper.height());  // A4 portrait
    const QStringList texts = closingTexts(page);
    for (const char* quoted : {" 수입금 입금표 ", "마감일자:", "마감일자", "구    분", "이월금액", "수입총액", "입금총액",
                               "잔    액", "비    고", "합        계", "-     1     -"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(quoted))) << quoted;
    // This caption belongs to the detail band and comes from no cell, so it is printed once a row,
    // on the row without amounts too.
    EXPECT_EQ(texts.count(QStringLiteral("건강검진 수입금")), 2);
    EXPECT_FALSE(texts.contains(QStringLiteral("담   당")));
    EXPECT_FALSE(texts.contains(QStringLiteral("발행일자:")));
    // ql_magdt2 takes the closing date given to FillDeposit, while ql_magdat takes column 0 of its
    // row; hence the 15th in one and the 14th in the other.
    const std::pair<const char*, const char*> labels[] = {
        {"ql_magdt2", "2025-03-15"}, {"ql_magdat", "2025-03-14"}, {"ql_caramt", "100,000"},
        {"ql_cahamt", "50,000"},     {"ql_recamt", "30,000"},     {"ql_balamt", "120,000"},
        {"ql_remak2", "비고1"},      {"ql_totcar", "100,000"},    {"ql_totcah", "50,000"},
        {"ql_totrec", "30,000"},     {"ql_totbal", "120,000"},    {"ql_Locatenm2", "병원 산업보건센터"}};
    for (const auto& [name, text] : labels)
        EXPECT_EQ(closingText(page, name), QString::fromUtf8(text)) << name;
    EXPECT_EQ(page.find("ql_magdat").size(), 2u);
    EXPECT_EQ(page.find("ql_topli2").size(), 1u);
}

// An empty result must still give one printable page. FillSummary and FillDeposit are not called
// here, so the captions tested come from the forms themselves.
TEST(ClosingReport, EmptyRunsPrintHeaderSummaryAndFooterOnly)
{
    auto form = clo010f2::MakeForm();
    for (const char* name : {"QuickRep1", "QuickRep2", "QuickRep3"}) {
        report::Report& r = form->report(QLatin1String(name));
        r.setRows(report::RowSource::fromRows({}));
        const report::Document doc = report::layout(r);
        ASSERT_EQ(doc.pageCount(), 1) << name;
        const QStringList texts = closingTexts(doc.pages.first());
        EXPECT_TRUE(texts.contains(QStringLiteral("합        계"))) << name;
        EXPECT_TRUE(texts.contains(QStringLiteral("-     1     -"))) << name;
        EXPECT_TRUE(texts.contains(QStringLiteral("마감일자:"))) << name;
    }
}

namespace {

// Gives the tests below two open cash payments of today, a scripted hospital link and lists that
// collect what the screen says and asks. Tests change failOn, G_SiteCode or further rows before or
// between the screen's actions.
class ClosingScreen : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMRECEMT", "IMMAGAMT", "IMMACAST", "IMMASUMT",
                "IMREQTMT", "IMREQTAT", "IMREQUET", "IMREQUFT", "IMREQUMT", "QVSPOSTQ", "QVSCARDQ"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        // With no database ready, neither link nor rows are set up. TearDown still runs then, so
        // it must not rely on the fake being there.
        if (!ready())
            return;
        // This site code switches the hospital link on. Under another one the closing stamps its
        // rows and sends nothing, as a test below shows.
        G_SiteCode = "vemar";
        // The handler reads failOn at the time of the call, so a test can let the link fail and
        // recover in mid-course. Other commands succeed with an empty reply, which is why item
        // numbers start at 1 in the expected records.
        fake = his::FakeHospitalLink::install([this](const QString& code, const QStringList&) {
            his::Backend::Reply r;
            if (code == QLatin1String(failOn)) {
                r.error = 1;
                r.errorName = "<UNDEFINED>";
            }
            return r;
        });
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한빛산업"}, {"SAUPNO", "1234567890"}});
        // The names run against the numbers: 김철수 (P2) sorts before 홍길동 (P1). Lists and postings by
        // name therefore begin with P2, while the stamps, ordered by number, begin with P1.
        patient("P1", "8001011234567", "홍길동");
        patient("P2", "9002022345678", "김철수");
        // Two different amounts tell the payments apart in the records; together they make the
        // 50,000 that the screen shows for the day.
        payment("P1", "30000");
        payment("P2", "20000");
    }
    void TearDown() override
    {
        // The installed handler captures this fixture, so it has to be taken out before the
        // fixture is destroyed.
        his::InstallBackend(nullptr);
        G_SiteCode.clear();
        // No event loop runs between tests. Objects given to deleteLater are destroyed here, while
        // the database of the fixture is still up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
    static QString day() { return QDate::currentDate().toString("yyyyMMdd"); }
    static void patient(const char* patnum, const char* resno, const char* name)
    {
        put("IMPATBAT", {{"PATNUM", patnum}, {"RESNO", resno}, {"PATNME", name}});
    }
    // A received visit of the day (today) with its receipt and a cash payment row.
    static void payment(const char* patnum, const char* cash, const QString& on = day())
    {
        // The three rows of a payment share the key from PATNUM to EXMSEQ and leave MAGDAT and
        // MAGAID unset, which is what makes the payment open. The same cash figure goes into each
        // of them, so totals taken from any of the tables agree.
        put("IMRESVMT", {{"PATNUM", patnum},
                         {"EXMDAT", on},
                         {"EXMSBK", "1"},
                         {"EXMTYP", "A"},
                         {"EXMKND", "01"},
                         {"EXMSEQ", "1"},
                         {"ORDDAT", on},
                         {"STATUS", "B"},
                         {"PKGCOD", "P0101"},
                         {"CUSTCD", "C1"},
                         {"PKGNME", "일반"},
                         {"PKGAMT", cash},
                         {"CSTAMT", "0"},
                         {"INSAMT", "0"},
                         {"CADAMT", "0"},
                         {"PADAMT", "0"}});
        put("IMRECEMT", {{"PATNUM", patnum},
                         {"EXMDAT", on},
                         {"EXMSBK", "1"},
                         {"EXMTYP", "A"},
                         {"EXMKND", "01"},
                         {"EXMSEQ", "1"},
                         {"RECDAT", on},
                         {"RECNUM", "1"},
                         {"RCPTYP", "Y"},
                         {"STATUS", "B"},
                         {"PKGAMT", cash},
                         {"CASAMT", cash},
                         {"CARAMT", "0"},
                         {"RCPDAT", on}});
        put("IMMAGAMT", {{"PATNUM", patnum},
                         {"EXMDAT", on},
                         {"EXMSBK", "1"},
                         {"EXMTYP", "A"},
                         {"EXMKND", "01"},
                         {"EXMSEQ", "1"},
                         {"ORDDAT", on},
                         {"ORDNUM", "1"},
                         {"CASAMT", cash},
                         {"CARAMT", "0"},
                         {"RECDAT", on},
                         {"RECNUM", "1"},
                         {"PKGCOD", "P0101"},
                         {"CUSTCD", "C1"},
                         {"RCPTYP", "Y"}});
    }
    static QStringList stamps(const char* table)
    {
        // An open row reads P1:: and a closed one P1:20250314:TESTER. COALESCE is needed because
        // joining a NULL with || would make the whole text NULL.
        return column("QVSOCSD", QStringLiteral("SELECT PATNUM || ':' || COALESCE(MAGDAT, '') || ':' || "
                                                "COALESCE(MAGAID, '') FROM %1 ORDER BY PATNUM")
                                     .arg(QLatin1String(table)));
    }
    // The administrator's "Conver.." of the tab in view over the days from .. to,
    // shown as the administrator shows it: a double click on the bottom panel.
    void convert(TCLO010F1* s, int tab, const QDate& from, const QDate& to)
    {
        // The double click reveals the button when the configured administrator is the current
        // user, so the user is named as such for just that moment.
        qvs::Config::setValue("AdministratorId", G_UserId);
        s->findChild<QDateEdit*>("dtp_FromDate")->setDate(from);
        s->findChild<QDateEdit*>("dtp_ToDate")->setDate(to);
        s->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(tab);
        auto* button = s->findChild<QPushButton*>("bbt_conver");
        // A fatal check leaves this helper alone and not the calling test, which then goes on and
        // fails at its own expectations.
        ASSERT_FALSE(button->isVisible());
        QTest::mouseDClick(s->findChild<QWidget*>("Panel4"), Qt::LeftButton);
        // The setting is cleared before the button is used: once revealed, the button stays
        // visible and its click works without it.
        qvs::Config::setValue("AdministratorId", "");
        ASSERT_TRUE(button->isVisible());
        button->click();
    }
    QString statusLine(TCLO010F1* s) const { return s->findChild<QStatusBar*>("StatusBar1")->currentMessage(); }
    // The caller owns the screen; the tests put it into a unique_ptr, so it is gone before
    // TearDown removes the link.
    TCLO010F1* open()
    {
        auto* s = new TCLO010F1;
        s->show();
        return s;
    }
    // The command codes in the order of the calls, for tests in which the sequence matters and not
    // just the number.
    QStringList commands() const
    {
        QStringList out;
        for (const auto& c : fake->calls)
            out << c.code;
        return out;
    }

    // Set by SetUp when the link is installed; its list of calls grows until a test clears it.
    his::FakeHospitalLink* fake = nullptr;
    // The command code to be refused. The handler looks at this pointer at each call, so it must
    // point to text that lives as long as the fixture, such as a constant.
    const char* failOn = "";
    // Declared before the two sinks, which hold their addresses: members are destroyed in reverse
    // order, so the sinks go first.
    QStringList messages, questions;
    drive::MessageSink messageSink_{&messages};
    drive::QuestionSink questionSink_{&questions};
};

// Follows one day through its whole course: close, list as closed, close again without effect,
// cancel. The steps build on each other, and the calls are cleared in between so that each check
// sees its own stretch.
TEST_P(ClosingScreen, ReceiptsCloseStampsAndPostsOnceAndCancelReverses)
{
    std::unique_ptr<TCLO010F1> s(open());
    // Showing the screen is enough to set up the connection. The namespace is the site code in
    // capitals.
    EXPECT_EQ(fake->server, "CN_IPTCP:[1972]");
    EXPECT_EQ(fake->nameSpace, "VEMAR");
    auto* tabs = s->findChild<QTabWidget*>("PageControl1");
    ASSERT_EQ(tabs->currentIndex(), TCLO010F1::ReceiptsTab);
    EXPECT_TRUE(s->findChild<QPushButton*>("bbt_insert")->isEnabled());
    // 30000 + 20000, the open cash payments of the day.
    EXPECT_EQ(s->findChild<QLabel*>("pn_patam42")->text(), "50,000");
    s->findChild<QPushButton*>("bbt_insert")->click();

    const QString closed = ":" + day() + ":TESTER";
    EXPECT_EQ(stamps("IMRESVMT"), QStringList({"P1" + closed, "P2" + closed}));
    EXPECT_EQ(stamps("IMRECEMT"), QStringList({"P1" + closed, "P2" + closed}));
    EXPECT_EQ(stamps("IMMAGAMT"), QStringList({"P1" + closed, "P2" + closed}));
    // The second payment starts after the first has gone through all seven commands; nothing is
    // bundled across rows.
    const QStringList perRow = {kCustomerNode, kRegister, kLastItem, kItemNode, kPostItem, kActionNode, kPostAction};
    EXPECT_EQ(commands(), perRow + perRow);
    // The first row's records (rows in name order: 김철수 P2 first).
    const auto items = fake->callsOf(kPostItem);
    ASSERT_EQ(items.size(), 2u);
    // P2's record: resident number split 6-7, the day, kind 01, item number 1 and the plain
    // positive amount.
    EXPECT_EQ(items[0].params[0], "900202-2345678|" + day() + "|01|M|H|1|20000|||||||");
    EXPECT_EQ(fake->callsOf(kRegister)[0].params[0], "123-45-67890|한빛산업|||||||");
    EXPECT_EQ(fake->callsOf(kPostAction)[0].params[0],
              "900202-2345678|" + day() + "|01|M|H|1|" + day() + "|1|20000|0|||||||");
    EXPECT_EQ(messages.last(), QDate::currentDate().toString("yyyy-MM-dd") + " 마감 자료가 처리 되었습니다.!!!");

    // The closed rows are listed again with the closed filter: a second close changes and posts nothing.
    s->findChild<QWidget*>("rg_mag_0")->setProperty("checked", true);
    s->bbt_SelectClick();
    // From here on the list holds the calls of the second close and the cancel, so commands()
    // below shows the cancel alone.
    fake->calls.clear();
    s->bbt_insertClick();
    EXPECT_TRUE(fake->calls.empty());
    EXPECT_EQ(stamps("IMRESVMT"), QStringList({"P1" + closed, "P2" + closed}));

    // Cancel: stamps cleared, reversing items; the action exists only when the queue says so.
    s->bbt_deleteClick();
    EXPECT_EQ(stamps("IMRESVMT"), QStringList({"P1::", "P2::"}));
    EXPECT_EQ(stamps("IMMAGAMT"), QStringList({"P1::", "P2::"}));
    // Cancelling neither looks up nor registers the customer. It asks for the action node, and as
    // the empty reply reports no action, none is posted in reverse.
    const QStringList reverse = {kLastItem, kItemNode, kPostItem, kActionNode};
    EXPECT_EQ(commands(), reverse + reverse);
    // The second item is P1's, again in name order. The reversal is a new item with the amount
    // negated, -30000, and not a deletion of the first.
    EXPECT_EQ(fake->callsOf(kPostItem)[1].params[0], "800101-1234567|" + day() + "|01|M|H|1|-30000|||||||");
}

// A trigger makes the database refuse one of the stamps. Two things matter: the clerk's text stays
// free of engine wording, and the visit rows are left unstamped although the refusal concerns
// another table.
TEST_P(ClosingScreen, AClosingTheDatabaseRefusesTellsTheClerkAndKeepsTheEngineTextUnderTheDetails)
{
    // SQLite can raise the error inside the trigger itself; the other engine needs a function
    // first, which its trigger then calls. Both end with the same text, looked for in the details
    // below.
    if (engine() == db::Engine::SQLite) {
        exec("QVSOCSD", "CREATE TRIGGER FAILMAG BEFORE UPDATE OF MAGDAT ON IMMAGAMT BEGIN SELECT RAISE(ABORT, "
                        "'refused by trigger'); END");
    } else {
        exec("QVSOCSD", "CREATE FUNCTION FAILMAG() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused by trigger'; "
                        "END $$ LANGUAGE plpgsql");
        exec("QVSOCSD", "CREATE TRIGGER FAILMAG BEFORE UPDATE OF MAGDAT ON IMMAGAMT FOR EACH ROW EXECUTE "
                        "FUNCTION FAILMAG()");
    }
    QStringList texts, details;
    // The sink writes into local lists by reference, so it is reset as soon as the closing is over
    // and before anything can leave the test.
    qvs::setDetailedMessageSink([&](qvs::MessageKind, const QString& text, const QString& detail) {
        texts << text;
        details << detail;
    });
    std::unique_ptr<TCLO010F1> s(open());
    s->bbt_insertClick();
    qvs::setDetailedMessageSink({});
    ASSERT_FALSE(texts.isEmpty());
    const QString& text = texts.first();
    EXPECT_TRUE(text.contains("작업이 중단되었습니다.")) << text.toStdString();
    EXPECT_TRUE(text.contains("바뀐 자료는 없습니다.")) << text.toStdString();
    // None of these may reach the clerk: a piece of the engine's own message, its word for a
    // command, the SQL verb and the column.
    for (const char* engineWord : {"refused", "statement", "UPDATE", "MAGDAT"})
        EXPECT_FALSE(text.contains(QLatin1String(engineWord))) << text.toStdString();
    EXPECT_TRUE(details.first().contains("refused by trigger")) << details.first().toStdString();
    EXPECT_EQ(stamps("IMRESVMT"), QStringList({"P1::", "P2::"}));
}

// Balances are carried from day to day, so a day may not be reopened once the next working day has
// its cash row.
TEST_P(ClosingScreen, CancelRefusedWhileTheNextWorkingDayHasACashRow)
{
    std::unique_ptr<TCLO010F1> s(open());
    s->bbt_insertClick();
    const QString next = NextWorkingDay(QDate::currentDate()).toString("yyyyMMdd");
    // All amounts are zero: the row's mere existence blocks the cancel, whatever it holds.
    put("IMMACAST", {{"MAGDAT", next}, {"EXMTYP", "A"}, {"CARAMT", "0"}, {"CAHAMT", "0"}, {"RECAMT", "0"}, {"BALAMT", "0"}});
    s->findChild<QWidget*>("rg_mag_0")->setProperty("checked", true);
    s->bbt_SelectClick();
    s->bbt_deleteClick();
    EXPECT_EQ(messages.last(), "금일 이후 마감된 자료가 있습니다.\r\n\r\n금일 이후 마감된 자료를 취소 후 다시 작업하세요!!!");
    // The refusal covers the whole run; both payments keep their stamps.
    EXPECT_EQ(stamps("IMRESVMT").filter(":TESTER").size(), 2);
}

// Closing and sending are separate steps. A refusal by the link leaves the stamps alone, and the
// postings wait in QVSPOSTQ until a later run gets them through.
TEST_P(ClosingScreen, APostingTheLinkRefusesStaysUnsentIsNamedAndGoesFirstNextTime)
{
    failOn = kPostAction;
    std::unique_ptr<TCLO010F1> s(open());
    s->bbt_insertClick();
    // The day is closed in one; the first posting (김철수 P2) was refused, and it and
    // the one after it wait in the outbox.
    EXPECT_EQ(stamps("IMRESVMT"), QStringList({"P1:" + day() + ":TESTER", "P2:" + day() + ":TESTER"}));
    EXPECT_EQ(stamps("IMMAGAMT"), QStringList({"P1:" + day() + ":TESTER", "P2:" + day() + ":TESTER"}));
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.last().contains("병원 회계로 전송되지 않은 마감 자료")) << messages.last().toStdString();
    EXPECT_TRUE(messages.last().contains("P2 김철수")) << messages.last().toStdString();
    // The message carries the error name set by the scripted reply, so the cause can be told from
    // the text.
    EXPECT_TRUE(messages.last().contains("An M <UNDEFINED> error occurred."));
    // Two rows without a sending date: the refused posting and the one behind it, which was held
    // back to keep the order.
    EXPECT_EQ(column("QVSOCSD", "SELECT COALESCE(SNDDAT, '') FROM QVSPOSTQ"), QStringList({"", ""}));

    // The link answers again: the next closing sends the waiting postings first, oldest first.
    failOn = "";
    fake->calls.clear();
    // The list is now empty of open payments. The closing still sends what waits, and then reports
    // that there was nothing to close.
    s->bbt_SelectClick();
    s->bbt_insertClick();
    const auto actions = fake->callsOf(kPostAction);
    ASSERT_EQ(actions.size(), 2u);
    // P2 was queued first and so goes first, ahead of P1.
    EXPECT_TRUE(actions[0].params[0].startsWith("900202-2345678|")) << actions[0].params[0].toStdString();
    EXPECT_TRUE(actions[1].params[0].startsWith("800101-1234567|")) << actions[1].params[0].toStdString();
    // Comparing with a blank leaves out both a NULL and an empty sending date, so this counts the
    // postings really sent.
    EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM QVSPOSTQ WHERE SNDDAT > ' '"), QStringList({"2"}));
    EXPECT_EQ(messages.last(), QDate::currentDate().toString("yyyy-MM-dd") + " 마감할 자료가 없습니다.");

    // Nothing is left to send: a further run sends nothing.
    fake->calls.clear();
    EXPECT_EQ(closing::SendPostings().sent, 0);
    EXPECT_TRUE(fake->calls.empty());
}

// The stamps and the outbox row are written in one transaction and sent after it. A run that ends
// before the commit must therefore leave neither, or the next run would lose the payment or post
// it twice.
TEST_P(ClosingScreen, AClosingStoppedBeforeItsCommitPostsNothingAndTheNextRunPostsEachRowOnce)
{
    // The same payment that SetUp stored for P1, filled in by hand so that WritePayment can be
    // called without the screen.
    const closing::PaymentRow p1{.key = {"P1", day(), "1", "A", "01", "1"},
                                 .rcpdat = day(),
                                 .patnme = "홍길동",
                                 .custnm = "한빛산업",
                                 .amount = "30000",
                                 .saupno = "1234567890",
                                 .orddat = day(),
                                 .recdat = day(),
                                 .recnum = "1",
                                 .resno = "8001011234567"};
    {
        // The run stops before the row's commit (an outer transaction left without commit).
        db::TransactionScope outer;
        QSet<VisitDay> days;
        // The call reports success although nothing is final yet: the enclosing scope ends without
        // a commit and takes everything back.
        EXPECT_TRUE(closing::WritePayment(p1, true, day(), "TESTER", days));
    }
    EXPECT_TRUE(fake->calls.empty());
    // The queued posting disappears together with the stamps.
    EXPECT_EQ(count("QVSOCSD", "QVSPOSTQ"), 0);
    EXPECT_EQ(stamps("IMRESVMT"), QStringList({"P1::", "P2::"}));

    std::unique_ptr<TCLO010F1> s(open());
    s->bbt_insertClick();
    // One posting for each of the two payments, so P1 is not sent a second time for the broken
    // run.
    EXPECT_EQ(fake->callsOf(kPostItem).size(), 2u);
    EXPECT_EQ(fake->callsOf(kPostAction).size(), 2u);
    EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM QVSPOSTQ WHERE SNDDAT > ' '"), QStringList({"2"}));
}

TEST_P(ClosingScreen, WithoutTheLinkOnlyStamps)
{
    // Set before the screen is opened, replacing the site code from SetUp.
    G_SiteCode = "other";
    std::unique_ptr<TCLO010F1> s(open());
    s->bbt_insertClick();
    EXPECT_EQ(stamps("IMMAGAMT").filter(":TESTER").size(), 2);
    EXPECT_TRUE(fake->calls.empty());
}

// Traces the day's cash from the carried balance to the stored row. The previous working day is
// worked out by the same function the rules use, so a Monday run looks back to Friday.
TEST_P(ClosingScreen, CashPanelCarriesThePreviousWorkingDayAndStores)
{
    const QString prev = PreviousWorkingDay(QDate::currentDate()).toString("yyyyMMdd");
    put("IMMACAST", {{"MAGDAT", prev}, {"EXMTYP", "A"}, {"CARAMT", "0"}, {"CAHAMT", "0"}, {"RECAMT", "0"}, {"BALAMT", "7000"}});
    std::unique_ptr<TCLO010F1> s(open());
    auto* carried = s->findChild<TNumEdit*>("ne_caramt");
    EXPECT_DOUBLE_EQ(carried->Value(), 7000);
    EXPECT_DOUBLE_EQ(s->findChild<TNumEdit*>("ne_casamt")->Value(), 50000);
    s->findChild<TNumEdit*>("ne_recamt")->setValue(40000);
    // The change handler is called directly after the value is set; the new balance is 7000 +
    // 50000 - 40000 = 17000.
    s->ne_recamtChange();
    EXPECT_DOUBLE_EQ(s->findChild<TNumEdit*>("ne_balamt")->Value(), 17000);
    s->bbt_recsavClick();
    s->bbt_recsavClick();  // twice: one row, updated
    // Saved twice, the day must show up once in this list. The cast gives both engines the same
    // whole-number text.
    EXPECT_EQ(column("QVSOCSD", "SELECT MAGDAT || ':' || CAST(BALAMT AS INTEGER) FROM IMMACAST WHERE MAGDAT = '" + day() + "'"),
              QStringList({day() + ":17000"}));
}

// "40000.5" typed as the day's deposit was stored as 40,001.
TEST_P(ClosingScreen, ADepositTypedWithAFractionOfAWonIsRefusedAndTheWholeWonKept)
{
    std::unique_ptr<TCLO010F1> s(open());
    auto* deposit = s->findChild<TNumEdit*>("ne_recamt");
    // Selects the old amount so that the typed digits replace it and are not added to it.
    deposit->selectAll();
    // Typed key by key, as the clerk does. The refusal must come once, and the digit after the
    // point must not turn 40000 into 400005.
    QTest::keyClicks(deposit, "40000.5");
    EXPECT_EQ(messages, QStringList({"입금총액에는 소수점 없이 원 단위의 금액을 입력하십시오."}));
    // No earlier cash row exists, so nothing is carried: 0 + 50000 - 40000 = 10000.
    EXPECT_DOUBLE_EQ(s->findChild<TNumEdit*>("ne_balamt")->Value(), 50000 - 40000);
    s->bbt_recsavClick();
    EXPECT_EQ(column("QVSOCSD", "SELECT CAST(RECAMT AS INTEGER) || ':' || CAST(BALAMT AS INTEGER) FROM IMMACAST "
                                "WHERE MAGDAT = '" + day() + "'"),
              QStringList({"40000:10000"}));
}

// The receipts tab's conversion closes each open payment on its own payment day
// and names its examinee; its fill by position stamped nothing and named the
// payment day and the half-year code instead.
TEST_P(ClosingScreen, ReceiptsConversionClosesEachPaymentOnItsPaymentDayAndNamesTheExaminee)
{
    // A fixed day in the past keeps the payment day apart from today, so a stamp with the wrong
    // one of the two is seen.
    const QDate paid(2025, 5, 16);
    const QString on = paid.toString("yyyyMMdd");
    patient("P3", "7003033456789", "이영희");
    payment("P3", "5000", on);
    std::unique_ptr<TCLO010F1> s(open());
    // The range covers that single day. P1 and P2, paid today, have to stay open.
    convert(s.get(), TCLO010F1::ReceiptsTab, paid, paid);

    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    for (const char* table : {"IMRESVMT", "IMRECEMT", "IMMAGAMT"})
        EXPECT_EQ(stamps(table), QStringList({"P1::", "P2::", "P3:" + on + ":TESTER"})) << table;
    EXPECT_EQ(statusLine(s.get()), "2025-05-16 P3 이영희  자료가 마감처리 되었습니다.");
    // Its posting: the examinee's item and action of the payment day.
    ASSERT_EQ(fake->callsOf(kPostItem).size(), 1u);
    EXPECT_EQ(fake->callsOf(kPostItem)[0].params[0], "700303-3456789|" + on + "|01|M|H|1|5000|||||||");
    EXPECT_EQ(fake->callsOf(kPostAction)[0].params[0], "700303-3456789|" + on + "|01|M|H|1|" + on + "|1|5000|0|||||||");

    // Converted again, the closed payment is passed over.
    fake->calls.clear();
    // The button is clicked directly: convert() expects it hidden at the start and would stop,
    // since it is already in view.
    s->findChild<QPushButton*>("bbt_conver")->click();
    EXPECT_TRUE(fake->calls.empty());
    EXPECT_EQ(stamps("IMMAGAMT"), QStringList({"P1::", "P2::", "P3:" + on + ":TESTER"}));
}

// The overview tab's conversion closes each workplace's group on its visit day and
// names the workplace.
TEST_P(ClosingScreen, OverviewConversionClosesEachGroupOnItsVisitDayAndNamesTheWorkplace)
{
    // Again a fixed past day, here the day of the visit, to tell it from the day of the run.
    const QDate visited(2025, 5, 16);
    const QString on = visited.toString("yyyyMMdd");
    patient("P3", "7003033456789", "이영희");
    payment("P3", "5000", on);
    exec("QVSOCSD", "UPDATE IMRESVMT SET CSTAMT = 1000 WHERE PATNUM = 'P3'");  // the workplace's share
    std::unique_ptr<TCLO010F1> s(open());
    convert(s.get(), TCLO010F1::OverviewTab, visited, visited);

    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    for (const char* table : {"IMRESVMT", "IMMAGAMT"})
        EXPECT_EQ(stamps(table), QStringList({"P1::", "P2::", "P3:" + on + ":TESTER"})) << table;
    // One group: workplace C1, one visit, 5000. PKGCOD holds 01 here, the kind of examination, and
    // not the package code P0101 of the payment.
    EXPECT_EQ(column("QVSOCSD",
                     "SELECT MAGDAT || ':' || CUSTCD || ':' || PKGCOD || ':' || MAGCNT || ':' || "
                     "CAST(PKGAMT AS INTEGER) FROM IMMASUMT"),
              QStringList({on + ":C1:01:1:5000"}));
    EXPECT_EQ(statusLine(s.get()), "2025-05-16 C1 한빛산업  자료가 마감처리 되었습니다.");
}

// The conversion on the overview tab works by group: two visits of the same workplace and kind
// become one sum and one posting, and a repeat finds nothing left to do.
TEST_P(ClosingScreen, ConversionStoresTheGroupSumsOnce)
{
    exec("QVSOCSD", "UPDATE IMRESVMT SET CSTAMT = 1000");
    std::unique_ptr<TCLO010F1> s(open());
    s->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(TCLO010F1::OverviewTab);
    s->bbt_converClick();
    // Two visits counted, 30000 + 20000 = 50000.
    EXPECT_EQ(column("QVSOCSD", "SELECT CUSTCD || ':' || PKGCOD || ':' || MAGCNT || ':' || CAST(PKGAMT AS INTEGER) FROM IMMASUMT"),
              QStringList({"C1:01:2:50000"}));
    EXPECT_EQ(stamps("IMRESVMT").filter(":TESTER").size(), 2);
    EXPECT_EQ(fake->callsOf(kPostItem).size(), 1u);
    // A group is posted under the workplace's business number and with C where a single payment
    // has M.
    EXPECT_EQ(fake->callsOf(kPostItem)[0].params[0], "123-45-67890|" + day() + "|01|C|H|1|50000|||||||");
    fake->calls.clear();
    // The group is closed by now, so the same click sends nothing.
    s->bbt_converClick();
    EXPECT_TRUE(fake->calls.empty());
}

}  // namespace

// Instantiates the parameterised tests for both engines; without it their bodies would not be run.
QVS_BOTH_ENGINES(ClosingScreen);
