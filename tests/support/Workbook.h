#pragma once
// A written .xlsx read back: each cell of a sheet by its reference ("C5") with
// its text and whether the sheet holds it as a number.
#include "support/ScreenDriver.h"

#include <QFile>
#include <QMap>
#include <QMessageBox>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace xlsx {

struct Cell {
    QString text;
    bool number = false;
};

inline QByteArray entry(const QString& file, const QString& name)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, name});
    p.waitForFinished();
    return p.readAllStandardOutput();
}

// Shared and inline strings resolved; a cell without a type attribute ("n") is a number.
inline QMap<QString, Cell> readSheet(const QString& file, int sheet = 1)
{
    QStringList shared;
    QXmlStreamReader ss(entry(file, QStringLiteral("xl/sharedStrings.xml")));
    while (!ss.atEnd())
        if (ss.readNext() == QXmlStreamReader::StartElement && ss.name() == u"t")
            shared << ss.readElementText();
    QMap<QString, Cell> cells;
    QXmlStreamReader sh(entry(file, QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheet)));
    QString ref, type;
    while (!sh.atEnd()) {
        if (sh.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (sh.name() == u"c") {
            ref = sh.attributes().value(QStringLiteral("r")).toString();
            type = sh.attributes().value(QStringLiteral("t")).toString();
        } else if (sh.name() == u"v") {
            const QString v = sh.readElementText();
            cells[ref] = type == u"s" ? Cell{shared.value(v.toInt()), false}
                                      : Cell{v, type.isEmpty() || type == u"n"};
        } else if (sh.name() == u"t" && type == u"inlineStr") {
            cells[ref] = {sh.readElementText(), false};
        }
    }
    return cells;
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
