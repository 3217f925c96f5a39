/*
 * Tests the sealed result sheet, its kept copy, the correction dialog and the two notice
 * registers, from pure rules up to screens, print jobs and PDF files. The fixture fills two visits
 * in January 2024, P1 with a hazard judgement and P2 with thirty results, and most expected texts
 * go back to those rows. Screen tests open a form, query, then either read the grid row and fill a
 * sheet themselves or press print and look at the recorded jobs, messages and stamps. A modal
 * window blocks its caller, so timers or prepared steps must be in place before the click that
 * opens it. Globals and settings changed by a test outlive it and are put back by hand.
 */
#include "app/shell/DialogRegistry.h"
#include "app/kit/Codes.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/core/Config.h"
#include "platform/core/LocalSettings.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Layout.h"
#include "platform/report/Pdf.h"
#include "platform/report/Preview.h"
#include "platform/report/Printers.h"
#include "reports/NoticeRegister.h"
#include "reports/ReportFilterStrip.h"
#include "reports/ResultReportPrint.h"
#include "reports/SealedSheetForms.h"
#include "reports/SealedSheetPrint.h"
#include "app/common/Utilities.h"
#include "reports/SealedSheetRules.h"
#include "reports/TPRN031F1.h"
#include "reports/TPRN060F1.h"
#include "reports/TPRN150F1.h"
#include "support/DbFixture.h"
#include "support/ResidentNumbers.h"
#include "support/ScreenDriver.h"
#include "PdfPages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

using namespace sealedsheet;

namespace {

// Returns one string per item of that name, with the item's lines joined by a bar. An empty list
// means the page has no such item, which is different from an item with an empty text; a text of
// 14 lines holds 13 bars.
QStringList sealedTexts(const report::Page& p, const QString& name)
{
    QStringList texts;
    for (const report::Item* i : p.find(name))
        texts << i->lines.join(u'|');
    return texts;
}

}  // namespace

// The two word rules are not subsets of each other. The loose one takes "neg" and "pos" in lower
// case and "±", but leaves "+-" alone; the exact one takes "NEG" and "+-", but leaves "neg", "pos"
// and "±" as they are. Merging them would change printed words.
TEST(SealedSheetRules, ResultWordsOfBothForms)
{
    const struct {
        const char* value;
        const char* loose;
        const char* exact;
    } cases[] = {{"NEG", "음성", "음성"},   {"neg", "음성", "neg"},       {"-", "음성", "음성"},
                 {"pos", "양성", "pos"},    {"+", "양성", "양성"},        {"TRACE", "약양성", "약양성"},
                 {"±", "약양성", "±"},      {"+-", "+-", "약양성"},       {"12.5", "12.5", "12.5"}};
    for (const auto& c : cases) {
        EXPECT_EQ(LooseResultWord(QString::fromUtf8(c.value)), QString::fromUtf8(c.loose)) << c.value;
        EXPECT_EQ(ExactResultWord(QString::fromUtf8(c.value)), QString::fromUtf8(c.exact)) << c.value;
    }
}

TEST(SealedSheetRules, BodyMassHepatitisClassesAndDental)
{
    // The index is weight over height in metres squared: 70 / 2.89 is 24.22 and normal, 53.4 /
    // 2.89 is 18.48 and underweight, 116 / 2.89 is 40.14 and in the third obesity class.
    EXPECT_EQ(BodyMassClass("170", "70"), "정상체중");
    EXPECT_EQ(BodyMassClass("170", "72.25"), "비만1단계");  // 25.00 belongs to the upper class
    EXPECT_EQ(BodyMassClass("170", "53.4"), "저체중");
    EXPECT_EQ(BodyMassClass("170", "116"), "비만3단계");
    EXPECT_EQ(BodyMassClass("0", "70"), "");  // no division by zero
    EXPECT_EQ(BodyMassClass("170cm", "70"), "");

    // The third value is the text already there. It comes back when both results are empty, while
    // two positives give an empty verdict.
    const struct {
        const char *a, *b, *now, *verdict;
    } hep[] = {{"음성", "음성", "", "접종대상자"},    {"음성", "양성", "", "면역자"},
               {"양성", "음성", "", "보균자"},        {"약양성", "양성", "", "추후검사요"},
               {"양성", "약양성", "", "추후검사요"},  {"", "", "OY104 글", "OY104 글"},
               {"양성", "양성", "", ""}};
    for (const auto& h : hep)
        EXPECT_EQ(HepatitisVerdict(QString::fromUtf8(h.a), QString::fromUtf8(h.b), QString::fromUtf8(h.now)),
                  QString::fromUtf8(h.verdict));

    // The position of the Y becomes the two-digit code: third place gives "T03", eleventh "T11".
    // The twelfth place has no code, and a string shorter than twelve is accepted.
    EXPECT_EQ(DentalCode("NNYNNNNNNNNN"), "T03");
    EXPECT_EQ(DentalCode("NNNNNNNNNNNY"), "");
    EXPECT_EQ(DentalCode("NNNNNNNNNNNN"), "");
    EXPECT_EQ(DentalCode("NNNNNNNNNNY"), "T11");
    // A leading Z is dropped for display, and Z alone stands for class "A"; classes without it
    // pass unchanged.
    EXPECT_EQ(JudgementClassShown("Z"), "A");
    EXPECT_EQ(JudgementClassShown("ZB"), "B");
    EXPECT_EQ(JudgementClassShown("C1"), "C1");
    // Here the second letter is translated, and not alike for each class: "CY" shows as "C1", "CX"
    // as plain "C", but "DX" as "D1".
    EXPECT_EQ(HazardClassShown("CY"), "C1");
    EXPECT_EQ(HazardClassShown("CX"), "C");
    EXPECT_EQ(HazardClassShown("DX"), "D1");
    EXPECT_EQ(HazardClassShown("R"), "R");

    // MemoPair turns a row counted from 0 into the index of its column pair, or -1 when the sheet
    // is full. The first round holds two pairs of 14, so 13 is the last row of pair 0, 14 the
    // first of pair 1, and 28 has no place. The re-exam columns are split differently per copy:
    // row 5 is in the second pair of the sealed sheet but still in the first pair of the kept one.
    EXPECT_EQ(MemoPair(13, kFirstRoundColumns), 0);
    EXPECT_EQ(MemoPair(14, kFirstRoundColumns), 1);
    EXPECT_EQ(MemoPair(28, kFirstRoundColumns), -1);
    EXPECT_EQ(MemoPair(5, ReexamColumns(Copy::Sealed)), 1);
    EXPECT_EQ(MemoPair(5, ReexamColumns(Copy::Kept)), 0);
    EXPECT_EQ(MemoPair(12, ReexamColumns(Copy::Kept)), -1);

    // The digit pairs after the P name the kinds of examination. "P0109" contains 01 and 09, so
    // their masks are off, and the mask of the absent 02 is on.
    const KindMasks m = MasksFor("P0109");
    EXPECT_FALSE(m.kind1);
    EXPECT_TRUE(m.kind2);
    EXPECT_FALSE(m.kind9);
    // The name of kind 07 leads although 01 stands first in the code. The ending "검진" is dropped
    // from both names, and the sealed copy shortens the first one further.
    const QHash<QString, QString> kinds{{"07", "생애전환기검진"}, {"01", "특수검진"}};
    EXPECT_EQ(SheetKindNames("P0107", kinds, Copy::Sealed), "생애+특수");
    EXPECT_EQ(SheetKindNames("P0107", kinds, Copy::Kept), "생애전환기+특수");
    EXPECT_EQ(ResidentNoMasked("800101-1234567"), "800101-1******");
}

