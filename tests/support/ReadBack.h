#pragma once
// A written .xlsx read back by another program than its writer, openpyxl (the
// Debian package python3-openpyxl), as a clerk's spreadsheet reads it: each
// cell as it is shown (a date "yyyy-mm-dd", a number in its format) and the
// width of each column. And what a reader of the workbook must never meet:
// a whole resident number, a cell its column cuts off.
#include <gtest/gtest.h>
#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

namespace readback {

struct Cell {
    int row = 0;
    int col = 0;
    QString shown;
    bool text = false;     // a text cell (a number or a date does not run on over its neighbours)
    bool wrapped = false;  // shown in lines
};

struct Sheet {
    QString name;
    QList<Cell> cells;
    QHash<int, double> widths;  // the columns given a width, 1-based
};

struct Book {
    QList<Sheet> sheets;
    QString error;  // what the reader said when it could not read the file
};

// A sheet's own width of a column that is given none.
constexpr double kDefaultWidth = 8.43;

// The python3 that has openpyxl: the system's first (where the Debian package
// puts it), then the first on the path; empty when there is none.
inline QString python()
{
    static const QString found = [] {
        QStringList candidates;
        for (const QStringList& paths : {QStringList{QStringLiteral("/usr/bin")}, QStringList{}})
            if (const QString p = QStandardPaths::findExecutable(QStringLiteral("python3"), paths); !p.isEmpty())
                candidates << p;
        for (const QString& p : candidates) {
            QProcess check;
            check.start(p, {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
            if (check.waitForFinished(30000) && check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0)
                return p;
        }
        return QString();
    }();
    return found;
}

inline const char* kMissing = "no python3 with openpyxl (apt-get install python3-openpyxl, scripts/install-deps.sh)";

inline const char* kScript = R"(
import datetime, json, sys
import openpyxl

def shown(v, fmt):
    if isinstance(v, (datetime.datetime, datetime.date)):
        return 'date', v.strftime('%Y-%m-%d')
    if isinstance(v, bool) or not isinstance(v, (int, float)):
        return 'text', str(v)
    if fmt and fmt != 'General':
        decimals = len(fmt.split('.')[1]) if '.' in fmt else 0
        return 'number', format(v, (',' if ',' in fmt else '') + '.%df' % decimals)
    if float(v).is_integer():
        return 'number', str(int(v))
    return 'number', repr(float(v))

book = openpyxl.load_workbook(sys.argv[1])
sheets = []
for ws in book.worksheets:
    cells = []
    for row in ws.iter_rows():
        for c in row:
            if c.value is None:
                continue
            kind, text = shown(c.value, c.number_format)
            cells.append([c.row, c.column, kind, text, bool(c.alignment.wrap_text)])
    widths = {}
    for d in ws.column_dimensions.values():
        if d.customWidth and d.width:
            for col in range(d.min, d.max + 1):
                widths[col] = d.width
    sheets.append({'name': ws.title, 'cells': cells, 'widths': widths})
sys.stdout.buffer.write(json.dumps(sheets, ensure_ascii=False).encode('utf-8'))
)";

// The workbook as openpyxl reads it; none when there is no openpyxl here.
inline std::optional<Book> read(const QString& file)
{
    if (python().isEmpty())
        return std::nullopt;
    QProcess p;
    p.start(python(), {QStringLiteral("-c"), QString::fromUtf8(kScript), file});
    Book book;
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        book.error = QString::fromUtf8(p.readAllStandardError()).trimmed();
        if (book.error.isEmpty())
            book.error = QStringLiteral("openpyxl did not finish");
        return book;
    }
    for (const QJsonValue s : QJsonDocument::fromJson(p.readAllStandardOutput()).array()) {
        Sheet sheet{s[u"name"].toString(), {}, {}};
        for (const QJsonValue c : s[u"cells"].toArray()) {
            const QJsonArray a = c.toArray();
            sheet.cells.append(
                {a[0].toInt(), a[1].toInt(), a[3].toString(), a[2].toString() == u"text", a[4].toBool()});
        }
        const QJsonObject widths = s[u"widths"].toObject();
        for (auto it = widths.begin(); it != widths.end(); ++it)
            sheet.widths[it.key().toInt()] = it.value().toDouble();
        book.sheets.append(sheet);
    }
    return book;
}

inline QString reference(const Sheet& s, const Cell& c)
{
    QString col;
    for (int n = c.col; n > 0; n = (n - 1) / 26)
        col.prepend(QChar(u'A' + (n - 1) % 26));
    return s.name + u'!' + col + QString::number(c.row);
}

// Six digits and seven, with or without "-", apart from other digits.
inline QStringList wholeResidentNos(const Book& book)
{
    static const QRegularExpression whole(QStringLiteral("(?<![0-9])[0-9]{6}-?[0-9]{7}(?![0-9])"));
    QStringList found;
    for (const Sheet& s : book.sheets)
        for (const Cell& c : s.cells)
            if (whole.match(c.shown).hasMatch())
                found << reference(s, c) + QStringLiteral(": ") + c.shown;
    return found;
}

// Characters as wide as digits in a sheet's unit; Hangul and the other wide
// scripts count two.
inline int displayWidth(const QString& line)
{
    int w = 0;
    for (QChar c : line)
        w += c.unicode() >= 0x1100 ? 2 : 1;
    return w;
}

// The cells a reader sees cut: a number or a date wider than its column (shown
// "###"), a text wider than its column and the empty columns to its right up
// to the next filled cell of its row (a text that nothing follows runs on).
inline QStringList cutCells(const Book& book)
{
    QStringList cut;
    for (const Sheet& s : book.sheets) {
        QHash<int, QMap<int, const Cell*>> rows;
        for (const Cell& c : s.cells)
            rows[c.row][c.col] = &c;
        const auto width = [&](int col) { return s.widths.value(col, kDefaultWidth); };
        for (const Cell& c : s.cells) {
            int need = 0;
            for (const QString& line : c.shown.split(u'\n'))
                need = qMax(need, displayWidth(line));
            double room = width(c.col);
            if (c.text && !c.wrapped) {
                const QMap<int, const Cell*>& row = rows[c.row];
                const auto next = row.upperBound(c.col);
                if (next == row.end())
                    continue;
                for (int col = c.col + 1; col < next.key(); ++col)
                    room += width(col);
            }
            if (need > room)
                cut << QStringLiteral("%1 \"%2\" needs %3, has %4").arg(reference(s, c), c.shown).arg(need).arg(room);
        }
    }
    return cut;
}

// The workbook of a screen's export as a reader meets it: read by openpyxl, no
// whole resident number, every cell shown whole. Without openpyxl here it says
// so once and checks nothing.
inline void expectReadable(const QString& file)
{
    const std::optional<Book> book = read(file);
    if (!book) {
        static bool told = false;
        if (!std::exchange(told, true))
            std::fprintf(stderr, "workbooks not read back: %s\n", kMissing);
        return;
    }
    const std::string name = file.toStdString();
    EXPECT_TRUE(book->error.isEmpty()) << name << ": " << book->error.toStdString();
    const QStringList whole = wholeResidentNos(*book);
    EXPECT_TRUE(whole.isEmpty()) << name << ":\n" << whole.join(u'\n').toStdString();
    const QStringList cut = cutCells(*book);
    EXPECT_TRUE(cut.isEmpty()) << name << ":\n" << cut.join(u'\n').toStdString();
}

}  // namespace readback
