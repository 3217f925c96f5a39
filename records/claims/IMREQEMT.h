#pragma once
#include "platform/db/Declare.h"

// Claim periods IMREQEMT: the first and last day (STADAT, ENDDAT, "YYYYMMDD") of
// the service that a claim of group "7" or "8" bills, keyed by the claim (REQGRP,
// REQNUM). The rows are supplied to the database from outside; the program only
// reads them (RIMRESVMT.TaxInvoicePeriod), so no record class writes this table.
#define IMREQEMT_COLUMNS(X) X(REQGRP, T2) X(REQNUM, T12) X(STADAT, T8) X(ENDDAT, T8)
QVS_DECLARE_TABLE(IMREQEMT, IMREQEMT_COLUMNS);
