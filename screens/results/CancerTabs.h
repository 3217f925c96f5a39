#pragma once
// The organ tabs of the cancer-screening screens as widgets of their own: the
// parts every tab shares (date edits with pickers, date labels, direct-entry
// boxes, the judgement class with its advice grid and memo, the doctor, the
// consultation and claim boxes) and the stomach tab with its rules and its two
// finding blocks. A tab loads and saves its organ row through CancerRows.h by
// the column table of its organ; a judged visit is read-only.
#include "screens/results/CancerRows.h"

#include <QHash>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class StringGrid;
class QLayout;
namespace qview {
class QuestionGroup;
}

namespace cantab {

// What the visit list gives a tab on loading: the print and judgement dates and
// the judging doctor of the visit.
struct ListDefaults {
    QString PRNDAT, JUGDAT, JUGDOT;
    QString EXAMYY, sex;  // the visit's year and the examinee's sex
};

class OrganTab : public QWidget {
    Q_OBJECT
public:
    OrganTab(canrow::OrganRow organ, QWidget* parent = nullptr);

    canrow::OrganRow organ() const { return organ_; }
    // Resets every control to its defaults.
    virtual void clear();
    // The tab's code lists and doctors (the login user's chosen).
    virtual void fillCodeLists();
    // The visit's row, judgement text, advice and findings.
    virtual void load(const VisitDay& v, const ListDefaults& defaults);
    // Whether the shown visit may be changed; the tab's own write buttons follow.
    virtual void setWritable(bool writable);
    // The doctor's build of the tab: no preset answers, no biopsy rules, the
    // tests' answers stored whatever their dates hold, and the notification date
    // defaulting to the day after the judgement date. Set once, before use.
    void setJudging(bool judging) { judging_ = judging; }
    bool judging() const { return judging_; }
    // The claim staff's build (with the judging one, whose notification date it
    // leaves to the opener): every existing visit may be changed, no doctor is
    // required, a stored code the list lacks is added to it, so a save keeps it,
    // and a breast reading picked on one side shows on both. Set once, before use.
    void setClaims(bool claims) { claims_ = claims; }
    canfind::Guard guard() const { return claims_ ? canfind::Guard::AnyStatus : canfind::Guard::Received; }
    // "수정" and "삭제" of the tab; the message for the status bar or a box.
    struct Outcome {
        QString message;
        bool refused = false;
        bool itemsWritten = false;  // item results were written with the row
    };
    virtual Outcome save(const QString& today);
    Outcome remove();
    // The advice grid refilled for a judgement type (empty: every type).
    void loadAdvice(const QString& JUGTYP);

    // The controls' values by stored column, and shown from them, by the table.
    canrow::Values values() const;
    void showValues(const canrow::Values& values, const QString& doctor);

signals:
    void status(const QString& text);

protected:
    template <class W>
    W* get(const QString& name) const
    {
        return findChild<W*>(name);
    }
    bool eventFilter(QObject* o, QEvent* e) override;

