/*
 * Lays out the opinion print from documents built by hand, so these tests need no database. ofRow,
 * ofFindings and ofPrint make the input, MakeOpinionForm turns it into a form and report::layout
 * into pages, whose items are then read back by name through ofText. The four layouts share one
 * input, so a difference between two expectations comes from the layout and not from the data. The
 * tests keep no common state.
 */
#include "support/ScreenDriver.h"
#include "reports/OpinionForms.h"

#include "platform/report/Layout.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace op = opinion;

namespace {

QString ofU(const char* s)
{
    return QString::fromUtf8(s);
}

// An empty patnum makes a continuation row: the name is left blank as well, as on the second and
// later lines of one examinee. Measures and after-care carry different texts on purpose, so that a
// test can tell which of the two a layout prints.
op::OpinionRow ofRow(const QString& patnum, const QString& lineCount, bool last)
{
    op::OpinionRow r;
    r.PATNUM = patnum;
    r.PATNME = patnum.isEmpty() ? QString() : ofU("김철수");
    r.DEPTNM = ofU("생산부");
    r.workYears = "0510";
    r.factors = ofU("소음\r\n분진");
    r.healthClass = "C1";
    r.finding = ofU("빈혈");
    r.abnormalItems = ofU("혈색소: 11.0");
    r.measures = ofU("추적검사 요망");
    r.afterCare = ofU("추적관찰");
    r.suitability = ofU("가");
    r.lineCount = lineCount;
    r.lastOfExaminee = last;
    return r;
}

// Two examinees in three rows: P1 with a first and a last line, then P2 with a single one. The
// line counts 9, 3 and empty give the rows different heights.
op::OpinionDocument ofFindings()
{
    op::OpinionDocument d;
    d.findings = true;
    d.targetCount = 2;
    d.rows = {ofRow("P1", "9", false), ofRow("", "3", true), ofRow("P2", "", true)};
    return d;
}

// Leaves sealFile and logoFile unset; the picture test fills them in itself.
op::OpinionPrint ofPrint(int layout)
{
    op::OpinionPrint p;
    p.layout = layout;
    p.workplace = ofU("한국상사");
    p.firstDate = "2026-01-05";
    p.lastDate = "2026-03-20";
    p.issueDate = QDate(2026, 4, 2);
    p.institution = ofU("종합병원");
    p.doctor = ofU("이의사");
    return p;
}

QString ofText(const report::Page& page, const QString& name, int n = 0)
{
    const auto items = page.find(name);
    return n < items.size() ? items[n]->lines.join('|') : QStringLiteral("<none>");
}

}  // namespace

TEST(OpinionForm, EachLayoutPrintsItsColumnsAndHeaderLabels)
{
    struct Case {
        int layout;
        const char *report, *detail, *workplace, *period;
        bool factors;
        QString years, opinion, finding;
    };
    // Layouts 1 and 3 have the factor column, 2 and 4 do not. Layouts 1 and 2 print the work years
    // as stored, the measures and the bare finding; 3 and 4 turn 0510 into 05년 10개월, print the
    // after-care and add the abnormal items under the finding.
    const Case cases[] = {
        {1, "QuickRep1", "QRBand7", "ql_cstnm1", "ql_orddt1", true, "0510", ofU("추적검사 요망"), ofU("빈혈")},
        {2, "QuickRep2", "QRBand3", "ql_custnm", "ql_orddat", false, "0510", ofU("추적검사 요망"), ofU("빈혈")},
        {3, "QuickRep3", "QRBand10", "ql_cstnm3", "ql_orddt3", true, ofU("05년 10개월"), ofU("추적관찰"),
         ofU("빈혈|혈색소: 11.0")},
        {4, "QuickRep4", "QRBand15", "ql_cstnm4", "ql_orddt4", false, ofU("05년 10개월"), ofU("추적관찰"),
         ofU("빈혈|혈색소: 11.0")}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.layout);
        auto form = op::MakeOpinionForm(ofPrint(k.layout), ofFindings());
        const report::Document doc = report::layout(*form);
        // Fatal, because pages[0] is read right below.
        ASSERT_GE(doc.pageCount(), 1);
        const report::Page& page = doc.pages[0];
        EXPECT_EQ(page.report, QString::fromLatin1(k.report));
        EXPECT_EQ(ofText(page, k.workplace), ofU("한국상사"));
        EXPECT_EQ(ofText(page, k.period), "2026-01-05 ~ 2026-03-20");
        EXPECT_EQ(ofText(page, "ql_title"), ofU("근로자 건강진단 사후관리 소견서"));
        EXPECT_EQ(ofText(page, "qm_years").replace('|', ' '), k.years);  // a narrow column wraps
        EXPECT_EQ(ofText(page, "qm_opinion"), k.opinion);
        EXPECT_EQ(ofText(page, "qm_finding"), k.finding);
        EXPECT_EQ(ofText(page, "qm_factor"), k.factors ? ofU("소음|분진") : "<none>");
        EXPECT_EQ(ofText(page, "ql_hfactor"), k.factors ? ofU("유해인자") : "<none>");
        EXPECT_TRUE(form->has(QString::fromLatin1(k.detail)));
        // The signature and the legend close the report, so they are looked for on the last page,
        // which may also be the first.
        const report::Page& last = doc.pages.last();
        EXPECT_EQ(ofText(last, "ql_signcap"), ofU("(서명 또는 인)"));
        EXPECT_EQ(ofText(last, "ql_legend1"), ofU("가: 건강관리상 현재의 조건하에서 작업이 가능한 경우"));
        EXPECT_TRUE(doc.problemMessage().isEmpty());
    }
}

