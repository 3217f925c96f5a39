/*
 * Drives the student result screen over a seeded database and checks what it lists, what it prints
 * and which print date it stores. SetUp writes two visits with their items, judgement and oral
 * rows, and open() creates the screen through the registry and runs its selection. A test then
 * marks rows, picks the pages and invokes bbt_printClick. The results come back three ways:
 * captured jobs in printers_, message texts in messages_, and PRNDAT read from IMRESVMT. The
 * institution's settings are process-wide, so they are reset both before and after a test.
 */
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Preview.h"
#include "reports/SchoolSheetReads.h"
#include "reports/StudentNotice.h"
#include "reports/TPRN100F1.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"
#include "PdfPages.h"
#include "platform/report/Pdf.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

namespace ss = schoolsheet;

// The student result screen: the marked visits' pages by the page choice, with
// their health, oral and mailing blocks, each visit stamped when printed.
class StudentScreen : public DbTest {
protected:
    // The nine names cover the tables that the put and exec calls of this class write to, so a
    // seed for a further table belongs here too.
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMOCODST", "IMEXAMMT",
                "QVSITEMT", "IMJUDGMT", "IMPOLTOT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        // Without a usable database the seeding is left out; the puts below need the connection
        // that the base SetUp prepares.
        if (!ready())
            return;
        // Reset comes first, so that the two values set next are the institution settings the
        // mailing copy prints, whatever ran before.
        qvs::Config::reset();
        qvs::Config::setValue("Institution/Address", QStringLiteral("서울시 중구 1"));
        qvs::Config::setValue("Institution/Telephone", QStringLiteral("02-123-4567"));
        // The two optional arguments go to DTLTXT and DTLTYP: a licence or class label for the
        // first, a school level for the second. Left out, they are stored as empty strings.
        const auto code = [](const char* g, const char* c, const char* n, const char* t = "", const char* y = "") {
            put("IMOCODMT", {{"GRPCOD", g}, {"DTLCOD", c}, {"DTLNME", QString::fromUtf8(n)},
                             {"DTLTXT", QString::fromUtf8(t)}, {"DTLTYP", QString::fromUtf8(y)}, {"USETYP", "Y"}});
        };
        code("KND", "08", "학생검진");
        code("KND", "01", "일반검진");
        // D1 is the JUGDOT of both visits. T1 stands in no seeded visit or oral row, yet the oral
        // page is expected to show 이치과 and 치면 9.
        code("DOT", "D1", "김의사", "면허 1");
        code("DET", "T1", "이치과", "치면 9");
        code("HOS", "H01", "한국병원");
        code("STU", "D", "판정완료");
        // The class label sits in DTLTXT, with DTLNME empty. P1 has CLASS1 M1, CLASS2 3 and CLASS3
        // 12, which the list joins to "중1 3반 12번"; the DTLTYP "2" appears as the level.
        code("CLA", "M1", "", "중1", "2");
        code("CLA", "H1", "", "고1", "3");
        code("EPG", "G1", "검사");
        // P1 is a girl and her HA003 value 24.9 lies between VALU04 23 and VALU05 25.9, so the
        // health page is expected to name the class 과체중.
        put("IMOCODST", {{"GRPCOD", "PER"}, {"DTLCOD", "01"}, {"SEXTYP", "F"}, {"DTLNME", "과체중"},
                         {"VALU02", "10"}, {"VALU03", "30"}, {"VALU04", "23"}, {"VALU05", "25.9"}, {"USETYP", "Y"}});
        put("IMCUSTMT", {{"CUSTCD", "S1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국중학교"}, {"USETYP", "Y"}});
        // No BITDAT is given, so sex and birth date have to come from the resident number: 100315
        // followed by 4 is a girl born on 15 March 2010.
        put("IMPATBAT", {{"PATNUM", "P1"}, {"PATNME", "가나다"}, {"RESNO", "1003154123456"}, {"CLASS1", "M1"},
                         {"CLASS2", "3"}, {"CLASS3", "12"}, {"ZIPCOD", "123456"}, {"ADDRS1", "서울시 종로구"},
                         {"ADDRS2", "101호"}});
        // BITDAT is one day later than the date in the resident number on purpose. The page is
        // expected to show 2 January 2008, which proves that a stored birth date goes before the
        // derived one.
        put("IMPATBAT", {{"PATNUM", "P2"}, {"PATNME", "라마바"}, {"RESNO", "0801013123456"}, {"CLASS1", "H1"},
                         {"CLASS2", "1"}, {"CLASS3", "5"}, {"BITDAT", "20080102"}});
        // The judgement dates differ so that the stamps do too: with the offset 2, 20250312
        // becomes 20250314 and 20250313 becomes 20250315.
        visit("P1", "20250312");
        visit("P2", "20250313");
        // The raw results are chosen to exercise the page's wording: "trace" is printed as 약양성(±),
        // "A" as A형 and "경도" as 경도비만.
        item("P1", "HA003", "W", "24.9");
        item("P1", "OHA04", "W", "26");
        item("P1", "B003018", "W", "trace");
        item("P1", "B20101", "W", "A");
        // The row exists with an empty result, which is a different case from having no row: the
        // blood type must still print as A형 with nothing after it.
        item("P1", "B20212", "W", "");
        item("P1", "HA007", "W", "경도");
        item("P1", "ON002", "T", "척추측만");
        item("P2", "HA001", "W", "170.1");
        // The seven key columns repeat those of P1's visit, otherwise the line would belong to no
        // visit. JUGTXT is the text expected after ◈ on the health page, while the findings text
        // there still says there are none.
        put("IMJUDGMT", {{"PATNUM", "P1"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "08"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"JUGCOD", "J1"},
                         {"PKGCOD", "OY501"}, {"JUGNME", "치아우식"}, {"JUGTXT", "양치 잘하기"}, {"JUGTYP", "B"},
                         {"RELCOD", "1"}});
        // P2 gets no such row, which gives the second visit the case of an oral page without
        // answers. The answers are packed strings, read by position; the oral checks further down
        // trace them.
        put("IMPOLTOT", {{"PATNUM", "P1"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "08"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"QUE211", "213"},
                         {"QUE271", "3"}, {"QUE281", "2YNNY"}, {"QUE301", "2"}, {"JUGTXT", "우식 치료 요망"},
                         {"REMARK", "불소 도포"}});
    }
    void TearDown() override
    {
        qvs::Config::reset();
        // Deletions posted with deleteLater normally wait for an event loop. Delivering them here
        // destroys such widgets before the base fixture is torn down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
    // PRNDAT is left out, so a visit starts without a stamp and printed() gives an empty string
    // until a print has written one.
    static void visit(const char* patnum, const char* judged)
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "08"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"STATUS", "D"},
                         {"CUSTCD", "S1"}, {"JUGDAT", judged}, {"JUGDOT", "D1"}, {"PKGCOD", "A0801"},
                         {"PKGNME", "학생"}, {"PKGAMT", "0"}});
    }
    // Adds one result to a visit and, on the first use of a code, its row in the item table. Type
    // "T" puts the value into RESLT2 and other types into RESLT1, with the other column left
    // empty.
    void item(const char* patnum, const char* code, const char* type, const char* value)
    {
        ++order_;
        const bool text = QByteArray(type) == "T";
        put("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "08"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"ORDNUM", QString::number(order_)},
                         {"EXMCOD", code}, {"RSLTYP", type}, {"RESLT1", text ? QString() : QString::fromUtf8(value)},
                         {"RESLT2", text ? QString::fromUtf8(value) : QString()}, {"USETYP", "Y"},
                         {"EXAMYY", "2025"}});
        // The query keeps a code from being inserted twice when two visits share it. PRNSEQ
        // therefore keeps the number of the code's first use.
        if (column("QVSOCSD", QStringLiteral("SELECT EXMCOD FROM QVSITEMT WHERE EXMCOD = '%1'").arg(code)).isEmpty())
            put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", code}, {"EXMNME", code}, {"EXMNMK", code},
                             {"PRNGRP", "G1"}, {"PRNSEQ", QString::number(order_)}, {"EXMTYP", "Y"},
                             {"USETYP", "Y"}, {"RSLTYP", type}});
    }
    // Returns the screen with the list already loaded. The static_cast relies on the registry
    // giving a TPRN100F1 for "PRN100F1".
    TPRN100F1* open()
    {
        auto* w = static_cast<TPRN100F1*>(qvs::ScreenRegistry::factory("PRN100F1")(nullptr));
        w->show();
        // Both ends of the period are the visits' day, because a period of more than one day is
        // refused unless a school is given.
        w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2025, 3, 10));
        w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2025, 3, 10));
        // 2 April is neither of the dates reached by the offset, so a stamp shows whether it came
        // from the picker or from the judgement date.
        w->findChild<QDateEdit*>("dtp_prndat")->setDate(QDate(2025, 4, 2));
        // With the box off, printing goes straight to the fake printers instead of opening a modal
        // preview.
        w->findChild<QCheckBox*>("cbx_prntyp")->setChecked(false);
        QMetaObject::invokeMethod(w, "bbt_SelectClick");
        return w;
    }
    static StringGrid* grid(QWidget* w) { return w->findChild<StringGrid*>("AdvStringGrid1"); }
    static int rowOf(QWidget* w, const char* patnum) { return grid(w)->findRow(ss::StudentPatnum, patnum); }
    // Starts at row 1 because row 0 holds the column titles.
    static void markAll(QWidget* w)
    {
        for (int r = 1; r < grid(w)->rowCount(); ++r)
            grid(w)->setCells(ss::StudentMark, r, "◀");
    }
    // Choice 0 prints all three pages and 2 the mailing copy alone. A test that leaves the buttons
    // as they open gets the health and oral pages.
    static void choosePages(QWidget* w, int choice)
    {
        w->findChild<QRadioButton*>(QStringLiteral("rg_prntyp_%1").arg(choice))->setChecked(true);
    }
    // Reads the database and not the grid, so it proves that the stamp was stored. Trimming makes
    // a column of blanks compare equal to an empty string.
    static QString printed(const char* patnum)
    {
        return select("QVSOCSD",
                      QStringLiteral("SELECT PRNDAT FROM IMRESVMT WHERE PATNUM = '%1'").arg(QLatin1String(patnum)))
            .at(0, 0)
            .trimmed();
    }
    static QStringList reports(const drive::FakePrinters::Job& job)
    {
        QStringList r;
        for (const report::Page& p : job.doc.pages)
            r << p.report;
        return r;
    }
    // The first page that has an item of this name wins. A missing item gives an empty string as
    // well, so comparing with "" does not prove that the item exists.
    static QString textOf(const drive::FakePrinters::Job& job, const char* name)
    {
        for (const report::Page& p : job.doc.pages)
            if (const report::Item* it = p.first(QLatin1String(name)))
                return it->lines.join(u'\n');
        return {};
    }
    // Finds a job by the examinee's name, so that tests need not rely on the print order. Two item
    // names are tried because the name can stand under either, depending on the pages printed.
    // With no match the static empty job is returned, which keeps the reference valid and makes
    // the text checks fail plainly.
    const drive::FakePrinters::Job& jobOf(const char* name) const
    {
        for (const auto& j : printers_.jobs)
            if (textOf(j, "ql_patnme") == QString::fromUtf8(name) || textOf(j, "ql_patnm3") == QString::fromUtf8(name))
                return j;
        static const drive::FakePrinters::Job none;
        return none;
    }

    int order_ = 0;
    QStringList messages_;
    // The sink keeps the address of messages_, so it is declared after the list: members are
    // destroyed in reverse order, and the list outlives the sink.
    drive::MessageSink messageSink_{&messages_};
    drive::FakePrinters printers_;
};

