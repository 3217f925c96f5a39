#pragma once
// The laid-out pages as plain data: every renderer (PDF, printer, preview)
// draws exactly this, and tests read it, or its text dump, without a window.
#include "platform/report/Form.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace report {

enum class ItemKind { Text, Line, Box, Picture, Barcode };
QString itemKindName(ItemKind k);

struct Pen {
    double width = 0;  // in the page's unit; 0: the thinnest line the device draws
    bool dotted = false;
    QColor color = Qt::black;
};

// One placed thing. The rectangle is in the page's unit from the paper's top
// left corner. A line runs from the rectangle's top left to its bottom right
// (height 0 across, width 0 down).
struct Item {
    ItemKind kind = ItemKind::Text;
    QString name;
    QRectF rect;

    // Text
    QStringList lines;
    Font font;       // as designed
    QString family;  // the installed family it is drawn with
    Align align = Align::Left;
    double lineHeight = 0;  // distance of baselines, in the page's unit
    double ascent = 0;      // first baseline below the top, in the page's unit
    QColor color = Qt::black;
    QColor fill;  // invalid: none

    // Line and box
    Pen pen;
    bool noPen = false;

    // Barcode: the value encoded and its bars (rectangles in the page's unit)
    QString data;
    QList<QRectF> bars;

    // Picture, drawn into the rectangle
    QImage picture;
};

struct Page {
    QSizeF paper;  // in the page's unit, as the paper lies
    Unit unit = Unit::Mm;
    QSizeF paperMm;
    QString form;
    QString report;
    QString subject;  // the form's subject when the page was laid out
    int number = 0;  // within its report, from 1
    int count = 0;   // pages of its report
    QList<Item> items;

    // The items of that name on the page (a band placed on several rows repeats its names).
    QList<const Item*> find(const QString& name) const;
    const Item* first(const QString& name) const;
};

// Something that could not be printed as designed; the rest of the page printed.
struct Problem {
    enum Kind { Picture, Barcode, Font };
    Kind kind;
    QString form;
    QString element;
    QString detail;  // the file, the value or the font family
    QString text() const;
    bool operator==(const Problem&) const = default;
};

struct Document {
    QList<Page> pages;
    QList<Problem> problems;

    int pageCount() const { return int(pages.size()); }
    void addProblem(const Problem& p);
    // Joins another document after this one (one preview, one print job, one PDF).
    void append(Document other);
    // One message naming everything that did not print as designed; empty when all did.
    QString problemMessage() const;
    // A stable text of every page and item, for tests and for comparing two layouts.
    QString dump() const;
};

}  // namespace report
