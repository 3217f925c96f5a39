// Dates, weekdays and window sizes whatever the locale the program starts
// under: the formats under forced C, Korean, English and German default
// locales, Qt's own texts in Korean, windows kept inside the screen; rows of
// trees and lists as tall as their Hangul and a margin.
#include "platform/ui/Presentation.h"
#include "support/Typing.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimeEdit>
#include <QTranslator>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The locales a workstation may start under; widgets take the default one when made.
const QLocale kStartLocales[] = {QLocale::c(), QLocale(QLocale::Korean, QLocale::SouthKorea),
                                 QLocale(QLocale::English, QLocale::UnitedStates),
                                 QLocale(QLocale::German, QLocale::Germany)};

}  // namespace

// Runs each test with the filter watching the whole application, and puts the default locale back
// afterwards, since the tests change it for the process.
class Presentation : public ::testing::Test {
protected:
    // A filter on the application object gets the events of the widgets before they do, so no test
    // has to attach it to its own edits or dialogs.
    void SetUp() override { qApp->installEventFilter(&filter); }
    void TearDown() override
    {
        qApp->removeEventFilter(&filter);
        QLocale::setDefault(before);
    }
    // Built with the fixture, before a test body calls setDefault: a default-constructed QLocale
    // is a copy of the default at that moment.
    const QLocale before;
    qvs::PresentationFilter filter;
};

TEST_F(Presentation, DatesAndWeekdaysReadTheSameUnderEveryLocale)
{
    // The last case is a null date, which must give empty texts rather than a placeholder.
    struct Case {
        QDate date;
        const char *text, *weekday;
    } cases[] = {{{2026, 12, 17}, "2026-12-17", "목"}, {{2012, 9, 1}, "2012-09-01", "토"},
                 {{2024, 1, 7}, "2024-01-07", "일"},   {{2024, 2, 29}, "2024-02-29", "목"},
                 {{}, "", ""}};
    for (const QLocale& l : kStartLocales) {
        QLocale::setDefault(l);
        for (const Case& c : cases) {
            SCOPED_TRACE(l.name().toStdString() + " " + c.text);
            EXPECT_EQ(qvs::dateText(c.date), QString::fromUtf8(c.text));
            EXPECT_EQ(qvs::weekdayName(c.date), QString::fromUtf8(c.weekday));
        }
    }
}

// The date part of a format is replaced whatever it was, while the time part decides what follows
// it: "h:mm AP" becomes hours and minutes of 24, and only a format with seconds keeps them.
TEST_F(Presentation, DateEditsShowYearMonthDayWhateverTheLocaleOrTheirFormat)
{
    for (const QLocale& l : kStartLocales) {
        QLocale::setDefault(l);
        SCOPED_TRACE(l.name().toStdString());
        QWidget form;
        auto* plain = new QDateEdit(QDate(2026, 12, 17), &form);  // the locale's own format
        auto* designed = new QDateEdit(QDate(2026, 12, 17), &form);
        designed->setDisplayFormat("dd.MM.yy");
        auto* stamp = new QDateTimeEdit(QDateTime(QDate(2026, 12, 17), QTime(9, 5, 7)), &form);
        stamp->setDisplayFormat("d MMM yyyy h:mm AP");
        auto* seconds = new QDateTimeEdit(QDateTime(QDate(2026, 12, 17), QTime(9, 5, 7)), &form);
        seconds->setDisplayFormat("M/d/yy HH:mm:ss");
        auto* time = new QTimeEdit(QTime(9, 5), &form);
        time->setDisplayFormat("HH:mm");
        // No events are processed between this and the checks, so the new formats must be in place
        // when show() returns.
        form.show();
        EXPECT_EQ(plain->text(), "2026-12-17");
        EXPECT_EQ(designed->text(), "2026-12-17");
        EXPECT_EQ(stamp->text(), "2026-12-17 09:05");
        EXPECT_EQ(seconds->text(), "2026-12-17 09:05:07");
        EXPECT_EQ(time->text(), "09:05");  // no date: left as it is
        // An edit made after the form was shown is covered as well.
        auto* later = new QDateEdit(QDate(2027, 1, 4), &form);
        // A child added to a window already visible stays hidden until it is shown itself, and
        // that is when the filter can meet it.
        later->show();
        EXPECT_EQ(later->text(), "2027-01-04");
    }
}

