/*
 * Runs the reception desk: it picks an examinee, shows one stored visit in the form and keeps the
 * day's lists of visits, payments, workplace sums and doctors beside it. Cur holds the key of the
 * visit; LoadVisit reads it and showVisit fills the controls with filling_ set, so that change
 * handlers do not write back. Edits of a stored visit go through kit::SaveVisitAsSeen with seen_,
 * the state last shown. A list on a hidden tab shows a count and waits in pending_; rowKeys_ keeps
 * the order of loaded rows so that SavedVisitRefresh can replace one examinee's rows.
 */
#include "screens/reception/TIMD010F1.h"
#include "app/kit/Search.h"
#include "app/kit/Codes.h"
#include "app/kit/BusyCursor.h"
#include "app/common/Utilities.h"
#include "app/dialogs/TQVSINDF1.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/Fill.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "platform/db/Errors.h"
#include "screens/reception/VisitPackages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/kit/ScreenHost.h"
#include "app/kit/TabCaption.h"
#include "app/kit/WonEdit.h"
#include "app/widgets/ColumnWidth.h"
#include "app/widgets/TNumEdit.h"
#include "platform/core/Settings.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMJUDGNT.h"
#include "records/exam/RIMEXAMAT.h"
#include "records/exam/RIMEXAMDT.h"
#include "records/master/RIMCUSTAT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/SystemCodes.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVOT.h"
#include "records/visit/RIMRESVPT.h"
#include "screens/reception/ReceptionLists.h"
#include "screens/reception/VisitPrice.h"
#include "ui_TIMD010F1.h"
#include <QApplication>
#include <QButtonGroup>
#include <QDate>
#include <QMouseEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QDialog>
#include <QGuiApplication>
#include <QHash>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <string_view>

// A QPointer turns null by itself when the desk is destroyed, so instance() then returns null and
// not a dangling pointer. A desk opened later takes the place of the one held here.
static QPointer<TIMD010F1> g_desk;

// Runs at static initialization and registers the factory under this name, before any window
// exists.
static const qvs::ScreenRegistrar reg("IMD010F1", [](QWidget* parent) { return new TIMD010F1(parent); });

static QString deskDate(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }
// The first payment day of the 수납현황 tab: three years before the examination date.
static QString deskHistoryFrom(const QDate& orddat)
{
    return desk::HistoryFrom(orddat);
}

// The examinee's paid receipts of a row still owe ten won or more once rounded,
// as the unpaid list's read (OwingReceipt) takes them.
static bool deskOwes(const RIMRECEMT& r, int i)
{
    // The limit of 5 is where rounding to tens gives 10. With PKGAMT 50,000, CSTAMT 30,000 and
    // cash of 19,996 the rest is 4 and nothing is owed; with cash of 19,995 the rest is 5 and the
    // receipt counts as owing. CADAMT takes no part.
    return fmt::Whole(r.PKGAMT[i]) + fmt::Whole(r.PADAMT[i]) - fmt::Whole(r.CSTAMT[i]) - fmt::Whole(r.INSAMT[i]) -
               fmt::Whole(r.CASAMT[i]) - fmt::Whole(r.CARAMT[i]) >= 5;
}

// A hand-over value for a dialog or screen: into its control of that name (a
// date edit takes "YYYYMMDD"), else into a property of that name.
static void deskPut(QWidget* w, const char* name, const QString& value)
{
    // A name without a control gives null, the three casts then fail too, and the value becomes a
    // property of the window. The same happens for a control of another class, such as a combo
    // box. A date text that does not parse leaves the date edit as it was.
    QWidget* c = w->findChild<QWidget*>(QLatin1String(name));
    if (auto* e = qobject_cast<QLineEdit*>(c))
        e->setText(value);
    else if (auto* l = qobject_cast<QLabel*>(c))
        l->setText(value);
    else if (auto* d = qobject_cast<QDateEdit*>(c))
        d->setDate(QDate::fromString(value, QStringLiteral("yyyyMMdd")));
    else
        w->setProperty(name, value);
}

static void deskCaption(QTableWidget* g, const QString& base, int count);
static void deskFill(QTableWidget* g, const std::vector<QStringList>& rows, int columns);

// The column titles of the desk's lists; a grid's further columns have none and stay hidden.
struct DeskHeadings {
    // Object name of the grid on the form, by which deskHeadings finds it.
    const char* grid;
    // Full number of columns, taken from the list's column enum; it may be larger than the number
    // of titles.
    int columns;
    std::initializer_list<const char*> titles;
};
// Titles stand in the order of the column enums, which is also the order in which the row builders
// fill their cells, so a column moved in one place must move in the others. Hidden columns still
// carry values: AdvStringGrid8 shows two columns, while its package code and order type stay in
// hidden cells that AdvStringGrid8MouseDown reads.
static const DeskHeadings kDeskHeadings[] = {
    {"AdvStringGrid1", TIMD010F1::HistoryColumns,
     {"순번", "검진일자", "종류", "차수", "상태", "묶음금액", "사업장금액", "공단금액", "개인추가", "사업장추가", "묶음명",
      "사업장명"}},
    {"AdvStringGrid2", TIMD010F1::ReceiptColumns,
     {"순번", "수납일자", "종류", "차수", "수납총액", "현금수납", "카드수납", "미납금액", "묶음금액", "사업장금액",
      "공단금액", "개인추가", "사업장추가"}},
    {"AdvStringGrid10", TIMD010F1::PreviousColumns,
     {"순번", "차수", "판정", "소견명", "조치명", "유해인자", "업무적합성", "사후관리", "질병소견", "관련질환", "표적장기"}},
    {"AdvStringGrid3", TIMD010F1::ReservedColumns,
     {"순번", "수진번호", "수진자명", "성별", "연령", "종류", "차수", "묶음명", "묶음금액", "사업장금액", "공단금액",
      "개인추가", "사업장추가", "사업장명"}},
    {"AdvStringGrid4", TIMD010F1::DayColumns,
     {"순번", "수진번호", "수진자명", "성별", "연령", "진료의사", "종류", "차수", "묶음명", "묶음금액", "사업장금액",
      "공단금액", "개인추가", "사업장추가", "사업장명"}},
    {"AdvStringGrid12", TIMD010F1::DayColumns,
     {"순번", "수진번호", "수진자명", "성별", "연령", "진료의사", "종류", "차수", "묶음명", "묶음금액", "사업장금액",
      "공단금액", "개인추가", "사업장추가", "사업장명"}},
    {"AdvStringGrid7", TIMD010F1::CompanyColumns,
     {"순번", "사업장명", "종류", "총원", "예약", "접수", "완료", "수납금액", "미납금액", "묶음금액", "사업장금액",
      "공단금액", "추가금액"}},
    {"AdvStringGrid9", TIMD010F1::AmountColumns,
     {"순번", "사업장명", "종류", "묶음금액", "사업장금액", "공단금액", "개인추가", "사업장추가"}},
    {"AdvStringGrid11", TIMD010F1::DoctorColumns, {"순번", "면허번호", "의사명", "접수인원", "남은인원", "사업장수"}},
    {"AdvStringGrid5", TIMD010F1::PaidColumns,
     {"순번", "수진번호", "수진자명", "수납총액", "현금수납", "카드수납", "미납금액", "종류", "차수", "묶음금액",
      "사업장금액", "공단금액", "개인추가", "사업장추가"}},
    {"AdvStringGrid6", TIMD010F1::UnpaidColumns,
     {"순번", "수진번호", "수진자명", "미납금액", "종류", "차수", "묶음금액", "사업장금액", "공단금액", "개인추가",
      "사업장추가"}},
    {"AdvStringGrid8", TIMD010F1::PackageColumns, {"순번", "묶음명(0)"}},
};

static void deskHeadings(QWidget* desk)
{
    for (const DeskHeadings& h : kDeskHeadings) {
        // A row of the table needs a grid of that name on the form, because the pointer is used at
        // once.
        auto* g = desk->findChild<QTableWidget*>(QLatin1String(h.grid));
        // The columns must exist before the labels are set, since setHorizontalHeaderLabels labels
        // existing columns and adds none.
        g->setColumnCount(h.columns);
        QStringList titles;
        for (const char* t : h.titles)
            titles << QString::fromUtf8(t);
        g->setHorizontalHeaderLabels(titles);
        g->verticalHeader()->hide();
        // With 12 titles, columns 0 to 11 are shown and those from 12 on are hidden.
        for (int c = 0; c < h.columns; ++c)
            g->setColumnHidden(c, c >= titles.size());
    }
}

// The main window the desk lives in, or null (a desk shown on its own).
static kit::ScreenHost* deskHost(QWidget* desk)
{
    // The host around the desk is preferred; the main host serves when the desk has none of its
    // own.
    kit::ScreenHost* host = kit::HostOf(desk);
    return host ? host : kit::MainHost();
}

// The open window of a screen the desk opens beside itself, found by form name.
static QWidget* deskFindScreen(QWidget* desk, const char* form)
{
    // With a host its answer is final. The search through the top-level windows below is for a
    // desk running without one.
    if (kit::ScreenHost* host = deskHost(desk))
        return host->openScreen(QLatin1String(form));
    // Matches the object name that deskOpenScreen gives a window, and skips windows that are
    // hidden.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String(form) && top->isVisible())
            return top;
    return nullptr;
}

static bool deskScreenOpen(QWidget* desk, const char* form) { return deskFindScreen(desk, form) != nullptr; }

