// Times the report engine on its two large cases and prints the peak memory:
// a register of 10,000 rows (about 500 pages) laid out and written as PDF, and
// a one-page table of 1,748 named count labels filled, laid out and written.
//
//   build/qvs_bench_report [rows] [rounds]
#include "platform/report/Layout.h"
#include "platform/report/Pdf.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace report;

namespace {

// Peak resident memory of the process so far, in MiB (Linux).
double peakMiB()
{
    // The kernel's status file is plain text with one field per line. If it can't be opened, the
    // result is 0, so the report shows 0 MiB and the run goes on.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // The wanted line looks like "VmHWM:   204800 kB". Cutting six characters drops the tag,
    // trimming drops the padding, and the first word is the size in kB, so this example gives 200
    // MiB.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// A register in the pixel unit: a heading of captions, one 40 px row per
// examinee with eight fields between vertical rules, page numbers "n / m".
std::unique_ptr<Form> makeRegister()
{
    // The caller owns the form. The timed functions find the report again by the name QuickRep1,
    // so a rename here must be made there too.
    auto form = std::make_unique<Form>(QStringLiteral("TPRN150F2"));
    Report& r = form->addReport(QStringLiteral("QuickRep1"), PageSetup::a4Portrait(10), Unit::Px);
    r.font = Font::px(QStringLiteral("굴림체"), 12);
    const double w = r.bandWidth();
    // Nine edges make eight columns: column c runs from cols[c] to cols[c + 1], so column 3 is 90
    // px wide, from 200 to 290. The last edge is the band width, which gives the address column
    // whatever is left after 580.
    const double cols[] = {0, 40, 140, 200, 290, 400, 490, 580, w};
    const char* const heads[] = {"연번",         "검진구분", "가입자구분", "수진자명",
                                 "주민등록번호", "검진일자", "발송일자",   "발    송    지"};
    // The order here is the order of the cells in registerRows and of the names in the print
    // handler. Moving a column means changing all three and the captions.
    const char* const fields[] = {"ql_seqnum", "ql_exmseq", "ql_instyp", "ql_patnme",
                                  "ql_resnum", "ql_orddat", "ql_prndat", "ql_addres"};
    Band& head = r.addPageHeader(QStringLiteral("QRBand4"), 110);
    head.addLabel(QStringLiteral("ql_title"), {0, 10, w, 30}, QStringLiteral(" 건강검진 결과통보서 발송대장 "),
                  Font::px(QStringLiteral("굴림체"), 24).setBold())
        .setAlign(Align::Center);
    head.addBox(QStringLiteral("sh_head"), {0, 80, w, 30});
    for (int c = 0; c < 8; ++c)
        head.addLabel(QStringLiteral("ql_head%1").arg(c), {cols[c], 88, cols[c + 1] - cols[c], 16},
                      QString::fromUtf8(heads[c]))
            .setAlign(Align::Center);
    Band& detail = r.addDetail(QStringLiteral("QRBand2"), 40);
    // Text is inset 3 px from the rules on both sides: column 0 gets x 3 and width 34. A 16 px
    // label at y 12 sits in the middle of the 40 px row.
    for (int c = 0; c < 8; ++c) {
        detail.addLabel(QString::fromLatin1(fields[c]), {cols[c] + 3, 12, cols[c + 1] - cols[c] - 6, 16})
            .setAlign(c == 7 ? Align::Left : Align::Center);
        detail.addVLine(QStringLiteral("sh_vert%1").arg(c), {cols[c], 0, 1, 40});
    }
    // Eight columns need a ninth rule to close the right edge. It starts at w - 1 so that its 1 px
    // width stays inside the band.
    detail.addVLine(QStringLiteral("sh_vert8"), {w - 1, 0, 1, 40});
    detail.addHLine(QStringLiteral("sh_bottom"), {0, 40, w, 0});
    // Copies the current row into the labels by name, cell 3 going to ql_patnme. The name list is
    // repeated as a static because a lambda without captures can't use the local array above.
    detail.onPrint([](BandPrint& p) {
        static const char* const names[] = {"ql_seqnum", "ql_exmseq", "ql_instyp", "ql_patnme",
                                            "ql_resnum", "ql_orddat", "ql_prndat", "ql_addres"};
        for (int c = 0; c < 8; ++c)
            p.form.setText(QString::fromLatin1(names[c]), p.cell(c));
    });
    r.addPageFooter(QStringLiteral("QRBand5"), 30)
        .addPageNumber(QStringLiteral("ql_page"), {0, 8, w, 16}, QStringLiteral("-  {n} / {m}  -"))
        .setAlign(Align::Center);
    return form;
}

QList<QStringList> registerRows(int n)
{
    QList<QStringList> rows;
    rows.reserve(n);
    // The values vary by remainder, so rows differ without random data and runs are repeatable.
    // Row i = 1234 gets number 1235, a name ending in 234 and a serial padded to 001234.
    for (int i = 0; i < n; ++i)
        rows << QStringList{QString::number(i + 1),
                            QStringLiteral("일반+특수(1차)"),
                            i % 3 ? QStringLiteral("직장") : QStringLiteral("지역"),
                            QStringLiteral("홍길동%1").arg(i % 1000),
                            QStringLiteral("800101-1%1").arg(i % 1000000, 6, 10, QLatin1Char('0')),
                            QStringLiteral("2024-05-02"),
                            QStringLiteral("2024-05-20"),
                            QStringLiteral("서울특별시 종로구 대학로 %1길 %2").arg(i % 50).arg(i % 300)};
    return rows;
}

// Ninety-two rows of nineteen count labels "ql_va<rr><cc>" under their captions.
std::unique_ptr<Form> makeFindingsTable()
{
    auto form = std::make_unique<Form>(QStringLiteral("TPRN030F3"));
    Report& r = form->addReport(QStringLiteral("QuickRep1"), PageSetup::a4Portrait(10), Unit::Mm);
    r.font = Font::pt(QStringLiteral("굴림체"), 5);
    Band& b = r.addTitle(QStringLiteral("QRBand1"), 277);
    // The grid just fits the page inside its 10 mm margins: 92 rows of 2.8 mm from 15 end at 272.6
    // of 277 mm, and 19 columns of 6.8 mm from 60 end at 189.2 of 190 mm.
    const double rowH = 2.8, top = 15;
    for (int c = 0; c < 19; ++c)
        b.addLabel(QStringLiteral("ql_cap%1").arg(c + 1), {60 + c * 6.8, 8, 6.8, 3}, QString::number(c + 1))
            .setAlign(Align::Center);
    for (int rr = 1; rr <= 92; ++rr) {
        b.addLabel(QStringLiteral("ql_code%1").arg(rr), {0, top + (rr - 1) * rowH, 10, rowH},
                   QString::number(100 + rr));
        b.addLabel(QStringLiteral("ql_name%1").arg(rr), {10, top + (rr - 1) * rowH, 50, rowH},
                   QStringLiteral("질병 유소견자 %1").arg(rr));
        b.addHLine(QStringLiteral("sh_row%1").arg(rr), {0, top + rr * rowH, 190, 0});
        // Both numbers are padded to two digits to keep names unique: unpadded, row 1 column 12
        // and row 11 column 2 would both end in 112. The labels start without text, and
        // runFindings fills them by the same pattern.
        for (int cc = 1; cc <= 19; ++cc)
            b.addLabel(QStringLiteral("ql_va%1%2").arg(rr, 2, 10, QLatin1Char('0')).arg(cc, 2, 10, QLatin1Char('0')),
                       {60 + (cc - 1) * 6.8, top + (rr - 1) * rowH, 6.5, rowH})
                .setAlign(Align::Right);
    }
    return form;
}

// Times are in seconds. A phase that isn't timed on its own stays 0, and pages is -1 when the PDF
// could not be written.
struct Timing {
    double fill = 0, layout = 0, pdf = 0;
    int pages = 0;
};

// Laid out and written page by page, without the whole document in memory.
Timing runRegisterStreamed(int rows, const QString& path)
{
    Timing t;
    QElapsedTimer clock;
    clock.start();
    // The fill time covers building the form and generating the rows as well as handing them over.
    auto form = makeRegister();
    form->report(QStringLiteral("QuickRep1")).setRows(RowSource::fromRows(registerRows(rows)));
    t.fill = clock.nsecsElapsed() / 1e9;
    clock.restart();
    // This call takes the report itself, not a finished Document, so layout and writing can't be
    // timed apart. The layout figure stays 0 and the total still compares with runRegister.
    const PdfResult r = writePdf(QList<Report*>{&form->report(QStringLiteral("QuickRep1"))}, path);
    t.pdf = clock.nsecsElapsed() / 1e9;  // layout included
    t.pages = r.ok ? r.pages : -1;
    return t;
}

Timing runRegister(int rows, const QString& path)
{
    Timing t;
    QElapsedTimer clock;
    clock.start();
    auto form = makeRegister();
    form->report(QStringLiteral("QuickRep1")).setRows(RowSource::fromRows(registerRows(rows)));
    t.fill = clock.nsecsElapsed() / 1e9;
    clock.restart();
    // The whole laid-out document is held until the function returns, which is what the peak
    // memory of these rounds shows.
    const Document doc = layout(*form);
    t.layout = clock.nsecsElapsed() / 1e9;
    clock.restart();
    const PdfResult r = writePdf(doc, path);
    t.pdf = clock.nsecsElapsed() / 1e9;
    t.pages = r.ok ? r.pages : -1;
    return t;
}

Timing runFindings(const QString& path)
{
    Timing t;
    QElapsedTimer clock;
    clock.start();
    auto form = makeFindingsTable();
    // Products divisible by 7 are left blank, so the table mixes filled and empty labels: row 5
    // column 4 shows 20, row 3 column 7 shows nothing.
    for (int rr = 1; rr <= 92; ++rr)
        for (int cc = 1; cc <= 19; ++cc)
            form->setText(QStringLiteral("ql_va%1%2").arg(rr, 2, 10, QLatin1Char('0')).arg(cc, 2, 10, QLatin1Char('0')),
                          (rr * cc) % 7 ? QString::number(rr * cc) : QString());
    t.fill = clock.nsecsElapsed() / 1e9;
    clock.restart();
    const Document doc = layout(*form);
    t.layout = clock.nsecsElapsed() / 1e9;
    clock.restart();
    const PdfResult r = writePdf(doc, path);
    t.pdf = clock.nsecsElapsed() / 1e9;
    t.pages = r.ok ? r.pages : -1;
    return t;
}

// The verdict compares the sum of the three phases with the limit and is text for the reader; it
// does not change the exit status.
void print(const char* name, const Timing& t, double limit)
{
    const double total = t.fill + t.layout + t.pdf;
    std::printf("%-34s %4d pages  fill %6.3f s  layout %6.3f s  pdf %6.3f s  total %6.3f s  (limit %.0f s: %s)\n", name,
                t.pages, t.fill, t.layout, t.pdf, total, limit, total < limit ? "ok" : "OVER");
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so the variable must be set
    // before that. A value given by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Text that isn't a number becomes 0. With 0 rounds the loops are skipped and just the last
    // memory line is printed.
    const int rows = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 2;
    QTemporaryDir dir;
    // Streamed first, so that its peak memory is not the document's.
    for (int i = 0; i < rounds; ++i) {
        print(qPrintable(QStringLiteral("register, %1 rows, streamed").arg(rows)),
              runRegisterStreamed(rows, dir.filePath("register.pdf")), 10);
        std::printf("%-34s peak memory %.0f MiB\n", "", peakMiB());
    }
    for (int i = 0; i < rounds; ++i) {
        print(qPrintable(QStringLiteral("register, %1 rows, document").arg(rows)),
              runRegister(rows, dir.filePath("register.pdf")), 10);
        std::printf("%-34s peak memory %.0f MiB\n", "", peakMiB());
    }
    // The peak is a high-water mark that never falls, so the figure printed after these rounds
    // still includes the registers run before them.
    for (int i = 0; i < rounds; ++i)
        print("findings table, 1,748 labels", runFindings(dir.filePath("findings.pdf")), 1);
    std::printf("%-34s peak memory %.0f MiB\n", "", peakMiB());
    return 0;
}
