/*
 * Pins down the table of frames behind the report list screens and the functions that act on a row
 * of it. FrameOf() turns a screen name into its row, and that row is what the refusal, start date,
 * header click and combo functions take, so a wrong value in the table comes out as a wrong
 * decision further on. The tests before the fixture work on plain values. The combo test seeds a
 * code table and fills real widgets, which is why it has a fixture and runs as TEST_P.
 */
#include "reports/ReportFrame.h"
#include "reports/CancerReportList.h"
#include "reports/ConfirmationLetter.h"
#include "reports/HealthCertificate.h"
#include "reports/ItemNotices.h"
#include "reports/SchoolSheetReads.h"
#include "support/DbFixture.h"
#include "support/Refusals.h"

#include <QComboBox>
#include <QWidget>
#include <gtest/gtest.h>

using namespace reportframe;

// The literals are a second copy of the table, so a change to a frame has to be made here too. The
// list comparison is ordered: a new screen or a moved row fails it. A mark of -1 belongs to a
// screen without a mark column. A kind with kindEnabled false is preset and locked, as "08" on
// PRN100F1. PRN130F1 has no case here; its columns are compared in the next test.
TEST(ReportFrame, EveryScreenHasItsRow)
{
    QStringList screens;
    for (const Frame& f : Frames())
        screens << f.screen;
    EXPECT_EQ(screens, (QStringList{"PRN090F1", "PRN100F1", "PRN110F1", "PRN120F1", "PRN130F1", "PRN140F1",
                                    "PRN160F1", "PRN170F1", "PRN190F1", "PRN200F1"}));
    // An unknown name still yields a frame that can be read, one with an empty screen, so a caller
    // can test that field.
    EXPECT_TRUE(FrameOf("PRN999F1").screen.isEmpty());
    const struct {
        const char* screen;
        int mark, visible;
        const char* kind;
        bool kindEnabled;
        const char* initialKey;
    } cases[] = {
        {"PRN090F1", 19, 14, "15", true, "PNM"},  {"PRN100F1", 19, 14, "08", false, "PNM"},
        {"PRN110F1", 19, 14, "", true, "PNM"},    {"PRN120F1", 9, 7, "", true, "PNM"},
        {"PRN140F1", -1, 7, "", true, "PKG"},     {"PRN160F1", 19, 13, "04", false, "PNM"},
        {"PRN170F1", -1, 12, "05", false, "PNM"}, {"PRN190F1", -1, 9, "16", false, "PNM"},
        {"PRN200F1", 19, 13, "99", true, "PNM"},
    };
    for (const auto& c : cases) {
        const Frame& f = FrameOf(c.screen);
        EXPECT_EQ(f.markColumn, c.mark) << c.screen;
        EXPECT_EQ(f.visibleColumns, c.visible) << c.screen;
        EXPECT_EQ(f.kindPreset, c.kind) << c.screen;
        EXPECT_EQ(f.kindEnabled, c.kindEnabled) << c.screen;
        EXPECT_EQ(f.initialKey, c.initialKey) << c.screen;
    }
    EXPECT_EQ(FrameOf("PRN200F1").centred, (QList<int>{0, 1, 2, 3, 4, 5, 6, 9, 11, 12}));
    EXPECT_TRUE(FrameOf("PRN120F1").centred.isEmpty());
}

// The frame screens hide and mark the grid columns their list rows name.
TEST(ReportFrame, HiddenAndMarkColumnsAreThoseOfTheListRows)
{
    // Here the expected numbers come from the headers that define each list's columns, not from
    // literals. If a column is added to a list and its frame is left as it was, the grid would
    // hide or mark the wrong column, and the case fails.
    const struct {
        const char* screen;
        int shown, mark;
    } cases[] = {
        {"PRN090F1", healthcert::CertShown, healthcert::CertMark},
        {"PRN100F1", schoolsheet::StudentShown, schoolsheet::StudentMark},
        {"PRN110F1", itemnotice::ItemShown, itemnotice::ItemMark},
        {"PRN130F1", itemnotice::ItemShown, itemnotice::ItemMark},
        {"PRN140F1", confirmation::ConfShown, -1},
        {"PRN160F1", cancerreport::ShownColumns, cancerreport::ColMark},
        {"PRN170F1", schoolsheet::CivilShown, -1},
        {"PRN200F1", schoolsheet::DormShown, schoolsheet::DormMark},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FrameOf(c.screen).visibleColumns, c.shown) << c.screen;
        EXPECT_EQ(FrameOf(c.screen).markColumn, c.mark) << c.screen;
    }
    // The heading needs one title per shown column. The next two checks index it with the package
    // name column of two different lists, so both have to land on the same title.
    EXPECT_EQ(WorkplaceVisitHeading().size(), healthcert::CertShown);
    EXPECT_EQ(WorkplaceVisitHeading().value(healthcert::CertPackageName), "묶음명(0)");
    EXPECT_EQ(WorkplaceVisitHeading().value(itemnotice::ItemPackageName), "묶음명(0)");
}

