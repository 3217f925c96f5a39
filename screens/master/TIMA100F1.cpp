/*
 * Fills two combos with the installed printers when the window is first shown, selects the names
 * stored in the local settings, and writes both back on save. The lists hold the cut names from
 * PrinterNames and the save stores the combo's text, so a stored name can be matched again with a
 * plain comparison.
 */
#include "screens/master/TIMA100F1.h"
#include "ui_TIMA100F1.h"

#include "app/kit/FilterStrip.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/LocalSettings.h"
#include "platform/core/SafeFile.h"
#include "platform/report/Printers.h"

#include <QKeyEvent>

namespace {

const qvs::ScreenRegistrar ima100Registration("IMA100F1", [](QWidget* parent) -> QWidget* {
    return new TIMA100F1(parent);
});

const QString ima100Section = QStringLiteral("PRINT");
const QString ima100Base = QStringLiteral("BasePrinter");
const QString ima100Barcode = QStringLiteral("BarcodePrinter");

void ima100Select(QComboBox* list, const QString& stored)
{
    // Exact and case-sensitive: a name that differs in letter case selects nothing.
    int at = -1;
    for (int i = 0; i < list->count() && at < 0; ++i)
        if (list->itemText(i) == stored)
            at = i;
    list->setCurrentIndex(at);
}

}  // namespace

QStringList PrinterNames(const QStringList& installed)
{
    QStringList names;
    names.reserve(installed.size());
    for (const QString& name : installed) {
        // Cuts at the first " on ": "Laser on LPT1:" becomes "Laser", and a name without it stays
        // whole.
        const qsizetype on = name.indexOf(QLatin1String(" on "));
        names << (on >= 0 ? name.left(on) : name);
    }
    return names;
}

TIMA100F1::TIMA100F1(QWidget* parent) : QWidget(parent), ui(new Ui::TIMA100F1)
{
    ui->setupUi(this);
    kit::OnFirstShow(this, [this] { FormShow(); });
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    connect(ui->bbt_save, &QPushButton::clicked, this, &TIMA100F1::bbt_saveClick);
    connect(ui->bbt_exit, &QPushButton::clicked, this, &QWidget::close);
}

TIMA100F1::~TIMA100F1() = default;

void TIMA100F1::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TIMA100F1::FillPrinterNames(QComboBox* list)
{
    list->clear();
    list->addItems(PrinterNames(report::printerSystem().printers()));
    // Adding items to an empty combo selects the first one, which would look like a stored choice.
    list->setCurrentIndex(-1);
}

void TIMA100F1::FormShow()
{
    FillPrinterNames(ui->cbx_printer1);
    FillPrinterNames(ui->cbx_printer2);
    ima100Select(ui->cbx_printer1, qvs::localSetting(ima100Section, ima100Base).left(100));
    ima100Select(ui->cbx_printer2, qvs::localSetting(ima100Section, ima100Barcode).left(100));
}

// A combo with nothing selected saves an empty name.
void TIMA100F1::bbt_saveClick()
{
    qvs::FileWriteFailure failure;
    // The && stops at the first failure, so failure describes the write that failed; if that is
    // the second one, the base printer has already been changed.
    const bool ok =
        qvs::writeLocalSetting(ima100Section, ima100Base, ui->cbx_printer1->currentText().trimmed(), &failure) &&
        qvs::writeLocalSetting(ima100Section, ima100Barcode, ui->cbx_printer2->currentText().trimmed(), &failure);
    if (ok)
        qvs::showMessage(this, QStringLiteral("프린터 설정이 정상적으로 변경되었습니다."));
    else
        qvs::showMessage(this, QStringLiteral("프린터 설정 변경 중 에러가 발생했습니다.\n") + failure.text(),
                         failure.detail);
}
