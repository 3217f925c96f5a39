// The laboratory's results as downloaded and handed over: the value mapping,
// the panel's sub-item rule and the creatinine correction.
#include "FuzzCheck.h"
#include "screens/exchange/SpecimenExchange.h"
#include "screens/results/LabResults.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList parts = text.split(u'\t');
    const QString result = parts.value(0), creatinine = parts.value(1), code = parts.value(2);
    if (const auto c = lab::CorrectedResult(result, creatinine, QStringLiteral("Y")))
        FUZZ_REQUIRE(c->size() <= std::max<qsizetype>(64, result.size()));
    lab::CorrectedResult(result, creatinine, QStringLiteral("N"));
    for (auto m : {specx::Mapping::Visit, specx::Mapping::Item})
        FUZZ_REQUIRE(specx::MappedResult(m, code, result).size() <= result.size() + 8);
    specx::SubItemPositive(result);
    return 0;
}
