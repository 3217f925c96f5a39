#include "app/kit/ListStatus.h"
#include <QLabel>
#include <QStatusBar>

namespace kit {
namespace {

const QString& noneText()
{
    static const QString text = QStringLiteral("등록된 자료가 없습니다.");
    return text;
}

}  // namespace

bool NoneListed(QStatusBar* bar, bool none)
{
    if (none)
        bar->showMessage(noneText());
    else if (bar->currentMessage() == noneText())
        bar->clearMessage();
    return none;
}

bool NoneListed(QLabel* line, bool none)
{
    if (none)
        line->setText(noneText());
    else if (line->text() == noneText())
        line->clear();
    return none;
}

void TellAfterQuery(QStatusBar* bar, const QString& done, const std::function<void()>& query)
{
    if (!done.isEmpty())
        bar->showMessage(done);
    query();
    if (!done.isEmpty())
        bar->showMessage(done);
}

void TellAfterQuery(QLabel* line, const QString& done, const std::function<void()>& query)
{
    if (!done.isEmpty())
        line->setText(done);
    query();
    if (!done.isEmpty())
        line->setText(done);
}

}  // namespace kit
