#pragma once
// Screens register a factory under their form name ("IMD010F1") from their own
// .cpp, so the main window's menu needs no change when a screen is added:
//
//   static const qvs::ScreenRegistrar reg("IMD010F1", [](QWidget* parent) {
//       return new TIMD010F1(parent);
//   });
//
// The main window names the created widget after the form, frees it on close
// and wraps it as an MDI child (the printer settings window excepted). A screen
// that the window prepares before showing reads what it is given from object
// names and properties: the automatic judgement dialog gets its date edits
// `dtp_FromDate` / `dtp_ToDate` set to today and its property "RunNumber" = "1".
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace qvs {

using ScreenFactory = std::function<QWidget*(QWidget* parent)>;

class ScreenRegistry {
public:
    // Registers (or replaces) the factory of a form; listeners hear of it.
    static void add(const QString& formName, ScreenFactory factory);
    static void remove(const QString& formName);
    static bool contains(const QString& formName);
    // The factory of a form; empty when the form has none.
    static ScreenFactory factory(const QString& formName);
    static QStringList forms();

    // A listener is told the form name whenever a form is added or removed.
    using Listener = std::function<void(const QString& formName)>;
    static int subscribe(Listener listener);
    static void unsubscribe(int id);
};

// Registers a screen during static initialisation.
struct ScreenRegistrar {
    ScreenRegistrar(const char* formName, ScreenFactory factory);
};

}  // namespace qvs
