#include "reports/TPRN031F1.h"

#include "ui_TPRN031F1.h"

#include "app/common/Utilities.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/login/MenuRights.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMJUDGNT.h"
#include "records/master/RIMOCODMT.h"
#include "reports/ReportFilterStrip.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>

using namespace judgementcorrection;

namespace {

const qvs::DialogRegistrar prn031Registration("PRN031F1", [](QWidget* parent) -> QDialog* {
    return new TPRN031F1(parent);
});

const QStringList kPrn031Header = {"순번",   "구분",       "판정",     "소견명(0)", "조치명",
                                   "유해인자", "업무적합성", "사후관리", "질병소견", "관련질환"};
const int kPrn031Widths[] = {34, 34, 34, 200, 250, 100, 120, 70, 70, 64};
const char* const kPrn031Captions[4] = {"선택된 유해인자", "선택 가능한 유해인자", "선택된 사후관리",
                                        "선택 가능한 사후관리"};
const QString kPrn031NoRight = QStringLiteral("결과판정 권한이 없어 판정을 수정할 수 없습니다.");

}  // namespace

TPRN031F1::TPRN031F1(QWidget* parent) : ListScreen(parent), ui(new Ui::TPRN031F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose, false);  // the opener deletes it after exec
    lines_ = printlist::MakeGrid(ui->gridHolder, {.columns = LcColumns,
                                                  .heading = kPrn031Header,
                                                  .shown = LcShown,
                                                  .selection = QAbstractItemView::SingleSelection});
    lines_->setStyleSheet(QStringLiteral("StringGrid::item:selected { background: #C0DCC0; color: black; }"));
    for (int c = LcNumber; c < LcShown; ++c)
        lines_->setColumnWidth(c, kPrn031Widths[c]);
    QWidget* holders[4] = {ui->holder3, ui->holder4, ui->holder5, ui->holder6};
    for (int i = 0; i < 4; ++i) {
        auto* g = printlist::MakeGrid(holders[i], {.name = "",
                                                   .columns = CcColumns,
                                                   .shown = 1,
                                                   .delegate = [](StringGrid* grid) {
                                                       return new filterstrip::MarkDelegate(
                                                           grid, CcMark, {2, 5, 0, 0}, Qt::AlignLeft | Qt::AlignTop);
                                                   }});
        g->setObjectName(QStringLiteral("AdvStringGrid%1").arg(i + 3));
        g->setColumnWidth(CcName, 150);
        codes_[i] = g;
        const int grid = i + 3;
        filterstrip::GridMouse mouse;
        mouse.press = [this, grid](int b, int k, int row, int col) { CodeGridMouseDown(grid, b, k, row, col); };
        mouse.doubleClick = [this, grid] { CodeGridDblClick(grid); };
        mouse.release = [this, grid](int b, int k, int row) { CodeGridMouseUp(grid, b, k, row); };
        filterstrip::WireGridMouse(this, g, mouse);
    }
    ResetCodeGrids();
    SetMoveButtons(false);

    filterstrip::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    connect(ui->bbt_pat, &QPushButton::clicked, this, &TPRN031F1::bbt_patClick);
    connect(ui->ed_pat, &QLineEdit::returnPressed, this, &TPRN031F1::bbt_patClick);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TPRN031F1::bbt_SelectClick);
    connect(ui->bbt_update, &QPushButton::clicked, this, &TPRN031F1::bbt_updateClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->bbt_Pagdn2, &QPushButton::clicked, this, &TPRN031F1::bbt_Pagdn2Click);
    connect(ui->bbt_Pagup2, &QPushButton::clicked, this, &TPRN031F1::bbt_Pagup2Click);
    connect(ui->bbt_Pagdn3, &QPushButton::clicked, this, &TPRN031F1::bbt_Pagdn3Click);
    connect(ui->bbt_Pagup3, &QPushButton::clicked, this, &TPRN031F1::bbt_Pagup3Click);
    filterstrip::ClearWhenBlank(this, ui->ed_pat, {ui->pn_pat, ui->pn_res, ui->pn_sex, ui->pn_age},
                                [this] { lookedUp_.clear(); });
    filterstrip::OnF5(this, [this] { bbt_SelectClick(); });
    connect(lines_, &StringGrid::currentCellChanged, this, [this](int row, int, int previous) {
        if (!filling_ && row != previous)
            AdvStringGrid1Click();
    });
}

