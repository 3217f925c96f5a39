#pragma once
#include "platform/db/Declare.h"

// Harmful-agent rows IMJUDGNT: a code attached to a finding line (same visit key,
// ORDDAT and JUGCOD): NOXTYP "1" a harmful agent (a package's NOXCOD), "2" a
// follow-up measure (code group "MAN"), with its name NOXNME and checkup year.
// clang-format off
#define IMJUDGNT_COLUMNS(X)                                                                                  \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(ORDDAT, T8)    \
    X(JUGCOD, T10) X(NOXTYP, T1) X(NOXCOD, T50) X(NOXNME, T200) X(EXAMYY, T4)
// clang-format on
QVS_DECLARE_TABLE(IMJUDGNT, IMJUDGNT_COLUMNS);

class RIMJUDGNT : public IMJUDGNTRecord {
public:
};
