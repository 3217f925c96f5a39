#pragma once
// The resident training guidance screen: the records of a period with the
// counts of their checkup periods, one record loaded, saved or deleted, and the
// marked records printed.
#include "reports/PrintListScreen.h"
#include "reports/TrainingRecords.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TPRN120F1;
}
class QLineEdit;
class StringGrid;

class TPRN120F1 : public printlist::ListScreen<QWidget> {
    Q_OBJECT
public:
    explicit TPRN120F1(QWidget* parent = nullptr);
    ~TPRN120F1() override;

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();
    void bbt_custcdClick();
    void bbt_insertClick();
    void bbt_deleteClick();
    void bbt_printClick();
    void AdvStringGrid1Click();
    void me_exedt2Exit();
    void ClearEntryFields();

protected:
    void FirstShown() override;

private:
    void enterFrom(QLineEdit* edit);  // Enter in one of the entry edits
    bool currentIsData() const;
    QList<QLineEdit*> textEdits() const;
    training::Entry entry() const;
    void showWorkplace(const training::Workplace& w);
    void showCounts(const training::PeriodCounts& c, bool separators);

    std::unique_ptr<Ui::TPRN120F1> ui;
    StringGrid* grid_ = nullptr;
    QList<QStringList> rows_;  // the listed records, row 1 first
};
