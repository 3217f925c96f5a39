#include "screens/results/TJUG014F1.h"
#include "ui_TJUG014F1.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMJUDGNT.h"
#include "records/master/RIMOCODMT.h"
#include "screens/results/ResultLists.h"

namespace {

const qvs::DialogRegistrar jug014Dialog("JUG014F1", [](QWidget* parent) -> QDialog* { return new TJUG014F1(parent); });

void jug014Used(QComboBox* c, const char* group, bool none)
{
    RIMOCODMT r;
    const int n = r.ListUsed(QLatin1String(group), {}, QStringLiteral("COD"));
    if (n <= 0)
        return;
    c->clear();
    if (none)
        c->addItem(QStringLiteral("선택안함"), QString());
    for (int i = 0; i < n; ++i)
        c->addItem(r.DTLNME[i], QString(r.DTLCOD[i]));
    c->setCurrentIndex(0);
}

}  // namespace

TJUG014F1::TJUG014F1(QWidget* parent) : QDialog(parent), ui(new Ui::TJUG014F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    for (StringGrid* g : {ui->AdvStringGrid3, ui->AdvStringGrid4, ui->AdvStringGrid5, ui->AdvStringGrid6}) {
        g->setColCount(6);
        for (int c = 1; c < 6; ++c)
            g->setColumnHidden(c, true);
    }
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TJUG014F1::bbt_insertClick);
    connect(ui->bbt_select, &QPushButton::clicked, this, &TJUG014F1::bbt_selectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &TJUG014F1::bbt_ExitClick);
    connect(ui->ed_jugcod, &QLineEdit::textEdited, this, [this] {
        ui->ed_jugnme->clear();
        ui->ed_jugtxt->clear();
        ui->ed_pkgcod->clear();
        ui->pn_pkgnme->clear();
        for (QComboBox* c : {ui->cbx_jugtyp, ui->cbx_wokcod, ui->cbx_discod, ui->cbx_relcod})
            if (c->count() > 0)
                c->setCurrentIndex(0);
    });
}

TJUG014F1::~TJUG014F1() = default;

jug014::LineKey TJUG014F1::key() const
{
    return {VisitKey.value(0), VisitKey.value(1), VisitKey.value(2), VisitKey.value(3),
            VisitKey.value(4), VisitKey.value(5), VisitKey.value(6)};
}

void TJUG014F1::LoadCodeCombos()
{
    jug014Used(ui->cbx_jugtyp, "JGC", false);
    jug014Used(ui->cbx_wokcod, "WOK", true);
    jug014Used(ui->cbx_discod, "DIS", true);
    jug014Used(ui->cbx_relcod, "REL", true);
    jug014Used(ui->cbx_tagcod, "TAG", true);
    rlists::FillCodes(ui->cbx_exmknd, "KND", false);
    if (!rlists::SelectCode(ui->cbx_exmknd, key().EXMKND) && ui->cbx_exmknd->count() > 0)
        ui->cbx_exmknd->setCurrentIndex(0);
}

void TJUG014F1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (loaded_)
        return;
    loaded_ = true;
    LoadCodeCombos();
    ui->PageControl1->setCurrentIndex(0);
    ui->dtp_orddat->setDate(QDate::currentDate());
    ui->bbt_insert->setText(Mode == u"U" ? QStringLiteral("수정") : QStringLiteral("저장"));
    if (Mode == u"U")
        bbt_selectClick();
}

