// The hospital link's replies: "|"-separated queue records and their pieces.
#include "FuzzCheck.h"
#include "app/link/HospitalLink.h"
#include "platform/text/Cp949.h"
#include "screens/exchange/SpecimenExchange.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString value = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const specx::QueueRecord q = specx::ParseQueue(value);
    FUZZ_REQUIRE(q.state.size() <= value.size());
    FUZZ_REQUIRE(q.specimen.size() <= value.size());
    FUZZ_REQUIRE(q.specimenDate.size() <= value.size());
    for (int n : {-1, 0, 1, 2, 12, 26, 27, 1000})
        FUZZ_REQUIRE(his::Field(value, n).size() <= value.size());
    his::ErrorMessage(value);
    return 0;
}
