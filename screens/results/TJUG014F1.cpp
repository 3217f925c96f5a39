/*
 * Edits one finding line of a visit together with its harmful agents, its follow-up entries and
 * the examination items of the second round. key() and lineCode() identify the line, and the
 * loaders fill the grids by selector strings such as "ASG03". The add and remove buttons collect
 * the marked rows, hand their codes to jug014 functions that write at once, and then reload the
 * grids concerned. bbt_insertClick saves the line itself and reads it back through
 * bbt_selectClick. loaded_ holds back the change handlers while the first show fills the controls,
 * and done() drops unsaved rows on the way out.
 */
#include "screens/results/TJUG014F1.h"
#include "app/kit/RowMarks.h"
#include "app/kit/Search.h"
#include "app/kit/Codes.h"
#include "app/kit/BusyCursor.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "ui_TJUG014F1.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include "app/common/Utilities.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/widgets/ColumnWidth.h"
#include "platform/core/Settings.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMJUDGNT.h"
#include "records/exam/RIMEXAMDT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPAKGKT.h"
#include "records/master/RIMPAKGMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"
#include "screens/results/ResultLists.h"

namespace {

const qvs::DialogRegistrar jug014Dialog("JUG014F1", [](QWidget* parent) -> QDialog* { return new TJUG014F1(parent); });


// With no codes the combo stays as it was, since it is cleared only after a successful read. The
// optional first entry has empty data, so choosing it stores an empty code.
void jug014Used(QComboBox* c, const char* group, bool none)
{
    RIMOCODMT r;
    const int n = r.ListUsed(QLatin1String(group), {}, QStringLiteral("COD"));
    if (n <= 0)
        return;
    c->clear();
    if (none)
        c->addItem(QStringLiteral("선택안함"), QString());
    for (int i = 0; i < n; ++i)
        c->addItem(r.DTLNME[i], QString(r.DTLCOD[i]));
    c->setCurrentIndex(0);
}

// Only an explicit Yes returns true; Escape counts as No.
bool jug014Ask(QWidget* parent, const QString& text)
{
    return QMessageBox::warning(parent, parent->windowTitle(), text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

// Marked data rows with their code and name, top to bottom.
struct Jug014Row {
    QString code, name;
};
// Marked rows without a code are left out, such as the blank row of an emptied grid. `met` is
// false when nothing usable is left, and the callers then show a message and write nothing.
QList<Jug014Row> jug014Marked(const StringGrid* g, bool* met)
{
    QList<Jug014Row> rows;
    for (int r : rlists::MarkedRows(g, TJUG014F1::LsMark))
        if (!g->cells(TJUG014F1::LsCode, r).isEmpty())
            rows.append({g->cells(TJUG014F1::LsCode, r), g->cells(TJUG014F1::LsName, r)});
    *met = !rows.isEmpty();
    return rows;
}

// The jug014 functions return only codes, so the name for the status bar is looked up among the
// rows that were sent. An unknown code gives an empty name.
QString jug014NameOf(const QList<Jug014Row>& rows, const QString& code)
{
    for (const Jug014Row& r : rows)
        if (r.code == code)
            return r.name;
    return {};
}

}  // namespace

TJUG014F1::TJUG014F1(QWidget* parent) : QDialog(parent), ui(new Ui::TJUG014F1)
{
    ui->setupUi(this);
    qvs::LimitToColumns(IMJUDGMT, {ui->ed_jugnme, ui->ed_jugtxt});
    setAttribute(Qt::WA_DeleteOnClose);
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid2, ui->AdvStringGrid3, ui->AdvStringGrid4,
                          ui->AdvStringGrid5, ui->AdvStringGrid6, ui->AdvStringGrid7, ui->AdvStringGrid8,
                          ui->AdvStringGrid9}) {
        // All nine grids share one column layout, so the same column constants work on each of
        // them. Columns without a heading are hidden, not removed, and cells() still reads them.
        // The two planned-item grids also show kind and date.
        g->setColCount(ListColumns);
        const bool planned = g == ui->AdvStringGrid7 || g == ui->AdvStringGrid9;
        for (int c = planned ? LsOrddat + 1 : LsKind; c < ListColumns; ++c)
            g->setColumnHidden(c, true);
    }
    ui->AdvStringGrid11->setColCount(FindingColumns);
    for (int c = FnJugtxt + 1; c < FindingColumns; ++c)
        ui->AdvStringGrid11->setColumnHidden(c, true);
    ui->AdvStringGrid10->setColCount(KindColumns);
    for (StringGrid* g : {ui->AdvStringGrid3, ui->AdvStringGrid4, ui->AdvStringGrid5, ui->AdvStringGrid6})
        new kit::RowMarker(g, LsMark, false);
    for (StringGrid* g : {ui->AdvStringGrid2, ui->AdvStringGrid7, ui->AdvStringGrid8, ui->AdvStringGrid9})
        new kit::RowMarker(g, LsMark, true);

