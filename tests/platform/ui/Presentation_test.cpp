// Dates, weekdays and window sizes whatever the locale the program starts
// under: the formats under forced C, Korean, English and German default
// locales, Qt's own texts in Korean, windows kept inside the screen.
#include "platform/ui/Presentation.h"
#include "support/Typing.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimeEdit>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// The locales a workstation may start under; widgets take the default one when made.
const QLocale kStartLocales[] = {QLocale::c(), QLocale(QLocale::Korean, QLocale::SouthKorea),
                                 QLocale(QLocale::English, QLocale::UnitedStates),
                                 QLocale(QLocale::German, QLocale::Germany)};

}  // namespace

class Presentation : public ::testing::Test {
protected:
    void SetUp() override { qApp->installEventFilter(&filter); }
    void TearDown() override
    {
        qApp->removeEventFilter(&filter);
        QLocale::setDefault(before);
    }
    const QLocale before;
    qvs::PresentationFilter filter;
};

TEST_F(Presentation, DatesAndWeekdaysReadTheSameUnderEveryLocale)
{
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
        form.show();
        EXPECT_EQ(plain->text(), "2026-12-17");
        EXPECT_EQ(designed->text(), "2026-12-17");
        EXPECT_EQ(stamp->text(), "2026-12-17 09:05");
        EXPECT_EQ(seconds->text(), "2026-12-17 09:05:07");
        EXPECT_EQ(time->text(), "09:05");  // no date: left as it is
        // An edit made after the form was shown is covered as well.
        auto* later = new QDateEdit(QDate(2027, 1, 4), &form);
        later->show();
        EXPECT_EQ(later->text(), "2027-01-04");
    }
}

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
        QDateTimeEdit* edit = c.withTime ? new QDateTimeEdit(QDateTime(QDate(2026, 12, 28), QTime(14, 30)), &form)
                                         : new QDateEdit(QDate(2026, 12, 28), &form);
        if (c.withTime)
            edit->setDisplayFormat("yyyy-MM-dd HH:mm");
        edit->setCalendarPopup(true);
        edit->move(0, 40);
        edit->resize(200, 24);
        form.show();
        form.activateWindow();
        other->setFocus();
        QApplication::processEvents();
        QLineEdit* line = textField(edit);
        switch (c.start) {
        case Start::ClickAt:
            clickIntoText(edit, c.position);
            ASSERT_TRUE(edit->hasFocus());
            break;
        case Start::CursorAt:
            edit->setFocus();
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

TEST_F(Presentation, WindowsFitInsideTheAvailableArea)
{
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
        EXPECT_EQ(qvs::fitInside(c.frame, area), c.fitted);
    }
}

TEST_F(Presentation, AShownWindowIsNoLargerThanItsScreen)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog big;
    big.resize(available.width() + 600, available.height() + 400);
    big.show();
    EXPECT_TRUE(available.contains(big.frameGeometry())) << big.width() << "x" << big.height();
    QDialog small;
    small.resize(200, 100);
    small.show();
    EXPECT_EQ(small.size(), QSize(200, 100));
}

TEST_F(Presentation, QtsOwnTextsAreKoreanOnceTheLocaleIsSet)
{
    QLocale::setDefault(QLocale::c());
    ASSERT_TRUE(qvs::useKoreanLocale(*qApp)) << "qt6-translations-l10n is not installed";
    EXPECT_EQ(QLocale().language(), QLocale::Korean);
    EXPECT_EQ(QLocale().territory(), QLocale::SouthKorea);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "취소");
    QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "예(&Y)");
    EXPECT_EQ(box.button(QMessageBox::No)->text(), "아니요(&N)");
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), "확인");
    QDateEdit e(QDate(2026, 12, 17));
    EXPECT_EQ(e.locale().dayName(4, QLocale::ShortFormat), "목");
    for (QTranslator* t : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}
