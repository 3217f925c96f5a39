#pragma once
// A band's elements declared as a table of places, one row an element, and
// the one builder that adds them: a form reads as its layout.
#include "platform/report/Form.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <initializer_list>
#include <optional>

namespace report {

struct Place {
    enum Kind : char { Label, Memo, Image, Barcode, HLine, Box, DateTime };
    enum Flag : unsigned char { Wrap = 1, Stretch = 2, Dotted = 4, Fixed = 8 };
    const char* name;
    double x, y, w, h;  // in the band's unit
    Kind kind = Label;
    char only = 0;                // placed for that variant only (0: for every one)
    const char* text = nullptr;   // a label's own text, a date's format; UTF-8
    const Font* font = nullptr;   // else the builder's for its kind, else the band's
    std::optional<Align> align{};  // else the element's own
    double points = 0;            // a barcode's text size
    double pen = 0;               // a line's or box's pen width
    unsigned char flags = 0;      // Wrap, Stretch, Fixed (a label's width kept), Dotted (lines and boxes)
    QRgb fill = 0;                // a label's fill, 0: none
};

struct PlaceOptions {
    char variant = 0;          // the rows of another variant are left out
    QString suffix;            // appended to every name
    QPointF offset;            // added to every position
    const Font* labelFont = nullptr;  // for the labels without a font of their own
    const Font* memoFont = nullptr;   // for the memos without a font of their own
};

// Adds the places to the band in their order; images stretch to their box.
void placeAll(Band& band, std::initializer_list<Place> places, const PlaceOptions& options = {});
void placeAll(Band& band, const Place* begin, const Place* end, const PlaceOptions& options = {});

}  // namespace report
