/*
 * Holds the settings of the special report screens in one table and answers their shared questions
 * from it: whether a query may run, from which day it reads, what a header click does and how the
 * combos are filled. The table is built at the first call of Frames and stays unchanged, so the
 * references FrameOf returns remain valid. The query and header rules keep no state: the caller
 * passes its current values and takes the new ones back. FillFrameCombos alone touches widgets,
 * which it finds by object name.
 */
#include "reports/ReportFrame.h"

#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "records/master/RIMOCODMT.h"

#include <QComboBox>
#include <QWidget>

namespace reportframe {

namespace {

using Codes = DoctorCombo::Codes;

// Both ends are included and `more` follows: (0, 6, {9, 11, 12}) gives 0 to 6, then 9, 11 and 12.
QList<int> frameColumns(int from, int to, QList<int> more = {})
{
    QList<int> out;
    for (int c = from; c <= to; ++c)
        out << c;
    return out + more;
}

// Header column to sort key, for the screens that share these positions. A screen with other
// positions spells out its own list.
const QList<QPair<int, QString>> kFramePersonSort = {
    {1, "ORD"}, {2, "PNO"}, {3, "PNM"}, {8, "DPT"}, {9, "CST"}};

QList<Frame> frameTable()
{
    const DoctorCombo dot{.name = QStringLiteral("cbx_doctor"), .group = QStringLiteral("DOT")};
    const QString school = QStringLiteral("학 교 명");
    const QString noSchool = QStringLiteral("학교 정보가 없습니다."), noSchoolName = QStringLiteral("학교명이 없습니다.");
    QList<Frame> t;
    // One variable serves every row. The `f = {}` before each row restores the member defaults;
    // without it a setting such as kindEnabled = false would carry over into the next screen.
    Frame f;

    f = {};  // health certificate
    f.screen = "PRN090F1", f.residentPanel = true, f.kindPreset = "15", f.doctors = {dot};
    f.needsWorkplace = NeedsWorkplace::OverDaysWithoutExaminee, f.sortColumns = kFramePersonSort;
    f.queryOnAnyHeader = true, f.centred = frameColumns(0, 6);
    t << f;

    f = {};  // student result
    f.screen = "PRN100F1", f.workplaceCaption = school, f.kindPreset = "08", f.kindEnabled = false;
    f.doctors = {dot,
                 {.name = QStringLiteral("cbx_dentor"), .group = QStringLiteral("DET"), .codes = Codes::AllByCode}};
    f.needsWorkplace = NeedsWorkplace::OverDaysWithoutExaminee, f.noWorkplaceCode = noSchool;
    f.noWorkplaceName = noSchoolName, f.sortColumns = kFramePersonSort, f.toggleOnAnyHeader = true;
    f.queryOnAnyHeader = true, f.centred = frameColumns(0, 6);
    t << f;

    f = {};  // reading result: the print button keeps its state until a row is clicked
    // With `examinee` off, ListFrom leaves the first day as the screen gives it.
    f.screen = "PRN110F1", f.examinee = false, f.needsWorkplace = NeedsWorkplace::Always;
    f.centred = frameColumns(0, 6), f.quietReset = true, f.checkAfterList = false;
    t << f;

    f = {};  // resident training guidance
    f.screen = "PRN120F1", f.examinee = false, f.codeCombos = false;
    f.doctors = {{.name = QStringLiteral("cbx_doctor"),
                  .group = QStringLiteral("DOT"),
                  .codes = Codes::InUseOfType,
                  .type = QStringLiteral("2")},
                 {.name = QStringLiteral("cbx_docto2"),
                  .group = QStringLiteral("DOT"),
                  .codes = Codes::InUseOfType,
                  .type = QStringLiteral("1")}};
    f.markColumn = 9, f.visibleColumns = 7;
    t << f;

    f = {};  // oral result: as the reading result
    f.screen = "PRN130F1", f.residentPanel = true, f.needsWorkplace = NeedsWorkplace::WithoutExaminee;
    f.centred = frameColumns(0, 6), f.quietReset = true, f.checkAfterList = false;
    t << f;

    f = {};  // checkup confirmation
    f.screen = "PRN140F1", f.examinee = false, f.kindFirstCode = true, f.doctors = {dot}, f.markColumn = -1;
    f.visibleColumns = 7, f.needsWorkplace = NeedsWorkplace::Always;
    f.sortColumns = {{1, "ORD"}, {2, "PNO"}, {3, "PNM"}}, f.toggleOnAnyHeader = true, f.initialKey = "PKG";
    f.centred = frameColumns(0, 5), f.checkWhenEmpty = true;
    t << f;

    f = {};  // cancer-screening result: its headers sort by the column they show
    f.screen = "PRN160F1", f.residentPanel = true, f.kindPreset = "04", f.kindEnabled = false;
    // Makes cbx_docto1 to cbx_docto5. InUse together with choosePrompt is the one combination that
    // frameDoctors hands to kit::FillDoctors.
    for (int organ = 1; organ <= 5; ++organ)
        f.doctors << DoctorCombo{.name = QStringLiteral("cbx_docto%1").arg(organ),
                                 .group = QStringLiteral("CDT"),
                                 .codes = Codes::InUse,
                                 .type = {},
                                 .choosePrompt = true};
    f.visibleColumns = 13;
    f.sortColumns = {{1, "ORD"}, {2, "PNO"}, {3, "PNM"}, {7, "PKG"}, {8, "DOT"}, {11, "DPT"}, {12, "CST"}};
    f.centred = frameColumns(0, 6), f.checkWhenEmpty = true;
    t << f;

    f = {};  // civil-servant result
    f.screen = "PRN170F1", f.residentPanel = true, f.kindPreset = "05", f.kindEnabled = false, f.doctors = {dot};
    // The addition builds a new list, so the shared constant stays as it is for the other rows.
    f.markColumn = -1, f.visibleColumns = 12, f.sortColumns = kFramePersonSort + QList<QPair<int, QString>>{{10, "DOT"}};
    f.centred = frameColumns(0, 6), f.refusalFocus = false;
    t << f;

    f = {};  // radiation-worker sheet
    f.screen = "PRN190F1", f.kindPreset = "16", f.kindEnabled = false, f.doctors = {dot}, f.markColumn = -1;
    f.visibleColumns = 9, f.sortColumns = {{1, "ORD"}, {2, "PNO"}, {3, "PNM"}, {7, "PKG"}, {8, "CST"}};
    f.toggleOnAnyHeader = true, f.centred = frameColumns(0, 6);
    t << f;

    f = {};  // dormitory student physical
    f.screen = "PRN200F1", f.workplaceCaption = school, f.kindPreset = "99", f.doctors = {dot};
    f.visibleColumns = 13, f.needsWorkplace = NeedsWorkplace::OverDaysWithoutExaminee;
    f.noWorkplaceCode = noSchool, f.noWorkplaceName = noSchoolName, f.sortColumns = kFramePersonSort;
    f.toggleOnAnyHeader = true, f.queryOnAnyHeader = true, f.centred = frameColumns(0, 6, {9, 11, 12});
    f.refusalFocus = false, f.checkWhenEmpty = true;
    t << f;
    return t;
}

// A doctor combo without the prompt: the codes as its kind says, the first chosen.
void frameDoctors(QComboBox* combo, const DoctorCombo& d)
{
    if (d.codes == Codes::InUse && d.choosePrompt) {
        kit::FillDoctors(combo, 0, d.group);
        return;
    }
    RIMOCODMT c;
    // An InUse combo without the prompt shares the second query with InUseOfType; its `type` is
    // then the empty default.
    const int n = d.codes == Codes::AllByCode ? c.ListCodes(d.group, {}, QStringLiteral("COD"))
                                              : c.ListUsedInSequence(d.group, {}, d.type, {});
    // The combo is cleared only after this test, so an empty or failed list leaves the entries it
    // already had.
    if (n <= 0)
        return;
    combo->clear();
    for (int i = 0; i < n; ++i) {
        combo->addItem(c.DTLNME[i], c.DTLCOD[i]);
        // The name and the text travel with each entry under their own roles, beside the code as
        // the item's data.
        combo->setItemData(i, c.DTLNME[i], kit::DoctorNameRole);
        combo->setItemData(i, c.DTLTXT[i], kit::DoctorTextRole);
    }
    combo->setCurrentIndex(0);
}

}  // namespace

const QList<Frame>& Frames()
{
    // Built once, at the first call. FrameOf returns references into this list, so it must not be
    // rebuilt or changed later.
    static const QList<Frame> frames = frameTable();
    return frames;
}

const Frame& FrameOf(const QString& screen)
{
    // The frame for an unknown screen has the member defaults, not everything off: `examinee` and
    // `codeCombos` are true, the doctor list is empty and no workplace is needed.
    static const Frame none;
    for (const Frame& f : Frames())
        if (f.screen == screen)
            return f;
    return none;
}

// Fourteen headings in column order, as many as the default visibleColumns of a frame.
const QStringList& WorkplaceVisitHeading()
{
    static const QStringList heading = {"순번",     "진료일자", "수진번호", "수진자명", "성별",     "연령",     "상태",
                                        "묶음명(0)", "부서명",   "사업장명", "상하구분", "검진형태", "검진종류", "검진차수"};
    return heading;
}

// First decides from the frame whether a workplace is needed, then looks for it. The code is
// tested before the name, so with both blank the message about the code is the one returned.
std::optional<qvs::Refused> WorkplaceRefusal(const Frame& f, const QDate& from, const QDate& to, bool examineeGiven,
                                             const QString& code, const QString& name)
{
    bool needed = false;
    switch (f.needsWorkplace) {
    case NeedsWorkplace::Never: needed = false; break;
    case NeedsWorkplace::Always: needed = true; break;
    case NeedsWorkplace::WithoutExaminee: needed = !examineeGiven; break;
    // A query of one day may run for all workplaces: 1 March to 1 March passes without an
    // examinee, 1 March to 2 March asks for a workplace.
    case NeedsWorkplace::OverDaysWithoutExaminee: needed = from != to && !examineeGiven; break;
    }
    if (!needed)
        return std::nullopt;
    if (code.trimmed().isEmpty())
        return f.noWorkplaceCode;
    if (name.trimmed().isEmpty())
        return f.noWorkplaceName;
    return std::nullopt;
}

QDate ListFrom(const Frame& f, const QDate& from, bool examineeGiven)
{
    // A fixed 365 days, not a calendar year: 1 March 2023 gives 1 March 2022, but 1 March 2024
    // gives 2 March 2023 because of the leap day.
    return f.examinee && examineeGiven ? from.addDays(-365) : from;
}

// On PRN160F1 with the state (PNM, A), column 7 gives (PKG, D) and a new query, while column 5,
// which is not listed there, changes nothing. On PRN100F1 column 5 keeps the key but still turns
// the direction and runs the query, by its two "any header" flags.
HeaderClick OnHeaderClick(const Frame& f, int column, const QString& key, const QString& direction)
{
    HeaderClick h{key, direction, false};
    QString listed;
    for (const auto& [c, k] : f.sortColumns)
        if (c == column)
            listed = k;
    if (!listed.isEmpty())
        h.key = listed;
    // Any direction other than "A" becomes "A", an empty one included.
    if (!listed.isEmpty() || f.toggleOnAnyHeader)
        h.direction = direction == u"A" ? QStringLiteral("D") : QStringLiteral("A");
    h.query = !listed.isEmpty() || f.queryOnAnyHeader;
    return h;
}

void FillFrameCombos(const Frame& f, QWidget* screen)
{
    auto combo = [screen](const QString& name) { return screen->findChild<QComboBox*>(name); };
    if (f.codeCombos) {
        // A frame with codeCombos set needs a cbx_knd on its screen, as the pointer is used below
        // without a test.
        QComboBox* knd = combo(QStringLiteral("cbx_knd"));
        kit::FillCodeGroupCombos(combo(QStringLiteral("cbx_sbk")), combo(QStringLiteral("cbx_typ")), knd,
                                 combo(QStringLiteral("cbx_seq")), kit::NoCodes::Keep);
        // The kind is chosen after the group combos are filled, since a preset can only be
        // selected among codes already listed. kindFirstCode wins over a preset when both are set.
        if (f.kindFirstCode)
            kit::FillCodes(knd, QStringLiteral("KND"), kit::FirstEntry::None, kit::NoCodes::Keep);
        else if (!f.kindPreset.isEmpty())
            kit::SelectCode(knd, f.kindPreset);
        knd->setEnabled(f.kindEnabled);
    }
    // A doctor combo that the screen does not have is passed over.
    for (const DoctorCombo& d : f.doctors)
        if (QComboBox* c = combo(d.name))
            frameDoctors(c, d);
}

}  // namespace reportframe