// Fixture of the database tests. SetUp writes the codes, one workplace and two examinees; the
// static helpers add rows or drive a screen. Row counts expected by the tests rest on these two
// visits, so a third visit in January would change many of them.
class SealedSheet : public DbTest {
protected:
    // IMPITEMT, IMJUDGPT and IMOITEMT are listed although no row is put into them here.
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMRESVPT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMEXAMMT", "QVSITEMT", "IMPAKGMT",
                "IMJUDGMT", "IMJUDGNT", "IMPITEMT", "IMJUDGPT", "IMPOLTOT", "IMOITEMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        // Without a ready database nothing may be inserted, so the method leaves before the first
        // row.
        if (!ready())
            return;
        // Level "2" has the right to change judgements, which the correction dialog checks; its
        // test switches to "5" to lose that right.
        G_UserLevel = QStringLiteral("2");
        auto code = [](const char* g, const char* c, const char* n, const char* t = "") {
            put("IMOCODMT", {{"GRPCOD", g}, {"DTLCOD", c}, {"DTLNME", QString::fromUtf8(n)},
                             {"DTLTXT", QString::fromUtf8(t)}, {"USETYP", "Y"}});
        };
        code("DOT", "D1", "김의사", "면허 123");
        code("KND", "01", "특수검진");
        code("KND", "02", "일반검진");
        code("SEQ", "1", "1차");
        code("SEQ", "2", "2차");
        code("JGC", "A", "정상");
        code("JGC", "C1", "요관찰");
        code("IOF", "I01", "서울노동청");
        code("TOJ", "T03", "치아우식");
        code("WOK", "W1", "가능", "현재 업무 가능");
        code("MAN", "M1", "추적 검사");
        code("MAN", "M2", "근무 중 치료");
        code("HOS", "H01", "한국병원");
        code("EPG", "G1", "혈액");
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"CEONME", "대표"},
                         {"CONTA1", "담당"}, {"ZIPCOD", "100200"}, {"ADDRS1", "서울시"}, {"USETYP", "Y"}});
        put("IMPATBAT", {{"PATNUM", "P1"}, {"PATNME", "홍길동"}, {"RESNO", "8001011234567"}, {"ADDRS1", "서울시 중구"},
                         {"ZIPCOD", "100200"}, {"CUSTCD", "C1"}, {"USETYP", "Y"}});
        put("IMPATBAT", {{"PATNUM", "P2"}, {"PATNME", "김영희"}, {"RESNO", "8502022234567"}, {"CUSTCD", "C1"},
                         {"USETYP", "Y"}});
        // Both days lie within the period that open() sets, so a query without further filters
        // gives three grid rows: the heading and one for each examinee.
        visit("P1", "20240105", "01", "1", "P0101");
        visit("P2", "20240110", "02", "1", "P9902");
        put("IMRESVPT", {{"PATNUM", "P1"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"PKGCOD", "K1"}, {"PKGNME", "소음 A"}, {"PKGTYP", "01"}, {"EXAMYY", "2024"}});
        put("IMPAKGMT", {{"EXAMYY", "2024"}, {"EXMSEQ", "1"}, {"PKGCOD", "K1"}, {"PKGNME", "소음 A"},
                         {"NOXCOD", "N1"}, {"NOXNME", "소음"}});
        line("P1", "20240105", "01", "J1", "C1", "소음성 난청", "추적");
        put("IMJUDGNT", {{"PATNUM", "P1"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", "20240105"}, {"JUGCOD", "J1"}, {"NOXTYP", "1"}, {"NOXCOD", "N1"},
                         {"NOXNME", "소음"}, {"EXAMYY", "2024"}});
        put("IMPOLTOT", {{"PATNUM", "P1"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", "20240105"}, {"QUE311", "NNYNNNNNNNNN"}});
        // Height and weight are given but "HA003" is blank, so the class on the sheet has to come
        // from the calculation: 70 / 1.7² is 24.22, normal weight.
        item("P1", "HA001", "D", "170");
        item("P1", "HA002", "D", "70");
        item("P1", "HA003", "D", "");
        // Negative here and positive in "C4812" lead to the verdict "면역자" on the sheet.
        item("P1", "C4802", "W", "NEG");
        item("P1", "C4812", "W", "POS");
        // Thirty items are two more than the 2 x 14 rows of the first-round columns, which makes
        // the sheet leave two off. The codes run from X00 to X29. The pointer into the temporary
        // byte array is valid because the temporary lives until the call has returned.
        for (int i = 0; i < 30; ++i)
            item("P2", QStringLiteral("X%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1().constData(), "D", "1");
    }
    // Screens scheduled for deletion are destroyed before the base class tears down, so none
    // outlives the test's database. Posted deletions would otherwise wait for a later event loop.
    // The user level is a global and must be cleared for the next test.
    void TearDown() override
    {
        G_UserLevel.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
    // The judgement date is the same for each visit, 2024-01-30. With the default offset of two
    // days it yields the notice date 2024-02-01 that the sheet prints and the print run stamps.
    static void visit(const char* patnum, const char* day, const char* kind, const char* round, const char* pkg)
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", kind},
                         {"EXMSEQ", round}, {"ORDDAT", day}, {"STATUS", "D"}, {"CUSTCD", "C1"}, {"PKGCOD", pkg},
                         {"PKGNME", "묶음"}, {"JUGDAT", "20240130"}, {"JUGDOT", "D1"}, {"EXAMYY", "2024"},
                         {"PKGAMT", "0"}, {"INSTP1", "1"}, {"INSUNO", "I-1"}});
    }
    // Book, type and round are fixed to "1", "A" and "1", the same key that SetUp gives its
    // visits; day and kind must be passed to match the visit the judgement belongs to.
    static void line(const char* patnum, const char* day, const char* kind, const char* jugcod, const char* cls,
                     const char* name, const char* text)
    {
        put("IMJUDGMT", {{"PATNUM", patnum}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", kind},
                         {"EXMSEQ", "1"}, {"ORDDAT", day}, {"JUGCOD", jugcod}, {"JUGTYP", cls},
                         {"JUGNME", QString::fromUtf8(name)}, {"JUGTXT", QString::fromUtf8(text)}, {"PKGTYP", "01"},
                         {"WOKCOD", "W1"}, {"EXAMYY", "2024"}});
    }
    // Day and kind follow from the examinee: "P1" gets its visit of 5 January, any other number is
    // treated as P2. A new examinee would need a branch here, or the results would hang on a visit
    // that does not exist.
    static void item(const char* patnum, const char* code, const char* type, const char* result)
    {
        const char* day = QByteArray(patnum) == "P1" ? "20240105" : "20240110";
        const char* kind = QByteArray(patnum) == "P1" ? "01" : "02";
        put("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", kind},
                         {"EXMSEQ", "1"}, {"ORDDAT", day}, {"ORDNUM", QString::number(++itemNo_)}, {"EXMCOD", code},
                         {"RSLTYP", type}, {"RESLT1", result}, {"USETYP", "Y"}, {"EXAMYY", "2024"}});
        // The item master gets a row the first time a code is used, so the same code can be given
        // to several visits without a duplicate. Name and print order come from this first use.
        if (column("QVSOCSD", QStringLiteral("SELECT EXMCOD FROM QVSITEMT WHERE EXMCOD = '%1'").arg(code)).isEmpty())
            put("QVSITEMT", {{"EXAMYY", "2024"}, {"EXMCOD", code}, {"EXMNME", QStringLiteral("항목 ") + code},
                             {"EXMNMK", QStringLiteral("항목 ") + code}, {"PRNGRP", "G1"},
                             {"PRNSEQ", QString::number(itemNo_)}, {"EXMTYP", "Y"}, {"USETYP", "Y"}, {"RSLTYP", type}});
    }
    // The cast is unchecked, so W has to be the class registered under the form's name. The period
    // is set to January 2024 and the workplace to "C1". The notice date is set where the screen
    // has such a field, hence the null check. The window has no parent, and the callers close it.
    template <class W>
    W* open(const char* form)
    {
        auto* w = static_cast<W*>(qvs::ScreenRegistry::factory(form)(nullptr));
        w->show();
        w->template findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2024, 1, 31));
        w->template findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2024, 1, 1));
        if (auto* d = w->template findChild<QDateEdit*>("dtp_prndat"))
            d->setDate(QDate(2024, 2, 15));
        w->template findChild<QLineEdit*>("ed_cst")->setText("C1");
        w->template findChild<QLabel*>("pn_cst")->setText("한국상사");
        return w;
    }
    // Gives print date and user as "date/user". A visit never stamped gives "/", and "?" tells
    // that there is no such visit, so a wrong number cannot pass for an unstamped one.
    static QString printed(const char* patnum)
    {
        const db::ResultSet r =
            select("QVSOCSD", QStringLiteral("SELECT PRNDAT, PRNTID FROM IMRESVMT WHERE PATNUM = '%1'").arg(patnum));
        return r.rows ? r.at(0, 0) + u'/' + r.at(1, 0) : QStringLiteral("?");
    }
    // Calls the grid's mouse handler by name with the right button, which marks the queried rows.
    // It has to run after the query, since it works on the rows then in the grid.
    static void markAll(QWidget* w)
    {
        auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
        g->setCurrentCell(1, 1);
        QMetaObject::invokeMethod(w, "AdvStringGrid1MouseDown", Q_ARG(int, Qt::RightButton), Q_ARG(int, 0), Q_ARG(int, 1),
                                  Q_ARG(int, 1));
    }

    drive::FakePrinters printers_;
    QStringList messages_;
    // The sink keeps the address of messages_, so that member must stay declared above it: members
    // are built in order of declaration and destroyed in reverse.
    drive::MessageSink messageSink_{&messages_};
    // Shared by the whole suite and never reset, so order numbers go on rising from test to test
    // and stay unique within one.
    static inline int itemNo_ = 0;
};

