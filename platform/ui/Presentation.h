#pragma once
// How every window presents itself, whatever the machine's locale: the Korean
// locale with Qt's own texts in Korean, dates as "yyyy-MM-dd" with the Korean
// day of the week, windows no larger than the screen they open on, and rows of
// trees and lists that leave room around their text.
#include <QDateTimeEdit>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QProxyStyle>
#include <QString>
#include <functional>

#include "platform/ui/TypedDate.h"

class QApplication;
class QDate;
class QKeyEvent;
class QRect;
class QWidget;

namespace qvs {

// "2026-12-17".
QString dateText(const QDate& date);
// The short Korean name of the day of the week: "목".
QString weekdayName(const QDate& date);

// The application's locale becomes Korean (South Korea) and Qt's own texts
// (standard buttons, file dialog, calendar) are read from Qt's Korean
// translations; false when those are not installed (the texts stay English).
bool useKoreanLocale(QApplication& app);

// A date edit shows "yyyy-MM-dd", followed by " HH:mm" or " HH:mm:ss" where it
// shows the time too; an edit without a whole date (a time edit) is left alone.
void applyDateFormat(QDateTimeEdit* edit);

// The geometry of a window of `frame` (its frame, title bar included) moved
// and shrunk as little as needed to lie inside `available`.
QRect fitInside(const QRect& frame, const QRect& available);
// Moves and shrinks a top-level window into its screen's available area.
void fitToScreen(QWidget* window);

// Watches the whole application: a date edit takes the date format when it is
// polished, a top-level window fits its screen when it is shown, and a dialog
// the window system gives no frame (no window manager draws title bars) moves
// when dragged by its background with the left button, as a framed one moves
// by its title bar. A window made later is covered as well; nothing has to be
// called by a screen.
// A date edit takes typed digits wherever the clerk clicked or put the cursor:
// a click selects the section under it, and a digit typed at the start of a
// section, or over the whole selected text, replaces that section (the edit
// then moves on to the next section by itself), so "20270105" typed from the
// year gives 2027-01-05. The digits typed make one date or none: when the
// last section is reached, or the clerk leaves the edit, presses Enter, clicks
// into it or presses another key, a date the digits do not make whole (a day
// that does not exist, a section half typed, only the year of a whole date
// typed over) is refused: the edit takes back its date, the refusal is told
// (setDateRefusal) and the focus returns to it.
class PresentationFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // False when the key is refused and must not reach the edit.
    bool dateKey(QDateTimeEdit* edit, const QKeyEvent* key);
    // Ends the typing begun in the edit: its date set, or refused. False when refused.
    bool finishTyping();

    QPointer<QWidget> dragged_;  // the frameless dialog being moved
    QPoint grab_;                // where it was taken, from its corner
    QPointer<QDateTimeEdit> typedInto_;  // the edit digits are being typed into
    TypedDate typed_;
    QDateTime typedBefore_;  // its date when the typing began
};

// How a refused typed date is told to the clerk (the program's message box);
// `edit` is the date edit, `text` the message. Nothing is told without one.
using DateRefusal = std::function<void(QWidget* edit, const QString& text)>;
void setDateRefusal(DateRefusal refusal);

// The margin above and below the text of a row of a tree or a list, in pixels.
constexpr int kItemRowMargin = 3;

// The application's style, but every row of a tree, a list or a drop-down list
// at least its font's line height plus kItemRowMargin above and below: the
// fonts the forms name (굴림체 on NanumGothicCoding) have no leading, their
// Hangul fills the whole line, and rows at that height run into each other.
class PresentationStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
};

// The Korean locale and texts, the filter and the style, installed on the
// application; false when Qt's Korean translations are missing.
bool installPresentation(QApplication& app);

}  // namespace qvs
