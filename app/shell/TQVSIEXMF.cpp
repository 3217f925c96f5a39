#include "app/shell/TQVSIEXMF.h"
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include "app/login/MenuRights.h"
#include "app/login/TZORLOGIN.h"
#include "app/shell/Application.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/LocalIp.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/LocalSettings.h"
#include "platform/core/Settings.h"
#include "platform/core/Today.h"
#include "platform/core/Version.h"
#include "platform/ui/Presentation.h"

// How a menu entry acts when chosen.
enum class Act {
    Menu,       // a menu-bar entry with its items
    Separator,
    Nothing,    // no click action
    Mdi,        // opens its screen as an MDI child (top given, else centred)
    Window,     // opens its screen as a window of its own, a new copy every time
    AutoJudge,  // the automatic judgement dialog, prepared before it is shown
    Exit,       // closes the main window
};

struct TQVSIEXMF::Entry {
    Act act;
    const char* name;  // qv_... (empty for separators)
    const char* caption;
    bool shown;
    const char* form;  // form name of the screen
    int top;           // -1: the screen keeps its own centred position
    bool bar;          // a menu-bar entry
};

namespace {

constexpr int kNoTop = -1;

}  // namespace

// Menu tree in display order; visibility as created, before the login adjusts it.
static const TQVSIEXMF::Entry kMenu[] = {
    {Act::Menu, "qv_IMA", " 코드 ", true, nullptr, kNoTop, true},
    {Act::Window, "qv_IMA100F1", "프린터설정", true, "IMA100F1", kNoTop, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Mdi, "qv_IMA010F1", "기초코드", true, "IMA010F1", 5, false},
    {Act::Mdi, "qv_IMA090F1", "표준코드", false, "IMA090F1", 5, false},
    {Act::Mdi, "qv_IMA140F1", "HRA 위험도코드", true, "IMA140F1", 5, false},
    {Act::Mdi, "qv_IMA150F1", "학생검진 코드", true, "IMA150F1", 5, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Mdi, "qv_IMA020F1", "검사항목", true, "IMA020F1", 5, false},
    {Act::Mdi, "qv_IMA031F1", "건진항목묶음", true, "IMA031F1", 5, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Mdi, "qv_IMA080F1", "판정소견정보", true, "IMA080F1", 5, false},
    {Act::Mdi, "qv_IMA160F1", "판정소견정보-암검진", true, "IMA160F1", 5, false},
    {Act::Mdi, "qv_IMA110F1", "자동판정", true, "IMA110F1", 5, false},
    {Act::Nothing, "qv_IMA040F1", "약품정보", false, nullptr, kNoTop, false},
    {Act::Mdi, "qv_IMA120F1", "특수설문", true, "IMA120F1", 5, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Mdi, "qv_IMA060F1", "사업장정보", true, "IMA060F1", 5, false},
    {Act::Mdi, "qv_IMA070F1", "사업장별 건진항목묶음", true, "IMA070F1", 5, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Mdi, "qv_IMA050F1", "수진자정보", true, "IMA050F1", 5, false},
    {Act::Mdi, "qv_IMA130F1", "사용자정보", true, "IMA130F1", 5, false},
    {Act::Separator, "", "", false, nullptr, kNoTop, false},
    {Act::Mdi, "qv_IMA999F1", "Data Conversion", false, "IMA999F1", 5, false},

    {Act::Menu, "qv_IMD", "예약/접수", true, nullptr, kNoTop, true},
    {Act::Mdi, "qv_IMD100F1", "유해인자별 검진비용", true, "IMD100F1", 5, false},
    {Act::Mdi, "qv_IMD001F1", "월일별 예약현황", true, "IMD001F1", 5, false},
    {Act::Mdi, "qv_IMD002F1", "사업장별 일괄예약", true, "IMD002F1", 5, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Mdi, "qv_IMD010F1", "예약/접수", true, "IMD010F1", 5, false},
    {Act::Mdi, "qv_IMD070F1", "수납관리", true, "IMD070F1", 5, false},
    {Act::Mdi, "qv_IMD050F1", "검체관리", true, "IMD050F1", 5, false},
    {Act::Mdi, "qv_IMD020F1", "예약/접수현황", true, "IMD020F1", 5, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Mdi, "qv_EXM020F1", "재검 대상현황", true, "EXM020F1", 5, false},
    {Act::Mdi, "qv_RLT050F1", "재검 예약", true, "RLT050F1", 5, false},
    {Act::Mdi, "qv_EXM010F1", "재검 예약/접수", false, "EXM010F1", 5, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Mdi, "qv_IMD030F1", "미수검현황", true, "IMD030F1", 5, false},
    {Act::Mdi, "qv_IMD040F1", "수진이력현황", true, "IMD040F1", 5, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Mdi, "qv_IMD110F1", "타과의뢰현황", true, "IMD110F1", 5, false},

    {Act::Mdi, "qv_CON", " 진찰 ", true, "CON010F1", 5, true},

    {Act::Menu, "qv_RLT", " 결과입력 ", true, nullptr, kNoTop, true},
    {Act::Nothing, "qv_RLT030F1", "임상병리/핵체외/해부병리", false, nullptr, kNoTop, false},
    {Act::Mdi, "qv_RLT031F1", "방사선검사", true, "RLT031F1", 5, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Mdi, "qv_RLT011F1", "검사결과입력", true, "RLT011F1", 5, false},
    {Act::Mdi, "qv_RLT020F1", "검사결과입력-OMR", true, "RLT020F1", 5, false},
    {Act::Mdi, "qv_RLT014F1", "검사결과입력-암검진", true, "RLT014F1", 5, false},
    {Act::Mdi, "qv_RLT012F1", "검사결과확인", true, "RLT012F1", 5, false},
    {Act::Separator, "", "", false, nullptr, kNoTop, false},
    {Act::Mdi, "qv_RLT013F1", "관리대상현황", false, "RLT013F1", 5, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Mdi, "qv_RLT080F1", "분석실 결과입력", true, "RLT080F1", 5, false},
    {Act::Mdi, "qv_RLT060F1", "생애전환기 평가도구", true, "RLT060F1", 5, false},
    {Act::Separator, "", "", false, nullptr, kNoTop, false},
    {Act::Mdi, "qv_RLT070F1", "Data Conversion", false, "RLT070F1", 5, false},

    {Act::Menu, "qv_JUG", " 판정 ", true, nullptr, kNoTop, true},
    {Act::AutoJudge, "qv_JUG013F1", "자동판정", true, "JUG013F1", kNoTop, false},
    {Act::Mdi, "qv_JUG011F1", "결과판정", true, "JUG011F1", 5, false},
    {Act::Mdi, "qv_JUG050F1", "암검진 결과판정", true, "JUG050F1", 5, false},
    {Act::Mdi, "qv_JUG040F1", "생애전환기 결과판정", true, "JUG040F1", 5, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Mdi, "qv_JUG030F1", "일괄판정확정", true, "JUG030F1", 5, false},
    {Act::Mdi, "qv_JUG020F1", "판정현황", true, "JUG020F1", 5, false},
    {Act::Mdi, "qv_JUG060F1", "사업장별 참고사항", true, "JUG060F1", 5, false},

    {Act::Menu, "qv_OUT", "외래진료", true, nullptr, kNoTop, true},
    {Act::Mdi, "qv_QVC080F1", "뇌심혈관계질환관리", true, "QVC080F1", 5, false},
    {Act::Mdi, "qv_OUT030F1", "뇌심혈관계질환 발병위험도 평가", true, "OUT030F1", 5, false},

    {Act::Menu, "qv_PRN", " 인쇄 ", true, nullptr, kNoTop, true},
    {Act::Mdi, "qv_PRN080F1", "보관용 결과지", true, "PRN080F1", 5, false},
    {Act::Mdi, "qv_PRN060F1", "봉합용 결과지", true, "PRN060F1", 5, false},
    {Act::Mdi, "qv_PRN020F1", "사업장 결과지", true, "PRN020F1", 5, false},
    {Act::Mdi, "qv_PRN021F1", "사업장 결과지(이전)", true, "PRN021F1", 5, false},
    {Act::Mdi, "qv_PRN150F1", "검진결과 통보서", true, "PRN150F1", 5, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Mdi, "qv_PRN160F1", "암검진 결과지", true, "PRN160F1", 5, false},
    {Act::Mdi, "qv_PRN170F1", "공무원검진 결과지", true, "PRN170F1", 5, false},
    {Act::Mdi, "qv_PRN090F1", "보건증", true, "PRN090F1", 5, false},
    {Act::Mdi, "qv_PRN190F1", "방사선 작업종사자 건강진단표", true, "PRN190F1", 5, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Mdi, "qv_PRN100F1", "학생검건강검사 결과지", true, "PRN100F1", 5, false},
    {Act::Mdi, "qv_PRN200F1", "기숙사생 신체검사 결과지", true, "PRN200F1", 5, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Mdi, "qv_PRN130F1", "구강 결과지", true, "PRN130F1", 5, false},
    {Act::Mdi, "qv_PRN110F1", "판독 결과지", true, "PRN110F1", 5, false},
    {Act::Mdi, "qv_PRN140F1", "확인서", true, "PRN140F1", 5, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Mdi, "qv_PRN120F1", "전공의 수련지도", true, "PRN120F1", 5, false},

    {Act::Menu, "qv_CLO", " 마감 ", true, nullptr, kNoTop, true},
    {Act::Mdi, "qv_CLO010F1", "일일마감", true, "CLO010F1", 5, false},
    {Act::Mdi, "qv_CLO020F1", "일일마감(출장)", false, "CLO020F1", 5, false},

    {Act::Menu, "qv_REQ", " 청구 ", true, nullptr, kNoTop, true},
    {Act::Mdi, "qv_REQ010F1", "사업장 청구", true, "REQ010F1", 5, false},
    {Act::Nothing, "qv_REQ030F1", "사업장 청구 현황", false, nullptr, kNoTop, false},
    {Act::Mdi, "qv_REQ050F1", "세금계산서 발행", true, "REQ050F1", 5, false},
    {Act::Mdi, "qv_REQ060F1", "기간별 매출대장", true, "REQ060F1", 5, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Mdi, "qv_REQ110F1", "공단 청구", true, "REQ110F1", 5, false},
    {Act::Mdi, "qv_REQ130F1", "암검진 공단 청구", true, "REQ130F1", 5, false},
    {Act::Mdi, "qv_REQ070F1", "구강 청구", true, "REQ070F1", 5, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Mdi, "qv_REQ080F1", "공단전송자료생성", false, "REQ080F1", 5, false},
    {Act::Mdi, "qv_REQ120F1", "공단전송자료생성", true, "REQ120F1", 5, false},
    {Act::Mdi, "qv_REQ100F1", "노동청자료생성", true, "REQ100F1", 5, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Mdi, "qv_REQ090F1", "Data Conversion", true, "REQ090F1", kNoTop, false},

    {Act::Menu, "qv_TNG", " 통계 ", true, nullptr, kNoTop, true},
    {Act::Mdi, "qv_PRN070F1", "특수검진사업장현황", true, "PRN070F1", 5, false},
    {Act::Mdi, "qv_PRN030F1", "집계표", true, "PRN030F1", 5, false},
    {Act::Mdi, "qv_PRN040F1", "사후관리 소견서", true, "PRN040F1", 5, false},
    {Act::Mdi, "qv_PRN050F1", "흉부방사선 필름판독 소견서", true, "PRN050F1", 5, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Mdi, "qv_TNG040F1", "학생건강검진 통계표", false, "TNG040F1", 5, false},
    {Act::Mdi, "qv_TNG050F1", "월간실적", true, "TNG050F1", 5, false},
    {Act::Mdi, "qv_TNG060F1", "년별 유소견자현황", true, "TNG060F1", 5, false},
    {Act::Mdi, "qv_TNG070F1", "관련질환별 소견현황", true, "TNG070F1", 5, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Mdi, "qv_TNG020F1", "검진항목별 인원현황", true, "TNG020F1", 5, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Mdi, "qv_TNG010F1", "사업장 검진실시현황", true, "TNG010F1", 5, false},
    {Act::Mdi, "qv_TNG030F1", "사업장 검진자료받기", true, "TNG030F1", 5, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Mdi, "qv_TNG100F1", "HRA 현황", true, "TNG100F1", 5, false},
    {Act::Mdi, "qv_TNG080F1", "작업환경측정", true, "TNG080F1", 5, false},

    {Act::Menu, "qv_CHL", "자료관리", true, nullptr, kNoTop, true},
    {Act::Mdi, "qv_CHL010F1", "출장자료 DownLoad/UpLoad", true, "CHL010F1", 5, false},
    {Act::Mdi, "qv_CHL020F1", "검체자료 DownLoad/UpLoad", true, "CHL020F1", 5, false},

    {Act::Menu, "qv_CER", "제증명", false, nullptr, kNoTop, true},
    {Act::Mdi, "qv_CER010F1", "업무적합성 평가서", true, "CER010F1", 5, false},
    {Act::Nothing, "qv_CER020F1", "업무관련성 평가서", true, nullptr, kNoTop, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Nothing, "qv_CER030F1", "진단서(일반)", true, nullptr, kNoTop, false},
    {Act::Nothing, "qv_CER040F1", "진단서(기타)", true, nullptr, kNoTop, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Nothing, "qv_CER050F1", "건강진단서", true, nullptr, kNoTop, false},
    {Act::Nothing, "qv_CER060F1", "사망진단서", true, nullptr, kNoTop, false},
    {Act::Nothing, "qv_CER070F1", "상해진단서", true, nullptr, kNoTop, false},

    {Act::Menu, "qv_IMK", "&Help", true, nullptr, kNoTop, true},
    {Act::Nothing, "About1", "&About", false, nullptr, kNoTop, false},
    {Act::Nothing, "qv_IMK010F1", "Data Backup", false, nullptr, kNoTop, false},
    {Act::Mdi, "qv_HEL011F1", "검진일정현황", true, "HEL011F1", 5, false},
    {Act::Mdi, "qv_HEL030F1", "즉시통보자현황", true, "HEL030F1", 5, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Mdi, "qv_IMD060F1", "검사항목/검진결과", true, "IMD060F1", 5, false},
    {Act::Mdi, "qv_HEL010F1", "예약/접수 자료수정", true, "HEL010F1", 5, false},
    {Act::Mdi, "qv_HEL060F1", "공단 EDI 자료수정", true, "HEL060F1", 5, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Mdi, "qv_HEL020F1", "Communication", true, "HEL020F1", 50, false},
    {Act::Mdi, "qv_HEL031F1", "공지사항", true, "HEL031F1", 10, false},
    {Act::Mdi, "qv_HEL040F1", "사업장별 참고사항", true, "HEL040F1", 50, false},
    {Act::Mdi, "qv_HEL070F1", "종합현황판", true, "HEL070F1", 5, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Mdi, "qv_HEL021F1", "안내문", true, "HEL021F1", 50, false},
    {Act::Separator, "", "", true, nullptr, kNoTop, false},
    {Act::Mdi, "qv_HEL050F1", "Data Conversion", true, "HEL050F1", 5, false},

    {Act::Exit, "qv_exit", " 종료 ", true, nullptr, kNoTop, true},
};

