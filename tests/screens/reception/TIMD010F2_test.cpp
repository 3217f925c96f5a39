// The reception print forms: the derived texts and presets as tables, the
// filled forms read as page models and as PDF, the holder driven offscreen by
// object name, and the desk's print over a small visit fixture.
#include "screens/reception/TIMD010F2.h"
#include "app/shell/DialogRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Format.h"
#include "platform/core/Settings.h"
#include "platform/report/Layout.h"
#include "platform/report/Pdf.h"
#include "platform/report/Preview.h"
#include "platform/report/Printers.h"
#include "screens/reception/ReceptionPrint.h"
#include "screens/reception/TIMD010F1.h"
#include "screens/reception/TIMD010F2Forms.h"
#include "support/ProgramDay.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

using namespace rprint;

namespace {

// A complete visit built in memory, so that the form tests need no database. The texts that
// GatherVisitData would derive, such as the kind, the package names and the stations, are written
// in by hand. The dates and the two telephone numbers differ from each other, so that a field
// filled from the wrong source is noticed.
PrintData sampleData()
{
    PrintData d;
    d.PATNUM = "P1234567";
    d.EXMDAT = "20240315";
    d.EXMSBK = "1";
    d.EXMTYP = "A";
    d.EXMKND = "09";
    d.EXMSEQ = "1";
    d.ORDDAT = "20240315";
    d.PATNME = "김수진";
    d.SEX = "M";
    d.AGE = "44";
    d.CUSTCD = "C1";
    d.CUSTNM = "한국상사";
    d.INSUNO = "12345678901";
    d.DOCTOR = "이의사";
    d.PKGCOD = "P0207";
    d.RESNO = "8001011234567";
    d.IPSADT = "20200102";
    d.DEPTNM = "생산부";
    d.ZIPCOD = "123456";
    d.ADDRS1 = "서울시 중구";
    d.ADDRS2 = "1번지";
    d.TELNO1 = "02-123-4567";
    d.TELNO2 = "010-1234-5678";
    d.PROGNM = "도장";
    d.OPENNO = "S123";
    d.JBGSNM = "중부지사";
    d.packageNames = "일반검진, 특수검진(소음)";
    d.kindText = "특수+일반";
    d.questions = {"귀가 울린다", "잘 안 들린다"};
    // Each station is followed by an empty line, the same shape that GuideFor produces, so the
    // guide prints them with a gap.
    d.stations = {"□ 채혈실", "", "□ 방사선실", ""};
    d.paid = true;
    return d;
}

// The logo is left empty, which the questionnaire test uses to check that no image item is laid
// out. Institution and department differ, so it is clear which of them a title came from.
FormSettings sampleSettings()
{
    return {.logo = {},
            .institution = "직업환경병원",
            .department = "직업·환경의학센터 검진과",
            .telephone = "전화 02-000-0000"};
}

// The laid-out pages of one check box's form.
report::Document laidOut(const PrintData& d, const QString& checkBox)
{
    // New forms are made for each call, so nothing from one layout can carry over into the next.
    // Tests that are about such carrying over keep one set of forms and call LayoutChosen on it
    // twice.
    auto f = MakeReceptionForms();
    FillReceptionForms(*f, d, sampleSettings());
    return LayoutChosen(*f, checkBox, d);
}

// An item that was not laid out reads as an empty text, the same as one without words. Where a
// test must know that nothing was placed, it checks first() for null.
QString textOf(const report::Page& p, const QString& name)
{
    const report::Item* it = p.first(name);
    return it ? it->lines.join(u'\n') : QString();
}

}  // namespace

