/*
 * Builds the main window from one static menu table: buildMenu turns the rows into actions and
 * fills two maps, keyed by item name, that later lookups use. The first show restores the
 * placement and loads the configuration into the G_ globals; an activation then runs the login,
 * which adjusts the menus, and opens a first screen. Screens are made by ScreenRegistry factories
 * and mostly live as MDI children, found again by their object name, so that a second request
 * brings the open one forward. Closing the window stores the placement and closes the children.
 */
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

// One row of the menu table. The rows are plain data with static lifetime; buildMenu keeps
// pointers to them, so the table must not become a temporary or a container that moves its
// elements.
struct TQVSIEXMF::Entry {
    Act act;
    // Key of both maps and object name of the action, so it must be unique among rows that are not
    // separators: a second row of the same name would replace the first in the maps.
    const char* name;  // qv_... (empty for separators)
    const char* caption;
    // State before a login. For a separator it is final, because separators enter neither map and
    // cannot be looked up by name afterwards.
    bool shown;
    // Null for rows that open nothing. Otherwise it is both the key asked of ScreenRegistry and
    // the object name the opened screen gets, by which an open copy is recognised.
    const char* form;  // form name of the screen
    // Pixels below the top edge of the MDI viewport. It has no effect on Act::Window rows, which
    // are centred on the monitor.
    int top;           // -1: the screen keeps its own centred position
    // Together with an act other than Menu it makes an item that sits on the bar itself and acts
    // at once, as qv_CON and qv_exit do.
    bool bar;          // a menu-bar entry
};

namespace {

// Negative, so that it cannot collide with a real distance such as 5, 10 or 50.
constexpr int kNoTop = -1;

}  // namespace

