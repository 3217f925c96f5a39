/*
 * Keeps the risk bands of one disease group in a grid with a set of edit fields. A search reads
 * the bands of the checked group into the grid, hidden columns included, and then runs the grid's
 * click handler, which copies the current row into the fields. Insert builds its record from the
 * group, the factor combo and the fields; update and delete take the key from the hidden columns
 * of the current row. After a write that went through, the search runs again, so grid, fields and
 * buttons follow the table.
 */
#include "screens/master/TIMA140F1.h"
#include "app/kit/Radios.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"
#include "ui_TIMA140F1.h"

#include "app/common/SqlScript.h"
#include "app/common/Utilities.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/widgets/ColumnWidth.h"
#include "platform/db/Errors.h"
#include "platform/grid/StringGrid.h"
#include "records/clinical/RIMOHRAMT.h"
#include "screens/master/MasterWidgets.h"
#include "screens/master/TIMA140F1Rules.h"

#include <QApplication>
#include <QButtonGroup>
#include <QRadioButton>

namespace {

const qvs::ScreenRegistrar ima140Registration("IMA140F1",
                                              [](QWidget* parent) -> QWidget* { return new TIMA140F1(parent); });

const QString ima140NoRisk = QStringLiteral("위험도가 없습니다.");

}  // namespace

TIMA140F1::TIMA140F1(QWidget* parent) : QWidget(parent), ui(new Ui::TIMA140F1)
{
    ui->setupUi(this);
    kit::OnFirstShow(this, [this] { FormShow(); });
    qvs::LimitToColumns(IMOHRAMT, {ui->ed_hranme, ui->ed_value1, ui->ed_value2, ui->ed_value3, ui->ed_value4,
                                   ui->ed_value5, ui->ed_remark});
    // Closing destroys the screen, so it has to be made with new, and no pointer to it may be used
    // once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    // The button ids serve as indexes into Diseases(), so the radios must stand in the order of
    // that list.
    grptyp_ = kit::NumberedRadios(ui->rg_grptyp, QStringLiteral("rg_grptyp"), -1, int(ima140::Diseases().size()));
    hratyp_ = kit::NumberedRadios(ui->rg_hratyp, QStringLiteral("rg_hratyp"), -1, 3);

    StringGrid* g = ui->AdvStringGrid1;
    g->setColumnCount(LstColumns);
    g->setRowCount(2);
    g->setFixedRows(1);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QStringList headers = {"순번", "위험인자(0)", "적용기준", "위험도", "구분", "적용값1", "적용값2", "비고"};
    const int widths[] = {34, 150, 200, 70, 100, 100, 100, 208};
    // Columns 8 to 17 have no header and stay hidden, yet the click, update and delete handlers
    // read the key and the raw values from them.
    for (int c = 0; c < g->columnCount(); ++c)
        g->setColumnHidden(c, c >= headers.size());
    for (int c = 0; c < headers.size(); ++c) {
        g->setCells(c, 0, headers[c]);
        g->setColumnWidth(c, widths[c]);
    }

    mst::HideBehindPanel(ui->Panel2, {ui->bbt_conver});
    mst::BindSearchKey(this, ui->bbt_Select);
    mst::BindEntryOrder(
        {ui->ed_hranme, ui->ed_value1, ui->ed_value2, ui->ed_value3, ui->ed_value4, ui->ed_value5, ui->ed_remark});

    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMA140F1::bbt_SelectClick);
    connect(grptyp_, &QButtonGroup::idClicked, this, &TIMA140F1::bbt_SelectClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TIMA140F1::bbt_insertClick);
    connect(ui->bbt_update, &QPushButton::clicked, this, &TIMA140F1::bbt_updateClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TIMA140F1::bbt_deleteClick);
    connect(ui->bbt_conver, &QPushButton::clicked, this, &TIMA140F1::bbt_converClick);
    connect(ui->bbt_exit, &QPushButton::clicked, this, &QWidget::close);
    // activated comes only from the user's choice, so the setCurrentIndex in AdvStringGrid1Click
    // does not set off cbx_hracodChange, which would clear the fields.
    connect(ui->cbx_hracod, qOverload<int>(&QComboBox::activated), this, &TIMA140F1::cbx_hracodChange);
    connect(g, &StringGrid::cellClicked, this, &TIMA140F1::AdvStringGrid1Click);
}

