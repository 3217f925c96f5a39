#include "platform/db/Captions.h"
#include <QHash>
#include <QMutex>

namespace db {

namespace {

struct CaptionBook {
    QMutex mutex;
    QHash<QString, QString> byTableColumn;  // "TABLE.COLUMN" -> caption
    QHash<QString, QString> byColumn;       // first registered caption of a column name
    std::vector<std::pair<QString, Caption>> all;
};

CaptionBook& captionBook()
{
    static CaptionBook book;
    return book;
}

}  // namespace

Captions::Captions(const char* table, std::initializer_list<Caption> captions)
{
    CaptionBook& b = captionBook();
    QMutexLocker lock(&b.mutex);
    const QString t = QString::fromLatin1(table).toUpper();
    for (const Caption& c : captions) {
        const QString column = QString::fromLatin1(c.column).toUpper();
        const QString text = QString::fromUtf8(c.caption);
        b.byTableColumn.insert(t + u'.' + column, text);
        if (!b.byColumn.contains(column))
            b.byColumn.insert(column, text);
        b.all.emplace_back(t, c);
    }
}

QString fieldCaption(const QString& table, const QString& column)
{
    CaptionBook& b = captionBook();
    QMutexLocker lock(&b.mutex);
    const QString c = column.toUpper();
    const auto exact = b.byTableColumn.constFind(table.toUpper() + u'.' + c);
    if (exact != b.byTableColumn.constEnd())
        return *exact;
    return b.byColumn.value(c);
}

std::vector<std::pair<QString, Caption>> registeredCaptions()
{
    CaptionBook& b = captionBook();
    QMutexLocker lock(&b.mutex);
    return b.all;
}

}  // namespace db
