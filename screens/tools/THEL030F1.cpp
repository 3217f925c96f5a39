/*
 * Lists the visits of the active tab's notice class and ties the follow-up panel, saving and
 * printing to the chosen row. bbt_SelectClick reads the criteria, stores the result in listed_ for
 * that tab, fills its grid and calls LoadRow, which copies the current row into loaded_ and the
 * panel. Saving and cancelling act on loaded_ and then search again, so the grid shows what is
 * stored. The examinee's print draws on loaded_, the workplace's on listed_. Rows are matched by
 * position alone, so grid row r + 1 must stay entry r of listed_.
 */
#include "screens/tools/THEL030F1.h"

#include "platform/core/Today.h"
#include "ui_THEL030F1.h"

#include "app/common/Utilities.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/Institution.h"
#include "app/kit/ListGrid.h"
#include "app/kit/ListStatus.h"
#include "app/kit/Radios.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Form.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "records/master/RIMCUSTMT.h"
#include "screens/tools/THEL030F2.h"

#include <QButtonGroup>
#include <QDate>

namespace {

// The parent offered by the registry is dropped and the screen is created without one;
// WA_DeleteOnClose, set in the constructor, makes closing it delete it.
const qvs::ScreenRegistrar hel030Screen("HEL030F1", [](QWidget*) -> QWidget* { return new THEL030F1(nullptr); });

// The eleven headings follow the NoticeColumn order, and the one at NcResult carries the class
// name with the count. A new column needs its place in the enum, here, in the widths and in the
// setRow call of bbt_SelectClick.
QStringList hel030Heading(int tab, const QString& count)
{
    return {"순번",     "검진일자", "수진번호", "수진자명", "나이",
            "성별",     hel::NoticeClassName(tab) + u'(' + count + u')',
            "통보일자", "소견내용", "사업장명", "묶음명"};
}
const QList<int> kHel030Widths = {34, 74, 70, 60, 34, 34, 300, 74, 200, 120, 160};
const QList<int> kHel030Centred = {THEL030F1::NcNumber, THEL030F1::NcOrddat, THEL030F1::NcPatnum,
                                   THEL030F1::NcPatnme, THEL030F1::NcAge,    THEL030F1::NcSex,
                                   THEL030F1::NcCaldat};

}  // namespace

THEL030F1::THEL030F1(QWidget* parent) : QWidget(parent), ui(new Ui::THEL030F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    caltyp_ = kit::NumberedRadios(ui->rg_caltyp, 0);
    prntyp_ = kit::NumberedRadios(ui->rg_prntyp, 0);
    // Tab t belongs to grid(t) and to the label named pn_banner followed by t + 1, so tab 0 takes
    // pn_banner1. The labels are found by that name at run time, so renaming one in the form
    // breaks this without a compile error.
    for (int t = 0; t < hel::NoticeClasses; ++t) {
        StringGrid* g = grid(t);
        kit::PrepareListGrid(g, hel030Heading(t, QStringLiteral("0")), kHel030Widths, NoticeColumns);
        connect(g, &StringGrid::cellClicked, this, [this] { LoadRow(); });
        findChild<QLabel*>(QStringLiteral("pn_banner%1").arg(t + 1))->setText(hel::NoticeBanner(t));
    }
    kit::WireWorkplaceListStrip(this, ui.get());
    connect(ui->bbt_insert, &QPushButton::clicked, this, &THEL030F1::bbt_insertClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &THEL030F1::bbt_deleteClick);
    // The follow-up radios and the tabs search at once. The print-type radios are not wired here;
    // their state is read when a search or a print starts.
    connect(caltyp_, &QButtonGroup::idClicked, this, [this] { bbt_SelectClick(); });
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this] { bbt_SelectClick(); });
    // Enter walks the follow-up panel down to the text.
    const std::pair<QLineEdit*, QWidget*> enterTo[] = {{ui->ed_addres, ui->ed_calnme},
                                                       {ui->ed_calnme, ui->ed_telno1},
                                                       {ui->ed_telno1, ui->ed_telno2},
                                                       {ui->ed_telno2, ui->mm_remark},
                                                       {ui->ed_calnm2, ui->mm_remark}};
    for (const auto& [from, to] : enterTo)
        connect(from, &QLineEdit::returnPressed, to, [to] { to->setFocus(); });
    kit::SelectAllOnClick(this, {ui->ed_cst, ui->ed_addres, ui->ed_calnme, ui->ed_telno1, ui->ed_telno2,
                                 ui->ed_calnm2});
    // Both buttons wait for LoadRow, which enables them once the current grid row matches a listed
    // visit.
    ui->bbt_insert->setEnabled(false);
    ui->bbt_delete->setEnabled(false);
    kit::OnFirstShow(this, [this] { FormShow(); });
}

