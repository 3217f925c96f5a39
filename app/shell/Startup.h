#pragma once
// Everything the program does before its main window: the configuration file
// (written on a fresh machine), the database definitions and the embedded
// databases. A failure is shown to the person starting the program.
#include <QString>
#include <QTextStream>
#include <optional>

namespace qvs {

struct StartupError {
    QString configFile;
    QString database;  // empty when the failure concerns no database
    QString where;     // the database's file or server, when known
    QString cause;
};

// The text of the message box: the configuration file, the database and the cause.
QString startupMessage(const StartupError& e);

// Runs the steps; the first failure, or nothing when the program can go on.
std::optional<StartupError> prepareStart(QTextStream& out);

// prepareStart, with its failure shown in an error box (and on the error output);
// false when the program must end.
bool startUp(QTextStream& out);

}  // namespace qvs
