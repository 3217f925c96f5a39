// The employee file and the bulk-reservation conversion file, read from disk as
// the screen reads them; the first byte chooses the layout.
#include "FuzzCheck.h"
#include "screens/reception/BulkReservation.h"

#include <QDate>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool employees = data[0] & 1;
    const QByteArray bytes = fuzzBytes(data + 1, size - 1);
    const QString path = inputFile(QStringLiteral("bulk.csv"), bytes);
    const bulk::FileLines f =
        bulk::ReadFieldFile(path, employees ? bulk::kEmployeeFields : bulk::kConversionFields);
    // A refusal or a whole result, never both.
    FUZZ_REQUIRE(f.ok == f.error.isEmpty());
    if (!f.ok) {
        FUZZ_REQUIRE(f.lines.isEmpty());
        FUZZ_REQUIRE(f.error.size() <= 600);
        return 0;
    }
    FUZZ_REQUIRE(f.lines.size() <= bytes.size() + 1);
    requireCellsWithin(f.lines, bytes.size());
    if (!employees)
        return 0;
    for (int n = 1; n < f.lines.size(); ++n) {
        const QStringList row = bulk::NormalizeEmployeeRow(f.lines[n], QStringLiteral("20240305"));
        // A date field read is a day, or stays as written; read again, the row is the same.
        const QString day = bulk::FileDay(f.lines[n].value(13));
        FUZZ_REQUIRE(day.isEmpty() || QDate::fromString(day, QStringLiteral("yyyyMMdd")).isValid());
        FUZZ_REQUIRE(bulk::NormalizeEmployeeRow(row, QStringLiteral("20240305")) == row);
        const QString why = bulk::RowRefusal(row, n);
        FUZZ_REQUIRE(why.size() <= 600);
        const QStringList codes = bulk::SplitFactors(row.value(8));
        bulk::ResidentNo(row.value(2));
        if (why.isEmpty())
            FUZZ_REQUIRE(bulk::RowDoubts(row, codes, false).join(QString()).size() <= 600);
    }
    return 0;
}
