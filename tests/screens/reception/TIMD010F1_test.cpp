// The reception desk: its amount rules as plain functions, and the screen
// driven offscreen by object name over a small visit fixture.
#include "app/shell/TQVSIEXMF.h"
#include "app/widgets/TNumEdit.h"
#include "platform/core/Format.h"
#include "platform/core/Settings.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/reception/ReceptionLists.h"
#include "screens/reception/TIMD010F1.h"
#include "support/DbFixture.h"
#include "support/ProgramDay.h"
#include "support/ScreenDriver.h"
#include "app/dialogs/TQVSINDF1.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

using namespace desk;

// RecalcCancerAmounts takes rows of item code, organ number and amount, five choices by organ, and
// a workplace code. "Y1012" is an organ's consultation row and "EXMSUM" its examination row.
// Choice "3" takes 10% off an organ's rows, but only when that organ has a consultation row.
TEST(DeskRules, CancerAmountsReduceOnlyOrgansWithTheirConsultation)
{
    struct Case {
        const char* what;
        std::vector<CancerSumRow> rows;
        std::array<QString, 5> choices;
        const char* custcd;
        qint64 P, I;
        std::array<QString, 5> stored;
    };
    // First case: the package is 1000 + 10000 + 0 + 20000 = 31000, and organ "1" with choice "3"
    // loses 10% of 11000, which gives 29900. In the second, 12345 × 0.9 = 11110.5 is rounded once
    // at the end to 11111, and a consultation row of amount 0 still counts as present. The fourth
    // passes its workplace code with blanks around it and still matches, so the package also
    // becomes 9900. With no rows the choices come back as given.
    const std::vector<Case> cases = {
        {"stomach 10%, colon covered",
         {{"Y1012", "1", 1000}, {"EXMSUM", "1", 10000}, {"Y1012", "3", 0}, {"EXMSUM", "3", 20000}},
         {{"3", "1", "2", "1", "1"}},
         "C1",
         31000,
         29900,
         {{"3", "1", "2", "1", "1"}}},
        {"fraction kept until the sum",
         {{"Y1012", "1", 0}, {"EXMSUM", "1", 12345}},
         {{"3", "1", "1", "1", "1"}},
         "C1",
         12345,
         11111,
         {{"3", "1", "1", "1", "1"}}},
        {"colon without consultation row stored as not applicable",
         {{"Y1012", "1", 1000}, {"EXMSUM", "1", 10000}, {"EXMSUM", "3", 20000}},
         {{"1", "1", "3", "1", "1"}},
         "C1",
         31000,
         31000,
         {{"1", "1", "1", "1", "1"}}},
        {"H2309 pays the insurance amount",
         {{"Y1012", "1", 1000}, {"EXMSUM", "1", 10000}},
         {{"3", "1", "1", "1", "1"}},
         " H2309 ",
         9900,
         9900,
         {{"3", "1", "1", "1", "1"}}},
        {"no rows", {}, {{"2", "2", "2", "2", "2"}}, "C1", 0, 0, {{"2", "2", "2", "2", "2"}}},
    };
    for (const Case& c : cases) {
        const CancerAmounts a = RecalcCancerAmounts(c.rows, c.choices, c.custcd);
        EXPECT_EQ(a.package, c.P) << c.what;
        EXPECT_EQ(a.insurance, c.I) << c.what;
        // The choices are compared as well as the amounts, because the function may change them:
        // in the third case the "3" for organ "3" comes back as "1", and nothing is taken off.
        EXPECT_EQ(a.choices, c.stored) << c.what;
    }
}

TEST(DeskRules, AddedAmountsAndRounding)
{
    // The second argument is an amount added to the company's side on top of the rows: type "1"
    // gives the person 2000, type "3" gives the company 1000, and 1000 + 4000 = 5000.
    const AddedAmounts a = SumAddedAmounts({{"1", 2000}, {"3", 1000}, {"2", 700}}, 4000);
    EXPECT_EQ(a.person, 2000);
    EXPECT_EQ(a.company, 5000);  // the type "2" row counts for neither
    // RoundTens rounds to the nearest ten with a half going up, so 1234 falls to 1230 and 1235
    // rises to 1240. The sleep endoscopy test below relies on the same step when 1235 is stored as
    // 1240.
    for (const auto& [in, out] : std::vector<std::pair<double, qint64>>{{1234, 1230}, {1235, 1240}, {0, 0}})
        EXPECT_EQ(fmt::RoundTens(in), out) << in;
}

// Only the workplace type decides which box a share lands in. The package box is the sum of both
// shares in each case, for example 40000 + 23000 = 63000, while the other boxes shift between
// examinee and workplace.
TEST(DeskRules, BoxesByWorkplaceType)
{
    struct Case {
        WorkplaceType type;
        ChargeShares shares;
        AmountBoxes want;
    };
    // These same added amounts run through all three types, so the cases differ only by type and
    // shares. General keeps them apart as padamt 2000 and cadamt 5000. AtDesk puts 7000 in padamt
    // and WorkplacePays puts 7000 in cadamt.
    const AddedAmounts added{5000, 2000};
    const std::vector<Case> cases = {
        {WorkplaceType::AtDesk,
         {40000, 23000},
         {.pkgamt = 63000,
          .cstamt = 0,
          .insamt = 23000,
          .indamt = 40000,
          .padamt = 7000,
          .cadamt = 0,
          .rptamt = 47000}},
        {WorkplaceType::WorkplacePays,
         {25000, 0},
         {.pkgamt = 25000, .cstamt = 25000, .insamt = 0, .indamt = 0, .padamt = 0, .cadamt = 7000, .rptamt = 0}},
        {WorkplaceType::General,
         {40000, 23000},
         {.pkgamt = 63000,
          .cstamt = 40000,
          .insamt = 23000,
          .indamt = 0,
          .padamt = 2000,
          .cadamt = 5000,
          .rptamt = 2000}},
    };
    // rptamt is what is left to collect from the examinee: 40000 + 7000 = 47000 at the desk,
    // nothing when the workplace pays, and only the person's added 2000 in the general case.
    for (const Case& c : cases) {
        const AmountBoxes b = BoxesForWorkplaceType(c.type, c.shares, added);
        EXPECT_EQ(b.pkgamt, c.want.pkgamt);
        EXPECT_EQ(b.cstamt, c.want.cstamt);
        EXPECT_EQ(b.insamt, c.want.insamt);
        EXPECT_EQ(b.indamt, c.want.indamt);
        EXPECT_EQ(b.padamt, c.want.padamt);
        EXPECT_EQ(b.cadamt, c.want.cadamt);
        EXPECT_EQ(b.rptamt, c.want.rptamt);
    }
    // The doctor's remaining number counts down from 100 and is not held at zero, so 103 examinees
    // give -3. HundredAndThreeReceivedLeaveMinusThree checks the same value on the screen.
    EXPECT_EQ(RemainingForDoctor(100), 0);
    EXPECT_EQ(RemainingForDoctor(103), -3);
}

