/*
 * Lists the visits due for a second examination and turns the list into a workbook or a printed
 * register. bbt_SelectClick reads visits and findings, joins them by visit and day, and stores
 * display text and hidden key values together in the grid. The export and print steps work from
 * that grid, not from a new visit list, and use the hidden keys to read each row's detailed
 * findings. Sort key and direction live in the labels pn_sortyp and pn_sortp2, which a heading
 * click changes before reloading. Both outputs need a workplace code and name, checked by
 * CheckWorkplace.
 */
#include "screens/results/TEXM020F1.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/Codes.h"
#include "app/kit/Institution.h"
#include "app/kit/BusyCursor.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "screens/results/ResultScreenParts.h"
#include "ui_TEXM020F1.h"
#include "app/kit/ListGrid.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QKeyEvent>
#include "app/common/Utilities.h"
#include "app/dialogs/TQVPATSF1.h"
#include "app/dialogs/TQVSCOMF1.h"
#include "app/excel/ExcelExport.h"
#include "app/kit/ListStatus.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/db/Parallel.h"
#include "platform/db/PeriodParts.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/visit/FirstRounds.h"
#include "records/visit/RIMRESVMT.h"

namespace {

const qvs::ScreenRegistrar exm020Screen("EXM020F1", [](QWidget*) -> QWidget* { return new TEXM020F1(nullptr); });

const QStringList& exm020Heading()
{
    // The order is shared with the first cells built in bbt_SelectClick and with the column
    // numbers in AdvStringGrid1ClickCell; a heading moved here must move there too. The package
    // heading is later replaced by one carrying the row count.
    static const QStringList h = {"순번",     "진료일자", "수진번호", "수진자명", "주민등록번호", "성별",
                                  "연령",     "사부담",   "재검판정", "묶음명(0)", "부서명",      "사업장명",
                                  "상하구분", "검진형태", "검진종류", "검진차수", "사원번호",    "전화번호"};
    return h;
}

VisitKey exm020Key(const StringGrid& g, int row)
{
    // Rebuilds the key from the row's hidden cells, so the row must have been filled by
    // bbt_SelectClick. The order date is not part of this key; RowFindings passes it separately.
    return {.PATNUM = g.cells(TEXM020F1::VsPatnum, row),
            .EXMDAT = g.cells(TEXM020F1::VsExmdat, row),
            .EXMSBK = g.cells(TEXM020F1::VsExmsbk, row),
            .EXMTYP = g.cells(TEXM020F1::VsExmtyp, row),
            .EXMKND = g.cells(TEXM020F1::VsExmknd, row),
            .EXMSEQ = g.cells(TEXM020F1::VsExmseq, row)};
}

}  // namespace

namespace exm020 {

// "20240315" becomes "2024-03-15". The length is not checked: an empty date gives "--".
QString PeriodDate(const QString& d) { return d.mid(0, 4) + u'-' + d.mid(4, 2) + u'-' + d.mid(6, 2); }

QList<rlists::SheetCell> ExcludedSheet(const QString& workplaceName, const StringGrid& grid)
{
    QList<rlists::SheetCell> cells{{1, 4, QStringLiteral(" 2차 검진 대상자 명단 - ") + workplaceName}};
    // Sheet cells count from 1 and the title takes row 1, so grid cell (c, r) goes to row r + 4,
    // column c + 1. The heading lands in row 4 and the first visit in row 5, which is the 5 given
    // to MaskResidents. The two offsets must change together, or masking would start at the wrong
    // row.
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < TEXM020F1::ShownColumns; ++c)
            cells.append({r + 4, c + 1, grid.cells(c, r)});
    // The list goes to the workplace: the numbers below the heading masked.
    excel::MaskResidents(cells, TEXM020F1::VsResno + 1, 5);
    return cells;
}

