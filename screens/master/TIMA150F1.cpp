/*
 * Keeps the bands of five student groups, one per tab, with a grid for each sex. A search refills
 * both grids of the current tab and moves to the last row of the checked sex; a click on a row
 * loads it into the fields. The new-code button proposes a code from the group's counter and
 * remembers its number and tab, and one save handler uses these to tell a proposed code from a
 * listed or typed one. Group, counter, prefix, headers and labels come from ima150::Groups(),
 * indexed by tab.
 */
#include "screens/master/TIMA150F1.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"
#include "ui_TIMA150F1.h"

#include "app/common/SqlScript.h"
#include "app/common/Utilities.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/widgets/ColumnWidth.h"
#include "platform/db/Errors.h"
#include "platform/grid/StringGrid.h"
#include "records/clinical/RIMOCODST.h"
#include "screens/master/CounterCodes.h"
#include "screens/master/MasterWidgets.h"
#include "screens/master/TIMA150F1Rules.h"

#include <QApplication>
#include <QButtonGroup>
#include <QRadioButton>

namespace {

const qvs::ScreenRegistrar ima150Registration("IMA150F1",
                                              [](QWidget* parent) -> QWidget* { return new TIMA150F1(parent); });

// Groups() is indexed up to this number without a check, and the form must hold two grids for each
// tab.
constexpr int ima150Tabs = 5;
// Indexed by the sex number used throughout: 0 for the first radio and the odd-numbered grids, 1
// for the second radio and the even ones.
const QString ima150Sexes[] = {QStringLiteral("M"), QStringLiteral("F")};

void ima150Align(StringGrid* g)
{
    for (int r = 1; r < g->rowCount(); ++r)
        for (int c = TIMA150F1::BandNumber; c <= TIMA150F1::BandValue5; ++c)
            if (GridItem* it = g->item(r, c))
                it->setTextAlignment((c == TIMA150F1::BandNumber ? Qt::AlignHCenter
                                      : c == TIMA150F1::BandName ? Qt::AlignLeft
                                               : Qt::AlignRight) |
                                     Qt::AlignVCenter);
}

}  // namespace

TIMA150F1::TIMA150F1(QWidget* parent) : QWidget(parent), ui(new Ui::TIMA150F1)
{
    ui->setupUi(this);
    qvs::LimitToColumns(IMOCODST, {ui->ed_dtlcod, ui->ed_dtlnme});
    qvs::LimitToColumns(IMOCODST, {{"VALU01", ui->ed_value1},
                                   {"VALU02", ui->ed_value2},
                                   {"VALU03", ui->ed_value3},
                                   {"VALU04", ui->ed_value4},
                                   {"VALU05", ui->ed_value5}});
    setAttribute(Qt::WA_DeleteOnClose);
    sextyp_ = new QButtonGroup(this);
    sextyp_->addButton(ui->rg_sextyp_0, 0);
    sextyp_->addButton(ui->rg_sextyp_1, 1);

    const QList<ima150::StudentGroup>& groups = ima150::Groups();
    for (int t = 0; t < ima150Tabs; ++t)
        for (int s = 0; s < 2; ++s) {
            StringGrid* g = grid(t, s);
            g->setColumnCount(BandColCount);
            g->setRowCount(2);
            g->setFixedRows(1);
            g->setSelectionBehavior(QAbstractItemView::SelectRows);
            g->setSelectionMode(QAbstractItemView::SingleSelection);
            g->setEditTriggers(QAbstractItemView::NoEditTriggers);
            const QStringList headers = QStringList{"순번"} + groups[t].headers;
            // Columns past the group's own headers are hidden; GridClick still reads the code from
            // one of them, BandCode.
            for (int c = 0; c < g->columnCount(); ++c)
                g->setColumnHidden(c, c >= headers.size());
            for (int c = 0; c < headers.size(); ++c)
                g->setCells(c, 0, headers[c]);
            g->setCells(BandName, 0, groups[t].headers[0] + QStringLiteral("(0)"));
            g->setColumnWidth(BandNumber, 34);
            connect(g, &StringGrid::cellClicked, this, [this, g] { GridClick(g); });
        }

    kit::UpperCaseAsTyped({ui->ed_dtlcod});
    mst::HideBehindPanel(ui->Panel4, {ui->bbt_conver});
    mst::BindSearchKey(this, ui->bbt_Select);
    mst::BindEntryOrder({ui->ed_dtlnme, ui->ed_value2, ui->ed_value3, ui->ed_value1, ui->ed_value4, ui->ed_value5});
    mst::BindEntryOrder({ui->ed_dtlcod});

    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMA150F1::bbt_SelectClick);
    connect(ui->bbt_newcod, &QPushButton::clicked, this, &TIMA150F1::bbt_newcodClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TIMA150F1::bbt_insertClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TIMA150F1::bbt_deleteClick);
    connect(ui->bbt_conver, &QPushButton::clicked, this, &TIMA150F1::bbt_converClick);
    connect(ui->bbt_exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TIMA150F1::PageControl1Change);
    // Enter in the last value field saves and returns to the name with its text selected, so the
    // next band can be typed straight away.
    connect(ui->ed_value5, &QLineEdit::returnPressed, this, [this] {
        bbt_insertClick();
        ui->ed_dtlnme->setFocus();
        ui->ed_dtlnme->selectAll();
    });
}

