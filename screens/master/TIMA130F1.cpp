#include "screens/master/TIMA130F1.h"
#include "app/kit/ListGrid.h"
#include "app/kit/Radios.h"
#include "app/kit/Search.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"
#include "platform/core/Format.h"
#include "ui_TIMA130F1.h"

#include "app/common/Utilities.h"
#include "app/dialogs/TQVPATSF1.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/widgets/ColumnWidth.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMDEPTMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMUSERMT.h"
#include "records/master/SystemCodes.h"
#include "screens/master/MasterWidgets.h"
#include "screens/master/UserMaster.h"

#include <QButtonGroup>
#include <algorithm>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>

namespace {

const qvs::ScreenRegistrar ima130Registration("IMA130F1", [](QWidget* parent) -> QWidget* {
    return new TIMA130F1(parent);
});

enum Ima130Tab { ima130Users = 0, ima130Departments = 1, ima130Notices = 2 };

const QStringList ima130UserHeader = {"순번",     "사원번호", "사원명(0)", "주민번호", "성별",     "연령",
                                      "비밀번호", "등급",     "면허번호",  "면허구분", "보험증번호", "전화번호",
                                      "휴대전화", "생년월일", "부서명",    "입사일자", "전입일자", "이메일",
                                      "우편번호", "주소",     "동이하",    "근무유무", "측정구분"};
const QStringList ima130DeptHeader = {"순번",     "부서코드", "부서명(0)", "부서타입", "전화번호",
                                      "팩스번호", "근로형태", "근로시간",  "발생시간", "사용유무"};
const QStringList ima130NoticeHeader = {"순번",   "사원번호", "사원명(0)", "성별", "연령",     "권한구분", "미의뢰",
                                        "미판정", "재검대상", "결과지",    "청구", "면허번호", "면허구분"};

// Writes a data row; the columns in `centred` are centred, the others left-aligned.
void ima130PutRow(StringGrid* grid, int row, const QStringList& cells, std::initializer_list<int> centred,
                  int firstCol = 0)
{
    grid->setRow(row, cells, firstCol);
    for (int i = 0; i < cells.size(); ++i) {
        const int col = firstCol + i;
        if (GridItem* it = grid->item(row, col)) {
            const bool centre = std::find(centred.begin(), centred.end(), col) != centred.end();
            it->setTextAlignment(Qt::AlignVCenter | (centre ? Qt::AlignHCenter : Qt::AlignLeft));
        }
    }
}

void ima130Choose(QButtonGroup* g, int i)
{
    if (QAbstractButton* b = g->button(i))
        b->setChecked(true);
}

QString ima130MeasureName(const QString& t)
{
    if (t == u"A")
        return QStringLiteral("측정기사");
    if (t == u"B")
        return QStringLiteral("분석기사");
    return t;
}

QString ima130WorkName(const QString& t)
{
    if (t == u"1")
        return QStringLiteral("일반");
    if (t == u"2")
        return QStringLiteral("2교대");
    return QStringLiteral("3교대");
}

// A row without a number: the number column comes first in every list.
bool ima130Blank(const StringGrid* g)
{
    return g->cells(TIMA130F1::UserNumber, g->currentRow()).trimmed().isEmpty();
}

// The tab marks: a green dot on the active tab, a grey one on the others.
QIcon ima130TabIcon(bool active)
{
    QPixmap pm(12, 12);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setBrush(active ? QColor(0, 128, 0) : QColor(160, 160, 160));
    p.setPen(Qt::NoPen);
    p.drawEllipse(2, 2, 8, 8);
    return QIcon(pm);
}

void ima130MarkTabs(QTabWidget* tabs)
{
    for (int i = 0; i < tabs->count(); ++i)
        tabs->setTabIcon(i, ima130TabIcon(i == tabs->currentIndex()));
}

}  // namespace

