#include "screens/reception/TIMD011F1.h"
#include "app/kit/Masks.h"
#include "app/kit/Search.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"
#include "platform/core/Today.h"
#include "ui_TIMD011F1.h"

#include "app/widgets/ColumnWidth.h"
#include "app/common/Utilities.h"
#include "app/dialogs/TQVPATSF1.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "platform/core/Settings.h"
#include "records/master/Counters.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPATBAT.h"
#include "app/common/ExamineeNumber.h"

#include <QDate>
#include <QGuiApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStatusBar>
#include <functional>
#include <vector>

namespace {

const qvs::DialogRegistrar newExamineeRegistration("IMD011F1", [](QWidget* parent) -> QDialog* {
    return new TIMD011F1(parent);
});

// The edits that carry one examinee column each, in the order the form shows them.
struct ExamineeEditBinding {
    QString IMPATBATRow::*column;
    QLineEdit* Ui::TIMD011F1::*edit;
    bool digitsOnly;  // masked edits: the digits without the separators
};

const std::vector<ExamineeEditBinding>& imd011ExamineeEdits()
{
    using R = IMPATBATRow;
    using U = Ui::TIMD011F1;
    static const std::vector<ExamineeEditBinding> b = {
        {&R::PATNME, &U::ed_patnme, false}, {&R::RESNO, &U::me_resno, true},   {&R::INSUNO, &U::ed_insuno, false},
        {&R::BITDAT, &U::me_bitdat, true},  {&R::TELNO1, &U::ed_telno1, false}, {&R::TELNO2, &U::ed_telno2, false},
        {&R::ZIPCOD, &U::me_zipcod, true},  {&R::ADDRS2, &U::ed_addrs2, false}, {&R::EMAIL, &U::ed_email, false},
        {&R::CUSTCD, &U::ed_custcd, false}, {&R::DEPTNM, &U::ed_deptnm, false}, {&R::EMPNUM, &U::ed_empnum, false},
        {&R::PROGCD, &U::ed_progcd, false}, {&R::PROGNM, &U::ed_prognm, false}, {&R::IPSADT, &U::me_ipsadt, true},
        {&R::JNIPDT, &U::me_jnipdt, true},  {&R::TELNO3, &U::ed_telno3, false}, {&R::TELNO4, &U::ed_telno4, false},
        {&R::CLASS2, &U::ed_class2, false}, {&R::CLASS3, &U::ed_class3, false},
    };
    return b;
}

QString imd011Digits(const QString& text)
{
    QString d;
    for (QChar c : text)
        if (c.isDigit())
            d += c;
    return d;
}

int imd011RadioIndex(QWidget* group)
{
    const auto buttons = group->findChildren<QRadioButton*>();
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return i;
    return -1;
}

void imd011ChooseRadio(QWidget* group, const QString& storedIndexPlusOne)
{
    const auto buttons = group->findChildren<QRadioButton*>();
    const int i = storedIndexPlusOne.toInt() - 1;
    if (i >= 0 && i < buttons.size())
        buttons[i]->setChecked(true);
}

}  // namespace

