/*
 * Lists workplaces by name or code, shows the chosen one in an edit panel, and proposes codes for,
 * saves and deletes workplaces. A search fills the grid and, in step with it, listed_, which holds
 * the code behind each row; the row click then reads the full record by that code. Saving goes the
 * other way: the panel is gathered into a row, checked by the ima060 rules, written, and the list
 * is read again so that the saved row can be shown. The look-up buttons share one path through
 * lookup_, and a filled pn_newcod is the sign that the code in the panel is a proposal.
 */
#include "screens/master/TIMA060F1.h"
#include "app/kit/Radios.h"
#include "app/kit/Search.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"
#include "ui_TIMA060F1.h"

#include "app/common/Utilities.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/widgets/ColumnWidth.h"
#include "platform/core/Format.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "screens/master/MasterWidgets.h"
#include "screens/master/TIMA060F1Rules.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>

namespace {

// Runs while static objects are set up, so the screen can be opened by this name without other
// code naming the class.
const qvs::ScreenRegistrar ima060Registration("IMA060F1", [](QWidget* parent) -> QWidget* {
    return new TIMA060F1(parent);
});

// Goes into each search, key read and save as the customer type, so this screen reads and writes
// records of this type.
const QString ima060Type = QStringLiteral("1");

// "Y" for the first item, "N" for the second.
QString ima060Flag(const QButtonGroup* g) { return g->checkedId() == 0 ? QStringLiteral("Y") : QStringLiteral("N"); }

// Any value other than "Y", the empty one included, selects the second item. Reading the group
// back with ima060Flag then gives "N".
void ima060SetFlag(QButtonGroup* g, const QString& v) { g->button(v == u"Y" ? 0 : 1)->setChecked(true); }

// Null is accepted, so callers can pass "no next field" or the result of a findChild that found
// nothing. An edit also gets its text selected, so typing replaces it.
void ima060Focus(QWidget* w)
{
    if (!w)
        return;
    w->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->selectAll();
}

// The name beside a code is a label for some look-ups and an edit for others; both casts are
// tried, and a widget of another class is left as it is.
void ima060SetName(QWidget* w, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
}

}  // namespace

