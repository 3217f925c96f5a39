/*
 * Shows two lists for one LabourOfficeFilter, workplaces on tab 0 and an industry summary on the
 * other, and lets marked workplaces of a group be given an industry code. bbt_SelectClick loads
 * the current tab; a click in the summary loads that group's workplaces into a side panel, but
 * only while the panel is visible. Grid rows and the lists behind them are tied by position: row r
 * of the summary belongs to groups_[r - 1] and row r of the workplace list to listed_[r - 1].
 * Sorting or removing rows in a grid alone would break that link.
 */
#include "screens/claims/TREQ100F1.h"
#include "platform/core/Today.h"
#include "ui_TREQ100F1.h"

#include "app/common/Utilities.h"
#include "app/excel/ListExport.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListGrid.h"
#include "app/kit/ListStatus.h"
#include "app/kit/RowMarks.h"
#include "app/kit/Search.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/db/Errors.h"
#include "platform/grid/StringGrid.h"
#include "screens/claims/TransmissionRules.h"

#include <QDate>

namespace {

const qvs::ScreenRegistrar req100Registration("REQ100F1", [](QWidget* parent) -> QWidget* {
    return new TREQ100F1(parent);
});

void req100Widths(StringGrid* g, const QStringList& headings)
{
    // A column gets its heading's pixel width plus 16, kept between 40 and 240: a 20 pixel heading
    // gives 36 and becomes 40, 100 gives 116, and 300 gives 316 and becomes 240.
    for (int c = 0; c < headings.size(); ++c)
        g->setColumnWidth(c, std::clamp(g->fontMetrics().horizontalAdvance(headings[c]) + 16, 40, 240));
}

}  // namespace

TREQ100F1::TREQ100F1(QWidget* parent) : QWidget(parent), ui(new Ui::TREQ100F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    kit::ResetListGrid(ui->AdvStringGrid1, req100::StatusHeadings(), StatusColumns);
    kit::ResetListGrid(ui->AdvStringGrid2, req100::SummaryHeadings(), SummaryColumns);
    // Four headings are given for ten columns, since LsMark is 9 and ListColumns follows it as 10.
    // The row marker below keeps its mark in column 9.
    kit::ResetListGrid(ui->AdvStringGrid3, {"순번", "사업장명(0)", "종목코드", "종목명"}, ListColumns);
    req100Widths(ui->AdvStringGrid1, req100::StatusHeadings());
    req100Widths(ui->AdvStringGrid2, req100::SummaryHeadings());
    ui->AdvStringGrid3->setColumnWidth(LsNumber, 40);
    ui->AdvStringGrid3->setColumnWidth(LsName, 140);
    ui->AdvStringGrid3->setColumnWidth(LsIndustry, 70);
    marks_ = new kit::RowMarker(ui->AdvStringGrid3, LsMark, true);

    connect(ui->bbt_Select, &QPushButton::clicked, this, &TREQ100F1::bbt_SelectClick);
    connect(ui->bbt_excel2, &QPushButton::clicked, this, &TREQ100F1::bbt_excel2Click);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TREQ100F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TREQ100F1::bbt_cstClick);
    // textChanged also fires on setText, unlike textEdited. Code that fills such a pair therefore
    // has to set the code first and the name second; the other way round the name would be wiped
    // at once. The office and industry fields below follow the same rule.
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    connect(ui->bbt_jbgscd, &QPushButton::clicked, this, &TREQ100F1::bbt_jbgscdClick);
    connect(ui->ed_jbgscd, &QLineEdit::returnPressed, this, &TREQ100F1::bbt_jbgscdClick);
    connect(ui->ed_jbgscd, &QLineEdit::textChanged, ui->pn_jbgsnm, &QLabel::clear);
    connect(ui->bbt_upjocd, &QPushButton::clicked, this, &TREQ100F1::bbt_upjocdClick);
    connect(ui->ed_upjocd, &QLineEdit::returnPressed, this, &TREQ100F1::bbt_upjocdClick);
    connect(ui->ed_upjocd, &QLineEdit::textChanged, ui->ed_upjonm, &QLineEdit::clear);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TREQ100F1::bbt_insertClick);
    kit::UpperCaseAsTyped({ui->ed_cst, ui->ed_jbgscd});
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    kit::WireGridMouse(this, ui->AdvStringGrid2,
                       {.click = [this](int, int) { AdvStringGrid2Click(); },
                        .press = [this](int button, int, int, int) {
                            if (button == Qt::RightButton)
                                AdvStringGrid2RightPress();
                        }});
    kit::WireGridMouse(this, ui->AdvStringGrid3, {.click = [this](int, int) { AdvStringGrid3Click(); }});
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TREQ100F1::~TREQ100F1() = default;

