#pragma once
// The workplace screen: the workplaces of type "1" listed and found, one shown in
// the edit panel, a new one's code offered, stored with the year's contract
// packages of the chosen kinds, and deleted with everything it owns.
#include <QHash>
#include <QWidget>

#include <functional>
#include <vector>

class QButtonGroup;
class QLineEdit;
class QPushButton;
struct IMCUSTMTRow;

namespace Ui {
class TIMA060F1;
}

class TIMA060F1 : public QWidget {
    Q_OBJECT
public:
    // The workplace list (AdvStringGrid1), all shown.
    enum ListCol {
        LstNumber = 0, LstName = 1, LstSaupno = 2, LstCeo = 3, LstDiscount = 4, LstPhone = 5, LstMobile = 6,
        LstFax = 7, LstBubino = 8, LstColumns = 9
    };
    // A listed row's key, kept beside the grid.
    struct ListedWorkplace {
        QString code, type;  // CUSTCD, CUSTYP
    };
    // The keys of the listed rows, grid row 1 first; empty without a listing.
    const std::vector<ListedWorkplace>& listed() const { return listed_; }

    explicit TIMA060F1(QWidget* parent = nullptr);
    ~TIMA060F1() override;

    // A look-up of the code search dialog's kind with its first filter and start
    // text; false when nothing was chosen. By default the code search dialog.
    using Lookup =
        std::function<bool(int kind, const QString& filter, const QString& text, QString& code, QString& name)>;
    void setLookup(Lookup l) { lookup_ = std::move(l); }

public slots:
    void FormShow();
    void bbt_SelectClick();
    void AdvStringGrid1Click();
    void bbt_new1Click();
    void bbt_insertClick();
    void bbt_deleteClick();
    void Panel18Click();
    void Panel14Click();

    void bbt_cstClick();
    void bbt_ceoClick();
    void bbt_zip1Click();
    void bbt_zip2Click();
    void bbt_cstcd2Click();
    void bbt_uptecdClick();
    void bbt_upjocdClick();
    void bbt_indcodClick();
    void bbt_jbgscdClick();
    void bbt_jidocdClick();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ClearEdits();
    void LoadCodeLists();
    void FindInList();
    void ShowWorkplace(const IMCUSTMTRow& row);
    IMCUSTMTRow ReadWorkplace() const;
    // The postal look-up into an address, or the typed address while no postal codes are loaded.
    void LookUpAddress(QLineEdit* zip, QLineEdit* address, QLineEdit* detail);
    // Runs a look-up; on a choice fills the two controls and moves the focus.
    bool LookUp(int kind, const QString& filter, const QString& text, QLineEdit* code, QWidget* name,
                QWidget* next);
    void say(const QString& text);

    Ui::TIMA060F1* ui;
    QButtonGroup* exmtyp_;
    QButtonGroup* natitp_;
    QButtonGroup* reqtyp_;
    QButtonGroup* moltyp_;
    QButtonGroup* usetyp_;
    QHash<QLineEdit*, QWidget*> next_;  // where Enter moves the focus
    Lookup lookup_;
    QString listedCode(int row) const;  // "" for a row without a workplace

    std::vector<ListedWorkplace> listed_;
};
