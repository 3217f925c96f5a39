#include "screens/tools/THEL031F1.h"
#include "app/kit/ListGrid.h"
#include "app/kit/Codes.h"
#include "app/kit/BusyCursor.h"
#include "platform/core/Today.h"
#include "ui_THEL031F1.h"

#include "app/common/Utilities.h"
#include "app/kit/FilterStrip.h"
#include "app/shell/ScreenRegistry.h"
#include "app/kit/ScreenHost.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMPLANMT.h"
#include "records/master/RIMPLANPT.h"
#include "records/master/RIMVIEWMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/tools/HelpRules.h"
#include "screens/tools/HelpScreens.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

const qvs::ScreenRegistrar hel031Registration("HEL031F1", [](QWidget* parent) -> QWidget* {
    return new THEL031F1(parent);
});

const QStringList hel031NoticeHeader = {"순번", "등록일자", "종료일자", "상세내용(0)"};
const QStringList hel031GroupHeader = {"검진일자", "사업장명(0)", "인원", "차수"};
const QStringList hel031VisitHeader = {"순번", "검진일자", "수진번호", "수진자명", "검진종류", "묶음명(0)"};
const QStringList hel031ScheduleHeader = {"순번",   "실시일자", "요일",     "명단",     "출발",
                                          "시작",   "사업장명(0)", "소재지", "전화번호", "담당자",
                                          "대상현황", "비고",   "문진표발송", "결과지발송", "판정의뢰"};
const QStringList hel031ReviewHeader = {"순번",     "검진차수", "사업장명(0)", "검진기간",  "의뢰일자",
                                        "판정일자", "발송일자", "의무완료일",  "담당의사1", "담당의사2",
                                        "당담자",   "X선결과",  "특수결과",    "검진형태",  "비고"};

void hel031Center(StringGrid* g, int row, std::initializer_list<int> cols)
{
    for (int c : cols)
        if (GridItem* it = g->item(row, c))
            it->setTextAlignment(Qt::AlignCenter);
}

}  // namespace

THEL031F1::THEL031F1(QWidget* parent) : QWidget(parent), ui(new Ui::THEL031F1)
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    setAttribute(Qt::WA_DeleteOnClose);
    ui->bbt_Select->setVisible(false);
    for (StringGrid* g : {ui->AdvStringGrid7, ui->AdvStringGrid8, ui->AdvStringGrid9, ui->AdvStringGrid10,
                          ui->AdvStringGrid11, ui->AdvStringGrid12})
        kit::ResetListGrid(g, hel031NoticeHeader, THEL031F1::NoteColumns);
    kit::ResetListGrid(ui->AdvStringGrid2, hel031GroupHeader, GroupColumns);
    kit::ResetListGrid(ui->AdvStringGrid4, hel031GroupHeader, GroupColumns);
    kit::ResetListGrid(ui->AdvStringGrid3, hel031VisitHeader, VisitColumns);
    kit::ResetListGrid(ui->AdvStringGrid5, hel031VisitHeader, VisitColumns);
    kit::ResetListGrid(ui->AdvStringGrid6, hel031ScheduleHeader, SchColumns);
    kit::ResetListGrid(ui->AdvStringGrid13, hel031ReviewHeader, RevColumns);
    for (QPlainTextEdit* m : {ui->mm_main2, ui->mm_main6, ui->mm_main7, ui->mm_main8, ui->mm_main9})
        m->setReadOnly(true);

    connect(ui->bbt_Select, &QPushButton::clicked, this, &THEL031F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_close, &QPushButton::clicked, this, &THEL031F1::bbt_closeClick);
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &THEL031F1::PageControl1Change);
    const std::pair<StringGrid*, QPlainTextEdit*> notices[] = {
        {ui->AdvStringGrid7, ui->mm_main},   {ui->AdvStringGrid8, ui->mm_main2},  {ui->AdvStringGrid9, ui->mm_main6},
        {ui->AdvStringGrid10, ui->mm_main7}, {ui->AdvStringGrid11, ui->mm_main8}, {ui->AdvStringGrid12, ui->mm_main9}};
    for (auto [g, m] : notices)
        connect(g, &StringGrid::itemSelectionChanged, this, [this, g = g, m = m] { noticeClick(g, m); });
    connect(ui->AdvStringGrid2, &StringGrid::cellClicked, this, &THEL031F1::AdvStringGrid2Click);
    connect(ui->AdvStringGrid4, &StringGrid::cellClicked, this, &THEL031F1::AdvStringGrid4Click);
    connect(ui->AdvStringGrid6, &StringGrid::cellClicked, this, [this](int r, int c) {
        if (r == 0)
            AdvStringGrid6ClickCell(r, c);
        else
            AdvStringGrid6Click();
    });
    connect(ui->AdvStringGrid2, &StringGrid::cellDoubleClicked, this, &THEL031F1::AdvStringGrid2DblClick);
    connect(ui->AdvStringGrid4, &StringGrid::cellDoubleClicked, this, &THEL031F1::AdvStringGrid4DblClick);
    connect(ui->AdvStringGrid6, &StringGrid::cellDoubleClicked, this, &THEL031F1::AdvStringGrid6DblClick);
    connect(ui->AdvStringGrid13, &StringGrid::cellDoubleClicked, this, &THEL031F1::AdvStringGrid13DblClick);
    ui->Panel4->installEventFilter(this);
    ui->lb_title->installEventFilter(this);
}

