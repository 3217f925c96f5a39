// The colorectal, liver and breast tabs of the cancer-screening screens.
#include "screens/results/CancerTabs.h"

#include "app/common/Utilities.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/shell/Messages.h"
#include "platform/grid/StringGrid.h"
#include "screens/results/CancerTabParts.h"
#include "screens/results/QuestionnaireView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace cantab {

namespace {

// Both pages hand this list to boxesWithEntry, so a change here shows on both. It holds nine
// captions, while findingRule() and clear() address ten boxes per prefix; the tenth goes with the
// typed edit whose name ends in 10.
const QStringList& organtabColonOther()
{
    static const QStringList t = {"치핵",   "비특이성 장염", "허혈성 장염",      "궤양성 대장염", "크론병",
                                  "장결핵", "대장 게실증",   "대장 점막하종양", "림프구 증식"};
    return t;
}

// The position is the link to the stored code: caption i labels boxes[i] of a block, whose code is
// codes[i]. "에스 결장" at index 7 therefore stands for "C08", and reordering the list would relabel
// findings already stored.
const QStringList& organtabColonSites()
{
    static const QStringList t = {"회장 말단부", "맹장",    "상행 결장", "간만곡", "횡행 결장",
                                  "비 만곡",     "하행 결장", "에스 결장", "직장",   "항문"};
    return t;
}

// An empty list gets -1, no selection, since index 0 would not exist there.
void organtabToFirst(QComboBox* c) { c->setCurrentIndex(c->count() > 0 ? 0 : -1); }

}  // namespace

// ---- The colorectal tab ----

ColorectalTab::ColorectalTab(QWidget* parent)
    : FindingTab(canrow::OrganRow::Colorectal, canfind::Organ::Colorectal, parent)
{
    setOrgan(QStringLiteral("CCJ"), QStringLiteral("C3"), QStringLiteral("ed_codat4"), QStringLiteral("ed_codat5"));
    // Filled before the pages are built, because buildEnema() names its site boxes from blocks_[0]
    // and buildColonoscopy() from blocks_[1]. findingRule() receives the same index, so the order
    // of the two entries must stay. The boxes and codes lists run in parallel.
    blocks_ = {{.combo = "cbx_cojug1",
                .date = "ed_codat2",
                .ORDTYP = "1",
                .boxes = part::names("cbx_co03", 1, 10),
                .codes = part::names("C", 1, 10),
                .grid = "AdvStringGrid12",
                .add = "bbt_sav101",
                .del = "bbt_del101"},
               {.combo = "cbx_cojug2",
                .date = "ed_codat3",
                .ORDTYP = "2",
                .boxes = part::names("cbx_co05", 1, 10),
                .codes = part::names("C", 1, 10),
                .grid = "AdvStringGrid13",
                .add = "bbt_sav102",
                .del = "bbt_del102"}};
    // Must be in place before histologyPage() is called below, as that call passes nothing itself.
    // The ten cancer texts and four other texts go with the eleven cbx_co06 and five cbx_co07
    // boxes that clear() resets, the last of each going with a typed edit.
    histology_ = {
        .organ = QStringLiteral("co"),
        .biopsy = QStringLiteral("rg_cotyp4"),
        .cancers = QStringLiteral("cbx_co06"),
        .others = QStringLiteral("cbx_co07"),
        .cancerTexts = {"샘암종 (고분화, 중분화, 저분화)", "점액(샘)암종", "반지세포암종", "샘편평상피암종",
                        "편평상피암종", "소세포암종", "수질암종", "미분화암종", "악성림프종", "신경내분비종양"},
        .otherTexts = {"신경내분비종양", "비상피성종양", "항문암", "말단회장부위 암"},
        .cancerCode = QStringLiteral("C06"),
        .knownBox = QStringLiteral("cbx_co0801"),
        .knownText = QStringLiteral("기존 대장암환자"),
        .adviceGrid = QStringLiteral("AdvStringGrid14"),
        .closing = 3};
    fillWithPages(QStringLiteral("PageControl10"),
                  {{buildEnema(), QStringLiteral("TabSheet101"), QStringLiteral("분별잠혈/대장이중조영")},
                   {buildColonoscopy(), QStringLiteral("TabSheet102"), QStringLiteral("대장내시경")},
                   {histologyPage(), QStringLiteral("TabSheet103"), QStringLiteral("조직진단/판정권고")}});
    // From here on the widgets are looked up by name, so the pages have to exist first. clear()
    // comes last because it touches widgets of all three pages.
    wireBlocks();
    connect(get<qview::QuestionGroup>("rg_cotyp1"), &qview::QuestionGroup::picked, this, [this] { testTypeRule(); });
    enterMovesTo(QStringLiteral("ed_co0101"), QStringLiteral("ed_co0102"));
    clear();
}

QWidget* ColorectalTab::buildEnema()
{
    auto* page = new QWidget(this);
    auto* col = new QVBoxLayout(page);
    col->addWidget(part::row(page, {dateLabel(QStringLiteral("Panel68"), QStringLiteral("분별잠혈"), QStringLiteral("ed_codat1")),
                                    dateEdit(QStringLiteral("ed_codat1"), QStringLiteral("dtp_codat1")),
                                    clickable(QStringLiteral("Panel74"), QStringLiteral("검사구분"),
                                              [this] {
                                                  // With the choice taken back the index is -1, which
                                                  // testTypeRule() treats like the quantitative test,
                                                  // so both value edits open again.
                                                  get<qview::QuestionGroup>("rg_cotyp1")->setItemIndex(-1);
                                                  testTypeRule();
                                              }),
                                    radios(QStringLiteral("rg_cotyp1"), {QStringLiteral("정성검사"), QStringLiteral("정량검사")}, 2),
                                    radios(QStringLiteral("rg_cotyp2"), {QStringLiteral("음성"), QStringLiteral("양성")}, 2)}));
    col->addWidget(part::row(page, {caption(QStringLiteral("검사결과: (")), edit(QStringLiteral("ed_co0101")),
                                    caption(QStringLiteral("ng/ml) [기준치: (")), edit(QStringLiteral("ed_co0102")),
                                    caption(QStringLiteral("ng/ml 이상)]"))}));
    col->addWidget(part::row(page, {dateLabel(QStringLiteral("Panel75"), QStringLiteral("대장조영"), QStringLiteral("ed_codat2")),
                                    dateEdit(QStringLiteral("ed_codat2"), QStringLiteral("dtp_codat2")),
                                    caption(QStringLiteral("판독소견")), combo(QStringLiteral("cbx_cojug1")),
                                    caption(QStringLiteral("대장용종(크기:")), edit(QStringLiteral("ed_cojug1"), false),
                                    caption(QStringLiteral("mm)"))}));
    col->addWidget(boxesWithEntry(page, QStringLiteral("cbx_co02"), organtabColonOther(), 6));
    QList<QWidget*> sites;
    // The box takes its name from the block and its caption from the same index, which keeps tick,
    // caption and stored code in step.
    for (int i = 0; i < 10; ++i)
        sites << box(blocks_[0].boxes[i], organtabColonSites()[i]);
    col->addWidget(part::row(page, {caption(QStringLiteral("병변위치")), part::boxGrid(page, sites, 5),
                                    caption(QStringLiteral("(3개까지)"))}));
    col->addLayout(findingGrid(blocks_[0], QStringLiteral("판독소견(0)"), page), 1);
    col->addWidget(part::row(page, {clickable(QStringLiteral("Panel78"), QStringLiteral("대장내시경"),
                                              [this] { get<qview::QuestionGroup>("rg_cotyp3")->setItemIndex(-1); }),
                                    radios(QStringLiteral("rg_cotyp3"), {QStringLiteral("필요"), QStringLiteral("불필요")}, 2)}));
    return page;
}

