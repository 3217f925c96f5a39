/*
 * Checks the cancer screening notices and record sheets by the text of their items, from database
 * rows to laid-out pages. SetUp writes code names, memo texts, two visits and the organ rows of
 * one of them; pagesOf() then reads a visit, plans the run, fills a new form and lays it out. The
 * tests look items up by name through text() and placed(). One test goes through CancerReportPrint
 * with a callback in place of a printer, and another writes a PDF and measures the ink on it. The
 * whole suite is instantiated by the macro at the end.
 */
#include "platform/core/Settings.h"
#include "platform/report/Layout.h"
#include "platform/report/Pdf.h"
#include "reports/CancerReportForms.h"
#include "reports/CancerReportList.h"
#include "reports/CancerReportPrint.h"
#include "reports/OrganRules.h"
#include "support/DbFixture.h"
#include "PdfPages.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace opg = cancerreport;

namespace {

// One visit P1 screened for all five organs: breast findings on both sides, a
// colonoscopy with a polyp and a tissue class, a liver ultrasound and a
// cervix with a squamous abnormality; Q1 has no organ rows at all.
class OrganPages : public DbTest {
protected:
    // The list covers the tables that SetUp fills and the tests query. IMCANGMT and IMCANGNT are
    // in it but get no rows, which is why P1 has no stomach result.
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMCANGMT", "IMCANGNT", "IMCANMAT", "IMCANMNT", "IMCANCCT", "IMCANCNT",
                "IMCANHMT", "IMCANHNT", "IMCANUMT", "IMOCODMT", "IMMEMOMT", "IMEXAMMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        // Without a ready database the setup ends before the first insert.
        if (!ready())
            return;
        // Text and type are optional because only some codes need them: a doctor's text holds the
        // licence line printed on the notice, and the hospital carries a type.
        auto code = [](const char* g, const char* c, const char* n, const char* t = "", const char* typ = "") {
            put("IMOCODMT", {{"GRPCOD", g}, {"DTLCOD", c}, {"DTLNME", QString::fromUtf8(n)},
                             {"DTLTXT", QString::fromUtf8(t)}, {"DTLTYP", QString::fromUtf8(typ)}, {"USETYP", "Y"}});
        };
        code("HOS", "H01", "가상병원", "", "12345678");
        // Two doctors are needed to tell a doctor fixed in the options (CD1) from the one stored
        // in an organ's row (CD2).
        code("CDT", "CD1", "박판정", "면허 11");
        code("CDT", "CD2", "최판정", "면허 22");
        code("MAJ", "C02", "양성질환");
        code("CC3", "C06", "암");
        code("CC4", "A1", "선암");
        code("CCJ", "C03", "대장암 의심");
        code("HCJ", "C14", "기타 간장질환");
        code("UC1", "C02", "상피세포 이상");
        code("UC2", "C01", "비정형 편평상피세포");
        code("UC4", "C03", "캔디다");
        code("UCJ", "C03", "상피세포 이상");
        // The text ends in its own group code, so an expected "안내 MAJ" shows that the message was
        // read for the right organ.
        for (const char* g : {"MAJ", "CCJ", "HCJ", "UCJ"})
            put("IMMEMOMT", {{"GRPCOD", g}, {"REMARK", QString::fromUtf8("안내 ") + QLatin1String(g)}});
        for (const char* p : {"P1", "Q1"})
            put("IMRESVMT", {{"PATNUM", p}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "04"},
                             {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"STATUS", "D"}, {"JUGDAT", "20250312"},
                             {"PRNDAT", ""}, {"PKGAMT", "0"}});
        // Each organ has its own examination date, from 5 to 8 March, so a page that took another
        // organ's date would fail.
        organ("IMCANMAT", {{"MAMDAT", "20250305"}, {"MAMTYP", "2"}, {"JUGTYP", "C02"}, {"JUGDOT", "CD2"},
                           {"JUGTXT", "6개월 후 재검"}});
        // COLE41 is a row of ten flags. The first and the last are set, so the notice must list
        // exactly two tissue names, and the tenth box, ql_c31310, must be ticked on the sheet.
        organ("IMCANCCT", {{"COLDT3", "20250306"}, {"COLSI3", "12"}, {"COLST3", "2"}, {"COLTP4", "C06"},
                           {"COLTP5", "A1"}, {"COLE41", "YNNNNNNNNY"}, {"JUGTYP", "C03"}, {"JUGDOT", "CD2"},
                           {"JUGTXT", "대장 추적"}});
        // With JUGETC filled in, the notice is expected to show this text in place of the name of
        // C14. The sheet marks its 기타 entry and prints the text in an item of its own.
        organ("IMCANHMT", {{"HCCDT2", "20250307"}, {"HCCTP2", "2"}, {"HCCT22", "3"}, {"JUGTYP", "C14"},
                           {"JUGETC", "지방간 추적"}, {"JUGDOT", "CD2"}});
        organ("IMCANUMT", {{"UCDAT1", "20250308"}, {"UCTYP1", "1"}, {"UCJUG1", "C02"}, {"UCJUG2", "C01"},
                           {"UCTXT2", "2"}, {"UCJUG4", "C03"}, {"JUGTYP", "C03"}, {"JUGDOT", "CD2"}});
        // For the breast, type "1" is the right side and "2" the left. Two rows with the same side
        // and finding share one line on the notice, with their sites joined: "종괴 - 우측 (상외측,
        // 유두하부)".
        finding("IMCANMNT", "1", "C02", "C01", "종괴", "상외측");
        finding("IMCANMNT", "1", "C02", "C05", "종괴", "유두하부");
        // The site of a C99 row is free text, and the sheet has to print it in ql_c20427.
        finding("IMCANMNT", "2", "C04", "C99", "미세석회화", "겨드랑이 아래");
        finding("IMCANCNT", "2", "C02", "C02", "용종", "맹장");
        finding("IMCANCNT", "1", "C03", "C09", "대장암 의심", "직장");  // the enema's, on the sheet only
        finding("IMCANHNT", "1", "C06", "C05", "간암의심", "Ⅴ");
        // The logo settings are globals, so they are set again for each test and point to its own
        // temporary directory instead of a folder on the machine.
        G_LogoImage.clear();
        G_LogoDir = logos_.path() + u'/';
    }
    // Inserts the key columns first and then sets the remaining values one by one, so a caller
    // names only the columns it needs. The UPDATE has no WHERE clause and changes the whole table,
    // so an organ table must hold just this one row of P1.
    static void organ(const char* table, ColumnValues values)
    {
        put(table, {{"PATNUM", "P1"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "04"},
                    {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}});
        for (const auto& [column, value] : values)
            exec("QVSOCSD", QStringLiteral("UPDATE %1 SET %2 = :V").arg(QLatin1String(table), QLatin1String(column)),
                 {{"V", db::Value::fromText(value)}});
    }
    static void finding(const char* table, const char* type, const char* jugcod, const char* lescod, const char* jugnme,
                        const char* lesnme)
    {
        put(table, {{"PATNUM", "P1"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "04"},
                    {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"ORDTYP", type}, {"JUGCOD", jugcod}, {"LESCOD", lescod},
                    {"CANDAT", "20250305"}, {"JUGNME", QString::fromUtf8(jugnme)},
                    {"LESNME", QString::fromUtf8(lesnme)}});
    }
    // Builds a list row as the print code takes it. All cells are created blank first so that
    // every column index is valid, and then the ones with a value are set. The mark "◀" selects a
    // row for batch printing.
    static QStringList row(const char* patnum, bool mark = false)
    {
        QStringList c;
        for (int i = 0; i < opg::ListColumns; ++i)
            c << QString();
        c[opg::ColNumber] = "1";
        c[opg::ColPatnum] = patnum;
        c[opg::ColName] = QString::fromUtf8("가나다");
        c[opg::ColResidentNo] = "8001011234567";
        c[opg::ColExmdat] = "20250310";
        c[opg::ColExmsbk] = "1";
        c[opg::ColExmtyp] = "A";
        c[opg::ColExmknd] = "04";
        c[opg::ColExmseq] = "1";
        c[opg::ColOrddat] = "20250310";
        c[opg::ColJudgeDate] = "20250312";
        for (const int col : {opg::ColStomach, opg::ColBreast, opg::ColColon, opg::ColLiver, opg::ColCervix})
            c[col] = "2";
        c[opg::ColZip] = "123456";
        c[opg::ColMark] = mark ? "◀" : "";
        return c;
    }
    static opg::PrintOptions options(bool sealed)
    {
        opg::PrintOptions o;
        // Fixed so that results do not depend on the current day. The same date is expected on the
        // notices as "2025년 04월 02일", on the sheets as "2025-04-02" and in the tables as
        // "20250402".
        o.noticeDate = QDate(2025, 4, 2);
        o.sealed = sealed;
        o.doctorStamp = false;
        for (bool& b : o.organBoxes)
            b = true;
        return o;
    }
    // Plans two visits with all five organs, both marked for a batch and both unmarked for single
    // printing, and returns the first. value(0) gives a default RunVisit when the plan is empty,
    // where an index would be out of range.
    static opg::RunVisit plan(bool batch)
    {
        QList<QStringList> organs(2, QStringList(5, "2"));
        const bool boxes[5] = {true, true, true, true, true};
        return opg::PlanRun(organs, batch ? QList<bool>{true, true} : QList<bool>{false, false}, 1, boxes).value(0);
    }
    // The report pointers in rs belong to the local form, so the layout must be finished before
    // the function returns. A new form for every call keeps captions changed for one visit from
    // showing up in the next.
    static report::Document pagesOf(const char* patnum, const opg::PrintOptions& o, bool batch = false)
    {
        auto form = opg::MakeCancerReportForm();
        const opg::PrintVisit v = opg::ReadPrintVisit(row(patnum), 1, o.noticeDate);
        QList<report::Report*> rs;
        for (const QString& p : opg::FillVisitPages(*form, v, plan(batch), o, opg::ReadRunValues()))
            rs << &form->report(p);
        return report::layout(rs);
    }
    // The first page that has the item wins. An item that is not placed at all also gives an empty
    // string, so a comparison with "" does not prove that the item exists; placed() answers that.
    static QString text(const report::Document& d, const QString& name)
    {
        for (const report::Page& p : d.pages)
            if (const report::Item* it = p.first(name))
                return it->lines.join(u'\n');
        return {};
    }
    static bool placed(const report::Document& d, const QString& name)
    {
        for (const report::Page& p : d.pages)
            if (p.first(name))
                return true;
        return false;
    }

    // Belongs to one test and is removed with it. The PDF and the rendered image of the last test
    // go here too.
    QTemporaryDir logos_;
};

}  // namespace