THEL031F1::~THEL031F1() = default;

QDate THEL031F1::today() const { return ui->dtp_FromDate->date(); }

bool THEL031F1::eventFilter(QObject* watched, QEvent* e)
{
    if ((watched == ui->Panel4 || watched == ui->lb_title) && e->type() == QEvent::MouseButtonDblClick) {
        Panel4DblClick();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void THEL031F1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (shown_)
        return;
    shown_ = true;
    ui->mm_main->clear();
    ui->mm_main2->clear();
    {
        const QSignalBlocker quiet(ui->PageControl1);
        ui->PageControl1->setCurrentIndex(0);
    }
    const QDate now = qvs::today();
    ui->dtp_FromDate->setDate(now);
    ui->dtp_ToDate->setDate(now);
    ui->mm_main->setFocus();
    // The counts of groups, once: later listings leave the captions as they are.
    const std::tuple<QWidget*, hel::Window, const char*, const char*> counts[] = {
        {ui->TabSheet2, hel::NotSentWindow(now), "JGN", "미의뢰현황(%1)"},
        {ui->TabSheet3, hel::NotJudgedWindow(now), "JGY", "미판정현황(%1)"}};
    for (const auto& [page, window, kind, caption] : counts) {
        RIMRESVMT r;
        const int n = r.CountJudgementPending(window.from, window.to, QString(), QLatin1String(kind));
        if (n > 0)
            ui->PageControl1->setTabText(ui->PageControl1->indexOf(page), QString::fromUtf8(caption).arg(n));
    }
    bbt_SelectClick();
    ShowReviewPanel();
}

void THEL031F1::PageControl1Change() { bbt_SelectClick(); }

void THEL031F1::bbt_SelectClick()
{
    QWidget* page = ui->PageControl1->currentWidget();
    if (page == ui->TabSheet1)
        listNotices(ui->AdvStringGrid7, ui->mm_main, QStringLiteral("MEM"));
    else if (page == ui->TabSheet4)
        listNotices(ui->AdvStringGrid8, ui->mm_main2, QStringLiteral("DOT"));
    else if (page == ui->TabSheet6)
        listNotices(ui->AdvStringGrid9, ui->mm_main6, QStringLiteral("JUG"));
    else if (page == ui->TabSheet7)
        listNotices(ui->AdvStringGrid10, ui->mm_main7, QStringLiteral("MEA"));
    else if (page == ui->TabSheet8)
        listNotices(ui->AdvStringGrid11, ui->mm_main8, QStringLiteral("XRA"));
    else if (page == ui->TabSheet9)
        listNotices(ui->AdvStringGrid12, ui->mm_main9, QStringLiteral("CST"));
    else if (page == ui->TabSheet2)
        listGroups(ui->AdvStringGrid2, ui->AdvStringGrid3, QStringLiteral("JGN"));
    else if (page == ui->TabSheet3)
        listGroups(ui->AdvStringGrid4, ui->AdvStringGrid5, QStringLiteral("JGY"));
    else if (page == ui->TabSheet5)
        listSchedule();
}

void THEL031F1::listNotices(StringGrid* g, QPlainTextEdit* memo, const QString& kind)
{
    hel::EmptyRows(g);
    g->setCells(NoteText, 0, QStringLiteral("상세내용(0)"));
    kit::BusyCursor busy;
    // Open notices and those that ended in the last 60 days; one that ends after
    // today is still open and listed too.
    RIMPLANPT r;
    const int n = r.ListOpenWithText(kind, hel::Ymd(today().addDays(-60)));
    if (n > 0) {
        g->setRowCount(n + 1);
        g->setCells(NoteText, 0, QStringLiteral("상세내용(%1)").arg(n));
        for (int i = 0; i < n; ++i) {
            g->setRow(i + 1,
                      {QString::number(i + 1), hel::ListDate(r.ORDDAT[i]), hel::ListDate(r.ENDDAT[i]), r.REMARK[i]});
            hel031Center(g, i + 1, {NoteNumber, NoteStart, NoteEnd});
        }
    }
    busy.release();
    g->setCurrentCell(1, 0);
    noticeClick(g, memo);
}

void THEL031F1::noticeClick(StringGrid* g, QPlainTextEdit* memo)
{
    memo->clear();
    const int row = std::max(g->currentRow(), 1);
    if (!g->cells(NoteStart, row).isEmpty())
        memo->setPlainText(g->cells(NoteText, row));
}

void THEL031F1::listGroups(StringGrid* groups, StringGrid* visits, const QString& kind)
{
    const hel::Window w = kind == QLatin1String("JGN") ? hel::NotSentWindow(today()) : hel::NotJudgedWindow(today());
    hel::EmptyRows(groups);
    groups->setCells(GroupName, 0, QStringLiteral("사업장명(0)"));
    kit::BusyCursor busy;
    RIMRESVMT r;
    const int n = r.CountJudgementPending(w.from, w.to, QString(), kind);
    busy.release();
    if (n < 1) {
        hel::EmptyRows(visits);
        visits->setCells(VisitPackage, 0, QStringLiteral("묶음명(0)"));
        return;
    }
    groups->setCells(GroupName, 0, QStringLiteral("사업장명(%1)").arg(n));
    groups->setRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        groups->setRow(i + 1,
                       {hel::ListDate(r.ORDDAT[i]), r.CUSTNM[i], r.PATNUM[i], r.EXMSEQ[i], r.ORDDAT[i], r.CUSTCD[i]});
        hel031Center(groups, i + 1, {GroupDate, GroupPeople, GroupRound});
    }
    groups->setCurrentCell(1, 0);
    if (groups == ui->AdvStringGrid2)
        AdvStringGrid2Click();
    else
        AdvStringGrid4Click();
}

