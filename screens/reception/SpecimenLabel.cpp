/*
 * Builds two printed forms in code, a small tube label and an A4 microbiology request sheet, and
 * sends them to a printer. Each form is laid out as named fields, and setText finds them by those
 * names, so a name changed in the layout must change where it is filled. The label is built
 * without texts and filled at print time, while the sheet receives its values as it is built.
 */
#include "screens/reception/SpecimenLabel.h"

#include "platform/report/Layout.h"
#include "platform/report/Output.h"

#include <QApplication>

namespace spc {

std::unique_ptr<report::Form> MakeTubeLabel(double barcodeLeft, bool centred)
{
    auto form = std::make_unique<report::Form>(QStringLiteral("IMD019F1"));
    report::Report& r = form->addReport(QStringLiteral("QuickRep1"),
                                        report::PageSetup::custom(52.9, 24.9).margins(0, 2.0, 0, 2.0),
                                        report::Unit::Mm);
    const report::Font small = report::Font::pt(QStringLiteral("굴림체"), 7);
    report::Band& b = r.addTitle(QStringLiteral("TitleBand1"), 21.2);
    b.addLabel(QStringLiteral("ql_spcnum"), {2.6, 0.5, 30, 4}, {}, report::Font::pt(QStringLiteral("굴림체"), 9));
    // Right aligned to end at 50 mm (20.9 + 29.1). Its box overlaps the number's box from 20.9 to
    // 32.6 mm, so the opposite alignment is what keeps the two texts apart.
    b.addLabel(QStringLiteral("ql_patnum"), {20.9, 1.1, 29.1, 3}, {}, small).setAlign(report::Align::Right);
    // The field is 45 mm wide on a 52.9 mm label, so a barcodeLeft above 7.9 runs over the right
    // edge.
    b.addBarcode(QStringLiteral("ql_barcod"), {barcodeLeft, 4.0, 45.0, 8.5}, 23)
        .setAlign(centred ? report::Align::Center : report::Align::Left);
    b.addLabel(QStringLiteral("ql_roomnm"), {2.6, 13.2, 46, 3}, {}, small);
    b.addLabel(QStringLiteral("ql_spcnme"), {2.6, 15.9, 46, 3}, {}, small);
    b.addLabel(QStringLiteral("ql_tubnme"), {2.6, 18.5, 46, 3}, {}, small);
    return form;
}

report::OutputResult PrintLabel(report::Form& form, const QString& patient, const Label& label)
{
    // All six fields are set on each call, empty texts included, so one form can serve a series of
    // labels without keeping anything of the previous one.
    form.setText(QStringLiteral("ql_patnum"), patient);
    form.setText(QStringLiteral("ql_spcnum"), label.spcnum);
    form.setText(QStringLiteral("ql_barcod"), label.barcod);
    form.setText(QStringLiteral("ql_roomnm"), label.roomnm);
    form.setText(QStringLiteral("ql_spcnme"), label.spcnme);
    form.setText(QStringLiteral("ql_tubnme"), label.tubnme);
    report::Output out;
    out.printerSetting = QStringLiteral("BarcodePrinter");
    out.jobName = QStringLiteral("검체라벨");
    out.parent = QApplication::activeWindow();
    out.showMessages = false;
    return out.run(report::layout(form));
}

std::unique_ptr<report::Form> MakeMicrobiologySheet(const MicrobiologySheet& s)
{
    auto form = std::make_unique<report::Form>(QStringLiteral("IMD019F9"));
    report::Report& r = form->addReport(QStringLiteral("QuickRep9"), report::PageSetup::a4Portrait(10),
                                        report::Unit::Mm);
    r.font = report::Font::pt(QStringLiteral("굴림체"), 10);
    report::Band& b = r.addTitle(QStringLiteral("TitleBand9"), 200);
    b.addBox(QStringLiteral("qs_title9"), {50, 0, 90, 14});
    b.addLabel(QStringLiteral("ql_title9"), {50, 3, 90, 8}, QStringLiteral("미 생 물 검 사"),
               report::Font::pt(QStringLiteral("굴림체"), 18).setBold())
        .setAlign(report::Align::Center);
    // The order here is the printed order; each field name comes back in `values` below, which
    // fills it.
    const std::pair<const char*, const char*> rows[] = {
        {"수진번호", "ql_patno9"}, {"수진자명", "ql_patnm9"}, {"Sex/Age", "ql_sexag9"}, {"병    동", "ql_exmtp9"},
        {"진 료 과", "ql_exmdp9"}, {"의뢰의사", "ql_docto9"}, {"의뢰일자", "ql_orddt9"}, {"검체일자", "ql_spcdt9"},
        {"용 기 명", "ql_tubnm9"}, {"병    명", "ql_exmnm9"}};
    // `y` runs down the sheet in steps of 8 mm: ten rows take it from 20 to 100, and the barcodes
    // and remarks below are placed from there (the bars at 106, the fixed text at 140). Another
    // row moves them all down.
    double y = 20;
    int n = 0;
    for (const auto& [caption, name] : rows) {
        b.addBox(QStringLiteral("qs_row9_%1").arg(n), {0, y, 190, 8});
        // `n` is raised only here, after the box has used it, so box and caption of a row carry
        // the same number.
        b.addLabel(QStringLiteral("ql_cap9_%1").arg(n++), {2, y + 2, 30, 5}, QString::fromUtf8(caption));
        b.addLabel(QLatin1String(name), {36, y + 2, 150, 5});
        y += 8;
    }
    b.addBarcode(QStringLiteral("ql_spcbr9"), {0, y + 6, 90, 14}, 30);
    b.addLabel(QStringLiteral("ql_spccd9"), {0, y + 21, 90, 5}).setAlign(report::Align::Center);
    b.addBarcode(QStringLiteral("ql_numbr9"), {100, y + 6, 90, 14}, 30);
    b.addLabel(QStringLiteral("ql_spcno9"), {100, y + 21, 90, 5}).setAlign(report::Align::Center);
    b.addLabel(QStringLiteral("ql_remrk9"), {0, y + 32, 30, 5}, QStringLiteral("비    고 :"));
    b.addHLine(QStringLiteral("ql_remln9"), {30, y + 37, 160, 0}).setPen(0, true);
    b.addLabel(QStringLiteral("ql_fixed9"), {30, y + 40, 160, 5}, QStringLiteral("Acid Fast fluorescent Stain"));
    report::Band& foot = r.addPageFooter(QStringLiteral("FooterBand9"), 8);
    foot.addLabel(QStringLiteral("ql_prndt9"), {120, 2, 20, 5}, QStringLiteral("발행일자:"));
    foot.addDateTime(QStringLiteral("qs_prndt9"), {140, 2, 50, 5}, QStringLiteral("yyyy-MM-dd hh:mm"));
    // The asterisks go into the bar fields only: number 25030743001 is encoded as *25030743001*
    // and printed below without them. The third and fourth pairs of visit data are partly fixed
    // texts, the same for each sheet.
    const std::pair<const char*, QString> values[] = {
        {"ql_patno9", s.patnum}, {"ql_patnm9", s.patnme}, {"ql_sexag9", s.sexAge}, {"ql_exmtp9", QStringLiteral("외래")},
        {"ql_exmdp9", QStringLiteral("산보")}, {"ql_docto9", s.doctor}, {"ql_orddt9", s.orddat},
        {"ql_spcdt9", s.spcdat}, {"ql_tubnm9", s.tubnme}, {"ql_exmnm9", s.disease},
        {"ql_spcbr9", QLatin1Char('*') + s.specimenCode + QLatin1Char('*')}, {"ql_spccd9", s.specimenCode},
        {"ql_numbr9", QLatin1Char('*') + s.specimenNumber + QLatin1Char('*')}, {"ql_spcno9", s.specimenNumber}};
    for (const auto& [name, value] : values)
        form->setText(QLatin1String(name), value);
    return form;
}

QString PrintMicrobiologySheet(const MicrobiologySheet& s)
{
    auto form = MakeMicrobiologySheet(s);
    report::Output out;
    // No printerSetting is given, unlike for the tube label, so the run does not look for the
    // label printer.
    out.jobName = QStringLiteral("미생물검사");
    out.parent = QApplication::activeWindow();
    out.showMessages = false;
    return out.run(report::layout(*form)).error;
}

}  // namespace spc