// Brings the open screen to front, or opens it (an MDI child at top 5; a window
// of its own without main window); null when the screen is not built.
static QWidget* deskOpenScreen(QWidget* desk, const char* form)
{
    if (kit::ScreenHost* host = deskHost(desk))
        return host->openChild(QLatin1String(form), 5);
    if (QWidget* open = deskFindScreen(desk, form)) {
        open->raise();
        open->activateWindow();
        return open;
    }
    // An unregistered name gives a null factory, so the caller gets null and has to test for it,
    // as openDailyList does.
    const qvs::ScreenFactory make = qvs::ScreenRegistry::factory(QLatin1String(form));
    if (!make)
        return nullptr;
    QWidget* w = make(nullptr);
    // deskFindScreen looks for this name. Without it a second request would open another window
    // instead of raising this one.
    w->setObjectName(QLatin1String(form));
    // The window has no parent that would delete it, so closing it has to free it.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

// Wires the controls first and fills them afterwards. The handlers of the inquiry date, the tabs
// and the form filter are connected last, so the initial fill does not set off further refreshes.
TIMD010F1::TIMD010F1(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TIMD010F1>())
{
    ui->setupUi(this);
    qvs::LimitToColumns(IMRESVMT, {ui->ed_insuno});
    // Sets up the columns of the grids before anything is loaded into them.
    deskHeadings(this);
    formFill_ = std::make_unique<kit::FormFill>(this);
    g_desk = this;
    // Button ids follow the order in which the radio buttons were created on the form, starting
    // from 0. Several of them are stored as id + 1 (see bbt_remarkClick), so changing the order of
    // the buttons changes the meaning of the stored codes.
    auto group = [this](const char* name) {
        auto* g = new QButtonGroup(this);
        auto* box = findChild<QWidget*>(QLatin1String(name));
        int id = 0;
        for (auto* r : box->findChildren<QRadioButton*>())
            g->addButton(r, id++);
        g->setObjectName(QLatin1String(name) + QLatin1String("_group"));
        return g;
    };
    rg_custyp = group("rg_custyp");
    rg_heptyp = group("rg_heptyp");
    rg_ekgtyp = group("rg_ekgtyp");
    rg_paptyp = group("rg_paptyp");
    rg_paptp2 = group("rg_paptp2");
    rg_instp1 = group("rg_instp1");
    rg_instp2 = group("rg_instp2");
    rg_natitp = group("rg_natitp");
    rg_reqtyp = group("rg_reqtyp");
    const char* cancer[5] = {"rg_cantp1", "rg_cantp2", "rg_cantp3", "rg_cantp4", "rg_cantp5"};
    for (int n = 0; n < 5; ++n) {
        rg_cantp[n] = group(cancer[n]);
        // A change of choice emits idToggled twice, once for the button going off and once for the
        // one going on. Testing `on` lets the handler run once per change; the other groups below
        // do the same.
        connect(rg_cantp[n], &QButtonGroup::idToggled, this, [this](int, bool on) {
            if (on)
                onCancerChanged();
        });
    }
    connect(rg_custyp, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            onCustypChanged();
    });
    connect(rg_paptp2, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            onGynaecologyChanged(id);
    });
    connect(ui->cbx_slptyp, &QCheckBox::toggled, this, [this] { onSleepChanged(); });
    connect(ui->cbx_rectyp, &QCheckBox::toggled, this, [this] { onSleepChanged(); });
    // The note is added when the user ticks the box. While a stored visit is filled in, filling_
    // holds it back, otherwise each loading would add the line to the remark again.
    connect(ui->cbx_hostyp, &QCheckBox::toggled, this, [this](bool on) {
        if (on && !filling_)
            ui->mm_remark->appendPlainText(QStringLiteral("타병원 1차검진함"));
    });
    // Runs while a visit is being filled in as well, since it adjusts visibility and the workplace
    // group without saving anything.
    connect(ui->cbx_exmknd, &QComboBox::currentIndexChanged, this, [this] { applyKindRule(); });
    // "금일" ticked: the examination date is today; unticked: the visit's stored day.
    connect(ui->cbx_today, &QCheckBox::clicked, this, [this](bool today) {
        // pn_orddat holds the day with dashes, unlike the yyyyMMdd texts of the keys. An empty or
        // unreadable text gives an invalid date, and today is used. The signal is clicked, not
        // toggled, so ticking the box from code does not move the date.
        const QDate stored = QDate::fromString(ui->pn_orddat->text(), "yyyy-MM-dd");
        ui->dtp_orddat->setDate(today || !stored.isValid() ? qvs::today() : stored);
    });
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMD010F1::bbt_SelectClick);
    connect(ui->bbt_patno, &QPushButton::clicked, this, &TIMD010F1::bbt_patnoClick);
    connect(ui->ed_patnum, &QLineEdit::returnPressed, this, &TIMD010F1::bbt_patnoClick);
    connect(ui->bbt_clear, &QPushButton::clicked, this, &TIMD010F1::bbt_clearClick);
    connect(ui->bbt_remark, &QPushButton::clicked, this, &TIMD010F1::bbt_remarkClick);
    connect(ui->bbt_print, &QPushButton::clicked, this, &TIMD010F1::PrintVisit);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_newpat, &QPushButton::clicked, this, [this] {
        openDialog(
            "IMD011F1",
            [this](QDialog* d) {
                // The examinee the desk works on opens to be corrected; after 초기화
                // (none chosen) the window opens empty for a new one.
                if (Cur.PATNUM.isEmpty())
                    return;
                deskPut(d, "ed_pat", ui->ed_patnum->text().trimmed());
                deskPut(d, "pn_pat", ui->pn_patnme->text());
                deskPut(d, "pn_sex", ui->pn_sex->text());
                deskPut(d, "pn_age", ui->pn_age->text());
                deskPut(d, "pn_res", ui->pn_resno->text());
            },
            [this](QDialog* d) {
                // The result comes back as a property of the dialog, read after it closes however
                // it was closed. An empty value leaves the desk alone; a filled one runs the same
                // search as typing it and pressing the button.
                const QString resno = d->property("residentNumber").toString().trimmed();
                if (!resno.isEmpty())
                    acceptResidentNumber(resno);
            });
    });
    // One opener serves both the button and a double click on the workplace sums; the dialog
    // starts on the inquiry day of the lists.
    auto dayStatistics = [this] {
        openDialog("IMD021F1", [this](QDialog* d) { deskPut(d, "dtp_seldat", InquiryDate); });
    };
    connect(ui->bbt_daylst, &QPushButton::clicked, this, dayStatistics);
    connect(grid("AdvStringGrid7"), &QTableWidget::cellDoubleClicked, this, dayStatistics);
    connect(ui->bbt_exmlst, &QPushButton::clicked, this, [this] {
        openDialog(
            "IMD013F1", [this](QDialog* d) { prepareVisitPicker(d, 365, true); },
            [this](QDialog*) {
                // The picker answers through the shared G_RetItems: 1 to 5 are EXMDAT, EXMSBK,
                // EXMTYP, EXMKND and EXMSEQ. With an empty item 1 the desk keeps its visit. ORDDAT
                // is not among them; showVisit takes it from the visit read.
                if (G_RetItems[1].isEmpty())
                    return;
                Cur.EXMDAT = G_RetItems[1];
                Cur.EXMSBK = G_RetItems[2];
                Cur.EXMTYP = G_RetItems[3];
                Cur.EXMKND = G_RetItems[4];
                Cur.EXMSEQ = G_RetItems[5];
                LoadVisit();
            });
    });
    connectActions();
    connectDialogs();
    connect(ui->bbt_daysav, &QPushButton::clicked, this, [this] { deskOpenScreen(this, "IMD001F1"); });
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TIMD010F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TIMD010F1::bbt_cstClick);
    // textChanged also fires for setText, so the name is cleared whenever the code changes from
    // code too. bbt_cstClick therefore writes the code first and the name second.
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    connect(ui->bbt_cust, &QPushButton::clicked, this, &TIMD010F1::bbt_custClick);
    connect(ui->ed_custcd, &QLineEdit::returnPressed, this, &TIMD010F1::bbt_custClick);
    // textEdited fires for typing alone. A code filled in by the program, as in bbt_patnoClick,
    // keeps the name set with it, while a typed change drops the name that no longer belongs to
    // the code. The same holds for the two fields below.
    connect(ui->ed_custcd, &QLineEdit::textEdited, ui->pn_custnm, &QLabel::clear);
    connect(ui->bbt_heacod, &QPushButton::clicked, this, &TIMD010F1::bbt_heacodClick);
    connect(ui->ed_healcd, &QLineEdit::returnPressed, this, &TIMD010F1::bbt_heacodClick);
    connect(ui->ed_healcd, &QLineEdit::textEdited, ui->pn_healnm, &QLabel::clear);
    connect(ui->bbt_ins, &QPushButton::clicked, this, &TIMD010F1::bbt_insClick);
    connect(ui->ed_inscod, &QLineEdit::returnPressed, this, &TIMD010F1::bbt_insClick);
    connect(ui->ed_inscod, &QLineEdit::textEdited, ui->pn_insnme, &QLabel::clear);
    connect(ui->bbt_search, &QPushButton::clicked, this, &TIMD010F1::bbt_searchClick);
    connect(ui->ed_insuno, &QLineEdit::returnPressed, this, &TIMD010F1::bbt_searchClick);
    // Clicking a judgement copies its texts into the two memo fields.
    connect(ui->AdvStringGrid10, &QTableWidget::cellClicked, this, [this](int row) { showPreviousJudgement(row); });
    ui->AdvStringGrid10->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right click anywhere on the judgement list shows or hides the panel pn_jugviw.
    connect(ui->AdvStringGrid10, &QTableWidget::customContextMenuRequested, this,
            [this] { ui->pn_jugviw->setVisible(!ui->pn_jugviw->isVisible()); });
    // Packages are chosen for a stored visit with a workplace: the status is empty until a visit
    // is loaded, and the dialog is handed the workplace code.
    connect(ui->AdvStringGrid8, &QTableWidget::cellDoubleClicked, this, [this] {
        if (ui->pn_status->text().isEmpty())
            qvs::showMessage(this, QStringLiteral("예약을 하신 후 이용하실 수 있습니다."));
        else if (ui->ed_custcd->text().trimmed().isEmpty())
            qvs::showMessage(this, QStringLiteral("사업장 정보가 없습니다."));
        else
            openDialog("IMD017F1", [this](QDialog* d) { preparePackageDialog(d); },
                       [this](QDialog*) {
                           // Runs after the dialog closes, even if nothing was changed in it. The
                           // visit is read first because the test below depends on the buttons
                           // that this loading sets.
                           LoadVisit();
                           SavedVisitRefresh(Cur.PATNUM);
                           // A reserved visit left without a package would be received with nothing ordered.
                           if (ui->bbt_acpsav->isEnabled())
                               if (const QString none = vpkg::NoPackageChosen(
                                       Cur.visit(),
                                       ui->ed_custcd->text().trimmed(), ui->pn_custnm->text(),
                                       ui->cbx_exmknd->currentText().section(QLatin1Char(' '), 1));
                                   !none.isEmpty())
                                   qvs::showMessage(this, none);
                       });
    });
    // The three grids share one handler. The column names of the reserved list fit them all,
    // because dayVisitRow puts number, examinee number, name, sex and age first in both layouts
    // and adds the doctor after them.
    for (const char* g : {"AdvStringGrid3", "AdvStringGrid4", "AdvStringGrid12"})
        connect(grid(g), &QTableWidget::cellDoubleClicked, this, [this, g](int row) {
            QTableWidget* t = grid(g);
            // Entry i of this vector belongs to grid row i; the loaders and SavedVisitRefresh keep
            // the two in step. The checks below turn away rows without a visit.
            const std::vector<DayVisit>& visits = dayVisits(t);
            if (row < 0 || row >= int(visits.size()) || !t->item(row, ReservedPatnum) ||
                t->item(row, ReservedPatnum)->text().trimmed().isEmpty())
                return;
            // A reference into the list's own vector. It must not be used after a refresh, which
            // clears or shifts that vector; LoadVisit comes last for this reason too.
            const DayVisit& v = visits[size_t(row)];
            if (v.day.PATNUM != Cur.PATNUM)
                ui->StatusBar1->clear();
            // Takes over the whole key with its day, so the history limit on the next line can be
            // worked out from ORDDAT.
            Cur = v.day;
            HistoryFrom = deskHistoryFrom(QDate::fromString(Cur.ORDDAT, QStringLiteral("yyyyMMdd")));
            const QString resno = v.RESNO;
            ui->ed_patnum->setText(Cur.PATNUM);
            ui->pn_patnme->setText(t->item(row, ReservedName) ? t->item(row, ReservedName)->text() : QString());
            ui->pn_resno->setText(resno);
            // Shows the first six characters, a dash and up to seven more; the undivided number
            // stays in pn_resno, from which sex and age are computed.
            ui->pn_res->setText(resno.left(6) + QLatin1Char('-') + resno.mid(6, 7));
            showSexAge(Cur.ORDDAT);
            // The doctor is chosen for the received and examined lists; for a reservation the
            // combo keeps its present choice.
            if (t != grid("AdvStringGrid3"))
                selectCombo(ui->cbx_doctor, v.JUGDOT.trimmed());
            LoadVisit();
        });

    // The reset runs before the combos are filled; it selects an entry in a combo only if that
    // combo has one.
    ResetVisitForm(QString());
    fillCodeCombos();
    // Set before dateChanged is connected, so the lists are read once, by the FullRefresh below,
    // which needs InquiryDate to be set already.
    ui->dtp_seldat->setDate(qvs::today());
    InquiryDate = deskDate(ui->dtp_seldat->date());
    TodayText = deskDate(qvs::today());
    FullRefresh();
    connect(ui->dtp_seldat, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        InquiryDate = deskDate(d);
        FullRefresh();
    });
    // A list that was merely counted while its tab was hidden is read when the tab comes up.
    for (QTabWidget* tabs : {ui->PageControl2, ui->PageControl3})
        connect(tabs, &QTabWidget::currentChanged, this, [this] { loadListsComingIntoView(); });
    // The form filter affects the visit lists and the workplace sums. The payment lists are read
    // without a form and need no reload. activated fires for the user's choice, not for changes
    // made by code.
    connect(ui->cbx_exmtp2, &QComboBox::activated, this, [this] {
        for (const auto& [sel, st] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"ASG03", "A"}, {"ASG04", "B"}, {"ASG12", "D"}, {"ASG07", ""}, {"ASG09", "B"}, {"ASG11", "B"}})
            LoadWorkList(InquiryDate, QLatin1String(st), QLatin1String(sel));
    });
}

TIMD010F1::~TIMD010F1() = default;

// A double click on free space of the visit form shows or hides the 금일 box. Hiding it does not
// change its tick.
void TIMD010F1::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The visit form: left of the day lists, above the amount tabs.
    const QPoint at = event->position().toPoint();
    // The area is bounded by PageControl2 on the right, the top of dtp_exmdat less 4 pixels above
    // and PageControl1 below, so it moves with the layout.
    if (at.x() < ui->PageControl2->x() && at.y() > ui->dtp_exmdat->y() - 4 && at.y() < ui->PageControl1->y())
        ui->cbx_today->setVisible(!ui->cbx_today->isVisible());
    QWidget::mouseDoubleClickEvent(event);
}

// Null until a desk has been built and again once it is gone.
TIMD010F1* TIMD010F1::instance() { return g_desk; }

QTableWidget* TIMD010F1::grid(const char* name) const { return named<QTableWidget>(name); }

// Finds a child by name and remembers it in controls_, as the amount boxes and grids are asked for
// constantly. A name that was not found stays null in the cache and is searched again next time.
// Asking for a remembered control under a type it does not have gives null.
template <class T>
T* TIMD010F1::named(const char* name) const
{
    QWidget*& w = controls_[QLatin1String(name)];
    if (!w)
        w = findChild<T*>(QLatin1String(name));
    return qobject_cast<T*>(w);
}

// Tells which vector of visits runs parallel to a grid. Anything but the reserved and received
// grids gets examined_, so it should be called with one of the three visit grids.
std::vector<TIMD010F1::DayVisit>& TIMD010F1::dayVisits(const QTableWidget* g)
{
    return g == grid("AdvStringGrid3") ? reserved_ : g == grid("AdvStringGrid4") ? received_ : examined_;
}

VisitDay TIMD010F1::key() const
{
    return Cur;
}

// Gives -1 when no button of the group is checked; the callers that store id + 1 then send 0.
int TIMD010F1::item(QButtonGroup* g) const { return g->checkedId(); }

std::array<int, 5> TIMD010F1::cancerClasses() const
{
    std::array<int, 5> classes{};
    for (size_t n = 0; n < classes.size(); ++n)
        classes[n] = item(rg_cantp[n]);
    return classes;
}

// An index without a button leaves the choice as it is. Checking a button fires the change
// handlers of the group, so a caller that merely displays stored values sets filling_ first.
void TIMD010F1::setItem(QButtonGroup* g, int index)
{
    if (QAbstractButton* b = g->button(index))
        b->setChecked(true);
}

// A name without a TNumEdit is passed over in silence, so a misspelled name shows up as an amount
// that stays unchanged.
void TIMD010F1::setAmount(const char* name, double v)
{
    if (auto* e = named<TNumEdit>(name))
        e->setValue(v);
}

// Reads the amount as it now stands in the box, including one the user has typed. A missing box,
// or a text that TypedWon cannot take as an amount, counts as 0.
qint64 TIMD010F1::amount(const char* name) const
{
    auto* e = named<TNumEdit>(name);
    return e ? kit::TypedWon(e).value_or(0) : 0;
}

// Compares the code stored as item data, not the visible "code name" text. An unknown code leaves
// the former choice in place, so a caller that needs a neutral state resets the combo beforehand.
void TIMD010F1::selectCombo(QComboBox* c, const QString& code)
{
    for (int i = 0; i < c->count(); ++i)
        if (c->itemData(i).toString() == code) {
            c->setCurrentIndex(i);
            return;
        }
}

void TIMD010F1::fillCodeCombos()
{
    const int year = qvs::today().year();
    ui->cbx_examyy->clear();
    // Years run downwards from next year to 2008, which puts the current year at index 1: in 2030
    // the entries begin 2031, 2030, 2029.
    for (int y = year + 1; y >= 2008; --y)
        ui->cbx_examyy->addItem(QString::number(y));
    ui->cbx_examyy->setCurrentIndex(1);
    // Each entry reads "code name" and carries the code as its data. With no codes the combo is
    // left untouched. At the call, the list read runs as an argument, so r already holds the codes
    // when the lambda uses them.
    auto fill = [](QComboBox* c, RIMOCODMT& r, int n) {
        if (n <= 0)
            return;
        c->clear();
        for (int i = 0; i < n; ++i)
            c->addItem(r.DTLCOD[i] + QLatin1Char(' ') + r.DTLNME[i], r.DTLCOD[i]);
    };
    {
        RIMOCODMT r;
        fill(ui->cbx_exmsbk, r, r.ListCodes("SBK", {}, "COD"));
        // Chooses the half of the year by month and day read as a number: 30 June gives 630, below
        // 700, and selects index 0; 1 July gives 701 and selects index 1.
        ui->cbx_exmsbk->setCurrentIndex(qvs::today().toString("MMdd").toInt() >= 700 ? 1 : 0);
    }
    {
        RIMOCODMT r;
        // One read serves two combos: the form of the visit and the filter of the lists.
        const int n = r.ListCodes("TYP", {}, {});
        fill(ui->cbx_exmtyp, r, n);
        ui->cbx_exmtp2->clear();
        // The first entry of the filter carries an empty code, which the list reads receive as "no
        // form given".
        ui->cbx_exmtp2->addItem(QStringLiteral("선택하세요!!!"), QString());
        for (int i = 0; i < n; ++i)
            ui->cbx_exmtp2->addItem(r.DTLCOD[i] + QLatin1Char(' ') + r.DTLNME[i], r.DTLCOD[i]);
    }
    {
        RIMOCODMT r;
        fill(ui->cbx_exmknd, r, r.ListCodes("KND", {}, "COD"));
    }
    {
        RIMOCODMT r;
        fill(ui->cbx_exmseq, r, r.ListCodes("SEQ", {}, "COD"));
    }
    {
        RIMOCODMT r;
        fill(ui->cbx_doctor, r, r.ListUsedInSequence("DOT", {}, {}, {}));
    }
    // A new database: name the first group the desk cannot choose from.
    for (QComboBox* c : {ui->cbx_exmtyp, ui->cbx_exmknd, ui->cbx_exmseq, ui->cbx_exmsbk})
        if (c->count() == 0) {
            // The loop stops at the first empty combo, so the status line names one group at a
            // time in the order form, kind, round, half-year.
            const char* group = c == ui->cbx_exmtyp ? "TYP" : c == ui->cbx_exmknd ? "KND" : c == ui->cbx_exmseq ? "SEQ" : "SBK";
            ui->StatusBar1->setText(FillCodeGroupHint(QLatin1String(group)));
            break;
        }
}

// Applies the states as worked out elsewhere. The flag custypEnabled and the status name of the
// same structure are not handled here; showVisit applies them.
void TIMD010F1::setButtons(const desk::ButtonStates& b)
{
    ui->bbt_rsvsav->setEnabled(b.rsvsav);
    ui->bbt_acpsav->setEnabled(b.acpsav);
    ui->bbt_cancel->setEnabled(b.cancel);
    ui->bbt_exmadd->setEnabled(b.exmadd);
    ui->bbt_print->setEnabled(b.print);
    ui->bbt_recsav->setEnabled(b.recsav);
    ui->bbt_spcprn->setEnabled(b.spcprn);
    ui->bbt_cancel->setText(b.cancelCaption);
}