// The three screens and the correction dialog live in different registries; a name registered in
// the wrong one would not be found by the code that opens it.
TEST_P(SealedSheet, MenuFormsOpenTheirScreens)
{
    for (const char* form : {"PRN060F1", "PRN080F1", "PRN150F1"})
        EXPECT_TRUE(qvs::ScreenRegistry::contains(form)) << form;
    EXPECT_TRUE(qvs::DialogRegistry::contains("PRN031F1"));
}

// Each screen of the strip: its doctor preset, F5 from a field, the correction of a
// double click, the second register's grid click.
TEST_P(SealedSheet, StripScreensPresetTheDoctorQueryOnF5AndOpenTheCorrection)
{
    // sendEvent delivers at once and does not take ownership, so one event on the stack can serve
    // both screens.
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    auto* sheet = open<TPRN060F1>("PRN060F1");
    auto* doctor = sheet->findChild<QComboBox*>("cbx_doctor");
    // One doctor is in the code table but the box has two entries; the doctor stands at index 1,
    // which the screen must select by itself.
    ASSERT_EQ(doctor->count(), 2);
    EXPECT_EQ(doctor->currentIndex(), 1);  // the sheets are signed by the first doctor unless told otherwise
    EXPECT_EQ(doctor->currentData(kit::DoctorTextRole).toString(), "면허 123");
    QApplication::sendEvent(sheet->findChild<QLineEdit*>("ed_pat"), &f5);
    EXPECT_EQ(sheet->findChild<StringGrid*>("AdvStringGrid1")->rowCount(), 3);
    // A double click opens the correction of the current visit over the screen's period.
    auto* g = sheet->findChild<StringGrid*>("AdvStringGrid1");
    g->setCurrentCell(1, 1);
    QStringList handed;
    // The double click does not return while the dialog is open, so the timer reads and closes it
    // from inside the dialog's own event loop. Values are taken on the first tick alone. Any other
    // dialog is rejected too, so an unexpected one makes the test fail instead of hang.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* d = qobject_cast<TPRN031F1*>(modal)) {
            if (handed.isEmpty())
                handed << d->findChild<QLineEdit*>("ed_pat")->text() << d->findChild<QLabel*>("pn_exmknd")->text()
                       << d->findChild<QLabel*>("pn_exmseq")->text()
                       << d->findChild<QDateEdit*>("dtp_FromDate")->date().toString("yyyyMMdd")
                       << d->findChild<QDateEdit*>("dtp_ToDate")->date().toString("yyyyMMdd");
            d->reject();
        } else if (auto* other = qobject_cast<QDialog*>(modal)) {
            other->reject();
        }
    });
    closer.start(20);
    emit g->cellDoubleClicked(1, 1);
    closer.stop();
    // Expected values are read from grid row 1, whichever examinee is sorted there. Since two
    // empty lists of cells would also match, the next check demands a number.
    EXPECT_EQ(handed, QStringList({g->cells(resultreport::ColPatnum, 1), g->cells(resultreport::ColExmknd, 1), g->cells(resultreport::ColExmseq, 1), "20240101",
                                   "20240131"}));
    EXPECT_FALSE(handed.value(0).isEmpty());
    sheet->close();

    // Gives both visits a print date, which the first register shows as the date sent.
    exec("QVSOCSD", "UPDATE IMRESVMT SET PRNDAT = '20240203'");
    auto* registers = open<TPRN150F1>("PRN150F1");
    QApplication::sendEvent(registers->findChild<QLineEdit*>("ed_cst"), &f5);
    EXPECT_EQ(registers->findChild<StringGrid*>("AdvStringGrid1")->rowCount(), 3);
    // A heading click on the second grid sorts that grid's own key.
    auto* g2 = registers->findChild<StringGrid*>("AdvStringGrid2");
    registers->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
    // The signal takes the row first: row 0 is the heading and 3 the column. The grid's cells()
    // takes the column first, so the two are easily swapped. The key of the first grid has to stay
    // "PNM".
    emit g2->cellClicked(0, 3);
    EXPECT_EQ(registers->findChild<QLabel*>("pn_sortp3")->text(), "PNO");
    EXPECT_EQ(registers->findChild<QLabel*>("pn_sortyp")->text(), "PNM");
    registers->close();
}

