#pragma once
// A printed form as its design: a form holds reports, a report has its paper,
// its unit and its bands, a band holds named elements. Callers change elements
// by name between runs and inside the band hooks; layout (Layout.h) turns the
// design into pages. A form is built by a function per run, so nothing of an
// earlier run survives into the next.
#include "platform/report/RowSource.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace report {

// A design fault: an unknown element name, a name given twice, an element of
// another kind than asked for. Names the form and the element.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& message) : std::runtime_error(message.toStdString()), msg_(message) {}
    const QString& message() const { return msg_; }

private:
    QString msg_;
};

// Geometry unit of a report: millimetres, or pixels of 1/96 inch.
enum class Unit { Mm, Px };
double unitsPerInch(Unit u);
// A length in points (1/72 inch) in the unit.
double fromPoints(double pt, Unit u);
double toPoints(double v, Unit u);
QString unitName(Unit u);

enum class SizeUnit { Pt, Px };

struct Font {
    QString family = QStringLiteral("굴림체");
    double size = 9;
    SizeUnit unit = SizeUnit::Pt;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    static Font pt(const QString& family, double size)
    {
        return Font{.family = family, .size = size, .unit = SizeUnit::Pt};
    }
    static Font px(const QString& family, double size)
    {
        return Font{.family = family, .size = size, .unit = SizeUnit::Px};
    }
    // clang-format off
    Font& setBold(bool on = true) { bold = on; return *this; }
    Font& setUnderline(bool on = true) { underline = on; return *this; }
    Font& setItalic(bool on = true) { italic = on; return *this; }
    // clang-format on
    // The size in points, whatever unit it was given in.
    double points() const { return unit == SizeUnit::Pt ? size : size * 72.0 / 96.0; }
    bool operator==(const Font&) const = default;
};

enum class Align { Left, Right, Center };

class Band;
class Report;
class Form;

enum class ElementKind { Label, Memo, Image, Shape, Barcode, SysData, BarChart };
QString kindName(ElementKind k);

class Element {
public:
    virtual ~Element() = default;
    ElementKind kind() const { return kind_; }
    const QString& name() const { return name_; }
    Band& band() const { return *band_; }

    QRectF geometry() const { return rect_; }
    void setGeometry(const QRectF& r) { rect_ = r; }
    void setLeft(double v) { rect_.moveLeft(v); }
    void setTop(double v) { rect_.moveTop(v); }
    void setWidth(double v) { rect_.setWidth(v); }
    void setHeight(double v) { rect_.setHeight(v); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

protected:
    Element(ElementKind k, Band* band, const QString& name, const QRectF& rect)
        : kind_(k), band_(band), name_(name), rect_(rect)
    {
    }

private:
    ElementKind kind_;
    Band* band_;
    QString name_;
    QRectF rect_;
    bool enabled_ = true;
};

// One line of text; with autoSize (the default) its width follows the text and
// the alignment keeps its left edge, right edge or centre where designed; with
// wrap it breaks into lines within its width, and with stretch it grows
// downwards (and its band with it) to hold them.
class Label : public Element {
public:
    Label(Band* band, const QString& name, const QRectF& rect, const Font& font);
    QString text;
    Font font;
    Align align = Align::Left;
    bool autoSize = true;
    bool wrap = false;
    bool stretch = false;
    QColor color = Qt::black;
    QColor fill;  // invalid: transparent

