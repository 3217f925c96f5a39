/*
 * Lists laboratory items for a period and lets analysis results, dates and numbers be typed over
 * the grid before they are saved, confirmed, cancelled, exported or printed. The grid is the
 * working copy: bbt_SelectClick fills its shown and hidden columns, four floating fields write
 * into its cells, and GridRows turns the cells back into the rows that the lab functions take.
 * Consecutive rows of one examinee form a run, and number, date and name stand only on its first
 * row. Correcting a result needs the creatinine and detail type already in the row, so the list
 * must be filled before anything is entered.
 */
#include "screens/results/TRLT080F1.h"
#include "app/kit/ListPeriod.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/Masks.h"
#include "app/kit/BusyCursor.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "ui_TRLT080F1.h"

#include "app/common/Utilities.h"
#include "app/kit/ListStatus.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Form.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "records/exam/RIMEXAMET.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/exam/RIMEXAMOT.h"
#include "screens/results/ResultScreenParts.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

const qvs::ScreenRegistrar labRegistration("RLT080F1", [](QWidget* parent) -> QWidget* {
    return new TRLT080F1(parent);
});

// One title for each of the columns 0 to 14; the hidden columns after them have none.
const QStringList labHeader = {"순번",     "검진일자", "수진번호", "수진자명", "크레아티닌", "물질명(0)", "검사결과",
                               "결과(보정)", "허용기준", "접수일자", "분석일자", "분석번호", "확정결과", "확정일자",
                               "사업장명"};

// The parent is the grid's viewport, so the rectangles from visualRect can be used as they are.
// The field stays hidden until PlaceEntryFields puts it on a row.
QLineEdit* labField(QWidget* viewport, const char* name, bool date)
{
    auto* e = new QLineEdit(viewport);
    e->setObjectName(QLatin1String(name));
    if (date)
        kit::SetMask(e, kit::Mask::Date);
    e->hide();
    return e;
}

QString labFieldText(const QLineEdit* e)
{
    QString t = e->text();
    // Only masked fields lose their dashes: a date becomes bare digits, and a blank one reading
    // "--" becomes empty. An analysis number such as "A-12" keeps its dash.
    if (!e->inputMask().isEmpty())
        t.remove(u'-');
    return t.trimmed();
}

void labSetField(QLineEdit* e, const QString& text) { e->setText(text); }

}  // namespace

