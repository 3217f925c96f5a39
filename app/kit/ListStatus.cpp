/*
 * Keeps a screen's status line in step with its list: the empty-list text, the outcome of an
 * action and the undoing of a failed run all go to the same line, and the last one written stands.
 * The empty-list text also serves as the key by which a later NoneListed recognises its own
 * message.
 */
#include "app/kit/ListStatus.h"

#include "app/shell/Messages.h"

#include <QLabel>
#include <QStatusBar>

#include <exception>
#include <utility>

namespace kit {
namespace {

const QString& noneText()
{
    static const QString text = QStringLiteral("등록된 자료가 없습니다.");
    return text;
}

}  // namespace

void NothingToExport(QWidget* parent)
{
    qvs::showMessage(parent, QStringLiteral("엑셀로 저장할 자료가 없습니다."));
}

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
    // Told a second time because the query may have put its own line there; the first telling
    // stands while the query runs.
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

QString StoppedPartWay(int done, const QString& did, const QString& noneDone)
{
    if (done <= 0)
        return noneDone;
    return QStringLiteral("이 자료 앞의 %1건은 %2되었고, 이 자료와 그 뒤의 자료는 처리되지 않았습니다. "
                          "다시 조회하여 남은 자료를 확인한 뒤 다시 하십시오.")
        .arg(done)
        .arg(did);
}

// The count taken here lets the destructor tell a throw out of its own scope from one already
// under way: 0 then 1 writes the text, 1 then 1 does not.
ProgressUndone::ProgressUndone(QStatusBar* bar, QString undone)
    : bar_(bar), undone_(std::move(undone)), uncaught_(std::uncaught_exceptions())
{
}

ProgressUndone::~ProgressUndone()
{
    if (std::uncaught_exceptions() > uncaught_)
        bar_->showMessage(undone_);
}

}  // namespace kit