TPRN031F1::~TPRN031F1() = default;

void TPRN031F1::FirstShown()
{
    printlist::ClearRows(lines_, 2);
    ResetCodeGrids();
    FillCodeCombos();
    ui->ed_pat->setFocus();
    ui->ed_pat->selectAll();
    if (!ui->ed_pat->text().trimmed().isEmpty())
        bbt_patClick();
}

void TPRN031F1::FillCodeCombos()
{
    auto fill = [](const QString& group, std::initializer_list<QComboBox*> combos, const QString& preset) {
        RIMOCODMT r;
        const int n = r.ListCodes(group, {}, QStringLiteral("COD"));
        if (n <= 0)
            return;
        for (QComboBox* c : combos) {
            c->clear();
            for (int i = 0; i < n; ++i)
                c->addItem(r.DTLCOD[i] + u' ' + r.DTLNME[i], r.DTLCOD[i]);
            c->setCurrentIndex(std::max(0, c->findData(preset)));
        }
    };
    fill(QStringLiteral("KND"), {ui->cbx_knd}, ui->pn_exmknd->text());
    fill(QStringLiteral("KND"), {ui->cbx_knd2}, {});
    ui->cbx_knd2->setCurrentIndex(0);
    fill(QStringLiteral("SEQ"), {ui->cbx_seq}, ui->pn_exmseq->text());
    fill(QStringLiteral("JGC"), {ui->cbx_jugtyp}, {});
    ui->cbx_jugtyp->setCurrentIndex(0);
}

void TPRN031F1::ResetCodeGrids()
{
    for (int i = 0; i < 4; ++i) {
        printlist::ClearRows(codes_[i], 2);
        codes_[i]->setCells(CcName, 0, QString::fromUtf8(kPrn031Captions[i]) + QStringLiteral("(0)"));
    }
}

void TPRN031F1::SetMoveButtons(bool on)
{
    for (QPushButton* b : {ui->bbt_Pagdn2, ui->bbt_Pagup2, ui->bbt_Pagdn3, ui->bbt_Pagup3})
        b->setEnabled(on);
}

bool TPRN031F1::MayEdit()
{
    if (qvs::currentUserMayOpen(QStringLiteral("qv_JUG011F1")))
        return true;
    qvs::showMessage(this, kPrn031NoRight);
    return false;
}

void TPRN031F1::bbt_patClick()
{
    if (!filterstrip::PickExaminee(
            this, ui->ed_pat, {.name = ui->pn_pat, .residentNo = ui->pn_res, .sex = ui->pn_sex, .age = ui->pn_age}))
        return;
    lookedUp_ = ui->ed_pat->text();
    bbt_SelectClick();
}