    // Builders of the shared parts; each names its controls as the forms do.
    QLabel* caption(const QString& text, const QString& name = {});
    QLabel* dateLabel(const QString& name, const QString& text, const QString& edit);
    QWidget* dateEdit(const QString& edit, const QString& picker, const QStringList& alsoSet = {});
    QCheckBox* box(const QString& name, const QString& text, bool enabled = true);
    QLineEdit* edit(const QString& name, bool open = true);
    QComboBox* combo(const QString& name, bool enabled = true);
    QCheckBox* directEntry(const QString& box, const QString& edit, const QString& text, bool enabled);
    // Enter in one edit moves to the other and selects its text.
    void enterMovesTo(const QString& from, const QString& to);
    // A caption panel whose click runs `fn`.
    QLabel* clickable(const QString& name, const QString& text, std::function<void()> fn);
    // A radio group of the tab.
    qview::QuestionGroup* radios(const QString& name, const QStringList& items, int cols, bool enabled = true);
    // The sub-tabs of an organ, the active one marked.
    QTabWidget* pages(const QString& name, const QList<QPair<QWidget*, QString>>& sheets);
    // The tab filled by its sub-tabs, each page given its object name.
    struct Sheet {
        QWidget* page;
        QString name, title;
    };
    void fillWithPages(const QString& name, const QList<Sheet>& sheets);
    // The organ's judgement group, its target and its notification and judgement date edits.
    void setOrgan(const QString& group, const QString& target, const QString& notified, const QString& judged);
    // Closed boxes prefix01.. with `texts`, then the direct-entry box of the
    // next number and its edit ("ed_" for "cbx_"), `perRow` a row.
    QWidget* boxesWithEntry(QWidget* page, const QString& prefix, const QStringList& texts, int perRow);
    // The doctors, the tab's code filters, the judgement combo `bySequence` (when
    // named) in its group's order and the advice of every type; then the controls
    // reset where `reset`.
    void fillOrganCodes(std::initializer_list<std::pair<QComboBox*, const char*>> filters, const QString& bySequence,
                        bool reset = true);
    // What "수정" stores; the row, its judgement text and the doctor's choice.
    virtual canrow::Input input() const;
    Outcome store(const canrow::Input& in, const QString& today);
    QWidget* judgement(const QString& combo, const QString& edit, const QStringList& opening);
    QWidget* advice(const QString& grid, const QString& memo, const QString& code, const QString& name);
    QWidget* closing(int n);

    static void setOpen(QLineEdit* e, bool open);
    // The sub-pages that hold the edit shown, then the focus in it with its text selected.
    static void focusShown(QLineEdit* e);
    static void setTicked(QCheckBox* b, bool ticked);

    canrow::OrganRow organ_;
    VisitDay visit_;
    ListDefaults defaults_;
    bool writable_ = false;
    bool judging_ = false;
    bool claims_ = false;
    QHash<QObject*, std::function<void()>> clicks_;
    QHash<QObject*, QString> enterNext_;
    QString group_, target_, judgementCombo_, judgementEdit_;
    QStringList opening_;
    QHash<QObject*, QString> dateLabels_, clears_;
    QString adviceGrid_, memo_, codePanel_, namePanel_, doctor_, notified_, judged_;
};

// One finding block of a tab: its combo, date, kind, site boxes, grid and buttons.
struct FindingBlock {
    QString combo, date, ORDTYP;
    QStringList boxes, codes;
    QString grid, add, del;
};

// A tab with finding blocks: each "추가", "제외" and grid pick stores or shows a
// finding of its kind at once; "수정" stores the findings the combos name.
class FindingTab : public OrganTab {
    Q_OBJECT
public:
    FindingTab(canrow::OrganRow organ, canfind::Organ findings, QWidget* parent = nullptr);

    void clear() override;
    void load(const VisitDay& v, const ListDefaults& defaults) override;
    void setWritable(bool writable) override;

    const std::vector<FindingBlock>& blocks() const { return blocks_; }
    // "추가", "제외" and the pick of a block's grid.
    void addFinding(const FindingBlock& b, const QString& today);
    virtual void removeFinding(const FindingBlock& b);
    virtual void pickFinding(const FindingBlock& b);
    void loadFindings(const FindingBlock& b);

protected:
    canrow::Input input() const override;
    // A finding grid with its two buttons beside it.
    QLayout* findingGrid(const FindingBlock& b, const QString& heading, QWidget* page);
    // The buttons, grid and combo of every block wired; the combo runs
    // `findingRule`. The histology's biopsy and combo run their rules.
    void wireBlocks();
    virtual void findingRule(int block) = 0;
    std::vector<canfind::Site> sites(const FindingBlock& b) const;
    // "제외" of the block's current finding once asked: its code and name and
    // the change, or nothing when no finding is current or the user declines.
    struct Removal {
        QString code, name;
        canfind::Change change;
    };
    std::optional<Removal> removeCurrent(const FindingBlock& b);
    // A grid pick: the block's boxes unticked and "제외" closed; the current row
    // when it holds a finding (then "제외" as the tab is writable), else -1.
    int pickCurrent(const FindingBlock& b);

