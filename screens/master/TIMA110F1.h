#pragma once
// The automatic-judgement rules: the default set on the numeric and the text
// tab, the workplaces' own sets on their tab, and the rule exports.
#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class TIMA110F1;
}
class QButtonGroup;
class StringGrid;
struct IMJUDGATRow;

class TIMA110F1 : public QWidget {
    Q_OBJECT
public:
    // The item lists (AdvStringGrid1, 4, 6); the item code is not shown.
    enum ItemCol { ItemNumber = 0, ItemName = 1, ItemRuleCount = 2, ItemCode = 5, ItemColumns = 6 };
    // The workplaces with an own set (AdvStringGrid3); the workplace code is not shown.
    enum PlaceCol { PlaceNumber = 0, PlaceName = 1, PlaceCode = 5, PlaceColumns = 6 };
    // The rule lists (AdvStringGrid2, 5 numeric; AdvStringGrid7 text, whose columns 5
    // and 6 hold the result code and its name); the key of a rule is not shown.
    enum RuleCol {
        RuleNumber = 0, RuleKindName = 1, RuleRound = 2, RuleJudgeType = 3, RuleFinding = 4, RuleMaleLow = 5,
        RuleMaleHigh = 6, RuleFemaleLow = 7, RuleFemaleHigh = 8, RuleResultCode = 5, RuleResultName = 6,
        RuleKind = 15, RuleRoundKey = 16, RuleItem = 17, RuleJudge = 18, RuleJudgeNumber = 19, RuleUse = 20,
        RuleYear = 21, RuleSet = 22, RuleColumns = 23
    };

    explicit TIMA110F1(QWidget* parent = nullptr);
    ~TIMA110F1() override;

    // The code search of the look-ups and right presses (kind, search text,
    // first filter); true with a choice in G_RetCode and G_RetName. By default
    // the code search dialog.
    using Searcher = std::function<bool(int kind, const QString& text, const QString& code1)>;
    void setSearcher(Searcher s) { search_ = std::move(s); }

    void ClearEdits();
    void LoadCodeLists();

public slots:
    void FormShow();
    void bbt_SelectClick();
    void PageControl1Change();
    void AdvStringGrid1Click();
    void AdvStringGrid2Click();
    void AdvStringGrid3Click();
    void AdvStringGrid3DblClick();
    void AdvStringGrid4Click();
    void AdvStringGrid5Click();
    void AdvStringGrid6Click();
    void AdvStringGrid7Click();
    void bbt_insertClick();
    void bbt_updateClick();
    void bbt_deleteClick();
    void bbt_codeClick();
    void bbt_jugcodClick();
    void bbt_cstClick();
    void bbt_excel3Click();
    void bbt_converClick();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    enum Tab { Rules = 0, Workplaces = 1, TextRules = 2 };
    int tab() const;
    QString year() const;
    void say(const QString& text);
    void stop(const QString& text);
    bool search(int kind, const QString& text, const QString& code1);
    StringGrid* itemGrid() const;
    StringGrid* ruleGrid() const;
    void listItems(StringGrid* grid, const QString& set, const QString& textItems);
    void listRules(StringGrid* grid, const QString& set, const QString& item);
    void itemClickOfTab();
    void ruleClick(StringGrid* items, StringGrid* rules);
    void listWorkplaces();
    // The rule the entry names (the number that of the chosen row) and the one chosen.
    IMJUDGATRow entryRule() const;
    IMJUDGATRow chosenRule() const;
    bool ruleChosen() const;
    // Right press on an item grid: the item search, then the row holding its code.
    void findItem(StringGrid* grid);
    // The row-click handler of one of the item grids.
    void itemGridClick(StringGrid* grid);

    std::unique_ptr<Ui::TIMA110F1> ui;
    QButtonGroup* usetyp_ = nullptr;
    QString resultGroup_;  // result-code group of the chosen text item
    Searcher search_;
    bool filling_ = false;
};
