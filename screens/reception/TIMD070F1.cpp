#include "screens/reception/TIMD070F1.h"
#include "app/kit/Search.h"
#include "app/kit/Codes.h"
#include "app/kit/Format.h"
#include "app/kit/BusyCursor.h"
#include "ui_TIMD070F1.h"

#include "app/card/CardRequest.h"
#include "app/common/Utilities.h"
#include "app/excel/ExcelExport.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/widgets/TNumEdit.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Form.h"
#include "platform/report/Layout.h"
#include "records/exam/RIMMAGAMT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/reception/PaymentExport.h"
#include "screens/reception/PaymentPanel.h"
#include "screens/reception/ReceptionLists.h"
#include "screens/reception/TIMD015F2.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTableWidgetItem>
#include <QTimer>

namespace {

const qvs::ScreenRegistrar paymentScreenRegistration("IMD070F1", [](QWidget* parent) -> QWidget* {
    return new TIMD070F1(parent);
});

const QStringList kImd070Unpaid = {"순번",     "수진번호", "수진자명", "주민번호(0)", "수납할금액",
                                   "사업장명", "묶음명",   "검진종류", "검진차수"};
const QStringList kImd070Paid = {"순번",     "수납일자", "수진번호", "수진자명", "주민번호(0)", "수납총액", "현금수납",
                                 "카드수납", "미납금액", "사업장명", "묶음명",   "검진종류",    "검진차수"};
const QStringList kImd070Period = {"순번",     "입금일자", "검진종류", "주민등록번호(0)", "수진번호", "수진자명",
                                   "검진일자", "입금액",   "수수료",   "수납형태",        "수납단말기"};

QString imd070Day(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }
QString imd070Resno(const QString& r) { return r.isEmpty() ? QString() : r.left(6) + u'-' + r.mid(6, 7); }

StringGrid* imd070Grid(QWidget* holder, const char* name, int cols, const QStringList& heading)
{
    auto* g = new StringGrid(cols, 2, holder);
    g->setObjectName(QString::fromLatin1(name));
    g->setFixedRows(1);
    holder->layout()->addWidget(g);
    for (int c = heading.size(); c < cols; ++c)
        g->setColumnHidden(c, true);
    g->resetTo(heading);
    return g;
}

void imd070Align(StringGrid* g, int row, int centredTo, int rightFrom, int rightTo, int centredAgainFrom = 99)
{
    for (int c = 0; c < g->colCount() && c < 14; ++c)
        if (QTableWidgetItem* it = g->item(row, c)) {
            if (c <= centredTo || c >= centredAgainFrom)
                it->setTextAlignment(Qt::AlignCenter);
            else if (c >= rightFrom && c <= rightTo)
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
}

// A cell of the period list, aligned as its column: 0 to 6, 9 and 10 centred, 7 and 8 right.
void imd070Put(StringGrid* g, int col, int row, const QString& text)
{
    if (text.isEmpty())
        return;
    auto* it = new QTableWidgetItem(text);
    if (col <= 6 || col == 9 || col == 10)
        it->setTextAlignment(Qt::AlignCenter);
    else if (col <= 8)
        it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setItem(row, col, it);
}

// Empties every cell below the heading; the row count stays.
void imd070Empty(StringGrid* g)
{
    for (int r = 1; r < g->rowCount(); ++r)
        for (int c = 0; c < g->colCount(); ++c)
            g->setCells(c, r, QString());
}

}  // namespace

TIMD070F1::TIMD070F1(QWidget* parent) : QWidget(parent), ui(new Ui::TIMD070F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    grid1_ = imd070Grid(ui->gridHolder1, "AdvStringGrid1", 36, kImd070Unpaid);
    grid2_ = imd070Grid(ui->gridHolder2, "AdvStringGrid2", 56, kImd070Paid);
    grid3_ = imd070Grid(ui->gridHolder3, "AdvStringGrid3", 26, kImd070Period);
    panel_ = std::make_unique<pay::PaymentPanel>(this);
    ui->pn_seltyp->setText(QStringLiteral("N"));
    ui->pn_sortyp->setText(QStringLiteral("REC"));
    ui->pn_sortp2->setText(QStringLiteral("D"));
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(90000);
    connect(timer_, &QTimer::timeout, this, &TIMD070F1::Timer1Timer);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMD070F1::bbt_SelectClick);
    connect(ui->cbx_userip, &QCheckBox::clicked, this, &TIMD070F1::bbt_SelectClick);
    connect(ui->bbt_recsav, &QPushButton::clicked, this, &TIMD070F1::bbt_recsavClick);
    connect(ui->bbt_recdel, &QPushButton::clicked, this, &TIMD070F1::bbt_recdelClick);
    connect(ui->bbt_print, &QPushButton::clicked, this, &TIMD070F1::bbt_printClick);
    connect(ui->bbt_excel, &QPushButton::clicked, this, &TIMD070F1::bbt_excelClick);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TIMD070F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TIMD070F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::textEdited, ui->pn_cst, &QLabel::clear);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->dtp_FromDate, &QDateEdit::dateChanged, this, [this] { SyncDateRange(ui->dtp_FromDate, ui->dtp_ToDate, 0); });
    connect(ui->dtp_ToDate, &QDateEdit::dateChanged, this, [this] { SyncDateRange(ui->dtp_FromDate, ui->dtp_ToDate, 1); });
    connect(grid1_, &QTableWidget::cellClicked, this, [this] { AdvStringGrid1Click(); });
    connect(grid1_, &QTableWidget::cellDoubleClicked, this, [this] { bbt_recsavClick(); });
    connect(grid2_, &QTableWidget::cellClicked, this, [this] { AdvStringGrid2Click(); });
    connect(grid3_, &QTableWidget::cellClicked, this, [this](int row, int col) {
        if (row == 0)
            AdvStringGrid3HeaderClick(col);
        else
            AdvStringGrid3Click();
    });
    connect(grid3_, &QTableWidget::cellDoubleClicked, this, [this] { AdvStringGrid3DblClick(); });
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this] { tabSwitch(); });
    // A user's hand on the payment panel holds the timer's refresh back.
    connect(panel_->recamt, &QLineEdit::textEdited, this, [this] { entering_ = true; });
    connect(panel_->rcptyp, &QButtonGroup::idClicked, this, [this] { entering_ = true; });
    connect(panel_->cadcod, &QComboBox::activated, this, [this] { entering_ = true; });
}

