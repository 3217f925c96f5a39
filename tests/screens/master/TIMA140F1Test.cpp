// The risk-code screen offscreen on both engines: the type texts per group and
// factor, bands added under the next number, changed under their own key and
// deleted, two workstations adding at once, and the band script.
#include "app/common/SqlScript.h"
#include "app/shell/Messages.h"
#include "platform/grid/StringGrid.h"
#include "platform/text/Cp949.h"
#include "screens/master/MasterWidgets.h"
#include "screens/master/TIMA140F1.h"
#include "screens/master/TIMA140F1Rules.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"
#include "support/TwoWorkstations.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

#include <memory>

namespace {

// Calls the rule functions directly, with no window and no database, so a failure here lies in the
// rules and not in the screen.
TEST(TIMA140F1Rules, TypeTextsFollowTheGroupAndFactor)
{
    // Type numbers count from 1 within the names of a group and factor. With three smoking names,
    // "3" gives the last one, while "0", "4" and the non-numeric "x" all give an empty text
    // instead of failing. The group matters as much as the factor: H02 has names under HRA but
    // none under HRB.
    struct Case {
        const char* group;
        const char* factor;
        const char* type;
        const char* text;
    } cases[] = {
        {"HRA", "H02", "1", "약물치료안함"},
        {"HRA", "H03", "2", "약물치료함"},
        {"HRB", "H02", "1", ""},
        {"HRA", "H05", "2", "과거흡연"},
        {"HRH", "H05", "3", "현재흡연"},
        {"HRD", "H05", "1", ""},
        {"HRA", "H05", "0", ""},
        {"HRA", "H05", "4", ""},
        {"HRA", "H05", "x", ""},
        {"HRA", "H01", "1", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.group) + k.factor + k.type);
        EXPECT_EQ(ima140::TypeText(k.group, k.factor, k.type), QString(k.text));
    }
    // The size of this list is what separates a two-choice factor from a three-choice one; the
    // screen test below sees the same difference as a hidden third radio button.
    EXPECT_EQ(ima140::TypeNames("HRA", "H02").size(), 2);
    EXPECT_EQ(ima140::TypeNames("HRG", "H05").size(), 3);
    // The "~" appears only between two bounds. With the upper bound missing the lower one stands
    // alone, and two empty bounds give an empty text.
    EXPECT_EQ(ima140::RangeText("10", "20"), "10~20");
    EXPECT_EQ(ima140::RangeText("10", ""), "10");
    EXPECT_EQ(ima140::RangeText("", ""), "");
}

