#pragma once
// The wait cursor over a piece of work: shown while the object lives, taken
// away when it goes, on a return or a thrown error alike. Screens use it and
// never set an override cursor themselves.
#include <functional>

class QString;
class QWidget;

namespace kit {

class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    // Takes the cursor away before the end of the scope; a second call does nothing.
    void release();

private:
    bool held_ = true;
    unsigned generation_;
};

// Drops every override cursor, so an error box never shows under the hourglass;
// the busy cursors still alive then restore nothing when they end.
void DropBusyCursors();

// Runs a save under the busy cursor. A database error (the save's transaction
// has rolled back) shows `what` + " 저장하지 못했습니다. 바뀐 자료는 없습니다."
// with the database's message and gives false; other errors pass on.
bool SaveOrTell(QWidget* screen, const QString& what, const std::function<void()>& save);
// The same for a delete: `what` + " 삭제하지 못했습니다. 바뀐 자료는 없습니다.".
bool DeleteOrTell(QWidget* screen, const QString& what, const std::function<void()>& remove);

}  // namespace kit
