#include "screens/results/TRLT014F1.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/Format.h"
#include "app/kit/ListGrid.h"
#include "app/kit/ListPeriod.h"
#include "app/kit/Radios.h"
#include "screens/results/ResultScreenParts.h"
#include "ui_TRLT014F1.h"

#include <QButtonGroup>
#include <QSignalBlocker>
#include "app/common/Utilities.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"

namespace {

const qvs::ScreenRegistrar rlt014Registration("RLT014F1", [](QWidget*) -> QWidget* { return new TRLT014F1(nullptr); });

const QStringList& rlt014Heading()
{
    static const QStringList h = {"순번",     "검진일자(0)", "수진번호", "수진자명", "의뢰",     "상하구분",
                                  "검진형태", "검진종류",    "검진차수", "묶음명",   "사업장명", "판정일자"};
    return h;
}

}  // namespace

TRLT014F1::TRLT014F1(QWidget* parent) : QWidget(parent), ui(new Ui::TRLT014F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    status_ = kit::NumberedRadios(ui->rg_status, 0);
    kit::PrepareListGrid(ui->AdvStringGrid1, rlt014Heading(), {36, 80, 70, 70, 36, 60, 60, 70, 60, 100, 100, 80},
                         VisitColumns);
    for (StringGrid* g : {ui->AdvStringGrid2, ui->AdvStringGrid3}) {
        g->setColCount(g == ui->AdvStringGrid2 ? ResultColumns : TextColumns);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        ClearGridAndHeader(g);
    }
    for (int c = RsType + 1; c < ResultColumns; ++c)
        ui->AdvStringGrid2->setColumnHidden(c, true);
    for (int c = TxOneLine + 1; c < TextColumns; ++c)
        ui->AdvStringGrid3->setColumnHidden(c, true);
    const QDate today = QDate::currentDate();
    ui->dtp_FromDate->setDate(today);
    ui->dtp_ToDate->setDate(today);
    kit::WireJudgementListStrip(this, ui.get());
    connect(status_, &QButtonGroup::idClicked, this, [this] { bbt_SelectClick(); });
    connect(ui->bbt_excel3, &QPushButton::clicked, this, &TRLT014F1::bbt_excel3Click);
    connect(ui->AdvStringGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
        if (row != previous)
            AdvStringGrid1Click();
    });
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TRLT014F1::PageControl1Change);
    connect(ui->AdvStringGrid3, &QTableWidget::currentCellChanged, this, [this](int row) {
        ui->mm_result->setPlainText(ui->AdvStringGrid3->cells(TxText, row));
        ui->mm_remark->setPlainText(ui->AdvStringGrid3->cells(TxRemark, row));
    });
}

TRLT014F1::~TRLT014F1() = default;

void TRLT014F1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (loaded_)
        return;
    loaded_ = true;
    kit::FillCodeFilters({{ui->cbx_sbk, "SBK"}, {ui->cbx_typ, "TYP"}, {ui->cbx_knd, "KND"}, {ui->cbx_seq, "SEQ"}});
    kit::SelectCode(ui->cbx_knd, QStringLiteral("04"));
    ui->PageControl1->setCurrentIndex(0);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
    bbt_SelectClick();
}

QString TRLT014F1::listCell(int col) const
{
    return ui->AdvStringGrid1->cells(col, ui->AdvStringGrid1->currentRow()).trimmed();
}

void TRLT014F1::Panel20Click()
{
    if (ui->ed_pat->isVisible()) {
        ui->ed_pat->clear();
        for (QWidget* w : std::initializer_list<QWidget*>{ui->Panel60, ui->ed_pat, ui->bbt_pat, ui->pn_pat, ui->pn_sex,
                                                          ui->pn_age})
            w->hide();
        ui->rg_status->show();
        return;
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui->Panel60, ui->ed_pat, ui->bbt_pat, ui->pn_pat, ui->pn_sex, ui->pn_age})
        w->show();
    ui->rg_status->hide();
    ui->ed_pat->setFocus();
    ui->ed_pat->selectAll();
}

