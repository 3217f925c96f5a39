#pragma once
// A long list worked out in blocks of rows at once: each row's texts depend on
// its own row only.
#include <QHash>
#include <QString>
#include <functional>

namespace kit {

// Runs work(first, last) over rows [first, last) that together cover 0 .. n-1: a
// list of at least twice `rowsPerBlock` rows in up to `mostBlocks` blocks, each on
// a thread of its own (the first on this one), a shorter list in one call here.
// `work` must touch only its own rows and what every block only reads. Returns
// when every block has ended; the exception of the first block that threw is
// thrown here.
void ForRowBlocks(int n, const std::function<void(int first, int last)>& work, int rowsPerBlock = 5000,
                  int mostBlocks = 4);

// A text, or a table's texts, copied for one block alone: rows that copy a text
// every block shares (a code's name) change its count from several threads at
// once, and each waits on the others.
QString OwnText(const QString& text);
QHash<QString, QString> OwnTexts(const QHash<QString, QString>& texts);

}  // namespace kit
