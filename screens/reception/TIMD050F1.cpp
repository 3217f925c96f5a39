/*
 * Lists visits with one query, keeps each visit's key in hidden grid columns and rebuilds it with
 * visitAt whenever a row is acted on. Clicking a row loads its items and enables the buttons.
 * Collecting, cancelling and printing walk the marked rows instead and fetch each visit's items
 * afresh from slip group LN, so the item grid is for display and is not read back. Collecting can
 * run straight on into printing. These three do nothing while the current row has no date, which
 * is how an empty list is recognised.
 */
#include "screens/reception/TIMD050F1.h"
#include "app/kit/Radios.h"
#include "app/kit/Search.h"
#include "app/kit/BusyCursor.h"
#include "platform/core/Today.h"
#include "ui_TIMD050F1.h"

#include "app/common/Utilities.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/kit/RowMarks.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMHCODMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/reception/SpecimenLabel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDateTime>
#include <QKeyEvent>
#include <QMap>
#include <QRadioButton>

namespace {

// The factory has to return a new object on each call, because the screen deletes itself when it
// is closed.
const qvs::ScreenRegistrar imd050Reg("IMD050F1", [](QWidget* parent) -> QWidget* { return new TIMD050F1(parent); });

// The positions must match VisitColumn and ItemColumn. The "(0)" in a heading is a count that is
// overwritten once rows are loaded.
const QStringList imd050VisitHead{"순번", "검진일자", "수진번호", "수진자명", "묶음명(0)", "검사"};
const QStringList imd050ItemHead{"순번", "검사항목(0)", "검체번호", "검사구분", "검체명", "용기명", "검사실"};

void imd050Head(StringGrid* g, const QStringList& h) { g->setRow(0, h); }

// With prompt, entry 0 carries an empty code, so the query gets an empty string for that filter.
// Without it the second code is preselected: with three codes index 1 is chosen, with one code
// index 0, and with none -1, which leaves the box without a choice.
void imd050Combo(QComboBox* c, const QString& group, bool prompt)
{
    c->clear();
    if (prompt)
        c->addItem(QStringLiteral("선택하세요!!!"), QString());
    RIMOCODMT r;
    for (int i = 0, n = r.ListCodes(group, {}, {}); i < n; ++i)
        c->addItem(r.DTLCOD[i] + QLatin1Char(' ') + r.DTLNME[i], r.DTLCOD[i]);
    c->setCurrentIndex(prompt ? 0 : qMin(1, c->count() - 1));
}

}  // namespace