TRLT080F1::TRLT080F1(QWidget* parent) : QWidget(parent), ui(new Ui::TRLT080F1)
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    setAttribute(Qt::WA_DeleteOnClose);
    grid_ = new StringGrid(LabColumns, 2, ui->gridHolder);
    grid_->setObjectName(QStringLiteral("AdvStringGrid1"));
    grid_->setFixedRows(1);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Columns 15 to 27 carry data for the code, such as the visit key and item code; GridRows
    // reads them back, so they are hidden rather than left out.
    for (int c = 15; c < 28; ++c)
        grid_->setColumnHidden(c, true);
    ui->gridHolder->layout()->addWidget(grid_);
    ed_result = labField(grid_->viewport(), "ed_result", false);
    ed_acpdat = labField(grid_->viewport(), "ed_acpdat", true);
    ed_meddat = labField(grid_->viewport(), "ed_meddat", true);
    ed_mednum = labField(grid_->viewport(), "ed_mednum", false);
    // The filter catches Up and Down, which the line edits would otherwise get themselves.
    for (QLineEdit* e : {ed_result, ed_acpdat, ed_meddat, ed_mednum})
        e->installEventFilter(this);
    seltyp_ = new QButtonGroup(this);
    seltyp_->addButton(ui->rg_seltyp_0, 0);
    seltyp_->addButton(ui->rg_seltyp_1, 1);
    seltyp_->addButton(ui->rg_seltyp_2, 2);
    // Checked before the signals are connected; idClicked also reports clicks only, so setting the
    // defaults starts no query.
    ui->rg_seltyp_0->setChecked(true);
    seltp2_ = new QButtonGroup(this);
    seltp2_->addButton(ui->rg_seltp2_0, 0);
    seltp2_->addButton(ui->rg_seltp2_1, 1);
    ui->rg_seltp2_0->setChecked(true);

    connect(ui->bbt_Select, &QPushButton::clicked, this, &TRLT080F1::bbt_SelectClick);
    connect(seltyp_, &QButtonGroup::idClicked, this, &TRLT080F1::bbt_SelectClick);
    connect(seltp2_, &QButtonGroup::idClicked, this, &TRLT080F1::bbt_SelectClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TRLT080F1::bbt_insertClick);
    connect(ui->bbt_examok, &QPushButton::clicked, this, &TRLT080F1::bbt_examokClick);
    connect(ui->bbt_examno, &QPushButton::clicked, this, &TRLT080F1::bbt_examnoClick);
    connect(ui->bbt_excel3, &QPushButton::clicked, this, &TRLT080F1::bbt_excel3Click);
    connect(ui->bbt_print, &QPushButton::clicked, this, &TRLT080F1::bbt_printClick);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TRLT080F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TRLT080F1::bbt_cstClick);
    // Typing makes the shown workplace name stale, so it is cleared. A code set by program does
    // not emit textEdited and keeps its name.
    connect(ui->ed_cst, &QLineEdit::textEdited, ui->pn_cst, &QLabel::clear);
    connect(ui->bbt_pat, &QPushButton::clicked, this, &TRLT080F1::bbt_patClick);
    connect(ui->ed_pat, &QLineEdit::returnPressed, this, &TRLT080F1::bbt_patClick);
    // textChanged also covers a field emptied by program. The labels stay while any text is left.
    connect(ui->ed_pat, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.isEmpty())
            for (QLabel* l : {ui->pn_pat, ui->pn_sex, ui->pn_age})
                l->clear();
    });
    connect(ui->Panel20, &QPushButton::clicked, this, &TRLT080F1::Panel20Click);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    connect(grid_, &StringGrid::cellClicked, this, [this] { AdvStringGrid1Click(); });
    connect(grid_, &QWidget::customContextMenuRequested, this, &TRLT080F1::ToggleEntryFields);
    connect(ed_result, &QLineEdit::returnPressed, this, &TRLT080F1::EnterResult);
    // Enter leads from the result to the two dates, then to the number, and from there to the next
    // row, so a whole list can be typed without the mouse.
    connect(ed_acpdat, &QLineEdit::returnPressed, this, [this] { EnterDate(ed_acpdat, LbAcpdat, ed_meddat); });
    connect(ed_meddat, &QLineEdit::returnPressed, this, [this] { EnterDate(ed_meddat, LbMeddat, ed_mednum); });
    connect(ed_mednum, &QLineEdit::returnPressed, this, &TRLT080F1::EnterNumber);
    // setText emits no textEdited, so the upper-casing does not trigger itself.
    connect(ed_mednum, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper())
            ed_mednum->setText(t.toUpper());
    });
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TRLT080F1::~TRLT080F1() = default;

void TRLT080F1::FormShow()
{
    ClearGrid(grid_);
    grid_->setRow(0, labHeader);
    // Both combos and the dates must be set before bbt_SelectClick below, which reads them as
    // filters.
    results::FillCodeCombo(ui->cbx_cod, QStringLiteral("JM2"));
    results::FillCodeCombo(ui->cbx_typ, QStringLiteral("TYP"));
    ui->dtp_FromDate->setDate(qvs::today());
    ui->dtp_ToDate->setDate(qvs::today());
    ui->ed_cst->setFocus();
    bbt_SelectClick();
}

void TRLT080F1::Panel20Click()
{
    // The examinee fields and the two radio groups take turns. Only their visibility changes: the
    // list still reads the examinee number and the checked buttons while they are hidden.
    const bool showPatient = !ui->ed_pat->isVisible();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->lb_pat, ui->ed_pat, ui->bbt_pat, ui->pn_pat, ui->pn_sex, ui->pn_age})
        w->setVisible(showPatient);
    ui->rg_seltyp->setVisible(!showPatient);
    ui->rg_seltp2->setVisible(!showPatient);
}