TIMD070F1::~TIMD070F1() = default;

bool TIMD070F1::dailyTab() const { return ui->PageControl1->currentIndex() == 0; }
QString TIMD070F1::c1(int col) const { return grid1_->cells(col, qMax(1, grid1_->currentRow())); }
QString TIMD070F1::c2(int col) const { return grid2_->cells(col, qMax(1, grid2_->currentRow())); }
QString TIMD070F1::c3(int col) const { return grid3_->cells(col, qMax(1, grid3_->currentRow())); }

void TIMD070F1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (shown_)
        return;
    shown_ = true;
    panel_->checkAdministrator();
    clearPanels();
    panel_->loadCardKinds();
    ui->PageControl1->setCurrentIndex(0);
    const QDate today = QDate::currentDate();
    ui->dtp_FromDate->setDate(today);
    ui->dtp_ToDate->setDate(today);
    ui->dtp_recdat->setDate(today);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
    timer_->start();
    bbt_SelectClick();
}

void TIMD070F1::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F5) {
        bbt_SelectClick();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TIMD070F1::clearPanels()
{
    panel_->clear();
    for (QLabel* l : {ui->pn_patnum, ui->pn_patnme, ui->pn_sextyp, ui->pn_agetyp, ui->pn_exmknd, ui->pn_custnm,
                      ui->pn_exmseq, ui->pn_pkgnme, ui->pn_resno})
        l->clear();
}

void TIMD070F1::bbt_cstClick()
{
    kit::Search(this, kit::SearchKind::Workplace, {.text = ui->ed_cst->text().trimmed(), .code1 = QStringLiteral("1")});
    if (G_RetCode.isEmpty())
        return;
    ui->ed_cst->setText(G_RetCode);
    ui->pn_cst->setText(G_RetName);
    bbt_SelectClick();
}

void TIMD070F1::bbt_SelectClick()
{
    const QString from = imd070Day(ui->dtp_FromDate->date()), to = imd070Day(ui->dtp_ToDate->date());
    const QString cust = ui->ed_cst->text().trimmed();
    const bool own = ui->cbx_userip->isChecked();
    for (QLabel* l : {ui->pn_casamt, ui->pn_caram2, ui->pn_totamt})
        l->setText(QStringLiteral("0"));
    entering_ = false;
    const QHash<QString, QString> knd = kit::CodeNames(QStringLiteral("KND"));
    if (dailyTab()) {
        const QHash<QString, QString> seq = kit::CodeNames(QStringLiteral("SEQ"));
        // Unpaid receipts of the range, oldest first; the current row index is kept.
        const int keep1 = grid1_->currentRow();
        imd070Empty(grid1_);
        grid1_->setCells(3, 0, QStringLiteral("주민번호(0)"));
        kit::BusyCursor busy;
        RIMRESVMT u;
        const int n = u.ListWithReceipts(from, to, QString(), QString(), QString(), QString(), cust, QStringLiteral("N"),
                                         QString());
        if (n < 1) {
            grid1_->resetTo(kImd070Unpaid);
        } else {
            grid1_->setRowCount(n + 2);
            grid1_->setCells(3, 0, QStringLiteral("주민번호(%1)").arg(n + 2));
            qint64 total = 0;
            for (int i = 0; i < n; ++i) {
                const int row = i + 1;
                const qint64 balance =
                    pay::UnpaidBalance(pay::Won(u.PKGAMT[i]), pay::Won(u.PADAMT[i]), pay::Won(u.CSTAMT[i]),
                                       pay::Won(u.INSAMT[i]), pay::Won(u.CASAMT[i]), pay::Won(u.CARAMT[i]));
                total += balance;
                const QString cells[] = {QString::number(row),      u.PATNUM[i],          u.PATNME[i],
                                         imd070Resno(u.RESNO[i]),   pay::Commas(balance), u.CUSTNM[i],
                                         u.PKGNME[i],               knd.value(u.EXMKND[i]), seq.value(u.EXMSEQ[i])};
                for (int c = 0; c < 9; ++c)
                    grid1_->setCells(c, row, cells[c]);
                const QString hidden[] = {u.EXMDAT[i], u.EXMSBK[i], u.EXMTYP[i], u.EXMKND[i], u.EXMSEQ[i],
                                          u.RECDAT[i], u.RECNUM[i], u.RECEID[i], u.PKGCOD[i], u.PKGAMT[i],
                                          u.CSTAMT[i], u.INSAMT[i], u.PADAMT[i], u.CADAMT[i], u.CASAMT[i],
                                          u.CARAMT[i], u.STATUS[i], u.INSUNO[i], u.ADDTYP[i], u.CUSTCD[i],
                                          pay::PackageKindNames(u.PKGCOD[i], knd)};
                for (int c = 0; c < 21; ++c)
                    grid1_->setCells(15 + c, row, hidden[c]);
                imd070Align(grid1_, row, 3, 4, 4);
            }
            grid1_->setCells(2, n + 1, QStringLiteral("합계"));
            grid1_->setCells(4, n + 1, pay::Commas(total));
            imd070Align(grid1_, n + 1, 3, 4, 4);
        }
        grid1_->setCurrentCell(keep1 >= 1 && keep1 < grid1_->rowCount() ? keep1 : 1, 0);

        // Paid receipts, newest change first.
        grid2_->resetTo(kImd070Paid);
        RIMRESVMT p;
        const int m = p.ListWithReceipts(from, to, QString(), QString(), QString(), QString(), cust, QStringLiteral("Y"),
                                         own ? QStringLiteral("Y") : QString());
        if (m >= 1) {
            grid2_->setRowCount(m + 2);
            grid2_->setCells(4, 0, QStringLiteral("주민번호(%1)").arg(m + 2));
            qint64 cas = 0, car = 0, mis = 0;
            for (int i = 0; i < m; ++i) {
                const int row = i + 1;
                const qint64 a = pay::Won(p.CASAMT[i]), b = pay::Won(p.CARAMT[i]);
                const qint64 left = pay::Won(p.PKGAMT[i]) + pay::Won(p.PADAMT[i]) - pay::Won(p.INSAMT[i]) - a - b;
                cas += a;
                car += b;
                mis += left;
                const QString cells[] = {QString::number(row), fmt::Dashed(p.RCPDAT[i]), p.PATNUM[i], p.PATNME[i],
                                         imd070Resno(p.RESNO[i]), pay::Commas(a + b), pay::Commas(a), pay::Commas(b),
                                         pay::Commas(left), p.CUSTNM[i], p.PKGNME[i], knd.value(p.EXMKND[i]),
                                         seq.value(p.EXMSEQ[i])};
                for (int c = 0; c < 13; ++c)
                    grid2_->setCells(c, row, cells[c]);
                const QString hidden[] = {
                    p.EXMDAT[i], p.EXMSBK[i], p.EXMTYP[i], p.EXMKND[i], p.EXMSEQ[i], p.RECDAT[i], p.RECNUM[i],
                    p.RECEID[i], p.PKGCOD[i], p.PKGAMT[i], p.CSTAMT[i], p.INSAMT[i], p.PADAMT[i], p.CADAMT[i],
                    p.CASAMT[i], p.CARAMT[i], p.CARDCD[i], p.CARDNO[i], p.CARDNM[i], p.CARDYM[i], p.CARDHB[i],
                    p.CARDAP[i], p.CARDAT[i], p.JNPYNO[i], p.MEIPCD[i], p.MEIPNM[i], p.MEIPNO[i], p.GAMGNO[i],
                    p.ANSCOD[i], p.ANSMSG[i], p.MAGDAT[i], p.MAGAID[i], p.STATUS[i], p.INSUNO[i], p.ADDTYP[i],
                    p.CUSTCD[i], pay::PackageKindNames(p.PKGCOD[i], knd), p.VANTYP[i], p.VANSEQ[i], p.CARTYP[i],
                    p.RCPDAT[i]};
                for (int c = 0; c < 41; ++c)
                    grid2_->setCells(15 + c, row, hidden[c]);
                imd070Align(grid2_, row, 4, 5, 8);
            }
            ui->pn_casamt->setText(pay::Commas(cas));
            ui->pn_caram2->setText(pay::Commas(car));
            ui->pn_totamt->setText(pay::Commas(cas + car));
            grid2_->setCells(4, m + 1, QStringLiteral("합계"));
            grid2_->setCells(5, m + 1, pay::Commas(cas + car));
            grid2_->setCells(6, m + 1, pay::Commas(cas));
            grid2_->setCells(7, m + 1, pay::Commas(car));
            grid2_->setCells(8, m + 1, pay::Commas(mis));
            imd070Align(grid2_, m + 1, 4, 5, 8);
        }
        grid2_->setCurrentCell(1, 0);
        busy.release();
        if (ui->pn_seltyp->text() != QLatin1String("N"))
            AdvStringGrid2Click();
        else
            AdvStringGrid1Click();
        return;
    }

    grid3_->setRowCount(1);  // drops the old rows at once instead of emptying each cell
    grid3_->setRowCount(2);
    grid3_->setCells(3, 0, QStringLiteral("주민번호(0)"));
    kit::BusyCursor busy;
    RIMMAGAMT r;
    const int n = r.ListPayments(from, to, QString(), QString(), QString(), QString(), cust, own ? G_EditIp : QString(),
                                 ui->pn_sortyp->text(), ui->pn_sortp2->text());
    if (n < 1) {
        grid3_->resetTo(kImd070Period);
        grid3_->setCells(3, 0, QStringLiteral("주민번호(0)"));
        busy.release();
        ui->StatusBar1->showMessage(QStringLiteral("등록된 자료가 없습니다."));
        AdvStringGrid3Click();
        return;
    }
    // A year holds tens of thousands of rows: the grid repaints once, after the fill.
    grid3_->setUpdatesEnabled(false);
    grid3_->setRowCount(n + 4);
    grid3_->setCells(3, 0, QStringLiteral("주민번호(%1)").arg(n + 4));
    qint64 cas = 0, car = 0;
    QString lastDay;
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        const qint64 a = pay::Won(r.CASAMT[i]), b = pay::Won(r.CARAMT[i]);
        cas += a;
        car += b;
        const bool cashRow = !r.CASAMT[i].isEmpty() && a != 0;
        const bool cardRow = !cashRow && !r.CARAMT[i].isEmpty() && b != 0;
        // Items made with their alignment: a year's list is tens of thousands of rows.
        auto put = [this, row](int col, const QString& text) { imd070Put(grid3_, col, row, text); };
        put(0, QString::number(row));
        if (r.RECDAT[i] != lastDay)
            put(1, fmt::Dashed(r.RECDAT[i]));
        lastDay = r.RECDAT[i];
        put(2, pay::PackageKindNames(r.PKGCOD[i], knd));
        put(3, imd070Resno(r.RESNO[i]));
        put(4, r.PATNUM[i]);
        put(5, r.PATNME[i]);
        put(6, fmt::Dashed(r.ORDDAT[i]));
        put(7, cashRow ? pay::Commas(a) : cardRow ? pay::Commas(b) : QString());
        put(9, cashRow ? QStringLiteral("현금") : cardRow ? QStringLiteral("카드") : QString());
        put(10, pay::AfterSecondDot(r.EDITIP[i]));
        put(14, r.ORDDAT[i]);
        const QString key[] = {r.PATNUM[i], r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i],
                               r.ORDDT2[i], r.ORDNUM[i], r.RECDAT[i]};
        for (int c = 0; c < 9; ++c)
            put(15 + c, key[c]);
        put(24, cashRow ? pay::Commas(a) : QString());
        put(25, cardRow ? pay::Commas(b) : QString());
    }
    const QString names[] = {QStringLiteral("현금"), QStringLiteral("카드"), QStringLiteral("합계")};
    const qint64 sums[] = {cas, car, cas + car};
    for (int k = 0; k < 3; ++k) {
        grid3_->setCells(6, n + 1 + k, names[k]);
        grid3_->setCells(7, n + 1 + k, pay::Commas(sums[k]));
        imd070Align(grid3_, n + 1 + k, 6, 7, 8, 9);
    }
    grid3_->setUpdatesEnabled(true);
    ui->pn_casamt->setText(pay::Commas(cas));
    ui->pn_caram2->setText(pay::Commas(car));
    ui->pn_totamt->setText(pay::Commas(cas + car));
    grid3_->setCurrentCell(1, 0);
    busy.release();
    AdvStringGrid3Click();
}

