/*
 * Builds the two-page report form for one of two copies, sealed or kept, and hands it over with
 * most fields still blank. Two constant tables give the position of nearly every element in
 * millimetres; the hearing cells of the second page are computed instead. Elements are placed
 * first, and only then looked up by name to get row heights, row groups and fixed texts, so a name
 * used in a later step must exist in a table. Those lookups go through the whole form rather than
 * one page, and the pages accordingly use different names for matching fields.
 */
#include "reports/SealedSheetForms.h"

#include "app/kit/Institution.h"
#include "platform/report/Places.h"

namespace sealedsheet {

using report::Font;

namespace {

using sealedPlace = report::Place;
// Short names that keep the table rows readable. A row without a kind takes the default of
// report::Place; ql_title1 is such a row and is later fetched as a label. Rows of memo fields have
// to say Mem, because the later steps fetch them through form->memo.
constexpr sealedPlace::Kind Lbl = sealedPlace::Label, Mem = sealedPlace::Memo, Img = sealedPlace::Image;
// The copy that alone carries an element.
constexpr char SealedOnly = 'S', KeptOnly = 'K';
// Used by the telephone field at the foot of each page. Its box runs from 157 to 200, the same
// right edge as the memo tables above it, so the number lines up with them whatever its length.
constexpr report::Align sealedRight = report::Align::Right;

// First-round page, band QRBand2.
const sealedPlace kSealedPage1[] = {
    {.name = "ql_zipcod", .x = 20, .y = 10, .w = 30, .h = 5, .kind = Lbl, .only = SealedOnly},
    {.name = "ql_addrs1", .x = 20, .y = 16, .w = 110, .h = 5, .kind = Lbl, .only = SealedOnly},
    {.name = "ql_addrs2", .x = 20, .y = 22, .w = 110, .h = 5, .kind = Lbl, .only = SealedOnly},
    {.name = "ql_cstnm2", .x = 20, .y = 28, .w = 60, .h = 5, .kind = Lbl, .only = SealedOnly},
    {.name = "ql_dptnm2", .x = 82, .y = 28, .w = 40, .h = 5, .kind = Lbl, .only = SealedOnly},
    {.name = "ql_patnm2", .x = 125, .y = 28, .w = 40, .h = 5, .kind = Lbl, .only = SealedOnly},
    {.name = "ql_title1", .x = 10, .y = 45, .w = 190, .h = 8},
    {.name = "ql_patnum", .x = 25, .y = 56, .w = 30, .h = 5},
    {.name = "ql_patnme", .x = 70, .y = 56, .w = 30, .h = 5},
    {.name = "ql_resno", .x = 115, .y = 56, .w = 35, .h = 5},
    {.name = "ql_agetyp", .x = 160, .y = 56, .w = 15, .h = 5},
    {.name = "ql_sextyp", .x = 180, .y = 56, .w = 15, .h = 5},
    {.name = "ql_addres", .x = 25, .y = 62, .w = 120, .h = 5},
    {.name = "ql_telno1", .x = 150, .y = 62, .w = 25, .h = 5},
    {.name = "ql_telno2", .x = 177, .y = 62, .w = 25, .h = 5},
    {.name = "ql_custnm", .x = 25, .y = 68, .w = 60, .h = 5},
    {.name = "ql_deptnm", .x = 90, .y = 68, .w = 40, .h = 5},
    {.name = "ql_indoff", .x = 135, .y = 68, .w = 35, .h = 5},
    {.name = "ql_ipsadt", .x = 175, .y = 68, .w = 25, .h = 5},
    {.name = "ql_noxnme", .x = 25, .y = 74, .w = 175, .h = 5},
    {.name = "ql_woknm1", .x = 25, .y = 80, .w = 60, .h = 5},
    {.name = "ql_woknm2", .x = 25, .y = 85, .w = 60, .h = 5},
    {.name = "ql_woknm3", .x = 25, .y = 90, .w = 60, .h = 5},
    {.name = "ql_wokye1", .x = 90, .y = 80, .w = 20, .h = 5},
    {.name = "ql_wokye2", .x = 90, .y = 85, .w = 20, .h = 5},
    {.name = "ql_wokye3", .x = 90, .y = 90, .w = 20, .h = 5},
    {.name = "ql_woktm1", .x = 115, .y = 80, .w = 20, .h = 5},
    {.name = "ql_woktm2", .x = 115, .y = 85, .w = 20, .h = 5},
    {.name = "ql_woktm3", .x = 115, .y = 90, .w = 20, .h = 5},
    {.name = "ql_qustx1", .x = 140, .y = 80, .w = 60, .h = 5},
    {.name = "ql_qustx2", .x = 140, .y = 85, .w = 60, .h = 5},
    {.name = "ql_qustx3", .x = 140, .y = 90, .w = 60, .h = 5},
    {.name = "ql_clitx1", .x = 25, .y = 96, .w = 85, .h = 5},
    {.name = "ql_clitx2", .x = 25, .y = 101, .w = 85, .h = 5},
    {.name = "ql_clitx3", .x = 25, .y = 106, .w = 85, .h = 5},
    {.name = "ql_clitx4", .x = 25, .y = 111, .w = 85, .h = 5},
    {.name = "ql_sympnm", .x = 115, .y = 96, .w = 85, .h = 5},
    {.name = "ql_height", .x = 25, .y = 120, .w = 18, .h = 5},
    {.name = "ql_weight", .x = 45, .y = 120, .w = 18, .h = 5},
    {.name = "ql_bmival", .x = 65, .y = 120, .w = 25, .h = 5},
    {.name = "ql_wasval", .x = 92, .y = 120, .w = 18, .h = 5},
    {.name = "ql_eyevl1", .x = 112, .y = 120, .w = 12, .h = 5},
    {.name = "ql_eyevr1", .x = 126, .y = 120, .w = 12, .h = 5},
    {.name = "ql_pulvh1", .x = 140, .y = 120, .w = 15, .h = 5},
    {.name = "ql_pulvl1", .x = 157, .y = 120, .w = 15, .h = 5},
    {.name = "ql_eyetyp", .x = 174, .y = 120, .w = 26, .h = 5, .kind = Lbl, .only = KeptOnly},
    {.name = "ql_insvl1", .x = 25, .y = 127, .w = 18, .h = 5},
    {.name = "ql_insvl2", .x = 45, .y = 127, .w = 18, .h = 5},
    {.name = "ql_insvl3", .x = 65, .y = 127, .w = 18, .h = 5},
    {.name = "ql_insvl4", .x = 85, .y = 127, .w = 18, .h = 5},
    {.name = "ql_blovl1", .x = 105, .y = 127, .w = 18, .h = 5},
    {.name = "ql_blovl2", .x = 125, .y = 127, .w = 18, .h = 5},
    {.name = "ql_blovl3", .x = 145, .y = 127, .w = 18, .h = 5},
    {.name = "ql_blovl4", .x = 165, .y = 127, .w = 18, .h = 5},
    {.name = "ql_heavl1", .x = 25, .y = 134, .w = 13, .h = 5},
    {.name = "ql_heavl2", .x = 40, .y = 134, .w = 13, .h = 5},
    {.name = "ql_heavl3", .x = 55, .y = 134, .w = 13, .h = 5},
    {.name = "ql_heavl4", .x = 70, .y = 134, .w = 13, .h = 5},
    {.name = "ql_heavl5", .x = 85, .y = 134, .w = 13, .h = 5},
    {.name = "ql_heavl6", .x = 100, .y = 134, .w = 13, .h = 5},
    {.name = "ql_heavr1", .x = 115, .y = 134, .w = 13, .h = 5},
    {.name = "ql_heavr2", .x = 130, .y = 134, .w = 13, .h = 5},
    {.name = "ql_heavr3", .x = 145, .y = 134, .w = 13, .h = 5},
    {.name = "ql_heavr4", .x = 160, .y = 134, .w = 13, .h = 5},
    {.name = "ql_heavr5", .x = 175, .y = 134, .w = 13, .h = 5},
    {.name = "ql_heavr6", .x = 190, .y = 134, .w = 13, .h = 5},
    {.name = "ql_gotval", .x = 25, .y = 141, .w = 18, .h = 5},
    {.name = "ql_gptval", .x = 45, .y = 141, .w = 18, .h = 5},
    {.name = "ql_gtpval", .x = 65, .y = 141, .w = 18, .h = 5},
    {.name = "ql_hepav1", .x = 90, .y = 141, .w = 18, .h = 5},
    {.name = "ql_hepav2", .x = 110, .y = 141, .w = 18, .h = 5},
    {.name = "ql_hepav3", .x = 130, .y = 141, .w = 40, .h = 5},
    {.name = "qm_ekgtxt", .x = 25, .y = 148, .w = 85, .h = 10, .kind = Mem},
    {.name = "qm_chetxt", .x = 115, .y = 148, .w = 85, .h = 10, .kind = Mem},
    {.name = "ql_jugden", .x = 25, .y = 160, .w = 175, .h = 5},
    {.name = "ql_blotyp", .x = 25, .y = 166, .w = 20, .h = 5, .kind = Lbl, .only = KeptOnly},
    {.name = "ql_blotp2", .x = 47, .y = 166, .w = 20, .h = 5, .kind = Lbl, .only = KeptOnly},
    {.name = "qm_exmtx1", .x = 10, .y = 172, .w = 50, .h = kItemColumnHeight, .kind = Mem},
    {.name = "qm_reslt1", .x = 60, .y = 172, .w = 45, .h = kItemColumnHeight, .kind = Mem},
    {.name = "qm_exmtx2", .x = 105, .y = 172, .w = 50, .h = kItemColumnHeight, .kind = Mem},
    {.name = "qm_reslt2", .x = 155, .y = 172, .w = 45, .h = kItemColumnHeight, .kind = Mem},
    {.name = "qm_jugtyp", .x = 10, .y = 234, .w = 12, .h = 30, .kind = Mem},
    {.name = "qm_jugnme", .x = 22, .y = 234, .w = 60, .h = 30, .kind = Mem},
    {.name = "qm_jugtxt", .x = 82, .y = 234, .w = 70, .h = 30, .kind = Mem},
    {.name = "qm_noxnme", .x = 152, .y = 234, .w = 33, .h = 30, .kind = Mem},
    {.name = "qm_noxtyp", .x = 185, .y = 234, .w = 15, .h = 30, .kind = Mem},
    {.name = "qm_woktyp", .x = 10, .y = 265, .w = 190, .h = 5, .kind = Mem},
    {.name = "ql_orddat", .x = 25, .y = 272, .w = 25, .h = 5},
    {.name = "ql_jugdat", .x = 60, .y = 272, .w = 25, .h = 5},
    {.name = "ql_curdat", .x = 95, .y = 272, .w = 25, .h = 5},
    {.name = "ql_ceonme", .x = 130, .y = 272, .w = 25, .h = 5},
    {.name = "ql_mannme", .x = 157, .y = 272, .w = 20, .h = 5},
    {.name = "ql_patnm3", .x = 180, .y = 272, .w = 20, .h = 5},
    {.name = "ql_doctor", .x = 25, .y = 278, .w = 100, .h = 5, .kind = Lbl, .only = KeptOnly},
    {.name = "QRImage1", .x = 190, .y = 270, .w = 8, .h = 8, .kind = Img, .only = KeptOnly},
    {.name = "ql_hosnm1", .x = 10, .y = 284, .w = 45, .h = 5},
    {.name = "ql_haddr1", .x = 57, .y = 284, .w = 100, .h = 5},
    {.name = "ql_hostel1", .x = 157, .y = 284, .w = 43, .h = 5, .kind = Lbl, .font = nullptr, .align = sealedRight},
};

// Second-round page, band QRBand1.
const sealedPlace kSealedPage2[] = {
    {.name = "ql_zipcd2", .x = 20, .y = 10, .w = 30, .h = 5, .kind = Lbl, .only = SealedOnly},
    {.name = "ql_addr21", .x = 20, .y = 16, .w = 110, .h = 5, .kind = Lbl, .only = SealedOnly},
    {.name = "ql_addr22", .x = 20, .y = 22, .w = 110, .h = 5, .kind = Lbl, .only = SealedOnly},
    {.name = "ql_cstnm3", .x = 20, .y = 28, .w = 60, .h = 5, .kind = Lbl, .only = SealedOnly},
    {.name = "ql_dptnm3", .x = 82, .y = 28, .w = 40, .h = 5, .kind = Lbl, .only = SealedOnly},
    {.name = "ql_patnm4", .x = 125, .y = 28, .w = 40, .h = 5, .kind = Lbl, .only = SealedOnly},
    {.name = "ql_exmkn1", .x = 40, .y = 45, .w = 30, .h = 6, .kind = Lbl, .only = KeptOnly},
    {.name = "ql_exmkn2", .x = 80, .y = 45, .w = 30, .h = 6, .kind = Lbl, .only = KeptOnly},
    {.name = "ql_exmkn9", .x = 120, .y = 45, .w = 30, .h = 6, .kind = Lbl, .only = KeptOnly},
    {.name = "ql_patno21", .x = 25, .y = 56, .w = 30, .h = 5},
    {.name = "ql_patnm21", .x = 70, .y = 56, .w = 30, .h = 5},
    {.name = "ql_resno21", .x = 115, .y = 56, .w = 35, .h = 5},
    {.name = "ql_agetp21", .x = 160, .y = 56, .w = 15, .h = 5},
    {.name = "ql_sextp21", .x = 180, .y = 56, .w = 15, .h = 5},
    {.name = "ql_addre21", .x = 25, .y = 62, .w = 175, .h = 5},
    {.name = "ql_cstnm21", .x = 25, .y = 68, .w = 60, .h = 5},
    {.name = "ql_dptnm21", .x = 90, .y = 68, .w = 40, .h = 5},
    {.name = "ql_orddt21", .x = 150, .y = 68, .w = 30, .h = 5},
    {.name = "qm_jugt211", .x = 10, .y = 76, .w = 190, .h = 20, .kind = Mem},
    {.name = "qm_exmn211", .x = 10, .y = 98, .w = 50, .h = 30, .kind = Mem},
    {.name = "qm_rslt211", .x = 60, .y = 98, .w = 45, .h = 30, .kind = Mem},
    {.name = "qm_exmn212", .x = 105, .y = 98, .w = 50, .h = 40, .kind = Mem},
    {.name = "qm_rslt212", .x = 155, .y = 98, .w = 45, .h = 40, .kind = Mem},
    {.name = "ql_heavl21", .x = 25, .y = 140, .w = 13, .h = 5},
    {.name = "ql_heavl22", .x = 40, .y = 140, .w = 13, .h = 5},
    {.name = "ql_heavl23", .x = 55, .y = 140, .w = 13, .h = 5},
    {.name = "ql_heavl24", .x = 70, .y = 140, .w = 13, .h = 5},
    {.name = "ql_heavl25", .x = 85, .y = 140, .w = 13, .h = 5},
    {.name = "ql_heavl26", .x = 100, .y = 140, .w = 13, .h = 5},
    {.name = "ql_heavr21", .x = 115, .y = 140, .w = 13, .h = 5},
    {.name = "ql_heavr22", .x = 130, .y = 140, .w = 13, .h = 5},
    {.name = "ql_heavr23", .x = 145, .y = 140, .w = 13, .h = 5},
    {.name = "ql_heavr24", .x = 160, .y = 140, .w = 13, .h = 5},
    {.name = "ql_heavr25", .x = 175, .y = 140, .w = 13, .h = 5},
    {.name = "ql_heavr26", .x = 190, .y = 140, .w = 13, .h = 5},
    {.name = "ql_rsltx21", .x = 25, .y = 164, .w = 175, .h = 5, .kind = Lbl, .only = SealedOnly},
    {.name = "ql_rsltx22", .x = 25, .y = 169, .w = 175, .h = 5, .kind = Lbl, .only = SealedOnly},
    {.name = "ql_rsltx23", .x = 25, .y = 174, .w = 175, .h = 5, .kind = Lbl, .only = SealedOnly},
    {.name = "ql_rsltx24", .x = 25, .y = 179, .w = 175, .h = 5},
    {.name = "qm_exmn221", .x = 10, .y = 185, .w = 50, .h = 45, .kind = Mem},
    {.name = "qm_rslt221", .x = 60, .y = 185, .w = 45, .h = 45, .kind = Mem},
    {.name = "qm_exmn222", .x = 105, .y = 185, .w = 50, .h = 45, .kind = Mem},
    {.name = "qm_rslt222", .x = 155, .y = 185, .w = 45, .h = 45, .kind = Mem},
    {.name = "qm_jugtp21", .x = 10, .y = 234, .w = 12, .h = 30, .kind = Mem},
    {.name = "qm_jugnm21", .x = 22, .y = 234, .w = 60, .h = 30, .kind = Mem},
    {.name = "qm_jugtx21", .x = 82, .y = 234, .w = 70, .h = 30, .kind = Mem},
    {.name = "qm_noxnm21", .x = 152, .y = 234, .w = 33, .h = 30, .kind = Mem},
    {.name = "qm_noxtp21", .x = 185, .y = 234, .w = 15, .h = 30, .kind = Mem},
    {.name = "ql_woktp21", .x = 10, .y = 265, .w = 190, .h = 5},
    {.name = "ql_orddt22", .x = 25, .y = 272, .w = 25, .h = 5},
    {.name = "ql_jugdt21", .x = 60, .y = 272, .w = 25, .h = 5},
    {.name = "ql_curdt21", .x = 95, .y = 272, .w = 25, .h = 5},
    {.name = "ql_ceonm21", .x = 130, .y = 272, .w = 25, .h = 5},
    {.name = "ql_mannm21", .x = 157, .y = 272, .w = 20, .h = 5},
    {.name = "ql_patnm22", .x = 180, .y = 272, .w = 20, .h = 5},
    {.name = "ql_docto2", .x = 25, .y = 278, .w = 100, .h = 5, .kind = Lbl, .only = KeptOnly},
    {.name = "QRImage2", .x = 190, .y = 270, .w = 8, .h = 8, .kind = Img, .only = KeptOnly},
    {.name = "ql_hosnm2", .x = 10, .y = 284, .w = 45, .h = 5},
    {.name = "ql_haddr2", .x = 57, .y = 284, .w = 100, .h = 5},
    {.name = "ql_hostel2", .x = 157, .y = 284, .w = 43, .h = 5, .kind = Lbl, .font = nullptr, .align = sealedRight},
};

// Places one page's table, given as a half-open range from begin up to but not including end. Both
// pages go through here, so they share the same memo font and the same choice of copy. Elements
// that are computed rather than listed, such as the hearing cells, are added separately.
void sealedPlaceAll(report::Band& band, Copy copy, const sealedPlace* begin, const sealedPlace* end)
{
    // Memos use 8 point where the page font is 9. The font is a local object passed by address, so
    // that pointer is valid only until this function returns.
    const Font small = Font::pt(QStringLiteral("굴림체"), 8);
    // The variant letter is matched with the mark in a row's only field. For the sealed copy it is
    // 'S', which selects the address block from ql_zipcod to ql_patnm2, while ql_eyetyp, the
    // doctor line and the image are marked 'K' for the kept copy. Rows without a mark belong to
    // both.
    report::placeAll(band, begin, end, {.variant = copy == Copy::Sealed ? SealedOnly : KeptOnly, .memoFont = &small});
}

// The hearing detail of the second-round page: a row per ear of cells under the
// stationery's alternating captions "기" and "골".
void sealedHearing(report::Band& band, Copy copy)
{
    for (int i = 1; i <= 14; ++i) {
        // The kept copy ends at cell 12, so ql_heal13, ql_heal14, ql_hear13 and ql_hear14 do not
        // exist on it. Code that fills the cells by name has to make the same distinction.
        if (copy == Copy::Kept && i >= 13)
            continue;
        // Cells start every 12.5 mm and are 11.5 wide, which leaves 1 mm between them. Cell 1
        // starts at 25; cell 14 starts at 187.5 and ends at 199, just inside the right edge of the
        // tables at 200. Cell 12, the last of the kept copy, ends at 174.
        const double x = 25 + (i - 1) * 12.5;
        // The number is padded to two digits with a zero, so the names run ql_heal01, ql_heal02
        // and so on; a name built without the zero would not match. The two rows lie at 150 and
        // 157, each 5 high.
        band.addLabel(QStringLiteral("ql_heal%1").arg(i, 2, 10, QLatin1Char('0')), {x, 150, 11.5, 5});
        band.addLabel(QStringLiteral("ql_hear%1").arg(i, 2, 10, QLatin1Char('0')), {x, 157, 11.5, 5});
    }
}

}  // namespace

// The caller becomes the owner of the form. On return the institution's line is filled, and on the
// kept copy the masks too; the other fields are placed but get no text here, so they are to be
// filled afterwards by element name.
std::unique_ptr<report::Form> MakeSealedSheetForm(Copy copy)
{
    // The form's name differs by copy, while the names of its reports and bands are the same for
    // both.
    auto form = std::make_unique<report::Form>(copy == Copy::Sealed ? QStringLiteral("TPRN060F2")
                                                                     : QStringLiteral("TPRN080F2"));
    // Adds one page to the form and returns a reference to it, so the band added next belongs to
    // that page and not to a temporary copy. The unit is set to millimetres here, which is what
    // gives the numbers in both tables their meaning.
    const auto page = [&](const QString& name) -> report::Report& {
        report::Report& r = form->addReport(name, report::PageSetup::a4Portrait(5), report::Unit::Mm);
        r.font = Font::pt(QStringLiteral("굴림체"), 9);
        return r;
    };
    // A4 is 297 mm high; a band of 287 leaves 10 mm, twice the 5 given to the page setup. One
    // title band holds the whole page, so every y in the table counts within this band.
    report::Band& first = page(QStringLiteral("QuickRep1")).addTitle(QStringLiteral("QRBand2"), 287);
    // The four item columns adjoin at 60, 105 and 155, so widening one means moving its
    // neighbours. They start at 172 and the judgement table at 234, which leaves kItemColumnHeight
    // at most 62 mm before the two overlap.
    sealedPlaceAll(first, copy, std::begin(kSealedPage1), std::end(kSealedPage1));
    // The title's row sets neither font nor alignment, so both are given here, after the table has
    // been placed and the label exists. The text is centred within its own box, 190 mm wide.
    first.report().form().label(QStringLiteral("ql_title1")).setFont(Font::pt(QStringLiteral("굴림체"), 14).setBold())
        .setAlign(report::Align::Center);
    report::Band& second = page(QStringLiteral("QuickRep2")).addTitle(QStringLiteral("QRBand1"), 287);
    sealedPlaceAll(second, copy, std::begin(kSealedPage2), std::end(kSealedPage2));
    // Fills the gap the second table leaves free: the row of ql_heavl21 ends at 145, these cells
    // take 150 to 162, and ql_rsltx21 follows at 164. Moving any of the three means checking the
    // other two.
    sealedHearing(second, copy);
    // Runs for either copy without a test, so each name in kItemMemos must be a memo that both
    // copies carry. The fixed row height applies to these item lists only; the judgement and agent
    // memos keep their own.
    for (const char* memo : kItemMemos)
        form->memo(QLatin1String(memo)).setRowHeight(kItemRowHeight);
    // Columns of one table keep their rows side by side, whatever wraps.
    const struct {
        // Memos with the same group name form one table. The left and right item lists have
        // separate groups, so a wrapped name in qm_exmtx1 pushes down qm_reslt1 but not qm_exmtx2.
        // The second page has group names of its own, which keeps its rows independent of the
        // first page.
        const char* group;
        // Such a list only refers to an array that lives as long as tables does. The rows can be
        // used within this function, but a row copied out of it would be left with a dangling
        // list.
        std::initializer_list<const char*> memos;
    } tables[] = {
        {"judgement", {"qm_jugtyp", "qm_jugnme", "qm_jugtxt"}},  {"agents", {"qm_noxnme", "qm_noxtyp"}},
        {"judgement2", {"qm_jugtp21", "qm_jugnm21", "qm_jugtx21"}}, {"agents2", {"qm_noxnm21", "qm_noxtp21"}},
        {"items1", {"qm_exmtx1", "qm_reslt1"}},   {"items2", {"qm_exmtx2", "qm_reslt2"}},
        {"items211", {"qm_exmn211", "qm_rslt211"}}, {"items212", {"qm_exmn212", "qm_rslt212"}},
        {"items221", {"qm_exmn221", "qm_rslt221"}}, {"items222", {"qm_exmn222", "qm_rslt222"}},
    };
    // Needs the memos of both pages in place, so it follows the two placing calls. A new column
    // joins its table by being added to the list above; left out, its rows would drift from the
    // others as soon as one text wraps.
    for (const auto& t : tables)
        for (const char* memo : t.memos)
            form->memo(QLatin1String(memo)).setRowGroup(QLatin1String(t.group));
    // The institution's line at the foot of both pages: name, address, telephone.
    const QString name = kit::InstitutionName(), address = kit::InstitutionAddress(),
                  phones = kit::InstitutionTelephone();
    // The digit completes the label names, as in ql_hosnm1 and ql_hosnm2. The three texts are read
    // once before the loop, so both pages show the same line, and the labels carry no copy mark,
    // so no test of the copy is needed.
    for (const char* n : {"1", "2"}) {
        form->setText(QStringLiteral("ql_hosnm") + QLatin1String(n), name);
        form->setText(QStringLiteral("ql_haddr") + QLatin1String(n), address);
        form->setText(QStringLiteral("ql_hostel") + QLatin1String(n), phones);
    }
    // These three labels are marked for the kept copy in the second table and are not placed on
    // the sealed one, hence the test. They get the same fixed asterisks whatever the visit holds.
    if (copy == Copy::Kept)
        for (const char* mask : {"ql_exmkn1", "ql_exmkn2", "ql_exmkn9"})
            form->setText(QLatin1String(mask), QStringLiteral("******"));
    return form;
}

}  // namespace sealedsheet