QList<rlists::SheetCell> IncludedSheet(const QString& workplaceName, const QString& earliest, const QString& latest,
                                       const StringGrid& grid, const QList<QList<reexam::FindingItems>>& findings)
{
    QList<rlists::SheetCell> cells{
        {1, 4, QStringLiteral(" 2 차 검 진 대 상 자  명 단 - ") + workplaceName},
        {2, 1, QStringLiteral("1차 검진기간: ") + earliest + QStringLiteral(" ~ ") + latest},
        {3, 1, QStringLiteral("일련")},      {3, 2, QStringLiteral("2차 수검대상자")}, {3, 5, QStringLiteral("1차")},
        {3, 6, QStringLiteral("2차검진")},   {3, 7, QStringLiteral("연 락 처")},      {3, 9, QStringLiteral("가입자")},
        {4, 1, QStringLiteral("번호")},      {4, 2, QStringLiteral("성  명")},        {4, 3, QStringLiteral("검진일자")},
        {4, 4, QStringLiteral("주민등록번호")}, {4, 5, QStringLiteral("검진일자")},   {4, 6, QStringLiteral("대상질환")},
        {4, 7, QStringLiteral("(전화번호)")}, {4, 9, QStringLiteral("구  분")}};
    // Grid row 0 is the heading, so findings holds the entry of grid row r at r - 1. value() gives
    // an empty list when the index is out of range.
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (grid.cells(TEXM020F1::VsNumber, r).isEmpty())
            continue;
        // Titles and headings take sheet rows 1 to 4, and the first visit goes to row 6, leaving
        // row 5 free. The row comes from r and not from a counter, so a skipped blank grid row
        // leaves a gap in the sheet.
        const int x = r + 5;
        cells.append({x, 1, grid.cells(TEXM020F1::VsNumber, r)});
        cells.append({x, 2,
                      grid.cells(TEXM020F1::VsPatnme, r) + u'\n' + grid.cells(TEXM020F1::VsPatnum, r) +
                          QStringLiteral("\n\n") + grid.cells(TEXM020F1::VsKindText, r)});
        cells.append({x, 3, QString()});
        // This sheet is not passed through MaskResidents, so the number has to be masked cell by
        // cell here.
        cells.append({x, 4, ResidentNoMasked(grid.cells(TEXM020F1::VsResno, r))});
        cells.append({x, 5, grid.cells(TEXM020F1::VsOrddat, r)});
        cells.append({x, 6, reexam::TargetDiseaseText(findings.value(r - 1))});
        cells.append({x, 7, grid.cells(TEXM020F1::VsTelno1, r)});
        cells.append({x, 9, grid.cells(TEXM020F1::VsSubscriber, r)});
    }
    return cells;
}

RegisterRow RegisterRowOf(const StringGrid& g, int row, const QList<reexam::FindingItems>& findings)
{
    RegisterRow d;
    d.PATNME = g.cells(TEXM020F1::VsPatnme, row);
    d.PATNUM = g.cells(TEXM020F1::VsPatnum, row);
    d.kindText = g.cells(TEXM020F1::VsKindText, row);
    d.resno = g.cells(TEXM020F1::VsResno, row);
    d.orddat = g.cells(TEXM020F1::VsOrddat, row);
    // The cell holds "○" or nothing, so its being filled serves as the flag.
    d.workplacePays = !g.cells(TEXM020F1::VsCustyp, row).isEmpty();
    d.findingLines = reexam::RegisterMemoLines(findings);
    // Lines and line count must come from the same findings, or the two would disagree for the
    // row.
    d.lineCount = reexam::RegisterLineCount(findings);
    d.TELNO1 = g.cells(TEXM020F1::VsTelno1, row);
    d.TELNO2 = g.cells(TEXM020F1::VsTelno2, row);
    d.instp1 = g.cells(TEXM020F1::VsSubscriber, row);
    return d;
}

}  // namespace exm020

