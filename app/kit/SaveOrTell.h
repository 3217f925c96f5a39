#pragma once
// A screen's write and what the clerk is told when it fails or is refused: the
// one way a screen words a failed save. The write runs under the busy cursor; a
// database error (its transaction has rolled back) is shown with the screen's
// lead, the engine's text under the details (qvs::showError), and the call
// gives false. A refusal (db::Refusal: the rows changed since the screen showed
// them, a counter or a day's numbers that give no number) is no failure: its
// words are shown as they are, in a message box without the lead, and the call
// gives false; its save wrote nothing (the kit itself undoes nothing). Other
// errors pass on. A screen that does more on a failure or a refusal (lists
// again, says it in the status bar) does it when the call gives false.
#include <functional>

class QString;
class QWidget;

namespace kit {

// `what` + " 저장하지 못했습니다. 바뀐 자료는 없습니다." ("묶음 자료를").
bool SaveOrTell(QWidget* screen, const QString& what, const std::function<void()>& save);
// `what` + " 삭제하지 못했습니다. 바뀐 자료는 없습니다.".
bool DeleteOrTell(QWidget* screen, const QString& what, const std::function<void()>& remove);
// The screen's own lead, as its form words a failed write ("ERROR : 자료가 등록되지
// 않았습니다."; the label is not shown, see qvs::showError), empty for the
// general one.
bool WriteOrTell(QWidget* screen, const QString& lead, const std::function<void()>& write);

}  // namespace kit