// Builds the form once: column limits, radio groups, grid, masks, Enter order and look-ups.
// Database reads wait for FormShow, which is tied to the first show.
TIMA060F1::TIMA060F1(QWidget* parent) : QWidget(parent), ui(new Ui::TIMA060F1)
{
    ui->setupUi(this);
    kit::OnFirstShow(this, [this] { FormShow(); });
    qvs::LimitToColumns(IMCUSTMT, {ui->ed_custnm, ui->ed_ceonme, ui->ed_cemail, ui->ed_telno1, ui->ed_telno2,
                                   ui->ed_faxsno, ui->ed_upjonm, ui->ed_uptenm, ui->ed_openno, ui->ed_conta1,
                                   ui->ed_ctten1, ui->ed_cthpn1, ui->ed_ctfax1, ui->ed_jikwi1, ui->ed_major1,
                                   ui->ed_email1, ui->ed_produt, ui->ed_disrat, ui->ed_recnum});
    // The edit names and the address columns do not run in parallel: pn_addrs1 holds ADDRS1, but
    // ed_addrs1 holds ADDRS2 and pn_addrs2 holds ADDRS3. The columns are therefore named one by
    // one, in agreement with ShowWorkplace and ReadWorkplace.
    qvs::LimitToColumn(IMCUSTMT, "ADDRS2", ui->ed_addrs1);
    qvs::LimitToColumn(IMCUSTMT, "ADDRS1", ui->pn_addrs1);
    qvs::LimitToColumn(IMCUSTMT, "ADDRS3", ui->pn_addrs2);
    // Closing the screen destroys it, so no pointer to it may be kept past close().
    setAttribute(Qt::WA_DeleteOnClose);
    // The ids within a group carry meaning: in the yes/no groups id 0 is stored as "Y", and in
    // exmtyp_ the id is an index into the positions of bbt_SelectClick.
    exmtyp_ = kit::RadioGroup(ui->rg_exmtyp);
    natitp_ = kit::RadioGroup(ui->rg_natitp);
    reqtyp_ = kit::RadioGroup(ui->rg_reqtyp);
    moltyp_ = kit::RadioGroup(ui->rg_moltyp);
    usetyp_ = kit::RadioGroup(ui->rg_usetyp);

    StringGrid* g = ui->AdvStringGrid1;
    g->setColumnCount(LstColumns);
    // One heading row and one blank row. The blank row has no name, which AdvStringGrid1Click
    // takes as nothing chosen.
    g->setRowCount(2);
    g->setFixedRows(1);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    const QStringList headers = {"순번",     "사업장명(0)", "사업자번호", "대표자명", "할인율",
                                 "전화번호", "휴대전화",    "팩스번호",   "법인번호"};
    const QList<int> widths = {34, 150, 90, 70, 46, 100, 100, 100, 90};
    for (int c = 0; c < headers.size(); ++c) {
        g->setCells(c, 0, headers[c]);
        g->setColumnWidth(c, widths[c]);
    }
    // Mouse events of an item view arrive at its viewport, not at the view itself, so the filter
    // for the right click must sit there.
    g->viewport()->installEventFilter(this);

    // The masks have to be set before the loop below, which recognises the edits it must skip by
    // their input mask.
    mst::SetMask(ui->ed_saupno, mst::Mask::Business);
    mst::SetMask(ui->ed_bubino, mst::Mask::Resident);
    mst::SetMask(ui->me_zipcod, mst::Mask::Postal);
    mst::SetMask(ui->me_zipcd2, mst::Mask::Postal);
    mst::SetMask(ui->me_stadat, mst::Mask::Date);
    mst::SetMask(ui->me_enddat, mst::Mask::Date);
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e->inputMask().isEmpty() && !qobject_cast<TNumEdit*>(e) && e != ui->ed_disrat)
            kit::UpperCaseAsTyped({e});
    ui->ed_custcd->setStyleSheet(QStringLiteral("background: lightgray"));

    // Enter moves on in the entry order; an edit with a look-up runs it instead.
    const QList<QWidget*> chain = {ui->ed_custnm, ui->ed_saupno, ui->ed_ceonme, ui->ed_bubino,
                                   ui->ed_disrat, ui->ed_telno1, ui->ed_telno2, ui->ed_faxsno,
                                   ui->me_zipcod, nullptr,       ui->ed_addrs1, ui->me_zipcd2,
                                   nullptr,       ui->ed_addrs2, ui->ed_cemail, ui->ed_produt,
                                   ui->ed_uptecd, nullptr,       ui->ed_uptenm, ui->ed_upjocd,
                                   nullptr,       ui->ed_upjonm, ui->ed_indcod, nullptr,
                                   ui->en_sanjcd, ui->ed_jbgscd, nullptr,       ui->ed_openno,
                                   ui->ed_manano, ui->nd_mancnt, ui->nd_womcnt, ui->me_stadat,
                                   ui->me_enddat, ui->ed_conta1, ui->ed_cthpn1, ui->ed_ctten1,
                                   ui->ed_ctfax1, ui->ed_jikwi1, ui->ed_major1, ui->ed_email1,
                                   ui->ed_recnum, ui->ed_custno};
    // A pair is linked when both neighbours are set. The nullptr after an edit such as me_zipcod
    // breaks the chain there, so Enter does not move the focus and the look-up bound to
    // returnPressed decides where to go. A new edit with a look-up needs the same nullptr behind
    // it.
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        if (auto* e = qobject_cast<QLineEdit*>(chain[i]); e && chain[i + 1])
            next_.insert(e, chain[i + 1]);
    // A typed address line (no postal codes loaded) goes on to its detail.
    next_.insert(ui->pn_addrs1, ui->ed_addrs1);
    // Together with the line above, this matters while the address lines can be typed in;
    // LookUpAddress sends the clerk to them, and Enter then has to lead on.
    next_.insert(ui->pn_addrs2, ui->ed_addrs2);
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        mst::BindEntryOrder({e});  // a click selects the whole text
        // Enter is caught in eventFilter, so an edit without the filter would ignore its entry in
        // next_.
        e->installEventFilter(this);
    }

    mst::BindSearchKey(this, ui->bbt_Select);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMA060F1::bbt_SelectClick);
    // Choosing another examination type searches again at once. idClicked reports clicks by the
    // user, so checking a button in code does not start a search.
    connect(exmtyp_, &QButtonGroup::idClicked, this, &TIMA060F1::bbt_SelectClick);
    connect(ui->AdvStringGrid1, &StringGrid::cellClicked, this, &TIMA060F1::AdvStringGrid1Click);
    connect(ui->bbt_new1, &QPushButton::clicked, this, &TIMA060F1::bbt_new1Click);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TIMA060F1::bbt_insertClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TIMA060F1::bbt_deleteClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    // Plain panels have no clicked signal; eventFilter turns a left press on them into
    // Panel18Click and Panel14Click.
    ui->Panel18->installEventFilter(this);
    ui->Panel14->installEventFilter(this);

    // One entry per look-up: the button and Enter in the edit run the same handler, and name is
    // the widget that shows the text belonging to the code. A null name means there is nothing to
    // blank.
    const struct {
        QPushButton* button;
        QLineEdit* edit;
        void (TIMA060F1::*handler)();
        QWidget* name;
    } lookups[] = {
        {.button = ui->bbt_cst, .edit = ui->ed_cst, .handler = &TIMA060F1::bbt_cstClick, .name = ui->pn_cst},
        {.button = ui->bbt_ceo, .edit = ui->ed_ceo, .handler = &TIMA060F1::bbt_ceoClick, .name = nullptr},
        {.button = ui->bbt_zip1, .edit = ui->me_zipcod, .handler = &TIMA060F1::bbt_zip1Click, .name = ui->pn_addrs1},
        {.button = ui->bbt_zip2, .edit = ui->me_zipcd2, .handler = &TIMA060F1::bbt_zip2Click, .name = ui->pn_addrs2},
        {.button = ui->bbt_cstcd2,
         .edit = ui->ed_cstcd2,
         .handler = &TIMA060F1::bbt_cstcd2Click,
         .name = ui->pn_cstnm2},
        {.button = ui->bbt_uptecd,
         .edit = ui->ed_uptecd,
         .handler = &TIMA060F1::bbt_uptecdClick,
         .name = ui->ed_uptenm},
        {.button = ui->bbt_upjocd,
         .edit = ui->ed_upjocd,
         .handler = &TIMA060F1::bbt_upjocdClick,
         .name = ui->ed_upjonm},
        {.button = ui->bbt_indcod,
         .edit = ui->ed_indcod,
         .handler = &TIMA060F1::bbt_indcodClick,
         .name = ui->pn_indnme},
        {.button = ui->bbt_jbgscd,
         .edit = ui->ed_jbgscd,
         .handler = &TIMA060F1::bbt_jbgscdClick,
         .name = ui->pn_jbgsnm},
        {.button = ui->bbt_jidocd,
         .edit = ui->ed_jidocd,
         .handler = &TIMA060F1::bbt_jidocdClick,
         .name = ui->pn_jidonm},
    };
    for (const auto& l : lookups) {
        connect(l.button, &QPushButton::clicked, this, l.handler);
        connect(l.edit, &QLineEdit::returnPressed, this, l.handler);
        if (QWidget* name = l.name) {
            const bool isAddress = name == ui->pn_addrs1 || name == ui->pn_addrs2;
            QLineEdit* address = isAddress ? static_cast<QLineEdit*>(name) : nullptr;
            // Typing in a code makes the name beside it stale, so it is blanked until a look-up
            // fills it. textEdited is not sent for setText, so the code that LookUp writes does
            // not wipe the name that goes with it.
            connect(l.edit, &QLineEdit::textEdited, name, [name, address] {
                if (address && !address->isReadOnly())
                    return;  // a typed address is the clerk's own: a postal code typed after it leaves it
                ima060SetName(name, {});
            });
        }
    }

    // The search leaves its result in the globals G_RetCode and G_RetName, which are copied
    // straight away, before another search can overwrite them. An empty code counts as nothing
    // chosen, and the callers then leave their fields alone.
    lookup_ = [this](int kind, const QString& filter, const QString& text, QString& code, QString& name) {
        kit::Search(this, kit::SearchKind(kind), {.text = text, .code1 = filter});
        code = G_RetCode;
        name = G_RetName;
        return !code.isEmpty();
    };
}