// Runs a registered dialog modally: prepare fills it before it is shown, and done reads it
// afterwards, whatever way it was closed. The functions passed as done therefore test for a result
// themselves where they need one.
void TIMD010F1::openDialog(const char* form, const std::function<void(QDialog*)>& prepare,
                           const std::function<void(QDialog*)>& done)
{
    // The dialog is a child of the desk and could be destroyed while exec runs its event loop. The
    // QPointer then turns null, and neither done nor the delete touches it.
    QPointer<QDialog> d = qvs::DialogRegistry::create(QLatin1String(form), this);
    if (!d)
        return;  // not built yet: the button does nothing
    if (prepare)
        prepare(d);
    d->exec();
    if (!d)
        return;
    if (done)
        done(d);
    delete d.data();
}

// Opens the visit picker on the examinee of the desk, over a period that ends on the inquiry day
// and reaches `days` back: 365 from the visit button, 30 when a selection finds several visits.
void TIMD010F1::prepareVisitPicker(QDialog* d, int days, bool withResidentPanel)
{
    const QDate sel = ui->dtp_seldat->date();
    deskPut(d, "dtp_ToDate", deskDate(sel));
    deskPut(d, "dtp_FromDate", deskDate(sel.addDays(-days)));
    deskPut(d, "ed_patnum", Cur.PATNUM);
    deskPut(d, "pn_patnme", ui->pn_patnme->text());
    deskPut(d, "pn_resno", ui->pn_resno->text());
    deskPut(d, "pn_sex", ui->pn_sex->text());
    deskPut(d, "pn_age", ui->pn_age->text());
    if (withResidentPanel)
        deskPut(d, "pn_res", ui->pn_res->text());
}

// Hands the package dialog the visit key, status, workplace, package and year as properties, and
// the header values to its controls. The names are the contract with the dialog; a renamed one
// would simply not be found there.
void TIMD010F1::preparePackageDialog(QDialog* d)
{
    const std::pair<const char*, QString> fields[] = {
        {"PatNum", Cur.PATNUM}, {"ExmDat", Cur.EXMDAT}, {"ExmSbk", Cur.EXMSBK}, {"ExmTyp", Cur.EXMTYP},
        {"ExmKnd", Cur.EXMKND}, {"ExmSeq", Cur.EXMSEQ}, {"OrdDat", Cur.ORDDAT},
        {"VisitStatus", ui->pn_status->text()}, {"CustCd", ui->ed_custcd->text().trimmed()},
        {"PkgCod", ui->ed_pkgcod->text().trimmed()}, {"ExamYear", ui->cbx_examyy->currentText().trimmed()}};
    for (const auto& [name, value] : fields)
        d->setProperty(name, value);
    // CancerClass1 to CancerClass5 carry codes from 1 up, while the button ids start from 0: id 0
    // is sent as "1".
    for (int n = 0; n < 5; ++n)
        d->setProperty(QStringLiteral("CancerClass%1").arg(n + 1).toLatin1(), QString::number(item(rg_cantp[n]) + 1));
    deskPut(d, "dtp_seldat", deskDate(ui->dtp_orddat->date()));
    for (const char* n : {"pn_patnme", "pn_resno", "pn_sex", "pn_age", "pn_statnm"})
        deskPut(d, n, findChild<QLabel*>(QLatin1String(n))->text());
    deskPut(d, "pn_patnum", Cur.PATNUM);
    // Cuts the code off the "code name" text by the length of the item's data: with data "11" the
    // first two characters go, and trimming removes the space after them.
    auto name = [](const QComboBox* c) {
        const QString code = c->currentData().toString();
        return c->currentText().mid(code.size()).trimmed();
    };
    deskPut(d, "pn_exmsbk", name(ui->cbx_exmsbk));
    deskPut(d, "pn_exmtyp", name(ui->cbx_exmtyp));
    deskPut(d, "pn_exmknd", name(ui->cbx_exmknd));
    deskPut(d, "pn_exmseq", name(ui->cbx_exmseq));
    // Index 2 of the workplace group is sent as "Y", the other choices as "N".
    deskPut(d, "pn_rcptyp", item(rg_custyp) == 2 ? QStringLiteral("Y") : QStringLiteral("N"));
    // Passes on the state the desk last showed, packed into a map because it travels as a
    // property.
    d->setProperty("Seen", seen_.toMap());
}

// Leaves its answer in the shared G_RetCode and G_RetName. False means no code came back, and the
// callers then keep their fields; on true they copy both values straight away, since these globals
// serve other searches too.
bool TIMD010F1::codeSearch(int kind, const QString& code1, const QString& text)
{
    kit::Search(this, kit::SearchKind(kind), {.text = text, .code1 = code1});
    return !G_RetCode.isEmpty();
}

void TIMD010F1::bbt_cstClick()
{
    if (!codeSearch(0, QStringLiteral("1"), ui->ed_cst->text().trimmed()))
        return;
    // Code before name: changing the code field clears pn_cst through textChanged, so the reverse
    // order would lose the name.
    ui->ed_cst->setText(G_RetCode);
    ui->pn_cst->setText(G_RetName);
    // The workplace filter applies to the three visit lists, so only these are read again.
    VisitListRefresh();
}

void TIMD010F1::bbt_custClick()
{
    if (!codeSearch(0, QStringLiteral("1"), ui->ed_custcd->text().trimmed()))
        return;
    ui->ed_custcd->setText(G_RetCode);
    ui->pn_custnm->setText(G_RetName);
}

void TIMD010F1::bbt_heacodClick()
{
    if (!codeSearch(25, QStringLiteral("HLC"), ui->ed_healcd->text().trimmed()))
        return;
    ui->ed_healcd->setText(G_RetCode);
    ui->pn_healnm->setText(G_RetName);
}

void TIMD010F1::bbt_insClick()
{
    if (G_RetCode.isEmpty())
        return;
    ui->ed_inscod->setText(G_RetCode);
    ui->pn_insnme->setText(G_RetName);
    ui->ed_insuno->setFocus();
    ui->ed_insuno->selectAll();
}

// Opens the eligibility page for the examinee on the desk unless one is open already. Its signal
// is connected at the opening, so pressing the button again does not connect a second time and the
// values are copied once.
void TIMD010F1::bbt_searchClick()
{
    if (!TQVSINDF1::instance()) {
        eligibility::Request request;
        Cur.into(request.key);
        request.CUSTCD = ui->ed_custcd->text().trimmed();
        request.year = ui->cbx_examyy->currentText().trimmed();
        request.name = ui->pn_patnme->text();
        request.residentNo = ui->pn_resno->text();
        TQVSINDF1* page = TQVSINDF1::Open(request);
        page->setObjectName(QStringLiteral("QVSINDF1"));
        connect(page, &TQVSINDF1::applied, this, &TIMD010F1::copyEligibility);
    }
    // Reads the visit anew on each press, whether the page was opened now or before; entries in
    // the form that were not saved are replaced by the stored ones.
    LoadVisit();
}

// Opens the daily list or brings it to front, and sets both ends of its period to the inquiry day.
// If the screen cannot be opened nothing happens.
void TIMD010F1::openDailyList()
{
    if (QWidget* list = deskOpenScreen(this, "IMD012F1"))
        for (const char* n : {"dtp_FromDate", "dtp_ToDate"})
            deskPut(list, n, deskDate(ui->dtp_seldat->date()));
}

// Brings the visit form back to its opening state without touching Cur or the examinee's header.
// The mode "INI" keeps the workplace and insurance number, so the next examinee of the same
// workplace need not have them entered again; other modes clear them.
void TIMD010F1::ResetVisitForm(const QString& mode)
{
    // Silences the handlers that would save or add remarks while the buttons and boxes are set
    // back. It is switched off at the end, so a caller that goes on filling must set it again.
    filling_ = true;
    // Nothing is shown from here on, so the desk no longer claims to know a stored state.
    // bbt_clearClick puts lastRead_ back after this call.
    seen_ = lastRead_ = {};
    ui->dtp_exmdat->setDate(qvs::today());
    ui->dtp_orddat->setDate(qvs::today());
    // The form, kind and round the desk opens with: a visit shown before (a
    // second round) leaves nothing for the next reservation.
    for (QComboBox* c : {ui->cbx_exmtyp, ui->cbx_exmknd, ui->cbx_exmseq})
        if (c->count() > 0)
            c->setCurrentIndex(0);
    setItem(rg_custyp, 0);
    // Ticked by default, which makes onCustypChanged add the workplace's yearly amount.
    ui->cbx_cadtyp->setChecked(true);
    ui->pn_status->clear();
    ui->pn_statnm->clear();
    ui->pn_ordseq->clear();
    // Keeps the day as text with dashes; the 금일 box reads it from here when it is unticked.
    ui->pn_orddat->setText(ui->dtp_orddat->date().toString("yyyy-MM-dd"));
    if (mode != QLatin1String("INI")) {
        ui->ed_custcd->clear();
        ui->pn_custnm->clear();
        ui->ed_insuno->clear();
    }
    for (QWidget* w : {static_cast<QWidget*>(ui->ed_pkgcod), static_cast<QWidget*>(ui->ed_inscod),
                       static_cast<QWidget*>(ui->ed_healcd)})
        static_cast<QLineEdit*>(w)->clear();
    ui->pn_pkgnme->clear();
    ui->pn_pkagrp->clear();
    ui->pn_insnme->clear();
    ui->pn_healnm->clear();
    ui->mm_remark->clear();
    // These groups start on their second button, index 1, the ones after them on the first.
    for (QButtonGroup* g : {rg_heptyp, rg_ekgtyp, rg_paptyp, rg_natitp})
        setItem(g, 1);
    setItem(rg_paptp2, 0);
    setItem(rg_instp1, 0);
    setItem(rg_instp2, 0);
    for (QButtonGroup* g : rg_cantp)
        setItem(g, 0);
    ui->cbx_healtp->setChecked(false);
    ui->cbx_slptyp->setChecked(false);
    ui->cbx_agrtyp->setChecked(true);
    ui->pn_instyp->setVisible(false);
    // Zeroing the boxes matters for the paid amounts as well: showPaidAmounts leaves them alone
    // when no receipt is found.
    for (const char* n : {"ned_pkgamt", "ned_cstamt", "ned_insamt", "ned_indamt", "ned_padamt", "ned_cadamt",
                          "ned_iadamt", "ned_rptamt", "ned_casamt", "ned_caramt", "ned_rcpamt", "ned_misamt"})
        setAmount(n, 0);
    // One empty row remains so that the user has something to double-click when choosing the first
    // package; the count in the title goes back to 0.
    ui->AdvStringGrid8->clearContents();
    ui->AdvStringGrid8->setRowCount(1);
    ui->AdvStringGrid8->setHorizontalHeaderItem(PackageName, new QTableWidgetItem(QStringLiteral("묶음명(0)")));
    filling_ = false;
}

// Reads the visit under Cur and shows it. Cur must hold the key before this is called; showVisit
// also deals with a visit that was not found.
void TIMD010F1::LoadVisit()
{
    // The reset below ticks "사추가": the yearly added amount counts.
    showVisit(desk::LoadVisit(key(), true, true));
}

// The age is that on the visit day, not today's, so the day must be passed on whenever the visit
// changes. It uses the resident number in pn_resno, which has to be set beforehand.
void TIMD010F1::showSexAge(const QString& orddat)
{
    const auto [sex, age] = SexAgeOnVisitDay(ui->pn_resno->text(), orddat);
    ui->pn_sex->setText(sex);
    ui->pn_age->setText(age);
}

// Puts a loaded visit on the form. The order matters: reset, key, day, fields, buttons, and
// finally the histories, which depend on the key and day set before them.
void TIMD010F1::showVisit(const desk::LoadedVisit& v)
{
    // The form keeps its present contents; the buttons are set to the state without a visit, and
    // the remembered state is dropped so that no later save relies on it.
    if (!v.found) {
        ui->StatusBar1->setText(ui->pn_patnme->text() + QStringLiteral("님의 자료가 없습니다."));
        setButtons(desk::ButtonsFor(false, {}));
        seen_ = lastRead_ = {};
        return;
    }
    // The reset comes first so that fields the visit does not fill are empty. It also clears seen_
    // and leaves filling_ off, which is why both are set again after it.
    ResetVisitForm(QString());
    seen_ = v.seen;
    // The desk acts on the visit it shows, under its whole stored key.
    Cur.EXMDAT = v.seen.key.EXMDAT;
    Cur.EXMSBK = v.seen.key.EXMSBK;
    Cur.EXMTYP = v.seen.key.EXMTYP;
    Cur.EXMKND = v.seen.key.EXMKND;
    Cur.EXMSEQ = v.seen.key.EXMSEQ;
    // The stored visit is shown as it is: no handler writes while it is filled in.
    filling_ = true;
    ui->dtp_exmdat->setDate(QDate::fromString(Cur.EXMDAT, "yyyyMMdd"));
    const QDate ord = QDate::fromString(v.ORDDAT, "yyyyMMdd");
    // Also the day to which the 금일 box returns when it is unticked.
    ui->pn_orddat->setText(ord.toString("yyyy-MM-dd"));
    // The visit's own day, whatever "금일" says: that box only names the day a
    // reception takes (receptionDay), and the desk holds the day of its visit.
    ui->dtp_orddat->setDate(ord.isValid() ? ord : qvs::today());
    // With an unreadable stored day, Cur.ORDDAT, the history limit and the shown age stay as they
    // were, and no history is read from a broken date.
    if (ord.isValid()) {
        Cur.ORDDAT = v.ORDDAT;
        HistoryFrom = deskHistoryFrom(ord);
        showSexAge(Cur.ORDDAT);
    }
    // Codes are looked up among the entries; one that is no longer in the list leaves the first
    // entry chosen by the reset.
    selectCombo(ui->cbx_exmsbk, Cur.EXMSBK);
    selectCombo(ui->cbx_exmtyp, Cur.EXMTYP);
    selectCombo(ui->cbx_exmknd, Cur.EXMKND);
    selectCombo(ui->cbx_exmseq, Cur.EXMSEQ);
    formFill_->fill(v.texts, {QStringLiteral("lb_")});
    setItem(rg_custyp, v.custyp);
    setItem(rg_heptyp, v.heptyp);
    setItem(rg_ekgtyp, v.ekgtyp);
    setItem(rg_paptyp, v.paptyp);
    setItem(rg_paptp2, v.paptp2);
    setItem(rg_instp1, v.instp1);
    setItem(rg_instp2, v.instp2);
    setItem(rg_natitp, v.natitp);
    for (int k = 0; k < 5; ++k)
        setItem(rg_cantp[k], v.cantp[k]);
    ui->pn_instyp->setVisible(v.firstStageShown);
    // Without packages the grid stays as the reset left it, with one empty row and the count 0 in
    // its title.
    if (!v.packages.empty()) {
        std::vector<QStringList> rows;
        for (const desk::PackageLine& p : v.packages) {
            QStringList row(PackageColumns);
            // Numbered by the rows collected so far, so the first gets 1.
            row[PackageNumber] = QString::number(rows.size() + 1);
            row[PackageName] = p.PKGNME;
            row[PackageAmount] = fmt::Money(p.PKGAMT);
            row[PackageWorkplace] = fmt::Money(p.CSTAMT);
            row[PackageInsurance] = fmt::Money(p.INSAMT);
            // Goes into a hidden cell; the removal of a package reads code and order type back
            // from the row.
            row[PackageCode] = p.PKGCOD;
            row[PackageOrderType] = p.ORDTYP;
            rows.push_back(row);
        }
        // Passes the present column count so that the hidden columns survive the refill.
        deskFill(ui->AdvStringGrid8, rows, ui->AdvStringGrid8->columnCount());
        ui->AdvStringGrid8->setHorizontalHeaderItem(
            PackageName, new QTableWidgetItem(QStringLiteral("묶음명(%1)").arg(v.packages.size())));
    }
    setButtons(v.buttons);
    rg_custyp->button(0)->parentWidget()->setEnabled(v.buttons.custypEnabled);
    ui->pn_statnm->setText(v.buttons.statusName);
    filling_ = false;
    applyKindRule();
    // The visit's read may bring the histories with it. They are used if they were read for the
    // same examinee, day and lower limit as the desk now holds; otherwise they are read on their
    // own. HistoryFrom was brought up to date above, so the comparison is with this visit's limit.
    if (v.history && v.historyOf.PATNUM == Cur.PATNUM && v.historyOf.ORDDAT == Cur.ORDDAT &&
        v.historyOf.RECDT2 == HistoryFrom)
        showHistories(*v.history);
    else
        LoadHistories(Cur.PATNUM, Cur.ORDDAT, HistoryFrom);
    // Judgements of the visit shown before must go even when this visit has no earlier round to
    // replace them.
    ui->AdvStringGrid10->clearContents();
    deskCaption(ui->AdvStringGrid10, QStringLiteral("이전판정"), 0);
    if (!v.previousRounds[0].isEmpty())
        LoadPreviousJudgements(Cur.PATNUM, v.previousRounds[0], v.previousRounds[1], v.previousRounds[2],
                               QStringLiteral("ASG10"));
}