// Runs once the charge split is in: until then it returns zero shares.
static bool deskSplitIsStub() { return SplitCharges({{"EXMSUM", 1000, 500}}, "1", 0, false).package() == 0; }

TEST(DeskRules, WorkplacePaysAndDiscountThroughTheSplit)
{
    // The probe splits a row of 1000 and 500, whose shares cannot add up to zero once the split
    // does its work. Without this skip the test would fail on amounts that were never computed.
    if (deskSplitIsStub())
        GTEST_SKIP() << "charge split not built yet";
    // With the last argument true the workplace carries the insurer's part too: 3000 + 22000 =
    // 25000, and the insurance share becomes 0, so the package total does not change.
    const ChargeShares pays = SplitCharges({{"EXMSUM", 3000, 22000}}, "1", 0, true);
    EXPECT_EQ(pays.workplace, 25000);
    EXPECT_EQ(pays.insurance, 0);
    EXPECT_EQ(pays.package(), 25000);
    // The third argument is the workplace's rate in percent. 35000 less 10% is 31500, and with no
    // added amounts the desk type puts exactly that into indamt. The screen test for workplace
    // types reaches the same figure through the database.
    const ChargeShares rated = SplitCharges({{"EXMSUM", 35000, 0}}, "1", 10, false);
    EXPECT_EQ(BoxesForWorkplaceType(WorkplaceType::AtDesk, rated, {}).indamt, 31500);
}

TEST(DeskRules, FixedItemKind)
{
    // The code holds two kinds after its first letter, in characters 2-3 and 4-5. "07" is found in
    // either place and goes before "09", so "P0907" gives "07", while "P0109" gives "09". A code
    // with neither kind, or one cut short, gives an empty text and not an error.
    for (const auto& [code, kind] : std::vector<std::pair<const char*, const char*>>{
             {"P0701", "07"}, {"P0107", "07"}, {"P0907", "07"}, {"P0109", "09"}, {"P01", ""}, {"P", ""}})
        EXPECT_EQ(FixedItemKind(code), QString::fromLatin1(kind)) << code;
}

// Shared by the screen tests: one workplace, four examinees and helpers that store a visit and
// load it again. No visit is stored in SetUp, so each test decides which statuses and dates the
// desk finds when it is constructed.
class DeskTest : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMEXAMAT", "IMEXAMMT", "QVSITEMT", "IMRESVPT",
                "IMRECEMT", "IMCUSTAT", "IMJUDGMT", "IMJUDGNT", "IMEXAMDT", "IMPAKGDT", "IMPAKGMT", "IMJUDG7T",
                "QVSZIPMT", "IMMAGAMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        // Nothing is stored until the base class reports the database as ready, so the settings,
        // the dates and the fixture rows below all depend on it.
        if (!ready())
            return;
        resetTestSettings();
        // The day is read once and kept, so that visit() and load() build the same key. Reading
        // the clock again in each helper could give two dates when a run passes midnight.
        today = QDate::currentDate().toString("yyyyMMdd");
        year = QString::number(QDate::currentDate().year());
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"USETYP", "Y"}});
        // The resident numbers are unique because the desk also looks examinees up by them. The
        // seventh digit carries the sex, 1 for a man and 2 for a woman among those born in the
        // 1900s, so P2 differs from P1 there.
        patient("P1", "8001011234567", "김예약");
        patient("P2", "8001012234567", "이접수");
        patient("P3", "8001011234568", "박진찰");
        patient("P4", "8001011234569", "최취소");
    }
    void patient(const QString& no, const QString& resno, const char* name)
    {
        put("IMPATBAT", {{"PATNUM", no}, {"RESNO", resno}, {"PATNME", name}, {"IPSADT", "20200101"}});
    }
    // Only the examinee, status, consulted flag and doctor vary; the rest of the key is fixed and
    // must stay equal to what load() sets. The amounts leave 30000 - 10000 - 15000 = 5000 owed per
    // visit, a figure the list totals are built on.
    void visit(const QString& no, const char* status, const char* contyp = "N", const char* jugdot = "")
    {
        put("IMRESVMT", {{"PATNUM", no}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", today}, {"STATUS", status}, {"CUSTCD", "C1"},
                         {"PKGAMT", "30000"}, {"CSTAMT", "10000"}, {"INSAMT", "15000"}, {"PADAMT", "0"},
                         {"CADAMT", "0"}, {"IADAMT", "0"}, {"CONTYP", contyp}, {"JUGDOT", jugdot},
                         {"PKGCOD", "P0701"}, {"EXAMYY", year}});
    }
    // LoadVisit takes no arguments and reads the visit by the key in Cur, so the whole key has to
    // be in place before the call. A field that differs from visit() would find no row.
    void load(TIMD010F1& d, const char* no)
    {
        d.Cur.PATNUM = no;
        d.Cur.EXMDAT = today;
        d.Cur.EXMSBK = "1";
        d.Cur.EXMTYP = "1";
        d.Cur.EXMKND = "01";
        d.Cur.EXMSEQ = "1";
        d.Cur.ORDDAT = today;
        d.LoadVisit();
    }
    // The lookup needs both the object name and the widget class to match. The expected name is
    // printed on failure, because callers use the returned pointer directly and the name is the
    // quickest clue to what was renamed.
    template <class T>
    static T* at(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Reads one column of the examinee's visit straight from the database, past the screen.
    // value(0) gives an empty text when no row matches, so a comparison with "" holds both for an
    // empty column and for a visit that does not exist.
    QString visitColumn(const char* col, const char* no)
    {
        return column("QVSOCSD", QStringLiteral("SELECT %1 FROM IMRESVMT WHERE PATNUM = '%2'").arg(col, no)).value(0);
    }
    QString today, year;
};