    connect(ui->bbt_insert, &QPushButton::clicked, this, &TJUG014F1::bbt_insertClick);
    connect(ui->bbt_select, &QPushButton::clicked, this, &TJUG014F1::bbt_selectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &TJUG014F1::bbt_ExitClick);
    connect(ui->bbt_jug, &QPushButton::clicked, this, &TJUG014F1::bbt_jugClick);
    connect(ui->ed_jugcod, &QLineEdit::returnPressed, this, &TJUG014F1::bbt_jugClick);
    // Typing in the code field empties everything that belonged to the former code, so the details
    // of one finding cannot be saved under another. Code that sets this field must do so before it
    // fills the rest.
    connect(ui->ed_jugcod, &QLineEdit::textChanged, this, &TJUG014F1::ClearLineFields);
    connect(ui->ed_jugnme, &QLineEdit::returnPressed, this, [this] {
        ui->ed_jugtxt->setFocus();
        ui->ed_jugtxt->selectAll();
    });
    connect(ui->bbt_Pagup2, &QPushButton::clicked, this, &TJUG014F1::bbt_Pagup2Click);
    connect(ui->bbt_Pagdn2, &QPushButton::clicked, this, &TJUG014F1::bbt_Pagdn2Click);
    connect(ui->bbt_Pagup3, &QPushButton::clicked, this, &TJUG014F1::bbt_Pagup3Click);
    connect(ui->bbt_Pagdn3, &QPushButton::clicked, this, &TJUG014F1::bbt_Pagdn3Click);
    // A double click on an entry acts like the arrow button: from an available list it adds, from
    // a chosen list it removes.
    connect(ui->AdvStringGrid4, &StringGrid::cellDoubleClicked, this, &TJUG014F1::bbt_Pagup2Click);
    connect(ui->AdvStringGrid3, &StringGrid::cellDoubleClicked, this, &TJUG014F1::bbt_Pagdn2Click);
    connect(ui->AdvStringGrid6, &StringGrid::cellDoubleClicked, this, &TJUG014F1::bbt_Pagup3Click);
    connect(ui->AdvStringGrid5, &StringGrid::cellDoubleClicked, this, &TJUG014F1::bbt_Pagdn3Click);
    connect(ui->bbt_savedn, &QPushButton::clicked, this, &TJUG014F1::bbt_savednClick);
    connect(ui->bbt_saveup, &QPushButton::clicked, this, &TJUG014F1::bbt_saveupClick);
    for (StringGrid* g : {ui->AdvStringGrid2, ui->AdvStringGrid8})
        connect(g, &StringGrid::cellDoubleClicked, this, [this] {
            // A double click does not pass through the button, so its enabled state is tested
            // here. Otherwise items could be added in a state where SecondRoundState has switched
            // adding off.
            if (ui->bbt_savedn->isEnabled())
                bbt_savednClick();
        });
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TJUG014F1::PageControl1Change);
    connect(ui->AdvStringGrid1, &StringGrid::cellClicked, this, &TJUG014F1::AdvStringGrid1Click);
    // Both combos share a handler, so a new kind also reloads the item lists of the chosen target
    // organ.
    connect(ui->cbx_tagcod, &QComboBox::currentIndexChanged, this, &TJUG014F1::cbx_tagcodChange);
    connect(ui->cbx_exmknd, &QComboBox::currentIndexChanged, this, &TJUG014F1::cbx_tagcodChange);
    connect(ui->AdvStringGrid7, &StringGrid::cellClicked, this, [this](int row, int col) {
        // Row 0 is the heading; a click there sorts. This list belongs to the target organs of
        // grid 1 and is not loaded while that grid is empty.
        if (row == 0 && rlists::HasData(ui->AdvStringGrid1))
            SortClick(ui->AdvStringGrid7, col);
    });
    connect(ui->AdvStringGrid9, &StringGrid::cellClicked, this, [this](int row, int col) {
        if (row == 0)
            SortClick(ui->AdvStringGrid9, col);
    });
    for (StringGrid* g : {ui->AdvStringGrid7, ui->AdvStringGrid9})
        connect(g, &StringGrid::cellDoubleClicked, this, &TJUG014F1::KindPopup);
    connect(ui->AdvStringGrid10, &StringGrid::cellDoubleClicked, this, &TJUG014F1::AdvStringGrid10DblClick);
    // A right click on the kind list closes the popup without changing a kind.
    ui->AdvStringGrid10->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->AdvStringGrid10, &QWidget::customContextMenuRequested, ui->pn_viwtyp, &QWidget::hide);
}

TJUG014F1::~TJUG014F1() = default;

// The entries of VisitKey must stand in the field order of VisitDay, with the date ORDDAT among
// them. value() gives an empty string for a missing entry instead of failing.
VisitDay TJUG014F1::key() const
{
    return {VisitKey.value(0), VisitKey.value(1), VisitKey.value(2), VisitKey.value(3),
            VisitKey.value(4), VisitKey.value(5), VisitKey.value(6)};
}

QString TJUG014F1::lineCode() const { return ui->ed_jugcod->text().trimmed(); }

// Resets the fields and the four agent and follow-up grids on screen; nothing is deleted from the
// database. The target organ and the kind in cbx_exmknd keep their choice. An empty combo is
// skipped because it has no entry 0 to select.
void TJUG014F1::ClearLineFields()
{
    ui->ed_jugnme->clear();
    ui->ed_jugtxt->clear();
    ui->ed_pkgcod->clear();
    ui->pn_pkgnme->clear();
    for (QComboBox* c : {ui->cbx_jugtyp, ui->cbx_wokcod, ui->cbx_discod, ui->cbx_relcod})
        if (c->count() > 0)
            c->setCurrentIndex(0);
    rlists::ResetGrid(ui->AdvStringGrid3, {QStringLiteral("선택된 유해인자(0)")});
    rlists::ResetGrid(ui->AdvStringGrid4, {QStringLiteral("선택 가능한 유해인자(0)")});
    rlists::ResetGrid(ui->AdvStringGrid5, {QStringLiteral("선택된 사후관리(0)")});
    rlists::ResetGrid(ui->AdvStringGrid6, {QStringLiteral("선택 가능한 사후관리(0)")});
}

