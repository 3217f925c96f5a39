/*
 * Turns the rows of a master table into SQL text and writes it as a code page 949 file. Write
 * first checks the values, then opens the file, adds the DELETE and INSERT lines row by row and
 * commits at the end. A refused value or a failed file step leaves as ScriptError, before the
 * commit has replaced anything.
 */
#include "app/common/SqlScript.h"

#include "platform/core/Config.h"
#include "platform/core/SafeFile.h"
#include "platform/text/Cp949.h"

#include <QDir>

namespace sqlscript {

namespace {

QString scriptQuoted(QString v)
{
    // Doubling the apostrophe keeps it inside the SQL literal: O'Neil becomes 'O''Neil'.
    return u'\'' + v.replace(u'\'', QStringLiteral("''")) + u'\'';
}

bool scriptHolds(const QString& v)
{
    // A character the code page lacks does not survive the round trip, so the decoded text differs
    // from the original.
    return cp949::decode(cp949::encode(v)) == v;
}

}  // namespace

QString DeleteLine(const Table& t, const QStringList& row)
{
    QString line = QStringLiteral("DELETE FROM ") + t.name + QStringLiteral("       ");
    for (qsizetype i = 0; i < t.keyColumns.size(); ++i) {
        // A key column without a position, or with one beyond the row, compares with the empty
        // literal '' instead of failing.
        const QString value = scriptQuoted(row.value(t.keyFields.value(i, -1)));
        if (i == 0)
            line += QStringLiteral("WHERE ") + t.keyColumns[i].leftJustified(6) + QStringLiteral(" = ") + value;
        else
            line += QStringLiteral("   AND ") + t.keyColumns[i] + QStringLiteral(" = ") + value;
    }
    return line + t.end;
}

QString InsertLine(const Table& t, const QStringList& row)
{
    QStringList values;
    values.reserve(row.size());
    for (const QString& v : row)
        values << scriptQuoted(v);
    QString line = QStringLiteral("INSERT INTO ") + t.name;
    if (t.columnList.isEmpty())
        line += QStringLiteral(" VALUES(");
    else
        line += QStringLiteral(" (") + t.columnList + QStringLiteral(")VALUES(");
    return line + values.join(u',') + u')' + t.end;
}

QString ProgressText(int total, int done, const QString& table)
{
    QString text = QString::number(total) + QStringLiteral(" ==> ") + QString::number(done) +
                   QStringLiteral(" : 건의 자료가 처리되었습니다.");
    if (!table.isEmpty())
        text += QStringLiteral(" - ") + table;
    return text;
}

QString Folder()
{
    const QString folder = QDir(qvs::dataFolder()).filePath(QStringLiteral("LOADUP"));
    qvs::makeFolder(folder);  // a folder that cannot be made fails the file's opening, which says so
    return folder;
}

int Write(const Table& t, const std::function<void(int total, int done)>& progress)
{
    if (t.rows.isEmpty())
        return 0;
    // This pass ends before the file is opened, so a refused value costs no partial output; the
    // message counts rows from 1.
    for (qsizetype r = 0; r < t.rows.size(); ++r)
        for (const QString& v : t.rows[r])
            if (!scriptHolds(v))
                throw ScriptError(QStringLiteral("%1 %2번째 자료에 저장할 수 없는 문자가 있습니다: %3")
                                      .arg(t.name)
                                      .arg(r + 1)
                                      .arg(v)
                                      .toStdString());
    qvs::SafeFile file(QDir(Folder()).filePath(t.name.toUpper() + QStringLiteral(".SQL")));
    // Personal data: owner-only on the file being written, before any row is in it.
    if (!file.open(t.ownerOnly ? QFileDevice::ReadOwner | QFileDevice::WriteOwner : QFileDevice::Permissions{}))
        throw ScriptError(file.failure());
    const int total = int(t.rows.size());
    for (int r = 0; r < total; ++r) {
        QString lines;
        if (!t.keyColumns.isEmpty())
            lines += DeleteLine(t, t.rows[r]) + QStringLiteral("\r\n");
        lines += InsertLine(t, t.rows[r]) + QStringLiteral("\r\n");
        // A row's DELETE and INSERT go out in one write, and progress is reported only after it
        // succeeds.
        if (!file.writeBytes(cp949::encode(lines)))
            throw ScriptError(file.failure());
        if (progress)
            progress(total, r + 1);
    }
    if (!file.commit())
        throw ScriptError(file.failure());
    return total;
}

}  // namespace sqlscript