TIMA060F1::~TIMA060F1() { delete ui; }

// Handles three things: the right click on the list, the clicks on the two panels, and Enter in
// the edits.
bool TIMA060F1::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        const auto* m = static_cast<QMouseEvent*>(e);
        if (watched == ui->AdvStringGrid1->viewport() && m->button() == Qt::RightButton) {
            FindInList();
            // The press is swallowed, so the right click opens the search without also selecting
            // the row under the mouse.
            return true;
        }
        if (watched == ui->Panel18 && m->button() == Qt::LeftButton)
            Panel18Click();
        else if (watched == ui->Panel14 && m->button() == Qt::LeftButton)
            Panel14Click();
    } else if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        auto* edit = qobject_cast<QLineEdit*>(watched);
        // The focus moves but the key is still passed on. Main Enter and keypad Enter are
        // different keys in Qt, hence both tests.
        if (edit && (key == Qt::Key_Return || key == Qt::Key_Enter) && next_.contains(edit))
            ima060Focus(next_.value(edit));
    }
    return QWidget::eventFilter(watched, e);
}

void TIMA060F1::say(const QString& text) { ui->StatusBar1->setText(text); }

// Runs on the first show. Whether the address lines accept typing is settled first, because
// LookUpAddress and the blanking of names depend on their read-only state.
void TIMA060F1::FormShow()
{
    kit::TypeAddressWhileNoPostalCodes({ui->pn_addrs1, ui->pn_addrs2});
    ClearGrid(ui->AdvStringGrid1);
    ClearEdits();
    LoadCodeLists();
    ui->PageControl1->setCurrentIndex(0);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

// Puts the panel back to its defaults but keeps ed_custcd, so callers that want the code gone must
// clear it themselves. The usetyp_ group and the cbx_exmtyp boxes also keep their state.
void TIMA060F1::ClearEdits()
{
    for (QLineEdit* e : ui->pn_edit->findChildren<QLineEdit*>())
        if (e != ui->ed_custcd && !qobject_cast<TNumEdit*>(e))
            e->clear();
    for (QLabel* l : {ui->pn_cstnm2, ui->pn_indnme, ui->pn_jbgsnm, ui->pn_jidonm})
        l->clear();
    for (mst::CodeCombo* c : {ui->cbx_siztyp, ui->cbx_contyp})
        if (c->count() > 0)
            c->setCurrentIndex(0);
    // The number edits were left out of the loop above and get 0 in place of an empty text.
    ui->nd_mancnt->setValue(0);
    ui->nd_womcnt->setValue(0);
    ui->ed_disrat->setText(QStringLiteral("0"));
    // Id 1 is stored as "N"; the two groups below start on id 0, which is stored as "Y".
    natitp_->button(1)->setChecked(true);
    reqtyp_->button(0)->setChecked(true);
    moltyp_->button(0)->setChecked(true);
}

// Fills the years and the two code boxes. A group for which no codes come back leaves its box as
// it was, since the box is emptied only after the read has found some.
void TIMA060F1::LoadCodeLists()
{
    mst::FillYears(ui->cbx_examyy);
    for (const auto& [combo, group] : {std::pair{ui->cbx_siztyp, "SIZ"}, std::pair{ui->cbx_contyp, "CON"}}) {
        RIMOCODMT r;
        const int n = r.ListCodes(QString::fromLatin1(group), {}, QStringLiteral("COD"));
        if (n < 1)
            continue;
        combo->clearCodes();
        for (int i = 0; i < n; ++i)
            combo->addCode(r.DTLCOD[i], r.DTLNME[i]);
        combo->setCurrentIndex(0);
    }
}

// Reads the list anew from the two search edits and the examination type, then shows the first
// row. It overwrites both the edit panel and the status line, so callers must take what they need
// from the panel beforehand and write their own message afterwards.
void TIMA060F1::bbt_SelectClick()
{
    static const QStringList positions = {QString(), "1", "2", "3"};
    StringGrid* g = ui->AdvStringGrid1;
    ClearGridKeepRowCount(g);
    // Must be emptied along with the grid, or listedCode would still hand out codes of the
    // previous search when nothing is found.
    listed_.clear();
    g->setCells(LstName, 0, QStringLiteral("사업장명(0 건)"));
    kit::BusyCursor busy;
    RIMCUSTMT r;
    // The checked id picks from positions: id 0 gives the empty string, id 2 gives "2". With no
    // button checked the id is -1, and value() returns an empty string instead of failing.
    const int n = r.ListByNameOrCode(ui->ed_cst->text().trimmed(), ima060Type, ui->ed_ceo->text().trimmed(),
                                     positions.value(exmtyp_->checkedId()), {});
    busy.release();
    if (kit::NoneListed(ui->StatusBar1, n < 1)) {
        ClearGrid(g);
        // The grid is blank now, so this call ends at its first test, leaving the panel cleared
        // and delete disabled.
        AdvStringGrid1Click();
        return;
    }
    // One more than the hits for the heading row: 25 workplaces need 26 rows, with the data in
    // rows 1 to 25.
    g->setRowCount(n + 1);
    g->setCells(LstName, 0, QStringLiteral("사업장명(") + QString::number(n) + u')');
    listed_.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        // A discount of 10 is shown as "10%"; a blank one stays blank instead of becoming a lone
        // percent sign.
        const QString discount = r.DISRAT[i].trimmed().isEmpty() ? QString() : r.DISRAT[i] + u'%';
        g->setRow(row, {QString::number(row), r.CUSTNM[i], fmt::BusinessNumber(r.SAUPNO[i]), r.CEONME[i], discount,
                        r.TELNO1[i], r.TELNO2[i], r.FAXSNO[i], r.BUBINO[i]});
        // Exactly one entry per grid row in the same order, because listedCode finds the code by
        // position.
        listed_.push_back({r.CUSTCD[i], r.CUSTYP[i]});
    }
    say(QString::number(n) + QStringLiteral(" 건의 자료가 조회되었습니다."));
    g->setCurrentCell(1, 0);
    AdvStringGrid1Click();
}