// Menu tree in display order; visibility as created, before the login adjusts it.
static const TQVSIEXMF::Entry kMenu[] = {
    {.act = Act::Menu,
     .name = "qv_IMA",
     .caption = " 코드 ",
     .shown = true,
     .form = nullptr,
     .top = kNoTop,
     .bar = true},
    {.act = Act::Window,
     .name = "qv_IMA100F1",
     .caption = "프린터설정",
     .shown = true,
     .form = "IMA100F1",
     .top = kNoTop,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_IMA010F1",
     .caption = "기초코드",
     .shown = true,
     .form = "IMA010F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_IMA090F1",
     .caption = "표준코드",
     .shown = false,
     .form = "IMA090F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_IMA140F1",
     .caption = "HRA 위험도코드",
     .shown = true,
     .form = "IMA140F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_IMA150F1",
     .caption = "학생검진 코드",
     .shown = true,
     .form = "IMA150F1",
     .top = 5,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_IMA020F1",
     .caption = "검사항목",
     .shown = true,
     .form = "IMA020F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_IMA031F1",
     .caption = "건진항목묶음",
     .shown = true,
     .form = "IMA031F1",
     .top = 5,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_IMA080F1",
     .caption = "판정소견정보",
     .shown = true,
     .form = "IMA080F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_IMA160F1",
     .caption = "판정소견정보-암검진",
     .shown = true,
     .form = "IMA160F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_IMA110F1",
     .caption = "자동판정",
     .shown = true,
     .form = "IMA110F1",
     .top = 5,
     .bar = false},
    {.act = Act::Nothing,
     .name = "qv_IMA040F1",
     .caption = "약품정보",
     .shown = false,
     .form = nullptr,
     .top = kNoTop,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_IMA120F1",
     .caption = "특수설문",
     .shown = true,
     .form = "IMA120F1",
     .top = 5,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_IMA060F1",
     .caption = "사업장정보",
     .shown = true,
     .form = "IMA060F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_IMA070F1",
     .caption = "사업장별 건진항목묶음",
     .shown = true,
     .form = "IMA070F1",
     .top = 5,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_IMA050F1",
     .caption = "수진자정보",
     .shown = true,
     .form = "IMA050F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_IMA130F1",
     .caption = "사용자정보",
     .shown = true,
     .form = "IMA130F1",
     .top = 5,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = false, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_IMA999F1",
     .caption = "Data Conversion",
     .shown = false,
     .form = "IMA999F1",
     .top = 5,
     .bar = false},

    {.act = Act::Menu,
     .name = "qv_IMD",
     .caption = "예약/접수",
     .shown = true,
     .form = nullptr,
     .top = kNoTop,
     .bar = true},
    {.act = Act::Mdi,
     .name = "qv_IMD100F1",
     .caption = "유해인자별 검진비용",
     .shown = true,
     .form = "IMD100F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_IMD001F1",
     .caption = "월일별 예약현황",
     .shown = true,
     .form = "IMD001F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_IMD002F1",
     .caption = "사업장별 일괄예약",
     .shown = true,
     .form = "IMD002F1",
     .top = 5,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_IMD010F1",
     .caption = "예약/접수",
     .shown = true,
     .form = "IMD010F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_IMD070F1",
     .caption = "수납관리",
     .shown = true,
     .form = "IMD070F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_IMD050F1",
     .caption = "검체관리",
     .shown = true,
     .form = "IMD050F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_IMD020F1",
     .caption = "예약/접수현황",
     .shown = true,
     .form = "IMD020F1",
     .top = 5,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_EXM020F1",
     .caption = "재검 대상현황",
     .shown = true,
     .form = "EXM020F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_RLT050F1",
     .caption = "재검 예약",
     .shown = true,
     .form = "RLT050F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_EXM010F1",
     .caption = "재검 예약/접수",
     .shown = false,
     .form = "EXM010F1",
     .top = 5,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_IMD030F1",
     .caption = "미수검현황",
     .shown = true,
     .form = "IMD030F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_IMD040F1",
     .caption = "수진이력현황",
     .shown = true,
     .form = "IMD040F1",
     .top = 5,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_IMD110F1",
     .caption = "타과의뢰현황",
     .shown = true,
     .form = "IMD110F1",
     .top = 5,
     .bar = false},

    {.act = Act::Mdi, .name = "qv_CON", .caption = " 진찰 ", .shown = true, .form = "CON010F1", .top = 5, .bar = true},

    {.act = Act::Menu,
     .name = "qv_RLT",
     .caption = " 결과입력 ",
     .shown = true,
     .form = nullptr,
     .top = kNoTop,
     .bar = true},
    {.act = Act::Nothing,
     .name = "qv_RLT030F1",
     .caption = "임상병리/핵체외/해부병리",
     .shown = false,
     .form = nullptr,
     .top = kNoTop,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_RLT031F1",
     .caption = "방사선검사",
     .shown = true,
     .form = "RLT031F1",
     .top = 5,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_RLT011F1",
     .caption = "검사결과입력",
     .shown = true,
     .form = "RLT011F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_RLT020F1",
     .caption = "검사결과입력-OMR",
     .shown = true,
     .form = "RLT020F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_RLT014F1",
     .caption = "검사결과입력-암검진",
     .shown = true,
     .form = "RLT014F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_RLT012F1",
     .caption = "검사결과확인",
     .shown = true,
     .form = "RLT012F1",
     .top = 5,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = false, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_RLT013F1",
     .caption = "관리대상현황",
     .shown = false,
     .form = "RLT013F1",
     .top = 5,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_RLT080F1",
     .caption = "분석실 결과입력",
     .shown = true,
     .form = "RLT080F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_RLT060F1",
     .caption = "생애전환기 평가도구",
     .shown = true,
     .form = "RLT060F1",
     .top = 5,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = false, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_RLT070F1",
     .caption = "Data Conversion",
     .shown = false,
     .form = "RLT070F1",
     .top = 5,
     .bar = false},

    {.act = Act::Menu,
     .name = "qv_JUG",
     .caption = " 판정 ",
     .shown = true,
     .form = nullptr,
     .top = kNoTop,
     .bar = true},
    {.act = Act::AutoJudge,
     .name = "qv_JUG013F1",
     .caption = "자동판정",
     .shown = true,
     .form = "JUG013F1",
     .top = kNoTop,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_JUG011F1",
     .caption = "결과판정",
     .shown = true,
     .form = "JUG011F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_JUG050F1",
     .caption = "암검진 결과판정",
     .shown = true,
     .form = "JUG050F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_JUG040F1",
     .caption = "생애전환기 결과판정",
     .shown = true,
     .form = "JUG040F1",
     .top = 5,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_JUG030F1",
     .caption = "일괄판정확정",
     .shown = true,
     .form = "JUG030F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_JUG020F1",
     .caption = "판정현황",
     .shown = true,
     .form = "JUG020F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_JUG060F1",
     .caption = "사업장별 참고사항",
     .shown = true,
     .form = "JUG060F1",
     .top = 5,
     .bar = false},

    {.act = Act::Menu,
     .name = "qv_OUT",
     .caption = "외래진료",
     .shown = true,
     .form = nullptr,
     .top = kNoTop,
     .bar = true},
    {.act = Act::Mdi,
     .name = "qv_QVC080F1",
     .caption = "뇌심혈관계질환관리",
     .shown = true,
     .form = "QVC080F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_OUT030F1",
     .caption = "뇌심혈관계질환 발병위험도 평가",
     .shown = true,
     .form = "OUT030F1",
     .top = 5,
     .bar = false},

    {.act = Act::Menu,
     .name = "qv_PRN",
     .caption = " 인쇄 ",
     .shown = true,
     .form = nullptr,
     .top = kNoTop,
     .bar = true},
    {.act = Act::Mdi,
     .name = "qv_PRN080F1",
     .caption = "보관용 결과지",
     .shown = true,
     .form = "PRN080F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_PRN060F1",
     .caption = "봉합용 결과지",
     .shown = true,
     .form = "PRN060F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_PRN020F1",
     .caption = "사업장 결과지",
     .shown = true,
     .form = "PRN020F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_PRN021F1",
     .caption = "사업장 결과지(이전)",
     .shown = true,
     .form = "PRN021F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_PRN150F1",
     .caption = "검진결과 통보서",
     .shown = true,
     .form = "PRN150F1",
     .top = 5,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_PRN160F1",
     .caption = "암검진 결과지",
     .shown = true,
     .form = "PRN160F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_PRN170F1",
     .caption = "공무원검진 결과지",
     .shown = true,
     .form = "PRN170F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_PRN090F1",
     .caption = "보건증",
     .shown = true,
     .form = "PRN090F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_PRN190F1",
     .caption = "방사선 작업종사자 건강진단표",
     .shown = true,
     .form = "PRN190F1",
     .top = 5,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_PRN100F1",
     .caption = "학생검건강검사 결과지",
     .shown = true,
     .form = "PRN100F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_PRN200F1",
     .caption = "기숙사생 신체검사 결과지",
     .shown = true,
     .form = "PRN200F1",
     .top = 5,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_PRN130F1",
     .caption = "구강 결과지",
     .shown = true,
     .form = "PRN130F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_PRN110F1",
     .caption = "판독 결과지",
     .shown = true,
     .form = "PRN110F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_PRN140F1",
     .caption = "확인서",
     .shown = true,
     .form = "PRN140F1",
     .top = 5,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_PRN120F1",
     .caption = "전공의 수련지도",
     .shown = true,
     .form = "PRN120F1",
     .top = 5,
     .bar = false},

    {.act = Act::Menu,
     .name = "qv_CLO",
     .caption = " 마감 ",
     .shown = true,
     .form = nullptr,
     .top = kNoTop,
     .bar = true},
    {.act = Act::Mdi,
     .name = "qv_CLO010F1",
     .caption = "일일마감",
     .shown = true,
     .form = "CLO010F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_CLO020F1",
     .caption = "일일마감(출장)",
     .shown = false,
     .form = "CLO020F1",
     .top = 5,
     .bar = false},

    {.act = Act::Menu,
     .name = "qv_REQ",
     .caption = " 청구 ",
     .shown = true,
     .form = nullptr,
     .top = kNoTop,
     .bar = true},
    {.act = Act::Mdi,
     .name = "qv_REQ010F1",
     .caption = "사업장 청구",
     .shown = true,
     .form = "REQ010F1",
     .top = 5,
     .bar = false},
    {.act = Act::Nothing,
     .name = "qv_REQ030F1",
     .caption = "사업장 청구 현황",
     .shown = false,
     .form = nullptr,
     .top = kNoTop,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_REQ050F1",
     .caption = "세금계산서 발행",
     .shown = true,
     .form = "REQ050F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_REQ060F1",
     .caption = "기간별 매출대장",
     .shown = true,
     .form = "REQ060F1",
     .top = 5,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_REQ110F1",
     .caption = "공단 청구",
     .shown = true,
     .form = "REQ110F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_REQ130F1",
     .caption = "암검진 공단 청구",
     .shown = true,
     .form = "REQ130F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_REQ070F1",
     .caption = "구강 청구",
     .shown = true,
     .form = "REQ070F1",
     .top = 5,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_REQ080F1",
     .caption = "공단전송자료생성",
     .shown = false,
     .form = "REQ080F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_REQ120F1",
     .caption = "공단전송자료생성",
     .shown = true,
     .form = "REQ120F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_REQ100F1",
     .caption = "노동청자료생성",
     .shown = true,
     .form = "REQ100F1",
     .top = 5,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_REQ090F1",
     .caption = "Data Conversion",
     .shown = true,
     .form = "REQ090F1",
     .top = kNoTop,
     .bar = false},

    {.act = Act::Menu,
     .name = "qv_TNG",
     .caption = " 통계 ",
     .shown = true,
     .form = nullptr,
     .top = kNoTop,
     .bar = true},
    {.act = Act::Mdi,
     .name = "qv_PRN070F1",
     .caption = "특수검진사업장현황",
     .shown = true,
     .form = "PRN070F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_PRN030F1",
     .caption = "집계표",
     .shown = true,
     .form = "PRN030F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_PRN040F1",
     .caption = "사후관리 소견서",
     .shown = true,
     .form = "PRN040F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_PRN050F1",
     .caption = "흉부방사선 필름판독 소견서",
     .shown = true,
     .form = "PRN050F1",
     .top = 5,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_TNG040F1",
     .caption = "학생건강검진 통계표",
     .shown = false,
     .form = "TNG040F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_TNG050F1",
     .caption = "월간실적",
     .shown = true,
     .form = "TNG050F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_TNG060F1",
     .caption = "년별 유소견자현황",
     .shown = true,
     .form = "TNG060F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_TNG070F1",
     .caption = "관련질환별 소견현황",
     .shown = true,
     .form = "TNG070F1",
     .top = 5,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_TNG020F1",
     .caption = "검진항목별 인원현황",
     .shown = true,
     .form = "TNG020F1",
     .top = 5,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_TNG010F1",
     .caption = "사업장 검진실시현황",
     .shown = true,
     .form = "TNG010F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_TNG030F1",
     .caption = "사업장 검진자료받기",
     .shown = true,
     .form = "TNG030F1",
     .top = 5,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_TNG100F1",
     .caption = "HRA 현황",
     .shown = true,
     .form = "TNG100F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_TNG080F1",
     .caption = "작업환경측정",
     .shown = true,
     .form = "TNG080F1",
     .top = 5,
     .bar = false},

    {.act = Act::Menu,
     .name = "qv_CHL",
     .caption = "자료관리",
     .shown = true,
     .form = nullptr,
     .top = kNoTop,
     .bar = true},
    {.act = Act::Mdi,
     .name = "qv_CHL010F1",
     .caption = "출장자료 DownLoad/UpLoad",
     .shown = true,
     .form = "CHL010F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_CHL020F1",
     .caption = "검체자료 DownLoad/UpLoad",
     .shown = true,
     .form = "CHL020F1",
     .top = 5,
     .bar = false},

    {.act = Act::Menu,
     .name = "qv_CER",
     .caption = "제증명",
     .shown = false,
     .form = nullptr,
     .top = kNoTop,
     .bar = true},
    {.act = Act::Mdi,
     .name = "qv_CER010F1",
     .caption = "업무적합성 평가서",
     .shown = true,
     .form = "CER010F1",
     .top = 5,
     .bar = false},
    {.act = Act::Nothing,
     .name = "qv_CER020F1",
     .caption = "업무관련성 평가서",
     .shown = true,
     .form = nullptr,
     .top = kNoTop,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Nothing,
     .name = "qv_CER030F1",
     .caption = "진단서(일반)",
     .shown = true,
     .form = nullptr,
     .top = kNoTop,
     .bar = false},
    {.act = Act::Nothing,
     .name = "qv_CER040F1",
     .caption = "진단서(기타)",
     .shown = true,
     .form = nullptr,
     .top = kNoTop,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Nothing,
     .name = "qv_CER050F1",
     .caption = "건강진단서",
     .shown = true,
     .form = nullptr,
     .top = kNoTop,
     .bar = false},
    {.act = Act::Nothing,
     .name = "qv_CER060F1",
     .caption = "사망진단서",
     .shown = true,
     .form = nullptr,
     .top = kNoTop,
     .bar = false},
    {.act = Act::Nothing,
     .name = "qv_CER070F1",
     .caption = "상해진단서",
     .shown = true,
     .form = nullptr,
     .top = kNoTop,
     .bar = false},

    {.act = Act::Menu,
     .name = "qv_IMK",
     .caption = "&Help",
     .shown = true,
     .form = nullptr,
     .top = kNoTop,
     .bar = true},
    {.act = Act::Nothing,
     .name = "About1",
     .caption = "&About",
     .shown = false,
     .form = nullptr,
     .top = kNoTop,
     .bar = false},
    {.act = Act::Nothing,
     .name = "qv_IMK010F1",
     .caption = "Data Backup",
     .shown = false,
     .form = nullptr,
     .top = kNoTop,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_HEL011F1",
     .caption = "검진일정현황",
     .shown = true,
     .form = "HEL011F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_HEL030F1",
     .caption = "즉시통보자현황",
     .shown = true,
     .form = "HEL030F1",
     .top = 5,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_IMD060F1",
     .caption = "검사항목/검진결과",
     .shown = true,
     .form = "IMD060F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_HEL010F1",
     .caption = "예약/접수 자료수정",
     .shown = true,
     .form = "HEL010F1",
     .top = 5,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_HEL060F1",
     .caption = "공단 EDI 자료수정",
     .shown = true,
     .form = "HEL060F1",
     .top = 5,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_HEL020F1",
     .caption = "Communication",
     .shown = true,
     .form = "HEL020F1",
     .top = 50,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_HEL031F1",
     .caption = "공지사항",
     .shown = true,
     .form = "HEL031F1",
     .top = 10,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_HEL040F1",
     .caption = "사업장별 참고사항",
     .shown = true,
     .form = "HEL040F1",
     .top = 50,
     .bar = false},
    {.act = Act::Mdi,
     .name = "qv_HEL070F1",
     .caption = "종합현황판",
     .shown = true,
     .form = "HEL070F1",
     .top = 5,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_HEL021F1",
     .caption = "안내문",
     .shown = true,
     .form = "HEL021F1",
     .top = 50,
     .bar = false},
    {.act = Act::Separator, .name = "", .caption = "", .shown = true, .form = nullptr, .top = kNoTop, .bar = false},
    {.act = Act::Mdi,
     .name = "qv_HEL050F1",
     .caption = "Data Conversion",
     .shown = true,
     .form = "HEL050F1",
     .top = 5,
     .bar = false},

    {.act = Act::Exit,
     .name = "qv_exit",
     .caption = " 종료 ",
     .shown = true,
     .form = nullptr,
     .top = kNoTop,
     .bar = true},
};

