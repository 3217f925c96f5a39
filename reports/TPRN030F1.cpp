/*
 * Loads one workplace's figures for a period into three grids and an editable workplace panel, and
 * prints or exports from the screen. bbt_SelectClick() is the centre: it clears the screen, checks
 * the workplace, calls prn030::Load() and spreads the result over the widgets. Printing and export
 * read the widgets back through printInput() and tableOf(), so corrections typed into the panel
 * reach the printed document without being saved here. The print button is enabled by a load that
 * finds the workplace and disabled when the workplace code changes.
 */
#include "reports/TPRN030F1.h"
#include "app/kit/Masks.h"

#include <QDate>
#include <QDialog>
#include <QMouseEvent>
#include <QTimer>
#include "app/kit/BusyCursor.h"
#include "app/kit/Radios.h"
#include "app/kit/Search.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/core/Today.h"
#include "platform/report/Output.h"
#include "reports/ReportFilterStrip.h"
#include "reports/StampPicture.h"
#include "reports/TPRN030F1Print.h"
#include "ui_TPRN030F1.h"

namespace {

// The parent offered by the registry is not used. The screen starts without one, and
// WA_DeleteOnClose deletes it when it closes.
const qvs::ScreenRegistrar prn030Screen("PRN030F1", [](QWidget*) -> QWidget* { return new TPRN030F1(nullptr); });

// A click into an edit of the workplace panel selects its whole text.
class Prn030SelectOnClick : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The zero timer puts the selection after the edit's own handling of the mouse release,
        // which could otherwise undo it. With the edit as context, the call is dropped if the edit
        // is deleted first.
        if (e->type() == QEvent::MouseButtonRelease)
            if (auto* edit = qobject_cast<QLineEdit*>(o))
                QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
        // Returning false lets the edit still receive the event.
        return false;
    }
};

// A cell may have no item yet, so one is made on demand and handed to the grid; the result is
// never null and is not the caller's to delete. The column comes first here, while item() and
// setItem() take the row first.
GridItem* prn030Item(StringGrid* g, int col, int row)
{
    GridItem* it = g->item(row, col);
    if (!it) {
        it = new GridItem;
        g->setItem(row, col, it);
    }
    return it;
}

Qt::Alignment prn030Align(prn030::Block::Align a)
{
    switch (a) {
    case prn030::Block::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case prn030::Block::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case prn030::Block::Centre: break;
    }
    return Qt::AlignCenter;
}

// The grid as the table gives it: every cell, the layout's merges and
// alignments (data right-aligned), the marked cells white, the pairs that differ yellow.
void prn030Show(StringGrid* g, const prn030::Table& t, const QList<prn030::Block>& layout,
                const QList<QPoint>& marks, const QList<QPoint>& yellow)
{
    // Merges of the previous fill are removed before the size changes; otherwise they would stay
    // beside those of the new layout.
    g->clearSpans();
    g->setColCount(t.cols());
    g->setRowCount(t.rows());
    for (int r = 0; r < t.rows(); ++r)
        for (int c = 0; c < t.cols(); ++c) {
            GridItem* it = prn030Item(g, c, r);
            it->setText(t.at(c, r));
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // An empty variant removes the colour of the last fill, so a cell that differed in the
            // previous search does not stay yellow.
            it->setData(Qt::BackgroundRole, QVariant());
        }
    const QFontMetrics fm(g->font());
    for (const prn030::Block& b : layout) {
        // setSpan() takes row, column, height, width. A block of one cell is no merge, and Qt
        // rejects such a span with a warning.
        if (b.w > 1 || b.h > 1)
            g->setSpan(b.row, b.col, b.h, b.w);
        GridItem* it = prn030Item(g, b.col, b.row);
        it->setTextAlignment(prn030Align(b.align));
        // A caption wider than its block is shown in lines: a tall narrow one a
        // character a line, any other in two lines.
        int width = 0;
        // A merged block is as wide as its columns together, so the column widths must be set
        // before the grid is filled. Two columns of 30 give 60 pixels, and a caption of up to 54
        // stays on one line because 6 are kept as margin.
        for (int c = b.col; c < b.col + b.w; ++c)
            width += g->columnWidth(c);
        if (b.text.isEmpty() || fm.horizontalAdvance(b.text) + 6 <= width)
            continue;
        // A caption that is too wide in a block of one row matches neither case and stays as it
        // is.
        if (b.h >= 3) {
            QStringList chars;
            for (const QChar ch : b.text)
                chars << QString(ch);
            it->setText(chars.join(u'\n'));
        } else if (b.h == 2) {
            // Breaks at the first space, or in the middle when there is none, with the odd
            // character going to the first line: five characters become three and two. A space at
            // the very start is not used, since it would leave the first line empty. trimmed()
            // drops the space at the break.
            const int space = int(b.text.indexOf(u' '));
            const int at = space > 0 ? space : int(b.text.size() + 1) / 2;
            it->setText(b.text.left(at) + u'\n' + b.text.mid(at).trimmed());
        }
    }
    // The points hold the column in x and the row in y. Yellow is painted after white, so a marked
    // cell that also differs ends up yellow.
    for (const QPoint& p : marks)
        prn030Item(g, p.x(), p.y())->setBackground(Qt::white);
    for (const QPoint& p : yellow)
        prn030Item(g, p.x(), p.y())->setBackground(Qt::yellow);
}

