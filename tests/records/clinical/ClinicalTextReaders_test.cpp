// The long texts of the questionnaire and judgement rows, read one at a time.
#include <functional>
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "records/clinical/RIMJUDG7T.h"
#include "records/clinical/RIMPOLO7T.h"
#include "records/clinical/RIMPOLTOT.h"
#include "support/DbFixture.h"

namespace {
// Two days, one apart: the IMJUDG7T row is seeded with kNext as its ORDDAT and the rows of the
// other two tables with kTextDay, while EXMDAT is kTextDay in each of them. A reader that mixed up
// the two date columns would miss the judgement row.
const QString kTextDay = QStringLiteral("20250310");
const QString kNext = QStringLiteral("20250311");
}  // namespace

// Seeds one examinee, P1, in each of the three text tables. The seeded texts all differ, so an
// expected value tells both the table and the column it was read from.
class ClinicalTextReaders : public DbTest {
protected:
    QStringList tables() const override { return {"IMPOLO7T", "IMJUDG7T", "IMPOLTOT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        // Leaves before seeding when the base setup did not become ready, since put() needs the
        // tables.
        if (!ready())
            return;
        put("IMPOLO7T", {{"PATNUM", "P1"},
                         {"EXMDAT", kTextDay},
                         {"EXMSBK", "1"},
                         {"EXMTYP", "1"},
                         {"EXMKND", "07"},
                         {"EXMSEQ", "1"},
                         {"ORDDAT", kTextDay},
                         {"ANSTYP", "1"},
                         {"QUETXT", "문진 1"},
                         {"REMARK", "비고 1"}});
        // The same key as the row above except for ANSTYP, so the answer type alone decides which
        // of the two is read. REMARK is not given, which makes TXT2 of type 2 an empty text.
        put("IMPOLO7T", {{"PATNUM", "P1"},
                         {"EXMDAT", kTextDay},
                         {"EXMSBK", "1"},
                         {"EXMTYP", "1"},
                         {"EXMKND", "07"},
                         {"EXMSEQ", "1"},
                         {"ORDDAT", kTextDay},
                         {"ANSTYP", "2"},
                         {"QUETXT", "문진 2"}});
        put("IMJUDG7T", {{"PATNUM", "P1"},
                         {"EXMDAT", kTextDay},
                         {"EXMSBK", "1"},
                         {"EXMTYP", "1"},
                         {"EXMKND", "07"},
                         {"EXMSEQ", "1"},
                         {"ORDDAT", kNext},
                         {"JUGTXT", "판정"},
                         {"JUGTX3", "셋째"},
                         {"JUGTX5", "다섯째"}});
        // In this table the selectors run on past the judgement texts: TXT1 and TXT2 read JUGTXT
        // and JUGTX2, TXT3 and TXT4 read REMARK and REMAK2.
        put("IMPOLTOT", {{"PATNUM", "P1"},
                         {"EXMDAT", kTextDay},
                         {"EXMSBK", "1"},
                         {"EXMTYP", "1"},
                         {"EXMKND", "07"},
                         {"EXMSEQ", "1"},
                         {"ORDDAT", kTextDay},
                         {"JUGTXT", "종합"},
                         {"JUGTX2", "둘째"},
                         {"REMARK", "메모"},
                         {"REMAK2", "메모 2"}});
    }
};

TEST_P(ClinicalTextReaders, EachReaderTakesItsColumnFromItsOwnList)
{
    using Read = std::function<QString()>;
    // Each case holds its reader call back in a lambda, so the read happens inside the loop below
    // and a mismatch is reported under the case's name.
    const struct {
        const char* name;
        Read read;
        QString text;
    } cases[] = {
        {"IMPOLO7T TXT1",
         [] {
             return ReadTextIMPOLO7T({"P1", kTextDay, "1", "1", "07", "1", kTextDay}, "1", "TXT1");
         },
         "문진 1"},
        {"IMPOLO7T TXT2",
         [] {
             return ReadTextIMPOLO7T({"P1", kTextDay, "1", "1", "07", "1", kTextDay}, "1", "TXT2");
         },
         "비고 1"},
        {"IMPOLO7T answer type",
         [] {
             // Empty key parts drop out of the condition here: P1 with answer type 2 is enough to
             // find the second row.
             return ReadTextIMPOLO7T({"P1", "", "", "", "", "", ""}, "2", "TXT1");
         },
         "문진 2"},
        {"IMPOLO7T empty text",
         [] {
             // The row exists but has no remark, which reads the same as no row at all.
             return ReadTextIMPOLO7T({"P1", "", "", "", "", "", ""}, "2", "TXT2");
         },
         ""},
        {"IMPOLO7T other kind",
         [] {
             // Both seeded rows have kind 07, so a given kind 01 rules them out although the other
             // parts are empty.
             return ReadTextIMPOLO7T({"P1", "", "", "", "01", "", ""}, "", "TXT1");
         },
         ""},
        {"IMPOLO7T outside",
         [] {
             return ReadTextIMPOLO7T({"P1", kTextDay, "1", "1", "07", "1", kTextDay}, "1", "TXT3");
         },
         ""},
        {"IMJUDG7T TXT1",
         [] {
             return ReadTextIMJUDG7T({"P1", kTextDay, "1", "1", "07", "1", kNext}, "TXT1");
         },
         "판정"},
        {"IMJUDG7T TXT3",
         [] {
             return ReadTextIMJUDG7T({"P1", kTextDay, "1", "1", "07", "1", kNext}, "TXT3");
         },
         "셋째"},
        {"IMJUDG7T only examinee",
         [] {
             // PATNUM alone finds the row, and TXT5 comes from JUGTX5.
             return ReadTextIMJUDG7T({"P1", "", "", "", "", "", ""}, "TXT5");
         },
         "다섯째"},
        {"IMJUDG7T other date",
         [] {
             // kTextDay is the row's EXMDAT but not its ORDDAT, so as the last key part it finds
             // nothing.
             return ReadTextIMJUDG7T({"P1", "", "", "", "", "", kTextDay}, "TXT1");
         },
         ""},
        {"IMJUDG7T outside",
         [] {
             return ReadTextIMJUDG7T({"P1", kTextDay, "1", "1", "07", "1", kNext}, "TXT6");
         },
         ""},
        {"IMPOLTOT TXT1",
         [] {
             return ReadTextIMPOLTOT({"P1", kTextDay, "1", "1", "07", "1", kTextDay}, "TXT1");
         },
         "종합"},
        {"IMPOLTOT TXT2",
         [] {
             return ReadTextIMPOLTOT({"P1", kTextDay, "1", "1", "07", "1", kTextDay}, "TXT2");
         },
         "둘째"},
        {"IMPOLTOT TXT3",
         [] {
             return ReadTextIMPOLTOT({"P1", kTextDay, "1", "1", "07", "1", kTextDay}, "TXT3");
         },
         "메모"},
        {"IMPOLTOT TXT4",
         [] {
             return ReadTextIMPOLTOT({"P1", kTextDay, "1", "1", "07", "1", kTextDay}, "TXT4");
         },
         "메모 2"},
        // Every key part is a condition: an empty one matches nothing.
        {"IMPOLTOT part missing",
         [] {
             return ReadTextIMPOLTOT({"P1", "", "1", "1", "07", "1", kTextDay}, "TXT1");
         },
         ""},
        {"IMPOLTOT outside",
         [] {
             // A column name is no selector: REMARK is reached as TXT3, and asking for it by name
             // gives an empty text.
             return ReadTextIMPOLTOT({"P1", kTextDay, "1", "1", "07", "1", kTextDay}, "REMARK");
         },
         ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.read(), c.text) << c.name;
}

TEST_P(ClinicalTextReaders, OnlyTheJudgementReaderHonoursTheFieldPlace)
{
    // A second row with the same key and another text goes into QVSOCSC, so the text returned
    // tells which database was read.
    put("IMJUDG7T",
        {{"PATNUM", "P1"},
         {"EXMDAT", kTextDay},
         {"EXMSBK", "1"},
         {"EXMTYP", "1"},
         {"EXMKND", "07"},
         {"EXMSEQ", "1"},
         {"ORDDAT", kNext},
         {"JUGTXT", "현장 판정"}},
        "QVSOCSC");
    // With G_DbName at QVSOCS, "DN" leads the judgement reader to QVSOCSC, while "DO" stays with
    // the row seeded in SetUp.
    G_DbName = "QVSOCS";
    EXPECT_EQ(ReadTextIMJUDG7T({"P1", kTextDay, "1", "1", "07", "1", kNext}, "TXT1", "DN"), "현장 판정");
    EXPECT_EQ(ReadTextIMJUDG7T({"P1", kTextDay, "1", "1", "07", "1", kNext}, "TXT1", "DO"), "판정");
    // From QVSOCSD the same "DN" no longer leads to QVSOCSC and finds the seeded row again.
    G_DbName = "QVSOCSD";
    EXPECT_EQ(ReadTextIMJUDG7T({"P1", kTextDay, "1", "1", "07", "1", kNext}, "TXT1", "DN"), "판정");
}

// A selector outside the list reads nothing: without its table the reader still
// answers, where a read would fail.
TEST_P(ClinicalTextReaders, ASelectorOutsideTheListRunsNoStatement)
{
    for (const char* table : {"IMPOLO7T", "IMJUDG7T", "IMPOLTOT"})
        exec("QVSOCSD", QStringLiteral("DROP TABLE %1").arg(table));
    EXPECT_EQ(ReadTextIMPOLO7T({"P1", kTextDay, "1", "1", "07", "1", kTextDay}, "1", ""), "");
    EXPECT_EQ(ReadTextIMJUDG7T({"P1", kTextDay, "1", "1", "07", "1", kNext}, "JUGTXT"), "");
    EXPECT_EQ(ReadTextIMPOLTOT({"P1", kTextDay, "1", "1", "07", "1", kTextDay}, "TXT5"), "");
    // The counter-check: a valid selector does reach the dropped table and throws, so the empty
    // answers above come from a read that was skipped.
    EXPECT_THROW(ReadTextIMPOLTOT({"P1", kTextDay, "1", "1", "07", "1", kTextDay}, "TXT1"), db::DbError);
}

QVS_BOTH_ENGINES(ClinicalTextReaders);