TEST_P(StudentScreen, ListShowsClassStatusAndPackageKinds)
{
    TPRN100F1* w = open();
    // Three rows are the title row and the two visits.
    ASSERT_EQ(grid(w)->rowCount(), 3);
    const int r = rowOf(w, "P1");
    EXPECT_EQ(grid(w)->cells(ss::StudentClass, r), "중1 3반 12번");
    EXPECT_EQ(grid(w)->cells(ss::StudentStatus, r), "판정완료");
    EXPECT_EQ(grid(w)->cells(ss::StudentKinds, r), "일반+학생");
    EXPECT_EQ(grid(w)->cells(ss::StudentLevel, r), "2");
    EXPECT_EQ(grid(w)->cells(ss::StudentKnd, r), "학생검진");
    EXPECT_EQ(grid(w)->cells(ss::StudentPackageName, 0), "묶음명(2)");
    EXPECT_TRUE(w->findChild<QPushButton*>("bbt_print")->isEnabled());

    // Over more than one day a school is needed.
    w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    // value(0) gives an empty string when no message came, so the check fails instead of reading
    // past the end of the list.
    EXPECT_EQ(messages_.value(0), "학교 정보가 없습니다.");
    w->close();
}

TEST_P(StudentScreen, SchoolChoicePrintsHealthAndOralPagesOfTheMarkedVisits)
{
    // The doctor's stamp picture is missing: its place stays empty, the run goes on.
    QTemporaryDir logos;
    // The picture folder is a global, so its old value is kept while the test points it to a
    // temporary folder.
    const QString savedLogos = G_LogoDir;
    G_LogoDir = logos.path() + u'/';
    ASSERT_TRUE(drive::putPicture(logos.filePath("virizavu.jpg")));  // the logo there: pictures configured
    TPRN100F1* w = open();
    markAll(w);
    QMetaObject::invokeMethod(w, "bbt_printClick");
    // Put back straight after the print, before the job checks, so that an ASSERT returning early
    // below cannot leave the global naming a removed folder.
    G_LogoDir = savedLogos;
    // Two marked visits give two jobs, each with its own pages.
    ASSERT_EQ(printers_.jobs.size(), 2u);
    EXPECT_TRUE(messages_.join(u'\n').contains("그림 파일을 읽을 수 없습니다")) << messages_.join(u'\n').toStdString();
    const auto& p1 = jobOf("가나다");
    EXPECT_EQ(reports(p1), QStringList({"QuickRep1", "QuickRep2"}));
    // Identity and foot.
    EXPECT_EQ(textOf(p1, "ql_custnm"), "한국중학교");
    EXPECT_EQ(textOf(p1, "ql_class2"), "중1 3반 12번");
    EXPECT_EQ(textOf(p1, "ql_sextyp"), "여자");
    EXPECT_EQ(textOf(p1, "ql_birdat"), "2010년 03월 15일");
    EXPECT_EQ(textOf(p1, "ql_doctor"), "김의사");
    EXPECT_EQ(textOf(p1, "ql_liceno"), "면허 1");
    EXPECT_EQ(textOf(p1, "ql_docto2"), "이치과");
    EXPECT_EQ(textOf(p1, "ql_licno2"), "치면 9");
    // Health page.
    EXPECT_EQ(textOf(p1, "ql_bmival"), "과체중");  // the student's "PER" class
    EXPECT_EQ(textOf(p1, "ql_earval"), "이상");
    EXPECT_EQ(textOf(p1, "ql_earvar"), "정상");
    EXPECT_EQ(textOf(p1, "ql_insvl2"), "약양성(±)");
    EXPECT_EQ(textOf(p1, "ql_bolval"), "A형");  // an empty Rh result adds nothing
    EXPECT_EQ(textOf(p1, "ql_bmivl2"), "경도비만");
    EXPECT_EQ(textOf(p1, "ql_musval"), "척추측만");
    EXPECT_EQ(textOf(p1, "ql_qustx2"), "양호");
    EXPECT_EQ(textOf(p1, "qm_jugtxt"), "건강건진결과 특이소견은 없습니다.");
    EXPECT_EQ(textOf(p1, "qm_jughom"), "◈ 양치 잘하기");
    // Oral page of a middle-school student.
    EXPECT_EQ(textOf(p1, "ql_val212"), "●");
    EXPECT_EQ(textOf(p1, "ql_val211"), "①");
    EXPECT_EQ(textOf(p1, "ql_val213"), "1");
    EXPECT_EQ(textOf(p1, "ql_val214"), "3");
    EXPECT_EQ(textOf(p1, "ql_val272"), "●");  // retained primary teeth, stored "3"
    // QUE281 "2YNNY" begins with the chosen answer, hence the dot at 282. The flags after it
    // belong to 283 to 286: Y, N, N, Y, so 283 and 286 are dotted.
    EXPECT_EQ(textOf(p1, "ql_val282"), "●");
    EXPECT_EQ(textOf(p1, "ql_val283"), "●");
    EXPECT_EQ(textOf(p1, "ql_val286"), "●");
    EXPECT_EQ(textOf(p1, "ql_val302"), "②");  // the high-school block stays unmarked
    EXPECT_EQ(textOf(p1, "qm_jugtx2"), "우식 치료 요망");
    EXPECT_EQ(textOf(p1, "qm_jugho2"), "불소 도포");
    // Stamped with the judgement date and the day offset "2".
    EXPECT_EQ(printed("P1"), "20250314");
    EXPECT_EQ(printed("P2"), "20250315");

    // A visit without an oral row prints only the circled digits.
    const auto& p2 = jobOf("라마바");
    EXPECT_EQ(textOf(p2, "ql_val211"), "①");
    EXPECT_EQ(textOf(p2, "ql_birdat"), "2008년 01월 02일");
    EXPECT_EQ(textOf(p2, "ql_height"), "170.1");
    w->close();
}