void prn030Widths(StringGrid* g, int narrowCols, int narrow, int wide)
{
    // With 2, 30 and 41, columns 0 and 1 become 30 pixels wide and the rest 41. Only columns that
    // exist now are set, so the column count must come first.
    for (int c = 0; c < g->colCount(); ++c)
        g->setColumnWidth(c, c < narrowCols ? narrow : wide);
}

}  // namespace

TPRN030F1::TPRN030F1(QWidget* parent) : QWidget(parent), ui(new Ui::TPRN030F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    kit::NumberedRadios(ui->rg_prntyp, 2);
    ui->nd_mancnt->setDisplayFormat(QStringLiteral("###,##0"));
    ui->nd_womcnt->setDisplayFormat(QStringLiteral("###,###,##0"));
    for (StringGrid* g : {ui->AdvStringGrid9, ui->AdvStringGrid10, ui->AdvStringGrid8}) {
        g->setFixedRows(1);
        g->verticalHeader()->setDefaultSectionSize(18);
        g->setSelectionMode(QAbstractItemView::ContiguousSelection);
    }
    // The special table's row 0 is an empty title row: no heading to keep in view.
    ui->AdvStringGrid10->setFixedRows(0);
    ui->AdvStringGrid8->setColCount(prn030::kDiseaseCols);
    ui->AdvStringGrid8->setRowCount(3);
    ui->AdvStringGrid9->setColCount(prn030::kGeneralCols);
    ui->AdvStringGrid10->setColCount(prn030::kSpecialCols);
    // Stands between the column counts above and the two form calls below, because filling a grid
    // measures its captions against these widths.
    prn030Widths(ui->AdvStringGrid9, 2, 30, 41);
    prn030Widths(ui->AdvStringGrid10, 1, 30, 46);
    AdvStringGrid9Form();
    AdvStringGrid10Form();

    filterstrip::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    filterstrip::UpperCaseAsTyped({ui->ed_cst});
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TPRN030F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TPRN030F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TPRN030F1::bbt_cstClick);
    // Another code makes the name and the loaded figures out of date, so the name is emptied and
    // printing is locked. Code that sets both must set the code first, or this handler wipes the
    // name again.
    connect(ui->ed_cst, &QLineEdit::textChanged, this, [this] {
        ui->pn_cst->clear();
        ui->bbt_print->setEnabled(false);
    });
    connect(ui->bbt_print, &QPushButton::clicked, this, &TPRN030F1::bbt_printClick);
    connect(ui->bbt_excel2, &QPushButton::clicked, this, &TPRN030F1::bbt_excel2Click);
    connect(ui->bbt_zip1, &QPushButton::clicked, this, &TPRN030F1::bbt_zip1Click);
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TPRN030F1::PageControl1Change);
    filterstrip::OnF5(this, [this] { bbt_SelectClick(); });
    // The casts give the list a single element type, which the loop needs when the widgets are of
    // different classes.
    for (QWidget* w : {static_cast<QWidget*>(ui->Panel2), static_cast<QWidget*>(ui->Panel18),
                       static_cast<QWidget*>(ui->Panel19)})
        filterstrip::OnDoubleClick(this, w, [this] { Panel2DblClick(); });
    wireWorkplacePanel();
}

TPRN030F1::~TPRN030F1() = default;

