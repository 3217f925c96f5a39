#include "reports/TPRN200F1.h"

#include "ui_TPRN200F1.h"

#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/login/MenuRights.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Output.h"
#include "reports/DormSheet.h"
#include "reports/ReportFilterStrip.h"
#include "reports/ReportFrame.h"

#include <QKeyEvent>

namespace ss = schoolsheet;

namespace {

const qvs::ScreenRegistrar prn200Registration("PRN200F1", [](QWidget* parent) -> QWidget* {
    return new TPRN200F1(parent);
});

const QStringList kPrn200Header = {"순번",      "진료일자", "수진번호", "수진자명", "성별",     "연령",    "상태",
                                   "묶음명(0)", "학과",     "학년",     "학교명",   "판정일자", "통보일자"};

const reportframe::Frame& prn200Frame() { return reportframe::FrameOf(QStringLiteral("PRN200F1")); }

// Enter moves to the next edit and selects its text, and saves from the last.
class Prn200EnterMoves : public QObject {
public:
    Prn200EnterMoves(QObject* parent, QList<QLineEdit*> order, std::function<void()> last)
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
                if (at + 1 < order_.size()) {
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

TPRN200F1::TPRN200F1(QWidget* parent) : ListScreen(parent), ui(new Ui::TPRN200F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    grid_ = printlist::MakeGrid(ui->gridHolder,
                                {.columns = ss::DormColumns,
                                 .heading = kPrn200Header,
                                 .shown = ss::DormShown,
                                 .rowHeight = 18,
                                 .delegate = [](StringGrid* g) {
                                     return new filterstrip::MarkDelegate(g, ss::DormMark, {2, 0, 2, 0},
                                                                          Qt::AlignLeft | Qt::AlignVCenter);
                                 }});
    filterstrip::WireMarkingScreen(this, ui.get(), grid_);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TPRN200F1::bbt_insertClick);
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row != previous)
            AdvStringGrid1Click();
    });
    new Prn200EnterMoves(this, QList<QLineEdit*>{ui->ed_deptnm, ui->ed_class1} + resultEdits(),
                         [this] { bbt_insertClick(); });
    // Only a user who may enter results corrects them here.
    mayEdit_ = qvs::currentUserMayOpen(QStringLiteral("qv_RLT011F1"));
    for (QLineEdit* e : resultEdits())
        e->setReadOnly(!mayEdit_);
    ui->bbt_insert->setEnabled(mayEdit_);
}

TPRN200F1::~TPRN200F1() = default;

QList<QLineEdit*> TPRN200F1::resultEdits() const
{
    return {ui->ed_valu01, ui->ed_valu02, ui->ed_valu03, ui->ed_valu04,
            ui->ed_valu05, ui->ed_valu06, ui->ed_valu07, ui->ed_valu08};
}

void TPRN200F1::FirstShown()
{
    printlist::ResetGrid(grid_, kPrn200Header);
    reportframe::FillFrameCombos(prn200Frame(), this);
    printlist::OpenOnToday({ui->dtp_FromDate, ui->dtp_ToDate, ui->dtp_prndat}, ui->ed_cst);
}

bool TPRN200F1::currentIsData() const
{
    const int row = grid_->currentRow();
    return row > 0 && row <= rows_.size() && !grid_->cells(ss::DormNumber, row).isEmpty();
}