TEXM020F1::TEXM020F1(QWidget* parent) : QWidget(parent), ui(new Ui::TEXM020F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    StringGrid* g = ui->AdvStringGrid1;
    g->setColCount(VisitColumns);
    // The columns past the shown ones carry keys and values for export and print. They are hidden,
    // not left out, because later steps read them back with cells().
    for (int c = ShownColumns; c < VisitColumns; ++c)
        g->setColumnHidden(c, true);
    rlists::ResetGrid(g, exm020Heading());
    auto* exctyp = new QButtonGroup(this);
    exctyp->addButton(ui->rg_exctyp_0, 0);
    exctyp->addButton(ui->rg_exctyp_1, 1);
    ui->rg_exctyp_0->setChecked(true);
    const QDate today = qvs::today();
    ui->dtp_FromDate->setDate(today);
    ui->dtp_ToDate->setDate(today);
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TEXM020F1::bbt_SelectClick);
    connect(ui->bbt_excel, &QPushButton::clicked, this, &TEXM020F1::bbt_excelClick);
    connect(ui->bbt_print, &QPushButton::clicked, this, &TEXM020F1::bbt_printClick);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TEXM020F1::bbt_cstClick);
    connect(ui->bbt_pat, &QPushButton::clicked, this, &TEXM020F1::bbt_patClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    // A name belongs only to the code it was picked for, so any change of the code drops it and
    // CheckWorkplace then refuses to export or print. textChanged also fires on setText, so code
    // that sets both must set the name after the code.
    connect(ui->ed_cst, &QLineEdit::textChanged, this, [this] { ui->pn_cst->clear(); });
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TEXM020F1::bbt_cstClick);
    connect(ui->ed_pat, &QLineEdit::returnPressed, this, &TEXM020F1::bbt_patClick);
    connect(ui->ed_pat, &QLineEdit::textChanged, this, [this](const QString& t) {
        // The examinee labels are cleared only when the number is blank; while a number is being
        // edited they keep the previous examinee's details.
        if (!t.trimmed().isEmpty())
            return;
        for (QLabel* l : {ui->pn_pat, ui->pn_res, ui->pn_sex, ui->pn_age})
            l->clear();
    });
    connect(g, &StringGrid::cellClicked, this, &TEXM020F1::AdvStringGrid1ClickCell);
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TEXM020F1::~TEXM020F1() = default;

void TEXM020F1::FormShow()
{
    rlists::ResetGrid(ui->AdvStringGrid1, exm020Heading());
    kit::FillCodes(ui->cbx_sbk, QStringLiteral("SBK"));
    kit::FillCodes(ui->cbx_typ, QStringLiteral("TYP"));
    kit::FillCodes(ui->cbx_knd, QStringLiteral("KND"));
    kit::FillCodes(ui->cbx_seq, QStringLiteral("SEQ"));
    ui->ed_pat->setFocus();
    bbt_SelectClick();
}

void TEXM020F1::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F5)
        bbt_SelectClick();
    else
        QWidget::keyPressEvent(e);
}