THEL030F1::~THEL030F1() = default;

// The tab must lie in 0 to 3, as the array is indexed unchecked; activeTab() clamps its value for
// this.
StringGrid* THEL030F1::grid(int tab) const
{
    StringGrid* const grids[] = {ui->AdvStringGrid1, ui->AdvStringGrid2, ui->AdvStringGrid3, ui->AdvStringGrid4};
    return grids[tab];
}

// A tab widget without a current page reports -1, which becomes 0 here, so the result can index
// grid() and listed_.
int THEL030F1::activeTab() const
{
    return qBound(0, ui->PageControl1->currentIndex(), hel::NoticeClasses - 1);
}

void THEL030F1::setCaption(int tab, const QString& count)
{
    ui->PageControl1->setTabText(tab, hel::NoticeClassName(tab) + u'(' + count + u')');
}

void THEL030F1::status(const QString& text)
{
    ui->StatusBar1->showMessage(text);
}

// Runs once, on the first show. The dates and combos must be set before the counting and the
// search at the end, because both take their criteria from these widgets.
void THEL030F1::FormShow()
{
    ClearFollowUpFields();
    FillCodeCombos();
    const QDate today = qvs::today();
    {
        // Setting the two dates must not set off whatever listens to them while the period is half
        // changed; the search below runs when both stand.
        const QSignalBlocker from(ui->dtp_FromDate), to(ui->dtp_ToDate);
        ui->dtp_FromDate->setDate(today.addDays(-90));
        ui->dtp_ToDate->setDate(today);
    }
    ui->dtp_caldat->setDate(today);
    {
        // Without the block, moving to the first tab would start a search through currentChanged
        // ahead of the one at the end.
        const QSignalBlocker tabs(ui->PageControl1);
        ui->PageControl1->setCurrentIndex(0);
    }
    for (int t = 0; t < hel::NoticeClasses; ++t)
        setCaption(t, QStringLiteral("0"));
    {
        kit::BusyCursor busy;
        // Gives every tab its count for the opening period. When no counts come back the zeros
        // stay. Later searches renew the caption of the active tab only, so another tab keeps its
        // number until it is opened.
        if (const auto counts = hel::CountNotices(hel::Ymd(ui->dtp_FromDate->date()), hel::Ymd(ui->dtp_ToDate->date())))
            for (int t = 0; t < hel::NoticeClasses; ++t)
                setCaption(t, counts->at(t));
    }
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
    bbt_SelectClick();
}

// Empties the texts but puts the signed-in user in as notifier. The notification date and loaded_
// are not touched, so the date keeps its last value and printing still has its visit.
void THEL030F1::ClearFollowUpFields()
{
    ui->pn_custnm->clear();
    ui->ed_addres->clear();
    ui->ed_calnme->clear();
    ui->ed_telno1->clear();
    ui->ed_telno2->clear();
    ui->ed_calnm2->setText(G_UserName);
    ui->mm_pkgnme->clear();
    ui->mm_result->clear();
    ui->mm_remark->clear();
}

void THEL030F1::FillCodeCombos()
{
    kit::FillCodeFilters({{ui->cbx_sbk, "SBK"}, {ui->cbx_typ, "TYP"}, {ui->cbx_knd, "KND"}, {ui->cbx_seq, "SEQ"}},
                         kit::NoCodes::Keep);
    // The doctors only, the first chosen.
    kit::FillDoctors(ui->cbx_doctor, 1);
    // A leading entry without a code is removed only if another follows it, so with two entries
    // the second becomes the first, and a combo with a single entry is left as it is.
    if (ui->cbx_doctor->count() > 1 && ui->cbx_doctor->itemData(0).toString().isEmpty())
        ui->cbx_doctor->removeItem(0);
}

