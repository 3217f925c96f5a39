#include "screens/tools/FeeUpload.h"

#include "platform/core/FileRead.h"
#include "platform/core/Format.h"
#include "platform/db/Transaction.h"
#include "platform/text/Cp949.h"
#include "platform/text/OutsideText.h"
#include "records/master/RQVSITEMT.h"

#include <QRegularExpression>
#include <QSet>

namespace hel {

namespace {

bool feeWholeNumber(const QString& s)
{
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]{1,15}$"));
    return whole.match(s).hasMatch();
}

// Why a line after the title cannot be uploaded ("" when it can).
QString feeLineFault(const QStringList& f)
{
    if (f.value(0).isEmpty())
        return {};  // names no item: shown, never saved
    const bool hospital = !f.value(4).isEmpty();
    const int needed = hospital ? 7 : 4;
    if (f.size() < needed)
        return QStringLiteral("항목이 %1개뿐입니다(%2 %3개 항목이 있어야 합니다). 파일이 잘렸거나 다른 양식입니다.")
            .arg(f.size())
            .arg(hospital ? QStringLiteral("병원검사코드가 있는 줄은 병원 검사금액까지")
                          : QStringLiteral("검사코드, 검사항목, 검사금액, 공단금액의"))
            .arg(needed);
    const int width = QVSITEMT.column(QStringLiteral("EXMCOD"))->length;
    const int bytes = cp949::byteLength(f[0]);
    if (bytes > width)
        return QStringLiteral("검사코드가 너무 깁니다(%1바이트까지, %2바이트): %3").arg(width).arg(bytes).arg(fmt::Quoted(f[0]));
    const struct {
        int field;
        const char* title;
    } fees[] = {{hospital ? 6 : 2, "검사금액"}, {hospital ? 7 : 3, "공단금액"}};
    for (const auto& fee : fees) {
        const QString v = f.value(fee.field);
        if (!v.isEmpty() && !feeWholeNumber(v))
            return QStringLiteral("%1번째 항목 %2 %3이(가) 정수가 아닙니다.")
                .arg(fee.field + 1)
                .arg(QString::fromUtf8(fee.title), fmt::Quoted(v));
    }
    return {};
}

FeeFile refused(const QString& why) { return {{}, why + QStringLiteral("\n불러온 자료는 없습니다.")}; }

}  // namespace

FeeFile ReadFeeCsv(const QByteArray& bytes)
{
    QString text = outside::decode(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();  // the line end of the last line opens no further line
    FeeFile file;
    bool anyItem = false;
    for (int n = 0; n < lines.size(); ++n) {
        const QString& line = lines[n];
        const QString lineNo = QString::number(n + 1) + QStringLiteral("번째 줄");
        if (const QString bad = outside::unreadableCharacter(line); !bad.isEmpty())
            return refused(QStringLiteral("파일의 %1에 %2 검사금액 파일(CSV)이 아니거나 다른 코드로 저장된 파일입니다.")
                               .arg(lineNo, bad));
        if (line.size() > kFeeLineLength)
            return refused(QStringLiteral("파일의 %1이 너무 깁니다(%2자까지, %3자). 검사금액 파일(CSV)이 아닙니다.")
                               .arg(lineNo)
                               .arg(kFeeLineLength)
                               .arg(line.size()));
        QStringList fields = line.split(u',');
        for (QString& f : fields)
            f = f.trimmed();
        if (n > 0) {
            if (const QString why = feeLineFault(fields); !why.isEmpty())
                return refused(QStringLiteral("파일의 %1: %2").arg(lineNo, why));
            anyItem = anyItem || !fields.value(0).isEmpty();
        }
        file.rows << fields;
    }
    if (!anyItem)
        return refused(QStringLiteral("파일에 불러올 검사금액 자료가 없습니다."));
    return file;
}

FeeFile ReadFeeFile(QFile& f)
{
    QByteArray bytes;
    QString message;
    if (!qvs::readImportFile(f, &bytes, &message))
        return {{}, message};
    return ReadFeeCsv(bytes);
}

FeeCheck CheckFees(const QList<QStringList>& rows, const QStringList& knownCodes)
{
    const QSet<QString> known(knownCodes.begin(), knownCodes.end());
    FeeCheck check;
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList& f = rows[i];
        auto field = [&f](int j) { return j < f.size() ? f[j] : QString(); };
        if (field(0).isEmpty())
            continue;
        FeeUpdate u{.line = i + 1, .code = field(0), .name = field(1), .fee = {}, .corporationFee = {}};
        const bool hospital = !field(4).isEmpty();
        u.fee = field(hospital ? 6 : 2);
        u.corporationFee = field(hospital ? 7 : 3);
        if (u.fee.isEmpty())
            u.fee = QStringLiteral("0");
        if (u.corporationFee.isEmpty())
            u.corporationFee = QStringLiteral("0");
        if (known.contains(u.code)) {
            for (const QString& amount : {u.fee, u.corporationFee})
                if (!feeWholeNumber(amount)) {
                    check.error = QStringLiteral("%1번째 줄 %2: 금액 '%3'이 정수가 아닙니다. 저장하지 않았습니다.")
                                      .arg(u.line)
                                      .arg(u.code, amount);
                    check.updates.clear();
                    return check;
                }
        }
        check.updates << u;
    }
    return check;
}

int ApplyFees(const QString& examyy, const QList<FeeUpdate>& updates, const QStringList& knownCodes)
{
    const QSet<QString> known(knownCodes.begin(), knownCodes.end());
    db::TransactionScope tx;
    int changed = 0;
    for (const FeeUpdate& u : updates) {
        if (!known.contains(u.code))
            continue;
        RQVSITEMT().UpdateAmounts(examyy, u.code, u.fee, u.corporationFee);
        ++changed;
    }
    tx.commit();
    return changed;
}

}  // namespace hel
