#pragma once
// How every window presents itself, whatever the machine's locale: the Korean
// locale with Qt's own texts in Korean, dates as "yyyy-MM-dd" with the Korean
// day of the week, windows no larger than the screen they open on, and rows of
// trees and lists that leave room around their text.
#include <QObject>
#include <QProxyStyle>
#include <QString>

class QApplication;
class QDate;
class QDateTimeEdit;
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
// polished, a top-level window fits its screen when it is shown. A window made
// later is covered as well; nothing has to be called by a screen.
class PresentationFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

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
