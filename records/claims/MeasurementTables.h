#pragma once
// The work-environment measurement tables: filled from outside and only read here,
// declared with the columns the measurement and corporation queries read.
#include "platform/db/Declare.h"

// clang-format off
// Measurement reports: workplace, year, half-year, report date, first and last day measured.
#define MEAREPMT_COLUMNS(X) \
    X(REPCOD, T20) X(CUSTCD, T10) X(CUSTNM, T100) X(EXAMYY, T4) X(EXMSBK, T10) X(REPDAT, T8) X(STADAT, T8) \
    X(ENDDAT, T8)
// Measurement points of a report: factory, process, unit work place, factor, workers.
#define MEAREPHT_COLUMNS(X) \
    X(REPCOD, T20) X(SEQNUM, T10) X(FACTCD, T10) X(PROCOD, T10) X(UNICOD, T10) X(NOXCOD, T10) X(WOKCNT, N0)
// Result of a measurement point: assessment and measured value (a number as text).
#define MEAREPDT_COLUMNS(X) X(REPCOD, T20) X(SEQNUM, T10) X(RLTCOD, T20) X(MEAVAL, T20)
// Factories and unit work places of a workplace.
#define MEAREPFT_COLUMNS(X) \
    X(CUSTCD, T10) X(FACTCD, T10) X(FACTNM, T100) X(PROCOD, T10) X(UNICOD, T10) X(UNINME, T100)
#define MEAPROMT_COLUMNS(X) X(PROCOD, T10) X(PRONME, T100)
// Harmful factors: name, checkup period, measured flag, corporation code and groups.
#define MEANOXMT_COLUMNS(X) \
    X(NOXCOD, T10) X(NOXNMK, T100) X(EXMTRM, T20) X(EXMTYP, T1) X(INSCOD, T20) X(NOXGRP, T10) X(NOXGR2, T10)
// Further factor rows of a report, names written out (two tables of one layout).
#define MEAREPET_COLUMNS(X) \
    X(REPCOD, T20) X(FACTNM, T100) X(PRONME, T100) X(UNINME, T100) X(WOKCNT, N0) X(NOXCOD, T10)
#define MEAREPPT_COLUMNS(X) MEAREPET_COLUMNS(X)
// clang-format on
QVS_DECLARE_TABLE(MEAREPMT, MEAREPMT_COLUMNS);
QVS_DECLARE_TABLE(MEAREPHT, MEAREPHT_COLUMNS);
QVS_DECLARE_TABLE(MEAREPDT, MEAREPDT_COLUMNS);
QVS_DECLARE_TABLE(MEAREPFT, MEAREPFT_COLUMNS);
QVS_DECLARE_TABLE(MEAPROMT, MEAPROMT_COLUMNS);
QVS_DECLARE_TABLE(MEANOXMT, MEANOXMT_COLUMNS);
QVS_DECLARE_TABLE(MEAREPET, MEAREPET_COLUMNS);
QVS_DECLARE_TABLE(MEAREPPT, MEAREPPT_COLUMNS);
