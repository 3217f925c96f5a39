#include "screens/reception/TIMD021F1.h"
#include "app/kit/Search.h"
#include "app/kit/Format.h"
#include "app/kit/Codes.h"
#include "app/kit/BusyCursor.h"
#include "ui_TIMD021F1.h"

#include "app/common/Utilities.h"
#include "app/excel/ExcelExport.h"
#include "app/shell/DialogRegistry.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/reception/ReceptionLists.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {

const qvs::DialogRegistrar dayStatisticsRegistration("IMD021F1", [](QWidget* parent) -> QDialog* {
    return new TIMD021F1(parent);
});

const QStringList kDayStatisticsHeader = {"",         "사업장명(0)", "종류",     "총원",     "예약",     "접수",
                                          "중금속",   "유기용제",    "구강",     "X-RAY",    "임신",     "완료",
                                          "수납금액", "미납금액",    "묶음금액", "사업장금액", "공단금액", "추가금액"};
// Items counted per row, in the item columns and the totals 5 to 8.
const char* const kDayStatisticsItems[] = {"C452363B", "C4514591U", "OY007", "G2101"};

qint64 imd021Number(const QString& s) { return s.trimmed().toLongLong(); }

QString imd021KindName(const QHash<QString, QString>& kinds, const QString& code)
{
    return ReplaceAll(ReplaceAll(kinds.value(code), QStringLiteral("검진"), {}), QStringLiteral("전환기"), {});
}

}  // namespace

namespace desk {

DayKindText DayStatisticsKind(const QString& PKGCOD, const QHash<QString, QString>& kindNames)
{
    DayKindText out;
    const QString first = PKGCOD.mid(3, 2), second = PKGCOD.mid(1, 2);
    if (!first.trimmed().isEmpty()) {
        out.text = imd021KindName(kindNames, first);
        out.kindFlag = QStringLiteral("A");
    }
    if (!second.trimmed().isEmpty() && kindNames.contains(second)) {
        const QString name = imd021KindName(kindNames, second);
        out.text = out.text.isEmpty() ? name : out.text + u'+' + name;
    }
    return out;
}

}  // namespace desk

TIMD021F1::TIMD021F1(QWidget* parent) : QDialog(parent), ui(new Ui::TIMD021F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    grid_ = new StringGrid(int(kDayStatisticsHeader.size()), 2, ui->gridHolder);
    grid_->setObjectName(QStringLiteral("AdvStringGrid1"));
    grid_->setFixedRows(1);
    ui->gridHolder->layout()->addWidget(grid_);
    ui->dtp_seldat->setDate(QDate::currentDate());
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMD021F1::bbt_SelectClick);
    connect(ui->bbt_excel, &QPushButton::clicked, this, &TIMD021F1::bbt_excelClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TIMD021F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TIMD021F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::textEdited, ui->pn_cst, &QLabel::clear);
}

TIMD021F1::~TIMD021F1() = default;

void TIMD021F1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    ClearGrid();
    LoadFormCombo();
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
    bbt_SelectClick();
}

void TIMD021F1::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F5) {
        bbt_SelectClick();
        return;
    }
    // Enter in the workplace edit searches; it does not close the sheet.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(e);
}

void TIMD021F1::LoadFormCombo()
{
    ui->cbx_typ->clear();
    RIMOCODMT r;
    const int n = r.ListCodes(QStringLiteral("TYP"), {}, QStringLiteral("COD"));
    for (int i = 0; i < n; ++i)
        ui->cbx_typ->addItem(r.DTLNME[i], r.DTLCOD[i]);
    ui->cbx_typ->setCurrentIndex(n > 0 ? 0 : -1);
}

void TIMD021F1::ClearGrid()
{
    grid_->resetTo(kDayStatisticsHeader);
}