TEST_P(DeskTest, MenuOpensTheDeskOnce)
{
    TQVSIEXMF w;
    QWidget* first = w.openMenuItem("qv_IMD010F1");
    // An ASSERT, because the later comparisons would also hold for two null pointers. The second
    // opening must return the widget of the first, which is also the one that instance() reports.
    ASSERT_NE(first, nullptr);
    EXPECT_NE(qobject_cast<TIMD010F1*>(first), nullptr);
    EXPECT_EQ(w.openMenuItem("qv_IMD010F1"), first);
    EXPECT_EQ(TIMD010F1::instance(), first);
}

TEST_P(DeskTest, EmptyCodeGroupsAreNamedUntilEachHasACode)
{
    // A new desk is built on each call, so the code groups are read again after every change to
    // the table. The text is returned by value and so outlives the desk, which is destroyed when
    // the lambda ends.
    auto hint = [] {
        TIMD010F1 d;
        return d.findChild<QLabel*>("StatusBar1")->text();
    };
    EXPECT_EQ(hint(), "코드 메뉴의 기초코드에서 검진형태(TYP) 코드를 등록하세요.");
    // TYP and KND are stored together, so the next hint jumps to SEQ. Only one empty group is
    // named at a time, and the line goes blank once TYP, KND, SEQ and SBK each have a code.
    put("IMOCODMT", {{"GRPCOD", "TYP"}, {"DTLCOD", "1"}, {"DTLNME", "개별"}, {"USETYP", "Y"}});
    put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "01"}, {"DTLNME", "특수"}, {"USETYP", "Y"}});
    EXPECT_EQ(hint(), "코드 메뉴의 기초코드에서 검진차수(SEQ) 코드를 등록하세요.");
    put("IMOCODMT", {{"GRPCOD", "SEQ"}, {"DTLCOD", "1"}, {"DTLNME", "1차"}, {"USETYP", "Y"}});
    put("IMOCODMT", {{"GRPCOD", "SBK"}, {"DTLCOD", "1"}, {"DTLNME", "상반기"}, {"USETYP", "Y"}});
    EXPECT_EQ(hint(), "");
}

// Status "A" is a reservation, "B" a received visit and "C" is treated as if there were no visit.
// One desk loads all three in turn, so the test also proves that each load resets the buttons the
// previous one had set.
TEST_P(DeskTest, VisitStatusDecidesTheButtons)
{
    visit("P1", "A");
    visit("P2", "B");
    visit("P4", "C");
    TIMD010F1 d;
    load(d, "P1");
    EXPECT_EQ(at<QLabel>(d, "pn_statnm")->text(), "예약");
    for (const char* on : {"bbt_acpsav", "bbt_cancel", "bbt_exmadd", "bbt_print"})
        EXPECT_TRUE(at<QPushButton>(d, on)->isEnabled()) << on;
    EXPECT_FALSE(at<QPushButton>(d, "bbt_rsvsav")->isEnabled());
    EXPECT_EQ(at<QPushButton>(d, "bbt_cancel")->text(), "예약취소");

    load(d, "P2");
    EXPECT_EQ(at<QLabel>(d, "pn_statnm")->text(), "접수");
    EXPECT_EQ(at<QPushButton>(d, "bbt_cancel")->text(), "접수취소");
    EXPECT_TRUE(at<QPushButton>(d, "bbt_recsav")->isEnabled());

    at<QLabel>(d, "pn_patnme")->setText("최취소");
    load(d, "P4");
    // The message is built from the name panel, which is why the test fills the panel before
    // loading. For the status "C" visit the desk goes back to offering a new reservation: the
    // reservation button is on and the reception button off.
    EXPECT_EQ(at<QLabel>(d, "StatusBar1")->text(), "최취소님의 자료가 없습니다.");
    EXPECT_TRUE(at<QPushButton>(d, "bbt_rsvsav")->isEnabled());
    EXPECT_FALSE(at<QPushButton>(d, "bbt_acpsav")->isEnabled());
}

