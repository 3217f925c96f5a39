#pragma once
// The notice window that opens after login: open notices of the six kinds,
// the visits waiting to be sent for judgement or to be judged, this week's
// schedule and the login user's review assignments, with jumps (by form name,
// through the main window's one-instance rule) to the screens that do the work.
#include <QDate>
#include <QWidget>
#include <memory>

namespace Ui {
class THEL031F1;
}
class StringGrid;
class QPlainTextEdit;

class THEL031F1 : public QWidget {
    Q_OBJECT
public:
    // The notice lists (AdvStringGrid7 to 12).
    enum NoticeCol { NoteNumber = 0, NoteStart = 1, NoteEnd = 2, NoteText = 3, NoteColumns = 4 };
    // The workplaces waiting (AdvStringGrid2, 4); date and code are not shown.
    enum GroupCol {
        GroupDate = 0, GroupName = 1, GroupPeople = 2, GroupRound = 3, GroupOrddat = 4, GroupCustcd = 5,
        GroupColumns = 6
    };
    // The visits of a waiting workplace (AdvStringGrid3, 5).
    enum VisitCol {
        VisitNumber = 0, VisitDate = 1, VisitPatnum = 2, VisitName = 3, VisitKinds = 4, VisitPackage = 5,
        VisitColumns = 6
    };
    // The week's schedule (AdvStringGrid6).
    enum ScheduleCol {
        SchNumber = 0, SchDate = 1, SchWeekday = 2, SchList = 3, SchDeparture = 4, SchStart = 5, SchWorkplace = 6,
        SchAddress = 7, SchPhone = 8, SchContact = 9, SchTargets = 10, SchRemark = 11, SchSent = 12, SchResults = 13,
        SchRequested = 14, SchColumns = 15
    };
    // The reviews waiting (AdvStringGrid13).
    enum ReviewCol {
        RevNumber = 0, RevRound = 1, RevWorkplace = 2, RevPeriod = 3, RevRequested = 4, RevJudged = 5, RevSent = 6,
        RevDue = 7, RevDoctor1 = 8, RevDoctor2 = 9, RevClerk = 10, RevXray = 11, RevSpecial = 12, RevForm = 13,
        RevRemark = 14, RevColumns = 15
    };

    explicit THEL031F1(QWidget* parent = nullptr);
    ~THEL031F1() override;

    void ShowPendingVisits(const QString& CUSTCD, const QString& ORDDAT, const QString& EXMSEQ, const QString& selector);
    void ShowReviewPanel();

public slots:
    void bbt_SelectClick();
    void PageControl1Change();
    void AdvStringGrid2Click();
    void AdvStringGrid4Click();
    void AdvStringGrid6Click();
    void AdvStringGrid6ClickCell(int row, int col);
    void AdvStringGrid2DblClick();
    void AdvStringGrid4DblClick();
    void AdvStringGrid6DblClick();
    void AdvStringGrid13DblClick();
    void Panel4DblClick();
    void bbt_closeClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void listNotices(StringGrid* grid, QPlainTextEdit* memo, const QString& kind);
    void listGroups(StringGrid* groups, StringGrid* visits, const QString& kind);
    void listSchedule();
    void noticeClick(StringGrid* grid, QPlainTextEdit* memo);
    void jumpToWorkList(StringGrid* groups, const char* form);
    QDate today() const;

    std::unique_ptr<Ui::THEL031F1> ui;
    bool shown_ = false;
};
