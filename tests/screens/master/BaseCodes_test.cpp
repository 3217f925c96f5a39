// The base-code screen and its code dialog: groups listed by kind, codes in
// their display order, new codes numbered after the group's last, changes that
// keep the order, moves that renumber every listed code in one transaction,
// deletes of the listed row only, group rows, and the code table's script.
#include "app/common/SqlScript.h"
#include "platform/db/Databases.h"
#include "platform/ui/Presentation.h"
#include "records/master/SystemCodes.h"
#include "support/ScreenDriver.h"
#include "app/dialogs/TQVSCOMF1.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/db/Errors.h"
#include "platform/text/Cp949.h"
#include "records/master/RIMOCODMT.h"
#include "screens/master/BaseCodes.h"
#include "screens/master/TIMA010F1.h"
#include "screens/master/TIMA011F1.h"
#include "support/DbFixture.h"
#include "support/TwoWorkstations.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QSet>
#include <stdexcept>
#include <array>
#include <functional>

#include "platform/grid/StringGrid.h"

namespace {

// Button lookup by object name through QAbstractButton, so push buttons and radio buttons such as
// rg_seltyp_5 both work. ASSERT_TRUE leaves only this helper, so a missing name is reported but
// the calling test carries on.
void ima010Click(QWidget* parent, const char* name)
{
    auto* b = parent->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_TRUE(b) << name;
    b->click();
}

// Dereferences without a check: the widget passed in must own a status bar named StatusBar1.
QString ima010Status(QWidget* w) { return w->findChild<QStatusBar*>("StatusBar1")->currentMessage(); }

// Runs `act` on the modal dialog the next action opens.
void ima010OnModal(std::function<void(QDialog*)> act)
{
    // Must be queued before the click that opens the dialog, because that click does not return
    // until the dialog closes. The zero timer then fires inside the dialog's own event loop. `act`
    // has to end by closing the dialog, or the click never returns.
    QTimer::singleShot(0, [act = std::move(act)] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) {
            ADD_FAILURE() << "no modal dialog";
            return;
        }
        act(d);
    });
}

}  // namespace