// Each rule has its edge beside it: a blank date gives nothing rather than dashes, a six-digit
// postal code gets a dash and a five-digit one stays as it is. An address without its first part
// is empty altogether. The barcode text is framed by "*", the start and stop character of Code 39.
TEST(ReceptionPrintTexts, DerivedTexts)
{
    const struct {
        QString got, want;
    } cases[] = {
        {ShortResidentNo("8001011234567", "M", "44"), "800101-1 (M/44)"},
        {DateText("20240315"), "2024-03-15"},
        {DateText(""), ""},
        {DateText("   "), ""},
        {fmt::PostalCode("123456"), "123-456"},
        {fmt::PostalCode("04524"), "04524"},
        {fmt::PostalCode(""), ""},
        {Address("서울시 중구", "1번지"), "서울시 중구 1번지"},
        {Address("", "1번지"), ""},
        {NameWithNumber("김수진", "P1"), "김수진(P1)"},
        {BarcodeText("P1"), "*P1*"},
        {GuideWorkplace("H2091", "개인"), "개인수진자"},
        {GuideWorkplace("H2208", "개인"), "개인수진자"},
        {GuideWorkplace("C1", "한국상사"), "한국상사"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(ReceptionPrintTexts, KindTextNamesBothKindsAndLeavesOutMissingOnes)
{
    const QHash<QString, QString> names = {{"07", "특수검진"}, {"02", "일반검진"}, {"09", "배치전검진"}};
    // The return type is written out because the two returns have different types, a QString and
    // nullopt, from which the compiler could not deduce one.
    auto lookup = [&](const QString& code) -> std::optional<QString> {
        if (names.contains(code))
            return names.value(code);
        return std::nullopt;
    };
    const struct {
        const char* pkgcod;
        const char* want;
        bool marked;
    } cases[] = {
        {"P0207", "특수+일반", true},                              // characters 4-5 first
        {"P0902", "일반+배치전", true}, {"P09", "배치전", false},  // no second kind: no "+"
        {"P0955", "배치전", false},                                // no code row for "55"
        {"P5555", "", false},           {"P", "", false},         {"", "", false}, {"P0107", "특수", true},
    };
    // "P0207" is read as "02" and "07"; the second pair is named first and the word "검진" is
    // dropped, giving "특수+일반". An unknown kind such as "55" is left out together with its "+". The
    // first box is marked for a second kind "07" or "02" and stays empty for the short codes and
    // for "55".
    for (const auto& c : cases) {
        EXPECT_EQ(KindText(c.pkgcod, lookup), QString::fromUtf8(c.want)) << c.pkgcod;
        EXPECT_EQ(MarksFirstBox(c.pkgcod), c.marked) << c.pkgcod;
    }
}

// GuideFor takes whether the examinee pays at the desk, whether something was paid, the cashier's
// name if there is one, the stations, the round and a receipt title. Everything is passed in, so
// each combination can be tried without a visit.
TEST(ReceptionPrintTexts, GuideStationsByRoundAndPayment)
{
    const QList<std::pair<QString, QString>> stations = {{"M01", "채혈실"}, {"M02", "내시경실"}, {"M04", "초음파실"}};
    // In round "1" the stations "M02" and "M04" are left out, and each line that remains is
    // followed by an empty one.
    const Guide first = GuideFor(false, true, std::nullopt, stations, "1", "한빛병원 검진센터");
    EXPECT_EQ(first.lines, (QStringList{"□ 채혈실", ""}));
    EXPECT_EQ(first.receiptTitle, "한빛병원 검진센터");  // the institution's own line, nothing fixed
    EXPECT_TRUE(first.paidLineShown);

    // The same stations in round "2" are all kept, so it is the round and not the station list
    // that makes the difference.
    const Guide second = GuideFor(false, true, std::nullopt, stations, "2");
    EXPECT_EQ(second.lines, (QStringList{"□ 채혈실", "", "□ 내시경실", "", "□ 초음파실", ""}));

    // Paying at the desk does three things at once: the cashier comes before the stations, the
    // receipt title is replaced by the fixed one although another was passed in, and the paid line
    // is off.
    const Guide paying = GuideFor(true, false, QString("원무과 수납창구"), stations, "1", "한빛병원 검진센터");
    EXPECT_EQ(paying.lines, (QStringList{"□ 원무과 수납창구", "", "□ 채혈실", ""}));
    EXPECT_EQ(paying.receiptTitle, "원무부 수납 확인");
    EXPECT_FALSE(paying.paidLineShown);
    // Received with nothing paid yet (the workplace pays, or nothing charged so
    // far): no paid line, whatever is owed.
    EXPECT_FALSE(GuideFor(false, false, std::nullopt, stations, "1").paidLineShown);

    // Without the cashier's code row the list starts with the visit's stations.
    EXPECT_EQ(GuideFor(true, false, std::nullopt, stations, "1").lines, (QStringList{"□ 채혈실", ""}));
}

TEST(ReceptionPrintTexts, PresetsAndReportsOfTheCheckBoxes)
{
    const struct {
        const char *kind, *form;
        bool sputum, urine;
        QStringList want;
    } cases[] = {
        {"09", "A", false, false, {"cbx_print17", "cbx_print18", "cbx_print19"}},
        {"01", "1", false, false, {"cbx_print17", "cbx_print18"}},
        {"10", "1", false, false, {"cbx_print17", "cbx_print18"}},
        {"02", "1", false, false, {"cbx_print17"}},
        {"02", "A", true, true, {"cbx_print17", "cbx_print19", "cbx_print30", "cbx_print31"}},
    };
    // The examination sheet is ticked in all these cases. The questionnaire follows the kind and
    // is absent for "02", the guide follows visit form "A", and the two cytology requests follow
    // their own flags.
    for (const auto& c : cases)
        EXPECT_EQ(TickedFor(c.kind, c.form, c.sputum, c.urine), c.want) << c.kind << c.form;

    // The order is not purely numeric: "cbx_print14" comes before "cbx_print13". The holder prints
    // in this order, so the position of its jobs depends on it.
    EXPECT_EQ(PrintOrder(),
              (QStringList{"cbx_print11", "cbx_print12", "cbx_print14", "cbx_print13", "cbx_print15", "cbx_print17",
                           "cbx_print18", "cbx_print19", "cbx_print20", "cbx_print30", "cbx_print31"}));
    // Only the examination sheet changes its report with the visit form. Both cytology requests
    // share "QuickRep13", so the form has to be filled anew for each of them.
    EXPECT_EQ(ReportFor("cbx_print17", "A"), "QuickRep10");
    EXPECT_EQ(ReportFor("cbx_print17", "1"), "QuickRep2");
    EXPECT_EQ(ReportFor("cbx_print30", "A"), "QuickRep13");
    EXPECT_EQ(ReportFor("cbx_print31", "1"), "QuickRep13");
    EXPECT_EQ(Caption("cbx_print31"), "소변세포(Cytospine)");
}

TEST(ReceptionPrintForms, OmrSheetHoldsTheVisitAndItsBarcode)
{
    const report::Document doc = laidOut(sampleData(), "cbx_print11");
    // Checked with ASSERT because the next line indexes the page list.
    ASSERT_EQ(doc.pageCount(), 1);
    const report::Page& p = doc.pages[0];
    EXPECT_EQ(p.report, "QuickRep16");
    const report::Item* bar = p.first("ql_barcd16");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->kind, report::ItemKind::Barcode);
    // The model keeps the bare number. The "*" at both ends belongs to the bars, and a reader does
    // not return it.
    EXPECT_EQ(bar->data, "P1234567");
    EXPECT_FALSE(bar->bars.isEmpty());
    EXPECT_GT(bar->bars.first().height(), 10);  // 35 pt of bars, about 12 mm
    const struct {
        const char *name, *want;
    } fields[] = {{"ql_patnm16", "김수진(P1234567)"},
                  {"ql_resno16", "800101-1 (M/44)"},
                  {"ql_ipsad16", "2020-01-02"},
                  {"ql_orddt16", "2024-03-15"},
                  {"ql_telno16", "010-1234-5678"},
                  {"ql_addrs16", "서울시 중구 1번지"},
                  {"ql_exm161", "●"},
                  {"qr_pkgnm16", "일반검진, 특수검진(소음)"}};
    for (const auto& f : fields)
        EXPECT_EQ(textOf(p, f.name), QString::fromUtf8(f.want)) << f.name;
    EXPECT_EQ(p.first("ql_exm162"), nullptr);

    // Only the package code changes. Its second pair is "03", for which no box is marked, so the
    // item is not laid out at all.
    PrintData other = sampleData();
    other.PKGCOD = "P0103";
    EXPECT_EQ(laidOut(other, "cbx_print11").pages[0].first("ql_exm161"), nullptr);
}

TEST(ReceptionPrintForms, ExaminationSheetLayoutFollowsTheVisitForm)
{
    PrintData d = sampleData();
    // value(0) returns a copy of the page, so it stays valid after the temporary document is gone.
    // If there were no page it would give an empty one, and the comparisons would fail without
    // reading past the end.
    const report::Page a = laidOut(d, "cbx_print17").pages.value(0);
    EXPECT_EQ(a.report, "QuickRep10");
    EXPECT_EQ(textOf(a, "ql_resno10"), "800101-1****** (M/44)");
    // The large number under the barcode leaves out the first letter and is cut to six characters:
    // "P1234567" prints as "123456". The barcode itself still holds the full number.
    EXPECT_EQ(textOf(a, "ql_patno10"), "123456");
    EXPECT_EQ(a.first("ql_patno10")->font.size, 18);
    EXPECT_EQ(a.first("ql_barcd10")->data, "P1234567");
    // Year, month and day stand in three separate fields, "24", "03" and "15", to fit the boxes on
    // the sheet. They are joined here to compare them in one step.
    EXPECT_EQ(textOf(a, "ql_ordyy10") + textOf(a, "ql_ordmm10") + textOf(a, "ql_orddd10"), "240315");
    EXPECT_EQ(textOf(a, "ql_zipcd10"), "123-456");
    {
        PrintData five = d;
        five.ZIPCOD = "04524";  // the present five-digit codes print as they are
        EXPECT_EQ(textOf(laidOut(five, "cbx_print17").pages.value(0), "ql_zipcd10"), "04524");
    }
    EXPECT_EQ(textOf(a, "ql_openn10"), "S123");
    EXPECT_EQ(textOf(a, "ql_insun10"), "12345678901");

    d.EXMTYP = "1";
    const report::Page b = laidOut(d, "cbx_print17").pages.value(0);
    EXPECT_EQ(b.report, "QuickRep2");
    // This layout puts the resident number and the sex with the age in two fields, where the other
    // one has them in a single text.
    EXPECT_EQ(textOf(b, "ql_resno2"), "800101-1******");
    EXPECT_EQ(textOf(b, "ql_sexag2"), "(M/44)");
    // The two layouts stand on their own margins.
    EXPECT_NE(a.first("ql_pname10")->rect.topLeft(), b.first("ql_pname2")->rect.topLeft());
}

TEST(ReceptionPrintForms, QuestionnairePrintsOneBandPerQuestionAndGrowsForLongOnes)
{
    PrintData d = sampleData();
    // The middle question is made long enough to need several lines. The short ones on both sides
    // show that the growth moves only what comes after it.
    d.questions = {"귀가 울린다", QString("말소리가 잘 들리지 않아 대화 중에 다시 묻는 일이 많고 ").repeated(3),
                   "어지럽다"};
    const report::Document doc = laidOut(d, "cbx_print18");
    ASSERT_EQ(doc.pageCount(), 1);
    const report::Page& p = doc.pages[0];
    EXPECT_EQ(textOf(p, "ql_title11"), " 특수건강진단 문진표 ");
    EXPECT_EQ(textOf(p, "ql_resno11"), "800101-1****** (M/44)");
    EXPECT_EQ(textOf(p, "ql_colti11"), "설    문    내    용");
    EXPECT_EQ(textOf(p, "ql_scala115"), "매우 심함");
    EXPECT_EQ(textOf(p, "ql_scalb115"), "항상");
    EXPECT_EQ(textOf(p, "ql_dept11"), "직업·환경의학센터 검진과");
    EXPECT_EQ(textOf(p, "ql_issue11"), "발행일자:");
    EXPECT_EQ(p.first("QRImage11"), nullptr);  // no logo set

    const auto rows = p.find("ql_quest11");
    // Checked with ASSERT because the rows are indexed up to 2 below.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0]->lines.join(""), "귀가 울린다");
    EXPECT_EQ(rows[2]->lines.join(""), "어지럽다");
    EXPECT_GT(rows[1]->lines.size(), 1);
    EXPECT_EQ(p.find("ql_answ111").size(), 3);
    EXPECT_EQ(textOf(p, "ql_answ113"), "③");
    // A normal row is 7 mm; the wrapped question pushes the next row down by its height.
    EXPECT_NEAR(rows[1]->rect.top() - rows[0]->rect.top(), 7, 1e-6);
    EXPECT_GT(rows[2]->rect.top() - rows[1]->rect.top(), 7 + 1);
    EXPECT_NEAR(rows[2]->rect.top() - rows[1]->rect.top(), 1 + rows[1]->rect.height(), 1e-6);

    // Laid out again, the cursor starts from the first question.
    auto f = MakeReceptionForms();
    FillReceptionForms(*f, d, sampleSettings());
    LayoutChosen(*f, "cbx_print18", d);
    EXPECT_EQ(LayoutChosen(*f, "cbx_print18", d).pages[0].find("ql_quest11")[0]->lines.join(""), "귀가 울린다");

    // Without questions the band is not repeated at all, yet the page with the examinee's heading
    // must still come out.
    d.questions.clear();
    const report::Page empty = laidOut(d, "cbx_print18").pages.value(0);
    EXPECT_TRUE(empty.find("ql_quest11").isEmpty());
    EXPECT_EQ(textOf(empty, "ql_patnm11"), "김수진");
}

TEST(ReceptionPrintForms, GuideShowsStationsAndThePaidLineOnStatementPaper)
{
    // Printed years later, the guide reads the age of its visit's day.
    const ProgramDay later(QDate(2027, 1, 2));
    PrintData d = sampleData();
    const report::Page p = laidOut(d, "cbx_print19").pages.value(0);
    EXPECT_EQ(textOf(p, "ql_sexag12"), "M / 44");
    EXPECT_EQ(p.report, "QuickRep12");
    EXPECT_NEAR(p.paperMm.width(), 139.7, 1e-6);
    EXPECT_NEAR(p.paperMm.height(), 215.9, 1e-6);
    // The station lines are joined with line breaks, so the empty entries become blank lines and
    // the text ends with a break.
    EXPECT_EQ(textOf(p, "qm_stati12"), "□ 채혈실\n\n□ 방사선실\n");
    EXPECT_EQ(textOf(p, "ql_resno12"), "800101-1");
    EXPECT_EQ(textOf(p, "ql_rcpti12"), "직업·환경의학센터 검진과");  // the department line of the settings
    EXPECT_EQ(textOf(p, "ql_paidl12"), "수  납  필");
    EXPECT_EQ(textOf(p, "ql_custn12"), "한국상사");
    EXPECT_EQ(textOf(p, "ql_instn12"), "직업환경병원");
    EXPECT_EQ(textOf(p, "ql_place12"), "***  가셔야할 장소 ***");
    {
        // Without a department line the institution's name stands there.
        auto f = MakeReceptionForms();
        FormSettings noDepartment = sampleSettings();
        noDepartment.department.clear();
        FillReceptionForms(*f, d, noDepartment);
        EXPECT_EQ(textOf(LayoutChosen(*f, "cbx_print19", d).pages.value(0), "ql_rcpti12"), "직업환경병원");
    }
    // The paid line must be absent and not just empty. The flag stays false for the rest of the
    // test, so the next case differs by payment at the desk and by workplace only.
    d.paid = false;  // received, nothing paid yet
    EXPECT_EQ(laidOut(d, "cbx_print19").pages.value(0).first("ql_paidl12"), nullptr);

    d.payAtDesk = true;
    d.CUSTCD = "H2091";
    const report::Page paying = laidOut(d, "cbx_print19").pages.value(0);
    // The fixed payment title goes before the department line that the same settings gave above.
    EXPECT_EQ(textOf(paying, "ql_rcpti12"), "원무부 수납 확인");
    EXPECT_EQ(paying.first("ql_paidl12"), nullptr);
    // The workplace code "H2091" decides this text. The visit still carries the name of the
    // workplace, which is not printed.
    EXPECT_EQ(textOf(paying, "ql_custn12"), "개인수진자");
}

TEST(ReceptionPrintForms, WholeSheetAndEmptyFields)
{
    const report::Page p = laidOut(sampleData(), "cbx_print20").pages.value(0);
    // The title is made of three items with the number in the middle. Joined they must read as one
    // line, and PapersReadFromTheirPdf checks that they do not overlap on paper.
    EXPECT_EQ(textOf(p, "ql_title15") + textOf(p, "ql_patnu15") + textOf(p, "ql_close15"),
              "건강검진 기초검사 및 문진표 (ID-NO:P1234567)");
    EXPECT_EQ(textOf(p, "ql_patnu15"), "P1234567");
    EXPECT_EQ(textOf(p, "qr_kindt15"), "특수+일반\n일반검진, 특수검진(소음)");
    EXPECT_EQ(textOf(p, "ql_exdat15"), "2024 년  03 월  15 일");
    EXPECT_EQ(textOf(p, "ql_jbgsn15"), "중부지사");
    EXPECT_EQ(textOf(p, "ql_cap1510"), "현작업부서명");
    // Plain paper: the institution's name and telephone, as on the guide.
    EXPECT_EQ(textOf(p, "ql_instn15"), "직업환경병원");
    EXPECT_EQ(textOf(p, "ql_telli15"), "전화 02-000-0000");

    // An examinee and workplace not found: the fields print empty, the captions stay.
    PrintData bare;
    bare.PATNUM = "P9";
    bare.PATNME = "무명";
    const report::Page e = laidOut(bare, "cbx_print20").pages.value(0);
    // A field without a value is left off the page, so each is checked for null. Captions are
    // separate items and stay.
    for (const char* name : {"ql_addrs15", "ql_zipcd15", "ql_ipsad15", "ql_exdat15", "ql_jbgsn15"})
        EXPECT_EQ(e.first(name), nullptr) << name;
    EXPECT_EQ(textOf(e, "ql_cap158"), "우편번호");

    // The guide derives sex and age from the resident number: none, or one
    // without a date of birth, leaves that field empty and the rest prints.
    for (const char* resno : {"", "99133A"}) {
        // The second number has a month of 13 and a letter in it, so no date of birth can be read
        // from it.
        bare.RESNO = resno;
        const report::Page g = laidOut(bare, "cbx_print19").pages.value(0);
        EXPECT_EQ(g.first("ql_sexag12"), nullptr) << resno;
        EXPECT_EQ(textOf(g, "ql_patnm12"), "무명") << resno;
    }
}

namespace {

// Looks each program up on the search path and stops at the first one that is not there, so true
// means that all of them can be started.
bool printHaveTools(std::initializer_list<const char*> tools)
{
    for (const char* t : tools)
        if (QStandardPaths::findExecutable(t).isEmpty())
            return false;
    return true;
}

}  // namespace

TEST(ReceptionPrintForms, PdfOfTheOmrSheetAndTheGuideReadsBack)
{
    if (!printHaveTools({"pdftotext", "pdftoppm", "zbarimg"})) {
        // On a build server, where CI is set, a tool that is not installed fails the test, so the
        // check cannot drop out unnoticed. On a developer's machine the test is only skipped.
        if (!qEnvironmentVariableIsEmpty("CI"))
            FAIL() << "poppler-utils and zbar-tools are needed";
        GTEST_SKIP() << "poppler-utils or zbar-tools not installed";
    }
    QTemporaryDir dir;
    const PrintData d = sampleData();
    // The order fixes the page numbers used below: the OMR sheet is page 1, the guide page 2 and
    // the whole sheet page 3.
    report::Document doc = laidOut(d, "cbx_print11");
    doc.append(laidOut(d, "cbx_print19"));
    doc.append(laidOut(d, "cbx_print20"));
    const QString path = dir.filePath("reception.pdf");
    const report::PdfResult r = report::writePdf(doc, path);
    ASSERT_TRUE(r.ok) << qPrintable(r.error);
    EXPECT_EQ(r.pages, 3);

    // The guide's texts (compared without blanks: -layout spreads them by
    // position) and the examinee number where the model put it.
    auto pdfText = [&](const QStringList& args, const char* page = "2") {
        QProcess p;
        p.start("pdftotext", args + QStringList{"-f", page, "-l", page, path, "-"});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    QString guide = pdfText({"-layout"});
    guide.remove(QRegularExpression("\\s"));
    for (const char* want :
         {"원내건강검진안내서", "***가셔야할장소***", "□채혈실", "□방사선실", "수납필", "직업환경병원", "전화02-000-0000"})
        EXPECT_TRUE(guide.contains(QString::fromUtf8(want))) << want;
    QString whole = pdfText({"-layout"}, "3");
    // Control characters are removed along with the blanks, so that the expected titles can be
    // compared as one unbroken text.
    whole.remove(QRegularExpression("[\\s\\x{1}-\\x{1f}]"));
    for (const char* want : {"건강검진기초검사및문진표", "직업환경병원", "전화02-000-0000"})
        EXPECT_TRUE(whole.contains(QString::fromUtf8(want))) << want;
    const QString html = pdfText({"-bbox"});
    const QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>P1234567</word>)re");
    const QRegularExpressionMatch m = word.match(html);
    ASSERT_TRUE(m.hasMatch());
    // The document counts pages from 0 and pdftotext from 1, so index 1 is the guide that was read
    // as page 2.
    const report::Item* number = doc.pages[1].first("ql_patnu12");
    ASSERT_NE(number, nullptr);
    // The model measures in millimetres and the PDF in points, 72 to the inch of 25.4 mm. A left
    // edge at 10 mm would be expected at about 28.3 points.
    EXPECT_NEAR(m.captured(1).toDouble(), number->rect.left() / 25.4 * 72, 1.0);
    EXPECT_NEAR(m.captured(2).toDouble(), number->rect.top() / 25.4 * 72, 1.5);

    // Draws the first page at 300 dots per inch and lets a barcode reader decode the picture,
    // which proves that the printed bars can be read and not only that the model holds the right
    // number.
    QProcess::execute("pdftoppm", {"-r", "300", "-f", "1", "-l", "1", "-png", path, dir.filePath("page")});
    QProcess bar;
    bar.start("zbarimg", {"-q", dir.filePath("page-1.png")});
    bar.waitForFinished(60000);
    EXPECT_EQ(QString::fromUtf8(bar.readAllStandardOutput()).trimmed(), "CODE-39:P1234567");
}

// What the papers print, read back from their PDF: the guide's paid line only
// for a paid visit, the resident number masked on the sheets the examinee
// carries, and the whole sheet's title clear of the examinee number beside it.
TEST(ReceptionPrintForms, PapersReadFromTheirPdf)
{
    if (!printHaveTools({"pdftotext"})) {
        if (!qEnvironmentVariableIsEmpty("CI"))
            FAIL() << "poppler-utils are needed";
        GTEST_SKIP() << "poppler-utils not installed";
    }
    QTemporaryDir dir;
    // The unpaid guide goes in first as page 1. The loop then adds the paid guide, the whole
    // sheet, the examination sheet and the questionnaire as pages 2 to 5.
    PrintData unpaid = sampleData();
    unpaid.paid = false;
    report::Document doc = laidOut(unpaid, "cbx_print19");
    for (const char* box : {"cbx_print19", "cbx_print20", "cbx_print17", "cbx_print18"})
        doc.append(laidOut(sampleData(), QString::fromLatin1(box)));
    const QString path = dir.filePath("papers.pdf");
    const report::PdfResult r = report::writePdf(doc, path);
    ASSERT_TRUE(r.ok) << qPrintable(r.error);
    ASSERT_EQ(r.pages, 5);
    auto pdfText = [&](const QStringList& args, int page) {
        QProcess p;
        p.start("pdftotext", args + QStringList{"-f", QString::number(page), "-l", QString::number(page), path, "-"});
        p.waitForFinished(60000);
        QString t = QString::fromUtf8(p.readAllStandardOutput());
        // The blanks stay in the -bbox output, because the pattern below needs those between the
        // attributes. Only the plain text is squeezed.
        if (!args.contains("-bbox"))
            t.remove(QRegularExpression("[\\s\\x{1}-\\x{1f}]"));
        return t;
    };
    EXPECT_FALSE(pdfText({"-layout"}, 1).contains("수납필"));
    EXPECT_TRUE(pdfText({"-layout"}, 2).contains("수납필"));
    // These are the three sheets with a masked number. The guide is not among them, as it prints
    // only "800101-1" without the stars.
    for (int page : {3, 4, 5}) {
        const QString text = pdfText({"-layout"}, page);
        EXPECT_TRUE(text.contains("800101-1******")) << page;
        EXPECT_FALSE(text.contains("800101-1234567")) << page;
    }
    // No word of the whole sheet's title line overlaps another.
    const QString html = pdfText({"-bbox"}, 3);
    const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<std::pair<QRectF, QString>> titleLine;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QRectF box(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                         QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        // Positions are in points, so 20 mm is converted to about 56.7. Words whose top lies above
        // that line belong to the title.
        if (box.top() < 20 / 25.4 * 72)  // the title band, 10 mm margin and 8 mm down
            titleLine.append({box, m.captured(5)});
    }
    QStringList words;
    for (const auto& w : titleLine)
        words << w.second;
    // Without this check the loops below would pass on an empty list, for example if the pattern
    // no longer matched the output.
    EXPECT_TRUE(words.join(' ').contains("P1234567")) << words.join(' ').toStdString();
    // Compares each pair of words once. Boxes that do not meet give an intersection of width 0,
    // and a tenth of a point is allowed for rounding.
    for (int a = 0; a < titleLine.size(); ++a)
        for (int b = a + 1; b < titleLine.size(); ++b)
            EXPECT_FALSE(titleLine[a].first.intersected(titleLine[b].first).width() > 0.1)
                << titleLine[a].second.toStdString() << " over " << titleLine[b].second.toStdString();
}

// ---- With the database ----

class PrintTest : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMOCODET", "IMEXAMAT", "IMEXAMMT",
                "QVSITEMT", "IMRESVPT", "IMRECEMT", "IMCUSTAT", "IMJUDGMT", "IMJUDGNT", "IMEXAMDT",
                "IMPAKGDT", "IMPAKGMT", "IMOITEMT", "IMPOLL1T", "IMMEMOMT", "IMMAGAMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        resetTestSettings();
        today = QDate::currentDate().toString("yyyyMMdd");
        year = QString::number(QDate::currentDate().year());
        put("IMPATBAT", {{"PATNUM", "P1"},
                         {"RESNO", "8001011234567"},
                         {"PATNME", "김수진"},
                         {"IPSADT", "20200102"},
                         {"DEPTNM", "생산부"},
                         {"ZIPCOD", "123456"},
                         {"ADDRS1", "서울시 중구"},
                         {"ADDRS2", "1번지"},
                         {"TELNO1", "02-123-4567"},
                         {"TELNO2", "010-1234-5678"},
                         {"PROGNM", "도장"}});
        put("IMCUSTMT", {{"CUSTCD", "C1"},
                         {"CUSTYP", "1"},
                         {"CUSTNM", "한국상사"},
                         {"OPENNO", "S123"},
                         {"JBGSNM", "중부지사"},
                         {"USETYP", "Y"}});
        code("KND", "07", "특수검진");
        code("KND", "09", "배치전검진");
        code("KND", "01", "일반검진");
        code("MNT", "M00", "원무과 수납창구");
        code("MNT", "M01", "채혈실");
        code("MNT", "M02", "내시경실");
        code("ORG", "O1", "청각", "1");
        // A question's code row names its organ, "O1", and carries a sequence number. "Q2" is
        // stored before "Q1", while the questions are expected back as Q1 and then Q2.
        code("QUS", "Q2", "O1", "2");
        code("QUS", "Q1", "O1", "1");
        code("DOT", "D1", "이의사");
        put("IMMEMOMT", {{"GRPCOD", "RSV"}, {"REMARK", "검진 전날 저녁 9시 이후 금식"}});
        // Two packages are attached to the visit so that the joined name list can be checked,
        // separator included.
        for (const auto& [pkg, name] : {std::pair{"P09A", "배치전 소음"}, std::pair{"P01A", "일반 기본"}}) {
            put("IMPAKGMT", {{"EXAMYY", year}, {"EXMSEQ", "1"}, {"PKGCOD", pkg}, {"PKGNME", name}, {"ORDTYP", "1"}});
            put("IMRESVPT", {{"PATNUM", "P1"},
                             {"EXMDAT", today},
                             {"EXMSBK", "1"},
                             {"EXMTYP", "A"},
                             {"EXMKND", "09"},
                             {"EXMSEQ", "1"},
                             {"PKGCOD", pkg},
                             {"PKGNME", name},
                             {"PKGTYP", pkg == std::string("P09A") ? "09" : "01"},
                             {"ORDDAT", today},
                             {"EXAMYY", year}});
        }
        // Both answers belong to round "1". A visit of round "2" must therefore come back without
        // questions, which the gathering test checks.
        for (const auto& [que, text] : {std::pair{"Q1", "귀가 울린다"}, std::pair{"Q2", "잘 안 들린다"}})
            put("IMPOLL1T", {{"PATNUM", "P1"},
                             {"EXMDAT", today},
                             {"EXMSBK", "1"},
                             {"EXMTYP", "A"},
                             {"EXMKND", "09"},
                             {"EXMSEQ", "1"},
                             {"ORDDAT", today},
                             {"QUECOD", que},
                             {"QUENME", text},
                             {"QUEVAL", "3"}});
        item("B1", 1);
        item("E1", 2);
        // These rows link an examination item to the station that performs it: "B1" leads to "M01"
        // and "E1" to "M02". The guide's station list comes from the ordered items through this
        // link.
        put("IMOCODET", {{"GRPCOD", "MNT"}, {"DTLCOD", "M01"}, {"DTLCD2", "B1"}, {"USETYP", "Y"}});
        put("IMOCODET", {{"GRPCOD", "MNT"}, {"DTLCOD", "M02"}, {"DTLCD2", "E1"}, {"USETYP", "Y"}});
        visit();
    }
    void code(const char* group, const char* dtl, const char* name, const char* seq = "1")
    {
        put("IMOCODMT", {{"GRPCOD", group}, {"DTLCOD", dtl}, {"DTLNME", name}, {"DTLSEQ", seq}, {"USETYP", "Y"}});
    }
    // ordnum is the item's place in the order, and 0 marks an item that has a row but is not
    // ordered. The cytology test uses both kinds.
    void item(const char* exmcod, int ordnum, const char* usetyp = "Y")
    {
        put("IMEXAMMT", {{"PATNUM", "P1"},
                         {"EXMDAT", today},
                         {"EXMSBK", "1"},
                         {"EXMTYP", "A"},
                         {"EXMKND", "09"},
                         {"EXMSEQ", "1"},
                         {"ORDDAT", today},
                         {"ORDNUM", QString::number(ordnum)},
                         {"EXMCOD", exmcod},
                         {"USETYP", usetyp},
                         {"EXAMYY", year}});
    }
    void visit()
    {
        put("IMRESVMT", {{"PATNUM", "P1"},
                         {"EXMDAT", today},
                         {"EXMSBK", "1"},
                         {"EXMTYP", "A"},
                         {"EXMKND", "09"},
                         {"EXMSEQ", "1"},
                         {"ORDDAT", today},
                         {"STATUS", "B"},
                         {"CUSTCD", "C1"},
                         {"PKGCOD", "P0907"},
                         {"PKGAMT", "30000"},
                         {"CSTAMT", "30000"},
                         {"INSAMT", "0"},
                         {"PADAMT", "0"},
                         {"CADAMT", "0"},
                         {"IADAMT", "0"},
                         {"EXAMYY", year},
                         {"INSUNO", "12345678901"}});
    }
    // Holds what a caller knows before anything is read: the key, the workplace, the package code
    // and the name. The remaining texts start empty, so whatever a test finds in them came from
    // the database.
    PrintData keyed() const
    {
        PrintData d;
        d.PATNUM = "P1";
        d.EXMDAT = today;
        d.EXMSBK = "1";
        d.EXMTYP = "A";
        d.EXMKND = "09";
        d.EXMSEQ = "1";
        d.ORDDAT = today;
        d.CUSTCD = "C1";
        d.PKGCOD = "P0907";
        d.PATNME = "김수진";
        return d;
    }
    QString today, year;
};

