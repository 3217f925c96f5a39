#pragma once
#include "platform/db/Declare.h"

// Finding lines IMJUDGMT: one finding JUGCOD of a visit on an examination date
// ORDDAT, with its name and text, judgement class JUGTYP (a first letter "R"
// marks a re-examination class), work-fitness, management, disease and
// related-disease codes, the package it belongs to (PKGCOD, PKGTYP, EXAMYY), the
// target organ TAGCOD, the count JUGCNT and two remarks (REMAK2: the remark of
// the transmission data).
// clang-format off
#define IMJUDGMT_COLUMNS(X)                                                                                  \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(ORDDAT, T8)    \
    X(JUGCOD, T10) X(JUGNME, T200) X(JUGTXT, T2000) X(JUGTYP, T10) X(WOKCOD, T10) X(MANCOD, T10)            \
    X(DISCOD, T10) X(RELCOD, T10) X(PKGCOD, T50) X(PKGTYP, T2) X(REMARK, T2000) X(EXAMYY, T4) X(TAGCOD, T10) \
    X(JUGCNT, T10) X(REMAK2, T2000)
// clang-format on
QVS_DECLARE_TABLE(IMJUDGMT, IMJUDGMT_COLUMNS);

class RIMJUDGMT : public IMJUDGMTRecord {
public:
};