QWidget* ColorectalTab::buildColonoscopy()
{
    auto* page = new QWidget(this);
    auto* col = new QVBoxLayout(page);
    col->addWidget(part::row(page, {dateLabel(QStringLiteral("Panel80"), QStringLiteral("대장내시경"), QStringLiteral("ed_codat3")),
                                    dateEdit(QStringLiteral("ed_codat3"), QStringLiteral("dtp_codat3")),
                                    caption(QStringLiteral("관찰소견")), combo(QStringLiteral("cbx_cojug2"))}));
    // Clicking the label is the way to take back a resection answer, as a radio group by itself
    // offers no empty choice. The group starts disabled and is opened by findingRule() for a
    // polyp.
    col->addWidget(part::row(page, {clickable(QStringLiteral("Label96"), QStringLiteral("대장용종(크기:"),
                                              [this] { get<qview::QuestionGroup>("rg_cojug2")->setItemIndex(-1); }),
                                    edit(QStringLiteral("ed_cojug2"), false), caption(QStringLiteral("mm / 절제처치:")),
                                    radios(QStringLiteral("rg_cojug2"), {QStringLiteral("실시"), QStringLiteral("미실시")}, 2, false),
                                    caption(QStringLiteral(")"))}));
    col->addWidget(boxesWithEntry(page, QStringLiteral("cbx_co04"), organtabColonOther(), 6));
    QList<QWidget*> sites;
    for (int i = 0; i < 10; ++i)
        sites << box(blocks_[1].boxes[i], organtabColonSites()[i]);
    col->addWidget(part::row(page, {caption(QStringLiteral("병변위치")), part::boxGrid(page, sites, 5),
                                    caption(QStringLiteral("(3개까지)"))}));
    col->addLayout(findingGrid(blocks_[1], QStringLiteral("관찰소견(0)"), page), 1);
    col->addWidget(part::row(page, {clickable(QStringLiteral("Panel83"), QStringLiteral("조직진단"),
                                              [this] { get<qview::QuestionGroup>("rg_cotyp4")->setItemIndex(-1); }),
                                    radios(QStringLiteral("rg_cotyp4"), {QStringLiteral("필요"), QStringLiteral("불필요")}, 2)}));
    return page;
}

// Opens or closes the result and cut-off edits by the chosen test type. Index 0, the qualitative
// test, closes them; index 1 and also -1, no choice, open them. clear() calls it directly after
// presetting the type, before it writes the edits.
void ColorectalTab::testTypeRule()
{
    // The qualitative test has no value and no cut-off.
    const bool quantitative = get<qview::QuestionGroup>("rg_cotyp1")->itemIndex() != 0;
    for (const char* e : {"ed_co0101", "ed_co0102"}) {
        auto* edit = get<QLineEdit>(QLatin1String(e));
        // Opening changes just the enabled state and the base colour, so whatever was typed stays.
        // setOpen() is not used for it; methodRule() on the liver tab has to save and restore the
        // text around that call.
        if (quantitative) {
            edit->setEnabled(true);
            QPalette p = edit->palette();
            p.setColor(QPalette::Base, Qt::white);
            edit->setPalette(p);
        } else {
            setOpen(edit, false);
        }
    }
}

// Resets the details of one block and then opens those its chosen code calls for. "C02" opens the
// polyp size, and on the colonoscopy page the resection choice too; "C99" opens the ten boxes of
// other findings; other codes leave the details closed. Block 0 is the enema page, block 1 the
// colonoscopy page.
void ColorectalTab::findingRule(int block)
{
    const bool reading = block == 0;
    const QString code = kit::ComboCode(get<QComboBox>(blocks_[size_t(block)].combo));
    const QString size = reading ? QStringLiteral("ed_cojug1") : QStringLiteral("ed_cojug2");
    const QString prefix = reading ? QStringLiteral("cbx_co02") : QStringLiteral("cbx_co04");
    // The closing comes before the code is looked at, so switching from "C99" to "C02" cannot
    // leave ticks of the former finding behind.
    setOpen(get<QLineEdit>(size), false);
    if (!reading) {
        auto* resection = get<qview::QuestionGroup>("rg_cojug2");
        resection->setItemIndex(-1);
        resection->setEnabled(false);
    }
    for (const QString& b : part::names(prefix, 1, 10)) {
        setTicked(get<QCheckBox>(b), false);
        get<QCheckBox>(b)->setEnabled(false);
    }
    // The typed edit is closed here whatever the code, and this method does not open it again,
    // even for "C99".
    setOpen(get<QLineEdit>(reading ? QStringLiteral("ed_co0210") : QStringLiteral("ed_co0410")), false);
    if (code == u"C02") {
        setOpen(get<QLineEdit>(size), true);
        if (!reading)
            get<qview::QuestionGroup>("rg_cojug2")->setEnabled(true);
    } else if (code == u"C99") {
        for (const QString& b : part::names(prefix, 1, 10))
            get<QCheckBox>(b)->setEnabled(true);
    }
}

// Puts the tab in its starting state in two passes: first the presets of the entry screen
// (quantitative test, negative result, colonoscopy and biopsy not needed, cut-off 40), then, on
// the doctor's screen, their removal. The constructor relies on it for the first state as well.
void ColorectalTab::clear()
{
    FindingTab::clear();
    get<qview::QuestionGroup>("rg_cotyp1")->setItemIndex(1);
    // Called while index 1 is set, so the edits are open before the result is emptied and the
    // cut-off written a few lines down.
    testTypeRule();
    get<qview::QuestionGroup>("rg_cotyp2")->setItemIndex(0);
    get<qview::QuestionGroup>("rg_cotyp3")->setItemIndex(1);
    {
        auto* biopsy = get<qview::QuestionGroup>("rg_cotyp4");
        // Signals are held so that the preset cannot pass for a biopsy answer picked by the user.
        const QSignalBlocker quiet(biopsy);
        biopsy->setItemIndex(1);
    }
    get<qview::QuestionGroup>("rg_cojug2")->setItemIndex(-1);
    get<qview::QuestionGroup>("rg_cojug2")->setEnabled(false);
    get<QLineEdit>("ed_co0101")->clear();
    get<QLineEdit>("ed_co0102")->setText(QStringLiteral("40"));
    // The two histology combos start closed on the entry screen; the doctor's pass at the end
    // opens them again.
    for (const char* name : {"cbx_cojug3", "cbx_cojug4"}) {
        organtabToFirst(get<QComboBox>(QLatin1String(name)));
        get<QComboBox>(QLatin1String(name))->setEnabled(false);
    }
    for (const char* e : {"ed_cojug1", "ed_cojug2", "ed_cojug5", "ed_co0210", "ed_co0410", "ed_co0611", "ed_co0705"})
        setOpen(get<QLineEdit>(QLatin1String(e)), false);
    // Covers the ten boxes of each page's other findings, the eleven cancer boxes and the five
    // other histology boxes. Each is unticked before it is disabled, so no hidden tick survives
    // into the next examinee.
    for (const QString& b : part::names("cbx_co02", 1, 10) + part::names("cbx_co04", 1, 10) +
                                part::names("cbx_co06", 1, 11) + part::names("cbx_co07", 1, 5)) {
        setTicked(get<QCheckBox>(b), false);
        get<QCheckBox>(b)->setEnabled(false);
    }
    setTicked(get<QCheckBox>("cbx_co0801"), false);
    if (!judging_)
        return;
    // The doctor's screen presets no answer: no test type, result or biopsy
    // choice, both quantities closed and the histology combos open.
    for (const char* g : {"rg_cotyp1", "rg_cotyp2", "rg_cotyp3", "rg_cotyp4"}) {
        auto* group = get<qview::QuestionGroup>(QLatin1String(g));
        // Held signals matter for rg_cotyp1: its picked signal leads to testTypeRule(), which
        // would open both value edits at index -1, while this screen wants them closed.
        const QSignalBlocker quiet(group);
        group->setItemIndex(-1);
    }
    setOpen(get<QLineEdit>("ed_co0101"), false);
    setOpen(get<QLineEdit>("ed_co0102"), false);
    for (const char* name : {"cbx_cojug3", "cbx_cojug4"})
        get<QComboBox>(QLatin1String(name))->setEnabled(true);
}

void ColorectalTab::fillCodeLists()
{
    // Both finding combos draw on the same "CC1" list, so one code means the same finding on the
    // enema and the colonoscopy page, and findingRule() can test both alike.
    fillOrganCodes({{get<QComboBox>("cbx_cojug1"), "CC1"}, {get<QComboBox>("cbx_cojug2"), "CC1"},
                    {get<QComboBox>("cbx_cojug3"), "CC3"}, {get<QComboBox>("cbx_cojug4"), "CC4"}},
                   QStringLiteral("cbx_cojug5"));
}

// ---- The liver tab ----

