#include "screens/master/TIMA999F1.h"
#include "ui_TIMA999F1.h"

#include "app/shell/ScreenRegistry.h"

namespace {

const qvs::ScreenRegistrar ima999Registration("IMA999F1", [](QWidget* parent) -> QWidget* {
    return new TIMA999F1(parent);
});

}  // namespace

TIMA999F1::TIMA999F1(QWidget* parent) : QWidget(parent), ui(new Ui::TIMA999F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
}

TIMA999F1::~TIMA999F1() = default;