TEST_P(PrintTest, GatherReadsTheExamineeWorkplacePackagesQuestionsAndStations)
{
    PrintData d = keyed();
    // Fills the given object in place, using the key and codes already in it. They have to be set
    // before the call.
    GatherVisitData(d);
    EXPECT_EQ(d.RESNO, "8001011234567");
    EXPECT_EQ(d.DEPTNM, "생산부");
    EXPECT_EQ(d.PROGNM, "도장");
    EXPECT_EQ(d.TELNO2, "010-1234-5678");
    EXPECT_EQ(d.OPENNO, "S123");
    EXPECT_EQ(d.JBGSNM, "중부지사");
    EXPECT_EQ(d.packageNames, "배치전 소음, 일반 기본");
    // The visit's "P0907" names "07" first and then "09", with the names taken from the code rows
    // stored in SetUp.
    EXPECT_EQ(d.kindText, "특수+배치전");
    EXPECT_EQ(d.questions, (QStringList{"귀가 울린다", "잘 안 들린다"}));
    // First round: the endoscopy station M02 is left out.
    EXPECT_EQ(d.stations, (QStringList{"□ 채혈실", ""}));
    EXPECT_EQ(d.notice, "검진 전날 저녁 9시 이후 금식");

    // Round "2" has neither answers nor items in the fixture, so only the cashier's line can
    // appear, and only because of payAtDesk.
    PrintData paying = keyed();
    paying.EXMSEQ = "2";
    paying.payAtDesk = true;
    GatherVisitData(paying);
    EXPECT_TRUE(paying.questions.isEmpty());
    EXPECT_EQ(paying.stations, (QStringList{"□ 원무과 수납창구", ""}));  // no items of round 2

    // Nothing found: the fields stay empty.
    PrintData unknown = keyed();
    // The examinee, the workplace and the package code are all replaced by ones without rows, so
    // each of the lookups comes back empty in a single call.
    unknown.PATNUM = "P9";
    unknown.CUSTCD = "C9";
    unknown.PKGCOD = "P";
    GatherVisitData(unknown);
    EXPECT_TRUE(unknown.RESNO.isEmpty());
    EXPECT_TRUE(unknown.OPENNO.isEmpty());
    EXPECT_TRUE(unknown.packageNames.isEmpty());
    EXPECT_TRUE(unknown.kindText.isEmpty());
}

