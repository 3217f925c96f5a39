/*
 * Turns a text into the bars of a Code 39 symbol through zint, in units independent of zint's
 * drawing scale. A failure comes back as text in the error field, so a caller checks ok() before
 * using the bars.
 */
#include "platform/report/Barcode.h"

#include <zint.h>

namespace report {

Code39 encodeCode39(const QString& text)
{
    Code39 out;
    out.data = text;
    // At least two characters are needed because a lone "*" both starts and ends with one. "*A12*"
    // becomes "A12"; "**" becomes empty, which returns no bars and no error.
    if (out.data.size() >= 2 && out.data.startsWith(u'*') && out.data.endsWith(u'*'))
        out.data = out.data.mid(1, out.data.size() - 2);
    if (out.data.isEmpty())
        return out;
    const QByteArray bytes = out.data.toUtf8();
    zint_symbol* symbol = ZBarcode_Create();
    if (!symbol) {
        out.error = QStringLiteral("zint");
        return out;
    }
    symbol->symbology = BARCODE_CODE39;
    symbol->show_hrt = 0;
    symbol->input_mode = DATA_MODE;
    int rc = ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(bytes.constData()), int(bytes.size()));
    // Codes below ZINT_ERROR are warnings; the symbol is still drawn.
    if (rc < ZINT_ERROR)
        rc = ZBarcode_Buffer_Vector(symbol, 0);
    if (rc >= ZINT_ERROR || !symbol->vector || symbol->vector->width <= 0) {
        // The message lives inside the symbol, so it is copied out before the delete.
        out.error = QString::fromLatin1(symbol->errtxt);
        if (out.error.isEmpty())
            out.error = QStringLiteral("code 39");
        ZBarcode_Delete(symbol);
        return out;
    }
    // The vector's units are modules times its scale; bring them back to modules.
    out.modules = symbol->width;
    // With 100 modules drawn 200 wide, perModule is 2: a bar at x 26, width 4, becomes x 13, width
    // 2.
    const double perModule = symbol->vector->width / double(symbol->width);
    for (const zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next)
        out.bars << QRectF(r->x / perModule, 0, r->width / perModule, 1);
    ZBarcode_Delete(symbol);
    return out;
}

}  // namespace report
