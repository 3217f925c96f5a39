#pragma once
// Code 39 through zint, as bars measured in modules (the narrowest bar).
#include <QList>
#include <QRectF>
#include <QString>

namespace report {

struct Code39 {
    QString data;        // the value encoded, without start and stop characters
    QString error;       // why the value cannot be encoded; empty when it was
    QList<QRectF> bars;  // x and width in modules, y 0 and height 1
    double modules = 0;  // width of the whole symbol in modules
    bool ok() const { return error.isEmpty(); }
};

// The text may carry the asterisks it had in a barcode font ("*" + value + "*");
// they are start and stop characters, which the symbol adds by itself.
Code39 encodeCode39(const QString& text);

}  // namespace report
