#pragma once
// A written .xlsx read back: each cell of a sheet by its reference ("C5") with
// its text and whether the sheet holds it as a number or a date, and the
// number format it is shown with.
#include "support/ReadBack.h"
#include "support/ScreenDriver.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QMessageBox>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace xlsx {

struct Cell {
    QString text;         // a date cell's date as "yyyy-MM-dd"
    bool number = false;  // a number that is no date
    bool date = false;
    QString format;       // the number format of a number or date cell; empty: the general one
};

inline QByteArray entry(const QString& file, const QString& name)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, name});
    p.waitForFinished();
    return p.readAllStandardOutput();
}

// The number format of each cell style of the workbook, by the style's index.
inline QStringList cellFormats(const QString& file)
{
    // The built-in formats the writer may use without declaring them.
    QMap<int, QString> codes{{0, QString()}, {1, QStringLiteral("0")}, {2, QStringLiteral("0.00")},
                             {3, QStringLiteral("#,##0")}, {4, QStringLiteral("#,##0.00")},
                             {14, QStringLiteral("m/d/yyyy")}};
    QStringList styles;
    QXmlStreamReader x(entry(file, QStringLiteral("xl/styles.xml")));
    bool inCellXfs = false;
    while (!x.atEnd()) {
        const QXmlStreamReader::TokenType t = x.readNext();
        if (t == QXmlStreamReader::EndElement && x.name() == u"cellXfs")
            inCellXfs = false;
        if (t != QXmlStreamReader::StartElement)
            continue;
        if (x.name() == u"numFmt")
            codes[x.attributes().value(QStringLiteral("numFmtId")).toInt()] =
                x.attributes().value(QStringLiteral("formatCode")).toString();
        else if (x.name() == u"cellXfs")
            inCellXfs = true;
        else if (inCellXfs && x.name() == u"xf")
            styles << codes.value(x.attributes().value(QStringLiteral("numFmtId")).toInt());
    }
    return styles;
}

// Shared and inline strings resolved; a cell without a type attribute ("n") is a
// number, a date when its format shows a year. A peer's file keeps its resident
// numbers; it is read as written, without the checks of readSheet.
inline QMap<QString, Cell> readPeerSheet(const QString& file, int sheet = 1)
{
    const QStringList formats = cellFormats(file);
    QStringList shared;
    QXmlStreamReader ss(entry(file, QStringLiteral("xl/sharedStrings.xml")));
    while (!ss.atEnd())
        if (ss.readNext() == QXmlStreamReader::StartElement && ss.name() == u"t")
            shared << ss.readElementText();
    QMap<QString, Cell> cells;
    QXmlStreamReader sh(entry(file, QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheet)));
    QString ref, type, format;
    while (!sh.atEnd()) {
        if (sh.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (sh.name() == u"c") {
            ref = sh.attributes().value(QStringLiteral("r")).toString();
            type = sh.attributes().value(QStringLiteral("t")).toString();
            format = formats.value(sh.attributes().value(QStringLiteral("s")).toInt());
        } else if (sh.name() == u"v") {
            const QString v = sh.readElementText();
            if (type == u"s") {
                cells[ref] = Cell{shared.value(v.toInt())};
            } else if ((type.isEmpty() || type == u"n") && format.contains(u'y')) {
                // Days since 1899-12-30, as the sheet counts them.
                const QString day = QDate(1899, 12, 30).addDays(qint64(v.toDouble())).toString(u"yyyy-MM-dd");
                cells[ref] = Cell{day, false, true, format};
            } else {
                cells[ref] = Cell{v, type.isEmpty() || type == u"n", false, format};
            }
        } else if (sh.name() == u"t" && type == u"inlineStr") {
            cells[ref] = {sh.readElementText(), false};
        }
    }
    return cells;
}

// The sheet as readPeerSheet reads it, and the workbook as a clerk's
// spreadsheet meets it (readback::expectReadable): no whole resident number,
// every cell shown whole. Each file is checked once as it is.
inline QMap<QString, Cell> readSheet(const QString& file, int sheet = 1)
{
    static QHash<QString, QByteArray> checked;
    QFile f(file);
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    if (checked.value(file) != bytes) {
        checked[file] = bytes;
        readback::expectReadable(file);
    }
    return readPeerSheet(file, sheet);
}

// A screen's export run as a clerk answers it (save, the file, the report box),
// nothing opened; the sheet of the file written, and the report's text in `said`.
inline QMap<QString, Cell> exportThrough(const std::function<void()>& press, const QString& file,
                                         QStringList* said)
{
    QStringList opened;
    const drive::OpenedUrls recorder(&opened);
    QFile::remove(file);
    {
        drive::Modals answer(
            {drive::press(QMessageBox::Ok), drive::chooseFile(file), drive::press(QMessageBox::Ok, said)});
        press();
    }
    return readSheet(file);
}

}  // namespace xlsx