TIMA150F1::~TIMA150F1()
{
    delete ui;
}

void TIMA150F1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // showEvent comes again when the screen is shown after being hidden; the flag keeps FormShow
    // to the first time. It is set before the call, so a tab change made in FormShow already
    // searches.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

// Tab 2 and sex 1 give 2 * 2 + 1 + 1 = 6, so AdvStringGrid6. The object names in the form must
// keep this numbering; a name that is not found gives null.
StringGrid* TIMA150F1::grid(int t, int sex) const
{
    return findChild<StringGrid*>(QStringLiteral("AdvStringGrid") + QString::number(2 * t + sex + 1));
}

int TIMA150F1::tab() const
{
    // currentIndex() is -1 for a tab widget without pages; the clamp keeps the result usable as an
    // index into Groups().
    return std::clamp(ui->PageControl1->currentIndex(), 0, ima150Tabs - 1);
}

void TIMA150F1::say(const QString& text)
{
    ui->StatusBar1->setText(text);
}

void TIMA150F1::FormShow()
{
    for (int t = 0; t < ima150Tabs; ++t)
        for (int s = 0; s < 2; ++s)
            ClearGrid(grid(t, s));
    ClearEdits();
    ui->PageControl1->setCurrentIndex(0);
}

void TIMA150F1::ClearEdits()
{
    // Values 1 to 3 and the sex stay: a new band starts from the one shown before.
    for (QLineEdit* e : {ui->ed_dtlcod, ui->ed_dtlnme, ui->ed_value4, ui->ed_value5})
        e->clear();
}

void TIMA150F1::ListSex(int t, int sex)
{
    const ima150::StudentGroup& group = ima150::Groups()[t];
    StringGrid* g = grid(t, sex);
    ClearGridKeepRowCount(g);
    g->setCells(BandName, 0, group.headers[0] + QStringLiteral("(0)"));
    RIMOCODST r;
    int n = 0;
    {
        kit::BusyCursor busy;
        n = r.SelectList(group.group, {}, ima150Sexes[sex], {});
    }
    if (n < 1) {
        ClearGrid(g);
        return;
    }
    g->setRowCount(n + 1);
    g->setCells(BandName, 0, group.headers[0] + u'(' + QString::number(n) + u')');
    // VALU01 stands after VALU02 and VALU03, as in BandCol, and the three blanks fill columns 7 to
    // 9 so that GRPCOD lands on column 10.
    for (int i = 0; i < n; ++i)
        g->setRow(i + 1, {QString::number(i + 1), r.DTLNME[i], r.VALU02[i], r.VALU03[i], r.VALU01[i], r.VALU04[i],
                          r.VALU05[i], {}, {}, {}, r.GRPCOD[i], r.DTLCOD[i], r.SEXTYP[i]});
    ima150Align(g);
}

void TIMA150F1::bbt_SelectClick()
{
    const int t = tab();
    const int sex = std::max(0, sextyp_->checkedId());
    StringGrid* chosen = grid(t, sex);
    const int before = chosen->currentRow();
    ListSex(t, 0);
    ListSex(t, 1);
    const int last = chosen->rowCount() - 1;
    chosen->setCurrentCell(last, BandNumber);
    // The fields are reloaded only when the current row number changes: with row 5 current and 5
    // bands listed again they keep their content, while a sixth band moves the row from 5 to 6 and
    // is loaded.
    if (last != before)
        GridClick(chosen);
}

void TIMA150F1::GridClick(StringGrid* g)
{
    ClearEdits();
    ui->bbt_delete->setEnabled(false);
    const int row = g->currentRow();
    if (row < 1 || g->cells(BandNumber, row).trimmed().isEmpty())
        return;
    ui->bbt_delete->setEnabled(true);
    ui->bbt_insert->setText(QStringLiteral("수정"));
    ui->pn_newcod->clear();  // a listed band is changed, never taken for the proposal
    auto cell = [g, row](int c) { return g->cells(c, row).trimmed(); };
    // "AdvStringGrid" has 13 letters, so mid(13) leaves the number: 6 is even and means girls, 5
    // means boys.
    const bool girls = g->objectName().mid(13).toInt() % 2 == 0;
    sextyp_->button(girls ? 1 : 0)->setChecked(true);
    ui->ed_dtlcod->setText(cell(BandCode));
    ui->ed_dtlnme->setText(cell(BandName));
    ui->ed_value1->setText(cell(BandValue1));
    ui->ed_value2->setText(cell(BandValue2));
    ui->ed_value3->setText(cell(BandValue3));
    ui->ed_value4->setText(cell(BandValue4));
    ui->ed_value5->setText(cell(BandValue5));
}

