#pragma once
#include "platform/db/Declare.h"

// Health-risk appraisal bands IMOHRAMT: per disease group ("HRA".."HRH") and risk
// factor (a detail code of code group "HRZ"), numbered bands naming a value range
// or a status of the factor and the relative risk VALUE1 of an examinee in it.
// VALUE2..VALUE3 is the first range, VALUE4..VALUE5 the second, stored as text.
// clang-format off
#define IMOHRAMT_COLUMNS(X)                                                                                 \
    X(GRPCOD, T3) X(HRACOD, T10) X(HRASEQ, N0) X(HRANME, T200) X(HRATYP, T1) X(VALUE1, T20) X(VALUE2, T20)   \
    X(VALUE3, T20) X(VALUE4, T20) X(VALUE5, T20) X(REMARK, T200)
// clang-format on
QVS_DECLARE_TABLE(IMOHRAMT, IMOHRAMT_COLUMNS);

class RIMOHRAMT : public IMOHRAMTRecord {
public:
    QVS_FIELD(DTLNME);  // the factor's name in the code table

    // The highest band number of the group and factor into HRASEQ (empty when it has
    // none); always 1.
    int SelectMaxSeq(const QString& GRPCOD, const QString& HRACOD);
    // The bands with their factor's name; a band whose factor has no "HRZ" code is
    // left out. Sort "NME": group, criterion, factor, number; else group, factor, number.
    int SelectList(const QString& GRPCOD, const QString& HRACOD, const QString& sort);
    // VALUE1 of the bands above number 0 that hold the value, by band number. An empty
    // value finds the bands without VALUE2; mode "SEL1" the first range, "SEL2" the
    // second (bounds included); any other mode VALUE2 equal to the value as text. An
    // empty HRATYP takes every status. A value or bound that is no number matches
    // no range.
    int LookupRisk(const QString& GRPCOD, const QString& HRACOD, const QString& HRATYP, const QString& value,
                   const QString& mode);

    // Every band above number 0, by group, factor and band number: the table a print
    // run holds to look bands up in memory by the rules of LookupRisk.
    int ListForLookup();

    // HRASEQ must be a number (db::ConversionError otherwise, before anything runs).
    int Insert(const Row& row, const QString& place = {});
    // Inserts the band under the next number of its group and factor (the row's HRASEQ
    // is ignored): the highest number is read and the band written under one table
    // lock, so two workstations never draw the same number. HRASEQ holds the number.
    int InsertWithNextSeq(const Row& row, const QString& place = {});
    // HRANME, HRATYP, VALUE1..VALUE5 and REMARK of the band with the row's key.
    int Update(const Row& row, const QString& place = {});
    // The bands of the group; narrowed to the factor and the band number where given
    // (a number that is given must be one).
    int Delete(const QString& GRPCOD, const QString& HRACOD, const QString& HRASEQ, const QString& place = {});

private:
    int maxSeq(db::Handling h, const QString& GRPCOD, const QString& HRACOD, const QString& place);
    int insert(const Row& row, const QString& place);
};