// Reads the widgets afresh on each call. The follow-up radio is turned into a code by position: id
// 1 gives Y and id 2 gives N, while -1 for no choice is clamped to 0.
hel::NoticeFilter THEL030F1::filter() const
{
    static const char* const followUps[] = {"", "Y", "N"};
    return {.from = hel::Ymd(ui->dtp_FromDate->date()),
            .to = hel::Ymd(ui->dtp_ToDate->date()),
            .EXMSBK = kit::ComboCode(ui->cbx_sbk),
            .EXMTYP = kit::ComboCode(ui->cbx_typ),
            .EXMKND = kit::ComboCode(ui->cbx_knd),
            .EXMSEQ = kit::ComboCode(ui->cbx_seq),
            .CUSTCD = ui->ed_cst->text().trimmed(),
            .noticeClass = hel::NoticeClassCode(activeTab()),
            .followUp = QLatin1String(followUps[qBound(0, caltyp_->checkedId(), 2)])};
}

// Needs both the code and the name beside it, since the printed list is titled with the name. The
// first reason found is shown, and the code field gets the focus with its text selected for
// retyping.
bool THEL030F1::workplaceChosen()
{
    QString refusal;
    if (ui->ed_cst->text().trimmed().isEmpty())
        refusal = QStringLiteral("사업장 정보가 없습니다.");
    else if (ui->pn_cst->text().isEmpty())
        refusal = QStringLiteral("사업장명이 없습니다.");
    if (refusal.isEmpty())
        return true;
    qvs::showMessage(this, refusal);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
    return false;
}

void THEL030F1::bbt_SelectClick()
{
    // The workplace's list is printed from the rows found here, so that print type demands a
    // workplace first. A refusal returns before anything is cleared, and the old list stays.
    if (prntyp_->checkedId() == 1 && !workplaceChosen())
        return;
    const int tab = activeTab();
    StringGrid* g = grid(tab);
    const hel::NoticeFilter f = filter();
    setCaption(tab, QStringLiteral("0"));
    kit::ResetListGrid(g, hel030Heading(tab, QStringLiteral("0")), NoticeColumns);
    kit::BusyCursor busy;
    // This replaces the rows behind the grid, so the grid has to be refilled from the same list
    // before a row is looked up again.
    listed_[tab] = hel::ListNotices(f);
    busy.release();
    const QList<hel::NoticeRow>& rows = listed_[tab];
    if (kit::NoneListed(ui->StatusBar1, rows.isEmpty())) {
        ClearFollowUpFields();
        // The visit loaded before stays for printing; saving and cancelling wait
        // for a visit of this list.
        ui->bbt_insert->setEnabled(false);
        ui->bbt_delete->setEnabled(false);
        return;
    }
    ui->StatusBar1->clearMessage();
    const QString count = QString::number(rows.size());
    setCaption(tab, count);
    g->setCells(NcResult, 0, hel030Heading(tab, count).at(NcResult));
    // Row 0 holds the headings, so 5 visits make 6 grid rows and visit i goes to row i + 1.
    g->setRowCount(int(rows.size()) + 1);
    for (int i = 0; i < rows.size(); ++i) {
        const hel::NoticeRow& r = rows[i];
        // The grid gets the result with its line breaks replaced; listed_ keeps the text as read,
        // and the panel and the prints use that one.
        g->setRow(i + 1, {QString::number(i + 1), fmt::Dashed(r.visit.ORDDAT), r.visit.PATNUM, r.PATNME, r.age,
                          r.sex, LineBreaksToSlash(r.result), fmt::Dashed(r.CALDAT, fmt::NotYmd::Empty), r.REMARK,
                          r.CUSTNM, r.PKGNME});
    }
    kit::AlignColumns(g, kHel030Centred, Qt::AlignCenter);
    // Only a mouse click is wired to LoadRow, so selecting the first visit from code has to be
    // followed by a call.
    g->setCurrentCell(1, 0);
    LoadRow();
}