LiverTab::LiverTab(QWidget* parent) : FindingTab(canrow::OrganRow::Liver, canfind::Organ::Liver, parent)
{
    setOrgan(QStringLiteral("HCJ"), QStringLiteral("C4"), QStringLiteral("ed_hcdat4"), QStringLiteral("ed_hcdat5"));
    // The liver has a single finding block, hence findingRule() ignores its argument and
    // pickFinding() calls it with 0. The list must be filled before buildUltrasound(), which names
    // the segment boxes from it.
    blocks_ = {{.combo = "cbx_hcjug1",
                .date = "ed_hcdat2",
                .ORDTYP = "1",
                .boxes = part::names("cbx_hc04", 1, 8),
                .codes = part::names("C", 1, 8),
                .grid = "AdvStringGrid15",
                .add = "bbt_sav111",
                .del = "bbt_del111"}};
    fillWithPages(QStringLiteral("PageControl11"),
                  {{buildUltrasound(), QStringLiteral("TabSheet111"), QStringLiteral("혈청알파태아단백/간초음파")},
                   {buildDisease(), QStringLiteral("TabSheet112"), QStringLiteral("간장질환/판정권고")}});
    wireBlocks();
    // These rules run on picks made in the groups. clear() holds the same signals back and sets
    // the dependent widgets by hand, so a new dependency added to one of the rules needs its
    // counterpart there.
    connect(get<qview::QuestionGroup>("rg_hctp51"), &qview::QuestionGroup::picked, this, [this] { methodRule(); });
    connect(get<qview::QuestionGroup>("rg_hctp11"), &qview::QuestionGroup::picked, this, [this] { hepatitisRule(1); });
    connect(get<qview::QuestionGroup>("rg_hctp21"), &qview::QuestionGroup::picked, this, [this] { hepatitisRule(2); });
    enterMovesTo(QStringLiteral("ed_hc0101"), QStringLiteral("ed_hc0102"));
    enterMovesTo(QStringLiteral("ed_hc0201"), QStringLiteral("ed_hc0202"));
    enterMovesTo(QStringLiteral("ed_hc0501"), QStringLiteral("ed_hc0502"));
    clear();
}

QWidget* LiverTab::buildUltrasound()
{
    auto* page = new QWidget(this);
    auto* col = new QVBoxLayout(page);
    // The two helpers are captured by value in the click handlers below, because the handlers run
    // long after this method has returned.
    auto group = [this](const char* name) { return get<qview::QuestionGroup>(QLatin1String(name)); };
    auto closeQuantity = [this] {
        setOpen(get<QLineEdit>("ed_hc0501"), false);
        setOpen(get<QLineEdit>("ed_hc0502"), false);
    };
    col->addWidget(part::row(page, {dateLabel(QStringLiteral("Panel104"), QStringLiteral("알파태아"), QStringLiteral("ed_hcdat3")),
                                    dateEdit(QStringLiteral("ed_hcdat3"), QStringLiteral("dtp_hcdat3"), {QStringLiteral("ed_hcdat2")}),
                                    clickable(QStringLiteral("Panel105"), QStringLiteral("검사구분"),
                                              [group, closeQuantity] {
                                                  // methodRule() takes index -1 for the quantitative
                                                  // branch and would open its widgets. Disabling the
                                                  // groups and closing the edits therefore comes after
                                                  // the reset, so the page ends with neither method
                                                  // open.
                                                  for (const char* g : {"rg_hctp51", "rg_hctp52", "rg_hctp53"})
                                                      group(g)->setItemIndex(-1);
                                                  group("rg_hctp52")->setEnabled(false);
                                                  group("rg_hctp53")->setEnabled(false);
                                                  closeQuantity();
                                              }),
                                    radios(QStringLiteral("rg_hctp51"), {QStringLiteral("정성법"), QStringLiteral("정량법")}, 2)}));
    col->addWidget(part::row(page, {clickable(QStringLiteral("Panel106"), QStringLiteral("정 성 법"),
                                              [group] { group("rg_hctp52")->setItemIndex(-1); }),
                                    radios(QStringLiteral("rg_hctp52"), {QStringLiteral("음성"), QStringLiteral("양성")}, 2, false)}));
    col->addWidget(part::row(page, {clickable(QStringLiteral("Panel107"), QStringLiteral("정 량 법"),
                                              [group, closeQuantity] {
                                                  // Takes back the unit and closes both edits but
                                                  // leaves the method choice as it is; picking a
                                                  // method again runs methodRule(), which reopens
                                                  // them.
                                                  group("rg_hctp53")->setItemIndex(-1);
                                                  closeQuantity();
                                              }),
                                    caption(QStringLiteral("1. 검사결과: (")), edit(QStringLiteral("ed_hc0501"), false),
                                    caption(QStringLiteral(")   2. 검사단위:")),
                                    radios(QStringLiteral("rg_hctp53"), {QStringLiteral("ng/ml"), QStringLiteral("IU/ml")}, 2, false),
                                    caption(QStringLiteral("3. 검사기관 기준치: (")), edit(QStringLiteral("ed_hc0502"), false),
                                    caption(QStringLiteral(")이하"))}));
    col->addWidget(part::row(page, {dateLabel(QStringLiteral("Panel97"), QStringLiteral("간초음파"), QStringLiteral("ed_hcdat2")),
                                    dateEdit(QStringLiteral("ed_hcdat2"), QStringLiteral("dtp_hcdat2"), {QStringLiteral("ed_hcdat3")}),
                                    caption(QStringLiteral("관찰소견")), combo(QStringLiteral("cbx_hcjug1"))}));
    col->addWidget(part::row(page, {caption(QStringLiteral("양성질환"), QStringLiteral("Panel99")),
                                    box(QStringLiteral("cbx_hctp31"), QStringLiteral("혈관종"), false),
                                    box(QStringLiteral("cbx_hctp32"), QStringLiteral("간 낭종"), false),
                                    box(QStringLiteral("cbx_hctp33"), QStringLiteral("지방간"), false)}));
    col->addWidget(part::row(page, {caption(QStringLiteral("간암의심"), QStringLiteral("Panel100")),
                                    radios(QStringLiteral("rg_hctp41"),
                                           {QStringLiteral("단발성 결절형"), QStringLiteral("다발성 결정형"),
                                            QStringLiteral("대종괴형"), QStringLiteral("미만형")},
                                           4, false)}));
    static const QStringList segments = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ"};
    QList<QWidget*> sites;
    // Segment i carries codes[i] of the block, so "Ⅳ" at index 3 stands for "C04". The boxes start
    // disabled and are opened for "C06" alone.
    for (int i = 0; i < 8; ++i)
        sites << box(blocks_[0].boxes[i], segments[i], false);
    sites << caption(QStringLiteral("(3개까지)"))
          << radios(QStringLiteral("rg_hctp42"), {QStringLiteral("<2cm"), QStringLiteral("2cm~5cm"), QStringLiteral("≥5cm")}, 3,
                    false);
    col->addWidget(part::row(page, sites));
    // A braced list is evaluated from left to right, so directEntry has already made ed_hc0505
    // when the last entry looks it up. Swapping the two would search for an edit that does not
    // exist yet.
    col->addWidget(part::row(page, {caption(QStringLiteral("기    타"), QStringLiteral("Panel102")),
                                    box(QStringLiteral("cbx_hc0501"), QStringLiteral("담관확장"), false),
                                    box(QStringLiteral("cbx_hc0502"), QStringLiteral("간내석회화"), false),
                                    box(QStringLiteral("cbx_hc0503"), QStringLiteral("복수"), false),
                                    box(QStringLiteral("cbx_hc0504"), QStringLiteral("비장종대"), false),
                                    directEntry(QStringLiteral("cbx_hc0505"), QStringLiteral("ed_hc0505"),
                                                QStringLiteral("직접기입(            )"), false),
                                    get<QLineEdit>("ed_hc0505")}));
    col->addLayout(findingGrid(blocks_[0], QStringLiteral("관찰소견(0)"), page), 1);
    return page;
}