namespace {

QString cfg(const char* key, const char* fallback)
{
    return qvs::Config::value(QString::fromLatin1(key), QString::fromUtf8(fallback));
}

QLabel* panelLabel(const char* name, int width, const QString& color, bool bold, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    if (width > 0)
        l->setFixedWidth(width);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setStyleSheet(QStringLiteral("color: %1;%2").arg(color, bold ? QStringLiteral(" font-weight: bold;") : QString()));
    return l;
}

}  // namespace

TQVSIEXMF::TQVSIEXMF(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("QVSIEXMF"));
    setWindowTitle(QStringLiteral("산업의학과 - OCS"));
    QFont f(QStringLiteral("굴림체"));
    f.setPixelSize(12);
    setFont(f);

    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("MDIArea"));
    setCentralWidget(mdiArea_);

    image1_ = new QLabel(mdiArea_->viewport());
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(212, 130, 600, 330);
    image1_->setScaledContents(true);
    image1_->setAlignment(Qt::AlignCenter);
    image1_->installEventFilter(this);
    image1_->lower();

    buildToolBar();
    buildMenu();

    registryListener_ = qvs::ScreenRegistry::subscribe([this](const QString& form) { refreshScreenItems(form); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TQVSIEXMF::applicationStateChanged);
    kit::InstallHost(this);
}