void TJUG014F1::LoadCodeCombos()
{
    jug014Used(ui->cbx_jugtyp, "JGC", false);
    jug014Used(ui->cbx_wokcod, "WOK", true);
    jug014Used(ui->cbx_discod, "DIS", true);
    jug014Used(ui->cbx_relcod, "REL", true);
    jug014Used(ui->cbx_tagcod, "TAG", true);
    // The kind starts at the visit's own kind. When the list does not have that code, the first
    // entry is taken, so a filled list always has a selection.
    kit::FillCodes(ui->cbx_exmknd, QStringLiteral("KND"), kit::FirstEntry::None);
    if (!kit::SelectCode(ui->cbx_exmknd, key().EXMKND) && ui->cbx_exmknd->count() > 0)
        ui->cbx_exmknd->setCurrentIndex(0);
    StringGrid* g = ui->AdvStringGrid10;
    rlists::ResetGrid(g, {QStringLiteral("코드"), QStringLiteral("검진종류")});
    if (ui->cbx_exmknd->count() > 0)
        g->setRowCount(ui->cbx_exmknd->count() + 1);
    // The popup grid mirrors the combo, shifted by one for the heading: combo entry 0 stands in
    // row 1. Its codes are what AdvStringGrid10DblClick writes.
    for (int i = 0; i < ui->cbx_exmknd->count(); ++i) {
        g->setCells(KdCode, i + 1, ui->cbx_exmknd->itemData(i).toString());
        g->setCells(KdName, i + 1, ui->cbx_exmknd->itemText(i));
    }
}

void TJUG014F1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The set-up runs once per dialog. A later show keeps what the user has entered.
    if (loaded_)
        return;
    // Emptied under the headings they show once filled.
    const QString items = QStringLiteral("선택 가능한 검사항목(0)");
    const QStringList chosen{QStringLiteral("선택된 검사항목(0)"), QStringLiteral("종류"), QStringLiteral("적용여부")};
    rlists::ResetGrid(ui->AdvStringGrid1, {QStringLiteral("표적장기(0)")});
    rlists::ResetGrid(ui->AdvStringGrid2, {items});
    rlists::ResetGrid(ui->AdvStringGrid8, {items});
    rlists::ResetGrid(ui->AdvStringGrid7, chosen);
    rlists::ResetGrid(ui->AdvStringGrid9, chosen);
    rlists::ResetGrid(ui->AdvStringGrid11, {QStringLiteral("묶음명(0)"), QStringLiteral("소견명"), QStringLiteral("조치사항")});
    ClearLineFields();
    // loaded_ is still false here, so the index changes caused by filling the combos and by
    // choosing the first tab load no item lists.
    LoadCodeCombos();
    ui->PageControl1->setCurrentIndex(0);
    ui->dtp_orddat->setDate(qvs::today());
    // These stay off until SecondRoundState has looked at the second-round visit, which happens on
    // each bbt_selectClick.
    for (QPushButton* b : {ui->bbt_rsvsav, ui->bbt_cancel, ui->bbt_savedn, ui->bbt_saveup})
        b->setEnabled(false);
    ui->bbt_insert->setText(Mode == u"U" ? QStringLiteral("수정") : QStringLiteral("저장"));
    // Must be set before bbt_selectClick, or the change handlers it triggers would return without
    // loading.
    loaded_ = true;
    if (Mode == u"U")
        bbt_selectClick();
}

void TJUG014F1::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F5)
        bbt_selectClick();
    else
        QDialog::keyPressEvent(e);
}

// Fills one of four grids: "ASG03" and "ASG05" list what is recorded for the line, "ASG04" and
// "ASG06" what can still be added. Type "1" stands for agents and "2" for follow-up entries. The
// line is found by the code in the field, whether or not it has been saved.
void TJUG014F1::LoadAgentGrid(const QString& selector)
{
    const VisitDay k = key();
    const QString code = lineCode();
    struct S {
        const char* sel;
        StringGrid* grid;
        const char* heading;
    };
    for (const S& s : {S{"ASG03", ui->AdvStringGrid3, "선택된 유해인자(0)"}, S{"ASG04", ui->AdvStringGrid4, "선택 가능한 유해인자(0)"},
                       S{"ASG05", ui->AdvStringGrid5, "선택된 사후관리(0)"}, S{"ASG06", ui->AdvStringGrid6, "선택 가능한 사후관리(0)"}}) {
        if (selector != QLatin1String(s.sel))
            continue;
        rlists::ResetGrid(s.grid, {QString::fromUtf8(s.heading)});
        RIMJUDGNT r;
        int n = -1;
        if (selector == u"ASG03" || selector == u"ASG05")
            n = r.ListNoxCodes(k, code, selector == u"ASG03" ? QStringLiteral("1") : QStringLiteral("2"),
                               {});
        else if (selector == u"ASG06")
            n = r.ListCodesNotRecorded(k, code, QStringLiteral("2"), QStringLiteral("MAN"));
        else if (k.EXMSEQ != u"1")
            n = r.ListReexamNoxNotRecorded(k, code, QStringLiteral("1"));
        else if (EXAMYY.toInt() > 2008)
            n = r.ListTagNoxNotRecorded(k, code, QStringLiteral("1"), kit::ComboCode(ui->cbx_tagcod));
        else
            n = r.ListPackageNoxNotRecorded(k, code, QStringLiteral("1"));
        // Rows are added only for a positive count, so after an empty or failed read the grid
        // keeps its reset state. The qMax below keeps a negative result out of the heading.
        if (n > 0)
            s.grid->setRowCount(n + 1);
        for (int i = 0; i < n; ++i) {
            s.grid->setCells(LsName, i + 1, r.NOXNME[i]);
            s.grid->setCells(LsCode, i + 1, r.NOXCOD[i]);
        }
        s.grid->setCells(LsName, 0, rlists::CountHeading(QString::fromUtf8(s.heading), qMax(0, n)));
    }
}

