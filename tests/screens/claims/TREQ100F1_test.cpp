// The labour-office screen driven by object name: the status tab per workplace,
// the summary per industry group with its total, the workplaces behind a group
// beside it and the industry code of the marked ones saved together.
#include "screens/claims/TREQ100F1.h"
#include "app/kit/RowMarks.h"
#include "app/shell/Messages.h"
#include "platform/grid/StringGrid.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"
#include "screens/results/ResultScreenKit.h"

#include <QTemporaryDir>

#include <QDate>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QFrame>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>

// Checks the counts, the saved industry codes and the written sheets from two workplaces that
// share one industry group. query selects a tab, presses the button and returns that tab's grid,
// and rowText joins a stretch of cells so that one comparison covers a row. The list of workplaces
// is reached through the summary: a group row is made current, the right press opens the list, and
// a click there loads the edits before a save. Handlers called directly work on the current row,
// so that row has to be set first.
class Req100Screen : public DbTest {
protected:
    QStringList tables() const override { return {"IMRESVMT", "IMRESVPT", "IMPATBAT", "IMCUSTMT", "IMPAKGMT", "IMOCODMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        // Both industry codes point to U01 through DTLTYP, so the two workplaces fall into one
        // summary row.
        put("IMOCODMT", {{"GRPCOD", "IND"}, {"DTLCOD", "A0101"}, {"DTLNME", "제조업1"}, {"DTLTYP", "U01"}});
        put("IMOCODMT", {{"GRPCOD", "IND"}, {"DTLCOD", "A0102"}, {"DTLNME", "제조업2"}, {"DTLTYP", "U01"}});
        put("IMOCODMT", {{"GRPCOD", "UPG"}, {"DTLCOD", "U01"}, {"DTLNME", "제조업"}});
        put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "S01"}, {"GRPTYP", "01"}});
        put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "S03"}, {"GRPTYP", "03"}});
        for (const auto& [custcd, name, indcod] :
             {std::tuple{"C001", "가나상사", "A0101"}, std::tuple{"C002", "다라공업", "A0102"}})
            put("IMCUSTMT", {{"CUSTCD", custcd}, {"CUSTYP", "1"}, {"CUSTNM", name}, {"MOLTYP", "Y"},
                             {"INDCOD", indcod}, {"JBGSCD", "L1"}, {"ADDRS1", "서울"}});
        // P01 is a man with two packages and P02 a woman with one, so the totals for packages,
        // people and sexes come out different and a mixed-up column shows.
        for (const auto& [patnum, custcd, sex, packages] :
             {std::tuple{"P01", "C001", "M", QStringList{"S01", "S03"}}, std::tuple{"P02", "C002", "F", QStringList{"S01"}}}) {
            put("IMPATBAT", {{"PATNUM", patnum}, {"RESNO", QString("80010112345") + patnum}, {"PATNME", patnum},
                             {"SEXTYP", sex}});
            put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"STATUS", "D"},
                             {"EXAMYY", "2025"}, {"CUSTCD", custcd}, {"PKGCOD", "S01"}});
            // Each package has its own row under the same visit, so counting these rows as visits
            // would give 3 instead of 2.
            for (const QString& pkg : packages)
                put("IMRESVPT", {{"PATNUM", patnum}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                                 {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"PKGCOD", pkg}, {"PKGTYP", "01"},
                                 {"ORDDAT", "20250310"}, {"EXAMYY", "2025"}});
        }
        screen.open();
        screen.get<QDateEdit>("dtp_FromDate")->setDate(QDate(2025, 1, 1));
        screen.get<QDateEdit>("dtp_ToDate")->setDate(QDate(2025, 12, 31));
        screen.get<QLineEdit>("ed_curryy")->setText("2025");
    }
    StringGrid* query(int tab)
    {
        screen.get<QTabWidget>("PageControl1")->setCurrentIndex(tab);
        screen.click("bbt_Select");
        return screen.get<StringGrid>(QStringLiteral("AdvStringGrid%1").arg(tab + 1));
    }
    static QString rowText(const StringGrid* g, int row, int from, int to)
    {
        QStringList out;
        // The last column is included: 0 to 12 gives thirteen cells.
        for (int c = from; c <= to; ++c)
            out << g->cells(c, row);
        return out.join('|');
    }

    drive::Screen<TREQ100F1> screen;
};

