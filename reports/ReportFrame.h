#pragma once
// The frame the special report screens share, as one table row per screen: its
// filters, code and doctor combos, mark column, the workplace its query needs,
// its header sort and the columns it centres; and the rules that read the row.
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>
#include "platform/core/Refused.h"

class QWidget;

namespace reportframe {

// When a query needs a workplace.
enum class NeedsWorkplace { Never, Always, WithoutExaminee, OverDaysWithoutExaminee };

// A doctor combo: its object name, group, which codes and whether "선택하세요!!!" comes first.
struct DoctorCombo {
    enum Codes { InUse, AllByCode, InUseOfType };
    QString name;
    QString group;
    Codes codes = InUse;
    QString type;  // DTLTYP, for InUseOfType
    bool choosePrompt = false;
};

struct Frame {
    QString screen;                              // "PRN160F1"
    bool examinee = true;                        // ed_pat and its panels
    bool residentPanel = false;                  // pn_res
    QString workplaceCaption = QStringLiteral("사업장명");
    bool codeCombos = true;                      // cbx_sbk, cbx_typ, cbx_knd, cbx_seq
    QString kindPreset;                          // the code chosen in cbx_knd; empty: the prompt
    bool kindFirstCode = false;                  // cbx_knd without prompt, its first code chosen
    bool kindEnabled = true;
    QList<DoctorCombo> doctors;
    int markColumn = 19;                         // -1: no marks
    int visibleColumns = 14;
    NeedsWorkplace needsWorkplace = NeedsWorkplace::Never;
    QString noWorkplaceCode = QStringLiteral("사업장 정보가 없습니다.");
    QString noWorkplaceName = QStringLiteral("사업장명이 없습니다.");
    QList<QPair<int, QString>> sortColumns;      // header column -> sort key
    bool toggleOnAnyHeader = false;              // the direction flips on any header cell
    bool queryOnAnyHeader = false;               // the list runs again on any header cell
    QString initialKey = QStringLiteral("PNM");
    QList<int> centred;                          // columns drawn centred
    // The query on its screen (reports/FrameScreen.h).
    bool refusalFocus = true;                    // a refusal selects the workplace edit
    bool quietReset = false;                     // the grid's reset leaves the current-row check out
    bool checkAfterList = true;                  // the current-row check runs once the rows are in
    bool checkWhenEmpty = false;                 // and once an empty list is told
};

// The ten screens, and one of them by form name (an unknown name gives an empty frame).
const QList<Frame>& Frames();
const Frame& FrameOf(const QString& screen);

// The heading of the visit lists by department and workplace (the health
// certificate, reading and oral result lists), the count in "묶음명(0)".
const QStringList& WorkplaceVisitHeading();

// The message that stops a query for want of a workplace, or empty: `code` the
// trimmed workplace edit, `name` its name panel.
std::optional<qvs::Refused> WorkplaceRefusal(const Frame& f, const QDate& from, const QDate& to, bool examineeGiven,
                                             const QString& code, const QString& name);

// The first day a query reads: a year before `from` for one examinee.
QDate ListFrom(const Frame& f, const QDate& from, bool examineeGiven);

// A click on header cell `column` with the sort state (key, direction): the new
// state and whether the list runs again.
struct HeaderClick {
    QString key, direction;
    bool query = false;
};
HeaderClick OnHeaderClick(const Frame& f, int column, const QString& key, const QString& direction);

// Fills the screen's code and doctor combos (found by object name) as the frame says.
void FillFrameCombos(const Frame& f, QWidget* screen);

}  // namespace reportframe
