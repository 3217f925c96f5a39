#pragma once
// A value worked out once per distinct input: a year's list repeats its dates,
// amounts and codes row after row.
#include <QHash>
#include <QString>
#include <algorithm>
#include <functional>
#include <utility>

namespace kit {

template <class Out, class In = QString>
class OnceEach {
public:
    explicit OnceEach(std::function<Out(const In&)> make) : make_(std::move(make)) {}
    Out operator()(const In& in)
    {
        // The latest input first (a sorted column repeats it), then the few before it
        // while the inputs are few (a code column holds a handful); many distinct
        // inputs, such as examinees, go straight to the table.
        const int latest = (next_ + kRecent - 1) % kRecent;
        if (used_ > 0 && recent_[latest].first == in)
            return recent_[latest].second;
        if (memo_.size() <= kFew)
            for (int k = 0; k < used_; ++k)
                if (recent_[k].first == in)
                    return recent_[k].second;
        auto it = memo_.constFind(in);
        if (it == memo_.constEnd())
            it = memo_.insert(in, make_(in));
        recent_[next_] = {in, *it};
        next_ = (next_ + 1) % kRecent;
        used_ = std::min(used_ + 1, kRecent);
        return *it;
    }

private:
    static constexpr int kRecent = 8;
    static constexpr qsizetype kFew = 32;
    std::function<Out(const In&)> make_;
    QHash<In, Out> memo_;
    std::pair<In, Out> recent_[kRecent];
    int used_ = 0, next_ = 0;
};

}  // namespace kit
