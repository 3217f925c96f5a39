#pragma once
// The workplace package screen: a workplace's contract packages per checkup
// kind with its own prices, its package groups with their computed price, and
// its extra items per year and kind with the yearly extra amount.
#include <QPair>
#include <QString>
#include <QWidget>
#include <functional>

class QButtonGroup;
class QLineEdit;
class StringGrid;

namespace Ui {
class TIMA070F1;
}

class TIMA070F1 : public QWidget {
    Q_OBJECT
public:
    explicit TIMA070F1(QWidget* parent = nullptr);
    ~TIMA070F1() override;

    // The code search: (search kind, first filter, second filter, text) gives
    // the chosen code and name, empty for none. By default the code search
    // dialog; tests put their own. The pairs' right presses use it too.
    using Lookup = std::function<QPair<QString, QString>(int kind, const QString& code1, const QString& code2,
                                                         const QString& text)>;
    void setLookup(Lookup lookup);

public slots:
    void FormShow();
    void PageControl1Change();
    void bbt_SelectClick();
    void bbt_cstClick();
    void bbt_insertClick();
    void bbt_deleteClick();

    // Contract packages.
    void AdvStringGrid1Click();
    void cbx_grptypChange();
    void bbt_pkgClick();
    void AdvStringGrid3Click();
    void ed_pkgamtExit();
    void ed_pkgamtEnter();
    void ed_insamtExit();
    void ed_insamtEnter();

    // Package groups.
    void AdvStringGrid5Click();
    void AdvStringGrid6Click();
    void bbt_newcodClick();
    void ne_cstamtEnter();
    void ne_insamtEnter();
    void pn_grpviwDblClick();

    // Extra items and yearly amounts.
    void AdvStringGrid10Click();
    void AdvStringGrid13Click();
    void ne_cadamtEnter();
    void bbt_exmcodClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void SetupGrids();
    void SetupPairs();
    StringGrid* workplaceGrid() const;
    void SearchWorkplaces();
    void ClearTabLists(int tab);
    void FindWorkplaceRow(StringGrid* grid);
    void LoadKinds();
    void LoadPackages(bool choosableOnly);
    void HideAmountEdits();
    bool CommitAmounts(bool corporation);
    void SaveAmounts();
    void DeletePackage();
    void LoadGroups();
    void LoadContractedKinds();
    void SaveGroup();
    void DeleteGroup();
    void LoadExtraKinds(bool withAmounts);
    bool AmountRefused(const QLineEdit* edit);

    QString year() const;
    QString cell(const StringGrid* g, int col) const;
    QPair<QString, QString> lookup(int kind, const QString& code1, const QString& code2, const QString& text);
    void say(const QString& text);

    Ui::TIMA070F1* ui;
    QButtonGroup* exmtyp_;
    Lookup lookup_;
    int editRow_ = -1;  // the contracted row the amount edits belong to
    bool committing_ = false;
    bool shown_ = false;
};