TEST(BaseCodeRules, GroupKindsAndSequences)
{
    // Index i is the number at the end of rg_seltyp_i, so button 5 leads to GP9. The last two
    // indexes share GP9.
    const char* kinds[] = {"GP1", "GP2", "GP3", "GP4", "GP5", "GP9", "GP9"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(ima010::GroupKind(i), kinds[i]) << i;

    // The text is read as a number, raised by one and padded to at least three digits: an empty
    // maximum counts as 0 and gives 001, and the blank in " 41" is ignored. Padding does not cut,
    // so 999 grows to the four digits of 1000.
    struct Case {
        const char* maximum;
        const char* next;
    } cases[] = {{"", "001"}, {"1", "002"}, {"009", "010"}, {"099", "100"}, {"999", "1000"}, {" 41", "042"}};
    for (const Case& c : cases)
        EXPECT_EQ(ima010::NextSequence(c.maximum), c.next) << c.maximum;
    EXPECT_EQ(ima010::SequenceAt(12), "012");
}

class BaseCodeScreen : public DbTest {
protected:
    // QVSITEMT is needed by the look-up test, which puts an examination item there.
    QStringList tables() const override { return {"IMOCODMT", "QVSITEMT"}; }
    // When ready() is false, screen, tree and grid stay unset, so each test repeats the check
    // before it touches them.
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        // The DTLCOD of a group row is the GRPCOD of that group's codes: row GP1/KND names the
        // group whose codes are stored under KND. T12 is marked as in use and OLD is not, yet the
        // tree is expected to show neither.
        put("IMOCODMT", {{"GRPCOD", "GP1"}, {"DTLCOD", "KND"}, {"DTLNME", "검진종류"}, {"DTLTXT", "설명"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "GP1"}, {"DTLCOD", "ACP"}, {"DTLNME", "접수"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "GP1"}, {"DTLCOD", "T12"}, {"DTLNME", "가림"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "GP1"}, {"DTLCOD", "OLD"}, {"DTLNME", "가나"}, {"USETYP", "N"}});
        put("IMOCODMT", {{"GRPCOD", "GP9"}, {"DTLCOD", "ETC"}, {"DTLNME", "기타"}, {"USETYP", "Y"}});
        // Code 04 is out of use but holds the highest order, 004. That separates what is listed
        // (three codes) from what numbering must count (four).
        const char* knd[][4] = {{"01", "일반", "001", "Y"}, {"02", "특수", "002", "Y"}, {"03", "암", "003", "Y"},
                                {"04", "폐지", "004", "N"}};
        for (const auto& k : knd)
            put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", k[0]}, {"DTLNME", k[1]}, {"DTLSEQ", k[2]}, {"USETYP", k[3]}});
        // The same code 01 as in KND, so a write that matched on the code without its group would
        // show up here.
        put("IMOCODMT", {{"GRPCOD", "ACP"}, {"DTLCOD", "01"}, {"DTLNME", "같은코드"}, {"DTLSEQ", "001"}, {"USETYP", "Y"}});
        // Created after the rows are in place, since the tests expect the groups to be listed as
        // soon as the screen is shown.
        screen = std::make_unique<TIMA010F1>();
        screen->show();
        tree = screen->findChild<QTreeWidget*>("TreeView1");
        grid = screen->findChild<StringGrid*>("AdvStringGrid1");
    }
    void TearDown() override
    {
        // The screen goes before the base class cleans up the database. tree and grid belong to
        // the screen and dangle from here on.
        screen.reset();
        DbTest::TearDown();
    }

    QStringList nodes() const
    {
        QStringList texts;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            texts << tree->topLevelItem(i)->text(0);
        return texts;
    }
    void chooseGroup(const QString& name)
    {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(0) == name) {
                // setCurrentItem does not emit itemClicked, so the click is emitted by hand, as a
                // mouse would cause it. Making the item current first gives a handler the same
                // state as a real click.
                tree->setCurrentItem(tree->topLevelItem(i));
                emit tree->itemClicked(tree->topLevelItem(i), 0);
                return;
            }
        ADD_FAILURE() << "no group " << name.toStdString();
    }
    // Rows count from 1 here, because row 0 holds the headings.
    void chooseRow(int row)
    {
        grid->setCurrentCell(row, 1);
        emit grid->cellClicked(row, 1);
    }
    // Each entry is the shown number and the code, so "2:02" is code 02 in the second line.
    // cells() takes the column first, then the row. Lines with an empty code are skipped, so an
    // empty list gives an empty result whatever the grid's row count.
    QStringList listed() const
    {
        QStringList codes;
        for (int r = 1; r < grid->rowCount(); ++r)
            if (!grid->cells(1, r).isEmpty())
                codes << grid->cells(0, r) + ":" + grid->cells(1, r);
        return codes;
    }
    // Reads the table directly, codes out of use included, sorted by code and not by display
    // order. COALESCE keeps one null column from turning the whole joined text null: a row without
    // an order reads "NEW:새그룹::Y". The group is pasted into the SQL, so pass plain literals
    // without quotes.
    static QStringList stored(const QString& group)
    {
        return column("QVSOCSD", "SELECT DTLCOD || ':' || COALESCE(DTLNME, '') || ':' || COALESCE(DTLSEQ, '') || ':' || "
                                 "COALESCE(USETYP, '') FROM IMOCODMT WHERE GRPCOD = '" + group + "' ORDER BY DTLCOD");
    }
    QLineEdit* edit(const char* name) const { return screen->findChild<QLineEdit*>(QString::fromLatin1(name)); }

    std::unique_ptr<TIMA010F1> screen;
    QTreeWidget* tree = nullptr;
    StringGrid* grid = nullptr;
    // Declared ahead of the sinks that hold its address, so the lists are destroyed after them.
    QStringList messages, questions;
    drive::MessageSink messageSink_{&messages};
    // Takes the address of `answer`, which lets a test switch the reply between two clicks.
    drive::QuestionSink questionSink_{&questions, &answer};
    bool answer = true;
};

