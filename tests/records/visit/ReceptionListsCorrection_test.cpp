// The lists of the correction tools and of the bulk item work.
#include <set>
#include "ReceptionListFixture.h"
#include "records/clinical/RIMPOLTOT.h"

// The tests name visits by letter, in the order the list returns them. An expectation such as
// "ADIB" therefore checks selection, sorting and, through its length, the row count at once.
class ReceptionCorrectionLists : public ReceptionListTest {
protected:
    // The period visits with: A paid by its workplace, consenting, state-funded, an
    // oral questionnaire of dentist DN1; B claimed to the insurance corporation,
    // state-funded, a questionnaire without dentist; C claimed to the workplace and
    // as an oral checkup, a questionnaire of DN1; F doctor DR1, state-funded, a
    // questionnaire of DN1; G and H doctor DR1, G state-funded.
    void SetUp() override
    {
        ReceptionListTest::SetUp();
        if (!ready())
            return;
        // The visits must exist before the updates below, because an UPDATE that matches no row
        // changes nothing and reports no error.
        periodVisits();
        // The date is needed because P0001 has further visits, D and I, which must stay neither
        // workplace-paid nor consenting.
        exec("QVSOCSD",
             "UPDATE IMRESVMT SET CUSTYP = 'Y', AGRTYP = 'Y', NATITP = 'Y' "
             "WHERE PATNUM = 'P0001' AND ORDDAT = '20250310'");
        exec("QVSOCSD",
             "UPDATE IMRESVMT SET URQNUM = 'UR1', NATITP = 'Y' WHERE PATNUM = 'P0002' AND ORDDAT = '20250310'");
        // CRQNUM takes C out of the unclaimed list and TRQNUM takes it out of the oral checkup
        // list. The date spares H, the visit of the same examinee on 20250320.
        exec("QVSOCSD",
             "UPDATE IMRESVMT SET CRQNUM = 'CR1', TRQNUM = 'TR1' WHERE PATNUM = 'P0003' AND ORDDAT = '20250312'");
        exec("QVSOCSD", "UPDATE IMRESVMT SET JUGDOT = 'DR1', NATITP = 'Y' WHERE PATNUM IN ('P0004', 'P0005')");
        exec("QVSOCSD", "UPDATE IMRESVMT SET JUGDOT = 'DR1' WHERE PATNUM = 'P0003' AND ORDDAT = '20250320'");
        // Writes one questionnaire with the key 1/1/01/1 and lets the caller override only the
        // parts that differ. The designated initialisers must stay in the order in which the row
        // type declares its members.
        auto oral = [](const QString& patnum, const QString& orddat, ColumnTexts key, const QString& doctor,
                       const QString& name) {
            IMPOLTOTRow q{.PATNUM = patnum,
                          .EXMDAT = orddat,
                          .EXMSBK = "1",
                          .EXMTYP = "1",
                          .EXMKND = "01",
                          .EXMSEQ = "1",
                          .ORDDAT = orddat,
                          .DOCTOR = doctor,
                          .DOCTNM = name};
            putRow(setColumns(q, key));
        };
        oral("P0001", "20250310", {{"EXMSBK", "2"}, {"EXMKND", "02"}}, "DN1", "치과김");
        oral("P0002", "20250310", {{"EXMSBK", "2"}}, "", "");
        oral("P0003", "20250312", {{"EXMTYP", "2"}, {"EXMKND", "02"}}, "DN1", "치과김");
        // An empty override list keeps the default key for F.
        oral("P0004", "20250310", {}, "DN1", "치과김");
    }
    // Counts the fields that hold a list, each adding 0 or 1. The result is the number of columns
    // loaded, whatever the number of rows, so it needs a fresh record: fields filled by an earlier
    // call could be counted too.
    static int filled(const RIMRESVMT& r)
    {
        int n = 0;
        for (const db::Field* f : r.fields())
            n += f->isArray();
        return n;
    }
};

