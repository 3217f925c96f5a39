#pragma once
// A rule's answer as a table of cases writes it: its words, empty when it allows.
#include "platform/core/Refused.h"

#include <optional>

inline QString wordsOf(const std::optional<qvs::Refused>& r)
{
    return r ? r->words : QString();
}