TQVSIEXMF::~TQVSIEXMF()
{
    if (kit::MainHost() == this)
        kit::InstallHost(nullptr);
    qvs::ScreenRegistry::unsubscribe(registryListener_);
}

void TQVSIEXMF::buildToolBar()
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setMovable(false);
    bar->setFixedHeight(29);
    addToolBar(Qt::TopToolBarArea, bar);

    bar->addSeparator();
    auto* filler = new QToolButton(bar);
    filler->setEnabled(false);
    filler->setAutoRaise(true);
    filler->setFixedWidth(685);
    bar->addWidget(filler);

    flatPanel2_ = panelLabel("FlatPanel2", 55, QStringLiteral("gray"), false, bar);
    flatPanel2_->setFrameShape(QFrame::NoFrame);
    bar->addWidget(flatPanel2_);
    bar->addSeparator();

    bbtExit_ = new QToolButton(bar);
    bbtExit_->setObjectName(QStringLiteral("bbt_Exit"));
    bbtExit_->setFixedWidth(26);
    bbtExit_->setAutoRaise(true);
    bbtExit_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    bbtExit_->setToolTip(QStringLiteral("종료"));
    connect(bbtExit_, &QToolButton::clicked, this, &QWidget::close);
    bar->addWidget(bbtExit_);
    bar->addSeparator();

    auto* panel = new QWidget(bar);
    panel->setFixedWidth(220);
    auto* lay = new QHBoxLayout(panel);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    pnUser_ = panelLabel("pn_user", 60, QStringLiteral("blue"), false, panel);
    pnDate_ = panelLabel("pn_date", 0, QStringLiteral("blue"), false, panel);
    pnPosi_ = panelLabel("pn_posi", 60, QStringLiteral("red"), true, panel);
    lay->addWidget(pnUser_);
    lay->addWidget(pnDate_, 1);
    lay->addWidget(pnPosi_);
    bar->addWidget(panel);
}