    // clang-format off
    Label& setText(const QString& t) { text = t; return *this; }
    Label& setFont(const Font& f) { font = f; return *this; }
    Label& setAlign(Align a) { align = a; return *this; }
    Label& setAutoSize(bool on) { autoSize = on; return *this; }
    // clang-format on
    Label& setWrap(bool on = true)
    {
        wrap = on;
        if (on)
            autoSize = false;
        return *this;
    }
    // clang-format off
    Label& setStretch(bool on = true) { stretch = on; return *this; }
    Label& setColor(const QColor& c) { color = c; return *this; }
    Label& setFill(const QColor& c) { fill = c; return *this; }
    // clang-format on
};

// Lines added one by one; each wraps within the width (unless wrap is off).
// Without stretch the lines that do not fit its height are left out. Memos of
// one band that share a row group are columns of one table: the k-th line of
// each starts on the same row, as many rows down as the most any of them wrapped
// to, at the widest line spacing among them.
class Memo : public Element {
public:
    Memo(Band* band, const QString& name, const QRectF& rect, const Font& font);
    QStringList lines;
    Font font;
    Align align = Align::Left;
    bool wrap = true;
    bool stretch = false;
    double rowHeight = 0;  // distance of its lines in the report's unit; 0: the font's line spacing
    QString rowGroup;      // memos of the band whose lines keep side by side
    QColor color = Qt::black;
    QColor fill;

    // clang-format off
    Memo& setLines(const QStringList& l) { lines = l; return *this; }
    Memo& addLine(const QString& l) { lines << l; return *this; }
    Memo& clear() { lines.clear(); return *this; }
    Memo& setFont(const Font& f) { font = f; return *this; }
    Memo& setAlign(Align a) { align = a; return *this; }
    Memo& setWrap(bool on) { wrap = on; return *this; }
    Memo& setStretch(bool on = true) { stretch = on; return *this; }
    Memo& setRowHeight(double h) { rowHeight = h; return *this; }
    Memo& setRowGroup(const QString& g) { rowGroup = g; return *this; }
    // clang-format on
};

// A picture from a file (read when the page is laid out) or given directly.
// Stretched it fills its rectangle; otherwise it keeps its natural size
// (pixels at 96 per inch), at the top left or centred.
class Image : public Element {
public:
    Image(Band* band, const QString& name, const QRectF& rect) : Element(ElementKind::Image, band, name, rect) {}
    bool stretch = false;
    bool center = false;

    void setPicture(const QString& file)
    {
        file_ = file;
        picture_ = QImage();
    }
    void setPicture(const QImage& img)
    {
        file_.clear();
        picture_ = img;
    }
    void clearPicture()
    {
        file_.clear();
        picture_ = QImage();
    }
    const QString& file() const { return file_; }
    const QImage& picture() const { return picture_; }
    // clang-format off
    Image& setStretch(bool on = true) { stretch = on; return *this; }
    Image& setCenter(bool on = true) { center = on; return *this; }
    // clang-format on

private:
    QString file_;
    QImage picture_;
};

// A horizontal line through the middle of the rectangle, a vertical one, or a box.
enum class ShapeKind { HLine, VLine, Box };
class Shape : public Element {
public:
    Shape(Band* band, const QString& name, const QRectF& rect, ShapeKind k)
        : Element(ElementKind::Shape, band, name, rect), shape(k)
    {
    }
    ShapeKind shape;
    double penWidth = 0;  // in the report's unit; 0: the thinnest line
    bool dotted = false;
    bool noPen = false;  // a box drawn as fill only
    QColor color = Qt::black;
    QColor fill;