void THEL031F1::AdvStringGrid2Click()
{
    StringGrid* g = ui->AdvStringGrid2;
    const int row = std::max(g->currentRow(), 1);
    if (!g->cells(GroupName, row).isEmpty())
        ShowPendingVisits(g->cells(GroupCustcd, row), g->cells(GroupOrddat, row), g->cells(GroupRound, row),
                          QStringLiteral("ASG03"));
}

void THEL031F1::AdvStringGrid4Click()
{
    StringGrid* g = ui->AdvStringGrid4;
    const int row = std::max(g->currentRow(), 1);
    if (!g->cells(GroupName, row).isEmpty())
        ShowPendingVisits(g->cells(GroupCustcd, row), g->cells(GroupOrddat, row), g->cells(GroupRound, row),
                          QStringLiteral("ASG05"));
}

void THEL031F1::ShowPendingVisits(const QString& custcd, const QString& orddat, const QString& exmseq,
                                  const QString& selector)
{
    const bool notSent = selector == QLatin1String("ASG03");
    StringGrid* g = notSent ? ui->AdvStringGrid3 : ui->AdvStringGrid5;
    hel::EmptyRows(g);
    g->setCells(VisitPackage, 0, QStringLiteral("묶음명(0)"));
    kit::BusyCursor busy;
    RIMRESVMT r;
    const int n = r.ListJudgementPending(orddat, exmseq, custcd, notSent ? QStringLiteral("JGN") : QStringLiteral("JGY"));
    if (n > 0) {
        const QHash<QString, QString> kinds = kit::CodeNames(QStringLiteral("KND"));
        g->setCells(VisitPackage, 0, QStringLiteral("묶음명(%1)").arg(n));
        g->setRowCount(n + 1);
        for (int i = 0; i < n; ++i) {
            g->setRow(i + 1,
                      {QString::number(i + 1), hel::ListDate(r.ORDDAT[i]), r.PATNUM[i], r.PATNME[i],
                       hel::KindsText(r.PKGCOD[i], [&](const QString& c) { return kinds.value(c); }), r.PKGNME[i]});
            hel031Center(g, i + 1, {VisitNumber, VisitDate, VisitPatnum, VisitName});
        }
    }
    busy.release();
}