// Shows the workplace of the current row. The panel is cleared first, so nothing of the previous
// workplace remains if the record cannot be read; in that case the code and name from the list are
// still shown.
void TIMA060F1::AdvStringGrid1Click()
{
    ClearEdits();
    // Leaving the proposal behind: bbt_insertClick would otherwise treat the code of this existing
    // workplace as a proposed one.
    ui->pn_newcod->clear();
    ui->bbt_delete->setEnabled(false);
    StringGrid* g = ui->AdvStringGrid1;
    const int row = g->currentRow();
    // Row 0 is the heading and a blank name is the empty row of a list without hits. Delete stays
    // disabled for both.
    if (row < 1 || g->cells(LstName, row).trimmed().isEmpty())
        return;
    ui->bbt_delete->setEnabled(true);
    const QString code = listedCode(row).trimmed();
    ui->ed_custcd->setText(code);
    ui->ed_custnm->setText(g->cells(LstName, row));
    kit::BusyCursor busy;
    RIMCUSTMT r;
    const bool found = r.SelectByKey(code, ima060Type) > 0;
    if (found)
        ShowWorkplace(r.row());
    busy.release();

    // ShowWorkplace does not fill the billing workplace; it is settled here. The record holds just
    // its code, so a second read fetches the name, and both fields stay blank if that read finds
    // nothing. Without a billing code the workplace is shown as its own.
    const QString billing = found ? r.CSTCD2.text().trimmed() : QString();
    if (!billing.isEmpty()) {
        ui->ed_cstcd2->clear();
        ui->pn_cstnm2->clear();
        RIMCUSTMT b;
        if (b.SelectByKey(billing, ima060Type) > 0) {
            ui->ed_cstcd2->setText(b.CUSTCD.text());
            ui->pn_cstnm2->setText(b.CUSTNM.text());
        }
    } else {
        ui->ed_cstcd2->setText(code);
        ui->pn_cstnm2->setText(g->cells(LstName, row).trimmed());
    }
}

