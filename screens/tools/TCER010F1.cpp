/*
 * Registers the form as "CER010F1" with a factory the screen registry calls; the form only builds
 * its layout.
 */
#include "screens/tools/TCER010F1.h"
#include "ui_TCER010F1.h"

#include "app/shell/ScreenRegistry.h"

namespace {
const qvs::ScreenRegistrar cer010Registration("CER010F1", [](QWidget* parent) -> QWidget* { return new TCER010F1(parent); });
}

TCER010F1::TCER010F1(QWidget* parent) : QWidget(parent), ui(new Ui::TCER010F1)
{
    ui->setupUi(this);
}

TCER010F1::~TCER010F1() = default;