void THEL031F1::listSchedule()
{
    StringGrid* g = ui->AdvStringGrid6;
    const auto [sunday, saturday] = hel::WeekOf(qvs::today());
    hel::EmptyRows(g);
    g->setCells(SchWorkplace, 0, QStringLiteral("사업장명(0)"));
    kit::BusyCursor busy;
    RIMPLANMT r;
    const int n = r.ListWithWorkplaceAndText(QString(), hel::Ymd(sunday), hel::Ymd(saturday), ui->pn_sortyp->text(),
                                             ui->pn_sortp2->text());
    if (n > 0) {
        const QHash<QString, QString> weekdays = kit::CodeNames(QStringLiteral("DOW"));
        g->setCells(SchWorkplace, 0, QStringLiteral("사업장명(%1)").arg(n));
        g->setRowCount(n + 1);
        for (int i = 0; i < n; ++i) {
            const QDate day = QDate::fromString(r.ORDDAT[i], QStringLiteral("yyyyMMdd"));
            g->setRow(i + 1, {QString::number(i + 1), hel::ListDate(r.ORDDAT[i]),
                              day.isValid() ? weekdays.value(QString::number(hel::WeekdayNumber(day))) : QString(),
                              r.RECTYP[i] == QLatin1String("Y") ? QStringLiteral("○") : QString(),
                              hel::ListTime(r.STATIM[i]), hel::ListTime(r.ORDTIM[i]), r.CUSTNM[i],
                              r.ADDRS1[i] + u' ' + r.ADDRS2[i], r.CTTEN1[i], r.CONTA1[i], r.ORDTXT[i], r.REMARK[i],
                              hel::ListDate(r.SENDAT[i]), hel::ListDate(r.RLTDAT[i]), r.USERNM[i]});
            hel031Center(
                g, i + 1,
                {SchNumber, SchDate, SchWeekday, SchList, SchDeparture, SchStart, SchSent, SchResults, SchRequested});
        }
    }
    busy.release();
    g->setCurrentCell(1, 0);
    AdvStringGrid6Click();
}

void THEL031F1::AdvStringGrid6Click()
{
    StringGrid* g = ui->AdvStringGrid6;
    const int row = std::max(g->currentRow(), 1);
    ui->mm_remark->clear();
    if (!g->cells(SchDate, row).isEmpty())
        ui->mm_remark->setPlainText(g->cells(SchRemark, row));
}

void THEL031F1::AdvStringGrid6ClickCell(int row, int col)
{
    if (row != 0)
        return;
    const QString key = hel::ScheduleSortKey(col, 14);
    if (!key.isEmpty()) {
        ui->pn_sortyp->setText(key);
        ui->pn_sortp2->setText(hel::FlipDirection(ui->pn_sortp2->text()));
    }
    bbt_SelectClick();
}