void TIMD070F1::AdvStringGrid1Click()
{
    clearPanels();
    ui->bbt_recsav->setEnabled(false);
    ui->bbt_recdel->setEnabled(false);
    ui->bbt_print->setEnabled(false);
    if (c1(1).isEmpty())
        return;
    ui->bbt_recsav->setEnabled(true);
    ui->pn_seltyp->setText(QStringLiteral("N"));
    key_ = {c1(1), c1(15), c1(16), c1(17), c1(18), c1(19), c1(20), c1(21)};
    ui->pn_patnum->setText(c1(1));
    ui->pn_patnme->setText(c1(2));
    ui->pn_resno->setText(QString(c1(3)).remove(u'-'));
    try {
        ui->pn_sextyp->setText(SexAgeFromResidentNo(ui->pn_resno->text(), 0));
        ui->pn_agetyp->setText(SexAgeFromResidentNo(ui->pn_resno->text(), 1));
    } catch (const ConversionError&) {
    }
    ui->pn_exmknd->setText(c1(35));
    ui->pn_exmseq->setText(c1(8));
    ui->pn_custnm->setText(c1(5));
    ui->pn_pkgnme->setText(c1(6));
    const QDate d = QDate::fromString(c1(20), QStringLiteral("yyyyMMdd"));
    ui->dtp_recdat->setDate(d.isValid() ? d : QDate::currentDate());
    RIMRECEMT sum;
    sum.SumPaidReceipts(VisitKey::of(key_), key_.RECDAT, key_.RECNUM, QString());
    panel_->showAmounts(pay::PanelAmounts(pay::Won(c1(24)), pay::Won(c1(26)), pay::Won(c1(27)), pay::Won(c1(28)),
                                          pay::Won(sum.CASAMT.text()), pay::Won(sum.CARAMT.text())));
    panel_->putIntoForm(qint64(panel_->misamt->Value()));
    panel_->applyForm();
}