// The counterpart of ReadWorkplace: a column added to one has to be added to the other, or a save
// would not write back what was shown.
void TIMA060F1::ShowWorkplace(const IMCUSTMTRow& w)
{
    ui->ed_custcd->setText(w.CUSTCD);
    ui->ed_custnm->setText(w.CUSTNM);
    mst::SetDigits(ui->ed_saupno, w.SAUPNO);
    ui->ed_ceonme->setText(w.CEONME);
    mst::SetDigits(ui->ed_bubino, w.BUBINO);
    ui->ed_disrat->setText(w.DISRAT);
    ui->ed_telno1->setText(w.TELNO1);
    ui->ed_telno2->setText(w.TELNO2);
    ui->ed_faxsno->setText(w.FAXSNO);
    mst::SetDigits(ui->me_zipcod, w.ZIPCOD);
    ui->pn_addrs1->setText(w.ADDRS1);
    ui->ed_addrs1->setText(w.ADDRS2);
    mst::SetDigits(ui->me_zipcd2, w.ZIPCD2);
    ui->pn_addrs2->setText(w.ADDRS3);
    ui->ed_addrs2->setText(w.ADDRS4);
    ui->ed_cemail->setText(w.CEMAIL);
    ui->ed_produt->setText(w.PRODUT);
    ui->ed_uptecd->setText(w.UPTECD);
    ui->ed_uptenm->setText(w.UPTENM);
    ui->ed_upjocd->setText(w.UPJOCD);
    ui->ed_upjonm->setText(w.UPJONM);
    ui->ed_indcod->setText(w.INDCOD);
    ui->pn_indnme->setText(w.INDNME);
    ui->en_sanjcd->setText(w.SANJCD);
    ui->ed_jbgscd->setText(w.JBGSCD);
    ui->pn_jbgsnm->setText(w.JBGSNM);
    ui->ed_jidocd->setText(w.JIDOCD);
    ui->pn_jidonm->setText(w.JIDONM);
    for (const auto& [combo, code] : {std::pair{ui->cbx_siztyp, w.SIZTYP}, std::pair{ui->cbx_contyp, w.CONTYP}}) {
        // A stored code that is not in the list gives a negative index; the box then falls back to
        // its first entry, if it has one.
        const int i = combo->indexOfCode(code);
        if (i >= 0)
            combo->setCurrentIndex(i);
        else if (combo->count() > 0)
            combo->setCurrentIndex(0);
    }
    ui->ed_openno->setText(w.OPENNO);
    ui->ed_manano->setText(w.MANANO);
    ui->nd_mancnt->setValue(w.MANCNT.toDouble());
    ui->nd_womcnt->setValue(w.WOMCNT.toDouble());
    mst::SetDigits(ui->me_stadat, w.STADAT);
    mst::SetDigits(ui->me_enddat, w.ENDDAT);
    ui->ed_conta1->setText(w.CONTA1);
    ui->ed_cthpn1->setText(w.CTHPN1);
    ui->ed_ctten1->setText(w.CTTEN1);
    ui->ed_ctfax1->setText(w.CTFAX1);
    ui->ed_jikwi1->setText(w.JIKWI1);
    ui->ed_major1->setText(w.MAJOR1);
    ui->ed_email1->setText(w.EMAIL1);
    ima060SetFlag(usetyp_, w.USETYP);
    ima060SetFlag(natitp_, w.NATITP);
    ima060SetFlag(reqtyp_, w.REQTYP);
    ima060SetFlag(moltyp_, w.MOLTYP);
    // EXMTYP packs three answers by position. "YNY" ticks the first and third box; for a shorter
    // value mid() returns an empty string instead of failing.
    ui->cbx_exmtyp->setChecked(IsYes(w.EXMTYP.mid(0, 1)));
    ui->cbx_exmtp2->setChecked(IsYes(w.EXMTYP.mid(1, 1)));
    ui->cbx_exmtp3->setChecked(IsYes(w.EXMTYP.mid(2, 1)));
    ui->ed_recnum->setText(w.RECNUM);
    ui->ed_custno->setText(w.CUSTNO);
}