TEST_P(ReceptionCorrectionLists, UnclaimedVisitsWorkplacePaidFirst)
{
    struct Case {
        const char* name;
        QString custcd, patnum, custyp, claimSwitch;
        QString expected;
    };
    // C is missing throughout because it carries a workplace claim. With "CST" the corporation
    // claim UR1 removes B as well, turning "ADIB" into "ADI". A leads because its workplace pays.
    const std::vector<Case> cases = {
        {"not claimed to the workplace", "", "", "", "", "ADIB"},
        {"nor to the corporation", "", "", "", "CST", "ADI"},
        {"workplace-paid", "", "", "Y", "", "A"},
        {"one examinee across workplaces", "", "P0001", "", "", "ADI"},
        {"one workplace", "H0002", "", "", "", "D"},
    };
    for (const Case& c : cases) {
        RIMRESVMT r;
        const int n = r.ListUnclaimed(kFrom, kTo, "", "", "", "", c.custcd, c.patnum, c.custyp, "", c.claimSwitch);
        // A list without rows returns -1 and not 0, so an empty expectation cannot simply be
        // compared by its length.
        EXPECT_EQ(n, c.expected.isEmpty() ? -1 : int(c.expected.size())) << c.name;
        EXPECT_EQ(letters(r), c.expected) << c.name;
    }
    RIMRESVMT r;
    ASSERT_EQ(r.ListUnclaimed(kFrom, kTo, "", "", "", "", "", "", "Y", "", ""), 1);
    // Pins the number of columns the list loads; adding or dropping one in the query changes it.
    EXPECT_EQ(filled(r), 26);
    EXPECT_EQ(rows(r, {"CUSTYP", "RCPTYP", "RESNO", "CUSTNM"}), QStringList{"Y/N/8501011234567/가나상사"});
}

TEST_P(ReceptionCorrectionLists, DoctorAgreementAndDentistListsByName)
{
    struct Case {
        const char* name;
        std::function<int(RIMRESVMT&)> call;
        QString expected;
    };
    // An empty argument does not mean the same in each list. An empty doctor finds only D, and an
    // empty dentist only B, whose questionnaire names none. An empty consent does not filter:
    // "DIACB" is A from "Y" together with "DICB" from "N". DN1 signed for A, C and F, but C was
    // claimed as an oral checkup, which leaves "AF". At H0002 the only visit is D, which has no
    // questionnaire.
    const std::vector<Case> cases = {
        // Not claimed to the corporation; no resident-number test: F comes in.
        {"doctor", [](RIMRESVMT& r) { return r.ListByDoctorForCorrection(kFrom, kTo, "", "", "", "", "", "", "DR1"); },
         "IAF"},
        {"other doctor",
         [](RIMRESVMT& r) { return r.ListByDoctorForCorrection(kFrom, kTo, "", "", "", "", "", "", "DR2"); }, "C"},
        {"without a doctor, not every visit",
         [](RIMRESVMT& r) { return r.ListByDoctorForCorrection(kFrom, kTo, "", "", "", "", "", "", ""); }, "D"},
        {"doctor, one examinee",
         [](RIMRESVMT& r) { return r.ListByDoctorForCorrection(kFrom, kTo, "", "", "", "", "", "P0001", "DR1"); },
         "IA"},
        {"consenting",
         [](RIMRESVMT& r) { return r.ListByAgreementForCorrection(kFrom, kTo, "", "", "", "", "", "", "Y"); }, "A"},
        {"not consenting",
         [](RIMRESVMT& r) { return r.ListByAgreementForCorrection(kFrom, kTo, "", "", "", "", "", "", "N"); }, "DICB"},
        {"any consent",
         [](RIMRESVMT& r) { return r.ListByAgreementForCorrection(kFrom, kTo, "", "", "", "", "", "", ""); }, "DIACB"},
        {"consent of a kind",
         [](RIMRESVMT& r) { return r.ListByAgreementForCorrection(kFrom, kTo, "", "", "02", "", "", "", ""); }, "AC"},
        // Not claimed as oral checkups (C); no resident-number test.
        {"dentist", [](RIMRESVMT& r) { return r.ListOralExamForCorrection(kFrom, kTo, "", "", "", "", "", "", "DN1"); },
         "AF"},
        {"without a dentist",
         [](RIMRESVMT& r) { return r.ListOralExamForCorrection(kFrom, kTo, "", "", "", "", "", "", ""); }, "B"},
        {"dentist at a workplace",
         [](RIMRESVMT& r) { return r.ListOralExamForCorrection(kFrom, kTo, "", "", "", "", "H0002", "", "DN1"); }, ""},
    };
    for (const Case& c : cases) {
        RIMRESVMT r;
        EXPECT_EQ(c.call(r), c.expected.isEmpty() ? -1 : int(c.expected.size())) << c.name;
        EXPECT_EQ(letters(r), c.expected) << c.name;
    }
    RIMRESVMT r;
    ASSERT_EQ(r.ListOralExamForCorrection(kFrom, kTo, "", "", "", "", "", "P0001", "DN1"), 1);
    EXPECT_EQ(filled(r), 26);
    // JUGDOT holds the dentist's code from the questionnaire here, although the same visit A is
    // listed under doctor DR1 above. Code that reads JUGDOT after this list gets the dentist, with
    // the name in DOCTOR.
    EXPECT_EQ(rows(r, {"JUGDOT", "JUGDAT", "DOCTOR", "CUSTNM"}), QStringList{"DN1/20250310/치과김/가나상사"});
    RIMRESVMT d;
    ASSERT_EQ(d.ListByDoctorForCorrection(kFrom, kTo, "", "", "", "", "", "P0001", "DR1"), 2);
    // Two rows are loaded this time and the count is still 26, as it counts fields and not rows.
    EXPECT_EQ(filled(d), 26);
}

