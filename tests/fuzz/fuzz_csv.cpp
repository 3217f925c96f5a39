// The one-item result conversion file.
#include "FuzzCheck.h"
#include "screens/results/CsvImport.h"
#include "screens/results/ResultFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = results::DecodeText(fuzzBytes(data, size));
    QList<csvconv::Row> rows;
    try {
        rows = csvconv::ReadLines(text);
    } catch (const results::FileError& e) {
        FUZZ_REQUIRE(!e.message().isEmpty());
        FUZZ_REQUIRE(e.message().size() <= 400);
        return 0;
    }
    FUZZ_REQUIRE(rows.size() <= text.size() + 1);
    requireCellsWithin(rows, text.size());
    // Row 0 is skipped, so an empty or one-row list converts nothing. Each later row goes in as a
    // local copy, so whatever the conversion does to it, the list stays as read.
    for (int i = 1; i < rows.size(); ++i) {
        csvconv::Row r = rows[i];
        csvconv::ConvertRow(r);
    }
    return 0;
}
