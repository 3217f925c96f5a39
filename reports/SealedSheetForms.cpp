#include "reports/SealedSheetForms.h"

#include "app/kit/Institution.h"
#include "platform/report/Places.h"

namespace sealedsheet {

using report::Font;

namespace {

using sealedPlace = report::Place;
constexpr sealedPlace::Kind Lbl = sealedPlace::Label, Mem = sealedPlace::Memo, Img = sealedPlace::Image;
// The copy that alone carries an element.
constexpr char SealedOnly = 'S', KeptOnly = 'K';
constexpr report::Align sealedRight = report::Align::Right;

// First-round page, band QRBand2.
const sealedPlace kSealedPage1[] = {
    {"ql_zipcod", 20, 10, 30, 5, Lbl, SealedOnly},   {"ql_addrs1", 20, 16, 110, 5, Lbl, SealedOnly},
    {"ql_addrs2", 20, 22, 110, 5, Lbl, SealedOnly},  {"ql_cstnm2", 20, 28, 60, 5, Lbl, SealedOnly},
    {"ql_dptnm2", 82, 28, 40, 5, Lbl, SealedOnly},   {"ql_patnm2", 125, 28, 40, 5, Lbl, SealedOnly},
    {"ql_title1", 10, 45, 190, 8},                   {"ql_patnum", 25, 56, 30, 5},
    {"ql_patnme", 70, 56, 30, 5},                    {"ql_resno", 115, 56, 35, 5},
    {"ql_agetyp", 160, 56, 15, 5},                   {"ql_sextyp", 180, 56, 15, 5},
    {"ql_addres", 25, 62, 120, 5},                   {"ql_telno1", 150, 62, 25, 5},
    {"ql_telno2", 177, 62, 25, 5},                   {"ql_custnm", 25, 68, 60, 5},
    {"ql_deptnm", 90, 68, 40, 5},                    {"ql_indoff", 135, 68, 35, 5},
    {"ql_ipsadt", 175, 68, 25, 5},                   {"ql_noxnme", 25, 74, 175, 5},
    {"ql_woknm1", 25, 80, 60, 5},                    {"ql_woknm2", 25, 85, 60, 5},
    {"ql_woknm3", 25, 90, 60, 5},                    {"ql_wokye1", 90, 80, 20, 5},
    {"ql_wokye2", 90, 85, 20, 5},                    {"ql_wokye3", 90, 90, 20, 5},
    {"ql_woktm1", 115, 80, 20, 5},                   {"ql_woktm2", 115, 85, 20, 5},
    {"ql_woktm3", 115, 90, 20, 5},                   {"ql_qustx1", 140, 80, 60, 5},
    {"ql_qustx2", 140, 85, 60, 5},                   {"ql_qustx3", 140, 90, 60, 5},
    {"ql_clitx1", 25, 96, 85, 5},                    {"ql_clitx2", 25, 101, 85, 5},
    {"ql_clitx3", 25, 106, 85, 5},                   {"ql_clitx4", 25, 111, 85, 5},
    {"ql_sympnm", 115, 96, 85, 5},                   {"ql_height", 25, 120, 18, 5},
    {"ql_weight", 45, 120, 18, 5},                   {"ql_bmival", 65, 120, 25, 5},
    {"ql_wasval", 92, 120, 18, 5},                   {"ql_eyevl1", 112, 120, 12, 5},
    {"ql_eyevr1", 126, 120, 12, 5},                  {"ql_pulvh1", 140, 120, 15, 5},
    {"ql_pulvl1", 157, 120, 15, 5},                  {"ql_eyetyp", 174, 120, 26, 5, Lbl, KeptOnly},
    {"ql_insvl1", 25, 127, 18, 5},                   {"ql_insvl2", 45, 127, 18, 5},
    {"ql_insvl3", 65, 127, 18, 5},                   {"ql_insvl4", 85, 127, 18, 5},
    {"ql_blovl1", 105, 127, 18, 5},                  {"ql_blovl2", 125, 127, 18, 5},
    {"ql_blovl3", 145, 127, 18, 5},                  {"ql_blovl4", 165, 127, 18, 5},
    {"ql_heavl1", 25, 134, 13, 5},                   {"ql_heavl2", 40, 134, 13, 5},
    {"ql_heavl3", 55, 134, 13, 5},                   {"ql_heavl4", 70, 134, 13, 5},
    {"ql_heavl5", 85, 134, 13, 5},                   {"ql_heavl6", 100, 134, 13, 5},
    {"ql_heavr1", 115, 134, 13, 5},                  {"ql_heavr2", 130, 134, 13, 5},
    {"ql_heavr3", 145, 134, 13, 5},                  {"ql_heavr4", 160, 134, 13, 5},
    {"ql_heavr5", 175, 134, 13, 5},                  {"ql_heavr6", 190, 134, 13, 5},
    {"ql_gotval", 25, 141, 18, 5},                   {"ql_gptval", 45, 141, 18, 5},
    {"ql_gtpval", 65, 141, 18, 5},                   {"ql_hepav1", 90, 141, 18, 5},
    {"ql_hepav2", 110, 141, 18, 5},                  {"ql_hepav3", 130, 141, 40, 5},
    {"qm_ekgtxt", 25, 148, 85, 10, Mem},             {"qm_chetxt", 115, 148, 85, 10, Mem},
    {"ql_jugden", 25, 160, 175, 5},                  {"ql_blotyp", 25, 166, 20, 5, Lbl, KeptOnly},
    {"ql_blotp2", 47, 166, 20, 5, Lbl, KeptOnly},    {"qm_exmtx1", 10, 172, 50, kItemColumnHeight, Mem},
    {"qm_reslt1", 60, 172, 45, kItemColumnHeight, Mem}, {"qm_exmtx2", 105, 172, 50, kItemColumnHeight, Mem},
    {"qm_reslt2", 155, 172, 45, kItemColumnHeight, Mem},            {"qm_jugtyp", 10, 234, 12, 30, Mem},
    {"qm_jugnme", 22, 234, 60, 30, Mem},             {"qm_jugtxt", 82, 234, 70, 30, Mem},
    {"qm_noxnme", 152, 234, 33, 30, Mem},            {"qm_noxtyp", 185, 234, 15, 30, Mem},
    {"qm_woktyp", 10, 265, 190, 5, Mem},             {"ql_orddat", 25, 272, 25, 5},
    {"ql_jugdat", 60, 272, 25, 5},                   {"ql_curdat", 95, 272, 25, 5},
    {"ql_ceonme", 130, 272, 25, 5},                  {"ql_mannme", 157, 272, 20, 5},
    {"ql_patnm3", 180, 272, 20, 5},                  {"ql_doctor", 25, 278, 100, 5, Lbl, KeptOnly},
    {"QRImage1", 190, 270, 8, 8, Img, KeptOnly},     {"ql_hosnm1", 10, 284, 45, 5},
    {"ql_haddr1", 57, 284, 100, 5},                  {"ql_hostel1", 157, 284, 43, 5, Lbl, 0, nullptr, nullptr, sealedRight},
};

// Second-round page, band QRBand1.
const sealedPlace kSealedPage2[] = {
    {"ql_zipcd2", 20, 10, 30, 5, Lbl, SealedOnly},    {"ql_addr21", 20, 16, 110, 5, Lbl, SealedOnly},
    {"ql_addr22", 20, 22, 110, 5, Lbl, SealedOnly},   {"ql_cstnm3", 20, 28, 60, 5, Lbl, SealedOnly},
    {"ql_dptnm3", 82, 28, 40, 5, Lbl, SealedOnly},    {"ql_patnm4", 125, 28, 40, 5, Lbl, SealedOnly},
    {"ql_exmkn1", 40, 45, 30, 6, Lbl, KeptOnly},      {"ql_exmkn2", 80, 45, 30, 6, Lbl, KeptOnly},
    {"ql_exmkn9", 120, 45, 30, 6, Lbl, KeptOnly},     {"ql_patno21", 25, 56, 30, 5},
    {"ql_patnm21", 70, 56, 30, 5},                    {"ql_resno21", 115, 56, 35, 5},
    {"ql_agetp21", 160, 56, 15, 5},                   {"ql_sextp21", 180, 56, 15, 5},
    {"ql_addre21", 25, 62, 175, 5},                   {"ql_cstnm21", 25, 68, 60, 5},
    {"ql_dptnm21", 90, 68, 40, 5},                    {"ql_orddt21", 150, 68, 30, 5},
    {"qm_jugt211", 10, 76, 190, 20, Mem},             {"qm_exmn211", 10, 98, 50, 30, Mem},
    {"qm_rslt211", 60, 98, 45, 30, Mem},              {"qm_exmn212", 105, 98, 50, 40, Mem},
    {"qm_rslt212", 155, 98, 45, 40, Mem},             {"ql_heavl21", 25, 140, 13, 5},
    {"ql_heavl22", 40, 140, 13, 5},                   {"ql_heavl23", 55, 140, 13, 5},
    {"ql_heavl24", 70, 140, 13, 5},                   {"ql_heavl25", 85, 140, 13, 5},
    {"ql_heavl26", 100, 140, 13, 5},                  {"ql_heavr21", 115, 140, 13, 5},
    {"ql_heavr22", 130, 140, 13, 5},                  {"ql_heavr23", 145, 140, 13, 5},
    {"ql_heavr24", 160, 140, 13, 5},                  {"ql_heavr25", 175, 140, 13, 5},
    {"ql_heavr26", 190, 140, 13, 5},                  {"ql_rsltx21", 25, 164, 175, 5, Lbl, SealedOnly},
    {"ql_rsltx22", 25, 169, 175, 5, Lbl, SealedOnly}, {"ql_rsltx23", 25, 174, 175, 5, Lbl, SealedOnly},
    {"ql_rsltx24", 25, 179, 175, 5},                  {"qm_exmn221", 10, 185, 50, 45, Mem},
    {"qm_rslt221", 60, 185, 45, 45, Mem},             {"qm_exmn222", 105, 185, 50, 45, Mem},
    {"qm_rslt222", 155, 185, 45, 45, Mem},            {"qm_jugtp21", 10, 234, 12, 30, Mem},
    {"qm_jugnm21", 22, 234, 60, 30, Mem},             {"qm_jugtx21", 82, 234, 70, 30, Mem},
    {"qm_noxnm21", 152, 234, 33, 30, Mem},            {"qm_noxtp21", 185, 234, 15, 30, Mem},
    {"ql_woktp21", 10, 265, 190, 5},                  {"ql_orddt22", 25, 272, 25, 5},
    {"ql_jugdt21", 60, 272, 25, 5},                   {"ql_curdt21", 95, 272, 25, 5},
    {"ql_ceonm21", 130, 272, 25, 5},                  {"ql_mannm21", 157, 272, 20, 5},
    {"ql_patnm22", 180, 272, 20, 5},                  {"ql_docto2", 25, 278, 100, 5, Lbl, KeptOnly},
    {"QRImage2", 190, 270, 8, 8, Img, KeptOnly},      {"ql_hosnm2", 10, 284, 45, 5},
    {"ql_haddr2", 57, 284, 100, 5},                   {"ql_hostel2", 157, 284, 43, 5, Lbl, 0, nullptr, nullptr, sealedRight},
};

void sealedPlaceAll(report::Band& band, Copy copy, const sealedPlace* begin, const sealedPlace* end)
{
    const Font small = Font::pt(QStringLiteral("굴림체"), 8);
    report::placeAll(band, begin, end, {.variant = copy == Copy::Sealed ? SealedOnly : KeptOnly, .memoFont = &small});
}

// The hearing detail of the second-round page: a row per ear of cells under the
// stationery's alternating captions "기" and "골".
void sealedHearing(report::Band& band, Copy copy)
{
    for (int i = 1; i <= 14; ++i) {
        if (copy == Copy::Kept && i >= 13)
            continue;
        const double x = 25 + (i - 1) * 12.5;
        band.addLabel(QStringLiteral("ql_heal%1").arg(i, 2, 10, QLatin1Char('0')), {x, 150, 11.5, 5});
        band.addLabel(QStringLiteral("ql_hear%1").arg(i, 2, 10, QLatin1Char('0')), {x, 157, 11.5, 5});
    }
}

}  // namespace

std::unique_ptr<report::Form> MakeSealedSheetForm(Copy copy)
{
    auto form = std::make_unique<report::Form>(copy == Copy::Sealed ? QStringLiteral("TPRN060F2")
                                                                     : QStringLiteral("TPRN080F2"));
    const auto page = [&](const QString& name) -> report::Report& {
        report::Report& r = form->addReport(name, report::PageSetup::a4Portrait(5), report::Unit::Mm);
        r.font = Font::pt(QStringLiteral("굴림체"), 9);
        return r;
    };
    report::Band& first = page(QStringLiteral("QuickRep1")).addTitle(QStringLiteral("QRBand2"), 287);
    sealedPlaceAll(first, copy, std::begin(kSealedPage1), std::end(kSealedPage1));
    first.report().form().label(QStringLiteral("ql_title1")).setFont(Font::pt(QStringLiteral("굴림체"), 14).setBold())
        .setAlign(report::Align::Center);
    report::Band& second = page(QStringLiteral("QuickRep2")).addTitle(QStringLiteral("QRBand1"), 287);
    sealedPlaceAll(second, copy, std::begin(kSealedPage2), std::end(kSealedPage2));
    sealedHearing(second, copy);
    for (const char* memo : kItemMemos)
        form->memo(QLatin1String(memo)).setRowHeight(kItemRowHeight);
    // Columns of one table keep their rows side by side, whatever wraps.
    const struct {
        const char* group;
        std::initializer_list<const char*> memos;
    } tables[] = {
        {"judgement", {"qm_jugtyp", "qm_jugnme", "qm_jugtxt"}},  {"agents", {"qm_noxnme", "qm_noxtyp"}},
        {"judgement2", {"qm_jugtp21", "qm_jugnm21", "qm_jugtx21"}}, {"agents2", {"qm_noxnm21", "qm_noxtp21"}},
        {"items1", {"qm_exmtx1", "qm_reslt1"}},   {"items2", {"qm_exmtx2", "qm_reslt2"}},
        {"items211", {"qm_exmn211", "qm_rslt211"}}, {"items212", {"qm_exmn212", "qm_rslt212"}},
        {"items221", {"qm_exmn221", "qm_rslt221"}}, {"items222", {"qm_exmn222", "qm_rslt222"}},
    };
    for (const auto& t : tables)
        for (const char* memo : t.memos)
            form->memo(QLatin1String(memo)).setRowGroup(QLatin1String(t.group));
    // The institution's line at the foot of both pages: name, address, telephone.
    const QString name = kit::InstitutionName(), address = kit::InstitutionAddress(),
                  phones = kit::InstitutionTelephone();
    for (const char* n : {"1", "2"}) {
        form->setText(QStringLiteral("ql_hosnm") + QLatin1String(n), name);
        form->setText(QStringLiteral("ql_haddr") + QLatin1String(n), address);
        form->setText(QStringLiteral("ql_hostel") + QLatin1String(n), phones);
    }
    if (copy == Copy::Kept)
        for (const char* mask : {"ql_exmkn1", "ql_exmkn2", "ql_exmkn9"})
            form->setText(QLatin1String(mask), QStringLiteral("******"));
    return form;
}

}  // namespace sealedsheet