void TPRN031F1::bbt_SelectClick()
{
    const QString patnum = ui->ed_pat->text().trimmed();
    if (patnum.isEmpty() || ui->pn_pat->text().isEmpty()) {
        qvs::showMessage(this, patnum.isEmpty() ? QStringLiteral("수진자 정보가 없습니다.") : QStringLiteral("수진자명이 없습니다."));
        ui->ed_pat->setFocus();
        ui->ed_pat->selectAll();
        return;
    }
    // Another number typed over the looked-up one: look it up first, so its
    // lines are never listed under the earlier examinee's name.
    if (patnum != lookedUp_) {
        bbt_patClick();
        return;
    }
    const int previous = std::max(lines_->currentRow(), 1);
    filling_ = true;
    printlist::ClearRows(lines_, 0);
    lines_->setCells(LcFinding, 0, QStringLiteral("소견명(0)"));
    kit::BusyCursor busy;
    RIMJUDGMT r;
    const int n = r.ListPatientJudgements(ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd")),
                                          ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd")),
                                          ui->cbx_knd->currentData().toString(), ui->cbx_seq->currentData().toString(),
                                          patnum);
    if (n <= 0) {
        printlist::ClearRows(lines_, 2);
        filling_ = false;
        busy.release();
        ui->StatusBar1->showMessage(QStringLiteral("등록된 자료가 없습니다."));
        lines_->setCurrentCell(1, 0);
        AdvStringGrid1Click();
        return;
    }
    lines_->setRowCount(n + 1);
    lines_->setCells(LcFinding, 0, QStringLiteral("소견명(%1)").arg(n));
    // Code names once per query.
    const QHash<QString, QString> wok = kit::CodeNames(QStringLiteral("WOK")), dis = kit::CodeNames("DIS"),
                                  rel = kit::CodeNames("REL");
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        QStringList names[2];
        for (int t = 0; t < 2; ++t) {
            RIMJUDGNT nox;
            const int m = nox.ListNoxCodes(
                {r.PATNUM[i], r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i], r.ORDDAT[i]},
                r.JUGCOD[i], QString::number(t + 1), {});
            for (int k = 0; k < m; ++k)
                names[t] << (t == 0 ? nox.NOXNME[k] : ReplaceChar(nox.NOXNME[k], QStringLiteral(" "), QString()));
        }
        lines_->setRow(row,
                       {QString::number(row), r.PKGTYP[i], r.JUGTYP[i], r.JUGNME[i], r.JUGTXT[i], names[0].join(u'+'),
                        wok.value(r.WOKCOD[i]), names[1].join(u'+'), dis.value(r.DISCOD[i]), rel.value(r.RELCOD[i])});
        for (int c : {LcNumber, LcKind, LcJudge})
            if (GridItem* item = lines_->item(row, c))
                item->setTextAlignment(Qt::AlignCenter);
        if (GridItem* item = lines_->item(row, LcKind)) {
            item->setBackground(QColor(0xF0, 0xF0, 0xF0));
            item->setForeground(Qt::blue);
        }
        lines_->setRow(row,
                       {r.PATNUM[i], r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i], r.ORDDAT[i],
                        r.JUGCOD[i], r.PKGCOD[i], r.EXAMYY[i]},
                       LcPatnum);
    }
    busy.release();
    lines_->setCurrentCell(std::min(previous, n), 0);
    filling_ = false;
    AdvStringGrid1Click();
}

void TPRN031F1::AdvStringGrid1Click()
{
    SetMoveButtons(false);
    const int row = lines_->currentRow();
    if (row <= 0 || lines_->cells(LcNumber, row).trimmed().isEmpty()) {
        line_ = {};
        ResetCodeGrids();
        return;
    }
    SetMoveButtons(true);
    auto cell = [&](LineColumn c) { return lines_->cells(c, row).trimmed(); };
    line_ = {.key = {.PATNUM = cell(LcPatnum),
                     .EXMDAT = cell(LcExmdat),
                     .EXMSBK = cell(LcExmsbk),
                     .EXMTYP = cell(LcExmtyp),
                     .EXMKND = cell(LcExmknd),
                     .EXMSEQ = cell(LcExmseq)},
             .ORDDAT = cell(LcOrddat),
             .JUGCOD = {},
             .EXAMYY = cell(LcExamyy)};
    if (const int k = ui->cbx_knd2->findData(cell(LcKind)); k >= 0)
        ui->cbx_knd2->setCurrentIndex(k);
    if (const int j = ui->cbx_jugtyp->findData(cell(LcJudge)); j >= 0)
        ui->cbx_jugtyp->setCurrentIndex(j);
    for (const char* s : {"ASG03", "ASG04", "ASG05", "ASG06"})
        FillNoxGrid(QLatin1String(s));
}