TEST_P(PrintTest, CytologyItemsTickTheirRequestsAndFillSlipAndClass)
{
    // The starting point: kind "09" gives the questionnaire and form "A" the guide, and there is
    // no cytology item yet.
    EXPECT_EQ(TickedForVisit(keyed()), (QStringList{"cbx_print17", "cbx_print18", "cbx_print19"}));
    item("CY1001SP", 3);
    item("C5931", 0);  // not ordered
    put("IMOITEMT", {{"HOSCOD", "H01"}, {"EXMCOD", "CY1001SP"}, {"SOUCOD", "CY-77"}, {"SLIPCD", "L52"}});
    put("IMOITEMT", {{"HOSCOD", "H01"}, {"EXMCOD", "C5931"}, {"SOUCOD", "UC-1"}, {"SLIPCD", "L52"}});
    // Both items now have a row, but "C5931" has order number 0, so only the sputum request is
    // added.
    EXPECT_EQ(TickedForVisit(keyed()), (QStringList{"cbx_print17", "cbx_print18", "cbx_print19", "cbx_print30"}));

    PrintData d = keyed();
    d.SEX = "M";
    d.AGE = "44";
    d.DOCTOR = "이의사";
    // One set of forms serves both requests, as in a real print run, where the second must not
    // show what the first left behind.
    auto f = MakeReceptionForms();
    FillReceptionForms(*f, d, sampleSettings());
    const report::Page sputum = LayoutChosen(*f, "cbx_print30", d).pages.value(0);
    EXPECT_EQ(sputum.report, "QuickRep13");
    EXPECT_EQ(textOf(sputum, "ql_testl13"), "⊙ Direct smear(SputumCytology)");
    EXPECT_EQ(textOf(sputum, "ql_speci13"), "⊙ Respiratory T(Expectoration)");
    EXPECT_EQ(textOf(sputum, "ql_slipc13"), "L52");
    EXPECT_EQ(textOf(sputum, "ql_class13"), "CY-77");
    EXPECT_EQ(textOf(sputum, "ql_sexag13"), "M / 44");
    EXPECT_EQ(textOf(sputum, "ql_docto13"), "이의사");
    EXPECT_EQ(textOf(sputum, "ql_rslt135"), "5. 기타 (                    )");

    // The urine item is not ordered: its request, laid out next from the same
    // form as in one print, carries no slip or class of the sputum request.
    const report::Page urine = LayoutChosen(*f, "cbx_print31", d).pages.value(0);
    EXPECT_EQ(textOf(urine, "ql_testl13"), "⊙ Aspiration Cytology");
    EXPECT_EQ(textOf(urine, "ql_speci13"), "⊙ Urine(Voiding)");
    // "C5931" has its own slip and class in IMOITEMT, yet neither may be printed, since the item
    // is not ordered.
    EXPECT_EQ(urine.first("ql_slipc13"), nullptr);
    EXPECT_EQ(urine.first("ql_class13"), nullptr);
}

