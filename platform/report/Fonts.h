#pragma once
// The one table that maps the designed font families to the installed ones.
// Screens use it through QFont substitutions; reports resolve each family
// explicitly, so that a PDF embeds the font it was laid out with.
#include "platform/report/Form.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

namespace report {

struct FontMapping {
    QString design;
    QStringList installed;  // the first one installed draws the design family
};
const QList<FontMapping>& fontTable();

struct ResolvedFamily {
    QString family;
    bool found = true;  // false: neither the family nor a mapping is installed; a fallback draws it
};
ResolvedFamily resolveFamily(const QString& design);

// The font to draw with, sized in points.
QFont makeFont(const Font& f, const QString& installedFamily);

// Makes the design families of the table reach the installed fonts on screen.
void installFontSubstitutions();

}  // namespace report