void THEL030F1::LoadRow()
{
    // Clearing comes before the row test, so a click on the heading leaves an empty panel with
    // both buttons off.
    ClearFollowUpFields();
    ui->bbt_insert->setEnabled(false);
    ui->bbt_delete->setEnabled(false);
    const int tab = activeTab();
    // Grid row 1 is entry 0. The heading row gives -1 and is turned away by the test below.
    const int row = grid(tab)->currentRow() - 1;
    if (row < 0 || row >= listed_[tab].size())
        return;
    const hel::NoticeRow& r = listed_[tab].at(row);
    ui->bbt_insert->setEnabled(true);
    ui->bbt_delete->setEnabled(true);
    // A copy, because the next search replaces listed_ while this visit may still be printed.
    loaded_ = r;
    ui->ed_calnm2->setText(r.USERNM.isEmpty() ? G_UserName : r.USERNM);
    ui->pn_custnm->setText(r.CUSTNM);
    RIMCUSTMT c;
    // Address, contact and phones come from the workplace's own record; if none is found the
    // fields stay empty, and saving will ask for a contact name.
    if (c.SelectByKey(r.CUSTCD, QStringLiteral("1")) > 0) {
        ui->ed_addres->setText(c.ADDRS1.text() + u' ' + c.ADDRS2.text());
        ui->ed_calnme->setText(c.CONTA1.text());
        ui->ed_telno1->setText(c.TELNO1.text());
        ui->ed_telno2->setText(c.TELNO2.text());
    }
    ui->mm_pkgnme->setPlainText(r.PKGNME);
    ui->mm_result->setPlainText(r.result);
    // An empty or malformed date does not parse, and the picker then stays where it was.
    const QDate told = QDate::fromString(r.CALDAT, QStringLiteral("yyyyMMdd"));
    if (told.isValid())
        ui->dtp_caldat->setDate(told);
    if (!r.REMARK.isEmpty())
        ui->mm_remark->setPlainText(r.REMARK);
}

void THEL030F1::bbt_insertClick()
{
    if (!loaded_)
        return;
    const QString caldat = hel::Ymd(ui->dtp_caldat->date());
    if (ui->ed_calnme->text().trimmed().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("담당자가 없습니다."));
        ui->ed_calnme->setFocus();
        ui->ed_calnme->selectAll();
        return;
    }
    // Refers into loaded_, so it describes the saved visit only until the next LoadRow.
    const hel::NoticeRow& v = *loaded_;
    {
        kit::BusyCursor busy;
        hel::SaveFollowUp({.PATNUM = v.visit.PATNUM,
                           .EXMKND = v.visit.EXMKND,
                           .ORDDAT = v.visit.ORDDAT,
                           .ORDTYP = hel::NoticeClassCode(activeTab()),
                           .CALNME = ui->ed_calnme->text(),
                           .CALDAT = caldat,
                           .REMARK = ui->mm_remark->toPlainText(),
                           .CUSTCD = v.CUSTCD,
                           .phone = ui->ed_telno1->text()});
    }
    // Must be put together before the search below: that loads the first row into loaded_, and v
    // would then name another visit.
    const QString done = v.visit.PATNUM + u' ' + v.PATNME + QStringLiteral("님의 ") + fmt::Dashed(caldat) +
                         QStringLiteral(" 자료가 처리 되었습니다.");
    bbt_SelectClick();
    // Shown last because a search clears the status bar.
    status(done);
}

void THEL030F1::bbt_deleteClick()
{
    if (!loaded_)
        return;
    // Copied, unlike in bbt_insertClick, so that the visit stays the same while the question is
    // open.
    const hel::NoticeRow v = *loaded_;
    if (!qvs::askWarning(this, v.visit.PATNUM + u' ' + v.PATNME + QStringLiteral("님의 자료가 통보 취소됩니다.") +
                                   QStringLiteral("\r\n\r\n통보를 취소 하시겠습니까?")))
        return;
    {
        kit::BusyCursor busy;
        hel::CancelFollowUp(v.visit.PATNUM, v.visit.EXMKND, v.visit.ORDDAT, hel::NoticeClassCode(activeTab()));
    }
    // The picker is read before the search, as loading a row can move it to another date.
    const QString done = v.visit.PATNUM + u' ' + v.PATNME + QStringLiteral("님의 ") +
                         ui->dtp_caldat->date().toString(QStringLiteral("yyyy-MM-dd")) +
                         QStringLiteral(" 자료가 처리 되었습니다.");
    bbt_SelectClick();
    status(done);
}

