/*
 * Defines the claim period table, keyed by claim group and number.
 */
#include "records/claims/IMREQEMT.h"

QVS_DEFINE_TABLE(IMREQEMT, IMREQEMT_COLUMNS, db::Stamps::None, "REQGRP, REQNUM");