TEST_P(BaseCodeScreen, ListsTheGroupsOfAKindAndTheCodesInUseInTheirOrder)
{
    if (!ready())
        return;
    EXPECT_EQ(nodes(), (QStringList{"검진종류", "접수"}));  // by name; T12 and groups out of use left out
    EXPECT_EQ(tree->currentItem(), nullptr);
    EXPECT_EQ(listed(), QStringList{});

    ima010Click(screen.get(), "rg_seltyp_5");
    EXPECT_EQ(screen->findChild<QLabel*>("pn_groupc")->text(), "GP9");
    EXPECT_EQ(nodes(), QStringList{"기타"});
    ima010Click(screen.get(), "rg_seltyp_0");

    chooseGroup("검진종류");
    EXPECT_EQ(edit("ed_dtlcod")->text(), "KND");
    EXPECT_EQ(edit("ed_dtlnme")->text(), "검진종류");
    // 04 is missing because its USETYP is N, and the heading below counts the listed codes, hence
    // 3.
    EXPECT_EQ(listed(), (QStringList{"1:01", "2:02", "3:03"}));
    EXPECT_EQ(grid->cells(TIMA010F1::CodeName, 0), "코드명(3)");
    // Row 2 is code 02; the row carries its own group and order, apart from what the edits above
    // the list say.
    EXPECT_EQ(grid->cells(TIMA010F1::CodeGroup, 2), "KND");
    EXPECT_EQ(grid->cells(TIMA010F1::CodeSequence, 2), "002");

    chooseGroup("접수");
    // The single line also shows that the three lines of the group before were cleared, not just
    // overwritten from the top.
    EXPECT_EQ(listed(), QStringList{"1:01"});
}

TEST_P(BaseCodeScreen, TheStatusLineTellsWhatTheListHoldsAndSearchKeepsTheChosenGroup)
{
    if (!ready())
        return;
    chooseGroup("검진종류");
    EXPECT_EQ(ima010Status(screen.get()), "3 건의 자료가 조회되었습니다.");

    // 조회 with an empty code reads the groups again and lists the same group's codes.
    put("IMOCODMT", {{"GRPCOD", "GP1"}, {"DTLCOD", "EMP"}, {"DTLNME", "빈그룹"}, {"USETYP", "Y"}});
    // The number in front is the line's position, not DTLSEQ: this code has order 005 but is
    // listed as 4:05, because 04 is out of use.
    put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "05"}, {"DTLNME", "학생"}, {"DTLSEQ", "005"}, {"USETYP", "Y"}});
    ima010Click(screen.get(), "bbt_Select");
    EXPECT_EQ(nodes(), (QStringList{"검진종류", "빈그룹", "접수"}));
    // The tree has gone from two groups to three, so the chosen group must be found again after
    // the reading, not kept by its old position or item.
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->text(0), "검진종류");
    EXPECT_EQ(listed(), (QStringList{"1:01", "2:02", "3:03", "4:05"}));
    EXPECT_EQ(grid->cells(TIMA010F1::CodeName, 0), "코드명(4)");
    EXPECT_EQ(ima010Status(screen.get()), "4 건의 자료가 조회되었습니다.");

    chooseGroup("빈그룹");
    EXPECT_EQ(listed(), QStringList{});
    EXPECT_EQ(ima010Status(screen.get()), "해당 자료가 존재하지 않습니다.");
    chooseGroup("접수");  // no longer the text of the empty group
    EXPECT_EQ(listed(), QStringList{"1:01"});
    EXPECT_EQ(ima010Status(screen.get()), "1 건의 자료가 조회되었습니다.");

    // Another kind: no group chosen, nothing listed, nothing told.
    ima010Click(screen.get(), "rg_seltyp_5");
    // Changing the kind drops the chosen group, and a search without one must not report "no data"
    // either.
    EXPECT_EQ(listed(), QStringList{});
    EXPECT_EQ(ima010Status(screen.get()), "");
    ima010Click(screen.get(), "bbt_Select");
    EXPECT_EQ(listed(), QStringList{});
    EXPECT_EQ(ima010Status(screen.get()), "");
}