// Serves five grids. "ASG01" lists target organs, "ASG02" and "ASG08" the items that can be added,
// "ASG07" and "ASG09" the items already planned. Of each pair, the first belongs to the second tab
// and the other to the first tab. `tag` is the target organ and is ignored for "ASG01" and
// "ASG07".
void TJUG014F1::LoadItemGrid(const QString& tag, const QString& selector)
{
    const VisitDay k = key();
    const QString seq2 = QStringLiteral("2");
    if (selector == u"ASG01") {
        StringGrid* g = ui->AdvStringGrid1;
        const QString heading = QStringLiteral("표적장기(0)");
        rlists::ResetGrid(g, {heading});
        RIMJUDGMT r;
        const int n = r.ListTagsUpToDate(k, {});
        if (n > 0)
            g->setRowCount(n + 1);
        for (int i = 0; i < n; ++i) {
            g->setCells(LsName, i + 1, r.TAGNME[i]);
            g->setCells(LsCode, i + 1, r.TAGCOD[i]);
        }
        g->setCells(LsName, 0, rlists::CountHeading(heading, qMax(0, n)));
        // The first organ becomes the current row, so AdvStringGrid1Click, which follows on a tab
        // change, loads the items of that organ.
        if (n > 0)
            g->setCurrentCell(1, 0);
        return;
    }
    if (selector == u"ASG02" || selector == u"ASG08") {
        StringGrid* g = selector == u"ASG02" ? ui->AdvStringGrid2 : ui->AdvStringGrid8;
        const QString heading = QStringLiteral("선택 가능한 검사항목(0)");
        rlists::ResetGrid(g, {heading});
        RIMEXAMDT r;
        // Only the first tab passes the finding code; the second tab asks with an empty one, by
        // target organ alone.
        const int n =
            r.ListTargetItemsToAdd(k, k.ORDDAT, selector == u"ASG08" ? lineCode() : QString(), tag);
        if (n > 0)
            g->setRowCount(n + 1);
        for (int i = 0; i < n; ++i) {
            g->setCells(LsName, i + 1, r.EXMNME[i]);
            g->setCells(LsCode, i + 1, r.EXMCOD[i]);
        }
        g->setCells(LsName, 0, rlists::CountHeading(heading, qMax(0, n)));
        return;
    }
    if (selector == u"ASG07" || selector == u"ASG09") {
        const bool all = selector == u"ASG07";
        StringGrid* g = all ? ui->AdvStringGrid7 : ui->AdvStringGrid9;
        const QString heading = QStringLiteral("선택된 검사항목(0)");
        rlists::ResetGrid(g, {heading, QStringLiteral("종류"), QStringLiteral("적용여부")});
        RIMEXAMDT r;
        // The planned items are read from round "2" of the same visit, whatever round VisitKey
        // names. The sort key and direction come from the labels that SortClick writes, so a
        // reload after an add or remove keeps the order.
        const int n = all ? r.ListVisitItems({.PATNUM = k.PATNUM,
                                              .EXMDAT = k.EXMDAT,
                                              .EXMSBK = k.EXMSBK,
                                              .EXMTYP = k.EXMTYP,
                                              .EXMKND = k.EXMKND,
                                              .EXMSEQ = seq2},
                                             ui->pn_sortyp->text(), ui->pn_sortp2->text())
                          : r.ListTargetItems({.PATNUM = k.PATNUM,
                                               .EXMDAT = k.EXMDAT,
                                               .EXMSBK = k.EXMSBK,
                                               .EXMTYP = k.EXMTYP,
                                               .EXMKND = k.EXMKND,
                                               .EXMSEQ = seq2},
                                              tag, ui->pn_sortp11->text(), ui->pn_sortp12->text());
        if (n > 0)
            g->setRowCount(n + 1);
        for (int i = 0; i < n; ++i) {
            g->setCells(LsName, i + 1, r.EXMNME[i]);
            g->setCells(LsKind, i + 1, r.KNDTYP[i]);
            g->setCells(LsOrddat, i + 1, fmt::Dashed(r.ORDDAT[i]));
            g->setCells(LsCode, i + 1, r.EXMCOD[i]);
            for (int c : {1, 2})
                if (GridItem* it = g->item(i + 1, c))
                    it->setTextAlignment(Qt::AlignCenter);
        }
        g->setCells(LsName, 0, rlists::CountHeading(heading, qMax(0, n)));
    }
}

