/*
 * Checks the confirmation letter that a workplace receives for its examinations, from the text
 * rules up to the printed page and the Excel sheet. The first test calls the rules with literal
 * rows. The fixture then stores a workplace, its codes, examinees, visits and package lines, which
 * one test queries directly and the other reaches through the screen PRN140F1. The screen test is
 * one sequence: select, print, then export, each step using the state left by the one before.
 */
#include "../screens/results/ResultScreenKit.h"
#include "app/kit/Codes.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "reports/ConfirmationLetter.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace cf = confirmation;

namespace {

// Fills a row of ConfColumns empty cells by column constant, so the rule tests don't depend on
// where the columns stand.
QStringList confRow(const char* patnum, const char* name, const char* packages)
{
    QStringList c(cf::ConfColumns);
    c[cf::ConfPatnum] = QString::fromUtf8(patnum);
    c[cf::ConfName] = QString::fromUtf8(name);
    c[cf::ConfPackages] = QString::fromUtf8(packages);
    return c;
}

}  // namespace

TEST(ConfirmationLetterRules, StatementDateAndEmployeeGroups)
{
    // Month and day are padded to two digits, and the trailing blank is part of the expected text.
    EXPECT_EQ(cf::LetterDate(QDate(2025, 3, 5)), "2025년 03월 05일 ");
    EXPECT_EQ(cf::Statement({"2025-03-02", "2025-03-28"}, 3, "일반", "한국병원"),
              "상기 회사는 2025-03-02부터 2025-03-28까지 총 3명에 대하여 일반건강진단을 한국병원에서 실시하였음을 "
              "확인합니다.");
    // Neighbouring rows with the same package share one line, names joined by ", ". In the first
    // case P1 and P2 form one line and P3 opens the next. Lines are parted by "\r\n" with none
    // after the last, and a row of blanks adds nothing.
    const struct {
        QList<QStringList> rows;
        const char* list;
    } cases[] = {
        {{confRow("P1", "가", "일반"), confRow("P2", "나", "일반"), confRow("P3", "다", "일반+구강")},
         "⊙ 일반 ▶ 가, 나\r\n⊙ 일반+구강 ▶ 다"},
        // Grouped only as far as sorted: a package heads a group at every change.
        {{confRow("P1", "가", "일반"), confRow("P3", "다", "구강"), confRow("P2", "나", "일반")},
         "⊙ 일반 ▶ 가\r\n⊙ 구강 ▶ 다\r\n⊙ 일반 ▶ 나"},
        {{confRow("", "", ""), confRow("P1", "가", "일반")}, "⊙ 일반 ▶ 가"},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cf::EmployeeList(c.rows), QString::fromUtf8(c.list));
}

// A workplace's visits of one kind: their package lines of that kind and the period they span.
class ConfirmationVisits : public DbTest {
protected:
    QStringList tables() const override { return {"IMRESVMT", "IMRESVPT", "IMPATBAT", "IMCUSTMT", "IMOCODMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"ADDRS1", "서울시"},
                         {"ADDRS2", "중구 1"}, {"TELNO1", "02-123-4567"}, {"USETYP", "Y"}});
        // These code groups feed the screen and the letter: KND the examination kinds, DOT the
        // doctors and HOS the hospital name.
        put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "01"}, {"DTLNME", "일반"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "02"}, {"DTLNME", "특수"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "DOT"}, {"DTLCOD", "D1"}, {"DTLNME", "김의사"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "HOS"}, {"DTLCOD", "H01"}, {"DTLNME", "한국병원"}, {"USETYP", "Y"}});
        // P1 twice (March 3 and 28), P2 reserved only, P3 of another kind.
        person("P1", "가나다", "9001011234567");
        person("P2", "라마바", "9202022234567");
        person("P3", "사아자", "8803031234567");
        // The third argument is the status: visits with D and B are expected in the list, the one
        // with A is not. visit() writes EXMKND "01" for everyone, so P3 stands apart by its
        // package code K02 and by having no package line.
        visit("P1", "20250303", "D", "K01");
        visit("P1", "20250328", "B", "K01");
        visit("P2", "20250310", "A", "K01");
        visit("P3", "20250312", "D", "K02");
        // The visit of March 3 has two lines of type 01 and one of type 02. Only the first two may
        // appear in its package text, which becomes "야간검진+일반검진".
        line("P1", "20250303", "K01", "01", "일반검진");
        line("P1", "20250303", "K01", "01", "야간검진");
        line("P1", "20250303", "K01", "02", "특수검진");
        line("P1", "20250328", "K01", "01", "일반검진");
    }
    void person(const char* patnum, const char* name, const char* resno)
    {
        put("IMPATBAT", {{"PATNUM", patnum}, {"PATNME", QString::fromUtf8(name)}, {"RESNO", resno}});
    }
    void visit(const char* patnum, const char* date, const char* status, const char* package)
    {
        // One date serves as examination and order date. The other key parts are fixed, so patient
        // and date together must differ from visit to visit.
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", date}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", date}, {"STATUS", status}, {"CUSTCD", "C1"},
                         {"PKGCOD", package}, {"PKGAMT", "0"}, {"EXAMYY", "2025"}});
    }
    // A package line of the visit, keyed by its name (the lines of one package differ by name).
    void line(const char* patnum, const char* date, const char* /*package*/, const char* type, const char* name)
    {
        // The key values repeat those of visit(); a line with others would belong to no visit.
        put("IMRESVPT", {{"PATNUM", patnum}, {"EXMDAT", date}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"PKGCOD", QString::fromUtf8(name)}, {"PKGNME", QString::fromUtf8(name)},
                         {"PKGTYP", type}, {"EXAMYY", "2025"}});
    }
};

