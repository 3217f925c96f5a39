// The X-ray reading conversion file.
#include "FuzzCheck.h"
#include "screens/results/ResultFiles.h"
#include "screens/results/XrayReadings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = results::DecodeText(fuzzBytes(data, size));
    QList<QStringList> rows;
    // Only a results::FileError counts as a refusal, and its message must run from 1 to 400
    // characters. Another kind of exception leaves this function uncaught and ends the fuzz run as
    // a crash.
    try {
        rows = xray::ReadConversionFile(text);
    } catch (const results::FileError& e) {
        FUZZ_REQUIRE(!e.message().isEmpty());
        FUZZ_REQUIRE(e.message().size() <= 400);
        return 0;
    }
    FUZZ_REQUIRE(rows.size() <= text.size() + 1);
    requireCellsWithin(rows, text.size());
    for (int i = 1; i < rows.size(); ++i) {
        QStringList r = rows[i];
        xray::CheckConversionRow(r);
    }
    return 0;
}