void TEXM020F1::bbt_SelectClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    // Emptied before the reads, so a search that finds nothing does not leave the previous rows on
    // screen.
    rlists::ResetGrid(g, exm020Heading());
    const QString patnum = ui->ed_pat->text().trimmed();
    QDate from = ui->dtp_FromDate->date();
    // With an examinee number the search starts 1095 days earlier: 2024-03-15 becomes 2021-03-16.
    // Only the local date moves; the date field keeps what the user chose.
    if (!patnum.isEmpty())
        from = from.addDays(-1095);
    kit::BusyCursor busy;
    const QString fromDate = from.toString(QStringLiteral("yyyyMMdd"));
    const QString toDate = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"));
    const QString sbkCode = kit::ComboCode(ui->cbx_sbk), typCode = kit::ComboCode(ui->cbx_typ),
                  kndCode = kit::ComboCode(ui->cbx_knd), seqCode = kit::ComboCode(ui->cbx_seq);
    const QString custcd = ui->ed_cst->text().trimmed();
    const QString sort = ui->pn_sortyp->text(), direction = ui->pn_sortp2->text();
    // The visits and the re-examination findings of the period are independent
    // reads: they run at once (periodReadsAtOnce), and one after the other the
    // findings only where a visit is listed.
    const int parts = db::periodReadsAtOnce(fromDate, toDate);
    RIMRESVMT r;
    RIMJUDGMT f;
    // Starting at -1 makes a read that did not run look like one without rows: NoneListed gets
    // true for n, and the loop over m does not start.
    int n = -1, m = -1;
    // The lambdas capture locals by reference and may run on other threads, so each writes only
    // its own record object and count. None of these locals may be used before runEachInParallel
    // has returned.
    const std::function<void()> reads[] = {
        [&] {
            n = r.ListForReexamNotice(fromDate, toDate, sbkCode, typCode, kndCode, seqCode, {}, custcd, patnum, sort,
                                      direction);
        },
        [&] {
            // The order of the test matters. When the reads run at once, parts > 1 settles it and
            // n is not touched while the other read may be writing it. One after the other, the
            // visits come first in the array, so n is already set.
            if (parts > 1 || n > 0)
                m = f.ListByJudgeClassForPeriod(fromDate, toDate, sbkCode, typCode, kndCode, seqCode, custcd, patnum,
                                                QStringLiteral("R"));
        },
    };
    db::runEachInParallel(parts, reads);
    if (kit::NoneListed(ui->StatusBar1, n <= 0)) {
        busy.release();
        return;
    }
    // Code names once per list.
    const auto [sbk, typ, knd, seq] = kit::VisitCodeNames();
    auto kindName = [&](const QString& c) { return knd.value(c); };
    // The findings by visit.
    QHash<VisitDay, QStringList> findingNames;
    // The names of one visit and day gather under one key in the order read. They are joined later
    // with commas for the shown cell and with line breaks for a hidden one.
    for (int j = 0; j < m; ++j)
        findingNames[VisitDay::at(f, j)] << f.JUGNME[j];
    // A second round takes the package of its first round.
    const FirstRounds firsts =
        FirstRounds::read(r, n, fromDate, toDate, sbkCode, typCode, kndCode, custcd, patnum);
    g->setRowCount(n + 1);
    std::vector<QStringList> rows;
    rows.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        const QString resno = r.RESNUM[i];
        // The age is the one on the day of the visit, not today's, so an old visit keeps its age
        // however late it is listed.
        const auto [sex, age] = SexAgeOnVisitDay(resno, r.ORDDAT[i]);
        const VisitKey k = VisitKey::at(r, i);
        const QStringList names = findingNames.value(VisitDay(k, r.ORDDAT[i]));
        const FirstRound* first = firsts.of(r, i);
        // A second round without a first round found gets an empty package. This code feeds only
        // the hidden kind text; the shown package name is still the visit's own.
        const QString pkg = k.EXMSEQ == u"2" ? (first ? first->package : QString()) : QString(r.PKGCOD[i]);
        // The cells are placed by position, so their order must match the shown columns and
        // exm020Heading(). A value added in the middle would shift all those after it.
        QStringList cells = {QString(),
                             fmt::Dashed(r.ORDDAT[i]),
                             k.PATNUM,
                             r.PATNME[i],
                             resno.left(6) + u'-' + resno.mid(6, 7),
                             sex,
                             age,
                             r.CUSTYP[i] == u"Y" ? QStringLiteral("○") : QString(),
                             names.join(QStringLiteral(", ")),
                             r.PKGNME[i],
                             r.DEPTNM[i],
                             r.CUSTNM[i],
                             sbk.value(k.EXMSBK),
                             typ.value(k.EXMTYP),
                             knd.value(k.EXMKND),
                             seq.value(k.EXMSEQ),
                             r.EMPNUM[i],
                             r.TELNO2[i] + QStringLiteral(" / ") + r.TELNO1[i]};
        // Pads up to VsExmdat so that the hidden block starts at its column even if fewer cells
        // are shown. The values added next are again placed by position, in the order of the
        // hidden columns.
        while (cells.size() < VsExmdat)
            cells << QString();
        cells << QStringList{k.EXMDAT,
                             k.EXMSBK,
                             k.EXMTYP,
                             k.EXMKND,
                             k.EXMSEQ,
                             r.ORDDAT[i],
                             r.ORDSEQ[i],
                             r.JUGDOT[i],
                             r.JUGDAT[i],
                             r.INSUNO[i],
                             r.OPENNO[i],
                             r.INSTP1[i],
                             reexam::SubscriberLabel(r.INSTP1[i]),
                             r.TELNO1[i],
                             r.TELNO2[i],
                             names.join(QStringLiteral("\r\n")),
                             reexam::KindText(pkg, kindName)};
        rows.push_back(std::move(cells));
    }
    // Six thousand rows of a year go in in one pass, the grid told of them once.
    static const QHash<int, Qt::Alignment> centred = kit::ColumnAlignment(
        {VsNumber, VsOrddat, VsPatnum, VsPatnme, VsResno, VsSex, VsAge, VsCustyp, VsSbk, VsTyp, VsKnd, VsSeq},
        Qt::AlignCenter);
    // The lambda returns a reference into rows, so rows must stay alive and unchanged until the
    // call returns. The declared return type avoids copying a list for each row.
    kit::FillListRows(g, n, [&rows](int i) -> const QStringList& { return rows[size_t(i)]; }, centred);
    // Set only after a filled load; the ResetGrid at the start of the next search brings back the
    // plain heading.
    g->setCells(VsPkgnme, 0, rlists::CountHeading(exm020Heading()[VsPkgnme], n));
    busy.release();
}