void TQVSIEXMF::buildMenu()
{
    QMenuBar* mb = menuBar();
    mb->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* current = nullptr;
    for (const Entry& e : kMenu) {
        QAction* a = nullptr;
        if (e.act == Act::Menu) {
            current = mb->addMenu(QString::fromUtf8(e.caption));
            current->setObjectName(QString::fromLatin1(e.name));
            a = current->menuAction();
        } else if (e.bar) {
            current = nullptr;
            a = mb->addAction(QString::fromUtf8(e.caption));
        } else if (e.act == Act::Separator) {
            current->addSeparator()->setVisible(e.shown);
            continue;
        } else {
            a = current->addAction(QString::fromUtf8(e.caption));
        }
        const QString name = QString::fromLatin1(e.name);
        a->setObjectName(name);
        a->setVisible(e.shown);
        items_.insert(name, a);
        entries_.insert(name, &e);
        if (e.act == Act::Exit)
            connect(a, &QAction::triggered, this, &QWidget::close);
        else if (e.form)
            connect(a, &QAction::triggered, this, [this, name] { qvs::guarded([&] { openMenuItem(name); }); });
        if (e.form)
            a->setEnabled(qvs::ScreenRegistry::contains(QString::fromLatin1(e.form)));
        else if (e.act == Act::Nothing)
            a->setEnabled(false);  // an item without a screen is shown as not built
    }
}