TIMA130F1::TIMA130F1(QWidget* parent) : QWidget(parent), ui(new Ui::TIMA130F1)
{
    ui->setupUi(this);
    kit::OnFirstShow(this, [this] { FormShow(); });
    qvs::LimitToColumns(IMUSERMT, {ui->ed_userid, ui->ed_usernm, ui->ed_liceno, ui->ed_licnme, ui->ed_insuno,
                                   ui->pn_addrs1, ui->ed_addrs2, ui->ed_telno1, ui->ed_telno2, ui->ed_email});
    qvs::LimitToColumns(IMDEPTMT, {ui->ed_telsno, ui->ed_faxsno, ui->ed_woktim, ui->ed_noxtim});
    qvs::LimitToColumn(IMDEPTMT, "DEPTCD", ui->ed_dptcd2);
    qvs::LimitToColumn(IMDEPTMT, "DEPTNM", ui->ed_dptnm2);
    setAttribute(Qt::WA_DeleteOnClose);
    meatyp_ = kit::NumberedRadios(ui->rg_meatyp, 0);
    usetyp_ = kit::NumberedRadios(ui->rg_usetyp, 0);
    dpttyp_ = kit::NumberedRadios(ui->rg_dpttyp, 0);
    woktyp_ = kit::NumberedRadios(ui->rg_woktyp, 0);
    usetp2_ = kit::NumberedRadios(ui->rg_usetp2, 0);
    QGroupBox* rights[] = {ui->rg_useyn1, ui->rg_useyn2, ui->rg_useyn3, ui->rg_useyn4, ui->rg_useyn5};
    for (int i = 0; i < 5; ++i)
        useyn_[i] = kit::NumberedRadios(rights[i], 1);

    kit::ResetListGrid(ui->AdvStringGrid1, ima130UserHeader, UserColCount, true);
    kit::ResetListGrid(ui->AdvStringGrid2, ima130DeptHeader, DeptColCount, true);
    kit::ResetListGrid(ui->AdvStringGrid3, ima130NoticeHeader, NoticeColCount, true);

    mst::SetMask(ui->me_resno, mst::Mask::Resident);
    mst::SetMask(ui->me_bitdat, mst::Mask::Date);
    mst::SetMask(ui->me_zipcod, mst::Mask::Postal);
    mst::SetMask(ui->me_ipsadt, mst::Mask::Date);
    mst::SetMask(ui->me_jnipdt, mst::Mask::Date);
    ui->ed_passwd->setEchoMode(QLineEdit::Password);
    kit::UpperCaseAsTyped(
        {ui->ed_passwd, ui->ed_deptcd, ui->ed_dpt, ui->ed_dptcd2, ui->ed_dptnm2, ui->ed_telsno, ui->ed_faxsno});
    ui->ed_woktim->setText(QStringLiteral("8"));
    ui->ed_noxtim->setText(QStringLiteral("8"));
    ui->pn_res->setVisible(false);
    ui->bbt_delete->setEnabled(false);

    mst::BindSearchKey(this, ui->bbt_Select);
    mst::BindEntryOrder({ui->ed_pat});
    mst::BindEntryOrder({ui->ed_dpt});
    mst::BindEntryOrder({ui->ed_userid, ui->ed_usernm, ui->me_resno, ui->ed_passwd, ui->ed_deptcd, ui->ed_liceno,
                         ui->ed_licnme, ui->me_bitdat, ui->ed_insuno, ui->ed_telno1, ui->ed_telno2, ui->me_zipcod,
                         ui->pn_addrs1, ui->ed_addrs2, ui->ed_email, ui->me_ipsadt, ui->me_jnipdt});
    ui->me_resno->installEventFilter(this);

    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMA130F1::bbt_SelectClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TIMA130F1::bbt_insertClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TIMA130F1::bbt_deleteClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_pat, &QPushButton::clicked, this, &TIMA130F1::bbt_patClick);
    connect(ui->ed_pat, &QLineEdit::returnPressed, this, &TIMA130F1::bbt_patClick);
    connect(ui->bbt_dpt, &QPushButton::clicked, this, &TIMA130F1::bbt_dptClick);
    connect(ui->ed_dpt, &QLineEdit::returnPressed, this, &TIMA130F1::bbt_dptClick);
    connect(ui->bbt_deptcd, &QPushButton::clicked, this, &TIMA130F1::bbt_deptcdClick);
    connect(ui->ed_deptcd, &QLineEdit::returnPressed, this, &TIMA130F1::bbt_deptcdClick);
    connect(ui->bbt_zipcod, &QPushButton::clicked, this, &TIMA130F1::bbt_zipcodClick);
    connect(ui->me_zipcod, &QLineEdit::returnPressed, this, &TIMA130F1::bbt_zipcodClick);
    connect(ui->ed_pat, &QLineEdit::textChanged, this, [this] {
        ui->pn_pat->clear();
        ui->pn_res->clear();
        ui->pn_sex->clear();
        ui->pn_age->clear();
    });
    connect(ui->ed_dpt, &QLineEdit::textChanged, ui->pn_dpt, &QLabel::clear);
    connect(ui->ed_deptcd, &QLineEdit::textChanged, ui->pn_deptnm, &QLabel::clear);
    connect(ui->ed_userid, &QLineEdit::textChanged, this, &TIMA130F1::ed_useridChange);
    connect(ui->me_resno, &QLineEdit::textChanged, this, &TIMA130F1::me_resnoChange);
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TIMA130F1::PageControl1Change);
    connect(ui->AdvStringGrid1, &StringGrid::cellClicked, this, &TIMA130F1::AdvStringGrid1Click);
    connect(ui->AdvStringGrid2, &StringGrid::cellClicked, this, &TIMA130F1::AdvStringGrid2Click);
    connect(ui->AdvStringGrid3, &StringGrid::cellClicked, this, &TIMA130F1::AdvStringGrid3Click);
}

