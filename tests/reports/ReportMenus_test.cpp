// The menu items of the result report, sealed and kept sheet, register and cancer report screens.
#include "app/shell/TQVSIEXMF.h"
#include "reports/TPRN020F1.h"
#include "reports/TPRN060F1.h"
#include "reports/TPRN090F1.h"
#include "reports/TPRN110F1.h"
#include "reports/TPRN130F1.h"
#include "reports/TPRN140F1.h"
#include "reports/TPRN100F1.h"
#include "reports/TPRN120F1.h"
#include "reports/TPRN150F1.h"
#include "reports/TPRN160F1.h"
#include "reports/TPRN170F1.h"
#include "reports/TPRN190F1.h"
#include "reports/TPRN200F1.h"
#include "support/DbFixture.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>

// The seeded kind and doctor give the screens' code combos an entry each when a menu item opens
// them.
class ReportMenus : public DbTest {
protected:
    QStringList tables() const override { return {"IMOCODMT", "IMCUSTMT", "IMPATBAT", "IMRESVMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        // This return leaves just this SetUp(), so its purpose is to keep the rows below from
        // being written when the base has no database ready.
        if (!ready())
            return;
        resetTestSettings();
        put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "01"}, {"DTLNME", "특수검진"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "DOT"}, {"DTLCOD", "D1"}, {"DTLNME", "김의사"}, {"USETYP", "Y"}});
    }
    void TearDown() override
    {
        // No event loop runs here, so widgets handed to deleteLater() would linger. Delivering the
        // deferred deletes first lets their destructors run while the fixture's database is still
        // up; after DbTest::TearDown() it would be too late.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
};

// Each screen is asked for three times: two triggers of the action and one openMenuItem() call.
// The first may create the window, the others have to find it. One main window serves the whole
// loop, so screens opened earlier stay in the area.
TEST_P(ReportMenus, EachItemOpensItsScreenOnce)
{
    struct Item {
        const char* name;
        const char* caption;
        const char* form;
        std::function<bool(QWidget*)> isScreen;
    };
    // The kept sheet and the older report derive from the sealed sheet and the
    // report: each is told from its base by its form name.
    const std::vector<Item> items = {
        {"qv_PRN020F1", "사업장 결과지", "PRN020F1",
         [](QWidget* w) { return dynamic_cast<TPRN020F1*>(w) && !dynamic_cast<TPRN021F1*>(w); }},
        {"qv_PRN021F1", "사업장 결과지(이전)", "PRN021F1", [](QWidget* w) { return dynamic_cast<TPRN021F1*>(w); }},
        {"qv_PRN060F1", "봉합용 결과지", "PRN060F1",
         [](QWidget* w) { return dynamic_cast<TPRN060F1*>(w) && !dynamic_cast<TPRN080F1*>(w); }},
        {"qv_PRN080F1", "보관용 결과지", "PRN080F1", [](QWidget* w) { return dynamic_cast<TPRN080F1*>(w); }},
        {"qv_PRN090F1", "보건증", "PRN090F1", [](QWidget* w) { return dynamic_cast<TPRN090F1*>(w); }},
        {"qv_PRN100F1", "학생검건강검사 결과지", "PRN100F1", [](QWidget* w) { return dynamic_cast<TPRN100F1*>(w); }},
        {"qv_PRN110F1", "판독 결과지", "PRN110F1", [](QWidget* w) { return dynamic_cast<TPRN110F1*>(w); }},
        {"qv_PRN120F1", "전공의 수련지도", "PRN120F1", [](QWidget* w) { return dynamic_cast<TPRN120F1*>(w); }},
        {"qv_PRN130F1", "구강 결과지", "PRN130F1", [](QWidget* w) { return dynamic_cast<TPRN130F1*>(w); }},
        {"qv_PRN140F1", "확인서", "PRN140F1", [](QWidget* w) { return dynamic_cast<TPRN140F1*>(w); }},
        {"qv_PRN150F1", "검진결과 통보서", "PRN150F1", [](QWidget* w) { return dynamic_cast<TPRN150F1*>(w); }},
        {"qv_PRN160F1", "암검진 결과지", "PRN160F1", [](QWidget* w) { return dynamic_cast<TPRN160F1*>(w); }},
        {"qv_PRN170F1", "공무원검진 결과지", "PRN170F1", [](QWidget* w) { return dynamic_cast<TPRN170F1*>(w); }},
        {"qv_PRN190F1", "방사선 작업종사자 건강진단표", "PRN190F1",
         [](QWidget* w) { return dynamic_cast<TPRN190F1*>(w); }},
        {"qv_PRN200F1", "기숙사생 신체검사 결과지", "PRN200F1", [](QWidget* w) { return dynamic_cast<TPRN200F1*>(w); }},
    };
    TQVSIEXMF w;
    auto* area = w.findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    for (const Item& item : items) {
        // ASSERT leaves the whole test at the first missing item, because the lines below
        // dereference the action.
        QAction* a = w.menuItem(item.name);
        ASSERT_NE(a, nullptr) << item.name;
        EXPECT_EQ(a->text(), QString::fromUtf8(item.caption)) << item.name;
        EXPECT_TRUE(a->isEnabled()) << item.name;
        a->trigger();
        QWidget* first = nullptr;
        int frames = 0;
        // Windows of earlier items are in this list too, so the count goes by form name. A sub
        // window may hold no widget, hence the test before objectName().
        for (QMdiSubWindow* sub : area->subWindowList())
            if (sub->widget() && sub->widget()->objectName() == QLatin1String(item.form)) {
                first = sub->widget();
                ++frames;
            }
        ASSERT_NE(first, nullptr) << item.name;
        EXPECT_TRUE(item.isScreen(first)) << item.name;
        a->trigger();
        // Comparing pointers proves more than a count of one: a screen closed and built anew would
        // also count as one, but its state would be lost.
        EXPECT_EQ(w.openMenuItem(item.name), first) << item.name;
        int again = 0;
        // The bool adds 1 for each window with this form name, so a duplicate would give 2.
        for (QMdiSubWindow* sub : area->subWindowList())
            again += sub->widget() && sub->widget()->objectName() == QLatin1String(item.form);
        EXPECT_EQ(frames, 1) << item.name;
        EXPECT_EQ(again, 1) << item.name;
    }
    // The total catches what the counts by name miss, such as a stray window under another name or
    // an earlier screen closed by a later item.
    EXPECT_EQ(area->subWindowList().size(), int(items.size()));
}

QVS_BOTH_ENGINES(ReportMenus);