void TPRN030F1::wireWorkplacePanel()
{
    auto* select = new Prn030SelectOnClick(this);
    // Return moves along these pairs. The chain pauses at me_zipcod, where Return opens the
    // address search instead; after a pick the focus is in ed_addrs1, where it goes on.
    const std::pair<QLineEdit*, QLineEdit*> chain[] = {
        {ui->ed_custnm, ui->ed_saupno}, {ui->ed_saupno, ui->ed_ceonme}, {ui->ed_ceonme, ui->ed_telno1},
        {ui->ed_telno1, ui->ed_telno2}, {ui->ed_telno2, ui->en_sanjcd}, {ui->en_sanjcd, ui->ed_manano},
        {ui->ed_manano, ui->me_zipcod}, {ui->ed_addrs1, ui->ed_uptecd}, {ui->nd_mancnt, ui->nd_womcnt},
        {ui->nd_womcnt, ui->ed_produt}};
    for (const auto& [from, to] : chain) {
        connect(from, &QLineEdit::returnPressed, to, [to] {
            to->setFocus();
            to->selectAll();
        });
    }
    // Return in the last field leads back to the first.
    connect(ui->ed_produt, &QLineEdit::returnPressed, ui->ed_custnm, [this] { ui->ed_custnm->setFocus(); });
    connect(ui->me_zipcod, &QLineEdit::returnPressed, this, &TPRN030F1::bbt_zip1Click);
    kit::SetMask(ui->me_zipcod, kit::Mask::Postal);
    // The address lines belong to the postal code, so a changed code empties both. For this reason
    // showWorkplace() and bbt_zip1Click() set the code before the address.
    connect(ui->me_zipcod, &QLineEdit::textChanged, this, [this] {
        ui->pn_addrs1->clear();
        ui->ed_addrs1->clear();
    });
    for (QLineEdit* e : {ui->ed_cst, ui->ed_custnm, ui->ed_saupno, ui->ed_ceonme, ui->ed_telno1, ui->ed_telno2,
                         ui->en_sanjcd, ui->ed_manano, ui->me_zipcod, ui->ed_addrs1, ui->ed_produt,
                         static_cast<QLineEdit*>(ui->nd_mancnt), static_cast<QLineEdit*>(ui->nd_womcnt)})
        e->installEventFilter(select);
}

void TPRN030F1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A widget is shown again after being hidden, and a later show must not wipe a loaded
    // workplace or reset the filters.
    if (shown_)
        return;
    shown_ = true;
    ClearScreen();
    FillFilterLists();
    {
        const QSignalBlocker quiet(ui->PageControl1);  // the tab change does not choose the pages here
        ui->PageControl1->setCurrentIndex(0);
    }
    const QDate today = qvs::today();
    ui->dtp_FromDate->setDate(QDate(today.year(), 1, 1));
    ui->dtp_ToDate->setDate(today);
    ui->dtp_orddat->setDate(today);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

void TPRN030F1::FillFilterLists()
{
    ui->cbx_examyy->clear();
    for (int y = qvs::today().year() + 1; y >= G_FirstYear; --y)
        ui->cbx_examyy->addItem(QString::number(y));
    // The list runs downwards from next year, so entry 1 is the current year: in 2024 it reads
    // 2025, 2024, 2023 and so on.
    ui->cbx_examyy->setCurrentIndex(1);
    kit::FillCodeFilters({{ui->cbx_sbk, "SBK"}, {ui->cbx_typ, "TYP"}, {ui->cbx_knd, "KND"}, {ui->cbx_seq, "SEQ"}},
                         kit::NoCodes::Keep);
    // The user cannot change this filter, but filters() still reads its current code.
    ui->cbx_seq->setEnabled(false);
    // The doctors without the "선택하세요!!!" entry: the first doctor is chosen.
    kit::FillDoctors(ui->cbx_doctor);
    // The test looks at the current entry while the removal takes entry 0, so it relies on
    // FillDoctors() leaving the first entry current. A sole entry is kept, so that the box is not
    // emptied.
    if (ui->cbx_doctor->count() > 1 && kit::ComboCode(ui->cbx_doctor).isEmpty())
        ui->cbx_doctor->removeItem(0);
    ui->cbx_doctor->setCurrentIndex(0);
}