// Fixture for the screen tests. Rows are put straight into the tables, the screen is driven
// through its widgets by name, and the results are read back with SQL, so a check does not depend
// on what the screen itself displays.
class TIMA140F1Test : public DbTest {
protected:
    QStringList tables() const override { return {"IMOCODMT", "IMOHRAMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        // Seeding is skipped when the base fixture has no usable database.
        if (!ready())
            return;
        // The factor names are codes of group HRZ. H09 is left out on purpose: bands stored under
        // it exist in the table, but the list and the script pass over them.
        for (const auto& [code, name] : std::initializer_list<std::array<const char*, 2>>{
                 {{"H01", "콜레스테롤"}}, {{"H02", "혈압"}}, {{"H05", "흡연"}}})
            put("IMOCODMT", {{"GRPCOD", "HRZ"}, {"DTLCOD", code}, {"DTLNME", name}, {"USETYP", "Y"}});
    }
    void TearDown() override
    {
        // The screen must go before the base class tears down. Left to its destructor it would
        // still be alive during DbTest::TearDown, because members are destroyed only after
        // TearDown has returned.
        screen.reset();
        DbTest::TearDown();
    }
    // Writes a band without going through AddBand, so a test picks the sequence number itself and
    // can leave gaps. The name follows from the number: "1" is stored as "기준1", which the script
    // test expects.
    static void band(const QString& grp, const QString& factor, const QString& seq, const QString& type,
                     const QString& risk, const QString& from = {}, const QString& to = {})
    {
        put("IMOHRAMT", {{"GRPCOD", grp},
                         {"HRACOD", factor},
                         {"HRASEQ", seq},
                         {"HRANME", "기준" + seq},
                         {"HRATYP", type},
                         {"VALUE1", risk},
                         {"VALUE2", from},
                         {"VALUE3", to}});
    }
    TIMA140F1* open() { return screen.open({992, 626}); }
    template <class T = QWidget>
    T* get(const char* name) const { return screen.get<T>(name); }
    void click(const char* name) const { screen.click(name); }
    void type(const char* name, const QString& text) const { screen.type(name, text); }
    QString status() const { return get<QLabel>("StatusBar1")->text(); }
    StringGrid* grid() const { return get<StringGrid>("AdvStringGrid1"); }
    // Sets the index and then calls the change handler itself, so the fields are reset for the
    // factor before the helper returns.
    void chooseFactor(const QString& code) const
    {
        mst::CodeCombo* c = get<mst::CodeCombo>("cbx_hracod");
        c->setCurrentIndex(c->indexOfCode(code));
        screen->cbx_hracodChange();
    }
    // Columns 11 and 12 hold the factor and sequence number that identify a band within the chosen
    // group; row 0 is the heading. If no row matches, the current cell stays where it was and the
    // click acts on that row, so callers must name a listed band.
    void chooseBand(const QString& factor, const QString& seq) const
    {
        for (int r = 1; r < grid()->rowCount(); ++r)
            if (grid()->cells(11, r) == factor && grid()->cells(12, r) == seq)
                grid()->setCurrentCell(r, 0);
        screen->AdvStringGrid1Click();
    }
    static QStringList rows(const QString& sql) { return column("QVSOCSD", sql); }
    // One entry per band as factor/number/type/risk, such as "H05/4/3/1.5". It reads the table and
    // not the grid, so H09 bands show up here although the screen does not list them.
    static QString bands(const QString& grp)
    {
        return rows("SELECT HRACOD || '/' || HRASEQ || '/' || HRATYP || '/' || VALUE1 FROM IMOHRAMT WHERE GRPCOD = '" +
                    grp + "' ORDER BY HRACOD, HRASEQ")
            .join(u' ');
    }

    drive::Screen<TIMA140F1> screen;
    // The lists are declared before the sinks that hold pointers to them. Members are destroyed in
    // reverse order, so the lists outlive the sinks.
    QStringList messages, questions;
    drive::MessageSink messageSink_{&messages};
    drive::QuestionSink questionSink_{&questions};
};

// One long session in which each step builds on the rows left by the one before; moving or
// removing a step changes the numbers and counts expected later.
TEST_P(TIMA140F1Test, BandsAreAddedUnderTheNextNumberAndChangedUnderTheirOwnKey)
{
    band("HRA", "H05", "1", "2", "1.0", "0", "");
    band("HRA", "H05", "3", "1", "1.2", "10", "20");
    band("HRB", "H01", "1", "0", "1.1");
    band("HRA", "H09", "1", "0", "9.9");  // a factor the code table lacks: never listed
    open();
    EXPECT_EQ(grid()->cells(0, 1), "");  // nothing listed before the first search
    click("bbt_Select");
    // Three HRA rows are stored but the heading counts two, since the H09 band is not listed. The
    // HRB band belongs to another group.
    EXPECT_EQ(grid()->cells(1, 0), "위험인자(2)");
    EXPECT_EQ(grid()->cells(1, 1), "흡연");
    EXPECT_EQ(grid()->cells(4, 1), "과거흡연");
    EXPECT_EQ(grid()->cells(5, 1), "0");  // no "to": just the "from"
    EXPECT_EQ(grid()->cells(5, 2), "10~20");
    EXPECT_EQ(status(), "2 건의 자료가 조회되었습니다.");

    chooseBand("H05", "1");
    EXPECT_TRUE(get<QGroupBox>("rg_hratyp")->isEnabled());
    // Radio buttons count from 0 and stored types from 1, so type "2" checks button 1.
    EXPECT_TRUE(get<QRadioButton>("rg_hratyp_1")->isChecked());
    EXPECT_EQ(get<QRadioButton>("rg_hratyp_2")->text(), "현재흡연");
    EXPECT_FALSE(get<QRadioButton>("rg_hratyp_2")->isHidden());
    EXPECT_TRUE(get<QPushButton>("bbt_update")->isEnabled());

    // After bands 1 and 3 the next is 4, with the chosen type.
    chooseFactor("H05");
    // Choosing a factor empties the risk loaded from band 1 and goes back to the first type, ready
    // for a new band.
    EXPECT_EQ(get<QLineEdit>("ed_value1")->text(), "");
    EXPECT_TRUE(get<QRadioButton>("rg_hratyp_0")->isChecked());
    // The blanks around the number are trimmed on saving: the table check below expects "1.5".
    type("ed_value1", " 1.5 ");
    click("rg_hratyp_2");
    click("bbt_insert");
    EXPECT_EQ(status(), "자료가 저장 되었습니다.");
    // A factor without types stores "0"; its first band is number 1.
    chooseFactor("H01");
    EXPECT_FALSE(get<QGroupBox>("rg_hratyp")->isEnabled());
    type("ed_value1", "1.3");
    click("bbt_insert");
    // Two types for drug treatment: the hidden third item is never chosen.
    chooseFactor("H02");
    EXPECT_TRUE(get<QRadioButton>("rg_hratyp_2")->isHidden());
    EXPECT_EQ(get<QRadioButton>("rg_hratyp_1")->text(), "약물치료함");
    type("ed_value1", "1.4");
    click("rg_hratyp_1");
    click("bbt_insert");
    // Button 2 was stored as type 3 and button 1 as type 2, while H01 has type 0. The new smoking
    // band took number 4, one past the highest, and did not fill the gap at 2.
    EXPECT_EQ(bands("HRA"), "H01/1/0/1.3 H02/1/2/1.4 H05/1/2/1.0 H05/3/1/1.2 H05/4/3/1.5 H09/1/0/9.9");
    // Breast cancer has no types, smoking included.
    click("rg_grptyp_3");
    chooseFactor("H05");
    type("ed_value1", "2.0");
    click("bbt_insert");
    EXPECT_EQ(bands("HRD"), "H05/1/0/2.0");
    EXPECT_EQ(grid()->cells(4, 1), "");

    // An empty relative risk is refused; a change keeps the band's own key.
    click("rg_grptyp_0");
    chooseBand("H05", "3");
    // Choosing a factor after the band clears the risk field, which is what makes the update below
    // fail its check.
    chooseFactor("H01");
    click("bbt_update");
    // Compares the whole list, so it also shows that none of the earlier steps raised a message.
    EXPECT_EQ(messages, QStringList({"위험도가 없습니다."}));
    chooseBand("H05", "3");
    type("ed_value1", "1.25");
    type("ed_hranme", "하루 10개비");
    click("rg_hratyp_2");
    click("bbt_update");
    EXPECT_EQ(status(), "자료가 수정 되었습니다.");
    // The lower bound "10" was not typed again; it was loaded with the band and written back
    // unchanged.
    EXPECT_EQ(rows("SELECT HRANME || '/' || HRATYP || '/' || VALUE1 || '/' || VALUE2 FROM IMOHRAMT WHERE GRPCOD = "
                   "'HRA' AND HRACOD = 'H05' AND HRASEQ = 3"),
              QStringList({"하루 10개비/3/1.25/10"}));
    // Six bands in HRA, one in HRB and one in HRD: the change added no row.
    EXPECT_EQ(count("QVSOCSD", "IMOHRAMT"), 8);

    // A band deleted meanwhile is not changed, and that is said.
    chooseBand("H05", "4");
    // Deletes the row behind the screen's back, as another workstation would, while the form still
    // holds it.
    exec("QVSOCSD", "DELETE FROM IMOHRAMT WHERE GRPCOD = 'HRA' AND HRACOD = 'H05' AND HRASEQ = 4");
    messages.clear();
    type("ed_value1", "3.0");
    click("bbt_update");
    // Asserted, not merely expected, because the next line reads messages[0].
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("수정할 자료가 없습니다.")) << messages[0].toStdString();
    EXPECT_EQ(count("QVSOCSD", "IMOHRAMT"), 7);