TIMA130F1::~TIMA130F1() = default;

bool TIMA130F1::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ui->me_resno && e->type() == QEvent::FocusOut) {
        // Leaving the edit, not the window or for a message box.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
            QMetaObject::invokeMethod(this, &TIMA130F1::me_resnoExit, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, e);
}

void TIMA130F1::FormShow()
{
    const bool all = !usr::OwnRowOnly(G_UserLevel);
    ui->PageControl1->setTabVisible(ima130Departments, all);
    ui->PageControl1->setTabVisible(ima130Notices, all);
    ClearGrid(ui->AdvStringGrid1);
    ClearGrid(ui->AdvStringGrid2);
    ClearGrid(ui->AdvStringGrid3);
    kit::TypeAddressWhileNoPostalCodes({ui->pn_addrs1});
    ClearEdits();
    LoadLevels();
    ui->PageControl1->setCurrentIndex(ima130Users);
    ima130MarkTabs(ui->PageControl1);
    ui->ed_pat->setFocus();
    ui->ed_pat->selectAll();
}

void TIMA130F1::LoadLevels()
{
    RIMOCODMT r;
    const int n = r.ListUsedByCode(QStringLiteral("LVL"), G_UserLevel, QStringLiteral("COD"));
    if (n <= 0)
        return;
    ui->cbx_userlv->clearCodes();
    for (int i = 0; i < n; ++i)
        ui->cbx_userlv->addCode(r.DTLCOD[i], r.DTLNME[i]);
    ui->cbx_userlv->setCurrentIndex(0);
}

void TIMA130F1::ClearEdits()
{
    switch (ui->PageControl1->currentIndex()) {
    case ima130Users:
        for (QLineEdit* e : {ui->ed_userid, ui->ed_usernm, ui->me_resno, ui->ed_passwd, ui->ed_deptcd, ui->ed_liceno,
                             ui->ed_licnme, ui->me_bitdat, ui->ed_insuno, ui->ed_telno1, ui->ed_telno2, ui->me_zipcod,
                             ui->ed_addrs2, ui->ed_email, ui->me_ipsadt, ui->me_jnipdt})
            e->clear();
        ui->pn_deptnm->clear();
        ui->pn_addrs1->clear();
        break;
    case ima130Departments:
        for (QLineEdit* e : {ui->ed_dptcd2, ui->ed_dptnm2, ui->ed_telsno, ui->ed_faxsno})
            e->clear();
        ui->ed_woktim->setText(QStringLiteral("8"));
        ui->ed_noxtim->setText(QStringLiteral("8"));
        break;
    default:
        for (QLabel* p : {ui->pn_userid, ui->pn_usernm, ui->pn_sextp3, ui->pn_agetp3})
            p->clear();
        for (QButtonGroup* g : useyn_)
            ima130Choose(g, 1);
    }
}

void TIMA130F1::status(const QString& text)
{
    ui->StatusBar1->showMessage(text);
}

// The list read again after a write; the status bar keeps what was written, not the count.
void TIMA130F1::searchTelling(const QString& written)
{
    bbt_SelectClick();
    if (!written.isEmpty())
        status(written);
}

void TIMA130F1::stop(QLineEdit* focus, const QString& text)
{
    qvs::showMessage(this, text);
    if (focus && focus->isEnabled()) {
        focus->setFocus();
        focus->selectAll();
    }
}

QString TIMA130F1::employeeFilter() const
{
    if (usr::OwnRowOnly(G_UserLevel))
        return G_UserId;
    return ui->ed_pat->text().trimmed();
}

