/*
 * Edits the stored guidance texts, where each text box stands for one code. memos() pairs the
 * boxes of the open tab with their codes, and both loading and saving walk that list, so a new box
 * or code belongs there. Switching the tab or the cancer radio reloads from storage, which
 * replaces text typed but not saved.
 */
#include "screens/tools/THEL021F1.h"
#include "app/kit/Radios.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"
#include "app/kit/FilterStrip.h"
#include "ui_THEL021F1.h"

#include "app/shell/ScreenRegistry.h"
#include "records/master/RIMMEMOMT.h"
#include "screens/tools/HelpRules.h"
#include "screens/tools/HelpScreens.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QKeyEvent>

namespace {

const qvs::ScreenRegistrar hel021Registration("HEL021F1", [](QWidget* parent) -> QWidget* {
    return new THEL021F1(parent);
});

const char* const hel021Cancer[] = {"GCJ", "MAJ", "CCJ", "HCJ", "UCJ"};

}  // namespace

THEL021F1::THEL021F1(QWidget* parent) : QWidget(parent), ui(new Ui::THEL021F1)
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    setAttribute(Qt::WA_DeleteOnClose);
    cantyp_ = kit::NumberedRadios(ui->rg_cantyp, 0);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &THEL021F1::bbt_insertClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &THEL021F1::bbt_SelectClick);
    connect(cantyp_, &QButtonGroup::idClicked, this, &THEL021F1::bbt_SelectClick);
}

THEL021F1::~THEL021F1() = default;

void THEL021F1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A show event comes again when the hidden window reappears; the flag keeps that from
    // overwriting text being edited.
    if (shown_)
        return;
    shown_ = true;
    {
        // currentChanged is wired to bbt_SelectClick, so without the block the texts could be read
        // twice on opening.
        const QSignalBlocker quiet(ui->PageControl1);
        ui->PageControl1->setCurrentIndex(0);
    }
    ui->mm_remark->setFocus();
    bbt_SelectClick();
}

QList<std::pair<QPlainTextEdit*, QString>> THEL021F1::memos() const
{
    switch (ui->PageControl1->currentIndex()) {
    case 0: return {{ui->mm_remark, QStringLiteral("TAX")}};
    case 1: return {{ui->mm_rema21, QStringLiteral("TI1")}, {ui->mm_rema22, QStringLiteral("TI2")}, {ui->mm_rema23, QStringLiteral("TI3")}};
    case 2: return {{ui->mm_remak3, QStringLiteral("RSV")}};
    default: {
        // checkedId() is -1 with no radio chosen; that falls back to the first code, while id 3
        // gives HCJ.
        const int i = cantyp_->checkedId();
        return {{ui->mm_remak4, QLatin1String(hel021Cancer[i >= 0 && i < 5 ? i : 0])}};
    }
    }
}

void THEL021F1::bbt_SelectClick()
{
    for (auto [memo, code] : memos()) {
        memo->clear();
        memo->setPlainText(ReadTextIMMEMOMT(code));
    }
}

void THEL021F1::bbt_insertClick()
{
    for (auto [memo, code] : memos()) {
        bool created = false;
        // A false result ends the loop, so on the second tab the codes after it are not attempted.
        if (!kit::SaveOrTell(this, QStringLiteral("안내문 자료를"),
                             [&] { created = hel::SaveGuidanceText(code, memo->toPlainText().trimmed()); }))
            return;
        if (created)
            ui->StatusBar1->showMessage(QStringLiteral("자료가 저장 되었습니다."));
    }
}
