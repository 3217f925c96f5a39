// The optical mark reader's export file: its records, then the check's cell rules.
#include "FuzzCheck.h"
#include "screens/results/OmrImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = results::DecodeText(fuzzBytes(data, size));
    QList<omr::Row> rows;
    try {
        rows = omr::ReadRecords(text);
    } catch (const results::FileError& e) {
        // A refusal names the line; it never quotes the whole file.
        FUZZ_REQUIRE(!e.message().isEmpty());
        FUZZ_REQUIRE(e.message().size() <= 400);
        return 0;
    }
    FUZZ_REQUIRE(rows.size() <= text.size() / 2 + 1);
    for (const omr::Row& r : rows) {
        FUZZ_REQUIRE(r.size() == omr::kColumns);
        for (int c = 0; c < omr::kFieldColumns; ++c) {
            FUZZ_REQUIRE(r[c].size() <= text.size());
            omr::NormaliseCell(c, r[c]);
        }
    }
    return 0;
}