TEST_P(PrintTest, HolderTicksKind09FormAAndPrintsTheTickedFormsInOrderOnTheDefaultPrinter)
{
    // Takes the place of the system's printers and records each job. The first name in the list
    // acts as the default, which is where the jobs are expected.
    drive::FakePrinters printers({"Office Laser", "ZDesigner"});
    PrintData d = keyed();
    GatherVisitData(d);
    // A QPointer becomes null when its dialog is destroyed. The check near the end uses this to
    // see that the holder did not delete itself.
    QPointer<QDialog> dlg = qvs::DialogRegistry::create("IMD010F2", nullptr);
    ASSERT_FALSE(dlg.isNull());
    EXPECT_EQ(dlg->windowTitle(), "인쇄 - IMD010F2");
    // A dialog made by its form name is known only as a QDialog, so the visit is handed over as a
    // property. The holder must copy it into data and set its ticks at that moment.
    dlg->setProperty("printData", QVariant::fromValue(d));
    auto* holder = qobject_cast<TIMD010F2*>(dlg.data());
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->data.questions.size(), 2);
    for (const QString& name : PrintOrder()) {
        auto* c = dlg->findChild<QCheckBox*>(name);
        ASSERT_NE(c, nullptr) << qPrintable(name);
        EXPECT_EQ(c->text(), Caption(name));
        const bool want = name == "cbx_print17" || name == "cbx_print18" || name == "cbx_print19";
        EXPECT_EQ(c->isChecked(), want) << qPrintable(name);
    }
    // Added by hand to the three preset ticks. It is first in PrintOrder, so four jobs are
    // expected with "QuickRep16" in front and the guide last, at index 3.
    dlg->findChild<QCheckBox*>("cbx_print11")->setChecked(true);
    dlg->show();
    // The guide names the institution: the code row's name, [Institution] Telephone.
    put("IMOCODMT", {{"GRPCOD", "HOS"}, {"DTLCOD", "H01"}, {"DTLNME", "직업환경병원"}, {"USETYP", "Y"}});
    qvs::Config::setValue("Institution/Telephone", "02-555-0101");
    // The older setting gets a different text, which shows that the institution's telephone is the
    // one printed.
    qvs::Config::setValue("REPORT/TelephoneLine", "옛 전화");
    dlg->findChild<QPushButton*>("bbt_print")->click();
    // Both settings are cleared right after the print and before the first ASSERT, which would
    // leave the test at once and let later tests see them.
    qvs::Config::setValue("Institution/Telephone", "");
    qvs::Config::setValue("REPORT/TelephoneLine", "");
    ASSERT_EQ(printers.jobs.size(), 4u);
    EXPECT_EQ(textOf(printers.jobs[3].doc.pages.value(0), "ql_instn12"), "직업환경병원");
    EXPECT_EQ(textOf(printers.jobs[3].doc.pages.value(0), "ql_telli12"), "02-555-0101");
    const char* const order[] = {"QuickRep16", "QuickRep10", "QuickRep11", "QuickRep12"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(printers.jobs[i].report(), order[i]);
        EXPECT_EQ(printers.jobs[i].printer, "Office Laser");
        EXPECT_EQ(printers.jobs[i].pages, 1);
    }
    EXPECT_EQ(printers.jobs[2].name, "특수건강진단 문진표 - A4");
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(dlg.isNull());  // made by form name: its opener frees it
    delete dlg.data();
}

