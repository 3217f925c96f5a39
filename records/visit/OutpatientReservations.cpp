/*
 * Keeps one program-wide pointer to the reservation source, which it does not own, and answers
 * with a shared empty source while that pointer is null.
 */
#include "records/visit/OutpatientReservations.h"

namespace {

class NoReservations : public OutpatientReservations {
public:
    std::vector<OutpatientReservation> ofResident(const QString&) const override { return {}; }
};

const OutpatientReservations* installed = nullptr;

}  // namespace

const OutpatientReservations& outpatientReservations()
{
    static const NoReservations none;
    return installed ? *installed : none;
}

void setOutpatientReservations(const OutpatientReservations* source)
{
    installed = source;
}