TEST_P(SealedSheet, SheetCarriesHeaderHazardJudgementDentalAndResults)
{
    auto* w = open<TPRN060F1>("PRN060F1");
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
    ASSERT_EQ(g->rowCount(), 3);
    // The sort order is not taken for granted: the row of P1 is looked up. With two data rows, 3 -
    // p1 later gives the other one, 2 for 1 and 1 for 2.
    const int p1 = g->cells(resultreport::ColPatnum, 1) == "P1" ? 1 : 2;
    QStringList cells;
    for (int c = 0; c < g->colCount(); ++c)
        cells << g->cells(c, p1);
    SheetOptions o;
    o.workplaceCode = "C1";
    o.noticeDate = QDate(2024, 2, 15);
    SealedSheetPrint print(o);
    // begin() comes before the visits are read and filled. Each visit then needs its own form, as
    // fill() writes into the form it is given.
    print.begin();
    const SheetVisit v = print.readVisit(cells, p1);
    // The telephone is set just while the form is made and taken back at once. The sheet printed
    // later still shows it, so the form reads the setting when it is created and not at layout.
    qvs::Config::setValue("Institution/Telephone", "02-555-0101 / FAX 02-555-0102");
    auto form = MakeSealedSheetForm(Copy::Sealed);
    qvs::Config::setValue("Institution/Telephone", "");
    const SealedSheetPrint::Filled filled = print.fill(*form, v);
    EXPECT_EQ(filled.page, "QuickRep1");
    const report::Document doc = report::layout(form->report(filled.page));
    const report::Page& page = doc.pages.at(0);
    EXPECT_EQ(sealedTexts(page, "ql_zipcod"), QStringList{"100-200"});
    EXPECT_EQ(sealedTexts(page, "ql_resno"), QStringList{"800101-1******"});
    EXPECT_EQ(sealedTexts(page, "ql_noxnme"), QStringList{"소음A"});
    EXPECT_EQ(sealedTexts(page, "ql_curdat"), QStringList{"2024-02-01"});  // judgement date + 2 days
    EXPECT_EQ(sealedTexts(page, "ql_indoff"), QStringList{"서울노동청"});
    EXPECT_EQ(sealedTexts(page, "qm_noxnme"), QStringList{"소음"});
    EXPECT_EQ(sealedTexts(page, "qm_noxtyp"), QStringList{"C1"});  // "CY" read back
    EXPECT_EQ(sealedTexts(page, "qm_jugnme"), QStringList{"소음성 난청"});
    EXPECT_EQ(sealedTexts(page, "qm_woktyp"), QStringList());  // work fitness not asked
    EXPECT_EQ(sealedTexts(page, "ql_jugden"), QStringList{"치아우식"});
    EXPECT_EQ(sealedTexts(page, "ql_bmival"), QStringList{"정상체중"});
    EXPECT_EQ(sealedTexts(page, "ql_hepav3"), QStringList{"면역자"});
    EXPECT_EQ(sealedTexts(page, "ql_hostel1"), QStringList{"02-555-0101 / FAX 02-555-0102"});

    // The other visit: no judgement line gives the normal line; its 30 items
    // fill both columns and two are left off.
    const int p2 = 3 - p1;
    cells.clear();
    for (int c = 0; c < g->colCount(); ++c)
        cells << g->cells(c, p2);
    auto form2 = MakeSealedSheetForm(Copy::Sealed);
    const SealedSheetPrint::Filled f2 = print.fill(*form2, print.readVisit(cells, p2));
    // Thirty results against 28 places leave two over, and the second column is full: 14 lines,
    // thus 13 bars.
    EXPECT_EQ(f2.leftOff, 2);
    const report::Document doc2 = report::layout(form2->report(f2.page));
    EXPECT_EQ(sealedTexts(doc2.pages[0], "qm_jugtxt"), QStringList{"건강건진결과 특이소견은 없습니다."});
    EXPECT_EQ(sealedTexts(doc2.pages[0], "qm_exmtx2").value(0).count(u'|'), 13);
    EXPECT_EQ(sealedTexts(doc2.pages[0], "qm_noxnme"), QStringList());  // kind "02": no hazard column
    w->close();
}

// Follows one sheet from the database to the finished PDF and measures where the texts landed. The
// sheet goes on preprinted stationery, so a right text in the wrong place is an error.
TEST_P(SealedSheet, PdfOfASheetPutsItsTextsOnTheStationeryPositions)
{
    PDFPAGES_REQUIRE_TOOLS();
    auto* w = open<TPRN060F1>("PRN060F1");
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
    ASSERT_EQ(g->rowCount(), 3);
    const int p1 = g->cells(resultreport::ColPatnum, 1) == "P1" ? 1 : 2;
    QStringList cells;
    for (int c = 0; c < g->colCount(); ++c)
        cells << g->cells(c, p1);
    SheetOptions o;
    o.workplaceCode = "C1";
    o.noticeDate = QDate(2024, 2, 15);
    SealedSheetPrint print(o);
    print.begin();
    auto form = MakeSealedSheetForm(Copy::Sealed);
    const SealedSheetPrint::Filled filled = print.fill(*form, print.readVisit(cells, p1));
    const report::Document doc = report::layout(form->report(filled.page));
    ASSERT_EQ(doc.pageCount(), 1);
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.pdf");
    ASSERT_TRUE(report::writePdf(doc, path).ok);
    const report::Page& page = doc.pages[0];
    // The paper is 210 mm wide, the width of A4, with half a millimetre for rounding.
    EXPECT_NEAR(page.paperMm.width(), 210, 0.5);
    const QList<pdfpages::Word> ws = pdfpages::words(path, 1);
    const QImage image = pdfpages::render(path, 1, dir.filePath("sheet"));
    ASSERT_FALSE(image.isNull());
    // For each text the found word must start within 3 points of the item's top and overlap its
    // width, with one point of slack at the sides. The picture is then checked for ink at the same
    // place, because a word can be in the text layer without being visible.
    for (const char* name : {"ql_patnme", "ql_resno", "ql_zipcod", "ql_indoff", "qm_jugnme", "ql_jugden", "ql_curdat"}) {
        const report::Item* it = page.first(name);
        ASSERT_NE(it, nullptr) << name;
        const pdfpages::Word* word = pdfpages::wordOf(ws, page, *it);
        ASSERT_NE(word, nullptr) << name << " " << it->lines.value(0).toStdString();
        const QRectF at = pdfpages::inPoints(page, it->rect);
        EXPECT_NEAR(word->box.top(), at.top(), 3.0) << name;
        EXPECT_GT(word->box.right(), at.left() - 1) << name;
        EXPECT_LT(word->box.left(), at.right() + 1) << name;
        EXPECT_GT(pdfpages::inkIn(image, page, it->rect), 0.001) << name;  // memos are tall for one line
    }
    w->close();
}

// A finding or advice that wraps keeps the class, name and advice of every line
// on one row, and a five-digit postal code prints as it is.
TEST_P(SealedSheet, JudgementLinesStayOnTheirRowsAndFiveDigitPostalCodesPrintAsTheyAre)
{
    PDFPAGES_REQUIRE_TOOLS();
    // Five digits must print without a hyphen, while the six digits of the fixture's "100200" are
    // split into "100-200". Both the examinee and the workplace are changed, since the sheet has
    // an address line for each.
    exec("QVSOCSD", "UPDATE IMPATBAT SET ZIPCOD = '04524'");
    exec("QVSOCSD", "UPDATE IMCUSTMT SET ZIPCOD = '04524'");
    // The long name and advice have to wrap, and the short line "J4" after it shows whether the
    // columns still agree. If a wrapped text pushed down just its own column, "혈압 상승" would stand
    // beside another class.
    line("P1", "20240105", "01", "J2", "D1", "소음성 난청 의심 소견이 양측 고음역에서 보임",
         "6개월 후 청력 재검사와 보호구 착용 지도가 필요함, 작업전환 검토");
    line("P1", "20240105", "01", "J4", "R", "혈압 상승", "재측정");
    auto* w = open<TPRN060F1>("PRN060F1");
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
    ASSERT_EQ(g->rowCount(), 3);
    const int p1 = g->cells(resultreport::ColPatnum, 1) == "P1" ? 1 : 2;
    QStringList cells;
    for (int c = 0; c < g->colCount(); ++c)
        cells << g->cells(c, p1);
    SheetOptions o;
    o.workplaceCode = "C1";
    o.noticeDate = QDate(2024, 2, 15);
    SealedSheetPrint print(o);
    print.begin();
    auto form = MakeSealedSheetForm(Copy::Sealed);
    const SealedSheetPrint::Filled filled = print.fill(*form, print.readVisit(cells, p1));
    const report::Document doc = report::layout(form->report(filled.page));
    const report::Page& page = doc.pages.at(0);
    const report::Item* cls = page.first("qm_jugtyp");
    const report::Item* name = page.first("qm_jugnme");
    const report::Item* advice = page.first("qm_jugtxt");
    ASSERT_TRUE(cls && name && advice);
    // Equal line heights are what makes an equal line number mean an equal position on paper
    // across the three memos.
    EXPECT_DOUBLE_EQ(cls->lineHeight, name->lineHeight);
    EXPECT_DOUBLE_EQ(name->lineHeight, advice->lineHeight);
    // Two judgements precede class "R", so its line number, counted from 0, is at least 2. The
    // same number must then find its name and its advice.
    const qsizetype r = cls->lines.indexOf("R");
    ASSERT_GT(r, 1);  // after the wrapped line
    EXPECT_EQ(name->lines.value(r), "혈압 상승");
    EXPECT_EQ(advice->lines.value(r), "재측정");
    EXPECT_EQ(sealedTexts(page, "ql_zipcod"), QStringList{"04524"});
    // The address item is not looked up by name, so each item of the page is searched; joining the
    // lines finds the bracketed code even in a wrapped address.
    bool bracketed = false;
    for (const report::Item& it : page.items)
        bracketed = bracketed || it.lines.join(u' ').contains("[04524] ");
    EXPECT_TRUE(bracketed);  // the examinee's address line
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.pdf");
    ASSERT_TRUE(report::writePdf(doc, path).ok);
    QStringList printed;
    for (const pdfpages::Word& word : pdfpages::words(path, 1))
        printed << word.text;
    EXPECT_TRUE(printed.contains("04524")) << printed.join(' ').toStdString();
    EXPECT_FALSE(printed.join(' ').contains("045-24"));
    w->close();
}

