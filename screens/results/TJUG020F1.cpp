#include "screens/results/TJUG020F1.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/Codes.h"
#include "app/kit/BusyCursor.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "ui_TJUG020F1.h"

#include "app/common/Utilities.h"
#include "app/kit/ListStatus.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/results/JudgementStatus.h"
#include "screens/results/ResultScreenParts.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

const qvs::ScreenRegistrar jug020Registration("JUG020F1", [](QWidget* parent) -> QWidget* {
    return new TJUG020F1(parent);
});

const QStringList jug020Header = {"순번",     "진료일자", "수진번호", "수진자명", "주민등록번호", "성별",
                                  "연령",     "판정코드", "판정소견(0)", "묶음명", "사업장명",    "상하구분",
                                  "검진형태", "검진종류", "검진차수"};

void jug020Reset(StringGrid* g, int rows)
{
    ClearGridKeepRowCount(g);
    g->setRowCount(rows);
    g->setRow(0, jug020Header);
}

}  // namespace

namespace jug020 {

QString ShownCode(const QString& type)
{
    if (!type.startsWith(u'Z'))
        return type;
    return type.size() > 1 ? type.mid(1, 1) : QStringLiteral("A");
}

}  // namespace jug020

TJUG020F1::TJUG020F1(QWidget* parent) : QWidget(parent), ui(new Ui::TJUG020F1)
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    setAttribute(Qt::WA_DeleteOnClose);
    grid_ = new StringGrid(JudgementColumns, 2, ui->gridHolder);
    grid_->setObjectName(QStringLiteral("AdvStringGrid1"));
    grid_->setFixedRows(1);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = ShownColumns; c < JudgementColumns; ++c)
        grid_->setColumnHidden(c, true);
    ui->gridHolder->layout()->addWidget(grid_);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TJUG020F1::bbt_SelectClick);
    connect(ui->bbt_excel, &QPushButton::clicked, this, &TJUG020F1::bbt_excelClick);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TJUG020F1::bbt_cstClick);
    connect(ui->bbt_pat, &QPushButton::clicked, this, &TJUG020F1::bbt_patClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TJUG020F1::bbt_cstClick);
    connect(ui->ed_pat, &QLineEdit::returnPressed, this, &TJUG020F1::bbt_patClick);
    connect(ui->ed_cst, &QLineEdit::textEdited, ui->pn_cst, &QLabel::clear);
    connect(ui->ed_pat, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.isEmpty())
            for (QLabel* l : {ui->pn_pat, ui->pn_res, ui->pn_sex, ui->pn_age})
                l->clear();
    });
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TJUG020F1::~TJUG020F1() = default;

void TJUG020F1::FormShow()
{
    jug020Reset(grid_, 2);
    results::FillCodeCombos(ui->cbx_sbk, ui->cbx_typ, ui->cbx_knd, ui->cbx_seq);
    results::FillCodeCombo(ui->cbx_jug, QStringLiteral("JGC"));
    ui->dtp_FromDate->setDate(qvs::today());
    ui->dtp_ToDate->setDate(qvs::today());
    ui->ed_pat->setFocus();
    bbt_SelectClick();
}

void TJUG020F1::bbt_SelectClick()
{
    const QString patnum = ui->ed_pat->text().trimmed();
    QDate fromDate = ui->dtp_FromDate->date();
    if (!patnum.isEmpty())
        fromDate = fromDate.addDays(-1095);
    const QString from = fromDate.toString(QStringLiteral("yyyyMMdd"));
    const QString to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"));
    jug020Reset(grid_, grid_->rowCount());
    kit::BusyCursor busy;
    RIMRESVMT r;
    const int n = r.ListWithJudgementClass(from, to, ui->cbx_sbk->currentData().toString(),
                                           ui->cbx_typ->currentData().toString(), ui->cbx_knd->currentData().toString(),
                                           ui->cbx_seq->currentData().toString(), ui->ed_cst->text().trimmed(), patnum,
                                           ui->cbx_jug->currentData().toString());
    if (kit::NoneListed(ui->StatusBar1, n <= 0)) {
        busy.release();
        jug020Reset(grid_, 2);
        return;
    }
    ui->StatusBar1->clearMessage();
    // The findings of every listed visit in one read, then by visit.
    QHash<VisitDay, std::pair<QStringList, QStringList>> findings;
    RIMJUDGMT j;
    const int fn = j.ListForPeriod(from, to, patnum);
    for (int i = 0; i < fn; ++i) {
        auto& f = findings[VisitDay::at(j, i)];
        f.first << jug020::ShownCode(j.JUGTYP[i]);
        f.second << j.JUGNME[i];
    }
    const QHash<QString, QString> sbk = kit::CodeNames("SBK"), typ = kit::CodeNames("TYP"),
                                  knd = kit::CodeNames("KND"), seq = kit::CodeNames("SEQ");
    grid_->setRowCount(n + 1);
    grid_->setCells(JgFindings, 0, QStringLiteral("판정소견(%1)").arg(n));
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        const auto f = findings.value(VisitDay::at(r, i));
        const auto [sex, age] = SexAgeOnVisitDay(r.RESNO[i], r.ORDDAT[i]);
        const QStringList cells = {QString::number(row), fmt::Dashed(r.ORDDAT[i]), r.PATNUM[i], r.PATNME[i],
                                   r.RESNO[i], sex, age, f.first.join(QStringLiteral(", ")),
                                   f.second.join(QStringLiteral(", ")), r.PKGNME[i], r.CUSTNM[i],
                                   sbk.value(r.EXMSBK[i]), typ.value(r.EXMTYP[i]), knd.value(r.EXMKND[i]),
                                   seq.value(r.EXMSEQ[i])};
        grid_->setRow(row, cells);
        for (int c = 0; c < cells.size(); ++c)
            if ((c <= JgAge || c >= JgSbk) && grid_->item(row, c))
                grid_->item(row, c)->setTextAlignment(Qt::AlignCenter);
        const QStringList hidden = {r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i],
                                    r.ORDDAT[i], r.ORDSEQ[i], r.JUGDOT[i], r.JUGDAT[i]};
        grid_->setRow(row, hidden, JgExmdat);
    }
    busy.release();
}

void TJUG020F1::bbt_excelClick()
{
    const int row = std::max(grid_->currentRow(), 1);
    if (grid_->cells(JgOrddat, row).isEmpty())
        return kit::NothingToExport(this);
    const QString title = ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u'~' +
                          ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u' ' + ui->pn_cst->text() +
                          QStringLiteral(" 판정현황");
    results::ExportGridSheet(grid_, JgSeq, title, {JgResno});
}

void TJUG020F1::bbt_cstClick()
{
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

void TJUG020F1::bbt_patClick()
{
    if (kit::PickExaminee(this, ui->ed_pat,
                          {.name = ui->pn_pat, .residentNo = ui->pn_res, .sex = ui->pn_sex, .age = ui->pn_age}))
        bbt_SelectClick();
}
