#pragma once
// The wait cursor over a piece of work: shown while the object lives, taken
// away when it goes, on a return or a thrown error alike. Screens use it and
// never set an override cursor themselves.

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

}  // namespace kit