TIMD011F1::TIMD011F1(QWidget* parent) : QDialog(parent), ui(new Ui::TIMD011F1)
{
    ui->setupUi(this);
    qvs::LimitToColumns(IMPATBAT, {ui->ed_patnme, ui->ed_insuno, ui->ed_telno1, ui->ed_telno2, ui->ed_telno3,
                                   ui->ed_telno4, ui->ed_addrs2, ui->ed_email, ui->ed_empnum, ui->ed_deptnm,
                                   ui->ed_prognm, ui->ed_class2, ui->ed_class3});
    qvs::LimitToColumn(IMPATBAT, "ADDRS1", ui->pn_addrs1);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->me_resno->setMaxLength(14);
    ui->ed_insuno->setMaxLength(11);
    // Dates show with their dashes; the examinee columns keep the digits.
    for (QLineEdit* e : {ui->me_bitdat, ui->me_ipsadt, ui->me_jnipdt})
        kit::SetMask(e, kit::Mask::Date);
    ui->rg_pocket_1->setChecked(true);
    ui->rg_jobtyp_1->setChecked(true);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMD011F1::bbt_SelectClick);
    connect(ui->bbt_pat, &QPushButton::clicked, this, &TIMD011F1::bbt_patClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TIMD011F1::bbt_insertClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &TIMD011F1::bbt_ExitClick);
    connect(ui->bbt_custcd, &QPushButton::clicked, this, &TIMD011F1::bbt_custcdClick);
    connect(ui->bbt_zip, &QPushButton::clicked, this, &TIMD011F1::bbt_zipClick);
    connect(ui->bbt_prognm, &QPushButton::clicked, this, &TIMD011F1::bbt_prognmClick);
    connect(ui->me_resno, &QLineEdit::textChanged, this, &TIMD011F1::me_resnoChange);
    connect(ui->me_resno, &QLineEdit::editingFinished, this, &TIMD011F1::me_resnoExit);
    connect(ui->ed_pat, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!t.trimmed().isEmpty())
            return;
        ui->pn_res->clear();
        ui->pn_pat->clear();
        ui->pn_sex->clear();
        ui->pn_age->clear();
        ClearFields();
    });
    // A code's name belongs to the code: changing the code empties it. A typed
    // address (no postal codes loaded) is the clerk's own and stays.
    connect(ui->me_zipcod, &QLineEdit::textChanged, this, [this] {
        if (!ui->pn_addrs1->isReadOnly())
            return;
        ui->pn_addrs1->clear();
        ui->ed_addrs2->clear();
    });
    connect(ui->ed_custcd, &QLineEdit::textChanged, ui->pn_custnm, &QLabel::clear);
    connect(ui->ed_progcd, &QLineEdit::textChanged, ui->ed_prognm, &QLineEdit::clear);
    ui->ed_custcd->installEventFilter(this);
    ui->ed_pat->installEventFilter(this);
    ui->me_zipcod->installEventFilter(this);
    ui->ed_progcd->installEventFilter(this);
    ui->ed_class3->installEventFilter(this);
    ui->Panel36->installEventFilter(this);
    ui->me_resno->installEventFilter(this);
    connect(ui->bbt_patnum, &QPushButton::clicked, this, &TIMD011F1::bbt_patnumClick);
    connect(ui->bbt_new, &QPushButton::clicked, this, &TIMD011F1::bbt_newClick);
}

TIMD011F1::~TIMD011F1() = default;

QStatusBar* TIMD011F1::statusBar() const { return ui->StatusBar1; }

void TIMD011F1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    kit::TypeAddressWhileNoPostalCodes({ui->pn_addrs1});
    ClearFields();
    LoadCombos();
    if (!ui->pn_res->text().isEmpty())
        bbt_SelectClick();
    ui->ed_pat->setFocus();
    ui->ed_pat->selectAll();
}

bool TIMD011F1::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ui->Panel36 && e->type() == QEvent::MouseButtonDblClick) {
        Panel36DblClick();
        return true;
    }
    if (watched == ui->me_resno && (e->type() == QEvent::FocusOut || e->type() == QEvent::FocusIn))
        resnoLeftByClick_ =
            e->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason;
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == ui->ed_pat)
                bbt_patClick();
            else if (watched == ui->ed_custcd)
                bbt_custcdClick();
            else if (watched == ui->me_zipcod)
                bbt_zipClick();
            else if (watched == ui->ed_progcd)
                bbt_prognmClick();
            else if (watched == ui->ed_class3)
                bbt_insertClick();
            else
                return false;
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void TIMD011F1::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F5) {
        bbt_SelectClick();
        return;
    }
    // Enter moves through the form instead of closing it.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TIMD011F1::ClearFields()
{
    for (QLineEdit* e : {ui->me_resno, ui->ed_patnme, ui->me_bitdat, ui->ed_telno1, ui->ed_telno2, ui->ed_telno3,
                         ui->ed_telno4, ui->me_zipcod, ui->ed_addrs2, ui->ed_email, ui->ed_custcd, ui->ed_empnum,
                         ui->ed_deptnm, ui->ed_progcd, ui->ed_prognm, ui->me_ipsadt, ui->me_jnipdt})
        e->clear();
    ui->pn_patnum->clear();
    ui->pn_addrs1->clear();
    ui->pn_custnm->clear();
    showMode();
}

void TIMD011F1::showMode()
{
    const QString patnum = ui->pn_patnum->text().trimmed();
    if (patnum.isEmpty()) {
        ui->pn_mode->setText(QStringLiteral("새 수진자를 등록합니다."));
        return;
    }
    ui->pn_mode->setText(ui->ed_patnme->text().trimmed() + QLatin1Char('(') + patnum +
                         QStringLiteral(")님의 자료를 고칩니다. 새 수진자는 [새 수진자]를 누르고 입력하십시오."));
}