QWidget* LiverTab::buildDisease()
{
    auto* page = new QWidget(this);
    auto* col = new QVBoxLayout(page);
    auto group = [this](const char* name) { return get<qview::QuestionGroup>(QLatin1String(name)); };
    col->addWidget(part::row(page, {dateLabel(QStringLiteral("Panel93"), QStringLiteral("간장질환"), QStringLiteral("ed_hcdat1")),
                                    dateEdit(QStringLiteral("ed_hcdat1"), QStringLiteral("dtp_hcdat1")),
                                    caption(QStringLiteral("ALT(SGPT)")), edit(QStringLiteral("ed_hcsgpt")),
                                    caption(QStringLiteral("U/L"))}));
    // One row of the hepatitis part: the object names and captions in which the B and C tests
    // differ. The members point to string literals, which live as long as the program, so a copy
    // of the struct can be kept freely.
    struct Hepatitis {
        const char *panel, *title, *kind, *result, *antigen, *value, *reference;
    };
    const Hepatitis parts[] = {
        {.panel = "Panel95",
         .title = "B형 간염",
         .kind = "rg_hctp11",
         .result = "rg_hctp12",
         .antigen = "표면항원(HBsAg)",
         .value = "ed_hc0101",
         .reference = "ed_hc0102"},
        {.panel = "Panel96",
         .title = "C형 간염",
         .kind = "rg_hctp21",
         .result = "rg_hctp22",
         .antigen = "항체(Anti-HCV Ab)",
         .value = "ed_hc0201",
         .reference = "ed_hc0202"},
    };
    // Builds two widget rows per test. The click handler copies h instead of referring to it,
    // because the table is local and gone by the time a label is pressed.
    for (const Hepatitis& h : parts) {
        const bool b = qstrcmp(h.kind, "rg_hctp11") == 0;
        col->addWidget(part::row(
            page, {clickable(QLatin1String(h.panel), QString::fromUtf8(h.title),
                             [this, group, h, b] {
                                 group(h.kind)->setItemIndex(-1);
                                 group(h.result)->setItemIndex(-1);
                                 // The B label leaves its edits; the C label closes its own.
                                 if (!b) {
                                     setOpen(get<QLineEdit>(QLatin1String(h.value)), false);
                                     setOpen(get<QLineEdit>(QLatin1String(h.reference)), false);
                                 }
                             }),
                   radios(QLatin1String(h.kind), {QStringLiteral("일반"), QStringLiteral("정밀")}, 2),
                   caption(QString::fromUtf8(h.antigen)),
                   radios(QLatin1String(h.result), {QStringLiteral("음성(Non-reactive)"), QStringLiteral("양성(Reactive)")}, 2)}));
        col->addWidget(part::row(page, {caption(QStringLiteral("검사결과: (")), edit(QLatin1String(h.value)),
                                        caption(QStringLiteral(") 검사기관 기준치: (")), edit(QLatin1String(h.reference)),
                                        caption(QStringLiteral(")이하"))}));
    }
    col->addWidget(part::row(page, {judgement(QStringLiteral("cbx_hcjug2"), QStringLiteral("ed_hcjug2"),
                                              {QStringLiteral("C19"), QStringLiteral("C99")}),
                                    box(QStringLiteral("cbx_hc0601"), QStringLiteral("기존 간암환자"))}));
    col->addWidget(advice(QStringLiteral("AdvStringGrid16"), QStringLiteral("mm_hctext"), QStringLiteral("pn_hcjugc"),
                          QStringLiteral("pn_hcjugm")),
                   1);
    col->addWidget(closing(4));
    return page;
}

// Disables the details first and then opens the set that belongs to the chosen code: "C05" the
// three benign boxes, "C06" both nodule groups and the eight segments, "C99" the five other
// findings. Unlike the colorectal rule it leaves ticks alone, which lets pickFinding() tick the
// boxes first and call this afterwards.
void LiverTab::findingRule(int)
{
    const QStringList benign = {"cbx_hctp31", "cbx_hctp32", "cbx_hctp33"};
    const QStringList segments = part::names("cbx_hc04", 1, 8), others = part::names("cbx_hc05", 1, 5);
    // Every detail closed, its ticks and choices kept.
    for (const QString& b : benign + segments + others)
        get<QCheckBox>(b)->setEnabled(false);
    for (const char* g : {"rg_hctp41", "rg_hctp42"})
        get<qview::QuestionGroup>(QLatin1String(g))->setEnabled(false);
    const QString code = kit::ComboCode(get<QComboBox>("cbx_hcjug1"));
    auto* typed = get<QLineEdit>("ed_hc0505");
    if (code == u"C05") {
        for (const QString& b : benign)
            get<QCheckBox>(b)->setEnabled(true);
    } else if (code == u"C06") {
        for (const char* g : {"rg_hctp41", "rg_hctp42"})
            get<qview::QuestionGroup>(QLatin1String(g))->setEnabled(true);
        for (const QString& b : segments)
            get<QCheckBox>(b)->setEnabled(true);
    } else if (code == u"C99") {
        for (const QString& b : others)
            get<QCheckBox>(b)->setEnabled(true);
    }
    // The typed finding stays with its ticked box while "C99" is chosen.
    if (code != u"C99" || !get<QCheckBox>("cbx_hc0505")->isChecked())
        setOpen(typed, false);
    else
        setOpen(typed, true);
}

// Keeps the alpha-fetoprotein widgets to one method at a time. Index 0 opens the negative/positive
// choice and closes unit and values; index 1, or no choice, does the reverse. The answer of the
// method left behind is dropped, so no result of the other kind remains.
void LiverTab::methodRule()
{
    auto* qualitative = get<qview::QuestionGroup>("rg_hctp52");
    auto* unit = get<qview::QuestionGroup>("rg_hctp53");
    if (get<qview::QuestionGroup>("rg_hctp51")->itemIndex() == 0) {
        qualitative->setEnabled(true);
        // The unit is taken back as well, since it would mean nothing beside a qualitative answer.
        unit->setItemIndex(-1);
        unit->setEnabled(false);
        setOpen(get<QLineEdit>("ed_hc0501"), false);
        setOpen(get<QLineEdit>("ed_hc0502"), false);
        return;
    }
    qualitative->setItemIndex(-1);
    qualitative->setEnabled(false);
    unit->setEnabled(true);
    for (const char* e : {"ed_hc0501", "ed_hc0502"}) {
        auto* edit = get<QLineEdit>(QLatin1String(e));
        // The text is read before setOpen() and put back after it, so a typed value or the preset
        // cut-off "12" survives the opening whatever that call does to the text.
        const QString kept = edit->text();
        setOpen(edit, true);
        edit->setText(kept);
    }
}

// Opens the value and reference edits of one hepatitis test when its precise kind is picked; 1
// means B, another number means C. The general kind and an empty choice both close them, as the
// test for index 1 shows.
void LiverTab::hepatitisRule(int which)
{
    const bool b = which == 1;
    auto* value = get<QLineEdit>(b ? QStringLiteral("ed_hc0101") : QStringLiteral("ed_hc0201"));
    auto* reference = get<QLineEdit>(b ? QStringLiteral("ed_hc0102") : QStringLiteral("ed_hc0202"));
    if (get<qview::QuestionGroup>(b ? QStringLiteral("rg_hctp11") : QStringLiteral("rg_hctp21"))->itemIndex() != 1) {
        setOpen(value, false);
        setOpen(reference, false);
        return;
    }
    for (QLineEdit* e : {value, reference}) {
        // Value and reference are kept across the opening. The reference may still be replaced
        // below, but if HepatitisReference finds nothing, the kept text is what remains.
        const QString kept = e->text();
        setOpen(e, true);
        e->setText(kept);
    }
    // The precise test shows the institution's reference of the item.
    if (const auto r = canrow::HepatitisReference(defaults_.EXAMYY, b ? QStringLiteral("C4801") : QStringLiteral("C4872"),
                                                  defaults_.sex))
        reference->setText(*r);
}

// Removes the current finding and then clears the details that belonged to its code. Nothing on
// the page changes if removeCurrent gives nothing or the visit is already judged. Otherwise the
// grid is reloaded and its current row picked again, whether or not the change came back as Done.
void LiverTab::removeFinding(const FindingBlock& b)
{
    const auto removed = removeCurrent(b);
    if (!removed)
        return;
    if (removed->change == canfind::Change::Judged) {
        qvs::showMessage(this, QStringLiteral("판정 완료된 자료는 수정할 수 없습니다."));
        return;
    }
    const QString& code = removed->code;
    // The details of the finding go with it.
    if (code == u"C05") {
        for (const char* c : {"cbx_hctp31", "cbx_hctp32", "cbx_hctp33"})
            setTicked(get<QCheckBox>(QLatin1String(c)), false);
    } else if (code == u"C06") {
        for (const char* n : {"rg_hctp41", "rg_hctp42"}) {
            get<qview::QuestionGroup>(QLatin1String(n))->setItemIndex(-1);
            get<qview::QuestionGroup>(QLatin1String(n))->setEnabled(false);
        }
        for (const QString& c : b.boxes)
            setTicked(get<QCheckBox>(c), false);
    } else if (code == u"C99") {
        for (const QString& c : part::names("cbx_hc05", 1, 5))
            setTicked(get<QCheckBox>(c), false);
        setOpen(get<QLineEdit>("ed_hc0505"), false);
    }
    if (removed->change == canfind::Change::Done)
        emit status(removed->name + QStringLiteral(" 자료가 제외 되었습니다."));
    // The reload comes first because pickFinding() reads code and details from the grid's cells.
    loadFindings(b);
    pickFinding(b);
}

