/*
 * Turns standard exceptions that escape an event handler into messages, so the event loop carries
 * on with the next event.
 */
#include "app/shell/Application.h"
#include "app/shell/Messages.h"
#include "app/kit/BusyCursor.h"
#include "platform/report/Fonts.h"

namespace qvs {

void showError(const std::exception& e)
{
    kit::DropBusyCursors();
    showMessage(nullptr, {}, e);
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showError(e);
    }
    // Reached only after an exception; the event counts as not handled.
    return false;
}

void installKoreanFonts()
{
    report::installFontSubstitutions();
}

}  // namespace qvs