TIMA140F1::~TIMA140F1()
{
    delete ui;
}

void TIMA140F1::say(const QString& text)
{
    ui->StatusBar1->setText(text);
}

void TIMA140F1::FormShow()
{
    ClearGrid(ui->AdvStringGrid1);
    ClearEdits();
    LoadCodeLists();
}

void TIMA140F1::ClearEdits()
{
    for (QLineEdit* e :
         {ui->ed_hranme, ui->ed_value1, ui->ed_value2, ui->ed_value3, ui->ed_value4, ui->ed_value5, ui->ed_remark})
        e->clear();
}

void TIMA140F1::LoadCodeLists()
{
    ui->cbx_hracod->fillFromGroup(QStringLiteral("HRZ"));
}

// With no radio checked, checkedId() is -1 and the first group, HRA, is taken.
QString TIMA140F1::group() const
{
    return ima140::Diseases().value(std::max(0, grptyp_->checkedId())).code;
}

// Row 0 is the header and -1 means no current row; a blank row left in an empty grid is told by
// its missing number.
bool TIMA140F1::rowChosen() const
{
    const StringGrid* g = ui->AdvStringGrid1;
    return g->currentRow() > 0 && !g->cells(LstNumber, g->currentRow()).trimmed().isEmpty();
}

// For HRA with H05 all three radios show; for HRA with H02 there are two names, so the third is
// hidden and, if it was checked, the choice is dropped. A pair without types keeps the old
// captions and only disables the box.
bool TIMA140F1::SetTypeChoice(const QString& grp, const QString& factor)
{
    const QStringList names = ima140::TypeNames(grp, factor);
    if (names.isEmpty()) {
        ui->rg_hratyp->setEnabled(false);
        return false;
    }
    ui->rg_hratyp->setEnabled(true);
    for (int i = 0; i < 3; ++i) {
        QAbstractButton* b = hratyp_->button(i);
        b->setVisible(i < names.size());
        if (i < names.size())
            b->setText(names[i]);
        else if (b->isChecked())
            ChooseType(-1);
    }
    return true;
}

void TIMA140F1::ChooseType(int index)
{
    // isHidden() rather than a test of isVisible(), because the latter is false for every button
    // while the screen itself is not shown.
    if (QAbstractButton* b = hratyp_->button(index); b && !b->isHidden()) {
        b->setChecked(true);
        return;
    }
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while the buttons are cleared.
    hratyp_->setExclusive(false);
    for (QAbstractButton* b : hratyp_->buttons())
        b->setChecked(false);
    hratyp_->setExclusive(true);
}

// Stored types count from 1: id 2 gives "3" for HRA with H05, but "0" for HRA with H02, which has
// two types. No checked radio also gives "0".
QString TIMA140F1::ChosenType(const QString& grp, const QString& factor) const
{
    const int n = int(ima140::TypeNames(grp, factor).size());
    const int chosen = hratyp_->checkedId();
    return n > 0 && chosen >= 0 && chosen < n ? QString::number(chosen + 1) : QStringLiteral("0");
}