void TIMD070F1::AdvStringGrid2Click()
{
    clearPanels();
    ui->bbt_recsav->setEnabled(false);
    ui->bbt_recdel->setEnabled(false);
    ui->bbt_print->setEnabled(false);
    if (c2(1).isEmpty())
        return;
    ui->bbt_recdel->setEnabled(true);
    ui->bbt_print->setEnabled(true);
    ui->pn_seltyp->setText(QStringLiteral("Y"));
    key_ = {c2(2), c2(15), c2(16), c2(17), c2(18), c2(19), c2(20), c2(21)};
    ui->pn_patnum->setText(c2(2));
    ui->pn_patnme->setText(c2(3));
    ui->pn_resno->setText(QString(c2(4)).remove(u'-'));
    try {
        ui->pn_sextyp->setText(SexAgeFromResidentNo(ui->pn_resno->text(), 0));
        ui->pn_agetyp->setText(SexAgeFromResidentNo(ui->pn_resno->text(), 1));
    } catch (const ConversionError&) {
    }
    ui->pn_exmknd->setText(c2(51));
    ui->pn_exmseq->setText(c2(12));
    ui->pn_custnm->setText(c2(9));
    ui->pn_pkgnme->setText(c2(10));
    const QDate d = QDate::fromString(c2(55), QStringLiteral("yyyyMMdd"));
    ui->dtp_recdat->setDate(d.isValid() ? d : QDate::currentDate());
    panel_->selectCardKind(c2(31));
    if (!c2(45).isEmpty()) {
        ui->pn_magdat->setText(fmt::Dashed(c2(45)));
        ui->bbt_recdel->setEnabled(false);
    }
    RIMRECEMT sum;
    sum.SumPaidReceipts(VisitKey::of(key_), key_.RECDAT, key_.RECNUM, QString());
    const qint64 paidCar = pay::Won(sum.CARAMT.text());
    panel_->showAmounts(pay::PanelAmounts(pay::Won(c2(24)), pay::Won(c2(26)), pay::Won(c2(27)), pay::Won(c2(28)),
                                          pay::Won(sum.CASAMT.text()), paidCar, false));
    pay::PaymentPanel& p = *panel_;
    p.cardno->setText(card::MaskCardNumber(c2(32)));
    if (!c2(32).isEmpty()) {
        p.chooseForm(pay::Card);
        p.cardnm->setText(c2(33));
        p.cardym->setText(c2(34));
        p.recamt->setValue(p.rcpamt->Value());
        p.recamt->setReadOnly(true);
        p.cardhb->setText(c2(35));
        p.anscod->setText(c2(43));
        p.ansmsg->setText(c2(44));
        p.gamgno->setText(c2(42));
        p.meipnm->setText(c2(40));
        p.cardap->setText(c2(36));
        p.cardat->setText(c2(37));
        p.caramtText->setText(p.caramt->text().trimmed());
    } else {
        p.chooseForm(paidCar < 1 ? pay::Cash : pay::EasyCheck);
    }
    p.putIntoForm(qint64(p.rcpamt->Value()));
}

