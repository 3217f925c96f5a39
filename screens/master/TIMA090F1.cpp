/*
 * Registers the screen under IMA090F1 and builds its form; the exit button closes the widget, and
 * WA_DeleteOnClose then frees it with its form.
 */
#include "screens/master/TIMA090F1.h"
#include "ui_TIMA090F1.h"

#include "app/shell/ScreenRegistry.h"

namespace {

const qvs::ScreenRegistrar ima090Registration("IMA090F1", [](QWidget* parent) -> QWidget* {
    return new TIMA090F1(parent);
});

}  // namespace

TIMA090F1::TIMA090F1(QWidget* parent) : QWidget(parent), ui(new Ui::TIMA090F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(ui->bbt_exit, &QPushButton::clicked, this, &QWidget::close);
}

TIMA090F1::~TIMA090F1() = default;
