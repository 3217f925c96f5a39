#pragma once
// The screen the special report lists stand on, read from its row of
// ReportFrame.h: "조회" over the strip (the workplace refusal, the filter, the
// grid reset, the list read under the busy cursor, "등록된 자료가 없습니다.",
// the count in the heading, the rows with their centred columns, the first row
// chosen), the header sort, the row marks, the workplace and examinee
// look-ups, the first show and the current-row check. A screen gives its
// grid's shape, reads its list and handles its own rows and buttons.
#include "reports/PrintListScreen.h"
#include "reports/ReportFrame.h"

#include "app/kit/Codes.h"
#include "reports/ReportFilterStrip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QWidget>
#include <functional>

class StringGrid;
namespace report {
struct Document;
struct OutputResult;
}  // namespace report

namespace reportframe {

// The strip's controls, by their object names on the form.
struct Strip {
    QDateEdit *from = nullptr, *to = nullptr, *noticeDate = nullptr;  // dtp_FromDate, dtp_ToDate, dtp_prndat
    QComboBox *sbk = nullptr, *typ = nullptr, *knd = nullptr, *seq = nullptr;
    QLineEdit *cst = nullptr, *pat = nullptr;
    QLabel *cstName = nullptr, *patName = nullptr, *residentNo = nullptr, *sex = nullptr, *age = nullptr;
    QLabel *sortKey = nullptr, *sortDirection = nullptr;  // pn_sortyp, pn_sortp2
    QCheckBox* preview = nullptr;                         // cbx_prntyp
    QPushButton* print = nullptr;
    QStatusBar* status = nullptr;
};

template <class Form>
Strip StripOf(Form* ui)
{
    return {ui->dtp_FromDate, ui->dtp_ToDate, ui->dtp_prndat, ui->cbx_sbk,   ui->cbx_typ,   ui->cbx_knd, ui->cbx_seq,
            ui->ed_cst,       ui->ed_pat,     ui->pn_cst,     ui->pn_pat,    ui->pn_res,    ui->pn_sex,  ui->pn_age,
            ui->pn_sortyp,    ui->pn_sortp2,  ui->cbx_prntyp, ui->bbt_print, ui->StatusBar1};
}

// The list grid of a frame screen, in the screen's column names; its hidden
// columns and its mark column are the frame's.
struct ListShape {
    int columns = 0;  // every column, the hidden included
    int count = 0;    // the heading cell that counts the rows, "묶음명(n)"
    QStringList heading;
    bool followCurrent = true;  // a move of the current row runs the current-row check
};

class FrameScreen : public printlist::ListScreen<QWidget> {
    Q_OBJECT
public:
    FrameScreen(QWidget* parent, const QString& screen);

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();
    virtual void bbt_patClick();
    virtual void bbt_printClick() = 0;
    // The current-row check: what the screen shows of the current row; by
    // default "인쇄" for a data row only.
    virtual void AdvStringGrid1Click();
    void AdvStringGrid1ClickCell(int row, int col);
    // Marks by mouse: button and modifiers as Qt's values, the row and column under the mouse.
    void AdvStringGrid1MouseDown(int button, int modifiers, int row, int col);
    void AdvStringGrid1MouseUp(int button, int modifiers, int row);

protected:
    // After setupUi: the strip read from the form, the grid made in its
    // gridHolder, the strip and the grid's mouse wired to the screen's handlers.
    template <class Screen, class Form>
    void SetUpList(Screen* s, Form* ui, const ListShape& shape)
    {
        strip_ = StripOf(ui);
        makeGrid(ui->gridHolder, shape);
        filterstrip::WireMarkingScreen(s, ui, grid_);
    }
    // The visits of the strip's filter, each row its grid cells.
    virtual QList<QStringList> ListRows() = 0;
    // The combos as the frame says.
    virtual void LoadCombos();
    // The grid reset, the combos filled, the period and the notice date on today.
    void FirstShown() override;

    // The strip's filter: the period, the four codes, the workplace, the examinee
    // where the frame filters by one and the sort where its headers sort.
    template <class Filter>
    Filter StripFilter() const
    {
        Filter f;
        f.from = strip_.from->date();
        f.to = strip_.to->date();
        f.EXMSBK = kit::ComboCode(strip_.sbk);
        f.EXMTYP = kit::ComboCode(strip_.typ);
        f.EXMKND = kit::ComboCode(strip_.knd);
        f.EXMSEQ = kit::ComboCode(strip_.seq);
        f.CUSTCD = strip_.cst->text().trimmed();
        if (frame_.examinee)
            f.PATNUM = strip_.pat->text().trimmed();
        if (!frame_.sortColumns.isEmpty()) {
            f.sortKey = strip_.sortKey->text();
            f.direction = strip_.sortDirection->text();
        }
        return f;
    }

    // A data row is current (column 0 filled, a listed row).
    bool currentIsData() const;
    // The marked data rows with their listed cells.
    QList<QPair<int, QStringList>> markedRows() const;
    // The marked rows a print takes: none while no data row is current.
    QList<QPair<int, QStringList>> markedToPrint() const;
    // A print's output of a listed row: to the printer, or the preview while
    // cbx_prntyp is checked now, named by the row's number and name cells.
    using RowSend = std::function<report::OutputResult(const report::Document&, const QStringList& row)>;
    RowSend SendByRow(int patnum, int name);

    StringGrid* grid_ = nullptr;
    QList<QStringList> rows_;  // the listed visits, row 1 first

private:
    void makeGrid(QWidget* holder, const ListShape& shape);

    const Frame& frame_;
    Strip strip_;
    ListShape shape_;
};

// Enter in one of the edits runs `enter` with it and goes no further; a click
// into one selects its whole text.
void OnEnter(QObject* owner, const QList<QLineEdit*>& edits, std::function<void(QLineEdit*)> enter);
// Enter in one of the edits moves to the next, its text selected, and in the
// last runs `last` (when given); a click into one selects its whole text.
void EnterMoves(QObject* owner, const QList<QLineEdit*>& order, std::function<void()> last = {});

}  // namespace reportframe
