#include "platform/ui/Presentation.h"

#include <QApplication>
#include <QDate>
#include <QDateTimeEdit>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QStyleOption>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace qvs {

namespace {

const QLocale& presentationKorean()
{
    static const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    return korean;
}

// The window's frame (title bar, borders). The window system tells it only once
// a window has been shown, so a new one borrows that of a window already shown.
QMargins presentationFrame(const QWidget* window)
{
    if (const QWindow* h = window->windowHandle(); h && !h->frameMargins().isNull())
        return h->frameMargins();
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible())
            if (const QWindow* h = other->windowHandle(); h && !h->frameMargins().isNull())
                return h->frameMargins();
    return {};
}

}  // namespace

QString dateText(const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

QString weekdayName(const QDate& date)
{
    return date.isValid() ? presentationKorean().dayName(date.dayOfWeek(), QLocale::ShortFormat) : QString();
}

bool useKoreanLocale(QApplication& app)
{
    QLocale::setDefault(presentationKorean());
    auto* qt = new QTranslator(&app);
    if (!qt->load(presentationKorean(), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return false;
    }
    QApplication::installTranslator(qt);
    return true;
}

void applyDateFormat(QDateTimeEdit* edit)
{
    const QDateTimeEdit::Sections shown = edit->displayedSections();
    const auto has = [shown](QDateTimeEdit::Section s) { return shown.testFlag(s); };
    if (!has(QDateTimeEdit::YearSection) || !has(QDateTimeEdit::MonthSection) || !has(QDateTimeEdit::DaySection))
        return;
    QString format = QStringLiteral("yyyy-MM-dd");
    if (has(QDateTimeEdit::HourSection))
        format += has(QDateTimeEdit::SecondSection) ? QStringLiteral(" HH:mm:ss") : QStringLiteral(" HH:mm");
    if (edit->displayFormat() != format)
        edit->setDisplayFormat(format);
}

QRect fitInside(const QRect& frame, const QRect& available)
{
    const QSize size = frame.size().boundedTo(available.size());
    const int left = std::max(available.left(), std::min(frame.left(), available.left() + available.width() - size.width()));
    const int top = std::max(available.top(), std::min(frame.top(), available.top() + available.height() - size.height()));
    return {QPoint(left, top), size};
}

void fitToScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen || window->isMaximized() || window->isFullScreen())
        return;
    const QMargins m = presentationFrame(window);
    const QSize margins(m.left() + m.right(), m.top() + m.bottom());
    // pos() is the frame's corner; the size is the inside's.
    const QRect frame(window->pos(), window->size() + margins);
    const QRect fitted = fitInside(frame, screen->availableGeometry());
    if (fitted == frame)
        return;
    if (fitted.size() != frame.size())
        window->resize((fitted.size() - margins).expandedTo(QSize(1, 1)));
    window->move(fitted.topLeft());
}

bool PresentationFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Polish) {
        if (auto* edit = qobject_cast<QDateTimeEdit*>(watched))
            applyDateFormat(edit);
    } else if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        const Qt::WindowType type = w->windowType();
        if (w->isWindow() && (type == Qt::Window || type == Qt::Dialog))
            fitToScreen(w);
    }
    return QObject::eventFilter(watched, event);
}

QSize PresentationStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                          const QWidget* widget) const
{
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    // The option carries the row's own font (an item may set a larger one).
    if (type == CT_ItemViewItem && option)
        size.setHeight(std::max(size.height(), option->fontMetrics.height() + 2 * kItemRowMargin));
    return size;
}

bool installPresentation(QApplication& app)
{
    // Over the style the program would otherwise take (a -style argument's included).
    QApplication::setStyle(new PresentationStyle(QApplication::style()->name()));
    app.installEventFilter(new PresentationFilter(&app));
    return useKoreanLocale(app);
}

}  // namespace qvs
