#pragma once
// A value freed on another thread.
#include <QThreadPool>
#include <memory>
#include <type_traits>
#include <utility>

namespace kit {

// Frees `held` on a thread of the pool: a year's list's texts take tens of
// milliseconds to free, which the screen showing the next list need not wait
// for. Its texts may be shared with what this thread keeps (their counts are
// atomic); nothing else may use `held` itself.
template <class T>
void DropElsewhere(T&& held)
{
    auto box = std::make_shared<std::decay_t<T>>(std::forward<T>(held));
    QThreadPool::globalInstance()->start([box]() mutable { box.reset(); });
}

}  // namespace kit