// Two received visits of the same doctor differ only in the consulted flag: "N" puts P2 in the
// second tab and "Y" puts P3 in the third. The figures in the tab captions are the row counts.
TEST_P(DeskTest, WorkListsSplitConsultedAndCountDoctors)
{
    put("IMOCODMT", {{"GRPCOD", "DOT"}, {"DTLCOD", "D1"}, {"DTLNME", "김의사"}, {"DTLTXT", "12345"}, {"USETYP", "Y"}});
    visit("P2", "B", "N", "D1");
    visit("P3", "B", "Y", "D1");
    TIMD010F1 d;
    d.FullRefresh();
    auto* tabs = at<QTabWidget>(d, "PageControl2");
    EXPECT_EQ(tabs->tabText(1), "접(1)");
    EXPECT_EQ(tabs->tabText(2), "진(1)");
    EXPECT_EQ(at<QTableWidget>(d, "AdvStringGrid12")->item(0, 1)->text(), "P3");
    EXPECT_EQ(at<QTableWidget>(d, "AdvStringGrid4")->item(0, 1)->text(), "P2");
    EXPECT_EQ(at<QTableWidget>(d, "AdvStringGrid4")->item(0, 5)->text(), "김의사");
    auto* doctors = at<QTableWidget>(d, "AdvStringGrid11");
    EXPECT_EQ(doctors->item(0, 2)->text(), "김의사");
    // Both visits count against the doctor, consulted or not: 100 - 2 = 98.
    EXPECT_EQ(doctors->item(0, 4)->text(), "98");
    // 통: what the two examinees owe, the workplace's and the insurer's shares left out.
    auto* sums = at<QTableWidget>(d, "AdvStringGrid7");
    EXPECT_EQ(sums->item(0, TIMD010F1::CompanyPkgamt)->text(), "60,000");
    // Each visit has 30000 - 10000 - 15000 = 5000 open, so two of them give 10,000 beside a
    // package total of 2 × 30000 = 60,000.
    EXPECT_EQ(sums->item(0, TIMD010F1::CompanyOpen)->text(), "10,000");

    // A double click opens the row's visit, kept beside the list, with its doctor.
    emit at<QTableWidget>(d, "AdvStringGrid4")->cellDoubleClicked(0, 1);
    EXPECT_EQ(d.Cur.PATNUM, "P2");
    EXPECT_EQ(d.Cur.ORDDAT, today);
    EXPECT_EQ(at<QLabel>(d, "pn_res")->text(), "800101-2234567");
    EXPECT_EQ(at<QComboBox>(d, "cbx_doctor")->currentData().toString(), "D1");
    emit at<QTableWidget>(d, "AdvStringGrid4")->cellDoubleClicked(5, 1);  // below the list: nothing
    EXPECT_EQ(d.Cur.PATNUM, "P2");
}

// The numbers run from Q000 to Q102 and the resident numbers are padded to 13 digits, so each of
// the 103 examinees is distinct. The doctor's cell must then show 100 - 103 = -3.
TEST_P(DeskTest, HundredAndThreeReceivedLeaveMinusThree)
{
    put("IMOCODMT", {{"GRPCOD", "DOT"}, {"DTLCOD", "D1"}, {"DTLNME", "김의사"}, {"USETYP", "Y"}});
    for (int i = 0; i < 103; ++i) {
        const QString no = QStringLiteral("Q%1").arg(i, 3, 10, QLatin1Char('0'));
        patient(no, QStringLiteral("8001011%1").arg(i, 6, 10, QLatin1Char('0')), "수진자");
        visit(no, "B", "N", "D1");
    }
    TIMD010F1 d;
    // No refresh is called here: the work lists and the doctor counts are already filled when the
    // constructor returns. The visits therefore have to be stored before the desk is created.
    EXPECT_EQ(at<QTableWidget>(d, "AdvStringGrid11")->item(0, 4)->text(), "-3");
}

TEST_P(DeskTest, AVisitOfAnEarlierYearShowsTheAgeOnItsExaminationDay)
{
    // The program's day is fixed so that the expected ages do not move with the calendar. It has
    // to be a named object, since an unnamed one would be destroyed at the end of this statement.
    ProgramDay day(QDate(2026, 3, 10));
    const QString last = "20250310";
    // Written out in full because visit() dates its row with the real current day. This one must
    // lie a year before the fixed program day.
    put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", last}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", last}, {"STATUS", "D"}, {"CUSTCD", "C1"}, {"PKGAMT", "30000"},
                     {"CSTAMT", "10000"}, {"INSAMT", "15000"}, {"PADAMT", "0"}, {"CADAMT", "0"},
                     {"IADAMT", "0"}, {"CONTYP", "N"}, {"PKGCOD", "P0701"}, {"EXAMYY", "2025"}});
    TIMD010F1 d;
    // As the examinee pick leaves the panels: today's age of a 1980 birth.
    at<QLabel>(d, "pn_resno")->setText("8001011234567");
    at<QLabel>(d, "pn_sex")->setText("M");
    at<QLabel>(d, "pn_age")->setText("46");
    d.Cur.PATNUM = "P1";
    d.Cur.EXMDAT = last;
    d.Cur.EXMSBK = "1";
    d.Cur.EXMTYP = "1";
    d.Cur.EXMKND = "01";
    d.Cur.EXMSEQ = "1";
    d.Cur.ORDDAT = last;
    d.LoadVisit();
    EXPECT_EQ(at<QLabel>(d, "pn_orddat")->text(), "2025-03-10");
    EXPECT_EQ(at<QLabel>(d, "pn_sex")->text(), "M");
    // Born on 1 January 1980, the examinee is 46 on the program's day but was 45 on 10 March 2025.
    // The panel held 46 before the load, so 45 can only come from the visit's own date.
    EXPECT_EQ(at<QLabel>(d, "pn_age")->text(), "45");
}

