/*
 * Looks up items on laid-out pages, gathers the problems of a document and turns both into text.
 * Problems pass through addProblem, directly or when documents are joined, so equal ones are kept
 * once; problemMessage then words them for the user. The dump writes each page and its items as
 * plain lines with fixed number formats, so that two layouts can be compared as text.
 */
#include "platform/report/PageModel.h"

#include "platform/text/Particles.h"

namespace report {

QString itemKindName(ItemKind k)
{
    switch (k) {
        case ItemKind::Text:
            return QStringLiteral("text");
        case ItemKind::Line:
            return QStringLiteral("line");
        case ItemKind::Box:
            return QStringLiteral("box");
        case ItemKind::Picture:
            return QStringLiteral("picture");
        case ItemKind::Barcode:
            return QStringLiteral("barcode");
    }
    return {};
}

// Gives the matches in item order, or an empty list. The pointers lead into this page's own items,
// so they hold only while the page lives and its items stay unchanged.
QList<const Item*> Page::find(const QString& name) const
{
    QList<const Item*> out;
    for (const Item& it : items)
        if (it.name == name)
            out << &it;
    return out;
}

// Null when no item has the name; the pointer is bound to the page in the same way as those of
// find.
const Item* Page::first(const QString& name) const
{
    for (const Item& it : items)
        if (it.name == name)
            return &it;
    return nullptr;
}

QString Problem::text() const
{
    switch (kind) {
        case Picture:
            return QStringLiteral("그림 파일을 읽을 수 없습니다: %1").arg(detail);
        case Barcode:
            return QStringLiteral("바코드로 찍을 수 없는 값입니다: %1").arg(detail);
        case Font:
            return QStringLiteral("글꼴 %1 없어 기본 글꼴로 찍었습니다.").arg(korean::WithSubject(detail));
    }
    return {};
}

// Keeps the order in which problems first came up; the search is linear, which suits short lists.
void Document::addProblem(const Problem& p)
{
    if (!problems.contains(p))
        problems << p;
}

// Takes its argument by value, so the pages can be moved out of it while its problems are still
// read. Page numbers and counts stay as they were: two documents of 2 and 3 pages give 1, 2, 1, 2,
// 3 if each was numbered from 1.
void Document::append(Document other)
{
    pages.append(std::move(other.pages));
    for (const Problem& p : other.problems)
        addProblem(p);
}

// Compares the worded lines, not the problems, since unequal problems can read the same. Three
// problems of which two share a text give the opening sentence and two lines.
QString Document::problemMessage() const
{
    if (problems.isEmpty())
        return {};
    QStringList lines{QStringLiteral("일부 항목을 양식대로 찍지 못했습니다. 나머지는 그대로 찍었습니다.")};
    // The form's element names are the designer's, not the clerk's: a file or
    // value missing in several places is named once.
    for (const Problem& p : problems)
        if (!lines.contains(p.text()))
            lines << p.text();
    return lines.join(u'\n');
}

namespace {

// Two decimals whatever the value, and a point in every locale: 10 becomes 10.00. Differences
// below that precision do not show in the dump.
QString num(double v)
{
    return QString::number(v, 'f', 2);
}

QString rectText(const QRectF& r)
{
    return QStringLiteral("[%1 %2 %3 %4]").arg(num(r.left()), num(r.top()), num(r.width()), num(r.height()));
}

QString alignText(Align a)
{
    return a == Align::Left    ? QStringLiteral("left")
           : a == Align::Right ? QStringLiteral("right")
                               : QStringLiteral("center");
}

}  // namespace

QString Document::dump() const
{
    QString out;
    for (const Page& p : pages) {
        // The names go in through one call with several arguments, so a name that holds something
        // like %1 is not itself filled in by a later step.
        out += QStringLiteral("page %1/%2 %3.%4 %5x%6%7\n")
                   .arg(p.number)
                   .arg(p.count)
                   .arg(p.form, p.report, num(p.paper.width()), num(p.paper.height()), unitName(p.unit));
        for (const Item& it : p.items) {
            out += QStringLiteral("  %1 %2 %3").arg(itemKindName(it.kind), it.name, rectText(it.rect));
            switch (it.kind) {
                case ItemKind::Text:
                    // The wrapped lines are joined by bars, which keeps an item on one dump line
                    // and still shows where the text was broken.
                    out += QStringLiteral(" %1 %2%3%4%5 %6: %7")
                               .arg(it.font.family, QString::number(it.font.size),
                                    it.font.unit == SizeUnit::Pt ? QStringLiteral("pt") : QStringLiteral("px"),
                                    it.font.bold ? QStringLiteral(" bold") : QString(),
                                    it.font.underline ? QStringLiteral(" underline") : QString(), alignText(it.align),
                                    it.lines.join(QStringLiteral(" | ")));
                    break;
                case ItemKind::Line:
                case ItemKind::Box:
                    out += QStringLiteral(" pen %1%2")
                               .arg(num(it.pen.width), it.pen.dotted ? QStringLiteral(" dotted") : QString());
                    if (it.fill.isValid())
                        out += QStringLiteral(" fill ") + it.fill.name();
                    break;
                case ItemKind::Picture:
                    // Only the picture's own size is written, so two different pictures of equal
                    // size read the same here.
                    out += QStringLiteral(" %1x%2").arg(it.picture.width()).arg(it.picture.height());
                    break;
                case ItemKind::Barcode:
                    out += QStringLiteral(" code39 \"%1\" bars %2").arg(it.data).arg(it.bars.size());
                    break;
            }
            out += u'\n';
        }
    }
    return out;
}

}  // namespace report
