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
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class StringGrid;

namespace cantab {

// What the visit list gives a tab on loading: the print and judgement dates and
// the judging doctor of the visit.
struct ListDefaults {
    QString PRNDAT, JUGDAT, JUGDOT;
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
    // "수정" and "삭제" of the tab; the message for the status bar or a box.
    struct Outcome {
        QString message;
        bool refused = false;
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
    QWidget* judgement(const QString& combo, const QString& edit, const QStringList& opening);
    QWidget* advice(const QString& grid, const QString& memo, const QString& code, const QString& name);
    QWidget* closing(int n);

    static void setOpen(QLineEdit* e, bool open);
    static void setTicked(QCheckBox* b, bool ticked);

    canrow::OrganRow organ_;
    VisitDay visit_;
    bool writable_ = false;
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

class StomachTab : public OrganTab {
    Q_OBJECT
public:
    explicit StomachTab(QWidget* parent = nullptr);

    void clear() override;
    void fillCodeLists() override;
    void load(const VisitDay& v, const ListDefaults& defaults) override;
    void setWritable(bool writable) override;
    Outcome save(const QString& today) override;

    const std::vector<FindingBlock>& blocks() const { return blocks_; }
    // "추가", "제외" and the pick of a block's grid.
    void addFinding(const FindingBlock& b, const QString& today);
    void removeFinding(const FindingBlock& b);
    void pickFinding(const FindingBlock& b);
    void loadFindings(const FindingBlock& b);

private:
    QWidget* buildSeries();
    QWidget* buildHistology();
    void otherFindingsRule(int block);
    void biopsyRule();
    void histologyRule();
    std::vector<canfind::Site> sites(const FindingBlock& b) const;

    std::vector<FindingBlock> blocks_;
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
