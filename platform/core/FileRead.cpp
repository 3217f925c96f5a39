#include "platform/core/FileRead.h"

namespace qvs {

bool readWholeFile(QFile& f, QByteArray* bytes, QString* error)
{
    bytes->clear();
    if (!f.isOpen() && !f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("파일을 열 수 없습니다.");
        return false;
    }
    const qint64 size = f.size();
    QByteArray out;
    out.reserve(qsizetype(size));
    char chunk[64 * 1024];
    for (;;) {
        const qint64 n = f.read(chunk, sizeof chunk);
        if (n < 0) {
            *error = QStringLiteral("파일을 읽는 중 오류가 났습니다 (%1바이트 중 %2바이트를 읽었습니다).")
                         .arg(size)
                         .arg(out.size());
            return false;
        }
        if (n == 0)
            break;
        out.append(chunk, qsizetype(n));
    }
    if (out.size() < size || f.error() != QFileDevice::NoError) {
        *error = QStringLiteral("파일을 끝까지 읽지 못했습니다 (%1바이트 중 %2바이트를 읽었습니다).")
                     .arg(size)
                     .arg(out.size());
        return false;
    }
    *bytes = std::move(out);
    return true;
}

}  // namespace qvs