void TIMD011F1::bbt_newClick()
{
    ui->ed_pat->clear();
    for (QLabel* l : {ui->pn_res, ui->pn_pat, ui->pn_sex, ui->pn_age})
        l->clear();
    ClearFields();
    for (QLineEdit* e : {ui->ed_insuno, ui->ed_class2, ui->ed_class3})
        e->clear();
    ui->cbx_class1->setCurrentIndex(ui->cbx_class1->count() > 0 ? 0 : -1);
    ui->rg_pocket_1->setChecked(true);
    ui->rg_jobtyp_1->setChecked(true);
    ui->pn_reschk->setText(QStringLiteral("N"));
    ui->StatusBar1->clearMessage();
    showMode();
    ui->ed_patnme->setFocus();
}

void TIMD011F1::LoadCombos()
{
    ui->cbx_exmtyp->clear();
    RIMOCODMT typ;
    const int n = typ.ListCodes(QStringLiteral("TYP"), {}, QStringLiteral("COD"));
    for (int i = 0; i < n; ++i)
        ui->cbx_exmtyp->addItem(typ.DTLCOD[i] + QLatin1Char(' ') + typ.DTLNME[i], typ.DTLCOD[i]);
    ui->cbx_exmtyp->setCurrentIndex(n > 0 ? 0 : -1);

    ui->cbx_class1->clear();
    ui->cbx_class1->addItem(QStringLiteral("선택하세요!!!"), QString());
    RIMOCODMT cla;
    const int m = cla.ListCodes(QStringLiteral("CLA"), {}, QStringLiteral("COD"));
    for (int i = 0; i < m; ++i)
        ui->cbx_class1->addItem(cla.DTLNME[i], cla.DTLCOD[i]);
    ui->cbx_class1->setCurrentIndex(0);
}

void TIMD011F1::bbt_SelectClick()
{
    ClearFields();
    RIMPATBAT r;
    if (ui->pn_res->text().isEmpty() || r.SelectByKey(ui->pn_res->text(), QStringLiteral("1")) <= 0)
        return;
    const IMPATBATRow row = r.row();
    // Codes before their names: a code's change empties its name.
    for (const ExamineeEditBinding& b : imd011ExamineeEdits())
        (ui.get()->*b.edit)->setText(row.*b.column);
    ui->pn_patnum->setText(row.PATNUM);
    ui->pn_addrs1->setText(row.ADDRS1);
    ui->ed_addrs2->setText(row.ADDRS2);
    ui->pn_custnm->setText(row.CUSTNM);
    ui->ed_prognm->setText(row.PROGNM);
    imd011ChooseRadio(ui->rg_jobtyp, row.JOBTYP);
    imd011ChooseRadio(ui->rg_pocket, r.POCKET.text());
    const int cls = ui->cbx_class1->findData(row.CLASS1);
    if (cls >= 0)
        ui->cbx_class1->setCurrentIndex(cls);
    showMode();
}

void TIMD011F1::refuse(const QString& text, QLineEdit* focus)
{
    qvs::showMessage(this, text);
    focus->setFocus();
    focus->selectAll();
}

void TIMD011F1::bbt_patClick()
{
    const QString text = ui->ed_pat->text().trimmed();
    if (text.isEmpty()) {
        refuse(QStringLiteral("수진번호가 없습니다."), ui->ed_pat);
        return;
    }
    G_RetCode.clear();
    TQVPATSF1::Lookup(text);
    if (G_RetCode.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("검색하신 자료가 없습니다."));
        return;
    }
    const QString resno = QString(G_RetItems[1]).remove(QLatin1Char('-'));
    const QString name = G_RetName;
    ui->ed_pat->setText(G_RetCode);
    ui->pn_pat->setText(name);
    ui->pn_res->setText(resno);
    ui->pn_sex->setText(SexAgeFromResidentNo(resno, 0));
    ui->pn_age->setText(SexAgeFromResidentNo(resno, 1));
    bbt_SelectClick();
    ui->ed_patnme->setFocus();
}

void TIMD011F1::me_resnoChange()
{
    const QString d = imd011Digits(ui->me_resno->text());
    if (d.size() < 7) {
        ui->pn_reschk->setText(QStringLiteral("N"));
        return;
    }
    if (ui->pn_reschk->text() == QLatin1String("N")) {
        ui->pn_reschk->setText(QStringLiteral("Y"));
        const QChar c = d.at(6);
        ui->me_bitdat->setText((c == u'3' || c == u'4' ? QStringLiteral("20") : QStringLiteral("19")) + d.left(6));
    }
}