void TJUG014F1::LoadPackageGrid(const QString& selector)
{
    if (selector != u"ASG11")
        return;
    const VisitDay k = key();
    StringGrid* g = ui->AdvStringGrid11;
    const QString heading = QStringLiteral("묶음명(0)");
    rlists::ResetGrid(g, {heading, QStringLiteral("소견명"), QStringLiteral("조치사항")});
    RIMRESVPT r;
    const int n = r.ListReexamJudgementsWithoutPackage(k, k.ORDDAT, {});
    // Without rows the panel is hidden, so an earlier list does not stay in view.
    if (n <= 0) {
        ui->pn_pkgviw->hide();
        return;
    }
    g->setRowCount(n + 1);
    QHash<QString, QString> names;  // one read per package code
    for (int i = 0; i < n; ++i) {
        const QString code = r.PKGCOD[i];
        // A code without a package is stored with an empty name and so is not read again either.
        // Three rows with two different codes cost two reads.
        if (!names.contains(code)) {
            RIMPAKGMT p;
            names.insert(code, p.SelectByKey(EXAMYY, QStringLiteral("1"), code) > 0 ? QString(p.PKGNME) : QString());
        }
        g->setCells(FnName, i + 1, names.value(code));
        g->setCells(FnJugnme, i + 1, r.JUGNME[i]);
        g->setCells(FnJugtxt, i + 1, r.JUGTXT[i]);
        g->setCells(FnCode, i + 1, code);
        g->setCells(FnPkgtyp, i + 1, r.PKGTYP[i]);
    }
    g->setCells(FnName, 0, rlists::CountHeading(heading, n));
    ui->pn_pkgviw->show();
}

// Sets the buttons from the visit with the same key but round "2". Without one, adding and
// removing are open and cancelling is not. With one, status "A" allows only cancelling, "C" allows
// cancelling and changes to the items, and any other status allows none of them.
void TJUG014F1::SecondRoundState()
{
    const VisitDay k = key();
    RIMRESVMT r;
    if (r.SelectByKey({.PATNUM = k.PATNUM,
                       .EXMDAT = k.EXMDAT,
                       .EXMSBK = k.EXMSBK,
                       .EXMTYP = k.EXMTYP,
                       .EXMKND = k.EXMKND,
                       .EXMSEQ = QStringLiteral("2")}) <= 0) {
        ui->bbt_rsvsav->setEnabled(true);
        ui->bbt_cancel->setEnabled(false);
        ui->bbt_savedn->setEnabled(true);
        ui->bbt_saveup->setEnabled(true);
        ui->dtp_orddat->setDate(qvs::today());
    } else {
        ui->dtp_orddat->setDate(QDate::fromString(r.ORDDAT, QStringLiteral("yyyyMMdd")));
        ui->bbt_rsvsav->setEnabled(false);
        const QString status = r.STATUS;
        ui->bbt_cancel->setEnabled(status == u"A" || status == u"C");
        ui->bbt_savedn->setEnabled(status == u"C");
        ui->bbt_saveup->setEnabled(status == u"C");
    }
    const QString tag = kit::ComboCode(ui->cbx_tagcod);
    // The item lists of the first tab depend on the chosen organ; without one they are left as
    // they are.
    if (!tag.isEmpty()) {
        LoadItemGrid(tag, QStringLiteral("ASG08"));
        LoadItemGrid(tag, QStringLiteral("ASG09"));
    }
}

// Takes the first match and ignores the others. When nothing matches, both fields keep their
// contents. With setCode the code found is written as well, which bbt_selectClick needs because it
// has not filled ed_pkgcod itself.
void TJUG014F1::PackageNameOf(const QString& PKGCOD, bool setCode)
{
    const VisitDay k = key();
    RIMPAKGKT p;
    if (p.ListPackageNames(EXAMYY, k.EXMKND, {}, PKGCOD, ui->pn_age->text(), {}) <= 0)
        return;
    if (setCode)
        ui->ed_pkgcod->setText(p.PKGCOD[0]);
    ui->pn_pkgnme->setText(p.PKGNME[0]);
}

void TJUG014F1::bbt_jugClick()
{
    kit::Search(this, kit::SearchKind::Finding, {.text = lineCode()});
    // An empty G_RetCode means nothing was picked, and the line stays untouched.
    if (G_RetCode.isEmpty())
        return;
    // The search returns its result in globals. They are copied first, so the handlers started by
    // the changes below work beside a fixed result.
    const QString code = G_RetCode, name = G_RetName;
    const auto items = G_RetItems;
    ui->ed_jugcod->setText(code);
    // Called in addition to the textChanged connection, which stays silent when the same code is
    // picked again. It must come before the fields are filled, or it would empty them.
    ClearLineFields();
    ui->ed_jugnme->setText(name);
    ui->ed_jugtxt->setText(items[1]);
    // A judgement type set on the dialog takes the place of the first entry that ClearLineFields
    // has just selected.
    if (!JUGTYP.isEmpty())
        kit::SelectCode(ui->cbx_jugtyp, JUGTYP);
    kit::SelectCode(ui->cbx_wokcod, items[3]);
    kit::SelectCode(ui->cbx_discod, items[5]);
    kit::SelectCode(ui->cbx_relcod, items[6]);
    kit::SelectCode(ui->cbx_tagcod, items[9]);
    if (!items[2].isEmpty()) {
        ui->ed_pkgcod->setText(items[2]);
        PackageNameOf(items[2], false);
    }
    // The lists come after the target organ is selected, because "ASG04" may read that combo.
    for (const char* s : {"ASG03", "ASG04", "ASG05", "ASG06"})
        LoadAgentGrid(QLatin1String(s));
    PageControl1Change();
}