TIMD050F1::TIMD050F1(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TIMD050F1>())
{
    ui->setupUi(this);
    // F5 runs the same query as the button.
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    setAttribute(Qt::WA_DeleteOnClose);
    rg_seltyp = kit::RadioGroup(ui->rg_seltyp, 0, Qt::FindChildrenRecursively);
    rg_daytim = kit::RadioGroup(ui->rg_daytim, 0, Qt::FindChildrenRecursively);
    // The label form is built once here and used again for each label that PrintLabel sends.
    label_ = spc::MakeTubeLabel(3.4, false);
    // Columns from "shown" up to "cols" exist but are hidden; the methods still read and write
    // their cells. In the item grid that is the one column ItSpctyp.
    struct G {
        StringGrid* g;
        int cols, shown;
    } grids[] = {{ui->AdvStringGrid1, VisitColumns, VsMark}, {ui->AdvStringGrid2, ItemColumns, ItSpctyp}};
    for (const G& x : grids) {
        x.g->setColCount(x.cols);
        x.g->setRowCount(2);
        x.g->setFixedRows(1);
        for (int c = x.shown; c < x.cols; ++c)
            x.g->setColumnHidden(c, true);
        ClearGrid(x.g);
    }
    imd050Head(ui->AdvStringGrid1, imd050VisitHead);
    imd050Head(ui->AdvStringGrid2, imd050ItemHead);
    imd050Combo(ui->cbx_sbk, QStringLiteral("SBK"), true);
    imd050Combo(ui->cbx_typ, QStringLiteral("TYP"), false);
    imd050Combo(ui->cbx_knd, QStringLiteral("KND"), true);
    imd050Combo(ui->cbx_seq, QStringLiteral("SEQ"), true);
    // The dates are set before the handlers below are connected, so the two range fields do not
    // adjust each other during setup.
    for (QDateEdit* d : {ui->dtp_FromDate, ui->dtp_ToDate, ui->dtp_orddat})
        d->setDate(qvs::today());
    // Keeps the range in order by dragging the other end along. With 1 to 5 March set, choosing 9
    // March as the start moves the end to 9 March too. The handler of the end date then finds both
    // equal and changes nothing, so the two cannot call each other in a loop.
    connect(ui->dtp_FromDate, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (d > ui->dtp_ToDate->date())
            ui->dtp_ToDate->setDate(d);
    });
    connect(ui->dtp_ToDate, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (d < ui->dtp_FromDate->date())
            ui->dtp_FromDate->setDate(d);
    });
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMD050F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_acpsav, &QPushButton::clicked, this, &TIMD050F1::bbt_acpsavClick);
    connect(ui->bbt_cancel, &QPushButton::clicked, this, &TIMD050F1::bbt_cancelClick);
    connect(ui->bbt_print, &QPushButton::clicked, this, &TIMD050F1::bbt_printClick);
    connect(rg_seltyp, &QButtonGroup::idClicked, this, &TIMD050F1::bbt_SelectClick);
    connect(rg_daytim, &QButtonGroup::idClicked, this, &TIMD050F1::bbt_SelectClick);
    // Any edit of the workplace code drops the name shown beside it, which belonged to the former
    // code.
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    auto search = [this] {
        kit::Search(this, kit::SearchKind::Workplace, {.text = ui->ed_cst->text(), .code1 = QStringLiteral("1")});
        // The search answers through the globals G_RetCode and G_RetName; an empty code leaves the
        // fields and the list as they are.
        if (G_RetCode.isEmpty())
            return;
        // The code must be set before the name: changing ed_cst clears pn_cst, so the other order
        // would wipe the name just written.
        ui->ed_cst->setText(G_RetCode);
        ui->pn_cst->setText(G_RetName);
        bbt_SelectClick();
    };
    connect(ui->bbt_cst, &QPushButton::clicked, this, search);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, search);
    // The marks are updated first, with the modifier keys held at the click, and then the items of
    // the current row are loaded.
    connect(ui->AdvStringGrid1, &StringGrid::cellClicked, this, [this](int row) {
        kit::MarkOnClick(ui->AdvStringGrid1, VsMark, row, QApplication::keyboardModifiers());
        AdvStringGrid1Click();
    });
    // A right click marks the whole list rather than opening a menu.
    ui->AdvStringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->AdvStringGrid1, &StringGrid::customContextMenuRequested, this,
            [this] { kit::MarkAll(ui->AdvStringGrid1, VsMark, true); });
    // Comes last because the query reads the code boxes, dates and radio groups prepared above.
    bbt_SelectClick();
}

TIMD050F1::~TIMD050F1() = default;

void TIMD050F1::status(const QString& t) { ui->StatusBar1->setText(t); }

// The cells must be given in the field order of VisitDay. The date is taken from VsKeyOrddat,
// since VsOrddat holds the same date with dashes for display and would not do as a key.
VisitDay TIMD050F1::visitAt(int row) const
{
    StringGrid* g = ui->AdvStringGrid1;
    return {g->cells(VsPatnum, row), g->cells(VsExmdat, row), g->cells(VsExmsbk, row), g->cells(VsExmtyp, row),
            g->cells(VsExmknd, row), g->cells(VsExmseq, row), g->cells(VsKeyOrddat, row)};
}

// Reloads the visit list from the filters and then shows the items of its first visit. Radio
// choices other than 1 and 2 pass an empty string, which names neither half of the day nor Y or N.
void TIMD050F1::bbt_SelectClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    ClearGridKeepRowCount(g);
    imd050Head(g, imd050VisitHead);
    kit::BusyCursor busy;
    const int day = rg_daytim->checkedId(), sel = rg_seltyp->checkedId();
    RIMRESVMT r;
    const int n = r.ListWithSpecimenItems(
        ui->dtp_FromDate->date().toString("yyyyMMdd"), ui->dtp_ToDate->date().toString("yyyyMMdd"),
        ui->cbx_sbk->currentData().toString(), ui->cbx_typ->currentData().toString(),
        ui->cbx_knd->currentData().toString(), ui->cbx_seq->currentData().toString(), QStringLiteral("B"),
        ui->ed_cst->text().trimmed(), QStringLiteral("L"),
        day == 1 ? QStringLiteral("AM") : day == 2 ? QStringLiteral("PM") : QString(),
        ui->ed_daytim->text().trimmed() + QStringLiteral("00"),
        sel == 1 ? QStringLiteral("Y") : sel == 2 ? QStringLiteral("N") : QString());
    busy.release();
    // An empty result still goes through AdvStringGrid1Click, which finds no number in row 1 and
    // leaves the three buttons disabled.
    if (kit::NoneListed(ui->StatusBar1, n < 1)) {
        ClearGrid(g);
        imd050Head(g, imd050VisitHead);
        AdvStringGrid1Click();
        return;
    }
    g->setRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        // Each visit starts out marked, so a button pressed right after a query works on the whole
        // list.
        g->setRow(row, {QString::number(row), fmt::Dashed(r.ORDDAT[i]), r.PATNUM[i],
                        r.PATNME[i], r.PKGNME[i], r.EXMCOD[i], GridMark});
        // Written from column VsExmdat on, in the order of the enum from there to VsResno. The
        // columns between the mark and the key are left alone, VsRefusal among them.
        g->setRow(row, {r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i], r.ORDDAT[i], r.RESNO[i]},
                  VsExmdat);
    }
    g->setCells(VsPkgnme, 0, QStringLiteral("묶음명(%1)").arg(n));
    g->setCurrentCell(1, 0);
    AdvStringGrid1Click();
}