    chooseBand("H01", "1");
    click("bbt_delete");
    EXPECT_EQ(questions.last(), "자료가 영구히 삭제됩니다.");
    EXPECT_EQ(status(), "자료가 삭제 되었습니다.");
    EXPECT_EQ(bands("HRA"), "H02/1/2/1.4 H05/1/2/1.0 H05/3/3/1.25 H09/1/0/9.9");
    // HRB has a band with the same factor and number as the deleted one. It survives because the
    // delete is limited to the group as well.
    EXPECT_EQ(bands("HRB"), "H01/1/0/1.1");
}

TEST_P(TIMA140F1Test, TwoWorkstationsAddingBandsAtOnceDrawDistinctNumbers)
{
    // Starting from number 2, the twenty additions should take 3 to 22.
    band("HRA", "H05", "2", "1", "1.0");
    constexpr int perStation = 10;
    const QStringList errors = fromTwoWorkstations(perStation, [](int w) {
        ima140::AddBand({.GRPCOD = "HRA", .HRACOD = "H05", .HRATYP = "1", .VALUE1 = QString::number(w)});
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    const QStringList numbers = rows("SELECT HRASEQ FROM IMOHRAMT ORDER BY HRASEQ");
    // The seeded band plus twenty new ones gives 21 different numbers; a number drawn twice would
    // make the set smaller or show up as an error above.
    EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()).size(), 2 * perStation + 1);
    // The highest number must be 22, so no number was skipped either. Reading it as a double keeps
    // the check independent of how an engine writes the number as text.
    EXPECT_EQ(rows("SELECT MAX(HRASEQ) FROM IMOHRAMT").value(0).toDouble(), 2 * perStation + 2);
}