// Shared by saving and by adding agents or follow-up entries, since both write under the code in
// the field. The field at fault gets the focus, and only the first missing one is reported.
bool TJUG014F1::CheckCodeAndName()
{
    if (lineCode().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("소견 코드가 없습니다."));
        ui->ed_jugcod->setFocus();
        ui->ed_jugcod->selectAll();
        return false;
    }
    if (ui->ed_jugnme->text().trimmed().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("소견명이 없습니다."));
        ui->ed_jugnme->setFocus();
        ui->ed_jugnme->selectAll();
        return false;
    }
    return true;
}

void TJUG014F1::bbt_insertClick()
{
    if (!CheckCodeAndName())
        return;
    const QString code = lineCode();
    const QString name = ui->ed_jugnme->text().trimmed();
    // PKGTYP is the kind chosen in cbx_exmknd and may differ from the visit's own kind, which goes
    // along unchanged in the key.
    const jug014::Line l{.key = key(),
                         .EXAMYY = EXAMYY,
                         .JUGCOD = code,
                         .JUGNME = name,
                         .JUGTXT = ui->ed_jugtxt->text().trimmed(),
                         .JUGTYP = kit::ComboCode(ui->cbx_jugtyp),
                         .WOKCOD = kit::ComboCode(ui->cbx_wokcod),
                         .DISCOD = kit::ComboCode(ui->cbx_discod),
                         .RELCOD = kit::ComboCode(ui->cbx_relcod),
                         .PKGCOD = ui->ed_pkgcod->text().trimmed(),
                         .PKGTYP = kit::ComboCode(ui->cbx_exmknd),
                         .TAGCOD = kit::ComboCode(ui->cbx_tagcod)};
    kit::BusyCursor busy;
    jug014::Saved saved;
    try {
        // The second argument is the code the line had when last saved. If the user has typed
        // another code since, SaveLine gets the new one in the line and the old one here.
        saved = jug014::SaveLine(l, ui->pn_jugcod->text().trimmed());
    } catch (...) {
        busy.release();
        throw;
    }
    busy.release();
    ui->StatusBar1->showMessage(code + u' ' + name +
                                (saved == jug014::Saved::Added ? QStringLiteral(" 자료가 등록되었습니다.")
                                                               : QStringLiteral(" 자료가 수정되었습니다.")));
    // From here on the dialog works as an edit of a stored line. The reload shows what the
    // database now holds and brings the second-round buttons up to date.
    Mode = QStringLiteral("U");
    // The saved line is now the one a later code change replaces.
    ui->pn_jugcod->setText(code);
    bbt_selectClick();
}

void TJUG014F1::bbt_selectClick()
{
    const VisitDay k = key();
    kit::BusyCursor busy;
    RIMJUDGMT r;
    // An unknown code leaves the fields as they are; the lists and the button states are still
    // refreshed below.
    const bool found = r.SelectByKey(k, lineCode()) > 0;
    if (found) {
        ui->ed_jugnme->setText(r.JUGNME);
        ui->ed_jugtxt->setText(r.JUGTXT);
        kit::SelectCode(ui->cbx_exmknd, r.PKGTYP);
        kit::SelectCode(ui->cbx_jugtyp, r.JUGTYP);
        kit::SelectCode(ui->cbx_wokcod, r.WOKCOD);
        kit::SelectCode(ui->cbx_discod, r.DISCOD);
        kit::SelectCode(ui->cbx_relcod, r.RELCOD);
        // Changing this combo fires cbx_tagcodChange, which loads the item lists on the first tab.
        // SecondRoundState loads them again at the end, so they are also fresh when the organ did
        // not change.
        kit::SelectCode(ui->cbx_tagcod, r.TAGCOD);
    }
    busy.release();
    if (found && !QString(r.PKGCOD).isEmpty())
        PackageNameOf(r.PKGCOD, true);
    for (const char* s : {"ASG03", "ASG04", "ASG05", "ASG06"})
        LoadAgentGrid(QLatin1String(s));
    LoadPackageGrid(QStringLiteral("ASG11"));
    SecondRoundState();
}