void TEXM020F1::AdvStringGrid1ClickCell(int row, int col)
{
    // Row 0 is the heading; clicks on visits do nothing here.
    if (row != 0)
        return;
    static const QHash<int, QString> keys = {{1, "ORD"}, {2, "PNO"}, {3, "PNM"}, {10, "DPT"}};
    if (keys.contains(col))
        ui->pn_sortyp->setText(keys.value(col));
    // The direction flips on every heading click, also when a different column is chosen, and any
    // value but "A" turns into "A". A column without a sort key flips it too but does not reload,
    // so that change shows at the next search.
    ui->pn_sortp2->setText(ui->pn_sortp2->text() == u"A" ? QStringLiteral("D") : QStringLiteral("A"));
    if (keys.contains(col))
        bbt_SelectClick();
}

void TEXM020F1::bbt_cstClick()
{
    if (!kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        return;
    // The address parts come from the global result list, so they must be read before another
    // dialog can replace them. The label is kept for the register's heading, which takes its
    // address line from it.
    ui->pn_addres->setText(G_RetItems[6] + u' ' + G_RetItems[7]);
    bbt_SelectClick();
}

void TEXM020F1::bbt_patClick()
{
    if (kit::PickExaminee(this, ui->ed_pat,
                          {.name = ui->pn_pat, .residentNo = ui->pn_res, .sex = ui->pn_sex, .age = ui->pn_age}))
        bbt_SelectClick();
}

bool TEXM020F1::CheckWorkplace()
{
    if (ui->ed_cst->text().trimmed().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("사업장 정보가 없습니다."));
        ui->ed_cst->setFocus();
        return false;
    }
    // The code alone is not enough: typing one clears the name, and the sheet titles and the
    // register print that name.
    if (ui->pn_cst->text().trimmed().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("사업장명이 없습니다."));
        ui->ed_cst->setFocus();
        return false;
    }
    return true;
}

void TEXM020F1::Period(QString* earliest, QString* latest) const
{
    RIMRESVMT r;
    const QString from = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd"));
    const QString to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"));
    // The out values are written only when a row is found, so callers start with empty strings and
    // then show just " ~ ". The round is fixed at "1" whatever cbx_seq holds, because the sheet
    // labels this the first round's period.
    if (r.DateRangeByPackagePattern(from, to, kit::ComboCode(ui->cbx_sbk), kit::ComboCode(ui->cbx_typ),
                                    kit::ComboCode(ui->cbx_knd), QStringLiteral("1"),
                                    ui->ed_cst->text().trimmed()) > 0) {
        *earliest = exm020::PeriodDate(r.ORDDAT);
        *latest = exm020::PeriodDate(r.ORDDT2);
    }
}