// Gathers the panel into a record without checking it; CheckWorkplace does that before the save.
// Masked fields are taken through Digits, so the separators of the mask are not stored.
IMCUSTMTRow TIMA060F1::ReadWorkplace() const
{
    auto text = [](const QLineEdit* e) { return e->text().trimmed(); };
    auto yn = [](bool on) { return on ? QStringLiteral("Y") : QStringLiteral("N"); };
    IMCUSTMTRow w;
    w.CUSTCD = text(ui->ed_custcd);
    w.CUSTYP = ima060Type;
    w.CUSTNM = text(ui->ed_custnm);
    w.SAUPNO = mst::Digits(ui->ed_saupno);
    w.BUBINO = mst::Digits(ui->ed_bubino);
    w.CEONME = text(ui->ed_ceonme);
    w.CEMAIL = text(ui->ed_cemail);
    w.ZIPCOD = mst::Digits(ui->me_zipcod);
    w.ADDRS1 = ui->pn_addrs1->text();
    w.ADDRS2 = text(ui->ed_addrs1);
    w.TELNO1 = text(ui->ed_telno1);
    w.TELNO2 = text(ui->ed_telno2);
    w.FAXSNO = text(ui->ed_faxsno);
    w.INDCOD = text(ui->ed_indcod);
    w.INDNME = ui->pn_indnme->text();
    w.UPJOCD = text(ui->ed_upjocd);
    w.UPJONM = text(ui->ed_upjonm);
    w.UPTECD = text(ui->ed_uptecd);
    w.UPTENM = text(ui->ed_uptenm);
    w.SANJCD = text(ui->en_sanjcd);
    w.JBGSCD = text(ui->ed_jbgscd);
    w.JBGSNM = ui->pn_jbgsnm->text();
    w.JIDOCD = text(ui->ed_jidocd);
    w.JIDONM = ui->pn_jidonm->text();
    w.SIZTYP = ui->cbx_siztyp->code();
    w.OPENNO = text(ui->ed_openno);
    w.STADAT = mst::Digits(ui->me_stadat);
    w.ENDDAT = mst::Digits(ui->me_enddat);
    w.MANCNT = ui->nd_mancnt->text();  // checked and made plain by the rules
    w.WOMCNT = ui->nd_womcnt->text();
    w.NATITP = ima060Flag(natitp_);
    w.CONTA1 = text(ui->ed_conta1);
    w.CTTEN1 = text(ui->ed_ctten1);
    w.CTHPN1 = text(ui->ed_cthpn1);
    w.CTFAX1 = text(ui->ed_ctfax1);
    w.JIKWI1 = text(ui->ed_jikwi1);
    w.MAJOR1 = text(ui->ed_major1);
    w.EMAIL1 = text(ui->ed_email1);
    w.CONTYP = ui->cbx_contyp->code();
    w.USETYP = ima060Flag(usetyp_);
    w.PRODUT = text(ui->ed_produt);
    w.DISRAT = text(ui->ed_disrat);
    w.RECNUM = text(ui->ed_recnum);
    w.ZIPCD2 = mst::Digits(ui->me_zipcd2);
    w.ADDRS3 = ui->pn_addrs2->text();
    w.ADDRS4 = text(ui->ed_addrs2);
    // The order of the three boxes is the order of the characters: first and third ticked gives
    // "YNY", the form ShowWorkplace takes apart.
    w.EXMTYP = yn(ui->cbx_exmtyp->isChecked()) + yn(ui->cbx_exmtp2->isChecked()) + yn(ui->cbx_exmtp3->isChecked());
    w.CSTCD2 = text(ui->ed_cstcd2);
    w.MANANO = text(ui->ed_manano);
    w.REQTYP = ima060Flag(reqtyp_);
    w.CUSTNO = text(ui->ed_custno);
    w.MOLTYP = ima060Flag(moltyp_);
    return w;
}

