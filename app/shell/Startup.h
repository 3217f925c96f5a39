#pragma once
// Everything the program does before its main window: the configuration file
// (written on a fresh machine), the database definitions and the embedded
// databases. A failure is shown to the person starting the program.
#include "app/shell/FirstRun.h"
#include "app/shell/Messages.h"
#include <QList>
#include <QString>
#include <QTextStream>
#include <optional>

namespace qvs {

struct StartupError {
    QString configFile;
    QString database;  // empty when the failure concerns no database
    QString where;     // the database's file or server, when known
    QString cause;
    QString details;   // the system's error, for the box's details button
};

// The text of the message box: the configuration file, the database and the cause.
QString startupMessage(const StartupError& e);

// Runs the steps; the first failure, or nothing when the program can go on.
// `notice`, when given, receives what the administrator must be told (an
// administrator added to a configuration without one); empty otherwise.
// `warnings`, when given, receives what the start found wrong with the server's
// database without stopping (name searches without their index, no time zone of
// its own), one text each.
std::optional<StartupError> prepareStart(QTextStream& out, QString* notice = nullptr,
                                         QList<FailureText>* warnings = nullptr);

// What the administrator is told of an administrator added at start.
QString administratorNotice(const QString& configFile, const AddedAdministrator& added);

// prepareStart, with its failure shown in an error box (and on the error output),
// its notice in an information box and its warning in a message box (both on
// the error output too); false when the program must end.
bool startUp(QTextStream& out);

}  // namespace qvs
