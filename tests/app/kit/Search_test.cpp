/*
 * Drives the modal code search against a table seeded with two rows and checks what a pick or a
 * cancelled dialog leaves behind. Each test queues a handler that acts on the dialog while the
 * search call is still blocking, then inspects the returned pick, the edit and label, and the
 * global result pair.
 */
#include "app/kit/Search.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMOCODMT.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

class KitSearch : public DbTest {
protected:
    QStringList tables() const override { return {"IMOCODMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        RIMOCODMT().Insert({.GRPCOD = "JBG", .DTLCOD = "11", .DTLNME = "서울청", .DTLSEQ = "1", .USETYP = "Y"});
        RIMOCODMT().Insert({.GRPCOD = "JBG", .DTLCOD = "12", .DTLNME = "부산청", .DTLSEQ = "2", .USETYP = "Y"});
        // Stale values on purpose: a search that left the globals untouched would show up as "OLD"
        // in the checks.
        G_RetCode = "OLD";
        G_RetName = "old";
    }
    static StringGrid* grid(QWidget* w) { return w->findChild<StringGrid*>("AdvStringGrid1"); }
};

TEST_P(KitSearch, APickHandsBackTheRowAndLeavesItInTheSearchResults)
{
    QString group, title;
    // Must exist before the search starts, since that call returns only after this handler has
    // closed the dialog.
    drive::Modals driver({[&](QWidget* w) {
        title = w->windowTitle();
        drive::clickCell(grid(w), 2, 0, true);
    }});
    const std::optional<kit::Pick> p =
        kit::Search(nullptr, kit::SearchKind::LabourOffice, {.text = {}, .code1 = "JBG"});
    ASSERT_TRUE(p);
    EXPECT_EQ(title, "QVSCOMF1 : 지방관서       ");
    EXPECT_EQ(p->code, "12");
    EXPECT_EQ(p->name, "부산청");
    EXPECT_TRUE(p->items.isEmpty());
    // Asking for an item beyond the empty list yields an empty string.
    EXPECT_EQ(p->item(1), "");
    EXPECT_EQ(G_RetCode, "12");  // still there for the code that reads it
    EXPECT_EQ(G_RetName, "부산청");
}

TEST_P(KitSearch, LeavingWithoutAChoiceIsNoPickAndLeavesTheEditAlone)
{
    QLineEdit edit;
    // The padding shows that the dialog starts from trimmed text while the edit keeps its spaces.
    edit.setText(" 서울 ");
    QLabel name("이전");
    QString startText;
    drive::Modals driver({[&](QWidget* w) {
        startText = w->findChild<QLineEdit*>("ed_search")->text();
        static_cast<QDialog*>(w)->reject();
    }});
    EXPECT_FALSE(kit::SearchInto(nullptr, kit::SearchKind::LabourOffice, &edit, &name, {.code1 = "JBG"}));
    EXPECT_EQ(startText, "서울");
    EXPECT_EQ(edit.text(), " 서울 ");
    EXPECT_EQ(name.text(), "이전");
    // Cancelling still clears the "OLD" set in SetUp.
    EXPECT_EQ(G_RetCode, "");
}

TEST_P(KitSearch, APickIntoAnEditWritesTheCodeAndTheName)
{
    QLineEdit edit;
    QLabel name;
    drive::Modals driver({[&](QWidget* w) { drive::clickCell(grid(w), 1, 0, true); }});
    const auto p = kit::SearchInto(nullptr, kit::SearchKind::LabourOffice, &edit, &name, {.code1 = "JBG"});
    ASSERT_TRUE(p);
    EXPECT_EQ(edit.text(), "11");
    EXPECT_EQ(name.text(), "서울청");
}

QVS_BOTH_ENGINES(KitSearch);