void TIMD050F1::AdvStringGrid1Click()
{
    for (QPushButton* b : {ui->bbt_acpsav, ui->bbt_cancel, ui->bbt_print})
        b->setEnabled(false);
    StringGrid* g = ui->AdvStringGrid1;
    // Without a current row, or with the heading current, the first visit is taken.
    const int row = qMax(g->currentRow(), 1);
    if (g->cells(VsNumber, row).isEmpty())
        return;
    for (QPushButton* b : {ui->bbt_acpsav, ui->bbt_cancel, ui->bbt_print})
        b->setEnabled(true);
    StringGrid* items = ui->AdvStringGrid2;
    ClearGridKeepRowCount(items);
    imd050Head(items, imd050ItemHead);
    const VisitDay k = visitAt(row);
    RIMEXAMMT r;
    const int n = r.ListItemsBySlipGroup(k, QStringLiteral("LN"), {});
    if (n < 1) {
        ClearGrid(items);
        imd050Head(items, imd050ItemHead);
        return;
    }
    items->setRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        items->setRow(i + 1, {QString::number(i + 1), r.EXMNME[i], r.SPCNO1[i], r.SLPCD3[i], r.SPCOD3[i],
                              r.TUBCD3[i], r.ROMCD3[i], r.SPCTYP[i]});
    }
    items->setCells(ItName, 0, QStringLiteral("검사항목(%1)").arg(n));
}

// Collects the marked visits one by one, all with the same collection date and time stamp. The
// current row only serves to tell whether the list is empty; it need not be marked.
void TIMD050F1::bbt_acpsavClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    if (g->cells(VsOrddat, qMax(g->currentRow(), 1)).isEmpty())
        return;
    const QString date8 = ui->dtp_orddat->date().toString("yyyyMMdd");
    const QString stamp = qvs::now().toString("yyyyMMdd HHmmss");
    // Lives until the method returns and so also spans the printing at the end.
    const report::PrintRun printRun(this);
    for (int row = 1; row < g->rowCount(); ++row) {
        if (!kit::IsMarked(g, VsMark, row))
            continue;
        const VisitDay k = visitAt(row);
        RIMEXAMMT r;
        const int n = r.ListItemsBySlipGroup(k, QStringLiteral("LN"), {});
        QList<spc::ItemRow> rows;
        // One entry per item in the order of the query, so that index i means the same item in r,
        // rows and res.stored.
        for (int i = 0; i < n; ++i)
            rows.append({.ORDNUM = r.ORDNUM[i],
                         .SPCTYP = r.SPCTYP[i],
                         .SPCNO1 = r.SPCNO1[i],
                         .PROTYP = r.PROTYP[i],
                         .marked = true});
        // Items numbered before keep their numbers, as in the collection dialog.
        const spc::CollectResult res = spc::Collect(k, date8, stamp, false, rows);
        // A refused visit ends the run: the marked visits after it are not collected and no labels
        // are printed.
        if (!res.ok) {
            qvs::showMessage(this, res.message);
            return;
        }
        // Reports the items stored, for example "12 ==> 3 : ..." for the third of twelve visits.
        // The three texts go into one arg call, so a percent sign in a name is not taken for a
        // placeholder.
        for (int i = 0; i < n; ++i)
            if (res.stored[i])
                status(QStringLiteral("%1 ==> %2 : %3 %4 %5 자료가 채취 되었습니다.")
                           .arg(g->rowCount() - 1)
                           .arg(row)
                           .arg(k.PATNUM, g->cells(VsPatnme, row), r.EXMNME[i]));
    }
    if (ui->cbx_prntyp->isChecked())
        bbt_printClick();
}