TEST_P(ReceptionCorrectionLists, EdiCorrectionListPutsTheResidentNumberIntoItsOwnField)
{
    struct Case {
        const char* name;
        QString custcd, examyy, natitp;
        QString expected;
    };
    // Unlike in the lists above, an empty workplace is compared as a value and finds nothing
    // instead of lifting the filter.
    const std::vector<Case> cases = {
        {"state-funded", "H0001", "2025", "Y", "ABF"},
        {"not state-funded", "H0001", "2025", "N", "I"},
        {"another year", "H0001", "2024", "Y", ""},
        {"the workplace is always compared", "", "2025", "Y", ""},
    };
    for (const Case& c : cases) {
        RIMRESVMT r;
        const int n = r.ListForEdiCorrection(kFrom, kTo, c.custcd, c.examyy, c.natitp);
        EXPECT_EQ(n, c.expected.isEmpty() ? -1 : int(c.expected.size())) << c.name;
        EXPECT_EQ(letters(r), c.expected) << c.name;
        // Checked for hits and misses alike: RESNO must stay null, so a caller has to read the
        // number from RESNUM.
        EXPECT_TRUE(r.RESNO.isNull()) << c.name;
    }
    RIMRESVMT r;
    r.ListForEdiCorrection(kFrom, kTo, "H0001", "2025", "Y");
    // The entries follow the order A, B, F. F has no resident number and still keeps its place as
    // a single blank, so the list stays aligned with the other fields.
    EXPECT_EQ(r.RESNUM.list(), QStringList({"8501011234567", "9002022234567", " "}));
    EXPECT_EQ(filled(r), 15);
}

TEST_P(ReceptionCorrectionLists, BulkItemListsByModeAndResultType)
{
    // B gets both items and has only RESLT1 for X1, C has only RESLT2, and I, the second round of
    // P0001, has neither result. A gets no item. These gaps decide the expectations below.
    item("P0002", "20250310", "E6541", {{"EXMSBK", "2"}});
    item("P0002", "20250310", "X1", {{"EXMSBK", "2"}, {"RESLT1", "5"}});
    item("P0003", "20250312", "X1", {{"EXMTYP", "2"}, {"EXMKND", "02"}, {"RESLT2", "소견 있음"}});
    item("P0001", "20250301", "X1", {{"EXMSEQ", "2"}});
    struct Case {
        const char* name;
        QString exmseq, exmcod, resultType, mode;
        QString expected;
    };
    // With round "1", E6541 and "ADD", B drops out for having the item and C for its age, leaving
    // A. Without the round, or with item X2, C is back, so the age rule needs that combination. In
    // "RLT" mode "T" looks for a missing RESLT2, hence B and I; "D" and "W" look for a missing
    // RESLT1, hence C and I. Other types do not filter, and "add" acts like no mode: it lists the
    // visits that have the item.
    const std::vector<Case> cases = {
        // Received and judged visits, newest first.
        {"first rounds of 40 and over without the item", "1", "E6541", "", "ADD", "A"},
        {"any round without the item, any age", "", "E6541", "", "ADD", "CAI"},
        {"another item, any age", "1", "X2", "", "ADD", "CAB"},
        {"text result not entered", "", "X1", "T", "RLT", "BI"},
        {"numeric result not entered", "", "X1", "D", "RLT", "CI"},
        {"word result not entered", "", "X1", "W", "RLT", "CI"},
        {"results entered or not", "", "X1", "", "RLT", "CBI"},
        {"other result type", "", "X1", "N", "RLT", "CBI"},
        {"with the item", "", "X1", "", "", "CBI"},
        {"the mode is compared exactly", "", "X1", "", "add", "CBI"},
    };
    for (const Case& c : cases) {
        RIMRESVMT r;
        const int n = r.ListAged40ForItem(kFrom, kTo, "", "", "", c.exmseq, "", c.exmcod, c.resultType, c.mode);
        EXPECT_EQ(n, c.expected.isEmpty() ? -1 : int(c.expected.size())) << c.name;
        EXPECT_EQ(letters(r), c.expected) << c.name;
    }
    RIMRESVMT r;
    ASSERT_EQ(r.ListAged40ForItem(kFrom, kTo, "", "", "", "1", "", "E6541", "", "ADD"), 1);
    EXPECT_EQ(filled(r), 28);
    // IADAMT comes back as 0 and PKAGRP as empty text, which accounts for the two slashes in a
    // row.
    EXPECT_EQ(rows(r, {"IADAMT", "PKAGRP", "EXAMYY", "CUSTNM"}), QStringList{"0//2025/가나상사"});
}

