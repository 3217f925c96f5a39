#include "reports/TPRN190F1.h"

#include "ui_TPRN190F1.h"

#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/login/MenuRights.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/widgets/ColumnWidth.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Output.h"
#include "records/clinical/RIMPOLXRT.h"
#include "reports/ReportFilterStrip.h"
#include "reports/ReportFrame.h"

#include <QKeyEvent>

namespace rs = radsheet;

namespace {

const qvs::ScreenRegistrar prn190Registration("PRN190F1", [](QWidget* parent) -> QWidget* {
    return new TPRN190F1(parent);
});

const QStringList kPrn190Header = {"순번", "진료일자", "수진번호",  "수진자명", "성별",
                                   "연령", "동의",     "묶음명(0)", "사업장명"};

const reportframe::Frame& prn190Frame() { return reportframe::FrameOf(QStringLiteral("PRN190F1")); }

// Enter moves to the next edit and selects its text, and saves from the last;
// a click selects the whole text.
class Prn190EnterMoves : public QObject {
public:
    Prn190EnterMoves(QObject* parent, QList<QLineEdit*> order, std::function<void()> last)
        : QObject(parent), order_(std::move(order)), last_(std::move(last))
    {
        for (QLineEdit* e : order_)
            e->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* edit = qobject_cast<QLineEdit*>(o);
        if (!edit)
            return false;
        if (e->type() == QEvent::MouseButtonRelease) {
            edit->selectAll();
        } else if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                const int at = int(order_.indexOf(edit));
                if (at >= 0 && at + 1 < order_.size()) {
                    order_[at + 1]->setFocus();
                    order_[at + 1]->selectAll();
                } else {
                    last_();
                }
                return true;
            }
        }
        return false;
    }

private:
    QList<QLineEdit*> order_;
    std::function<void()> last_;
};

}  // namespace

TPRN190F1::TPRN190F1(QWidget* parent) : ListScreen(parent), ui(new Ui::TPRN190F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    grid_ = printlist::MakeGrid(ui->gridHolder,
                                {.columns = rs::RadColumns, .heading = kPrn190Header, .rowHeight = 18});
    filterstrip::WireMarkingScreen(this, ui.get(), grid_);
    connect(ui->bbt_update, &QPushButton::clicked, this, &TPRN190F1::bbt_updateClick);
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row != previous)
            AdvStringGrid1Click();
    });
    new Prn190EnterMoves(this, enterOrder(), [this] { bbt_updateClick(); });
    qvs::LimitToColumns(IMPOLXRT, {{"QUE011", ui->ed_valu01}, {"QUE021", ui->ed_valu02}, {"QUE031", ui->ed_valu03},
                                   {"QUE041", ui->ed_valu04}, {"QUE051", ui->ed_valu05}, {"QUE061", ui->ed_valu06},
                                   {"QUE071", ui->ed_valu07}, {"QUE081", ui->ed_valu08}, {"QUE091", ui->ed_valu09},
                                   {"REMARK", ui->ed_jugnme}});
    // Only a user who may enter results writes them back here.
    mayUpdate_ = qvs::currentUserMayOpen(QStringLiteral("qv_RLT011F1"));
}

TPRN190F1::~TPRN190F1() = default;

QList<QLineEdit*> TPRN190F1::answerEdits() const
{
    return {ui->ed_valu01, ui->ed_valu02, ui->ed_valu03, ui->ed_valu04, ui->ed_valu05,
            ui->ed_valu06, ui->ed_valu07, ui->ed_valu08, ui->ed_valu09};
}

QList<QLineEdit*> TPRN190F1::enterOrder() const
{
    QList<QLineEdit*> order = answerEdits();
    for (const rs::RadEdit& e : rs::RadResultEdits())
        order << findChild<QLineEdit*>(QLatin1String(e.edit));
    // The screen's order: haemoglobin, platelets, red and white cells, morphology, eye, skin, other.
    return order << ui->ed_jugnme;
}

