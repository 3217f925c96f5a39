/*
 * Checks the cancer result notices and record sheets from the stored rows to the laid-out page.
 * The fixture stores two visits, and pagesOf takes the cells of a list row through ReadPrintVisit,
 * FillVisitPages and the layout, after which the tests look up elements by name. Print runs go
 * through CancerReportPrint with a sender that records the pages and returns a chosen outcome, so
 * no printer is involved and the print dates can be read back from the tables. The last test
 * writes a real PDF and measures it.
 */
#include "support/ScreenDriver.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/report/Layout.h"
#include "platform/report/Pdf.h"
#include "reports/CancerReportForms.h"
#include "reports/CancerReportList.h"
#include "reports/CancerReportPrint.h"
#include "reports/StomachSheet.h"
#include "support/DbFixture.h"
#include "PdfPages.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace crp = cancerreport;

namespace {

// Two visits of one day: P1 with a full stomach row and findings, P2 printed
// before, with an empty stomach row.
class CancerPrint : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMCANGMT", "IMCANGNT", "IMCANMAT", "IMCANMNT", "IMCANCCT", "IMCANCNT", "IMCANHMT", "IMCANHNT",
                "IMCANUMT", "IMOCODMT", "IMMEMOMT", "IMEXAMMT"};
    }
    void SetUp() override
    {
        // The base fixture has to be set up first, since ready() and the put calls depend on it.
        DbTest::SetUp();
        if (!ready())
            return;
        auto code = [](const char* g, const char* c, const char* n, const char* t = "", const char* typ = "") {
            put("IMOCODMT", {{"GRPCOD", g}, {"DTLCOD", c}, {"DTLNME", QString::fromUtf8(n)},
                             {"DTLTXT", QString::fromUtf8(t)}, {"DTLTYP", QString::fromUtf8(typ)}, {"USETYP", "Y"}});
        };
        // The HOS rows supply the hospital block: H01's name and number appear on the notice, and
        // H03's telephone, address and postcode on the mailer.
        code("HOS", "H01", "가상병원", "", "12345678");
        code("HOS", "H03", "02-123-4567", "서울시 가상구 1", "100200");
        code("CDT", "CD1", "박판정", "면허 11");
        code("GC3", "C07", "암");
        code("GC4", "S1", "조기위암");
        code("GCJ", "C02", "양성질환");
        put("IMMEMOMT", {{"GRPCOD", "GCJ"}, {"REMARK", "위암 검진 안내"}});
        for (const char* p : {"P1", "P2"}) {
            put("IMRESVMT", {{"PATNUM", p}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "04"},
                             {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"STATUS", "D"}, {"JUGDAT", "20250312"},
                             {"PRNDAT", QLatin1String(p) == u"P2" ? "20250320" : ""}, {"PKGAMT", "0"}});
            put("IMCANGMT", {{"PATNUM", p}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                             {"EXMKND", "04"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}});
        }
        // The flag columns hold one letter per box. CANE11 ticks the first and the eighth box, and
        // CANE12 is the free text for the eighth. TISCA1 = 'NY' ticks the second. CANDT2 is left
        // empty to show how a date that is not there prints. P2's row is not touched and stays
        // empty.
        exec("QVSOCSD",
             "UPDATE IMCANGMT SET CANDT1 = '20250305', CANE11 = 'YNNNNNNY', CANE12 = '직접', CANTP1 = '1', "
             "CANDT2 = '', TISTYP = 'C07', TISTP2 = 'S1', TISCA1 = 'NY', TISET1 = 'Y', JUGTYP = 'C02', "
             "JUGTP2 = 'Y', JUGDOT = 'CD1', JUGTXT = '1년 후 재검' WHERE PATNUM = 'P1'");
        // The first argument separates two groups of findings. Code C02 of group 1 marks
        // ql_c10102, and C06 of group 2 marks ql_c10606.
        finding("1", "C02", "C05", "위염", "소만");
        finding("1", "C99", "C08", "기타", "후벽");
        finding("2", "C06", "C01", "양성 위궤양", "위저부");
        item("G2101", "흉부 정상", "20250310 0930", "");
        item("E7680010", "대장 조직 소견", "20250311", "");
        item("C5920A", "자궁 세포", "20250310", "");
        // These globals outlive a single test, so both are set anew each time. The folder starts
        // without pictures, and the closing slash is needed because file names are simply appended
        // to it.
        G_LogoImage.clear();
        G_LogoDir = logos_.path() + u'/';
    }
    static void finding(const char* type, const char* jugcod, const char* lescod, const char* jugnme, const char* lesnme)
    {
        put("IMCANGNT", {{"PATNUM", "P1"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "04"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"ORDTYP", type},
                         {"JUGCOD", jugcod}, {"LESCOD", lescod}, {"CANDAT", "20250305"},
                         {"JUGNME", QString::fromUtf8(jugnme)}, {"LESNME", QString::fromUtf8(lesnme)}});
    }
    static void item(const char* code, const char* text, const char* done, const char* reported)
    {
        // The counter runs on for the whole process, so no two items share an order number, not
        // even across tests.
        static int number = 0;
        put("IMEXAMMT", {{"PATNUM", "P1"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "04"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"},
                         {"ORDNUM", QString::number(++number)}, {"EXMCOD", code}, {"RESLT2", QString::fromUtf8(text)},
                         {"EXEDAT", done}, {"RLTDAT", reported}, {"USETYP", "Y"}});
    }
    // A list row of the visit as the screen holds it.
    static QStringList row(const char* patnum, const char* name, const QString& printed = {}, bool mark = false)
    {
        // All columns are created empty first, so the assignments below can go by column index and
        // a column that is not named stays blank.
        QStringList c;
        for (int i = 0; i < crp::ListColumns; ++i)
            c << QString();
        c[crp::ColNumber] = "1";
        c[crp::ColPatnum] = patnum;
        c[crp::ColName] = QString::fromUtf8(name);
        c[crp::ColSex] = "M";
        c[crp::ColAge] = "45";
        c[crp::ColPrintDate] = printed;
        c[crp::ColResidentNo] = "8001011234567";
        c[crp::ColExmdat] = "20250310";
        c[crp::ColExmsbk] = "1";
        c[crp::ColExmtyp] = "A";
        c[crp::ColExmknd] = "04";
        c[crp::ColExmseq] = "1";
        c[crp::ColOrddat] = "20250310";
        c[crp::ColJudgeDate] = "20250312";
        c[crp::ColStomach] = "2";
        c[crp::ColColon] = "2";
        c[crp::ColPhone] = "010-1111-2222";
        c[crp::ColZip] = "123456";
        c[crp::ColAddr1] = "서울시";
        c[crp::ColAddr2] = "가상동 1";
        c[crp::ColWorkplace] = "가상사";
        c[crp::ColDepartment] = "총무부";
        c[crp::ColMark] = mark ? "◀" : "";
        return c;
    }
    static crp::PrintOptions options()
    {
        crp::PrintOptions o;
        // A fixed notice date keeps the expected texts independent of the day the tests run. Organ
        // box 0 is the stomach.
        o.noticeDate = QDate(2025, 4, 2);
        o.organBoxes[0] = true;
        return o;
    }
    // The visit's pages filled and laid out.
    static report::Document pagesOf(const QStringList& cells, const crp::PrintOptions& o, crp::RunVisit plan,
                                    QStringList* reports = nullptr)
    {
        // The list handed to layout holds pointers to reports that belong to this form, so the
        // form has to live until the document has been built.
        auto form = crp::MakeCancerReportForm();
        const crp::PrintVisit v = crp::ReadPrintVisit(cells, 1, o.noticeDate);
        const QStringList pages = crp::FillVisitPages(*form, v, plan, o, crp::ReadRunValues());
        if (reports)
            *reports = pages;
        QList<report::Report*> rs;
        for (const QString& p : pages)
            rs << &form->report(p);
        return report::layout(rs);
    }
    // A plan for one list row with the given organ indexes. Unlike a batch, it allows the imaging
    // pages.
    static crp::RunVisit single(std::initializer_list<int> organs)
    {
        crp::RunVisit v;
        v.gridRow = 1;
        for (int o : organs)
            v.organs[o] = true;
        v.imaging = true;
        return v;
    }
    // Texts of an element across the document's pages.
    static QStringList texts(const report::Document& d, const QString& name)
    {
        // Gives one entry for each placed element of that name, with its lines joined by a line
        // break. An element that was not placed gives no entry.
        QStringList out;
        for (const report::Page& p : d.pages)
            for (const report::Item* it : p.find(name))
                out << it->lines.join(u'\n');
        return out;
    }
    // An element that is absent and one that is blank both come back as "". Where the difference
    // matters, the tests check that texts() is empty instead.
    static QString text(const report::Document& d, const QString& name) { return texts(d, name).value(0); }
    static QStringList reportsOf(const report::Document& d)
    {
        QStringList out;
        for (const report::Page& p : d.pages)
            out << p.report;
        return out;
    }
    // Joins the visit's print date and the stomach row's date with a slash: "/" means that neither
    // is set, and "20250320/" that only the visit is.
    static QString stamps(const char* patnum)
    {
        const QString visit = select("QVSOCSD", QStringLiteral("SELECT PRNDAT, PRNTID FROM IMRESVMT WHERE PATNUM = '%1'")
                                                    .arg(QLatin1String(patnum)))
                                  .at(0, 0);
        const QString organ = select("QVSOCSD", QStringLiteral("SELECT RLTDAT FROM IMCANGMT WHERE PATNUM = '%1'")
                                                    .arg(QLatin1String(patnum)))
                                  .at(0, 0);
        return visit.trimmed() + u'/' + organ.trimmed();
    }

    QTemporaryDir logos_;
};