    // clang-format off
    Shape& setPen(double width, bool isDotted = false) { penWidth = width; dotted = isDotted; return *this; }
    Shape& setFill(const QColor& c) { fill = c; return *this; }
    Shape& setNoPen(bool on = true) { noPen = on; return *this; }
    // clang-format on
};

// Code 39 as bars. The text is the value, or "*" + value + "*" as it was set
// in a barcode font; the font size gives the bar height and the bar widths.
class Barcode : public Element {
public:
    Barcode(Band* band, const QString& name, const QRectF& rect, double fontPoints)
        : Element(ElementKind::Barcode, band, name, rect), fontPoints(fontPoints)
    {
    }
    QString text;
    double fontPoints;
    Align align = Align::Left;
    // clang-format off
    Barcode& setText(const QString& t) { text = t; return *this; }
    Barcode& setAlign(Align a) { align = a; return *this; }
    // clang-format on
};

// Page number or print date and time. The page text holds "{n}" for the page
// number and "{m}" for the report's page count ("{n} / {m}", "-  {n}  -").
enum class SysKind { PageNumber, DateTime };
class SysData : public Element {
public:
    SysData(Band* band, const QString& name, const QRectF& rect, SysKind k, const Font& font);
    SysKind sys;
    QString format;  // "{n}" text for page numbers, a QDateTime format for the date
    Font font;
    Align align = Align::Left;
    QColor color = Qt::black;
    // clang-format off
    SysData& setFormat(const QString& f) { format = f; return *this; }
    SysData& setAlign(Align a) { align = a; return *this; }
    SysData& setFont(const Font& f) { font = f; return *this; }
    // clang-format on
};

// Horizontal bars, one per series, on a fixed axis; each value printed at the
// end of its bar in the value format ("#,##0.### %").
class BarChart : public Element {
public:
    struct Series {
        QString name;
        double value = 0;
        QColor color;
    };
    BarChart(Band* band, const QString& name, const QRectF& rect, const Font& font);
    QList<Series> series;
    double axisMin = 0;
    double axisMax = 100;
    QString valueFormat = QStringLiteral("#,##0.### %");
    Font font;
    double legendWidth = 0;  // room for the series names left of the bars
    // clang-format off
    BarChart& setAxis(double min, double max) { axisMin = min; axisMax = max; return *this; }
    BarChart& addSeries(const QString& n, const QColor& c) { series.push_back({n, 0, c}); return *this; }
    // clang-format on
    // Sets the value of the series of that name; raises on an unknown series.
    BarChart& setValue(const QString& seriesName, double value);
    // clang-format off
    BarChart& setLegendWidth(double w) { legendWidth = w; return *this; }
    // clang-format on
};

enum class BandKind { Title, PageHeader, PageFooter, Detail, GroupHeader, GroupFooter, Child, Summary };
QString bandKindName(BandKind k);

// What a band hook sees while its band is being placed: the row of a detail
// (or group) band and the page. Changes it makes to elements stay, as designed
// state, until a hook changes them again.
class BandPrint {
public:
    Band& band;
    Form& form;
    int row;       // -1 outside the detail rows
    int rowCount;  // the report's detail rows
    int page;      // page number within the report, from 1
    const RowSource* source;

    bool isLastRow() const { return row >= 0 && row == rowCount - 1; }
    QString cell(int col) const { return source && row >= 0 ? source->cell(row, col) : QString(); }
};
using BandHook = std::function<void(BandPrint&)>;

class Band {
public:
    Band(Report* report, BandKind kind, const QString& name, double height);
    BandKind kind() const { return kind_; }
    const QString& name() const { return name_; }
    Report& report() const { return *report_; }

    double height = 0;
    bool enabled = true;
    bool startNewPage = false;
    // clang-format off
    Band& setHeight(double h) { height = h; return *this; }
    Band& setEnabled(bool on) { enabled = on; return *this; }
    Band& setStartNewPage(bool on = true) { startNewPage = on; return *this; }
    // clang-format on
    // Runs every time the band is about to be placed (for a detail band: once per row).
    // clang-format off
    Band& onPrint(BandHook hook) { hook_ = std::move(hook); return *this; }
    // clang-format on
    const BandHook& hook() const { return hook_; }

    // A group header starts again whenever its key of the row changes.
    Band& setGroupKey(std::function<QString(const BandPrint&)> key)
    {
        groupKey_ = std::move(key);
        return *this;
    }
    const std::function<QString(const BandPrint&)>& groupKey() const { return groupKey_; }
    // The group footer that closes this header's group, or a child band placed right after this one.
    Band* footer = nullptr;
    Band* child = nullptr;