// Typing starts at the beginning of the section clicked, not at the digit under the mouse, and
// runs on into the next sections. In 2026-12-28 position 6 is the second digit of the month:
// "0415" still sets month 04 and day 15 and leaves the year. With a time, "030915" from the day
// gives day 03, then 09:15.
TEST_F(Presentation, DateEditsTakeTypedDigitsWhereverTheClerkClickedOrSelected)
{
    enum class Start { ClickAt, CursorAt, SelectAll };
    struct Case {
        const char* name;
        bool withTime;
        Start start;
        int position;  // the character clicked or the cursor's place
        const char* typed;
        const char* shown;
    } cases[] = {
        {"a click into the year, then the year", false, Start::ClickAt, 2, "2027", "2027-12-28"},
        {"a click into the year, then the whole date", false, Start::ClickAt, 1, "20270105", "2027-01-05"},
        {"a click into the day", false, Start::ClickAt, 9, "03", "2026-12-03"},
        {"a click into the month, then month and day", false, Start::ClickAt, 6, "0415", "2026-04-15"},
        {"the whole text selected", false, Start::SelectAll, 0, "20270105", "2027-01-05"},
        {"the cursor at the start", false, Start::CursorAt, 0, "20270105", "2027-01-05"},
        {"the cursor at the month's start", false, Start::CursorAt, 5, "0302", "2026-03-02"},
        {"a date and time, from its day", true, Start::ClickAt, 9, "030915", "2026-12-03 09:15"},
    };
    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget form;
        auto* other = new QLineEdit(&form);
        // A QDateEdit is a QDateTimeEdit, so one pointer serves both; only the one with a time
        // needs a format that shows it.
        QDateTimeEdit* edit = c.withTime ? new QDateTimeEdit(QDateTime(QDate(2026, 12, 28), QTime(14, 30)), &form)
                                         : new QDateEdit(QDate(2026, 12, 28), &form);
        if (c.withTime)
            edit->setDisplayFormat("yyyy-MM-dd HH:mm");
        edit->setCalendarPopup(true);
        // Without a layout both children start at the form's corner; moved down, the edit is not
        // covered by or covering the other field when it is clicked.
        edit->move(0, 40);
        edit->resize(200, 24);
        form.show();
        form.activateWindow();
        // The focus starts elsewhere, so the edit gains it through the click or setFocus() below,
        // as when a clerk comes from another field.
        other->setFocus();
        QApplication::processEvents();
        QLineEdit* line = textField(edit);
        switch (c.start) {
        case Start::ClickAt:
            clickIntoText(edit, c.position);
            // Stops here if the click missed the edit, since the typed digits would then prove
            // nothing.
            ASSERT_TRUE(edit->hasFocus());
            break;
        case Start::CursorAt:
            edit->setFocus();
            // Cleared so that the cursor's place alone, not a selection, decides where the digits
            // go.
            line->deselect();
            line->setCursorPosition(c.position);
            break;
        case Start::SelectAll:
            edit->setFocus();
            line->selectAll();
            break;
        }
        typeText(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit->text().toStdString(), c.shown);
    }
}