void THEL031F1::ShowReviewPanel()
{
    StringGrid* g = ui->AdvStringGrid13;
    RIMVIEWMT r;
    const int n = r.ListPending(QString(), G_UserId, G_UserLevel == QLatin1String("2") ? QStringLiteral("DOT") : QString());
    hel::EmptyRows(g);
    g->setCells(RevWorkplace, 0, QStringLiteral("사업장명(0)"));
    if (n < 1) {
        ui->pn_exmtyp->setVisible(false);
        ui->pn_notviw->setVisible(true);
        return;
    }
    const QHash<QString, QString> doctors = kit::CodeNames(QStringLiteral("DOT"));
    const QHash<QString, QString> forms = kit::CodeNames(QStringLiteral("TYP"));
    g->setRowCount(n + 1);
    g->setCells(RevWorkplace, 0, QStringLiteral("사업장명(%1)").arg(n));
    for (int i = 0; i < n; ++i) {
        g->setRow(i + 1,
                  {QString::number(i + 1), r.EXMSEQ[i] + QStringLiteral("차"), r.CUSTNM[i],
                   hel::ListDate(r.STADAT[i]) + QStringLiteral(" ~ ") + hel::ListDate(r.ENDDAT[i]),
                   hel::ListDate(r.EXEDAT[i]), hel::ListDate(r.JUGDAT[i]), hel::ListDate(r.PRNDAT[i]),
                   hel::ListDate(r.CHKDAT[i]), r.DOCTNM[i],
                   r.DOCTO2[i].isEmpty() ? QString() : doctors.value(r.DOCTO2[i]), r.USERNM[i],
                   hel::ListDate(r.XRADAT[i]), hel::ListDate(r.SPCDAT[i]), forms.value(r.EXMTYP[i]), r.REMARK[i]});
        hel031Center(g, i + 1,
                     {RevNumber, RevRound, RevPeriod, RevRequested, RevJudged, RevSent, RevDue, RevDoctor1, RevDoctor2,
                      RevClerk, RevXray, RevSpecial, RevForm});
    }
    ui->pn_notviw->setVisible(false);
    ui->pn_exmtyp->setVisible(true);
}

void THEL031F1::bbt_closeClick()
{
    ui->pn_exmtyp->setVisible(false);
    ui->pn_notviw->setVisible(true);
}

void THEL031F1::Panel4DblClick() { ShowReviewPanel(); }

void THEL031F1::jumpToWorkList(StringGrid* groups, const char* form)
{
    const int row = std::max(groups->currentRow(), 1);
    if (groups->cells(GroupName, row).isEmpty())
        return;
    kit::ScreenHost* main = kit::HostOf(this);
    if (!main)
        return;
    const QDate day = QDate::fromString(groups->cells(GroupOrddat, row), QStringLiteral("yyyyMMdd"));
    const QString custcd = groups->cells(GroupCustcd, row), custnm = groups->cells(GroupName, row);
    main->openPreparedChild(QLatin1String(form), 5, [&](QWidget* w) {
        for (const char* n : {"dtp_FromDate", "dtp_ToDate"})
            if (auto* d = w->findChild<QDateEdit*>(QLatin1String(n)))
                d->setDate(day);
        if (auto* e = w->findChild<QLineEdit*>(QStringLiteral("ed_cst")))
            e->setText(custcd);
        if (auto* l = w->findChild<QLabel*>(QStringLiteral("pn_cst")))
            l->setText(custnm);
        if (auto* b = w->findChild<QRadioButton*>(QStringLiteral("rg_status_2")))
            b->setChecked(true);
        QMetaObject::invokeMethod(w, "bbt_SelectClick");
    });
}

void THEL031F1::AdvStringGrid2DblClick() { jumpToWorkList(ui->AdvStringGrid2, "RLT011F1"); }

void THEL031F1::AdvStringGrid4DblClick() { jumpToWorkList(ui->AdvStringGrid4, "JUG011F1"); }

void THEL031F1::AdvStringGrid6DblClick()
{
    if (kit::ScreenHost* main = kit::HostOf(this))
        main->openPreparedChild(QStringLiteral("HEL011F1"), 5,
                                [](QWidget* w) { QMetaObject::invokeMethod(w, "bbt_SelectClick"); });
}

void THEL031F1::AdvStringGrid13DblClick()
{
    if (kit::ScreenHost* main = kit::HostOf(this))
        main->openPreparedChild(QStringLiteral("HEL020F1"), 5,
                                [](QWidget* w) { QMetaObject::invokeMethod(w, "bbt_SelectClick"); });
}