TEST_P(OrganPages, PlainNoticesCarryEachOrgansLinesJudgementAndDoctor)
{
    opg::PrintOptions o = options(false);
    o.doctors[4] = "CD1";  // the cervix's fixed doctor over the row's
    const report::Document d = pagesOf("P1", o);
    // In names such as qm_rlt731 the first digit is 7 for plain and 8 for sealed pages, and the
    // second is the organ: 2 breast, 3 colon, 4 liver, 5 cervix. Some dates are split over two
    // items, so 20250305 appears as "2025" and "03월 05일)", while the liver prints its date in one
    // piece.
    const struct {
        const char *name, *text;
    } cases[] = {
        {"ql_ord721", "2025"},
        {"ql_ord722", "03월 05일)"},
        {"qm_rlt721", "종괴 - 우측 (상외측, 유두하부)\n미세석회화 - 좌측 (겨드랑이 아래)"},
        {"qm_jugn72", "양성질환"},
        {"qm_jugt72", "6개월 후 재검"},
        {"qm_mess72", "안내 MAJ"},
        {"ql_prnd72", "2025년 04월 02일"},
        {"ql_jugd72", "2025년 03월 12일"},
        {"ql_doct72", "최판정"},
        {"ql_lice72", "면허 22"},
        {"ql_exam73", "대장내시경"},
        {"ql_ord731", "2025"},
        {"qm_rlt731", "용종 (용종크기: 12 mm/절제처치: 미실시)\n▷ 병변위치: 맹장"},
        {"qm_rlt732", "암(선암)\n샘암종 (고분화, 중분화, 저분화), 신경내분비종양"},
        {"qm_jugn73", "대장암 의심"},
        {"qm_jugt73", "대장 추적"},
        {"ql_exam74", "간초음파검사"},
        {"ql_ord741", "(2025년 03월 07일)"},
        {"qm_rlt741", "간암의심 (다발성 결정형 : ≥5cm)\n▷ 병변위치: Ⅴ"},
        {"qm_jugn74", "지방간 추적"},
        {"qm_mess74", "안내 HCJ"},
        {"ql_ord751", "2025"},
        {"ql_ord752", "03월 08일)"},
        {"qm_rlt751", "검체상태: 적절\n유형별진단: 상피세포 이상\n▷ 편평상피세포 이상: 비정형 편평상피세포(고위험)\n"
                      "▷ 추가소견: 캔디다"},
        {"qm_jugn75", "상피세포 이상"},
        {"ql_doct75", "박판정"},
        {"ql_resn75", "800101-1******"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(d, QLatin1String(c.name)), QString::fromUtf8(c.text)) << c.name;
    EXPECT_TRUE(placed(d, "QRShape265"));  // the colon's tissue row with a known class
}

TEST_P(OrganPages, SealedBatchListsBothBreastsAsSinglePrintingDoes)
{
    for (const bool sealed : {true, false}) {
        const report::Document single = pagesOf("P1", options(sealed), false);
        const report::Document batch = pagesOf("P1", options(sealed), true);
        const QString L = sealed ? "8" : "7";
        for (const char* base : {"qm_rlt%121", "qm_rlt%131", "qm_rlt%132", "qm_rlt%141", "qm_rlt%151", "ql_prnd%12",
                                 "qm_jugn%14", "ql_doct%13"}) {
            // replace() is used because arg() reads up to two digits after the percent sign: in
            // "qm_rlt%121" it would look for marker 12. Here "%1" becomes "7" and gives
            // "qm_rlt721".
            const QString name = QString::fromLatin1(base).replace("%1", L);
            EXPECT_EQ(text(batch, name), text(single, name)) << name.toStdString();
        }
        EXPECT_EQ(text(batch, "qm_rlt" + L + "21"),
                  QString::fromUtf8("종괴 - 우측 (상외측, 유두하부)\n미세석회화 - 좌측 (겨드랑이 아래)"));
        // The record sheets agree item by item.
        auto sheets = [](const report::Document& d) {
            // Collects name and text of every item outside the two notice reports. Order counts in
            // the comparison, positions on the paper do not.
            QStringList out;
            for (const report::Page& p : d.pages)
                if (p.report != u"QuickRep7" && p.report != u"QuickRep8")
                    for (const report::Item& it : p.items)
                        out << it.name + u'=' + it.lines.join(u'|');
            return out;
        };
        EXPECT_EQ(sheets(batch), sheets(single));
        // Two empty lists would also be equal, so this makes sure that there was something to
        // compare.
        EXPECT_GT(sheets(single).size(), 400);
        // The sealed breast, colon, liver and cervix pages give the notice date with its dashes.
        for (const char* organ : {"2", "3", "4", "5"})
            EXPECT_EQ(text(single, "ql_prnd" + L + organ), sealed ? "2025-04-02" : "2025년 04월 02일") << organ;
    }
}

TEST_P(OrganPages, RecordSheetsCarryTheMarksOfTheirRowsAndFindings)
{
    const report::Document d = pagesOf("P1", options(false));
    // A chosen entry shows "●" in place of its number, and a chosen box "■" in place of "□". The
    // last two digits often follow the code: the breast's C02 marks ql_jug202 and the cervix's C03
    // marks ql_jug503. Entries that were not chosen are listed as well, such as ql_c50503 and
    // ql_jug502, and must keep their original sign.
    const struct {
        const char *name, *text;
    } cases[] = {
        {"ql_patno2", "병력번호: P1"},
        {"ql_c20102", "● 25~50%"},
        {"ql_c20202", "● 종괴"},
        {"ql_c20204", "● 미세석회화"},
        {"ql_c20411", "●"},
        {"ql_c20615", "●"},
        {"ql_c20427", "겨드랑이 아래"},  // the typed position
        {"ql_c20421", ""},
        {"ql_jug202", "● 양성질환"},
        {"ql_exmt21", "■"},
        {"ql_rstdt2", "2025-04-02"},
        {"ql_jugdt2", "2025-03-12"},
        {"ql_docto2", "최판정"},
        {"qm_jugtx2", "6개월 후 재검"},
        {"ql_c30403", "● 대장암 의심"},  // the enema's finding and site
        {"ql_c30609", "●"},
        {"ql_c30802", "● 대장용종(크기:        mm/절제처치      실시    미실시)"},
        {"ql_c31002", "●"},
        {"ql_c30821", "12"},
        {"ql_c30823", "■"},
        {"ql_c31206", "● 암"},
        {"ql_c31310", "■신경내분비종양(맹장과 직장의 1cm이하종양제외)"},
        {"ql_jug313", "● 대장암 의심"},
        {"ql_c40806", "● 간암의심"},
        {"ql_c41205", "■Ⅴ"},
        {"ql_c41102", "■다발성 결절형"},
        {"ql_c41303", "■≥5cm"},
        {"ql_jug404", "● 기타(                  )"},
        {"ql_jug405", "지방간 추적"},
        {"ql_c50101", "● 적절"},
        {"ql_c50501", "● 비정형 편평상피세포 (    일반     고위험)"},
        {"ql_c50512", "■"},
        {"ql_c50503", "ⓒ 고등급 편셩상피내 병변"},
        {"ql_jug502", "② 염증성 또는 감영성 질환"},
        {"ql_jug503", "● 상피세포 이상"},
        {"ql_docto5", "최판정"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(d, QLatin1String(c.name)), QString::fromUtf8(c.text)) << c.name;
}

TEST_P(OrganPages, AVisitWithoutOrganRowsKeepsTheFrameAndTheResetCaptions)
{
    const report::Document d = pagesOf("Q1", options(false));
    // The name comes from the list row and the message from the memo table, so both appear without
    // organ rows. The judgement date must stay blank even though the list row holds 20250312,
    // because there is no judgement to date.
    for (const char* organ : {"2", "3", "4", "5"}) {
        const QString s = QLatin1String(organ);
        EXPECT_EQ(text(d, "ql_patn7" + s), QString::fromUtf8("가나다"));
        EXPECT_FALSE(text(d, "qm_mess7" + s).isEmpty()) << organ;
        EXPECT_EQ(text(d, "qm_rlt7" + s + "1"), "") << organ;
        EXPECT_EQ(text(d, "qm_jugn7" + s), "") << organ;
        EXPECT_EQ(text(d, "ql_jugd7" + s), "") << organ;
        EXPECT_EQ(text(d, "ql_rstdt" + s), "") << organ;
    }
    EXPECT_EQ(text(d, "ql_c20201"), "① 정상");
    EXPECT_EQ(text(d, "ql_c31310"), "□신경내분비종양(맹장과 직장의 1cm이하종양제외)");
    EXPECT_EQ(text(d, "ql_c41102"), "□다발성 결절형");
    EXPECT_EQ(text(d, "ql_jug502"), "② 염증성 또는 감영성 질환");
    EXPECT_TRUE(placed(d, "QRShape265"));  // without a tissue class the row shows as designed
}

TEST_P(OrganPages, ABatchStampsEveryPrintedOrganAndFormsAreMadeAnew)
{
    // P1's colon tissue class is unknown: its row hides; Q1 printed after it shows it again.
    exec("QVSOCSD", "UPDATE IMCANCCT SET COLTP4 = 'C05', COLTP5 = ''");
    std::vector<report::Document> sent;
    opg::CancerReportPrint print(options(false));
    // Stands in for the output device: it keeps a copy of each document and reports it as printed.
    // The list is declared before the print object, so it outlives the callback that refers to it.
    print.setSender([&](const report::Document& doc, const opg::PrintVisit&) {
        sent.push_back(doc);
        report::OutputResult r;
        r.outcome = report::Outcome::Printed;
        return r;
    });
    print.begin();
    print.print({row("P1", true), row("Q1", true)}, 1);
    // Stops the test here unless there is one document for each visit, since both are indexed
    // next.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_FALSE(placed(sent[0], "QRShape265"));
    EXPECT_TRUE(placed(sent[1], "QRShape265"));
    for (const char* table : {"IMCANGMT", "IMCANMAT", "IMCANCCT", "IMCANHMT", "IMCANUMT"}) {
        const db::ResultSet r = select("QVSOCSD", QStringLiteral("SELECT RLTDAT FROM %1 WHERE PATNUM = 'P1'").arg(QLatin1String(table)));
        if (QLatin1String(table) == u"IMCANGMT") {
            EXPECT_EQ(r.rows, 0);  // P1 has no stomach row: nothing to stamp
            continue;
        }
        ASSERT_EQ(r.rows, 1) << table;
        // The stamp is the notice date from the options, not the day of the run.
        EXPECT_EQ(r.at(0, 0).trimmed(), "20250402") << table;
    }
}

TEST_P(OrganPages, PagesPrintWithinThePaperWithoutOverlapsAndTheBreastDiagram)
{
    PDFPAGES_REQUIRE_TOOLS();
    // By design inside the parentheses or boxes of another label.
    const QStringList inside = {"ql_c20211", "ql_c20417", "ql_c20427", "ql_c30303", "ql_c30304", "ql_c30421",
                                "ql_c30511", "ql_c30821", "ql_c30822", "ql_c30823", "ql_c30911", "ql_c31312",
                                "ql_c31406", "ql_jug316", "ql_c40521", "ql_c40522", "ql_c41406", "ql_c41701",
                                "ql_c41704", "ql_jug405", "ql_jug415", "ql_c50331", "ql_c50511", "ql_c50512",
                                "ql_c50641", "ql_c50761", "ql_jug551"};
    for (const bool sealed : {false, true}) {
        const report::Document d = pagesOf("P1", options(sealed));
        for (const report::Page& p : d.pages) {
            QList<const report::Item*> texts;
            // Blank items are left out because they put nothing on the paper. The pointers refer
            // to items of the const document and stay valid for the whole iteration.
            for (const report::Item& it : p.items)
                if (it.kind == report::ItemKind::Text && !it.lines.join("").trimmed().isEmpty() && !inside.contains(it.name))
                    texts << &it;
            for (const report::Item* it : texts) {
                EXPECT_LE(it->rect.right(), p.paper.width() - 9.9) << it->name.toStdString();
                EXPECT_LE(it->rect.bottom(), p.paper.height() - 9.9) << it->name.toStdString();
            }
            // Starting at i + 1 compares each pair once. One rectangle is reduced by 0.2 on every
            // side, so labels that merely touch, or overlap by less than that, still pass.
            for (int i = 0; i < texts.size(); ++i)
                for (int j = i + 1; j < texts.size(); ++j)
                    EXPECT_FALSE(texts[i]->rect.adjusted(0.2, 0.2, -0.2, -0.2).intersects(texts[j]->rect))
                        << p.report.toStdString() << ": " << texts[i]->name.toStdString() << " / "
                        << texts[j]->name.toStdString();
        }
    }

    // The breast sheet as a PDF: the drawn diagram with the dots of the right breast's
    // upper outer region and nipple on it.
    const report::Document d = pagesOf("P1", options(false));
    // The sheet is found by its report name because its position depends on which pages come
    // before it. If it is not there, -1 remains and the assertion stops the test before the index
    // is used.
    int sheet = -1;
    for (int i = 0; i < d.pages.size(); ++i)
        if (d.pages[i].report == u"QuickRep2")
            sheet = i;
    ASSERT_GE(sheet, 0);
    const QString pdf = logos_.path() + "/breast.pdf";
    ASSERT_TRUE(report::writePdf(d, pdf).ok);
    // Keeps a copy for looking at by eye when the variable holds a target path. QFile::copy does
    // not overwrite, so an earlier copy has to be deleted to get a new one.
    if (qEnvironmentVariableIsSet("ORGAN_PDF_KEEP"))
        QFile::copy(pdf, qEnvironmentVariable("ORGAN_PDF_KEEP"));
    const report::Page& page = d.pages[sheet];
    // The renderer is given a page number counted from 1, while the index into d.pages starts at
    // 0.
    const QImage png = pdfpages::render(pdf, sheet + 1, logos_.path() + "/breast");
    const report::Item* diagram = page.first("QRImage5");
    ASSERT_TRUE(diagram);
    EXPECT_GT(pdfpages::inkIn(png, page, diagram->rect), 0.01);
    for (const char* dot : {"ql_c20411", "ql_c20415", "ql_c20611"}) {
        const report::Item* at = page.first(QLatin1String(dot));
        ASSERT_TRUE(at) << dot;
        // The first two dots must lie inside the diagram. ql_c20611 is exempt from that, but like
        // the others it must leave ink at its own place.
        EXPECT_TRUE(diagram->rect.contains(at->rect.center()) || QLatin1String(dot) == u"ql_c20611") << dot;
        EXPECT_GT(pdfpages::inkIn(png, page, at->rect), 0.02) << dot;
    }
}

// A TEST_P body runs only through an instantiation, so without this line none of the tests above
// would be executed.
QVS_BOTH_ENGINES(OrganPages);