    // The histology part of the stomach and colorectal tabs: its combos, the
    // biopsy question that opens them, the cancer and other boxes (each list
    // with a direct entry after it) opened by the combo's code, the judgement
    // with the known-patient box, the advice and the closing dates.
    struct Histology {
        // The organ part of the names: "gc" names cbx_gcjug3 and 4 (the combos),
        // cbx_gcjug5 and ed_gcjug5 (the judgement), mm_gctext, pn_gcjugc and pn_gcjugm.
        QString organ, biopsy;
        QString cancers, others;  // box prefixes
        QStringList cancerTexts, otherTexts;
        QString cancerCode;  // the combo's code opening the cancers; "C99" opens the others
        QString knownBox, knownText, adviceGrid;
        int closing = 0;
        QString named(const char* pattern) const { return QString::fromLatin1(pattern).arg(organ); }
    };
    QWidget* histologyPage();
    // The histology combos at their first entry, open while the biopsy is
    // "필요"; the doctor's build leaves them.
    void biopsyRule();
    // The histology boxes unticked and closed, then those the combo's code names opened.
    void histologyRule();

    canfind::Organ findings_;
    std::vector<FindingBlock> blocks_;
    Histology histology_;  // empty where the tab has none
};

class StomachTab : public FindingTab {
    Q_OBJECT
public:
    explicit StomachTab(QWidget* parent = nullptr);

    void clear() override;
    void fillCodeLists() override;

private:
    QWidget* buildSeries();
    void findingRule(int block) override;
};

class ColorectalTab : public FindingTab {
    Q_OBJECT
public:
    explicit ColorectalTab(QWidget* parent = nullptr);

    void clear() override;
    void fillCodeLists() override;

private:
    QWidget* buildEnema();
    QWidget* buildColonoscopy();
    void findingRule(int block) override;
    void testTypeRule();
};

class LiverTab : public FindingTab {
    Q_OBJECT
public:
    explicit LiverTab(QWidget* parent = nullptr);

    void clear() override;
    void fillCodeLists() override;
    void removeFinding(const FindingBlock& b) override;
    void pickFinding(const FindingBlock& b) override;

private:
    QWidget* buildUltrasound();
    QWidget* buildDisease();
    void findingRule(int block) override;
    void methodRule();
    void hepatitisRule(int which);
};

// The breast tab: the reading of both sides with the diagram's markers.
class BreastTab : public OrganTab {
    Q_OBJECT
public:
    explicit BreastTab(QWidget* parent = nullptr);

    void clear() override;
    void fillCodeLists() override;
    void load(const VisitDay& v, const ListDefaults& defaults) override;
    void setWritable(bool writable) override;
    Outcome save(const QString& today) override;

    // "추가", "제외" and the pick of a side's grid (0 right, 1 left).
    void addReading();
    void removeReading();
    void pickReading(int side);
    void loadReadings();
    // A side's seven boxes unticked and its markers cleared.
    void clearSide(int side);

private:
    QWidget* buildMammography();
    QWidget* buildJudgement();
    QWidget* buildSide(int side);
    // The reading of the combo with both sides, or the check's message.
    std::optional<canrow::ReadingAdd> reading(QString* refusal, QLineEdit** focus) const;
    void readingRule();
};

class CervixTab : public OrganTab {
    Q_OBJECT
public:
    explicit CervixTab(QWidget* parent = nullptr);

    void clear() override;
    void fillCodeLists() override;

private:
    void typeRule();
};

}  // namespace cantab