void TQVSIEXMF::refreshScreenItems(const QString& formName)
{
    for (auto it = entries_.constBegin(); it != entries_.constEnd(); ++it)
        if (it.value()->form && formName.compare(QLatin1String(it.value()->form), Qt::CaseInsensitive) == 0)
            items_.value(it.key())->setEnabled(qvs::ScreenRegistry::contains(formName));
}

QAction* TQVSIEXMF::menuItem(const QString& name) const { return items_.value(name); }

void TQVSIEXMF::setUserPanel(const QString& text) { pnUser_->setText(text); }

QString TQVSIEXMF::versionLabel(const QString& version)
{
    return version.mid(2, 2) + QLatin1Char('.') + version.mid(4, 2) + QLatin1Char('.') + version.mid(6, 2);
}

QString TQVSIEXMF::installationLabel(const QString& dbName)
{
    if (dbName == QLatin1String("QVSOCSC"))
        return QStringLiteral("출장");
    if (dbName == QLatin1String("QVSOCSD"))
        return QStringLiteral("내원");
    return QStringLiteral("내원(M)");
}

QString TQVSIEXMF::dateLabel(const QDate& date)
{
    return qvs::dateText(date) + QLatin1Char('(') + qvs::weekdayName(date) + QStringLiteral(") ");
}

namespace {

const QString kPlacementSection = QStringLiteral("WINDOW");
const QString kPlacementRect = QStringLiteral("MainWindow");
const QString kPlacementMaximized = QStringLiteral("MainWindowMaximized");

// "left,top,width,height"; an invalid rectangle when the text is no such thing.
QRect placementRect(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return {};
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return {};
    }
    return QRect(v[0], v[1], v[2], v[3]);
}

}  // namespace