// Digits are collected until they name a whole date; only then is it taken or refused. A refusal
// puts the former date back and tells the date as typed, with an underscore for each digit not
// given: "20251" reads 2025-1_-__. After a click into one section the others keep their values, so
// 02 typed over the month of 2026-12-31 is refused as 2026-02-31 instead of moving to another day.
TEST_F(Presentation, TypedDigitsMakeOneDateOrAreRefusedWithTheDateTheyName)
{
    enum class Start { ClickAt, SelectAll };
    // With Nothing the last digit typed must settle the date by itself; Leave and Enter settle one
    // that is still incomplete.
    enum class End { Nothing, Leave, Enter };
    struct Case {
        const char* name;
        const char* format;  // the edit's display format
        QDateTime before;
        Start start;
        int position;  // the character clicked
        const char* typed;
        End end;
        const char* shown;    // the edit's text afterwards
        const char* refused;  // the date named by the message, nullptr: none
    } cases[] = {
        {"a whole date that exists", "yyyy-MM-dd", {{2026, 12, 28}, {}}, Start::SelectAll, 0, "20240229", End::Nothing,
         "2024-02-29", nullptr},
        {"the date it shows typed over it", "yyyy-MM-dd", {{2026, 12, 31}, {}}, Start::SelectAll, 0, "20261231",
         End::Nothing, "2026-12-31", nullptr},
        {"a late day of the month it shows", "yyyy-MM-dd", {{2026, 12, 28}, {}}, Start::SelectAll, 0, "20261231",
         End::Nothing, "2026-12-31", nullptr},
        {"a day the month lacks", "yyyy-MM-dd", {{2026, 12, 28}, {}}, Start::SelectAll, 0, "20250230", End::Nothing,
         "2026-12-28", "2025-02-30"},
        {"the 31st of a 30-day month", "yyyy-MM-dd", {{2026, 12, 28}, {}}, Start::SelectAll, 0, "20260431",
         End::Nothing, "2026-12-28", "2026-04-31"},
        {"a month past December", "yyyy-MM-dd", {{2026, 12, 28}, {}}, Start::SelectAll, 0, "20251301", End::Nothing,
         "2026-12-28", "2025-13-01"},
        {"only the year of a whole date, then leaving", "yyyy-MM-dd", {{2026, 12, 28}, {}}, Start::SelectAll, 0, "2025",
         End::Leave, "2026-12-28", "2025-__-__"},
        {"year and month, then Enter", "yyyy-MM-dd", {{2026, 12, 28}, {}}, Start::SelectAll, 0, "202503", End::Enter,
         "2026-12-28", "2025-03-__"},
        {"a half typed month, then leaving", "yyyy-MM-dd", {{2026, 12, 28}, {}}, Start::SelectAll, 0, "20251",
         End::Leave, "2026-12-28", "2025-1_-__"},
        {"a click into the year, then the year and leaving", "yyyy-MM-dd", {{2026, 12, 28}, {}}, Start::ClickAt, 2,
         "2027", End::Leave, "2027-12-28", nullptr},
        {"a click into the day, then one digit and leaving", "yyyy-MM-dd", {{2026, 12, 28}, {}}, Start::ClickAt, 9,
         "3", End::Leave, "2026-12-28", "2026-12-3_"},
        {"a click into the month, the other sections keeping a day it lacks", "yyyy-MM-dd", {{2026, 12, 31}, {}},
         Start::ClickAt, 6, "02", End::Leave, "2026-12-31", "2026-02-31"},
        {"a date past the edit's last", "yyyy-MM-dd", {{2026, 12, 28}, {}}, Start::SelectAll, 0, "99991231",
         End::Nothing, "2026-12-28", "9999-12-31"},
        {"a date and time with a day that does not exist", "yyyy-MM-dd HH:mm", {{2026, 12, 28}, {14, 30}},
         Start::SelectAll, 0, "202602300915", End::Nothing, "2026-12-28 14:30", "2026-02-30 09:15"},
        {"a date and time typed whole", "yyyy-MM-dd HH:mm", {{2026, 12, 28}, {14, 30}}, Start::SelectAll, 0,
         "202602270915", End::Nothing, "2026-02-27 09:15", nullptr},
    };
    QStringList told;
    // Collects the messages in a list, so the cases can compare them.
    qvs::setDateRefusal([&](QWidget*, const QString& text) { told << text; });
    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that the comparison below also shows a second message or one
        // left over.
        told.clear();
        QWidget form;
        auto* other = new QLineEdit(&form);
        // The cases without a time pass a null QTime, which QDateTime turns into midnight.
        auto* edit = new QDateTimeEdit(c.before, &form);
        edit->setDisplayFormat(c.format);
        // This makes 9999-12-31, a real date, one that the edit has to refuse.
        edit->setMaximumDate(QDate(2099, 12, 31));
        edit->move(0, 40);
        edit->resize(200, 24);
        form.show();
        form.activateWindow();
        other->setFocus();
        QApplication::processEvents();
        if (c.start == Start::ClickAt) {
            clickIntoText(edit, c.position);
            ASSERT_TRUE(edit->hasFocus());
        } else {
            edit->setFocus();
            textField(edit)->selectAll();
        }
        typeText(edit, QString::fromLatin1(c.typed));
        if (c.end == End::Leave) {
            // Taking the focus away is what ends the entry here; after a refusal the edit must
            // have got it back by the checks below.
            other->setFocus();
        } else if (c.end == End::Enter) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
        }
        // Delivers what the typing, the leaving or Enter may still have queued, before text,
        // messages and focus are read.
        QApplication::processEvents();
        EXPECT_EQ(edit->text().toStdString(), c.shown);
        // The lists must be equal, so a refused date is told exactly once and an accepted one not
        // at all.
        EXPECT_EQ(told, c.refused ? QStringList{qvs::wrongDateMessage(QString::fromLatin1(c.refused))} : QStringList{});
        // A refused date leaves the clerk in the edit, its text selected.
        if (c.refused) {
            EXPECT_TRUE(edit->hasFocus());
        }
    }
    // The handler refers to the local list, so it is replaced before the list goes out of scope.
    qvs::setDateRefusal({});
}