void TIMA140F1::bbt_SelectClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    const int current = g->currentRow();
    ClearGridKeepRowCount(g);
    g->setCells(LstDisease, 0, QStringLiteral("위험인자(0)"));
    RIMOHRAMT r;
    int n = 0;
    {
        kit::BusyCursor busy;
        n = r.SelectList(group(), {}, {});
    }
    if (kit::NoneListed(ui->StatusBar1, n < 1)) {
        ClearGrid(g);
        ClearEdits();
        AdvStringGrid1Click();
        return;
    }
    g->setRowCount(n + 1);
    g->setCells(LstDisease, 0, QStringLiteral("위험인자(") + QString::number(n) + u')');
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        // The order must match ListCol: the two empty entries fill columns 8 and 9, so that GRPCOD
        // lands on LstGrpcod, column 10.
        g->setRow(row, {QString::number(row),
                        r.DTLNME[i],
                        r.HRANME[i],
                        r.VALUE1[i],
                        ima140::TypeText(r.GRPCOD[i], r.HRACOD[i], r.HRATYP[i]),
                        ima140::RangeText(r.VALUE2[i], r.VALUE3[i]),
                        ima140::RangeText(r.VALUE4[i], r.VALUE5[i]),
                        r.REMARK[i],
                        {},
                        {},
                        r.GRPCOD[i],
                        r.HRACOD[i],
                        r.HRASEQ[i],
                        r.HRATYP[i],
                        r.VALUE2[i],
                        r.VALUE3[i],
                        r.VALUE4[i],
                        r.VALUE5[i]});
    }
    say(QString::number(n) + QStringLiteral(" 건의 자료가 조회되었습니다."));
    // Keeps the row number, not the band: with 5 bands a former row 3 stays current, while a
    // former row 7, or none, falls back to row 1.
    g->setCurrentCell(current > 0 && current <= n ? current : 1, 0);
    // Setting the current cell from code sends no cellClicked, so the fields are filled by a
    // direct call.
    AdvStringGrid1Click();
}

void TIMA140F1::AdvStringGrid1Click()
{
    ClearEdits();
    ui->bbt_update->setEnabled(false);
    ui->bbt_delete->setEnabled(false);
    if (!rowChosen())
        return;
    ui->bbt_update->setEnabled(true);
    ui->bbt_delete->setEnabled(true);
    const StringGrid* g = ui->AdvStringGrid1;
    auto cell = [g](ListCol c) { return g->cells(c, g->currentRow()).trimmed(); };
    if (const int i = ui->cbx_hracod->indexOfCode(cell(LstHracod)); i >= 0)
        ui->cbx_hracod->setCurrentIndex(i);
    ui->ed_hranme->setText(cell(LstName));
    ui->ed_value1->setText(cell(LstValue1));
    ui->ed_value2->setText(cell(LstValue2));
    ui->ed_value3->setText(cell(LstValue3));
    ui->ed_value4->setText(cell(LstValue4));
    ui->ed_value5->setText(cell(LstValue5));
    ui->ed_remark->setText(cell(LstRemark));
    // The radios are shown or hidden first, since ChooseType does not check a hidden one.
    SetTypeChoice(group(), ui->cbx_hracod->code());
    bool ok = false;
    // A stored "2" checks id 1; "0" becomes -1 and, like text that is no number, leaves no type
    // checked.
    const int type = cell(LstHratyp).toInt(&ok);
    ChooseType(ok ? type - 1 : -1);
}

void TIMA140F1::cbx_hracodChange()
{
    ClearEdits();
    if (SetTypeChoice(group(), ui->cbx_hracod->code()))
        ChooseType(0);
    else
        ChooseType(-1);
}