QHash<QString, QString> TPRN190F1::editTexts() const
{
    QHash<QString, QString> texts;
    for (QLineEdit* e : enterOrder())
        texts.insert(e->objectName(), e->text());
    return texts;
}

void TPRN190F1::FirstShown()
{
    printlist::ResetGrid(grid_, kPrn190Header);
    ClearResultEdits();
    reportframe::FillFrameCombos(prn190Frame(), this);
    printlist::OpenOnToday({ui->dtp_FromDate, ui->dtp_ToDate, ui->dtp_prndat}, ui->ed_cst);
}

void TPRN190F1::ClearResultEdits()
{
    for (QLabel* l : {ui->pn_patnum, ui->pn_patnme, ui->pn_sextyp, ui->pn_agetyp, ui->pn_orddat, ui->pn_custnm})
        l->clear();
    for (QLineEdit* e : enterOrder())
        e->clear();
    listed_.clear();
}

bool TPRN190F1::currentIsData() const
{
    const int row = grid_->currentRow();
    return row > 0 && row <= rows_.size() && !grid_->cells(rs::RadNumber, row).isEmpty();
}

void TPRN190F1::bbt_SelectClick()
{
    const reportframe::Frame& f = prn190Frame();
    const QString refusal =
        reportframe::WorkplaceRefusal(f, ui->dtp_FromDate->date(), ui->dtp_ToDate->date(),
                                      !ui->ed_pat->text().trimmed().isEmpty(), ui->ed_cst->text().trimmed(),
                                      ui->pn_cst->text());
    if (!refusal.isEmpty()) {
        qvs::showMessage(this, refusal);
        return;
    }
    schoolsheet::CivilFilter filter;
    filter.from = ui->dtp_FromDate->date();
    filter.to = ui->dtp_ToDate->date();
    filter.EXMSBK = kit::ComboCode(ui->cbx_sbk);
    filter.EXMTYP = kit::ComboCode(ui->cbx_typ);
    filter.EXMKND = kit::ComboCode(ui->cbx_knd);
    filter.EXMSEQ = kit::ComboCode(ui->cbx_seq);
    filter.CUSTCD = ui->ed_cst->text().trimmed();
    filter.PATNUM = ui->ed_pat->text().trimmed();
    filter.sortKey = ui->pn_sortyp->text();
    filter.direction = ui->pn_sortp2->text();

    printlist::ResetGrid(grid_, kPrn190Header);
    rows_.clear();
    kit::BusyCursor busy;
    const QList<rs::RadRow> rows = rs::ListRadiationVisits(filter);
    busy.release();
    if (rows.isEmpty()) {
        ui->StatusBar1->showMessage(QStringLiteral("등록된 자료가 없습니다."));
        return;
    }
    ui->StatusBar1->clearMessage();
    rows_ = rows;
    const QSignalBlocker quiet(grid_);
    grid_->setRowCount(int(rows.size()) + 1);
    grid_->setHeadingCount(rs::RadPackageName, int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        grid_->setRow(i + 1, rows[i].cells);
        for (const int c : f.centred)
            if (QTableWidgetItem* item = grid_->item(i + 1, c))
                item->setTextAlignment(Qt::AlignCenter);
    }
    grid_->setCurrentCell(1, 1);
    AdvStringGrid1Click();
}

