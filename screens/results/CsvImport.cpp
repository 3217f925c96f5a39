#include "screens/results/CsvImport.h"
#include "platform/core/Format.h"

#include "platform/db/Databases.h"
#include "platform/db/Transaction.h"
#include "platform/text/Cp949.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/results/ResultFiles.h"
#include "screens/results/ResultScreenParts.h"

namespace csvconv {

QList<Row> ReadLines(const QString& text)
{
    QList<Row> rows;
    const QStringList lines = results::TextLines(text);
    for (int n = 0; n < lines.size(); ++n) {
        const QString& line = lines[n];
        Row row(kFields + 1);
        const QStringList fields = line.split(u',');
        if (!line.trimmed().isEmpty()) {
            const QString problem = results::UnreadableCharacter(line);
            if (!problem.isEmpty())
                throw results::FileError(QStringLiteral("파일의 %1번째 줄에 %2 불러온 자료는 없습니다.").arg(n + 1).arg(problem));
            // The title line is shown as it is; a visit line needs every field up to the result.
            if (n > 0 && fields.size() < kRequiredFields)
                throw results::FileError(
                    QStringLiteral("파일의 %1번째 줄의 자료가 %2개 항목뿐입니다(%3개 항목이어야 합니다). 변환 자료 파일이 "
                                   "아니거나 파일이 잘렸습니다. 불러온 자료는 없습니다.")
                        .arg(n + 1)
                        .arg(fields.size())
                        .arg(kRequiredFields));
        }
        for (int i = 0; i < fields.size() && i < kFields; ++i)
            row[i] = fields[i].trimmed();
        const int width = IMEXAMMT.column(QStringLiteral("RESLT1"))->length;
        for (int i : {8, 9}) {
            const int bytes = cp949::byteLength(row[i]);
            if (n > 0 && bytes > width)
                throw results::FileError(
                    QStringLiteral("파일의 %1번째 줄의 %2번째 항목이 너무 깁니다(%3바이트까지, %4바이트): %5. 불러온 "
                                   "자료는 없습니다.")
                        .arg(n + 1)
                        .arg(i + 1)
                        .arg(width)
                        .arg(bytes)
                        .arg(fmt::Quoted(row[i])));
        }
        rows << row;
    }
    return rows;
}

void ConvertRow(Row& row)
{
    row[2].remove(u'-');
    row[5] = row[5].rightJustified(2, u'0');
    row[7].remove(u'-');
}

void Check(QList<Row>& rows, const RowProgress& progress)
{
    for (int i = 1; i < rows.size(); ++i) {
        Row& row = rows[i];
        if (row.value(0).isEmpty())
            continue;
        ConvertRow(row);
        RIMRESVMT visit;
        if (visit.SelectByKey({.PATNUM = row[0],
                               .EXMDAT = row[2],
                               .EXMSBK = row[3],
                               .EXMTYP = row[4],
                               .EXMKND = row[5],
                               .EXMSEQ = row[6]}) > 0)
            row[kMark] = QStringLiteral("◀");
        if (progress)
            progress(i, row);
    }
}

std::optional<qvs::Refused> RunRefusal(const QString& code, const QString& name, const QString& resultType)
{
    if (code.trimmed().isEmpty())
        return QStringLiteral("검사코드가 없습니다.");
    if (name.trimmed().isEmpty())
        return QStringLiteral("검사항목이 없습니다.");
    if (resultType == u"T")
        return QStringLiteral("텍스트 결과는 처리할 수 없습니다.");
    return std::nullopt;
}

int Save(const QList<Row>& rows, const QString& itemCode, const RowProgress& progress)
{
    db::TransactionScope tx;
    QList<int> done;
    for (int i = 1; i < rows.size(); ++i) {
        const Row& r = rows[i];
        if (r.value(kMark) != u"◀")
            continue;
        const std::pair<QString, QString> writes[] = {{QLatin1String(kCreatinine), r.value(8)}, {itemCode, r.value(9)}};
        for (const auto& [code, value] : writes) {
            if (value.isEmpty())
                continue;
            RIMEXAMMT item;
            if (item.SelectByItem({r[0], r[2], r[3], r[4], r[5], r[6], r[7]}, code, QStringLiteral("Y")) > 0)
                RIMEXAMMT().UpdateResultByItem({r[0], r[2], r[3], r[4], r[5], r[6], r[7]}, code, value);
        }
        done << i;
    }
    tx.commit();
    db::Databases::optimizeThreadSessions();
    if (progress)
        for (int i : done)
            progress(i, rows[i]);
    return done.size();
}

QString StatusLine(int total, int row, const Row& r, const QString& tail)
{
    return QStringLiteral("%1 ==> %2 %3(%4) 님의").arg(total).arg(row).arg(r.value(1), r.value(0)) +
           fmt::Dashed(r.value(7)) + tail;
}

}  // namespace csvconv