namespace {

// The key is read as Latin-1 and the fallback as UTF-8, so a fallback may hold Korean text but a
// key may not.
QString cfg(const char* key, const char* fallback)
{
    return qvs::Config::value(QString::fromLatin1(key), QString::fromUtf8(fallback));
}

// Makes one sunken text field of the tool bar. A width of 0 leaves the width open, so that a
// layout can stretch the label, as is done for pn_date.
QLabel* panelLabel(const char* name, int width, const QString& color, bool bold, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    if (width > 0)
        l->setFixedWidth(width);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // For red and bold the style becomes "color: red; font-weight: bold;", for blue and not bold
    // just "color: blue;".
    l->setStyleSheet(QStringLiteral("color: %1;%2").arg(color, bold ? QStringLiteral(" font-weight: bold;") : QString()));
    return l;
}

}  // namespace

// The order matters: the registry listener looks items up in the maps that buildMenu fills, and
// the window is installed as host only once its parts exist.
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

    // A child of the viewport and not of the MDI area itself, so the picture shares the surface on
    // which the child windows lie and can be stacked beneath them.
    image1_ = new QLabel(mdiArea_->viewport());
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(212, 130, 600, 330);
    image1_->setScaledContents(true);
    image1_->setAlignment(Qt::AlignCenter);
    // A QLabel has no signal for a mouse press; eventFilter receives the press and passes it to
    // Image1MouseDown.
    image1_->installEventFilter(this);
    // Keeps the picture at the bottom of the stack, so that it does not cover a child window.
    image1_->lower();

    buildToolBar();
    buildMenu();

    // Screens may be registered after the menu was built; each notice re-evaluates the items of
    // that form. The returned handle is kept because the destructor needs it to unsubscribe.
    registryListener_ = qvs::ScreenRegistry::subscribe([this](const QString& form) { refreshScreenItems(form); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TQVSIEXMF::applicationStateChanged);
    kit::InstallHost(this);
}