void TIMD011F1::me_resnoExit()
{
    const QString d = imd011Digits(ui->me_resno->text());
    if (d.isEmpty())
        return;
    if (d.size() != 13) {
        qvs::showMessage(this, QStringLiteral("주민등록번호를 잘못 입력하셨습니다"));
        return;
    }
    if (!IsValidResidentNo(d)) {
        const auto answer = QMessageBox::warning(
            this, windowTitle(), QStringLiteral("주민등록번호를 잘못 입력하셨습니다. \r\n\r\n계속 진행하시겠습니까?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::No) {
            ui->me_resno->setFocus();
            ui->me_resno->selectAll();
            return;
        }
    }
    const QChar c = d.at(6);
    ui->me_bitdat->setText((c == u'3' || c == u'4' ? QStringLiteral("20") : QStringLiteral("19")) + d.left(6));
    // Leaving by Enter or Tab goes on to the birth date; a click elsewhere keeps its edit.
    if (resnoLeftByClick_)
        return;
    ui->me_bitdat->setFocus();
    ui->me_bitdat->selectAll();
}

void TIMD011F1::codeSearch(int kind, const QString& code1, QLineEdit* code, const std::function<void()>& fill)
{
    kit::Search(this, kit::SearchKind(kind), {.text = code ? code->text().trimmed() : QString(), .code1 = code1});
    if (!G_RetCode.isEmpty())
        fill();
}

void TIMD011F1::bbt_zipClick()
{
    if (!ui->pn_addrs1->isReadOnly()) {
        ui->StatusBar1->showMessage(kit::TypeAddressText());
        ui->pn_addrs1->setFocus();
        ui->pn_addrs1->selectAll();
        return;
    }
    codeSearch(3, {}, nullptr, [this] {
        ui->me_zipcod->setText(G_RetCode);
        ui->pn_addrs1->setText(G_RetName);
        ui->ed_addrs2->setFocus();
    });
}

void TIMD011F1::bbt_custcdClick()
{
    codeSearch(0, QStringLiteral("1"), ui->ed_custcd, [this] {
        ui->ed_custcd->setText(G_RetCode);
        ui->pn_custnm->setText(G_RetName);
        ui->ed_deptnm->setFocus();
    });
}

void TIMD011F1::bbt_prognmClick()
{
    codeSearch(20, QStringLiteral("PRO"), ui->ed_progcd, [this] {
        ui->ed_progcd->setText(G_RetCode);
        ui->ed_prognm->setText(G_RetName);
        ui->ed_prognm->setFocus();
    });
}

void TIMD011F1::bbt_insertClick()
{
    if (ui->ed_patnme->text().trimmed().isEmpty())
        return refuse(QStringLiteral("수진자명이 없습니다."), ui->ed_patnme);
    if (imd011Digits(ui->me_resno->text()).isEmpty())
        return refuse(QStringLiteral("주민등록번호가 없습니다."), ui->me_resno);
    if (ui->ed_custcd->text().trimmed().isEmpty() || ui->pn_custnm->text().isEmpty())
        return refuse(QStringLiteral("사업장명이 없습니다."), ui->ed_custcd);

    IMPATBATRow row;
    for (const ExamineeEditBinding& b : imd011ExamineeEdits()) {
        const QString t = (ui.get()->*b.edit)->text();
        row.*b.column = b.digitsOnly ? imd011Digits(t) : t.trimmed();
    }
    row.CUSTCD = row.CUSTCD.toUpper();
    row.ADDRS1 = ui->pn_addrs1->text();
    row.CUSTNM = ui->pn_custnm->text();
    row.SEXTYP = SexAgeFromResidentNo(row.RESNO, 0);
    row.JOBTYP = QString::number(imd011RadioIndex(ui->rg_jobtyp) + 1);
    row.POCKET = QString::number(imd011RadioIndex(ui->rg_pocket) + 1);
    row.CLASS1 = ui->cbx_class1->currentData().toString();

    RIMPATBAT owner;
    if (owner.SelectByKey(row.RESNO, QStringLiteral("1")) > 0) {
        // The resident number is an examinee's already: correct the one loaded.
        row.PATNUM = ui->pn_patnum->text().trimmed();
        if (row.PATNUM.isEmpty())
            return refuse(QStringLiteral("수진번호가 없습니다."), ui->ed_pat);
        // The correction is keyed by the resident number: another examinee's would
        // take the loaded one's number.
        if (owner.PATNUM.text().trimmed() != row.PATNUM)
            return refuse(QStringLiteral("주민등록번호가 다른 수진자(") + owner.PATNUM.text().trimmed() +
                              QLatin1Char(' ') + owner.PATNME.text().trimmed() +
                              QStringLiteral(")의 번호입니다.\r\n\r\n확인 후 다시 작업하세요!!!"),
                          ui->me_resno);
        if (!kit::SaveOrTell(this, row.PATNME + QStringLiteral(" 자료를"), [&] { RIMPATBAT().UpdateDetails(row); }))
            return;
        ui->StatusBar1->showMessage(row.PATNUM + QLatin1Char(' ') + row.PATNME + QStringLiteral(" 자료가 수정 되었습니다."));
        return;
    }
    row.PRESNO = row.RESNO;
    desk::NewExamineeOutcome out;
    if (!kit::SaveOrTell(this, row.PATNME + QStringLiteral(" 자료를"), [&] {
            out = desk::InsertNewExaminee(row, ui->cbx_exmtyp->currentData().toString(),
                                          qvs::today().toString(QStringLiteral("yyyy")), G_MobileTeam,
                                          G_SiteCode);
        }))
        return;
    if (!out.saved) {
        qvs::showMessage(this, QStringLiteral("수진자번호: ") + out.PATNUM + QStringLiteral("는 중복됩니다.") +
                                   QStringLiteral("\r\n\r\n") + QStringLiteral("확인 후 다시 작업하세요!!!"));
        return;
    }
    ui->pn_patnum->setText(out.PATNUM);
    showMode();
    ui->StatusBar1->showMessage(out.PATNUM + QLatin1Char(' ') + row.PATNME + QStringLiteral(" 자료가 저장 되었습니다."));
}

// The counter key of the number tool: the year and the chosen form, whatever the
// mobile team.
static QString imd011ToolKey(const QComboBox* form)
{
    return qvs::today().toString(QStringLiteral("yyyy")) + form->currentData().toString();
}

void TIMD011F1::Panel36DblClick()
{
    QWidget* tool[] = {ui->Panel10, ui->Panel12, ui->Panel14, ui->ed_patnum, ui->bbt_patnum};
    if (ui->Panel10->isVisible()) {
        for (QWidget* w : tool)
            w->hide();
        return;
    }
    ui->ed_patnum->setText(QStringLiteral("0"));
    ui->ed_patno2->setText(QStringLiteral("0"));
    ui->Panel14->clear();
    const qint64 last = CurrentNumber(QStringLiteral("PNO"), imd011ToolKey(ui->cbx_exmtyp));
    if (last >= 0) {
        ui->ed_patnum->setText(QString::number(last));
        ui->ed_patno2->setText(QString::number(last));
    }
    RIMPATBAT highest;
    if (highest.MaxPatientNumber() > 0)
        ui->Panel14->setText(highest.PATNUM.text());
    for (QWidget* w : tool)
        w->show();
}

void TIMD011F1::bbt_patnumClick()
{
    bool ok = false;
    const qint64 typed = ui->ed_patnum->text().trimmed().toLongLong(&ok);
    if (!ok || typed <= ui->ed_patno2->text().trimmed().toLongLong())
        return refuse(QStringLiteral("최종번호가 ") + ui->ed_patno2->text() + QStringLiteral(" 보다 커야 합니다."),
                      ui->ed_patnum);
    const QString key = imd011ToolKey(ui->cbx_exmtyp);
    if (CurrentNumber(QStringLiteral("PNO"), key) < 0)
        return;  // no counter row: nothing to correct
    // Raised only past its current value: a number drawn meanwhile is not issued twice.
    if (!RaiseCounter(QStringLiteral("PNO"), key, typed)) {
        ui->StatusBar1->showMessage(QStringLiteral("ERROR1 : 자료가 수정되지 않았습니다. - IMOCODMT"));
        return;
    }
    ui->ed_patno2->setText(QString::number(typed));
}

void TIMD011F1::bbt_ExitClick()
{
    residentNumber_ = imd011Digits(ui->me_resno->text());
    if (residentNumber_.isEmpty())
        reject();
    else
        accept();
}
