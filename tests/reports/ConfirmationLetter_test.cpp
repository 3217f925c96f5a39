#include "reports/ConfirmationLetter.h"
#include "support/DbFixture.h"

#include <gtest/gtest.h>

namespace cf = confirmation;

namespace {

QStringList confRow(const char* patnum, const char* name, const char* packages)
{
    QStringList c(cf::ConfColumns);
    c[cf::ConfPatnum] = QString::fromUtf8(patnum);
    c[cf::ConfName] = QString::fromUtf8(name);
    c[cf::ConfPackages] = QString::fromUtf8(packages);
    return c;
}

}  // namespace

TEST(ConfirmationLetterRules, StatementDateAndEmployeeGroups)
{
    EXPECT_EQ(cf::LetterDate(QDate(2025, 3, 5)), "2025년 03월 05일 ");
    EXPECT_EQ(cf::Statement({"2025-03-02", "2025-03-28"}, 3, "일반", "한국병원"),
              "상기 회사는 2025-03-02부터 2025-03-28까지 총 3명에 대하여 일반건강진단을 한국병원에서 실시하였음을 "
              "확인합니다.");
    const struct {
        QList<QStringList> rows;
        const char* list;
    } cases[] = {
        {{confRow("P1", "가", "일반"), confRow("P2", "나", "일반"), confRow("P3", "다", "일반+구강")},
         "⊙ 일반 ▶ 가, 나\r\n⊙ 일반+구강 ▶ 다"},
        // Grouped only as far as sorted: a package heads a group at every change.
        {{confRow("P1", "가", "일반"), confRow("P3", "다", "구강"), confRow("P2", "나", "일반")},
         "⊙ 일반 ▶ 가\r\n⊙ 구강 ▶ 다\r\n⊙ 일반 ▶ 나"},
        {{confRow("", "", ""), confRow("P1", "가", "일반")}, "⊙ 일반 ▶ 가"},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cf::EmployeeList(c.rows), QString::fromUtf8(c.list));
}

// A workplace's visits of one kind: their package lines of that kind and the period they span.
class ConfirmationVisits : public DbTest {
protected:
    QStringList tables() const override { return {"IMRESVMT", "IMRESVPT", "IMPATBAT", "IMCUSTMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"USETYP", "Y"}});
        // P1 twice (March 3 and 28), P2 reserved only, P3 of another kind.
        person("P1", "가나다", "9001011234567");
        person("P2", "라마바", "9202022234567");
        person("P3", "사아자", "8803031234567");
        visit("P1", "20250303", "D", "K01");
        visit("P1", "20250328", "B", "K01");
        visit("P2", "20250310", "A", "K01");
        visit("P3", "20250312", "D", "K02");
        line("P1", "20250303", "K01", "01", "일반검진");
        line("P1", "20250303", "K01", "01", "야간검진");
        line("P1", "20250303", "K01", "02", "특수검진");
        line("P1", "20250328", "K01", "01", "일반검진");
    }
    void person(const char* patnum, const char* name, const char* resno)
    {
        put("IMPATBAT", {{"PATNUM", patnum}, {"PATNME", QString::fromUtf8(name)}, {"RESNO", resno}});
    }
    void visit(const char* patnum, const char* date, const char* status, const char* package)
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", date}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", date}, {"STATUS", status}, {"CUSTCD", "C1"},
                         {"PKGCOD", package}, {"PKGAMT", "0"}, {"EXAMYY", "2025"}});
    }
    void line(const char* patnum, const char* date, const char* package, const char* type, const char* name)
    {
        put("IMRESVPT", {{"PATNUM", patnum}, {"EXMDAT", date}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"PKGCOD", QString::fromUtf8(name)}, {"PKGNME", QString::fromUtf8(name)},
                         {"PKGTYP", type}, {"EXAMYY", "2025"}});
    }
};

TEST_P(ConfirmationVisits, ListsTheKindsVisitsWithTheirPackagesAndThePeriodFound)
{
    schoolsheet::CivilFilter f;
    f.from = QDate(2025, 1, 1);
    f.to = QDate(2025, 12, 31);
    f.EXMKND = "01";
    f.CUSTCD = "C1";
    f.sortKey = "ORD";
    f.direction = "A";
    const QList<QStringList> rows = cf::ListConfirmationVisits(f);
    ASSERT_EQ(rows.size(), 2);  // the same examinee counts twice; reserved and other kinds are not listed
    QStringList packages;
    for (const QStringList& r : rows) {
        EXPECT_EQ(r.value(cf::ConfPatnum), "P1");
        packages << r.value(cf::ConfPackages);
    }
    packages.sort();
    EXPECT_EQ(packages, QStringList({"야간검진+일반검진", "일반검진"}));  // the lines by name
    const cf::Period p = cf::PeriodOf(f);  // from the visits, not the pickers
    EXPECT_EQ(p.first, "2025-03-03");
    EXPECT_EQ(p.last, "2025-03-28");
    EXPECT_EQ(cf::Statement(p, int(rows.size()), "일반", "한국병원"),
              "상기 회사는 2025-03-03부터 2025-03-28까지 총 2명에 대하여 일반건강진단을 한국병원에서 실시하였음을 "
              "확인합니다.");
}

QVS_BOTH_ENGINES(ConfirmationVisits);