void TRLT080F1::ToggleEntryFields()
{
    // One field stands for all four, as they are shown and hidden together. On a grid without
    // items PlaceEntryFields returns early and they stay hidden.
    const bool show = ed_acpdat->isHidden();
    if (show) {
        PlaceEntryFields(std::max(grid_->currentRow(), 1));
        return;
    }
    for (QLineEdit* e : {ed_result, ed_acpdat, ed_meddat, ed_mednum})
        e->hide();
}

void TRLT080F1::bbt_SelectClick()
{
    const QString patnum = ui->ed_pat->text().trimmed();
    const auto [f, t] = kit::VisitListPeriod(ui->dtp_FromDate, ui->dtp_ToDate, patnum);
    const QString state = seltp2_->checkedId() == 1 ? QStringLiteral("SND") : QStringLiteral("STA");
    const QString typ = ui->cbx_typ->currentData().toString(), cod = ui->cbx_cod->currentData().toString(),
                  cst = ui->ed_cst->text().trimmed();
    // Hidden before the rows change; otherwise the fields would float over the new list with
    // values from the old one.
    for (QLineEdit* e : {ed_result, ed_acpdat, ed_meddat, ed_mednum})
        e->hide();
    // The old row count is kept for now; setRowCount settles it once the number of rows is known,
    // or ClearGrid does when nothing is found.
    ClearGridKeepRowCount(grid_);
    grid_->setRow(0, labHeader);
    kit::BusyCursor busy;
    const int mode = seltyp_->checkedId();
    RIMEXAMOT items;
    RIMEXAMET sent;
    // Mode 0 lists the examination items themselves; the other modes read the analysis records,
    // mode 1 with "ACP" and mode 2 with "MED". Only one of the two record objects is filled, so
    // each read below has to choose by mode.
    const int n = mode == 0 ? items.ListLabItems(f, t, patnum, typ, cst, cod, state, ui->pn_sortyp->text(), ui->pn_sortp2->text())
                            : sent.ListForSending(f, t, patnum, typ, cst, cod, mode == 1 ? QStringLiteral("ACP") : QStringLiteral("MED"),
                                                  state, ui->pn_sortyp->text(), ui->pn_sortp2->text());
    if (kit::NoneListed(ui->StatusBar1, n <= 0)) {
        busy.release();
        ClearGrid(grid_);
        return;
    }
    grid_->setRowCount(n + 1);
    // The item title carries the number of rows: 37 items show as "물질명(37)".
    grid_->setCells(LbExmnme, 0, QStringLiteral("물질명(%1)").arg(n));
    QString previous, creatinine;
    int run = 0;
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        // Seven parts of the visit key, then the item code. The positions matter: [0] is the
        // examinee number, [6] the day shown, [7] the item, and setRow below writes them in this
        // order into consecutive columns starting at LbKeyPatnum.
        const QStringList key = mode == 0
            ? QStringList{items.PATNUM[i], items.EXMDAT[i], items.EXMSBK[i], items.EXMTYP[i], items.EXMKND[i], items.EXMSEQ[i], items.ORDDAT[i], items.EXMCOD[i]}
            : QStringList{sent.PATNUM[i], sent.EXMDAT[i], sent.EXMSBK[i], sent.EXMTYP[i], sent.EXMKND[i], sent.EXMSEQ[i], sent.ORDDAT[i], sent.EXMCOD[i]};
        const QString name = mode == 0 ? items.PATNME[i] : sent.PATNME[i];
        const QString custnm = mode == 0 ? items.CUSTNM[i] : sent.CUSTNM[i];
        // A change of examinee number starts a new run: rows of A, A, B are numbered 1, blank, 2.
        // The comparison is with the row directly before, so the numbering relies on an examinee's
        // rows being adjacent.
        if (key[0] != previous) {
            previous = key[0];
            ++run;
            grid_->setCells(LbNumber, row, QString::number(run));
            grid_->setCells(LbOrddat, row, fmt::Dashed(key[6]));
            grid_->setCells(LbPatnum, row, key[0]);
            grid_->setCells(LbPatnme, row, name);
            RIMEXAMMT c;
            // Read once per run and then written to each of its rows, because the correction takes
            // the creatinine from the row being edited. Without a creatinine row the text is
            // empty.
            creatinine = c.SelectByItem({key[0], key[1], key[2], key[3], key[4], key[5], key[6]},
                                        QLatin1String(lab::kCreatinine), QStringLiteral("Y")) > 0
                             ? c.RESLT1.text()
                             : QString();
        }
        grid_->setCells(LbCreatinine, row, creatinine);
        grid_->setCells(LbExmnme, row, mode == 0 ? items.EXMNME[i] : sent.EXMNME[i]);
        grid_->setCells(LbLimit, row, mode == 0 ? items.RSTUNT[i] : sent.RSTUNT[i]);
        grid_->setCells(LbConfirmed, row, mode == 0 ? items.RESLT1[i] : sent.RESLT3[i]);
        grid_->setCells(LbRsltyp, row, mode == 0 ? items.RSLTYP[i] : sent.RSLTYP[i]);
        grid_->setCells(LbDtltyp, row, mode == 0 ? items.DTLTYP[i] : sent.DTLTYP[i]);
        grid_->setRow(row, key, LbKeyPatnum);
        QString r1, r2, acp, med, num, sendat;
        bool has = false;
        // The item list does not carry the analysis values, so they are read per row here; the
        // other modes already have them in the list.
        if (mode == 0) {
            RIMEXAMET e;
            if (e.SelectByItem({key[0], key[1], key[2], key[3], key[4], key[5], key[6]}, key[7]) > 0) {
                has = true;
                r1 = e.RESLT1.text(); r2 = e.RESLT2.text(); acp = e.ACPDAT.text(); med = e.MEDDAT.text();
                num = e.MEDNUM.text(); sendat = e.SENDAT.text();
            }
            // The first eight characters of SENDAT are its date. An analysis row without one shows
            // "--", while an item with no analysis row at all shows an empty cell.
            grid_->setCells(LbConfirmDate, row, has ? fmt::Dashed(sendat.left(8)).isEmpty() ? QStringLiteral("--")
                                                                                        : fmt::Dashed(sendat.left(8))
                                         : QString());
            if (has && sendat.trimmed().isEmpty())
                grid_->setCells(LbConfirmDate, row, QStringLiteral("--"));
            grid_->setCells(LbCustnm, row, custnm);
        } else {
            r1 = sent.RESLT1[i]; r2 = sent.RESLT2[i]; acp = sent.ACPDAT[i]; med = sent.MEDDAT[i]; num = sent.MEDNUM[i];
            grid_->setCells(LbConfirmDate, row, custnm);
        }
        grid_->setCells(LbResult, row, r1);
        grid_->setCells(LbCorrected, row, r2);
        grid_->setCells(LbAcpdat, row, acp);
        grid_->setCells(LbMeddat, row, med);
        grid_->setCells(LbMednum, row, num);
    }
    busy.release();
    // Setting the current cell from code emits no cellClicked, so the click handler is called by
    // hand to update the print button.
    grid_->setCurrentCell(1, 0);
    AdvStringGrid1Click();
}