// Both copies, both pages: the institution's name (its code row), address and
// telephone at the foot, side by side, and in the PDF's text.
TEST_P(SealedSheet, BothCopiesCarryTheInstitutionsLinesAtTheFoot)
{
    PDFPAGES_REQUIRE_TOOLS();
    // The settings must be in place before the forms are made, because a form takes them at
    // creation. They are emptied at the end so that later tests do not inherit them.
    qvs::Config::setValue("Institution/Telephone", "02-123-4567");
    qvs::Config::setValue("Institution/Address", "서울시 중구 세종대로 1");
    QTemporaryDir dir;
    for (const Copy copy : {Copy::Sealed, Copy::Kept}) {
        auto form = MakeSealedSheetForm(copy);
        for (const char* page : {"QuickRep1", "QuickRep2"}) {
            // The foot items are numbered by page: those on QuickRep1 end in 1, those on QuickRep2
            // in 2.
            const QString n = QLatin1String(page) == QLatin1String("QuickRep1") ? "1" : "2";
            const std::string at = form->name().toStdString() + " " + page;
            const report::Document doc = report::layout(form->report(QLatin1String(page)));
            const report::Page& p = doc.pages.at(0);
            EXPECT_EQ(sealedTexts(p, "ql_hosnm" + n), QStringList{"한국병원"}) << at;
            EXPECT_EQ(sealedTexts(p, "ql_haddr" + n), QStringList{"서울시 중구 세종대로 1"}) << at;
            EXPECT_EQ(sealedTexts(p, "ql_hostel" + n), QStringList{"02-123-4567"}) << at;
            const QRectF name = p.first("ql_hosnm" + n)->rect, address = p.first("ql_haddr" + n)->rect,
                         phone = p.first("ql_hostel" + n)->rect;
            // The right edge of each item has to lie strictly left of the next one, in the order
            // name, address, telephone.
            EXPECT_LT(name.right(), address.left()) << at;
            EXPECT_LT(address.right(), phone.left()) << at;
            const QString pdf = dir.filePath(form->name() + page + ".pdf");
            ASSERT_TRUE(report::writePdf(doc, pdf).ok) << at;
            // The dash sends the extracted text to standard output instead of a file.
            QString text = pdfpages::runTool("pdftotext", {pdf, "-"});
            // Extraction may break a text into pieces with blanks, line ends or control
            // characters. These are removed, which is why the address below is written without
            // blanks.
            text.remove(QRegularExpression("[\\s\\x{1}-\\x{1f}]"));
            for (const char* want : {"한국병원", "서울시중구세종대로1", "02-123-4567"})
                EXPECT_TRUE(text.contains(QString::fromUtf8(want))) << at << " " << want;
        }
    }
    qvs::Config::setValue("Institution/Telephone", "");
    qvs::Config::setValue("Institution/Address", "");
}

// Runs the same marked rows through four cases: preview, print, print with an incomplete logo
// folder, and a bad offset. The jobs add up over the runs, while the messages are cleared between
// them.
TEST_P(SealedSheet, PrintStampsOnlyPrintedSheetsAndNamesItemsLeftOff)
{
    auto* w = open<TPRN080F1>("PRN080F1");
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    markAll(w);
    // A preview closed without printing stamps nothing.
    w->findChild<QCheckBox*>("cbx_prntyp")->setChecked(true);
    int previews = 0;
    // Each preview blocks the run until it is closed. The timer presses its close button, and the
    // counter proves that both marked sheets were shown one after the other.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* p = qobject_cast<report::ReportPreview*>(QApplication::activeModalWidget())) {
            ++previews;
            p->findChild<QPushButton*>("bbt_close")->click();
        }
    });
    closer.start(20);
    QMetaObject::invokeMethod(w, "bbt_printClick");
    closer.stop();
    EXPECT_EQ(previews, 2);
    // A bare slash means that neither date nor user was written.
    EXPECT_EQ(printed("P1"), "/");
    EXPECT_EQ(printed("P2"), "/");
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].contains("(미리보기만 함)"));
    EXPECT_TRUE(messages_[0].contains("P2 김영희 (2항목)")) << messages_[0].toStdString();

    // Printed: both stamped, the kept copy's progress line. No picture in the
    // logo folder: the stamp is none configured and not told.
    messages_.clear();
    QTemporaryDir logos;
    G_LogoDir = logos.path() + u'/';
    w->findChild<QCheckBox*>("cbx_prntyp")->setChecked(false);
    QMetaObject::invokeMethod(w, "bbt_printClick");
    // The stamp is the notice date, judgement day 2024-01-30 plus two days, and not the day on
    // which the test runs.
    EXPECT_EQ(printed("P1"), "20240201/TESTER");
    EXPECT_EQ(printed("P2"), "20240201/TESTER");
    EXPECT_EQ(printers_.jobs.size(), 2u);
    EXPECT_TRUE(w->findChild<QStatusBar*>("StatusBar1")->currentMessage().endsWith("자료가 인쇄 되었습니다."));
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_FALSE(messages_[0].contains(".jpg")) << messages_[0].toStdString();

    // The folder holds the logo but not the doctor's stamp: told once for the run's two sheets, not fatal.
    messages_.clear();
    // A tiny picture is enough, since what counts is that the logo file exists while the picture
    // named after the doctor's code "D1" does not. Without the logo the folder would again count
    // as not configured.
    QImage logo(4, 4, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    ASSERT_TRUE(logo.save(logos.filePath("virizavu.jpg")));
    QMetaObject::invokeMethod(w, "bbt_printClick");
    // Two jobs of the run before and two of this one: a missing stamp does not hold back a sheet.
    EXPECT_EQ(printers_.jobs.size(), 4u);
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_EQ(messages_[0].count("D1.jpg"), 1) << messages_[0].toStdString();
    G_LogoDir.clear();

    // A notice-day offset that is no whole number prints nothing.
    messages_.clear();
    w->findChild<QLineEdit*>("ed_prndat")->setText("2.5");
    QMetaObject::invokeMethod(w, "bbt_printClick");
    EXPECT_EQ(messages_, QStringList{"통보일자 가산일수는 숫자로 입력하십시오."});
    // The count is still four, so the offset is checked before the first sheet goes out.
    EXPECT_EQ(printers_.jobs.size(), 4u);
    w->close();
}

