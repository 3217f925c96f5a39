#include "platform/db/Parallel.h"
#include "platform/db/Databases.h"
#include "platform/db/Transaction.h"
#include <QThread>
#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace db {

int parallelReaders(const QString& database, int most)
{
    if (TransactionScope::active() || Databases::definition(database).factory)
        return 1;
    return std::clamp(QThread::idealThreadCount(), 1, std::max(1, most));
}

void runInParallel(int n, const std::function<void(int)>& work)
{
    std::vector<std::exception_ptr> failed(size_t(std::max(n, 0)));
    std::vector<std::thread> threads;
    threads.reserve(failed.size());
    auto part = [&](int i) {
        try {
            work(i);
        } catch (...) {
            failed[size_t(i)] = std::current_exception();
        }
    };
    // Parts no thread could be made for run here, after the first.
    std::vector<int> here{0};
    for (int i = 1; i < n; ++i) {
        try {
            threads.emplace_back([&part, i] {
                part(i);
                Databases::closeThreadSessions();
            });
        } catch (const std::system_error&) {
            here.push_back(i);
        }
    }
    if (n > 0)
        for (const int i : here)
            part(i);
    for (std::thread& t : threads)
        t.join();
    for (const std::exception_ptr& e : failed)
        if (e)
            std::rethrow_exception(e);
}

}  // namespace db