void TRLT080F1::AdvStringGrid1Click()
{
    // Switched off first, so each early return below leaves printing disabled.
    ui->bbt_print->setEnabled(false);
    const int row = grid_->currentRow();
    if (row < 1 || grid_->cells(LbExmnme, row).isEmpty())
        return;
    ui->bbt_print->setEnabled(true);
    // Fields that are open move along to the clicked row; closed ones stay closed.
    if (!ed_acpdat->isHidden())
        PlaceEntryFields(row);
}

// Lays the four fields over their cells and loads the cells' texts, replacing whatever the fields
// held. Typed values that should survive must therefore be committed before this is called.
void TRLT080F1::PlaceEntryFields(int row)
{
    if (row < 1 || grid_->cells(LbExmnme, row).isEmpty())
        return;
    const std::pair<QLineEdit*, int> fields[] = {
        {ed_result, LbResult}, {ed_acpdat, LbAcpdat}, {ed_meddat, LbMeddat}, {ed_mednum, LbMednum}};
    for (const auto& [e, col] : fields) {
        e->setGeometry(grid_->visualRect(grid_->model()->index(row, col)));
        labSetField(e, grid_->cells(col, row));
        e->show();
    }
}

// The corrected result is not written here; EnterResult and eventFilter derive it from the
// committed text.
void TRLT080F1::CommitFields(int row)
{
    grid_->setCells(LbResult, row, labFieldText(ed_result));
    grid_->setCells(LbAcpdat, row, labFieldText(ed_acpdat));
    grid_->setCells(LbMeddat, row, labFieldText(ed_meddat));
    grid_->setCells(LbMednum, row, labFieldText(ed_mednum));
}