// The caption of a history grid: "검진현황" for the visits, "수납현황" for the receipts.
static QString deskHistoryCaption(bool visits)
{
    return visits ? QStringLiteral("검진현황") : QStringLiteral("수납현황");
}

// A row of the visit history (AdvStringGrid1) from list read row i.
static QStringList deskHistoryRow(const RIMRESVMT& v, int i, int number)
{
    // Amounts arrive as text; they are turned into whole numbers and then formatted, so the grid
    // shows them in one form whatever the stored text looked like.
    auto money = [](const QString& t) { return fmt::Money(fmt::Whole(t)); };
    return {QString::number(number), fmt::Dashed(v.ORDDAT[i]), v.EXMKND[i], v.EXMSEQ[i],
            desk::HistoryStatusName(v.STATUS[i]), money(v.PKGAMT[i]), money(v.CSTAMT[i]), money(v.INSAMT[i]),
            money(v.PADAMT[i]), money(v.CADAMT[i]), v.PKGNME[i], v.CUSTNM[i]};
}

// A row of the receipt days (AdvStringGrid2): the day, kind and round, then the
// sums PKGAMT, CSTAMT, INSAMT, PADAMT, CADAMT, CASAMT, CARAMT as read.
static QStringList deskReceiptRow(int number, const QString& day, const QString& kind, const QString& round,
                                  const std::array<QString, 7>& sums)
{
    auto money = [](const QString& t) { return fmt::Money(fmt::Whole(t)); };
    // What remains open, by an example: package 100,000, workplace 60,000, insurer 20,000,
    // personal addition 5,000, cash 15,000, card 5,000. 100,000 + 5,000 - 60,000 - 20,000 - 15,000
    // - 5,000 leaves 5,000. The workplace's addition, sums[4], is shown but does not count here.
    const qint64 cash = fmt::Whole(sums[5]), card = fmt::Whole(sums[6]);
    const qint64 open = fmt::Whole(sums[0]) + fmt::Whole(sums[3]) - fmt::Whole(sums[1]) - fmt::Whole(sums[2]) -
                        cash - card;
    return {QString::number(number), fmt::Dashed(day), kind, round, fmt::Money(cash + card), fmt::Money(cash),
            fmt::Money(card), fmt::Money(open), money(sums[0]), money(sums[1]), money(sums[2]), money(sums[3]),
            money(sums[4])};
}

// Fills a history grid with its rows, aligned by column, and its caption with their count.
static void deskShowHistory(QTableWidget* g, bool visits, const std::vector<QStringList>& rows)
{
    deskFill(g, rows, visits ? int(TIMD010F1::HistoryColumns) : int(TIMD010F1::ReceiptColumns));
    // Columns up to the first limit are centred, those up to the second are amounts and stand
    // right, and names beyond it stand left. The limits come from the column enums, so a column
    // added between them takes the alignment of its neighbours.
    const int centred = visits ? int(TIMD010F1::HistoryStatus) : int(TIMD010F1::ReceiptRound);
    const int right = visits ? int(TIMD010F1::HistoryCadamt) : int(TIMD010F1::ReceiptCadamt);
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c)
            if (QTableWidgetItem* it = g->item(r, c))
                it->setTextAlignment(c <= centred ? Qt::AlignCenter
                                     : c <= right ? Qt::AlignRight | Qt::AlignVCenter
                                                  : Qt::AlignLeft | Qt::AlignVCenter);
    deskCaption(g, deskHistoryCaption(visits), int(rows.size()));
}

// Reads one of the two histories by selector: "ASG01" for the visits, "ASG02" for the receipts.
// Another selector returns before anything is cleared.
void TIMD010F1::LoadHistory(const QString& patnum, const QString& orddat, const QString& lower,
                            const QString& selector)
{
    const bool visits = selector == QLatin1String("ASG01");
    if (!visits && selector != QLatin1String("ASG02"))
        return;
    QTableWidget* g = visits ? ui->AdvStringGrid1 : ui->AdvStringGrid2;
    // The count goes to 0 before the read, so the former examinee's number does not stand over the
    // list meanwhile.
    deskCaption(g, deskHistoryCaption(visits), 0);
    kit::BusyCursor busy;
    std::vector<QStringList> rows;
    if (visits) {
        RIMRESVMT v;
        // Takes the visits up to orddat without a lower limit; `lower` is used by the receipts
        // alone.
        const int n = v.ListPackagesUpToDate(patnum, {}, {}, {}, {}, orddat, {});
        for (int i = 0; i < n; ++i)
            rows.push_back(deskHistoryRow(v, i, i + 1));
    } else {
        RIMRECEMT r;
        const int n = r.ListReceiptDays(patnum, orddat, lower);
        for (int i = 0; i < n; ++i)
            rows.push_back(deskReceiptRow(
                i + 1, r.RECDAT[i], r.EXMKND[i], r.EXMSEQ[i],
                {{r.PKGAMT[i], r.CSTAMT[i], r.INSAMT[i], r.PADAMT[i], r.CADAMT[i], r.CASAMT[i], r.CARAMT[i]}}));
    }
    deskShowHistory(g, visits, rows);
    busy.release();
}

// Fills both histories from a single read, where LoadHistory would need two.
void TIMD010F1::LoadHistories(const QString& patnum, const QString& orddat, const QString& lower)
{
    deskCaption(ui->AdvStringGrid1, deskHistoryCaption(true), 0);
    deskCaption(ui->AdvStringGrid2, deskHistoryCaption(false), 0);
    kit::BusyCursor busy;
    RIMRESVMT v;
    v.ListHistoryAndReceiptDays(patnum, orddat, lower);
    showHistories(v);
    busy.release();
}

// Separates the mixed rows of the combined read by ORDTYP: "1" is a visit, "2" a receipt day, and
// others are passed over. Each list is numbered on its own: rows of types 1, 2, 1 give visits 1
// and 2 and receipt 1. In a receipt row ORDDAT carries the payment day.
void TIMD010F1::showHistories(const RIMRESVMT& v)
{
    std::vector<QStringList> visits, receipts;
    for (int i = 0; i < v.ORDTYP.list().size(); ++i) {
        if (v.ORDTYP[i] == QLatin1String("1"))
            visits.push_back(deskHistoryRow(v, i, int(visits.size()) + 1));
        else if (v.ORDTYP[i] == QLatin1String("2"))
            receipts.push_back(deskReceiptRow(
                int(receipts.size()) + 1, v.ORDDAT[i], v.EXMKND[i], v.EXMSEQ[i],
                {{v.PKGAMT[i], v.CSTAMT[i], v.INSAMT[i], v.PADAMT[i], v.CADAMT[i], v.CASAMT[i], v.CARAMT[i]}}));
    }
    deskShowHistory(ui->AdvStringGrid1, true, visits);
    deskShowHistory(ui->AdvStringGrid2, false, receipts);
}

// Empties the histories, the earlier judgements and the two texts of the chosen judgement, so that
// nothing of one examinee is left when another is picked.
void TIMD010F1::clearHistories()
{
    deskShowHistory(ui->AdvStringGrid1, true, {});
    deskShowHistory(ui->AdvStringGrid2, false, {});
    ui->AdvStringGrid10->clearContents();
    deskCaption(ui->AdvStringGrid10, QStringLiteral("이전판정"), 0);
    ui->mm_diagt1->clear();
    ui->mm_diagt2->clear();
}

// Lists the judgements of earlier rounds. first, second and third are the days of rounds 1, 2 and
// 3; an unused round is passed empty.
void TIMD010F1::LoadPreviousJudgements(const QString& patnum, const QString& first, const QString& second,
                                       const QString& third, const QString& selector)
{
    if (selector != QLatin1String("ASG10"))
        return;
    QTableWidget* g = ui->AdvStringGrid10;
    g->clearContents();
    deskCaption(g, QStringLiteral("이전판정"), 0);
    kit::BusyCursor busy;
    RIMJUDGMT j;
    const int n = j.ListRoundJudgements(patnum, {}, {}, first, second, third);
    std::vector<QStringList> rows;
    // Without judgements the reads of code names and hazards are skipped, and the list is simply
    // emptied.
    if (n > 0) {
        // Code names and the examinee's hazard rows of the kind, read once for the list.
        const QHash<QString, QString> wok = kit::CodeNames(QStringLiteral("WOK")),
                                      dis = kit::CodeNames(QStringLiteral("DIS")),
                                      rel = kit::CodeNames(QStringLiteral("REL")),
                                      tag = kit::CodeNames(QStringLiteral("TAG"));
        RIMJUDGNT nox;
        // Read for the examinee and kind in Cur, not for the patnum passed in, so Cur must already
        // hold the visit whose earlier rounds are listed.
        const int m = nox.ListFullRows({Cur.PATNUM, {}, {}, {}, Cur.EXMKND, {}, {}}, {}, {}, {});
        std::vector<desk::HazardRow> hazards;
        for (int k = 0; k < m; ++k)
            hazards.push_back({.EXMSEQ = nox.EXMSEQ[k],
                               .ORDDAT = nox.ORDDAT[k],
                               .JUGCOD = nox.JUGCOD[k],
                               .NOXTYP = nox.NOXTYP[k],
                               .NOXCOD = nox.NOXCOD[k],
                               .NOXNME = nox.NOXNME[k]});
        for (int i = 0; i < n; ++i) {
            const QString seq = j.EXMSEQ[i];
            // Finds the day that belongs to the row's round, needed to match its hazards: "1"
            // takes first, "2" second, and other rounds take third.
            const QString date = seq == QLatin1String("1") ? first : seq == QLatin1String("2") ? second : third;
            // Cells follow the order of the titles. The hazard rows are used twice: type "1" for
            // the harmful factors and type "2" for the follow-up. A code without a name gives an
            // empty cell.
            rows.push_back({QString::number(i + 1), seq, j.JUGTYP[i], j.JUGNME[i], j.JUGTXT[i],
                            desk::HazardNames(hazards, seq, date, j.JUGCOD[i], QStringLiteral("1"), false),
                            wok.value(j.WOKCOD[i]),
                            desk::HazardNames(hazards, seq, date, j.JUGCOD[i], QStringLiteral("2"), true),
                            dis.value(j.DISCOD[i]), rel.value(j.RELCOD[i]), tag.value(j.TAGCOD[i])});
        }
    }
    deskFill(g, rows, PreviousColumns);
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c <= PreviousType; ++c)
            if (QTableWidgetItem* it = g->item(r, c))
                it->setTextAlignment(Qt::AlignCenter);
    deskCaption(g, QStringLiteral("이전판정"), int(rows.size()));
    busy.release();
}

void TIMD010F1::showPreviousJudgement(int row)
{
    QTableWidget* g = ui->AdvStringGrid10;
    auto cell = [g, row](int c) { return g->item(row, c) ? g->item(row, c)->text() : QString(); };
    // Cleared before the test, so a click on an empty row empties the two texts and does not leave
    // those of the former row.
    ui->mm_diagt1->clear();
    ui->mm_diagt2->clear();
    if (cell(PreviousNumber).trimmed().isEmpty())
        return;
    ui->mm_diagt1->setPlainText(cell(PreviousName).trimmed());
    ui->mm_diagt2->setPlainText(cell(PreviousText).trimmed());
}

// Shows the cancer choices, the health centre fields and the sleep endoscopy box for a cancer kind
// and hides them otherwise. For a cancer kind the workplace group is also fixed on its first
// choice.
void TIMD010F1::applyKindRule()
{
    const bool cancer = desk::IsCancerKind(ui->cbx_exmknd->currentData().toString());
    for (const char* n : {"rg_cantp1", "rg_cantp2", "rg_cantp3", "rg_cantp4", "rg_cantp5", "lb_healcd", "ed_healcd",
                          "bbt_heacod", "pn_healnm", "cbx_healtp", "cbx_slptyp"})
        if (auto* w = findChild<QWidget*>(QLatin1String(n)))
            w->setVisible(cancer);
    // The group itself is no widget; the box around its buttons is enabled or disabled as a whole.
    auto* box = rg_custyp->button(0)->parentWidget();
    if (cancer) {
        box->setEnabled(false);
        setItem(rg_custyp, 0);
    } else {
        box->setEnabled(true);
    }
}

// Recalculates the amount boxes when the user changes the workplace type of a reserved visit. It
// changes the display alone; nothing is stored here.
void TIMD010F1::onCustypChanged()
{
    // Stops while a visit is being filled in, for a visit that is not in status "A", and for
    // cancer kinds, where applyKindRule itself sets the group back to its first choice.
    if (filling_ || ui->pn_status->text() != QLatin1String("A") || desk::IsCancerKind(Cur.EXMKND))
        return;
    std::vector<desk::BillingLine> lines;
    // Takes the record class as a generic parameter; any with EXMCOD, EXMAMT and INSAMT lists will
    // do.
    auto collect = [&lines](auto& r, int n) {
        for (int i = 0; i < n; ++i)
            lines.push_back({r.EXMCOD[i], fmt::Whole(r.EXMAMT[i]), fmt::Whole(r.INSAMT[i])});
    };
    const double rate = rcpt::WorkplaceDiscount(ui->ed_custcd->text().trimmed());
    // The button index serves directly as desk::WorkplaceType, so the order of the buttons must
    // match that enum.
    const int type = item(rg_custyp);
    desk::ChargeShares shares;
    // A second round is charged from its examination details, the other rounds from the
    // reservation. If ReservedCharge has no amounts, the shares stay at their initial values.
    if (Cur.EXMSEQ == QLatin1String("2")) {
        RIMEXAMDT d;
        collect(d, d.SumChargesByPackage(Cur.visit(), {}));
        shares = desk::SplitCharges(lines, Cur.EXMSEQ, rate, type == 1);
    } else if (const std::optional<rcpt::Amounts> a = rcpt::ReservedCharge(
                   Cur.visit(), rate, type == 1)) {
        shares = {a->C, a->I};
    }
    // The yearly addition counts when the box is ticked and the workplace has an entry for that
    // year and kind; otherwise it is 0.
    qint64 yearly = 0;
    RIMCUSTAT ca;
    if (ui->cbx_cadtyp->isChecked() &&
        ca.SelectByKey(ui->cbx_examyy->currentText().trimmed(), ui->ed_custcd->text().trimmed(), Cur.EXMKND) > 0)
        yearly = fmt::Whole(ca.CADAMT);
    RIMEXAMAT a;
    const int m = a.ListChargedItems(Cur.visit(), {}, {});
    std::vector<desk::AddedItem> items;
    for (int i = 0; i < m; ++i)
        items.push_back({a.ADDTYP[i], fmt::Whole(a.EXMAMT[i])});
    const desk::AmountBoxes b = desk::BoxesForWorkplaceType(desk::WorkplaceType(type), shares,
                                                            desk::SumAddedAmounts(items, yearly));
    setAmount("ned_pkgamt", double(b.pkgamt));
    setAmount("ned_cstamt", double(b.cstamt));
    setAmount("ned_insamt", double(b.insamt));
    setAmount("ned_indamt", double(b.indamt));
    setAmount("ned_padamt", double(b.padamt));
    setAmount("ned_cadamt", double(b.cadamt));
    setAmount("ned_rptamt", double(b.rptamt));
    // Last, because the unpaid amount is worked out from the ned_rptamt set just before.
    showPaidAmounts();
}

