/*
 * Drives the chest X-ray reading screen RLT031F1 and calls the xray functions beneath it, then
 * checks the grids and the stored rows. Each test starts from the visits seeded in SetUp and adds
 * the rows it needs before the search that should list them. A test picks the current visit, marks
 * the visits to be changed, chooses a finding in the catalogue grid and presses a button. The
 * outcome is read back by SQL through reading() and findings(), and from the visit grid, which the
 * screen fills again after storing.
 */
#include "ResultScreenKit.h"
#include "platform/db/Errors.h"
#include "platform/grid/StringGrid.h"
#include "screens/results/XrayReadings.h"

#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

using rkit::today;

// Three listed visits with the chest X-ray item: P1 and P2 without a reading,
// P3 read with the abnormal finding "X02". P4 has no X-ray item, P5 is of a
// workplace of another type: neither is listed.
class XrayScreen : public rkit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A return here leaves only SetUp, so without a ready database nothing is seeded.
        if (!ready())
            return;
        // The two codes become rows 1 and 2 of the catalogue grid AdvStringGrid5. The tests rely
        // on that order when they choose row 2 for "X02" and row 1 for "X01".
        code("XRA", "X01", "정상", "A", {}, "1");
        code("XRA", "X02", "폐결핵의심", "B", {}, "2");
        for (const char* p : {"P1", "P2", "P3", "P4", "P5"}) {
            examinee(p, QStringLiteral("이름") + p);
            visit(p, "B", QLatin1String(p) == QLatin1String("P5") ? "W2" : "W1");
            if (QLatin1String(p) != QLatin1String("P4"))
                item(p, xray::kItem);
        }
        // The reading holds a line break, which the list has to show as "/" while the hidden
        // column and the edit field keep it.
        exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT2 = :R WHERE PATNUM = 'P3'", {{"R", db::Value::fromText("폐야\n이상")}});
        finding("P3", "X02", "B", "폐결핵의심");
    }
    // Writes a finding straight to the table with the key of today's seeded visit. All key columns
    // must agree with that visit, since findings are looked up by the full key.
    static void finding(const char* patnum, const char* code, const char* type, const char* name)
    {
        put("IMEXRAYT", {{"PATNUM", patnum}, {"EXMDAT", today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", today()}, {"EXMCOD", xray::kItem},
                         {"JUGCOD", code}, {"JUGTYP", type}, {"JUGNME", name}});
    }
    // Selects by examinee number alone, so it suits examinees with a single item row, such as P1
    // to P3. P6 and P7 get two rows each and are checked in the grid instead.
    static QString reading(const char* patnum)
    {
        return value(QStringLiteral("SELECT RESLT2 FROM IMEXAMMT WHERE PATNUM = '%1'").arg(QLatin1String(patnum)));
    }
    // Joins code, type and name into one text per finding, such as "X02:B:폐결핵의심". The order by
    // code makes the lists comparable.
    static QStringList findings(const char* patnum)
    {
        return column("QVSOCSD", QStringLiteral("SELECT JUGCOD || ':' || JUGTYP || ':' || JUGNME FROM IMEXRAYT "
                                                "WHERE PATNUM = '%1' ORDER BY JUGCOD")
                                     .arg(QLatin1String(patnum)));
    }
    // Marks the rows of the examinees as a drag over them would.
    static void mark(StringGrid* g, const QStringList& patnums)
    {
        // The old selection is dropped first, so exactly the named examinees end up marked. Call
        // this after setCurrentCell(), which changes the selection by itself. Column 2 holds the
        // examinee number, and row 0 is the heading.
        g->clearSelection();
        for (int r = 1; r < g->rowCount(); ++r)
            if (patnums.contains(g->cells(2, r)))
                g->selectionModel()->select(g->model()->index(r, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Gives -1 for an examinee who is not listed. Look the row up again after each search, as the
    // grid has been filled anew.
    static int rowOf(StringGrid* g, const QString& patnum)
    {
        for (int r = 1; r < g->rowCount(); ++r)
            if (g->cells(2, r) == patnum)
                return r;
        return -1;
    }
};

TEST_P(XrayScreen, ListsTheVisitsWithTheItemWithTheirReadingAndFindings)
{
    visit("P3", "B", "W1", "02");  // another visit of P3's day, without the item
    QWidget* w = open("RLT031F1");
    auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
    ASSERT_EQ(g->cells(7, 0), "판독결과(3)");
    QStringList listed;
    for (int r = 1; r < g->rowCount(); ++r)
        listed << g->cells(2, r);
    // Sorted because this check is about which visits are listed, not about their order.
    listed.sort();
    EXPECT_EQ(listed, QStringList({"P1", "P2", "P3"}));
    const int p3 = rowOf(g, "P3");
    EXPECT_EQ(g->cells(6, p3), "B");
    EXPECT_EQ(g->cells(7, p3), "폐야/이상");
    EXPECT_EQ(g->cells(14, p3), "폐야\n이상");
    EXPECT_EQ(g->cells(8, p3), "한국상사");
    EXPECT_EQ(g->cells(6, rowOf(g, "P1")), "");
    // The running number, the visit's key in its hidden columns; the number, date,
    // examinee and code names centred, the reading and workplace as written.
    EXPECT_EQ(g->cells(0, p3), QString::number(p3));
    // Columns 20 and 25 are both dates of the visit's key, and both are today here.
    EXPECT_EQ(g->cells(20, p3) + g->cells(25, p3), today() + today());
    for (int c : {0, 1, 2, 3})
        EXPECT_EQ(g->item(p3, c)->textAlignment(), int(Qt::AlignCenter)) << c;
    // Qt::AlignCenter also contains the vertical bit, so only the horizontal one is masked out and
    // tested.
    for (int c : {7, 8})
        EXPECT_EQ(g->item(p3, c)->textAlignment() & Qt::AlignHCenter, 0) << c;

    // The selected visit shows its reading, and its finding is marked in the catalogue.
    g->setCurrentCell(p3, 0);
    EXPECT_EQ(w->findChild<QPlainTextEdit*>("mm_result")->toPlainText(), "폐야\n이상");
    auto* f = w->findChild<StringGrid*>("AdvStringGrid5");
    // One heading row and the two seeded codes.
    ASSERT_EQ(f->rowCount(), 3);
    EXPECT_EQ(f->cells(5, 2), "X02");
    EXPECT_EQ(f->cells(6, 2), "◀");
    EXPECT_EQ(f->cells(6, 1), "");

    // "기타" lists only the visits with a finding other than "X01".
    finding("P1", "X01", "A", "정상");
    // The click on the radio button searches by itself, without bbt_Select. P1 now has a finding,
    // but "X01" does not count, which leaves P3 alone in the list.
    w->findChild<QAbstractButton*>("rg_xraytp_1")->click();
    ASSERT_EQ(g->cells(7, 0), "판독결과(1)");
    EXPECT_EQ(g->cells(2, 1), "P3");
    w->close();
}

TEST_P(XrayScreen, AReadingWithItsFindingIsStoredForTheMarkedVisitsOnly)
{
    QWidget* w = open("RLT031F1");
    auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
    auto* f = w->findChild<StringGrid*>("AdvStringGrid5");
    finding("P1", "X01", "A", "정상");  // replaced by the chosen finding
    g->setCurrentCell(rowOf(g, "P1"), 0);
    // Marking follows setCurrentCell(): in the other order the current cell would change the
    // marked rows. Both marked visits get the reading, not just the current one.
    mark(g, {"P1", "P2"});
    f->setCurrentCell(2, 0);  // "X02"
    // The blanks at both ends are dropped on storing, as the comparison below expects.
    w->findChild<QPlainTextEdit*>("mm_result")->setPlainText("  우상엽 결절  ");
    w->findChild<QPushButton*>("bbt_insert")->click();
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("; ").toStdString();
    for (const char* p : {"P1", "P2"}) {
        EXPECT_EQ(reading(p), "우상엽 결절") << p;
        EXPECT_EQ(findings(p), QStringList{"X02:B:폐결핵의심"}) << p;
    }
    EXPECT_EQ(reading("P3"), "폐야\n이상");
    // The list was searched again and shows the new readings.
    EXPECT_EQ(g->cells(7, rowOf(g, "P2")), "우상엽 결절");
    EXPECT_EQ(g->cells(6, rowOf(g, "P2")), "B");

    // A double click on a catalogue row takes its name as the reading.
    g->setCurrentCell(rowOf(g, "P2"), 0);
    mark(g, {"P2"});
    // The slot is called by name with catalogue row 1, the "X01" row. It stores at once, with no
    // press of bbt_insert, and replaces the "X02" that P2 was given above.
    QMetaObject::invokeMethod(w, "AdvStringGrid5DblClick", Q_ARG(int, 1));
    EXPECT_EQ(reading("P2"), "정상");
    EXPECT_EQ(findings("P2"), QStringList{"X01:A:정상"});
    EXPECT_EQ(reading("P1"), "우상엽 결절");
    w->close();
}

TEST_P(XrayScreen, AnEmptyReadingAsksBeforeItTakesReadingsAndFindingsAway)
{
    QWidget* w = open("RLT031F1");
    auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
    auto* f = w->findChild<StringGrid*>("AdvStringGrid5");
    // Saves an empty reading for P3 and returns the questions that were asked. A catalogue row is
    // chosen on purpose: with an empty reading that finding must not be stored either, so after
    // Yes the list of findings is empty.
    auto clear = [&](QMessageBox::StandardButton answer) {
        g->setCurrentCell(rowOf(g, "P3"), 0);
        mark(g, {"P3"});
        f->setCurrentCell(2, 0);
        w->findChild<QPlainTextEdit*>("mm_result")->clear();
        QStringList asked;
        // The answer has to be set up before the click, because a modal box holds the click until
        // it is closed.
        drive::Modals modal({drive::press(answer, &asked)});
        w->findChild<QPushButton*>("bbt_insert")->click();
        return asked;
    };
    const QStringList asked = clear(QMessageBox::No);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(reading("P3"), "폐야\n이상");
    EXPECT_EQ(findings("P3"), QStringList{"X02:B:폐결핵의심"});

    EXPECT_EQ(clear(QMessageBox::Yes).size(), 1);
    EXPECT_EQ(reading("P3"), "");
    EXPECT_TRUE(findings("P3").isEmpty());
    w->close();
}

TEST_P(XrayScreen, BulkNormalReadingPassesOverAbnormalVisitsAndIsTakenBackInBulk)
{
    QWidget* w = open("RLT031F1");
    auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
    // P2 has the normal finding but no reading yet, so the bulk save must fill in the reading and
    // leave the single finding alone.
    finding("P2", "X01", "A", "정상");  // already normal: not added twice
    g->setCurrentCell(1, 0);
    mark(g, {"P1", "P2", "P3"});
    w->findChild<QPushButton*>("bbt_savall")->click();
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("; ").toStdString();
    for (const char* p : {"P1", "P2"}) {
        EXPECT_EQ(reading(p), "특이소견없음") << p;
        EXPECT_EQ(findings(p), QStringList{"X01:A:정상"}) << p;
    }
    // A visit with another finding keeps its reading and findings.
    EXPECT_EQ(reading("P3"), "폐야\n이상");
    EXPECT_EQ(findings("P3"), QStringList{"X02:B:폐결핵의심"});

    g->setCurrentCell(1, 0);
    // P3 is marked too, to show that its "X02" survives the bulk removal.
    mark(g, {"P1", "P3"});
    w->findChild<QPushButton*>("bbt_delall")->click();
    EXPECT_EQ(reading("P1"), "");
    EXPECT_TRUE(findings("P1").isEmpty());
    EXPECT_EQ(reading("P2"), "특이소견없음");  // not marked
    EXPECT_EQ(findings("P3"), QStringList{"X02:B:폐결핵의심"});  // only "X01" is taken back
    w->close();
}

TEST_P(XrayScreen, AFailingStoreWritesNothing)
{
    auto visitOf = [](const char* p) {
        return xray::Visit{{p, today(), "1", "B", "01", "1", today()}, p};
    };
    // The name of 300 characters is too long for its column, so the store fails on the finding.
    // The reading itself, "결절", would fit. That P1's reading is still empty afterwards shows that
    // reading and finding are stored together or not at all.
    const xray::Finding tooLong{"B", QString(300, u'가'), "X02"};
    EXPECT_THROW(xray::StoreReading({visitOf("P1"), visitOf("P2")}, xray::kItem, "결절", tooLong), db::DbError);
    EXPECT_EQ(reading("P1"), "");
    EXPECT_TRUE(findings("P1").isEmpty());

    // Through the screen: the failure is said and the readings stay as they were.
    QWidget* w = open("RLT031F1");
    auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
    auto* f = w->findChild<StringGrid*>("AdvStringGrid5");
    g->setCurrentCell(rowOf(g, "P1"), 0);
    mark(g, {"P1", "P2"});
    f->setCurrentCell(2, 0);
    // The screen takes the finding's name from column 2 of the catalogue grid, so a long text put
    // there leads to the same failure through the button.
    f->setCells(2, 2, QString(300, u'가'));
    w->findChild<QPlainTextEdit*>("mm_result")->setPlainText("결절");
    w->findChild<QPushButton*>("bbt_insert")->click();
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].startsWith("자료가 등록되지 않았습니다.")) << messages_[0].toStdString();
    EXPECT_EQ(reading("P1"), "");
    EXPECT_EQ(reading("P2"), "");
    w->close();
}

// The lookup uses the whole visit key and the item code. Each of the three empty results changes
// one part: the item, the examinee number or the order date.
TEST_P(XrayScreen, StoredFindingsAreTheChestItemsOfThatVisitOnly)
{
    finding("P2", "X01", "A", "정상");
    const VisitDay p3{"P3", today(), "1", "B", "01", "1", today()};
    EXPECT_EQ(xray::StoredFindings(p3, xray::kItem), QSet<QString>{"X02"});
    EXPECT_EQ(xray::StoredFindings({"P2", today(), "1", "B", "01", "1", today()}, xray::kItem), QSet<QString>{"X01"});
    // Another item, a visit without a number or another day has none.
    EXPECT_TRUE(xray::StoredFindings(p3, "A0101").isEmpty());
    EXPECT_TRUE(xray::StoredFindings({"", today(), "1", "B", "01", "1", today()}, xray::kItem).isEmpty());
    EXPECT_TRUE(xray::StoredFindings({"P3", today(), "1", "B", "01", "1", "19990101"}, xray::kItem).isEmpty());
}

TEST_P(XrayScreen, AVisitShowsItsFirstItemRowsReadingAndAllItsFindingsByTypeDescending)
{
    // Two rows of the item, the later order number written first; three findings.
    examinee("P6", "이름P6");
    visit("P6", "B", "W1");
    // Compared as text, "10" would come before "9". The list must show the reading of number 9, so
    // the order numbers are compared as numbers.
    for (const auto& [ordnum, reading] : {std::pair{"10", "나중"}, std::pair{"9", "먼저"}})
        put("IMEXAMMT", {{"PATNUM", "P6"}, {"EXMDAT", today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", today()}, {"ORDNUM", ordnum},
                         {"EXMCOD", xray::kItem}, {"RESLT2", reading}, {"USETYP", "Y"}});
    finding("P6", "X01", "A", "정상");
    finding("P6", "X05", "B", "기타");
    finding("P6", "X02", "B", "폐결핵의심");
    QWidget* w = open("RLT031F1");
    auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
    // P6's two item rows make one listed visit: P1, P2, P3 and P6 give 4.
    ASSERT_EQ(g->cells(7, 0), "판독결과(4)");
    const int p6 = rowOf(g, "P6");
    ASSERT_GT(p6, 0);
    EXPECT_EQ(g->cells(7, p6), "먼저");
    // X05 and X02 are of type B and X01 is of type A, so descending types read "B, B, A".
    EXPECT_EQ(g->cells(6, p6), "B, B, A");
    EXPECT_EQ(g->cells(6, rowOf(g, "P3")), "B");
    w->close();
}

// One examinee's visits of December and January in one list: each row shows the age
// of its own examination day, whatever today is.
TEST_P(XrayScreen, EachVisitShowsTheAgeOnItsExaminationDay)
{
    // The number stands for a man born on 1 January 1990. He is 35 on 29 December 2025 and 36 on 5
    // January 2026, so one age for both rows would fail.
    examinee("P7", "이름P7", "9001011234567");
    for (const char* day : {"20251229", "20260105"}) {
        // Visit and item rows are written out in full because they need days of their own, whereas
        // visit() and item() are given none. The key columns must be the same in both tables.
        put("IMRESVMT", {{"PATNUM", "P7"},
                         {"EXMDAT", day},
                         {"EXMSBK", "1"},
                         {"EXMTYP", "B"},
                         {"EXMKND", "01"},
                         {"EXMSEQ", "1"},
                         {"ORDDAT", day},
                         {"STATUS", "B"},
                         {"CUSTCD", "W1"},
                         {"PKGNME", "일반"},
                         {"JUGTYP", "Y"}});
        put("IMEXAMMT", {{"PATNUM", "P7"},
                         {"EXMDAT", day},
                         {"EXMSBK", "1"},
                         {"EXMTYP", "B"},
                         {"EXMKND", "01"},
                         {"EXMSEQ", "1"},
                         {"ORDDAT", day},
                         {"ORDNUM", "1"},
                         {"EXMCOD", xray::kItem},
                         {"USETYP", "Y"}});
    }
    QWidget* w = open("RLT031F1");
    w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2025, 12, 29));
    w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2026, 1, 5));
    w->findChild<QPushButton*>("bbt_Select")->click();
    auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
    ASSERT_EQ(g->cells(7, 0), "판독결과(2)");
    // Each text joins date, examinee number, sex and age of a row. Sorting them puts the earlier
    // day first, whatever the order of the grid.
    QStringList shown;
    for (int r = 1; r < g->rowCount(); ++r)
        shown << g->cells(1, r) + ' ' + g->cells(2, r) + ' ' + g->cells(4, r) + ' ' + g->cells(5, r);
    shown.sort();
    EXPECT_EQ(shown, QStringList({"2025-12-29 P7 M 35", "2026-01-05 P7 M 36"}));
    w->close();
}

QVS_BOTH_ENGINES(XrayScreen);

}  // namespace