void TIMD070F1::runEvent(const std::function<pay::EventResult()>& event, const QString& after)
{
    kit::BusyCursor busy;
    pay::EventResult res;
    try {
        res = event();
    } catch (const std::exception& e) {
        busy.release();
        qvs::showError(this, QStringLiteral("ERROR : 자료가 등록되지 않았습니다.\r\n") + QString::fromUtf8(e.what()));
        return;
    }
    busy.release();
    if (!res.ok) {
        qvs::showMessage(this, res.message);
        return;
    }
    ui->StatusBar1->showMessage(res.message);
    ui->pn_seltyp->setText(after);
    bbt_SelectClick();
    if (after == QLatin1String("Y"))
        dailyReceipt();
}

void TIMD070F1::bbt_recsavClick()
{
    if (grid1_->currentRow() < 1 || c1(1).isEmpty())
        return;
    pay::PaymentPanel& p = *panel_;
    p.btntyp->setText(QStringLiteral("I"));
    if (p.form() == pay::Card) {
        openCardDialog();
        return;
    }
    if (!pay::Ask(this, c1(2) + u'(' + key_.PATNUM + QStringLiteral(")님의 자료를 수납 하시겠습니까?.")))
        return;
    if (key_.PATNUM.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자 정보가 없습니다."));
        return;
    }
    if (c1(2).isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자명이 없습니다."));
        return;
    }
    if (!p.readyForCash(this))
        return;
    p.caramtText->setText(p.recamt->text().trimmed());
    const pay::CashEvent ev = p.cashEvent(key_, {c1(31), c1(32), c1(23), c1(33), c1(34)}, true);
    runEvent([ev] { return pay::RecordCashPayment(ev); }, QStringLiteral("Y"));
}

