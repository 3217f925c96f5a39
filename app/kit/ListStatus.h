#pragma once
// The status line of a list's query.
class QLabel;
class QStatusBar;

namespace kit {

// A query's list told on the status line: with nothing listed (`none`) it says
// "등록된 자료가 없습니다."; with rows it drops that text where an earlier query
// left it, and keeps any other message. Gives `none`. The label form serves the
// screens whose status line is a label.
bool NoneListed(QStatusBar* bar, bool none);
bool NoneListed(QLabel* line, bool none);

}  // namespace kit