void TPRN031F1::FillNoxGrid(const QString& selector)
{
    static const QStringList selectors = {"ASG03", "ASG04", "ASG05", "ASG06"};
    const int i = selectors.indexOf(selector);
    if (i < 0)
        return;
    StringGrid* g = codes_[i];
    const QString jugcod = lines_->cells(LcJugcod, std::max(lines_->currentRow(), 0)).trimmed();
    const LineKey& l = line_;
    printlist::ClearRows(g, 0);
    const QString caption = QString::fromUtf8(kPrn031Captions[i]);
    g->setCells(CcName, 0, caption + QStringLiteral("(0)"));
    RIMJUDGNT r;
    int n = -1;
    if (i == 0 || i == 2)
        n = r.ListNoxCodes(VisitDay(l.key, l.ORDDAT), jugcod, i == 0 ? QStringLiteral("1") : QStringLiteral("2"), {});
    else if (i == 1 && l.key.EXMSEQ == u"1")
        n = r.ListPackageNoxNotRecorded(VisitDay(l.key, l.ORDDAT), jugcod, QStringLiteral("1"));
    else if (i == 1)
        n = r.ListReexamNoxNotRecorded(VisitDay(l.key, l.ORDDAT), jugcod, QStringLiteral("1"));
    else
        n = r.ListCodesNotRecorded(VisitDay(l.key, l.ORDDAT), jugcod, QStringLiteral("2"), QStringLiteral("MAN"));
    if (n <= 0) {
        printlist::ClearRows(g, 2);
        return;
    }
    g->setRowCount(n + 1);
    g->setCells(CcName, 0, caption + QStringLiteral("(%1)").arg(n));
    for (int k = 0; k < n; ++k) {
        g->setCells(CcName, k + 1, r.NOXNME[k]);
        g->setCells(CcMark, k + 1, {});
        g->setCells(CcCode, k + 1, r.NOXCOD[k]);
    }
}

void TPRN031F1::bbt_updateClick()
{
    const int row = lines_->currentRow();
    if (row <= 0 || lines_->cells(LcKind, row).trimmed().isEmpty())
        return;
    if (!MayEdit())
        return;
    auto cell = [&](LineColumn c) { return lines_->cells(c, row).trimmed(); };
    const LineKey key{.key = {.PATNUM = cell(LcPatnum),
                              .EXMDAT = cell(LcExmdat),
                              .EXMSBK = cell(LcExmsbk),
                              .EXMTYP = cell(LcExmtyp),
                              .EXMKND = cell(LcExmknd),
                              .EXMSEQ = cell(LcExmseq)},
                      .ORDDAT = cell(LcOrddat),
                      .JUGCOD = cell(LcJugcod),
                      .EXAMYY = cell(LcExamyy)};
    kit::BusyCursor busy;
    const bool saved =
        SaveLineTypes(key, ui->cbx_jugtyp->currentData().toString(), ui->cbx_knd2->currentData().toString());
    busy.release();
    if (saved)
        ui->StatusBar1->showMessage(QStringLiteral("자료가 수정 되었습니다."));
    bbt_SelectClick();
}

StringGrid* TPRN031F1::codeGrid(int grid) const
{
    return grid >= 3 && grid <= 6 ? codes_[grid - 3] : nullptr;
}