void TIMA150F1::bbt_newcodClick()
{
    ClearEdits();
    ui->ed_dtlcod->setEnabled(true);
    ui->bbt_insert->setText(QStringLiteral("저장"));
    ui->bbt_delete->setEnabled(false);
    // Dropped before asking, so that a proposal that fails leaves no earlier number behind.
    ui->pn_newcod->clear();
    const ima150::StudentGroup& group = ima150::Groups()[tab()];
    const std::optional<qint64> n = mst::ProposeOrTell(this, group.counter);
    if (!n)
        return;
    ui->pn_newcod->setText(QString::number(*n));
    // The number panel is shared by the tabs, so the tab is kept with it; the save handler
    // compares it with the current one.
    newcodTab_ = tab();
    ui->ed_dtlcod->setText(ctrcode::Code(group.prefix, *n));
    ui->ed_dtlnme->setFocus();
    ui->ed_dtlnme->selectAll();
}

void TIMA150F1::bbt_insertClick()
{
    const int t = tab();
    const ima150::StudentGroup& group = ima150::Groups()[t];
    const IMOCODSTRow row{.DTLCOD = ui->ed_dtlcod->text().trimmed(),
                          .SEXTYP = ima150Sexes[std::max(0, sextyp_->checkedId())],
                          .DTLNME = ui->ed_dtlnme->text().trimmed(),
                          .VALU01 = ui->ed_value1->text().trimmed(),
                          .VALU02 = ui->ed_value2->text().trimmed(),
                          .VALU03 = ui->ed_value3->text().trimmed(),
                          .VALU04 = ui->ed_value4->text().trimmed(),
                          .VALU05 = ui->ed_value5->text().trimmed()};
    // Only this group insists on a name; the code is required in all of them.
    if (group.group == u"BMI" && row.DTLNME.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("코드명이 없습니다."));
        ui->ed_dtlnme->setFocus();
        ui->ed_dtlnme->selectAll();
        return;
    }
    if (row.DTLCOD.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("코드가 없습니다."));
        return;
    }
    const QString kept = ui->pn_newcod->text();
    // True only if a proposal is still kept, was made on this tab and its code is unedited. A
    // number proposed on tab 1 does not count when saving on tab 3, nor does one whose code was
    // typed over.
    const bool newCode =
        !kept.isEmpty() && newcodTab_ == t && row.DTLCOD == ctrcode::Code(group.prefix, kept.toLongLong());
    ima150::SavedBand saved;
    if (!kit::WriteOrTell(this, QStringLiteral("ERROR : 자료가 등록되지 않았습니다."),
                          [&] { saved = ima150::SaveBand(group, row, newCode); }))
        return;
    // Cleared only after a write that went through, so a retry after a failure still counts as
    // new.
    if (newCode)
        ui->pn_newcod->clear();
    bbt_SelectClick();
    say(saved.inserted ? QStringLiteral("자료가 저장 되었습니다.") : QStringLiteral("자료가 수정 되었습니다."));
    // row holds copies taken before the search, which may have loaded another band into the
    // fields, so the proposed code can still be set beside the one saved.
    if (newCode)
        mst::TellCodeTaken(this, row.DTLCOD, saved.code);
}

void TIMA150F1::bbt_deleteClick()
{
    if (!mst::ConfirmDelete(this))
        return;
    const QString code = ui->ed_dtlcod->text().trimmed();
    if (code.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("코드가 없습니다."));
        return;
    }
    const QString group = ima150::Groups()[tab()].group;
    // Stays false when the lookup does not find the key; then nothing is deleted and no success
    // message is given, but the lists are still refreshed.
    bool deleted = false;
    if (!kit::WriteOrTell(this, QStringLiteral("ERROR : 자료가 삭제되지 않았습니다."), [&] {
            if (RIMOCODST().SelectByKey(group, code) >= 0) {
                RIMOCODST().Delete(group, code, ima150Sexes[std::max(0, sextyp_->checkedId())]);
                deleted = true;
            }
        }))
        return;
    if (deleted)
        say(QStringLiteral("자료가 삭제 되었습니다."));
    bbt_SelectClick();
}

void TIMA150F1::PageControl1Change()
{
    ClearEdits();
    const ima150::StudentGroup& group = ima150::Groups()[tab()];
    ui->Panel2->setText(group.labels[0]);
    ui->Panel1->setText(group.labels[1]);
    ui->Panel3->setText(group.labels[2]);
    // Before the first show a tab change only clears the fields and sets the labels, without a
    // search.
    if (shown_)
        bbt_SelectClick();
}

void TIMA150F1::bbt_converClick()
{
    try {
        kit::BusyCursor busy;
        sqlscript::Write(ima150::BandScript(),
                         [this](int total, int done) { say(sqlscript::ProgressText(total, done)); });
    } catch (const sqlscript::ScriptError& e) {
        qvs::showError(this, e.text(), e.detail());
    } catch (const db::DbError& e) {
        // A read: the table written out as a script file.
        qvs::showError(this, {}, e);
    }
}
