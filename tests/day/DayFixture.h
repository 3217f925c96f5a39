#pragma once
// One day of the clinic on a fresh pair of databases: the masters stored
// through the master screens' own saves, two workplaces with their contracts,
// twenty examinees, then each step of the day in turn. Every step leaves what
// the next one reads; the walk checks it there.
#include "records/visit/VisitKey.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace day {

// One examinee of the day as the employee file names it.
struct Person {
    QString resno, name, workplace, kind, factor;  // factor: the contract package reserved
    bool paysAtDesk = false;                        // "수납": the examinee pays the workplace's share
};

// The twenty examinees: general, special with a noise hazard, cancer, oral and
// the life-transition age, at the two workplaces.
std::vector<Person> People(const QString& year);

}  // namespace day

class DayWalk : public DbTest {
protected:
    QStringList tables() const override { return allDeclaredTables(); }
    void SetUp() override;
    void TearDown() override;

    // 1: codes, items, packages, workplaces with contracts, examinees.
    void storeMasters();
    // 2: the employee files of both workplaces reserved, each visit received at the desk.
    void reserveAndReceive();
    // 3: the OMR file and the one-item file imported, the rest typed, the judgement requested.
    void enterResults();
    // 4: the automatic judgement, the doctor's confirmation, one re-examination reserved.
    void judgeDay();
    // 5: the result notices of a workplace's visits, each to a PDF, read back.
    struct PrintedReport {
        QString PATNUM, pdf;
        int pages = 0;
        QStringList pageTexts;
    };
    std::vector<PrintedReport> printReports(const QString& workplace);
    // 6: cash, a card through the terminal, a cancel and a second payment; the receipts printed.
    int takePayments();
    // 7: the workplace's claims, the tax invoice issued from them and its receipt.
    struct Invoice {
        QStringList claims;
        qint64 claimed = 0;
        int visits = 0;
        QString TAXDAT, TAXNUM;
    };
    Invoice billWorkplace(const QString& workplace);
    // 8: the insurer's general claim: doctor rows claimed, records built, files written.
    struct InsurerClaim {
        QStringList claims, files;
        int visits = 0;
        qint64 total = 0;
    };
    InsurerClaim claimInsurer();
    // 8: the special checkups' transmission file of a workplace; its path.
    QString writeTransmission(const QString& workplace);
    // 9: the daily closing of receipts, claims and deposits; the receipts tab's totals before it.
    struct Closing {
        qint64 total = 0, cash = 0, card = 0, unpaid = 0, openAfter = 0;
    };
    Closing closeDay();

    std::vector<VisitDay> visits() const;
    QString writeFile(const QString& name, const QByteArray& bytes) const;

    // The visit of an examinee of the day (by resident number).
    VisitDay visitOf(const QString& resno) const;
    static QString value(const QString& sql, const db::Params& params = {});

    QString today, year;
    std::vector<day::Person> people;
    QStringList messages, questions;
};