void TIMD070F1::bbt_recdelClick()
{
    if (grid2_->currentRow() < 1 || c2(1).isEmpty())
        return;
    pay::PaymentPanel& p = *panel_;
    p.btntyp->setText(QStringLiteral("D"));
    if (p.form() == pay::Card) {
        openCardDialog();
        return;
    }
    if (!pay::Ask(this, c2(3) + u'(' + key_.PATNUM + QStringLiteral(")님의 수납 자료를 취소 하시겠습니까?.")))
        return;
    if (!p.readyForCash(this))
        return;
    const qint64 cas = pay::Won(c2(29)), car = pay::Won(c2(30));
    p.caramtText->setText(cas > 0 ? pay::Commas(cas) : car > 0 ? pay::Commas(car) : QStringLiteral("0"));
    const pay::CashEvent ev = p.cashEvent(key_, {c2(47), c2(48), c2(23), c2(49), c2(50)}, false);
    runEvent([ev] { return pay::RecordCashCancel(ev); }, QStringLiteral("N"));
}

void TIMD070F1::openCardDialog()
{
    pay::PaymentPanel& p = *panel_;
    QDialog* d = qvs::DialogRegistry::create(QStringLiteral("IMD071F1"), this);
    if (!d)
        return;
    const bool paid = ui->pn_seltyp->text() != QLatin1String("N");
    const QString values[][2] = {{"PATNUM", key_.PATNUM}, {"EXMDAT", key_.EXMDAT}, {"EXMSBK", key_.EXMSBK},
                                 {"EXMTYP", key_.EXMTYP}, {"EXMKND", key_.EXMKND}, {"EXMSEQ", key_.EXMSEQ},
                                 {"RECDAT", key_.RECDAT}, {"RECNUM", paid ? c2(21) : c1(21)},
                                 {"SelType", ui->pn_seltyp->text()},
                                 {"PatName", ui->pn_patnme->text()}, {"ResNo", ui->pn_resno->text()},
                                 {"Sex", ui->pn_sextyp->text()}, {"Age", ui->pn_agetyp->text()},
                                 {"KindName", ui->pn_exmknd->text()}, {"CustName", ui->pn_custnm->text()},
                                 {"SeqName", ui->pn_exmseq->text()}, {"PkgName", ui->pn_pkgnme->text()}};
    for (const auto& v : values)
        d->setProperty(v[0].toLatin1().constData(), v[1]);
    d->setProperty("PayDate", ui->dtp_recdat->date());
    d->setProperty("Amount", qlonglong(p.recamt->Value()));
    d->exec();
    const QString outcome = d->property("Outcome").toString();
    delete d;
    if (!outcome.isEmpty())
        ui->pn_seltyp->setText(outcome);
    const bool approvedPayment = outcome == QLatin1String("Y") && p.btntyp->text() == QLatin1String("I");
    bbt_SelectClick();
    if (approvedPayment)
        dailyReceipt();
}