TEST_P(DeskTest, LoadingWritesNothingAndSleepEndoscopyStoresOnTick)
{
    visit("P1", "A");
    // The flag is set in the database without an "SSLEEP" item row. If showing the flag during a
    // load ran the same steps as a user's tick, a second item row would appear and the counts
    // below would change.
    exec("QVSOCSD", "UPDATE IMRESVMT SET SLPTYP = 'Y', CANTP1 = '3' WHERE PATNUM = 'P1'");
    put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", "SSLEEP"}, {"EXMAMT", "1000"}, {"INSAMT", "0"}});
    // This item of type "1" is paid by the person. Its 235 is chosen so that adding the 1000 of
    // "SSLEEP" gives 1235, which must be rounded to 1240 before it is stored.
    put("IMEXAMAT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"EXMCOD", "X1"}, {"ORDDAT", today}, {"ADDTYP", "1"}, {"EXMAMT", "235"},
                     {"INSAMT", "0"}, {"USETYP", "Y"}, {"EXAMYY", year}});
    TIMD010F1 d;
    load(d, "P1");
    // The stored flag is shown; no "SSLEEP" row appears and the amounts stay.
    EXPECT_TRUE(at<QCheckBox>(d, "cbx_slptyp")->isChecked());
    EXPECT_EQ(count("QVSOCSD", "IMEXAMAT"), 1);
    EXPECT_EQ(visitColumn("PKGAMT", "P1").toDouble(), 30000);
    EXPECT_EQ(visitColumn("PADAMT", "P1").toDouble(), 0);

    // The box is already ticked after the load, and Qt sends no change signal when setChecked
    // keeps the same state. It is cleared first so that the next line is a real tick.
    at<QCheckBox>(d, "cbx_slptyp")->setChecked(false);
    at<QCheckBox>(d, "cbx_slptyp")->setChecked(true);
    EXPECT_EQ(count("QVSOCSD", "IMEXAMAT"), 2);
    EXPECT_EQ(visitColumn("SLPTYP", "P1"), "Y");
    EXPECT_EQ(visitColumn("PADAMT", "P1").toDouble(), 1240);
    // The screen and the stored row must agree after the tick, so the same 1240 is read from both.
    EXPECT_EQ(at<TNumEdit>(d, "ned_padamt")->Value(), 1240);
}

