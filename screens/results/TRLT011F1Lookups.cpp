// The look-ups of the result entry screen: the examinee strip in place of the
// radio groups, and the examinee search of the right button in the work list.
#include "screens/results/TRLT011F1.h"
#include "app/kit/FilterStrip.h"
#include "ui_TRLT011F1.h"

#include "app/dialogs/TQVPATSF1.h"
#include "app/shell/Messages.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "screens/results/ResultScreenParts.h"

#include <QMouseEvent>
#include <functional>

namespace {

// Runs `act` for the watched object's mouse presses of one button; `eat` keeps
// the press from the object.
class rlt011bPress : public QObject {
public:
    // The parent owns the filter, so the filters made in wireLookups live as long as the screen
    // and need no delete.
    rlt011bPress(QObject* parent, Qt::MouseButton button, bool eat, std::function<void()> act)
        : QObject(parent), button_(button), eat_(eat), act_(std::move(act))
    {
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The action runs first, then `eat` decides whether the object still gets the press. Other
        // events and other buttons go to the base class and pass through.
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == button_) {
            act_();
            return eat_;
        }
        return QObject::eventFilter(o, e);
    }

private:
    Qt::MouseButton button_;
    bool eat_;
    std::function<void()> act_;
};

}  // namespace

void TRLT011F1::wireLookups()
{
    ui->Panel20->installEventFilter(new rlt011bPress(this, Qt::LeftButton, true, [this] { Panel20Click(); }));
    list_->viewport()->installEventFilter(new rlt011bPress(this, Qt::RightButton, true, [this] { findExaminee(); }));
    for (QLineEdit* ed : {ui->ed_cst, ui->ed_pat})
        ed->installEventFilter(new rlt011bPress(this, Qt::LeftButton, false, [ed] {
            // The press reaches the edit after this filter and would place the cursor, dropping a
            // selection made now. Queued, the selection comes after the press has been handled.
            QMetaObject::invokeMethod(ed, &QLineEdit::selectAll, Qt::QueuedConnection);
        }));
    connect(ui->bbt_pat, &QPushButton::clicked, this, &TRLT011F1::bbt_patClick);
    connect(ui->ed_pat, &QLineEdit::returnPressed, this, &TRLT011F1::bbt_patClick);
    connect(ui->ed_pat, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The name, sex and age belong to the number in the edit, so they go when it is emptied.
        // Panel20Click relies on this when it clears the edit.
        if (text.trimmed().isEmpty())
            for (QLabel* p : {ui->pn_pat, ui->pn_sex, ui->pn_age})
                p->clear();
    });
}

void TRLT011F1::Panel20Click()
{
    // isHidden asks for the edit's own state; isVisible would also be false while a parent is
    // hidden. True here means that the strip is about to be shown in place of the radio groups.
    const bool strip = ui->ed_pat->isHidden();
    if (!strip)
        ui->ed_pat->clear();
    for (QWidget* w : {static_cast<QWidget*>(ui->Panel48), static_cast<QWidget*>(ui->ed_pat),
                       static_cast<QWidget*>(ui->bbt_pat), static_cast<QWidget*>(ui->pn_pat),
                       static_cast<QWidget*>(ui->pn_sex), static_cast<QWidget*>(ui->pn_age)})
        w->setVisible(strip);
    ui->rg_status->setVisible(!strip);
    ui->rg_slptyp->setVisible(!strip);
    if (strip) {
        ui->ed_pat->setFocus();
        ui->ed_pat->selectAll();
    }
}

void TRLT011F1::bbt_patClick()
{
    // The work list is loaded again only when an examinee was picked; otherwise it stays as it is.
    if (kit::PickExaminee(this, ui->ed_pat,
                          {.name = ui->pn_pat, .residentNo = nullptr, .sex = ui->pn_sex, .age = ui->pn_age}))
        bbt_SelectClick();
}

void TRLT011F1::findExaminee()
{
    // The look-up hands its choice back through G_RetCode. It is emptied first, so that a code
    // from an earlier look-up is not taken for an answer when this one is left without a choice.
    G_RetCode.clear();
    TQVPATSF1::Lookup({});
    if (G_RetCode.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자정보가 없습니다."));
        return;
    }
    // Starts below the heading row and stops at the first visit of the examinee. When the list
    // holds none, the current row stays and no message appears.
    for (int r = 1; r < list_->rowCount(); ++r)
        if (list_->cells(ListPatnum, r).trimmed() == G_RetCode) {
            list_->setCurrentCell(r, 0);
            return;
        }
}