// Printers installed and one named by the printer settings, but no system
// default: the run says that the default printer is not set and how to set it,
// prints nothing, and once it is set the sheets go to it.
TEST_P(SealedSheet, KeptSheetsWithoutADefaultPrinterSayHowToSetOne)
{
    printers_.setDefaultPrinter({});
    // Written to the local settings file, which outlasts the test and is removed at its end. The
    // name alone must not be enough: the sheets still need a system default.
    ASSERT_TRUE(qvs::writeLocalSetting("PRINT", "BasePrinter", "TestPrinter"));
    auto* w = open<TPRN080F1>("PRN080F1");
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    markAll(w);
    QString asked;
    // The steps have to exist before the click, since the question is answered while the print run
    // waits for it. done() afterwards proves that the question came up.
    drive::Modals steps({[&](QWidget* box) {
        asked = box->objectName() + ": " + qobject_cast<QMessageBox*>(box)->text();
        drive::click(box, "bbt_cancel");
    }});
    QMetaObject::invokeMethod(w, "bbt_printClick");
    EXPECT_TRUE(steps.done());
    // Two wordings exist for a missing printer. This case must say that no default is set and must
    // not claim that the printer is disconnected.
    EXPECT_TRUE(asked.startsWith("ReportNoPrinter: 이 컴퓨터에 기본 프린터가 정해져 있지 않습니다.\n"))
        << asked.toStdString();
    EXPECT_TRUE(asked.contains("바탕화면의 프린터 설정에서 쓸 프린터를 기본 프린터로 정하거나")) << asked.toStdString();
    EXPECT_FALSE(asked.contains("프린터가 연결되지 않았거나")) << asked.toStdString();
    EXPECT_TRUE(printers_.jobs.empty());
    EXPECT_EQ(printed("P1"), "/");

    printers_.setDefaultPrinter("TestPrinter");
    messages_.clear();
    // The rows are still marked after the refused run, so a second click is enough; two entries of
    // the same printer stand for the two sheets.
    QMetaObject::invokeMethod(w, "bbt_printClick");
    EXPECT_EQ(printers_.printersUsed(), QStringList({"TestPrinter", "TestPrinter"}));
    EXPECT_EQ(printed("P1"), "20240201/TESTER");
    w->close();
    QFile::remove(qvs::localSettingsPath());
}

// No printer at all: the kept sheets' run offers the preview once, shows each
// marked sheet there, and a sheet saved as PDF is written whole and readable;
// nothing is stamped.
TEST_P(SealedSheet, KeptSheetsWithoutAnyPrinterPreviewAndSaveAsPdf)
{
    PDFPAGES_REQUIRE_TOOLS();
    printers_.none = true;
    QTemporaryDir data;
    const QString pdf = data.filePath("보관용.pdf");
    auto* w = open<TPRN080F1>("PRN080F1");
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    markAll(w);
    // Taken from row 1 so that the test does not depend on which examinee is sorted first.
    const QString firstName = w->findChild<StringGrid*>("AdvStringGrid1")->cells(3, 1);
    QStringList seen;
    // Modal windows are answered in this order: the question, the preview of the first sheet, the
    // save dialog opened from it, and the preview of the second sheet. The question has one step,
    // so asking again for the second sheet would upset the order.
    drive::Modals steps({
        [&](QWidget* box) {
            seen << box->objectName();
            EXPECT_EQ(qobject_cast<QMessageBox*>(box)->text(),
                      report::noPrinterQuestion("프린터가 연결되지 않았거나 설정이 잘못되었습니다.\n"
                                                "프린터의 설정이 올바른지 확인하세요"));
            drive::click(box, "bbt_preview");
        },
        [&](QWidget* preview) {
            seen << preview->objectName();
            drive::click(preview, "bbt_savepdf");
        },
        [&](QWidget* save) {
            seen << save->objectName();
            // The name offered: the paper, the examinee number, the day.
            const StringGrid* g = w->findChild<StringGrid*>("AdvStringGrid1");
            EXPECT_EQ(save->findChild<QLineEdit*>("fileNameEdit")->text(),
                      "보관용 결과지_" + g->cells(2, 1) + "_" + QDate::currentDate().toString("yyyyMMdd") + ".pdf");
            // The offered name is replaced by a path in the temporary folder, so the file does not
            // land in a user's folder.
            save->findChild<QLineEdit*>("fileNameEdit")->setText(pdf);
            static_cast<QDialog*>(save)->accept();
            // The first preview is still open beneath the save dialog. The zero timer fires once
            // control is back in an event loop and the save dialog is gone; closing at once would
            // hit the wrong window.
            QTimer::singleShot(0, [] { drive::click(QApplication::activeModalWidget(), "bbt_close"); });
        },
        [&](QWidget* preview) {
            seen << preview->objectName();
            drive::click(preview, "bbt_close");
        },
    });
    const StringGrid* g = w->findChild<StringGrid*>("AdvStringGrid1");
    QStringList lines;
    // Each status message overwrites the one before, so they are collected as they appear; reading
    // the bar afterwards would show just the last.
    QObject::connect(w->findChild<QStatusBar*>("StatusBar1"), &QStatusBar::messageChanged,
                     [&](const QString& m) { lines << m; });
    QMetaObject::invokeMethod(w, "bbt_printClick");
    EXPECT_TRUE(steps.done());
    EXPECT_EQ(seen, (QStringList{"ReportNoPrinter", "ReportPreview", "PdfSaveDialog", "ReportPreview"}));
    EXPECT_TRUE(printers_.jobs.empty());
    EXPECT_EQ(printed("P1"), "/");
    EXPECT_EQ(printed("P2"), "/");
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].contains(g->cells(2, 1) + ' ' + firstName + " (PDF로 저장만 함)"))
        << messages_[0].toStdString();
    EXPECT_TRUE(messages_[0].contains(g->cells(2, 2) + ' ' + g->cells(3, 2) + " (미리보기만 함)"))
        << messages_[0].toStdString();
    // The status line tells each sheet as it went: saved as PDF, then only previewed.
    EXPECT_EQ(lines, (QStringList{"2 ==> 1 : " + g->cells(2, 1) + ' ' + firstName +
                                      " 자료는 인쇄하지 않고 PDF로 저장하였습니다 (보관용.pdf).",
                                  "2 ==> 2 : " + g->cells(2, 2) + ' ' + g->cells(3, 2) +
                                      " 자료는 미리보기만 하고 인쇄하지 않았습니다."}));
    // The file is checked with outside tools as well: exactly one page, and the examinee's name
    // can be read as text.
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(pdfpages::runTool("pdfinfo", {pdf}).contains(QRegularExpression(R"(Pages:\s+1\n)")));
    EXPECT_TRUE(pdfpages::runTool("pdftotext", {pdf, "-"}).contains(firstName)) << firstName.toStdString();
    w->close();
}

