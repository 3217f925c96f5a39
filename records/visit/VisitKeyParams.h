#pragma once
// For the visit records' .cpp files only: the six visit-key parameters of an
// operation's definition, their key columns for where(), and the parameters
// passed on.
#include "records/visit/VisitRules.h"

// clang-format off
#define QVS_VISIT_KEY_PARAMS                                                                     \
    const QString &patnum, const QString &exmdat, const QString &exmsbk, const QString &exmtyp, \
    const QString &exmknd, const QString &exmseq
// clang-format on
#define QVS_VISIT_KEY VisitKey(patnum, exmdat, exmsbk, exmtyp, exmknd, exmseq)
// The six visit-key parameters passed on to a helper.
#define QVS_VISIT_KEY_ARGS patnum, exmdat, exmsbk, exmtyp, exmknd, exmseq
