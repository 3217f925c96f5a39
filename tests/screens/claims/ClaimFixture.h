#pragma once
// Fixture of the claim screens' tests: one workplace, two doctors and four
// completed general visits of 5 March 2025 (P1, P2 numbered and P3 without an
// insurance-card number of doctor D1, P4 of D2), today fixed at 10 March 2025.
#include "platform/core/Settings.h"
#include "support/ProgramDay.h"

#include <optional>
#include "screens/claims/ClaimLists.h"
#include "support/DbFixture.h"

inline const QString kListDay = "20250305";

class ClaimScreenData : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMEXAMMT", "QVSITEMT",
                "IMREQUMT", "IMREQUET", "IMREQUDT", "IMRESVPT", "IMPAKGMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        day_.emplace(QDate(2025, 3, 10));
        G_UserId = "CLERK";
        put("IMCUSTMT", {{"CUSTCD", "C001"}, {"CUSTYP", "1"}, {"CUSTNM", "한빛산업"}});
        put("IMOCODMT", {{"GRPCOD", "DOT"}, {"DTLCOD", "D1"}, {"DTLNME", "김의사"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "DOT"}, {"DTLCOD", "D2"}, {"DTLNME", "이의사"}, {"USETYP", "Y"}});
        // P1 and P2 numbered, P3 without an insurance-card number; P4 another doctor's.
        visit("P1", "INS-1", "D1", "20000");
        visit("P2", "INS-2", "D1", "15000");
        visit("P3", "", "D1", "9000");
        visit("P4", "INS-4", "D2", "7000");
    }
    void TearDown() override
    {
        day_.reset();
        DbTest::TearDown();
    }
    static void visit(const QString& patnum, const QString& insuno, const QString& doctor, const QString& insamt)
    {
        put("IMPATBAT", {{"PATNUM", patnum}, {"PATNME", "김" + patnum}, {"RESNO", "800101123456" + patnum.right(1)}});
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", kListDay}, {"EXMSBK", "1"},    {"EXMTYP", "1"},
                         {"EXMKND", "01"},   {"EXMSEQ", "1"},      {"ORDDAT", kListDay}, {"STATUS", "D"},
                         {"INSUNO", insuno}, {"PKGCOD", "0201"},   {"PKGNME", "일반검진"}, {"INSAMT", insamt},
                         {"INSTP1", "1"},    {"INSTP2", "1"},      {"URQAMT", "0"},    {"TRQAMT", "0"},
                         {"CUSTCD", "C001"}, {"CUSTYP", "N"},      {"JUGDAT", kListDay}, {"JUGDOT", doctor},
                         {"EXAMYY", "2025"}, {"AGRTYP", "Y"}});
    }
    static insclaim::Filters period()
    {
        insclaim::Filters f;
        f.orddat = "20250301";
        f.orddt2 = "20250331";
        f.exmseq = "1";
        f.examyy = "2025";
        return f;
    }
    // The program's day of the fixture, until the test ends.
    std::optional<ProgramDay> day_;
};

