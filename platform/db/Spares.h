#pragma once
// Buffers of finished operations (parameter lists, column lists, result
// blocks), kept per thread for the next ones: a repeated read then
// allocates almost nothing of its own.
#include <cstddef>
#include <utility>
#include <vector>

namespace db {

template <class T, size_t N = 8>
class ThreadSpares {
public:
    // Moves a kept item into `into`; false when none is kept.
    static bool take(T& into)
    {
        List* l = list();
        if (!l || l->items.empty())
            return false;
        into = std::move(l->items.back());
        l->items.pop_back();
        return true;
    }
    // Keeps the item when there is room (and the thread's list still stands).
    static bool keep(T&& item)
    {
        List* l = list();
        if (!l || l->items.size() >= N)
            return false;
        l->items.push_back(std::move(item));
        return true;
    }

private:
    enum State { Unmade, Alive, Gone };
    struct List {
        std::vector<T> items;
        List() { state() = Alive; }
        ~List() { state() = Gone; }
    };
    static State& state()
    {
        thread_local State s = Unmade;
        return s;
    }
    // Null once the thread's list is gone (objects destroyed after it keep nothing).
    static List* list()
    {
        if (state() == Gone)
            return nullptr;
        thread_local List l;
        return &l;
    }
};

}  // namespace db
