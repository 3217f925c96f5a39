#pragma once
// The monthly reservation calendar: a month with the visits per day and status,
// the visits of a chosen day, and the reservation of a chosen visit in a side
// panel, from which it is cancelled or its packages are edited. An MDI child
// opened from the menu and from the desk's "신규예약"; it always opens on the
// current month.
#include "screens/reception/ReservationCalendar.h"
#include <QWidget>
#include <memory>

namespace Ui {
class TIMD001F1;
}
class QButtonGroup;
class StringGrid;

class TIMD001F1 : public QWidget {
    Q_OBJECT
public:
    explicit TIMD001F1(QWidget* parent = nullptr);
    ~TIMD001F1() override;

    // Columns of the day list; from 20 on hidden: the visit's key, resident number and status code.
    enum DayColumn {
        DayNumber, DayOrddat, DayPatnum, DayPatnme, DayStatus, DaySbk, DayTyp, DayKnd, DaySeq, DayPkgnme,
        DayPkgamt, DayCstamt, DayInsamt, DayPadamt, DayCadamt, DayCustnm,
        DayKeyPatnum = 20, DayKeyExmdat, DayKeyExmsbk, DayKeyExmtyp, DayKeyExmknd, DayKeyExmseq, DayKeyOrddat,
        DayResno, DayStatusCode, DayColumns
    };
    // Columns of the reservation's package list.
    enum PackageColumn { PkgNumber, PkgName, PkgColumns };

    // The visit whose row was clicked last (after a cancel: the panel's key).
    const VisitDay& SelectedVisit() const { return key_; }

public slots:
    void bbt_SelectClick();
    void bbt_beforeClick();
    void bbt_afterClick();
    void pn_curmonClick();
    void AdvStringGrid3ClickCell(int row, int col);
    void AdvStringGrid1Click();
    void AdvStringGrid1DblClick();
    void AdvStringGrid8DblClick();
    void bbt_rsviewClick();
    void bbt_patnoClick();
    void bbt_cstClick();
    void bbt_custClick();
    void bbt_insClick();
    void bbt_insertClick();
    void bbt_deleteClick();

protected:
    void FormShow();
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void LoadCombos();
    void ClearReservationPanel();
    void LoadSelectedVisit();
    void ListDay(const QString& day);
    // The selected cell's day listed after the month is shown again: a Sunday
    // lists nothing and says nothing (a clerk's click on one is told it takes no
    // reservations).
    void ListSelectedDay();
    void PaintCalendar();
    void status(const QString& text);
    bool workplaceSearch(const QString& text);

    std::unique_ptr<Ui::TIMD001F1> ui;
    StringGrid* calendar_ = nullptr;  // AdvStringGrid3
    StringGrid* days_ = nullptr;      // AdvStringGrid1
    StringGrid* packages_ = nullptr;  // AdvStringGrid8
    QButtonGroup *heptyp_ = nullptr, *ekgtyp_ = nullptr, *paptyp_ = nullptr, *paptp2_ = nullptr,
                 *instp1_ = nullptr, *instp2_ = nullptr;
    cal::Month month_;
    int selCol_ = 0, selRow_ = 0;  // the selected day cell
    VisitDay key_;
};
