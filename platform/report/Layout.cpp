/*
 * Turns reports into pages of positioned items. The pagination code walks the data rows, lets each
 * band's hook run, builds the band into items relative to its own corner, breaks the page if the
 * band does not fit, and then shifts the items to their place on the page. Page numbers can be
 * filled in when a page closes, but the total is known only after the last page. So a layout into
 * a document patches its pages at the end, while the streaming form runs every report twice: once
 * to count, once to deliver. Metrics, pictures and problems are shared by all reports of one call.
 */
#include "platform/report/Layout.h"

#include "platform/report/Barcode.h"
#include "platform/report/Fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImageReader>
#include <cmath>

namespace report {

namespace {

// Text is measured at a fixed high resolution, so that the layout is the same
// on every machine and for every output device.
constexpr double kMeasureDpi = 720.0;

// The density is set in dots per metre: 720 / 0.0254 rounds to 28346. The pixel contents are never
// used; the image exists only so that font metrics are taken at this density instead of the
// screen's.
const QImage& measureDevice()
{
    static const QImage device = [] {
        QImage img(8, 8, QImage::Format_RGB32);
        img.setDotsPerMeterX(qRound(kMeasureDpi / 0.0254));
        img.setDotsPerMeterY(qRound(kMeasureDpi / 0.0254));
        return img;
    }();
    return device;
}

// Metrics of one font, in a report's unit.
struct Metrics {
    QFontMetricsF fm;
    // Units per inch divided by 720. With 96 units to the inch, 720 measured pixels times 96 / 720
    // give 96 units.
    double scale;  // measure pixels to unit
    double lineHeight;
    double ascent;
    double height;
    double width(const QString& s) const { return fm.horizontalAdvance(s) * scale; }
};

// The cache key holds the resolved family and not the requested one, so two requests that resolve
// to the same family share metrics. The unit belongs in it because the stored heights are already
// scaled.
QString fontKey(const Font& f, const QString& family, Unit u)
{
    return QStringLiteral("%1|%2|%3%4%5|%6")
        .arg(family)
        .arg(f.points())
        .arg(int(f.bold))
        .arg(int(f.italic))
        .arg(int(f.underline))
        .arg(int(u));
}

class Measurer {
public:
    // The returned reference points into the hash, and a later call that inserts another font may
    // move the entries. Callers therefore finish with one reference before they ask for the next.
    const Metrics& get(const Font& f, const QString& family, Unit u)
    {
        const QString key = fontKey(f, family, u);
        auto it = cache_.find(key);
        if (it == cache_.end()) {
            QFontMetricsF fm(makeFont(f, family), &measureDevice());
            const double scale = unitsPerInch(u) / kMeasureDpi;
            it = cache_.insert(key, Metrics{.fm = fm,
                                            .scale = scale,
                                            .lineHeight = fm.lineSpacing() * scale,
                                            .ascent = fm.ascent() * scale,
                                            .height = fm.height() * scale});
        }
        return *it;
    }

private:
    QHash<QString, Metrics> cache_;
};

// Greedy breaking at blanks; a word wider than the line is broken between characters.
QStringList wrapText(const QString& text, double width, const Metrics& m)
{
    QStringList out;
    // Each paragraph yields at least one line. An empty one measures zero and passes the width
    // test below, so blank lines in the text survive.
    const QStringList paragraphs = text.split(u'\n');
    for (QString para : paragraphs) {
        if (para.endsWith(u'\r'))
            para.chop(1);
        // A width of zero or less means there is no limit, and the paragraph is kept whole.
        if (width <= 0 || m.width(para) <= width) {
            out << para;
            continue;
        }
        QString line;
        int i = 0;
        const int n = int(para.size());
        while (i < n) {
            // The next word with the blanks before it.
            int j = i;
            while (j < n && para[j] == u' ')
                ++j;
            while (j < n && para[j] != u' ')
                ++j;
            const QString word = para.mid(i, j - i);
            // The blanks are measured together with the word they precede, so a line never gains a
            // word whose separating blank would push it over the width.
            if (m.width(line + word) <= width) {
                line += word;
                i = j;
                continue;
            }
            // The word is not consumed here: i moves only past its blanks, and the next round
            // tries the same word on an empty line. That is what leads to the character split
            // below when it still does not fit.
            if (!line.isEmpty()) {
                out << line;
                line.clear();
                // A new line does not start with the blanks that broke it.
                while (i < n && para[i] == u' ')
                    ++i;
                continue;
            }
            // A word alone too wide: as many characters as fit, at least one.
            int k = i + 1;
            // k starts one past i, so at least one character is taken even if it is wider than the
            // line; without that the loop would not advance. The rest of the word is tried again
            // as a new word, and following words may join its last piece.
            while (k < j && m.width(para.mid(i, k - i + 1)) <= width)
                ++k;
            out << para.mid(i, k - i);
            i = k;
        }
        if (!line.isEmpty())
            out << line;
    }
    return out;
}

// Page settings are kept in millimetres and converted here. Any unit other than Mm counts 96 to
// the inch, so 25.4 mm becomes 96.
double mmTo(double mm, Unit u)
{
    return u == Unit::Mm ? mm : mm / 25.4 * 96.0;
}

// A band turned into items relative to its top left corner, and its height.
struct Placed {
    QList<Item> items;
    // The index counts within items of this band; put() shifts it when the items join a page.
    QList<QPair<int, QString>> pageTexts;  // item index, "{n}"/"{m}" text
    double height = 0;
};

// Lives for one layout call and is used by one Paginator after another, so a font is measured and
// a picture file read once for all reports, and in both runs of a streaming call.
struct Shared {
    Document* doc;
    LayoutOptions options;
    Measurer measure;
    QHash<QString, QImage> pictures;  // by file; a null image: unreadable
    QHash<QString, bool> told;        // by unreadable file: whether it is named (pictureConfigured)
    // Streaming: each finished page goes to the sink and leaves the document;
    // counting: it only leaves. The page counts of a counting run give "{m}"
    // to the streaming run.
    const PageSink* sink = nullptr;
    bool counting = false;
};

// Lays out one report and is used for a single run(). Page numbers start at 1 for each report,
// while pageIndex_ is a position in the shared document, which may already hold pages of earlier
// reports.
class Paginator {
public:
    Paginator(Report& r, Shared& s, int knownCount = -1)
        : r_(r), form_(r.form()), s_(s), unit_(r.unit), knownCount_(knownCount)
    {
    }
    // The number of pages the report took.
    int run();

private:
    // The lowest y a body band may reach. On paper 297 high with a bottom margin of 10 and a
    // footer of 15, this is 272.
    double contentBottom() const { return paper_.height() - mmTo(r_.page.bottom, unit_) - footerReserve_; }
    void newPage();
    void finishPage(bool last);
    void completePage();
    void resolvePageTexts(Page& page, const QList<QPair<int, QString>>& texts, int count);
    void place(Band* b, int row);
    void put(const Placed& p, double y);
    Placed build(Band& b);
    void addText(Placed& out, const QString& name, const QRectF& rect, const QStringList& lines, const Font& font,
                 const QString& family, Align align, const QColor& color, const QColor& fill, const Metrics& m,
                 double lineHeight = 0);
    QString familyFor(const Font& f, const QString& element);
    QImage picture(const Image& img);
    // Bands that belong to a page rather than to the data pass -1 as row. The page number is read
    // at the time of the call, so the context must be made after newPage() has counted the page.
    BandPrint context(Band& b, int row)
    {
        return BandPrint{
            .band = b, .form = form_, .row = row, .rowCount = rows_, .page = pageNo_, .source = &r_.rows()};
    }