TEST_P(StudentScreen, PersonalChoicePrintsTheMailingCopyAndAllPrintsThreePages)
{
    TPRN100F1* w = open();
    grid(w)->setCells(ss::StudentMark, rowOf(w, "P1"), "◀");
    choosePages(w, 2);
    // The missing stamp picture would otherwise add a message, and the check below expects none.
    w->findChild<QCheckBox*>("cbx_signtp")->setChecked(false);  // no stamp picture asked for
    QMetaObject::invokeMethod(w, "bbt_printClick");
    ASSERT_EQ(printers_.jobs.size(), 1u);
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(u'\n').toStdString();
    const auto& mail = printers_.jobs[0];
    EXPECT_EQ(reports(mail), QStringList({"QuickRep3"}));
    EXPECT_EQ(textOf(mail, "ql_haddrs"), "서울시 중구 1");
    EXPECT_EQ(textOf(mail, "ql_htelno"), "☎ 02-123-4567");
    EXPECT_EQ(textOf(mail, "ql_hosnme"), "한국병원");
    EXPECT_EQ(textOf(mail, "ql_zipcd2"), "123-456");
    EXPECT_EQ(textOf(mail, "ql_addr21"), "서울시 종로구");
    EXPECT_EQ(textOf(mail, "ql_addr22"), "101호");
    EXPECT_EQ(textOf(mail, "ql_patnm21"), "가나다");
    EXPECT_EQ(textOf(mail, "ql_cstnm31"), "한국중학교");
    EXPECT_EQ(textOf(mail, "ql_bmival3"), "과체중");
    EXPECT_EQ(textOf(mail, "ql_earval3"), "이상");

    choosePages(w, 0);
    // Without the offset the picker's date is stamped.
    w->findChild<QLineEdit*>("ed_prndat")->setText("");
    // The captured jobs add up over the test, so this second run is found at index 1.
    QMetaObject::invokeMethod(w, "bbt_printClick");
    ASSERT_EQ(printers_.jobs.size(), 2u);
    EXPECT_EQ(reports(printers_.jobs[1]), QStringList({"QuickRep1", "QuickRep2", "QuickRep3"}));
    // The run before had already stamped P1, so this also shows that a new print replaces the
    // earlier date.
    EXPECT_EQ(printed("P1"), "20250402");
    w->close();
}