TEST_P(BaseCodeScreen, NewCodesTakeTheNextSequenceAndAnExistingCodeIsRefused)
{
    if (!ready())
        return;
    chooseGroup("검진종류");
    QStringList dialogStatus;
    // Runs while the click on bbt_insert below is still waiting, so capturing dialogStatus by
    // reference is sound and it is filled before the checks that follow the click.
    ima010OnModal([&](QDialog* d) {
        EXPECT_EQ(d->findChild<QLineEdit*>("ed_grcode")->text(), "KND");
        EXPECT_EQ(d->findChild<QPushButton*>("bbt_save")->text(), "저장");
        auto* status = d->findChild<QStatusBar*>("StatusBar1");
        d->findChild<QLineEdit*>("ed_dtlcod")->setText("05");
        d->findChild<QLineEdit*>("ed_dtlnme")->setText("구강");
        d->findChild<QLineEdit*>("ed_dtltyp")->setText("O");
        ima010Click(d, "bbt_save");
        dialogStatus << status->currentMessage();
        // The dialog stays for the next code; one that exists writes nothing.
        d->findChild<QLineEdit*>("ed_dtlcod")->setText("04");
        ima010Click(d, "bbt_save");
        dialogStatus << status->currentMessage();
        ima010Click(d, "bbt_exit");
    });
    ima010Click(screen.get(), "bbt_insert");

    // A refusal is told twice: the status line puts "ERROR1 : " in front, while the message box
    // shows the bare text.
    EXPECT_EQ(dialogStatus, (QStringList{"05 구강 자료가 저장 되었습니다.", "ERROR1 : 04 이미 자료가 존재합니다."}));
    EXPECT_EQ(messages, QStringList{"04 이미 자료가 존재합니다."});
    // After the highest order of the group, the unused code's included.
    EXPECT_EQ(stored("KND"), (QStringList{"01:일반:001:Y", "02:특수:002:Y", "03:암:003:Y", "04:폐지:004:N",
                                          "05:구강:005:Y"}));
    EXPECT_EQ(listed(), (QStringList{"1:01", "2:02", "3:03", "4:05"}));  // the exit button refreshed the list

    QString sequence;
    // NEW has neither a group row nor codes. InsertCode does not ask for the group row, and with
    // no highest order to go on it starts at 001.
    EXPECT_EQ(ima010::InsertCode({.GRPCOD = "NEW", .DTLCOD = "A", .DTLNME = "첫", .USETYP = "Y"}, &sequence),
              ima010::CodeWrite::Inserted);
    EXPECT_EQ(sequence, "001");
}

TEST_P(BaseCodeScreen, ACodeWithoutAGroupIsRefused)
{
    if (!ready())
        return;
    const int before = count("QVSOCSD", "IMOCODMT");
    ima010OnModal([&](QDialog* d) {
        EXPECT_EQ(d->findChild<QLineEdit*>("ed_grcode")->text(), "");
        d->findChild<QLineEdit*>("ed_dtlcod")->setText("X1");
        d->findChild<QLineEdit*>("ed_dtlnme")->setText("그룹없음");
        ima010Click(d, "bbt_save");
        // The refused save leaves the dialog open, so the exit button is needed to end the modal
        // loop.
        ima010Click(d, "bbt_exit");
    });
    ima010Click(screen.get(), "bbt_insert");  // no group chosen in the tree
    EXPECT_EQ(messages, QStringList{"그룹 코드가 없습니다."});
    EXPECT_EQ(count("QVSOCSD", "IMOCODMT"), before);
    // The same refusal without a dialog: the rule is kept by InsertCode itself, not just by the
    // form.
    EXPECT_EQ(ima010::InsertCode({.DTLCOD = "X1", .DTLNME = "그룹없음"}), ima010::CodeWrite::NoGroup);
    EXPECT_EQ(count("QVSOCSD", "IMOCODMT"), before);
}

TEST_P(BaseCodeScreen, AChangedCodeKeepsItsOrderAndLeavesTheListWhenOutOfUse)
{
    if (!ready())
        return;
    chooseGroup("검진종류");
    chooseRow(2);
    ima010OnModal([&](QDialog* d) {
        auto* code = d->findChild<QLineEdit*>("ed_dtlcod");
        // The code is part of the key, so it is locked while a row is being changed.
        EXPECT_FALSE(code->isEnabled());
        EXPECT_EQ(code->text(), "02");
        EXPECT_EQ(d->findChild<QLineEdit*>("ed_dtlnme")->text(), "특수");
        EXPECT_EQ(d->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "자료가 조회 되었습니다.");
        d->findChild<QLineEdit*>("ed_dtlnme")->setText("특수검진");
        // This button stands for "not in use": the row is stored with USETYP N below.
        d->findChild<QRadioButton*>("rg_usetyp_1")->setChecked(true);
        ima010Click(d, "bbt_save");  // saves and closes
    });
    ima010Click(screen.get(), "bbt_update");
    EXPECT_EQ(stored("KND")[1], "02:특수검진:002:N");
    EXPECT_EQ(listed(), (QStringList{"1:01", "2:03"}));

    // A code gone meanwhile: nothing is written and the dialog says so.
    TIMA011F1 d(screen.get());
    // EditMode and the two key edits must be set before show(), because the row is looked up while
    // the dialog opens; the status line already has the result right after it.
    d.EditMode = "U";
    d.findChild<QLineEdit*>("ed_grcode")->setText("KND");
    d.findChild<QLineEdit*>("ed_dtlcod")->setText("99");
    d.show();
    EXPECT_EQ(d.findChild<QStatusBar*>("StatusBar1")->currentMessage(), "등록된 자료가 없습니다.");
    d.findChild<QLineEdit*>("ed_dtlnme")->setText("없는코드");
    ima010Click(&d, "bbt_save");
    EXPECT_EQ(d.findChild<QStatusBar*>("StatusBar1")->currentMessage(), "등록된 자료가 없습니다.");
    // Still four rows: an update that finds nothing must not turn into an insert.
    EXPECT_EQ(stored("KND").size(), 4);
}