    Report& r_;
    Form& form_;
    Shared& s_;
    Unit unit_;
    QSizeF paper_;
    int pageIndex_ = -1;
    int pageNo_ = 0;
    int rows_ = 0;
    double y_ = 0;
    // Whether a body band stands on the current page; page headers do not count. A break is made
    // only when this is set, so a band taller than the page is put on a fresh page and runs over,
    // instead of starting new pages without end.
    bool bodyOnPage_ = false;
    // Taken from the footer's set height when the page starts, before the footer's hook has run
    // for that page.
    double footerReserve_ = 0;
    // The total from an earlier counting run, or -1 while it is unknown. It decides whether page
    // texts are completed at once or kept in pending_.
    int knownCount_;
    QList<QPair<int, QString>> pageTexts_;                   // of the page being filled: item index, text
    QList<QPair<int, QList<QPair<int, QString>>>> pending_;  // page index and its texts, until the count is known
};

// The resolved family is returned even when the requested one was not found, so the text is still
// laid out. The search through the problems keeps a missing family to one entry per form, naming
// the first element that asked for it.
QString Paginator::familyFor(const Font& f, const QString& element)
{
    const ResolvedFamily rf = resolveFamily(f.family);
    if (!rf.found) {
        bool known = false;
        for (const Problem& p : s_.doc->problems)
            known = known || (p.kind == Problem::Font && p.form == form_.name() && p.detail == f.family);
        if (!known)
            s_.doc->addProblem({.kind = Problem::Font, .form = form_.name(), .element = element, .detail = f.family});
    }
    return rf.family;
}

// An image without a file name uses its own embedded picture and skips the cache. A failed read is
// cached as a null image too, so the file is not opened again for each row.
QImage Paginator::picture(const Image& img)
{
    if (img.file().isEmpty())
        return img.picture();
    auto it = s_.pictures.find(img.file());
    if (it == s_.pictures.end()) {
        QImageReader reader(img.file());
        it = s_.pictures.insert(img.file(), reader.read());
    }
    if (it->isNull()) {
        // The check looks into the file system, so its answer is remembered per file. When it is
        // false the picture is left out without a problem being recorded.
        auto told = s_.told.find(img.file());
        if (told == s_.told.end())
            told = s_.told.insert(img.file(), pictureConfigured(img.file()));
        if (*told)
            s_.doc->addProblem(
                {.kind = Problem::Picture, .form = form_.name(), .element = img.name(), .detail = img.file()});
    }
    return *it;
}

void Paginator::addText(Placed& out, const QString& name, const QRectF& rect, const QStringList& lines,
                        const Font& font, const QString& family, Align align, const QColor& color, const QColor& fill,
                        const Metrics& m, double lineHeight)
{
    Item it;
    it.kind = ItemKind::Text;
    it.name = name;
    it.rect = rect;
    it.lines = lines;
    it.font = font;
    it.family = family;
    it.align = align;
    // Zero stands for the font's own line spacing; memos pass their own step here.
    it.lineHeight = lineHeight > 0 ? lineHeight : m.lineHeight;
    it.ascent = m.ascent;
    it.color = color;
    it.fill = fill;
    out.items << std::move(it);
}

// Makes the items of a band without touching the page, since the caller must know the final height
// before it can decide on a break. The height starts at the band's set height and only grows,
// through stretching labels and memos.
Placed Paginator::build(Band& b)
{
    Placed out;
    out.height = b.height;
    // The memos of a row group: for each line, the most rows any of them wraps
    // it to, and the group's widest line spacing.
    struct RowGroup {
        QList<int> rows;
        double step = 0;
    };
    QHash<QString, RowGroup> groups;
    const auto wrapped = [&](const Memo& mo, const QString& line, const Metrics& m) {
        return mo.wrap ? wrapText(line, mo.geometry().width(), m) : line.split(u'\n');
    };
    for (const auto& ep : b.elements()) {
        if (!ep->enabled() || ep->kind() != ElementKind::Memo)
            continue;
        const auto& mo = static_cast<const Memo&>(*ep);
        if (mo.rowGroup.isEmpty())
            continue;
        const Metrics& m = s_.measure.get(mo.font, familyFor(mo.font, mo.name()), unit_);
        RowGroup& g = groups[mo.rowGroup];
        g.step = qMax(g.step, mo.rowHeight > 0 ? mo.rowHeight : m.lineHeight);
        for (int k = 0; k < mo.lines.size(); ++k) {
            const int n = int(wrapped(mo, mo.lines[k], m).size());
            if (k < g.rows.size())
                g.rows[k] = qMax(g.rows[k], n);
            else
                g.rows << n;
        }
    }
    for (const auto& ep : b.elements()) {
        const Element& e = *ep;
        if (!e.enabled())
            continue;
        const QRectF g = e.geometry();
        switch (e.kind()) {
            case ElementKind::Label: {
                const auto& l = static_cast<const Label&>(e);
                // An empty label still gives an item when it has a fill, because the coloured area
                // has to be drawn.
                if (l.text.isEmpty() && !l.fill.isValid())
                    break;
                const QString family = familyFor(l.font, l.name());
                const Metrics& m = s_.measure.get(l.font, family, unit_);
                QStringList lines;
                QRectF rect = g;
                if (l.wrap) {
                    lines = wrapText(l.text, g.width(), m);
                    const double need = lines.size() * m.lineHeight;
                    if (l.stretch)
                        rect.setHeight(qMax(g.height(), need));
                    else
                        while (lines.size() > 1 && lines.size() * m.lineHeight > g.height() + 1e-6)
                            lines.removeLast();
                } else {
                    lines = l.text.split(u'\n');
                    if (l.autoSize) {
                        double w = 0;
                        for (const QString& s : lines)
                            w = qMax(w, m.width(s));
                        // The shrunken box keeps the side the text is aligned to. For an element
                        // from 10 to 60 and text 20 wide, x becomes 10, 40 or 25 for left, right
                        // or centre.
                        const double x = l.align == Align::Left    ? g.left()
                                         : l.align == Align::Right ? g.right() - w
                                                                   : g.center().x() - w / 2;
                        rect = QRectF(x, g.top(), w, qMax(lines.size() * m.lineHeight, m.height));
                    }
                }
                if (l.stretch)
                    out.height = qMax(out.height, rect.bottom());
                addText(out, l.name(), rect, lines, l.font, family, l.align, l.color, l.fill, m);
                break;
            }
            case ElementKind::Memo: {
                const auto& mo = static_cast<const Memo&>(e);
                if (mo.lines.isEmpty() && !mo.fill.isValid())
                    break;
                const QString family = familyFor(mo.font, mo.name());
                const Metrics& m = s_.measure.get(mo.font, family, unit_);
                // The entry exists already, because the first pass visited every enabled memo with
                // a group. No new key is added here, so the pointer stays valid.
                const RowGroup* group = mo.rowGroup.isEmpty() ? nullptr : &groups[mo.rowGroup];
                QStringList lines;
                for (int k = 0; k < mo.lines.size(); ++k) {
                    QStringList rows = wrapped(mo, mo.lines[k], m);
                    // Empty rows fill the line up to the group's count, so that the next line
                    // starts at the same height in every memo of the group.
                    while (group && rows.size() < group->rows.value(k))
                        rows << QString();
                    lines << rows;
                }
                // A group uses its widest step for all its memos; otherwise equal row counts would
                // still drift apart when fonts differ.
                const double step = group ? group->step : mo.rowHeight > 0 ? mo.rowHeight : m.lineHeight;
                QRectF rect = g;
                if (mo.stretch) {
                    rect.setHeight(qMax(g.height(), lines.size() * step));
                    out.height = qMax(out.height, rect.bottom());
                } else {
                    while (lines.size() > 1 && lines.size() * step > g.height() + 1e-6)
                        lines.removeLast();
                }
                addText(out, mo.name(), rect, lines, mo.font, family, mo.align, mo.color, mo.fill, m, step);
                break;
            }
            case ElementKind::Image: {
                const auto& im = static_cast<const Image&>(e);
                const QImage pic = picture(im);
                if (pic.isNull())
                    break;
                QRectF rect = g;
                if (!im.stretch) {
                    // Without stretch the picture has its natural size at 96 pixels per inch,
                    // whatever the element's size: 192 pixels take two inches.
                    const QSizeF natural(pic.width() / 96.0 * unitsPerInch(unit_),
                                         pic.height() / 96.0 * unitsPerInch(unit_));
                    rect = QRectF(g.topLeft(), natural);
                    if (im.center)
                        rect.moveCenter(g.center());
                }
                Item it;
                it.kind = ItemKind::Picture;
                it.name = im.name();
                it.rect = rect;
                it.picture = pic;
                out.items << std::move(it);
                break;
            }
            case ElementKind::Shape: {
                const auto& sh = static_cast<const Shape&>(e);
                Item it;
                it.name = sh.name();
                it.pen = Pen{sh.penWidth, sh.dotted, sh.color};
                it.noPen = sh.noPen;
                it.fill = sh.fill;
                switch (sh.shape) {
                    case ShapeKind::HLine:
                        it.kind = ItemKind::Line;
                        // Lines are rectangles without height or width, running through the middle
                        // of the element.
                        it.rect = QRectF(g.left(), g.center().y(), g.width(), 0);
                        break;
                    case ShapeKind::VLine:
                        it.kind = ItemKind::Line;
                        it.rect = QRectF(g.center().x(), g.top(), 0, g.height());
                        break;
                    case ShapeKind::Box:
                        it.kind = ItemKind::Box;
                        it.rect = g;
                        break;
                }
                out.items << std::move(it);
                break;
            }
            case ElementKind::Barcode: {
                const auto& bc = static_cast<const Barcode&>(e);
                if (bc.text.isEmpty())
                    break;
                const Code39 code = encodeCode39(bc.text);
                Item it;
                it.kind = ItemKind::Barcode;
                it.name = bc.name();
                it.data = code.data;
                const double height = fromPoints(bc.fontPoints, unit_);
                // Text that cannot be encoded leaves an item with no bars, the size of the
                // element's width and the bar height, so the place on the page is kept and the
                // problem names the text.
                if (!code.ok()) {
                    s_.doc->addProblem(
                        {.kind = Problem::Barcode, .form = form_.name(), .element = bc.name(), .detail = bc.text});
                    it.rect = QRectF(g.topLeft(), QSizeF(g.width(), height));
                    out.items << std::move(it);
                    break;
                }
                // Bars as wide as a barcode font of that size draws them, narrowed to fit the element.
                double module = height / 30.0;
                if (g.width() > 0 && code.modules * module > g.width())
                    module = g.width() / code.modules;
                const double width = code.modules * module;
                const double x = bc.align == Align::Left    ? g.left()
                                 : bc.align == Align::Right ? g.right() - width
                                                            : g.center().x() - width / 2;
                it.rect = QRectF(x, g.top(), width, height);
                for (const QRectF& bar : code.bars)
                    it.bars << QRectF(x + bar.x() * module, g.top(), bar.width() * module, height);
                out.items << std::move(it);
                break;
            }
            case ElementKind::SysData: {
                const auto& sd = static_cast<const SysData&>(e);
                const QString family = familyFor(sd.font, sd.name());
                const Metrics& m = s_.measure.get(sd.font, family, unit_);
                QString text = sd.format;
                if (sd.sys == SysKind::DateTime)
                    text = s_.options.printTime.toString(sd.format);
                else
                    out.pageTexts << qMakePair(int(out.items.size()), sd.format);
                addText(out, sd.name(), QRectF(g.topLeft(), QSizeF(g.width(), qMax(g.height(), m.height))), {text},
                        sd.font, family, sd.align, sd.color, QColor(), m);
                break;
            }
            case ElementKind::BarChart: {
                const auto& ch = static_cast<const BarChart&>(e);
                const QString family = familyFor(ch.font, ch.name());
                const Metrics& m = s_.measure.get(ch.font, family, unit_);
                Item frame;
                frame.kind = ItemKind::Box;
                frame.name = ch.name();
                frame.rect = QRectF(g.left() + ch.legendWidth, g.top(), g.width() - ch.legendWidth, g.height());
                out.items << frame;
                const int n = int(ch.series.size());
                // Without series only the frame remains; leaving here also avoids dividing the
                // height by zero below.
                if (n == 0)
                    break;
                double room = 0;
                QStringList values;
                for (const auto& s : ch.series) {
                    values << formatNumber(s.value, ch.valueFormat);
                    room = qMax(room, m.width(values.back()));
                }
                const double gap = m.height * 0.25;
                // Room for the widest value and a gap on both sides is kept free, so the number
                // after a full bar stays inside the frame. A frame of 100, values 16 wide and a
                // gap of 2 leave 80 for the bars.
                const double plot = qMax(0.0, frame.rect.width() - room - 2 * gap);
                const double span = ch.axisMax - ch.axisMin;
                const double row = g.height() / n;
                for (int i = 0; i < n; ++i) {
                    const auto& s = ch.series[i];
                    // Values outside the axis are held at its ends, and an axis without extent
                    // gives bars of no length. On an axis from 50 to 100, the value 75 gives half
                    // the plot.
                    const double share = span > 0 ? qBound(0.0, (s.value - ch.axisMin) / span, 1.0) : 0.0;
                    // Each bar takes the middle 60 percent of its row, with 20 percent free above
                    // and below.
                    const double top = g.top() + i * row + row * 0.2;
                    Item bar;
                    bar.kind = ItemKind::Box;
                    bar.name = ch.name() + u'.' + s.name;
                    bar.rect = QRectF(frame.rect.left(), top, plot * share, row * 0.6);
                    bar.fill = s.color;
                    out.items << bar;
                    const double textTop = g.top() + i * row + (row - m.height) / 2;
                    addText(out, bar.name + QStringLiteral(".value"),
                            QRectF(bar.rect.right() + gap, textTop, m.width(values[i]), m.height), {values[i]}, ch.font,
                            family, Align::Left, Qt::black, QColor(), m);
                    if (ch.legendWidth > 0)
                        addText(out, bar.name + QStringLiteral(".name"),
                                QRectF(g.left(), textTop, ch.legendWidth - gap, m.height), {s.name}, ch.font, family,
                                Align::Right, Qt::black, QColor(), m);
                }
                break;
            }
        }
    }
    return out;
}

// Shifts a band's items by the left margin and y, bars included, since they carry their own
// rectangles. base must be read before appending: a text at index 2 of a band put on a page with 5
// items becomes index 7.
void Paginator::put(const Placed& p, double y)
{
    Page& page = s_.doc->pages[pageIndex_];
    const QPointF offset(mmTo(r_.page.left, unit_), y);
    const int base = int(page.items.size());
    for (Item it : p.items) {
        it.rect.translate(offset);
        for (QRectF& bar : it.bars)
            bar.translate(offset);
        page.items << std::move(it);
    }
    for (const auto& t : p.pageTexts)
        pageTexts_ << qMakePair(base + t.first, t.second);
}

// Prints a band and then its chain of children, each of which may break the page on its own. A
// null band is accepted, so callers pass optional bands unchecked.
void Paginator::place(Band* b, int row)
{
    if (!b)
        return;
    BandPrint ctx = context(*b, row);
    // The hook comes before the enabled test and before build(), so it can switch the band off or
    // change its contents for this row.
    if (b->hook())
        b->hook()(ctx);
    if (b->enabled) {
        const Placed p = build(*b);
        if (bodyOnPage_ && (b->startNewPage || y_ + p.height > contentBottom() + 1e-6))
            newPage();
        put(p, y_);
        y_ += p.height;
        bodyOnPage_ = true;
    }
    // Children are placed even when their parent is disabled.
    place(b->child, row);
}

// Replaces the whole line list of each recorded item, so the indexes must still match the page;
// nothing may be inserted or removed among its items before this.
void Paginator::resolvePageTexts(Page& page, const QList<QPair<int, QString>>& texts, int count)
{
    page.count = count;
    for (const auto& t : texts) {
        QString text = t.second;
        text.replace(QStringLiteral("{n}"), QString::number(page.number));
        text.replace(QStringLiteral("{m}"), QString::number(count));
        page.items[t.first].lines = QStringList{text};
    }
}

// Closes the current page and has to run after finishPage(), whose footer can still add page
// texts. In a counting run those texts are simply dropped.
void Paginator::completePage()
{
    Page& page = s_.doc->pages[pageIndex_];
    page.number = pageNo_;
    if (knownCount_ >= 0)
        resolvePageTexts(page, pageTexts_, knownCount_);
    else if (!s_.counting)
        pending_ << qMakePair(pageIndex_, pageTexts_);
    pageTexts_.clear();
    if (s_.counting || s_.sink) {
        // The page is handed over with its texts resolved, since the streaming run knows the
        // count. The emptied page is then removed, and pageIndex_ steps back because it no longer
        // points to a page of this report.
        if (!s_.counting)
            (*s_.sink)(std::move(page));
        s_.doc->pages.removeAt(pageIndex_);
        --pageIndex_;
    }
}

// Closes the page in progress before pageNo_ rises, so that its footer still sees the old number.
// On the first call pageIndex_ is -1 and there is nothing to close.
void Paginator::newPage()
{
    if (pageIndex_ >= 0 && pageIndex_ < s_.doc->pages.size()) {
        finishPage(false);
        completePage();
    }
    Page page;
    page.paper = paper_;
    page.unit = unit_;
    page.paperMm = r_.page.paperMm;
    page.form = form_.name();
    page.subject = form_.subject();
    page.report = r_.name();
    s_.doc->pages << std::move(page);
    pageIndex_ = int(s_.doc->pages.size()) - 1;
    ++pageNo_;
    y_ = mmTo(r_.page.top, unit_);
    bodyOnPage_ = false;
    Band* footer = r_.band(BandKind::PageFooter);
    footerReserve_ = footer && footer->enabled ? footer->height : 0;
    if (r_.page.frame) {
        // The frame goes in before any band, so it comes first among the page's items.
        Item frame;
        frame.kind = ItemKind::Box;
        frame.name = QStringLiteral("frame");
        frame.rect = QRectF(mmTo(r_.page.left, unit_), mmTo(r_.page.top, unit_), r_.bandWidth(),
                            paper_.height() - mmTo(r_.page.top + r_.page.bottom, unit_));
        frame.pen.width = r_.page.frameWidth;
        s_.doc->pages[pageIndex_].items << frame;
    }
    Band* header = r_.band(BandKind::PageHeader);
    if (header && (pageNo_ > 1 || r_.firstPageHeader)) {
        BandPrint ctx = context(*header, -1);
        if (header->hook())
            header->hook()(ctx);
        if (header->enabled) {
            const Placed p = build(*header);
            put(p, y_);
            y_ += p.height;
        }
    }
    // The title follows the first page's header as a body band. It is the last step because its
    // children may call newPage() again, and by then this page must be fully set up.
    if (pageNo_ == 1)
        place(r_.band(BandKind::Title), -1);
}

// The footer is built first and then set upward from the bottom margin by its real height,
// independent of where the body ended.
void Paginator::finishPage(bool last)
{
    Band* footer = r_.band(BandKind::PageFooter);
    if (!footer || (last && !r_.lastPageFooter))
        return;
    BandPrint ctx = context(*footer, -1);
    if (footer->hook())
        footer->hook()(ctx);
    if (!footer->enabled)
        return;
    const Placed p = build(*footer);
    put(p, paper_.height() - mmTo(r_.page.bottom, unit_) - p.height);
}

// Even a report without rows takes one page, as the first newPage() does not depend on the data.
int Paginator::run()
{
    // Runs before the paper size and row count are read, so that changes made by the hook take
    // effect.
    if (r_.beforePrint())
        r_.beforePrint()(r_);
    paper_ = QSizeF(mmTo(r_.page.paperMm.width(), unit_), mmTo(r_.page.paperMm.height(), unit_));
    rows_ = r_.rowCount();
    newPage();

    const std::vector<Band*> groups = r_.groupHeaders();
    QStringList keys;
    Band* detail = r_.band(BandKind::Detail);
    for (int i = 0; i < rows_; ++i) {
        // Becomes the index of the outermost group whose key differs from the previous row; the
        // number of groups means no change. On row 0 it is 0, which opens them all.
        int changed = int(groups.size());
        QStringList now;
        for (size_t g = 0; g < groups.size(); ++g) {
            const BandPrint ctx = context(*groups[g], i);
            now << (groups[g]->groupKey() ? groups[g]->groupKey()(ctx) : QString());
            if (changed == int(groups.size()) && (i == 0 || now.back() != keys.value(int(g))))
                changed = int(g);
        }
        // When the keys go from (A, 1) to (B, 1), the outer change closes both groups although the
        // inner key is equal. Footers run from the innermost outward and get the previous row, the
        // last of the group they close; headers then open from the outside in.
        if (i > 0)
            for (int g = int(groups.size()) - 1; g >= changed; --g)
                place(groups[g]->footer, i - 1);
        for (int g = changed; g < int(groups.size()); ++g)
            place(groups[g], i);
        keys = now;
        place(detail, i);
    }
    if (rows_ > 0)
        for (int g = int(groups.size()) - 1; g >= 0; --g)
            place(groups[g]->footer, rows_ - 1);
    // Gets the last row, or -1 when the report has none.
    place(r_.band(BandKind::Summary), rows_ - 1);
    finishPage(true);
    completePage();

    // Only now is the total known. The stored indexes remain right because pages stay in the
    // document when they are neither counted nor streamed.
    for (const auto& p : pending_)
        resolvePageTexts(s_.doc->pages[p.first], p.second, pageNo_);
    return pageNo_;
}

}  // namespace

// The reports' pages follow one another in the order of the list, each with its own numbering and
// total.
Document layout(const QList<Report*>& reports, const LayoutOptions& options)
{
    Document doc;
    Shared shared{.doc = &doc, .options = options, .measure = {}, .pictures = {}};
    for (Report* r : reports)
        Paginator(*r, shared).run();
    return doc;
}

// Tells an unreadable picture worth reporting from a folder not set up. An existing file counts,
// as does a missing one whose folder holds at least one readable picture; a missing folder or one
// without pictures gives false.
bool pictureConfigured(const QString& file)
{
    const QFileInfo info(file);
    if (info.exists())
        return true;
    static const QStringList kPictures = {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png"),
                                          QStringLiteral("*.bmp"), QStringLiteral("*.gif")};
    const QDir folder = info.absoluteDir();
    return folder.exists() && !folder.entryList(kPictures, QDir::Files | QDir::Readable).isEmpty();
}

// At most one page is held at a time. beforePrint and the band hooks run in both passes, so they
// must lead to the same page breaks each time for the totals to be right. The sink is called only
// in the second pass, and problems from both passes are returned.
QList<Problem> layoutPages(const QList<Report*>& reports, const PageSink& sink, const LayoutOptions& options)
{
    Document doc;
    Shared shared{.doc = &doc, .options = options, .measure = {}, .pictures = {}};
    shared.counting = true;
    QList<int> counts;
    for (Report* r : reports)
        counts << Paginator(*r, shared).run();
    doc.pages.clear();
    shared.counting = false;
    shared.sink = &sink;
    for (int i = 0; i < reports.size(); ++i)
        Paginator(*reports[i], shared, counts[i]).run();
    return doc.problems;
}

Document layout(Report& report, const LayoutOptions& options)
{
    return layout(QList<Report*>{&report}, options);
}

Document layout(Form& form, const LayoutOptions& options)
{
    QList<Report*> reports;
    for (const auto& r : form.reports())
        if (r->enabled)
            reports << r.get();
    return layout(reports, options);
}

// "#,##0.00" turns 1234.5 into "1,234.50". A format without any picture characters becomes the
// prefix, and the number follows it without decimals.
QString formatNumber(double value, const QString& format)
{
    // The picture is the first run of "#", "0", "," and "."; the rest is literal.
    int start = 0;
    while (start < format.size() && !QStringLiteral("#0,.").contains(format[start]))
        ++start;
    int end = start;
    while (end < format.size() && QStringLiteral("#0,.").contains(format[end]))
        ++end;
    const QString prefix = format.left(start);
    const QString picture = format.mid(start, end - start);
    const QString suffix = format.mid(end);
    const int dot = int(picture.indexOf(u'.'));
    const QString intPart = dot < 0 ? picture : picture.left(dot);
    const QString fracPart = dot < 0 ? QString() : picture.mid(dot + 1);
    const bool grouping = intPart.contains(u',');
    const int minInt = int(intPart.count(u'0'));
    const int required = int(fracPart.count(u'0'));
    // The value is rounded to this many places, and then zeros beyond the required ones are
    // removed: with "0.0#", 2.5 becomes "2.50" and then "2.5".
    const int decimals = int(fracPart.count(u'0') + fracPart.count(u'#'));

    QString digits = QString::number(std::fabs(value), 'f', decimals);
    QString whole = digits, frac;
    if (const int p = int(digits.indexOf(u'.')); p >= 0) {
        whole = digits.left(p);
        frac = digits.mid(p + 1);
    }
    while (frac.size() > required && frac.endsWith(u'0'))
        frac.chop(1);
    // Without a "0" before the point, a zero whole part disappears: "#.##" gives ".5" for 0.5 and
    // nothing at all for 0.
    if (whole == u"0"_qs && minInt == 0)
        whole.clear();
    // Padding comes before grouping so that added zeros are grouped too: 12 with "0,000" becomes
    // "0012" and then "0,012".
    while (whole.size() < minInt)
        whole.prepend(u'0');
    if (grouping)
        for (int i = int(whole.size()) - 3; i > 0; i -= 3)
            whole.insert(i, u',');
    QString number = whole;
    if (!frac.isEmpty())
        number += u'.' + frac;
    // Checks the rounded digits, not the value, so that -0.004 with "0.00" shows "0.00" and not
    // "-0.00".
    bool nonZero = false;
    for (QChar c : number)
        nonZero = nonZero || (c >= u'1' && c <= u'9');
    const bool negative = value < 0 && nonZero;
    return prefix + (negative ? QStringLiteral("-") : QString()) + number + suffix;
}

}  // namespace report