// Builds the sender's answer with nothing but the outcome set, in place of a real output device.
report::OutputResult crpOutcome(report::Outcome o)
{
    report::OutputResult r;
    r.outcome = o;
    return r;
}

}  // namespace

TEST_P(CancerPrint, StomachSheetMarksFollowTheRowAndItsFindings)
{
    const crp::StomachSheet s = crp::ReadStomachSheet(VisitDay("P1", "20250310", "1", "A", "04", "1", "20250310"));
    ASSERT_TRUE(s.found);
    // A round mark replaces the number of its entry: 위염 was found and reads "● 위염", while "① 정상"
    // keeps its number. Square boxes change from □ to ■ and keep their text. The empty CANDT2
    // leaves only the units, "년" and "월 일".
    const struct {
        const char* label;
        const char* text;
    } cases[] = {
        {"ql_exmt11", "■"},                     {"ql_exmt12", "□"},
        {"ql_ord111", "2025년"},                 {"ql_ord112", "03월 05일"},
        {"ql_ord121", "년"},                     {"ql_ord122", "월 일"},  // an empty gastroscopy date
        {"ql_c10101", "① 정상"},                 {"ql_c10102", "● 위염"},
        {"ql_c10109", "● 기타"},                 {"ql_c10606", "● 양성 위궤양"},
        {"ql_c10602", "② 위염"},                 {"ql_c10201", "■식도/위 정맥류"},
        {"ql_c10202", "□식도염"},                {"ql_c10208", "■직접기입(                 )"},
        {"ql_c10209", "직접"},                   {"ql_c10401", "●"},
        {"ql_c10404", "●"},                      {"ql_c10301", ""},
        {"ql_c10801", "●"},                      {"ql_c10501", "● 필요"},
        {"ql_c10502", "② 불필요"},               {"ql_c11001", "① 필요"},
        {"ql_c11107", "● 암"},                   {"ql_c11101", "① 정상"},
        {"ql_c11201", "□관상샘암종(고분화, 중분화, 저분화)"}, {"ql_c11202", "■유두상샘암종"},
        {"ql_c11301", "■위의 비상피성종양"},     {"ql_c11302", "□식도염"},
        {"ql_jug102", "● 양성질환"},             {"ql_jug104", "④ 위암"},
        {"ql_jug105", "⑤ 기타(                  )"}, {"ql_jugtp1", "■"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s.labels.value(QLatin1String(c.label)), QString::fromUtf8(c.text)) << c.label;
    EXPECT_EQ(s.recommendation, "1년 후 재검");
    // Every label the form carries is written, so nothing of a former visit could show.
    for (const crp::SheetLabel& l : crp::StomachSheetLabels())
        EXPECT_TRUE(s.labels.contains(l.name)) << l.name.toStdString();

    // Without a stomach row only the finding and site marks come.
    exec("QVSOCSD", "DELETE FROM IMCANGMT WHERE PATNUM = 'P1'");
    const crp::StomachSheet bare = crp::ReadStomachSheet(VisitDay("P1", "20250310", "1", "A", "04", "1", "20250310"));
    EXPECT_FALSE(bare.found);
    EXPECT_EQ(bare.labels.value("ql_c10102"), "● 위염");
    EXPECT_EQ(bare.labels.value("ql_exmt11"), "□");
    // An empty date in an existing row still prints its units, but without a row the label is
    // blank.
    EXPECT_EQ(bare.labels.value("ql_ord111"), "");
    EXPECT_EQ(bare.labels.value("ql_jugtp1"), "□");
}

TEST_P(CancerPrint, PlainNoticeAndSheetCarryTheStomachResultAndTheFrame)
{
    QStringList reports;
    const report::Document d = pagesOf(row("P1", "가나다"), options(), single({0}), &reports);
    EXPECT_EQ(reports, (QStringList{"QuickRep7", "QuickRep1"}));
    EXPECT_EQ(reportsOf(d), (QStringList{"QuickRep7", "QuickRep1"}));  // one notice page, one sheet
    EXPECT_EQ(text(d, "ql_patn71"), "가나다");
    // The notice hides the last six digits of the resident number, while the record sheet below
    // prints it in full.
    EXPECT_EQ(text(d, "ql_resn71"), "800101-1******");
    EXPECT_EQ(text(d, "ql_exam71"), "위조영촬영술");
    EXPECT_EQ(text(d, "ql_ord711"), "2025");
    EXPECT_EQ(text(d, "ql_ord712"), "03월 05일)");
    // Each finding is followed by its site. 기타 also takes the ticked CANE11 entries in
    // parentheses: the name of the first box and the free text from CANE12 for the eighth.
    EXPECT_EQ(text(d, "qm_rlt711"), "위염\n▷ 병변위치: 소만\n기타 (식도/위 정맥류, 직접)\n▷ 병변위치: 후벽");
    // The names of TISTYP and TISTP2 form the first line, and the second is the tumour type ticked
    // by TISCA1.
    EXPECT_EQ(text(d, "qm_rlt712"), "암(조기위암)\n유두상샘암종");
    EXPECT_EQ(text(d, "qm_jugn71"), "양성질환");
    EXPECT_EQ(text(d, "qm_jugt71"), "1년 후 재검");
    EXPECT_EQ(text(d, "ql_jugd71"), "2025년 03월 12일");
    EXPECT_EQ(text(d, "ql_doct71"), "박판정");
    EXPECT_EQ(text(d, "ql_lice71"), "면허 11");
    EXPECT_EQ(text(d, "qm_mess71"), "위암 검진 안내");
    EXPECT_EQ(text(d, "ql_prnd71"), "2025년 04월 02일");
    EXPECT_EQ(text(d, "ql_hosn71"), "12345678");
    EXPECT_EQ(text(d, "ql_hosm71"), "가상병원");
    EXPECT_EQ(text(d, "lb_clos71"), "귀하의 위암 검진 결과를 위와 같이 통보합니다.");
    EXPECT_EQ(text(d, "ql_foot7"), "※ 암검진 결과통보서는 별첨의 암검진 결과 기록지를 근거로 검사항목에 따라 변형해 작성");
    EXPECT_EQ(texts(d, "QRLabel461").size(), 1);  // the tissue row shows
    EXPECT_TRUE(texts(d, "ql_patn72").isEmpty());  // no other organ's page
    // The sheet: header, the notice and judgement dates and the doctor.
    EXPECT_EQ(text(d, "ql_patno1"), "병력번호: P1");
    EXPECT_EQ(text(d, "ql_resno1"), "800101-1234567");
    EXPECT_EQ(text(d, "ql_addrs1"), "123-456 서울시 가상동 1");
    EXPECT_EQ(text(d, "ql_exmk11"), "□");
    EXPECT_EQ(text(d, "ql_inst12"), "□");
    EXPECT_EQ(text(d, "ql_c10102"), "● 위염");
    EXPECT_EQ(text(d, "ql_rstdt1"), "2025-04-02");
    EXPECT_EQ(text(d, "ql_jugdt1"), "2025-03-12");
    EXPECT_EQ(text(d, "ql_docto1"), "박판정");
    EXPECT_EQ(text(d, "qm_jugtx1"), "1년 후 재검");
    // A visit printed before shows its first print date, whatever the picker says.
    const report::Document again = pagesOf(row("P2", "라마바"), options(), single({0}));
    // The print date cell of this list row is empty and the picker says 2025-04-02, so 2025-03-20
    // can only come from the stored visit.
    EXPECT_EQ(text(again, "ql_prnd71"), "2025년 03월 20일");
    EXPECT_EQ(text(again, "ql_rstdt1"), "2025-03-20");
    EXPECT_EQ(text(again, "ql_exam71"), "");
}

TEST_P(CancerPrint, SealedLayoutFillsTheMailerAndLeavesThePlainNoticesOut)
{
    crp::PrintOptions o = options();
    o.sealed = true;
    // Record sheets are switched off so that the mailer is the only page to look at.
    o.recordSheets = false;
    const report::Document d = pagesOf(row("P1", "가나다"), o, single({0}));
    EXPECT_EQ(reportsOf(d), (QStringList{"QuickRep8"}));
    const struct {
        const char* label;
        const char* text;
    } cases[] = {
        {"ql_haddrs", "서울시 가상구 1"}, {"ql_hosnme", "가상병원"}, {"ql_htelno", "02-123-4567"},
        {"ql_hzipcd", "100200"},         {"ql_zipcd8", "123-456"}, {"ql_addr81", "서울시"},
        {"ql_addr82", "가상동 1"},       {"ql_cstnm8", "가상사"},  {"ql_dptnm8", "총무부"},
        {"ql_patnm8", "가나다"},         {"lb_gwiha8", "귀하"},    {"ql_patn81", "가나다"},
        {"ql_prnd81", "2025년 04월 02일"}, {"ql_exam81", "위조영촬영술"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(d, QLatin1String(c.label)), QString::fromUtf8(c.text)) << c.label;
    EXPECT_TRUE(texts(d, "ql_patn71").isEmpty());
    EXPECT_TRUE(texts(d, "ql_foot7").isEmpty());
}

TEST_P(CancerPrint, TissueRowHidesWhenNeitherClassIsKnown)
{
    // No code row exists for C99 or X9, so neither tissue class has a name. TISET1 = 'NY' ticks
    // the second entry of the last group, 식도염.
    exec("QVSOCSD", "UPDATE IMCANGMT SET TISTYP = 'C99', TISTP2 = 'X9', TISET1 = 'NY' WHERE PATNUM = 'P1'");
    const report::Document d = pagesOf(row("P1", "가나다"), options(), single({0}));
    for (const char* hidden : {"QRShape224", "QRLabel461", "QRLabel460", "QRLabel462"})
        EXPECT_TRUE(texts(d, QLatin1String(hidden)).isEmpty() && !d.pages[0].first(QLatin1String(hidden))) << hidden;
    // Only the class row disappears. The ticked entry is still printed as the tissue result.
    EXPECT_EQ(text(d, "qm_rlt712"), "식도염");
}

TEST_P(CancerPrint, ImagingPagesFollowInBandOrderWithTheirItems)
{
    // Both names are set before the pages are filled and appear on the biopsy page as ql_read04
    // and ql_reas04.
    qvs::Config::setValue("CancerReport/PathologyDoctor", "김병리");
    qvs::Config::setValue("CancerReport/GrossDoctor", "이육안");
    crp::PrintOptions o = options();
    // An index is one less than the number in the element names: 0, 3 and 7 fill the pages ending
    // in 01, 04 and 08.
    o.imaging[0] = o.imaging[3] = o.imaging[7] = true;  // chest, biopsy, cervix
    QStringList reports;
    const report::Document d = pagesOf(row("P1", "가나다"), o, single({0}), &reports);
    // The imaging report is named once in the fill result, but its layout gives one page for each
    // ticked kind, three here.
    EXPECT_EQ(reports, (QStringList{"QuickRep7", "QuickRep1", "QuickRep6"}));
    EXPECT_EQ(reportsOf(d), (QStringList{"QuickRep7", "QuickRep1", "QuickRep6", "QuickRep6", "QuickRep6"}));
    EXPECT_EQ(text(d, "ql_titl01"), " 일반촬영 ");
    EXPECT_EQ(text(d, "ql_sexa01"), "45/M");
    EXPECT_EQ(text(d, "ql_ordt01"), "2025-03-10");
    EXPECT_EQ(text(d, "ql_prnd01"), "2025-04-02");
    EXPECT_EQ(text(d, "qm_rslt01"), "흉부 정상");
    // The biopsy page: only the colonoscopy biopsy exists, so its dates and text alone.
    EXPECT_EQ(text(d, "ql_sexa04"), "M/45");
    EXPECT_EQ(text(d, "ql_exmd04"), "2025-03-11");
    EXPECT_EQ(text(d, "ql_prnd04"), "2025-04-02");  // no result date: the notice date
    EXPECT_EQ(text(d, "qm_rslt04"), "대장 조직 소견");
    EXPECT_EQ(text(d, "ql_read04"), "김병리");
    EXPECT_EQ(text(d, "ql_reas04"), "이육안");
    EXPECT_EQ(text(d, "qm_rslt08"), "자궁 세포");
    EXPECT_TRUE(texts(d, "ql_titl02").isEmpty());

    // Batch printing never adds them.
    crp::RunVisit batch = single({0});
    // The imaging boxes in the options are still ticked, so it is the plan's flag that keeps the
    // pages out.
    batch.imaging = false;
    EXPECT_EQ(reportsOf(pagesOf(row("P1", "가나다"), o, batch)), (QStringList{"QuickRep7", "QuickRep1"}));
}

TEST_P(CancerPrint, OnlyAPrintStampsAndAReprintKeepsTheFirstDate)
{
    std::vector<QStringList> sent;
    // The sender reads this variable by reference at each output, so a step only has to assign the
    // outcome it wants before it calls run.
    report::Outcome next = report::Outcome::PreviewedOnly;
    auto run = [&](crp::PrintOptions o, const QList<QStringList>& rows, int current) {
        crp::CancerReportPrint print(o);
        print.setSender([&](const report::Document& doc, const crp::PrintVisit&) {
            sent.push_back(reportsOf(doc));
            return crpOutcome(next);
        });
        print.begin();
        return print.print(rows, current);
    };

    crp::CancerRunResult r = run(options(), {row("P1", "가나다")}, 1);
    EXPECT_EQ(stamps("P1"), "/");  // a preview stamps nothing
    // A visit that was only previewed is reported back with its reason, so that the user learns
    // that it still counts as not printed.
    ASSERT_EQ(r.run.unstamped.size(), 1);
    EXPECT_TRUE(crp::CancerRunMessage(r).contains("P1 가나다 (미리보기만 함)"));

    next = report::Outcome::Failed;
    r = run(options(), {row("P1", "가나다")}, 1);
    EXPECT_EQ(stamps("P1"), "/");

    // Printing from within the preview counts as a print and stamps both the visit and its organ
    // row.
    next = report::Outcome::PrintedFromPreview;
    r = run(options(), {row("P1", "가나다")}, 1);
    EXPECT_EQ(stamps("P1"), "20250402/20250402");
    // Each pair is the list row and the date with hyphens, in the form the list shows it.
    EXPECT_EQ(r.stamped, (QList<QPair<int, QString>>{{1, "2025-04-02"}}));
    // A reprint on another day from a list read before the print: the first date stays.
    crp::PrintOptions later = options();
    later.noticeDate = QDate(2025, 5, 9);
    next = report::Outcome::Printed;
    sent.clear();
    // The list row still has an empty print date, so the first date has to be found in the
    // database. The result returns that date and not 2025-05-09.
    r = run(later, {row("P1", "가나다")}, 1);
    EXPECT_EQ(stamps("P1"), "20250402/20250402");
    EXPECT_EQ(r.stamped, (QList<QPair<int, QString>>{{1, "2025-04-02"}}));

    // Nothing chosen: no output and no stamp.
    crp::PrintOptions none = options();
    // With no organ ticked there is no page, the sender is not called, and P2 keeps its old visit
    // date and an empty organ date.
    none.organBoxes[0] = false;
    sent.clear();
    r = run(none, {row("P2", "라마바")}, 1);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(stamps("P2"), "20250320/");
    ASSERT_EQ(r.run.unstamped.size(), 1);
    EXPECT_EQ(r.run.unstamped[0].reason, "인쇄할 장 없음");
}

TEST_P(CancerPrint, BatchPrintsEachMarkedVisitsOrgansWithoutImaging)
{
    crp::PrintOptions o = options();
    o.imaging[0] = true;
    QList<QStringList> rows = {row("P1", "가나다", {}, true), row("P2", "라마바", "2025-03-20", true)};
    // In a marked run the organs come from each row's own cells. The options tick only the
    // stomach, yet P1 also prints the colon, and P2 does so no longer once this cell is empty.
    rows[1][crp::ColColon] = "";
    QStringList names;
    std::vector<QStringList> sent;
    crp::CancerReportPrint print(o);
    print.setSender([&](const report::Document& doc, const crp::PrintVisit& v) {
        names << v.day.PATNUM;
        sent.push_back(reportsOf(doc));
        return crpOutcome(report::Outcome::Printed);
    });
    print.begin();
    // Row 2 is the current one, but the marks decide, and both visits print in list order.
    const crp::CancerRunResult r = print.print(rows, 2);
    EXPECT_EQ(names, (QStringList{"P1", "P2"}));
    // P1: stomach and colon notices, then their sheets; P2 stomach only.
    EXPECT_EQ(sent[0], (QStringList{"QuickRep7", "QuickRep7", "QuickRep1", "QuickRep3"}));
    EXPECT_EQ(sent[1], (QStringList{"QuickRep7", "QuickRep1"}));
    EXPECT_EQ(stamps("P1"), "20250402/20250402");
    EXPECT_EQ(stamps("P2"), "20250320/20250320");  // its first print date, on its organ too
    EXPECT_EQ(r.stamped.size(), 2);
}

TEST_P(CancerPrint, AMissingStampPictureLeavesItsPlaceEmptyAndTheRunGoesOn)
{
    QList<QStringList> rows = {row("P1", "가나다", {}, true), row("P2", "라마바", {}, true)};
    // There is no WHERE here because P2's stomach row has no doctor yet, and both visits have to
    // ask for the same stamp picture.
    exec("QVSOCSD", "UPDATE IMCANGMT SET JUGDOT = 'CD1'");
    ASSERT_TRUE(drive::putPicture(G_LogoDir + "virizavu.jpg"));  // the logo there: pictures configured
    crp::CancerReportPrint print(options());
    int outputs = 0;
    print.setSender([&](const report::Document&, const crp::PrintVisit&) {
        ++outputs;
        return crpOutcome(report::Outcome::Printed);
    });
    print.begin();
    const crp::CancerRunResult r = print.print(rows, 1);
    EXPECT_EQ(outputs, 2);
    EXPECT_EQ(r.stamped.size(), 2);
    ASSERT_EQ(r.missingPictures.size(), 2);
    const QString message = crp::CancerRunMessage(r);
    EXPECT_TRUE(message.contains("1 : P1 가나다")) << message.toStdString();
    EXPECT_TRUE(message.contains("2 : P2 라마바")) << message.toStdString();
    // The message names the visit by list row, number and name, and then the file to look for, so
    // a user can act on it without knowing the form.
    EXPECT_TRUE(message.contains("읽지 못한 파일: CD1.jpg")) << message.toStdString();
    EXPECT_FALSE(message.contains("QRImage")) << message.toStdString();  // no element names

    // With the picture in place nothing is named.
    QImage stamp(20, 20, QImage::Format_RGB32);
    stamp.fill(Qt::red);
    ASSERT_TRUE(stamp.save(G_LogoDir + "CD1.jpg"));
    // The same object prints again, and its result lists only the pictures of this call, not those
    // of the earlier one.
    EXPECT_TRUE(print.print(rows, 1).missingPictures.isEmpty());
}

TEST_P(CancerPrint, NoticeAndSheetPrintAsDesignedInAPdf)
{
    PDFPAGES_REQUIRE_TOOLS();
    // A single dark colour makes the stamp measurable: where it prints, nearly all of the area has
    // to show ink.
    QImage stamp(40, 40, QImage::Format_RGB32);
    stamp.fill(Qt::darkBlue);
    ASSERT_TRUE(stamp.save(G_LogoDir + "CD1.jpg"));
    const report::Document d = pagesOf(row("P1", "가나다"), options(), single({0}));
    const QString pdf = logos_.path() + "/stomach.pdf";
    ASSERT_TRUE(report::writePdf(d, pdf).ok);
    // Setting this variable to a path keeps a copy of the PDF for viewing. QFile::copy does not
    // overwrite, so an older copy at that path stays as it is.
    if (qEnvironmentVariableIsSet("CANCER_PDF_KEEP"))
        QFile::copy(pdf, qEnvironmentVariable("CANCER_PDF_KEEP"));
    // The page's words joined, without blanks.
    auto pageText = [&pdf](int page) {
        // Text taken from a PDF can be split anywhere at its blanks, so the words are joined
        // without them and the expected texts lose theirs as well.
        QString all;
        for (const pdfpages::Word& w : pdfpages::words(pdf, page))
            all += w.text;
        return all;
    };
    const QString notice = pageText(1), sheet = pageText(2);
    for (const char* word : {"위암 검진 결과통보서", "가나다", "800101-1******", "위조영촬영술", "▷ 병변위치: 소만",
                             "양성질환", "박판정", "귀하의 위암 검진 결과를 위와 같이 통보합니다.", "12345678", "가상병원"})
        EXPECT_TRUE(notice.contains(QString::fromUtf8(word).remove(u' '))) << word;
    for (const char* word : {"병력번호: P1", "800101-1234567", "● 위염", "■식도/위 정맥류", "● 양성질환", "2025-04-02",
                             "박판정"})
        EXPECT_TRUE(sheet.contains(QString::fromUtf8(word).remove(u' '))) << word;
    // The doctor's stamp lands in its places on both pages.
    const struct {
        int page;
        const char* image;
    } stamps[] = {{1, "QRImage25"}, {2, "QRImage2"}};
    for (const auto& s : stamps) {
        // Pages count from 1 in the PDF tools but from 0 in the document's list.
        const report::Page& page = d.pages[s.page - 1];
        const report::Item* at = page.first(QLatin1String(s.image));
        ASSERT_TRUE(at) << s.image;
        const QImage png = pdfpages::render(pdf, s.page, logos_.path() + QStringLiteral("/page%1").arg(s.page));
        // The area is drawn in by 0.5 on each side so that blurred edges do not count, and more
        // than 90 percent of the rest has to be inked.
        EXPECT_GT(pdfpages::inkIn(png, page, at->rect.adjusted(0.5, 0.5, -0.5, -0.5)), 0.9)
            << s.image;
    }
    // No text of a page runs over another or off the paper; a free text sits inside
    // its box's parentheses by design.
    const QStringList inside = {"ql_c10209", "ql_c10709", "ql_c11212", "ql_c11309", "ql_jug106",
                                "ql_c30822", "ql_c30823", "ql_c50511", "ql_c50512"};
    // The second document is the fullest one tried here: the sealed layout with all five organs
    // and three kinds of imaging page, so that overlaps on the other forms show up too.
    crp::PrintOptions sealed = options();
    sealed.sealed = true;
    sealed.imaging[0] = sealed.imaging[2] = sealed.imaging[3] = true;
    for (const report::Document& doc : {d, pagesOf(row("P1", "가나다"), sealed, single({0, 1, 2, 3, 4}))})
        for (const report::Page& p : doc.pages) {
            QList<const report::Item*> placed;
            // Blank texts are left out, since an empty label may lie under another without
            // showing.
            for (const report::Item& it : p.items)
                if (it.kind == report::ItemKind::Text && !it.lines.join("").trimmed().isEmpty() &&
                    !inside.contains(it.name))
                    placed << &it;
            for (const report::Item* it : placed)
                EXPECT_LE(it->rect.right(), p.paper.width() - 9.9) << it->name.toStdString();
            // Starting j after i checks each pair once. The first rectangle shrinks by 0.2 on each
            // side, so texts that merely touch do not count as overlapping.
            for (int i = 0; i < placed.size(); ++i)
                for (int j = i + 1; j < placed.size(); ++j)
                    EXPECT_FALSE(placed[i]->rect.adjusted(0.2, 0.2, -0.2, -0.2).intersects(placed[j]->rect))
                        << p.report.toStdString() << ": " << placed[i]->name.toStdString() << " / "
                        << placed[j]->name.toStdString();
        }
}

// Runs each CancerPrint test for the engines that the macro names. Without this line none of them
// would run.
QVS_BOTH_ENGINES(CancerPrint);