// The size is cut to the area first and the position moved afterwards, so a window too high for
// the area ends up at its top edge with its full height.
TEST_F(Presentation, WindowsFitInsideTheAvailableArea)
{
    // The area starts at y 30, so code that took 0 for the top would fail. Its right edge is at
    // 1600 and its bottom at 1000.
    const QRect area(0, 30, 1600, 970);
    struct Case {
        QRect frame, fitted;
    } cases[] = {
        {{100, 100, 800, 600}, {100, 100, 800, 600}},     // inside: untouched
        {{100, 100, 900, 1040}, {100, 30, 900, 970}},     // too high: shrunk to the area's height
        {{1200, 500, 800, 600}, {800, 400, 800, 600}},    // past the right and bottom: moved in
        {{-50, 0, 400, 300}, {0, 30, 400, 300}},          // above and left of the area: moved in
        {{0, 0, 2400, 1200}, {0, 30, 1600, 970}},         // larger both ways: the whole area
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1,%2 %3x%4").arg(c.frame.x()).arg(c.frame.y()).arg(c.frame.width()).arg(c.frame.height()).toStdString());
        // For the frame at 1200,500 of 800 by 600 the new place is 1600 - 800 = 800 and 1000 - 600
        // = 400.
        EXPECT_EQ(qvs::fitInside(c.frame, area), c.fitted);
    }
}

TEST_F(Presentation, AShownWindowIsNoLargerThanItsScreen)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog big;
    // Larger than the screen both ways on whatever screen the test runs, since the size is taken
    // from the screen itself.
    big.resize(available.width() + 600, available.height() + 400);
    big.show();
    // The frame geometry counts title bar and borders too, so the outer window has to fit, not
    // only its contents.
    EXPECT_TRUE(available.contains(big.frameGeometry())) << big.width() << "x" << big.height();
    QDialog small;
    small.resize(200, 100);
    small.show();
    // A window that fits already keeps the size it was given.
    EXPECT_EQ(small.size(), QSize(200, 100));
}

// Without a frame from the window system (no window manager), a dialog moves
// when dragged with the left button by its background; a control keeps its
// own press, and another button or a framed window does not move.
TEST_F(Presentation, AFramelessDialogMovesWhenDraggedByItsBackground)
{
    // As every dialog shows where no window manager runs.
    QDialog d(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    d.resize(300, 200);
    auto* label = new QLabel("수납일자", &d);
    label->setGeometry(10, 10, 80, 20);
    auto* button = new QPushButton("승인", &d);
    button->setGeometry(100, 10, 80, 20);
    d.move(100, 100);
    d.show();
    QCoreApplication::processEvents();
    // The rest depends on the window really having no frame; windowHandle() exists only once the
    // dialog has been shown.
    ASSERT_TRUE(d.windowHandle()->frameMargins().isNull());
    // Sends press, move and release straight to one widget, with local and global positions moved
    // by the same distance. The move names no button of its own but carries the held one in its
    // buttons, which is how Qt reports a drag; the release carries none any more.
    auto drag = [](QWidget* at, QPoint by, Qt::MouseButton button) {
        const QPoint start = at->mapToGlobal(QPoint(5, 5));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(start), button, button, Qt::NoModifier);
        QApplication::sendEvent(at, &press);
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5) + by, QPointF(start + by), Qt::NoButton, button,
                         Qt::NoModifier);
        QApplication::sendEvent(at, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5) + by, QPointF(start + by), button,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(at, &release);
    };
    // Read back instead of taken as (100, 100), since the window system may place a window
    // elsewhere.
    const QPoint at = d.pos();
    // The label does not take the press for itself, so dragging it counts as dragging the
    // background.
    drag(label, {40, 25}, Qt::LeftButton);
    EXPECT_EQ(d.pos(), at + QPoint(40, 25));
    drag(&d, {-15, 5}, Qt::LeftButton);
    // The second drag adds to the first: 40 - 15 = 25 and 25 + 5 = 30.
    EXPECT_EQ(d.pos(), at + QPoint(25, 30));
    // Neither drag may move the dialog: the button keeps its left press, and the right button does
    // not drag.
    drag(button, {40, 25}, Qt::LeftButton);
    drag(label, {40, 25}, Qt::RightButton);
    EXPECT_EQ(d.pos(), at + QPoint(25, 30));
    // After the release a move of the mouse alone leaves it.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(500, 500), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // No button is held in this event, so a dialog that forgot the release would jump here.
    QApplication::sendEvent(label, &move);
    EXPECT_EQ(d.pos(), at + QPoint(25, 30));

    // A dialog with a frame moves by its title bar only.
    QDialog framed;
    framed.resize(300, 200);
    framed.move(100, 100);
    framed.show();
    QCoreApplication::processEvents();
    // Without margins this would be the frameless case again and the check below would mean
    // nothing.
    ASSERT_FALSE(framed.windowHandle()->frameMargins().isNull());
    const QPoint stays = framed.pos();
    drag(&framed, {40, 25}, Qt::LeftButton);
    EXPECT_EQ(framed.pos(), stays);
}