TEST_P(Req100Screen, StatusAndSummaryTabsWithTheirCountsAndTotal)
{
    StringGrid* status = query(0);
    // The heading and two workplaces.
    ASSERT_EQ(status->rowCount(), 3);
    EXPECT_EQ(status->cells(TREQ100F1::StName, 0), "사업장명(2)") << qPrintable(status->cells(TREQ100F1::StName, 0));
    // C001 has one visit with two packages, so the period starts and ends on the same day and the
    // counts begin with 2 packages and 1 person. The blank after the address is part of the cell.
    EXPECT_EQ(rowText(status, 1, 0, 12), "1|가나상사||서울 ||제조업1|2025-03-10 ~ 2025-03-10|2|1|1|0|1|1") << qPrintable(rowText(status, 1, 0, 12));
    EXPECT_EQ(status->cells(19, 0), "기타") << qPrintable(status->cells(19, 0));

    StringGrid* summary = query(1);
    ASSERT_EQ(summary->rowCount(), 3);  // one group and the total
    EXPECT_EQ(summary->cells(TREQ100F1::SmName, 0), "산업별(1)") << qPrintable(summary->cells(TREQ100F1::SmName, 0));
    // The row adds up both workplaces: 2 workplaces, 3 packages, 2 people, 1 man, 1 woman, then 2
    // of package S01 and 1 of S03.
    EXPECT_EQ(rowText(summary, 1, 0, 7), "제조업|2|3|2|1|1|2|1") << qPrintable(rowText(summary, 1, 0, 7));
    // The total repeats the 2 workplaces but leaves the next column blank, although the group
    // above shows 3 there.
    EXPECT_EQ(rowText(summary, 2, 0, 2), "계|2|") << qPrintable(rowText(summary, 2, 0, 2));

    // With the visits gone the same grid is queried again, so the count in its heading has to fall
    // from 2 to 0 and not keep the old figure.
    exec("QVSOCSD", "DELETE FROM IMRESVMT");
    query(0);
    EXPECT_EQ(screen.get<QStatusBar>("StatusBar1")->currentMessage(), "등록된 자료가 없습니다.");
    EXPECT_EQ(status->cells(TREQ100F1::StName, 0), "사업장명(0)") << qPrintable(status->cells(TREQ100F1::StName, 0));
}

TEST_P(Req100Screen, TheMarkedWorkplacesOfAGroupTakeTheIndustryCode)
{
    StringGrid* summary = query(1);
    // setCurrentCell takes the row first, while cells and setCells take the column first.
    summary->setCurrentCell(1, 0);
    screen->AdvStringGrid2RightPress();
    ASSERT_TRUE(screen.get<QFrame>("pn_cstviw")->isVisible());
    StringGrid* list = screen.get<StringGrid>("AdvStringGrid3");
    ASSERT_EQ(list->rowCount(), 3);
    EXPECT_EQ(list->cells(TREQ100F1::LsName, 0), "사업장명(2)") << qPrintable(list->cells(TREQ100F1::LsName, 0));
    EXPECT_EQ(rowText(list, 1, 0, 3) + "/" + rowText(list, 2, 0, 3), "1|가나상사|A0101|제조업1/2|다라공업|A0102|제조업2") << qPrintable(rowText(list, 1, 0, 3) + "/" + rowText(list, 2, 0, 3));

    // The marks are cleared first so that the one set next, on row 2, is the only one the save can
    // find.
    kit::MarkAll(list, TREQ100F1::LsMark, false);
    list->setCells(TREQ100F1::LsMark, 2, "◀");
    // The current row is 1 and the marked row is 2. The click fills the edits from row 1, yet the
    // save must go by the mark, so C001 keeps A0101.
    list->setCurrentCell(1, 1);
    screen->AdvStringGrid3Click();
    EXPECT_EQ(screen.get<QLineEdit>("ed_upjocd")->text(), "A0101");
    screen.get<QLineEdit>("ed_upjocd")->setText("B0101");
    screen.get<QLineEdit>("ed_upjonm")->setText("운수업1");
    screen.click("bbt_insert");
    // INDNME was never seeded, and joining a null would make the whole text null, hence the
    // COALESCE.
    EXPECT_EQ(column("QVSOCSD", "SELECT CUSTCD || ':' || INDCOD || ':' || COALESCE(INDNME, '') FROM IMCUSTMT "
                                "ORDER BY CUSTCD"),
              QStringList({"C001:A0101:", "C002:B0101:운수업1"}));
    // The grid shows the new code and name without another query.
    EXPECT_EQ(rowText(list, 2, 2, 3), "B0101|운수업1") << qPrintable(rowText(list, 2, 2, 3));
    // One row was marked, yet the line reads 2 of 2, so the progress counts the rows of the list
    // and not the marks.
    EXPECT_EQ(screen.get<QStatusBar>("StatusBar1")->currentMessage(), "2 ==> 2 C002 다라공업 자료가 처리 되었습니다.");
}

