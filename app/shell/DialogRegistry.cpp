#include "app/shell/DialogRegistry.h"
#include <QDialog>
#include <QHash>

namespace qvs {

namespace {
// A function-local static: registrars of other translation units may run first.
QHash<QString, DialogFactory>& dialogFactories()
{
    static QHash<QString, DialogFactory> f;
    return f;
}
}  // namespace

void DialogRegistry::add(const QString& formName, DialogFactory factory)
{
    dialogFactories().insert(formName.toUpper(), std::move(factory));
}

void DialogRegistry::remove(const QString& formName) { dialogFactories().remove(formName.toUpper()); }

bool DialogRegistry::contains(const QString& formName) { return dialogFactories().contains(formName.toUpper()); }

QStringList DialogRegistry::forms() { return dialogFactories().keys(); }

DialogFactory DialogRegistry::factory(const QString& formName)
{
    return dialogFactories().value(formName.toUpper());
}

QDialog* DialogRegistry::create(const QString& formName, QWidget* parent)
{
    const DialogFactory f = dialogFactories().value(formName.toUpper());
    if (!f)
        return nullptr;
    QDialog* d = f(parent);
    if (d) {
        d->setObjectName(formName.toUpper());
        // The opener runs it with exec() and frees it after reading it.
        d->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    return d;
}

DialogRegistrar::DialogRegistrar(const char* formName, DialogFactory factory)
{
    DialogRegistry::add(QString::fromLatin1(formName), std::move(factory));
}

}  // namespace qvs