void TIMA130F1::PageControl1Change()
{
    ima130MarkTabs(ui->PageControl1);
    const int tab = ui->PageControl1->currentIndex();
    StringGrid* g = ui->AdvStringGrid1;
    if (tab == ima130Users) {
        ui->ed_pat->setEnabled(true);
        ui->bbt_pat->setEnabled(true);
    } else if (tab == ima130Departments) {
        ui->ed_pat->setEnabled(false);
        ui->bbt_pat->setEnabled(false);
        g = ui->AdvStringGrid2;
    } else {
        g = ui->AdvStringGrid3;
    }
    if (ima130Blank(g))
        bbt_SelectClick();
}

void TIMA130F1::bbt_SelectClick()
{
    switch (ui->PageControl1->currentIndex()) {
    case ima130Users: listUsers(ui->AdvStringGrid1, false); break;
    case ima130Departments: listDepartments(); break;
    default: listUsers(ui->AdvStringGrid3, true); break;
    }
}

void TIMA130F1::listUsers(StringGrid* g, bool noticeTab)
{
    const int nameCol = noticeTab ? int(NoticeUserName) : int(UserName);
    ClearGridKeepRowCount(g);
    g->setCells(nameCol, 0, QStringLiteral("사원명(0)"));
    RIMUSERMT r;
    int n;
    {
        kit::BusyCursor wait;
        n = r.ListWithDepartment(employeeFilter(), ui->ed_dpt->text().trimmed());
    }
    if (kit::NoneListed(ui->StatusBar1, n <= 0)) {
        ClearGrid(g);
        return;
    }
    g->setRowCount(n + 1);
    g->setCells(nameCol, 0, QStringLiteral("사원명(%1)").arg(n));
    const QHash<QString, QString> levelNames = noticeTab ? kit::CodeNames(QStringLiteral("LVL"))
                                                         : QHash<QString, QString>();
    for (int i = 0; i < n; ++i) {
        const IMUSERMTRow u = r.row(i);
        const QString sex = SexAgeFromResidentNo(u.RESNO, 0);
        const QString age = SexAgeFromResidentNo(u.RESNO, 1);
        const int row = i + 1;
        if (noticeTab) {
            const auto circle = [](const QString& f) { return f == u"1" ? QStringLiteral("○") : QString(); };
            ima130PutRow(g, row,
                         {QString::number(row), u.USERID, u.USERNM, sex, age, levelNames.value(u.USERLV),
                          circle(u.USETP1), circle(u.USETP2), circle(u.USETP3), circle(u.USETP4), circle(u.USETP5),
                          u.LICENO, u.LICNME},
                         {NoticeNumber, NoticeUserId, NoticeUserName, NoticeSex, NoticeAge, NoticeRight1,
                          NoticeRight1 + 1, NoticeRight1 + 2, NoticeRight1 + 3, NoticeRight1 + 4, NoticeLicense});
            ima130PutRow(g, row, {u.USETP1, u.USETP2, u.USETP3, u.USETP4, u.USETP5}, {}, NoticeRawRight1);
            continue;
        }
        ima130PutRow(g, row,
                     {QString::number(row), u.USERID, u.USERNM, u.RESNO.left(6) + u'-' + u.RESNO.mid(6, 1), sex, age,
                      QString(), u.USERLV, u.LICENO, u.LICNME, u.INSUNO, u.TELNO1, u.TELNO2, fmt::Dashed(u.BITDAT),
                      r.DEPTNM[i], fmt::Dashed(u.IPSADT), fmt::Dashed(u.JNIPDT), u.EMAIL,
                      fmt::PostalCode(u.ZIPCOD), u.ADDRS1, u.ADDRS2,
                      u.USETYP == u"Y" ? QStringLiteral("근무") : QStringLiteral("퇴사"), ima130MeasureName(u.MEATYP)},
                     {UserNumber, UserId, UserName, UserResno, UserSex, UserAge, UserPassword, UserLevel, UserLicense,
                      UserLicenseKind, UserInsurance});
        ima130PutRow(g, row, {u.RESNO, u.BITDAT, u.DEPTCD, u.IPSADT, u.JNIPDT, u.ZIPCOD, u.USETYP, u.MEATYP}, {},
                     UserRawResno);
    }
    status(QString::number(n) + QStringLiteral(" 건의 자료가 조회되었습니다."));
    if (g->currentRow() < 1 || g->currentRow() > n)
        g->setCurrentCell(1, UserNumber);
    if (noticeTab)
        AdvStringGrid3Click();
    else
        AdvStringGrid1Click();
}

