#pragma once
// The workstation's own time zone (TZ) for a test's scope, the one before it
// given back afterwards.
#include <QByteArray>
#include <QtGlobal>
#include <ctime>

class WorkstationZone {
public:
    explicit WorkstationZone(const char* tz) : had_(qEnvironmentVariableIsSet("TZ")), was_(qgetenv("TZ"))
    {
        qputenv("TZ", tz);
        tzset();
    }
    ~WorkstationZone()
    {
        if (had_)
            qputenv("TZ", was_);
        else
            qunsetenv("TZ");
        tzset();
    }
    WorkstationZone(const WorkstationZone&) = delete;
    WorkstationZone& operator=(const WorkstationZone&) = delete;

private:
    bool had_;
    QByteArray was_;
};
