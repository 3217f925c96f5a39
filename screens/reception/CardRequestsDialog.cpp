#include "screens/reception/CardRequestsDialog.h"
#include "ui_CardRequestsDialog.h"

#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "platform/core/Format.h"
#include "screens/reception/PaymentPanel.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidgetItem>
#include <algorithm>

namespace {

const qvs::DialogRegistrar cardRequestsRegistration("CardRequests", [](QWidget* parent) -> QDialog* {
    return new CardRequestsDialog(parent);
});

}  // namespace

CardRequestsDialog::CardRequestsDialog(QWidget* parent) : QDialog(parent), ui(new Ui::CardRequestsDialog)
{
    ui->setupUi(this);
    ui->grid->setColumnCount(9);
    ui->grid->setHorizontalHeaderLabels({QStringLiteral("요청일시"), QStringLiteral("수진번호"), QStringLiteral("수진자명"),
                                         QStringLiteral("수납일자"), QStringLiteral("구분"), QStringLiteral("금액"),
                                         QStringLiteral("카드번호"), QStringLiteral("승인번호"), QStringLiteral("단말기")});
    // The columns fit what they hold and the kind of request takes the rest of the width.
    ui->grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->grid->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    ui->grid->verticalHeader()->hide();
    connect(ui->bbt_record, &QPushButton::clicked, this, [this] { settle(true); });
    connect(ui->bbt_settle, &QPushButton::clicked, this, [this] { settle(false); });
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->grid, &QTableWidget::currentCellChanged, this, [this](int row) { showRow(row); });
    load();
}

CardRequestsDialog::~CardRequestsDialog() = default;

int CardRequestsDialog::load(const QString& chosen)
{
    try {
        rows_ = pay::OpenCardRequests();
    } catch (const std::exception&) {
        // A database without the card requests has none to settle.
        rows_.clear();
    }
    const QSignalBlocker quiet(ui->grid);
    ui->grid->clearContents();
    ui->grid->setRowCount(int(rows_.size()));
    for (int i = 0; i < int(rows_.size()); ++i) {
        const pay::OpenCardRequest& r = rows_[size_t(i)];
        const QString when = r.ENTDAT.size() >= 15 ? fmt::Dashed(r.ENTDAT.left(8)) + u' ' + r.ENTDAT.mid(9, 2) + u':' +
                                                         r.ENTDAT.mid(11, 2)
                                                   : r.ENTDAT;
        const QStringList cells = {when, r.PATNUM, r.PATNME, fmt::Dashed(r.RECDAT), r.what(), fmt::Money(r.AMOUNT),
                                   r.CARDNO, r.CARDAP, r.EDITIP};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c == 5)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ui->grid->setItem(i, c, item);
        }
    }
    ui->lb_empty->setVisible(rows_.empty());
    if (rows_.empty()) {
        // Nothing to settle: the headers fill the window.
        ui->grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    } else {
        ui->grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        ui->grid->resizeColumnsToContents();
        ui->grid->horizontalHeader()->setStretchLastSection(true);
    }
    // The request the clerk chose stays chosen; one settled leaves none chosen, so
    // that no button acts on another request unseen. At the opening, the first.
    int row = chosen.isEmpty() && !rows_.empty() ? 0 : -1;
    for (int i = 0; i < int(rows_.size()) && !chosen.isEmpty(); ++i)
        if (rows_[size_t(i)].REQNUM == chosen)
            row = i;
    if (row >= 0)
        ui->grid->setCurrentCell(row, 0);
    else
        ui->grid->setCurrentCell(-1, -1);
    showRow(row);
    setProperty("Open", int(rows_.size()));
    // Those a clerk can settle now: a request on its way is its desk's to record.
    setProperty("ToSettle", int(std::count_if(rows_.begin(), rows_.end(),
                                              [](const pay::OpenCardRequest& r) { return !r.onItsWay(); })));
    return int(rows_.size());
}