TEST_P(ConfirmationVisits, ListsTheKindsVisitsWithTheirPackagesAndThePeriodFound)
{
    schoolsheet::CivilFilter f;
    // The range is much wider than the visits, so a period taken from the filter would show up as
    // January to December.
    f.from = QDate(2025, 1, 1);
    f.to = QDate(2025, 12, 31);
    f.EXMKND = "01";
    f.CUSTCD = "C1";
    f.sortKey = "ORD";
    f.direction = "A";
    const QList<QStringList> rows = cf::ListConfirmationVisits(f);
    ASSERT_EQ(rows.size(), 2);  // the same examinee counts twice; reserved and other kinds are not listed
    QStringList packages;
    for (const QStringList& r : rows) {
        EXPECT_EQ(r.value(cf::ConfPatnum), "P1");
        packages << r.value(cf::ConfPackages);
    }
    // Sorted here so that the check doesn't depend on the order in which the rows come.
    packages.sort();
    EXPECT_EQ(packages, QStringList({"야간검진+일반검진", "일반검진"}));  // the lines by name
    const cf::Period p = cf::PeriodOf(f);  // from the visits, not the pickers
    EXPECT_EQ(p.first, "2025-03-03");
    EXPECT_EQ(p.last, "2025-03-28");
    EXPECT_EQ(cf::Statement(p, int(rows.size()), "일반", "한국병원"),
              "상기 회사는 2025-03-03부터 2025-03-28까지 총 2명에 대하여 일반건강진단을 한국병원에서 실시하였음을 "
              "확인합니다.");
}

