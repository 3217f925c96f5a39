#pragma once
// The day after the first: from the databases the first day leaves, through the
// screens' controls alone. The desk finds an examinee, a reservation moves to
// another day, a split payment is cancelled in part at the cashier's screen and
// in whole at the desk, a receipt is reprinted, the day is closed, a reception
// cancel is refused and then done, the visit is received again and paid in part,
// what it still owes stands on every unpaid list and open through the closing,
// and a user of a restricted level logs in.
#include "road/FirstDay.h"

#include <QDate>

class QDateEdit;

inline void PrintTo(const QDate& d, std::ostream* os) { *os << d.toString(QStringLiteral("yyyy-MM-dd")).toStdString(); }

class QTableWidget;

namespace road {

class SecondDay : public FirstDay {
protected:
    // The steps of the second day, in the README's order; each checks what it shows.
    void findExaminee();
    void moveReservation();
    void splitPayment();
    void cancelCardAtCashier();
    void payRestAtDesk();
    void reprintReceipt();
    void cancelAfterClosing();
    void receiveAgainAndPayPart();
    void duesThroughTheClosing();
    void restrictedLogin();

    enum DayTwo {
        Found, Moved, SplitPaid, CardCancelled, RestPaid, Reprinted, CancelledAfterClosing, ReceivedAgain,
        DuesThroughClosing, LoggedIn
    };
    // The whole first day, then the second up to and including a step.
    void walkSecondDay(DayTwo last);

    // How the walk answers the windows an action opens: a question box by 예
    // (its text kept in `messages`), the printer question by 미리보기, a preview
    // saved as `pdf` when one is named and then closed, a file window with `pdf`.
    // `special` comes first and returns true when it answered the window.
    struct Answers {
        QString pdf;
        std::function<bool(QWidget*)> special;
        QStringList windows;  // the object names of the windows answered
        int receipts() const { return int(windows.count(QStringLiteral("ReportPreview"))); }
    };
    void answer(QWidget* w, Answers& a);
    // The card window: the card swiped (typed), 싸인요청, 승인 (its question
    // answered by the windows' answers of the action).
    static void swipeCard(QWidget* cardWindow);

    // The desk on an examinee found by what is typed in 수진자명 (a name or a
    // number) and Enter, its inquiry day set first.
    QWidget* findAtDesk(const QString& typed, const QDate& day);
    // A spot of the desk's visit form that no control covers.
    static QPoint emptySpotOfVisitForm(QWidget* desk);
    // Types a date's digits into a date field as a clerk does, and leaves it.
    static void typeDate(QDateEdit* field, const QDate& date);
    // The non-empty rows of a desk list, the cells of `cols` joined by "|".
    static QStringList tableRows(const QTableWidget* list, const QList<int>& cols);
    // The whole card numbers (13 digits or more) the card columns hold.
    QStringList wholeCardNumbers();

    QDate firstDay;        // the first day's date: today in this walk
    QDate tomorrow;        // the day a reservation moves to
    QString firstPatnum;   // the first day's examinee's number, found by name
    Examinee payer;        // the second day's examinee who pays in two parts
    QString payerPatnum;
};

}  // namespace road
