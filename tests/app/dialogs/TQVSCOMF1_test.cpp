/*
 * Drives the general code search dialog through its numbered kinds and checks the grid, the
 * caption, the status line and the G_Ret globals. SetUp fills those globals with old values, so an
 * empty result shows that the dialog cleared them. A test inserts its rows, prepares the window
 * actions, then builds a dialog with dialog() and calls exec(), which blocks until an action
 * chooses a row or leaves. The kind decides which table is searched, which columns are shown and
 * what each numbered item means.
 */
#include "app/dialogs/TQVSCOMF1.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/exam/RIMCJUGPT.h"
#include "records/master/RIMOCODMT.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QAbstractButton>
#include <QDate>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <memory>

namespace {

// Columns 4 onward of kind 0, handed back as items 1 to 22.
const QStringList kWorkplaceItems = {"CUSTYP", "SAUPNO", "CEONME", "CEMAIL", "ZIPCOD", "ADDRS1", "ADDRS2", "TELNO1",
                                     "TELNO2", "FAXSNO", "INDCOD", "UPJOCD", "UPTECD", "SANJCD", "JBGSCD", "JIDOCD",
                                     "OPENNO", "STADAT", "MANCNT", "WOMCNT", "NATITP", "CONTA1"};

// Columns named in `numbers` are bound as numbers.
void comInsertRow(const QString& table, const QMap<QString, QString>& row, const QStringList& numbers = {})
{
    QStringList names, marks;
    db::Params params;
    for (auto it = row.begin(); it != row.end(); ++it) {
        names << it.key();
        marks << ":" + it.key();
        params.push_back({it.key(), numbers.contains(it.key()) ? db::Value::fromNumber(it.value().toDouble())
                                                               : db::Value::fromText(it.value())});
    }
    db::Databases::session("QVSOCSD").execute(
        QString("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")), params);
}

// A workplace whose every handed-back column holds a text of its own.
QMap<QString, QString> workplace(const QString& code, const QString& name, const QString& ceo)
{
    QMap<QString, QString> row;
    // The generated texts go in first because the assignments below replace some of them. With
    // code C00001, CEMAIL keeps "CEMA01" while CEONME ends up as the given name.
    for (const QString& c : kWorkplaceItems)
        row[c] = c.left(4) + code.right(2);
    row["CUSTCD"] = code;
    row["CUSTNM"] = name;
    row["CEONME"] = ceo;
    row["CUSTYP"] = "1";
    row["USETYP"] = "Y";
    row["NATITP"] = "Y";
    // Ten digits, which the grid shows grouped as 123-45-67890 but the items return without
    // dashes.
    row["SAUPNO"] = "1234567890";
    row["ADDRS1"] = "서울시 중구";
    row["ADDRS2"] = "1층";
    return row;
}

StringGrid* comGrid(QWidget* w) { return w->findChild<StringGrid*>("AdvStringGrid1"); }
QString statusOf(QWidget* w) { return w->findChild<QStatusBar*>("StatusBar1")->currentMessage(); }

}  // namespace

