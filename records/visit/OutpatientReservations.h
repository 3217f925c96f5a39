#pragma once
// The outpatient reservations of the hospital information system (its table
// OLRESVMT), which the examination history shows beside the visits. They lie
// outside the checkup databases and are only read: a site whose hospital system
// is linked installs a source; without one there are no reservations.
#include <QString>
#include <vector>

// One reservation. JMNO is the examinee's resident registration number without
// hyphen; the code columns hold the values of the visit columns of the same
// names (EXMSEQ "1" first round, "2" second round; ORDDAT "YYYYMMDD").
struct OutpatientReservation {
    QString JMNO, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT;
};

class OutpatientReservations {
public:
    virtual ~OutpatientReservations() = default;
    // Every reservation of the resident number, in any order.
    virtual std::vector<OutpatientReservation> ofResident(const QString& JMNO) const = 0;
};

// The source in use: the installed one, else one that has no reservations.
const OutpatientReservations& outpatientReservations();
// Installs a source (null: back to none). The caller keeps it alive while installed.
void setOutpatientReservations(const OutpatientReservations* source);