void TPRN031F1::Move(int grid, const QString& noxtyp, bool remove)
{
    StringGrid* g = codeGrid(grid);
    const int current = g->currentRow();
    if (g->cells(CcName, std::max(current, 1)).trimmed().isEmpty())
        return;
    if (!MayEdit())
        return;
    if (remove &&
        QMessageBox::warning(this, windowTitle(),
                             noxtyp == u"1" ? QStringLiteral("유해인자 자료가 영구히 삭제됩니다.")
                                            : QStringLiteral("사후관리 자료가 영구히 삭제됩니다."),
                             QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    LineKey key = line_;
    key.JUGCOD = lines_->cells(LcJugcod, std::max(lines_->currentRow(), 0)).trimmed();
    QList<NoxCode> marked;
    for (int r = 1; r < g->rowCount(); ++r)
        if (!g->cells(CcMark, r).trimmed().isEmpty())
            marked << NoxCode{g->cells(CcCode, r).trimmed(), g->cells(CcName, r).trimmed()};
    if (marked.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("선택된 자료가 없습니다."));
        return;
    }
    kit::BusyCursor busy;
    MoveResult result;
    try {
        result = MoveNoxCodes(key, noxtyp, remove, marked);
    } catch (const std::exception& e) {  // the transaction left every row as it was
        busy.release();
        qvs::showError(this, QString(), e);
        return;
    }
    busy.release();
    if (!result.lastStatus.isEmpty())
        ui->StatusBar1->showMessage(result.lastStatus);
    bbt_SelectClick();
}

void TPRN031F1::bbt_Pagdn2Click() { Move(3, QStringLiteral("1"), true); }
void TPRN031F1::bbt_Pagup2Click() { Move(4, QStringLiteral("1"), false); }
void TPRN031F1::bbt_Pagdn3Click() { Move(5, QStringLiteral("2"), true); }
void TPRN031F1::bbt_Pagup3Click() { Move(6, QStringLiteral("2"), false); }

int TPRN031F1::MarkedCount(StringGrid* g) const
{
    int n = 0;
    for (int r = 1; r < g->rowCount(); ++r)
        if (!g->cells(CcMark, r).isEmpty())
            ++n;
    return n;
}

void TPRN031F1::CodeGridMouseDown(int grid, int button, int modifiers, int row, int col)
{
    StringGrid* g = codeGrid(grid);
    if (!g || g->cells(CcName, std::max(g->currentRow(), 1)).trimmed().isEmpty() || !(button & Qt::LeftButton)) {
        if (g)
            g->viewport()->update();
        return;
    }
    if (modifiers & Qt::ControlModifier) {
        if (row > 0) {
            if (g->cells(CcMark, row).isEmpty())
                SetGridMark(g, CcMark, row, true);
            else if (MarkedCount(g) > 1)
                SetGridMark(g, CcMark, row, false);
        }
    } else if (modifiers & Qt::ShiftModifier) {
        CodeGridMouseUp(grid, Qt::LeftButton, Qt::NoModifier, row);
        return;
    } else {
        if (col == CcName && row > 0)
            g->setCurrentCell(row, col);
        MarkSelectedGridRows(g, CcMark);
    }
    g->viewport()->update();
}

void TPRN031F1::CodeGridMouseUp(int grid, int button, int modifiers, int row)
{
    StringGrid* g = codeGrid(grid);
    if (!g || g->cells(CcName, std::max(g->currentRow(), 1)).trimmed().isEmpty() || !(button & Qt::LeftButton))
        return;
    if (modifiers & Qt::ControlModifier) {
        if (MarkedCount(g) == 1 && !(row > 0 && !g->cells(CcMark, row).isEmpty()))
            for (int r = 1; r < g->rowCount(); ++r)
                if (!g->cells(CcMark, r).isEmpty()) {
                    g->setCurrentCell(r, CcName, QItemSelectionModel::NoUpdate);
                    break;
                }
    } else {
        const GridRect sel = g->selectionRect();
        if (sel.bottom > sel.top)
            MarkSelectedGridRows(g, CcMark);
    }
    g->viewport()->update();
}

void TPRN031F1::CodeGridDblClick(int grid)
{
    QPushButton* buttons[] = {ui->bbt_Pagdn2, ui->bbt_Pagup2, ui->bbt_Pagdn3, ui->bbt_Pagup3};
    if (grid < 3 || grid > 6 || !buttons[grid - 3]->isEnabled())
        return;
    buttons[grid - 3]->click();
}