void TRLT080F1::EnterResult()
{
    const int row = std::max(grid_->currentRow(), 1);
    const QString r = labFieldText(ed_result);
    grid_->setCells(LbResult, row, r);
    // No value means the text is not a number. The typed text is then already in its cell, but the
    // corrected cell keeps its previous value and the focus does not move on.
    const std::optional<QString> corrected =
        lab::CorrectedResult(r, grid_->cells(LbCreatinine, row), grid_->cells(LbDtltyp, row));
    if (!corrected) {
        qvs::showMessage(this, QStringLiteral("'%1'은(는) 숫자가 아닙니다.").arg(r));
        return;
    }
    grid_->setCells(LbCorrected, row, *corrected);
    ed_acpdat->setFocus();
}

void TRLT080F1::EnterDate(QLineEdit* field, int col, QLineEdit* next)
{
    const int row = std::max(grid_->currentRow(), 1);
    const QString date = labFieldText(field);
    grid_->setCells(col, row, date);
    // The date is copied down into empty cells only. Entered on row 2 with row 3 empty, row 4
    // filled and row 5 empty, it goes to rows 3 and 5, and row 4 keeps its own.
    for (int r = row + 1; r < grid_->rowCount(); ++r)
        if (grid_->cells(col, r).isEmpty())
            grid_->setCells(col, r, date);
    next->setFocus();
}

void TRLT080F1::EnterNumber()
{
    const int row = std::max(grid_->currentRow(), 1);
    grid_->setCells(LbMednum, row, labFieldText(ed_mednum));
    // Moves on only to a row that holds an item; after the last one the fields are closed. The
    // fields are placed explicitly because changing the current cell from code does not reach the
    // click handler.
    if (row + 1 < grid_->rowCount() && !grid_->cells(LbExmnme, row + 1).isEmpty()) {
        grid_->setCurrentCell(row + 1, 0);
        PlaceEntryFields(row + 1);
        ed_result->setFocus();
        return;
    }
    for (QLineEdit* e : {ed_result, ed_acpdat, ed_meddat, ed_mednum})
        e->hide();
}