// Empties the workplace panel, the period labels and the disease grid. The filters stay, because
// bbt_SelectClick() calls this before it reads them; the general and special grids keep their
// figures until prn030Show() next fills them.
void TPRN030F1::ClearScreen()
{
    StringGrid* g8 = ui->AdvStringGrid8;
    g8->clearContents();
    g8->setRowCount(1);
    for (QLineEdit* e : {ui->ed_custnm, ui->ed_saupno, ui->ed_ceonme, ui->en_sanjcd, ui->ed_manano, ui->me_zipcod,
                         ui->ed_addrs1, ui->ed_telno1, ui->ed_telno2, ui->ed_upjocd, ui->ed_uptecd, ui->ed_jbgscd,
                         ui->ed_produt, ui->ed_upjo})
        e->clear();
    ui->pn_custcd->clear();
    ui->pn_addrs1->clear();
    ui->nd_mancnt->setValue(0);
    ui->nd_womcnt->setValue(0);
    for (QLabel* l : {ui->pn_ord111, ui->pn_ord112, ui->pn_ord121, ui->pn_ord122, ui->pn_ord211, ui->pn_ord212,
                      ui->pn_ord221, ui->pn_ord222})
        l->clear();
}

// Shows the form with its captions and no figures. It uses the same layout and marks as a loaded
// table, so a search changes only the contents.
void TPRN030F1::AdvStringGrid9Form()
{
    prn030::Table t(prn030::kGeneralCols, prn030::kGeneralRows);
    prn030::ApplyLayout(t, prn030::GeneralLayout());
    prn030Show(ui->AdvStringGrid9, t, prn030::GeneralLayout(), prn030::GeneralMarkCells(), {});
}

void TPRN030F1::AdvStringGrid10Form()
{
    prn030::Table t(prn030::kSpecialCols, prn030::kSpecialRows);
    prn030::ApplyLayout(t, prn030::SpecialLayout());
    prn030Show(ui->AdvStringGrid10, t, prn030::SpecialLayout(), prn030::SpecialMarkCells(), {});
}

prn030::Filters TPRN030F1::filters() const
{
    prn030::Filters f;
    // Eight digits without separators, such as 20240131, compare as text in the order of the
    // dates.
    f.from = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd"));
    f.to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"));
    f.EXMSBK = kit::ComboCode(ui->cbx_sbk);
    f.EXMTYP = kit::ComboCode(ui->cbx_typ);
    f.EXMKND = kit::ComboCode(ui->cbx_knd);
    f.EXMSEQ = kit::ComboCode(ui->cbx_seq);
    f.CUSTCD = ui->ed_cst->text().trimmed();
    f.flag = ui->cbx_kndtyp->isChecked() ? QStringLiteral("10") : QString();
    f.EXAMYY = ui->cbx_examyy->currentText().trimmed();
    return f;
}

// Takes the cell texts as shown, which includes the line breaks that prn030Show() put into
// captions. Merges, alignment and colours are not copied.
prn030::Table TPRN030F1::tableOf(const StringGrid* grid) const
{
    prn030::Table t(grid->colCount(), grid->rowCount());
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->colCount(); ++c)
            t.set(c, r, grid->cells(c, r));
    return t;
}

void TPRN030F1::showWorkplace(const prn030::Workplace& w)
{
    ui->pn_custcd->setText(w.CUSTCD);
    ui->ed_custnm->setText(w.CUSTNM);
    ui->ed_saupno->setText(w.SAUPNO);
    ui->ed_ceonme->setText(w.CEONME);
    ui->ed_produt->setText(w.PRODUT);
    ui->ed_telno1->setText(w.TELNO1);
    ui->ed_telno2->setText(w.TELNO2);
    ui->en_sanjcd->setText(w.SANJCD);
    ui->ed_manano->setText(prn030::ManagementNumberText(w.MANANO));
    ui->ed_jbgscd->setText(w.JBGSNM);
    // Must come before the two address lines: a changed postal code clears them through
    // textChanged.
    ui->me_zipcod->setText(w.ZIPCOD);
    ui->pn_addrs1->setText(w.ADDRS1);
    ui->ed_addrs1->setText(w.ADDRS2);
    ui->ed_uptecd->setText(w.UPTENM);
    ui->ed_upjocd->setText(w.UPJONM);
    ui->ed_upjo->setText(w.UPJOCD);
    ui->nd_mancnt->setValue(double(prn030::CountOf(w.MANCNT)));
    ui->nd_womcnt->setValue(double(prn030::CountOf(w.WOMCNT)));
}

