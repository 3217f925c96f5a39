/*
 * Runs the examinee lookup against real tables and checks what it leaves in the shared G_Ret
 * globals. The fixture fills one workplace and three examinees and puts a stale code in G_RetCode.
 * Each test sets up its window actions before calling Lookup, because a lookup that opens a dialog
 * returns only after that dialog is closed. One match or none comes back without a window, while
 * several matches or a blank text open the dialog.
 */
#include "app/dialogs/TQVPATSF1.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

namespace {

void insertRow(const QString& table, const QMap<QString, QString>& row)
{
    QStringList names, marks;
    db::Params params;
    for (auto it = row.begin(); it != row.end(); ++it) {
        names << it.key();
        // Each column name doubles as its bind name, so INSUNO is bound to :INSUNO. Values never
        // enter the SQL text, but table and column names do.
        marks << ":" + it.key();
        params.push_back({it.key(), db::Value::fromText(it.value())});
    }
    db::Databases::session("QVSOCSD").execute(
        QString("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")), params);
}

// The examinee columns handed back as items 2 to 17, after the resident number.
const QStringList kExamineeItems = {"INSUNO", "TELNO1", "TELNO2", "EMAIL",  "BITDAT", "ZIPCOD", "ADDRS1", "ADDRS2",
                                    "CUSTCD", "CUSTNM", "EMPNUM", "DEPTNM", "TELNO3", "TELNO4", "IPSADT", "JNIPDT"};

QMap<QString, QString> examinee(const QString& resno, const QString& name, const QString& number)
{
    QMap<QString, QString> row;
    // Fills every column first, and the fixed values below then overwrite some. For P00000002,
    // INSUNO becomes "INSU02", which ties a returned item to its column and examinee.
    for (const QString& c : kExamineeItems)
        row[c] = c.left(4) + number.right(2);
    row.remove("CUSTNM");  // read from the workplace
    row["RESNO"] = resno;
    row["PATNME"] = name;
    row["PATNUM"] = number;
    row["CUSTCD"] = "C00001";
    row["USETYP"] = "Y";
    return row;
}

StringGrid* gridOf(QWidget* w) { return w->findChild<StringGrid*>("AdvStringGrid1"); }

}  // namespace