void TQVSIEXMF::placeOnScreen()
{
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect available = s ? s->availableGeometry() : QRect(0, 0, 1024, 760);
    const QRect saved = placementRect(qvs::localSetting(kPlacementSection, kPlacementRect));
    const bool maximized = qvs::localSetting(kPlacementSection, kPlacementMaximized) != QLatin1String("N") ||
                           !saved.isValid();
    if (maximized) {
        // The whole available area also where no window manager maximises.
        setGeometry(available);
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    const QRect fitted = qvs::fitInside(saved, available);
    resize(fitted.size());
    move(fitted.topLeft());
}

void TQVSIEXMF::keepPlacement() const
{
    // The frame's position and the inside's size, as placeOnScreen puts them back.
    const QRect r = isMaximized() || isFullScreen() ? normalGeometry() : QRect(pos(), size());
    if (r.isValid())
        qvs::writeLocalSetting(kPlacementSection, kPlacementRect,
                               QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
    qvs::writeLocalSetting(kPlacementSection, kPlacementMaximized,
                           isMaximized() || isFullScreen() ? QStringLiteral("Y") : QStringLiteral("N"));
}

void TQVSIEXMF::FormShow()
{
    if (shown_)
        return;
    shown_ = true;
    placeOnScreen();
    image1_->clear();
    G_BackImage.clear();
    G_FirstYear = cfg("FirstYear", "2008").toInt();
    G_Version = QString::fromLatin1(qvs::kProgramVersion);
    flatPanel2_->setText(versionLabel(G_Version));
    G_DbName = cfg("DbName", "QVSOCSD");
    G_DbName2 = cfg("DbName2", "QVSOCSC");
    G_SiteCode = cfg("SiteCode", "vemar");
    G_DbNameCopy = cfg("DbNameCopy", "QVSOCSD");
    G_InstCode = cfg("InstCode", "H0001");
    G_CorpCustCode = cfg("CorpCustCode", "H0613");
    G_LogoDir = qvs::dataPath(QStringLiteral("logo/"));
    G_OraSession = QStringLiteral("QVSOCSD");
    if (G_SiteCode == QLatin1String("vemar")) {
        G_BackImage = G_LogoDir + QStringLiteral("virizavu_bg.jpg");
        G_LogoImageO = G_LogoDir + QStringLiteral("virizavu_o.jpg");
        G_LogoImage = G_LogoDir + QStringLiteral("virizavu.jpg");
    }
    pnPosi_->setText(installationLabel(G_DbName));
    // A picture that cannot be read leaves the background empty; the date still shows.
    if (!G_BackImage.isEmpty()) {
        QPixmap pic;
        if (pic.load(G_BackImage))
            image1_->setPixmap(pic);
    }
    pnDate_->setText(dateLabel(qvs::today()));
}

bool TQVSIEXMF::event(QEvent* e)
{
    if (e->type() == QEvent::Show && !e->spontaneous())
        FormShow();
    if (e->type() == QEvent::WindowActivate && !activationQueued_) {
        // Run after the activation has settled: the login is a modal loop of its own.
        activationQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                activationQueued_ = false;
                qvs::guarded([this] { FormActivate(); });
            },
            Qt::QueuedConnection);
    }
    return QMainWindow::event(e);
}

void TQVSIEXMF::FormActivate()
{
    if (inLogin_)
        return;
    G_EditIp = GetLocalIp();
    if (G_UserId.isEmpty()) {
        inLogin_ = true;
        const std::unique_ptr<bool, void (*)(bool*)> reset(&inLogin_, [](bool* b) { *b = false; });
        setEnabled(false);
        createLogin()->exec();
    }
    const bool returned = returned_;
    returned_ = false;
    if (G_UserId.isEmpty())
        return;
    // Once a login: card requests the receipts do not hold yet.
    const bool justLoggedIn = !cardRequestsShown_;
    cardRequestsShown_ = true;
    // A box or a window of the program closing activates this window too: the
    // first screen must not come forward over the screen the clerk works in.
    if (G_UserLevel != QLatin1String("1") && !(firstScreenOpened_ && (openScreen(firstScreenForm()) || !returned))) {
        firstScreenOpened_ = true;
        openFirstScreen();
    }
    if (justLoggedIn)
        showOpenCardRequests();
}

void TQVSIEXMF::applicationStateChanged(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive) {
        returned_ = away_;
        away_ = false;
    } else {
        away_ = true;
    }
}

void TQVSIEXMF::showOpenCardRequests()
{
    // Card requests the terminal may have answered that the receipts do not hold
    // (the program stopped between the two): shown at the start, to be settled.
    QDialog* d = qvs::DialogRegistry::create(QStringLiteral("CardRequests"), this);
    if (!d)
        return;
    if (d->property("ToSettle").toInt() > 0)
        d->exec();
    delete d;
}