// Shows what was paid for the visit and what is left. ned_rptamt must be set already.
void TIMD010F1::showPaidAmounts()
{
    RIMRECEMT r;
    // Without receipts the three paid boxes keep their values, which are 0 after a reset.
    if (r.SumPaidReceipts(Cur.visit(), {}, {}, {}) > 0) {
        const qint64 cash = fmt::Whole(r.CASAMT), card = fmt::Whole(r.CARAMT);
        setAmount("ned_rcpamt", cash + card);
        setAmount("ned_casamt", cash);
        setAmount("ned_caramt", card);
    }
    // The amount due less the amount paid: 50,000 due and 30,000 received leaves 20,000. This runs
    // without receipts as well, when the whole amount is open.
    setAmount("ned_misamt", amount("ned_rptamt") - amount("ned_rcpamt"));
}

// Unlike a change of the workplace type, a changed cancer choice is stored at once, together with
// the amounts that follow from it.
void TIMD010F1::onCancerChanged()
{
    // Just the user's choice on a reserved visit is stored. Without the test of filling_, loading
    // a visit would write it back.
    if (filling_ || ui->pn_status->text() != QLatin1String("A"))
        return;
    std::array<QString, 5> choices;
    // Stored classes start from 1, button ids from 0.
    for (int n = 0; n < 5; ++n)
        choices[n] = QString::number(item(rg_cantp[n]) + 1);
    RIMRESVPT s;
    const int m = s.SumInsuranceAmounts(Cur.visit(), {});
    std::vector<desk::CancerSumRow> rows;
    for (int i = 0; i < m; ++i)
        rows.push_back({s.EXMCOD[i], s.ORDTYP[i], double(fmt::Whole(s.INSAMT[i]))});
    const desk::CancerAmounts c = desk::RecalcCancerAmounts(rows, choices, ui->ed_custcd->text());
    // The write runs inside the save, which gets the state the desk last showed. The workplace
    // share is stored as 0, as the boxes below show it.
    const kit::VisitSave saved = kit::SaveVisitAsSeen(this, QStringLiteral("암검진 선택을"), key(), seen_, [&] {
        RIMRESVOT().UpdateCancerClassesAndAmounts(keyed(Cur, IMRESVMTRow{.PKGAMT = QString::number(c.package),
                                                                         .CSTAMT = "0",
                                                                         .INSAMT = QString::number(c.insurance),
                                                                         .CANTP1 = c.choices[0],
                                                                         .CANTP2 = c.choices[1],
                                                                         .CANTP3 = c.choices[2],
                                                                         .CANTP4 = c.choices[3],
                                                                         .CANTP5 = c.choices[4]}));
    });
    // Both a stale visit and a failed save end here, before the boxes and seen_ take amounts that
    // were not stored.
    if (saved != kit::VisitSave::Saved)
        return visitChanged();
    // seen_ takes over what was just written. Left at the old amounts, it would no longer describe
    // the stored visit when the next save is given it.
    seen_.PKGAMT = c.package;
    seen_.CSTAMT = 0;
    seen_.INSAMT = c.insurance;
    setAmount("ned_pkgamt", double(c.package));
    setAmount("ned_cstamt", 0);
    setAmount("ned_insamt", double(c.insurance));
    // The examinee's own share: a package of 100,000 with 90,000 from the insurer leaves 10,000.
    // The amount due on the next line adds the personal additions, so 5,000 of these make it
    // 15,000.
    setAmount("ned_indamt", double(c.package - c.insurance));
    setAmount("ned_rptamt", double(c.package) + amount("ned_padamt") - double(c.insurance));
}

// Stores the sleep endoscopy choice of a reserved visit at once and shows the personal additions
// that result.
void TIMD010F1::onSleepChanged()
{
    if (filling_ || ui->pn_status->text() != QLatin1String("A"))
        return;
    // Filled inside the save. It is read after the save has succeeded; in the other cases it would
    // still be 0.
    qint64 padamt = 0;
    const kit::VisitSave saved = kit::SaveVisitAsSeen(this, QStringLiteral("수면내시경을"), key(), seen_, [&] {
        padamt = desk::StoreSleepEndoscopy(key(), ui->cbx_slptyp->isChecked(),
                                           QString::number(qvs::today().year()));
    });
    if (saved != kit::VisitSave::Saved)
        return visitChanged();
    // Keeps the remembered state equal to the stored one for the next save, as after a cancer
    // choice.
    seen_.PADAMT = padamt;
    setAmount("ned_padamt", double(padamt));
    // The amount due from the boxes themselves: package plus personal additions, less the
    // workplace's and insurer's shares. It follows the update of ned_padamt, which it reads.
    setAmount("ned_rptamt",
              amount("ned_pkgamt") + amount("ned_padamt") - (amount("ned_cstamt") + amount("ned_insamt")));
}

// Adds the matching note to the remark. Lines are added and not taken back: going from index 1 to
// index 2 leaves both notes for the user to edit.
void TIMD010F1::onGynaecologyChanged(int id)
{
    if (filling_)
        return;
    if (id == 1)
        ui->mm_remark->appendPlainText(QStringLiteral("임신"));
    else if (id == 2)
        ui->mm_remark->appendPlainText(QStringLiteral("생리"));
}

// Copies the eligibility values into the form. filling_ stays off, so on a reserved visit each
// cancer choice that really changes runs onCancerChanged and is stored; a button already checked
// emits nothing.
void TIMD010F1::copyEligibility(const eligibility::Values& values)
{
    ui->ed_insuno->setText(values.INSUNO);
    setItem(rg_instp1, values.subscriberIndex());
    for (int n = 0; n < 5; ++n)
        setItem(rg_cantp[n], values.cancerIndex(n + 1));
    ui->pn_instyp->setVisible(values.firstStageShown());
}

// Puts the resident number into the examinee field and starts the usual search from there, so a
// new examinee takes the same path as one typed in.
void TIMD010F1::acceptResidentNumber(const QString& residentNo)
{
    ui->ed_patnum->setText(residentNo);
    bbt_patnoClick();
}

// Picks an examinee from what was typed, clears the desk and selects that examinee's visit. When
// the search is given up the method ends before anything on the desk has changed.
void TIMD010F1::bbt_patnoClick()
{
    if (!kit::PickExaminee(this, ui->ed_patnum,
                           {.name = ui->pn_patnme, .residentNo = ui->pn_resno, .sex = ui->pn_sex, .age = ui->pn_age}))
        return;
    // Nothing of the visit shown before stays for another examinee: neither its
    // form, its tabs nor the status line's word on it.
    setButtons(desk::ButtonsFor(false, {}));
    // The workplace, insurance number and package fields are cleared here too, so they are filled
    // from the search result further down, after this call.
    ResetVisitForm(QString());
    ui->StatusBar1->clear();
    clearHistories();
    rg_custyp->button(0)->parentWidget()->setEnabled(true);
    applyKindRule();
    Cur.PATNUM = ui->ed_patnum->text();
    const QString resno = ui->pn_resno->text();
    ui->pn_res->setText(resno.left(6) + QLatin1Char('-') + resno.mid(6, 7));
    // Items 10, 11 and 2 of the search result are the workplace code, its name and the insurance
    // number. They must be read before another search overwrites them.
    ui->ed_custcd->setText(G_RetItems[10]);
    ui->pn_custnm->setText(G_RetItems[11]);
    ui->ed_insuno->setText(G_RetItems[2]);
    ui->ed_pkgcod->setText(QStringLiteral("P"));
    // Defaults from age and sex: 39 gives index 1 and 40 gives index 0 for rg_ekgtyp, and an
    // unreadable age counts as 0, so index 1. For rg_paptyp, "M" gives index 1 and other values
    // index 0.
    setItem(rg_ekgtyp, ui->pn_age->text().toInt() < 40 ? 1 : 0);
    setItem(rg_paptyp, ui->pn_sex->text() == QLatin1String("M") ? 1 : 0);
    // Looks for a stored visit; if there is one, it replaces the defaults just set.
    bbt_SelectClick();
}

// Finds the visit of the examinee on the desk for the inquiry day, shows it and refreshes the
// lists. With one visit it is taken directly; with several the user picks one.
void TIMD010F1::bbt_SelectClick()
{
    if (ui->ed_patnum->text().trimmed() != Cur.PATNUM)
        ui->StatusBar1->clear();  // its word was on another examinee
    Cur.PATNUM = ui->ed_patnum->text().trimmed();
    InquiryDate = deskDate(ui->dtp_seldat->date());
    Cur.ORDDAT = deskDate(ui->dtp_orddat->date());
    Cur.EXMDAT.clear();
    Cur.EXMSBK.clear();
    Cur.EXMKND.clear();
    Cur.EXMSEQ.clear();
    // The limit has to follow the day now in Cur, because the histories are read with both.
    HistoryFrom = deskHistoryFrom(ui->dtp_orddat->date());
    const QDate sel = ui->dtp_seldat->date();
    // With the box ticked, reservations of the 365 days up to the inquiry day are searched;
    // without it, visits of the inquiry day alone, whatever their status.
    const bool reservedOnly = ui->cbx_seltyp->isChecked();
    const QString from = deskDate(reservedOnly ? sel.addDays(-365) : sel), to = deskDate(sel);
    // With no examinee the daily list is opened and the selection ends. If that list is open
    // already it is brought to front and the method runs on to refresh the lists.
    if (Cur.PATNUM.isEmpty()) {
        if (!deskScreenOpen(this, "IMD012F1")) {
            openDailyList();
            return;
        }
        deskOpenScreen(this, "IMD012F1");  // brought to front; the select goes on
    } else {
        RIMRESVMT k;
        const int n = k.ListPatientVisitKeys(Cur.PATNUM, from, to, reservedOnly ? QStringLiteral("A") : QString());
        // No visit in the period. The reset form stays for a new reservation, with the buttons in
        // their state without a visit. The lists of the day are not read again on this path.
        if (n <= 0) {
            ui->StatusBar1->setText(ui->pn_patnme->text() + QStringLiteral("님의 자료가 없습니다."));
            setButtons(desk::ButtonsFor(false, {}));
            // The examinee's visits and receipts of other days, as for any examinee held.
            LoadHistories(Cur.PATNUM, Cur.ORDDAT, HistoryFrom);
            return;
        }
        if (n == 1) {
            Cur.EXMDAT = k.EXMDAT[0];
            Cur.EXMSBK = k.EXMSBK[0];
            Cur.EXMTYP = k.EXMTYP[0];
            Cur.EXMKND = k.EXMKND[0];
            Cur.EXMSEQ = k.EXMSEQ[0];
        } else {
            // The results are shared globals. Emptied first, they are still empty when the picker
            // is closed without a choice, so an earlier search cannot be mistaken for one.
            ClearSearchResults();
            openDialog("IMD013F1", [this](QDialog* d) { prepareVisitPicker(d, 30, false); });
            if (G_RetItems[1].isEmpty())
                return;
            Cur.EXMDAT = G_RetItems[1];
            Cur.EXMSBK = G_RetItems[2];
            Cur.EXMTYP = G_RetItems[3];
            Cur.EXMKND = G_RetItems[4];
            Cur.EXMSEQ = G_RetItems[5];
        }
    }
    LoadVisit();
    // Every list of the day as stored now, payments made elsewhere included.
    FullRefresh();
}

// Clears the desk for the next examinee but keeps the workplace and insurance number.
void TIMD010F1::bbt_clearClick()
{
    // Copied before the reset, which empties both seen_ and lastRead_.
    const kit::VisitSeen shown = seen_;
    rg_custyp->button(0)->parentWidget()->setEnabled(true);
    setButtons(desk::ButtonsFor(false, {}));
    ResetVisitForm(QStringLiteral("INI"));
    // What the desk showed of the visit stays known: a reservation of it then is
    // told what is stored, not that it changed elsewhere.
    lastRead_ = shown;
    // Without a number in Cur the examinee button opens an empty window, and the remark button
    // refuses to save.
    Cur.PATNUM.clear();
    Cur.ORDDAT.clear();
    Cur.EXMDAT.clear();
    Cur.EXMSBK.clear();
    Cur.EXMTYP.clear();
    Cur.EXMKND.clear();
    Cur.EXMSEQ.clear();
    ui->ed_patnum->setFocus();
    ui->ed_patnum->selectAll();
}

// Saves the remark and the classes of the visit form without changing its status or its
// examination key.
void TIMD010F1::bbt_remarkClick()
{
    // Needs an examinee and a name; the message says which of the two is missing, and the number
    // is selected for typing over.
    if (Cur.PATNUM.isEmpty() || ui->pn_patnme->text().isEmpty()) {
        qvs::showMessage(this, Cur.PATNUM.isEmpty() ? QStringLiteral("수진자 정보가 없습니다.")
                                                   : QStringLiteral("수진자명이 없습니다."));
        ui->ed_patnum->setFocus();
        ui->ed_patnum->selectAll();
        return;
    }
    desk::RemarkInput in;
    in.INSUNO = ui->ed_insuno->text().trimmed();
    // The radio groups are stored as codes from 1: index 0 becomes "1". A group without a choice
    // has id -1 and would be sent as "0".
    in.HEPTYP = QString::number(item(rg_heptyp) + 1);
    in.EKGTYP = QString::number(item(rg_ekgtyp) + 1);
    in.PAPTYP = QString::number(item(rg_paptyp) + 1);
    in.PAPTP2 = QString::number(item(rg_paptp2) + 1);
    in.INSTP1 = QString::number(item(rg_instp1) + 1);
    in.INSTP2 = QString::number(item(rg_instp2) + 1);
    in.AGRTYP = ui->cbx_agrtyp->isChecked() ? "Y" : "N";
    // This group is stored as a letter, not a number: index 0 is "Y", any other state "N".
    in.NATITP = item(rg_natitp) == 0 ? "Y" : "N";
    in.CUSTCD = ui->ed_custcd->text().trimmed();
    in.REMARK = ui->mm_remark->toPlainText().trimmed();
    in.PKGCOD = ui->ed_pkgcod->text().trimmed();
    in.EXAMYY = ui->cbx_examyy->currentText().trimmed();
    // Only a visit changed elsewhere is handed to visitChanged; after a failed save the typed text
    // stays in the form.
    if (kit::SaveVisitAsSeen(this, QStringLiteral("비고를"), key(), seen_,
                             [&] { desk::UpdateRemarkAndClasses(key(), in); }) == kit::VisitSave::Stale)
        visitChanged();
}

