/*
 * Maps upper-cased form names to screen factories and tells subscribers when the map changes.
 * Registrars may fill it during static initialisation, and a later subscriber is not told of those
 * forms; forms() lists them.
 */
#include "app/shell/ScreenRegistry.h"
#include <QHash>
#include <map>

namespace qvs {

namespace {
// Function-local statics: registrars of other translation units may run first.
QHash<QString, ScreenFactory>& factories()
{
    static QHash<QString, ScreenFactory> f;
    return f;
}
std::map<int, ScreenRegistry::Listener>& listeners()
{
    static std::map<int, ScreenRegistry::Listener> l;
    return l;
}
// Counts up without reuse, so a stale id does not remove a newer listener.
int nextListenerId = 1;

void notify(const QString& form)
{
    // A listener may unsubscribe while it is told; walk a copy.
    const auto copy = listeners();
    // Because of the copy, a listener unsubscribed by an earlier one in this round is still called
    // once more.
    for (const auto& [id, l] : copy)
        l(form);
}
}  // namespace

void ScreenRegistry::add(const QString& formName, ScreenFactory factory)
{
    factories().insert(formName.toUpper(), std::move(factory));
    // After the insert, so a listener that asks for the factory gets the new one.
    notify(formName.toUpper());
}

void ScreenRegistry::remove(const QString& formName)
{
    if (factories().remove(formName.toUpper()))
        notify(formName.toUpper());
}

bool ScreenRegistry::contains(const QString& formName) { return factories().contains(formName.toUpper()); }

ScreenFactory ScreenRegistry::factory(const QString& formName) { return factories().value(formName.toUpper()); }

QStringList ScreenRegistry::forms() { return factories().keys(); }

int ScreenRegistry::subscribe(Listener listener)
{
    const int id = nextListenerId++;
    listeners().emplace(id, std::move(listener));
    return id;
}

void ScreenRegistry::unsubscribe(int id) { listeners().erase(id); }

ScreenRegistrar::ScreenRegistrar(const char* formName, ScreenFactory factory)
{
    ScreenRegistry::add(QString::fromLatin1(formName), std::move(factory));
}

}  // namespace qvs