void TPRN190F1::AdvStringGrid1Click()
{
    ClearResultEdits();
    ui->bbt_print->setEnabled(false);
    ui->bbt_update->setEnabled(false);
    if (!currentIsData())
        return;
    ui->bbt_print->setEnabled(true);
    ui->bbt_update->setEnabled(mayUpdate_);
    const int row = grid_->currentRow();
    const rs::RadRow& r = rows_[row - 1];
    ui->pn_patnum->setText(r.cells.value(rs::RadPatnum));
    ui->pn_patnme->setText(r.cells.value(rs::RadName));
    ui->pn_sextyp->setText(r.cells.value(rs::RadSex));
    ui->pn_agetyp->setText(r.cells.value(rs::RadAge));
    ui->pn_custnm->setText(r.cells.value(rs::RadWorkplace));
    ui->pn_orddat->setText(r.cells.value(rs::RadExamDate));
    kit::SelectCode(ui->cbx_doctor, r.doctor);

    kit::BusyCursor busy;
    const rs::RadVisit v = rs::LoadRadiationVisit(r.visit);
    busy.release();
    const QList<QLineEdit*> answers = answerEdits();
    for (int i = 0; i < answers.size(); ++i)
        answers[i]->setText(v.answers.value(i));
    for (auto it = v.edits.constBegin(); it != v.edits.constEnd(); ++it)
        if (auto* e = findChild<QLineEdit*>(it.key()))
            e->setText(*it);
    ui->ed_jugnme->setText(v.judgement);
    listed_ = v.listed;
}

void TPRN190F1::AdvStringGrid1ClickCell(int row, int col)
{
    if (row != 0)
        return;
    const reportframe::HeaderClick h =
        reportframe::OnHeaderClick(prn190Frame(), col, ui->pn_sortyp->text(), ui->pn_sortp2->text());
    ui->pn_sortyp->setText(h.key);
    ui->pn_sortp2->setText(h.direction);
    if (h.query)
        bbt_SelectClick();
}

void TPRN190F1::bbt_cstClick()
{
    if (filterstrip::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

void TPRN190F1::bbt_patClick()
{
    if (filterstrip::PickExaminee(this, ui->ed_pat, {ui->pn_pat, ui->pn_res, ui->pn_sex, ui->pn_age}))
        bbt_SelectClick();
}

void TPRN190F1::bbt_updateClick()
{
    if (!mayUpdate_ || !currentIsData())
        return;
    QStringList answers;
    for (QLineEdit* e : answerEdits())
        answers << e->text();
    const VisitDay day = rows_[grid_->currentRow() - 1].visit;
    if (!kit::SaveOrTell(this, QStringLiteral("건강진단표 자료를"), [&] {
            rs::SaveRadiationVisit(day, answers, ui->ed_jugnme->text(), listed_, editTexts());
        }))
        return;
    ui->StatusBar1->showMessage(QStringLiteral("자료가 수정 되었습니다."));
}

void TPRN190F1::bbt_printClick()
{
    if (!currentIsData())
        return;
    const int row = grid_->currentRow();
    const rs::RadRow& r = rows_[row - 1];
    rs::SheetValues v;
    v.visit = r.visit;
    v.gridRow = row;
    v.name = r.cells.value(rs::RadName);
    v.residentNo = r.residentNo;
    v.workplace = ui->pn_custnm->text();
    v.doctorCode = kit::ComboCode(ui->cbx_doctor);
    v.doctorName = ui->cbx_doctor->currentData(kit::DoctorNameRole).toString();
    v.licence = ui->cbx_doctor->currentData(kit::DoctorTextRole).toString();
    v.doctorStamp = ui->cbx_signtp->isChecked();
    v.issueDate = ui->dtp_prndat->date().toString(QStringLiteral("yyyyMMdd"));
    v.edits = editTexts();
    v.judgement = ui->ed_jugnme->text();
    const bool preview = ui->cbx_prntyp->isChecked();
    const rs::Send send = [this, preview, &v](const report::Document& doc) {
        report::Output out;
        out.preview = preview;
        out.parent = this;
        out.jobName = v.visit.PATNUM + u' ' + v.name;
        out.showMessages = false;
        return out.run(doc);
    };
    resultreport::RunResult result;
    try {
        kit::BusyCursor busy;
        result = rs::PrintRadiationSheet(v, send);
    } catch (const std::exception& e) {
        qvs::showError(this, QString::fromUtf8(e.what()));
        return;
    }
    if (const QString message = resultreport::RunMessage(result); !message.isEmpty())
        qvs::showMessage(this, message);
}