void TRLT014F1::bbt_cstClick()
{
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

void TRLT014F1::bbt_patClick()
{
    if (kit::PickExaminee(this, ui->ed_pat, {ui->pn_pat, ui->pn_sex, ui->pn_age}))
        bbt_SelectClick();
}

void TRLT014F1::bbt_SelectClick()
{
    static const QStringList requestFilter = {{}, QStringLiteral("Y"), QStringLiteral("N")};
    StringGrid* g = ui->AdvStringGrid1;
    ui->pn_County->setText(QStringLiteral("0"));
    ui->pn_Countn->setText(QStringLiteral("0"));
    const QSignalBlocker quiet(g);
    kit::ResetListGrid(g, rlt014Heading(), VisitColumns);
    const QString patnum = ui->ed_pat->text().trimmed();
    const kit::ListPeriod period = kit::VisitListPeriod(ui->dtp_FromDate, ui->dtp_ToDate, patnum);
    kit::BusyCursor busy;
    const rlt014::VisitList list = rlt014::ListVisits(
        {.from = period.from, .to = period.to, .PATNUM = patnum, .EXMSBK = kit::ComboCode(ui->cbx_sbk),
         .EXMTYP = kit::ComboCode(ui->cbx_typ), .EXMKND = kit::ComboCode(ui->cbx_knd),
         .EXMSEQ = kit::ComboCode(ui->cbx_seq), .CUSTCD = ui->ed_cst->text().trimmed(),
         .JUGTYP = requestFilter.value(std::max(0, status_->checkedId())), .sortKey = ui->pn_sortyp->text(),
         .sortDirection = ui->pn_sortp2->text()});
    busy.release();
    if (list.rows.empty()) {
        ui->StatusBar1->showMessage(QStringLiteral("등록된 자료가 없습니다."));
        AdvStringGrid1Click();
        return;
    }
    const int n = int(list.rows.size());
    g->setRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        const rlt014::ListedVisit& v = list.rows[size_t(i)];
        const int row = i + 1;
        g->setRow(row, {QString::number(row), fmt::Dashed(v.key.ORDDAT), v.key.PATNUM, v.PATNME, v.requested,
                        v.sbkName, v.typName, v.kindNames, v.seqName, v.PKGNME, v.CUSTNM,
                        fmt::Dashed(v.JUGDAT.trimmed())});
        g->setRow(row, {v.missingMark, v.openMark, v.key.EXMDAT, v.key.EXMSBK, v.key.EXMTYP, v.key.EXMKND,
                        v.key.EXMSEQ, v.key.ORDDAT, v.STATUS, v.RESNO, v.JUGTYP, v.CONTYP, v.RSLTYP, v.PKGCOD,
                        v.PKGCOD.mid(1, 2), v.PKGCOD.mid(3, 2), v.EXAMYY, v.PRNDAT, v.JUGDAT, v.JUGDOT},
                  VlMissing);
    }
    g->setHeadingCount(VlOrddat, n);
    ui->pn_County->setText(QString::number(list.requested));
    ui->pn_Countn->setText(QString::number(list.waiting));
    g->setCurrentCell(1, 0);
    AdvStringGrid1Click();
}