// One body for four buttons: NOXTYP "1" moves agents, any other type follow-up entries. `add`
// decides which grid is the source, the available list for adding and the chosen list for
// removing. The change is written at once, not with the line.
void TJUG014F1::MoveAgents(bool add, const QString& NOXTYP)
{
    const bool agents = NOXTYP == u"1";
    StringGrid* from = agents ? (add ? ui->AdvStringGrid4 : ui->AdvStringGrid3)
                              : (add ? ui->AdvStringGrid6 : ui->AdvStringGrid5);
    // Row 0 is the heading, so the current row is taken as at least 1. An empty name there means
    // the list has no entries.
    const int cur = qMax(1, from->currentRow());
    if (from->cells(LsName, cur).isEmpty())
        return;
    if (add && !CheckCodeAndName())
        return;
    if (!add && !jug014Ask(this, agents ? QStringLiteral("유해인자 자료가 영구히 삭제됩니다.")
                                        : QStringLiteral("사후관리 자료가 영구히 삭제됩니다.")))
        return;
    bool met = false;
    const QList<Jug014Row> rows = jug014Marked(from, &met);
    if (!met) {
        qvs::showMessage(this, QStringLiteral("선택된 자료가 없습니다."));
        return;
    }
    kit::BusyCursor busy;
    QStringList done;
    try {
        if (add) {
            QList<QPair<QString, QString>> codes;
            for (const Jug014Row& r : rows)
                codes.append({r.code, r.name});
            done = jug014::AddRows(key(), lineCode(), NOXTYP, EXAMYY, codes);
        } else {
            QStringList codes;
            for (const Jug014Row& r : rows)
                codes << r.code;
            done = jug014::RemoveRows(key(), lineCode(), NOXTYP, codes);
        }
    } catch (...) {
        // The wait cursor is given back before the error goes on to whoever reports it.
        busy.release();
        throw;
    }
    busy.release();
    // Only the last code written is shown: after adding three entries the bar names the third. An
    // empty result leaves the bar unchanged.
    if (!done.isEmpty())
        ui->StatusBar1->showMessage(done.last() + u' ' + jug014NameOf(rows, done.last()) +
                                    (add ? QStringLiteral(" 자료가 등록되었습니다.") : QStringLiteral(" 자료가 삭제되었습니다.")));
    // An entry leaves one list and appears in the other, so both are read again. For agents the
    // item lists of the current target organ are reloaded too; follow-up entries do not touch
    // them.
    LoadAgentGrid(agents ? QStringLiteral("ASG03") : QStringLiteral("ASG05"));
    LoadAgentGrid(agents ? QStringLiteral("ASG04") : QStringLiteral("ASG06"));
    if (agents)
        AdvStringGrid1Click();
}

void TJUG014F1::bbt_Pagup2Click() { MoveAgents(true, QStringLiteral("1")); }
void TJUG014F1::bbt_Pagdn2Click() { MoveAgents(false, QStringLiteral("1")); }
void TJUG014F1::bbt_Pagup3Click() { MoveAgents(true, QStringLiteral("2")); }
void TJUG014F1::bbt_Pagdn3Click() { MoveAgents(false, QStringLiteral("2")); }

// On the second tab the organs must be loaded before their items, because AdvStringGrid1Click
// reads the current organ from that grid. bbt_jugClick and the save handlers also call this to
// refresh the visible tab.
void TJUG014F1::PageControl1Change()
{
    if (!loaded_)
        return;
    if (ui->PageControl1->currentIndex() == 1) {
        LoadItemGrid({}, QStringLiteral("ASG01"));
        AdvStringGrid1Click();
        return;
    }
    const QString tag = kit::ComboCode(ui->cbx_tagcod);
    if (!tag.isEmpty()) {
        LoadItemGrid(tag, QStringLiteral("ASG08"));
        LoadItemGrid(tag, QStringLiteral("ASG09"));
    }
}

// Reloads both item lists for the current organ and closes the kind popup, whose target row may be
// gone after the reload. For a G_UserLevel other than "1" the lists are not loaded.
void TJUG014F1::AdvStringGrid1Click()
{
    ui->pn_viwtyp->hide();
    const StringGrid* g = ui->AdvStringGrid1;
    if (!rlists::HasData(g) || G_UserLevel != u"1")
        return;
    const QString tag = g->cells(LsCode, qMax(1, g->currentRow()));
    LoadItemGrid(tag, QStringLiteral("ASG02"));
    LoadItemGrid(tag, QStringLiteral("ASG07"));
}

// On the second tab the organ comes from the grid, not from this combo, so nothing is loaded
// there. PageControl1Change catches up when the first tab is opened again.
void TJUG014F1::cbx_tagcodChange()
{
    if (!loaded_ || ui->PageControl1->currentIndex() != 0)
        return;
    const QString tag = kit::ComboCode(ui->cbx_tagcod);
    if (tag.isEmpty())
        return;
    LoadItemGrid(tag, QStringLiteral("ASG08"));
    LoadItemGrid(tag, QStringLiteral("ASG09"));
}

void TJUG014F1::SortClick(StringGrid* grid, int col)
{
    if (col != 0 && col != 1)
        return;
    const bool all = grid == ui->AdvStringGrid7;
    QLabel* keyPanel = all ? ui->pn_sortyp : ui->pn_sortp11;
    QLabel* dirPanel = all ? ui->pn_sortp2 : ui->pn_sortp12;
    keyPanel->setText(col == 0 ? QStringLiteral("NME") : QStringLiteral("KND"));
    // The direction flips on each click, also when the column changes. From "A", a click on the
    // name gives "NME" with "D", and a click on the kind after it gives "KND" with "A". Each grid
    // has its own pair of labels.
    dirPanel->setText(dirPanel->text() == u"A" ? QStringLiteral("D") : QStringLiteral("A"));
    if (all)
        LoadItemGrid({}, QStringLiteral("ASG07"));
    else
        LoadItemGrid(kit::ComboCode(ui->cbx_tagcod), QStringLiteral("ASG09"));
}