void TIMD050F1::bbt_cancelClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    if (g->cells(VsOrddat, qMax(g->currentRow(), 1)).isEmpty())
        return;
    if (!qvs::askWarning(this, QStringLiteral("선택된 자료의 검체채취를 취소하시겠습니까?")))
        return;
    const QString stamp = qvs::now().toString("yyyyMMdd HHmmss");
    for (int row = 1; row < g->rowCount(); ++row) {
        if (!kit::IsMarked(g, VsMark, row))
            continue;
        const VisitDay k = visitAt(row);
        RIMEXAMMT r;
        const int n = r.ListItemsBySlipGroup(k, QStringLiteral("LN"), {});
        bool started = false;
        QList<spc::ItemRow> rows;
        for (int i = 0; i < n; ++i) {
            // One item with a non-blank PROTYP is enough to refuse the whole visit: if one of five
            // has it, none of the five is cancelled.
            started = started || !r.PROTYP[i].trimmed().isEmpty();
            // Every item with an order number loses its number, numbered or not.
            rows.append({.ORDNUM = r.ORDNUM[i],
                         .SPCTYP = r.SPCTYP[i],
                         .SPCNO1 = QStringLiteral("-"),
                         .PROTYP = r.PROTYP[i],
                         .marked = true});
        }
        if (started) {
            // The reason is noted in the row and the loop goes on with the other marked visits.
            g->setCells(VsRefusal, row, QStringLiteral("[취소불가] 이미 검사가 진행되었습니다."));
            continue;
        }
        const QList<bool> done = spc::CancelCollection(k, rows, stamp);
        for (int i = 0; i < n; ++i)
            if (done[i])
                status(QStringLiteral("%1 ==> %2 : %3 %4 %5 자료가 채취취소 되었습니다.")
                           .arg(g->rowCount() - 1)
                           .arg(row)
                           .arg(k.PATNUM, g->cells(VsPatnme, row), r.EXMNME[i]));
    }
}

// The result is returned after a failure as well, so that the caller's status line covers failed
// labels too.
report::OutputResult TIMD050F1::PrintLabel(const QString& patient, const spc::Label& label)
{
    report::OutputResult out = spc::PrintLabel(*label_, patient, label);
    if (!out.error.isEmpty())
        qvs::showMessage(this, out.error);
    return out;
}

// Prints the labels of each marked visit from its stored items, so numbers assigned just before by
// collecting are read back here.
void TIMD050F1::bbt_printClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    if (g->cells(VsOrddat, qMax(g->currentRow(), 1)).isEmpty())
        return;
    // Names are looked up once per group and code for the whole run. A code without a name is
    // remembered as empty and not queried again.
    QMap<QString, QString> names;
    auto name = [&names](const QString& group, const QString& code) {
        const QString key = group + '|' + code;
        if (!names.contains(key)) {
            RIMHCODMT h;
            names.insert(key, h.SelectByKey(QStringLiteral("H01"), group, code) > 0 ? h.DTLNME.text() : QString());
        }
        return names.value(key);
    };
    const report::PrintRun printRun(this);
    for (int row = 1; row < g->rowCount(); ++row) {
        if (!kit::IsMarked(g, VsMark, row))
            continue;
        const VisitDay k = visitAt(row);
        const QString resno = g->cells(VsResno, row);
        const auto [sex, age] = SexAgeOnVisitDay(resno, k.ORDDAT);
        // Gives for example "NAME M 45(00012345)", with the age as of the visit day.
        const QString patient = g->cells(VsPatnme, row) + ' ' + sex + ' ' + age + '(' + k.PATNUM + ')';
        // The marker is sought among the visit's started items, a separate query from the LN items
        // being labelled. One hit adds "+D" to the call that builds this visit's labels.
        RIMEXAMMT started;
        bool marker = false;
        for (int i = 0, n = started.ListStartedItems(k, {}); i < n; ++i)
            marker = marker || spc::IsMarkerItem(started.EXMCOD[i]);
        RIMEXAMMT r;
        const int n = r.ListItemsBySlipGroup(k, QStringLiteral("LN"), {});
        QList<spc::LabelRow> rows;
        for (int i = 0; i < n; ++i) {
            const QString room = name(QStringLiteral("ROM"), r.ROMCD3[i]);
            rows.append({.marked = true,
                         .SPCNO1 = r.SPCNO1[i],
                         .EXMCOD = r.EXMCOD[i],
                         .roomName = room.isEmpty() ? r.ROMCD3[i] : room,
                         .specimenName = name(QStringLiteral("SPC"), r.SPCOD3[i]),
                         .specimenCode = r.SPCOD3[i],
                         .tubeName = name(QStringLiteral("TUB"), r.TUBCD3[i]),
                         .tubeCode = r.TUBCD3[i]});
        }
        QList<report::OutputResult> sent;
        for (const spc::Label& l : spc::Labels(rows, marker ? QStringLiteral("+D") : QString()))
            sent << PrintLabel(patient, l);
        status(report::statusLine(
            QStringLiteral("%1 ==> %2 : %3 %4").arg(g->rowCount() - 1).arg(row).arg(k.PATNUM, g->cells(VsPatnme, row)),
            sent));
    }
}