void TRLT014F1::AdvStringGrid1Click()
{
    for (QLabel* p : {ui->pn_patnum, ui->pn_patnme, ui->pn_sextyp, ui->pn_agetyp, ui->pn_exmtyp, ui->pn_exmknd,
                      ui->pn_pkgnme, ui->pn_custnm})
        p->clear();
    ui->mm_result->clear();
    ui->mm_remark->clear();
    ClearGridAndHeader(ui->AdvStringGrid2);
    ClearGridAndHeader(ui->AdvStringGrid3);
    ui->Panel16->setText(QStringLiteral("검사항목(0)"));
    ui->Panel27->setText(QStringLiteral("검사항목(0)"));
    visit_ = {};
    STATUS_.clear();
    EXAMYY_.clear();
    if (listCell(VlNumber).isEmpty())
        return;
    visit_ = {listCell(VlPatnum), listCell(VlExmdat), listCell(VlExmsbk), listCell(VlExmtyp),
              listCell(VlExmknd), listCell(VlExmseq), listCell(VlKeyOrddat)};
    STATUS_ = listCell(VlStatus);
    EXAMYY_ = listCell(VlExamyy);
    ui->pn_patnum->setText(visit_.PATNUM);
    ui->pn_patnme->setText(listCell(VlPatnme));
    ui->pn_sextyp->setText(SexAgeFromResidentNoAt(listCell(VlResno), fmt::Dashed(visit_.ORDDAT), 0));
    ui->pn_agetyp->setText(SexAgeFromResidentNoAt(listCell(VlResno), fmt::Dashed(visit_.ORDDAT), 1));
    ui->pn_exmtyp->setText(listCell(VlSbk) + u'/' + listCell(VlTyp));
    ui->pn_exmknd->setText(listCell(VlKinds) + u'/' + listCell(VlSeq));
    ui->pn_pkgnme->setText(listCell(VlPkgnme));
    ui->pn_custnm->setText(listCell(VlCustnm));
    loadResults();
}

void TRLT014F1::PageControl1Change()
{
    loadResults();
}

void TRLT014F1::loadResults()
{
    if (visit_.PATNUM.isEmpty())
        return;
    kit::BusyCursor busy;
    if (ui->PageControl1->currentWidget() == ui->TabSheet1) {
        StringGrid* g = ui->AdvStringGrid2;
        const QSignalBlocker quiet(g);
        const auto lines = rlt014::ResultLines(visit_, ui->pn_sextyp->text(), ui->pn_agetyp->text());
        ClearGridAndHeader(g);
        if (lines.empty())
            return;
        g->setRowCount(int(lines.size()));
        ui->Panel16->setText(QStringLiteral("검사항목(%1)").arg(lines.size()));
        for (int i = 0; i < int(lines.size()); ++i) {
            const rlt014::ResultLine& l = lines[size_t(i)];
            g->setRow(i, {QString::number(i + 1), l.name, l.unit, l.range, l.shown, l.word, l.typeWord});
            g->setRow(i, {l.mark, l.ORDNUM, l.PROTYP, l.EXMCOD, l.RSLTYP, l.shown, l.ADDTYP, l.REQCOD}, RsMark);
        }
    } else if (ui->PageControl1->currentWidget() == ui->TabSheet2) {
        StringGrid* g = ui->AdvStringGrid3;
        const QSignalBlocker quiet(g);
        const auto lines = rlt014::TextLines(visit_);
        ClearGridAndHeader(g);
        if (lines.empty())
            return;
        g->setRowCount(int(lines.size()));
        ui->Panel27->setText(QStringLiteral("검사항목(%1)").arg(lines.size()));
        for (int i = 0; i < int(lines.size()); ++i) {
            const rlt014::TextLine& l = lines[size_t(i)];
            g->setRow(i, {QString::number(i + 1), l.name, LineBreaksToSlash(l.text)});
            g->setRow(i, {l.text, l.remark, l.ORDNUM, l.PROTYP, l.EXMCOD, l.RSLTYP}, TxText);
            g->setRow(i, {l.ADDTYP, l.REQCOD}, TxAddtyp);
        }
        g->setCurrentCell(0, TxOneLine);
        ui->mm_result->setPlainText(g->cells(TxText, 0));
        ui->mm_remark->setPlainText(g->cells(TxRemark, 0));
    }
}

void TRLT014F1::bbt_excel3Click()
{
    if (listCell(VlOrddat).isEmpty())
        return;
    auto name = [](const QComboBox* c) { return c->currentIndex() > 0 ? c->currentText() : QString(); };
    const QString title = rlt014::SheetTitle(ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd")),
                                             ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd")),
                                             name(ui->cbx_sbk), name(ui->cbx_typ), name(ui->cbx_knd),
                                             name(ui->cbx_seq), ui->pn_cst->text());
    results::ExportGridSheet(ui->AdvStringGrid1, ShownColumns - 1, title);
}
