#pragma once
// Shared pieces of the report tests: sample rows and tools at hand (printers
// and modal windows: support/ScreenDriver.h).
#include "platform/report/SampleForm.h"

#include <QList>
#include <QStringList>

#include <ostream>

// Texts as text in test failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace reporttest {

// `n` result rows in groups of five; row `textRow` (if any) is a text result.
QList<QStringList> resultRows(int n, int textRow = -1);
report::samples::ResultListHeader sampleHeader();

// True when the named tool is installed; else the test skips, unless under CI, where it fails.
bool haveTool(const QString& tool);

}  // namespace reporttest
