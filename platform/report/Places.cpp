/*
 * Turns table rows into band elements: rows of another variant are skipped, the rest get the
 * shared offset and name suffix and are added in table order. Fields that a kind does not use are
 * passed over silently, such as a fill on a memo.
 */
#include "platform/report/Places.h"

namespace report {

void placeAll(Band& band, std::initializer_list<Place> places, const PlaceOptions& options)
{
    placeAll(band, places.begin(), places.end(), options);
}

void placeAll(Band& band, const Place* begin, const Place* end, const PlaceOptions& options)
{
    for (const Place* p = begin; p != end; ++p) {
        // A row marked 'A' is also left out when the variant is 0.
        if (p->only && p->only != options.variant)
            continue;
        const QRectF r(p->x + options.offset.x(), p->y + options.offset.y(), p->w, p->h);
        // Names are read as Latin-1 but texts as UTF-8, so Korean belongs in the text.
        const QString name = QLatin1String(p->name) + options.suffix;
        const QString text = p->text ? QString::fromUtf8(p->text) : QString();
        switch (p->kind) {
        case Place::Memo: {
            const Font* font = p->font ? p->font : options.memoFont;
            Memo& m = font ? band.addMemo(name, r, *font) : band.addMemo(name, r);
            if (p->align)
                m.setAlign(*p->align);
            break;
        }
        case Place::Image:
            band.addImage(name, r).setStretch();
            break;
        case Place::Barcode: {
            report::Barcode& b = band.addBarcode(name, r, p->points);
            if (p->align)
                b.setAlign(*p->align);
            break;
        }
        case Place::Label: {
            const Font* font = p->font ? p->font : options.labelFont;
            report::Label& l = font ? band.addLabel(name, r, text, *font) : band.addLabel(name, r, text);
            if (p->align)
                l.setAlign(*p->align);
            if (p->flags & Place::Wrap)
                l.setWrap();
            if (p->flags & Place::Stretch)
                l.setStretch();
            if (p->flags & Place::Fixed)
                l.setAutoSize(false);
            // The whole value is tested, alpha included: 0xFFFF0000 gives opaque red, while
            // 0x00FF0000 passes the test but is fully transparent.
            if (p->fill)
                l.setFill(QColor::fromRgba(p->fill));
            break;
        }
        case Place::HLine:
            band.addHLine(name, r).setPen(p->pen, p->flags & Place::Dotted);
            break;
        case Place::Box:
            band.addBox(name, r).setPen(p->pen, p->flags & Place::Dotted);
            break;
        case Place::DateTime: {
            // The builder's label and memo fonts do not reach dates: one without its own font
            // keeps what the band gave it.
            SysData& d = p->text ? band.addDateTime(name, r, text) : band.addDateTime(name, r);
            if (p->font)
                d.setFont(*p->font);
            if (p->align)
                d.setAlign(*p->align);
            break;
        }
        }
    }
}

}  // namespace report