TEST_F(Presentation, QtsOwnTextsAreKoreanOnceTheLocaleIsSet)
{
    // Starts from the C locale, so that Korean below can only come from useKoreanLocale.
    QLocale::setDefault(QLocale::c());
    ASSERT_TRUE(qvs::useKoreanLocale(*qApp)) << "qt6-translations-l10n is not installed";
    EXPECT_EQ(QLocale().language(), QLocale::Korean);
    EXPECT_EQ(QLocale().territory(), QLocale::SouthKorea);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "취소");
    // Made after the translators are in place, as the button texts are looked up when the buttons
    // are made.
    QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "예(&Y)");
    EXPECT_EQ(box.button(QMessageBox::No)->text(), "아니요(&N)");
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), "확인");
    QDateEdit e(QDate(2026, 12, 17));
    // Qt counts weekdays from Monday as 1, so 4 is Thursday; the edit's date plays no part.
    EXPECT_EQ(e.locale().dayName(4, QLocale::ShortFormat), "목");
    // TearDown restores the locale but not the translators, which would leave Korean texts to
    // later tests. findChildren returns a list of its own, so deleting inside the loop does not
    // disturb it.
    for (QTranslator* t : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

// Rows are measured in five views, because a tree, a list and the various drop-down lists may each
// size their rows in a different way.
TEST_F(Presentation, RowsOfTreesListsAndDropDownListsLeaveRoomAroundTheirHangul)
{
    // QApplication takes ownership of the style, so it is not deleted here.
    QApplication::setStyle(new qvs::PresentationStyle);  // as the program's start installs it
    QFont font(QStringLiteral("NanumGothicCoding"));     // what the forms' 굴림체 is drawn with
    // A size in pixels keeps the measured heights independent of the screen's resolution.
    font.setPixelSize(12);
    const QStringList texts = {QStringLiteral("검진종류"), QStringLiteral("선택하세요!!!"), QStringLiteral("배치후")};
    QWidget form;
    form.setFont(font);
    auto* tree = new QTreeWidget(&form);
    tree->setHeaderHidden(true);
    auto* list = new QListWidget(&form);
    auto* plain = new QComboBox(&form);
    auto* editable = new QComboBox(&form);
    editable->setEditable(true);
    auto* columns = new QComboBox(&form);  // code and name columns, as the code combos have
    columns->setView(new QTreeView(columns));
    for (const QString& t : texts) {
        // The same texts go into each view in the same order, so texts[row] below is the text of
        // that row.
        new QTreeWidgetItem(tree, {t});
        list->addItem(t);
        for (QComboBox* c : {plain, editable, columns})
            c->addItem(t);
    }
    QFont large = font;
    large.setPixelSize(20);
    // This row must grow with its own 20 pixel font; measuring it by the form's 12 pixels would
    // make it too low.
    tree->topLevelItem(2)->setFont(0, large);  // an item with a font of its own
    form.show();

    struct Case {
        const char* name;
        QAbstractItemView* view;
        QComboBox* combo;
    } cases[] = {{"tree", tree, nullptr},
                 {"list", list, nullptr},
                 {"combo", plain->view(), plain},
                 {"editable combo", editable->view(), editable},
                 {"two-column combo", columns->view(), columns}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.combo)
            c.combo->showPopup();
        QAbstractItemModel* model = c.view->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            // Only the enlarged tree item carries a font; the other rows give an invalid value and
            // are measured with the form's.
            const QVariant own = index.data(Qt::FontRole);
            const QFontMetrics fm(own.isValid() ? own.value<QFont>() : font);
            // The height of the drawn glyphs themselves, which may differ from the font's stated
            // height when Hangul comes from a substitute font.
            const int glyphs = fm.tightBoundingRect(texts[row]).height();
            const int height = c.view->visualRect(index).height();
            // The margin counts twice, once above and once below the line.
            EXPECT_GE(height, fm.height() + 2 * qvs::kItemRowMargin) << row;
            EXPECT_GE(height, glyphs + 2 * qvs::kItemRowMargin) << row;
        }
        if (c.combo)
            c.combo->hidePopup();
    }
}