bool TRLT080F1::eventFilter(QObject* o, QEvent* e)
{
    // The type is tested before the cast to QKeyEvent, and only the four entry fields are handled;
    // other events go to the base class.
    if (e->type() == QEvent::KeyPress && (o == ed_result || o == ed_acpdat || o == ed_meddat || o == ed_mednum)) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            const int row = std::max(grid_->currentRow(), 1);
            const int next = key == Qt::Key_Up ? row - 1 : row + 1;
            // At the first and last row the key is swallowed and nothing is committed, so the
            // typed text stays in the field.
            if (next < 1 || next >= grid_->rowCount())
                return true;
            // A typed date that does not exist stays off the grid, as with Enter.
            if (!kit::TakeTypedDate(ed_acpdat) || !kit::TakeTypedDate(ed_meddat))
                return true;
            // Moving on commits the field as Enter does, the corrected result included.
            CommitFields(row);
            // Computed after CommitFields, since it reads the result back from the cell. Unlike
            // Enter, a text that is no number gives no message here and leaves the corrected cell
            // as it was.
            const std::optional<QString> corrected = lab::CorrectedResult(
                grid_->cells(LbResult, row), grid_->cells(LbCreatinine, row), grid_->cells(LbDtltyp, row));
            if (corrected)
                grid_->setCells(LbCorrected, row, *corrected);
            grid_->setCurrentCell(next, 0);
            for (QLineEdit* f : {ed_result, ed_acpdat, ed_meddat, ed_mednum})
                f->clear();
            // The focus is not changed, so Up and Down run through one column, field by field.
            PlaceEntryFields(next);
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// The title row is skipped, so entry i belongs to grid row i + 1. The save, confirm and cancel
// handlers rely on this offset when they report progress or write back. The visit key comes from
// the hidden columns, as the shown ones are blank after the first row of a run.
QList<lab::Row> TRLT080F1::GridRows() const
{
    QList<lab::Row> rows;
    for (int r = 1; r < grid_->rowCount(); ++r)
        rows.append({.key = {grid_->cells(LbKeyPatnum, r), grid_->cells(LbExmdat, r), grid_->cells(LbExmsbk, r),
                             grid_->cells(LbExmtyp, r), grid_->cells(LbExmknd, r), grid_->cells(LbExmseq, r),
                             grid_->cells(LbKeyOrddat, r)},
                     .EXMCOD = grid_->cells(LbExmcod, r),
                     .result = grid_->cells(LbResult, r),
                     .corrected = grid_->cells(LbCorrected, r),
                     .acpdat = grid_->cells(LbAcpdat, r),
                     .meddat = grid_->cells(LbMeddat, r),
                     .mednum = grid_->cells(LbMednum, r)});
    return rows;
}

QString TRLT080F1::StatusLine(int row, const char* tail) const
{
    // The four texts go into one arg() call, so a percent sign with a digit inside a name is not
    // taken for another placeholder. Row 5 of 37 starts as "37 ==> 5 : ".
    return QStringLiteral("%1 ==> %2 : %3(%4) %5 %6")
               .arg(grid_->rowCount() - 1)
               .arg(row)
               .arg(grid_->cells(LbPatnme, row), grid_->cells(LbKeyPatnum, row), grid_->cells(LbOrddat, row),
                    grid_->cells(LbExmnme, row)) +
           QString::fromUtf8(tail);
}

bool TRLT080F1::FirstOfRun() const
{
    const int row = grid_->currentRow();
    // The date cell is filled only where a run starts, which makes it the test. Confirm, cancel
    // and export do nothing unless such a row is current.
    return row >= 1 && !grid_->cells(LbOrddat, row).isEmpty();
}

void TRLT080F1::bbt_insertClick()
{
    const int current = grid_->currentRow();
    if (current < 1 || grid_->cells(LbExmnme, current).isEmpty())
        return;
    // Values typed but not yet ended with Enter are taken into the row before the grid is read.
    if (!ed_result->isHidden())
        CommitFields(current);
    kit::BusyCursor busy;
    try {
        // The whole grid is handed over, not just the current row; the callback's index counts
        // from 0, hence i + 1 for the grid row.
        lab::Save(GridRows(), [&](int i, const lab::Row&) {
            ui->StatusBar1->showMessage(StatusLine(i + 1, " 자료가 처리 되었습니다."));
        });
    } catch (const std::exception& e) {
        busy.release();
        qvs::showMessage(this, QStringLiteral("ERROR : 자료가 등록되지 않았습니다."), e);
        return;
    }
    busy.release();
}

void TRLT080F1::bbt_examokClick()
{
    if (!FirstOfRun())
        return;
    if (!results::AskYesNo(this, QStringLiteral("분석자료가 검진결과에 적용됩니다.\n\n분석자료를 확정하시겠습니까?")))
        return;
    kit::BusyCursor busy;
    try {
        // Confirm returns one text per row. An empty text leaves the confirmed cell alone, so only
        // rows that got a result change on screen.
        const QStringList shown = lab::Confirm(GridRows(), [&](int i, const lab::Row&) {
            ui->StatusBar1->showMessage(StatusLine(i + 1, " 자료가 확정 되었습니다."));
        });
        for (int i = 0; i < shown.size(); ++i)
            if (!shown[i].isEmpty())
                grid_->setCells(LbConfirmed, i + 1, shown[i]);
    } catch (const std::exception& e) {
        // The cursor is released before the message opens; the confirmed cells are unchanged, as
        // they are written only after Confirm has returned.
        busy.release();
        qvs::showMessage(this, QStringLiteral("ERROR : 자료가 등록되지 않았습니다."), e);
        return;
    }
    busy.release();
}

void TRLT080F1::bbt_examnoClick()
{
    if (!FirstOfRun())
        return;
    if (!results::AskYesNo(this, QStringLiteral("검진결과에 자료가 삭제됩니다.\n\n확정 취소를 하시겠습니까?")))
        return;
    kit::BusyCursor busy;
    try {
        // The answer holds one flag per row, and only rows flagged true have their confirmed cell
        // emptied; the typed analysis values stay in the grid.
        const QList<bool> taken = lab::Cancel(GridRows(), [&](int i, const lab::Row&) {
            ui->StatusBar1->showMessage(StatusLine(i + 1, " 자료가 취소 되었습니다."));
        });
        for (int i = 0; i < taken.size(); ++i)
            if (taken[i])
                grid_->setCells(LbConfirmed, i + 1, {});
    } catch (const std::exception& e) {
        busy.release();
        qvs::showMessage(this, QStringLiteral("ERROR : 자료가 삭제되지 않았습니다."), e);
        return;
    }
    busy.release();
}

void TRLT080F1::bbt_excel3Click()
{
    if (!FirstOfRun())
        return;
    // The first combo entry adds no examination type to the title.
    const QString form = ui->cbx_typ->currentIndex() > 0 ? ui->cbx_typ->currentText() : QString();
    const QString title = ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u'~' +
                          ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u' ' + form + u' ' + u' ' +
                          ui->pn_cst->text() + QStringLiteral(" 분석 결과현황");
    results::ExportGridSheet(grid_, 14, title);
}

void TRLT080F1::bbt_printClick()
{
    const int row = grid_->currentRow();
    if (row < 1 || grid_->cells(LbExmnme, row).isEmpty())
        return;
    QList<QStringList> rows;
    for (int r = 1; r < grid_->rowCount(); ++r) {
        QStringList cells;
        // Only the shown columns are printed; the hidden keys stay out of the report.
        for (int c = 0; c < ShownColumns; ++c)
            cells << grid_->cells(c, r);
        rows << cells;
    }
    std::unique_ptr<report::Form> form = lab::MakeLabList(rows, G_LogoImage);
    report::Output out;
    // The check box decides between preview and direct output; the outcome of either ends up in
    // the status bar.
    out.preview = ui->cbx_prntyp->isChecked();
    out.parent = this;
    const report::OutputResult r = out.run(report::layout(*form));
    ui->StatusBar1->showMessage(r.summary());
}

void TRLT080F1::bbt_cstClick()
{
    // The list is read again only when the pick reports success, so a cancelled search keeps the
    // present rows and anything typed into them.
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

void TRLT080F1::bbt_patClick()
{
    // The examinee's name, sex and age go into the labels that are cleared when the number is
    // emptied; a successful pick then lists that examinee's items.
    if (kit::PickExaminee(this, ui->ed_pat,
                          {.name = ui->pn_pat, .residentNo = nullptr, .sex = ui->pn_sex, .age = ui->pn_age}))
        bbt_SelectClick();
}
