#pragma once
#include "platform/db/Declare.h"

// Range sub-codes IMOCODST: rows of a group, one set per sex SEXTYP, each giving a
// class name DTLNME and class value VALU01 to a first range VALU02..VALU03 and a
// second range VALU04..VALU05, numbers stored as text. Groups: "PER" body-mass
// index by age, "BMI" obesity by height and weight, "HBP" height percentile by age
// class and height, "SBP" and "DBP" children's blood-pressure classes by height
// percentile, age and pressure.
// clang-format off
#define IMOCODST_COLUMNS(X)                                                                                 \
    X(GRPCOD, T3) X(DTLCOD, T10) X(SEXTYP, T1) X(DTLNME, T100) X(VALU01, T20) X(VALU02, T20) X(VALU03, T20) \
    X(VALU04, T20) X(VALU05, T20) X(USETYP, T1)
// clang-format on
QVS_DECLARE_TABLE(IMOCODST, IMOCODST_COLUMNS);

// The look-ups give the distinct classes of the group and sex whose ranges hold the
// measurements, by row code, so that every caller's first row is the same. A
// measurement or a bound that is no number matches no row.
class RIMOCODST : public IMOCODSTRecord {
public:
    // Every column but USETYP. Place "DO".
    int SelectByKey(const QString& GRPCOD, const QString& DTLCOD, const QString& place = {});
    // Sort "NME": group, class name, code; else group, code.
    int SelectList(const QString& GRPCOD, const QString& DTLCOD, const QString& SEXTYP, const QString& sort);
    // VALU02 <= age < VALU03, VALU04 <= index <= VALU05.
    int LookupBmiClassByAge(const QString& GRPCOD, const QString& SEXTYP, const QString& age,
                            const QString& bodyMassIndex, const QString& place = {});
    // VALU02 <= height <= VALU03, VALU04 <= weight <= VALU05.
    int LookupHeightWeightClass(const QString& GRPCOD, const QString& SEXTYP, const QString& height,
                                const QString& weight, const QString& place = {});
    // VALU02 equal to the age class as text, VALU04 <= height <= VALU05.
    int LookupHeightPercentile(const QString& GRPCOD, const QString& SEXTYP, const QString& ageClass,
                               const QString& height, const QString& place = {});
    // DTLNME of the rows with VALU01 equal to the percentile as text, VALU02 <= age <
    // VALU03, VALU04 <= pressure <= VALU05.
    int LookupPressureClass(const QString& GRPCOD, const QString& SEXTYP, const QString& age, const QString& percentile,
                            const QString& pressure, const QString& place = {});

    int Insert(const Row& row, const QString& place = {});
    // SEXTYP, DTLNME, VALU01..VALU05 and USETYP of the row with the row's key.
    int Update(const Row& row, const QString& place = {});
    // The row of the key, whatever the sex.
    int Delete(const QString& GRPCOD, const QString& DTLCOD, const QString& SEXTYP, const QString& place = {});
};