// Carries the grid's current row back into the widgets. Column 1 holds the date, column 10 the
// code, column 21 the details packed in one text and column 22 the typed finding. Combo and ticks
// are set first, and the rule that opens the matching widgets runs last.
void LiverTab::pickFinding(const FindingBlock& b)
{
    const int r = pickCurrent(b);
    if (r < 0)
        return;
    const StringGrid* g = get<StringGrid>(b.grid);
    // The grid shows the date with dashes, the edit takes it without them.
    get<QLineEdit>(b.date)->setText(QString(g->cells(1, r)).remove(u'-').trimmed());
    const QString code = g->cells(10, r).trimmed();
    kit::SelectCode(get<QComboBox>(b.combo), code);
    const QString detail = g->cells(21, r).trimmed();
    if (code == u"C05") {
        const QStringList benign = {"cbx_hctp31", "cbx_hctp32", "cbx_hctp33"};
        // Each box reads the character at its own position, the first for 혈관종, the second for 간
        // 낭종, the third for 지방간. Past the end of a shorter text mid() gives an empty string.
        for (int i = 0; i < benign.size(); ++i)
            setTicked(get<QCheckBox>(benign[i]), IsYes(detail.mid(i, 1)));
    } else if (code == u"C06") {
        // A type other than 1 to 4 selects nothing.
        bool ok = false;
        const int n = detail.toInt(&ok);
        // The stored type counts from 1 and the group from 0, so "3" selects index 2, 대종괴형.
        get<qview::QuestionGroup>("rg_hctp41")->setItemIndex(ok && n >= 1 && n <= 4 ? n - 1 : -1);
    } else if (code == u"C99") {
        const QStringList others = part::names("cbx_hc05", 1, 5);
        for (int i = 0; i < others.size(); ++i)
            setTicked(get<QCheckBox>(others[i]), IsYes(detail.mid(i, 1)));
        get<QLineEdit>("ed_hc0505")->setText(g->cells(22, r).trimmed());
    }
    // The picked finding's own segments: ticked ones are what "추가" stores under it.
    const QStringList stored = canfind::StoredSites(findings_, visit_, b.ORDTYP, code);
    for (int i = 0; i < b.codes.size(); ++i)
        if (stored.contains(b.codes[i]))
            setTicked(get<QCheckBox>(b.boxes[i]), true);
    // Called last because it reads both the code in the combo and the tick of cbx_hc0505 to decide
    // which widgets are open.
    findingRule(0);
}

// Starts the tab afresh: first the entry screen's presets, with both hepatitis tests precise, the
// quantitative method, the unit ng/ml and the cut-off 12, then their removal on the doctor's
// screen. The groups that have rules attached are set with their signals held.
void LiverTab::clear()
{
    FindingTab::clear();
    get<QLineEdit>("ed_hcsgpt")->clear();
    for (const char* g : {"rg_hctp11", "rg_hctp21"}) {
        auto* kind = get<qview::QuestionGroup>(QLatin1String(g));
        // Without the blocker hepatitisRule() would look up a reference from defaults_ while the
        // tab is being emptied, and fill the edit with it.
        const QSignalBlocker quiet(kind);
        kind->setItemIndex(1);
    }
    for (const char* g : {"rg_hctp12", "rg_hctp22"})
        get<qview::QuestionGroup>(QLatin1String(g))->setItemIndex(-1);
    for (const char* e : {"ed_hc0101", "ed_hc0102", "ed_hc0201", "ed_hc0202", "ed_hc0501", "ed_hc0502"}) {
        // Opened here by hand, as the held signals keep the rules from doing it. The edits are
        // emptied afterwards, and the cut-off is written further down, once this loop is through.
        setOpen(get<QLineEdit>(QLatin1String(e)), true);
        get<QLineEdit>(QLatin1String(e))->clear();
    }
    for (const QString& b : QStringList{"cbx_hctp31", "cbx_hctp32", "cbx_hctp33"} + part::names("cbx_hc04", 1, 8) +
                                part::names("cbx_hc05", 1, 5)) {
        setTicked(get<QCheckBox>(b), false);
        get<QCheckBox>(b)->setEnabled(false);
    }
    for (const char* g : {"rg_hctp41", "rg_hctp42"}) {
        get<qview::QuestionGroup>(QLatin1String(g))->setItemIndex(-1);
        get<qview::QuestionGroup>(QLatin1String(g))->setEnabled(false);
    }
    setOpen(get<QLineEdit>("ed_hc0505"), false);
    setOpen(get<QLineEdit>("ed_hcjug2"), false);
    {
        auto* method = get<qview::QuestionGroup>("rg_hctp51");
        // methodRule() does not run for this preset, so the lines after it set what that rule
        // would: the qualitative choice empty and disabled, the unit enabled.
        const QSignalBlocker quiet(method);
        method->setItemIndex(1);
    }
    get<qview::QuestionGroup>("rg_hctp52")->setItemIndex(-1);
    get<qview::QuestionGroup>("rg_hctp52")->setEnabled(false);
    get<qview::QuestionGroup>("rg_hctp53")->setItemIndex(0);
    get<qview::QuestionGroup>("rg_hctp53")->setEnabled(true);
    get<QLineEdit>("ed_hc0502")->setText(QStringLiteral("12"));
    setTicked(get<QCheckBox>("cbx_hc0601"), false);
    if (!judging_)
        return;
    // The doctor's screen presets no answer: no test kinds or method, the value
    // edits closed, no unit.
    for (const char* g : {"rg_hctp11", "rg_hctp21", "rg_hctp51", "rg_hctp53"}) {
        auto* group = get<qview::QuestionGroup>(QLatin1String(g));
        // At index -1 methodRule() would open the quantity edits, so the signals stay held and the
        // widgets are closed explicitly below.
        const QSignalBlocker quiet(group);
        group->setItemIndex(-1);
    }
    get<qview::QuestionGroup>("rg_hctp53")->setEnabled(false);
    for (const char* e : {"ed_hc0101", "ed_hc0102", "ed_hc0201", "ed_hc0202", "ed_hc0501", "ed_hc0502"})
        setOpen(get<QLineEdit>(QLatin1String(e)), false);
}

void LiverTab::fillCodeLists()
{
    fillOrganCodes({{get<QComboBox>("cbx_hcjug1"), "HC1"}}, QStringLiteral("cbx_hcjug2"));
}

// ---- The breast tab ----

