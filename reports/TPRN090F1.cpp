/*
 * Lists visits for health certificates, prints the marked ones and, on request, derives a Widal
 * result for each marked row. The shared frame handles the list and calls back into ListRows for
 * its data; printing and conversion then work on the cells of the marked rows. Conversion writes
 * results, so it is kept behind a user right and behind controls that a double click on the panel
 * shows or hides.
 */
#include "reports/TPRN090F1.h"

#include "ui_TPRN090F1.h"

#include "app/kit/BusyCursor.h"
#include "app/login/MenuRights.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/report/Output.h"
#include "reports/HealthCertificate.h"
#include "reports/ReportFilterStrip.h"

namespace {

const qvs::ScreenRegistrar prn090Registration("PRN090F1", [](QWidget* parent) -> QWidget* {
    return new TPRN090F1(parent);
});

}  // namespace

TPRN090F1::TPRN090F1(QWidget* parent) : FrameScreen(parent, QStringLiteral("PRN090F1")), ui(new Ui::TPRN090F1)
{
    namespace hc = healthcert;
    ui->setupUi(this);
    const reportframe::ListShape shape{
        .columns = hc::CertColumns, .count = hc::CertPackageName, .heading = reportframe::WorkplaceVisitHeading()};
    // Must follow setupUi, since it is handed the form's widgets.
    SetUpList(this, ui.get(), shape);
    connect(ui->bbt_conver, &QPushButton::clicked, this, &TPRN090F1::bbt_converClick);
}

TPRN090F1::~TPRN090F1() = default;

QList<QStringList> TPRN090F1::ListRows()
{
    return healthcert::ListCertificateVisits(StripFilter<schoolsheet::CivilFilter>());
}

void TPRN090F1::Panel2DblClick()
{
    // Asks for the edit's own state relative to this screen, which also holds while the screen
    // itself is not shown. Both controls follow the edit, so they cannot drift apart.
    const bool show = !ui->ed_prndat->isVisibleTo(this);
    ui->ed_prndat->setVisible(show);
    ui->bbt_conver->setVisible(show);
}

void TPRN090F1::bbt_printClick()
{
    namespace hc = healthcert;
    const QList<QPair<int, QStringList>> marked = markedToPrint();
    // Nothing marked ends the print without a message here.
    if (marked.isEmpty())
        return;
    const hc::Doctor doctor{kit::ComboCode(ui->cbx_doctor), ui->cbx_doctor->currentData(kit::DoctorNameRole).toString(),
                            ui->cbx_doctor->currentData(kit::DoctorTextRole).toString()};
    const hc::Send send = SendByRow(hc::CertPatnum, hc::CertName);
    printlist::RunPrint(this, [&] {
        return hc::PrintCertificates(marked, int(rows_.size()), doctor,
                                     ui->dtp_prndat->date().toString(QStringLiteral("yyyy-MM-dd")), send,
                                     [this](const QString& line) { ui->StatusBar1->showMessage(line); });
    });
}

void TPRN090F1::bbt_converClick()
{
    namespace hc = healthcert;
    if (!currentIsData())
        return;
    // The conversion writes results: only for a user who may enter them.
    if (!qvs::currentUserMayOpen(QStringLiteral("qv_RLT011F1"))) {
        qvs::showMessage(this, QStringLiteral("검사결과입력 권한이 없어 위달검사 결과를 기록할 수 없습니다."));
        return;
    }
    QStringList unreadable;
    try {
        kit::BusyCursor busy;
        for (const auto& [row, cells] : markedRows()) {
            const hc::Conversion c = hc::ConvertWidal(hc::CertVisitOf(cells));
            // Such a row is still converted; it is only collected for the closing message.
            if (c.widal.unreadable > 0)
                unreadable << QString::number(row) + QStringLiteral(" : ") + cells.value(hc::CertPatnum) + u' ' +
                                  cells.value(hc::CertName);
            ui->StatusBar1->showMessage(QString::number(rows_.size()) + QStringLiteral(" ==> ") + QString::number(row) +
                                        QStringLiteral(" : ") + cells.value(hc::CertPatnum) + u' ' +
                                        cells.value(hc::CertName) + QStringLiteral(" 자료가 처리 되었습니다."));
        }
    } catch (const std::exception& e) {
        // A failure ends the loop: the rows after it are not converted, and the list of unreadable
        // results is not shown.
        qvs::showError(this, QString(), e);
        return;
    }
    if (!unreadable.isEmpty())
        qvs::showMessage(this, QStringLiteral("다음 자료는 숫자가 아닌 위달검사 결과를 음성으로 보았습니다.\n") +
                                   unreadable.join(u'\n'));
}
