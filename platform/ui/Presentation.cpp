#include "platform/ui/Presentation.h"

#include <QApplication>
#include <QDate>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QLibraryInfo>
#include <QLocale>
#include <QMouseEvent>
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

// The date edit whose text field `watched` is, or the edit itself.
QDateTimeEdit* dateEditOf(QObject* watched)
{
    if (auto* edit = qobject_cast<QDateTimeEdit*>(watched))
        return edit;
    if (qobject_cast<QLineEdit*>(watched))
        return qobject_cast<QDateTimeEdit*>(watched->parent());
    return nullptr;
}

QLineEdit* textFieldOf(QDateTimeEdit* edit) { return edit->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly); }

// Before the first digit reaches the edit: with the whole text selected the
// digits begin at the year; otherwise the section at the cursor is selected, so
// the digit replaces it from its start instead of being refused as one too many.
// Gives where the digits begin, counted in the text's digits.
int selectSectionForDigit(QDateTimeEdit* edit, bool& whole)
{
    QLineEdit* line = textFieldOf(edit);
    const QString text = line->text();
    whole = line->hasSelectedText() && line->selectedText() == text;
    int at = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    if (whole) {
        edit->setSelectedSection(edit->sectionAt(0));
        return 0;
    }
    // The cursor after a section's last digit belongs to that section.
    if (at > 0 && (at >= text.size() || !text.at(at).isDigit()) && text.at(at - 1).isDigit())
        --at;
    while (at > 0 && text.at(at - 1).isDigit())
        --at;
    // The section at the cursor, selected from its first digit.
    edit->setSelectedSection(edit->currentSection());
    if (line->hasSelectedText())
        at = line->selectionStart();
    int digits = 0;
    for (int i = 0; i < at && i < text.size(); ++i)
        if (text.at(i).isDigit())
            ++digits;
    return digits;
}

// The display format of the edit as its digits read ("yyyyMMddHHmm"); empty
// for an edit without a whole date.
QString digitFormatOf(const QDateTimeEdit* edit)
{
    const QString shown = edit->displayFormat();
    if (!shown.startsWith(QLatin1String("yyyy-MM-dd")))
        return {};
    QString out;
    for (const QChar c : shown)
        if (c.isLetter())
            out += c;
    return out;
}

DateRefusal& dateRefusal()
{
    static DateRefusal refusal;
    return refusal;
}

// After a plain click into the text (no text dragged over), the section under
// the cursor is selected.
void selectClickedSection(QDateTimeEdit* edit)
{
    QTimer::singleShot(0, edit, [guard = QPointer<QDateTimeEdit>(edit)] {
        QLineEdit* line = guard ? textFieldOf(guard) : nullptr;
        if (line && guard->hasFocus() && !line->hasSelectedText() && !guard->isReadOnly())
            guard->setSelectedSection(guard->currentSection());
    });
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
    if (event->type() == QEvent::KeyPress) {
        if (auto* edit = qobject_cast<QDateTimeEdit*>(watched))
            if (!dateKey(edit, static_cast<QKeyEvent*>(event)))
                return true;
    } else if (event->type() == QEvent::FocusOut || event->type() == QEvent::MouseButtonPress ||
               event->type() == QEvent::Wheel) {
        if (typedInto_ && dateEditOf(watched) == typedInto_) {
            const bool elsewhere = event->type() == QEvent::FocusOut &&
                                   (static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason ||
                                    static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason);
            // Another window or a popup taking the focus is no leaving.
            if (!elsewhere && !finishTyping() && event->type() != QEvent::FocusOut)
                return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            if (QDateTimeEdit* edit = dateEditOf(watched); edit && watched != edit)
                selectClickedSection(edit);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // A press that reaches the dialog itself: no control of it took it.
        auto* w = qobject_cast<QWidget*>(watched);
        auto* e = static_cast<QMouseEvent*>(event);
        if (w && w->isWindow() && w->windowType() == Qt::Dialog && e->button() == Qt::LeftButton &&
            w->windowHandle() && w->windowHandle()->frameMargins().isNull()) {
            dragged_ = w;
            grab_ = e->globalPosition().toPoint() - w->pos();
        }
        return QObject::eventFilter(watched, event);
    }
    case QEvent::MouseMove:
        if (dragged_ && (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton))
            dragged_->move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - grab_);
        return QObject::eventFilter(watched, event);
    case QEvent::MouseButtonRelease:
        dragged_ = nullptr;
        return QObject::eventFilter(watched, event);
    default:
        break;
    }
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

// The last digit of a date is kept from the edit too: the filter sets that date itself.
bool PresentationFilter::dateKey(QDateTimeEdit* edit, const QKeyEvent* key)
{
    const QString digitFormat = digitFormatOf(edit);
    QLineEdit* line = textFieldOf(edit);
    if (digitFormat.isEmpty() || !line || edit->isReadOnly())
        return true;
    const bool digit =
        key->text().size() == 1 && key->text().at(0).isDigit() && !(key->modifiers() & Qt::ControlModifier);
    if (typedInto_ && typedInto_ != edit)
        finishTyping();
    if (!digit) {
        if (!typedInto_)
            return true;
        if (key->key() == Qt::Key_Backspace) {
            typed_.digits.chop(1);
            return true;
        }
        // A modifier pressed alone ends nothing.
        if (key->key() == Qt::Key_Shift || key->key() == Qt::Key_Control || key->key() == Qt::Key_Alt ||
            key->key() == Qt::Key_Meta)
            return true;
        return finishTyping();
    }
    if (!typedInto_) {
        typedInto_ = edit;
        typedBefore_ = edit->dateTime();
        typed_ = TypedDate{};
        typed_.before = line->text();
        typed_.start = selectSectionForDigit(edit, typed_.whole);
    }
    typed_.digits += key->text();
    if (typed_.start + typed_.digits.size() < typedPlaces(typed_))
        return true;
    // The last section reached: the date is taken here, whatever the edit made of the digits.
    finishTyping();
    return false;
}

bool PresentationFilter::finishTyping()
{
    QPointer<QDateTimeEdit> edit = typedInto_;
    typedInto_ = nullptr;
    if (!edit || typed_.digits.isEmpty())
        return true;
    const QDateTime made = typedDateTime(typed_, digitFormatOf(edit));
    if (made.isValid() && made >= edit->minimumDateTime() && made <= edit->maximumDateTime()) {
        // Typed over the same date, the edit may still show its half-typed text.
        edit->setDateTime(made);
        if (QLineEdit* line = textFieldOf(edit); line && edit->hasFocus())
            line->setCursorPosition(int(line->text().size()));
        return true;
    }
    const QString message = wrongDateMessage(typedText(typed_));
    edit->setDateTime(typedBefore_);
    // After the focus change or the key press has run its course.
    QTimer::singleShot(0, edit, [edit, message] {
        if (!edit)
            return;
        if (dateRefusal())
            dateRefusal()(edit, message);
        edit->setFocus();
        edit->selectAll();
    });
    return false;
}

void setDateRefusal(DateRefusal refusal) { dateRefusal() = std::move(refusal); }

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