// The lists refreshed together share the day's counts; they are read anew by the
// next refresh.
struct TIMD010F1::RefreshScope {
    // Only the outermost scope drops the kept counts. A scope opened within another finds
    // refreshing_ set, becomes an inner one and shares the counts already read.
    explicit RefreshScope(TIMD010F1* desk) : desk(desk), outer(!desk->refreshing_)
    {
        if (outer) {
            desk->refreshing_ = true;
            desk->dayCounts_.reset();
        }
    }
    // An inner scope leaves the flag alone, otherwise the rest of the outer refresh would read the
    // counts again. As a destructor it also runs on an early return.
    ~RefreshScope()
    {
        if (outer) {
            desk->refreshing_ = false;
            desk->dayCounts_.reset();
        }
    }
    TIMD010F1* desk;
    bool outer;
};

// One read yields the counts of the reserved, received and examined lists. During a refresh it is
// kept, so the hidden ones among the three lists cost one read together, provided day, form and
// workplace are the same.
TIMD010F1::DayCounts TIMD010F1::countDayClasses(const QString& date, const QString& form, const QString& cst)
{
    if (refreshing_ && dayCounts_ && dayCounts_->date == date && dayCounts_->form == form && dayCounts_->cst == cst)
        return *dayCounts_;
    RIMRESVMT c;
    DayCounts counts{.date = date,
                     .form = form,
                     .cst = cst,
                     .found = c.CountDayVisitClasses(date, form, cst),
                     .reserved = c.COUNT1.text(),
                     .received = c.COUNT2.text(),
                     .examined = c.COUNT4.text()};
    // Outside a refresh nothing is kept, since there would be no moment at which to drop it.
    if (refreshing_)
        dayCounts_ = counts;
    return counts;
}

// Maps the codes of a group to name and text. A group is read once and kept until a refresh clears
// codeNames_; one without codes is kept too and not read again. The reference points into that
// cache, so callers that use it for longer take a copy.
const TIMD010F1::CodeNames& TIMD010F1::codeNames(const char* group)
{
    const QString key = QLatin1String(group);
    if (const auto kept = codeNames_.find(key); kept != codeNames_.end())
        return kept->second;
    CodeNames& out = codeNames_[key];
    RIMOCODMT r;
    const int n = r.ListCodes(group, {}, {});
    for (int i = 0; i < n; ++i)
        out.insert(r.DTLCOD[i], {r.DTLNME[i], r.DTLTXT[i]});
    return out;
}

// Reads the lists and figures of the inquiry day as stored now. Lists on hidden tabs are just
// counted and read when their tab is opened.
void TIMD010F1::FullRefresh()
{
    const RefreshScope refresh(this);
    // Makes renamed or added codes appear with the next refresh.
    codeNames_.clear();
    LoadWorkList(InquiryDate, "A", "ASG03");
    LoadWorkList(InquiryDate, "B", "ASG04");
    LoadWorkList(InquiryDate, "D", "ASG12");
    LoadWorkList(InquiryDate, "", "ASG07");
    LoadPaymentList(InquiryDate, "Y", "ASG05");
    LoadPaymentList(InquiryDate, "N", "ASG06");
    LoadWorkList(InquiryDate, "B", "ASG09");
    LoadWorkList(InquiryDate, "B", "ASG11");
    LoadDaySummary(InquiryDate);
}

// Reads the three visit lists alone, for a changed workplace filter, which the sums and payments
// do not use.
void TIMD010F1::VisitListRefresh()
{
    const RefreshScope refresh(this);
    codeNames_.clear();
    LoadWorkList(InquiryDate, "A", "ASG03");
    LoadWorkList(InquiryDate, "B", "ASG04");
    LoadWorkList(InquiryDate, "D", "ASG12");
}

// After a save, replaces the rows of one examinee in the lists instead of reading the whole day. A
// caller that already has the examinee's rows of the day passes them in examineeDay and saves a
// query.
void TIMD010F1::SavedVisitRefresh(const QString& patnum, const std::shared_ptr<const RIMRESVMT>& examineeDay)
{
    const RefreshScope refresh(this);
    // A list left for its tab is read whole now; from then on a save keeps it.
    const bool wasWhole = readWhole_;
    // While this is set listInView answers true, so the loaders below fill a hidden list too. It
    // is put back before the workplace sums, which may stay counted.
    readWhole_ = true;
    const QString form = ui->cbx_exmtp2->currentData().toString();
    const QString cst = ui->ed_cst->text().trimmed();
    const CodeNames doctors = codeNames("DOT");

    // The examinee's visits of the day in their three lists, read at once; the
    // workplaces they stood and stand in.
    RIMRESVMT read;
    const RIMRESVMT& v = examineeDay ? *examineeDay : read;
    // A read that was passed in comes without its row count, so that is taken from the length of
    // its examinee list.
    const int n =
        examineeDay ? int(v.PATNUM.list().size()) : read.ListDayVisitsOfExaminee(InquiryDate, form, cst, patnum);
    // Rows that came with them are the examinee's history (ORDTYP "1", "2").
    auto dayRow = [&v](int i) { return v.ORDTYP[i].isEmpty() || v.ORDTYP[i] == u"0"; };
    // Collects the workplaces of the new rows here and those of the rows still shown further down.
    // A visit moved from one workplace to another then corrects the sums of both.
    QStringList workplaces;
    for (int i = 0; i < n; ++i)
        if (dayRow(i))
            workplaces << v.CUSTCD[i];
    bool wholeDay = false;  // a list read whole: the sums per workplace as well
    const std::pair<const char*, const char*> visitLists[] = {{"ASG03", "A"}, {"ASG04", "B"}, {"ASG12", "D"}};
    for (const auto& [selector, status] : visitLists) {
        const bool reserved = selector == std::string_view("ASG03");
        QTableWidget* g = grid(reserved ? "AdvStringGrid3" : status == std::string_view("B") ? "AdvStringGrid4"
                                                                                           : "AdvStringGrid12");
        // A list that was not read, or does not match its kept keys, cannot be patched and is read
        // whole. The saved rows then no longer tell which workplaces it involved, so the sums are
        // read whole too.
        if (!spliceable(g, reserved ? int(ReservedColumns) : int(DayColumns))) {
            loadDayVisits(InquiryDate, QLatin1String(status), QLatin1String(selector), form, cst);
            wholeDay = true;
            continue;
        }
        std::vector<QStringList> rows;
        std::vector<RowKey> keys;
        std::vector<DayVisit> visits;
        for (int i = 0; i < n; ++i) {
            if (!dayRow(i))
                continue;
            // Sorts a visit into one list: status "A" is reserved, "B" is received, and "B" with
            // CONTYP "Y" counts as examined, "D". Other states give an empty class and stand in
            // none of the three, so a cancelled visit just disappears.
            const bool consulted = v.CONTYP[i] == u"Y";
            const QString cls = v.STATUS[i] == u"A" ? QStringLiteral("A")
                                : v.STATUS[i] == u"B" ? (consulted ? QStringLiteral("D") : QStringLiteral("B"))
                                                      : QString();
            if (cls != QLatin1String(status))
                continue;
            // The number in the first cell is the position in this small read; spliceRows puts the
            // right one in its place.
            rows.push_back(dayVisitRow(v, i, reserved, doctors));
            keys.push_back({v.PATNME[i], v.PATNUM[i]});
            visits.push_back(dayVisitOf(v, i));
        }
        // Must run before the erase below, while the former rows still tell their workplaces.
        std::vector<DayVisit>& shown = dayVisits(g);
        for (const DayVisit& d : shown)
            if (d.day.PATNUM == patnum)
                workplaces << d.CUSTCD;
        // The position counts the rows without the examinee's former ones. The vector of visits is
        // cut in the same way before the insertion, so row i of the grid and entry i of the vector
        // still belong together.
        const int at = spliceRows(g, patnum, keys, rows);
        std::erase_if(shown, [&](const DayVisit& d) { return d.day.PATNUM == patnum; });
        shown.insert(shown.begin() + qMin(at, int(shown.size())), visits.begin(), visits.end());
        deskCaption(g, reserved ? "예" : status == std::string_view("B") ? "접" : "진", g->rowCount());
    }
    // The visit lists hold the reserved and received visits of the form and
    // workplace filters; without those filters a visit of another form or
    // workplace changes the sums too.
    if (!form.isEmpty() || !cst.isEmpty())
        wholeDay = true;
    // An unchanged workplace was collected twice, from the old row and the new one, and would be
    // read twice.
    workplaces.removeDuplicates();

    // The payment lists: the examinee's receipts of the day, of both types in
    // one read when both lists take them.
    const bool bothSpliced = spliceable(grid("AdvStringGrid5"), PaidColumns) &&
                             spliceable(grid("AdvStringGrid6"), UnpaidColumns);
    RIMRECEMT both;
    // Reads both receipt types at once when both lists can be patched; otherwise each list reads
    // its own type in the loop.
    const int bothRows = bothSpliced ? both.ListDayReceiptsOfExaminee(InquiryDate, {}, {}, patnum) : 0;
    for (const bool paid : {true, false}) {
        QTableWidget* g = grid(paid ? "AdvStringGrid5" : "AdvStringGrid6");
        const QString type = paid ? QStringLiteral("Y") : QStringLiteral("N");
        if (!spliceable(g, paid ? int(PaidColumns) : int(UnpaidColumns))) {
            LoadPaymentList(InquiryDate, type, paid ? QStringLiteral("ASG05") : QStringLiteral("ASG06"));
            continue;
        }
        RIMRECEMT own;
        const RIMRECEMT& r = bothSpliced ? both : own;
        const int m = bothSpliced ? bothRows : own.ListDayReceiptsOfExaminee(InquiryDate, {}, type, patnum);
        std::vector<QStringList> rows;
        std::vector<RowKey> keys;
        // From the common read the paid list takes type "Y", and the unpaid list takes type "N"
        // plus those "Y" rows that deskOwes finds still open. A read for one type needs no such
        // test.
        for (int i = 0; i < m; ++i) {
            // A receipt paid in part is on both lists: paid, and owing the rest.
            if (bothSpliced && r.RCPTYP[i] != type && (paid || !deskOwes(r, i)))
                continue;
            rows.push_back(paymentRow(r, i, paid));
            keys.push_back({r.PATNME[i], r.PATNUM[i]});
        }
        spliceRows(g, patnum, keys, rows);
        deskCaption(g, paid ? "수납" : "미납", g->rowCount());
    }

    // The sums of the workplaces the examinee's visits stood or stand in. Out of
    // view a list of sums only counts its rows until its tab comes up; the counts
    // come in one read with the day's amounts.
    readWhole_ = wasWhole;
    // Index 0 is the list of all visits, index 1 that of the amounts of received visits; counted[]
    // uses the same order.
    QTableWidget* const sums[2] = {grid("AdvStringGrid7"), grid("AdvStringGrid9")};
    const bool counted[2] = {!listInView(sums[0]), !listInView(sums[1])};
    // The doctors' counts, a few rows of the whole day, come beside the figures.
    RIMRESVMT day;
    // One read brings the day's amounts, the rows per doctor and, where asked for, the number of
    // rows of the hidden sum lists.
    const int doctorRows = day.SumDayFigures(InquiryDate, form, counted[0], counted[1], QStringLiteral("B"));
    for (const bool total : {true, false}) {
        QTableWidget* g = sums[total ? 0 : 1];
        const QString status = total ? QString() : QStringLiteral("B");
        const QString selector = total ? QStringLiteral("ASG07") : QStringLiteral("ASG09");
        // A hidden list of sums gets its new count and stays due for reading, with the filters in
        // force now.
        if (counted[total ? 0 : 1]) {
            showCompanyCount(g, total ? day.COUNT1.text() : day.COUNT2.text(),
                             {.date = InquiryDate, .status = status, .selector = selector, .form = form, .cst = {}});
            continue;
        }
        if (wholeDay || !spliceable(g, total ? int(CompanyColumns) : int(AmountColumns))) {
            loadCompanySums(InquiryDate, status, selector, form);
            continue;
        }
        // The kind names are needed for the label column of the full list; the list of amounts has
        // no such column.
        const CodeNames kinds = total ? codeNames("KND") : CodeNames();
        for (const QString& custcd : workplaces) {
            RIMRESVMT w;
            const int m = custcd.isEmpty() ? 0 : w.SumDayByCompany(InquiryDate, form, status, custcd);
            std::vector<QStringList> rows;
            std::vector<RowKey> keys;
            for (int i = 0; i < m; ++i) {
                // The key goes in first so that companyRow can write the examinee counts straight
                // into it; showCompanyTotals adds them up later.
                keys.push_back({w.CUSTNM[i], w.CUSTCD[i]});
                rows.push_back(companyRow(w, i, total, kinds, keys.back().counts));
            }
            // A workplace without visits left yields no new rows, so its old ones are simply taken
            // out.
            spliceRows(g, custcd, keys, rows);
        }
        deskCaption(g, total ? "통" : "사업장금액", g->rowCount());
        if (total)
            showCompanyTotals();
    }

    // Uses the rows of the same read as the figures on the next line, so both show the same
    // moment.
    showDoctorCounts(day, doctorRows);
    showDaySummary(day);
}

// Says whether single rows of a grid may be replaced. It must not be waiting for its tab, its kept
// keys must match its rows one for one, and it must have the expected columns. A grid that was
// never filled has no keys and fails.
bool TIMD010F1::spliceable(const QTableWidget* g, int columns) const
{
    if (std::any_of(pending_.begin(), pending_.end(), [g](const auto& p) { return p.first == g; }))
        return false;
    const auto k = rowKeys_.find(g);
    return k != rowKeys_.end() && int(k->second.size()) == g->rowCount() && g->columnCount() == columns;
}

// The order of the lists: name, then examinee number, as the database sorts
// texts (their UTF-8 bytes).
static bool deskBefore(const TIMD010F1::RowKey& a, const TIMD010F1::RowKey& b)
{
    // Equal keys are before each other in neither direction, as std::lower_bound needs of its
    // comparison.
    const int byName = a.name.toUtf8().compare(b.name.toUtf8());
    return byName != 0 ? byName < 0 : a.code.toUtf8() < b.code.toUtf8();
}

