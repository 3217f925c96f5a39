#include "app/kit/ListPeriod.h"
#include "app/kit/FilterStrip.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// One examinee's list starts 730 days before the first date (a day short of two
// years across a leap day); a list of everyone keeps the dates as chosen.
TEST(KitListPeriod, OneExamineesListStarts730DaysEarlier)
{
    const struct {
        QDate from, to;
        const char* patnum;
        const char *start, *end;
    } cases[] = {
        {{2026, 3, 5}, {2026, 3, 9}, "", "20260305", "20260309"},
        {{2026, 3, 5}, {2026, 3, 9}, "P000001", "20240305", "20260309"},
        {{2025, 1, 1}, {2025, 1, 1}, "P000001", "20230102", "20250101"},
    };
    for (const auto& c : cases) {
        QDateEdit from(c.from), to(c.to);
        const kit::ListPeriod p = kit::VisitListPeriod(&from, &to, QString::fromUtf8(c.patnum));
        EXPECT_EQ(p.from, c.start) << c.patnum;
        EXPECT_EQ(p.to, c.end) << c.patnum;
    }
}

namespace {

// A strip with the controls a visit list reads, as the forms name them.
struct KitStripForm {
    QDateEdit from{QDate(2026, 3, 5)}, to{QDate(2026, 3, 9)};
    QComboBox sbk, typ, knd, seq;
    QLineEdit pat, cst;
    QLabel sortyp{QStringLiteral("PNM")}, sortp2{QStringLiteral("A")};
    QDateEdit* dtp_FromDate = &from;
    QDateEdit* dtp_ToDate = &to;
    QComboBox *cbx_sbk = &sbk, *cbx_typ = &typ, *cbx_knd = &knd, *cbx_seq = &seq;
    QLineEdit *ed_pat = &pat, *ed_cst = &cst;
    QLabel *pn_sortyp = &sortyp, *pn_sortp2 = &sortp2;
};
struct KitStripFilter {
    QString from, to, PATNUM, EXMSBK, EXMTYP, EXMKND, EXMSEQ, CUSTCD, JUGTYP = QStringLiteral("own");
    QString sortKey, sortDirection;
};

}  // namespace

// The filter takes the period, the trimmed examinee and workplace, the codes the
// combos hold (none for "선택하세요!!!") and the sort; the list's own fields stay.
TEST(KitListPeriod, StripFilterReadsTheWholeStrip)
{
    KitStripForm ui;
    for (QComboBox* c : {&ui.sbk, &ui.typ, &ui.knd, &ui.seq})
        c->addItem(QStringLiteral("선택하세요!!!"), QString());
    ui.sbk.addItem(QStringLiteral("상반기"), QStringLiteral("1"));
    ui.sbk.setCurrentIndex(1);
    ui.knd.addItem(QStringLiteral("일반"), QStringLiteral("01"));
    ui.knd.setCurrentIndex(1);
    ui.cst.setText(QStringLiteral(" C001 "));

    const auto all = kit::StripVisitFilter<KitStripFilter>(&ui);
    EXPECT_EQ(all.from, "20260305");
    EXPECT_EQ(all.to, "20260309");
    EXPECT_EQ(all.PATNUM, "");
    EXPECT_EQ(all.EXMSBK, "1");
    EXPECT_EQ(all.EXMTYP, "");
    EXPECT_EQ(all.EXMKND, "01");
    EXPECT_EQ(all.EXMSEQ, "");
    EXPECT_EQ(all.CUSTCD, "C001");
    EXPECT_EQ(all.sortKey, "PNM");
    EXPECT_EQ(all.sortDirection, "A");
    EXPECT_EQ(all.JUGTYP, "own");

    // One examinee: the number trimmed and the list from two years earlier.
    ui.pat.setText(QStringLiteral(" P000001 "));
    const auto one = kit::StripVisitFilter<KitStripFilter>(&ui);
    EXPECT_EQ(one.PATNUM, "P000001");
    EXPECT_EQ(one.from, "20240305");
    EXPECT_EQ(one.to, "20260309");
}

// A date typed digit by digit passes through dates never meant (typed over
// 2027-01-04, 20261231 is 2026-01-04 once its year is typed): the other date
// follows only the finished one, while a date set or picked is followed at once.
TEST(KitDateRange, TheOtherDateFollowsOnlyAFinishedDate)
{
    QWidget owner;
    auto* from = new QDateEdit(QDate(2026, 12, 31), &owner);
    auto* to = new QDateEdit(QDate(2027, 1, 4), &owner);
    for (QDateEdit* e : {from, to})
        e->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    kit::WireDateRange(&owner, from, to);
    QList<QDate> fromChanged;
    QObject::connect(from, &QDateEdit::dateChanged, [&](const QDate& d) { fromChanged << d; });
    owner.show();
    to->setFocus();
    const auto typeInto = [](QDateEdit* e, const char* digits) {
        e->setSelectedSection(QDateTimeEdit::YearSection);
        QTest::keyClicks(e, QString::fromLatin1(digits));
    };

    QList<QDate> toChanged;
    QObject::connect(to, &QDateEdit::dateChanged, [&](const QDate& d) { toChanged << d; });
    typeInto(to, "20261231");
    // On its way the to-date was before the from-date, which stayed.
    EXPECT_TRUE(toChanged.contains(QDate(2026, 1, 4)));
    EXPECT_TRUE(fromChanged.isEmpty());
    QTest::keyClick(to, Qt::Key_Return);
    EXPECT_TRUE(fromChanged.isEmpty());
    EXPECT_EQ(from->date(), QDate(2026, 12, 31));
    EXPECT_EQ(to->date(), QDate(2026, 12, 31));

    // A finished date before the other one takes it along, once.
    typeInto(to, "20261130");
    EXPECT_TRUE(fromChanged.isEmpty());
    QTest::keyClick(to, Qt::Key_Return);
    EXPECT_EQ(fromChanged, QList<QDate>{QDate(2026, 11, 30)});

    // Set (as the calendar or a screen sets it): followed at once, either way.
    to->setDate(QDate(2026, 10, 1));
    EXPECT_EQ(from->date(), QDate(2026, 10, 1));
    from->setDate(QDate(2026, 10, 5));
    EXPECT_EQ(to->date(), QDate(2026, 10, 5));
}
