// The cancer finding-pattern import file.
#include "FuzzCheck.h"
#include "screens/master/FindingPatterns.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const fpat::ImportFile f = fpat::ReadCancerImport(bytes);
    if (!f.fault.isEmpty()) {
        FUZZ_REQUIRE(f.fault.size() <= 400);
        return 0;
    }
    FUZZ_REQUIRE(f.lines.size() <= bytes.size() + 1);
    for (const fpat::ImportLine& l : f.lines) {
        for (const QString& c : l.fields)
            FUZZ_REQUIRE(c.size() <= bytes.size());
        // The result is not compared with anything; the call is here so that each line the reader
        // lets through also runs the field checks on arbitrary text.
        fpat::CheckedFields(l);
    }
    return 0;
}
