// The print holders the judgement screen opens by form name: the sheets with
// the doctor's name, the notice in the layout of the examination year with the
// examinee, the doctor and the stored mental scales.
#include "app/shell/DialogRegistry.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QDate>
#include <QDialog>
#include <QPointer>
#include <QVariantMap>

namespace {

// Searches the pages in order and returns the first item found, so a name used on both pages of a
// notice reports its first occurrence. "-" means no page has the name.
QString lphText(const report::Document& d, const QString& name)
{
    for (const report::Page& p : d.pages)
        for (const report::Item* i : p.find(name))
            return i->lines.join(u'|');
    return QStringLiteral("-");
}

}  // namespace

// Stores a doctor, a patient and one scale answer, then opens holders through the registry by form
// name, as a caller that knows just the name and the properties would. No visit row is stored
// here; a test that needs one adds it.
class LifePrintHolders : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMEXAMMT", "IMJUDG7T", "IMPOL00T", "IMPOLL7T",
                "IMPOLO7T", "IMRESVPT", "IMUSERMT", "IMOHRAMT", "IMRHRAMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        // When the engine is not ready, the rows are not attempted.
        if (!ready())
            return;
        put("IMUSERMT", {{"USERID", "DR01"}, {"USERNM", "김의사"}, {"PASSWD", "x"}, {"LICENO", "12345"}, {"USETYP", "Y"}});
        put("IMPATBAT", {{"PATNUM", "P1"}, {"PATNME", "홍길동"}, {"RESNO", "6801011234567"}, {"DEPTNM", "총무"}});
        // The key columns repeat the values in visit(), which is how the notice finds this row. A
        // change to one has to be made in the other as well.
        put("IMPOLL7T", {{"PATNUM", "P1"}, {"EXMDAT", "20080105"}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
                         {"EXMSEQ", "2"}, {"ORDDAT", "20080105"}, {"QUETYP", "8"}, {"QUEVAL", "333000000000000"}});
    }
    // Runs a holder with its properties; the printed job's document, if one printed.
    std::optional<report::Document> run(const char* form, const QVariantMap& properties, QString* error = nullptr)
    {
        // Has to exist before the dialog runs, because the print jobs are collected in it, and is
        // still alive when the job is read at the end.
        drive::FakePrinters printers;
        // The guarded pointer turns null if the dialog deletes itself, so the delete further down
        // cannot free it twice.
        QPointer<QDialog> d = qvs::DialogRegistry::create(QLatin1String(form), nullptr);
        EXPECT_TRUE(d);
        if (!d)
            return std::nullopt;
        // All properties go in before exec, since the holder works from them while it runs.
        for (auto it = properties.begin(); it != properties.end(); ++it)
            d->setProperty(it.key().toLatin1().constData(), it.value());
        // Nothing here closes the dialog, so the holder must end its own exec; one that waited for
        // the user would hang the test.
        d->exec();
        if (error)
            *error = d->property("error").toString();
        delete d.data();
        if (printers.jobs.empty())
            return std::nullopt;
        // Only the first job is returned, as a copy that outlives the fake printers.
        return printers.jobs.front().doc;
    }
    static QVariantMap visit(const char* year)
    {
        return {{"PATNUM", "P1"},     {"EXMDAT", "20080105"}, {"EXMSBK", "1"},         {"EXMTYP", "B"},
                {"EXMKND", "01"},     {"EXMSEQ", "2"},        {"ORDDAT", "20080105"},  {"patnme", "홍길동"},
                {"sextyp", "M"},      {"agetyp", "40"},       {"examYear", year},      {"judgeDate", "20080110"},
                {"custnm", "한국상사"}, {"doctor", "DR01"},     {"noticeDate", QDate(2008, 2, 1)}};
    }
};

TEST_P(LifePrintHolders, TheNoticeBefore2009PrintsTheOlderLayoutFromTheControls)
{
    // No visit row is stored, yet the notice for 2008 must print: the older layout does not depend
    // on it. The test below shows the newer one refusing in the same state.
    QVariantMap p = visit("2008");
    p["shownTabs"] = QStringList{"1"};
    p["controls"] = QVariantMap{{"rg_ans121", 2}, {"ed_bolval", "101"}};
    const std::optional<report::Document> d = run("JUG041F2", p);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->pageCount(), 2);
    // The resident number 6801011234567 is cut to 680101-1, with sex and age added as (M/40). The
    // expected ql_prndat, 2008-01-12, lies two days after the judgeDate 20080110 and is not the
    // noticeDate 2008-02-01 given in visit().
    struct Case {
        const char *name, *text;
    } cases[] = {
        {"ql_resno", "680101-1(M/40)"}, {"ql_deptnm", "총무"},        {"ql_doctor", "김의사"},
        {"ql_liceno", "12345"},         {"ql_prndat", "2008-01-12"}, {"ql_jugdat", "2008-01-10"},
        {"ql_val113", "■"},             {"ql_bolval", "101"},        {"ql_rslt32", "■"},
        {"ql_rslt11", "□"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lphText(*d, c.name), QString::fromUtf8(c.text)) << c.name;
}

TEST_P(LifePrintHolders, TheNoticeFrom2009ReadsTheStoredVisitAndSaysWhyNothingPrinted)
{
    QString error;
    // No visit row stored: the newer notice refuses in words.
    EXPECT_FALSE(run("JUG041F2", visit("2012"), &error));
    EXPECT_EQ(error, "수검자의 검진 자료가 없습니다.");
    // Added after the first refusal, so the next one cannot be blamed on a missing visit: with the
    // row in place, "20x8" must fail on the year alone.
    put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", "20080105"}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
                     {"EXMSEQ", "2"}, {"ORDDAT", "20080105"}, {"STATUS", "D"}, {"PKGCOD", "P0799"}});
    // A year that is no number: neither layout.
    EXPECT_FALSE(run("JUG041F2", visit("20x8"), &error));
    EXPECT_EQ(error, "검진년도가 올바르지 않아 결과통보서를 인쇄할 수 없습니다.");
}

TEST_P(LifePrintHolders, ASheetPrintsWithTheDoctorsName)
{
    // The holder receives the code DR01, not a name; "김의사" on the sheet comes from the user row
    // stored in SetUp. rg_ans311 at 2, counted from 0, marks the third box, ql_que313.
    const std::optional<report::Document> d =
        run("JUG041F1", {{"anstyp", "3"}, {"blank", false}, {"orddat", "2008-01-05"}, {"patnme", "홍길동"},
                         {"sextyp", "M"}, {"doctor", "DR01"}, {"controls", QVariantMap{{"rg_ans311", 2}}}});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->pages.value(0).report, "QuickRep3");
    EXPECT_EQ(lphText(*d, "ql_doctor3"), "김의사");
    EXPECT_EQ(lphText(*d, "ql_que313"), "■");
    EXPECT_EQ(lphText(*d, "ql_patnm3"), "홍길동");
}

// TEST_P bodies run once the suite is instantiated, which happens here for both database engines.
QVS_BOTH_ENGINES(LifePrintHolders);