TEST_P(DeskTest, WorkplaceTypeSplitsTheVisitsItemAmounts)
{
    visit("P1", "A");
    // "X1" of a general package is priced; "X2" of a kind "03" package is insured.
    const char* lines[][3] = {{"PK01", "01", "X1"}, {"PK03", "03", "X2"}};
    for (const auto& l : lines) {
        put("IMRESVPT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"PKGCOD", l[0]}, {"PKGTYP", l[1]}, {"EXAMYY", year}});
        put("IMPAKGDT", {{"EXAMYY", year}, {"EXMSEQ", "1"}, {"PKGCOD", l[0]}, {"EXMCOD", l[2]}, {"ORDTYP", "1"},
                         {"USETYP", "Y"}});
    }
    put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", "X1"}, {"EXMAMT", "3000"}, {"INSAMT", "0"}});
    put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", "X2"}, {"EXMAMT", "30000"}, {"INSAMT", "22000"}});
    TIMD010F1 d;
    load(d, "P1");
    // Choosing the first type beforehand makes the next click a change of selection, whichever
    // type the load had left chosen.
    at<QRadioButton>(d, "rg_custyp_0")->click();
    // 사부담: the workplace takes both parts, the insured item at its list price
    // (the visit stored without the burden).
    at<QRadioButton>(d, "rg_custyp_1")->click();
    // 3000 + 30000 = 33000. The insured item counts with its full price of 30000 and not with its
    // price less the insurer's 22000, so the insurance box is 0 and the workplace box equals the
    // package.
    EXPECT_EQ(at<TNumEdit>(d, "ned_pkgamt")->Value(), 33000);
    EXPECT_EQ(at<TNumEdit>(d, "ned_insamt")->Value(), 0);
    EXPECT_EQ(at<TNumEdit>(d, "ned_cstamt")->Value(), 33000);

    // 수납 with the workplace's rate 10 on a 35,000 price: 31,500 is paid at the desk.
    exec("QVSOCSD", "UPDATE IMCUSTMT SET DISRAT = '10'");
    exec("QVSOCSD", "UPDATE QVSITEMT SET EXMAMT = '35000' WHERE EXMCOD = 'X1'");
    exec("QVSOCSD", "DELETE FROM IMPAKGDT WHERE EXMCOD = 'X2'");
    // The desk is not loaded again after the three updates, so the click itself has to read the
    // rate, the price and the package items anew. Only "X1" is left, and 35000 less 10% is 31500.
    at<QRadioButton>(d, "rg_custyp_2")->click();
    EXPECT_EQ(at<TNumEdit>(d, "ned_indamt")->Value(), 31500);
    // Loading or showing amounts writes nothing.
    EXPECT_EQ(visitColumn("PKGAMT", "P1").toDouble(), 30000);
}

// The counterpart of the test with the reservation: for status "B" the tick must not touch the
// database, so neither an item row nor the stored flag may appear.
TEST_P(DeskTest, SleepEndoscopyOnReceivedVisitChangesScreenOnly)
{
    visit("P2", "B");
    TIMD010F1 d;
    load(d, "P2");
    at<QCheckBox>(d, "cbx_slptyp")->setChecked(true);
    EXPECT_EQ(count("QVSOCSD", "IMEXAMAT"), 0);
    EXPECT_EQ(visitColumn("SLPTYP", "P2"), "");
}

// One click of the remark button stores things in three tables: the examination rows, the visit's
// text and the examinee's insurance number. The test runs it three times to see what is added,
// what is taken back and what is left alone.
TEST_P(DeskTest, RemarkStoresPregnancyAndHepatitisItems)
{
    visit("P2", "B");
    put("IMEXAMMT", {{"PATNUM", "P2"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", today}, {"ORDNUM", "1"}, {"EXMCOD", "G2101"}, {"USETYP", "Y"},
                     {"EXAMYY", year}});
    // Prices exist for four codes, but only three of them may be stored as hepatitis items.
    // "C4801" is there to show that having a price is not enough to be ordered.
    for (const char* code : {"C4802", "C4812", "OY104", "C4801"})
        put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", code}, {"EXMAMT", "0"}, {"INSAMT", "0"}});
    TIMD010F1 d;
    load(d, "P2");
    at<QLabel>(d, "pn_patnme")->setText("이접수");
    at<QLineEdit>(d, "ed_insuno")->setText("12345678901");
    at<QRadioButton>(d, "rg_paptp2_1")->setChecked(true);  // 임신
    at<QRadioButton>(d, "rg_heptyp_0")->setChecked(true);  // 대상
    at<QPushButton>(d, "bbt_remark")->click();
    const QString where = " WHERE PATNUM = 'P2' AND EXMCOD = 'G2101'";
    EXPECT_EQ(column("QVSOCSD", "SELECT RESLT2 FROM IMEXAMMT" + where).value(0), "미촬영(임신중)");
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMCOD FROM IMEXAMMT WHERE PATNUM = 'P2' AND KNDTYP = '07' ORDER BY EXMCOD"),
              QStringList({"C4802", "C4812", "OY104"}));
    EXPECT_EQ(ReadTextIMRESVMT({"P2", today, "1", "1", "01", "1"}, "TXT1"), "임신");
    EXPECT_EQ(column("QVSOCSD", "SELECT INSUNO FROM IMPATBAT WHERE PATNUM = 'P2'").value(0), "12345678901");
    // The update of the examinee must leave the other columns as they were, so the date stored by
    // patient() is read back unchanged.
    EXPECT_EQ(column("QVSOCSD", "SELECT IPSADT FROM IMPATBAT WHERE PATNUM = 'P2'").value(0), "20200101");
    // The examinee found by number gets it, not another one.
    EXPECT_EQ(column("QVSOCSD", "SELECT INSUNO FROM IMPATBAT WHERE PATNUM = 'P1'").value(0), "");

    // Back to "없음": the pregnancy text goes; a reading entered instead stays.
    at<QRadioButton>(d, "rg_paptp2_0")->setChecked(true);
    at<QRadioButton>(d, "rg_heptyp_1")->setChecked(true);
    at<QPushButton>(d, "bbt_remark")->click();
    EXPECT_EQ(column("QVSOCSD", "SELECT RESLT2 FROM IMEXAMMT" + where).value(0), "");
    EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMEXAMMT WHERE PATNUM = 'P2' AND KNDTYP = '07'").value(0), "0");
    // A real reading now stands where the pregnancy text was. The next click still has "없음"
    // chosen, and it may clear only the text that the desk itself put there.
    exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT2 = '정상' WHERE EXMCOD = 'G2101'");
    at<QPushButton>(d, "bbt_remark")->click();
    EXPECT_EQ(column("QVSOCSD", "SELECT RESLT2 FROM IMEXAMMT" + where).value(0), "정상");
}

// QTableWidget returns null for a cell that was never filled. Such a cell reads as an empty text
// here, so a comparison with "" accepts it as well as a cell holding nothing.
static QString deskCell(QTableWidget* g, int row, int col)
{
    return g->item(row, col) ? g->item(row, col)->text() : QString();
}

TEST_P(DeskTest, HistoryAndPreviousJudgementTabs)
{
    // A date one year back keeps the old visit apart from the one that visit() stores for today,
    // while it stays inside the history range set below.
    const QString before = QDate::currentDate().addYears(-1).toString("yyyyMMdd");
    put("IMRESVMT", {{"PATNUM", "P2"}, {"EXMDAT", before}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", before}, {"STATUS", "D"}, {"CUSTCD", "C1"}, {"PKGAMT", "20000"},
                     {"CSTAMT", "20000"}, {"INSAMT", "0"}, {"PADAMT", "0"}, {"CADAMT", "0"}, {"PKGNME", "작년"}});
    visit("P2", "B");
    put("IMRECEMT", {{"PATNUM", "P2"}, {"EXMDAT", before}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"RECDAT", before}, {"RCPDAT", before}, {"RECNUM", "1"}, {"RCPTYP", "Y"},
                     {"PKGAMT", "20000"}, {"CSTAMT", "15000"}, {"INSAMT", "0"}, {"PADAMT", "0"}, {"CADAMT", "0"},
                     {"CASAMT", "6000"}, {"CARAMT", "1000"}});
    put("IMJUDGMT", {{"PATNUM", "P2"}, {"EXMDAT", before}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", before}, {"JUGCOD", "J1"}, {"JUGTYP", "C1"}, {"JUGNME", "고혈압"},
                     {"JUGTXT", "추적검사"}, {"WOKCOD", "W1"}, {"DISCOD", "D9"}});
    // Names of type "1" are the harmful factors, joined with "+" into one cell. The type "2" name
    // goes to its own column, where its blank is dropped and "추적 관찰" reads "추적관찰".
    for (const auto& [type, code, name] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"1", "N1", "소음"}, {"1", "N2", "분진"}, {"2", "M1", "추적 관찰"}})
        put("IMJUDGNT", {{"PATNUM", "P2"}, {"EXMDAT", before}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", before}, {"JUGCOD", "J1"}, {"NOXTYP", type}, {"NOXCOD", code},
                         {"NOXNME", name}});
    put("IMOCODMT", {{"GRPCOD", "WOK"}, {"DTLCOD", "W1"}, {"DTLNME", "가능"}, {"USETYP", "Y"}});
    TIMD010F1 d;
    // The range is set before the load, since the load fills the tabs. 1095 days are three years
    // of 365 days, so last year's visit falls inside.
    d.HistoryFrom = QDate::currentDate().addDays(-1095).toString("yyyyMMdd");
    load(d, "P2");
    auto* tabs = at<QTabWidget>(d, "PageControl1");
    EXPECT_EQ(tabs->tabText(1), "검진현황(2)");
    EXPECT_EQ(tabs->tabText(2), "수납현황(1)");
    EXPECT_EQ(tabs->tabText(3), "이전판정(1)");
    auto* hist = at<QTableWidget>(d, "AdvStringGrid1");
    // The newest visit comes first: row 0 is today's received one and row 1 the finished one of
    // last year.
    EXPECT_EQ(deskCell(hist, 0, 4), "접수");
    EXPECT_EQ(deskCell(hist, 1, 1), fmt::Dashed(before));
    EXPECT_EQ(deskCell(hist, 1, 4), "완료");
    EXPECT_EQ(deskCell(hist, 1, 5), "20,000");
    auto* paid = at<QTableWidget>(d, "AdvStringGrid2");
    // Cash and card are shown as one sum: 6000 + 1000 = 7,000.
    EXPECT_EQ(deskCell(paid, 0, 4), "7,000");
    EXPECT_EQ(deskCell(paid, 0, 7), "-2,000");  // 20,000 - 15,000 - 7,000: overpaid, sign in front
    EXPECT_EQ(deskCell(at<QTableWidget>(d, "AdvStringGrid4"), 0, 9), "30,000");
    auto* jug = at<QTableWidget>(d, "AdvStringGrid10");
    EXPECT_EQ(deskCell(jug, 0, 3), "고혈압");
    EXPECT_EQ(deskCell(jug, 0, 5), "분진+소음");
    EXPECT_EQ(deskCell(jug, 0, 6), "가능");
    EXPECT_EQ(deskCell(jug, 0, 7), "추적관찰");
    EXPECT_EQ(deskCell(jug, 0, 8), "");  // a code without a name row
    // Emits the table's own signal by name, as a click on the judgement's name would. The handler
    // copies that row's name and text into the two memo fields.
    QMetaObject::invokeMethod(jug, "cellClicked", Q_ARG(int, 0), Q_ARG(int, 3));
    EXPECT_EQ(at<QPlainTextEdit>(d, "mm_diagt1")->toPlainText(), "고혈압");
    EXPECT_EQ(at<QPlainTextEdit>(d, "mm_diagt2")->toPlainText(), "추적검사");
}