TQVSIEXMF::~TQVSIEXMF()
{
    // The host is withdrawn only if it is still this window; another one installed in the meantime
    // must stay in place.
    if (kit::MainHost() == this)
        kit::InstallHost(nullptr);
    // The listener captured this window, so a notice arriving after its destruction would call
    // into a dead object.
    qvs::ScreenRegistry::unsubscribe(registryListener_);
}

// Creates the labels that FormShow and the login fill later, so it has to run before either of
// them. Widths are fixed in pixels and the bar cannot be moved.
void TQVSIEXMF::buildToolBar()
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setMovable(false);
    bar->setFixedHeight(29);
    addToolBar(Qt::TopToolBarArea, bar);

    bar->addSeparator();
    // A disabled, flat button serves as a spacer: its fixed 685 pixels push the version, the exit
    // button and the user panel to the right.
    auto* filler = new QToolButton(bar);
    filler->setEnabled(false);
    filler->setAutoRaise(true);
    filler->setFixedWidth(685);
    bar->addWidget(filler);

    flatPanel2_ = panelLabel("FlatPanel2", 55, QStringLiteral("gray"), false, bar);
    // Takes back the sunken frame that panelLabel gives, so the version reads as plain text on the
    // bar.
    flatPanel2_->setFrameShape(QFrame::NoFrame);
    bar->addWidget(flatPanel2_);
    bar->addSeparator();

    bbtExit_ = new QToolButton(bar);
    bbtExit_->setObjectName(QStringLiteral("bbt_Exit"));
    bbtExit_->setFixedWidth(26);
    bbtExit_->setAutoRaise(true);
    bbtExit_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    bbtExit_->setToolTip(QStringLiteral("종료"));
    // Goes through close() like the exit item of the menu, so both ways pass closeEvent and keep
    // the placement.
    connect(bbtExit_, &QToolButton::clicked, this, &QWidget::close);
    bar->addWidget(bbtExit_);
    bar->addSeparator();

    auto* panel = new QWidget(bar);
    // With no margins or spacing, the 220 pixels leave 220 - 60 - 60 = 100 for the date between
    // the two fixed labels.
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

// Reads the table in order: a Menu row opens a menu, and the rows after it belong to that menu
// until the next bar row. It is the only place that fills items_ and entries_.
void TQVSIEXMF::buildMenu()
{
    QMenuBar* mb = menuBar();
    mb->setObjectName(QStringLiteral("MainMenu1"));
    // The menu now being filled. An ordinary row or a separator needs it set, so such a row must
    // not come before the first menu or directly after a plain bar item.
    QMenu* current = nullptr;
    for (const Entry& e : kMenu) {
        QAction* a = nullptr;
        if (e.act == Act::Menu) {
            current = mb->addMenu(QString::fromUtf8(e.caption));
            current->setObjectName(QString::fromLatin1(e.name));
            // The menu's own action stands for it in the maps, so hiding that action hides the
            // whole menu from the bar.
            a = current->menuAction();
        } else if (e.bar) {
            // A plain bar item ends the menu before it. After qv_CON, for example, the next row
            // has to be a bar row again, and it is: qv_RLT.
            current = nullptr;
            a = mb->addAction(QString::fromUtf8(e.caption));
        } else if (e.act == Act::Separator) {
            // The separator is finished here and skips the rest of the loop: it has no name to
            // store, no click and no screen.
            current->addSeparator()->setVisible(e.shown);
            continue;
        } else {
            a = current->addAction(QString::fromUtf8(e.caption));
        }
        const QString name = QString::fromLatin1(e.name);
        a->setObjectName(name);
        a->setVisible(e.shown);
        items_.insert(name, a);
        // The address of the static row, which stays valid as long as the program runs.
        entries_.insert(name, &e);
        // Menu and Nothing rows match neither branch, as their form is null, and get no handler.
        // The handler of a screen item holds only the name and looks the row up at the click, so
        // the user's rights count as they are then.
        if (e.act == Act::Exit)
            connect(a, &QAction::triggered, this, &QWidget::close);
        else if (e.form)
            connect(a, &QAction::triggered, this, [this, name] { qvs::guarded([&] { openMenuItem(name); }); });
        // An item whose screen is not registered is greyed but stays in the menu;
        // refreshScreenItems enables it when the screen arrives. Menu and Exit rows fall through
        // both tests and stay enabled.
        if (e.form)
            a->setEnabled(qvs::ScreenRegistry::contains(QString::fromLatin1(e.form)));
        else if (e.act == Act::Nothing)
            a->setEnabled(false);  // an item without a screen is shown as not built
    }
}

