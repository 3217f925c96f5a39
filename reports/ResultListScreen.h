#pragma once
// The screen under the result-report lists (TPRN020F1, TPRN060F1 and their
// older and kept forms): the list grid with its mark column, the first show
// (the grid reset, the combos, the dates on today), the current-row check,
// the row marks by mouse, the judgement correction on a double click, the
// workplace look-ups, the header sort and the printing options' panel. A
// screen reads its list, prints its rows and handles the rest.
#include "reports/PrintListScreen.h"
#include "reports/ReportFilterStrip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

class StringGrid;

namespace resultreport {

class ResultListScreen : public printlist::ListScreen<QWidget> {
    Q_OBJECT
public:
    using ListScreen::ListScreen;

public slots:
    virtual void bbt_SelectClick() = 0;
    void bbt_cstClick();
    void bbt_custcdClick();
    // "인쇄" for a data row only.
    void AdvStringGrid1Click();
    void AdvStringGrid1DblClick();
    // Marks by mouse: button and modifiers as Qt's values, the row and column under the mouse.
    void AdvStringGrid1MouseDown(int button, int modifiers, int row, int col);
    void AdvStringGrid1MouseUp(int button, int modifiers, int row);
    // The notice-day offset shown or hidden, with the printed workplace where
    // the screen offers one.
    void Panel2DblClick();

protected:
    // After setupUi: the grid made in the form's gridHolder, its controls
    // kept, the strip and the grid's mouse wired to the screen's handlers.
    // `doctor` is the doctor combo's first choice.
    template <class Screen, class Form>
    void SetUpList(Screen* s, Form* ui, const printlist::GridSpec& shape, int doctor)
    {
        heading_ = shape.heading;
        doctor_ = doctor;
        c_ = {ui->dtp_FromDate, ui->dtp_ToDate, ui->dtp_prndat, ui->cbx_sbk,   ui->cbx_typ,    ui->cbx_knd,
              ui->cbx_seq,      ui->cbx_doctor, ui->ed_cst,     ui->pn_cst,    ui->ed_custcd,  ui->ed_custnm,
              ui->ed_prndat,    ui->Panel3,     ui->bbt_custcd, ui->bbt_print, ui->pn_sortyp,  ui->pn_sortp2};
        grid_ = printlist::MakeGrid(ui->gridHolder, shape);
        filterstrip::WireMarkingScreen(s, ui, grid_);
    }
    // The grid reset, the code and doctor combos filled, the dates on today.
    void FirstShown() override;
    // Back to the heading and one empty row.
    void ClearGrid();
    // A header click's sort: `key` (kept when empty) and the direction turned, then the list again.
    void SortBy(const QString& key);
    // Panel2DblClick also shows or hides the printed workplace.
    void SetWorkplaceOverrideShown(bool shown) { overrideShown_ = shown; }
    // Every row below the heading, each with all its columns, for the print.
    QList<QStringList> GridRows() const;

    StringGrid* grid_ = nullptr;

private:
    struct Controls {
        QDateEdit *from, *to, *noticeDate;
        QComboBox *sbk, *typ, *knd, *seq, *doctor;
        QLineEdit* cst;
        QLabel* cstName;
        QLineEdit *custcd, *custnm, *noticeOffset;
        QWidget* custPanel;
        QPushButton *custcdPick, *print;
        QLabel *sortKey, *sortDirection;
    };
    Controls c_{};
    QStringList heading_;
    int doctor_ = 0;
    bool overrideShown_ = true;
};

}  // namespace resultreport
