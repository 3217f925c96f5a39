#include "screens/master/CounterCodes.h"

#include "app/common/Utilities.h"
#include "records/master/Counters.h"
#include "records/master/RIMOCODMT.h"

namespace ctrcode {

namespace {

const QString ctrcodeKey = QStringLiteral("1");

// The counter's last number; -1 without a row. Refuses a value that is no number
// before any engine turns it into 0 or fails on it.
qint64 ctrcodeLast(const QString& counter)
{
    RIMOCODMT r;
    if (r.SelectByKey(counter, ctrcodeKey) < 0)
        return -1;
    const QString text = r.DTLNME.text().trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    if (!ok || n < 0 || text.front() == u'+')
        throw CounterError(
            QStringLiteral("코드 번호(%1)가 숫자가 아닙니다: %2\n새 코드를 만들지 않았습니다.").arg(counter, text));
    return n;
}

}  // namespace

QString Code(const QString& prefix, qint64 number)
{
    return prefix + ZeroPad4(QString::number(number));
}

qint64 Proposed(const QString& counter)
{
    return std::max<qint64>(ctrcodeLast(counter), 0) + 1;
}

QString Draw(const QString& counter, const QString& prefix, const std::function<bool(const QString& code)>& taken)
{
    ctrcodeLast(counter);
    for (int attempt = 0;; ++attempt) {
        const QString code = Code(prefix, IssueNumber(counter, ctrcodeKey));
        if (!taken(code))
            return code;
        if (attempt >= 1000)
            throw db::DbError(QStringLiteral("새 코드를 받지 못했습니다."));
    }
}

}  // namespace ctrcode
