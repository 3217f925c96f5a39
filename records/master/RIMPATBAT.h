#pragma once
#include "platform/db/Record.h"
