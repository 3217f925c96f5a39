#include "screens/tools/THEL030F2.h"

#include "platform/core/Format.h"
#include "platform/report/Form.h"
#include "platform/report/Places.h"

namespace hel030 {

namespace {

using report::Align;
using report::Place;

const report::Font hel030Body = report::Font::pt("굴림체", 9);
const report::Font hel030Small = report::Font::pt("굴림체", 8);
const report::Font hel030Section = report::Font::pt("굴림체", 11).setBold();
const report::Font hel030Title = report::Font::pt("굴림체", 18).setBold().setUnderline();

// The section captions of the classes, in their order on the page.
const char* const kHel030Sections[hel::NoticeClasses] = {"◈ 흉부방사선 ◈", "◈ 간장질환 ◈",
                                                        "◈ DMF, TCE, 납, DMAA ◈", "◈ 빈혈 ◈"};

// The listed columns' left edges and widths on the landscape page.
struct Hel030Column {
    const char* heading;
    double x, w;
};
const Hel030Column kHel030Columns[] = {{"순번", 0, 10},      {"검진일자", 10, 22}, {"사원번호", 32, 22},
                                       {"사원명", 54, 26},   {"나이", 80, 10},     {"성별", 90, 10},
                                       {"검사결과", 100, 55}, {"소    견", 155, 50}, {"통보일자", 205, 22},
                                       {"통보자", 227, 18},  {"담당자", 245, 18},  {"비    고", 263, 14}};

void hel030Logo(report::Form& f, const QString& name, const QString& file)
{
    if (file.isEmpty())
        f.image(name).clearPicture();
    else
        f.setPicture(name, file);
}

QStringList hel030Lines(const QString& text)
{
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

void hel030ExamineeReport(report::Form& form)
{
    report::Report& r =
        form.addReport(QStringLiteral("QuickRep1"), report::PageSetup::a4Portrait().margins(10, 10, 10, 10),
                       report::Unit::Mm);
    r.font = hel030Body;
    report::Band& head = r.addPageHeader(QStringLiteral("QRBand1"), 66);
    report::placeAll(head, {{"QRImage1", 0, 0, 40, 10.6, Place::Image},
                            {"ql_title", 0, 12, 190, 10, Place::Label, 0, " 즉시 통보 현황 ", &hel030Title,
                             Align::Center, 0, 0, Place::Fixed},
                            {"qs_idbox", 0, 25, 190, 40, Place::Box, 0, nullptr, nullptr, {}, 0, 0.3},
                            {"ql_patnmelb", 2, 27, 20, 5, Place::Label, 0, "성    명"},
                            {"ql_patnme", 22, 27, 40, 5},
                            {"ql_empnumlb", 64, 27, 18, 5, Place::Label, 0, "사원번호"},
                            {"ql_empnum", 82, 27, 30, 5},
                            {"ql_resnolb", 114, 27, 18, 5, Place::Label, 0, "주민번호"},
                            {"ql_resno", 132, 27, 40, 5},
                            {"ql_telnolb", 2, 34, 20, 5, Place::Label, 0, "전화번호"},
                            {"ql_telno", 22, 34, 40, 5},
                            {"ql_ipsadtlb", 64, 34, 18, 5, Place::Label, 0, "입사일자"},
                            {"ql_ipsadt", 82, 34, 30, 5},
                            {"ql_custnmlb", 2, 41, 20, 5, Place::Label, 0, "사업장명"},
                            {"ql_custnm", 22, 41, 90, 5},
                            {"ql_deptnmlb", 114, 41, 18, 5, Place::Label, 0, "부 서 명"},
                            {"ql_deptnm", 132, 41, 56, 5},
                            {"ql_pkgnmelb", 2, 48, 20, 5, Place::Label, 0, "유해인자"},
                            {"qm_pkgnme", 22, 48, 166, 16, Place::Memo, 0, nullptr, &hel030Small}});

    // One band per class that has a result, in class order.
    report::Band& section = r.addDetail(QStringLiteral("QRBand2"), 36);
    report::placeAll(section, {{"ql_section", 0, 1, 190, 6, Place::Label, 0, nullptr, &hel030Section},
                               {"qs_resultbox", 0, 8, 94, 27, Place::Box, 0, nullptr, nullptr, {}, 0, 0.3},
                               {"ql_resultlb", 2, 9, 40, 5, Place::Label, 0, "⊙ 검사결과"},
                               {"qm_result", 2, 15, 90, 19, Place::Memo},
                               {"qs_remarkbox", 96, 8, 94, 27, Place::Box, 0, nullptr, nullptr, {}, 0, 0.3},
                               {"ql_remarklb", 98, 9, 40, 5, Place::Label, 0, "⊙ 소견"},
                               {"qm_remark", 98, 15, 90, 19, Place::Memo}});
    section.onPrint([](report::BandPrint& p) {
        p.form.setText(QStringLiteral("ql_section"), p.cell(0));
        p.form.setLines(QStringLiteral("qm_result"), hel030Lines(p.cell(1)));
        p.form.setLines(QStringLiteral("qm_remark"), hel030Lines(p.cell(2)));
    });

    report::Band& foot = r.addPageFooter(QStringLiteral("QRBand7"), 62);
    report::placeAll(foot, {{"ql_orddatlb", 0, 1, 20, 5, Place::Label, 0, "검진일자"},
                            {"ql_orddat", 20, 1, 30, 5},
                            {"ql_hosnmelb", 52, 1, 20, 5, Place::Label, 0, "검진기관"},
                            {"ql_hosnme", 72, 1, 70, 5},
                            {"ql_doctorlb", 0, 8, 20, 5, Place::Label, 0, "검 진 의"},
                            {"ql_doctor", 20, 8, 40, 5},
                            {"ql_docsignlb", 62, 8, 25, 5, Place::Label, 0, "서명 또는 인"},
                            {"QRImage2", 88, 5, 20, 12, Place::Image},
                            {"ql_caldatlb", 0, 19, 20, 5, Place::Label, 0, "통보일자"},
                            {"ql_caldat", 20, 19, 30, 5},
                            {"ql_calnmelb", 52, 19, 20, 5, Place::Label, 0, "담 당 자"},
                            {"ql_calnme", 72, 19, 30, 5},
                            {"ql_telno1lb", 104, 19, 20, 5, Place::Label, 0, "전화번호"},
                            {"ql_telno1", 124, 19, 50, 5},
                            {"ql_chieflb", 0, 26, 20, 5, Place::Label, 0, "부 서 장"},
                            {"ql_chiefsign", 20, 26, 30, 5, Place::Label, 0, "서명 또는 인"},
                            {"ql_calnm2lb", 52, 26, 20, 5, Place::Label, 0, "통 보 자"},
                            {"ql_calnm2", 72, 26, 30, 5},
                            {"ql_legend", 0, 33, 190, 0, Place::HLine, 0, nullptr, nullptr, {}, 0, 0.2},
                            {"ql_leg1", 0, 35, 46, 4, Place::Label, 0, "흉부방사선", &hel030Small},
                            {"ql_leg11", 0, 40, 46, 4, Place::Label, 0, "1. 폐종양", &hel030Small},
                            {"ql_leg12", 0, 44, 46, 4, Place::Label, 0, "2. 폐결핵(CT recom)", &hel030Small},
                            {"ql_leg13", 0, 48, 46, 4, Place::Label, 0, "3. 결절", &hel030Small},
                            {"ql_leg14", 0, 52, 46, 4, Place::Label, 0, "4. ILD", &hel030Small},
                            {"ql_leg2", 48, 35, 46, 4, Place::Label, 0, "간장질환", &hel030Small},
                            {"ql_leg21", 48, 40, 46, 4, Place::Label, 0, "1. r-GTP : 400 이상", &hel030Small},
                            {"ql_leg22", 48, 44, 46, 4, Place::Label, 0, "2. S-GOT : 200 이상", &hel030Small},
                            {"ql_leg23", 48, 48, 46, 4, Place::Label, 0, "3. S-GPT : 200 이상", &hel030Small},
                            {"ql_leg3", 96, 35, 46, 4, Place::Label, 0, "DMF, TCE, 납, DMAA", &hel030Small},
                            {"ql_leg31", 96, 40, 46, 4, Place::Label, 0, "간장질환 문제시", &hel030Small},
                            {"ql_leg32", 96, 44, 46, 4, Place::Label, 0, " - C1 이상", &hel030Small},
                            {"ql_leg4", 144, 35, 46, 4, Place::Label, 0, "빈    혈", &hel030Small},
                            {"ql_leg41", 144, 40, 46, 4, Place::Label, 0, "혈색소 ", &hel030Small},
                            {"ql_leg42", 144, 44, 46, 4, Place::Label, 0, " 남: 10 이하", &hel030Small},
                            {"ql_leg43", 144, 48, 46, 4, Place::Label, 0, " 여: 8 이하", &hel030Small}});
}

void hel030WorkplaceList(report::Form& form)
{
    report::Report& r =
        form.addReport(QStringLiteral("QuickRep2"), report::PageSetup::a4Landscape().margins(10, 10, 10, 10),
                       report::Unit::Mm);
    r.font = hel030Body;
    report::Band& head = r.addPageHeader(QStringLiteral("QRBand8"), 34);
    report::placeAll(head, {{"QRImage3", 0, 0, 40, 10.6, Place::Image},
                            {"ql_title2", 0, 10, 277, 10, Place::Label, 0, nullptr, &hel030Title, Align::Center, 0,
                             0, Place::Fixed},
                            {"ql_clsnme", 157, 21, 120, 5, Place::Label, 0, nullptr, nullptr, Align::Right, 0, 0,
                             Place::Fixed},
                            {"ql_headtop", 0, 27, 277, 0, Place::HLine, 0, nullptr, nullptr, {}, 0, 0.3},
                            {"ql_headbot", 0, 33.5, 277, 0, Place::HLine, 0, nullptr, nullptr, {}, 0, 0.3}});
    int k = 0;
    for (const Hel030Column& c : kHel030Columns)
        head.addLabel(QStringLiteral("ql_head%1").arg(k++), {c.x, 28.5, c.w, 4}, QString::fromUtf8(c.heading))
            .setAlign(Align::Center)
            .setAutoSize(false);

    report::Band& line = r.addDetail(QStringLiteral("QRBand5"), 10);
    const auto col = [](int i) { return kHel030Columns[i]; };
    report::placeAll(line, {{"ql_no", col(0).x, 1, col(0).w, 4, Place::Label, 0, nullptr, nullptr, Align::Center},
                            {"ql_orddat2", col(1).x, 1, col(1).w, 4, Place::Label, 0, nullptr, nullptr, Align::Center},
                            {"ql_empnum2", col(2).x + 1, 1, col(2).w - 1, 4},
                            {"ql_patnme2", col(3).x + 1, 1, col(3).w - 1, 4},
                            {"ql_phone2", col(3).x + 1, 5, col(3).w - 1, 4, Place::Label, 0, nullptr, &hel030Small},
                            {"ql_age2", col(4).x, 1, col(4).w, 4, Place::Label, 0, nullptr, nullptr, Align::Center},
                            {"ql_sex2", col(5).x, 1, col(5).w, 4, Place::Label, 0, nullptr, nullptr, Align::Center},
                            {"qm_result2", col(6).x + 1, 1, col(6).w - 2, 8, Place::Memo, 0, nullptr, &hel030Small,
                             {}, 0, 0, Place::Stretch},
                            {"qm_remark2", col(7).x + 1, 1, col(7).w - 2, 8, Place::Memo, 0, nullptr, &hel030Small,
                             {}, 0, 0, Place::Stretch},
                            {"ql_caldat2", col(8).x, 1, col(8).w, 4, Place::Label, 0, nullptr, nullptr, Align::Center},
                            {"ql_user2", col(9).x + 1, 1, col(9).w - 1, 4},
                            {"ql_contact2", col(10).x + 1, 1, col(10).w - 1, 4},
                            {"ql_bigo2", col(11).x + 1, 1, col(11).w - 1, 4},
                            {"ql_closing", 0, 10, 277, 0, Place::HLine, 0, nullptr, nullptr, {}, 0, 0.3}});
    for (int i = 0; i <= int(std::size(kHel030Columns)); ++i) {
        const double x = i < int(std::size(kHel030Columns)) ? kHel030Columns[i].x : 277;
        line.addVLine(QStringLiteral("ql_rule%1").arg(i), {x, 0, 0, 10});
    }
    line.onPrint([](report::BandPrint& p) {
        const std::pair<const char*, int> labels[] = {{"ql_no", LcNumber},       {"ql_orddat2", LcOrddat},
                                                      {"ql_empnum2", LcEmpnum},  {"ql_patnme2", LcPatnme},
                                                      {"ql_phone2", LcPhone},    {"ql_age2", LcAge},
                                                      {"ql_sex2", LcSex},        {"ql_caldat2", LcCaldat},
                                                      {"ql_user2", LcNotifier}};
        for (const auto& [name, cell] : labels)
            p.form.setText(QLatin1String(name), p.cell(cell));
        p.form.setLines(QStringLiteral("qm_result2"), hel030Lines(p.cell(LcResult)));
        p.form.setLines(QStringLiteral("qm_remark2"), hel030Lines(p.cell(LcRemark)));
        p.form.setText(QStringLiteral("ql_contact2"), p.cell(ListCells));  // after the line's own cells
        p.form.setEnabled(QStringLiteral("ql_closing"), p.isLastRow());
    });

    report::Band& foot = r.addPageFooter(QStringLiteral("QRBand9"), 8);
    foot.addPageNumber(QStringLiteral("QRSysData1"), {0, 2, 277, 4}, QStringLiteral("-  {n}  -"))
        .setAlign(Align::Center);
    foot.addLabel(QStringLiteral("ql_hosnme2"), {177, 2, 100, 4}).setAlign(Align::Right).setAutoSize(false);
}

}  // namespace

QList<QStringList> WorkplaceLines(const QList<hel::NoticeRow>& rows)
{
    QList<QStringList> out;
    for (int i = 0; i < rows.size(); ++i) {
        const hel::NoticeRow& r = rows[i];
        QStringList line(ListCells);
        line[LcNumber] = QString::number(i + 1);
        line[LcOrddat] = fmt::Dashed(r.visit.ORDDAT);
        line[LcEmpnum] = r.EMPNUM;
        line[LcPatnme] = r.PATNME;
        line[LcPhone] = r.TELNO2.trimmed().isEmpty() ? r.TELNO1 : r.TELNO2;
        line[LcAge] = r.age;
        line[LcSex] = r.sex;
        line[LcResult] = r.result;
        line[LcRemark] = r.REMARK;
        line[LcCaldat] = fmt::Dashed(r.CALDAT);
        line[LcNotifier] = r.USERNM;
        out.append(line);
    }
    if (out.isEmpty())
        out.append(QStringList(ListCells));
    return out;
}

std::unique_ptr<report::Form> MakeNoticeForm()
{
    auto form = std::make_unique<report::Form>(QStringLiteral("THEL030F2"));
    hel030ExamineeReport(*form);
    hel030WorkplaceList(*form);
    return form;
}

void FillExamineeReport(report::Form& f, const ExamineeReport& r)
{
    const hel::NoticeReportData& d = r.data;
    hel030Logo(f, QStringLiteral("QRImage1"), r.logoFile);
    f.setText(QStringLiteral("ql_patnme"), d.PATNME);
    f.setText(QStringLiteral("ql_empnum"), d.EMPNUM);
    f.setText(QStringLiteral("ql_resno"), d.RESNO.isEmpty() ? QString() : d.RESNO.left(6) + u'-' + d.RESNO.mid(6, 1));
    f.setText(QStringLiteral("ql_telno"), d.phone);
    f.setText(QStringLiteral("ql_ipsadt"), fmt::Dashed(d.IPSADT));
    f.setText(QStringLiteral("ql_custnm"), r.custnm);
    f.setText(QStringLiteral("ql_deptnm"), d.DEPTNM);
    f.setLines(QStringLiteral("qm_pkgnme"), hel030Lines(r.pkgnme));

    QList<QStringList> sections;
    for (int c = 0; c < hel::NoticeClasses; ++c)
        if (!d.results[c].isEmpty())
            sections.append({QString::fromUtf8(kHel030Sections[c]), d.results[c], d.remarks[c]});
    f.report(QStringLiteral("QuickRep1")).setRows(report::RowSource::fromRows(sections));

    f.setText(QStringLiteral("ql_orddat"), fmt::Dashed(r.ORDDAT));
    f.setText(QStringLiteral("ql_hosnme"), d.institution);
    f.setText(QStringLiteral("ql_doctor"), r.doctorName);
    hel030Logo(f, QStringLiteral("QRImage2"), r.stampFile);
    f.setText(QStringLiteral("ql_caldat"), fmt::Dashed(r.caldat));
    f.setText(QStringLiteral("ql_calnme"), r.calnme);
    f.setText(QStringLiteral("ql_telno1"), r.telno1);
    f.setText(QStringLiteral("ql_calnm2"), r.calnm2);
}

void FillWorkplaceList(report::Form& f, const WorkplaceList& l)
{
    hel030Logo(f, QStringLiteral("QRImage3"), l.logoFile);
    f.setText(QStringLiteral("ql_title2"), u' ' + l.custnm + QStringLiteral(" 즉시 통보자 현황 "));
    f.setText(QStringLiteral("ql_clsnme"), l.className);
    f.setText(QStringLiteral("ql_hosnme2"), l.institution);
    // The contact person stands on every line.
    QList<QStringList> lines = l.lines;
    for (QStringList& line : lines)
        line.append(l.contact);
    f.report(QStringLiteral("QuickRep2")).setRows(report::RowSource::fromRows(lines));
}

}  // namespace hel030