TEST_P(SealedSheet, CorrectionDialogSavesTypesMovesCodesAndChecksRights)
{
    // Created without a parent, so the test deletes the dialog itself at the end.
    auto* dlg = static_cast<TPRN031F1*>(qvs::DialogRegistry::create("PRN031F1", nullptr));
    dlg->findChild<QLineEdit*>("ed_pat")->setText("P1");
    dlg->findChild<QLabel*>("pn_exmknd")->setText("01");
    dlg->findChild<QLabel*>("pn_exmseq")->setText("1");
    dlg->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2024, 1, 31));
    dlg->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2024, 1, 1));
    // The number, kind, round and period are set before the dialog is shown, because showing it
    // runs the query; the name and the line below appear without a click.
    dlg->show();
    auto* lines = dlg->findChild<StringGrid*>("AdvStringGrid1");
    EXPECT_EQ(dlg->findChild<QLabel*>("pn_pat")->text(), "홍길동");
    // One heading and the judgement J1. Headings carry the number of entries in brackets, which
    // the later checks use to see a move between grids.
    ASSERT_EQ(lines->rowCount(), 2);
    EXPECT_EQ(lines->cells(TPRN031F1::LcFinding, 0), "소견명(1)");
    EXPECT_EQ(lines->cells(TPRN031F1::LcHazards, 1), "소음");
    EXPECT_EQ(lines->cells(TPRN031F1::LcFitness, 1), "가능");
    auto* recorded = dlg->findChild<StringGrid*>("AdvStringGrid3");
    auto* offeredMan = dlg->findChild<StringGrid*>("AdvStringGrid6");
    EXPECT_EQ(recorded->cells(TPRN031F1::CcName, 0), "선택된 유해인자(1)");
    EXPECT_EQ(offeredMan->cells(TPRN031F1::CcName, 0), "선택 가능한 사후관리(2)");

    // The types of the line.
    auto* jugtyp = dlg->findChild<QComboBox*>("cbx_jugtyp");
    // Selected by the stored code and not by the text shown, which may be worded differently.
    jugtyp->setCurrentIndex(jugtyp->findData("A"));
    dlg->bbt_updateClick();
    EXPECT_EQ(column("QVSOCSD", "SELECT JUGTYP FROM IMJUDGMT WHERE JUGCOD = 'J1'"), QStringList{"A"});
    EXPECT_EQ(dlg->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "자료가 수정 되었습니다.");
    EXPECT_EQ(lines->cells(TPRN031F1::LcJudge, 1), "A");

    // A follow-up code moved in, one of the offered ones.
    offeredMan->setCurrentCell(1, 0);
    // Making a cell current does not mark it; the mouse handler does. The move further down that
    // skips this call ends in "선택된 자료가 없습니다.". The first row offered is M2, whose name sorts
    // before that of M1.
    dlg->CodeGridMouseDown(6, Qt::LeftButton, 0, 1, 0);
    dlg->bbt_Pagup3Click();
    // Hazards and follow-up codes share this table and are told apart by NOXTYP, "1" for hazards
    // and "2" for follow-ups.
    EXPECT_EQ(column("QVSOCSD", "SELECT NOXCOD FROM IMJUDGNT WHERE NOXTYP = '2'"), QStringList{"M2"});
    EXPECT_EQ(dlg->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "M2 근무 중 치료 자료가 등록되었습니다.");
    EXPECT_EQ(offeredMan->cells(TPRN031F1::CcName, 0), "선택 가능한 사후관리(1)");
    EXPECT_EQ(lines->cells(TPRN031F1::LcFollowUps, 1), "근무중치료");  // follow-up names without blanks

    // Removal asks first; No keeps the row.
    recorded->setCurrentCell(1, 0);
    dlg->CodeGridMouseDown(3, Qt::LeftButton, 0, 1, 0);
    QTimer answer;
    // The timer reads this variable through a reference, so setting it to Yes later changes the
    // answer of the same timer.
    QMessageBox::StandardButton reply = QMessageBox::No;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            EXPECT_EQ(box->text(), "유해인자 자료가 영구히 삭제됩니다.");
            box->button(reply)->click();
        }
    });
    answer.start(20);
    dlg->bbt_Pagdn2Click();
    EXPECT_EQ(column("QVSOCSD", "SELECT NOXCOD FROM IMJUDGNT WHERE NOXTYP = '1'"), QStringList{"N1"});
    reply = QMessageBox::Yes;
    // The row is still marked after the refusal, so the removal is repeated without marking it
    // anew.
    dlg->bbt_Pagdn2Click();
    answer.stop();
    EXPECT_EQ(column("QVSOCSD", "SELECT NOXCOD FROM IMJUDGNT WHERE NOXTYP = '1'"), QStringList());
    EXPECT_EQ(recorded->cells(TPRN031F1::CcName, 0), "선택된 유해인자(0)");

    // Nothing marked.
    messages_.clear();
    offeredMan->setCurrentCell(1, 0);
    dlg->bbt_Pagup3Click();
    EXPECT_EQ(messages_, QStringList{"선택된 자료가 없습니다."});

    // Another number queried with "조회" is looked up first.
    dlg->findChild<QLineEdit*>("ed_pat")->setText("P2");
    dlg->bbt_SelectClick();
    EXPECT_EQ(dlg->findChild<QLabel*>("pn_pat")->text(), "김영희");

    // Without the judgement right nothing is written.
    G_UserLevel = QStringLiteral("5");
    // Back to the examinee whose line J1 exists, so that the update is refused for the missing
    // right and not for a missing line. The stored class stays "A" although the box now says "C1".
    dlg->findChild<QLineEdit*>("ed_pat")->setText("P1");
    dlg->bbt_patClick();
    messages_.clear();
    jugtyp->setCurrentIndex(jugtyp->findData("C1"));
    dlg->bbt_updateClick();
    EXPECT_EQ(column("QVSOCSD", "SELECT JUGTYP FROM IMJUDGMT WHERE JUGCOD = 'J1'"), QStringList{"A"});
    EXPECT_EQ(messages_, QStringList{"결과판정 권한이 없어 판정을 수정할 수 없습니다."});
    delete dlg;
}

TEST_P(SealedSheet, RegistersListPrintEveryRowAndExport)
{
    exec("QVSOCSD", "UPDATE IMRESVMT SET PRNDAT = '20240203'");
    // Two findings of classes "R" and "R2" for the same visit must share one row of the second
    // register, joined by a comma. P1 has just class "C1" and does not appear there.
    line("P2", "20240110", "02", "R1", "R", "고혈압 의심", "");
    line("P2", "20240110", "02", "R2", "R2", "당뇨 의심", "");
    auto* w = open<TPRN150F1>("PRN150F1");
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    auto* g1 = w->findChild<StringGrid*>("AdvStringGrid1");
    ASSERT_EQ(g1->rowCount(), 3);
    EXPECT_EQ(g1->cells(noticeregister::DcPackage, 0), "묶음명(2)");
    EXPECT_EQ(g1->cells(noticeregister::DcSent, 1), "2024-02-03");
    EXPECT_EQ(g1->cells(noticeregister::DcInsurance, 1), "직장");

    w->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    auto* g2 = w->findChild<StringGrid*>("AdvStringGrid2");
    ASSERT_EQ(g2->rowCount(), 2);
    EXPECT_EQ(g2->cells(noticeregister::RcFindings, 0), "2차검진 대상질환(1)");
    EXPECT_EQ(g2->cells(noticeregister::RcFindings, 1), "고혈압 의심, 당뇨 의심");
    // Title and columns of the export follow the open tab, here the second register.
    EXPECT_EQ(w->ExcelTitle(), " 2차 검진대상자 관리대장 - 한국상사");
    EXPECT_EQ(w->ExcelList().shownColumns().size(), 18);

    // The print gets every row of the grid.
    QList<QStringList> rows;
    // Starts at 1 because row 0 is the heading, which must not be printed as an examinee.
    for (int r = 1; r < g2->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < g2->colCount(); ++c)
            cells << g2->cells(c, r);
        rows << cells;
    }
    auto form = noticeregister::MakeNoticeRegisterForm();
    const noticeregister::RegisterHeader h =
        noticeregister::ReadRegisterHeader("20240101", "20240131", {}, {}, {}, {}, "C1", "한국상사");
    // The period asked for is all of January, but the header prints 2024-01-05 to 2024-01-10, the
    // days of the first and the last visit.
    noticeregister::FillReexam(*form, h, rows);
    const report::Document doc = report::layout(form->report("QuickRep2"));
    EXPECT_EQ(sealedTexts(doc.pages[0], "ql_patnm2"), QStringList{"김영희"});
    EXPECT_EQ(sealedTexts(doc.pages[0], "ql_insun2"), QStringList());  // class "1": the management number
    EXPECT_EQ(sealedTexts(doc.pages[0], "ql_ordtrm"), QStringList{"2024-01-05 ~ 2024-01-10"});
    EXPECT_EQ(sealedTexts(doc.pages[0], "ql_title2"), QStringList{" 2차 검진 대상자 관리대장 "});
    // The workplace's register: the number masked; the dispatch register keeps it whole.
    ASSERT_EQ(sealedTexts(doc.pages[0], "qm_resno2").size(), 1);
    EXPECT_TRUE(isMaskedResidentNo(sealedTexts(doc.pages[0], "qm_resno2")[0]));
    QMetaObject::invokeMethod(w, "bbt_printClick");
    EXPECT_EQ(printers_.jobs.size(), 1u);
    w->close();
}

