// The item-fee upload file of the data conversion screen.
#include "FuzzCheck.h"
#include "screens/tools/FeeUpload.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const hel::FeeFile f = hel::ReadFeeCsv(bytes);
    // A refusal or a whole file, never both.
    if (!f.fault.isEmpty()) {
        FUZZ_REQUIRE(f.rows.isEmpty());
        FUZZ_REQUIRE(f.fault.size() <= 400);
        return 0;
    }
    FUZZ_REQUIRE(f.rows.size() >= 2);
    FUZZ_REQUIRE(f.rows.size() <= bytes.size() + 1);
    requireCellsWithin(f.rows, hel::kFeeLineLength);
    // Every line the save takes has its fees as whole numbers (or empty), so the save's own check never refuses.
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]{1,15}$"));
    QStringList codes;
    for (int i = 1; i < f.rows.size(); ++i)
        codes << f.rows[i].value(0);
    FUZZ_REQUIRE(hel::CheckFees(f.rows.mid(1), codes).error.isEmpty());
    for (int i = 1; i < f.rows.size(); ++i) {
        const QStringList& r = f.rows[i];
        if (r.value(0).isEmpty())
            continue;
        FUZZ_REQUIRE(r.size() >= 4);
        const bool hospital = !r.value(4).isEmpty();
        for (int k : {hospital ? 6 : 2, hospital ? 7 : 3})
            FUZZ_REQUIRE(r.value(k).isEmpty() || whole.match(r.value(k)).hasMatch());
    }
    return 0;
}