void TREQ100F1::FormShow()
{
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid2, ui->AdvStringGrid3})
        ClearGrid(g);
    kit::FillCodeFilters({{ui->cbx_sbk, "SBK"}, {ui->cbx_typ, "TYP"}, {ui->cbx_knd, "KND"}, {ui->cbx_seq, "SEQ"}},
                         kit::NoCodes::Keep);
    const QDate today = qvs::today();
    ui->ed_curryy->setText(QString::number(today.year()));
    // The period opens as 1 January of the current year through today, so on a day in May it
    // covers a little over four months.
    ui->dtp_FromDate->setDate(QDate(today.year(), 1, 1));
    ui->dtp_ToDate->setDate(today);
    ui->PageControl1->setCurrentIndex(0);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

LabourOfficeFilter TREQ100F1::filter() const
{
    // The industry code field is left out on purpose of the filter's shape: it holds the value to
    // be written to marked workplaces and does not narrow either list.
    return {.ORDDAT = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd")),
            .ORDDT2 = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd")),
            .EXMSBK = kit::ComboCode(ui->cbx_sbk),
            .EXMTYP = kit::ComboCode(ui->cbx_typ),
            .EXMKND = kit::ComboCode(ui->cbx_knd),
            .EXMSEQ = kit::ComboCode(ui->cbx_seq),
            .CUSTCD = ui->ed_cst->text().trimmed(),
            .JBGSCD = ui->ed_jbgscd->text().trimmed(),
            .EXAMYY = ui->ed_curryy->text().trimmed()};
}

void TREQ100F1::bbt_SelectClick()
{
    const LabourOfficeFilter f = filter();
    try {
        if (ui->PageControl1->currentIndex() == 0) {
            StringGrid* g = ui->AdvStringGrid1;
            // The grid is brought to zero rows before the load, so a load that fails or finds
            // nothing does not leave the previous answer on display.
            kit::SizeListGrid(g, StName, QStringLiteral("사업장명("), 0);
            QList<QStringList> rows;
            {
                kit::BusyCursor busy;
                rows = req100::LoadStatus(f);
            }
            if (kit::NoneListed(ui->StatusBar1, rows.isEmpty())) {
                return;
            }
            kit::SizeListGrid(g, StName, QStringLiteral("사업장명("), int(rows.size()));
            // Grid row 0 is the heading, so result r goes to row r + 1.
            for (int r = 0; r < rows.size(); ++r)
                g->setRow(r + 1, rows[r]);
            kit::AlignColumns(g, {0, 2, 6}, Qt::AlignHCenter);
            // Columns 7 to 19 are right-aligned as figures, 13 of the 20.
            QList<int> counts;
            for (int c = 7; c < StatusColumns; ++c)
                counts << c;
            kit::AlignColumns(g, counts, Qt::AlignRight | Qt::AlignVCenter);
            return;
        }
        StringGrid* g = ui->AdvStringGrid2;
        kit::SizeListGrid(g, SmName, QStringLiteral("산업별("), 0);
        // Cleared together with the grid: if the load throws or comes back empty, no group codes
        // of an earlier summary remain for AdvStringGrid2Click to use.
        groups_.clear();
        req100::Summary s;
        {
            kit::BusyCursor busy;
            s = req100::LoadSummary(f);
        }
        if (kit::NoneListed(ui->StatusBar1, s.rows.isEmpty())) {
            return;
        }
        kit::SizeListGrid(g, SmName, QStringLiteral("산업별("), int(s.rows.size()));
        // One row for the heading and one for the total: 5 groups need 7 rows, with the groups in
        // 1 to 5 and the total in 6. The count passed for the heading just above leaves the total
        // out.
        g->setRowCount(int(s.rows.size()) + 2);
        for (int r = 0; r < s.rows.size(); ++r)
            g->setRow(r + 1, s.rows[r]);
        g->setRow(int(s.rows.size()) + 1, s.total);
        // Stored only once the rows are in place, in the same order, because the click handler
        // finds a group's code by row number.
        groups_ = s.groups;
        QList<int> counts;
        for (int c = 1; c < SummaryColumns; ++c)
            counts << c;
        kit::AlignColumns(g, counts, Qt::AlignRight | Qt::AlignVCenter);
    } catch (const trx::BadValue& e) {
        qvs::showError(this, {}, e);
    } catch (const db::DbError& e) {
        // A read: the summary by industry.
        qvs::showError(this, {}, e);
    }
}