void CardRequestsDialog::showRow(int row)
{
    const bool any = row >= 0 && row < int(rows_.size());
    if (!any) {
        ui->lb_note->setText(QString());  // an empty list says so in lb_empty
        ui->ed_cardap->clear();
        ui->ed_cardap->setEnabled(false);
        ui->bbt_record->setEnabled(false);
        ui->bbt_settle->setEnabled(false);
        return;
    }
    const pay::OpenCardRequest& r = rows_[size_t(row)];
    ui->lb_note->setText(r.note());
    // A kept answer is recorded as the terminal gave it; otherwise the clerk types
    // the approval number from the terminal's slip.
    ui->ed_cardap->setText(r.answerKept() ? r.CARDAP : QString());
    ui->ed_cardap->setEnabled(!r.answerKept() && r.recordAllowed());
    ui->bbt_record->setEnabled(r.recordAllowed());
    ui->bbt_settle->setEnabled(r.settleAllowed());
}

void CardRequestsDialog::settle(bool record)
{
    const int row = ui->grid->currentRow();
    if (row < 0 || row >= int(rows_.size()))
        return;
    const pay::OpenCardRequest r = rows_[size_t(row)];
    const QString typed = ui->ed_cardap->text().trimmed();
    if (record && !r.answerKept()) {
        // A number the terminal cannot have given is refused before the question.
        if (const std::optional<qvs::Refused> refused = pay::ApprovalNumberRefusal(typed, r.cancel())) {
            qvs::showMessage(this, refused->words);
            ui->ed_cardap->setFocus();
            ui->ed_cardap->selectAll();
            return;
        }
    }
    const QString who = r.PATNME + u'(' + r.PATNUM + QStringLiteral(")님의 ") + r.what().section(u' ', 0, 0) +
                        QStringLiteral(" ") + fmt::Money(r.AMOUNT) + QStringLiteral("원");
    const QString number = r.answerKept() ? r.CARDAP : typed;
    QString question;
    if (record)
        question = who + QStringLiteral("을 승인번호 ") + number +
                   QStringLiteral("(으)로 수납 자료에 기록하시겠습니까?\r\n\r\n카드 단말기의 거래내역에 승인번호 ") + number +
                   (r.cancel() ? QStringLiteral(" 의 취소가 있는지 먼저 확인하십시오.")
                               : QStringLiteral(" 이(가) 취소되지 않고 남아 있는지 먼저 확인하십시오."));
    else
        question = who + QStringLiteral("을 수납 자료를 바꾸지 않고 정리하시겠습니까?\r\n\r\n") +
                   (r.cancel() ? QStringLiteral("카드 단말기의 거래내역에 이 취소가 없고 승인이 그대로 있는 것을 먼저 "
                                                "확인하십시오.")
                               : QStringLiteral("카드 단말기의 거래내역에 이 요청의 승인이 없거나 취소된 것을 먼저 "
                                                "확인하십시오."));
    if (!pay::Ask(this, question))
        return;
    const QString reqnum = r.REQNUM;
    // Each settle is one transaction: a failure leaves the request and the receipt as they were.
    const QString failure = record ? QStringLiteral("카드 요청을 수납 자료에 기록하지 못했습니다. 바뀐 자료는 없습니다.")
                                   : QStringLiteral("카드 요청을 정리하지 못했습니다. 바뀐 자료는 없습니다.");
    if (const std::optional<QString> done =
            pay::RunEvent(this, [&] { return pay::SettleCardRequest(reqnum, record, typed); }, {}, failure))
        qvs::showMessage(this, *done);
    load(reqnum);
    // Still open: the number typed for it stays for another try.
    if (ui->grid->currentRow() >= 0 && rows_[size_t(ui->grid->currentRow())].REQNUM == reqnum &&
        ui->ed_cardap->isEnabled())
        ui->ed_cardap->setText(typed);
}