QList<QList<reexam::FindingItems>> TEXM020F1::RowFindings() const
{
    QList<QList<reexam::FindingItems>> out;
    const StringGrid* g = ui->AdvStringGrid1;
    // Each grid row below the heading gets exactly one entry, an empty one for a blank row. That
    // keeps entry r - 1 in step with grid row r, which both the sheet and the register rely on.
    // Findings are read once per filled row, so the time taken grows with the list.
    for (int r = 1; r < g->rowCount(); ++r)
        out << (g->cells(VsNumber, r).isEmpty() ? QList<reexam::FindingItems>{}
                                         : reexam::ReadFindingItems(exm020Key(*g, r), g->cells(VsKeyOrddat, r)));
    return out;
}

void TEXM020F1::bbt_excelClick()
{
    const StringGrid* g = ui->AdvStringGrid1;
    // qMax keeps the test off the heading, whose text would count as filled, and off a negative
    // row when nothing is selected.
    if (g->cells(VsOrddat, qMax(1, g->currentRow())).isEmpty())
        return kit::NothingToExport(this);
    if (!CheckWorkplace())
        return;
    QList<rlists::SheetCell> cells;
    // The plain list needs neither the period nor the detailed findings, so those reads are made
    // only for the other form.
    if (ui->rg_exctyp_1->isChecked()) {
        cells = exm020::ExcludedSheet(ui->pn_cst->text(), *g);
    } else {
        QString earliest, latest;
        Period(&earliest, &latest);
        cells = exm020::IncludedSheet(ui->pn_cst->text(), earliest, latest, *g, RowFindings());
    }
    // cells is captured by reference and written once the file name is known; it must outlive the
    // call.
    ExportWorkbook(this, [&](const QString& file) { return rlists::WriteSheet(file, cells); });
}

exm020::RegisterHeading TEXM020F1::RegisterHeadingNow() const
{
    exm020::RegisterHeading h;
    RIMOCODMT hos;
    // Rows that are not found leave their fields empty, and the heading is still built.
    if (hos.SelectByKey(QStringLiteral("HOS"), QStringLiteral("H01")) > 0)
        h.hosnum = hos.DTLTYP;
    h.hosnme = kit::InstitutionName();
    RIMCUSTMT c;
    if (c.SelectByKey(ui->ed_cst->text().trimmed(), QStringLiteral("1")) > 0) {
        const QString saupno = c.SAUPNO;
        if (!saupno.isEmpty())
            h.saupno = saupno.mid(0, 3) + u'-' + saupno.mid(3, 2) + u'-' + saupno.mid(5, 5);
        h.telno1 = c.TELNO1;
        h.telno2 = c.FAXSNO;
    }
    QString earliest, latest;
    Period(&earliest, &latest);
    h.logo = G_LogoImage;
    h.Locatenm = kit::CentreLine(h.hosnme);
    h.custnm = ui->pn_cst->text();
    h.addrs1 = ui->pn_addres->text();
    h.addrs2 = kit::InstitutionAddress();
    h.hostel = kit::InstitutionTelephone();
    h.orddat = earliest + QStringLiteral(" ~ ") + latest;
    return h;
}

void TEXM020F1::bbt_printClick()
{
    const StringGrid* g = ui->AdvStringGrid1;
    // An empty list ends quietly here, while a missing workplace is reported by CheckWorkplace.
    // The empty test comes first, so no workplace message appears when there is nothing to print.
    if (g->cells(VsNumber, qMax(1, g->currentRow())).isEmpty() || !CheckWorkplace())
        return;
    const QList<QList<reexam::FindingItems>> findings = RowFindings();
    QList<exm020::RegisterRow> rows;
    for (int r = 1; r < g->rowCount(); ++r)
        if (!g->cells(VsNumber, r).isEmpty())
            rows << exm020::RegisterRowOf(*g, r, findings.value(r - 1));
    const auto form = exm020::MakeRegister(RegisterHeadingNow(), rows);
    const report::Document doc = report::layout(*form);
    report::Output out;
    out.preview = ui->cbx_prntyp->isChecked();
    out.jobName = QStringLiteral("2차 검진 대상자 관리대장");
    out.parent = this;
    const report::OutputResult res = out.run(doc);
    ui->StatusBar1->showMessage(res.summary());
}
