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
    void keyPressEvent(QKeyEvent* e) override;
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
