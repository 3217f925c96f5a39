// The long texts of the text groups, notes, follow-ups, schedules, notices and
// value-range codes, read one at a time by their key.
#include <functional>
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "platform/db/Schema.h"
#include "records/master/RIMMANAMT.h"
#include "records/master/RIMMEMOCT.h"
#include "records/master/RIMMEMOMT.h"
#include "records/master/RIMMEMOTT.h"
#include "records/master/RIMPLANMT.h"
#include "records/master/RIMPLANPT.h"
#include "records/master/ROCSCODMT.h"
#include "support/DbFixture.h"

namespace {

using Columns = std::vector<std::pair<QString, QString>>;
using Read = std::function<QString(const QString& place)>;

// One reader: the key of its row, the column it reads, a read of that row and a
// read of a key that no row has.
struct Reader {
    const char* table;
    Columns key;
    const char* column;
    Read read;
    Read miss;
};

std::vector<Reader> readers()
{
    return {
        {"IMMEMOMT",
         {{"GRPCOD", "A01"}},
         "REMARK",
         [](auto& p) { return ReadTextIMMEMOMT("A01", p); },
         [](auto& p) { return ReadTextIMMEMOMT("A02", p); }},
        {"IMMEMOCT",
         {{"CUSTCD", "C0001"}},
         "REMARK",
         [](auto& p) { return ReadTextIMMEMOCT("C0001", p); },
         [](auto& p) { return ReadTextIMMEMOCT("C0002", p); }},
        {"IMMEMOTT",
         {{"CUSTCD", "C0001"}},
         "REMARK",
         [](auto& p) { return ReadTextIMMEMOTT("C0001", p); },
         [](auto& p) { return ReadTextIMMEMOTT("", p); }},
        {"IMMANAMT",
         {{"PATNUM", "P1"}, {"EXMKND", "01"}, {"ORDDAT", "20250310"}, {"ORDTYP", "1"}},
         "REMARK",
         [](auto& p) { return ReadTextIMMANAMT("P1", "01", "20250310", "1", p); },
         [](auto& p) { return ReadTextIMMANAMT("P1", "01", "20250310", "2", p); }},
        {"IMPLANMT",
         {{"CUSTCD", "C0001"}, {"ORDDAT", "20250310"}},
         "REMARK",
         [](auto& p) { return ReadTextIMPLANMT("C0001", "20250310", p); },
         [](auto& p) { return ReadTextIMPLANMT("C0001", "20250311", p); }},
        {"IMPLANPT",
         {{"GRPCOD", "NTC"}, {"ORDDAT", "20250310"}, {"ORDNUM", "3"}},
         "REMARK",
         [](auto& p) { return ReadTextIMPLANPT("NTC", "20250310", "3", p); },
         [](auto& p) { return ReadTextIMPLANPT("NTC", "20250310", "4", p); }},
        {"OCSCODMT",
         {{"GRPCOD", "BBS"}, {"DTLCOD", "01"}},
         "REMARK",
         [](auto& p) { return ReadTextOCSCODMT("BBS", "01", "TXT1", p); },
         [](auto& p) { return ReadTextOCSCODMT("BBS", "02", "TXT1", p); }},
        {"OCSCODMT",
         {{"GRPCOD", "BBT"}, {"DTLCOD", "01"}},
         "REMAK2",
         [](auto& p) { return ReadTextOCSCODMT("BBT", "01", "TXT2", p); },
         [](auto& p) { return ReadTextOCSCODMT("BBS", "01", "TXT2", p); }},
    };
}

}  // namespace

class MasterTextReaders : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMMEMOMT", "IMMEMOCT", "IMMEMOTT", "IMMANAMT", "IMPLANMT", "IMPLANPT", "OCSCODMT"};
    }
    // The reader's row with the text in its column; numeric columns bound as numbers.
    static void row(const Reader& r, const QString& text, const QString& database)
    {
        const db::Table* t = db::Schema::find(r.table);
        Columns cols = r.key;
        cols.emplace_back(r.column, text);
        QStringList names, marks;
        db::Params params;
        for (const auto& [name, value] : cols) {
            names << name;
            marks << ":" + name;
            params.push_back({name, t->isNumeric(name) ? db::Value::numeric(value) : db::Value::fromText(value)});
        }
        exec(database,
             QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(r.table, names.join(", "), marks.join(", ")),
             params);
    }
};

TEST_P(MasterTextReaders, EachReaderReturnsTheTextOfItsRowAndEmptyWithoutOne)
{
    for (const Reader& r : readers()) {
        const QString text = QStringLiteral("%1 메모\n둘째 줄").arg(r.table);
        row(r, text, "QVSOCSD");
        EXPECT_EQ(r.read({}), text) << r.table << " " << r.column;
        EXPECT_EQ(r.miss({}), "") << r.table << " " << r.column;
    }
    // A row whose text is empty reads as a missing one.
    exec("QVSOCSD", "UPDATE IMMEMOMT SET REMARK = NULL");
    EXPECT_EQ(ReadTextIMMEMOMT("A01"), "");
}

TEST_P(MasterTextReaders, TheFieldPlaceReadsTheFieldDatabase)
{
    for (const Reader& r : readers()) {
        row(r, "본원", "QVSOCSD");
        row(r, "현장", "QVSOCSC");
    }
    G_DbName = "QVSOCS";
    for (const Reader& r : readers()) {
        EXPECT_EQ(r.read("DN"), "현장") << r.table;
        EXPECT_EQ(r.read(""), "본원") << r.table;
    }
    G_DbName = "QVSOCSD";
    for (const Reader& r : readers())
        EXPECT_EQ(r.read("DN"), "본원") << r.table;
}

TEST_P(MasterTextReaders, NoticeNumberIsANumberAndSelectorsStayInTheirList)
{
    const Reader notice = readers()[5];
    row(notice, "공지", "QVSOCSD");
    EXPECT_EQ(ReadTextIMPLANPT("NTC", "20250310", "3.0"), "공지");
    for (const char* bad : {"", "3번", "x"})
        EXPECT_THROW(ReadTextIMPLANPT("NTC", "20250310", bad), db::ConversionError) << bad;

    row(readers()[6], "첫째", "QVSOCSD");
    // Without its table a read would fail: a selector outside the list reads nothing.
    exec("QVSOCSD", "DROP TABLE OCSCODMT");
    for (const char* selector : {"", "TXT3", "REMARK", "txt1"})
        EXPECT_EQ(ReadTextOCSCODMT("BBS", "01", selector), "") << selector;
    EXPECT_THROW(ReadTextOCSCODMT("BBS", "01", "TXT1"), db::DbError);
}

QVS_BOTH_ENGINES(MasterTextReaders);