TEST_P(ConfirmationVisits, TheScreenPrintsOneLetterForTheListAndExportsIt)
{
    QStringList messages;
    // The sink and the fake printers stand before the screen is created, so its messages and print
    // jobs land where the test can read them.
    drive::MessageSink sink(&messages);
    drive::FakePrinters printers;
    // The screen has no parent widget, so nothing else deletes it; the last lines of the test see
    // to that.
    QWidget* w = qvs::ScreenRegistry::factory("PRN140F1")(nullptr);
    w->show();
    w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2025, 12, 31));
    w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2025, 1, 1));
    w->findChild<QDateEdit*>("dtp_prndat")->setDate(QDate(2025, 4, 2));
    w->findChild<QCheckBox*>("cbx_prntyp")->setChecked(false);
    EXPECT_EQ(kit::ComboCode(w->findChild<QComboBox*>("cbx_knd")), "01");  // the first kind, no blank
    // The workplace is always needed.
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    EXPECT_EQ(messages.value(0), "사업장 정보가 없습니다.");
    w->findChild<QLineEdit*>("ed_cst")->setText("C1");
    w->findChild<QLabel*>("pn_cst")->setText("한국상사");
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
    // Two visits and the heading row.
    ASSERT_EQ(g->rowCount(), 3);
    // cells() takes the column first, then the row; row 0 is the heading.
    EXPECT_EQ(g->cells(cf::ConfPackages, 0), "묶음명(2)");
    // The list is sorted by package here. EmployeeList joins only neighbouring rows, so another
    // order could split one package into several lines.
    EXPECT_EQ(w->findChild<QLabel*>("pn_sortyp")->text(), "PKG");

    // A missing doctor's stamp leaves its place empty; the letter prints.
    QTemporaryDir logos;
    const QString savedLogos = G_LogoDir;
    G_LogoDir = logos.path() + u'/';
    ASSERT_TRUE(drive::putPicture(logos.filePath("virizavu.jpg")));  // the logo there: pictures configured
    kit::SelectCode(w->findChild<QComboBox*>("cbx_doctor"), "D1");
    messages.clear();
    QMetaObject::invokeMethod(w, "bbt_printClick");
    // Restored before the ASSERT below, which would leave the test at once if it failed.
    G_LogoDir = savedLogos;
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_TRUE(messages.join(u'\n').contains("그림 파일을 읽을 수 없습니다")) << messages.join(u'\n').toStdString();
    // Returns the lines of the first item with this name on the pages of the job. An unknown name
    // gives an empty string, so a renamed item shows up as a failed comparison instead of a crash.
    const auto text = [&](const char* name) {
        for (const report::Page& p : printers.jobs[0].doc.pages)
            if (const report::Item* it = p.first(QLatin1String(name)))
                return it->lines.join(u'\n');
        return QString();
    };
    // The memo is broken into lines to fit its width. Turning the breaks into blanks compares the
    // wording without fixing where it wraps.
    EXPECT_EQ(text("qm_memt01").replace(u'\n', u' '), "상기 회사는 2025-03-03부터 2025-03-28까지 총 2명에 대하여 일반건강진단을 "
                                 "한국병원에서 실시하였음을 확인합니다.");
    const QString employees = text("qm_memt02");
    // P1's two visits have different packages, so the name stands under both. Either group may
    // come first.
    EXPECT_TRUE(employees == "⊙ 일반검진 ▶ 가나다\n⊙ 야간검진+일반검진 ▶ 가나다" ||
                employees == "⊙ 야간검진+일반검진 ▶ 가나다\n⊙ 일반검진 ▶ 가나다")
        << employees.toStdString();
    EXPECT_EQ(text("ql_custnm"), "한국상사");
    // ADDRS1 and ADDRS2 are joined by one blank.
    EXPECT_EQ(text("ql_addres"), "서울시 중구 1");
    EXPECT_EQ(text("ql_telsno"), "02-123-4567");
    EXPECT_EQ(text("ql_prndat"), "2025년 04월 02일 ");
    EXPECT_EQ(text("ql_hospnm"), "한국병원");
    EXPECT_EQ(text("ql_doctor"), "산업보건센터 소장 김의사");
    // Printing this letter leaves the visits' print date alone. The comparison with ' ' passes
    // over empty, blank and null values.
    EXPECT_EQ(column("QVSOCSD", "SELECT PRNDAT FROM IMRESVMT WHERE PRNDAT > ' '").size(), 0);
    // One page, its texts within the paper and over no other.
    ASSERT_EQ(printers.jobs[0].doc.pages.size(), 1);
    const report::Page& page = printers.jobs[0].doc.pages[0];
    QList<const report::Item*> texts;
    // Blank items are left out: they print nothing, so they may lie over others.
    for (const report::Item& it : page.items)
        if (it.kind == report::ItemKind::Text && !it.lines.join("").trimmed().isEmpty())
            texts << &it;
    for (int i = 0; i < texts.size(); ++i) {
        // Right and bottom edges must stay at least 9.9 units inside the paper.
        EXPECT_LE(texts[i]->rect.right(), page.paper.width() - 9.9) << texts[i]->name.toStdString();
        EXPECT_LE(texts[i]->rect.bottom(), page.paper.height() - 9.9) << texts[i]->name.toStdString();
        // Starting at i + 1 compares each pair once. The first rectangle is shrunk by 0.2 on each
        // side, so a tiny overlap passes: one ending at 50.1 beside one starting at 50.0 shrinks
        // to 49.9.
        for (int j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(texts[i]->rect.adjusted(0.2, 0.2, -0.2, -0.2).intersects(texts[j]->rect))
                << texts[i]->name.toStdString() << " / " << texts[j]->name.toStdString();
    }

    // The list to Excel: title in D1, heading in row 4, visits from row 5, no package column.
    QTemporaryDir out;
    const QString file = out.filePath("confirm.xlsx");
    QStringList opened;
    const drive::OpenedUrls urls(&opened);
    {
        // The answers are queued before the click, because click() returns only after its modal
        // dialogs have closed. Their order must be that of the dialogs: a confirmation, the file
        // choice, a closing message.
        drive::Modals modal({drive::press(QMessageBox::Ok), drive::chooseFile(file), drive::press(QMessageBox::Ok)});
        w->findChild<QPushButton*>("bbt_excel2")->click();
    }
    const QMap<QString, QString> cells = rkit::sheetCells(file);
    // The title shows the dates of the pickers, unlike the letter, which shows the period of the
    // visits found.
    EXPECT_EQ(cells.value("D1"), "2025-01-01~2025-12-31 한국상사 건강검진 확인서");
    EXPECT_EQ(cells.value("A4"), "순번");
    EXPECT_EQ(cells.value("F4"), "연령");
    // F is the last heading, so a cell in G4 would mean that the package column was exported.
    EXPECT_FALSE(cells.contains("G4"));
    EXPECT_EQ(cells.value("C5"), "P1");
    // The second visit, numbered 2 in the first column.
    EXPECT_EQ(cells.value("A6"), "2");
    w->close();
    // No event loop runs in the test, so a deferred deletion of the closed screen has to be
    // carried out here, while the objects it was used with still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Instantiates the fixture's two TEST_P tests; the plain rules test at the top runs without it.
QVS_BOTH_ENGINES(ConfirmationVisits);