TEST_P(BaseCodeScreen, MovesRenumberEveryListedCode)
{
    if (!ready())
        return;
    chooseGroup("검진종류");
    // Choosing a group is not enough to move anything; a row has to be chosen first.
    EXPECT_FALSE(screen->findChild<QPushButton*>("bbt_Pageup")->isEnabled());
    chooseRow(3);
    ima010Click(screen.get(), "bbt_Pageup");
    EXPECT_EQ(listed(), (QStringList{"1:01", "2:03", "3:02"}));
    // The selection follows the moved code, so pressing the button again would move the same one.
    EXPECT_EQ(grid->currentRow(), 2);
    // 04 is not listed and keeps 004; the renumbering covers listed codes alone.
    EXPECT_EQ(stored("KND"), (QStringList{"01:일반:001:Y", "02:특수:003:Y", "03:암:002:Y", "04:폐지:004:N"}));

    // Up on the first row does nothing at all.
    exec("QVSOCSD", "UPDATE IMOCODMT SET DTLSEQ = '050' WHERE GRPCOD = 'KND' AND DTLCOD = '01'");
    chooseRow(1);
    ima010Click(screen.get(), "bbt_Pageup");
    EXPECT_EQ(stored("KND")[0], "01:일반:050:Y");

    // Down on the last row moves nothing and still rewrites the order shown.
    chooseRow(3);
    ima010Click(screen.get(), "bbt_Pagedn");
    EXPECT_EQ(listed(), (QStringList{"1:01", "2:03", "3:02"}));
    EXPECT_EQ(stored("KND")[0], "01:일반:001:Y");

    chooseRow(1);
    ima010Click(screen.get(), "bbt_Pagedn");
    EXPECT_EQ(listed(), (QStringList{"1:03", "2:01", "3:02"}));
    EXPECT_EQ(stored("KND"), (QStringList{"01:일반:002:Y", "02:특수:003:Y", "03:암:001:Y", "04:폐지:004:N"}));
}

TEST_P(BaseCodeScreen, ARenumberingThatFailsChangesNoOrder)
{
    if (!ready())
        return;
    // A thousand codes: the last order, "1000", does not fit the column.
    exec("QVSOCSD", "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 1000) "
                    "INSERT INTO IMOCODMT (GRPCOD, DTLCOD, DTLSEQ, USETYP) "
                    "SELECT 'BIG', CAST(I AS VARCHAR(30)), 'OLD', 'Y' FROM N");
    QList<ima010::CodeKey> codes;
    for (int i = 1; i <= 1000; ++i)
        codes.append({"BIG", QString::number(i)});
    EXPECT_THROW(ima010::RenumberCodes(codes), db::DbError);
    // One distinct value means that none of the 999 orders that do fit was kept. Without the
    // common transaction, a failure at the last code could leave the group half renumbered.
    EXPECT_EQ(column("QVSOCSD", "SELECT DISTINCT DTLSEQ FROM IMOCODMT WHERE GRPCOD = 'BIG'"), QStringList{"OLD"});
}

TEST_P(BaseCodeScreen, DeleteRemovesTheListedRowOnly)
{
    if (!ready())
        return;
    chooseGroup("검진종류");
    chooseRow(1);
    // A "no" to the question must leave the row alone.
    answer = false;
    ima010Click(screen.get(), "bbt_delete");
    EXPECT_EQ(questions, QStringList{"자료가 영구히 삭제됩니다."});
    EXPECT_EQ(stored("KND").size(), 4);

    // The group edit typed over with another group holding the same code.
    answer = true;
    // Both KND and ACP hold a code 01. The delete has to take the group from the listed row;
    // taking it from this edit would remove ACP's code instead.
    edit("ed_dtlcod")->setText("ACP");
    ima010Click(screen.get(), "bbt_delete");
    EXPECT_EQ(ima010Status(screen.get()), "자료가 삭제 되었습니다.");
    EXPECT_EQ(stored("KND"), (QStringList{"02:특수:002:Y", "03:암:003:Y", "04:폐지:004:N"}));
    EXPECT_EQ(stored("ACP"), QStringList{"01:같은코드:001:Y"});
    EXPECT_EQ(listed(), (QStringList{"1:02", "2:03"}));
}

