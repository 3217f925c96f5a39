// The workstation's configuration file: the check of its text, then its load.
#include "FuzzCheck.h"
#include "platform/core/Config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = inputFile(QStringLiteral("workstation.conf"), fuzzBytes(data, size));
    const QString why = qvs::Config::problem(path);
    FUZZ_REQUIRE(why.size() <= 400);
    // The program loads only a file without a problem.
    if (!why.isEmpty())
        return 0;
    qvs::Config::load(path);
    FUZZ_REQUIRE(qvs::Config::loaded());
    qvs::Config::value(QStringLiteral("DataFolder"));
    qvs::Config::childGroups();
    qvs::excludedStatisticsWorkplaces();
    qvs::labourOfficeCode();
    return 0;
}
