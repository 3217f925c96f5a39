#pragma once
// A file whose reads stop part-way: after `limit` bytes it reports the end
// (readAll then returns part of the file with no error set) or fails.
#include <QFile>
#include <algorithm>

class ShortReadFile : public QFile {
public:
    enum Mode { EndsEarly, FailsMidway };
    ShortReadFile(const QString& path, qint64 limit, Mode mode) : QFile(path), limit_(limit), mode_(mode) {}

protected:
    qint64 readData(char* data, qint64 max) override
    {
        if (given_ >= limit_)
            return mode_ == EndsEarly ? 0 : -1;
        const qint64 n = QFile::readData(data, std::min(max, limit_ - given_));
        if (n > 0)
            given_ += n;
        return n;
    }

private:
    qint64 limit_;
    qint64 given_ = 0;
    Mode mode_;
};