TZORLOGIN* TQVSIEXMF::createLogin()
{
    auto* login = new TZORLOGIN(this);
    connect(login, &TZORLOGIN::userIdentified, this, &TQVSIEXMF::setUserPanel);
    connect(login, &TZORLOGIN::loggedIn, this, [this](bool administrator) {
        if (!G_UserId.isEmpty())
            setEnabled(true);
        qvs::applyMenuRights([this](const QString& n) { return menuItem(n); }, G_UserLevel, administrator);
        hideEmptyMenus();
    });
    return login;
}

namespace {

const char* firstScreenItem()
{
    if (G_UserLevel == QLatin1String("9"))
        return "qv_IMD070F1";
    if (G_DbName == QLatin1String("QVSOCS") || G_DbName == QLatin1String("QVSOCSD"))
        return "qv_HEL031F1";
    return "qv_HEL020F1";
}

}  // namespace

QString TQVSIEXMF::firstScreenForm() const
{
    return QString::fromLatin1(entries_.value(QString::fromLatin1(firstScreenItem()))->form);
}

void TQVSIEXMF::openFirstScreen()
{
    const Entry* e = entries_.value(QString::fromLatin1(firstScreenItem()));
    if (qvs::ScreenRegistry::contains(QString::fromLatin1(e->form)))
        open(*e);
}

void TQVSIEXMF::hideEmptyMenus()
{
    for (QAction* bar : menuBar()->actions()) {
        QMenu* menu = bar->menu();
        if (!menu || !bar->isVisible())
            continue;
        const QList<QAction*> items = menu->actions();
        const bool any = std::any_of(items.begin(), items.end(),
                                     [](const QAction* a) { return !a->isSeparator() && a->isVisible(); });
        if (!any)
            bar->setVisible(false);
    }
}

bool TQVSIEXMF::CanOpenChild(const QString& formName)
{
    bool result = true;
    const QString wanted = formName.toUpper();
    for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
        if (!sub->widget() || sub->widget()->objectName().toUpper() != wanted)
            continue;
        if (sub->isMinimized())
            sub->showNormal();
        mdiArea_->setActiveSubWindow(sub);
        sub->raise();
        result = false;
    }
    return result;
}

bool TQVSIEXMF::userMaySee(const QAction* item) const
{
    if (G_UserId.isEmpty() || !item->isVisible())
        return false;
    // An item of a hidden menu is out of the user's reach as well.
    const QObject* menu = item->parent();
    if (auto* m = qobject_cast<const QMenu*>(menu); m && m->menuAction() != item)
        return m->menuAction()->isVisible();
    return true;
}

QWidget* TQVSIEXMF::openMenuItem(const QString& itemName)
{
    const Entry* e = entries_.value(itemName);
    QAction* a = items_.value(itemName);
    if (!e || !e->form || !a || !userMaySee(a))
        return nullptr;
    return open(*e);
}

QMdiSubWindow* TQVSIEXMF::addChild(QWidget* screen, const QString& formName)
{
    screen->setObjectName(formName);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    // A screen laid out by a layout opens at least at the size its layout needs.
    const QSize content = (screen->testAttribute(Qt::WA_Resized) ? screen->size() : screen->sizeHint())
                              .expandedTo(screen->minimumSizeHint());
    QMdiSubWindow* sub = mdiArea_->addSubWindow(screen);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    QSize size = content + (sub->sizeHint() - screen->sizeHint()).expandedTo(QSize(0, 0));
    // No larger than the area it opens in (a screen's layout may still keep it wider).
    if (isVisible())
        size = size.boundedTo(mdiArea_->viewport()->size());
    sub->resize(size);
    // The screen's own close (its exit button) closes its frame with it.
    screen->installEventFilter(this);
    return sub;
}