// Replaces the rows of one code, an examinee or a workplace, in a sorted grid, and returns where
// the new rows begin. Empty keys just remove the old rows, and the result is then the row count
// left. keys and rows must have the same length and order.
int TIMD010F1::spliceRows(QTableWidget* g, const QString& code, const std::vector<RowKey>& keys,
                          const std::vector<QStringList>& rows)
{
    std::vector<RowKey>& shown = rowKeys_[g];
    // The examinee's rows stand together: the name and number sort them.
    const auto first = std::find_if(shown.begin(), shown.end(), [&](const RowKey& k) { return k.code == code; });
    // Walks to the end of the run of equal codes. If the code is not in the list both ends are
    // equal and nothing is removed.
    auto last = first;
    while (last != shown.end() && last->code == code)
        ++last;
    const int gone = int(last - first);
    // Taken before the erase, which makes the iterators invalid.
    int from = int(first - shown.begin());
    if (gone > 0)
        g->model()->removeRows(from, gone);
    shown.erase(first, last);
    int at = int(shown.size());
    if (!keys.empty()) {
        // The place is found with the first key, after the old rows are gone. A changed name can
        // therefore move an examinee to another part of the list.
        at = int(std::lower_bound(shown.begin(), shown.end(), keys.front(), deskBefore) - shown.begin());
        shown.insert(shown.begin() + at, keys.begin(), keys.end());
        g->model()->insertRows(at, int(rows.size()));
        const int columns = g->columnCount();
        for (int r = 0; r < int(rows.size()); ++r)
            for (int c = 0; c < rows[size_t(r)].size() && c < columns; ++c)
                g->setItem(at + r, c, new QTableWidgetItem(rows[size_t(r)][c]));
        // Numbering starts again at the first row that moved. Old rows at 7 and new ones at 3 mean
        // renumbering from 3; without old rows it starts at the insertion.
        from = gone > 0 ? qMin(from, at) : at;
    }
    if ((gone > 0 || !keys.empty()) && from < g->rowCount()) {
        // The rows after move by a number: one repaint for them, not one a row. A
        // new item is put by its cell; changing the text of one the table has
        // moved would make the table search for it.
        {
            // With the model silent each setItem passes without a signal; the single dataChanged
            // below then repaints the whole range.
            const QSignalBlocker quiet(g->model());
            for (int r = from; r < g->rowCount(); ++r) {
                const QString number = QString::number(r + 1);
                if (const QTableWidgetItem* it = g->item(r, 0); !it || it->text() != number)
                    g->setItem(r, 0, new QTableWidgetItem(number));
            }
        }
        emit g->model()->dataChanged(g->model()->index(from, 0), g->model()->index(g->rowCount() - 1, 0));
    }
    // The selected row may now belong to someone else, so the selection is dropped, and silently,
    // so that no handler takes it for a click.
    if (QItemSelectionModel* s = g->selectionModel()) {
        const QSignalBlocker quiet(s);
        s->clear();
    }
    return at;
}

// The tab of a grid and the caption it shows with a count. A caption set again
// is left alone.
static void deskCaption(QTableWidget* g, const QString& base, int count)
{
    // Climbs to the nearest tab widget around the grid and labels the page that contains it, for
    // example "예(12)". A grid outside any tab widget has no caption to set.
    for (QWidget* p = g->parentWidget(); p; p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
            const QString caption = QStringLiteral("%1(%2)").arg(base).arg(count);
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i)->isAncestorOf(g) && tabs->tabText(i) != caption)
                    kit::SetTabCaption(tabs, i, caption);
            // Stops at the innermost tab widget; an outer one keeps its own captions.
            return;
        }
}

// Replaces the whole content. Clearing first deletes the old items, so a row with fewer cells than
// columns ends with empty cells and not with those of the former list.
static void deskFill(QTableWidget* g, const std::vector<QStringList>& rows, int columns)
{
    g->clearContents();
    g->setColumnCount(columns);
    g->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            g->setItem(r, c, new QTableWidgetItem(rows[r][c]));
}

// Refills a day list in place: the rows the new list shares with the shown one
// at its head and tail keep their items (the tail ones only renumbered), so a
// reception that moves one visit costs a few rows, not the day's. The grid ends
// as deskFill leaves it, selection and current cell cleared.
static void deskRefill(QTableWidget* g, const std::vector<QStringList>& rows, int columns)
{
    const int shown = g->rowCount(), wanted = int(rows.size());
    // Another column layout or an empty grid has nothing worth keeping.
    if (g->columnCount() != columns || shown == 0) {
        deskFill(g, rows, columns);
        return;
    }
    // A shown row equals a new one from column `from` on (missing cells are empty).
    auto same = [&](int r, const QStringList& row, int from) {
        // A cell beyond the end of the new row must have no item at all; an item with empty text
        // counts as different.
        for (int c = from; c < columns; ++c) {
            const QTableWidgetItem* it = g->item(r, c);
            if (c < row.size() ? (!it || it->text() != row[c]) : it != nullptr)
                return false;
        }
        return true;
    };
    // Example: A B C D is shown and A C D wanted. The head is 1 (A), the tail 2 (C D), so one row,
    // B, is removed and none added; C and D merely get new numbers.
    const int common = qMin(shown, wanted);
    int head = 0;
    while (head < common && same(head, rows[size_t(head)], 0))
        ++head;
    int tail = 0;
    // The tail is compared from column 1 on, as its numbers in column 0 shift when rows above come
    // or go. Holding head + tail below the shorter length keeps a row from being counted at both
    // ends.
    while (head + tail < common && same(shown - 1 - tail, rows[size_t(wanted - 1 - tail)], 1))
        ++tail;
    // With nothing in common, patching would touch each row anyway, so the plain fill is used.
    if (head + tail == 0) {
        deskFill(g, rows, columns);
        return;
    }
    // Rows between head and tail are replaced; the rest of the grid moves with them.
    const int gone = shown - head - tail, added = wanted - head - tail;
    // As many rows as both lists have in the middle are overwritten where they stand; the
    // difference is removed or inserted afterwards.
    for (int r = 0; r < qMin(gone, added); ++r)
        for (int c = 0; c < columns; ++c) {
            const QStringList& row = rows[size_t(head + r)];
            QTableWidgetItem* it = g->item(head + r, c);
            // takeItem hands the item over to the caller, so it must be deleted here.
            if (c >= row.size())
                delete g->takeItem(head + r, c);
            else if (it)
                it->setText(row[c]);
            else
                g->setItem(head + r, c, new QTableWidgetItem(row[c]));
        }
    const int kept = qMin(gone, added);
    // At most one of this and the next step applies: surplus old rows go, or missing new ones are
    // opened, right after the overwritten ones. The tail moves along and keeps its items.
    if (gone > kept)
        g->model()->removeRows(head + kept, gone - kept);
    if (added > kept)
        g->model()->insertRows(head + kept, added - kept);
    for (int r = kept; r < added; ++r) {
        const QStringList& row = rows[size_t(head + r)];
        for (int c = 0; c < row.size() && c < columns; ++c)
            g->setItem(head + r, c, new QTableWidgetItem(row[c]));
    }
    // The tail was matched without its number, so column 0 is corrected here, and just where the
    // text differs.
    for (int r = wanted - tail; r < wanted; ++r) {
        QTableWidgetItem* it = g->item(r, 0);
        const QStringList& row = rows[size_t(r)];
        const QString first = row.isEmpty() ? QString() : row[0];
        if (row.isEmpty())
            delete g->takeItem(r, 0);
        else if (!it)
            g->setItem(r, 0, new QTableWidgetItem(first));
        else if (it->text() != first)
            it->setText(first);
    }
    if (QItemSelectionModel* s = g->selectionModel()) {
        const QSignalBlocker quiet(s);
        s->clear();
    }
    // The selection was cleared without signals, so the view has to be told to repaint.
    g->viewport()->update();
}


// Decides whether a list is worth reading now. A desk not yet visible says yes for its grids, so
// the first refresh in the constructor reads the lists whole; readWhole_ forces the same.
// Otherwise the nearest tab widget decides, and a grid outside tabs counts as in view.
bool TIMD010F1::listInView(const QTableWidget* g) const
{
    if (!isVisible() || readWhole_)
        return true;
    for (QWidget* p = g->parentWidget(); p; p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(p))
            return tabs->currentWidget() && tabs->currentWidget()->isAncestorOf(g);
    return true;
}

void TIMD010F1::loadListsComingIntoView()
{
    // A copy, because the loaders called in the loop take their grid out of pending_ while it
    // runs.
    const auto waiting = pending_;
    for (const auto& [g, p] : waiting) {
        if (!listInView(g))
            continue;
        // Repeats the read with the date and filters kept when the list was counted, so the rows
        // fit the count on its tab.
        if (p.selector == u"ASG05" || p.selector == u"ASG06")
            LoadPaymentList(p.date, p.status, p.selector);
        else if (p.selector == u"ASG07" || p.selector == u"ASG09")
            loadCompanySums(p.date, p.status, p.selector, p.form);
        else
            loadDayVisits(p.date, p.status, p.selector, p.form, p.cst);
    }
}

// Loads one of the three visit lists, or just its count when its tab is hidden. The grid, the
// visits and the sort keys are filled in the same order, which the double click and spliceRows
// rely on.
void TIMD010F1::loadDayVisits(const QString& date, const QString& status, const QString& selector,
                              const QString& form, const QString& cst)
{
    const bool reserved = selector == "ASG03";
    QTableWidget* g = grid(selector == "ASG03" ? "AdvStringGrid3" : selector == "ASG04" ? "AdvStringGrid4"
                                                                                      : "AdvStringGrid12");
    const QString base = reserved ? "예" : selector == "ASG04" ? "접" : "진";
    // An older request for this grid is void now; left in, it would reload the list with former
    // filters.
    std::erase_if(pending_, [g](const auto& p) { return p.first == g; });
    // Out of view the tab shows the count of the rows the list would have.
    const char* counted = status == u"A" ? "COUNT1" : status == u"B" ? "COUNT2" : status == u"D" ? "COUNT4" : nullptr;
    // A status without a count column is read in full even when hidden. Otherwise the tab shows
    // the count and the request is kept; while it waits, spliceable refuses the grid, so its old
    // rows are not patched.
    if (counted && !listInView(g)) {
        const DayCounts c = countDayClasses(date, form, cst);
        const QString& n = status == u"A" ? c.reserved : status == u"B" ? c.received : c.examined;
        deskCaption(g, base, c.found > 0 ? qMax(0, int(fmt::Whole(n))) : 0);
        pending_.push_back({g, {.date = date, .status = status, .selector = selector, .form = form, .cst = cst}});
        return;
    }
    RIMRESVMT v;
    const int n = v.ListDayVisits(date, form, status, cst);
    // The reserved list has no doctor column, so the names are not looked up for it.
    const CodeNames doctors = reserved ? CodeNames() : codeNames("DOT");
    std::vector<DayVisit>& visits = dayVisits(g);
    std::vector<RowKey>& keys = rowKeys_[g];
    visits.clear();
    keys.clear();
    std::vector<QStringList> rows;
    for (int i = 0; i < n; ++i) {
        visits.push_back(dayVisitOf(v, i));
        keys.push_back({v.PATNME[i], v.PATNUM[i]});
        rows.push_back(dayVisitRow(v, i, reserved, doctors));
    }
    // Repaints as little as possible: unchanged rows at the top and bottom keep their items.
    deskRefill(g, rows, reserved ? int(ReservedColumns) : int(DayColumns));
    deskCaption(g, base, n > 0 ? n : 0);
}

// Keeps beside the grid row what it does not show as stored: the whole visit key with its day, the
// resident number and the codes of doctor and workplace.
TIMD010F1::DayVisit TIMD010F1::dayVisitOf(const RIMRESVMT& v, int i)
{
    return {
        .day = {VisitKey::at(v, i), v.ORDDAT[i]}, .RESNO = v.RESNO[i], .JUGDOT = v.JUGDOT[i], .CUSTCD = v.CUSTCD[i]};
}

// In the column order of ReservedColumn, or of DayVisitColumn with the doctor.
QStringList TIMD010F1::dayVisitRow(const RIMRESVMT& v, int i, bool reserved, const CodeNames& doctors)
{
    auto money = [](const QString& t) { return fmt::Money(fmt::Whole(t)); };
    const QString res = v.RESNO[i];
    // Sex and age are not stored with the visit; they come from the resident number and the visit
    // day.
    const auto [sex, age] = SexAgeOnVisitDay(res, v.ORDDAT[i]);
    QStringList row = {QString::number(i + 1), v.PATNUM[i], v.PATNME[i], sex, age};
    // The doctor moves the columns from the kind on by one place, which is why the two layouts
    // have separate enums.
    if (!reserved)
        row << doctors.value(v.JUGDOT[i]).first;
    row << v.EXMKND[i] << v.EXMSEQ[i] << v.PKGNME[i] << money(v.PKGAMT[i]) << money(v.CSTAMT[i])
        << money(v.INSAMT[i]) << money(v.PADAMT[i]) << money(v.CADAMT[i]) << v.CUSTNM[i];
    return row;
}

// Sends a selector to the loader of its list with the form and workplace filters as they stand on
// the desk. An unknown selector does nothing.
void TIMD010F1::LoadWorkList(const QString& date, const QString& status, const QString& selector)
{
    const QString form = ui->cbx_exmtp2->currentData().toString();
    const QString cst = ui->ed_cst->text().trimmed();
    if (selector == "ASG03" || selector == "ASG04" || selector == "ASG12") {
        loadDayVisits(date, status, selector, form, cst);
    } else if (selector == "ASG11") {
        RIMRESVMT v;
        // The read runs as an argument of the call; v is passed by reference, so the method sees
        // it filled.
        showDoctorCounts(v, v.CountByDoctor(date, status, {}, {}));
    } else if (selector == "ASG07" || selector == "ASG09") {
        loadCompanySums(date, status, selector, form);
    }
}

// Loads the sums per workplace: "ASG07" over the visits of any status with their counts, "ASG09"
// over those of the given status with the amounts alone.
void TIMD010F1::loadCompanySums(const QString& date, const QString& status, const QString& selector,
                                const QString& form)
{
    const bool total = selector == "ASG07";
    QTableWidget* g = grid(total ? "AdvStringGrid7" : "AdvStringGrid9");
    // Hidden, the list is replaced by its number of rows; the totals below it wait for the full
    // read as well.
    if (!listInView(g)) {
        RIMRESVMT c;
        const int found = c.CountDayByCompany(date, form, total ? QString() : status, {});
        showCompanyCount(g, found > 0 ? c.COUNT1.text() : QString(),
                         {.date = date, .status = status, .selector = selector, .form = form, .cst = {}});
        return;
    }
    std::erase_if(pending_, [g](const auto& p) { return p.first == g; });
    RIMRESVMT v;
    const int n = v.SumDayByCompany(date, form, total ? QString() : status, {});
    const CodeNames kinds = codeNames("KND");
    std::vector<QStringList> rows;
    std::vector<RowKey>& keys = rowKeys_[g];
    keys.clear();
    for (int i = 0; i < n; ++i) {
        // The key is stored first and its counts are then filled by companyRow; for the list of
        // amounts they stay as they were created.
        keys.push_back({v.CUSTNM[i], v.CUSTCD[i]});
        rows.push_back(companyRow(v, i, total, kinds, keys.back().counts));
    }
    deskRefill(g, rows, total ? int(CompanyColumns) : int(AmountColumns));
    deskCaption(g, total ? "통" : "사업장금액", qMax(n, 0));
    if (total)
        showCompanyTotals();
}

// Drops an older request before keeping the new one, so a grid waits at most once and is loaded
// with the latest filters.
void TIMD010F1::showCompanyCount(QTableWidget* g, const QString& count, const PendingList& load)
{
    std::erase_if(pending_, [g](const auto& p) { return p.first == g; });
    deskCaption(g, g == grid("AdvStringGrid7") ? "통" : "사업장금액", qMax(0, int(fmt::Whole(count))));
    pending_.push_back({g, load});
}