void TPRN200F1::bbt_SelectClick()
{
    const QString refusal =
        reportframe::WorkplaceRefusal(prn200Frame(), ui->dtp_FromDate->date(), ui->dtp_ToDate->date(),
                                      !ui->ed_pat->text().trimmed().isEmpty(), ui->ed_cst->text().trimmed(),
                                      ui->pn_cst->text());
    if (!refusal.isEmpty()) {
        qvs::showMessage(this, refusal);
        return;
    }
    ss::CivilFilter filter;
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

    printlist::ResetGrid(grid_, kPrn200Header);
    rows_.clear();
    kit::BusyCursor busy;
    const QList<QStringList> rows = ss::ListDormVisits(filter);
    busy.release();
    if (rows.isEmpty()) {
        ui->StatusBar1->showMessage(QStringLiteral("등록된 자료가 없습니다."));
        ui->bbt_print->setEnabled(false);
        return;
    }
    ui->StatusBar1->clearMessage();
    rows_ = rows;
    const QSignalBlocker quiet(grid_);
    grid_->setRowCount(int(rows.size()) + 1);
    grid_->setCells(ss::DormPackageName, 0, QStringLiteral("묶음명(%1)").arg(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        grid_->setRow(i + 1, rows[i]);
        for (const int c : prn200Frame().centred)
            if (QTableWidgetItem* item = grid_->item(i + 1, c))
                item->setTextAlignment(Qt::AlignCenter);
    }
    grid_->setCurrentCell(1, 1);
    AdvStringGrid1Click();
}

void TPRN200F1::AdvStringGrid1Click()
{
    ui->bbt_print->setEnabled(false);
    if (!currentIsData())
        return;
    ui->bbt_print->setEnabled(true);
    const int row = grid_->currentRow();
    ui->pn_patnum->setText(grid_->cells(ss::DormPatnum, row));
    ui->pn_patnme->setText(grid_->cells(ss::DormName, row));
    ui->pn_sextyp->setText(grid_->cells(ss::DormSex, row));
    ui->pn_agetyp->setText(grid_->cells(ss::DormAge, row));
    ui->pn_custnm->setText(grid_->cells(ss::DormSchool, row));
    ui->ed_deptnm->setText(grid_->cells(ss::DormDepartment, row));
    ui->ed_class1->setText(grid_->cells(ss::DormYear, row));
    kit::BusyCursor busy;
    loaded_ = ss::LoadDormResults(ss::DormVisitOf(rows_.value(row - 1)));
    const QStringList texts = ss::DormEditTexts(loaded_);
    const QList<QLineEdit*> edits = resultEdits();
    for (int i = 0; i < edits.size(); ++i)
        edits[i]->setText(texts.value(i));
}

void TPRN200F1::AdvStringGrid1ClickCell(int row, int col)
{
    if (row != 0)
        return;
    const reportframe::HeaderClick h =
        reportframe::OnHeaderClick(prn200Frame(), col, ui->pn_sortyp->text(), ui->pn_sortp2->text());
    ui->pn_sortyp->setText(h.key);
    ui->pn_sortp2->setText(h.direction);
    if (h.query)
        bbt_SelectClick();
}

void TPRN200F1::AdvStringGrid1MouseDown(int button, int modifiers, int row, int col)
{
    filterstrip::MarkOnPress(grid_, ss::DormMark, button, modifiers, row, col);
}

void TPRN200F1::AdvStringGrid1MouseUp(int button, int modifiers, int row)
{
    filterstrip::MarkOnRelease(grid_, ss::DormMark, button, modifiers, row);
}

void TPRN200F1::bbt_cstClick()
{
    if (filterstrip::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

void TPRN200F1::bbt_patClick()
{
    if (filterstrip::PickExaminee(this, ui->ed_pat, {ui->pn_pat, ui->pn_res, ui->pn_sex, ui->pn_age}))
        bbt_SelectClick();
}

void TPRN200F1::bbt_insertClick()
{
    if (!mayEdit_ || !currentIsData())
        return;
    QStringList edits;
    for (QLineEdit* e : resultEdits())
        edits << e->text();
    {
        kit::BusyCursor busy;
        ss::SaveDormResults(ss::DormVisitOf(rows_.value(grid_->currentRow() - 1)), loaded_, edits);
    }
    ui->StatusBar1->showMessage(QStringLiteral("자료가 수정 되었습니다."));
    AdvStringGrid1Click();
}

void TPRN200F1::bbt_printClick()
{
    if (!currentIsData())
        return;
    QList<dormsheet::SheetRow> marked;
    for (int r = 1; r < grid_->rowCount() && r <= rows_.size(); ++r)
        if (!grid_->cells(ss::DormNumber, r).isEmpty() && !grid_->cells(ss::DormMark, r).isEmpty())
            marked << dormsheet::RowOf(rows_[r - 1], r);
    if (marked.isEmpty())
        return;
    dormsheet::SheetOptions o;
    o.issueDate = ui->dtp_prndat->date().toString(QStringLiteral("yyyyMMdd"));
    o.doctorCode = kit::ComboCode(ui->cbx_doctor);
    o.doctorStamp = ui->cbx_signtp->isChecked();
    const bool preview = ui->cbx_prntyp->isChecked();
    const dormsheet::Send send = [this, preview](const report::Document& doc, const dormsheet::SheetRow& row) {
        report::Output out;
        out.preview = preview;
        out.parent = this;
        out.jobName = row.visit.PATNUM + u' ' + row.name;
        out.showMessages = false;
        return out.run(doc);
    };
    resultreport::RunResult result;
    try {
        kit::BusyCursor busy;
        result = dormsheet::PrintDormSheets(marked, o, send);
    } catch (const std::exception& e) {
        qvs::showError(this, QString::fromUtf8(e.what()));
        return;
    }
    if (const QString message = resultreport::RunMessage(result); !message.isEmpty())
        qvs::showMessage(this, message);
}
