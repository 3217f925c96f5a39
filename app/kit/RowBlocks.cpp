/*
 * Splits a row loop over threads when the list is long enough, and gives each block its own copies
 * of shared texts.
 */
#include "app/kit/RowBlocks.h"

#include "platform/db/Parallel.h"

#include <QThread>
#include <algorithm>

namespace kit {

void ForRowBlocks(int n, const std::function<void(int first, int last)>& work, int rowsPerBlock, int mostBlocks)
{
    if (n <= 0)
        return;
    // Below rowsPerBlock rows a thread costs more than it saves.
    const int blocks =
        std::clamp(std::min(QThread::idealThreadCount(), n / std::max(1, rowsPerBlock)), 1, std::max(1, mostBlocks));
    if (blocks == 1) {
        work(0, n);
        return;
    }
    // The product is taken in 64 bits so that it cannot overflow. Each block ends where the next
    // begins: 10001 rows in two blocks are 0 to 5000 and 5000 to 10001, the ends excluded.
    db::runInParallel(blocks, [&](int b) { work(int(qint64(n) * b / blocks), int(qint64(n) * (b + 1) / blocks)); });
}

QString OwnText(const QString& text)
{
    // Building from the characters forces a new buffer, where a plain copy would share the old
    // one; a null text stays null.
    return text.isNull() ? QString() : QString(text.constData(), text.size());
}

QHash<QString, QString> OwnTexts(const QHash<QString, QString>& texts)
{
    QHash<QString, QString> own;
    own.reserve(texts.size());
    for (auto t = texts.constBegin(); t != texts.constEnd(); ++t)
        own.insert(OwnText(t.key()), OwnText(t.value()));
    return own;
}

}  // namespace kit