// Grid row 1 is entry 0 because of the heading row. Row 0 and rows past the last hit give an empty
// string, so callers need no range check.
QString TIMA060F1::listedCode(int row) const
{
    return row >= 1 && row <= int(listed_.size()) ? listed_[size_t(row - 1)].code : QString();
}

// Lets the user pick a workplace in the search window and then goes to its row in the current
// list, loading the panel as a click would. The list itself is not read again.
void TIMA060F1::FindInList()
{
    QString code, name;
    if (!lookup_(0, ima060Type, {}, code, name))
        return;
    mst::ShowRow(
        ui->AdvStringGrid1, [&](int r) { return listedCode(r).trimmed() == code.trimmed(); },
        [this] { AdvStringGrid1Click(); });
}

// Prepares the panel for a new workplace. Nothing is written or reserved here, so another user may
// be offered the same code.
void TIMA060F1::bbt_new1Click()
{
    // Cleared here because ClearEdits spares it; if the proposal then fails, the old code is not
    // left standing in the emptied panel.
    ui->ed_custcd->clear();
    ui->ed_custcd->setEnabled(true);
    ClearEdits();
    QString code;
    try {
        code = ima060::ProposedCode();
    } catch (const db::DbError& e) {
        // A read: the next workplace code proposed.
        qvs::showError(this, {}, e);
        return;
    }
    // The first character is dropped and the rest read as a number, so a letter followed by 00012
    // shows 12. An unreadable rest shows 0, so the label is filled in either case, which is what
    // bbt_insertClick tests for.
    ui->pn_newcod->setText(QString::number(code.mid(1).toInt()));
    ui->ed_custcd->setText(code);
    ui->bbt_insert->setEnabled(true);
    ui->bbt_delete->setEnabled(false);
    ima060Focus(ui->ed_custnm);
}

// Saves the panel, as a new workplace or an existing one. After a refusal or a failed save it
// returns with the panel untouched, so the entry can be corrected and saved again.
void TIMA060F1::bbt_insertClick()
{
    IMCUSTMTRow row = ReadWorkplace();
    if (const std::optional<qvs::Refused> refused = ima060::CheckWorkplace(row)) {
        qvs::showMessage(this, refused->words);
        // The refusal names the widget to go to; if no child has that name, ima060Focus gets null
        // and does nothing.
        ima060Focus(findChild<QWidget*>(refused->focus));
        return;
    }
    QStringList kinds;
    for (const auto& [box, kind] :
         {std::pair{ui->cbx_kndt01, "01"}, std::pair{ui->cbx_kndt02, "02"}, std::pair{ui->cbx_kndt07, "07"},
          std::pair{ui->cbx_kndt09, "09"}, std::pair{ui->cbx_kndt10, "10"}})
        if (box->isChecked())
            kinds << QString::fromLatin1(kind);
    // An offered code is only a proposal: the save draws its own.
    const bool proposed = !ui->pn_newcod->text().isEmpty();
    // Kept from before the save, to be compared at the end with the code really used.
    const QString offered = row.CUSTCD;
    ima060::SavedWorkplace saved;
    if (!kit::SaveOrTell(this, QStringLiteral("사업장 자료를"), [&] {
            saved = ima060::SaveWorkplace(row, proposed, ui->cbx_examyy->currentText().trimmed(), kinds);
        }))
        return;
    // The proposal is used up. From here on, proposed holds the answer, since the label is empty.
    ui->pn_newcod->clear();
    bbt_SelectClick();
    // The new search has put the panel on row 1, so the saved workplace is looked up by the code
    // the save returned, which may differ from the offered one.
    mst::ShowRow(
        ui->AdvStringGrid1, [&](int r) { return listedCode(r) == saved.code; }, [this] { AdvStringGrid1Click(); });
    // Written after the search, whose own count message would replace it.
    say(mst::WrittenText(saved.code + u' ' + row.CUSTNM.trimmed(), saved.inserted));
    if (proposed)
        mst::TellCodeTaken(this, offered, saved.code);
}

// Deletes the workplace whose code stands in the panel, after the user confirms.
void TIMA060F1::bbt_deleteClick()
{
    if (!mst::ConfirmDelete(this))
        return;
    // Both are copied before the delete, because the search that follows loads another workplace
    // into these edits, and the closing message still needs them.
    const QString code = ui->ed_custcd->text().trimmed();
    const QString name = ui->ed_custnm->text().trimmed();
    if (code.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("사업장 코드가 없습니다."));
        ima060Focus(ui->ed_custcd);
        return;
    }
    if (!kit::WriteOrTell(this, QStringLiteral("사업장 자료를 삭제하지 못했습니다. 바뀐 자료는 없습니다."),
                          [&] { ima060::DeleteWorkplace(code); }))
        return;
    bbt_SelectClick();
    say(code + u' ' + name + QStringLiteral(" 자료가 삭제 되었습니다."));
}