void TIMA130F1::listDepartments()
{
    StringGrid* g = ui->AdvStringGrid2;
    ClearGridKeepRowCount(g);
    g->setCells(DeptName, 0, QStringLiteral("부서명(0)"));
    RIMDEPTMT r;
    int n;
    {
        kit::BusyCursor wait;
        // Every department, or the one the header names.
        n = r.ListByType(ui->ed_dpt->text().trimmed(), {});
    }
    if (kit::NoneListed(ui->StatusBar1, n <= 0)) {
        ClearGrid(g);
        return;
    }
    g->setRowCount(n + 1);
    g->setCells(DeptName, 0, QStringLiteral("부서명(%1)").arg(n));
    for (int i = 0; i < n; ++i) {
        const IMDEPTMTRow d = r.row(i);
        const int row = i + 1;
        ima130PutRow(g, row,
                     {QString::number(row), d.DEPTCD, d.DEPTNM,
                      d.DEPTYP == u"M" ? QStringLiteral("진료") : QStringLiteral("행정"), d.TELSNO, d.FAXSNO,
                      ima130WorkName(d.WOKTYP), d.WOKTIM, d.NOXTIM,
                      d.USETYP == u"Y" ? QStringLiteral("Yes") : QStringLiteral("No")},
                     {DeptNumber, DeptCode, DeptName, DeptPhone, DeptWorkTime, DeptExposureTime, DeptInUse});
        ima130PutRow(g, row, {d.DEPTYP, d.WOKTYP, d.USETYP}, {}, DeptRawKind);
    }
    status(QString::number(n) + QStringLiteral(" 건의 자료가 조회되었습니다."));
    if (g->currentRow() < 1 || g->currentRow() > n)
        g->setCurrentCell(1, DeptNumber);
    AdvStringGrid2Click();
}

void TIMA130F1::AdvStringGrid1Click()
{
    ClearEdits();
    ui->bbt_delete->setEnabled(false);
    StringGrid* g = ui->AdvStringGrid1;
    if (ima130Blank(g))
        return;
    ui->bbt_delete->setEnabled(true);
    const int row = g->currentRow();
    const auto cell = [&](int c) { return g->cells(c, row).trimmed(); };
    ui->ed_userid->setText(cell(UserId));
    ui->ed_usernm->setText(cell(UserName));
    mst::SetDigits(ui->me_resno, cell(UserRawResno));
    mst::SetDigits(ui->me_bitdat, cell(UserRawBirth));
    ui->ed_liceno->setText(cell(UserLicense));
    ui->ed_licnme->setText(cell(UserLicenseKind));
    ui->ed_insuno->setText(cell(UserInsurance));
    ui->ed_deptcd->setText(cell(UserRawDeptcd));
    ui->pn_deptnm->setText(cell(UserDeptName));
    ui->ed_telno1->setText(cell(UserPhone));
    ui->ed_telno2->setText(cell(UserMobile));
    mst::SetDigits(ui->me_zipcod, cell(UserRawZip));
    ui->pn_addrs1->setText(cell(UserAddress));
    ui->ed_addrs2->setText(cell(UserAddress2));
    ui->ed_email->setText(cell(UserEmail));
    mst::SetDigits(ui->me_ipsadt, cell(UserRawHired));
    mst::SetDigits(ui->me_jnipdt, cell(UserRawMovedIn));
    // A level the choice does not offer (one above the person's own) is shown
    // as stored; the save refuses to write such a user.
    ui->cbx_userlv->setCode(cell(UserLevel));
    ima130Choose(usetyp_, cell(UserRawUsetyp) == u"Y" ? 0 : 1);
    const QString meatyp = cell(UserRawMeatyp);
    ima130Choose(meatyp_, meatyp == u"A" ? 1 : meatyp == u"B" ? 2 : 0);
}

void TIMA130F1::AdvStringGrid2Click()
{
    ClearEdits();
    ui->bbt_delete->setEnabled(false);
    StringGrid* g = ui->AdvStringGrid2;
    if (ima130Blank(g))
        return;
    ui->bbt_delete->setEnabled(true);
    const int row = g->currentRow();
    const auto cell = [&](int c) { return g->cells(c, row).trimmed(); };
    ui->ed_dptcd2->setText(cell(DeptCode));
    ui->ed_dptnm2->setText(cell(DeptName));
    ima130Choose(dpttyp_, cell(DeptRawKind) == u"M" ? 0 : 1);
    ui->ed_telsno->setText(cell(DeptPhone));
    ui->ed_faxsno->setText(cell(DeptFax));
    // As the list names it: "1" 일반, "2" 2교대, anything else 3교대.
    const QString wok = cell(DeptRawWork);
    ima130Choose(woktyp_, wok == u"1" ? 0 : wok == u"2" ? 1 : 2);
    ui->ed_woktim->setText(cell(DeptWorkTime));
    ui->ed_noxtim->setText(cell(DeptExposureTime));
    ima130Choose(usetp2_, cell(DeptRawInUse) == u"Y" ? 0 : 1);
}