// A save the database refuses at the second workplace keeps neither: while its
// box says so the status line does too, not that the first was done.
TEST_P(Req100Screen, AnIndustrySaveRefusedHalfWayIsToldOnce)
{
    // The two engines need different triggers for the same refusal. The condition on C002 lets the
    // first workplace through, so there is an update to take back when the second one fails.
    if (engine() == db::Engine::SQLite) {
        exec("QVSOCSD",
             "CREATE TRIGGER FAILIND BEFORE UPDATE ON IMCUSTMT WHEN NEW.CUSTCD = 'C002' BEGIN "
             "SELECT RAISE(ABORT, 'refused'); END");
    } else {
        exec("QVSOCSD",
             "CREATE FUNCTION FAILIND() RETURNS trigger AS $$ BEGIN IF NEW.CUSTCD = 'C002' THEN "
             "RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
        // PostgreSQL wants the function to exist before a trigger can name it.
        exec("QVSOCSD", "CREATE TRIGGER FAILIND BEFORE UPDATE ON IMCUSTMT FOR EACH ROW EXECUTE FUNCTION FAILIND()");
    }
    StringGrid* summary = query(1);
    summary->setCurrentCell(1, 0);
    screen->AdvStringGrid2RightPress();
    StringGrid* list = screen.get<StringGrid>("AdvStringGrid3");
    ASSERT_EQ(list->rowCount(), 3);
    // Both rows are marked this time, as the refusal has to strike after one update has gone
    // through.
    kit::MarkAll(list, TREQ100F1::LsMark, true);
    list->setCurrentCell(1, 1);
    screen->AdvStringGrid3Click();
    screen.get<QLineEdit>("ed_upjocd")->setText("B0101");
    screen.get<QLineEdit>("ed_upjonm")->setText("운수업1");
    QStatusBar* status = screen.get<QStatusBar>("StatusBar1");
    // The watch has to exist before the click, since the progress lines and the box come and go
    // while the save runs.
    drive::ToldWatch watch(status);
    screen.click("bbt_insert");
    const QStringList &progress = watch.progress, &told = watch.told, &statusWhileTold = watch.statusWhileTold;
    // This line proves the first workplace was reached; without it the unchanged table could also
    // mean that nothing was tried.
    EXPECT_TRUE(progress.contains("2 ==> 1 C001 가나상사 자료가 처리 되었습니다.")) << progress.join('|').toStdString();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("종목을 저장하지 않았습니다.")) << told[0].toStdString();
    // The status text taken at the moment the box was up, which by then must no longer be the
    // progress line of C001.
    EXPECT_EQ(statusWhileTold, QStringList({"종목을 저장하지 않았습니다."}));
    EXPECT_EQ(status->currentMessage(), "종목을 저장하지 않았습니다.");
    // C001 is back at A0101 although its update had succeeded, so both updates stand or fall
    // together.
    EXPECT_EQ(column("QVSOCSD", "SELECT CUSTCD || ':' || INDCOD FROM IMCUSTMT ORDER BY CUSTCD"),
              QStringList({"C001:A0101", "C002:A0102"}));
    // The grid keeps the old codes too, so it does not run ahead of the table.
    EXPECT_EQ(rowText(list, 1, 2, 3) + "/" + rowText(list, 2, 2, 3), "A0101|제조업1/A0102|제조업2");
}