void TIMD070F1::dailyReceipt()
{
    if (grid2_->currentRow() < 1 || c2(1).isEmpty())
        return;
    pay::PaymentPanel& p = *panel_;
    receipt::DailyValues v;
    v.payDate = c2(1);
    v.printDate = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    v.received = c2(5);
    v.payForm = c2(6) != QLatin1String("0") ? QStringLiteral("현금")
                : c2(7) != QLatin1String("0") ? QStringLiteral("카드")
                                              : QString();
    v.kind = c2(51);
    v.resno = c2(4);
    v.chargeTotal = pay::Commas(qint64(p.pkgamt->Value() + p.padamt->Value() + p.cadamt->Value()));
    v.toCollect = pay::Commas(qint64(p.rptamt->Value()));
    v.patnum = ui->pn_patnum->text();
    v.patnme = ui->pn_patnme->text();
    v.editIp = G_EditIp;
    if (p.form() != pay::Cash) {
        v.cardGroups = v.saleBlock = true;
        v.cardnm = p.cardnm->text();
        v.cardno = p.cardno->text();
        v.cardym = p.cardym->text();
        v.gamgno = p.gamgno->text();
        v.cardap = p.cardap->text();
        v.cardhb = p.cardhb->text();
        v.ansmsg = p.ansmsg->text();
    }
    std::unique_ptr<report::Form> form = receipt::makeReceiptForm();
    receipt::FillDailyReceipt(*form, v);
    receipt::Output(this, report::layout(form->report(QStringLiteral("QuickRep3"))), p.preview(), QStringLiteral("영수증"));
}

void TIMD070F1::AdvStringGrid3Click() { ui->bbt_print->setEnabled(!c3(2).isEmpty()); }

void TIMD070F1::AdvStringGrid3HeaderClick(int col)
{
    const char* key = col == 1 ? "REC" : col == 9 ? "TYP" : col == 10 ? "RIP" : nullptr;
    if (key) {
        ui->pn_sortyp->setText(QLatin1String(key));
        ui->pn_sortp2->setText(ui->pn_sortp2->text() == QLatin1String("A") ? QStringLiteral("D") : QStringLiteral("A"));
    }
    bbt_SelectClick();
}