TEST_P(TIMA140F1Test, ScriptHoldsTheBandsOfEveryGroupInItsLineForm)
{
    band("HRB", "H01", "1", "0", "1.1");
    // Written out in full because band() does not fill VALUE4, VALUE5 or REMARK. The apostrophe in
    // the name checks that quotes are doubled in the script.
    put("IMOHRAMT", {{"GRPCOD", "HRA"},
                     {"HRACOD", "H05"},
                     {"HRASEQ", "2"},
                     {"HRANME", "O'Neil"},
                     {"HRATYP", "3"},
                     {"VALUE1", "1.5"},
                     {"VALUE2", "1"},
                     {"VALUE3", "9"},
                     {"VALUE4", "10"},
                     {"VALUE5", "19"},
                     {"REMARK", "비고"}});
    band("HRA", "H09", "1", "0", "9.9");  // not a code of the factor group: left out
    open();
    // Another group is selected before the export, yet the script still holds HRA and HRB: the
    // choice on the screen does not narrow it.
    click("rg_grptyp_5");
    click("bbt_conver");
    QFile f(QDir(sqlscript::Folder()).filePath("IMOHRAMT.SQL"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compares raw bytes, so the code page, the CRLF line ends and the spacing all count. HRA
    // comes first although HRB was stored first, and columns without a value are written as ''.
    EXPECT_EQ(
        f.readAll(),
        cp949::encode(
            "DELETE FROM IMOHRAMT       WHERE GRPCOD = 'HRA'   AND HRACOD = 'H05'   AND HRASEQ = '2';\r\n"
            "INSERT INTO IMOHRAMT VALUES('HRA','H05','2','O''Neil','3','1.5','1','9','10','19','비고','','','');\r\n"
            "DELETE FROM IMOHRAMT       WHERE GRPCOD = 'HRB'   AND HRACOD = 'H01'   AND HRASEQ = '1';\r\n"
            "INSERT INTO IMOHRAMT VALUES('HRB','H01','1','기준1','0','1.1','','','','','','','','');\r\n"));
    // Three bands are stored but two are counted, because the H09 band is left out before
    // counting.
    EXPECT_EQ(status(), "2 ==> 2 : 건의 자료가 처리되었습니다.");
}

// TEST_P bodies run only for a suite that is instantiated, so without this line none of the screen
// tests above would run.
QVS_BOTH_ENGINES(TIMA140F1Test);

}  // namespace