    Label& addLabel(const QString& name, const QRectF& rect, const QString& text = {});
    Label& addLabel(const QString& name, const QRectF& rect, const QString& text, const Font& font);
    Memo& addMemo(const QString& name, const QRectF& rect);
    Memo& addMemo(const QString& name, const QRectF& rect, const Font& font);
    Image& addImage(const QString& name, const QRectF& rect);
    Shape& addHLine(const QString& name, const QRectF& rect);
    Shape& addVLine(const QString& name, const QRectF& rect);
    Shape& addBox(const QString& name, const QRectF& rect);
    Barcode& addBarcode(const QString& name, const QRectF& rect, double fontPoints);
    SysData& addPageNumber(const QString& name, const QRectF& rect, const QString& format = QStringLiteral("{n}"));
    SysData& addDateTime(const QString& name, const QRectF& rect,
                         const QString& format = QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    BarChart& addBarChart(const QString& name, const QRectF& rect);

    const std::vector<std::unique_ptr<Element>>& elements() const { return elements_; }

private:
    template <class E, class... A>
    E& add(const QString& name, A&&... args);

    Report* report_;
    BandKind kind_;
    QString name_;
    BandHook hook_;
    std::function<QString(const BandPrint&)> groupKey_;
    std::vector<std::unique_ptr<Element>> elements_;
};

// Paper in millimetres as it lies (width across), margins in millimetres.
struct PageSetup {
    QSizeF paperMm{210, 297};
    double left = 10, top = 10, right = 10, bottom = 10;
    bool frame = false;     // a box along the margins of every page
    double frameWidth = 0;  // in the report's unit

    static PageSetup a4Portrait(double margin = 10)
    {
        return PageSetup{.paperMm = {210, 297}, .left = margin, .top = margin, .right = margin, .bottom = margin};
    }
    static PageSetup a4Landscape(double margin = 10)
    {
        return PageSetup{.paperMm = {297, 210}, .left = margin, .top = margin, .right = margin, .bottom = margin};
    }
    static PageSetup custom(double widthMm, double heightMm)
    {
        return PageSetup{.paperMm = {widthMm, heightMm}, .left = 0, .top = 0, .right = 0, .bottom = 0};
    }
    PageSetup& margins(double l, double t, double r, double b)
    {
        left = l;
        top = t;
        right = r;
        bottom = b;
        return *this;
    }
    // clang-format off
    PageSetup& withFrame(double width) { frame = true; frameWidth = width; return *this; }
    // clang-format on
};

class Report {
public:
    Report(Form* form, const QString& name, const PageSetup& page, Unit unit);
    Form& form() const { return *form_; }
    const QString& name() const { return name_; }
    PageSetup page;
    Unit unit;
    Font font;                    // default font of the report's labels and memos
    bool firstPageHeader = true;  // page header on the first page too
    bool lastPageFooter = true;   // page footer on the last page too
    bool enabled = true;

    // Band width: the paper within the side margins, in the report's unit.
    double bandWidth() const;

    Band& addTitle(const QString& name, double height) { return addBand(BandKind::Title, name, height); }
    Band& addPageHeader(const QString& name, double height) { return addBand(BandKind::PageHeader, name, height); }
    Band& addPageFooter(const QString& name, double height) { return addBand(BandKind::PageFooter, name, height); }
    Band& addDetail(const QString& name, double height) { return addBand(BandKind::Detail, name, height); }
    Band& addSummary(const QString& name, double height) { return addBand(BandKind::Summary, name, height); }
    // A group header (outermost first) with its footer; both may be of height 0.
    Band& addGroupHeader(const QString& name, double height, std::function<QString(const BandPrint&)> key);
    Band& addGroupFooter(Band& header, const QString& name, double height);
    Band& addChild(Band& parent, const QString& name, double height);

    // The rows the detail band repeats over: a row source, or a bare count
    // (the hook then works from the row number).
    void setRows(RowSource rows)
    {
        rows_ = std::move(rows);
        rowCount_ = -1;
    }
    void setRowCount(int n)
    {
        rows_ = RowSource();
        rowCount_ = n;
    }
    int rowCount() const { return rowCount_ >= 0 ? rowCount_ : rows_.count(); }
    const RowSource& rows() const { return rows_; }

