// Dates, weekdays and window sizes whatever the locale the program starts
// under: the formats under forced C, Korean, English and German default
// locales, Qt's own texts in Korean, windows kept inside the screen; rows of
// trees and lists as tall as their Hangul and a margin.
#include "platform/ui/Presentation.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialog>
#include <QFontMetrics>
#include <QListWidget>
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

TEST_F(Presentation, RowsOfTreesListsAndDropDownListsLeaveRoomAroundTheirHangul)
{
    QApplication::setStyle(new qvs::PresentationStyle);  // as the program's start installs it
    QFont font(QStringLiteral("NanumGothicCoding"));     // what the forms' 굴림체 is drawn with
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
        new QTreeWidgetItem(tree, {t});
        list->addItem(t);
        for (QComboBox* c : {plain, editable, columns})
            c->addItem(t);
    }
    QFont large = font;
    large.setPixelSize(20);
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
            const QVariant own = index.data(Qt::FontRole);
            const QFontMetrics fm(own.isValid() ? own.value<QFont>() : font);
            const int glyphs = fm.tightBoundingRect(texts[row]).height();
            const int height = c.view->visualRect(index).height();
            EXPECT_GE(height, fm.height() + 2 * qvs::kItemRowMargin) << row;
            EXPECT_GE(height, glyphs + 2 * qvs::kItemRowMargin) << row;
        }
        if (c.combo)
            c.combo->hidePopup();
    }
}