namespace {

struct Req100Sheet {
    report::RowSource rows;
    ListSheet sheet;
};

Req100Sheet req100SheetOf(const Ui::TREQ100F1& ui)
{
    // Tab 0 gives the status sheet and a different index the summary. The rows come from the grid
    // that is on display, so an export runs no query of its own.
    const bool status = ui.PageControl1->currentIndex() == 0;
    const QString title = req100::SheetTitle(status ? req100::Tab::Status : req100::Tab::Summary,
                                             ui.dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd")),
                                             ui.dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd")));
    StringGrid* g = status ? ui.AdvStringGrid1 : ui.AdvStringGrid2;
    return {kit::GridExcelList(g, status ? int(TREQ100F1::StatusColumns) : int(TREQ100F1::SummaryColumns)),
            ListSheet{.title = title, .titleColumn = 2}};
}

}  // namespace

bool TREQ100F1::writeSheet(const QString& fileName) const
{
    // Built by the same function as the button's export, so the two cannot differ in title,
    // columns or rows.
    const Req100Sheet s = req100SheetOf(*ui);
    return WriteListWorkbook(s.rows, s.sheet, fileName);
}

void TREQ100F1::bbt_excel2Click()
{
    const Req100Sheet s = req100SheetOf(*ui);
    ExportListToExcel(this, s.rows, s.sheet);
}

void TREQ100F1::bbt_cstClick()
{
    // No pick, or a pick with an empty code, leaves the fields and the list as they were.
    // Otherwise the code is set before the name and the current tab is loaded again.
    if (const std::optional<kit::Pick> pick =
            kit::Search(this, kit::SearchKind::Workplace, {.text = ui->ed_cst->text().trimmed(), .code1 = "1"})) {
        if (pick->code.isEmpty())
            return;
        ui->ed_cst->setText(pick->code);
        ui->pn_cst->setText(pick->name);
        bbt_SelectClick();
    }
}

void TREQ100F1::bbt_jbgscdClick()
{
    if (const std::optional<kit::Pick> pick = kit::Search(
            this, kit::SearchKind::LabourOffice, {.text = ui->ed_jbgscd->text().trimmed(), .code1 = "JBG"})) {
        if (pick->code.isEmpty())
            return;
        ui->ed_jbgscd->setText(pick->code);
        ui->pn_jbgsnm->setText(pick->name);
        bbt_SelectClick();
    }
}

void TREQ100F1::bbt_upjocdClick()
{
    // No reload follows here, because the industry code is input for bbt_insertClick and not a
    // filter.
    if (const std::optional<kit::Pick> pick = kit::Search(
            this, kit::SearchKind::Industry, {.text = ui->ed_upjocd->text().trimmed(), .code1 = "UPJ"})) {
        if (pick->code.isEmpty())
            return;
        ui->ed_upjocd->setText(pick->code);
        ui->ed_upjonm->setText(pick->name);
    }
}

void TREQ100F1::AdvStringGrid2RightPress()
{
    if (ui->pn_cstviw->isVisible()) {
        ui->pn_cstviw->hide();
        return;
    }
    // Shown first, because AdvStringGrid2Click returns without loading while the panel is hidden.
    ui->pn_cstviw->show();
    AdvStringGrid2Click();
}

void TREQ100F1::AdvStringGrid2Click()
{
    StringGrid* g = ui->AdvStringGrid2;
    const int row = g->currentRow();
    // Leaves the panel as it is for the heading, for a row with a blank workplace cell and while
    // the panel is closed, which also spares a query on each click in the summary.
    if (row < 1 || g->cells(SmWorkplaces, row).trimmed().isEmpty() || !ui->pn_cstviw->isVisible())
        return;
    StringGrid* list = ui->AdvStringGrid3;
    kit::SizeListGrid(list, LsName, QStringLiteral("사업장명("), 0);
    try {
        kit::BusyCursor busy;
        // value() returns an empty string for an index past the end of groups_ where operator[]
        // would not be allowed. With 5 codes, a click on the total in row 6 asks for index 5 and
        // gets that empty string.
        listed_ = req100::LoadWorkplaceList(filter(), groups_.value(row - 1));
    } catch (const db::DbError& e) {
        // A read: the group's workplaces.
        qvs::showError(this, {}, e);
        return;
    }
    if (!listed_.isEmpty()) {
        kit::SizeListGrid(list, LsName, QStringLiteral("사업장명("), int(listed_.size()));
        for (int r = 0; r < listed_.size(); ++r)
            list->setRow(r + 1, listed_[r].cells);
        kit::AlignColumns(list, {LsNumber, LsIndustry}, Qt::AlignHCenter);
    }
    marks_->repaint();
    // The grid's current row now stands for a different workplace, or for none, so the industry
    // fields are filled again from it.
    AdvStringGrid3Click();
}

void TREQ100F1::AdvStringGrid3Click()
{
    StringGrid* list = ui->AdvStringGrid3;
    const int row = list->currentRow();
    // Both fields are emptied before the row is checked, so a click on the heading or a blank row
    // does not leave the code of the workplace chosen before.
    ui->ed_upjocd->clear();
    ui->ed_upjonm->clear();
    if (row < 1 || list->cells(LsName, row).trimmed().isEmpty())
        return;
    ui->ed_upjocd->setText(list->cells(LsIndustry, row).trimmed());
    ui->ed_upjonm->setText(list->cells(LsIndustryName, row).trimmed());
}

void TREQ100F1::bbt_insertClick()
{
    StringGrid* list = ui->AdvStringGrid3;
    const int current = list->currentRow();
    // The current row must hold a workplace, yet it is not itself what gets written: only rows
    // with a mark are collected below.
    if (current < 1 || list->cells(LsName, current).trimmed().isEmpty())
        return;
    const QString code = ui->ed_upjocd->text().trimmed(), name = ui->ed_upjonm->text().trimmed();
    QList<req100::ListedWorkplace> marked;
    QList<int> rows;
    // Bounded by the grid and by listed_, as both are read with the same r. marked and rows grow
    // in step, so marked[k] is the workplace shown in grid row rows[k].
    for (int r = 1; r < list->rowCount() && r <= listed_.size(); ++r)
        if (!list->cells(LsMark, r).trimmed().isEmpty()) {
            marked << listed_[r - 1];
            rows << r;
        }
    const QString notSaved = QStringLiteral("종목을 저장하지 않았습니다.");
    if (!kit::WriteOrTell(this, notSaved, [&] {
            // Lives inside the lambda, so it is destroyed when the write ends or throws, before
            // WriteOrTell has control again.
            const kit::ProgressUndone undone(ui->StatusBar1, notSaved);
            // The callback's k counts from 1 within the marked rows, not within the grid. With
            // rows 2 and 5 marked, k = 2 gives rows[1] = 5 and so listed_[4]. The number before
            // the arrow is the count of listed rows, not of marked ones.
            req100::UpdateIndustry(marked, code, name, [&](int k) {
                const int r = rows[k - 1];
                ui->StatusBar1->showMessage(QString::number(list->rowCount() - 1) + QStringLiteral(" ==> ") +
                                            QString::number(r) + QLatin1Char(' ') + listed_[r - 1].CUSTCD.trimmed() +
                                            QLatin1Char(' ') + list->cells(LsName, r).trimmed() +
                                            QStringLiteral(" 자료가 처리 되었습니다."));
            });
        }))
        return;
    // Reached only after the write succeeded. The grid and listed_ are changed alike, so the list
    // shows the new industry without another query.
    for (int r : rows) {
        list->setCells(LsIndustry, r, code);
        list->setCells(LsIndustryName, r, name);
        listed_[r - 1].cells[LsIndustry] = code;
        listed_[r - 1].cells[LsIndustryName] = name;
    }
}