void TIMD070F1::AdvStringGrid3DblClick()
{
    if (grid3_->currentRow() < 1 || c3(3).isEmpty())
        return;
    if (!pay::Ask(this, c3(5) + u'(' + c3(15) + QStringLiteral(")님의 수납 영수증을 발행 하시겠습니까?.")))
        return;
    receipt::DailyValues v;
    v.payDate = fmt::Dashed(c3(23));
    v.printDate = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    v.received = v.chargeTotal = v.toCollect = c3(7);
    v.kind = c3(2);
    v.resno = c3(3);
    v.payForm = c3(9);
    v.patnme = c3(5);
    v.patnum = c3(15);
    v.editIp = G_EditIp;
    RIMMAGAMT m;
    if (m.SelectByKey({c3(15), c3(16), c3(17), c3(18), c3(19), c3(20), c3(21)}, c3(22)) > 0) {
        v.cardGroups = true;
        v.cardnm = m.CARDNM.text();
        v.cardno = card::MaskCardNumber(m.CARDNO.text());
        v.cardym = m.CARDYM.text();
        v.gamgno = m.GAMGNO.text();
        v.cardap = m.CARDAP.text();
        v.cardhb = m.CARDHB.text();
        v.ansmsg = m.ANSMSG.text();
    }
    std::unique_ptr<report::Form> form = receipt::makeReceiptForm();
    receipt::FillDailyReceipt(*form, v);
    receipt::Output(this, report::layout(form->report(QStringLiteral("QuickRep3"))), panel_->preview(),
                    QStringLiteral("영수증"));
}

void TIMD070F1::periodReport()
{
    if (c3(2).isEmpty())
        return;
    const QString period = ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" ~ ") +
                           ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd"));
    if (!pay::Ask(this, period + QStringLiteral(" 기간별 입금조회 내역을 발행 하시겠습니까?.")))
        return;
    QList<QStringList> rows;
    for (int r = 1; r < grid3_->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < grid3_->colCount(); ++c)
            row << grid3_->cells(c, r);
        rows << row;
    }
    std::unique_ptr<report::Form> form = receipt::makeReceiptForm();
    receipt::FillPeriodReport(*form, {period, G_EditIp, ui->pn_caram2->text(), ui->pn_casamt->text(), ui->pn_totamt->text()},
                              report::RowSource::fromRows(rows));
    receipt::Output(this, report::layout(form->report(QStringLiteral("QuickRep2"))), panel_->preview(),
                    QStringLiteral("기간별 입금 조회"));
}

void TIMD070F1::bbt_printClick()
{
    if (dailyTab())
        dailyReceipt();
    else
        periodReport();
}

void TIMD070F1::tabSwitch()
{
    const bool daily = dailyTab();
    ui->bbt_print->setText(daily ? QStringLiteral("영수증") : QStringLiteral("인쇄"));
    ui->bbt_recsav->setVisible(daily);
    ui->bbt_recdel->setVisible(daily);
    if (shown_)
        bbt_SelectClick();
}

void TIMD070F1::Timer1Timer()
{
    if (!dailyTab())
        return;
    // A refresh rebuilds the lists and the payment panel: it waits while a dialog
    // is open or the user is entering a payment.
    if (QApplication::activeModalWidget() || entering_)
        return;
    bbt_SelectClick();
    ui->StatusBar1->showMessage(QStringLiteral("최종 조회시간 : ") +
                                QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                                QStringLiteral("입니다."));
}

void TIMD070F1::bbt_excelClick()
{
    const QString base = ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u'~' +
                         ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u' ' + ui->pn_cst->text();
    QList<PaymentSheet> sheets;
    if (dailyTab()) {
        sheets << PaymentSheet{base + QStringLiteral(" 미수현황"), grid1_, 8, {4}}
               << PaymentSheet{base + QStringLiteral(" 수납현황"), grid2_, 13, {5, 6, 7, 8}};
    } else {
        sheets << PaymentSheet{base + QStringLiteral(" 기간별 입금현황"), grid3_, 10, {7, 8}};
    }
    kit::BusyCursor busy;
    ExportWorkbook(this, [&sheets](const QString& file) { return WritePaymentSheets(sheets, file); });
    busy.release();
}
