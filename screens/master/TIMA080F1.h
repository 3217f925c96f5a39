#pragma once
// The finding-pattern screen: the patterns with their names and codes, the
// examination items and follow-up codes of a pattern, and the bulk copy of one
// pattern's items onto patterns that have none.
#include "screens/master/PairedGrids.h"

#include <QWidget>

class QButtonGroup;
class QLabel;
class QLineEdit;
class StringGrid;

namespace Ui {
class TIMA080F1;
}

class TIMA080F1 : public QWidget {
    Q_OBJECT
public:
    explicit TIMA080F1(QWidget* parent = nullptr);
    ~TIMA080F1() override;

    // The finding-pattern search of the right presses; by default the code
    // search dialog. Tests put their own.
    using Searcher = std::function<QString(int kind)>;
    void setSearcher(const Searcher& s);

public slots:
    void FormShow();
    void PageControl1Change();
    void bbt_SelectClick();
    void bbt_insertClick();
    void bbt_deleteClick();
    void bbt_newcd1Click();
    void bbt_excelClick();
    void AdvStringGrid1Click();
    void AdvStringGrid3Click();
    void AdvStringGrid6Click();
    void AdvStringGrid8Click();
    void AdvStringGrid9Click();
    void cbx_grpChange();
    void bbt_jugClick();
    void bbt_pkgClick();
    void bbt_pkgcodClick();
    void bbt_jugcd2Click();
    void bbt_inscd1Click();
    void bbt_inscd2Click();
    void bbt_noxcodClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ClearEditFields();
    void LoadCodeCombos();
    void LoadPatternItems(const QString& grid);
    void LoadFollowUpCodes(const QString& grid);
    void SearchPatterns();
    void SearchPatternGrid(StringGrid* g, mst::PairedGrids* pair);
    void SearchBulk();
    void SavePattern();
    void ApplyBulk();
    void DeleteBulk();
    void SetupPairs();
    // The code search dialog: true with a code returned into the edit and panel.
    bool Lookup(int kind, const QString& code1, QLineEdit* edit, QLabel* name);
    void FindPatternRow(StringGrid* grid, int keyCol);
    QString year() const;
    void say(const QString& text);

    Ui::TIMA080F1* ui;
    QButtonGroup* use_;
    QButtonGroup* rsltyp_;
    QButtonGroup* seltyp_;
    QButtonGroup* prntyp_;
    QButtonGroup* usetyp_;
    Searcher search_;
    bool shown_ = false;
};
