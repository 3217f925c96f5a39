#pragma once
// The application object and its default error handler: an error that no
// handler catches is shown in a message box and abandons only the current step.
#include <QApplication>
#include <exception>
#include <utility>

namespace qvs {

// Shows the error as the default handler does, any wait cursor dropped first.
void showError(const std::exception& e);

// Runs one handler step; an error it raises is shown and the program goes on.
template <class F>
void guarded(F&& step)
{
    try {
        std::forward<F>(step)();
    } catch (const std::exception& e) {
        showError(e);
    }
}

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The designed fonts ("굴림체", "굴림", "Arial") are drawn with the installed ones of the report font table.
void installKoreanFonts();

}  // namespace qvs