// Makes the workplace its own billing workplace, but only while no billing name is shown, so a
// stray click cannot replace a chosen one.
void TIMA060F1::Panel18Click()
{
    if (!ui->pn_cstnm2->text().isEmpty())
        return;
    ui->ed_cstcd2->setText(ui->ed_custcd->text().trimmed());
    ui->pn_cstnm2->setText(ui->ed_custnm->text().trimmed());
}

// Copies the first address with its postal code and detail into the second, unless the second
// already has an address line.
void TIMA060F1::Panel14Click()
{
    if (!ui->pn_addrs2->text().isEmpty())
        return;
    mst::SetDigits(ui->me_zipcd2, mst::Digits(ui->me_zipcod));
    ui->pn_addrs2->setText(ui->pn_addrs1->text());
    ui->ed_addrs2->setText(ui->ed_addrs1->text().trimmed());
}

// The common path of the code look-ups. When nothing is chosen it returns false and changes
// neither code, name nor focus. Null is allowed for name and next.
bool TIMA060F1::LookUp(int kind, const QString& filter, const QString& text, QLineEdit* code, QWidget* name,
                       QWidget* next)
{
    QString c, n;
    if (!lookup_(kind, filter, text, c, n))
        return false;
    code->setText(c);
    if (name)
        ima060SetName(name, n);
    ima060Focus(next);
    return true;
}

void TIMA060F1::bbt_cstClick()
{
    // The search runs only after a choice; the chosen code replaces the typed text and so becomes
    // the search condition.
    if (LookUp(0, ima060Type, ui->ed_cst->text().trimmed(), ui->ed_cst, ui->pn_cst, nullptr))
        bbt_SelectClick();
}

void TIMA060F1::bbt_ceoClick()
{
    // The text in ed_cst goes along as the filter. There is no name widget, as the value itself
    // lands in ed_ceo.
    if (LookUp(1, ui->ed_cst->text().trimmed(), ui->ed_ceo->text().trimmed(), ui->ed_ceo, nullptr, nullptr))
        bbt_SelectClick();
}

// A read-only address line can be filled only by the postal code search, which opens without a
// start text. Otherwise the clerk is told to type the address and put into that line; next_ then
// leads from there to the detail.
void TIMA060F1::LookUpAddress(QLineEdit* zip, QLineEdit* address, QLineEdit* detail)
{
    if (address->isReadOnly()) {
        LookUp(3, {}, {}, zip, address, detail);
        return;
    }
    // No postal codes to search: the address is typed.
    say(kit::TypeAddressText());
    ima060Focus(address);
}

void TIMA060F1::bbt_zip1Click() { LookUpAddress(ui->me_zipcod, ui->pn_addrs1, ui->ed_addrs1); }

void TIMA060F1::bbt_zip2Click() { LookUpAddress(ui->me_zipcd2, ui->pn_addrs2, ui->ed_addrs2); }

void TIMA060F1::bbt_cstcd2Click()
{
    LookUp(0, ima060Type, ui->ed_cstcd2->text().trimmed(), ui->ed_cstcd2, ui->pn_cstnm2, nullptr);
}

void TIMA060F1::bbt_uptecdClick()
{
    LookUp(17, QStringLiteral("UPT"), ui->ed_uptecd->text().trimmed(), ui->ed_uptecd, ui->ed_uptenm, ui->ed_upjocd);
}

void TIMA060F1::bbt_upjocdClick()
{
    // The name found is also copied to ed_produt, replacing what stood there; without a choice
    // ed_produt is left alone.
    if (LookUp(18, QStringLiteral("UPJ"), ui->ed_upjocd->text().trimmed(), ui->ed_upjocd, ui->ed_upjonm,
               ui->ed_indcod))
        ui->ed_produt->setText(ui->ed_upjonm->text());
}

void TIMA060F1::bbt_indcodClick()
{
    LookUp(12, QStringLiteral("IND"), ui->ed_indcod->text().trimmed(), ui->ed_indcod, ui->pn_indnme, ui->en_sanjcd);
}

void TIMA060F1::bbt_jbgscdClick()
{
    // Moves on to ed_jidocd, which is not part of the Enter chain; its own look-up then leads back
    // into the chain at ed_openno.
    LookUp(23, QStringLiteral("JBG"), ui->ed_jbgscd->text().trimmed(), ui->ed_jbgscd, ui->pn_jbgsnm, ui->ed_jidocd);
}

void TIMA060F1::bbt_jidocdClick()
{
    LookUp(24, QStringLiteral("JDO"), ui->ed_jidocd->text().trimmed(), ui->ed_jidocd, ui->pn_jidonm, ui->ed_openno);
}
