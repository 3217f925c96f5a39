#pragma once
// One clinic day through every step, on the project's own record classes, rules
// and screens (offscreen, controls by object name): the masters stored through the
// master screens' saves, the bulk reservation and the desk, the result imports and
// entry, the judgement, the result notices, the payments, the workplace billing,
// the insurer claim with its files and the transmission file, the daily closing.
// Each step leaves what the next one reads. The walk's test checks each hand-over;
// its benchmark times each step. A step that cannot go on throws daywalk::Failure
// naming what stopped it.
#include "records/visit/VisitKey.h"
#include "platform/db/Value.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace daywalk {

class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& what) : std::runtime_error(what) {}
};

// One examinee of the day as the employee file names it.
struct Person {
    QString resno, name, workplace, kind, factor;  // factor: the contract packages reserved
    bool paysAtDesk = false;                        // "수납": the examinee pays the workplace's share
};

// The examinees of the day in blocks of twenty: eight general, four special (the
// general checkup with a noise hazard), two of the life-transition ages, three
// cancer screenings and three oral checkups beside the general one; in each block
// four pay at the desk. The cancer and oral ones are of a second workplace unless
// `oneWorkplace`.
std::vector<Person> People(const QString& year, int count = 20, bool oneWorkplace = false);

struct PrintedReport {
    QString PATNUM, pdf;
    int pages = 0;
};
struct Invoice {
    QStringList claims;
    qint64 claimed = 0;
    int visits = 0;
    QString TAXDAT, TAXNUM;
};
struct InsurerClaim {
    QStringList claims, files;
    int visits = 0;
    qint64 total = 0;
};
struct Closing {
    qint64 total = 0, cash = 0, card = 0, unpaid = 0;  // the receipts tab before the closing
    qint64 openAfter = 0;                             // paid and still open after it
};

// The day on the databases defined under "QVSOCSD"; files go to `folder`, which
// also becomes the data folder. Messages and questions are caught (every question
// answered yes) while it lives.
class Day {
public:
    Day(const QString& folder, std::vector<Person> people);
    ~Day();
    Day(const Day&) = delete;
    Day& operator=(const Day&) = delete;

    // 1: codes, items, packages, finding rules, workplaces with contracts, examinees.
    void storeMasters();
    // 2: each workplace's employee file reserved, each visit received at the desk.
    void reserveAndReceive();
    void reserve();
    void receive();
    // 3: the OMR file and the one-item file imported, the rest typed, the judgement requested.
    void enterResults();
    // 4: the automatic judgement, the doctor's confirmation, one re-examination reserved.
    void judgeDay();
    void judgeAutomatically();
    void confirmAndReexamine();
    // 5: the result notices of a workplace's visits, each to a PDF of its own.
    std::vector<PrintedReport> printReports(const QString& workplace);
    // 6: cash, a card through the terminal, a cancel and a second payment; the receipts printed.
    int takePayments();
    // 7: the workplace's claims, the tax invoice issued from them and its receipt.
    Invoice billWorkplace(const QString& workplace);
    // 8: the insurer's general claim: doctor rows claimed, records built, files written.
    InsurerClaim claimInsurer();
    // 8: the transmission file of the day's checkups, made on the row of `workplace`; its path.
    QString writeTransmission(const QString& workplace);
    // 9: the daily closing of receipts, claims and deposits.
    Closing closeDay();

    // The visit of an examinee of the day (by resident number).
    VisitDay visitOf(const QString& resno) const;
    std::vector<VisitDay> visits() const;
    // The first cell, or the first column, of a statement on "QVSOCSD".
    static QString value(const QString& sql, const db::Params& params = {});
    static QStringList column(const QString& sql, const db::Params& params = {});
    // The specimen labels the label printer took.
    int labelsPrinted() const;

    QString today, year;
    std::vector<Person> people;
    QStringList messages, questions;
    // Called as each part of an examinee's turn at the desk begins, with what it
    // is for: the examinee picked, the reception saved, the specimens collected
    // (the benchmark's listing).
    std::function<void(const char* part)> onReception;

private:
    QString writeFile(const QString& name, const QByteArray& bytes) const;
    QString folder_;
    std::unique_ptr<class DayLabelPrinters> printers_;
};

}  // namespace daywalk