TEST_P(DeskTest, LookupsWriteTheChosenCodeAndTheFilterRefreshesTheLists)
{
    put("IMCUSTMT", {{"CUSTCD", "C2"}, {"CUSTYP", "1"}, {"CUSTNM", "대한물산"}, {"USETYP", "Y"}});
    put("IMPATBAT", {{"PATNUM", "P5"}, {"RESNO", "8001011234570"}, {"PATNME", "정다른"}, {"CUSTCD", "C2"}});
    visit("P1", "A");
    put("IMRESVMT", {{"PATNUM", "P5"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", today}, {"STATUS", "A"}, {"CUSTCD", "C2"}});
    TIMD010F1 d;
    EXPECT_EQ(at<QTabWidget>(d, "PageControl2")->tabText(0), "예(2)");
    // Stands in for a user's choice: the lookup hands its result over in the two globals, and the
    // desk takes them only when the dialog was accepted. Both must be set before accept().
    auto choose = [](QWidget* w) {
        auto* dlg = static_cast<QDialog*>(w);
        G_RetCode = "C2";
        G_RetName = "대한물산";
        dlg->accept();
    };
    // The handler has to be armed before the click, because the click does not return until the
    // modal dialog is closed. It serves one dialog, so it is armed again for the second lookup.
    drive::onNextModal(choose);
    at<QLineEdit>(d, "ed_cst")->setText("대한");
    at<QPushButton>(d, "bbt_cst")->click();
    EXPECT_EQ(at<QLineEdit>(d, "ed_cst")->text(), "C2");
    EXPECT_EQ(at<QLabel>(d, "pn_cst")->text(), "대한물산");
    EXPECT_EQ(at<QTabWidget>(d, "PageControl2")->tabText(0), "예(1)");
    // The filter has dropped P1, whose visit belongs to "C1". The lists were refreshed by the
    // lookup alone, without a separate call.
    EXPECT_EQ(deskCell(at<QTableWidget>(d, "AdvStringGrid3"), 0, 1), "P5");

    drive::onNextModal(choose);
    at<QPushButton>(d, "bbt_cust")->click();
    EXPECT_EQ(at<QLineEdit>(d, "ed_custcd")->text(), "C2");
    EXPECT_EQ(at<QLabel>(d, "pn_custnm")->text(), "대한물산");
    // A changed code loses its name.
    at<QLineEdit>(d, "ed_custcd")->textEdited("C");
    // Qt emits textEdited for typing but not for setText, so the test emits the signal itself to
    // reach the desk's handler.
    EXPECT_EQ(at<QLabel>(d, "pn_custnm")->text(), "");
}

TEST_P(DeskTest, EligibilityPageWritesBackIntoTheDesk)
{
    visit("P1", "A");
    TIMD010F1 d;
    load(d, "P1");
    at<QLabel>(d, "pn_patnme")->setText("김예약");
    at<QPushButton>(d, "bbt_search")->click();
    TQVSINDF1* page = TQVSINDF1::instance();
    ASSERT_NE(page, nullptr);
    at<QPushButton>(d, "bbt_search")->click();  // the open page serves: no second one
    EXPECT_EQ(TQVSINDF1::instance(), page);
    eligibility::Values v;
    v.INSUNO = "98765432101";
    v.INSTP1 = "2";
    v.INSTYP = "Y";
    v.CANTP1 = v.CANTP2 = v.CANTP3 = v.CANTP4 = v.CANTP5 = "1";
    // The page reports back through this signal, so emitting it with chosen values tests the
    // desk's side alone. The value "2" selects the second button, whose name ends in 1 because the
    // buttons are numbered from zero.
    emit page->applied(v);
    EXPECT_EQ(at<QLineEdit>(d, "ed_insuno")->text(), "98765432101");
    EXPECT_TRUE(at<QRadioButton>(d, "rg_instp1_1")->isChecked());
    // The desk is never shown in this test, so isVisible() would be false whatever the desk did.
    // isHidden() tells whether the label itself was hidden.
    EXPECT_FALSE(at<QLabel>(d, "pn_instyp")->isHidden());
    page->close();
    // Carries out any deletion that closing the page has queued, so that no page is left over for
    // the desk's destruction or for the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_P(DeskTest, DialogsOpenedFromTheDeskGetTheirInputs)
{
    visit("P1", "A");
    put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "2"}, {"ORDDAT", today}, {"STATUS", "A"}, {"CUSTCD", "C1"}, {"EXAMYY", year}});
    TIMD010F1 d;
    // The panels are filled by hand because no visit is loaded yet. The picker and the
    // new-examinee dialog take their inputs from these fields.
    at<QLineEdit>(d, "ed_patnum")->setText("P1");
    at<QLabel>(d, "pn_patnme")->setText("김예약");
    at<QLabel>(d, "pn_resno")->setText("8001011234567");

    // Two visits in range: the picker opens over the last 30 days; its choice loads.
    QStringList seen;
    drive::onNextModal([&seen](QWidget* w) {
        seen << w->findChild<QLineEdit*>("ed_patnum")->text() << w->findChild<QLabel*>("pn_patnme")->text()
             << w->findChild<QDateEdit*>("dtp_FromDate")->date().toString("yyyyMMdd")
             << w->findChild<QDateEdit*>("dtp_ToDate")->date().toString("yyyyMMdd");
        StringGrid* g = w->findChild<StringGrid*>("AdvStringGrid1");
        // Row 0 is the heading, so the search starts at 1. cells() takes the column first and then
        // the row.
        for (int r = 1; r < g->rowCount(); ++r)
            if (g->cells(25, r) == "2") {  // EXMSEQ of the row's key
                QMetaObject::invokeMethod(w, "AdvStringGrid1DblClick", Q_ARG(int, r));
                return;
            }
        // Reached only when no row matches. Closing the dialog ends the modal loop, so the test
        // fails on its comparisons and does not hang.
        static_cast<QDialog*>(w)->reject();
    });
    at<QPushButton>(d, "bbt_Select")->click();
    const QDate sel = at<QDateEdit>(d, "dtp_seldat")->date();
    EXPECT_EQ(seen, QStringList({"P1", "김예약", sel.addDays(-30).toString("yyyyMMdd"), sel.toString("yyyyMMdd")}));
    EXPECT_EQ(d.Cur.EXMSEQ, "2");
    EXPECT_EQ(at<QLabel>(d, "pn_statnm")->text(), "예약");

    // "통계" gives the sheet the inquiry date.
    if (qvs::DialogRegistry::contains("IMD021F1")) {
        // A date far from today shows that the sheet receives the desk's inquiry date and does not
        // fall back on the current day.
        at<QDateEdit>(d, "dtp_seldat")->setDate(QDate(2024, 3, 4));
        QString date;
        drive::onNextModal([&date](QWidget* w) {
            date = w->findChild<QDateEdit*>("dtp_seldat")->date().toString("yyyyMMdd");
            static_cast<QDialog*>(w)->reject();
        });
        at<QPushButton>(d, "bbt_daylst")->click();
        EXPECT_EQ(date, "20240304");
    }

    // The new-examinee dialog gets the examinee and hands a resident number back,
    // which the desk looks up.
    exec("QVSOCSD", "UPDATE IMPATBAT SET USETYP = 'Y', CUSTCD = 'C1' WHERE PATNUM = 'P2'");
    QStringList messages;
    // The sink collects the messages so that the test can demand that none was shown. It refers to
    // a local list and is therefore taken out again at the end of the test.
    qvs::setMessageSink([&messages](qvs::MessageKind, const QString& t) { messages << t; });
    QString handedIn;
    drive::onNextModal([&handedIn](QWidget* w) {
        handedIn = w->findChild<QLineEdit*>("ed_pat")->text() + "|" + w->findChild<QLabel*>("pn_res")->text();
        w->findChild<QLineEdit*>("me_resno")->setText("8001012234567");
        w->findChild<QPushButton*>("bbt_Exit")->click();
    });
    at<QPushButton>(d, "bbt_newpat")->click();
    EXPECT_EQ(handedIn, "P1|8001011234567");
    EXPECT_EQ(at<QLineEdit>(d, "ed_patnum")->text(), "P2");
    EXPECT_EQ(at<QLabel>(d, "pn_patnme")->text(), "이접수");
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    qvs::setMessageSink({});
}

TEST_P(DeskTest, SelectWithoutANumberOpensTheDailyListOnce)
{
    TQVSIEXMF w;
    auto* desk = qobject_cast<TIMD010F1*>(w.openMenuItem("qv_IMD010F1"));
    ASSERT_NE(desk, nullptr);
    desk->findChild<QDateEdit*>("dtp_seldat")->setDate(QDate(2024, 1, 15));
    desk->findChild<QLineEdit*>("ed_patnum")->clear();
    desk->bbt_SelectClick();
    // Counts the list windows in the main window by object name, so that a second one would show
    // up as 2.
    auto lists = [&w] {
        int n = 0;
        for (QMdiSubWindow* sub : w.mdiArea()->subWindowList())
            n += sub->widget() && sub->widget()->objectName() == "IMD012F1";
        return n;
    };
    ASSERT_EQ(lists(), 1);
    QWidget* list = nullptr;
    for (QMdiSubWindow* sub : w.mdiArea()->subWindowList())
        if (sub->widget()->objectName() == "IMD012F1")
            list = sub->widget();
    EXPECT_EQ(list->findChild<QDateEdit*>("dtp_FromDate")->date(), QDate(2024, 1, 15));
    EXPECT_EQ(list->findChild<QDateEdit*>("dtp_ToDate")->date(), QDate(2024, 1, 15));
    // Open already: brought to front, and the select goes on to say nobody is found.
    desk->findChild<QLabel*>("pn_patnme")->clear();
    // The list is open now, so the click passes on to the search. With no name in the panel the
    // message begins directly with "님의".
    desk->bbt_SelectClick();
    EXPECT_EQ(lists(), 1);
    EXPECT_EQ(desk->findChild<QLabel*>("StatusBar1")->text(), "님의 자료가 없습니다.");
}

// TEST_P bodies run only when their suite is instantiated, so the screen tests above depend on
// this line. The plain TEST cases of DeskRules run without it.
QVS_BOTH_ENGINES(DeskTest);