void TIMA130F1::AdvStringGrid3Click()
{
    ClearEdits();
    ui->bbt_delete->setEnabled(false);
    StringGrid* g = ui->AdvStringGrid3;
    if (ima130Blank(g))
        return;
    const int row = g->currentRow();
    const auto cell = [&](int c) { return g->cells(c, row).trimmed(); };
    ui->pn_userid->setText(cell(NoticeUserId));
    ui->pn_usernm->setText(cell(NoticeUserName));
    ui->pn_sextp3->setText(cell(NoticeSex));
    ui->pn_agetp3->setText(cell(NoticeAge));
    for (int i = 0; i < 5; ++i)
        ima130Choose(useyn_[i], cell(NoticeRawRight1 + i) == u"1" ? 0 : 1);
}

void TIMA130F1::bbt_insertClick()
{
    switch (ui->PageControl1->currentIndex()) {
    case ima130Users: saveUser(); break;
    case ima130Departments: saveDepartment(); break;
    default: saveNoticeRights(); break;
    }
}

void TIMA130F1::saveUser()
{
    const QString id = ui->ed_userid->text().trimmed();
    const QString name = ui->ed_usernm->text().trimmed();
    const QString password = ui->ed_passwd->text().trimmed();
    const QString resno = mst::Digits(ui->me_resno);
    const QString deptcd = ui->ed_deptcd->text().trimmed();
    if (id.isEmpty())
        return stop(ui->ed_userid, QStringLiteral("사원번호가 없습니다."));
    if (name.isEmpty())
        return stop(ui->ed_usernm, QStringLiteral("사원명이 없습니다."));
    if (resno.isEmpty())
        return stop(ui->me_resno, QStringLiteral("주민등록번호가 없습니다."));
    if (password.isEmpty() && RIMUSERMT().SelectByKey(id) < 0)
        return stop(ui->ed_passwd, usr::kNoPassword);
    if (deptcd.isEmpty() || ui->pn_deptnm->text().trimmed().isEmpty())
        return stop(ui->ed_deptcd, QStringLiteral("부서명이 없습니다."));
    // A user without a level would be given every menu.
    if (const MissingCode m = FirstMissingCode({{.value = ui->cbx_userlv->code(),
                                                 .message = "권한구분이 없습니다.",
                                                 .group = "LVL",
                                                 .control = "cbx_userlv"}})) {
        ui->cbx_userlv->setFocus();
        return stop(nullptr, m.message);
    }

    static const char* const measures[] = {"", "A", "B"};
    IMUSERMTRow row{.USERID = id,
                    .USERNM = name,
                    .PASSWD = password,
                    .RESNO = resno,
                    .BITDAT = mst::Digits(ui->me_bitdat),
                    .LICENO = ui->ed_liceno->text().trimmed(),
                    .LICNME = ui->ed_licnme->text().trimmed(),
                    .INSUNO = ui->ed_insuno->text().trimmed(),
                    .DEPTCD = deptcd,
                    .ZIPCOD = mst::Digits(ui->me_zipcod),
                    .ADDRS1 = ui->pn_addrs1->text(),
                    .ADDRS2 = ui->ed_addrs2->text().trimmed(),
                    .TELNO1 = ui->ed_telno1->text().trimmed(),
                    .TELNO2 = ui->ed_telno2->text().trimmed(),
                    .EMAIL = ui->ed_email->text().trimmed(),
                    .IPSADT = mst::Digits(ui->me_ipsadt),
                    .JNIPDT = mst::Digits(ui->me_jnipdt),
                    .USERLV = ui->cbx_userlv->code(),
                    .USETYP = usetyp_->checkedId() == 1 ? QStringLiteral("N") : QStringLiteral("Y"),
                    .MEATYP = QLatin1String(measures[qBound(0, meatyp_->checkedId(), 2)])};
    usr::Outcome done;
    if (!kit::SaveOrTell(this, id + u' ' + name + QStringLiteral(" 자료를"),
                         [&] { done = usr::SaveUser(usr::LoggedIn(), row); }))
        return;
    if (!done.ok())
        return stop(done.message == usr::kNoPassword ? ui->ed_passwd : nullptr, done.message);
    ui->ed_passwd->clear();
    searchTelling(mst::WrittenText(id + u' ' + name, done.written == usr::Written::Inserted));
}

