#pragma once
// The message board: dated notices of six kinds (first tab) and the review
// assignments of the workplaces with their progress dates (second tab).
// The notice window opens it by form name and calls bbt_SelectClick before showing it.
#include <QWidget>
#include <memory>

namespace Ui {
class THEL020F1;
}
class QButtonGroup;
class QComboBox;

class THEL020F1 : public QWidget {
    Q_OBJECT
public:
    explicit THEL020F1(QWidget* parent = nullptr);
    ~THEL020F1() override;

    void ClearReviewFields();
    void FillDoctorCombos();

public slots:
    void bbt_SelectClick();
    void bbt_insertClick();
    void bbt_updateClick();
    void bbt_deleteClick();
    void bbt_excelClick();
    void AdvStringGrid1Click();
    void AdvStringGrid2Click();
    void AdvStringGrid2ClickCell(int row, int col);
    void PageControl1Change();
    void bbt_custcdClick();
    void bbt_cstClick();
    void bbt_useridClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString kind() const;
    void listNotices();
    void listReviews();
    bool reviewChecks();
    void status(const QString& text);
    int current(int gridNo) const;

    std::unique_ptr<Ui::THEL020F1> ui;
    QButtonGroup* memtyp_ = nullptr;
    QButtonGroup* exmtyp_ = nullptr;
    QButtonGroup* exmseq_ = nullptr;
    bool shown_ = false;
};
