/*
 * Prints the reception forms chosen for one visit. The visit arrives through setData or as the
 * "printData" property; both store it and reset the ticks, so it has to be in place before
 * bbt_printClick runs. That click fills one shared design, lays out and outputs the ticked forms
 * one after another, then closes the dialog.
 */
#include "screens/reception/TIMD010F2.h"
#include "ui_TIMD010F2.h"

#include "app/login/TZORLOGIN.h"
#include "app/shell/DialogRegistry.h"
#include "platform/core/Settings.h"
#include "platform/report/Output.h"
#include "screens/reception/TIMD010F2Forms.h"

#include <QCheckBox>
#include <QDynamicPropertyChangeEvent>

namespace {

const qvs::DialogRegistrar imd010f2Registration("IMD010F2",
                                                [](QWidget* parent) -> QDialog* { return new TIMD010F2(parent); });

// The administrator account looks at the forms before they print.
bool imd010f2Previews()
{
    // With no administrator id configured nobody previews; without this check an empty user id
    // would match an empty administrator id.
    const QString admin = qvs::administratorId();
    return !admin.isEmpty() && G_UserId.trimmed().toUpper() == admin;
}

}  // namespace

TIMD010F2::TIMD010F2(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TIMD010F2>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(ui->bbt_print, &QPushButton::clicked, this, &TIMD010F2::bbt_printClick);
    connect(ui->bbt_exit, &QPushButton::clicked, this, &QDialog::reject);
}

TIMD010F2::~TIMD010F2() = default;

QCheckBox* TIMD010F2::checkBox(const QString& name) const
{
    return findChild<QCheckBox*>(name);
}

bool TIMD010F2::event(QEvent* e)
{
    if (e->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName() == "printData") {
        // The event carries only the property's name, so the value is read back; a value that
        // doesn't convert leaves data and ticks as they are.
        const QVariant v = property("printData");
        if (v.canConvert<rprint::PrintData>())
            setData(v.value<rprint::PrintData>());
    }
    return QDialog::event(e);
}

void TIMD010F2::setData(const rprint::PrintData& d)
{
    data = d;
    PresetChecks();
}

void TIMD010F2::PresetChecks()
{
    const QStringList ticked = rprint::TickedForVisit(data);
    for (const QString& name : rprint::PrintOrder())
        if (QCheckBox* c = checkBox(name))
            c->setChecked(ticked.contains(name));
}

void TIMD010F2::bbt_printClick()
{
    // Every form is filled from one design made for this print.
    auto form = rprint::MakeReceptionForms();
    rprint::FillReceptionForms(*form, data, rprint::FormSettings::current());
    const bool preview = imd010f2Previews();
    const report::PrintRun printRun(this);
    for (const QString& name : rprint::PrintOrder()) {
        QCheckBox* c = checkBox(name);
        if (!c || !c->isChecked())
            continue;
        report::Output out;
        out.preview = preview;
        out.jobName = rprint::Caption(name);
        out.parent = this;
        // Laid out inside the loop because cytology requests write their own texts into the shared
        // form.
        out.run(rprint::LayoutChosen(*form, name, data));
    }
    accept();
}