TEST_P(BaseCodeScreen, GroupRowsAreSavedRenamedAndDeletedWithoutTheirCodes)
{
    if (!ready())
        return;
    // No group has been chosen yet, so the group edit is empty and the save is refused.
    ima010Click(screen.get(), "bbt_insert2");
    EXPECT_EQ(messages, QStringList{"그룹 코드가 없습니다."});

    edit("ed_dtlcod")->setText("NEW");
    edit("ed_dtlnme")->setText("새그룹");
    ima010Click(screen.get(), "bbt_insert2");
    EXPECT_EQ(ima010Status(screen.get()), "NEW 새그룹 자료가 저장 되었습니다.");
    EXPECT_EQ(nodes(), (QStringList{"검진종류", "새그룹", "접수"}));
    // The row is stored under GP1, the kind being shown, and a group row gets no order: the third
    // part stays empty.
    EXPECT_EQ(stored("GP1").filter("NEW:"), QStringList{"NEW:새그룹::Y"});

    chooseGroup("검진종류");
    edit("ed_dtlnme")->setText("검진종류명");
    // One button does both jobs: a code not yet in the kind is inserted, an existing one is
    // updated. The status text tells which.
    ima010Click(screen.get(), "bbt_insert2");
    EXPECT_EQ(ima010Status(screen.get()), "KND 검진종류명 자료가 수정 되었습니다.");
    // SetUp stored 설명 in this row; saving the group from the screen leaves DTLTXT empty.
    EXPECT_EQ(column("QVSOCSD", "SELECT COALESCE(DTLTXT, '') FROM IMOCODMT WHERE GRPCOD = 'GP1' AND DTLCOD = 'KND'"),
              QStringList{""});

    chooseGroup("검진종류명");
    ima010Click(screen.get(), "bbt_delete2");
    EXPECT_EQ(ima010Status(screen.get()), "KND 검진종류명 자료가 삭제 되었습니다.");
    EXPECT_EQ(nodes(), (QStringList{"새그룹", "접수"}));
    EXPECT_EQ(stored("KND").size(), 4);  // the codes stay for a group of that code
}