// Called by the registry listener with the form that changed. The registry is asked again instead
// of assuming an arrival, so an item is also greyed when its form is no longer there.
void TQVSIEXMF::refreshScreenItems(const QString& formName)
{
    // Goes through the whole map without stopping at the first hit, since more than one item may
    // name the same form. The names are compared without regard to case.
    for (auto it = entries_.constBegin(); it != entries_.constEnd(); ++it)
        if (it.value()->form && formName.compare(QLatin1String(it.value()->form), Qt::CaseInsensitive) == 0)
            items_.value(it.key())->setEnabled(qvs::ScreenRegistry::contains(formName));
}

// Gives null for a name that the table does not hold, and callers have to allow for that. The
// login passes this lookup to applyMenuRights, which therefore needs no access to the map.
QAction* TQVSIEXMF::menuItem(const QString& name) const { return items_.value(name); }

// Connected to the login's userIdentified signal, so the name can appear while the login dialog is
// still open.
void TQVSIEXMF::setUserPanel(const QString& text) { pnUser_->setText(text); }

// Expects a version that begins with an eight-digit date: "20240315" becomes "24.03.15". A shorter
// text does not fail but leaves parts empty: "2024" gives "24..".
QString TQVSIEXMF::versionLabel(const QString& version)
{
    return version.mid(2, 2) + QLatin1Char('.') + version.mid(4, 2) + QLatin1Char('.') + version.mid(6, 2);
}

// Matches the configured database name exactly, including case. A name other than these two,
// "QVSOCS" among them, gets the third label.
QString TQVSIEXMF::installationLabel(const QString& dbName)
{
    if (dbName == QLatin1String("QVSOCSC"))
        return QStringLiteral("출장");
    if (dbName == QLatin1String("QVSOCSD"))
        return QStringLiteral("내원");
    return QStringLiteral("내원(M)");
}

// The trailing blank belongs to the label. The text is set once, in the first show, and is not
// renewed when the day changes.
QString TQVSIEXMF::dateLabel(const QDate& date)
{
    return qvs::dateText(date) + QLatin1Char('(') + qvs::weekdayName(date) + QStringLiteral(") ");
}

namespace {

// The keys under which keepPlacement writes and placeOnScreen reads. Renaming one makes the
// program forget the places already stored on the machines.
const QString kPlacementSection = QStringLiteral("WINDOW");
const QString kPlacementRect = QStringLiteral("MainWindow");
const QString kPlacementMaximized = QStringLiteral("MainWindowMaximized");

// "left,top,width,height"; an invalid rectangle when the text is no such thing.
QRect placementRect(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // Exactly four numbers are accepted: "10,20,800,600" gives left 10, top 20, width 800 and
    // height 600, while three or five parts give an invalid rectangle.
    if (parts.size() != 4)
        return {};
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // Blanks around a number are allowed, so "10, 20, 800, 600" reads the same. One part that
        // is no whole number rejects the entire text.
        v[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return {};
    }
    // A width or height of 0 or less passes the parsing here but makes the rectangle invalid,
    // which the caller tests with isValid.
    return QRect(v[0], v[1], v[2], v[3]);
}

}  // namespace