TEST_P(StudentScreen, PreviewStampsNothingAndBadDatesAreRefusedOrPassedOver)
{
    TPRN100F1* w = open();
    markAll(w);
    w->findChild<QCheckBox*>("cbx_prntyp")->setChecked(true);
    int previews = 0;
    {
        // The print call does not return while a preview is open, so the preview has to be closed
        // from inside its own event loop. The timer fires there every 20 ms, counts a preview and
        // clicks it away. The enclosing block ends the timer before the later prints.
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
    // Two marked visits open two previews, one after the other.
    EXPECT_EQ(previews, 2);
    EXPECT_EQ(printed("P1"), "");
    EXPECT_EQ(printed("P2"), "");
    w->findChild<QCheckBox*>("cbx_prntyp")->setChecked(false);

    // An offset that is no whole number prints nothing.
    messages_.clear();
    w->findChild<QLineEdit*>("ed_prndat")->setText("2.5");
    QMetaObject::invokeMethod(w, "bbt_printClick");
    EXPECT_TRUE(printers_.jobs.empty());
    EXPECT_EQ(messages_.value(0), "통보일자 가산일수는 숫자로 입력하십시오.");

    // A judgement date that is no date: that visit is passed over and named.
    exec("QVSOCSD", "UPDATE IMRESVMT SET JUGDAT = '20251399' WHERE PATNUM = 'P2'");
    // The list is loaded again after the change and then marked again, so the print works from the
    // new rows.
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    markAll(w);
    messages_.clear();
    w->findChild<QLineEdit*>("ed_prndat")->setText("2");
    QMetaObject::invokeMethod(w, "bbt_printClick");
    // One job from two marked visits: the bad date stops P2 alone, and P1 is still printed and
    // stamped.
    EXPECT_EQ(printers_.jobs.size(), 1u);
    EXPECT_EQ(printed("P1"), "20250314");
    EXPECT_EQ(printed("P2"), "");
    EXPECT_TRUE(messages_.value(0).contains("라마바 (판정일자 오류)")) << messages_.value(0).toStdString();
    w->close();
}

TEST_P(StudentScreen, ThePagesFitThePaperWithoutOverlapsAndPrintTheirMarks)
{
    PDFPAGES_REQUIRE_TOOLS();
    TPRN100F1* w = open();
    grid(w)->setCells(ss::StudentMark, rowOf(w, "P1"), "◀");
    choosePages(w, 0);
    w->findChild<QCheckBox*>("cbx_signtp")->setChecked(false);
    QMetaObject::invokeMethod(w, "bbt_printClick");
    ASSERT_EQ(printers_.jobs.size(), 1u);
    const report::Document& d = printers_.jobs[0].doc;
    ASSERT_EQ(d.pages.size(), 3);
    for (const report::Page& p : d.pages) {
        // Holds pointers into the captured document, which stays unchanged during the checks.
        // Blank texts are left out because they may share space without showing.
        QList<const report::Item*> texts;
        for (const report::Item& it : p.items)
            if (it.kind == report::ItemKind::Text && !it.lines.join("").trimmed().isEmpty())
                texts << &it;
        for (const report::Item* it : texts) {
            // At least 9.9 units must stay free at the right and bottom. On paper 210 wide, a text
            // may therefore reach 200.1 at most.
            EXPECT_LE(it->rect.right(), p.paper.width() - 9.9) << it->name.toStdString();
            EXPECT_LE(it->rect.bottom(), p.paper.height() - 9.9) << it->name.toStdString();
        }
        // Starting j after i compares a pair once and no item with itself. One rectangle is shrunk
        // by 0.2 on its sides, so texts that merely touch pass: a text from 10 to 50 is tested as
        // 10.2 to 49.8.
        for (int i = 0; i < texts.size(); ++i)
            for (int j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(texts[i]->rect.adjusted(0.2, 0.2, -0.2, -0.2).intersects(texts[j]->rect))
                    << p.report.toStdString() << ": " << texts[i]->name.toStdString() << " / "
                    << texts[j]->name.toStdString();
    }
    // The oral page as a PDF: the chosen answer's dot is printed, an unmarked
    // choice's digit where its circle stands.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("student.pdf");
    ASSERT_TRUE(report::writePdf(d, pdf).ok);
    const report::Page& oral = d.pages[1];
    // The renderer counts pages from 1 and the document's list from 0, so page 2 here and pages[1]
    // above are the same oral page.
    const QImage png = pdfpages::render(pdf, 2, dir.filePath("oral"));
    for (const char* mark : {"ql_val212", "ql_val283", "lb_title2"}) {
        const report::Item* at = oral.first(QLatin1String(mark));
        // The pointer is checked first, since the next line reads its rectangle.
        ASSERT_TRUE(at) << mark;
        EXPECT_GT(pdfpages::inkIn(png, oral, at->rect), 0.02) << mark;
    }
    // Page 3 is the mailing copy. Finding its words proves that the Korean text and the formatted
    // postcode can be read back from the PDF as text.
    const QList<pdfpages::Word> words = pdfpages::words(pdf, 3);
    QStringList texts;
    for (const pdfpages::Word& word : words)
        texts << word.text;
    EXPECT_TRUE(texts.contains("귀하"));
    EXPECT_TRUE(texts.contains("123-456"));
    w->close();
}

// A TEST_P body runs only when its suite is instantiated, which this line does for the tests
// above.
QVS_BOTH_ENGINES(StudentScreen);