void TIMD021F1::bbt_SelectClick()
{
    const QString day = ui->dtp_seldat->date().toString(QStringLiteral("yyyyMMdd"));
    const QString form = ui->cbx_typ->currentData().toString();
    const QString cst = ui->ed_cst->text().trimmed();
    ClearGrid();
    qint64 totals[9] = {};
    kit::BusyCursor busy;
    RIMRESVMT r;
    const int n = r.SumDayByCompany(day, form, QStringLiteral("B"), cst);
    if (n > 0) {
        const QHash<QString, QString> kinds = kit::CodeNames(QStringLiteral("KND"));
        grid_->setRowCount(n + 1);
        grid_->setCells(DsCustnm, 0, QStringLiteral("사업장명(%1)").arg(n));
        for (int i = 0; i < n; ++i) {
            const int row = i + 1;
            const desk::DayKindText kind = desk::DayStatisticsKind(r.PKGCOD[i], kinds);
            const qint64 a = imd021Number(r.COUNT1[i]), b = imd021Number(r.COUNT2[i]),
                         c = imd021Number(r.COUNT3[i]), d = imd021Number(r.COUNT4[i]),
                         pregnant = imd021Number(r.COUNT5[i]);
            const qint64 cash = imd021Number(r.CASAMT[i]), card = imd021Number(r.CARAMT[i]);
            totals[0] += a + b + c + d;
            totals[1] += a;
            totals[2] += b;
            totals[3] += d;
            totals[8] += pregnant;
            QStringList cells = {QString::number(row), r.CUSTNM[i], kind.text, fmt::Money(a + b + c + d),
                                 fmt::Money(a), fmt::Money(b)};
            for (int k = 0; k < 4; ++k) {
                RIMEXAMMT items;
                QString count;
                if (items.CountExamineesByItem(r.EXMKND[i], QStringLiteral("1"), day,
                                               QLatin1String(kDayStatisticsItems[k]), r.PKGCOD[i], r.CUSTCD[i],
                                               kind.kindFlag) > 0) {
                    count = items.PATNUM[0].trimmed();
                    totals[4 + k] += imd021Number(count);
                }
                cells << count;
            }
            cells << fmt::Money(pregnant) << fmt::Money(d) << fmt::Money(cash + card)
                  << fmt::Money(imd021Number(r.PKGAMT[i]) + imd021Number(r.PADAMT[i]) - cash - card)
                  << fmt::Money(imd021Number(r.PKGAMT[i])) << fmt::Money(imd021Number(r.CSTAMT[i]))
                  << fmt::Money(imd021Number(r.INSAMT[i]))
                  << fmt::Money(imd021Number(r.CADAMT[i]) + imd021Number(r.PADAMT[i]));
            grid_->setRow(row, cells);
            for (int col = 0; col < cells.size(); ++col)
                if (GridItem* it = grid_->item(row, col))
                    it->setTextAlignment(col == DsNumber || (col >= DsKind && col <= DsDone) ? Qt::AlignCenter
                                         : col >= DsPaid ? Qt::AlignRight | Qt::AlignVCenter
                                                         : Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    busy.release();
    QLabel* panels[9] = {ui->pn_total1, ui->pn_total2, ui->pn_total3, ui->pn_total4, ui->pn_total5,
                         ui->pn_total6, ui->pn_total7, ui->pn_total8, ui->pn_total9};
    for (int k = 0; k < 9; ++k)
        panels[k]->setText(QString::number(totals[k]));
}

void TIMD021F1::bbt_cstClick()
{
    kit::Search(this, kit::SearchKind::Workplace, {.text = ui->ed_cst->text().trimmed(), .code1 = QStringLiteral("1")});
    if (G_RetCode.isEmpty())
        return;
    ui->ed_cst->setText(G_RetCode);
    ui->pn_cst->setText(G_RetName);
}

void TIMD021F1::bbt_excelClick()
{
    const int row = std::max(grid_->currentRow(), 1);
    if (grid_->cells(DsCustnm, row).isEmpty())
        return;
    ExportGridToExcel(grid_, ui->dtp_seldat->date().toString(QStringLiteral("yyyy-MM-dd")) + u' ' +
                                 ui->pn_cst->text() + QStringLiteral(" 통계"));
}