// Puts the window back where keepPlacement left it, or maximises it when nothing usable is stored.
// Runs once, from FormShow, before the rest of the start-up.
void TQVSIEXMF::placeOnScreen()
{
    // Both calls may give null when no monitor is attached; a fixed area of 1024 by 760 is assumed
    // then.
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect available = s ? s->availableGeometry() : QRect(0, 0, 1024, 760);
    const QRect saved = placementRect(qvs::localSetting(kPlacementSection, kPlacementRect));
    // Only a stored "N" together with a valid rectangle leads to a normal window. A missing flag,
    // another value or an unreadable rectangle ends in maximised, which is what a first start
    // gets.
    const bool maximized = qvs::localSetting(kPlacementSection, kPlacementMaximized) != QLatin1String("N") ||
                           !saved.isValid();
    if (maximized) {
        // The whole available area also where no window manager maximises.
        setGeometry(available);
        // The flag is added to the present state, so other state bits are kept.
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    // The stored place may come from a larger monitor or one since removed, so the rectangle is
    // first fitted to the area available now.
    const QRect fitted = qvs::fitInside(saved, available);
    // resize sets the inside and move the frame, the same pair that keepPlacement reads.
    // setGeometry would take both for the inside, and the window would wander by the height of its
    // title bar at each start.
    resize(fitted.size());
    move(fitted.topLeft());
}

// Called from closeEvent. A normal window at 100,50 with an inside of 1200 by 800 is stored as
// "100,50,1200,800" and "N"; for a maximised one the rectangle it would return to is stored with
// "Y".
void TQVSIEXMF::keepPlacement() const
{
    // The frame's position and the inside's size, as placeOnScreen puts them back.
    const QRect r = isMaximized() || isFullScreen() ? normalGeometry() : QRect(pos(), size());
    // Without a valid rectangle the one stored earlier is left as it is; only the flag is renewed.
    if (r.isValid())
        qvs::writeLocalSetting(kPlacementSection, kPlacementRect,
                               QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
    // Full screen counts as maximised, so a window closed in full screen comes back maximised.
    qvs::writeLocalSetting(kPlacementSection, kPlacementMaximized,
                           isMaximized() || isFullScreen() ? QStringLiteral("Y") : QStringLiteral("N"));
}

// The start-up work of the first show: placement, globals, labels and background. It has to come
// before the login, because the first screen and the labels depend on the values read here.
void TQVSIEXMF::FormShow()
{
    // Later shows, such as after hiding the window, must not reset the globals or move the window
    // again.
    if (shown_)
        return;
    // Set before the work starts, so that a show event raised during the placement finds it done.
    // closeEvent also relies on it and stores no place for a window that was never shown.
    shown_ = true;
    placeOnScreen();
    image1_->clear();
    G_BackImage.clear();
    // A configured value that is not a whole number gives 0, not the fallback; the fallback only
    // stands in for the configuration's answer.
    G_FirstYear = cfg("FirstYear", "2008").toInt();
    G_Version = QString::fromLatin1(qvs::kProgramVersion);
    flatPanel2_->setText(versionLabel(G_Version));
    // Decides the red label on the tool bar and, in firstScreenItem, which screen opens after the
    // login.
    G_DbName = cfg("DbName", "QVSOCSD");
    G_DbName2 = cfg("DbName2", "QVSOCSC");
    G_SiteCode = cfg("SiteCode", "vemar");
    G_DbNameCopy = cfg("DbNameCopy", "QVSOCSD");
    G_InstCode = cfg("InstCode", "H0001");
    G_CorpCustCode = cfg("CorpCustCode", "H0613");
    // Ends in a slash because the file names below are simply appended to it.
    G_LogoDir = qvs::dataPath(QStringLiteral("logo/"));
    // Fixed here and not read from the configuration, unlike the database names around it.
    G_OraSession = QStringLiteral("QVSOCSD");
    // The pictures belong to this one site code. For another code G_BackImage stays empty, so no
    // background is loaded, and the two logo paths are not touched here.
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

// Hooks the first show and the activations and then hands the event to the base class in either
// case, so Qt's own handling is not lost.
bool TQVSIEXMF::event(QEvent* e)
{
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; only a show by the program itself counts.
    if (e->type() == QEvent::Show && !e->spontaneous())
        FormShow();
    // Several activations may arrive before the queued call runs; the flag folds them into one.
    if (e->type() == QEvent::WindowActivate && !activationQueued_) {
        // Run after the activation has settled: the login is a modal loop of its own.
        activationQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before the call and not after it, so an activation that arrives while
                // FormActivate sits in a dialog can queue a new one. The inLogin_ test turns such
                // a call away during the login.
                activationQueued_ = false;
                // Runs through the program's guard, since an exception must not leave a handler
                // called by Qt's event loop.
                qvs::guarded([this] { FormActivate(); });
            },
            Qt::QueuedConnection);
    }
    return QMainWindow::event(e);
}

// Runs after each settled activation and so must tolerate being called often: it asks for the
// login while there is no user, opens the first screen when due and shows the card requests once.
void TQVSIEXMF::FormActivate()
{
    // The login dialog is modal with its own event loop, and activations during it arrive here
    // again; without this test a second login would open over the first.
    if (inLogin_)
        return;
    // Read anew at each activation, so a changed network address is picked up without a restart.
    G_EditIp = GetLocalIp();
    if (G_UserId.isEmpty()) {
        inLogin_ = true;
        // The pointer owns nothing; its deleter lowers the flag when the block ends, also when the
        // login throws. A flag left up would block every later activation.
        const std::unique_ptr<bool, void (*)(bool*)> reset(&inLogin_, [](bool* b) { *b = false; });
        // The window stays disabled until the loggedIn handler finds a user. After a cancelled
        // login G_UserId is still empty, so the next activation asks again.
        setEnabled(false);
        createLogin()->exec();
    }
    // Takes the mark that the user came back from another program and clears it at once, so one
    // return serves one activation.
    const bool returned = returned_;
    returned_ = false;
    // Nobody logged in: no screen is opened, and cardRequestsShown_ stays down for the activation
    // that follows a successful login.
    if (G_UserId.isEmpty())
        return;
    // Once a login: card requests the receipts do not hold yet.
    const bool justLoggedIn = !cardRequestsShown_;
    // Set before anything opens, because the windows opened below activate this one again and
    // would otherwise start the same steps a second time.
    cardRequestsShown_ = true;
    // A box or a window of the program closing activates this window too: the
    // first screen must not come forward over the screen the clerk works in.
    if (G_UserLevel != QLatin1String("1") && !(firstScreenOpened_ && (openScreen(firstScreenForm()) || !returned))) {
        // Reached by levels other than "1" in two cases: the first time after the login, and later
        // when the first screen has been closed and the user returns from another program. While
        // that screen is open, or when only a box of this program closed, nothing is opened.
        firstScreenOpened_ = true;
        openFirstScreen();
    }
    // Comes after the first screen, so that the card request dialog appears on top of it.
    if (justLoggedIn)
        showOpenCardRequests();
}

// Tells a return from another program apart from a mere change of window within this one. away_ is
// set by a state other than active, and the next active state turns it into returned_, which
// FormActivate uses up.
void TQVSIEXMF::applicationStateChanged(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive) {
        // Takes over the value and not simply true: a second active state with no absence between
        // gives false, because away_ was cleared by the first.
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
    // No dialog came back from the registry, so there is nothing to show and the start goes on.
    if (!d)
        return;
    // The dialog reports its open entries through this property. A missing property reads as 0, so
    // the box is not shown then.
    if (d->property("ToSettle").toInt() > 0)
        d->exec();
    // The dialog is a child of the window and would otherwise live as long as it does, shown or
    // not.
    delete d;
}

// Prepares the dialog but does not run it; the connections have to be in place before FormActivate
// calls exec. The dialog has this window as its parent.
TZORLOGIN* TQVSIEXMF::createLogin()
{
    auto* login = new TZORLOGIN(this);
    connect(login, &TZORLOGIN::userIdentified, this, &TQVSIEXMF::setUserPanel);
    connect(login, &TZORLOGIN::loggedIn, this, [this](bool administrator) {
        // The signal alone does not open the window to the user; G_UserId must be filled by then,
        // which is the same test FormActivate applies.
        if (!G_UserId.isEmpty())
            setEnabled(true);
        qvs::applyMenuRights([this](const QString& n) { return menuItem(n); }, G_UserLevel, administrator);
        // Must follow applyMenuRights, because a menu can only be judged empty once its items have
        // their final visibility.
        hideEmptyMenus();
    });
    return login;
}

namespace {

// Chooses by user level first and by database second: level "9" gets qv_IMD070F1 on each database,
// other levels get qv_HEL031F1 on QVSOCS or QVSOCSD and qv_HEL020F1 elsewhere, for example on
// QVSOCSC. The callers use the row without a null test, so a name given here must exist in the
// table and have a form.
const char* firstScreenItem()
{
    if (G_UserLevel == QLatin1String("9"))
        return "qv_IMD070F1";
    if (G_DbName == QLatin1String("QVSOCS") || G_DbName == QLatin1String("QVSOCSD"))
        return "qv_HEL031F1";
    return "qv_HEL020F1";
}

}  // namespace

// Translates the item into its form: "qv_HEL031F1" gives "HEL031F1". Level and database are read
// at each call, so the answer follows the user now logged in.
QString TQVSIEXMF::firstScreenForm() const
{
    return QString::fromLatin1(entries_.value(QString::fromLatin1(firstScreenItem()))->form);
}

// If the screen is already open, this brings it to the front. That is why FormActivate first asks
// openScreen, which leaves the order of the windows alone.
void TQVSIEXMF::openFirstScreen()
{
    const Entry* e = entries_.value(QString::fromLatin1(firstScreenItem()));
    // A first screen that is not registered is passed over without a message, and the window
    // starts empty.
    if (qvs::ScreenRegistry::contains(QString::fromLatin1(e->form)))
        open(*e);
}

// Only hides and never shows again: a menu hidden once stays hidden until something else makes its
// action visible.
void TQVSIEXMF::hideEmptyMenus()
{
    for (QAction* bar : menuBar()->actions()) {
        QMenu* menu = bar->menu();
        // Plain bar items such as qv_CON and qv_exit have no menu and are left alone, as are menus
        // already hidden.
        if (!menu || !bar->isVisible())
            continue;
        const QList<QAction*> items = menu->actions();
        // Separators do not count: a menu with two visible separators and no visible item is taken
        // off the bar.
        const bool any = std::any_of(items.begin(), items.end(),
                                     [](const QAction* a) { return !a->isSeparator() && a->isVisible(); });
        if (!any)
            bar->setVisible(false);
    }
}

// More than a question: true means that no child of this name is open, while false means that one
// was found and has been restored, activated and raised. Callers use it as the gate before making
// a new screen.
bool TQVSIEXMF::CanOpenChild(const QString& formName)
{
    bool result = true;
    const QString wanted = formName.toUpper();
    for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
        // The screen's object name, set by addChild, is the identity of a child; it is compared in
        // upper case. A frame without a screen is skipped.
        if (!sub->widget() || sub->widget()->objectName().toUpper() != wanted)
            continue;
        // Activating a minimised child would leave it an icon, so it is restored first.
        if (sub->isMinimized())
            sub->showNormal();
        mdiArea_->setActiveSubWindow(sub);
        sub->raise();
        // The loop goes on after a hit; with several children of one name the last in the list
        // ends up in front.
        result = false;
    }
    return result;
}