QWidget* TQVSIEXMF::open(const Entry& e)
{
    const QString form = QString::fromLatin1(e.form);
    const qvs::ScreenFactory make = qvs::ScreenRegistry::factory(form);
    if (!make)
        return nullptr;

    if (e.act == Act::Window) {
        QWidget* w = make(this);
        w->setObjectName(form);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setParent(this, w->windowFlags() | Qt::Window);
        w->adjustSize();
        if (QScreen* s = screen())
            w->move(s->availableGeometry().center() - w->rect().center());
        w->show();
        return w;
    }

    if (!CanOpenChild(form)) {
        for (QMdiSubWindow* sub : mdiArea_->subWindowList())
            if (sub->widget() && sub->widget()->objectName().toUpper() == form.toUpper())
                return sub->widget();
        return nullptr;
    }

    QWidget* w = make(mdiArea_);
    if (e.act == Act::AutoJudge) {
        const QDate today = qvs::today();
        for (const char* n : {"dtp_FromDate", "dtp_ToDate"})
            if (auto* d = w->findChild<QDateEdit*>(QString::fromLatin1(n)))
                d->setDate(today);
        w->setProperty("RunNumber", QStringLiteral("1"));
    }
    QMdiSubWindow* sub = addChild(w, form);
    const QSize area = mdiArea_->viewport()->size();
    const int left = qMax(0, (area.width() - sub->width()) / 2);
    const int top = e.top == kNoTop ? qMax(0, (area.height() - sub->height()) / 2) : e.top;
    sub->move(left, top);
    sub->show();
    mdiArea_->setActiveSubWindow(sub);
    return w;
}

void TQVSIEXMF::showChild(QWidget* screen, int top)
{
    QMdiSubWindow* sub = addChild(screen, screen->objectName());
    sub->move(sub->x(), top);
    sub->show();
}

void TQVSIEXMF::showCentred(QWidget* page)
{
    QMdiSubWindow* sub = mdiArea_->addSubWindow(page);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->adjustSize();
    const QSize area = mdiArea_->viewport()->size();
    sub->move(qMax(0, (area.width() - sub->width()) / 2), qMax(0, (area.height() - sub->height()) / 2));
    sub->show();
}

QWidget* TQVSIEXMF::openScreen(const QString& formName) const
{
    for (QMdiSubWindow* sub : mdiArea_->subWindowList())
        if (sub->widget() && sub->widget()->objectName().toUpper() == formName)
            return sub->widget();
    return nullptr;
}

QWidget* TQVSIEXMF::openChild(const QString& formName, int top)
{
    const qvs::ScreenFactory make = qvs::ScreenRegistry::factory(formName);
    if (!make)
        return nullptr;
    if (!CanOpenChild(formName)) {
        for (QMdiSubWindow* sub : mdiArea_->subWindowList())
            if (sub->widget() && sub->widget()->objectName().toUpper() == formName.toUpper())
                return sub->widget();
        return nullptr;
    }
    QWidget* w = make(mdiArea_);
    QMdiSubWindow* sub = addChild(w, formName);
    sub->move(0, top);
    sub->show();
    mdiArea_->setActiveSubWindow(sub);
    return w;
}

QWidget* TQVSIEXMF::openPreparedChild(const QString& formName, int top, const std::function<void(QWidget*)>& prepare)
{
    const qvs::ScreenFactory make = qvs::ScreenRegistry::factory(formName);
    if (!make || !CanOpenChild(formName))
        return nullptr;
    QWidget* w = make(mdiArea_);
    QMdiSubWindow* sub = addChild(w, formName);
    if (prepare)
        prepare(w);
    sub->move(0, top);
    sub->show();
    mdiArea_->setActiveSubWindow(sub);
    return w;
}

bool TQVSIEXMF::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == image1_ && e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        Image1MouseDown(me->button(), me->modifiers());
    } else if (e->type() == QEvent::Close && watched != image1_) {
        // A screen that closes itself leaves its frame hidden; close the frame too
        // once the screen has accepted (a frame closed by its own box is gone by then).
        auto* w = qobject_cast<QWidget*>(watched);
        if (auto* sub = w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr)
            QMetaObject::invokeMethod(
                sub,
                [sub] {
                    if (!sub->widget() || sub->widget()->isHidden())
                        sub->close();
                },
                Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, e);
}

void TQVSIEXMF::Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (button != Qt::RightButton || !(modifiers & Qt::ControlModifier))
        return;
    bool number = false;
    const int level = G_UserLevel.toInt(&number);
    if (!number || level > 2)
        return;
    QAction* a = items_.value(QStringLiteral("qv_IMA110F1"));
    a->setVisible(!a->isVisible());
}

void TQVSIEXMF::closeEvent(QCloseEvent* e)
{
    if (shown_)
        keepPlacement();
    mdiArea_->closeAllSubWindows();
    // Windows of their own (printer settings) close with the main window.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isWindow() && w->isVisible())
            w->close();
    e->accept();
}