namespace {

// A site marker over the diagram: an outline, filled red while its box is ticked;
// a press flips the box.
class OrgantabMarker : public QWidget {
public:
    // The marker keeps no state of its own: the box decides the fill and the marker repaints when
    // it is toggled, so ticks set by code show too. It does not own the box, which must outlive
    // it. With the marker as the connection's context, the link ends when the marker goes.
    OrgantabMarker(const QString& name, QCheckBox* box, QWidget* parent) : QWidget(parent), box_(box)
    {
        setObjectName(name);
        setFixedSize(20, 20);
        setCursor(Qt::PointingHandCursor);
        QObject::connect(box, &QCheckBox::toggled, this, [this] { update(); });
    }
    bool filled() const { return box_->isChecked(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(filled() ? QBrush(Qt::red) : QBrush(Qt::NoBrush));
        // The half-pixel inset keeps the one-pixel outline inside the 20 by 20 widget, where its
        // edge would otherwise be cut off.
        p.drawRoundedRect(QRectF(0.5, 0.5, 19, 19), 5, 5);
    }
    // Goes through the box instead of painting directly, so the repaint and whatever else listens
    // to the box follow from the same toggle.
    void mousePressEvent(QMouseEvent*) override { box_->setChecked(!box_->isChecked()); }

private:
    QCheckBox* box_;
};

// Both breasts seen from the front, the right on the viewer's left, in four
// quadrants around the nipple, with the region numbers where the markers lie.
class OrgantabDiagram : public QWidget {
public:
    explicit OrgantabDiagram(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Image1"));
        // The size is fixed because the marker corners and the drawing below are absolute pixel
        // positions; a stretched widget would leave them in the top left part.
        setFixedSize(343, 175);
    }
    // The markers' corners on the picture, right then left, regions 1 to 6.
    static QPoint corner(int side, int region)
    {
        static const QPoint right[] = {{56, 62}, {115, 65}, {56, 115}, {114, 115}, {70, 90}, {28, 22}};
        static const QPoint left[] = {{270, 65}, {210, 67}, {270, 114}, {209, 115}, {252, 90}, {298, 20}};
        return side == 0 ? right[region] : left[region];
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), Qt::white);
        p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.5));
        const QPointF centres[] = {{95, 100}, {240, 100}};
        for (const QPointF& c : centres) {
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, 60, 62);
            p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1, Qt::DashLine));
            p.drawLine(c + QPointF(-60, 0), c + QPointF(60, 0));
            p.drawLine(c + QPointF(0, -62), c + QPointF(0, 62));
            // The solid pen returns after the dashed cross lines; the nipple here and the outline
            // of the second breast in the next round are drawn with it.
            p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.5));
            p.setBrush(QColor(0xE0, 0xB0, 0xA0));
            p.drawEllipse(c, 5, 5);
        }
        // The axillae towards the outer top corners.
        p.setBrush(Qt::NoBrush);
        QPainterPath axillae;
        axillae.moveTo(8, 8);
        axillae.quadTo(20, 50, 42, 60);
        axillae.moveTo(335, 8);
        axillae.quadTo(323, 50, 293, 60);
        p.drawPath(axillae);
        static const QStringList numbers = {"①", "②", "③", "④", "⑤", "⑥"};
        p.setPen(Qt::black);
        // Each number is centred in the same 20 by 20 square its marker covers. An unticked marker
        // has no fill and lets the number show through, while a red one, being a child widget
        // painted later, hides it.
        for (int side = 0; side < 2; ++side)
            for (int region = 0; region < 6; ++region)
                p.drawText(QRect(corner(side, region), QSize(20, 20)), Qt::AlignCenter, numbers[region]);
        p.drawText(QRect(0, 155, 190, 20), Qt::AlignCenter, QStringLiteral("오른쪽"));
        p.drawText(QRect(153, 155, 190, 20), Qt::AlignCenter, QStringLiteral("왼쪽"));
    }
};

// These captions are more than labels: reading() passes the text of a ticked box on as the site's
// name, so a new wording would also reach what is stored. Entry i belongs to box i + 1 and code
// "C0" followed by that number.
const QStringList& organtabBreastRegions()
{
    static const QStringList t = {"①상외측", "②상내측", "③하외측", "④하내측", "⑤유두하부", "⑥액와부"};
    return t;
}

struct OrgantabSide {
    const char *prefix, *marker, *panel, *panelText, *edit, *grid, *ORDTYP;
};
// Index 0 is the right breast and 1 the left, the same numbering OrgantabDiagram::corner() uses.
// ORDTYP is what ties a side to its stored rows, so "1" and "2" must not change places without the
// data.
const OrgantabSide organtabSides[] = {
    {.prefix = "cbx_ma01",
     .marker = "sh_mamr",
     .panel = "Panel70",
     .panelText = "오른쪽",
     .edit = "ed_ma0107",
     .grid = "AdvStringGrid9",
     .ORDTYP = "1"},
    {.prefix = "cbx_ma02",
     .marker = "sh_maml",
     .panel = "Panel73",
     .panelText = "왼  쪽",
     .edit = "ed_ma0207",
     .grid = "AdvStringGrid10",
     .ORDTYP = "2"},
};

}  // namespace

BreastTab::BreastTab(QWidget* parent) : OrganTab(canrow::OrganRow::Breast, parent)
{
    setOrgan(QStringLiteral("MAJ"), QStringLiteral("C2"), QStringLiteral("ed_madat2"), QStringLiteral("ed_madat3"));
    fillWithPages(QStringLiteral("PageControl9"),
                  {{buildMammography(), QStringLiteral("TabSheet91"), QStringLiteral("유방촬영")},
                   {buildJudgement(), QStringLiteral("TabSheet92"), QStringLiteral("판정권고")}});
    // The activated signal comes from the user's choice and not from a selection made by code, so
    // pickReading() can set this combo without readingRule() running behind it.
    connect(get<QComboBox>("cbx_majug1"), qOverload<int>(&QComboBox::activated), this, [this] { readingRule(); });
    connect(get<QPushButton>("bbt_save91"), &QPushButton::clicked, this, [this] { addReading(); });
    connect(get<QPushButton>("bbt_dele91"), &QPushButton::clicked, this, [this] { removeReading(); });
    // Picking a reading clears the side's ticks, so it must happen on a change of row alone;
    // moving between columns of one row would otherwise throw away sites just ticked.
    for (int side = 0; side < 2; ++side)
        connect(get<StringGrid>(QLatin1String(organtabSides[side].grid)), &StringGrid::currentCellChanged, this,
                [this, side](int row, int, int previous) {
                    if (row != previous)
                        pickReading(side);
                });
    clear();
}

// Builds one breast's column: the label that clears it, six region boxes, a seventh for a typed
// site with its edit, and the grid of readings. Names and captions come from organtabSides, so
// both sides share this code. buildMammography() has to call it before it places the markers.
QWidget* BreastTab::buildSide(int side)
{
    const OrgantabSide& s = organtabSides[side];
    auto* holder = new QWidget(this);
    auto* col = new QVBoxLayout(holder);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(part::row(holder, {clickable(QLatin1String(s.panel), QString::fromUtf8(s.panelText),
                                                [this, side] { clearSide(side); }),
                                      caption(QStringLiteral("병변위치 (3개까지)"))}));
    QList<QWidget*> boxes;
    for (int i = 0; i < 6; ++i)
        boxes << box(part::name(QLatin1String(s.prefix), i + 1), organtabBreastRegions()[i]);
    boxes << directEntry(part::name(QLatin1String(s.prefix), 7), QLatin1String(s.edit), QStringLiteral("⑦직접기입"), true);
    col->addWidget(part::boxGrid(holder, boxes, 2));
    col->addWidget(get<QLineEdit>(QLatin1String(s.edit)));
    // Five columns have headings and widths; beyond them loadReadings() keeps codes in columns 10
    // to 13, which is why the grid is given 14.
    StringGrid* g = part::grid(QLatin1String(s.grid), {QStringLiteral("판독소견(0)"), QStringLiteral("병변위치1"),
                                                       QStringLiteral("병변위치2"), QStringLiteral("병변위치3"),
                                                       QStringLiteral("검사일자")},
                               14, holder);
    const int widths[] = {120, 70, 70, 70, 80};
    for (int c = 0; c < 5; ++c)
        g->setColumnWidth(c, widths[c]);
    g->setMinimumHeight(90);
    col->addWidget(g, 1);
    return holder;
}

