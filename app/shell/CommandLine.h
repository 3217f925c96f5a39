#pragma once
// The program's own arguments, answered before any window: `--version` and
// `--help` (`-h`). Every other argument is the toolkit's (`-style`, `-platform`).
#include <QStringList>
#include <QTextStream>
#include <optional>

namespace qvs {

// The exit code when an argument of ours was answered on `out`; nothing when
// the program is to start.
std::optional<int> answerArguments(const QStringList& arguments, QTextStream& out);

// What `--help` prints: the configuration file, `QVS_CONFIG` and the data folder,
// with where they are for the one asking.
QString helpText();

}  // namespace qvs