TEST_P(BaseCodeScreen, HiddenButtonWritesTheWholeCodeTable)
{
    if (!ready())
        return;
    // Leaves KND 01 and 04; with the row put next, the script has three rows to write.
    exec("QVSOCSD",
         "DELETE FROM IMOCODMT WHERE GRPCOD <> 'KND' OR DTLCOD IN ('02', '03')");
    // The quotes must come out doubled, in the key as well as in the name, and the blank at the
    // end of DTLTXT must survive.
    put("IMOCODMT", {{"GRPCOD", "ABC"}, {"DTLCOD", "X'1"}, {"DTLNME", "O'Neil"}, {"DTLTXT", "설명 "}, {"DTLTYP", "T"},
                     {"DTLSEQ", "001"}, {"USETYP", "Y"}});
    auto* conver = screen->findChild<QPushButton*>("bbt_conver");
    EXPECT_FALSE(conver->isVisible());
    QWidget* panel = screen->findChild<QWidget*>("Panel2");
    // The event is sent straight to the panel, since the hidden button appears on a double click
    // there.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), panel->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &dbl);
    EXPECT_TRUE(conver->isVisible());
    conver->click();

    QFile f(QDir(sqlscript::Folder()).filePath("IMOCODMT.SQL"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compared byte by byte, so the CP949 encoding and the CRLF line ends count. Each row is
    // deleted by key before it is inserted, which lets the script run over a table that already
    // has it. Rows come by group and code, those out of use included, and empty columns are
    // written as ''.
    EXPECT_EQ(f.readAll(),
              cp949::encode("DELETE FROM IMOCODMT       WHERE GRPCOD = 'ABC'   AND DTLCOD = 'X''1';\r\n"
                            "INSERT INTO IMOCODMT VALUES('ABC','X''1','O''Neil','설명 ','T','001','Y','','','');\r\n"
                            "DELETE FROM IMOCODMT       WHERE GRPCOD = 'KND'   AND DTLCOD = '01';\r\n"
                            "INSERT INTO IMOCODMT VALUES('KND','01','일반','','','001','Y','','','');\r\n"
                            "DELETE FROM IMOCODMT       WHERE GRPCOD = 'KND'   AND DTLCOD = '04';\r\n"
                            "INSERT INTO IMOCODMT VALUES('KND','04','폐지','','','004','N','','','');\r\n"));
    EXPECT_EQ(ima010Status(screen.get()), "3 ==> 3 : 건의 자료가 처리되었습니다.");
}

TEST_P(BaseCodeScreen, LookUpShowsThePickedItemOnly)
{
    if (!ready())
        return;
    put("QVSITEMT", {{"EXAMYY", QDate::currentDate().toString("yyyy")}, {"EXMCOD", "A0101"}, {"EXMNMK", "신장"},
                     {"EXMNME", "신장측정"}, {"USETYP", "Y"}});
    chooseGroup("검진종류");
    // The list must hold something first, or finding it empty after the look-up would prove
    // nothing.
    ASSERT_EQ(listed().size(), 3);
    QString searched;
    ima010OnModal([&](QDialog* d) {
        auto* search = qobject_cast<TQVSCOMF1*>(d);
        ASSERT_TRUE(search);
        searched = QString::number(search->SearchKind) + ":" + search->SearchText;
        // Row 1 is the first item found.
        search->AdvStringGrid1->setCurrentCell(1, 0);
        search->bbt_choiceClick();
        // Closes the dialog if the choice has not done so; left open, it would keep returnPressed
        // below from returning.
        if (search->isVisible())
            search->close();
    });
    edit("ed_code")->setText("A01");
    emit edit("ed_code")->returnPressed();
    EXPECT_EQ(searched, "6:A01");
    EXPECT_EQ(edit("ed_code")->text(), "A0101");
    EXPECT_EQ(screen->findChild<QLabel*>("pn_code")->text(), "신장");
    EXPECT_EQ(nodes(), (QStringList{"검진종류", "접수"}));
    // The look-up keeps the group tree but empties the code list.
    EXPECT_EQ(listed(), QStringList{});
    edit("ed_code")->setText("A");
    // Changing the code clears the name at once, so 신장 never stands beside a code it does not
    // belong to.
    EXPECT_EQ(screen->findChild<QLabel*>("pn_code")->text(), "");
}

// TEST_P bodies run only for the parameters a suite is instantiated with, so each fixture needs
// its own line like this.
QVS_BOTH_ENGINES(BaseCodeScreen);

class BaseCodeWrites : public DbTest {
protected:
    QStringList tables() const override { return {"IMOCODMT"}; }
};

TEST_P(BaseCodeWrites, TwoWorkstationsAddingCodesToOneGroupNeverShareAnOrder)
{
    if (!ready())
        return;
    const int times = 10;
    const QStringList errors = inLockstep(2, times, [](int w, int round) {
        // Worker and round make each code unique, for example 1-7, so the order is the one thing
        // the two can clash on.
        const QString code = QStringLiteral("%1-%2").arg(w).arg(round);
        if (ima010::InsertCode({.GRPCOD = "RAC", .DTLCOD = code, .DTLNME = code, .USETYP = "Y"}) !=
            ima010::CodeWrite::Inserted)
            throw std::runtime_error("not inserted");
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    const QStringList orders = column("QVSOCSD", "SELECT DTLSEQ FROM IMOCODMT WHERE GRPCOD = 'RAC' ORDER BY DTLSEQ");
    ASSERT_EQ(orders.size(), 2 * times);
    EXPECT_EQ(QSet<QString>(orders.begin(), orders.end()).size(), 2 * times);
    // 20 rows, 20 different orders and 020 as the highest: the numbers run from 001 to 020 with no
    // gap. Reading the highest order and inserting after it must therefore act as one step per
    // group.
    EXPECT_EQ(orders.last(), "020");
}

QVS_BOTH_ENGINES(BaseCodeWrites);

TEST(MasterPlaceholders, OpenByFormNameAndOnlyClose)
{
    for (const char* form : {"IMA010F1", "IMA100F1", "IMA090F1", "IMA999F1"})
        EXPECT_TRUE(qvs::ScreenRegistry::contains(form)) << form;
    EXPECT_TRUE(qvs::DialogRegistry::contains("IMA011F1"));

    // The factory gets no parent, so the screen must delete itself on closing. QPointer turns null
    // when that happens, which the test uses as proof.
    QPointer<QWidget> standard = qvs::ScreenRegistry::factory("IMA090F1")(nullptr);
    EXPECT_EQ(standard->windowTitle(), "표준코드 - IMA090F1");
    standard->show();
    ima010Click(standard, "bbt_exit");
    // Closing only posts the deletion, and no event loop runs here to carry it out, so the posted
    // events are delivered by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(standard.isNull());

    QPointer<QWidget> conversion = qvs::ScreenRegistry::factory("IMA999F1")(nullptr);
    EXPECT_EQ(conversion->windowTitle(), "Data Conversion - IMA999F1");
    conversion->show();
    conversion->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(conversion.isNull());
}

namespace {

// A database as the first start leaves it: the program's own code rows only.
class FirstDayGroups : public DbTest {
protected:
    QStringList tables() const override { return {"IMOCODMT", "QVSITEMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        // The rows must be there before the screen is created, since it lists its groups on
        // opening.
        FillSystemCodes(db::Databases::session("QVSOCSD"), {"IMOCODMT"});
        screen = std::make_unique<TIMA010F1>();
        screen->resize(992, 626);
        screen->show();
        tree = screen->findChild<QTreeWidget*>("TreeView1");
    }
    void TearDown() override
    {
        screen.reset();
        DbTest::TearDown();
    }
    // Gives null for an unknown name, so callers check it before use.
    QTreeWidgetItem* node(const QString& name) const
    {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(0) == name)
                return tree->topLevelItem(i);
        return nullptr;
    }

    std::unique_ptr<TIMA010F1> screen;
    QTreeWidget* tree = nullptr;
    QStringList messages;
    drive::MessageSink messageSink_{&messages};
};

}  // namespace

TEST_P(FirstDayGroups, PrintGroupsAndJudgementClassesAreRegisteredFromTheTree)
{
    if (!ready())
        return;
    // Listed with the other groups of "예약코드", the kind shown at opening.
    for (const auto& [name, group, code, codeName] :
         {std::array<QString, 4>{{"검사묶음", "EPG", "01", "혈액검사"}}, {{"판정코드", "JGC", "A", "정상"}}}) {
        QTreeWidgetItem* n = node(name);
        ASSERT_TRUE(n) << name.toStdString();
        tree->setCurrentItem(n);
        emit tree->itemClicked(n, 0);
        EXPECT_EQ(screen->findChild<QLineEdit*>("ed_dtlcod")->text(), group);
        // The lambda uses names from the structured binding above, which can be captured from
        // C++20 on.
        ima010OnModal([&](QDialog* d) {
            EXPECT_EQ(d->findChild<QLineEdit*>("ed_grcode")->text(), group);
            drive::type(d, "ed_dtlcod", code);
            drive::type(d, "ed_dtlnme", codeName);
            ima010Click(d, "bbt_save");
            // Leaving by the exit button refreshes the list, so the new code can be read from the
            // grid below.
            ima010Click(d, "bbt_exit");
        });
        ima010Click(screen.get(), "bbt_insert");
        auto* grid = screen->findChild<StringGrid*>("AdvStringGrid1");
        // The group had no codes before, so the new one stands on the first data row and its order
        // is 001.
        EXPECT_EQ(grid->cells(TIMA010F1::CodeCode, 1), code);
        EXPECT_EQ(grid->cells(TIMA010F1::CodeName, 1), codeName);
        RIMOCODMT r;
        ASSERT_EQ(r.SelectByKey(group, code), 1) << group.toStdString();
        EXPECT_EQ(r.DTLNME.text(), codeName);
        EXPECT_EQ(r.DTLSEQ.text(), "001");
    }
    // Successful saves report on the status line and raise no message box.
    EXPECT_EQ(messages, QStringList{});
}

TEST_P(FirstDayGroups, TreeRowsLeaveRoomAboveAndBelowTheirText)
{
    if (!ready())
        return;
    ASSERT_GE(tree->topLevelItemCount(), 2);
    const int text = tree->fontMetrics().height();
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        // Row rectangles depend on the layout, so the screen has to be shown first, as SetUp does.
        const QRect row = tree->visualItemRect(tree->topLevelItem(i));
        // The margin counts twice, above and below: with a text height of 16 and a margin of 4, a
        // row would need at least 24.
        EXPECT_GE(row.height(), text + 2 * qvs::kItemRowMargin) << i;
    }
}

QVS_BOTH_ENGINES(FirstDayGroups);
