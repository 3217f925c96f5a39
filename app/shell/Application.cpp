#include "app/shell/Application.h"
#include "app/shell/Messages.h"
#include "app/kit/BusyCursor.h"
#include "platform/db/Errors.h"
#include "platform/report/Fonts.h"

namespace qvs {

namespace {
// A text written for the clerk is Korean; any other is a failure the
// department's IT has to see, so it is shown under a line that says so.
bool errorTextIsKorean(const QString& text)
{
    for (const QChar c : text)
        if (c.script() == QChar::Script_Hangul)
            return true;
    return false;
}
}  // namespace

void showError(const std::exception& e)
{
    kit::DropBusyCursors();
    const auto* dbe = dynamic_cast<const db::DbError*>(&e);
    const QString text = dbe ? dbe->message() : QString::fromLocal8Bit(e.what());
    showMessage(nullptr, errorTextIsKorean(text)
                             ? text
                             : QStringLiteral("자료를 처리하지 못했습니다. 되풀이되면 아래 내용을 전산 담당자에게 "
                                              "알려 주세요.\n\n") +
                                   text);
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showError(e);
    }
    return false;
}

void installKoreanFonts()
{
    report::installFontSubstitutions();
}

}  // namespace qvs