// Decides by the visibility that the table, the login and hideEmptyMenus have left on the actions.
// Without a user nothing may be seen.
bool TQVSIEXMF::userMaySee(const QAction* item) const
{
    if (G_UserId.isEmpty() || !item->isVisible())
        return false;
    // An item of a hidden menu is out of the user's reach as well.
    const QObject* menu = item->parent();
    // A menu's own action has that same menu as its parent, so it is excluded here and judged by
    // its own visibility alone. An item placed directly on the bar has no QMenu as parent and also
    // falls through to true.
    if (auto* m = qobject_cast<const QMenu*>(menu); m && m->menuAction() != item)
        return m->menuAction()->isVisible();
    return true;
}

// The way in by item name, used by the menu clicks. Gives the opened or already open screen, or
// null when nothing was opened.
QWidget* TQVSIEXMF::openMenuItem(const QString& itemName)
{
    const Entry* e = entries_.value(itemName);
    QAction* a = items_.value(itemName);
    // Covers an unknown name, a row without a screen and an item out of the user's reach. The
    // rights are tested here, so callers that pass a name directly get the same answer as a click.
    if (!e || !e->form || !a || !userMaySee(a))
        return nullptr;
    return open(*e);
}

// Puts a finished screen into an MDI frame and sizes it, but neither places nor shows it; that is
// left to the caller. A size the screen was explicitly given (WA_Resized) takes precedence over
// its size hint.
QMdiSubWindow* TQVSIEXMF::addChild(QWidget* screen, const QString& formName)
{
    // The name by which CanOpenChild, openScreen and the others find the screen later; without it
    // a second copy could be opened.
    screen->setObjectName(formName);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    // A screen laid out by a layout opens at least at the size its layout needs.
    const QSize content = (screen->testAttribute(Qt::WA_Resized) ? screen->size() : screen->sizeHint())
                              .expandedTo(screen->minimumSizeHint());
    QMdiSubWindow* sub = mdiArea_->addSubWindow(screen);
    // Screen and frame both delete themselves on closing, so pointers returned by the open methods
    // are valid only while the child is open.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The difference of the two hints is what the frame adds. With hints of 810x640 and 800x600
    // that is 10x40, so a content of 1000x700 gets a frame of 1010x740. A negative difference
    // counts as 0.
    QSize size = content + (sub->sizeHint() - screen->sizeHint()).expandedTo(QSize(0, 0));
    // No larger than the area it opens in (a screen's layout may still keep it wider).
    if (isVisible())
        size = size.boundedTo(mdiArea_->viewport()->size());
    sub->resize(size);
    // The screen's own close (its exit button) closes its frame with it.
    screen->installEventFilter(this);
    return sub;
}

