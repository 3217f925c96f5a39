#pragma once
// The special-questionnaire screen: the questions with their organ groups, the
// organs, and the questions linked to each organ and to each harmful factor.
#include "screens/master/PairedGrids.h"

#include <QWidget>

namespace Ui {
class TIMA120F1;
}

class TIMA120F1 : public QWidget {
    Q_OBJECT
public:
    // The question list (AdvStringGrid1); code and organ code are not shown.
    enum QuestionCol { QueNumber = 0, QueOrgan = 1, QueText = 2, QueInsCode = 3, QueCode = 5, QueOrganCode = 6 };
    // The organ and hazard lists (AdvStringGrid2, 5); code and year are not shown.
    enum ParentCol { ParentNumber = 0, ParentName = 1, ParentCode = 5, ParentYear = 6 };
    // The question pairs: the chosen side holds the link's key, the choosable
    // side only the question's code and organ.
    enum LinkCol { LinkNumber = 0, LinkText = 1, LinkGroup = 5, LinkParent = 6, LinkQuestion = 7, LinkOrgan = 8 };
    enum OpenCol { OpenQuestion = 5, OpenOrgan = 6 };

    explicit TIMA120F1(QWidget* parent = nullptr);
    ~TIMA120F1() override;

public slots:
    void FormShow();
    void PageControl1Change();
    void bbt_SelectClick();
    void AdvStringGrid1Click();
    void AdvStringGrid2Click();
    void AdvStringGrid5Click();
    void bbt_newcd1Click();
    void bbt_newcd2Click();
    void bbt_insertClick();
    void bbt_deleteClick();
    void bbt_codClick();
    void bbt_conver2Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void LoadYearsAndGroups();
    void SetupPairs();
    void SearchQuestions();
    void SearchOrgans();
    void SearchFactors();
    // Fills the pair of the parent (group "ORG" or "NXP", its code).
    void LoadQuestionPair(mst::PairedGrids* pair, const QString& group, const QString& code);
    void say(const QString& text);

    Ui::TIMA120F1* ui;
    bool shown_ = false;
};
