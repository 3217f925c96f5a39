#pragma once
// The clinic's first week after the two days: from the databases the second day
// leaves, through the screens' controls alone. A workplace's employees booked
// from a file and received, their results typed, the doctor's judgement with a
// finding that calls a second round, the second round registered, booked,
// received and paid at its own price; a part paid in cash, the rest taken on the
// next working day; on the last day a payment after those closings given back.
#include "road/SecondDay.h"

namespace road {

class FirstWeek : public SecondDay {
protected:
    // The steps of the week, in the README's order; each checks what it shows.
    void bookFromFile();
    void receiveBooked();
    void enterWeekResults();
    void judgeByHand();
    void secondRound();
    void claimWeekInsurer();
    void billWeekWorkplace();
    void closeWeekClaims();
    void weekFigures();
    void correctBurden();
    void printWeekPapers();
    void weekCancerCheckup();
    void weekOralCheckup();
    void balanceOnALaterDay();
    void givenBackAfterAClosing();
    // 수납관리 listing the examination days from `from` to `to`: his row on the upper
    // list with `owed`, 현금결제, 승인 and 예; the screen, none when he is not listed.
    QWidget* cashierTakesInCash(const QDate& from, const QDate& to, const QString& owed);
    // On 수납관리 with his paid row chosen: 현금결제, 취소 and 예.
    void cashierGivesBackInCash(QWidget* screen);
    // 청구 > 노동청자료생성: 조회 lists the workplace with its one special checkup.
    void labourOfficeCounts();

    enum Week {
        Booked,
        ReceivedBooked,
        ResultsTyped,
        JudgedByHand,
        SecondRound,
        InsurerClaimed,
        WorkplaceBilled,
        ClaimsClosed,
        FiguresAgree,
        BurdenCorrected,
        PapersPrinted,
        CancerClaimed,
        OralClaimed,
        BalanceTakenLater,
        GivenBackAfterClosing
    };
    // Both days, the administrator logged in again, then the week up to and
    // including a step.
    void walkWeek(Week last);

    // An employee of the workplace's file.
    struct Employee {
        QString resno, name, number, kind, packages;
        QString patnum;  // the number the booking gave
    };
    // The employees booked, in the file's order.
    QList<Employee> booked;
    // 사업장별 일괄예약 on its booking tab, the workplace and the run's division,
    // form and round chosen, the employees' file opened (열기).
    QWidget* openBookingFile();
    // 예약, every question of the run answered 아니오 (their texts in `asked`).
    void reserveRefusingQuestions(QWidget* screen, QStringList* asked);
    QString bookingFile;
    QString findingCode;  // the finding registered in 판정소견정보
    // The desk on an examinee found by name on today's lists.
    QWidget* deskOn(const Employee& e);
    // A row of a table written by the week, as "col|col|…" (the only reads the walk
    // makes past the screens: the rows a step writes).
    QStringList stored(const QString& sql);
};

}  // namespace road