TEST_P(PrintTest, AdministratorPreviewsEachTickedFormAndPrintsNothing)
{
    drive::FakePrinters printers({"Office Laser", "ZDesigner"});
    qvs::Config::setValue("AdministratorId", "QVSADMIN");
    // The user's id differs from the configured one in its letter case only and must still be
    // recognised as the administrator.
    G_UserId = "qvsadmin";
    int previews = 0;
    QStringList titles;
    // Handles every modal window and not just the next one, since each ticked form opens its own
    // preview. Message boxes are accepted too, because an open one would block the click for good.
    drive::Modals modals(drive::Modals::Every{}, [&](QWidget* w) {
        if (auto* p = qobject_cast<report::ReportPreview*>(w)) {
            ++previews;
            titles << p->windowTitle();
            p->findChild<QPushButton*>("bbt_close")->click();
        } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
            box->accept();
        }
    });
    auto* holder = new TIMD010F2;
    holder->setData(keyed());
    holder->show();
    holder->findChild<QPushButton*>("bbt_print")->click();
    qvs::Config::setValue("AdministratorId", "");
    // One preview for each of the three preset ticks, and no job at any printer.
    EXPECT_EQ(previews, 3);
    EXPECT_TRUE(printers.jobs.empty());
    EXPECT_TRUE(titles.value(0).contains("건강진단 수검표 - 양식")) << qPrintable(titles.value(0));
}