void TIMA130F1::saveDepartment()
{
    const QString code = ui->ed_dptcd2->text().trimmed();
    const QString name = ui->ed_dptnm2->text().trimmed();
    if (code.isEmpty())
        return stop(ui->ed_dptcd2, QStringLiteral("부서코드가 없습니다."));
    if (name.isEmpty())
        return stop(ui->ed_dptnm2, QStringLiteral("부서명이 없습니다."));
    const IMDEPTMTRow row{.DEPTCD = code,
                          .DEPTNM = name,
                          .TELSNO = ui->ed_telsno->text().trimmed(),
                          .FAXSNO = ui->ed_faxsno->text().trimmed(),
                          .DEPTYP = dpttyp_->checkedId() == 1 ? QStringLiteral("O") : QStringLiteral("M"),
                          .USETYP = usetp2_->checkedId() == 1 ? QStringLiteral("N") : QStringLiteral("Y"),
                          .WOKTYP = QString::number(qMax(0, woktyp_->checkedId()) + 1),
                          .WOKTIM = ui->ed_woktim->text().trimmed(),
                          .NOXTIM = ui->ed_noxtim->text().trimmed()};
    usr::Outcome done;
    if (!kit::SaveOrTell(this, code + u' ' + name + QStringLiteral(" 자료를"),
                         [&] { done = usr::SaveDepartment(usr::LoggedIn(), row); }))
        return;
    if (!done.ok())
        return stop(nullptr, done.message);
    searchTelling(mst::WrittenText(code + u' ' + name, done.written == usr::Written::Inserted));
}

void TIMA130F1::saveNoticeRights()
{
    const QString id = ui->pn_userid->text().trimmed();
    const QString name = ui->pn_usernm->text().trimmed();
    if (id.isEmpty())
        return stop(nullptr, QStringLiteral("사원번호가 없습니다."));
    if (name.isEmpty())
        return stop(nullptr, QStringLiteral("사원명이 없습니다."));
    QString rights[5];
    for (int i = 0; i < 5; ++i)
        rights[i] = useyn_[i]->checkedId() == 0 ? QStringLiteral("1") : QStringLiteral("2");
    const IMUSERMTRow row{.USERID = id,
                          .USETP1 = rights[0],
                          .USETP2 = rights[1],
                          .USETP3 = rights[2],
                          .USETP4 = rights[3],
                          .USETP5 = rights[4]};
    usr::Outcome done;
    if (!kit::SaveOrTell(this, id + u' ' + name + QStringLiteral(" 공지사항 권한을"),
                         [&] { done = usr::SaveNoticeRights(usr::LoggedIn(), row); }))
        return;
    if (!done.ok())
        return stop(nullptr, done.message);
    searchTelling(done.written == usr::Written::Updated ? mst::WrittenText(id + u' ' + name, false) : QString());
}

void TIMA130F1::bbt_deleteClick()
{
    if (!mst::ConfirmDelete(this))
        return;
    switch (ui->PageControl1->currentIndex()) {
    case ima130Users: deleteUser(); break;
    case ima130Departments: deleteDepartment(); break;
    default: bbt_SelectClick(); break;  // the notice rights are not deleted
    }
}

void TIMA130F1::deleteUser()
{
    const QString id = ui->ed_userid->text().trimmed();
    const QString name = ui->ed_usernm->text().trimmed();
    if (id.isEmpty())
        return stop(ui->ed_userid, QStringLiteral("사원번호가 없습니다."));
    if (name.isEmpty())
        return stop(ui->ed_usernm, QStringLiteral("사원명이 없습니다."));
    usr::Outcome done;
    if (!kit::DeleteOrTell(this, id + u' ' + name + QStringLiteral(" 자료를"),
                           [&] { done = usr::DeleteUser(usr::LoggedIn(), id); }))
        return;
    if (!done.ok())
        return stop(nullptr, done.message);
    searchTelling(done.written == usr::Written::Deleted ? id + u' ' + name + QStringLiteral(" 자료가 삭제 되었습니다.")
                                                        : QString());
}