void TJUG014F1::LoadAgentGrid(const QString& selector)
{
    const jug014::LineKey k = key();
    const QString code = ui->ed_jugcod->text().trimmed();
    struct S {
        const char* sel;
        StringGrid* grid;
        const char* heading;
    };
    for (const S& s : {S{"ASG03", ui->AdvStringGrid3, "선택된 유해인자(0)"}, S{"ASG04", ui->AdvStringGrid4, "선택 가능한 유해인자(0)"},
                       S{"ASG05", ui->AdvStringGrid5, "선택된 사후관리(0)"}, S{"ASG06", ui->AdvStringGrid6, "선택 가능한 사후관리(0)"}}) {
        if (selector != QLatin1String(s.sel))
            continue;
        rlists::ResetGrid(s.grid, {QString::fromUtf8(s.heading)});
        RIMJUDGNT r;
        int n = -1;
        if (selector == u"ASG03" || selector == u"ASG05")
            n = r.ListNoxCodes(k.PATNUM, k.EXMDAT, k.EXMSBK, k.EXMTYP, k.EXMKND, k.EXMSEQ, k.ORDDAT, code,
                               selector == u"ASG03" ? QStringLiteral("1") : QStringLiteral("2"), {});
        else if (selector == u"ASG06")
            n = r.ListCodesNotRecorded(k.PATNUM, k.EXMDAT, k.EXMSBK, k.EXMTYP, k.EXMKND, k.EXMSEQ, k.ORDDAT, code,
                                       QStringLiteral("2"), QStringLiteral("MAN"));
        else if (k.EXMSEQ != u"1")
            n = r.ListReexamNoxNotRecorded(k.PATNUM, k.EXMDAT, k.EXMSBK, k.EXMTYP, k.EXMKND, k.EXMSEQ, k.ORDDAT, code,
                                           QStringLiteral("1"));
        else if (EXAMYY.toInt() > 2008)
            n = r.ListTagNoxNotRecorded(k.PATNUM, k.EXMDAT, k.EXMSBK, k.EXMTYP, k.EXMKND, k.EXMSEQ, k.ORDDAT, code,
                                        QStringLiteral("1"), rlists::ComboCode(ui->cbx_tagcod));
        else
            n = r.ListPackageNoxNotRecorded(k.PATNUM, k.EXMDAT, k.EXMSBK, k.EXMTYP, k.EXMKND, k.EXMSEQ, k.ORDDAT,
                                            code, QStringLiteral("1"));
        if (n > 0)
            s.grid->setRowCount(n + 1);
        for (int i = 0; i < n; ++i) {
            s.grid->setCells(0, i + 1, r.NOXNME[i]);
            s.grid->setCells(5, i + 1, r.NOXCOD[i]);
        }
        s.grid->setCells(0, 0, rlists::CountHeading(QString::fromUtf8(s.heading), qMax(0, n)));
    }
}

void TJUG014F1::bbt_insertClick()
{
    const QString code = ui->ed_jugcod->text().trimmed();
    const QString name = ui->ed_jugnme->text().trimmed();
    if (code.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("소견 코드가 없습니다."));
        ui->ed_jugcod->setFocus();
        ui->ed_jugcod->selectAll();
        return;
    }
    if (name.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("소견명이 없습니다."));
        ui->ed_jugnme->setFocus();
        ui->ed_jugnme->selectAll();
        return;
    }
    const jug014::Line l{key(),
                         EXAMYY,
                         code,
                         name,
                         ui->ed_jugtxt->text().trimmed(),
                         rlists::ComboCode(ui->cbx_jugtyp),
                         rlists::ComboCode(ui->cbx_wokcod),
                         rlists::ComboCode(ui->cbx_discod),
                         rlists::ComboCode(ui->cbx_relcod),
                         ui->ed_pkgcod->text().trimmed(),
                         rlists::ComboCode(ui->cbx_exmknd),
                         rlists::ComboCode(ui->cbx_tagcod)};
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    jug014::Saved saved;
    try {
        saved = jug014::SaveLine(l, ui->pn_jugcod->text().trimmed());
    } catch (...) {
        QGuiApplication::restoreOverrideCursor();
        throw;
    }
    QGuiApplication::restoreOverrideCursor();
    ui->StatusBar1->showMessage(code + u' ' + name +
                                (saved == jug014::Saved::Added ? QStringLiteral(" 자료가 등록되었습니다.")
                                                               : QStringLiteral(" 자료가 수정되었습니다.")));
    Mode = QStringLiteral("U");
    // The saved line is now the one a later code change replaces.
    ui->pn_jugcod->setText(code);
    bbt_selectClick();
}

void TJUG014F1::bbt_selectClick()
{
    const jug014::LineKey k = key();
    RIMJUDGMT r;
    if (r.SelectByKey(k.PATNUM, k.EXMDAT, k.EXMSBK, k.EXMTYP, k.EXMKND, k.EXMSEQ, k.ORDDAT,
                      ui->ed_jugcod->text().trimmed()) > 0) {
        ui->ed_jugnme->setText(r.JUGNME);
        ui->ed_jugtxt->setText(r.JUGTXT);
        rlists::SelectCode(ui->cbx_exmknd, r.PKGTYP);
        rlists::SelectCode(ui->cbx_jugtyp, r.JUGTYP);
        rlists::SelectCode(ui->cbx_wokcod, r.WOKCOD);
        rlists::SelectCode(ui->cbx_discod, r.DISCOD);
        rlists::SelectCode(ui->cbx_relcod, r.RELCOD);
        rlists::SelectCode(ui->cbx_tagcod, r.TAGCOD);
        if (!QString(r.PKGCOD).isEmpty())
            ui->ed_pkgcod->setText(r.PKGCOD);
    }
    for (const char* s : {"ASG03", "ASG04", "ASG05", "ASG06"})
        LoadAgentGrid(QLatin1String(s));
}

void TJUG014F1::bbt_ExitClick() { close(); }

void TJUG014F1::closeEvent(QCloseEvent* e)
{
    if (!cleaned_) {
        cleaned_ = true;
        jug014::DropUnsavedRows(key(), ui->ed_jugcod->text().trimmed());
    }
    QDialog::closeEvent(e);
}