TEST_P(Req100Screen, TheSheetsHoldTheTitleInColumnTwoAndEveryRow)
{
    QTemporaryDir dir;
    query(0);
    // writeSheet writes the tab that is open, so each query before it decides which sheet comes
    // out.
    ASSERT_TRUE(screen->writeSheet(dir.filePath("status.xlsx")));
    QMap<QString, QString> cells = rkit::sheetCells(dir.filePath("status.xlsx"));
    EXPECT_EQ(cells.value("B1"), "2025-01-01 ~ 2025-12-31 특수검진 실시현황");
    // Grid column 19 is column T, the twentieth. The headings stand in row 4 and the data starts
    // in row 5.
    EXPECT_EQ(cells.value("T4"), "기타");
    EXPECT_EQ(cells.value("B5"), "가나상사");
    EXPECT_EQ(cells.value("G5"), "2025-03-10 ~ 2025-03-10");

    query(1);
    ASSERT_TRUE(screen->writeSheet(dir.filePath("summary.xlsx")));
    cells = rkit::sheetCells(dir.filePath("summary.xlsx"));
    EXPECT_EQ(cells.value("B1"), "2025-01-01 ~ 2025-12-31 특수검진 실시집계표");
    EXPECT_EQ(cells.value("O4"), "기타인자");
    // The summary ends at column O, so a cell in P would mean a column too many.
    EXPECT_FALSE(cells.contains("P4"));
    EXPECT_EQ(cells.value("A5"), "제조업");
    // The total follows straight after the one group in row 5.
    EXPECT_EQ(cells.value("A6") + "|" + cells.value("B6"), "계|2");
}

// With long code names in its four lists the screen fits the window a 1280x800
// screen leaves it, every control of its top bar inside.
TEST_P(Req100Screen, TheTopBarFitsASmallScreenWithLongCodeNames)
{
    // Three long names in each of four code groups, twelve rows in all.
    for (const char* group : {"SBK", "TYP", "KND", "SEQ"})
        for (int i = 1; i <= 3; ++i)
            put("IMOCODMT", {{"GRPCOD", group}, {"DTLCOD", QString::number(i)},
                             {"DTLNME", QStringLiteral("아주 긴 이름의 코드 %1번 항목").arg(i)}, {"USETYP", "Y"}});
    // SetUp has already opened a screen with these lists empty, so it is dropped and a new one
    // opened after the names are in.
    screen.reset();
    const QSize room(1260, 700);
    TREQ100F1* w = screen.open(room);
    // Qt does not shrink a window with a layout below its minimum hint, so a hint larger than the
    // room would push the screen past the edge.
    EXPECT_LE(w->minimumSizeHint().width(), room.width());
    EXPECT_LE(w->minimumSizeHint().height(), room.height());
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisible() || !(qobject_cast<QComboBox*>(c) || qobject_cast<QPushButton*>(c) ||
                                 qobject_cast<QLineEdit*>(c) || qobject_cast<QDateEdit*>(c)))
            continue;
        // Direct children of the screen are checked; controls inside a tab or a panel have another
        // parent and are passed over.
        if (c->parentWidget() != w)
            continue;
        // The position is converted to the screen's own coordinates so that it can be held against
        // its rect.
        const QRect at(c->mapTo(w, QPoint(0, 0)), c->size());
        EXPECT_TRUE(w->rect().contains(at)) << c->objectName().toStdString();
        // A control may be narrower than its hint where its maximum width says so: a hint of 120
        // with a maximum of 90 asks for 90.
        EXPECT_GE(c->width(), std::min(c->minimumSizeHint().width(), c->maximumWidth()))
            << c->objectName().toStdString();
    }
}

QVS_BOTH_ENGINES(Req100Screen);