// In the column order of CompanyColumn (the examinee counts in `counts`: all,
// reserved, received, judged) or of AmountColumn.
QStringList TIMD010F1::companyRow(const RIMRESVMT& v, int i, bool total, const CodeNames& kinds,
                                  std::array<qint64, 4>& counts)
{
    auto money = [](const QString& t) { return fmt::Money(fmt::Whole(t)); };
    const qint64 cash = fmt::Whole(v.CASAMT[i]), card = fmt::Whole(v.CARAMT[i]);
    // The list of amounts ends here and leaves `counts` untouched.
    if (!total)
        return {QString::number(i + 1), v.CUSTNM[i], v.EXMKND[i], money(v.PKGAMT[i]),
                money(v.CSTAMT[i]), money(v.INSAMT[i]), money(v.PADAMT[i]), money(v.CADAMT[i])};
    const qint64 a = fmt::Whole(v.COUNT1[i]), b = fmt::Whole(v.COUNT2[i]),
                 c = fmt::Whole(v.COUNT3[i]), d = fmt::Whole(v.COUNT4[i]);
    // All visits, then the reserved, received and judged ones. COUNT3 enters the total alone: 3,
    // 5, 1 and 2 give 11, 3, 5 and 2, so the parts need not add up to the whole.
    counts = {{a + b + c + d, a, b, d}};
    // Two kinds are read out of the package code by position: in a code of the shape PXXYY, k2 is
    // XX and k1 is YY. A short code gives empty texts, which are passed over.
    const QString pk = v.PKGCOD[i], k1 = pk.mid(3, 2), k2 = pk.mid(1, 2);
    QString label;
    if (!k1.trimmed().isEmpty() && kinds.contains(k1))
        label = kinds.value(k1).first.left(1);
    // With both kinds known the label is their first letters, k1 before k2, joined by a plus sign.
    // With k2 alone it is the name without "검진" and "전환기"; with k1 alone it stays the first
    // letter.
    if (!k2.trimmed().isEmpty() && kinds.contains(k2))
        label = label.isEmpty() ? QString(kinds.value(k2).first)
                                      .remove(QStringLiteral("검진"))
                                      .remove(QStringLiteral("전환기"))
                                : label + "+" + kinds.value(k2).first.left(1);
    return {QString::number(i + 1), v.CUSTNM[i], label, fmt::Money(a + b + c + d),
            fmt::Money(a), fmt::Money(b), fmt::Money(d),
            fmt::Money(cash + card),
            // Owed at the desk: the workplace's and the insurer's shares are billed to them.
            fmt::Money(fmt::Whole(v.PKGAMT[i]) + fmt::Whole(v.PADAMT[i]) - fmt::Whole(v.CSTAMT[i]) -
                      fmt::Whole(v.INSAMT[i]) - cash - card),
            money(v.PKGAMT[i]), money(v.CSTAMT[i]), money(v.INSAMT[i]),
            fmt::Money(fmt::Whole(v.CADAMT[i]) + fmt::Whole(v.PADAMT[i]))};
}

// The totals under the workplaces of all visits, over the rows it shows.
void TIMD010F1::showCompanyTotals()
{
    // Adds the numbers kept with the row keys, not the texts of the cells, which are formatted.
    // The keys must be up to date, so this is called after a load or a splice.
    qint64 t[4] = {0, 0, 0, 0};
    for (const RowKey& k : rowKeys_[grid("AdvStringGrid7")])
        for (int c = 0; c < 4; ++c)
            t[c] += k.counts[size_t(c)];
    ui->pn_total1->setText(QString::number(t[0]));
    ui->pn_total2->setText(QString::number(t[1]));
    ui->pn_total3->setText(QString::number(t[2]));
    ui->pn_total4->setText(QString::number(t[3]));
}

// Lists the receipts of the day per examinee: type "Y" with "ASG05" for the paid list, "N" with
// "ASG06" for the unpaid one. Other selectors are ignored.
void TIMD010F1::LoadPaymentList(const QString& date, const QString& receiptType, const QString& selector)
{
    if (selector != "ASG05" && selector != "ASG06")
        return;
    const bool paid = selector == "ASG05";
    QTableWidget* g = grid(paid ? "AdvStringGrid5" : "AdvStringGrid6");
    std::erase_if(pending_, [g](const auto& p) { return p.first == g; });
    // Hidden, the number of rows comes back in RECNUM and is shown on the tab; the receipt type is
    // kept in the status field of the request for the later read.
    if (!listInView(g)) {
        RIMRECEMT c;
        const int found = c.CountDayReceiptsByPatient(date, {}, receiptType);
        deskCaption(g, paid ? "수납" : "미납", found > 0 ? qMax(0, int(fmt::Whole(c.RECNUM.text()))) : 0);
        pending_.push_back({g, {.date = date, .status = receiptType, .selector = selector, .form = {}, .cst = {}}});
        return;
    }
    RIMRECEMT r;
    const int n = r.ListDayReceiptsByPatient(date, {}, receiptType);
    std::vector<QStringList> rows;
    std::vector<RowKey>& keys = rowKeys_[g];
    // The keys are built together with the rows, so that a later save can replace one examinee's
    // receipts in place.
    keys.clear();
    for (int i = 0; i < n; ++i) {
        rows.push_back(paymentRow(r, i, paid));
        keys.push_back({r.PATNME[i], r.PATNUM[i]});
    }
    deskRefill(g, rows, paid ? int(PaidColumns) : int(UnpaidColumns));
    deskCaption(g, paid ? "수납" : "미납", qMax(n, 0));
}

// In the column order of PaidColumn or UnpaidColumn.
QStringList TIMD010F1::paymentRow(const RIMRECEMT& r, int i, bool paid)
{
    auto money = [](const QString& t) { return fmt::Money(fmt::Whole(t)); };
    const qint64 cash = fmt::Whole(r.CASAMT[i]), card = fmt::Whole(r.CARAMT[i]);
    // The open amount: package 80,000 plus additions 10,000, less workplace 50,000, insurer 0,
    // cash 30,000 and card 0, leaves 10,000.
    const qint64 open = fmt::Whole(r.PKGAMT[i]) + fmt::Whole(r.PADAMT[i]) - fmt::Whole(r.CSTAMT[i]) -
                        fmt::Whole(r.INSAMT[i]) - cash - card;
    QStringList row = {QString::number(i + 1), r.PATNUM[i], r.PATNME[i]};
    // The paid list shows total, cash and card before the open amount; the unpaid list starts with
    // the open amount, as in the order of its titles.
    if (paid)
        row << fmt::Money(cash + card) << fmt::Money(cash) << fmt::Money(card) << fmt::Money(open) << r.EXMKND[i]
            << r.EXMSEQ[i];
    else
        row << fmt::Money(open) << r.EXMKND[i] << r.EXMSEQ[i];
    row << money(r.PKGAMT[i]) << money(r.CSTAMT[i]) << money(r.INSAMT[i]) << money(r.PADAMT[i])
        << money(r.CADAMT[i]);
    return row;
}

// Zeroes the figures first, so a day without data shows 0 and not the amounts of the day before
// it.
void TIMD010F1::LoadDaySummary(const QString& date)
{
    for (const char* n : {"ned_daypkg", "ned_daycst", "ned_dayins", "ned_daycash", "ned_daycard", "ned_daymisu"})
        setAmount(n, 0);
    RIMRESVMT v;
    // Both counts are declined here, as the loaders of the workplace sums have seen to their
    // captions themselves.
    if (v.SumDayFigures(date, {}, false, false) > 0)
        showDaySummary(v);
}

// Shows the load per doctor. n is the number of rows of v to look at; zero or less empties the
// list.
void TIMD010F1::showDoctorCounts(const RIMRESVMT& v, int n)
{
    std::vector<QStringList> rows;
    const CodeNames doctors = codeNames("DOT");
    for (int i = 0; i < n; ++i) {
        if (v.PATNUM[i].isEmpty())
            continue;  // the day figures' row without a doctor
        // In this read PATNUM holds a number of examinees, not an examinee's number.
        const qint64 count = fmt::Whole(v.PATNUM[i]);
        const auto d = doctors.value(v.JUGDOT[i]);
        // Numbered by the rows kept, so a skipped row leaves no gap. The second value of the code
        // entry goes under 면허번호 and the first under 의사명.
        rows.push_back({QString::number(rows.size() + 1), d.second, d.first, fmt::Money(count),
                        QString::number(desk::RemainingForDoctor(count)), v.CUSTCD[i]});
    }
    deskRefill(grid("AdvStringGrid11"), rows, DoctorColumns);
    deskCaption(grid("AdvStringGrid11"), "의사", int(rows.size()));
}

void TIMD010F1::showDaySummary(const RIMRESVMT& v)
{
    // The workplace's additions are part of the day's total and of its share: package 100,000,
    // personal 5,000, workplace additions 10,000 and workplace share 60,000 give a total of
    // 115,000 and a share of 70,000.
    setAmount("ned_daypkg", fmt::Whole(v.PKGAMT) + fmt::Whole(v.PADAMT) + fmt::Whole(v.CADAMT));
    setAmount("ned_daycst", fmt::Whole(v.CSTAMT) + fmt::Whole(v.CADAMT));
    setAmount("ned_dayins", fmt::Whole(v.INSAMT));
    setAmount("ned_daycash", fmt::Whole(v.CASAMT));
    setAmount("ned_daycard", fmt::Whole(v.CARAMT));
    // Not 총액 less the day's money: a day takes and gives back money of earlier
    // days' receipts, and its own visits' money moves on later days.
    setAmount("ned_daymisu", fmt::Whole(v.MISAMT));
}

// The visit key and header panels the specimen and added-items dialogs share.
void TIMD010F1::prepareVisitDialog(QDialog* d)
{
    // These property names are what the dialogs are given to find the visit by; the controls
    // filled below serve as their header.
    const std::pair<const char*, QString> fields[] = {
        {"PatNum", Cur.PATNUM}, {"ExmDat", Cur.EXMDAT}, {"ExmSbk", Cur.EXMSBK}, {"ExmTyp", Cur.EXMTYP},
        {"ExmKnd", Cur.EXMKND}, {"ExmSeq", Cur.EXMSEQ}, {"OrdDat", Cur.ORDDAT}};
    for (const auto& [name, value] : fields)
        d->setProperty(name, value);
    deskPut(d, "dtp_seldat", deskDate(ui->dtp_orddat->date()));
    deskPut(d, "pn_patnum", Cur.PATNUM);
    for (const char* n : {"pn_patnme", "pn_resno", "pn_sex", "pn_age"})
        deskPut(d, n, findChild<QLabel*>(QLatin1String(n))->text());
    // Gives the name without its code, by cutting as many characters as the code has from the
    // front of the entry.
    auto name = [](const QComboBox* c) {
        const QString code = c->currentData().toString();
        return c->currentText().mid(code.size()).trimmed();
    };
    deskPut(d, "pn_exmsbk", name(ui->cbx_exmsbk));
    deskPut(d, "pn_exmtyp", name(ui->cbx_exmtyp));
    deskPut(d, "pn_exmknd", name(ui->cbx_exmknd));
    deskPut(d, "pn_exmseq", name(ui->cbx_exmseq));
}

// Connects the specimen and added-items dialogs and the removal of a package by right click.
void TIMD010F1::connectDialogs()
{
    connect(ui->bbt_spcprn, &QPushButton::clicked, this, [this] {
        openDialog("IMD019F1", [this](QDialog* d) {
            prepareVisitDialog(d);
            // Replaces the visit's day, set by the shared preparation, with the inquiry day. The
            // same goes for the captions below, where this dialog has one panel for two names,
            // joined by a slash; they must come after prepareVisitDialog.
            deskPut(d, "dtp_seldat", deskDate(ui->dtp_seldat->date()));
            auto name = [](const QComboBox* c) {
                return c->currentText().mid(c->currentData().toString().size()).trimmed();
            };
            deskPut(d, "pn_exmsbk", name(ui->cbx_exmsbk) + QLatin1Char('/') + name(ui->cbx_exmtyp));
            deskPut(d, "pn_exmknd", name(ui->cbx_exmknd) + QLatin1Char('/') + name(ui->cbx_exmseq));
        });
    });
    connect(ui->bbt_exmadd, &QPushButton::clicked, this, [this] {
        openDialog(
            "IMD016F1",
            [this](QDialog* d) {
                // The shared values first, then what this dialog needs beyond them: status,
                // remembered state, workplace, package, year and the two Y/N choices.
                prepareVisitDialog(d);
                d->setProperty("VisitStatus", ui->pn_status->text());
                d->setProperty("Seen", seen_.toMap());
                d->setProperty("CustCd", ui->ed_custcd->text().trimmed());
                d->setProperty("PkgCod", ui->ed_pkgcod->text().trimmed());
                d->setProperty("ExamYear", ui->cbx_examyy->currentText().trimmed());
                deskPut(d, "pn_rcptyp", item(rg_custyp) == 2 ? QStringLiteral("Y") : QStringLiteral("N"));
                deskPut(d, "pn_cadtyp", ui->cbx_cadtyp->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"));
            },
            [this](QDialog*) {
                // The dialog may have changed amounts and items, so the visit is read again and
                // then the examinee's rows in the lists.
                LoadVisit();
                SavedVisitRefresh(Cur.PATNUM);
            });
    });
    ui->AdvStringGrid8->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->AdvStringGrid8, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // The click position decides the row; below the last row rowAt gives -1, and the current
        // row is used.
        const int row = ui->AdvStringGrid8->rowAt(pos.y());
        AdvStringGrid8MouseDown(row >= 0 ? row : ui->AdvStringGrid8->currentRow());
    });
}

// Removes a package from a received cancer visit, after a warning. On other rows, states and kinds
// the right click does nothing.
void TIMD010F1::AdvStringGrid8MouseDown(int row)
{
    QTableWidget* g = ui->AdvStringGrid8;
    auto cell = [g, row](int c) { return g->item(row, c) ? g->item(row, c)->text() : QString(); };
    if (row < 0 || cell(PackageNumber).trimmed().isEmpty() || ui->pn_status->text() != QLatin1String("B") ||
        !desk::IsCancerKind(Cur.EXMKND))
        return;
    const QString name = cell(PackageName);
    if (!qvs::askWarning(this, name + QStringLiteral(" 묶음 자료가 영구히 삭제됩니다.")))
        return;
    // The steps below work on this copy, so the check and the removal concern the same visit even
    // if Cur changes in between.
    const VisitDay k = Cur;
    // Asked before the save begins; a refusal is shown with its reason and nothing has been
    // touched.
    if (const std::optional<qvs::Refused> refused = vpkg::RemovalRefusal(k, name)) {
        qvs::showMessage(this, refused->words);
        return;
    }
    // Filled inside the save and used after it has succeeded.
    vpkg::CancerRemoval r;
    const kit::VisitSave removed = kit::SaveVisitAsSeen(
        this, QStringLiteral("묶음 자료를"), k, seen_,
        [&] {
            r = vpkg::RemoveCancerPackage(k, TodayText, cell(PackageCode).trimmed(),
                                          cell(PackageOrderType).trimmed());
        },
        true);
    // A failed save leaves form and list as they are. A visit changed elsewhere goes to
    // visitChanged instead, and the amounts below are not shown in either case.
    if (removed == kit::VisitSave::Failed)
        return;
    if (removed == kit::VisitSave::Stale)
        return visitChanged();
    ui->ned_pkgamt->setText(QString::number(r.package));
    ui->ned_cstamt->setText(QStringLiteral("0"));
    ui->ned_insamt->setText(QString::number(r.insurance));
    // The examinee's share of what is left: package 60,000, workplace 0 and insurer 54,000 give
    // 6,000; with 2,000 of personal additions the amount due on the next line is 8,000.
    ui->ned_indamt->setText(QString::number(r.package - r.workplace - r.insurance));
    ui->ned_rptamt->setText(QString::number(r.package + amount("ned_padamt") - (r.workplace + r.insurance)));
    // Reads the visit back, which renews the package list, the buttons and the remembered state
    // after the removal.
    LoadVisit();
}
