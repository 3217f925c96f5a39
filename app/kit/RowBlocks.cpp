#include "app/kit/RowBlocks.h"

#include <QThread>
#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace kit {

namespace {

constexpr int kRowsPerBlock = 5000;  // below this a thread costs more than it saves
constexpr int kMostBlocks = 4;

}  // namespace

void ForRowBlocks(int n, const std::function<void(int first, int last)>& work)
{
    if (n <= 0)
        return;
    const int blocks = std::clamp(std::min(QThread::idealThreadCount(), n / kRowsPerBlock), 1, kMostBlocks);
    if (blocks == 1) {
        work(0, n);
        return;
    }
    std::vector<std::exception_ptr> failed(static_cast<size_t>(blocks));
    auto run = [&](int b) {
        try {
            work(int(qint64(n) * b / blocks), int(qint64(n) * (b + 1) / blocks));
        } catch (...) {
            failed[size_t(b)] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    std::vector<int> here{0};  // and the blocks no thread could be made for
    for (int b = 1; b < blocks; ++b) {
        try {
            threads.emplace_back(run, b);
        } catch (const std::system_error&) {
            here.push_back(b);
        }
    }
    for (const int b : here)
        run(b);
    for (std::thread& t : threads)
        t.join();
    for (const std::exception_ptr& e : failed)
        if (e)
            std::rethrow_exception(e);
}

}  // namespace kit
