/*
 * Builds the design tree of a form and finds its parts by name. Ownership runs downwards through
 * unique_ptr, from form to reports to bands to elements, so a reference handed out stays valid
 * while the lists grow. Bands and elements also enter their form's name tables as plain pointers,
 * and the setters by name work through those tables. A name is registered before its object joins
 * the owner's list, so a refused name leaves the tree as it was. Breaches of the design rules
 * raise a ReportError.
 */
#include "platform/report/Form.h"

namespace report {

double unitsPerInch(Unit u)
{
    return u == Unit::Mm ? 25.4 : 96.0;
}
// Goes through inches: 9 pt is 9 / 72 = 0.125 inch, which gives 12 px or 3.175 mm. toPoints runs
// the same steps backwards, so 12 px gives 9 pt again.
double fromPoints(double pt, Unit u)
{
    return pt / 72.0 * unitsPerInch(u);
}
double toPoints(double v, Unit u)
{
    return v / unitsPerInch(u) * 72.0;
}
QString unitName(Unit u)
{
    return u == Unit::Mm ? QStringLiteral("mm") : QStringLiteral("px");
}

QString kindName(ElementKind k)
{
    switch (k) {
        case ElementKind::Label:
            return QStringLiteral("label");
        case ElementKind::Memo:
            return QStringLiteral("memo");
        case ElementKind::Image:
            return QStringLiteral("image");
        case ElementKind::Shape:
            return QStringLiteral("shape");
        case ElementKind::Barcode:
            return QStringLiteral("barcode");
        case ElementKind::SysData:
            return QStringLiteral("sysdata");
        case ElementKind::BarChart:
            return QStringLiteral("chart");
    }
    return {};
}

QString bandKindName(BandKind k)
{
    switch (k) {
        case BandKind::Title:
            return QStringLiteral("title");
        case BandKind::PageHeader:
            return QStringLiteral("page header");
        case BandKind::PageFooter:
            return QStringLiteral("page footer");
        case BandKind::Detail:
            return QStringLiteral("detail");
        case BandKind::GroupHeader:
            return QStringLiteral("group header");
        case BandKind::GroupFooter:
            return QStringLiteral("group footer");
        case BandKind::Child:
            return QStringLiteral("child");
        case BandKind::Summary:
            return QStringLiteral("summary");
    }
    return {};
}

Label::Label(Band* band, const QString& name, const QRectF& rect, const Font& f)
    : Element(ElementKind::Label, band, name, rect), font(f)
{
}

Memo::Memo(Band* band, const QString& name, const QRectF& rect, const Font& f)
    : Element(ElementKind::Memo, band, name, rect), font(f)
{
}

SysData::SysData(Band* band, const QString& name, const QRectF& rect, SysKind k, const Font& f)
    : Element(ElementKind::SysData, band, name, rect), sys(k), font(f)
{
}

BarChart::BarChart(Band* band, const QString& name, const QRectF& rect, const Font& f)
    : Element(ElementKind::BarChart, band, name, rect), font(f)
{
}

// Changes the first series of that name; were two to share it, the later one would keep its value.
// The series must have been added before, since a value never creates one.
BarChart& BarChart::setValue(const QString& seriesName, double value)
{
    for (Series& s : series)
        if (s.name == seriesName) {
            s.value = value;
            return *this;
        }
    throw ReportError(QStringLiteral("보고서 %1: 차트 %2에 %3 계열이 없습니다.")
                          .arg(band().report().form().name(), name(), seriesName));
}

// ---- Band

Band::Band(Report* report, BandKind kind, const QString& name, double h)
    : height(h), report_(report), kind_(kind), name_(name)
{
}

// Shared path of the typed add functions below: it puts this band and the name in front of the
// remaining constructor arguments, so each element class takes its arguments in that order.
template <class E, class... A>
E& Band::add(const QString& name, A&&... args)
{
    auto e = std::make_unique<E>(this, name, std::forward<A>(args)...);
    E& ref = *e;
    // Throws on a name already taken; the element is then still held by the local unique_ptr and
    // is freed, with no pointer to it left in the form.
    report_->form().registerElement(&ref);
    elements_.push_back(std::move(e));
    return ref;
}

Label& Band::addLabel(const QString& name, const QRectF& rect, const QString& text)
{
    // The report's font is copied into the label here. Changing it later affects only elements
    // added afterwards, so a report's default font has to be set before its bands are filled.
    return addLabel(name, rect, text, report_->font);
}

Label& Band::addLabel(const QString& name, const QRectF& rect, const QString& text, const Font& font)
{
    return add<Label>(name, rect, font).setText(text);
}

Memo& Band::addMemo(const QString& name, const QRectF& rect)
{
    return add<Memo>(name, rect, report_->font);
}
Memo& Band::addMemo(const QString& name, const QRectF& rect, const Font& font)
{
    return add<Memo>(name, rect, font);
}
Image& Band::addImage(const QString& name, const QRectF& rect)
{
    return add<Image>(name, rect);
}
Shape& Band::addHLine(const QString& name, const QRectF& rect)
{
    return add<Shape>(name, rect, ShapeKind::HLine);
}
Shape& Band::addVLine(const QString& name, const QRectF& rect)
{
    return add<Shape>(name, rect, ShapeKind::VLine);
}
Shape& Band::addBox(const QString& name, const QRectF& rect)
{
    return add<Shape>(name, rect, ShapeKind::Box);
}

Barcode& Band::addBarcode(const QString& name, const QRectF& rect, double fontPoints)
{
    return add<Barcode>(name, rect, fontPoints);
}

SysData& Band::addPageNumber(const QString& name, const QRectF& rect, const QString& format)
{
    return add<SysData>(name, rect, SysKind::PageNumber, report_->font).setFormat(format);
}

SysData& Band::addDateTime(const QString& name, const QRectF& rect, const QString& format)
{
    return add<SysData>(name, rect, SysKind::DateTime, report_->font).setFormat(format);
}

BarChart& Band::addBarChart(const QString& name, const QRectF& rect)
{
    return add<BarChart>(name, rect, report_->font);
}

// ---- Report

Report::Report(Form* form, const QString& name, const PageSetup& p, Unit u) : page(p), unit(u), form_(form), name_(name)
{
}

// The page is measured in millimetres whatever the report's unit. A4 portrait with margins of 10
// gives 210 - 10 - 10 = 190 mm, or about 718.1 px.
double Report::bandWidth() const
{
    const double mm = page.paperMm.width() - page.left - page.right;
    return unit == Unit::Mm ? mm : mm / 25.4 * 96.0;
}

Band& Report::addBand(BandKind k, const QString& name, double height)
{
    // These kinds occur at most once in a report, which is what lets band(k) stand for the band of
    // that kind. Group headers, group footers and child bands may repeat.
    const bool single = k == BandKind::Title || k == BandKind::PageHeader || k == BandKind::PageFooter ||
                        k == BandKind::Detail || k == BandKind::Summary;
    if (single && band(k))
        throw ReportError(
            QStringLiteral("보고서 %1: %2에 %3 밴드가 이미 있습니다.").arg(form_->name(), name_, bandKindName(k)));
    auto b = std::make_unique<Band>(this, k, name, height);
    Band& ref = *b;
    // The name must be free in the whole form, not just in this report; a clash throws before the
    // band is stored.
    form_->registerBand(&ref);
    bands_.push_back(std::move(b));
    return ref;
}

Band& Report::addGroupHeader(const QString& name, double height, std::function<QString(const BandPrint&)> key)
{
    return addBand(BandKind::GroupHeader, name, height).setGroupKey(std::move(key));
}

Band& Report::addGroupFooter(Band& header, const QString& name, double height)
{
    Band& f = addBand(BandKind::GroupFooter, name, height);
    // The header holds a single footer pointer without owning it; the footer itself belongs to the
    // report's band list like any other band.
    header.footer = &f;
    return f;
}

Band& Report::addChild(Band& parent, const QString& name, double height)
{
    Band& c = addBand(BandKind::Child, name, height);
    Band* last = &parent;
    // The new band goes to the end of the chain: adding A and then B to the same parent gives
    // parent, A, B. Linking it to the parent directly would drop A from the chain.
    while (last->child)
        last = last->child;
    last->child = &c;
    return c;
}

Band* Report::band(BandKind k) const
{
    for (const auto& b : bands_)
        if (b->kind() == k)
            return b.get();
    return nullptr;
}

// Keeps the order in which the headers were added, and that order is the nesting: the outermost
// group has to be added first.
std::vector<Band*> Report::groupHeaders() const
{
    std::vector<Band*> out;
    for (const auto& b : bands_)
        if (b->kind() == BandKind::GroupHeader)
            out.push_back(b.get());
    return out;
}

// ---- Form

Form::Form(const QString& name) : name_(name) {}

Report& Form::addReport(const QString& name, const PageSetup& page, Unit unit)
{
    // Report names are compared only with each other. They are not in the tables of bands and
    // elements, so a report may share its name with one of those.
    for (const auto& r : reports_)
        if (r->name() == name)
            throw ReportError(QStringLiteral("보고서 %1: %2이(가) 두 번 있습니다.").arg(name_, name));
    reports_.push_back(std::make_unique<Report>(this, name, page, unit));
    return *reports_.back();
}

Report& Form::report(const QString& name) const
{
    for (const auto& r : reports_)
        if (r->name() == name)
            return *r;
    throw ReportError(QStringLiteral("보고서 %1: %2이(가) 없습니다.").arg(name_, name));
}

Element& Form::element(const QString& name) const
{
    // The table gives a null pointer for an unknown name, and null pointers are never registered,
    // so null here means that the name does not exist.
    if (Element* e = elements_.value(name))
        return *e;
    throw ReportError(QStringLiteral("보고서 %1: %2 항목이 없습니다.").arg(name_, name));
}

Band& Form::band(const QString& name) const
{
    if (Band* b = bands_.value(name))
        return *b;
    throw ReportError(QStringLiteral("보고서 %1: %2 밴드가 없습니다.").arg(name_, name));
}

// Const covers the form's own tables, not the elements they point to, so a hook holding a const
// form can still change the design.
void Form::setText(const QString& name, const QString& text) const
{
    Element& e = element(name);
    switch (e.kind()) {
        case ElementKind::Label:
            static_cast<Label&>(e).text = text;
            return;
        case ElementKind::Barcode:
            static_cast<Barcode&>(e).text = text;
            return;
        case ElementKind::Memo:
            // Splitting an empty text would give one empty line, so it is turned into no lines at
            // all. "a\nb" gives two lines, and "a\n" gives "a" and an empty one.
            static_cast<Memo&>(e).lines = text.isEmpty() ? QStringList() : text.split(u'\n');
            return;
        default:
            throw ReportError(
                QStringLiteral("보고서 %1: %2은(는) 글자를 받지 않는 %3입니다.").arg(name_, name, kindName(e.kind())));
    }
}

void Form::setEnabled(const QString& name, bool on) const
{
    // A name belongs to a band or to an element, never to both, so looking among the bands first
    // hides nothing. A name found in neither ends in the ReportError of element().
    if (Band* b = bands_.value(name)) {
        b->enabled = on;
        return;
    }
    element(name).setEnabled(on);
}

// The value is in the unit of the report that holds the band or element; nothing is converted
// here.
void Form::setHeight(const QString& name, double v) const
{
    if (Band* b = bands_.value(name)) {
        b->height = v;
        return;
    }
    element(name).setHeight(v);
}

void Form::registerElement(Element* e)
{
    // Checks both tables, since the setters by name accept either sort. Without the check, insert
    // would silently replace the earlier pointer, and that element could no longer be reached by
    // name.
    if (has(e->name()))
        throw ReportError(QStringLiteral("보고서 %1: %2 이름이 두 번 쓰였습니다.").arg(name_, e->name()));
    elements_.insert(e->name(), e);
}

void Form::registerBand(Band* b)
{
    if (has(b->name()))
        throw ReportError(QStringLiteral("보고서 %1: %2 이름이 두 번 쓰였습니다.").arg(name_, b->name()));
    bands_.insert(b->name(), b);
}

}  // namespace report