QWidget* BreastTab::buildMammography()
{
    auto* page = new QWidget(this);
    auto* col = new QVBoxLayout(page);
    col->addWidget(part::row(page, {dateLabel(QStringLiteral("Panel61"), QStringLiteral("유방촬영"), QStringLiteral("ed_madat1")),
                                    dateEdit(QStringLiteral("ed_madat1"), QStringLiteral("dtp_madat1")),
                                    clickable(QStringLiteral("Panel48"), QStringLiteral("유방실질분포량"),
                                              [this] { get<qview::QuestionGroup>("rg_mamtyp")->setItemIndex(-1); }),
                                    radios(QStringLiteral("rg_mamtyp"),
                                           {QStringLiteral("25%"), QStringLiteral("25~50%"), QStringLiteral("51~75%"),
                                            QStringLiteral("76~100%")},
                                           4)}));
    col->addWidget(part::row(page, {caption(QStringLiteral("판독소견")), combo(QStringLiteral("cbx_majug1")),
                                    caption(QStringLiteral("직접기입(")), edit(QStringLiteral("ed_majug1"), false),
                                    caption(QStringLiteral(")"))}));
    auto* middle = new QHBoxLayout;
    // Both sides are built before the markers, since each marker looks up the box it mirrors.
    QWidget* right = buildSide(0);
    auto* diagram = new OrgantabDiagram(page);
    QWidget* left = buildSide(1);
    for (int side = 0; side < 2; ++side)
        for (int region = 0; region < 6; ++region) {
            const OrgantabSide& s = organtabSides[side];
            // The diagram is the marker's parent, so corner() positions are relative to the
            // picture. Only the six regions get markers; the typed seventh site has no place on
            // the drawing.
            auto* m = new OrgantabMarker(part::name(QLatin1String(s.marker), region + 1),
                                         get<QCheckBox>(part::name(QLatin1String(s.prefix), region + 1)), diagram);
            m->move(OrgantabDiagram::corner(side, region));
        }
    middle->addWidget(right, 1);
    middle->addWidget(diagram, 0, Qt::AlignTop);
    middle->addWidget(left, 1);
    col->addLayout(middle, 1);
    auto* add = new QPushButton(QStringLiteral("추가"), page);
    add->setObjectName(QStringLiteral("bbt_save91"));
    // In a dialog a push button can react to the Enter key; with autoDefault off, Enter in an edit
    // does not add or remove a reading.
    add->setAutoDefault(false);
    auto* del = new QPushButton(QStringLiteral("제외"), page);
    del->setObjectName(QStringLiteral("bbt_dele91"));
    del->setAutoDefault(false);
    // Stays disabled until pickReading() finds a named reading in the current row.
    del->setEnabled(false);
    col->addWidget(part::row(page, {add, del}));
    return page;
}

QWidget* BreastTab::buildJudgement()
{
    auto* page = new QWidget(this);
    auto* col = new QVBoxLayout(page);
    col->addWidget(part::row(page, {judgement(QStringLiteral("cbx_majug2"), QStringLiteral("ed_majug2"), {QStringLiteral("C99")}),
                                    box(QStringLiteral("cbx_ma0301"), QStringLiteral("기존 유방암환자"))}));
    col->addWidget(advice(QStringLiteral("AdvStringGrid11"), QStringLiteral("mm_matext"), QStringLiteral("pn_majugc"),
                          QStringLiteral("pn_majugm")),
                   1);
    col->addWidget(closing(2));
    return page;
}

// Opens the free-text edit for "C99" and closes it for every other code. It serves the user's own
// choice in the combo; pickReading() handles the edit itself.
void BreastTab::readingRule()
{
    setOpen(get<QLineEdit>("ed_majug1"), kit::ComboCode(get<QComboBox>("cbx_majug1")) == u"C99");
}

void BreastTab::clearSide(int side)
{
    // Unticking runs each box's rule: the markers clear, the typed edit closes.
    for (int i = 1; i <= 7; ++i)
        setTicked(get<QCheckBox>(part::name(QLatin1String(organtabSides[side].prefix), i)), false);
}

void BreastTab::clear()
{
    // The base part is reset first, then the breast's own widgets. Both sides are unticked before
    // the typed edits are closed, since unticking runs the rules of the boxes.
    OrganTab::clear();
    get<qview::QuestionGroup>("rg_mamtyp")->setItemIndex(-1);
    organtabToFirst(get<QComboBox>("cbx_majug1"));
    clearSide(0);
    clearSide(1);
    for (const char* e : {"ed_majug1", "ed_ma0107", "ed_ma0207"})
        setOpen(get<QLineEdit>(QLatin1String(e)), false);
    setTicked(get<QCheckBox>("cbx_ma0301"), false);
    // Empties the cells but keeps the number of rows; loadReadings() sets the real count once a
    // visit is loaded.
    for (const OrgantabSide& s : organtabSides)
        ClearGridKeepRowCount(get<StringGrid>(QLatin1String(s.grid)));
    get<QPushButton>("bbt_dele91")->setEnabled(false);
}

void BreastTab::fillCodeLists()
{
    fillOrganCodes({{get<QComboBox>("cbx_majug1"), "MA1"}, {get<QComboBox>("cbx_majug2"), "MAJ"}}, {});
}

void BreastTab::load(const VisitDay& v, const ListDefaults& defaults)
{
    OrganTab::load(v, defaults);
    if (v.PATNUM.isEmpty())
        return;
    // loadReadings() holds the grids' signals, so the rows have to be picked by hand afterwards.
    // Both picks write the shared combo, free-text edit and remove button, and the left side,
    // coming last, decides what they show.
    loadReadings();
    pickReading(0);
    pickReading(1);
}

void BreastTab::setWritable(bool writable)
{
    // The base call comes first because pickReading() sets the remove button from writable_. The
    // picks are repeated for that button's sake, and they also put the ticks back to what is
    // stored.
    OrganTab::setWritable(writable);
    get<QPushButton>("bbt_save91")->setEnabled(writable);
    pickReading(0);
    pickReading(1);
}

// Fills both grids from the stored findings of the visit, one grid per side. It changes neither
// ticks nor the combo; a caller that wants those to follow must call pickReading() after it.
void BreastTab::loadReadings()
{
    for (const OrgantabSide& s : organtabSides) {
        auto* g = get<StringGrid>(QLatin1String(s.grid));
        // Changing row count and current cell would otherwise fire currentCellChanged and pick a
        // reading from a half-filled grid.
        const QSignalBlocker quiet(g);
        const QString heading = qstrcmp(s.ORDTYP, "1") == 0 ? QStringLiteral("판독소견") : QStringLiteral("관찰소견");
        ClearGridKeepRowCount(g);
        g->setCells(0, 0, heading + QStringLiteral("(0)"));
        const auto lines = canfind::FindingLines(canfind::Organ::Breast, visit_, QLatin1String(s.ORDTYP));
        if (lines.empty()) {
            ClearGrid(g);
            continue;
        }
        // Row 0 is the heading, so three lines need four rows, and line i goes to row i + 1.
        g->setRowCount(int(lines.size()) + 1);
        g->setHeadingCount(0, int(lines.size()));
        for (int i = 0; i < int(lines.size()); ++i) {
            const canfind::FindingLine& l = lines[size_t(i)];
            g->setRow(i + 1, {l.name, l.lesionNames.value(0), l.lesionNames.value(1), l.lesionNames.value(2), l.date});
            // The offset of 10 puts the reading's code in column 10 and its site codes in 11 to
            // 13. value() gives an empty text for a reading with fewer than three sites, where
            // plain indexing would run past the end.
            g->setRow(i + 1, {l.JUGCOD, l.lesionCodes.value(0), l.lesionCodes.value(1), l.lesionCodes.value(2)}, 10);
        }
        // A current row of 0 or -1 is the heading or nothing, so the first reading is selected
        // instead; a valid row stays as it was.
        if (g->currentRow() < 1)
            g->setCurrentCell(1, 0);
        part::centre(g, {1, 2, 3, 4});
    }
}

// Collects the reading on screen for addReading() and save(). There are three outcomes: a filled
// value; nothing and no refusal when the combo has no code; nothing with a message and the edit to
// focus when a check fails. Callers must therefore look at the refusal and not just at the missing
// value.
std::optional<canrow::ReadingAdd> BreastTab::reading(QString* refusal, QLineEdit** focus) const
{
    auto* c = get<QComboBox>("cbx_majug1");
    canrow::ReadingAdd r{.JUGCOD = kit::ComboCode(c),
                         .JUGNME = c->currentIndex() > 0 ? c->currentText() : QString(),
                         .date = part::digits(get<QLineEdit>("ed_madat1")),
                         .sides = {}};
    if (r.JUGCOD.isEmpty())
        return std::nullopt;
    // "C01" goes past the checks on typed texts, but its sites are still collected below like
    // those of the other codes.
    if (r.JUGCOD != u"C01") {
        // The order decides which message appears: with "C99" untyped and the right side's typed
        // site empty too, the user hears of the reading first.
        const struct {
            bool fails;
            const char* edit;
            const char* message;
        } checks[] = {
            {r.JUGCOD == u"C99" && get<QLineEdit>("ed_majug1")->text().trimmed().isEmpty(), "ed_majug1",
             "직접기입 - 판독소견이 없습니다."},
            {get<QCheckBox>("cbx_ma0107")->isChecked() && get<QLineEdit>("ed_ma0107")->text().trimmed().isEmpty(),
             "ed_ma0107", "직접기입 - 오른쪽 병변위치가 없습니다."},
            {get<QCheckBox>("cbx_ma0207")->isChecked() && get<QLineEdit>("ed_ma0207")->text().trimmed().isEmpty(),
             "ed_ma0207", "직접기입 - 왼쪽 병변위치가 없습니다."},
        };
        for (const auto& check : checks)
            if (check.fails) {
                *refusal = QString::fromUtf8(check.message);
                *focus = get<QLineEdit>(QLatin1String(check.edit));
                return std::nullopt;
            }
        // The typed text replaces the combo's caption as the reading's name, and it is also how
        // removeReading() and pickReading() tell one "C99" reading from another.
        if (r.JUGCOD == u"C99")
            r.JUGNME = get<QLineEdit>("ed_majug1")->text().trimmed();
    }
    // Each side gets seven entries, ticked or not, so the receiver also sees which sites are off.
    // Region ③ becomes "C03" with its box caption, the seventh "C99" with the typed text.
    for (const OrgantabSide& s : organtabSides) {
        canfind::Side side{QLatin1String(s.ORDTYP), {}};
        for (int i = 1; i <= 7; ++i) {
            auto* b = get<QCheckBox>(part::name(QLatin1String(s.prefix), i));
            side.sites.push_back({i < 7 ? part::name(QStringLiteral("C"), i) : QStringLiteral("C99"),
                                  i < 7 ? b->text() : get<QLineEdit>(QLatin1String(s.edit))->text().trimmed(),
                                  b->isChecked()});
        }
        r.sides.push_back(std::move(side));
    }
    return r;
}