void THEL030F1::bbt_cstClick()
{
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

QString THEL030F1::SheetTitle() const
{
    // The first entry of a combo adds no text to the title, though its separating space remains.
    auto name = [](const QComboBox* c) { return c->currentIndex() > 0 ? c->currentText() : QString(); };
    return ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u'~' +
           ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u' ' + name(ui->cbx_sbk) + u' ' +
           name(ui->cbx_typ) + u' ' + name(ui->cbx_knd) + u' ' + name(ui->cbx_seq) + u' ' + ui->pn_cst->text() +
           QStringLiteral(" 즉시통보자현황 - ") + hel::NoticeClassName(activeTab());
}

QList<excel::SheetCell> THEL030F1::SheetCells() const
{
    return excel::GridSheet(SheetTitle(), *grid(activeTab()), 0, 0, NoticeColumns - 1, 4, 1);
}

void THEL030F1::bbt_excelClick()
{
    // The cells are taken once, up front; the callback writes that snapshot to the file name it is
    // handed.
    const QList<excel::SheetCell> cells = SheetCells();
    ExportWorkbook(this, [&](const QString& file) { return excel::WriteSheet(file, cells); });
}

void THEL030F1::bbt_printClick()
{
    // Holds for both print types: until a visit has been loaded, the workplace's list is not
    // printed either.
    if (!loaded_)
        return;
    const bool workplace = prntyp_->checkedId() == 1;
    if (workplace && !workplaceChosen())
        return;
    // Each print builds a fresh form holding both reports; one is filled and laid out by name.
    // Filling has to come before layout, which turns the form into the pages of doc.
    const std::unique_ptr<report::Form> form = hel030::MakeNoticeForm();
    report::Document doc;
    if (workplace) {
        const int tab = activeTab();
        hel030::FillWorkplaceList(*form, {.custnm = ui->pn_cst->text(),
                                          .className = hel::NoticeClassName(tab),
                                          .contact = ui->ed_calnme->text().trimmed(),
                                          .institution = kit::InstitutionName(),
                                          .logoFile = G_LogoImage,
                                          .lines = hel030::WorkplaceLines(listed_[tab])});
        doc = report::layout(form->report(QStringLiteral("QuickRep2")));
    } else {
        // The visit's data is read again by LoadNoticeReport, but contact, phone, notifier and
        // date come from the panel, so edits not yet saved are printed.
        const hel::NoticeRow& v = *loaded_;
        // The code names the stamp picture: G_LogoDir, the code and .jpg are joined without a
        // separator, so the directory must end in one. No code means no file, and the picture is
        // cleared.
        const QString doctor = kit::ComboCode(ui->cbx_doctor);
        hel030::FillExamineeReport(
            *form, {.data = hel::LoadNoticeReport(v.visit, v.PATNME),
                    .ORDDAT = v.visit.ORDDAT,
                    .custnm = ui->pn_custnm->text(),
                    .pkgnme = ui->mm_pkgnme->toPlainText(),
                    .doctorName = ui->cbx_doctor->currentData(kit::DoctorNameRole).toString(),
                    .stampFile = doctor.isEmpty() ? QString() : G_LogoDir + doctor + QStringLiteral(".jpg"),
                    .caldat = hel::Ymd(ui->dtp_caldat->date()),
                    .calnme = ui->ed_calnme->text(),
                    .telno1 = ui->ed_telno1->text(),
                    .calnm2 = ui->ed_calnm2->text(),
                    .logoFile = G_LogoImage});
        doc = report::layout(form->report(QStringLiteral("QuickRep1")));
    }
    report::Output out;
    out.preview = ui->cbx_prntyp->isChecked();
    out.jobName = windowTitle();
    out.parent = this;
    out.run(doc);
}