void TPRN030F1::bbt_SelectClick()
{
    // Cleared before the checks, so that a refused search does not leave the previous workplace on
    // the screen.
    ClearScreen();
    const auto refuse = [this](const QString& message) {
        qvs::showMessage(this, message);
        ui->ed_cst->setFocus();
        ui->ed_cst->selectAll();
    };
    if (ui->ed_cst->text().trimmed().isEmpty())
        return refuse(QStringLiteral("사업장 정보가 없습니다."));
    // Typing a code empties the name, so a code without a name has not been looked up since it was
    // last changed.
    if (ui->pn_cst->text().trimmed().isEmpty())
        return refuse(QStringLiteral("사업장명이 없습니다."));

    kit::BusyCursor busy;
    prn030::RecordSource src;
    const prn030::Loaded l =
        prn030::Load(filters(), {ui->dtp_orddat->date().toString(QStringLiteral("yyyyMMdd")),
                                 ui->cbx_doctor->currentData(kit::DoctorNameRole).toString()},
                     src);
    // When no workplace is found, the panel stays empty from ClearScreen(), while the tables and
    // periods below are shown all the same.
    if (l.workplace) {
        showWorkplace(*l.workplace);
        ui->bbt_print->setEnabled(true);
    }
    const prn030::Tables& t = l.tables;
    const prn030::Periods& p = t.periods;
    const std::pair<QLabel*, QString> periods[] = {
        {ui->pn_ord111, p.ord111}, {ui->pn_ord112, p.ord112}, {ui->pn_ord121, p.ord121}, {ui->pn_ord122, p.ord122},
        {ui->pn_ord211, p.ord211}, {ui->pn_ord212, p.ord212}, {ui->pn_ord221, p.ord221}, {ui->pn_ord222, p.ord222}};
    for (const auto& [panel, text] : periods)
        panel->setText(text);
    prn030Show(ui->AdvStringGrid9, t.general, prn030::GeneralLayout(), prn030::GeneralMarkCells(), t.generalYellow);
    prn030Show(ui->AdvStringGrid10, t.special, prn030::SpecialLayout(), prn030::SpecialMarkCells(), t.specialYellow);
    // The disease table has no fixed layout: its size and texts come from the loaded table, and
    // every cell is right-aligned.
    prn030Show(ui->AdvStringGrid8, t.diseases, {}, {}, {});
    // The wait cursor ends before the message box opens, as the user has to answer it.
    busy.release();
    // Figures that found no place are only reported; the tables already shown stay.
    if (const QString m = prn030::UnplacedMessage(t.unplaced); !m.isEmpty())
        qvs::showMessage(this, m);
}

void TPRN030F1::bbt_cstClick()
{
    filterstrip::PickWorkplace(this, ui->ed_cst, ui->pn_cst);
}

void TPRN030F1::bbt_zip1Click()
{
    const auto pick = kit::Search(this, kit::SearchKind::Address, {});
    // A cancelled search, or a pick without a code, leaves the present address untouched.
    if (!pick || pick->code.isEmpty())
        return;
    ui->me_zipcod->setText(pick->code);
    // Picking the same postal code again emits no textChanged, so the detail line is cleared here
    // as well.
    ui->ed_addrs1->clear();
    ui->pn_addrs1->setText(pick->name);
    ui->ed_addrs1->setFocus();
    ui->ed_addrs1->selectAll();
}

void TPRN030F1::Panel2DblClick()
{
    // The registry can return null, and then nothing is opened or reloaded.
    QDialog* dlg = qvs::DialogRegistry::create(QStringLiteral("PRN031F1"), this);
    if (!dlg)
        return;
    // The dialog is known only by its form name, so its date fields are looked up by object name;
    // one that is not there is skipped.
    if (auto* d = dlg->findChild<QDateEdit*>(QStringLiteral("dtp_FromDate")))
        d->setDate(ui->dtp_FromDate->date());
    if (auto* d = dlg->findChild<QDateEdit*>(QStringLiteral("dtp_ToDate")))
        d->setDate(ui->dtp_ToDate->date());
    dlg->exec();
    delete dlg;
    // The search is repeated however the dialog was closed, since its result is not looked at.
    bbt_SelectClick();
}

void TPRN030F1::PageControl1Change(int index)
{
    // Both icons are set on each change, because the tab being left has to lose its arrow.
    ui->PageControl1->setTabIcon(0, style()->standardIcon(index == 0 ? QStyle::SP_ArrowRight : QStyle::SP_FileIcon));
    ui->PageControl1->setTabIcon(1, style()->standardIcon(index == 1 ? QStyle::SP_ArrowRight : QStyle::SP_FileIcon));
    // Changing the tab replaces the user's page choice: the first tab checks rg_prntyp_2, the
    // other rg_prntyp_1. The user can still pick another one afterwards.
    if (auto* b = ui->rg_prntyp->findChild<QRadioButton*>(index == 0 ? "rg_prntyp_2" : "rg_prntyp_1"))
        b->setChecked(true);
}