class CodeSearch : public DbTest {
protected:
    QStringList tables() const override { return {"IMCUSTMT", "IMOCODMT", "IMCJUGPT", "QVSITEMT", "IMPAKGMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        // Left over from an earlier search.
        G_RetCode = "OLD";
        G_RetName = "old";
        G_RetText3 = "old";
        // Every item is made stale, so a test that expects "" fails if the dialog merely leaves an
        // item alone.
        for (QString& s : G_RetItems)
            s = "old";
    }
    static std::unique_ptr<TQVSCOMF1> dialog(int kind, const QString& text = {}, const QString& code1 = {},
                                             const QString& code2 = {})
    {
        // The search fields are set before the caller runs exec(), since some kinds search as soon
        // as they are shown. The caller owns the dialog and may still inspect it after it closes.
        auto d = std::make_unique<TQVSCOMF1>();
        d->SearchKind = quint8(kind);
        d->SearchText = text;
        d->SearchCode1 = code1;
        d->SearchCode2 = code2;
        return d;
    }
    static void expectNoResults()
    {
        // These checks carry weight because SetUp stored "old" in all of these globals. Items are
        // counted from 1, so element 0 is not looked at.
        EXPECT_EQ(G_RetCode, "");
        EXPECT_EQ(G_RetName, "");
        EXPECT_EQ(G_RetText3, "");
        for (int k = 1; k <= 30; ++k)
            EXPECT_EQ(G_RetItems[size_t(k)], "") << k;
    }
};

TEST_P(CodeSearch, WorkplaceChoiceHandsBackTheRowAndItsTwentyTwoItems)
{
    comInsertRow("IMCUSTMT", workplace("C00001", "한국상사", "김대표"));
    comInsertRow("IMCUSTMT", workplace("C00002", "한국물산", "이대표"));
    // C00003 has a name without the search text, and C00004 matches by name but is not in use.
    // That leaves two of the four rows.
    auto row = workplace("C00003", "대한기계", "박대표");
    comInsertRow("IMCUSTMT", row);
    row = workplace("C00004", "한국폐업", "최대표");
    row["USETYP"] = "N";
    comInsertRow("IMCUSTMT", row);

    QStringList codes;
    QString title, remark;
    drive::Modals driver({[&](QWidget* w) {
        StringGrid* g = comGrid(w);
        title = w->windowTitle();
        for (int r = 1; r < g->rowCount(); ++r)
            codes << g->cells(0, r);
        // Column 2 joins the formatted business number and both address parts into one text.
        remark = g->cells(2, 1);
        EXPECT_EQ(statusOf(w), "2 건의 자료가 조회되었습니다.");
        // The list is sorted by name, so row 2 is C00001 although it was inserted first.
        drive::clickCell(g, 2, 1);
    }});
    const std::unique_ptr<TQVSCOMF1> d = dialog(0, "한국", "1");
    EXPECT_EQ(d->exec(), QDialog::Accepted);
    // Runs any pending deleteLater() before d is used again. A dialog that deleted itself would
    // clash with the unique_ptr that owns it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(d->testAttribute(Qt::WA_DeleteOnClose));  // its opener frees it
    EXPECT_EQ(title, "QVSCOMF1 : 사업장명       ");
    EXPECT_EQ(codes, QStringList({"C00002", "C00001"}));  // by name
    EXPECT_EQ(remark, "123-45-67890 => 서울시 중구 1층");

    const auto chosen = workplace("C00001", "한국상사", "김대표");
    EXPECT_EQ(G_RetCode, "C00001");
    EXPECT_EQ(G_RetName, "한국상사");
    EXPECT_EQ(G_RetText3, "");
    // Item k is kWorkplaceItems[k - 1], so item 1 is CUSTYP and item 22 is CONTA1.
    for (int k = 1; k <= 22; ++k)
        EXPECT_EQ(G_RetItems[size_t(k)], chosen[kWorkplaceItems[k - 1]]) << kWorkplaceItems[k - 1].toStdString();
    for (int k = 23; k <= 30; ++k)
        EXPECT_EQ(G_RetItems[size_t(k)], "") << k;
}

TEST_P(CodeSearch, WorkplaceKindWithoutStartTextListsOnlyWhenAsked)
{
    comInsertRow("IMCUSTMT", workplace("C00001", "한국상사", "김대표"));
    int before = -1, after = -1;
    drive::Modals driver({[&](QWidget* w) {
        // A grid without results still has two rows, the header and one blank row. The row count
        // therefore cannot tell blank from one match, and the code cell is checked as well.
        before = comGrid(w)->rowCount();
        EXPECT_EQ(comGrid(w)->cells(0, 1), "");
        // An empty text lists every workplace the filters allow.
        w->findChild<QPushButton*>("bbt_Select")->click();
        after = comGrid(w)->rowCount();
        w->findChild<QPushButton*>("bbt_exit")->click();
    }});
    dialog(0, "", "1")->exec();
    EXPECT_EQ(before, 2);
    EXPECT_EQ(after, 2);  // header and the one workplace
    expectNoResults();
}

TEST_P(CodeSearch, RepresentativeKindGivesTheNameAsCodeAndTheWorkplaceAsItemOne)
{
    comInsertRow("IMCUSTMT", workplace("C00001", "한국상사", "김대표"));
    // One matching row, so row 1 is the representative searched for.
    drive::Modals driver({[&](QWidget* w) { drive::clickCell(comGrid(w), 1, 0); }});
    dialog(1, "김대표")->exec();
    // The roles change for this kind: the representative's name is the code, the workplace name is
    // the name, and the workplace code moves to item 1.
    EXPECT_EQ(G_RetCode, "김대표");
    EXPECT_EQ(G_RetName, "한국상사");
    EXPECT_EQ(G_RetItems[1], "C00001");
    EXPECT_EQ(G_RetItems[2], "1234567890");
    EXPECT_EQ(G_RetItems[3], "");
}

TEST_P(CodeSearch, LeavingWithoutAChoiceLeavesTheResultsEmpty)
{
    RIMOCODMT().Insert({.GRPCOD = "JBG", .DTLCOD = "11", .DTLNME = "서울청", .DTLSEQ = "1", .USETYP = "Y"});
    // The empty row after a failed search cannot be chosen; the close box then leaves.
    bool stillOpen = false;
    QString status;
    drive::Modals driver({[&](QWidget* w) {
        w->findChild<QLineEdit*>("ed_search")->setText("없는관서");
        w->findChild<QPushButton*>("bbt_Select")->click();
        status = statusOf(w);
        // Row 1 is the blank row here. Visibility is read before close(), so it shows whether the
        // click alone ended the dialog.
        drive::clickCell(comGrid(w), 1, 1);
        stillOpen = w->isVisible();
        w->close();
    }});
    dialog(23, "", "JBG")->exec();
    EXPECT_EQ(status, "등록된 자료가 없습니다.");
    EXPECT_TRUE(stillOpen);
    expectNoResults();
}

TEST_P(CodeSearch, CodeKindListsTheGroupAndLeavesEveryItemEmpty)
{
    // Inserted against the DTLSEQ order, so the expected order can only come from sorting. Code 13
    // is not in use and the last row belongs to another group, so neither may be listed.
    RIMOCODMT().Insert({.GRPCOD = "JBG", .DTLCOD = "12", .DTLNME = "부산청", .DTLSEQ = "2", .USETYP = "Y"});
    RIMOCODMT().Insert({.GRPCOD = "JBG", .DTLCOD = "11", .DTLNME = "서울청", .DTLSEQ = "1", .USETYP = "Y"});
    RIMOCODMT().Insert({.GRPCOD = "JBG", .DTLCOD = "13", .DTLNME = "대구청", .DTLSEQ = "3", .USETYP = "N"});
    RIMOCODMT().Insert({.GRPCOD = "JDO", .DTLCOD = "11", .DTLNME = "지도원", .DTLSEQ = "1", .USETYP = "Y"});
    QStringList names;
    drive::Modals driver({[&](QWidget* w) {
        StringGrid* g = comGrid(w);
        for (int r = 1; r < g->rowCount(); ++r)
            names << g->cells(1, r);
        EXPECT_EQ(g->cells(1, 0), "코드명");
        // Row 2 is sequence 2, which is code 12.
        drive::clickCell(g, 2, 0, true);  // the click chooses before the double click can ask
    }});
    dialog(23, "", "JBG")->exec();
    EXPECT_EQ(names, QStringList({"서울청", "부산청"}));  // in sequence order, in use only
    EXPECT_EQ(G_RetCode, "12");
    EXPECT_EQ(G_RetName, "부산청");
    EXPECT_EQ(G_RetText3, "");
    for (int k = 1; k <= 30; ++k)
        EXPECT_EQ(G_RetItems[size_t(k)], "") << k;
}

TEST_P(CodeSearch, CancerPatternKindShowsTheRecommendationText)
{
    RIMCJUGPT().Insert({.GRPCOD = "GCJ", .JUGCOD = "G01", .JUGNME = "위염", .JUGTYP = "2", .USETYP = "Y"});
    // Matches the search text, type and use flag like the first row, so only its group MAJ keeps
    // it out of the list.
    RIMCJUGPT().Insert({.GRPCOD = "MAJ", .JUGCOD = "M01", .JUGNME = "유방 위염", .JUGTYP = "2", .USETYP = "Y"});
    // Insert above leaves JUGTXT unset, so it is filled here for the grid's third column to show.
    exec("QVSOCSD", "UPDATE IMCJUGPT SET JUGTXT = '추적 검사' WHERE JUGCOD = 'G01'");
    QString title, text;
    int rows = 0;
    drive::Modals driver({[&](QWidget* w) {
        title = w->windowTitle();
        rows = comGrid(w)->rowCount() - 1;
        text = comGrid(w)->cells(2, 1);
        EXPECT_EQ(comGrid(w)->cells(2, 0), "조치사항");
        drive::clickCell(comGrid(w), 1, 0);
    }});
    dialog(16, "위염", "GCJ", "2")->exec();
    EXPECT_EQ(title, "QVSCOMF1 : 판정소견       ");
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(text, "추적 검사");
    EXPECT_EQ(G_RetCode, "G01");
    EXPECT_EQ(G_RetName, "위염");
}

TEST_P(CodeSearch, ItemAndPackageKindsSearchTheCurrentYearAndHandBackTheirItems)
{
    // The rows carry the current year because the dialog searches that year; a fixed year would
    // stop matching later.
    const QString year = QDate::currentDate().toString("yyyy");
    comInsertRow("QVSITEMT",
              {{"EXAMYY", year}, {"EXMCOD", "A001"}, {"EXMNMK", "혈당"}, {"EXMNME", "Glucose"}, {"EXMAMT", "15000"},
               {"INSAMT", "9000"}, {"RSLTYP", "D"}, {"USETYP", "Y"}, {"PRNSEQ", "001"}},
              {"EXMAMT", "INSAMT"});
    // The name also contains the search text, so the year 1999 is what excludes it and keeps the
    // count at one.
    comInsertRow("QVSITEMT", {{"EXAMYY", "1999"}, {"EXMCOD", "A002"}, {"EXMNMK", "혈당 옛"}, {"USETYP", "Y"}});
    comInsertRow("IMPAKGMT",
              {{"EXAMYY", year}, {"EXMSEQ", "1"}, {"PKGCOD", "P01"}, {"PKGNME", "일반 혈당"}, {"PKGAMT", "30000"},
               {"PKGTYP", "S"}, {"NOXCOD", "N1"}, {"NOXNME", "소음"}, {"ENDDAT", "99999999"}},
              {"PKGAMT"});
    int rows = 0;
    drive::Modals items({[&](QWidget* w) {
        rows = comGrid(w)->rowCount() - 1;
        drive::clickCell(comGrid(w), 1, 0);
    }});
    dialog(6, "혈당")->exec();
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(G_RetCode, "A001");
    EXPECT_EQ(G_RetName, "혈당");
    EXPECT_EQ(G_RetItems[1], "Glucose");
    // Compared as numbers, so that "15000" and "15000.00" would both pass.
    EXPECT_EQ(G_RetItems[4].toDouble(), 15000);
    EXPECT_EQ(G_RetItems[5].toDouble(), 9000);
    EXPECT_EQ(G_RetItems[11], "D");
    EXPECT_EQ(G_RetItems[22], "001");

    // The first driver had one action and the item dialog has used it, so the package dialog gets
    // a driver of its own.
    drive::Modals packages({[&](QWidget* w) { drive::clickCell(comGrid(w), 1, 0); }});
    dialog(10, "혈당", "1")->exec();
    EXPECT_EQ(G_RetCode, "P01");
    // Item 1 held "Glucose" after the item search, so an empty value shows that the second dialog
    // cleared the earlier results.
    EXPECT_EQ(G_RetItems[1], "");
    // Item numbers have another meaning for packages: item 2 is EXMSEQ and item 3 is the amount,
    // which was item 4 for an examination item.
    EXPECT_EQ(G_RetItems[2], "1");
    EXPECT_EQ(G_RetItems[3].toDouble(), 30000);
    EXPECT_EQ(G_RetItems[6], "S");
    EXPECT_EQ(G_RetItems[9], "소음");
    EXPECT_EQ(G_RetItems[11], "99999999");
}

TEST_P(CodeSearch, KindsWithoutAListShowTheirCaptionOnly)
{
    struct Case {
        int kind;
        const char* title;
    } cases[] = {{8, "QVSCOMF1 : 유해요인       "}, {9, "QVSCOMF1 : 산업코드       "}, {27, "QVSCOMF1"}};
    for (const Case& c : cases) {
        QString title, status;
        int rows = 0;
        // A new driver for each case, as each dialog needs its own action.
        drive::Modals driver({[&](QWidget* w) {
            title = w->windowTitle();
            w->findChild<QPushButton*>("bbt_Select")->click();
            // Pressing search must leave the grid at its empty size of two rows, the header and a
            // blank one, and write nothing to the status line.
            rows = comGrid(w)->rowCount();
            status = statusOf(w);
            w->findChild<QPushButton*>("bbt_exit")->click();
        }});
        dialog(c.kind)->exec();
        EXPECT_EQ(title, c.title) << c.kind;
        EXPECT_EQ(rows, 2) << c.kind;
        EXPECT_EQ(status, "") << c.kind;
    }
}

TEST_P(CodeSearch, AddressKindRefusesAnEmptyText)
{
    QString said;
    // Starts as true, so the test also fails if the first action never gets as far as reading the
    // grid.
    bool listed = true;
    drive::Modals driver({
        [&](QWidget* w) {
            w->findChild<QPushButton*>("bbt_Select")->click();
            // Two rows are the header and the blank row, so any other count would mean that
            // something was listed.
            listed = comGrid(w)->rowCount() != 2;
            w->close();
        },
        [&](QWidget* w) {
            said = qobject_cast<QMessageBox*>(w)->text();
            qobject_cast<QMessageBox*>(w)->accept();
        },
    });
    // The dialog opens with no text at all; the refusal comes only when search is pressed.
    dialog(3)->exec();
    EXPECT_EQ(said, "검색어가 없습니다.");
    EXPECT_FALSE(listed);
}

TEST_P(CodeSearch, IndustryKindListsAtOnceAndItsBlankRowAppliesNothing)
{
    RIMOCODMT().Insert({.GRPCOD = "IND", .DTLCOD = "C10", .DTLNME = "식료품 제조업", .DTLSEQ = "1", .USETYP = "Y"});
    RIMOCODMT().Insert({.GRPCOD = "IND", .DTLCOD = "C20", .DTLNME = "화학물질 제조업", .DTLSEQ = "2", .USETYP = "Y"});
    QStringList names;
    QString status;
    // The action reads the grid without pressing search, so the rows must already have been loaded
    // when the dialog was shown.
    drive::Modals listed({[&](QWidget* w) {
        StringGrid* g = comGrid(w);
        for (int r = 1; r < g->rowCount(); ++r)
            names << g->cells(1, r);
        status = statusOf(w);
        w->findChild<QPushButton*>("bbt_exit")->click();
    }});
    dialog(12, "", "IND")->exec();
    EXPECT_EQ(names, QStringList({"식료품 제조업", "화학물질 제조업"}));  // without pressing 조회
    EXPECT_EQ(status, "2 건의 자료가 조회되었습니다.");

    // Nothing found: the one empty row is neither chosen by a click nor offered by a double click.
    QStringList asked;
    bool stillOpen = false;
    drive::Modals blank({[&](QWidget* w) {
                             StringGrid* g = comGrid(w);
                             EXPECT_EQ(g->rowCount(), 2);
                             drive::clickCell(g, 1, 1);
                             // Tried after the single click because a double click could raise a
                             // question of its own, which the blank row must not do.
                             drive::clickCell(g, 1, 1, true);
                             stillOpen = w->isVisible();
                             w->findChild<QPushButton*>("bbt_exit")->click();
                         },
                         drive::press(QMessageBox::No, &asked)});
    // Neither industry name contains this text, so the search made on opening finds nothing and
    // leaves the blank row.
    dialog(12, "광업", "IND")->exec();
    EXPECT_EQ(asked, QStringList{});
    EXPECT_TRUE(stillOpen);
    expectNoResults();
}

QVS_BOTH_ENGINES(CodeSearch);