namespace {
// True as soon as one site of either side is ticked. addReading() uses it to choose between the
// words for added and removed.
bool organtabReadingHasSite(const canrow::ReadingAdd& r)
{
    for (const canfind::Side& side : r.sides)
        for (const canfind::Site& s : side.sites)
            if (s.ticked)
                return true;
    return false;
}
}  // namespace

// Stores the reading on screen and reloads the grids. A failed check ends it early with its
// message and the focus on the edit at fault. With no code in the combo nothing is stored and just
// the reload runs.
void BreastTab::addReading()
{
    if (!writable_)
        return;
    QString refusal;
    QLineEdit* focus = nullptr;
    const auto r = reading(&refusal, &focus);
    if (!refusal.isEmpty()) {
        qvs::showMessage(this, refusal);
        focusShown(focus);
        return;
    }
    if (r) {
        kit::BusyCursor busy;
        QStringList taken;
        // The doctor's judgement keeps a normal reading on the right breast only.
        const canfind::NormalRows normal =
            judging() && !claims_ ? canfind::NormalRows::RightOnly : canfind::NormalRows::EachBreast;
        const canfind::Change ch =
            canfind::AddReading(visit_, r->JUGCOD, r->JUGNME, r->date, r->sides, &taken, guard(), normal);
        // The busy cursor is given back before a message box can open, so the user does not answer
        // it under a wait cursor.
        busy.release();
        if (ch == canfind::Change::Judged)
            qvs::showMessage(this, QStringLiteral("판정 완료된 자료는 수정할 수 없습니다."));
        else if (ch == canfind::Change::Taken)
            qvs::showMessage(this, canfind::ReadingRefusal(ch, taken)->words);
        else if (ch == canfind::Change::Done && r->JUGCOD != u"C01")
            // A reading left without a site has had its rows taken away.
            emit status(r->JUGNME + (organtabReadingHasSite(*r) ? QStringLiteral(" 자료가 추가 되었습니다.")
                                                        : QStringLiteral(" 자료가 제외 되었습니다.")));
    }
    // Reloaded even when the change was turned down, so the grids show what is stored and not what
    // was tried.
    loadReadings();
}

void BreastTab::removeReading()
{
    if (!writable_)
        return;
    auto blank = [this](const char* grid) {
        auto* g = get<StringGrid>(QLatin1String(grid));
        return g->currentRow() < 1 || g->cells(0, g->currentRow()).trimmed().isEmpty();
    };
    // Stops only if neither grid stands on a named reading; one side is enough to go on.
    if (blank("AdvStringGrid9") && blank("AdvStringGrid10"))
        return;
    if (!qvs::askWarning(this, QStringLiteral("자료가 영구히 삭제됩니다.")))
        return;
    auto* c = get<QComboBox>("cbx_majug1");
    // What is removed comes from the combo, not from the grid row. pickReading() puts the row's
    // code there, so a combo changed by hand afterwards decides instead.
    const QString code = kit::ComboCode(c);
    if (code.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("판독소견이 없습니다."));
        c->setFocus();
        return;
    }
    const QString name = code == u"C99" ? get<QLineEdit>("ed_majug1")->text().trimmed() : c->currentText();
    kit::BusyCursor busy;
    // A free-text reading is one of possibly several of its class: only its rows go.
    const canfind::Change ch =
        canfind::RemoveFinding(canfind::Organ::Breast, visit_, {}, code, code == u"C99" ? name : QString(), guard());
    busy.release();
    if (ch == canfind::Change::Judged)
        qvs::showMessage(this, QStringLiteral("판정 완료된 자료는 수정할 수 없습니다."));
    else if (ch == canfind::Change::Done)
        emit status(name + QStringLiteral(" 자료가 제외 되었습니다."));
    loadReadings();
}

// Shows the current reading of one side in the widgets: combo, typed text, ticks and remove
// button. The side is cleared and the button disabled before the row is examined, so a heading or
// blank row leaves nothing of the former reading ticked.
void BreastTab::pickReading(int side)
{
    const OrgantabSide& s = organtabSides[side];
    clearSide(side);
    setOpen(get<QLineEdit>("ed_majug1"), false);
    setOpen(get<QLineEdit>(QLatin1String(s.edit)), false);
    auto* del = get<QPushButton>("bbt_dele91");
    del->setEnabled(false);
    auto* g = get<StringGrid>(QLatin1String(s.grid));
    const int r = g->currentRow();
    if (r < 1 || g->cells(0, r).trimmed().isEmpty())
        return;
    del->setEnabled(writable_);
    const QString code = g->cells(10, r).trimmed();
    kit::SelectCode(get<QComboBox>("cbx_majug1"), code);
    if (code == u"C99") {
        setOpen(get<QLineEdit>("ed_majug1"), true);
        get<QLineEdit>("ed_majug1")->setText(g->cells(0, r).trimmed());
    }
    // Several "C99" readings can share the code, so their text is passed along to find the right
    // lesions; for other codes the code is enough.
    const QString reading = code == u"C99" ? g->cells(0, r).trimmed() : QString();
    const auto showSide = [&](const OrgantabSide& shown) {
        for (const canfind::Site& site :
             canfind::StoredLesions(canfind::Organ::Breast, visit_, QLatin1String(shown.ORDTYP), code, reading)) {
            if (site.code == u"C99") {
                // The tick comes before the text, because toggling the box runs the rule that
                // governs its edit.
                setTicked(get<QCheckBox>(part::name(QLatin1String(shown.prefix), 7)), true);
                get<QLineEdit>(QLatin1String(shown.edit))->setText(site.caption);
                continue;
            }
            // "C04" gives 4 and ticks the fourth box. A code without a number gives 0 and is
            // dropped by the range check, as is a region beyond 6.
            const int region = site.code.mid(1).toInt();
            if (region >= 1 && region <= 6)
                setTicked(get<QCheckBox>(part::name(QLatin1String(shown.prefix), region)), true);
        }
    };
    showSide(s);
    // The claim build shows the picked reading on both sides, so that no add
    // stores one reading's regions under another.
    if (claims_) {
        const int other = 1 - side;
        clearSide(other);
        setOpen(get<QLineEdit>(QLatin1String(organtabSides[other].edit)), false);
        showSide(organtabSides[other]);
    }
}

// Saves the tab together with the reading still on screen. If the combo has no code, the reading
// is simply absent and the rest is stored.
OrganTab::Outcome BreastTab::save(const QString& today)
{
    // The reading of the combo is stored first, as "추가" would; a failed check
    // keeps it out and says why.
    QString refusal;
    QLineEdit* focus = nullptr;
    canrow::Input in = input();
    in.reading = reading(&refusal, &focus);
    // A refused reading keeps the whole tab unsaved.
    if (!refusal.isEmpty()) {
        // The focus moves only where the user can correct the entry; on a tab that cannot be
        // written the answer is the words for a judged visit instead of the failed check.
        if (focus && writable_)
            focusShown(focus);
        return {writable_ ? refusal : QStringLiteral("판정 완료된 자료는 수정할 수 없습니다."), true};
    }
    return store(in, today);
}

}  // namespace cantab