// The kept copy of a visit whose text results run over several lines: each
// label and each row of the item columns keeps to its own row, no text of the
// sheet prints over another (the stamp over the name aside).
TEST_P(SealedSheet, KeptSheetRowsDoNotOverlap)
{
    // The helper fills RESLT1 alone, so these text items are created blank and get their text in
    // RESLT2 below.
    item("P1", "OY211", "T", "");
    item("P1", "OY100", "T", "");
    item("P1", "T0001", "T", "");
    item("P1", "T0002", "D", "5");
    // The texts mix "\n" and "\r\n" on purpose. They are passed as parameters, which spares
    // quoting the line breaks in the statement.
    for (const auto& [code, text] : {std::pair{"OY211", "두통\n어지럼증\r\n피로"}, std::pair{"OY100", "정상\n안경착용"},
                                     std::pair{"T0001", "첫째 줄\n둘째 줄\n셋째 줄"}})
        exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT2 = :T WHERE PATNUM = 'P1' AND EXMCOD = :C",
             {{"T", db::Value::fromText(QString::fromUtf8(text))}, {"C", db::Value::fromText(QString::fromLatin1(code))}});
    auto* w = open<TPRN080F1>("PRN080F1");
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
    ASSERT_EQ(g->rowCount(), 3);
    const int p1 = g->cells(2, 1) == "P1" ? 1 : 2;
    QStringList cells;
    for (int c = 0; c < g->colCount(); ++c)
        cells << g->cells(c, p1);
    SheetOptions o;
    o.copy = Copy::Kept;
    o.workplaceCode = "C1";
    o.noticeDate = QDate(2024, 2, 15);
    SealedSheetPrint print(o);
    print.begin();
    auto form = MakeSealedSheetForm(Copy::Kept);
    const SealedSheetPrint::Filled filled = print.fill(*form, print.readVisit(cells, p1));
    const report::Document doc = report::layout(form->report(filled.page));
    const report::Page& page = doc.pages.at(0);
    // Each break becomes one blank, also the two characters of "\r\n", so a result of several
    // lines takes one row.
    EXPECT_EQ(sealedTexts(page, "ql_sympnm"), QStringList{"두통 어지럼증 피로"});
    EXPECT_EQ(sealedTexts(page, "ql_eyetyp"), QStringList{"(좌)정상 안경착용"});
    // Item names and results stay side by side, one row each.
    const QStringList names = sealedTexts(page, "qm_exmtx1").value(0).split(u'|');
    const QStringList results = sealedTexts(page, "qm_reslt1").value(0).split(u'|');
    // Names and results are separate memos and belong together by line number alone. A result of
    // three lines that kept its breaks would push the value "5" of the next item two rows down.
    ASSERT_EQ(names.size(), results.size());
    const int t = int(names.indexOf("항목 T0001"));
    ASSERT_GE(t, 0);
    EXPECT_EQ(results.value(t), "첫째 줄 둘째 줄 셋째 줄");
    EXPECT_EQ(results.value(int(names.indexOf("항목 T0002"))), "5");
    // The item columns' lines lie on the sheet's rows: 14 to the first-round column.
    for (const char* memo : kItemMemos)
        for (const report::Item* it : page.find(QLatin1String(memo)))
            EXPECT_DOUBLE_EQ(it->lineHeight, kItemRowHeight) << memo;
    EXPECT_NEAR(kItemRowHeight, 60.0 / 14, 1e-9);
    // Eight points at 1.4 line spacing need about 3.95 mm; 60 mm over 14 rows gives 4.29 mm, so
    // the text fits its row.
    EXPECT_GT(kItemRowHeight, 1.4 * 8 * 25.4 / 72);  // room between lines of 8 points
    for (const char* memo : {"qm_exmtx1", "qm_reslt1"}) {
        const report::Item* it = page.first(QLatin1String(memo));
        ASSERT_NE(it, nullptr) << memo;
        EXPECT_GE(it->lines.size(), 2) << memo;
    }
    // Fifteen lines are added to a memo with room for fourteen; the last one must be dropped and
    // not printed below the column.
    auto full = MakeSealedSheetForm(Copy::Kept);
    for (int i = 0; i < 15; ++i)
        full->addLine(QStringLiteral("qm_exmtx1"), QStringLiteral("항목 %1").arg(i));
    const report::Document fullDoc = report::layout(full->report(QStringLiteral("QuickRep1")));
    EXPECT_EQ(fullDoc.pages.at(0).first(QStringLiteral("qm_exmtx1"))->lines.size(), 14);
    QList<const report::Item*> texts;
    // Pictures and blank texts are left out, so the doctor's stamp may lie over the name.
    for (const report::Item& it : page.items)
        if (it.kind == report::ItemKind::Text && !it.lines.join(QString()).trimmed().isEmpty())
            texts << &it;
    for (int a = 0; a < texts.size(); ++a) {
        // Outside the memos, whose names begin with "qm_", a text must fit on one line.
        if (!texts[a]->name.startsWith(u"qm_")) {
            EXPECT_EQ(texts[a]->lines.size(), 1) << texts[a]->name.toStdString();
        }
        // Starting at a + 1 compares each pair once and never an item with itself.
        for (int b = a + 1; b < texts.size(); ++b) {
            const QRectF ra = texts[a]->rect, rb = texts[b]->rect;
            // The height is that of the lines really printed, not of the item's frame, since a
            // memo's frame can be much taller than its text. Rectangles that just touch do not
            // count as intersecting.
            const QRectF inkA(ra.topLeft(), QSizeF(ra.width(), texts[a]->lines.size() * texts[a]->lineHeight));
            const QRectF inkB(rb.topLeft(), QSizeF(rb.width(), texts[b]->lines.size() * texts[b]->lineHeight));
            EXPECT_FALSE(inkA.intersects(inkB)) << texts[a]->name.toStdString() << " over " << texts[b]->name.toStdString();
        }
    }
    w->close();
}

// A TEST_P body runs only when its suite is instantiated with parameters, so the database tests
// above depend on this line.
QVS_BOTH_ENGINES(SealedSheet);