// Where a workplace is needed the code is tested before the name, so two empty fields give the
// message about the code. PRN090F1 drops the demand for a single day or a single examinee.
// PRN130F1 keeps it for a single day but drops it for an examinee, and PRN110F1 keeps it even
// then. A name of one blank counts as missing, as the PRN140F1 case shows.
TEST(ReportFrame, QueriesRefuseWithoutTheWorkplaceTheyNeed)
{
    const QDate day(2025, 3, 10), later(2025, 3, 12);
    const struct {
        const char* screen;
        QDate to;
        bool examinee;
        const char* code;
        const char* name;
        const char* refusal;
    } cases[] = {
        {"PRN090F1", later, false, "", "", "사업장 정보가 없습니다."},
        {"PRN090F1", later, false, "C1", "", "사업장명이 없습니다."},
        {"PRN090F1", later, false, "C1", "가상사", ""},
        {"PRN090F1", day, false, "", "", ""},  // one day
        {"PRN090F1", later, true, "", "", ""},  // one examinee
        {"PRN100F1", later, false, "", "", "학교 정보가 없습니다."},
        {"PRN200F1", later, false, "S1", "", "학교명이 없습니다."},
        {"PRN130F1", day, false, "", "", "사업장 정보가 없습니다."},
        {"PRN130F1", day, true, "", "", ""},
        {"PRN110F1", day, true, "", "", "사업장 정보가 없습니다."},
        {"PRN140F1", day, false, "C1", " ", "사업장명이 없습니다."},
        {"PRN160F1", later, false, "", "", ""},
        {"PRN120F1", later, false, "", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wordsOf(WorkplaceRefusal(FrameOf(c.screen), day, c.to, c.examinee, c.code, c.name)),
                  QString::fromUtf8(c.refusal))
            << c.screen << " " << c.code;
    // With an examinee chosen the list reaches back 365 days: a start of 2025-03-10 becomes
    // 2024-03-10.
    EXPECT_EQ(ListFrom(FrameOf("PRN090F1"), day, true), day.addDays(-365));
    EXPECT_EQ(ListFrom(FrameOf("PRN090F1"), day, false), day);
    EXPECT_EQ(ListFrom(FrameOf("PRN110F1"), day, true), day);  // no examinee filter there
}

TEST(ReportFrame, HeaderClicksSortToggleAndQueryAsEachScreenDoes)
{
    // Sorting and querying are separate outcomes. PRN090F1 column 5 leaves key and direction alone
    // and still queries; PRN140F1 column 5 turns the direction and does not query.
    const struct {
        const char* screen;
        int column;
        const char* key;
        const char* direction;
        bool query;
    } cases[] = {
        // The cancer list sorts by what the header shows; "판정일자" keeps the order.
        {"PRN160F1", 1, "ORD", "A", true},  {"PRN160F1", 7, "PKG", "A", true},
        {"PRN160F1", 8, "DOT", "A", true},  {"PRN160F1", 11, "DPT", "A", true},
        {"PRN160F1", 12, "CST", "A", true}, {"PRN160F1", 9, "PNM", "D", false},
        {"PRN090F1", 8, "DPT", "A", true},  {"PRN090F1", 5, "PNM", "D", true},   // query on any cell
        {"PRN100F1", 5, "PNM", "A", true},  {"PRN140F1", 5, "PNM", "A", false},  // the direction alone is kept
        {"PRN140F1", 3, "PNM", "A", true},  {"PRN170F1", 10, "DOT", "A", true},
        {"PRN190F1", 8, "CST", "A", true},  {"PRN190F1", 9, "PNM", "A", false},
        {"PRN110F1", 1, "PNM", "D", false},
    };
    for (const auto& c : cases) {
        // Each case starts from "PNM" and "D", so the result tells what the click did: "A" means
        // the direction was turned, "D" that it was left.
        const HeaderClick h = OnHeaderClick(FrameOf(c.screen), c.column, "PNM", "D");
        EXPECT_EQ(h.key, c.key) << c.screen << " " << c.column;
        EXPECT_EQ(h.direction, c.direction) << c.screen << " " << c.column;
        EXPECT_EQ(h.query, c.query) << c.screen << " " << c.column;
    }
    // The turn works both ways, and a direction not yet set becomes "A", so a first click sorts
    // ascending.
    EXPECT_EQ(OnHeaderClick(FrameOf("PRN160F1"), 3, "PNM", "A").direction, "D");
    EXPECT_EQ(OnHeaderClick(FrameOf("PRN160F1"), 3, "PNM", "").direction, "A");
}

// The combos of a frame from the code table.
class ReportFrameCombos : public DbTest {
protected:
    QStringList tables() const override { return {"IMOCODMT"}; }
};

// The same nine combos are filled five times, so each call has to replace what the one before
// left: cbx_doctor goes from two names for PRN100F1 to one for PRN120F1.
TEST_P(ReportFrameCombos, CodeAndDoctorCombosFollowTheScreensRow)
{
    auto code = [](const char* g, const char* c, const char* n, const char* typ = "", const char* use = "Y") {
        put("IMOCODMT", {{"GRPCOD", g}, {"DTLCOD", c}, {"DTLNME", QString::fromUtf8(n)}, {"DTLTYP", typ},
                         {"USETYP", use}, {"DTLTXT", "면허"}});
    };
    code("KND", "01", "일반");
    code("KND", "04", "암");
    // DTLTYP splits the doctors on PRN120F1: "2" goes to cbx_doctor and "1" to cbx_docto2.
    // PRN100F1 ignores it and lists both in cbx_doctor.
    code("DOT", "D1", "가의사", "1");
    code("DOT", "D2", "나의사", "2");
    // This row has USETYP "N" and cbx_dentor still lists it, so the dentist query must not filter
    // on that column.
    code("DET", "T1", "치과의", "", "N");
    code("CDT", "C1", "암의사");
    QWidget w;
    // The object names are what ties these combos to FillFrameCombos(), which is handed just the
    // parent widget. The parent also owns and deletes them.
    for (const char* name : {"cbx_sbk", "cbx_typ", "cbx_knd", "cbx_seq", "cbx_doctor", "cbx_docto2", "cbx_dentor",
                             "cbx_docto1", "cbx_docto5"})
        (new QComboBox(&w))->setObjectName(name);
    auto combo = [&w](const char* n) { return w.findChild<QComboBox*>(n); };
    auto items = [](QComboBox* c) {
        QStringList s;
        for (int i = 0; i < c->count(); ++i)
            s << c->itemText(i);
        return s;
    };

    FillFrameCombos(FrameOf("PRN160F1"), &w);
    // The preset is matched on the item's data, which holds the code, while the text shows the
    // name "암".
    EXPECT_EQ(combo("cbx_knd")->currentData().toString(), "04");
    EXPECT_FALSE(combo("cbx_knd")->isEnabled());
    EXPECT_EQ(items(combo("cbx_docto5")), (QStringList{"선택하세요!!!", "암의사"}));
    EXPECT_EQ(combo("cbx_docto5")->currentIndex(), 0);
    EXPECT_EQ(combo("cbx_sbk")->count(), 0);  // a group without codes leaves its combo

    FillFrameCombos(FrameOf("PRN100F1"), &w);
    EXPECT_EQ(items(combo("cbx_doctor")), (QStringList{"가의사", "나의사"}));  // no prompt, the first chosen
    EXPECT_EQ(combo("cbx_doctor")->currentIndex(), 0);
    EXPECT_EQ(items(combo("cbx_dentor")), (QStringList{"치과의"}));  // every dentist code

    FillFrameCombos(FrameOf("PRN120F1"), &w);
    EXPECT_EQ(items(combo("cbx_doctor")), (QStringList{"나의사"}));
    EXPECT_EQ(items(combo("cbx_docto2")), (QStringList{"가의사"}));

    FillFrameCombos(FrameOf("PRN140F1"), &w);
    EXPECT_EQ(items(combo("cbx_knd")), (QStringList{"일반", "암"}));
    EXPECT_EQ(combo("cbx_knd")->currentIndex(), 0);
    FillFrameCombos(FrameOf("PRN110F1"), &w);
    EXPECT_EQ(combo("cbx_knd")->currentIndex(), 0);
    EXPECT_EQ(combo("cbx_knd")->itemText(0), "선택하세요!!!");
}

QVS_BOTH_ENGINES(ReportFrameCombos);