void TIMA140F1::bbt_insertClick()
{
    const QString grp = group(), factor = ui->cbx_hracod->code();
    // HRASEQ is left out because AddBand draws the number itself.
    const IMOHRAMTRow row{.GRPCOD = grp,
                          .HRACOD = factor,
                          .HRANME = ui->ed_hranme->text().trimmed(),
                          .HRATYP = ChosenType(grp, factor),
                          .VALUE1 = ui->ed_value1->text().trimmed(),
                          .VALUE2 = ui->ed_value2->text().trimmed(),
                          .VALUE3 = ui->ed_value3->text().trimmed(),
                          .VALUE4 = ui->ed_value4->text().trimmed(),
                          .VALUE5 = ui->ed_value5->text().trimmed(),
                          .REMARK = ui->ed_remark->text().trimmed()};
    if (row.VALUE1.isEmpty()) {
        qvs::showMessage(this, ima140NoRisk);
        return;
    }
    if (factor.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("위험인자가 없습니다."));
        return;
    }
    // A failed write leaves here before the search, so what was typed stays in the fields.
    if (!kit::WriteOrTell(this, QStringLiteral("ERROR : 자료가 등록되지 않았습니다."), [&] { ima140::AddBand(row); }))
        return;
    // The search puts its own count into the status bar, so the saved message has to come after
    // it.
    bbt_SelectClick();
    say(QStringLiteral("자료가 저장 되었습니다."));
}

void TIMA140F1::bbt_updateClick()
{
    if (!rowChosen())
        return;
    const StringGrid* g = ui->AdvStringGrid1;
    auto cell = [g](ListCol c) { return g->cells(c, g->currentRow()).trimmed(); };
    // The key comes from the listed row, not from the radios and the combo, so choosing another
    // factor there does not move the band to it. ChosenType gets the same pair.
    const QString grp = cell(LstGrpcod), factor = cell(LstHracod);
    const IMOHRAMTRow row{.GRPCOD = grp,
                          .HRACOD = factor,
                          .HRASEQ = cell(LstHraseq),
                          .HRANME = ui->ed_hranme->text().trimmed(),
                          .HRATYP = ChosenType(grp, factor),
                          .VALUE1 = ui->ed_value1->text().trimmed(),
                          .VALUE2 = ui->ed_value2->text().trimmed(),
                          .VALUE3 = ui->ed_value3->text().trimmed(),
                          .VALUE4 = ui->ed_value4->text().trimmed(),
                          .VALUE5 = ui->ed_value5->text().trimmed(),
                          .REMARK = ui->ed_remark->text().trimmed()};
    if (row.VALUE1.isEmpty()) {
        qvs::showMessage(this, ima140NoRisk);
        return;
    }
    // WriteOrTell's result tells only whether the write failed; a band that is gone shows as false
    // from ChangeBand, carried out through this variable.
    bool changed = false;
    if (!kit::WriteOrTell(this, QStringLiteral("ERROR : 자료가 수정되지 않았습니다."), [&] { changed = ima140::ChangeBand(row); }))
        return;
    if (!changed)
        qvs::showMessage(this, QStringLiteral("수정할 자료가 없습니다. 다른 곳에서 삭제되었습니다."));
    // Also run when nothing was changed, so the band deleted elsewhere drops out of the list.
    bbt_SelectClick();
    if (changed)
        say(QStringLiteral("자료가 수정 되었습니다."));
}

void TIMA140F1::bbt_deleteClick()
{
    if (!rowChosen() || !mst::ConfirmDelete(this))
        return;
    const StringGrid* g = ui->AdvStringGrid1;
    auto cell = [g](ListCol c) { return g->cells(c, g->currentRow()).trimmed(); };
    if (!kit::WriteOrTell(this, QStringLiteral("ERROR : 자료가 삭제되지 않았습니다."), [&] {
            RIMOHRAMT().Delete(cell(LstGrpcod), cell(LstHracod), cell(LstHraseq));
        }))
        return;
    bbt_SelectClick();
    say(QStringLiteral("자료가 삭제 되었습니다."));
}

void TIMA140F1::bbt_converClick()
{
    // The busy cursor lives inside the try block, so its scope has ended before a handler shows
    // its message.
    try {
        kit::BusyCursor busy;
        sqlscript::Write(ima140::BandScript(),
                         [this](int total, int done) { say(sqlscript::ProgressText(total, done)); });
    } catch (const sqlscript::ScriptError& e) {
        qvs::showError(this, e.text(), e.detail());
    } catch (const db::DbError& e) {
        // A read: the table written out as a script file.
        qvs::showError(this, {}, e);
    }
}