    // Runs once before each layout of the report (loading a logo, resetting counters).
    void onBeforePrint(std::function<void(Report&)> hook) { beforePrint_ = std::move(hook); }
    const std::function<void(Report&)>& beforePrint() const { return beforePrint_; }

    Band* band(BandKind k) const;  // the first band of the kind, or null
    const std::vector<std::unique_ptr<Band>>& bands() const { return bands_; }
    std::vector<Band*> groupHeaders() const;

private:
    Band& addBand(BandKind k, const QString& name, double height);
    Form* form_;
    QString name_;
    RowSource rows_;
    int rowCount_ = -1;
    std::function<void(Report&)> beforePrint_;
    std::vector<std::unique_ptr<Band>> bands_;
};

class Form {
public:
    explicit Form(const QString& name);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    const QString& name() const { return name_; }
    // Whom the pages laid out next are about (an examinee number), offered in the
    // name of a PDF saved from the preview; empty: no one in particular.
    const QString& subject() const { return subject_; }
    void setSubject(const QString& subject) { subject_ = subject.trimmed(); }

    Report& addReport(const QString& name, const PageSetup& page, Unit unit);
    Report& report(const QString& name) const;
    const std::vector<std::unique_ptr<Report>>& reports() const { return reports_; }

    // Elements and bands by name; an unknown name, or an element of another
    // kind, raises a ReportError naming the form and the element.
    Element& element(const QString& name) const;
    Band& band(const QString& name) const;
    bool has(const QString& name) const { return elements_.contains(name) || bands_.contains(name); }
    Label& label(const QString& name) const { return as<Label>(name, ElementKind::Label); }
    Memo& memo(const QString& name) const { return as<Memo>(name, ElementKind::Memo); }
    Image& image(const QString& name) const { return as<Image>(name, ElementKind::Image); }
    Shape& shape(const QString& name) const { return as<Shape>(name, ElementKind::Shape); }
    Barcode& barcode(const QString& name) const { return as<Barcode>(name, ElementKind::Barcode); }
    BarChart& chart(const QString& name) const { return as<BarChart>(name, ElementKind::BarChart); }

    // Setting by name. Text goes to a label, a barcode or a memo (one line per
    // line of the text); enabled and height also reach bands.
    void setText(const QString& name, const QString& text) const;
    void setLines(const QString& name, const QStringList& lines) const { memo(name).lines = lines; }
    void addLine(const QString& name, const QString& line) const { memo(name).lines << line; }
    void setPicture(const QString& name, const QString& file) const { image(name).setPicture(file); }
    void setPicture(const QString& name, const QImage& picture) const { image(name).setPicture(picture); }
    void setEnabled(const QString& name, bool on) const;
    void setGeometry(const QString& name, const QRectF& rect) const { element(name).setGeometry(rect); }
    void setLeft(const QString& name, double v) const { element(name).setLeft(v); }
    void setTop(const QString& name, double v) const { element(name).setTop(v); }
    void setWidth(const QString& name, double v) const { element(name).setWidth(v); }
    void setHeight(const QString& name, double v) const;

    // Registration of names, done by the bands as elements are added.
    void registerElement(Element* e);
    void registerBand(Band* b);

private:
    template <class E>
    E& as(const QString& name, ElementKind k) const
    {
        Element& e = element(name);
        if (e.kind() != k)
            throw ReportError(QStringLiteral("보고서 %1: %2은(는) %3이(가) 아니라 %4입니다.")
                                  .arg(name_, name, kindName(k), kindName(e.kind())));
        return static_cast<E&>(e);
    }
    QString name_;
    QString subject_;
    std::vector<std::unique_ptr<Report>> reports_;
    QHash<QString, Element*> elements_;
    QHash<QString, Band*> bands_;
};

}  // namespace report