// Adds the marked items to the plan with the kind chosen in cbx_exmknd. The visible tab decides
// which grid the marks are read from.
void TJUG014F1::bbt_savednClick()
{
    StringGrid* from = ui->PageControl1->currentIndex() == 1 ? ui->AdvStringGrid2 : ui->AdvStringGrid8;
    if (!rlists::HasData(from))
        return;
    bool met = false;
    const QList<Jug014Row> rows = jug014Marked(from, &met);
    if (!met) {
        qvs::showMessage(this, QStringLiteral("선택된 자료가 없습니다."));
        return;
    }
    QStringList codes;
    for (const Jug014Row& r : rows)
        codes << r.code;
    kit::BusyCursor busy;
    QStringList added;
    try {
        added = jug014::AddPlannedItems(key(), EXAMYY, kit::ComboCode(ui->cbx_exmknd), codes);
    } catch (...) {
        busy.release();
        throw;
    }
    busy.release();
    if (!added.isEmpty())
        ui->StatusBar1->showMessage(added.last() + u' ' + jug014NameOf(rows, added.last()) +
                                    QStringLiteral(" 자료가 등록되었습니다."));
    // The second tab reloads only the items. PageControl1Change would load the organ list again
    // and jump back to its first row, losing the user's place.
    if (ui->PageControl1->currentIndex() == 1)
        AdvStringGrid1Click();
    else
        PageControl1Change();
}

// Counterpart of bbt_savednClick: it reads the marks from the planned grid of the visible tab and
// passes only codes, as a removal needs no kind.
void TJUG014F1::bbt_saveupClick()
{
    if (!jug014Ask(this, QStringLiteral("검진항목 자료가 영구히 삭제됩니다.")))
        return;
    StringGrid* from = ui->PageControl1->currentIndex() == 1 ? ui->AdvStringGrid7 : ui->AdvStringGrid9;
    if (!rlists::HasData(from))
        return;
    bool met = false;
    const QList<Jug014Row> rows = jug014Marked(from, &met);
    if (!met) {
        qvs::showMessage(this, QStringLiteral("선택된 자료가 없습니다."));
        return;
    }
    QStringList codes;
    for (const Jug014Row& r : rows)
        codes << r.code;
    kit::BusyCursor busy;
    QStringList removed;
    try {
        removed = jug014::RemovePlannedItems(key(), codes);
    } catch (...) {
        busy.release();
        throw;
    }
    busy.release();
    if (!removed.isEmpty())
        ui->StatusBar1->showMessage(removed.last() + u' ' + jug014NameOf(rows, removed.last()) +
                                    QStringLiteral(" 자료가 삭제되었습니다."));
    // As after adding, the second tab keeps its current organ and reloads only the two item lists.
    if (ui->PageControl1->currentIndex() == 1)
        AdvStringGrid1Click();
    else
        PageControl1Change();
}

void TJUG014F1::KindPopup() { ui->pn_viwtyp->setVisible(!ui->pn_viwtyp->isVisible()); }

void TJUG014F1::AdvStringGrid10DblClick()
{
    const StringGrid* kinds = ui->AdvStringGrid10;
    if (!rlists::HasData(kinds))
        return;
    // The kind comes from the popup's current row, the item from the current row of the planned
    // grid on the visible tab. Marks play no part, so one call changes one item.
    const QString kind = kinds->cells(KdCode, qMax(1, kinds->currentRow()));
    StringGrid* g = ui->PageControl1->currentIndex() == 1 ? ui->AdvStringGrid7 : ui->AdvStringGrid9;
    const int row = qMax(1, g->currentRow());
    const QString item = g->cells(LsCode, row);
    const VisitDay k = key();
    // The item is looked up in round "2" first, so an empty row or an item removed in the meantime
    // changes nothing. After the update only the one cell is rewritten, which keeps the list's
    // order and position.
    if (!item.isEmpty() && RIMEXAMDT().SelectByKey({.PATNUM = k.PATNUM,
                                                    .EXMDAT = k.EXMDAT,
                                                    .EXMSBK = k.EXMSBK,
                                                    .EXMTYP = k.EXMTYP,
                                                    .EXMKND = k.EXMKND,
                                                    .EXMSEQ = QStringLiteral("2")},
                                                   item) > 0) {
        RIMEXAMDT().UpdateKindType({.PATNUM = k.PATNUM,
                                    .EXMDAT = k.EXMDAT,
                                    .EXMSBK = k.EXMSBK,
                                    .EXMTYP = k.EXMTYP,
                                    .EXMKND = k.EXMKND,
                                    .EXMSEQ = QStringLiteral("2")},
                                   item, kind);
        g->setCells(LsKind, row, kind);
    }
    ui->pn_viwtyp->hide();
}

void TJUG014F1::bbt_ExitClick() { close(); }

// Every way out (exit, the window's close, Escape) passes here.
void TJUG014F1::done(int r)
{
    // The flag is set before the call, so the rows are dropped at most once even if done() is
    // entered again or the call throws. The code is read from the field, so the rows concerned are
    // those of the code shown at closing.
    if (!cleaned_) {
        cleaned_ = true;
        jug014::DropUnsavedRows(key(), lineCode());
    }
    QDialog::done(r);
}