void TIMA130F1::deleteDepartment()
{
    const QString code = ui->ed_dptcd2->text().trimmed();
    const QString name = ui->ed_dptnm2->text().trimmed();
    if (code.isEmpty())
        return stop(ui->ed_dptcd2, QStringLiteral("부서코드가 없습니다."));
    if (name.isEmpty())
        return stop(ui->ed_dptnm2, QStringLiteral("부서명이 없습니다."));
    usr::Outcome done;
    if (!kit::DeleteOrTell(this, code + u' ' + name + QStringLiteral(" 자료를"),
                           [&] { done = usr::DeleteDepartment(usr::LoggedIn(), code); }))
        return;
    if (!done.ok())
        return stop(nullptr, done.message);
    searchTelling(done.written == usr::Written::Deleted ? code + u' ' + name + QStringLiteral(" 자료가 삭제 되었습니다.")
                                                        : QString());
}

bool TIMA130F1::searchCode(int kind, const QString& text)
{
    kit::Search(this, kit::SearchKind(kind), {.text = text});
    return !G_RetCode.isEmpty();
}

void TIMA130F1::bbt_patClick()
{
    const QString text = ui->ed_pat->text().trimmed();
    if (text.isEmpty())
        return stop(ui->ed_pat, QStringLiteral("사원명이 없습니다."));
    G_RetCode.clear();
    G_RetName.clear();
    TQVPATSF1::Lookup(text, QStringLiteral("USER"));
    if (G_RetCode.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("사원정보가 없습니다."));
        return;
    }
    const QString resno = ReplaceChar(G_RetItems[1], QStringLiteral("-"), QString());
    ui->ed_pat->setText(G_RetCode);
    ui->pn_pat->setText(G_RetName);
    ui->pn_res->setText(resno);
    ui->pn_sex->setText(SexAgeFromResidentNo(resno, 0));
    ui->pn_age->setText(SexAgeFromResidentNo(resno, 1));
    bbt_SelectClick();
}

void TIMA130F1::bbt_dptClick()
{
    if (!searchCode(4, ui->ed_dpt->text().trimmed()))
        return;
    ui->ed_dpt->setText(G_RetCode);
    ui->pn_dpt->setText(G_RetName);
    bbt_SelectClick();
}

void TIMA130F1::bbt_deptcdClick()
{
    if (!searchCode(4, ui->ed_deptcd->text().trimmed()))
        return;
    ui->ed_deptcd->setText(G_RetCode);
    ui->pn_deptnm->setText(G_RetName);
    ui->ed_liceno->setFocus();
    ui->ed_liceno->selectAll();
}

void TIMA130F1::bbt_zipcodClick()
{
    if (!ui->pn_addrs1->isReadOnly()) {
        status(kit::TypeAddressText());
        ui->pn_addrs1->setFocus();
        ui->pn_addrs1->selectAll();
        return;
    }
    if (!searchCode(3, {}))
        return;
    mst::SetDigits(ui->me_zipcod, ReplaceChar(G_RetCode, QStringLiteral("-"), QString()));
    ui->pn_addrs1->setText(G_RetName);
    ui->ed_addrs2->setFocus();
    ui->ed_addrs2->selectAll();
}

void TIMA130F1::ed_useridChange()
{
    if (!ui->ed_userid->text().trimmed().isEmpty())
        return;
    ClearEdits();
    ui->bbt_delete->setEnabled(false);
}

void TIMA130F1::me_resnoChange()
{
    const QString digits = mst::Digits(ui->me_resno);
    if (digits.size() < 7) {
        resChecked_ = false;
        return;
    }
    if (resChecked_)
        return;
    resChecked_ = true;
    mst::SetDigits(ui->me_bitdat, usr::BirthDateFromResidentNo(digits));
}

void TIMA130F1::me_resnoExit()
{
    const QString digits = mst::Digits(ui->me_resno);
    if (digits.size() != 13) {
        qvs::showMessage(this, QStringLiteral("주민등록번호를 잘못 입력하셨습니다"));
        return;
    }
    if (!IsValidResidentNo(digits) &&
        !qvs::askWarning(this, QStringLiteral("주민등록번호를 잘못 입력하셨습니다. \r\n\r\n계속 진행하시겠습니까?"))) {
        ui->me_resno->setFocus();
        ui->me_resno->selectAll();
        return;
    }
    mst::SetDigits(ui->me_bitdat, usr::BirthDateFromResidentNo(digits));
    ui->ed_passwd->setFocus();
    ui->ed_passwd->selectAll();
}