class ExamineeSearch : public DbTest {
protected:
    QStringList tables() const override { return {"IMPATBAT", "IMCUSTMT", "IMUSERMT", "IMDEPTMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        insertRow("IMCUSTMT", {{"CUSTCD", "C00001"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"USETYP", "Y"}});
        insertRow("IMPATBAT", examinee("8001011234567", "홍길동", "P00000001"));
        insertRow("IMPATBAT", examinee("8202022345678", "홍길순", "P00000002"));
        insertRow("IMPATBAT", examinee("7503031234567", "김철수", "P00000003"));
        // A stale code, so that a lookup which forgets to write its result is noticed.
        G_RetCode = "OLD";
    }
    void TearDown() override
    {
        // Carries out pending deleteLater() calls, so that the check below sees whether any dialog
        // instance outlived the test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(TQVPATSF1::instance(), nullptr);
        DbTest::TearDown();
    }
};

TEST_P(ExamineeSearch, OneMatchIsHandedBackWithoutShowingTheDialog)
{
    // The action does nothing; it is there so that handled() can prove no window was opened.
    drive::Modals driver({[](QWidget*) {}});
    // The spaces around the number must not prevent the match.
    TQVPATSF1::Lookup(" P00000003 ");
    EXPECT_EQ(driver.handled(), 0u);
    EXPECT_EQ(G_RetCode, "P00000003");
    EXPECT_EQ(G_RetName, "김철수");
    EXPECT_EQ(G_RetItems[1], "7503031234567");  // without the "-" the grid shows
    // Item 11 is kExamineeItems[9], CUSTNM. examinee() leaves it out of the row, so the name has
    // to come from the IMCUSTMT row for C00001.
    EXPECT_EQ(G_RetItems[11], "한국상사");
    EXPECT_EQ(TQVPATSF1::instance(), nullptr);
}

TEST_P(ExamineeSearch, SeveralMatchesOpenTheDialogAndTheChoiceFillsTheItems)
{
    QStringList shown;
    QString status, title;
    drive::Modals driver({[&](QWidget* w) {
        StringGrid* g = gridOf(w);
        title = w->windowTitle();
        // Row 0 is the header, so data starts at row 1.
        for (int r = 1; r < g->rowCount(); ++r)
            shown << g->cells(0, r) + " " + g->cells(1, r) + " " + g->cells(3, r);
        status = w->findChild<QStatusBar*>("StatusBar1")->currentMessage();
        EXPECT_EQ(G_RetCode, "");  // emptied when shown
        // Row 2 is the second examinee. This single click both chooses it and ends the dialog,
        // which lets Lookup return.
        drive::clickCell(g, 2, 2);
    }});
    TQVPATSF1::Lookup("홍길");
    EXPECT_EQ(title, "수진자정보조회 - QVPATSF1");
    EXPECT_EQ(shown, QStringList({"1 P00000001 800101-1234567", "2 P00000002 820202-2345678"}));
    EXPECT_EQ(status, "2 건의 자료가 조회되었습니다.");

    const auto chosen = examinee("8202022345678", "홍길순", "P00000002");
    EXPECT_EQ(G_RetCode, "P00000002");
    EXPECT_EQ(G_RetName, "홍길순");
    EXPECT_EQ(G_RetText3, "");
    EXPECT_EQ(G_RetItems[1], "8202022345678");
    for (int k = 2; k <= 17; ++k) {
        const QString col = kExamineeItems[k - 2];
        // Item k belongs to column k - 2: item 2 is INSUNO and item 17 is JNIPDT. CUSTNM is the
        // one column that the rebuilt row does not hold.
        EXPECT_EQ(G_RetItems[size_t(k)], col == "CUSTNM" ? "한국상사" : chosen[col]) << col.toStdString();
    }
    for (int k = 18; k <= 30; ++k)
        EXPECT_EQ(G_RetItems[size_t(k)], "") << k;
}

TEST_P(ExamineeSearch, NothingFoundAfterAnEarlierChoiceGivesAnEmptyCode)
{
    TQVPATSF1::Lookup("P00000001");
    // Stops here if the first lookup gave no code, since the empty code expected later would then
    // prove nothing about clearing.
    ASSERT_EQ(G_RetCode, "P00000001");
    drive::Modals driver({[](QWidget*) {}});
    TQVPATSF1::Lookup("없는사람");
    EXPECT_EQ(driver.handled(), 0u);
    EXPECT_EQ(G_RetCode, "");
    EXPECT_EQ(G_RetName, "");
}

TEST_P(ExamineeSearch, AFailedSecondSearchKeepsTheRowsAndSaysSo)
{
    int rows = 0;
    QString status;
    drive::Modals driver({[&](QWidget* w) {
        w->findChild<QLineEdit*>("ed_search")->setText("없는사람");
        // The search triggered by click() is over when click() returns, so the grid and status can
        // be read at once.
        w->findChild<QPushButton*>("bbt_Select")->click();
        rows = gridOf(w)->rowCount();
        status = w->findChild<QStatusBar*>("StatusBar1")->currentMessage();
        EXPECT_EQ(static_cast<TQVPATSF1*>(w)->RowsFound, 2);
        w->findChild<QPushButton*>("bbt_exit")->click();
    }});
    TQVPATSF1::Lookup("홍길");
    // The header plus the two rows of the first search, which the failed one left in place.
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(status, "등록된 자료가 없습니다.");
    EXPECT_EQ(G_RetCode, "");
}

TEST_P(ExamineeSearch, UserModeGivesTheUserIdAndNoWorkplace)
{
    insertRow("IMDEPTMT", {{"DEPTCD", "D01"}, {"DEPTNM", "검진센터"}});
    insertRow("IMUSERMT", {{"USERID", "nurse1"},
                           {"USERNM", "간호사"},
                           {"PASSWD", "secret-hash"},
                           {"RESNO", "9001012345678"},
                           {"DEPTCD", "D01"},
                           {"LICENO", "L-77"},
                           {"TELNO1", "02-1"},
                           {"USETYP", "Y"}});
    // Part of the user id is enough to find nurse1, and as the single match it comes back without
    // a dialog.
    TQVPATSF1::Lookup("nurse", "USER");
    EXPECT_EQ(G_RetCode, "nurse1");
    EXPECT_EQ(G_RetName, "간호사");
    EXPECT_EQ(G_RetItems[1], "9001012345678");
    EXPECT_EQ(G_RetItems[3], "");         // column 7: the e-mail
    EXPECT_EQ(G_RetItems[10], "");        // no workplace code
    EXPECT_EQ(G_RetItems[11], "L-77");    // column 16: the licence
    EXPECT_EQ(G_RetItems[12], "D01");
    EXPECT_EQ(G_RetItems[13], "검진센터");
    // The password column must not leak into any item, whatever its position.
    for (int k = 1; k <= 30; ++k)
        EXPECT_NE(G_RetItems[size_t(k)], "secret-hash");
}

TEST_P(ExamineeSearch, EmptyTextOpensTheDialogAndRefusesToSearch)
{
    QString said;
    drive::Modals driver({
        [&](QWidget* w) {
            // The click brings up the message box, which is the second window and so goes to the
            // second action.
            w->findChild<QPushButton*>("bbt_Select")->click();
            w->close();
        },
        [&](QWidget* w) {
            said = qobject_cast<QMessageBox*>(w)->text();
            qobject_cast<QMessageBox*>(w)->accept();
        },
    });
    // Blanks count as no text. Unlike a text that matches nothing, they open the dialog.
    TQVPATSF1::Lookup("  ");
    EXPECT_EQ(said, "검색어가 없습니다.");
    EXPECT_EQ(G_RetCode, "");
}

QVS_BOTH_ENGINES(ExamineeSearch);