TEST(OpinionForm, RowsTakeTheHeightsOfTheirLineCount)
{
    // Layout 1: line count 9 gives memos of 120; 3 keeps the band at 55.
    auto form = op::MakeOpinionForm(ofPrint(1), ofFindings());
    const report::Document doc = report::layout(*form);
    const auto memos = doc.pages[0].find("qm_class");
    ASSERT_EQ(memos.size(), 3);
    // The rule is 7 higher than the memo in both rows: 127 to 120 and 55 to 48. The first pair
    // follows the line count, the second is the band's least height.
    EXPECT_DOUBLE_EQ(memos[0]->rect.height(), 120);
    EXPECT_DOUBLE_EQ(memos[1]->rect.height(), 48);
    const auto rules = doc.pages[0].find("qs_rule1");
    ASSERT_EQ(rules.size(), 3);
    EXPECT_DOUBLE_EQ(rules[0]->rect.height(), 127);
    EXPECT_DOUBLE_EQ(rules[1]->rect.height(), 55);
    // The next band starts where the previous one ended.
    EXPECT_DOUBLE_EQ(rules[1]->rect.top() - rules[0]->rect.top(), 127);
}

TEST(OpinionForm, CurrentLayoutsRuleFullWidthOnlyUnderAnExamineesLastRow)
{
    for (const int layout : {3, 4}) {
        SCOPED_TRACE(layout);
        auto form = op::MakeOpinionForm(ofPrint(layout), ofFindings());
        // Takes a copy of the page, as the document returned by layout ends with this statement.
        const report::Page page = report::layout(*form).pages[0];
        EXPECT_EQ(page.find("qs_short").size(), 1);   // under the first row of P1
        EXPECT_EQ(page.find("qs_bottom").size(), 2);  // under P1's last row and the report's last
    }
    // Layout 2 ignores the last-row mark: all three rows get the full rule and none the short one.
    auto early = op::MakeOpinionForm(ofPrint(2), ofFindings());
    const report::Page page = report::layout(*early).pages[0];
    EXPECT_EQ(page.find("qs_short").size(), 0);
    EXPECT_EQ(page.find("qs_bottom").size(), 3);
}

TEST(OpinionForm, AllNormalMessagePrintsAsOneBand)
{
    // An all-normal result is a single row with N for its number and the message in place of the
    // name.
    op::OpinionDocument d;
    op::OpinionRow r;
    r.PATNUM = "N";
    r.PATNME = op::AllNormalMessage(12);
    d.rows = {r};
    for (const int layout : {1, 4}) {
        auto form = op::MakeOpinionForm(ofPrint(layout), d);
        const report::Document doc = report::layout(*form);
        ASSERT_EQ(doc.pageCount(), 1);
        const report::Page& page = doc.pages[0];
        EXPECT_EQ(ofText(page, "ql_message"), ofU("검진 실시자 12명 전원 정상입니다."));
        // No rule and no class memo means that the message did not also print as an ordinary table
        // row.
        EXPECT_EQ(page.find("qs_rule1").size(), 0);
        EXPECT_TRUE(page.find("qm_class").isEmpty());
        EXPECT_EQ(ofText(page, "ql_doccap"), ofU("건강진단 의사명 :"));
    }
}

TEST(OpinionForm, MissingSealOrLogoPrintsThePageAndNamesThePicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(drive::putPicture(dir.filePath("D02.jpg")));  // pictures are configured there
    op::OpinionPrint p = ofPrint(4);
    // Neither file exists in the folder. The page has to come out all the same, with the doctor's
    // name but no seal, and both missing files have to be named in the problem message.
    p.sealFile = dir.filePath("D01.jpg");
    p.logoFile = dir.filePath("logo.bmp");
    auto form = op::MakeOpinionForm(p, ofFindings());
    const report::Document doc = report::layout(*form);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(ofText(doc.pages[0], "ql_docto4"), ofU("이의사"));
    EXPECT_TRUE(doc.pages[0].find("QRImage8").isEmpty());
    EXPECT_TRUE(doc.problemMessage().contains("D01.jpg")) << doc.problemMessage().toStdString();
    EXPECT_TRUE(doc.problemMessage().contains("logo.bmp")) << doc.problemMessage().toStdString();
}

TEST(OpinionForm, IssueDateReadsAsYearMonthDay)
{
    // Month and day are filled up to two digits, and the text ends in a blank that belongs to the
    // expected result.
    EXPECT_EQ(op::IssueDateText(QDate(2026, 4, 2)), ofU("2026년 04월 02일 "));
}