TEST_P(ReceptionCorrectionLists, AgeRuleCountsCalendarYearsWithTheCenturyOfTheSeventhDigit)
{
    // A workplace of its own keeps the period visits out of the result, so only the rows written
    // below can appear.
    workplace("H0005", "1", "나이검사");
    struct Case {
        QString resno, orddat;
        bool listed;
    };
    // The age is the visit year minus the birth year. 85 with seventh digit 1 is 1985, and 2025 -
    // 1985 = 40 is listed; 86 gives 39 and is not. 00 with digit 3 is 2000, so 2040 is listed and
    // 2039 is not.
    const std::vector<Case> cases = {
        {"8501021234567", "20250601", true},   // 40 in the year
        {"8512311234567", "20250101", true},   // birthday still to come: the year counts
        {"8601011234567", "20251231", false},  // 39
        {"0001013234567", "20400101", true},
        {"0001013234567", "20391231", false},
        {"0001017234567", "20400101", true},   // 7 and 8: foreign residents born from 2000
        {"0001017234567", "20250101", false},  // 25, not 125
        {"0001018234567", "20391231", false},
        {"8501015234567", "20250601", true},
        {"8501019234567", "20250601", true},  // 9 and 0: the 1900s
        {"8501010234567", "20250601", true},
        {"AB01011234567", "20250601", false},  // no birth year: not listed, and nothing fails
    };
    std::set<QString> expected;
    QStringList residentNos;  // one examinee per number
    for (const Case& c : cases) {
        // Some numbers occur twice with different dates. They share one examinee, whose key is the
        // position in residentNos plus one, padded to four digits: the first number becomes A0001
        // both here and in the lookup below.
        if (!residentNos.contains(c.resno)) {
            residentNos << c.resno;
            examinee(QStringLiteral("A%1").arg(residentNos.size(), 4, 10, QLatin1Char('0')), c.resno, "나이");
        }
        const QString patnum = QStringLiteral("A%1").arg(residentNos.indexOf(c.resno) + 1, 4, 10, QLatin1Char('0'));
        // No item is ever written for these visits, so the test for a missing E6541 holds for all
        // of them and the age alone decides.
        visit(patnum, c.orddat, {{"STATUS", "B"}, {"CUSTCD", "H0005"}});
        if (c.listed)
            expected.insert(patnum + "/" + c.orddat);
    }
    RIMRESVMT r;
    // Round "1", E6541 and "ADD" together switch the age rule on. The period has to cover the
    // earliest date, 20250101, and the latest, 20400101.
    r.ListAged40ForItem("20250101", "20401231", "", "", "", "1", "H0005", "E6541", "", "ADD");
    const QStringList got = rows(r, {"PATNUM", "ORDDAT"});
    // Compared as sets because the order is not the subject here.
    EXPECT_EQ(std::set<QString>(got.begin(), got.end()), expected);
    // A set hides repeats, so the size is compared as well: a visit returned twice would pass the
    // line above and fail here.
    EXPECT_EQ(got.size(), int(expected.size()));
}

QVS_BOTH_ENGINES(ReceptionCorrectionLists);
