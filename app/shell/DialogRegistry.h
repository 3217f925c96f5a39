#pragma once
// Dialogs that one screen opens from another register a factory under their
// form name ("IMD011F1") from their own .cpp, so the opener needs no include
// of them and a dialog that is not built yet simply does not open:
//
//   static const qvs::DialogRegistrar reg("IMD011F1", [](QWidget* parent) {
//       return new TIMD011F1(parent);
//   });
//
// The opener creates the dialog by name, hands it its input through object
// names or properties, runs it and reads its typed result from the dialog.
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QWidget;

namespace qvs {

using DialogFactory = std::function<QDialog*(QWidget* parent)>;

class DialogRegistry {
public:
    static void add(const QString& formName, DialogFactory factory);
    static void remove(const QString& formName);
    static bool contains(const QString& formName);
    static QStringList forms();
    // The factory registered under the form name (empty when none), so a test that
    // puts a stand-in in its place can put the real one back.
    static DialogFactory factory(const QString& formName);
    // A new dialog of the form, owned by parent, that does not delete itself on
    // close (the opener frees it after exec); nullptr when the form has none.
    static QDialog* create(const QString& formName, QWidget* parent);
};

// Registers a dialog during static initialisation.
struct DialogRegistrar {
    DialogRegistrar(const char* formName, DialogFactory factory);
};

}  // namespace qvs
