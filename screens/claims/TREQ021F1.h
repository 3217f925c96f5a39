#pragma once
// The result-correction dialog of the claim screens: one visit's results, text
// results with their findings and judgement lines, the amounts its items make up,
// corrected and saved. The opener sets the properties PATNUM .. ORDDAT, EXAMYY,
// PATNME, RESNO, PKGNME, CUSTNM, CUSTCD, INSTP1 and INSUNO before showing it.
#include "screens/claims/TREQ021F1Rules.h"
#include "screens/claims/TREQ021F1Questionnaires.h"
#include <QDialog>
#include <memory>
#include <vector>

namespace Ui {
class TREQ021F1;
}
class QButtonGroup;
class QLineEdit;
class StringGrid;

class TREQ021F1 : public QDialog {
    Q_OBJECT
public:
    explicit TREQ021F1(QWidget* parent = nullptr);
    ~TREQ021F1() override;

    // "검사결과Ⅰ"; the mark column is hidden and paints its row.
    enum ResultColumn {
        ResNumber, ResName, ResUnit, ResRange, ResResult, ResSide, ResType, ResKind, ResWorkplace, ResInsurer,
        ResMark, ResultColumns
    };
    // "검사결과Ⅱ".
    enum TextColumn { TxNumber, TxName, TxText, TxKind, TxWorkplace, TxInsurer, TextColumns };
    // "판정".
    enum JudgementColumn {
        JgNumber, JgPkgtyp, JgJugtyp, JgJugnme, JgJugtxt, JgNox, JgWork, JgFollow, JgDisease, JgRelated,
        JudgementColumns
    };
    // The finding pick list; the mark column is hidden.
    enum PickColumn { PkType, PkName, PkMark, PickColumns };

    // The rows beside the grids, row 1 first.
    const std::vector<req021::EntryRow>& entries() const { return entries_; }
    const std::vector<req021::TextRow>& texts() const { return texts_; }
    const std::vector<req021::JudgementRow>& judgements() const { return judgements_; }
    const req021::Interpretations& interpretations() const { return interpretations_; }
    req021::QuestionnairePages* questionnaires() const { return questionnaires_; }

public slots:
    void bbt_SelectClick();
    void bbt_updateClick();
    void AdvStringGrid1Click();
    void AdvStringGrid3Click();
    void AdvStringGrid5DblClick();
    void ed_resultEnter();
    void toggleResultEditor();
    void pn_siztypClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void takeOpenerTexts();
    void loadPage(QWidget* page);
    void loadResultGrid();
    void loadTextGrid();
    void loadJudgementGrid();
    void loadFindingPicks(const QString& group, const QString& item);
    void paintResultMarks();
    void paintPickMarks();
    void placeEditor(int row);
    void moveEditor(int step);
    void cbx_kndChange(int index);
    void saveTextPage(const req021::Finding* finding);
    req021::Insurance insurance() const;
    void status(const QString& text);

    std::unique_ptr<Ui::TREQ021F1> ui;
    QButtonGroup* rg_instp1 = nullptr;
    QLineEdit* ed_result = nullptr;  // lies over the result column
    bool shown_ = false;
    bool loading_ = false;
    VisitDay day_;
    QString examYear_;
    std::vector<req021::EntryRow> entries_;
    std::vector<req021::TextRow> texts_;
    std::vector<req021::JudgementRow> judgements_;
    std::vector<req021::FindingPick> picks_;
    QString pickItem_;
    req021::Interpretations interpretations_;  // of the last Enter, stored by the save
    req021::QuestionnairePages* questionnaires_ = nullptr;
    QString pageCode(QWidget* page) const;
    void loadQuestionnaire(const QString& code);
};
