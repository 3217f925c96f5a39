#pragma once
// Two workstations at once: two threads, released together, each with its own
// connections.
#include <QString>
#include <QStringList>
#include <functional>

// Runs `issue(workstation)` `times` times on each of two threads (workstations 0
// and 1); a failure is recorded and the thread goes on. Returns the failures' texts.
QStringList fromTwoWorkstations(int times, const std::function<void(int workstation)>& issue);

// Runs `issue(workstation, round)` `rounds` times on each of `workstations` threads,
// every thread starting round i together with the others (a barrier), so that they
// race on the same data each round. Returns the failures' texts.
QStringList inLockstep(int workstations, int rounds, const std::function<void(int workstation, int round)>& issue);

// Runs `body(workstation)` once on each of two threads (workstations 1 and 2).
// Returns the first failure text, empty when both ran through.
inline QString runOnTwoWorkstations(const std::function<void(int workstation)>& body)
{
    return fromTwoWorkstations(1, [&](int w) { body(w + 1); }).value(0);
}