prn030::PrintInput TPRN030F1::printInput() const
{
    prn030::PrintInput in;
    in.custnm = ui->ed_custnm->text();
    in.kind = kit::ComboCode(ui->cbx_knd);
    in.issueDate = ui->dtp_orddat->date().toString(QStringLiteral("yyyyMMdd"));
    in.doctorName = ui->cbx_doctor->currentData(kit::DoctorNameRole).toString();
    // The choice is found by elimination, so 2 also stands for no radio being checked. The number
    // is cast to PrintInput::Pages below, so the order of that enum must match the radio names.
    const int choice = ui->rg_prntyp->findChild<QRadioButton*>("rg_prntyp_0")->isChecked()   ? 0
                       : ui->rg_prntyp->findChild<QRadioButton*>("rg_prntyp_1")->isChecked() ? 1
                                                                                             : 2;
    in.pages = prn030::PrintInput::Pages(choice);
    in.men = ui->nd_mancnt->Value();
    in.women = ui->nd_womcnt->Value();
    in.periods = {.ord111 = ui->pn_ord111->text(),
                  .ord112 = ui->pn_ord112->text(),
                  .ord121 = ui->pn_ord121->text(),
                  .ord122 = ui->pn_ord122->text(),
                  .ord211 = ui->pn_ord211->text(),
                  .ord212 = ui->pn_ord212->text(),
                  .ord221 = ui->pn_ord221->text(),
                  .ord222 = ui->pn_ord222->text()};
    in.sanjcd = ui->en_sanjcd->text();
    in.manano = ui->ed_manano->text();
    // Only the dashes are dropped: 123-45-67890 is passed on as 1234567890.
    in.saupno = ui->ed_saupno->text().remove(u'-');
    in.upjo = ui->ed_upjo->text();
    in.addrs1 = ui->pn_addrs1->text();
    in.addrs2 = ui->ed_addrs1->text();
    in.telno1 = ui->ed_telno1->text();
    in.produt = ui->ed_produt->text();
    in.ceonme = ui->ed_ceonme->text();
    in.jbgscd = ui->ed_jbgscd->text();
    in.logoFile = G_LogoImage;
    // Without the tick sealFile stays empty and no seal is asked for.
    if (ui->cbx_signtp->isChecked())
        in.sealFile = stamppicture::PathOf(kit::ComboCode(ui->cbx_doctor));
    in.general = tableOf(ui->AdvStringGrid9);
    in.special = tableOf(ui->AdvStringGrid10);
    in.diseases = tableOf(ui->AdvStringGrid8);
    return in;
}

void TPRN030F1::bbt_printClick()
{
    // An empty name means the panel holds no workplace, so there is nothing to print.
    if (ui->ed_custnm->text().trimmed().isEmpty())
        return;
    prn030::PrintInput in = printInput();
    // The institution is not on the screen, so it is read from the records here and has to be in
    // place before the document is built.
    in.institution = prn030::RecordSource().institution();
    // A logo or seal that cannot be read is left out; the output names it.
    const report::Document doc = prn030::PrintDocument(in);
    report::Output out;
    out.preview = ui->cbx_prntyp->isChecked();
    out.parent = this;
    out.jobName = windowTitle();
    out.run(doc);
}

void TPRN030F1::bbt_excel2Click()
{
    prn030::SheetInput in;
    // The export takes the name found for the workplace code, while the print takes the editable
    // one from ed_custnm.
    in.workplace = ui->pn_cst->text();
    in.from = ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd"));
    in.to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd"));
    // A filter without a code gives an empty text instead of the caption of its entry.
    in.form = kit::ComboCode(ui->cbx_typ).isEmpty() ? QString() : ui->cbx_typ->currentText();
    in.kind = kit::ComboCode(ui->cbx_knd).isEmpty() ? QString() : ui->cbx_knd->currentText();
    in.periods = printInput().periods;
    in.general = tableOf(ui->AdvStringGrid9);
    in.special = tableOf(ui->AdvStringGrid10);
    in.diseases = tableOf(ui->AdvStringGrid8);
    const QList<excel::Sheet> sheets = prn030::AggregateSheets(in);
    // The callback refers to the local list, so ExportWorkbook() has to call it before returning.
    ExportWorkbook(this, [&sheets](const QString& file) { return excel::WriteSheets(file, sheets); });
}
