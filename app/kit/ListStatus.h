#pragma once
// The status line of a list's query.
#include <QString>

#include <functional>

class QLabel;
class QStatusBar;
class QWidget;

namespace kit {

// A query's list told on the status line: with nothing listed (`none`) it says
// "등록된 자료가 없습니다."; with rows it drops that text where an earlier query
// left it, and keeps any other message. Gives `none`. The label form serves the
// screens whose status line is a label.
bool NoneListed(QStatusBar* bar, bool none);
bool NoneListed(QLabel* line, bool none);

// The "엑셀" of a list with nothing listed: a box says "엑셀로 저장할 자료가
// 없습니다." and nothing is asked or written.
void NothingToExport(QWidget* parent);

// What an action did, kept on the status line over the query that lists its
// screen again: an emptied list would otherwise read "등록된 자료가 없습니다."
// and the list's count ("1 건의 자료가 조회되었습니다.") say nothing of what was
// done. An empty `done` (nothing was done) leaves the query's own line.
void TellAfterQuery(QStatusBar* bar, const QString& done, const std::function<void()>& query);
void TellAfterQuery(QLabel* line, const QString& done, const std::function<void()>& query);

// The close of a run over listed rows that stopped at one of them: the `done`
// rows before it were `did` ("판정확정"), that one and those after it were not;
// `noneDone` when none was.
QString StoppedPartWay(int done, const QString& did, const QString& noneDone);

// Held inside a save's run (kit::WriteOrTell) whose rows' progress goes to the
// status line ("... 자료가 처리 되었습니다."): when the run throws (its rows
// undone), the line says `undone` as the error leaves, before the box tells
// it, so the two never tell two outcomes. A run that fails by its result says
// `undone` itself.
class ProgressUndone {
public:
    ProgressUndone(QStatusBar* bar, QString undone);
    ~ProgressUndone();
    ProgressUndone(const ProgressUndone&) = delete;
    ProgressUndone& operator=(const ProgressUndone&) = delete;

private:
    QStatusBar* bar_;
    QString undone_;
    int uncaught_;
};

}  // namespace kit