// Opens the screen of a table row in the manner its act asks for. Act::Window goes its own way;
// the other acts share the path through the MDI area, with the automatic judgement prepared in
// between.
QWidget* TQVSIEXMF::open(const Entry& e)
{
    const QString form = QString::fromLatin1(e.form);
    // The factory is fetched before anything else, so an unregistered form leaves the open windows
    // as they are.
    const qvs::ScreenFactory make = qvs::ScreenRegistry::factory(form);
    if (!make)
        return nullptr;

    if (e.act == Act::Window) {
        // There is no search for an open copy here: each choice makes another window.
        QWidget* w = make(this);
        w->setObjectName(form);
        w->setAttribute(Qt::WA_DeleteOnClose);
        // The Qt::Window flag makes it a window of its own although the main window remains its
        // parent. closeEvent relies on that parent to find it.
        w->setParent(this, w->windowFlags() | Qt::Window);
        w->adjustSize();
        // Moves the middle of the window to the middle of the monitor: on a free area of 1920x1040
        // at 0,0 a window of 400x300 lands at 959 - 199 = 760 and 519 - 149 = 370.
        if (QScreen* s = screen())
            w->move(s->availableGeometry().center() - w->rect().center());
        w->show();
        return w;
    }

    // CanOpenChild has already brought the open copy forward; the loop only finds it again to
    // return it. Its position and contents stay as the user left them.
    if (!CanOpenChild(form)) {
        for (QMdiSubWindow* sub : mdiArea_->subWindowList())
            if (sub->widget() && sub->widget()->objectName().toUpper() == form.toUpper())
                return sub->widget();
        return nullptr;
    }

    QWidget* w = make(mdiArea_);
    if (e.act == Act::AutoJudge) {
        // Read once for both fields, so that they agree even when midnight passes between the two
        // settings.
        const QDate today = qvs::today();
        for (const char* n : {"dtp_FromDate", "dtp_ToDate"})
            if (auto* d = w->findChild<QDateEdit*>(QString::fromLatin1(n)))
                d->setDate(today);
        // Set while the screen is still hidden and outside its frame, so the value is there by the
        // time it is shown.
        w->setProperty("RunNumber", QStringLiteral("1"));
    }
    QMdiSubWindow* sub = addChild(w, form);
    const QSize area = mdiArea_->viewport()->size();
    // In an area 1200 wide a frame of 1010 starts at 95. A frame wider than the area would give a
    // negative value and starts at 0 instead, which keeps its left edge in reach.
    const int left = qMax(0, (area.width() - sub->width()) / 2);
    // A row with a top uses it unchanged, such as 50 for qv_HEL020F1; kNoTop centres vertically in
    // the same way as above.
    const int top = e.top == kNoTop ? qMax(0, (area.height() - sub->height()) / 2) : e.top;
    sub->move(left, top);
    sub->show();
    mdiArea_->setActiveSubWindow(sub);
    return w;
}

// For a screen the caller has already made. Its object name must be set beforehand, since it is
// passed on as the form name; no search for an open copy takes place. The horizontal place is left
// as the frame has it.
void TQVSIEXMF::showChild(QWidget* screen, int top)
{
    QMdiSubWindow* sub = addChild(screen, screen->objectName());
    sub->move(sub->x(), top);
    sub->show();
}

// Bypasses addChild: the page keeps its own object name and gets no close filter, and the frame
// takes its size from adjustSize. The centring is the same as in open and stops at the top left
// corner.
void TQVSIEXMF::showCentred(QWidget* page)
{
    QMdiSubWindow* sub = mdiArea_->addSubWindow(page);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->adjustSize();
    const QSize area = mdiArea_->viewport()->size();
    sub->move(qMax(0, (area.width() - sub->width()) / 2), qMax(0, (area.height() - sub->height()) / 2));
    sub->show();
}

// A pure lookup that activates nothing. Only the child's name is turned to upper case, so formName
// must be passed in upper case: "hel031f1" would find nothing.
QWidget* TQVSIEXMF::openScreen(const QString& formName) const
{
    for (QMdiSubWindow* sub : mdiArea_->subWindowList())
        if (sub->widget() && sub->widget()->objectName().toUpper() == formName)
            return sub->widget();
    return nullptr;
}

// Opens a screen by form name, without a table row and its menu rights, at the left edge and the
// given top. For a screen already open, that copy is returned and top is ignored.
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

// Like openChild, but with a step between building and showing. It returns null when the screen is
// already open: the copy comes forward, but prepare does not run on it, so null does not mean that
// nothing is open.
QWidget* TQVSIEXMF::openPreparedChild(const QString& formName, int top, const std::function<void(QWidget*)>& prepare)
{
    const qvs::ScreenFactory make = qvs::ScreenRegistry::factory(formName);
    if (!make || !CanOpenChild(formName))
        return nullptr;
    QWidget* w = make(mdiArea_);
    QMdiSubWindow* sub = addChild(w, formName);
    // The screen already sits in its frame and the frame has its size, but nothing is visible yet,
    // so the user does not see the fields being filled.
    if (prepare)
        prepare(w);
    sub->move(0, top);
    sub->show();
    mdiArea_->setActiveSubWindow(sub);
    return w;
}

// Serves two kinds of objects: the background picture and the screens that addChild put into
// frames. It passes the events on to the base class and swallows none itself.
bool TQVSIEXMF::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == image1_ && e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        Image1MouseDown(me->button(), me->modifiers());
    } else if (e->type() == QEvent::Close && watched != image1_) {
        // A screen that closes itself leaves its frame hidden; close the frame too
        // once the screen has accepted (a frame closed by its own box is gone by then).
        auto* w = qobject_cast<QWidget*>(watched);
        // The filter sees the close before the screen does, so it is not yet known whether the
        // screen will refuse. The queued call looks afterwards, and it is dropped if the frame has
        // been deleted by then, because the frame is its context object.
        if (auto* sub = w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr)
            QMetaObject::invokeMethod(
                sub,
                [sub] {
                    // Hidden means the screen accepted the close; a screen that refused is still
                    // visible and keeps its frame.
                    if (!sub->widget() || sub->widget()->isHidden())
                        sub->close();
                },
                Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, e);
}

// Ctrl with the right button on the background shows or hides the menu item qv_IMA110F1, for
// numeric user levels up to 2. Other clicks do nothing.
void TQVSIEXMF::Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (button != Qt::RightButton || !(modifiers & Qt::ControlModifier))
        return;
    bool number = false;
    const int level = G_UserLevel.toInt(&number);
    // The number test is needed because toInt gives 0 on failure: an empty or non-numeric level
    // would otherwise pass as a level below 3.
    if (!number || level > 2)
        return;
    // Used without a null test, so the table must keep a row of this name.
    QAction* a = items_.value(QStringLiteral("qv_IMA110F1"));
    a->setVisible(!a->isVisible());
}

// All ways of closing the window end here. The placement is stored first, while the window still
// has its shape, and then the children and separate windows are closed.
void TQVSIEXMF::closeEvent(QCloseEvent* e)
{
    if (shown_)
        keepPlacement();
    // Sends each child its close event, so a screen can still do its own closing work.
    mdiArea_->closeAllSubWindows();
    // Windows of their own (printer settings) close with the main window.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isWindow() && w->isVisible())
            w->close();
    // Accepted without looking at the children: one that refuses to close does not keep the main
    // window open.
    e->accept();
}