TEST_P(PrintTest, ExitClosesWithoutPrinting)
{
    drive::FakePrinters printers({"Office Laser", "ZDesigner"});
    auto* holder = new TIMD010F2;
    holder->setData(keyed());
    holder->show();
    holder->findChild<QPushButton*>("bbt_exit")->click();
    EXPECT_TRUE(printers.jobs.empty());
    // Rejected tells the opener that nothing was printed. A finished print ends with Accepted
    // instead.
    EXPECT_EQ(holder->result(), QDialog::Rejected);
}

TEST_P(PrintTest, DeskPrintHandsTheLoadedVisitToTheHolder)
{
    drive::FakePrinters printers({"Office Laser", "ZDesigner"});
    TIMD010F1 desk;
    desk.Cur.PATNUM = "P1";
    desk.Cur.EXMDAT = today;
    desk.Cur.EXMSBK = "1";
    desk.Cur.EXMTYP = "A";
    desk.Cur.EXMKND = "09";
    desk.Cur.EXMSEQ = "1";
    desk.Cur.ORDDAT = today;
    // The load takes the workplace, insurance number and package from the stored visit. The name,
    // sex and age are then written into the panels, and the payment type is chosen last, so that
    // the load cannot overwrite them.
    desk.LoadVisit();
    desk.findChild<QLabel*>("pn_patnme")->setText("김수진");
    desk.findChild<QLabel*>("pn_sex")->setText("M");
    desk.findChild<QLabel*>("pn_age")->setText("44");
    desk.findChild<QRadioButton*>("rg_custyp_2")->setChecked(true);  // 수납
    PrintData seen;
    QStringList ticked;
    drive::Modals modals(drive::Modals::Every{}, [&](QWidget* w) {
        if (auto* h = qobject_cast<TIMD010F2*>(w)) {
            // The data is copied while the holder is still open, because the handler closes it and
            // the comparisons follow only after the click has returned.
            seen = h->data;
            for (const QString& name : PrintOrder())
                if (h->findChild<QCheckBox*>(name)->isChecked())
                    ticked << name;
            h->findChild<QPushButton*>("bbt_exit")->click();
        }
    });
    auto* print = desk.findChild<QPushButton*>("bbt_print");
    // A click on a disabled button does nothing in Qt, so without this check the test would only
    // report empty fields.
    ASSERT_TRUE(print->isEnabled());
    print->click();
    EXPECT_EQ(seen.PATNUM, "P1");
    EXPECT_EQ(seen.ORDDAT, today);
    EXPECT_EQ(seen.PATNME, "김수진");
    EXPECT_EQ(seen.CUSTNM, "한국상사");
    EXPECT_EQ(seen.INSUNO, "12345678901");
    // The key and codes come from the loaded visit, while the kind text and the resident number
    // show that the desk also gathers the rest before it opens the holder.
    EXPECT_EQ(seen.PKGCOD, "P0907");
    EXPECT_EQ(seen.kindText, "특수+배치전");
    EXPECT_EQ(seen.RESNO, "8001011234567");
    EXPECT_TRUE(seen.payAtDesk);
    // The choice of payment at the desk has reached the guide: the cashier stands before the
    // stations.
    EXPECT_EQ(seen.stations.value(0), "□ 원무과 수납창구");
    EXPECT_EQ(ticked, (QStringList{"cbx_print17", "cbx_print18", "cbx_print19"}));
    EXPECT_TRUE(printers.jobs.empty());
}

// Without this instantiation none of the PrintTest bodies would run; the tests of the texts and
// forms above do not need it.
QVS_BOTH_ENGINES(PrintTest);
